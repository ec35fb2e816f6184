/*
 * Draws a time line of coloured segments on one chart view and turns mouse actions into times. The
 * chart's series are created once in a fixed order and later reached by position, for adding
 * segments, clearing them or removing the hover text. A left press records the visible range,
 * moves then pan it, and the release reports either the new centre or the time clicked. Enter and
 * leave events come through an event filter, with a delay that hides short exits from the host.
 */
#include "datetime/SingleTimeSlider.h"

#include "controls/PushButton.h"
#include "controls/ToolButton.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <climits>

namespace morvu {

namespace {

// The cast holds because the constructor hands the base class a SingleChartView. A null pointer
// stays null, so callers can test the result.
SingleChartView* singleView(ChartView* chart)
{
    return static_cast<SingleChartView*>(chart);
}

template <typename S>
S* attach(ChartView* chart, S* s)
{
    // The series get pointers to the chart's axes, not copies, so they follow each pan and zoom.
    // The order of the attach calls sets the positions in chart->series.
    s->panel = chart;
    s->hAxis = &chart->horizontalAxis;
    s->vAxis = &chart->verticalAxis;
    chart->series.append(s);
    return s;
}

// Series positions, as LoadChartView creates them.
enum { GroovePos, RectsPos, AxisPos, MousePos };

} // namespace

SingleTimeSlider::SingleTimeSlider(QWidget* parent) : TimeSlider(new SingleChartView(parent), parent)
{
    qRegisterMetaType<time_t>("time_t");
    ChartView* view = m_pChart;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(view, 0, 0);
    view->installEventFilter(this);

    connect(view, &ChartView::SignalMoveLeft, this, &TimeSlider::MoveLeft);
    connect(view, &ChartView::SignalMoveRight, this, &TimeSlider::MoveRight);
    connect(view, &ChartView::SignalDelayRelease, this, &TimeSlider::OnSlotReleaseMove);
    connect(view, &ChartView::SignalZoomOut, this, &TimeSlider::OnSlotZoomOut);
    connect(view, &ChartView::SignalZoomIn, this, &TimeSlider::OnSlotZoomIn);

    // Nothing places the date button on this view: left at its corner it would
    // cover the hover time.
    view->GetCalendarButton()->hide();
    // One day in seconds, set before the series are attached and the zoom is chosen.
    view->horizontalAxis.min = 0;
    view->horizontalAxis.max = 86400;
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(7);
}

SingleTimeSlider::~SingleTimeSlider()
{
    if (m_leaveTimer.isActive())
        m_leaveTimer.stop();
}

void SingleTimeSlider::LoadChartView()
{
    ChartView* view = m_pChart;
    // The order groove, rectangles, axis, mouse text must match the position enum. AddTime casts
    // the entry at RectsPos to TimeRectSeries, so another order would cast the wrong object.
    auto* groove = attach(view, new GrooveSeries);
    groove->height = 11;
    groove->xs.append(0.0);
    groove->ys.append(26.0);
    auto* rects = attach(view, new TimeRectSeries);
    rects->mapY = false;
    auto* axis = attach(view, new AxisSeries(m_nUtcOffset));
    axis->tickY = 42;
    axis->labelY = 42;
    axis->labelMode = 0;
    axis->labelEvery = 1;
    axis->flag = false;
    auto* mouse = attach(view, new MouseTextSeries);
    mouse->y = 10;
}

void SingleTimeSlider::LoadTagSeries() {}

void SingleTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments)
{
    if (segments.isEmpty() || !m_pChart || m_pChart->series.size() <= RectsPos)
        return;
    auto* rects = static_cast<TimeRectSeries*>(m_pChart->series[RectsPos]);
    for (const struTimeSliderData::TimeSegmentParam& s : qAsConst(segments)) {
        qint64 left = 0;
        qint64 right = 0;
        // A segment for which SegmentSpan gives no span is skipped, and the rest are still added.
        // One repaint then covers the whole list.
        if (!SegmentSpan(s.begin, s.end, &left, &right))
            continue;
        rects->AddRect(left, 29, right, 36, s.brush, s.level);
    }
    RepaintTimeSlider();
}

void SingleTimeSlider::AddTime(const QDateTime& begin, const QDateTime& end, const QBrush& brush, int level)
{
    struTimeSliderData::TimeSegmentParam segment;
    segment.begin = begin;
    segment.end = end;
    segment.brush = brush;
    segment.level = level;
    // The list overload takes a non-const reference, which cannot bind to a temporary, hence the
    // named list.
    QList<struTimeSliderData::TimeSegmentParam> segments{segment};
    AddTime(segments);
}

void SingleTimeSlider::Reset()
{
    // Clears just the segments; groove, axis and mouse text keep their contents.
    if (m_pChart && m_pChart->series.size() > RectsPos)
        m_pChart->series[RectsPos]->Clear();
    RepaintTimeSlider();
}

void SingleTimeSlider::ShowMaxsize()
{
    SingleChartView* view = singleView(m_pChart);
    if (!view)
        return;
    view->SetLeftMargin(24);
    view->SetRightMargin(100);
    view->PlaceZoomButtons();
    view->GetZoomInButton()->show();
    view->GetZoomOutButton()->show();
    if (view->series.size() > AxisPos)
        view->series[AxisPos]->flag = false;
    // Raises a low zoom level to 9 but keeps a higher one: 7 becomes 9 and 11 stays 11.
    // ShowNormalSize goes back to 7 in any case.
    m_nLevel = qMax(m_nLevel, 9);
    ShowZoomByType(m_nLevel);
    // New margins and label placement: the view changed even at the same span.
    RepaintTimeSlider();
}

void SingleTimeSlider::ShowNormalSize()
{
    SingleChartView* view = singleView(m_pChart);
    if (!view)
        return;
    view->SetLeftMargin(24);
    // The right margin is 8 while the zoom buttons are hidden, against 100 in ShowMaxsize where
    // they are shown.
    view->SetRightMargin(8);
    view->PlaceZoomButtons();
    view->GetZoomInButton()->hide();
    view->GetZoomOutButton()->hide();
    if (view->series.size() > AxisPos)
        view->series[AxisPos]->flag = true;
    ShowZoomByType(7);
    RepaintTimeSlider();
}

void SingleTimeSlider::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pChart || !PlotContains(e->pos()))
        return;
    m_bLeftPressed = true;
    m_bMoving = true;
    // The open hand is more than decoration: mouseMoveEvent pans just while the chart has this
    // cursor.
    if (m_pChart->underMouse())
        m_pChart->setCursor(Qt::OpenHandCursor);
    const ChartAxis& h = m_pChart->horizontalAxis;
    m_dPressMin = h.min;
    m_dPressMax = h.max;
    // Keeps the distance from the left end of the range to the pressed point, 43200 for a press
    // halfway along 0 to 86400. Clamping comes first because converting a double outside the range
    // of int is undefined.
    m_nPressOffset = int(qBound(double(INT_MIN), PlotValueAt(e->pos().x()) - h.min, double(INT_MAX)));
}

void SingleTimeSlider::mouseMoveEvent(QMouseEvent* e)
{
    m_ptMousePos = e->pos();
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        return;
    }
    if (m_pChart && m_pChart->cursor().shape() == Qt::OpenHandCursor)
        DragPan(e->pos().x());
}

void SingleTimeSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // Both flags drop on the release of any button, before the early returns, so no pan outlives
    // it. The saved copy tells whether a left press inside the plot came before.
    m_bMoving = false;
    const bool pressed = m_bLeftPressed;
    m_bLeftPressed = false;
    if (e->button() != Qt::LeftButton || !m_pChart)
        return;
    if (m_pChart->underMouse() && m_pChart->cursor().shape() == Qt::OpenHandCursor)
        m_pChart->unsetCursor();
    if (m_pChart->series.size() > MousePos)
        m_pChart->series[MousePos]->Clear();
    // Only the release of a left press inside the plot seeks, and never while
    // the plot has no width to divide by.
    const QRect plot = m_pChart->plotRect;
    if (!pressed || plot.width() <= 0)
        return;
    const ChartAxis& h = m_pChart->horizontalAxis;
    // A changed left end means the view was dragged, so the centre is reported: a range now at
    // 3600 to 90000 gives 46800. The exact comparison works because a plain click leaves the value
    // untouched.
    if (h.min != m_dPressMin) {
        Q_EMIT SignalMouseClick(time_t(AxisToClock((h.min + h.max) / 2)));
        return;
    }
    const int y = e->pos().y();
    // A click counts within this band of rows. With the plot at 24 and 864 wide, x = 456 on a
    // range of 0 to 86400 gives 432 * 86400 / 864 = 43200.
    if (y >= 27 && y <= 35) {
        const double v =
            m_dPressMin + (double(e->pos().x()) - plot.left()) * (m_dPressMax - m_dPressMin) / plot.width();
        Q_EMIT SignalMouseClick(time_t(AxisToClock(v)));
    }
}

bool SingleTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChart) {
        if (event->type() == QEvent::Enter) {
            // Back within the delay: the leave is forgotten, no new enter.
            if (m_leaveTimer.isActive()) {
                m_leaveTimer.stop();
            } else {
                // A host may delete the time line from its handler.
                const QPointer<SingleTimeSlider> self(this);
                Q_EMIT SignalMouseEnter();
                // The base class filter must not run on a deleted object, so the event ends here.
                if (!self)
                    return true;
            }
            m_pHoverTimer->start(5000);
        } else if (event->type() == QEvent::Leave) {
            if (m_pChart->series.size() > MousePos)
                m_pChart->series[MousePos]->Clear();
            m_pHoverTimer->stop();
            // The leave is reported after 500 ms by timerEvent, unless the mouse comes back first.
            m_leaveTimer.start(500, this);
            if (m_pChart->cursor().shape() == Qt::OpenHandCursor)
                m_pChart->unsetCursor();
            RepaintTimeSlider();
        }
    }
    return TimeSlider::eventFilter(watched, event);
}

void SingleTimeSlider::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_leaveTimer.timerId()) {
        // The timer would fire again every 500 ms, so it is stopped first. Nothing touches the
        // object after the signal, whose handler may delete it.
        m_leaveTimer.stop();
        Q_EMIT SignalMouseLeave();
        return;
    }
    TimeSlider::timerEvent(e);
}

} // namespace morvu
