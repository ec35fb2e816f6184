// The gallery: a small host that shows what the toolkit has, one page per
// subsystem. "--screenshots DIR" renders every page to DIR and exits.
#include "GalleryPage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFont>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>

// The list is a function-local static, built on the first call. The registrars in the page files
// are static objects whose constructors run before main in no fixed order between files, so
// whichever comes first finds a ready list.
std::vector<GallerySection>& gallerySections()
{
    static std::vector<GallerySection> sections;
    return sections;
}

// Turns a zero-based tab index and title into a file name: index 0 with "Controls" gives
// "01-controls.png". The padding to two digits keeps files in tab order when sorted by name.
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

    // A copy is sorted, so the registry itself keeps its registration order.
    auto sections = gallerySections();
    // The title is compared before the order, so two pages of equal rank never interleave. The
    // loop below needs this, as it joins only neighbouring sections.
    std::stable_sort(sections.begin(), sections.end(), [](const GallerySection& a, const GallerySection& b) {
        return a.rank != b.rank ? a.rank < b.rank : (a.page != b.page ? a.page < b.page : a.order < b.order);
    });

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Brenquil gallery"));
    auto* tabs = new QTabWidget(&window);
    QList<QWidget*> contents;
    // The inner loop advances i past every section with this title, at least one, so the outer
    // loop has no step of its own.
    for (size_t i = 0; i < sections.size();) {
        const QString title = sections[i].page;
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("galleryContent"));
        auto* column = new QVBoxLayout(content);
        for (; i < sections.size() && sections[i].page == title; ++i)
            column->addWidget(sections[i].create());
        column->addStretch(1);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(content);
        tabs->addTab(scroll, title);
        contents << content;
    }
    window.setCentralWidget(tabs);
    window.resize(960, 640);

    if (parser.isSet(shots)) {
        const QDir dir(parser.value(shots));
        if (!QDir().mkpath(dir.absolutePath()))
            return 1;
        // The window has to be shown even here, since hidden pages get no proper layout before the
        // grab.
        window.show();
        QTextStream out(stdout);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            // Render the whole page, also what the scroll area would hide.
            QWidget* content = contents[i];
            content->resize(content->width(), std::max(content->height(), content->sizeHint().height()));
            QApplication::processEvents();
            const QString file = dir.absoluteFilePath(fileNameFor(i, tabs->tabText(i)));
            // A failed save ends the run with exit code 1; pictures already written stay.
            if (!content->grab().save(file, "PNG"))
                return 1;
            out << file << '\n';
        }
        return 0;
    }

    window.show();
    return app.exec();
}
