/*
 * Extends the alternating row colours into the empty area under the last row, and lets the table
 * delegate react to mouse and hover events after the tree view has processed them. For a mouse
 * event the delegate's answer is a role, which a button release then sends out together with the
 * index under the pointer. Delegate methods are called by name through the meta-object system.
 */
#include "itemviews/DeviceListView_p.h"

#include "itemviews/TableDelegate.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>

namespace morvu {

namespace {
const int stripeHeight = 35;
}

DeviceListView::DeviceListView(QWidget* parent) : TableView(parent)
{
    setObjectName(QStringLiteral("Batch_TableView"));
    ShowGridLine(false);
}

DeviceListView::~DeviceListView() = default;

void DeviceListView::paintEvent(QPaintEvent* event)
{
    // The rows are painted first; the stripes need their own painter once the base has finished
    // with the viewport.
    TableView::paintEvent(event);
    if (!alternatingRowColors() || !model())
        return;
    QWidget* port = viewport();
    QPainter painter(port);
    painter.setPen(Qt::transparent);
    const QMargins m = port->contentsMargins();
    // 64-bit, so that the product with the stripe height cannot overflow an int for huge models;
    // the loop then simply does not run.
    const qint64 rows = model()->rowCount(rootIndex());
    const QColor odd(QStringLiteral("#F7F7F7"));
    const QColor even(QStringLiteral("#FEFEFE"));
    const int width = port->width() - m.left() - m.right();
    // Stripes continue the rows' alternation: an odd count starts light grey.
    bool light = rows % 2 != 0;
    // With 3 rows and no margin the first stripe starts at y 105 in the darker colour. The cast to
    // int below holds because y is less than the viewport height.
    for (qint64 y = rows * stripeHeight + m.top(); y < port->height(); y += stripeHeight) {
        painter.fillRect(QRect(m.left(), int(y), width, stripeHeight), light ? odd : even);
        light = !light;
    }
}

bool DeviceListView::viewportEvent(QEvent* event)
{
    // QTreeView's, not AbstractItemView's: the delegate is asked once, here.
    const bool result = QTreeView::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Stays NoneRole unless a TableDelegate returns something else.
        ItemDataRole role = NoneRole;
        // Invalid over empty space; it is still passed to the delegate and, on release, emitted.
        const QModelIndex index = indexAt(mouse->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        option.widget = this;
        if (auto* delegate = qobject_cast<TableDelegate*>(itemDelegate(index))) {
            // The direct call fills role before the next statement and keeps the event and option
            // alive while they are used. Type names in the argument macros must match the method's
            // declared signature, or the call fails at run time and role keeps its value.
            QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::DirectConnection,
                                      Q_RETURN_ARG(morvu::ItemDataRole, role), Q_ARG(QMouseEvent*, mouse),
                                      Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option),
                                      Q_ARG(QModelIndex, index));
        }
        // Presses and double clicks reach the delegate too, but only a release is reported.
        if (event->type() == QEvent::MouseButtonRelease)
            emit signalClicked(index, int(role));
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        // Same steps as for the mouse, but with no role to collect and no signal to send.
        auto* hover = static_cast<QHoverEvent*>(event);
        const QModelIndex index = indexAt(hover->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        option.widget = this;
        if (auto* delegate = qobject_cast<TableDelegate*>(itemDelegate(index))) {
            QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::DirectConnection, Q_ARG(QHoverEvent*, hover),
                                      Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option),
                                      Q_ARG(QModelIndex, index));
        }
        break;
    }
    default:
        break;
    }
    // The tree view's own answer; what the delegate did does not change it.
    return result;
}

} // namespace morvu
