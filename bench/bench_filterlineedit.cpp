// The filter edit's clear-button fades when the text keeps toggling between
// empty and not: time per pair and running animations, against one reused
// QPropertyAnimation.
#include "TestFixture.h"

#include "controls/FancyLineEdit.h"
#include "controls/PushButton.h"

#include <QLineEdit>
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
        QTest::addColumn<int>("kind");
        QTest::newRow("filter edit") << 0;
        QTest::newRow("reference animation") << 1;
        // What the text change alone costs any line edit, for context.
        QTest::newRow("plain QLineEdit setText") << 2;
    }

    void togglePairs()
    {
        QFETCH(int, kind);
        FilterLineEdit edit;
        QLineEdit plain;
        IconButton reused;
        QPropertyAnimation animation(&reused, QByteArrayLiteral("m_fIconOpacity"));
        animation.setDuration(160);
        int mostRunning = 0;
        QBENCHMARK {
            for (int i = 0; i < 10000; ++i) {
                if (kind == 1) {
                    for (const qreal end : {0.0, 1.0}) {
                        animation.stop();
                        animation.setEndValue(end);
                        animation.start();
                    }
                } else if (kind == 2) {
                    plain.setText(QString());
                    plain.setText(QStringLiteral("x"));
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
