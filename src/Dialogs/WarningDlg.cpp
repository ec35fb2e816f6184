/*
 * Shows a titled message, optionally with a picture, in a dialog that sizes itself to its content.
 * The static functions build it on the heap, fill it in and run it through execHeapDialog, which
 * deletes it and returns the result. The size is worked out in showEvent, so title, text, image
 * and buttons should be set before the dialog is shown.
 */
#include "Dialogs/WarningDlg.h"
#include "Dialogs/HeapDialog_p.h"

#include "ui_WarnDlgClass.h"
#include "windows/BaseTitle.h"

#include <QLayout>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace morvu {

namespace {
const int smallestWidth = 302;
const int smallestHeight = 227;

// The height the dialog's column gives a bar when there is room: what
// QWidgetItem asks for.
int barHeight(const QWidget* bar)
{
    if (!bar || bar->isHidden())
        return 0;
    // The minimum is applied last and so wins over the maximum: a hint of 40 with a maximum of 36
    // gives 36, and a minimum of 38 would raise that to 38.
    return bar->sizeHint()
        .expandedTo(bar->minimumSizeHint())
        .boundedTo(bar->maximumSize())
        .expandedTo(bar->minimumSize())
        .height();
}

} // namespace

WarningDlg::WarningDlg(QWidget* parent, bool bShowBottom)
    : BaseDialog(false, false, false, false, true, false, false, parent),
      ui(new Ui_WarnDlgClass)
{
    ui->setupUi(getSetupUiWidget());
    setBottomVisible(bShowBottom);
    setCancelButtonVisible(bShowBottom);
    setConfirmButtonVisible(bShowBottom);
}

WarningDlg::~WarningDlg()
{
    delete ui;
}

int WarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    auto* dlg = new WarningDlg(parent, true);
    dlg->setWindowTitle(title);
    dlg->setTitle(title);
    dlg->SetText(text);
    dlg->setCloseButtonVisible(true);
    // The constructor turned both bottom buttons on; a plain message keeps only the cancel button,
    // renamed below.
    dlg->setConfirmButtonVisible(false);
    dlg->setCancelButtonText(tr("Close"));
    return execHeapDialog(dlg);
}

int WarningDlg::ShowMessageInfo(const QString& title, const QStringList& list, QWidget* parent)
{
    // Each entry gets its own line. UpdateSize turns word wrap off, so the longest entry sets the
    // width.
    return ShowMessageInfo(title, list.join(QLatin1Char('\n')), parent);
}

int WarningDlg::ShowMessageInfo(const QString& title, const QString& text, const QImage& image, QWidget* parent)
{
    auto* dlg = new WarningDlg(parent, true);
    dlg->setWindowTitle(title);
    dlg->setTitle(title);
    dlg->SetImage(image);
    dlg->SetText(text);
    dlg->setCloseButtonVisible(true);
    dlg->setConfirmButtonVisible(false);
    dlg->setCancelButtonText(tr("Close"));
    return execHeapDialog(dlg);
}

int WarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    auto* dlg = new WarningDlg(parent, true);
    dlg->setTitle(title);
    dlg->SetText(text);
    dlg->setCloseButtonVisible(true);
    // Both bottom buttons stay on here, and the caller gets the result of exec.
    return execHeapDialog(dlg);
}

void WarningDlg::SetText(const QString& text)
{
    ui->m_pInfoLabel->setText(text);
}

void WarningDlg::SetImage(const QImage& image)
{
    // The fixed size makes the picture count in the form's minimum size, from which UpdateSize
    // derives the dialog's size.
    ui->m_pIconLabel->setFixedSize(image.size());
    ui->m_pIconLabel->setPixmap(QPixmap::fromImage(image));
}

void WarningDlg::showEvent(QShowEvent* event)
{
    // The widget already counts as visible when its show event arrives, so the check in UpdateSize
    // lets this call through.
    UpdateSize();
    BaseDialog::showEvent(event);
}

void WarningDlg::UpdateSize()
{
    if (!isVisible())
        return;
    const QMargins outer = toplevelContentsMargins();
    // setWordWrap always drops the label's cached size, so only when needed.
    if (ui->m_pInfoLabel->wordWrap())
        ui->m_pInfoLabel->setWordWrap(false);
    // Brings the layout up to date with the current text and image before its minimum size is
    // read.
    ui->gridLayout->activate();
    const QSize form = ui->gridLayout->totalMinimumSize();
    // With outer margins of 10 on each side and a form 400 wide this gives 10 + 50 + 400 + 10 =
    // 470. A form 100 wide gives 170, which is raised to 302 at the end.
    const int width = outer.left() + 50 + form.width() + outer.right();
    const int content =
        ui->gridLayout->hasHeightForWidth() ? ui->gridLayout->totalHeightForWidth(width) : form.height();
    // The title and bottom bars and the centre's own margins share the height
    // with the text; left out, a dozen lines would be cut off.
    int around = barHeight(baseTitle()) + barHeight(getBottomWidget());
    // Looked up by object name; if no layout has that name, no margins are added.
    if (const QLayout* centre = findChild<QLayout*>(QStringLiteral("BorderLayout"))) {
        const QMargins m = centre->contentsMargins();
        around += m.top() + m.bottom();
    }
    // With margins of 10, a content of 300 and 90 around it, the height is 410. Being fixed, the
    // size can't be changed by dragging the window's edge.
    setFixedSize(qMax(width, smallestWidth), qMax(outer.top() + content + around + outer.bottom(), smallestHeight));
}

} // namespace morvu
