#include "windows/FancyTitle.h"

#include "core/CommonFunctions.h"

#include <QMouseEvent>
#include <QPointer>

namespace morvu {

namespace {
const QPoint noDrag(-1, -1);
}

FancyTitle::FancyTitle(QWidget* parent)
    : QFrame(parent),
      m_dragOffset(noDrag),
      m_moveEnabled(true),
      m_doubleClickEnabled(false)
{}

FancyTitle::~FancyTitle() = default;

void FancyTitle::SetOpenWidgetMoveEnable(bool enable)
{
    m_moveEnabled = enable;
}

void FancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_doubleClickEnabled = enable;
}

void FancyTitle::mousePressEvent(QMouseEvent* event)
{
    // A slot may delete the window, and this title bar with it.
    QPointer<FancyTitle> self(this);
    Q_EMIT SignalClicked();
    if (!self)
        return;
    if (event->button() != Qt::LeftButton || !m_moveEnabled)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window || IsFullScreen(window) || window->isFullScreen())
        return;
    // Relative to the corner that move() places, so the grabbed point stays
    // under the cursor wherever the title bar sits in its window.
    m_dragOffset = event->globalPos() - window->pos();
}

void FancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset == noDrag)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window)
        return;
    if (IsFullScreen(window) || IsMaximized(window)) {
        const int oldWidth = window->width();
        // The report at the end may delete the window, and this title bar.
        QPointer<FancyTitle> self(this);
        OnImitateDoubleClick();
        if (!self)
            return;
        // Double clicks off: the window keeps its state and is not dragged.
        if (IsFullScreen(window) || IsMaximized(window))
            return;
        // The restored window is narrower: keep the grab point at the same share
        // of the width, and inside the title bar.
        if (oldWidth > 0) {
            const int titleLeft = mapTo(window, QPoint(0, 0)).x() + (window->geometry().x() - window->x());
            const int scaled = int(qint64(m_dragOffset.x()) * window->width() / oldWidth);
            m_dragOffset.setX(qBound(titleLeft, scaled, titleLeft + qMax(0, width() - 1)));
        }
    }
    const QPoint p = GetAvailablePoint(event->globalPos());
    window->move(p - m_dragOffset);
}

void FancyTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_dragOffset = noDrag;
}

void FancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
}

void FancyTitle::OnImitateDoubleClick()
{
    if (!m_doubleClickEnabled)
        return;
    QWidget* window = GetIndependentWindow(this, nullptr);
    if (!window)
        return;
    if (IsFullScreen(window) || IsMaximized(window)) {
        ShowNormal(window, QSize(-1, -1));
    } else if (UiSingleton<WidgetMaximizeManager>::Instance().GetWidgetMaximizeMode() == MaximizeToFullScreen) {
        ShowFullScreen(window);
    } else {
        ShowMaximized(window);
    }
    Q_EMIT SignalWndSizeStatusChanged();
}

void FancyTitle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt goes on with the window after this event: a slot that deleted it
    // from here would leave Qt working on freed memory.
    if (m_sizeReportPending)
        return;
    m_sizeReportPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_sizeReportPending = false;
            Q_EMIT SignalWndSizeStatusChanged();
        },
        Qt::QueuedConnection);
}

} // namespace morvu
