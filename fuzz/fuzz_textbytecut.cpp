// The byte cut of TextEdit over random UTF-16 (lone surrogates included), a
// few codecs, limits and cursors. It must end, fit and split no pair.
#include "controls/TextByteCut_p.h"

#include <QString>
#include <QTextCodec>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
int loneSurrogates(const QString& s)
{
    int n = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
            ++i;
        else if (s.at(i).isSurrogate())
            ++n;
    }
    return n;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    static QTextCodec* const codecs[] = {QTextCodec::codecForName("UTF-8"), QTextCodec::codecForName("UTF-16"),
                                         QTextCodec::codecForName("GBK"), QTextCodec::codecForName("ISO-2022-JP"),
                                         QTextCodec::codecForName("ISO-8859-1")};
    QTextCodec* codec = codecs[data[0] % 5];
    if (!codec)
        return 0;
    const int limit = int(int16_t(uint16_t(data[1] | (data[2] << 8))) % 300);
    const int cursor = int(uint16_t(data[3] | (data[4] << 8)));
    data += 5;
    size -= 5;
    QString text;
    text.resize(int(size / 2));
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(data[2 * i] | (data[2 * i + 1] << 8)));

    const morvu::TextByteCut r = morvu::CutTextToByteLimit(text, cursor, limit, codec);
    check(r.cursor >= 0 && r.cursor <= r.text.size());
    check(r.text.size() <= text.size());
    if (!r.cut) {
        check(r.text == text);
        return 0;
    }
    check(limit >= 0);
    check(r.text.isEmpty() || codec->fromUnicode(r.text).size() <= limit);
    // Removing whole code points never makes a new lone half. (Halves that
    // were lone already may meet and pair up, cursor between them.)
    const int lone = loneSurrogates(text);
    check(loneSurrogates(r.text) <= lone);
    if (lone == 0 && r.cursor > 0 && r.cursor < r.text.size())
        check(!(r.text.at(r.cursor - 1).isHighSurrogate() && r.text.at(r.cursor).isLowSurrogate()));
    return 0;
}
