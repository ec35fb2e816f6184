#ifndef BRENQUIL_DATETIME_CHARTSERIES_P_H
#define BRENQUIL_DATETIME_CHARTSERIES_P_H

// Internal: the layers the time-line chart paints into its view's cache, and
// the style record through which the view hands them its colours.
#include "brenquil_internal_p.h"
#include "datetime/ChartAxis_p.h"
#include "datetime/TimeSliderData.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QStyleOption>
#include <QVector>

namespace morvu {

// Colours and pixmaps of a chart view, filled per render. pixTag, colorTag and
// colorGridLine are carried for the host; no series draws them.
struct BRENQUIL_AUTOTEST_EXPORT ChartStyleOption : public QStyleOption
{
    enum { Type = SO_CustomBase + 1 };
    enum { Version = 1 };

    ChartStyleOption();

    QColor colorAxisName;
    QColor colorAxisText;
    QColor colorAxisSmallText;
    QColor colorScaleLine;
    QPixmap pixGroove;
    QPixmap pixTag;
    QColor colorTag;
    QColor colorMouseText;
    QColor colorTopBackground;
    QColor colorGridLine;
    QColor colorLeftChartBackground;
    QColor colorRightChartBackground;
    QColor colorSelectGridLine;
    bool openSelectRect = false;
    QColor colorSelectRect;
    double selectRectOpacity = 0.5;
    QColor colorMidLine;
};

// One layer of the chart. Not a Qt object: the panel that lists it owns it.
// Points are mapped through hAxis (x) and vAxis (y); the owners write the
// public fields directly. The virtual operations keep their slot order.
class BRENQUIL_AUTOTEST_EXPORT ChartSeries
{
public:
    ChartSeries();
    virtual ~ChartSeries();
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    // Empties the points and sets dirty.
    virtual void Clear();
    // Recomputes what Paint caches; run by the panel when dirty or rescaled.
    virtual void Update() = 0;
    virtual void Paint(QPainter* painter, const ChartStyleOption* option) = 0;
    // The kind's type id; -1 for the base (and the groove).
    virtual int GetType() const;

    // Appends the point (number of points, y).
    void AppendPoint(double y);

    AxisPanel* panel = nullptr;
    ChartAxis* hAxis = nullptr;
    ChartAxis* vAxis = nullptr;
    // Label placement of AxisSeries: raised and shifted left, in the painter's
    // font and pen.
    bool flag = false;
    // Tick step of AxisSeries in seconds; -1 (or any value below 1) draws none.
    int step = -1;
    QVector<double> xs;
    QVector<double> ys;
    bool dirty = false;
};

// The background of the chart and the row names beside the points.
class BRENQUIL_AUTOTEST_EXPORT BackGroundSeries : public ChartSeries
{
public:
    BackGroundSeries();
    ~BackGroundSeries() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    QStringList names;
};

// Tick marks and "hh:mm" labels along the time axis, aligned to the local
// midnight of the offset the owning time line was built with.
class BRENQUIL_AUTOTEST_EXPORT AxisSeries : public ChartSeries
{
public:
    explicit AxisSeries(int utcOffset);
    ~AxisSeries() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    int labelY = 42;
    int tickY = 42;
    QFont font;
    int utcOffset;
    // 0: labels centred on their tick; 1: 2 px right of it; else at the tick.
    int labelMode = 0;
    // Only every labelEvery-th drawn tick is a major tick with a label.
    int labelEvery = 1;
};

// The hover time above the chart.
class BRENQUIL_AUTOTEST_EXPORT MouseTextSeries : public ChartSeries
{
public:
    MouseTextSeries();
    ~MouseTextSeries() override;
    // Leaves the text " " (not empty), then clears the points.
    void Clear() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;
    // Where Paint draws the text with the painter's font; null when it draws
    // nothing.
    QRect LabelRect(QPainter* painter) const;

    QString text;
    double value = 0.0;
    int y = 10;
};

// A cached segment of a TimeRectSeries: times in axis seconds (64 bits, so
// dates after 2038 keep their place), the row's extent on the vertical axis.
struct TimeRect
{
    qint64 begin = 0;
    int top = 0;
    qint64 end = 0;
    int bottom = 0;
    QBrush brush;
    int level = 0;
};

// The recorded segments of one row, by level.
class BRENQUIL_AUTOTEST_EXPORT TimeRectSeries : public ChartSeries
{
public:
    TimeRectSeries();
    ~TimeRectSeries() override;
    // Empties every level; the points stay.
    void Clear() override;
    // Records the horizontal mapping the cached pixel positions derive from.
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    // rect = (topLeft, bottomRight): x are axis seconds, y the row's extent.
    void AddRect(const QPoint& topLeft, const QPoint& bottomRight, const QBrush& brush, int level);
    // The same with 64-bit times.
    void AddRect(qint64 begin, int top, qint64 end, int bottom, const QBrush& brush, int level);
    // Empties the level's rects (the level stays known); unknown levels are ignored.
    void RemoveLevel(int level);
    // Whether y lies in the row's extent as painted last (x is not used).
    bool RowContainsY(int x, int y) const;
    // Whether any rect meets [t1, t2].
    bool HasTimeIn(qint64 t1, qint64 t2) const;
    // Trims [t1, t2] to recorded time: validBegin is t1 when a rect holds it,
    // else the earliest begin in (t1, t2]; validEnd is t2 when a rect holds it,
    // else the latest end in [t1, t2). False (outputs untouched) when nothing
    // is recorded in the range or t1 > t2.
    bool GetValidRange(qint64 t1, qint64 t2, qint64& validBegin, qint64& validEnd) const;

    // The pixel positions as of the last Update: x of begin, and x of end - x
    // of begin + 1 (saturated at the int range).
    int PixelX(const TimeRect& rect) const;
    int PixelWidth(const TimeRect& rect) const;

    // Paints one fill per rect, walking every rect (the reference the faster
    // default path is checked against). Process-wide; for tests.
    static void SetPlainWalk(bool plain);

    bool mapY = false;
    QHash<int, QVector<TimeRect>> segments;
    int lastTop = -1;
    int lastBottom = -1;
    // The levels painted; -1 stands for every level.
    QList<int> levels;

private:
    struct LevelOrder
    {
        int count = 0;
        bool ordered = true;
    };

    void paintLevel(QPainter* painter, const QVector<TimeRect>& rects, bool ordered, double hMin, double hMax, int pMin,
                    int pMax);

    // The horizontal axis as of the last Update: cached pixel positions are
    // derived from it on demand rather than stored per rect.
    ChartAxis m_mapping;
    // Per level: how many rects AddRect appended, and whether each begins no
    // later than it ends and no earlier (and ends no earlier) than the one
    // before. Such a level is searched instead of walked.
    QHash<int, LevelOrder> m_order;
};

inline int TimeRectSeries::PixelX(const TimeRect& rect) const
{
    return m_mapping.ValueToPixel(double(rect.begin));
}

inline int TimeRectSeries::PixelWidth(const TimeRect& rect) const
{
    const qint64 w = qint64(m_mapping.ValueToPixel(double(rect.end))) - PixelX(rect) + 1;
    return w > 2147483647 ? 2147483647 : w < -2147483647 - 1 ? -2147483647 - 1 : int(w);
}

// The play lines: 48-px vertical strokes from each point's y.
class BRENQUIL_AUTOTEST_EXPORT LineSeries : public ChartSeries
{
public:
    LineSeries();
    ~LineSeries() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    // Hides line index (moves it to -1, left of every view); an index out of
    // range hides every line.
    void ClearPlayLine(int index);
};

// The frame of the selected row and the marquee ranges of one row.
class BRENQUIL_AUTOTEST_EXPORT SelectRectSeries : public ChartSeries
{
public:
    SelectRectSeries();
    ~SelectRectSeries() override;
    // Forgets the marquee only: the points, the selected row and dirty stay.
    void Clear() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    // Stores (min(a, b), max(a, b)) for row.
    void AddMarquee(uint row, double a, double b);
    void GetMarquee(uint& row, QVector<struTimeSliderData::SelectedData>& out) const;

    int selectedRow = -1;
    int marqueeRow = -1;
    QVector<struTimeSliderData::SelectedData> ranges;
};

// The band above the rows.
class BRENQUIL_AUTOTEST_EXPORT RectSeries : public ChartSeries
{
public:
    RectSeries();
    ~RectSeries() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;
    int GetType() const override;

    int height = 0;
};

// The groove of the single-channel time line, drawn from a border pixmap.
class BRENQUIL_AUTOTEST_EXPORT GrooveSeries : public ChartSeries
{
public:
    GrooveSeries();
    ~GrooveSeries() override;
    void Update() override;
    void Paint(QPainter* painter, const ChartStyleOption* option) override;

    int height = 0;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CHARTSERIES_P_H
