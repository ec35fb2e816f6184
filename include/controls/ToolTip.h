#ifndef BRENQUIL_CONTROLS_TOOLTIP_H
#define BRENQUIL_CONTROLS_TOOLTIP_H

#include "brenquil_global.h"

#include <QBasicTimer>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QTimerEvent;

namespace morvu {

template <class Label>
struct TipLabelOps;

// The toolkit's tool tip: one shared tip window (a ToolLabel) near a global
// position. A visible tip is reused and moved; it disappears when its hold time
// (8000 ms, plus 40 ms per character beyond 100) runs out, 300 ms after the mouse
// leaves its rect or any object gets a Leave event, at once when any window is
// activated or deactivated. Texts that look like markup are shown as rich text:
// callers escape user text (QString::toHtmlEscaped) before they pass it.
class BRENQUIL_EXPORT ToolTip
{
public:
    // rect is in w's coordinates; a rect needs a widget.
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect);
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* w);
    // A visible tip disappears 300 ms later.
    static void HideText();
    // Hides the tip at once without deleting it: it stays the current window
    // (Text() still answers) until it expires or the next tip replaces it.
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    // The application font for the class name "CToolLabel"; no toolkit window
    // bears that class name, so this changes only what Font() returns.
    static QFont Font();
    static void SetFont(const QFont& font);
};

// The same facility for the host's status texts, with a window, palette and
// font key ("CToolLabelForStatus") of its own and a hold time of about 8.76
// hours. A status tip and a tool tip can be visible at the same time.
class BRENQUIL_EXPORT ToolTipForStatus
{
public:
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect);
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* w);
    static void HideText();
    static void HideTipImmediately();
    static bool IsVisible();
    static QString Text();
    static QPalette Palette();
    static void SetPalette(const QPalette& palette);
    static QFont Font();
    static void SetFont(const QFont& font);
};

// The tool tip's window, named "ctooltip_label" for style sheets. It filters
// the application's events while it exists (never swallowing one).
class BRENQUIL_EXPORT ToolLabel : public QLabel
{
    Q_OBJECT
public:
    // Deletes the current window, if any, and becomes the current one.
    ToolLabel(const QString& text, QWidget* parent);
    ~ToolLabel() override;

    // The current tip window, or null.
    static ToolLabel* instance;

    void ReuseTip(const QString& text);
    void RestartExpireTimer();
    // Disappear in 300 ms (unless already on the way).
    void hideTip();
    // Close now and delete later.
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
    // Not owned; a re-targeted tip may outlive it.
    QPointer<QWidget> m_pTipWidget;
    QRect m_rect;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TOOLTIP_H
