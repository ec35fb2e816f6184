#ifndef BRENQUIL_ITEMVIEWS_PIXMAPDELEGATES_H
#define BRENQUIL_ITEMVIEWS_PIXMAPDELEGATES_H

#include "brenquil_global.h"
#include "itemviews/TableDelegate.h"

namespace morvu {

// Item pixmaps at the right edge (the left one in right-to-left views), shown
// only under the mouse whatever the cell's roles say.
class BRENQUIL_EXPORT TreeViewWithRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit TreeViewWithRightPixmapDelegate(AbstractItemView* view);
    ~TreeViewWithRightPixmapDelegate() override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

// As TreeViewWithRightPixmapDelegate, but a selected cell without item
// pixmap 1 is drawn in the hover look.
class BRENQUIL_EXPORT NoCheckDelegate : public TreeViewWithRightPixmapDelegate
{
    Q_OBJECT
public:
    explicit NoCheckDelegate(AbstractItemView* view);
    ~NoCheckDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Item pixmaps at the left edge, shown under the mouse; selected cells are
// drawn in the hover look, so they show their pixmaps too.
class BRENQUIL_EXPORT TreeViewWithLeftPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit TreeViewWithLeftPixmapDelegate(AbstractItemView* view);
    ~TreeViewWithLeftPixmapDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const override;
};

// Two further pixmaps (MorePixmap1Role, MorePixmap2Role) after the item
// pixmaps, drawn, hit-tested and tool-tipped (MorePixmap1TipRole, ...) like
// them. With right alignment the item pixmaps make room for them.
class BRENQUIL_EXPORT MoreRightPixmapDelegate : public TableDelegate
{
    Q_OBJECT
public:
    explicit MoreRightPixmapDelegate(AbstractItemView* view);
    ~MoreRightPixmapDelegate() override;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& miIndex) override;

protected:
    void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                             Qt::Alignment align) const override;
    morvu::ItemDataRole CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const override;
    QRect GetItemPixmapRect(morvu::ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index,
                            Qt::Alignment align) const override;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_PIXMAPDELEGATES_H
