#ifndef BRENQUIL_DATETIME_SCHEDULEDAYSCENE_H
#define BRENQUIL_DATETIME_SCHEDULEDAYSCENE_H

#include "brenquil_global.h"
#include "datetime/ScheduleData.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTime>

QT_BEGIN_NAMESPACE
class QEvent;
class QGraphicsSceneMouseEvent;
class QMouseEvent;
class QWidget;
QT_END_NAMESPACE

namespace morvu {

class ScheduleTimeItem;

// One day row of the schedule editor: the scene's width stands for the 24
// hours of the day and its ScheduleTimeItems are the day's segments, in the
// order they were added. The user draws a new segment by dragging over empty
// space (within the neighbours and the day, while the day holds fewer segments
// than its maximum); typed times go to the segment that last reported its
// times, with a notice when they are refused. Items of other kinds may share
// the scene: they are neither segments nor obstacles.
class BRENQUIL_EXPORT ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT
public:
    ScheduleDayScene(double x, double y, double width, double height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    // Loads a stored segment as given: no overlap or maximum test, no signal,
    // the modified flag untouched. Adds nothing when a time is invalid or the
    // segment is under one pixel wide.
    void AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type);
    // Gives typed times to the segment that last reported its times. Reversed,
    // invalid, too short or overlapping periods get a notice (parent as its
    // parent) and change nothing. Does nothing when that segment is gone.
    void ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget* parent);
    // Copied into every segment, and into new ones; no repaint.
    void SetEnableEdit(bool enable);
    // Retypes the first selected segment; no signal, the modified flag untouched.
    void SetSelectTimeItemType(ScheduleData::ScheduleItemType type);
    // The type of the next segment the user draws.
    ScheduleData::ScheduleItemType GetItemType() const;
    // A drawing drag's position, limited by the neighbours of the segment
    // being drawn and by the day's edges; y is returned unchanged.
    QPointF GetRealMoveSize(QPointF pos);

    // Whether this row is the editor's selected day; only there are selected
    // segments outlined and deleted.
    void SetSelected(bool selected);
    bool IsSelected() const;
    // Emits SetSaveBtnEnable when the value changes.
    void SetModify(bool modify);
    bool HasModify() const;
    // 0 to 8 (the default); other values are ignored. Drawing starts only
    // below this count of segments, so 0 stops all drawing.
    void SetMaxItemNum(int n);

    // The pixel of a time of day: the nearest integer to minutes x width / 1440
    // (seconds and milliseconds ignored). An invalid time counts as -61 minutes.
    int TimeToPos(QTime time) const;

Q_SIGNALS:
    // Relayed from a segment: pressed (the pointer's global position) or its
    // times changed (the segment's top centre when typed).
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    // DeleteSelectItem ran on the selected day, also when nothing was selected.
    void SignalTimeItemDeleteSelect();
    // Declared for the editor; the scene never emits it.
    void SceneSelectChaned();
    // The modified flag changed.
    void SetSaveBtnEnable(bool bEnabled);
    // On every selection change: whether a segment is selected.
    void SignalScenceSelect(bool bSelected);

protected Q_SLOTS:
    void OnTimeItemSelectChange();
    void OnTypeChange(ScheduleData::ScheduleItemType type);
    void OnTimeItemModify();
    // Only on the selected day: deletes the selected segments, then marks the
    // day modified and emits SignalTimeItemDeleteSelect.
    void DeleteSelectItem();
    void OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool IsOverlap(const QTime& b1, const QTime& e1, const QTime& b2, const QTime& e2);
    ScheduleTimeItem* NewTimeItem(ScheduleData::ScheduleItemType type);
    void MarkModified();

    bool m_bCreating;
    bool m_bEnableEdit;
    QRectF m_rect;
    // Guarded: the editor clears whole days, also in the middle of a drag.
    QPointer<ScheduleTimeItem> m_pNewItem;
    QPointF m_pressPos;
    ScheduleData::ScheduleItemType m_type;
    bool m_bSelected;
    bool m_bModify;
    int m_maxItemNum;
    QPointer<ScheduleTimeItem> m_pLastItem;
    // The current drag has placed its segment (m_pNewItem was set).
    bool m_bNewItemPlaced;
};

// The view of one day scene: a tiled background pixmap, an idle cursor over
// empty space, an id for the host and a mouse filter. While the filter is on
// (the default) pointer movement, enter and leave never reach the scene, so
// nothing is drawn, moved or resized; a press still selects.
class BRENQUIL_EXPORT GraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBackgroundPixmap WRITE SetBackgroundPixmap)
public:
    GraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~GraphicsView() override;

    void SetId(int id);
    int GetId() const;
    // Takes effect at the next enter or move over empty space.
    void SetCursor(const QCursor& cursor);
    // Also becomes the view's background brush, tiled.
    void SetBackgroundPixmap(const QPixmap& pixmap);
    QPixmap GetBackgroundPixmap() const;
    // The mouse filter.
    void SetMouseChaned(bool filter);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int m_id;
    bool m_bMouseChaned;
    QPixmap m_pmBackground;
    QCursor m_cursor;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULEDAYSCENE_H
