// Date and time page: the weekly schedule editor. Pictures of the dialog with
// a sample style sheet, of the time editor under Sunday and under Holiday, of
// the copy-to pop-up, of the capture and event-only variants and of the
// customised layout; a button opens a live editor.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

using morvu::ScheduleData;
using Week = QMap<int, std::vector<ScheduleData>>;

// Builds schedule editors, fills them with sample templates and puts scaled pictures of them on
// the page. makeEditor does the set-up for each editor; shoot grabs a whole window, while
// editorUnder and copyPopup first bring one into a particular state. Editors made for pictures
// live only as long as the function that pictures them, and the button at the end creates a live
// one per click. The sheet here is applied only when makeEditor is called with styled set.
const char* const kEditorStyle = R"(
morvu--ScheduleWidget { background: #f4f6f9; }
QPushButton#DayBtn { border: 1px solid #b8c2cf; border-radius: 3px; background: #ffffff; color: #33404d; }
QPushButton#SelectedDayBtn { border: 1px solid #2f6fd6; border-radius: 3px; background: #dce8fb; color: #1d4f9e; }
QWidget#pScheduleOuter { background: #ffffff; border-radius: 3px; }
QFrame#SelectRadioEditComb { background: #dce8fb; border-radius: 3px; }
QPushButton#CurSelectedBtn { background: #2f6fd6; color: white; border: 1px solid #1d4f9e; border-radius: 3px; }
morvu--ScheduleTimeFrame { background: #ffffff; border: 1px solid #b8c2cf; }
)";

// Hour marks every 24 px (one hour of a 576-px day).
QPixmap hourGrid()
{
    QPixmap tile(24, 14);
    tile.fill(QColor(236, 239, 243));
    QPainter p(&tile);
    p.fillRect(0, 0, 1, 14, QColor(190, 198, 208));
    return tile;
}

// Keys run from 0 to 6, plus 7 when a holiday row is wanted. Keys from 5 up get the later hours,
// so the holiday is treated like a weekend: key 4 has 00:00-07:00, 08:00-18:00 and a command
// segment from 19:00, key 5 has 00:00-09:00, 10:00-18:00 and an intelligent one from 19:00.
Week sampleWeek(bool holiday)
{
    Week week;
    for (int k = 0; k < (holiday ? 8 : 7); ++k) {
        const bool weekend = k >= 5;
        week[k] = {ScheduleData(QTime(0, 0), QTime(weekend ? 9 : 7, 0), ScheduleData::ContinuousRecord),
                   ScheduleData(QTime(weekend ? 10 : 8, 0), QTime(18, 0), ScheduleData::EventRecord),
                   ScheduleData(QTime(19, 0), QTime(23, 59),
                                weekend ? ScheduleData::IntellRecord : ScheduleData::CommandRecord)};
    }
    return week;
}

void dress(morvu::ScheduleWidget* dlg)
{
    for (morvu::GraphicsView* view : dlg->findChildren<morvu::GraphicsView*>())
        view->SetBackgroundPixmap(hourGrid());
}

// The editor is returned without a parent, so the caller owns it: a unique_ptr does for pictures,
// WA_DeleteOnClose for the live editor.
morvu::ScheduleWidget* makeEditor(morvu::ScheduleWidget::Options options, bool holiday, bool styled)
{
    auto* dlg = new morvu::ScheduleWidget(options, holiday, nullptr);
    if (styled)
        dlg->setStyleSheet(QString::fromLatin1(kEditorStyle));
    dress(dlg);
    QList<Week> templates;
    // Odd indexes get the sample week and even ones an empty week, so of the eleven entries 1, 3,
    // 5, 7 and 9 hold segments.
    for (int i = 0; i < 11; ++i)
        templates << (i % 2 ? sampleWeek(holiday) : Week());
    dlg->AddScheduleTemplate(templates);
    // Names go by position, so \"Lobby\" belongs to index 3 and \"R&D wing\" to index 4; the first
    // three are left blank.
    dlg->SetTemplateName({QString(), QString(), QString(), QStringLiteral("Lobby"), QStringLiteral("R&D wing")});
    // Index 3 is an odd entry and therefore has segments to show; index 2, used for the event-only
    // variant, was given an empty week.
    dlg->SetCurrentTemplate(options == morvu::ScheduleWidget::EventOnlySchedule ? 2 : 3);
    return dlg;
}

// Shown off screen so that every layout is in place, then grabbed.
QPixmap shoot(QWidget* window)
{
    // The attribute must be set before show(), otherwise the window would flash up on the screen.
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    window->show();
    // Layout requests are posted events; delivering them now gives the children their final
    // geometry before the grab.
    QCoreApplication::sendPostedEvents();
    const QPixmap pixmap = window->grab();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    return pixmap;
}

// Only shrinks: a pixmap already narrower than width keeps its size, so small windows are not
// blurred by enlarging.
QLabel* picture(const QPixmap& pixmap, int width)
{
    auto* label = new QLabel;
    label->setPixmap(pixmap.width() > width ? pixmap.scaledToWidth(width, Qt::SmoothTransformation) : pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The time editor under the first segment of a day: the segment announces
// its times as it does after a typed change.
QPixmap editorUnder(bool holiday, int row)
{
    // Does the steps of shoot() by hand, because the segment has to be handled between showing the
    // window and grabbing it.
    std::unique_ptr<morvu::ScheduleWidget> dlg(makeEditor(morvu::ScheduleWidget::RecordSchedule, holiday, true));
    dlg->setAttribute(Qt::WA_DontShowOnScreen, true);
    dlg->show();
    QCoreApplication::sendPostedEvents();
    // row is a position in the list of day scenes, 6 for Sunday and 7 for Holiday. value() yields
    // null when there is no such scene, and the loop below then runs over an empty list.
    auto* scene = dlg->findChildren<morvu::ScheduleDayScene*>().value(row);
    for (QGraphicsItem* item : scene ? scene->items(Qt::AscendingOrder) : QList<QGraphicsItem*>()) {
        // Plain graphics items give a null object here and the cast passes null on, so anything
        // but a time segment is skipped.
        auto* segment = qobject_cast<morvu::ScheduleTimeItem*>(item->toGraphicsObject());
        if (!segment)
            continue;
        QTime begin;
        QTime end;
        segment->GetGeometry(begin, end);
        segment->setSelected(true);
        // The position, width and times just read are passed straight back, so the segment stays
        // where it is and only the announcement has an effect.
        segment->SetGeometry(int(segment->x()), int(segment->GetBorderRect().width()), begin, end, true);
        break;
    }
    const QPixmap pixmap = dlg->grab();
    dlg->hide();
    return pixmap;
}

QPixmap copyPopup()
{
    morvu::ScheduleDaySelect popup(nullptr, true);
    popup.SetCurCheckedDay(1);
    // Boxes are found by object name, and one that is not found is passed over.
    if (auto* box = popup.findChild<QCheckBox*>(QStringLiteral("pFriChkBox")))
        box->setChecked(true);
    if (auto* box = popup.findChild<QCheckBox*>(QStringLiteral("pSunChkBox")))
        box->setChecked(true);
    // The pixmap is returned by value, so it outlives the pop-up, which is destroyed on return.
    return shoot(&popup);
}

QWidget* createEditorSection()
{
    auto* box = new QGroupBox(QStringLiteral("Schedule editor"));
    box->setObjectName(QStringLiteral("scheduleEditorSection"));
    auto* grid = new QGridLayout(box);

    std::unique_ptr<morvu::ScheduleWidget> styled(makeEditor(morvu::ScheduleWidget::RecordSchedule, true, true));
    grid->addWidget(galleryCaption(QStringLiteral("Record schedule with a holiday row and a sample style sheet")), 0, 0,
                    1, 2);
    grid->addWidget(picture(shoot(styled.get()), 925), 1, 0, 1, 2);

    grid->addWidget(galleryCaption(QStringLiteral("Time editor under Sunday")), 2, 0);
    grid->addWidget(galleryCaption(QStringLiteral("Time editor under Holiday")), 2, 1);
    grid->addWidget(picture(editorUnder(false, 6), 460), 3, 0);
    grid->addWidget(picture(editorUnder(true, 7), 460), 3, 1);

    std::unique_ptr<morvu::ScheduleWidget> capture(makeEditor(morvu::ScheduleWidget::CaptureSchedule, false, false));
    std::unique_ptr<morvu::ScheduleWidget> events(makeEditor(morvu::ScheduleWidget::EventOnlySchedule, false, false));
    grid->addWidget(galleryCaption(QStringLiteral("Options 1: capture schedule")), 4, 0);
    grid->addWidget(galleryCaption(QStringLiteral("Options 2: event-only schedule")), 4, 1);
    grid->addWidget(picture(shoot(capture.get()), 460), 5, 0);
    grid->addWidget(picture(shoot(events.get()), 460), 5, 1);

    std::unique_ptr<morvu::ScheduleWidget> custom(makeEditor(morvu::ScheduleWidget::RecordSchedule, false, true));
    Week mine = sampleWeek(false);
    // Replaces only key 2; the other six days keep the sample segments.
    mine[2] = {ScheduleData(QTime(6, 17), QTime(18, 43), ScheduleData::EventRecord)};
    custom->SetRecordParameters(1000, mine);
    grid->addWidget(galleryCaption(QStringLiteral("Customised layout")), 6, 0);
    grid->addWidget(galleryCaption(QStringLiteral("Copy-to pop-up (Monday locked)")), 6, 1);
    grid->addWidget(picture(shoot(custom.get()), 460), 7, 0);
    grid->addWidget(picture(copyPopup(), 460), 7, 1);

    auto* open = new QPushButton(QStringLiteral("Open the schedule editor"));
    QObject::connect(open, &QPushButton::clicked, box, [box] {
        auto* dlg = makeEditor(morvu::ScheduleWidget::RecordSchedule, true, true);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        // The one-argument setParent() would clear the window flags and embed the dialog in the
        // page; passing its own flags keeps it a separate window. Reparenting also hides a widget,
        // so show() comes last.
        dlg->setParent(box->window(), dlg->windowFlags());
        dlg->show();
    });
    grid->addWidget(open, 8, 0, Qt::AlignLeft);
    grid->addWidget(galleryNote(QStringLiteral(
                        "Templates 3 and up are editable: drag on a day to draw, press a segment to type its times, "
                        "click a day button and \"Copy to\" to copy it. Names are shown literally (\"R&D wing\").")),
                    9, 0, 1, 2);
    return box;
}

} // namespace

static GalleryPageRegistrar scheduleEditorRegistrar(4, QStringLiteral("Date and time"), createEditorSection, 90);
