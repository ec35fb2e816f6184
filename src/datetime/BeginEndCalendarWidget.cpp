/*
 * Lets the user choose a begin and an end date, optionally with times, from two calendars side by
 * side. Setters store the given values as a baseline and show them; the confirm slot compares the
 * current choice with that baseline, refuses a begin that is not before the end, and otherwise
 * emits the new pair. Signals of the calendars are relayed outward as they come, so
 * SignalDateChanged is also heard without a confirm. Shared slots use sender() to tell the begin
 * side from the end side, so they do their work only when called through a signal.
 */
#include "datetime/BeginEndCalendarWidget.h"

#include "Dialogs/InformationDlg.h"
#include "datetime/CalendarPopup_p.h"
#include "datetime/TimeEditPopup_p.h"

#include "ui_BeginEndCalendarWidget.h"

#include <QHideEvent>
#include <QMouseEvent>

namespace morvu {

namespace {

// Text for the month labels: 5 March 2024 gives "2024.03". An invalid date gives an empty string.
QString monthText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy.MM"));
}

} // namespace

// Starts without times: Init() hides both time frames, and SetWithTime() can bring them in later.
BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget* parent, Qt::WindowFlags f)
    : BeginEndCalendarWidget(parent, false, f)
{}

BeginEndCalendarWidget::BeginEndCalendarWidget(QWidget* parent, bool withTime, Qt::WindowFlags f)
    : QWidget(parent, f),
      m_pUi(nullptr),
      m_bWithTime(withTime),
      m_pHourPopup{nullptr, nullptr},
      m_pMinutePopup{nullptr, nullptr}
{
    Init();
}

BeginEndCalendarWidget::~BeginEndCalendarWidget()
{
    // Frees only the object holding the pointers; the widgets it names are children of this one
    // and go with it.
    delete m_pUi;
}

// Runs once, from the constructor. The order of the connections matters, as Qt calls the receivers
// of a signal in the order they were connected.
void BeginEndCalendarWidget::Init()
{
    m_pUi = new Ui_BeginEndCalendarWidgetClassUi;
    m_pUi->setupUi(this);
    // Needs the calendar that setupUi has just made. Two calendars and 30 pixels: a calendar 240
    // wide gives 510.
    setFixedWidth(m_pUi->m_pBeginCalendarWidget->width() * 2 + 30);

    // The check runs before anyone who closes a pop-up on the relay.
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedConfirmBtn()));

    // The month labels and arrow buttons of this form stand in for the calendars' own headers.
    m_pUi->m_pBeginCalendarWidget->SetHeaderVisible(false);
    connect(m_pUi->m_pPrevMonthBegin, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonthBegin, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));
    m_pUi->m_pEndCalendarWidget->SetHeaderVisible(false);
    connect(m_pUi->m_pPrevMonthEnd, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonthEnd, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));

    // Connected before the relays further down, so the month label is already up to date when a
    // receiver outside hears of the change.
    connect(m_pUi->m_pBeginCalendarWidget, SIGNAL(SignalDateChanged(QDate, QDate)), this,
            SLOT(OnDateChanged(QDate, QDate)));
    connect(m_pUi->m_pEndCalendarWidget, SIGNAL(SignalDateChanged(QDate, QDate)), this,
            SLOT(OnDateChanged(QDate, QDate)));

    if (m_bWithTime) {
        ConnectTimeParts();
    } else {
        m_pUi->m_pBeginTimeBgFrame->hide();
        m_pUi->m_pEndTimeBgFrame->hide();
    }

    connect(m_pUi->m_pBeginCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this,
            SIGNAL(SignalYearMonthChanged(int, int)));
    connect(m_pUi->m_pBeginCalendarWidget, SIGNAL(SignalDateChanged(QDate, QDate)), this,
            SIGNAL(SignalDateChanged(QDate, QDate)));
    connect(m_pUi->m_pEndCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this,
            SIGNAL(SignalYearMonthChanged(int, int)));
    connect(m_pUi->m_pEndCalendarWidget, SIGNAL(SignalDateChanged(QDate, QDate)), this,
            SIGNAL(SignalDateChanged(QDate, QDate)));

    m_pUi->m_pLabelToday->setText(tr("Today") + QStringLiteral(": ")
                                  + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
}

// Opens a time grid on a click in a time edit, and closes it as soon as the user turns to a
// calendar by clicking a day or changing the month.
void BeginEndCalendarWidget::ConnectTimeParts()
{
    connect(m_pUi->m_pBeginTimeEdit, SIGNAL(signalClicked()), this, SLOT(OnClickedTimeEdit()));
    connect(m_pUi->m_pEndTimeEdit, SIGNAL(signalClicked()), this, SLOT(OnClickedTimeEdit()));
    connect(m_pUi->m_pBeginCalendarWidget, SIGNAL(SignalClicked(QDate)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pBeginCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pEndCalendarWidget, SIGNAL(SignalClicked(QDate)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pEndCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this, SLOT(OnHidePopupTimeWnd()));
}

void BeginEndCalendarWidget::SetWithTime()
{
    // A second call would connect everything twice and open each grid twice.
    if (m_bWithTime)
        return;
    // Also switches the confirm slot to comparing and emitting dates with times.
    m_bWithTime = true;
    ConnectTimeParts();
    m_pUi->m_pBeginTimeBgFrame->show();
    m_pUi->m_pEndTimeBgFrame->show();
}

// The baseline takes the date asked for, not the one the calendar ends up with. If the 12th is
// asked for and the calendar clamps it to the 10th, confirming counts as a change, because the
// 10th differs from the stored 12th.
void BeginEndCalendarWidget::SetDate(const QDate& begin, const QDate& end)
{
    // The relayed SignalDateChanged may change the caller's variables behind
    // these references.
    const QDate b = begin;
    const QDate e = end;
    m_dtBegin = b;
    m_pUi->m_pBeginCalendarWidget->SetSelectedDate(b);
    // The calendar may have refused or clamped the date: show what it selected.
    m_pUi->m_pMonthLabelBegin->setText(monthText(m_pUi->m_pBeginCalendarWidget->GetSelectedDate()));
    m_dtEnd = e;
    m_pUi->m_pEndCalendarWidget->SetSelectedDate(e);
    m_pUi->m_pMonthLabelEnd->setText(monthText(m_pUi->m_pEndCalendarWidget->GetSelectedDate()));
}

void BeginEndCalendarWidget::SetDateTime(const QDateTime& begin, const QDateTime& end)
{
    // SetDate() below can emit before the times are read, so the copies it makes itself would come
    // too late for them.
    const QDateTime b = begin;
    const QDateTime e = end;
    SetDate(b.date(), e.date());
    // Stored and set even while the time frames are hidden, so a later SetWithTime() shows these
    // times.
    m_tmBegin = b.time();
    m_pUi->m_pBeginTimeEdit->setTime(m_tmBegin);
    m_tmEnd = e.time();
    m_pUi->m_pEndTimeEdit->setTime(m_tmEnd);
}

void BeginEndCalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    // Copied because setting the first calendar's range may set off relayed signals, whose
    // receivers could change the caller's variables before the second calendar is set.
    const QDate lo = min;
    const QDate hi = max;
    m_pUi->m_pBeginCalendarWidget->SetDateRange(lo, hi);
    m_pUi->m_pEndCalendarWidget->SetDateRange(lo, hi);
}

// Only the dates limit the choice: a minimum of 10 March 14:00 still admits 10 March 08:00.
void BeginEndCalendarWidget::SetDateTimeRange(const QDateTime& min, const QDateTime& max)
{
    SetDateRange(min.date(), max.date());
}

void BeginEndCalendarWidget::SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pUi->m_pBeginCalendarWidget->SetDayMarkColor(date, color);
}

void BeginEndCalendarWidget::SetEndCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pUi->m_pEndCalendarWidget->SetDayMarkColor(date, color);
}

void BeginEndCalendarWidget::ClearBeginMark()
{
    m_pUi->m_pBeginCalendarWidget->ClearAllDayMark();
}

void BeginEndCalendarWidget::ClearEndMark()
{
    m_pUi->m_pEndCalendarWidget->ClearAllDayMark();
}

QDate BeginEndCalendarWidget::GetSelectedBeginDate() const
{
    return m_pUi->m_pBeginCalendarWidget->GetSelectedDate();
}

QDate BeginEndCalendarWidget::GetSelectedEndDate() const
{
    return m_pUi->m_pEndCalendarWidget->GetSelectedDate();
}

int BeginEndCalendarWidget::GetBeginYearShown() const
{
    return m_pUi->m_pBeginCalendarWidget->GetYearShown();
}

int BeginEndCalendarWidget::GetBeginMonthShown() const
{
    return m_pUi->m_pBeginCalendarWidget->GetMonthShown();
}

int BeginEndCalendarWidget::GetEndYearShown() const
{
    return m_pUi->m_pEndCalendarWidget->GetYearShown();
}

int BeginEndCalendarWidget::GetEndMonthShown() const
{
    return m_pUi->m_pEndCalendarWidget->GetMonthShown();
}

void BeginEndCalendarWidget::mousePressEvent(QMouseEvent* event)
{
    HideTimeGrids();
    QWidget::mousePressEvent(event);
}

// A time grid still open is closed along with the calendars.
void BeginEndCalendarWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    HideTimeGrids();
}

void BeginEndCalendarWidget::HideTimeGrids()
{
    // The constructor sets these pointers to null, so each is tested before use. The casts give
    // the list a single element type.
    for (QWidget* grid : {static_cast<QWidget*>(m_pMinutePopup[0]), static_cast<QWidget*>(m_pMinutePopup[1]),
                          static_cast<QWidget*>(m_pHourPopup[0]), static_cast<QWidget*>(m_pHourPopup[1])}) {
        if (grid)
            grid->hide();
    }
}

// Column 0 is the begin side and 1 the end side, matching the indexes of the two pop-up arrays.
// Any other sender, or a direct call, leaves the column at -1 and does nothing.
void BeginEndCalendarWidget::OnClickedTimeEdit()
{
    int column = -1;
    if (sender() == m_pUi->m_pBeginTimeEdit)
        column = 0;
    else if (sender() == m_pUi->m_pEndTimeEdit)
        column = 1;
    if (column < 0)
        return;
    TimeEdit* edit = column == 0 ? m_pUi->m_pBeginTimeEdit : m_pUi->m_pEndTimeEdit;

    // Only one grid is open at a time.
    const int other = 1 - column;
    if (m_pMinutePopup[other])
        m_pMinutePopup[other]->hide();
    if (m_pHourPopup[other])
        m_pHourPopup[other]->hide();

    // When no grid could be opened, whatever is still showing is closed as well.
    if (!OpenTimeGrid(this, edit, m_pHourPopup[column], m_pMinutePopup[column]))
        OnHidePopupTimeWnd();
}

void BeginEndCalendarWidget::OnHidePopupTimeWnd()
{
    HideTimeGrids();
}

// Emits at most one signal. Returning early does not hold back SignalClickedConfirmBtn, which is
// connected to the button separately and follows in every case.
void BeginEndCalendarWidget::OnClickedConfirmBtn()
{
    const QDate beginDate = m_pUi->m_pBeginCalendarWidget->GetSelectedDate();
    const QDate endDate = m_pUi->m_pEndCalendarWidget->GetSelectedDate();
    const QString refusal = tr("The start time should be earlier than the end time.");

    if (m_bWithTime) {
        const QTime beginTime = m_pUi->m_pBeginTimeEdit->time();
        const QTime endTime = m_pUi->m_pEndTimeEdit->time();
        // Tested before the order of the two, so confirming the values that were set brings
        // neither a message nor a signal, even if they are equal.
        if (beginDate == m_dtBegin && endDate == m_dtEnd && beginTime == m_tmBegin && endTime == m_tmEnd)
            return;
        const QDateTime begin(beginDate, beginTime, Qt::LocalTime);
        const QDateTime end(endDate, endTime, Qt::LocalTime);
        // A time in a daylight-saving gap makes an invalid value, which would
        // compare below every valid one and so pass as an early begin.
        if (!begin.isValid() || !end.isValid() || begin >= end) {
            InformationDlg::ShowInformationAtScreenRightBottom(refusal, this, false, false, false);
            return;
        }
        emit SignalDateTimeChanged(begin, end);
        return;
    }

    if (beginDate == m_dtBegin && endDate == m_dtEnd)
        return;
    // Without times the begin must be at least a day earlier: 5 May to 5 May is refused here,
    // while with times 5 May 09:00 to 10:00 passes. An invalid date sorts below every valid one,
    // so it needs its own test.
    if (!beginDate.isValid() || !endDate.isValid() || beginDate >= endDate) {
        InformationDlg::ShowInformationAtScreenRightBottom(refusal, this, false, false, false);
        return;
    }
    emit SignalDateChanged(beginDate, endDate);
}

void BeginEndCalendarWidget::OnPrevMonthClicked()
{
    StepMonth(-1);
}

void BeginEndCalendarWidget::OnNextMonthClicked()
{
    StepMonth(1);
}

// Moves the selected date, not just the month shown. addMonths shortens the day where the month is
// too short, and the next step starts from there: 31 March 2023 back gives 28 February, and
// forward again 28 March.
void BeginEndCalendarWidget::StepMonth(int step)
{
    CalendarWidget* begin = m_pUi->m_pBeginCalendarWidget;
    CalendarWidget* end = m_pUi->m_pEndCalendarWidget;
    // Still the arrow button that was clicked, because the slot calls this function directly.
    const QObject* from = sender();
    if (from == m_pUi->m_pPrevMonthBegin || from == m_pUi->m_pNextMonthBegin) {
        // The end calendar follows the begin one to the same date.
        const QDate d = begin->GetSelectedDate().addMonths(step);
        // The label is read back from the calendar afterwards, since the calendar may not have
        // taken the date as asked.
        begin->SetSelectedDate(d);
        m_pUi->m_pMonthLabelBegin->setText(monthText(begin->GetSelectedDate()));
        end->SetSelectedDate(d);
        m_pUi->m_pMonthLabelEnd->setText(monthText(end->GetSelectedDate()));
    } else if (from == m_pUi->m_pPrevMonthEnd || from == m_pUi->m_pNextMonthEnd) {
        // The end side moves alone; the begin calendar keeps its date.
        const QDate d = end->GetSelectedDate().addMonths(step);
        end->SetSelectedDate(d);
        m_pUi->m_pMonthLabelEnd->setText(monthText(end->GetSelectedDate()));
    }
}

// Keeps the labels right when a date changes in a calendar itself rather than through the arrows.
// The first argument is used for the begin calendar and the second for the end one.
void BeginEndCalendarWidget::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    if (sender() == m_pUi->m_pBeginCalendarWidget)
        m_pUi->m_pMonthLabelBegin->setText(monthText(dtBegin));
    else if (sender() == m_pUi->m_pEndCalendarWidget)
        m_pUi->m_pMonthLabelEnd->setText(monthText(dtEnd));
}

} // namespace morvu
