#ifndef BRENQUIL_DATETIME_BEGINENDCALENDARWIDGET_H
#define BRENQUIL_DATETIME_BEGINENDCALENDARWIDGET_H

#include "brenquil_global.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QHideEvent;
class QMouseEvent;
class Ui_BeginEndCalendarWidgetClassUi;
QT_END_NAMESPACE

namespace morvu {

class HourTimeEditPopup;
class MinuteTimeEditPopup;

// Picks a date range on two month calendars side by side (begin left, end
// right), each driven by the picker's own month bar ("m_pBeginHeader",
// "m_pEndHeader"); in the with-time mode each has a time edit under it. The
// range in force is what the calendars have selected: Confirm reads them,
// refuses a range whose begin is not earlier than its end with a notice, and
// otherwise reports it. The buttons carry no icons: style them by object name.
class BRENQUIL_EXPORT BeginEndCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    // Date only.
    explicit BeginEndCalendarWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    BeginEndCalendarWidget(QWidget* parent, bool withTime, Qt::WindowFlags f);
    ~BeginEndCalendarWidget() override;

    // Turns the with-time mode on for good; does nothing when it is on.
    void SetWithTime();

    // Selects the dates on the calendars and remembers them, so that a Confirm
    // without changes reports nothing.
    void SetDate(const QDate& begin, const QDate& end);
    void SetDateTime(const QDateTime& begin, const QDateTime& end);
    // The same allowed range for both calendars.
    void SetDateRange(const QDate& min, const QDate& max);
    // Only the dates count.
    void SetDateTimeRange(const QDateTime& min, const QDateTime& max);

    void SetBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void SetEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    void ClearBeginMark();
    void ClearEndMark();

    QDate GetSelectedBeginDate() const;
    QDate GetSelectedEndDate() const;
    int GetBeginYearShown() const;
    int GetBeginMonthShown() const;
    int GetEndYearShown() const;
    int GetEndMonthShown() const;

Q_SIGNALS:
    // The accepted range of a date-only Confirm, and every selection change of
    // either calendar, relayed as the calendar reports it.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    // The accepted range of a with-time Confirm.
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    // Every click of Confirm, after the range was checked.
    void SignalClickedConfirmBtn();
    void SignalYearMonthChanged(int iYear, int iMonth);

protected:
    // Both close an open time grid.
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The begin minute, end minute, begin hour and end hour grids, for the
    // pop-up that closes them on a press.
    void HideTimeGrids();

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    void Init();
    void ConnectTimeParts();
    void StepMonth(int step);

    Ui_BeginEndCalendarWidgetClassUi* m_pUi;
    bool m_bWithTime;
    QDate m_dtBegin;
    QDate m_dtEnd;
    QTime m_tmBegin;
    QTime m_tmEnd;
    // [0] serves the begin time edit, [1] the end one.
    HourTimeEditPopup* m_pHourPopup[2];
    MinuteTimeEditPopup* m_pMinutePopup[2];
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_BEGINENDCALENDARWIDGET_H
