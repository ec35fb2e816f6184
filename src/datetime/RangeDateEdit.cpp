/*
 * Two read-only line edits that hold a range and open a calendar pop-up from their right button,
 * one for dates and one for dates with times. Ranges from the pop-up and from the setters go
 * through one slot in each class, which checks them, writes the text and emits a signal only when
 * the held range changes. Each time the pop-up opens, the held range is loaded into it first, with
 * signals that could pass for a user's choice held back.
 */
#include "datetime/RangeDateEdit.h"
#include "brenquil_logging_p.h"

#include "Dialogs/InformationDlg.h"
#include "core/CommonFunctions.h"
#include "datetime/CalendarPopup_p.h"

#include <QSignalBlocker>

namespace morvu {

namespace {

const char kDateFormat[] = "yyyy.MM.dd";
const char kDateTimeFormat[] = "yyyy.MM.dd hh:mm:ss";

// Under the edit, left-aligned; above it or further left where the screen ends.
void showBelow(QWidget* popup, QWidget* edit)
{
    const QRect anchor(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    popup->move(GetBorderAvailableGeometry(anchor, popup).topLeft());
    popup->show();
}

} // namespace

// --- RangeDateEdit -------------------------------------------------------------

RangeDateEdit::RangeDateEdit(QWidget* parent) : FancyLineEdit(parent), m_pPopup(nullptr)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(QStringLiteral(":/Ombrell/ComboBox/Images/Public/Control/ComboBox/DateBox.png")));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    // The held range starts as today while no text is set, so setting today's range later fills in
    // the text without a signal.
    m_dtBegin = m_dtEnd = QDate::currentDate();
    connect(this, SIGNAL(SignalRightButtonClicked()), this, SLOT(OnShowCalendar()));
}

RangeDateEdit::~RangeDateEdit()
{
    // The pop-up goes with the edit; nothing it says may reach a half-destroyed
    // edit.
    if (m_pPopup)
        m_pPopup->disconnect(this);
}

void RangeDateEdit::SetDateRange(const QDate& begin, const QDate& end)
{
    OnDateChanged(begin, end);
}

void RangeDateEdit::GetDateRange(QDate& begin, QDate& end)
{
    begin = m_dtBegin;
    end = m_dtEnd;
}

// Toggles the pop-up, which is created on first use as a child of the edit: a call while it is
// visible only hides it.
void RangeDateEdit::OnShowCalendar()
{
    if (!m_pPopup) {
        m_pPopup = new BeginEndCalendarTimePopup(false, this);
        connect(m_pPopup, SIGNAL(SignalDateChanged(QDate, QDate)), this, SLOT(OnDateChanged(QDate, QDate)));
        // The picker stays silent on Confirm when its calendars are back on
        // what it was opened with; that pair is still the user's choice.
        connect(m_pPopup, &BeginEndCalendarTimePopup::SignalClickedConfirmBtn, this, [this] {
            const QDate begin = m_pPopup->GetSelectedBeginDate();
            const QDate end = m_pPopup->GetSelectedEndDate();
            // A differing pair is left to SignalDateChanged. The comparison is with the pair at
            // opening, since the held range may have been set anew while the pop-up was up.
            if (begin == m_dtOpenedBegin && end == m_dtOpenedEnd)
                OnDateChanged(begin, end);
        });
    } else if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // Selecting the held dates is no choice of the user's: it must not
    // overwrite the held range with begin-begin and then end-end.
    {
        const QSignalBlocker blocker(m_pPopup);
        m_pPopup->SetDate(m_dtBegin, m_dtEnd);
    }
    m_dtOpenedBegin = m_dtBegin;
    m_dtOpenedEnd = m_dtEnd;
    showBelow(m_pPopup, this);
}

// An invalid date leaves text and range as they were. The text is written before the comparison,
// so a range equal to the held one still renews the text but emits nothing.
void RangeDateEdit::OnDateChanged(QDate dtBegin, QDate dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid()) {
        qCDebug(lcDateTime) << "RangeDateEdit: invalid range ignored:" << dtBegin << dtEnd;
        return;
    }
    setText(dtBegin.toString(QLatin1String(kDateFormat)) + QLatin1Char('-')
            + dtEnd.toString(QLatin1String(kDateFormat)));
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    emit SignalDateChanged(dtBegin, dtEnd);
}

// --- RangeDateTimeEdit ---------------------------------------------------------

RangeDateTimeEdit::RangeDateTimeEdit(QWidget* parent) : FancyLineEdit(parent), m_pPopup(nullptr)
{
    setReadOnly(true);
    SetButtonPixmap(Right, QPixmap(QStringLiteral(":/morvu/ComboBox/Images/ComboBox/DateBox.png")));
    SetButtonVisible(Right, true);
    SetAutoHideButton(Right, false);
    connect(this, SIGNAL(SignalRightButtonClicked()), this, SLOT(onShowCalendar()));
    m_dtBegin = QDateTime::currentDateTime();
    m_dtEnd = m_dtBegin;
    // Created here and not on first use, because the mark and month methods pass straight to it
    // without a null test.
    m_pPopup = new BeginEndCalendarTimePopup(true, this);
    connect(m_pPopup, SIGNAL(SignalDateTimeChanged(QDateTime, QDateTime)), this,
            SLOT(onDateTimeChanged(QDateTime, QDateTime)));
    // Both are relayed signal to signal; they tell hosts what the picker shows and do not change
    // the held range.
    connect(m_pPopup, SIGNAL(SignalDateChanged(QDate, QDate)), this, SIGNAL(signalDateChanged(QDate, QDate)));
    connect(m_pPopup, SIGNAL(SignalYearMonthChanged(int, int)), this, SIGNAL(signalYearMonthChanged(int, int)));
}

RangeDateTimeEdit::~RangeDateTimeEdit()
{
    m_pPopup->disconnect(this);
}

void RangeDateTimeEdit::setDateTimeRange(const QDateTime& begin, const QDateTime& end)
{
    onDateTimeChanged(begin, end);
}

// Gives the last accepted range; the getSelected methods ask the pop-up instead, whose selection
// can already differ.
void RangeDateTimeEdit::getDateTimeRange(QDateTime& begin, QDateTime& end)
{
    begin = m_dtBegin;
    end = m_dtEnd;
}

void RangeDateTimeEdit::clearBeginMark()
{
    m_pPopup->ClearBeginMark();
}

void RangeDateTimeEdit::clearEndMark()
{
    m_pPopup->ClearEndMark();
}

void RangeDateTimeEdit::setBeginCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pPopup->SetBeginCalendarDayMarkColor(date, color);
}

void RangeDateTimeEdit::setEndCalendarDayMarkColor(const QDate& date, const QColor& color)
{
    m_pPopup->SetEndCalendarDayMarkColor(date, color);
}

QDate RangeDateTimeEdit::getSelectedBeginDate() const
{
    return m_pPopup->GetSelectedBeginDate();
}

QDate RangeDateTimeEdit::getSelectedEndDate() const
{
    return m_pPopup->GetSelectedEndDate();
}

int RangeDateTimeEdit::getBeginYearShown() const
{
    return m_pPopup->GetBeginYearShown();
}

int RangeDateTimeEdit::getBeginMonthShown() const
{
    return m_pPopup->GetBeginMonthShown();
}

int RangeDateTimeEdit::getEndYearShown() const
{
    return m_pPopup->GetEndYearShown();
}

int RangeDateTimeEdit::getEndMonthShown() const
{
    return m_pPopup->GetEndMonthShown();
}

void RangeDateTimeEdit::onShowCalendar()
{
    if (m_pPopup->isVisible()) {
        m_pPopup->hide();
        return;
    }
    // Selecting the held dates is no change of the user's. Only this relay is
    // cut: hosts mark the months shown from signalYearMonthChanged.
    disconnect(m_pPopup, SIGNAL(SignalDateChanged(QDate, QDate)), this, SIGNAL(signalDateChanged(QDate, QDate)));
    m_pPopup->SetDateTime(m_dtBegin, m_dtEnd);
    connect(m_pPopup, SIGNAL(SignalDateChanged(QDate, QDate)), this, SIGNAL(signalDateChanged(QDate, QDate)));
    // Sent after the calendars are given the held range and before the pop-up is shown, so hosts
    // can set day marks in time for the first view.
    emit signalCalendarShow();
    showBelow(m_pPopup, this);
}

void RangeDateTimeEdit::onDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd)
{
    if (!dtBegin.isValid() || !dtEnd.isValid()) {
        qCDebug(lcDateTime) << "RangeDateTimeEdit: invalid range ignored:" << dtBegin << dtEnd;
        return;
    }
    // Calendar dates count, not 24-hour periods.
    if (dtEnd.date() > dtBegin.addDays(6).date()) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("The time range out of 7 days."), this, false, false,
                                                           false);
        return;
    }
    setText(dtBegin.toString(QLatin1String(kDateTimeFormat)) + QLatin1Char('-')
            + dtEnd.toString(QLatin1String(kDateTimeFormat)));
    if (dtBegin == m_dtBegin && dtEnd == m_dtEnd)
        return;
    m_dtBegin = dtBegin;
    m_dtEnd = dtEnd;
    emit signalDataTimeChanged(dtBegin, dtEnd);
}

} // namespace morvu
