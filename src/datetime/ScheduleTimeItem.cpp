/*
 * Draws one recording period as a coloured segment on a day's bar and lets the user drag it or
 * either of its ends. A press picks moving or resizing from the pointer's place, and each mouse
 * move then asks for a step, which is cut at the day's edges and at the neighbouring segments. The
 * pixels are then turned into times, corrected against the neighbours' times and signalled. Times
 * and pixels are stored side by side, so times that were passed in stay exact until the segment
 * really moves.
 */
#include "datetime/ScheduleTimeItem.h"

#include "brenquil_logging_p.h"
#include "datetime/ScheduleDayScene.h"
#include "datetime/ScheduleSegments_p.h"

#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace morvu {

namespace {

constexpr int secondsPerDay = 86400;

// A step in whole pixels: beyond any day's width a step only reaches the edge,
// and converting a huge or non-finite step to int would be undefined.
int stepPixels(qreal dx)
{
    // Small enough that adding or subtracting a segment's width still fits an int.
    constexpr qreal limit = 1 << 29;
    // NaN fails both comparisons and gives no step, while the infinities give the largest step in
    // their direction.
    if (!qIsFinite(dx))
        return dx > 0 ? int(limit) : dx < 0 ? -int(limit) : 0;
    // Rounds towards zero. The lost fraction is not forgotten: mouseMoveEvent counts only applied
    // steps, so it is part of the next request.
    return int(qBound(-limit, dx, limit));
}

QColor fillColour(ScheduleData::ScheduleItemType type)
{
    switch (type) {
    case ScheduleData::ContinuousRecord:
        return QColor(93, 128, 248);
    case ScheduleData::CommandRecord:
        return QColor(142, 212, 99);
    case ScheduleData::IntellRecord:
        return QColor(0xa0, 0xaa, 0xde);
    case ScheduleData::EventRecord:
        break;
    }
    // Unknown types are drawn as event recording.
    return QColor(197, 113, 45);
}

// The scene's right and left edges of a border rectangle, in scene pixels.
qreal rightEdge(const ScheduleTimeItem* item)
{
    // Uses the border rectangle because boundingRect is one pixel wider and would keep neighbours
    // a pixel apart.
    const QRectF r = item->mapRectToScene(item->GetBorderRect());
    return r.x() + r.width();
}

qreal leftEdge(const ScheduleTimeItem* item)
{
    return item->mapRectToScene(item->GetBorderRect()).x();
}

} // namespace

// Takes the day's area from the scene once, but does not add the item to it. With a null scene the
// area is empty and PosToTime gives 00:00 for any pixel.
ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene)
    : QGraphicsObject(nullptr),
      m_rect(scene ? scene->sceneRect() : QRectF()),
      m_width(0),
      m_bMoving(false),
      m_bResizing(false),
      m_resizeEnd(0),
      m_bEnableEdit(true),
      m_type(ScheduleData::ContinuousRecord)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

ScheduleTimeItem::~ScheduleTimeItem() = default;

QRectF ScheduleTimeItem::GetBorderRect() const
{
    return QRectF(0, 0, m_width, m_rect.height());
}

QRectF ScheduleTimeItem::boundingRect() const
{
    // One pixel wider than the segment, so the pixel at its right edge repaints.
    return QRectF(0, 0, qreal(m_width) + 1, m_rect.height());
}

// Places the segment at pos with the given width. If both times are null they are worked out from
// the pixels; otherwise the given times are stored without being checked against the pixels.
void ScheduleTimeItem::SetGeometry(int pos, int width, QTime begin, QTime end, bool notify)
{
    if (begin.isNull() && end.isNull()) {
        m_timeBegin = PosToTime(pos);
        // 64-bit, so a host's far-off pixels cannot overflow.
        m_timeEnd = PosToTime(int(qBound<qint64>(INT_MIN, qint64(pos) + width, INT_MAX)));
        TimeCorrection();
    } else {
        m_timeBegin = begin;
        // An end at 23:59 means the end of the day, which is stored as 23:59:59, just as PosToTime
        // does for the right edge.
        m_timeEnd = (end.hour() == 23 && end.minute() == 59) ? QTime(23, 59, 59) : end;
    }

    // Must come before m_width changes, because boundingRect depends on it and the scene has to
    // drop the old area first.
    prepareGeometryChange();
    m_width = width;
    // Through pos - 1, so the scene always sees a position change and repaints.
    setPos(qreal(pos) - 1, m_rect.y());
    setPos(pos, m_rect.y());

    if (!notify)
        return;
    auto* day = qobject_cast<ScheduleDayScene*>(scene());
    // The signal carries a screen position, which can only be worked out through a view. Without
    // one neither signal is sent.
    if (!day || day->views().isEmpty())
        return;
    QGraphicsView* view = day->views().first();
    const QPoint inViewport = view->mapFromScene(mapToScene(QPointF(m_width * 0.5, 0)));
    emit SignalTimeItemChange(m_timeBegin, m_timeEnd, view->viewport()->mapToGlobal(inViewport));
    emit SignalTimeItemModify();
}

void ScheduleTimeItem::GetGeometry(QTime& begin, QTime& end) const
{
    begin = m_timeBegin;
    end = m_timeEnd;
}

void ScheduleTimeItem::SetEnableEdit(bool enable)
{
    m_bEnableEdit = enable;
}

void ScheduleTimeItem::SetItemType(ScheduleData::ScheduleItemType type)
{
    m_type = type;
    update();
}

ScheduleData::ScheduleItemType ScheduleTimeItem::GetItemType() const
{
    return m_type;
}

// Finds the segments directly to the left and right by x. Either is null if there is none, and
// both are null if the item is in no scene.
void ScheduleTimeItem::Neighbours(ScheduleTimeItem*& before, ScheduleTimeItem*& after) const
{
    before = nullptr;
    after = nullptr;
    const std::vector<ScheduleTimeItem*> sorted = segmentsByX(scene());
    const auto it = std::find(sorted.begin(), sorted.end(), this);
    if (it == sorted.end())
        return;
    if (it != sorted.begin())
        before = *(it - 1);
    if (it + 1 != sorted.end())
        after = *(it + 1);
}

// Cuts a wanted move to what the day and the neighbour on that side allow, in whole pixels. For a
// segment at x 100 with width 20 and a neighbour starting at 130, a wanted step of 50 becomes 10.
QPointF ScheduleTimeItem::GetEnableMove(QPointF delta)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    const QRectF& s = m_rect;
    int dx = stepPixels(delta.x());
    if (s.x() > r.x() + dx)
        dx = int(s.x() - r.x());
    if (dx + r.x() + r.width() > s.x() + s.width())
        dx = int(s.x() + s.width() - (r.x() + r.width()));

    ScheduleTimeItem* before;
    ScheduleTimeItem* after;
    Neighbours(before, after);
    if (dx < 0 && before) {
        const qreal edge = rightEdge(before);
        if (edge > r.x() + dx)
            dx = int(edge - r.x());
    } else if (dx > 0 && after) {
        const qreal edge = leftEdge(after);
        if (r.x() + r.width() + dx > edge)
            dx = int(edge - (r.x() + r.width()));
    }
    return QPointF(dx, 0);
}

// Returns the step by which the dragged end may move, leaving at least 1 pixel of width.
// m_resizeEnd is -1 for the left end, 1 for the right and 0 while undecided.
QPointF ScheduleTimeItem::GetEnableSize(QPointF delta)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    const QRectF& s = m_rect;
    const int w = m_width;
    int dx = stepPixels(delta.x());
    int result = 0;

    if (m_resizeEnd == -1) {
        if (s.x() > r.x() + dx)
            dx = int(s.x() - r.x());
        // A left end dragged to the right shrinks the segment: with width 10, a step of 12 is cut
        // to 9, which leaves 1 pixel.
        result = (w - dx <= 1) ? w - 1 : dx;
    } else if (m_resizeEnd == 1) {
        if (dx + r.x() + r.width() > s.x() + s.width())
            dx = int(s.x() + s.width() - (r.x() + r.width()));
        // The mirror case: with width 10, a step of -15 is cut to -9.
        result = (w + dx <= 1) ? 1 - w : dx;
    } else {
        // A press that left the end open: this step only decides it.
        m_resizeEnd = dx < 0 ? -1 : 1;
    }

    ScheduleTimeItem* before;
    ScheduleTimeItem* after;
    Neighbours(before, after);
    // Only an end that moves outwards can run into a neighbour. From x 100 with the neighbour
    // ending at 95, a step of -20 becomes -5.
    if (dx < 0 && m_resizeEnd == -1 && before) {
        const qreal edge = rightEdge(before);
        if (edge > r.x() + dx)
            result = int(edge - r.x());
    } else if (dx > 0 && m_resizeEnd == 1 && after) {
        const qreal edge = leftEdge(after);
        if (edge < r.x() + r.width() + dx)
            result = int(edge - (r.x() + r.width()));
    }

    // On a loaded day segments may overlap, so a neighbour's edge can lie
    // inside this segment: never let that take the segment below 1 px.
    if (m_resizeEnd == -1)
        result = std::min(result, w - 1);
    else if (m_resizeEnd == 1)
        result = std::max(result, 1 - w);
    return QPointF(result, 0);
}

// Tells what a press at this place would do: an open hand means move, a horizontal arrow resize, a
// plain arrow nothing. It also sets m_resizeEnd, which the resize in mouseMoveEvent relies on.
Qt::CursorShape ScheduleTimeItem::GetMouseType(QPointF pos)
{
    if (!m_bEnableEdit)
        return Qt::ArrowCursor;

    int leftWidth = 2;
    int rightWidth = 2;
    if (m_width == 1) {
        // A 1-px segment at an edge of the day can only grow inwards.
        const int left = int(x());
        leftWidth = 1;
        rightWidth = 1;
        // A zone of zero width contains no point, so just the other end can be grabbed. On a
        // 576-pixel day, a segment at x 575 can only grow to the left.
        if (left == int(m_rect.x() + m_rect.width()) - 1)
            rightWidth = 0;
        else if (left == int(m_rect.x()))
            leftWidth = 0;
    }
    const QRectF leftZone(0, 0, leftWidth, m_rect.height());
    const QRectF rightZone(m_width - rightWidth, 0, rightWidth, m_rect.height());
    const bool inLeft = leftZone.contains(pos);
    const bool inRight = rightZone.contains(pos);
    // The zones overlap on narrow segments, for example at 1.5 in a 3-pixel one. The end stays
    // open until GetEnableSize sees the direction of the first step.
    if (inLeft && inRight) {
        m_resizeEnd = 0;
        return Qt::SizeHorCursor;
    }
    if (inLeft) {
        m_resizeEnd = -1;
        return Qt::SizeHorCursor;
    }
    if (inRight) {
        m_resizeEnd = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

// Converts a pixel to a time, rounded down to the minute. On a 576-pixel day one pixel is 150
// seconds, so pixel 100 is 04:10 and pixel 101, at 15150 seconds, is 04:12.
QTime ScheduleTimeItem::PosToTime(int px) const
{
    const int w = int(m_rect.width());
    if (w < 1)
        return QTime(0, 0);
    // Pixels outside the day are held at its edges rather than wrapping round.
    const qint64 seconds = qBound<qint64>(0, qint64(px) * secondsPerDay / w, secondsPerDay);
    // QTime has no 24:00, and adding a full day would wrap round to 00:00.
    if (seconds == secondsPerDay)
        return QTime(23, 59, 59);
    return QTime(0, 0).addSecs(int(seconds / 60 * 60));
}

// Trims the times, not the pixels, so that they do not overlap the neighbours. This is needed
// because a pixel covers more than a minute: if the segment before ends at 04:11 and this one
// starts at pixel 100, its begin goes from 04:10 to 04:11.
void ScheduleTimeItem::TimeCorrection()
{
    if (!scene())
        return;
    ScheduleTimeItem* before;
    ScheduleTimeItem* after;
    Neighbours(before, after);
    if (before && before->m_timeEnd > m_timeBegin)
        m_timeBegin = before->m_timeEnd;
    if (after && after->m_timeBegin < m_timeEnd)
        m_timeEnd = after->m_timeBegin;
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF border = GetBorderRect();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(fillColour(m_type), Qt::SolidPattern));
    painter->drawRect(border);

    auto* day = qobject_cast<ScheduleDayScene*>(scene());
    // A segment can stay selected in a day that is not, so both are checked before the dashed
    // outline is drawn.
    if (day && day->IsSelected() && (option->state & QStyle::State_Selected)) {
        QPen pen(Qt::black, 1, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline reaches a pixel beyond the rectangle's size, so the size is reduced
        // by one to keep it on the segment.
        painter->drawRect(QRectF(border.x(), border.y(), border.width() - 1, border.height() - 1));
    }
}

// Changes the cursor just in views that are under the mouse. With unset the shape is ignored and
// the view's own cursor is dropped.
void ScheduleTimeItem::SetViewsCursor(Qt::CursorShape shape, bool unset)
{
    if (!scene())
        return;
    for (QGraphicsView* view : scene()->views()) {
        if (!view->underMouse())
            continue;
        if (unset)
            view->unsetCursor();
        else
            view->setCursor(shape);
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(GetMouseType(event->pos()), false);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewsCursor(GetMouseType(event->pos()), false);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    SetViewsCursor(Qt::ArrowCursor, true);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qCDebug(lcDateTime) << "ScheduleTimeItem::mousePressEvent";
    // With editing off this is the arrow, so neither drag starts. The press is still signalled
    // with the times, and the base class still handles selection.
    const Qt::CursorShape shape = GetMouseType(event->pos());
    if (shape == Qt::OpenHandCursor) {
        m_bMoving = true;
        SetViewsCursor(Qt::ClosedHandCursor, false);
        m_movePress = event->scenePos();
        m_moveApplied = QPointF();
    } else if (shape == Qt::SizeHorCursor) {
        m_bResizing = true;
        m_resizePress = event->scenePos();
        m_resizeApplied = QPointF();
    }
    emit SignalTimeItemChange(m_timeBegin, m_timeEnd, event->screenPos());
    QGraphicsObject::mousePressEvent(event);
}

// Does not call the base class, which would move the item itself without regard to the day's edges
// or the neighbours.
void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEnableEdit)
        return;
    const int oldX = int(x());
    const int oldWidth = m_width;

    if (m_bMoving) {
        // Asks for the pointer's whole distance since the press, less what was applied. With the
        // press at 100, 10 pixels applied and the pointer at 150, the request is 40 and stays
        // blocked; back at 105 it is -5, so the segment keeps in step with the pointer.
        const QPointF allowed = GetEnableMove(event->scenePos() - m_movePress - m_moveApplied);
        setPos(pos() + allowed);
        m_moveApplied += allowed;
    }
    if (m_bResizing) {
        prepareGeometryChange();
        // Must run before m_resizeEnd is tested, because it decides an end that the press left
        // open.
        const QPointF allowed = GetEnableSize(event->scenePos() - m_resizePress - m_resizeApplied);
        if (m_resizeEnd == -1) {
            setPos(pos() + allowed);
            // Position and width change together so that the right edge stays put: x 100 and width
            // 20 with a step of -5 become 95 and 25, both ending at 120.
            m_width -= int(allowed.x());
        } else if (m_resizeEnd == 1) {
            m_width += int(allowed.x());
            // Out and back, so the scene repaints the grown or shrunk end.
            setPos(pos() + QPointF(1, 0));
            setPos(pos() - QPointF(1, 0));
        }
        m_resizeApplied += allowed;
    }

    const int newX = int(x());
    // Without a whole pixel of change the stored times stay exact. After one, both are taken from
    // pixels, so a begin of 08:01 at x 192 becomes 08:00 even if the right end was dragged.
    if (newX == oldX && m_width == oldWidth)
        return;
    m_timeBegin = PosToTime(newX);
    m_timeEnd = PosToTime(int(qBound<qint64>(INT_MIN, qint64(newX) + m_width, INT_MAX)));
    TimeCorrection();
    emit SignalTimeItemChange(m_timeBegin, m_timeEnd, event->screenPos());
    emit SignalTimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving) {
        // The drag is over but the pointer is still on the segment, so the open hand comes back
        // without waiting for a hover event.
        SetViewsCursor(Qt::OpenHandCursor, false);
        m_bMoving = false;
        m_movePress = QPointF();
        m_moveApplied = QPointF();
    }
    if (m_bResizing) {
        m_bResizing = false;
        m_resizePress = QPointF();
        m_resizeApplied = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

} // namespace morvu
