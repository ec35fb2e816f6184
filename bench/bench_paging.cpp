// What paging a large host model costs against a slicing reference: the paged
// table at 100 rows per page and fitted to the view, and the paged tree, each
// over an N x 6 QStandardItemModel behind the toolkit's SortFilterModel. The
// reference is a plain QTreeView over a QSortFilterProxyModel that keeps rows
// [(p-1)*size, p*size) and switches pages with invalidateFilter. Compare the
// time per row across N (linear cost) and the ratio to the reference.
#include "TestFixture.h"

#include "controls/SelfDrawnButton.h"
#include "itemviews/MultiPageTableView.h"
#include "itemviews/MultiPageTreeView.h"
#include "itemviews/PagerCtrl.h"
#include "itemviews/SortFilterModel.h"
#include "itemviews/TableView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

namespace {

// The model takes ownership of the items, and the caller owns the model. It has to outlive the
// filter stacked on it, so each test creates it first.
std::unique_ptr<QStandardItemModel> makeHost(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 6);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 6; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    return model;
}

// Keeps one page of top-level rows, with pages counted from 1. A switch tests the source rows
// again, so its cost grows with the whole model and not with the page size.
class SliceProxy : public QSortFilterProxyModel
{
public:
    // Both values must be set before invalidateFilter, which filters with them at once.
    void show(int p, int size)
    {
        page = p;
        perPage = size;
        invalidateFilter();
    }
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // Page 3 at 100 rows accepts rows 200 to 299. Rows below a valid parent pass, since paging
        // concerns the top level only.
        return parent.isValid() || (row >= (page - 1) * perPage && row < page * perPage);
    }
    int page = 1;
    int perPage = 100;
};

// The proxy is declared before the view, so the view is destroyed first and does not outlive its
// model.
struct Reference
{
    explicit Reference(QAbstractItemModel* host)
    {
        proxy.setSourceModel(host);
        view.setUniformRowHeights(true);
        view.setModel(&proxy);
        view.resize(800, 600);
        view.show();
    }
    // Rounds up, so 250 rows at 100 per page make 3 pages. It counts the rows of the proxy's
    // source, because the proxy itself holds just the current page.
    int pages() const { return (proxy.sourceModel()->rowCount() + proxy.perPage - 1) / proxy.perPage; }
    void go(int p)
    {
        // A request past the end stays on the last page, so the loops can ask for page + 1 without
        // a check.
        proxy.show(qBound(1, p, pages()), proxy.perPage);
        QCoreApplication::processEvents();
    }
    // The paged table's fit-to-view formula.
    int fit() const
    {
        // The lower bound keeps the division below valid when the view has no usable row hint.
        const int row = qMax(1, view.sizeHintForRow(0));
        const int available = view.height() - (view.header()->sizeHint().height() + 2);
        // An exact fit gives up one row. With rows of 20 px, 574 px hold 28 rows, but 560 px,
        // which would hold exactly 28, give 27.
        const int rows = available / row - (available % row == 0 ? 1 : 0);
        // At least one row, because pages() divides by the page size.
        return qMax(rows, 1);
    }
    SliceProxy proxy;
    QTreeView view;
};

// Neighbouring heights differ by at least 60 px, also from the last back to the first. With rows
// up to that height, each resize changes the number of rows that fit.
const int heights[] = {400, 520, 460, 600, 430, 560, 480, 640, 410, 540};

} // namespace

class bench_Paging : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void b1SetModel_data() { sizes(); }
    void b1SetModel();
    void b1Switches_data() { sizes(); }
    void b1Switches();
    void b2FitToView_data() { sizes(); }
    void b2FitToView();
    void b3Tree_data() { sizes(); }
    void b3Tree();

private:
    // Fills the table for all the tests, so each of them runs the same sizes. The row count
    // doubles each time, so a linear cost shows as a doubled time.
    void sizes()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<int>("rows");
        for (int n : {25000, 50000, 100000}) {
            QTest::addRow("toolkit %d", n) << false << n;
            QTest::addRow("reference %d", n) << true << n;
        }
    }
};

void bench_Paging::b1SetModel()
{
    QFETCH(bool, reference);
    QFETCH(int, rows);
    auto host = makeHost(rows);
    morvu::SortFilterModel filter;
    filter.setSourceModel(host.get());
    if (reference) {
        QBENCHMARK_ONCE {
            Reference ref(&filter);
            QCoreApplication::processEvents();
        }
        return;
    }
    // The view is made and destroyed inside the timed block, as the reference is above. The host
    // and the filter are ready beforehand and cost nothing here.
    QBENCHMARK_ONCE {
        morvu::CMultiPageTableView view;
        view.SetPageItemType(morvu::CMultiPageTableView::Items100);
        view.resize(800, 600);
        view.show();
        view.SetModel(&filter);
        QCoreApplication::processEvents();
    }
}

void bench_Paging::b1Switches()
{
    QFETCH(bool, reference);
    QFETCH(int, rows);
    auto host = makeHost(rows);
    morvu::SortFilterModel filter;
    filter.setSourceModel(host.get());
    if (reference) {
        Reference ref(&filter);
        // The same walk as the toolkit's below: 50 steps forward, the last page, the first page,
        // then 20 jumps. The smallest host has 250 pages, so the steps forward do not reach the
        // end.
        QBENCHMARK_ONCE {
            for (int i = 0; i < 50; ++i)
                ref.go(ref.proxy.page + 1);
            ref.go(ref.pages());
            ref.go(1);
            for (int i = 0; i < 20; ++i)
                ref.go(1 + (i * 37) % ref.pages());
        }
        return;
    }
    morvu::CMultiPageTableView view;
    view.SetPageItemType(morvu::CMultiPageTableView::Items100);
    view.resize(800, 600);
    view.show();
    view.SetModel(&filter);
    QCoreApplication::processEvents();
    // The pager's own widgets are looked up by object name and operated as a user would, so their
    // signal handling is part of the time.
    auto* next = view.findChild<QPushButton*>(QStringLiteral("pNextBtn"));
    auto* last = view.findChild<QPushButton*>(QStringLiteral("pLastPageBtn"));
    auto* home = view.findChild<QPushButton*>(QStringLiteral("pHomePageBtn"));
    auto* edit = view.findChild<QLineEdit*>(QStringLiteral("pPageEdit"));
    // Must agree with the reference's pages() at 100 rows, or the jumps would go to different
    // pages.
    const int pages = (rows + 99) / 100;
    QBENCHMARK_ONCE {
        for (int i = 0; i < 50; ++i) {
            next->click();
            QCoreApplication::processEvents();
        }
        last->click();
        QCoreApplication::processEvents();
        home->click();
        QCoreApplication::processEvents();
        for (int i = 0; i < 20; ++i) {
            // Strides of 37 pages spread the jumps. With 250 pages they go 1, 38, 75 and so on,
            // and the eighth wraps round to page 10.
            edit->setText(QString::number(1 + (i * 37) % pages));
            QTest::keyClick(edit, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }
}

void bench_Paging::b2FitToView()
{
    QFETCH(bool, reference);
    QFETCH(int, rows);
    auto host = makeHost(rows);
    morvu::SortFilterModel filter;
    filter.setSourceModel(host.get());
    if (reference) {
        Reference ref(&filter);
        QBENCHMARK_ONCE {
            for (int i = 0; i < 20; ++i) {
                ref.view.resize(800, heights[i % 10]);
                QCoreApplication::processEvents();
                // Takes two filter passes per step: this one applies the new page size on the
                // current page, and go() then moves on.
                ref.proxy.show(ref.proxy.page, ref.fit());
                QCoreApplication::processEvents();
                ref.go(ref.proxy.page + 1);
            }
        }
        return;
    }
    morvu::CMultiPageTableView view;
    // Chosen before the view is shown and gets its model, so the first paging already follows the
    // view's height.
    view.SetPageItemType(morvu::CMultiPageTableView::FitToView);
    view.resize(800, 600);
    view.show();
    view.SetModel(&filter);
    QCoreApplication::processEvents();
    auto* next = view.findChild<QPushButton*>(QStringLiteral("pNextBtn"));
    QBENCHMARK_ONCE {
        for (int i = 0; i < 20; ++i) {
            view.resize(800, heights[i % 10]);
            QCoreApplication::processEvents();
            next->click();
            QCoreApplication::processEvents();
        }
    }
}

void bench_Paging::b3Tree()
{
    QFETCH(bool, reference);
    QFETCH(int, rows);
    auto host = makeHost(rows);
    morvu::SortFilterModel filter;
    filter.setSourceModel(host.get());
    if (reference) {
        Reference ref(&filter);
        QBENCHMARK_ONCE {
            for (int i = 0; i < 20; ++i) {
                ref.view.resize(800, heights[i % 10]);
                QCoreApplication::processEvents();
                ref.proxy.show(ref.proxy.page, ref.fit());
                QCoreApplication::processEvents();
                // Alternates between pages 2 and 1. The reference starts on page 1, so each step
                // is a real change of page.
                ref.go(i % 2 ? 1 : 2);
            }
        }
        return;
    }
    morvu::MultiPageTreeView view;
    view.resize(800, 600);
    view.show();
    view.SetModel(&filter);
    QCoreApplication::processEvents();
    auto* strip = view.findChild<morvu::SelfDrawnButton*>(QStringLiteral("m_pPageBtn"));
    QBENCHMARK_ONCE {
        for (int i = 0; i < 20; ++i) {
            view.resize(800, heights[i % 10]);
            QCoreApplication::processEvents();
            // The strip counts from 0 where the reference counts from 1, so index 1 here matches
            // page 2 there.
            strip->SetCurIndex(i % 2 ? 0 : 1);
            QCoreApplication::processEvents();
        }
    }
}

BRENQUIL_TEST_MAIN(bench_Paging)
#include "bench_paging.moc"
