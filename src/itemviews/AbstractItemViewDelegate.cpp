/*
 * Shows tooltips for cells and draws the grid line of a row, and gives the view mouse and hover
 * hooks that do nothing by default. PaintOther receives an option that carries the grid settings
 * and hands it to DrawGridLine.
 */
#include "itemviews/AbstractItemViewDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace morvu {

StyleOptionViewItemV5::StyleOptionViewItemV5() : m_bShowGrid(false)
{
    version = Version;
}

StyleOptionViewItemV5::StyleOptionViewItemV5(const QStyleOptionViewItem& other)
    : QStyleOptionViewItem(other),
      m_bShowGrid(false)
{
    version = Version;
}

AbstractItemViewDelegate::AbstractItemViewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

AbstractItemViewDelegate::~AbstractItemViewDelegate() = default;

void AbstractItemViewDelegate::PaintOther(QPainter* painter, const StyleOptionViewItemV5& option,
                                          const QModelIndex& index) const
{
    DrawGridLine(painter, option, index);
}

// Help events other than tooltips go to the base class. A cell without text under the tooltip role
// shows its display text; with neither, false is returned and no tip appears.
bool AbstractItemViewDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                         const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(pEvent, pView, option, miIndex);

    QVariant tip = miIndex.data(Qt::ToolTipRole);
    if (!tip.isValid() || !tip.canConvert<QString>())
        tip = miIndex.data(Qt::DisplayRole);
    if (!tip.isValid() || !tip.canConvert<QString>())
        return false;
    // The option's rectangle is in viewport coordinates; the tip's rectangle
    // is in those of the widget it is shown for.
    const QRect cell(pView->viewport()->mapTo(pView, option.rect.topLeft()), option.rect.size());
    QToolTip::showText(pEvent->globalPos(), tip.toString(), pView, cell);
    return true;
}

void AbstractItemViewDelegate::OnHoverEvent(QHoverEvent*, QAbstractItemView*, const QStyleOptionViewItem&,
                                            const QModelIndex&)
{}

ItemDataRole AbstractItemViewDelegate::OnMouseEvent(QMouseEvent*, QAbstractItemView*, const QStyleOptionViewItem&,
                                                    const QModelIndex&)
{
    // NoneRole makes the view leave out its click signal with a role.
    return NoneRole;
}

void AbstractItemViewDelegate::DrawGridLine(QPainter* painter, const StyleOptionViewItemV5& option,
                                            const QModelIndex&) const
{
    if (!option.m_bShowGrid || !painter)
        return;
    painter->save();
    painter->setPen(option.m_colorGridLine);
    const QRect& r = option.rect;
    // QRect::bottom is top plus height minus one, so the line stays inside the row: with top 20
    // and height 10 it is drawn at y 29.
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}

} // namespace morvu
