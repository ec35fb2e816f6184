#ifndef BRENQUIL_LOGGING_P_H
#define BRENQUIL_LOGGING_P_H

// Internal: one logging category per subsystem, so a host can silence or raise
// one with QT_LOGGING_RULES (for example "brenquil.core.debug=false").
#include "brenquil_internal_p.h"

#include <QLoggingCategory>

namespace morvu {

BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcCore();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcControls();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcWindows();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcDialogs();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcDateTime();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcItemViews();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcPictures();
BRENQUIL_AUTOTEST_EXPORT const QLoggingCategory& lcLayouts();

} // namespace morvu

#endif // BRENQUIL_LOGGING_P_H
