/*
 * Drives one day's row of recording segments with simulated mouse input and direct calls, and
 * checks what the scene stores, draws and signals. Times map to pixels on a scene normally 576
 * wide, so the expected positions follow from 0.4 pixel per minute. Most tests build a Day, which
 * bundles window, view and scene, add segments, act on them, and then read positions, times and
 * signal counts. Three things recur: loading is silent while editing marks the day modified, the
 * segment that last reported its times receives typed times, and items that are not segments must
 * be left out of account.
 */
#include "ScheduleTestSupport.h"

#include "PickerTestSupport.h"

#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QMetaProperty>
#include <QSignalSpy>

#include <climits>

using namespace ScheduleTest;
using morvu::ScheduleData;

// Stands in for the schedule editor, which connects by signature strings.
class EditorStandIn : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // String-based connections compare the normalised signature text, so the argument type has to
    // be spelled as in the scene's slot. Writing morvu:: in front of it here would make the
    // connection fail.
    void typeChosen(ScheduleData::ScheduleItemType type);
    void deleteRequested();
};

// Tests that need a view put a Day in m_day. Those that look only at scene or view logic build the
// objects on the stack instead.
class tst_ScheduleDayScene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void interface();
    void timeToPos_data();
    void timeToPos();
    void addTimeItem_data();
    void addTimeItem();
    void loadKeepsOrderAndOverlaps();

    void drawing_data();
    void drawing();
    void drawingByTypeAndButton();
    void maximum_data();
    void maximum();

    void typedTimes_data();
    void typedTimes();
    void lastSegmentGone_data();
    void lastSegmentGone();
    void drawingSegmentGone_data();
    void drawingSegmentGone();
    void hostItems_data();
    void hostItems();

    void deleteSelected_data();
    void deleteSelected();
    void retypeAndSelection();
    void modifiedFlag();

    void viewFilter();
    void viewCursor();
    void viewBackground();

private:
    // Lives in the fixture and not in the tests so that cleanup still destroys it when a failed
    // check returns early.
    std::unique_ptr<Day> m_day;
};

void tst_ScheduleDayScene::cleanup()
{
    // The notice dies with the day's window.
    m_day.reset();
}

// Signatures and their order are compared exactly, misspelled names included. The slots are
// protected, so outside code cannot name them as member pointers and has to connect by strings,
// which a rename would break only at run time.
void tst_ScheduleDayScene::interface()
{
    QCOMPARE(
        PickerTest::ownMethods(&ScheduleDayScene::staticMetaObject),
        QStringList({QStringLiteral("signal SignalTimeItemChange(QTime,QTime,QPoint)"),
                     QStringLiteral("signal SignalTimeItemDeleteSelect()"),
                     QStringLiteral("signal SceneSelectChaned()"), QStringLiteral("signal SetSaveBtnEnable(bool)"),
                     QStringLiteral("signal SignalScenceSelect(bool)"), QStringLiteral("slot OnTimeItemSelectChange()"),
                     QStringLiteral("slot OnTypeChange(ScheduleData::ScheduleItemType)"),
                     QStringLiteral("slot OnTimeItemModify()"), QStringLiteral("slot DeleteSelectItem()"),
                     QStringLiteral("slot OnTimeItemChangeInScene(QTime,QTime,QPoint)")}));
    const QMetaObject* mo = &ScheduleDayScene::staticMetaObject;
    // Starting at methodOffset() skips what is inherited from the Qt base classes.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Slot)
            QCOMPARE(mo->method(i).access(), QMetaMethod::Protected);
    }
    QCOMPARE(PickerTest::ownMethods(&ScheduleTimeItem::staticMetaObject),
             QStringList({QStringLiteral("signal SignalTimeItemChange(QTime,QTime,QPoint)"),
                          QStringLiteral("signal SignalTimeItemModify()")}));
    const QMetaObject* vmo = &GraphicsView::staticMetaObject;
    // The difference of count and offset is the number of properties the view declares itself.
    QCOMPARE(vmo->propertyCount() - vmo->propertyOffset(), 1);
    QCOMPARE(vmo->property(vmo->propertyOffset()).name(), "m_pmBackground");
    QCOMPARE(vmo->property(vmo->propertyOffset()).type(), QVariant::Pixmap);

    ScheduleDayScene scene(0, 0, 576, 14, nullptr);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 576, 14));
    QCOMPARE(scene.GetItemType(), ScheduleData::ContinuousRecord);
    QVERIFY(!scene.IsSelected());
    QVERIFY(!scene.HasModify());
}

// Positions are width times minutes divided by 1440, rounded with halves going up. At width 576 a
// minute is 0.4 pixel: 00:01 gives 0, 00:02 gives 0.8 and so 1, and 23:59 gives 575.6 and so 576.
// At width 720 one minute is exactly 0.5 and goes to 1. Seconds and milliseconds do not count.
void tst_ScheduleDayScene::timeToPos_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("pos");

    QTest::newRow("midnight") << 576.0 << QTime(0, 0) << 0;
    QTest::newRow("09:00") << 576.0 << QTime(9, 0) << 216;
    QTest::newRow("12:00") << 576.0 << QTime(12, 0) << 288;
    QTest::newRow("23:59 rounds up to the edge") << 576.0 << QTime(23, 59) << 576;
    QTest::newRow("seconds ignored") << 576.0 << QTime(12, 0, 59, 999) << 288;
    QTest::newRow("00:01 rounds down") << 576.0 << QTime(0, 1) << 0;
    QTest::newRow("00:02 rounds up") << 576.0 << QTime(0, 2) << 1;
    QTest::newRow("a half goes up") << 720.0 << QTime(0, 1) << 1;
    QTest::newRow("other width") << 100.0 << QTime(12, 0) << 50;
}

void tst_ScheduleDayScene::timeToPos()
{
    QFETCH(double, width);
    QFETCH(QTime, time);
    QFETCH(int, pos);
    const ScheduleDayScene scene(0, 0, width, 14, nullptr);
    QCOMPARE(scene.TimeToPos(time), pos);
}

// A segment is added when both times are valid and its rounded width is at least one pixel. 12:00
// to 12:02 runs from 288 to 289 and is kept; 12:00 to 12:01 has both ends on 288 and is dropped.
// An end of 23:59 is stored as 23:59:59, while other times keep their seconds although the
// position ignores them.
void tst_ScheduleDayScene::addTimeItem_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<QTime>("storedEnd");

    const int c = ScheduleData::ContinuousRecord;
    QTest::newRow("one pixel") << QTime(12, 0) << QTime(12, 2) << c << true << 288 << 1 << QTime(12, 2);
    QTest::newRow("same pixel") << QTime(12, 0) << QTime(12, 1) << c << false << 0 << 0 << QTime();
    QTest::newRow("reversed") << QTime(14, 0) << QTime(9, 0) << c << false << 0 << 0 << QTime();
    QTest::newRow("whole day") << QTime(0, 0) << QTime(23, 59) << c << true << 0 << 576 << QTime(23, 59, 59);
    QTest::newRow("kept times") << QTime(9, 0, 30) << QTime(12, 0, 10) << int(ScheduleData::IntellRecord) << true << 216
                                << 72 << QTime(12, 0, 10);
    QTest::newRow("type outside the names") << QTime(1, 0) << QTime(2, 0) << 99 << true << 24 << 24 << QTime(2, 0);
    QTest::newRow("null begin") << QTime() << QTime(10, 0) << c << false << 0 << 0 << QTime();
    QTest::newRow("null end") << QTime(10, 0) << QTime() << c << false << 0 << 0 << QTime();
    QTest::newRow("invalid begin") << QTime(25, 0) << QTime(10, 0) << c << false << 0 << 0 << QTime();
    QTest::newRow("invalid end") << QTime(1, 0) << QTime(25, 0) << c << false << 0 << 0 << QTime();
    QTest::newRow("both null") << QTime() << QTime() << c << false << 0 << 0 << QTime();
}

// Loading must be silent: no time report, no save signal, no modified mark and no selection,
// whether the segment is accepted or refused.
void tst_ScheduleDayScene::addTimeItem()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(int, type);
    QFETCH(bool, added);
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(QTime, storedEnd);

    m_day.reset(new Day);
    QSignalSpy change(m_day->scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy save(m_day->scene, &ScheduleDayScene::SetSaveBtnEnable);
    m_day->scene->AddTimeItem(begin, end, ScheduleData::ScheduleItemType(type));

    const std::vector<ScheduleTimeItem*> all = segments(m_day->scene);
    QCOMPARE(all.size(), size_t(added ? 1 : 0));
    QCOMPARE(change.count(), 0);
    QCOMPARE(save.count(), 0);
    QVERIFY(!m_day->scene->HasModify());
    // Refused rows carry only fillers in the remaining columns, so there is nothing more to
    // compare.
    if (!added)
        return;
    ScheduleTimeItem* item = all.front();
    QCOMPARE(item->x(), qreal(x));
    QCOMPARE(item->y(), 0.0);
    QCOMPARE(widthOf(item), width);
    QCOMPARE(beginOf(item), begin);
    QCOMPARE(endOf(item), storedEnd);
    QCOMPARE(int(item->GetItemType()), type);
    QVERIFY(!item->isSelected());
}

// Unlike typed times, loaded segments are not checked for overlap, and their order of adding is
// kept.
void tst_ScheduleDayScene::loadKeepsOrderAndOverlaps()
{
    m_day.reset(new Day);
    // Loaded as stored: out of time order and overlapping.
    ScheduleTimeItem* late = m_day->add(QTime(18, 0), QTime(20, 0));
    ScheduleTimeItem* early = m_day->add(QTime(6, 0), QTime(12, 0));
    ScheduleTimeItem* inside = m_day->add(QTime(8, 0), QTime(9, 0));
    QVERIFY(late && early && inside);
    const std::vector<ScheduleTimeItem*> loaded{late, early, inside};
    QVERIFY(segments(m_day->scene) == loaded);

    // Pressing or selecting a segment never raises it.
    m_day->press(px(QTime(8, 30)));
    m_day->release(px(QTime(8, 30)));
    // At 08:30 both early and inside lie under the pointer. The one added later is on top and
    // takes the press, which is why the order must not change.
    QVERIFY(inside->isSelected());
    m_day->press(px(QTime(19, 0)));
    m_day->release(px(QTime(19, 0)));
    QVERIFY(late->isSelected());
    QVERIFY(segments(m_day->scene) == loaded);
}

// A drawn segment spans from the press to the pointer and stops at the nearest neighbour or the
// scene's edge. With a segment at 20 to 60, a press at 100 dragged to 40 gives 60 to 100, so x is
// 60 and the width 40. From 500 to 700 the edge at 576 leaves 76. A pointer moved back onto the
// press still leaves one pixel.
void tst_ScheduleDayScene::drawing_data()
{
    QTest::addColumn<QList<int>>("existing"); // x, width pairs
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("moveX");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");

    QTest::newRow("empty day, rightwards") << QList<int>() << 100 << 150 << 100 << 50;
    QTest::newRow("leftwards to a segment") << QList<int>({20, 40}) << 100 << 40 << 60 << 40;
    QTest::newRow("rightwards into a segment") << QList<int>({200, 50}) << 100 << 300 << 100 << 100;
    QTest::newRow("past the right edge") << QList<int>() << 500 << 700 << 500 << 76;
    QTest::newRow("past the left edge") << QList<int>() << 50 << -30 << 0 << 50;
    QTest::newRow("between two") << QList<int>({20, 40, 200, 50}) << 100 << 10 << 60 << 40;
    QTest::newRow("back to the press") << QList<int>() << 100 << 100 << 100 << 1;
}

// Moves in two steps, so the segment is resized during the drag and not just created. However many
// moves there are, the save signal comes once, because it marks the day's turn to modified and not
// each change.
void tst_ScheduleDayScene::drawing()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, pressX);
    QFETCH(int, moveX);
    QFETCH(int, x);
    QFETCH(int, width);

    m_day.reset(new Day);
    // The list holds x and width alternately, hence the step of two; the check on i + 1 keeps an
    // incomplete pair from being read.
    for (int i = 0; i + 1 < existing.size(); i += 2)
        QVERIFY(m_day->addPx(existing.at(i), existing.at(i + 1)));
    QSignalSpy change(m_day->scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy save(m_day->scene, &ScheduleDayScene::SetSaveBtnEnable);

    m_day->press(pressX);
    m_day->move((pressX + moveX) / 2);
    m_day->move(moveX);
    m_day->release(moveX);

    const std::vector<ScheduleTimeItem*> all = segments(m_day->scene);
    QCOMPARE(all.size(), size_t(existing.size() / 2 + 1));
    // The segments come in order of adding, so the drawn one is at the end.
    ScheduleTimeItem* drawn = all.back();
    QCOMPARE(int(drawn->x()), x);
    QCOMPARE(widthOf(drawn), width);
    QCOMPARE(beginOf(drawn), timeAt(x));
    QCOMPARE(endOf(drawn), timeAt(x + width));
    QCOMPARE(drawn->GetItemType(), ScheduleData::ContinuousRecord);
    QVERIFY(!drawn->isSelected());
    QCOMPARE(change.count(), 0);
    QCOMPARE(save.count(), 1);
    QCOMPARE(save.first().first().toBool(), true);
    QVERIFY(m_day->scene->HasModify());

    // The drawn segment is not the last one: typed times go nowhere.
    m_day->scene->ModifyTimeItemLastSelect(QTime(1, 0), QTime(2, 0), m_day->view);
    QCOMPARE(int(drawn->x()), x);
    QVERIFY(PickerTest::noticeText(m_day->window.get()).isEmpty());
}

// Connects as the editor does, through the signature strings, and then follows the chosen type
// into a newly drawn segment. Which button is held does not matter for drawing, but where the
// press lands does.
void tst_ScheduleDayScene::drawingByTypeAndButton()
{
    m_day.reset(new Day);
    EditorStandIn editor;
    QVERIFY(connect(&editor, SIGNAL(typeChosen(ScheduleData::ScheduleItemType)), m_day->scene,
                    SLOT(OnTypeChange(ScheduleData::ScheduleItemType))));
    emit editor.typeChosen(ScheduleData::IntellRecord);
    QCOMPARE(m_day->scene->GetItemType(), ScheduleData::IntellRecord);

    // A press and release without a move draws nothing.
    m_day->press(100);
    m_day->release(100);
    QVERIFY(segments(m_day->scene).empty());
    QVERIFY(!m_day->scene->HasModify());

    // Any button draws.
    m_day->press(300, Qt::RightButton);
    m_day->move(340, Qt::RightButton);
    m_day->release(340, Qt::RightButton);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));
    QCOMPARE(segments(m_day->scene).front()->GetItemType(), ScheduleData::IntellRecord);
    QCOMPARE(widthOf(segments(m_day->scene).front()), 40);

    // A press on a segment selects it and starts no drawing.
    m_day->press(320);
    m_day->move(400);
    m_day->release(400);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));

    // Nor does another button's press on it, which selects nothing (it
    // moves the segment, as the left button does).
    m_day->press(500);
    m_day->release(500);
    // The left drag has carried the segment away from 300, so the next positions are taken from
    // where it is now. The click at 500 before this cleared the selection, so the last check tells
    // about the right button alone.
    ScheduleTimeItem* only = segments(m_day->scene).front();
    const qreal x = only->x();
    m_day->press(x + 20, Qt::RightButton);
    m_day->move(x + 30, Qt::RightButton);
    m_day->move(x + 60, Qt::RightButton);
    m_day->release(x + 60, Qt::RightButton);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));
    QVERIFY(!only->isSelected());
}

// Without a call to SetMaxItemNum the limit is 8. Values such as 0, 2 and 3 are taken; 9, INT_MAX
// and negative ones leave the earlier limit in force. The rows set 3 first to show it: with three
// segments an accepted 9 would let drawing start, and with two an accepted -1 would block it.
void tst_ScheduleDayScene::maximum_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<bool>("starts");

    QTest::newRow("7 of 8") << 7 << QList<int>() << true;
    QTest::newRow("8 of 8") << 8 << QList<int>() << false;
    QTest::newRow("9 of 8") << 9 << QList<int>() << false;
    QTest::newRow("3, maximum lowered to 2") << 3 << QList<int>({2}) << false;
    QTest::newRow("0 of 0") << 0 << QList<int>({0}) << false;
    QTest::newRow("9 ignored") << 3 << QList<int>({3, 9}) << false;
    QTest::newRow("INT_MAX ignored") << 3 << QList<int>({3, INT_MAX}) << false;
    QTest::newRow("-1 ignored") << 2 << QList<int>({3, -1}) << true;
    QTest::newRow("INT_MIN ignored") << 2 << QList<int>({3, INT_MIN}) << true;
}

// The limit applies to drawing and not to loading, so nine segments can be added against a limit
// of eight. They start 60 pixels apart and the ninth ends at 500, which leaves 555 to 565 free, so
// only the limit can prevent the drawing.
void tst_ScheduleDayScene::maximum()
{
    QFETCH(int, count);
    QFETCH(QList<int>, maxima);
    QFETCH(bool, starts);

    m_day.reset(new Day);
    for (int i = 0; i < count; ++i)
        QVERIFY(m_day->addPx(i * 60, 20));
    for (int n : maxima)
        m_day->scene->SetMaxItemNum(n);

    m_day->press(555);
    m_day->move(565);
    m_day->release(565);
    QCOMPARE(segments(m_day->scene).size(), size_t(count + (starts ? 1 : 0)));
    QCOMPARE(m_day->scene->HasModify(), starts);
}

// Three checks each have their own notice: order, width of at least one pixel, overlap. Periods
// that only touch are allowed, as with 10:00 to 12:00 after 08:00 to 10:00. Overlap is judged by
// time and not by pixel: an end of 08:00:00.001 is refused although it falls on the same pixel as
// 08:00. Null and invalid times get the order notice.
void tst_ScheduleDayScene::typedTimes_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QTime>("storedEnd");

    const QString order = QStringLiteral("the start time should be earlier than the end time.");
    const QString shortText = QStringLiteral("The time interval is too short, please enlarge the time interval.");
    const QString overlap = QStringLiteral("There is overlap with the other period of time in the same day.");

    // The day holds 08:00-10:00 and the typed segment 14:00-16:00.
    QTest::newRow("equal") << QTime(10, 0) << QTime(10, 0) << order << QTime();
    QTest::newRow("reversed") << QTime(12, 0) << QTime(11, 0) << order << QTime();
    QTest::newRow("under a pixel") << QTime(12, 0) << QTime(12, 1) << shortText << QTime();
    QTest::newRow("touching the end") << QTime(10, 0) << QTime(12, 0) << QString() << QTime(12, 0);
    QTest::newRow("touching the begin") << QTime(7, 0) << QTime(8, 0) << QString() << QTime(8, 0);
    QTest::newRow("over the end") << QTime(9, 0) << QTime(11, 0) << overlap << QTime();
    QTest::newRow("over the begin") << QTime(7, 0) << QTime(8, 0, 0, 1) << overlap << QTime();
    QTest::newRow("the same period") << QTime(8, 0) << QTime(10, 0) << overlap << QTime();
    QTest::newRow("around it") << QTime(7, 0) << QTime(11, 0) << overlap << QTime();
    // The segment being changed is left out of the overlap test, or its old 14:00 to 16:00 would
    // block the move to 13:00 to 15:00.
    QTest::newRow("over its own old times") << QTime(13, 0) << QTime(15, 0) << QString() << QTime(15, 0);
    QTest::newRow("to 23:59") << QTime(20, 0) << QTime(23, 59) << QString() << QTime(23, 59, 59);
    QTest::newRow("null begin") << QTime() << QTime(10, 0) << order << QTime();
    QTest::newRow("null end") << QTime(10, 0) << QTime() << order << QTime();
    QTest::newRow("invalid begin") << QTime(25, 0) << QTime(10, 0) << order << QTime();
    QTest::newRow("invalid end") << QTime(11, 0) << QTime(25, 0) << order << QTime();
}

void tst_ScheduleDayScene::typedTimes()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(QString, notice);
    QFETCH(QTime, storedEnd);

    m_day.reset(new Day);
    QVERIFY(m_day->add(QTime(8, 0), QTime(10, 0)));
    ScheduleTimeItem* typed = m_day->add(QTime(14, 0), QTime(16, 0));
    QVERIFY(typed);
    // Pressing makes it the segment that last reported its times.
    m_day->press(px(QTime(15, 0)));
    m_day->release(px(QTime(15, 0)));

    // Both spies start after the press, because the press itself reports the segment's times.
    QSignalSpy change(m_day->scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy save(m_day->scene, &ScheduleDayScene::SetSaveBtnEnable);
    m_day->scene->ModifyTimeItemLastSelect(begin, end, m_day->view);

    QCOMPARE(PickerTest::noticeText(m_day->window.get()), notice);
    // A refused change must leave times and position as they were and signal nothing; the notice
    // is the only effect.
    if (!notice.isEmpty()) {
        QCOMPARE(beginOf(typed), QTime(14, 0));
        QCOMPARE(endOf(typed), QTime(16, 0));
        QCOMPARE(int(typed->x()), px(QTime(14, 0)));
        QCOMPARE(change.count(), 0);
        QCOMPARE(save.count(), 0);
        return;
    }
    // The width is the difference of two rounded positions, not a rounded duration. For 20:00 to
    // 23:59 that is 576 minus 480, so 96.
    const int x = px(begin);
    const int w = px(end) - x;
    QCOMPARE(int(typed->x()), x);
    QCOMPARE(widthOf(typed), w);
    QCOMPARE(beginOf(typed), begin);
    QCOMPARE(endOf(typed), storedEnd);
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.first().at(0).toTime(), begin);
    QCOMPARE(change.first().at(1).toTime(), storedEnd);
    // The segment's top centre, on screen.
    QCOMPARE(change.first().at(2).toPoint(), m_day->view->viewport()->mapToGlobal(QPoint(int(x + w * 0.5), 0)));
    QCOMPARE(save.count(), 1);
    QVERIFY(m_day->scene->HasModify());
}

// The three ways a segment can leave the scene: with everything else, by its own destructor, or
// handed back alive to the caller.
void tst_ScheduleDayScene::lastSegmentGone_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("clear") << 0;
    QTest::newRow("delete") << 1;
    QTest::newRow("removeItem") << 2;
}

// The scene remembers which segment last reported its times, and that memory must end when the
// segment goes. Otherwise typed times would reach a deleted object or one that is no longer in the
// scene.
void tst_ScheduleDayScene::lastSegmentGone()
{
    QFETCH(int, how);
    m_day.reset(new Day);
    ScheduleTimeItem* item = m_day->add(QTime(8, 0), QTime(10, 0));
    QVERIFY(item);
    m_day->press(px(QTime(9, 0)));
    m_day->release(px(QTime(9, 0)));

    // removeItem() passes ownership to the caller, so the item has to be held here to be freed at
    // the end.
    std::unique_ptr<ScheduleTimeItem> removed;
    if (how == 0) {
        m_day->scene->clear();
    } else if (how == 1) {
        delete item;
    } else {
        m_day->scene->removeItem(item);
        removed.reset(item);
    }
    QSignalSpy change(m_day->scene, &ScheduleDayScene::SignalTimeItemChange);
    QSignalSpy save(m_day->scene, &ScheduleDayScene::SetSaveBtnEnable);
    m_day->scene->ModifyTimeItemLastSelect(QTime(11, 0), QTime(12, 0), m_day->view);
    // Reversed times would raise the order notice if a target were still set, so the silence shows
    // that the call ends before the times are checked.
    m_day->scene->ModifyTimeItemLastSelect(QTime(12, 0), QTime(11, 0), m_day->view);
    QVERIFY(PickerTest::noticeText(m_day->window.get()).isEmpty());
    QCOMPARE(change.count(), 0);
    QCOMPARE(save.count(), 0);
    if (removed)
        QCOMPARE(beginOf(removed.get()), QTime(8, 0));
}

// Uses the same three ways of removal, so the numbers in the how column mean the same in both
// tests.
void tst_ScheduleDayScene::drawingSegmentGone_data()
{
    lastSegmentGone_data();
}

// Takes the segment away while the button is still down. The scene must drop the running drag
// without touching the old item or starting a new one at the next move.
void tst_ScheduleDayScene::drawingSegmentGone()
{
    QFETCH(int, how);
    m_day.reset(new Day);
    m_day->press(100);
    m_day->move(150);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));
    ScheduleTimeItem* drawn = segments(m_day->scene).front();

    std::unique_ptr<ScheduleTimeItem> removed;
    if (how == 0) {
        m_day->scene->clear();
    } else if (how == 1) {
        delete drawn;
    } else {
        m_day->scene->removeItem(drawn);
        removed.reset(drawn);
    }
    // The drag has ended: further moves draw nothing.
    m_day->move(200);
    m_day->move(250);
    m_day->release(250);
    QVERIFY(segments(m_day->scene).empty());
    // The width is still that of the move from 100 to 150, so the later moves to 200 and 250 did
    // not reach the removed item.
    if (removed)
        QCOMPARE(widthOf(removed.get()), 50);

    // The next drag draws as usual.
    m_day->drag(300, 340);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));
}

// Selects the branch of hostItems. The values pass through the data table as int, which needs no
// metatype declaration.
enum HostOperation {
    DrawAcross,
    MoveAcross,
    ResizeAcross,
    TypeAcross,
    DrawAtMaximum,
    HostSelected,
    EnableEdit,
    Retype,
    DeleteSelected
};

// One row for each place where the scene goes through its items and could mistake a foreign one
// for a segment.
void tst_ScheduleDayScene::hostItems_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("drawing limits") << int(DrawAcross);
    QTest::newRow("move limits") << int(MoveAcross);
    QTest::newRow("resize limits") << int(ResizeAcross);
    QTest::newRow("overlap test") << int(TypeAcross);
    QTest::newRow("maximum") << int(DrawAtMaximum);
    QTest::newRow("selected host item") << int(HostSelected);
    QTest::newRow("SetEnableEdit") << int(EnableEdit);
    QTest::newRow("SetSelectTimeItemType") << int(Retype);
    QTest::newRow("DeleteSelectItem") << int(DeleteSelected);
}

// The scene is a plain QGraphicsScene to its host, which may add items of its own. They must not
// limit, count, change type or get deleted as segments do. Every row starts from the same four
// items and ends with the same checks on the two foreign ones.
void tst_ScheduleDayScene::hostItems()
{
    QFETCH(int, operation);
    m_day.reset(new Day);
    ScheduleDayScene* scene = m_day->scene;
    // A guide line and a label at pixels 200 to 260, added between segments.
    ScheduleTimeItem* left = m_day->addPx(40, 40);
    auto* guide = new QGraphicsRectItem(0, 0, 60, 14);
    guide->setPos(200, 0);
    // Makes the guide part of selectedItems(), which the selection, retype and delete rows rely
    // on.
    guide->setFlag(QGraphicsItem::ItemIsSelectable);
    scene->addItem(guide);
    auto* label = scene->addSimpleText(QStringLiteral("guide"));
    label->setPos(230, 0);
    ScheduleTimeItem* right = m_day->addPx(400, 40);
    QVERIFY(left && right);
    QCOMPARE(scene->items().size(), 4);

    switch (operation) {
    // Crosses the guide at 200 to 260 without stopping, so the width is the full 150.
    case DrawAcross:
        m_day->drag(150, 300);
        QCOMPARE(segments(scene).size(), size_t(3));
        QCOMPARE(int(segments(scene).back()->x()), 150);
        QCOMPARE(widthOf(segments(scene).back()), 150);
        break;
    // The press at 60 is 20 pixels into the segment and that distance is kept, so a pointer at 300
    // puts its left side at 280.
    case MoveAcross:
        m_day->press(60);
        m_day->move(300);
        m_day->release(300);
        QCOMPARE(int(left->x()), 280);
        QCOMPARE(beginOf(left), timeAt(280));
        QCOMPARE(endOf(left), timeAt(320));
        break;
    // A press at 79, the last pixel of 40 to 80, takes hold of the right edge. The pointer travels
    // 221 pixels, the edge goes from 80 to 301, and the width becomes 261.
    case ResizeAcross:
        m_day->press(79);
        m_day->move(150);
        m_day->move(300);
        m_day->release(300);
        QCOMPARE(int(left->x()), 40);
        QCOMPARE(widthOf(left), 261);
        break;
    // The click makes left the target for typed times. 08:00 to 12:00 is 192 to 288 and covers the
    // guide completely, yet no overlap may be found.
    case TypeAcross:
        m_day->press(60);
        m_day->release(60);
        scene->ModifyTimeItemLastSelect(QTime(8, 0), QTime(12, 0), m_day->view);
        QVERIFY(PickerTest::noticeText(m_day->window.get()).isEmpty());
        QCOMPARE(int(left->x()), 192);
        break;
    // Two segments and five more make seven, so the first drag may add the eighth and the second
    // may not. If guide and label counted, the first drag would be refused already.
    case DrawAtMaximum:
        for (int i = 0; i < 5; ++i)
            QVERIFY(m_day->addPx(450 + i * 20, 10));
        m_day->drag(100, 120);
        QCOMPARE(segments(scene).size(), size_t(8));
        m_day->drag(130, 140);
        QCOMPARE(segments(scene).size(), size_t(8));
        break;
    // The signal tells whether a segment is selected, not whether anything is. It gives false for
    // the guide alone, true once left joins, and false again when only the guide remains.
    case HostSelected: {
        QSignalSpy select(scene, &ScheduleDayScene::SignalScenceSelect);
        guide->setSelected(true);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.first().first().toBool(), false);
        left->setSelected(true);
        QCOMPARE(select.last().first().toBool(), true);
        left->setSelected(false);
        QCOMPARE(select.last().first().toBool(), false);
        // A press on empty space that leaves the host item selected still draws.
        m_day->press(300, Qt::RightButton);
        m_day->move(330, Qt::RightButton);
        m_day->release(330, Qt::RightButton);
        QCOMPARE(segments(scene).size(), size_t(3));
        break;
    }
    // With editing off the drag from 60 to 120 must leave the segment in place.
    case EnableEdit:
        scene->SetEnableEdit(false);
        m_day->press(60);
        m_day->move(120);
        m_day->release(120);
        QCOMPARE(int(left->x()), 40);
        break;
    // The guide is among the selected items, so the retyping has to pick out the segments; left is
    // not selected and keeps its type.
    case Retype:
        guide->setSelected(true);
        right->setSelected(true);
        scene->SetSelectTimeItemType(ScheduleData::CommandRecord);
        QCOMPARE(right->GetItemType(), ScheduleData::CommandRecord);
        QCOMPARE(left->GetItemType(), ScheduleData::ContinuousRecord);
        break;
    // The day itself must be marked as selected for the slot to act. Of the selected items only
    // the segment goes, and the guide even stays selected.
    case DeleteSelected: {
        scene->SetSelected(true);
        guide->setSelected(true);
        left->setSelected(true);
        EditorStandIn editor;
        QVERIFY(connect(&editor, SIGNAL(deleteRequested()), scene, SLOT(DeleteSelectItem())));
        emit editor.deleteRequested();
        QCOMPARE(segments(scene).size(), size_t(1));
        QVERIFY(guide->isSelected());
        break;
    }
    }
    // The host's items are where they were, untouched.
    QVERIFY(scene->items().contains(guide));
    QVERIFY(scene->items().contains(label));
    // Reached only when both pointers were found among the scene's items, so neither refers to a
    // deleted item here.
    QCOMPARE(guide->pos(), QPointF(200, 0));
    QCOMPARE(label->pos(), QPointF(230, 0));
    QCOMPARE(guide->rect(), QRectF(0, 0, 60, 14));
}

// The slot acts only on a day that is marked as selected. There it reports and marks the day
// modified even when no segment was selected and nothing goes. On another day a selected segment
// survives and nothing is signalled.
void tst_ScheduleDayScene::deleteSelected_data()
{
    QTest::addColumn<bool>("daySelected");
    QTest::addColumn<bool>("segmentSelected");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("reported");

    QTest::newRow("selected day, selected segment") << true << true << 1 << true;
    QTest::newRow("selected day, nothing selected") << true << false << 2 << true;
    QTest::newRow("other day") << false << true << 2 << false;
}

void tst_ScheduleDayScene::deleteSelected()
{
    QFETCH(bool, daySelected);
    QFETCH(bool, segmentSelected);
    QFETCH(int, remaining);
    QFETCH(bool, reported);

    m_day.reset(new Day);
    ScheduleDayScene* scene = m_day->scene;
    ScheduleTimeItem* first = m_day->add(QTime(8, 0), QTime(10, 0));
    QVERIFY(m_day->add(QTime(12, 0), QTime(14, 0)));
    // This flag belongs to the day and is separate from the selection of segments inside it, so
    // the rows can set the two independently.
    scene->SetSelected(daySelected);
    if (segmentSelected) {
        // Pressed, so it is also the segment that typed times go to.
        m_day->press(px(QTime(9, 0)));
        m_day->release(px(QTime(9, 0)));
        QVERIFY(first->isSelected());
    }
    QSignalSpy deleted(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect);
    QSignalSpy save(scene, &ScheduleDayScene::SetSaveBtnEnable);
    EditorStandIn editor;
    QVERIFY(connect(&editor, SIGNAL(deleteRequested()), scene, SLOT(DeleteSelectItem())));
    emit editor.deleteRequested();

    QCOMPARE(int(segments(scene).size()), remaining);
    QCOMPARE(deleted.count(), reported ? 1 : 0);
    QCOMPARE(save.count(), reported ? 1 : 0);
    QCOMPARE(scene->HasModify(), reported);

    // A deleted last segment takes no typed times.
    QSignalSpy change(scene, &ScheduleDayScene::SignalTimeItemChange);
    scene->ModifyTimeItemLastSelect(QTime(16, 0), QTime(17, 0), m_day->view);
    // Only the row of the other day expects a report: its segment was pressed and still exists. In
    // the first row it has been deleted, and in the second none was pressed.
    QCOMPARE(change.count(), segmentSelected && !reported ? 1 : 0);
}

// Follows the selection from a press to its clearing. Retyping reaches the selected segment alone
// and does nothing without one.
void tst_ScheduleDayScene::retypeAndSelection()
{
    m_day.reset(new Day);
    ScheduleDayScene* scene = m_day->scene;
    ScheduleTimeItem* a = m_day->add(QTime(8, 0), QTime(10, 0));
    ScheduleTimeItem* b = m_day->add(QTime(12, 0), QTime(14, 0), ScheduleData::EventRecord);
    QSignalSpy select(scene, &ScheduleDayScene::SignalScenceSelect);
    QSignalSpy save(scene, &ScheduleDayScene::SetSaveBtnEnable);
    QSignalSpy change(scene, &ScheduleDayScene::SignalTimeItemChange);

    // Nothing selected: nothing retyped.
    scene->SetSelectTimeItemType(ScheduleData::CommandRecord);
    QCOMPARE(a->GetItemType(), ScheduleData::ContinuousRecord);
    QCOMPARE(b->GetItemType(), ScheduleData::EventRecord);

    m_day->press(px(QTime(13, 0)));
    m_day->release(px(QTime(13, 0)));
    QCOMPARE(select.count(), 1);
    QCOMPARE(select.first().first().toBool(), true);
    scene->SetSelectTimeItemType(ScheduleData::CommandRecord);
    QCOMPARE(b->GetItemType(), ScheduleData::CommandRecord);
    QCOMPARE(a->GetItemType(), ScheduleData::ContinuousRecord);

    // A press on empty space clears the selection.
    m_day->press(500);
    m_day->release(500);
    QCOMPARE(select.last().first().toBool(), false);
    // Retyping through SetSelectTimeItemType leaves the day unmodified, so a caller that wants it
    // saved has to mark it with SetModify.
    QCOMPARE(save.count(), 0);
    QVERIFY(!scene->HasModify());
    // Only the press was relayed, with the pointer's global position.
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.first().at(0).toTime(), QTime(12, 0));
    QCOMPARE(change.first().at(1).toTime(), QTime(14, 0));
    QCOMPARE(change.first().at(2).toPoint(), m_day->global(px(QTime(13, 0))));
}

// The save signal follows changes of the flag and not calls, so two equal calls in a row give one
// signal. The segment's signal takes the same way, and the counts add up to one for true, one for
// false and one for the segment.
void tst_ScheduleDayScene::modifiedFlag()
{
    ScheduleDayScene scene(0, 0, 576, 14, nullptr);
    QSignalSpy save(&scene, &ScheduleDayScene::SetSaveBtnEnable);
    scene.SetModify(true);
    scene.SetModify(true);
    QCOMPARE(save.count(), 1);
    QCOMPARE(save.at(0).first().toBool(), true);
    scene.SetModify(false);
    scene.SetModify(false);
    QCOMPARE(save.count(), 2);
    QCOMPARE(save.at(1).first().toBool(), false);
    QVERIFY(!scene.HasModify());

    // A segment's own modification marks the day once, until cleared.
    ScheduleTimeItem* item = nullptr;
    scene.AddTimeItem(QTime(8, 0), QTime(9, 0), ScheduleData::ContinuousRecord);
    item = segments(&scene).front();
    // Signals are public members in Qt 5, so the test can send the segment's own signal without an
    // edit by mouse.
    emit item->SignalTimeItemModify();
    emit item->SignalTimeItemModify();
    QCOMPARE(save.count(), 3);
    QVERIFY(scene.HasModify());
}

// While the filter is on, the view keeps drawing, dragging and hover cursors from happening but
// still lets a press select. The same drag from 300 to 350 is made before and after switching it
// off, so the filter alone explains the difference.
void tst_ScheduleDayScene::viewFilter()
{
    m_day.reset(new Day(false));
    GraphicsView* view = m_day->view;
    // Without mouse tracking a widget gets move events only while a button is held, and the hover
    // cursor could not follow the pointer.
    QVERIFY(view->hasMouseTracking());
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->GetId(), 0);
    view->SetId(5);
    QCOMPARE(view->GetId(), 5);

    ScheduleTimeItem* item = m_day->addPx(100, 40);
    // Filter on: no drawing, no drag, no hover cursor; a press still selects.
    m_day->enter(120);
    m_day->move(120, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    m_day->press(120);
    m_day->move(200);
    m_day->release(200);
    QVERIFY(item->isSelected());
    QCOMPARE(int(item->x()), 100);
    m_day->drag(300, 350);
    QCOMPARE(segments(m_day->scene).size(), size_t(1));

    view->SetMouseChaned(false);
    m_day->drag(300, 350);
    QCOMPARE(segments(m_day->scene).size(), size_t(2));
}

// An unset cursor and an explicitly set arrow both read as ArrowCursor. The checks therefore also
// look at WA_SetCursor, which is on only while the view has a cursor of its own.
void tst_ScheduleDayScene::viewCursor()
{
    m_day.reset(new Day);
    GraphicsView* view = m_day->view;
    QVERIFY(m_day->addPx(100, 40));
    view->SetCursor(QCursor(Qt::CrossCursor));

    // Enter over empty space shows the idle cursor, over a segment not.
    m_day->enter(300);
    QCOMPARE(view->cursor().shape(), Qt::CrossCursor);
    // Sent by hand, since a simulated pointer does not dependably leave the widget by itself.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    QCOMPARE(view->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
    m_day->enter(120);
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));

    // Moves: the segment's cursor over it, the idle cursor beside it.
    m_day->move(120, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::OpenHandCursor);
    // Leaving the segment unsets the cursor after the view set the idle one;
    // the next move over empty space shows it.
    m_day->move(300, Qt::NoButton);
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
    m_day->move(302, Qt::NoButton);
    QCOMPARE(view->cursor().shape(), Qt::CrossCursor);

    // With the filter on, enter unsets the cursor and nothing else changes it.
    view->SetMouseChaned(true);
    m_day->enter(300);
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
    m_day->move(120, Qt::NoButton);
    QVERIFY(!view->testAttribute(Qt::WA_SetCursor));
}

// The background is one pixmap seen in three ways: through the getter, as the brush's texture and
// as a property. setProperty() returns true only for a property declared in the class, so the
// check on it would also catch a renamed one.
void tst_ScheduleDayScene::viewBackground()
{
    ScheduleDayScene scene(0, 0, 576, 14, nullptr);
    // Declared after the scene and so destroyed before it, which keeps the view from outliving
    // what it shows.
    GraphicsView view(&scene, nullptr);
    // A texture brush of a null pixmap is no brush: the viewport's own colour.
    QVERIFY(view.GetBackgroundPixmap().isNull());
    QVERIFY(view.backgroundBrush().texture().isNull());

    QPixmap tile(8, 14);
    tile.fill(QColor(40, 50, 60));
    // As a style sheet's qproperty- declaration sets it.
    QVERIFY(view.setProperty("m_pmBackground", tile));
    // Equal cache keys mean that the very same pixmap data is handed back and not a converted
    // copy.
    QCOMPARE(view.GetBackgroundPixmap().cacheKey(), tile.cacheKey());
    QCOMPARE(view.backgroundBrush().style(), Qt::TexturePattern);
    QCOMPARE(view.backgroundBrush().texture().toImage(), tile.toImage());
    QCOMPARE(view.property("m_pmBackground").value<QPixmap>().cacheKey(), tile.cacheKey());
}

BRENQUIL_TEST_MAIN(tst_ScheduleDayScene)
#include "tst_scheduledayscene.moc"
