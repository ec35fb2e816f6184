#ifndef BRENQUIL_ITEMVIEWS_TABLEVIEW_H
#define BRENQUIL_ITEMVIEWS_TABLEVIEW_H

#include "brenquil_global.h"
#include "itemviews/AbstractItemView.h"

#include <QColor>

namespace morvu {

// A flat table: no tree decoration, the role-driven TableDelegate, a single
// left press edits a cell whose ItemFlagsRole value has Qt::ItemIsEditable,
// and, with alternating row colours on, filler rows striped below the last
// row. The fillers assume every row is the stored row height tall.
class BRENQUIL_EXPORT TableView : public AbstractItemView
{
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    // Filler row height (default 35) and the colours of odd (#F7F7F7) and even
    // (#FEFEFE) filler rows, counted on from the model's rows; repaints now.
    // A height below 1 paints no fillers.
    void setAlternativeParams(int rowHeight, const QColor& colour1, const QColor& colour2);

    using AbstractItemView::edit;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    int m_iRowHeight;
    QColor m_colorAlternate1;
    QColor m_colorAlternate2;
};

// A tree whose column-0 check boxes stay consistent: a checked or unchecked
// node passes its state to its children, and a child's change shows in its
// parent as checked, unchecked or partly checked. The propagation runs when
// the host connects the model's dataChanged(QModelIndex,QModelIndex) to this
// view's dataChanged slot (string-based connect: it is protected) or calls
// it; rows inserted or removed recompute their parent by themselves.
// Indexes of other models are ignored.
class BRENQUIL_EXPORT TreeView : public AbstractItemView
{
    Q_OBJECT
public:
    enum ExpandState { Collapsed = 0, PartlyExpanded = 1, Expanded = 2 };
    Q_ENUM(ExpandState)

    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // Switches the whole check-state propagation (default on).
    void SetAutoChangeCheckbox(bool autoChange);

    // Depth first over column 0; an invalid index starts at the top-level rows.
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);
    // False without model or for an index without children; children without
    // children do not count.
    bool GetExpandState(ExpandState& state, const QModelIndex& index) const;

    void setModel(QAbstractItemModel* model) override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight) override;
    // Sets a node with a check state to the state its children give it.
    void OnUpdateCheckState(const QModelIndex& miIndex);

private Q_SLOTS:
    void UpdateChildCheckState(const QModelIndex& miIndex);

private:
    bool m_bAutoChangeCheckbox;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_TABLEVIEW_H
