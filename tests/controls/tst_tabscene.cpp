/*
 * Drives a tab strip, a TabScene shown in a TabView, through synthetic mouse, wheel and drag
 * events and checks geometry, tab order, current index and signals. Strip builds the shown scene
 * and view and turns tab indexes into viewport points, so clicks and drops land where a tab lies.
 * Dragging out can go through a replaceable runner: a test stores a lambda in g_runner and
 * installs runner, dragOut starts the drag, and the lambda may drop the data through dropAt before
 * it reports an outcome. That runner is global state, so cleanup resets it after each test.
 */
#include "TestFixture.h"

#include "../../src/controls/TabItems_p.h"
#include "controls/Menu.h"
#include "controls/TabScene.h"
#include "controls/TabView.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsItem>
#include <QMetaMethod>
#include <QMimeData>
#include <QPointer>
#include <QWindow>
#include <climits>
#include <functional>

using morvu::TabScene;
using morvu::TabView;

namespace {
// A shown view of a scene; every tab gets its text as data, so tests find the
// tab items by data key 256.
struct Strip
{
    TabScene* scene = new TabScene;
    TabView* view = nullptr;

    // Without a frame the viewport is as large as the view, which the exact sizes in the tests
    // count on: a width of 232 gives a scene 232 wide. Mouse positions are mapped only after the
    // window is exposed.
    explicit Strip(int width, int height = 60, TabScene::LayoutDirect d = TabScene::Horizontal)
    {
        scene->SetLayoutDirect(d);
        view = new TabView(scene, nullptr);
        view->setFrameShape(QFrame::NoFrame);
        view->resize(width, height);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    // Both objects are owned here, and the view goes first, while its scene still exists. A test
    // that deletes the scene itself must set the pointer to null, since deleting null does
    // nothing.
    ~Strip()
    {
        delete view;
        delete scene;
    }
    // Close rectangles come from the last paint.
    void paint() { view->viewport()->repaint(); }
    // The text doubles as tab data, so texts within a strip must differ for item() to find the
    // right tab. Index -1 appends.
    void add(const QString& text, bool fixed = false) { scene->InsertTab(-1, QIcon(), text, text, fixed); }
    // Matches items to tabs by data, not by position. An index out of range has invalid data and
    // gives null; if two tabs share a value, the first one listed by the scene wins.
    QGraphicsItem* item(int index) const
    {
        const QVariant key = scene->TabData(index);
        for (QGraphicsItem* i : scene->items()) {
            // An item without this key also returns an invalid variant, which would equal an
            // invalid tab key, so validity is checked too.
            if (i->data(256) == key && key.isValid())
                return i;
        }
        return nullptr;
    }
    // Goes from item to scene to viewport coordinates, so the point stays right after tabs move or
    // the layout flips. The item is dereferenced, so the tab must exist and carry valid data.
    QPoint at(int index, const QPointF& local) const { return view->mapFromScene(item(index)->mapToScene(local)); }
    QPoint centre(int index) const { return at(index, item(index)->boundingRect().center()); }
    void click(int index) { QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(index)); }
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < scene->Count(); ++i)
            out << scene->TabText(i);
        return out;
    }
};

// Popup menus are top-level widgets, so they turn up here and not among the view's children. The
// first visible one wins, so a test hides its menu before it looks for another.
morvu::Menu* visibleMenu()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<morvu::Menu*>(w); m && m->isVisible())
            return m;
    }
    return nullptr;
}

// The fields travel as dynamic properties of the QMimeData and the icon as its image data. The
// caller owns the result and deletes it; dropAt only lends it to the events, so one payload can be
// dropped twice.
QMimeData* tabMime(const QString& text, const QVariant& data, int index = 0)
{
    auto* mime = new QMimeData;
    mime->setProperty("TabItemText", text);
    mime->setProperty("TabItemData", data);
    mime->setProperty("TabItemIndex", index);
    mime->setProperty("TabItemTips", QStringLiteral("tip ") + text);
    mime->setImageData(QVariant::fromValue(QIcon()));
    return mime;
}

// Enter, move to pos and drop, as a drag loop delivers it to the viewport.
bool dropAt(TabView* view, const QMimeData* mime, const QPoint& pos)
{
    QWidget* vp = view->viewport();
    QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &move);
    // A refused move ends with a leave event and no drop. An accepted move still leaves the drop
    // free to refuse, so the drop's own flag is the result.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(vp, &leave);
        return false;
    }
    QDropEvent drop(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &drop);
    return drop.isAccepted();
}

// The drag seam: tests choose what the drag loop does.
std::function<morvu::TabDragOutcome(QDrag*)> g_runner;
// A plain function that forwards to g_runner, so a test can put a lambda behind it. With no lambda
// set it reports an ignored drag without a target.
morvu::TabDragOutcome runner(QDrag* drag)
{
    return g_runner ? g_runner(drag) : morvu::TabDragOutcome{Qt::IgnoreAction, nullptr};
}

// Press on a tab, then a move out of the strip with the button held.
void dragOut(Strip& s, int index)
{
    QWidget* vp = s.view->viewport();
    // In a 60 high strip the tab's centre is near y 27, so the move by 200 ends near y 227, far
    // outside.
    const QPoint from = vp->mapToGlobal(s.centre(index));
    BrenquilTest::sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The drag runs inside the move event, and a slot or the runner could delete the view
    // meanwhile. The release is sent only if the viewport is still there.
    QPointer<QWidget> guard(vp);
    BrenquilTest::sendMouse(vp, QEvent::MouseMove, from + QPoint(0, 200), Qt::NoButton, Qt::LeftButton);
    if (guard)
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonRelease, from + QPoint(0, 200), Qt::LeftButton, Qt::NoButton);
}
} // namespace

// Qt Test runs the private slots as tests, except cleanup and the _data slots. Those supply rows
// for the slot of the same name, which runs once per row with a new Strip.
class TestTabScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and data row, even when a check failed. The
    // lambdas reach strips through pointers that end with the test, so both the lambda and the
    // installed runner are dropped.
    void cleanup()
    {
        g_runner = nullptr;
        morvu::SetTabDragRunner(nullptr);
    }

    // Pins the order of the scene's own signals as well as their signatures. Starting at
    // methodOffset skips inherited methods; inserting or reordering a signal fails here.
    void signalOrder()
    {
        const QMetaObject* mo = &TabScene::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            if (mo->method(i).methodType() == QMetaMethod::Signal)
                got << QString::fromLatin1(mo->method(i).methodSignature());
        }
        QCOMPARE(got,
                 (QStringList{"SignalCurrentChanged(int)", "SignalTabDuplicateSelected(int)", "SignalBeginDrag(int)",
                              "SignalDragLeaveTabBar()", "SignalDragOutTabBar()", "SignalTabAboutToClose(int)",
                              "SignalTabMoved(int,int)", "SignalTabDragAdded(int)"}));
        QCOMPARE(QString::fromLatin1(morvu::TabView::staticMetaObject.className()), QStringLiteral("morvu::TabView"));
        QCOMPARE(morvu::TabView::staticMetaObject.propertyCount() - morvu::TabView::staticMetaObject.propertyOffset(),
                 11);
    }

    // A tab without icon and text is 40 wide, and a 232 wide strip leaves 232 - 32 = 200 for tabs.
    // A sixth tab would need 240, so it stays hidden, the shown count stays at 5 and the arrow
    // appears at 232 - 22 = 210.
    void rowLayoutOverflowsIntoTheMenu()
    {
        Strip s(232);
        // Five 40-wide tabs fill the room of 200 exactly.
        for (int i = 0; i < 5; ++i)
            s.scene->InsertTab(-1, QIcon(), QString(), i, false);
        QCOMPARE(s.scene->CurrentShowTabNum(), 5);
        // The point (6, 10) lies just inside the first tab, which starts at (5, 2).
        QGraphicsItem* first = s.scene->items().isEmpty() ? nullptr : s.scene->itemAt(QPointF(6, 10), QTransform());
        QVERIFY(first);
        QCOMPARE(first->boundingRect(), QRectF(0, 0, 40, 51));
        QCOMPARE(first->pos(), QPointF(5, 2));
        s.scene->InsertTab(-1, QIcon(), QString(), 5, false);
        QCOMPARE(s.scene->CurrentShowTabNum(), 5);
        QGraphicsItem* arrow = s.scene->itemAt(QPointF(215, 20), QTransform());
        QVERIFY(arrow && arrow->isVisible());
        QCOMPARE(arrow->pos(), QPointF(210, 2));
        QCOMPARE(arrow->boundingRect(), QRectF(0, 0, 17, 41));

        // The arrow opens a menu of every tab.
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.view->mapFromScene(QPointF(218, 20)));
        morvu::Menu* menu = visibleMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 6);
        // Left open, this menu could be found by visibleMenu() in a later test.
        menu->hide();
    }

    // Widths depend on the font, so they are computed from the scene's own metrics. Text adds its
    // advance plus 10 to a base of 40, and an icon raises the base by 32 to 72. The second tab
    // starts right where the first one ends.
    void textWidthsFromTheSceneFont()
    {
        Strip s(600);
        s.add(QStringLiteral("Camera 12"));
        s.scene->InsertTab(-1, QIcon(QStringLiteral(":/Vandrel/Quessa/Images/Quessa/Fold/fold_nor.png")),
                           QStringLiteral("Icon"), QStringLiteral("Icon"), false);
        const QFontMetrics fm(s.scene->font());
        QCOMPARE(s.item(0)->boundingRect().width(), 40.0 + fm.horizontalAdvance(QStringLiteral("Camera 12")) + 10);
        QCOMPARE(s.item(1)->boundingRect().width(), 72.0 + fm.horizontalAdvance(QStringLiteral("Icon")) + 10);
        QCOMPARE(s.item(1)->pos().x(), 5 + s.item(0)->boundingRect().width());
    }

    // A press on another tab selects it; a press on the tab that is already current emits only the
    // duplicate signal, so the current count stays at 1.
    void selectionByPressAndDuplicate()
    {
        Strip s(600);
        for (const char* t : {"a", "b", "c"})
            s.add(QString::fromLatin1(t));
        QSignalSpy current(s.scene, SIGNAL(SignalCurrentChanged(int)));
        QSignalSpy dup(s.scene, SIGNAL(SignalTabDuplicateSelected(int)));
        s.click(2);
        QCOMPARE(s.scene->CurrentIndex(), 2);
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.last().at(0).toInt(), 2);
        s.click(2);
        QCOMPARE(dup.count(), 1);
        QCOMPARE(current.count(), 1);

        // The wheel: towards the user moves on, clamped to the last shown tab.
        QWheelEvent down(QPointF(10, 10), s.view->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(s.view->viewport(), &down);
        QCOMPARE(s.scene->CurrentIndex(), 2);
        // The index cannot grow past the last tab, yet the signal is sent again and the count goes
        // from 1 to 2. Scrolling up at the first tab, checked below, stays silent.
        QCOMPARE(current.count(), 2);
        s.scene->SetCurrentIndex(0);
        QWheelEvent up(QPointF(10, 10), s.view->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        const int before = current.count();
        QCoreApplication::sendEvent(s.view->viewport(), &up);
        QCOMPARE(s.scene->CurrentIndex(), 0);
        QCOMPARE(current.count(), before);
    }

    // A press on the close rectangle only announces the close; the removal comes from the
    // connected slot. Tab 1 lies behind the current tab 0, so the index stays 0.
    void closeRectangleAndRemovalFromItsSlot()
    {
        Strip s(600);
        for (const char* t : {"a", "b", "c"})
            s.add(QString::fromLatin1(t));
        s.scene->SetCurrentIndex(0);
        s.paint();
        QGraphicsItem* tab = s.item(1);
        // Six pixels into a rectangle that starts 17 px before the right edge, so 11 px from that
        // edge. The later press without a close button uses the same spot.
        const QPointF close(tab->boundingRect().width() - 17 + 6, 8);
        // Remove from the close signal: the tab goes while its own press runs.
        connect(s.scene, &TabScene::SignalTabAboutToClose, s.scene, &TabScene::RemoveTab);
        QSignalSpy closing(s.scene, SIGNAL(SignalTabAboutToClose(int)));
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.at(1, close));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.at(0).at(0).toInt(), 1);
        QCOMPARE(s.texts(), (QStringList{"a", "c"}));
        QCOMPARE(s.scene->CurrentIndex(), 0);
        // Delivers queued deleteLater requests now, while the strip is still in use, instead of
        // leaving them to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Without a close button, the same press selects.
        s.scene->SetCloseBtnVisiable(1, false);
        s.paint();
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          s.at(1, QPointF(s.item(1)->boundingRect().width() - 11, 8)));
        QCOMPARE(s.scene->CurrentIndex(), 1);
        QCOMPARE(s.scene->Count(), 2);
    }

    // removeAt is the index removed in each round; -1 stands for whichever tab is last at that
    // time.
    void removeDownToNone_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removeAt");
        QTest::newRow("first current, remove from the front") << 0 << 0;
        QTest::newRow("last current, remove from the back") << 3 << -1;
        QTest::newRow("middle current, remove the middle") << 2 << 1;
        QTest::newRow("no current") << -1 << 0;
    }

    // While tabs remain, the current index must stay valid whatever is removed. Removing the last
    // tab is silent: the index falls to -1 without SignalCurrentChanged.
    void removeDownToNone()
    {
        QFETCH(int, current);
        QFETCH(int, removeAt);
        Strip s(600);
        for (const char* t : {"a", "b", "c", "d"})
            s.add(QString::fromLatin1(t));
        if (current >= 0)
            s.scene->SetCurrentIndex(current);
        while (s.scene->Count() > 1) {
            // The index is clamped as the strip shrinks. With removeAt 1 and four tabs, index 1 is
            // removed at counts 4, 3 and 2, and one tab is left.
            s.scene->RemoveTab(removeAt < 0 ? s.scene->Count() - 1 : qMin(removeAt, s.scene->Count() - 1));
            // This also holds for the row without a selection: after the first removal some tab
            // must be current.
            QVERIFY(s.scene->CurrentIndex() >= 0 && s.scene->CurrentIndex() < s.scene->Count());
        }
        QSignalSpy changed(s.scene, SIGNAL(SignalCurrentChanged(int)));
        s.scene->RemoveTab(0);
        QCOMPARE(s.scene->Count(), 0);
        QCOMPARE(s.scene->CurrentIndex(), -1);
        QCOMPARE(changed.count(), 0);
    }

    // Removing a tab in front of the current one sends two values: first the old index 2, then 1,
    // where "c" now sits. A listener must not take the first value as final.
    void removeBeforeCurrentEmitsTwice()
    {
        Strip s(600);
        for (const char* t : {"a", "b", "c", "d"})
            s.add(QString::fromLatin1(t));
        s.scene->SetCurrentIndex(2);
        QSignalSpy changed(s.scene, SIGNAL(SignalCurrentChanged(int)));
        s.scene->RemoveTab(0);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 1);
        QCOMPARE(s.scene->TabText(1), QStringLiteral("c"));
    }

    // The current index is a position and does not follow its tab on insert. Inserting in front
    // turns a, b into new, a, b, and index 1 now names "a" although "b" was selected.
    void insertDoesNotSelect()
    {
        Strip s(600);
        s.add(QStringLiteral("a"));
        s.add(QStringLiteral("b"));
        s.scene->SetCurrentIndex(1);
        s.scene->InsertTab(0, QStringLiteral("new"));
        QCOMPARE(s.scene->CurrentIndex(), 1);
        QCOMPARE(s.scene->TabText(1), QStringLiteral("a"));
    }

    // Fixed tabs gather at the front: fixing tab 4 moves it to 0 and reports (4, 0). Fixing it
    // again changes nothing, so the number of moves stays at 1.
    void fixedTabsAndHiddenSelection()
    {
        Strip s(232);
        for (int i = 0; i < 6; ++i)
            s.scene->InsertTab(-1, QIcon(), QString(), i, false);
        QSignalSpy moved(s.scene, SIGNAL(SignalTabMoved(int, int)));
        s.scene->SetTabFixed(4, true);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), 4);
        QCOMPARE(moved.at(0).at(1).toInt(), 0);
        QCOMPARE(s.scene->TabData(0).toInt(), 4);
        s.scene->SetTabFixed(0, true);
        QCOMPARE(moved.count(), 1);

        // Tab 5 is hidden: selecting it brings it in after the fixed tab.
        QCOMPARE(s.scene->CurrentShowTabNum(), 5);
        // A hidden tab is moved into view, not just selected, so the index asked for, 5, ends up
        // as 1. Callers must read CurrentIndex() afterwards.
        s.scene->SetCurrentIndex(5);
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.at(1).at(0).toInt(), 5);
        QCOMPARE(moved.at(1).at(1).toInt(), 1);
        QCOMPARE(s.scene->CurrentIndex(), 1);
        QCOMPARE(s.scene->TabData(1).toInt(), 5);
    }

    // At 400 the room is 368 and all six tabs fit in 240. At 200 it is 168, enough for four tabs
    // of 40 but not five, so tab 5 is hidden and the selection falls back to index 3.
    void narrowingSelectsTheLastShownTab()
    {
        Strip s(400);
        for (int i = 0; i < 6; ++i)
            s.scene->InsertTab(-1, QIcon(), QString(), i, false);
        s.scene->SetCurrentIndex(5);
        s.view->resize(200, 60);
        QCOMPARE(s.scene->CurrentShowTabNum(), 4);
        QCOMPARE(s.scene->CurrentIndex(), 3);
    }

    // The slots below insert and remove tabs while the scene is still handling the menu choice.
    // The index must stay below the count afterwards, and the menu must still open.
    void menuChoiceWhileSlotsChangeTabs()
    {
        Strip s(232);
        for (int i = 0; i < 8; ++i)
            s.scene->InsertTab(-1, QIcon(), QString::number(i), i, false);
        // Hosts reshaping the strip from the signals of a menu choice.
        int guard = 0;
        // The counter lets each slot act once. Inserting and removing inside the slots can emit
        // the same signals again, and without it they could keep calling themselves.
        connect(s.scene, &TabScene::SignalTabMoved, s.scene, [&] {
            if (guard++ == 0) {
                s.scene->RemoveTab(s.scene->Count() - 1);
                s.scene->InsertTab(0, QStringLiteral("x"));
            }
        });
        connect(s.scene, &TabScene::SignalCurrentChanged, s.scene, [&](int) {
            if (guard == 1) {
                ++guard;
                s.scene->RemoveTab(0);
            }
        });
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.view->mapFromScene(QPointF(218, 20)));
        morvu::Menu* menu = visibleMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 8);
        // Texts make each tab wider than 50, so at most three fit into the room of 200 and
        // position 6 lies well past the shown ones.
        menu->actions().at(6)->trigger();
        menu->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(s.scene->CurrentIndex() < s.scene->Count());

        // The menu closed by a choice: the next arrow click opens it again.
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.view->mapFromScene(QPointF(218, 20)));
        menu = visibleMenu();
        QVERIFY(menu);
        // Closed by a click elsewhere: one click only clears, the next opens.
        QTest::mousePress(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(-50, -50));
        // Closing may take some turns of the event loop, so this polls instead of checking once.
        QTRY_VERIFY(!visibleMenu());
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.view->mapFromScene(QPointF(218, 20)));
        QVERIFY(!visibleMenu());
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.view->mapFromScene(QPointF(218, 20)));
        QVERIFY(visibleMenu());
        visibleMenu()->hide();
    }

    // Drags the current tab b left, just past the middle of a, and the two swap with a single move
    // signal (1, 0). The selection follows the tab to index 0.
    void reorderByDragging()
    {
        Strip s(600);
        for (const char* t : {"a", "b", "c"})
            s.add(QString::fromLatin1(t));
        s.click(1);
        QSignalSpy moved(s.scene, SIGNAL(SignalTabMoved(int, int)));
        QWidget* vp = s.view->viewport();
        const QPoint from = vp->mapToGlobal(s.centre(1));
        const int w0 = static_cast<int>(s.item(0)->boundingRect().width());
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // If a is 58 wide, the pointer goes 58 / 2 + 4 = 33 px to the left. The distance is
        // derived because the width depends on the font.
        BrenquilTest::sendMouse(vp, QEvent::MouseMove, from - QPoint(w0 / 2 + 4, 0), Qt::NoButton, Qt::LeftButton);
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonRelease, from - QPoint(w0 / 2 + 4, 0), Qt::LeftButton,
                                Qt::NoButton);
        QCOMPARE(s.texts(), (QStringList{"b", "a", "c"}));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toInt(), 1);
        QCOMPARE(moved.at(0).at(1).toInt(), 0);
        QCOMPARE(s.scene->CurrentIndex(), 0);

        // A fixed current tab does not move.
        s.scene->SetTabFixed(0, true);
        const QPointF pos = s.item(0)->pos();
        const QPoint f2 = vp->mapToGlobal(s.centre(0));
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonPress, f2, Qt::LeftButton, Qt::LeftButton);
        BrenquilTest::sendMouse(vp, QEvent::MouseMove, f2 + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
        // Checked before the release, because a tab that had moved along could snap back once the
        // button is up.
        QCOMPARE(s.item(0)->pos(), pos);
        BrenquilTest::sendMouse(vp, QEvent::MouseButtonRelease, f2 + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    }

    // With three tabs, 0 to 2 are valid, so -1, 3 and INT_MAX are out of range; index 0 is bad
    // only when there are no tabs.
    void badIndexes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("tabs");
        QTest::newRow("-1") << -1 << 3;
        QTest::newRow("Count()") << 3 << 3;
        QTest::newRow("INT_MAX") << INT_MAX << 3;
        QTest::newRow("empty scene") << 0 << 0;
    }

    // Setters ignore a bad index without a current-changed signal, and getters return empty
    // values. InsertTab differs: it appends on a bad index, but returns -1 and adds nothing under
    // an unknown tab style.
    void badIndexes()
    {
        QFETCH(int, index);
        QFETCH(int, tabs);
        Strip s(400);
        for (int i = 0; i < tabs; ++i)
            s.add(QString::number(i));
        QSignalSpy any(s.scene, SIGNAL(SignalCurrentChanged(int)));
        s.scene->SetCurrentIndex(index);
        s.scene->RemoveTab(index);
        s.scene->SetTabData(index, 1);
        s.scene->SetTabToolTip(index, QStringLiteral("t"));
        s.scene->SetTabFixed(index, true);
        s.scene->SetCloseBtnVisiable(index, false);
        QCOMPARE(s.scene->Count(), tabs);
        QVERIFY(!s.scene->TabData(index).isValid());
        QVERIFY(s.scene->TabText(index).isEmpty());
        QVERIFY(s.scene->TabIcon(index).isNull());
        QVERIFY(s.scene->TabToolTip(index).isEmpty());
        QCOMPARE(any.count(), 0);

        s.scene->SetTabStyle(static_cast<TabScene::TabStyle>(7));
        QCOMPARE(s.scene->InsertTab(index, QIcon(), QStringLiteral("x"), QVariant(), false), -1);
        QCOMPARE(s.scene->Count(), tabs);
        s.scene->SetTabStyle(TabScene::TextOnly);
        // Out of range inserts append.
        QCOMPARE(s.scene->InsertTab(index, QIcon(), QStringLiteral("x"), QVariant(), false), index == 0 ? 0 : tabs);
    }

    // A width of 20 leaves no room, as 20 - 32 is negative, and the shown count is then not
    // recomputed. It stays at 4 even when removals leave two tabs, so CurrentShowTabNum() may
    // exceed Count().
    void narrowedStripKeepsAStaleCount()
    {
        Strip s(400);
        for (int i = 0; i < 4; ++i)
            s.add(QString::number(i));
        s.scene->SetCurrentIndex(3);
        s.view->resize(20, 60);
        QCOMPARE(s.scene->CurrentShowTabNum(), 4);
        s.scene->RemoveTab(3);
        s.scene->RemoveTab(0);
        QCOMPARE(s.scene->CurrentShowTabNum(), 4);
        QVERIFY(s.scene->CurrentIndex() < s.scene->Count());
        // Drops reach the marker steps with the stale count.
        QMimeData* mime = tabMime(QStringLiteral("new"), QStringLiteral("new"));
        QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s.view->viewport(), &enter);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(s.view->viewport(), &leave);
        delete mime;
        while (s.scene->Count())
            s.scene->RemoveTab(0);
        QCOMPARE(s.scene->CurrentIndex(), -1);
    }

    // A payload made by hand acts as a tab from elsewhere. The drop inserts it, makes it current
    // and sends SignalTabDragAdded with the new index.
    void dropOntoAnotherStrip()
    {
        Strip target(600);
        for (const char* t : {"a", "b", "c"})
            target.add(QString::fromLatin1(t));
        QSignalSpy added(target.scene, SIGNAL(SignalTabDragAdded(int)));
        QMimeData* mime = tabMime(QStringLiteral("new"), QStringLiteral("new"));
        // The right half of tab 1 puts it behind tab 1.
        const QRectF r = target.item(1)->boundingRect();
        // Three quarters across tab 1 is past its middle, so the new tab gets index 2.
        QVERIFY(dropAt(target.view, mime, target.at(1, QPointF(r.width() * 0.75, 20))));
        QCOMPARE(target.texts(), (QStringList{"a", "b", "new", "c"}));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toInt(), 2);
        QCOMPARE(target.scene->CurrentIndex(), 2);
        QCOMPARE(target.scene->TabToolTip(2), QStringLiteral("tip new"));

        // The same data and text again: a duplicate, refused without a signal.
        dropAt(target.view, mime, target.at(0, QPointF(5, 20)));
        QCOMPARE(target.scene->Count(), 4);
        QCOMPARE(added.count(), 1);
        QVERIFY(target.scene->GetDragOutTab()); // kept; the scene frees it
        delete mime;
    }

    void dropRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("no properties") << 0;
        QTest::newRow("invalid TabItemData") << 1;
        QTest::newRow("first 20 px of the empty strip") << 2;
    }

    // Kinds 0 and 1 fail on the payload, kind 2 on the place: its data 5 is valid, but x 10 is too
    // near the start of an empty strip. A refusal adds no tab and sends no signal.
    void dropRefusals()
    {
        QFETCH(int, kind);
        Strip s(400);
        QSignalSpy added(s.scene, SIGNAL(SignalTabDragAdded(int)));
        QMimeData* mime = kind == 0 ? new QMimeData : tabMime(QStringLiteral("t"), kind == 1 ? QVariant() : 5);
        QVERIFY(!dropAt(s.view, mime, s.view->mapFromScene(QPointF(10, 10))));
        QCOMPARE(s.scene->Count(), 0);
        QCOMPARE(added.count(), 0);
        delete mime;
    }

    // x 300 lies behind the only tab, so the payload is appended. A one-entry list is a telling
    // case for the text, because QVariant::toString() would turn it into "x", while the strip must
    // read it as empty.
    void dropBehindTheLastTabAndWrongTypes()
    {
        Strip s(400);
        s.add(QStringLiteral("a"), true);
        QMimeData* mime = tabMime(QString(), 9);
        // Wrong types read as empty: a list for the text, a string as image.
        mime->setProperty("TabItemText", QStringList{"x"});
        mime->setImageData(QStringLiteral("not an icon"));
        QVERIFY(dropAt(s.view, mime, s.view->mapFromScene(QPointF(300, 10))));
        QCOMPARE(s.scene->Count(), 2);
        QCOMPARE(s.scene->TabText(1), QString());
        QVERIFY(s.scene->TabIcon(1).isNull());
        // Never before a fixed tab, even on its front half.
        mime->setProperty("TabItemData", 10);
        // The data went from 9 to 10 because equal data and text would be refused as a duplicate.
        // The new tab lands at index 1, in front of the one dropped before.
        QVERIFY(dropAt(s.view, mime, s.at(0, QPointF(2, 20))));
        QCOMPARE(s.scene->TabData(0).toString(), QStringLiteral("a"));
        QCOMPARE(s.scene->TabData(1).toInt(), 10);
        delete mime;
    }

    // No runner is installed, so the drag goes through QDrag itself. Finding no target still takes
    // the tab out of the strip, sends both signals and keeps the data for GetDragOutTabData().
    void dragOutDroppedNowhere()
    {
        // Offscreen, QDrag::exec returns at once with no target.
        Strip s(600);
        for (const char* t : {"a", "b"})
            s.add(QString::fromLatin1(t));
        s.click(1);
        QSignalSpy left(s.scene, SIGNAL(SignalDragLeaveTabBar()));
        QSignalSpy out(s.scene, SIGNAL(SignalDragOutTabBar()));
        dragOut(s, 1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(out.count(), 1);
        QCOMPARE(s.texts(), (QStringList{"a"}));
        QCOMPARE(s.scene->GetDragOutTabData().toString(), QStringLiteral("b"));
    }

    // The target takes the drop inside the source's drag loop, and the outcome then names the
    // target's viewport. SignalDragOutTabBar stays silent because the tab found a new strip.
    void dragOutIntoAnotherStrip()
    {
        Strip source(600);
        Strip target(600);
        for (const char* t : {"a", "b"})
            source.add(QString::fromLatin1(t));
        for (const char* t : {"x", "y", "z"})
            target.add(QString::fromLatin1(t));
        source.click(0);
        // Points to a strip on the stack, so it is valid only until this test returns.
        static Strip* s_target;
        s_target = &target;
        g_runner = [](QDrag* drag) {
            const QRectF r = s_target->item(1)->boundingRect();
            dropAt(s_target->view, drag->mimeData(), s_target->at(1, QPointF(r.width() * 0.75, 20)));
            return morvu::TabDragOutcome{Qt::MoveAction, s_target->view->viewport()};
        };
        morvu::SetTabDragRunner(runner);
        QSignalSpy out(source.scene, SIGNAL(SignalDragOutTabBar()));
        QSignalSpy added(target.scene, SIGNAL(SignalTabDragAdded(int)));
        dragOut(source, 0);
        QCOMPARE(out.count(), 0);
        QCOMPARE(source.texts(), (QStringList{"b"}));
        QCOMPARE(target.texts(), (QStringList{"x", "y", "a", "z"}));
        QCOMPARE(added.at(0).at(0).toInt(), 2);
    }

    // The dragged tab has left the strip while the drag runs, so b, c remain and index 1 is c.
    // Dropping on its front half inserts a before it, and a becomes current at index 1.
    void dragBackOntoItsOwnStrip()
    {
        Strip s(600);
        for (const char* t : {"a", "b", "c"})
            s.add(QString::fromLatin1(t));
        s.click(0);
        static Strip* s_strip;
        s_strip = &s;
        // Dropped on the front half of the tab now at index 1 ("c").
        g_runner = [](QDrag* drag) {
            dropAt(s_strip->view, drag->mimeData(), s_strip->at(1, QPointF(4, 20)));
            return morvu::TabDragOutcome{Qt::MoveAction, s_strip->view->viewport()};
        };
        morvu::SetTabDragRunner(runner);
        QSignalSpy out(s.scene, SIGNAL(SignalDragOutTabBar()));
        QSignalSpy added(s.scene, SIGNAL(SignalTabDragAdded(int)));
        dragOut(s, 0);
        QCOMPARE(s.texts(), (QStringList{"b", "a", "c"}));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toInt(), 1);
        QCOMPARE(out.count(), 0);
        QCOMPARE(s.scene->CurrentIndex(), 1);
    }

    void dragOutDeletions_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("leave slot deletes the scene") << 0;
        QTest::newRow("drag loop deletes the scene") << 1;
        QTest::newRow("drag loop deletes the drag") << 2;
    }

    // The scene can vanish inside the leave signal or the drag loop, and the drag object inside
    // the loop. The code that started the drag must notice this before it touches either again;
    // reaching the end is the main check.
    void dragOutDeletions()
    {
        QFETCH(int, what);
        auto* s = new Strip(600);
        s->add(QStringLiteral("a"));
        s->add(QStringLiteral("b"));
        s->click(1);
        static Strip* s_strip;
        s_strip = s;
        // Turns null when the scene is destroyed, which sets rows 0 and 1 apart from row 2, where
        // only the drag goes.
        QPointer<TabScene> scene(s->scene);
        if (what == 0) {
            connect(s->scene, &TabScene::SignalDragLeaveTabBar, s->scene, [s] {
                delete s->scene;
                s->scene = nullptr;
            });
        } else if (what == 1) {
            g_runner = [](QDrag*) {
                delete s_strip->scene;
                s_strip->scene = nullptr;
                return morvu::TabDragOutcome{Qt::IgnoreAction, nullptr};
            };
        } else {
            g_runner = [](QDrag* drag) {
                delete drag;
                return morvu::TabDragOutcome{Qt::MoveAction, nullptr};
            };
        }
        morvu::SetTabDragRunner(runner);
        dragOut(*s, 1);
        QCOMPARE(scene.isNull(), what != 2);
        delete s;
    }

    // The sums of the row run along the height here. The second tab starts at 5 + 56 = 61 and the
    // arrow at 200 - 22 = 178, so y 183 hits it.
    void columnLayout()
    {
        Strip s(60, 200, TabScene::Vertical);
        for (int i = 0; i < 4; ++i)
            s.scene->InsertTab(-1, QIcon(), QString::number(i), i, false);
        QCOMPARE(s.scene->CurrentShowTabNum(), 3); // 168 of room, 56 each
        QCOMPARE(s.item(0)->boundingRect(), QRectF(0, 0, 43, 56));
        QCOMPARE(s.item(1)->pos(), QPointF(2, 61));
        QGraphicsItem* arrow = s.scene->itemAt(QPointF(10, 200 - 22 + 5), QTransform());
        QVERIFY(arrow);
        QCOMPARE(arrow->boundingRect(), QRectF(0, 0, 41, 17));
    }

    // The row is mirrored: the first tab ends 5 px before the right edge, so its x is 400 - 5 - w.
    // A press at x 8 is 3 px into the close rectangle.
    void rightToLeftRow()
    {
        Strip s(400);
        s.view->setLayoutDirection(Qt::RightToLeft);
        s.add(QStringLiteral("a"));
        const qreal w = s.item(0)->boundingRect().width();
        // Close rectangles must be painted again after the change of direction, or the press below
        // would use an old place.
        s.paint();
        QCOMPARE(s.item(0)->pos(), QPointF(400 - 5 - w, 2));
        // The close rectangle sits 5 px from the tab's left edge.
        QSignalSpy closing(s.scene, SIGNAL(SignalTabAboutToClose(int)));
        QTest::mouseClick(s.view->viewport(), Qt::LeftButton, Qt::NoModifier, s.at(0, QPointF(8, 8)));
        QCOMPARE(closing.count(), 1);
    }

    void viewPropertiesReachTheScene()
    {
        Strip s(300, 39);
        QCOMPARE(s.scene->sceneRect(), QRectF(0, 0, 300, 39));
        // With a width of 300, x 299 is the last column, so the background has to reach the right
        // edge.
        QGraphicsItem* background = s.scene->itemAt(QPointF(299, 1), QTransform());
        QVERIFY(background);
        QCOMPARE(background->boundingRect().width(), 300.0);

        s.add(QStringLiteral("Camera"));
        // Style sheets write :: as -- in class names, and qproperty- sets a declared Q_PROPERTY
        // when the widget is polished. ensurePolished() makes sure of that before the colour is
        // read.
        s.view->setStyleSheet(QStringLiteral("morvu--TabView { qproperty-m_colorTabText: #ff0000; }"));
        s.view->ensurePolished();
        QCOMPARE(s.view->GetTabTextColor(), QColor(255, 0, 0));
        QPixmap sel(20, 20);
        sel.fill(Qt::darkBlue);
        s.view->SetSelPixmap(sel);
        // Equal cache keys show that the property returns the pixmap that was set, not a redrawn
        // one.
        QCOMPARE(s.view->property("m_pmSel").value<QPixmap>().cacheKey(), sel.cacheKey());
        QPixmap close(256, 256);
        close.fill(Qt::red);
        s.view->SetClosePixmap(close);
        s.view->resize(320, 60);
        s.click(0);
        BrenquilTest::saveGrab(s.view, QStringLiteral("tabview"));

        morvu::TabWidget tabs;
        QVERIFY(qobject_cast<morvu::TabBar*>(tabs.tabBar()));
        QVERIFY(!tabs.tabBar()->expanding());
        QCOMPARE(tabs.tabBar()->elideMode(), Qt::ElideRight);
        morvu::StackedWidget stack;
        // The name comes from the dynamic meta object, so without Q_OBJECT it would be that of the
        // base class.
        QCOMPARE(QString::fromLatin1(stack.metaObject()->className()), QStringLiteral("morvu::StackedWidget"));
    }
};

BRENQUIL_TEST_MAIN(TestTabScene)
#include "tst_tabscene.moc"
