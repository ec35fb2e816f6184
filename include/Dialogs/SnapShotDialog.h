#ifndef BRENQUIL_DIALOGS_SNAPSHOTDIALOG_H
#define BRENQUIL_DIALOGS_SNAPSHOTDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"

#include <QString>
#include <QStringList>

class Ui_SnapshotDialogUi;

namespace morvu {

// Previews a picture file, scaled down to fit the preview on each side alone.
// The path combo box at the top picks the file through a file dialog; a file
// dropped on the preview becomes the chosen one. Every change reaches the
// preview one event-loop turn later. Pictures that cannot be read, and those
// larger than 16384 x 16384 pixels in total, leave the preview empty.
class BRENQUIL_EXPORT SnapShotDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit SnapShotDialog(QWidget* parent = nullptr);
    ~SnapShotDialog() override;

    // path becomes the combo box's only item.
    void SetSnapFile(const QString& path);

Q_SIGNALS:
    // A picture was shown, with its path.
    void SignalPreviewChanged(QString);

private Q_SLOTS:
    void OnComboBoxChanged(QString path);
    // Each path in turn becomes the only item, so the last one stays.
    void OnDragFile(QStringList strFileList);

private:
    Ui_SnapshotDialogUi* ui;
};

} // namespace morvu

#endif // BRENQUIL_DIALOGS_SNAPSHOTDIALOG_H
