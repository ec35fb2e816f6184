#ifndef BRENQUIL_CONTROLS_PASSWORDSTRENGTRHWIDGET_H
#define BRENQUIL_CONTROLS_PASSWORDSTRENGTRHWIDGET_H

#include "brenquil_global.h"
#include "controls/Widget.h"

#include <QColor>

namespace morvu {

// A three-segment bar for a password strength the host has rated: one segment
// lit for weak, two for medium, three for strong, only the background for
// anything else. Every setter stores and emits, changed or not, and leaves the
// repaint to the next paint of the widget.
class BRENQUIL_EXPORT PasswordStrengtrhWidget : public Widget
{
    Q_OBJECT
    Q_PROPERTY(QColor lowLevelColor READ lowLevelColor WRITE setLowLevelColor NOTIFY lowLevelColorChanged)
    Q_PROPERTY(QColor weakColor READ weakColor WRITE setWeakColor NOTIFY weakColorChanged)
    Q_PROPERTY(QColor mediumColor READ mediumColor WRITE setMediumColor NOTIFY mediumColorChanged)
    Q_PROPERTY(QColor strongColor READ strongColor WRITE setStrongColor NOTIFY strongColorChanged)
    Q_PROPERTY(PasswordStrengtrhWidget::PasswordStrength passwordStrength READ passwordStrength WRITE
                   setPasswordStrength NOTIFY passwordStrengthChanged)
    Q_PROPERTY(PasswordStrengtrhWidget::DisplayMode displayMode READ displayMode WRITE setDisplayMode NOTIFY
                   displayModeChanged)
public:
    // Other values light nothing.
    enum PasswordStrength : int { Weak = 0x110, Medium = 0x10, Strong = 0x100, Unrated = 0x111 };
    Q_ENUM(PasswordStrength)
    // Bits: Masked draws the strength masked with 0x110; Ladder gives each lit
    // segment its own colour (weak, medium, strong from the left) instead of
    // the colour of the strength.
    enum DisplayMode : int { Masked = 0x1, Ladder = 0x100, Plain = 0x1000 };
    Q_ENUM(DisplayMode)

    explicit PasswordStrengtrhWidget(QWidget* parent = nullptr);
    PasswordStrengtrhWidget(QColor lowLevel, QColor weak, QColor medium, QColor strong,
                            PasswordStrengtrhWidget::PasswordStrength strength,
                            PasswordStrengtrhWidget::DisplayMode mode, QWidget* parent);

    QColor lowLevelColor() const;
    QColor weakColor() const;
    QColor mediumColor() const;
    QColor strongColor() const;
    PasswordStrengtrhWidget::PasswordStrength passwordStrength() const;
    PasswordStrengtrhWidget::DisplayMode displayMode() const;

public Q_SLOTS:
    void setLowLevelColor(QColor color);
    void setWeakColor(QColor color);
    void setMediumColor(QColor color);
    void setStrongColor(QColor color);
    void setPasswordStrength(PasswordStrengtrhWidget::PasswordStrength strength);
    void setDisplayMode(PasswordStrengtrhWidget::DisplayMode displayModeValue);

Q_SIGNALS:
    void lowLevelColorChanged(QColor color);
    void weakColorChanged(QColor color);
    void mediumColorChanged(QColor color);
    void strongColorChanged(QColor color);
    void passwordStrengthChanged(PasswordStrengtrhWidget::PasswordStrength strength);
    void displayModeChanged(PasswordStrengtrhWidget::DisplayMode strength);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    static void RegisterTypes();

    QColor m_lowLevelColor = Qt::transparent;
    QColor m_weakColor = Qt::red;
    QColor m_mediumColor = Qt::yellow;
    QColor m_strongColor = Qt::green;
    PasswordStrength m_passwordStrength = Unrated;
    DisplayMode m_displayMode = Plain;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_PASSWORDSTRENGTRHWIDGET_H
