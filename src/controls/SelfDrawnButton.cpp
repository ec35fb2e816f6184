/*
 * Draws one button widget as a strip of separate button segments and lets a click choose one of
 * them. SetTextList measures the texts and fixes the widget's width, so the count has to be set
 * before it. Painting and hit testing both take their rectangles from segmentRect, which keeps the
 * clickable areas equal to the drawn ones. A new choice, by click or through SetCurIndex, is
 * reported by SignalCurChanged.
 */
#include "controls/SelfDrawnButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace morvu {

// Pixels left free after each segment, the last one included.
static const int kSegmentGap = 6;

SelfDrawnButton::SelfDrawnButton(int count, QWidget* parent, DrawType type)
    : PushButton(parent),
      m_drawType(type),
      m_nShowCount(count)
{}

SelfDrawnButton::SelfDrawnButton(QWidget* parent) : PushButton(parent) {}

SelfDrawnButton::~SelfDrawnButton() = default;

void SelfDrawnButton::SetTextList(const QStringList& texts)
{
    m_textList = texts;
    m_widthList.clear();
    // Widths follow a fixed font rather than the widget's, so a pager's strip
    // keeps its size whatever font the host style gives the button.
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(false);
    const QFontMetrics metrics(font);
    // A short list measures only the texts there are.
    const int measured = qMin(m_nShowCount, m_textList.size());
    for (int i = 0; i < measured; ++i)
        m_widthList.append(metrics.horizontalAdvance(m_textList.at(i)) + 10);
    applyFixedWidth();
}

void SelfDrawnButton::SetCurShowCount(int count)
{
    if (count == m_nShowCount)
        return;
    m_nShowCount = count;
    // The index goes back to 0 without SignalCurChanged, so the caller has to account for the new
    // selection itself.
    m_nCurIndex = 0;
    // Not measured yet: the owner calls SetTextList next.
    if (m_widthList.size() < count)
        return;
    applyFixedWidth();
    update();
}

void SelfDrawnButton::SetButtonCount(int count)
{
    // Stores the count only; the current index and the fixed width stay as they are.
    m_nShowCount = count;
}

void SelfDrawnButton::SetCurIndex(int index)
{
    update();
    if (index != m_nCurIndex) {
        // The index is stored as given, without a range check. For one outside the list
        // GetCurSelText returns an empty string.
        m_nCurIndex = index;
        Q_EMIT SignalCurChanged();
    }
}

int SelfDrawnButton::GetCurIndex() const
{
    return m_nCurIndex;
}

QString SelfDrawnButton::GetCurSelText() const
{
    return GetButtonText(m_nCurIndex);
}

QString SelfDrawnButton::GetButtonText(int index) const
{
    if (index < 0 || index >= m_textList.size())
        return QString();
    return m_textList.at(index);
}

void SelfDrawnButton::SetDrawType(DrawType type)
{
    m_drawType = type;
}

void SelfDrawnButton::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    option->initFrom(this);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

int SelfDrawnButton::laidOutCount() const
{
    // Only segments with a measured width exist on screen; a negative count
    // has none.
    return qMax(0, qMin(m_nShowCount, m_widthList.size()));
}

// The index has to be below laidOutCount(). With widths 20, 30 and 25, segment 2 starts at 2 * 6 +
// 20 + 30 = 62 and is 25 px wide.
QRect SelfDrawnButton::segmentRect(int index) const
{
    int x = kSegmentGap * index;
    for (int i = 0; i < index; ++i)
        x += m_widthList.at(i);
    return QRect(x, 0, m_widthList.at(index), height());
}

void SelfDrawnButton::applyFixedWidth()
{
    const int count = laidOutCount();
    // For the same three widths the strip is 3 * 6 + 75 = 93 px wide.
    int width = kSegmentGap * count;
    for (int i = 0; i < count; ++i)
        width += m_widthList.at(i);
    setFixedWidth(width);
}

void SelfDrawnButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* st = style();
    QStyleOptionButton option;
    initStyleOption(&option);
    const int count = laidOutCount();
    for (int i = 0; i < count; ++i) {
        option.rect = segmentRect(i);
        if (i < m_textList.size())
            option.text = m_textList.at(i);
        // One option serves all segments, so the marks have to be cleared as well as set, or they
        // would carry over to the next segment.
        const QStyle::State marks = QStyle::State_HasFocus | QStyle::State_MouseOver;
        switch (m_drawType) {
        case CurrentOnly:
            if (i == m_nCurIndex)
                option.state |= marks;
            else
                option.state &= ~marks;
            break;
        // With index 2, segments 0, 1 and 2 are all marked.
        case UpToCurrent:
            if (i <= m_nCurIndex)
                option.state |= marks;
            else
                option.state &= ~marks;
            break;
        default: // every segment in the widget's own state
            break;
        }
        st->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
}

void SelfDrawnButton::mouseReleaseEvent(QMouseEvent* e)
{
    // An ignored event goes on to the parent widget.
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int count = laidOutCount();
    for (int i = 0; i < count; ++i) {
        // A release in the gap between two segments hits none of them and leaves the choice
        // unchanged.
        if (!segmentRect(i).contains(e->pos()))
            continue;
        update();
        if (i != m_nCurIndex) {
            m_nCurIndex = i;
            Q_EMIT SignalCurChanged();
        }
        break;
    }
    update();
}

} // namespace morvu
