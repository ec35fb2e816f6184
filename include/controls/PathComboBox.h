#ifndef BRENQUIL_CONTROLS_PATHCOMBOBOX_H
#define BRENQUIL_CONTROLS_PATHCOMBOBOX_H

#include "brenquil_global.h"

#include <QComboBox>
#include <QFileDialog>
#include <QString>

QT_BEGIN_NAMESPACE
class QKeyEvent;
class QMouseEvent;
QT_END_NAMESPACE

namespace morvu {

// An editable combo box for a file or folder path. Its arrow (the rightmost
// 23 px) opens the file dialog of the chosen mode in place of a list; the
// chosen paths become the items and, but for several files, the tool tip.
// The edit is a MultiStateLineEdit named "PathComboBox_LineEdit".
class BRENQUIL_EXPORT PathComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PathComboBox(QWidget* parent = nullptr);
    ~PathComboBox() override;

    // AnyFile saves, ExistingFile and ExistingFiles open, Directory picks a
    // folder; any other mode opens nothing.
    void SetFileMode(QFileDialog::FileMode mode);
    // Folder mode without a caption takes "Select Directory" for good.
    void SetTitle(const QString& title);
    void SetFilter(const QString& filter);
    // Where the dialog starts while the box is empty.
    void SetDirectory(const QString& directory);

    // Object name "pathComboBoxError" (true) or none, and a restyle.
    void setErrorState(bool error);

    void showPopup() override;

Q_SIGNALS:
    // false just before a dialog opens, true when the pop-up handling ends.
    void signalCloseMenuWidget(bool);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QFileDialog::FileMode m_eFileMode;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_PATHCOMBOBOX_H
