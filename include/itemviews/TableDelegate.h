#ifndef BRENQUIL_ITEMVIEWS_TABLEDELEGATE_H
#define BRENQUIL_ITEMVIEWS_TABLEDELEGATE_H

#include "brenquil_global.h"
#include "core/DataHolders.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ItemDataRole.h"

#include <QPointer>
#include <QStyle>

namespace morvu {

class AbstractItemView;

// Paints and edits the cells of the toolkit's tables, driven by the cells'
// role data. A cell chooses its editor (first match wins): ComboListRole a
// ComboBox, DateEditRole a DateTimeEdit, YearMonthDayEditRole a
// YearMonthDayEdit, else a LineEdit limited by EditRegExpRole (forbidden text)
// and EditMaxLengthRole. Up to three item pixmaps (ItemPixmap1Role to 3) are
// drawn at the left or right edge, hit-tested for the view's clicks and
// tool-tipped (ItemPixmap1TipRole to 3); FillColorRole floods the cell.
//
// A combo cell whose text is not in its list has the text appended to the
// list in the model when the editor opens (a read-only model keeps its list;
// the editor opens all the same).
//
// Tips go through QToolTip::showText: text that looks like rich text is shown
// as markup.
//
// Hosts subclass it: the virtuals below are called in the order documented
// for each and keep their slots.
class BRENQUIL_EXPORT TableDelegate : public AbstractItemViewDelegate
{
    Q_OBJECT
public:
    explicit TableDelegate(AbstractItemView* view);
    ~TableDelegate() override;

Q_SIGNALS:
    // A line-edit editor was committed.
    void SignalEditingFinished(const QModelIndex& miIndex);
    // A combo-box editor was committed.
    void SignalComboBoxTextChanged(const QModelIndex& miIndex);

public Q_SLOTS:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;
    // Pointing hand over an item pixmap, an editable cell (ItemFlagsRole) or a
    // HandCursorRole cell; else the arrow.
    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex);
    // The item pixmap under the mouse, NoneRole when none.
    morvu::ItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                     const QStyleOptionViewItem& option, const QModelIndex& miIndex);

public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    // Drawn right after the item pixmaps, under the same show-state condition.
    virtual void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     Qt::Alignment align) const;
    // PixmapAlignmentRole, else Qt::AlignLeft.
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // PixmapShowStateRole, else 0 (always drawn). Hit tests and tips ignore it.
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const;
    virtual morvu::ItemDataRole CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const;
    // Left: 4 px inside the cell, 4 px between pixmaps. Right: packed against
    // the cell's (or viewport's) right edge, never left of the cell's left + 4.
    // A null rectangle when the role is absent or the alignment neither.
    virtual QRect GetItemPixmapRect(morvu::ItemDataRole role, const QStyleOptionViewItem& option,
                                    const QModelIndex& index, Qt::Alignment align) const;

private:
    QPointer<AbstractItemView> m_pView;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_TABLEDELEGATE_H
