// Both validators with any text, cursor, limit, range and expression. The
// RegExpValidator's one-call cut-back must leave a text that fits and holds no
// forbidden match, must be stable when called again, and, for short texts,
// must equal the one-character rule repeated.
//
// Input: [0] codec and syntax, [1] limit (int8), [2..3] cursor (int16),
// [4..5] bottom (int16), [6..7] range width (uint16), [8] expression length
// (bit 7: use ".*"), the expression's bytes (Latin-1), then the text (UTF-8).
#include "ValidatorReference.h"
#include "core/InputValidator.h"

#include <QRegExp>
#include <QString>
#include <QTextCodec>

#include <cstdint>
#include <cstdlib>

using namespace morvu;

namespace {

void require(bool condition)
{
    if (!condition)
        abort();
}

int16_t int16At(const uint8_t* p)
{
    return int16_t(uint16_t(p[0]) | uint16_t(p[1]) << 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    static QTextCodec* const codecs[] = {QTextCodec::codecForName("UTF-8"), QTextCodec::codecForName("ISO-8859-1"),
                                         QTextCodec::codecForName("GBK")};
    static const QRegExp::PatternSyntax syntaxes[] = {QRegExp::RegExp, QRegExp::RegExp2, QRegExp::FixedString,
                                                      QRegExp::Wildcard};
    QTextCodec* codec = codecs[data[0] % 3];
    if (!codec)
        codec = codecs[0];
    const QRegExp::PatternSyntax syntax = syntaxes[(data[0] / 3) % 4];
    const int limit = int8_t(data[1]);
    int cursor = int16At(data + 2);
    const int bottom = int16At(data + 4);
    const int top = bottom + int(uint16_t(int16At(data + 6)));

    size_t offset = 9;
    QString pattern = QStringLiteral(".*");
    if (!(data[8] & 0x80)) {
        const size_t length = qMin<size_t>(data[8] % 16, size - offset);
        pattern = QString::fromLatin1(reinterpret_cast<const char*>(data + offset), int(length));
        offset += length;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + offset), int(size - offset));
    const QRegExp rx(pattern, Qt::CaseSensitive, syntax);

    // IntValidator: never changes text or cursor; Acceptable only in range.
    {
        IntValidator validator(bottom, top);
        QString input = text;
        int pos = cursor;
        const QValidator::State state = validator.validate(input, pos);
        require(input == text && pos == cursor);
        if (state == QValidator::Acceptable) {
            bool ok = false;
            const int value = text.toInt(&ok);
            require(ok && value >= bottom && value <= top);
        }
    }

    RegExpValidator validator(limit, rx);
    validator.SetTextCodec(codec);
    QString input = text;
    int pos = cursor;
    const QValidator::State state = validator.validate(input, pos);
    require(pos >= 0 && pos <= input.size());
    require(input.size() <= text.size());
    if (input != text)
        require(state == QValidator::Intermediate);
    if (!input.isEmpty()) {
        require(limit < 0 || codec->fromUnicode(input).size() <= limit);
        QRegExp probe(rx);
        require(pattern == QLatin1String(".*") || probe.indexIn(input) == -1);
    }
    const QString settled = input;
    validator.validate(input, pos);
    require(input == settled);

    // Short texts against the rule itself. The cursor sits between characters,
    // as in a line edit (fromUtf8 never yields lone surrogates).
    if (text.size() <= 24) {
        cursor = qBound(0, cursor, text.size());
        if (cursor > 0 && cursor < text.size() && text.at(cursor).isLowSurrogate())
            --cursor;
        const BrenquilTest::CutOutcome expected = BrenquilTest::referenceCutBack(text, cursor, limit, rx, codec);
        QString again = text;
        int at = cursor;
        validator.validate(again, at);
        require(again == expected.text);
        // With ".*" and nothing cut the answer is the base class's, which may
        // move the cursor (a wildcard or fixed-string ".*" need not match).
        if (pattern != QLatin1String(".*") || again != text)
            require(at == expected.cursor);
    }
    return 0;
}
