// Page insertion in the custom tool box against QToolBox.
#include "TestFixture.h"

#include "controls/ToolBox.h"

#include <QLabel>
#include <QToolBox>

namespace {
const int pages = 1000;
}

class BenchToolBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAtFront_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("QToolBox::insertItem(0) (reference)") << 0;
        QTest::newRow("CustomToolBox::InsertItem(0)") << 1;
        QTest::newRow("CustomToolBox::AddItem") << 2;
    }

    void insertAtFront()
    {
        QFETCH(int, kind);
        // The box is built and destroyed in each pass, and its pages with it, so the results
        // include teardown for all three kinds.
        QBENCHMARK {
            if (kind == 0) {
                QToolBox box;
                // At index 0 each new page pushes all earlier ones up by one, 499,500 moves for
                // 1,000 pages. A cost that grows with the page count shows up here, while AddItem
                // gives the figure for adding at the end.
                for (int i = 0; i < pages; ++i)
                    box.insertItem(0, new QLabel(QStringLiteral("page")), QStringLiteral("Title"));
            } else {
                morvu::CustomToolBox box;
                for (int i = 0; i < pages; ++i) {
                    auto* page = new QLabel(QStringLiteral("page"));
                    if (kind == 1)
                        box.InsertItem(0, page, QStringLiteral("Title"));
                    else
                        box.AddItem(page, QStringLiteral("Title"));
                }
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchToolBox)
#include "bench_toolbox.moc"
