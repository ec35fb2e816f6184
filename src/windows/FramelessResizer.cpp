/*
 * Turns the mouse events of one window into resizing or moving it. The event filter hands presses,
 * moves and releases to a handler each. A press records the edges hit and the window's place, and
 * later moves work out the new place from that record and the total distance, so clamping on the
 * way adds no drift. Between drags the same move events choose the cursor for the edge under the
 * pointer. A handler that returns true consumes the event, and the window itself does not get it.
 */
#include "windows/FramelessResizer_p.h"

#include <QMouseEvent>
#include <QWidget>

namespace morvu {

FramelessResizer::FramelessResizer(QWidget* window) : QObject(window), m_window(window)
{
    if (window) {
        // Hover over the edges must reach the filter to show the resize cursor.
        window->setMouseTracking(true);
        window->installEventFilter(this);
    }
}

FramelessResizer::~FramelessResizer() = default;

void FramelessResizer::setMovingEnabled(bool enabled)
{
    m_moving = enabled;
}

bool FramelessResizer::isMovingEnabled() const
{
    return m_moving;
}

void FramelessResizer::setResizeEnabled(bool enabled)
{
    m_resizing = enabled;
    if (!enabled)
        updateCursor(None);
}

bool FramelessResizer::isResizeEnabled() const
{
    return m_resizing;
}

bool FramelessResizer::active() const
{
    return m_window && !m_window->isMaximized() && !m_window->isFullScreen();
}

// With a band of 5 and a width of 100, x from 0 to 4 gives Left and 95 to 99 gives Right. Both
// axes add up, so (2, 2) gives Left | Top. In a window narrower than two bands Left wins over
// Right, and likewise Top over Bottom.
int FramelessResizer::edgesAt(const QPoint& local) const
{
    if (!m_resizing || !m_window)
        return None;
    const QRect r = m_window->rect();
    int edges = None;
    if (local.x() < BandWidth)
        edges |= Left;
    else if (local.x() >= r.width() - BandWidth)
        edges |= Right;
    if (local.y() < BandWidth)
        edges |= Top;
    else if (local.y() >= r.height() - BandWidth)
        edges |= Bottom;
    // A window that cannot change size in a direction offers no edge for it.
    const bool fixedWidth = m_window->minimumWidth() == m_window->maximumWidth();
    const bool fixedHeight = m_window->minimumHeight() == m_window->maximumHeight();
    if (fixedWidth)
        edges &= ~(Left | Right);
    if (fixedHeight)
        edges &= ~(Top | Bottom);
    return edges;
}

void FramelessResizer::updateCursor(int edges)
{
    if (!m_window)
        return;
    Qt::CursorShape shape = Qt::ArrowCursor;
    // Corners need both bits and come first, or the horizontal test below would claim them.
    if ((edges & (Left | Top)) == (Left | Top) || (edges & (Right | Bottom)) == (Right | Bottom))
        shape = Qt::SizeFDiagCursor;
    else if ((edges & (Right | Top)) == (Right | Top) || (edges & (Left | Bottom)) == (Left | Bottom))
        shape = Qt::SizeBDiagCursor;
    else if (edges & (Left | Right))
        shape = Qt::SizeHorCursor;
    else if (edges & (Top | Bottom))
        shape = Qt::SizeVerCursor;
    if (shape == Qt::ArrowCursor) {
        // unsetCursor() runs only after a setCursor() from here, so moves over the interior do not
        // strip a cursor set elsewhere.
        if (m_cursorSet) {
            m_window->unsetCursor();
            m_cursorSet = false;
        }
    } else {
        m_window->setCursor(shape);
        m_cursorSet = true;
    }
}

bool FramelessResizer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return move(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent*>(event));
    case QEvent::Leave:
        if (m_dragEdges == None)
            updateCursor(None);
        return false;
    default:
        return false;
    }
}

bool FramelessResizer::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !active())
        return false;
    const int edges = edgesAt(event->pos());
    if (edges == None && !m_moving)
        return false;
    m_dragEdges = edges;
    m_dragMove = edges == None;
    m_pressGlobal = event->globalPos();
    // geometry() goes back through setGeometry() and pos() through move(). The two differ by the
    // frame if the window has one, so both are kept.
    m_pressGeometry = m_window->geometry();
    m_pressPos = m_window->pos();
    return true;
}

bool FramelessResizer::move(QMouseEvent* event)
{
    if (!m_window)
        return false;
    // The button may have been let go without a release arriving here. The drag then ends, and the
    // event serves only the cursor.
    if (!(event->buttons() & Qt::LeftButton) || (m_dragEdges == None && !m_dragMove)) {
        m_dragEdges = None;
        m_dragMove = false;
        if (active())
            updateCursor(edgesAt(event->pos()));
        return false;
    }
    if (!active())
        return false;
    const QPoint delta = event->globalPos() - m_pressGlobal;
    if (m_dragMove) {
        m_window->move(m_pressPos + delta);
        return true;
    }
    const QSize minimum = m_window->minimumSize();
    const QSize maximum = m_window->maximumSize();
    QRect g = m_pressGeometry;
    if (m_dragEdges & Left) {
        const int width = qBound(minimum.width(), g.width() - delta.x(), maximum.width());
        // right() is left + width - 1, so this keeps the right edge still. Left 100 and width 200
        // give right 299; a drag 30 to the left gives width 230 and left 299 + 1 - 230 = 70.
        g.setLeft(g.right() + 1 - width);
    } else if (m_dragEdges & Right) {
        g.setWidth(qBound(minimum.width(), g.width() + delta.x(), maximum.width()));
    }
    if (m_dragEdges & Top) {
        const int height = qBound(minimum.height(), g.height() - delta.y(), maximum.height());
        g.setTop(g.bottom() + 1 - height);
    } else if (m_dragEdges & Bottom) {
        g.setHeight(qBound(minimum.height(), g.height() + delta.y(), maximum.height()));
    }
    m_window->setGeometry(g);
    return true;
}

bool FramelessResizer::release(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || (m_dragEdges == None && !m_dragMove))
        return false;
    m_dragEdges = None;
    m_dragMove = false;
    return true;
}

} // namespace morvu
