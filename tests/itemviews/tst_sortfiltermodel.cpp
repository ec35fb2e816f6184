/*
 * Runs SortFilterModel and SecondarySortFilterModel over small four-column tables and compares
 * which source rows get through. fill() builds the table, name() then tags its rows r0, r1 and so
 * on, and firstColumn() reads those tags back through the proxy, so a row can be recognised even
 * when its cells hold no text. The tester attached to a proxy fails the case if filtering breaks
 * the rules of the item model interface.
 */
#include "TestFixture.h"

#include "itemviews/SortFilterModel.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

using namespace morvu;

namespace {

// Rows of four columns; an empty cell text leaves the cell without data.
void fill(QStandardItemModel& model, const QList<QStringList>& rows)
{
    model.setColumnCount(4);
    for (const QStringList& texts : rows) {
        QList<QStandardItem*> items;
        for (const QString& t : texts) {
            // The item exists but has no display data, so its value is an invalid QVariant and not
            // an empty string. The filters treat such a cell differently from one whose text fails
            // to match.
            auto* item = new QStandardItem;
            if (!t.isEmpty())
                item->setText(t);
            items << item;
        }
        model.appendRow(items);
    }
}

QStringList firstColumn(const QAbstractItemModel& model)
{
    QStringList result;
    for (int r = 0; r < model.rowCount(); ++r)
        result << model.index(r, 0).data(Qt::UserRole).toString();
    return result;
}

// Names the rows through a role the filters do not read.
void name(QStandardItemModel& model)
{
    // Needs fill() to have run, since item() returns null for a cell that was never given an item.
    for (int r = 0; r < model.rowCount(); ++r)
        model.item(r, 0)->setData(QStringLiteral("r%1").arg(r), Qt::UserRole);
}

} // namespace

class TestSortFilterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Mode 0 keeps matching rows, mode 1 drops them and mode 2 filters nothing; key column -1
    // searches all columns. With a key column, a cell without data keeps its row in both modes, so
    // r2 and r3 stay either way, and so does every row for column 9. With -1, a row without data
    // is just a row that does not match: r3 is dropped by mode 0 and kept by mode 1.
    void primary_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("kept");
        // r0 has 10.0.0.5 in column 1, r1 192.168.1.1, r2 no data in column 1
        // (a match in column 3 only), r3 no data at all.
        const QString ip = QStringLiteral("10\\.0");
        QTest::newRow("empty keeps all") << QString() << 1 << 0 << QStringList{"r0", "r1", "r2", "r3"};
        QTest::newRow("empty keeps all, drop") << QString() << 1 << 1 << QStringList{"r0", "r1", "r2", "r3"};
        QTest::newRow("key keep") << ip << 1 << 0 << QStringList{"r0", "r2", "r3"};
        QTest::newRow("key drop") << ip << 1 << 1 << QStringList{"r1", "r2", "r3"};
        QTest::newRow("missing key column keeps") << ip << 9 << 0 << QStringList{"r0", "r1", "r2", "r3"};
        QTest::newRow("any keep") << ip << -1 << 0 << QStringList{"r0", "r2"};
        QTest::newRow("any drop") << ip << -1 << 1 << QStringList{"r1", "r3"};
        QTest::newRow("mode 2 keeps all") << ip << 1 << 2 << QStringList{"r0", "r1", "r2", "r3"};
        QTest::newRow("mode 2 any column") << ip << -1 << 2 << QStringList{"r0", "r1", "r2", "r3"};
        // A pattern that does not compile matches nothing.
        QTest::newRow("bad pattern") << QStringLiteral("[") << -1 << 0 << QStringList{};
    }

    void primary()
    {
        QFETCH(QString, pattern);
        QFETCH(int, keyColumn);
        QFETCH(int, mode);
        QFETCH(QStringList, kept);
        QStandardItemModel source;
        fill(source,
             {{"a", "10.0.0.5", "", ""}, {"b", "192.168.1.1", "", ""}, {"c", "", "", "x10.0"}, {"", "", "", ""}});
        name(source);
        SortFilterModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&source);
        // Set before the pattern, because changing the mode does not filter the rows again, while
        // setting the pattern does. The cast lets the data rows pass plain numbers.
        proxy.SetFilterMode(static_cast<SortFilterModel::FilterMode>(mode));
        proxy.setFilterKeyColumn(keyColumn);
        proxy.setFilterRegExp(pattern);
        QCOMPARE(firstColumn(proxy), kept);
    }

    void modeAloneDoesNotRefilter()
    {
        QStandardItemModel source;
        fill(source, {{"a", "10.0.0.5", "", ""}, {"b", "192.168.1.1", "", ""}});
        name(source);
        SortFilterModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&source);
        proxy.setFilterKeyColumn(1);
        proxy.setFilterRegExp(QStringLiteral("10"));
        QCOMPARE(firstColumn(proxy), QStringList{"r0"});
        proxy.SetFilterMode(SortFilterModel::DropMatching);
        QCOMPARE(firstColumn(proxy), QStringList{"r0"});
        // DisplayRole is the default filter role already; it is invalidate() that has the rows
        // judged again. Under the new mode r0 matches 10 and goes, and r1 comes back.
        proxy.setFilterRole(Qt::DisplayRole);
        proxy.invalidate();
        QCOMPARE(firstColumn(proxy), QStringList{"r1"});
    }

    // The secondary filter is case-sensitive, so on fails against ON. A cell without data passes
    // it, and so does r4 in the any-column search, where the primary filter would drop such a row.
    // r2 is lost in that search because its c is data that does not match. In the row with a
    // primary pattern, ^[ab] lets r0, r1 and the dataless r4 through, and ON then removes r1.
    void secondary_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<int>("keyColumn");
        QTest::addColumn<QStringList>("kept");
        // Column 2: r0 ON, r1 on (lower case), r2 no data, r3 OFF; r4 has no
        // data in any column.
        QTest::newRow("key column") << QString() << QStringLiteral("ON") << 2 << QStringList{"r0", "r2", "r4"};
        QTest::newRow("off") << QString() << QString() << 2 << QStringList{"r0", "r1", "r2", "r3", "r4"};
        QTest::newRow("any column") << QString() << QStringLiteral("ON") << -1 << QStringList{"r0", "r4"};
        QTest::newRow("with primary") << QStringLiteral("^[ab]") << QStringLiteral("ON") << 2
                                      << QStringList{"r0", "r4"};
        QTest::newRow("bad pattern") << QString() << QStringLiteral("(") << 2 << QStringList{"r2", "r4"};
    }

    void secondary()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(int, keyColumn);
        QFETCH(QStringList, kept);
        QStandardItemModel source;
        fill(source,
             {{"a", "", "ON", ""}, {"b", "", "on", ""}, {"c", "", "", ""}, {"d", "", "OFF", ""}, {"", "", "", ""}});
        name(source);
        SecondarySortFilterModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&source);
        proxy.setFilterKeyColumn(0);
        proxy.setFilterRegExp(primary);
        proxy.SetSecondaryFilterKeyColumn(keyColumn);
        proxy.SetSecondaryFilterRegExp(secondary);
        QCOMPARE(firstColumn(proxy), kept);
    }

    void secondaryRoleRefilters()
    {
        QStandardItemModel source;
        fill(source, {{"a", "", "ON", ""}, {"b", "", "OFF", ""}});
        name(source);
        // Gives r1 a second value in the same cell: OFF for display, ON under the extra role.
        // Switching the role must therefore change the result at once, with no invalidate() call.
        source.item(1, 2)->setData(QStringLiteral("ON"), Qt::UserRole + 5);
        SecondarySortFilterModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&source);
        proxy.SetSecondaryFilterKeyColumn(2);
        proxy.SetSecondaryFilterRegExp(QStringLiteral("^ON$"));
        QCOMPARE(firstColumn(proxy), QStringList{"r0"});
        // Only r1 has data in the new role; r0 then lets the row through.
        proxy.SetSecondaryFilterRole(Qt::UserRole + 5);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(firstColumn(proxy), (QStringList{"r0", "r1"}));
        proxy.SetSecondaryFilterKeyColumn(-1);
        QCOMPARE(firstColumn(proxy), (QStringList{"r0", "r1"}));
    }
};

BRENQUIL_TEST_MAIN(TestSortFilterModel)
#include "tst_sortfiltermodel.moc"
