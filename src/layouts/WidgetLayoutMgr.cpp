/*
 * Fills a parent widget's grid with windows according to layout configs read from XML files. The
 * configs live in m_pLayoutMgr; the windows are held twice, in m_mapWidgets under their current
 * position and in m_listWidgets in the order they were added. A window's position is matched
 * against the id of a layout cell. Init loads the files and hands over to ResetWidgets, which
 * registers the windows and calls ReLayout, where the old grid is deleted and a new one filled.
 * Swapping changes the map and not the list, so the list can restore the first arrangement.
 * Maximizing replaces the grid but keeps m_eSplitType, from which ShowNormal rebuilds it.
 */
#include "layouts/WidgetLayoutMgr.h"

#include "brenquil_logging_p.h"
#include "core/InputValidator.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/LayoutFile_p.h"
#include "layouts/LayoutGrid_p.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace morvu {

namespace {

// A window that can go into the parent's grid: not deleted, and neither the
// parent itself nor one of its ancestors, which the grid would make a child of
// its own descendant.
QWidget* playWindow(QWidget* widget, const QWidget* parent)
{
    if (!widget)
        return nullptr;
    for (const QWidget* w = parent; w; w = w->parentWidget()) {
        if (w == widget)
            return nullptr;
    }
    return widget;
}

// Constructing the grid with a parent installs it as that widget's layout. Qt refuses a second
// layout on the same widget, so callers delete the old one first.
QGridLayout* newGrid(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// Tests the half-open range from column to column + columnSpan: a cell at column 1 with span 2
// covers columns 1 and 2, not 3. The sum is taken in 64 bits so that huge values from a layout
// file cannot overflow int.
bool columnsContain(const struLayoutElementData& cell, int column)
{
    return cell.column <= column && qint64(column) < qint64(cell.column) + qint64(cell.columnSpan);
}

} // namespace

WidgetLayoutMgr::WidgetLayoutMgr()
    : m_eSplitType(struSplitTypeData::SplitNone),
      m_pLayoutMgr(new LayoutElementMgr),
      m_bMaximized(false),
      m_listCustomTypes{struSplitTypeData::SplitCustom201, struSplitTypeData::SplitCustom202,
                        struSplitTypeData::SplitCustom203, struSplitTypeData::SplitCustom204,
                        struSplitTypeData::SplitCustom205}
{}

WidgetLayoutMgr::~WidgetLayoutMgr()
{
    // Has to come before the delete, because Clear still calls into m_pLayoutMgr.
    Clear();
    delete m_pLayoutMgr;
}

bool WidgetLayoutMgr::Init(const QString& path, QWidget* parent, QList<QWidget*> widgets,
                           struSplitTypeData::SplitType type)
{
    return Init(QStringList{path}, parent, std::move(widgets), type);
}

// Starts from nothing: layouts, windows and parent of an earlier Init are dropped first. The files
// are read in the given order into the same manager, and one unreadable file discards what the
// earlier ones gave.
bool WidgetLayoutMgr::Init(const QStringList& paths, QWidget* parent, QList<QWidget*> widgets,
                           struSplitTypeData::SplitType type)
{
    if (!parent)
        return false;
    Clear();
    // Set after Clear, which nulls it, and before ResetWidgets, which refuses to work without a
    // parent.
    m_pParent = parent;
    for (const QString& path : paths) {
        if (!Load(path)) {
            qCWarning(lcLayouts) << "WidgetLayoutMgr: cannot read the layout file" << path;
            Clear();
            return false;
        }
    }
    return ResetWidgets(std::move(widgets), type);
}

// Returns the result of the rebuild, so it is false when the type has no config; the new windows
// stay registered even then.
bool WidgetLayoutMgr::ResetWidgets(QList<QWidget*> widgets, struSplitTypeData::SplitType type)
{
    m_eSplitType = struSplitTypeData::SplitNone;
    m_mapWidgets.clear();
    m_listWidgets.clear();
    if (!m_pParent)
        return false;
    for (QWidget* widget : qAsConst(widgets))
        AddWidget(widget);
    return ReLayout(type);
}

void WidgetLayoutMgr::AddWidget(QWidget* widget)
{
    // The size before the insert is the next free position, so windows added to an empty map get
    // 0, 1, 2 and so on. These numbers must agree with the cell ids in the layouts. A null entry
    // uses up a position too.
    m_mapWidgets.insert(m_mapWidgets.size(), widget);
    m_listWidgets.append(widget);
}

bool WidgetLayoutMgr::ReDisplay(struSplitTypeData::SplitType type)
{
    if (!m_pParent)
        return false;
    // The shown layout is left alone when nothing would change. Custom types are rebuilt even when
    // the type is the same, since ReLoadCustomLayout may have put a different config behind it,
    // and a maximized window means the grid on screen is not the one of m_eSplitType.
    if (!IsCustomSplitType(type) && type == m_eSplitType && !m_bMaximized)
        return true;
    return ReLayout(type);
}

// Shows a layout supplied by the caller. The config is given the same type that goes into
// m_eSplitType, because ShowNormal, SwitchDisplay and the neighbour search look the current layout
// up by that type. Without a parent the type is still switched and the config still added; just
// the build fails.
bool WidgetLayoutMgr::ReDisplay(LayoutElementConfig* config)
{
    if (!config)
        return false;
    m_eSplitType = struSplitTypeData::SplitAdHoc400;
    config->SetLayoutSplitType(struSplitTypeData::SplitAdHoc400);
    config->SetLayoutName(QStringLiteral("400"));
    m_pLayoutMgr->AddLayoutElementConfig(config);
    return ReLayout(config);
}

struSplitTypeData::SplitType WidgetLayoutMgr::GetSplitType() const
{
    return m_eSplitType;
}

LayoutElementConfig* WidgetLayoutMgr::GetLayoutElementConfig(struSplitTypeData::SplitType type) const
{
    return m_pLayoutMgr->GetLayoutElementConfig(type);
}

// Skips entries whose window is gone, so the result can be shorter than the number of positions,
// and an index in it need not be a position.
void WidgetLayoutMgr::GetAllWidgets(QList<QWidget*>& out)
{
    out.clear();
    for (const QPointer<QWidget>& widget : qAsConst(m_mapWidgets)) {
        if (widget)
            out.append(widget);
    }
}

void WidgetLayoutMgr::GetLayoutWidgets(QList<QWidget*>& out)
{
    out.clear();
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(m_eSplitType);
    if (!config) {
        qCWarning(lcLayouts) << "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL";
        return;
    }
    const int count = config->GetLayoutWndCount();
    // The windows come from the list, so swaps do not show here. With 9 windows a count of 4 gives
    // the first 4; a count of 16 or a negative one gives the whole list.
    const int n = count < 0 || count > m_listWidgets.size() ? m_listWidgets.size() : count;
    for (int i = 0; i < n; ++i)
        out.append(m_listWidgets.at(i));
}

QWidget* WidgetLayoutMgr::GetWidget(int position) const
{
    return m_mapWidgets.value(position);
}

// An unknown window gives 0 as well, the same answer as for the first position.
int WidgetLayoutMgr::IndexOf(QWidget* widget) const
{
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    return 0;
}

bool WidgetLayoutMgr::SwitchDisplay(int first, int second)
{
    // Checked before the swap because operator[] on the map would insert an empty entry for a
    // missing position.
    if (!m_mapWidgets.contains(first) || !m_mapWidgets.contains(second))
        return false;
    if (first == second)
        return true;
    // m_listWidgets keeps the original order, which ResetSwitch relies on.
    std::swap(m_mapWidgets[first], m_mapWidgets[second]);
    return ReLayout(m_eSplitType);
}

bool WidgetLayoutMgr::SwitchDisplay(QWidget* first, QWidget* second)
{
    return SwitchDisplay(IndexOf(first), IndexOf(second));
}

// Undoes the swaps: with windows A, B, C and positions 0 and 2 swapped, the map holds C, B, A and
// is refilled as A, B, C from the list.
void WidgetLayoutMgr::ResetSwitch()
{
    m_mapWidgets.clear();
    for (int i = 0; i < m_listWidgets.size(); ++i)
        m_mapWidgets.insert(i, m_listWidgets.at(i));
    if (m_pLayoutMgr->GetLayoutElementConfig(m_eSplitType))
        ReLayout(m_eSplitType);
}

// Accepts windows that were registered through AddWidget. The old layout goes first, as a widget
// can hold one layout at a time, then the other windows are hidden and a one-cell grid takes the
// chosen one. m_eSplitType stays untouched so that ShowNormal knows what to rebuild.
void WidgetLayoutMgr::ShowMaximized(QWidget* widget)
{
    if (!widget || !CheckWidgetValid(widget) || m_eSplitType == struSplitTypeData::SplitStandard1)
        return;
    if (!m_pParent || !playWindow(widget, m_pParent))
        return;
    delete m_pParent->layout();
    SetHideExWidget(widget);
    QGridLayout* grid = newGrid(m_pParent);
    grid->addWidget(widget, 0, 0, 1, 1);
    widget->show();
    m_bMaximized = true;
}

void WidgetLayoutMgr::ShowMaximized(int position)
{
    if (QWidget* widget = GetWidget(position))
        ShowMaximized(widget);
}

// Works through visibility: ShowMaximized hides the other registered windows, so during that state
// a visible one among them is the maximized one.
bool WidgetLayoutMgr::Maximized(QWidget* widget) const
{
    return m_bMaximized && widget && widget->isVisible();
}

bool WidgetLayoutMgr::GetMaxState()
{
    return m_bMaximized;
}

void WidgetLayoutMgr::ShowNormal()
{
    if (m_eSplitType == struSplitTypeData::SplitStandard1)
        return;
    if (IsCustomSplitType(m_eSplitType) || m_bMaximized)
        ReLayout(m_eSplitType);
    // ReLayout clears the flag when it succeeds; this also clears it when the type has no config
    // and the rebuild returned early.
    m_bMaximized = false;
}

// Finds the neighbour of a window in the current layout: the window's position selects the cell
// with the same id, and the direction selects another cell, whose id is again a position. Null
// comes back for an unknown window, a missing or empty layout, or a position without a cell.
QWidget* WidgetLayoutMgr::GetWidget(QWidget* widget, WidgetLayoutMgr::Direction direction) const
{
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(m_eSplitType);
    if (!widget || !config || config->Size() == 0)
        return nullptr;
    const QVector<struLayoutElementData>& cells = *config->GetElementItems();

    // The map is searched here instead of through IndexOf, whose 0 for an unknown window would
    // look like position 0.
    int position = -1;
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        if (it.value() == widget) {
            position = it.key();
            break;
        }
    }
    if (position < 0)
        return nullptr;
    const struLayoutElementData* self = nullptr;
    for (const struLayoutElementData& cell : cells) {
        if (cell.id == position) {
            self = &cell;
            break;
        }
    }
    if (!self || self->row == -1 || self->column == -1)
        return nullptr;

    const int k = self->id;
    const int n = cells.size();
    // Previous and next step through the ids and wrap around: with 4 cells, previous of 0 is 3 and
    // next of 3 is 0.
    switch (direction) {
    case DirectionPrevious:
        return GetWidget(k == 0 ? n - 1 : k - 1);
    case DirectionNext:
        return GetWidget(k == n - 1 ? 0 : k + 1);
    case DirectionUp:
        for (const struLayoutElementData& cell : cells) {
            // The cell above ends where this one starts and covers its first column. For a window
            // at row 2, column 1, a cell at row 0, column 0 with spans of 2 fits: 0 + 2 is 2, and
            // column 1 lies in 0 to 1. With no such cell the window itself is returned.
            if (qint64(cell.row) + qint64(cell.rowSpan) == qint64(self->row) && columnsContain(cell, self->column))
                return GetWidget(cell.id);
        }
        return GetWidget(k);
    case DirectionDown:
        for (const struLayoutElementData& cell : cells) {
            if (qint64(cell.row) == qint64(self->row) + qint64(self->rowSpan) && columnsContain(cell, self->column))
                return GetWidget(cell.id);
        }
        return GetWidget(k);
    }
    return GetWidget(k);
}

struSplitTypeData::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int minimum, int maximum)
{
    QVector<LayoutElementConfig*> configs;
    m_pLayoutMgr->GetLayoutElementConfigs(configs);
    QVector<struSplitTypeData::SplitType> types;
    types.reserve(configs.size());
    for (LayoutElementConfig* config : qAsConst(configs))
        types.append(config->GetLayoutSplitType());
    return GetSuitableLayoutType(minimum, maximum, types);
}

// Picks the type whose window count lies in the range and is nearest to the minimum. For 4 to 9
// and counts 1, 9, 6 the distance limit starts at 6; 1 is out of range, 9 lowers it to 5, and 6
// wins with 2. On a tie the earlier type stays. SplitNone means that nothing fits.
struSplitTypeData::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int minimum, int maximum,
                                                                    QVector<struSplitTypeData::SplitType> types)
{
    if (minimum > maximum)
        return struSplitTypeData::SplitNone;
    struSplitTypeData::SplitType result = struSplitTypeData::SplitNone;
    // One more than the largest possible distance, so the first type in range is accepted. 64 bits
    // keep extreme bounds from overflowing.
    qint64 best = qint64(maximum) - minimum + 1;
    for (struSplitTypeData::SplitType type : qAsConst(types)) {
        const int count = GetWndCountByType(type);
        if (count >= minimum && count <= maximum && qint64(count) - minimum < best) {
            result = type;
            best = qint64(count) - minimum;
        }
    }
    return result;
}

int WidgetLayoutMgr::GetWndCountByType(struSplitTypeData::SplitType type)
{
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    return config ? config->GetLayoutWndCount() : 0;
}

QString WidgetLayoutMgr::GetLayoutNameByType(struSplitTypeData::SplitType type)
{
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    return config ? config->GetLayoutName() : QString();
}

int WidgetLayoutMgr::GetVirtualWndCountByType(struSplitTypeData::SplitType type)
{
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    return config ? config->GetLayoutVirtualWndCount() : 0;
}

void WidgetLayoutMgr::GetWidgetSpan(QWidget* widget, int& rowSpan, int& columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    if (!widget)
        return;
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        if (it.value() == widget) {
            GetWidgetSpanByIndex(m_eSplitType, it.key(), rowSpan, columnSpan);
            return;
        }
    }
}

// Reports the spans as the config stores them, before any clipping that ReLayout applies to fit
// the grid. Both stay -1 when the type or the index is unknown.
void WidgetLayoutMgr::GetWidgetSpanByIndex(struSplitTypeData::SplitType type, int index, int& rowSpan, int& columnSpan)
{
    rowSpan = -1;
    columnSpan = -1;
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    if (!config)
        return;
    for (const struLayoutElementData& cell : *config->GetElementItems()) {
        if (cell.id == index) {
            rowSpan = cell.rowSpan;
            columnSpan = cell.columnSpan;
            return;
        }
    }
}

void WidgetLayoutMgr::GetCustomLayoutType(QVector<struSplitTypeData::SplitType>& out) const
{
    out.clear();
    QVector<LayoutElementConfig*> configs;
    m_pLayoutMgr->GetLayoutElementConfigs(configs);
    for (LayoutElementConfig* config : qAsConst(configs)) {
        if (m_listCustomTypes.contains(config->GetLayoutSplitType()))
            out.append(config->GetLayoutSplitType());
    }
}

bool WidgetLayoutMgr::ReLoadCustomLayout(const QString& path)
{
    // The stored custom layouts go only once the file is known to hold a
    // document: a missing or damaged file must not wipe them.
    GenericDS document;
    switch (loadLayoutDocument(path, document)) {
    case LayoutDocument::Unreadable:
        qCWarning(lcLayouts) << "WidgetLayoutMgr: cannot read the custom layout file" << path;
        return false;
    case LayoutDocument::NoRoot:
        qCWarning(lcLayouts) << "WidgetLayoutMgr: the custom layout file holds no layout document" << path;
        return false;
    case LayoutDocument::Ready:
        break;
    }
    // Deleting first means that a custom layout absent from the new file disappears instead of
    // lingering. The grid on screen is not rebuilt here; ReDisplay does that for custom types even
    // if the type is unchanged.
    for (struSplitTypeData::SplitType type : qAsConst(m_listCustomTypes))
        m_pLayoutMgr->DelLayoutElementConfig(type);
    readLayoutEntries(document, *m_pLayoutMgr);
    return true;
}

// Copies the source layout into the file under the target's type and number. The file's document
// is loaded first so that its other entries survive the save, and the configs in memory stay as
// they are until the file is loaded again.
bool WidgetLayoutMgr::CustomLayoutConfigSaveAs(struSplitTypeData::SplitType source, struSplitTypeData::SplitType target,
                                               const QString& path)
{
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(source);
    if (!config)
        return false;
    GenericDS document;
    switch (loadLayoutDocument(path, document)) {
    case LayoutDocument::Unreadable:
        qCWarning(lcLayouts) << "WidgetLayoutMgr: cannot read the layout file" << path;
        return false;
    case LayoutDocument::NoRoot:
        // Writing would replace a damaged file with a bare declaration.
        qCWarning(lcLayouts) << "WidgetLayoutMgr: the layout file holds no layout document, not written" << path;
        return false;
    case LayoutDocument::Ready:
        break;
    }
    // Old entries of the target go before the new one is added, or the file would hold the type
    // twice.
    removeLayoutEntries(document, target);
    appendLayoutEntry(document, *config, QString::number(int(target)), target);
    if (!document.SaveXML(path)) {
        qCWarning(lcLayouts) << "WidgetLayoutMgr: cannot write the layout file" << path;
        return false;
    }
    return true;
}

// Fails just for an unreadable file. One without a layout document is logged and accepted, so Init
// carries on with the remaining files.
bool WidgetLayoutMgr::Load(const QString& path)
{
    GenericDS document;
    switch (loadLayoutDocument(path, document)) {
    case LayoutDocument::Unreadable:
        return false;
    case LayoutDocument::NoRoot:
        qCWarning(lcLayouts) << "WidgetLayoutMgr: the layout file holds no layout document" << path;
        return true;
    case LayoutDocument::Ready:
        break;
    }
    readLayoutEntries(document, *m_pLayoutMgr);
    return true;
}

bool WidgetLayoutMgr::ReLayout(struSplitTypeData::SplitType type)
{
    // Stored before the lookup, so after a failed call m_eSplitType names a type without a config
    // while the previous grid is still in place.
    m_eSplitType = type;
    LayoutElementConfig* config = m_pLayoutMgr->GetLayoutElementConfig(type);
    if (!config)
        return false;
    return ReLayout(config);
}

// Builds the grid cell by cell in the order of the config. Deleting the old layout frees its
// spacer items but leaves the windows alive as children of the parent.
bool WidgetLayoutMgr::ReLayout(LayoutElementConfig* config)
{
    if (!m_pParent)
        return false;
    delete m_pParent->layout();
    SetHideByWndCount(config->GetLayoutWndCount());
    QGridLayout* grid = newGrid(m_pParent);

    int adjusted = 0;
    int placed = 0;
    for (const struLayoutElementData& cell : *config->GetElementItems()) {
        const bool spacer = cell.type == QLatin1String("QSpacerItem");
        QWidget* widget = nullptr;
        if (!spacer) {
            if (cell.type != QLatin1String("QWidget")) {
                ++adjusted;
                continue;
            }
            if (!m_mapWidgets.contains(cell.id))
                break;
            widget = playWindow(m_mapWidgets.value(cell.id), m_pParent);
            if (!widget)
                break;
        }
        LayoutGridCell at;
        const LayoutCellFit fit = fitLayoutCell(cell, at);
        // Cells outside the grid do not use up the limit on placed cells; once that limit is
        // reached, further cells are just counted as adjusted.
        if (fit == LayoutCellFit::Outside || placed == kLayoutMaxPlacedCells) {
            ++adjusted;
            continue;
        }
        if (fit == LayoutCellFit::Clipped)
            ++adjusted;
        ++placed;
        if (spacer) {
            // The grid takes ownership of the spacer and deletes it together with itself.
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), at.row, at.column,
                          at.rowSpan, at.columnSpan);
            continue;
        }
        // A window in several cells ends up in the last one.
        if (grid->indexOf(widget) >= 0)
            grid->removeWidget(widget);
        grid->addWidget(widget, at.row, at.column, at.rowSpan, at.columnSpan);
        // Needed after the add: a window without a parent was kept hidden by SetHideByWndCount,
        // and Qt hides a widget when its parent changes.
        widget->show();
    }
    if (adjusted > 0)
        qCDebug(lcLayouts) << "WidgetLayoutMgr: layout" << int(config->GetLayoutSplitType()) << "built with" << adjusted
                           << "cells skipped or clipped to the grid";

    const QVector<int> rows = layoutStretchFactors(config->GetLayoutRowstretch());
    for (int i = 0; i < rows.size(); ++i)
        grid->setRowStretch(i, rows.at(i));
    const QVector<int> columns = layoutStretchFactors(config->GetLayoutColumnstretch());
    for (int i = 0; i < columns.size(); ++i)
        grid->setColumnStretch(i, columns.at(i));

    m_bMaximized = false;
    return true;
}

// Shows positions below count and hides the rest: 4 keeps 0 to 3. Windows that are deleted or
// cannot go into the grid are passed over.
void WidgetLayoutMgr::SetHideByWndCount(int count)
{
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        QWidget* widget = playWindow(it.value(), m_pParent);
        if (!widget)
            continue;
        // A window without a parent stays hidden, as showing it now would open it as a separate
        // top-level window.
        widget->setVisible(it.key() < count && widget->parentWidget());
    }
}

void WidgetLayoutMgr::SetHideByName(const QString& text)
{
    // Takes the number after the last dash: "2-9" gives 9, and text without a dash is read whole.
    // Text that is no number gives 0, which hides the windows.
    SetHideByWndCount(text.split(QLatin1Char('-')).last().toInt());
}

void WidgetLayoutMgr::SetHideExWidget(QWidget* widget)
{
    for (auto it = m_mapWidgets.cbegin(); it != m_mapWidgets.cend(); ++it) {
        QWidget* w = playWindow(it.value(), m_pParent);
        if (w)
            w->setVisible(w == widget);
    }
}

bool WidgetLayoutMgr::CheckWidgetValid(QWidget* widget) const
{
    for (const QPointer<QWidget>& w : m_listWidgets) {
        if (w == widget)
            return true;
    }
    return false;
}

// Forgets the windows and the parent without deleting them or the parent's grid. With the parent
// gone, ReDisplay and ResetWidgets return false until the next Init.
void WidgetLayoutMgr::Clear()
{
    m_pLayoutMgr->Clear();
    m_mapWidgets.clear();
    m_listWidgets.clear();
    m_eSplitType = struSplitTypeData::SplitNone;
    m_pParent = nullptr;
}

} // namespace morvu
