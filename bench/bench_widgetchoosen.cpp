// Filling the widget chooser against a plain QHBoxLayout, and one scroll click.
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "controls/WidgetChoosen.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>

class BenchWidgetChoosen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addWidgets_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("reference");
        for (int n : {500, 1000, 2000}) {
            QTest::newRow(qPrintable(QStringLiteral("QHBoxLayout %1 (reference)").arg(n))) << n << true;
            QTest::newRow(qPrintable(QStringLiteral("WidgetChoosen %1").arg(n))) << n << false;
        }
    }

    void addWidgets()
    {
        QFETCH(int, count);
        QFETCH(bool, reference);
        // Both the plain row and the chooser are built in either case, so their fixed cost is in
        // both results and the difference comes from the adding. Neither is shown.
        QBENCHMARK {
            QWidget plain;
            auto* row = new QHBoxLayout(&plain);
            morvu::WidgetChoosen chooser;
            for (int i = 0; i < count; ++i) {
                auto* w = new QWidget;
                w->setFixedSize(20, 20);
                if (reference)
                    row->addWidget(w);
                else
                    chooser.AddWidget(w);
            }
        }
    }

    void nextClickAt2000()
    {
        morvu::WidgetChoosen chooser;
        for (int i = 0; i < 2000; ++i) {
            auto* w = new QLabel(QString::number(i));
            // 2,000 labels of 30 pixels need at least 60,000 pixels against a window of 400, so
            // there is plenty left to scroll to.
            w->setFixedSize(30, 20);
            chooser.AddWidget(w);
        }
        chooser.resize(400, 40);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        // Taken by position: the second push button among the chooser's children. Another button
        // created before it would shift the index.
        morvu::PushButton* next = chooser.findChildren<morvu::PushButton*>().at(1);
        // The click, the layout requests it posts and a synchronous repaint are measured together;
        // otherwise the layout and paint work would be left for later.
        QBENCHMARK {
            QTest::mouseClick(next, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            chooser.repaint();
        }
    }
};

BRENQUIL_TEST_MAIN(BenchWidgetChoosen)
#include "bench_widgetchoosen.moc"
