#ifndef BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H
#define BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H

#include "brenquil_global.h"
#include "itemviews/ItemDataRole.h"

#include <QColor>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QHelpEvent;
class QHoverEvent;
class QMouseEvent;

namespace morvu {

// The row option an AbstractItemView hands to its delegate's PaintOther: the
// row's own option (version 5) plus the view's grid settings at paint time.
class BRENQUIL_EXPORT StyleOptionViewItemV5 : public QStyleOptionViewItem
{
public:
    enum StyleOptionVersion { Version = 5 };

    StyleOptionViewItemV5();
    StyleOptionViewItemV5(const QStyleOptionViewItem& other);
    StyleOptionViewItemV5(const StyleOptionViewItemV5& other) = default;
    StyleOptionViewItemV5& operator=(const StyleOptionViewItemV5& other) = default;

    bool m_bShowGrid;
    QColor m_colorGridLine;
};

// Default delegate of the toolkit's views and base of the role-driven
// delegates. It draws the view's grid line under each row, shows tool tips
// (Qt::ToolTipRole, else the display text) and answers the view's mouse and
// hover calls with nothing hit.
//
// The view reaches OnMouseEvent and OnHoverEvent by signature through the
// meta-object system, so a subclass that answers differently declares slots
// of exactly these signatures, with the return type spelt morvu::ItemDataRole.
//
// Tips go through QToolTip::showText: text that looks like rich text is shown
// as markup, so hosts may pass rich tips and must escape plain text that
// contains markup characters.
class BRENQUIL_EXPORT AbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AbstractItemViewDelegate(QObject* parent = nullptr);
    ~AbstractItemViewDelegate() override;

    // Called by the view after it painted a row; option.rect is the whole row.
    virtual void PaintOther(QPainter* painter, const StyleOptionViewItemV5& option, const QModelIndex& index) const;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;
    void OnHoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                      const QModelIndex& miIndex);
    morvu::ItemDataRole OnMouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView,
                                     const QStyleOptionViewItem& option, const QModelIndex& miIndex);

private:
    void DrawGridLine(QPainter* painter, const StyleOptionViewItemV5& option, const QModelIndex& index) const;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_ABSTRACTITEMVIEWDELEGATE_H
