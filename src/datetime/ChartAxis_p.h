#ifndef BRENQUIL_DATETIME_CHARTAXIS_P_H
#define BRENQUIL_DATETIME_CHARTAXIS_P_H

// Internal: value-to-pixel mapping of the time-line chart and the panel that
// owns the chart's axes and series.
#include "brenquil_internal_p.h"

#include <QRect>
#include <QVector>

class QPainter;

namespace morvu {

class AxisPanel;
class ChartSeries;
struct ChartStyleOption;

// Maps the values of one direction of the chart to pixels of the owner's plot
// rectangle. The fields are written directly by the panel and the time lines.
class BRENQUIL_AUTOTEST_EXPORT ChartAxis
{
public:
    ChartAxis();
    virtual ~ChartAxis();

    // Not reversed: pixelOrigin + round((v - min) * scale); reversed:
    // round((max - v) * scale) from pixel 0. Rounds halves up and saturates at
    // the int range, so far-away values stay ordered instead of wrapping.
    int ValueToPixel(double v) const;
    // min when the axis has no pixels yet (or a negative length).
    double PixelToValue(int p) const;
    // Takes the pixel extent from the owner's plot rectangle and derives the
    // scale from it and the current range.
    void UpdateScale();

    AxisPanel* owner = nullptr;
    double min = 0.0;
    double max = 100.0;
    bool horizontal = true;
    bool reversed = false;
    bool scaled = true;
    int pixelOrigin = 0;
    int pixelEnd = 0;
    int pixelLength = 0;
    double scale = 0.0;
    double range = 0.0;
};

// Rounds halves up like qRound, but saturates at the int range and maps NaN
// to 0 instead of leaving the conversion undefined.
inline int SaturatedRound(double d)
{
    if (d != d)
        return 0;
    if (d >= 2147483647.0)
        return 2147483647;
    if (d <= -2147483647.0)
        return -2147483647 - 1;
    return qRound(d);
}

// Inline: the segment paint maps every visible rect.
inline int ChartAxis::ValueToPixel(double v) const
{
    if (reversed)
        return SaturatedRound((max - v) * scale);
    const qint64 sum = qint64(pixelOrigin) + SaturatedRound((v - min) * scale);
    return sum > 2147483647 ? 2147483647 : sum < -2147483647 - 1 ? -2147483647 - 1 : int(sum);
}

// The axes, the rectangles they are measured in and the owned, ordered list
// of series. The second base of every chart view; not copyable, since it owns
// its series.
class BRENQUIL_AUTOTEST_EXPORT AxisPanel
{
public:
    AxisPanel();
    virtual ~AxisPanel();
    AxisPanel(const AxisPanel&) = delete;
    AxisPanel& operator=(const AxisPanel&) = delete;

    // Updates both scales, then paints every series in list order (a series
    // whose dirty flag is set, or every one after a change of scale, runs
    // Update first). A null option only updates the scales.
    virtual void DrawSeries(QPainter* painter, const ChartStyleOption* option);

    // The first series of that type in list order, or null.
    ChartSeries* GetSeriesByType(int type) const;
    // Appends every time-rect series (type 3), in list order.
    void GetTimeRectSeriesList(QVector<ChartSeries*>& out) const;

    ChartAxis verticalAxis;
    ChartAxis horizontalAxis;
    QRect plotRect;
    QRect widgetRect;
    // Owned; owners append and never remove.
    QVector<ChartSeries*> series;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CHARTAXIS_P_H
