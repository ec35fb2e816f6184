/*
 * Paints a chart of stacked bars with two axes and a dashed grid, and shows a hover text for the
 * bar or label under the mouse. setData stores the bars and triggers a paint. paintEvent then
 * works out the scale, divides the widget into two axis strips and a chart area, and draws each
 * part. While drawing, the bars and the X labels add their rectangles to m_listTooltipData, which
 * mouseMoveEvent searches; the hover areas therefore belong to the last paint. Bars, labels and
 * vertical grid lines advance by the same slot width, which keeps them aligned.
 */
#include "pictures/BarWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QToolTip>

#include <cmath>

namespace morvu {

namespace {

QPen gridPen(const QColor& color)
{
    QPen pen(QBrush(color, Qt::SolidPattern), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    // Dash lengths are in units of the pen width, here 1: three on, one off.
    pen.setDashPattern({3, 1});
    return pen;
}

constexpr QPainter::RenderHints kSmoothHints =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

// A name's UTF-8 bytes per character: labels of wide scripts get wider
// character cells.
double bytesPerCharacter(const QString& name)
{
    // Plain ASCII gives 1.0, a name of three-byte characters 3.0. The name must not be empty,
    // since that would divide zero by zero; drawXAxis skips such names beforehand.
    return double(name.toUtf8().size()) / double(name.size());
}

} // namespace

double BarWidget::BarDataStruct::GetBarValueSum() const
{
    double sum = 0.0;
    for (const ValueData& item : items)
        sum += item.value;
    return sum;
}

// The step list is indexed by the number of digits of the largest value minus one: values of up to
// three digits round by 10, four digits by 100, five by 1000 and six by 10000.
BarWidget::BarWidget(QWidget* parent) : Widget(parent), m_listYSteps{10, 10, 10, 100, 1000, 10000}
{
    AxisData x;
    AxisData y;
    y.size = 120.0;
    y.position = 0;
    // The drawing code reads entry 0 as the X axis and entry 1 as the Y axis, so both must exist
    // before the first paint.
    m_listAxisData << x << y;
    setToolTip(QString());
    // Without tracking, Qt sends move events just while a button is held, and hovering would show
    // nothing.
    setMouseTracking(true);
}

BarWidget::~BarWidget() = default;

void BarWidget::setData(const QList<BarDataStruct>& data)
{
    m_listData = data;
    getMaxYValue(data);
    ajustWidth(data);
    // Paints at once when the widget is visible, so the hover records already match the new data
    // on return.
    repaint();
}

// Just the count is used. It sets the number of horizontal grid lines and of label steps, and
// takes effect with the next paint.
void BarWidget::setYAxisValue(bool, double, int count)
{
    m_iYAxisCount = count;
}

void BarWidget::setAxisData(const AxisData& x, const AxisData& y)
{
    m_listAxisData.clear();
    m_listAxisData << x << y;
}

void BarWidget::enableTooltip(bool enable)
{
    setToolTip(QString());
    m_bTooltipEnabled = enable;
}

// A lower bound for the scale; paintEvent calls getMaxYValue again, so the next paint picks it up.
void BarWidget::setMinYAxisValue(double value)
{
    m_dMinYValue = value;
}

bool BarWidget::event(QEvent* e)
{
    // The hover texts come from mouse moves; Qt's own tool tip stays out.
    if (e->type() == QEvent::ToolTip) {
        e->ignore();
        return true;
    }
    return Widget::event(e);
}

void BarWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bTooltipEnabled) {
        e->ignore();
        return;
    }
    // The records are in widget coordinates, hence the local position for the search; QToolTip
    // wants the screen position.
    const QString text = getGlobalTooltipText(m_listTooltipData, e->localPos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPos(), text, this);
}

// The order matters. The records are cleared before drawing refills them, the scale is fixed
// before bars and labels use it, and the grid comes first so that the bars cover it. Bars are
// recorded before the X labels, so a bar wins where the two overlap.
void BarWidget::paintEvent(QPaintEvent* e)
{
    Widget::paintEvent(e);
    QPainter painter(this);
    m_listTooltipData.clear();
    getMaxYValue(m_listData);
    QRectF xRect;
    QRectF yRect;
    QRectF chartRect;
    caculateDrawBoards(QRectF(rect()), m_listAxisData, xRect, yRect, chartRect);
    const AxisData& xAxis = m_listAxisData.at(0);
    const AxisData& yAxis = m_listAxisData.at(1);
    drawXGrid(chartRect, xAxis, m_listData, &painter);
    drawYGrid(chartRect, yAxis, m_iYAxisCount, &painter);
    drawBar(m_listData, chartRect, &painter);
    drawXAxis(xRect, xAxis, m_listData, &painter);
    drawYAxis(yRect, yAxis, m_dMaxYValue, &painter);
}

void BarWidget::drawText(const QString&, const QColor&, double, double, const QRectF&, QPainter*) {}

void BarWidget::drawBar(const BarDataStruct& bar, double offset, const QRectF& chartRect, QPainter* painter)
{
    const double total = bar.GetBarValueSum();
    // A zero or non-finite total, or no positive finite scale, has no item
    // heights to speak of: draw nothing and leave no hover record.
    if (total == 0.0 || !std::isfinite(total) || !std::isfinite(m_dMaxYValue) || m_dMaxYValue <= 0.0)
        return;
    // With a total of 30, a scale of 40 and a chart 200 high the bar is 150 high, and an item of
    // 10 takes 10 / 30 of that, 50.
    const double barHeight = total / m_dMaxYValue * chartRect.height();
    const double left = chartRect.left() + offset + bar.leftSpace;
    double bottom = chartRect.top() + chartRect.height();
    painter->setPen(Qt::NoPen);
    painter->setRenderHints(kSmoothHints, true);
    for (const ValueData& item : bar.items) {
        painter->setBrush(QBrush(item.color, Qt::SolidPattern));
        const double itemHeight = item.value / total * barHeight;
        // Y grows downwards, so each item moves the edge up and sits on top of the one before it.
        bottom -= itemHeight;
        const QRectF itemRect(left, bottom, bar.width, itemHeight);
        painter->drawRect(itemRect);
        // Each item records the total of its bar, not its own value, so the whole bar gives one
        // hover text.
        m_listTooltipData.append(TooltipData{itemRect, total, bar.name});
    }
}

void BarWidget::drawBar(const QList<BarDataStruct>& bars, const QRectF& chartRect, QPainter* painter)
{
    double offset = 0.0;
    for (const BarDataStruct& bar : bars) {
        drawBar(bar, offset, chartRect, painter);
        // One slot is the bar plus the space on both sides. With 5, 20 and 5 the second bar's slot
        // starts at 30 and its bar at 35.
        offset += bar.leftSpace + bar.width + bar.rightSpace;
    }
}

// Divides the widget between the axes and the chart. The X size is the height of its strip, the Y
// size the width of its strip. Position 3 puts the X axis at the bottom and any other value at the
// top; position 0 puts the Y axis on the left and any other value on the right. With 600 by 400,
// an X size of 40 and a Y size of 120, bottom and left, the chart is 480 by 360 and starts at x
// 120.
void BarWidget::caculateDrawBoards(const QRectF& rect, const QList<AxisData>& axes, QRectF& xRect, QRectF& yRect,
                                   QRectF& chartRect)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const double xs = axes.at(0).size;
    const double ys = axes.at(1).size;
    const bool bottom = axes.at(0).position == 3;
    const bool left = axes.at(1).position == 0;
    if (bottom && left) {
        xRect = QRectF(x + ys, y + h - xs, w - ys, xs);
        yRect = QRectF(x, y, ys, h - xs);
        chartRect = QRectF(x + ys, y, w - ys, h - xs);
    } else if (bottom) {
        xRect = QRectF(x, y + h - xs, w - ys, xs);
        yRect = QRectF(x + w - ys, y, ys, h);
        chartRect = QRectF(x, y, w - ys, h - xs);
    } else if (left) {
        xRect = QRectF(x + ys, y, w - ys, xs);
        yRect = QRectF(x, y, ys, h);
        chartRect = QRectF(x + ys, y + xs, w - ys, h - xs);
    } else {
        xRect = QRectF(x, y, w - ys, xs);
        yRect = QRectF(x + w - ys, y, ys, h);
        chartRect = QRectF(x, y + xs, w - ys, h - xs);
    }
}

void BarWidget::drawXAxis(const QRectF& xRect, const AxisData& axis, const QList<BarDataStruct>& bars,
                          QPainter* painter)
{
    const double x = xRect.x();
    const double y = xRect.y();
    const double w = xRect.width();
    const double h = xRect.height();
    const double fs = axis.font.pointSizeF();
    const double dir = axis.position == 3 ? 1.0 : -1.0;

    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(axis.lineColor);
    const double lineY = axis.position == 3 ? xRect.top() : xRect.bottom();
    painter->drawLine(QPointF(xRect.left(), lineY), QPointF(xRect.right(), lineY));

    // With no labelled last bar the title is placed as for one-byte text.
    double titleCw = fs;
    double offset = 0.0;
    for (const BarDataStruct& bar : bars) {
        const double span = bar.leftSpace + bar.width + bar.rightSpace;
        if (bar.name.isEmpty()) {
            titleCw = fs;
            // A bar without a name still takes its slot, or the following labels would slide to
            // the left of their bars.
            offset += span;
            continue;
        }
        const double r = bytesPerCharacter(bar.name);
        const double cw = fs * r;
        titleCw = cw;
        // The origin is the middle of the bar, so the label turns around that point when it is
        // rotated.
        const QPointF origin(x + offset + bar.leftSpace + 0.5 * bar.width, y + 1.5 * cw * dir);
        painter->save();
        painter->translate(origin);
        painter->rotate(bar.textAngle);
        painter->setFont(axis.font);
        painter->setPen(axis.textColor);
        const int n = bar.name.size();
        // n * r is the byte count of the name. Twelve ASCII characters exceed 10, so the box is 10
        // cells wide instead of 12 and twice as high.
        const bool twoLines = n * r > 10;
        const double lines = twoLines ? 2.0 : 1.0;
        const double labelWidth = twoLines ? 10 * cw : n * cw;
        const QRectF labelRect(-0.5 * labelWidth - 40, 2 - lines * cw, labelWidth, 2 * cw * lines);
        QPainterPath path;
        // addText takes the baseline, not the top edge, hence the shift down. With no brush the
        // path is drawn as an outline in the text colour.
        path.addText(QPointF(labelRect.left(), labelRect.top() + 13), axis.font, bar.name);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        offset += span;
        painter->restore();
        // The label's own number is its bar's total.
        m_listTooltipData.append(TooltipData{labelRect.translated(origin), bar.GetBarValueSum(), bar.name});
    }

    painter->save();
    painter->translate(x + 0.5 * w, y + h - 0.5 * titleCw * dir);
    painter->setFont(axis.font);
    painter->setPen(axis.textColor);
    const int t = axis.title.size();
    painter->drawText(QRectF(-0.5 * t * titleCw, -titleCw, t * titleCw, 2 * titleCw), axis.title, QTextOption());
    painter->restore();
}

// Writes the scale from the top down, right-aligned with a gap of 4. With a maximum of 40, a count
// of 4 and a height of 200 the labels go 40.00, 30.00, 20.00, 10.00 and 00.00, 50 pixels apart.
void BarWidget::drawYAxis(const QRectF& yRect, const AxisData& axis, double maxY, QPainter* painter)
{
    const double x = yRect.x();
    const double y = yRect.y();
    const double w = yRect.width();
    const double h = yRect.height();
    const double right = x + w;
    const double fs = axis.font.pointSizeF();
    const int count = m_iYAxisCount;
    // In doubles, so a count of 0 cannot divide by zero; it shows only the top label.
    const double valueStep = maxY / double(count);
    const double pixelStep = h / double(count);

    painter->setRenderHints(kSmoothHints, true);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(axis.font);
    painter->setPen(axis.textColor);
    const QFontMetricsF metrics(painter->font());
    for (int i = 0; i <= count; ++i) {
        QString text;
        double top = 0.0;
        if (i == 0) {
            text = QString::number(maxY, 'f', 2);
            top = y;
        } else if (i < count) {
            text = QString::number((count - i) * valueStep, 'f', 2);
            // The text box is 2 * fs high, so moving up by fs centres the label on its step. The
            // first and last labels are placed inside the strip instead, where centring would cut
            // them off.
            top = y + i * pixelStep - fs;
        } else {
            text = QStringLiteral("00.00");
            top = y + h - 2 * fs;
        }
        const double tw = metrics.horizontalAdvance(text);
        painter->drawText(QRectF(right - tw - 4, top, tw + 4, 2 * fs), text, QTextOption());
    }

    painter->setPen(axis.lineColor);
    const double lineX = axis.position == 0 ? right : x;
    painter->drawLine(QPointF(lineX, y), QPointF(lineX, y + h));

    const double dir = axis.position == 0 ? 1.0 : -1.0;
    painter->save();
    // Moving to the middle of the strip's height before rotating lets the title be centred on the
    // origin, reading upwards.
    painter->translate(x + 1.5 * fs * dir, y + 0.5 * h);
    painter->rotate(270);
    painter->setFont(axis.font);
    painter->setPen(axis.titleColor);
    const int t = axis.title.size();
    painter->drawText(QRectF(-0.5 * t * fs, -fs, t * fs, 2 * fs), axis.title, QTextOption());
    painter->restore();
}

// Draws a line at the end of each bar's slot and goes on with the average slot width to the right
// edge. Slots of 30 and 50 give lines at 30 and 80, and then in a chart 200 wide at 120 and 160.
void BarWidget::drawXGrid(const QRectF& chartRect, const AxisData& axis, const QList<BarDataStruct>& bars,
                          QPainter* painter)
{
    painter->setPen(gridPen(axis.gridColor));
    painter->setRenderHints(kSmoothHints, true);
    painter->setBrush(Qt::NoBrush);
    double sum = 0.0;
    for (const BarDataStruct& bar : bars) {
        sum += bar.leftSpace + bar.width + bar.rightSpace;
        const double lx = chartRect.left() + sum;
        painter->drawLine(QPointF(lx, chartRect.top()), QPointF(lx, chartRect.bottom()));
    }
    const double right = chartRect.right();
    // A sum of at least 1 makes the average positive; with a step of zero the loop below would not
    // end.
    if (chartRect.left() + sum <= right && !bars.isEmpty() && sum >= 1.0) {
        const double average = sum / bars.size();
        for (double k = 1.0;; k += 1.0) {
            const double lx = chartRect.left() + sum + k * average;
            if (!(lx < right))
                break;
            painter->drawLine(QPointF(lx, chartRect.top()), QPointF(lx, chartRect.bottom()));
        }
    }
}

void BarWidget::drawYGrid(const QRectF& chartRect, const AxisData& axis, int count, QPainter* painter)
{
    painter->setPen(gridPen(axis.gridColor));
    painter->setRenderHints(kSmoothHints, true);
    painter->setBrush(Qt::NoBrush);
    const double step = chartRect.height() / double(count);
    // The first line is on the top edge and none is drawn on the bottom edge. For a count of 0 the
    // loop does not run, so the infinite step is not used.
    for (int i = 0; i < count; ++i) {
        const double ly = chartRect.top() + i * step;
        painter->drawLine(QPointF(chartRect.left(), ly), QPointF(chartRect.right(), ly));
    }
}

void BarWidget::ajustWidth(const QList<BarDataStruct>&) {}

// Sets the scale to the larger of the minimum and the highest bar total, rounded up past the next
// step so that there is room above the bar: 37 becomes 40, 40 becomes 50, 1234 becomes 1300. With
// no bars and a minimum of 0 the result is 10.
void BarWidget::getMaxYValue(const QList<BarDataStruct>& data)
{
    double largest = -1.0;
    for (const BarDataStruct& bar : data) {
        const double total = bar.GetBarValueSum();
        // A non-finite total is left out, so that one such bar does not spoil the scale for the
        // others.
        if (std::isfinite(total) && total > largest)
            largest = total;
    }
    double m = std::max(m_dMinYValue, largest);
    // From a million up (and for a non-finite bound) the maximum stays as it is,
    // which also keeps the integer part in range.
    if (std::isfinite(m) && std::fabs(m) < 1e6) {
        const qint64 n = qint64(m);
        int digits = 1;
        for (qint64 rest = n < 0 ? -n : n; rest >= 10; rest /= 10)
            ++digits;
        if (digits <= m_listYSteps.size()) {
            const int step = m_listYSteps.at(digits - 1);
            if (step > 0)
                m = double(n - n % step + step);
        }
    }
    m_dMaxYValue = m;
}

// Returns the text of the first record that contains the position, so the drawing order decides
// between overlapping areas. A total of 30 for a bar named A gives "30.00" and A on the next line;
// no match gives an empty string.
QString BarWidget::getGlobalTooltipText(const QList<TooltipData>& records, const QPointF& pos)
{
    constexpr double tolerance = 0.0001;
    for (const TooltipData& record : records) {
        // Negative values give rectangles of negative height.
        const QRectF r = record.rect.normalized();
        if (pos.x() >= r.left() - tolerance && pos.x() <= r.right() + tolerance && pos.y() >= r.top() - tolerance
            && pos.y() <= r.bottom() + tolerance)
            return QString::number(record.value, 'f', 2) + QLatin1Char('\n') + record.text;
    }
    return QString();
}

} // namespace morvu
