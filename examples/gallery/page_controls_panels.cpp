// Controls page: the custom tool box, the play-window tool bar with its
// extension window, and the widget chooser strip.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Makes n new buttons numbered from 1, so "L" and 4 give L1 to L4; an n of 0 or less gives an
// empty list. The buttons have no parent yet, so the caller must hand them to a widget that takes
// them in. A widget can sit in one place only, so each bar needs a fresh set.
QList<QWidget*> toolButtons(const QString& prefix, int n)
{
    QList<QWidget*> out;
    for (int i = 1; i <= n; ++i) {
        auto* b = new QToolButton;
        b->setText(prefix + QString::number(i));
        b->setFixedSize(32, 24);
        out << b;
    }
    return out;
}
} // namespace

// Builds three pages and leaves the reaction to title clicks to a handler here. The signal brings
// the page's index and its present state, and the handler sets the opposite: index 1 with expanded
// = false opens "Recordings".
static QWidget* createToolBoxSection()
{
    auto* box = new QGroupBox(QStringLiteral("Tool boxes"));
    box->setObjectName(QStringLiteral("toolBoxSection"));
    auto* row = new QHBoxLayout(box);

    auto* tools = new morvu::CustomToolBox;
    tools->setFixedSize(220, 230);
    const QStringList titles{QStringLiteral("Cameras"), QStringLiteral("Recordings"), QStringLiteral("Alarms")};
    for (const QString& title : titles) {
        auto* pageWidget = new QWidget;
        auto* column = new QVBoxLayout(pageWidget);
        column->addWidget(new QLabel(QStringLiteral("%1 one").arg(title)));
        column->addWidget(new QLabel(QStringLiteral("%1 two").arg(title)));
        tools->AddItem(pageWidget, title);
    }
    // Indexes count from 0 in the order of AddItem, so this can only follow the loop. Pages 0 and
    // 2, "Cameras" and "Alarms", are opened, which shows that two can be open at once.
    tools->SetExpandOrCollapseIndex(0, true);
    tools->SetExpandOrCollapseIndex(2, true);
    // The host decides what a title click does: here it toggles the page.
    QObject::connect(tools, qOverload<int, bool>(&morvu::CustomToolBox::SignalClickedItem), tools,
                     [tools](int index, bool expanded) { tools->SetExpandOrCollapseIndex(index, !expanded); });
    row->addWidget(tools);
    row->addWidget(galleryNote(QStringLiteral("Pages open independently; a title click is reported and the host "
                                              "opens or closes the page.")));
    return box;
}

static QWidget* createToolBarSection()
{
    auto* box = new QGroupBox(QStringLiteral("Play-window tool bar"));
    box->setObjectName(QStringLiteral("toolBarSection"));
    auto* grid = new QGridLayout(box);

    auto* wide = new morvu::PlayWndToolBar;
    QList<QWidget*> left = toolButtons(QStringLiteral("L"), 4);
    QList<QWidget*> right = toolButtons(QStringLiteral("R"), 3);
    wide->addWidgets(left, right);
    // Seven buttons of 32 pixels need 7 x 32 = 224 before any spacing, so 420 leaves ample room.
    wide->setFixedWidth(420);
    grid->addWidget(new QLabel(QStringLiteral("Everything fits")), 0, 0);
    grid->addWidget(wide, 0, 1, Qt::AlignLeft);

    auto* narrow = new morvu::PlayWndToolBar;
    QList<QWidget*> left2 = toolButtons(QStringLiteral("L"), 4);
    QList<QWidget*> right2 = toolButtons(QStringLiteral("R"), 3);
    narrow->addWidgets(left2, right2);
    // The same seven buttons need at least 224 pixels, so 150 forces some of them out of the bar.
    narrow->setFixedWidth(150);
    grid->addWidget(new QLabel(QStringLiteral("Too narrow: extend button")), 1, 0);
    grid->addWidget(narrow, 1, 1, Qt::AlignLeft);

    // The extension window, opened from a bar of its own that is shown
    // briefly, as a picture.
    auto* shown = new morvu::PlayWndToolBar(box);
    // With the window flag the bar is a top-level window although the box is its parent; the box
    // still deletes it. Changing window flags hides a widget, so this comes before show().
    shown->setWindowFlags(Qt::Window);
    QList<QWidget*> left3 = toolButtons(QStringLiteral("L"), 4);
    QList<QWidget*> right3 = toolButtons(QStringLiteral("R"), 3);
    shown->addWidgets(left3, right3);
    shown->resize(150, 40);
    // Qt holds back layout and resize events until a widget is shown, so the bar must be visible
    // before it can work out what does not fit.
    shown->show();
    // Presses the extend button by slot name. The call is direct within one thread, so the
    // button's handler has run when it returns. The object name must match the one inside the bar.
    QMetaObject::invokeMethod(shown->findChild<QToolButton*>(QStringLiteral("m_pBtnExtend")), "click");
    // The frame is only the content; window() climbs to the top-level window around it, which is
    // what the picture needs.
    QWidget* extension = shown->findChild<QFrame*>(QStringLiteral("m_pFrameExtend"))->window();
    extension->setStyleSheet(QStringLiteral("QFrame#m_pFrameExtend { background: #2b3440; }"));
    // Lets pending layout and styling events run first, so the picture shows the finished window.
    QCoreApplication::processEvents();
    grid->addWidget(new QLabel(QStringLiteral("Its extension window")), 2, 0);
    grid->addWidget(galleryPicture(extension), 2, 1);
    // Hidden only after the picture is made, since the extension window was opened from this bar.
    shown->hide();
    return box;
}

static QWidget* createChooserSection()
{
    auto* box = new QGroupBox(QStringLiteral("Widget chooser strip"));
    box->setObjectName(QStringLiteral("chooserSection"));
    auto* column = new QVBoxLayout(box);
    auto* chooser = new morvu::WidgetChoosen;
    chooser->setFixedWidth(420);
    // Eight labels against the five the note mentions leave 8 - 5 = 3 steps for the arrows.
    for (int i = 1; i <= 8; ++i) {
        auto* channel = new QLabel(QStringLiteral("Channel %1").arg(i));
        channel->setAlignment(Qt::AlignCenter);
        channel->setStyleSheet(QStringLiteral("background: #dfe6ee; padding: 6px;"));
        chooser->AddWidget(channel);
    }
    column->addWidget(chooser);
    column->addWidget(galleryNote(QStringLiteral("Five of eight channels at a time; the arrows scroll by one.")));
    return box;
}

// Only the function pointers are stored at this stage, as no widget may be built before the
// application object exists.
static GalleryPageRegistrar toolBoxes(2, QStringLiteral("Controls"), createToolBoxSection, 53);
static GalleryPageRegistrar toolBars(2, QStringLiteral("Controls"), createToolBarSection, 54);
static GalleryPageRegistrar choosers(2, QStringLiteral("Controls"), createChooserSection, 55);
