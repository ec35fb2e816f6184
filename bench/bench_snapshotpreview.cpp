// What previewing a snapshot costs, and what a spinning wait dialog costs.
//
// Preview: SetSnapFile to SignalPreviewChanged in a shown SnapShotDialog and
// one snapshot notice per file, against QImage::load + smooth scaled +
// QPixmap::fromImage (notice: load + fromImage), with the peak resident set
// per picture size. The toolkit adds the header check, the queued hop and the
// label.
//
// Spin: a ChaseImageDialog shown for ten seconds, against a widget painting
// the same rotated picture from a 60-Hz QVariantAnimation; paints, CPU time
// per paint, and timer wake-ups per second once hidden.
#include "PictureFiles.h"
#include "TestFixture.h"

#include "Dialogs/ChaseDialog.h"
#include "Dialogs/ChaseLabels_p.h"
#include "Dialogs/SnapShotDialog.h"
#include "Dialogs/SnapshotInfoWnd.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantAnimation>

#include <sys/resource.h>

using morvu::SnapShotDialog;

namespace {
// Per-picture times are averages over this many files, except for pictures above 60,000,000
// pixels, where files() makes one.
const int filesPerSize = 20;

// Adds the user and system time of the whole process, threads included. The value means little
// alone, so callers subtract two readings. Both microsecond parts are summed first and then
// divided by 1e6 to give seconds.
double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return use.ru_utime.tv_sec + use.ru_stime.tv_sec + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Counts the paint events of whatever object it is installed on, so the toolkit label and the
// reference spinner are measured the same way without changing either.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to its receiver. Returning true would swallow the paint, and
        // the drawing being measured would not happen.
        return false;
    }
};

// Counts timer events delivered to anything inside root.
class WakeCounter : public QObject
{
public:
    // The root is borrowed and compared by address. The filter goes on qApp, since one installed
    // on the root alone would miss timer events sent to its children.
    explicit WakeCounter(QObject* root) : m_root(root) {}
    int wakes = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Timer) {
            // Climbs from the receiver through its parents, so a timer in a nested child counts
            // once for the root. A receiver outside that tree reaches null and adds nothing.
            for (QObject* p = o; p; p = p->parent()) {
                if (p == m_root) {
                    ++wakes;
                    break;
                }
            }
        }
        return false;
    }

private:
    QObject* m_root;
};

// The reference spinner: the same rotated drawing, driven at 60 Hz.
class AnimatedSpinner : public QWidget
{
public:
    explicit AnimatedSpinner(const QImage& image) : m_image(image)
    {
        setFixedSize(70, 70);
        m_anim.setStartValue(0.0);
        m_anim.setEndValue(360.0);
        m_anim.setDuration(1000);
        // -1 loops until stop() is called, so one turn per 1000 ms goes on for the whole measured
        // period.
        m_anim.setLoopCount(-1);
        QObject::connect(&m_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_angle = v.toDouble();
            // update() only asks for a paint, and Qt may merge several requests into one. That is
            // why paints are counted by an event filter and not from value changes.
            update();
        });
        m_anim.start();
    }
    // Hiding the widget does not stop the animation, so spin() calls this before it counts the
    // reference's wake-ups.
    void stop() { m_anim.stop(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Moving the origin to the centre makes rotate() turn the picture about its middle. A
        // 70-px image is then drawn from -35,-35; a 256-px one starts at -128,-128 and is clipped
        // by the 70-px widget.
        p.translate(width() * 0.5, height() * 0.5);
        p.rotate(m_angle);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(-m_image.width() / 2, -m_image.height() / 2, m_image.width(), m_image.height()), m_image);
    }

private:
    QImage m_image;
    QVariantAnimation m_anim;
    double m_angle = 0;
};
} // namespace

class BenchSnapshotPreview : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so pictures made for one row can be found again by later
    // calls. The directory is removed on destruction.
    QTemporaryDir m_dir;

    // Returns the paths for one size and format, creating what is absent. The picture is encoded
    // once as number 0 and the others are byte copies, such as 4000x3000-0.jpg to
    // 4000x3000-19.jpg.
    QStringList files(const QSize& size, const char* format)
    {
        const QString ext = QString::fromLatin1(format).toLower();
        const QString first =
            m_dir.filePath(QStringLiteral("%1x%2-0.%3").arg(size.width()).arg(size.height()).arg(ext));
        QStringList out;
        if (!QFile::exists(first))
            BrenquilTest::testPicture(size.width(), size.height()).save(first, format, 90);
        // 8000x6000 is 48,000,000 pixels and gets the full set; 10000x10000 is 100,000,000 and
        // gets a single file.
        const int count = size.width() * size.height() > 60000000 ? 1 : filesPerSize;
        for (int i = 0; i < count; ++i) {
            const QString path =
                m_dir.filePath(QStringLiteral("%1x%2-%3.%4").arg(size.width()).arg(size.height()).arg(i).arg(ext));
            // Number 0 is the source of the copies and already exists here.
            if (i > 0 && !QFile::exists(path))
                QFile::copy(first, path);
            out << path;
        }
        return out;
    }

private Q_SLOTS:
    void preview_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG 4000x3000") << QSize(4000, 3000) << QByteArray("JPG");
        QTest::newRow("JPEG 8000x6000") << QSize(8000, 6000) << QByteArray("JPG");
        QTest::newRow("PNG 10000x10000") << QSize(10000, 10000) << QByteArray("PNG");
    }

    void preview()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        // Encoding and copying happen before any clock starts, so they stay out of the figures.
        const QStringList paths = files(size, format.constData());

        SnapShotDialog dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* label = dlg.findChild<QLabel*>(QStringLiteral("m_pImageLabel"));
        // The spy has to be connected before the first SetSnapFile, or an emission could go
        // unrecorded.
        QSignalSpy previews(&dlg, &SnapShotDialog::SignalPreviewChanged);

        double toolkitMs = 0, referenceMs = 0, noticeMs = 0, noticeRefMs = 0;
        double toolkitPeak = 0, referencePeak = 0;
        QWidget host;
        host.show();
        // The body runs once because it keeps its own clocks and peak readings, which a second run
        // would overwrite.
        QBENCHMARK_ONCE {
            BrenquilTest::resetPeakMemory();
            QElapsedTimer t;
            t.start();
            for (const QString& path : paths) {
                dlg.SetSnapFile(path);
                // Runs the event loop until the next emission or for at most 60 s. Waiting here
                // handles the files one by one, so their pictures do not overlap in the time or
                // memory figures.
                QVERIFY(previews.wait(60000));
            }
            toolkitMs = t.elapsed() / double(paths.size());
            toolkitPeak = BrenquilTest::processMemoryMiB("VmHWM:");

            BrenquilTest::resetPeakMemory();
            t.restart();
            for (const QString& path : paths) {
                QImage image;
                image.load(path);
                // Takes the smaller width and the smaller height separately, so a picture smaller
                // than the label is not enlarged. A 4000x3000 picture and a 400x200 label would
                // give 400x200, with the aspect ratio ignored.
                const QSize target = image.size().boundedTo(label->size());
                QPixmap pix = QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                QVERIFY(!pix.isNull());
            }
            referenceMs = t.elapsed() / double(paths.size());
            referencePeak = BrenquilTest::processMemoryMiB("VmHWM:");

            t.restart();
            for (const QString& path : paths)
                morvu::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, &host);
            noticeMs = t.elapsed() / double(paths.size());

            t.restart();
            for (const QString& path : paths) {
                QImage image;
                image.load(path);
                // No scaling here, in contrast to the preview reference above, so the notice is
                // compared with a bare load and conversion.
                QPixmap pix = QPixmap::fromImage(image);
                QVERIFY(!pix.isNull());
            }
            noticeRefMs = t.elapsed() / double(paths.size());
        }
        qInfo("%s: preview %.1f ms (reference %.1f ms, ratio %.2f); notice %.1f ms (reference %.1f ms, ratio %.2f); "
              "peak RSS %.0f MiB (reference %.0f MiB)",
              QTest::currentDataTag(), toolkitMs, referenceMs, toolkitMs / referenceMs, noticeMs, noticeRefMs,
              noticeMs / noticeRefMs, toolkitPeak, referencePeak);
    }

    void spin_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("70x70") << 70;
        QTest::newRow("256x256") << 256;
    }

    // Both halves follow the same order: show, wait for exposure, read the CPU clock, run the
    // event loop for runMs, then hide and count timer events for two seconds. Keep them alike, or
    // the ratio compares different work.
    void spin()
    {
        QFETCH(int, side);
        const QString path = m_dir.filePath(QStringLiteral("spin%1.png").arg(side));
        BrenquilTest::testPicture(side, side, QColor(200, 60, 120)).save(path);
        const int runMs = 10000;

        double toolkitCpu = 0, referenceCpu = 0;
        int toolkitPaints = 0, referencePaints = 0, toolkitWakes = 0, referenceWakes = 0;
        QBENCHMARK_ONCE {
            morvu::ChaseImageDialog dlg(nullptr, path);
            auto* circle = dlg.findChild<morvu::CircleLabel*>();
            PaintCounter paints;
            circle->installEventFilter(&paints);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            double c0 = cpuSeconds();
            QTest::qWait(runMs);
            toolkitCpu = cpuSeconds() - c0;
            toolkitPaints = paints.paints;
            dlg.hide();
            WakeCounter wakes(&dlg);
            qApp->installEventFilter(&wakes);
            QTest::qWait(2000);
            qApp->removeEventFilter(&wakes);
            toolkitWakes = wakes.wakes / 2;

            AnimatedSpinner ref{QImage(path)};
            PaintCounter refPaints;
            ref.installEventFilter(&refPaints);
            ref.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ref));
            c0 = cpuSeconds();
            QTest::qWait(runMs);
            referenceCpu = cpuSeconds() - c0;
            referencePaints = refPaints.paints;
            ref.hide();
            ref.stop();
            WakeCounter refWakes(&ref);
            qApp->installEventFilter(&refWakes);
            QTest::qWait(2000);
            qApp->removeEventFilter(&refWakes);
            referenceWakes = refWakes.wakes / 2;
        }
        // CPU milliseconds per paint, so 1.2 s over 600 paints gives 2 ms. No paints gives 0
        // instead of a division by zero. The process total is used, so event-loop work is
        // included.
        const double perPaint = toolkitPaints ? toolkitCpu * 1000 / toolkitPaints : 0;
        const double refPerPaint = referencePaints ? referenceCpu * 1000 / referencePaints : 0;
        qInfo("%s: %d paints, %.2f CPU s, %.3f ms per paint; reference %d paints, %.2f CPU s, %.3f ms per paint; "
              "ratio per paint %.2f; wake-ups per second hidden %d (reference %d)",
              QTest::currentDataTag(), toolkitPaints, toolkitCpu, perPaint, referencePaints, referenceCpu, refPerPaint,
              refPerPaint > 0 ? perPaint / refPerPaint : 0.0, toolkitWakes, referenceWakes);
    }
};

BRENQUIL_TEST_MAIN(BenchSnapshotPreview)
#include "bench_snapshotpreview.moc"
