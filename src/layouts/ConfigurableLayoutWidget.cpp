/*
 * Shows a grid of cells that the user can merge or split by dragging over them, and keeps such
 * layouts in an XML document. m_vecRects holds the cells being edited, and m_vecSnapshot the state
 * they started from, which IsChanged compares. A drag only records its two end points;
 * ExecOpeartion applies a merge or split to them. LoadConfig fills the store, m_pCurrentLayout
 * points into that store, and Save writes the cells under the type of that layout, so a layout
 * must be loaded or added before Save works. Since the writers return nothing, m_bLastWriteOk
 * carries their result.
 */
#include "layouts/ConfigurableLayoutWidget.h"

#include "brenquil_logging_p.h"
#include "core/GenericDS.h"
#include "layouts/LayoutFile_p.h"
#include "layouts/LayoutGrid_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>

namespace morvu {

namespace {

bool isEditableType(int type)
{
    // Five types are open to editing. LoadConfig skips entries of other types, yet they survive a
    // save, because SaveConfig reads the whole document again and changes one entry in it.
    return type >= 201 && type <= 205;
}

// A count of 3 gives "1,1,1". LoadLayoutElementConfig gets the count back as commas plus one, so
// the separator matters to both.
QString onesText(int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(QStringLiteral("1"));
    return parts.join(QLatin1Char(','));
}

bool sameCell(const RectData& a, const RectData& b)
{
    return a.merged == b.merged && a.row == b.row && a.column == b.column && a.rowSpan == b.rowSpan
           && a.columnSpan == b.columnSpan && a.rect == b.rect;
}

} // namespace

ConfigurableLayoutWidget::ConfigurableLayoutWidget(QWidget* parent)
    : QWidget(parent),
      m_eOperation(Merge),
      m_iRows(0),
      m_iColumns(0),
      m_iUnitWidth(0),
      m_iUnitHeight(0),
      m_bSelecting(false),
      m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this)),
      m_pLayoutMgr(new LayoutElementMgr),
      m_pCurrentLayout(nullptr),
      m_bLastWriteOk(false)
{}

ConfigurableLayoutWidget::~ConfigurableLayoutWidget()
{
    delete m_pLayoutMgr;
}

bool ConfigurableLayoutWidget::Init(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_strPath = path;
    return LoadConfig();
}

bool ConfigurableLayoutWidget::LoadConfig()
{
    // The store is emptied whatever follows, so nothing may point into it.
    m_pCurrentLayout = nullptr;
    m_pLayoutMgr->Clear();
    GenericDS document;
    if (loadLayoutDocument(m_strPath, document) == LayoutDocument::Unreadable) {
        qCDebug(lcLayouts) << "custom layouts: cannot read" << m_strPath;
        return false;
    }
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const GenericDS child = document.GetChild(i);
        if (!isLayoutEntry(child) || !isEditableType(layoutEntryType(child)))
            continue;
        m_pLayoutMgr->AddLayoutElementConfig(readLayoutEntry(child));
    }
    return true;
}

void ConfigurableLayoutWidget::Save(const QString& name)
{
    if (!m_pCurrentLayout) {
        m_bLastWriteOk = false;
        qCDebug(lcLayouts) << "custom layouts: no current layout to save to" << m_strPath;
        return;
    }
    SaveConfig(name, m_pCurrentLayout->GetLayoutSplitType());
}

void ConfigurableLayoutWidget::SaveConfig(const QString& name, struSplitTypeData::SplitType type)
{
    m_bLastWriteOk = false;
    GenericDS document;
    const LayoutDocument loaded = loadLayoutDocument(m_strPath, document);
    if (loaded != LayoutDocument::Ready) {
        // A document without a root is neither changed nor written.
        qCDebug(lcLayouts) << "custom layouts: not saved, cannot read" << m_strPath;
        return;
    }

    // The cells are taken from the grid, not from the store. A 3 x 3 grid whose top left 2 x 2
    // cells are merged has 9 - 4 + 1 = 6 cells, so WndSize becomes 6 while both stretches stay
    // "1,1,1"; ids run from 0 in list order.
    QVector<struLayoutElementData> cells;
    cells.reserve(m_vecRects.size());
    for (const RectData& rect : qAsConst(m_vecRects)) {
        struLayoutElementData cell;
        cell.type = QStringLiteral("QWidget");
        cell.id = cells.size();
        cell.row = rect.row;
        cell.column = rect.column;
        cell.rowSpan = rect.rowSpan;
        cell.columnSpan = rect.columnSpan;
        cells.append(cell);
    }
    const QString wndSize = QString::number(cells.size());
    const QString rowStretch = onesText(m_iRows);
    const QString columnStretch = onesText(m_iColumns);

    // Readers keep the last entry of a type, so that is the one to update.
    int found = -1;
    const int count = document.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const GenericDS child = document.GetChild(i);
        if (isLayoutEntry(child) && layoutEntryHasType(child, type))
            found = i;
    }
    if (found >= 0) {
        GenericDS entry = document.GetChild(found);
        entry.GetChildByName(QStringLiteral("Name")).SetValue(name);
        entry.GetChildByName(QStringLiteral("WndSize")).SetValue(wndSize);
        entry.GetChildByName(QStringLiteral("RowStretch")).SetValue(rowStretch);
        entry.GetChildByName(QStringLiteral("ColumnStretch")).SetValue(columnStretch);
        entry.RemoveChild(QStringLiteral("ElementItems"));
        GenericDS items = entry.CreateChild(QStringLiteral("ElementItems"));
        appendLayoutCells(items, cells);
    } else {
        LayoutElementConfig config;
        config.SetLayoutWndCount(cells.size());
        config.SetLayoutRowstretch(rowStretch);
        config.SetLayoutColumnstretch(columnStretch);
        *config.GetElementItems() = cells;
        appendLayoutEntry(document, config, name, type);
    }
    m_bLastWriteOk = document.SaveXML(m_strPath);
    if (!m_bLastWriteOk)
        qCDebug(lcLayouts) << "custom layouts: cannot write" << m_strPath;
}

void ConfigurableLayoutWidget::RemoveLayoutElementConfig(struSplitTypeData::SplitType type)
{
    m_bLastWriteOk = false;
    GenericDS document;
    if (loadLayoutDocument(m_strPath, document) != LayoutDocument::Ready) {
        qCDebug(lcLayouts) << "custom layouts: not removed, cannot read" << m_strPath;
        return;
    }
    // Every entry goes: a reader would bring back one that stayed.
    if (removeLayoutEntries(document, type) == 0) {
        // Nothing to remove means the file is already as wanted, so this is a success without a
        // write.
        m_bLastWriteOk = true;
        return;
    }
    // The file is written before the store changes, so a failed write leaves the store as it was.
    if (!document.SaveXML(m_strPath)) {
        qCDebug(lcLayouts) << "custom layouts: cannot write" << m_strPath;
        return;
    }
    m_bLastWriteOk = true;
    if (m_pCurrentLayout && m_pCurrentLayout->GetLayoutSplitType() == type)
        m_pCurrentLayout = nullptr;
    m_pLayoutMgr->DelLayoutElementConfig(type);
}

// Appends to out without clearing it, so callers pass an empty vector unless they want to add to
// what is there.
void ConfigurableLayoutWidget::GetCustomLayoutConfigs(QVector<LayoutConfigStruct>& out)
{
    QVector<LayoutElementConfig*> configs;
    m_pLayoutMgr->GetLayoutElementConfigs(configs);
    for (const LayoutElementConfig* config : qAsConst(configs))
        out.append({config->GetLayoutName(), config->GetLayoutSplitType()});
}

struSplitTypeData::SplitType ConfigurableLayoutWidget::GetNewCustomLayoutType()
{
    if (m_pLayoutMgr->Size() >= 5)
        return struSplitTypeData::SplitNone;
    // The lowest free type is taken: with 201 and 203 in use the result is 202.
    for (int type = 201; type <= 205; ++type) {
        const auto split = static_cast<struSplitTypeData::SplitType>(type);
        if (!m_pLayoutMgr->GetLayoutElementConfig(split))
            return split;
    }
    return struSplitTypeData::SplitNone;
}

struSplitTypeData::SplitType ConfigurableLayoutWidget::AddLayoutElementConfig(int rows, int columns)
{
    if (rows < 1 || columns < 1 || rows > kLayoutGridSize || columns > kLayoutGridSize)
        return struSplitTypeData::SplitNone;
    const struSplitTypeData::SplitType type = GetNewCustomLayoutType();
    if (type == struSplitTypeData::SplitNone)
        return type;
    SetRowColParam(rows, columns);
    // The new config has only its type and lives in memory; Save later takes the cells from the
    // grid and the name from its argument. Until then a LoadConfig drops it again.
    auto* config = new LayoutElementConfig;
    config->SetLayoutSplitType(type);
    m_pLayoutMgr->AddLayoutElementConfig(config);
    m_pCurrentLayout = config;
    return type;
}

// Integer division shares out the widget's area: 676 x 450 pixels with 3 x 3 cells gives 674 / 3 =
// 224 and 448 / 3 = 149, and the remainder stays unused at the right and bottom. Both counts must
// be at least 1, which the callers of StartGrid see to. A later resize does not run this again.
void ConfigurableLayoutWidget::ComputeUnitSize()
{
    const QRect r = rect();
    m_iUnitWidth = (r.right() - r.left() - 1) / m_iColumns;
    m_iUnitHeight = (r.bottom() - r.top() - 1) / m_iRows;
}

QRect ConfigurableLayoutWidget::UnitRect(int row, int column) const
{
    // With units of 224 x 149, row 1 and column 2 start at (449, 150). The offset of 1 keeps pixel
    // (0, 0) out of every cell, and ProcessDrawLogic relies on that.
    return QRect(m_iUnitWidth * column + 1, m_iUnitHeight * row + 1, m_iUnitWidth, m_iUnitHeight);
}

// An empty grid of rows x columns, announced when its size changes.
void ConfigurableLayoutWidget::StartGrid(int rows, int columns)
{
    m_vecRects.clear();
    m_rcSelection = QRect();
    // The signal goes out while m_iRows and m_iColumns still hold the old size. CustomLayoutEdit
    // answers by moving its combo box, and its flag stops that from calling SetRowColParam in the
    // middle of this method.
    if (rows != m_iRows || columns != m_iColumns)
        emit SignalRowColChanged(rows, columns);
    m_iRows = rows;
    m_iColumns = columns;
    ComputeUnitSize();
}

void ConfigurableLayoutWidget::SetRowColParam(int rows, int columns)
{
    // Zero is refused because ComputeUnitSize divides by both counts; SplitTypeToRowColNum in the
    // dialog yields 0 x 0 for a type it does not know.
    if (rows < 1 || columns < 1 || rows > kLayoutGridSize || columns > kLayoutGridSize)
        return;
    StartGrid(rows, columns);
    m_vecRects.reserve(rows * columns);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            RectData cell;
            cell.rect = UnitRect(i, j);
            cell.row = i;
            cell.column = j;
            cell.rowSpan = 1;
            cell.columnSpan = 1;
            m_vecRects.append(cell);
        }
    }
    m_vecSnapshot = m_vecRects;
    update();
}

void ConfigurableLayoutWidget::LoadLayoutElementConfig(struSplitTypeData::SplitType type)
{
    // LoadConfig empties the store and sets m_pCurrentLayout to null. If this or a check below
    // returns early, the old cells stay on screen but Save refuses to write them.
    if (!LoadConfig())
        return;
    LayoutElementConfig* layout = m_pLayoutMgr->GetLayoutElementConfig(type);
    if (!layout)
        return;
    // Only the commas are counted: "1,1,1" has two and gives 3 rows. Text without a comma gives 1,
    // so the unit size is never divided by zero.
    const int rows = layout->GetLayoutRowstretch().count(QLatin1Char(',')) + 1;
    const int columns = layout->GetLayoutColumnstretch().count(QLatin1Char(',')) + 1;
    if (rows > kLayoutGridSize || columns > kLayoutGridSize) {
        qCDebug(lcLayouts) << "custom layouts: layout" << int(type) << "has" << rows << "x" << columns
                           << "cells, more than the editor takes";
        return;
    }
    m_pCurrentLayout = layout;
    StartGrid(rows, columns);

    const QVector<struLayoutElementData>& items = *layout->GetElementItems();
    m_vecRects.reserve(items.size());
    for (const struLayoutElementData& item : items) {
        RectData cell;
        cell.row = item.row;
        cell.column = item.column;
        cell.rowSpan = item.rowSpan;
        cell.columnSpan = item.columnSpan;
        cell.merged = item.rowSpan >= 2 || item.columnSpan >= 2;
        const bool inside = item.row >= 0 && item.column >= 0 && item.row < rows && item.column < columns
                            && item.rowSpan >= 1 && item.columnSpan >= 1;
        if (inside) {
            // Spans end at the grid's edge, so rectangles stay small.
            cell.rowSpan = qMin(item.rowSpan, rows - item.row);
            // A cell at column 1 with a span of 5 in a 3-column grid is cut to 2. Cutting can
            // leave a single unit, so merged is worked out again from the new spans.
            cell.columnSpan = qMin(item.columnSpan, columns - item.column);
            cell.merged = cell.rowSpan >= 2 || cell.columnSpan >= 2;
            cell.rect = QRect(m_iUnitWidth * item.column + 1, m_iUnitHeight * item.row + 1,
                              m_iUnitWidth * cell.columnSpan, m_iUnitHeight * cell.rowSpan);
        }
        // Otherwise the null rectangle: not painted, not hit, saved as read.
        m_vecRects.append(cell);
    }
    m_vecSnapshot = m_vecRects;
    update();
}

RectData ConfigurableLayoutWidget::OrgRectContainPoint(const QPoint& point)
{
    // A plain cell under the point wins over a merged one; a merged cell stands
    // for its unit cells, of which the one under the point is taken.
    const RectData* mergedHit = nullptr;
    for (const RectData& cell : qAsConst(m_vecRects)) {
        if (!cell.rect.contains(point))
            continue;
        if (!cell.merged)
            return cell;
        if (!mergedHit)
            mergedHit = &cell;
    }
    if (!mergedHit || m_iUnitWidth <= 0 || m_iUnitHeight <= 0)
        return RectData();
    // Take a merged cell at row 0, column 1, spanning 2 x 2 units of 224 x 149: its corner is
    // (225, 1). Point (500, 200) gives column 1 + 275 / 224 = 2 and row 0 + 199 / 149 = 1.
    const int column = mergedHit->column + (point.x() - mergedHit->rect.left()) / m_iUnitWidth;
    const int row = mergedHit->row + (point.y() - mergedHit->rect.top()) / m_iUnitHeight;
    RectData unit;
    unit.rect = UnitRect(row, column);
    unit.row = row;
    unit.column = column;
    unit.rowSpan = 1;
    unit.columnSpan = 1;
    return unit.rect.contains(point) ? unit : RectData();
}

QRect ConfigurableLayoutWidget::ConfigedRectContainPoint(const QPoint& point)
{
    for (const RectData& cell : qAsConst(m_vecRects)) {
        if (cell.merged && cell.rect.contains(point))
            return cell.rect;
    }
    return QRect();
}

// Puts back the unit cells that a merged cell stood for. They go at the end of m_vecRects, so the
// caller must have taken the merged cell out and has to sort afterwards.
void ConfigurableLayoutWidget::AppendUnitCells(const RectData& merged)
{
    for (int i = 0; i < merged.rowSpan; ++i) {
        for (int j = 0; j < merged.columnSpan; ++j) {
            RectData unit;
            unit.row = merged.row + i;
            unit.column = merged.column + j;
            unit.rect = UnitRect(unit.row, unit.column);
            unit.rowSpan = 1;
            unit.columnSpan = 1;
            m_vecRects.append(unit);
        }
    }
}

void ConfigurableLayoutWidget::ExecOpeartion(ConfigurableLayoutWidget::OpeartionType op)
{
    m_eOperation = op;
    ProcessDrawLogic();
}

void ConfigurableLayoutWidget::ProcessDrawLogic()
{
    const RectData a = OrgRectContainPoint(m_ptPress);
    const RectData b = OrgRectContainPoint(m_ptCurrent);
    if (!a.rect.isValid() || !b.rect.isValid() || a.rect == b.rect) {
        update();
        return;
    }
    const QRect selection = a.rect.united(b.rect);

    QVector<RectData> merged;
    // Both operations first break up the merged cells that touch the selection, and UndoMerge ends
    // with that. A cell touched in part is broken up whole: with units (0,0) to (1,1) merged in a
    // 3 x 3 grid, a selection from (1,1) to (2,2) frees all four, then Merge takes (1,1) into the
    // new cell and the other three stay single.
    auto split = std::stable_partition(m_vecRects.begin(), m_vecRects.end(), [&](const RectData& cell) {
        return !(cell.merged && cell.rect.intersects(selection));
    });
    // Copied out before the erase, because AppendUnitCells appends to the same vector and can
    // invalidate its iterators.
    merged.reserve(int(m_vecRects.end() - split));
    std::copy(split, m_vecRects.end(), std::back_inserter(merged));
    m_vecRects.erase(split, m_vecRects.end());
    for (const RectData& cell : qAsConst(merged))
        AppendUnitCells(cell);

    if (m_eOperation == Merge) {
        // The minimums start at the grid size and the maximums at 0, so the covered cells alone
        // set them. Cells with a null rectangle intersect nothing and stay.
        int minRow = m_iRows, minColumn = m_iColumns, maxRow = 0, maxColumn = 0;
        auto covered = std::stable_partition(m_vecRects.begin(), m_vecRects.end(),
                                             [&](const RectData& cell) { return !cell.rect.intersects(selection); });
        for (auto it = covered; it != m_vecRects.end(); ++it) {
            minRow = qMin(minRow, it->row);
            minColumn = qMin(minColumn, it->column);
            // The cell's own row is enough here, without its span, since the covered cells are all
            // unit cells after the splitting above.
            maxRow = qMax(maxRow, it->row);
            maxColumn = qMax(maxColumn, it->column);
        }
        m_vecRects.erase(covered, m_vecRects.end());
        RectData cell;
        cell.rect = selection;
        cell.merged = true;
        cell.row = minRow;
        cell.column = minColumn;
        cell.rowSpan = maxRow - minRow + 1;
        cell.columnSpan = maxColumn - minColumn + 1;
        m_vecRects.append(cell);
    }
    // New cells were appended at the end; sorting puts them back in row order, which also sets the
    // ids SaveConfig gives out.
    std::stable_sort(m_vecRects.begin(), m_vecRects.end(), LessByRowColumn);

    m_rcSelection = QRect();
    update();
    // The points go back to (0, 0), which lies in no cell, so running an operation again without a
    // new drag does nothing.
    m_ptPress = QPoint();
    m_ptCurrent = QPoint();
}

bool ConfigurableLayoutWidget::LessByRowColumn(const RectData& first, const RectData& second)
{
    // Columns stay below 100 (the grid holds at most 64), so this orders rows first.
    return first.row * 100 + first.column < second.row * 100 + second.column;
}

bool ConfigurableLayoutWidget::IsChanged()
{
    if (m_vecRects.size() != m_vecSnapshot.size())
        return true;
    if (m_vecRects.isEmpty())
        return false;
    // Copies are sorted so that order does not count. Merging plain cells and splitting them again
    // yields equal unit cells, and so no change.
    QVector<RectData> current = m_vecRects;
    QVector<RectData> snapshot = m_vecSnapshot;
    std::stable_sort(current.begin(), current.end(), LessByRowColumn);
    std::stable_sort(snapshot.begin(), snapshot.end(), LessByRowColumn);
    for (int i = 0; i < current.size(); ++i) {
        if (!sameCell(current.at(i), snapshot.at(i)))
            return true;
    }
    return false;
}

void ConfigurableLayoutWidget::mousePressEvent(QMouseEvent* event)
{
    setMouseTracking(false);
    m_ptPress = event->pos();
    m_ptCurrent = event->pos();
    m_pRubberBand->setGeometry(QRect(m_ptPress, QSize()));
    m_pRubberBand->show();
    m_bSelecting = true;
}

void ConfigurableLayoutWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bSelecting)
        return;
    // At 676 x 450 this takes x from 10 to 655 and y from 10 to 429. Outside it the last accepted
    // point stays, so a drag that leaves the widget ends at its last point inside.
    if (rect().adjusted(10, 10, -20, -20).contains(event->pos())) {
        m_ptCurrent = event->pos();
        m_pRubberBand->setGeometry(QRect(m_ptPress, m_ptCurrent).normalized());
    }
}

void ConfigurableLayoutWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    if (!m_bSelecting)
        return;
    m_pRubberBand->hide();
    m_bSelecting = false;
    setMouseTracking(true);
    const RectData a = OrgRectContainPoint(m_ptPress);
    const RectData b = OrgRectContainPoint(m_ptCurrent);
    if (a.rect.isValid() && b.rect.isValid() && a.rect.united(b.rect) != m_rcSelection) {
        m_rcSelection = a.rect.united(b.rect);
        update();
    }
}

void ConfigurableLayoutWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setBrush(QColor(49, 49, 49));
    painter.drawRect(rect());
    painter.setBrush(Qt::NoBrush);

    const QColor line(35, 35, 35);
    const QPen dashed(line, 1, Qt::DashDotDotLine);
    const QPen solid(line, 2, Qt::SolidLine);
    for (const RectData& cell : qAsConst(m_vecRects)) {
        if (!cell.rect.isValid())
            continue;
        if (cell.merged) {
            // The unit cells inside: their shared edges drawn once each as
            // lines (a rectangle per unit cell costs too much at 64 x 64).
            painter.setPen(dashed);
            QVector<QLine> lines;
            // A 2 x 2 cell needs 3 horizontal and 3 vertical lines, 6 of the 8 reserved. At 64 x
            // 64 that is 130 lines instead of 4096 rectangles.
            lines.reserve(2 * (cell.rowSpan + cell.columnSpan));
            const QRect first = UnitRect(cell.row, cell.column);
            const QRect last = UnitRect(cell.row + cell.rowSpan - 1, cell.column + cell.columnSpan - 1);
            for (int i = 0; i <= cell.rowSpan; ++i) {
                const int y = first.top() + i * m_iUnitHeight;
                lines.append(QLine(first.left(), y, last.right() + 1, y));
            }
            for (int j = 0; j <= cell.columnSpan; ++j) {
                const int x = first.left() + j * m_iUnitWidth;
                lines.append(QLine(x, first.top(), x, last.bottom() + 1));
            }
            painter.drawLines(lines);
        }
        painter.setPen(solid);
        painter.drawRect(cell.rect);
    }
    // During a drag the rubber band shows the range, so the stored frame waits until release.
    if (!m_bSelecting && m_rcSelection.isValid()) {
        painter.setPen(QPen(QColor(213, 65, 65), 2, Qt::SolidLine));
        painter.drawRect(m_rcSelection);
    }
}

} // namespace morvu
