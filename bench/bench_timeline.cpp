// What the time-line chart costs at scale: a 1920 x 1586 multi-channel view
// with 64 rows of 30-s segments, rendered after a pan, a zoom, a dirty row and
// a hover change, for one day of data and for a week viewed at its middle
// day; against a plain QPainter loop that fills one clipped, mapped rectangle
// per segment. And a burst of row loads and render requests against one
// direct render.
//
// The chart classes are internal: this benchmark needs a tree configured with
// -DBRENQUIL_DEVELOPER_BUILD=ON (which exports them) and skips otherwise.
#include "TestFixture.h"

#ifdef BRENQUIL_DEVELOPER_BUILD
#  include "core/LocalUtcOffset_p.h"
#  include "datetime/ChartSeries_p.h"
#  include "datetime/ChartView_p.h"
#  include "datetime/TimeSlider.h"

#  include <QElapsedTimer>
#  include <QGridLayout>
#  include <QPainter>

#  include <algorithm>
#  include <memory>

using namespace morvu;

namespace {

// The view's height follows from these values: 50 + 64 * 24 = 1586. Change the row count, the top
// or the row height and kSize has to change too.
constexpr int kRows = 64;
constexpr int kTop = 50;
constexpr int kRowHeight = 24;
constexpr int kSegmentOffset = 10;
const QSize kSize(1920, 1586);

// Times are in seconds since the epoch. Level 1 is a recording and level 2 is motion, which is
// drawn in its own colour.
struct Segment
{
    qint64 begin;
    qint64 end;
    int level;
};

// Per row and day: 2,880 contiguous 30-s segments and 100 motion segments.
QVector<Segment> rowSegments(qint64 firstDay, int days, int row)
{
    QVector<Segment> out;
    // 2,880 recordings and 100 motion segments per day.
    out.reserve(days * 2980);
    for (int d = 0; d < days; ++d) {
        const qint64 day = firstDay + d * 86400;
        for (int i = 0; i < 2880; ++i)
            out.append({day + i * 30, day + i * 30 + 30, 1});
    }
    // Motion goes in after the recordings of all days, so a loop that fills in list order paints
    // it on top of them.
    for (int d = 0; d < days; ++d) {
        const qint64 day = firstDay + d * 86400;
        // In time order, as recordings come.
        for (int i = 0; i < 100; ++i) {
            // The row shifts the start so that rows differ: row 20 gives 740 % 700 = 40 seconds.
            // The latest start is 99 * 860 + 699 = 85,839, so the 120 seconds still end within the
            // day, and starts 860 seconds apart never overlap.
            const qint64 b = day + i * 860 + (row * 37) % 700;
            out.append({b, b + 120, 2});
        }
    }
    return out;
}

// The override sees every render that goes through the virtual call, whether the benchmark asks
// for it directly or a posted request leads to it. The burst test rests on this count.
class CountingView : public MultiChartView
{
public:
    CountingView() : MultiChartView(nullptr) {}
    void RenderPixmap() override
    {
        ++renders;
        MultiChartView::RenderPixmap();
    }
    int renders = 0;
};

// The series of the multi-channel time line, in its order and geometry.
class Chart
{
public:
    explicit Chart(int days, bool twoBrushes = false) : m_days(days)
    {
        // The vertical range runs from 0 to 1586, the height of the view in pixels, so the y
        // values below are written as pixels.
        view.verticalAxis.reversed = false;
        view.verticalAxis.scaled = false;
        view.verticalAxis.min = 0;
        view.verticalAxis.max = kTop + kRowHeight * kRows;
        add(new BackGroundSeries)->AppendPoint(kTop);
        for (int r = 0; r < kRows; ++r) {
            auto* rects = add(new TimeRectSeries);
            rects->mapY = true;
            rows.append(rects);
        }
        auto* line = add(new LineSeries);
        line->xs = {-1};
        line->ys = {kTop};
        add(new RectSeries)->height = kTop;
        axis = add(new AxisSeries(GetLocalUtcOffset()));
        axis->step = 7200;
        // Ticks start at y = 42 and labels at y = 32, both above the first row at 50. The mouse
        // text shares the label line.
        axis->tickY = kTop - 8;
        axis->labelY = kTop - 18;
        mouse = add(new MouseTextSeries);
        mouse->y = axis->labelY;
        auto* select = add(new SelectRectSeries);
        // One more edge than there are rows, because the last row needs a lower edge: 50, 74 and
        // so on up to 1586.
        for (int k = 0; k <= kRows; ++k)
            select->ys.append(kTop + kRowHeight * k), select->xs.append(0);

        // A fixed date gives the same segments in every run. It is local midnight, so the viewed
        // day begins at a day boundary on the axis.
        firstDay = QDate(2024, 5, 14).startOfDay().toSecsSinceEpoch();
        // Integer division picks the middle day: 7 / 2 = 3 leaves three days of data on either
        // side, and 1 / 2 = 0 is the only day.
        viewDay = firstDay + (days / 2) * 86400;
        // Needs both the row series and firstDay, so it cannot move further up.
        for (int r = 0; r < kRows; ++r)
            load(r, twoBrushes);
        view.setProperty("m_colorLeftChartBackground", QColor(30, 34, 38));
        view.setProperty("m_colorRightChartBackground", QColor(45, 50, 56));
        view.resize(kSize);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("view not exposed");
        // One render over the viewed day gets first-time work done before a scenario is measured.
        setView(viewDay, viewDay + 86400);
        view.RenderPixmap();
    }

    // Returns the series in its own type so that the caller can set fields of that type. The
    // series keeps raw pointers to the view and its axes, so the chart must stay at one address,
    // which the unique_ptr globals see to.
    template <typename S>
    S* add(S* s)
    {
        s->panel = &view;
        s->hAxis = &view.horizontalAxis;
        s->vAxis = &view.verticalAxis;
        view.series.append(s);
        return s;
    }

    // Adds to what the row already holds; to replace the row, call Clear() on it first, as the
    // burst does.
    void load(int r, bool twoBrushes = false)
    {
        const QBrush record(QColor(40, 160, 60));
        const QBrush other(QColor(60, 120, 200));
        const QBrush motion(QColor(220, 80, 40));
        // Row 0 is filled from y = 60 to 84, row 1 from 84 to 108. referencePaint uses the same
        // top.
        const int top = kTop + kSegmentOffset + kRowHeight * r;
        int i = 0;
        for (const Segment& s : rowSegments(firstDay, m_days, r)) {
            // i moves on only for recordings, and only with two brushes. They then alternate
            // between two colours, so no two touching recordings look alike and none can be drawn
            // as one longer bar.
            const QBrush& brush = s.level == 2 ? motion : (twoBrushes && (i++ % 2)) ? other : record;
            rows[r]->AddRect(s.begin, top, s.end, top + kRowHeight, brush, s.level);
        }
    }

    // Changes the range only. Nothing is painted until the caller renders.
    void setView(double min, double max)
    {
        view.horizontalAxis.min = min;
        view.horizontalAxis.max = max;
    }

    // The segments alone, painted as the panel paints them.
    void paintRows(QPainter* painter)
    {
        ChartStyleOption option;
        view.FillStyleOption(&option);
        for (TimeRectSeries* r : qAsConst(rows)) {
            // A dirty row has to be updated before it is painted, and clearing the flag keeps the
            // next pass from paying for the update again.
            if (r->dirty) {
                r->Update();
                r->dirty = false;
            }
            // Whatever clip, pen or transform a row sets is undone here, so each row starts from
            // the same painter state.
            painter->save();
            r->Paint(painter, &option);
            painter->restore();
        }
    }

    CountingView view;
    // The index is the row number, as load() and the dirty row scenario use it. This class does
    // not delete the series.
    QVector<TimeRectSeries*> rows;
    AxisSeries* axis;
    MouseTextSeries* mouse;
    qint64 firstDay = 0;
    qint64 viewDay = 0;

private:
    int m_days;
};

// One fill per visible segment, mapped and clipped by hand.
void referencePaint(QPainter* painter, const Chart& chart, const QVector<QVector<Segment>>& data)
{
    const ChartAxis& h = chart.view.horizontalAxis;
    const QRect plot = chart.view.plotRect;
    // Pixels per second. Over a whole day even a plot of 1,920 pixels gives only 0.022, so a
    // 30-second segment is about 0.67 pixels wide and many share a column.
    const double scale = double(plot.width()) / (h.max - h.min);
    const QBrush record(QColor(40, 160, 60));
    const QBrush motion(QColor(220, 80, 40));
    painter->setClipRect(plot);
    for (int r = 0; r < data.size(); ++r) {
        const int top = kTop + kSegmentOffset + kRowHeight * r;
        for (const Segment& s : data[r]) {
            // Drops what lies wholly outside the range, which for the week is most of the data. A
            // segment that just touches an edge is still painted.
            if (s.end < h.min || s.begin > h.max)
                continue;
            const int x1 = plot.left() + qRound((s.begin - h.min) * scale);
            const int x2 = plot.left() + qRound((s.end - h.min) * scale);
            // A QRect made from two corners includes both. A segment whose ends round to one
            // column is therefore still a pixel wide, and the - 1 keeps the height at 24 pixels.
            painter->fillRect(QRect(QPoint(x1, top), QPoint(x2, top + kRowHeight - 1)), s.level == 2 ? motion : record);
        }
    }
}

// Runs step then a render n times; prints the median and the worst.
void sample(const char* what, int n, const std::function<void(int)>& step)
{
    QVector<qint64> ns;
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        t.start();
        step(i);
        ns.append(t.nsecsElapsed());
    }
    std::sort(ns.begin(), ns.end());
    // n has to be at least 1. For an even n this takes the upper of the two middle values, so 60
    // runs report the 31st fastest.
    qInfo("%s: median %.3f ms, worst %.3f ms (%d runs)", what, ns[n / 2] / 1e6, ns.last() / 1e6, n);
}

// The change of each scenario: i counts the runs.
void change(Chart& c, const QByteArray& scenario, int i)
{
    const double min = c.view.horizontalAxis.min;
    const double span = c.view.horizontalAxis.max - min;
    // Even runs move right by 1,234 seconds and odd runs move back, so the view never drifts away
    // from its data.
    if (scenario == "pan") {
        const double d = (i % 2) ? -1234 : 1234;
        c.setView(min + d, min + d + span);
    } else if (scenario == "zoom") {
        // 9 -> 14 -> 9 around the view's centre.
        const double centre = min + span / 2;
        // Switches between a whole day and 12 minutes: a span of 86,400 becomes 720, and 720
        // becomes 86,400 again.
        const double next = span > 720 ? 720 : 86400;
        c.setView(centre - next / 2, centre + next / 2);
    } else if (scenario == "dirty row") {
        // Marks one row per run and starts over at row 0 after 64 runs.
        c.rows[i % kRows]->dirty = true;
    } else if (scenario == "hover") {
        // The mouse line wanders between 0.3 and 0.399 of the view, so position and text differ
        // from one run to the next: run 50 stands at 0.35 with the text "50".
        c.mouse->value = min + span * (0.3 + 0.001 * (i % 100));
        c.mouse->text = QString::number(i % 100);
    }
}

// Built on first use and shared by the tests, because filling them is slow: a day is 190,720
// segments over all rows and a week 1,335,040. They hold widgets, so they must be gone before the
// application object is, which cleanupTestCase() takes care of.
std::unique_ptr<Chart> g_day;
std::unique_ptr<Chart> g_week;
std::unique_ptr<Chart> g_twoBrushes;

// Any name other than "day" and "week" gives the chart with two brushes. The reference is good
// until the matching global is reset.
Chart& chartFor(const QByteArray& data)
{
    if (data == "day") {
        if (!g_day)
            g_day = std::make_unique<Chart>(1);
        return *g_day;
    }
    if (data == "week") {
        if (!g_week)
            g_week = std::make_unique<Chart>(7);
        return *g_week;
    }
    if (!g_twoBrushes)
        g_twoBrushes = std::make_unique<Chart>(1, true);
    return *g_twoBrushes;
}

// A time line over a chart, for the hover updates.
class HoverSlider : public TimeSlider
{
public:
    explicit HoverSlider(CountingView* view) : TimeSlider(view, nullptr) {}
    // Sets the stored mouse position directly, so no real mouse event is needed before an update.
    void at(const QPoint& p) { m_ptMousePos = p; }
};

} // namespace
#endif

class BenchTimeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void render_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("scenario");
        for (const char* data : {"day", "week", "two brushes"})
            for (const char* scenario : {"pan", "zoom", "dirty row", "hover"})
                QTest::newRow(QByteArray(data) + ", " + scenario) << QByteArray(data) << QByteArray(scenario);
    }
    void render()
    {
#ifndef BRENQUIL_DEVELOPER_BUILD
        QSKIP("the chart classes are exported in developer builds only");
#else
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, scenario);
        Chart& c = chartFor(data);
        // The chart is shared and earlier rows leave its range moved, so each row starts again
        // from the whole viewed day.
        c.setView(c.viewDay, c.viewDay + 86400);
        c.view.RenderPixmap();
        sample(QTest::currentDataTag(), 60, [&](int i) {
            change(c, scenario, i);
            c.view.RenderPixmap();
        });
        // Counting can start again at 0: after the 60 sampled runs, an even number, pan and zoom
        // are back where they began.
        int i = 0;
        QBENCHMARK {
            change(c, scenario, i++);
            c.view.RenderPixmap();
        }
#endif
    }

    void segmentPaint_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("reference");
        QTest::newRow("reference, day") << QByteArray("day") << true;
        QTest::newRow("chart, day") << QByteArray("day") << false;
        QTest::newRow("reference, week") << QByteArray("week") << true;
        QTest::newRow("chart, week") << QByteArray("week") << false;
        QTest::newRow("chart, two brushes") << QByteArray("two brushes") << false;
    }
    void segmentPaint()
    {
#ifndef BRENQUIL_DEVELOPER_BUILD
        QSKIP("the chart classes are exported in developer builds only");
#else
        QFETCH(QByteArray, data);
        QFETCH(bool, reference);
        Chart& c = chartFor(data);
        c.setView(c.viewDay, c.viewDay + 86400);
        c.view.RenderPixmap();
        QVector<QVector<Segment>> rows;
        if (reference) {
            // The days must match those the chart was built with, or the two sides would paint
            // different data.
            for (int r = 0; r < kRows; ++r)
                rows.append(rowSegments(c.firstDay, data == "week" ? 7 : 1, r));
        }
        // Painting into a pixmap of its own leaves out the background, axis and other series that
        // a full render would add.
        QPixmap target(kSize);
        target.fill(Qt::black);
        int i = 0;
        auto paint = [&] {
            // A pan each time, as between two renders.
            const double d = (i++ % 2) ? -1234 : 1234;
            c.setView(c.view.horizontalAxis.min + d, c.view.horizontalAxis.max + d);
            // A new painter per pass also drops the clip that the reference sets, and its
            // destructor ends the painting within the measured time.
            QPainter painter(&target);
            if (reference)
                referencePaint(&painter, c, rows);
            else
                c.paintRows(&painter);
        };
        sample(QTest::currentDataTag(), 60, [&](int) { paint(); });
        QBENCHMARK {
            paint();
        }
#endif
    }

    void burst_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("reference: one direct render") << 0;
        QTest::newRow("64 requests and 1000 hover updates") << 1;
        QTest::newRow("64 row loads and requests, then the same") << 2;
    }
    void burst()
    {
#ifndef BRENQUIL_DEVELOPER_BUILD
        QSKIP("the chart classes are exported in developer builds only");
#else
        QFETCH(int, mode);
        Chart& c = chartFor("day");
        auto* slider = new HoverSlider(&c.view);
        // The view is a member of the chart, so it must have no parent: a parent widget deletes
        // its children, and this one was never allocated by itself.
        c.view.setParent(nullptr);
        c.setView(c.viewDay, c.viewDay + 86400);
        c.view.RenderPixmap();
        slider->at(QPoint(700, 300));
        // One update and one delivery before counting starts, so that a change caused by the new
        // mouse position is not charged to the first pass.
        slider->OnUpdateTimeSlider();
        QCoreApplication::sendPostedEvents(&c.view, ChartView::RenderRequestType);
        const int before = c.view.renders;
        int runs = 0;
        QBENCHMARK {
            ++runs;
            if (mode == 0) {
                c.view.RenderPixmap();
            } else {
                for (int r = 0; r < kRows; ++r) {
                    if (mode == 2) {
                        // load() appends, so without this the row would grow by 2,980 segments in
                        // every pass.
                        c.rows[r]->Clear();
                        c.load(r);
                    } else {
                        c.rows[r]->dirty = true;
                    }
                    c.view.PostRenderRequest();
                }
                // Delivers only the waiting render requests of this view, without running an event
                // loop that would let other events into the result.
                QCoreApplication::sendPostedEvents(&c.view, ChartView::RenderRequestType);
                // The mouse has not moved, so these updates are expected to lead to no further
                // render.
                for (int k = 0; k < 1000; ++k)
                    slider->OnUpdateTimeSlider();
                QCoreApplication::sendPostedEvents(&c.view, ChartView::RenderRequestType);
            }
        }
        // One render per pass in all three modes: 64 requests have to collapse into one, and the
        // 1,000 hover updates must add none.
        QCOMPARE(c.view.renders - before, runs);
        delete slider; // clears the series of the shared chart: rebuild it next time
        // The slider goes before the chart whose view it was built over. The next test that asks
        // for "day" gets a new chart.
        g_day.reset();
#endif
    }

    void cleanupTestCase()
    {
#ifdef BRENQUIL_DEVELOPER_BUILD
        g_day.reset();
        g_week.reset();
        g_twoBrushes.reset();
#endif
    }
};

BRENQUIL_TEST_MAIN(BenchTimeline)
#include "bench_timeline.moc"
