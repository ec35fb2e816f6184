/*
 * Shows a saved picture as a small notice at the bottom right, with a thumbnail and a link to its
 * folder; a double click opens it in a preview dialog. It reuses the frame, timer and hover
 * handling of InformationDlg but not its pages: SetFilePath writes straight into the widgets, and
 * the timer is started by emitting SignalReStartTime.
 */
#include "Dialogs/SnapshotInfoWnd.h"

#include "Dialogs/InformationDlg_p.h"
#include "Dialogs/SnapShotDialog.h"
#include "controls/PathComboBox.h"
#include "core/PictureReader_p.h"
#include "ui_UiSnapshotInfoWnd.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace morvu {

namespace {
const char placeholderPicture[] = ":images/Import/importStream.png";
} // namespace

SnapshotInfoWnd::SnapshotInfoWnd(QWidget* parent) : InformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetPageChangeVisible(false);
}

SnapshotInfoWnd::~SnapshotInfoWnd() = default;

void SnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& path, QWidget* parent)
{
    // Apart from InformationDlg's shared notice: each kind keeps its own.
    static QPointer<SnapshotInfoWnd> shared;
    QWidget* window = notice::parentWindow(parent);
    SnapshotInfoWnd* dlg = shared.data();
    if (dlg) {
        // Re-parenting hides a window and rebuilds its native window: only
        // when something changes.
        if (dlg->parentWidget() != window || dlg->windowFlags() != notice::windowFlags())
            dlg->setParent(window, notice::windowFlags());
    } else {
        dlg = new SnapshotInfoWnd(window);
        shared = dlg;
        // Applies to close() only. The timeout and the double click merely hide the notice, so the
        // same object serves the next picture.
        dlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    notice::moveToScreenRightBottom(dlg, parent);
    dlg->SetFilePath(path);
    dlg->show();
    emit dlg->SignalReStartTime();
}

void SnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    TextBrowser* browser = ui->m_pLabelPath;
    if (path.isEmpty()) {
        browser->clear();
    } else {
        const int width = browser->contentsRect().width() - 8;
        const QString elided = QFontMetrics(font()).elidedText(path, Qt::ElideMiddle, width, Qt::TextShowMnemonic);
        // Only the shown text is shortened in the middle; the link is built from the full path.
        browser->setText(notice::folderLink(path, elided, QStringLiteral("color: rgb(255, 255, 255);")));
    }

    QLabel* picture = ui->m_pLabelPic;
    // An empty path counts as missing and gets the placeholder as well.
    if (QFileInfo::exists(path))
        picture->setPixmap(QPixmap::fromImage(picture::readPicture(path)));
    else
        picture->setPixmap(QPixmap(QString::fromLatin1(placeholderPicture)));
}

void SnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // One preview dialog serves all notices. It is built again only after its parent window has
    // taken it along, and otherwise just receives the new path.
    static QPointer<SnapShotDialog> preview;
    if (!preview)
        preview = new SnapShotDialog(parentWidget());
    preview->SetSnapFile(m_strFilePath);
    preview->show();
    hide();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace morvu
