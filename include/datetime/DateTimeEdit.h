#ifndef BRENQUIL_DATETIME_DATETIMEEDIT_H
#define BRENQUIL_DATETIME_DATETIMEEDIT_H

#include "brenquil_global.h"

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QTime>
#include <QVariant>

QT_BEGIN_NAMESPACE
class QMouseEvent;
QT_END_NAMESPACE

namespace morvu {

class CalendarTimePopup;
class ComplexCalendarTimePopup;

// Date and time as "yyyy-MM-dd hh:mm:ss". A press on the arrow or the frame
// opens the toolkit's calendar with a time edit and Confirm in place of Qt's
// calendar; a confirmed change comes back through setDateTime. Read-only edits
// open nothing. Every constructor sets the date to today; a time given to it
// stays.
class BRENQUIL_EXPORT DateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DateTimeEdit(QWidget* parent = nullptr);
    explicit DateTimeEdit(const QDateTime& dateTime, QWidget* parent = nullptr);
    explicit DateTimeEdit(const QDate& date, QWidget* parent = nullptr);
    explicit DateTimeEdit(const QTime& time, QWidget* parent = nullptr);
    DateTimeEdit(const QVariant& value, QVariant::Type parserType, QWidget* parent = nullptr);
    ~DateTimeEdit() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void init();

    ComplexCalendarTimePopup* m_pPopup;
};

// A date in QDateEdit's default format. A press opens the toolkit's bare
// calendar: the edit follows its selection while it is open, keeps a clicked
// day, and goes back to the date it had when Escape dismisses the calendar.
// Read-only edits open nothing.
class BRENQUIL_EXPORT YearMonthDayEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit YearMonthDayEdit(QWidget* parent = nullptr);
    explicit YearMonthDayEdit(const QDate& date, QWidget* parent = nullptr);
    ~YearMonthDayEdit() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void init();

    CalendarTimePopup* m_pPopup;
};

// A QDateEdit of its own type, for style sheets (morvu--DateEdit).
class BRENQUIL_EXPORT DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    ~DateEdit() override;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_DATETIMEEDIT_H
