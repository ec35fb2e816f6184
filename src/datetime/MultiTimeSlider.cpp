/*
 * Runs a time line with several rows on one chart: segments, play line, marked range and scale are
 * separate series in the chart's list, looked up by type. The constructor builds the fixed series
 * first and then calls SetTimeSliderCount, which adds the selection series and lacking rows and
 * sets the height of the vertical axis. m_nTop, m_nRowHeight and m_nSegmentOffset turn a row index
 * into vertical positions. A left press records the axis limits and the position; later moves and
 * the release use them to pan, mark a range or report a time.
 */
#include "datetime/MultiTimeSlider.h"

#include "brenquil_logging_p.h"
#include "controls/ScrollBar.h"
#include "core/CommonFunctions.h"
#include "datetime/ChartSeries_p.h"
#include "datetime/ChartView_p.h"
#include "datetime/TimeSliderFilterPopup_p.h"

#include "controls/PushButton.h"
#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <climits>

namespace morvu {

namespace {

const int kMaxRows = 64;

// The unchecked cast holds because the constructor hands TimeSlider a MultiChartView as its chart.
MultiChartView* multiView(ChartView* chart)
{
    return static_cast<MultiChartView*>(chart);
}

// The cast is unchecked, so S has to match the number: 0 BackGroundSeries, 1 AxisSeries, 2
// MouseTextSeries, 5 LineSeries, 6 SelectRectSeries, 7 RectSeries. A null chart gives null, which
// callers have to test for.
template <typename S>
S* seriesOf(ChartView* chart, int type)
{
    return chart ? static_cast<S*>(chart->GetSeriesByType(type)) : nullptr;
}

SelectRectSeries* selectionOf(ChartView* chart)
{
    return seriesOf<SelectRectSeries>(chart, 6);
}

LineSeries* linesOf(ChartView* chart)
{
    return seriesOf<LineSeries>(chart, 5);
}

// An index into this list serves as the row number in AddTime, ClearTime and the marquee code. A
// null chart yields an empty list, so the callers' range checks turn it away.
QVector<ChartSeries*> rowsOf(ChartView* chart)
{
    QVector<ChartSeries*> rows;
    if (chart)
        chart->GetTimeRectSeriesList(rows);
    return rows;
}

// The series gets pointers to the chart's own axes, so a later change of min or max, by scrolling
// for example, reaches it without attaching again. The caller still has to put the series into
// chart->series.
template <typename S>
S* attach(ChartView* chart, S* s)
{
    s->panel = chart;
    s->hAxis = &chart->horizontalAxis;
    s->vAxis = &chart->verticalAxis;
    return s;
}

} // namespace

MultiTimeSlider::MultiTimeSlider(QWidget* parent)
    : TimeSlider(new MultiChartView(parent), parent),
      m_pFilterPopup(nullptr),
      m_pScrollBar(nullptr)
{
    // Without it, queued connections and QSignalSpy get an invalid value.
    qRegisterMetaType<time_t>("time_t");
    m_nLevel = 9;

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pChart, 0, 0);
    m_pScrollBar = new ScrollBar(Qt::Vertical, this);
    m_pScrollBar->setSingleStep(m_nRowHeight);
    grid->addWidget(m_pScrollBar, 0, 1);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &MultiTimeSlider::OnScrollBarValueChanged);

    m_pFilterPopup = new TimeSliderFilterPopup(this);
    connect(m_pFilterPopup, &TimeSliderFilterPopup::SignalFilter, this, &MultiTimeSlider::OnFilterTriggered);

    ChartView* view = m_pChart;
    connect(view, &ChartView::SignalMoveLeft, this, &TimeSlider::MoveLeft);
    connect(view, &ChartView::SignalMoveRight, this, &TimeSlider::MoveRight);
    connect(view, &ChartView::SignalDelayRelease, this, &TimeSlider::OnSlotReleaseMove);
    connect(view, &ChartView::SignalZoomOut, this, &TimeSlider::OnSlotZoomOut);
    connect(view, &ChartView::SignalZoomIn, this, &TimeSlider::OnSlotZoomIn);
    connect(multiView(view), &MultiChartView::SignalFilterBtnClicked, this, &MultiTimeSlider::OnPopupFilterMenu);
    connect(view, &ChartView::SignalCalendarBtnClicked, this, &MultiTimeSlider::SignalPopupCalendar);
    connect(view, &ChartView::SignalCalendarDateChanged, this, &MultiTimeSlider::SignalCalendarDateChanged);

    view->verticalAxis.reversed = false;
    view->verticalAxis.scaled = false;

    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(9);
    // Creates the one selection series every later call keeps.
    SetTimeSliderCount(1);
}

MultiTimeSlider::~MultiTimeSlider() = default;

// Builds the fixed series in list order: background, rows, play line, top band, scale, mouse text.
// The selection series is left to SetTimeSliderCount, which appends it behind them.
void MultiTimeSlider::LoadChartView()
{
    ChartView* view = m_pChart;
    auto* background = attach(view, new BackGroundSeries);
    for (int i = 0; i < m_nRowCount; ++i)
        background->AppendPoint(m_nTop + m_nRowHeight * i);
    view->series.append(background);
    for (int i = 0; i < m_nRowCount; ++i) {
        auto* row = attach(view, new TimeRectSeries);
        row->mapY = true;
        view->series.append(row);
    }
    auto* lines = attach(view, new LineSeries);
    lines->xs.append(-1.0);
    lines->ys.append(m_nTop);
    view->series.append(lines);
    auto* band = attach(view, new RectSeries);
    band->height = m_nTop;
    view->series.append(band);
    auto* axis = attach(view, new AxisSeries(m_nUtcOffset));
    // Ticks and labels sit 8 and 18 units above the first row. With the top of 10 in
    // SetShowSimplifyMode the label would land at -8, so that method sets both positions itself.
    axis->tickY = m_nTop - 8;
    axis->labelY = m_nTop - 18;
    view->series.append(axis);
    auto* mouse = attach(view, new MouseTextSeries);
    mouse->y = axis->labelY;
    view->series.append(mouse);
}

// Row series are added but not removed: a lower count shortens the axis and the selection's edge
// list, while surplus series stay in the chart. Calling it again with the same count adds nothing
// and scrolls back to the top.
void MultiTimeSlider::SetTimeSliderCount(uint count)
{
    ChartView* view = m_pChart;
    if (!view)
        return;
    // Rows past 64 could never be shown: no series is made for them.
    const int wanted = int(qMin<uint>(count, kMaxRows));
    SelectRectSeries* selection = selectionOf(view);
    if (!selection) {
        selection = attach(view, new SelectRectSeries);
        view->series.append(selection);
    }
    const int existing = rowsOf(view).size();
    // New rows go before the selection series, so its frame paints over them.
    int at = view->series.indexOf(selection);
    for (int i = existing; i < wanted; ++i) {
        auto* row = attach(view, new TimeRectSeries);
        row->mapY = true;
        if (!m_listLevel.isEmpty())
            row->levels = m_listLevel;
        view->series.insert(at++, row);
    }
    m_nRowCount = wanted;
    selection->xs.clear();
    selection->ys.clear();
    // Edges, not rows: 3 rows with top 10 and height 10 give the four values 10, 20, 30 and 40.
    for (int k = 0; k <= m_nRowCount; ++k) {
        selection->xs.append(0.0);
        selection->ys.append(m_nTop + m_nRowHeight * k);
    }

    view->verticalAxis.min = 0;
    view->verticalAxis.max = m_nRowHeight * m_nRowCount + m_nTop;
    // setValue emits nothing when the bar is already at 0, so the limits are set by hand above.
    // When it does emit, OnScrollBarValueChanged takes its span from the new limits.
    m_pScrollBar->setValue(0);
    UpdateScrollBar();
}

void MultiTimeSlider::UpdateScrollBar()
{
    if (!m_pChart)
        return;
    const ChartAxis& v = m_pChart->verticalAxis;
    // The difference is the full content height at each scroll position, because scrolling moves
    // min and max by the same amount.
    const int content = int(v.max - v.min);
    if (content <= height()) {
        m_pScrollBar->hide();
    } else {
        // Content 300 high in a widget of 200 gives a range of 0 to 102, two units past the exact
        // difference.
        m_pScrollBar->setRange(0, content - height() + 2);
        m_pScrollBar->show();
    }
}

void MultiTimeSlider::UpdateTimeSlider()
{
    UpdateScrollBar();
}

int MultiTimeSlider::GetHintHeight() const
{
    return m_nHintHeight;
}

// Inserts rather than replaces: names from index on move down by one, and an index equal to the
// list size appends. SetChartNames swaps the whole list.
void MultiTimeSlider::SetChartName(uint index, const QString& name)
{
    auto* background = seriesOf<BackGroundSeries>(m_pChart, 0);
    // QList::insert asserts past the end.
    if (!background || index > uint(background->names.size()))
        return;
    background->names.insert(int(index), name);
}

void MultiTimeSlider::SetChartNames(const QStringList& names)
{
    if (auto* background = seriesOf<BackGroundSeries>(m_pChart, 0))
        background->names = names;
}

void MultiTimeSlider::AddTime(QList<struTimeSliderData::TimeSegmentParam>& segments, int row)
{
    const QVector<ChartSeries*> rows = rowsOf(m_pChart);
    if (row < 0 || row >= rows.size())
        return;
    auto* series = static_cast<TimeRectSeries*>(rows[row]);
    // With top 10, offset 1 and row height 10, row 2 runs from 31 to 41.
    const int top = m_nTop + m_nSegmentOffset + m_nRowHeight * row;
    const int bottom = m_nTop + m_nSegmentOffset + m_nRowHeight * (row + 1);
    for (const struTimeSliderData::TimeSegmentParam& s : qAsConst(segments)) {
        qint64 left = 0;
        qint64 right = 0;
        if (!SegmentSpan(s.begin, s.end, &left, &right))
            continue;
        series->AddRect(left, top, right, bottom, s.brush, s.level);
    }
    RepaintTimeSlider();
}

void MultiTimeSlider::AddTime(QMap<uint, QList<struTimeSliderData::TimeSegmentParam>>& rows)
{
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it.key() <= uint(INT_MAX))
            AddTime(it.value(), int(it.key()));
    }
}

// Clears one row, and the marquee only if it lies on that row. The level reset goes further:
// ClearTimeLevel changes the levels of each row and clears those in the filter popup.
void MultiTimeSlider::ClearTime(int row)
{
    const QVector<ChartSeries*> rows = rowsOf(m_pChart);
    if (row < 0 || row >= rows.size())
        return;
    rows[row]->Clear();
    SelectRectSeries* selection = selectionOf(m_pChart);
    if (selection && selection->marqueeRow == row)
        selection->Clear();
    ClearTimeLevel();
    if (LineSeries* lines = linesOf(m_pChart))
        lines->ClearPlayLine(row);
    RepaintTimeSlider();
}

// Unlike ClearTime, this does not call ClearTimeLevel, so m_listLevel stays as it is.
void MultiTimeSlider::ClearAllTimeRectSeries()
{
    for (ChartSeries* row : rowsOf(m_pChart))
        row->Clear();
    if (SelectRectSeries* selection = selectionOf(m_pChart))
        selection->Clear();
    if (LineSeries* lines = linesOf(m_pChart))
        lines->ClearPlayLine(-1);
    RepaintTimeSlider();
}

void MultiTimeSlider::RemoveTimeByTimeLevel(int level, int row)
{
    const QVector<ChartSeries*> rows = rowsOf(m_pChart);
    if (row < 0 || row >= rows.size())
        return;
    m_listLevel.removeAll(level);
    static_cast<TimeRectSeries*>(rows[row])->RemoveLevel(level);
    RepaintTimeSlider();
}

void MultiTimeSlider::AddTimeLevel(const QIcon& icon, const QString& text, int level)
{
    m_pFilterPopup->AddLevel(icon, text, level);
}

// The new levels join those already held, duplicates and a -1 from ClearTimeLevel included, and
// the rows receive the whole list. Nothing is repainted here.
void MultiTimeSlider::AddTimeLevels(const QList<int>& levels)
{
    m_listLevel.append(levels);
    SetRowsLevels(m_listLevel);
}

// Leaves the single entry -1 rather than an empty list, so SetTimeSliderCount hands it on to new
// rows.
void MultiTimeSlider::ClearTimeLevel()
{
    m_listLevel = QList<int>{-1};
    SetRowsLevels(m_listLevel);
    m_pFilterPopup->ClearLevels();
}

void MultiTimeSlider::SetRowsLevels(const QList<int>& levels)
{
    for (ChartSeries* row : rowsOf(m_pChart)) {
        auto* rects = static_cast<TimeRectSeries*>(row);
        rects->levels = levels;
        rects->dirty = true;
    }
}

// The choice goes to the present rows but not into m_listLevel, so a row added later starts from
// the collected list instead.
void MultiTimeSlider::OnFilterTriggered(const QList<int>& levels)
{
    SetRowsLevels(levels);
    RepaintTimeSlider();
}

void MultiTimeSlider::OnPopupFilterMenu()
{
    auto* form = m_pFilterPopup->findChild<QFormLayout*>();
    if (!form || form->count() <= 1)
        return;
    const QRect r = GetBorderAvailableGeometry(QRect(QCursor::pos(), QSize(2, 2)), m_pFilterPopup);
    m_pFilterPopup->move(r.left(), r.top() - m_pFilterPopup->height());
    m_pFilterPopup->show();
}

// m_nSpanType is the scale that Reset goes back to, m_nLevel the one in use. The test is against
// m_nSpanType, so passing the same scale again leaves a changed zoom alone.
void MultiTimeSlider::SetSpanType(TimeSliderOneScale level)
{
    if (int(level) == m_nSpanType)
        return;
    m_nSpanType = int(level);
    m_nLevel = m_nSpanType;
    ShowZoomByType(m_nLevel);
    RepaintTimeSlider();
}

void MultiTimeSlider::Reset()
{
    if (SelectRectSeries* selection = selectionOf(m_pChart))
        selection->selectedRow = -1;
    ClearAllTimeRectSeries();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    if (m_pChart)
        m_pChart->SetCurrentDateTime(m_dtRangeBegin);
    m_nLevel = m_nSpanType;
    ShowZoomByType(m_nLevel);
    RepaintTimeSlider();
}

// The chart's middle line flag is the sync state. Play lines are cleared on entry because
// SetPlayTime ignores calls while the flag is set and would leave old positions standing.
void MultiTimeSlider::OpenSynTime()
{
    if (!m_pChart || m_pChart->GetShowMidLine())
        return;
    if (LineSeries* lines = linesOf(m_pChart))
        lines->ClearPlayLine(-1);
    m_pChart->SetShowMidLine(true);
    RepaintTimeSlider();
}

void MultiTimeSlider::CloseSynTime()
{
    if (!m_pChart || !m_pChart->GetShowMidLine())
        return;
    m_pChart->SetShowMidLine(false);
    RepaintTimeSlider();
}

bool MultiTimeSlider::IsSyncTime() const
{
    return m_pChart && m_pChart->GetShowMidLine();
}

// Counterpart of SetPlayTime: this one acts only while sync is on, the other only while it is off.
void MultiTimeSlider::SetSyncTime(uint t)
{
    if (IsSyncTime())
        OnPlayTime(t);
}

void MultiTimeSlider::SetPlayTime(uint index, uint t, bool follow)
{
    LineSeries* lines = linesOf(m_pChart);
    if (t == 4294967295u || IsSyncTime() || !lines)
        return;
    qint64 clock = qint64(t);
    // A time outside the range is moved to its nearer end. Without a valid range the time is taken
    // as given.
    if (m_dtRangeBegin.isValid() && m_dtRangeEnd.isValid())
        clock = qBound(m_dtRangeBegin.toSecsSinceEpoch(), clock, m_dtRangeEnd.toSecsSinceEpoch());
    const int i = int(index);
    if (i >= 0 && i < lines->xs.size())
        lines->xs[i] = ClockToAxis(clock);
    const ChartAxis& h = m_pChart->horizontalAxis;
    if (follow && (double(clock) < h.min || double(clock) > h.max))
        OnPlayTime(uint(clock));
    RepaintTimeSlider();
    update();
}

void MultiTimeSlider::ClearSinglePlayLine(int index)
{
    if (LineSeries* lines = linesOf(m_pChart))
        lines->ClearPlayLine(index);
}

void MultiTimeSlider::SetCurrentTime(const QDateTime& dt)
{
    if (dt.isValid())
        OnPlayTime(dt);
    Q_EMIT SignalCalendarDateChanged(dt.date());
}

void MultiTimeSlider::SetCalendarHide(bool hide)
{
    if (m_pChart)
        m_pChart->GetCalendarButton()->setVisible(!hide);
}

// Rows first to first + 3 count as visible. Otherwise the target becomes the fourth: with step 20
// and value 40, rows 2 to 5 are in view, and row 7 sets the value to 20 * (7 - 3) = 80. Rows 0 to
// 3, when out of view, scroll to 0.
void MultiTimeSlider::SetShowIndex(uint row)
{
    const qint64 step = qMax(1, m_pScrollBar->singleStep());
    const qint64 first = m_pScrollBar->value() / step;
    const qint64 r = qint64(row);
    if (first <= r && r < first + 4)
        return;
    const qint64 value = step * qMax<qint64>(r - 3, 0);
    m_pScrollBar->setValue(int(qMin<qint64>(value, INT_MAX)));
}

// uint(-1) becomes -1, the value for no selected row, and GetSelectIndex turns it back into
// 4294967295.
void MultiTimeSlider::SetSelectIndex(uint row)
{
    SelectRectSeries* selection = selectionOf(m_pChart);
    if (!selection || selection->selectedRow == int(row))
        return;
    selection->selectedRow = int(row);
    RepaintTimeSlider();
}

uint MultiTimeSlider::GetSelectIndex() const
{
    const SelectRectSeries* selection = selectionOf(m_pChart);
    return selection ? uint(selection->selectedRow) : 4294967295u;
}

void MultiTimeSlider::ClearSelectTimeSlider()
{
    if (SelectRectSeries* selection = selectionOf(m_pChart))
        selection->selectedRow = -1;
}

bool MultiTimeSlider::IsOpenSelectRect() const
{
    return m_pChart && multiView(m_pChart)->GetOpenSelectRect();
}

void MultiTimeSlider::GetMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& out) const
{
    out.clear();
    const SelectRectSeries* selection = selectionOf(m_pChart);
    if (!selection)
        return;
    QVector<struTimeSliderData::SelectedData> ranges;
    selection->GetMarquee(row, ranges);
    out = ranges.toList();
}

// Replaces the marked ranges with what the row's series finds valid in them, and drops ranges for
// which GetValidRange fails. On both early returns out keeps the caller's contents.
void MultiTimeSlider::GetValidMarqueeAreaRects(uint& row, QList<struTimeSliderData::SelectedData>& out) const
{
    QList<struTimeSliderData::SelectedData> marked;
    GetMarqueeAreaRects(row, marked);
    const QVector<ChartSeries*> rows = rowsOf(m_pChart);
    if (row == 4294967295u || qint64(row) >= rows.size()) {
        qCWarning(lcDateTime, "CMultiTimeSlider::GetValidMarqueeAreaRects: uIndex == static_cast<uint>(-1) || "
                              "static_cast<int>(uIndex) >= vsChartSeries.size()");
        return;
    }
    auto* rects = rows[int(row)]->GetType() == 3 ? static_cast<TimeRectSeries*>(rows[int(row)]) : nullptr;
    if (!rects) {
        qCWarning(lcDateTime, "CMultiTimeSlider::GetValidMarqueeAreaRects: NULL == pTimeRectSeries");
        return;
    }
    out.clear();
    for (const struTimeSliderData::SelectedData& range : qAsConst(marked)) {
        qint64 vb = 0;
        qint64 ve = 0;
        if (rects->GetValidRange(qint64(range.begin), qint64(range.end), vb, ve)) {
            struTimeSliderData::SelectedData valid;
            valid.begin = double(vb);
            valid.end = double(ve);
            out.append(valid);
        }
    }
}

void MultiTimeSlider::ClearMarqueeArea()
{
    if (SelectRectSeries* selection = selectionOf(m_pChart)) {
        selection->Clear();
        RepaintTimeSlider();
    }
}

// The members change first, since the axis limits below and later SetTimeSliderCount calls are
// computed from them. The series touched here hold copies of the old values and are updated one by
// one.
void MultiTimeSlider::SetShowSimplifyMode()
{
    ChartView* view = m_pChart;
    if (!view)
        return;
    multiView(view)->SetSimplifyMode();
    m_nTop = 10;
    m_nRowHeight = 10;
    m_nSegmentOffset = 1;
    m_nHintHeight = 24;
    if (auto* background = seriesOf<BackGroundSeries>(view, 0)) {
        if (!background->xs.isEmpty()) {
            background->xs[0] = 0;
            background->ys[0] = 10;
        }
    }
    if (LineSeries* lines = linesOf(view)) {
        if (!lines->xs.isEmpty()) {
            lines->xs[0] = -1;
            lines->ys[0] = 10;
        }
    }
    if (auto* band = seriesOf<RectSeries>(view, 7))
        band->height = 10;
    auto* axis = seriesOf<AxisSeries>(view, 1);
    if (axis) {
        axis->labelMode = 1;
        axis->labelEvery = 4;
        axis->tickY = 2;
        axis->labelY = 0;
    }
    if (!seriesOf<MouseTextSeries>(view, 2)) {
        auto* mouse = attach(view, new MouseTextSeries);
        mouse->y = axis ? axis->labelY : 0;
        view->series.append(mouse);
    }
    view->verticalAxis.min = 0;
    view->verticalAxis.max = m_nRowCount * m_nRowHeight + m_nTop;
    m_pScrollBar->setValue(0);
    RepaintTimeSlider();
}

void MultiTimeSlider::OnScrollBarValueChanged(int value)
{
    if (!m_pChart)
        return;
    ChartAxis& v = m_pChart->verticalAxis;
    // The span is read before min is overwritten: with limits 0 to 170, value 40 gives 40 to 210.
    const double span = v.max - v.min;
    v.min = value;
    v.max = value + span;
    RepaintTimeSlider();
}

bool MultiTimeSlider::InTopStrip(const QPoint& pos) const
{
    const QRect plot = m_pChart->plotRect;
    return pos.x() >= 0 && pos.x() <= plot.width() - 1 && pos.y() >= 0 && pos.y() <= m_nTop - 1;
}

bool MultiTimeSlider::InRow0Band(const QPoint& pos) const
{
    const QVector<ChartSeries*> rows = rowsOf(m_pChart);
    return !rows.isEmpty() && static_cast<TimeRectSeries*>(rows[0])->RowContainsY(pos.x(), pos.y());
}

void MultiTimeSlider::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pChart)
        return;
    const QPoint pos = e->pos();
    m_ptPress = pos;
    if (InRow0Band(pos)) {
        // A host may delete the time line from its handler.
        const QPointer<MultiTimeSlider> self(this);
        Q_EMIT SignalClicked(0);
        if (!self)
            return;
    }
    if (!PlotContains(pos))
        return;
    m_bLeftPressed = true;
    m_bMoving = true;
    const bool top = InTopStrip(pos);
    // The cursor shape doubles as state: mouseMoveEvent pans only while it finds the closed hand
    // set here.
    m_pChart->setCursor(top ? Qt::ClosedHandCursor : Qt::ArrowCursor);
    // A drag in the rows marks a range while marking is switched on.
    m_bMarquee = !top && IsOpenSelectRect();
    const ChartAxis& h = m_pChart->horizontalAxis;
    m_dPressMin = h.min;
    m_dPressMax = h.max;
    // Distance from the axis minimum in axis units, for example 250 for a press at 1250 with a
    // minimum of 1000. It is clamped because converting a double outside the int range is
    // undefined.
    m_nPressOffset = int(qBound(double(INT_MIN), PlotValueAt(pos.x()) - h.min, double(INT_MAX)));
}

void MultiTimeSlider::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->pos();
    m_ptMousePos = pos;
    if (!m_pChart)
        return;
    const ChartAxis& h = m_pChart->horizontalAxis;
    SelectRectSeries* selection = selectionOf(m_pChart);
    if (m_bMarquee && selection) {
        // Both ends are held within the axis: on one from 0 to 100, a value of 130 becomes 100 and
        // -20 becomes 0.
        const double a = qMin(h.PixelToValue(m_ptPress.x()), h.max);
        const double b = qMin(h.PixelToValue(pos.x()), h.max);
        // Each move replaces the marquee, so only the stretch from press to pointer remains. It
        // belongs to the selected row, not to the one under the pointer.
        selection->Clear();
        selection->AddMarquee(uint(selection->selectedRow), qMax(a, h.min), qMax(b, h.min));
        RepaintTimeSlider();
    }
    if (!m_bMoving) {
        OnUpdateTimeSlider();
        const QRect plot = m_pChart->plotRect;
        const int left = m_pChart->GetLeftMargin();
        const int right = m_pChart->GetRightMargin();
        const bool strip =
            pos.x() >= left && pos.x() <= plot.width() - 1 + left - right && pos.y() >= 0 && pos.y() <= m_nTop - 1;
        m_pChart->setCursor(strip ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    if (m_pChart->cursor().shape() == Qt::ClosedHandCursor)
        DragPan(pos.x());
}

void MultiTimeSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // The press state is copied and reset before the first return, so a release outside the plot
    // also ends the drag, and handlers of the signals below find it already cleared.
    const int pressX = m_ptPress.x();
    const int pressOffset = m_nPressOffset;
    const bool pressed = m_bLeftPressed;
    m_bMarquee = false;
    m_nPressOffset = 0;
    m_bMoving = false;
    m_ptPress = QPoint(0, 0);
    m_bLeftPressed = false;
    if (!m_pChart)
        return;
    const QPoint pos = e->pos();
    const bool left = e->button() == Qt::LeftButton;
    if (left)
        m_pChart->setCursor(InTopStrip(pos) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    if (!PlotContains(pos))
        return;
    if (auto* mouse = seriesOf<MouseTextSeries>(m_pChart, 2))
        mouse->Clear();
    // Only the release of a left press inside the plot reports.
    if (!left || !pressed || !InRow0Band(pos))
        return;
    const time_t t = time_t(AxisToClock(PlotValueAt(pos.x())));
    // Same x as the press means a click, whatever the y; otherwise the release ends a range.
    if (pos.x() == pressX) {
        const QPointer<MultiTimeSlider> self(this);
        Q_EMIT SignalMouseClick(t);
        if (self)
            Q_EMIT SignalMouseClick(0, t);
    } else {
        // The press time comes from the saved minimum, say 1000 + 250 = 1250, because panning may
        // have moved the axis since. After a drag to the left it is later than t; the pair is not
        // sorted.
        const time_t tPress = time_t(AxisToClock(m_dPressMin + pressOffset));
        Q_EMIT SignalSelect(0, tPress, t);
    }
}

void MultiTimeSlider::enterEvent(QEvent* e)
{
    TimeSlider::enterEvent(e);
    const QPointer<MultiTimeSlider> self(this);
    Q_EMIT SignalMouseEnter();
    if (self)
        m_pHoverTimer->start(5000);
}

void MultiTimeSlider::leaveEvent(QEvent* e)
{
    TimeSlider::leaveEvent(e);
    if (auto* mouse = seriesOf<MouseTextSeries>(m_pChart, 2))
        mouse->Clear();
    m_pHoverTimer->stop();
    const QPointer<MultiTimeSlider> self(this);
    Q_EMIT SignalMouseLeave();
    if (!self)
        return;
    // A closed hand is left alone, since mouseMoveEvent needs it to go on panning.
    if (m_pChart && m_pChart->cursor().shape() == Qt::OpenHandCursor)
        m_pChart->unsetCursor();
    RepaintTimeSlider();
}

void MultiTimeSlider::resizeEvent(QResizeEvent* e)
{
    TimeSlider::resizeEvent(e);
    // The bar's range and visibility depend on height().
    UpdateScrollBar();
}

} // namespace morvu
