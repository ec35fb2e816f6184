// Controls page: the labels (text and punctuation, the drawn-on label, the
// colour swatch) and the radio-edit rows of named choices.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QWidget* createLabelsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Labels"));
    box->setObjectName(QStringLiteral("labelsSection"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);
    int row = 0;

    auto* field = new morvu::Label;
    field->SetText(QStringLiteral("Channel name"));
    field->SetPunctuation(QStringLiteral(":"));
    auto* report = new QLabel(QStringLiteral("Click, double-click or hover the label"));
    // The label is the context object of each connection, so Qt drops the connection when the
    // label is destroyed and the captured pointer cannot be used after that.
    QObject::connect(field, &morvu::Label::SignalMouseClicked, report, [report] { report->setText("Clicked"); });
    QObject::connect(field, &morvu::Label::SignalDoubleClicked, report,
                     [report] { report->setText("Double-clicked"); });
    QObject::connect(field, &morvu::Label::SignalMouseEnter, report, [report] { report->setText("Mouse in"); });
    QObject::connect(field, &morvu::Label::SignalMouseLeave, report, [report] { report->setText("Mouse out"); });
    grid->addWidget(galleryCaption(QStringLiteral("Label (text + punctuation)")), row, 0);
    grid->addWidget(field, row, 1);
    // This row has three cells, so the counter moves only with the last of them.
    grid->addWidget(report, row++, 2);

    // A snapshot to draw on, with one stroke already on it.
    QPixmap snapshot(220, 110);
    // The fill replaces the undefined content of a new pixmap and gives the light text a dark
    // ground.
    snapshot.fill(QColor(52, 72, 94));
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // label is given it.
        QPainter p(&snapshot);
        p.setPen(QColor(210, 220, 230));
        p.drawText(snapshot.rect(), Qt::AlignCenter, QStringLiteral("Camera 4 snapshot"));
    }
    auto* drawing = new morvu::EditableLabel;
    drawing->setPixmap(snapshot);
    // Label and picture have the same size, 220 by 110, so the stroke points below, given in label
    // coordinates, all fall on the picture.
    drawing->setFixedSize(snapshot.size());
    const QPoint stroke[] = {{30, 80}, {60, 60}, {90, 75}, {130, 40}, {180, 55}};
    for (int i = 0; i < 5; ++i) {
        // Point 0 becomes the press at (30, 80) and points 1 to 4 become moves, the sequence of a
        // real drag. A move without a press before it would not be a drag.
        const QEvent::Type type = i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove;
        QMouseEvent e(type, stroke[i], Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so an event on the stack is
        // fine. postEvent would need one on the heap.
        QCoreApplication::sendEvent(drawing, &e);
    }
    // Ends the stroke at its last point, (180, 55). The held-buttons argument is NoButton because
    // after a release the left button is no longer down.
    QMouseEvent up(QEvent::MouseButtonRelease, stroke[4], Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(drawing, &up);
    grid->addWidget(galleryCaption(QStringLiteral("EditableLabel (drag with the left button)")), row, 0);
    grid->addWidget(drawing, row++, 1, 1, 2, Qt::AlignLeft);

    auto* swatches = new QHBoxLayout;
    const int colours[][3] = {{255, 255, 255}, {255, 0, 0}, {46, 125, 50}, {30, 90, 200}};
    for (const auto& c : colours) {
        auto* swatch = new morvu::ColorLabel;
        swatch->setFixedSize(40, 22);
        swatch->SetColor(c[0], c[1], c[2]);
        swatches->addWidget(swatch);
    }
    auto* disabled = new morvu::ColorLabel;
    disabled->setFixedSize(40, 22);
    disabled->SetColor(120, 120, 120);
    // Qt does not pass mouse clicks to a disabled widget, so this swatch shows the colour without
    // reacting.
    disabled->setEnabled(false);
    swatches->addWidget(disabled);
    swatches->addWidget(new QLabel(QStringLiteral("Click a swatch to pick a colour (the grey one is disabled)")));
    swatches->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("ColorLabel")), row, 0);
    grid->addLayout(swatches, row++, 1, 1, 2);
    return box;
}

QWidget* createRadioEditSection()
{
    auto* box = new QGroupBox(QStringLiteral("Radio button and radio-edit rows"));
    box->setObjectName(QStringLiteral("radioEditSection"));
    box->setStyleSheet(QStringLiteral("QFrame#SelectRadioEditComb { background: #dbe9f7; border-radius: 3px; }"
                                      "morvu--ValidateLineEdit { border: 1px solid #9aa7b4; padding: 2px 4px; }"));
    auto* layout = new QVBoxLayout(box);

    auto* plain = new QHBoxLayout;
    plain->addWidget(new morvu::RadioButton(QStringLiteral("Continuous")));
    plain->addWidget(new morvu::RadioButton(QStringLiteral("On motion")));
    plain->addStretch(1);
    layout->addWidget(galleryCaption(QStringLiteral("RadioButton")));
    layout->addLayout(plain);

    layout->addWidget(galleryCaption(QStringLiteral("RadioEditComb: choose, edit (Return commits) or display")));
    const QString names[] = {QStringLiteral("Weekdays"), QStringLiteral("Weekend"), QStringLiteral("Holidays")};
    // Runs parallel to names: entry i of both arrays describes row i, so the two arrays and the
    // loop bound of 3 must change together.
    const morvu::RadioEditComb::ShowOption options[] = {morvu::RadioEditComb::ShowRadio, morvu::RadioEditComb::ShowEdit,
                                                        morvu::RadioEditComb::ShowLabel};
    QList<morvu::RadioEditComb*> rows;
    for (int i = 0; i < 3; ++i) {
        auto* row = new morvu::RadioEditComb;
        row->setFixedWidth(260);
        // Only the width is fixed. A widget that no layout has arranged yet still has Qt's default
        // height, so the row gets a sensible size right away.
        row->resize(260, 28);
        // The id is the row's position, and the selection handler tells the rows apart by it, so
        // ids must stay distinct.
        row->SetId(i);
        row->SetText(names[i]);
        row->SetShowOption(options[i]);
        rows << row;
        layout->addWidget(row);
    }
    // The owner answers the selection on every row.
    for (morvu::RadioEditComb* row : qAsConst(rows)) {
        // The lambda copies the list, so connecting has to wait until the first loop has filled
        // it. Connected inside that loop, row 0 would know only itself and could not clear the
        // others. The box is the context, which ends the connections when it is destroyed.
        QObject::connect(row, &morvu::RadioEditComb::SignalSelected, box, [rows](int id) {
            // Exactly one row matches the id. For id 1 the rows get false, true, false.
            for (morvu::RadioEditComb* r : rows)
                r->SetSelected(r->GetId() == id, true);
        });
    }
    // Sets the same one-selected state the handler keeps: row 0 on, rows 1 and 2 off.
    rows.first()->SetSelected(true, true);
    for (int i = 1; i < rows.size(); ++i)
        rows.at(i)->SetSelected(false, true);
    layout->addStretch(1);
    return box;
}

} // namespace

// Passes the builders on as function pointers during static initialisation; the widgets are made
// only when a builder is called.
static GalleryPageRegistrar labels(2, QStringLiteral("Controls"), createLabelsSection, 40);
static GalleryPageRegistrar radioEdits(2, QStringLiteral("Controls"), createRadioEditSection, 41);
