#ifndef BRENQUIL_DATETIME_SCHEDULETIMEFRAME_H
#define BRENQUIL_DATETIME_SCHEDULETIMEFRAME_H

#include "brenquil_global.h"

#include <QFrame>
#include <QTime>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

class Ui_CScheduleTimeFrame;

namespace morvu {

// The floating editor the week rows place under a pressed segment: start and
// stop time (hours and minutes), "-" and "OK". "OK", Return, Enter or Select
// hand both times back; Escape is swallowed. A child widget, 164 x 20.
class BRENQUIL_EXPORT ScheduleTimeFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleTimeFrame(QWidget* parent = nullptr);
    ~ScheduleTimeFrame() override;

    // Seconds and milliseconds are dropped: 23:59:59 shows as 23:59.
    void SetTimes(const QTime& start, const QTime& stop);

Q_SIGNALS:
    void SignalEditingFinished(QTime tmStartTime, QTime tmStopTime);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void OnOkBtnClick();

private:
    Ui_CScheduleTimeFrame* ui;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULETIMEFRAME_H
