#ifndef BRENQUIL_TEST_VALIDATORREFERENCE_H
#define BRENQUIL_TEST_VALIDATORREFERENCE_H

// The byte-limit and forbidden-text rule of RegExpValidator, taken one
// character at a time as a line edit would by validating again after every
// change. Tests and the fuzz target compare the validator's one-call result
// against it. Header-only, so the fuzz build needs nothing else of the tests.
#include <QRegExp>
#include <QString>
#include <QTextCodec>

namespace BrenquilTest {

struct CutOutcome
{
    QString text;
    int cursor;
    bool cut;
};

// Until it cuts nothing more or the text is empty (a cursor of -1 lands at the
// end, as the line edit puts it).
inline CutOutcome referenceCutBack(QString text, int cursor, int maxLength, const QRegExp& forbidden,
                                   QTextCodec* textCodec)
{
    cursor = qBound(0, cursor, text.size());
    bool cut = false;
    while (!text.isEmpty()) {
        QRegExp rx(forbidden);
        const bool tooLong = maxLength >= 0 && textCodec->fromUnicode(text).size() > maxLength;
        const bool forbiddenFound = rx.pattern() != QLatin1String(".*") && rx.indexIn(text) != -1;
        if (!tooLong && !forbiddenFound)
            break;
        // The character before the cursor; at cursor 0 (position -1) the last.
        int at = cursor > 0 ? cursor - 1 : text.size() - 1;
        int width = 1;
        if (at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate()) {
            --at; // a surrogate pair is one character
            width = 2;
        }
        text.remove(at, width);
        cursor = cursor > 0 ? at : text.size();
        cut = true;
    }
    return {text, cursor, cut};
}

} // namespace BrenquilTest

#endif
