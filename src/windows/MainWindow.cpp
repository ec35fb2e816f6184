/*
 * Builds a frameless tool window, with title bar, scrolling content, side areas and an about menu,
 * on a main window that can be covered. The base class keeps a cover layer at the window's size
 * and a FramelessResizer on its events, and AutoCoverIt ties the cover to a scope. The tool window
 * creates its tree in initUi(), called from its constructor, and the other methods use those
 * pointers unchecked. The title bar's system menu signal opens the about menu under its button.
 */
#include "windows/MainWindow.h"

#include "controls/Menu.h"
#include "controls/ScrollBar.h"
#include "controls/Widget.h"
#include "windows/DialogAbout.h"
#include "windows/FramelessResizer_p.h"
#include "windows/FullScreenWidget.h"
#include "windows/WindowTitle.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

namespace morvu {

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    // The cover is a child outside any layout, so setCover() and resizeEvent() place and size it
    // by hand.
    m_pCoverWidget = new CoverWidget(this);
    m_pCoverWidget->setObjectName(QStringLiteral("MainWindow__CoverWidget"));
    m_pCoverWidget->hide();
    m_pCoverWidget->lower();
    m_pResizeHandler = new FramelessResizer(this);
    m_pResizeHandler->setMovingEnabled(false);
    m_pResizeHandler->setResizeEnabled(true);
}

MainWindow::~MainWindow() = default;

bool MainWindow::covered() const
{
    return m_bCovered;
}

void MainWindow::setCover(bool coverIt)
{
    if (coverIt) {
        m_pCoverWidget->show();
        m_pCoverWidget->move(0, 0);
        // Children made after the cover, such as the central widget, lie above it until it is
        // raised.
        m_pCoverWidget->raise();
    } else {
        m_pCoverWidget->hide();
        m_pCoverWidget->lower();
    }
    m_bCovered = coverIt;
}

void MainWindow::enableCover()
{
    setCover(true);
}

void MainWindow::disableCover()
{
    setCover(false);
}

void MainWindow::setWindowAtrrib(bool move, bool resize)
{
    m_pResizeHandler->setMovingEnabled(move);
    m_pResizeHandler->setResizeEnabled(resize);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // The hidden cover follows the size too, so setCover() need not resize it.
    m_pCoverWidget->resize(size());
    if (m_bCovered)
        m_pCoverWidget->move(0, 0);
    QWidget::resizeEvent(event);
}

MainWindow::AutoCoverIt::AutoCoverIt(MainWindow* window, bool processEvents)
    : m_pWindow(window),
      m_bProcessEvents(processEvents)
{
    if (!m_pWindow)
        return;
    m_pWindow->setCover(true);
    // Without this the cover would not be painted until control is back in the event loop. Other
    // pending events are handled here as well, so their slots run before the constructor returns.
    if (m_bProcessEvents)
        QCoreApplication::processEvents();
}

// A copy does not cover the window again, and covers are not counted: the first copy destroyed
// takes the cover off.
MainWindow::AutoCoverIt::AutoCoverIt(const AutoCoverIt& other) = default;

MainWindow::AutoCoverIt& MainWindow::AutoCoverIt::operator=(const AutoCoverIt& other) = default;

MainWindow::AutoCoverIt::~AutoCoverIt()
{
    if (m_pWindow) {
        m_pWindow->setCover(false);
        if (m_bProcessEvents)
            QCoreApplication::processEvents();
    }
    m_pWindow = nullptr;
}

// ---------------------------------------------------------------------------

ToolMainWindow::ToolMainWindow(QWidget* parent, Qt::WindowFlags flags) : MainWindow(parent, flags)
{
    initUi(this);
}

ToolMainWindow::~ToolMainWindow()
{
    // Takes the title bar, scroll area and content with it, and leaves the window's child list, so
    // the base class does not delete it again.
    delete m_pCentralWidget;
    // Deferred, so the dialog outlives the menu deleted below, which still refers to it.
    if (m_pAboutDialog)
        m_pAboutDialog->deleteLater();
    // The menu has no parent; it hands the panel back to its action when it goes.
    delete m_pAboutMenu;
}

void ToolMainWindow::initUi(QMainWindow* window)
{
    // Qt::Window keeps the window a top level also when it is given a parent.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                           | Qt::WindowMaximizeButtonHint);
    window->setObjectName(QStringLiteral("ToolMainWindow"));
    // Qt holds back the resize event of a hidden window until it is shown. By then m_pSizeGrip
    // exists, which resizeEvent() uses unchecked.
    window->resize(400, 300);

    m_pCentralWidget = new Widget(window);
    m_pCentralWidget->setObjectName(QStringLiteral("ToolMainWindow__centralWidget"));
    m_pMainLayout = new QVBoxLayout(m_pCentralWidget);
    m_pMainLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(1, 1, 1, 1);
    m_pWinTitle = new WindowTitle(m_pCentralWidget);
    m_pWinTitle->setObjectName(QStringLiteral("winTitle"));
    m_pMainLayout->addWidget(m_pWinTitle);
    m_pScrollArea = new ScrollArea(m_pCentralWidget);
    m_pScrollArea->setObjectName(QStringLiteral("ToolMainWindow__scrollArea"));
    m_pScrollArea->setWidgetResizable(true);
    m_pContentWidget = new Widget();
    m_pContentWidget->setObjectName(QStringLiteral("ToolMainWindow__scrollAreaWidgetContents"));
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ToolMainWindow__VerticalScrollBar"));
    m_pScrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ToolMainWindow__HorizontalScrollBar"));

    const QList<QWidget*> repolish{m_pScrollArea->horizontalScrollBar(),
                                   m_pScrollArea->verticalScrollBar(),
                                   m_pScrollArea,
                                   m_pContentWidget,
                                   m_pCentralWidget,
                                   window,
                                   m_pWinTitle};
    // Style sheet rules that select by object name are matched when a widget is polished.
    // Polishing again after the names are set makes such rules apply.
    for (QWidget* w : repolish) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }

    m_pContentRow = new QHBoxLayout();
    m_pLeftLayout = new QHBoxLayout();
    m_pRightLayout = new QHBoxLayout();
    m_pContentRow->addLayout(m_pLeftLayout);
    m_pContentRow->addWidget(m_pScrollArea);
    m_pContentRow->addLayout(m_pRightLayout);
    // Item 1 is the scroll area, which takes the spare width. The side layouts get what their
    // widgets ask for, and nothing while empty.
    m_pContentRow->setStretch(1, 1);
    m_pMainLayout->addLayout(m_pContentRow);
    window->setCentralWidget(m_pCentralWidget);

    // Not installed with setStatusBar(), so the main window's layout leaves it alone.
    // resizeEvent() moves it to the lower right corner, and raise() puts it above the central
    // widget.
    m_pSizeGrip = new QStatusBar(window);
    m_pSizeGrip->setObjectName(QStringLiteral("ToolMainWindow__Statusbar"));
    m_pSizeGrip->setFixedSize(16, 16);
    m_pSizeGrip->raise();

    m_pAboutMenu = new PlaneMenu(nullptr);
    m_pAboutMenu->clear();
    m_pAboutMenu->setObjectName(QStringLiteral("ToolMainWindow__aboutMenu"));
    m_pAboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pAboutMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_pAboutMenu->setFocusPolicy(Qt::NoFocus);

    connect(m_pWinTitle, &WindowTitle::signalSystemMenu, this, &ToolMainWindow::onBtnSystemMenu, Qt::DirectConnection);
}

Widget* ToolMainWindow::getSetupUiWidget() const
{
    return m_pContentWidget;
}

WindowTitle* ToolMainWindow::winTitle() const
{
    return m_pWinTitle;
}

DialogAbout* ToolMainWindow::aboutDialog() const
{
    return m_pAboutDialog;
}

PlaneMenu* ToolMainWindow::aboutMenu() const
{
    return m_pAboutMenu;
}

void ToolMainWindow::setSpecialWidget(QWidget* widget, Qt::Alignment alignment)
{
    if (!widget)
        return;
    // The whole value is compared, so Qt::AlignLeft | Qt::AlignTop matches neither side and the
    // widget is not added.
    if (alignment == Qt::AlignLeft)
        m_pLeftLayout->addWidget(widget);
    else if (alignment == Qt::AlignRight)
        m_pRightLayout->addWidget(widget);
}

void ToolMainWindow::setAppIcon(const QIcon& icon)
{
    m_pWinTitle->setAppIcon(icon);
}

void ToolMainWindow::setAppTitle(const QString& title)
{
    m_pWinTitle->setAppTitle(title);
}

void ToolMainWindow::setAboutDialog(DialogAbout* about)
{
    // One dialog at a time: a further call is ignored until removeAboutDialog() has emptied both
    // the menu and the pointer.
    if (!about || m_pAboutDialog || !m_pAboutMenu->actions().isEmpty())
        return;
    m_pAboutMenu->addAction(about);
    m_pAboutDialog = about;
}

void ToolMainWindow::removeAboutDialog()
{
    m_pAboutMenu->clear();
    // Deferred deletion lets a slot of the dialog itself call this. The pointer is cleared at
    // once, so a new dialog can be set straight away.
    if (m_pAboutDialog)
        m_pAboutDialog->deleteLater();
    m_pAboutDialog = nullptr;
}

void ToolMainWindow::setScrollBarWidgetHorizontalPolicy(Qt::ScrollBarPolicy policy)
{
    m_pScrollArea->setHorizontalScrollBarPolicy(policy);
}

void ToolMainWindow::setScrollBarWidgetVerticalPolicy(Qt::ScrollBarPolicy policy)
{
    m_pScrollArea->setVerticalScrollBarPolicy(policy);
}

int ToolMainWindow::getAboutXOffset() const
{
    return 0;
}

int ToolMainWindow::getAboutYOffset() const
{
    return 0;
}

void ToolMainWindow::onBtnSystemMenu()
{
    if (m_pAboutMenu->actions().isEmpty() || !m_pAboutDialog)
        return;
    QAbstractButton* button = m_pWinTitle->windowTitleButton(WindowTitle::SystemMenuBtn);
    if (!button)
        return;
    const QPoint p = button->mapToGlobal(QPoint(0, 0));
    const int bw = button->width();
    const int bh = button->height();
    const int aw = m_pAboutDialog->getContentWidget() ? m_pAboutDialog->getContentWidget()->width() : 0;
    // Centres the content under the button, then shifts it 7 left and 6 up. A 30 x 30 button at
    // (500, 20) with content 100 wide gives x = 500 + 15 - 50 - 7 = 458 and y = 20 + 30 - 6 = 44,
    // with both offsets 0.
    m_pAboutMenu->popup(QPoint(p.x() + getAboutXOffset() + bw / 2 - aw / 2 - 7, p.y() + bh - 6 + getAboutYOffset()));
}

void ToolMainWindow::resizeEvent(QResizeEvent* event)
{
    // The grip is 16 pixels square, so 18 leaves 2 free at the right and bottom: in a 400 x 300
    // window it sits at (382, 282).
    m_pSizeGrip->move(width() - 18, height() - 18);
    MainWindow::resizeEvent(event);
}

void ToolMainWindow::closeEvent(QCloseEvent* event)
{
    // A close request from the window system (Alt+F4 under a window manager)
    // is the title bar's close button; the host decides.
    if (event->spontaneous()) {
        event->ignore();
        m_pWinTitle->closeWindow();
        return;
    }
    // A close() call from the program is not spontaneous and comes here, so code that answers the
    // title bar can close the window without being sent round again.
    MainWindow::closeEvent(event);
}

} // namespace morvu
