/*
 * Decides which source rows stay visible by testing cell text against regular expressions. The
 * base proxy uses the inherited filter expression, role and key column, and a mode chooses whether
 * a match keeps the row or drops it. The derived proxy asks the base first and then applies a
 * second expression with its own role and column, so a row must pass both stages. In either stage
 * an empty expression lets the row through, and key column -1 means that the row's columns are
 * searched.
 */
#include "itemviews/SortFilterModel.h"

namespace morvu {

SortFilterModel::SortFilterModel(QObject* parent) : QSortFilterProxyModel(parent), m_enumFilterMode(KeepMatching) {}

SortFilterModel::~SortFilterModel() = default;

void SortFilterModel::SetFilterMode(FilterMode mode)
{
    m_enumFilterMode = mode;
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QRegExp rx = filterRegExp();
    if (rx.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return true;
    const int role = filterRole();
    const int key = filterKeyColumn();

    // A fixed key column decides alone. A missing cell, or one without data for the role, keeps
    // the row whatever the mode. With pattern "err", a cell "error" is kept under KeepMatching and
    // dropped under DropMatching.
    if (key != -1) {
        const QModelIndex idx = source->index(sourceRow, key, sourceParent);
        if (!idx.isValid())
            return true;
        const QVariant value = source->data(idx, role);
        if (!value.isValid())
            return true;
        const bool matches = value.toString().contains(rx);
        switch (m_enumFilterMode) {
        case KeepMatching:
            return matches;
        case DropMatching:
            return !matches;
        default:
            return true;
        }
    }

    const int columns = source->columnCount(sourceParent);
    bool anyData = false;
    for (int c = 0; c < columns && !anyData; ++c)
        anyData = source->data(source->index(sourceRow, c, sourceParent), role).isValid();
    if (anyData) {
        for (int c = 0; c < columns; ++c) {
            const QString text = source->data(source->index(sourceRow, c, sourceParent), role).toString();
            if (!text.contains(rx))
                continue;
            // The first matching column settles the row in either mode, so later columns need no
            // look.
            if (m_enumFilterMode == KeepMatching)
                return true;
            if (m_enumFilterMode == DropMatching)
                return false;
        }
    }
    // Reached when no column matched or none had data: KeepMatching rejects the row, DropMatching
    // keeps it. A row without data is thus treated differently here than in the key-column branch.
    return m_enumFilterMode != KeepMatching;
}

SecondarySortFilterModel::SecondarySortFilterModel(QObject* parent)
    : SortFilterModel(parent),
      m_iSecondaryFilterRole(Qt::DisplayRole),
      m_iSecondaryFilterKeyColumn(-1)
{}

SecondarySortFilterModel::~SecondarySortFilterModel() = default;

void SecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    m_iSecondaryFilterRole = role;
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& pattern)
{
    m_rxSecondaryFilter.setPatternSyntax(QRegExp::RegExp);
    m_rxSecondaryFilter.setPattern(pattern);
    // Makes the proxy run filterAcceptsRow() again; otherwise the rows would still reflect the
    // previous pattern.
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterKeyColumn(int column)
{
    m_iSecondaryFilterKeyColumn = column;
    invalidateFilter();
}

bool SecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!SortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_rxSecondaryFilter.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return true;

    if (m_iSecondaryFilterKeyColumn != -1) {
        const QModelIndex idx = source->index(sourceRow, m_iSecondaryFilterKeyColumn, sourceParent);
        if (!idx.isValid())
            return true;
        const QVariant value = source->data(idx, m_iSecondaryFilterRole);
        if (!value.isValid())
            return true;
        // The base's filter mode plays no part in this stage: a match keeps the row.
        return value.toString().contains(m_rxSecondaryFilter);
    }

    const int columns = source->columnCount(sourceParent);
    if (columns <= 0)
        return true;
    bool anyData = false;
    for (int c = 0; c < columns && !anyData; ++c)
        anyData = source->data(source->index(sourceRow, c, sourceParent), m_iSecondaryFilterRole).isValid();
    // A row with no data for the role passes, whereas the base's column search rejects it under
    // KeepMatching.
    if (!anyData)
        return true;
    for (int c = 0; c < columns; ++c) {
        if (source->data(source->index(sourceRow, c, sourceParent), m_iSecondaryFilterRole)
                .toString()
                .contains(m_rxSecondaryFilter))
            return true;
    }
    return false;
}

} // namespace morvu
