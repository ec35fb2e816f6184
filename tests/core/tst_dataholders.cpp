/*
 * Exercises the pair records, the id-to-property mapper and the integer point through their public
 * calls alone. Each test builds its own holders and objects, so no state passes from one to the
 * next. The mapper tests bind live QObjects to ids, set a value by id and then read the property
 * back. Where the number of writes matters they bind a Probe, which counts them and can run a
 * callback in the middle of one. The static assertions settle at compile time which types may be
 * deleted through a base pointer.
 */
#include "core/DataHolders.h"

#include "TestFixture.h"

#include <QLabel>
#include <QStandardItem>

#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

using namespace morvu;

static_assert(std::has_virtual_destructor<PairData>::value, "PairData is a polymorphic base");
static_assert(std::has_virtual_destructor<MultiPairData>::value, "MultiPairData is a polymorphic base");
// A virtual member added to either class would stop the build here.
static_assert(!std::is_polymorphic<DataObjectMapper>::value && !std::is_polymorphic<Point>::value, "plain value types");

namespace {

// Counts every write of its property, so repeated and skipped writes show.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)

public:
    QVariant value() const { return m_value; }
    // The property is declared as QVariant, so values of any type arrive unconverted and an
    // invalid one still reaches this setter and is counted.
    void setValue(const QVariant& value)
    {
        // Value and count are updated before the callback runs, so the callback sees the finished
        // write.
        m_value = value;
        ++writes;
        if (onWrite)
            onWrite();
    }

    int writes = 0;
    // Empty by default. It runs inside the mapper's own call, which lets a test change the mapper
    // or its bound objects during a write.
    std::function<void()> onWrite;

private:
    QVariant m_value;
};

// A derived record with a field of its own: deleting it through the base must
// run its destructor (LSan reports the string otherwise).
class Derived : public MultiPairData
{
public:
    QString extra = QString(1000, QLatin1Char('x'));
};

} // namespace

class tst_dataholders : public QObject
{
    Q_OBJECT

private slots:
    void pairData();
    void insertRules();
    void keysEqualAcrossTypes();
    void copiesAndDerivedClasses();
    void listTravelsAsMetaType();

    void mapperWritesBoundObjects();
    void mapperWritesEveryTimeAndOnce();
    void mapperUnknownIdsAndNullObjects();
    void mapperRemoveAndClear();
    void mapperSkipsDestroyedObjects();
    void mapperSurvivesChangesDuringWrites();
    void mapperCopiesAreIndependent();

    void pointSigns_data();
    void pointSigns();
};

void tst_dataholders::pairData()
{
    PairData empty;
    QVERIFY(!empty.GetFirst().isValid());
    QVERIFY(!empty.GetSecond().isValid());

    PairData pair(1, QStringLiteral("one"));
    QCOMPARE(pair.GetFirst(), QVariant(1));
    QCOMPARE(pair.GetSecond(), QVariant(QStringLiteral("one")));

    PairData copy = pair;
    QVERIFY(copy == pair);
    // The pairs differ in the second half only. It is restored below before the first half
    // changes, so each inequality rests on one half alone.
    copy.SetSecond(QStringLiteral("uno"));
    QVERIFY(!(copy == pair));
    copy.SetSecond(QStringLiteral("one"));
    copy.SetFirst(2);
    QVERIFY(!(copy == pair));
    QVERIFY(PairData() == empty);
}

void tst_dataholders::insertRules()
{
    MultiPairData data;
    QVERIFY(!data.GetPairData(1).isValid());

    // Same key and value twice: one pair, so one removal empties it.
    data.InsertPairData(1, QStringLiteral("a"));
    data.InsertPairData(1, QStringLiteral("a"));
    QCOMPARE(data.GetPairData(1), QVariant(QStringLiteral("a")));
    data.RemovePairData(1);
    QVERIFY(!data.GetPairData(1).isValid());

    // A new value replaces in place; an invalid one erases.
    data.InsertPairData(2, QStringLiteral("b"));
    data.InsertPairData(3, QStringLiteral("c"));
    data.InsertPairData(2, QStringLiteral("B"));
    QCOMPARE(data.GetPairData(2), QVariant(QStringLiteral("B")));
    // Because an invalid value erases the pair, an invalid result from GetPairData can be read as
    // "no such key". Key 3 must survive the erasure of its neighbour.
    data.InsertPairData(2, QVariant());
    QVERIFY(!data.GetPairData(2).isValid());
    QCOMPARE(data.GetPairData(3), QVariant(QStringLiteral("c")));
    data.InsertPairData(2, QStringLiteral("again"));
    QCOMPARE(data.GetPairData(2), QVariant(QStringLiteral("again")));

    // Removing a missing key changes nothing.
    data.RemovePairData(42);
    QCOMPARE(data.GetPairData(3), QVariant(QStringLiteral("c")));
}

void tst_dataholders::keysEqualAcrossTypes()
{
    // QVariant's equality, not its type, decides: the int 1 and "1" are one key.
    MultiPairData data;
    data.InsertPairData(1, QStringLiteral("int"));
    QCOMPARE(data.GetPairData(QStringLiteral("1")), QVariant(QStringLiteral("int")));
    // If the two keys were distinct, this would add a second pair and the lookup by int below
    // would still give "int".
    data.InsertPairData(QStringLiteral("1"), QStringLiteral("string"));
    QCOMPARE(data.GetPairData(1), QVariant(QStringLiteral("string")));
    data.RemovePairData(QStringLiteral("1"));
    QVERIFY(!data.GetPairData(1).isValid());
}

void tst_dataholders::copiesAndDerivedClasses()
{
    MultiPairData original;
    original.InsertPairData(0, QStringLiteral("text"));
    MultiPairData copy(original);
    // The copy gets both a changed value and a new key, so storage shared with the original would
    // show in either check.
    copy.InsertPairData(0, QStringLiteral("changed"));
    copy.InsertPairData(1, QStringLiteral("icon"));
    QCOMPARE(original.GetPairData(0), QVariant(QStringLiteral("text")));
    QVERIFY(!original.GetPairData(1).isValid());
    // Assignment replaces the whole content and does not merge: key 1, present only in the copy,
    // has to go.
    copy = original;
    QCOMPARE(copy.GetPairData(0), QVariant(QStringLiteral("text")));
    QVERIFY(!copy.GetPairData(1).isValid());

    // The unique_ptr deletes the Derived object through its base type, which is why the virtual
    // destructor is required.
    std::unique_ptr<MultiPairData> base(new Derived);
    base->InsertPairData(368, 7);
    QCOMPARE(base->GetPairData(368), QVariant(7));
    MultiPairData sliced = *base; // copies the pairs only
    QCOMPARE(sliced.GetPairData(368), QVariant(7));
}

void tst_dataholders::listTravelsAsMetaType()
{
    // qMetaTypeId registers the list type on first use, so it has to run before the lookup by name
    // below can find the id.
    const int id = qMetaTypeId<QList<MultiPairData>>();
    QCOMPARE(QByteArray(QMetaType::typeName(id)), QByteArray("QList<morvu::MultiPairData>"));
    QCOMPARE(QMetaType::type("QList<morvu::MultiPairData>"), id);
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<MultiPairData>())), QByteArray("morvu::MultiPairData"));

    // As the table delegate gets it: a list stored under a role of an item.
    QList<MultiPairData> entries;
    for (int i = 0; i < 3; ++i) {
        MultiPairData entry;
        entry.InsertPairData(0, QStringLiteral("item %1").arg(i));
        entry.InsertPairData(368, i * 10);
        entries.append(entry);
    }
    QStandardItem item;
    item.setData(QVariant::fromValue(entries), Qt::UserRole + 111);
    const QVariant stored = item.data(Qt::UserRole + 111);
    // qvariant_cast returns an empty list when the stored type does not fit, so the type is
    // checked before the content.
    QCOMPARE(stored.userType(), id);
    const QList<MultiPairData> back = qvariant_cast<QList<MultiPairData>>(stored);
    QCOMPARE(back.size(), 3);
    // The last entry was built with i = 2, giving the text "item 2" and the number 2 * 10 = 20.
    QCOMPARE(back.at(2).GetPairData(0), QVariant(QStringLiteral("item 2")));
    QCOMPARE(back.at(2).GetPairData(368), QVariant(20));
}

void tst_dataholders::mapperWritesBoundObjects()
{
    DataObjectMapper mapper;
    QLabel first;
    QLabel second;
    mapper.AddMapping(7, "text", &first);
    QCOMPARE(first.text(), QString()); // nothing written before a value exists
    QVERIFY(!mapper.GetMappedValue(7).isValid());

    QVERIFY(mapper.SetMappedValue(7, QStringLiteral("abc")));
    QCOMPARE(first.text(), QStringLiteral("abc"));
    QCOMPARE(mapper.GetMappedValue(7), QVariant(QStringLiteral("abc")));

    // A later object gets the value at once, under the record's first name.
    mapper.AddMapping(7, "objectName", &second);
    QCOMPARE(second.text(), QStringLiteral("abc"));
    QCOMPARE(second.objectName(), QString());

    // Dynamic properties work the same way.
    QObject plain;
    mapper.AddMapping(8, "state", &plain);
    // QObject::setProperty returns false when it sets a dynamic property, so the true expected
    // here reports that the id has a record, not that the property was declared.
    QVERIFY(mapper.SetMappedValue(8, QStringLiteral("Error")));
    QCOMPARE(plain.property("state"), QVariant(QStringLiteral("Error")));
}

void tst_dataholders::mapperWritesEveryTimeAndOnce()
{
    DataObjectMapper mapper;
    Probe probe;
    mapper.AddMapping(1, "value", &probe);
    QCOMPARE(probe.writes, 0);

    QVERIFY(mapper.SetMappedValue(1, 5));
    QVERIFY(mapper.SetMappedValue(1, 5)); // unchanged: still written
    QCOMPARE(probe.writes, 2);
    QVERIFY(mapper.SetMappedValue(1, QVariant())); // invalid: still written
    QCOMPARE(probe.writes, 3);
    QVERIFY(!probe.value().isValid());

    // Binding the same object again adds no second entry and writes nothing.
    mapper.SetMappedValue(1, 6);
    mapper.AddMapping(1, "value", &probe);
    QCOMPARE(probe.writes, 4);
    mapper.SetMappedValue(1, 7);
    // Four writes so far came from 5, 5, the invalid value and 6. A duplicate entry for the probe
    // would make this one count twice and give 6.
    QCOMPARE(probe.writes, 5);
    QCOMPARE(probe.value(), QVariant(7));
}

void tst_dataholders::mapperUnknownIdsAndNullObjects()
{
    DataObjectMapper mapper;
    QVERIFY(!mapper.SetMappedValue(3, 1));
    QVERIFY(!mapper.GetMappedValue(3).isValid());
    // Removing from an empty mapper must simply return, in all three forms.
    mapper.RemoveMapping(3);
    mapper.RemoveMapping(3, nullptr);
    // nullptr converts to a pointer but not to an int, so this picks the overload that takes an
    // object and searches every record.
    mapper.RemoveMapping(nullptr);

    // A null object still makes the record.
    mapper.AddMapping(3, "value", nullptr);
    QVERIFY(mapper.SetMappedValue(3, 1));
    QCOMPARE(mapper.GetMappedValue(3), QVariant(1));
    mapper.AddMapping(3, "value", nullptr);
    Probe probe;
    // The record was created without an object, yet it kept the property name and the value 1, so
    // the first real object is written on binding.
    mapper.AddMapping(3, "value", &probe);
    QCOMPARE(probe.value(), QVariant(1));
}

void tst_dataholders::mapperRemoveAndClear()
{
    DataObjectMapper mapper;
    Probe a;
    Probe b;
    mapper.AddMapping(1, "value", &a);
    mapper.AddMapping(1, "value", &b);
    mapper.AddMapping(2, "value", &b);

    // Only the binding of a to record 1 goes. The 10 set next therefore reaches b alone.
    mapper.RemoveMapping(1, &a);
    mapper.SetMappedValue(1, 10);
    QCOMPARE(a.writes, 0);
    QCOMPARE(b.writes, 1);

    mapper.RemoveMapping(&b); // from every record
    mapper.SetMappedValue(1, 11);
    mapper.SetMappedValue(2, 12);
    QCOMPARE(b.writes, 1);

    mapper.AddMapping(2, "value", &a); // record 2 holds 12: written at once
    QCOMPARE(a.value(), QVariant(12));
    // Drops the bound objects but keeps records, values and property names: setting id 2 still
    // succeeds, a stays at one write, and id 1 still holds 11.
    mapper.ClearAllMappingObjects();
    QVERIFY(mapper.SetMappedValue(2, 13));
    QCOMPARE(a.writes, 1);
    QCOMPARE(mapper.GetMappedValue(1), QVariant(11));
    // The name "other" is ignored even though the record has no objects left, because the record
    // keeps the name it was created with. The 11 lands in "value".
    mapper.AddMapping(1, "other", &a); // value known: written at once
    QCOMPARE(a.value(), QVariant(11));

    // Without an object argument the record itself goes, value included, and record 2 is
    // untouched.
    mapper.RemoveMapping(1);
    QVERIFY(!mapper.SetMappedValue(1, 14));
    QVERIFY(!mapper.GetMappedValue(1).isValid());
    QVERIFY(mapper.SetMappedValue(2, 15));

    mapper.ClearAllMapping();
    QVERIFY(!mapper.SetMappedValue(2, 16));
}

void tst_dataholders::mapperSkipsDestroyedObjects()
{
    DataObjectMapper mapper;
    Probe survivor;
    auto* gone = new Probe;
    mapper.AddMapping(4, "value", gone);
    mapper.AddMapping(4, "value", &survivor);
    // Nothing tells the mapper explicitly, so it has to notice by itself that the object is gone
    // before the next write.
    delete gone;

    QVERIFY(mapper.SetMappedValue(4, 1));
    QCOMPARE(survivor.value(), QVariant(1));
    mapper.RemoveMapping(4, &survivor);
    // The record has no live object now, but it still exists, and that alone decides the result.
    QVERIFY(mapper.SetMappedValue(4, 2));
    QCOMPARE(survivor.writes, 1);
}

// A property write runs host code; that code may delete a later bound object
// or drop the very record being written.
void tst_dataholders::mapperSurvivesChangesDuringWrites()
{
    DataObjectMapper mapper;
    Probe first;
    auto* second = new Probe;
    // Turns null once the object is deleted, so the callback can run again without deleting it
    // twice.
    QPointer<Probe> watch(second);
    // Bound ahead of second, so that the callback on first can delete an object whose turn has yet
    // to come.
    mapper.AddMapping(5, "value", &first);
    mapper.AddMapping(5, "value", second);
    mapper.AddMapping(6, "value", &first);

    first.onWrite = [&] {
        delete watch.data();
        mapper.ClearAllMapping();
        // Record 6 comes back with neither a value nor its earlier binding to first.
        mapper.AddMapping(6, "value", nullptr);
    };
    // The result is true although the callback removed record 5 before the call returned.
    QVERIFY(mapper.SetMappedValue(5, 1));
    QVERIFY(watch.isNull());
    QVERIFY(!mapper.GetMappedValue(5).isValid());
    first.onWrite = nullptr;
    QVERIFY(mapper.SetMappedValue(6, 2));
    // The 2 set on the rebuilt record 6 does not reach first, whose single write came from record
    // 5.
    QCOMPARE(first.writes, 1);

    // A write that copies the mapper leaves the copy as it was.
    DataObjectMapper copy;
    mapper.AddMapping(6, "value", &first);
    first.onWrite = [&] { copy = mapper; };
    mapper.SetMappedValue(6, 3);
    first.onWrite = nullptr;
    // The copy was taken in mid-write and already holds 3, so the record must store the new value
    // before it writes the properties. The later 4 must not show up in the copy.
    QCOMPARE(copy.GetMappedValue(6), QVariant(3));
    mapper.SetMappedValue(6, 4);
    QCOMPARE(copy.GetMappedValue(6), QVariant(3));
}

void tst_dataholders::mapperCopiesAreIndependent()
{
    DataObjectMapper original;
    Probe probe;
    original.AddMapping(1, "value", &probe);
    original.SetMappedValue(1, QStringLiteral("first"));

    DataObjectMapper copy(original);
    // Both mappers are bound to the same probe, so this writes to it, while the value stored in
    // the original stays "first".
    QVERIFY(copy.SetMappedValue(1, QStringLiteral("copy")));
    copy.AddMapping(2, "value", &probe);
    copy.RemoveMapping(1, &probe);
    QCOMPARE(original.GetMappedValue(1), QVariant(QStringLiteral("first")));
    QVERIFY(!original.SetMappedValue(2, 0));
    // The binding was removed from the copy only, so the original still reaches the probe.
    QVERIFY(original.SetMappedValue(1, QStringLiteral("again")));
    QCOMPARE(probe.value(), QVariant(QStringLiteral("again")));

    DataObjectMapper assigned;
    assigned = original;
    assigned.ClearAllMapping();
    QVERIFY(original.SetMappedValue(1, 1));

    DataObjectMapper moved(std::move(original));
    QVERIFY(moved.SetMappedValue(1, 2));
    QVERIFY(!original.SetMappedValue(1, 3)); // moved-from is empty
    DataObjectMapper target;
    target = std::move(moved);
    QVERIFY(!moved.SetMappedValue(1, 4));
    QVERIFY(target.SetMappedValue(1, 5));
    // The 3 and 4 went to moved-from mappers and were refused. The binding itself travelled
    // through both moves.
    QCOMPARE(probe.value(), QVariant(5));
}

void tst_dataholders::pointSigns_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");

    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    // Both coordinates must be strictly positive for plus and strictly negative for minus. A zero
    // or mixed signs give neither, so one answer is not the negation of the other.
    QTest::newRow("(1, 1)") << 1 << 1 << true << false;
    QTest::newRow("(0, 5)") << 0 << 5 << false << false;
    QTest::newRow("(5, 0)") << 5 << 0 << false << false;
    QTest::newRow("(0, 0)") << 0 << 0 << false << false;
    QTest::newRow("(-1, -1)") << -1 << -1 << false << true;
    QTest::newRow("(-1, 0)") << -1 << 0 << false << false;
    QTest::newRow("(1, -1)") << 1 << -1 << false << false;
    // hi + hi and lo * lo do not fit in an int, so a sign test that adds or multiplies the
    // coordinates would overflow on these rows.
    QTest::newRow("extremes plus") << hi << hi << true << false;
    QTest::newRow("extremes minus") << lo << lo << false << true;
}

void tst_dataholders::pointSigns()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, plus);
    QFETCH(bool, minus);

    const Point point(x, y);
    QCOMPARE(point.IsPlusPoint(), plus);
    QCOMPARE(point.IsMinusPoint(), minus);

    Point assigned;
    QCOMPARE(assigned.x, 0);
    QCOMPARE(assigned.y, 0);
    assigned = QPoint(x, y);
    QCOMPARE(assigned.x, x);
    QCOMPARE(assigned.y, y);
    QCOMPARE(assigned.IsPlusPoint(), plus);
}

BRENQUIL_TEST_MAIN(tst_dataholders)
#include "tst_dataholders.moc"
