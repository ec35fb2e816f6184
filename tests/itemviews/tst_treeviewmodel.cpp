/*
 * Checks the tree-view item and its model by calling them directly and comparing results, contents
 * and the exact signals sent. The item tests use a bare TreeViewItem; the model tests build a
 * Fixture, which fills a TreeViewModel, shows it in a QTreeView and attaches the signal log last,
 * so setup traffic stays out of it. From there a test makes its call and reads back the return
 * value, the counts, the cell or header texts and the log. A refused insertion or removal must
 * leave the log empty, or the view would fall out of step with the model.
 */
#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <climits>

using morvu::TreeViewItem;
using morvu::TreeViewItemData;
using morvu::TreeViewModel;

namespace {

// Every structural, data and reset signal the model sends, in order.
class SignalLog : public QObject
{
public:
    // The model is only borrowed. The log is the context object of the connections made here, so
    // deleting it cuts them before the captured this can dangle.
    explicit SignalLog(QAbstractItemModel* model)
    {
        using M = QAbstractItemModel;
        watchRange(model, &M::rowsAboutToBeInserted, "rowsAboutToBeInserted");
        watchRange(model, &M::rowsInserted, "rowsInserted");
        watchRange(model, &M::rowsAboutToBeRemoved, "rowsAboutToBeRemoved");
        watchRange(model, &M::rowsRemoved, "rowsRemoved");
        watchRange(model, &M::columnsAboutToBeInserted, "columnsAboutToBeInserted");
        watchRange(model, &M::columnsInserted, "columnsInserted");
        watchRange(model, &M::columnsAboutToBeRemoved, "columnsAboutToBeRemoved");
        watchRange(model, &M::columnsRemoved, "columnsRemoved");
        connect(model, &M::dataChanged, this, [this] { log << QStringLiteral("dataChanged"); });
        connect(model, &M::headerDataChanged, this, [this] { log << QStringLiteral("headerDataChanged"); });
        connect(model, &M::modelAboutToBeReset, this, [this] { log << QStringLiteral("modelAboutToBeReset"); });
        connect(model, &M::modelReset, this, [this] { log << QStringLiteral("modelReset"); });
    }
    QStringList log;

private:
    // Signal is deduced as a member-function pointer, so one body serves the eight range signals.
    // The lambda takes the first three arguments and Qt drops the private fourth; the parent index
    // is not logged. name is captured by copy because the temporary string behind it is gone once
    // the call returns. Three rows inserted at 2 log "rowsInserted 2 4".
    template <typename Signal>
    void watchRange(QAbstractItemModel* model, Signal signal, const QString& name)
    {
        connect(model, signal, this, [this, name](const QModelIndex&, int first, int last) {
            log << QStringLiteral("%1 %2 %3").arg(name).arg(first).arg(last);
        });
    }
};

// A model with a view over it, watched by the tester from the start.
struct Fixture
{
    // Columns and rows exist before the cells are filled, because a value set past the columns is
    // stored without being announced and leaves the column count alone. Fixture(2, 2) gives
    // headers h0 and h1 and cells from "0,0" to "1,1".
    Fixture(int rows, int columns)
    {
        // Fatal mode ends the test program at the first model rule the tester finds broken, so the
        // tests do not ask it for a result.
        tester = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        view.setModel(&model);
        for (int c = 0; c < columns; ++c) {
            model.insertColumns(c, 1);
            model.setHeaderData(c, Qt::Horizontal, QStringLiteral("h%1").arg(c));
        }
        if (rows > 0)
            model.insertRows(0, rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                model.setData(model.index(r, c), QStringLiteral("%1,%2").arg(r).arg(c));
        log = new SignalLog(&model);
    }
    // The watchers go first, while the model they listen to still lives. The view is declared
    // after the model and is therefore destroyed before it.
    ~Fixture()
    {
        delete log;
        delete tester;
    }
    // An empty cell shows as nothing beside a bar: a blank column in front of "0,0" and "0,1"
    // reads "|0,0|0,1".
    QString cells(int row) const
    {
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << model.index(row, c).data().toString();
        return texts.join('|');
    }
    // Same form as cells(), so a shift of the headers can be compared with a shift of the data.
    // Without columns the result is an empty string.
    QString headers() const
    {
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << model.headerData(c, Qt::Horizontal).toString();
        return texts.join('|');
    }

    TreeViewModel model;
    QTreeView view;
    QAbstractItemModelTester* tester = nullptr;
    SignalLog* log = nullptr;
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per table row, with a new Fixture each time.
class tst_TreeViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemData();
    void itemChildrenAndColumns();
    void insertRows_data();
    void insertRows();
    void removeRows_data();
    void removeRows();
    void insertColumns_data();
    void insertColumns();
    void removeColumns_data();
    void removeColumns();
    void setData();
    void foreignIndexes();
    void headerData();
    void rowsBelowTopLevel();
    void installItems_data();
    void installItems();
    void clearIsOneReset();
};

// A write past the last column widens the item: column 2 on an empty item gives three columns. The
// edit and display roles share one value, so whichever is written last is read through both.
void tst_TreeViewModel::itemData()
{
    TreeViewItem item(nullptr);
    QCOMPARE(item.ColumnCount(), 0);
    QVERIFY(!item.data(0, Qt::DisplayRole).isValid());
    QVERIFY(item.SetData(2, Qt::EditRole, QStringLiteral("a")));
    QCOMPARE(item.ColumnCount(), 3);
    QCOMPARE(item.data(2, Qt::DisplayRole).toString(), QStringLiteral("a"));
    QVERIFY(item.SetData(2, Qt::DisplayRole, QStringLiteral("b")));
    QCOMPARE(item.data(2, Qt::EditRole).toString(), QStringLiteral("b"));
    // Negative and absurd columns change nothing (and allocate nothing).
    QVERIFY(!item.SetData(-1, Qt::DisplayRole, 1));
    // This column would need a count of INT_MAX + 1, which an int cannot hold, so it has to be
    // refused before the new size is computed.
    QVERIFY(!item.SetData(INT_MAX, Qt::DisplayRole, 1));
    QCOMPARE(item.ColumnCount(), 3);

    // 57 is 1 + 8 + 16 + 32, in Qt's flags selectable, drop-enabled, user-checkable and enabled.
    // Disabling column 1 takes away the 32 and leaves 25, which is also readable as data under
    // ItemFlagsRole.
    QCOMPARE(int(item.GetFlags(0)), 57);
    QVERIFY(!(item.GetFlags(0) & Qt::ItemIsEditable));
    item.SetEnabled(1, false);
    QCOMPARE(int(item.GetFlags(1)), 57 & ~Qt::ItemIsEnabled);
    QCOMPARE(item.data(1, morvu::ItemFlagsRole).toInt(), 57 & ~Qt::ItemIsEnabled);

    item.SetCheckBoxState(0, true);
    QCOMPARE(item.checkState(0), Qt::Checked);
    item.SetBackgroundColor(0, Qt::red);
    QCOMPARE(item.BackgroundColor(0), QColor(Qt::red));
    // The foreground goes in as a brush and is read back as that brush's colour.
    item.SetForeground(0, QBrush(Qt::blue));
    QCOMPARE(item.TextColor(0), QColor(Qt::blue));

    // Qt's roles start at 0, so a default entry with -1 matches none of them. Equality looks at
    // the second value too, not just the first.
    QCOMPARE(TreeViewItemData().role, -1);
    QVERIFY(TreeViewItemData(1, 2) == TreeViewItemData(1, 2));
    QVERIFY(!(TreeViewItemData(1, 2) == TreeViewItemData(1, 3)));
}

// Positions are checked against the current count: inserting at 1 fails while there are no
// children. An insertion of zero children succeeds, whereas one of zero columns is refused, so a
// caller cannot treat the two alike.
void tst_TreeViewModel::itemChildrenAndColumns()
{
    TreeViewItem root(nullptr);
    QVERIFY(!root.InsertChildren(1, 1, 0));
    QVERIFY(root.InsertChildren(0, 3, 0));
    QVERIFY(root.InsertChildren(0, 0, 0));
    QCOMPARE(root.ChildCount(), 3);
    QCOMPARE(root.Child(2)->parent(), &root);
    QCOMPARE(root.Child(2)->ChildNumber(), 2);
    QVERIFY(!root.Child(3));
    QVERIFY(!root.Child(-1));
    // Two children from index 2 would end at 4, past the three there are. The call is refused as a
    // whole and not trimmed to the one child that exists.
    QVERIFY(!root.RemoveChildren(2, 2));
    QVERIFY(root.RemoveChildren(1, 1));
    QCOMPARE(root.ChildCount(), 2);

    // Columns built one by one at the end; an insertion inside shifts data.
    for (int c = 0; c < 3; ++c)
        QVERIFY(root.InsertColumns(c, 1));
    QCOMPARE(root.ColumnCount(), 3);
    // Columns inserted on the root reach its children: the "b" set at column 1 is found at column
    // 2 once a column has gone in at 1.
    root.Child(0)->SetText(0, "a");
    root.Child(0)->SetText(1, "b");
    QVERIFY(root.InsertColumns(1, 1));
    QCOMPARE(root.ColumnCount(), 4);
    QCOMPARE(root.Child(0)->data(2, Qt::DisplayRole).toString(), QStringLiteral("b"));
    // With four columns, position 5 would leave a gap.
    QVERIFY(!root.InsertColumns(5, 1));
    QVERIFY(!root.InsertColumns(0, 0));
}

// The table is for a model of two rows, so position 2 appends and position 3 would leave a gap.
void tst_TreeViewModel::insertRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::newRow("top") << 0 << 1 << true;
    QTest::newRow("end") << 2 << 3 << true;
    QTest::newRow("past end") << 3 << 1 << false;
    QTest::newRow("negative") << -1 << 1 << false;
    QTest::newRow("INT_MIN") << INT_MIN << 1 << false;
    QTest::newRow("INT_MAX") << INT_MAX << 1 << false;
    QTest::newRow("count 0") << 0 << 0 << false;
    QTest::newRow("count -1") << 1 << -1 << false;
    // 1 + INT_MAX does not fit an int; a bounds check that adds first would overflow.
    QTest::newRow("count overflows") << 1 << INT_MAX << false;
}

// For "end" (position 2, count 3) the rows grow from 2 to 5 and the last new index is 2 + 3 - 1 =
// 4. The log must hold exactly the two signals with range 2 4; inserting row by row would log
// three pairs and fail.
void tst_TreeViewModel::insertRows()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, ok);
    Fixture f(2, 2);
    QCOMPARE(f.model.insertRows(position, count), ok);
    QCOMPARE(f.model.rowCount(), ok ? 2 + count : 2);
    if (ok)
        QCOMPARE(f.log->log,
                 QStringList({QStringLiteral("rowsAboutToBeInserted %1 %2").arg(position).arg(position + count - 1),
                              QStringLiteral("rowsInserted %1 %2").arg(position).arg(position + count - 1)}));
    else
        QVERIFY2(f.log->log.isEmpty(), qPrintable(f.log->log.join(", ")));
}

// The table is for three rows. "past end" asks for rows 2 and 3; as row 3 does not exist, row 2
// has to stay as well.
void tst_TreeViewModel::removeRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::newRow("first") << 0 << 1 << true;
    QTest::newRow("all") << 0 << 3 << true;
    QTest::newRow("last") << 2 << 1 << true;
    QTest::newRow("past end") << 2 << 2 << false;
    QTest::newRow("at count") << 3 << 1 << false;
    QTest::newRow("negative") << -1 << 1 << false;
    QTest::newRow("INT_MIN") << INT_MIN << 1 << false;
    QTest::newRow("count 0") << 0 << 0 << false;
    QTest::newRow("count overflows") << 1 << INT_MAX << false;
}

void tst_TreeViewModel::removeRows()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, ok);
    Fixture f(3, 1);
    QCOMPARE(f.model.removeRows(position, count), ok);
    QCOMPARE(f.model.rowCount(), ok ? 3 - count : 3);
    // The two entries are the signals before and after the removal. Removing "all" row by row
    // would log six.
    QCOMPARE(f.log->log.size(), ok ? 2 : 0);
}

// The bars show where blank columns land: "h0|h1|" ends in an empty third column, "||h0|h1" begins
// with two. Headers and cells must shift by the same amount.
void tst_TreeViewModel::insertColumns_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("headers");
    QTest::addColumn<QString>("row0");
    QTest::newRow("append") << 2 << 1 << true << "h0|h1|"
                            << "0,0|0,1|";
    QTest::newRow("front shifts") << 0 << 2 << true << "||h0|h1"
                                  << "||0,0|0,1";
    QTest::newRow("inside shifts") << 1 << 1 << true << "h0||h1"
                                   << "0,0||0,1";
    QTest::newRow("past end") << 3 << 1 << false << "h0|h1"
                              << "0,0|0,1";
    QTest::newRow("negative") << -1 << 1 << false << "h0|h1"
                              << "0,0|0,1";
    QTest::newRow("INT_MAX") << INT_MAX << 1 << false << "h0|h1"
                             << "0,0|0,1";
    QTest::newRow("count 0") << 0 << 0 << false << "h0|h1"
                             << "0,0|0,1";
    QTest::newRow("count overflows") << 1 << INT_MAX << false << "h0|h1"
                                     << "0,0|0,1";
}

void tst_TreeViewModel::insertColumns()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QFETCH(QString, headers);
    QFETCH(QString, row0);
    Fixture f(2, 2);
    QCOMPARE(f.model.insertColumns(position, count), ok);
    // There is room for the signals before and after the insertion only: headers and cells that
    // move along are not announced on their own.
    QCOMPARE(f.log->log.size(), ok ? 2 : 0);
    // The tester of Qt 5.15 ignores column signals: the header shows what a
    // view was told.
    QCOMPARE(f.view.header()->count(), f.model.columnCount());
    QCOMPARE(f.headers(), headers);
    QCOMPARE(f.cells(0), row0);
}

void tst_TreeViewModel::removeColumns_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("headers");
    QTest::addColumn<int>("rows");
    QTest::newRow("first shifts left") << 0 << 1 << true << "h1|h2" << 2;
    QTest::newRow("middle") << 1 << 1 << true << "h0|h2" << 2;
    // Rows do not outlive the last column, so this removal leaves neither headers nor rows.
    QTest::newRow("all removes rows") << 0 << 3 << true << "" << 0;
    QTest::newRow("past end") << 2 << 2 << false << "h0|h1|h2" << 2;
    QTest::newRow("negative") << -1 << 1 << false << "h0|h1|h2" << 2;
    QTest::newRow("count 0") << 0 << 0 << false << "h0|h1|h2" << 2;
    QTest::newRow("INT_MIN") << INT_MIN << 2 << false << "h0|h1|h2" << 2;
}

void tst_TreeViewModel::removeColumns()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, ok);
    QFETCH(QString, headers);
    QFETCH(int, rows);
    Fixture f(2, 3);
    QCOMPARE(f.model.removeColumns(position, count), ok);
    QCOMPARE(f.view.header()->count(), f.model.columnCount());
    QCOMPARE(f.headers(), headers);
    QCOMPARE(f.model.rowCount(), rows);
    // "middle" is the accepted case at position 1. Its second row loses "1,1" and reads "1,0|1,2",
    // which shows that the cells move and not just the headers.
    if (!ok)
        QVERIFY(f.log->log.isEmpty());
    else if (position == 1)
        QCOMPARE(f.cells(1), QStringLiteral("1,0|1,2"));
}

void tst_TreeViewModel::setData()
{
    Fixture f(2, 2);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    QSignalSpy checks(&f.model, &TreeViewModel::modelCheckBoxStateChanged);
    // Both connections append to one list, which makes their order visible: a check-state write
    // announces the data first and the check box after it.
    QStringList order;
    connect(&f.model, &QAbstractItemModel::dataChanged, this, [&] { order << "data"; });
    connect(&f.model, &TreeViewModel::modelCheckBoxStateChanged, this, [&] { order << "check"; });

    // GetItem takes an invalid index for the root, but setData refuses to write through one.
    QVERIFY(!f.model.setData(QModelIndex(), 1, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);

    // An unchanged value is still announced.
    QVERIFY(f.model.setData(f.model.index(0, 0), QStringLiteral("0,0")));
    QCOMPARE(changed.count(), 1);
    QVERIFY(f.model.setData(f.model.index(1, 0), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(order, QStringList({"data", "data", "check"}));
    QCOMPARE(checks.last().at(1).toInt(), int(Qt::Checked));

    // Past the columns: stored and read back, not announced.
    changed.clear();
    // index() hands out a valid index for column 5 of a two-column model; hasIndex() is the call
    // that applies the range. Announcing a value there would point views at a cell outside the
    // columns they know.
    const QModelIndex beyond = f.model.index(0, 5);
    QVERIFY(beyond.isValid());
    QVERIFY(!f.model.hasIndex(0, 5));
    QVERIFY(f.model.setData(beyond, QStringLiteral("x"), Qt::UserRole));
    QCOMPARE(f.model.data(f.model.index(0, 5), Qt::UserRole).toString(), QStringLiteral("x"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.model.columnCount(), 2);

    // The invalid index accepts drops, which lets a view take a drop outside the rows, and carries
    // no other flag.
    QCOMPARE(int(f.model.flags(QModelIndex())), int(Qt::ItemIsDropEnabled));
    QCOMPARE(int(f.model.flags(f.model.index(0, 0))), 57);
    QCOMPARE(f.model.GetItem(QModelIndex()), f.model.RootItem());
}

// An index of another model is valid in itself, but its internal pointer is no TreeViewItem. The
// calls tried here must turn it down before using that pointer, and must not fall back to the root
// as GetItem does for an invalid index.
void tst_TreeViewModel::foreignIndexes()
{
    Fixture f(2, 2);
    QStandardItemModel other(3, 3);
    const QModelIndex foreign = other.index(1, 1);
    QVERIFY(!f.model.GetItem(foreign));
    QVERIFY(!f.model.setData(foreign, 1));
    QVERIFY(!f.model.data(foreign).isValid());
    QCOMPARE(int(f.model.flags(foreign)), 0);
    QVERIFY(!f.model.parent(foreign).isValid());
    QVERIFY(!f.model.insertRows(0, 1, foreign));
    QVERIFY(!f.model.removeRows(0, 1, foreign));
    QVERIFY(!f.model.insertColumns(0, 1, foreign));
    QVERIFY(!f.model.removeColumns(0, 1, foreign));
    // The refused insertRow does not take the item over, so it is still the test's to delete.
    auto* item = new TreeViewItem(nullptr);
    QVERIFY(!f.model.insertRow(item, 0, foreign));
    delete item;
    QVERIFY(f.log->log.isEmpty());
}

void tst_TreeViewModel::headerData()
{
    Fixture f(1, 2);
    // 129 is 1 + 128, left and vertically centred in Qt's alignment flags. The answer does not
    // depend on the section: there is no row 7 here.
    QCOMPARE(f.model.headerData(7, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(f.model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    // A header write must not create a column, so the position just past the last one is refused
    // and the count stays 2.
    QVERIFY(!f.model.setHeaderData(2, Qt::Horizontal, QStringLiteral("x")));
    QVERIFY(!f.model.setHeaderData(-1, Qt::Horizontal, QStringLiteral("x")));
    QVERIFY(!f.model.setHeaderData(INT_MAX, Qt::Vertical, QStringLiteral("x")));
    QCOMPARE(f.model.columnCount(), 2);
    QVERIFY(f.log->log.isEmpty());

    QList<Qt::Orientation> announced;
    connect(&f.model, &QAbstractItemModel::headerDataChanged, this,
            [&](Qt::Orientation orientation) { announced << orientation; });
    // A write with the vertical orientation lands in the horizontal headers: the signal names
    // Horizontal, the text is read back there, and the vertical header stays empty.
    QVERIFY(f.model.setHeaderData(1, Qt::Vertical, QStringLiteral("v")));
    QCOMPARE(announced, QList<Qt::Orientation>({Qt::Horizontal}));
    QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("v"));
    QVERIFY(!f.model.headerData(1, Qt::Vertical).isValid());
}

// Rows can be put below a top-level row, with bounds checked against that item's own children, yet
// the model goes on reporting the row as childless. No signal is sent, since an announced
// insertion under a parent whose rowCount stays 0 would contradict the model and stop the tester.
void tst_TreeViewModel::rowsBelowTopLevel()
{
    Fixture f(2, 1);
    const QModelIndex top = f.model.index(0, 0);
    QVERIFY(f.model.insertRows(0, 2, top));
    QCOMPARE(f.model.GetItem(top)->ChildCount(), 2);
    QCOMPARE(f.model.rowCount(top), 0);
    QVERIFY(!f.model.hasChildren(top));
    QVERIFY(!f.model.index(0, 0, top).isValid());
    QVERIFY(!f.model.insertRows(3, 1, top));
    QVERIFY(!f.model.removeRows(1, 2, top));
    QVERIFY(f.model.removeRows(1, 1, top));
    QCOMPARE(f.model.GetItem(top)->ChildCount(), 1);
    QVERIFY(f.log->log.isEmpty());

    // An expanded row lays out nothing below it.
    f.view.expand(top);
    QCOMPARE(f.view.visualRect(f.model.index(1, 0)).top(), f.view.visualRect(top).bottom() + 1);
}

// Each row names a call that must be refused. One bad entry turns down the whole list, so a good
// item beside it has to stay out too.
void tst_TreeViewModel::installItems_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("null") << "null";
    QTest::newRow("root") << "root";
    QTest::newRow("installed") << "installed";
    QTest::newRow("twice in list") << "twice";
    QTest::newRow("empty list") << "empty";
    QTest::newRow("bad position") << "position";
}

void tst_TreeViewModel::installItems()
{
    QFETCH(QString, which);
    Fixture f(2, 1);
    auto* fresh = new TreeViewItem(nullptr);
    // This item already sits in row 1; a second insertion would put it in the model twice.
    TreeViewItem* installed = f.model.GetItem(f.model.index(1, 0));
    QList<TreeViewItem*> list;
    int position = 0;
    if (which == "null")
        list = {fresh, nullptr};
    else if (which == "root")
        list = {f.model.RootItem()};
    else if (which == "installed")
        list = {fresh, installed};
    else if (which == "twice")
        list = {fresh, fresh};
    else if (which == "position") {
        list = {fresh};
        position = 3;
    }

    QVERIFY(!f.model.insertRows(position, list));
    // A list of one also goes through the single-item call, which must refuse on the same grounds.
    if (list.size() == 1)
        QVERIFY(!f.model.insertRow(list.first(), position));
    if (which == "installed")
        QVERIFY(!f.model.insertRow(installed, 0));
    QVERIFY(f.log->log.isEmpty());
    QCOMPARE(f.model.rowCount(), 2);
    // Parent links are left to the caller.
    QVERIFY(!fresh->parent());
    QCOMPARE(installed->parent(), f.model.RootItem());

    // The same fresh item goes in once.
    QVERIFY(f.model.insertRow(fresh, 2));
    // A successful insertion links the item to the root. From then on it counts as installed, and
    // the second insertRow is refused.
    QCOMPARE(fresh->parent(), f.model.RootItem());
    QVERIFY(!f.model.insertRow(fresh, 0));
    QCOMPARE(f.model.rowCount(), 3);
}

// Three rows go, but the model sends one reset pair and no row removals. Columns and header texts
// survive, so the model can be refilled without setting them up again.
void tst_TreeViewModel::clearIsOneReset()
{
    Fixture f(3, 2);
    f.model.Clear();
    QCOMPARE(f.log->log, QStringList({"modelAboutToBeReset", "modelReset"}));
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.headers(), QStringLiteral("h0|h1"));
}

BRENQUIL_TEST_MAIN(tst_TreeViewModel)
#include "tst_treeviewmodel.moc"
