#ifndef BRENQUIL_CONTROLS_PUSHBUTTON_H
#define BRENQUIL_CONTROLS_PUSHBUTTON_H

#include "brenquil_global.h"

#include <QBasicTimer>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QPropertyAnimation;
class QStyleOptionButton;
QT_END_NAMESPACE

namespace morvu {

// The toolkit's push button. Draws its text literally (an ampersand is shown,
// not taken as a mnemonic), drops the icon when icon and text do not fit side by
// side, reports hover and focus before the base class handles them, and can
// show a tool tip of its own. Other code builds it inline: the constructors, the
// member and the virtual operations below must not change.
class BRENQUIL_EXPORT PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    explicit PushButton(const QString& text, QWidget* parent = nullptr);
    PushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~PushButton() override;

    // Shown on a tool-tip request instead of toolTip(); empty leaves Qt's own.
    void setCustomToolTip(const QString& text);

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();
    void SignalFocusIn();
    void SignalFocusOut();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_strCustomToolTip;
};

// Emits SignalDelayRelease once the response time has passed after the last
// release while the button is unchecked.
class BRENQUIL_EXPORT DelayButton : public PushButton
{
    Q_OBJECT
public:
    explicit DelayButton(QWidget* parent = nullptr);
    explicit DelayButton(const QString& text, QWidget* parent = nullptr);
    DelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~DelayButton() override;

    // Milliseconds; a running wait keeps its period until restarted. Values
    // below 1 are taken as 1.
    void SetResponseTime(int ms);

Q_SIGNALS:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void InitButton();

    QBasicTimer m_delayTimer;
    int m_nResponseTime = 2000;
};

// A row of rank segments ("Low", "Middle", "High" by default) picked with the
// left mouse button. It has no signals: the host reads the rank after a click.
class BRENQUIL_EXPORT RankButton : public PushButton
{
    Q_OBJECT
public:
    explicit RankButton(QWidget* parent = nullptr);
    ~RankButton() override;

    // A count below 1 means no segments at all. The current rank is kept.
    void SetRankCount(int count);
    // Taken only when 1 <= rank <= rank count.
    void SetCurrentRank(int rank);
    void SetRankTextList(const QStringList& texts);
    unsigned int GetCurrentRank() const;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    virtual void initStyleOption(QStyleOptionButton* option) const;

private:
    QRect segmentRect(int index) const;
    int segmentAt(const QPoint& pos) const;

    int m_nRankCount = 3;
    int m_nCurrentRank = 1;
    QStringList m_rankTextList;
};

// A PushButton of its own type, for style sheets.
class BRENQUIL_EXPORT CommandButton : public PushButton
{
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    ~CommandButton() override;
};

// A focus-less button that paints only its pixmap, centred, and can fade it.
// The properties carry the member names: AnimateShow animates "m_fIconOpacity".
class BRENQUIL_EXPORT IconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)
public:
    explicit IconButton(QWidget* parent = nullptr);
    ~IconButton() override;

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const;
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const;
    // Whether the opacity applies when painting; off paints the pixmap opaque.
    void SetOpenAnimation(bool on);
    bool IsOpenAnimation() const;

    // Fades the pixmap in or out over 160 ms from the current opacity. A fade
    // still running is stopped first, so the later call decides.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    float m_fIconOpacity = 0.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
    QPointer<QPropertyAnimation> m_animation;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_PUSHBUTTON_H
