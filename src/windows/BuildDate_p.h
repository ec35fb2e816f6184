#ifndef BRENQUIL_WINDOWS_BUILDDATE_P_H
#define BRENQUIL_WINDOWS_BUILDDATE_P_H

// Internal: the library's build date as a number.
#include "brenquil_internal_p.h"

namespace morvu {

// yyyymmdd from a compiler date text ("Sep  8 2025"); 0 for a month it does
// not know or a text too short.
BRENQUIL_AUTOTEST_EXPORT unsigned BuildDateNumber(const char* compilerDate);

// The library's own build date (the about panel's source file).
BRENQUIL_AUTOTEST_EXPORT unsigned LibraryBuildDate();

} // namespace morvu

#endif // BRENQUIL_WINDOWS_BUILDDATE_P_H
