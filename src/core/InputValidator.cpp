#include "core/InputValidator.h"

#include "core/GuiTextCodec.h"

#include <QStringList>

namespace morvu {

namespace {

bool toOctet(const QString& part, uint* value = nullptr)
{
    bool ok = false;
    const uint v = part.toUInt(&ok, 10);
    if (value)
        *value = v;
    return ok && v <= 255;
}

// Dot parts that are all octets; values[3] holds the fourth.
bool parseOctets(const QString& text, uint values[4])
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!toOctet(parts.at(i), &values[i]))
            return false;
    }
    return true;
}

bool isHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

bool containsAny(const QString& text, const char* chars)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x80) {
            for (const char* p = chars; *p; ++p) {
                if (u == static_cast<uchar>(*p))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool ParseIp4(const QString& text)
{
    uint values[4];
    return parseOctets(text, values);
}

bool ParseIp4Detach0(const QString& text)
{
    uint values[4];
    return parseOctets(text, values) && values[3] != 0 && values[3] != 255;
}

bool IsIPv4Gateway(const QString& text)
{
    if (text.count(QLatin1Char('.')) != 3)
        return false;
    return text == QLatin1String("0.0.0.0") || ParseIp4Detach0(text);
}

bool IsAvailableIpv4(const QString& text)
{
    uint values[4];
    return parseOctets(text, values) && values[0] >= 1 && values[0] <= 223;
}

bool IsNetMask(const QString& text)
{
    static const QRegExp mask(QStringLiteral("(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
                                             "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
                                             "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
                                             "255\\.255\\.255\\.(252|248|240|224|192|128|0)"),
                              Qt::CaseSensitive, QRegExp::RegExp);
    QRegExp rx(mask); // matching keeps state in the object
    return rx.exactMatch(text);
}

bool ParseIpv4Multicast(const QString& text)
{
    // Anchored: a match must begin at position 0, and trying every later start
    // position on a long text would only waste time.
    static const QRegExp multicast(QStringLiteral("^(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"), Qt::CaseSensitive,
                                   QRegExp::RegExp);
    QRegExp rx(multicast);
    if (rx.indexIn(text, 0, QRegExp::CaretAtZero) != 0)
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = rx.cap(1 + 2 * i).toInt(&ok, 10);
        if (!ok)
            values[i] = 0;
        if (values[i] > 255)
            return false;
    }
    return values[0] >= 224 && values[0] <= 239;
}

bool IsMulticast(const QString& text)
{
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseIpv6(const QString& text)
{
    if (text.trimmed() == QLatin1String("::"))
        return true;

    QString s = text;
    const int zone = s.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        s.truncate(zone);

    const QStringList parts = s.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const int n = parts.size();
    if (n < 3 || n > 8)
        return false;

    const int compressions = s.count(QLatin1String("::")); // overlapping ones count
    if (n == 8 && compressions > 1)
        return false;
    if (compressions != 1 && n < (s.contains(QLatin1Char('.')) ? 7 : 8))
        return false;

    for (int i = n - 1; i >= 0; --i) {
        const QString& part = parts.at(i);
        if (!part.isEmpty()) {
            bool ok = false;
            const uint v = part.toUInt(&ok, 16);
            if (!(ok && v <= 0xFFFF) && !(i == n - 1 && ParseIp4(part)))
                return false;
        } else if (i == n - 1) {
            if (!parts.at(n - 2).isEmpty())
                return false;
        } else if (i == 0) {
            if (!parts.at(1).isEmpty())
                return false;
        }
    }
    return true;
}

bool ParseIpv6Multicast(const QString& text)
{
    return ParseIpv6(text);
}

QString IPToFullString(const QString& text)
{
    if (!ParseIp4(text))
        return QString();
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList full;
    for (const QString& part : parts)
        full << QString::asprintf("%03d", part.toInt(nullptr, 10));
    return full.join(QLatin1Char('.'));
}

QString FullStringToIP(const QString& text)
{
    QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 4)
        return text;
    for (QString& part : parts) {
        int zeros = 0;
        while (zeros < part.size() - 1 && part.at(zeros) == QLatin1Char('0'))
            ++zeros;
        part.remove(0, zeros);
    }
    return parts.join(QLatin1Char('.'));
}

bool ParseMacAddress(const QString& text)
{
    // The whole text must be "hh:hh:hh:hh:hh:hh".
    if (text.size() != 17)
        return false;
    for (int i = 0; i < 17; ++i) {
        const bool ok = (i % 3 == 2) ? text.at(i) == QLatin1Char(':') : isHexDigit(text.at(i));
        if (!ok)
            return false;
    }
    return true;
}

bool IsInputValid(const QString& text)
{
    return !containsAny(text, "'\\/:*?\"<>|");
}

bool IsInputValidV2(const QString& text)
{
    return !containsAny(text, "\\/:*?\"<>|");
}

bool IsCustomSplitType(struSplitTypeData::SplitType type)
{
    const int v = type;
    return (v >= 201 && v <= 205) || (v >= 300 && v <= 303) || v == 400;
}

bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type)
{
    const int v = type;
    return v >= 201 && v <= 205;
}

bool ParseMonthValid(int month, int day)
{
    if (month == 2 && (day == 30 || day == 31))
        return false;
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        return false;
    return true;
}

// ---------------------------------------------------------------------------

namespace {

// True when position i falls between the two halves of a surrogate pair.
bool splitsPair(const QString& text, int i)
{
    return i > 0 && i < text.size() && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
}

// One cut: the character before the cursor goes; at cursor 0 the last one goes
// and the cursor sits at the (new) end, as a line edit places a cursor of -1.
// A surrogate pair goes as one character: half of one is not text.
void cutOne(QString& text, int& cursor)
{
    if (cursor == 0)
        cursor = text.size();
    const int width = splitsPair(text, cursor - 1) ? 2 : 1;
    cursor -= width;
    text.remove(cursor, width);
}

// True when whether a match exists depends only on the matched characters: no
// anchors, word boundaries or lookahead. Such a match survives any cut outside
// it, which lets the cut-back skip over runs of cuts. Errs towards false.
bool isContextFree(const QRegExp& rx)
{
    switch (rx.patternSyntax()) {
    case QRegExp::FixedString:
    case QRegExp::Wildcard:
    case QRegExp::WildcardUnix:
        return true;
    case QRegExp::RegExp:
    case QRegExp::RegExp2:
        break;
    default:
        return false;
    }
    const QString p = rx.pattern();
    bool inClass = false;
    for (int i = 0; i < p.size(); ++i) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 < p.size()) {
                const QChar e = p.at(i + 1);
                if (!inClass && (e == QLatin1Char('b') || e == QLatin1Char('B')))
                    return false;
                ++i;
            }
        } else if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
        } else if (c == QLatin1Char('[')) {
            inClass = true;
            if (i + 1 < p.size() && p.at(i + 1) == QLatin1Char('^'))
                ++i; // negation, not an anchor
        } else if (c == QLatin1Char('^') || c == QLatin1Char('$')) {
            return false;
        } else if (c == QLatin1Char('(') && i + 2 < p.size() && p.at(i + 1) == QLatin1Char('?')
                   && (p.at(i + 2) == QLatin1Char('=') || p.at(i + 2) == QLatin1Char('!'))) {
            return false;
        }
    }
    return true;
}

} // namespace

RegExpValidator::RegExpValidator(int maxLength, QObject* parent)
    : QRegExpValidator(parent),
      m_nMaxLength(maxLength),
      m_pTextCodec(nullptr)
{
    InitValidator();
}

RegExpValidator::RegExpValidator(const QRegExp& forbidden, QObject* parent)
    : QRegExpValidator(forbidden, parent),
      m_nMaxLength(-1),
      m_pTextCodec(nullptr)
{
    InitValidator();
}

RegExpValidator::RegExpValidator(int maxLength, const QRegExp& forbidden, QObject* parent)
    : QRegExpValidator(forbidden, parent),
      m_nMaxLength(maxLength),
      m_pTextCodec(nullptr)
{
    InitValidator();
}

RegExpValidator::~RegExpValidator() = default;

void RegExpValidator::SetTextCodec(QTextCodec* codec)
{
    m_pTextCodec = codec;
}

void RegExpValidator::InitValidator()
{
    m_pTextCodec = GetGuiTextCodec();
}

// A line edit validates again after every change it is handed back, so cutting
// one character per call recursed once per character (a pasted text overflowed
// the stack). Everything is cut here in one call instead.
QValidator::State RegExpValidator::validate(QString& input, int& pos) const
{
    pos = qBound(0, pos, input.size());

    const auto tooLong = [this](const QString& text) {
        return m_nMaxLength >= 0 && ConvertFromUnicode(text, m_pTextCodec).size() > m_nMaxLength;
    };

    // Length: find the fewest cuts that make the text fit. Cuts first take the
    // characters before the cursor, then those from the end; the byte count
    // shrinks with every cut, so a binary search finds the count (in UTF-16
    // units; one more when the count would leave half a surrogate pair).
    const auto cutToLength = [&](QString& text, int& cursor) {
        if (!tooLong(text))
            return false;
        const QString head = text.left(cursor);
        const QString tail = text.mid(cursor);
        const int k = cursor;
        const auto afterCuts = [&](int cuts, int* newCursor) {
            if (cuts <= k) {
                *newCursor = k - cuts;
                return head.left(k - cuts) + tail;
            }
            *newCursor = text.size() - cuts;
            return tail.left(text.size() - cuts);
        };
        int lo = 1;
        int hi = text.size(); // all cut: empty text always ends the cutting
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            int c;
            if (tooLong(afterCuts(mid, &c)))
                lo = mid + 1;
            else
                hi = mid;
        }
        int c = 0;
        QString cutText = afterCuts(lo, &c);
        const bool halfPair = lo <= k ? splitsPair(head, k - lo) : splitsPair(tail, text.size() - lo);
        if (halfPair && lo < text.size())
            cutText = afterCuts(lo + 1, &c);
        text = cutText;
        cursor = c;
        return true;
    };

    QRegExp rx = regExp();
    const bool lengthOnly = rx.pattern() == QLatin1String(".*");
    const bool canMatch = !lengthOnly && rx.isValid();
    const bool contextFree = canMatch && isContextFree(rx);

    // Forbidden text: cut until it no longer matches or nothing is left.
    const auto cutForbidden = [&](QString& text, int& cursor) {
        bool cut = false;
        while (!text.isEmpty()) {
            const int q = rx.indexIn(text, 0, QRegExp::CaretAtZero);
            if (q < 0)
                break;
            cut = true;
            if (contextFree) {
                // The match [q, end) survives every cut that misses it: take
                // those in one go, then the first cut into the match.
                const int end = q + rx.matchedLength();
                if (cursor == 0)
                    cursor = text.size();
                if (q >= cursor) {
                    text.remove(0, cursor);
                    cursor = 0;
                    continue;
                }
                const int keep = splitsPair(text, end) ? end + 1 : end; // cut pairs whole
                if (keep < cursor) {
                    text.remove(keep, cursor - keep);
                    cursor = keep;
                    if (text.isEmpty())
                        break;
                }
            }
            cutOne(text, cursor);
        }
        return cut;
    };

    bool changed = false;
    for (;;) {
        changed |= cutToLength(input, pos);
        if (!canMatch || !cutForbidden(input, pos))
            break;
        changed = true;
        if (!tooLong(input))
            break;
    }

    if (changed)
        return Intermediate;
    if (lengthOnly)
        return QRegExpValidator::validate(input, pos);
    // Nothing was cut, so a match is left only when the text is empty and the
    // expression matches empty text.
    if (canMatch && input.isEmpty() && rx.indexIn(input, 0, QRegExp::CaretAtZero) != -1)
        return Intermediate;
    return Acceptable;
}

// ---------------------------------------------------------------------------

IntValidator::IntValidator(QObject* parent) : QIntValidator(parent) {}

IntValidator::IntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

IntValidator::~IntValidator() = default;

QValidator::State IntValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    const int low = bottom();
    if (input.contains(QLatin1Char(' ')))
        return Invalid;
    if (input.isEmpty())
        return Intermediate;
    if (low < 0 && input == QLatin1String("-"))
        return Intermediate;
    if (low == 0 && input.size() > 1 && input.startsWith(QLatin1Char('0')))
        return Invalid;
    if (low > 0 && input.startsWith(QLatin1Char('0')))
        return Invalid;
    bool ok = false;
    const int value = input.toInt(&ok, 10);
    if (!ok)
        return Invalid;
    if (value < 0 && low >= 0)
        return Invalid;
    if (value < low || value > top())
        return Invalid;
    return Acceptable;
}

} // namespace morvu
