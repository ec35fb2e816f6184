/*
 * Adds behaviour to Qt's push and tool buttons. One button carries a named state and is repolished
 * when it is set through the enum; another ignores clicks that follow too soon and can show its
 * own tooltip; a third builds on that one and reports the mouse entering after a delay. The click
 * guard and the hover delay have separate timers, told apart by id in timerEvent, which hands
 * events on up the class chain. The other buttons are nearly plain.
 */
#include "controls/ToolButton.h"
#include "controls/MultiState_p.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTimerEvent>
#include <QToolTip>

namespace morvu {

// ---------------------------------------------------------------------------
// MultiStatePushButton

MultiStatePushButton::MultiStatePushButton(QWidget* parent) : QPushButton(parent)
{
    // setState() looks names up in this table, so it is filled first.
    multistate::fillNames(m_stateNames);
    qRegisterMetaType<MultiStatePushButton::State>("morvu::MultiStatePushButton::State");
}

MultiStatePushButton::~MultiStatePushButton() = default;

void MultiStatePushButton::setButtonState(MultiStatePushButton::State state)
{
    setState(getStringFromEnum(state));
    // Comes after setState(), so the style is applied again with the new state in place.
    // setState() alone does not repolish.
    multistate::repolish(this);
}

void MultiStatePushButton::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
}

QString MultiStatePushButton::state() const
{
    return getStringFromEnum(m_eState);
}

void MultiStatePushButton::setState(QString state)
{
    // Letter case does not matter, and a name not in the table becomes ERROR. The signal goes out
    // even if the state stays the same.
    m_eState = m_stateNames.value(state.toUpper(), ERROR);
    Q_EMIT stateChanged(getStringFromEnum(m_eState));
}

QString MultiStatePushButton::getStringFromEnum(State state) const
{
    return multistate::text(state);
}

// ---------------------------------------------------------------------------
// ToolButton

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent) {}

ToolButton::~ToolButton()
{
    m_clickTimer.stop();
}

void ToolButton::SetClickInterval(int ms)
{
    m_nClickInterval = ms;
}

void ToolButton::SetClickIntervalEnable(bool enable)
{
    m_bClickIntervalEnable = enable;
}

void ToolButton::setCustomToolTip(const QString& tip)
{
    m_strCustomToolTip = tip;
}

bool ToolButton::event(QEvent* e)
{
    // An empty custom tip leaves the ordinary Qt tooltip in charge.
    if (e->type() == QEvent::ToolTip && !m_strCustomToolTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), m_strCustomToolTip, this);
        return true;
    }
    return QToolButton::event(e);
}

void ToolButton::timerEvent(QTimerEvent* e)
{
    // A basic timer repeats, so stopping it at the first tick makes the guard one-shot.
    if (e->timerId() == m_clickTimer.timerId())
        m_clickTimer.stop();
    // Auto-repeat and the menu delay run on QAbstractButton's own timers.
    QToolButton::timerEvent(e);
}

void ToolButton::mousePressEvent(QMouseEvent* e)
{
    if (m_bClickIntervalEnable && m_clickTimer.isActive()) {
        e->ignore();
        return;
    }
    QToolButton::mousePressEvent(e);
}

// The guard period starts at a release. With an interval of 500 ms, a press 300 ms later is
// ignored and one after 600 ms works. The timer starts before the base call, which emits
// clicked(), so the guard already holds if a slot runs its own event loop.
void ToolButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_bClickIntervalEnable) {
        if (m_clickTimer.isActive()) {
            e->ignore();
            return;
        }
        // Qt refuses negative intervals with a warning; 0 or less means no guard.
        if (m_nClickInterval > 0)
            m_clickTimer.start(m_nClickInterval, this);
    }
    QToolButton::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------------------
// DelayMouseEnterToolButton

DelayMouseEnterToolButton::DelayMouseEnterToolButton(QWidget* parent) : ToolButton(parent) {}

DelayMouseEnterToolButton::~DelayMouseEnterToolButton()
{
    m_hoverTimer.stop();
}

bool DelayMouseEnterToolButton::IsMouseIn() const
{
    const QRect global(mapToGlobal(QPoint(0, 0)), size());
    return global.contains(QCursor::pos());
}

void DelayMouseEnterToolButton::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_hoverTimer.timerId()) {
        m_hoverTimer.stop();
        // The cursor is checked again when the delay ends, against the button's rectangle on
        // screen.
        if (IsMouseIn())
            Q_EMIT SignalMouseEnter();
    }
    // Stops the click guard's timer and hands everything on to QToolButton.
    ToolButton::timerEvent(e);
}

void DelayMouseEnterToolButton::enterEvent(QEvent* e)
{
    m_hoverTimer.start(m_nHoverDelay, this);
    QToolButton::enterEvent(e);
}

void DelayMouseEnterToolButton::leaveEvent(QEvent* e)
{
    // Leaving early cancels the pending enter signal, but the leave signal is still sent, so it
    // can arrive without an enter before it.
    m_hoverTimer.stop();
    Q_EMIT SignalMouseLeave();
    QToolButton::leaveEvent(e);
}

// ---------------------------------------------------------------------------
// Plain tool buttons

ToolPushButton::ToolPushButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

ToolPushButton::~ToolPushButton() = default;

IconToolButton::IconToolButton(QWidget* parent) : QToolButton(parent) {}

IconToolButton::~IconToolButton() = default;

FilePathButton::FilePathButton(QWidget* parent) : QToolButton(parent) {}

FilePathButton::~FilePathButton() = default;

} // namespace morvu
