#ifndef BRENQUIL_WINDOWS_FANCYTITLE_H
#define BRENQUIL_WINDOWS_FANCYTITLE_H

#include "brenquil_global.h"
#include "windows/WidgetSizeFactory.h"

#include <QFrame>
#include <QPoint>

namespace morvu {

// Base of the toolkit's title bars. Dragging it moves its window (the nearest
// ancestor that is a window), kept on the available screen area; when the host
// enables it, a double click maximises the window or shows it full screen (as
// WidgetMaximizeManager says) and restores it again. Resizes are reported from
// the event loop, after Qt has finished the resize, so a slot on
// SignalWndSizeStatusChanged may delete the window.
class BRENQUIL_EXPORT FancyTitle : public QFrame, public WidgetSizeFactory
{
    Q_OBJECT
public:
    explicit FancyTitle(QWidget* parent = nullptr);
    ~FancyTitle() override;

    void SetOpenWidgetMoveEnable(bool enable);
    void SetOpenDoubleClickEnable(bool enable);

Q_SIGNALS:
    void SignalWndSizeStatusChanged();
    void SignalClicked();

public Q_SLOTS:
    void OnImitateDoubleClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the left button went down, relative to the window's corner (as
    // QWidget::pos() gives it); (-1, -1) while no drag is in progress.
    QPoint m_dragOffset;
    bool m_moveEnabled;
    bool m_doubleClickEnabled;
    // A resize report is posted and not yet sent; later resizes join it.
    bool m_sizeReportPending = false;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_FANCYTITLE_H
