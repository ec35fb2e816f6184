// Date and time page: the tag edit dialog of the recording time lines.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a single tag dialog that serves twice: it is pictured as it would open, and the button
// later shows the same object as a real window. Its two signals write into the result label, which
// the button clears before each opening.
QWidget* createTagSection()
{
    auto* box = new QGroupBox(QStringLiteral("Tag edit dialog"));
    box->setObjectName(QStringLiteral("tagEditSection"));
    auto* row = new QHBoxLayout(box);

    // The dialog as it opens, for the screenshot (a top-level window is not
    // part of the page's own picture).
    auto* sample = new morvu::TagEditDialog(box);
    sample->SetTagTime(QStringLiteral("2024-05-14 10:20:30"));
    sample->SetInputText(QStringLiteral("Front door"));
    // The dialog has not been shown yet, so its style is applied here, before the picture is
    // taken.
    sample->ensurePolished();
    row->addWidget(galleryPicture(sample), 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    auto* open = new QPushButton(QStringLiteral("Edit tag..."));
    auto* result = new QLabel(QStringLiteral("Confirm a new name: SignalSaveInput; a blank name shows a tip."));
    result->setWordWrap(true);
    side->addWidget(galleryNote(QStringLiteral("The name is at most 40 bytes in the toolkit codec and trimmed; "
                                               "an unchanged name, Cancel and close only emit SignalClosed.")));
    side->addWidget(open, 0, Qt::AlignLeft);
    side->addWidget(result);
    side->addStretch(1);
    row->addLayout(side, 1);

    QObject::connect(sample, &morvu::TagEditDialog::SignalSaveInput, result,
                     [result](const QString& time, const QString& name) {
                         // The two-argument arg() replaces both markers in one pass, so a name
                         // that itself contains %1 is shown as typed.
                         result->setText(QStringLiteral("SignalSaveInput(\"%1\", \"%2\")").arg(time, name));
                     });
    QObject::connect(sample, &morvu::TagEditDialog::SignalClosed, result, [result] {
        // A close signal that follows a save must not overwrite the saved values in the label.
        if (!result->text().startsWith(QStringLiteral("SignalSaveInput")))
            result->setText(QStringLiteral("SignalClosed()"));
    });
    QObject::connect(open, &QPushButton::clicked, sample, [sample, result] {
        // Without this, text left from an earlier save would still pass the startsWith test and
        // hide the SignalClosed() of this opening.
        result->setText(QString());
        sample->show();
        sample->raise();
    });
    return box;
}

} // namespace

static GalleryPageRegistrar tagEditRegistrar(4, QStringLiteral("Date and time"), createTagSection, 80);
