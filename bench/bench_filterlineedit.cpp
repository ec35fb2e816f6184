// The filter edit's clear-button fades when the text keeps toggling between
// empty and not: time per pair and running animations, against one reused
// QPropertyAnimation.
#include "TestFixture.h"

#include "controls/FancyLineEdit.h"
#include "controls/PushButton.h"

#include <QPropertyAnimation>
#include <QtCore/private/qabstractanimation_p.h>

using morvu::FilterLineEdit;
using morvu::IconButton;

class BenchFilterLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void togglePairs_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("filter edit") << false;
        QTest::newRow("reference animation") << true;
    }

    void togglePairs()
    {
        QFETCH(bool, reference);
        FilterLineEdit edit;
        IconButton reused;
        QPropertyAnimation animation(&reused, QByteArrayLiteral("m_fIconOpacity"));
        animation.setDuration(160);
        int mostRunning = 0;
        QBENCHMARK {
            for (int i = 0; i < 10000; ++i) {
                if (reference) {
                    for (const qreal end : {0.0, 1.0}) {
                        animation.stop();
                        animation.setEndValue(end);
                        animation.start();
                    }
                } else {
                    edit.setText(QString());
                    edit.setText(QStringLiteral("x"));
                }
                // Started animations join the timer on the next event-loop pass.
                if (i % 100 == 99) {
                    QCoreApplication::processEvents();
                    mostRunning = qMax(mostRunning, QUnifiedTimer::instance()->runningAnimationCount());
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        qInfo("at most %d running animation(s)", mostRunning);
        QVERIFY(mostRunning <= 1);
    }
};

BRENQUIL_TEST_MAIN(BenchFilterLineEdit)
#include "bench_filterlineedit.moc"
