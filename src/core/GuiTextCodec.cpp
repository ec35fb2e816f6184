#include "core/GuiTextCodec.h"
#include "brenquil_logging_p.h"

#include <QDebug>
#include <QTextCodec>

namespace morvu {

namespace {
// Taken while the library loads; the codec belongs to Qt and is never freed.
QTextCodec* GuiTextCodec = QTextCodec::codecForLocale();
QLocale GuiLocale = QLocale::system();
} // namespace

void InitGuiTextCodec(QTextCodec* codec)
{
    // Every conversion dereferences the codec, so a null one would crash later.
    if (!codec) {
        qCDebug(lcCore) << "InitGuiTextCodec: null codec ignored, keeping" << GuiTextCodec->name();
        return;
    }
    GuiTextCodec = codec;
}

QTextCodec* GetGuiTextCodec()
{
    return GuiTextCodec;
}

void InitGuiLocale(const QLocale& locale)
{
    GuiLocale = locale;
}

QLocale GetGuiLocale()
{
    return GuiLocale;
}

QString ConvertToUnicode(const char* text, QTextCodec* codec)
{
    return (codec ? codec : GuiTextCodec)->toUnicode(text);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec)
{
    return (codec ? codec : GuiTextCodec)->fromUnicode(text);
}

} // namespace morvu
