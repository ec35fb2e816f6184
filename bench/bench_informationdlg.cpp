// What a burst of notices costs: many distinct texts shown without returning
// to the event loop, then the queued timer restarts drained at once. The
// reference is the least any notice has to do per text: keep the text and its
// two flags and set one label. The time per call should not grow with the
// number of pages (linear total).
#include "TestFixture.h"

#include "Dialogs/InformationDlg.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMap>

#include <memory>

using morvu::InformationDlg;

namespace {

// Resident set in KiB after freed heap went back; 0 when unknown.
qint64 kibNow()
{
    BrenquilTest::releaseFreedHeap();
    const double mib = BrenquilTest::processMemoryMiB("VmRSS:");
    return mib < 0 ? 0 : qint64(mib * 1024);
}
QStringList distinctTexts(int count)
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << QStringLiteral("Channel %1 went offline: ")
                     .arg(i, 8, 10, QLatin1Char('0'))
                     .leftJustified(40, QLatin1Char('.'));
    return texts;
}

} // namespace

class BenchInformationDlg : public QObject
{
    Q_OBJECT

private:
    // Microseconds per call, by jumpToNew and count, for the summary.
    QMap<bool, QMap<int, double>> m_perCall;

    static void addRows()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("jump");
        for (bool jump : {false, true}) {
            for (int count : {1000, 10000, 50000})
                QTest::addRow("%d, jumpToNew %s", count, jump ? "true" : "false") << count << jump;
        }
    }

private Q_SLOTS:
    void notices_data() { addRows(); }

    void notices()
    {
        QFETCH(int, count);
        QFETCH(bool, jump);
        const QStringList texts = distinctTexts(count);
        qint64 nsecs = 0;
        qint64 growth = -1;
        QBENCHMARK {
            // A fresh notice every pass: it dies with its window.
            std::unique_ptr<QWidget> window(new QWidget);
            auto* anchor = new QWidget(window.get());
            const qint64 before = kibNow();
            QElapsedTimer clock;
            clock.start();
            for (const QString& text : texts)
                InformationDlg::ShowInformationAtScreenRightBottom(text, anchor, false, false, jump);
            QCoreApplication::processEvents();
            nsecs = clock.nsecsElapsed();
            if (growth < 0)
                growth = kibNow() - before;
        }
        QVERIFY(!InformationDlg::IsShown());
        const double perCall = double(nsecs) / count / 1000.0;
        m_perCall[jump][count] = perCall;
        qInfo("%d notices, jumpToNew %s: %.1f ms total, %.2f us per call, RSS +%lld KiB", count,
              jump ? "true" : "false", nsecs / 1e6, perCall, growth);
    }

    void reference_data() { addRows(); }

    void reference()
    {
        QFETCH(int, count);
        const QStringList texts = distinctTexts(count);
        QBENCHMARK {
            QLabel label;
            QStringList pages;
            QStringList links;
            QStringList checks;
            for (int i = 0; i < texts.size(); ++i) {
                pages << texts.at(i);
                links << QStringLiteral("0");
                checks << QStringLiteral("0");
                label.setText(QStringLiteral("%1/%2").arg(1).arg(i + 1));
            }
        }
    }

    void cleanupTestCase()
    {
        for (bool jump : {false, true}) {
            const QMap<int, double>& row = m_perCall.value(jump);
            if (row.contains(1000) && row.contains(50000) && row.value(1000) > 0)
                qInfo("jumpToNew %s: time per call at 50000 is %.2fx that at 1000 (target: within 2x)",
                      jump ? "true" : "false", row.value(50000) / row.value(1000));
        }
    }
};

BRENQUIL_TEST_MAIN(BenchInformationDlg)
#include "bench_informationdlg.moc"
