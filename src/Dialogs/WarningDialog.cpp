/*
 * Shows a frameless message box that closes by its button or by its timer, and can mark a line
 * edit and a label with the same kind of message. The showWarningDialog overloads build a box, run
 * it through execHeapDialog and have it deleted later; getWarningDialog only builds it and hands
 * it over. Pictures are looked up in a map from type to path, so the paths must be set before
 * setText or markField needs one.
 */
#include "Dialogs/WarningDialog.h"
#include "Dialogs/HeapDialog_p.h"

#include "controls/MultiStateLineEdit.h"
#include "ui_WarningDialog.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace morvu {

namespace {
const int defaultMsec = 2000;

} // namespace

WarningDialog::WarningDialog(QWidget* parent) : QDialog(parent), ui(new Ui_WarningDialog)
{
    init(defaultMsec);
}

WarningDialog::WarningDialog(int msec, QWidget* parent) : QDialog(parent), ui(new Ui_WarningDialog)
{
    // Zero is a valid delay and closes the box as soon as the event loop handles timers; only a
    // negative value falls back to the default.
    init(msec < 0 ? defaultMsec : msec);
}

WarningDialog::WarningDialog(PictureType type, const QString& text, QWidget* parent)
    : QDialog(parent),
      ui(new Ui_WarningDialog)
{
    init(defaultMsec);
    setText(type, text);
}

WarningDialog::~WarningDialog()
{
    delete ui;
    ui = nullptr;
}

void WarningDialog::init(int msec)
{
    ui->setupUi(this);
    // Adds to the flags the dialog already has, so it stays a dialog window. The translucent
    // background set below relies on the frameless hint on Windows.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(ui->m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);
    resize(310, 120);
    setAttribute(Qt::WA_TranslucentBackground);
    // Counts from construction and repeats: a box shown again later closes at
    // the next tick.
    startTimer(msec, Qt::CoarseTimer);
}

void WarningDialog::setText(PictureType type, const QString& text)
{
    ui->m_labelWarnText->setText(text);
    const auto it = m_mapPicturePath.constFind(type);
    // A type without a registered path changes the text only; the picture label keeps what it had.
    if (it == m_mapPicturePath.constEnd())
        return;
    // Forced to 32 x 32 whatever the shape: a 64 x 48 file loses its proportions.
    const QImage image = QImage(it.value()).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ui->m_labelWarnPicture->setPixmap(QPixmap::fromImage(image));
}

void WarningDialog::setPictureTypeImagePath(const QStringList& paths)
{
    // The enum value is the index into the list, so the paths must come in enum order. With two
    // entries only the types with a value below 2 are set; the others keep what they had.
    for (int kind = Other; kind <= Error && kind < paths.size(); ++kind)
        m_mapPicturePath.insert(kind, paths.at(kind));
}

void WarningDialog::setPictureTypeImagePath(PictureType type, const QString& path)
{
    m_mapPicturePath.insert(type, path);
}

QString WarningDialog::getPictureTypeImagePath(PictureType type) const
{
    return m_mapPicturePath.value(type);
}

void WarningDialog::markField(PictureType type, MultiStateLineEdit* edit, QLabel* label)
{
    // Both widgets are needed: with just one of them given, neither is marked.
    if (!edit || !label)
        return;
    // Types other than Error and Warning leave the state of the edit alone but still get their
    // picture below. Nothing here resets the mark when the box closes.
    if (type == Error)
        edit->setLineEditState(MultiStateLineEdit::ERROR);
    else if (type == Warning)
        edit->setLineEditState(MultiStateLineEdit::TIP);
    // Scaled to the label's size at this moment; a later resize of the label does not load the
    // picture again. A type without a path gives a null image, which empties the label.
    const QImage image =
        QImage(getPictureTypeImagePath(type)).scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    label->setPixmap(QPixmap::fromImage(image));
}

WarningDialog* WarningDialog::getWarningDialog(PictureType type, const QString& text, QWidget* parent,
                                               MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                               const QSize& size)
{
    Q_UNUSED(size)
    auto* dlg = new WarningDialog(parent);
    // The paths go in first, because setText and markField both look up the picture by type.
    dlg->setPictureTypeImagePath(paths);
    dlg->setText(type, text);
    dlg->markField(type, edit, label);
    // The box is neither shown nor run here. The caller does that and, without a parent, also has
    // to delete it; its timer is already counting.
    return dlg;
}

WarningDialog* WarningDialog::getWarningDialog(int msec, PictureType type, const QString& text, QWidget* parent,
                                               MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                               const QSize& size)
{
    Q_UNUSED(size)
    auto* dlg = new WarningDialog(msec, parent);
    // Same order as in the overload without a delay: paths before the two calls that read them.
    dlg->setPictureTypeImagePath(paths);
    dlg->setText(type, text);
    dlg->markField(type, edit, label);
    return dlg;
}

int WarningDialog::showWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                     MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                     const QSize& size)
{
    WarningDialog* dlg = getWarningDialog(type, text, parent, edit, label, paths, size);
    // A position set before exec is kept; otherwise QDialog would place the box itself.
    dlg->move(pos);
    // Deletion waits for the event loop, so the box outlives this call for a moment. The result is
    // 0 when the box was closed by its timer or its button, and also when the parent was deleted
    // meanwhile.
    return execHeapDialog(dlg, HeapDialogDelete::Later);
}

int WarningDialog::showWarningDialog(PictureType type, const QString& text, QWidget* parent, MultiStateLineEdit* edit,
                                     QLabel* label, const QStringList& paths, const QSize& size)
{
    return execHeapDialog(getWarningDialog(type, text, parent, edit, label, paths, size), HeapDialogDelete::Later);
}

int WarningDialog::showWarningDialog(int msec, PictureType type, const QString& text, QWidget* parent,
                                     MultiStateLineEdit* edit, QLabel* label, const QStringList& paths,
                                     const QSize& size)
{
    return execHeapDialog(getWarningDialog(msec, type, text, parent, edit, label, paths, size),
                          HeapDialogDelete::Later);
}

int WarningDialog::showBigWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                        MultiStateLineEdit* edit, QLabel* label, const QStringList& paths)
{
    // The paths argument selects the overload that looks up its pictures in the list, not the one
    // below with built-in pictures.
    return showWarningDialog(pos, type, text, parent, edit, label, paths, QSize());
}

int WarningDialog::showBigWarningDialog(PictureType type, const QString& text, QWidget* parent,
                                        MultiStateLineEdit* edit, QLabel* label, const QStringList& paths)
{
    return showWarningDialog(type, text, parent, edit, label, paths, QSize());
}

void WarningDialog::showWarningDialog(const QPoint& pos, PictureType type, const QString& text, QWidget* parent,
                                      MultiStateLineEdit* edit, QLabel* label)
{
    // Unlike markField, this treats the edit and the label separately, so either may be null. The
    // pictures come from fixed resources at their own size, and types other than Error and Warning
    // change nothing.
    if (edit) {
        if (type == Error)
            edit->setLineEditState(MultiStateLineEdit::ERROR);
        else if (type == Warning)
            edit->setLineEditState(MultiStateLineEdit::TIP);
    }
    if (label) {
        if (type == Error)
            label->setPixmap(QPixmap(QStringLiteral(":/Pelmora/Public/Image/Public/error.png")));
        else if (type == Warning)
            label->setPixmap(QPixmap(QStringLiteral(":/Pelmora/Public/Image/Public/warn.png")));
    }
    // The marks above are already set when the box starts to block.
    auto* dlg = new WarningDialog(type, text, parent);
    dlg->move(pos);
    execHeapDialog(dlg, HeapDialogDelete::Later);
}

void WarningDialog::timerEvent(QTimerEvent* event)
{
    // The one timer started in init is what arrives here. Closing a visible dialog rejects it,
    // which ends a running exec with 0.
    Q_UNUSED(event)
    close();
}

void WarningDialog::onBtnClose()
{
    // exec returns only after this slot has finished, so the box still exists when the signal goes
    // out. A timed close does not emit it.
    close();
    emit signalWarnClose();
}

} // namespace morvu
