/*
 * Turns stored cells and stretch texts into values within the grid's limits, reporting whether a
 * cell was kept, clipped or rejected.
 */
#include "layouts/LayoutGrid_p.h"

#include <QStringRef>

namespace morvu {

namespace {

// Spans below 1 count as 1; a span ends at the grid's edge.
int fitSpan(int span, int start)
{
    // From start 60 there is room for 4, so span 10 becomes 4 and 0 becomes 1. start must already
    // lie inside the grid.
    return qBound(1, span, kLayoutGridSize - start);
}

} // namespace

LayoutCellFit fitLayoutCell(const struLayoutElementData& cell, LayoutGridCell& out)
{
    // A rejected cell leaves out untouched.
    if (cell.row < 0 || cell.row >= kLayoutGridSize || cell.column < 0 || cell.column >= kLayoutGridSize)
        return LayoutCellFit::Outside;
    out.row = cell.row;
    out.column = cell.column;
    out.rowSpan = fitSpan(cell.rowSpan, cell.row);
    out.columnSpan = fitSpan(cell.columnSpan, cell.column);
    return out.rowSpan == cell.rowSpan && out.columnSpan == cell.columnSpan ? LayoutCellFit::Exact
                                                                            : LayoutCellFit::Clipped;
}

QVector<int> layoutStretchFactors(const QString& text)
{
    QVector<int> factors;
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char(','), Qt::KeepEmptyParts);
    const int count = qMin(parts.size(), kLayoutGridSize);
    factors.reserve(count);
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok);
        // "1,,x,-2" gives 1, 0, 0, 0.
        factors.append(ok ? qBound(0, value, kLayoutMaxStretch) : 0);
    }
    return factors;
}

} // namespace morvu
