/*
 * Drives WidgetSizeFactory and FancyTitle on live top-level widgets and checks what they leave
 * behind in the geometry, the size limits and two dynamic properties. The factory keeps the state
 * and the saved rectangle on the window itself, while the limits to put back after a restore
 * belong to the factory object. The title bar tests send mouse events to a FancyTitle inside a
 * TitledWindow and follow what happens to the window around it. Each case builds its own widgets,
 * so the maximise mode of WidgetMaximizeManager is the one setting that cleanup() has to put back.
 * Geometry is mostly read with QTRY_ macros because the window system may apply a change late.
 */
#include "TestFixture.h"

#include "windows/FancyTitle.h"
#include "windows/WidgetSizeFactory.h"

#include <QScreen>
#include <QVBoxLayout>

using morvu::FancyTitle;
using morvu::WidgetSizeFactory;

using BrenquilTest::sendMouse;

namespace {
// Dynamic properties on the window: the state is an int, 0 for normal and 1 for maximised, and the
// other holds the rectangle to return to. The strings must match the factory's own, or the checks
// would read unset properties.
const char stateProperty[] = "_velk_WidgetSizeFactory_";
const char geometryProperty[] = "_velk_WidgetGeometry_";

// Exposes the protected forms, as the full-screen widget uses them.
class Factory : public WidgetSizeFactory
{
public:
    using WidgetSizeFactory::ShowFullScreen;
    using WidgetSizeFactory::ShowNormal;
};

// The work area of the primary screen, which is the target when maximising. Full-screen cases
// compare with the screen's geometry() instead, since the two differ wherever a panel takes space.
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A frameless window with a title bar nested at an offset inside it.
struct TitledWindow
{
    QWidget window;
    // Owned by window once the layout has taken it in, so destroying the struct deletes the title
    // bar as well and the pointer must not be used after that.
    FancyTitle* title;

    explicit TitledWindow(const QPoint& at = QPoint(100, 80), const QSize& size = QSize(300, 200))
    {
        // Without a frame pos() equals the top left of geometry(), which lets the drag tests
        // subtract window.pos() from global points to get an offset inside the window.
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        auto* layout = new QVBoxLayout(&window);
        // The bar starts at (12, 9) in the window and is 24 pixels narrower than it: 276 wide in a
        // 300 pixel window. Because of this offset, code that takes title coordinates for window
        // coordinates gives wrong positions.
        layout->setContentsMargins(12, 9, 12, 0);
        title = new FancyTitle;
        // A fixed height keeps the y values used by the tests, such as 10, inside the bar at each
        // window size; the stretch takes the remaining height.
        title->setFixedHeight(30);
        layout->addWidget(title);
        layout->addStretch(1);
        window.setGeometry(QRect(at, size));
    }

    // False when the window was not exposed in time. Callers wrap it in QVERIFY, as mapping to
    // global points needs a placed window.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // Global position of a point of the title bar.
    QPoint at(int x, int y) const { return title->mapToGlobal(QPoint(x, y)); }
};
} // namespace

class TestWindowState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything set it (cleanup() below does after every test).
        QCOMPARE(int(morvu::UiSingleton<morvu::WidgetMaximizeManager>::Instance().GetWidgetMaximizeMode()), 0);
    }

    void cleanup()
    {
        // Runs after each data row too, even a failed one, so mode 1 or 7 set by doubleClick()
        // cannot leak into the next case.
        morvu::WidgetMaximizeManager::Instance().SetWidgetMaximizeMode(morvu::MaximizeToAvailableGeometry);
    }

    void maximizeAndRestore_data()
    {
        // The size handed to ShowNormal(): (-1, -1) asks for the saved size, while a positive size
        // replaces it.
        QTest::addColumn<QSize>("restoreWith");
        QTest::addColumn<QSize>("expectedSize");
        QTest::newRow("saved size") << QSize(-1, -1) << QSize(320, 240);
        QTest::newRow("explicit size") << QSize(500, 400) << QSize(500, 400);
        // A size with a zero side is neither applied nor replaced by the saved one. The window
        // moves back to its old position but stays as large as the work area.
        QTest::newRow("zero width keeps size") << QSize(0, 300) << available().size();
    }

    void maximizeAndRestore()
    {
        QFETCH(QSize, restoreWith);
        QFETCH(QSize, expectedSize);
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        w.setGeometry(60, 50, 320, 240);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WidgetSizeFactory factory;

        factory.ShowMaximized(&w);
        QVERIFY(factory.IsMaximized(&w));
        // Qt's own window state stays untouched: the factory maximises by setting the geometry and
        // keeps its own flag, so isMaximized() cannot be used to ask for the state.
        QVERIFY(!w.isMaximized());
        // The state is an int property; style sheets and other factories read it.
        QCOMPARE(w.property(stateProperty).userType(), int(QMetaType::Int));
        QCOMPARE(w.property(stateProperty).toInt(), 1);
        QTRY_COMPARE(w.geometry(), available());
        // The minimum is raised to the full work area while maximised. ShowNormal() has to lower
        // it again, or the smaller restored size could not take effect.
        QCOMPARE(w.minimumSize(), available().size());
        QCOMPARE(w.property(geometryProperty).toRect(), QRect(60, 50, 320, 240));

        // A second maximise changes nothing, the saved rectangle survives.
        factory.ShowMaximized(&w);
        QCOMPARE(w.property(geometryProperty).toRect(), QRect(60, 50, 320, 240));

        factory.ShowNormal(&w, restoreWith);
        QCOMPARE(w.property(stateProperty).toUInt(), 0u);
        // After a restore the property still exists but holds an invalid QRect. Code that looks
        // for a saved rectangle must therefore test the rectangle and not just the presence of the
        // property.
        QVERIFY(!w.property(geometryProperty).toRect().isValid());
        QVERIFY(w.property(geometryProperty).isValid());
        QTRY_COMPARE(w.pos(), QPoint(60, 50));
        QCOMPARE(w.size(), expectedSize);
        // The limits of a factory on which setRestoreSize() was never called. They replace
        // whatever limits the widget had.
        QCOMPARE(w.minimumSize(), QSize(0, 0));
        QCOMPARE(w.maximumSize(), QSize(10000, 10000));
    }

    void fullScreenAndBack()
    {
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        w.setGeometry(40, 30, 200, 150);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WidgetSizeFactory factory;
        factory.ShowFullScreen(&w);
        QVERIFY(factory.IsFullScreen(&w));
        QVERIFY(!factory.IsMaximized(&w));
        QVERIFY(!w.isFullScreen());
        QTRY_COMPARE(w.geometry(), QGuiApplication::primaryScreen()->geometry());
        // Maximising a full-screen window saves the full-screen rectangle.
        factory.ShowMaximized(&w);
        // The first saved rectangle, (40, 30, 200, 150), is overwritten here. The next restore
        // clears both states but leaves the window at screen size.
        QCOMPARE(w.property(geometryProperty).toRect(), QGuiApplication::primaryScreen()->geometry());
        factory.ShowNormal(&w, QSize(-1, -1));
        QTRY_COMPARE(w.geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(!factory.IsFullScreen(&w) && !factory.IsMaximized(&w));
    }

    void framedWindowDoesNotDrift()
    {
        QWidget w; // has a frame: pos() and geometry() differ
        w.setGeometry(150, 120, 260, 180);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint pos = w.pos();
        const QSize size = w.size();
        WidgetSizeFactory factory;
        // Each round restores twice, so ten restores add up. If pos() were saved and then applied
        // as geometry(), or the other way round, the window would shift by the frame's width each
        // time and the sum would show.
        for (int i = 0; i < 5; ++i) {
            factory.ShowMaximized(&w);
            factory.ShowNormal(&w, QSize(-1, -1));
            factory.ShowFullScreen(&w);
            factory.ShowNormal(&w, QSize(-1, -1));
        }
        QTRY_COMPARE(w.pos(), pos);
        QCOMPARE(w.size(), size);
    }

    void restoreWithoutSavedGeometry()
    {
        QWidget w;
        w.setGeometry(10, 10, 120, 90);
        // The subclass is needed for the call with a third argument further down.
        Factory factory;
        factory.setRestoreSize(QSize(50, 40), QSize(700, 500));
        // With no saved rectangle and no size given, the widget is neither shown nor moved, yet
        // its state and limits are still written. 120x90 lies between 50x40 and 700x500, so the
        // limits do not resize it.
        factory.ShowNormal(&w, QSize(-1, -1));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.geometry(), QRect(10, 10, 120, 90));
        QCOMPARE(w.property(stateProperty).toUInt(), 0u);
        QCOMPARE(w.minimumSize(), QSize(50, 40));
        QCOMPARE(w.maximumSize(), QSize(700, 500));
        // A size of its own is applied without a move or a show.
        factory.ShowNormal(&w, QSize(200, 100), false);
        QCOMPARE(w.size(), QSize(200, 100));
        QVERIFY(!w.isVisible());
    }

    void restoreSizesBelongToTheFactory()
    {
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        w.setGeometry(10, 10, 500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WidgetSizeFactory first;
        WidgetSizeFactory second;
        first.setRestoreSize(QSize(400, 300), QSize(1200, 900));
        first.ShowMaximized(&w);
        QVERIFY(second.IsMaximized(&w)); // the state is the window's
        first.ShowNormal(&w, QSize(-1, -1));
        QCOMPARE(w.minimumSize(), QSize(400, 300));
        QCOMPARE(w.maximumSize(), QSize(1200, 900));
        // The window still carries the limits of the first factory at this point. The restore
        // below must replace them with the second factory's defaults, whichever factory was used
        // before.
        second.ShowMaximized(&w);
        second.ShowNormal(&w, QSize(-1, -1));
        QCOMPARE(w.minimumSize(), QSize(0, 0));
        QCOMPARE(w.maximumSize(), QSize(10000, 10000));
        // Copying takes the restore limits along, so the copy applies 400x300 although
        // setRestoreSize() was never called on it.
        WidgetSizeFactory copy(first);
        copy.ShowNormal(&w, QSize(-1, -1));
        QCOMPARE(w.minimumSize(), QSize(400, 300));
    }

    void restoreSizeClamping_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        QTest::addColumn<QSize>("expectedMinimum");
        QTest::addColumn<QSize>("expectedMaximum");
        QTest::newRow("plain") << QSize(10, 20) << QSize(30, 40) << QSize(10, 20) << QSize(30, 40);
        // Negative sides become 0 one by one: the maximum (-3, 50) turns into (0, 50), keeping its
        // valid height.
        QTest::newRow("negative") << QSize(-5, -1) << QSize(-3, 50) << QSize(0, 0) << QSize(0, 50);
        // The minimum wins, side by side: the maximum width 100 is raised to 300, while the height
        // 400 already exceeds 200 and stays.
        QTest::newRow("min above max") << QSize(300, 200) << QSize(100, 400) << QSize(300, 200) << QSize(300, 400);
    }

    void restoreSizeClamping()
    {
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QFETCH(QSize, expectedMinimum);
        QFETCH(QSize, expectedMaximum);
        QWidget w;
        WidgetSizeFactory factory;
        factory.setRestoreSize(minimum, maximum);
        // setRestoreSize() only stores the limits; they reach a widget with the next ShowNormal().
        factory.ShowNormal(&w, QSize(-1, -1));
        QCOMPARE(w.minimumSize(), expectedMinimum);
        QCOMPARE(w.maximumSize(), expectedMaximum);
    }

    void fullScreenUnfixed()
    {
        Factory factory;
        QWidget lone;
        lone.resize(100, 80);
        // With false and no parent the widget is just shown: it keeps its size and is not marked
        // full screen.
        factory.ShowFullScreen(&lone, false);
        QVERIFY(lone.isVisible());
        QVERIFY(!factory.IsFullScreen(&lone));
        QCOMPARE(lone.size(), QSize(100, 80));

        QWidget parent;
        parent.resize(300, 200);
        auto* child = new QWidget(&parent);
        // A child does take the screen's rectangle and the full-screen state, but nothing is saved
        // and no minimum is set. The caller has to remember the old geometry itself.
        factory.ShowFullScreen(child, false);
        QVERIFY(factory.IsFullScreen(child));
        QCOMPARE(child->geometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(!child->property(geometryProperty).isValid());
        QCOMPARE(child->minimumSize(), QSize(0, 0)); // sizes stay free
    }

    void nullAndFreshWidgets()
    {
        WidgetSizeFactory factory;
        // A null widget is accepted by the Show functions and gives false from the queries, so
        // callers need no check of their own.
        factory.ShowMaximized(nullptr);
        factory.ShowFullScreen(nullptr);
        factory.ShowNormal(nullptr, QSize(-1, -1));
        QVERIFY(!factory.IsMaximized(nullptr));
        QVERIFY(!factory.IsFullScreen(nullptr));
        QVERIFY(!factory.IsMinimized(nullptr));
        QWidget w;
        QVERIFY(!factory.IsMaximized(&w));
        QVERIFY(!factory.IsFullScreen(&w));
        QCOMPARE(int(morvu::UiSingleton<morvu::WidgetMaximizeManager>::Instance().GetWidgetMaximizeMode()), 0);
    }

    void lostScreenIsRefitted()
    {
        QWidget w;
        w.setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
        // Far outside a screen of ordinary size, as if its monitor had been unplugged. Maximising
        // saves this rectangle, and the restore has to move it until it meets the work area again,
        // without changing its size.
        w.setGeometry(5000, 5000, 200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WidgetSizeFactory factory;
        factory.ShowMaximized(&w);
        factory.ShowNormal(&w, QSize(-1, -1));
        QTRY_VERIFY(available().intersects(w.geometry()));
        QCOMPARE(w.size(), QSize(200, 100));
    }

    // Title bar

    void dragMovesWindowKeepingGrabPoint()
    {
        TitledWindow tw;
        QVERIFY(tw.show());
        QSignalSpy clicked(tw.title, &FancyTitle::SignalClicked);
        const QPoint grab = tw.at(40, 10);
        // With the window at (100, 80) the grab point is (152, 99), or (52, 19) inside the window.
        // Moving the cursor by (70, 45) to (222, 144) must then put the window at (170, 125).
        const QPoint grabInWindow = grab - tw.window.pos();
        sendMouse(tw.title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // The signal comes with the press, before any release.
        QCOMPARE(clicked.count(), 1);
        const QPoint target = grab + QPoint(70, 45);
        sendMouse(tw.title, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        QTRY_COMPARE(tw.window.pos() + grabInWindow, target);
        sendMouse(tw.title, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
        // After the release moves do nothing.
        const QPoint after = tw.window.pos();
        sendMouse(tw.title, QEvent::MouseMove, target + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
        QCOMPARE(tw.window.pos(), after);
    }

    void dragStopsAtAvailableArea()
    {
        TitledWindow tw;
        QVERIFY(tw.show());
        const QPoint grab = tw.at(20, 5);
        const QPoint grabInWindow = grab - tw.window.pos();
        sendMouse(tw.title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // The cursor goes 500 pixels below the work area, but the window follows it only to the
        // last row. The grabbed point stays on that row, so part of the bar can still be reached.
        sendMouse(tw.title, QEvent::MouseMove, QPoint(grab.x(), available().bottom() + 500), Qt::NoButton,
                  Qt::LeftButton);
        QTRY_COMPARE(tw.window.pos() + grabInWindow, QPoint(grab.x(), available().bottom()));
    }

    void otherButtonsAndDisabledMoves()
    {
        TitledWindow tw;
        QVERIFY(tw.show());
        QSignalSpy clicked(tw.title, &FancyTitle::SignalClicked);
        const QPoint start = tw.window.pos();
        // Any button reports a click, but only the left one starts a drag: the count rises to 1
        // while the window stays where it is.
        sendMouse(tw.title, QEvent::MouseButtonPress, tw.at(10, 10), Qt::RightButton, Qt::RightButton);
        sendMouse(tw.title, QEvent::MouseMove, tw.at(60, 60), Qt::NoButton, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(tw.window.pos(), start);

        // Turning moves off stops the drag and nothing else; the left press is still reported.
        tw.title->SetOpenWidgetMoveEnable(false);
        sendMouse(tw.title, QEvent::MouseButtonPress, tw.at(10, 10), Qt::LeftButton, Qt::LeftButton);
        sendMouse(tw.title, QEvent::MouseMove, tw.at(60, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(tw.window.pos(), start);
    }

    void doubleClick_data()
    {
        // The mode is a plain int cast to the enum, so that a value such as 7 can be tried. Of the
        // three rows only 1 leads to full screen; 7 falls back to maximising.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("maximise") << 0 << false;
        QTest::newRow("full screen") << 1 << true;
        QTest::newRow("other value maximises") << 7 << false;
    }

    void doubleClick()
    {
        QFETCH(int, mode);
        QFETCH(bool, fullScreen);
        morvu::WidgetMaximizeManager::Instance().SetWidgetMaximizeMode(static_cast<morvu::WidgetMaximizeMode>(mode));
        TitledWindow tw;
        QVERIFY(tw.show());
        const QRect normal = tw.window.geometry();
        QSignalSpy changed(tw.title, &FancyTitle::SignalWndSizeStatusChanged);

        // Double clicks are off until SetOpenDoubleClickEnable(true), and the switch covers
        // OnImitateDoubleClick() as well as the mouse.
        QTest::mouseDClick(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!tw.title->IsMaximized(&tw.window) && !tw.title->IsFullScreen(&tw.window));
        QCOMPARE(changed.count(), 0); // double clicks off: no report either
        tw.title->OnImitateDoubleClick();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tw.window.geometry(), normal);

        tw.title->SetOpenDoubleClickEnable(true);
        QTest::mouseDClick(tw.title, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!tw.title->IsMaximized(&tw.window));
        QTest::mouseDClick(tw.title, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(tw.title->IsFullScreen(&tw.window), fullScreen);
        QCOMPARE(tw.title->IsMaximized(&tw.window), !fullScreen);
        QTRY_COMPARE(tw.window.geometry(), fullScreen ? QGuiApplication::primaryScreen()->geometry() : available());
        // Not an exact count, because a plain resize of the window is reported too, as
        // resizeReports() shows.
        QVERIFY(changed.count() >= 1);

        if (fullScreen) {
            // A full-screen window cannot be dragged.
            const QPoint pos = tw.window.pos();
            sendMouse(tw.title, QEvent::MouseButtonPress, tw.at(20, 10), Qt::LeftButton, Qt::LeftButton);
            sendMouse(tw.title, QEvent::MouseMove, tw.at(90, 90), Qt::NoButton, Qt::LeftButton);
            sendMouse(tw.title, QEvent::MouseButtonRelease, tw.at(90, 90), Qt::LeftButton, Qt::NoButton);
            QCOMPARE(tw.window.pos(), pos);
            QVERIFY(tw.title->IsFullScreen(&tw.window));
        }

        // Drops the reports from enlarging the window, so that the last check can only be met by
        // the restore.
        changed.clear();
        // The same call undoes either state, so the restore does not depend on which mode enlarged
        // the window.
        tw.title->OnImitateDoubleClick();
        QTRY_COMPARE(tw.window.geometry(), normal);
        QCOMPARE(tw.window.property(stateProperty).toUInt(), 0u);
        QVERIFY(changed.count() >= 1);
    }

    void draggingMaximisedWindowRestoresUnderCursor()
    {
        TitledWindow tw(QPoint(100, 80), QSize(300, 200));
        QVERIFY(tw.show());
        tw.title->SetOpenDoubleClickEnable(true);
        tw.title->OnImitateDoubleClick();
        QTRY_COMPARE(tw.window.geometry(), available());
        // The layout may resize the bar after the window, and the grab point below is computed
        // from the bar's width, so this has to settle first.
        QTRY_COMPARE(tw.title->width(), available().width() - 24);

        // Grab near the right end of the maximised title bar.
        const QPoint grab = tw.at(tw.title->width() - 5, 10);
        sendMouse(tw.title, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // On a work area 800 pixels wide the bar is 776 wide and the grab lies at x 771, far
        // beyond the restored bar of 276. Keeping that offset would leave the cursor outside the
        // window, so the restore must also choose a new position.
        const QPoint target(grab.x() - 40, grab.y() + 60);
        sendMouse(tw.title, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
        // Checked without waiting: the first move of the drag ends the maximised state within its
        // own handler.
        QVERIFY(!tw.title->IsMaximized(&tw.window));
        QTRY_COMPARE(tw.window.size(), QSize(300, 200));
        // The cursor is over the restored title bar.
        QTRY_VERIFY(QRect(tw.title->mapToGlobal(QPoint(0, 0)), tw.title->size()).contains(target));
    }

    void draggingMaximisedWindowWithDoubleClicksOff()
    {
        TitledWindow tw;
        QVERIFY(tw.show());
        // Called directly because OnImitateDoubleClick() does nothing while double clicks are off.
        tw.title->ShowMaximized(&tw.window);
        QTRY_COMPARE(tw.window.geometry(), available());
        sendMouse(tw.title, QEvent::MouseButtonPress, tw.at(30, 10), Qt::LeftButton, Qt::LeftButton);
        // With double clicks off a drag does not restore the window, and a maximised window is not
        // moved either.
        sendMouse(tw.title, QEvent::MouseMove, tw.at(80, 70), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(tw.window.geometry(), available());
        QVERIFY(tw.title->IsMaximized(&tw.window));
    }

    void titleBarWithoutWindow()
    {
        // Here the bar is itself the top level, with no window around it to act on. It still
        // reports the click but must not drag or maximise itself.
        FancyTitle title;
        title.resize(200, 30);
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        title.SetOpenDoubleClickEnable(true);
        QSignalSpy clicked(&title, &FancyTitle::SignalClicked);
        // Created after the bar is exposed, so that size changes from the first show are not
        // counted.
        QSignalSpy changed(&title, &FancyTitle::SignalWndSizeStatusChanged);
        const QPoint pos = title.pos();
        sendMouse(&title, QEvent::MouseButtonPress, title.mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
        sendMouse(&title, QEvent::MouseMove, title.mapToGlobal(QPoint(50, 50)), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        sendMouse(&title, QEvent::MouseButtonRelease, title.mapToGlobal(QPoint(50, 50)), Qt::LeftButton, Qt::NoButton);
        sendMouse(&title, QEvent::MouseButtonDblClick, title.mapToGlobal(QPoint(5, 5)), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(title.pos(), pos);
        QVERIFY(!title.IsMaximized(&title));
    }

    void slotMayDeleteTheWindow()
    {
        auto* tw = new TitledWindow;
        QVERIFY(tw->show());
        QPointer<FancyTitle> title(tw->title);
        // The slot destroys the bar while its press handler is still running. The handler must not
        // touch the object after emitting, which holds for each signal a slot may answer this way.
        connect(tw->title, &FancyTitle::SignalClicked, this, [tw] { delete tw; });
        const QPoint global = tw->at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent() is synchronous, so the bar is already gone when it returns and the QPointer
        // can be checked at once.
        QCoreApplication::sendEvent(tw->title, &press);
        QVERIFY(!title);
    }

    // A slot that deletes the window on the size report, wherever in a
    // handler the report comes: the handler stops there.
    void slotMayDeleteTheWindowOnSizeReport_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("startMaximised");
        QTest::newRow("double click maximises") << "double click" << false;
        QTest::newRow("double click restores") << "double click" << true;
        QTest::newRow("drag restores a maximised window") << "drag" << true;
        QTest::newRow("imitated double click") << "imitate" << false;
    }
    void slotMayDeleteTheWindowOnSizeReport()
    {
        QFETCH(QString, how);
        QFETCH(bool, startMaximised);
        auto* tw = new TitledWindow;
        QVERIFY(tw->show());
        tw->title->SetOpenDoubleClickEnable(true);
        if (startMaximised) {
            // Done before the deleting slot is connected, since this maximise sends size reports
            // of its own.
            tw->title->OnImitateDoubleClick();
            QTRY_VERIFY(tw->title->IsMaximized(&tw->window));
        }
        QPointer<FancyTitle> title(tw->title);
        const QPoint global = tw->at(10, 10);
        // From here on the first report deletes tw. Only the QPointer may be used afterwards,
        // which is why the global point was computed beforehand.
        connect(tw->title, &FancyTitle::SignalWndSizeStatusChanged, this, [tw] { delete tw; });
        if (how == QLatin1String("double click")) {
            sendMouse(tw->title, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
        } else if (how == QLatin1String("drag")) {
            sendMouse(tw->title, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
            // The press alone must not change the size, or tw would already be deleted when the
            // move below uses it.
            QVERIFY(title);
            sendMouse(tw->title, QEvent::MouseMove, global + QPoint(40, 60), Qt::NoButton, Qt::LeftButton);
        } else {
            tw->title->OnImitateDoubleClick();
        }
        QTRY_VERIFY(!title);
    }

    void resizeReports()
    {
        TitledWindow tw;
        QVERIFY(tw.show());
        QSignalSpy changed(tw.title, &FancyTitle::SignalWndSizeStatusChanged);
        // Only the width changes, and no click or state change is involved: resizing from outside
        // is enough for a report.
        tw.window.resize(420, 200);
        QTRY_VERIFY(changed.count() >= 1);
    }
};

BRENQUIL_TEST_MAIN(TestWindowState)
#include "tst_windowstate.moc"
