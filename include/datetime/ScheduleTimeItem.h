#ifndef BRENQUIL_DATETIME_SCHEDULETIMEITEM_H
#define BRENQUIL_DATETIME_SCHEDULETIMEITEM_H

#include "brenquil_global.h"
#include "datetime/ScheduleData.h"

#include <QGraphicsObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QTime>

QT_BEGIN_NAMESPACE
class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
QT_END_NAMESPACE

namespace morvu {

// One segment of a day scene: as high as the day, filled in its type's colour
// (dashed outline when selected on the selected day). While editing is enabled
// the user drags it along the day or drags either end; it never leaves the
// day, never overlaps the segment before or after it and stays at least 1 px
// wide, and after every change it reports the times of its pixels.
//
// Position x is the first pixel of the segment, y the scene rectangle's top.
// Pixels map to times over the scene rectangle copied at construction: p gives
// p x 86400 / (integer width) seconds, truncated to the minute; the right edge
// gives 23:59:59. Without a scene, or on a scene under 1 px wide, there is no
// time scale and every pixel gives 00:00. Neighbours, views and the selected
// day come from the scene that holds the item now, counting only segments; in
// a scene that is not a ScheduleDayScene the item paints as on an unselected
// day and SetGeometry never notifies.
class BRENQUIL_EXPORT ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT
public:
    // Copies scene's rectangle; does not add itself to it (the caller does).
    explicit ScheduleTimeItem(QGraphicsScene* scene);
    ~ScheduleTimeItem() override;

    // (0, 0, width, scene height) in item coordinates.
    QRectF GetBorderRect() const;
    // Places the segment at pos, width pixels wide. With both times null they
    // come from the pixels and are pulled inside the neighbours' times;
    // otherwise they are kept, an end of 23:59 becoming 23:59:59. With notify,
    // in a ScheduleDayScene shown in a view, emits SignalTimeItemChange with
    // the segment's global top centre (seen through the first view) and then
    // SignalTimeItemModify.
    void SetGeometry(int pos, int width, QTime begin, QTime end, bool notify);
    void GetGeometry(QTime& begin, QTime& end) const;
    // While false, mouse moves neither move nor resize the segment; no repaint.
    void SetEnableEdit(bool enable);
    // Stores the type and repaints; types outside the names paint as EventRecord.
    void SetItemType(ScheduleData::ScheduleItemType type);
    ScheduleData::ScheduleItemType GetItemType() const;
    // The part of a horizontal move by delta that keeps the segment inside the
    // day and off its neighbours (touching allowed); y is always 0.
    QPointF GetEnableMove(QPointF delta);
    // The part of an end drag by delta that is allowed; decides which end is
    // dragged when the press left it open. y is always 0.
    QPointF GetEnableSize(QPointF delta);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    // On every press (pointer's global position), after a drag step that
    // changed the segment, and from SetGeometry with notify.
    void SignalTimeItemChange(QTime timeStart, QTime timeStop, QPoint ptMouse);
    // Right after SignalTimeItemChange, except on a press.
    void SignalTimeItemModify();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    Qt::CursorShape GetMouseType(QPointF pos);
    QTime PosToTime(int px) const;
    void TimeCorrection();
    // The segments before and after this one in x order (null when none).
    void Neighbours(ScheduleTimeItem*& before, ScheduleTimeItem*& after) const;
    void SetViewsCursor(Qt::CursorShape shape, bool unset);

    QRectF m_rect;
    int m_width;
    bool m_bMoving;
    QPointF m_movePress;
    QPointF m_moveApplied;
    bool m_bResizing;
    QPointF m_resizePress;
    QPointF m_resizeApplied;
    int m_resizeEnd;
    bool m_bEnableEdit;
    ScheduleData::ScheduleItemType m_type;
    QTime m_timeBegin;
    QTime m_timeEnd;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULETIMEITEM_H
