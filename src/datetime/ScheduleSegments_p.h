#ifndef BRENQUIL_DATETIME_SCHEDULESEGMENTS_P_H
#define BRENQUIL_DATETIME_SCHEDULESEGMENTS_P_H

// Internal: the segments of a day scene, shared by the scene and its items.
#include "datetime/ScheduleTimeItem.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <vector>

namespace morvu {

// The item as a segment, or null for any other kind of item a host put there.
inline ScheduleTimeItem* asSegment(QGraphicsItem* item)
{
    QGraphicsObject* object = item ? item->toGraphicsObject() : nullptr;
    return object ? qobject_cast<ScheduleTimeItem*>(object) : nullptr;
}

// The scene's segments in stacking order (the order they were added).
inline std::vector<ScheduleTimeItem*> segmentsOf(const QGraphicsScene* scene)
{
    std::vector<ScheduleTimeItem*> segments;
    if (!scene)
        return segments;
    const QList<QGraphicsItem*> items = scene->items(Qt::AscendingOrder);
    segments.reserve(size_t(items.size()));
    for (QGraphicsItem* item : items) {
        if (ScheduleTimeItem* segment = asSegment(item))
            segments.push_back(segment);
    }
    return segments;
}

// The scene's segments by x, ascending; segments at the same x keep their
// stacking order, so the neighbours of each are always the same.
inline std::vector<ScheduleTimeItem*> segmentsByX(const QGraphicsScene* scene)
{
    std::vector<ScheduleTimeItem*> segments = segmentsOf(scene);
    std::stable_sort(segments.begin(), segments.end(),
                     [](const ScheduleTimeItem* a, const ScheduleTimeItem* b) { return a->x() < b->x(); });
    return segments;
}

} // namespace morvu

#endif // BRENQUIL_DATETIME_SCHEDULESEGMENTS_P_H
