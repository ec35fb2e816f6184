/*
 * Checks two widgets that show a host model one page at a time. The page of a row is written into
 * the host as a text tag, and a filter proxy lets through the rows of the current page. Table and
 * Tree bundle a host, the widget and its controls; a test sets the host, moves to a page and
 * compares shownRows with the expected host rows. Tags are only as fresh as the last paging, so
 * after a change to the host a test must page again before it checks them. The table keeps its tag
 * in column 1, the tree in column 0.
 */
#include "TestFixture.h"

#include "controls/SelfDrawnButton.h"
#include "core/InputValidator.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MultiPageTableView.h"
#include "itemviews/MultiPageTreeView.h"
#include "itemviews/PagerCtrl.h"
#include "itemviews/TableView.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

using morvu::CMultiPageTableView;
using morvu::MultiPageTreeView;

namespace {

// Roles under which the tests look for the page tag: the first for the table, the second for the
// tree.
const int tableTag = morvu::NoneRole;
const int treeTag = Qt::UserRole + 1;

// Three digits are a minimum width, not a limit: 3 gives Page003 and 1005 gives Page1005. Page100
// is therefore a prefix of Page1005, so tags have to be compared whole.
QString tag(int page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

// clear() also drops the columns, so the count is set again, and it resets a model that is already
// in use. Each cell names its original position, such as r60c0, which makes a moved or overwritten
// cell easy to spot.
void fill(QStandardItemModel& model, int rows, int columns = 2)
{
    model.clear();
    model.setColumnCount(columns);
    for (int r = 0; r < rows; ++r) {
        QList<QStandardItem*> row;
        for (int c = 0; c < columns; ++c)
            row << new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
        model.appendRow(row);
    }
}

// Counts the host sorts a header click asks for.
class CountingProxy : public QSortFilterProxyModel
{
public:
    // Counts and then passes the call on, so the rows really are reordered and the tests can check
    // tags in the new order.
    void sort(int column, Qt::SortOrder order) override
    {
        ++sorts;
        QSortFilterProxyModel::sort(column, order);
    }
    int sorts = 0;
};

// The host is declared before the view and so destroyed after it. The host is filled here but not
// set; each test calls SetModel when it is ready.
struct Table
{
    explicit Table(int rows = 0, int perPage = 50)
    {
        fill(host, rows);
        view.resize(700, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // 50 is the setting a new view starts with, so it is left alone. The cast lets a test pass
        // plain numbers such as 0 or 30.
        if (perPage != 50)
            view.SetPageItemType(CMultiPageTableView::PageItemType(perPage));
        // The order matters: enabled() and the button numbers used in the tests count home,
        // previous, next, last from 0.
        for (const char* n : {"pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn"})
            buttons << view.findChild<QPushButton*>(QLatin1String(n));
        edit = view.findChild<QLineEdit*>(QStringLiteral("pPageEdit"));
        total = view.findChild<QLabel*>(QStringLiteral("pTotalPageLabel"));
        sum = view.findChild<QLabel*>(QStringLiteral("pSumLabel"));
    }
    QAbstractItemModel* shown() const { return view.GetTableView()->model(); }
    // Host rows the table shows now.
    QList<int> shownRows() const
    {
        // Maps the proxy's top-level rows back to the host, so the result shows which rows passed
        // the filter and in what order. Children are not listed.
        QList<int> rows;
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(shown());
        for (int r = 0; r < proxy->rowCount(); ++r)
            rows << proxy->mapToSource(proxy->index(r, 0)).row();
        return rows;
    }
    QString enabled() const
    {
        // One digit per button in the order of the list: 0011 is the first of several pages, 1100
        // the last, 0000 a single page.
        QString s;
        for (auto* b : buttons)
            s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QStandardItemModel host;
    CMultiPageTableView view;
    QList<QPushButton*> buttons;
    QLineEdit* edit;
    QLabel* total;
    QLabel* sum;
};

// The end is left out: range(100, 120) is 100 to 119.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i < to; ++i)
        r << i;
    return r;
}

} // namespace

class tst_MultiPageViews : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableForm();
    void tableTagsAndPages();
    void tableEmptyAndBadHosts();
    void tableNavigation_data();
    void tableNavigation();
    void tableEditAndShowPage();
    void tableWholeTagsAndChildren();
    void tableFitToView();
    void tableHostChanges_data();
    void tableHostChanges();
    void tableSorting();
    void treePaging();
    void treeEmptyAndArrows();
    void treeSortingAndAppends();
};

void tst_MultiPageViews::tableForm()
{
    CMultiPageTableView view;
    QCOMPARE(view.objectName(), QStringLiteral("MultiPageTableViewUi"));
    QCOMPARE(view.windowTitle(), QStringLiteral("CMultiPageTreeView"));
    QCOMPARE(view.GetTableView()->objectName(), QStringLiteral("m_pTableView"));
    // QVERIFY2 prints the name of the label that is missing, which a plain QVERIFY in a loop would
    // not.
    for (const char* n : {"pLeftLabel", "pBreakUpLabel", "pRightLabel", "pSumLabel", "pTotalPageLabel"})
        QVERIFY2(view.findChild<QLabel*>(QLatin1String(n)), n);
    auto* combo = view.findChild<QComboBox*>(QStringLiteral("pPageCmbBox"));
    QCOMPARE(combo->count(), 8);
    QCOMPARE(combo->currentText(), QStringLiteral("50"));
    // The page size is stored as item data, separate from the text; entry 7 is the last of the
    // eight.
    QCOMPARE(combo->itemData(7, Qt::UserRole).toInt(), 10000);
    auto* home = view.findChild<QPushButton*>(QStringLiteral("pHomePageBtn"));
    QCOMPARE(home->toolTip(), QStringLiteral("FirstPage"));
    QVERIFY(home->styleSheet().contains(
        QStringLiteral("image: url(:/Corvane/ToolKit/Images/DravikGUIToolKit/Dialog/HomePageDisabled.png);")));
    QVERIFY(!home->icon().isNull());
    // The button exists but stays hidden; findChild finds hidden widgets as well.
    QVERIFY(view.findChild<QPushButton*>(QStringLiteral("pJumpBtn"))->isHidden());
    // Tab order from the table to the jump button.
    QStringList order;
    QWidget* w = view.GetTableView();
    for (int i = 0; i < 8; ++i, w = w->nextInFocusChain()) {
        // Skips Qt's inner widgets, such as the scroll area's viewport and unnamed children, which
        // also sit in the focus chain and would use up the eight places.
        while (w->objectName().isEmpty() || w->objectName() == QLatin1String("qt_scrollarea_viewport"))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order.first(), QStringLiteral("m_pTableView"));
    QVERIFY(order.indexOf(QStringLiteral("pPageCmbBox")) < order.indexOf(QStringLiteral("pHomePageBtn")));
    QVERIFY(order.indexOf(QStringLiteral("pLastPageBtn")) < order.indexOf(QStringLiteral("pPageEdit")));
}

void tst_MultiPageViews::tableTagsAndPages()
{
    Table t(120);
    t.view.SetModel(&t.host);
    for (int r = 0; r < 120; ++r)
        QCOMPARE(t.host.index(r, 1).data(tableTag).toString(), tag(r / 50 + 1));
    // Row 49 is the last one tagged Page001, row 50 gives 50 / 50 + 1 = 2, and rows 100 to 119
    // form a short third page.
    QCOMPARE(t.sum->text(), QStringLiteral("120"));
    QCOMPARE(t.total->text(), QStringLiteral("/3Page"));
    QCOMPARE(t.shownRows(), range(0, 50));
    QCOMPARE(t.enabled(), QStringLiteral("0011"));
    // Watches the proxy for the rest of the test and reports a failure if its signals and contents
    // disagree during paging.
    QAbstractItemModelTester tester(t.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Page 3 of 3, then 100 per page: page 2 of 2.
    t.view.ShowPage(3);
    QCOMPARE(t.shownRows(), range(100, 120));
    auto* combo = t.view.findChild<QComboBox*>(QStringLiteral("pPageCmbBox"));
    // Page 3 no longer exists with two pages, so the current page drops to 2. That page starts at
    // row 100 as well, so the visible rows stay the same and the label and the edit must show the
    // change.
    combo->setCurrentIndex(1);
    QCOMPARE(t.total->text(), QStringLiteral("/2Page"));
    QCOMPARE(t.edit->text(), QStringLiteral("2"));
    QCOMPARE(t.shownRows(), range(100, 120));
    // The first visible row stands for host row 100, not 0. Only indexes of the shown model can be
    // mapped: an invalid index and one taken from the host itself both give an invalid result.
    QCOMPARE(t.view.MapToSourceIndex(t.shown()->index(0, 0)), t.host.index(100, 0));
    QVERIFY(!t.view.MapToSourceIndex(QModelIndex()).isValid());
    QVERIFY(!t.view.MapToSourceIndex(t.host.index(0, 0)).isValid());

    // Every re-page replaces the edit's validator.
    for (int i = 0; i < 20; ++i)
        t.view.DoPaging();
    // No events run between the calls, so each old validator has to go at once; otherwise the
    // count would grow with every paging.
    QCOMPARE(t.view.findChildren<morvu::IntValidator*>().size(), 1);
}

void tst_MultiPageViews::tableEmptyAndBadHosts()
{
    Table t(0);
    // With no host, paging and page changes must simply return.
    t.view.SetModel(nullptr);
    t.view.DoPaging();
    t.view.ShowPage(1);
    t.view.SetModel(&t.host);
    // An empty host still counts as one page, with nowhere to go.
    QCOMPARE(t.total->text(), QStringLiteral("/1Page"));
    QCOMPARE(t.enabled(), QStringLiteral("0000"));
    QCOMPARE(t.sum->text(), QStringLiteral("0"));

    // One column: no tag can be written, so every page shows every row.
    QStandardItemModel narrow;
    fill(narrow, 120, 1);
    t.view.SetModel(&narrow);
    // The page count comes from the number of rows, 120 / 50 rounded up to 3, even though the tags
    // could not be stored.
    QCOMPARE(t.total->text(), QStringLiteral("/3Page"));
    t.view.ShowPage(2);
    QCOMPARE(t.shownRows().size(), 120);

    // Read-only host: tags are refused the same way; deleted host: nothing left.
    auto* gone = new QStandardItemModel;
    fill(*gone, 70);
    // Allocated on the heap so that it can be deleted while the view still uses it. The current
    // page survives the change of host, hence rows 50 to 69 of 70.
    t.view.SetModel(gone);
    // Still on page 2.
    QCOMPARE(t.shownRows(), range(50, 70));
    delete gone;
    // Walks through the ways into paging after the host is gone: direct calls, the next button and
    // a resize. None may touch the deleted model.
    t.view.DoPaging();
    t.view.UpdatePage();
    QTest::mouseClick(t.buttons.at(2), Qt::LeftButton);
    t.view.resize(400, 300);
    QCOMPARE(t.shown()->rowCount(), 0);
}

// The button column is an index into Table::buttons. The 250 rows make five full pages, so no case
// has to deal with a short page, and last leads to 5.
void tst_MultiPageViews::tableNavigation_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("home") << 0 << 3 << 1;
    QTest::newRow("previous") << 1 << 3 << 2;
    QTest::newRow("next") << 2 << 2 << 3;
    QTest::newRow("last") << 3 << 1 << 5;
}

void tst_MultiPageViews::tableNavigation()
{
    QFETCH(int, button);
    QFETCH(int, from);
    QFETCH(int, to);
    Table t(250);
    t.view.SetModel(&t.host);
    t.view.ShowPage(from);
    QSignalSpy changed(&t.view, &CMultiPageTableView::SignalPageChanged);
    QTest::mouseClick(t.buttons.at(button), Qt::LeftButton);
    // One click gives exactly one signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(t.edit->text(), QString::number(to));
    // For page 3 this is rows 100 to 149.
    QCOMPARE(t.shownRows(), range((to - 1) * 50, to * 50));
    // Page 1 expects 0011, page 5 expects 1100 and the pages between expect 1111.
    QCOMPARE(t.enabled(), QString(to > 1 ? "11" : "00") + QString(to != 5 ? "11" : "00"));
}

void tst_MultiPageViews::tableEditAndShowPage()
{
    Table t(250);
    t.view.SetModel(&t.host);
    QSignalSpy changed(&t.view, &CMultiPageTableView::SignalPageChanged);
    // ShowPage keeps the buttons in step and emits nothing; 0, -1 and 6 do nothing.
    const QList<QPair<int, QString>> pages = {{5, "1100"}, {1, "0011"}, {3, "1111"}};
    for (const auto& p : pages) {
        t.view.ShowPage(p.first);
        QCOMPARE(t.enabled(), p.second);
    }
    // Pages run from 1 to 5. A number outside that range leaves both the edit and the rows on page
    // 3.
    for (int bad : {0, -1, 6}) {
        t.view.ShowPage(bad);
        QCOMPARE(t.edit->text(), QStringLiteral("3"));
        QCOMPARE(t.shownRows(), range(100, 150));
    }
    t.edit->setFocus();
    t.edit->setText(QStringLiteral("4"));
    QTest::keyClick(t.edit, Qt::Key_Return);
    QCOMPARE(t.shownRows(), range(150, 200));
    QCOMPARE(t.enabled(), QStringLiteral("1111"));
    // setText is not held back by a validator, so a page past the end can be put into the edit.
    // Return must then leave page 4 on show.
    t.edit->setText(QStringLiteral("9"));
    QTest::keyClick(t.edit, Qt::Key_Return);
    QCOMPARE(t.shownRows(), range(150, 200));
    // Moving by the edit or by ShowPage is silent; the signal belongs to the buttons.
    QCOMPARE(changed.count(), 0);
    // Leaving the edit puts the current page back.
    QEvent focusOut(QEvent::FocusOut);
    // The event is sent directly, so the check does not depend on the window system moving the
    // focus. The 9 left in the edit gives way to the current page.
    QCoreApplication::sendEvent(t.edit, &focusOut);
    QCOMPARE(t.edit->text(), QStringLiteral("4"));
}

void tst_MultiPageViews::tableWholeTagsAndChildren()
{
    // The setting of 30 does not mean 30 rows: it fits the page to the table height, and at least
    // one row is used. So 1010 rows make 1010 pages, not 34.
    Table t(1010, 30);
    // Too short for more than one row per page.
    t.view.GetTableView()->setFixedHeight(30);
    t.view.SetModel(&t.host);
    QCOMPARE(t.total->text(), QStringLiteral("/1010Page"));
    // Page100 is also the start of Page1000 to Page1009. A prefix match would show eleven rows
    // here instead of the single row 99.
    t.view.ShowPage(100);
    QCOMPARE(t.shownRows(), QList<int>{99});
    t.view.ShowPage(1005);
    QCOMPARE(t.shownRows(), QList<int>{1004});

    // Children carry no tag, yet show under their row.
    QStandardItemModel tree;
    fill(tree, 120);
    // Row 60 falls on page 2 (60 / 50 + 1) and is its eleventh row, which is why index 10 is read
    // below.
    tree.item(60, 0)->appendRow({new QStandardItem("child a"), new QStandardItem("x")});
    tree.item(60, 0)->appendRow({new QStandardItem("child b"), new QStandardItem("y")});
    // A fixed 50 does not depend on the table height, so the table may stay 30 pixels high.
    t.view.SetPageItemType(CMultiPageTableView::Items50);
    t.view.SetModel(&tree);
    t.view.ShowPage(2);
    const QModelIndex parent = t.shown()->index(10, 0);
    QCOMPARE(parent.data().toString(), QStringLiteral("r60c0"));
    t.view.GetTableView()->expand(parent);
    QCOMPARE(t.shown()->rowCount(parent), 2);
    QVERIFY(t.view.GetTableView()->visualRect(t.shown()->index(1, 0, parent)).isValid());
}

void tst_MultiPageViews::tableFitToView()
{
    // 0 turns on fitting to the view, which also follows later resizes.
    Table t(200, 0);
    t.view.SetModel(&t.host);
    morvu::TableView* table = t.view.GetTableView();
    // Read after SetModel, because sizeHintForRow gives -1 while the model has no row.
    const int rowHeight = table->sizeHintForRow(0);
    // Works out anew how many rows should fit, from the present height of the table, so it can be
    // called again after each resize.
    auto expected = [&] {
        // What is left for rows once the header and, if it is showing, the horizontal scroll bar
        // are taken off, each with 2 pixels extra.
        const int available =
            table->height() - (table->header()->sizeHint().height() + 2)
            - (table->horizontalScrollBar()->isVisible() ? table->horizontalScrollBar()->sizeHint().height() + 2 : 0);
        // An exact fit counts one row less: 400 pixels at 30 a row give 13, but 390 also divide
        // into 13 and give 12.
        int rows = available / rowHeight - (available % rowHeight == 0 ? 1 : 0);
        return qMax(rows, 1);
    };
    const int perPage = expected();
    QCOMPARE(t.shownRows().size(), perPage);
    // The division rounds up to the last page: at 13 rows a page, 212 / 13 gives 16.
    t.view.ShowPage((200 + perPage - 1) / perPage);
    // Taller on the last page: fewer pages, the current page clamps.
    t.view.resize(700, 900);
    // Lets pending resize and layout work finish before the table height is read.
    QCoreApplication::processEvents();
    const int taller = expected();
    // The clamping below is only put to the test if more rows fit than before.
    QVERIFY(taller > perPage);
    const int pages = (200 + taller - 1) / taller;
    QCOMPARE(t.total->text(), QStringLiteral("/%1Page").arg(pages));
    QCOMPARE(t.edit->text(), QString::number(pages));
    QCOMPARE(t.enabled(), QStringLiteral("1100"));
    // Shorter: more pages, still on the same page number.
    t.view.resize(700, 300);
    QCoreApplication::processEvents();
    QCOMPARE(t.shownRows().size(), expected());
    // Fewer rows a page means more pages, so the old page number still exists and is kept.
    QCOMPARE(t.edit->text(), QString::number(pages));

    // A setting other than 0 fits to the view but does not follow resizes.
    t.view.SetPageItemType(CMultiPageTableView::PageItemType(30));
    // Taken after the setting was applied at the small height; the larger window must not change
    // it.
    const QString before = t.total->text();
    t.view.resize(700, 900);
    QCoreApplication::processEvents();
    QCOMPARE(t.total->text(), before);
}

// The numbers select the case in the switch of tableHostChanges.
void tst_MultiPageViews::tableHostChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("insert at 0") << 0;
    QTest::newRow("append") << 1;
    QTest::newRow("remove") << 2;
    QTest::newRow("sort") << 3;
    QTest::newRow("reset") << 4;
}

void tst_MultiPageViews::tableHostChanges()
{
    QFETCH(int, change);
    Table t(130);
    t.view.SetModel(&t.host);
    // Stays attached through the change and the paging that follows, so both are checked for
    // correct model signals.
    QAbstractItemModelTester tester(t.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    switch (change) {
    case 0:
        t.host.insertRow(0, {new QStandardItem("new"), new QStandardItem("n")});
        break;
    case 1:
        t.host.appendRow({new QStandardItem("new"), new QStandardItem("n")});
        break;
    case 2:
        t.host.removeRows(10, 5);
        break;
    case 3:
        t.host.sort(0, Qt::DescendingOrder);
        break;
    case 4:
        // Goes through clear(), so the view sees a reset of the host it is using.
        fill(t.host, 77);
        break;
    }
    // Taken after the change but before paging, so a difference later on can only come from
    // writing the tags.
    QStringList cells;
    for (int r = 0; r < t.host.rowCount(); ++r)
        cells << t.host.index(r, 0).data().toString() + t.host.index(r, 1).data().toString();
    // Brings the tags up to date. After an insert at 0, old row 49 has become row 50 and must go
    // from Page001 to Page002, while the new row has no tag yet.
    t.view.DoPaging();
    const int n = t.host.rowCount();
    for (int r = 0; r < n; ++r) {
        QCOMPARE(t.host.index(r, 1).data(tableTag).toString(), tag(r / 50 + 1));
        QCOMPARE(t.host.index(r, 0).data().toString() + t.host.index(r, 1).data().toString(), cells.at(r));
        // The tag belongs in column 1; column 0 must stay free of it.
        QVERIFY(!t.host.index(r, 0).data(tableTag).isValid());
    }
    // Rounds up: 125 rows after the removal give 3 pages, 77 after the reset give 2. The last page
    // may be short, so its end is cut to the row count, here rows 50 to 76.
    for (int p = 1; p <= (n + 49) / 50; ++p) {
        t.view.ShowPage(p);
        QCOMPARE(t.shownRows(), range((p - 1) * 50, qMin(p * 50, n)));
    }
}

void tst_MultiPageViews::tableSorting()
{
    Table t(120);
    // The proxies are stacked: the standard model, this counting proxy as host, then the view's
    // own filter on top. MapToSourceIndex goes back one step, to the counting proxy.
    CountingProxy host;
    host.setSourceModel(&t.host);
    t.view.SetModel(&host);
    QSignalSpy clicked(&t.view, &CMultiPageTableView::SignalTableHeaderClicked);
    // Switched on twice on purpose. A second connection would make one click count as two signals
    // or two sorts.
    t.view.SetSortingEnabled(true, Qt::DisplayRole);
    t.view.SetSortingEnabled(true, Qt::DisplayRole);
    QCoreApplication::processEvents();
    QHeaderView* header = t.view.GetTableView()->header();
    // A point inside the first section, in the coordinates of the header's viewport, to which the
    // click is sent.
    const QPoint section0(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(host.sorts, 1);
    // The first argument of the signal is the clicked section.
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    // Tags follow the sorted order: the first rows of the new order are on page 1.
    QCOMPARE(host.index(0, 1).data(tableTag).toString(), tag(1));
    QCOMPARE(t.view.MapToSourceIndex(t.shown()->index(0, 0)), host.index(0, 0));
    // Updating the page applies the sort again, which brings the count from 1 to 2.
    t.view.UpdatePage();
    QCOMPARE(host.sorts, 2);

    // When switched off, a header click neither sends the signal nor sorts, so both counts stand
    // still.
    t.view.SetSortingEnabled(false, Qt::DisplayRole);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(host.sorts, 2);

    // Any other host: the click is announced, nothing is sorted.
    t.view.SetModel(&t.host);
    t.view.SetSortingEnabled(true, Qt::DisplayRole);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(t.host.index(0, 0).data().toString(), QStringLiteral("r0c0"));
}

namespace {
// Counterpart of Table for the tree view, with the host again declared first so that it outlives
// the view.
struct Tree
{
    explicit Tree(int rows)
    {
        fill(host, rows);
        tree = view.findChild<QTreeView*>(QStringLiteral("m_pTreeView"));
        pager = view.findChild<morvu::PagerCtrl*>(QStringLiteral("m_pPageCtrl"));
        label = view.findChild<QLabel*>(QStringLiteral("m_pLabelCurPage"));
        view.resize(700, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Rows that fit below the header, rounded down: 370 pixels at 24 a row give 15. Call it only
    // when the host has rows, since sizeHintForRow gives -1 without them. The result changes with
    // the window size.
    int perPage() const { return (tree->height() - tree->header()->height()) / tree->sizeHintForRow(0); }
    QList<int> shownRows() const
    {
        QList<int> rows;
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->model());
        for (int r = 0; r < proxy->rowCount(); ++r)
            rows << proxy->mapToSource(proxy->index(r, 0)).row();
        return rows;
    }
    QStandardItemModel host;
    MultiPageTreeView view;
    QTreeView* tree;
    morvu::PagerCtrl* pager;
    QLabel* label;
};
} // namespace

void tst_MultiPageViews::treePaging()
{
    Tree t(100);
    QCOMPARE(t.view.objectName(), QStringLiteral("MultiPageTreeView"));
    QCOMPARE(t.label->text(), QStringLiteral("1/1"));
    t.view.SetModel(&t.host);
    const int per = t.perPage();
    QVERIFY(per > 1);
    // Rounds up: at 15 rows a page, 114 / 15 gives 7.
    const int pages = (100 + per - 1) / per;
    QCOMPARE(t.label->text(), QStringLiteral("1/%1").arg(pages));
    QCOMPARE(t.view.findChild<QLabel*>(QStringLiteral("m_pLabelTotalItem"))->text(), QStringLiteral("100"));
    // The tree's tag sits in column 0, under its own role.
    for (int r = 0; r < 100; ++r)
        QCOMPARE(t.host.index(r, 0).data(treeTag).toString(), tag(r / per + 1));
    QCOMPARE(t.shownRows(), range(0, per));
    QAbstractItemModelTester tester(t.tree->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A pager page: its rows; the pager's second announcement changes nothing.
    t.pager->ShowSelectedPage(2);
    QCOMPARE(t.label->text(), QStringLiteral("2/%1").arg(pages));
    QCOMPARE(t.shownRows(), range(per, 2 * per));

    // Taller on the last page: the page clamps.
    t.pager->ShowSelectedPage(uint(pages));
    t.view.resize(700, 800);
    QCoreApplication::processEvents();
    // Computed again from the new height, so the test does not depend on the row height of the
    // style.
    const int fewer = (100 + t.perPage() - 1) / t.perPage();
    // Makes sure the old last page is really gone; otherwise nothing would have to clamp.
    QVERIFY(fewer < pages);
    QCOMPARE(t.label->text(), QStringLiteral("%1/%1").arg(fewer));
    QCOMPARE(t.shownRows().last(), 99);

    // Children show under a row of page 1.
    t.pager->ShowSelectedPage(1);
    // Added after the tags were written, so the child has none. It must show through its parent,
    // without paging again.
    t.host.item(0, 0)->appendRow(new QStandardItem("child"));
    t.tree->expand(t.tree->model()->index(0, 0));
    QCOMPARE(t.tree->model()->rowCount(t.tree->model()->index(0, 0)), 1);

    // A row height of 0 leaves the paging as it was.
    struct FlatDelegate : QStyledItemDelegate
    {
        QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(10, 0); }
    } flat;
    // A height of 0 would be the divisor when the rows per page are worked out, so paging has to
    // stop before that and keep the old label.
    t.tree->setItemDelegate(&flat);
    const QString before = t.label->text();
    t.view.resize(700, 300);
    QCOMPARE(t.label->text(), before);
    // The view does not own the delegate, and the local object dies before the view does, so it is
    // taken off first.
    t.tree->setItemDelegate(nullptr);
}

void tst_MultiPageViews::treeEmptyAndArrows()
{
    Tree t(0);
    QSignalSpy shown(t.pager, &morvu::PagerCtrl::SignalShowPage);
    t.view.SetModel(&t.host);
    // An empty tree counts zero pages, where the table shows one.
    QCOMPARE(t.label->text(), QStringLiteral("1/0"));
    auto* previous = t.pager->findChild<QPushButton*>(QStringLiteral("m_pBtnPrevious"));
    auto* next = t.pager->findChild<QPushButton*>(QStringLiteral("m_pBtnNext"));
    QVERIFY(!previous->isVisible() && !next->isVisible());
    // The arrows are hidden but can still be sent a click; it must not produce a page change.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(t.label->text(), QStringLiteral("1/0"));

    // Null and deleted hosts.
    t.view.SetModel(nullptr);
    auto* gone = new QStandardItemModel;
    fill(*gone, 30);
    t.view.SetModel(gone);
    // The view loses its host while in use, and the resize that follows would normally page again.
    delete gone;
    t.view.resize(600, 300);
    QCOMPARE(t.tree->model()->rowCount(), 0);
}

void tst_MultiPageViews::treeSortingAndAppends()
{
    // More rows than the 400 pixel high view can hold are needed, because row per is read below as
    // the first of page 2.
    Tree t(40);
    CountingProxy host;
    host.setSourceModel(&t.host);
    t.view.SetModel(&host);
    const int per = t.perPage();
    QSignalSpy clicked(&t.view, &MultiPageTreeView::SignalTableHeaderClicked);
    t.view.SetSortingEnabled(true, Qt::DisplayRole);
    t.view.SetSortingEnabled(true, Qt::DisplayRole);
    // Sorts made while switching on are left out, so that the count covers just the click.
    host.sorts = 0;
    QCoreApplication::processEvents();
    QHeaderView* header = t.tree->header();
    const QPoint section0(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(host.sorts, 1);
    // Re-tagged in the new order: row 0 of the sorted host is on page 1.
    QCOMPARE(host.index(0, 0).data(treeTag).toString(), tag(1));
    // The first row past page 1 in sorted order, so the tags follow the order after the sort and
    // not the one before.
    QCOMPARE(host.index(per, 0).data(treeTag).toString(), tag(2));

    t.view.SetSortingEnabled(false, Qt::DisplayRole);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(host.sorts, 1);

    // Appended rows carry no tag and stay hidden until the next re-page.
    t.host.appendRow(new QStandardItem("late"));
    // Counted after the row was added. Going to page 2 and back only changes what is filtered and
    // writes no tags, so the number must stay the same.
    const int shownBefore = t.shownRows().size();
    t.pager->ShowSelectedPage(2);
    t.pager->ShowSelectedPage(1);
    QCOMPARE(t.shownRows().size(), shownBefore);
    QVERIFY(!t.host.index(40, 0).data(treeTag).isValid());
    // The total is not renewed by the append either; it keeps the 40 of the last paging.
    QCOMPARE(t.view.findChild<QLabel*>(QStringLiteral("m_pLabelTotalItem"))->text(), QStringLiteral("40"));
}

// As the test class with Q_OBJECT is declared in this source file, its moc output has to be
// included after it.
BRENQUIL_TEST_MAIN(tst_MultiPageViews)
#include "tst_multipageviews.moc"
