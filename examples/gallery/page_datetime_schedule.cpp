// Date and time page: day rows of the schedule editor. Each row is a day
// scene in its view on a generated background; the first is the editor's
// selected day, so its selected segment is outlined, the second is another day
// with a selected segment (no outline). The last row can be drawn on.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace {

// Hour marks every 24 px (one hour of a 576-px day) on a light bar.
QPixmap hourGrid()
{
    QPixmap tile(24, 14);
    tile.fill(QColor(236, 239, 243));
    QPainter p(&tile);
    p.fillRect(0, 0, 1, 14, QColor(190, 198, 208));
    p.fillRect(12, 9, 1, 5, QColor(210, 216, 224));
    return tile;
}

struct DayRow
{
    morvu::ScheduleDayScene* scene;
    morvu::GraphicsView* view;
};

DayRow dayRow(QWidget* parent)
{
    auto* scene = new morvu::ScheduleDayScene(0, 0, 576, 14, parent);
    auto* view = new morvu::GraphicsView(scene, parent);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(576, 14);
    view->SetBackgroundPixmap(hourGrid());
    return {scene, view};
}

// All four types: continuous, event, command and intelligent recording.
void loadDay(morvu::ScheduleDayScene* scene)
{
    using morvu::ScheduleData;
    scene->AddTimeItem(QTime(0, 0), QTime(6, 0), ScheduleData::ContinuousRecord);
    scene->AddTimeItem(QTime(7, 30), QTime(12, 0), ScheduleData::EventRecord);
    scene->AddTimeItem(QTime(13, 0), QTime(17, 30), ScheduleData::CommandRecord);
    scene->AddTimeItem(QTime(18, 0), QTime(23, 59), ScheduleData::IntellRecord);
}

void selectFirst(morvu::ScheduleDayScene* scene)
{
    const QList<QGraphicsItem*> items = scene->items(Qt::AscendingOrder);
    if (items.size() > 1)
        items.at(1)->setSelected(true);
}

QWidget* createScheduleSection()
{
    auto* box = new QGroupBox(QStringLiteral("Schedule day rows"));
    box->setObjectName(QStringLiteral("scheduleDaySection"));
    auto* grid = new QGridLayout(box);

    DayRow selected = dayRow(box);
    loadDay(selected.scene);
    selected.scene->SetSelected(true);
    selectFirst(selected.scene);

    DayRow other = dayRow(box);
    loadDay(other.scene);
    selectFirst(other.scene);

    DayRow editable = dayRow(box);
    editable.scene->AddTimeItem(QTime(9, 0), QTime(11, 0), morvu::ScheduleData::ContinuousRecord);
    editable.view->SetMouseChaned(false);
    editable.view->SetCursor(QCursor(Qt::CrossCursor));
    auto* report = new QLabel(QStringLiteral("Drag over empty space to draw; drag a segment or its ends."));
    QObject::connect(editable.scene, &morvu::ScheduleDayScene::SignalTimeItemChange, report,
                     [report](QTime begin, QTime end, QPoint) {
                         report->setText(QStringLiteral("SignalTimeItemChange(%1, %2)")
                                             .arg(begin.toString(QStringLiteral("HH:mm:ss")),
                                                  end.toString(QStringLiteral("HH:mm:ss"))));
                     });

    grid->addWidget(new QLabel(QStringLiteral("Selected day")), 0, 0);
    grid->addWidget(selected.view, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Other day")), 1, 0);
    grid->addWidget(other.view, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Editable")), 2, 0);
    grid->addWidget(editable.view, 2, 1);
    grid->addWidget(report, 3, 1);
    grid->addWidget(galleryNote(QStringLiteral(
                        "Both upper rows hold the same selected event segment; only on the selected day is it "
                        "outlined. Views start with the mouse filter on (SetMouseChaned(true)).")),
                    4, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    return box;
}

} // namespace

static GalleryPageRegistrar scheduleRegistrar(4, QStringLiteral("Date and time"), createScheduleSection, 80);
