#ifndef BRENQUIL_ITEMVIEWS_TABLEDELEGATE_P_H
#define BRENQUIL_ITEMVIEWS_TABLEDELEGATE_P_H

#include <QRect>
#include <QString>

class QAbstractItemView;
class QHelpEvent;

namespace morvu {

// Shows an item pixmap's tip for pView; rect, the keep-alive area, is in
// viewport coordinates.
void ShowItemPixmapTip(QHelpEvent* pEvent, QAbstractItemView* pView, const QString& tip, const QRect& rect);

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_TABLEDELEGATE_P_H
