#ifndef BRENQUIL_CORE_LOCALUTCOFFSET_P_H
#define BRENQUIL_CORE_LOCALUTCOFFSET_P_H

// Internal to the library; the time lines convert their axis with it.
#include "brenquil_internal_p.h"

namespace morvu {

// Seconds by which local time is ahead of UTC now (positive east of Greenwich),
// following the zone's summer-time rules. Read anew on every call.
BRENQUIL_AUTOTEST_EXPORT int GetLocalUtcOffset();

} // namespace morvu

#endif // BRENQUIL_CORE_LOCALUTCOFFSET_P_H
