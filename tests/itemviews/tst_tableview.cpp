/*
 * Checks a tree view and its table variant against standard item models: defaults, the painted
 * area below the last row, editors opened by a press, check states passed between parents and
 * children, and expansion. The check-state tests change an item, whose model signals dataChanged
 * to the view; the view writes back into the same model and the test reads the items again.
 * Expected states are fixed values or a separate recount over the children. Row changes reach the
 * view by a second path, through connections that follow its current model.
 */
#include "TestFixture.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TableView.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardItemModel>

#include <algorithm>

using morvu::TableView;
using morvu::TreeView;

namespace {

// A node's state from its children, counted in full.
int recount(const QStandardItem* node)
{
    // A partly checked child passes its state straight up.
    for (int r = 0; r < node->rowCount(); ++r)
        if (node->child(r)->checkState() == Qt::PartiallyChecked)
            return Qt::PartiallyChecked;
    bool checked = false;
    bool other = false;
    for (int r = 0; r < node->rowCount(); ++r) {
        const QVariant v = node->child(r)->data(Qt::CheckStateRole);
        // A child without a check state counts for neither side. Checked, plain, checked gives
        // Checked; reading the missing state as Unchecked would give PartiallyChecked.
        if (!v.isValid())
            continue;
        (v.toInt() == Qt::Checked ? checked : other) = true;
    }
    // No checked child gives Unchecked, which includes a node that has no children or just
    // stateless ones. One checked and one unchecked child set both flags and give
    // PartiallyChecked.
    return !checked ? Qt::Unchecked : (other ? Qt::PartiallyChecked : Qt::Checked);
}

QStandardItem* checkable(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    return item;
}

// A tree view over a checkable standard model with the propagation connected.
struct TreeFixture
{
    // Falls back to the fixture's own model when none is passed. A passed model stays the caller's
    // and must outlive the fixture, whose view and tester refer to it.
    explicit TreeFixture(QStandardItemModel* m = nullptr) : model(m ? m : &own)
    {
        tester = new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        view.setModel(model);
        QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), &view,
                         SLOT(dataChanged(QModelIndex, QModelIndex)));
    }
    // The body runs before the members are destroyed, so the tester is gone before the view and
    // the own model.
    ~TreeFixture() { delete tester; }
    // One top-level node with n checkable children (stateless where asked).
    QStandardItem* node(int n, const QList<int>& stateless = {})
    {
        // The children go in before the parent joins the model, so the model announces one
        // top-level row rather than an insertion per child. The returned item belongs to the
        // model.
        QStandardItem* parent = checkable(QStringLiteral("node"));
        for (int i = 0; i < n; ++i) {
            QStandardItem* child = stateless.contains(i) ? new QStandardItem(QStringLiteral("plain"))
                                                         : checkable(QStringLiteral("leaf %1").arg(i));
            parent->appendRow(child);
        }
        model->appendRow(parent);
        return parent;
    }

    QStandardItemModel own;
    QStandardItemModel* model;
    TreeView view;
    QAbstractItemModelTester* tester = nullptr;
};

// Refuses check-state writes to children and announces unchanged writes.
class StubbornModel : public QStandardItemModel
{
public:
    // Reached by writes through the model. QStandardItem::setCheckState() and setData() change the
    // item directly and bypass both the refusal and the extra signal.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role == Qt::CheckStateRole && index.parent().isValid())
            return false;
        const bool same = index.data(role) == value;
        const bool ok = QStandardItemModel::setData(index, value, role);
        // QStandardItem stays silent when the new value equals the stored one, so that case is
        // announced here. A changed value has already been announced by the base class.
        if (ok && same)
            emit dataChanged(index, index);
        return ok;
    }
};

} // namespace

class tst_TableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableDefaults();
    void fillers_data();
    void fillers();
    void singlePressEdit_data();
    void singlePressEdit();
    void propagationOrders_data();
    void propagationOrders();
    void propagationDown();
    void propagationOff();
    void rowChangesRecompute();
    void refusingModelEnds();
    void expandState();
    void foreignAndSwappedModels();
};

void tst_TableView::tableDefaults()
{
    TableView view;
    QVERIFY(qobject_cast<morvu::TableDelegate*>(view.itemDelegate()));
    QCOMPARE(view.indentation(), 0);
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(!view.expandsOnDoubleClick());
    TreeView tree;
    QCOMPARE(QByteArray(tree.itemDelegate()->metaObject()->className()), QByteArray("morvu::AbstractItemViewDelegate"));
}

void tst_TableView::fillers_data()
{
    QTest::addColumn<bool>("alternating");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("ys");
    QTest::addColumn<QList<int>>("colours"); // 1, 2 or 0 (none)
    // The sampled heights are 35 apart, the same 35 that fillers() passes to
    // setAlternativeParams(), so each sample lands in the next band and the colour flips: red at
    // 110, green at 145, red at 180.
    QTest::newRow("three rows") << true << 3 << QList<int>{110, 145, 180} << QList<int>{1, 2, 1};
    QTest::newRow("no model rows") << true << 0 << QList<int>{5, 40, 75} << QList<int>{2, 1, 2};
    QTest::newRow("off") << false << 3 << QList<int>{110, 145, 180} << QList<int>{0, 0, 0};
}

void tst_TableView::fillers()
{
    QFETCH(bool, alternating);
    QFETCH(int, rows);
    QFETCH(QList<int>, ys);
    QFETCH(QList<int>, colours);
    QStandardItemModel model(rows, 2);
    TableView view;
    // With neither frame nor header the viewport gets the full 200 pixels, so the sampled heights
    // can be given as plain numbers.
    view.setFrameShape(QFrame::NoFrame);
    view.header()->hide();
    view.setModel(&model);
    view.setAlternatingRowColors(alternating);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.viewport()->height(), 200);
    view.setAlternativeParams(35, Qt::red, Qt::green);
    const QImage image = view.viewport()->grab().toImage();
    for (int i = 0; i < ys.size(); ++i) {
        const QColor c = image.pixelColor(150, ys.at(i));
        const QColor expected = colours.at(i) == 1 ? QColor(Qt::red) : QColor(Qt::green);
        if (colours.at(i))
            QCOMPARE(c, expected);
        else
            QVERIFY(c != QColor(Qt::red) && c != QColor(Qt::green));
    }
    BrenquilTest::saveGrab(&view, QStringLiteral("tableview_fillers_%1").arg(QTest::currentDataTag()));
}

void tst_TableView::singlePressEdit_data()
{
    // Held as a QVariant so that an invalid value can stand for a cell whose flags role is never
    // written.
    QTest::addColumn<QVariant>("flags");
    QTest::addColumn<bool>("pressOpens");
    QTest::addColumn<bool>("doubleClickOpens");
    // A standard item keeps its own flags under the same role number.
    QTest::newRow("editable") << QVariant(int(Qt::ItemIsEditable | Qt::ItemIsEnabled)) << true << true;
    // Writing just the enabled flag replaces the item's default flags, which takes editing away
    // from Qt's double click too.
    QTest::newRow("not editable") << QVariant(int(Qt::ItemIsEnabled)) << false << false;
    // An item without stored flags falls back to the QStandardItem defaults, which include
    // editable. The press opens nothing, yet Qt's double click does.
    QTest::newRow("no flags role") << QVariant() << false << true;
}

void tst_TableView::singlePressEdit()
{
    QFETCH(QVariant, flags);
    QFETCH(bool, pressOpens);
    QFETCH(bool, doubleClickOpens);
    QStandardItemModel model(2, 2);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setData(model.index(1, 1), QStringLiteral("cell"));
    if (flags.isValid())
        model.setData(model.index(1, 1), flags, morvu::ItemFlagsRole);
    TableView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint at = view.visualRect(model.index(1, 1)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(bool(view.viewport()->findChild<QLineEdit*>()), pressOpens);
    if (!pressOpens) {
        // Qt's own triggers still apply.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(bool(view.viewport()->findChild<QLineEdit*>()), doubleClickOpens);
    }
}

void tst_TableView::propagationOrders_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("stateless");
    QTest::newRow("row order") << "forward" << QList<int>{};
    QTest::newRow("reversed") << "reverse" << QList<int>{};
    QTest::newRow("shuffled") << "shuffle" << QList<int>{};
    QTest::newRow("stateless siblings") << "shuffle" << QList<int>{0, 5, 11};
}

void tst_TableView::propagationOrders()
{
    QFETCH(QString, order);
    QFETCH(QList<int>, stateless);
    TreeFixture f;
    // The node is the second of three children and its siblings stay unchecked, so the top item
    // gets no further than PartiallyChecked: with twelve of twelve leaves checked, the node is
    // Checked and the top still partial.
    QStandardItem* top = f.node(3);
    QStandardItem* node = top->child(1);
    for (int i = 0; i < 12; ++i)
        node->appendRow(stateless.contains(i) ? new QStandardItem(QStringLiteral("plain")) : checkable("leaf"));

    QList<int> rows;
    for (int i = 0; i < 12; ++i)
        if (!stateless.contains(i))
            rows << i;
    if (order == "reverse")
        std::reverse(rows.begin(), rows.end());
    if (order == "shuffle") {
        QRandomGenerator random(22);
        std::shuffle(rows.begin(), rows.end(), random);
    }
    // Check one by one, then uncheck in the opposite order: every step
    // agrees with a full recount, one and two levels up.
    QList<int> back = rows;
    std::reverse(back.begin(), back.end());
    for (int pass = 0; pass < 2; ++pass) {
        for (int row : pass == 0 ? rows : back) {
            node->child(row)->setCheckState(pass == 0 ? Qt::Checked : Qt::Unchecked);
            QCOMPARE(int(node->checkState()), recount(node));
            QCOMPARE(int(top->checkState()), recount(top));
        }
        // A checked node writes its state into every child, stateless ones too.
        if (stateless.isEmpty())
            QCOMPARE(node->checkState(), pass == 0 ? Qt::Checked : Qt::Unchecked);
    }
}

void tst_TableView::propagationDown()
{
    TreeFixture f;
    QStandardItem* node = f.node(3);
    node->setCheckState(Qt::Checked);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(node->child(r)->checkState(), Qt::Checked);
    node->child(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(node->checkState(), Qt::PartiallyChecked);
    node->child(0)->setCheckState(Qt::Unchecked);
    node->child(2)->setCheckState(Qt::Unchecked);
    QCOMPARE(node->checkState(), Qt::Unchecked);
    for (int r = 0; r < 3; ++r)
        node->child(r)->setCheckState(Qt::Checked);
    QCOMPARE(node->checkState(), Qt::Checked);
    // A partly checked grandchild makes its ancestors partly checked.
    node->child(0)->appendRow(checkable("deep"));
    node->child(0)->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(node->checkState(), Qt::PartiallyChecked);
}

void tst_TableView::propagationOff()
{
    TreeFixture f;
    f.view.SetAutoChangeCheckbox(false);
    QStandardItem* node = f.node(2);
    node->setCheckState(Qt::Checked);
    QCOMPARE(node->child(0)->checkState(), Qt::Unchecked);
    // Child 0 is checked first, so that a state passed down from the node as it is unchecked would
    // show up as a change.
    node->child(0)->setCheckState(Qt::Checked);
    node->setCheckState(Qt::Unchecked);
    QCOMPARE(node->child(0)->checkState(), Qt::Checked);
}

void tst_TableView::rowChangesRecompute()
{
    TreeFixture f;
    QStandardItem* node = f.node(1);
    node->setCheckState(Qt::Checked);
    // Without the data connection too: row changes are connected by setModel.
    QObject::disconnect(f.model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), &f.view,
                        SLOT(dataChanged(QModelIndex, QModelIndex)));
    // The old child is checked and the new one is not, which makes the node partial. With the data
    // connection gone, the row insertion alone must trigger this.
    node->appendRow(checkable("new"));
    QCOMPARE(node->checkState(), Qt::PartiallyChecked);
    // Removes both children. An empty node counts as Unchecked, as it does in recount().
    node->removeRows(0, 2);
    QCOMPARE(node->checkState(), Qt::Unchecked);
    // A node without a check state is left alone.
    auto* plain = new QStandardItem(QStringLiteral("plain"));
    f.model->appendRow(plain);
    plain->appendRow(checkable("c"));
    // Asks for validity because checkState() reads a missing state as Unchecked and could not tell
    // the two apart.
    QVERIFY(!plain->data(Qt::CheckStateRole).isValid());
}

void tst_TableView::refusingModelEnds()
{
    StubbornModel model;
    TreeFixture f(&model);
    QStandardItem* node = f.node(2);
    // The children refuse; the node is recomputed once and stays so.
    node->setData(int(Qt::Checked), Qt::CheckStateRole);
    // This write goes through the overridden setData(), while the one before went past it through
    // the item. Since the model also announces writes that change nothing, a view that answered
    // each announcement with another write would never return.
    f.model->setData(node->index(), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(node->checkState(), Qt::Unchecked);
    QCOMPARE(node->child(0)->checkState(), Qt::Unchecked);
}

void tst_TableView::expandState()
{
    TreeFixture f;
    QStandardItem* a = f.node(2);
    // Gives the first node a second level, so that expanding it alone leaves child 0 closed and
    // counts as partly expanded. Child 1 has no children and reports no state.
    a->child(0)->appendRow(new QStandardItem(QStringLiteral("deep")));
    QStandardItem* b = f.node(0);
    TreeView::ExpandState state = TreeView::Expanded;
    QVERIFY(!f.view.GetExpandState(state, b->index()));
    QVERIFY(!f.view.GetExpandState(state, a->child(1)->index()));

    QVERIFY(f.view.GetExpandState(state, a->index()));
    QCOMPARE(state, TreeView::Collapsed);
    f.view.expand(a->index());
    QVERIFY(f.view.GetExpandState(state, a->index()));
    QCOMPARE(state, TreeView::PartlyExpanded);
    f.view.ExpandAll(QModelIndex());
    QVERIFY(f.view.isExpanded(a->child(0)->index()));
    QVERIFY(f.view.GetExpandState(state, a->index()));
    QCOMPARE(state, TreeView::Expanded);
    f.view.CollapseAll(a->index());
    QVERIFY(f.view.GetExpandState(state, a->index()));
    QCOMPARE(state, TreeView::Collapsed);
    // A tree view remembers expansion per index even under a closed parent, so collapsing just the
    // top node would leave this true.
    QVERIFY(!f.view.isExpanded(a->child(0)->index()));
}

void tst_TableView::foreignAndSwappedModels()
{
    TreeFixture f;
    QStandardItem* node = f.node(2);
    QStandardItemModel other;
    QStandardItem* foreign = checkable("foreign");
    foreign->appendRow(checkable("child"));
    other.appendRow(foreign);
    foreign->setCheckState(Qt::Checked);

    // Calls the slot by name with an index from a model the view does not show. The child must
    // stay unchecked, where a node of the view's own model would have passed its Checked state
    // down.
    QVERIFY(QMetaObject::invokeMethod(&f.view, "dataChanged", Q_ARG(QModelIndex, foreign->index()),
                                      Q_ARG(QModelIndex, foreign->index())));
    QCOMPARE(foreign->child(0)->checkState(), Qt::Unchecked);
    f.view.ExpandAll(foreign->index());
    f.view.CollapseAll(foreign->index());
    TreeView::ExpandState state;
    QVERIFY(!f.view.GetExpandState(state, foreign->index()));

    // After a swap the old model's row changes no longer reach the view.
    node->setCheckState(Qt::Checked);
    f.view.setModel(&other);
    // The new child is unchecked, so a recompute would turn the node partial. That it stays
    // Checked shows that none took place.
    node->appendRow(checkable("late"));
    QCOMPARE(node->checkState(), Qt::Checked);
    // Its children unchecked, the new model's node follows them.
    foreign->appendRow(checkable("new"));
    QCOMPARE(foreign->checkState(), Qt::Unchecked);
    f.view.setModel(nullptr);
    foreign->setCheckState(Qt::Checked);
    // With no model set, removing one of two unchecked children leaves the Checked state alone; a
    // recompute would give Unchecked.
    foreign->removeRow(1);
    QCOMPARE(foreign->checkState(), Qt::Checked);
}

BRENQUIL_TEST_MAIN(tst_TableView)
#include "tst_tableview.moc"
