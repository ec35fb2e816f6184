// The shared helpers against the plain Qt code they stand for. Each benchmark
// has a "helper" row and a baseline row; compare their times.
#include "TestFixture.h"

#include "core/CommonFunctions.h"
#include "core/LocalUtcOffset_p.h"

#include <QDateTime>
#include <QMap>
#include <QPainter>
#include <QPixmapCache>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>
#include <vector>

using namespace morvu;

namespace {

// With three child rows under each top row and eight columns throughout, the source holds 80000
// top-level and 240000 child items. copyModelData checks for the literal text "r9999.1 c0", which
// depends on 10000 rows and at least two children.
const int copyRows = 10000;
const int copyColumns = 8;
const int copyChildren = 3;

void fillSource(QStandardItemModel& source)
{
    for (int r = 0; r < copyRows; ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < copyColumns; ++c) {
            auto* item = new QStandardItem(QStringLiteral("r%1 c%2").arg(r).arg(c));
            // Gives each top-level cell a number of its own, for example 2 * 8 + 3 = 19 for row 2,
            // column 3. These cells therefore carry a second role to copy, while child cells carry
            // text alone.
            item->setData(r * copyColumns + c, Qt::UserRole);
            row << item;
        }
        for (int k = 0; k < copyChildren; ++k) {
            QList<QStandardItem*> child;
            for (int c = 0; c < copyColumns; ++c)
                child << new QStandardItem(QStringLiteral("r%1.%2 c%3").arg(r).arg(k).arg(c));
            // Children hang on the item in column 0 and are attached while it is still outside the
            // model, so the model announces one insertion per top row and none for the children.
            row.first()->appendRow(child);
        }
        source.appendRow(row);
    }
}

// The same rows, cloned while detached (children included), then put in with one
// call per column for each parent. QStandardItem inserts a column row by row,
// so this grows with rows x columns.
void insertByColumns(const QStandardItemModel& source, QStandardItemModel& target)
{
    QVector<QList<QStandardItem*>> columns(copyColumns);
    for (int r = 0; r < copyRows; ++r) {
        const QStandardItem* first = source.item(r, 0);
        QStandardItem* copy = first->clone();
        // clone() copies an item's data but not its children, so the child cells are cloned one by
        // one here, gathered by column for this one parent.
        QVector<QList<QStandardItem*>> childColumns(copyColumns);
        for (int k = 0; k < first->rowCount(); ++k) {
            for (int c = 0; c < copyColumns; ++c)
                childColumns[c] << first->child(k, c)->clone();
        }
        // The first column has to go in first: it creates the child rows, and each appendColumn
        // then adds the next column to their right. Running c upwards from 1 keeps the columns in
        // source order.
        copy->appendRows(childColumns[0]);
        for (int c = 1; c < copyColumns; ++c)
            copy->appendColumn(childColumns[c]);
        columns[0] << copy;
        for (int c = 1; c < copyColumns; ++c)
            columns[c] << source.item(r, c)->clone();
    }
    // Same order as for the children: column 0 makes the 10000 rows, with their subtrees already
    // complete, and seven appendColumn calls widen them. The target owns the items from then on.
    target.invisibleRootItem()->appendRows(columns[0]);
    for (int c = 1; c < copyColumns; ++c)
        target.appendColumn(columns[c]);
}

// The same rows, cloned while detached (children complete), inserted with one
// call per parent for their first column; the other cells are then set one by one.
void insertRowsThenCells(const QStandardItemModel& source, QStandardItemModel& target)
{
    QList<QStandardItem*> firsts;
    QVector<QList<QStandardItem*>> others(copyColumns);
    for (int r = 0; r < copyRows; ++r) {
        const QStandardItem* first = source.item(r, 0);
        QStandardItem* copy = first->clone();
        // Setting the full width before the rows go in lets the setChild calls below fill cells
        // that exist, instead of widening the item as they go.
        copy->setColumnCount(copyColumns);
        QList<QStandardItem*> children;
        for (int k = 0; k < first->rowCount(); ++k)
            children << first->child(k, 0)->clone();
        copy->appendRows(children);
        for (int k = 0; k < first->rowCount(); ++k) {
            for (int c = 1; c < copyColumns; ++c)
                copy->setChild(k, c, first->child(k, c)->clone());
        }
        // Column 0 clones and the rest are kept apart because they enter the model differently:
        // the first in one batch, the others by setItem at the end.
        firsts << copy;
        for (int c = 1; c < copyColumns; ++c)
            others[c] << source.item(r, c)->clone();
    }
    // The width is set while the model is still empty, so the batch of rows arrives at eight
    // columns and setItem never has to add one.
    target.setColumnCount(copyColumns);
    target.invisibleRootItem()->appendRows(firsts);
    // These 70000 single calls work on a model that is already filled, so an attached view hears
    // of the cells one at a time.
    for (int r = 0; r < copyRows; ++r) {
        for (int c = 1; c < copyColumns; ++c)
            target.setItem(r, c, others[c].at(r));
    }
}

// top x 9 x 10 rows, every one checked: 10,000 rows for top = 100.
void fillCheckTree(QStandardItemModel& model, int top)
{
    for (int a = 0; a < top; ++a) {
        auto* first = new QStandardItem(QStringLiteral("a%1").arg(a));
        first->setCheckState(Qt::Checked);
        // The user role holds the parity at each level, so a search for 1 matches half of the top
        // rows, 4 of 9 in the middle and 5 of 10 leaves. For top = 100 that is 50 + 400 + 4500 =
        // 4950 of 10000 rows.
        first->setData(a % 2, Qt::UserRole);
        for (int b = 0; b < 9; ++b) {
            auto* second = new QStandardItem(QStringLiteral("b%1").arg(b));
            // b = 0, 3 and 6 become partially checked. That state is nonzero, so directWalk counts
            // these rows and goes into them just as with fully checked ones.
            second->setCheckState(b % 3 ? Qt::Checked : Qt::PartiallyChecked);
            second->setData(b % 2, Qt::UserRole);
            QList<QStandardItem*> leaves;
            for (int c = 0; c < 10; ++c) {
                auto* leaf = new QStandardItem(QStringLiteral("c%1").arg(c));
                leaf->setCheckState(Qt::Checked);
                leaf->setData(c % 2, Qt::UserRole);
                leaves << leaf;
            }
            // Both lower levels are joined while detached, and the model sees a single insertion
            // for each finished top-level subtree.
            second->appendRows(leaves);
            first->appendRow(second);
        }
        model.appendRow(first);
    }
}

// The walk written out against the model interface.
int directWalk(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // A row that is unchecked or has no check state is skipped together with its whole
        // subtree, even if rows below it are checked. Column 0 alone is looked at.
        if (!index.data(Qt::CheckStateRole).toBool())
            continue;
        // Role -1 means no filter and counts a row only when value is invalid; with a valid value
        // it would count nothing. Otherwise the row's data must equal value.
        if (role == -1 ? !value.isValid() : index.data(role) == value)
            ++count;
        // The descent does not depend on the match above: a checked row whose role data differs
        // isn't counted, but its children still are examined.
        if (model->hasChildren(index))
            count += directWalk(model, index, role, value);
    }
    return count;
}

QPixmap directLoad(const QString& path)
{
    // The path serves as cache key. A file that fails to load gives a null pixmap and is not
    // cached, so the next call tries the disk again.
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    if (pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

} // namespace

class BenchCommonFunctions : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_pictures;
    QStringList m_paths;
    QStandardItemModel m_copySource;
    // Built once: rebuilding them inside a benchmark that Qt Test re-runs scatters
    // their items over the heap and measures cache misses instead.
    QMap<int, QStandardItemModel*> m_checkTrees;

private Q_SLOTS:
    void initTestCase()
    {
        for (int top : {100, 1000}) {
            // The test object is the parent and deletes the trees; the map merely points to them.
            // checkCount reads them without changing them, so its rows can share one tree per
            // size.
            m_checkTrees[top] = new QStandardItemModel(this);
            fillCheckTree(*m_checkTrees[top], top);
        }
        QVERIFY(m_pictures.isValid());
        for (int i = 0; i < 500; ++i) {
            QImage image(256, 256, QImage::Format_ARGB32);
            // Hue runs from 0 at i = 0 to 359 at i = 499, the top of the range fromHsv accepts,
            // and the value stays between 120 and 219. The number drawn on top sets apart pictures
            // with similar colours.
            image.fill(QColor::fromHsv(i * 359 / 499, 200, 120 + i % 100));
            QPainter painter(&image);
            painter.drawText(QRect(0, 0, 256, 256), Qt::AlignCenter, QString::number(i));
            painter.end();
            const QString path = m_pictures.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(image.save(path, "PNG"));
            m_paths << path;
        }
        fillSource(m_copySource);
    }

    void localUtcOffset_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::newRow("GetLocalUtcOffset") << true;
        QTest::newRow("bare offsetFromUtc") << false;
    }
    void localUtcOffset()
    {
#ifndef BRENQUIL_DEVELOPER_BUILD
        QSKIP("GetLocalUtcOffset is exported in developer builds only");
#else
        QFETCH(bool, helper);
        BrenquilTest::ScopedTimeZone tz("Europe/Berlin");
        qint64 sink = 0;
        QBENCHMARK {
            for (int i = 0; i < 100000; ++i)
                sink += helper ? GetLocalUtcOffset() : QDateTime::currentDateTime().offsetFromUtc();
        }
        // Berlin is one or two hours ahead of UTC, so the summed offsets can't come to zero as
        // they would in UTC. Reading sink also keeps the loop from being optimised away.
        QVERIFY(sink != 0);
#endif
    }

    void copyModelData_data()
    {
        QTest::addColumn<int>("method"); // 0 CopyModelData, 1 by columns, 2 rows then cells
        QTest::addColumn<bool>("view");
        for (bool view : {false, true}) {
            const QByteArray suffix = view ? ", tree view" : "";
            QTest::newRow("CopyModelData" + suffix) << 0 << view;
            QTest::newRow("batch by columns" + suffix) << 1 << view;
            QTest::newRow("batch rows, then cells" + suffix) << 2 << view;
        }
    }
    void copyModelData()
    {
        QFETCH(int, method);
        QFETCH(bool, view);
        // Models are freed after the measurement, so only building them is timed.
        std::vector<std::unique_ptr<QStandardItemModel>> targets;
        // Declared after targets so that it is destroyed before the models it may show.
        QTreeView tree;
        if (view) {
            tree.resize(600, 400);
            tree.show();
        }
        // Each pass builds into a fresh model, and the view, if wanted, gets it while it is still
        // empty. The view thus hears all insertions, which is the cost the "tree view" rows add.
        QBENCHMARK {
            targets.emplace_back(new QStandardItemModel);
            QStandardItemModel* target = targets.back().get();
            if (view)
                tree.setModel(target);
            if (method == 0)
                CopyModelData(&m_copySource, QModelIndex(), target, QModelIndex(), static_cast<uint>(-1));
            else if (method == 1)
                insertByColumns(m_copySource, *target);
            else
                insertRowsThenCells(m_copySource, *target);
        }
        // Detaches the view from the last model, so the checks below run on the model alone. They
        // cover only the model of the final pass.
        tree.setModel(nullptr);
        QStandardItemModel* last = targets.back().get();
        QCOMPARE(last->rowCount(), copyRows);
        QCOMPARE(last->columnCount(), copyColumns);
        QCOMPARE(last->rowCount(last->index(copyRows - 1, 0)), copyChildren);
        // Looks up child row 1 under the last top row, which shows that children came along and in
        // the right order.
        QCOMPARE(last->index(1, 0, last->index(copyRows - 1, 0)).data().toString(), QStringLiteral("r9999.1 c0"));
    }

    void checkCount_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("helper");
        QTest::addColumn<int>("role");
        for (int top : {100, 1000}) {
            const QByteArray rows = QByteArray::number(top * 100);
            QTest::newRow(rows + " rows, GetCheckCount") << top << true << -1;
            QTest::newRow(rows + " rows, direct walk") << top << false << -1;
            QTest::newRow(rows + " rows, by role, GetCheckCount") << top << true << int(Qt::UserRole);
            QTest::newRow(rows + " rows, by role, direct walk") << top << false << int(Qt::UserRole);
        }
    }
    void checkCount()
    {
        QFETCH(int, top);
        QFETCH(bool, helper);
        QFETCH(int, role);
        QStandardItemModel* model = m_checkTrees.value(top);
        QVERIFY(model);
        // The pair follows directWalk's rule: no filter needs an invalid value, and the filtered
        // rows look for 1. For 100 top rows the expected counts are 10000 and 4950.
        const QVariant value = role == -1 ? QVariant() : QVariant(1);
        int count = 0;
        QBENCHMARK {
            count = helper ? GetCheckCount(model, QModelIndex(), role, value)
                           : directWalk(model, QModelIndex(), role, value);
        }
        // For the helper rows this checks GetCheckCount against the plain walk, so the two times
        // compare equal work.
        QCOMPARE(count, directWalk(model, QModelIndex(), role, value));
    }

    void pixmapDistinctTwice_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::addColumn<int>("cacheKB");
        // At 32 bits per pixel a picture takes 256 KB. The default 10240 KB holds about 40 of the
        // 500, and as the least recently used go first, a second run through the list finds none
        // left. 262144 KB holds all 125 MB.
        QTest::newRow("QStringCovertPixmap, default cache") << true << 10240;
        QTest::newRow("QPixmap::load + QPixmapCache, default cache") << false << 10240;
        QTest::newRow("QStringCovertPixmap, 256 MB cache") << true << 262144;
        QTest::newRow("QPixmap::load + QPixmapCache, 256 MB cache") << false << 262144;
    }
    void pixmapDistinctTwice()
    {
        QFETCH(bool, helper);
        QFETCH(int, cacheKB);
        // The cache limit is process-wide, so it is remembered here and put back after the
        // measurement for the slots that follow.
        const int previousLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(cacheKB);
        qint64 sink = 0;
        QBENCHMARK {
            QPixmapCache::clear();
            for (int pass = 0; pass < 2; ++pass) {
                // The whole list is walked before it is repeated, so 499 other pictures come
                // between two loads of the same one. Repeating each path at once would hit even in
                // the small cache.
                for (const QString& path : qAsConst(m_paths))
                    sink += (helper ? QStringCovertPixmap(path) : directLoad(path)).width();
            }
        }
        QPixmapCache::setCacheLimit(previousLimit);
        QPixmapCache::clear();
        QVERIFY(sink > 0);
    }

    // Not timed: how many of the calls above the cache answers.
    void pixmapHitRate_data()
    {
        pixmapDistinctTwice_data();
    }
    void pixmapHitRate()
    {
        QFETCH(bool, helper);
        QFETCH(int, cacheKB);
        const int previousLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(cacheKB);
        QPixmapCache::clear();
        int hits = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString& path : qAsConst(m_paths)) {
                QPixmap probe;
                // The probe comes before the load; afterwards it would find the picture just
                // inserted. It asks by plain path, so the count fits a loader that caches under
                // that key, as directLoad does.
                hits += QPixmapCache::find(path, &probe) ? 1 : 0;
                QVERIFY(!(helper ? QStringCovertPixmap(path) : directLoad(path)).isNull());
            }
        }
        // That makes 1000 calls. The cache starts empty, so the first 500 miss and 50 % is the
        // best possible rate.
        const int calls = 2 * m_paths.size();
        qInfo("hit rate: %d of %d calls (%.1f %%)", hits, calls, 100.0 * hits / calls);
        QPixmapCache::setCacheLimit(previousLimit);
        QPixmapCache::clear();
    }

    void pixmapHits_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::newRow("QStringCovertPixmap") << true;
        QTest::newRow("QPixmap::load + QPixmapCache") << false;
    }
    void pixmapHits()
    {
        QFETCH(bool, helper);
        // Starting empty makes the very first call load from disk; for directLoad the rest are
        // hits, since a single 256 KB picture fits in the cache easily.
        QPixmapCache::clear();
        const QString path = m_paths.first();
        qint64 sink = 0;
        QBENCHMARK {
            for (int i = 0; i < 100000; ++i)
                sink += (helper ? QStringCovertPixmap(path) : directLoad(path)).width();
        }
        QVERIFY(sink > 0);
        QPixmapCache::clear();
    }
};

BRENQUIL_TEST_MAIN(BenchCommonFunctions)
#include "bench_commonfunctions.moc"
