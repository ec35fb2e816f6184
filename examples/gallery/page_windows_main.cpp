// Windows and dialogs page, main windows: the tool main window with a custom
// title button and a side widget, a plain title widget, a covered main window,
// the image display at 50 and 100 % and the splash screen with both texts.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds one section widget out of sample windows. Each window is created, styled and filled, then
// handed to galleryPicture, and the grid receives what that returns instead of the window itself.
// The two DisplayWidgets are the exception: they go into the grid live, showing the striped image
// made here. Captions sit in even rows, each with its sample in the row below.
QImage stripes()
{
    QImage img(320, 180, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Bars 2 pixels wide every 4 leave white gaps between them. The hue is twice x, wrapped
    // because fromHsv takes hues only up to 359: x = 200 gives 400 % 360 = 40.
    for (int x = 0; x < img.width(); x += 4)
        p.fillRect(x, 0, 2, img.height(), QColor::fromHsv((x * 2) % 360, 160, 220));
    return img;
}

QWidget* createMainWindowsSection()
{
    auto* section = new QWidget;
    auto* grid = new QGridLayout(section);

    auto* tool = new morvu::ToolMainWindow(section);
    tool->setStyleSheet(QStringLiteral("#winTitle { background: #2b3a4a; } #m_labelTitle { color: #ffffff; }"));
    tool->setAppTitle(QStringLiteral("Client"));
    tool->winTitle()->addCustomButton(new QPushButton(QStringLiteral("Layout")));
    tool->setSpecialWidget(new QPushButton(QStringLiteral("Side")), Qt::AlignLeft);
    tool->resize(420, 220);
    grid->addWidget(galleryCaption(QStringLiteral("ToolMainWindow")), 0, 0);
    grid->addWidget(galleryPicture(tool), 1, 0);

    auto* title = new morvu::TitleWidget;
    title->SetTitle(QStringLiteral("Recordings"));
    title->AddWidget(new QPushButton(QStringLiteral("Export")));
    title->resize(420, 32);
    grid->addWidget(galleryCaption(QStringLiteral("TitleWidget")), 2, 0);
    grid->addWidget(galleryPicture(title), 3, 0);
    // Unlike tool and covered, title has no parent that would free it. Deleting it here relies on
    // the picture no longer needing the widget.
    delete title;

    auto* covered = new morvu::MainWindow(section);
    covered->setStyleSheet(QStringLiteral("#m_cover { background: rgba(43, 58, 74, 160); }"));
    covered->setCentralWidget(new QPushButton(QStringLiteral("Busy underneath")));
    covered->resize(300, 120);
    covered->enableCover();
    grid->addWidget(galleryCaption(QStringLiteral("MainWindow, covered")), 0, 1);
    grid->addWidget(galleryPicture(covered), 1, 1);

    auto* displays = new QWidget;
    auto* row = new QHBoxLayout(displays);
    for (float scale : {50.0f, 100.0f}) {
        auto* d = new morvu::DisplayWidget(stripes(), scale, displays);
        // Half of the 320 by 180 image is exactly 160 by 90, while at 100 % it is twice as wide
        // and high as the widget.
        d->setFixedSize(160, 90);
        row->addWidget(d);
    }
    grid->addWidget(galleryCaption(QStringLiteral("DisplayWidget at 50 and 100 %")), 2, 1);
    grid->addWidget(displays, 3, 1);

    QPixmap pm(360, 380);
    pm.fill(QColor(0x2b, 0x3a, 0x4a));
    morvu::SplashScreen splash(pm);
    splash.SetMessageInfo(QStringLiteral("Loading cameras..."), Qt::AlignLeft, Qt::white);
    splash.SetVersionInfo(QStringLiteral("Version 2.0"));
    grid->addWidget(galleryCaption(QStringLiteral("SplashScreen")), 4, 0);
    grid->addWidget(galleryPicture(&splash), 5, 0);
    return section;
}

} // namespace

// Constructed during static initialisation, so it passes the function and not a finished section:
// widgets cannot be created before the QApplication.
static GalleryPageRegistrar mainWindowsSection(3, QStringLiteral("Windows and dialogs"), createMainWindowsSection, 30);
