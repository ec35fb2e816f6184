/*
 * Tests the plain main window with its cover and the tool window built on custom title bar, scroll
 * area and about menu. Most checks show a window, act on it through a setter, a click or a window
 * system event, and then read geometry, visibility or signal counts. The about panel ties the
 * parts together: the host hands it over, the menu carries it as an action, and the title bar's
 * system menu button opens that menu. Several tests destroy a window, panel or menu early to pin
 * down who deletes what.
 */
#include "TestFixture.h"

#include "controls/Menu.h"
#include "controls/ScrollBar.h"
#include "controls/Widget.h"
#include "windows/DialogAbout.h"
#include "windows/FullScreenWidget.h"
#include "windows/MainWindow.h"
#include "windows/WindowTitle.h"

#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <qpa/qwindowsysteminterface.h>

using morvu::DialogAbout;
using morvu::MainWindow;
using morvu::ToolMainWindow;
using morvu::WindowTitle;

namespace {
// Gives null if the window has no such child. The cover exists from construction and is merely
// shown and hidden, so the pointer stays valid for the window's lifetime.
QWidget* cover(QWidget* w)
{
    return w->findChild<QWidget*>(QStringLiteral("MainWindow__CoverWidget"));
}

// Goes through the title bar, so a click on the result takes the same path as a user's click.
QAbstractButton* systemMenuButton(ToolMainWindow& w)
{
    return w.winTitle()->windowTitleButton(WindowTitle::SystemMenuBtn);
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        const QMetaObject* mo = &MainWindow::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{QStringLiteral("setCover(bool)"), QStringLiteral("enableCover()"),
                                   QStringLiteral("disableCover()"), QStringLiteral("setWindowAtrrib(bool,bool)")}));
        const QMetaObject* tmo = &ToolMainWindow::staticMetaObject;
        // The tool window adds a single method of its own, which makes the index methodOffset()
        // below the right one.
        QCOMPARE(tmo->methodCount() - tmo->methodOffset(), 1);
        QCOMPARE(tmo->method(tmo->methodOffset()).methodSignature(), QByteArray("onBtnSystemMenu()"));
    }

    void coverFollowsWindow()
    {
        MainWindow w;
        w.setStyleSheet(QStringLiteral("#m_cover { background: rgb(0, 0, 255); }"));
        w.resize(300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget* c = cover(&w);
        // Present but hidden before the first use.
        QVERIFY(c && c->isHidden());
        QVERIFY(qobject_cast<morvu::CoverWidget*>(c));
        w.enableCover();
        QVERIFY(w.covered());
        QVERIFY(c->isVisible());
        // Resized while covered: the cover has to follow the new size, or a strip of the window
        // would stay exposed.
        w.resize(500, 350);
        QCOMPARE(c->geometry(), QRect(0, 0, 500, 350));
        // The middle of 500 by 350. The style sheet colours the cover's inner widget, so blue
        // proves that it lies on top of the content.
        QCOMPARE(QColor(w.grab().toImage().pixel(250, 175)), QColor(0, 0, 255));
        BrenquilTest::saveGrab(&w, QStringLiteral("mainwindow-covered"));
        w.disableCover();
        QVERIFY(!w.covered());
        QVERIFY(c->isHidden());
    }

    void autoCover()
    {
        MainWindow w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        {
            // The guard covers the window when it is made and uncovers it when its scope ends, so
            // the braces in this test are part of what is tested.
            MainWindow::AutoCoverIt guard(&w, true);
            QVERIFY(w.covered());
            QVERIFY(cover(&w)->isVisible());
            {
                // Its destruction uncovers the window although the outer guard is still alive:
                // guards are not counted.
                MainWindow::AutoCoverIt inner(&w, false);
            }
            // Nested guards uncover at the first destruction.
            QVERIFY(!w.covered());
        }
        // The outer guard has now ended too, on a window that was already uncovered.
        QVERIFY(!w.covered());
        {
            // A guard without a window must do nothing, both when made and when destroyed.
            MainWindow::AutoCoverIt none(nullptr, true);
        }
        // A window deleted inside the scope is not touched afterwards.
        auto* doomed = new MainWindow;
        {
            MainWindow::AutoCoverIt guard(doomed, false);
            // Runs before the guard's destructor, which therefore has to notice that its window is
            // gone.
            delete doomed;
        }
    }

    void toolForm()
    {
        ToolMainWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("ToolMainWindow"));
        QCOMPARE(w.size(), QSize(400, 300));
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        for (const char* name : {"ToolMainWindow__centralWidget", "winTitle", "ToolMainWindow__scrollArea",
                                 "ToolMainWindow__VerticalScrollBar", "ToolMainWindow__HorizontalScrollBar",
                                 "ToolMainWindow__scrollAreaWidgetContents", "ToolMainWindow__Statusbar"})
            QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        QVERIFY(w.findChild<QLayout*>(QStringLiteral("verticalLayout")));
        QCOMPARE(w.centralWidget()->objectName(), QStringLiteral("ToolMainWindow__centralWidget"));
        QCOMPARE(w.getSetupUiWidget()->objectName(), QStringLiteral("ToolMainWindow__scrollAreaWidgetContents"));
        QCOMPARE(w.aboutMenu()->objectName(), QStringLiteral("ToolMainWindow__aboutMenu"));
        QVERIFY(w.aboutMenu()->testAttribute(Qt::WA_TranslucentBackground));
        auto* grip = w.findChild<QStatusBar*>(QStringLiteral("ToolMainWindow__Statusbar"));
        QCOMPARE(grip->size(), QSize(16, 16));
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The grip sits 2 pixels from the right and bottom edges: 500 - 16 - 2 = 482 and 400 - 16
        // - 2 = 382.
        QCOMPARE(grip->pos(), QPoint(482, 382));
    }

    void toolFlags_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("no parent") << false;
        QTest::newRow("parent") << true;
    }
    void toolFlags()
    {
        QFETCH(bool, withParent);
        QWidget parent;
        ToolMainWindow w(withParent ? &parent : nullptr);
        // A widget with a parent is normally embedded in it; this one must stay a window of its
        // own in both rows.
        QVERIFY(w.isWindow());
        // The mask removes the window type, leaving the hints to be compared as an exact set.
        QCOMPARE(w.windowFlags() & ~Qt::WindowType_Mask,
                 Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    }

    void specialWidgets()
    {
        ToolMainWindow w;
        auto* left = new QPushButton(QStringLiteral("L"));
        auto* right = new QPushButton(QStringLiteral("R"));
        auto* centre = new QPushButton(QStringLiteral("C"));
        w.setSpecialWidget(left, Qt::AlignLeft);
        w.setSpecialWidget(right, Qt::AlignRight);
        w.setSpecialWidget(centre, Qt::AlignCenter);
        w.setSpecialWidget(nullptr, Qt::AlignLeft);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Positions are valid only after the window was shown and its layout ran, which is why the
        // area is looked up this late.
        QWidget* area = w.findChild<QWidget*>(QStringLiteral("ToolMainWindow__scrollArea"));
        QVERIFY(left->geometry().right() < area->geometry().left());
        QVERIFY(right->geometry().left() > area->geometry().right());
        // Centre is not an accepted side, so the window did not adopt the button and the test has
        // to delete it.
        QVERIFY(!centre->parent());
        delete centre;
    }

    void aboutPanelOnce()
    {
        ToolMainWindow w;
        // Null is ignored and leaves the window without a panel.
        w.setAboutDialog(nullptr);
        QVERIFY(!w.aboutDialog());
        auto* first = new DialogAbout;
        auto* second = new DialogAbout;
        w.setAboutDialog(first);
        // The first panel stays until it is removed; the second is refused and still belongs to
        // the caller.
        w.setAboutDialog(second);
        QCOMPARE(w.aboutDialog(), first);
        QCOMPARE(w.aboutMenu()->actions(), QList<QAction*>{first});
        QPointer<DialogAbout> watch(first);
        w.removeAboutDialog();
        QVERIFY(!w.aboutDialog());
        // The panel is forgotten at once but deleted later. No event loop runs here, so the
        // pending deletion is carried out by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
        // The panel refused earlier is accepted now that the place is free.
        w.setAboutDialog(second);
        QCOMPARE(w.aboutDialog(), second);
        // The host deletes the panel: forgotten, nothing freed twice.
        delete second;
        QVERIFY(!w.aboutDialog());
    }

    void aboutMenuPopsUnderButton()
    {
        ToolMainWindow w;
        w.setGeometry(100, 50, 600, 300);
        auto* about = new DialogAbout;
        w.setAboutDialog(about);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(w.winTitle(), &WindowTitle::signalSystemMenu);
        QAbstractButton* b = systemMenuButton(w);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QTRY_VERIFY(w.aboutMenu()->isVisible());
        const QPoint p = b->mapToGlobal(QPoint(0, 0));
        // The offsets add up to -151 and +18 from the button's top left corner, so a button at
        // (500, 60) puts the menu at (349, 78).
        QCOMPARE(w.aboutMenu()->pos(), QPoint(p.x() + 12 - 156 - 7, p.y() + 24 - 6));
        BrenquilTest::saveGrab(w.aboutMenu(), QStringLiteral("aboutmenu"));
        // A press outside the menu has to close it. It goes to the native window handle, so it
        // passes through the popup handling instead of straight to a widget.
        QTest::mousePress(w.aboutMenu()->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
        QTRY_VERIFY(!w.aboutMenu()->isVisible());
    }

    void noPanelNoMenu()
    {
        ToolMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(w.winTitle(), &WindowTitle::signalSystemMenu);
        QTest::mouseClick(systemMenuButton(w), Qt::LeftButton);
        // The title bar still reports the click; without a panel there is just no menu to show.
        QCOMPARE(spy.count(), 1);
        QVERIFY(!w.aboutMenu()->isVisible());
    }

    // A window whose menu was shown goes; deferred deletes run afterwards.
    void destroyAfterMenuShown()
    {
        auto* w = new ToolMainWindow;
        QPointer<DialogAbout> about(new DialogAbout);
        w->setAboutDialog(about);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(systemMenuButton(*w), Qt::LeftButton);
        QTRY_VERIFY(w->aboutMenu()->isVisible());
        // Both pointers turn null when their objects die, so they can be tested after the window
        // is deleted.
        QPointer<morvu::PlaneMenu> menu(w->aboutMenu());
        delete w;
        // The menu goes together with its window, whereas the panel need not be gone until the
        // deferred deletes have run.
        QVERIFY(!menu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
    }

    void windowSystemCloseGoesToTitle()
    {
        ToolMainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy spy(w.winTitle(), &WindowTitle::signalCloseApp);
        // As the window system sends it (Alt+F4 under a window manager).
        QVERIFY(
            !QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w.windowHandle()));
        QCOMPARE(spy.count(), 1);
        QVERIFY(w.isVisible());
        // A close asked for by the program itself does go through.
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
    }

    void edgeResize_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("resize");
        QTest::newRow("default") << false << true;
        QTest::newRow("off") << false << false;
        QTest::newRow("moving on") << true << true;
    }
    void edgeResize()
    {
        QFETCH(bool, move);
        QFETCH(bool, resize);
        ToolMainWindow w;
        w.setGeometry(100, 100, 300, 200);
        // Dragging the window and resizing it at the edges are switched separately, by the first
        // and second argument.
        w.setWindowAtrrib(move, resize);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect before = w.geometry();
        // The right edge's resize band, in the middle of the side.
        const QPoint edge = w.mapToGlobal(QPoint(w.width() - 2, 100));
        BrenquilTest::drag(&w, edge, edge + QPoint(40, 0));
        // With resizing on, 300 becomes 340; otherwise the drag has no effect on the width.
        QCOMPARE(w.width(), resize ? before.width() + 40 : before.width());
        // The position must hold even when moving is enabled, so a drag at the edge is not taken
        // for a move of the window.
        QCOMPARE(w.pos(), before.topLeft());
    }

    void look()
    {
        ToolMainWindow w;
        w.setAppTitle(QStringLiteral("Client"));
        // Puts a custom title button and a side widget into the picture; this body compares
        // nothing.
        w.winTitle()->addCustomButton(new QPushButton(QStringLiteral("+")));
        w.setSpecialWidget(new QPushButton(QStringLiteral("Side")), Qt::AlignLeft);
        w.resize(500, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        BrenquilTest::saveGrab(&w, QStringLiteral("toolmainwindow"));
    }
};

BRENQUIL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
