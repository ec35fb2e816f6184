#ifndef BRENQUIL_CONTROLS_CHECKBOX_H
#define BRENQUIL_CONTROLS_CHECKBOX_H

#include "brenquil_global.h"
#include "controls/Widget.h"

#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
QT_END_NAMESPACE

namespace morvu {

// The toolkit's check box; it can show a tool tip of its own.
class BRENQUIL_EXPORT CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);
    ~CheckBox() override;

    // Shown on a tool-tip request instead of toolTip(); empty leaves Qt's own.
    void setCustomToolTip(const QString& text);

protected:
    bool event(QEvent* e) override;

private:
    QString m_strCustomToolTip;
};

// A QCheckBox of its own type, for style sheets.
class BRENQUIL_EXPORT CMiddleSwitchBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CMiddleSwitchBox(QWidget* parent = nullptr);
    explicit CMiddleSwitchBox(const QString& text, QWidget* parent = nullptr);
    ~CMiddleSwitchBox() override;
};

// One big checkable tool button over a background picture; the button's
// signals are relayed as the widget's own.
class BRENQUIL_EXPORT CheckWidget : public Widget
{
    Q_OBJECT
public:
    // Paints its picture stretched over the whole widget.
    class BRENQUIL_EXPORT BackWidget : public QWidget
    {
    public:
        explicit BackWidget(QWidget* parent = nullptr);
        ~BackWidget() override;

    protected:
        void paintEvent(QPaintEvent* e) override;

    private:
        friend class CheckWidget;
        QPixmap m_background;
    };

    explicit CheckWidget(QWidget* parent = nullptr);
    ~CheckWidget() override;

    bool isChecked() const;
    bool isCheckable() const;

public Q_SLOTS:
    void setChecked(bool checked);
    // Shows at the next repaint; nothing is repainted here.
    void setBackgroundImage(QImage image);

Q_SIGNALS:
    void clicked(bool checked);
    void pressed();
    void released();
    // Declared for hosts, never emitted: a tool button has no such signal.
    void toggle();

private:
    void resizeEvent(QResizeEvent* e) override;

    QVBoxLayout* m_verticalLayout2 = nullptr;
    QVBoxLayout* m_borderLayout = nullptr;
    BackWidget* m_borderWidget = nullptr;
    QVBoxLayout* m_backLayout = nullptr;
    QToolButton* m_btnClick = nullptr;
};

// Two checkable push buttons "ON" and "OFF", exactly one checked. The state is
// the string property `checked` ("ON"/"OFF") that style sheets select on, e.g.
// morvu--Switch[checked="ON"].
// Note: Switch(0) is ambiguous between the two constructors; pass nullptr.
class BRENQUIL_EXPORT Switch : public Widget
{
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)
public:
    explicit Switch(QWidget* parent);
    explicit Switch(bool on = true, QWidget* parent = nullptr);
    ~Switch() override;

    bool isChecked() const;

    void setOnText(const QString& text);
    void setOffText(const QString& text);
    void setOnIcon(const QIcon& icon, int size);
    void setOffIcon(const QIcon& icon, int size);

public Q_SLOTS:
    void setSwitch(bool on);
    void switchOn();
    void switchOff();

Q_SIGNALS:
    void signalSwitch(bool on);
    void checkedChanged(QString checked);
    void signalON();
    void signalOFF();

protected:
    void resizeEvent(QResizeEvent* e) override;

private Q_SLOTS:
    void onBtnsToggled(bool checked);

private:
    // A write of the property signals the change but leaves the buttons and the
    // look alone; setSwitch does all of it.
    QString checked() const;
    void setChecked(QString text);
    void initUI();
    void retranslateUi();

    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_btnON = nullptr;
    QPushButton* m_btnOFF = nullptr;
    bool m_bChecked = true;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_CHECKBOX_H
