#ifndef BRENQUIL_DIALOGS_WARNINGDLG_H
#define BRENQUIL_DIALOGS_WARNINGDLG_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QShowEvent;
class Ui_WarnDlgClass;

namespace morvu {

// The toolkit's modal message box: a dialog with only the close button on its
// title bar, an optional picture beside one text, and the bottom bar's buttons.
// Every show fixes its size to the text, never below 302 x 227: the text is
// never wrapped, so lines break only at newlines and a very long line can make
// the box wider than the screen.
//
// The title and the text labels render rich text when the text looks like
// markup: pass outside text (file names, device replies, ...) through
// Qt::convertFromPlainText() or QString::toHtmlEscaped() inside your own markup.
//
// The static calls run the box modally and return 1 when the user confirmed,
// 0 otherwise (Cancel or "Close", the close button, Escape, or the parent
// deleted while the box was open).
class BRENQUIL_EXPORT WarningDlg : public BaseDialog
{
    Q_OBJECT
public:
    explicit WarningDlg(QWidget* parent = nullptr, bool bShowBottom = true);
    ~WarningDlg() override;

    // Information with one button, "Close".
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    // One line per entry.
    static int ShowMessageInfo(const QString& title, const QStringList& list, QWidget* parent);
    // The picture stands left of the text, at its own size.
    static int ShowMessageInfo(const QString& title, const QString& text, const QImage& image, QWidget* parent);
    // A question with Confirm and Cancel.
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetText(const QString& text);
    void SetImage(const QImage& image);
    void UpdateSize();

    Ui_WarnDlgClass* ui;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_WARNINGDLG_H
