#include "datetime/DateTimeEdit.h"

#include "core/CommonFunctions.h"
#include "datetime/CalendarPopup_p.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace morvu {

namespace {

// Qt's time-only parser fixes the date to 2000-01-01 and refuses date sections,
// so init's date of today would be clamped to that day's last millisecond and
// the time handed in lost. The edit shows a date, so it parses date and time.
QVariant asDateTimeValue(const QVariant& value, QVariant::Type parserType)
{
    if (parserType != QVariant::Time)
        return value;
    return QDateTime(QDate(2000, 1, 1), value.toTime());
}

QVariant::Type asDateTimeParser(QVariant::Type parserType)
{
    return parserType == QVariant::Time ? QVariant::DateTime : parserType;
}

// Under the edit, left-aligned; above it or further left where the screen ends.
void showBelow(QWidget* popup, QWidget* edit)
{
    const QRect anchor(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    popup->move(GetBorderAvailableGeometry(anchor, popup).topLeft());
    popup->show();
}

} // namespace

// --- DateTimeEdit --------------------------------------------------------------

DateTimeEdit::DateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    init();
}

DateTimeEdit::DateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent)
{
    init();
}

DateTimeEdit::DateTimeEdit(const QDate& date, QWidget* parent) : QDateTimeEdit(date, parent)
{
    init();
}

DateTimeEdit::DateTimeEdit(const QTime& time, QWidget* parent)
    : QDateTimeEdit(asDateTimeValue(time, QVariant::Time), QVariant::DateTime, parent)
{
    init();
}

DateTimeEdit::DateTimeEdit(const QVariant& value, QVariant::Type parserType, QWidget* parent)
    : QDateTimeEdit(asDateTimeValue(value, parserType), asDateTimeParser(parserType), parent)
{
    init();
}

DateTimeEdit::~DateTimeEdit()
{
    // The pop-up goes with the edit; nothing it says may reach a half-destroyed
    // edit.
    if (m_pPopup)
        m_pPopup->disconnect(this);
}

void DateTimeEdit::init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setDate(QDate::currentDate());
}

void DateTimeEdit::mousePressEvent(QMouseEvent*)
{
    // Qt's own edit opens no calendar while read-only either.
    if (isReadOnly())
        return;
    if (calendarPopup())
        lineEdit()->setCursorPosition(0);
    if (!m_pPopup) {
        m_pPopup = new ComplexCalendarTimePopup(this);
        connect(m_pPopup, SIGNAL(SignalDateChanged(QDateTime)), this, SLOT(setDateTime(QDateTime)));
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDateTime(dateTime());
    showBelow(m_pPopup, this);
    // The base handler would open Qt's calendar or step the value.
}

// --- YearMonthDayEdit ----------------------------------------------------------

YearMonthDayEdit::YearMonthDayEdit(QWidget* parent) : QDateEdit(parent)
{
    init();
}

YearMonthDayEdit::YearMonthDayEdit(const QDate& date, QWidget* parent) : QDateEdit(date, parent)
{
    init();
}

YearMonthDayEdit::~YearMonthDayEdit()
{
    if (m_pPopup)
        m_pPopup->disconnect(this);
}

void YearMonthDayEdit::init()
{
    m_pPopup = nullptr;
    setCalendarPopup(true);
}

void YearMonthDayEdit::mousePressEvent(QMouseEvent*)
{
    if (isReadOnly())
        return;
    if (!m_pPopup) {
        m_pPopup = new CalendarTimePopup(this);
        connect(m_pPopup, SIGNAL(newDateSelected(QDate)), this, SLOT(setDate(QDate)));
        connect(m_pPopup, SIGNAL(hidingCalendar(QDate)), this, SLOT(setDate(QDate)));
        connect(m_pPopup, SIGNAL(activated(QDate)), this, SLOT(setDate(QDate)));
        connect(m_pPopup, SIGNAL(activated(QDate)), m_pPopup, SLOT(close()));
        // Redraws the arrow unpressed; the slot is Qt's own and not public, so
        // its presence is checked.
        ConnectToSlotIfPresent(m_pPopup, SIGNAL(resetButton()), this, SLOT(_q_resetButton()));
    }
    m_pPopup->SetDateRange(minimumDate(), maximumDate());
    m_pPopup->SetDate(date());
    showBelow(m_pPopup, this);
}

// --- DateEdit ------------------------------------------------------------------

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent) {}

DateEdit::~DateEdit() = default;

} // namespace morvu
