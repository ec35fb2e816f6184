#ifndef BRENQUIL_ITEMVIEWS_TABLEWIDGET_H
#define BRENQUIL_ITEMVIEWS_TABLEWIDGET_H

#include "brenquil_global.h"
#include "itemviews/TableView.h"

#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

namespace morvu {

class TreeViewItem;
class TreeViewModel;

// A TableView over a TreeViewModel of its own, filled by row and column
// numbers in the manner of QTableWidget. Everything is stored as model data
// under Qt's and the toolkit's roles, so the delegate paints and edits it and
// the header shows the check-all box.
//
// A cell is present when row and column lie inside the model's counts. Cell
// setters add a column when the column equals the column count; further out
// nothing is added and the cell is not present. Out-of-range rows and columns
// answer false, -1, an empty value, a null pointer or nothing.
class BRENQUIL_EXPORT TableWidget : public TableView
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget* parent = nullptr);
    ~TableWidget() override;

    // Does nothing: the widget keeps its own model.
    void setModel(QAbstractItemModel* model) override;

    // Rows.
    // Inserts an empty row at the top.
    bool AddTopLevelItem();
    // Appends an empty row; its row number, -1 when refused.
    int AddBottomLevelItem();
    // Appends an empty row; index(row, 0) of it, invalid when refused.
    QModelIndex InsertRow();
    // Appends the items as rows; the model takes them over. Items already in
    // a table, null or listed twice make the whole call do nothing.
    void AddTopLevelItems(const QList<TreeViewItem*>& items) const;
    // Inserts an empty row before row; row, or -1 when there is no such row.
    int InsertItem(int row);
    bool RemoveItem(int row);
    void TakeBottomLevelRow();
    int TopLevelItemCount() const;
    int GetRowCount() const;
    // Removes every row; header labels stay.
    void Clear();

    // Cells. Texts are also stored as the cells' tool tips.
    void SetText(int row, int column, const QString& text);
    QString GetText(int row, int column) const;
    void SetTextToolTip(QModelIndex& index, const QString& text, const QString& toolTip);
    // The line-edit editor's limit (EditMaxLengthRole).
    void SetMaxLength(int row, int column, int maxLength);
    bool SetCheckState(int row, int column, bool checked);
    // -1 when there is no such row; 0 when the cell has no check state.
    int GetCheckState(int row, int column) const;
    // Item pixmap 1 (ItemPixmap1Role) of the cell, and its text.
    void SetButtonState(int row, int column, const QPixmap& pixmap);
    void SetButtonState(int row, int column, const QString& text, const QPixmap& pixmap);
    // The view takes over widget when the cell is present.
    void SetItemWidget(int row, int column, QWidget* widget);
    QWidget* GetItemWidget(int row, int column) const;
    // Stored without change signal.
    void SetFlags(int row, int column, Qt::ItemFlags flags);
    Qt::ItemFlags GetFlags(int row, int column) const;
    bool SetUserDefineData(int row, int column, const QVariant& value, int role);
    QVariant GetUserDefineData(int row, int column, int role) const;
    QModelIndex GetIndex(int row, int column, const QModelIndex& parent = QModelIndex()) const;
    TreeViewItem* GetItemFromIndex(const QModelIndex& index) const;
    QModelIndex SelectedModeIndex() const;
    // Of the row under the viewport point; 0 when no row is there.
    int GetRowHeight(int x, int y) const;

    // Header. Labels are also stored as the sections' tool tips.
    // Labels "0" to "n - 1".
    void SetColumnCount(int n);
    // Relabels existing columns and appends the missing ones.
    void SetHeaderLabels(const QStringList& labels);
    bool SetHeaderLabel(int section, const QString& text);
    void SetHeaderCheckable(int section, bool checkable);
    // Also drops two leading spaces of the section's text.
    void SetHeaderCheckState(int section, bool checked);

private:
    TreeViewModel* Model() const;
    bool EnsureColumn(int column);
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_TABLEWIDGET_H
