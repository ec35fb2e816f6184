#ifndef BRENQUIL_DATETIME_SINGLETIMESLIDER_H
#define BRENQUIL_DATETIME_SINGLETIMESLIDER_H

#include "brenquil_global.h"
#include "datetime/TimeSlider.h"
#include "datetime/TimeSliderData.h"

#include <QBasicTimer>
#include <QBrush>
#include <QDateTime>
#include <QList>

#include <ctime>

class QMouseEvent;
class QTimerEvent;

namespace morvu {

// The one-row recording time line of a play window: a groove with the
// recorded segments on it, a time scale below and a hover time above. A drag
// moves through time and a click on the segments seeks; both are reported by
// SignalMouseClick. A normal and a maximised look (wider right margin, zoom
// buttons).
class BRENQUIL_EXPORT SingleTimeSlider : public TimeSlider
{
    Q_OBJECT

public:
    explicit SingleTimeSlider(QWidget* parent = nullptr);
    ~SingleTimeSlider() override;

    // Segments clipped to the range; an empty list changes nothing. Segments
    // outside the range, and those with an invalid or reversed begin and end,
    // are dropped.
    void AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments);
    // One segment; repaints even when it is dropped.
    void AddTime(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int level);

    void Reset() override;

Q_SIGNALS:
    // The time a drag moved the view to (its centre) or the time clicked.
    void SignalMouseClick(time_t tmClick);

public Q_SLOTS:
    // Zoom buttons in a wider right margin, at least level 9.
    void ShowMaxsize();
    // The one-day span; the stored level stays for the next zoom step.
    void ShowNormalSize();

protected:
    // Hook for drawing tags; nothing by default.
    virtual void LoadTagSeries();

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* e) override;

private:
    void LoadChartView();

    // Delays SignalMouseLeave, so a brief exit over a border reports nothing.
    QBasicTimer m_leaveTimer;
    // Set by a left press inside the plot, cleared by every release.
    bool m_bLeftPressed = false;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SINGLETIMESLIDER_H
