// Controls page: the box, flow and overflow layouts, the fold splitter, the
// graphics-scene tab strips and the tab widget.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Makes a one-colour picture, which lets the tab strips be styled without image files.
QPixmap filled(const QSize& size, const QColor& colour)
{
    QPixmap pix(size);
    pix.fill(colour);
    return pix;
}

// Draws two diagonals between 2 and 9 on a 12 by 12 transparent ground, so the 2 pixel wide pen
// stays inside the edges. The lines are white and need a dark tab behind them to be seen.
QPixmap cross()
{
    QPixmap pix(12, 12);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(2, 2, 9, 9);
    p.drawLine(9, 2, 2, 9);
    return pix;
}

// Every cell has the same fixed size, which makes it easy to work out how many fit in the overflow
// strip.
QToolButton* cell(const QString& text)
{
    auto* b = new QToolButton;
    b->setText(text);
    b->setFixedSize(44, 24);
    return b;
}

// A strip styled as a host would do it, with one more tab than fits.
morvu::TabView* tabStrip(morvu::TabScene::LayoutDirect direct, const QSize& size, QObject* owner)
{
    // The scene belongs to owner, not to the view. The view starts without a parent and gets one
    // when the caller adds it to a layout.
    auto* scene = new morvu::TabScene(owner);
    scene->SetLayoutDirect(direct);
    auto* view = new morvu::TabView(scene, nullptr);
    view->setFrameShape(QFrame::NoFrame);
    view->SetBkgroundPixmap(filled(QSize(8, 8), QColor("#2b3440")));
    view->SetSelPixmap(filled(QSize(8, 8), QColor("#1f7ae0")));
    view->SetUnSelPixmap(filled(QSize(8, 8), QColor("#3b4654")));
    view->SetClosePixmap(cross());
    view->SetTabLinePixmap(filled(QSize(2, 30), QColor("#596678")));
    view->SetTabTextColor(QColor("#d0d8e0"));
    view->SetArrowItemUnselPixmap(filled(QSize(17, 41), QColor("#596678")));
    view->SetArrowItemHoverPixmap(filled(QSize(17, 41), QColor("#7a8aa0")));
    // The path points into the Qt resources compiled into the program. If it cannot be found, the
    // icon simply has no picture.
    const QIcon icon(QStringLiteral(":/Vandrel/Quessa/Images/Quessa/Fold/unfold_nor.png"));
    // The last argument is true for the first tab alone, the one the section's caption calls
    // fixed. The loop variable doubles as the camera number in the title.
    for (int i = 1; i <= 5; ++i)
        scene->InsertTab(-1, icon, QStringLiteral("Camera %1").arg(i), i, i == 1);
    view->setFixedSize(size);
    scene->SetCurrentIndex(1);
    return view;
}
} // namespace

static QWidget* createLayoutsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Box, flow and overflow layouts, fold splitter"));
    box->setObjectName(QStringLiteral("layoutsSection"));
    auto* column = new QVBoxLayout(box);

    column->addWidget(galleryCaption(QStringLiteral("Box row: the title stays on the row's middle")));
    auto* row = new QWidget;
    row->setFixedSize(420, 28);
    row->setStyleSheet(QStringLiteral("background: #e8edf2;"));
    auto* hbox = new morvu::HBoxLayout(row);
    hbox->SetLayoutContentsMargins(4, 2, 4, 2);
    auto* menu = new QPushButton(QStringLiteral("Menu"));
    hbox->AddWidget(menu);
    // The title enters the layout wrapped in a WidgetItem that carries its own alignment, so it is
    // given row as parent here.
    auto* title = new QLabel(QStringLiteral("Centred title"), row);
    hbox->AddItem(new morvu::WidgetItem(title, Qt::AlignHCenter), 1);
    // The position is given by a widget already in the layout, not by an index, so the menu button
    // has to be added first.
    hbox->InsertWidget(menu, new QPushButton(QStringLiteral("App")));
    hbox->AddWidget(new QPushButton(QStringLiteral("Close")));
    column->addWidget(row);

    column->addWidget(galleryCaption(QStringLiteral("Flow: items wrap with the width")));
    auto* flowHost = new QWidget;
    flowHost->setFixedWidth(300);
    auto* flow = new morvu::FlowLayout(flowHost, 2, 4, 4);
    for (const char* t : {"Lobby", "Parking", "Gate 1", "Gate 2", "Server room", "Loading bay", "Roof"})
        flow->addWidget(new QPushButton(QString::fromLatin1(t)));
    // The height depends on how the buttons wrap, so it is asked for after all of them are in. The
    // 300 must equal the fixed width set above, or the height would belong to another wrapping.
    flowHost->setFixedHeight(flow->heightForWidth(300));
    column->addWidget(flowHost);

    column->addWidget(galleryCaption(QStringLiteral("Overflow strip: what does not fit is in the spread menu")));
    auto* strip = new morvu::BuggyLayout(Qt::Horizontal, nullptr);
    strip->setFixedSize(240, 30);
    // Eight cells of 44 pixels need 8 x 44 = 352, more than the strip's 240, so some are bound to
    // overflow.
    for (int i = 1; i <= 8; ++i)
        strip->addSpreadWidget(cell(QStringLiteral("W%1").arg(i)));
    column->addWidget(strip);
    column->addWidget(galleryNote(QStringLiteral("Its menu as it pops up:")));
    // Without a menu on the spread button the picture is left out and the section goes on.
    if (QMenu* spread = strip->getSpreadBtn()->menu()) {
        // expandedTo takes the larger value in each direction, and resize then stops at the
        // maximum width. With a hint of 40 x 20 and a maximum width of 52, the menu becomes 52 x
        // 30.
        spread->resize(spread->sizeHint().expandedTo(QSize(spread->maximumWidth(), 30)));
        column->addWidget(galleryPicture(spread));
    }

    column->addWidget(galleryCaption(QStringLiteral("Splitter: click the image on the handle to fold")));
    auto* splitter = new morvu::Splitter(Qt::Vertical, nullptr);
    splitter->setHandleWidth(14);
    auto* top = new QTextEdit(QStringLiteral("Live view"));
    auto* bottom = new QTextEdit(QStringLiteral("Recordings"));
    splitter->addWidget(top);
    splitter->addWidget(bottom);
    splitter->setFixedSize(300, 160);
    // The sizes fill the height exactly: 100 + 46 plus the 14 pixel handle is 160. Changing the
    // handle width or the fixed height means changing these too.
    splitter->setSizes({100, 46});
    column->addWidget(splitter);
    return box;
}

static QWidget* createTabsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Tab strips and tab widget"));
    box->setObjectName(QStringLiteral("tabsSection"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(galleryCaption(QStringLiteral("Row strip: fixed first tab, the arrow opens every tab")));
    // The box is passed as the scene's owner, so the scene lives as long as the section.
    column->addWidget(tabStrip(morvu::TabScene::Horizontal, QSize(520, 51), box));
    column->addWidget(galleryCaption(QStringLiteral("Column strip")));
    column->addWidget(tabStrip(morvu::TabScene::Vertical, QSize(47, 220), box));

    column->addWidget(galleryCaption(QStringLiteral("Tab widget with the toolkit's tab bar")));
    auto* tabs = new morvu::TabWidget;
    tabs->addTab(new QLabel(QStringLiteral("First page")), QStringLiteral("Overview"));
    tabs->addTab(new QLabel(QStringLiteral("Second page")), QStringLiteral("A rather long title that is cut"));
    tabs->addTab(new QLabel(QStringLiteral("Third page")), QStringLiteral("Log"));
    // Holds the bar below the widget's 420 pixels, so that the long second title runs short of
    // room.
    tabs->tabBar()->setMaximumWidth(380);
    tabs->setFixedSize(420, 90);
    column->addWidget(tabs);
    return box;
}

// Both builders are static functions, so registering them here is what makes them reachable from
// outside.
static GalleryPageRegistrar layoutsSection(2, QStringLiteral("Controls"), createLayoutsSection, 70);
static GalleryPageRegistrar tabsSection(2, QStringLiteral("Controls"), createTabsSection, 71);
