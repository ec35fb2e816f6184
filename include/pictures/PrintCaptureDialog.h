#ifndef BRENQUIL_PICTURES_PRINTCAPTUREDIALOG_H
#define BRENQUIL_PICTURES_PRINTCAPTUREDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QDialog;
class QPrinter;
class QTextEdit;
class Ui_PrintClassUi;

namespace morvu {

// Prints a text edit's document on one printer kept for later prints, through
// the print dialog or a preview. Deleting the manager ends a print or preview
// dialog it still runs.
class BRENQUIL_EXPORT PrintManager : public QObject
{
    Q_OBJECT
public:
    explicit PrintManager(QObject* parent = nullptr);
    ~PrintManager() override;

    void Print(QTextEdit* edit);
    // Not used by the capture dialog; for hosts that want a preview.
    void PrintPreview(QTextEdit* edit);

private Q_SLOTS:
    void OnPrintPreview(QPrinter* printer);

private:
    void InitPrinter();

    QPrinter* m_pPrinter = nullptr;
    QPointer<QTextEdit> m_pPreviewEdit;
    QPointer<QDialog> m_pRunningDialog;
};

// A capture sheet: heading, time, camera name, a description the user types
// and the picture, printed with "Print". Set the texts and the picture path,
// then call loadPrint.
class BRENQUIL_EXPORT PrintCaptureDialog : public BaseDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ setTitleBackgroundColor WRITE setTitleBackgroundColor)
    Q_PROPERTY(QColor m_colorBackgroundName READ getNameBackgroundColor WRITE setNameBackgroundColor)
public:
    explicit PrintCaptureDialog(QWidget* parent = nullptr);
    ~PrintCaptureDialog() override;

    void setName(const QString& name);
    void setTime(const QString& time);
    void setPixmapPath(const QString& path);
    // Rebuilds the table, dropping a typed description.
    void loadPrint();

    // Both colour setters rebuild the table at once.
    void setTitleBackgroundColor(const QColor& color);
    QColor setTitleBackgroundColor() const;
    void setNameBackgroundColor(const QColor& color);
    QColor getNameBackgroundColor() const;

private Q_SLOTS:
    void onUpdateTextEdit();
    void onPreview();

private:
    Ui_PrintClassUi* ui;
    QString m_strName;
    QString m_strTime;
    QString m_strPixmapPath;
    QColor m_colorBackgroundTitle;
    QColor m_colorBackgroundName;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PRINTCAPTUREDIALOG_H
