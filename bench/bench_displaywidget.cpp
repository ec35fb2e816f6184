// Video frames through DisplayWidget::setImage into a shown 960x540 widget,
// each call with its repaint, against a widget that draws the frame stretched
// to itself and a QLabel with scaled contents.
#include "TestFixture.h"

#include "windows/FullScreenWidget.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

namespace {
const int kFrames = 300;
const QSize kWidget(960, 540);

// A few distinct frames, cycled as a stream would deliver them.
std::vector<QImage> frames(const QSize& size)
{
    std::vector<QImage> out;
    for (int k = 0; k < 3; ++k) {
        QImage img(size, QImage::Format_ARGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgba((x + 40 * k) & 0xff, (y + 80 * k) & 0xff, (x ^ y) & 0xff, 0xff);
        }
        out.push_back(img);
    }
    return out;
}

// The reference: the frame drawn stretched to the widget at each paint.
class DrawImageWidget : public QWidget
{
public:
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(rect(), image);
    }
};

struct Figures
{
    double mean = 0;
    double p95 = 0;
};

Figures figures(std::vector<qint64> ns)
{
    Figures f;
    if (ns.empty())
        return f;
    std::sort(ns.begin(), ns.end());
    qint64 sum = 0;
    for (qint64 v : ns)
        sum += v;
    f.mean = double(sum) / double(ns.size()) / 1e6;
    const size_t at = (ns.size() * 95 + 99) / 100 - 1;
    f.p95 = double(ns[at]) / 1e6;
    return f;
}
} // namespace

class BenchDisplayWidget : public QObject
{
    Q_OBJECT

    // Mean ms per call, by frame height and row name, for the summary.
    QMap<int, QMap<QString, Figures>> m_results;
    QMap<int, std::vector<QImage>> m_frames;
    // Qt Test's wall-time and perf back ends call each row once before the
    // run they report; that pass delivers a few frames only, to keep the run
    // short, and prints nothing (a back end without it prints no figures).
    QMap<QString, int> m_passes;

private Q_SLOTS:
    void frames_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QString>("target"); // "DisplayWidget", "drawImage" or "QLabel"
        QTest::addColumn<float>("scale");
        for (const QSize& s : {QSize(1920, 1080), QSize(3840, 2160)}) {
            const int h = s.height();
            QTest::addRow("%dp DisplayWidget 100%%", h) << s << QStringLiteral("DisplayWidget") << 100.0f;
            QTest::addRow("%dp DisplayWidget 50%%", h) << s << QStringLiteral("DisplayWidget") << 50.0f;
            QTest::addRow("%dp drawImage", h) << s << QStringLiteral("drawImage") << 0.0f;
            QTest::addRow("%dp QLabel scaled", h) << s << QStringLiteral("QLabel") << 0.0f;
        }
    }

    void frames()
    {
        QFETCH(QSize, frame);
        QFETCH(QString, target);
        QFETCH(float, scale);
        if (!m_frames.contains(frame.height()))
            m_frames.insert(frame.height(), ::frames(frame));
        const std::vector<QImage>& images = m_frames[frame.height()];
        const bool warmUp = m_passes[QString::fromLatin1(QTest::currentDataTag())]++ == 0;
        const int count = warmUp ? 10 : kFrames;

        QWidget* widget = nullptr;
        std::function<void(const QImage&)> deliver;
        morvu::DisplayWidget display(QImage(), scale);
        DrawImageWidget drawn;
        QLabel label;
        if (target == QLatin1String("DisplayWidget")) {
            widget = &display;
            deliver = [&](const QImage& img) { display.setImage(img); };
        } else if (target == QLatin1String("drawImage")) {
            widget = &drawn;
            deliver = [&](const QImage& img) {
                drawn.image = img;
                drawn.repaint();
            };
        } else {
            label.setScaledContents(true);
            widget = &label;
            deliver = [&](const QImage& img) {
                label.setPixmap(QPixmap::fromImage(img));
                label.repaint();
            };
        }
        widget->setFixedSize(kWidget);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget));
        deliver(images.back()); // warmed up outside the measurement

        std::vector<qint64> ns;
        ns.reserve(size_t(count));
        QBENCHMARK_ONCE {
            for (int i = 0; i < count; ++i) {
                QElapsedTimer clock;
                clock.start();
                deliver(images[size_t(i) % images.size()]);
                ns.push_back(clock.nsecsElapsed());
            }
        }
        QCOMPARE(widget->size(), kWidget);
        // The last frame reached the screen: its centre pixel, stretched.
        const QImage& last = images[size_t(count - 1) % images.size()];
        const QRgb want = last.pixel(last.width() / 2, last.height() / 2);
        const QRgb got = widget->grab().toImage().pixel(kWidget.width() / 2, kWidget.height() / 2);
        QVERIFY(qAbs(qRed(got) - qRed(want)) <= 8 && qAbs(qGreen(got) - qGreen(want)) <= 8);

        if (warmUp)
            return;
        const Figures f = figures(ns);
        const QString name =
            target == QLatin1String("DisplayWidget") ? QStringLiteral("DisplayWidget %1%").arg(double(scale)) : target;
        m_results[frame.height()][name] = f;
        qInfo("%dx%d %s: mean %.2f ms, p95 %.2f ms per frame", frame.width(), frame.height(), qPrintable(name), f.mean,
              f.p95);
    }

    void cleanupTestCase()
    {
        for (auto it = m_results.cbegin(); it != m_results.cend(); ++it) {
            const double ref = it.value().value(QStringLiteral("drawImage")).mean;
            if (ref <= 0)
                continue;
            for (const QString& name : {QStringLiteral("DisplayWidget 100%"), QStringLiteral("DisplayWidget 50%"),
                                        QStringLiteral("QLabel")}) {
                if (it.value().contains(name))
                    qInfo("%dp %s: %.2fx drawImage (target: within 2x)", it.key(), qPrintable(name),
                          it.value().value(name).mean / ref);
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchDisplayWidget)
#include "bench_displaywidget.moc"
