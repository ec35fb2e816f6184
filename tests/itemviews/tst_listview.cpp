/*
 * Checks the list classes, above all the cell list that shows host widgets in its rows, for row
 * order, counts, signals and ownership. CellFixture makes the labels used as cells and watches
 * them through guarded pointers, so a test can tell whether a removed cell was deleted or handed
 * back. Deletion can be deferred, so tests flush the deferred deletes before they look at those
 * guards. Several tests mix in plain rows, or remove rows through the ordinary list interface, to
 * see that the table of cells stays in step with what the list holds.
 */
#include "TestFixture.h"

#include "controls/ScrollBar.h"
#include "itemviews/ListView.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMetaMethod>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringListModel>

#include <memory>

using morvu::CellListWidget;
using morvu::ListView;
using morvu::ListWidget;

namespace {

// A null receiver means the events of all objects. The type is named because processEvents()
// leaves deferred deletes pending, so a test that used it could look at a cell before it is gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown cell list with its model under a tester, and cells the test owns
// through guards.
struct CellFixture
{
    QWidget window;
    // A child of the window, which deletes it.
    CellListWidget* list;
    // Created in the constructor body, since the model exists only once the list does. Declared
    // after the window, so it is destroyed before the list and its model.
    std::unique_ptr<QAbstractItemModelTester> tester;
    // A guard turns null when its label is deleted by someone else, which lets tests ask about a
    // cell's death and keeps the destructor from deleting it twice.
    QList<QPointer<QLabel>> cells;

    // Cell i sits in row i. Three rows of 30 pixels fill 90 of the list's 200, so they show
    // without scrolling and leave empty space below, which cellSignals() clicks into.
    explicit CellFixture(int count = 3)
    {
        list = new CellListWidget(&window);
        tester.reset(
            new QAbstractItemModelTester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        list->resize(240, 200);
        for (int i = 0; i < count; ++i) {
            QLabel* cell = makeCell(i);
            list->addCell(cell, QSize(200, 30));
        }
        window.resize(260, 220);
    }
    // Runs before the members are destroyed. Cells that still have a parent are left alone,
    // because the window takes them along; deleting them here as well as there is ruled out by the
    // parent check.
    ~CellFixture()
    {
        // Cells handed back without a parent belong to the test.
        for (const QPointer<QLabel>& c : qAsConst(cells)) {
            if (c && !c->parent())
                delete c.data();
        }
    }
    // The number goes into the text alone. cell() counts in order of creation, so the label made
    // with 9 in insertCell() is at index 3.
    QLabel* makeCell(int i)
    {
        auto* cell = new QLabel(QStringLiteral("Cell %1").arg(i));
        cells << cell;
        return cell;
    }
    // Null once the label has been deleted.
    QLabel* cell(int i) const { return cells.at(i).data(); }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

class TestListView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interfaceOrder()
    {
        const QMetaObject* mo = &CellListWidget::staticMetaObject;
        QStringList got;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        // The slots for items are part of the pinned list too, so their order and signatures are
        // as fixed as those of the signals.
        QCOMPARE(got, QStringList({"cellPressed(QWidget*)", "cellClicked(QWidget*)", "cellDoubleClicked(QWidget*)",
                                   "cellActivated(QWidget*)", "cellEntered(QWidget*)", "cellChanged(QWidget*)",
                                   "currentCellChanged(QWidget*,QWidget*)", "countChanged(int)",
                                   "onItemPressed(QListWidgetItem*)", "onItemClicked(QListWidgetItem*)",
                                   "onItemDoubleClicked(QListWidgetItem*)", "onItemActivated(QListWidgetItem*)",
                                   "onItemEntered(QListWidgetItem*)", "onItemChanged(QListWidgetItem*)",
                                   "onCurrentItemChanged(QListWidgetItem*,QListWidgetItem*)"}));
    }

    // Both lists take the toolkit's bars and belong to their parent.
    void listsOwnedByParent()
    {
        // A bare pointer, because deleting the parent midway is the test: both lists have to go
        // with it.
        auto* parent = new QWidget;
        QPointer<ListView> view = new ListView(parent);
        QPointer<ListWidget> widget = new ListWidget(parent);
        QCOMPARE(view->parent(), parent);
        // Having a parent is not enough for a child widget; a window flag would make it a separate
        // window.
        QVERIFY(!view->isWindow());
        for (QAbstractScrollArea* area :
             {static_cast<QAbstractScrollArea*>(view.data()), static_cast<QAbstractScrollArea*>(widget.data())}) {
            QVERIFY(qobject_cast<morvu::HorScrollBar*>(area->horizontalScrollBar()));
            QVERIFY(qobject_cast<morvu::VerScrollBar*>(area->verticalScrollBar()));
        }
        delete parent;
        QVERIFY(view.isNull());
        QVERIFY(widget.isNull());
    }

    void modelChangedOnEverySetModel()
    {
        ListView view;
        QStringListModel model({QStringLiteral("North gate"), QStringLiteral("Yard")});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy spy(&view, &ListView::SignalModelChanged);
        view.setModel(&model);
        // Setting the same model again is reported too, and so is null below: three calls, three
        // signals.
        view.setModel(&model);
        view.setModel(nullptr);
        QCOMPARE(spy.count(), 3);
    }

    void itemEditorFactory()
    {
        morvu::ItemEditorFactory factory;
        morvu::ItemEditorFactory copy(factory);
        // Construction and assignment are both exercised, and the editor then comes from the copy.
        // The parent widget owns it, so nothing is deleted here.
        copy = factory;
        QWidget parent;
        QWidget* editor = copy.createEditor(QVariant::String, &parent);
        QVERIFY(editor);
        QCOMPARE(editor->parent(), &parent);
    }

    void addCells()
    {
        CellFixture f(0);
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        QVERIFY(f.list->addCell(f.makeCell(0), QSize(200, 24)));
        // takeFirst() also empties the spy, so the later check for zero covers the two refused
        // calls alone.
        QCOMPARE(counts.takeFirst().at(0).toInt(), 1);
        // The same widget twice and a null cell are refused.
        QVERIFY(!f.list->addCell(f.cell(0), QSize(200, 24)));
        QVERIFY(!f.list->addCell(nullptr, QSize(200, 24)));
        QCOMPARE(f.list->count(), 1);
        QCOMPARE(counts.count(), 0);
        QCOMPARE(f.list->item(0)->sizeHint(), QSize(200, 24));
        // The cell is a widget over the row, so the item must have no text of its own to draw
        // there.
        QVERIFY(f.list->item(0)->text().isEmpty());

        // Five at once: one countChanged, no other signal on the way.
        QSignalSpy current(f.list, &CellListWidget::currentCellChanged);
        QVector<QWidget*> five;
        for (int i = 1; i <= 5; ++i)
            five << f.makeCell(i);
        f.list->addCells(five, QSize(200, 30));
        QCOMPARE(counts.count(), 1);
        // The signal carries the new total, one plus five, and not the number added.
        QCOMPARE(counts.at(0).at(0).toInt(), 6);
        QCOMPARE(current.count(), 0);
        // A bulk insertion that silences the list on the way has to end with its signals working
        // again.
        QVERIFY(!f.list->signalsBlocked());
        // An empty list adds nothing, so it must not announce a count.
        f.list->addCells(QList<QWidget*>(), QSize());
        QCOMPARE(counts.count(), 1);

        QList<QWidget*> sorted;
        for (const QPointer<QLabel>& c : qAsConst(f.cells))
            sorted << c.data();
        // cellList() returns the cells in order of their addresses, not of their rows, so the
        // expectation is sorted the same way. Row order is checked through indexOfCell() below.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(f.list->cellList(), sorted);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(f.list->indexOfCell(f.cell(i)), i);
            QVERIFY(f.list->contains(f.cell(i)));
            // Shown inside the row's item widget.
            QCOMPARE(f.cell(i)->parentWidget(), f.list->itemWidget(f.list->item(i)));
        }
    }

    void insertCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("placed");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("middle") << 2 << 2;
        QTest::newRow("end") << 3 << 3;
        // Rows outside the list are clamped and not refused: -7 becomes 0, and 99 becomes 3, the
        // end of a list of three.
        QTest::newRow("before the list") << -7 << 0;
        QTest::newRow("after the list") << 99 << 3;
    }
    void insertCell()
    {
        QFETCH(int, row);
        QFETCH(int, placed);
        CellFixture f;
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        QLabel* cell = f.makeCell(9);
        f.list->insertCell(row, cell, QSize(200, 40));
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.at(0).at(0).toInt(), 4);
        QCOMPARE(f.list->indexOfCell(cell), placed);
        QCOMPARE(f.list->item(placed)->sizeHint(), QSize(200, 40));
        // Null is refused without a new row, so the count remains 4.
        f.list->insertCell(0, nullptr, QSize(200, 40));
        QCOMPARE(f.list->count(), 4);
    }

    // A cell inserted twice is recorded once; removing rows afterwards never
    // touches freed memory.
    void insertCellTwice()
    {
        CellFixture f(2);
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        // The cell is in row 1 already. The call neither moves it nor adds a row, so no count is
        // announced.
        f.list->insertCell(0, f.cell(1), QSize(200, 30));
        QCOMPARE(counts.count(), 0);
        QCOMPARE(f.list->count(), 2);
        // Takes cell 0. With a second record of cell 1 left behind, the next removal would work on
        // a widget that is already deleted.
        f.list->removeCell(0, true);
        flushDeletes();
        QCOMPARE(f.list->cellList(), QList<QWidget*>{f.cell(1)});
        f.list->removeCell(f.cell(1), true);
        flushDeletes();
        QVERIFY(f.list->cellList().isEmpty());
        QCOMPARE(f.list->count(), 0);
    }

    // Both overloads, with and without destroy. The row always goes; a kept
    // cell survives without a parent, even after Qt's deferred deletes.
    void removeCell_data()
    {
        QTest::addColumn<bool>("byRow");
        QTest::addColumn<bool>("destroy");
        QTest::newRow("by widget, kept") << false << false;
        QTest::newRow("by widget, destroyed") << false << true;
        QTest::newRow("by row, kept") << true << false;
        QTest::newRow("by row, destroyed") << true << true;
    }
    void removeCell()
    {
        QFETCH(bool, byRow);
        QFETCH(bool, destroy);
        CellFixture f;
        // Shown, so the rows have real positions for the lookup by point further down.
        f.show();
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        QLabel* cell = f.cell(1);
        if (byRow)
            f.list->removeCell(1, destroy);
        else
            f.list->removeCell(cell, destroy);
        flushDeletes();
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.at(0).at(0).toInt(), 2);
        QCOMPARE(f.list->count(), 2);
        QVERIFY(!f.list->contains(cell));
        // Row 1 is gone, so the last cell moves up from row 2.
        QCOMPARE(f.list->indexOfCell(f.cell(2)), 1);
        if (destroy) {
            QVERIFY(f.cells.at(1).isNull());
        } else {
            QVERIFY(!f.cells.at(1).isNull());
            // Without a parent the cell belongs to the caller; here the fixture's destructor
            // deletes it.
            QVERIFY(!cell->parent());
            // A visible widget that loses its parent would appear as a window of its own.
            QVERIFY(!cell->isVisible());
            // It can go into another list.
            CellListWidget other;
            QAbstractItemModelTester otherTester(other.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QVERIFY(other.addCell(cell, QSize(100, 20)));
            // Takes the cell back before the second list goes out of scope, which would otherwise
            // delete it with its rows.
            other.removeCell(cell, false);
        }
        // Cells after it still sit where their rows are.
        QCOMPARE(f.list->cellAt(f.list->visualItemRect(f.list->item(1)).center()), f.cell(2));

        // Nothing for what is not in the list.
        QLabel stranger;
        // The label lives on the stack, so a list that obeyed the destroy flag for a widget it
        // does not hold would delete memory it must not touch.
        f.list->removeCell(&stranger, true);
        f.list->removeCell(nullptr, true);
        f.list->removeCell(-1, true);
        // Two rows remain, so 2 is the first index past the end.
        f.list->removeCell(2, true);
        QCOMPARE(counts.count(), 1);
    }

    void removePlainRow()
    {
        CellFixture f(1);
        f.list->addItem(QStringLiteral("plain"));
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        // The row has no cell on record, yet removal by number takes it and announces the new
        // count.
        f.list->removeCell(1, true);
        QCOMPARE(counts.count(), 1);
        QCOMPARE(f.list->count(), 1);
        QVERIFY(f.list->contains(f.cell(0)));
    }

    // Cells that leave by the host's hand or through the plain list API drop
    // out of the table.
    void staleEntries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("cell deleted") << "delete";
        QTest::newRow("takeItem") << "take";
        QTest::newRow("clear") << "clear";
        QTest::newRow("model removeRows") << "removeRows";
        QTest::newRow("item widget replaced") << "replace";
    }
    void staleEntries()
    {
        QFETCH(QString, path);
        CellFixture f;
        f.show();
        // May dangle after the change. It serves as an address to look up and must not be
        // dereferenced.
        QWidget* gone = f.cell(1);
        if (path == QLatin1String("delete")) {
            delete f.cell(1);
        } else if (path == QLatin1String("take")) {
            // takeItem() gives the item to the caller, so it is deleted here.
            delete f.list->takeItem(1);
        } else if (path == QLatin1String("clear")) {
            f.list->clear();
        } else if (path == QLatin1String("removeRows")) {
            f.list->model()->removeRows(1, 1);
        } else {
            f.list->setItemWidget(f.list->item(1), new QLabel(QStringLiteral("host's")));
        }
        // At once, and again once Qt's deferred deletes have run. A replaced
        // item widget takes its cell along only when Qt deletes it.
        for (int pass = path == QLatin1String("replace") ? 1 : 0; pass < 2; ++pass) {
            if (pass == 1)
                flushDeletes();
            QVERIFY(!f.list->contains(gone));
            QVERIFY(!f.list->cellList().contains(gone));
            QCOMPARE(f.list->indexOfCell(gone), -1);
            // The calls below name a cell that is gone, so neither the rows nor the announced
            // count may change.
            const int rows = f.list->count();
            QSignalSpy counts(f.list, &CellListWidget::countChanged);
            f.list->removeCell(gone, true);
            // Goes over the recorded cells, so an entry for a dead widget would be touched here.
            f.list->setSizeHint(QSize(200, 28));
            QCOMPARE(counts.count(), 0);
            QCOMPARE(f.list->count(), rows);
        }
        // Every row answers with a cell, the host's own widget or null, never
        // with a widget the host has not seen.
        f.list->setCurrentItem(nullptr);
        // The current item was cleared first, so selecting row 0 is a real change and last() below
        // has an entry to read.
        QSignalSpy current(f.list, &CellListWidget::currentCellChanged);
        for (int r = 0; r < f.list->count(); ++r) {
            QWidget* w = f.list->cellAt(f.list->visualItemRect(f.list->item(r)).center());
            QVERIFY(!w || f.list->contains(w) || qobject_cast<QLabel*>(w));
            f.list->setCurrentRow(r);
            QWidget* c = f.list->currentCell();
            QVERIFY(!c || f.list->contains(c) || qobject_cast<QLabel*>(c));
            // Signal and getter must agree on the widget, including when it is null.
            QCOMPARE(current.last().at(0).value<QWidget*>(), c);
        }
        // A new widget at a freed address is not mistaken for the old cell.
        auto* fresh = new QLabel;
        // addCell() refuses a widget it already holds, so an old entry with the same address would
        // make this return false.
        QVERIFY(f.list->addCell(fresh, QSize(200, 30)));
    }

    void clearCell()
    {
        CellFixture empty(0);
        empty.list->addItem(QStringLiteral("plain"));
        QSignalSpy none(empty.list, &CellListWidget::countChanged);
        // Without cells the call does nothing: the plain row stays and no count is announced.
        empty.list->clearCell();
        QCOMPARE(empty.list->count(), 1);
        QCOMPARE(none.count(), 0);

        CellFixture f;
        f.list->addItem(QStringLiteral("plain"));
        QSignalSpy counts(f.list, &CellListWidget::countChanged);
        // With cells present the whole list is emptied, plain row included: four rows go and one
        // signal reports 0.
        f.list->clearCell();
        QCOMPARE(counts.count(), 1);
        QCOMPARE(counts.at(0).at(0).toInt(), 0);
        QCOMPARE(f.list->count(), 0);
        QVERIFY(f.list->cellList().isEmpty());
        // The cells are destroyed and not handed back, which the guards show after the flush.
        flushDeletes();
        for (const QPointer<QLabel>& c : qAsConst(f.cells))
            QVERIFY(c.isNull());
    }

    void currentCell()
    {
        CellFixture f;
        f.list->addItem(QStringLiteral("plain"));
        QSignalSpy changed(f.list, &CellListWidget::currentCellChanged);
        f.list->setCurrentCell(f.cell(2));
        QCOMPARE(f.list->currentCell(), f.cell(2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QWidget*>(), f.cell(2));
        QLabel stranger;
        // A widget that is not in the list, or null, leaves the current row at 2 and does not
        // clear it.
        f.list->setCurrentCell(&stranger);
        f.list->setCurrentCell(nullptr);
        QCOMPARE(f.list->currentRow(), 2);
        // A row without widget is reported as null.
        f.list->setCurrentRow(3);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).value<QWidget*>(), nullptr);
        // The second argument is the cell that was current before.
        QCOMPARE(changed.at(1).at(1).value<QWidget*>(), f.cell(2));
        QCOMPARE(f.list->currentCell(), nullptr);
        CellListWidget none;
        QCOMPARE(none.currentCell(), nullptr);
    }

    void sizeHints()
    {
        CellFixture f;
        f.list->addItem(QStringLiteral("plain"));
        f.list->setSizeHint(f.cell(0), QSize(180, 50));
        QCOMPARE(f.list->item(0)->sizeHint(), QSize(180, 50));
        QCOMPARE(f.list->item(1)->sizeHint(), QSize(200, 30));
        // Applies to rows with a cell. The plain row keeps QSize(-1, -1), the hint of an item for
        // which none was set.
        f.list->setSizeHint(QSize(150, 22));
        for (int r = 0; r < 3; ++r)
            QCOMPARE(f.list->item(r)->sizeHint(), QSize(150, 22));
        QCOMPARE(f.list->item(3)->sizeHint(), QSize(-1, -1));
    }

    // Signals speak of the cells, through real clicks on them.
    void cellSignals()
    {
        CellFixture f;
        f.show();
        QSignalSpy pressed(f.list, &CellListWidget::cellPressed);
        QSignalSpy clicked(f.list, &CellListWidget::cellClicked);
        QSignalSpy doubled(f.list, &CellListWidget::cellDoubleClicked);
        const QPoint at = f.list->visualItemRect(f.list->item(1)).center();
        QCOMPARE(f.list->cellAt(at), f.cell(1));
        QCOMPARE(f.list->cellAt(at.x(), at.y()), f.cell(1));
        // Three pixels above the bottom edge is below the last row, and empty space answers with
        // null.
        QCOMPARE(f.list->cellAt(QPoint(5, f.list->viewport()->height() - 3)), nullptr);
        // Sent to the label itself. A label leaves the press unhandled, so Qt passes it up through
        // its parents until the list sees it.
        QTest::mouseClick(f.cell(1), Qt::LeftButton, Qt::NoModifier, f.cell(1)->rect().center());
        QTest::mouseDClick(f.list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // One from the single click; the double click must add to its own signal and not to this
        // one.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.at(0).at(0).value<QWidget*>(), f.cell(1));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QWidget*>(), f.cell(1));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.at(0).at(0).value<QWidget*>(), f.cell(1));
        BrenquilTest::saveGrab(&f.window, QStringLiteral("celllistwidget"));
    }
};

BRENQUIL_TEST_MAIN(TestListView)
#include "tst_listview.moc"
