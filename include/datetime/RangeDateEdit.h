#ifndef BRENQUIL_DATETIME_RANGEDATEEDIT_H
#define BRENQUIL_DATETIME_RANGEDATEEDIT_H

#include "brenquil_global.h"
#include "controls/FancyLineEdit.h"

#include <QColor>
#include <QDate>
#include <QDateTime>

namespace morvu {

class BeginEndCalendarTimePopup;

// A read-only field showing a date range as "yyyy.MM.dd-yyyy.MM.dd". The
// calendar icon on the right opens the range pop-up; while it is open a click
// on day d shows d-d and reports it, and Confirm sets the whole range. The
// field is empty until the first range is set or picked.
class BRENQUIL_EXPORT RangeDateEdit : public FancyLineEdit
{
    Q_OBJECT
public:
    explicit RangeDateEdit(QWidget* parent = nullptr);
    ~RangeDateEdit() override;

    // The same as a pick of that range; invalid dates are ignored.
    void SetDateRange(const QDate& begin, const QDate& end);
    void GetDateRange(QDate& begin, QDate& end);

Q_SIGNALS:
    // The held range changed.
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private Q_SLOTS:
    void OnShowCalendar();
    void OnDateChanged(QDate dtBegin, QDate dtEnd);

private:
    BeginEndCalendarTimePopup* m_pPopup;
    QDate m_dtBegin;
    QDate m_dtEnd;
    // What the pop-up was opened on: its Confirm reports nothing for it.
    QDate m_dtOpenedBegin;
    QDate m_dtOpenedEnd;
};

// A read-only field showing a date-time range as "yyyy.MM.dd hh:mm:ss-..."
// and limited to at most seven calendar days; the icon opens the range pop-up
// with a time edit under each calendar.
class BRENQUIL_EXPORT RangeDateTimeEdit : public FancyLineEdit
{
    Q_OBJECT
public:
    explicit RangeDateTimeEdit(QWidget* parent = nullptr);
    ~RangeDateTimeEdit() override;

    // The seven-day limit applies; the order of begin and end is not checked.
    void setDateTimeRange(const QDateTime& begin, const QDateTime& end);
    void getDateTimeRange(QDateTime& begin, QDateTime& end);

    // The pop-up's calendars, for hosts that mark days of the months shown.
    void clearBeginMark();
    void clearEndMark();
    void setBeginCalendarDayMarkColor(const QDate& date, const QColor& color);
    void setEndCalendarDayMarkColor(const QDate& date, const QColor& color);
    QDate getSelectedBeginDate() const;
    QDate getSelectedEndDate() const;
    int getBeginYearShown() const;
    int getBeginMonthShown() const;
    int getEndYearShown() const;
    int getEndMonthShown() const;

Q_SIGNALS:
    // The pop-up is about to be shown.
    void signalCalendarShow();
    // A calendar's selection changed (not while the pop-up opens).
    void signalDateChanged(QDate dtBegin, QDate dtEnd);
    // A calendar's page changed.
    void signalYearMonthChanged(int iYear, int iMonth);
    // The held range changed.
    void signalDataTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private Q_SLOTS:
    void onShowCalendar();
    void onDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);

private:
    BeginEndCalendarTimePopup* m_pPopup;
    QDateTime m_dtBegin;
    QDateTime m_dtEnd;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_RANGEDATEEDIT_H
