/*
 * Checks a layout description that behaves as a value, and the store that owns such descriptions
 * by pointer. A LayoutElementConfig carries settings and a list of cells, and works out from the
 * cell spans how many unit cells they cover. A LayoutElementMgr keeps one config per split type in
 * order of insertion and deletes what is replaced, removed or left at its end. The store tests
 * fill it with TrackedConfig objects, whose destructors write a tag to a list, so that each
 * deletion and its order can be compared.
 */
#include "TestFixture.h"

#include "layouts/LayoutElementConfig.h"

#include <climits>

using morvu::LayoutElementConfig;
using morvu::LayoutElementMgr;
using morvu::struLayoutElementData;
using morvu::struSplitTypeData;
using Type = morvu::struSplitTypeData::SplitType;

// Lets virtualCount_data use whole vectors as a test column. The macro has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(QVector<struLayoutElementData>)

namespace {

struLayoutElementData cell(const QString& kind, int id, int row, int column, int rowSpan, int columnSpan)
{
    struLayoutElementData c;
    c.type = kind;
    c.id = id;
    c.row = row;
    c.column = column;
    c.rowSpan = rowSpan;
    c.columnSpan = columnSpan;
    return c;
}

// Records its own destruction, so the store's deletions can be watched.
class TrackedConfig : public LayoutElementConfig
{
public:
    // The type is set before the object reaches the store, which files it by that type. The list
    // behind deleted must outlive the object, since the destructor writes to it.
    TrackedConfig(Type type, QList<int>* deleted, int tag) : m_deleted(deleted), m_tag(tag)
    {
        SetLayoutSplitType(type);
    }
    ~TrackedConfig() override { m_deleted->append(m_tag); }

private:
    QList<int>* m_deleted;
    int m_tag;
};

// Asks the listed objects for their types, so the result shows the order of the store as well as
// what it holds.
QVector<Type> storeOrder(LayoutElementMgr& store)
{
    QVector<LayoutElementConfig*> configs;
    store.GetLayoutElementConfigs(configs);
    QVector<Type> types;
    for (LayoutElementConfig* c : configs)
        types.append(c->GetLayoutSplitType());
    return types;
}

} // namespace

class TestLayoutElementConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        const struLayoutElementData c;
        QVERIFY(c.type.isEmpty());
        // 0 is a real id, row and column, so a number that was not set is -1.
        QCOMPARE(QVector<int>({c.id, c.row, c.column, c.rowSpan, c.columnSpan}), QVector<int>(5, -1));
        const morvu::LayoutConfigStruct s;
        QVERIFY(s.name.isEmpty());
        QCOMPARE(s.type, struSplitTypeData::SplitNone);

        LayoutElementConfig config;
        QVERIFY(config.GetLayoutName().isEmpty());
        QCOMPARE(config.GetLayoutSplitType(), struSplitTypeData::SplitNone);
        QCOMPARE(config.GetLayoutWndCount(), 0);
        QVERIFY(config.GetLayoutRowstretch().isEmpty());
        QVERIFY(config.GetLayoutColumnstretch().isEmpty());
        QCOMPARE(config.Size(), 0);
        QCOMPARE(config.GetLayoutVirtualWndCount(), 0);
    }

    void valueSemanticsAndCells()
    {
        LayoutElementConfig a;
        a.SetLayoutName(QStringLiteral("Six"));
        a.SetLayoutSplitType(struSplitTypeData::SplitStandard3);
        // This count is stored as given and is not derived from the cells: it stays 6 with the two
        // cells added below.
        a.SetLayoutWndCount(6);
        a.SetLayoutRowstretch(QStringLiteral("1,1,1"));
        a.SetLayoutColumnstretch(QStringLiteral("2,1"));
        a.AddElementItem(cell(QStringLiteral("QWidget"), 0, 0, 0, 2, 2));
        a.AddElementItem(cell(QStringLiteral("QSpacerItem"), 1, 2, 0, 1, 1));

        LayoutElementConfig b(a);
        LayoutElementConfig c;
        c = a;
        // Runs the same checks on the copy constructor's result and on the assigned object.
        for (LayoutElementConfig* copy : {&b, &c}) {
            QCOMPARE(copy->GetLayoutName(), QStringLiteral("Six"));
            QCOMPARE(copy->GetLayoutSplitType(), struSplitTypeData::SplitStandard3);
            QCOMPARE(copy->GetLayoutWndCount(), 6);
            QCOMPARE(copy->GetLayoutRowstretch(), QStringLiteral("1,1,1"));
            QCOMPARE(copy->GetLayoutColumnstretch(), QStringLiteral("2,1"));
            QCOMPARE(copy->Size(), 2);
            QCOMPARE(copy->GetElementItem(1)->type, QStringLiteral("QSpacerItem"));
        }
        // Copies are independent.
        b.GetElementItem(0)->row = 7;
        QCOMPARE(a.GetElementItem(0)->row, 0);

        // An index equal to Size() names no cell.
        QVERIFY(!a.GetElementItem(2));
        // The index is unsigned, so UINT_MAX is the largest one possible. Reading out of range
        // gives null, and removing out of range changes nothing.
        QVERIFY(!a.GetElementItem(UINT_MAX));
        a.RemoveElementItem(2);
        a.RemoveElementItem(UINT_MAX);
        QCOMPARE(a.Size(), 2);
        // The cells behind a removed one move up: the spacer goes from index 1 to 0.
        a.RemoveElementItem(0);
        QCOMPARE(a.Size(), 1);
        QCOMPARE(a.GetElementItem(0)->type, QStringLiteral("QSpacerItem"));
        QCOMPARE(a.GetElementItems()->size(), 1);

        // Drops the cells only; the name, the count and the stretches stay.
        a.Clear();
        QCOMPARE(a.Size(), 0);
        QCOMPARE(a.GetLayoutName(), QStringLiteral("Six"));
        QCOMPARE(a.GetLayoutWndCount(), 6);
        QCOMPARE(a.GetLayoutRowstretch(), QStringLiteral("1,1,1"));
    }

    // The count is the sum of rowSpan * columnSpan over the cells, whatever their kind, limited to
    // the range of int.
    void virtualCount_data()
    {
        QTest::addColumn<QVector<struLayoutElementData>>("cells");
        QTest::addColumn<int>("expected");
        const QString w = QStringLiteral("QWidget");
        // One cell of 2 * 2 = 4 and five of 1 make 9; the spacer at i == 3 counts like the others.
        QVector<struLayoutElementData> nine{cell(w, 0, 0, 0, 2, 2)};
        for (int i = 1; i <= 5; ++i)
            nine.append(cell(i == 3 ? QStringLiteral("QSpacerItem") : w, i, 0, 0, 1, 1));
        QTest::newRow("2x2 and five 1x1, one a spacer") << nine << 9;
        QTest::newRow("unknown kinds count")
            << QVector<struLayoutElementData>{cell(QStringLiteral("Foo"), 0, 0, 0, 3, 1)} << 3;
        // Both spans are -1 by default, and -1 * -1 = 1.
        QTest::newRow("default cell") << QVector<struLayoutElementData>{struLayoutElementData()} << 1;
        QTest::newRow("saturates at INT_MAX")
            << QVector<struLayoutElementData>{cell(w, 0, 0, 0, INT_MAX, INT_MAX), cell(w, 1, 0, 0, INT_MAX, INT_MAX)}
            << INT_MAX;
        // 65536 * 32768 is 2147483648, one more than INT_MAX, and two of them make 2 to the power
        // of 32, which would wrap to 0 in 32 bits.
        QTest::newRow("sum past INT_MAX")
            << QVector<struLayoutElementData>{cell(w, 0, 0, 0, 65536, 32768), cell(w, 0, 0, 0, 65536, 32768)}
            << INT_MAX;
        QTest::newRow("negative spans") << QVector<struLayoutElementData>{cell(w, 0, 0, 0, INT_MIN, INT_MAX)}
                                        << INT_MIN;
    }

    void virtualCount()
    {
        QFETCH(QVector<struLayoutElementData>, cells);
        QFETCH(int, expected);
        LayoutElementConfig config;
        for (const struLayoutElementData& c : cells)
            config.AddElementItem(c);
        QCOMPARE(config.GetLayoutVirtualWndCount(), expected);
    }

    void storeReplacesAndOrders()
    {
        // Declared outside the inner block, because the store's destructor still adds tags to it
        // at the end of that block.
        QList<int> deleted;
        {
            LayoutElementMgr store;
            // Clearing an empty store and deleting a type it lacks must both do nothing.
            store.Clear();
            store.DelLayoutElementConfig(struSplitTypeData::SplitStandard4);
            QCOMPARE(store.Size(), 0);

            auto* first4 = new TrackedConfig(struSplitTypeData::SplitStandard4, &deleted, 1);
            auto* only8 = new TrackedConfig(struSplitTypeData::SplitStandard8, &deleted, 2);
            auto* second4 = new TrackedConfig(struSplitTypeData::SplitStandard4, &deleted, 3);
            store.AddLayoutElementConfig(first4);
            store.AddLayoutElementConfig(only8);
            // Replaces first4, which the store deletes at once, as tag 1 shows. The new object
            // goes to the end instead of taking the old place, so the order becomes 8, 4.
            store.AddLayoutElementConfig(second4);
            QCOMPARE(deleted, QList<int>{1});
            QCOMPARE(store.Size(), 2);
            QCOMPARE(storeOrder(store),
                     (QVector<Type>{struSplitTypeData::SplitStandard8, struSplitTypeData::SplitStandard4}));
            QCOMPARE(store.GetLayoutElementConfig(struSplitTypeData::SplitStandard4), second4);
            QVERIFY(!store.GetLayoutElementConfig(struSplitTypeData::SplitStandard1));

            // The listing replaces what the vector held.
            LayoutElementConfig stranger;
            // Three entries against two in the store show that the vector is cut to size. The old
            // pointers are only dropped: stranger lives on the stack and must not be deleted.
            QVector<LayoutElementConfig*> out{&stranger, &stranger, &stranger};
            store.GetLayoutElementConfigs(out);
            QCOMPARE(out, (QVector<LayoutElementConfig*>{only8, second4}));

            store.DelLayoutElementConfig(struSplitTypeData::SplitStandard15);
            QCOMPARE(store.Size(), 2);
            store.DelLayoutElementConfig(struSplitTypeData::SplitStandard8);
            QCOMPARE(deleted, (QList<int>{1, 2}));
            QCOMPARE(storeOrder(store), QVector<Type>{struSplitTypeData::SplitStandard4});

            // Any number is a type that can be stored.
            store.AddLayoutElementConfig(new TrackedConfig(static_cast<Type>(-7), &deleted, 4));
            QCOMPARE(store.Size(), 2);
            store.AddLayoutElementConfig(nullptr);
            QCOMPARE(store.Size(), 2);
        }
        // The store deleted its last two objects on destruction. Their order is left open, so only
        // the presence of tags 3 and 4 is checked.
        QCOMPARE(deleted.size(), 4);
        QVERIFY(deleted.contains(3));
        QVERIFY(deleted.contains(4));
    }

    void storeTakesBackItsOwnObject()
    {
        QList<int> deleted;
        LayoutElementMgr store;
        auto* a = new TrackedConfig(struSplitTypeData::SplitStandard8, &deleted, 1);
        auto* b = new TrackedConfig(struSplitTypeData::SplitStandard4, &deleted, 2);
        store.AddLayoutElementConfig(a);
        store.AddLayoutElementConfig(b);

        // Handed back under its own type: kept, moved to the end.
        store.AddLayoutElementConfig(a);
        QVERIFY(deleted.isEmpty());
        QCOMPARE(store.GetLayoutElementConfig(struSplitTypeData::SplitStandard8), a);
        QCOMPARE(storeOrder(store),
                 (QVector<Type>{struSplitTypeData::SplitStandard4, struSplitTypeData::SplitStandard8}));

        // Handed back under another type: leaves its old slot, replaces the new one's object.
        a->SetLayoutSplitType(struSplitTypeData::SplitStandard4);
        store.AddLayoutElementConfig(a);
        QCOMPARE(deleted, QList<int>{2});
        QCOMPARE(store.Size(), 1);
        QVERIFY(!store.GetLayoutElementConfig(struSplitTypeData::SplitStandard8));
        QCOMPARE(store.GetLayoutElementConfig(struSplitTypeData::SplitStandard4), a);

        store.Clear();
        // Tag 1 turns up once, although a was handed over three times.
        QCOMPARE(deleted, (QList<int>{2, 1}));
        QCOMPARE(store.Size(), 0);
        QVERIFY(storeOrder(store).isEmpty());
    }
};

BRENQUIL_TEST_MAIN(TestLayoutElementConfig)
#include "tst_layoutelementconfig.moc"
