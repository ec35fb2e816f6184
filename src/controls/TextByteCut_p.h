#ifndef BRENQUIL_CONTROLS_TEXTBYTECUT_P_H
#define BRENQUIL_CONTROLS_TEXTBYTECUT_P_H

// Internal: the byte-limit cut of TextEdit, kept free of widgets so it can be
// tested and fuzzed on its own. Header-only, so a fuzz build without the
// exported internals can still use it.
#include <QString>
#include <QTextCodec>

#include <algorithm>

namespace morvu {

struct TextByteCut
{
    QString text;     // what is left
    int cursor = 0;   // where the cursor goes in it
    bool cut = false; // whether anything was removed
};

// Shortens text until the codec gives at most limit bytes for it. Whole code
// points go, first those just before the cursor (the ones just typed or
// pasted), then, once the cursor is at the start, those at the end. Stops at
// the empty text, which some codecs cannot fit either (UTF-16 writes a byte
// order mark). A negative limit or no codec leaves the text alone.
//
// Byte counts of parts do not add up for every codec (marks, shift escapes),
// so whole candidate texts are encoded: a galloping search, then bisection,
// for the least removal that fits. That is a few encodes for a typed key and
// O(n log n) for a huge paste.
inline TextByteCut CutTextToByteLimit(const QString& text, int cursor, int limit, QTextCodec* codec)
{
    TextByteCut result;
    result.text = text;
    const int length = text.size();
    result.cursor = std::clamp(cursor, 0, length);
    if (limit < 0 || !codec)
        return result;
    // Stateless conversion each time: a codec's state must not leak between texts.
    auto fits = [codec, limit](const QString& s) {
        return codec->fromUnicode(s.constData(), s.size(), nullptr).size() <= limit;
    };
    if (fits(text))
        return result;

    // Never split a pair the cursor sits inside of.
    int p = result.cursor;
    if (p > 0 && p < length && text.at(p - 1).isHighSurrogate() && text.at(p).isLowSurrogate())
        ++p;
    const int tailLength = length - p;

    // Candidate for removing k code units (widened to whole code points):
    // k <= p takes them from before the cursor, beyond that from the end.
    struct Candidate
    {
        QString text;
        int cursor;
    };
    auto candidate = [&](int k) -> Candidate {
        if (k <= p) {
            int start = p - k;
            if (start > 0 && start < length && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
                --start;
            return {text.left(start) + text.midRef(p), start};
        }
        int keep = tailLength - (k - p);
        if (keep > 0 && keep < tailLength && text.at(p + keep - 1).isHighSurrogate()
            && text.at(p + keep).isLowSurrogate())
            --keep;
        return {text.mid(p, keep), 0};
    };

    const int total = length; // removing everything leaves the empty text
    Candidate best = candidate(total);
    if (fits(best.text)) {
        // lo never fits, hi always does.
        int lo = 0;
        int hi = total;
        for (int step = 1; step < total; step *= 2) {
            Candidate c = candidate(step);
            if (fits(c.text)) {
                hi = step;
                best = std::move(c);
                break;
            }
            lo = step;
            if (step > total / 2)
                break;
        }
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            Candidate c = candidate(mid);
            if (fits(c.text)) {
                hi = mid;
                best = std::move(c);
            } else {
                lo = mid;
            }
        }
    }
    result.text = std::move(best.text);
    result.cursor = std::min(best.cursor, int(result.text.size()));
    // An empty text that cannot fit has nothing to give up.
    result.cut = result.text.size() != length;
    return result;
}

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TEXTBYTECUT_P_H
