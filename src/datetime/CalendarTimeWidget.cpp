/*
 * Joins a calendar and a time edit into one picker with a confirm button. SetDateTime fills both
 * and remembers the value in m_dateTime; confirming reads both back and emits SignalDateChanged
 * only for a valid value that differs from it. The hour and minute grids come from OpenTimeGrid on
 * demand and are hidden again on a press, a calendar click, a page change or when the widget
 * itself hides.
 */
#include "datetime/CalendarTimeWidget.h"

#include "datetime/CalendarPopup_p.h"
#include "datetime/TimeEditPopup_p.h"

#include "ui_CalendarTimeWidget.h"

#include <QHideEvent>
#include <QMouseEvent>

namespace morvu {

CalendarTimeWidget::CalendarTimeWidget(QWidget* parent, Qt::WindowFlags f)
    : QWidget(parent, f),
      m_pUi(new Ui_CalendarTimeWidgetClassUi),
      m_pHourPopup(nullptr),
      m_pMinutePopup(nullptr)
{
    m_pUi->setupUi(this);
    setFixedWidth(m_pUi->m_pCalendarWidget->width());

    connect(m_pUi->m_pCalendarWidget, SIGNAL(SignalYearMonthChanged(int, int)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pCalendarWidget, SIGNAL(SignalClicked(QDate)), this, SLOT(OnHidePopupTimeWnd()));
    connect(m_pUi->m_pTimeEdit, SIGNAL(signalClicked()), this, SLOT(OnClickedTimeEdit()));
    // The check runs before anyone who closes a pop-up on the relay.
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    connect(m_pUi->m_pConfirmBtn, SIGNAL(clicked()), this, SIGNAL(SignalClickedConfirmBtn()));
}

CalendarTimeWidget::~CalendarTimeWidget()
{
    delete m_pUi;
}

void CalendarTimeWidget::SetDateTime(const QDateTime& dt)
{
    // A slot reached from the calendar may change the caller's variable.
    const QDateTime value = dt;
    m_dateTime = value;
    m_pUi->m_pCalendarWidget->SetSelectedDate(value.date());
    m_pUi->m_pTimeEdit->setTime(value.time());
}

void CalendarTimeWidget::SetDateRange(const QDate& min, const QDate& max)
{
    m_pUi->m_pCalendarWidget->SetDateRange(min, max);
}

void CalendarTimeWidget::GetDateTime(QDateTime& dt) const
{
    // Only the date and time parts are replaced; the caller's dt keeps its time spec.
    dt.setDate(m_pUi->m_pCalendarWidget->GetSelectedDate());
    dt.setTime(m_pUi->m_pTimeEdit->time());
}

void CalendarTimeWidget::mousePressEvent(QMouseEvent* event)
{
    HideTimeGrids();
    QWidget::mousePressEvent(event);
}

void CalendarTimeWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A child that was not hidden explicitly would reappear together with the widget the next time
    // it is shown.
    HideTimeGrids();
}

void CalendarTimeWidget::HideTimeGrids()
{
    if (m_pMinutePopup)
        m_pMinutePopup->hide();
    if (m_pHourPopup)
        m_pHourPopup->hide();
}

void CalendarTimeWidget::OnClickedTimeEdit()
{
    // False means the cursor is in a section without a grid, so one left open from another section
    // is closed.
    if (!OpenTimeGrid(this, m_pUi->m_pTimeEdit, m_pHourPopup, m_pMinutePopup))
        HideTimeGrids();
}

void CalendarTimeWidget::OnClickedConfirmBtn()
{
    const QDateTime dt(m_pUi->m_pCalendarWidget->GetSelectedDate(), m_pUi->m_pTimeEdit->time(), Qt::LocalTime);
    // A time in a daylight-saving gap does not exist; it is not a value to
    // hand on.
    if (!dt.isValid())
        return;
    // m_dateTime is not updated here, so confirming the same changed value again emits again until
    // SetDateTime is called.
    if (dt != m_dateTime)
        emit SignalDateChanged(dt);
}

void CalendarTimeWidget::OnHidePopupTimeWnd()
{
    HideTimeGrids();
}

} // namespace morvu
