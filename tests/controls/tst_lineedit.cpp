/*
 * Drives the line edits with key, mouse, clipboard and drag events and checks the resulting text,
 * clipboard, signals and warning tip. The clipboard tests are tables that combine an edit
 * configuration with a way in or out, and each row builds a fresh EditWindow that must be active
 * and focused before keys are sent. The validation tests provoke refused changes and read the tip
 * through ToolTip and ToolLabel::instance. Tip and clipboard outlive a single test, so init()
 * insists that no tip exists and cleanup() removes the tip and empties the clipboard.
 */
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "controls/ToolTip.h"
#include "controls/ToolTip_p.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

using morvu::LineEdit;
using morvu::PasswordLineEdit;
using morvu::PlaceholdLineEdit;
using morvu::ToolLabel;
using morvu::ToolTip;
using morvu::ValidateLineEdit;
using morvu::ValidateLineEditEx;

namespace {

// On and Off are a LineEdit in password echo with the auto-reject flag at its default or switched
// off. Password is a PasswordLineEdit with the flag switched off as well, and Normal is a LineEdit
// that shows its text.
enum class Config { On, Off, Password, Normal };
enum class Path { Keys, Menu, MiddleClick, Drop };

// Sentence and character list are joined from two parts because the sentence alone is translated;
// warningContexts() replaces it and still expects the same list after the line break.
const QString kWarning =
    QStringLiteral("Input cannot contain any of the following characters:") + QStringLiteral("\n / \\ : * ? \" < > |");
// The stricter edit forbids the apostrophe too, so its list starts with one.
const QString kWarningEx = QStringLiteral("Input cannot contain any of the following characters:")
                           + QStringLiteral("\n ' / \\ : * ? \" < > |");

// Builds the edit of one configuration in a shown, active window.
struct EditWindow
{
    QWidget window;
    // Belongs to window once the layout has taken it in, and is deleted with it.
    LineEdit* edit = nullptr;

    explicit EditWindow(Config config)
    {
        auto* layout = new QVBoxLayout(&window);
        edit = config == Config::Password ? new PasswordLineEdit : new LineEdit;
        if (config != Config::Normal)
            edit->setEchoMode(QLineEdit::Password);
        // PasswordLineEdit gets the flag turned off on purpose: its rows then show that it refuses
        // even so.
        if (config == Config::Off || config == Config::Password)
            edit->setAutoRejectClip(false);
        layout->addWidget(edit);
        layout->addWidget(new QLineEdit); // somewhere else to put the focus
        window.resize(240, 80);
        window.move(100, 100);
    }

    // The order matters: a window has to be exposed before it can be activated, and a widget has
    // the focus only in an active window. A false result means that one of the waits ran out, so
    // callers check it before sending keys.
    bool showAndFocus()
    {
        window.show();
        // Without a window manager (Xvfb) nothing activates a new window.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        edit->setFocus();
        return QTest::qWaitFor([this] { return edit->hasFocus(); });
    }
};

const char* configName(Config c)
{
    switch (c) {
    case Config::On:
        return "on";
    case Config::Off:
        return "off";
    case Config::Password:
        return "PasswordLineEdit";
    case Config::Normal:
        return "normal echo";
    }
    // No enumerator gets here; the return is for compilers that see a path past the switch.
    return "";
}

// The event is handled before sendEvent() returns, and QLineEdit shows its menu without blocking,
// so the popup can be fetched right away. The result is null if the edit opens no menu.
QMenu* openContextMenu(QWidget* edit)
{
    const QPoint pos = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, edit->mapToGlobal(pos));
    QApplication::sendEvent(edit, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* pasteAction(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // QLineEdit puts a tab and the shortcut after the label, as in "&Paste\tCtrl+V". Comparing
        // up to the tab, and with the translated label, finds the action whatever the shortcut or
        // language.
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste") + QLatin1Char('\t')))
            return action;
    }
    return nullptr;
}

// Prefixes texts of one context, to tell which tr() context a class uses.
class ContextTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded calls itself empty. This one has its texts in code, so it
    // has to say otherwise to count as loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "not translated", so Qt goes on to other translators or the source
        // text. All texts but the warning sentence therefore stay as they are.
        if (qstrcmp(source, "Input cannot contain any of the following characters:") != 0)
            return QString();
        return QString::fromLatin1(context) + QStringLiteral(": no");
    }
};

} // namespace

// QtTest stores column values in QVariant, which needs both enums registered. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Config)
Q_DECLARE_METATYPE(Path)

class TestLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A tip left from before would make the visibility checks pass or fail for the wrong reason,
    // so the test stops here if there is one.
    void init() { QVERIFY(!ToolLabel::instance); }

    // The warning tip is process-wide; no test leaves one behind.
    void cleanup()
    {
        // Deleting null is allowed, so tests that never raised a tip need no special case.
        delete ToolLabel::instance;
        // Objects released with deleteLater() wait for an event loop; this destroys them now,
        // before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ToolLabel::instance);
        QApplication::clipboard()->clear();
    }

    // Every way the clipboard can fill a password field, for an edit that
    // refuses (auto-reject-clip on, and PasswordLineEdit whatever the flag)
    // and one that does not (flag off: a plain QLineEdit).
    void clipboardIntoPassword_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<Path>("path");
        QTest::addColumn<QKeySequence>("keys");
        for (Config config : {Config::On, Config::Off, Config::Password}) {
            const QByteArray name = configName(config);
            // The bindings depend on the platform, for example Ctrl+V and Shift+Insert, so the
            // number of rows does too. Every binding gets its own row, because an edit that caught
            // just one would still let the text in through another.
            const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::Paste);
            for (const QKeySequence& keys : bindings)
                QTest::newRow(name + " / " + keys.toString().toLatin1()) << config << Path::Keys << keys;
            QTest::newRow(name + " / context menu") << config << Path::Menu << QKeySequence();
            QTest::newRow(name + " / middle click") << config << Path::MiddleClick << QKeySequence();
            QTest::newRow(name + " / drop") << config << Path::Drop << QKeySequence();
        }
    }

    void clipboardIntoPassword()
    {
        QFETCH(Config, config);
        QFETCH(Path, path);
        QFETCH(QKeySequence, keys);
        QClipboard* clipboard = QApplication::clipboard();
        // Only some platforms, X11 among them, have the separate selection that a middle click
        // pastes from.
        if (path == Path::MiddleClick && !clipboard->supportsSelection())
            QSKIP("no selection clipboard on this platform (runs under xcb)");

        EditWindow w(config);
        QVERIFY(w.showAndFocus());
        LineEdit* edit = w.edit;
        edit->setText(QStringLiteral("abc"));
        // setText() leaves the cursor at the end, so pasted text is appended: "abc" becomes
        // "abcXYZ".
        const QString pasted = QStringLiteral("abcXYZ");
        const bool refuses = config != Config::Off;

        switch (path) {
        case Path::Keys:
            clipboard->setText(QStringLiteral("XYZ"));
            QTest::keySequence(edit, keys);
            break;
        case Path::Menu: {
            clipboard->setText(QStringLiteral("XYZ"));
            QMenu* menu = openContextMenu(edit);
            if (config == Config::Password) {
                QVERIFY(!menu); // no context menu at all
                break;
            }
            QVERIFY(menu);
            // A click on an enabled action closes the menu and may delete it, while a click on a
            // disabled one leaves it open, as in the refusing row. The guard tells whether there
            // is still a menu to close.
            QPointer<QMenu> guard = menu;
            QAction* paste = pasteAction(menu);
            QVERIFY(paste);
            QCOMPARE(paste->isEnabled(), !refuses);
            // The disabled action is clicked as well, so the final text check also covers a
            // refusal in the menu.
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(paste).center());
            if (guard)
                menu->close();
            break;
        }
        case Path::MiddleClick:
            clipboard->setText(QStringLiteral("XYZ"), QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, edit->rect().center());
            break;
        case Path::Drop: {
            QMimeData mime;
            mime.setText(QStringLiteral("XYZ"));
            // Three pixels from the right edge lies past the short text, so an accepted drop lands
            // at its end and gives "abcXYZ" like the other paths.
            const QPoint at(edit->width() - 3, edit->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // Cleared first, so that an event nobody accepts reads as refused.
            enter.setAccepted(false);
            QApplication::sendEvent(edit, &enter);
            QCOMPARE(enter.isAccepted(), !refuses);
            // A drag that entered before the refusal applied must not drop either.
            edit->setEchoMode(QLineEdit::Normal);
            QDragEnterEvent early(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &early);
            // Password echo is back before the drop arrives, so refusing the drag on entry is not
            // enough; the drop itself has to be refused too.
            edit->setEchoMode(QLineEdit::Password);
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
            break;
        }
        }
        // Compared with the real text, as displayText() would show mask characters in password
        // echo.
        QCOMPARE(edit->text(), refuses ? QStringLiteral("abc") : pasted);
    }

    // Copy and cut keys: consumed while refusing, so nothing leaves and
    // nothing is deleted; in normal echo mode they reach QLineEdit.
    void copyAndCutKeys_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("cut");
        for (Config config : {Config::On, Config::Password, Config::Normal}) {
            for (bool cut : {false, true}) {
                const auto bindings = QKeySequence::keyBindings(cut ? QKeySequence::Cut : QKeySequence::Copy);
                for (const QKeySequence& keys : bindings)
                    QTest::newRow(QByteArray(configName(config)) + (cut ? " / cut " : " / copy ")
                                  + keys.toString().toLatin1())
                        << config << keys << cut;
            }
        }
    }

    void copyAndCutKeys()
    {
        QFETCH(Config, config);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, cut);
        EditWindow w(config);
        QVERIFY(w.showAndFocus());
        w.edit->setText(QStringLiteral("secret"));
        w.edit->selectAll();
        // A known text marks the clipboard: if "before" is still there after the keys, nothing was
        // copied over it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(w.edit, keys);
        const bool reaches = config == Config::Normal;
        QCOMPARE(QApplication::clipboard()->text(), reaches ? QStringLiteral("secret") : QStringLiteral("before"));
        // Only a cut in normal echo empties the edit. A refused cut must leave "secret" in place,
        // and a copy never changes the text.
        QCOMPARE(w.edit->text(), reaches && cut ? QString() : QStringLiteral("secret"));
    }

    void passwordLineEditLooksLikeOne()
    {
        PasswordLineEdit edit;
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        // The flag is on in a new edit; nothing in this test has set it.
        QVERIFY(edit.autoRejectClip());
        edit.setText(QStringLiteral("hunter2"));
        // The edit is never shown, so no layout sizes it and the picture needs a size set by hand.
        edit.resize(160, edit.sizeHint().height());
        BrenquilTest::saveGrab(&edit, QStringLiteral("lineedit-password"));
    }

    void signalsOfLineEdit()
    {
        EditWindow w(Config::Normal);
        QVERIFY(w.showAndFocus());
        LineEdit* edit = w.edit;
        // The spies start after the window has its focus, so the first focus-in is not counted.
        QSignalSpy finished(edit, &LineEdit::SignalEditingFinished);
        QSignalSpy cursor(edit, &LineEdit::SignalCursorPosition);
        QSignalSpy focusIn(edit, &LineEdit::SignalFocusIn);

        edit->setText(QStringLiteral("camera one"));
        // The first point that puts the cursor after "cam".
        const int expected = 3;
        // Looks for the position from the left, one pixel at a time, so it does not depend on the
        // font. If none matches, x reaches the width and the check after the loop fails.
        QPoint at(0, edit->height() / 2);
        while (at.x() < edit->width() && edit->cursorPositionAt(at) != expected)
            at.rx()++;
        QVERIFY(at.x() < edit->width());
        // Starts from 0, so the click has to move the cursor to 3. One signal is expected although
        // code moved the cursor before, so those moves must not emit it.
        edit->setCursorPosition(0);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(cursor.count(), 1);
        QCOMPARE(cursor.at(0).at(0).toInt(), expected);
        QCOMPARE(edit->cursorPosition(), expected);

        // Done while the edit still has the focus, since QLineEdit also finishes an edit when the
        // focus leaves.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("camera one"));

        // The last QLineEdit in the window is the plain one added second. The focus has to go
        // there first, because setFocus() on an edit that already has it sends no new event.
        w.window.findChildren<QLineEdit*>().last()->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        edit->setFocus();
        QTRY_COMPARE(focusIn.count(), 1);
    }

    void validate_data()
    {
        QTest::addColumn<bool>("ex");
        QTest::addColumn<QString>("how"); // "type", "paste" or "code"
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("slash typed") << false << "type"
                                     << "/" << false;
        QTest::newRow("letter typed") << false << "type"
                                      << "d" << true;
        QTest::newRow("colon pasted") << false << "paste"
                                      << "x:y" << false;
        // Markup is refused for its "<", ">" and "/". It also shows that the tip keeps to its
        // fixed text and never displays the input.
        QTest::newRow("markup pasted") << false << "paste"
                                       << "<b>x</b>" << false;
        QTest::newRow("bar set by code") << false << "code"
                                         << "a|b" << false;
        // The same apostrophe is allowed here and refused in the "ex" row below, which is what
        // tells the two classes apart.
        QTest::newRow("apostrophe allowed") << false << "type"
                                            << "'" << true;
        QTest::newRow("ex apostrophe") << true << "type"
                                       << "'" << false;
        QTest::newRow("ex backslash") << true << "paste"
                                      << "a\\b" << false;
        QTest::newRow("ex letter") << true << "type"
                                   << "d" << true;
    }

    // A refused change brings the last good text back at once and warns with
    // the fixed text (never the input) at the edit's top-left corner.
    void validate()
    {
        QFETCH(bool, ex);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(bool, accepted);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        ValidateLineEdit* edit = ex ? new ValidateLineEditEx : new ValidateLineEdit;
        layout->addWidget(edit);
        window.move(150, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        // These accepted keys make "abc" the last good text, the one a refusal has to bring back.
        // The spy is created afterwards so that it counts just the change under test.
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QSignalSpy changed(edit, &ValidateLineEdit::SignalTextChanged);

        if (how == QLatin1String("type")) {
            QTest::keyClicks(edit, input);
        } else if (how == QLatin1String("paste")) {
            // Pasting after the first letter would give "ax:ybc", so the edit has to restore the
            // whole text; cutting off the end would not do.
            edit->setCursorPosition(1);
            QApplication::clipboard()->setText(input);
            QTest::keySequence(edit, QKeySequence(QKeySequence::Paste));
        } else {
            edit->setText(input);
        }

        if (accepted) {
            // Appending is right because the accepted rows all type at the end: "abc" and "d" give
            // "abcd". Each has a single character, hence exactly one signal.
            const QString expected = QStringLiteral("abc") + input;
            QCOMPARE(edit->text(), expected);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.at(0).at(0).toString(), expected);
            QVERIFY(!ToolTip::IsVisible());
            return;
        }
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(ToolTip::IsVisible());
        QCOMPARE(ToolTip::Text(), ex ? kWarningEx : kWarning);
        // Without a parent the tip is a window of its own, so its position can be compared with
        // global coordinates.
        QVERIFY(!ToolLabel::instance->parentWidget());
        // The tip sits 2 pixels right of and 16 below the edit's corner: with the corner at
        // (160,130) it would be at (162,146).
        QCOMPARE(ToolLabel::instance->pos(), edit->mapToGlobal(QPoint(0, 0)) + QPoint(2, 16));
        if (how == QLatin1String("paste") && !ex)
            BrenquilTest::saveGrab(ToolLabel::instance, QStringLiteral("lineedit-warning-tip"));
    }

    void customPatternAndMessage_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("warns"); // about the pattern itself
        // An empty pattern matches everywhere and an invalid one cannot match at all. Both count
        // as forbidding nothing: SetRegExp() warns and any text is accepted.
        QTest::newRow("empty pattern") << ""
                                       << "a/b" << true << true;
        QTest::newRow("invalid pattern") << "("
                                         << "a(b" << true << true;
        // In "bcd" the pattern finds nothing but empty matches, and those do not count as
        // forbidden text.
        QTest::newRow("only empty matches") << "a*"
                                            << "bcd" << true << false;
        // The first match in "bad" is empty, at 0, but "a" at 1 is a real one. The search
        // therefore has to go on past empty matches.
        QTest::newRow("a non-empty match") << "a*"
                                           << "bad" << false << false;
        QTest::newRow("slash class, refused") << "[/]"
                                              << "a/b" << false << false;
        QTest::newRow("slash class, colon allowed") << "[/]"
                                                    << "a:b" << true << false;
    }

    void customPatternAndMessage()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(bool, warns);
        ValidateLineEdit edit;
        // Set under the default pattern, which allows it, so "ok" is the text a refusal falls back
        // to.
        edit.setText(QStringLiteral("ok"));
        // Has to come before the call that warns. The test also fails if the announced message
        // never arrives.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("forbids nothing")));
        edit.SetRegExp(QRegExp(pattern), QStringLiteral("Not here"));
        QSignalSpy changed(&edit, &ValidateLineEdit::SignalTextChanged);
        edit.setText(text);
        QCOMPARE(edit.text(), accepted ? text : QStringLiteral("ok"));
        // A refusal must stay silent: restoring "ok" may not emit the signal either.
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QCOMPARE(ToolTip::IsVisible(), !accepted);
        if (!accepted)
            QCOMPARE(ToolTip::Text(), QStringLiteral("Not here"));
    }

    // Each class translates its warning in its own context.
    void warningContexts()
    {
        ContextTranslator translator;
        // Installed before the edits are built, so the test holds whether they translate the
        // warning on construction or when it is shown.
        QCoreApplication::installTranslator(&translator);
        ValidateLineEdit plain;
        ValidateLineEditEx ex;
        plain.setText(QStringLiteral("*"));
        // Read before the second edit warns, since both share one tip and the later text replaces
        // the earlier.
        QCOMPARE(ToolTip::Text(), QStringLiteral("morvu::ValidateLineEdit: no\n / \\ : * ? \" < > |"));
        ex.setText(QStringLiteral("'"));
        QCOMPARE(ToolTip::Text(), QStringLiteral("morvu::ValidateLineEditEx: no\n ' / \\ : * ? \" < > |"));
        // If a check above fails this line is not reached, but the translator's destructor removes
        // it as well.
        QCoreApplication::removeTranslator(&translator);
    }

    void placeholderToolTip()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new PlaceholdLineEdit;
        auto* other = new QLineEdit;
        layout->addWidget(other);
        layout->addWidget(edit);
        edit->setPlaceholderText(QStringLiteral("Device name"));
        // The edit has no focus yet, so this text must wait: the tool tip still repeats the
        // placeholder until the edit is focused.
        edit->SetToolTips(QStringLiteral("Up to 32 characters"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Device name"));
        QCOMPARE(edit->toolTip(), QStringLiteral("Device name"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        BrenquilTest::saveGrab(&window, QStringLiteral("lineedit-placeholder"));

        // The edit must not have the focus at this point, or setFocus() would send no event and
        // the count would stay 0.
        QSignalSpy focusIn(edit, &LineEdit::SignalFocusIn);
        edit->setFocus();
        QTRY_COMPARE(focusIn.count(), 1);
        QCOMPARE(edit->toolTip(), QStringLiteral("Up to 32 characters"));
        other->setFocus();
        // Leaving the edit while it is empty brings the placeholder back as the tool tip.
        QTRY_COMPARE(edit->toolTip(), QStringLiteral("Device name"));

        // With text the focus tool tip stays after focus leaves.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, QStringLiteral("Gate"));
        other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->toolTip(), QStringLiteral("Up to 32 characters"));

        // Through a QLineEdit pointer only the placeholder changes.
        static_cast<QLineEdit*>(edit)->setPlaceholderText(QStringLiteral("Other"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Other"));
        // setPlaceholderText() is not virtual in QLineEdit, so the call through the base pointer
        // skips the version that also updates the tool tip.
        QCOMPARE(edit->toolTip(), QStringLiteral("Up to 32 characters"));
    }
};

BRENQUIL_TEST_MAIN(TestLineEdit)
#include "tst_lineedit.moc"
