#ifndef BRENQUIL_DATETIME_SCHEDULEDAYSELECT_H
#define BRENQUIL_DATETIME_SCHEDULEDAYSELECT_H

#include "brenquil_global.h"

#include <QFrame>

QT_BEGIN_NAMESPACE
class QMouseEvent;
QT_END_NAMESPACE

class Ui_ScheduleDaySelect;

namespace morvu {

// The "Copy to" pop-up: a box per day (ids 1 Monday to 7 Sunday, 8 Holiday
// when built with the holiday flag), "All", "OK" and "Cancel". The source day
// is ticked and locked; "OK" emits SignalCheckedDay once per other ticked day,
// in the boxes' group order (Mon, Fri, Tue, Sat, Wed, Sun, Thu, Holiday), and
// hides the pop-up. "Cancel" or a press outside hides it without a signal.
class BRENQUIL_EXPORT ScheduleDaySelect : public QFrame
{
    Q_OBJECT
public:
    ScheduleDaySelect(QWidget* parent, bool holiday);
    ~ScheduleDaySelect() override;

    // Locks the box of iDay (0 or an id no box has: none) and clears the
    // others; the same day again keeps the ticks.
    void SetCurCheckedDay(int iDay);

Q_SIGNALS:
    void SignalCheckedDay(int iDay);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnStateChanged(int iState);
    void OnAllChkStateChanged(int iState);

private:
    void mousePressEvent(QMouseEvent* event) override;

    int m_iCurDay;
    Ui_ScheduleDaySelect* ui;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULEDAYSELECT_H
