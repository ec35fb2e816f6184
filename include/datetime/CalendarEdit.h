#ifndef BRENQUIL_DATETIME_CALENDAREDIT_H
#define BRENQUIL_DATETIME_CALENDAREDIT_H

#include "brenquil_global.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QWidget>

class Ui_CalendarEdit;

namespace morvu {

// A line edit with a tool button beside it ("m_lineEditCalendar",
// "m_btnShowCalendar"), plus a plain QCalendarWidget created as a sibling under
// the same parent. The edit wires nothing: the host styles the parts by object
// name and connects them itself. The calendar starts hidden; it stays with the
// parent when the edit goes, and is deleted with the edit only when it has no
// parent (a top-level window nobody else would delete).
class BRENQUIL_EXPORT CalendarEdit : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarEdit(QWidget* parent = nullptr);
    ~CalendarEdit() override;

private:
    Ui_CalendarEdit* m_pUi;
    QPointer<QCalendarWidget> m_pCalendar;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDAREDIT_H
