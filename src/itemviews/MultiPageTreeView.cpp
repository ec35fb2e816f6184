/*
 * Pages a tree's top-level rows so that one page fills the tree's height. DoPaging tags the rows
 * in the host model and passes the page count and current page to the pager control; a page chosen
 * there comes back through OnGotoPage, which changes only the proxy's tag. Resizing, a style
 * change and a header click each lead to a new paging run.
 */
#include "itemviews/MultiPageTreeView.h"

#include "itemviews/PageTagFilterModel_p.h"
#include "itemviews/PagerCtrl.h"

#include "ui_MultiPageTreeView.h"

#include <QHeaderView>
#include <QResizeEvent>

namespace morvu {

namespace {
const int tagColumn = 0;
// The host must leave this role free in column 0 of its top-level rows, because DoPaging writes
// over it.
const int tagRole = Qt::UserRole + 1;
} // namespace

MultiPageTreeView::MultiPageTreeView(QWidget* parent)
    : QFrame(parent),
      m_pUi(new Ui_MultiPageTreeView),
      m_pProxyModel(new PageTagFilterModel),
      m_uiCurPage(1),
      m_uiPageCount(0)
{
    m_pUi->setupUi(this);
    m_pUi->m_pTreeView->installEventFilter(this);
    connect(m_pUi->m_pPageCtrl, &PagerCtrl::SignalShowPage, this, &MultiPageTreeView::OnGotoPage);
}

MultiPageTreeView::~MultiPageTreeView()
{
    delete m_pUi;
    delete m_pProxyModel;
}

void MultiPageTreeView::SetModel(QAbstractItemModel* model)
{
    if (!model)
        return;
    // The former model is let go first, so its row signals no longer reach this view.
    if (m_pModel) {
        disconnect(m_pModel.data(), &QAbstractItemModel::rowsInserted, this, &MultiPageTreeView::OnModelChanged);
        disconnect(m_pModel.data(), &QAbstractItemModel::rowsRemoved, this, &MultiPageTreeView::OnModelChanged);
    }
    m_pModel = model;
    connect(model, &QAbstractItemModel::rowsInserted, this, &MultiPageTreeView::OnModelChanged, Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MultiPageTreeView::OnModelChanged, Qt::UniqueConnection);
    m_pProxyModel->setSourceModel(model);
    m_pProxyModel->setFilterKeyColumn(tagColumn);
    m_pProxyModel->setFilterRole(tagRole);
    m_pUi->m_pTreeView->setModel(m_pProxyModel);
    if (m_pUi->m_pTreeView->isSortingEnabled())
        model->sort(tagColumn, m_pUi->m_pTreeView->header()->sortIndicatorOrder());
    DoPaging();
    m_pUi->m_pLabelTotalItem->setText(QString::number(model->rowCount()));
}

void MultiPageTreeView::SetSortingEnabled(bool enable, int role)
{
    QTreeView* tree = m_pUi->m_pTreeView;
    tree->setSortingEnabled(enable);
    if (enable) {
        m_pProxyModel->setSortRole(role);
        // Connected once however often sorting is enabled; a second connection would sort and page
        // twice per click.
        if (!m_sortConnection)
            m_sortConnection =
                connect(tree->header(), &QHeaderView::sectionClicked, this, &MultiPageTreeView::OnSortTable);
    } else {
        disconnect(m_sortConnection);
        m_sortConnection = QMetaObject::Connection();
    }
}

void MultiPageTreeView::DoPaging()
{
    QTreeView* tree = m_pUi->m_pTreeView;
    const int rowHint = tree->sizeHintForRow(0);
    // A row of height 0 cannot be divided by: the paging stays as it was.
    if (rowHint == 0)
        return;
    // Whole rows only: 310 pixels below the header at 25 a row give 12, and so do exactly 300.
    // Less than one row gives 0, and the old paging stays.
    const int rows = (tree->height() - tree->header()->height()) / rowHint;
    if (rows == 0)
        return;
    QAbstractItemModel* model = m_pModel.data();
    if (!model || m_pProxyModel->sourceModel() != model)
        return;

    // A negative quotient (a tree shorter than its header, or no row shown)
    // puts every row on page 1 until the next re-page.
    const uint perPage = uint(rows);
    // Stays 0 without rows. The page count is then 0 as well, m_uiCurPage keeps its value, and the
    // pager hides its arrows.
    uint lastPage = 0;
    m_pProxyModel->BeginRetag();
    for (int i = 0; i < model->rowCount(); ++i) {
        lastPage = uint(i) / perPage + 1;
        model->setData(model->index(i, tagColumn), PageTagFilterModel::PageTag(lastPage), tagRole);
    }
    m_uiPageCount = lastPage;
    if (m_uiPageCount >= 1 && m_uiCurPage > m_uiPageCount)
        m_uiCurPage = m_uiPageCount;
    // Filters by the clamped page, so that a shrunken model does not leave the tree on a page
    // without rows.
    m_pProxyModel->EndRetag(PageTagFilterModel::PageTag(m_uiCurPage));
    ShowPageLabel();
    // The count has to come first, because the pager refuses a page beyond the count it knows. Its
    // announcement of the current page then ends at the equality check in OnGotoPage.
    m_pUi->m_pPageCtrl->SetPageCount(m_uiPageCount);
    m_pUi->m_pPageCtrl->ShowSelectedPage(m_uiCurPage);
}

void MultiPageTreeView::ShowPageLabel()
{
    m_pUi->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(m_uiCurPage).arg(m_uiPageCount));
}

void MultiPageTreeView::OnGotoPage(uint uiPage)
{
    // The pager announces a page twice when it moves its own selection.
    if (uiPage == m_uiCurPage)
        return;
    m_uiCurPage = uiPage;
    m_pProxyModel->SetPageTag(PageTagFilterModel::PageTag(uiPage));
    ShowPageLabel();
}

void MultiPageTreeView::OnSortTable(int iColumn)
{
    if (!qobject_cast<QHeaderView*>(sender()))
        return;
    emit SignalTableHeaderClicked(iColumn);
    // Sorting moves the rows together with their old tags, so the DoPaging below must follow to
    // number them in the new order.
    if (m_pModel)
        m_pModel->sort(iColumn, m_pUi->m_pTreeView->header()->sortIndicatorOrder());
    DoPaging();
}

void MultiPageTreeView::OnModelChanged() {}

void MultiPageTreeView::resizeEvent(QResizeEvent* event)
{
    if (m_pModel)
        DoPaging();
    QFrame::resizeEvent(event);
}

bool MultiPageTreeView::eventFilter(QObject* watched, QEvent* event)
{
    // A style change can alter the row and header heights without a resize, and the rows per page
    // depend on both.
    if (watched == m_pUi->m_pTreeView && event->type() == QEvent::StyleChange)
        DoPaging();
    return QFrame::eventFilter(watched, event);
}

} // namespace morvu
