/*
 * Types, pastes and sets text in a TextEdit and checks that a limit, counted in the bytes of a
 * text codec, cuts the result at the right place, leaves the cursor right and signals the final
 * text. Tests of the limit install a codec with ScopedGuiCodec before building the widget, because
 * the widget keeps the codec of its construction. Helpers turn strings into key events or a
 * clipboard paste, and several edits run under a Watchdog that ends the process on a hang. Tests
 * with a _data function run once per row. The last tests set no limit and check rich text, focus,
 * scroll bars and a screenshot.
 */
#include "TestFixture.h"

#include "controls/ScrollBar.h"
#include "controls/TextEdit.h"
#include "core/GuiTextCodec.h"

#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using morvu::TextEdit;

namespace {
using BrenquilTest::ScopedGuiCodec;

// The byte cut once looped for ever on some inputs, on the GUI thread where no
// Qt timer can interrupt it; a thread aborts the run instead of letting it
// hang until the CTest timeout.
class Watchdog
{
public:
    // The thread starts waiting at once and aborts the process if the time runs out before the
    // destructor sets m_finished. The predicate keeps a spurious wake-up from ending the wait, and
    // since it is tested before sleeping, a guard that ends before the thread first waits is
    // noticed too. The thread reads the pointer later, so the string must outlive this object; the
    // callers pass literals.
    explicit Watchdog(const char* what, int seconds = 20)
        : m_thread([this, what, seconds] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                  std::fprintf(stderr, "FAIL: %s did not end within %d s\n", what, seconds);
                  std::abort();
              }
          })
    {}
    // Sets the flag under the mutex but releases it before notifying, so the woken thread can take
    // the lock straight away. The join has to follow: the thread uses members of this object, and
    // destroying a std::thread that is still joinable calls std::terminate.
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    // Must stay the last member: members are initialised in declaration order, and the thread uses
    // the mutex, the condition and the flag as soon as it starts.
    std::thread m_thread;
};

// One key event per code point, with the text a keyboard would deliver.
void typeText(QWidget* w, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair goes out as one event with two QChars, and i then skips the low half.
        // For "a" plus an emoji, size 3, the two events carry 1 and 2 QChars. A high surrogate at
        // the very end has no partner and is sent alone.
        int n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

void pressStandardKey(QWidget* w, QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    // A failure here returns from this helper alone; the calling test is marked as failed but runs
    // on.
    QVERIFY(!bindings.isEmpty());
    QTest::keySequence(w, bindings.first());
}

void paste(QWidget* w, const QString& text)
{
    QApplication::clipboard()->setText(text);
    pressStandardKey(w, QKeySequence::Paste);
}

void setCursorPosition(QTextEdit* edit, int pos)
{
    // textCursor() returns a copy, so moving it has no effect on the widget until setTextCursor()
    // hands it back.
    QTextCursor c = edit->textCursor();
    c.setPosition(pos);
    edit->setTextCursor(c);
}

// A proper pair is stepped over as two units; a surrogate met outside a pair, high or low, counts
// as lone. A whole emoji gives false, either of its halves alone gives true.
bool hasLoneSurrogate(const QString& s)
{
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (s.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Two QChars in a QString, so each emoji moves the expected cursor by 2.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, 4 bytes in UTF-8
} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the order of the cut: characters go backwards from where the cursor stands
    // after the edit, and once it reaches 0 the rest goes from the end of the text.
    void cutOnEdit_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("expectedCursor");
        const QString zhong = QString::fromUtf8("\xE4\xB8\xAD"); // two bytes in GBK
        const QString wen = QString::fromUtf8("\xE6\x96\x87");
        const QString zi = QString::fromUtf8("\xE5\xAD\x97");

        // zhong + wen fill the 4 bytes exactly; zi would make 6, so it is taken back and the
        // cursor returns to 2.
        QTest::newRow("GBK: a third two-byte char typed goes again")
            << QByteArray("GBK") << 4 << "" << 0 << false << zhong + wen + zi << zhong + wen << 2;
        // The paste gives abcXYZW12def, 12 bytes with the cursor at 9. The two bytes over the
        // limit are taken just before the cursor, which ends at 7 with def untouched.
        QTest::newRow("UTF-8: middle paste cut from its end, text after the cursor kept")
            << QByteArray("UTF-8") << 10 << "abcdef" << 3 << true << "XYZW12"
            << "abcXYZWdef" << 7;
        // 2 + 4 = 6 bytes is one over the limit, yet removing a single QChar would split the pair,
        // so both go.
        QTest::newRow("UTF-8: an emoji across the limit goes whole")
            << QByteArray("UTF-8") << 5 << "ab" << 2 << false << kEmoji << "ab" << 2;
        // 8 + 4 = 12 bytes; dropping the second emoji gives 8, which fits exactly.
        QTest::newRow("UTF-8: pasted emoji before the text, one fits")
            << QByteArray("UTF-8") << 8 << "abcd" << 0 << true << kEmoji + kEmoji << kEmoji + "abcd" << 2;
        // The typed X makes abXcdef, 7 bytes with the cursor at 3. Removing X, b and a brings the
        // cursor to 0 with cdef still 4 bytes, so f goes from the end.
        QTest::newRow("UTF-8: cut passes the cursor, then cuts from the end")
            << QByteArray("UTF-8") << 3 << "abcdef" << 2 << false << "X"
            << "cde" << 0;
        QTest::newRow("UTF-8: limit 0 keeps nothing") << QByteArray("UTF-8") << 0 << "" << 0 << false << "a"
                                                      << "" << 0;
        // In UTF-16 the byte order mark alone takes 2 bytes, so no text meets a limit of 1 and the
        // loop has to end on the empty text instead of on the size.
        QTest::newRow("UTF-16: the empty text cannot fit, the cut stops there")
            << QByteArray("UTF-16") << 1 << "" << 0 << false << "a"
            << "" << 0;
        // 2 bytes for the mark and 2 per letter: abc needs 8, ab exactly 6.
        QTest::newRow("UTF-16: the byte order mark counts") << QByteArray("UTF-16") << 6 << "" << 0 << false << "abc"
                                                            << "ab" << 2;
        // Escape sequences: three chars alone would count 15 bytes, together 9.
        QTest::newRow("ISO-2022-JP: whole texts are counted")
            << QByteArray("ISO-2022-JP") << 7 << "" << 0 << true << zhong + zhong + zhong << zhong + zhong << 2;
    }
    // The setup order matters: the codec before the widget, then text and cursor before the limit,
    // since a limit set first would already cut an initial text such as abcdef at limit 3. The spy
    // comes after all that, so it records signals of the edit alone.
    void cutOnEdit()
    {
        QFETCH(QByteArray, codec);
        QFETCH(int, limit);
        QFETCH(QString, initial);
        QFETCH(int, cursor);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, expectedCursor);
        QTextCodec* c = QTextCodec::codecForName(codec);
        if (!c)
            QSKIP("codec not available in this Qt build");
        ScopedGuiCodec scoped(c);
        TextEdit edit;
        edit.setPlainText(initial);
        setCursorPosition(&edit, cursor);
        edit.SetMaxTextLength(limit);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);

        {
            Watchdog watchdog("the byte cut while editing");
            if (pasted)
                paste(&edit, input);
            else
                typeText(&edit, input);
        }
        QCOMPARE(edit.toPlainText(), expected);
        QCOMPARE(edit.textCursor().position(), expectedCursor);
        QVERIFY(!spy.isEmpty());
        // Typing several characters causes several signals, so the last one is compared; it must
        // carry the text after the cut.
        QCOMPARE(spy.last().at(0).toString(), expected);
        QVERIFY(!hasLoneSurrogate(edit.toPlainText()));
        // The empty result is left out because it may exceed the limit itself, as in the UTF-16
        // row with limit 1.
        if (!expected.isEmpty())
            QVERIFY(c->fromUnicode(expected).size() <= limit);
    }

    // With the cursor at 0, a too-long text set by code is cut from its end.
    void setTextAtCursorZero_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits") << QByteArray("UTF-8") << 4 << "0123456789"
                                << "0123";
        // 2 + 4 + 2 = 8 bytes. Without c and d there are still 6, and the emoji then goes as one
        // piece, leaving 2 bytes although 4 are allowed.
        QTest::newRow("emoji at the cut goes whole") << QByteArray("UTF-8") << 4 << "ab" + kEmoji + "cd"
                                                     << "ab";
        QTest::newRow("limit 0") << QByteArray("UTF-8") << 0 << "0123456789"
                                 << "";
        QTest::newRow("UTF-16 empty text") << QByteArray("UTF-16") << 1 << "0123456789"
                                           << "";
        // 99995 characters have to go. A cut that encodes the whole remaining text again for each
        // of them gets very slow, which the 20 seconds of the Watchdog would show.
        QTest::newRow("long text") << QByteArray("UTF-8") << 5 << QString(100000, QLatin1Char('x')) << "xxxxx";
    }
    void setTextAtCursorZero()
    {
        QFETCH(QByteArray, codec);
        QFETCH(int, limit);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ScopedGuiCodec scoped(QTextCodec::codecForName(codec));
        TextEdit edit;
        edit.SetMaxTextLength(limit);
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);
        {
            Watchdog watchdog("setPlainText with the cursor at 0");
            edit.setPlainText(text);
        }
        QCOMPARE(edit.toPlainText(), expected);
        QCOMPARE(edit.textCursor().position(), 0);
        // One call gives one signal: neither the over-long text nor the re-setting after the cut
        // may add another.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), expected);
    }

    void limitBelowMinusOne()
    {
        ScopedGuiCodec scoped(QTextCodec::codecForName("UTF-8"));
        TextEdit edit;
        // Has to be registered before the call that logs; the test also fails if no matching
        // message arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("SetMaxTextLength.*-5")));
        edit.SetMaxTextLength(-5);
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);
        {
            Watchdog watchdog("a limit below -1");
            // setPlainText leaves the cursor at 0, so the typed letters land before the digits.
            // All 12 characters stay, since -5 does not act as a limit.
            edit.setPlainText(QStringLiteral("0123456789"));
            typeText(&edit, QStringLiteral("ab"));
        }
        QCOMPARE(edit.toPlainText(), QStringLiteral("ab0123456789"));
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("ab0123456789"));
    }

    void lowerLimitWaitsForNextEdit()
    {
        ScopedGuiCodec scoped(QTextCodec::codecForName("UTF-8"));
        TextEdit edit;
        edit.setPlainText(QStringLiteral("abcdef"));
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);
        edit.SetMaxTextLength(2);
        QCOMPARE(edit.toPlainText(), QStringLiteral("abcdef"));
        QCOMPARE(spy.count(), 0);
        setCursorPosition(&edit, 6);
        // The key makes abcdefx with the cursor at 7, and the cut goes back from there to ab. Text
        // that was too long before the edit is thus shortened along with the new character.
        typeText(&edit, QStringLiteral("x"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("ab"));
        QCOMPARE(edit.textCursor().position(), 2);
        QCOMPARE(spy.count(), 1);
    }

    // A cut re-sets plain text, so typed markup stays literal; typing under
    // the limit does not re-set and keeps the undo history.
    void markupAndUndo()
    {
        ScopedGuiCodec scoped(QTextCodec::codecForName("UTF-8"));
        TextEdit edit;
        edit.SetMaxTextLength(8);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);
        // The markup up to the closing tag is 8 bytes, just the limit, so the final y forces a
        // cut.
        typeText(&edit, QStringLiteral("<b>x</b>y"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("<b>x</b>"));
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("<b>x</b>"));

        // clear() also drops the undo history, so the undo checked below can come from the new
        // typing alone.
        edit.clear();
        edit.SetMaxTextLength(10);
        typeText(&edit, QStringLiteral("abc"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("abc"));
        QVERIFY(edit.document()->isUndoAvailable());
        // Qt merges letters typed in a row into one undo step, so a single undo empties the text.
        pressStandardKey(&edit, QKeySequence::Undo);
        QCOMPARE(edit.toPlainText(), QString());
        QCOMPARE(spy.last().at(0).toString(), QString());
    }

    void codecKeptFromConstruction_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<QString>("expected");
        const QString zhong = QString::fromUtf8("\xE4\xB8\xAD");
        const QString wen = QString::fromUtf8("\xE6\x96\x87");
        // The two characters take 4 bytes in GBK but 6 in UTF-8. With a limit of 4 the result
        // therefore tells which codec did the counting.
        QTest::newRow("built with GBK") << QByteArray("GBK") << QByteArray("UTF-8") << zhong + wen;
        QTest::newRow("built with UTF-8") << QByteArray("UTF-8") << QByteArray("GBK") << zhong;
    }
    void codecKeptFromConstruction()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, later);
        QFETCH(QString, expected);
        const QString zhong = QString::fromUtf8("\xE4\xB8\xAD");
        const QString wen = QString::fromUtf8("\xE6\x96\x87");
        ScopedGuiCodec atConstruction(QTextCodec::codecForName(built));
        TextEdit edit;
        // Changes the GUI codec while the widget already exists; the widget must go on counting
        // with the first one.
        ScopedGuiCodec afterwards(QTextCodec::codecForName(later));
        edit.SetMaxTextLength(4);
        typeText(&edit, zhong + wen);
        QCOMPARE(edit.toPlainText(), expected);
    }

    // No limit: a plain QTextEdit that may hold rich text, every change signalled.
    void withoutLimitRichTextStays()
    {
        TextEdit edit;
        QSignalSpy plain(&edit, &QTextEdit::textChanged);
        QSignalSpy spy(&edit, &TextEdit::SignalTextChanged);
        edit.setHtml(QStringLiteral("<table border=1><tr><td>a</td><td><b>b</b></td></tr></table>"));
        QTextCursor inCell(edit.document());
        // An empty block precedes the table, so one step to the next block lands in the first
        // cell.
        inCell.movePosition(QTextCursor::NextBlock);
        QVERIFY(inCell.currentTable());
        edit.setTextCursor(inCell);
        typeText(&edit, QStringLiteral("z"));
        QTextCursor check(edit.document());
        check.movePosition(QTextCursor::NextBlock);
        // If typing had re-set the content as plain text, the table would be gone here.
        QVERIFY(check.currentTable());
        QCOMPARE(check.currentTable()->columns(), 2);
        QCOMPARE(spy.count(), plain.count());
        QCOMPARE(spy.last().at(0).toString(), edit.toPlainText());
        QVERIFY(edit.toPlainText().contains(QLatin1Char('z')));
    }

    void tabMovesFocus()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* edit = new TextEdit(&window);
        auto* next = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(next);
        window.show();
        // A widget gets real focus only in the active window, so activation has to come before
        // setFocus().
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Tab);
        QTRY_VERIFY(next->hasFocus());
        // The Tab key must move the focus without leaving a tab character behind.
        QCOMPARE(edit->toPlainText(), QString());
    }

    void constructionAndBars()
    {
        TextEdit withText(QStringLiteral("hello"), nullptr);
        QCOMPARE(withText.toPlainText(), QStringLiteral("hello"));
        QVERIFY(withText.tabChangesFocus());
        // qobject_cast yields null for any other kind of scroll bar, so this proves that the
        // widget has installed its own.
        QVERIFY(qobject_cast<morvu::VerScrollBar*>(withText.verticalScrollBar()));
        QVERIFY(qobject_cast<morvu::HorScrollBar*>(withText.horizontalScrollBar()));
        QSignalSpy spy(&withText, &TextEdit::SignalTextChanged);
        withText.append(QStringLiteral("world"));
        QCOMPARE(spy.count(), 1);

        morvu::TextBrowser browser;
        QVERIFY(qobject_cast<morvu::VerScrollBar*>(browser.verticalScrollBar()));
        QVERIFY(qobject_cast<morvu::HorScrollBar*>(browser.horizontalScrollBar()));
        QVERIFY(browser.isReadOnly());
    }

    void look()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* edit = new TextEdit(&window);
        edit->setPlainText(QStringLiteral("Plain text in a TextEdit.\n").repeated(12));
        // The fixed height is too small for the twelve lines, which is what makes the vertical bar
        // appear.
        edit->setFixedSize(220, 140);
        auto* browser = new morvu::TextBrowser(&window);
        browser->setHtml(QStringLiteral("<h3>Notice</h3><p>The recording of <b>channel 2</b> has stopped.</p>"
                                        "<p><a href=\"#\">Open the folder</a></p>"));
        browser->setFixedSize(220, 140);
        layout->addWidget(edit);
        layout->addWidget(browser);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(edit->verticalScrollBar()->isVisible());
        BrenquilTest::saveGrab(&window, QStringLiteral("textedit"));
    }
};

BRENQUIL_TEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
