/*
 * Exercises a table that is addressed by row and column numbers and keeps a tree model of its own.
 * The tests build a fixture, call the table, then read back through the table or straight from the
 * model, while signal spies count how often a call announced rows, columns or data. Row numbers
 * outside the table are expected to give false, -1, zero or null and to change nothing. Tests that
 * click or measure cells first show the table and wait for its window, since the positions come
 * from the laid-out view.
 */
#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeViewModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <climits>

using morvu::TableWidget;
using morvu::TreeViewItem;
using morvu::TreeViewModel;

namespace {

struct Fixture
{
    explicit Fixture(int rows = 0, int columns = 0)
    {
        // The table creates its model itself, so the fixture looks it up. The cast gives null for
        // another model type, which ownModel() checks.
        model = qobject_cast<TreeViewModel*>(table.model());
        tester = new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        if (columns > 0)
            table.SetColumnCount(columns);
        for (int r = 0; r < rows; ++r)
            table.AddBottomLevelItem();
        table.resize(400, 300);
    }
    // Runs before the members are destroyed, so the tester goes before the table, which is the
    // parent of the model it watches.
    ~Fixture() { delete tester; }
    QStringList labels() const
    {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    }

    TableWidget table;
    TreeViewModel* model = nullptr;
    QAbstractItemModelTester* tester = nullptr;
};

} // namespace

class tst_TableWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownModel();
    void rows();
    void rowArguments_data();
    void rowArguments();
    void addItems();
    void columnsOnDemand_data();
    void columnsOnDemand();
    void headerLabels_data();
    void headerLabels();
    void headerCheckState_data();
    void headerCheckState();
    void cells();
    void flagsEditOnPress();
    void editorOpenWhileRowsGo_data();
    void editorOpenWhileRowsGo();
    void look();
};

void tst_TableWidget::ownModel()
{
    Fixture f;
    QVERIFY(f.model);
    QCOMPARE(f.model->parent(), &f.table);
    QCOMPARE(f.table.header()->model(), f.model);
    QStandardItemModel other;
    f.table.setModel(&other);
    // The table keeps its own model when handed another one, so the model pointer held by the
    // fixture stays valid.
    QCOMPARE(f.table.model(), f.model);
}

void tst_TableWidget::rows()
{
    Fixture f(0, 1);
    QVERIFY(f.table.AddTopLevelItem());
    QVERIFY(f.table.AddTopLevelItem());
    f.table.SetText(0, 0, QStringLiteral("top"));
    QCOMPARE(f.table.GetText(0, 0), QStringLiteral("top"));
    QCOMPARE(f.table.GetText(1, 0), QString());
    QCOMPARE(f.model->RootItem()->Child(0)->data(0, Qt::DisplayRole).toString(), QStringLiteral("top"));

    Fixture g;
    QCOMPARE(g.table.AddBottomLevelItem(), 0);
    QCOMPARE(g.table.AddBottomLevelItem(), 1);
    const QModelIndex inserted = g.table.InsertRow();
    QCOMPARE(inserted, g.model->index(2, 0));
    QCOMPARE(g.table.TopLevelItemCount(), 3);
    QCOMPARE(g.table.GetRowCount(), 3);
    g.table.TakeBottomLevelRow();
    QCOMPARE(g.table.GetRowCount(), 2);

    Fixture empty;
    empty.table.TakeBottomLevelRow();
    QCOMPARE(empty.table.GetRowCount(), 0);
}

void tst_TableWidget::rowArguments_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<bool>("removed");
    QTest::newRow("first") << 0 << 0 << true;
    QTest::newRow("last") << 2 << 2 << true;
    // With three rows the valid numbers are 0 to 2. A row equal to the count is refused for
    // insertion too, so this call cannot append; AddBottomLevelItem() does that.
    QTest::newRow("count") << 3 << -1 << false;
    QTest::newRow("negative") << -1 << -1 << false;
    QTest::newRow("INT_MIN") << INT_MIN << -1 << false;
    QTest::newRow("INT_MAX") << INT_MAX << -1 << false;
}

void tst_TableWidget::rowArguments()
{
    QFETCH(int, row);
    QFETCH(int, inserted);
    QFETCH(bool, removed);
    Fixture f(3, 2);
    QSignalSpy inserts(f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(f.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changes(f.model, &QAbstractItemModel::dataChanged);
    // An accepted row is inserted here and removed again below, so the table goes from 3 rows to 4
    // and back to 3. The later calls then find an existing row at that number, which lets one flag
    // serve as the expected result for them as well.
    QCOMPARE(f.table.InsertItem(row), inserted);
    QCOMPARE(inserts.count(), inserted >= 0 ? 1 : 0);
    QCOMPARE(f.table.RemoveItem(row), removed);
    QCOMPARE(removes.count(), removed ? 1 : 0);
    QCOMPARE(f.table.GetCheckState(row, 0), removed ? 0 : -1);
    QCOMPARE(f.table.SetCheckState(row, 0, true), removed);
    QCOMPARE(f.table.SetUserDefineData(row, 0, 1, Qt::UserRole), removed);
    // One signal each for the check state and the user data; inserting and removing the row adds
    // none. A refused row stays silent.
    QCOMPARE(changes.count(), removed ? 2 : 0);
    QCOMPARE(int(f.table.GetFlags(row, 0)), removed ? 57 : 0);
    QVERIFY(!f.table.GetItemWidget(row, 0));
    QCOMPARE(bool(f.table.GetItemFromIndex(f.table.GetIndex(row, 0))), removed);
    QCOMPARE(f.table.GetRowCount(), 3);
}

void tst_TableWidget::addItems()
{
    Fixture f(1, 1);
    QSignalSpy inserts(f.model, &QAbstractItemModel::rowsInserted);
    auto* a = new TreeViewItem(nullptr);
    auto* b = new TreeViewItem(nullptr);
    a->SetText(0, QStringLiteral("a"));
    f.table.AddTopLevelItems({});
    // A list with a duplicate or a null is refused as a whole, so the first item stays out of the
    // table and can still be added by the valid call below.
    f.table.AddTopLevelItems({a, a});
    f.table.AddTopLevelItems({a, nullptr});
    QCOMPARE(inserts.count(), 0);
    f.table.AddTopLevelItems({a, b});
    // Both items arrive in a single insertion, as rows 1 and 2 after the existing row 0.
    QCOMPARE(inserts.count(), 1);
    QCOMPARE(f.table.GetText(1, 0), QStringLiteral("a"));
    QCOMPARE(f.table.GetItemFromIndex(f.table.GetIndex(2, 0)), b);
    // Installed once only: a second call would delete them twice.
    f.table.AddTopLevelItems({b});
    QCOMPARE(f.table.GetRowCount(), 3);
    QVERIFY(!f.table.GetItemFromIndex(QModelIndex()));
    QStandardItemModel other(1, 1);
    QVERIFY(!f.table.GetItemFromIndex(other.index(0, 0)));
}

void tst_TableWidget::columnsOnDemand_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("0 columns") << 0;
    QTest::newRow("1 column") << 1;
    QTest::newRow("3 columns") << 3;
}

void tst_TableWidget::columnsOnDemand()
{
    QFETCH(int, columns);
    Fixture f(2, columns);
    QSignalSpy columnInserts(f.model, &QAbstractItemModel::columnsInserted);
    // Beyond the next column: nothing added, nothing announced.
    for (int i = 0; i < 2; ++i) {
        // With 1 column, columns + 1 is 2, and writing there would leave a gap at column 1. A
        // write may create just the column directly after the last one.
        f.table.SetText(0, columns + 1, QStringLiteral("far"));
        f.table.SetItemWidget(0, columns + 1, nullptr);
        QModelIndex far = f.model->index(0, columns + 1);
        f.table.SetTextToolTip(far, QStringLiteral("far"), QStringLiteral("tip"));
    }
    QCOMPARE(columnInserts.count(), 0);
    QCOMPARE(f.model->columnCount(), columns);
    QCOMPARE(f.table.header()->count(), columns);

    // The next column is made once, then written.
    for (int i = 0; i < 2; ++i)
        f.table.SetText(1, columns, QStringLiteral("next %1").arg(i));
    // The first pass creates the column and writes; the second finds it there and just replaces
    // the text.
    QCOMPARE(columnInserts.count(), 1);
    QCOMPARE(f.model->columnCount(), columns + 1);
    QCOMPARE(f.table.header()->count(), columns + 1);
    QCOMPARE(f.table.GetText(1, columns), QStringLiteral("next 1"));
    QCOMPARE(f.table.GetUserDefineData(1, columns, Qt::ToolTipRole).toString(), QStringLiteral("next 1"));

    // Labels relabel what exists and add what is missing, once.
    for (int i = 0; i < 2; ++i)
        f.table.SetHeaderLabels({"a", "b", "c", "d"});
    // The count before the labels is 1, 2 or 4, depending on the data row, so four labels bring it
    // to 4 in each case.
    QCOMPARE(f.model->columnCount(), qMax(4, columns + 1));
    QCOMPARE(f.labels().mid(0, 4), QStringList({"a", "b", "c", "d"}));
    QCOMPARE(f.table.header()->count(), f.model->columnCount());
    for (int i = 0; i < 2; ++i)
        f.table.SetColumnCount(5);
    QCOMPARE(f.model->columnCount(), 5);
    // Setting the count also resets the labels, so the letters give way to column numbers counted
    // from 0. The cell texts survive, as the next check shows.
    QCOMPARE(f.labels(), QStringList({"0", "1", "2", "3", "4"}));
    QCOMPARE(f.table.GetText(1, columns), QStringLiteral("next 1"));
}

void tst_TableWidget::headerLabels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("three") << 3 << QStringList({"0", "1", "2"});
    QTest::newRow("zero") << 0 << QStringList();
    QTest::newRow("negative") << -4 << QStringList();
}

void tst_TableWidget::headerLabels()
{
    QFETCH(int, n);
    QFETCH(QStringList, labels);
    Fixture f;
    f.table.SetColumnCount(n);
    QCOMPARE(f.labels(), labels);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(f.model->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString(), labels.at(i));
    // A single label is refused at the column count and at negative numbers, and it adds no
    // column. SetHeaderLabels() differs in that it creates the missing ones.
    QCOMPARE(f.table.SetHeaderLabel(n, QStringLiteral("x")), false);
    QCOMPARE(f.table.SetHeaderLabel(-1, QStringLiteral("x")), false);
    if (n > 0) {
        QVERIFY(f.table.SetHeaderLabel(0, QStringLiteral("Name")));
        QCOMPARE(f.table.header()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    }
    QCOMPARE(f.model->columnCount(), labels.size());
}

void tst_TableWidget::headerCheckState_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // At most two leading spaces are removed, and a single one is left alone. The text is compared
    // after the header has been made checkable and given a state.
    QTest::newRow("two spaces dropped") << "  All"
                                        << "All";
    QTest::newRow("one space kept") << " All"
                                    << " All";
    QTest::newRow("three spaces: two go") << "   All"
                                          << " All";
    QTest::newRow("none") << "All"
                          << "All";
}

void tst_TableWidget::headerCheckState()
{
    QFETCH(QString, text);
    QFETCH(QString, after);
    Fixture f(2, 2);
    f.table.SetHeaderLabels({text, "b"});
    f.table.SetHeaderCheckable(0, true);
    f.table.SetHeaderCheckState(0, true);
    QCOMPARE(f.model->headerData(0, Qt::Horizontal).toString(), after);
    QCOMPARE(f.model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(f.model->headerData(0, Qt::Horizontal, morvu::HeaderCheckableRole).toBool());
    f.table.SetHeaderCheckState(0, false);
    QCOMPARE(f.model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void tst_TableWidget::cells()
{
    Fixture f(2, 2);
    // An untouched cell reads 0, unlike the -1 returned for a row that does not exist.
    QCOMPARE(f.table.GetCheckState(0, 0), 0);
    QVERIFY(f.table.SetCheckState(0, 0, true));
    QCOMPARE(f.table.GetCheckState(0, 0), int(Qt::Checked));
    QVERIFY(!f.table.SetCheckState(0, 2, true));
    QCOMPARE(int(f.table.GetFlags(0, 0)), 57);
    QCOMPARE(int(f.table.GetFlags(0, 2)), 0);

    QModelIndex cell = f.model->index(1, 1);
    // Text and tooltip can differ when set by this call, whereas SetText() puts the same text in
    // both.
    f.table.SetTextToolTip(cell, QStringLiteral("text"), QStringLiteral("tip"));
    QCOMPARE(f.table.GetText(1, 1), QStringLiteral("text"));
    QCOMPARE(f.table.GetUserDefineData(1, 1, Qt::ToolTipRole).toString(), QStringLiteral("tip"));

    QPixmap pm(16, 16);
    pm.fill(Qt::red);
    f.table.SetButtonState(0, 1, QStringLiteral("play"), pm);
    QCOMPARE(f.table.GetText(0, 1), QStringLiteral("play"));
    QCOMPARE(qvariant_cast<QPixmap>(f.table.GetUserDefineData(0, 1, morvu::ItemPixmap1Role)).size(), QSize(16, 16));
    f.table.SetMaxLength(0, 1, 12);
    QCOMPARE(f.table.GetUserDefineData(0, 1, morvu::EditMaxLengthRole).toInt(), 12);

    // Past the columns: kept as data, not announced.
    QSignalSpy changes(f.model, &QAbstractItemModel::dataChanged);
    // Unlike SetCheckState(), which refuses column 2 above, this call reports success for column
    // 7, and the value can be read back.
    QVERIFY(f.table.SetUserDefineData(0, 7, QStringLiteral("hidden"), Qt::UserRole));
    QCOMPARE(f.table.GetUserDefineData(0, 7, Qt::UserRole).toString(), QStringLiteral("hidden"));
    QCOMPARE(changes.count(), 0);

    auto* label = new QLabel(QStringLiteral("widget"));
    // The guard turns null once the label is deleted. Removing row 1 at the end has to delete the
    // widget set there; the check retries because the deletion may need the event loop.
    QPointer<QLabel> guard = label;
    f.table.SetItemWidget(1, 0, label);
    QCOMPARE(f.table.GetItemWidget(1, 0), label);
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    const QRect row0 = f.table.visualRect(f.model->index(0, 0));
    QCOMPARE(f.table.GetRowHeight(row0.center().x(), row0.center().y()), row0.height());
    // The two rows do not reach the bottom of the viewport, so there is no row under this point
    // and the height is 0.
    QCOMPARE(f.table.GetRowHeight(5, f.table.viewport()->height() - 2), 0);
    f.table.setCurrentIndex(f.model->index(1, 1));
    QCOMPARE(f.table.SelectedModeIndex(), f.model->index(1, 1));
    f.table.RemoveItem(1);
    QTRY_VERIFY(guard.isNull());
}

void tst_TableWidget::flagsEditOnPress()
{
    Fixture f(2, 2);
    f.table.SetText(0, 1, QStringLiteral("edit me"));
    QSignalSpy changes(f.model, &QAbstractItemModel::dataChanged);
    f.table.SetFlags(0, 1, Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Flags are stored without a dataChanged signal, unlike a check state or user data in an
    // existing column.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(int(f.table.GetFlags(0, 1)), int(Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    QSignalSpy finished(&f.table, &morvu::AbstractItemView::SignalEditingFinished);
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.table.visualRect(f.model->index(0, 1)).center());
    auto* edit = f.table.viewport()->findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("edit me"));
    // Selecting the old text makes the typed keys replace it, so the cell ends up as exactly the
    // new word.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("done"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The commit on Return is queued by Qt.
    QTRY_COMPARE(f.table.GetText(0, 1), QStringLiteral("done"));
    // One edit must report its end once, even though Return both commits the text and closes the
    // editor.
    QCOMPARE(finished.count(), 1);

    // Without the flag a press opens nothing.
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.table.visualRect(f.model->index(1, 1)).center());
    // Qt deletes a closed editor later, from the event loop, so the first line edit may still be
    // found for a moment. The retry waits for it to go, and fails if this press opened another.
    QTRY_VERIFY(!f.table.viewport()->findChild<QLineEdit*>());
}

void tst_TableWidget::editorOpenWhileRowsGo_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("row removed") << false;
    QTest::newRow("cleared") << true;
}

void tst_TableWidget::editorOpenWhileRowsGo()
{
    QFETCH(bool, clear);
    Fixture f(3, 2);
    f.table.SetFlags(1, 0, Qt::ItemIsEditable | Qt::ItemIsEnabled);
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    QTest::mouseClick(f.table.viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.table.visualRect(f.model->index(1, 0)).center());
    // The pointer clears itself when the editor is deleted, so the test can see that the editor
    // goes along with its row instead of outliving it.
    QPointer<QLineEdit> edit = f.table.viewport()->findChild<QLineEdit*>();
    QVERIFY(edit);
    if (clear)
        f.table.Clear();
    else
        QVERIFY(f.table.RemoveItem(1));
    QTRY_VERIFY(edit.isNull());
    QCOMPARE(f.table.GetRowCount(), clear ? 0 : 2);
    // Both ways of losing rows leave the columns and their labels in place, Clear() included.
    QCOMPARE(f.labels(), QStringList({"0", "1"}));
}

void tst_TableWidget::look()
{
    Fixture f(4, 3);
    f.table.SetHeaderLabels({"  Camera", "Address", "State"});
    f.table.SetHeaderCheckable(0, true);
    f.table.SetHeaderCheckState(0, false);
    QPixmap pm(16, 16);
    pm.fill(QColor(42, 112, 190));
    for (int r = 0; r < 4; ++r) {
        f.table.SetText(r, 0, QStringLiteral("Camera %1").arg(r + 1));
        // Checks rows 1 and 3 and leaves 0 and 2 unchecked, so the picture shows both states.
        f.table.SetCheckState(r, 0, r % 2);
        f.table.SetText(r, 1, QStringLiteral("10.0.0.%1").arg(r + 1));
        f.table.SetButtonState(r, 2, QStringLiteral("online"), pm);
    }
    f.table.SetUserDefineData(2, 1, QColor(255, 220, 120), morvu::FillColorRole);
    f.table.setAlternatingRowColors(true);
    f.table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.table));
    BrenquilTest::saveGrab(&f.table, QStringLiteral("tablewidget"));
}

BRENQUIL_TEST_MAIN(tst_TableWidget)
#include "tst_tablewidget.moc"
