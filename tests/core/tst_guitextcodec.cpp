/*
 * Checks the process-wide GUI codec and locale, the text conversions that depend on them, and the
 * toolkit event classes. Codec and locale are recorded while the binary loads and later compared
 * with Qt's own values. cleanup puts the recorded codec back after every test function and data
 * row, so a test may install another one. The event tests first read numbers from bare objects,
 * then post events through Qt's queue to a small recording object.
 */
#include "TestFixture.h"

#include "core/Event.h"
#include "core/GuiTextCodec.h"

#include <QTextCodec>

namespace {
// Read by this binary's static initialisers, which run after the library's, before
// the fixture replaces the locale.
QTextCodec* const loadedCodec = morvu::GetGuiTextCodec();
const QLocale loadedLocale = morvu::GetGuiLocale();
const QLocale systemLocale = QLocale::system();

// Every user event lands in types but only a GUIToolkEvent adds to states, so the lists can differ
// in length: two toolkit events and one plain Event give three types and two states.
class Receiver : public QObject
{
public:
    QList<int> states;
    QList<int> types;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            types << e->type();
            if (auto* toolkit = dynamic_cast<morvu::GUIToolkEvent*>(e))
                states << toolkit->GetStateType();
            return true;
        }
        return QObject::event(e);
    }
};
} // namespace

class TestGuiTextCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { morvu::InitGuiTextCodec(loadedCodec); }

    void valuesAfterLoading()
    {
        QVERIFY(loadedCodec);
        QCOMPARE(loadedCodec, QTextCodec::codecForLocale());
        QCOMPARE(loadedLocale, systemLocale);
        // Under LANG=C.UTF-8 the locale codec is UTF-8; under LANG=C Qt falls back
        // to an 8-bit one. Either way plain ASCII survives a round trip.
        const QString ascii = QStringLiteral("Camera 01");
        QCOMPARE(morvu::ConvertToUnicode(morvu::ConvertFromUnicode(ascii).constData()), ascii);
    }

    // toolkit names the codec installed globally, named the one passed as an argument. Each row's
    // text has different bytes under the two, so a conversion that picks the wrong codec fails.
    void conversions_data()
    {
        QTest::addColumn<QByteArray>("toolkit");
        QTest::addColumn<QByteArray>("named");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("toolkitBytes");
        QTest::addColumn<QByteArray>("namedBytes");
        QTest::newRow("utf8 vs latin1") << QByteArray("UTF-8") << QByteArray("ISO-8859-1")
                                        << QStringLiteral("caf\u00e9") << QByteArray("caf\xc3\xa9")
                                        << QByteArray("caf\xe9");
        // The byte literals are split because a hex escape swallows every hex digit after it: in
        // one literal, the "b" and "e" of "ber" would join \xfc.
        QTest::newRow("latin1 vs utf8") << QByteArray("ISO-8859-1") << QByteArray("UTF-8")
                                        << QStringLiteral("\u00fcber")
                                        << QByteArray("\xfc"
                                                      "ber")
                                        << QByteArray("\xc3\xbc"
                                                      "ber");
        QTest::newRow("gbk vs utf8") << QByteArray("GBK") << QByteArray("UTF-8") << QStringLiteral("\u4e2d")
                                     << QByteArray("\xd6\xd0") << QByteArray("\xe4\xb8\xad");
    }

    void conversions()
    {
        QFETCH(QByteArray, toolkit);
        QFETCH(QByteArray, named);
        QFETCH(QString, text);
        QFETCH(QByteArray, toolkitBytes);
        QFETCH(QByteArray, namedBytes);
        QTextCodec* toolkitCodec = QTextCodec::codecForName(toolkit);
        QTextCodec* namedCodec = QTextCodec::codecForName(named);
        QVERIFY(toolkitCodec && namedCodec);

        morvu::InitGuiTextCodec(toolkitCodec);
        QCOMPARE(morvu::GetGuiTextCodec(), toolkitCodec);
        QCOMPARE(morvu::ConvertFromUnicode(text), toolkitBytes);
        // A null codec argument falls back to the installed codec, so the bytes expected are those
        // of the call without an argument.
        QCOMPARE(morvu::ConvertFromUnicode(text, nullptr), toolkitBytes);
        QCOMPARE(morvu::ConvertFromUnicode(text, namedCodec), namedBytes);
        QCOMPARE(morvu::ConvertToUnicode(toolkitBytes.constData()), text);
        QCOMPARE(morvu::ConvertToUnicode(namedBytes.constData(), namedCodec), text);
    }

    void nullCodecIsRefused()
    {
        QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
        morvu::InitGuiTextCodec(utf8);
        // The message has to be announced before the call that logs it; the test also fails if it
        // never appears.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("null codec ignored")));
        morvu::InitGuiTextCodec(nullptr);
        QCOMPARE(morvu::GetGuiTextCodec(), utf8);
        QCOMPARE(morvu::ConvertFromUnicode(QStringLiteral("\u00e9")), QByteArray("\xc3\xa9"));
        // A null pointer gives an empty string. QCOMPARE does not tell a null QString from an
        // empty one.
        QCOMPARE(morvu::ConvertToUnicode(nullptr), QString());
    }

    void localeIsCopied()
    {
        const QLocale before = morvu::GetGuiLocale();
        QLocale german(QLocale::German, QLocale::Germany);
        morvu::InitGuiLocale(german);
        german = QLocale(QLocale::French, QLocale::France);
        QCOMPARE(morvu::GetGuiLocale(), QLocale(QLocale::German, QLocale::Germany));
        // cleanup restores the codec but not the locale, so the locale is put back here.
        morvu::InitGuiLocale(before);
    }

    void eventTypes()
    {
        const morvu::Event plain;
        QCOMPARE(int(plain.type()), 1000);
        morvu::Event copied(plain);
        QCOMPARE(int(copied.type()), 1000);

        const morvu::GUIToolkEvent checked(static_cast<morvu::GUIToolkEvent::UserEventType>(1));
        QCOMPARE(int(checked.type()), 1000);
        QCOMPARE(int(checked.GetStateType()), 1);
        morvu::GUIToolkEvent copy(checked);
        QCOMPARE(int(copy.type()), 1000);
        QCOMPARE(int(copy.GetStateType()), 1);
        // Starts as Unchecked (0), so the 1 read after the assignment must have come from checked.
        morvu::GUIToolkEvent assigned(morvu::GUIToolkEvent::Unchecked);
        assigned = checked;
        QCOMPARE(int(assigned.GetStateType()), 1);
        morvu::GUIToolkEvent moved(std::move(copy));
        QCOMPARE(int(moved.GetStateType()), 1);
        // Any stored number is kept as it is.
        const morvu::GUIToolkEvent odd(static_cast<morvu::GUIToolkEvent::UserEventType>(-7));
        QCOMPARE(int(odd.GetStateType()), -7);
    }

    // postEvent takes ownership of the heap events, and delivery waits for the event loop, which
    // QTRY_COMPARE keeps running until three have arrived or its timeout ends.
    void postedEventsReachTheReceiver()
    {
        Receiver receiver;
        QCoreApplication::postEvent(&receiver, new morvu::GUIToolkEvent(morvu::GUIToolkEvent::Checked));
        QCoreApplication::postEvent(&receiver, new morvu::Event);
        QCoreApplication::postEvent(&receiver, new morvu::GUIToolkEvent(morvu::GUIToolkEvent::Unchecked));
        QTRY_COMPARE(receiver.types.size(), 3);
        // Same type number; only the class tells them apart.
        QCOMPARE(receiver.types, (QList<int>{1000, 1000, 1000}));
        QCOMPARE(receiver.states, (QList<int>{1, 0}));
    }
};

BRENQUIL_TEST_MAIN(TestGuiTextCodec)
#include "tst_guitextcodec.moc"
