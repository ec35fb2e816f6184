#ifndef BRENQUIL_CONTROLS_LINEEDIT_H
#define BRENQUIL_CONTROLS_LINEEDIT_H

#include "brenquil_global.h"

#include <QLineEdit>
#include <QRegExp>
#include <QSpinBox>
#include <QString>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace morvu {

// The toolkit's line edit and the base of its text inputs. It reports the text
// at editingFinished(), the cursor position after a click and the gain of focus.
//
// With auto-reject-clip on (the default) and Password echo mode, no clipboard
// path reaches the text: the Paste, Copy and Cut key sequences are consumed,
// the context menu's Paste is disabled, and the X11 middle-click selection
// paste and drops are refused. With it off the edit behaves as a QLineEdit.
class BRENQUIL_EXPORT LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);
    ~LineEdit() override;

    void setAutoRejectClip(bool reject);
    bool autoRejectClip() const;

Q_SIGNALS:
    void SignalEditingFinished(const QString& text);
    void SignalCursorPosition(int position);
    void SignalFocusIn();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private Q_SLOTS:
    void OnEditingFinished();

private:
    bool m_bAutoRejectClip;
};

// Password echo, no context menu; refuses every clipboard path whatever the
// auto-reject-clip flag says.
class BRENQUIL_EXPORT PasswordLineEdit : public LineEdit
{
    Q_OBJECT
public:
    explicit PasswordLineEdit(QWidget* parent = nullptr);
    ~PasswordLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Refuses text that contains \ / : * ? " < > | (or what the owner's pattern
// matches): the last good text comes back at once and the tool tip shows the
// warning at the edit's top-left corner. Text set by code is checked too.
// The warning never quotes the refused text.
class BRENQUIL_EXPORT ValidateLineEdit : public LineEdit
{
    Q_OBJECT
public:
    explicit ValidateLineEdit(QWidget* parent = nullptr);
    ~ValidateLineEdit() override;

    // Only non-empty matches count; an empty or invalid pattern forbids
    // nothing (with a warning on Qt's output).
    void SetRegExp(const QRegExp& pattern, const QString& message);

Q_SIGNALS:
    // The new text after each change that passed and differs from the last.
    void SignalTextChanged(const QString& text);

public Q_SLOTS:
    void OnTextChanged(const QString& text);

private:
    QRegExp m_regExp;
    QString m_strLastText;
    QString m_strMessage;
    bool m_bCustomRegExp;
};

// A ValidateLineEdit that also refuses the apostrophe.
class BRENQUIL_EXPORT ValidateLineEditEx : public ValidateLineEdit
{
    Q_OBJECT
public:
    explicit ValidateLineEditEx(QWidget* parent = nullptr);
    ~ValidateLineEditEx() override;
};

// Shows its placeholder as tool tip while empty and not focused, and the
// owner's focus tool tip while focused.
class BRENQUIL_EXPORT PlaceholdLineEdit : public LineEdit
{
    Q_OBJECT
public:
    explicit PlaceholdLineEdit(QWidget* parent = nullptr);
    ~PlaceholdLineEdit() override;

    // Sets the tool tip and the placeholder. Not virtual: through a QLineEdit
    // pointer only the placeholder is set.
    void setPlaceholderText(const QString& text);
    void SetToolTips(const QString& tip);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString m_strFocusToolTip;
};

// A spin box of its own type, for style sheets.
class BRENQUIL_EXPORT LineEditInterger : public QSpinBox
{
    Q_OBJECT
public:
    explicit LineEditInterger(QWidget* parent = nullptr);
    ~LineEditInterger() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_LINEEDIT_H
