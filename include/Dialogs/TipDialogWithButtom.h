#ifndef BRENQUIL_DIALOGS_TIPDIALOGWITHBUTTOM_H
#define BRENQUIL_DIALOGS_TIPDIALOGWITHBUTTOM_H

#include "brenquil_global.h"

#include <QDialog>
#include <QString>

class Ui_TipDialogWithButtom;

namespace morvu {

// A fixed 320 x 168 frameless tool dialog: a 48 x 48 picture beside a wrapped
// text, a red OK and a white Cancel button. It carries its own style sheet, so
// it looks the same under any host style sheet.
//
// The text label renders rich text: escape outside text (Qt::convertFromPlainText
// or QString::toHtmlEscaped) before passing it.
class BRENQUIL_EXPORT TipDialogWithButtom : public QDialog
{
    Q_OBJECT
public:
    explicit TipDialogWithButtom(QWidget* parent = nullptr);
    ~TipDialogWithButtom() override;

    // The picture at its own size.
    void setIcon(const QString& path);
    void setPixmapIcon(const QString& path);
    void setText(const QString& text);
    // The dialog has no title text: does nothing.
    void setTitle(const QString& title);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // OK returns 1; Cancel, Escape or the parent deleted meanwhile return 0.
    static int showMessageInfo(const QString& icon, const QString& text, QWidget* parent);
    // The same with OK alone.
    static int showWarnMessageInfo(const QString& icon, const QString& text, QWidget* parent);

private Q_SLOTS:
    void onClose();

private:
    void initUi();
    void setCancelBtnVisible(bool visible);

    Ui_TipDialogWithButtom* ui;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_TIPDIALOGWITHBUTTOM_H
