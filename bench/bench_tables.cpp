// What the tables and trees cost against Qt's own: check-state propagation
// through a three-level tree (a QTreeWidget with auto-tristate items as the
// reference), and painting a table of texts, pixmaps and fills while
// scrolling it a page at a time (a QTreeWidget with icons as the reference).
#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TableView.h"
#include "itemviews/TableWidget.h"
#include "itemviews/TreeViewModel.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// Ten sites of ten groups make 100 groups, so 250 leaves per group means 25,000 leaves and 1000
// means 100,000.
const int topCount = 10;
const int midCount = 10;

// Either side of the propagation benchmark: the same tree and the same calls.
struct CheckTree
{
    // Builds, expands and shows the tree, so that construction is over before a caller starts
    // timing. Both branches use the same texts, shape and unchecked start; only the widget and the
    // item classes differ.
    CheckTree(bool reference, int leaves) : reference(reference), leaves(leaves)
    {
        if (reference) {
            auto* tree = new QTreeWidget;
            widget.reset(tree);
            for (int t = 0; t < topCount; ++t) {
                auto* top = new QTreeWidgetItem(tree, {QStringLiteral("Site %1").arg(t)});
                // The auto-tristate flag makes QTreeWidgetItem hand its state down to its children
                // and derive it from theirs. Leaves go without it, having no children.
                top->setFlags(top->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
                top->setCheckState(0, Qt::Unchecked);
                for (int m = 0; m < midCount; ++m) {
                    auto* mid = new QTreeWidgetItem(top, {QStringLiteral("Group %1").arg(m)});
                    mid->setFlags(mid->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
                    mid->setCheckState(0, Qt::Unchecked);
                    for (int l = 0; l < leaves; ++l) {
                        auto* leaf = new QTreeWidgetItem(mid, {QStringLiteral("Camera %1").arg(l)});
                        leaf->setFlags(leaf->flags() | Qt::ItemIsUserCheckable);
                        leaf->setCheckState(0, Qt::Unchecked);
                    }
                }
            }
        } else {
            auto* tree = new morvu::TreeView;
            widget.reset(tree);
            model = std::make_unique<QStandardItemModel>();
            for (int t = 0; t < topCount; ++t) {
                auto* top = checkable(QStringLiteral("Site %1").arg(t));
                for (int m = 0; m < midCount; ++m) {
                    auto* mid = checkable(QStringLiteral("Group %1").arg(m));
                    // Leaves are collected and appended in one call, and a site joins the model
                    // only once its groups are in place. The model therefore announces ten
                    // finished sites and not thousands of single rows.
                    QList<QStandardItem*> children;
                    for (int l = 0; l < leaves; ++l)
                        children << checkable(QStringLiteral("Camera %1").arg(l));
                    mid->appendRows(children);
                    top->appendRow(mid);
                }
                model->appendRow(top);
            }
            tree->setModel(model.get());
            // The string form is matched by signature at run time, so a renamed signal or slot
            // would give a warning when the test runs and not a compile error.
            QObject::connect(model.get(), SIGNAL(dataChanged(QModelIndex, QModelIndex)), tree,
                             SLOT(dataChanged(QModelIndex, QModelIndex)));
        }
        // From here on both trees are handled through QTreeView, so they get the same size and
        // settings. Uniform heights spare Qt from measuring the rows one at a time.
        view()->setUniformRowHeights(true);
        view()->resize(640, 480);
        // The top two levels expanded keep Qt's per-change row search small.
        for (int t = 0; t < topCount; ++t) {
            view()->expand(view()->model()->index(t, 0));
            for (int m = 0; m < midCount; ++m)
                view()->expand(view()->model()->index(m, 0, view()->model()->index(t, 0)));
        }
        view()->show();
        if (!QTest::qWaitForWindowExposed(view()))
            qWarning("tree not exposed");
    }

    // Returns an item without an owner; the appendRow or appendRows call that receives it takes it
    // over.
    static QStandardItem* checkable(const QString& text)
    {
        auto* item = new QStandardItem(text);
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
        return item;
    }
    QTreeView* view() const { return static_cast<QTreeView*>(widget.get()); }

    // A negative m or l stops the descent: (2, -1, -1) is the third site, (2, 0, -1) its first
    // group. Do not pass a leaf with a negative m, since l would then pick a group.
    void set(int t, int m, int l, Qt::CheckState state)
    {
        if (reference) {
            auto* tree = static_cast<QTreeWidget*>(widget.get());
            QTreeWidgetItem* item = tree->topLevelItem(t);
            if (m >= 0)
                item = item->child(m);
            if (l >= 0)
                item = item->child(l);
            item->setCheckState(0, state);
        } else {
            QStandardItem* item = model->item(t);
            if (m >= 0)
                item = item->child(m);
            if (l >= 0)
                item = item->child(l);
            // A plain checkable QStandardItem changes only its own state here. Reaching parents
            // and children is left to whatever listens to the model's dataChanged.
            item->setCheckState(state);
        }
    }
    // Reads through model indexes, which works for both sides. The number is a Qt::CheckState: 0
    // unchecked, 1 partially checked, 2 checked.
    int state(int t, int m, int l) const
    {
        QModelIndex index = view()->model()->index(t, 0);
        if (m >= 0)
            index = view()->model()->index(m, 0, index);
        if (l >= 0)
            index = view()->model()->index(l, 0, index);
        return index.data(Qt::CheckStateRole).toInt();
    }

    // Ticks and then unticks, so the next benchmark iteration starts from an unchecked tree again.
    // "top" makes 20 calls on the sites; the other names touch the leaves, which at 250 per group
    // comes to 50,000 calls.
    void pass(const QString& name, const QVector<int>& order)
    {
        if (name == QLatin1String("top")) {
            for (int t = 0; t < topCount; ++t) {
                set(t, -1, -1, Qt::Checked);
                set(t, -1, -1, Qt::Unchecked);
            }
        } else {
            for (int t = 0; t < topCount; ++t)
                for (int m = 0; m < midCount; ++m) {
                    for (int l : order)
                        set(t, m, l, Qt::Checked);
                    // Unticks in the opposite order, so the leaf ticked last is cleared first.
                    for (int i = order.size() - 1; i >= 0; --i)
                        set(t, m, order.at(i), Qt::Unchecked);
                }
        }
        // Repaints asked for by the changes are handled here, inside the timed pass, and do not
        // pile up for the next one.
        QCoreApplication::processEvents();
    }

    bool reference;
    int leaves;
    std::unique_ptr<QWidget> widget;
    // Stays null for the reference, whose items live in the widget. On the other side it owns the
    // items, as setModel does not take ownership.
    std::unique_ptr<QStandardItemModel> model;
};

// Gives the order in which leaves are ticked: 0, 1, 2 and so on, mixed up only for "shuffled".
QVector<int> leafOrder(const QString& pass, int leaves)
{
    QVector<int> order(leaves);
    std::iota(order.begin(), order.end(), 0);
    if (pass == QLatin1String("shuffled")) {
        // The fixed seed gives both sides and repeated runs of one build the same order, so a
        // difference in time does not come from a different shuffle.
        QRandomGenerator random(2022);
        std::shuffle(order.begin(), order.end(), random);
    }
    return order;
}

QPixmap solid(const QColor& color)
{
    QPixmap pm(16, 16);
    pm.fill(color);
    return pm;
}

const int tableRows = 10000;
const int tableColumns = 8;

// Scrolls view from top to bottom a page at a time, repainting each page;
// returns the median repaint in microseconds.
qint64 scrollThrough(QTreeView* view)
{
    QScrollBar* bar = view->verticalScrollBar();
    QVector<qint64> times;
    QElapsedTimer timer;
    // The last step may overshoot, so the position is clamped and the loop ends after the bottom
    // page. With a range of 0 to 100 and a page of 30, the stops are 0, 30, 60, 90 and 100. The
    // page step must be above zero for v to advance.
    for (int v = bar->minimum();; v += bar->pageStep()) {
        bar->setValue(qMin(v, bar->maximum()));
        // Started after the bar has moved, so the sample covers the repaint and not the scrolling.
        timer.start();
        // repaint() draws before it returns; update() would only queue the work and the timer
        // would read next to nothing.
        view->viewport()->repaint();
        times << timer.nsecsElapsed() / 1000;
        if (v >= bar->maximum())
            break;
    }
    std::sort(times.begin(), times.end());
    // One page is always painted, so the list is not empty. With an even count this is the upper
    // of the two middle values, index 2 of 4. A few slow pages hardly move a median.
    return times.at(times.size() / 2);
}

} // namespace

class bench_Tables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void finalStatesAgree();
    void checkPropagation_data();
    void checkPropagation();
    void paintScrolling_data();
    void paintScrolling();
};

// Checks that both trees end in the same states after the same calls. Without that, the timings of
// checkPropagation() would compare unlike work.
void bench_Tables::finalStatesAgree()
{
    for (const QString& name : {QStringLiteral("top"), QStringLiteral("leaves"), QStringLiteral("shuffled")}) {
        CheckTree ours(false, 250);
        CheckTree theirs(true, 250);
        const QVector<int> order = leafOrder(name, 250);
        // Half a pass leaves mixed states to compare.
        for (int t = 0; t < topCount; ++t)
            for (int m = 0; m < midCount; ++m)
                for (int i = 0; i < (m + t) * 2 && i < order.size(); ++i) {
                    // Group m of site t gets (m + t) * 2 ticks: none for site 0 group 0, 36 of 250
                    // for site 9 group 9. The pass then starts from unchecked and partly checked
                    // groups, which the benchmark itself does not cover.
                    ours.set(t, m, order.at(i), Qt::Checked);
                    theirs.set(t, m, order.at(i), Qt::Checked);
                }
        ours.pass(name, order);
        theirs.pass(name, order);
        for (int t = 0; t < topCount; ++t) {
            QCOMPARE(ours.state(t, -1, -1), theirs.state(t, -1, -1));
            for (int m = 0; m < midCount; ++m) {
                QCOMPARE(ours.state(t, m, -1), theirs.state(t, m, -1));
                for (int l = 0; l < 250; ++l)
                    QCOMPARE(ours.state(t, m, l), theirs.state(t, m, l));
            }
        }
    }
}

void bench_Tables::checkPropagation_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<QString>("pass");
    // Gives 3 x 3 x 2 = 18 rows. The names must match those tested in pass() and leafOrder(); an
    // unknown one would run as "leaves".
    for (const char* pass : {"top", "leaves", "shuffled"})
        for (int leaves : {250, 500, 1000})
            for (bool reference : {true, false})
                QTest::addRow("%s %d %s", pass, leaves, reference ? "QTreeWidget" : "TreeView")
                    << reference << leaves << QString::fromLatin1(pass);
}

void bench_Tables::checkPropagation()
{
    QFETCH(bool, reference);
    QFETCH(int, leaves);
    QFETCH(QString, pass);
    CheckTree tree(reference, leaves);
    const QVector<int> order = leafOrder(pass, leaves);
    QBENCHMARK {
        tree.pass(pass, order);
    }
}

void bench_Tables::paintScrolling_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<bool>("standardModel");
    QTest::newRow("QTreeWidget") << true << false;
    QTest::newRow("TableWidget") << false << false;
    // Both delegates in plain views over one standard model: the delegate's
    // share of the cost without the models'.
    QTest::newRow("QStyledItemDelegate, standard model") << true << true;
    QTest::newRow("TableDelegate, standard model") << false << true;
}

// Fills one of four views with the same texts and check pattern, then times scrolling it. Filling
// and showing stay outside the benchmark.
void bench_Tables::paintScrolling()
{
    QFETCH(bool, reference);
    QFETCH(bool, standardModel);
    const QPixmap first = solid(QColor(42, 112, 190));
    const QPixmap second = solid(QColor(220, 82, 82));
    // Owns the view whichever branch creates it; the model below is used only by the
    // standard-model rows and is merely borrowed by the view.
    std::unique_ptr<QTreeView> view;
    std::unique_ptr<QStandardItemModel> model;
    if (standardModel) {
        model = std::make_unique<QStandardItemModel>(tableRows, tableColumns);
        const QIcon icon(first);
        for (int r = 0; r < tableRows; ++r) {
            for (int c = 0; c < tableColumns; ++c) {
                auto* item = new QStandardItem(QStringLiteral("Row %1 cell %2").arg(r).arg(c));
                if (reference) {
                    item->setIcon(icon);
                } else {
                    item->setData(first, morvu::ItemPixmap1Role);
                    item->setData(second, morvu::ItemPixmap2Role);
                }
                // Column 0 alone has a check box, ticked in odd rows. The other two branches
                // follow the same rule.
                if (c == 0)
                    item->setCheckState(r % 2 ? Qt::Checked : Qt::Unchecked);
                model->setItem(r, c, item);
            }
            // The delegate row gets the same extras as the TableWidget branch: right-aligned
            // pixmaps in the last column and a fill in column 3 of every tenth row, 1,000 cells in
            // all.
            if (!reference) {
                model->setData(model->index(r, tableColumns - 1), uint(Qt::AlignRight), morvu::PixmapAlignmentRole);
                if (r % 10 == 0)
                    model->setData(model->index(r, 3), QColor(255, 220, 120), morvu::FillColorRole);
            }
        }
        view = std::make_unique<QTreeView>();
        view->setRootIsDecorated(false);
        view->setIndentation(0);
        if (!reference) {
            auto* delegate = new morvu::TableDelegate(nullptr);
            // setItemDelegate does not take ownership, so the parent is what deletes the delegate
            // together with the view.
            delegate->setParent(view.get());
            view->setItemDelegate(delegate);
        }
        view->setModel(model.get());
    } else if (reference) {
        auto* tree = new QTreeWidget;
        view.reset(tree);
        tree->setColumnCount(tableColumns);
        tree->setRootIsDecorated(false);
        tree->setIndentation(0);
        QList<QTreeWidgetItem*> items;
        const QIcon icon(first);
        for (int r = 0; r < tableRows; ++r) {
            auto* item = new QTreeWidgetItem;
            for (int c = 0; c < tableColumns; ++c) {
                item->setText(c, QStringLiteral("Row %1 cell %2").arg(r).arg(c));
                item->setIcon(c, icon);
            }
            item->setCheckState(0, r % 2 ? Qt::Checked : Qt::Unchecked);
            items << item;
        }
        // One bulk insertion, so the tree does not have to handle 10,000 separate ones.
        tree->addTopLevelItems(items);
    } else {
        auto* table = new morvu::TableWidget;
        view.reset(table);
        table->ShowGridLine(true);
        table->SetColumnCount(tableColumns);
        QList<morvu::TreeViewItem*> items;
        for (int r = 0; r < tableRows; ++r) {
            auto* item = new morvu::TreeViewItem(nullptr);
            for (int c = 0; c < tableColumns; ++c) {
                item->SetText(c, QStringLiteral("Row %1 cell %2").arg(r).arg(c));
                item->SetData(c, morvu::ItemPixmap1Role, first);
                item->SetData(c, morvu::ItemPixmap2Role, second);
            }
            item->SetData(tableColumns - 1, morvu::PixmapAlignmentRole, uint(Qt::AlignRight));
            // Passes a bool where the other branches pass a Qt::CheckState; row 1 is ticked and
            // row 2 is not, as there.
            item->SetCheckBoxState(0, r % 2 == 1);
            if (r % 10 == 0)
                item->SetData(3, morvu::FillColorRole, QColor(255, 220, 120));
            items << item;
        }
        table->AddTopLevelItems(items);
    }
    // Shared by the four rows, so a page covers the same window size whichever widget is measured.
    view->setUniformRowHeights(true);
    view->resize(1280, 720);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Overwritten by each benchmark iteration, so the last scroll is the one printed. QBENCHMARK
    // itself reports the whole trip from top to bottom, bar movements included.
    qint64 median = 0;
    QBENCHMARK {
        median = scrollThrough(view.get());
    }
    qInfo("median repaint: %lld us", median);
}

BRENQUIL_TEST_MAIN(bench_Tables)
#include "bench_tables.moc"
