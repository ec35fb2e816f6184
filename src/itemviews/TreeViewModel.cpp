/*
 * Stores table data as a tree of items and shows its top level to Qt views as a flat model. Each
 * item keeps, per column, a short list of role and value pairs, and owns its children. The
 * invisible root item does double duty: its children are the rows, and its own columns hold the
 * header data and define the column count. An index carries a pointer to its row's item, so reads
 * and writes go straight there. The model checks arguments and brackets visible changes with Qt's
 * begin and end calls, while the items' own setters change data without any signal.
 */
#include "itemviews/TreeViewModel.h"

#include "itemviews/ItemDataRole.h"

#include <QSet>

#include <climits>

namespace morvu {

namespace {
// Column storage is dense: a write at a huge column must not allocate it.
const int maxColumns = 65536;
// Qt::ItemIsEditable is not included, so a cell becomes editable only when its flags are set
// explicitly.
const int defaultItemFlags = Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Maps the edit role to the display role, so text written under either one is read back under
// both. Reads and writes both have to go through this.
int storedRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

bool rangeFits(int position, int count, int size)
{
    // The sum is taken in 64 bits: position 1 with a count of INT_MAX would overflow an int and
    // could pass the test.
    return position >= 0 && count >= 1 && qint64(position) + count <= size;
}
} // namespace

TreeViewItemData::TreeViewItemData() : role(-1) {}

TreeViewItemData::TreeViewItemData(int role, const QVariant& value) : role(role), value(value) {}

TreeViewItemData::TreeViewItemData(const TreeViewItemData& other) = default;

TreeViewItemData::TreeViewItemData(TreeViewItemData&& other) noexcept : role(other.role), value(std::move(other.value))
{}

TreeViewItemData& TreeViewItemData::operator=(const TreeViewItemData& other) = default;

TreeViewItemData& TreeViewItemData::operator=(TreeViewItemData&& other) noexcept
{
    role = other.role;
    value = std::move(other.value);
    return *this;
}

bool TreeViewItemData::operator==(const TreeViewItemData& other) const
{
    return role == other.role && value == other.value;
}

TreeViewItem::TreeViewItem(TreeViewItem* parent) : m_parent(parent) {}

// Deletes the whole subtree but does not remove the item from its parent's list. An item that is
// still a child must therefore be taken out of that list first, as RemoveChildren does, or the
// parent would delete it again.
TreeViewItem::~TreeViewItem()
{
    qDeleteAll(m_children);
}

TreeViewItem* TreeViewItem::parent() const
{
    return m_parent;
}

// Sets the back pointer only; neither the old nor the new parent's child list changes. The insert
// methods keep the two in step.
void TreeViewItem::SetParent(TreeViewItem* parent)
{
    m_parent = parent;
}

TreeViewItem* TreeViewItem::Child(int row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

int TreeViewItem::ChildCount() const
{
    return m_children.size();
}

int TreeViewItem::ColumnCount() const
{
    return m_columns.size();
}

// Searches the parent's list, so the cost grows with the number of siblings. The result 0 is
// ambiguous: it means first child, no parent, or not in the parent's list, which is why CanInstall
// looks the item up again by this number.
int TreeViewItem::ChildNumber() const
{
    return m_parent ? qMax(0, m_parent->m_children.indexOf(const_cast<TreeViewItem*>(this))) : 0;
}

QVariant TreeViewItem::data(int column, int role) const
{
    // Items may hold fewer columns than the model shows, since new rows start with none. A missing
    // column simply reads as an empty value.
    if (column < 0 || column >= m_columns.size())
        return QVariant();
    const int key = storedRole(role);
    for (const TreeViewItemData& pair : m_columns.at(column)) {
        if (pair.role == key)
            return pair.value;
    }
    return QVariant();
}

bool TreeViewItem::SetData(int column, int role, const QVariant& value)
{
    if (column < 0 || column >= maxColumns)
        return false;
    // Storage grows up to the column written: column 4 on an item with 2 columns makes 5, with
    // empty ones in between. On the root item this would change the model's column count, so
    // setHeaderData checks the section first.
    if (column >= m_columns.size())
        m_columns.resize(column + 1);
    const int key = storedRole(role);
    QVector<TreeViewItemData>& pairs = m_columns[column];
    for (TreeViewItemData& pair : pairs) {
        if (pair.role == key) {
            if (pair.value != value)
                pair.value = value;
            // An equal value also counts as success, so the model announces dataChanged for it
            // too. Listeners that write back must stop by themselves, as TreeView does by
            // comparing first.
            return true;
        }
    }
    pairs.append(TreeViewItemData(key, value));
    return true;
}

// The new items are empty whatever the column count passed in; their columns appear when data is
// written. Inserting at the same position each time is fine because the items are all alike.
bool TreeViewItem::InsertChildren(int position, int count, int)
{
    if (position < 0 || position > m_children.size())
        return false;
    for (int i = 0; i < count; ++i)
        m_children.insert(position, new TreeViewItem(this));
    return true;
}

// Does not set the item's parent; the caller does that, as TreeViewModel::insertRow shows.
// InsertChilds sets it itself.
bool TreeViewItem::InsertChild(int position, TreeViewItem* item)
{
    if (position < 0 || position > m_children.size())
        return false;
    m_children.insert(position, item);
    return true;
}

bool TreeViewItem::InsertChilds(int position, const QList<TreeViewItem*>& items)
{
    if (position < 0 || position > m_children.size())
        return false;
    for (int i = 0; i < items.size(); ++i) {
        items.at(i)->SetParent(this);
        m_children.insert(position + i, items.at(i));
    }
    return true;
}

bool TreeViewItem::RemoveChildren(int position, int count)
{
    if (position < 0 || qint64(position) + count > m_children.size())
        return false;
    // Taking an item out moves the next one to the same position, so position stays fixed. The
    // item leaves the list before it is deleted. A count of 0 is accepted, which lets Clear run on
    // an empty table.
    for (int i = 0; i < count; ++i)
        delete m_children.takeAt(position);
    return true;
}

bool TreeViewItem::InsertColumns(int position, int count)
{
    // The root passes the same position to its rows, and an item whose columns end before it has
    // no data to shift and stays as it is.
    if (count < 1 || position < 0 || position > m_columns.size() || qint64(m_columns.size()) + count > maxColumns)
        return false;
    m_columns.insert(position, count, QVector<TreeViewItemData>());
    for (TreeViewItem* child : qAsConst(m_children))
        child->InsertColumns(position, count);
    return true;
}

bool TreeViewItem::RemoveColumns(int position, int count)
{
    // The count is cut to what the item holds: removing 5 columns from position 2 of an item with
    // 4 takes 2. Shorter items have nothing there, and the call still goes on to the children.
    if (position >= 0 && count >= 1 && position < m_columns.size())
        m_columns.remove(position, int(qMin<qint64>(count, m_columns.size() - position)));
    for (TreeViewItem* child : qAsConst(m_children))
        child->RemoveColumns(position, count);
    return true;
}

Qt::ItemFlags TreeViewItem::GetFlags(int column) const
{
    const QVariant value = data(column, ItemFlagsRole);
    // Stored flags of 0 are still a valid value, so a cell set to Qt::NoItemFlags does not fall
    // back to the defaults.
    return Qt::ItemFlags(value.isValid() ? value.toInt() : defaultItemFlags);
}

void TreeViewItem::SetFlags(int column, Qt::ItemFlags flags)
{
    SetData(column, ItemFlagsRole, int(flags));
}

void TreeViewItem::SetEnabled(int column, bool enabled)
{
    ChangeFlags(column, enabled, Qt::ItemIsEnabled);
}

// Starts from the effective flags, so the first change also stores the defaults. Disabling a fresh
// cell leaves it selectable, user checkable and a drop target, all written out.
void TreeViewItem::ChangeFlags(int column, bool on, Qt::ItemFlags flags)
{
    Qt::ItemFlags current = GetFlags(column);
    if (on)
        current |= flags;
    else
        current &= ~flags;
    SetFlags(column, current);
}

QFont TreeViewItem::font(int column) const
{
    return qvariant_cast<QFont>(data(column, Qt::FontRole));
}

int TreeViewItem::TextAlignment(int column) const
{
    return data(column, Qt::TextAlignmentRole).toInt();
}

void TreeViewItem::SetTextAlignment(int column, int alignment)
{
    SetData(column, Qt::TextAlignmentRole, alignment);
}

// Goes through the brush, which Qt can build from a stored colour, so it works whichever setter
// was used. With nothing stored the result is black, the colour of a default QBrush.
QColor TreeViewItem::BackgroundColor(int column) const
{
    return Background(column).color();
}

void TreeViewItem::SetBackgroundColor(int column, const QColor& color)
{
    SetData(column, Qt::BackgroundRole, color);
}

QBrush TreeViewItem::Background(int column) const
{
    return qvariant_cast<QBrush>(data(column, Qt::BackgroundRole));
}

void TreeViewItem::SetBackground(int column, const QBrush& brush)
{
    SetData(column, Qt::BackgroundRole, brush);
}

QColor TreeViewItem::TextColor(int column) const
{
    return Foreground(column).color();
}

void TreeViewItem::SetTextColor(int column, const QColor& color)
{
    SetData(column, Qt::ForegroundRole, color);
}

QBrush TreeViewItem::Foreground(int column) const
{
    return qvariant_cast<QBrush>(data(column, Qt::ForegroundRole));
}

void TreeViewItem::SetForeground(int column, const QBrush& brush)
{
    SetData(column, Qt::ForegroundRole, brush);
}

// A column without a stored state reads as 0, which is Qt::Unchecked.
Qt::CheckState TreeViewItem::checkState(int column) const
{
    return Qt::CheckState(data(column, Qt::CheckStateRole).toInt());
}

void TreeViewItem::SetCheckBoxState(int column, Qt::CheckState state)
{
    SetData(column, Qt::CheckStateRole, int(state));
}

void TreeViewItem::SetCheckBoxState(int column, bool checked)
{
    SetCheckBoxState(column, checked ? Qt::Checked : Qt::Unchecked);
}

// Like the other setters here it sends no signal. Once the item is in a model,
// TreeViewModel::setData is the way to change a cell and have the views told.
void TreeViewItem::SetText(int column, const QString& text)
{
    SetData(column, Qt::DisplayRole, text);
}

void TreeViewItem::SetIcon(int column, const QIcon& icon)
{
    SetData(column, Qt::DecorationRole, icon);
}

void TreeViewItem::SetStatusTip(int column, const QString& tip)
{
    SetData(column, Qt::StatusTipRole, tip);
}

void TreeViewItem::SetToolTip(int column, const QString& tip)
{
    SetData(column, Qt::ToolTipRole, tip);
}

void TreeViewItem::SetWhatsThis(int column, const QString& text)
{
    SetData(column, Qt::WhatsThisRole, text);
}

TreeViewModel::TreeViewModel(QObject* parent) : QAbstractItemModel(parent), m_pRootItem(new TreeViewItem(nullptr)) {}

TreeViewModel::~TreeViewModel()
{
    delete m_pRootItem;
}

TreeViewItem* TreeViewModel::RootItem() const
{
    return m_pRootItem;
}

// An invalid index is not foreign: it stands for the root. The test matters because the internal
// pointer of another model's index must not be cast to a TreeViewItem.
bool TreeViewModel::IsForeign(const QModelIndex& index) const
{
    return index.isValid() && index.model() != this;
}

// Returns null only for a foreign index. An invalid one gives the root item, so callers that want
// a real row must check validity first.
TreeViewItem* TreeViewModel::GetItem(const QModelIndex& index) const
{
    if (IsForeign(index))
        return nullptr;
    if (!index.isValid() || !index.internalPointer())
        return m_pRootItem;
    return static_cast<TreeViewItem*>(index.internalPointer());
}

// The column has no upper limit here, so an index past the last column can be made and written to;
// callers that need a real cell use hasIndex. A valid parent gives no index, which matches
// rowCount.
QModelIndex TreeViewModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0)
        return QModelIndex();
    TreeViewItem* child = m_pRootItem->Child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeViewModel::parent(const QModelIndex& index) const
{
    if (!index.isValid() || IsForeign(index))
        return QModelIndex();
    TreeViewItem* item = GetItem(index);
    TreeViewItem* up = item ? item->parent() : nullptr;
    // Children of the root are the top level, whose parent must be an invalid index. The root
    // itself is never shown to a view.
    if (!up || up == m_pRootItem)
        return QModelIndex();
    return createIndex(up->ChildNumber(), 0, up);
}

int TreeViewModel::rowCount(const QModelIndex& parent) const
{
    // Views are flat: rows below the top level have no indexes.
    return parent.isValid() ? 0 : m_pRootItem->ChildCount();
}

int TreeViewModel::columnCount(const QModelIndex&) const
{
    // The parent is ignored because the columns belong to the model as a whole, not to single
    // rows.
    return m_pRootItem->ColumnCount();
}

QVariant TreeViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || IsForeign(index))
        return QVariant();
    return GetItem(index)->data(index.column(), role);
}

bool TreeViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || IsForeign(index))
        return false;
    TreeViewItem* item = GetItem(index);
    if (!item->SetData(index.column(), role, value))
        return false;
    // Data kept past the columns has no cell to announce.
    if (index.column() < columnCount()) {
        emit dataChanged(index, index);
        // The state is read back after dataChanged has run, so a listener that corrected the cell
        // in the meantime has its value reported, not the one passed in.
        if (role == Qt::CheckStateRole)
            emit modelCheckBoxStateChanged(index, item->data(index.column(), Qt::CheckStateRole).toInt());
    }
    return true;
}

QVariant TreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The alignment is fixed for both orientations and comes before any stored value. Apart from
    // that, the vertical header has no data.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation == Qt::Vertical)
        return QVariant();
    return m_pRootItem->data(section, role);
}

bool TreeViewModel::setHeaderData(int section, Qt::Orientation, const QVariant& value, int role)
{
    // Without this check, writing to a section past the end would add columns to the root item,
    // and so to the model, without beginInsertColumns.
    if (section < 0 || section >= columnCount())
        return false;
    if (!m_pRootItem->SetData(section, role, value))
        return false;
    // Both orientations share the horizontal store, so that is what changed.
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

bool TreeViewModel::insertRows(int position, int count, const QModelIndex& parent)
{
    if (IsForeign(parent))
        return false;
    // Rows below the top level are not visible to views, so they are added without begin and end
    // calls.
    if (parent.isValid())
        return GetItem(parent)->InsertChildren(position, count, columnCount());
    // The last test keeps position + count within an int. Checking everything before
    // beginInsertRows matters, as a begin call must be followed by a real change.
    if (position < 0 || position > m_pRootItem->ChildCount() || count < 1 || count > INT_MAX - position)
        return false;
    beginInsertRows(QModelIndex(), position, position + count - 1);
    m_pRootItem->InsertChildren(position, count, columnCount());
    endInsertRows();
    return true;
}

// Checks a whole list before anything is changed, so an insert either takes all items or none.
// Refused are null, the root, repeated items, items that already have an owner, and ancestors of
// the target.
bool TreeViewModel::CanInstall(const QList<TreeViewItem*>& items, TreeViewItem* parentItem) const
{
    QSet<TreeViewItem*> seen;
    seen.reserve(items.size());
    for (TreeViewItem* item : items) {
        if (!item || item == m_pRootItem || seen.contains(item))
            return false;
        seen.insert(item);
        // Already a child somewhere (here or in another tree): a second owner
        // would delete it twice.
        TreeViewItem* owner = item->parent();
        // A parent pointer alone is no ownership: an item built with a parent is not in that
        // parent's list until it is inserted. Only when the list really holds the item at its
        // number is it refused.
        if (owner && owner->Child(item->ChildNumber()) == item)
            return false;
    }
    // Installing an ancestor of the parent under it would make a cycle.
    for (TreeViewItem* up = parentItem; up; up = up->parent()) {
        if (seen.contains(up))
            return false;
    }
    return true;
}

// On success the tree owns the item and will delete it; on false the caller still does. A foreign
// parent gives a null parentItem and is refused.
bool TreeViewModel::insertRow(TreeViewItem* item, int row, const QModelIndex& parent)
{
    TreeViewItem* parentItem = GetItem(parent);
    if (!parentItem || row < 0 || row > parentItem->ChildCount() || !CanInstall({item}, parentItem))
        return false;
    // Only top-level inserts are announced. A begin call for a deeper row would name a parent that
    // rowCount reports as having no rows.
    const bool announce = !parent.isValid();
    if (announce)
        beginInsertRows(QModelIndex(), row, row);
    item->SetParent(parentItem);
    parentItem->InsertChild(row, item);
    if (announce)
        endInsertRows();
    return true;
}

bool TreeViewModel::insertRows(int position, const QList<TreeViewItem*>& items, const QModelIndex& parent)
{
    TreeViewItem* parentItem = GetItem(parent);
    if (!parentItem || items.isEmpty() || position < 0 || position > parentItem->ChildCount()
        || !CanInstall(items, parentItem))
        return false;
    const bool announce = !parent.isValid();
    if (announce)
        beginInsertRows(QModelIndex(), position, position + items.size() - 1);
    parentItem->InsertChilds(position, items);
    if (announce)
        endInsertRows();
    return true;
}

// Deletes the removed items with everything below them, so pointers to them obtained from GetItem
// are no longer valid afterwards.
bool TreeViewModel::removeRows(int position, int count, const QModelIndex& parent)
{
    if (IsForeign(parent))
        return false;
    if (parent.isValid()) {
        TreeViewItem* item = GetItem(parent);
        return rangeFits(position, count, item->ChildCount()) && item->RemoveChildren(position, count);
    }
    if (!rangeFits(position, count, m_pRootItem->ChildCount()))
        return false;
    beginRemoveRows(QModelIndex(), position, position + count - 1);
    m_pRootItem->RemoveChildren(position, count);
    endRemoveRows();
    return true;
}

bool TreeViewModel::insertColumns(int position, int count, const QModelIndex& parent)
{
    const int columns = columnCount();
    // The limit is tested against the root's columns in 64 bits, so a huge count can neither
    // overflow nor allocate. The parent is only checked for being foreign.
    if (IsForeign(parent) || count < 1 || position < 0 || position > columns || qint64(columns) + count > maxColumns)
        return false;
    beginInsertColumns(QModelIndex(), position, position + count - 1);
    m_pRootItem->InsertColumns(position, count);
    endInsertColumns();
    return true;
}

bool TreeViewModel::removeColumns(int position, int count, const QModelIndex& parent)
{
    if (IsForeign(parent) || !rangeFits(position, count, columnCount()))
        return false;
    beginRemoveColumns(QModelIndex(), position, position + count - 1);
    m_pRootItem->RemoveColumns(position, count);
    endRemoveColumns();
    // With the last column gone the rows have no cells left, so they are removed too. This comes
    // after endRemoveColumns because Qt's begin and end pairs must not be nested. On a table
    // without rows removeRows just returns false.
    if (m_pRootItem->ColumnCount() == 0)
        removeRows(0, rowCount(), QModelIndex());
    return true;
}

Qt::ItemFlags TreeViewModel::flags(const QModelIndex& index) const
{
    if (IsForeign(index))
        return Qt::NoItemFlags;
    // The invalid index stands for the area outside the cells, which accepts drops and nothing
    // else.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return GetItem(index)->GetFlags(index.column());
}

// A model reset tells views to drop all indexes, selection and expansion at once. The root item
// itself stays, and with it the columns and header data.
void TreeViewModel::Clear()
{
    beginResetModel();
    m_pRootItem->RemoveChildren(0, m_pRootItem->ChildCount());
    endResetModel();
}

} // namespace morvu
