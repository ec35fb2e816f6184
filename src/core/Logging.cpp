#include "brenquil_logging_p.h"

namespace morvu {

// Every level is on by default, as the bare qDebug/qWarning lines were.
Q_LOGGING_CATEGORY(lcCore, "brenquil.core")
Q_LOGGING_CATEGORY(lcControls, "brenquil.controls")
Q_LOGGING_CATEGORY(lcWindows, "brenquil.windows")
Q_LOGGING_CATEGORY(lcDialogs, "brenquil.dialogs")
Q_LOGGING_CATEGORY(lcDateTime, "brenquil.datetime")
Q_LOGGING_CATEGORY(lcItemViews, "brenquil.itemviews")
Q_LOGGING_CATEGORY(lcPictures, "brenquil.pictures")
Q_LOGGING_CATEGORY(lcLayouts, "brenquil.layouts")

} // namespace morvu
