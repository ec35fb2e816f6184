#ifndef BRENQUIL_ITEMVIEWS_SORTFILTERMODEL_H
#define BRENQUIL_ITEMVIEWS_SORTFILTERMODEL_H

#include "brenquil_global.h"

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace morvu {

// A sort/filter proxy whose row filter keeps or drops the rows that match the
// filter pattern, on the filter key column or, with key column -1, on any
// column. Sorting is QSortFilterProxyModel's own.
class BRENQUIL_EXPORT SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum FilterMode : qint32 { KeepMatching = 0, DropMatching = 1 };

    explicit SortFilterModel(QObject* parent = nullptr);
    ~SortFilterModel() override;

    // Stores the mode only: rows are filtered again at the next change of the
    // pattern, key column or role, or at an explicit invalidation. Modes other
    // than the two keep every row.
    void SetFilterMode(FilterMode mode);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    FilterMode m_enumFilterMode;
};

// A SortFilterModel with a second pattern, role and key column that a row must
// match as well; the second filter always keeps the matching rows.
class BRENQUIL_EXPORT SecondarySortFilterModel : public SortFilterModel
{
    Q_OBJECT
public:
    explicit SecondarySortFilterModel(QObject* parent = nullptr);
    ~SecondarySortFilterModel() override;

    void SetSecondaryFilterRole(int role);
    // Regular-expression syntax; the case sensitivity stays. Empty turns the
    // second filter off.
    void SetSecondaryFilterRegExp(const QString& pattern);
    void SetSecondaryFilterKeyColumn(int column);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_iSecondaryFilterRole;
    QRegExp m_rxSecondaryFilter;
    int m_iSecondaryFilterKeyColumn;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_SORTFILTERMODEL_H
