/*
 * Edits the segments of one day as items in a graphics scene whose width stands for 24 hours, and
 * shows a scene in a view that can shut out mouse moves. A press on free ground arms drawing, the
 * first move creates the segment, later moves stretch it between its neighbours and the release
 * ends it. Items report changes to the scene, which passes them on and remembers the last sender,
 * so that ModifyTimeItemLastSelect can change that segment. Edits also set one modified flag,
 * whose signal goes out only when the flag flips.
 */
#include "datetime/ScheduleDayScene.h"

#include "Dialogs/InformationDlg.h"
#include "brenquil_logging_p.h"
#include "datetime/ScheduleSegments_p.h"
#include "datetime/ScheduleTimeItem.h"

#include <QBrush>
#include <QEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>

#include <algorithm>

namespace morvu {

ScheduleDayScene::ScheduleDayScene(double x, double y, double width, double height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent),
      m_bCreating(false),
      m_bEnableEdit(true),
      m_rect(x, y, width, height),
      m_type(ScheduleData::ContinuousRecord),
      m_bSelected(false),
      m_bModify(false),
      m_maxItemNum(8),
      m_bNewItemPlaced(false)
{
    // A day holds a handful of segments that move with every drag step: a
    // spatial index would cost more to keep up than it saves.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The base deletes the segments after this part of the scene is gone; no
    // selection change may reach it then.
    disconnect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

int ScheduleDayScene::TimeToPos(QTime time) const
{
    const int minutes = time.hour() * 60 + time.minute();
    return qRound(minutes * m_rect.width() / 1440.0);
}

// Compares the end of the earlier period with the start of the later one. 08:00 to 10:00 and 10:00
// to 12:00 only touch, which is no overlap; equal starts count as one without a look at the ends.
bool ScheduleDayScene::IsOverlap(const QTime& b1, const QTime& e1, const QTime& b2, const QTime& e2)
{
    if (b2 > b1)
        return e1 > b2;
    if (b2 < b1)
        return e2 > b1;
    return true;
}

// addItem gives the item to the scene. The signals are not connected here: callers do that after
// the first SetGeometry, so this placement does not come back as a change.
ScheduleTimeItem* ScheduleDayScene::NewTimeItem(ScheduleData::ScheduleItemType type)
{
    auto* item = new ScheduleTimeItem(this);
    item->SetEnableEdit(m_bEnableEdit);
    item->SetItemType(type);
    item->update();
    addItem(item);
    return item;
}

void ScheduleDayScene::AddTimeItem(QTime begin, QTime end, ScheduleData::ScheduleItemType type)
{
    // An invalid time maps to a pixel left of the day.
    if (!begin.isValid() || !end.isValid()) {
        qCDebug(lcDateTime) << "ScheduleDayScene::AddTimeItem: invalid time" << begin << end;
        return;
    }
    const int x = TimeToPos(begin);
    const int w = TimeToPos(end) - x;
    // Drops periods that end before they begin and those too short to draw: in a scene 480 wide a
    // pixel is three minutes, so 08:00 and 08:01 both map to 160. Overlap is not checked here.
    if (w < 1)
        return;
    ScheduleTimeItem* item = NewTimeItem(type);
    item->SetGeometry(x, w, begin, end, false);
    connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::OnTimeItemChangeInScene);
    connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
}

// The segment changes only after all tests have passed; a refusal shows a message and leaves it as
// it was.
void ScheduleDayScene::ModifyTimeItemLastSelect(QTime begin, QTime end, QWidget* parent)
{
    // The segment may have been deleted or taken out of the day since.
    if (!m_pLastItem || m_pLastItem->scene() != this)
        return;

    if (!begin.isValid() || !end.isValid() || !(begin < end)) {
        InformationDlg::ShowInformationAtScreenRightBottom(tr("the start time should be earlier than the end time."),
                                                           parent, false, false, false);
        return;
    }
    const int x = TimeToPos(begin);
    const int w = TimeToPos(end) - x;
    if (w < 1) {
        InformationDlg::ShowInformationAtScreenRightBottom(
            tr("The time interval is too short, please enlarge the time interval."), parent, false, false, false);
        return;
    }
    for (ScheduleTimeItem* other : segmentsOf(this)) {
        // Skipped, or the segment could clash with its own old period.
        if (other == m_pLastItem)
            continue;
        QTime b2;
        QTime e2;
        other->GetGeometry(b2, e2);
        if (IsOverlap(begin, end, b2, e2)) {
            InformationDlg::ShowInformationAtScreenRightBottom(
                tr("There is overlap with the other period of time in the same day."), parent, false, false, false);
            return;
        }
    }
    m_pLastItem->SetGeometry(x, w, begin, end, true);
}

void ScheduleDayScene::SetEnableEdit(bool enable)
{
    m_bEnableEdit = enable;
    for (ScheduleTimeItem* item : segmentsOf(this))
        item->SetEnableEdit(enable);
}

// Stops after the first selected segment; others keep their type.
void ScheduleDayScene::SetSelectTimeItemType(ScheduleData::ScheduleItemType type)
{
    for (QGraphicsItem* item : selectedItems()) {
        if (ScheduleTimeItem* segment = asSegment(item)) {
            segment->SetItemType(type);
            segment->update();
            return;
        }
    }
}

ScheduleData::ScheduleItemType ScheduleDayScene::GetItemType() const
{
    return m_type;
}

// Holds x between the borders of the segments next to the one being drawn, then within the scene;
// y stays as given. With the left neighbour ending at 100 and the right one starting at 200, 80
// becomes 100 and 230 becomes 200.
QPointF ScheduleDayScene::GetRealMoveSize(QPointF pos)
{
    QPointF result = pos;
    const std::vector<ScheduleTimeItem*> sorted = segmentsByX(this);
    const int count = int(sorted.size());
    const auto found = std::find(sorted.begin(), sorted.end(), m_pNewItem.data());
    const int i = int(found - sorted.begin());

    if (i > 0 && i - 1 < count) {
        const QRectF r = sorted[size_t(i - 1)]->mapRectToScene(sorted[size_t(i - 1)]->GetBorderRect());
        if (r.x() + r.width() > pos.x())
            result.setX(r.x() + r.width());
    }
    if (i < count - 1) {
        const QRectF r = sorted[size_t(i + 1)]->mapRectToScene(sorted[size_t(i + 1)]->GetBorderRect());
        if (pos.x() > r.x())
            result.setX(r.x());
    }
    const QRectF s = sceneRect();
    if (result.x() > s.x() + s.width())
        result.setX(s.x() + s.width());
    else if (result.x() < s.x())
        result.setX(s.x());
    return result;
}

void ScheduleDayScene::SetSelected(bool selected)
{
    if (m_bSelected == selected)
        return;
    m_bSelected = selected;
    update();
}

bool ScheduleDayScene::IsSelected() const
{
    return m_bSelected;
}

void ScheduleDayScene::SetModify(bool modify)
{
    if (m_bModify == modify)
        return;
    // Sent before the flag is stored, so a directly connected slot that calls HasModify still gets
    // the old value.
    emit SetSaveBtnEnable(modify);
    m_bModify = modify;
}

bool ScheduleDayScene::HasModify() const
{
    return m_bModify;
}

// 0 is accepted and stops new segments from being drawn; a value outside 0 to 8 leaves the limit
// unchanged.
void ScheduleDayScene::SetMaxItemNum(int n)
{
    // Unsigned, so negative values are refused as well.
    if (unsigned(n) <= 8u)
        m_maxItemNum = n;
}

// Called on each step of a drag, but only the first call after a reset emits.
void ScheduleDayScene::MarkModified()
{
    if (m_bModify)
        return;
    emit SetSaveBtnEnable(true);
    m_bModify = true;
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    const bool any = std::any_of(selected.begin(), selected.end(), [](QGraphicsItem* item) { return asSegment(item); });
    emit SignalScenceSelect(any);
}

// Sets the type for segments drawn from now on; SetSelectTimeItemType changes an existing one.
void ScheduleDayScene::OnTypeChange(ScheduleData::ScheduleItemType type)
{
    m_type = type;
}

void ScheduleDayScene::OnTimeItemModify()
{
    MarkModified();
}

void ScheduleDayScene::DeleteSelectItem()
{
    // This is the flag set through SetSelected, not the selection of items.
    if (!m_bSelected)
        return;
    // Guarded: a host may have made one selected item the child of another.
    QList<QPointer<ScheduleTimeItem>> doomed;
    for (QGraphicsItem* item : selectedItems()) {
        if (ScheduleTimeItem* segment = asSegment(item))
            doomed << segment;
    }
    for (const QPointer<ScheduleTimeItem>& segment : doomed) {
        if (!segment)
            continue;
        if (segment == m_pLastItem)
            m_pLastItem = nullptr;
        delete segment.data();
    }
    MarkModified();
    emit SignalTimeItemDeleteSelect();
}

void ScheduleDayScene::OnTimeItemChangeInScene(QTime timeStart, QTime timeStop, QPoint ptMouse)
{
    // sender() is set only while a signal is calling the slot, so a direct call leaves m_pLastItem
    // alone.
    if (auto* item = qobject_cast<ScheduleTimeItem*>(sender()))
        m_pLastItem = item;
    emit SignalTimeItemChange(timeStart, timeStop, ptMouse);
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    qCDebug(lcDateTime) << "ScheduleDayScene::mousePressEvent";
    // The base class updates the selection, which the tests below read, so it has to run first.
    QGraphicsScene::mousePressEvent(event);

    const QList<QGraphicsItem*> selected = selectedItems();
    const bool segmentSelected =
        std::any_of(selected.begin(), selected.end(), [](QGraphicsItem* item) { return asSegment(item); });
    // Only other buttons than the left press a segment without selecting it;
    // that press moves the segment and must not also draw one.
    const QList<QGraphicsItem*> under = items(event->scenePos());
    const bool onSegment = std::any_of(under.begin(), under.end(), [](QGraphicsItem* item) { return asSegment(item); });
    // Below the maximum only: a loaded or lowered day may already hold more.
    if (!segmentSelected && !onSegment && !m_bCreating && int(segmentsOf(this).size()) < m_maxItemNum) {
        // Only arms the drag: a click without a move creates nothing.
        m_bCreating = true;
        m_bNewItemPlaced = false;
        m_pressPos = event->scenePos();
    }
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bCreating)
        return;

    const int pressX = int(m_pressPos.x());
    if (!m_bNewItemPlaced) {
        ScheduleTimeItem* item = NewTimeItem(m_type);
        // Placed at the press before GetRealMoveSize runs, which finds the neighbours by the new
        // item's place in the order by x.
        item->SetGeometry(pressX, 1, QTime(), QTime(), false);
        connect(item, &ScheduleTimeItem::SignalTimeItemChange, this, &ScheduleDayScene::OnTimeItemChangeInScene);
        connect(item, &ScheduleTimeItem::SignalTimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
        m_pNewItem = item;
        m_bNewItemPlaced = true;
    } else if (!m_pNewItem || m_pNewItem->scene() != this) {
        // The day was cleared or the segment removed mid-drag: the drag ends.
        m_bCreating = false;
        m_bNewItemPlaced = false;
        m_pNewItem = nullptr;
        return;
    }

    const QPointF p = GetRealMoveSize(event->scenePos());
    int dx = int(p.x() - pressX);
    int x = pressX;
    // Dragging left from 100 to 70 gives dx = -30, which becomes x 70 and width 30.
    if (dx < 0) {
        x += dx;
        dx = -dx;
    }
    m_pNewItem->SetGeometry(x, std::max(dx, 1), QTime(), QTime(), false);
    MarkModified();
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // Clears only the drag state; the drawn segment stays in the scene.
    m_bCreating = false;
    m_bNewItemPlaced = false;
    m_pNewItem = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

// GraphicsView

GraphicsView::GraphicsView(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent),
      m_id(0),
      m_bMouseChaned(true)
{
    setBackgroundBrush(QBrush(m_pmBackground));
    // Without tracking, moves with no button down would not arrive and the cursor could not follow
    // what lies under it.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::SetId(int id)
{
    m_id = id;
}

int GraphicsView::GetId() const
{
    return m_id;
}

// Only stores the cursor. event() and mouseMoveEvent apply it over free ground, and only while the
// filter is off.
void GraphicsView::SetCursor(const QCursor& cursor)
{
    m_cursor = cursor;
}

void GraphicsView::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(QBrush(m_pmBackground));
}

QPixmap GraphicsView::GetBackgroundPixmap() const
{
    return m_pmBackground;
}

void GraphicsView::SetMouseChaned(bool filter)
{
    m_bMouseChaned = filter;
}

bool GraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bMouseChaned) {
        // Reported as handled, so the base class does not see these events.
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse())
                unsetCursor();
            return true;
        }
        return QGraphicsView::event(event);
    }
    if (type == QEvent::Enter) {
        // itemAt expects viewport coordinates, while QCursor::pos() is global. Over an item the
        // cursor is not touched.
        if (!itemAt(viewport()->mapFromGlobal(QCursor::pos())))
            setCursor(m_cursor);
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // The filter keeps hover and drags from the scene: the read-only day.
    if (m_bMouseChaned)
        return;
    if (!itemAt(event->pos()))
        setCursor(m_cursor);
    QGraphicsView::mouseMoveEvent(event);
}

} // namespace morvu
