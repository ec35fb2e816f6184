// Painting a rank slider with 200 labelled ranks against a QSlider with 200 ticks.
#include "TestFixture.h"

#include "controls/Slider.h"

#include <QSlider>

// Times 1000 forced repaints per iteration on one visible slider. The data row decides which of
// the two sliders is set up and shown, while range, size and loop are shared, so the results
// differ only by what each slider draws.
class BenchRankSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void repaint_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("QSlider, 200 ticks (reference)") << true;
        QTest::newRow("RankSlider, 200 strings") << false;
    }

    void repaint()
    {
        QFETCH(bool, reference);
        QSlider plain(Qt::Horizontal);
        morvu::RankSlider ranks(Qt::Horizontal, nullptr);
        QSlider* target = reference ? &plain : static_cast<QSlider*>(&ranks);
        // With a tick interval of 10 this gives 1990 / 10 + 1 = 200 ticks, the same number as the
        // strings below.
        target->setRange(0, 1990);
        if (reference) {
            plain.setTickPosition(QSlider::TicksBelow);
            plain.setTickInterval(10);
        } else {
            QStringList strings;
            for (int i = 0; i < 200; ++i)
                strings << QString::number(i);
            ranks.SetTickStrings(strings);
            ranks.SetTextPosition(morvu::RankSlider::TextBelow);
        }
        target->resize(1000, 40);
        target->show();
        // repaint() does nothing on a widget that isn't visible.
        QVERIFY(QTest::qWaitForWindowExposed(target));
        QBENCHMARK {
            for (int i = 0; i < 1000; ++i)
                target->repaint();
        }
    }
};

BRENQUIL_TEST_MAIN(BenchRankSlider)
#include "bench_rankslider.moc"
