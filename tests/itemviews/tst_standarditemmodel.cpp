/*
 * Checks how an item's answer for a role is put together. ModelKeyMapping redirects a column and
 * role to another pair, StandardItem lets override and flag roles change what data() returns, and
 * StandardItemModel combines both with keyword colouring from the header. IpStandardItem is tested
 * for its ordering of dotted addresses. Most cases store a value under one role and read another,
 * and those that use a model attach a tester that watches its signals and structure.
 */
#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/StandardItemModel.h"

#include <QAbstractItemModelTester>
#include <QPalette>

#include <climits>

using namespace morvu;

// Test columns carry their values in a QVariant, which needs the record list to be a known
// metatype.
Q_DECLARE_METATYPE(QList<QVector<int>>)

class TestStandardItemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Column -1 in a record is a wildcard for the column only; the role must still be equal. An
    // exact record beats a wildcard in either order, and among wildcards the last one wins. With
    // exactFirst, column 2 gives (5, 1) and column 4 gives (7, 3).
    void keyMapping_data()
    {
        // Records as (column, role, mapped column, mapped role); a query and
        // its expected answer, or an empty answer for "not found".
        QTest::addColumn<QList<QVector<int>>>("records");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVector<int>>("expected");
        const QList<QVector<int>> exactFirst{{2, 0, 5, 1}, {-1, 0, 7, 3}};
        const QList<QVector<int>> wildcardFirst{{-1, 0, 7, 3}, {2, 0, 5, 1}};
        QTest::newRow("exact wins") << exactFirst << 2 << 0 << QVector<int>{5, 1};
        QTest::newRow("wildcard for others") << exactFirst << 4 << 0 << QVector<int>{7, 3};
        QTest::newRow("exact after wildcard") << wildcardFirst << 2 << 0 << QVector<int>{5, 1};
        QTest::newRow("wildcard, reversed") << wildcardFirst << 4 << 0 << QVector<int>{7, 3};
        QTest::newRow("last wildcard wins")
            << QList<QVector<int>>{{-1, 0, 1, 1}, {-1, 0, 2, 2}} << 3 << 0 << QVector<int>{2, 2};
        // The exact record ends the walk before the later wildcard is seen.
        QTest::newRow("exact stops walk")
            << QList<QVector<int>>{{3, 0, 1, 1}, {-1, 0, 2, 2}} << 3 << 0 << QVector<int>{1, 1};
        QTest::newRow("column -1 only wildcards") << exactFirst << -1 << 0 << QVector<int>{7, 3};
        QTest::newRow("other role") << exactFirst << 2 << 9 << QVector<int>{};
        QTest::newRow("empty") << QList<QVector<int>>{} << 0 << 0 << QVector<int>{};
    }

    void keyMapping()
    {
        QFETCH(QList<QVector<int>>, records);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVector<int>, expected);
        ModelKeyMapping mapping;
        for (const auto& r : records)
            mapping.AddMapping(r[0], r[1], r[2], r[3]);
        // Values no record uses, to show that a failed lookup leaves both outputs untouched.
        int mappedColumn = -42;
        int mappedRole = -43;
        const bool found = mapping.GetMapping(column, role, mappedColumn, mappedRole);
        QCOMPARE(found, !expected.isEmpty());
        if (found) {
            QCOMPARE(mappedColumn, expected[0]);
            QCOMPARE(mappedRole, expected[1]);
        } else {
            QCOMPARE(mappedColumn, -42);
            QCOMPARE(mappedRole, -43);
        }
    }

    void keyMappingCopies()
    {
        // Copies share the records already there; later records stay apart.
        auto* original = new ModelKeyMapping;
        original->AddMapping(1, 0, 2, 0);
        ModelKeyMapping copy(*original);
        ModelKeyMapping assigned;
        assigned = *original;
        // Added after both copies were made, so only the original has it. Deleting the original
        // then shows that the shared records live on for the copies.
        original->AddMapping(5, 0, 6, 0);
        delete original;
        int c = 0, r = 0;
        QVERIFY(copy.GetMapping(1, 0, c, r));
        QCOMPARE(c, 2);
        QVERIFY(!copy.GetMapping(5, 0, c, r));
        QVERIFY(assigned.GetMapping(1, 0, c, r));

        // After a move, the source still answers lookups but finds nothing, both for construction
        // and for assignment.
        ModelKeyMapping moved(std::move(copy));
        QVERIFY(moved.GetMapping(1, 0, c, r));
        QVERIFY(!copy.GetMapping(1, 0, c, r)); // NOLINT: a moved-from mapping is empty
        ModelKeyMapping target;
        target = std::move(moved);
        QVERIFY(target.GetMapping(1, 0, c, r));
        QVERIFY(!moved.GetMapping(1, 0, c, r)); // NOLINT
    }

    void standardItemRoles()
    {
        StandardItem item(QStringLiteral("text"));
        item.setData(QStringLiteral("override"), DisplayOverrideRole);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("override"));
        // An invalid value removes the override, and the stored text, which was never overwritten,
        // shows again.
        item.setData(QVariant(), DisplayOverrideRole);
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("text"));
        item.setData(QColor(Qt::red), Qt::DecorationRole);
        item.setData(QColor(Qt::blue), DecorationOverrideRole);
        QCOMPARE(item.data(Qt::DecorationRole).value<QColor>(), QColor(Qt::blue));

        // The enabled bit is the toolkit's own: flags() stay as they were.
        const Qt::ItemFlags flags = item.flags();
        item.setForeground(QBrush(Qt::green));
        // SetEnabled works on the value under StandardItemFlagsRole. It does not touch flags(), so
        // views that ask flags() still see the item as enabled.
        item.SetEnabled(false);
        QCOMPARE(item.data(StandardItemFlagsRole).toInt(), 0);
        QCOMPARE(item.flags(), flags);
        const QBrush disabled = QPalette().brush(QPalette::Disabled, QPalette::WindowText);
        // While the item is disabled, the palette's disabled text brush hides the green one. The
        // green brush stays stored and returns once the item is enabled.
        QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>(), disabled);
        item.SetEnabled(true);
        // 32 is the value of Qt::ItemIsEnabled.
        QCOMPARE(item.data(StandardItemFlagsRole).toInt(), 32);
        QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::green));
        // Other bits stay; text stored as flags converts as QVariant does.
        item.setData(QStringLiteral("35"), StandardItemFlagsRole);
        // The text 35 reads as 32 + 2 + 1; clearing the enabled bit leaves 3.
        item.SetEnabled(false);
        QCOMPARE(item.data(StandardItemFlagsRole).toInt(), 3);

        // clone() hands over a new item that the caller must delete. It has to be a StandardItem
        // again, or the override roles would stop working on copies.
        QScopedPointer<QStandardItem> copy(item.clone());
        QVERIFY(dynamic_cast<StandardItem*>(copy.data()));
        QCOMPARE(copy->data(StandardItemFlagsRole).toInt(), 3);

        StandardItem target;
        QVERIFY(target.SetItemData({}));
        QVERIFY(target.SetItemData({{Qt::DisplayRole, QStringLiteral("a")}, {Qt::UserRole, 5}}));
        QCOMPARE(target.text(), QStringLiteral("a"));
        QCOMPARE(target.data(Qt::UserRole).toInt(), 5);
    }

    // A keyword colours the cell when it occurs anywhere in the text, whatever the case: cam is
    // found in CAMERA. Null keywords are skipped and do not end the search, so RA 2 is still found
    // after one.
    void keywordColouring_data()
    {
        QTest::addColumn<QVariant>("keywords");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("case-insensitive")
            << QVariant(QStringList{QStringLiteral("cam")}) << QStringLiteral("Front CAMERA 2") << true;
        QTest::newRow("no match") << QVariant(QStringList{QStringLiteral("door")}) << QStringLiteral("Front CAMERA 2")
                                  << false;
        QTest::newRow("empty keyword") << QVariant(QStringList{QStringLiteral("")}) << QStringLiteral("x") << true;
        QTest::newRow("only null keywords")
            << QVariant(QStringList{QString(), QString()}) << QStringLiteral("x") << false;
        QTest::newRow("second keyword") << QVariant(QStringList{QString(), QStringLiteral("RA 2")})
                                        << QStringLiteral("Front CAMERA 2") << true;
        // Wrong-typed values convert as QVariant does.
        QTest::newRow("a plain string") << QVariant(QStringLiteral("front")) << QStringLiteral("Front CAMERA 2")
                                        << true;
        // An int does not convert to a string list, so there are no keywords at all, even though
        // the text contains a 7.
        QTest::newRow("an int") << QVariant(7) << QStringLiteral("cam 7") << false;
    }

    void keywordColouring()
    {
        QFETCH(QVariant, keywords);
        QFETCH(QString, text);
        QFETCH(bool, coloured);
        StandardItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRow({new StandardItem(text), new StandardItem(QStringLiteral("other"))});
        // A foreground redirect only answers when no keyword matches.
        model.item(0, 1)->setForeground(QBrush(Qt::blue));
        model.AddMapping(0, Qt::ForegroundRole, 1, Qt::ForegroundRole);
        // Keywords are kept as header data. QStandardItemModel refuses header data for a column it
        // does not have yet, so the row is appended first.
        model.setHeaderData(0, Qt::Horizontal, keywords, HeaderKeywordsRole);
        const QVariant value = model.index(0, 0).data(Qt::ForegroundRole);
        if (coloured) {
            // The type tells the two sources apart: keyword colouring answers with a QColor, the
            // redirect with the QBrush stored in column 1.
            QCOMPARE(value.userType(), int(QMetaType::QColor));
            QCOMPARE(value.value<QColor>(), QColor(220, 82, 82, 255));
        } else {
            QCOMPARE(value.value<QBrush>(), QBrush(Qt::blue));
        }
    }

    void modelRedirectsAndOverrides()
    {
        StandardItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRow({new StandardItem(QStringLiteral("a")), new StandardItem(QStringLiteral("b"))});
        // Items the model creates by itself, such as for a cell first filled through setData, are
        // cloned from this prototype.
        QVERIFY(dynamic_cast<const StandardItem*>(model.itemPrototype()));
        model.AddMapping(1, Qt::DisplayRole, 0, Qt::UserRole);
        // The row has two columns, so column 9 leads nowhere and the tooltip read below comes back
        // invalid.
        model.AddMapping(0, Qt::ToolTipRole, 9, Qt::DisplayRole);
        model.item(0, 0)->setData(QStringLiteral("hidden"), Qt::UserRole);
        QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("hidden"));
        // A redirect to a missing column reads nothing.
        QVERIFY(!model.index(0, 0).data(Qt::ToolTipRole).isValid());
        // Keyword colouring reads the redirected, overridden display text.
        model.item(0, 0)->setData(QStringLiteral("x"), DisplayOverrideRole);
        // The keywords sit on header section 0, yet column 1 is coloured, because its redirected
        // text hidden contains hid. Column 0 displays its override x, finds no match and has no
        // foreground of its own.
        model.setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("hid")}, HeaderKeywordsRole);
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(220, 82, 82));
        QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
    }

    void removeKeyRoleSignal()
    {
        const QMetaObject* mo = &StandardItemModel::staticMetaObject;
        // methodOffset() skips the inherited methods, so this counts what the class itself
        // declares. Adding a signal, slot or invokable method, or changing the order, means
        // updating these checks.
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
        QCOMPARE(mo->method(mo->methodOffset()).methodSignature(), QByteArray("SignalRemoveKeyRole(QModelIndex,int)"));
        QCOMPARE(mo->method(mo->methodOffset() + 1).methodSignature(), QByteArray("OnRemoveAllRows()"));

        StandardItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendRow(new StandardItem(QStringLiteral("a")));
        QSignalSpy spy(&model, &StandardItemModel::SignalRemoveKeyRole);
        // Never had the role: still signalled.
        model.setData(model.index(0, 0), QVariant(), Qt::UserRole + 7);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(spy.at(0).at(1).toInt(), Qt::UserRole + 7);
        // Signalled even when the base call fails (an invalid index).
        QVERIFY(!model.setData(QModelIndex(), QVariant(), Qt::UserRole));
        QCOMPARE(spy.count(), 2);
        // Storing a real value is not a removal, so the count stays at 2.
        QVERIFY(model.setData(model.index(0, 0), 5, Qt::UserRole));
        QCOMPARE(spy.count(), 2);
    }

    void removeAllRows()
    {
        StandardItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.OnRemoveAllRows();
        QCOMPARE(removed.count(), 0);
        model.appendRow(new StandardItem(QStringLiteral("a")));
        model.item(0)->appendRow(new StandardItem(QStringLiteral("child")));
        model.appendRow(new StandardItem(QStringLiteral("b")));
        // The two top-level rows go in one removal with one signal, and the child of the first row
        // goes with its parent without a signal of its own.
        model.OnRemoveAllRows();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(removed.count(), 1);
    }

    void ipOrder_data()
    {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("higher");
        QTest::addColumn<bool>("equivalent");
        QTest::newRow("last part") << QStringLiteral("10.0.0.2") << QStringLiteral("10.0.0.10") << false;
        QTest::newRow("first part") << QStringLiteral("10.0.0.10") << QStringLiteral("192.168.1.1") << false;
        // A thirteen-digit key against a twelve-digit one.
        QTest::newRow("four digits") << QStringLiteral("1000.0.0.0") << QStringLiteral("999.0.0.0") << false;
        QTest::newRow("leading blank") << QStringLiteral(" 7.1.1.0") << QStringLiteral("7.1.1.1") << false;
        QTest::newRow("letters read as 0") << QStringLiteral("a.b.c.d") << QStringLiteral("0.0.0.1") << false;
        QTest::newRow("fewer parts are 0") << QStringLiteral("10.1") << QStringLiteral("10.1.0.1") << false;
        QTest::newRow("empty") << QString() << QStringLiteral("0.0.0.1") << false;
        QTest::newRow("fifth part ignored") << QStringLiteral("1.2.3.4.9") << QStringLiteral("1.2.3.5.0") << false;
        // "-05" sorts before "000".
        QTest::newRow("negative") << QStringLiteral("-5.0.0.0") << QStringLiteral("0.0.0.0") << false;
        QTest::newRow("plus sign") << QStringLiteral("+4.0.0.0") << QStringLiteral("5.0.0.0") << false;
        // Overflow saturates at the int limits: a 30-digit part is INT_MAX.
        QTest::newRow("overflow") << QStringLiteral("2147483647.0.0.0")
                                  << QStringLiteral("999999999999999999999999999999.0.0.0") << true;
        QTest::newRow("underflow") << QStringLiteral("-999999999999999999999.1.0.0")
                                   << QStringLiteral("-2147483648.1.0.0") << true;
        QTest::newRow("below limit") << QStringLiteral("2147483646.0.0.0") << QStringLiteral("2147483647.0.0.0")
                                     << false;
        // Non-Latin-1 characters read as '?', which stops the digits.
        QTest::newRow("non-Latin-1") << QStringLiteral("1\u4e002.0.0.0") << QStringLiteral("12.0.0.0") << false;
        QTest::newRow("NUL stops digits")
            << QStringLiteral("1") + QChar(0) + QStringLiteral("2.0.0.0") << QStringLiteral("12.0.0.0") << false;
    }

    void ipOrder()
    {
        QFETCH(QString, lower);
        QFETCH(QString, higher);
        QFETCH(bool, equivalent);
        const IpStandardItem a(lower);
        const IpStandardItem b(higher);
        // Sorting needs a strict order: at most one of a < b and b < a may hold, and no item is
        // less than itself. Equivalent texts are those where neither is less.
        QCOMPARE(a < b, !equivalent);
        QVERIFY(!(b < a));
        QVERIFY(!(a < a));
    }

    void ipSortIgnoresSortRole()
    {
        QStandardItemModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList texts{QStringLiteral("192.168.1.1"), QStringLiteral("10.0.0.10"), QStringLiteral("10.0.0.2")};
        int sortValue = 0;
        for (const QString& t : texts) {
            auto* item = new IpStandardItem(t);
            item->setData(sortValue++, Qt::UserRole);
            model.appendRow(item);
        }
        model.setSortRole(Qt::UserRole);
        model.sort(0);
        QCOMPARE(model.item(0)->text(), QStringLiteral("10.0.0.2"));
        QCOMPARE(model.item(1)->text(), QStringLiteral("10.0.0.10"));
        QCOMPARE(model.item(2)->text(), QStringLiteral("192.168.1.1"));
    }
};

BRENQUIL_TEST_MAIN(TestStandardItemModel)
#include "tst_standarditemmodel.moc"
