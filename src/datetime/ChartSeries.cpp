/*
 * Paints the chart as a stack of layers that draw from their public fields through the axes they
 * were given. Most layers have an empty Update, because they map their points afresh on each
 * paint. The time rects work from a copy of the horizontal axis taken by Update: Paint decides per
 * level whether the rects are sorted well enough to be searched, paintLevel picks those in view,
 * and SpanFiller joins neighbouring fills before they reach the painter. AddRect, RemoveLevel and
 * Clear keep m_order in step with segments; a level whose count no longer matches is walked in
 * full.
 */
#include "datetime/ChartSeries_p.h"

#include "core/LocalUtcOffset_p.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <qdrawutil.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace morvu {

namespace {

// Read at each paint of the time rects. True switches off both the search and the merging of
// fills, so the two ways of painting can be compared.
bool g_plainWalk = false;

// Both corners included, as every fill of the chart counts them.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

int clampToInt(qint64 v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

bool inView(double v, double lo, double hi)
{
    // NaN fails both comparisons, so a NaN point or an axis with a NaN limit counts as out of
    // view.
    return v >= lo && v <= hi;
}

// Collects the consecutive fills of one row and paints runs that merge as
// one. Fills of the same brush merge when their spans touch, and when they
// overlap only if the brush is opaque (a translucent one would blend twice).
// Gradients never merge: one laid out on its rect's bounds belongs to that
// rect, and the raster engine steps the others from each span's start, so a
// longer span rounds differently. A waiting fill that a later opaque one
// covers is dropped.
class SpanFiller
{
public:
    SpanFiller(QPainter* painter, bool merge) : m_painter(painter), m_merge(merge) {}
    // The last run is still waiting when the caller is done and would be lost without this flush.
    // The filler must therefore go out of scope while the painter is still active.
    ~SpanFiller() { flush(); }

    void fill(int x1, int x2, int y1, int y2, const QBrush& brush)
    {
        if (!m_merge) {
            m_painter->fillRect(corners(x1, y1, x2, y2), brush);
            return;
        }
        // Inverted spans never wait or merge. They go to the painter as they are, after the
        // waiting fill, so the painting order is kept.
        const bool valid = x1 <= x2 && y1 <= y2;
        if (m_pending && valid && y1 == m_y1 && y2 == m_y2) {
            const bool same = brush == m_brush;
            const bool covers = x1 <= m_x1 && x2 >= m_x2;
            // Spans touch when one starts on the pixel after the other: [0, 9] and [10, 14] become
            // [0, 14], while [0, 9] and [11, 14] stay apart. The sums are made in 64 bits because
            // spans may end at INT_MAX, where adding 1 would overflow an int.
            if (same && !m_gradient && qint64(x1) <= qint64(m_x2) + 1 && qint64(x2) + 1 >= qint64(m_x1)) {
                const bool overlapping = x1 <= m_x2 && x2 >= m_x1;
                if (!overlapping || m_opaque) {
                    m_x1 = qMin(m_x1, x1);
                    m_x2 = qMax(m_x2, x2);
                    return;
                }
            }
            // Reached with a different brush, or with an equal one that could not be merged, such
            // as a gradient. Dropping the waiting fill is only right when the new one is opaque;
            // below a translucent fill the old one would still show through.
            if (covers && (same ? m_opaque : brush.isOpaque()))
                m_pending = false;
        }
        flush();
        if (!valid) {
            m_painter->fillRect(corners(x1, y1, x2, y2), brush);
            return;
        }
        // The opacity and gradient tests are kept per brush, so a long run of equal brushes asks
        // for them once. This has to follow the flush, which still paints with the previous
        // m_brush.
        if (!(brush == m_brush)) {
            m_brush = brush;
            m_opaque = brush.isOpaque();
            m_gradient = brush.gradient() != nullptr;
        }
        m_pending = true;
        m_x1 = x1;
        m_x2 = x2;
        m_y1 = y1;
        m_y2 = y2;
    }

    void flush()
    {
        if (!m_pending)
            return;
        m_pending = false;
        m_painter->fillRect(corners(m_x1, m_y1, m_x2, m_y2), m_brush);
    }

private:
    QPainter* m_painter;
    bool m_merge;
    bool m_pending = false;
    int m_x1 = 0;
    int m_x2 = 0;
    int m_y1 = 0;
    int m_y2 = 0;
    QBrush m_brush{Qt::NoBrush};
    bool m_opaque = false;
    bool m_gradient = false;
};

} // namespace

// --- Style option --------------------------------------------------------------

ChartStyleOption::ChartStyleOption() : QStyleOption(Version, Type) {}

// --- Base ----------------------------------------------------------------------

ChartSeries::ChartSeries() = default;
ChartSeries::~ChartSeries() = default;

void ChartSeries::Clear()
{
    xs.clear();
    ys.clear();
    dirty = true;
}

int ChartSeries::GetType() const
{
    return -1;
}

void ChartSeries::AppendPoint(double y)
{
    // x is the count before the append, so the first point gets 0, the second 1. The layers mostly
    // use xs only to count rows.
    xs.append(double(xs.size()));
    ys.append(y);
}

// --- Background ----------------------------------------------------------------

BackGroundSeries::BackGroundSeries() = default;
BackGroundSeries::~BackGroundSeries() = default;

void BackGroundSeries::Update() {}

int BackGroundSeries::GetType() const
{
    return 0;
}

void BackGroundSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!painter || !option || !panel)
        return;
    painter->fillRect(panel->widgetRect, QBrush(option->colorLeftChartBackground));
    const QRect plot = panel->plotRect;
    // Painted over the first fill, so the columns left of 13 keep the left colour. Only the size
    // of the plot rectangle counts here, not its position: a plot of 300 by 120 fills columns 13
    // to 316 and rows 0 to 119.
    painter->fillRect(corners(13, 0, plot.width() + 16, plot.height() - 1), QBrush(option->colorRightChartBackground));
    if (!vAxis)
        return;
    for (int i = 0; i < xs.size() && i < ys.size(); ++i) {
        const int y = vAxis->ValueToPixel(ys[i]);
        painter->save();
        painter->setPen(QPen(QBrush(option->colorAxisName), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // A row without a name is left blank rather than ending the loop. The box is 24 pixels
        // high from the row's y, and the text is centred in it vertically.
        if (i < names.size())
            painter->drawText(corners(5, y, 116, y + 23), Qt::AlignVCenter, names[i]);
        painter->restore();
    }
}

// --- Axis ----------------------------------------------------------------------

AxisSeries::AxisSeries(int offset) : utcOffset(offset)
{
    font.setPointSize(7);
}

AxisSeries::~AxisSeries() = default;

void AxisSeries::Update() {}

int AxisSeries::GetType() const
{
    return 1;
}

void AxisSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    // A step below 1 could never advance.
    if (!painter || !option || !panel || !hAxis || step < 1 || panel->plotRect.width() < 70)
        return;
    const double hMin = hAxis->min;
    const double hMax = hAxis->max;
    // Converting NaN or a huge double to qint64 is undefined. Below 1e15 a double also holds every
    // whole second exactly, which the comparisons of v with hMin and hMax rely on.
    if (!std::isfinite(hMin) || !std::isfinite(hMax) || std::fabs(hMin) > 1e15 || std::fabs(hMax) > 1e15)
        return;
    painter->setPen(option->colorAxisText);

    // The local midnight at or before hMin, also for axis values before 1970.
    const qint64 floorMin = qint64(std::floor(hMin));
    // The remainder is taken twice because % keeps the sign of a negative time: with offset 0,
    // -100 gives -100, then 86300, so start is -86400. With offset 28800, 100000 gives r = 42400
    // and start = 57600, which is midnight once the offset is added.
    const qint64 r = ((floorMin + utcOffset) % 86400 + 86400) % 86400;
    const qint64 start = floorMin - r;

    int c = 0;
    // Counting from midnight instead of hMin ties the ticks to the clock: a step of 3600 marks
    // full hours however the view is moved. Steps before hMin are passed over without being
    // counted in c.
    for (qint64 vi = start; double(vi) <= hMax; vi += step) {
        const double v = double(vi);
        if (v < hMin)
            continue;
        int x = hAxis->ValueToPixel(v);
        // A major tick covers x - 1 and x. The nudge by one pixel keeps both columns inside the
        // view at its two ends.
        if (v == hMax)
            x -= 1;
        else if (v == hMin)
            x += 1;
        // With labelEvery 4 the ticks c = 0, 4 and 8 get labels, counted from the first one in
        // view. The test for 0 prevents a division by zero and makes every tick a major one.
        if (labelEvery != 0 && c % labelEvery != 0) {
            painter->fillRect(corners(x - 1, tickY, x - 1, tickY + 4), QBrush(option->colorScaleLine));
            ++c;
            continue;
        }
        painter->fillRect(corners(x - 1, tickY, x, tickY + 6), QBrush(option->colorScaleLine));
        ++c;

        // toString prints in the system's time zone, so that offset is taken out and the series'
        // own put in. With utcOffset 28800 and a system offset of 3600, 25200 is added here and
        // 3600 by the formatting, 28800 in all.
        const QString text =
            QDateTime::fromSecsSinceEpoch(utcOffset + vi - GetLocalUtcOffset()).toString(QStringLiteral("hh:mm"));
        QRect rect = painter->boundingRect(corners(x, labelY, x + 14, labelY + 7), Qt::AlignLeft, text);
        if (labelMode == 0)
            rect.moveCenter(QPoint(x, rect.center().y()));
        else if (labelMode == 1)
            rect.translate(2, 0);
        if (flag) {
            rect.setTop(rect.top() - 6);
            rect.translate(-rect.width() / 2, 0);
        } else {
            painter->setFont(font);
            painter->setPen(option->colorAxisSmallText);
        }
        if (rect.isValid())
            painter->drawText(QRectF(rect), text, QTextOption());
    }
}

// --- Hover text ----------------------------------------------------------------

MouseTextSeries::MouseTextSeries() = default;
MouseTextSeries::~MouseTextSeries() = default;

void MouseTextSeries::Clear()
{
    text = QStringLiteral(" ");
    ChartSeries::Clear();
}

void MouseTextSeries::Update() {}

int MouseTextSeries::GetType() const
{
    return 2;
}

QRect MouseTextSeries::LabelRect(QPainter* painter) const
{
    if (!painter || !hAxis || text.isEmpty() || !inView(value, hAxis->min, hAxis->max))
        return QRect();
    const int x = hAxis->ValueToPixel(value);
    const QRect rect = painter->boundingRect(corners(x, y, x + 14, y + 7), Qt::AlignLeft, text);
    return rect.isValid() ? rect : QRect();
}

void MouseTextSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!option)
        return;
    // A null painter is handled by LabelRect, which then returns a null rect.
    const QRect rect = LabelRect(painter);
    if (rect.isNull())
        return;
    painter->setPen(option->colorMouseText);
    painter->drawText(QRectF(rect), text, QTextOption());
}

// --- Time rects ----------------------------------------------------------------

TimeRectSeries::TimeRectSeries() : levels{-1} {}
TimeRectSeries::~TimeRectSeries() = default;

void TimeRectSeries::SetPlainWalk(bool plain)
{
    g_plainWalk = plain;
}

void TimeRectSeries::Clear()
{
    // Both maps are emptied together. A count left in m_order would not match the new vector, and
    // the next AddRect would mark the level unordered.
    segments.clear();
    m_order.clear();
    dirty = true;
}

int TimeRectSeries::GetType() const
{
    return 3;
}

// The copy includes min, so it falls behind when the view pans without a change of scale.
// paintLevel makes up for that with its shift.
void TimeRectSeries::Update()
{
    // Every cached position follows from this one mapping (PixelX), so a
    // change of scale costs nothing per rect.
    if (hAxis)
        m_mapping = *hAxis;
}

void TimeRectSeries::AddRect(const QPoint& topLeft, const QPoint& bottomRight, const QBrush& brush, int level)
{
    AddRect(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y(), brush, level);
}

// Order is judged against the last rect, so this has to happen before the append. After [10, 20],
// adding [15, 30] keeps the level ordered, while [15, 18] or [5, 30] ends that; equal begins or
// ends are fine. Once lost, the order only comes back through Clear or RemoveLevel.
void TimeRectSeries::AddRect(qint64 begin, int top, qint64 end, int bottom, const QBrush& brush, int level)
{
    QVector<TimeRect>& rects = segments[level];
    LevelOrder& order = m_order[level];
    if (order.count != rects.size()) {
        // The vector was changed behind AddRect's back: no longer trusted.
        order.ordered = false;
    } else if (begin > end || (!rects.isEmpty() && (begin < rects.last().begin || end < rects.last().end))) {
        order.ordered = false;
    }
    TimeRect rect;
    rect.begin = begin;
    rect.top = top;
    rect.end = end;
    rect.bottom = bottom;
    rect.brush = brush;
    rect.level = level;
    rects.append(rect);
    order.count = rects.size();
    dirty = true;
}

void TimeRectSeries::RemoveLevel(int level)
{
    auto it = segments.find(level);
    if (it == segments.end())
        return;
    it->clear();
    // A fresh record says ordered with count 0, which is true of the emptied vector, so the level
    // can be searched again after it is refilled.
    m_order[level] = LevelOrder();
    dirty = true;
}

bool TimeRectSeries::RowContainsY(int x, int y) const
{
    Q_UNUSED(x)
    const int py = (mapY && vAxis) ? vAxis->ValueToPixel(double(y) + vAxis->min) : y;
    // Paint sets both bounds to -1 and leaves them there when no rect is in view, so no pixel row
    // from 0 upwards matches then.
    return lastTop <= py && py <= lastBottom;
}

bool TimeRectSeries::HasTimeIn(qint64 t1, qint64 t2) const
{
    for (const QVector<TimeRect>& rects : segments) {
        for (const TimeRect& r : rects) {
            // For a rect [10, 20] the three tests catch [15, 40], [0, 12] and [5, 30] in turn.
            // Ends are included, so [20, 25] meets it too.
            if ((r.begin <= t1 && t1 <= r.end) || (r.begin <= t2 && t2 <= r.end) || (t1 <= r.begin && r.end <= t2))
                return true;
        }
    }
    return false;
}

bool TimeRectSeries::GetValidRange(qint64 t1, qint64 t2, qint64& validBegin, qint64& validEnd) const
{
    // With rects [10, 20] and [30, 40], asking for [5, 25] gives 10 to 20. Asking for [15, 35]
    // gives the whole of it back: gaps in the middle are not cut out.
    if (t1 > t2 || !HasTimeIn(t1, t2))
        return false;
    bool beginInside = false;
    bool endInside = false;
    qint64 firstBegin = t2;
    qint64 lastEnd = t1;
    bool haveBegin = false;
    bool haveEnd = false;
    for (const QVector<TimeRect>& rects : segments) {
        for (const TimeRect& r : rects) {
            if (r.begin <= t1 && t1 <= r.end)
                beginInside = true;
            if (r.begin <= t2 && t2 <= r.end)
                endInside = true;
            if (r.begin > t1 && r.begin <= t2 && (!haveBegin || r.begin < firstBegin)) {
                firstBegin = r.begin;
                haveBegin = true;
            }
            if (r.end >= t1 && r.end < t2 && (!haveEnd || r.end > lastEnd)) {
                lastEnd = r.end;
                haveEnd = true;
            }
        }
    }
    const qint64 b = beginInside ? t1 : firstBegin;
    const qint64 e = endInside ? t2 : lastEnd;
    // Happens only with a rect that ends before it begins, which AddRect accepts: begin 30 and end
    // 10, asked for [5, 40], give b = 30 and e = 10.
    if (e < b)
        return false;
    validBegin = b;
    validEnd = e;
    return true;
}

void TimeRectSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    lastTop = lastBottom = -1;
    if (!painter || !option || !hAxis || (mapY && !vAxis))
        return;
    const double hMin = hAxis->min;
    const double hMax = hAxis->max;
    const int pMin = hAxis->ValueToPixel(hMin);
    const int pMax = hAxis->ValueToPixel(hMax);
    // The search needs a forward view and cached positions that grow with time.
    const bool searchable = !g_plainWalk && hMin <= hMax && !m_mapping.reversed && m_mapping.scale >= 0;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it) {
        const auto order = m_order.constFind(it.key());
        // The count shows whether the vector has grown or shrunk since the last AddRect. An edit
        // of segments that keeps the size goes unnoticed, so it must keep the order too.
        const bool ordered = searchable && order != m_order.cend() && order->ordered && order->count == it->size();
        paintLevel(painter, *it, ordered, hMin, hMax, pMin, pMax);
    }
}

// Finds the first rect in view by its times on the live axis, then places the later ones in pixels
// from the mapping of the last Update, moved by shift. The first rect also fixes the row's top for
// all that follow, and lastTop and lastBottom for RowContainsY.
void TimeRectSeries::paintLevel(QPainter* painter, const QVector<TimeRect>& rects, bool ordered, double hMin,
                                double hMax, int pMin, int pMax)
{
    const bool allLevels = levels.contains(-1);
    auto passes = [&](const TimeRect& r) { return allLevels || levels.contains(r.level); };
    SpanFiller filler(painter, !g_plainWalk);

    int i = 0;
    const int n = rects.size();
    if (ordered) {
        // Ends never decrease: the first rect that can be seen is the first
        // one ending at or after hMin.
        const auto firstSeen = std::lower_bound(rects.cbegin(), rects.cend(), hMin,
                                                [](const TimeRect& r, double v) { return double(r.end) < v; });
        i = int(firstSeen - rects.cbegin());
        // AddRect keeps one level per vector: the filter takes all or none.
        if (i < n && !passes(rects[i]))
            return;
    }

    bool first = true;
    qint64 shift = 0;
    int height = 0;
    for (; i < n; ++i) {
        const TimeRect& r = rects[i];
        if (!passes(r))
            continue;
        const double b = double(r.begin);
        const double e = double(r.end);
        if (first) {
            if (!(inView(e, hMin, hMax) || inView(b, hMin, hMax) || (b <= hMin && e >= hMax))) {
                if (ordered)
                    return; // begins never decrease either: nothing later shows
                continue;
            }
            first = false;
            lastTop = mapY ? vAxis->ValueToPixel(r.top) : r.top;
            lastBottom = mapY ? vAxis->ValueToPixel(r.bottom) : r.bottom;
            // Later rects keep their cached distance to this one.
            shift = qint64(hAxis->ValueToPixel(b)) - PixelX(r);
            // Top 10 and bottom 34 give height 24, which fills 24 pixel rows from lastTop to
            // lastTop + 23. The height is taken from the unmapped values even when mapY is set.
            height = clampToInt(qint64(r.bottom) - r.top);
            filler.fill(hAxis->ValueToPixel(qMax(b, hMin)), hAxis->ValueToPixel(qMin(e, hMax)), lastTop,
                        clampToInt(qint64(lastTop) - 1 + height), r.brush);
            continue;
        }
        // If the view has moved by 40 pixels since the last Update, the first rect may lie at 100
        // live and 140 cached. The shift is then -40, and a rect cached at 200 is painted at 160.
        const qint64 x = shift + PixelX(r);
        if (ordered && x > pMax)
            break; // positions never decrease: the rest lies right of the view
        // PixelWidth counts both end pixels, so 1 comes off again: a rect cached from 200 to 230
        // has width 31, and right is 230 plus the shift.
        const qint64 right = x + PixelWidth(r) - 1;
        if (!(inView(x, pMin, pMax) || inView(right, pMin, pMax) || (x < pMin && right >= pMax)))
            continue;
        height = clampToInt(qint64(r.bottom) - r.top);
        // Cut to the view in 64 bits before narrowing, so a rect reaching far past both sides
        // still fits an int.
        filler.fill(int(qMax<qint64>(x, pMin)), int(qMin<qint64>(right, pMax)), lastTop,
                    clampToInt(qint64(lastTop) - 1 + height), r.brush);
    }
}

// --- Play lines ----------------------------------------------------------------

LineSeries::LineSeries() = default;
LineSeries::~LineSeries() = default;

void LineSeries::Update() {}

int LineSeries::GetType() const
{
    return 5;
}

void LineSeries::ClearPlayLine(int index)
{
    // Only x is overwritten. Removing the point would give the later lines new indexes and pair
    // them with the wrong y.
    if (index >= 0 && index < xs.size()) {
        xs[index] = -1.0;
        return;
    }
    for (double& x : xs)
        x = -1.0;
}

void LineSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!painter || !option || !hAxis || !vAxis)
        return;
    painter->setPen(QPen(option->colorMidLine, 2));
    QPainterPath path;
    for (int i = 0; i < xs.size() && i < ys.size(); ++i) {
        if (!inView(xs[i], hAxis->min, hAxis->max))
            continue;
        const int x = hAxis->ValueToPixel(xs[i]);
        const int y = vAxis->ValueToPixel(ys[i]);
        // Each line starts its own subpath; without the moveTo the strokes would be joined to one
        // another.
        path.moveTo(x, y);
        path.lineTo(x, y + 48);
        path.moveTo(x, y + 48);
    }
    painter->drawPath(path);
}

// --- Selection -----------------------------------------------------------------

SelectRectSeries::SelectRectSeries() = default;
SelectRectSeries::~SelectRectSeries() = default;

void SelectRectSeries::Clear()
{
    marqueeRow = -1;
    ranges.clear();
}

void SelectRectSeries::Update() {}

int SelectRectSeries::GetType() const
{
    return 6;
}

void SelectRectSeries::AddMarquee(uint row, double a, double b)
{
    // There is one row for all stored ranges, so adding a range for another row moves the earlier
    // ones there as well. Call Clear first to start afresh.
    marqueeRow = int(row);
    struTimeSliderData::SelectedData range;
    range.begin = qMin(a, b);
    range.end = qMax(a, b);
    ranges.append(range);
}

void SelectRectSeries::GetMarquee(uint& row, QVector<struTimeSliderData::SelectedData>& out) const
{
    // Without a marquee the row is -1 and comes out as the largest uint.
    row = uint(marqueeRow);
    out = ranges;
}

void SelectRectSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!painter || !option || !panel || !hAxis || !vAxis)
        return;
    const double hMin = hAxis->min;
    const double hMax = hAxis->max;
    for (int i = 0; i < xs.size() && i < ys.size(); ++i) {
        const int y = vAxis->ValueToPixel(ys[i]);
        if (i == selectedRow) {
            painter->save();
            painter->setPen(
                QPen(QBrush(option->colorSelectGridLine), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            // A one-pixel outline covers one column more than the width given, so right minus left
            // ends the frame on the widget's last column: 399 for a widget 400 wide.
            painter->drawRect(0, y, panel->widgetRect.right() - panel->widgetRect.left(), 24);
            painter->restore();
        }
        if (option->openSelectRect && i == marqueeRow) {
            painter->save();
            painter->setOpacity(option->selectRectOpacity);
            for (const struTimeSliderData::SelectedData& range : qAsConst(ranges)) {
                const double b = range.begin;
                const double e = range.end;
                if (!(inView(e, hMin, hMax) || inView(b, hMin, hMax) || (b <= hMin && e >= hMax)))
                    continue;
                // The end pixel is left out, so ranges meeting at one time do not share a column,
                // which would blend twice at this opacity. Pixels 10 to 20 and 20 to 30 fill 10 to
                // 19 and 20 to 29.
                painter->fillRect(
                    corners(hAxis->ValueToPixel(qMax(b, hMin)), y + 1, hAxis->ValueToPixel(qMin(e, hMax)) - 1, y + 22),
                    QBrush(option->colorSelectRect));
            }
            painter->restore();
        }
    }
}

// --- Top band and groove -------------------------------------------------------

RectSeries::RectSeries() = default;
RectSeries::~RectSeries() = default;

void RectSeries::Update() {}

int RectSeries::GetType() const
{
    return 7;
}

void RectSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!painter || !option || !panel)
        return;
    painter->save();
    // Corners are inclusive, hence height - 1; a height of 0 gives an empty rect and no band.
    painter->fillRect(corners(0, 0, panel->widgetRect.right() - panel->widgetRect.left(), height - 1),
                      QBrush(option->colorTopBackground));
    painter->restore();
}

GrooveSeries::GrooveSeries() = default;
GrooveSeries::~GrooveSeries() = default;

void GrooveSeries::Update() {}

void GrooveSeries::Paint(QPainter* painter, const ChartStyleOption* option)
{
    if (!painter || !option || !hAxis || ys.isEmpty() || option->pixGroove.isNull() || !painter->paintEngine())
        return;
    const double y = ys[0];
    // ys[0] is used as a pixel directly, not mapped through vAxis. It is bounded before the cast
    // because converting an out-of-range double is undefined; NaN and infinities become 0.
    const int y0 = std::isfinite(y) ? clampToInt(qint64(qBound(-2147483648.0, y, 2147483647.0))) : 0;
    const QRect target = corners(hAxis->ValueToPixel(hAxis->min), y0, hAxis->ValueToPixel(hAxis->max),
                                 clampToInt(qint64(y0) + height - 1));
    // The margins keep 2 pixels at the sides and 3 at top and bottom unscaled, so only the middle
    // of the pixmap stretches with the axis.
    qDrawBorderPixmap(painter, target, QMargins(2, 3, 2, 3), option->pixGroove);
}

} // namespace morvu
