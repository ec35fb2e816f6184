#ifndef BRENQUIL_DATETIME_SCHEDULEFRAME_H
#define BRENQUIL_DATETIME_SCHEDULEFRAME_H

#include "brenquil_global.h"
#include "datetime/ScheduleData.h"

#include <QFrame>
#include <QMap>
#include <QPoint>
#include <QTime>
#include <QVector>

#include <vector>

QT_BEGIN_NAMESPACE
class QCursor;
class QFormLayout;
class QPushButton;
QT_END_NAMESPACE

namespace morvu {

class GraphicsView;
class ScheduleDayScene;
class ScheduleTimeFrame;

// The week of the schedule editor: a day button and a day bar per row, Monday
// (row 0) to Sunday (row 6), and Holiday (row 7) after LoadHoliday. A week is
// exchanged as a map from row index to the day's segments; day ids (the copy
// targets, GetCurrentSceneDay) are the row index plus one.
//
// Pressing a segment selects its day and shows the time editor under it;
// clicking a day button selects all of that day's segments. OnCheckdDay copies
// the selected day onto another one. Times travel as QTime throughout, so a
// copy or a typed time keeps them exactly.
class BRENQUIL_EXPORT ScheduleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    // Adds the Holiday row; only the first call does anything.
    void LoadHoliday();

    // Marks that day selected and emits SignalScenceSelected(true); null
    // deselects every day and emits nothing.
    void SetSelectScene(ScheduleDayScene* scene);
    // SetSelectScene(nullptr), then hides the time editor; the current day
    // (the copy source) is kept.
    void SetNoSelected();
    // The id of the day selected last (0 before any).
    int GetCurrentSceneDay() const;

    // Replaces every day's segments: a missing key empties the day; per day at
    // most the segment limit of entries is read (a negative limit reads all),
    // entries with begin equal to end are skipped but counted, and entries the
    // days refuse (invalid, reversed, under a pixel) are not added. No day is
    // marked modified.
    void LoadScheduleTemplate(QMap<int, std::vector<ScheduleData>> data);
    // Every row's key, with its segments in the order they were added.
    QMap<int, std::vector<ScheduleData>> GetCurTemplateData() const;
    // Deletes every segment and marks every day modified.
    void Clear();
    // Whether any day is modified.
    bool CheckForSave() const;
    // The limit used when loading (any value); the days take 0 to 8 for what
    // the user draws.
    void SetMaxItemNum(int n);
    // Edit flag of the frame, its time editor and every day. The frame starts
    // with false while the days start editable.
    void SetEnableEdit(bool enable);
    // Idle cursor of every day bar.
    void SetCursor(const QCursor& cursor);
    // Mouse filter of every day bar: while on, moves neither draw nor drag.
    void SetFilter(bool filter);

Q_SIGNALS:
    // Relayed to every day (new segments' type); the frame never emits them.
    void SignalTypeChange(ScheduleData::ScheduleItemType);
    void SignalDeleteSelectItem();
    // A day was selected by a segment (true), by its button (whether it has
    // segments), or a day's segment selection changed (whether any is).
    void SignalScenceSelected(bool bSel);

public Q_SLOTS:
    // Copies the selected day onto day id iDay (1 to 7, 8 Holiday); ids that
    // name no row, or the selected day itself, change nothing.
    void OnCheckdDay(int iDay);
    void OnTimeItemDeleteSelect();

private Q_SLOTS:
    void OnTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    void OnCopy(int iForm, int iTo);
    void OnBtnClickedDay();
    void OnSceneSelectChaned(bool bSel);
    void OnScheduleTimeEditFinished(QTime tmStartTime, QTime tmStopTime);

private:
    void InitScheduleWeek(int day);
    void MarkButton(int row, bool selected);

    QVector<QPushButton*> m_vecDayBtns;
    QVector<ScheduleDayScene*> m_vecScenes;
    QVector<GraphicsView*> m_vecViews;
    ScheduleTimeFrame* m_pTimeFrame;
    int m_iCurrentRow;
    int m_iMaxItemNum;
    bool m_bEnableEdit;
    QFormLayout* m_pLayout;
    QMap<int, std::vector<ScheduleData>> m_lastTemplate;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULEFRAME_H
