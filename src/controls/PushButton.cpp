/*
 * Provides push buttons that paint or time themselves. The basic one reports focus and hover by
 * signal, can show its own tool tip and gives up its icon when space is short; the delayed-release
 * and rank buttons build on it. The delayed one starts a timer on mouse release and signals once
 * it expires with the button unchecked. The rank one splits its area into segments, and painting,
 * clicks and tool tips share one geometry helper so that they agree. The icon button stands apart:
 * it draws a centred pixmap whose opacity can be animated.
 */
#include "controls/PushButton.h"
#include "brenquil_logging_p.h"

#include <QDebug>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimerEvent>
#include <QToolTip>

namespace morvu {

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

PushButton::PushButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent) {}

PushButton::~PushButton() = default;

void PushButton::setCustomToolTip(const QString& text)
{
    m_strCustomToolTip = text;
}

bool PushButton::event(QEvent* e)
{
    // A custom tip takes precedence over toolTip(); while it is empty, Qt's usual handling
    // applies.
    if (e->type() == QEvent::ToolTip && !m_strCustomToolTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), m_strCustomToolTip, this);
        return true;
    }
    return QPushButton::event(e);
}

void PushButton::focusInEvent(QFocusEvent* e)
{
    // Emitted before the base handler, so directly connected slots run before QPushButton reacts
    // to the focus change.
    Q_EMIT SignalFocusIn();
    QPushButton::focusInEvent(e);
}

void PushButton::focusOutEvent(QFocusEvent* e)
{
    Q_EMIT SignalFocusOut();
    QPushButton::focusOutEvent(e);
}

void PushButton::enterEvent(QEvent* e)
{
    Q_EMIT SignalMouseEnter();
    QWidget::enterEvent(e);
}

void PushButton::leaveEvent(QEvent* e)
{
    Q_EMIT SignalMouseLeave();
    QWidget::leaveEvent(e);
}

void PushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* st = style();
    QStyleOptionButton option;
    QPushButton::initStyleOption(&option);

    // Forms put texts such as "Save & Close" on buttons: show the ampersand
    // rather than underlining the next letter.
    if (option.text.contains(QLatin1Char('&')))
        option.text.replace(QStringLiteral("&"), QStringLiteral("&&"));

    if (!option.icon.isNull() && !option.text.isEmpty()) {
        const QRect contents = st->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        // Fetched only to be measured: an icon may supply a pixmap smaller than iconSize. With a
        // 60 px text and a 16 px icon, 60 + 16 + 4 = 80, so the contents must be wider than 80 px
        // to keep both.
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, mode, state);
        const int textWidth = QFontMetrics(font()).boundingRect(option.text).width();
        // Too narrow for both: the text matters more than the icon.
        if (textWidth + pixmap.width() + 4 >= contents.width()) {
            // Only this local option loses the icon; the button still has it, and it is drawn
            // again once there is room.
            option.icon = QIcon();
            option.iconSize = QSize(-1, -1);
        }
    }
    st->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// --------------------------------------------------------------- DelayButton

DelayButton::DelayButton(QWidget* parent) : PushButton(parent)
{
    InitButton();
}

DelayButton::DelayButton(const QString& text, QWidget* parent) : PushButton(text, parent)
{
    InitButton();
}

DelayButton::DelayButton(const QIcon& icon, const QString& text, QWidget* parent) : PushButton(icon, text, parent)
{
    InitButton();
}

DelayButton::~DelayButton()
{
    m_delayTimer.stop();
}

void DelayButton::InitButton()
{
    m_nResponseTime = 2000;
}

void DelayButton::SetResponseTime(int ms)
{
    // A 0 ms timer re-armed while checked would spin the event loop, and Qt
    // refuses negative intervals (no signal ever).
    if (ms < 1) {
        qCDebug(lcControls) << "DelayButton: response time" << ms << "ms taken as 1 ms";
        ms = 1;
    }
    // Takes effect at the next timer start; a wait already running keeps its old length.
    m_nResponseTime = ms;
}

void DelayButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPointer<DelayButton> self(this);
    QAbstractButton::mouseReleaseEvent(e);
    if (!self) // a clicked() handler deleted us
        return;
    // Starting a running timer restarts it, so the wait counts from the last release: with 2000
    // ms, releases at 0 and 1500 ms give the signal at 3500 ms at the earliest. The base handler
    // has already updated the checked state by now.
    m_delayTimer.start(m_nResponseTime, this);
}

void DelayButton::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_delayTimer.timerId()) {
        QAbstractButton::timerEvent(e);
        return;
    }
    // The state is looked at only on expiry. With 2000 ms, a button unchecked 3 s after the
    // release signals at about 4 s.
    if (isChecked()) {
        // Wait on: the signal comes at the first expiry while unchecked.
        m_delayTimer.start(m_nResponseTime, this);
        return;
    }
    // The timer repeats by itself, so it must be stopped to give one signal per wait. Stopping
    // comes before the emit so that a wait begun by a slot is not cancelled.
    m_delayTimer.stop();
    Q_EMIT SignalDelayRelease();
}

// ---------------------------------------------------------------- RankButton

static const int kRankGap = 6;

RankButton::RankButton(QWidget* parent) : PushButton(parent)
{
    // Tool tips are chosen in mouseMoveEvent, which without tracking would arrive only while a
    // mouse button is held.
    setMouseTracking(true);
    m_rankTextList << tr("Low") << tr("Middle") << tr("High");
}

RankButton::~RankButton() = default;

void RankButton::SetRankCount(int count)
{
    m_nRankCount = count;
}

void RankButton::SetCurrentRank(int rank)
{
    // Ranks count from 1, segments from 0. With three ranks, 0 and 4 are ignored and the current
    // rank stays.
    if (rank >= 1 && rank <= m_nRankCount)
        m_nCurrentRank = rank;
}

void RankButton::SetRankTextList(const QStringList& texts)
{
    m_rankTextList = texts;
}

unsigned int RankButton::GetCurrentRank() const
{
    return static_cast<unsigned int>(m_nCurrentRank);
}

// Unlike QPushButton's version, this fills in neither text nor icon; paintEvent sets the text for
// each segment.
void RankButton::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    option->initFrom(this);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

QRect RankButton::segmentRect(int index) const
{
    // No segments for a count below 1 or a button too narrow to hold them.
    if (m_nRankCount < 1 || index < 0 || index >= m_nRankCount)
        return QRect();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = option.rect;
    // A width of 314 with three ranks gives (314 - 12) / 3 = 100, with segments at 0, 106 and 212;
    // the 2 px left over stay empty at the right. A width of 14 gives 0 and so a null rectangle,
    // which callers take as the sign to stop.
    const int segment = (area.width() - kRankGap * (m_nRankCount - 1)) / m_nRankCount;
    if (segment < 1)
        return QRect();
    return QRect(area.left() + index * (segment + kRankGap), area.top(), segment, area.height());
}

// Returns the segment index from 0, or -1 in a gap, in the leftover at the right or when there are
// no segments.
int RankButton::segmentAt(const QPoint& pos) const
{
    for (int i = 0; i < m_nRankCount; ++i) {
        const QRect r = segmentRect(i);
        if (r.isNull())
            return -1;
        if (r.contains(pos))
            return i;
    }
    return -1;
}

void RankButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* st = style();
    QStyleOptionButton option;
    initStyleOption(&option);
    for (int i = 0; i < m_nRankCount; ++i) {
        const QRect r = segmentRect(i);
        if (r.isNull())
            break;
        option.rect = r;
        // Past the end of the list a segment keeps the text before it.
        if (i < m_rankTextList.size())
            option.text = m_rankTextList.at(i);
        // Every segment up to the current rank is highlighted: rank 2 of 3 lights the first two.
        // The option is reused across the loop and starts with the button's real state, so the
        // flags must also be cleared explicitly.
        if (i + 1 <= m_nCurrentRank)
            option.state |= QStyle::State_HasFocus | QStyle::State_MouseOver;
        else
            option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        st->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
}

void RankButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int hit = segmentAt(e->pos());
    // A release in a gap gives -1 and keeps the rank. The base handler is not called, so this
    // release emits no clicked().
    if (hit >= 0 && hit + 1 != m_nCurrentRank)
        m_nCurrentRank = hit + 1;
    update();
}

void RankButton::mouseMoveEvent(QMouseEvent* e)
{
    const int hit = segmentAt(e->pos());
    // Gaps clear the tip. A custom tool tip, if set, still wins in PushButton::event.
    setToolTip(hit >= 0 && hit < m_rankTextList.size() ? m_rankTextList.at(hit) : QString());
    update();
}

// ------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* parent) : PushButton(parent) {}

CommandButton::~CommandButton() = default;

// ---------------------------------------------------------------- IconButton

IconButton::IconButton(QWidget* parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

IconButton::~IconButton()
{
    // As a child, the animation would otherwise be deleted only in the QObject destructor, after
    // the members of this class are gone.
    delete m_animation.data();
}

void IconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

QPixmap IconButton::GetPixmap() const
{
    return m_pixmap;
}

void IconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

float IconButton::GetIconOpacity() const
{
    return m_fIconOpacity;
}

void IconButton::SetOpenAnimation(bool on)
{
    m_bOpenAnimation = on;
}

bool IconButton::IsOpenAnimation() const
{
    return m_bOpenAnimation;
}

void IconButton::AnimateShow(bool visible)
{
    // One fade, reused: two on one property at once would flicker, and a new
    // one per call would cost an allocation each time the text empties.
    if (!m_animation) {
        // The property is looked up by this string at run time, so the two names must stay in
        // step.
        m_animation = new QPropertyAnimation(this, QByteArrayLiteral("m_fIconOpacity"), this);
        m_animation->setDuration(160);
    }
    // No start value is set, so each start takes the current opacity: a fade reversed at 0.4 goes
    // on from 0.4 without a jump. Stopping first makes the restart pick that value up.
    m_animation->stop();
    m_animation->setEndValue(visible ? 1.0 : 0.0);
    m_animation->start();
}

void IconButton::paintEvent(QPaintEvent*)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    QRect target(QPoint(0, 0), m_pixmap.size());
    target.moveCenter(rect().center());
    // With the animation switched off the pixmap is drawn fully opaque, whatever opacity was set
    // or faded to.
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}

} // namespace morvu
