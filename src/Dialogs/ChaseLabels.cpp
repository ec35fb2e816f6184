/*
 * Draws two labels that add something on top of what QLabel itself paints: one a text, the other
 * an image turned a step further with each paint. The setters store the new value and call
 * update(), so the drawing happens later, in paintEvent. Nothing here times the turning: the angle
 * moves on only when a paint comes.
 */
#include "Dialogs/ChaseLabels_p.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace morvu {

MovieLabel::MovieLabel(QWidget* parent) : QLabel(parent) {}

MovieLabel::~MovieLabel() = default;

void MovieLabel::setOverlayText(const QString& text)
{
    m_strText = text;
    update();
}

QString MovieLabel::overlayText() const
{
    return m_strText;
}

void MovieLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QStyle* st = style();
    if (!st)
        return;
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    // The text decides the direction, not the widget's layout: a right-to-left text in a label
    // with AlignLeft is drawn at the right edge.
    const bool rtl = m_strText.isRightToLeft();
    const Qt::LayoutDirection dir = rtl ? Qt::RightToLeft : Qt::LeftToRight;
    const int align =
        int(QStyle::visualAlignment(dir, alignment())) | (rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QStyleOption opt;
    opt.initFrom(this);
    QPainter painter(this);
    st->drawItemText(&painter, area, align, opt.palette, isEnabled(), m_strText, foregroundRole());
}

CircleLabel::CircleLabel(QWidget* parent) : QLabel(parent), m_nCount(0) {}

CircleLabel::~CircleLabel() = default;

void CircleLabel::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QImage CircleLabel::image() const
{
    return m_image;
}

int CircleLabel::paintCount() const
{
    return m_nCount;
}

void CircleLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!style())
        return;
    QPainter painter(this);
    painter.translate(width() * 0.5, height() * 0.5);
    // The origin already sits at the label's centre, so the picture turns about its middle. A
    // count of 50 gives 120 degrees.
    painter.rotate(m_nCount * 0.4 * 6.0);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A full turn brings the angle back, so the counter wraps instead of
    // growing without end.
    m_nCount = (m_nCount + 1) % PaintsPerTurn;
    // Centred on the origin, rounded towards zero: 101 x 60 starts at (-50, -30).
    const QRect target(int(m_image.width() * -0.5), int(m_image.height() * -0.5), m_image.width(), m_image.height());
    painter.drawImage(target, m_image);
}

} // namespace morvu
