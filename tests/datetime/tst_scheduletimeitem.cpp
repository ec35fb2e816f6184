/*
 * Tests one coloured segment on the bar of a schedule day, from the conversion between pixels and
 * times up to dragging, cursors and painting. The day is 576 px wide in nearly all tests, so a
 * pixel is 2.5 minutes, and the expected values follow from that scale. SetGeometry() places a
 * segment and either keeps the times it is given or derives them from the pixels. The pointer
 * tests then press, move and release on a day shown in a view and compare position, width, times
 * and signals. That day is held in m_day and dropped after each row, so no scene or view carries
 * over to the next.
 */
#include "ScheduleTestSupport.h"

#include <QGraphicsScene>
#include <QImage>
#include <QSignalSpy>

using namespace ScheduleTest;

class tst_ScheduleTimeItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void construction();
    void pixelsToTimes_data();
    void pixelsToTimes();
    void keptTimes_data();
    void keptTimes();
    void correctedToNeighbours();
    void notify_data();
    void notify();
    void narrowOrNoScene_data();
    void narrowOrNoScene();

    void hugeSteps_data();
    void hugeSteps();
    void move_data();
    void move();
    void resize_data();
    void resize();
    void overlappingDay_data();
    void overlappingDay();
    void editDisabled();
    void cursors();
    void painting();

private:
    // Shared by the tests that need a day shown in a view; tests that build their own scene leave
    // it null.
    std::unique_ptr<Day> m_day;
};

// QtTest runs this after every row, also after a failed one, so a row that leaves early through a
// QCOMPARE still gives up its view.
void tst_ScheduleTimeItem::cleanup()
{
    m_day.reset();
}

void tst_ScheduleTimeItem::construction()
{
    QGraphicsScene scene(0, 0, 576, 14);
    ScheduleTimeItem item(&scene);
    QCOMPARE(int(item.flags()), 0x803);
    QVERIFY(item.acceptHoverEvents());
    // Passing a scene to the constructor does not put the item into it. The caller still has to
    // call addItem(), which also hands ownership to the scene.
    QVERIFY(!item.scene());
    QVERIFY(!item.parentItem());
    QVERIFY(beginOf(&item).isNull());
    QVERIFY(endOf(&item).isNull());
    QCOMPARE(item.GetItemType(), ScheduleData::ContinuousRecord);
    QCOMPARE(item.GetBorderRect(), QRectF(0, 0, 0, 14));
    // The bounding rect is one pixel wider than the border rect: 1 for a width of 0, and 41 for
    // the width of 40 below.
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 1, 14));
    item.SetGeometry(100, 40, QTime(), QTime(), false);
    QCOMPARE(item.GetBorderRect(), QRectF(0, 0, 40, 14));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 41, 14));
    QCOMPARE(item.pos(), QPointF(100, 0));
}

// 1440 minutes on 576 px make 2.5 minutes a pixel, and the result is cut to the whole minute. The
// end time is that of pos + width, the first pixel after the segment.
void tst_ScheduleTimeItem::pixelsToTimes_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("width");
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");

    // Pixel 1 stands for 2.5 minutes, cut to 00:02.
    QTest::newRow("first pixel") << 0 << 1 << QTime(0, 0) << QTime(0, 2);
    QTest::newRow("pixel 2") << 2 << 8 << QTime(0, 5) << QTime(0, 25);
    // 10 * 2.5 is 25 minutes and 30 * 2.5 is 75 minutes, so 01:15.
    QTest::newRow("10 to 30") << 10 << 20 << QTime(0, 25) << QTime(1, 15);
    // Pixel 575 is 1437.5 minutes, so 23:57. Pixel 576 would be 24:00, which a QTime cannot hold,
    // and becomes 23:59:59.
    QTest::newRow("last pixel") << 575 << 1 << QTime(23, 57) << QTime(23, 59, 59);
    QTest::newRow("whole day") << 0 << 576 << QTime(0, 0) << QTime(23, 59, 59);
    // Off the day: held at its edges, never wrapped round or overflowed.
    QTest::newRow("past the edge") << 570 << 100 << QTime(23, 45) << QTime(23, 59, 59);
    // Each edge is held on its own: the begin goes to 0, while the end stays at -50 + 60 = 10,
    // which is 00:25.
    QTest::newRow("left of the day") << -50 << 60 << QTime(0, 0) << QTime(0, 25);
    // INT_MAX - 10 + 100 does not fit into an int, so the end cannot come from a plain int sum.
    QTest::newRow("far off") << INT_MAX - 10 << 100 << QTime(23, 59, 59) << QTime(23, 59, 59);
    QTest::newRow("far left") << INT_MIN << 10 << QTime(0, 0) << QTime(0, 0);
}

void tst_ScheduleTimeItem::pixelsToTimes()
{
    QFETCH(int, pos);
    QFETCH(int, width);
    QFETCH(QTime, begin);
    QFETCH(QTime, end);

    ScheduleDayScene scene(0, 0, 576, 14, nullptr);
    auto* item = new ScheduleTimeItem(&scene);
    scene.addItem(item);
    // Two null times ask for the times to be derived from the pixels.
    item->SetGeometry(pos, width, QTime(), QTime(), false);
    QCOMPARE(beginOf(item), begin);
    QCOMPARE(endOf(item), end);
}

void tst_ScheduleTimeItem::keptTimes_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QTime>("storedBegin");
    QTest::addColumn<QTime>("storedEnd");

    // An end in the last minute is stored as the last second, so the segment runs to the end of
    // the day. The rule looks at hour and minute: 23:59:30.005 changes as well, 22:59 does not.
    QTest::newRow("23:59 becomes 23:59:59") << QTime(8, 0) << QTime(23, 59) << QTime(8, 0) << QTime(23, 59, 59);
    QTest::newRow("any second of 23:59") << QTime(8, 0) << QTime(23, 59, 30, 5) << QTime(8, 0) << QTime(23, 59, 59);
    QTest::newRow("22:59 kept") << QTime(8, 0) << QTime(22, 59) << QTime(8, 0) << QTime(22, 59);
    // One valid time is enough to keep both as given: the missing one stays null and is not filled
    // in from the pixels.
    QTest::newRow("only begin given") << QTime(1, 0) << QTime() << QTime(1, 0) << QTime();
    QTest::newRow("only end given") << QTime() << QTime(2, 0) << QTime() << QTime(2, 0);
}

void tst_ScheduleTimeItem::keptTimes()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(QTime, storedBegin);
    QFETCH(QTime, storedEnd);

    m_day.reset(new Day);
    auto* item = new ScheduleTimeItem(m_day->scene);
    m_day->scene->addItem(item);
    QSignalSpy change(item, &ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modify(item, &ScheduleTimeItem::SignalTimeItemModify);
    QSignalSpy moved(item, &QGraphicsObject::xChanged);
    item->SetGeometry(10, 20, begin, end, false);
    QCOMPARE(beginOf(item), storedBegin);
    QCOMPARE(endOf(item), storedEnd);
    QCOMPARE(item->pos(), QPointF(10, 0));
    // The last argument of SetGeometry() is false, so the times and the place change without
    // either signal.
    QCOMPARE(change.count(), 0);
    QCOMPARE(modify.count(), 0);
    // Through pos - 1, so even a same-place call is a position change.
    item->SetGeometry(10, 20, begin, end, false);
    // Two changes a call: 0 to 9 to 10 the first time, 10 to 9 to 10 the second. Without the
    // detour the second call would emit nothing, because Qt reports only real changes of x.
    QCOMPARE(moved.count(), 4);
}

void tst_ScheduleTimeItem::correctedToNeighbours()
{
    m_day.reset(new Day);
    // Neighbours whose times reach past their pixels (loaded as stored).
    QVERIFY(m_day->add(QTime(1, 0), QTime(2, 0)));
    ScheduleTimeItem* before = segments(m_day->scene).front();
    // Pixels 0 to 10 alone would mean 00:00 to 00:25, but the given times reach to 02:00, past the
    // place of the new item at 20.
    before->SetGeometry(0, 10, QTime(1, 0), QTime(2, 0), false);
    ScheduleTimeItem* after = m_day->add(QTime(5, 0), QTime(6, 0));
    after->SetGeometry(60, 10, QTime(3, 0), QTime(6, 0), false);

    auto* item = new ScheduleTimeItem(m_day->scene);
    m_day->scene->addItem(item);
    item->SetGeometry(20, 30, QTime(), QTime(), false);
    // From the pixels 00:50 to 02:05, pulled inside 02:00 ... 03:00.
    QCOMPARE(beginOf(item), QTime(2, 0));
    // Pixel 50 is 125 minutes, so 02:05, which lies before 03:00 and is kept.
    QCOMPARE(endOf(item), QTime(2, 5));
    item->SetGeometry(20, 60, QTime(), QTime(), false);
    // Pixel 80 would be 03:20, past the start of the next segment, so the end is cut to 03:00.
    QCOMPARE(endOf(item), QTime(3, 0));
}

// The signals need two things at once: the item in a ScheduleDayScene, and a view on that scene.
// Every row after the first lacks at least one of them.
void tst_ScheduleTimeItem::notify_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<bool>("emits");
    QTest::newRow("day shown in a view") << 0 << true;
    QTest::newRow("day without a view") << 1 << false;
    QTest::newRow("day whose view was deleted") << 2 << false;
    QTest::newRow("plain scene with a view") << 3 << false;
    QTest::newRow("in no scene") << 4 << false;
}

void tst_ScheduleTimeItem::notify()
{
    QFETCH(int, setting);
    QFETCH(bool, emits);

    std::unique_ptr<QGraphicsScene> plain;
    std::unique_ptr<ScheduleDayScene> bare;
    // Declared after the scenes, so the view is destroyed before the scene it shows.
    std::unique_ptr<QGraphicsView> plainView;
    QGraphicsScene* scene = nullptr;
    if (setting == 0 || setting == 2) {
        m_day.reset(new Day);
        scene = m_day->scene;
        if (setting == 2)
            delete m_day->view;
    } else if (setting == 1 || setting == 4) {
        bare.reset(new ScheduleDayScene(0, 0, 576, 14, nullptr));
        scene = bare.get();
    } else {
        plain.reset(new QGraphicsScene(0, 0, 576, 14));
        plainView.reset(new QGraphicsView(plain.get()));
        plainView->show();
        scene = plain.get();
    }
    auto* item = new ScheduleTimeItem(scene);
    // Outside a scene nothing else would delete the item, so the test owns it. In the other rows
    // the scene does.
    std::unique_ptr<ScheduleTimeItem> owned(setting == 4 ? item : nullptr);
    if (setting != 4)
        scene->addItem(item);

    QSignalSpy change(item, &ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modify(item, &ScheduleTimeItem::SignalTimeItemModify);
    QStringList order;
    // Two separate spies cannot tell which signal came first, so both signals also write to one
    // list.
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, [&order] { order << QStringLiteral("change"); });
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, [&order] { order << QStringLiteral("modify"); });
    item->SetGeometry(100, 40, QTime(4, 10), QTime(5, 50), true);

    // The new place is applied in every row; only the signals depend on the setting.
    QCOMPARE(item->pos(), QPointF(100, 0));
    QCOMPARE(change.count(), emits ? 1 : 0);
    QCOMPARE(modify.count(), emits ? 1 : 0);
    if (!emits)
        return;
    QCOMPARE(order, QStringList({QStringLiteral("change"), QStringLiteral("modify")}));
    QCOMPARE(change.first().at(0).toTime(), QTime(4, 10));
    QCOMPARE(change.first().at(1).toTime(), QTime(5, 50));
    // The point is the middle of the segment's top edge, 100 + 40 / 2 = 120, in global
    // coordinates.
    QCOMPARE(change.first().at(2).toPoint(), m_day->view->viewport()->mapToGlobal(QPoint(120, 0)));
}

void tst_ScheduleTimeItem::narrowOrNoScene_data()
{
    QTest::addColumn<double>("width");
    // A negative width is this test's sign for a null scene.
    QTest::newRow("no scene") << -1.0;
    QTest::newRow("zero wide") << 0.0;
    QTest::newRow("half a pixel") << 0.5;
}

void tst_ScheduleTimeItem::narrowOrNoScene()
{
    QFETCH(double, width);
    // No time scale: every pixel gives 00:00, and nothing divides by zero.
    std::unique_ptr<ScheduleDayScene> scene(width < 0 ? nullptr : new ScheduleDayScene(0, 0, width, 14, nullptr));
    auto* item = new ScheduleTimeItem(scene.get());
    std::unique_ptr<ScheduleTimeItem> owned(scene ? nullptr : item);
    if (scene)
        scene->addItem(item);
    item->SetGeometry(0, 10, QTime(), QTime(), true);
    QCOMPARE(beginOf(item), QTime(0, 0));
    QCOMPARE(endOf(item), QTime(0, 0));
    // Only y is checked: without a time scale the sideways step is left open, but a segment must
    // not leave its row.
    QCOMPARE(item->GetEnableMove(QPointF(5, 0)).y(), 0.0);
    QCOMPARE(item->GetEnableSize(QPointF(3, 0)).y(), 0.0);
    // The way back from time to pixel falls back to 0 too, even for noon.
    if (scene)
        QCOMPARE(scene->TimeToPos(QTime(12, 0)), 0);
}

void tst_ScheduleTimeItem::hugeSteps_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("moved"); // segment at 100, 40 wide, on a 576-px day
    // The segment can go right until its right edge meets that of the day: 576 - 40 - 100 = 436.
    // Leftwards it has 100 px, down to x = 0.
    QTest::newRow("far right") << 1e12 << 436.0;
    QTest::newRow("far left") << -1e12 << -100.0;
    QTest::newRow("+inf") << qInf() << 436.0;
    QTest::newRow("-inf") << -qInf() << -100.0;
    // NaN compares false with every bound, so it needs an answer of its own: no movement.
    QTest::newRow("NaN") << qQNaN() << 0.0;
}

void tst_ScheduleTimeItem::hugeSteps()
{
    QFETCH(double, step);
    QFETCH(double, moved);
    // Steps beyond the day reach its edge; none is undefined (UBSan stops here otherwise).
    ScheduleDayScene scene(0, 0, 576, 14, nullptr);
    auto* item = new ScheduleTimeItem(&scene);
    scene.addItem(item);
    item->SetGeometry(100, 40, QTime(4, 10), QTime(5, 50), false);
    QCOMPARE(item->GetEnableMove(QPointF(step, 0)).x(), moved);
    item->GetEnableSize(QPointF(step, 0)); // decides the end
    const QPointF sized = item->GetEnableSize(QPointF(step, 0));
    // The size step has no fixed value here, but it has to be finite even for infinite and NaN
    // input.
    QVERIFY(qIsFinite(sized.x()));
}

void tst_ScheduleTimeItem::move_data()
{
    QTest::addColumn<int>("to"); // pointer target; pressed at 120 (x 100, width 40)
    QTest::addColumn<int>("x");

    // Neighbours: 20..60 and 200..250.
    QTest::newRow("free") << 150 << 130;
    // The drag of 180 px would put x at 280. It stops where the right edge touches 200, so x is
    // 200 - 40 = 160.
    QTest::newRow("into the next") << 300 << 160;
    // x would become 30 and is held at 60, the right edge of the previous segment.
    QTest::newRow("into the previous") << 50 << 60;
    QTest::newRow("past the left edge, no neighbour") << -200 << 0;
    // 576 - 40 = 536 is the last x at which the whole segment still fits.
    QTest::newRow("past the right edge, no neighbour") << 900 << 536;
}

void tst_ScheduleTimeItem::move()
{
    QFETCH(int, to);
    QFETCH(int, x);

    m_day.reset(new Day);
    // The setup hangs on the row's name: tags that start with "past" get no neighbours, so
    // renaming a row can change what it tests.
    const bool edges = QByteArray(QTest::currentDataTag()).startsWith("past");
    if (!edges) {
        QVERIFY(m_day->addPx(20, 40));
        QVERIFY(m_day->addPx(200, 50));
    }
    ScheduleTimeItem* item = m_day->addPx(100, 40);
    QSignalSpy change(m_day->scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy save(m_day->scene, &ScheduleDayScene::SetSaveBtnEnable);

    m_day->press(120);
    m_day->move(to);
    m_day->release(to);

    QCOMPARE(int(item->x()), x);
    QCOMPARE(widthOf(item), 40);
    // The times are derived anew from the pixels: in the free row x = 130 gives 05:25 and the end
    // at 170 gives 07:05.
    QCOMPARE(beginOf(item), timeAt(x));
    QCOMPARE(endOf(item), timeAt(x + 40));
    // The press, then the step.
    QCOMPARE(change.count(), 2);
    QCOMPARE(change.last().at(0).toTime(), beginOf(item));
    // In a drag the reported point is the pointer's, not the middle of the segment as after
    // SetGeometry().
    QCOMPARE(change.last().at(2).toPoint(), m_day->global(to));
    QCOMPARE(save.count(), 1);
}

// A press at one end moves that end while the other stays. In a segment one pixel wide both ends
// share a pixel, so the direction of the movement has to decide which end is meant.
void tst_ScheduleTimeItem::resize_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("pointer"); // press, then moves
    QTest::addColumn<int>("newX");
    QTest::addColumn<int>("newWidth");

    // Neighbours: 20..60 and 200..250.
    QTest::newRow("left end rightwards, past the right end") << 100 << 40 << QList<int>({100, 130, 190}) << 139 << 1;
    // The right end stays at 140 and the left is held at 60, the previous segment's right edge,
    // which leaves a width of 80.
    QTest::newRow("left end into the previous") << 100 << 40 << QList<int>({101, 80, 10}) << 60 << 80;
    QTest::newRow("right end into the next") << 100 << 40 << QList<int>({139, 170, 260}) << 100 << 100;
    // An end dragged past the other stops one pixel short of it, so the width is 1 and x is still
    // 100.
    QTest::newRow("right end leftwards, past the left end") << 100 << 40 << QList<int>({139, 120, 50}) << 100 << 1;
    // The pointer stays on pixel 0, so nothing changes and HasModify() has to stay false.
    QTest::newRow("1 px at 0, right end leftwards") << 0 << 1 << QList<int>({0, 0, 0}) << 0 << 1;
    QTest::newRow("1 px at 0, rightwards") << 0 << 1 << QList<int>({0, 5, 10}) << 0 << 11;
    // The deciding step applies nothing, so the next one applies all since the press.
    QTest::newRow("1 px in the middle, leftwards: decides, then grows")
        << 150 << 1 << QList<int>({150, 148, 145}) << 145 << 6;
    // The move to 152 only picks the right end. The move to 156 then applies all 6 px since the
    // press, so the width is 1 + 6 = 7.
    QTest::newRow("1 px in the middle, rightwards: decides, then grows")
        << 150 << 1 << QList<int>({150, 152, 156}) << 150 << 7;
    // The pointer travels 15 px left, so x is 575 - 15 and the width 1 + 15.
    QTest::newRow("1 px at the last pixel, leftwards") << 575 << 1 << QList<int>({575, 570, 560}) << 560 << 16;
}

void tst_ScheduleTimeItem::resize()
{
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(QList<int>, pointer);
    QFETCH(int, newX);
    QFETCH(int, newWidth);

    m_day.reset(new Day);
    // The rows at 0 and 575 run without neighbours; the others lie between the two segments added
    // here.
    if (x > 20 && x < 500) {
        QVERIFY(m_day->addPx(20, 40));
        QVERIFY(m_day->addPx(200, 50));
    }
    auto* item = new ScheduleTimeItem(m_day->scene);
    m_day->scene->addItem(item);
    item->SetGeometry(x, width, QTime(), QTime(), false);
    // Passes the item's modify signal on to the scene, whose HasModify() is checked at the end.
    connect(item, SIGNAL(SignalTimeItemModify()), m_day->scene, SLOT(OnTimeItemModify()));

    m_day->press(pointer.at(0));
    for (int i = 1; i < pointer.size(); ++i)
        m_day->move(pointer.at(i));
    m_day->release(pointer.last());

    QCOMPARE(int(item->x()), newX);
    QCOMPARE(widthOf(item), newWidth);
    QCOMPARE(beginOf(item), timeAt(newX));
    QCOMPARE(endOf(item), timeAt(newX + newWidth));
    QCOMPARE(m_day->scene->HasModify(), newX != x || newWidth != width);
}

void tst_ScheduleTimeItem::overlappingDay_data()
{
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QList<int>>("pointer");
    // Loaded days may overlap. The dragged segment 100..140 either lies inside
    // one at 90..200 loaded before it (its segment before, whose right edge
    // lies past it), or has one at 100..110 loaded after it (its segment
    // after, whose left edge is its own).
    QTest::newRow("inside: move left") << true << QList<int>({120, 110, 60, 0});
    // The segment before ends at 200, past this one's own right edge at 140, so the limit for the
    // left side lies to the right of the whole segment.
    QTest::newRow("inside: move right") << true << QList<int>({120, 140, 300, 600});
    QTest::newRow("inside: left end leftwards") << true << QList<int>({100, 95, 50, 0});
    QTest::newRow("inside: right end rightwards") << true << QList<int>({139, 150, 400, 700});
    // The next segment starts at 100, so the room to the right works out as 100 - 140 = -40. Such
    // a negative limit must not end in a negative width or a place off the day.
    QTest::newRow("same x: move right") << false << QList<int>({120, 130, 300, 600});
    QTest::newRow("same x: move left") << false << QList<int>({120, 100, 20, -50});
    QTest::newRow("same x: right end rightwards") << false << QList<int>({139, 145, 300});
    QTest::newRow("same x: right end leftwards") << false << QList<int>({139, 120, 0});
}

void tst_ScheduleTimeItem::overlappingDay()
{
    QFETCH(bool, inside);
    QFETCH(QList<int>, pointer);
    m_day.reset(new Day);
    if (inside)
        QVERIFY(m_day->addPx(90, 110));
    // The order of adding matters: the enclosing segment goes in before this one, the one at the
    // same x after it, and that settles which side each counts for.
    ScheduleTimeItem* item = m_day->addPx(100, 40);
    QVERIFY(item);
    if (!inside)
        QVERIFY(m_day->addPx(100, 10));

    m_day->press(pointer.at(0));
    for (int i = 1; i < pointer.size(); ++i)
        m_day->move(pointer.at(i));
    m_day->release(pointer.last());

    // Wherever the neighbours push it, it stays a segment of the day.
    QVERIFY2(widthOf(item) >= 1, qPrintable(QString::number(widthOf(item))));
    // Only the bounds are checked; the exact place between overlapping neighbours is left open.
    QVERIFY(item->x() >= 0);
    QVERIFY(item->x() + widthOf(item) <= 576);
}

// With editing off a segment can still be selected and still reports its times, but it does not
// move, resize or change the cursor.
void tst_ScheduleTimeItem::editDisabled()
{
    m_day.reset(new Day);
    ScheduleTimeItem* item = m_day->addPx(100, 40);
    m_day->scene->SetEnableEdit(false);
    QSignalSpy change(item, &ScheduleTimeItem::SignalTimeItemChange);
    QSignalSpy modify(item, &ScheduleTimeItem::SignalTimeItemModify);

    m_day->enter(120);
    m_day->move(120, Qt::NoButton);
    QCOMPARE(m_day->view->cursor().shape(), Qt::ArrowCursor);
    // 101 is at the left end, where a press would start a resize if editing were on.
    m_day->press(101);
    QCOMPARE(m_day->view->cursor().shape(), Qt::ArrowCursor);
    m_day->move(200);
    m_day->release(200);
    QVERIFY(item->isSelected());
    // The one signal comes from the press; the move to 200 adds none.
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.first().at(0).toTime(), timeAt(100));
    QCOMPARE(modify.count(), 0);
    QCOMPARE(int(item->x()), 100);
    QCOMPARE(widthOf(item), 40);

    // New segments take the flag too.
    m_day->scene->SetMaxItemNum(8);
    // A drag across an empty part of the day draws a new segment there, which segments() then
    // lists last.
    m_day->drag(300, 340);
    ScheduleTimeItem* drawn = segments(m_day->scene).back();
    m_day->press(320);
    m_day->move(400);
    m_day->release(400);
    // The drag from 320 to 400 would have put it at 380 if the new segment could be moved.
    QCOMPARE(int(drawn->x()), 300);
}

void tst_ScheduleTimeItem::cursors()
{
    m_day.reset(new Day);
    GraphicsView* view = m_day->view;
    QVERIFY(m_day->addPx(100, 40));
    // Only a view under the mouse gets a cursor, so the pointer first has to enter it, here over
    // an empty part.
    m_day->enter(300);

    m_day->move(120, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
    // The segment covers pixels 100 to 139, so 101 and 139 lie at its two ends and 120 in the part
    // that moves it.
    m_day->move(101, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
    m_day->move(139, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::SizeHorCursor);
    m_day->move(120, Qt::NoButton);
    m_day->press(120);
    QCOMPARE(view->cursor().shape(), Qt::ClosedHandCursor);
    m_day->release(120);
    QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
    m_day->move(300, Qt::NoButton);
    // Over empty space the cursor is unset rather than set to an arrow. The attribute tells
    // whether the view has a cursor of its own.
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));

    // Views not under the mouse are left alone.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    QVERIFY(!view->underMouse());
    m_day->move(120, Qt::NoButton);
    // The same hover that gave an open hand above leaves the view without a cursor now.
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
}

namespace {

// A background tile 4 px wide with one darker column and three lighter ones. Repeated across the
// day it makes every x divisible by 4 dark, so painting() can tell bare background by its x.
QPixmap stripes()
{
    QPixmap tile(4, 14);
    tile.fill(QColor(230, 230, 230));
    QPainter p(&tile);
    p.fillRect(0, 0, 1, 14, QColor(200, 200, 200));
    return tile;
}

} // namespace

void tst_ScheduleTimeItem::painting()
{
    m_day.reset(new Day);
    m_day->view->SetBackgroundPixmap(stripes());
    ScheduleTimeItem* continuous = m_day->addPx(20, 60, ScheduleData::ContinuousRecord);
    QVERIFY(m_day->addPx(100, 60, ScheduleData::EventRecord));
    QVERIFY(m_day->addPx(180, 60, ScheduleData::CommandRecord));
    QVERIFY(m_day->addPx(260, 60, ScheduleData::IntellRecord));
    // The value 7 is painted in the colour of an event record, as checked below at x = 360.
    QVERIFY(m_day->addPx(340, 60, ScheduleData::ScheduleItemType(7)));
    continuous->setSelected(true);

    // Another day: selected segments get no outline.
    QImage img = m_day->view->grab().toImage();
    BrenquilTest::saveGrab(m_day->view, QStringLiteral("scheduleday_unselected"));
    QCOMPARE(img.pixelColor(40, 7), QColor(93, 128, 248));
    QCOMPARE(img.pixelColor(20, 0), QColor(93, 128, 248));
    QCOMPARE(img.pixelColor(120, 7), QColor(197, 113, 45));
    QCOMPARE(img.pixelColor(200, 7), QColor(142, 212, 99));
    QCOMPARE(img.pixelColor(280, 7), QColor("#a0aade"));
    QCOMPARE(img.pixelColor(360, 7), QColor(197, 113, 45));
    QCOMPARE(img.pixelColor(0, 7), QColor(200, 200, 200));
    QCOMPARE(img.pixelColor(2, 7), QColor(230, 230, 230));

    // The selected day: a dashed black outline inside the selected segment.
    m_day->scene->SetSelected(true);
    img = m_day->view->grab().toImage();
    BrenquilTest::saveGrab(m_day->view, QStringLiteral("scheduleday_selected"));
    int black = 0;
    int fill = 0;
    for (int x = 20; x < 80; ++x) {
        const QColor c = img.pixelColor(x, 0);
        // A true comparison adds 1, so both sums count pixels.
        black += c == Qt::black;
        fill += c == QColor(93, 128, 248);
    }
    // Both colours have to show up more than 10 times in the 60 pixels of the edge, so a solid
    // line fails as well as a missing one.
    QVERIFY2(black > 10 && fill > 10, "the top edge is dashed");
    int leftBlack = 0;
    int rightBlack = 0;
    for (int y = 0; y < 14; ++y) {
        // 20 and 79 are the segment's first and last columns, so the outline has to lie within its
        // own 60 px.
        leftBlack += img.pixelColor(20, y) == Qt::black;
        rightBlack += img.pixelColor(79, y) == Qt::black;
    }
    QVERIFY(leftBlack > 0 && rightBlack > 0);
    QCOMPARE(img.pixelColor(40, 7), QColor(93, 128, 248));
    // 80 is the first pixel after the segment and a dark tile column; finding that grey shows that
    // the outline does not spill over.
    QCOMPARE(img.pixelColor(80, 0), QColor(200, 200, 200));
    // The event segment on the same selected day is not selected itself and stays without an
    // outline.
    for (int x = 100; x < 160; ++x)
        QVERIFY(img.pixelColor(x, 0) != Qt::black);

    // In a plain scene a selected segment paints as on an unselected day.
    QGraphicsScene plain(0, 0, 576, 14);
    QGraphicsView plainView(&plain);
    // With no frame and the size of the scene, a pixel in the grab has the same coordinates as in
    // the scene.
    plainView.setFrameShape(QFrame::NoFrame);
    plainView.setFixedSize(576, 14);
    auto* item = new ScheduleTimeItem(&plain);
    plain.addItem(item);
    item->SetGeometry(20, 60, QTime(), QTime(), false);
    item->setSelected(true);
    img = plainView.grab().toImage();
    for (int x = 20; x < 80; ++x)
        QCOMPARE(img.pixelColor(x, 0), QColor(93, 128, 248));
}

BRENQUIL_TEST_MAIN(tst_ScheduleTimeItem)
#include "tst_scheduletimeitem.moc"
