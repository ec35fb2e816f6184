// TextEdit with a byte limit against a plain QTextEdit doing the same work:
// a paste far over the limit, and typing well under it.
#include "TestFixture.h"

#include "controls/TextEdit.h"
#include "core/GuiTextCodec.h"

#include <QTextCodec>
#include <QTextCursor>

#include <memory>

namespace {
using BrenquilTest::ScopedGuiCodec;

// The reference edit also hands out the plain text on every change, as a
// host listening to a plain QTextEdit would.
std::unique_ptr<QTextEdit> makeEdit(bool limited, int limit, int* changes)
{
    // Both branches count changes through the caller's int, which has to outlive the edit. The
    // tests declare it before the edit, so the edit is destroyed first.
    if (!limited) {
        auto edit = std::make_unique<QTextEdit>();
        QTextEdit* raw = edit.get();
        QObject::connect(raw, &QTextEdit::textChanged, raw, [changes] { ++*changes; });
        return edit;
    }
    auto edit = std::make_unique<morvu::TextEdit>();
    edit->SetMaxTextLength(limit);
    QObject::connect(edit.get(), &morvu::TextEdit::SignalTextChanged, edit.get(),
                     [changes](const QString&) { ++*changes; });
    return edit;
}

// textCursor() returns a copy, so moving it has no effect on the edit until setTextCursor() hands
// it back.
void moveToEnd(QTextEdit* edit)
{
    QTextCursor c = edit->textCursor();
    c.movePosition(QTextCursor::End);
    edit->setTextCursor(c);
}
} // namespace

class BenchTextEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pasteOverLimit_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<int>("length");
        QTest::addColumn<QChar>("character");
        const QChar ascii = QLatin1Char('a');
        // One UTF-16 unit that takes two bytes in GBK, so a limit of 1,000 bytes holds 500 of them
        // against 1,000 ASCII letters in UTF-8.
        const QChar cjk(0x4E2D);
        for (int length : {20000, 200000}) {
            for (bool limited : {false, true}) {
                const char* who = limited ? "TextEdit" : "QTextEdit";
                QTest::addRow("%s UTF-8 ASCII %d", who, length) << limited << QByteArray("UTF-8") << length << ascii;
                QTest::addRow("%s GBK CJK %d", who, length) << limited << QByteArray("GBK") << length << cjk;
            }
        }
    }
    void pasteOverLimit()
    {
        QFETCH(bool, limited);
        QFETCH(QByteArray, codec);
        QFETCH(int, length);
        QFETCH(QChar, character);
        // Set before the edit is built and kept until the test ends, so the limit and the final
        // check work with the same codec.
        ScopedGuiCodec scoped(QTextCodec::codecForName(codec));
        int changes = 0;
        std::unique_ptr<QTextEdit> edit = makeEdit(limited, 1000, &changes);
        edit->resize(400, 300);
        edit->show();
        // Waiting here keeps the first show and layout out of the measured paste.
        QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
        const QString text(length, character);
        // Measured once only: a second paste would land in an edit that is already full, which is
        // different work.
        QBENCHMARK_ONCE {
            edit->insertPlainText(text);
        }
        QVERIFY(changes > 0);
        if (limited)
            QVERIFY(QTextCodec::codecForName(codec)->fromUnicode(edit->toPlainText()).size() <= 1000);
    }

    void typingUnderLimit_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::newRow("QTextEdit") << false;
        QTest::newRow("TextEdit") << true;
    }
    void typingUnderLimit()
    {
        QFETCH(bool, limited);
        ScopedGuiCodec scoped(QTextCodec::codecForName("UTF-8"));
        int changes = 0;
        std::unique_ptr<QTextEdit> edit = makeEdit(limited, 100000, &changes);
        // 50,000 characters in lines of 80.
        QString line(79, QLatin1Char('x'));
        line += QLatin1Char('\n');
        // 79 letters and a newline, 625 times, make 50,000 characters, half of the limit of
        // 100,000.
        edit->setPlainText(line.repeated(625));
        edit->resize(400, 300);
        edit->show();
        QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
        moveToEnd(edit.get());
        // setPlainText() has already raised the counter, so only the changes from here on belong
        // to the keys.
        const int before = changes;
        // One result covers 1,000 keys; divide by 1,000 for the cost per key.
        QBENCHMARK {
            for (int i = 0; i < 1000; ++i)
                QTest::keyClick(edit.get(), Qt::Key_A);
        }
        // At least 1,000 and not exactly, because QBENCHMARK may run its body several times.
        QVERIFY(changes - before >= 1000);
        // The text keeps growing by 1,000 per pass. From 50,000 characters, 50 passes would reach
        // the limit and the run would no longer measure typing under it, so that fails here.
        QVERIFY(edit->toPlainText().size() < 100000);
    }
};

BRENQUIL_TEST_MAIN(BenchTextEdit)
#include "bench_textedit.moc"
