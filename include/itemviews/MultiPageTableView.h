#ifndef BRENQUIL_ITEMVIEWS_MULTIPAGETABLEVIEW_H
#define BRENQUIL_ITEMVIEWS_MULTIPAGETABLEVIEW_H

#include "brenquil_global.h"

#include <QFrame>
#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QSortFilterProxyModel;
class Ui_MultiPageTableViewUi;

namespace morvu {

class IntValidator;
class PageTagFilterModel;
class TableView;

// Shows a host model in a table one page at a time, with a paging bar below
// it: the row count, a rows-per-page combo box, first/previous/next/last
// buttons, a page edit and the page count.
//
// Paging writes into the host's model: every re-page (DoPaging, UpdatePage,
// SetModel, the rows-per-page combo box, and with setting 0 every resize and
// style change) writes each top-level row's page tag ("Page001", "Page002",
// ..., "Page1000") with setData into column 1 under role 356
// (ItemDataRole::NoneRole). A page switch only changes which tag is shown.
// Rows inserted since the last re-page carry no tag (or a stale one) and stay
// hidden until the next; call DoPaging or UpdatePage after changing the model.
// A host model with one column gets no tags, and then every page shows all
// rows. Child rows are shown with their parent. The host model is not owned;
// a deleted one counts as none.
//
// Header-click sorting needs a QSortFilterProxyModel host: the view sorts it
// and re-pages, so the first rows of the new order are on page 1.
class BRENQUIL_EXPORT CMultiPageTableView : public QFrame
{
    Q_OBJECT
public:
    // Rows per page; any other value fits the rows to the view's height, and
    // 0 also re-pages by itself on every resize and style change.
    enum PageItemType : int {
        FitToView = 0,
        Items50 = 50,
        Items100 = 100,
        Items200 = 200,
        Items500 = 500,
        Items1000 = 1000,
        Items2000 = 2000,
        Items5000 = 5000,
        Items10000 = 10000
    };

    explicit CMultiPageTableView(QWidget* parent = nullptr);
    ~CMultiPageTableView() override;

    // Shows and pages a host model; null is ignored.
    void SetModel(QAbstractItemModel* model);
    // Header-click sorting by the given sort role, or off. Never connects twice.
    void SetSortingEnabled(bool enable, int role);
    // Stored only: takes effect at the next re-page. The combo box does not
    // follow it.
    void SetPageItemType(PageItemType type);
    // Re-tags all rows and shows the current page (clamped to the new count).
    void DoPaging();
    // Re-sorts a QSortFilterProxyModel host by the last sort column, then re-pages.
    void UpdatePage();
    // Pages 1..page count; anything else is ignored. Emits no SignalPageChanged.
    void ShowPage(int page);
    void HideBottom();
    TableView* GetTableView() const;
    // A table index in the host model; invalid when it does not map.
    QModelIndex MapToSourceIndex(const QModelIndex& index);

Q_SIGNALS:
    void SignalTableHeaderClicked(int iColumn);
    // The buttons or the jump button changed the page.
    void SignalPageChanged();
    // Any button released over the table: the index and the item pixmap's role
    // (NoneRole when none).
    void signalClicked(QModelIndex miIndex, int enumTypeRole);

private Q_SLOTS:
    void OnCurrentPageEdited(QString strPage);
    void OnCurrentPageFinishedEdited();
    void OnGotoPage(uint uiPage);
    void OnSortTable(int iColumn);
    void OnItemPerPageChanged(int iIndex);
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPageLabels();
    void SortHost(int column);

    Ui_MultiPageTableViewUi* m_pUi;
    QPointer<QAbstractItemModel> m_pModel;
    PageTagFilterModel* m_pProxyModel;
    uint m_uiCurPage;
    uint m_uiPageCount;
    int m_ePageItemType;
    uint m_uiRowHeight;
    int m_iSortColumn;
    uint m_uiItemsPerPage;
    IntValidator* m_pValidator;
    QMetaObject::Connection m_sortConnection;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_MULTIPAGETABLEVIEW_H
