#include "controls/TextEdit.h"
#include "brenquil_logging_p.h"

#include "controls/ScrollBar.h"
#include "controls/TextByteCut_p.h"
#include "core/GuiTextCodec.h"

#include <QDebug>
#include <QTextCursor>

namespace morvu {

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent)
{
    init();
}

TextEdit::TextEdit(const QString& text, QWidget* parent) : QTextEdit(text, parent)
{
    init();
}

TextEdit::~TextEdit() = default;

void TextEdit::init()
{
    setTabChangesFocus(true);
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
    // Copied once: the host's byte fields are sized for the codec of the day
    // the edit was made.
    m_pTextCodec = GetGuiTextCodec();
    connect(this, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
}

void TextEdit::SetMaxTextLength(int length)
{
    if (length < -1) {
        // No text could fit such a limit.
        qCDebug(lcControls) << "TextEdit::SetMaxTextLength:" << length << "taken as -1 (no limit)";
        length = -1;
    }
    m_nMaxTextLength = length;
}

void TextEdit::OnTextChanged()
{
    if (m_nMaxTextLength < 0) {
        Q_EMIT SignalTextChanged(toPlainText());
        return;
    }
    const TextByteCut cut = CutTextToByteLimit(toPlainText(), textCursor().position(), m_nMaxTextLength, m_pTextCodec);
    if (cut.cut) {
        // Plain text: typed markup stays literal. Re-set only after a cut, so
        // ordinary typing keeps its undo history and costs no full re-layout.
        disconnect(this, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
        setPlainText(cut.text);
        connect(this, SIGNAL(textChanged()), this, SLOT(OnTextChanged()));
        QTextCursor cursor = textCursor();
        cursor.setPosition(cut.cursor);
        setTextCursor(cursor);
    }
    Q_EMIT SignalTextChanged(cut.text);
}

TextBrowser::TextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
}

TextBrowser::~TextBrowser() = default;

} // namespace morvu
