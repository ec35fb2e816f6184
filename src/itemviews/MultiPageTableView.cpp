/*
 * Pages a flat model by writing a page tag into each top-level row and showing, through a filter
 * proxy, the rows whose tag is the current page's. DoPaging is the centre: it works out the rows
 * per page, tags the rows, clamps the current page and refreshes the controls. Tags follow row
 * numbers, so a sort has to come before DoPaging. The page buttons only change m_uiCurPage and
 * emit SignalPageChanged, which leads back into OnCurrentPageChanged and from there to the filter.
 */
#include "itemviews/MultiPageTableView.h"

#include "core/InputValidator.h"
#include "itemviews/DeviceListView_p.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/PageTagFilterModel_p.h"

#include "ui_MultiPageTableViewUi.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>

namespace morvu {

namespace {
const int tagColumn = 1;
const int sizes[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};

// The page item type doubles as a row count: a value listed in sizes is used as it is, and a value
// not listed makes DoPaging fit the rows to the table's height.
bool isFixedSize(int setting)
{
    for (int s : sizes)
        if (s == setting)
            return true;
    return false;
}

// Resumes the table's updates on every way out.
struct UpdatesSuspended
{
    explicit UpdatesSuspended(QWidget* w) : widget(w) { widget->setUpdatesEnabled(false); }
    ~UpdatesSuspended() { widget->setUpdatesEnabled(true); }
    QWidget* widget;
};
} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget* parent)
    : QFrame(parent),
      m_pUi(new Ui_MultiPageTableViewUi),
      m_pProxyModel(nullptr),
      m_uiCurPage(1),
      m_uiPageCount(0),
      m_ePageItemType(Items50),
      m_uiRowHeight(1),
      m_iSortColumn(1),
      m_uiItemsPerPage(50),
      m_pValidator(nullptr)
{
    m_pUi->setupUi(this);
    DeviceListView* table = m_pUi->m_pTableView;
    table->setUniformRowHeights(true);
    {
        // The height of a row can only be asked for while the view has one, and the host model
        // comes later, so a throwaway model is measured here. The view lets go of it before the
        // block ends and destroys it.
        QStandardItemModel probe;
        probe.appendRow(new QStandardItem(QStringLiteral("test")));
        table->setModel(&probe);
        const int measured = table->sizeHintForRow(0);
        table->setModel(nullptr);
        // A row height of 0 or less could not be divided by: keep 1.
        if (measured > 0)
            m_uiRowHeight = uint(measured);
    }

    ComboBox* combo = m_pUi->pPageCmbBox;
    combo->clear();
    combo->setEditable(false);
    // Each entry carries its size as user data, which OnItemPerPageChanged reads back. The list is
    // filled before the signal is connected below, so filling it does not start a paging run.
    for (int s : sizes)
        combo->addItem(QString::number(s), s);
    combo->setCurrentIndex(0);

    table->installEventFilter(this);
    m_pUi->pPageEdit->installEventFilter(this);
    m_pUi->pJumpBtn->hide();
    // Created without a parent, so the destructor has to delete it.
    m_pProxyModel = new PageTagFilterModel;

    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMultiPageTableView::OnItemPerPageChanged);
    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QPushButton::clicked, this, &CMultiPageTableView::OnJump);
    // The widget listens to its own signal: a handler that emits SignalPageChanged has the
    // buttons, labels and filter refreshed without calling OnCurrentPageChanged itself.
    connect(this, &CMultiPageTableView::SignalPageChanged, this, &CMultiPageTableView::OnCurrentPageChanged);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CMultiPageTableView::OnCurrentPageFinishedEdited);
    connect(table, &DeviceListView::signalClicked, this, &CMultiPageTableView::signalClicked);
    // Matches the initial m_iSortColumn; SortHost takes its sort order from this indicator.
    table->header()->setSortIndicator(1, Qt::AscendingOrder);
}

CMultiPageTableView::~CMultiPageTableView()
{
    delete m_pUi;
    delete m_pProxyModel;
}

// A null model is ignored and the earlier one stays in place. The proxy gets its source before
// DoPaging runs, because DoPaging gives up when the proxy reads from another model.
void CMultiPageTableView::SetModel(QAbstractItemModel* model)
{
    if (!model)
        return;
    m_pModel = model;
    m_pProxyModel->setSourceModel(model);
    m_pProxyModel->setFilterKeyColumn(tagColumn);
    m_pProxyModel->setFilterRole(NoneRole);
    m_pUi->m_pTableView->setModel(m_pProxyModel);
    if (m_pUi->m_pTableView->isSortingEnabled())
        model->sort(tagColumn, m_pUi->m_pTableView->header()->sortIndicatorOrder());
    DoPaging();
}

// Switches the header's indicator and click handling, not the view's own sorting. The role is only
// parked on the page proxy, from where SortHost copies it to the host.
void CMultiPageTableView::SetSortingEnabled(bool enable, int role)
{
    auto* header = qobject_cast<HeaderView*>(m_pUi->m_pTableView->header());
    if (!header)
        return;
    header->SetSortIndicatorShow(enable);
    if (enable) {
        m_pProxyModel->setSortRole(role);
        // The kept handle stops a second enabling from connecting twice, which would sort and
        // re-page twice per click. Clearing it below lets a later enabling connect again.
        if (!m_sortConnection)
            m_sortConnection =
                connect(header, &HeaderView::SiganlHeaderSectionClicked, this, &CMultiPageTableView::OnSortTable);
    } else {
        disconnect(m_sortConnection);
        m_sortConnection = QMetaObject::Connection();
    }
}

void CMultiPageTableView::SetPageItemType(PageItemType type)
{
    // Only stored: the new type takes effect at the next DoPaging, and the combo box keeps its
    // entry.
    m_ePageItemType = int(type);
}

void CMultiPageTableView::DoPaging()
{
    DeviceListView* table = m_pUi->m_pTableView;
    UpdatesSuspended suspended(table);

    if (isFixedSize(m_ePageItemType)) {
        m_uiItemsPerPage = uint(m_ePageItemType);
    } else {
        // The header, and the horizontal scroll bar while it is shown, take their height away from
        // the rows.
        int available = table->height() - (table->header()->sizeHint().height() + 2);
        if (table->horizontalScrollBar()->isVisible())
            available -= table->horizontalScrollBar()->sizeHint().height() + 2;
        const int rowHeight = int(m_uiRowHeight);
        int rows = available / rowHeight;
        // A row that would only just fit is left out (350 / 35 gives 9).
        if (available % rowHeight == 0)
            --rows;
        // At least one row even when the table is lower than its header, since the tagging below
        // divides by this value.
        m_uiItemsPerPage = uint(qMax(rows, 1));
    }

    QAbstractItemModel* model = m_pModel.data();
    if (!model || m_pProxyModel->sourceModel() != model)
        return;

    const int n = model->rowCount();
    if (n <= 0) {
        // An empty model counts as one page, which gives the validator the range 1 to 1 and leaves
        // all four page buttons disabled.
        m_uiCurPage = 1;
        m_uiPageCount = 1;
    } else {
        // The proxy would re-filter after every write; once at the end is enough.
        m_pProxyModel->BeginRetag();
        // With 120 rows and 50 per page, rows 0 to 49 get Page001, rows 50 to 99 Page002 and rows
        // 100 to 119 Page003.
        for (int i = 0; i < n; ++i)
            model->setData(model->index(i, tagColumn), PageTagFilterModel::PageTag(uint(i) / m_uiItemsPerPage + 1),
                           NoneRole);
        // Rounds up: 120 / 50 is 2 with a remainder, so 3 pages. A current page of 5 would then
        // drop to 3.
        m_uiPageCount = uint(n) / m_uiItemsPerPage + ((uint(n) % m_uiItemsPerPage) ? 1 : 0);
        if (m_uiCurPage > m_uiPageCount)
            m_uiCurPage = m_uiPageCount;
        // Needs the clamped page, otherwise the filter could look for a tag that no row carries.
        // OnGotoPage later sets the same tag again, which costs no second filtering.
        m_pProxyModel->EndRetag(PageTagFilterModel::PageTag(m_uiCurPage));
    }
    m_pUi->pSumLabel->setText(QString::number(n));

    // One validator at a time.
    auto* validator = new IntValidator(1, int(qMin<uint>(m_uiPageCount, INT_MAX)), this);
    m_pUi->pPageEdit->setValidator(validator);
    // The edit already holds the new validator, so the old one can go.
    delete m_pValidator;
    m_pValidator = validator;
    m_pUi->pPageEdit->clear();

    OnCurrentPageChanged();
}

// To be called after the host's rows change: SetModel connects to none of the model's signals, so
// new rows have no tag from here until the next paging run. The current page is kept if it still
// exists.
void CMultiPageTableView::UpdatePage()
{
    SortHost(m_iSortColumn);
    DoPaging();
}

// Sorts the host and not the page proxy, so that the order runs across all pages instead of within
// one. A host that is not a QSortFilterProxyModel is left as it is.
void CMultiPageTableView::SortHost(int column)
{
    if (auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_pModel.data())) {
        proxy->setSortRole(m_pProxyModel->sortRole());
        proxy->sort(column, m_pUi->m_pTableView->header()->sortIndicatorOrder());
    }
}

// Pages outside 1 to the page count are ignored, which includes every page before the first paging
// run, when the count is 0. SignalPageChanged is not emitted on this way.
void CMultiPageTableView::ShowPage(int page)
{
    if (page < 1 || uint(page) > m_uiPageCount)
        return;
    m_uiCurPage = uint(page);
    OnCurrentPageChanged();
}

void CMultiPageTableView::HideBottom()
{
    m_pUi->m_pFramePage->hide();
}

TableView* CMultiPageTableView::GetTableView() const
{
    return m_pUi->m_pTableView;
}

// Takes an index of the page proxy and gives one of the model passed to SetModel; an invalid index
// or one of another model gives an invalid index.
QModelIndex CMultiPageTableView::MapToSourceIndex(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != m_pProxyModel)
        return QModelIndex();
    return m_pProxyModel->mapToSource(index);
}

void CMultiPageTableView::ShowPageLabels()
{
    m_pUi->pPageEdit->setText(QString::number(m_uiCurPage));
    m_pUi->pTotalPageLabel->setText(QStringLiteral("/%1").arg(m_uiPageCount)
                                    + QCoreApplication::translate("QObject", "Page"));
}

void CMultiPageTableView::OnCurrentPageChanged()
{
    m_pUi->pHomePageBtn->setEnabled(m_uiCurPage > 1);
    m_pUi->pPreviousBtn->setEnabled(m_uiCurPage > 1);
    m_pUi->pNextBtn->setEnabled(m_uiCurPage != m_uiPageCount);
    m_pUi->pLastPageBtn->setEnabled(m_uiCurPage != m_uiPageCount);
    ShowPageLabels();
    OnGotoPage(m_uiCurPage);
}

void CMultiPageTableView::OnGotoPage(uint uiPage)
{
    m_uiCurPage = uiPage;
    m_pProxyModel->SetPageTag(PageTagFilterModel::PageTag(uiPage));
    ShowPageLabels();
    // Comes after the tag change, when the proxy already holds the new page's rows.
    if (auto* header = qobject_cast<HeaderView*>(m_pUi->m_pTableView->header()))
        header->OnUpdateCheckState();
}

void CMultiPageTableView::OnCurrentPageEdited(QString strPage)
{
    // Text that is not a number reads as 0 and is refused by the range check.
    const uint page = strPage.trimmed().toUInt();
    if (page < 1 || page > m_uiPageCount)
        return;
    m_uiCurPage = page;
    OnCurrentPageChanged();
}

void CMultiPageTableView::OnCurrentPageFinishedEdited()
{
    OnCurrentPageEdited(m_pUi->pPageEdit->text());
}

void CMultiPageTableView::OnSortTable(int iColumn)
{
    // Works only as a slot of a header; a direct call has no such sender and does nothing.
    if (!qobject_cast<QHeaderView*>(sender()))
        return;
    emit SignalTableHeaderClicked(iColumn);
    m_iSortColumn = iColumn;
    // The signal above goes out for each kind of host, but only a QSortFilterProxyModel is sorted
    // and re-paged here. An owner that sorts another model itself has to start the paging too.
    if (qobject_cast<QSortFilterProxyModel*>(m_pModel.data())) {
        SortHost(iColumn);
        DoPaging();
    }
}

void CMultiPageTableView::OnItemPerPageChanged(int iIndex)
{
    m_ePageItemType = m_pUi->pPageCmbBox->itemData(iIndex, Qt::UserRole).toInt();
    DoPaging();
}

void CMultiPageTableView::OnHomePageClicked()
{
    m_uiCurPage = 1;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnPreviousBtnClicked()
{
    if (m_uiCurPage > 1)
        --m_uiCurPage;
    // Emitted even when the page did not move, so a listener cannot take it as proof of a change.
    emit SignalPageChanged();
}

void CMultiPageTableView::OnNextBtnClicked()
{
    if (m_uiCurPage < m_uiPageCount)
        ++m_uiCurPage;
    emit SignalPageChanged();
}

void CMultiPageTableView::OnLastPageBtnClicked()
{
    m_uiCurPage = m_uiPageCount;
    emit SignalPageChanged();
}

// Unlike OnCurrentPageEdited, this skips the page already shown and reports the jump through
// SignalPageChanged.
void CMultiPageTableView::OnJump()
{
    const QString text = m_pUi->pPageEdit->text().trimmed();
    if (text.isEmpty())
        return;
    const uint page = text.toUInt();
    if (page == m_uiCurPage || page < 1 || page > m_uiPageCount)
        return;
    m_uiCurPage = page;
    emit SignalPageChanged();
}

void CMultiPageTableView::resizeEvent(QResizeEvent* event)
{
    // Fixed page sizes do not depend on the height, so they need no new paging.
    if (m_pModel && m_ePageItemType == FitToView)
        DoPaging();
    QFrame::resizeEvent(event);
}

bool CMultiPageTableView::eventFilter(QObject* watched, QEvent* event)
{
    // A new style can change the heights of the header and scroll bar that the fit is worked out
    // from. Leaving the edit without confirming puts the current page's number back over the typed
    // text.
    if (watched == m_pUi->m_pTableView && event->type() == QEvent::StyleChange && m_ePageItemType == FitToView)
        DoPaging();
    else if (watched == m_pUi->pPageEdit && event->type() == QEvent::FocusOut)
        m_pUi->pPageEdit->setText(QString::number(m_uiCurPage));
    return QFrame::eventFilter(watched, event);
}

} // namespace morvu
