/*
 * Gives a table view cell access by row and column, on top of a TreeViewModel that it creates and
 * keeps for its whole life. Calls fetch the model through Model() and do nothing, or return an
 * empty value, when there is none. Cell texts, pixmaps and check states go through the model's
 * setData so that the view is told, while flags are written straight to the row's item. Columns
 * come from header labels, or one at a time when a text or widget is put just past the last
 * column; rows must be added before their cells can be filled.
 */
#include "itemviews/TableWidget.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewModel.h"

#include <QItemSelectionModel>

namespace morvu {

TableWidget::TableWidget(QWidget* parent) : TableView(parent)
{
    // The call is qualified because this class's own setModel ignores its argument. The model is
    // parented to the widget and is deleted with it.
    QTreeView::setModel(new TreeViewModel(this));
}

TableWidget::~TableWidget() = default;

// Deliberately empty: the methods here cast the model to TreeViewModel, so replacing it through
// this call is not allowed.
void TableWidget::setModel(QAbstractItemModel*) {}

TreeViewModel* TableWidget::Model() const
{
    return qobject_cast<TreeViewModel*>(model());
}

// True only means that there is a model, not that the column exists, so callers still check
// hasIndex. With 3 columns, asking for column 3 appends it, while asking for 5 leaves the count at
// 3.
bool TableWidget::EnsureColumn(int column)
{
    TreeViewModel* m = Model();
    // Only the next column is made on demand: further out, no column is
    // announced that would not exist.
    if (m && column == m->columnCount())
        m->insertColumns(column, 1);
    return m != nullptr;
}

// Inserts at row 0 and moves the existing rows down by one; AddBottomLevelItem and InsertRow
// append instead.
bool TableWidget::AddTopLevelItem()
{
    TreeViewModel* m = Model();
    return m && m->insertRows(0, 1);
}

int TableWidget::AddBottomLevelItem()
{
    TreeViewModel* m = Model();
    if (!m)
        return -1;
    const int row = m->rowCount();
    return m->insertRows(row, 1) ? row : -1;
}

QModelIndex TableWidget::InsertRow()
{
    TreeViewModel* m = Model();
    if (!m)
        return QModelIndex();
    const int row = m->rowCount();
    return m->insertRows(row, 1) ? m->index(row, 0) : QModelIndex();
}

// On success the items belong to the model, which deletes them. The model takes the list as a
// whole or not at all; a refused list, for example one with a null or repeated item, stays with
// the caller.
void TableWidget::AddTopLevelItems(const QList<TreeViewItem*>& items) const
{
    TreeViewModel* m = Model();
    if (m && !items.isEmpty())
        m->insertRows(m->rowCount(), items);
}

int TableWidget::InsertItem(int row)
{
    TreeViewModel* m = Model();
    // The row must already exist, so this inserts before a row and cannot append. An empty table
    // gives -1 for any row.
    if (!m || !m->index(row, 0).isValid())
        return -1;
    return m->insertRows(row, 1) ? row : -1;
}

bool TableWidget::RemoveItem(int row)
{
    TreeViewModel* m = Model();
    return m && m->index(row, 0).isValid() && m->removeRows(row, 1);
}

void TableWidget::TakeBottomLevelRow()
{
    TreeViewModel* m = Model();
    if (m && m->rowCount() > 0)
        m->removeRows(m->rowCount() - 1, 1);
}

int TableWidget::TopLevelItemCount() const
{
    TreeViewModel* m = Model();
    return m ? m->rowCount() : 0;
}

int TableWidget::GetRowCount() const
{
    return TopLevelItemCount();
}

// Removes the rows only. Columns and header labels are kept in the model's root item and stay.
void TableWidget::Clear()
{
    if (TreeViewModel* m = Model())
        m->Clear();
}

void TableWidget::SetText(int row, int column, const QString& text)
{
    if (!EnsureColumn(column))
        return;
    TreeViewModel* m = Model();
    if (!m->hasIndex(row, column))
        return;
    const QModelIndex cell = m->index(row, column);
    // The model keeps Qt::EditRole and Qt::DisplayRole in one slot, so GetText reads this value
    // back. The tooltip follows the text and replaces one set earlier through SetTextToolTip.
    m->setData(cell, text, Qt::EditRole);
    m->setData(cell, text, Qt::ToolTipRole);
}

QString TableWidget::GetText(int row, int column) const
{
    TreeViewModel* m = Model();
    return m ? m->index(row, column).data(Qt::DisplayRole).toString() : QString();
}

void TableWidget::SetTextToolTip(QModelIndex& index, const QString& text, const QString& toolTip)
{
    TreeViewModel* m = Model();
    // The model's index() does not limit the column, so index may name the column just past the
    // last one, which is then created. An invalid index has column -1: it creates nothing and
    // fails the hasIndex test below.
    if (!m || (index.isValid() && index.model() != m) || !EnsureColumn(index.column()))
        return;
    if (!m->hasIndex(index.row(), index.column()))
        return;
    // The cell is looked up afresh after a column may have been inserted; only the row and column
    // of the passed index are used.
    const QModelIndex cell = m->index(index.row(), index.column());
    m->setData(cell, text, Qt::EditRole);
    m->setData(cell, toolTip, Qt::ToolTipRole);
}

void TableWidget::SetMaxLength(int row, int column, int maxLength)
{
    if (TreeViewModel* m = Model())
        m->setData(m->index(row, column), maxLength, EditMaxLengthRole);
}

bool TableWidget::SetCheckState(int row, int column, bool checked)
{
    TreeViewModel* m = Model();
    if (!m || !m->hasIndex(row, column))
        return false;
    return m->setData(m->index(row, column), int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

// Returns the Qt::CheckState as a number, 2 for checked. A missing row gives -1, but a cell
// without a stored state gives 0, the same as unchecked.
int TableWidget::GetCheckState(int row, int column) const
{
    TreeViewModel* m = Model();
    const QModelIndex cell = m ? m->index(row, column) : QModelIndex();
    return cell.isValid() ? cell.data(Qt::CheckStateRole).toInt() : -1;
}

void TableWidget::SetButtonState(int row, int column, const QPixmap& pixmap)
{
    TreeViewModel* m = Model();
    const QModelIndex cell = m ? m->index(row, column) : QModelIndex();
    if (cell.isValid())
        m->setData(cell, pixmap, ItemPixmap1Role);
}

// Sets the display text without touching the tooltip, unlike SetText.
void TableWidget::SetButtonState(int row, int column, const QString& text, const QPixmap& pixmap)
{
    TreeViewModel* m = Model();
    const QModelIndex cell = m ? m->index(row, column) : QModelIndex();
    if (!cell.isValid())
        return;
    m->setData(cell, pixmap, ItemPixmap1Role);
    m->setData(cell, text, Qt::DisplayRole);
}

void TableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    if (!EnsureColumn(column))
        return;
    // A widget in a column that does not exist would never be shown.
    TreeViewModel* m = Model();
    // setIndexWidget hands the widget to the view and deletes the one it replaces. If the cell
    // does not exist, the widget stays with the caller.
    if (m->hasIndex(row, column))
        setIndexWidget(m->index(row, column), widget);
}

QWidget* TableWidget::GetItemWidget(int row, int column) const
{
    TreeViewModel* m = Model();
    const QModelIndex cell = m ? m->index(row, column) : QModelIndex();
    return cell.isValid() ? indexWidget(cell) : nullptr;
}

// Replaces the whole set of flags of the cell. The item is written directly, so no dataChanged is
// sent. The stored number is also what TableView::edit tests to decide whether a press may open an
// editor.
void TableWidget::SetFlags(int row, int column, Qt::ItemFlags flags)
{
    TreeViewModel* m = Model();
    if (m && m->hasIndex(row, column))
        m->GetItem(m->index(row, column))->SetFlags(column, flags);
}

Qt::ItemFlags TableWidget::GetFlags(int row, int column) const
{
    TreeViewModel* m = Model();
    if (!m || !m->hasIndex(row, column))
        return Qt::NoItemFlags;
    return m->GetItem(m->index(row, column))->GetFlags(column);
}

bool TableWidget::SetUserDefineData(int row, int column, const QVariant& value, int role)
{
    TreeViewModel* m = Model();
    return m && m->setData(m->index(row, column), value, role);
}

QVariant TableWidget::GetUserDefineData(int row, int column, int role) const
{
    TreeViewModel* m = Model();
    return m ? m->data(m->index(row, column), role) : QVariant();
}

QModelIndex TableWidget::GetIndex(int row, int column, const QModelIndex& parent) const
{
    TreeViewModel* m = Model();
    return m ? m->index(row, column, parent) : QModelIndex();
}

TreeViewItem* TableWidget::GetItemFromIndex(const QModelIndex& index) const
{
    TreeViewModel* m = Model();
    // The model answers an invalid index with its root item, so the validity test keeps the root
    // from being handed out as a row.
    return m && index.isValid() ? m->GetItem(index) : nullptr;
}

// Returns the current index, which Qt tracks apart from the selection: it can be valid with
// nothing selected.
QModelIndex TableWidget::SelectedModeIndex() const
{
    return selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
}

int TableWidget::GetRowHeight(int x, int y) const
{
    const QModelIndex index = indexAt(QPoint(x, y));
    return index.isValid() ? rowHeight(index) : 0;
}

// Labels the first n columns "0" to n - 1, replacing the labels they had. Columns are added as
// needed but never removed, so a smaller n leaves the rest as they are.
void TableWidget::SetColumnCount(int n)
{
    if (n <= 0)
        return;
    QStringList labels;
    labels.reserve(n);
    for (int i = 0; i < n; ++i)
        labels << QString::number(i);
    SetHeaderLabels(labels);
}

void TableWidget::SetHeaderLabels(const QStringList& labels)
{
    TreeViewModel* m = Model();
    if (!m)
        return;
    for (int i = 0; i < labels.size(); ++i) {
        // Existing columns are relabelled; only missing ones are added.
        if (i >= m->columnCount() && !m->insertColumns(m->columnCount(), 1))
            return;
        m->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::ToolTipRole);
        m->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::DisplayRole);
    }
}

bool TableWidget::SetHeaderLabel(int section, const QString& text)
{
    TreeViewModel* m = Model();
    if (!m)
        return false;
    m->setHeaderData(section, Qt::Horizontal, text, Qt::ToolTipRole);
    return m->setHeaderData(section, Qt::Horizontal, text, Qt::DisplayRole);
}

// The section must exist already: the model refuses header data past its last column.
void TableWidget::SetHeaderCheckable(int section, bool checkable)
{
    if (TreeViewModel* m = Model())
        m->setHeaderData(section, Qt::Horizontal, checkable, HeaderCheckableRole);
}

void TableWidget::SetHeaderCheckState(int section, bool checked)
{
    TreeViewModel* m = Model();
    if (!m)
        return;
    m->setHeaderData(section, Qt::Horizontal, int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    const QString text = m->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    // Drops one pair of leading spaces per call, so "  Name" becomes "Name". The tooltip keeps its
    // text, and a missing section reads as an empty string and is left alone.
    if (text.startsWith(QLatin1String("  ")))
        m->setHeaderData(section, Qt::Horizontal, text.mid(2), Qt::DisplayRole);
}

} // namespace morvu
