#ifndef BRENQUIL_CORE_GUITEXTCODEC_H
#define BRENQUIL_CORE_GUITEXTCODEC_H

#include "brenquil_global.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

class QTextCodec;

namespace morvu {

// The toolkit-wide text codec and locale. Both are taken from the system when
// the library loads. Set them before creating widgets: validators and text edits
// copy the codec, and the calendar takes the locale, when they are constructed.
// Not for use from several threads at once.

// Replaces the toolkit codec. A null codec is ignored (the current one stays).
BRENQUIL_EXPORT void InitGuiTextCodec(QTextCodec* codec);
BRENQUIL_EXPORT QTextCodec* GetGuiTextCodec();

BRENQUIL_EXPORT void InitGuiLocale(const QLocale& locale);
BRENQUIL_EXPORT QLocale GetGuiLocale();

// Decode a NUL-terminated text / encode a text with codec, or with the toolkit
// codec when codec is null.
BRENQUIL_EXPORT QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);
BRENQUIL_EXPORT QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec = nullptr);

} // namespace morvu

#endif // BRENQUIL_CORE_GUITEXTCODEC_H
