#ifndef BRENQUIL_INTERNAL_P_H
#define BRENQUIL_INTERNAL_P_H

// Internal to the library; never installed.
#include "brenquil_global.h"

// Internal classes and functions are hidden from hosts. Developer builds export
// them so the test suite can reach them through the real shared library.
#if defined(BRENQUIL_DEVELOPER_BUILD)
#  define BRENQUIL_AUTOTEST_EXPORT BRENQUIL_EXPORT
#else
#  define BRENQUIL_AUTOTEST_EXPORT
#endif

#endif // BRENQUIL_INTERNAL_P_H
