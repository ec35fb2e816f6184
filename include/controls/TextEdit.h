#ifndef BRENQUIL_CONTROLS_TEXTEDIT_H
#define BRENQUIL_CONTROLS_TEXTEDIT_H

#include "brenquil_global.h"

#include <QString>
#include <QTextBrowser>
#include <QTextEdit>

class QTextCodec;

namespace morvu {

// Multi-line editor with the toolkit's scroll bars; Tab moves the focus.
// SignalTextChanged carries the plain text after every change. An optional
// limit counts bytes in the toolkit codec as it was when the edit was built
// (set the codec with InitGuiTextCodec before creating the edit); over the
// limit the text just before the cursor goes first, then text from the end.
// Without a limit the edit is a plain QTextEdit and may hold rich text.
class BRENQUIL_EXPORT TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);
    TextEdit(const QString& text, QWidget* parent);
    ~TextEdit() override;

    // Bytes allowed, or -1 for no limit (any negative value means -1). The
    // current text is not trimmed until it next changes.
    void SetMaxTextLength(int length);

Q_SIGNALS:
    void SignalTextChanged(QString strText);

private Q_SLOTS:
    void OnTextChanged();

private:
    void init();

    int m_nMaxTextLength = -1;
    QTextCodec* m_pTextCodec = nullptr;
};

// A QTextBrowser with the toolkit's scroll bars.
class BRENQUIL_EXPORT TextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TextBrowser(QWidget* parent = nullptr);
    ~TextBrowser() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TEXTEDIT_H
