#ifndef BRENQUIL_LAYOUTS_LAYOUTFILE_P_H
#define BRENQUIL_LAYOUTS_LAYOUTFILE_P_H

// Internal: reading and writing layout entries ("ElementConfig" children of a
// layout file's root), shared by the layout manager and the custom-layout editor.
#include "brenquil_internal_p.h"
#include "core/GenericDS.h"
#include "layouts/LayoutElementConfig.h"

#include <QString>

namespace morvu {

class LayoutElementMgr;

enum class LayoutDocument {
    Unreadable, // the file cannot be opened
    NoRoot,     // opened, but empty, damaged or not XML
    Ready
};

// Loads path into document, whose current element is then the root.
BRENQUIL_AUTOTEST_EXPORT LayoutDocument loadLayoutDocument(const QString& path, GenericDS& document);

// Whether a child of the root is a layout entry.
BRENQUIL_AUTOTEST_EXPORT bool isLayoutEntry(const GenericDS& child);
// The entry's "Type" as the readers take it: a decimal int, 0 when it is none.
BRENQUIL_AUTOTEST_EXPORT int layoutEntryType(const GenericDS& entry);
// The writers' match: the entry's "Type" read as an unsigned decimal (0 when it
// is none) equals type.
BRENQUIL_AUTOTEST_EXPORT bool layoutEntryHasType(const GenericDS& entry, struSplitTypeData::SplitType type);
// A new layout holding what the entry says; the caller owns it.
BRENQUIL_AUTOTEST_EXPORT LayoutElementConfig* readLayoutEntry(const GenericDS& entry);
// Every entry of root into store, in document order (a later entry of a type
// replaces an earlier one). Returns the number of entries read.
BRENQUIL_AUTOTEST_EXPORT int readLayoutEntries(const GenericDS& root, LayoutElementMgr& store);

// Removes every entry of type from root; returns how many were removed.
BRENQUIL_AUTOTEST_EXPORT int removeLayoutEntries(GenericDS& root, struSplitTypeData::SplitType type);
// Appends an entry with config's counts, stretches and cells under name and type.
BRENQUIL_AUTOTEST_EXPORT void appendLayoutEntry(GenericDS& root, const LayoutElementConfig& config, const QString& name,
                                                struSplitTypeData::SplitType type);
// Appends one "Element" per cell to an entry's "ElementItems".
BRENQUIL_AUTOTEST_EXPORT void appendLayoutCells(GenericDS& items, const QVector<struLayoutElementData>& cells);

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_LAYOUTFILE_P_H
