/*
 * Runs a small frameless box with an icon, a text and an OK and a cancel button. The static
 * functions build it on the heap, fill it in and pass it to execHeapDialog, which blocks until a
 * button ends it, deletes it and returns the result.
 */
#include "Dialogs/TipDialogWithButtom.h"
#include "Dialogs/HeapDialog_p.h"

#include "ui_TipDialogWithButtom.h"

#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace morvu {

TipDialogWithButtom::TipDialogWithButtom(QWidget* parent) : QDialog(parent), ui(new Ui_TipDialogWithButtom)
{
    ui->setupUi(this);
    initUi();
}

TipDialogWithButtom::~TipDialogWithButtom()
{
    delete ui;
}

void TipDialogWithButtom::initUi()
{
    setFixedSize(320, 168);
    // Replaces the whole set of window flags instead of adding to it. It is done before the box is
    // first shown, as changing flags hides a visible window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // These connections set what exec returns: 1 for OK, 0 for cancel.
    connect(ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TipDialogWithButtom::setIcon(const QString& path)
{
    ui->iconLabel->setPixmap(QPixmap(path));
}

void TipDialogWithButtom::setPixmapIcon(const QString& path)
{
    setIcon(path);
}

void TipDialogWithButtom::setText(const QString& text)
{
    ui->textLabel->setText(text);
}

void TipDialogWithButtom::setTitle(const QString& title)
{
    Q_UNUSED(title)
}

void TipDialogWithButtom::setCancelBtnVisible(bool visible)
{
    if (!visible)
        ui->cancelBtn->hide();
}

void TipDialogWithButtom::onClose()
{
    close();
}

bool TipDialogWithButtom::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

int TipDialogWithButtom::showMessageInfo(const QString& icon, const QString& text, QWidget* parent)
{
    auto* dlg = new TipDialogWithButtom(parent);
    dlg->setIcon(icon);
    dlg->setText(text);
    return execHeapDialog(dlg);
}

int TipDialogWithButtom::showWarnMessageInfo(const QString& icon, const QString& text, QWidget* parent)
{
    auto* dlg = new TipDialogWithButtom(parent);
    dlg->setIcon(icon);
    dlg->setText(text);
    // Leaves OK as the one button to answer with.
    dlg->setCancelBtnVisible(false);
    return execHeapDialog(dlg);
}

} // namespace morvu
