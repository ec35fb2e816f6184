#ifndef BRENQUIL_DATETIME_CALENDARDATA_H
#define BRENQUIL_DATETIME_CALENDARDATA_H

#include "brenquil_global.h"

namespace morvu {

// Scope for the calendar's plain enums.
struct struCalendarData
{
    // Header row of the month page. Values other than these two keep the header
    // row but leave it empty (hence the fixed underlying type).
    enum HorizontalHeaderFormat : int { NoHeaderRow = 0, NarrowDayNames = 1 };
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARDATA_H
