#ifndef BRENQUIL_LAYOUTS_LAYOUTGRID_P_H
#define BRENQUIL_LAYOUTS_LAYOUTGRID_P_H

// Internal: the limits every build applies to a layout's cells and stretch
// factors. Layouts come from files and hosts, and QGridLayout takes any int:
// a negative row indexes out of bounds, a huge one allocates a grid that size,
// and large stretch sums overflow Qt's layout arithmetic.
#include "brenquil_internal_p.h"
#include "layouts/LayoutElementConfig.h"

#include <QString>
#include <QVector>

namespace morvu {

constexpr int kLayoutGridSize = 64; // rows and columns
constexpr int kLayoutMaxPlacedCells = kLayoutGridSize * kLayoutGridSize;
constexpr int kLayoutMaxStretch = 1 << 24;

struct LayoutGridCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

enum class LayoutCellFit {
    Exact,   // placed as stored
    Clipped, // placed with spans raised to 1 or cut at the grid's edge
    Outside  // row or column outside the grid: not placed
};

// Where a cell goes in the grid.
BRENQUIL_AUTOTEST_EXPORT LayoutCellFit fitLayoutCell(const struLayoutElementData& cell, LayoutGridCell& out);

// The factors a stretch text gives: one per comma-separated part (empty parts
// kept), at most kLayoutGridSize, a part that is not a decimal or is negative as
// 0, capped at kLayoutMaxStretch.
BRENQUIL_AUTOTEST_EXPORT QVector<int> layoutStretchFactors(const QString& text);

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_LAYOUTGRID_P_H
