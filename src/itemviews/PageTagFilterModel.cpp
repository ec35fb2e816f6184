/*
 * Narrows a host model to the rows of one page by comparing tags. A plain page change goes through
 * SetPageTag; a view that rewrites the tags brackets its writes with BeginRetag and EndRetag. Both
 * ways end in a filter run that asks filterAcceptsRow.
 */
#include "itemviews/PageTagFilterModel_p.h"

namespace morvu {

PageTagFilterModel::PageTagFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(-1);
}

PageTagFilterModel::~PageTagFilterModel() = default;

QString PageTagFilterModel::PageTag(uint page)
{
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

void PageTagFilterModel::SetPageTag(const QString& tag)
{
    if (tag == m_strTag)
        return;
    m_strTag = tag;
    invalidateFilter();
}

QString PageTagFilterModel::PageTag() const
{
    return m_strTag;
}

void PageTagFilterModel::BeginRetag()
{
    setDynamicSortFilter(false);
}

void PageTagFilterModel::EndRetag(const QString& tag)
{
    // Set without SetPageTag's equality test: after a paging run other rows may carry the same
    // tag, so the filter has to run even if the page did not change.
    m_strTag = tag;
    setDynamicSortFilter(true);
    invalidateFilter();
}

bool PageTagFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return true;
    const int column = filterKeyColumn();
    if (column < 0 || column >= source->columnCount(sourceParent))
        return true;
    // The whole tag: a contained match would show Page100 on pages 1000-1009.
    const QString tag = source->index(sourceRow, column, sourceParent).data(filterRole()).toString();
    return tag.compare(m_strTag, Qt::CaseInsensitive) == 0;
}

} // namespace morvu
