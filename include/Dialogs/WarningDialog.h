#ifndef BRENQUIL_DIALOGS_WARNINGDIALOG_H
#define BRENQUIL_DIALOGS_WARNINGDIALOG_H

#include "brenquil_global.h"

#include <QDialog>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QTimerEvent;
class Ui_WarningDialog;

namespace morvu {

class MultiStateLineEdit;

// A small frameless, translucent box (310 x 120) with a picture, a wrapped
// text and a close button that closes itself two seconds (or msec) after it was
// built; "m_borderWidget" is the visible box, dressed by the host's style sheet.
// The static calls run it modally and can mark the field it is about: the edit
// switches to its error or tip state and a label beside it shows the picture.
//
// The text label renders rich text: escape outside text (Qt::convertFromPlainText
// or QString::toHtmlEscaped) before passing it.
//
// Each static call returns 0 when the box closes by its timer, its close button
// or Escape, and also when the parent is deleted while the box is open.
class BRENQUIL_EXPORT WarningDialog : public QDialog
{
    Q_OBJECT
public:
    // The kinds of warning, each with its own picture path; a list of paths
    // is taken in this order.
    enum PictureType : int { Other = 0, Warning = 1, Error = 2 };
    Q_ENUM(PictureType)

    explicit WarningDialog(QWidget* parent = nullptr);
    // A negative msec takes the 2000-ms default (Qt would refuse to start the
    // timer and the box would never close).
    WarningDialog(int msec, QWidget* parent);
    WarningDialog(PictureType type, const QString& text, QWidget* parent);
    ~WarningDialog() override;

    // Sets the text and, when a path is stored for type, the picture (32 x 32).
    void setText(PictureType type, const QString& text);
    // Paths of kinds 0, 1 and 2, as far as the list reaches.
    void setPictureTypeImagePath(const QStringList& paths);
    void setPictureTypeImagePath(PictureType type, const QString& path);
    QString getPictureTypeImagePath(PictureType type) const;

    // The box at pos; edit and label are marked only when both are given, the
    // label with the picture scaled to its size. size has no effect.
    static int showWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                 MultiStateLineEdit* edit, QLabel* label, const QStringList& paths, const QSize& size);
    // The same where Qt places the box.
    static int showWarningDialog(PictureType type, const QString& text, QWidget* parent, MultiStateLineEdit* edit,
                                 QLabel* label, const QStringList& paths, const QSize& size);
    // The same, closing after msec.
    static int showWarningDialog(int msec, PictureType type, const QString& text, QWidget* parent,
                                 MultiStateLineEdit* edit, QLabel* label, const QStringList& paths, const QSize& size);
    static int showBigWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                    MultiStateLineEdit* edit, QLabel* label, const QStringList& paths);
    static int showBigWarningDialog(PictureType type, const QString& text, QWidget* parent, MultiStateLineEdit* edit,
                                    QLabel* label, const QStringList& paths);
    // With the built-in pictures: each of edit and label is marked when given,
    // the label with the unscaled error or warning picture. The box itself
    // shows only the text.
    static void showWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                  MultiStateLineEdit* edit, QLabel* label);

Q_SIGNALS:
    void signalWarnClose();

protected:
    static WarningDialog* getWarningDialog(PictureType type, const QString& text, QWidget* parent,
                                           MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                           const QSize& size);
    static WarningDialog* getWarningDialog(int msec, PictureType type, const QString& text, QWidget* parent,
                                           MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                           const QSize& size);

    // Any timer event of the box closes it.
    void timerEvent(QTimerEvent* event) override;

private Q_SLOTS:
    void onBtnClose();

private:
    void init(int msec);
    void markField(PictureType type, MultiStateLineEdit* edit, QLabel* label);

    Ui_WarningDialog* ui;
    QMap<int, QString> m_mapPicturePath;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_WARNINGDIALOG_H
