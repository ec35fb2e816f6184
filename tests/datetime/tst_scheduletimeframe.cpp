/*
 * Tests two schedule editors through their widgets: a strip for a start and a stop time, and a
 * popup for ticking days next to a locked source day. The tests find children by object name,
 * drive them with clicks or key events, and read the outcome from signal spies and from the state
 * of the children. Object names, grid cells and button ids are therefore pinned down too, and
 * renaming a child breaks a lookup here even if the behaviour stays the same. In the popup the
 * source day has to be set before anything is ticked, because a change of source clears the ticks.
 */
#include "TestFixture.h"

#include "PickerTestSupport.h"

#include "datetime/ScheduleDaySelect.h"
#include "datetime/ScheduleTimeFrame.h"
#include "datetime/TimeEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

using morvu::ScheduleDaySelect;
using morvu::ScheduleTimeFrame;
using morvu::TimeEdit;

namespace {
QCheckBox* box(QWidget* w, const char* name)
{
    return w->findChild<QCheckBox*>(QString::fromLatin1(name));
}

// Takes the first argument of every recorded emission in the order the signals came, so a test
// compares both the ids and their sequence.
QList<int> emitted(const QSignalSpy& spy)
{
    QList<int> ids;
    for (const QList<QVariant>& args : spy)
        ids << args.at(0).toInt();
    return ids;
}

// Index i holds the box with id i + 1: Monday is at 0 with id 1, Holiday at 7 with id 8. Holiday
// has to stay last, because allBox() walks only the first seven entries when the popup has no
// holiday.
const char* const kDayBoxes[] = {"pMonChkBox", "pTueChkBox", "pWedChkBox", "pThuChkBox",
                                 "pFriChkBox", "pSatChkBox", "pSunChkBox", "pHolidayChkBox"};
} // namespace

// QtTest runs the private slots in the order they are declared. A slot named like another plus
// _data supplies its rows, and QFETCH finds the columns by name and type, so both sides have to be
// changed together.
class tst_ScheduleTimeFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void timeFrameForm();
    void timeFrameTimes();
    void timeFrameKeys_data();
    void timeFrameKeys();

    void daySelectForm();
    void okEmitsInGroupOrder_data();
    void okEmitsInGroupOrder();
    void allBox_data();
    void allBox();
    void currentDay();
    void closing();
};

void tst_ScheduleTimeFrame::timeFrameForm()
{
    QWidget parent;
    ScheduleTimeFrame frame(&parent);
    QCOMPARE(frame.objectName(), QStringLiteral("CScheduleTimeFrame"));
    QCOMPARE(frame.size(), QSize(164, 20));
    QCOMPARE(frame.minimumSize(), QSize(164, 20));
    QCOMPARE(frame.maximumSize(), QSize(164, 20));
    // The flags are compared as one number, so an added window type fails here. The frameless hint
    // alone carries no window type, which is why the strip stays a child inside its parent.
    QCOMPARE(int(frame.windowFlags()), int(Qt::FramelessWindowHint));
    QVERIFY(!frame.isWindow());
    QCOMPARE(frame.windowTitle(), QStringLiteral("ScheduleTimeFrame"));

    auto* outer = frame.findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
    auto* inner = frame.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(outer && inner);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    QCOMPARE(inner->horizontalSpacing(), 0);
    QCOMPARE(inner->verticalSpacing(), 6);

    const QStringList order{QStringLiteral("m_pEditStartTime"), QStringLiteral("m_pLabelTo"),
                            QStringLiteral("m_pEditStopTime"), QStringLiteral("m_pBtnOk")};
    // The names are read through the grid cells, so the order from left to right counts, not just
    // that the four children exist.
    for (int column = 0; column < order.size(); ++column)
        QCOMPARE(inner->itemAtPosition(0, column)->widget()->objectName(), order.at(column));

    auto* start = frame.findChild<TimeEdit*>(QStringLiteral("m_pEditStartTime"));
    auto* stop = frame.findChild<TimeEdit*>(QStringLiteral("m_pEditStopTime"));
    auto* dash = frame.findChild<QLabel*>(QStringLiteral("m_pLabelTo"));
    auto* ok = frame.findChild<QPushButton*>(QStringLiteral("m_pBtnOk"));
    QVERIFY(start && stop && dash && ok);
    QVERIFY(ok->inherits("morvu::PushButton"));
    QCOMPARE(start->displayFormat(), QStringLiteral("HH:mm"));
    QCOMPARE(stop->displayFormat(), QStringLiteral("HH:mm"));
    QCOMPARE(start->minimumWidth(), 58);
    QCOMPARE(stop->maximumWidth(), 58);
    QCOMPARE(dash->text(), QStringLiteral("-"));
    QCOMPARE(dash->minimumWidth(), 8);
    QCOMPARE(dash->maximumWidth(), 8);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->minimumSize(), QSize(38, 21));
    QCOMPARE(ok->maximumSize(), QSize(38, 21));
}

void tst_ScheduleTimeFrame::timeFrameTimes()
{
    QWidget parent;
    parent.resize(300, 60);
    auto* frame = new ScheduleTimeFrame(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy finished(frame, &ScheduleTimeFrame::SignalEditingFinished);

    // The seconds and milliseconds have to get lost on the way: 08:30:45.500 comes back from the
    // OK click as exactly 08:30, and QTime compares down to the millisecond.
    frame->SetTimes(QTime(8, 30, 45, 500), QTime(23, 59, 59));
    auto* start = frame->findChild<TimeEdit*>(QStringLiteral("m_pEditStartTime"));
    auto* stop = frame->findChild<TimeEdit*>(QStringLiteral("m_pEditStopTime"));
    QCOMPARE(start->text(), QStringLiteral("08:30"));
    QCOMPARE(stop->text(), QStringLiteral("23:59"));

    QTest::mouseClick(frame->findChild<QPushButton*>(QStringLiteral("m_pBtnOk")), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toTime(), QTime(8, 30));
    QCOMPARE(finished.at(0).at(1).toTime(), QTime(23, 59));
    BrenquilTest::saveGrab(frame, QStringLiteral("schedule_timeframe"));
}

void tst_ScheduleTimeFrame::timeFrameKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("emissions");
    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Select") << int(Qt::Key_Select) << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("A") << int(Qt::Key_A) << 0;
}

void tst_ScheduleTimeFrame::timeFrameKeys()
{
    QFETCH(int, key);
    QFETCH(int, emissions);
    // A parent that would see what the editor passes on.
    class Parent : public QWidget
    {
    public:
        // Counts the presses that reach the parent, which happens when the strip leaves the event
        // ignored.
        int keys = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } parent;
    auto* frame = new ScheduleTimeFrame(&parent);
    QSignalSpy finished(frame, &ScheduleTimeFrame::SignalEditingFinished);
    // Sent as the window system would (QTest has no Select key); keys the
    // editor ignores travel on to the parent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The event goes straight to the frame, so neither keyboard focus nor a visible window is
    // needed.
    QCoreApplication::sendEvent(frame, &press);
    QCOMPARE(finished.count(), emissions);
    // Only ordinary keys travel on; Escape must not close a dialog around.
    QCOMPARE(parent.keys, key == Qt::Key_A ? 1 : 0);
}

void tst_ScheduleTimeFrame::daySelectForm()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent never tries to delete an
    // object on the stack.
    ScheduleDaySelect popup(&parent, true);
    QCOMPARE(popup.objectName(), QStringLiteral("ScheduleDaySelect"));
    QCOMPARE(popup.windowType(), Qt::Popup);
    QCOMPARE(popup.windowTitle(), QStringLiteral("Form"));
    auto* grid = popup.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QVERIFY(grid);

    // One grid cell and what has to sit in it. Monday to Thursday run down the left column, Friday
    // to Holiday down the right.
    struct Cell
    {
        const char* name;
        int row;
        int column;
        const char* text;
    };
    const Cell cells[] = {
        {"pAllChkBox", 0, 0, "All"},     {"pMonChkBox", 1, 0, "Monday"},   {"pFriChkBox", 1, 1, "Friday"},
        {"pTueChkBox", 2, 0, "Tuesday"}, {"pSatChkBox", 2, 1, "Saturday"}, {"pWedChkBox", 3, 0, "Wednesday"},
        {"pSunChkBox", 3, 1, "Sunday"},  {"pThuChkBox", 4, 0, "Thursday"}, {"pHolidayChkBox", 4, 1, "Holiday"},
        {"pOkBtn", 5, 0, "OK"},          {"pCancelBtn", 5, 1, "Cancel"}};
    for (const Cell& cell : cells) {
        QWidget* w = grid->itemAtPosition(cell.row, cell.column)->widget();
        QCOMPARE(w->objectName(), QString::fromLatin1(cell.name));
        // The text is read as a property because the cells hold both check boxes and push buttons,
        // reached here as plain widgets.
        QCOMPARE(w->property("text").toString(), QString::fromLatin1(cell.text));
    }
    QVERIFY(box(&popup, "pAllChkBox")->inherits("morvu::CheckBox"));
    QVERIFY(popup.findChild<QPushButton*>(QStringLiteral("pOkBtn"))->inherits("morvu::PushButton"));
    QCOMPARE(popup.findChild<QPushButton*>(QStringLiteral("pCancelBtn"))->maximumWidth(), 80);
    QCOMPARE(box(&popup, "pSunChkBox")->minimumWidth(), 92);

    auto* group = popup.findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
    QVERIFY(group);
    // An exclusive group would allow only one ticked day at a time.
    QVERIFY(!group->exclusive());
    QStringList order;
    QList<int> ids;
    // buttons() lists them as they were added, row by row through the grid: Monday, Friday,
    // Tuesday and so on. The ids follow the week instead, so they read 1, 5, 2, 6. The order of
    // the popup's signals in okEmitsInGroupOrder() matches this list.
    for (QAbstractButton* b : group->buttons()) {
        order << b->objectName();
        ids << group->id(b);
    }
    QCOMPARE(order, QStringList({"pMonChkBox", "pFriChkBox", "pTueChkBox", "pSatChkBox", "pWedChkBox", "pSunChkBox",
                                 "pThuChkBox", "pHolidayChkBox"}));
    QCOMPARE(ids, QList<int>({1, 5, 2, 6, 3, 7, 4, 8}));

    ScheduleDaySelect plain(&parent, false);
    // Without the holiday its box still exists, but it is hidden and left out of the group.
    QCOMPARE(plain.findChild<QButtonGroup*>()->buttons().size(), 7);
    // isVisible() would be false for every box here, since this popup is never shown.
    QVERIFY(box(&plain, "pHolidayChkBox")->isHidden());
}

void tst_ScheduleTimeFrame::okEmitsInGroupOrder_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QList<int>>("expected");
    // Ticked as Sunday, Tuesday, Friday but reported as 5, 2, 7: the group's order, which is
    // neither the click order nor that of the week. Monday is the source day and is not reported.
    QTest::newRow("Monday: Fri, Tue, Sun")
        << false << 1 << QStringList{"pSunChkBox", "pTueChkBox", "pFriChkBox"} << QList<int>{5, 2, 7};
    QTest::newRow("Holiday ticked") << true << 3 << QStringList{"pHolidayChkBox", "pMonChkBox"} << QList<int>{1, 8};
    // Holiday can be the source as well; it is then held back and Thursday alone is reported.
    QTest::newRow("Holiday as source") << true << 8 << QStringList{"pThuChkBox"} << QList<int>{4};
    QTest::newRow("nothing ticked") << false << 2 << QStringList{} << QList<int>{};
    // Id 0 locks no box, so Monday is an ordinary day here and is reported.
    QTest::newRow("no source") << false << 0 << QStringList{"pMonChkBox"} << QList<int>{1};
}

void tst_ScheduleTimeFrame::okEmitsInGroupOrder()
{
    QFETCH(bool, holiday);
    QFETCH(int, current);
    QFETCH(QStringList, ticks);
    QFETCH(QList<int>, expected);
    QWidget parent;
    auto* popup = new ScheduleDaySelect(&parent, holiday);
    popup->SetCurCheckedDay(current);
    popup->show();
    QSignalSpy days(popup, &ScheduleDaySelect::SignalCheckedDay);
    // click() does nothing on a disabled button, so a row must not list its own source day among
    // the ticks.
    for (const QString& name : ticks)
        box(popup, qPrintable(name))->click();
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("pOkBtn")), Qt::LeftButton);
    QCOMPARE(emitted(days), expected);
    QVERIFY(!popup->isVisible());
}

void tst_ScheduleTimeFrame::allBox_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::newRow("week") << false;
    QTest::newRow("with holiday") << true;
}

void tst_ScheduleTimeFrame::allBox()
{
    QFETCH(bool, holiday);
    QWidget parent;
    ScheduleDaySelect popup(&parent, holiday);
    // Locks Monday as ticked and disabled, so the All box has to work around one box it may not
    // change.
    popup.SetCurCheckedDay(1);
    QCheckBox* all = box(&popup, "pAllChkBox");
    QSignalSpy days(&popup, &ScheduleDaySelect::SignalCheckedDay);

    all->click();
    const int boxes = holiday ? 8 : 7;
    for (int i = 0; i < boxes; ++i)
        QVERIFY2(box(&popup, kDayBoxes[i])->isChecked(), kDayBoxes[i]);
    QVERIFY(!box(&popup, "pMonChkBox")->isEnabled());
    if (!holiday)
        QVERIFY(!box(&popup, "pHolidayChkBox")->isChecked());

    box(&popup, "pWedChkBox")->click();
    // All loses its tick as soon as one day is missing, without passing that change back to the
    // other days.
    QVERIFY(!all->isChecked());
    QVERIFY(box(&popup, "pThuChkBox")->isChecked()); // unticking one leaves the others
    box(&popup, "pWedChkBox")->click();
    // With Wednesday back every day is ticked again, and the locked Monday counts as one of them.
    QVERIFY(all->isChecked());

    all->click();
    // Starts at 1 to skip Monday at index 0, which is checked on its own below.
    for (int i = 1; i < boxes; ++i)
        QVERIFY(!box(&popup, kDayBoxes[i])->isChecked());
    QVERIFY(box(&popup, "pMonChkBox")->isChecked()); // the locked source stays
    // Called directly because the popup is not shown here. Monday holds the only tick left, and a
    // source day is not reported, so the spy stays empty.
    popup.OnClickOkBtn();
    QCOMPARE(days.count(), 0);
}

void tst_ScheduleTimeFrame::currentDay()
{
    QWidget parent;
    ScheduleDaySelect popup(&parent, true);
    popup.SetCurCheckedDay(2);
    box(&popup, "pSatChkBox")->click();
    // The same day again keeps the ticks.
    popup.SetCurCheckedDay(2);
    QVERIFY(box(&popup, "pSatChkBox")->isChecked());
    QVERIFY(!box(&popup, "pTueChkBox")->isEnabled());

    // Another day unlocks the old one and clears every tick.
    popup.SetCurCheckedDay(6);
    QVERIFY(box(&popup, "pTueChkBox")->isEnabled());
    QVERIFY(!box(&popup, "pTueChkBox")->isChecked());
    // Saturday is ticked now because it is the new source, not because of the earlier click.
    QVERIFY(box(&popup, "pSatChkBox")->isChecked());
    QVERIFY(!box(&popup, "pSatChkBox")->isEnabled());

    // No day, or an id no box has, locks nothing.
    for (int id : {0, 9, -1}) {
        // Only the first pass has a lock to lift, that of Saturday. The ids 9 and -1 are then set
        // while no day is locked and must leave it that way.
        popup.SetCurCheckedDay(id);
        for (const char* name : kDayBoxes) {
            QVERIFY2(box(&popup, name)->isEnabled(), name);
            QVERIFY2(!box(&popup, name)->isChecked(), name);
        }
    }
}

void tst_ScheduleTimeFrame::closing()
{
    QWidget parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto* popup = new ScheduleDaySelect(&parent, false);
    popup->SetCurCheckedDay(1);
    // This tick stays pending throughout, so the empty spy at the end shows that neither Cancel
    // nor a press outside reports it.
    box(popup, "pTueChkBox")->click();
    QSignalSpy days(popup, &ScheduleDaySelect::SignalCheckedDay);

    popup->move(parent.mapToGlobal(QPoint(10, 10)));
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("pCancelBtn")), Qt::LeftButton);
    QVERIFY(!popup->isVisible());

    popup->show();
    // The presses below go to windowHandle(), which exists only once the popup has a native
    // window.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // Inside: stays open.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(popup->isVisible());
    // Ends the first press, so the next one counts as a new press and not as a button still held.
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Outside: closes.
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(popup->width() + 40, 5));
    // The press lies 40 px right of the popup's edge, given in the popup's own coordinates.
    // QTRY_VERIFY keeps the event loop running while it waits, so a close that comes a little
    // later still passes.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(days.count(), 0);
}

// The .moc file included below holds the meta-object code of the test class. A Q_OBJECT class
// defined in a .cpp needs it, or the program does not link.
BRENQUIL_TEST_MAIN(tst_ScheduleTimeFrame)
#include "tst_scheduletimeframe.moc"
