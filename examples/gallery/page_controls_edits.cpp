// Controls page: the line edits (plain, with validators, password, validating,
// placeholder, integer) and the toolkit's tool tip and status tip.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCodec>
#include <QVBoxLayout>

namespace {

// Turns the tip now on screen into a label and removes the tip window. The grab is a copy of the
// pixels, so the label outlives the window. Call it right after the tip was raised; with no tip,
// the label is empty and the delete does nothing.
QLabel* capturedToolTip()
{
    QLabel* picture = galleryPicture(morvu::ToolLabel::instance);
    delete morvu::ToolLabel::instance;
    return picture;
}

// Builds the group box row by row, with captions in column 0 and the edits beside them. Most of it
// can be reordered freely, but the refused text further down must come just before its tip is
// captured.
QWidget* createLineEditsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Line edits"));
    box->setObjectName(QStringLiteral("lineEditsSection"));
    // The amber border rule comes after the common border rule on purpose: both selectors weigh
    // the same, so the later one wins. The password character is given as a decimal Unicode code
    // point.
    box->setStyleSheet(
        QStringLiteral("QLabel#caption { color: #33414e; }"
                       "morvu--LineEdit, morvu--PasswordLineEdit, morvu--ValidateLineEdit, morvu--ValidateLineEditEx,"
                       "morvu--PlaceholdLineEdit { border: 1px solid #9aa7b4; border-radius: 3px; padding: 3px 5px;"
                       "  background: white; min-width: 150px; }"
                       "morvu--LineEdit:disabled { background: #eceff2; color: #8a96a3; }"
                       "morvu--LineEdit:read-only { background: #f6f8fa; }"
                       "morvu--PasswordLineEdit { lineedit-password-character: 9679; }"
                       "morvu--ValidateLineEdit, morvu--ValidateLineEditEx { border-color: #d9a441; }"
                       "morvu--LineEditInterger { padding: 2px 4px; min-width: 80px; }"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);
    int row = 0;

    // Plain edits in their states, with what they report.
    auto* plain = new morvu::LineEdit;
    plain->setText(QStringLiteral("Front door camera"));
    auto* report = new QLabel(QStringLiteral("Click in the edit or press Return"));
    // Connected after setText, so the sample text is not reported and the label keeps its hint
    // until the user acts.
    QObject::connect(plain, &morvu::LineEdit::SignalCursorPosition, report,
                     [report](int pos) { report->setText(QStringLiteral("Cursor at %1").arg(pos)); });
    QObject::connect(plain, &morvu::LineEdit::SignalEditingFinished, report,
                     [report](const QString& text) { report->setText(QStringLiteral("Finished: %1").arg(text)); });
    auto* disabled = new morvu::LineEdit;
    disabled->setText(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    auto* readOnly = new morvu::LineEdit;
    readOnly->setText(QStringLiteral("Read only"));
    readOnly->setReadOnly(true);
    auto* states = new QHBoxLayout;
    states->addWidget(plain);
    states->addWidget(disabled);
    states->addWidget(readOnly);
    states->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("LineEdit (normal, disabled, read-only)")), row, 0);
    grid->addLayout(states, row++, 1, 1, 2);
    grid->addWidget(report, row++, 1, 1, 2);

    // Validators from the core services on the base edit.
    auto* channel = new morvu::LineEdit;
    // QLineEdit does not take ownership of a validator, so the edit is passed as its parent and
    // deletes it.
    channel->setValidator(new morvu::IntValidator(0, 100, channel));
    channel->setPlaceholderText(QStringLiteral("Channel, 0 to 100"));
    auto* shortName = new morvu::LineEdit;
    auto* bytes = new morvu::RegExpValidator(8, shortName);
    // The codec decides how many bytes a character takes: in UTF-8 eight plain letters make 8
    // bytes, but so do four letters such as é, at two bytes each.
    bytes->SetTextCodec(QTextCodec::codecForName("UTF-8"));
    shortName->setValidator(bytes);
    shortName->setPlaceholderText(QStringLiteral("8 bytes of UTF-8"));
    auto* validated = new QHBoxLayout;
    validated->addWidget(channel);
    validated->addWidget(shortName);
    validated->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("With IntValidator, RegExpValidator")), row, 0);
    grid->addLayout(validated, row++, 1, 1, 2);

    // Password edits: no clipboard path reaches them.
    auto* password = new morvu::PasswordLineEdit;
    password->setText(QStringLiteral("hunter2"));
    auto* passwordMode = new morvu::LineEdit;
    passwordMode->setEchoMode(QLineEdit::Password);
    passwordMode->setText(QStringLiteral("secret"));
    auto* passwords = new QHBoxLayout;
    passwords->addWidget(password);
    passwords->addWidget(passwordMode);
    passwords->addWidget(new QLabel(QStringLiteral("No clipboard path gets in")));
    passwords->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("PasswordLineEdit, LineEdit in password mode")), row, 0);
    grid->addLayout(passwords, row++, 1, 1, 2);

    // The validating edit refuses "/" and warns through the tool tip.
    auto* fileName = new morvu::ValidateLineEdit;
    // This text has no slash and stays in the edit when the next call is refused.
    fileName->setText(QStringLiteral("Recording 12"));
    fileName->setText(QStringLiteral("Recording 12/13")); // refused: the warning appears
    auto* refusal = new QVBoxLayout;
    refusal->setSpacing(2);
    refusal->addWidget(fileName);
    // Must follow the refused setText with no other tip raised in between, as it pictures
    // whichever tip is current.
    refusal->addWidget(capturedToolTip());
    auto* nameEx = new morvu::ValidateLineEditEx;
    nameEx->setText(QStringLiteral("Lobby"));
    auto* validating = new QHBoxLayout;
    validating->addLayout(refusal);
    // Aligned to the top because the column beside it is taller by the tip's picture; the two
    // edits then line up.
    validating->addWidget(nameEx, 0, Qt::AlignTop);
    validating->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("ValidateLineEdit, ValidateLineEditEx")), row, 0, Qt::AlignTop);
    grid->addLayout(validating, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type / (or ' in the second) to see the warning")), row++, 1, 1, 2);

    auto* placehold = new morvu::PlaceholdLineEdit;
    placehold->setPlaceholderText(QStringLiteral("Device name"));
    placehold->SetToolTips(QStringLiteral("Up to 32 characters"));
    auto* integer = new morvu::LineEditInterger;
    // The range is set before the value, so 16 is set with the limits 1 to 64 already in place.
    integer->setRange(1, 64);
    integer->setValue(16);
    auto* others = new QHBoxLayout;
    others->addWidget(placehold);
    others->addWidget(integer);
    others->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("PlaceholdLineEdit, LineEditInterger")), row, 0);
    grid->addLayout(others, row++, 1, 1, 2);
    return box;
}

// Raises each tip while the page is being built, pictures it and removes it before the next one,
// so the page shows still images. Only the button at the end raises a live tip.
QWidget* createToolTipSection()
{
    auto* box = new QGroupBox(QStringLiteral("Tool tip and status tip"));
    box->setObjectName(QStringLiteral("toolTipSection"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(3, 1);

    // The position does not matter here, since only the picture of the tip is kept.
    morvu::ToolTip::ShowText(QPoint(0, 0), QStringLiteral("Saved to the recordings folder"), nullptr);
    grid->addWidget(galleryCaption(QStringLiteral("ToolTip")), 0, 0);
    grid->addWidget(capturedToolTip(), 0, 1);
    morvu::ToolTip::ShowText(QPoint(0, 0), QStringLiteral("<b>Camera 4</b><br>offline since 09:12"), nullptr);
    grid->addWidget(capturedToolTip(), 0, 2);

    morvu::ToolTipForStatus::ShowText(QPoint(0, 0), QStringLiteral("Recording: 3 of 16 channels"), nullptr);
    grid->addWidget(galleryCaption(QStringLiteral("ToolTipForStatus")), 1, 0);
    // The status window is internal; it is the only other tip window.
    QLabel* status = nullptr;
    const auto windows = QApplication::topLevelWidgets();
    // Both tip windows carry the same object name, so the ordinary one is excluded by its pointer.
    // If nothing matches, or the match is not a QLabel, status stays null: the picture is then
    // empty and the delete below has no effect.
    for (QWidget* w : windows) {
        if (w->objectName() == QLatin1String("ctooltip_label") && w != morvu::ToolLabel::instance)
            status = qobject_cast<QLabel*>(w);
    }
    // The picture has to be taken before the window is hidden and deleted.
    grid->addWidget(galleryPicture(status), 1, 1);
    morvu::ToolTipForStatus::HideTipImmediately();
    delete status;

    auto* show = new QPushButton(QStringLiteral("Show a tool tip here"));
    QObject::connect(show, &QPushButton::clicked, show, [show] {
        // The tip takes screen coordinates, so the button's lower left corner is converted: for a
        // button 24 pixels high that is the point (0, 24) inside it, and the tip is asked for just
        // below.
        morvu::ToolTip::ShowText(show->mapToGlobal(QPoint(0, show->height())),
                                 QStringLiteral("Goes after 8 s, or 300 ms after the mouse leaves"), show);
    });
    grid->addWidget(show, 2, 1, 1, 2, Qt::AlignLeft);
    return box;
}

} // namespace

// Rank and title match those in the buttons file, so all four sections share one tab; orders 20
// and 21 place these after its 10 and 11, whichever file registers first.
static GalleryPageRegistrar lineEdits(2, QStringLiteral("Controls"), createLineEditsSection, 20);
static GalleryPageRegistrar toolTips(2, QStringLiteral("Controls"), createToolTipSection, 21);
