/*
 * Keeps at most one tip window of each of two kinds, ordinary and status, near a screen position,
 * and closes it on expiry, on request or when the user moves on. The static ShowText calls lead to
 * TipLabelOps::showText, which reuses the visible window or builds a new one. The label methods
 * forward to the same template, and TipTraits supplies what differs between the kinds. The current
 * pointer is the shared state, set on construction and cleared on destruction. A tip must get its
 * size from ReuseTip before placeTip, which reads width and height.
 */
#include "controls/ToolTip.h"
#include "brenquil_logging_p.h"
#include "controls/ToolTip_p.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimerEvent>
#include <QWindow>

#include <algorithm>
#include <climits>

namespace morvu {

// The existing window, or null. It may already be hidden and waiting for deletion, so isVisible()
// has to be tested too before it counts as shown.
ToolLabel* ToolLabel::instance = nullptr;
CToolLabelForStatus* CToolLabelForStatus::instance = nullptr;

int tipHoldTime(qint64 textLength, qint64 baseMs)
{
    // Without the lower bound of 0 a short text would lose time: 20 units would take 3200 ms off.
    // With a base of 8000, 150 units give 8000 + 40 * 50 = 10000 ms.
    const qint64 ms = baseMs + 40 * std::max<qint64>(0, textLength - 100);
    return int(std::min<qint64>(ms, INT_MAX));
}

namespace {

// What tells the two tip windows apart.
template <class Label>
struct TipTraits;

template <>
struct TipTraits<ToolLabel>
{
    static ToolLabel*& current() { return ToolLabel::instance; }
    // Returned by reference so that setPalette can write to it. The local static is built on first
    // use, not during static initialization.
    static QPalette& palette()
    {
        static QPalette p;
        return p;
    }
    // Font and SetFont must share this key, or a font that was set could not be read back.
    static const char* fontKey() { return "CToolLabel"; }
    static void warnRectWithoutWidget()
    {
        qCWarning(lcControls, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
    }
    static constexpr qint64 holdBaseMs = 8000;
};

template <>
struct TipTraits<CToolLabelForStatus>
{
    static CToolLabelForStatus*& current() { return CToolLabelForStatus::instance; }
    static QPalette& palette()
    {
        static QPalette p;
        return p;
    }
    static const char* fontKey() { return "CToolLabelForStatus"; }
    static void warnRectWithoutWidget()
    {
        qCWarning(lcControls, "CToolLabelForStatus::setTipRect: Cannot pass null widget if rect is set");
    }
    // As milliseconds this is 8 hours 45 minutes 36 seconds, so closing a status tip is left
    // mainly to hide requests and the event filter.
    static constexpr qint64 holdBaseMs = 31536000;
};

// Time between hideTip and the closing. A ShowText with different text within it keeps the window
// and cancels the closing.
constexpr int kHideDelayMs = 300;

// Screen numbers as QDesktopWidget counts them, through QScreen.
int tipScreenNumber(const QPoint& globalPos, QWidget* w)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary || screens.isEmpty())
        return 0;
    const int primaryIndex = std::max(0, screens.indexOf(primary));
    // Screens on one virtual desktop share a coordinate system, so the position alone decides. A
    // point on none of them falls back to the primary screen.
    if (primary->virtualSiblings().size() > 1) {
        QScreen* at = QGuiApplication::screenAt(globalPos);
        return at ? screens.indexOf(at) : primaryIndex;
    }
    if (!w)
        return primaryIndex;
    // Several X screens (separate virtual desktops): look only at the one the
    // widget's window lives on.
    QList<QScreen*> candidates = screens;
    if (screens.size() != screens.first()->virtualSiblings().size()) {
        const QWidget* window = w->window();
        if (window && window->windowHandle() && window->windowHandle()->screen())
            candidates = window->windowHandle()->screen()->virtualSiblings();
    }
    // frameGeometry() of a child is relative to its parent while screen geometries are global, so
    // a child's rectangle is first moved to its global corner.
    QRect frame = w->frameGeometry();
    if (!w->isWindow())
        frame.moveTopLeft(w->mapToGlobal(QPoint(0, 0)));
    QScreen* best = nullptr;
    // The screen showing most of the widget wins: a 200 x 100 frame with 150 columns on one screen
    // scores 15000 there and 5000 on the next. Without overlap the area is 0 and best stays null.
    // The product is 64-bit so that it cannot overflow an int.
    qint64 largestArea = 0;
    for (QScreen* screen : qAsConst(candidates)) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > largestArea) {
            best = screen;
            largestArea = area;
        }
    }
    // A null best gives -1, which tipScreenGeometry turns into the primary screen.
    return screens.indexOf(best);
}

// Takes any number, with the primary screen as the fallback for one out of range. The result is
// the full screen, including space used by task bars, or an empty rectangle if there is no screen.
QRect tipScreenGeometry(int number)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = (number >= 0 && number < screens.size()) ? screens.at(number) : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

} // namespace

// The behaviour shared by ToolLabel and CToolLabelForStatus.
template <class Label>
struct TipLabelOps
{
    using Traits = TipTraits<Label>;

    // Runs inside the label's constructor. Everything that affects the size is set before the
    // final ReuseTip, which computes the size from it.
    static void construct(Label* self, const QString& text)
    {
        Label*& current = Traits::current();
        // The old window's destructor clears the current pointer, so it must run before the new
        // window is stored. This also disposes of a hidden window still waiting for its deferred
        // deletion.
        delete current;
        current = self;

        self->setForegroundRole(QPalette::ToolTipText);
        self->setBackgroundRole(QPalette::ToolTipBase);
        self->setPalette(Traits::palette());
        // Polishing lets the style settle the label's font and palette before its metrics are
        // used.
        self->ensurePolished();
        self->setMargin(1 + self->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, self));
        self->setFrameStyle(QFrame::NoFrame);
        self->setAlignment(Qt::AlignLeft);
        self->setIndent(1);
        // On the application object the filter sees other widgets' events too, which is how a
        // Leave elsewhere reaches the tip. Qt removes the filter when the label is destroyed.
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(self);
        // The style answers on a scale of 0 to 255: 255 becomes opacity 1.0, 51 becomes 0.2.
        self->setWindowOpacity(self->style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, self) / 255.0);
        // Without tracking, moves would arrive only while a mouse button is held, and the area
        // check in mouseMove would seldom run.
        self->setMouseTracking(true);
        self->ReuseTip(text);
    }

    static void destroy(Label* self)
    {
        self->m_hideTimer.stop();
        self->m_expireTimer.stop();
        // A replaced window must not clear its successor.
        if (Traits::current() == self)
            Traits::current() = nullptr;
    }

    // Changes content and size but not the position, so a caller has to run placeTip afterwards.
    static void reuseTip(Label* self, const QString& text)
    {
        // Only text that looks like markup is wrapped; plain text breaks at its own newlines.
        self->setWordWrap(Qt::mightBeRichText(text));
        self->setText(text);
        const QFontMetrics fm(self->font());
        // One spare column is added, plus one row for fonts with descent 2 and ascent 11 or more:
        // a hint of 120 x 17 then becomes 121 x 18.
        QSize extra(1, 0);
        if (fm.descent() == 2 && fm.ascent() >= 11)
            ++extra.rheight();
        self->resize(self->sizeHint() + extra);
        self->RestartExpireTimer();
    }

    // Restarts the hold for the text now set, so setText must come first. Stopping the hide timer
    // matters as well: otherwise an earlier hideTip would close the new text within 300 ms.
    static void restartExpireTimer(Label* self)
    {
        self->m_expireTimer.start(tipHoldTime(self->text().size(), Traits::holdBaseMs), self);
        self->m_hideTimer.stop();
    }

    // Further requests do not put off a closing under way: calls at 0 and 200 ms still close the
    // tip at 300 ms.
    static void hideTip(Label* self)
    {
        if (!self->m_hideTimer.isActive())
            self->m_hideTimer.start(kHideDelayMs, self);
    }

    // The label's own timer and event handlers end up here, so the object must outlive the call:
    // it is hidden now and deleted later from the event loop. Until then it stays the current
    // window, though not visible.
    static void hideTipImmediately(Label* self)
    {
        self->close();
        self->deleteLater();
    }

    // The rect is in the coordinates of w and means nothing without it; such a call is logged and
    // leaves the earlier widget and rect in place. A null rect ties the tip to no area.
    static void setTipRect(Label* self, QWidget* w, const QRect& rect)
    {
        if (!rect.isNull() && !w) {
            Traits::warnRectWithoutWidget();
            return;
        }
        self->m_pTipWidget = w;
        self->m_rect = rect;
    }

    static void placeTip(Label* self, const QPoint& globalPos, QWidget* w)
    {
        const QRect screen = tipScreenGeometry(tipScreenNumber(globalPos, w));
        const int width = self->width();
        const int height = self->height();
        // The preferred spot is 2 pixels right of and 16 below the position.
        QPoint p = globalPos + QPoint(2, 16);
        // right() is the last column inside, hence the + 1. The flip ends the tip 2 pixels left of
        // the position: on a screen 1920 wide, x 1900 with width 100 starts at 1902, overruns,
        // moves to 1798 and ends at 1898.
        if (p.x() + width > screen.right() + 1)
            p.rx() -= 4 + width;
        // The flip upwards leaves 8 pixels: on a screen 1080 high, y 1070 with height 20 goes from
        // 1086 to 1042 and ends at 1062.
        if (p.y() + height > screen.bottom() + 1)
            p.ry() -= 24 + height;
        p.setY(std::max(p.y(), screen.top()));
        // The flip may not suffice when the position lies off the chosen screen, so the tip is
        // pushed back inside. The left edge is checked after the right one, so a tip wider than
        // the screen keeps the start of its lines in view.
        if (p.x() + width > screen.right() + 1)
            p.setX(screen.right() + 1 - width);
        p.setX(std::max(p.x(), screen.left()));
        if (p.y() + height > screen.bottom() + 1)
            p.setY(screen.bottom() + 1 - height);
        self->move(p);
    }

    // Decides whether a visible tip must be redone. The rect is tested only once o has matched the
    // stored widget, because pos is in the coordinates of o.
    static bool tipChanged(Label* self, const QPoint& pos, const QString& text, QObject* o)
    {
        if (self->text() != text || o != static_cast<QObject*>(self->m_pTipWidget.data()))
            return true;
        // With no area stored, the same text and widget leave the tip where it is, however far the
        // cursor has moved.
        if (self->m_rect.isNull())
            return false;
        return !self->m_rect.contains(pos);
    }

    static void eventFilter(Label* self, QEvent* e)
    {
        switch (e->type()) {
        case QEvent::Leave:
            // The delay gives a ShowText from the next widget time to take over the window.
            self->hideTip();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            self->hideTipImmediately();
            break;
        default:
            break;
        }
    }

    // Either timer ends in the same closing. Both are stopped first so that neither fires again
    // before the deferred deletion.
    static void timerEvent(Label* self, QTimerEvent* e)
    {
        if (e->timerId() == self->m_hideTimer.timerId() || e->timerId() == self->m_expireTimer.timerId()) {
            self->m_hideTimer.stop();
            self->m_expireTimer.stop();
            self->hideTipImmediately();
        }
    }

    // Whether the label's own mouse handling should run.
    static bool mouseMove(Label* self, QMouseEvent* e)
    {
        if (self->m_rect.isNull())
            return false;
        // A rect is only ever stored with a widget, so a null pointer here
        // means the widget is gone: the area it named is gone with it.
        if (!self->m_pTipWidget) {
            self->hideTip();
            return true;
        }
        // The event belongs to the tip, so its global position is translated into the widget's
        // coordinates, which the rect uses. Moving back inside does not cancel a delay already
        // running.
        const QPoint pos = self->m_pTipWidget->mapFromGlobal(e->globalPos());
        if (!self->m_rect.contains(pos))
            self->hideTip();
        return true;
    }

    // Draws just the background; QLabel::paintEvent adds the text afterwards with a painter of its
    // own, so this one must be finished first.
    static void paintPanel(Label* self)
    {
        QStylePainter painter(self);
        QStyleOptionFrame option;
        option.initFrom(self);
        painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        painter.end();
    }

    // Runs on each resize because the mask follows the size. If the style offers none, the
    // window's shape is left alone.
    static void applyMask(Label* self)
    {
        QStyleHintReturnMask frameMask;
        QStyleOption option;
        option.initFrom(self);
        if (self->style()->styleHint(QStyle::SH_ToolTip_Mask, &option, self, &frameMask))
            self->setMask(frameMask.region);
    }

    // The facility's static operations.
    static void showText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect)
    {
        // A hidden window counts as none: the path below builds a new label, whose constructor
        // deletes the old one.
        Label* current = Traits::current();
        if (current && current->isVisible()) {
            if (text.isEmpty()) {
                current->hideTip();
                return;
            }
            const QPoint local = w ? w->mapFromGlobal(globalPos) : globalPos;
            if (current->tipChanged(local, text, w)) {
                // ReuseTip sets the size that placeTip then works with. The label keeps its first
                // parent even if w is now another widget, and is deleted with that parent.
                current->ReuseTip(text);
                current->setTipRect(w, rect);
                current->placeTip(globalPos, w);
            }
            return;
        }
        if (text.isEmpty())
            return;
        // The constructor stores the label as the current window, so the local pointer can be
        // dropped. As a child of w it is deleted with w. It is placed before show() so that it
        // does not first appear elsewhere.
        auto* label = new Label(text, w);
        label->setTipRect(w, rect);
        label->placeTip(globalPos, w);
        label->setObjectName(QStringLiteral("ctooltip_label"));
        label->show();
    }

    // Hides without deleting: the object stays current with its timers running until expiry, an
    // event or the next tip removes it.
    static void hideTipWindowNow()
    {
        Label* current = Traits::current();
        if (current && current->isVisible())
            current->hide();
    }

    static bool isVisible()
    {
        Label* current = Traits::current();
        return current && current->isVisible();
    }

    // Answers for a hidden window too, so a non-empty text does not prove that a tip is on screen.
    static QString text()
    {
        Label* current = Traits::current();
        return current ? current->text() : QString();
    }

    // Stored for later tips, which read it while being built, and applied at once to the current
    // one.
    static void setPalette(const QPalette& palette)
    {
        Traits::palette() = palette;
        if (Label* current = Traits::current())
            current->setPalette(palette);
    }
};

using ToolOps = TipLabelOps<ToolLabel>;
using StatusOps = TipLabelOps<CToolLabelForStatus>;

// ToolTip

void ToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect)
{
    ToolOps::showText(globalPos, text, w, rect);
}

void ToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* w)
{
    ToolOps::showText(globalPos, text, w, QRect());
}

// Empty text takes the delayed path, so a visible tip stays up to 300 ms more. The position is not
// used there.
void ToolTip::HideText()
{
    ShowText(QPoint(0, 0), QString(), nullptr);
}

void ToolTip::HideTipImmediately()
{
    ToolOps::hideTipWindowNow();
}

bool ToolTip::IsVisible()
{
    return ToolOps::isVisible();
}

QString ToolTip::Text()
{
    return ToolOps::text();
}

QPalette ToolTip::Palette()
{
    return TipTraits<ToolLabel>::palette();
}

void ToolTip::SetPalette(const QPalette& palette)
{
    ToolOps::setPalette(palette);
}

// QApplication keeps the font under this kind's key and answers with its default font if none was
// set.
QFont ToolTip::Font()
{
    return QApplication::font(TipTraits<ToolLabel>::fontKey());
}

void ToolTip::SetFont(const QFont& font)
{
    QApplication::setFont(font, TipTraits<ToolLabel>::fontKey());
}

// ToolTipForStatus

void ToolTipForStatus::ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect)
{
    // Uses the status kind's own current pointer, so an ordinary tip and a status tip can be up
    // together.
    StatusOps::showText(globalPos, text, w, rect);
}

void ToolTipForStatus::ShowText(const QPoint& globalPos, const QString& text, QWidget* w)
{
    StatusOps::showText(globalPos, text, w, QRect());
}

void ToolTipForStatus::HideText()
{
    ShowText(QPoint(0, 0), QString(), nullptr);
}

void ToolTipForStatus::HideTipImmediately()
{
    StatusOps::hideTipWindowNow();
}

bool ToolTipForStatus::IsVisible()
{
    return StatusOps::isVisible();
}

QString ToolTipForStatus::Text()
{
    return StatusOps::text();
}

QPalette ToolTipForStatus::Palette()
{
    return TipTraits<CToolLabelForStatus>::palette();
}

void ToolTipForStatus::SetPalette(const QPalette& palette)
{
    StatusOps::setPalette(palette);
}

QFont ToolTipForStatus::Font()
{
    return QApplication::font(TipTraits<CToolLabelForStatus>::fontKey());
}

void ToolTipForStatus::SetFont(const QFont& font)
{
    QApplication::setFont(font, TipTraits<CToolLabelForStatus>::fontKey());
}

// The two windows forward to the shared operations; one definition keeps the
// twins from drifting apart.
#define BRENQUIL_TIP_LABEL_METHODS(Label)                                                                              \
  Label::Label(const QString& text, QWidget* parent) : QLabel(parent, Qt::ToolTip)                                     \
  {                                                                                                                    \
    TipLabelOps<Label>::construct(this, text);                                                                         \
  }                                                                                                                    \
  Label::~Label()                                                                                                      \
  {                                                                                                                    \
    TipLabelOps<Label>::destroy(this);                                                                                 \
  }                                                                                                                    \
  void Label::ReuseTip(const QString& text)                                                                            \
  {                                                                                                                    \
    TipLabelOps<Label>::reuseTip(this, text);                                                                          \
  }                                                                                                                    \
  void Label::RestartExpireTimer()                                                                                     \
  {                                                                                                                    \
    TipLabelOps<Label>::restartExpireTimer(this);                                                                      \
  }                                                                                                                    \
  void Label::hideTip()                                                                                                \
  {                                                                                                                    \
    TipLabelOps<Label>::hideTip(this);                                                                                 \
  }                                                                                                                    \
  void Label::hideTipImmediately()                                                                                     \
  {                                                                                                                    \
    TipLabelOps<Label>::hideTipImmediately(this);                                                                      \
  }                                                                                                                    \
  void Label::setTipRect(QWidget* w, const QRect& rect)                                                                \
  {                                                                                                                    \
    TipLabelOps<Label>::setTipRect(this, w, rect);                                                                     \
  }                                                                                                                    \
  void Label::placeTip(const QPoint& globalPos, QWidget* w)                                                            \
  {                                                                                                                    \
    TipLabelOps<Label>::placeTip(this, globalPos, w);                                                                  \
  }                                                                                                                    \
  int Label::getTipScreen(const QPoint& globalPos, QWidget* w)                                                         \
  {                                                                                                                    \
    return tipScreenNumber(globalPos, w);                                                                              \
  }                                                                                                                    \
  bool Label::tipChanged(const QPoint& pos, const QString& text, QObject* o)                                           \
  {                                                                                                                    \
    return TipLabelOps<Label>::tipChanged(this, pos, text, o);                                                         \
  }                                                                                                                    \
  bool Label::eventFilter(QObject*, QEvent* e)                                                                         \
  {                                                                                                                    \
    TipLabelOps<Label>::eventFilter(this, e);                                                                          \
    return false;                                                                                                      \
  }                                                                                                                    \
  void Label::timerEvent(QTimerEvent* e)                                                                               \
  {                                                                                                                    \
    TipLabelOps<Label>::timerEvent(this, e);                                                                           \
  }                                                                                                                    \
  void Label::mouseMoveEvent(QMouseEvent* e)                                                                           \
  {                                                                                                                    \
    if (TipLabelOps<Label>::mouseMove(this, e))                                                                        \
      QLabel::mouseMoveEvent(e);                                                                                       \
  }                                                                                                                    \
  void Label::paintEvent(QPaintEvent* e)                                                                               \
  {                                                                                                                    \
    TipLabelOps<Label>::paintPanel(this);                                                                              \
    QLabel::paintEvent(e);                                                                                             \
  }                                                                                                                    \
  void Label::resizeEvent(QResizeEvent* e)                                                                             \
  {                                                                                                                    \
    TipLabelOps<Label>::applyMask(this);                                                                               \
    QLabel::resizeEvent(e);                                                                                            \
  }

// Each expansion defines one class's members on top of TipLabelOps. Qt::ToolTip makes the label a
// window of its own despite its parent. eventFilter returns false, so it only observes and
// withholds no event.
BRENQUIL_TIP_LABEL_METHODS(ToolLabel)
BRENQUIL_TIP_LABEL_METHODS(CToolLabelForStatus)

#undef BRENQUIL_TIP_LABEL_METHODS

} // namespace morvu
