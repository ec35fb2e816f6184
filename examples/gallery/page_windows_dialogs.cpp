// Windows and dialogs page: the self-closing warning box beside the field it
// marks, the tip dialog, the wait dialogs, the snapshot preview, the progress
// dialog and the snapshot notice. Each is a window of its own: the page shows
// a picture of it taken while it is up, and buttons open the live ones.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

// The animated GIF writer of the tests (Qt reads GIF but cannot write it).
#include "../../tests/support/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Builds one section that shows each dialog as a picture in a three-column grid, above a row of
// buttons that open live ones. The dialogs are created around a hidden host window that carries
// the style sheet, put into the state to be shown, and handed to pictureOf(), which shows them off
// the screen, grabs them and, unless told to keep them, schedules their deletion. The files they
// display lie in one temporary folder that lasts as long as the program, because the live buttons
// read them again after the pictures are done.
const char dialogStyle[] =
    "morvu--BaseDialog { background: #ffffff; border: 1px solid #2b3a4a; }"
    "morvu--BaseTitle { background: #2b3a4a; }"
    "morvu--BaseTitle #labelTitle { color: #ffffff; font-weight: bold; }"
    "morvu--BaseTitle QToolButton { border: none; background: transparent; }"
    "#m_BaseDialogBottom { background: #eef1f5; border-top: 1px solid #d5dbe1; }"
    "#m_borderWidget { background: #fff6e8; border: 1px solid #e3a33b; border-radius: 6px; }"
    "#m_labelWarnText { color: #4a3510; }"
    "#m_btnClose { border: none; qproperty-text: \"\u00d7\"; color: #8a6a30; font-size: 16px; }"
    "morvu--MultiStateLineEdit[state=\"Error\"] { border: 1px solid #d0021b; background: #fff0f0; }"
    "morvu--MultiStateLineEdit[state=\"Tip\"] { border: 1px solid #e3a33b; background: #fff8ec; }"
    "morvu--SnapshotInfoWnd { background: #1f262d; border: 1px solid #46525e; }"
    "morvu--SnapshotInfoWnd #m_pLabelPath { background: transparent; }";

// Paths into the application's Qt resources. The warning boxes take the first two as the second
// and third entries of a list that starts with an empty path, so their order there matters.
const QString warnPicture = QStringLiteral(":/Pelmora/Public/Image/Public/warn.png");
const QString errorPicture = QStringLiteral(":/Pelmora/Public/Image/Public/error.png");
const QString spinPicture = QStringLiteral(":/Pelmora/Image/Pelmor/common_close_sm.png");

// The protected parts a host's subclass reaches.
struct WarningShot : morvu::WarningDialog
{
    using WarningDialog::getWarningDialog;
};
// The using-declaration makes the protected member callable from outside, both for the still at
// one half and for the timer behind the live button.
struct ProgressShot : morvu::Progress
{
    using Progress::OnProgressChanged;
};

// Files the page's dialogs show, for as long as the gallery runs.
QTemporaryDir& scratch()
{
    // Created on the first call and not during static initialisation; the folder and its files are
    // removed when the program ends.
    static QTemporaryDir dir;
    return dir;
}

// Shows a window without putting it on the screen, takes its picture and
// disposes of it.
QLabel* pictureOf(QWidget* window, bool keep = false)
{
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    // Posted events settle the layout, then a pass through the event loop lets queued calls and
    // timers that are due run before the picture is taken.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QLabel* picture = galleryPicture(window);
    window->hide();
    // Kept windows remain hidden with their parent, which deletes them. For the others deletion
    // waits for the event loop, so the pointer is still valid when this function returns.
    if (!keep)
        window->deleteLater();
    return picture;
}

// A field with its caption and a label for the warning's picture.
QWidget* markedField(QWidget* host, morvu::WarningDialog::PictureType type, const QString& text)
{
    auto* field = new QWidget(host);
    auto* row = new QHBoxLayout(field);
    row->addWidget(new QLabel(QStringLiteral("IP address")));
    auto* edit = new morvu::MultiStateLineEdit;
    // The error sample cannot be an address, as 300 is above 255; the warning sample is well
    // formed, which fits its message that the address is in use.
    edit->setText(type == morvu::WarningDialog::Error ? QStringLiteral("192.168.1.300") : QStringLiteral("10.0.0.1"));
    row->addWidget(edit);
    auto* mark = new QLabel;
    mark->setFixedSize(16, 16);
    row->addWidget(mark);
    field->ensurePolished();
    // This box is created only for what it does to the edit and the mark passed to it. The box
    // seen in the picture is a second one, made by the caller with null for both.
    auto* dlg = WarningShot::getWarningDialog(60000, type, text, host, edit, mark,
                                              {QString(), warnPicture, errorPicture}, QSize());
    dlg->deleteLater();
    return field;
}

QWidget* createDialogsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Warning box, tip dialog, wait, preview, progress and snapshot notice"));
    box->setStyleSheet(QString::fromUtf8(dialogStyle));
    auto* column = new QVBoxLayout(box);
    auto* grid = new QGridLayout;
    int cell = 0;
    // Places the panes row by row: cell 4 goes to row 4 / 3 = 1, column 4 % 3 = 1. The counter is
    // captured by reference, so this lambda must not outlive the function; the button handlers
    // below do not use it.
    auto add = [grid, &cell](const QString& caption, QWidget* picture) {
        auto* pane = new QWidget;
        auto* v = new QVBoxLayout(pane);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(galleryNote(caption));
        v->addWidget(picture);
        v->addStretch(1);
        grid->addWidget(pane, cell / 3, cell % 3, Qt::AlignTop | Qt::AlignLeft);
        ++cell;
    };

    // The host window that dresses the dialogs; it stays hidden.
    auto* host = new QWidget(box, Qt::Window);
    host->setStyleSheet(QString::fromUtf8(dialogStyle));
    auto* hostChild = new QWidget(host);

    for (auto type : {morvu::WarningDialog::Warning, morvu::WarningDialog::Error}) {
        const bool error = type == morvu::WarningDialog::Error;
        const QString text = error ? QStringLiteral("The address is not valid.")
                                   : QStringLiteral("The address is already in use by another camera.");
        auto* pane = new QWidget;
        auto* v = new QVBoxLayout(pane);
        v->setContentsMargins(0, 0, 0, 0);
        QWidget* field = markedField(host, type, text);
        // The field is kept, since it belongs to the host; the box pictured after it is disposed
        // of.
        v->addWidget(pictureOf(field, true));
        auto* dlg = WarningShot::getWarningDialog(60000, type, text, host, nullptr, nullptr,
                                                  {QString(), warnPicture, errorPicture}, QSize());
        v->addWidget(pictureOf(dlg));
        add(error ? QStringLiteral("WarningDialog: an error, its field marked")
                  : QStringLiteral("WarningDialog: a warning, its field marked"),
            pane);
    }

    for (bool cancel : {true, false}) {
        auto* tip = new morvu::TipDialogWithButtom(host);
        tip->setIcon(warnPicture);
        tip->setText(cancel ? QStringLiteral("Stop recording on the selected channels?")
                            : QStringLiteral("The export finished. The files are in the Export folder."));
        // The version with OK alone is the same dialog with its cancel button hidden, which has to
        // happen before the picture is taken.
        if (!cancel)
            tip->findChild<QPushButton*>(QStringLiteral("cancelBtn"))->hide();
        add(cancel ? QStringLiteral("TipDialogWithButtom: OK and Cancel")
                   : QStringLiteral("TipDialogWithButtom: OK alone"),
            pictureOf(tip));
    }

    const QString gif = scratch().filePath(QStringLiteral("wait.gif"));
    // The file must exist before the dialog is given its path, and the live "Wait" button uses it
    // again later.
    BrenquilTest::writeBytes(gif, BrenquilTest::gifBytes(48, 32, {QColor(43, 58, 74), QColor(90, 140, 190)}));
    auto* chase = new morvu::ChaseDialog(host, gif, QStringLiteral("Loading..."), true);
    chase->OnSetProgressValue(42);
    add(QStringLiteral("ChaseDialog: a GIF with 42 %"), pictureOf(chase));

    auto* spinner = new morvu::ChaseImageDialog(host, spinPicture, QStringLiteral("Loading..."));
    spinner->OnSetProgressValue(42);
    spinner->setStopBtnVisible(true);
    add(QStringLiteral("ChaseImageDialog: spinning, with its stop button"), pictureOf(spinner));

    const QString snapshot = scratch().filePath(QStringLiteral("Entrance 2024-05-14 08.15.02.png"));
    BrenquilTest::testPicture(640, 360, QColor(60, 130, 90)).save(snapshot);
    auto* preview = new morvu::SnapShotDialog(host);
    preview->resize(420, 340);
    preview->SetSnapFile(snapshot);
    // Shown here ahead of pictureOf(), because the preview is loaded by a queued call that needs
    // the event loop; the attribute is therefore set by hand first, or the dialog would flash up
    // on the screen.
    preview->setAttribute(Qt::WA_DontShowOnScreen, true);
    preview->show();
    QCoreApplication::processEvents(); // the queued preview
    add(QStringLiteral("SnapShotDialog with a picture"), pictureOf(preview));

    auto* progress = new ProgressShot;
    // Giving a parent without flags would turn the dialog into an embedded child; passing its
    // present flags on keeps it a window.
    progress->setParent(host, progress->windowFlags());
    progress->SetProgressText(QStringLiteral("Exporting recordings..."));
    // The argument is a fraction, not a percentage: 0.5 is half way.
    progress->OnProgressChanged(0.5f);
    add(QStringLiteral("Progress half way"), pictureOf(progress));

    morvu::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(snapshot, hostChild);
    // The call above returns no pointer that is used here, so the notice is looked up among the
    // host's descendants; if there is none, its cell is simply left out.
    if (auto* notice = host->findChild<morvu::SnapshotInfoWnd*>()) {
        // Taken off the screen before pictureOf() sets the attribute and shows it again out of
        // sight.
        notice->hide();
        add(QStringLiteral("SnapshotInfoWnd: the picture and a link to its folder"), pictureOf(notice, true));
    }
    column->addLayout(grid);

    column->addWidget(galleryNote(QStringLiteral(
        "The live dialogs: the warning box closes itself after two seconds; the wait dialog ends after three; the "
        "progress dialog accepts when it reaches the end.")));
    auto* buttons = new QHBoxLayout;
    // The connection stores a copy of the callable, and with it copies of the captured pointers
    // and paths, so they remain available after this function returns.
    auto addButton = [buttons](const QString& text, std::function<void()> call) {
        auto* b = new QPushButton(text);
        QObject::connect(b, &QPushButton::clicked, b, call);
        buttons->addWidget(b);
    };
    addButton(QStringLiteral("Warning box"), [host] {
        morvu::WarningDialog::showWarningDialog(morvu::WarningDialog::Warning, QStringLiteral("Saved."), host, nullptr,
                                                nullptr, {QString(), warnPicture, errorPicture}, QSize());
    });
    addButton(QStringLiteral("Tip dialog"), [host] {
        morvu::TipDialogWithButtom::showMessageInfo(warnPicture, QStringLiteral("Delete the recording?"), host);
    });
    addButton(QStringLiteral("Wait"), [host, gif] {
        morvu::ChaseDialog dlg(host, gif);
        // The dialog is the timer's context object: if it is closed before the three seconds are
        // over, it is destroyed and the pending call is dropped.
        QTimer::singleShot(3000, &dlg, &morvu::ChaseDialog::OnStopChaseByAccept);
        dlg.exec();
    });
    addButton(QStringLiteral("Progress"), [host] {
        ProgressShot dlg;
        dlg.setParent(host, dlg.windowFlags());
        // The timer is a child of the dialog and stops with it.
        auto* step = new QTimer(&dlg);
        float fraction = 0.0f;
        // Capturing locals by reference works because exec() keeps this function running for as
        // long as the timer ticks. Steps of 0.05 every 150 ms need about 20 ticks, or three
        // seconds, to reach 1.
        QObject::connect(step, &QTimer::timeout, &dlg, [&dlg, &fraction] { dlg.OnProgressChanged(fraction += 0.05f); });
        step->start(150);
        dlg.exec();
    });
    addButton(QStringLiteral("Snapshot notice"), [hostChild, snapshot] {
        morvu::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(snapshot, hostChild);
    });
    buttons->addStretch(1);
    column->addLayout(buttons);
    return box;
}

} // namespace

// Uses the page number and title that the window and message box sections also register under,
// with 60 as the last argument where those have 0 to 2.
static GalleryPageRegistrar dialogsSection(3, QStringLiteral("Windows and dialogs"), createDialogsSection, 60);
