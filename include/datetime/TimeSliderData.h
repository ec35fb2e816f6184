#ifndef BRENQUIL_DATETIME_TIMESLIDERDATA_H
#define BRENQUIL_DATETIME_TIMESLIDERDATA_H

#include "brenquil_global.h"

#include <QBrush>
#include <QDateTime>

namespace morvu {

// The records the host exchanges with the recording time lines.
struct struTimeSliderData
{
    // One recorded segment of a channel. level is the recording type, matched
    // by the time line's level filter.
    struct TimeSegmentParam
    {
        QDateTime begin;
        QDateTime end;
        QBrush brush;
        int level = 0;
    };

    // A range on the time axis, in axis seconds.
    struct SelectedData
    {
        double begin = 0.0;
        double end = 0.0;
    };
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TIMESLIDERDATA_H
