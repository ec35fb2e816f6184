/*
 * Tests the chart series and the axes that place them, partly by reading fields back and partly by
 * painting into an offscreen image and comparing its pixels. A typical paint test builds a Chart,
 * links series to its panel with add(), picks a time range with setView() and calls render(),
 * which runs AxisPanel::DrawSeries. Horizontal values are seconds and vertical ones are plain
 * pixels in that set-up, so expected columns follow by hand from the plot rectangle. The plain and
 * the merging way to paint time rects are also held against each other, pixel for pixel.
 */
#include "TestFixture.h"

#include "datetime/ChartAxis_p.h"
#include "datetime/ChartSeries_p.h"

#include <QDateTime>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <climits>
#include <cmath>
#include <memory>

using namespace morvu;

namespace {

// A panel with a plot rectangle and a white image to paint into, as a chart
// view would set them up before a render.
struct Chart
{
    // The default plot covers x 15 to 384 and y 0 to 57, so it is 370 px wide and 58 px high.
    // Expected columns in the tests rest on this: 43200 s of 86400 s is 185 px, which is column
    // 200.
    explicit Chart(const QRect& plot = QRect(QPoint(15, 0), QPoint(384, 57)))
    {
        panel.plotRect = plot;
        // QRect::right() is the last column inside, so 384 + 16 makes the widget 400 px wide with
        // 15 px free beside the plot, and 57 + 3 makes it 60 px high with 2 rows free below. Tests
        // look into these margins for paint that spills out.
        panel.widgetRect = QRect(0, 0, plot.right() + 16, plot.bottom() + 3);
        panel.horizontalAxis.min = 0;
        panel.horizontalAxis.max = 86400;
        // As the multi-channel time line sets it: vertical values are pixels.
        panel.verticalAxis.reversed = false;
        // Without scaling a value is only shifted by min and the plot's origin. With min at 0 and
        // the plot at y 0, a top of 10 is pixel row 10; a min of 100 scrolls everything up by 100
        // px.
        panel.verticalAxis.scaled = false;
        panel.verticalAxis.min = 0;
        panel.verticalAxis.max = 1000;
        option.colorScaleLine = Qt::red;
        option.colorAxisText = Qt::black;
        option.colorAxisSmallText = Qt::black;
        option.colorMouseText = Qt::black;
        option.colorMidLine = Qt::blue;
        option.colorSelectRect = Qt::green;
        option.colorSelectGridLine = Qt::magenta;
        option.colorTopBackground = Qt::darkGray;
    }

    // Returns the series with its own type, so that a test can go on to set its fields. The
    // pointers lead into this Chart, which therefore has to stay at its address once a series has
    // been added.
    template <typename S>
    S* add(S* s)
    {
        s->panel = &panel;
        s->hAxis = &panel.horizontalAxis;
        s->vAxis = &panel.verticalAxis;
        panel.series.append(s);
        return s;
    }

    QImage render()
    {
        // The image has the size of the widget, not of the plot, so the margins can be tested too.
        // The opaque white ground matters because pixels are compared with QColor::rgb(), whose
        // alpha is always 255.
        QImage image(panel.widgetRect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Drawing also refreshes the pixel fields of the axes and the row position a
        // TimeRectSeries remembers, so tests that read those have to render first.
        panel.DrawSeries(&painter, &option);
        return image;
    }

    void setView(double min, double max)
    {
        panel.horizontalAxis.min = min;
        panel.horizontalAxis.max = max;
    }

    AxisPanel panel;
    ChartStyleOption option;
};

// Counts the calls of Update.
class ProbeSeries : public ChartSeries
{
public:
    // GetType is not overridden, so a probe reports the base type -1; drawSeriesUpdates relies on
    // that when it looks one up by type.
    void Update() override { ++updates; }
    void Paint(QPainter*, const ChartStyleOption*) override { ++paints; }
    int updates = 0;
    int paints = 0;
};

// Runs over the whole image row, margins included. A result of 0 thus proves that the colour is
// nowhere in that row.
int columnsWith(const QImage& image, int y, QRgb colour)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += image.pixel(x, y) == colour;
    return n;
}

// Both ends count: 15 to 385 reads 371 pixels. With x1 above x2 nothing is read and the answer is
// true, so callers have to pass a range that is not empty.
bool rowHas(const QImage& image, int y, int x1, int x2, QRgb colour)
{
    for (int x = x1; x <= x2; ++x) {
        if (image.pixel(x, y) != colour)
            return false;
    }
    return true;
}

// Midnights around the 32-bit limits: 2040 lies beyond 2^31 s and 2107 beyond 2^32 s. A time
// squeezed into 32 bits, signed or unsigned, would give a different picture there.
const qint64 k2024 = QDateTime(QDate(2024, 5, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 k2040 = QDateTime(QDate(2040, 5, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
const qint64 k2107 = QDateTime(QDate(2107, 5, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
// 2^31 s leaves a remainder of 11648 s, or 03:14:08, so this is 2147472000 and the limit falls
// within the day that starts here.
const qint64 k2p31 = (qint64(1) << 31) - (qint64(1) << 31) % 86400; // the UTC midnight before 2^31 s

} // namespace

class TestChartSeries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typesAndDefaults()
    {
        Chart c;
        BackGroundSeries bg;
        AxisSeries axis(3600);
        MouseTextSeries mouse;
        TimeRectSeries rects;
        LineSeries line;
        SelectRectSeries select;
        RectSeries rect;
        GrooveSeries groove;
        const QList<ChartSeries*> all{&bg, &axis, &mouse, &rects, &line, &select, &rect, &groove};
        QList<int> types;
        // None of these series has been added to a panel, so the pointers must still be null. A
        // step of -1 is also one with which AxisSeries draws no ticks, as axisDrawsNothing checks.
        for (ChartSeries* s : all) {
            types << s->GetType();
            QVERIFY(!s->panel && !s->hAxis && !s->vAxis && !s->dirty && !s->flag);
            QCOMPARE(s->step, -1);
        }
        // The numbers leave out 4, for which drawSeriesUpdates expects no series, and GrooveSeries
        // reports -1 just like ProbeSeries. A lookup by -1 can therefore meet more than one kind
        // of series.
        QCOMPARE(types, (QList<int>{0, 1, 2, 3, 5, 6, 7, -1}));
        QCOMPARE(axis.utcOffset, 3600);
        QCOMPARE(axis.font.pointSize(), 7);
        QCOMPARE(axis.labelY, 42);
        QCOMPARE(axis.tickY, 42);
        QCOMPARE(mouse.y, 10);
        QVERIFY(mouse.text.isEmpty());
        // A level list of -1 lets every level through, and lastTop at -1 stands for a row that has
        // not been painted.
        QCOMPARE(rects.levels, QList<int>{-1});
        QCOMPARE(rects.lastTop, -1);

        ChartStyleOption option;
        QCOMPARE(option.version, 1);
        QCOMPARE(option.type, int(QStyleOption::SO_CustomBase) + 1);
        QVERIFY(!option.colorAxisName.isValid() && option.pixGroove.isNull() && !option.openSelectRect);
        QCOMPARE(option.selectRectOpacity, 0.5);

        rect.AppendPoint(7);
        rect.AppendPoint(9);
        // AppendPoint takes the y value only and numbers x itself: 7 and 9 become the points (0,
        // 7) and (1, 9).
        QCOMPARE(rect.xs, (QVector<double>{0, 1}));
        QCOMPARE(rect.ys, (QVector<double>{7, 9}));
    }

    // Clear keeps different things in each series, so the three are checked apart: what is
    // dropped, what survives, and whether an Update is asked for through dirty.
    void clearing()
    {
        MouseTextSeries mouse;
        mouse.text = QStringLiteral("12:00:00");
        mouse.AppendPoint(1);
        mouse.Clear();
        // The cleared label is one blank, not an empty string, so isEmpty() does not tell whether
        // a label was cleared.
        QCOMPARE(mouse.text, QStringLiteral(" "));
        QVERIFY(mouse.xs.isEmpty() && mouse.dirty);

        SelectRectSeries select;
        select.AppendPoint(50);
        select.selectedRow = 2;
        // The ends are given in the wrong order on purpose: 20 and 10 have to come back as begin
        // 10 and end 20.
        select.AddMarquee(4, 20, 10);
        uint row = 0;
        // Starts with an entry already in the list, so the size of 1 afterwards shows that
        // GetMarquee replaces the content and does not append to it.
        QVector<struTimeSliderData::SelectedData> out{{1, 2}};
        select.GetMarquee(row, out);
        QCOMPARE(row, 4u);
        QCOMPARE(out.size(), 1);
        QCOMPARE(out[0].begin, 10.0);
        QCOMPARE(out[0].end, 20.0);
        select.Clear();
        QCOMPARE(select.marqueeRow, -1);
        QVERIFY(select.ranges.isEmpty());
        // Only the marquee goes; the rows and the selected row stay, and no Update is asked for.
        QCOMPARE(select.selectedRow, 2);
        QCOMPARE(select.xs.size(), 1);
        QVERIFY(!select.dirty);

        TimeRectSeries rects;
        rects.AppendPoint(3);
        rects.AddRect(QPoint(0, 0), QPoint(10, 24), Qt::red, 1);
        // Reset by hand, so that the flag seen below can only have been set by Clear.
        rects.dirty = false;
        rects.Clear();
        QVERIFY(rects.segments.isEmpty() && rects.dirty);
        // The row's point outlives Clear, so new segments can be added without appending the row
        // again.
        QCOMPARE(rects.xs.size(), 1);
        QVERIFY(!rects.HasTimeIn(0, 100));
    }

    // A line is hidden by setting its x to -1. An index of 0 to 2 hides just that line here, while
    // one outside the list, on either side, hides them all.
    void clearPlayLine_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QVector<double>>("expected");
        QTest::newRow("first only") << 0 << QVector<double>{-1, 200, 300};
        QTest::newRow("last") << 2 << QVector<double>{100, 200, -1};
        QTest::newRow("-1 hides all") << -1 << QVector<double>{-1, -1, -1};
        QTest::newRow("count hides all") << 3 << QVector<double>{-1, -1, -1};
        QTest::newRow("INT_MIN hides all") << INT_MIN << QVector<double>{-1, -1, -1};
    }
    void clearPlayLine()
    {
        QFETCH(int, index);
        QFETCH(QVector<double>, expected);
        LineSeries line;
        line.xs = {100, 200, 300};
        line.ys = {0, 0, 0};
        line.ClearPlayLine(index);
        QCOMPARE(line.xs, expected);
    }

    void valueToPixel_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixel");
        // Plot from x 10, 100 px wide; from y 5, 50 px high.
        QTest::newRow("start") << 0.0 << 100.0 << false << true << 0.0 << 10;
        // The plot's last column is 109, yet the end of the range maps to 110, which is origin
        // plus length. Series that paint up to this pixel reach one column past the plot.
        QTest::newRow("end") << 0.0 << 100.0 << false << true << 100.0 << 110;
        // The scale is 100 px / 200 = 0.5. The value 5 gives 2.5, rounded to 3 and so pixel 13; -5
        // gives -2.5, rounded to -2 and so pixel 8. Halves go towards the larger number, not away
        // from zero.
        QTest::newRow("half up") << 0.0 << 200.0 << false << true << 5.0 << 13;
        QTest::newRow("negative half up") << 0.0 << 200.0 << false << true << -5.0 << 8;
        // Without a span there is nothing to divide by, so any value lands on the origin.
        QTest::newRow("min = max maps to origin") << 50.0 << 50.0 << false << true << 99.0 << 10;
        // The expected pixel is 100 - 25 = 75, without the origin of 10 that the forward direction
        // adds.
        QTest::newRow("reversed from 0") << 0.0 << 100.0 << true << true << 25.0 << 75;
        QTest::newRow("reversed, min = max") << 50.0 << 50.0 << true << true << 10.0 << 0;
        // 100 - 30 + 10 = 80; the max of 999 has no part in it.
        QTest::newRow("unscaled: pixels shifted by min") << 30.0 << 999.0 << false << false << 100.0 << 80;
        // On the right the result stays at INT_MAX even with the origin included. On the left the
        // limit is applied first and the origin of 10 added after it, hence INT_MIN + 10.
        QTest::newRow("far right saturates") << 0.0 << 1.0 << false << true << 1e12 << INT_MAX;
        QTest::newRow("far left saturates") << 0.0 << 1.0 << false << true << -1e12 << INT_MIN + 10;
        QTest::newRow("NaN maps to origin") << 0.0 << 100.0 << false << true << qQNaN() << 10;
    }
    void valueToPixel()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(bool, reversed);
        QFETCH(bool, scaled);
        QFETCH(double, value);
        QFETCH(int, pixel);
        AxisPanel panel;
        panel.plotRect = QRect(10, 5, 100, 50);
        ChartAxis& axis = panel.horizontalAxis;
        axis.min = min;
        axis.max = max;
        axis.reversed = reversed;
        axis.scaled = scaled;
        // Has to run after the plot rectangle and the range are set, because the pixel fields
        // checked below are taken from them here.
        axis.UpdateScale();
        QCOMPARE(axis.pixelOrigin, 10);
        QCOMPARE(axis.pixelLength, 100);
        QCOMPARE(axis.pixelEnd, 110);
        QCOMPARE(axis.ValueToPixel(value), pixel);
    }

    void verticalAxisAndPixelToValue()
    {
        AxisPanel panel;
        panel.plotRect = QRect(10, 5, 100, 50);
        ChartAxis& v = panel.verticalAxis;
        QVERIFY(!v.horizontal && v.reversed && v.scaled && v.owner == &panel);
        v.min = 0;
        v.max = 100;
        v.UpdateScale();
        QCOMPARE(v.pixelOrigin, 5);
        QCOMPARE(v.pixelLength, 50);
        QCOMPARE(v.scale, 0.5);
        // Pixel 15 is 10 px below the origin 5, which is 20 at a scale of 0.5. The vertical axis
        // starts out reversed, so that is counted down from the max: 100 - 20 = 80.
        QCOMPARE(v.PixelToValue(15), 80.0);
        ChartAxis& h = panel.horizontalAxis;
        h.min = 1000;
        h.max = 2000;
        h.UpdateScale();
        QCOMPARE(h.PixelToValue(60), 1500.0);
    }

    void pixelToValueWithoutPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("null plot") << 0;
        QTest::newRow("1 px") << 1;
        QTest::newRow("reversed plot") << -30;
    }
    void pixelToValueWithoutPixels()
    {
        // A view narrower than its margins: no division by zero, no mirror.
        QFETCH(int, width);
        AxisPanel panel;
        panel.plotRect = QRect(QPoint(15, 0), QSize(width, 40));
        panel.horizontalAxis.min = 500;
        panel.horizontalAxis.max = 1500;
        panel.horizontalAxis.UpdateScale();
        const double v = panel.horizontalAxis.PixelToValue(40);
        // Without any width the answer is the start of the range, 500. One pixel for 1000 s still
        // gives a usable scale, so there only a finite result is asked for.
        if (width <= 0)
            QCOMPARE(v, 500.0);
        else
            QVERIFY(std::isfinite(v));
    }

    void drawSeriesUpdates()
    {
        Chart c;
        auto* a = c.add(new ProbeSeries);
        auto* b = c.add(new ProbeSeries);
        c.render();
        QCOMPARE(a->updates, 1); // the first render changes the scale
        c.setView(3600, 90000);  // a pan keeps the scale
        c.render();
        QCOMPARE(a->updates, 1);
        // The flag works for each series on its own: b is updated again while a is left alone, and
        // DrawSeries resets the flag afterwards.
        b->dirty = true;
        c.render();
        QCOMPARE(a->updates, 1);
        QCOMPARE(b->updates, 2);
        QVERIFY(!b->dirty);
        c.panel.plotRect.setRight(300); // a resize rescales
        c.render();
        QCOMPARE(a->updates, 2);
        QCOMPARE(a->paints, 4);

        // Without an option only the scales move.
        c.panel.plotRect.setRight(200);
        // The plot now runs from 15 to 200, which is 186 px. The axes have to follow although
        // there is neither a painter nor an option, and no series may be painted.
        c.panel.DrawSeries(nullptr, nullptr);
        QCOMPARE(a->paints, 4);
        QCOMPARE(c.panel.horizontalAxis.pixelLength, 186);

        // Both probes have type -1, and the one added first is found.
        QCOMPARE(c.panel.GetSeriesByType(-1), a);
        QVERIFY(!c.panel.GetSeriesByType(4));
        auto* r1 = c.add(new TimeRectSeries);
        c.add(new LineSeries);
        auto* r2 = c.add(new TimeRectSeries);
        // Begins with an entry to show that the list is extended, not cleared, and that the rows
        // follow in the order in which they were added to the panel.
        QVector<ChartSeries*> rows{a};
        c.panel.GetTimeRectSeriesList(rows);
        QCOMPARE(rows, (QVector<ChartSeries*>{a, r1, r2}));

        // A panel without series still has to bring its axes up to date. Its vertical range is the
        // default one of 100 units, hence 20 px / 100.
        AxisPanel empty;
        empty.plotRect = QRect(0, 0, 50, 20);
        QImage image(60, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ChartStyleOption option;
        empty.DrawSeries(&painter, &option);
        QCOMPARE(empty.horizontalAxis.pixelLength, 50);
        QCOMPARE(empty.verticalAxis.scale, 20 / 100.0);
    }

    void timeRectPainting_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<bool>("level1");
        QTest::addColumn<bool>("level3");
        QTest::newRow("all") << QList<int>{-1} << true << true;
        QTest::newRow("only 3") << QList<int>{3} << false << true;
        // -1 lets every level through even when other numbers stand beside it.
        QTest::newRow("-1 and 3") << QList<int>{-1, 3} << true << true;
        QTest::newRow("none matching") << QList<int>{7} << false << false;
    }
    void timeRectPainting()
    {
        QFETCH(QList<int>, levels);
        QFETCH(bool, level1);
        QFETCH(bool, level3);
        Chart c;
        auto* rects = c.add(new TimeRectSeries);
        rects->mapY = true;
        // Level 1 covers more than the view, level 3 a part in a lower row band.
        rects->AddRect(QPoint(-5000, 10), QPoint(100000, 20), QColor(Qt::red), 1);
        rects->AddRect(QPoint(43200, 30), QPoint(64800, 40), QColor(Qt::blue), 3);
        rects->levels = levels;
        // Before the first render there is no painted position to compare with, so no y is inside
        // the row.
        QVERIFY(!rects->RowContainsY(0, 15));
        const QImage image = c.render();
        const QRgb red = QColor(Qt::red).rgb();
        const QRgb blue = QColor(Qt::blue).rgb();
        // Clipped to the plot: the whole width from pixel 15 to 385.
        QCOMPARE(rowHas(image, 12, 15, 385, red), level1);
        // The painted columns go to 385, one past the plot's last column 384, because the view's
        // end maps there and the end column is filled as well.
        QCOMPARE(image.pixel(14, 12), QColor(Qt::white).rgb());
        QCOMPARE(image.pixel(386, 12), QColor(Qt::white).rgb());
        // Rows 10 to 19 (bottom - top rows), not 20.
        QCOMPARE(image.pixel(100, 19) == red, level1);
        QCOMPARE(image.pixel(100, 20), QColor(Qt::white).rgb());
        // 43200 s is 185 px, so x1 is 200. 64800 s is 277.5 px, rounded up to 278, so x2 is 293.
        // Both columns are painted, whereas a rect's bottom row is not.
        const int x1 = 15 + qRound(43200 * 370 / 86400.0);
        const int x2 = 15 + qRound(64800 * 370 / 86400.0);
        QCOMPARE(rowHas(image, 35, x1, x2, blue), level3);
        QCOMPARE(image.pixel(x1 - 1, 35), QColor(Qt::white).rgb());
        QCOMPARE(image.pixel(x2 + 1, 35), QColor(Qt::white).rgb());
        // Only one position is remembered, and with both levels painted it may come from either,
        // so lastTop itself is asked about. With level 3 alone it must be the band from 30 to 40,
        // which holds 35.
        if (level1 || level3)
            QVERIFY(rects->RowContainsY(0, level1 && level3 ? rects->lastTop : 35));
        else
            QVERIFY(!rects->RowContainsY(0, 15) && rects->lastTop == -1 && rects->lastBottom == -1);
    }

    void rowContainsY()
    {
        Chart c;
        auto* rects = c.add(new TimeRectSeries);
        rects->mapY = true;
        c.panel.verticalAxis.min = 100; // scrolled by 100 px
        rects->AddRect(QPoint(0, 150), QPoint(86400, 174), Qt::red, 1);
        c.render();
        // Values 150 and 174 less the scroll of 100 give 50 and 74.
        QCOMPARE(rects->lastTop, 50);
        QCOMPARE(rects->lastBottom, 74);
        // The y of a position in the view is a value shifted by the scroll.
        QVERIFY(rects->RowContainsY(0, 50) && rects->RowContainsY(0, 74));
        // Both limits belong to the row, so 74 is inside although the paint ends at row 73.
        QVERIFY(!rects->RowContainsY(0, 49) && !rects->RowContainsY(0, 75));
        // The span is unchanged, so this is a mere pan. A render that finds nothing visible must
        // still forget the earlier position.
        c.setView(90000, 176400); // nothing visible any more
        c.render();
        QVERIFY(!rects->RowContainsY(0, 60));
    }

    void removeLevel()
    {
        Chart c;
        auto* rects = c.add(new TimeRectSeries);
        rects->AddRect(QPoint(0, 10), QPoint(86400, 20), Qt::red, 2);
        // Rendering clears the flag left from filling the series, without which the check after
        // RemoveLevel(9) would say nothing.
        c.render();
        rects->RemoveLevel(9); // unknown: nothing
        QVERIFY(!rects->dirty);
        rects->RemoveLevel(2);
        // The level keeps its entry with an empty list, so code that walks segments has to cope
        // with empty levels.
        QVERIFY(rects->dirty && rects->segments.contains(2) && rects->segments[2].isEmpty());
        QCOMPARE(columnsWith(c.render(), 12, QColor(Qt::red).rgb()), 0);
        QVERIFY(!rects->HasTimeIn(0, 86400));
        // Two marks that no range here would yield; they show that the outputs stay untouched when
        // no range is found.
        qint64 b = 7, e = 8;
        QVERIFY(!rects->GetValidRange(0, 86400, b, e));
        QCOMPARE(b, 7);
        QCOMPARE(e, 8);
    }

    void validRange_data()
    {
        QTest::addColumn<qint64>("base");
        QTest::addColumn<qint64>("t1");
        QTest::addColumn<qint64>("t2");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        // Level 1: [100, 200], [300, 400]; level 2: [350, 500], [700, 800].
        for (qint64 base : {qint64(0), k2040 - 100, k2107 - 100}) {
            // The bases are 100 s short of a midnight, so the first rect begins exactly on it.
            const QByteArray at = base == 0 ? "" : QByteArray(" at ") + QByteArray::number(base);
            QTest::newRow("both ends inside" + at)
                << base << qint64(150) << qint64(320) << true << qint64(150) << qint64(320);
            // An end that lies in a gap moves inwards: 250 goes on to the next begin, 300, and 600
            // goes back to the last end before it, 500.
            QTest::newRow("both ends between" + at)
                << base << qint64(250) << qint64(600) << true << qint64(300) << qint64(500);
            QTest::newRow("outside all" + at)
                << base << qint64(0) << qint64(1000) << true << qint64(100) << qint64(800);
            QTest::newRow("no rect after t1" + at)
                << base << qint64(850) << qint64(900) << false << qint64(-1) << qint64(-1);
            // 360 lies in rects of both levels and 450 only in that of level 2. The levels act as
            // one set, so neither end has to move.
            QTest::newRow("overlapping levels" + at)
                << base << qint64(360) << qint64(450) << true << qint64(360) << qint64(450);
            QTest::newRow("begin inside, end between" + at)
                << base << qint64(380) << qint64(650) << true << qint64(380) << qint64(500);
            QTest::newRow("reversed" + at) << base << qint64(320) << qint64(150) << false << qint64(-1) << qint64(-1);
            QTest::newRow("a single point inside" + at)
                << base << qint64(720) << qint64(720) << true << qint64(720) << qint64(720);
        }
    }
    void validRange()
    {
        QFETCH(qint64, base);
        QFETCH(qint64, t1);
        QFETCH(qint64, t2);
        QFETCH(bool, ok);
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        TimeRectSeries rects;
        rects.AddRect(base + 100, 0, base + 200, 24, Qt::red, 1);
        rects.AddRect(base + 300, 0, base + 400, 24, Qt::red, 1);
        rects.AddRect(base + 350, 0, base + 500, 24, Qt::blue, 2);
        rects.AddRect(base + 700, 0, base + 800, 24, Qt::blue, 2);
        // Reading a missing key with operator[] creates the level with an empty list.
        rects.segments[5]; // an empty level passes nothing
        qint64 b = -1, e = -1;
        QCOMPARE(rects.GetValidRange(base + t1, base + t2, b, e), ok);
        QCOMPARE(b, ok ? base + begin : -1);
        QCOMPARE(e, ok ? base + end : -1);
        // The two differ for a reversed range: from 320 to 150 GetValidRange fails, while
        // HasTimeIn still answers true.
        QCOMPARE(rects.HasTimeIn(base + t1, base + t2), ok || t1 > t2);
    }

    // The default paint searches ordered levels and merges fills; it must give
    // exactly the pixels of one fill per rect over every rect.
    void fastPaintMatchesPlainWalk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("base");
        QTest::addColumn<bool>("mapY");
        const char* kinds[] = {"contiguous 30-s", "shuffled",         "touching and overlapping",
                               "sub-pixel",       "across the edges", "translucent overlaps",
                               "pattern brush",   "logical gradient", "bounding-box gradient",
                               "two brushes",     "level filter",     "reversed rects"};
        for (int kind = 0; kind < int(sizeof(kinds) / sizeof(*kinds)); ++kind) {
            // Even kinds map y through the axis and odd ones do not. The extra rows for 2040
            // always map it, so kind 5 runs both ways.
            QTest::newRow(kinds[kind]) << kind << k2024 << (kind % 2 == 0);
            if (kind == 0 || kind == 2 || kind == 5)
                QTest::newRow(QByteArray(kinds[kind]) + " in 2040") << kind << k2040 << true;
        }
    }
    void fastPaintMatchesPlainWalk()
    {
        QFETCH(int, kind);
        QFETCH(qint64, base);
        QFETCH(bool, mapY);
        Chart c(QRect(QPoint(15, 0), QPoint(584, 97)));
        auto* rects = c.add(new TimeRectSeries);
        rects->mapY = mapY;
        c.panel.verticalAxis.min = mapY ? 3 : 0;

        // The seed depends on the kind alone, so every run gets the same rects and a failure can
        // be repeated.
        QRandomGenerator random(quint32(kind + 1));
        QLinearGradient logical(0, 0, 300, 0);
        logical.setColorAt(0, Qt::red);
        logical.setColorAt(1, Qt::blue);
        // This gradient is stretched over the box of each fill, so joining two neighbours into one
        // fill would change the colours. Translucent brushes have a like effect, since overlapping
        // fills add up.
        QLinearGradient bounding(0, 0, 1, 0);
        bounding.setCoordinateMode(QGradient::ObjectBoundingMode);
        bounding.setColorAt(0, Qt::green);
        bounding.setColorAt(1, Qt::black);
        const QBrush opaque(QColor(40, 160, 60));
        const QBrush second(QColor(200, 120, 0));
        QBrush brush = opaque;
        if (kind == 5)
            brush = QColor(255, 0, 0, 100);
        else if (kind == 6)
            brush = QBrush(Qt::darkBlue, Qt::Dense4Pattern);
        else if (kind == 7)
            brush = QBrush(logical);
        else if (kind == 8)
            brush = QBrush(bounding);

        struct Seg
        {
            qint64 b;
            qint64 e;
            int level;
        };
        QVector<Seg> segs;
        for (int i = 0; i < 2880 * 2; ++i) {
            // 5760 starts 30 s apart, from 12 hours before base to 36 hours after it, so views can
            // cut through the data on either side.
            const qint64 b = -86400 / 2 + i * 30;
            switch (kind) {
            case 0:
            case 9:
            case 10:
                // Every seventh rect goes to level 3, which is painted 40 px lower. Kinds 0, 9 and
                // 10 share these rects and differ only in brush or level filter.
                segs.append({b, b + 30, i % 7 == 0 ? 3 : 1});
                break;
            case 1:
                segs.append({b, b + 20 + qint64(random.bounded(400)), 1});
                break;
            // random.bounded(3) gives 0, 1 or 2, so the lengths are 29, 69 or 109 s against starts
            // 30 s apart. The first leaves 1 s free, the others run on under the next two or three
            // rects.
            case 2:
            case 5:
            case 6:
            case 7:
            case 8:
                // Alternately touching, overlapping and leaving gaps.
                segs.append({b, b + 29 + qint64(random.bounded(3)) * 40, 1});
                break;
            case 3:
                // One second stays below a pixel even in the narrowest view: 570 px for 720 s is
                // about 0.79 px.
                segs.append({b, b + 1, 1});
                break;
            case 4:
                // Makes 29 long rects, the first from -200000 to 250000 and the last from 304000
                // to 306000. Many begin far before a view and end far after it, so a search by
                // begin alone would miss them.
                if (i % 200 == 0)
                    segs.append({-200000 + i * 90, 250000 + i * 10, 1});
                break;
            case 11:
                // The begin lies 25 s after the end; whatever the plain walk paints for such a
                // rect, the fast way has to paint too.
                segs.append({b + 25, b, 1});
                break;
            }
        }
        // Swaps each entry with a random one at or before it, so the rects reach AddRect out of
        // time order and the level is not sorted by begin.
        if (kind == 1) {
            for (int i = segs.size() - 1; i > 0; --i)
                qSwap(segs[i], segs[int(random.bounded(i + 1))]);
        }
        for (int i = 0; i < segs.size(); ++i) {
            const Seg& s = segs[i];
            const int top = 10 + (s.level == 3 ? 40 : 0);
            rects->AddRect(base + s.b, top, base + s.e, top + 24, (kind == 9 && i % 2) ? second : brush, s.level);
        }
        if (kind == 10)
            rects->levels = {3};

        // The first view comes back as the ninth, so state kept from the views between would show.
        // The one from -86400 and the last one lie outside the rects of all kinds but 4.
        const struct
        {
            double min;
            double span;
        } views[] = {
            {0, 86400},   {1234.5, 86400}, {-40000, 86400}, {7300, 7200}, {7321, 7200},
            {43000, 720}, {-86400, 21600}, {20000, 43200},  {0, 86400},   {86400 * 3, 86400},
        };
        for (const auto& view : views) {
            c.setView(base + view.min, base + view.min + view.span);
            // The switch is static and so holds for every TimeRectSeries. Both renders are done
            // and it is off again before the first check, because a failing check leaves the
            // function at once.
            TimeRectSeries::SetPlainWalk(true);
            const QImage plain = c.render();
            const int plainTop = rects->lastTop;
            TimeRectSeries::SetPlainWalk(false);
            const QImage fast = c.render();
            QVERIFY2(plain == fast, qPrintable(QStringLiteral("view at %1 + %2 s").arg(view.min).arg(view.span)));
            QCOMPARE(rects->lastTop, plainTop);
        }
    }

    void axisTicks_data()
    {
        QTest::addColumn<int>("labelEvery");
        QTest::addColumn<QList<bool>>("major");
        QTest::newRow("every tick labelled") << 1 << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("every fourth") << 4 << QList<bool>{true, false, false, false, true, false, false};
        QTest::newRow("0 labels all") << 0 << QList<bool>{true, true, true, true, true, true, true};
    }
    void axisTicks()
    {
        QFETCH(int, labelEvery);
        QFETCH(QList<bool>, major);
        // 600 px over 6 hours: one px a minute.
        Chart c(QRect(QPoint(0, 0), QPoint(599, 97)));
        auto* axis = c.add(new AxisSeries(0));
        axis->step = 3600;
        axis->tickY = 40;
        axis->labelY = 50;
        axis->labelEvery = labelEvery;
        // 21600 s over 600 px is 36 s a pixel, so the hourly ticks fall on x 0, 100 and so on up
        // to 600.
        c.setView(0, 21600);
        const QImage image = c.render();
        const QRgb red = QColor(Qt::red).rgb();
        for (int i = 0; i <= 6; ++i) {
            int x = i * 100;
            if (i == 0)
                x += 1; // on hMin: one px inwards
            if (i == 6)
                x -= 1; // on hMax
            // Each tick fills column x - 1; a major one fills x as well and reaches down to row
            // 46, where a minor one has already ended. After the shift inwards the first major
            // tick takes columns 0 and 1, the last 598 and 599.
            QVERIFY2(image.pixel(x - 1, 40) == red && image.pixel(x - 1, 44) == red, qPrintable(QString::number(i)));
            QCOMPARE(image.pixel(x, 40) == red, major[i]);
            QCOMPARE(image.pixel(x - 1, 46) == red, major[i]);
            QVERIFY(image.pixel(x - 1, 39) != red && image.pixel(x - 1, 47) != red);
        }
        // Labels below the ticks where a major tick is.
        auto labelled = [&](int x) {
            // Looks for dark text within 8 px of the tick. Pure red has a qGray of 87 and would
            // pass as dark, so it is ruled out separately.
            for (int y = 50; y < 70; ++y)
                for (int dx = -8; dx <= 8; ++dx)
                    if (qGray(image.pixel(qBound(0, x + dx, 599), y)) < 128 && image.pixel(x + dx, y) != red)
                        return true;
            return false;
        };
        // Tick 4 is major in all three data rows, while tick 3 is so only when every tick is
        // labelled.
        QVERIFY(labelled(400));
        QCOMPARE(labelled(300), major[3]);
    }

    void axisDrawsNothing_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("plotWidth");
        QTest::newRow("step -1") << -1 << 600;
        QTest::newRow("step 0 (would never advance)") << 0 << 600;
        QTest::newRow("plot of 69 px") << 3600 << 69;
        QTest::newRow("plot of 0 px") << 3600 << 0;
    }
    void axisDrawsNothing()
    {
        QFETCH(int, step);
        QFETCH(int, plotWidth);
        Chart c(QRect(0, 0, plotWidth, 98));
        // Replaces the size derived from the plot, so that each plot width can be compared with
        // the same blank image.
        c.panel.widgetRect = QRect(0, 0, 620, 100);
        auto* axis = c.add(new AxisSeries(0));
        axis->step = step;
        c.setView(0, 21600);
        QImage blank(620, 100, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        QCOMPARE(c.render(), blank);
    }

    // Ticks and labels depend only on the time of day: a day in 2024, at 2^31 s,
    // in 2040 and in 2107 look the same, and so does 1970-01-01 east of UTC.
    void axisAcrossEras_data()
    {
        QTest::addColumn<qint64>("day");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("2^31 s") << k2p31 << QByteArray("UTC0");
        QTest::newRow("2040") << k2040 << QByteArray("UTC0");
        QTest::newRow("2107") << k2107 << QByteArray("UTC0");
        QTest::newRow("1970 east of UTC") << qint64(-3600) << QByteArray("XYZ-1");
        QTest::newRow("2040 east of UTC") << k2040 - 3600 << QByteArray("XYZ-1");
    }
    void axisAcrossEras()
    {
        QFETCH(qint64, day);
        QFETCH(QByteArray, zone);
        // Has to come before the offset and the reference, as both depend on the local zone. In
        // this POSIX notation XYZ-1 means one hour east of UTC, so the offset is 3600.
        BrenquilTest::ScopedTimeZone tz(zone);
        const int offset = QDateTime::fromSecsSinceEpoch(day).offsetFromUtc();
        auto draw = [&](qint64 midnight) {
            Chart c(QRect(QPoint(0, 0), QPoint(719, 97)));
            auto* axis = c.add(new AxisSeries(offset));
            axis->step = 3600;
            auto* mouse = c.add(new MouseTextSeries);
            mouse->text = QStringLiteral("12:34:56");
            // This is 13:26:40 on the day before, and the rect below runs from 12:53:20 to
            // 14:33:20. Both lie in the view, so label and segment are compared along with the
            // ticks.
            mouse->value = midnight - 38000;
            auto* rects = c.add(new TimeRectSeries);
            rects->AddRect(midnight - 40000, 10, midnight - 34000, 30, Qt::blue, 1);
            // From 12:16:40 of the day before: ticks need the midnight before
            // hMin, which lies before 1970 in the first zone.
            c.setView(midnight - 42200, midnight - 42200 + 21600);
            return c.render();
        };
        const qint64 reference = QDateTime(QDate(2024, 5, 14), QTime(0, 0)).toSecsSinceEpoch();
        const QImage expected = draw(reference);
        // In the 1970 row the view starts 42200 s before local midnight, at a negative time. The
        // midnight before it is found by rounding down, to -86400; cutting towards zero would give
        // 0, after the whole view.
        QCOMPARE(draw(day), expected);
    }

    void mouseText()
    {
        Chart c;
        auto* mouse = c.add(new MouseTextSeries);
        mouse->value = 43200;
        const QImage blank = c.render();
        // The value is in view, but an empty text must leave the row white.
        QCOMPARE(columnsWith(blank, 15, QColor(Qt::white).rgb()), blank.width());
        mouse->text = QStringLiteral("12:00:00");
        QVERIFY(c.render() != blank);
        mouse->value = 90000; // out of view
        QCOMPARE(c.render(), blank);
        mouse->value = 43200;
        mouse->Clear(); // a blank label
        QCOMPARE(c.render(), blank);
    }

    void linesSelectionAndBands()
    {
        Chart c;
        auto* top = c.add(new RectSeries);
        top->height = 8;
        auto* line = c.add(new LineSeries);
        // The first line falls on column 15 + 185 = 200; the second is past the end of the view.
        line->xs = {43200, 90000};
        line->ys = {5, 5};
        auto* select = c.add(new SelectRectSeries);
        select->xs = {0, 0};
        select->ys = {10, 30};
        select->selectedRow = 1;
        select->AddMarquee(0, 64800, 21600);
        select->AddMarquee(0, 95000, 99000); // out of view
        // At full opacity the marquee has exactly its own colour, which the comparisons below
        // need.
        c.option.selectRectOpacity = 1.0;

        QImage image = c.render();
        QCOMPARE(image.pixel(100, 7), QColor(Qt::darkGray).rgb());
        QCOMPARE(image.pixel(100, 8), QColor(Qt::white).rgb());
        const int mid = 15 + 185;
        QCOMPARE(image.pixel(mid, 20), QColor(Qt::blue).rgb());
        QCOMPARE(image.pixel(mid, 52), QColor(Qt::blue).rgb());
        QVERIFY(image.pixel(mid, 55) != QColor(Qt::blue).rgb());
        // The frame starts in column 0, at the edge of the widget and not of the plot, and closes
        // at row 54, 24 px below its top at 30.
        QCOMPARE(image.pixel(0, 30), QColor(Qt::magenta).rgb()); // frame of row 1
        QCOMPARE(image.pixel(200, 54), QColor(Qt::magenta).rgb());
        // Marquees only while the option opens them.
        QCOMPARE(columnsWith(image, 20, QColor(Qt::green).rgb()), 0);
        c.option.openSelectRect = true;
        image = c.render();
        const int x1 = 15 + qRound(21600 * 370 / 86400.0);
        // 92.5 px rounds to 93, so x1 is 108, and 277.5 rounds to 278, so x2 is 292. The end
        // column is left out here, unlike in a TimeRectSeries.
        const int x2 = 15 + qRound(64800 * 370 / 86400.0) - 1;
        QVERIFY(rowHas(image, 11, x1, x2, QColor(Qt::green).rgb())
                && rowHas(image, 32, x1, x2, QColor(Qt::green).rgb()));
        // Exactly 185 columns are green. They include column 200, so the marquee covers the line
        // that was blue there, and the marquee out of view adds none.
        QCOMPARE(columnsWith(image, 20, QColor(Qt::green).rgb()), x2 - x1 + 1);
        QVERIFY(image.pixel(x1, 33) != QColor(Qt::green).rgb());
    }

    void backgroundAndGroove()
    {
        Chart c(QRect(QPoint(24, 0), QPoint(291, 47)));
        c.panel.widgetRect = QRect(0, 0, 300, 50);
        c.option.colorLeftChartBackground = Qt::gray;
        c.option.colorRightChartBackground = Qt::cyan;
        // Invalid by default in the option, so it has to be set before a name can be looked for in
        // black.
        c.option.colorAxisName = Qt::black;
        auto* bg = c.add(new BackGroundSeries);
        bg->AppendPoint(20);
        bg->names = QStringList{QStringLiteral("Camera 1")};
        auto* groove = c.add(new GrooveSeries);
        groove->height = 11;
        groove->AppendPoint(26);
        QImage image = c.render();
        // The right colour fills columns 13 to 284 and ends with row 47, the last one of the plot;
        // what lies outside has the left colour.
        QCOMPARE(image.pixel(12, 0), QColor(Qt::gray).rgb());
        QCOMPARE(image.pixel(13, 0), QColor(Qt::cyan).rgb());
        QCOMPARE(image.pixel(268 + 16, 47), QColor(Qt::cyan).rgb());
        QCOMPARE(image.pixel(268 + 17, 47), QColor(Qt::gray).rgb());
        QCOMPARE(image.pixel(100, 48), QColor(Qt::gray).rgb());
        bool named = false;
        // The shape of the text depends on the font, so one pure black pixel in either of two rows
        // is enough.
        for (int x = 5; x < 60; ++x)
            named =
                named || image.pixel(x, 31) == QColor(Qt::black).rgb() || image.pixel(x, 32) == QColor(Qt::black).rgb();
        QVERIFY(named);
        // No groove pixmap: nothing drawn.
        QCOMPARE(image.pixel(150, 30), QColor(Qt::cyan).rgb());
        // The pixmap is only 20 px wide but must fill columns 24 to 292 and, from y 26 with height
        // 11, rows 26 to 36. It has a single colour, so the check holds whether it is stretched or
        // repeated.
        QPixmap pix(20, 11);
        pix.fill(Qt::darkGreen);
        c.option.pixGroove = pix;
        image = c.render();
        QCOMPARE(image.pixel(24, 26), QColor(Qt::darkGreen).rgb());
        QCOMPARE(image.pixel(292, 36), QColor(Qt::darkGreen).rgb());
        QCOMPARE(image.pixel(150, 37), QColor(Qt::cyan).rgb());
        QCOMPARE(image.pixel(150, 25), QColor(Qt::cyan).rgb());
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc output included in that same file, or its
// meta-object is missing at link time.
BRENQUIL_TEST_MAIN(TestChartSeries)
#include "tst_chartseries.moc"
