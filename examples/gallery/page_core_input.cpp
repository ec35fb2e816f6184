// Core page: line edits with the toolkit's validators, and a drop area.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QVBoxLayout>

// Builds a form of line edits that carry the toolkit's validators, and below it a panel that lists
// the files dropped on it. The validators act on their own once attached to an edit, while the
// drop panel needs an event filter, whose signal updates the label inside the panel. The finished
// widget is returned without a parent and has its own style sheet, which finds the captions and
// the panel by object name.
static QWidget* createInputSection()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("inputSection"));
    box->setStyleSheet(QStringLiteral(
        "#inputSection { background: #eef1f5; }"
        "QLabel#caption { color: #33414e; font-weight: bold; }"
        "morvu--Widget#dropArea { background: #ffffff; border: 2px dashed #4a90d9; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(box);

    auto* caption = new QLabel(QStringLiteral("Validated input"));
    caption->setObjectName(QStringLiteral("caption"));
    column->addWidget(caption);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit;
    // A QLineEdit applies its validator to typing and not to setText(), so the sample text below
    // has to fit by itself: "Front door" is 10 ASCII characters against a limit of 16.
    name->setValidator(new morvu::RegExpValidator(16, name));
    name->setPlaceholderText(QStringLiteral("at most 16 bytes in the toolkit codec"));
    name->setText(QStringLiteral("Front door"));
    form->addRow(QStringLiteral("Camera name"), name);
    auto* fileName = new QLineEdit;
    // After C++ unescaping the pattern reads [\\/:*?"<>|], a class of nine characters in which the
    // doubled backslash stands for one. It lists the characters to refuse, not those to allow, and
    // the placeholder text repeats the list.
    fileName->setValidator(new morvu::RegExpValidator(64, QRegExp(QStringLiteral("[\\\\/:*?\"<>|]")), fileName));
    fileName->setPlaceholderText(QStringLiteral("no \\ / : * ? \" < > |"));
    fileName->setText(QStringLiteral("snapshot_0142.png"));
    form->addRow(QStringLiteral("File name"), fileName);
    auto* port = new QLineEdit;
    port->setValidator(new morvu::IntValidator(1, 65535, port));
    port->setText(QStringLiteral("8000"));
    form->addRow(QStringLiteral("Port (1-65535)"), port);
    column->addLayout(form);

    auto* dropCaption = new QLabel(QStringLiteral("FileDragFilter"));
    dropCaption->setObjectName(QStringLiteral("caption"));
    column->addWidget(dropCaption);
    auto* drop = new morvu::Widget;
    drop->setObjectName(QStringLiteral("dropArea"));
    drop->setMinimumHeight(90);
    // Without this Qt delivers no drag or drop events to the panel, and the filter installed below
    // would have nothing to see.
    drop->setAcceptDrops(true);
    auto* filter = new morvu::FileDragFilter(drop);
    drop->installEventFilter(filter);
    auto* dropLayout = new QVBoxLayout(drop);
    // The label covers the panel but does not accept drops itself, so Qt passes a drag over it on
    // to the panel.
    auto* dropped = new QLabel(QStringLiteral("Drop files here"));
    dropped->setAlignment(Qt::AlignCenter);
    dropLayout->addWidget(dropped);
    // An empty list is reported in words, so that such a drop does not just blank the label;
    // several files are shown one per line.
    QObject::connect(filter, &morvu::FileDragFilter::SignalDragFileList, dropped, [dropped](const QStringList& files) {
        dropped->setText(files.isEmpty() ? QStringLiteral("No local files in that drop")
                                         : files.join(QLatin1Char('\n')));
    });
    column->addWidget(drop);
    return box;
}

// Being static, the object is local to its source file, so another page can use the name registrar
// as well.
static GalleryPageRegistrar registrar(1, QStringLiteral("Core"), createInputSection, 1);
