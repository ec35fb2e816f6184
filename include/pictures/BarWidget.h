#ifndef BRENQUIL_PICTURES_BARWIDGET_H
#define BRENQUIL_PICTURES_BARWIDGET_H

#include "brenquil_global.h"
#include "controls/Widget.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace morvu {

// Stacked bar chart with an X axis of rotated bar names, a Y axis of evenly
// spaced values, dashed grids and hover texts (a bar's total and name). Every
// drawing step is a virtual a subclass may replace; their order is part of
// the exported layout.
class BRENQUIL_EXPORT BarWidget : public Widget
{
    Q_OBJECT
public:
    struct AxisData
    {
        double size = 30.0;
        int position = 3;
        QColor lineColor = Qt::black;
        QColor gridColor = Qt::red;
        QColor textColor;
        QColor titleColor;
        QFont font = QFont(QStringLiteral("SimSun"), 12);
        QString title = QStringLiteral("testTitle");
    };

    struct ValueData
    {
        QColor color;
        QString text;
        double value = 0.0;
    };

    struct BarDataStruct
    {
        QList<ValueData> items;
        QString name;
        double width = 0.0;
        double textAngle = 0.0;
        double leftSpace = 0.0;
        double rightSpace = 0.0;
        QColor color;

        double GetBarValueSum() const;
    };

    struct TooltipData
    {
        QRectF rect;
        double value = 0.0;
        QString text;
    };

    explicit BarWidget(QWidget* parent = nullptr);
    ~BarWidget() override;

    void setData(const QList<BarDataStruct>& data);
    // Only the interval count is used; the flag and the value are kept for
    // callers and change nothing (the Y maximum always follows the data).
    void setYAxisValue(bool, double, int count);
    void setAxisData(const AxisData& x, const AxisData& y);
    void enableTooltip(bool enable);
    void setMinYAxisValue(double value);

protected:
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    virtual void drawText(const QString& text, const QColor& color, double x, double y, const QRectF& rect,
                          QPainter* painter);
    virtual void drawBar(const BarDataStruct& bar, double offset, const QRectF& chartRect, QPainter* painter);
    virtual void drawBar(const QList<BarDataStruct>& bars, const QRectF& chartRect, QPainter* painter);
    virtual void caculateDrawBoards(const QRectF& rect, const QList<AxisData>& axes, QRectF& xRect, QRectF& yRect,
                                    QRectF& chartRect);
    virtual void drawXAxis(const QRectF& xRect, const AxisData& axis, const QList<BarDataStruct>& bars,
                           QPainter* painter);
    virtual void drawYAxis(const QRectF& yRect, const AxisData& axis, double maxY, QPainter* painter);
    virtual void drawXGrid(const QRectF& chartRect, const AxisData& axis, const QList<BarDataStruct>& bars,
                           QPainter* painter);
    virtual void drawYGrid(const QRectF& chartRect, const AxisData& axis, int count, QPainter* painter);

private:
    virtual void ajustWidth(const QList<BarDataStruct>& data);
    virtual void getMaxYValue(const QList<BarDataStruct>& data);

protected:
    // First record containing pos (edges included): "total\nname", else empty.
    virtual QString getGlobalTooltipText(const QList<TooltipData>& records, const QPointF& pos);

    QList<BarDataStruct> m_listData;
    double m_dMinYValue = 2.0;
    int m_iYAxisCount = 5;
    QList<AxisData> m_listAxisData;
    double m_dMaxYValue = 0.0;
    bool m_bTooltipEnabled = true;
    QList<TooltipData> m_listTooltipData;
    QList<int> m_listYSteps;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_BARWIDGET_H
