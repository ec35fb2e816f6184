#ifndef BRENQUIL_ITEMVIEWS_PAGETAGFILTERMODEL_P_H
#define BRENQUIL_ITEMVIEWS_PAGETAGFILTERMODEL_P_H

#include "brenquil_internal_p.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace morvu {

// The paged views' proxy: a top-level row is shown when its tag (the filter
// key column under the filter role) equals the page's tag, ignoring case.
// Children are always shown: they carry no tag. A key column the host model
// does not have accepts every row, as Qt's own filter does.
class BRENQUIL_AUTOTEST_EXPORT PageTagFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PageTagFilterModel(QObject* parent = nullptr);
    ~PageTagFilterModel() override;

    // "Page" and the number, at least three digits: Page001, Page042, Page1000.
    static QString PageTag(uint page);

    // An unchanged tag re-filters nothing: after writing tags, EndRetag does.
    void SetPageTag(const QString& tag);
    QString PageTag() const;

    // While the views write tags, the proxy stops following the host's
    // changes; ending the pause re-filters once, by the given tag.
    void BeginRetag();
    void EndRetag(const QString& tag);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_strTag;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_PAGETAGFILTERMODEL_P_H
