#ifndef BRENQUIL_CONTROLS_FANCYLINEEDIT_H
#define BRENQUIL_CONTROLS_FANCYLINEEDIT_H

#include "brenquil_global.h"
#include "controls/LineEdit.h"

#include <QPixmap>
#include <QString>

QT_BEGIN_NAMESPACE
class QMenu;
class QResizeEvent;
QT_END_NAMESPACE

namespace morvu {

class FancyLineEditPrivate;

// A LineEdit with room for one small icon button at each end, inside the
// frame. Each side has a pixmap, an optional menu, visibility, auto-hide (the
// button fades in while there is text), a tool tip and a focus policy; the
// text margins follow the buttons. Sides are logical: under right-to-left
// Left is drawn at the right edge.
//
// Subclasses run this constructor, then configure their sides with the public
// setters and connect SignalRightButtonClicked (or SignalButtonClicked).
class BRENQUIL_EXPORT FancyLineEdit : public LineEdit
{
    Q_OBJECT
public:
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit FancyLineEdit(QWidget* parent = nullptr);
    ~FancyLineEdit() override;

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    QPixmap ButtonPixmap(Side side) const;

    // Shows the button and reserves its margin, or neither.
    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;

    // Not owned. While a side has a menu, a click opens it instead of
    // emitting the click signals; a deleted menu counts as none.
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;

    // The menu opens when the side button gets the focus by Tab.
    void SetMenuTabFocusTrigger(Side side, bool trigger);
    bool HasMenuTabFocusTrigger(Side side) const;

    // The button is transparent while the text is empty and fades in and out
    // with it.
    void SetAutoHideButton(Side side, bool on);
    bool HasAutoHideButton(Side side) const;

    // Also the tool tip that auto-hiding buttons get back once there is text
    // (one for both sides).
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

Q_SIGNALS:
    void SignalButtonClicked(morvu::FancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* e) override;

private Q_SLOTS:
    void OnCheckButtons(const QString& text);
    void OnIconClicked();

private:
    friend class FancyLineEditPrivate;

    void UpdateMargins();
    void UpdateButtonPositions();

    FancyLineEditPrivate* d;
    QString m_strLastText;
    QString m_strButtonToolTip;
};

// A password field whose right-hand eye switches between hidden and clear
// text. Paste, Copy and Cut keys are refused in both modes and no input method
// is used. While hidden, LineEdit's refusal covers every clipboard path; in
// clear text, middle-click paste, drops and the X11 selection behave as in a
// plain QLineEdit.
class BRENQUIL_EXPORT CFancyPasswordLineEdit : public FancyLineEdit
{
    Q_OBJECT
public:
    explicit CFancyPasswordLineEdit(QWidget* parent = nullptr);
    ~CFancyPasswordLineEdit() override;

    // Shows the text in clear (true) or hidden; nothing when already so.
    void setDisplayCharacter(bool show);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private Q_SLOTS:
    void OnRightIconClicked();

private:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    bool m_bClearTextShown = false;
};

// A filter field: placeholder "Filter", an auto-hiding clear button on the
// right, and SignalFilterChanged for each change of the text.
class BRENQUIL_EXPORT FilterLineEdit : public FancyLineEdit
{
    Q_OBJECT
public:
    explicit FilterLineEdit(QWidget* parent = nullptr);
    ~FilterLineEdit() override;

Q_SIGNALS:
    void SignalFilterChanged(const QString& text);

private Q_SLOTS:
    void OnTextChanged();

private:
    QString m_strLastFilterText;
};

} // namespace morvu

Q_DECLARE_METATYPE(morvu::FancyLineEdit::Side)

#endif // BRENQUIL_CONTROLS_FANCYLINEEDIT_H
