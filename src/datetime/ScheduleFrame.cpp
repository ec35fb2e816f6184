/*
 * Shows a week of schedules as rows, each with a day button and a 576-pixel bar on which segments
 * are edited. A row's button, scene and view sit at the same index in three vectors, and that
 * index is also the key of the template map. Scenes report changes through signals; the frame then
 * marks the row as selected and places one shared time editor under it. Times confirmed in the
 * editor go back to the selected scene. Row indexes start at 0, while the day ids given to the
 * outside start at 1.
 */
#include "datetime/ScheduleFrame.h"

#include "brenquil_logging_p.h"
#include "core/GuiTextCodec.h"
#include "datetime/ScheduleDayScene.h"
#include "datetime/ScheduleSegments_p.h"
#include "datetime/ScheduleTimeFrame.h"
#include "datetime/ScheduleTimeItem.h"

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace morvu {

ScheduleFrame::ScheduleFrame(QWidget* parent)
    : QFrame(parent),
      m_pTimeFrame(nullptr),
      m_iCurrentRow(-1),
      m_iMaxItemNum(8),
      m_bEnableEdit(false),
      m_pLayout(new QFormLayout(this))
{
    setMouseTracking(true);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(9);
    m_pLayout->setContentsMargins(8, 15, 50, 15);
    for (int day = 0; day < 7; ++day)
        InitScheduleWeek(day);

    // Created after the rows so that it is stacked above them, and disabled to match
    // m_bEnableEdit, which starts as false.
    m_pTimeFrame = new ScheduleTimeFrame(this);
    m_pTimeFrame->setEnabled(false);
    m_pTimeFrame->hide();
    connect(m_pTimeFrame, &ScheduleTimeFrame::SignalEditingFinished, this, &ScheduleFrame::OnScheduleTimeEditFinished);
}

ScheduleFrame::~ScheduleFrame() = default;

// Appends one row. Callers must add the rows in day order, because the row's index in the vectors
// is its day. QLocale counts days from 1 for Monday, hence day + 1, and 7 stands for the holiday
// row.
void ScheduleFrame::InitScheduleWeek(int day)
{
    auto* label = new QVBoxLayout;
    label->addItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* button = new QPushButton(this);
    button->setFixedSize(50, 34);
    button->setObjectName(QStringLiteral("DayBtn"));
    button->setText(day < 7 ? GetGuiLocale().dayName(day + 1, QLocale::ShortFormat) : tr("Holiday"));
    label->addWidget(button);

    auto* outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("pScheduleOuter"));
    outer->setFixedSize(635, 44);
    auto* grid = new QGridLayout(outer);
    // The margins leave exactly the bar's size: 635 - 9 - 50 = 576 across and 44 - 26 - 4 = 14
    // down.
    grid->setContentsMargins(9, 26, 50, 4);
    auto* scene = new ScheduleDayScene(0, 0, 576, 14, outer);
    auto* view = new GraphicsView(scene, outer);
    // Without a frame the bar's pixels are the scene's pixels.
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(576, 14);
    grid->addWidget(view, 0, 0);

    const int row = m_pLayout->rowCount();
    m_pLayout->setLayout(row, QFormLayout::LabelRole, label);
    m_pLayout->setWidget(row, QFormLayout::FieldRole, outer);

    m_vecDayBtns.append(button);
    m_vecScenes.append(scene);
    m_vecViews.append(view);

    // Clicks and scene signals are told apart by sender() in the slots. Delete and type changes go
    // the other way and are sent to the scenes of all rows.
    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    // The day's slots are not public: by signature, as hosts connect them.
    connect(this, SIGNAL(SignalDeleteSelectItem()), scene, SLOT(DeleteSelectItem()));
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, SIGNAL(SignalTypeChange(ScheduleData::ScheduleItemType)), scene,
            SLOT(OnTypeChange(ScheduleData::ScheduleItemType)));
}

void ScheduleFrame::LoadHoliday()
{
    if (m_vecScenes.size() > 7) {
        qCDebug(lcDateTime) << "ScheduleFrame::LoadHoliday: the holiday row exists already";
        return;
    }
    InitScheduleWeek(7);
    // The new row was laid out above the editor: keep the editor on top.
    m_pTimeFrame->raise();
}

// Gives a day button its selected or normal look. A changed object name has no effect on the style
// sheet until the button is polished again.
void ScheduleFrame::MarkButton(int row, bool selected)
{
    QPushButton* button = m_vecDayBtns.at(row);
    QFont font;
    font.setUnderline(selected);
    button->setFont(font);
    button->setObjectName(selected ? QStringLiteral("SelectedDayBtn") : QStringLiteral("DayBtn"));
    // The style sheet selects on the object name.
    style()->unpolish(button);
    style()->polish(button);
}

// Makes the given scene the selected one and deselects the others. With null it deselects them
// all, but m_iCurrentRow keeps the last row, so GetCurrentSceneDay still reports that day.
void ScheduleFrame::SetSelectScene(ScheduleDayScene* scene)
{
    for (int i = 0; i < m_vecScenes.size(); ++i) {
        ScheduleDayScene* day = m_vecScenes.at(i);
        if (scene && day == scene) {
            day->SetSelected(true);
            m_iCurrentRow = i;
            MarkButton(i, true);
            emit SignalScenceSelected(true);
        } else if (day->IsSelected()) {
            day->SetSelected(false);
            MarkButton(i, false);
        }
    }
}

void ScheduleFrame::SetNoSelected()
{
    SetSelectScene(nullptr);
    m_pTimeFrame->hide();
}

// Turns the row index into a day id. Before any selection the index is -1, which gives 0, an id
// that names no day.
int ScheduleFrame::GetCurrentSceneDay() const
{
    return m_iCurrentRow + 1;
}

// Replaces the contents of the rows with the given template. A day that is absent from the map
// gives an empty list, so its row is just emptied.
void ScheduleFrame::LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> data)
{
    m_lastTemplate = data;
    for (int i = 0; i < m_vecScenes.size(); ++i) {
        ScheduleDayScene* day = m_vecScenes.at(i);
        if (day->HasModify())
            day->SetModify(false);
        day->clear();
        day->SetEnableEdit(m_bEnableEdit);
        const std::vector<ScheduleData> list = data.value(i);
        // Unsigned: a negative limit reads every entry.
        const size_t n = std::min(list.size(), size_t(unsigned(m_iMaxItemNum)));
        for (size_t k = 0; k < n; ++k) {
            const ScheduleData& entry = list[k];
            // Entries of no length are skipped but still use up the limit: with a limit of 8, ten
            // entries of which the third is empty give 7 segments.
            if (entry.GetBeginTime() != entry.GetEndTime())
                day->AddTimeItem(entry.GetBeginTime(), entry.GetEndTime(), entry.GetScheduleType());
        }
    }
}

// Reads the segments back into the form that LoadScheduleTemplate takes. Within a day they come in
// stacking order, not sorted by time.
QMap<int, std::vector<ScheduleData>> ScheduleFrame::GetCurTemplateData() const
{
    QMap<int, std::vector<ScheduleData>> week;
    for (int i = 0; i < m_vecScenes.size(); ++i) {
        // operator[] creates the key, so a row without segments is still present in the result,
        // with an empty list.
        std::vector<ScheduleData>& list = week[i];
        for (ScheduleTimeItem* segment : segmentsOf(m_vecScenes.at(i))) {
            QTime begin;
            QTime end;
            segment->GetGeometry(begin, end);
            list.emplace_back(begin, end, segment->GetItemType());
        }
    }
    return week;
}

// Empties the rows and marks each as modified, even one that was empty before, so CheckForSave
// returns true afterwards.
void ScheduleFrame::Clear()
{
    for (ScheduleDayScene* day : qAsConst(m_vecScenes)) {
        day->SetModify(true);
        day->clear();
    }
    m_pTimeFrame->hide();
}

bool ScheduleFrame::CheckForSave() const
{
    return std::any_of(m_vecScenes.begin(), m_vecScenes.end(),
                       [](const ScheduleDayScene* day) { return day->HasModify(); });
}

// The limit is kept here for LoadScheduleTemplate and passed on to the scenes that exist now.
void ScheduleFrame::SetMaxItemNum(int n)
{
    if (n == m_iMaxItemNum)
        return;
    m_iMaxItemNum = n;
    for (ScheduleDayScene* day : qAsConst(m_vecScenes))
        day->SetMaxItemNum(n);
}

void ScheduleFrame::SetEnableEdit(bool enable)
{
    if (enable == m_bEnableEdit)
        return;
    m_bEnableEdit = enable;
    m_pTimeFrame->setEnabled(enable);
    for (ScheduleDayScene* day : qAsConst(m_vecScenes))
        day->SetEnableEdit(enable);
}

void ScheduleFrame::SetCursor(const QCursor& cursor)
{
    for (GraphicsView* view : qAsConst(m_vecViews))
        view->SetCursor(cursor);
}

void ScheduleFrame::SetFilter(bool filter)
{
    for (GraphicsView* view : qAsConst(m_vecViews))
        view->SetMouseChaned(filter);
}

void ScheduleFrame::OnCheckdDay(int iDay)
{
    // The source is a 0-based row and the target a 1-based day id, as OnCopy expects. With no row
    // chosen yet the source is -1 and OnCopy does nothing.
    OnCopy(m_iCurrentRow, iDay);
}

void ScheduleFrame::OnTimeItemDeleteSelect()
{
    m_pTimeFrame->hide();
}

void ScheduleFrame::OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    // The signal does not say which day it came from, so the row is found through sender(). A
    // direct call has no sender and is ignored.
    auto* scene = qobject_cast<ScheduleDayScene*>(sender());
    if (!scene)
        return;
    SetSelectScene(scene);
    const QPoint p = mapFromGlobal(ptMouse);
    const QList<QGraphicsView*> views = scene->views();
    const QWidget* bar = views.isEmpty() ? nullptr : views.first()->parentWidget();
    // The bar's container is a child of this frame, so its y can be used directly. A container at
    // y 100 puts the editor at y 142, over the last 2 pixels of that 44-pixel row.
    m_pTimeFrame->move(p.x() - 68, (bar ? bar->y() : 0) + 42);
    m_pTimeFrame->SetTimes(timeStart, timeStop);
    m_pTimeFrame->raise();
    m_pTimeFrame->show();
    update();
}

// Replaces one day's segments with those of another. iForm is a row index and iTo a day id:
// OnCopy(0, 3) copies row 0, Monday, to row 2, Wednesday.
void ScheduleFrame::OnCopy(int iForm, int iTo)
{
    const int rows = m_vecScenes.size();
    // 0, negative and too large ids name no row (so does 8 without Holiday);
    // tested first, so that no id overflows.
    if (iForm < 0 || iForm >= rows || iTo < 1 || iTo > rows || iTo - 1 == iForm)
        return;
    // Read before clearing: the source is never the target here.
    std::vector<ScheduleData> source;
    for (ScheduleTimeItem* segment : segmentsOf(m_vecScenes.at(iForm))) {
        QTime begin;
        QTime end;
        segment->GetGeometry(begin, end);
        source.emplace_back(begin, end, segment->GetItemType());
    }
    ScheduleDayScene* target = m_vecScenes.at(iTo - 1);
    target->clear();
    for (const ScheduleData& entry : source)
        target->AddTimeItem(entry.GetBeginTime(), entry.GetEndTime(), entry.GetScheduleType());
    // Marks the target as changed so that CheckForSave reports the copy.
    target->SetModify(true);
}

// Selects the clicked day with all its segments and deselects the other rows. The editor is hidden
// because it holds the times of a single segment.
void ScheduleFrame::OnBtnClickedDay()
{
    for (int i = 0; i < m_vecDayBtns.size(); ++i) {
        ScheduleDayScene* day = m_vecScenes.at(i);
        if (m_vecDayBtns.at(i) == sender()) {
            m_iCurrentRow = i;
            MarkButton(i, true);
            const std::vector<ScheduleTimeItem*> segments = segmentsOf(day);
            for (ScheduleTimeItem* segment : segments)
                segment->setSelected(true);
            day->SetSelected(true);
            // False for an empty day: the row is selected, but there is no segment to act on.
            emit SignalScenceSelected(!segments.empty());
        } else {
            MarkButton(i, false);
            day->SetSelected(false);
        }
        m_pTimeFrame->hide();
    }
}

void ScheduleFrame::OnSceneSelectChaned(bool bSel)
{
    emit SignalScenceSelected(bSel);
    if (!bSel)
        m_pTimeFrame->hide();
}

void ScheduleFrame::OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime)
{
    // The editor does not know its day. The selected scene is the target, and if none is selected
    // the times are dropped.
    for (ScheduleDayScene* day : qAsConst(m_vecScenes)) {
        if (day->IsSelected()) {
            day->ModifyTimeItemLastSelect(tmStartTime, tmStopTime, this);
            return;
        }
    }
}

} // namespace morvu
