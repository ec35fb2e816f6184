/*
 * Gives the list views their own scroll bars and lets a list widget hold a whole widget, a cell,
 * in each row. A cell sits inside a CellWrapper, which is the row's item widget, so the cell can
 * be taken out before Qt deletes the wrapper. CellListWidget looks cells up through m_mapCells (by
 * widget) and m_hashItemCells (by item), which must change together: recordCell fills both,
 * forgetCell and forgetAll empty both. Rows removed through the plain list API and cells deleted
 * by the host reach the same bookkeeping through signals.
 */
#include "itemviews/ListView.h"

#include "controls/ScrollBar.h"

#include <QResizeEvent>

namespace morvu {

namespace {
// The item widget of a cell's row. Qt deletes a row's item widget later
// whenever the row goes, whatever its parent; the cell inside is taken out
// first when it has to survive.
class CellWrapper : public QWidget
{
public:
    // Takes the cell over as a child, so the cell dies with the wrapper unless it is given another
    // parent first.
    explicit CellWrapper(QWidget* cell)
    {
        cell->setParent(this);
        cell->setGeometry(rect());
        // setParent hides a widget, so the cell has to be shown again.
        cell->show();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // No pointer to the cell is stored: one that was deleted or taken out is simply no longer
        // among the children.
        for (QObject* child : children()) {
            if (child->isWidgetType())
                static_cast<QWidget*>(child)->setGeometry(rect());
        }
    }
};
} // namespace

// ---------------------------------------------------------------------------
// ListView

ListView::ListView(QWidget* parent) : QListView(parent)
{
    setHorizontalScrollBar(new HorScrollBar(this));
    setVerticalScrollBar(new VerScrollBar(this));
    // Applies the style now instead of at the first show.
    ensurePolished();
}

ListView::~ListView() = default;

// The signal comes after the view has taken the model, so a slot already sees the new one. It is
// also emitted for a null or unchanged model.
void ListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    emit SignalModelChanged();
}

// ---------------------------------------------------------------------------
// ListWidget

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent)
{
    setHorizontalScrollBar(new HorScrollBar(this));
    setVerticalScrollBar(new VerScrollBar(this));
    ensurePolished();
}

ListWidget::~ListWidget() = default;

// ---------------------------------------------------------------------------
// CellListWidget

CellListWidget::CellListWidget(QWidget* parent) : ListWidget(parent)
{
    // The item signals are passed on as cell signals, with cellOf translating the item into its
    // widget.
    connect(this, SIGNAL(itemPressed(QListWidgetItem*)), this, SLOT(onItemPressed(QListWidgetItem*)));
    connect(this, SIGNAL(itemClicked(QListWidgetItem*)), this, SLOT(onItemClicked(QListWidgetItem*)));
    connect(this, SIGNAL(itemDoubleClicked(QListWidgetItem*)), this, SLOT(onItemDoubleClicked(QListWidgetItem*)));
    connect(this, SIGNAL(itemActivated(QListWidgetItem*)), this, SLOT(onItemActivated(QListWidgetItem*)));
    connect(this, SIGNAL(itemEntered(QListWidgetItem*)), this, SLOT(onItemEntered(QListWidgetItem*)));
    connect(this, SIGNAL(itemChanged(QListWidgetItem*)), this, SLOT(onItemChanged(QListWidgetItem*)));
    connect(this, SIGNAL(currentItemChanged(QListWidgetItem*, QListWidgetItem*)), this,
            SLOT(onCurrentItemChanged(QListWidgetItem*, QListWidgetItem*)));

    // Rows can leave through the plain QListWidget API too; their cells must
    // not stay in the table.
    QAbstractItemModel* m = model();
    // The signal sent before the removal is used because item(r) still finds the rows then. When
    // removeCell or clearCell causes it, the cells are already forgotten and the lookup finds
    // nothing.
    m_modelConnections << connect(
        m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
            for (int r = first; r <= last; ++r) {
                if (QWidget* cell = m_hashItemCells.value(item(r)))
                    forgetCell(cell);
            }
        }) << connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { forgetAll(); });
}

// The lambdas use the two maps, which are destroyed before the base class takes down its model and
// children. A late signal would reach dead members.
CellListWidget::~CellListWidget()
{
    // The model and the cells die after this part of the object.
    for (const QMetaObject::Connection& c : qAsConst(m_modelConnections))
        disconnect(c);
    for (const tagCellInfo& info : qAsConst(m_mapCells))
        disconnect(info.destroyed);
}

QWidget* CellListWidget::cellOf(QListWidgetItem* item) const
{
    if (!item)
        return nullptr;
    const auto it = m_hashItemCells.constFind(item);
    if (it != m_hashItemCells.cend())
        return it.value();
    // A wrapper left behind by a cell the host deleted is not a cell.
    QWidget* widget = itemWidget(item);
    // A plain widget the host set on a row counts as that row's cell.
    return dynamic_cast<CellWrapper*>(widget) ? nullptr : widget;
}

// Expects a cell that is not recorded yet and an item already in the list, since setItemWidget
// needs the item's row. From here on the cell belongs to the wrapper.
void CellListWidget::recordCell(QWidget* cell, QListWidgetItem* item, QSize size)
{
    tagCellInfo info{cell, item, size, {}};
    // By the time this runs the cell is partly destroyed, so the pointer serves only as a key.
    info.destroyed = connect(cell, &QObject::destroyed, this, [this, cell] { forgetCell(cell); });
    m_mapCells.insert(cell, info);
    m_hashItemCells.insert(item, cell);
    setItemWidget(item, new CellWrapper(cell));
}

// Removes the cell from both maps without touching the widget or the row. An unknown cell is
// ignored, so several removal paths may call this for the same one.
void CellListWidget::forgetCell(QWidget* cell)
{
    const auto it = m_mapCells.find(cell);
    if (it == m_mapCells.end())
        return;
    // The handle is stored in the entry, so it has to be used before the erase.
    disconnect(it->destroyed);
    m_hashItemCells.remove(it->item);
    m_mapCells.erase(it);
}

// Has to run before removeItemWidget, which disposes of the wrapper. With destroy false the cell
// ends up without a parent, hidden, and owned by the caller.
void CellListWidget::releaseCell(QWidget* cell, bool destroy)
{
    forgetCell(cell);
    if (destroy) {
        // Goes with its wrapper, whichever deferred delete comes first.
        cell->deleteLater();
    } else {
        // Out of the wrapper before Qt deletes the wrapper.
        cell->setParent(nullptr);
    }
}

// Deletes no cell; clearCell therefore copies the pointers before it calls this.
void CellListWidget::forgetAll()
{
    for (const tagCellInfo& info : qAsConst(m_mapCells))
        disconnect(info.destroyed);
    m_mapCells.clear();
    m_hashItemCells.clear();
}

// Returns false for null or for a cell already in the list, and adds no row then. On success the
// list owns the cell.
bool CellListWidget::addCell(QWidget* cell, QSize size)
{
    if (!cell || m_mapCells.contains(cell))
        return false;
    // Passing the list to the constructor appends the row at once, so recordCell finds it in
    // place.
    auto* row = new QListWidgetItem(QString(), this);
    row->setSizeHint(size);
    recordCell(cell, row, size);
    emit countChanged(count());
    return true;
}

// Emits countChanged once for the whole batch. addCell skips null and repeated entries: three
// pointers with one null add two rows. The signal is sent even if all were skipped.
void CellListWidget::addCells(const QVector<QWidget*>& cells, QSize size)
{
    if (cells.isEmpty())
        return;
    {
        // Blocks the count signal of each addCell; the inner scope ends the blocking before the
        // final emit.
        const QSignalBlocker blocker(this);
        for (QWidget* cell : cells)
            addCell(cell, size);
    }
    emit countChanged(count());
}

void CellListWidget::addCells(const QList<QWidget*>& cells, QSize size)
{
    addCells(cells.toVector(), size);
}

void CellListWidget::insertCell(int row, QWidget* cell, QSize size)
{
    // A cell recorded twice would be deleted with either of its rows.
    if (!cell || m_mapCells.contains(cell))
        return;
    // Created without a list, because the constructor that takes one would append it instead of
    // using the given row.
    auto* item = new QListWidgetItem;
    item->setSizeHint(size);
    insertItem(row, item);
    recordCell(cell, item, size);
    emit countChanged(count());
}

void CellListWidget::removeCell(QWidget* cell, bool destroy)
{
    const auto it = m_mapCells.constFind(cell);
    if (it == m_mapCells.cend())
        return;
    // Copied first, because releaseCell erases the entry the iterator points to.
    QListWidgetItem* item = it->item;
    releaseCell(cell, destroy);
    removeItemWidget(item);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete takeItem(row(item));
    // Geometry queries run a pending layout first, so a delayed one answers
    // the same and keeps removing many cells linear.
    scheduleDelayedItemsLayout();
    emit countChanged(count());
}

// Also removes rows without a recorded cell; destroy has no effect on those. A row out of range is
// ignored.
void CellListWidget::removeCell(int row, bool destroy)
{
    if (row < 0 || row >= count())
        return;
    QListWidgetItem* item = this->item(row);
    const auto it = m_hashItemCells.constFind(item);
    if (it != m_hashItemCells.cend()) {
        releaseCell(it.value(), destroy);
        removeItemWidget(item);
    }
    delete takeItem(row);
    emit countChanged(count());
}

// Does nothing while no cell is recorded, even if plain rows exist. Otherwise it removes the plain
// rows as well. The deletion is deferred, so a cell may trigger this from its own signal.
void CellListWidget::clearCell()
{
    if (m_mapCells.isEmpty())
        return;
    const QList<QWidget*> cells = m_mapCells.keys();
    forgetAll();
    for (QWidget* cell : cells)
        cell->deleteLater();
    while (count() > 0)
        delete takeItem(0);
    emit countChanged(0);
}

// Returns null as long as no cell is recorded, even if the current row carries a plain widget.
QWidget* CellListWidget::currentCell() const
{
    if (m_mapCells.isEmpty())
        return nullptr;
    return cellOf(currentItem());
}

void CellListWidget::setCurrentCell(QWidget* cell)
{
    const auto it = m_mapCells.constFind(cell);
    if (it != m_mapCells.cend())
        setCurrentItem(it->item);
}

// The position is in viewport coordinates, as itemAt expects.
QWidget* CellListWidget::cellAt(const QPoint& pos) const
{
    return cellOf(itemAt(pos));
}

QWidget* CellListWidget::cellAt(int x, int y) const
{
    return cellAt(QPoint(x, y));
}

void CellListWidget::setSizeHint(QWidget* cell, QSize size)
{
    const auto it = m_mapCells.constFind(cell);
    if (it != m_mapCells.cend())
        it->item->setSizeHint(size);
}

// Covers the rows of recorded cells only; plain rows and cells added later keep their own size.
void CellListWidget::setSizeHint(QSize size)
{
    for (const tagCellInfo& info : qAsConst(m_mapCells))
        info.item->setSizeHint(size);
}

// In the order of the map's keys, not of the rows; indexOfCell gives the row of each.
QList<QWidget*> CellListWidget::cellList() const
{
    return m_mapCells.keys();
}

bool CellListWidget::contains(QWidget* cell) const
{
    return m_mapCells.contains(cell);
}

int CellListWidget::indexOfCell(QWidget* cell) const
{
    // Without this test null would match the first row that has no item widget.
    if (!cell)
        return -1;
    const auto it = m_mapCells.constFind(cell);
    if (it != m_mapCells.cend())
        return row(it->item);
    // A widget the host put on a plain row.
    for (int r = 0; r < count(); ++r) {
        if (itemWidget(item(r)) == cell)
            return r;
    }
    return -1;
}

// Like the handlers below, this passes null for a row that has no widget, so receivers have to
// check.
void CellListWidget::onItemPressed(QListWidgetItem* cell)
{
    emit cellPressed(cellOf(cell));
}

void CellListWidget::onItemClicked(QListWidgetItem* cell)
{
    emit cellClicked(cellOf(cell));
}

void CellListWidget::onItemDoubleClicked(QListWidgetItem* cell)
{
    emit cellDoubleClicked(cellOf(cell));
}

void CellListWidget::onItemActivated(QListWidgetItem* cell)
{
    emit cellActivated(cellOf(cell));
}

void CellListWidget::onItemEntered(QListWidgetItem* cell)
{
    emit cellEntered(cellOf(cell));
}

void CellListWidget::onItemChanged(QListWidgetItem* cell)
{
    emit cellChanged(cellOf(cell));
}

// Either pointer may be null. removeCell forgets a cell before its row goes, so a removed current
// row is reported as null.
void CellListWidget::onCurrentItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    emit currentCellChanged(cellOf(current), cellOf(previous));
}

// ---------------------------------------------------------------------------
// ItemEditorFactory

ItemEditorFactory::ItemEditorFactory() = default;

ItemEditorFactory::ItemEditorFactory(const ItemEditorFactory& other) = default;

ItemEditorFactory& ItemEditorFactory::operator=(const ItemEditorFactory& other) = default;

ItemEditorFactory::~ItemEditorFactory() = default;

} // namespace morvu
