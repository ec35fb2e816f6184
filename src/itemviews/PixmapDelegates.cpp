/*
 * Delegates that vary how TableDelegate places and paints an item's pixmaps. Some choose the side
 * the pixmaps stand on, and two of them paint selected rows with the hover look. The last one adds
 * up to two more pixmaps behind the item's own; its drawing, mouse test and tips all take their
 * geometry from GetItemPixmapRect, so they agree on where a pixmap is.
 */
#include "itemviews/PixmapDelegates.h"

#include "itemviews/AbstractItemView.h"
#include "itemviews/TableDelegate_p.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>

namespace morvu {

namespace {
// The order is also the order from left to right. Entry i of moreTipRoles is the tip for entry i
// here, so both arrays have to be kept in step.
const ItemDataRole moreRoles[] = {MorePixmap1Role, MorePixmap2Role};
const ItemDataRole moreTipRoles[] = {MorePixmap1TipRole, MorePixmap2TipRole};

// The hover look stands in for the selected one.
QStyleOptionViewItem hoverLook(const QStyleOptionViewItem& option)
{
    // Works on a copy, so the caller's option keeps its selected state.
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_Selected;
    opt.state |= QStyle::State_MouseOver;
    return opt;
}
} // namespace

TreeViewWithRightPixmapDelegate::TreeViewWithRightPixmapDelegate(AbstractItemView* view) : TableDelegate(view) {}

TreeViewWithRightPixmapDelegate::~TreeViewWithRightPixmapDelegate() = default;

Qt::Alignment TreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem& option,
                                                                   const QModelIndex&) const
{
    // Follows the layout direction, so the pixmaps stand at the end of the text line in both; the
    // left variant below does not mirror.
    return option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

QStyle::StateFlag TreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex&) const
{
    return QStyle::State_MouseOver;
}

NoCheckDelegate::NoCheckDelegate(AbstractItemView* view) : TreeViewWithRightPixmapDelegate(view) {}

NoCheckDelegate::~NoCheckDelegate() = default;

void NoCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A selected row keeps its selected look only if it has a value for the first item pixmap. The
    // test is for a valid value, so an empty pixmap counts too.
    if ((option.state & QStyle::State_Selected) && !index.data(ItemPixmap1Role).isValid())
        TableDelegate::paint(painter, hoverLook(option), index);
    else
        TableDelegate::paint(painter, option, index);
}

TreeViewWithLeftPixmapDelegate::TreeViewWithLeftPixmapDelegate(AbstractItemView* view) : TableDelegate(view) {}

TreeViewWithLeftPixmapDelegate::~TreeViewWithLeftPixmapDelegate() = default;

void TreeViewWithLeftPixmapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    // Here each selected row gets the hover look, whatever pixmaps it has.
    if (option.state & QStyle::State_Selected)
        TableDelegate::paint(painter, hoverLook(option), index);
    else
        TableDelegate::paint(painter, option, index);
}

Qt::Alignment TreeViewWithLeftPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return Qt::AlignLeft;
}

QStyle::StateFlag TreeViewWithLeftPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex&) const
{
    return QStyle::State_MouseOver;
}

MoreRightPixmapDelegate::MoreRightPixmapDelegate(AbstractItemView* view) : TableDelegate(view) {}

MoreRightPixmapDelegate::~MoreRightPixmapDelegate() = default;

// Answers for two kinds of role. The item's own pixmaps are left to the base class, if need be in
// a narrowed cell, and the additional ones are lined up behind them. For an additional role the
// method calls itself with item roles, which end in the base class, so it goes no deeper than
// that.
QRect MoreRightPixmapDelegate::GetItemPixmapRect(ItemDataRole role, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index, Qt::Alignment align) const
{
    if (role == ItemPixmap1Role || role == ItemPixmap2Role || role == ItemPixmap3Role) {
        // Left-aligned pixmaps need no room kept free, since the additional ones simply follow
        // them. Both flags together count as left.
        if (!(align & Qt::AlignRight) || (align & Qt::AlignLeft))
            return TableDelegate::GetItemPixmapRect(role, option, index, align);
        // Keeps room at the right for the additional pixmaps and a gap of 4 before each. Two of 16
        // pixels reserve 40, so a cell ending at 199 is laid out as if it ended at 159.
        int reserve = 0;
        for (ItemDataRole more : moreRoles) {
            const QPixmap pixmap = qvariant_cast<QPixmap>(index.data(more));
            if (!pixmap.isNull())
                reserve += pixmap.width() + 4;
        }
        QStyleOptionViewItem opt(option);
        opt.rect.setRight(opt.rect.right() - reserve);
        return TableDelegate::GetItemPixmapRect(role, opt, index, align);
    }
    if (role != MorePixmap1Role && role != MorePixmap2Role)
        return TableDelegate::GetItemPixmapRect(role, option, index, align);

    // Looks for the last item pixmap present, from the third back to the first; a null rectangle
    // is taken as a missing one.
    QRect last = GetItemPixmapRect(ItemPixmap3Role, option, index, align);
    if (last.isNull())
        last = GetItemPixmapRect(ItemPixmap2Role, option, index, align);
    if (last.isNull())
        last = GetItemPixmapRect(ItemPixmap1Role, option, index, align);
    const QRect& r = option.rect;
    // A null rectangle has a right edge of -1, so without item pixmaps the row starts at the
    // cell's left edge.
    int x = qMax(r.left(), last.right());
    for (ItemDataRole more : moreRoles) {
        const QVariant value = index.data(more);
        // A missing pixmap takes no room, and the next one moves up into its place.
        if (!value.isValid())
            continue;
        const QPixmap pixmap = qvariant_cast<QPixmap>(value);
        // Continuing the example, with the item's pixmap ending at 159, the first additional one
        // covers 163 to 178 and the second 182 to 197, within the cell. In a cell 30 high, a 16
        // high pixmap starts 7 below the top.
        const QRect rect(QPoint(x + 4, r.top() + (r.height() - pixmap.height()) / 2), pixmap.size());
        if (more == role)
            return rect;
        x = rect.right();
    }
    return QRect();
}

// The caller has to pass the alignment that ItemPixmapAlignment gives. The mouse test and the tips
// use that one, and another would draw the pixmaps away from where they react.
void MoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index, Qt::Alignment align) const
{
    for (ItemDataRole more : moreRoles) {
        const QVariant value = index.data(more);
        if (!value.isValid())
            continue;
        const QPixmap pixmap = qvariant_cast<QPixmap>(value);
        if (!pixmap.isNull())
            painter->drawPixmap(GetItemPixmapRect(more, option, index, align), pixmap);
    }
}

ItemDataRole MoreRightPixmapDelegate::CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    // The base class is asked first, so an item's own pixmap wins over an additional one at the
    // same point.
    const ItemDataRole found = TableDelegate::CheckMousePos(point, option, index);
    if (found != NoneRole)
        return found;
    const Qt::Alignment align = ItemPixmapAlignment(option, index);
    for (ItemDataRole more : moreRoles) {
        // A role without a pixmap yields a null rectangle, which contains no point.
        if (GetItemPixmapRect(more, option, index, align).contains(point))
            return more;
    }
    return NoneRole;
}

bool MoreRightPixmapDelegate::helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView,
                                        const QStyleOptionViewItem& option, const QModelIndex& miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip && miIndex.isValid()) {
        const Qt::Alignment align = ItemPixmapAlignment(option, miIndex);
        const int x = pEvent->pos().x();
        for (int i = 0; i < 2; ++i) {
            const QVariant tip = miIndex.data(moreTipRoles[i]);
            if (!tip.isValid())
                continue;
            const QRect rect = GetItemPixmapRect(moreRoles[i], option, miIndex, align);
            // Only the horizontal position counts, so the tip also appears above and below the
            // pixmap within the row, where CheckMousePos finds nothing. A tip whose pixmap is
            // missing gets a rectangle from 0 to -1, which no position matches.
            if (x >= rect.left() && x <= rect.right() && tip.canConvert<QString>()) {
                // The area handed over runs from the pixmap's left edge almost to the cell's right
                // edge, over the full height of the row.
                ShowItemPixmapTip(pEvent, pView, tip.toString(),
                                  QRect(QPoint(rect.left(), option.rect.top()),
                                        QPoint(option.rect.right() - 1, option.rect.bottom())));
                return true;
            }
        }
    }
    // Other events, and tips not answered above, are left to the base class.
    return TableDelegate::helpEvent(pEvent, pView, option, miIndex);
}

} // namespace morvu
