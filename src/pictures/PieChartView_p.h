#ifndef BRENQUIL_PICTURES_PIECHARTVIEW_P_H
#define BRENQUIL_PICTURES_PIECHARTVIEW_P_H

#include "brenquil_internal_p.h"

#include <QString>

namespace morvu {

// A slice's percentage label: two significant digits and "%", with a whole
// pie (and anything that rounds to it) reading "100%" rather than "1e+02%".
BRENQUIL_AUTOTEST_EXPORT QString pieChartPercentText(double sweep);

} // namespace morvu

#endif // BRENQUIL_PICTURES_PIECHARTVIEW_P_H
