/*
 * Tests how a tool bar shares fixed-width buttons between its strip and a separate extension
 * window, and when that window opens and closes. A test hands buttons from makeWidgets() to the
 * bar, sets a width, shows it, and reads the names back from the layouts through row(). Tests that
 * compare an overflow split first force the extend button to 24 by 24, because its width takes
 * part in the split. The widgets belong to the test, which deletes them while the bar still
 * exists. Later tests drive the extension with clicks, hand-made focus, enter and leave events,
 * and a moved cursor.
 */
#include "TestFixture.h"

#include "controls/PlayWndToolBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPointer>
#include <QToolButton>

using morvu::PlayWndToolBar;

// QTest keeps column values by metatype; split_data() passes the button widths as QList<int>.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Host widgets of fixed widths, named l0, l1, ... and r0, r1, ...
QList<QWidget*> makeWidgets(const QString& prefix, const QList<int>& widths)
{
    // The buttons start without a parent and the caller must delete them. Deleting one that the
    // bar has since adopted is fine, as a QObject takes itself out of its parent.
    QList<QWidget*> out;
    for (int i = 0; i < widths.size(); ++i) {
        auto* b = new QToolButton;
        b->setObjectName(prefix + QString::number(i));
        b->setFixedSize(widths.at(i), 24);
        out << b;
    }
    return out;
}

// The names of the visible widgets in a row, in order.
QStringList row(PlayWndToolBar& bar, const char* layoutName)
{
    auto* layout = bar.findChild<QBoxLayout*>(QString::fromLatin1(layoutName));
    if (!layout) // the extension rows live in the extension window
        for (QWidget* w : bar.findChildren<QWidget*>())
            if (!layout)
                layout = w->findChild<QBoxLayout*>(QString::fromLatin1(layoutName));
    QStringList out;
    // A layout that was not found gives an empty list, the same result as an empty row. form() is
    // what proves that the layout names exist.
    for (int i = 0; layout && i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        // Spacers have no widget and are skipped. isHidden() asks about the widget itself and not
        // its ancestors, so buttons in the extension count even while that window is closed.
        if (w && !w->isHidden())
            out << w->objectName();
    }
    return out;
}

// Finds a descendant by both type and object name, and returns null when either does not match.
template <class T>
T* named(PlayWndToolBar& bar, const char* name)
{
    return bar.findChild<T*>(QString::fromLatin1(name));
}

// Goes from the extension frame up to its top-level window. The frame must exist, since the result
// of named() is used unchecked.
QWidget* extension(PlayWndToolBar& bar)
{
    return named<QFrame>(bar, "m_pFrameExtend")->window();
}
} // namespace

class TestPlayWndToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        PlayWndToolBar bar;
        QCOMPARE(bar.objectName(), QStringLiteral("PlayWndToolBarUi"));
        QVERIFY(bar.autoFillBackground());
        for (const char* name : {"m_pFrameToolBtns", "m_pFrameExtend", "m_pFrameExtendTop", "m_pFrameExtendBottom"})
            QVERIFY2(named<QFrame>(bar, name), name);
        for (const char* name : {"gridLayout", "m_pToolBarLayout", "hlayoutToolBtns", "verticalLayout",
                                 "hlayoutExtendTop", "hlayoutExtendBottom"})
            QVERIFY2(named<QLayout>(bar, name), name);
        QVERIFY(named<QToolButton>(bar, "m_pBtnExtend"));
        QCOMPARE(named<QFrame>(bar, "m_pFrameToolBtns")->maximumHeight(), 60);
        QCOMPARE(named<QFrame>(bar, "m_pFrameExtend")->maximumWidth(), 300);

        // The extension frame sits in a window of its own.
        QWidget* ext = extension(bar);
        QVERIFY(ext != &bar);
        // The window has its own frame on screen but is still a QObject child of the bar, so it is
        // destroyed with it.
        QCOMPARE(ext->parent(), &bar);
        QCOMPARE(ext->windowFlags(), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QCOMPARE(named<QFrame>(bar, "m_pFrameExtend")->pos(), QPoint(0, 0));
        QVERIFY(ext->hasMouseTracking());
    }

    // Every button is 40 wide and takes 41 in the sum, and the room is the bar width less 18. At
    // width 300 the room is 282 and five buttons need 205, so all fit. Left widgets that overflow
    // go to the bottom row and right ones to the top row.
    void split_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<QStringList>("strip");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("bottom");
        QTest::addColumn<int>("height");
        const QList<int> three{40, 40, 40}, two{40, 40};
        QTest::newRow("all fit") << 300 << three << two << QStringList{"l0", "l1", "l2", "r0", "r1"} << QStringList()
                                 << QStringList() << 0;
        // The room is 132. The left group takes 123, and r0 would bring the sum to 164, so the
        // whole right group moves out.
        QTest::newRow("right overflows from 0") << 150 << three << two << QStringList{"l0", "l1", "l2", "m_pBtnExtend"}
                                                << QStringList{"r0", "r1"} << QStringList() << 31;
        // avail 82: the second left widget reaches it exactly and overflows.
        QTest::newRow("left reaches avail") << 100 << two << QList<int>{40} << QStringList{"l0", "m_pBtnExtend"}
                                            << QStringList{"r0"} << QStringList{"l1"} << 57;
        // The same sum on the right still fits.
        QTest::newRow("right reaches avail") << 100 << QList<int>{40} << QList<int>{40} << QStringList{"l0", "r0"}
                                             << QStringList() << QStringList() << 0;
        // The room is 152. l0, r0 and r1 take 123, r2 would make 164, and the 24 wide button still
        // fits at 147.
        QTest::newRow("right overflows later")
            << 170 << QList<int>{40} << three << QStringList{"l0", "r0", "r1", "m_pBtnExtend"} << QStringList{"r2"}
            << QStringList() << 31;
        // r2 overflows, and the extend button would not fit after r1 either.
        QTest::newRow("right steps back for the button")
            << 150 << QList<int>{40} << three << QStringList{"l0", "r0", "m_pBtnExtend"} << QStringList{"r1", "r2"}
            << QStringList() << 31;
        // The room is 102. l2 would make 123, and after l1 the button would end at 82 + 24 = 106,
        // so l1 leaves too. The height is 57 although the top row is empty: an occupied bottom row
        // decides it.
        QTest::newRow("left steps back for the button")
            << 120 << three << QList<int>() << QStringList{"l0", "m_pBtnExtend"} << QStringList()
            << QStringList{"l1", "l2"} << 57;
        QTest::newRow("nothing at all") << 200 << QList<int>() << QList<int>() << QStringList() << QStringList()
                                        << QStringList() << 0;
    }

    void split()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, right);
        QFETCH(QStringList, strip);
        QFETCH(QStringList, top);
        QFETCH(QStringList, bottom);
        QFETCH(int, height);
        PlayWndToolBar bar;
        QList<QWidget*> l = makeWidgets(QStringLiteral("l"), left);
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), right);
        bar.addWidgets(l, r);
        // A width the extend button has after its first layout.
        named<QToolButton>(bar, "m_pBtnExtend")->resize(24, 24);
        bar.resize(width, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(row(bar, "hlayoutToolBtns"), strip);
        QCOMPARE(row(bar, "hlayoutExtendTop"), top);
        QCOMPARE(row(bar, "hlayoutExtendBottom"), bottom);
        // A height of 0 marks rows where nothing overflows; the extension's size is not checked
        // for them.
        if (height) {
            QCOMPARE(extension(bar)->height(), height);
            QCOMPARE(named<QFrame>(bar, "m_pFrameExtendBottom")->isHidden(), bottom.isEmpty());
        }
        QCOMPARE(bar.minimumHeight(), 26);
        qDeleteAll(l);
        qDeleteAll(r);
    }

    // At width 100 the room is 82, so l1 reaches it and leaves with l2, and the right group
    // follows into the top row. At 400 all five need 205 of 382 and must return in their old
    // order.
    void widgetsMoveBackWhenWider()
    {
        PlayWndToolBar bar;
        QList<QWidget*> l = makeWidgets(QStringLiteral("l"), {40, 40, 40});
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), {40, 40});
        bar.addWidgets(l, r);
        named<QToolButton>(bar, "m_pBtnExtend")->resize(24, 24);
        bar.resize(100, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(row(bar, "hlayoutExtendBottom"), (QStringList{"l1", "l2"}));
        QCOMPARE(row(bar, "hlayoutExtendTop"), (QStringList{"r0", "r1"}));
        // The extension fits its rows by minimum widths: 18 + 2 * 41.
        QCOMPARE(extension(bar)->size(), QSize(100, 57));

        // A height change alone keeps the split; a width change redoes it.
        bar.resize(100, 50);
        QCOMPARE(row(bar, "hlayoutExtendBottom"), (QStringList{"l1", "l2"}));
        bar.resize(400, 50);
        // Widgets moved back show once the event loop turns, as Qt shows them.
        QTRY_COMPARE(row(bar, "hlayoutToolBtns"), (QStringList{"l0", "l1", "l2", "r0", "r1"}));
        BrenquilTest::saveGrab(&bar, QStringLiteral("playwndtoolbar"));
        qDeleteAll(l);
        qDeleteAll(r);
    }

    // Side 0 is the left group and 1 the right. An extra widget goes to the front of the left
    // group but to the end of the right one; other values must leave the strip unchanged.
    void groupOperations_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("strip");
        QTest::newRow("left") << 0 << QStringList{"x", "l0", "r0"};
        QTest::newRow("right") << 1 << QStringList{"l0", "r0", "x"};
        QTest::newRow("side 2") << 2 << QStringList{"l0", "r0"};
        QTest::newRow("side -1") << -1 << QStringList{"l0", "r0"};
    }

    void groupOperations()
    {
        QFETCH(int, side);
        QFETCH(QStringList, strip);
        PlayWndToolBar bar;
        QList<QWidget*> l = makeWidgets(QStringLiteral("l"), {40});
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), {40});
        QList<QWidget*> stray = makeWidgets(QStringLiteral("s"), {40});
        QList<QWidget*> x = makeWidgets(QStringLiteral("x"), {40});
        x.first()->setObjectName(QStringLiteral("x"));
        bar.addWidgets(PlayWndToolBar::Left, l);
        bar.addWidgets(PlayWndToolBar::Right, r);
        bar.addWidgets(PlayWndToolBar::Side(side), stray); // other sides select nothing
        // Adding a group's own list a second time must not double it: the expected strip still
        // names l0 and r0 once.
        if (side == 0 || side == 1)
            bar.addWidgets(PlayWndToolBar::Side(side), side == 0 ? l : r);
        // A null extra widget is ignored and takes no place in the row.
        bar.addExtraWidgets(PlayWndToolBar::Side(side), nullptr);
        bar.addExtraWidgets(PlayWndToolBar::Side(side), x.first());
        bar.resize(400, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(row(bar, "hlayoutToolBtns"), strip);
        // For sides 2 and -1 the bar never took stray and x, so the test has to free them in any
        // case.
        qDeleteAll(l + r + stray + x);
    }

    void nullAndDeletedWidgets()
    {
        PlayWndToolBar bar;
        QList<QWidget*> l = makeWidgets(QStringLiteral("l"), {40, 40});
        // The left list is now l0, null, l1; the null entry must neither crash the bar nor leave a
        // gap in the names.
        l.insert(1, nullptr);
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), {40, 40});
        bar.addWidgets(l, r);
        bar.resize(400, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(row(bar, "hlayoutToolBtns"), (QStringList{"l0", "l1", "r0", "r1"}));
        // Deletes widgets the bar still has in its groups. Afterwards l holds null and l1, which
        // is why l1 is found at index 1 below.
        delete r.takeAt(0);
        delete l.takeAt(0);
        bar.resize(150, 40);
        bar.hide();
        bar.show();
        QCOMPARE(row(bar, "hlayoutToolBtns"), (QStringList{"l1", "r1"}));

        // One widget in both groups takes one place; deleting it leaves nothing behind.
        QWidget* both = l.at(1);
        bar.addExtraWidgets(PlayWndToolBar::Right, both);
        bar.resize(300, 40);
        QCOMPARE(row(bar, "hlayoutToolBtns"), (QStringList{"l1", "r1"}));
        delete both;
        l.removeAt(1);
        // Two width changes make the bar split again after the deletion, so a leftover pointer to
        // the deleted widget would be used here.
        bar.resize(120, 40);
        bar.resize(320, 40);
        QCOMPARE(row(bar, "hlayoutToolBtns"), (QStringList{"r1"}));
        qDeleteAll(l + r);
    }

    // Follows the extension through opening, losing focus, mouse leave, hideExtendWnd() and hiding
    // the bar. The steps build on each other: each one reopens the window that the step before it
    // closed.
    void extensionWindow()
    {
        QWidget host;
        host.setGeometry(300, 200, 200, 100);
        auto* bar = new PlayWndToolBar(&host);
        QList<QWidget*> l = makeWidgets(QStringLiteral("l"), {40, 40, 40});
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), {40, 40});
        bar->addWidgets(l, r);
        named<QToolButton>(*bar, "m_pBtnExtend")->resize(24, 24);
        // The room is 132, so the three left buttons stay and both right ones overflow, which
        // makes the extend button visible.
        bar->setGeometry(10, 20, 150, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QWidget* ext = extension(*bar);
        auto* extend = named<QToolButton>(*bar, "m_pBtnExtend");
        QVERIFY(extend->isVisible());

        QTest::mouseClick(extend, Qt::LeftButton);
        QVERIFY(ext->isVisible());
        const QRect b(extend->mapTo(bar, QPoint(0, 0)), extend->size());
        const QMargins frame = ext->windowHandle()->frameMargins();
        // Two overflowing buttons make the extension 18 + 2 * 41 = 100 wide, so it hangs below the
        // button with its right edge near the button's.
        QCOMPARE(ext->pos() - QPoint(frame.left(), frame.top()), bar->mapToGlobal(QPoint(b.right() - 100, b.bottom())));
        BrenquilTest::saveGrab(ext, QStringLiteral("playwndtoolbar_extension"));

        // Losing the focus hides the extension only.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(ext, &focusOut);
        QVERIFY(!ext->isVisible());
        QVERIFY(bar->isVisible());

        // Leaving towards the strip keeps the strip (away from the origin, so a
        // global position would not pass for a local one).
        QTest::mouseClick(extend, Qt::LeftButton);
        QCursor::setPos(bar->mapToGlobal(QPoint(20, 10)));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(ext, &leave);
        QVERIFY(!ext->isVisible());
        QVERIFY(bar->isVisible());

        QTest::mouseClick(extend, Qt::LeftButton);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(ext, &enter);
        QVERIFY(ext->isVisible());
        QCursor::setPos(QPoint(20, 10)); // inside the bar's rect only if read as local
        QApplication::sendEvent(ext, &leave);
        QVERIFY(!ext->isVisible());
        // With the cursor away from the strip, leaving the extension hides the strip as well.
        QVERIFY(!bar->isVisible());

        // The leave above hid the bar, and the extend button can be clicked again only once it is
        // shown.
        bar->show();
        QTest::mouseClick(extend, Qt::LeftButton);
        bar->hideExtendWnd();
        QVERIFY(!ext->isVisible());
        QTest::mouseClick(extend, Qt::LeftButton);
        bar->hide(); // takes the extension with it
        QVERIFY(!ext->isVisible());
        qDeleteAll(l + r);
    }

    // isMouseEnterExtend() needs two things at once: the cursor inside the extension and the
    // extension being the active window.
    void mouseOnActiveExtension()
    {
        PlayWndToolBar bar;
        QList<QWidget*> r = makeWidgets(QStringLiteral("r"), {40, 40, 40});
        QList<QWidget*> none;
        bar.addWidgets(none, r);
        bar.move(100, 100);
        bar.resize(100, 40);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::mouseClick(named<QToolButton>(bar, "m_pBtnExtend"), Qt::LeftButton);
        QWidget* ext = extension(bar);
        QVERIFY(ext->isVisible());
        QCursor::setPos(ext->geometry().center());
        // Whether opening the window also activates it is up to the window system, so either
        // answer passes as long as true comes with an active window.
        QVERIFY(!bar.isMouseEnterExtend() || ext->isActiveWindow());
        ext->windowHandle()->requestActivate();
        QTRY_VERIFY(ext->isActiveWindow());
        QVERIFY(bar.isMouseEnterExtend());
        // Five pixels past the corner is outside the window, so the answer must turn false through
        // the cursor position alone.
        QCursor::setPos(ext->geometry().bottomRight() + QPoint(5, 5));
        QVERIFY(!bar.isMouseEnterExtend());
        bar.hideExtendWnd();
        qDeleteAll(r);
    }
};

BRENQUIL_TEST_MAIN(TestPlayWndToolBar)
#include "tst_playwndtoolbar.moc"
