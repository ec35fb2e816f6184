#ifndef BRENQUIL_ITEMVIEWS_TREEVIEWMODEL_H
#define BRENQUIL_ITEMVIEWS_TREEVIEWMODEL_H

#include "brenquil_global.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QVariant>
#include <QVector>

namespace morvu {

// One (role, value) pair of a TreeViewItem's column.
class BRENQUIL_EXPORT TreeViewItemData
{
public:
    TreeViewItemData();
    TreeViewItemData(int role, const QVariant& value);
    TreeViewItemData(const TreeViewItemData& other);
    TreeViewItemData(TreeViewItemData&& other) noexcept;
    TreeViewItemData& operator=(const TreeViewItemData& other);
    TreeViewItemData& operator=(TreeViewItemData&& other) noexcept;

    bool operator==(const TreeViewItemData& other) const;

    int role;
    QVariant value;
};

// A node of a TreeViewModel: owned children, a parent link and, per column,
// the (role, value) pairs set on it. Any role can be stored; Qt::EditRole is
// kept as Qt::DisplayRole. Setters write directly: no model signal follows.
// Columns past 65535 are refused.
class BRENQUIL_EXPORT TreeViewItem
{
public:
    // The parent link only: the item is not added to parent's children.
    explicit TreeViewItem(TreeViewItem* parent = nullptr);
    virtual ~TreeViewItem();

    TreeViewItem(const TreeViewItem&) = delete;
    TreeViewItem& operator=(const TreeViewItem&) = delete;

    TreeViewItem* parent() const;
    void SetParent(TreeViewItem* parent);
    TreeViewItem* Child(int row) const;
    int ChildCount() const;
    int ColumnCount() const;
    // 0 without parent.
    int ChildNumber() const;

    QVariant data(int column, int role) const;
    // Grows the columns as needed; false only for a column out of range.
    bool SetData(int column, int role, const QVariant& value);

    // Positions outside 0 ... ChildCount are refused. The third argument is
    // not used.
    bool InsertChildren(int position, int count, int columns);
    // Does not touch item's parent link.
    bool InsertChild(int position, TreeViewItem* item);
    // Sets the items' parent links to this item.
    bool InsertChilds(int position, const QList<TreeViewItem*>& items);
    // Deletes the children removed.
    bool RemoveChildren(int position, int count);
    // Inserts empty columns at position (existing ones shift right), here and
    // in every child that has at least position columns.
    bool InsertColumns(int position, int count);
    // Drops the columns it has in the range, here and in every child.
    bool RemoveColumns(int position, int count);

    // ItemFlagsRole; selectable, drop-enabled, user-checkable and enabled
    // when none was stored.
    Qt::ItemFlags GetFlags(int column) const;
    void SetFlags(int column, Qt::ItemFlags flags);
    void SetEnabled(int column, bool enabled);

    QFont font(int column) const;
    int TextAlignment(int column) const;
    void SetTextAlignment(int column, int alignment);
    QColor BackgroundColor(int column) const;
    void SetBackgroundColor(int column, const QColor& color);
    QBrush Background(int column) const;
    void SetBackground(int column, const QBrush& brush);
    QColor TextColor(int column) const;
    void SetTextColor(int column, const QColor& color);
    QBrush Foreground(int column) const;
    void SetForeground(int column, const QBrush& brush);
    Qt::CheckState checkState(int column) const;
    void SetCheckBoxState(int column, Qt::CheckState state);
    void SetCheckBoxState(int column, bool checked);
    void SetText(int column, const QString& text);
    void SetIcon(int column, const QIcon& icon);
    void SetStatusTip(int column, const QString& tip);
    void SetToolTip(int column, const QString& tip);
    void SetWhatsThis(int column, const QString& text);

protected:
    void ChangeFlags(int column, bool on, Qt::ItemFlags flags);

private:
    QList<TreeViewItem*> m_children;
    TreeViewItem* m_parent;
    QVector<QVector<TreeViewItemData>> m_columns;
};

// A model over a tree of TreeViewItems whose views see only the top-level
// rows: index() and rowCount() of a valid parent give nothing, though items
// may hold children (row operations under a valid parent change the items
// without telling views). The root item holds the horizontal header data;
// the columns are the root's.
//
// Indexes of other models are refused everywhere. Cell data in columns past
// columnCount() is stored and read back but not announced. Header data
// outside the columns is refused; a vertical write is stored as, and
// announced as, the horizontal section. An item already in a tree (or the
// root, or null) is not installed again.
class BRENQUIL_EXPORT TreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeViewModel(QObject* parent = nullptr);
    ~TreeViewModel() override;

    TreeViewItem* RootItem() const;
    // The root for an invalid index, null for an index of another model.
    TreeViewItem* GetItem(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    bool insertRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    // Columns belong to the whole model: they are announced at the top level.
    bool insertColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removing the last column removes every row.
    bool removeColumns(int position, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    using QAbstractItemModel::insertRow;
    // The model takes ownership of item when it returns true.
    bool insertRow(TreeViewItem* item, int row, const QModelIndex& parent = QModelIndex());
    // All or nothing; the model takes ownership of the items when it returns true.
    bool insertRows(int position, const QList<TreeViewItem*>& items, const QModelIndex& parent = QModelIndex());
    // Removes every row in one reset; header data stays.
    void Clear();

Q_SIGNALS:
    // After a check-state write's dataChanged.
    void modelCheckBoxStateChanged(const QModelIndex& miIndex, int checkState);

private:
    bool IsForeign(const QModelIndex& index) const;
    bool CanInstall(const QList<TreeViewItem*>& items, TreeViewItem* parentItem) const;

    TreeViewItem* m_pRootItem;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_TREEVIEWMODEL_H
