// Keyword location in a large flat model: one keystroke of the filter and one
// search step, each against QAbstractItemModel::match over the same keywords.
#include "TestFixture.h"

#include "controls/FancyLineEdit.h"
#include "controls/SearchEdit.h"

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

using morvu::FilterLineEdit;
using morvu::LocationViewWidget;

namespace {

// Row r holds number r + 1 padded to six digits, so row 0 is "Camera 000001". The caller owns the
// model, and the model owns its items.
std::unique_ptr<QStandardItemModel> cameras(int rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    QList<QStandardItem*> items;
    items.reserve(rows);
    for (int i = 1; i <= rows; ++i)
        items << new QStandardItem(QStringLiteral("Camera %1").arg(i, 6, 10, QLatin1Char('0')));
    // Appending the whole list at once makes one row insertion instead of one for each item.
    model->invisibleRootItem()->appendRows(items);
    return model;
}

// The space splits this into two keywords, so typing it covers both a growing first keyword and a
// second one added to it.
const QString kTyped = QStringLiteral("cam 0999");

// Each keyword costs a walk of its own over the model. Skipping empty parts keeps "cam " at one
// keyword, not two.
void referenceMatch(QAbstractItemModel* model, const QString& text)
{
    const QStringList keywords = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& keyword : keywords) {
        // A hit limit of -1 asks for all matches, so the walk cannot stop at the first one.
        // Without a case flag the match ignores case, so "cam" finds "Camera".
        const QModelIndexList hits =
            model->match(model->index(0, 0), Qt::DisplayRole, keyword, -1, Qt::MatchContains | Qt::MatchRecursive);
        Q_UNUSED(hits)
    }
}

} // namespace

class BenchLocationView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystroke_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("reference");
        for (int rows : {25000, 50000, 100000}) {
            QTest::addRow("location %d rows", rows) << rows << false;
            QTest::addRow("reference %d rows", rows) << rows << true;
        }
    }

    void keystroke()
    {
        QFETCH(int, rows);
        QFETCH(bool, reference);
        // Declared before the view and the location widget, so it is destroyed after both of them.
        auto model = cameras(rows);
        QTreeView view;
        view.setModel(model.get());
        LocationViewWidget location;
        location.SetView(&view);
        auto* filter = location.findChild<FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));

        // Looks up the same eight prefixes that typing goes through, from "c" to "cam 0999".
        if (reference) {
            QBENCHMARK {
                for (int i = 1; i <= kTyped.size(); ++i)
                    referenceMatch(model.get(), kTyped.left(i));
            }
            return;
        }
        // These add up over all runs of the QBENCHMARK body. The mean and the worst case therefore
        // cover every key typed, but not the clear() before each round, which counts only in Qt's
        // own figure.
        qint64 worst = 0;
        qint64 total = 0;
        int changes = 0;
        QBENCHMARK {
            filter->clear();
            for (const QChar c : kTyped) {
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(filter, c.toLatin1());
                const qint64 ns = timer.nsecsElapsed();
                worst = qMax(worst, ns);
                total += ns;
                ++changes;
            }
        }
        // Any keyword matches: "cam" finds the first row.
        QCOMPARE(view.currentIndex().row(), 0);
        qInfo("%d rows: mean %.2f ms, worst %.2f ms per change", rows, total / 1e6 / changes, worst / 1e6);
    }

    void step_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::newRow("location") << false;
        QTest::newRow("reference") << true;
    }

    void step()
    {
        // The keyword is in every row. A search step has its next hit in the row below, while the
        // reference still collects all 100,000.
        QFETCH(bool, reference);
        auto model = cameras(100000);
        if (reference) {
            QBENCHMARK {
                referenceMatch(model.get(), QStringLiteral("camera"));
            }
            return;
        }
        QTreeView view;
        view.setModel(model.get());
        LocationViewWidget location;
        location.SetView(&view);
        auto* filter = location.findChild<FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
        // Set before the timed block, so the first search over the new text is not part of the
        // step's time.
        filter->setText(QStringLiteral("camera"));
        QBENCHMARK {
            QTest::keyClick(filter, Qt::Key_Return);
        }
    }

    // Not a QBENCHMARK: Qt Test would rerun the 2,000 steps for every
    // iteration count it tries.
    void stepStaysFlat()
    {
        auto model = cameras(100000);
        QTreeView view;
        view.setModel(model.get());
        LocationViewWidget location;
        location.SetView(&view);
        auto* filter = location.findChild<FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
        filter->setText(QStringLiteral("camera"));
        QElapsedTimer timer;
        qint64 first = 0;
        qint64 last = 0;
        for (int i = 0; i < 2000; ++i) {
            timer.start();
            QTest::keyClick(filter, Qt::Key_Return);
            const qint64 ns = timer.nsecsElapsed();
            // Only the two ends of the run are summed, 100 Returns each. If the cost of a step
            // grew with the steps already taken, the last sum would exceed the first.
            if (i < 100)
                first += ns;
            else if (i >= 1900)
                last += ns;
        }
        // The text selects row 0 and each Return moves one row down, so 2,000 of them must end at
        // row 2,000. A key that did nothing would show up here.
        QCOMPARE(view.currentIndex().row(), 2000);
        // Dividing by 1e8 turns nanoseconds into milliseconds and averages over the 100 Returns: a
        // sum of 50,000,000 ns prints as 0.50 ms.
        qInfo("per Return over 2,000 Returns: first 100 %.2f ms, last 100 %.2f ms", first / 1e8, last / 1e8);
    }
};

BRENQUIL_TEST_MAIN(BenchLocationView)
#include "bench_locationview.moc"
