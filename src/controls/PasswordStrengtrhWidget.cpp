/*
 * Draws password strength as a bar of three equal segments over a base colour. The setters store
 * the colours, strength and display mode and announce them by signal; paintEvent reads those
 * members afresh and works out the segments from the current widget size. The mode is a set of
 * bits: one reduces the strength before it is judged, another gives each segment its own colour.
 */
#include "controls/PasswordStrengtrhWidget.h"

#include <QPainter>
#include <QStyleOption>

namespace morvu {

PasswordStrengtrhWidget::PasswordStrengtrhWidget(QWidget* parent) : Widget(parent)
{
    RegisterTypes();
}

// Initial values go straight into the members, so construction emits no change signals.
PasswordStrengtrhWidget::PasswordStrengtrhWidget(QColor lowLevel, QColor weak, QColor medium, QColor strong,
                                                 PasswordStrength strength, DisplayMode mode, QWidget* parent)
    : Widget(parent),
      m_lowLevelColor(lowLevel),
      m_weakColor(weak),
      m_mediumColor(medium),
      m_strongColor(strong),
      m_passwordStrength(strength),
      m_displayMode(mode)
{
    RegisterTypes();
}

// The signals and slots spell the enums without the namespace; queued and
// string connections look the types up by exactly those names.
void PasswordStrengtrhWidget::RegisterTypes()
{
    qRegisterMetaType<PasswordStrength>("PasswordStrengtrhWidget::PasswordStrength");
    qRegisterMetaType<DisplayMode>("PasswordStrengtrhWidget::DisplayMode");
}

QColor PasswordStrengtrhWidget::lowLevelColor() const
{
    return m_lowLevelColor;
}

QColor PasswordStrengtrhWidget::weakColor() const
{
    return m_weakColor;
}

QColor PasswordStrengtrhWidget::mediumColor() const
{
    return m_mediumColor;
}

QColor PasswordStrengtrhWidget::strongColor() const
{
    return m_strongColor;
}

PasswordStrengtrhWidget::PasswordStrength PasswordStrengtrhWidget::passwordStrength() const
{
    return m_passwordStrength;
}

PasswordStrengtrhWidget::DisplayMode PasswordStrengtrhWidget::displayMode() const
{
    return m_displayMode;
}

// Like the other five setters, this stores first and emits second, so a slot that reads the getter
// sees the new value. The signal comes on every call, even when the value is unchanged.
void PasswordStrengtrhWidget::setLowLevelColor(QColor color)
{
    m_lowLevelColor = color;
    emit lowLevelColorChanged(color);
}

void PasswordStrengtrhWidget::setWeakColor(QColor color)
{
    m_weakColor = color;
    emit weakColorChanged(color);
}

void PasswordStrengtrhWidget::setMediumColor(QColor color)
{
    m_mediumColor = color;
    emit mediumColorChanged(color);
}

void PasswordStrengtrhWidget::setStrongColor(QColor color)
{
    m_strongColor = color;
    emit strongColorChanged(color);
}

void PasswordStrengtrhWidget::setPasswordStrength(PasswordStrength strength)
{
    m_passwordStrength = strength;
    emit passwordStrengthChanged(strength);
}

void PasswordStrengtrhWidget::setDisplayMode(DisplayMode displayModeValue)
{
    m_displayMode = displayModeValue;
    emit displayModeChanged(displayModeValue);
}

void PasswordStrengtrhWidget::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    const int W = width();
    const int H = height();
    // Segments start at 0, A and C and are B wide. A width of 101 gives w = 33.67, so A = 33, B =
    // 34 and C = 67: the first two overlap by a pixel and the third begins where the second ends.
    const double w = W / 3.0;
    const int A = int(w);
    const int B = int(w + 0.5);
    const int C = int(2 * w - 0.1);

    QPainter painter(this);
    // The style-sheet look goes under the bars, with this same painter: a
    // second painter on the widget would be refused.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    painter.setPen(Qt::transparent);
    const int mode = m_displayMode;
    // Masked keeps only bits 0x10 and 0x100 of the strength, so 0x111 is judged as 0x110. A result
    // that matches no case leaves just the base colour.
    const int strength = (mode & Masked) ? (m_passwordStrength & 0x110) : int(m_passwordStrength);
    const bool ladder = (mode & Ladder) != 0;

    painter.setBrush(m_lowLevelColor);
    painter.drawRect(0, 0, W, H);
    switch (strength) {
    // The brush carries over from one segment to the next: without Ladder all three take the
    // strong colour, with it the middle and left ones switch to their own.
    case Strong:
        painter.setBrush(m_strongColor);
        painter.drawRect(C, 0, B, H);
        if (ladder)
            painter.setBrush(m_mediumColor);
        painter.drawRect(A, 0, B, H);
        if (ladder)
            painter.setBrush(m_weakColor);
        painter.drawRect(0, 0, B, H);
        break;
    case Medium:
        painter.setBrush(m_mediumColor);
        painter.drawRect(A, 0, B, H);
        if (ladder)
            painter.setBrush(m_weakColor);
        painter.drawRect(0, 0, B, H);
        break;
    case Weak:
        painter.setBrush(m_weakColor);
        painter.drawRect(0, 0, B, H);
        break;
    default:
        break;
    }
}

void PasswordStrengtrhWidget::resizeEvent(QResizeEvent* e)
{
    repaint();
    Widget::resizeEvent(e);
}

} // namespace morvu
