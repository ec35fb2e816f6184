/*
 * Keeps a linear map between values and pixels for both directions of a chart and paints the
 * chart's layers through it. UpdateScale has to run after a change of min, max or the plot
 * rectangle, since both conversions read what it stored; DrawSeries runs it before painting.
 * Pixels count up from min on the horizontal axis and down from max on the vertical one.
 */
#include "datetime/ChartAxis_p.h"

#include "datetime/ChartSeries_p.h"

#include <QPainter>

namespace morvu {

ChartAxis::ChartAxis() = default;
ChartAxis::~ChartAxis() = default;

double ChartAxis::PixelToValue(int p) const
{
    // A chart narrower than its margins has no pixels to divide by.
    if (pixelLength <= 0)
        return min;
    // With min 0, max 100, origin 10 and length 200, pixel 60 gives d = 25: value 25 on a
    // horizontal axis, 75 on a vertical one.
    const double d = (double(p) - pixelOrigin) * range / pixelLength;
    return horizontal ? min + d : max - d;
}

void ChartAxis::UpdateScale()
{
    const QRect plot = owner ? owner->plotRect : QRect();
    if (horizontal) {
        pixelOrigin = plot.left();
        pixelLength = plot.width();
    } else {
        pixelOrigin = plot.top();
        pixelLength = plot.height();
    }
    pixelEnd = pixelOrigin + pixelLength;
    range = max - min;
    if (!scaled)
        scale = 1.0;
    else
        scale = range != 0 ? pixelLength / range : 0.0;
}

AxisPanel::AxisPanel()
{
    verticalAxis.owner = this;
    verticalAxis.horizontal = false;
    verticalAxis.reversed = true;
    verticalAxis.scaled = true;
    horizontalAxis.owner = this;
    horizontalAxis.horizontal = true;
    horizontalAxis.reversed = false;
    horizontalAxis.scaled = true;
}

AxisPanel::~AxisPanel()
{
    qDeleteAll(series);
}

void AxisPanel::DrawSeries(QPainter* painter, const ChartStyleOption* option)
{
    const double vScale = verticalAxis.scale;
    const double hScale = horizontalAxis.scale;
    verticalAxis.UpdateScale();
    horizontalAxis.UpdateScale();
    if (!option || !painter)
        return;
    // Moving min and max by the same amount keeps the scale, so a plain pan forces no Update.
    const bool changed = verticalAxis.scale != vScale || horizontalAxis.scale != hScale;
    for (ChartSeries* s : qAsConst(series)) {
        if (!s)
            continue;
        if (changed || s->dirty) {
            s->dirty = true;
            s->Update();
            s->dirty = false;
        }
        // Series may change the pen, font or opacity; restoring keeps that from the next one.
        painter->save();
        s->Paint(painter, option);
        painter->restore();
    }
}

ChartSeries* AxisPanel::GetSeriesByType(int type) const
{
    for (ChartSeries* s : series) {
        if (s && s->GetType() == type)
            return s;
    }
    return nullptr;
}

void AxisPanel::GetTimeRectSeriesList(QVector<ChartSeries*>& out) const
{
    for (ChartSeries* s : series) {
        if (s && s->GetType() == 3)
            out.append(s);
    }
}

} // namespace morvu
