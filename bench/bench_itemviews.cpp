// What the item views cost against Qt's own: ticking rows one by one under a
// check-all header, one click on the check-all box, and removing cells one by
// one from the middle of a shown cell list.
#include "TestFixture.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/ListView.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <memory>

namespace {

// N × 2, column 0 checkable and unchecked, header section 0 a check-all box.
std::unique_ptr<QStandardItemModel> checkModel(int rows)
{
    // Only column 0 can be ticked. The caller owns the model and has to keep it alive longer than
    // any view on it.
    auto model = std::make_unique<QStandardItemModel>(rows, 2);
    for (int r = 0; r < rows; ++r) {
        auto* item = new QStandardItem(QStringLiteral("Camera %1").arg(r));
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        model->setItem(r, 0, item);
        model->setItem(r, 1, new QStandardItem(QStringLiteral("Gate")));
    }
    // The header starts in the state that matches its rows, all unchecked. The reference view gets
    // the same header data, so both sides work on equal models.
    model->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, true, morvu::HeaderCheckableRole);
    return model;
}

// The view only borrows the model. Callers declare the model first, so the view is destroyed
// before it.
std::unique_ptr<QTreeView> shownView(bool reference, QAbstractItemModel* model)
{
    std::unique_ptr<QTreeView> view(reference ? new QTreeView : new morvu::AbstractItemView);
    view->setUniformRowHeights(true);
    view->setModel(model);
    view->resize(480, 360);
    view->show();
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns the view.
    if (!QTest::qWaitForWindowExposed(view.get()))
        qWarning("view not exposed");
    return view;
}

// Finds the centre of the check box by describing section 0 as an item with a check indicator and
// asking the style where that indicator goes. It hits the box only as long as the header lays it
// out the same way.
QPoint checkAllPoint(QHeaderView* header)
{
    QStyleOptionViewItem option;
    option.initFrom(header);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    option.text = header->model()->headerData(0, Qt::Horizontal).toString();
    option.displayAlignment = header->defaultAlignment();
    // In viewport coordinates, because the clicks are sent to the header's viewport.
    option.rect = QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->viewport()->height());
    return header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
}

// Puts the two views next to each other for each size, so their times can be compared line by
// line. newRow() copies the tag, so the temporary string may end with the statement.
void addRows(const char* what, const QList<int>& sizes)
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("n");
    for (int n : sizes) {
        QTest::newRow(qPrintable(QStringLiteral("AbstractItemView %1 %2").arg(what).arg(n))) << false << n;
        QTest::newRow(qPrintable(QStringLiteral("QTreeView %1 %2").arg(what).arg(n))) << true << n;
    }
}

} // namespace

class BenchItemViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowChecksOneByOne_data() { addRows("rows", {12500, 25000, 50000}); }
    // Every row ticked one by one, then one pass of the event loop. Passes
    // alternate between checking and unchecking, so each one changes every row.
    void rowChecksOneByOne()
    {
        QFETCH(bool, reference);
        QFETCH(int, n);
        // Declared before the view, which has to go first at the end of the function.
        auto model = checkModel(n);
        auto view = shownView(reference, model.get());
        // One unmeasured pass, so the first measured one is not a warm-up.
        for (int r = 0; r < n; ++r)
            model->setData(model->index(r, 0), Qt::PartiallyChecked, Qt::CheckStateRole);
        // The pass above used a third state, because QStandardItem reports no change when the
        // value stays the same. The first measured pass therefore changes every row as well.
        QCoreApplication::processEvents();
        // Lives outside the measured block, so repeated passes go on alternating: pass 0 checks,
        // pass 1 unchecks, pass 2 checks.
        int pass = 0;
        QBENCHMARK {
            const int state = pass++ % 2 == 0 ? Qt::Checked : Qt::Unchecked;
            for (int r = 0; r < n; ++r)
                model->setData(model->index(r, 0), state, Qt::CheckStateRole);
            QCoreApplication::processEvents();
        }
        // The number of measured passes varies and may leave the rows in either state. This brings
        // them all to checked, so the expected header state is known.
        for (int r = 0; r < n; ++r)
            model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
        QCoreApplication::processEvents();
        // A plain QTreeView does not write the check state back to the header data, so only the
        // toolkit view can be held to it.
        if (!reference)
            QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    void checkAllClick_data() { addRows("click", {25000, 50000}); }
    // One click on the box (checks or unchecks every row), against the same
    // writes made with the model's signals blocked and one viewport update.
    void checkAllClick()
    {
        QFETCH(bool, reference);
        QFETCH(int, n);
        auto model = checkModel(n);
        auto view = shownView(reference, model.get());
        // One position serves all clicks, as nothing here resizes or moves the section.
        const QPoint at = checkAllPoint(view->header());
        // Two unmeasured clicks warm up the path; as a pair they check and then uncheck, so the
        // rows end as they began.
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
        int pass = 0;
        QBENCHMARK {
            if (reference) {
                const int state = pass++ % 2 == 0 ? Qt::Checked : Qt::Unchecked;
                // The view hears nothing of the blocked writes, which is harmless because only
                // values change and no rows come or go. It is also why the viewport needs the
                // explicit update afterwards.
                const bool blocked = model->blockSignals(true);
                for (int r = 0; r < n; ++r)
                    model->setData(model->index(r, 0), state, Qt::CheckStateRole);
                model->blockSignals(blocked);
                view->viewport()->update();
            } else {
                QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            }
            QCoreApplication::processEvents();
        }
        // Either full state is accepted, since it depends on how many clicks the benchmark made. A
        // partial state would mean that the click had not reached every row.
        if (!reference)
            QVERIFY(model->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() != int(Qt::PartiallyChecked));
    }

    void removeCells_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("CellListWidget removeCell") << 0;
        QTest::newRow("QListWidget removeItemWidget + takeItem") << 1;
        QTest::newRow("CellListWidget removeCell + doItemsLayout per call") << 2;
    }
    // 2,000 cells removed one by one (destroyed) from the middle of a shown
    // list of 3,000, deferred deletes included.
    void removeCells()
    {
        QFETCH(int, kind);
        const int total = 3000;
        const int removed = 2000;
        const QSize size(200, 24);
        std::unique_ptr<QListWidget> list(kind == 1 ? new QListWidget : new morvu::CellListWidget);
        // Null for kind 1, the plain list, and set for kinds 0 and 2. It decides below how the
        // list is filled.
        auto* cells = qobject_cast<morvu::CellListWidget*>(list.get());
        QVector<QWidget*> widgets;
        for (int i = 0; i < total; ++i)
            widgets << new QLabel(QStringLiteral("Cell %1").arg(i));
        if (cells) {
            cells->addCells(widgets, size);
        } else {
            for (QWidget* w : qAsConst(widgets)) {
                auto* item = new QListWidgetItem(list.get());
                // The same size that addCells() is given, so both lists lay out rows of equal
                // height.
                item->setSizeHint(size);
                list->setItemWidget(item, w);
            }
        }
        list->resize(260, 400);
        list->show();
        if (!QTest::qWaitForWindowExposed(list.get()))
            qWarning("list not exposed");
        // Scrolls to cell 1500, the centre of the range that is about to go, so the removals
        // affect what is on screen.
        list->scrollToItem(list->item(total / 2));
        QCoreApplication::processEvents();

        // (3000 - 2000) / 2 = 500, so cells 500 to 2499 go and 500 remain on either side.
        const int middle = (total - removed) / 2;
        // Runs once, because the cells are gone afterwards. The deferred deletes are sent
        // explicitly, since processEvents() alone would not run them here and their cost would be
        // missed.
        QBENCHMARK_ONCE {
            for (int i = 0; i < removed; ++i) {
                if (kind == 1) {
                    // Each removal moves the next item up to index 500, so the index stays fixed
                    // here, while the cell list is addressed by widget and steps through the
                    // vector.
                    QListWidgetItem* item = list->item(middle);
                    // Has to come before takeItem(), as the view finds the widget through the
                    // item's place in the list. takeItem() then hands the item to the caller, who
                    // deletes it.
                    list->removeItemWidget(item);
                    delete list->takeItem(middle);
                } else {
                    cells->removeCell(widgets.at(middle + i), true);
                    // Forces a full layout after every removal, which shows what kind 0 would cost
                    // if it laid out the list on each call.
                    if (kind == 2)
                        cells->doItemsLayout();
                }
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        QCOMPARE(list->count(), total - removed);
    }
};

BRENQUIL_TEST_MAIN(BenchItemViews)
#include "bench_itemviews.moc"
