#ifndef BRENQUIL_DATETIME_TAGEDITDIALOG_H
#define BRENQUIL_DATETIME_TAGEDITDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QString>

namespace morvu {

class LineEdit;

// Names a tag of a recording: shows the tag's time read-only and an editable
// name of at most 40 bytes in the toolkit codec. Confirm reports a changed
// name (trimmed) with SignalSaveInput and refuses a blank one with a tool tip;
// every way of closing emits SignalClosed.
class BRENQUIL_EXPORT TagEditDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit TagEditDialog(QWidget* parent);
    ~TagEditDialog() override;

    void SetTagTime(const QString& time);
    // The name as the edit holds it (cut to the length limit) counts as the
    // unchanged name.
    void SetInputText(const QString& name);

Q_SIGNALS:
    void SignalSaveInput(QString strTime, QString strTagName);
    void SignalClosed();

public Q_SLOTS:
    void done(int result) override;

private:
    LineEdit* m_pTimeEdit;
    LineEdit* m_pNameEdit;
    QString m_strInputText;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TAGEDITDIALOG_H
