/*
 * Translates between layout objects and the "ElementConfig" entries of an XML document. Reading
 * goes from the loaded root through each entry to its cells and hands the finished layouts to a
 * store, which then owns them. Writing appends an entry with the same element and attribute names
 * that the reader looks up, so a name changed on one side must be changed on the other. Replacing
 * a layout takes both a removal and an append, as appending does not look for an existing entry of
 * the type.
 */
#include "layouts/LayoutFile_p.h"

namespace morvu {

namespace {

QString textOf(const GenericDS& entry, const QString& name)
{
    return entry.GetChildByName(name).GetValue();
}

int numberAttribute(const GenericDS& cell, const QString& name)
{
    // Missing, non-numeric or out-of-range text gives 0. A missing span is therefore stored as 0,
    // and fitLayoutCell later counts it as 1.
    return cell.GetAttribute(name, QString()).toInt();
}

} // namespace

LayoutDocument loadLayoutDocument(const QString& path, GenericDS& document)
{
    if (!document.loadXML(path))
        return LayoutDocument::Unreadable;
    // A damaged file loads as a document without a root.
    return document.isNodeEmpty() ? LayoutDocument::NoRoot : LayoutDocument::Ready;
}

bool isLayoutEntry(const GenericDS& child)
{
    return child.GetName() == QLatin1String("ElementConfig");
}

int layoutEntryType(const GenericDS& entry)
{
    return textOf(entry, QStringLiteral("Type")).toInt();
}

bool layoutEntryHasType(const GenericDS& entry, struSplitTypeData::SplitType type)
{
    // Numbers are compared, not text, so "007" matches type 7.
    return textOf(entry, QStringLiteral("Type")).toUInt() == static_cast<unsigned int>(type);
}

LayoutElementConfig* readLayoutEntry(const GenericDS& entry)
{
    auto* config = new LayoutElementConfig;
    config->SetLayoutName(textOf(entry, QStringLiteral("Name")));
    config->SetLayoutSplitType(static_cast<struSplitTypeData::SplitType>(layoutEntryType(entry)));
    config->SetLayoutWndCount(textOf(entry, QStringLiteral("WndSize")).toInt());
    config->SetLayoutRowstretch(textOf(entry, QStringLiteral("RowStretch")));
    config->SetLayoutColumnstretch(textOf(entry, QStringLiteral("ColumnStretch")));

    const GenericDS items = entry.GetChildByName(QStringLiteral("ElementItems"));
    const int count = items.GetChildrenCount();
    config->GetElementItems()->reserve(count);
    for (int i = 0; i < count; ++i) {
        // Every child is taken as a cell whatever its element name, unlike the root's children,
        // which isLayoutEntry filters.
        const GenericDS cell = items.GetChild(i);
        struLayoutElementData item;
        item.type = cell.GetAttribute(QStringLiteral("type"), QString());
        item.id = numberAttribute(cell, QStringLiteral("id"));
        item.row = numberAttribute(cell, QStringLiteral("row"));
        item.column = numberAttribute(cell, QStringLiteral("column"));
        item.rowSpan = numberAttribute(cell, QStringLiteral("rowSpan"));
        item.columnSpan = numberAttribute(cell, QStringLiteral("columnSpan"));
        config->AddElementItem(std::move(item));
    }
    return config;
}

// The result counts entries, not stored layouts: two entries of type 201 return 2 but leave one
// layout in the store.
int readLayoutEntries(const GenericDS& root, LayoutElementMgr& store)
{
    int read = 0;
    const int count = root.GetChildrenCount();
    for (int i = 0; i < count; ++i) {
        const GenericDS child = root.GetChild(i);
        if (!isLayoutEntry(child))
            continue;
        store.AddLayoutElementConfig(readLayoutEntry(child));
        ++read;
    }
    return read;
}

// With types 201, 201, 202 and 201 to remove, index 0 is removed twice while count drops from 3 to
// 1; then 202 is stepped over and the result is 2.
int removeLayoutEntries(GenericDS& root, struSplitTypeData::SplitType type)
{
    int removed = 0;
    // After a removal the next child moves up to the same index. Only this walk
    // changes the children, so the count is kept rather than taken again on
    // every pass (each count walks all of them).
    int count = root.GetChildrenCount();
    for (int i = 0; i < count;) {
        const GenericDS child = root.GetChild(i);
        // The removal is the last condition, so it is tried only on a match, and a failed one
        // falls through to the increment instead of repeating the same index forever.
        if (isLayoutEntry(child) && layoutEntryHasType(child, type) && root.RemoveChild(i)) {
            ++removed;
            --count;
            continue;
        }
        ++i;
    }
    return removed;
}

// Name and type come from the arguments and not from config, so a layout can be written under
// another name or type without changing the object.
void appendLayoutEntry(GenericDS& root, const LayoutElementConfig& config, const QString& name,
                       struSplitTypeData::SplitType type)
{
    GenericDS entry = root.CreateChild(QStringLiteral("ElementConfig"));
    entry.CreateChild(QStringLiteral("Name")).SetValue(name);
    entry.CreateChild(QStringLiteral("Type")).SetValue(QString::number(int(type)));
    entry.CreateChild(QStringLiteral("WndSize")).SetValue(QString::number(config.GetLayoutWndCount()));
    entry.CreateChild(QStringLiteral("RowStretch")).SetValue(config.GetLayoutRowstretch());
    entry.CreateChild(QStringLiteral("ColumnStretch")).SetValue(config.GetLayoutColumnstretch());
    GenericDS items = entry.CreateChild(QStringLiteral("ElementItems"));
    // The cells are copied as stored: the build applies its own limits.
    appendLayoutCells(items, *config.GetElementItems());
}

void appendLayoutCells(GenericDS& items, const QVector<struLayoutElementData>& cells)
{
    for (const struLayoutElementData& item : cells) {
        GenericDS cell = items.CreateChild(QStringLiteral("Element"));
        cell.SetAttribute(QStringLiteral("row"), QString::number(item.row));
        cell.SetAttribute(QStringLiteral("column"), QString::number(item.column));
        cell.SetAttribute(QStringLiteral("type"), item.type);
        cell.SetAttribute(QStringLiteral("id"), QString::number(item.id));
        cell.SetAttribute(QStringLiteral("columnSpan"), QString::number(item.columnSpan));
        cell.SetAttribute(QStringLiteral("rowSpan"), QString::number(item.rowSpan));
    }
}

} // namespace morvu
