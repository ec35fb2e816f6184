/*
 * Adds table and tree behaviour on top of AbstractItemView. The table opens an editor on a left
 * press and paints striped bands below its last row. The tree keeps check states consistent:
 * dataChanged first pushes a node's state down to its children, then works out the parent's state
 * from the siblings. These writes go through the model's setData, whose own dataChanged carries
 * the change on to the next level. Inserted or removed rows make the parent's state be derived
 * again. The recursion settles because a parent is written only when its state differs and a
 * partly checked node writes nothing downwards.
 */
#include "itemviews/TableView.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvu {

TableView::TableView(QWidget* parent)
    : AbstractItemView(parent),
      m_iRowHeight(35),
      m_colorAlternate1(QStringLiteral("#F7F7F7")),
      m_colorAlternate2(QStringLiteral("#FEFEFE"))
{
    // setItemDelegate takes no ownership, so the delegate it replaces would live on until its
    // parent dies. It is fetched before the swap and deleted only if this view is its parent; a
    // delegate owned elsewhere may still be in use.
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(new TableDelegate(this));
    if (old && old->parent() == this)
        delete old;
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    ShowGridLine(false);
}

TableView::~TableView() = default;

// rowHeight is both the height of a painted band and the factor that places the first one, so it
// has to match the real row height for the bands to line up with the rows. A value below 1
// switches the bands off in paintEvent.
void TableView::setAlternativeParams(int rowHeight, const QColor& colour1, const QColor& colour2)
{
    m_iRowHeight = rowHeight;
    m_colorAlternate1 = colour1;
    m_colorAlternate2 = colour2;
    repaint();
}

bool TableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt's mouse press handling calls edit with NoEditTriggers, which is not meant to open an
    // editor. Passing DoubleClicked instead makes a left press count as a double click.
    // Editability is read from the data stored under ItemFlagsRole, not from flags(): a cell with
    // nothing stored there reads as 0 and takes the ordinary path below.
    if (event && event->type() == QEvent::MouseButtonPress && trigger == NoEditTriggers
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && (index.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable))
        return AbstractItemView::edit(index, DoubleClicked, event);
    return AbstractItemView::edit(index, trigger, event);
}

void TableView::paintEvent(QPaintEvent* event)
{
    AbstractItemView::paintEvent(event);
    // A zero height would never reach the bottom.
    if (!alternatingRowColors() || m_iRowHeight < 1)
        return;

    QWidget* port = viewport();
    QPainter painter(port);
    painter.setPen(Qt::transparent);
    const QMargins m = port->contentsMargins();
    // Counting in 64 bits keeps rows * m_iRowHeight from overflowing. With 3 rows of height 35 and
    // no margins the first band starts at y = 105 as row 3, which is odd and gets the first
    // colour. A viewport 200 high then takes bands at 105, 140 and 175, the last one cut off at
    // the edge.
    const qint64 rows = model() ? model()->rowCount(rootIndex()) : 0;
    qint64 y = rows * m_iRowHeight + m.top();
    qint64 row = rows;
    const int width = port->width() - m.left() - m.right();
    while (y < port->height()) {
        painter.fillRect(QRect(m.left(), int(y), width, m_iRowHeight),
                         (row % 2) ? m_colorAlternate1 : m_colorAlternate2);
        y += m_iRowHeight;
        ++row;
    }
}

namespace {
bool hasState(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).isValid();
}

int stateOf(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toInt();
}

// The state a node's children give it: unchecked without checked children,
// checked when no child is unchecked or partly checked, else partly checked.
Qt::CheckState derivedState(const QAbstractItemModel* model, const QModelIndex& node)
{
    bool checked = false;
    bool other = false;
    const int rows = model->rowCount(node);
    // Children without a check state are skipped and count for neither side. The loop stops once
    // both flags are set, as later children can no longer change the answer: checked then
    // unchecked is already partly checked after two rows.
    for (int r = 0; r < rows && !(checked && other); ++r) {
        const QVariant value = model->index(r, 0, node).data(Qt::CheckStateRole);
        if (!value.isValid())
            continue;
        if (value.toInt() == Qt::Checked)
            checked = true;
        else
            other = true;
    }
    if (!checked)
        return Qt::Unchecked;
    return other ? Qt::PartiallyChecked : Qt::Checked;
}

// Whether a sibling of row (column 0 under node) satisfies want. Searching
// outward from row, alternating sides, finds the nearest one: checking or
// unchecking siblings one by one in any order costs O(n log n) in all.
template <typename Want>
bool nearestSibling(const QAbstractItemModel* model, const QModelIndex& node, int row, Want want)
{
    const int rows = model->rowCount(node);
    // The distance starts at 1, so row itself is not tested. For row 2 of 5 the order is 1, 3, 0,
    // 4; the loop ends once both sides have run out, and the range check skips the side that ends
    // first.
    for (int d = 1; row - d >= 0 || row + d < rows; ++d) {
        for (int r : {row - d, row + d}) {
            if (r < 0 || r >= rows)
                continue;
            const QVariant value = model->index(r, 0, node).data(Qt::CheckStateRole);
            if (value.isValid() && want(value.toInt()))
                return true;
        }
    }
    return false;
}
} // namespace

TreeView::TreeView(QWidget* parent) : AbstractItemView(parent), m_bAutoChangeCheckbox(true)
{
    ShowGridLine(false);
}

TreeView::~TreeView() = default;

void TreeView::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

void TreeView::setModel(QAbstractItemModel* newModel)
{
    // The old model is disconnected first, so its row changes no longer reach this view, and
    // setting the same model twice does not connect it twice.
    if (QAbstractItemModel* old = model()) {
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
    }
    AbstractItemView::setModel(newModel);
    if (newModel) {
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &TreeView::OnUpdateCheckState);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &TreeView::OnUpdateCheckState);
    }
}

// The row signals pass the parent of the changed rows as their first argument, so miIndex is the
// node whose set of children changed. For top-level rows it is invalid and nothing is done.
void TreeView::OnUpdateCheckState(const QModelIndex& miIndex)
{
    QAbstractItemModel* m = model();
    if (!m_bAutoChangeCheckbox || !m || !miIndex.isValid() || miIndex.model() != m || !hasState(miIndex))
        return;
    const Qt::CheckState state = derivedState(m, miIndex);
    // Only a change is written: a model that announces unchanged writes
    // would otherwise bring us back here without end.
    if (stateOf(miIndex) != state)
        m->setData(miIndex, int(state), Qt::CheckStateRole);
}

void TreeView::UpdateChildCheckState(const QModelIndex& miIndex)
{
    QAbstractItemModel* m = model();
    if (!m_bAutoChangeCheckbox || !m || !miIndex.isValid() || miIndex.model() != m || !hasState(miIndex))
        return;
    const int state = stateOf(miIndex);
    const int rows = m->rowCount(miIndex);
    // A partly checked node says nothing definite about its children, so only the two full states
    // are pushed down. This is also what lets dataChanged set a parent to partly checked without
    // the children being overwritten.
    if ((state != Qt::Checked && state != Qt::Unchecked) || rows == 0)
        return;
    // The writes may move rows; keep following the node.
    const QPersistentModelIndex node(miIndex);
    bool refused = false;
    for (int r = 0; r < rows && node.isValid(); ++r) {
        if (!m->setData(m->index(r, 0, node), state, Qt::CheckStateRole))
            refused = true;
    }
    // A child that refused the write keeps its old state, so the node may no longer match its
    // children. Checking a node with three checkable children, one of which stays unchecked,
    // brings the node back to partly checked.
    if (refused && node.isValid())
        OnUpdateCheckState(node);
}

void TreeView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    QAbstractItemModel* m = model();
    // A change from another model is dropped entirely, not even passed to the base class, since
    // its indexes mean nothing to this view.
    if (m && miTopLeft.isValid() && miTopLeft.model() != m)
        return;
    if (!m_bAutoChangeCheckbox || !m || !miTopLeft.isValid() || !hasState(miTopLeft)) {
        AbstractItemView::dataChanged(miTopLeft, miBottomRight);
        return;
    }

    // Writes to children may move rows: then follow the cells. A leaf, the
    // common case, is written to by nobody here and needs no tracking.
    const bool writesBelow = m->hasChildren(miTopLeft);
    QPersistentModelIndex keepTopLeft;
    QPersistentModelIndex keepBottomRight;
    if (writesBelow) {
        keepTopLeft = miTopLeft;
        keepBottomRight = miBottomRight;
    }
    // Children are written before the parent is looked at, because a refused write can change this
    // node's own state, and the parent must be worked out from the final one.
    UpdateChildCheckState(miTopLeft);
    const QModelIndex topLeft = writesBelow ? QModelIndex(keepTopLeft) : miTopLeft;
    const QModelIndex bottomRight = writesBelow ? QModelIndex(keepBottomRight) : miBottomRight;

    const QModelIndex p = topLeft.parent();
    // While a parent is pushing its state down, each child already equals it, so next stays ps and
    // nothing bounces back up. The nodes may also have gone during the writes, hence the new
    // validity check.
    if (topLeft.isValid() && p.isValid() && hasState(p)) {
        const int s = stateOf(topLeft);
        const int ps = stateOf(p);
        int next = ps;
        // With siblings checked, checked and unchecked under a partly checked parent, checking the
        // third finds no sibling that differs, so the parent becomes checked. Checking only the
        // first of three unchecked ones finds a differing neighbour and gives partly checked.
        if (s == Qt::Checked && (ps == Qt::Unchecked || ps == Qt::PartiallyChecked)) {
            // Checked, unless some sibling is unchecked or partly checked.
            next = nearestSibling(m, p, topLeft.row(), [](int v) { return v != Qt::Checked; }) ? Qt::PartiallyChecked
                                                                                               : Qt::Checked;
        } else if (s == Qt::Unchecked && (ps == Qt::PartiallyChecked || ps == Qt::Checked)) {
            next = nearestSibling(m, p, topLeft.row(), [](int v) { return v != Qt::Unchecked; }) ? Qt::PartiallyChecked
                                                                                                 : Qt::Unchecked;
        } else if (s == Qt::PartiallyChecked) {
            next = Qt::PartiallyChecked;
        }
        if (next != ps)
            m->setData(p, next, Qt::CheckStateRole);
    }

    AbstractItemView::dataChanged(topLeft, bottomRight);
}

// Expands index and everything below it, depth first. An invalid index stands for the whole model:
// the root itself is not expanded, only its rows. Children are taken from column 0, where a tree
// keeps its branches.
void TreeView::ExpandAll(const QModelIndex& index)
{
    QAbstractItemModel* m = model();
    if (!m || (index.isValid() && index.model() != m))
        return;
    if (index.isValid())
        expand(index);
    const int rows = m->rowCount(index);
    for (int r = 0; r < rows; ++r)
        ExpandAll(m->index(r, 0, index));
}

// Descendants are collapsed too, not just hidden, so opening the node again shows its branches
// closed.
void TreeView::CollapseAll(const QModelIndex& index)
{
    QAbstractItemModel* m = model();
    if (!m || (index.isValid() && index.model() != m))
        return;
    if (index.isValid())
        collapse(index);
    const int rows = m->rowCount(index);
    for (int r = 0; r < rows; ++r)
        CollapseAll(m->index(r, 0, index));
}

// Folds the expansion of a whole subtree into one value. Returns false and leaves state untouched
// for a node without children, so the caller must test the result before reading state.
bool TreeView::GetExpandState(ExpandState& state, const QModelIndex& index) const
{
    QAbstractItemModel* m = model();
    if (!m || (index.isValid() && index.model() != m) || !m->hasChildren(index))
        return false;
    bool allExpanded = isExpanded(index);
    bool allCollapsed = !allExpanded;
    const int rows = m->rowCount(index);
    for (int r = 0; r < rows; ++r) {
        ExpandState child;
        // Leaves return false and are skipped, as they have nothing to expand. An expanded node
        // whose only child branch is collapsed loses allExpanded here and is reported as partly
        // expanded.
        if (!GetExpandState(child, m->index(r, 0, index)))
            continue;
        if (child == PartlyExpanded) {
            state = PartlyExpanded;
            return true;
        }
        if (child == Collapsed)
            allExpanded = false;
        else
            allCollapsed = false;
        if (!allExpanded && !allCollapsed) {
            state = PartlyExpanded;
            return true;
        }
    }
    state = allCollapsed ? Collapsed : (allExpanded ? Expanded : PartlyExpanded);
    return true;
}

} // namespace morvu
