#include "ModelScript.h"
#include "TestFixture.h"

#include "itemviews/CombinationModel.h"
#include "itemviews/ItemDataRole.h"

#include <QAbstractItemModelTester>

#include <memory>

using namespace morvu;
using BrenquilTest::dumpLevel;
using BrenquilTest::dumpSources;
using BrenquilTest::makeTree;

namespace {

using Tester = QAbstractItemModelTester;
const auto qtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// The host's own model, with the protected interface opened for the test.
class Copying : public CombinationModel
{
public:
    explicit Copying(QObject* parent = nullptr) : CombinationModel(parent) {}
    ~Copying() override = default;
    using CombinationModel::GetAllModels;
    using CombinationModel::GetModel;
    using CombinationModel::GetSourceModel;
    using CombinationModel::MapFromSource;
    using CombinationModel::MapToSource;
    using CombinationModel::RemoveAllModels;
    using CombinationModel::RemoveModel;
    using CombinationModel::sort;
};

QStandardItemModel* flat(const QString& name, int rows, QObject* parent = nullptr)
{
    return makeTree(name, rows, 0, parent);
}

QString dumpCopy(const Copying& model)
{
    return dumpLevel(&model, model.RootIndex());
}

// Every copied cell of column 0 is written through and must reach the source
// cell it shows (and the copy follows).
void checkSetSourceData(Copying& model, const QModelIndex& parent, int& serial)
{
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex copy = model.index(r, 0, parent);
        const QModelIndex source = model.MapToSource(copy);
        QVERIFY(source.isValid());
        QCOMPARE(source.data().toString(), copy.data().toString());
        const QString text = QStringLiteral("s%1").arg(serial++);
        QVERIFY(model.SetSourceData(copy, text, Qt::DisplayRole));
        QCOMPARE(source.data().toString(), text);
        QCOMPARE(copy.data().toString(), text);
        checkSetSourceData(model, copy, serial);
    }
}

} // namespace

class TestCombinationModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        const QMetaObject* mo = &CombinationModel::staticMetaObject;
        const QStringList expected{"SignalModelAboutToBeInserted(QStandardItemModel*)",
                                   "SignalModelInserted(QStandardItemModel*)",
                                   "OnSourceRowsInserted(QModelIndex,int,int)",
                                   "OnSourceRowsAboutToBeRemoved(QModelIndex,int,int)",
                                   "OnSourceDataChanged(QModelIndex,QModelIndex)",
                                   "OnSourceRemoveKeyRole(QModelIndex,int)",
                                   "OnDestroyed(QObject*)",
                                   "OnRowsInsertedThis(QModelIndex,int,int)",
                                   "OnRowsRemovedThis(QModelIndex,int,int)"};
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, expected);
    }

    void blocksFollowEachOther()
    {
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 1));
        std::unique_ptr<QStandardItemModel> c(flat(QStringLiteral("c"), 1));
        Copying model;
        Tester tester(&model, qtTest);
        QVERIFY(dynamic_cast<const StandardItem*>(model.itemPrototype()));
        QVERIFY(model.AddModel(a.get()));
        QVERIFY(model.AddModel(b.get()));
        QCOMPARE(dumpCopy(model), QStringLiteral("a0|w0,a1|w1,b0|w0"));
        a->appendRow(new QStandardItem(QStringLiteral("a2")));
        QCOMPARE(dumpCopy(model), QStringLiteral("a0|w0,a1|w1,a2,b0|w0"));

        QStringList order;
        connect(&model, &CombinationModel::SignalModelAboutToBeInserted, this,
                [&] { order << QStringLiteral("about:%1").arg(model.rowCount()); });
        connect(&model, &CombinationModel::SignalModelInserted, this,
                [&] { order << QStringLiteral("done:%1").arg(model.rowCount()); });
        QVERIFY(model.InsertModel(0, c.get()));
        QCOMPARE(order, (QStringList{QStringLiteral("about:4"), QStringLiteral("done:5")}));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("c0"));
        QCOMPARE(model.GetSourceModel(model.index(1, 0)), a.get());
        QCOMPARE(model.GetModel(model.index(4, 1)), b.get());
        QCOMPARE(model.GetModel(2), b.get());
        QVERIFY(!model.GetModel(3));
        QVERIFY(!model.GetModel(-1));
        QVector<QStandardItemModel*> all;
        model.GetAllModels(all);
        QCOMPARE(all, (QVector<QStandardItemModel*>{c.get(), a.get(), b.get()}));
        QCOMPARE(model.MapFromSource(a->index(2, 0)), model.index(3, 0));

        // Deleting A drops its block only.
        a.reset();
        QCOMPARE(dumpCopy(model), QStringLiteral("c0|w0,b0|w0"));
        QVERIFY(model.RemoveModel(c.get()));
        QVERIFY(!model.RemoveModel(c.get()));
        c->appendRow(new QStandardItem(QStringLiteral("c1")));
        QCOMPARE(dumpCopy(model), QStringLiteral("b0|w0"));
        model.RemoveAllModels();
        QCOMPARE(model.rowCount(), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<uint>("position");
        QTest::newRow("listed") << QStringLiteral("listed") << 0u;
        QTest::newRow("null") << QStringLiteral("null") << 0u;
        QTest::newRow("position 5") << QStringLiteral("new") << 5u;
        QTest::newRow("UINT_MAX") << QStringLiteral("new") << UINT_MAX;
        QTest::newRow("self") << QStringLiteral("self") << 0u;
        QTest::newRow("mutual") << QStringLiteral("mutual") << 0u;
        QTest::newRow("three in a ring") << QStringLiteral("ring") << 0u;
    }

    void refusals()
    {
        QFETCH(QString, which);
        QFETCH(uint, position);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 1));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 1));
        std::unique_ptr<QStandardItemModel> fresh(flat(QStringLiteral("n"), 1));
        Copying other;
        Copying third;
        Copying model;
        Tester tester(&model, qtTest);
        QVERIFY(model.AddModel(a.get()));
        QVERIFY(model.AddModel(b.get()));
        QStandardItemModel* candidate = fresh.get();
        if (which == QLatin1String("listed"))
            candidate = a.get();
        else if (which == QLatin1String("null"))
            candidate = nullptr;
        else if (which == QLatin1String("self"))
            candidate = &model;
        else if (which == QLatin1String("mutual")) {
            QVERIFY(other.AddModel(&model));
            candidate = &other;
        } else if (which == QLatin1String("ring")) {
            QVERIFY(third.AddModel(&model));
            QVERIFY(other.AddModel(&third));
            candidate = &other;
        }
        const QString before = dumpCopy(model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy about(&model, &CombinationModel::SignalModelAboutToBeInserted);
        QVERIFY(!model.InsertModel(position, candidate));
        QCOMPARE(dumpCopy(model), before);
        QCOMPARE(inserted.count() + about.count(), 0);

        // Rows already under the root before the first source.
        Copying host;
        host.appendRow(new QStandardItem(QStringLiteral("host")));
        QVERIFY(!host.AddModel(fresh.get()));
    }

    void editsAndRoleRemoval()
    {
        StandardItemModel source;
        source.appendRow({new StandardItem(QStringLiteral("a0")), new StandardItem(QStringLiteral("x"))});
        source.item(0)->appendRow(new StandardItem(QStringLiteral("a0.0")));
        Copying model;
        Tester tester(&model, qtTest);
        QVERIFY(model.AddModel(&source));
        // The model's own setData changes the copy only.
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("copy only")));
        QCOMPARE(source.item(0, 1)->text(), QStringLiteral("x"));
        QVERIFY(model.SetSourceData(model.index(0, 1), QStringLiteral("both"), Qt::DisplayRole));
        QCOMPARE(source.item(0, 1)->text(), QStringLiteral("both"));
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("both"));

        source.item(0)->setData(7, Qt::UserRole);
        QCOMPARE(model.index(0, 0).data(Qt::UserRole).toInt(), 7);
        QSignalSpy removed(&model, &StandardItemModel::SignalRemoveKeyRole);
        source.setData(source.index(0, 0), QVariant(), Qt::UserRole);
        QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
        QCOMPARE(removed.count(), 1);

        // Inserted rows come without their children; sort changes nothing.
        auto* withChild = new StandardItem(QStringLiteral("a1"));
        withChild->appendRow(new StandardItem(QStringLiteral("a1.0")));
        source.appendRow(withChild);
        source.item(0)->appendRow(new StandardItem(QStringLiteral("a0.1")));
        QCOMPARE(dumpCopy(model), QStringLiteral("a0|both[a0.0,a0.1],a1"));
        model.sort(0, Qt::DescendingOrder);
        QCOMPARE(dumpCopy(model), QStringLiteral("a0|both[a0.0,a0.1],a1"));
    }

    void uncopiedParents_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("depth");
        QTest::newRow("insert, depth 2") << true << 2;
        QTest::newRow("insert, depth 3") << true << 3;
        QTest::newRow("remove, depth 2") << false << 2;
        QTest::newRow("remove, depth 3") << false << 3;
    }

    void uncopiedParents()
    {
        QFETCH(bool, insert);
        QFETCH(int, depth);
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 2));
        Copying model;
        Tester tester(&model, qtTest);
        model.AddModel(a.get());
        model.AddModel(b.get());
        // Appended with its subtree: the copy has the row only.
        auto* p = new QStandardItem(QStringLiteral("p"));
        auto* p0 = new QStandardItem(QStringLiteral("p.0"));
        auto* p00 = new QStandardItem(QStringLiteral("p.0.0"));
        p00->appendRow(new QStandardItem(QStringLiteral("p.0.0.0")));
        p0->appendRow(new QStandardItem(QStringLiteral("p.0.1")));
        p0->insertRow(0, p00);
        p->appendRow(p0);
        a->appendRow(p);
        const QString before = dumpCopy(model);
        QCOMPARE(before, QStringLiteral("a0|w0,a1|w1,p,b0|w0,b1|w1"));
        QStandardItem* parent = depth == 2 ? p0 : p00;
        if (insert)
            parent->insertRow(0, new QStandardItem(QStringLiteral("new")));
        else
            parent->removeRow(0);
        QCOMPARE(dumpCopy(model), before);
        int serial = 0;
        checkSetSourceData(model, model.RootIndex(), serial);
    }

    void resetAndSortCopyAgain()
    {
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("a"), 3, 1));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 2));
        Copying model;
        Tester tester(&model, qtTest);
        model.AddModel(a.get());
        model.AddModel(b.get());
        int serial = 0;
        a->clear();
        QCOMPARE(dumpCopy(model), QStringLiteral("b0|w0,b1|w1"));
        a->appendRow(new QStandardItem(QStringLiteral("z")));
        a->appendRow(new QStandardItem(QStringLiteral("y")));
        a->item(0)->appendRow(new QStandardItem(QStringLiteral("z.0")));
        checkSetSourceData(model, QModelIndex(), serial);
        const QString unsorted = dumpSources({a.get(), b.get()});
        QCOMPARE(dumpCopy(model), unsorted);
        a->item(0)->setText(QStringLiteral("zz"));
        a->sort(0);
        QCOMPARE(dumpCopy(model), dumpSources({a.get(), b.get()}));
        QCOMPARE(model.index(0, 0).data().toString(), a->item(0)->text());
        checkSetSourceData(model, QModelIndex(), serial);
        QCOMPARE(dumpCopy(model), dumpSources({a.get(), b.get()}));
    }

    void foreignIndexes()
    {
        std::unique_ptr<QStandardItemModel> a(makeTree(QStringLiteral("a"), 2, 1));
        std::unique_ptr<QStandardItemModel> stranger(makeTree(QStringLiteral("s"), 2, 1));
        Copying model;
        Tester tester(&model, qtTest);
        model.AddModel(a.get());
        const QModelIndex foreign = stranger->index(1, 0);
        QVERIFY(!model.GetSourceModel(foreign));
        QVERIFY(!model.MapToSource(foreign).isValid());
        QVERIFY(!model.SetSourceData(foreign, QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.MapFromSource(foreign).isValid());
        QCOMPARE(stranger->item(1)->text(), QStringLiteral("s1"));
        QCOMPARE(a->item(1)->text(), QStringLiteral("a1"));
        // The model's own copies of a source index still map.
        QCOMPARE(model.MapFromSource(a->index(0, 0, a->index(1, 0))), model.index(0, 0, model.index(1, 0)));
    }

    void rootIndex()
    {
        std::unique_ptr<QStandardItemModel> a(flat(QStringLiteral("a"), 2));
        std::unique_ptr<QStandardItemModel> b(flat(QStringLiteral("b"), 1));
        Copying model;
        Tester tester(&model, qtTest);
        model.appendRow(new QStandardItem(QStringLiteral("host0")));
        model.appendRow(new QStandardItem(QStringLiteral("host1")));
        model.SetRootIndex(model.index(1, 0));
        QVERIFY(model.AddModel(a.get()));
        QCOMPARE(dumpLevel(&model, QModelIndex()), QStringLiteral("host0,host1[a0|w0,a1|w1]"));

        // The root stays while sources are listed.
        QTest::ignoreMessage(QtDebugMsg, "CombinationModel: the root index stays while sources are listed");
        model.SetRootIndex(model.index(0, 0));
        QCOMPARE(model.RootIndex(), model.index(1, 0));
        QVERIFY(model.AddModel(b.get()));
        int serial = 0;
        checkSetSourceData(model, model.RootIndex(), serial);

        // With the root row gone the sources are forgotten.
        model.removeRow(1);
        QVector<QStandardItemModel*> all;
        model.GetAllModels(all);
        QVERIFY(all.isEmpty());
        a->appendRow(new QStandardItem(QStringLiteral("late")));
        b->removeRow(0);
        QCOMPARE(dumpLevel(&model, QModelIndex()), QStringLiteral("host0"));
        QVERIFY(!model.AddModel(a.get()));
    }

    void scripts_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::newRow("block edges") << QStringList{"ins T 0",  "ins T 4", "rm T 0",  "ins F 2",
                                                    "rm F 0 3", "ins F 0", "rm T 0 4"};
        QTest::newRow("children") << QStringList{"insc T 0 0", "insc T 2 0", "rmc T 0 1",
                                                 "setc T 0 0", "rm T 0",     "rmc T 1 0"};
        QTest::newRow("data") << QStringList{"set T 1", "setc T 0 1", "set F 1"};
        QTest::newRow("resets and sorts")
            << QStringList{"clear T", "fill T 3 bare", "sort T", "set T 0", "clear F", "fill F 1 bare", "sort F"};
        QTest::newRow("sources") << QStringList{"remove F", "insert F 0", "ins T 1", "remove T", "add T", "insc T 1 0"};
        QTest::newRow("deleted mid-script") << QStringList{"delete T", "ins F 0", "add X", "delete F", "rm X 0"};
    }

    void scripts()
    {
        QFETCH(QStringList, script);
        QMap<QString, QPointer<QAbstractItemModel>> sources;
        sources[QStringLiteral("T")] = makeTree(QStringLiteral("t"), 3, 2);
        sources[QStringLiteral("F")] = makeTree(QStringLiteral("f"), 2, 0);
        sources[QStringLiteral("X")] = makeTree(QStringLiteral("x"), 2, 1);
        Copying model;
        Tester tester(&model, qtTest);
        QStringList listed{QStringLiteral("T"), QStringLiteral("F")};
        auto standard = [&](const QString& name) { return qobject_cast<QStandardItemModel*>(sources.value(name)); };
        for (const QString& name : listed)
            QVERIFY(model.AddModel(standard(name)));
        int serial = 0;
        for (const QString& line : script) {
            const QStringList step = line.split(QLatin1Char(' '));
            const QString op = step.at(0);
            const QString name = step.value(1);
            if (op == QLatin1String("add")) {
                QVERIFY(model.AddModel(standard(name)));
                listed.append(name);
            } else if (op == QLatin1String("insert")) {
                QVERIFY(model.InsertModel(0, standard(name)));
                listed.prepend(name);
            } else if (op == QLatin1String("remove")) {
                QVERIFY(model.RemoveModel(standard(name)));
                listed.removeAll(name);
            } else if (op == QLatin1String("delete")) {
                delete sources.value(name);
                listed.removeAll(name);
            } else {
                BrenquilTest::runSourceStep(step, sources, serial);
            }
            QList<QAbstractItemModel*> live;
            for (const QString& n : qAsConst(listed))
                live.append(sources.value(n));
            QCOMPARE(dumpCopy(model), dumpSources(live));
            checkSetSourceData(model, QModelIndex(), serial);
        }
        for (const auto& source : qAsConst(sources))
            delete source.data();
    }
};

BRENQUIL_TEST_MAIN(TestCombinationModel)
#include "tst_combinationmodel.moc"
