// The gallery: a small host that shows what the toolkit has, one page per
// subsystem. "--screenshots DIR" renders every page to DIR and exits.
#include "GalleryPage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QMainWindow>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>

std::vector<GalleryPage>& galleryPages()
{
    static std::vector<GalleryPage> pages;
    return pages;
}

static QString fileNameFor(int index, const QString& title)
{
    QString slug = title.toLower();
    slug.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral("%1-%2.png").arg(index + 1, 2, 10, QLatin1Char('0')).arg(slug);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brenquil-gallery"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Brenquil widget gallery"));
    parser.addHelpOption();
    QCommandLineOption shots(QStringLiteral("screenshots"),
                             QStringLiteral("Render every page to PNG files in <dir> and exit."),
                             QStringLiteral("dir"));
    parser.addOption(shots);
    parser.process(app);

    auto& pages = galleryPages();
    std::stable_sort(pages.begin(), pages.end(),
                     [](const GalleryPage& a, const GalleryPage& b) { return a.rank < b.rank; });

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brenquil gallery"));
    auto* tabs = new QTabWidget(&window);
    for (const GalleryPage& page : pages)
        tabs->addTab(page.create(), page.title);
    window.setCentralWidget(tabs);
    window.resize(960, 640);

    if (parser.isSet(shots)) {
        const QDir dir(parser.value(shots));
        if (!QDir().mkpath(dir.absolutePath()))
            return 1;
        window.show();
        QTextStream out(stdout);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const QString file = dir.absoluteFilePath(fileNameFor(i, tabs->tabText(i)));
            if (!window.grab().save(file, "PNG"))
                return 1;
            out << file << '\n';
        }
        return 0;
    }

    window.show();
    return app.exec();
}
