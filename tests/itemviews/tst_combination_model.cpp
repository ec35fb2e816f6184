/*
 * Exercises Combination_Model, which shows the rows of several source models one block after
 * another, either at the top level or below the first row of a root model. Tests change a source
 * or the root, and then compare the signals the combined model emits, its index mapping and a text
 * dump of its cells with what the sources hold. A QAbstractItemModelTester is usually attached to
 * check the model's own consistency during each change, and tree views and persistent indexes show
 * whether outside state survives. Columns come from SetColumnCount() or from a root model, and
 * have to exist before the first AddModel(), which fails otherwise.
 */
#include "ModelScript.h"
#include "TestFixture.h"

#include "itemviews/Combination_Model.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/StandardItemModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QMetaMethod>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>

using namespace morvu;
using BrenquilTest::dumpLevel;
using BrenquilTest::dumpSources;
using BrenquilTest::makeList;
using BrenquilTest::makeTree;

namespace {

using Tester = QAbstractItemModelTester;
// Makes the tester report a broken model rule as a failure of the running test.
const auto qtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// A source that can report what a well-behaved model never would.
class MisbehavingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // Announces a row that cannot exist and adds nothing: with one row present it reports row 1 +
    // 3 = 4 as inserted while the count stays 1.
    void insertBeyondCount()
    {
        const int row = rowCount() + 3;
        beginInsertRows(QModelIndex(), row, row);
        endInsertRows();
    }
    // Emits the closing signal without the layoutAboutToBeChanged() that normally comes before it.
    void spuriousLayoutChanged() { Q_EMIT layoutChanged(); }
    // A correctly paired reset around no change at all.
    void spuriousReset()
    {
        beginResetModel();
        endResetModel();
    }
};

// Top-level rows without children, named from the prefix: flat("a", 2) gives a0 and a1. Without a
// parent the caller owns the model.
QStandardItemModel* flat(const QString& name, int rows, QObject* parent = nullptr)
{
    return makeTree(name, rows, 0, parent);
}

QString dumpProxy(const Combination_Model& model)
{
    // Picks the level where the sources' rows live: below (0, 0) when the root model has rows, at
    // the top otherwise. The dump leaves out the root row and so can be compared with
    // dumpSources() in both arrangements.
    const bool rootRow = model.GetRootModel()->hasChildren();
    return dumpLevel(&model, rootRow ? model.index(0, 0) : QModelIndex());
}

// A root model of two columns with one row "root" (or none).
QStandardItemModel* makeRoot(bool withRows, QObject* parent = nullptr)
{
    auto* root = new QStandardItemModel(parent);
    // Set first so that a root without rows still provides two columns.
    root->setColumnCount(2);
    if (withRows)
        root->appendRow({new QStandardItem(QStringLiteral("root")), new QStandardItem(QStringLiteral("r1"))});
    return root;
}

} // namespace

// Tests keep their models in locals, so they share no state; scripts() parents its sources to this
// object instead and deletes them at its end.
class TestCombination_Model : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        // The private slots in their meta-object order, with their parameter names.
        const QMetaObject* mo = &Combination_Model::staticMetaObject;
        // Parameter names are compared as well as order, so renaming a parameter in the header
        // also calls for a change here.
        const QStringList expected{"OnSourceDataChanged(miSourceTopLeft,miSourceBottomRight)",
                                   "OnSourceAboutToBeReset()",
                                   "OnSourceReset()",
                                   "OnSourceModelDestroyed(pObject)",
                                   "OnSourceLayoutAboutToBeChanged()",
                                   "OnSourceLayoutChanged()",
                                   "OnSourceRowsAboutToBeInserted(miSourceParent,iStart,iEnd)",
                                   "OnSourceRowsInserted(miSourceParent,iStart,iEnd)",
                                   "OnSourceRowsAboutToBeRemoved(miSourceParent,iStart,iEnd)",
                                   "OnSourceRowsRemoved(miSourceParent,iStart,iEnd)",
                                   "OnSourceColumnsAboutToBeInserted(miSourceParent,iStart,iEnd)",
                                   "OnSourceColumnsInserted(miSourceParent,iStart,iEnd)",
                                   "OnSourceColumnsAboutToBeRemoved(miSourceParent,iStart,iEnd)",
                                   "OnSourceColumnsRemoved(miSourceParent,iStart,iEnd)",
                                   "OnClearMapping()",
                                   "OnRootDataChanged(miSourceTopLeft,miSourceBottomRight)",
                                   "OnRootHeaderDataChanged(enumOrientation,iStart,iEnd)",
                                   "OnRootRowsAboutToBeInserted(miSourceParent,iStart,iEnd)",
                                   "OnRootRowsInserted(miSourceParent,iStart,iEnd)",
                                   "OnRootRowsAboutToBeRemoved(miSourceParent,iStart,iEnd)",
                                   "OnRootRowsRemoved(miSourceParent,iStart,iEnd)",
                                   "OnRootModelDestroyed(pObject)"};
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod method = mo->method(i);
            // Everything the class itself adds to the meta-object must be private, so a new public
            // slot or signal would fail here before the list is compared.
            QCOMPARE(method.access(), QMetaMethod::Private);
            QStringList names;
            for (const QByteArray& name : method.parameterNames())
                names << QString::fromLatin1(name);
            got << QString::fromLatin1(method.name()) + '(' + names.join(',') + ')';
        }
        QCOMPARE(got, expected);
    }

    void clearMappingSlot()
    {
        Combination_Model model;
        model.SetColumnCount(1);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        model.AddModel(a.get());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The slot is private and so can be reached only by name through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(&model, "OnClearMapping"));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.GetModelCount(), 0);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        a->appendRow(new QStandardItem(QStringLiteral("a2")));
        // Clearing must also drop the source's connections: a row added to it afterwards no longer
        // shows up as an insertion.
        QCOMPARE(inserted.count(), 0);
    }

    void blocksFollowEachOther()
    {
        Combination_Model model;
        // Attached while the model is empty, so every later insertion and removal is checked as it
        // happens.
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 3));
        std::unique_ptr<QStandardItemModel> c(flat(QStringLiteral("c"), 1));
        QVERIFY(!model.AddModel(a.get())); // no columns yet
        model.SetColumnCount(1);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVERIFY(model.AddModel(a.get()));
        QVERIFY(model.AddModel(b.get()));
        QCOMPARE(inserted.count(), 2);
        // Each source is announced as one block: a's two rows take 0 to 1, and b's three rows
        // follow from 2 to 4.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1);
        QCOMPARE(inserted.at(1).at(1).toInt(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 4);
        QCOMPARE(model.rowCount(), 5);
        // Row 3 lies in b's block, which starts at 2, so it is b's row 3 - 2 = 1.
        QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral("b1"));
        QVERIFY(!model.parent(model.index(3, 0)).isValid());
        QCOMPARE(model.GetModelByProxyIndex(model.index(4, 0)), b.get());

        QVERIFY(model.InsertModel(0, c.get()));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(2).at(1).toInt(), 0);
        QCOMPARE(inserted.at(2).at(2).toInt(), 0);
        QCOMPARE(dumpProxy(model), QStringLiteral("c0,a0,a1,b0,b1,b2"));
        // With c's single row in front, b starts at 1 + 2 = 3.
        QCOMPARE(model.MapFromSource(b->index(0, 0)), model.index(3, 0));
        QCOMPARE(model.MapToSource(model.index(1, 0)), a->index(0, 0));

        // A row appended to A moves B's rows down by one.
        a->appendRow(new QStandardItem(QStringLiteral("a2")));
        // The new row is a's row 2 behind one row of c, so it appears at 1 + 2 = 3 and pushes b's
        // start from 3 to 4.
        QCOMPARE(inserted.last().at(1).toInt(), 3);
        QCOMPARE(model.MapFromSource(b->index(0, 0)), model.index(4, 0));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        b->removeRows(0, 2);
        QCOMPARE(removed.count(), 1);
        // b's rows 0 and 1 were shown at 4 and 5, and the source's single removal must stay a
        // single removal here.
        QCOMPARE(removed.at(0).at(1).toInt(), 4);
        QCOMPARE(removed.at(0).at(2).toInt(), 5);
        QCOMPARE(dumpProxy(model), QStringLiteral("c0,a0,a1,a2,b2"));

        // A source without rows is added silently.
        QStandardItemModel empty;
        inserted.clear();
        QVERIFY(model.AddModel(&empty));
        QCOMPARE(inserted.count(), 0);
        QVector<QAbstractItemModel*> all;
        model.GetAllModels(all);
        // The list follows block order, not the order of adding: c was added third but inserted at
        // 0. The source without rows is listed too.
        QCOMPARE(all, (QVector<QAbstractItemModel*>{c.get(), a.get(), b.get(), &empty}));
        QCOMPARE(model.GetModelCount(), 4);
        QCOMPARE(model.GetModel(1), a.get());
        // Positions outside 0 to 3 give null.
        QVERIFY(!model.GetModel(4));
        QVERIFY(!model.GetModel(-1));
    }

    void refusals_data()
    {
        // Each row breaks one condition. Three sources are listed, so position 4 lies one beyond
        // the end. "mutual" and "proxy" would make the model a source of itself through another
        // model.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("which");
        QTest::newRow("past the end") << 4 << QStringLiteral("new");
        QTest::newRow("negative") << -1 << QStringLiteral("new");
        QTest::newRow("null") << 0 << QStringLiteral("null");
        QTest::newRow("listed") << 1 << QStringLiteral("listed");
        QTest::newRow("self") << 0 << QStringLiteral("self");
        QTest::newRow("mutual") << 0 << QStringLiteral("mutual");
        QTest::newRow("through a proxy") << 0 << QStringLiteral("proxy");
    }

    void refusals()
    {
        // The test calls InsertModel() once with a bad argument and then checks that count,
        // content and signals are as before.
        QFETCH(int, position);
        QFETCH(QString, which);
        Combination_Model model;
        Tester tester(&model, qtTest);
        model.SetColumnCount(1);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 1));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 1));
        std::unique_ptr<QStandardItemModel> c(flat(QStringLiteral("c"), 1));
        model.AddModel(a.get());
        model.AddModel(b.get());
        model.AddModel(c.get());

        Combination_Model other;
        other.SetColumnCount(1);
        QSortFilterProxyModel proxy;
        StandardItemModel plain;
        QAbstractItemModel* candidate = nullptr;
        if (which == QLatin1String("new"))
            candidate = &plain;
        else if (which == QLatin1String("listed"))
            candidate = b.get();
        else if (which == QLatin1String("self"))
            candidate = &model;
        else if (which == QLatin1String("mutual")) {
            // The other model already shows this one, so accepting it back would close a loop in
            // which each row count depends on the other.
            QVERIFY(other.AddModel(&model));
            candidate = &other;
        } else if (which == QLatin1String("proxy")) {
            // The same loop through a plain Qt proxy: it can be noticed only by following the
            // proxy to its source model.
            proxy.setSourceModel(&model);
            candidate = &proxy;
        }
        const QString before = dumpProxy(model);
        // Created after the setup, so the insertions of a, b and c are not counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVERIFY(!model.InsertModel(position, candidate));
        QCOMPARE(model.GetModelCount(), 3);
        QCOMPARE(dumpProxy(model), before);
        QCOMPARE(inserted.count(), 0);
        // Nothing was connected: a change of the candidate reaches nothing.
        if (auto* standard = qobject_cast<QStandardItemModel*>(candidate); standard && standard != b.get()) {
            standard->appendRow(new QStandardItem(QStringLiteral("x")));
            QCOMPARE(inserted.count(), 0);
        }
    }

    void rootModelCycles()
    {
        Combination_Model model;
        // The model cannot be its own root; the request is dropped and another root stays in
        // place.
        model.SetRootModel(&model);
        QVERIFY(model.GetRootModel() != &model);

        Combination_Model first;
        Combination_Model second;
        second.SetColumnCount(1);
        QVERIFY(second.AddModel(&first));
        // second already lists first as a source, so using second as first's root would make the
        // two depend on each other.
        first.SetRootModel(&second);
        QVERIFY(first.GetRootModel() != &second);
    }

    void configuration()
    {
        Combination_Model model;
        model.SetColumnCount(3);
        QStandardItemModel late;
        // Once columns have been set, a root model offered later is refused, and the column count
        // stays with the root already in use.
        model.SetRootModel(&late);
        QVERIFY(model.GetRootModel() != &late);
        QCOMPARE(model.GetRootModel()->columnCount(), 3);
        model.SetColumnCount(1);
        QCOMPARE(model.GetRootModel()->columnCount(), 1);
        // A negative count is treated as zero columns.
        model.SetColumnCount(-4);
        QCOMPARE(model.columnCount(), 0);
        // Whatever index(5, 5) yields as the parent, the two columns land in the root model: 0 + 2
        // = 2.
        QVERIFY(model.insertColumns(0, 2, model.index(5, 5)));
        QCOMPARE(model.GetRootModel()->columnCount(), 2);

        Combination_Model rooted;
        QStandardItemModel root;
        root.setColumnCount(2);
        rooted.SetRootModel(&root);
        QCOMPARE(rooted.GetRootModel(), &root);
        // The root has columns but no rows, and its column count is what the combined model
        // reports.
        QCOMPARE(rooted.columnCount(rooted.index(0, 0)), 2);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        QVERIFY(rooted.AddModel(a.get()));
        // Rows belong to the sources, so the generic row calls are refused and the two rows of a
        // remain.
        QVERIFY(!rooted.insertRows(0, 1));
        QVERIFY(!rooted.removeRows(0, 1));
        QCOMPARE(rooted.rowCount(), 2);
    }

    void rootRow()
    {
        Combination_Model model;
        QStandardItemModel* root = makeRoot(true, &model);
        // A second root row that never shows: further down the combined model still reports one
        // top-level row.
        root->appendRow(new QStandardItem(QStringLiteral("second root row")));
        model.SetRootModel(root);
        // Before the root level is first read any row passes, then only row 0.
        QVERIFY(model.index(2, 0).isValid());
        QVERIFY(!model.index(2, 0).isValid());
        QVERIFY(model.index(0, 0).isValid());

        // Attached only now, because the tester reads the model as soon as it is constructed and
        // would spoil the first index(2, 0) check.
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 3));
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QVERIFY(model.AddModel(a.get()));
        QVERIFY(model.AddModel(b.get()));
        // With a root row the sources' rows are its children, so insertions name (0, 0) as their
        // parent.
        QCOMPARE(inserted.at(1).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(model.rowCount(), 1);
        // The root cell (0, 1) holds "r1", yet "root" is expected: data, writes and flags for the
        // root row's column 1 go to column 0 of the root model. MapToSource() below still returns
        // the cell in column 1.
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("root"));
        QCOMPARE(model.rowCount(model.index(0, 0)), 5);
        // Only column 0 of the root row holds the sources.
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        QVERIFY(!model.hasChildren(model.index(0, 1)));
        QCOMPARE(model.parent(model.index(3, 0, model.index(0, 0))), model.index(0, 0));
        QCOMPARE(model.MapToSource(model.index(0, 1)), root->index(0, 1));
        // The invalid index, which stands for a source's own top level, maps to the row that holds
        // the sources.
        QCOMPARE(model.MapFromSource(QModelIndex()), model.index(0, 0));
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("renamed")));
        QCOMPARE(root->item(0, 0)->text(), QStringLiteral("renamed"));
        QCOMPARE(model.flags(model.index(0, 1)), root->flags(root->index(0, 0)));
    }

    void missingSourceColumn()
    {
        Combination_Model model;
        // The source has one column and the model two, so cell (0, 1) exists here without a source
        // cell behind it.
        model.SetColumnCount(2);
        Tester tester(&model, qtTest);
        QStandardItemModel source;
        auto* parent = new QStandardItem(QStringLiteral("p"));
        parent->appendRow(new QStandardItem(QStringLiteral("child")));
        source.appendRow(parent);
        QVERIFY(model.AddModel(&source));
        const QModelIndex second = model.index(0, 1);
        QVERIFY(second.isValid());
        QVERIFY(!second.data().isValid());
        // With no source cell to ask, the flags are those the source gives for an invalid index.
        QCOMPARE(model.flags(second), source.flags(QModelIndex()));
        // A parent that maps to no source cell has no children.
        QCOMPARE(model.rowCount(second), 0);
        QVERIFY(!model.index(0, 0, second).isValid());
        // The child is still reached through column 0, which does have a source cell.
        QCOMPARE(model.rowCount(model.index(0, 0)), 1);
    }

    void redirectsAndKeywords()
    {
        Combination_Model model;
        model.SetColumnCount(2);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("cam"), 2, 1));
        // Different flags on the two rows show that column 1 takes them from column 0 of the same
        // row.
        a->item(0, 0)->setFlags(Qt::ItemIsEnabled);
        a->item(1, 0)->setFlags(Qt::ItemIsSelectable);
        QVERIFY(model.AddModel(a.get()));
        // Column 1 now takes its flags, and with the next call its display text, from column 0;
        // the column is redirected separately for each role.
        model.AddMapping(1, StandardItemFlagsRole, 0, 0);
        model.AddMapping(1, Qt::DisplayRole, 0, Qt::DisplayRole);
        QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
        QCOMPARE(model.flags(model.index(1, 1)), Qt::ItemFlags(Qt::ItemIsSelectable));
        QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("cam1"));
        // Writes ignore the redirects.
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("written")));
        // Reading column 1 shows column 0, but writing to it changes the source's own column 1.
        QCOMPARE(a->item(0, 1)->text(), QStringLiteral("written"));

        const QStringList keywords{QStringLiteral("M1")};
        // Keywords set on the combined header have to reach both the root model and the listed
        // source.
        QVERIFY(model.setHeaderData(0, Qt::Horizontal, keywords, HeaderKeywordsRole));
        QCOMPARE(model.GetRootModel()->headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), keywords);
        QCOMPARE(a->headerData(0, Qt::Horizontal, HeaderKeywordsRole).toStringList(), keywords);
        // "cam1" contains the keyword "M1" when case is ignored, so row 1 is coloured and "cam0"
        // is not.
        QCOMPARE(model.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
        QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
        // The child rows are coloured as well.
        const QModelIndex child = model.index(0, 0, model.index(1, 0));
        QCOMPARE(child.data().toString(), QStringLiteral("cam1.0"));
        QCOMPARE(child.data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));

        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        // Header text lives in the root model, so a change made there is announced once and read
        // back through the combined model.
        model.GetRootModel()->setHeaderData(1, Qt::Horizontal, QStringLiteral("Second"));
        QCOMPARE(header.count(), 1);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Second"));
    }

    void foreignIndexes_data()
    {
        // One row per function that takes an index, so a failure or crash points to a single
        // entry.
        QTest::addColumn<QString>("entry");
        QTest::newRow("data") << QStringLiteral("data");
        QTest::newRow("setData") << QStringLiteral("setData");
        QTest::newRow("flags") << QStringLiteral("flags");
        QTest::newRow("index") << QStringLiteral("index");
        QTest::newRow("parent") << QStringLiteral("parent");
        QTest::newRow("rowCount") << QStringLiteral("rowCount");
        QTest::newRow("MapToSource") << QStringLiteral("MapToSource");
        QTest::newRow("MapFromSource") << QStringLiteral("MapFromSource");
        QTest::newRow("GetModelByProxyIndex") << QStringLiteral("GetModelByProxyIndex");
    }

    void foreignIndexes()
    {
        QFETCH(QString, entry);
        Combination_Model model;
        model.SetColumnCount(1);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("a"), 2, 2));
        QVERIFY(model.AddModel(a.get()));
        // An index of an unlisted model whose internal pointer is a live item.
        std::unique_ptr<QStandardItemModel> stranger(makeTree(QStringLiteral("s"), 2, 2));
        // This is the cell "s0.1". The model has to recognise that the index belongs to another
        // model before using its internal pointer.
        const QModelIndex foreign = stranger->index(1, 0, stranger->index(0, 0));
        if (entry == QLatin1String("data"))
            QVERIFY(!model.data(foreign).isValid());
        else if (entry == QLatin1String("setData"))
            QVERIFY(!model.setData(foreign, QStringLiteral("x")));
        else if (entry == QLatin1String("flags"))
            QCOMPARE(model.flags(foreign), Qt::NoItemFlags);
        else if (entry == QLatin1String("index"))
            QVERIFY(!model.index(0, 0, foreign).isValid());
        else if (entry == QLatin1String("parent"))
            QVERIFY(!model.parent(foreign).isValid());
        else if (entry == QLatin1String("rowCount"))
            QCOMPARE(model.rowCount(foreign), 0);
        else if (entry == QLatin1String("MapToSource")) {
            // Registered before the call: the message is expected, and the test also fails if it
            // never appears.
            QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: index from wrong model passed to ProxyToSource");
            QVERIFY(!model.MapToSource(foreign).isValid());
        } else if (entry == QLatin1String("MapFromSource"))
            QVERIFY(!model.MapFromSource(foreign).isValid());
        else
            QVERIFY(!model.GetModelByProxyIndex(foreign));
        // The item must be unchanged after each entry, which matters most for setData().
        QCOMPARE(stranger->item(0)->child(1)->text(), QStringLiteral("s0.1"));
    }

    void sourceDataChanged_data()
    {
        // Source corners (row, column) and the expected proxy rows; -1: none.
        QTest::addColumn<QPoint>("topLeft");
        // In these points x is the row and y the column.
        QTest::addColumn<QPoint>("bottomRight");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("column");
        QTest::newRow("one cell") << QPoint(1, 0) << QPoint(1, 0) << 3 << 3 << 0;
        // b follows the two rows of a, so its rows 0 to 2 appear as 2 to 4.
        QTest::newRow("second column") << QPoint(0, 1) << QPoint(2, 1) << 2 << 4 << 1;
        QTest::newRow("reversed rows") << QPoint(2, 0) << QPoint(0, 0) << -1 << -1 << 0;
        QTest::newRow("reversed columns") << QPoint(0, 1) << QPoint(0, 0) << -1 << -1 << 0;
        // The source has a third column but the model shows two, so a change in column 2 has
        // nothing to announce.
        QTest::newRow("column past the root's") << QPoint(0, 2) << QPoint(0, 2) << -1 << -1 << 0;
    }

    void sourceDataChanged()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, column);
        Combination_Model model;
        model.SetColumnCount(2);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 3));
        // Gives b a column 2, so the case beyond the model's columns uses a valid source index.
        b->setColumnCount(3);
        model.AddModel(a.get());
        model.AddModel(b.get());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Emitted directly because ordinary edits would not produce corners in reversed order.
        Q_EMIT b->dataChanged(b->index(topLeft.x(), topLeft.y()), b->index(bottomRight.x(), bottomRight.y()));
        if (first < 0) {
            QCOMPARE(changed.count(), 0);
            return;
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(first, column));
        // Always to the last column, with no roles.
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(last, 1));
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    }

    void rootChangesPassedOn()
    {
        Combination_Model model;
        QStandardItemModel* root = makeRoot(true, &model);
        root->appendRow(new QStandardItem(QStringLiteral("deeper")));
        model.SetRootModel(root);
        Tester tester(&model, qtTest);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        // Root row 1 is not shown, so editing it must not be announced; the edit of row 0 below
        // must be.
        root->item(1)->setText(QStringLiteral("not shown"));
        QCOMPARE(changed.count(), 0);
        root->item(0)->setText(QStringLiteral("shown"));
        QCOMPARE(changed.count(), 1);
        // The announced range runs to the last column, although one cell was edited.
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 1));
        // Section 7 lies outside the root's two columns, so no header change may come out.
        root->setHeaderData(7, Qt::Horizontal, QStringLiteral("no such section"));
        QCOMPARE(header.count(), 0);
    }

    void invalidInsertionReported()
    {
        Combination_Model model;
        model.SetColumnCount(1);
        Tester tester(&model, qtTest);
        MisbehavingModel bad;
        bad.appendRow(new QStandardItem(QStringLiteral("x0")));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 1));
        model.AddModel(&bad);
        model.AddModel(b.get());
        // The expected warning has to be registered before the bad signal is sent. The model
        // reports the impossible range and keeps its content.
        QTest::ignoreMessage(QtWarningMsg, "CCombinationModel: invalid inserted rows reported by source model");
        bad.insertBeyondCount();
        QCOMPARE(dumpProxy(model), QStringLiteral("x0,b0"));
        // Neither a layout change without its opening signal nor a reset that changes nothing may
        // alter the order of the blocks.
        bad.spuriousLayoutChanged();
        bad.spuriousReset();
        QCOMPARE(dumpProxy(model), QStringLiteral("x0,b0"));
    }

    void removeAndDeleteSources()
    {
        Combination_Model model;
        model.SetColumnCount(1);
        Tester tester(&model, qtTest);
        auto* a = makeTree(QStringLiteral("a"), 2, 1);
        // Held by QPointer so that the deletion done by DeleteModel() can be seen; a and c are raw
        // because the test deletes them itself.
        QPointer<QStandardItemModel> b = flat(QStringLiteral("b"), 1);
        auto* c = flat(QStringLiteral("c"), 2);
        model.AddModel(a);
        model.AddModel(b);
        model.AddModel(c);
        QVERIFY(!model.RemoveModel(nullptr));
        QStandardItemModel unlisted;
        QVERIFY(!model.RemoveModel(&unlisted));
        QVERIFY(!model.DeleteModel(&unlisted));

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // RemoveModel() only unlists: a stays alive, its later row is not shown, and the test
        // still has to delete it. Its two rows leave as rows 0 to 1.
        QVERIFY(model.RemoveModel(a));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);
        a->appendRow(new QStandardItem(QStringLiteral("gone")));
        QCOMPARE(dumpProxy(model), QStringLiteral("b0,c0,c1"));
        delete a;

        QVERIFY(model.DeleteModel(b));
        QVERIFY(b.isNull());
        // Deleting a source that is still listed is noticed by the model, which warns and drops
        // the source's rows.
        QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
        delete c;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.GetModelCount(), 0);

        // Parented to the model, so after DeleteAllModels() counting its child models shows
        // whether the sources are really gone.
        model.AddModel(flat(QStringLiteral("d"), 1, &model));
        model.AddModel(flat(QStringLiteral("e"), 1, &model));
        model.DeleteAllModels();
        QCOMPARE(model.GetModelCount(), 0);
        QVERIFY(model.findChildren<QStandardItemModel*>().size() == 1); // the default root
        std::unique_ptr<QStandardItemModel> f(flat(QStringLiteral("f"), 1));
        model.AddModel(f.get());
        // Must not delete f, which the unique_ptr still owns.
        model.RemoveAllModels();
        QCOMPARE(model.rowCount(), 0);
    }

    void rootDestroyed()
    {
        Combination_Model model;
        // Created without a parent because the test deletes it while the model is using it.
        auto* root = makeRoot(true);
        model.SetRootModel(root);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        model.AddModel(a.get());
        QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnRootModelDestroyed---");
        delete root;
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.GetModelCount(), 0);
        // The model never goes without a root: a non-null one is in place again once the old one
        // is destroyed, and the source list is empty.
        QVERIFY(model.GetRootModel());
        // The source outlives the root, but its connections are cut, so the new row changes
        // nothing.
        a->appendRow(new QStandardItem(QStringLiteral("a2")));
        QCOMPARE(model.rowCount(), 0);
    }

    void rootRowRemovalForgetsSources()
    {
        Combination_Model model;
        QStandardItemModel* root = makeRoot(true, &model);
        root->appendRow(new QStandardItem(QStringLiteral("second")));
        model.SetRootModel(root);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("a"), 2, 1));
        model.AddModel(a.get());
        // Row 1 is not shown, yet removing any root row makes the model forget its sources.
        root->removeRow(1);
        QCOMPARE(model.GetModelCount(), 0);
        // Every connection was cut.
        QSignalSpy any(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        // Covers a data change, an insertion, a sort and a reset in turn, so a leftover connection
        // for any of them would raise the sum above zero.
        a->item(0)->setText(QStringLiteral("changed"));
        a->appendRow(new QStandardItem(QStringLiteral("more")));
        a->sort(0);
        a->clear();
        QCOMPARE(any.count() + inserted.count() + layout.count(), 0);
    }

    void rootRowsChange_data()
    {
        QTest::addColumn<int>("rootRows");
        QTest::addColumn<bool>("withSources");
        QTest::addColumn<QString>("change"); // "insert N at R" or "remove N at R"
        QTest::addColumn<QString>("expected");
        // Each change runs without and with a source attached. The children text is appended to
        // the row expected to hold the source afterwards.
        for (bool sources : {false, true}) {
            const char* suffix = sources ? ", sources" : "";
            const QString children = sources ? QStringLiteral("[a0,a1[a1.0]]") : QString();
            const QString top = sources ? QStringLiteral("a0,a1[a1.0]") : QString();
            // A row inserted at 0 becomes the shown row and takes over the sources, giving
            // "new[a0,a1[a1.0]]"; inserted after 0 it changes nothing visible.
            QTest::addRow("insert at 0%s", suffix) << 1 << sources << "insert 1 0" << QStringLiteral("new") + children;
            QTest::addRow("insert after 0%s", suffix) << 1 << sources << "insert 1 1"
                                                      << "root" + children;
            QTest::addRow("first rows%s", suffix) << 0 << sources << "insert 2 0" << QStringLiteral("new") + children;
            // The expectations after a removal name no children even with a source attached, since
            // the sources are forgotten.
            QTest::addRow("remove some%s", suffix) << 3 << sources << "remove 1 1" << QStringLiteral("root");
            // With row 0 gone the next row moves up, so "old1" becomes the shown one.
            QTest::addRow("remove row 0%s", suffix) << 3 << sources << "remove 1 0" << QStringLiteral("old1");
            QTest::addRow("remove all%s", suffix) << 2 << sources << "remove 2 0" << QString();
            Q_UNUSED(top)
        }
    }

    void rootRowsChange()
    {
        QFETCH(int, rootRows);
        QFETCH(bool, withSources);
        QFETCH(QString, change);
        QFETCH(QString, expected);
        Combination_Model model;
        auto* root = new QStandardItemModel(&model);
        root->setColumnCount(1);
        for (int r = 0; r < rootRows; ++r)
            root->appendRow(new QStandardItem(r ? QStringLiteral("old%1").arg(r) : QStringLiteral("root")));
        model.SetRootModel(root);
        Tester tester(&model, qtTest);
        // Built without children, then given one child under a1 only, so that the expected text
        // has a single nested level; cutting to one column leaves plain names.
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("a"), 2, 0));
        a->item(1)->appendRow(new QStandardItem(QStringLiteral("a1.0")));
        a->setColumnCount(1);
        if (withSources)
            QVERIFY(model.AddModel(a.get()));

        // A view keeps its selection and expansion in the sources' rows.
        QTreeView view;
        view.setModel(&model);
        const QModelIndex sourceParent = withSources ? model.MapFromSource(a->index(1, 0)) : QModelIndex();
        if (withSources) {
            view.expand(sourceParent);
            view.selectionModel()->select(sourceParent, QItemSelectionModel::Select);
        }
        // Follows a1 through the change. When the sources move to another parent row, the model
        // has to update persistent indexes, or this one would turn invalid.
        const QPersistentModelIndex kept(sourceParent);

        const QStringList words = change.split(QLatin1Char(' '));
        const int n = words.at(1).toInt();
        const int at = words.at(2).toInt();
        if (words.at(0) == QLatin1String("insert")) {
            // Rows go in one at a time at the same position. Into an empty root, the first
            // insertion moves the sources from the top level under that row, and the second moves
            // them again to the newer row 0.
            for (int i = 0; i < n; ++i)
                root->insertRow(at, new QStandardItem(QStringLiteral("new")));
        } else {
            root->removeRows(at, n);
        }
        // Dumps from the top level instead of using dumpProxy(), because the root row itself is
        // part of the expectation.
        QCOMPARE(dumpLevel(&model, QModelIndex()), expected);
        if (withSources && words.at(0) == QLatin1String("insert")) {
            QVERIFY(kept.isValid());
            QCOMPARE(kept.data().toString(), QStringLiteral("a1"));
            QVERIFY(view.isExpanded(kept));
            QVERIFY(view.selectionModel()->isSelected(kept));
        }
        if (words.at(0) == QLatin1String("remove")) {
            QCOMPARE(model.GetModelCount(), 0);
            // Also holds without sources, where the index was never valid.
            QVERIFY(!kept.isValid());
        }
    }

    void viewStateSurvivesOtherSources()
    {
        Combination_Model model;
        model.SetColumnCount(2);
        Tester tester(&model, qtTest);
        std::unique_ptr<QStandardItemModel> t(makeTree(QStringLiteral("t"), 3, 2));
        std::unique_ptr<QStandardItemModel> f(makeTree(QStringLiteral("f"), 3, 1));
        std::unique_ptr<QStringListModel> l(makeList(QStringLiteral("l"), 3));
        model.AddModel(t.get());
        // f is placed between the two sources that change, so its position shifts while its own
        // content stays the same. Row f1 starts at 3 + 1 = 4 and ends at 2 + 1 = 3.
        model.AddModel(f.get());
        model.AddModel(l.get());
        QTreeView view;
        view.setModel(&model);
        view.resize(300, 400);
        const QPersistentModelIndex row = model.MapFromSource(f->index(1, 0));
        const QPersistentModelIndex child = model.MapFromSource(f->index(0, 0, f->index(1, 0)));
        view.expand(row);
        view.selectionModel()->select(child, QItemSelectionModel::Select);
        // NoUpdate sets the current index without touching the selection made just above.
        view.selectionModel()->setCurrentIndex(child, QItemSelectionModel::NoUpdate);

        t->sort(0, Qt::DescendingOrder);
        // Destination 3 is the slot behind the last of three rows, so row 0 moves to the end.
        l->moveRows(QModelIndex(), 0, 1, QModelIndex(), 3);
        // A reset of the first source, followed by two new rows; the list below is reset as well.
        // Neither may collapse or deselect anything in f.
        t->clear();
        t->appendRow(new QStandardItem(QStringLiteral("t9")));
        t->appendRow(new QStandardItem(QStringLiteral("t8")));
        l->setStringList({QStringLiteral("l7")});

        QCOMPARE(row.data().toString(), QStringLiteral("f1"));
        QCOMPARE(child.data().toString(), QStringLiteral("f1.0"));
        QVERIFY(view.isExpanded(row));
        QVERIFY(view.selectionModel()->isSelected(child));
        QCOMPARE(view.selectionModel()->currentIndex(), QModelIndex(child));
        // t9 and t8 show no second part because clear() removed the columns and the new rows have
        // one cell each.
        QCOMPARE(dumpProxy(model), QStringLiteral("t9,t8,f0|w0[f0.0|v0],f1|w1[f1.0|v0],f2|w2[f2.0|v0],l7"));
        view.show();
        BrenquilTest::saveGrab(&view, QStringLiteral("combination_model_tree"));
    }

    // Between a source's announcement of a removal and its end, hosts may
    // read the model (mapping the rows about to go) and change other sources.
    void removalWindow_data()
    {
        QTest::addColumn<QString>("during");
        // Read both with and without a tester, because the tester walks the model itself and so
        // causes parts to be mapped before the removal.
        QTest::newRow("read, no tester") << QStringLiteral("read");
        QTest::newRow("read, tester") << QStringLiteral("read tester");
        QTest::newRow("insert into an earlier source") << QStringLiteral("insert tester");
        QTest::newRow("remove an earlier source") << QStringLiteral("remove tester");
    }

    void removalWindow()
    {
        QFETCH(QString, during);
        Combination_Model model;
        model.SetColumnCount(2);
        std::unique_ptr<Tester> tester;
        if (during.contains(QLatin1String("tester")))
            tester.reset(new Tester(&model, qtTest));
        std::unique_ptr<QStandardItemModel> f(makeTree(QStringLiteral("f"), 2, 1));
        std::unique_ptr<QStandardItemModel> t(makeTree(QStringLiteral("t"), 3, 3));
        QVERIFY(model.AddModel(f.get()));
        QVERIFY(model.AddModel(t.get()));
        QTreeView view;
        view.setModel(&model);
        // Nothing has read below t1 yet (unless the tester walked there).
        const QPersistentModelIndex kept = model.MapFromSource(t->index(2, 0, t->index(2, 0)));
        const QPersistentModelIndex other = model.MapFromSource(f->index(1, 0));
        view.selectionModel()->select(other, QItemSelectionModel::Select);
        QModelIndex mapped;
        // Slots run in connection order, so this handler comes after the connections AddModel()
        // made: the model has already dealt with the announcement, while the source still holds
        // the row.
        connect(t.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [&](const QModelIndex& parent, int first) {
            mapped = model.MapFromSource(t->index(first, 0, parent));
            // Shifts or removes the block in front of t in the middle of t's removal, so positions
            // noted when the removal was announced would no longer be right.
            if (during.startsWith(QLatin1String("insert")))
                f->insertRow(0, new QStandardItem(QStringLiteral("fn")));
            else if (during.startsWith(QLatin1String("remove")))
                QVERIFY(model.RemoveModel(f.get()));
        });

        t->item(1)->removeRow(0);

        QList<QAbstractItemModel*> live{t.get()};
        // Lists the sources in block order, leaving out f where the handler removed it.
        if (!during.startsWith(QLatin1String("remove")))
            live.prepend(f.get());
        QCOMPARE(dumpProxy(model), dumpSources(live));
        // t1 had three children and lost one.
        QCOMPARE(model.rowCount(model.MapFromSource(t->index(1, 0))), 2);
        // Announced rows are gone from the model while the source still has them.
        QVERIFY(!mapped.isValid());
        QCOMPARE(kept.data().toString(), QStringLiteral("t2.2"));
        QCOMPARE(model.MapToSource(kept), t->index(2, 0, t->index(2, 0)));
        if (during.startsWith(QLatin1String("remove"))) {
            // Its source was removed during the window, so the index must be invalid rather than
            // point at some other row.
            QVERIFY(!other.isValid());
        } else {
            QCOMPARE(other.data().toString(), QStringLiteral("f1"));
            QVERIFY(view.selectionModel()->isSelected(other));
        }
    }

    void scripts_data()
    {
        QTest::addColumn<bool>("rootRows");
        QTest::addColumn<QStringList>("script");
        // Each step is an operation, a source letter and numbers. Steps that list, unlist or
        // delete a source are carried out in scripts(); the others go to runSourceStep(), which
        // changes the source itself.
        const QList<QPair<const char*, QStringList>> scripts{
            {"block edges",
             {"ins T 0", "ins T 4", "ins L 0", "rm T 0", "rm L 3", "ins F 2", "rm F 0 3", "ins F 0", "rm T 0 4"}},
            {"children", {"insc T 0 0", "insc T 2 0", "rmc T 0 1", "setc T 0 0", "rm T 0", "insc T 0 9", "rmc T 1 0"}},
            {"data", {"set T 1", "set L 0", "setc T 0 1", "set F 1", "set L 2"}},
            {"moves", {"mv L 0 3", "mv L 2 0", "ins L 1", "mv L 1 0", "mv L 3 1"}},
            {"columns", {"inscol T 0", "rmcol T 0", "rmcol T 1", "inscol F 0", "set F 0", "rmcol F 0"}},
            {"resets and sorts",
             {"clear T", "fill T 3", "sort T", "clear L", "fill L 2", "sort L", "set T 0", "clear F", "insc T 0 0"}},
            {"sources",
             {"remove L", "add L", "remove F", "insert F 0", "drop F", "ins T 1", "remove T", "add T", "insc T 1 0",
              "remove L"}},
            {"deleted mid-script", {"delete T", "ins L 0", "delete L", "ins F 0", "add X", "delete F", "rm X 0"}},
        };
        // Every script runs twice, with the sources at the top level and under a root row.
        for (bool rows : {false, true}) {
            for (const auto& s : scripts)
                QTest::addRow("%s%s", s.first, rows ? ", root rows" : "") << rows << s.second;
        }
    }

    void scripts()
    {
        QFETCH(bool, rootRows);
        QFETCH(QStringList, script);
        Combination_Model model;
        model.SetRootModel(makeRoot(rootRows, &model));
        Tester tester(&model, qtTest);
        // QPointer entries become null once a source is deleted, so the map never holds a dangling
        // pointer after "drop" or "delete".
        QMap<QString, QPointer<QAbstractItemModel>> sources;
        sources[QStringLiteral("T")] = makeTree(QStringLiteral("t"), 3, 2, this);
        sources[QStringLiteral("L")] = makeList(QStringLiteral("l"), 3, this);
        sources[QStringLiteral("F")] = makeTree(QStringLiteral("f"), 2, 0, this);
        sources[QStringLiteral("X")] = makeTree(QStringLiteral("x"), 2, 1, this);
        // The test's own record of which sources are shown and in what order; every step below has
        // to keep it in line with the model. X starts unlisted and joins through "add X".
        QStringList listed{QStringLiteral("T"), QStringLiteral("L"), QStringLiteral("F")};
        for (const QString& name : listed)
            QVERIFY(model.AddModel(sources.value(name)));
        QTreeView view;
        view.setModel(&model);
        view.expandAll();
        int serial = 0;

        for (const QString& line : script) {
            const QStringList step = line.split(QLatin1Char(' '));
            // Every shown cell with the source cell it shows.
            QList<QPair<QPersistentModelIndex, QPersistentModelIndex>> pairs;
            // A std::function so that the lambda can call itself. It descends through column 0
            // only and skips cells that belong to the root model, which have no source cell to
            // follow.
            const std::function<void(const QModelIndex&)> collect = [&](const QModelIndex& parent) {
                for (int r = 0; r < model.rowCount(parent); ++r) {
                    for (int c = 0; c < model.columnCount(parent); ++c) {
                        const QModelIndex index = model.index(r, c, parent);
                        const QModelIndex source = model.MapToSource(index);
                        if (source.isValid() && source.model() != model.GetRootModel())
                            pairs.append({QPersistentModelIndex(index), QPersistentModelIndex(source)});
                    }
                    collect(model.index(r, 0, parent));
                }
            };
            // Collected again before every step, so each step is judged by the mapping that was in
            // place just before it.
            collect(QModelIndex());

            const QString op = step.at(0);
            const QString name = step.value(1);
            if (op == QLatin1String("add")) {
                QVERIFY(model.AddModel(sources.value(name)));
                listed.append(name);
            } else if (op == QLatin1String("insert")) {
                // Position 0 corresponds to prepend() on the list, as "add" corresponds to
                // append().
                QVERIFY(model.InsertModel(0, sources.value(name)));
                listed.prepend(name);
            } else if (op == QLatin1String("remove")) {
                QVERIFY(model.RemoveModel(sources.value(name)));
                listed.removeAll(name);
            } else if (op == QLatin1String("drop")) {
                // DeleteModel() destroys the source too, while "remove" above leaves it alive so
                // that a later step can list it again.
                QVERIFY(model.DeleteModel(sources.value(name)));
                listed.removeAll(name);
            } else if (op == QLatin1String("delete")) {
                QTest::ignoreMessage(QtWarningMsg, "---CCombination_ModelPrivate::OnSourceModelDestroyed--");
                // Deletes the source behind the model's back, which is why the warning is
                // registered first.
                delete sources.value(name);
                listed.removeAll(name);
            } else {
                BrenquilTest::runSourceStep(step, sources, serial);
            }

            QList<QAbstractItemModel*> live;
            for (const QString& n : qAsConst(listed))
                live.append(sources.value(n));
            // Rebuilds the expected text from the listed sources alone, so the model must match in
            // content and order after every single step.
            QCOMPARE(dumpProxy(model), dumpSources(live));
            for (const auto& pair : qAsConst(pairs)) {
                // An index may die along with its row or source, so invalid ones are skipped. One
                // that is still valid must have a living source cell that maps back to it; the
                // failure message names the step.
                if (!pair.first.isValid())
                    continue;
                QVERIFY2(pair.second.isValid(), qPrintable(line));
                QCOMPARE(model.MapFromSource(pair.second), QModelIndex(pair.first));
            }
            // Writes reach the cell shown.
            const QModelIndex top = rootRows ? model.index(0, 0) : QModelIndex();
            if (model.rowCount(top) > 0) {
                const QModelIndex last = model.index(model.rowCount(top) - 1, 0, top);
                // Writes to the last row, which belongs to the last block with rows, so a wrong
                // block offset would send the text to another cell. It is then read back from both
                // the source and the model.
                QVERIFY(model.setData(last, QStringLiteral("w%1").arg(serial)));
                QCOMPARE(model.MapToSource(last).data().toString(), QStringLiteral("w%1").arg(serial));
                QCOMPARE(last.data().toString(), QStringLiteral("w%1").arg(serial));
            }
            // Opens rows added by this step, so the view has read them before the next change.
            view.expandAll();
        }
        // Deletes the sources still parented to this object, so the next script starts without
        // leftovers; those deleted during the script are no longer among its children.
        qDeleteAll(findChildren<QAbstractItemModel*>());
    }
};

BRENQUIL_TEST_MAIN(TestCombination_Model)
#include "tst_combination_model.moc"
