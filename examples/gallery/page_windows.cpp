// Windows and dialogs page: a frameless window with the dialog title bar, a
// dialog frame with a form and its corner grip, and the message box. Each is a
// real window; the page shows a rendering of it and opens the live one.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// What a host's style sheet gives the toolkit's frames.
const char frameStyle[] = "morvu--BaseDialog, #galleryWindow { background: #ffffff; border: 1px solid #2b3a4a; }"
                          "morvu--BaseTitle { background: #2b3a4a; }"
                          "morvu--BaseTitle #labelTitle { color: #ffffff; font-weight: bold; }"
                          "morvu--BaseTitle QToolButton { border: none; border-radius: 3px; background: transparent; }"
                          "morvu--BaseTitle QToolButton:hover { background: #43576b; }"
                          "morvu--BaseTitle QToolButton#btnClose:hover { background: #c9463d; }"
                          "#m_BaseDialogBottom { background: #eef1f5; border-top: 1px solid #d5dbe1; }"
                          "#m_pInfoLabel { color: #22303c; }";

// One value for each picture glyph() can draw. A new value needs a case there, as the switch has
// no default and would return a blank icon, and an entry in the table in decorate().
enum class Glyph { Option, Minimise, Maximise, Close };

// The host supplies the title buttons' pictures; these are drawn here.
QIcon glyph(Glyph g)
{
    QPixmap pix(16, 16);
    // A new pixmap has undefined contents, so it is cleared first; the title bar's colour then
    // shows through around the lines.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // White, to stand out on the dark title bar that frameStyle sets.
    p.setPen(QPen(Qt::white, 1.6));
    switch (g) {
    case Glyph::Option:
        for (int y : {4, 8, 12})
            p.drawLine(3, y, 13, y);
        break;
    case Glyph::Minimise:
        p.drawLine(3, 11, 13, 11);
        break;
    case Glyph::Maximise:
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case Glyph::Close:
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
        break;
    }
    return QIcon(pix);
}

// A blue disc with a white one inside. Both are centred on (8, 8): 1 + 14/2 and 5 + 6/2 give the
// same middle.
QIcon appIcon()
{
    QPixmap pix(16, 16);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x4a, 0x90, 0xd9));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(5, 5, 6, 6));
    return QIcon(pix);
}

// Finds the buttons by object name and passes over those a title bar lacks, so the same function
// serves the frameless window, the form dialog and the message boxes.
void decorate(morvu::BaseTitle* title)
{
    const std::pair<const char*, Glyph> buttons[] = {{"btnOption", Glyph::Option},
                                                     {"btnMin", Glyph::Minimise},
                                                     {"btnMax", Glyph::Maximise},
                                                     {"btnClose", Glyph::Close}};
    for (const auto& b : buttons) {
        if (auto* button = title->findChild<QToolButton*>(QString::fromLatin1(b.first)))
            button->setIcon(glyph(b.second));
    }
    title->setTitleIcon(appIcon());
}

// A picture of a window as it looks when shown, taken without putting it on
// the screen.
QLabel* rendering(QWidget* window)
{
    // Must be set before show(): the window is then polished and laid out like a visible one but
    // never reaches the screen.
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    // Delivers layout requests and other posted events, so the grab shows the final arrangement.
    QCoreApplication::sendPostedEvents();
    auto* label = new QLabel;
    label->setPixmap(window->grab());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden first and only then given back its normal attribute, so that a later show() or exec()
    // from a button puts the same window on the screen.
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    return label;
}

// A frameless window whose only frame is a BaseTitle, maximised and restored
// through the title bar's WidgetSizeFactory.
QWidget* makeFramelessWindow(QWidget* owner)
{
    // The owner only settles the lifetime, since it deletes the window with itself; the Qt::Window
    // flag keeps it a top-level window and not a child drawn inside the owner.
    auto* window = new QWidget(owner, Qt::Window | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("galleryWindow"));
    // Lets this plain widget paint the background and border that the style sheet gives to its
    // object name.
    window->setAttribute(Qt::WA_StyledBackground, true);
    window->setStyleSheet(QString::fromLatin1(frameStyle));
    auto* column = new QVBoxLayout(window);
    // One pixel on each side, the width of the border in frameStyle; without it the title and body
    // would cover the border.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    auto* title = new morvu::BaseTitle(window);
    title->setTitle(QStringLiteral("Live view - Entrance"));
    decorate(title);
    title->SetOpenDoubleClickEnable(true);
    column->addWidget(title);
    auto* body = new QLabel(QStringLiteral("Drag the title bar to move this window;\n"
                                           "double-click it or press the maximise button to maximise."));
    body->setAlignment(Qt::AlignCenter);
    body->setStyleSheet(QStringLiteral("background: #15202b; color: #c8d3de;"));
    // The stretch gives the body all spare height, while the title bar keeps its own.
    column->addWidget(body, 1);
    QObject::connect(title, &morvu::BaseTitle::signalMinButtonClicked, window, &QWidget::showMinimized);
    // The button runs the title bar's double-click slot, so both ways to maximise and restore
    // follow one path.
    QObject::connect(title, &morvu::BaseTitle::signalMaxButtonClicked, title, &morvu::FancyTitle::OnImitateDoubleClick);
    QObject::connect(title, &morvu::BaseTitle::signalCloseButtonClicked, window, &QWidget::close);
    window->resize(460, 240);
    return window;
}

// A dialog with a small form on its centre widget and the corner grip on.
morvu::BaseDialog* makeFormDialog(QWidget* owner)
{
    auto* dialog = new morvu::BaseDialog(true, false, false, true, true, true, true, owner);
    dialog->setStyleSheet(QString::fromLatin1(frameStyle));
    dialog->setTitle(QStringLiteral("Camera settings"));
    decorate(dialog->baseTitle());
    // The form goes on the dialog's own centre widget; the title bar and the bottom buttons are
    // the dialog's and stay outside this layout.
    QWidget* centre = dialog->getSetupUiWidget();
    auto* form = new QFormLayout(centre);
    form->setContentsMargins(0, 16, 0, 16);
    auto* name = new QLineEdit(QStringLiteral("Entrance"));
    form->addRow(QStringLiteral("Name"), name);
    auto* channel = new QSpinBox;
    channel->setRange(1, 64);
    channel->setValue(3);
    form->addRow(QStringLiteral("Channel"), channel);
    // The empty label keeps the check box in the field column, in line with the inputs above.
    form->addRow(QString(), new QCheckBox(QStringLiteral("Record on motion")));
    dialog->setConfirmButtonText(QStringLiteral("Save"));
    dialog->setResizeAtrrib(true);
    dialog->resize(360, 260);
    return dialog;
}

// Twelve lines make a message far taller than the other samples. The pictured box joins them with
// line breaks, while the live call passes the list as it is.
QStringList manyLines()
{
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QStringLiteral("Channel %1: recording stopped, the disk is full").arg(i);
    return lines;
}

// Fits the picture into 40 by 40 and keeps its proportions, so the result can be smaller on one
// side: a 2:1 picture becomes 40 by 20. Used by both the pictured box and the live call.
QImage warnPicture()
{
    return QImage(QStringLiteral(":/Pelmora/Public/Image/Public/warn.png")).scaled(40, 40, Qt::KeepAspectRatio);
}

// One value for each pictured message box; the buttons below the pictures make the matching live
// calls with the same texts.
enum class Box { Information, Question, Picture, ManyLines };

// A message box set up as the static calls set it up, for a picture of it.
morvu::WarningDlg* makeBox(Box kind)
{
    // Created without a parent, so the caller owns the box and has to delete it.
    auto* box = new morvu::WarningDlg;
    box->setStyleSheet(QString::fromLatin1(frameStyle));
    decorate(box->baseTitle());
    // The message label is reached by its object name and used directly below, so the name must
    // match the one inside WarningDlg.
    auto* info = box->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
    const bool question = kind == Box::Question;
    switch (kind) {
    case Box::Information:
        box->setTitle(QStringLiteral("Export"));
        info->setText(QStringLiteral("The export has finished."));
        break;
    case Box::Question:
        box->setTitle(QStringLiteral("Delete"));
        info->setText(QStringLiteral("Delete the three selected\nrecordings for good?"));
        break;
    case Box::Picture: {
        box->setTitle(QStringLiteral("Disk"));
        info->setText(QStringLiteral("Disk 2 is almost full:\n3.2 GB are left."));
        auto* icon = box->findChild<QLabel*>(QStringLiteral("m_pIconLabel"));
        const QImage image = warnPicture();
        // Takes the size of the scaled picture and not a fixed 40 by 40, so no empty strip is left
        // beside a picture that is not square.
        icon->setFixedSize(image.size());
        icon->setPixmap(QPixmap::fromImage(image));
        break;
    }
    case Box::ManyLines:
        box->setTitle(QStringLiteral("Recording"));
        info->setText(manyLines().join(QLatin1Char('\n')));
        break;
    }
    // Only a question keeps two buttons. The rest lose the confirm button, and cancel becomes
    // "Close", looked up in WarningDlg's own translation context.
    if (!question) {
        box->setConfirmButtonVisible(false);
        box->setCancelButtonText(morvu::WarningDlg::tr("Close"));
    }
    return box;
}

QWidget* createTitleSection()
{
    auto* box = new QGroupBox(QStringLiteral("Frameless window with BaseTitle"));
    auto* row = new QHBoxLayout(box);
    // One window serves for both the picture and the button: it is rendered once here and shown
    // for real on a click.
    QWidget* window = makeFramelessWindow(box);
    row->addWidget(rendering(window));
    auto* side = new QVBoxLayout;
    side->addWidget(galleryNote(QStringLiteral("A frameless window whose title bar drags it (kept on the available "
                                               "screen area) and maximises it with a double click.")));
    auto* open = new QPushButton(QStringLiteral("Open the window"));
    // The window is also the connection's context object, so the connection ends with it. Raising
    // it matters on a second click, when it may be open behind others.
    QObject::connect(open, &QPushButton::clicked, window, [window] {
        window->show();
        window->raise();
    });
    side->addWidget(open, 0, Qt::AlignLeft);
    side->addStretch(1);
    row->addLayout(side, 1);
    return box;
}

QWidget* createDialogSection()
{
    auto* box = new QGroupBox(QStringLiteral("BaseDialog with a form and the corner grip"));
    auto* row = new QHBoxLayout(box);
    // The pictured dialog is the one that runs later. It is kept between runs, and nothing here
    // puts the form's fields back to their first values.
    morvu::BaseDialog* dialog = makeFormDialog(box);
    row->addWidget(rendering(dialog));
    auto* side = new QVBoxLayout;
    side->addWidget(galleryNote(QStringLiteral("Title bar, centre form, Confirm (here \"Save\") and Cancel. Edges "
                                               "resize the dialog; the grip sits in the bottom-right corner.")));
    auto* open = new QPushButton(QStringLiteral("Run the dialog"));
    auto* result = new QLabel;
    // Since exec() returns only when the dialog closes, the label changes after that and shows the
    // result of the latest run.
    QObject::connect(open, &QPushButton::clicked, dialog,
                     [dialog, result] { result->setText(QStringLiteral("exec() returned %1").arg(dialog->exec())); });
    side->addWidget(open, 0, Qt::AlignLeft);
    side->addWidget(result);
    side->addStretch(1);
    row->addLayout(side, 1);
    return box;
}

// Pictures of four boxes come first, each made, rendered and deleted in turn; below them is a row
// of buttons that open the live ones through the static calls and report what these return.
QWidget* createMessageBoxSection()
{
    auto* box = new QGroupBox(QStringLiteral("WarningDlg"));
    auto* column = new QVBoxLayout(box);
    auto* pictures = new QGridLayout;
    const std::pair<Box, QString> kinds[] = {{Box::Information, QStringLiteral("Information")},
                                             {Box::Question, QStringLiteral("Question")},
                                             {Box::Picture, QStringLiteral("With a picture")},
                                             {Box::ManyLines, QStringLiteral("Many lines")}};
    int index = 0;
    for (const auto& kind : kinds) {
        morvu::WarningDlg* dlg = makeBox(kind.first);
        auto* cell = new QVBoxLayout;
        cell->addWidget(galleryNote(kind.second));
        cell->addWidget(rendering(dlg));
        cell->addStretch(1);
        // The label made by rendering() holds its own pixmap, so the box is no longer needed once
        // it has been grabbed.
        delete dlg;
        // The many-line box is tall: it gets the second row to itself.
        pictures->addLayout(cell, index < 3 ? 0 : 1, index < 3 ? index : 0, 1, index < 3 ? 1 : 3);
        ++index;
    }
    column->addLayout(pictures);

    auto* buttons = new QHBoxLayout;
    auto* result = new QLabel;
    // The click handler keeps copies of the text and the call, because it runs long after this
    // function has returned. All buttons write to the same label, so it shows the last result
    // only.
    auto addCall = [buttons, result](const QString& text, std::function<int()> call) {
        auto* b = new QPushButton(text);
        QObject::connect(b, &QPushButton::clicked, result, [result, call, text] {
            // The box is run while the message is being put together, so the text changes only
            // after the user has closed it.
            result->setText(QStringLiteral("%1 returned %2").arg(text).arg(call()));
        });
        buttons->addWidget(b);
    };
    QWidget* host = box;
    addCall(QStringLiteral("ShowMessageInfo"), [host] {
        return morvu::WarningDlg::ShowMessageInfo(QStringLiteral("Export"), QStringLiteral("The export has finished."),
                                                  host);
    });
    addCall(QStringLiteral("CheckMessageInfo"), [host] {
        return morvu::WarningDlg::CheckMessageInfo(
            QStringLiteral("Delete"), QStringLiteral("Delete the three selected\nrecordings for good?"), host);
    });
    addCall(QStringLiteral("With a picture"), [host] {
        return morvu::WarningDlg::ShowMessageInfo(
            QStringLiteral("Disk"), QStringLiteral("Disk 2 is almost full:\n3.2 GB are left."), warnPicture(), host);
    });
    addCall(QStringLiteral("Many lines"),
            [host] { return morvu::WarningDlg::ShowMessageInfo(QStringLiteral("Recording"), manyLines(), host); });
    // The stretch gives the result label the remaining width and keeps the buttons together on the
    // left.
    buttons->addWidget(result, 1);
    column->addLayout(buttons);
    return box;
}

} // namespace

// The three sections share the page number and title and differ in the last argument. Only the
// functions are passed, as no widget can be created this early, before main().
static GalleryPageRegistrar titleSection(3, QStringLiteral("Windows and dialogs"), createTitleSection, 0);
static GalleryPageRegistrar dialogSection(3, QStringLiteral("Windows and dialogs"), createDialogSection, 1);
static GalleryPageRegistrar messageSection(3, QStringLiteral("Windows and dialogs"), createMessageBoxSection, 2);
