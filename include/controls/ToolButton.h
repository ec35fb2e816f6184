#ifndef BRENQUIL_CONTROLS_TOOLBUTTON_H
#define BRENQUIL_CONTROLS_TOOLBUTTON_H

#include "brenquil_global.h"

#include <QBasicTimer>
#include <QMap>
#include <QMetaType>
#include <QPushButton>
#include <QString>
#include <QToolButton>

namespace morvu {

// A push button with a "state" property ("Normal", "Error" or "Tip") for style
// sheets, e.g. morvu--MultiStatePushButton[state="Error"]. setButtonState
// re-polishes so the rule applies at once; a plain property write does not.
class BRENQUIL_EXPORT MultiStatePushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
public:
    enum State { ERROR = 1, TIP = 2, NORMAL = 3 };

    explicit MultiStatePushButton(QWidget* parent = nullptr);
    ~MultiStatePushButton() override;

public Q_SLOTS:
    void setButtonState(morvu::MultiStatePushButton::State state);

Q_SIGNALS:
    // The state's name after every write, changed or not.
    void stateChanged(QString state);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString state() const;
    // Upper-cased lookup of a name or digit; anything unknown becomes ERROR.
    void setState(QString state);
    QString getStringFromEnum(State state) const;

    State m_eState = NORMAL;
    QMap<QString, State> m_stateNames;
};

// The toolkit's tool button: an optional guard that refuses clicks coming
// within an interval of the last accepted one, and an own tool-tip text.
class BRENQUIL_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
public:
    explicit ToolButton(QWidget* parent = nullptr);
    ~ToolButton() override;

    // Neither touches a guard that is already running. An interval of 0 or
    // less lets every click through.
    void SetClickInterval(int ms);
    void SetClickIntervalEnable(bool enable);

    // Shown on a tool-tip request; empty leaves the request to Qt (toolTip()).
    void setCustomToolTip(const QString& tip);

protected:
    bool event(QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QBasicTimer m_clickTimer;
    bool m_bClickIntervalEnable = false;
    int m_nClickInterval = 0;
    QString m_strCustomToolTip;
};

// Reports hover only once the cursor has stayed on the button for 500 ms;
// leaving reports at once.
class BRENQUIL_EXPORT DelayMouseEnterToolButton : public ToolButton
{
    Q_OBJECT
public:
    explicit DelayMouseEnterToolButton(QWidget* parent = nullptr);
    ~DelayMouseEnterToolButton() override;

    // True while the global cursor lies on the button.
    bool IsMouseIn() const;

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QBasicTimer m_hoverTimer;
    int m_nHoverDelay = 500;
};

// A tool button that looks like a flat push button, text beside the icon.
class BRENQUIL_EXPORT ToolPushButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolPushButton(QWidget* parent = nullptr);
    ~ToolPushButton() override;
};

class BRENQUIL_EXPORT IconToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit IconToolButton(QWidget* parent);
    ~IconToolButton() override;
};

// Deliberately without a meta-object: to Qt and to style sheets it is a
// QToolButton, so rules written for QToolButton style it.
class BRENQUIL_EXPORT FilePathButton : public QToolButton
{
public:
    explicit FilePathButton(QWidget* parent = nullptr);
    ~FilePathButton() override;
};

} // namespace morvu

Q_DECLARE_METATYPE(morvu::MultiStatePushButton::State)

#endif // BRENQUIL_CONTROLS_TOOLBUTTON_H
