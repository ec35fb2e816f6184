/*
 * Adds clipboard refusal, a check for forbidden characters and focus-dependent tool tips to
 * QLineEdit. Events enter LineEdit::event, which asks refusesClipboard; if it says yes, clipboard
 * keys, middle-button releases and drags stop there, and Paste is disabled once QLineEdit has
 * opened its menu. ValidateLineEdit acts later, on textChanged: it puts the last accepted text
 * back after a forbidden match and passes on accepted text through its own signal. The mouse and
 * focus overrides run the base handler and add a signal or a tool tip.
 */
#include "controls/LineEdit.h"
#include "brenquil_logging_p.h"

#include "controls/ToolTip.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

namespace morvu {

namespace {

// matches() follows the platform's key bindings, so alternatives such as Shift+Insert count as
// well as Ctrl+V where the platform defines them.
bool isClipboardKey(QKeyEvent* e)
{
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut);
}

// Whether no clipboard path may reach the edit's text right now.
bool refusesClipboard(const LineEdit* edit)
{
    // The type decides before the flag or echo mode is read, so setAutoRejectClip(false) does not
    // open the clipboard for a password edit.
    if (qobject_cast<const PasswordLineEdit*>(edit))
        return true;
    // A plain edit refuses just while its text is masked; switching the echo mode to Normal lets
    // the clipboard work again from the next event.
    return edit->autoRejectClip() && edit->echoMode() == QLineEdit::Password;
}

// QLineEdit's menu is a popup child of the edit, shown by the time the context
// menu event returns. Its Paste entry is known by QLineEdit's own text for it
// (the text before the tab and shortcut).
bool isPasteAction(const QAction* action)
{
    if (action->objectName() == QLatin1String("edit-paste"))
        return true;
    // Looked up in QLineEdit's own translation context so that the comparison also holds in a
    // translated program. An entry "&Paste\tCtrl+V" is cut at the tab to "&Paste" before
    // comparing.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    return action->text().section(QLatin1Char('\t'), 0, 0) == paste;
}

void disablePasteInOpenMenus(LineEdit* edit)
{
    const QList<QMenu*> menus = edit->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    for (QMenu* menu : menus) {
        // A menu the host keeps under the edit but has not opened stays as it is.
        if (!menu->isVisible())
            continue;
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            if (isPasteAction(action))
                action->setEnabled(false);
        }
    }
}

// One group of single escaped characters each.
const char kForbidden[] = "(\\\\|\\/|\\:|\\*|\\?|\\\"|\\<|\\>|\\|)";
// Adds the apostrophe to the group above. The message given in ValidateLineEditEx lists the same
// characters, so change both together.
const char kForbiddenEx[] = "(\\'|\\\\|\\/|\\:|\\*|\\?|\\\"|\\<|\\>|\\|)";

bool usablePattern(const QRegExp& pattern)
{
    return !pattern.isEmpty() && pattern.isValid();
}

// Only non-empty matches count: a pattern that can match nothing at all
// (such as "a*") would otherwise be found in every text.
bool containsForbidden(QRegExp& pattern, const QString& text)
{
    if (!usablePattern(pattern))
        return false;
    int from = 0;
    // The end position is tried too, and an empty match moves the search on by one, which
    // guarantees an end. "a*" on "ba" matches nothing at 0, then "a" at 1, so the result is true;
    // on "bb" it matches nothing at 0, 1 and 2, and from becomes 3, past the size.
    while (from <= text.size()) {
        const int at = pattern.indexIn(text, from);
        if (at < 0)
            return false;
        if (pattern.matchedLength() > 0)
            return true;
        from = at + 1;
    }
    return false;
}

} // namespace

// LineEdit

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent), m_bAutoRejectClip(true)
{
    connect(this, &QLineEdit::editingFinished, this, &LineEdit::OnEditingFinished);
}

LineEdit::~LineEdit() = default;

void LineEdit::setAutoRejectClip(bool reject)
{
    m_bAutoRejectClip = reject;
}

bool LineEdit::autoRejectClip() const
{
    return m_bAutoRejectClip;
}

bool LineEdit::event(QEvent* e)
{
    if (!refusesClipboard(this))
        return QLineEdit::event(e);

    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (isClipboardKey(static_cast<QKeyEvent*>(e)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        // X11 pastes the selection on the middle button's release.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton) {
            // Accepting keeps the release from travelling on to the parent widget.
            e->accept();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        e->ignore();
        return true;
    case QEvent::ContextMenu: {
        // The base handler has to run first: it creates the menu, and before that there is no
        // Paste entry to disable.
        const bool handled = QLineEdit::event(e);
        disablePasteInOpenMenus(this);
        return handled;
    }
    default:
        break;
    }
    return QLineEdit::event(e);
}

void LineEdit::mousePressEvent(QMouseEvent* e)
{
    // The base handler moves the cursor to the click, so the signal carries the new position
    // rather than the old one.
    QLineEdit::mousePressEvent(e);
    emit SignalCursorPosition(cursorPosition());
}

void LineEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    emit SignalFocusIn();
}

void LineEdit::OnEditingFinished()
{
    emit SignalEditingFinished(text());
}

// PasswordLineEdit

PasswordLineEdit::PasswordLineEdit(QWidget* parent) : LineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
}

PasswordLineEdit::~PasswordLineEdit() = default;

void PasswordLineEdit::keyPressEvent(QKeyEvent* e)
{
    // event() already swallows these keys for this type; this check covers a call that reaches the
    // handler directly.
    if (isClipboardKey(e))
        return;
    LineEdit::keyPressEvent(e);
}

// ValidateLineEdit

ValidateLineEdit::ValidateLineEdit(QWidget* parent)
    : LineEdit(parent),
      m_regExp(QString::fromLatin1(kForbidden)),
      m_bCustomRegExp(false)
{
    // textChanged, unlike textEdited, also fires for setText, so text set by the program is
    // checked like typed text.
    connect(this, &QLineEdit::textChanged, this, &ValidateLineEdit::OnTextChanged);
}

ValidateLineEdit::~ValidateLineEdit() = default;

void ValidateLineEdit::SetRegExp(const QRegExp& pattern, const QString& message)
{
    // The pattern is installed even after the warning, and every text is then accepted. Text
    // already in the edit is not checked until it next changes.
    if (!usablePattern(pattern))
        qCWarning(lcControls, "ValidateLineEdit::SetRegExp: empty or invalid pattern \"%s\" forbids nothing",
                  qUtf8Printable(pattern.pattern()));
    m_regExp = pattern;
    m_strMessage = message;
    m_bCustomRegExp = true;
}

void ValidateLineEdit::OnTextChanged(const QString& text)
{
    // With "ab" accepted and "ab?" typed, the match calls setText("ab"). That re-enters this slot,
    // finds no match and no difference from the stored text, and emits nothing; then the warning
    // is shown. setText also clears the undo history and moves the cursor to the end.
    if (containsForbidden(m_regExp, text)) {
        // Runs this check again on the last good text, which passes silently.
        setText(m_strLastText);
        const QString warning = m_bCustomRegExp ? m_strMessage
                                                : tr("Input cannot contain any of the following characters:")
                                                      + QStringLiteral("\n / \\ : * ? \" < > |");
        ToolTip::ShowText(mapToGlobal(QPoint(0, 0)), warning, nullptr);
        return;
    }
    // Without this comparison, putting the old text back would be announced as a change.
    if (text != m_strLastText) {
        m_strLastText = text;
        emit SignalTextChanged(text);
    }
}

// ValidateLineEditEx

ValidateLineEditEx::ValidateLineEditEx(QWidget* parent) : ValidateLineEdit(parent)
{
    SetRegExp(QRegExp(QString::fromLatin1(kForbiddenEx)), tr("Input cannot contain any of the following characters:")
                                                              + QStringLiteral("\n")
                                                              + QStringLiteral(" ' / \\ : * ? \" < > |"));
}

ValidateLineEditEx::~ValidateLineEditEx() = default;

// PlaceholdLineEdit

PlaceholdLineEdit::PlaceholdLineEdit(QWidget* parent) : LineEdit(parent) {}

PlaceholdLineEdit::~PlaceholdLineEdit() = default;

// QLineEdit's method is not virtual, so a call through a QLineEdit pointer sets the placeholder
// but leaves the tool tip alone.
void PlaceholdLineEdit::setPlaceholderText(const QString& text)
{
    setToolTip(text);
    QLineEdit::setPlaceholderText(text);
}

void PlaceholdLineEdit::SetToolTips(const QString& tip)
{
    // Takes effect at the next focus-in; an edit that has the focus now keeps its current tip.
    m_strFocusToolTip = tip;
}

void PlaceholdLineEdit::focusInEvent(QFocusEvent* e)
{
    setToolTip(m_strFocusToolTip);
    LineEdit::focusInEvent(e);
}

void PlaceholdLineEdit::focusOutEvent(QFocusEvent* e)
{
    // Once text hides the placeholder, the focus tip stays after the focus leaves.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    LineEdit::focusOutEvent(e);
}

// LineEditInterger

LineEditInterger::LineEditInterger(QWidget* parent) : QSpinBox(parent) {}

LineEditInterger::~LineEditInterger() = default;

} // namespace morvu
