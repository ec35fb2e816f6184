#ifndef BRENQUIL_WINDOWS_FRAMELESSRESIZER_P_H
#define BRENQUIL_WINDOWS_FRAMELESSRESIZER_P_H

// Internal: edge resizing (and optional moving) for frameless windows.
#include "brenquil_internal_p.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWidget;

namespace morvu {

// Watches the mouse events that reach a frameless window itself (also presses
// its children ignore). Dragging a band along the edges and corners resizes the
// window within its minimum and maximum size; with moving on, dragging anywhere
// else moves it. Does nothing while the window is natively maximised or full
// screen. Events it does not use pass on unchanged.
class BRENQUIL_AUTOTEST_EXPORT FramelessResizer : public QObject
{
    Q_OBJECT
public:
    // Width in pixels of the band along the edges that resizes.
    static constexpr int BandWidth = 5;

    explicit FramelessResizer(QWidget* window);
    ~FramelessResizer() override;

    void setMovingEnabled(bool enabled);
    bool isMovingEnabled() const;
    void setResizeEnabled(bool enabled);
    bool isResizeEnabled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Edge { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

    int edgesAt(const QPoint& local) const;
    void updateCursor(int edges);
    bool press(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event);
    bool active() const;

    QPointer<QWidget> m_window;
    bool m_moving = false;
    bool m_resizing = true;
    int m_dragEdges = None;
    bool m_dragMove = false;
    bool m_cursorSet = false;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    QPoint m_pressPos;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_FRAMELESSRESIZER_P_H
