#ifndef BRENQUIL_DATETIME_CALENDARPOPUP_P_H
#define BRENQUIL_DATETIME_CALENDARPOPUP_P_H

// The pop-up windows of the date edits and range edits, and the helpers the
// pickers share to open their hour and minute grids.
#include "brenquil_internal_p.h"
#include "datetime/BeginEndCalendarWidget.h"
#include "datetime/CalendarTimeWidget.h"

#include <QDate>
#include <QWidget>

class QEvent;
class QHideEvent;
class QMouseEvent;
class QObject;

namespace morvu {

class CalendarWidget;
class HourTimeEditPopup;
class MinuteTimeEditPopup;
class TimeEdit;

// Opens the grid that serves the section under edit's cursor: the hour grid
// for the hour, the minute grid for the minute or the second, each created on
// first use as a child of owner and wired to the edit. The grid is placed
// directly above the edit, right-aligned with it, every time it opens, so it
// follows the edit when the layout has moved. Returns false, and opens
// nothing, for any other section.
BRENQUIL_AUTOTEST_EXPORT bool OpenTimeGrid(QWidget* owner, TimeEdit* edit, HourTimeEditPopup*& hour,
                                           MinuteTimeEditPopup*& minute);

// Connects by signature strings after checking that the receiver has the slot:
// used for slots of Qt's that are not part of its public interface. A missing
// slot gives one warning and no connection.
BRENQUIL_AUTOTEST_EXPORT bool ConnectToSlotIfPresent(const QObject* sender, const char* signal, const QObject* receiver,
                                                     const char* slot);

// A CalendarTimeWidget as the pop-up window of DateTimeEdit. Hides itself on
// Confirm, after the value check and SignalClickedConfirmBtn.
class BRENQUIL_AUTOTEST_EXPORT ComplexCalendarTimePopup : public CalendarTimeWidget
{
    Q_OBJECT
public:
    explicit ComplexCalendarTimePopup(QWidget* parent);
    ~ComplexCalendarTimePopup() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private Q_SLOTS:
    void OnClickedConfirmBtn();
};

// A bare calendar as the pop-up window of YearMonthDayEdit. The edit follows
// newDateSelected while it is open, keeps the day of activated, and goes back
// to the date it was opened on (hidingCalendar) when Escape dismisses it.
class BRENQUIL_AUTOTEST_EXPORT CalendarTimePopup : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarTimePopup(QWidget* parent);
    ~CalendarTimePopup() override;

    // The date to go back to, and the calendar's selection.
    void SetDate(const QDate& date);
    void SetDateRange(const QDate& min, const QDate& max);

Q_SIGNALS:
    void activated(QDate date);
    void newDateSelected(QDate newDate);
    void hidingCalendar(QDate oldDate);
    void resetButton();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private Q_SLOTS:
    void dateSelected(QDate date);
    void dateSelectionChanged();

private:
    void SetCalendarWidget(CalendarWidget* calendar);

    CalendarWidget* m_pCalendar;
    QDate m_oldDate;
    bool m_bDateChanged;
};

// A BeginEndCalendarWidget as the pop-up window of the range edits. Hides
// itself on Confirm, also when the range was refused.
class BRENQUIL_AUTOTEST_EXPORT BeginEndCalendarTimePopup : public BeginEndCalendarWidget
{
    Q_OBJECT
public:
    BeginEndCalendarTimePopup(bool withTime, QWidget* parent);
    ~BeginEndCalendarTimePopup() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private Q_SLOTS:
    void OnClickedConfirmBtn();
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARPOPUP_P_H
