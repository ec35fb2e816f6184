/*
 * Checks a small value type holding a begin time, an end time and a type: it must give back
 * unchanged what it was built with, without ordering or validating anything. Compile-time
 * assertions fix the shape of the class first, and a break there stops the build before a test can
 * run. The run-time tests then feed rows of times and types through constructor, getters and
 * operator==, and finish with copies and a map of days. Types travel through the test tables as
 * int and are cast back to the enum.
 */
#include "TestFixture.h"

#include "datetime/ScheduleData.h"

#include <QMap>

#include <type_traits>
#include <vector>

using morvu::ScheduleData;

namespace {

// The fallback, chosen when comparing two const T with != does not compile.
template <typename T, typename = void>
struct HasNotEqual : std::false_type
{};
// Chosen when the != expression is valid, since decltype then yields the void of the default
// argument. From C++20 on the language derives != from operator==, so the assertion below depends
// on an earlier standard.
template <typename T>
struct HasNotEqual<T, decltype(void(std::declval<const T&>() != std::declval<const T&>()))> : std::true_type
{};

// The interface hosts build against: a value with a vtable, no default record
// and no inequality of its own.
static_assert(!std::is_default_constructible<ScheduleData>::value, "a record always has its three values");
static_assert(std::has_virtual_destructor<ScheduleData>::value, "the record carries a virtual table");
static_assert(!HasNotEqual<ScheduleData>::value, "only operator== is declared");
static_assert(std::is_same<std::underlying_type<ScheduleData::ScheduleItemType>::type, int>::value,
              "cast ints outside the names stay valid values");

} // namespace

class tst_ScheduleData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeValues();
    void keepsWhatItIsGiven_data();
    void keepsWhatItIsGiven();
    void equality_data();
    void equality();
    void copiesAndWeek();
};

// Pins the numbers behind the names, which do not run on evenly: 16 follows 3. Renumbering would
// change the meaning of values kept as int.
void tst_ScheduleData::typeValues()
{
    QCOMPARE(int(ScheduleData::ContinuousRecord), 1);
    QCOMPARE(int(ScheduleData::EventRecord), 2);
    QCOMPARE(int(ScheduleData::CommandRecord), 3);
    QCOMPARE(int(ScheduleData::IntellRecord), 16);
}

// Includes input that looks wrong on purpose: 18:00 to 06:00, null times, and types 4 and -7 that
// have no name. The record must accept and return them as they are.
void tst_ScheduleData::keepsWhatItIsGiven_data()
{
    QTest::addColumn<QTime>("begin");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<int>("type");

    QTest::newRow("ordinary") << QTime(8, 0) << QTime(12, 30) << int(ScheduleData::EventRecord);
    QTest::newRow("reversed") << QTime(18, 0) << QTime(6, 0) << int(ScheduleData::ContinuousRecord);
    QTest::newRow("null times") << QTime() << QTime() << int(ScheduleData::CommandRecord);
    QTest::newRow("milliseconds") << QTime(0, 0, 0, 1) << QTime(23, 59, 59, 999) << int(ScheduleData::IntellRecord);
    QTest::newRow("type outside the names") << QTime(1, 0) << QTime(2, 0) << 4;
    QTest::newRow("negative type") << QTime(1, 0) << QTime(2, 0) << -7;
}

void tst_ScheduleData::keepsWhatItIsGiven()
{
    QFETCH(QTime, begin);
    QFETCH(QTime, end);
    QFETCH(int, type);

    const ScheduleData data(begin, end, ScheduleData::ScheduleItemType(type));
    QCOMPARE(data.GetBeginTime(), begin);
    QCOMPARE(data.GetEndTime(), end);
    QCOMPARE(int(data.GetScheduleType()), type);
}

void tst_ScheduleData::equality_data()
{
    QTest::addColumn<QTime>("otherBegin");
    QTest::addColumn<QTime>("otherEnd");
    QTest::addColumn<int>("otherType");
    QTest::addColumn<bool>("equal");

    // Compared against 08:00 to 10:00, event recording.
    QTest::newRow("same") << QTime(8, 0) << QTime(10, 0) << int(ScheduleData::EventRecord) << true;
    QTest::newRow("type only") << QTime(8, 0) << QTime(10, 0) << int(ScheduleData::ContinuousRecord) << false;
    QTest::newRow("begin") << QTime(8, 1) << QTime(10, 0) << int(ScheduleData::EventRecord) << false;
    QTest::newRow("end") << QTime(8, 0) << QTime(10, 2) << int(ScheduleData::EventRecord) << false;
    QTest::newRow("a millisecond") << QTime(8, 0, 0, 1) << QTime(10, 0) << int(ScheduleData::EventRecord) << false;
    QTest::newRow("null end") << QTime(8, 0) << QTime() << int(ScheduleData::EventRecord) << false;
}

// Compares in both directions, so equality must be symmetric. Each unequal row differs from the
// base in one value, which shows that all three take part, down to one millisecond.
void tst_ScheduleData::equality()
{
    QFETCH(QTime, otherBegin);
    QFETCH(QTime, otherEnd);
    QFETCH(int, otherType);
    QFETCH(bool, equal);

    const ScheduleData base(QTime(8, 0), QTime(10, 0), ScheduleData::EventRecord);
    const ScheduleData other(otherBegin, otherEnd, ScheduleData::ScheduleItemType(otherType));
    QCOMPARE(base == other, equal);
    QCOMPARE(other == base, equal);
}

void tst_ScheduleData::copiesAndWeek()
{
    const ScheduleData nulls(QTime(), QTime(), ScheduleData::CommandRecord);
    const ScheduleData copy(nulls);
    QVERIFY(copy == nulls);

    ScheduleData assigned(QTime(1, 0), QTime(2, 0), ScheduleData::IntellRecord);
    assigned = nulls;
    QVERIFY(assigned == nulls);
    QVERIFY(assigned.GetBeginTime().isNull());

    // A week as the editor exchanges it: day row to that day's segments, in order.
    QMap<int, std::vector<ScheduleData>> week;
    week[0].push_back(ScheduleData(QTime(8, 0), QTime(9, 0), ScheduleData::ContinuousRecord));
    // Starts earlier than the segment before it, to show that the order of insertion is kept and
    // not sorted by time.
    week[0].push_back(ScheduleData(QTime(1, 0), QTime(2, 0), ScheduleData::EventRecord));
    week[7].push_back(nulls);
    const QMap<int, std::vector<ScheduleData>> copied = week;
    // Only days that were written to have an entry, so keys 0 and 7 make a size of 2.
    QCOMPARE(copied.size(), 2);
    QVERIFY(copied.value(0) == week.value(0));
    QCOMPARE(copied.value(0).at(1).GetBeginTime(), QTime(1, 0));
    QVERIFY(copied.value(7).front() == nulls);
}

BRENQUIL_TEST_MAIN(tst_ScheduleData)
#include "tst_scheduledata.moc"
