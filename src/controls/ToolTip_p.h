#ifndef BRENQUIL_CONTROLS_TOOLTIP_P_H
#define BRENQUIL_CONTROLS_TOOLTIP_P_H

#include "brenquil_internal_p.h"
#include "controls/ToolTip.h"

namespace morvu {

// Hold time of a tip text of textLength UTF-16 units: baseMs plus 40 ms for
// every unit beyond the first 100. Computed in 64 bits and clamped to INT_MAX,
// since timers take an int and huge texts would overflow it.
BRENQUIL_AUTOTEST_EXPORT int tipHoldTime(qint64 textLength, qint64 baseMs);

// The status tip's window: ToolLabel's twin with its own current pointer,
// palette, font key and hold time (31,536,000 ms plus 40 ms per character
// beyond 100). Also named "ctooltip_label".
class BRENQUIL_AUTOTEST_EXPORT CToolLabelForStatus : public QLabel
{
    Q_OBJECT
public:
    CToolLabelForStatus(const QString& text, QWidget* parent);
    ~CToolLabelForStatus() override;

    static CToolLabelForStatus* instance;

    void ReuseTip(const QString& text);
    void RestartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* w, const QRect& rect);
    void placeTip(const QPoint& globalPos, QWidget* w);
    static int getTipScreen(const QPoint& globalPos, QWidget* w);
    bool tipChanged(const QPoint& pos, const QString& text, QObject* o);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    template <class>
    friend struct TipLabelOps;

    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    QPointer<QWidget> m_pTipWidget;
    QRect m_rect;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TOOLTIP_P_H
