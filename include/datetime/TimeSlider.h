#ifndef BRENQUIL_DATETIME_TIMESLIDER_H
#define BRENQUIL_DATETIME_TIMESLIDER_H

#include "brenquil_global.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPoint>
#include <QPointer>
#include <QString>

class QTimer;
class QWheelEvent;

namespace morvu {

class ChartView;

// Base of the recording time lines: the range the host sets, the limits of
// panning, eight zoom levels (7 to 14), centring on the play time, stepping,
// the hover time under the pointer, wheel zoom and the deferred repaint of
// the chart view a subclass hands in.
//
// The chart's time axis holds seconds since 1970-01-01 UTC, shifted by the
// change of the local UTC offset since the time line was built; clock times
// come out as local QDateTime or signed 64-bit seconds.
class BRENQUIL_EXPORT TimeSlider : public QFrame
{
    Q_OBJECT

public:
    // chart must not be null; the subclass places it in its layout.
    TimeSlider(ChartView* chart, QWidget* parent);
    ~TimeSlider() override;

    // Days begin to end, both included. A reversed range or an invalid date is
    // ignored; neither moves the view nor repaints.
    void SetTimeRange(const QDate& begin, const QDate& end);
    // begin 00:00:00 and the end date's 23:59:59.
    void GetTimeRange(QDateTime& begin, QDateTime& end) const;
    // The view's current date-time.
    QDateTime CurrentTime() const;

    virtual void Reset();

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

public Q_SLOTS:
    // Centres the view on the play time (clamped to the range) unless the user
    // is dragging or stepping. An invalid date-time is ignored.
    void OnPlayTime(const QDateTime& dtCur);
    // Seconds since 1970-01-01 UTC, so only up to 2106-02-07 06:28:14 UTC;
    // 4294967295 means no time and is ignored. Later times go in as QDateTime.
    void OnPlayTime(uint uTime);
    // Widens the view by one level, down to level 9.
    void OnSlotZoomIn();
    // Narrows the view by one level, up to level 14.
    void OnSlotZoomOut();
    // One tick step later or earlier, within the limits; sets the moving state.
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    // Shows the time under the pointer, or clears it outside the plot.
    void OnUpdateTimeSlider();

protected:
    // The level's span and tick step (a level outside 7..14 gives a day and no
    // ticks), then a repaint when the view changed.
    void ShowZoomByType(int level);
    // span seconds around the centre (or, during a wheel step, keeping the
    // time under the pointer in place), within the limits.
    void SetMinMaxBySpan(double span);
    // The tick step of the level, the distance of one MoveLeft or MoveRight; 0
    // outside 7..14.
    int GetOneStepSpan(int level);
    // How far a drag may pan past the range at the level; 0 outside 7..14.
    int GetLeftSpace(int level);
    // Asks the view to render; requests before the next render fold into one.
    void RepaintTimeSlider();
    // Clear on every series of the view (none once the view is gone).
    void Clear();
    void wheelEvent(QWheelEvent* e) override;

    // Pans for a drag begun at the last press (pressMin, pressMax,
    // pressOffset) to the pointer's x, at most the level's left space past the
    // range; the view's date-time follows its centre. Posts a repaint when the
    // view moved. Nothing happens while the plot has no width.
    void DragPan(int x);

    // Clock time (seconds since 1970-01-01 UTC) of an axis value, truncated;
    // the one conversion from axis to clock, reading the local offset now.
    qint64 AxisToClock(double value) const;
    // Axis value of a clock time.
    double ClockToAxis(qint64 time) const;
    // Whether the position lies in the view's plot rectangle; never for a plot
    // without width or height (a reversed rectangle is not turned around).
    bool PlotContains(const QPoint& pos) const;
    // Axis value under x in the plot; hMin while the plot has no width.
    double PlotValueAt(int x) const;
    // Axis span of a segment clipped to the range; false for an invalid or
    // reversed segment and for one outside the range.
    bool SegmentSpan(QDateTime begin, QDateTime end, qint64* left, qint64* right) const;

    QPointer<ChartView> m_pChart;
    bool m_bMoving;
    int m_nUtcOffset;
    QDateTime m_dtRangeBegin;
    QDateTime m_dtRangeEnd;
    qint64 m_nLowLimit;
    qint64 m_nHighLimit;
    int m_nLevel;
    int m_nPressOffset;
    QPoint m_ptMousePos;
    bool m_bAnchorAtMouse;
    double m_dPressMin;
    double m_dPressMax;
    QTimer* m_pHoverTimer;

private:
    void PlayTime(qint64 t);
    void SetCurrentFromCentre();
    bool PlotHasWidth() const;
    qint64 ClockOf(double value, int localOffset) const;

    // The last hover text and what it was made from.
    QString m_strHoverText;
    qint64 m_nHoverClock = 0;
    int m_nHoverOffset = 0;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TIMESLIDER_H
