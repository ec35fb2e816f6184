#include "datetime/CalendarEdit.h"

#include "ui_CalendarEdit.h"

namespace morvu {

CalendarEdit::CalendarEdit(QWidget* parent) : QWidget(parent), m_pUi(new Ui_CalendarEdit)
{
    m_pUi->setupUi(this);
    m_pCalendar = new QCalendarWidget(parent);
    // Nothing here ever shows it; without this it would appear at the parent's
    // top-left corner, or as a window of its own.
    m_pCalendar->hide();
}

CalendarEdit::~CalendarEdit()
{
    delete m_pUi;
    if (m_pCalendar && !m_pCalendar->parent())
        delete m_pCalendar;
}

} // namespace morvu
