#ifndef BRENQUIL_ITEMVIEWS_MULTIPAGETREEVIEW_H
#define BRENQUIL_ITEMVIEWS_MULTIPAGETREEVIEW_H

#include "brenquil_global.h"

#include <QFrame>
#include <QMetaObject>
#include <QPointer>

class QAbstractItemModel;
class Ui_MultiPageTreeView;

namespace morvu {

class PageTagFilterModel;

// Shows a host model in a plain QTreeView, as many top-level rows per page as
// fit into the view (measured from its first shown row at every re-page), with
// the total, "current/count" and a PagerCtrl below it.
//
// Paging writes into the host's model: every re-page (SetModel, a resize, a
// style change, a header-click sort) writes each top-level row's page tag
// ("Page001", "Page002", ..., "Page1000") with setData into column 0 under
// role 257 (Qt::UserRole + 1). A page switch only changes which tag is shown.
// Rows inserted since the last re-page carry no tag and stay hidden until the
// next, and the total keeps the count from SetModel. Child rows are shown with
// their parent. The host model is not owned; a deleted one counts as none.
class BRENQUIL_EXPORT MultiPageTreeView : public QFrame
{
    Q_OBJECT
public:
    explicit MultiPageTreeView(QWidget* parent = nullptr);
    ~MultiPageTreeView() override;

    // Shows and pages a host model; null is ignored.
    void SetModel(QAbstractItemModel* model);
    // The tree's own sorting, and header clicks that sort the host model by
    // the given sort role and re-page. Never connects twice; off disconnects.
    void SetSortingEnabled(bool enable, int role);

Q_SIGNALS:
    void SignalTableHeaderClicked(int iColumn);

private Q_SLOTS:
    void OnGotoPage(uint uiPage);
    void OnSortTable(int iColumn);
    void OnModelChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoPaging();
    void ShowPageLabel();

    Ui_MultiPageTreeView* m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
    PageTagFilterModel* m_pProxyModel;
    uint m_uiCurPage;
    uint m_uiPageCount;
    QMetaObject::Connection m_sortConnection;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_MULTIPAGETREEVIEW_H
