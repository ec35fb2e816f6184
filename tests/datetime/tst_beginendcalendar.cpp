// The begin/end range picker: its form, Confirm's check, the month bars, the
// relayed calendar signals and the time grids, driven through real clicks.
#include "TestFixture.h"

#include "PickerTestSupport.h"

#include "controls/PushButton.h"
#include "datetime/BeginEndCalendarWidget.h"
#include "datetime/TimeEditPopup_p.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

using morvu::BeginEndCalendarWidget;
using morvu::CalendarWidget;
using morvu::TimeEdit;
using namespace PickerTest;

namespace {

// confirm() compares this for equality with the plain text of the notice, so a change of wording
// or punctuation there has to be made here too.
const QString kRefusal = QStringLiteral("The start time should be earlier than the end time.");

// Two probes of local time stand in for the zone's name. 02:30 on 31 March 2024 has to be missing,
// which makes the QDateTime invalid, and the winter offset has to be 3600 seconds. A zone with the
// same rules, such as Paris, passes as well, which is enough because the rows depend on the rules
// and not on the name.
bool berlin()
{
    return !QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::LocalTime).isValid()
           && QDateTime(QDate(2024, 1, 1), QTime(12, 0), Qt::LocalTime).offsetFromUtc() == 3600;
}

} // namespace

// Drives the picker from outside: a case sets dates and times, sends real mouse events to the
// child widgets and reads back signals, labels, selections and the notice. Most cases get their
// picker from makePicker(), which puts it in m_window, and cleanup() deletes that window after
// each data row, so nothing carries over. The static helpers find the picker's parts by object
// name, so the names in its form are part of what is tested. A function ending in _data fills the
// rows for the case of the same name.
class TestBeginEndCalendar : public QObject
{
    Q_OBJECT

private:
    // A picker on a window of its own, deleted after each case together with
    // any notice the picker raised.
    BeginEndCalendarWidget* makePicker(bool withTime)
    {
        // Overwrites the pointer without deleting an earlier window, so a case that calls
        // makePicker() twice must delete m_window in between, as deleteWithGridOpen() and
        // screenshots() do.
        m_window = new QWidget;
        m_window->resize(440, 340);
        // The window is the parent and owns the picker, so callers get a pointer they need not
        // delete. The empty flags keep it an embedded child.
        auto* picker = new BeginEndCalendarWidget(m_window, withTime, Qt::WindowFlags());
        picker->move(10, 10);
        // Comes after construction because it searches the picker's existing children. The first
        // weekday decides which days of the neighbouring months a page shows: with Sunday first,
        // the row that starts on 31 March 2024 also holds 2 April, which relayedCalendarSignals()
        // clicks.
        pinFirstDay(picker);
        m_window->show();
        // QVERIFY cannot be used here, since it returns without a value and this function returns
        // a pointer. A failed exposure is therefore logged and the case goes on.
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("picker window not exposed");
        return picker;
    }

    // Searches the whole tree below the picker and needs both the name and the type to match,
    // otherwise the result is null. Most callers dereference it at once, so a renamed part shows
    // up as a crash and not as a failed comparison.
    template <typename T>
    static T* part(QWidget* picker, const char* name)
    {
        return picker->findChild<T*>(QLatin1String(name));
    }

    // Here and in the helpers below, end chooses the column: false is the begin side, true the end
    // side. That lets cases loop over {false, true}.
    static CalendarWidget* calendar(QWidget* picker, bool end)
    {
        return part<CalendarWidget>(picker, end ? "m_pEndCalendarWidget" : "m_pBeginCalendarWidget");
    }

    static TimeEdit* timeEdit(QWidget* picker, bool end)
    {
        return part<TimeEdit>(picker, end ? "m_pEndTimeEdit" : "m_pBeginTimeEdit");
    }

    // Returns the text of the picker's own month bar, not of the hidden bar inside the calendar.
    static QString label(QWidget* picker, bool end)
    {
        return part<QLabel>(picker, end ? "m_pMonthLabelEnd" : "m_pMonthLabelBegin")->text();
    }

    // An overload of the confirm() test slot, told apart by its argument. It clicks the centre of
    // the button, so Confirm runs through the button's own signal and not through a direct call of
    // the slot.
    static void confirm(QWidget* picker) { QTest::mouseClick(part<QWidget>(picker, "m_pConfirmBtn"), Qt::LeftButton); }

    // Turns null by itself when the window is destroyed, so a case may delete the window early
    // without cleanup() deleting it again.
    QPointer<QWidget> m_window;

private Q_SLOTS:
    void cleanup();
    void interface();
    void form_data();
    void form();
    void confirm_data();
    void confirm();
    void unchangedSelection_data();
    void unchangedSelection();
    void monthButtons_data();
    void monthButtons();
    void setDateShowsWhatTheCalendarsSelected();
    void setDateCopiesItsArguments();
    void relayedCalendarSignals();
    void forwarders();
    void withTimeConnectsOnce_data();
    void withTimeConnectsOnce();
    void timeGrids_data();
    void timeGrids();
    void gridsClose_data();
    void gridsClose();
    void gridFollowsTheLayout();
    void deleteWithGridOpen();
    void screenshots();
};

// QtTest calls this after every data row, also after one that failed or was skipped.
void TestBeginEndCalendar::cleanup()
{
    // Null for cases that never called makePicker(), such as form(), and for those that deleted
    // the window themselves; deleting null does nothing.
    delete m_window;
}

void TestBeginEndCalendar::interface()
{
    // Relays and hosts connect by these strings: names, letter case, argument
    // types and order all count.
    const QStringList expected = {QStringLiteral("signal SignalDateChanged(QDate,QDate)"),
                                  QStringLiteral("signal SignalDateTimeChanged(QDateTime,QDateTime)"),
                                  QStringLiteral("signal SignalClickedConfirmBtn()"),
                                  QStringLiteral("signal SignalYearMonthChanged(int,int)"),
                                  QStringLiteral("private slot OnClickedTimeEdit()"),
                                  QStringLiteral("private slot OnHidePopupTimeWnd()"),
                                  QStringLiteral("private slot OnClickedConfirmBtn()"),
                                  QStringLiteral("private slot OnPrevMonthClicked()"),
                                  QStringLiteral("private slot OnNextMonthClicked()"),
                                  QStringLiteral("private slot OnDateChanged(QDate,QDate)")};
    // Compares the whole list, so a method that is added, removed, renamed or moved fails as well.
    // moc lists signals before slots, so the four signals come first wherever the header declares
    // them.
    QCOMPARE(ownMethods(&BeginEndCalendarWidget::staticMetaObject), expected);
    QCOMPARE(BeginEndCalendarWidget::staticMetaObject.className(), "morvu::BeginEndCalendarWidget");
}

// The number in "how" picks the construction: 0 passes just the parent, 1 passes true for the
// time, 2 builds like 0 and then calls SetWithTime(). Rows 1 and 2 must end in the same form.
void TestBeginEndCalendar::form_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("timeShown");
    QTest::newRow("default constructor") << 0 << false;
    QTest::newRow("with time") << 1 << true;
    QTest::newRow("date only, then SetWithTime") << 2 << true;
}

void TestBeginEndCalendar::form()
{
    QFETCH(int, how);
    QFETCH(bool, timeShown);
    QWidget window;
    // A child of the window on the stack, which deletes it at the end of the case. The window is
    // never shown here.
    BeginEndCalendarWidget* picker =
        how == 1 ? new BeginEndCalendarWidget(&window, true, Qt::WindowFlags()) : new BeginEndCalendarWidget(&window);
    if (how == 2)
        picker->SetWithTime();

    QCOMPARE(picker->objectName(), QStringLiteral("BeginEndCalendarWidgetClassUi"));
    // Equal minimum and maximum widths fix the picker at 412 pixels, so a layout cannot stretch
    // it.
    QCOMPARE(picker->width(), 412);
    QCOMPARE(picker->minimumWidth(), 412);
    QCOMPARE(picker->maximumWidth(), 412);
    // The month labels stay empty until a date is set.
    QVERIFY(label(picker, false).isEmpty());
    QVERIFY(label(picker, true).isEmpty());
    QCOMPARE(part<QLabel>(picker, "m_pLabelToday")->text(),
             QStringLiteral("Today: ") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
    QCOMPARE(part<QLabel>(picker, "label")->text(), QStringLiteral("Begin"));
    QCOMPARE(part<QLabel>(picker, "label_2")->text(), QStringLiteral("End"));
    QCOMPARE(part<QLabel>(picker, "m_pBeginTimeLabel")->text(), QStringLiteral("Time:"));
    QCOMPARE(part<QLabel>(picker, "m_pEndTimeLabel")->text(), QStringLiteral("Time:"));
    auto* confirmBtn = part<morvu::CommandButton>(picker, "m_pConfirmBtn");
    QVERIFY(confirmBtn);
    QCOMPARE(confirmBtn->text(), QStringLiteral("Confirm"));
    QCOMPARE(confirmBtn->minimumWidth(), 85);
    QCOMPARE(part<QGridLayout>(picker, "gridLayout")->contentsMargins().top(), 0);

    // The picker's own month bars live in the headers; each calendar has one
    // of its own by the same name, hidden.
    const QList<QPair<const char*, QStringList>> headers = {
        {"m_pBeginHeader", {"m_pNavBarFrame", "m_pPrevMonthBegin", "m_pMonthLabelBegin", "m_pNextMonthBegin"}},
        {"m_pEndHeader", {"m_pNavBarFrame_2", "m_pPrevMonthEnd", "m_pMonthLabelEnd", "m_pNextMonthEnd"}}};
    // In each pair, first is the header and second lists the children it must contain.
    for (const auto& header : headers) {
        QWidget* h = part<QWidget>(picker, header.first);
        QVERIFY2(h, header.first);
        // Searches from the header and not from the picker, so a part of the right name in the
        // wrong column, or inside a calendar, does not count.
        for (const QString& name : header.second)
            QVERIFY2(h->findChild<QWidget*>(name, Qt::FindChildrenRecursively), qPrintable(name));
        // Index 1 in both lists is the previous-month button.
        QVERIFY(h->findChild<QToolButton*>(header.second.at(1))->autoRaise());
    }
    for (bool end : {false, true}) {
        QVERIFY(!calendar(picker, end)->IsHeaderVisible());
        QCOMPARE(calendar(picker, end)->width(), 191);
    }
    // isVisibleTo() asks whether the frame would show if the picker did. isVisible() would be
    // false in every row, because the window is not shown.
    QCOMPARE(part<QWidget>(picker, "m_pBeginTimeBgFrame")->isVisibleTo(picker), timeShown);
    QCOMPARE(part<QWidget>(picker, "m_pEndTimeBgFrame")->isVisibleTo(picker), timeShown);
}

// The verdict is strict: the begin must lie before the end, so equal values are refused. Rows with
// needsBerlin depend on that zone's clock changes and are skipped elsewhere.
void TestBeginEndCalendar::confirm_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QDateTime>("begin");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("needsBerlin");

    // Takes month, day, hour, minute and second in 2024, as local time, so that the clock-change
    // rows go through the machine's own zone rules.
    const auto at = [](int m, int d, int h, int min, int s = 0) {
        return QDateTime(QDate(2024, m, d), QTime(h, min, s), Qt::LocalTime);
    };
    QTest::newRow("date only, one day") << false << at(3, 5, 0, 0) << at(3, 5, 0, 0) << false << false;
    QTest::newRow("date only, next day") << false << at(3, 5, 0, 0) << at(3, 6, 0, 0) << true << false;
    QTest::newRow("date only, reversed") << false << at(3, 6, 0, 0) << at(3, 5, 0, 0) << false << false;
    QTest::newRow("time, equal") << true << at(3, 5, 10, 0) << at(3, 5, 10, 0) << false << false;
    // Seconds count: 10:00:00 to 10:00:01 is already a range.
    QTest::newRow("time, one second") << true << at(3, 5, 10, 0) << at(3, 5, 10, 0, 1) << true << false;
    QTest::newRow("time, reversed by a day") << true << at(3, 6, 9, 0) << at(3, 5, 10, 0) << false << false;
    // 02:00 to 03:00 does not exist on 2024-03-31 in Berlin.
    QTest::newRow("begin in the gap, later end") << true << at(3, 31, 2, 30) << at(3, 31, 10, 0) << false << true;
    // Together with the row above, this shows that a begin time that does not exist is refused
    // whether the end is later or earlier, so the verdict does not hang on how the two compare.
    QTest::newRow("begin in the gap, earlier end") << true << at(3, 31, 2, 30) << at(3, 31, 1, 0) << false << true;
    QTest::newRow("end in the gap") << true << at(3, 31, 1, 0) << at(3, 31, 2, 30) << false << true;
    // 02:30 on 2024-10-27 exists (twice).
    QTest::newRow("repeated hour") << true << at(10, 27, 2, 30) << at(10, 27, 3, 30) << true << true;
}

// Sets the calendars and time edits one by one instead of calling SetDateTime(). SetDateTime()
// would also set the values Confirm compares with, and Confirm would then take the selection as
// unchanged and skip the check, as unchangedSelection() shows.
void TestBeginEndCalendar::confirm()
{
    QFETCH(bool, withTime);
    QFETCH(QDateTime, begin);
    QFETCH(QDateTime, end);
    QFETCH(bool, accepted);
    QFETCH(bool, needsBerlin);
    // In another zone 02:30 on that day may be an ordinary time and the expected verdict would not
    // hold.
    if (needsBerlin && !berlin())
        QSKIP("needs TZ=Europe/Berlin, which CTest sets");

    BeginEndCalendarWidget* picker = makePicker(withTime);
    calendar(picker, false)->SetSelectedDate(begin.date());
    calendar(picker, true)->SetSelectedDate(end.date());
    timeEdit(picker, false)->setTime(begin.time());
    timeEdit(picker, true)->setTime(end.time());

    // The spies and the recorder are attached after the selection is made, so signals raised while
    // setting it up are not counted.
    QSignalSpy dates(picker, &BeginEndCalendarWidget::SignalDateChanged);
    QSignalSpy dateTimes(picker, &BeginEndCalendarWidget::SignalDateTimeChanged);
    // A spy counts one signal and cannot show how two of them interleave; the recorder keeps all
    // three in one list.
    Recorder order;
    order.watch(picker, &BeginEndCalendarWidget::SignalDateChanged, QStringLiteral("date"));
    order.watch(picker, &BeginEndCalendarWidget::SignalDateTimeChanged, QStringLiteral("dateTime"));
    order.watch(picker, &BeginEndCalendarWidget::SignalClickedConfirmBtn, QStringLiteral("clicked"));
    confirm(picker);

    const QString rangeSignal = withTime ? QStringLiteral("dateTime") : QStringLiteral("date");
    if (accepted) {
        // The exact list checks three things: the range comes before the click, each arrives once,
        // and the range signal of the other mode stays silent. It also means the spy read below
        // has an entry.
        QCOMPARE(order.names, QStringList({rangeSignal, QStringLiteral("clicked")}));
        if (withTime) {
            QCOMPARE(dateTimes.at(0).at(0).toDateTime(), begin);
            QCOMPARE(dateTimes.at(0).at(1).toDateTime(), end);
            QVERIFY(dateTimes.at(0).at(0).toDateTime().isValid());
        } else {
            QCOMPARE(dates.at(0).at(0).toDate(), begin.date());
            QCOMPARE(dates.at(0).at(1).toDate(), end.date());
        }
        QVERIFY(noticeText(m_window).isEmpty());
    } else {
        // A refused Confirm still reports the click, but no range.
        QCOMPARE(order.names, QStringList({QStringLiteral("clicked")}));
        QCOMPARE(noticeText(m_window), kRefusal);
        QVERIFY(morvu::InformationDlg::IsShown());
        // The selection stays for the user to correct.
        QCOMPARE(picker->GetSelectedBeginDate(), begin.date());
        QCOMPARE(picker->GetSelectedEndDate(), end.date());
    }
}

void TestBeginEndCalendar::unchangedSelection_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::newRow("date only") << false;
    QTest::newRow("with time") << true;
}

// First two Confirms on the range that SetDateTime() stored, then a click on another end day and
// two more Confirms. The first pair must report clicks alone, even though 20 March to 10 March is
// reversed; the second pair must report 20 March to 25 March both times.
void TestBeginEndCalendar::unchangedSelection()
{
    QFETCH(bool, withTime);
    BeginEndCalendarWidget* picker = makePicker(withTime);
    // Reversed on purpose: an unchanged selection is not checked at all.
    const QDateTime begin(QDate(2024, 3, 20), QTime(8, 0), Qt::LocalTime);
    const QDateTime end(QDate(2024, 3, 10), QTime(9, 0), Qt::LocalTime);
    picker->SetDateTime(begin, end);

    QSignalSpy dates(picker, &BeginEndCalendarWidget::SignalDateChanged);
    QSignalSpy dateTimes(picker, &BeginEndCalendarWidget::SignalDateTimeChanged);
    QSignalSpy clicked(picker, &BeginEndCalendarWidget::SignalClickedConfirmBtn);
    confirm(picker);
    confirm(picker);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(dates.count(), 0);
    QCOMPARE(dateTimes.count(), 0);
    QVERIFY(noticeText(m_window).isEmpty());

    // A real change; Confirm never updates what it compares with, so every
    // further Confirm reports the range again.
    clickDay(calendar(picker, true), QDate(2024, 3, 25));
    // Clicking a day relays the calendar's own SignalDateChanged. Without clearing it, the
    // date-only row would count 3 instead of the 2 that come from Confirm.
    dates.clear();
    confirm(picker);
    confirm(picker);
    if (withTime) {
        QCOMPARE(dateTimes.count(), 2);
        // The day comes from the click and 09:00 from the end time edit, which the click leaves
        // alone.
        QCOMPARE(dateTimes.at(1).at(1).toDateTime(), QDateTime(QDate(2024, 3, 25), QTime(9, 0), Qt::LocalTime));
        QCOMPARE(dates.count(), 0);
    } else {
        QCOMPARE(dates.count(), 2);
        QCOMPARE(dates.at(1).at(0).toDate(), QDate(2024, 3, 20));
        QCOMPARE(dates.at(1).at(1).toDate(), QDate(2024, 3, 25));
    }
    // This spy was not cleared: two Confirms before the change and two after it.
    QCOMPARE(clicked.count(), 4);
}

// Each row gives the button, the dates before and after the click, and both labels afterwards. A
// begin button also moves the end to the new begin date, whichever way it goes; an end button
// leaves the begin alone.
void TestBeginEndCalendar::monthButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("newBegin");
    QTest::addColumn<QDate>("newEnd");
    QTest::addColumn<QString>("beginLabel");
    QTest::addColumn<QString>("endLabel");

    // 31 March back one month would be 31 February, so the day drops to the last one, 29 in 2024.
    // The end then goes from 10 April to the same 29 February.
    QTest::newRow("begin back from 31 March drags the end")
        << "m_pPrevMonthBegin" << false << QDate(2024, 3, 31) << QDate(2024, 4, 10) << QDate(2024, 2, 29)
        << QDate(2024, 2, 29) << "2024.02"
        << "2024.02";
    // Going forward drags the end as well: 1 May becomes 29 February, although it was already
    // later than the new begin.
    QTest::newRow("begin forward from 31 January")
        << "m_pNextMonthBegin" << false << QDate(2024, 1, 31) << QDate(2024, 5, 1) << QDate(2024, 2, 29)
        << QDate(2024, 2, 29) << "2024.02"
        << "2024.02";
    QTest::newRow("end forward from 31 January moves the end only")
        << "m_pNextMonthEnd" << false << QDate(2024, 1, 10) << QDate(2024, 1, 31) << QDate(2024, 1, 10)
        << QDate(2024, 2, 29) << "2024.01"
        << "2024.02";
    QTest::newRow("end back") << "m_pPrevMonthEnd" << false << QDate(2024, 1, 10) << QDate(2024, 3, 31)
                              << QDate(2024, 1, 10) << QDate(2024, 2, 29) << "2024.01"
                              << "2024.02";
    // The range starts on 2024-03-01: the labels show where the calendars are.
    QTest::newRow("begin back, held by the range")
        << "m_pPrevMonthBegin" << true << QDate(2024, 3, 15) << QDate(2024, 6, 1) << QDate(2024, 3, 1)
        << QDate(2024, 3, 1) << "2024.03"
        << "2024.03";
    // One month after 20 December is 20 January 2025, past the end of the range, so the selection
    // stops at 31 December and the label stays on 2024.12.
    QTest::newRow("end forward, held by the range")
        << "m_pNextMonthEnd" << true << QDate(2024, 3, 15) << QDate(2024, 12, 20) << QDate(2024, 3, 15)
        << QDate(2024, 12, 31) << "2024.03"
        << "2024.12";
}

void TestBeginEndCalendar::monthButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, limited);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QDate, newBegin);
    QFETCH(QDate, newEnd);
    QFETCH(QString, beginLabel);
    QFETCH(QString, endLabel);

    BeginEndCalendarWidget* picker = makePicker(false);
    // The range goes in before the dates, so both the starting selection and the click are subject
    // to it.
    if (limited)
        picker->SetDateRange(QDate(2024, 3, 1), QDate(2024, 12, 31));
    picker->SetDate(begin, end);
    QTest::mouseClick(picker->findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(picker->GetSelectedBeginDate(), newBegin);
    QCOMPARE(picker->GetSelectedEndDate(), newEnd);
    QCOMPARE(label(picker, false), beginLabel);
    QCOMPARE(label(picker, true), endLabel);
    // Checks the page the calendar shows apart from the selected date and the label, since the
    // three could drift apart.
    QCOMPARE(picker->GetBeginMonthShown(), newBegin.month());
    QCOMPARE(picker->GetEndMonthShown(), newEnd.month());
}

void TestBeginEndCalendar::setDateShowsWhatTheCalendarsSelected()
{
    BeginEndCalendarWidget* picker = makePicker(false);
    picker->SetDateRange(QDate(2024, 3, 1), QDate(2024, 12, 31));
    // Both dates lie outside the range and are pulled to its ends: 25 December 2023 to 1 March
    // 2024, 5 January 2025 to 31 December 2024. The labels must show those months, not the ones
    // passed in.
    picker->SetDate(QDate(2023, 12, 25), QDate(2025, 1, 5));
    QCOMPARE(picker->GetSelectedBeginDate(), QDate(2024, 3, 1));
    QCOMPARE(picker->GetSelectedEndDate(), QDate(2024, 12, 31));
    QCOMPARE(label(picker, false), QStringLiteral("2024.03"));
    QCOMPARE(label(picker, true), QStringLiteral("2024.12"));

    // Invalid dates are the calendars' to refuse; the labels keep up.
    picker->SetDate(QDate(), QDate(2024, 5, 5));
    // The invalid begin leaves 1 March selected, while the valid end given in the same call is
    // still applied.
    QCOMPARE(picker->GetSelectedBeginDate(), QDate(2024, 3, 1));
    QCOMPARE(label(picker, false), QStringLiteral("2024.03"));
    QCOMPARE(label(picker, true), QStringLiteral("2024.05"));
}

void TestBeginEndCalendar::setDateCopiesItsArguments()
{
    // A host that follows the relayed selection (as the range edit does) writes
    // the very variables it handed in.
    BeginEndCalendarWidget* picker = makePicker(true);
    QDateTime heldBegin(QDate(2024, 3, 1), QTime(8, 0), Qt::LocalTime);
    QDateTime heldEnd(QDate(2024, 3, 7), QTime(18, 30), Qt::LocalTime);
    // The lambda runs while SetDateTime() is still working and overwrites both arguments with
    // midnight values. If the picker read them again after selecting the begin, the end would
    // become 1 March and the times 00:00 instead of 7 March, 08:00 and 18:30.
    connect(picker, &BeginEndCalendarWidget::SignalDateChanged, picker, [&](QDate b, QDate e) {
        heldBegin = QDateTime(b, QTime(0, 0), Qt::LocalTime);
        heldEnd = QDateTime(e, QTime(0, 0), Qt::LocalTime);
    });
    picker->SetDateTime(heldBegin, heldEnd);
    QCOMPARE(picker->GetSelectedBeginDate(), QDate(2024, 3, 1));
    QCOMPARE(picker->GetSelectedEndDate(), QDate(2024, 3, 7));
    QCOMPARE(timeEdit(picker, false)->time(), QTime(8, 0));
    QCOMPARE(timeEdit(picker, true)->time(), QTime(18, 30));

    QDate b(2024, 4, 1);
    QDate e(2024, 4, 9);
    // A lambda cannot be named in disconnect(), so null drops every connection of this signal that
    // has the picker as receiver. Otherwise the first lambda would go on writing to the held
    // values.
    disconnect(picker, &BeginEndCalendarWidget::SignalDateChanged, picker, nullptr);
    // The same trap for SetDate(): selecting 1 April as the begin sets e to 1 April before the end
    // is applied, yet 9 April must be selected.
    connect(picker, &BeginEndCalendarWidget::SignalDateChanged, picker, [&](QDate day, QDate) { e = day; });
    picker->SetDate(b, e);
    QCOMPARE(picker->GetSelectedEndDate(), QDate(2024, 4, 9));
}

void TestBeginEndCalendar::relayedCalendarSignals()
{
    BeginEndCalendarWidget* picker = makePicker(false);
    // Done before the spies exist, so they start at zero with both pages on March.
    picker->SetDate(QDate(2024, 3, 5), QDate(2024, 3, 20));
    QSignalSpy dates(picker, &BeginEndCalendarWidget::SignalDateChanged);
    QSignalSpy pages(picker, &BeginEndCalendarWidget::SignalYearMonthChanged);

    clickDay(calendar(picker, false), QDate(2024, 3, 12));
    QCOMPARE(dates.count(), 1);
    QCOMPARE(dates.at(0).at(0).toDate(), QDate(2024, 3, 12));
    // Both arguments carry the clicked day. This is a calendar's own signal passed on, not the
    // picker's range from 12 to 20 March.
    QCOMPARE(dates.at(0).at(1).toDate(), QDate(2024, 3, 12));
    clickDay(calendar(picker, false), QDate(2024, 3, 12));
    // Clicking the day that is already selected relays nothing.
    QCOMPARE(dates.count(), 1);

    // A day of the next month on the page moves the end calendar's page.
    clickDay(calendar(picker, true), QDate(2024, 4, 2));
    QCOMPARE(dates.count(), 2);
    QCOMPARE(dates.at(1).at(0).toDate(), QDate(2024, 4, 2));
    QCOMPARE(label(picker, true), QStringLiteral("2024.04"));
    // Just the end calendar turned its page, so one signal arrives, with year and month as
    // separate numbers, and the begin label stays on March.
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 2024);
    QCOMPARE(pages.at(0).at(1).toInt(), 4);
    QCOMPARE(label(picker, false), QStringLiteral("2024.03"));
}

void TestBeginEndCalendar::forwarders()
{
    BeginEndCalendarWidget* picker = makePicker(false);
    // The times are chosen to show that just the dates limit the calendars: 1 March stays
    // selectable despite 23:00, and 10 March despite 01:00.
    picker->SetDateTimeRange(QDateTime(QDate(2024, 3, 1), QTime(23, 0)), QDateTime(QDate(2024, 3, 10), QTime(1, 0)));
    for (bool end : {false, true}) {
        QCOMPARE(calendar(picker, end)->GetMinimumDate(), QDate(2024, 3, 1));
        QCOMPARE(calendar(picker, end)->GetMaximumDate(), QDate(2024, 3, 10));
    }
    // A different day and colour on each side, so a call that reached the wrong calendar would
    // show.
    picker->SetBeginCalendarDayMarkColor(QDate(2024, 3, 2), Qt::red);
    picker->SetEndCalendarDayMarkColor(QDate(2024, 3, 3), Qt::blue);
    QCOMPARE(calendar(picker, false)->GetColorByTickType(QDate(2024, 3, 2)), QColor(Qt::red));
    // A day without a mark gives an invalid colour; the checks after clearing rely on that too.
    QVERIFY(!calendar(picker, false)->GetColorByTickType(QDate(2024, 3, 3)).isValid());
    QCOMPARE(calendar(picker, true)->GetColorByTickType(QDate(2024, 3, 3)), QColor(Qt::blue));
    picker->ClearBeginMark();
    QVERIFY(!calendar(picker, false)->GetColorByTickType(QDate(2024, 3, 2)).isValid());
    QVERIFY(calendar(picker, true)->GetColorByTickType(QDate(2024, 3, 3)).isValid());
    picker->ClearEndMark();
    QVERIFY(!calendar(picker, true)->GetColorByTickType(QDate(2024, 3, 3)).isValid());
    // No date is set in this case. The range lies wholly in 2024, so both pages must be in that
    // year whatever today is.
    QCOMPARE(picker->GetBeginYearShown(), 2024);
    QCOMPARE(picker->GetEndYearShown(), 2024);
}

void TestBeginEndCalendar::withTimeConnectsOnce_data()
{
    QTest::addColumn<bool>("constructedWithTime");
    QTest::addColumn<int>("calls");
    QTest::newRow("with time, then SetWithTime") << true << 1;
    QTest::newRow("SetWithTime twice") << false << 2;
    QTest::newRow("SetWithTime three times") << false << 3;
}

// Counts connections in the dump of the sending object, since a doubled connection would run the
// slot twice per click and could go unnoticed in the other cases. The picker has no parent and is
// never shown.
void TestBeginEndCalendar::withTimeConnectsOnce()
{
    QFETCH(bool, constructedWithTime);
    QFETCH(int, calls);
    BeginEndCalendarWidget picker(nullptr, constructedWithTime, Qt::WindowFlags());
    for (int i = 0; i < calls; ++i)
        picker.SetWithTime();
    for (bool end : {false, true}) {
        QCOMPARE(connectionsTo(timeEdit(&picker, end), "OnClickedTimeEdit()"), 1);
        // SignalClicked and SignalYearMonthChanged.
        QCOMPARE(connectionsTo(calendar(&picker, end), "OnHidePopupTimeWnd()"), 2);
    }
}

// selected is the text of the cell highlighted when the grid opens, empty for none; row and column
// name the cell then pressed, and result is the time in the edit afterwards.
void TestBeginEndCalendar::timeGrids_data()
{
    QTest::addColumn<bool>("end");
    QTest::addColumn<int>("section");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QTime>("result");

    // The 250 milliseconds must survive in the results, as must the sections that were not
    // clicked.
    const QTime t(8, 35, 37, 250);
    // The rows fit grids six cells wide. The hour is row * 6 + column, so row 2, column 1 is 13.
    // Minutes and seconds go in steps of five: row 1, column 5 is cell 11, which is 55.
    QTest::newRow("begin hour") << false << 0 << t << "8" << 2 << 1 << QTime(13, 35, 37, 250);
    QTest::newRow("end hour") << true << 0 << QTime(23, 0, 0) << "23" << 0 << 0 << QTime(0, 0, 0);
    QTest::newRow("begin minute") << false << 1 << t << "35" << 0 << 2 << QTime(8, 10, 37, 250);
    QTest::newRow("end second, a multiple of 5") << true << 2 << QTime(8, 35, 40) << "40" << 1 << 5 << QTime(8, 35, 55);
    // 37 is not a multiple of five, so no cell is highlighted, but a press still sets the second.
    QTest::newRow("begin second, no such cell") << false << 2 << t << "" << 0 << 1 << QTime(8, 35, 5, 250);
}

void TestBeginEndCalendar::timeGrids()
{
    QFETCH(bool, end);
    QFETCH(int, section);
    QFETCH(QTime, time);
    QFETCH(QString, selected);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QTime, result);

    BeginEndCalendarWidget* picker = makePicker(true);
    TimeEdit* edit = timeEdit(picker, end);
    edit->setTime(time);
    QVERIFY(clickSection(edit, section));

    QWidget* grid = nullptr;
    // Looks at direct children alone, so the grid has to be parented to the picker itself. Hidden
    // ones are found too, so the check below fails if the grid of the other kind merely exists.
    const auto grids = picker->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame* frame : grids) {
        if (qobject_cast<morvu::HourTimeEditPopup*>(frame) || qobject_cast<morvu::MinuteTimeEditPopup*>(frame)) {
            QVERIFY2(!grid, "one grid only");
            grid = frame;
        }
    }
    QVERIFY(grid);
    // Hours have a grid of their own; minutes and seconds share the other one.
    QCOMPARE(bool(qobject_cast<morvu::HourTimeEditPopup*>(grid)), section == 0);
    QVERIFY(grid->isVisible());
    QVERIFY(grid->isWindow() == false);
    QCOMPARE(selectedCell(grid), selected);
    // Directly above the edit, right-aligned with it.
    const QPoint editTopRight = edit->parentWidget()->mapTo(picker, edit->geometry().topRight());
    // The edit's geometry is relative to its parent, so the corner is mapped from there into the
    // picker's coordinates, in which the grid's position is given.
    QCOMPARE(grid->pos(), editTopRight - QPoint(grid->width(), grid->height()));

    pressCell(grid, row, column);
    QVERIFY(!grid->isVisible());
    QCOMPARE(edit->time(), result);
    // The other column must keep its initial 00:00.
    QCOMPARE(timeEdit(picker, !end)->time(), QTime(0, 0));
}

void TestBeginEndCalendar::gridsClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("day clicked") << "day";
    QTest::newRow("page changed") << "page";
    QTest::newRow("press on the background") << "background";
    QTest::newRow("picker hidden") << "hide";
    QTest::newRow("other column's edit") << "other";
}

void TestBeginEndCalendar::gridsClose()
{
    QFETCH(QString, how);
    BeginEndCalendarWidget* picker = makePicker(true);
    // Runs before the grid opens, and puts both pages on March. The click on 14 March below then
    // turns no page, so that row tests the day click by itself.
    picker->SetDate(QDate(2024, 3, 5), QDate(2024, 3, 6));
    QVERIFY(clickSection(timeEdit(picker, false), 0));
    auto* hour = picker->findChild<morvu::HourTimeEditPopup*>();
    QVERIFY(hour && hour->isVisible());

    if (how == QLatin1String("day")) {
        clickDay(calendar(picker, true), QDate(2024, 3, 14));
    } else if (how == QLatin1String("page")) {
        QTest::mouseClick(picker->findChild<QToolButton*>(QStringLiteral("m_pNextMonthEnd")), Qt::LeftButton);
    } else if (how == QLatin1String("background")) {
        const QPoint p(2, picker->height() - 2);
        // Makes sure the point is bare background, so the press reaches the picker and not one of
        // its children.
        QVERIFY(!picker->childAt(p));
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, p);
    } else if (how == QLatin1String("hide")) {
        // A child of a hidden picker is never visible, so hiding alone would prove nothing. After
        // show() a grid that had not been hidden itself would come back.
        picker->hide();
        picker->show();
    } else if (how == QLatin1String("other")) {
        // Opening the end column's minute grid must close the begin column's hour grid, so two
        // grids are never open together.
        QVERIFY(clickSection(timeEdit(picker, true), 1));
        auto* minute = picker->findChild<morvu::MinuteTimeEditPopup*>();
        QVERIFY(minute && minute->isVisible());
    }
    QVERIFY(!hour->isVisible());
}

void TestBeginEndCalendar::gridFollowsTheLayout()
{
    BeginEndCalendarWidget* picker = makePicker(true);
    TimeEdit* edit = timeEdit(picker, false);
    QVERIFY(clickSection(edit, 1));
    auto* minute = picker->findChild<morvu::MinuteTimeEditPopup*>();
    QVERIFY(minute && minute->isVisible());
    const QPoint first = minute->pos();
    // Closes the grid with a press on the background, as in gridsClose(), so that the next click
    // opens it afresh.
    QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(2, picker->height() - 2));
    QVERIFY(!minute->isVisible());

    // The edit's right edge moves in: the grid must follow it, not stay where
    // it was first put.
    auto* frameLayout = part<QGridLayout>(picker, "gridLayout_2");
    frameLayout->setContentsMargins(2, 2, 40, 4);
    // Applies the new margins at once. Otherwise the layout would wait for the event loop and the
    // edit could still be in its old place.
    frameLayout->activate();
    QVERIFY(clickSection(edit, 1));
    QVERIFY(minute->isVisible());
    const QPoint editTopRight = edit->parentWidget()->mapTo(picker, edit->geometry().topRight());
    QCOMPARE(minute->pos(), editTopRight - QPoint(minute->width(), minute->height()));
    // Only the right margin matters here: it goes from 2 to 40, so the grid moves 38 pixels to the
    // left and keeps its height.
    QCOMPARE(minute->pos(), first - QPoint(38, 0));
}

// Deletes the picker while an hour grid, then a minute grid, is still open. Nothing is compared
// afterwards; the case passes if the deletion and the events after it do not crash.
void TestBeginEndCalendar::deleteWithGridOpen()
{
    for (int section : {0, 1}) {
        BeginEndCalendarWidget* picker = makePicker(true);
        QVERIFY(clickSection(timeEdit(picker, true), section));
        QVERIFY(picker
                    ->findChild<QFrame*>(section == 0 ? QStringLiteral("HourTimeEditPopupClass")
                                                      : QStringLiteral("MinuteTimeEditPopupClass"))
                    ->isVisible());
        delete picker;
        // Delivers events still queued from the click and the deletion, while the window is alive.
        QCoreApplication::processEvents();
        // Clears m_window before the next round builds a new window.
        delete m_window;
    }
}

void TestBeginEndCalendar::screenshots()
{
    BeginEndCalendarWidget* plain = makePicker(false);
    plain->SetDate(QDate(2024, 3, 5), QDate(2024, 3, 12));
    BrenquilTest::saveGrab(plain, QStringLiteral("beginend_date_only"));
    // The second makePicker() would otherwise overwrite the pointer and leave this window behind.
    delete m_window;

    BeginEndCalendarWidget* timed = makePicker(true);
    timed->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30)), QDateTime(QDate(2024, 3, 12), QTime(18, 45)));
    // Makes room for the timed picker, which adjustSize() then brings to its preferred size before
    // the grid is placed.
    m_window->resize(440, 360);
    timed->adjustSize();
    QVERIFY(clickSection(timeEdit(timed, false), 0));
    BrenquilTest::saveGrab(timed, QStringLiteral("beginend_with_time_hour_grid"));
    // Opening this grid closes the hour grid, so the second picture shows the minute grid alone.
    QVERIFY(clickSection(timeEdit(timed, true), 1));
    BrenquilTest::saveGrab(timed, QStringLiteral("beginend_with_time_minute_grid"));
}

BRENQUIL_TEST_MAIN(TestBeginEndCalendar)
#include "tst_beginendcalendar.moc"
