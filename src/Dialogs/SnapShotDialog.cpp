/*
 * Previews a picture file chosen in the path box or dropped on the image label. Both ways end in
 * the path box: SetSnapFile replaces its entry, and the index change it signals reaches
 * OnComboBoxChanged through the event loop, which loads the file, fits it to the label and reports
 * the path with SignalPreviewChanged.
 */
#include "Dialogs/SnapShotDialog.h"

#include "core/File.h"
#include "core/PictureReader_p.h"
#include "ui_SnapshotDialogUi.h"

#include <QFileDialog>
#include <QImage>
#include <QPixmap>

namespace morvu {

SnapShotDialog::SnapShotDialog(QWidget* parent) : BaseDialog(parent), ui(new Ui_SnapshotDialogUi)
{
    resize(800, 600);
    setTitle(tr("Snapshot"));
    setCloseButtonVisible(true);
    ui->setupUi(getSetupUiWidget());

    PathComboBox* combo = ui->m_pPathComboBox;
    combo->SetFileMode(QFileDialog::ExistingFile);
    combo->SetTitle(tr("Select File"));
    combo->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    // The text-carrying signal, so each queued call keeps the path it was
    // emitted for; by signature string, which raises no deprecation warning.
    connect(combo, SIGNAL(currentIndexChanged(const QString&)), this, SLOT(OnComboBoxChanged(QString)),
            Qt::QueuedConnection);

    auto* filter = new FileDragFilter(this);
    ui->m_pImageLabel->installEventFilter(filter);
    connect(filter, &FileDragFilter::SignalDragFileList, this, &SnapShotDialog::OnDragFile);
}

SnapShotDialog::~SnapShotDialog()
{
    delete ui;
}

void SnapShotDialog::SetSnapFile(const QString& path)
{
    // Clearing first makes the new path the only entry, so it becomes current and signals a change
    // even when the same path is set twice.
    ui->m_pPathComboBox->clear();
    ui->m_pPathComboBox->addItem(path, QVariant());
}

void SnapShotDialog::OnComboBoxChanged(QString path)
{
    QLabel* label = ui->m_pImageLabel;
    if (path.isEmpty()) {
        label->clear();
        return;
    }
    const QImage image = picture::readPicture(path);
    if (image.isNull()) {
        label->clear();
        return;
    }
    // Settles the layout now, so the label's width and height read next are current.
    ui->gridLayout->activate();
    // Each side is capped on its own and never enlarged: in a 600 x 400 label, 1920 x 1080 becomes
    // 600 x 400 and 300 x 900 becomes 300 x 400.
    const QSize target(qMin(label->width(), image.width()), qMin(label->height(), image.height()));
    const QImage scaled =
        image.size() == target ? image : image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A label with no width or height gives an empty target and so a null image. The previous
    // preview then stays and no signal goes out.
    if (scaled.isNull())
        return;
    label->setPixmap(QPixmap::fromImage(scaled));
    emit SignalPreviewChanged(path);
}

void SnapShotDialog::OnDragFile(QStringList strFileList)
{
    for (const QString& path : qAsConst(strFileList))
        SetSnapFile(path);
}

} // namespace morvu
