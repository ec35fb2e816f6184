// What the multi-channel time line costs at scale: 1920 x 1586 shown
// offscreen, 64 rows of a day of 2,880 contiguous 30-s segments on two levels
// in two opaque colours, a play line and a selected row. Full renders, zoom
// steps, top-strip drag moves and hover moves, each against a plain loop that
// maps every segment into a QPainter::fillRect on a same-size QPixmap.
//
// Renders are counted through the view's own full-render count and Update
// calls through a probe series that the panel updates by the same rule as the
// row series; both are internal, so this benchmark needs a tree configured
// with -DBRENQUIL_DEVELOPER_BUILD=ON (which exports them) and skips otherwise.
#include "TestFixture.h"

#ifdef BRENQUIL_DEVELOPER_BUILD
#  include "datetime/ChartSeries_p.h"
#  include "datetime/ChartView_p.h"
#  include "datetime/MultiTimeSlider.h"

#  include <QElapsedTimer>
#  include <QPainter>

#  include <algorithm>
#  include <memory>

using namespace morvu;

namespace {

const QSize kSize(1920, 1586);
const QDate kDay(2024, 5, 14);
const QColor kRecord(46, 160, 90);
const QColor kMotion(220, 140, 30);

// Counts the Update calls the panel makes: a series that is never dirty
// itself runs Update only after a change of scale, as the rows do.
class UpdateProbe : public ChartSeries
{
public:
    void Update() override { ++updates; }
    void Paint(QPainter*, const ChartStyleOption*) override {}
    int updates = 0;
};

struct Stats
{
    double median;
    double worst;
};

Stats stats(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.isEmpty() ? 0 : ms[ms.size() / 2], ms.isEmpty() ? 0 : ms.last()};
}

class Line
{
public:
    Line() : w(new MultiTimeSlider)
    {
        w->resize(kSize);
        w->SetTimeSliderCount(64);
        w->SetTimeRange(kDay, kDay);
        const QDateTime midnight = kDay.startOfDay();
        QMap<uint, QList<struTimeSliderData::TimeSegmentParam>> rows;
        for (uint row = 0; row < 64; ++row) {
            auto& list = rows[row];
            list.reserve(2880);
            for (int i = 0; i < 2880; ++i) {
                struTimeSliderData::TimeSegmentParam s;
                s.begin = midnight.addSecs(i * 30);
                s.end = midnight.addSecs(i * 30 + 30);
                // Every 20th segment a motion event of the second level.
                const bool motion = (i + int(row)) % 20 == 0;
                s.brush = QBrush(motion ? kMotion : kRecord);
                s.level = motion ? 2 : 1;
                list << s;
            }
        }
        w->AddTime(rows);
        w->CloseSynTime();
        w->SetSelectIndex(3);
        w->OnPlayTime(midnight.addSecs(43200));
        w->SetPlayTime(0, uint(midnight.addSecs(30000).toSecsSinceEpoch()), false);
        probe = new UpdateProbe;
        probe->panel = view();
        probe->hAxis = &view()->horizontalAxis;
        probe->vAxis = &view()->verticalAxis;
        view()->series.append(probe);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("time line not exposed");
        deliver();
        // The segments as the reference maps them.
        for (int i = 0; i < 2880; ++i)
            times.append(midnight.addSecs(i * 30).toSecsSinceEpoch());
    }

    MultiChartView* view() const { return w->findChild<MultiChartView*>(); }
    void deliver() const { QCoreApplication::sendPostedEvents(); }
    void mouse(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        BrenquilTest::sendMouse(view(), type, view()->mapToGlobal(p), button, buttons);
    }

    // Every segment mapped with the axis formula and filled, clipped to the
    // plot: what a rect-by-rect paint costs.
    double reference(QPixmap& target) const
    {
        QElapsedTimer t;
        t.start();
        QPainter p(&target);
        const ChartAxis& h = view()->horizontalAxis;
        const QRect plot = view()->plotRect;
        const double scale = plot.width() / (h.max - h.min);
        p.setClipRect(plot);
        for (int row = 0; row < 64; ++row) {
            const int y = 60 + 24 * row;
            for (int i = 0; i < times.size(); ++i) {
                const int x1 = plot.left() + qRound((times[i] - h.min) * scale);
                const int x2 = plot.left() + qRound((times[i] + 30 - h.min) * scale);
                p.fillRect(QRect(QPoint(x1, y), QPoint(x2, y + 23)), (i + row) % 20 ? kRecord : kMotion);
            }
        }
        p.end();
        return t.nsecsElapsed() / 1e6;
    }

    std::unique_ptr<MultiTimeSlider> w;
    UpdateProbe* probe;
    QVector<qint64> times;
};

double referenceMedian(const Line& line)
{
    QPixmap target(kSize);
    QVector<double> ms;
    for (int i = 0; i < 9; ++i)
        ms << line.reference(target);
    return stats(ms).median;
}

void report(const char* what, const Stats& s, double ref)
{
    qInfo("%s: median %.2f ms, worst %.2f ms; reference %.2f ms (median %.2fx of it)", what, s.median, s.worst, ref,
          ref > 0 ? s.median / ref : 0.0);
}

} // namespace

class bench_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fullRender()
    {
        Line line;
        QVector<double> ms;
        QBENCHMARK_ONCE {
            for (int i = 0; i < 50; ++i) {
                QElapsedTimer t;
                t.start();
                line.view()->PostRenderRequest();
                line.deliver();
                ms << t.nsecsElapsed() / 1e6;
            }
        }
        report("B1 full render (50)", stats(ms), referenceMedian(line));
    }

    void zoom()
    {
        Line line;
        QVector<double> ms;
        const int updatesBefore = line.probe->updates;
        QBENCHMARK_ONCE {
            for (int i = 0; i < 100; ++i) {
                QElapsedTimer t;
                t.start();
                // 9 -> 14 -> 9, again and again.
                if ((i / 5) % 2 == 0)
                    line.w->OnSlotZoomOut();
                else
                    line.w->OnSlotZoomIn();
                line.deliver();
                ms << t.nsecsElapsed() / 1e6;
            }
        }
        report("B2 zoom step (100)", stats(ms), referenceMedian(line));
        qInfo("B2 Update runs: %d (one per step)", line.probe->updates - updatesBefore);
    }

    void dragPan_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 9") << 9;
        QTest::newRow("level 12") << 12;
    }

    void dragPan()
    {
        QFETCH(int, level);
        Line line;
        line.w->SetSpanType(MultiTimeSlider::TimeSliderOneScale(level));
        line.deliver();
        const int updatesBefore = line.probe->updates;
        const quint64 rendersBefore = line.view()->FullRenderCount();
        QVector<double> ms;
        QBENCHMARK_ONCE {
            line.mouse(QEvent::MouseButtonPress, QPoint(960, 20), Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 200; ++i) {
                QElapsedTimer t;
                t.start();
                line.mouse(QEvent::MouseMove, QPoint(960 - 3 * i, 20), Qt::NoButton, Qt::LeftButton);
                line.deliver();
                ms << t.nsecsElapsed() / 1e6;
            }
            line.mouse(QEvent::MouseButtonRelease, QPoint(360, 20), Qt::LeftButton, Qt::NoButton);
        }
        report(level == 9 ? "B3 drag move, level 9 (200)" : "B3 drag move, level 12 (200)", stats(ms),
               referenceMedian(line));
        qInfo("B3 renders: %llu, Update runs: %d", line.view()->FullRenderCount() - rendersBefore,
              line.probe->updates - updatesBefore);
    }

    void hover()
    {
        Line line;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(line.w.get(), &enter);
        QCoreApplication::processEvents();
        const quint64 rendersBefore = line.view()->FullRenderCount();
        QVector<double> ms;
        QBENCHMARK_ONCE {
            for (int i = 0; i < 1000; ++i) {
                QElapsedTimer t;
                t.start();
                line.mouse(QEvent::MouseMove, QPoint(20 + (i * 7) % 1880, 600), Qt::NoButton, Qt::NoButton);
                QCoreApplication::processEvents();
                ms << t.nsecsElapsed() / 1e6;
            }
        }
        report("B4 hover move (1000)", stats(ms), referenceMedian(line));
        qInfo("B4 full renders: %llu", line.view()->FullRenderCount() - rendersBefore);
    }
};

BRENQUIL_TEST_MAIN(bench_MultiTimeSlider)
#else
class bench_MultiTimeSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void internalsNotExported() { QSKIP("configure with -DBRENQUIL_DEVELOPER_BUILD=ON"); }
};

BRENQUIL_TEST_MAIN(bench_MultiTimeSlider)
#endif

#include "bench_multitimeslider.moc"
