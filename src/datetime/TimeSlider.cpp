/*
 * Moves and zooms the visible part of a chart's horizontal time axis, which counts in seconds.
 * Playback, step moves and drags shift the axis and set the chart's current time to its centre,
 * while zooming changes its width through a table of levels. These paths compare the view before
 * and after and request a render only on a difference. Clock times and axis values differ by the
 * change in UTC offset since construction, so conversions go through ClockToAxis and ClockOf. A
 * step move sets m_bMoving, which holds playback back until OnSlotReleaseMove.
 */
#include "datetime/TimeSlider.h"

#include "core/LocalUtcOffset_p.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"

#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace morvu {

namespace {

// Values in seconds for one zoom level: span is the visible width, step is both the axis step and
// the distance of one MoveLeft or MoveRight, and leftSpace sets how far DragPan may go past the
// range.
struct LevelSpans
{
    int span;
    int step;
    int leftSpace;
};

// Levels 7 to 14.
const LevelSpans kLevels[] = {
    {86400, 43200, 43200}, {86400, 21600, 43200}, {86400, 7200, 43200}, {43200, 3600, 21600},
    {21600, 1800, 10800},  {7200, 600, 3600},     {3600, 300, 1800},    {720, 60, 150},
};

// Level 7 is entry 0 and level 14 is entry 7. Other levels give null, which callers must handle.
const LevelSpans* spansOf(int level)
{
    return level >= 7 && level <= 14 ? &kLevels[level - 7] : nullptr;
}

// The cast is unchecked: it relies on type 1 being used for an AxisSeries and nothing else. A null
// result stays null.
AxisSeries* axisSeries(ChartView* chart)
{
    return chart ? static_cast<AxisSeries*>(chart->GetSeriesByType(1)) : nullptr;
}

MouseTextSeries* mouseTextSeries(ChartView* chart)
{
    return chart ? static_cast<MouseTextSeries*>(chart->GetSeriesByType(2)) : nullptr;
}

// What a render of the view shows, so that only real changes cost one.
struct VisibleState
{
    explicit VisibleState(ChartView* chart)
    {
        if (!chart)
            return;
        hMin = chart->horizontalAxis.min;
        hMax = chart->horizontalAxis.max;
        if (AxisSeries* axis = axisSeries(chart))
            step = axis->step;
        if (MouseTextSeries* mouse = mouseTextSeries(chart)) {
            text = mouse->text;
            value = mouse->value;
        }
        current = chart->GetCurrentDateTime();
    }
    // Doubles are compared exactly, so even a tiny shift counts as a change, while a step against
    // a limit that alters nothing costs no render.
    bool operator==(const VisibleState& o) const
    {
        return hMin == o.hMin && hMax == o.hMax && step == o.step && text == o.text && value == o.value
               && current == o.current;
    }
    bool operator!=(const VisibleState& o) const { return !(*this == o); }

    double hMin = 0;
    double hMax = 0;
    int step = 0;
    QString text;
    double value = 0;
    QDateTime current;
};

// Converting a double that does not fit into qint64 is undefined behaviour, hence the bounds
// before the cast. The fraction is dropped towards zero: 1.9 gives 1 and -1.9 gives -1.
qint64 saturatedSeconds(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Far beyond any date QDateTime holds, still well inside qint64.
    return qint64(qBound(-1e17, v, 1e17));
}

} // namespace

TimeSlider::TimeSlider(ChartView* chart, QWidget* parent)
    : QFrame(parent),
      m_pChart(chart),
      m_bMoving(false),
      m_nUtcOffset(GetLocalUtcOffset()),
      m_nLowLimit(QDate::currentDate().startOfDay().toSecsSinceEpoch()),
      m_nHighLimit(QDate::currentDate().addDays(1).startOfDay().toSecsSinceEpoch()),
      m_nLevel(7),
      m_nPressOffset(0),
      m_bAnchorAtMouse(false),
      m_dPressMin(0),
      m_dPressMax(0),
      m_pHoverTimer(new QTimer(this))
{
    setMouseTracking(true);
    connect(m_pHoverTimer, &QTimer::timeout, this, &TimeSlider::OnUpdateTimeSlider);
    connect(this, &TimeSlider::SignalMouseEnter, this, &TimeSlider::OnUpdateTimeSlider);
}

TimeSlider::~TimeSlider()
{
    Clear();
}

// The end day is included: for 5 March to 5 March the range runs from 5 March 00:00 to 6 March
// 00:00. The limits lie 43200 s further out on both sides, so that a view 86400 s wide can still
// be centred on either end of the range.
void TimeSlider::SetTimeRange(const QDate& begin, const QDate& end)
{
    // An invalid date would sort first and give limits from nothing.
    if (!begin.isValid() || !end.isValid() || begin > end)
        return;
    const QDateTime b = begin.startOfDay();
    const QDateTime e = end.addDays(1).startOfDay();
    if (b == m_dtRangeBegin && e == m_dtRangeEnd)
        return;
    m_dtRangeBegin = b;
    m_dtRangeEnd = e;
    // Limits are axis values, so they take the same shift as ClockToAxis: with an offset of 3600
    // at construction and 7200 now, they move by 3600.
    const qint64 shift = qint64(GetLocalUtcOffset()) - m_nUtcOffset;
    m_nLowLimit = b.toSecsSinceEpoch() + shift - 43200;
    m_nHighLimit = e.toSecsSinceEpoch() + shift + 43200;
}

// The stored end is the midnight after the last day; one second less gives the last second that
// belongs to the range. Until a range has been set, both results are invalid.
void TimeSlider::GetTimeRange(QDateTime& begin, QDateTime& end) const
{
    begin = m_dtRangeBegin;
    end = m_dtRangeEnd.addSecs(-1);
}

QDateTime TimeSlider::CurrentTime() const
{
    return m_pChart ? m_pChart->GetCurrentDateTime() : QDateTime();
}

void TimeSlider::Reset() {}

void TimeSlider::OnPlayTime(const QDateTime& dtCur)
{
    if (dtCur.isValid())
        PlayTime(dtCur.toSecsSinceEpoch());
}

void TimeSlider::OnPlayTime(uint uTime)
{
    if (uTime == 4294967295u)
        return;
    // Widening from unsigned keeps values above 2147483647 positive.
    PlayTime(qint64(uTime));
}

// Centres the view on t without changing its width. While a step move is in progress the call is
// dropped, or playback would pull the view away from the user. A time outside a set range is
// clamped to its nearer end.
void TimeSlider::PlayTime(qint64 t)
{
    if (m_bMoving || !m_pChart)
        return;
    if (m_dtRangeBegin.isValid() && m_dtRangeEnd.isValid()) {
        const qint64 b = m_dtRangeBegin.toSecsSinceEpoch();
        const qint64 e = m_dtRangeEnd.toSecsSinceEpoch();
        if (t < b)
            t = b;
        else if (t > e)
            t = e;
    }
    const VisibleState before(m_pChart);
    ChartAxis& h = m_pChart->horizontalAxis;
    const double half = (h.max - h.min) / 2;
    const double v = ClockToAxis(t);
    h.min = v - half;
    h.max = v + half;
    m_pChart->SetCurrentDateTime(QDateTime::fromSecsSinceEpoch(t));
    if (VisibleState(m_pChart) != before)
        RepaintTimeSlider();
}

// Lowering the level widens the view or coarsens its step: from 14 to 13 the span grows from 720
// to 3600 s. It stops at 9, so levels 7 and 8 are not reached again from here.
void TimeSlider::OnSlotZoomIn()
{
    if (m_nLevel > 9) {
        --m_nLevel;
        ShowZoomByType(m_nLevel);
    }
}

// Raising the level narrows the view or refines its step, up to level 14, the last one in the
// table.
void TimeSlider::OnSlotZoomOut()
{
    if (m_nLevel != 14) {
        ++m_nLevel;
        ShowZoomByType(m_nLevel);
    }
}

// Only the right end is clamped and the left end follows from it, so the width survives: at level
// 10, a view ending 1800 s before the limit moves by 1800 instead of 3600.
void TimeSlider::MoveRight()
{
    m_bMoving = true;
    if (!m_pChart)
        return;
    const VisibleState before(m_pChart);
    ChartAxis& h = m_pChart->horizontalAxis;
    const double span = h.max - h.min;
    h.max = qMin(double(m_nHighLimit), h.max + GetOneStepSpan(m_nLevel));
    h.min = h.max - span;
    SetCurrentFromCentre();
    if (VisibleState(m_pChart) != before)
        RepaintTimeSlider();
}

// Mirror of MoveRight: the left end is clamped and the right end follows from it.
void TimeSlider::MoveLeft()
{
    m_bMoving = true;
    if (!m_pChart)
        return;
    const VisibleState before(m_pChart);
    ChartAxis& h = m_pChart->horizontalAxis;
    const double span = h.max - h.min;
    h.min = qMax(double(m_nLowLimit), h.min - GetOneStepSpan(m_nLevel));
    h.max = h.min + span;
    SetCurrentFromCentre();
    if (VisibleState(m_pChart) != before)
        RepaintTimeSlider();
}

void TimeSlider::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void TimeSlider::OnUpdateTimeSlider()
{
    MouseTextSeries* mouse = mouseTextSeries(m_pChart);
    if (!mouse)
        return;
    const QString text = mouse->text;
    const double value = mouse->value;
    if (PlotContains(m_ptMousePos)) {
        const double v = PlotValueAt(m_ptMousePos.x());
        // The offset is read once and passed to ClockOf, so the cached text and the offset it is
        // stored under belong together.
        const int offset = GetLocalUtcOffset();
        const qint64 clock = ClockOf(v, offset);
        // Pointer moves within one second ask again and again for the same text.
        if (clock != m_nHoverClock || offset != m_nHoverOffset || m_strHoverText.isEmpty()) {
            m_strHoverText = QDateTime::fromSecsSinceEpoch(clock).toString(QStringLiteral("hh:mm:ss"));
            m_nHoverClock = clock;
            m_nHoverOffset = offset;
        }
        mouse->value = v;
        mouse->text = m_strHoverText;
    } else if (mouse->text != QStringLiteral(" ") || !mouse->xs.isEmpty()) {
        mouse->Clear();
    }
    // Only the label changed: the view repaints just its old and new place.
    if ((mouse->text != text || mouse->value != value) && m_pChart)
        m_pChart->PostHoverRenderRequest();
}

// A level outside the table falls back to a one-day span and an axis step of -1.
void TimeSlider::ShowZoomByType(int level)
{
    if (!m_pChart)
        return;
    const LevelSpans* spans = spansOf(level);
    const VisibleState before(m_pChart);
    SetMinMaxBySpan(spans ? spans->span : 86400);
    if (AxisSeries* axis = axisSeries(m_pChart))
        axis->step = spans ? spans->step : -1;
    if (VisibleState(m_pChart) != before)
        RepaintTimeSlider();
}

void TimeSlider::SetMinMaxBySpan(double span)
{
    if (!m_pChart)
        return;
    ChartAxis& h = m_pChart->horizontalAxis;
    double newMin;
    double newMax;
    // Keeps the time under the pointer in place. With a view of 0 to 86400 and the pointer at
    // 21600, r is 0.25; a new span of 43200 gives 10800 to 54000, where 21600 is again a quarter
    // of the way in. An empty axis would divide by zero, so it takes the centre branch.
    if (m_bAnchorAtMouse && h.max != h.min) {
        const double v = h.PixelToValue(m_ptMousePos.x());
        const double r = (v - h.min) / (h.max - h.min);
        newMin = v - r * span;
        newMax = (1 - r) * span + v;
    } else {
        const double c = (h.min + h.max) / 2;
        newMin = c - span / 2;
        newMax = c + span / 2;
    }
    const double low = double(m_nLowLimit);
    const double high = double(m_nHighLimit);
    // A view that crosses a limit is shifted as a whole, not shortened. With limits from
    // SetTimeRange only one side can cross, as their margins alone add up to the widest span of
    // 86400.
    if (low > newMin) {
        h.min = low;
        h.max = low + span;
    } else if (newMax > high) {
        h.min = high - span;
        h.max = h.min + span;
    } else {
        h.min = newMin;
        h.max = newMin + span;
    }
}

int TimeSlider::GetOneStepSpan(int level)
{
    const LevelSpans* spans = spansOf(level);
    return spans ? spans->step : 0;
}

int TimeSlider::GetLeftSpace(int level)
{
    const LevelSpans* spans = spansOf(level);
    return spans ? spans->leftSpace : 0;
}

void TimeSlider::RepaintTimeSlider()
{
    if (m_pChart)
        m_pChart->PostRenderRequest();
}

void TimeSlider::Clear()
{
    if (!m_pChart)
        return;
    for (ChartSeries* s : qAsConst(m_pChart->series)) {
        if (s)
            s->Clear();
    }
}

void TimeSlider::wheelEvent(QWheelEvent* e)
{
    e->accept();
    // Without plot pixels there is no time under the pointer to keep.
    if (!PlotHasWidth())
        return;
    const QPoint angle = e->angleDelta();
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    // The anchor holds for this one zoom; calls to the zoom slots from elsewhere keep the centre
    // in place instead.
    m_bAnchorAtMouse = true;
    if (delta < 1)
        OnSlotZoomOut();
    else
        OnSlotZoomIn();
    m_bAnchorAtMouse = false;
}

// Works from the axis ends stored at the press, not from the current ones, so rounding does not
// build up over a drag. m_nPressOffset must hold the press position converted in the same way.
// With 86400 s across 864 pixels, 10 pixels to the left give d = -1000 and move the view 1000 s
// later.
void TimeSlider::DragPan(int x)
{
    if (!PlotHasWidth())
        return;
    const VisibleState before(m_pChart);
    ChartAxis& h = m_pChart->horizontalAxis;
    const QRect plot = m_pChart->plotRect;
    const qint64 d = saturatedSeconds((h.max - h.min) * (x - plot.left()) / plot.width() - m_nPressOffset);
    const double ls = GetLeftSpace(m_nLevel);
    const double dd = double(d);
    if (d < 0) {
        // Taking off the 43200 margin gives the range's end, and ls then lets the view run past
        // it: at level 10 by 21600, half of the 43200 span, so the centre stops exactly on the
        // end.
        const double limit = double(m_nHighLimit) - 43200 + ls;
        if (limit >= m_dPressMax - dd) {
            h.min = m_dPressMin - dd;
            h.max = m_dPressMax - dd;
        } else {
            h.max = limit;
            h.min = limit - (m_dPressMax - m_dPressMin);
        }
    } else {
        const double limit = double(m_nLowLimit) + 43200 - ls;
        if (m_dPressMin - dd >= limit) {
            h.min = m_dPressMin - dd;
            h.max = m_dPressMax - dd;
        } else {
            h.min = limit;
            h.max = limit + (m_dPressMax - m_dPressMin);
        }
    }
    SetCurrentFromCentre();
    if (VisibleState(m_pChart) != before)
        RepaintTimeSlider();
}

qint64 TimeSlider::AxisToClock(double value) const
{
    return ClockOf(value, GetLocalUtcOffset());
}

// Inverse of ClockToAxis, apart from the dropped fraction. With m_nUtcOffset 3600 and a local
// offset of 7200, axis value 10000 is clock 6400, and ClockToAxis turns 6400 back into 10000.
qint64 TimeSlider::ClockOf(double value, int localOffset) const
{
    return saturatedSeconds(value + (double(m_nUtcOffset) - localOffset));
}

double TimeSlider::ClockToAxis(qint64 time) const
{
    return double(time) + (double(GetLocalUtcOffset()) - m_nUtcOffset);
}

bool TimeSlider::PlotContains(const QPoint& pos) const
{
    if (!m_pChart)
        return false;
    const QRect plot = m_pChart->plotRect;
    // QRect::right() is left() + width() - 1, so the inclusive comparisons cover exactly the
    // plot's pixels.
    return plot.width() > 0 && plot.height() > 0 && pos.x() >= plot.left() && pos.x() <= plot.right()
           && pos.y() >= plot.top() && pos.y() <= plot.bottom();
}

double TimeSlider::PlotValueAt(int x) const
{
    if (!m_pChart)
        return 0;
    const ChartAxis& h = m_pChart->horizontalAxis;
    if (!PlotHasWidth())
        return h.min;
    const QRect plot = m_pChart->plotRect;
    // For a plot starting at pixel 10, 100 wide, showing 0 to 3600, x = 60 gives 50 * 3600 / 100 =
    // 1800. Positions outside the plot are extrapolated, not clamped.
    return (double(x) - plot.left()) * (h.max - h.min) / plot.width() + h.min;
}

// Clips a segment to the range and gives its ends as axis values; on false, left and right are not
// written. For a range starting at 00:00, a segment from 23:00 the day before to 01:00 starts at
// m_nLowLimit + 43200, the axis place of the range's start, and ends 3600 later.
bool TimeSlider::SegmentSpan(QDateTime b, QDateTime e, qint64* left, qint64* right) const
{
    // Invalid or reversed segments would give rects of negative width.
    if (!b.isValid() || !e.isValid() || e < b)
        return false;
    const bool overlaps = (b >= m_dtRangeBegin && b <= m_dtRangeEnd) || (e >= m_dtRangeBegin && e <= m_dtRangeEnd)
                          || (b < m_dtRangeBegin && e > m_dtRangeEnd);
    if (!overlaps)
        return false;
    if (b < m_dtRangeBegin)
        b = m_dtRangeBegin;
    if (e > m_dtRangeEnd)
        e = m_dtRangeEnd;
    // 64 bits: segments after 2038 keep their place.
    *left = m_dtRangeBegin.secsTo(b) + m_nLowLimit + 43200;
    *right = *left + b.secsTo(e);
    return true;
}

// Does not check m_pChart; callers must have done so.
void TimeSlider::SetCurrentFromCentre()
{
    const ChartAxis& h = m_pChart->horizontalAxis;
    m_pChart->SetCurrentDateTime(QDateTime::fromSecsSinceEpoch(AxisToClock((h.min + h.max) / 2)));
}

bool TimeSlider::PlotHasWidth() const
{
    return m_pChart && m_pChart->plotRect.width() > 0;
}

} // namespace morvu
