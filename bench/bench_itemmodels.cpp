// The item models against Qt's own: the combination model against
// QConcatenateTablesProxyModel and a pass-through QSortFilterProxyModel, the
// IP sort against a precomputed number, keyword colouring against none. Each
// benchmark has a "toolkit" row and a "reference" row; compare their times.
#include "TestFixture.h"

#include "itemviews/Combination_Model.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/StandardItemModel.h"

#include <QConcatenateTablesProxyModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>
#include <vector>

using namespace morvu;

namespace {

using Sources = std::vector<std::unique_ptr<QStandardItemModel>>;

// sources x rows x columns flat tables.
Sources flatSources(int sources, int rows, int columns)
{
    // The models own their items and the returned vector owns the models. Each cell text is
    // unique: source 2, row 5, column 1 holds "2.5.1".
    Sources result;
    for (int s = 0; s < sources; ++s) {
        auto model = std::make_unique<QStandardItemModel>(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model->setItem(r, c, new QStandardItem(QStringLiteral("%1.%2.%3").arg(s).arg(r).arg(c)));
        result.push_back(std::move(model));
    }
    return result;
}

// parents x 10 children x 2 columns.
std::unique_ptr<QStandardItemModel> treeSource(int parents)
{
    auto model = std::make_unique<QStandardItemModel>();
    // The parents are appended as single items, which fill only column 0, so the second top-level
    // column has to be set here.
    model->setColumnCount(2);
    QList<QStandardItem*> firsts;
    for (int p = 0; p < parents; ++p) {
        auto* item = new QStandardItem(QStringLiteral("p%1").arg(p));
        for (int c = 0; c < 10; ++c)
            item->appendRow({new QStandardItem(QStringLiteral("c%1").arg(c)), new QStandardItem(QStringLiteral("v"))});
        firsts << item;
    }
    // Appending all parents in one call saves the model a separate row insertion for each.
    model->invisibleRootItem()->appendRows(firsts);
    return model;
}

// Walks a table as a view would, asking each cell for its parent and text, and asks the owner
// callback once per row which source model the row comes from. The sum uses every result, so the
// calls cannot be dropped as dead code.
qint64 traverseFlat(const QAbstractItemModel& model, const std::function<const void*(const QModelIndex&)>& owner)
{
    qint64 sum = 0;
    const int rows = model.rowCount();
    const int columns = model.columnCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model.index(r, c);
            sum += model.parent(index).isValid() ? 1 : 0;
            sum += model.data(index).toString().size();
        }
        sum += owner(model.index(r, 0)) ? 1 : 0;
    }
    return sum;
}

// Depth-first walk that descends through column 0 only, where treeSource() hangs the children.
// Each cell adds its text length, plus one when parent() leads back to the index it was reached
// from.
qint64 traverseTree(const QAbstractItemModel& model, const QModelIndex& parent)
{
    qint64 sum = 0;
    const int rows = model.rowCount(parent);
    const int columns = model.columnCount(parent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model.index(r, c, parent);
            sum += model.data(index).toString().size();
            sum += model.parent(index) == parent ? 1 : 0;
        }
        const QModelIndex first = model.index(r, 0, parent);
        // Leaves stop the recursion here, without asking for their row and column counts.
        if (model.hasChildren(first))
            sum += traverseTree(model, first);
    }
    return sum;
}

// The column name has to match the QFETCH in each benchmark that uses these rows.
void addSides()
{
    QTest::addColumn<bool>("toolkit");
    QTest::newRow("toolkit") << true;
    QTest::newRow("reference") << false;
}

} // namespace

class BenchItemModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void flatTraversal_data() { addSides(); }
    void flatTraversal()
    {
        QFETCH(bool, toolkit);
        // Declared before the two proxies, so the sources outlive them when the function returns.
        const Sources sources = flatSources(100, 1000, 4);
        Combination_Model combination;
        QConcatenateTablesProxyModel concatenate;
        combination.SetColumnCount(4);
        // Only the model under test gets the sources. The other stays empty and adds nothing to
        // the time.
        for (const auto& s : sources) {
            if (toolkit)
                combination.AddModel(s.get());
            else
                concatenate.addSourceModel(s.get());
        }
        qint64 sum = 0;
        if (toolkit) {
            QBENCHMARK {
                sum += traverseFlat(combination,
                                    [&](const QModelIndex& i) { return combination.GetModelByProxyIndex(i); });
            }
        } else {
            QBENCHMARK {
                sum +=
                    traverseFlat(concatenate, [&](const QModelIndex& i) { return concatenate.mapToSource(i).model(); });
            }
        }
        QVERIFY(sum > 0);
    }

    void addTreeSource_data()
    {
        QTest::addColumn<int>("parents");
        // The size doubles from row to row, so with linear cost the time doubles too; a fourfold
        // step would point to quadratic work.
        for (int p : {2500, 5000, 10000, 20000})
            QTest::addRow("%d parents", p) << p;
    }
    void addTreeSource()
    {
        QFETCH(int, parents);
        const auto source = treeSource(parents);
        // The combination is built inside the loop, so each pass pays for the first mapping of the
        // source and for tearing it down. The source itself is built outside the timing.
        QBENCHMARK {
            Combination_Model combination;
            combination.SetColumnCount(2);
            combination.AddModel(source.get());
            // What a view asks first: every top-level row and its children.
            for (int r = 0; r < combination.rowCount(); ++r)
                combination.rowCount(combination.index(r, 0));
        }
    }

    void treeTraversal_data() { addSides(); }
    void treeTraversal()
    {
        QFETCH(bool, toolkit);
        const auto source = treeSource(10000);
        Combination_Model combination;
        combination.SetColumnCount(2);
        QSortFilterProxyModel proxy;
        QAbstractItemModel* model = &proxy;
        if (toolkit) {
            combination.AddModel(source.get());
            model = &combination;
        } else {
            proxy.setSourceModel(source.get());
        }
        // QSortFilterProxyModel maps a parent's rows when they are first asked for. This pass
        // moves that one-time work out of the measurement, which then covers lookups alone.
        traverseTree(*model, QModelIndex()); // warm-up
        qint64 sum = 0;
        QBENCHMARK {
            sum += traverseTree(*model, QModelIndex());
        }
        QVERIFY(sum > 0);
    }

    void flatChanges_data() { addSides(); }
    void flatChanges()
    {
        QFETCH(bool, toolkit);
        const Sources sources = flatSources(100, 1000, 4);
        Combination_Model combination;
        QConcatenateTablesProxyModel concatenate;
        combination.SetColumnCount(4);
        for (const auto& s : sources) {
            if (toolkit)
                combination.AddModel(s.get());
            else
                concatenate.addSourceModel(s.get());
        }
        // The 50th of 100 sources: 49 lie before it and 50 after it, so each row added or removed
        // here shifts the combined position of the 50,000 rows that follow.
        QStandardItemModel* target = sources.at(49).get();
        // Brings the target from 1000 to 10,000 rows, exactly as many as the first measured loop
        // removes.
        for (int i = 0; i < 9000; ++i)
            target->appendRow(new QStandardItem(QStringLiteral("pad")));
        // The first loop takes the middle row until none is left, from row 5000 of 10,000 down to
        // row 0 of 1. The second refills the empty model to 10,000 rows, again at the middle. No
        // view is attached, so the time is that of the source and the proxy following its signals.
        QBENCHMARK_ONCE {
            for (int i = 0; i < 10000; ++i)
                target->removeRow(target->rowCount() / 2);
            for (int i = 0; i < 10000; ++i)
                target->insertRow(target->rowCount() / 2, new QStandardItem(QStringLiteral("new")));
        }
    }

    void treeChanges_data() { addSides(); }
    void treeChanges()
    {
        QFETCH(bool, toolkit);
        const auto source = treeSource(10000);
        Combination_Model combination;
        combination.SetColumnCount(2);
        QSortFilterProxyModel proxy;
        QAbstractItemModel* model = &proxy;
        if (toolkit) {
            combination.AddModel(source.get());
            model = &combination;
        } else {
            proxy.setSourceModel(source.get());
        }
        // The proxy follows changes only for parents it has already mapped, so without this walk
        // the reference would have less to keep up to date.
        traverseTree(*model, QModelIndex()); // every parent mapped
        // Row 0 is the costliest place for a change, since all 10,000 parents and their mappings
        // move by one. The removals take out the same 100 rows again.
        QBENCHMARK_ONCE {
            for (int i = 0; i < 100; ++i)
                source->insertRow(0, new QStandardItem(QStringLiteral("new")));
            for (int i = 0; i < 100; ++i)
                source->removeRow(0);
        }
    }

    void ipSort_data() { addSides(); }
    void ipSort()
    {
        QFETCH(bool, toolkit);
        QStandardItemModel model;
        // QStandardItem compares by the model's sort role, so the reference items are ordered by
        // the number stored under this role and not by their text.
        model.setSortRole(Qt::UserRole);
        QList<QStandardItem*> items;
        // A fixed seed gives both rows the same addresses in the same order. The unsigned
        // arithmetic wraps at 32 bits, which is well defined.
        quint32 seed = 12345;
        for (int i = 0; i < 100000; ++i) {
            seed = seed * 1103515245u + 12345u;
            const quint32 address = seed;
            // Splits the number into four bytes, highest first: 0xC0A80105 becomes 192.168.1.5.
            const QString text = QStringLiteral("%1.%2.%3.%4")
                                     .arg(address >> 24)
                                     .arg((address >> 16) & 0xff)
                                     .arg((address >> 8) & 0xff)
                                     .arg(address & 0xff);
            QStandardItem* item = toolkit ? new IpStandardItem(text) : new QStandardItem(text);
            if (!toolkit)
                item->setData(address, Qt::UserRole);
            items << item;
        }
        model.invisibleRootItem()->appendRows(items);
        // Measured once, because a second pass would sort rows that are already in order.
        QBENCHMARK_ONCE {
            model.sort(0);
        }
    }

    void keywordPaint_data()
    {
        QTest::addColumn<bool>("keywords");
        QTest::newRow("20 keywords") << true;
        QTest::newRow("none") << false;
    }
    void keywordPaint()
    {
        QFETCH(bool, keywords);
        StandardItemModel model;
        model.setColumnCount(6);
        // One list per column, so the model can be filled by whole columns instead of 20,000
        // separate row insertions.
        QVector<QList<QStandardItem*>> columns(6);
        for (int r = 0; r < 20000; ++r)
            for (int c = 0; c < 6; ++c)
                columns[c] << new StandardItem(QStringLiteral("camera %1 channel %2").arg(r).arg(c));
        model.invisibleRootItem()->appendRows(columns[0]);
        for (int c = 1; c < 6; ++c)
            model.invisibleRootItem()->insertColumn(c, columns[c]);
        if (keywords) {
            QStringList list;
            // No cell text contains any of these 19 words, so they stand for keywords that are
            // looked for in vain. "camera 7" does occur, in row 7 but also at the start of "camera
            // 70" or "camera 7123".
            for (int k = 0; k < 19; ++k)
                list << QStringLiteral("word%1").arg(k);
            list << QStringLiteral("camera 7");
            model.setHeaderData(0, Qt::Horizontal, list, HeaderKeywordsRole);
        }
        QTreeView view;
        // Lets the view take row 0's height for every row; the size computed below relies on the
        // same.
        view.setUniformRowHeights(true);
        view.setModel(&model);
        // Room for 50 rows below the header. The size hint needs the model, so this comes after
        // setModel().
        view.resize(800, view.sizeHintForRow(0) * 50 + view.header()->height() + 4);
        view.show();
        QPixmap pixmap(view.size());
        QBENCHMARK {
            for (int i = 0; i < 100; ++i) {
                // When the bar counts in rows, each step moves a full page of 50, up to row 4950,
                // so no frame repeats rows of the one before.
                view.verticalScrollBar()->setValue(i * 50);
                // Paints synchronously into the pixmap, so the time does not depend on when the
                // window system asks for a repaint.
                view.render(&pixmap);
            }
        }
    }
};

BRENQUIL_TEST_MAIN(BenchItemModels)
#include "bench_itemmodels.moc"
