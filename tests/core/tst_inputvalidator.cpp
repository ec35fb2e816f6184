/*
 * Tests the address, file name and date checks, the IP text converters, and the integer and
 * regular expression validators, mostly from data tables. The cutting of text that is too long or
 * forbidden gets the closest look: hand-worked rows and random inputs are both compared with a
 * reference that applies the rule one character at a time. The last tests drive the validator
 * through a real QLineEdit, by typing and by pasting. Codecs are set explicitly on most
 * validators, so their byte counts do not depend on the GUI codec of the moment.
 */
#include "TestFixture.h"
#include "ValidatorReference.h"

#include "core/GuiTextCodec.h"
#include "core/InputValidator.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTextCodec>

#include <climits>

using namespace morvu;

namespace {

using Predicate = bool (*)(const QString&);

// Turns the function name stored in a data row into a function pointer. A name missing from the
// table gives a null pointer, which predicates() checks before calling.
Predicate predicate(const QString& name)
{
    static const QHash<QString, Predicate> all = {
        {QStringLiteral("ParseIp4"), &ParseIp4},
        {QStringLiteral("ParseIp4Detach0"), &ParseIp4Detach0},
        {QStringLiteral("IsIPv4Gateway"), &IsIPv4Gateway},
        {QStringLiteral("IsAvailableIpv4"), &IsAvailableIpv4},
        {QStringLiteral("IsNetMask"), &IsNetMask},
        {QStringLiteral("ParseIpv4Multicast"), &ParseIpv4Multicast},
        {QStringLiteral("IsMulticast"), &IsMulticast},
        {QStringLiteral("ParseIpv6"), &ParseIpv6},
        {QStringLiteral("ParseIpv6Multicast"), &ParseIpv6Multicast},
        {QStringLiteral("ParseMacAddress"), &ParseMacAddress},
        {QStringLiteral("IsInputValid"), &IsInputValid},
        {QStringLiteral("IsInputValidV2"), &IsInputValidV2},
    };
    return all.value(name);
}

// Returns null when this Qt build lacks the codec. GBK is the one the tests expect may be absent,
// so they skip or leave it out.
QTextCodec* codec(const QByteArray& name)
{
    return QTextCodec::codecForName(name);
}

// The pattern that forbids nothing. As an expression ".*" matches every text, yet the validator is
// expected to accept text under it, so rows using it exercise the length limit alone.
QString any()
{
    return QStringLiteral(".*");
}

using BrenquilTest::CutOutcome;
using BrenquilTest::referenceCutBack;

// Records how deep the line edit nests its calls of validate.
class DepthRecordingValidator : public RegExpValidator
{
public:
    using RegExpValidator::RegExpValidator;
    State validate(QString& input, int& pos) const override
    {
        // The depth rises before the base class runs and falls after it returns, so m_maxDepth is
        // the largest number of calls open at once. Calls made one after another count as depth 1.
        ++m_depth;
        m_maxDepth = qMax(m_maxDepth, m_depth);
        const State state = RegExpValidator::validate(input, pos);
        --m_depth;
        return state;
    }
    int maxDepth() const { return m_maxDepth; }

private:
    // mutable because validate is const but has to count.
    mutable int m_depth = 0;
    mutable int m_maxDepth = 0;
};

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data; slots without such a
// partner run once.
class tst_InputValidator : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data();
    void predicates();
    void converters_data();
    void converters();
    void splitTypes_data();
    void splitTypes();
    void monthDay_data();
    void monthDay();

    void intValidator_data();
    void intValidator();

    void cutBack_data();
    void cutBack();
    void cutBackMatchesRepeatedRule();
    void codecTakenAtConstruction();
    void typingStopsAtLimit();
    void longPasteIsCutInOneGo_data();
    void longPasteIsCutInOneGo();
};

void tst_InputValidator::predicates_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    const auto row = [](const char* fn, const QString& text, bool expected) {
        QTest::addRow("%s(%s)", fn, qPrintable(text)) << QString::fromLatin1(fn) << text << expected;
    };

    // Exactly four parts are required, each 0 to 255. A trailing dot makes an empty fifth part,
    // and "1..3.4" has four parts but one of them is empty.
    row("ParseIp4", "1.2.3.4", true);
    row("ParseIp4", "255.255.255.255", true);
    row("ParseIp4", "1.2.3", false);
    row("ParseIp4", "1.2.3.4.", false);
    row("ParseIp4", "1..3.4", false);
    row("ParseIp4", "256.1.1.1", false);
    row("ParseIp4", "a.b.c.d", false);
    row("ParseIp4", "", false);
    // toUInt's rules decide an octet: blanks and a plus sign pass.
    row("ParseIp4", " 1.+2.3.4 ", true);
    row("ParseIp4", "-1.2.3.4", false);
    row("ParseIp4", QString::fromUtf8("\xd9\xa1.2.3.4"), false); // Arabic-Indic one

    // The last octet decides: 0 and 255 are refused although both are valid octets, while 256
    // fails because it is not an octet at all.
    row("ParseIp4Detach0", "10.0.0.1", true);
    row("ParseIp4Detach0", "10.0.0.0", false);
    row("ParseIp4Detach0", "10.0.0.255", false);
    row("ParseIp4Detach0", "10.0.0.256", false);

    row("IsIPv4Gateway", "0.0.0.0", true);
    row("IsIPv4Gateway", "10.0.0.0", false);
    row("IsIPv4Gateway", "10.0.0.255", false);
    row("IsIPv4Gateway", "10.0.0.1", true);
    row("IsIPv4Gateway", "0.0.0.0.0", false);

    // Here the first octet decides. 0 and 224 are refused while 1 and 223 pass, and a last octet
    // of 0 or 255 does no harm.
    row("IsAvailableIpv4", "0.1.2.3", false);
    row("IsAvailableIpv4", "224.0.0.1", false);
    row("IsAvailableIpv4", "223.255.255.255", true);
    row("IsAvailableIpv4", "1.0.0.0", true);

    row("IsNetMask", "255.255.255.0", true);
    row("IsNetMask", "0.0.0.0", true);
    row("IsNetMask", "128.0.0.0", true);
    row("IsNetMask", "255.255.255.252", true);
    row("IsNetMask", "255.255.255.254", false);
    row("IsNetMask", "255.255.255.255", false);
    row("IsNetMask", "255.0.255.0", false);
    row("IsNetMask", "255.255.255.000", false);
    row("IsNetMask", "255.255.255.0 ", false);

    row("ParseIpv4Multicast", "224.0.0.1", true);
    row("ParseIpv4Multicast", "239.255.255.255", true);
    row("ParseIpv4Multicast", "240.0.0.1", false);
    row("ParseIpv4Multicast", "223.0.0.1", false);
    row("ParseIpv4Multicast", "224.0.0.256", false);
    row("ParseIpv4Multicast", "224.0.0.1.7", true); // trailing text is not examined
    row("ParseIpv4Multicast", "224.1.1.1abc", true);
    row("ParseIpv4Multicast", " 224.0.0.1", false);
    row("ParseIpv4Multicast", "x224.0.0.1", false);

    // Blanks around the address and a zone such as %3 are accepted. "::" may stand once for
    // missing groups; without it eight groups are needed, where a dotted IPv4 ending counts as
    // two, as in six groups plus 1.2.3.4. A group has at most four hex digits.
    row("ParseIpv6", "::", true);
    row("ParseIpv6", " :: ", true);
    row("ParseIpv6", "::1", true);
    row("ParseIpv6", "1::", true);
    row("ParseIpv6", "fe80::1%3", true);
    row("ParseIpv6", "::ffff:1.2.3.4", true);
    row("ParseIpv6", "1:2:3:4:5:6:7:8", true);
    row("ParseIpv6", "1:2:3:4:5:6:1.2.3.4", true);
    row("ParseIpv6", "FFFF:abcd::", true);
    row("ParseIpv6", "1:2:3", false);
    row("ParseIpv6", "1:::2", false);
    row("ParseIpv6", "1::2::3", false);
    row("ParseIpv6", ":1:2:3:4:5:6:7", false);
    row("ParseIpv6", "1:2:3:4:5:6:7:", false);
    row("ParseIpv6", "fffff::", false);
    row("ParseIpv6", "1:2:3:4:5:6:7:8:9", false);
    row("ParseIpv6", "1.2.3.4::", false);
    row("ParseIpv6", "g::", false);
    row("ParseIpv6", "", false);

    // Any IPv6 text counts as multicast.
    row("ParseIpv6Multicast", "::1", true);
    row("ParseIpv6Multicast", "1:2:3", false);
    // True for either family: an IPv6 text passes whatever its address, an IPv4 text needs a
    // multicast first octet.
    row("IsMulticast", "::1", true);
    row("IsMulticast", "fe80::1%3", true);
    row("IsMulticast", "224.0.0.1", true);
    row("IsMulticast", "10.0.0.1", false);

    row("ParseMacAddress", "00:1A:2b:3C:4d:5E", true);
    row("ParseMacAddress", "00-1A-2b-3C-4d-5E", false);
    row("ParseMacAddress", "001A2b3C4d5E", false);
    row("ParseMacAddress", "00:1A:2b:3C:4d:5G", false);
    row("ParseMacAddress", "00:1A:2b:3C:4d:5E:", false);
    // Has the same 17 characters and five colons as a valid address, so it fails only if the width
    // of each group is checked.
    row("ParseMacAddress", "0:01A:2b:3C:4d:5E", false);

    row("IsInputValid", "name.txt", true);
    row("IsInputValid", "..", true); // a character filter, not a path check
    row("IsInputValid", "it's", false);
    // The apostrophe is where the two functions differ in these rows; the nine characters in the
    // loop below are refused by both.
    row("IsInputValidV2", "it's", true);
    for (const char* bad : {"a/b", "a|b", "a\\b", "a:b", "a*b", "a?b", "a\"b", "a<b", "a>b"}) {
        row("IsInputValid", QString::fromLatin1(bad), false);
        row("IsInputValidV2", QString::fromLatin1(bad), false);
    }
    row("IsInputValidV2", QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"), true);
}

void tst_InputValidator::predicates()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(bool, expected);
    const Predicate fn = predicate(function);
    QVERIFY(fn);
    QCOMPARE(fn(text), expected);
}

void tst_InputValidator::converters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("stripped");

    // full pads each octet to three digits and is empty when the text is not an address. stripped
    // drops leading zeros part by part and needs no valid address.
    QTest::newRow("address") << "10.0.0.1"
                             << "010.000.000.001"
                             << "10.0.0.1";
    QTest::newRow("spec example") << "0.1.22.255"
                                  << "000.001.022.255"
                                  << "0.1.22.255";
    QTest::newRow("full form") << "010.000.000.007"
                               << "010.000.000.007"
                               << "10.0.0.7";
    QTest::newRow("not an address") << "a.b"
                                    << ""
                                    << "a.b";
    // Stripping does not check for octets: "00a" becomes "a", and a part made of zeros keeps one
    // of them, so "000" becomes "0".
    QTest::newRow("four parts, not octets") << "00a.0.00.000"
                                            << ""
                                            << "a.0.0.0";
    QTest::newRow("empty parts") << "..."
                                 << ""
                                 << "...";
}

void tst_InputValidator::converters()
{
    QFETCH(QString, text);
    QFETCH(QString, full);
    QFETCH(QString, stripped);
    QCOMPARE(IPToFullString(text), full);
    QCOMPARE(FullStringToIP(text), stripped);
    if (!full.isEmpty())
        QCOMPARE(FullStringToIP(full), FullStringToIP(text));
}

void tst_InputValidator::splitTypes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("configurable");

    // Each entry is value, custom, configurable. The numbers sit on the edges of the ranges: 201
    // to 205 is custom and configurable, 300 to 303 and 400 are custom only, and neighbours such
    // as 200, 206, 304 and 401 are neither.
    const int values[][3] = {
        {0, 0, 0},   {1, 0, 0},   {18, 0, 0},  {108, 0, 0}, {200, 0, 0},     {201, 1, 1},
        {205, 1, 1}, {206, 0, 0}, {299, 0, 0}, {300, 1, 0}, {303, 1, 0},     {304, 0, 0},
        {399, 0, 0}, {400, 1, 0}, {401, 0, 0}, {-1, 0, 0},  {INT_MAX, 0, 0}, {INT_MIN, 0, 0},
    };
    for (const auto& v : values)
        QTest::addRow("%d", v[0]) << v[0] << bool(v[1]) << bool(v[2]);
}

void tst_InputValidator::splitTypes()
{
    QFETCH(int, value);
    QFETCH(bool, custom);
    QFETCH(bool, configurable);
    const auto type = static_cast<struSplitTypeData::SplitType>(value);
    QCOMPARE(IsCustomSplitType(type), custom);
    QCOMPARE(IsConfigurableCustomSplitType(type), configurable);
}

void tst_InputValidator::monthDay_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("expected");
    // The refused rows are days too high for a short month. 2/29 passes because no year is given,
    // and 1/0 and 13/40 pass too, so a true result does not prove that month and day are in range.
    const int rows[][3] = {{2, 29, 1},  {2, 30, 0}, {2, 31, 0}, {4, 31, 0}, {6, 31, 0}, {9, 31, 0},
                           {11, 31, 0}, {5, 31, 1}, {4, 30, 1}, {1, 0, 1},  {13, 40, 1}};
    for (const auto& r : rows)
        QTest::addRow("%d/%d", r[0], r[1]) << r[0] << r[1] << bool(r[2]);
}

void tst_InputValidator::monthDay()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, expected);
    QCOMPARE(ParseMonthValid(month, day), expected);
}

void tst_InputValidator::intValidator_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");

    const int A = QValidator::Acceptable, I = QValidator::Invalid, M = QValidator::Intermediate;
    const auto row = [](int b, int t, const char* in, int st) {
        QTest::addRow("%d..%d '%s'", b, t, in) << b << t << QString::fromLatin1(in) << st;
    };
    // With a bottom of 0 or more, a leading zero and a lone minus sign are Invalid. With a
    // negative bottom "05" is Acceptable, and "-" is Intermediate because a number may still
    // follow. Empty text is Intermediate, so a field can be cleared.
    row(0, 100, "0", A);
    row(0, 100, "100", A);
    row(0, 100, "05", I);
    row(0, 100, "-1", I);
    row(0, 100, "101", I);
    row(0, 100, "", M);
    row(0, 100, "1 0", I);
    row(0, 100, "-", I);
    row(0, 100, "1a", I);
    row(-10, 10, "-", M);
    row(-10, 10, "05", A);
    row(-10, 10, "-10", A);
    row(-10, 10, "-11", I);
    row(-10, 10, "11", I);
    // Below bottom is Invalid, so a two-digit minimum cannot be typed digit by digit.
    row(10, 99, "1", I);
    row(10, 99, "0", I);
    row(10, 99, "10", A);
    // Full int range: the smallest value has to be accepted, and 2147483648, one more than
    // INT_MAX, must be refused and not wrap round to a negative number.
    row(INT_MIN, INT_MAX, "-", M);
    row(INT_MIN, INT_MAX, "-2147483648", A);
    row(INT_MIN, INT_MAX, "2147483648", I);
}

void tst_InputValidator::intValidator()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(int, expected);

    IntValidator validator(bottom, top);
    QString text = input;
    // A position inside or at the end of most inputs; the checks below require that validate
    // changes neither the text nor the cursor.
    int pos = 1;
    QCOMPARE(int(validator.validate(text, pos)), expected);
    QCOMPARE(text, input);
    QCOMPARE(pos, 1);

    if (bottom == INT_MIN && top == INT_MAX) {
        IntValidator defaults; // QIntValidator's default range
        QCOMPARE(int(defaults.validate(text, pos)), expected);
    }
}

// The rule behind every row: while the text has more bytes than the limit or matches the pattern,
// remove the character before the cursor; with the cursor at 0, remove from the end and leave the
// cursor there. A cut gives Intermediate. Cursors count UTF-16 units, limits count bytes in the
// row's codec.
void tst_InputValidator::cutBack_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCursor");
    QTest::addColumn<int>("expectedState");

    const int A = QValidator::Acceptable, M = QValidator::Intermediate;
    const int RX = QRegExp::RegExp;
    // The :: is needed because the new local variable already hides the function inside its own
    // initialiser.
    const QString any = ::any();
    const QString e = QString::fromUtf8("\xc3\xa9");             // two bytes in UTF-8
    const QString zh = QString::fromUtf8("\xe4\xb8\xad");        // three in UTF-8, two in GBK
    const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80"); // a surrogate pair

    QTest::newRow("two-byte char fits") << QByteArray("UTF-8") << 4 << any << RX << "ab" + e << 3 << "ab" + e << 3 << A;
    QTest::newRow("one char over") << QByteArray("UTF-8") << 4 << any << RX << "ab" + e + "c" << 4 << "ab" + e << 3
                                   << M;
    QTest::newRow("forbidden typed at end") << QByteArray("UTF-8") << -1 << "[#]" << RX << "ab#" << 3 << "ab" << 2 << M;
    // The character before the cursor goes even when it is harmless: a#b|cd loses "b" first, still
    // matches, then loses "#", which leaves a|cd.
    QTest::newRow("cuts before cursor, not the forbidden char")
        << QByteArray("UTF-8") << -1 << "[#]" << RX << "a#bcd" << 3 << "acd" << 1 << M;
    QTest::newRow("cursor 0 cuts from the end")
        << QByteArray("UTF-8") << 3 << any << RX << "abcdef" << 0 << "abc" << 3 << M;
    // Eight bytes against a limit of 4: "b" and "a" go first, the cursor reaches 0, then "h" and
    // "g" go from the end, leaving "cdef" with the cursor at 4.
    QTest::newRow("before cursor, then from the end")
        << QByteArray("UTF-8") << 4 << any << RX << "abcdefgh" << 2 << "cdef" << 4 << M;
    // Removing "d" and "c" meets the limit with "ab#", but the pattern still matches, so "#" goes
    // too.
    QTest::newRow("length before forbidden")
        << QByteArray("UTF-8") << 3 << "[#]" << RX << "ab#cd" << 5 << "ab" << 2 << M;
    // A cut can create a new match: x#ay|a loses "y" and then "a", but the remaining "#" now
    // stands before the last "a" and matches again, so it goes as well.
    QTest::newRow("two-char expression") << QByteArray("UTF-8") << -1 << "#a" << RX << "x#aya" << 4 << "xa" << 1 << M;
    // The match is at the end but the cut starts at the cursor: "a" is removed, the cursor is at
    // 0, and then "#" goes from the end, leaving "b".
    QTest::newRow("end anchor") << QByteArray("UTF-8") << -1 << "#$" << RX << "ab#" << 1 << "b" << 1 << M;
    QTest::newRow("lookahead") << QByteArray("UTF-8") << -1 << "a(?=b)" << RX << "xab" << 1 << "a" << 1 << M;
    QTest::newRow("negated class") << QByteArray("UTF-8") << -1 << "[^0-9]" << RX << "12a34" << 5 << "12" << 2 << M;
    QTest::newRow("fixed string") << QByteArray("UTF-8") << -1 << "##" << int(QRegExp::FixedString) << "a##b" << 4
                                  << "a#" << 2 << M;
    // "x*" matches even empty text, so cutting stops when no character is left and the state stays
    // Intermediate.
    QTest::newRow("matches empty: ends at empty")
        << QByteArray("UTF-8") << -1 << "x*" << RX << "abc" << 1 << "" << 0 << M;
    QTest::newRow("matches empty, empty text") << QByteArray("UTF-8") << -1 << "x*" << RX << "" << 0 << "" << 0 << M;
    QTest::newRow("invalid expression never matches")
        << QByteArray("UTF-8") << -1 << "(" << RX << "a(b" << 2 << "a(b" << 2 << A;
    QTest::newRow("cursor past the end clamped")
        << QByteArray("UTF-8") << 2 << any << RX << "abcd" << 99 << "ab" << 2 << M;
    QTest::newRow("negative cursor clamped") << QByteArray("UTF-8") << 2 << any << RX << "abcd" << -5 << "ab" << 2 << M;
    QTest::newRow("negative limit means none")
        << QByteArray("UTF-8") << -7 << any << RX << "abcdef" << 6 << "abcdef" << 6 << A;
    QTest::newRow("limit 0") << QByteArray("UTF-8") << 0 << any << RX << "ab" << 1 << "" << 0 << M;
    QTest::newRow("surrogate pair kept") << QByteArray("UTF-8") << 5 << any << RX << "a" + smile + "b" << 4
                                         << "a" + smile << 3 << M;
    QTest::newRow("surrogate pair cut whole")
        << QByteArray("UTF-8") << 1 << any << RX << "a" + smile << 3 << "a" << 1 << M;
    QTest::newRow("surrogate pair at cursor 0")
        << QByteArray("UTF-8") << 2 << any << RX << "ab" + smile << 0 << "ab" << 2 << M;
    // QRegExp works on UTF-16 units, so "." matches just the first half of the emoji. The cut must
    // still take both halves together.
    QTest::newRow("match ends inside a pair")
        << QByteArray("UTF-8") << -1 << "#." << RX << "x#" + smile + "yz" << 6 << "x#" << 2 << M;
    QTest::newRow("latin1 one byte each")
        << QByteArray("ISO-8859-1") << 3 << any << RX << e + e + e << 3 << e + e + e << 3 << A;
    // Latin-1 has no such character and writes one replacement byte for it, so three of them count
    // as three bytes and one is cut.
    QTest::newRow("latin1 unencodable") << QByteArray("ISO-8859-1") << 2 << any << RX << zh + zh + zh << 3 << zh + zh
                                        << 2 << M;
    QTest::newRow("gbk two bytes") << QByteArray("GBK") << 4 << any << RX << zh + zh + zh << 3 << zh + zh << 2 << M;
}

void tst_InputValidator::cutBack()
{
    QFETCH(QByteArray, codecName);
    QFETCH(int, limit);
    QFETCH(QString, pattern);
    QFETCH(int, syntax);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);
    QFETCH(int, expectedState);

    QTextCodec* textCodec = codec(codecName);
    if (!textCodec)
        QSKIP("codec not available in this Qt");
    const QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::PatternSyntax(syntax));

    // The hand-worked expectation is what the one-character rule gives...
    const CutOutcome ref = referenceCutBack(text, cursor, limit, rx, textCodec);
    QCOMPARE(ref.text, expectedText);
    QCOMPARE(ref.cursor, expectedCursor);

    // ...and the validator reaches it in one call.
    RegExpValidator validator(limit, rx);
    // Set explicitly, so the limit is counted in the row's codec whatever GUI codec is installed.
    validator.SetTextCodec(textCodec);
    QString input = text;
    int pos = cursor;
    QCOMPARE(int(validator.validate(input, pos)), expectedState);
    QCOMPARE(input, expectedText);
    QCOMPARE(pos, expectedCursor);

    // The line edit's second call finds nothing more to cut; only an expression
    // that matches empty text still matches what is left.
    QRegExp probe(rx);
    // After "x*" has cut "abc" to nothing, the empty text still matches and stays Intermediate.
    // ".*" matches empty text as well but forbids nothing, so it is excluded: the "limit 0" row
    // ends empty and Acceptable.
    const bool emptyForbidden = input.isEmpty() && pattern != any() && probe.indexIn(input) != -1;
    const QString settled = input;
    QCOMPARE(validator.validate(input, pos), emptyForbidden ? QValidator::Intermediate : QValidator::Acceptable);
    QCOMPARE(input, settled);
}

void tst_InputValidator::cutBackMatchesRepeatedRule()
{
    const QStringList alphabet = {"a",
                                  "b",
                                  "#",
                                  "1",
                                  QString::fromUtf8("\xc3\xa9"),
                                  QString::fromUtf8("\xe4\xb8\xad"),
                                  QString::fromUtf8("\xf0\x9f\x98\x80")};
    // Anchors, lookahead, a word boundary and a back reference can start or stop matching when a
    // neighbouring character goes, so a shortcut that merely cuts out the match would differ from
    // the reference. "(" is invalid and never matches.
    const QStringList patterns = {".*", "[#]",    "[^a-z]", "#a", "a#|b", "a+#",   "^a",
                                  "#$", "a(?=#)", "\\b#",   "x*", "(",    "(a)\\1"};
    QList<QTextCodec*> codecs = {codec("UTF-8"), codec("ISO-8859-1")};
    if (QTextCodec* gbk = codec("GBK"))
        codecs << gbk;

    // The fixed seed gives the same 4000 cases on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 4000; ++round) {
        QString text;
        QList<int> boundaries = {0}; // cursors never split a surrogate pair, as in a line edit
        const int length = random.bounded(12);
        for (int i = 0; i < length; ++i) {
            text += alphabet.at(random.bounded(alphabet.size()));
            // Recording the size after each whole character skips the middle of a pair: "a"
            // followed by the emoji gives 0, 1 and 3.
            boundaries << text.size();
        }
        const int cursor = boundaries.at(random.bounded(boundaries.size()));
        // Gives -2 to 13. Negative values mean no limit, and texts of up to 11 characters can need
        // as many as 44 UTF-8 bytes, so many rounds have to cut.
        const int limit = random.bounded(-2, 14);
        const QRegExp rx(patterns.at(random.bounded(patterns.size())));
        QTextCodec* textCodec = codecs.at(random.bounded(codecs.size()));

        const CutOutcome ref = referenceCutBack(text, cursor, limit, rx, textCodec);
        RegExpValidator validator(limit, rx);
        validator.SetTextCodec(textCodec);
        QString input = text;
        int pos = cursor;
        const QValidator::State state = validator.validate(input, pos);
        const QByteArray what = QStringLiteral("text '%1' cursor %2 limit %3 pattern '%4' codec %5")
                                    .arg(text)
                                    .arg(cursor)
                                    .arg(limit)
                                    .arg(rx.pattern(), QString::fromLatin1(textCodec->name()))
                                    .toUtf8();
        QVERIFY2(input == ref.text, what.constData());
        QVERIFY2(pos == ref.cursor, what.constData());
        // Without a cut the state depends on the pattern: empty text under "x*" is Intermediate
        // though nothing was removed.
        if (ref.cut)
            QVERIFY2(state == QValidator::Intermediate, what.constData());
    }
}

// A validator keeps the GUI codec it found when it was built; installing another one later does
// not reach it. SetTextCodec is what changes an existing validator.
void tst_InputValidator::codecTakenAtConstruction()
{
    QTextCodec* const previous = GetGuiTextCodec();
    const QString e = QString::fromUtf8("\xc3\xa9");

    InitGuiTextCodec(codec("ISO-8859-1"));
    RegExpValidator validator(2);
    InitGuiTextCodec(codec("UTF-8"));

    QString input = e + e; // two bytes in Latin-1, four in UTF-8
    int pos = 2;
    QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);
    QCOMPARE(input, e + e);

    validator.SetTextCodec(codec("UTF-8"));
    // Same text and limit, but it now counts four bytes instead of two, so the last character is
    // cut.
    QCOMPARE(validator.validate(input, pos), QValidator::Intermediate);
    QCOMPARE(input, e);

    RegExpValidator later(2); // takes the codec of the moment
    input = e + e;
    pos = 2;
    QCOMPARE(later.validate(input, pos), QValidator::Intermediate);
    // This class has no cleanup slot, so the test puts the global codec back itself.
    InitGuiTextCodec(previous);
}

void tst_InputValidator::typingStopsAtLimit()
{
    QLineEdit edit;
    // The limit is 5 bytes. setValidator does not take ownership, so the line edit is made the
    // parent and deletes the validator.
    RegExpValidator* validator = new RegExpValidator(5, QRegExp(QStringLiteral("[#]")), &edit);
    validator->SetTextCodec(codec("UTF-8"));
    edit.setValidator(validator);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    const QString e = QString::fromUtf8("\xc3\xa9");
    // "#" is forbidden; the third é (6 bytes) and the final y do not fit.
    // (keyClicks takes ASCII only, so each character goes as a key with text.)
    for (const QChar c : e + "#" + e + e + "xy")
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Bytes by key: é makes 2, "#" is removed, é makes 4, the third é would make 6 and is removed,
    // "x" makes 5, and "y" would make 6 and is removed.
    QCOMPARE(edit.text(), e + e + "x");
    QVERIFY(edit.hasAcceptableInput());
}

// Every row pastes unit 32,767 times into a field limited to 16 bytes, and expectedText is what
// fits around the text already there.
void tst_InputValidator::longPasteIsCutInOneGo_data()
{
    QTest::addColumn<QByteArray>("codecName");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedCursor");

    const QString zh = QString::fromUtf8("\xe4\xb8\xad");
    QTest::newRow("utf8 ascii") << QByteArray("UTF-8") << QString() << 0 << "x" << QString(16, 'x') << 16;
    // Five characters take 15 bytes; a sixth would need 18.
    QTest::newRow("utf8 cjk") << QByteArray("UTF-8") << QString() << 0 << zh << zh.repeated(5) << 5;
    // The eight letters leave room for 8 bytes, so two characters of three bytes stay. The letters
    // after the cursor survive because the cut runs backwards from the end of the pasted text.
    QTest::newRow("utf8 cjk into the middle")
        << QByteArray("UTF-8") << "abcdefgh" << 4 << zh << "abcd" + zh + zh + "efgh" << 6;
    // The field is full already, so the whole paste is cut away and the cursor returns to 0.
    QTest::newRow("utf8 at start of a full field") << QByteArray("UTF-8") << "abcdefghijklmnop" << 0 << "x"
                                                   << "abcdefghijklmnop" << 0;
    QTest::newRow("latin1 cjk") << QByteArray("ISO-8859-1") << QString() << 0 << zh << zh.repeated(16) << 16;
    QTest::newRow("gbk cjk") << QByteArray("GBK") << QString() << 0 << zh << zh.repeated(8) << 8;
}

// Cutting one character per validation, each cut validated again from inside
// the line edit, takes a 32,767-character paste 32,751 calls deep (past the
// stack on small-stack platforms).
void tst_InputValidator::longPasteIsCutInOneGo()
{
    QFETCH(QByteArray, codecName);
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, unit);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);

    QTextCodec* textCodec = codec(codecName);
    if (!textCodec)
        QSKIP("codec not available in this Qt");

    QLineEdit edit;
    DepthRecordingValidator* validator = new DepthRecordingValidator(16, &edit);
    validator->SetTextCodec(textCodec);
    edit.setValidator(validator);
    // Set before the paste and never longer than 16 bytes, so this text is not cut and cannot
    // raise the recorded depth by cutting.
    edit.setText(initial);
    edit.setCursorPosition(cursor);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    QApplication::clipboard()->setText(unit.repeated(32767));
    // Makes sure that the clipboard holds the whole text, so a clipboard fault shows here and not
    // as a wrong cut below. 32,767 is also QLineEdit's default maximum length.
    QCOMPARE(QApplication::clipboard()->text().size(), 32767 * unit.size());
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit.text(), expectedText);
    QCOMPARE(edit.cursorPosition(), expectedCursor);
    QVERIFY(edit.hasAcceptableInput());
    // The cut text is validated once more from inside the first call, no deeper.
    QVERIFY2(validator->maxDepth() <= 2, QByteArray::number(validator->maxDepth()).constData());
    // The clipboard outlives this row, so the long text is not left on it.
    QApplication::clipboard()->clear();
}

BRENQUIL_TEST_MAIN(tst_InputValidator)
#include "tst_inputvalidator.moc"
