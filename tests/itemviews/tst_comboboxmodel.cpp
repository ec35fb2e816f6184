/*
 * Checks how ComboBoxModel joins the rows of several source models under a fixed "All" row, how
 * DeviceListView paints stripes below its rows and reports clicks as an index and a role, and how
 * WidgetComboBox shows one widget as its entry. The model tests compare the complete list of row
 * texts, so order counts as much as content. The DeviceListView tests read pixels or send mouse
 * events, and wait for the window to be exposed first.
 */
#include "TestFixture.h"

#include "itemviews/ComboBox.h"
#include "itemviews/ComboBoxModel.h"
#include "itemviews/DeviceListView_p.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/WidgetComboBox.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyledItemDelegate>

using morvu::ComboBoxModel;
using morvu::DeviceListView;
using morvu::WidgetComboBox;

namespace {

QStringList texts(const QAbstractItemModel& model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); ++r)
        list << model.index(r, 0).data().toString();
    return list;
}

// Refuses to lose or gain rows.
class StubbornModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    // The constructor fills the list without going through these overrides, so the model can have
    // rows and still refuse to change their number.
    bool removeRows(int, int, const QModelIndex&) override { return false; }
    bool insertRows(int, int, const QModelIndex&) override { return false; }
};

} // namespace

class tst_ComboBoxModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void allRowAndSources();
    void refusals();
    void deviceListStripes();
    void deviceListClicks();
    void widgetComboBox();
    void widgetComboBoxSameWidgetAndStubbornModel();
};

void tst_ComboBoxModel::allRowAndSources()
{
    ComboBoxModel model;
    // The tester checks the model whenever it signals a change. It is destroyed after the sources
    // declared below, so it still watches while they go away.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(texts(model), QStringList{"All"});
    const QModelIndex all = model.index(0, 0);
    QCOMPARE(all.data(morvu::AllItemRole), QVariant(0));
    QCOMPARE(all.data(Qt::ToolTipRole).toString(), QStringLiteral("All"));
    QVERIFY(!(model.flags(all) & Qt::ItemIsEditable));
    QCOMPARE(model.columnCount(), 1);

    QStringListModel cameras({"Cam 1", "Cam 2", "Cam 3"});
    QStringListModel sites({"Site A"});
    QVERIFY(model.AddComboBoxModel(&cameras));
    QVERIFY(model.AddComboBoxModel(&sites));
    QCOMPARE(texts(model), QStringList({"All", "Cam 1", "Cam 2", "Cam 3", "Site A"}));

    // Cleared and reset sources: "All" stays.
    cameras.setStringList({});
    QCOMPARE(texts(model), QStringList({"All", "Site A"}));
    cameras.setStringList({"Cam 9"});
    // A source keeps its place even after being empty: Cam 9 comes back at row 1, ahead of Site A,
    // following the order of adding.
    QCOMPARE(texts(model), QStringList({"All", "Cam 9", "Site A"}));

    morvu::ComboBox combo;
    combo.setModel(&model);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("All"));
    combo.show();
    combo.showPopup();
    BrenquilTest::saveGrab(combo.view()->window(), QStringLiteral("comboboxmodel_popup"));
    combo.hidePopup();
}

void tst_ComboBoxModel::refusals()
{
    ComboBoxModel model;
    QStringListModel list({"a"});
    QVERIFY(model.AddComboBoxModel(&list));
    QVERIFY(!model.AddComboBoxModel(nullptr));
    QVERIFY(!model.AddComboBoxModel(&list));
    // As its own source the model would have to repeat its own rows without end. Refused calls
    // return false and leave the rows as they were.
    QVERIFY(!model.AddComboBoxModel(&model));
    QCOMPARE(texts(model), QStringList({"All", "a"}));
}

void tst_ComboBoxModel::deviceListStripes()
{
    DeviceListView view;
    QCOMPARE(view.objectName(), QStringLiteral("Batch_TableView"));
    QStandardItemModel model(3, 1);
    view.setModel(&model);
    view.setAlternatingRowColors(true);
    // With header and frame gone, y 0 of the viewport is the top of the first row, so the sampled
    // heights can be counted in steps of 35.
    view.header()->hide();
    view.setFrameShape(QFrame::NoFrame);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QImage image = view.viewport()->grab().toImage();
    BrenquilTest::saveGrab(&view, QStringLiteral("devicelistview_stripes"));
    const int ratio = int(view.devicePixelRatioF());
    // The grab is in device pixels while y is a logical height, hence the ratio. QColor::name()
    // returns lower case.
    auto at = [&](int y) { return image.pixelColor(100 * ratio, y * ratio).name().toUpper(); };
    // Three rows: stripes at 105, 140 and 175, light grey first.
    QCOMPARE(at(110), QStringLiteral("#F7F7F7"));
    QCOMPARE(at(150), QStringLiteral("#FEFEFE"));
    QCOMPARE(at(180), QStringLiteral("#F7F7F7"));
    model.insertRow(0);
    view.viewport()->repaint();
    // Four rows: from 140 on, starting with the other colour.
    const QImage even = view.viewport()->grab().toImage();
    // A stripe's colour depends on its position, not on which stripe comes first. Counted from 0
    // in steps of 35, position 4 (140 to 174) is #FEFEFE and position 5 (from 175) is #F7F7F7,
    // with three rows as with four.
    QCOMPARE(even.pixelColor(100 * ratio, 150 * ratio).name().toUpper(), QStringLiteral("#FEFEFE"));
    QCOMPARE(even.pixelColor(100 * ratio, 180 * ratio).name().toUpper(), QStringLiteral("#F7F7F7"));
}

void tst_ComboBoxModel::deviceListClicks()
{
    DeviceListView view;
    QSignalSpy clicked(&view, &DeviceListView::signalClicked);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // No model: a release still reports, with nothing found.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(1).toInt(), int(morvu::NoneRole));

    QStandardItemModel model(2, 2);
    QPixmap pix(16, 16);
    pix.fill(Qt::red);
    model.setData(model.index(0, 0), QStringLiteral("camera"));
    model.setData(model.index(0, 0), pix, morvu::ItemPixmap1Role);
    view.setModel(&model);
    const QRect cell = view.visualRect(model.index(0, 0));
    // Twelve pixels in from the cell's left edge: 4 to reach the pixmap and 8 to the middle of its
    // 16 pixel width.
    const QPoint onPixmap(cell.left() + 4 + 8, cell.center().y());
    clicked.clear();
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, onPixmap);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(clicked.last().at(1).toInt(), int(morvu::ItemPixmap1Role));
    // Presses and double clicks report nothing; below the rows: invalid, NoneRole.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, onPixmap);
    QCOMPARE(clicked.count(), 1);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, onPixmap);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(50, 190));
    // The three are the right click, the release that ended the separate press, and the click
    // below the two rows.
    QCOMPARE(clicked.count(), 3);
    QVERIFY(!clicked.last().at(0).value<QModelIndex>().isValid());
    QCOMPARE(clicked.last().at(1).toInt(), int(morvu::NoneRole));

    // Another delegate is not asked.
    QStyledItemDelegate plain;
    view.setItemDelegate(&plain);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, onPixmap);
    QCOMPARE(clicked.last().at(1).toInt(), int(morvu::NoneRole));
    // A view does not own its delegate, and plain is destroyed before view, so it is taken out
    // first.
    view.setItemDelegate(nullptr);
}

void tst_ComboBoxModel::widgetComboBox()
{
    WidgetComboBox combo;
    auto* view = qobject_cast<WidgetComboBox::WidgetView*>(combo.view());
    QVERIFY(view);
    QCOMPARE(combo.count(), 0);
    auto* first = new QLabel(QStringLiteral("first"));
    combo.setComboWidget(first);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentText(), QString());
    // Called without a height, setComboWidget uses 28 for both the row and the widget.
    QCOMPARE(view->sizeHintForRow(0), 28);
    QCOMPARE(first->height(), 28);
    QCOMPARE(view->indexWidget(combo.model()->index(0, 0)), first);
    combo.resize(250, 30);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QCOMPARE(first->width(), 250);

    QPointer<QLabel> old(first);
    auto* second = new QLabel(QStringLiteral("second"));
    combo.setComboWidget(second, 40);
    // The replaced widget goes through a deferred delete, which normally waits for the event loop.
    // No loop runs between the call and the check, so the events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(combo.count(), 1);
    QCOMPARE(view->sizeHintForRow(0), 40);
    combo.showPopup();
    BrenquilTest::saveGrab(view->window(), QStringLiteral("widgetcombobox_popup"));
    combo.hidePopup();
}

void tst_ComboBoxModel::widgetComboBoxSameWidgetAndStubbornModel()
{
    WidgetComboBox combo;
    QPointer<QLabel> label(new QLabel(QStringLiteral("kept")));
    combo.setComboWidget(label, 30);
    combo.setComboWidget(label, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!label.isNull());
    QCOMPARE(combo.count(), 1);
    // The second call with the same widget has no effect on its height, which stays 30 instead of
    // 50. Deferred deletes were sent before the checks, so a label queued for deletion would
    // already be gone.
    QCOMPARE(label->height(), 30);
    combo.show();
    combo.resize(180, 30);
    QCOMPARE(label->width(), 180);

    // A model that refuses: no endless loop, the widget takes row 0.
    WidgetComboBox stubborn;
    StubbornModel rows({"x", "y"});
    stubborn.setModel(&rows);
    auto* w = new QLabel(QStringLiteral("w"));
    stubborn.setComboWidget(w);
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(stubborn.view()->indexWidget(rows.index(0, 0)), w);
    StubbornModel none;
    stubborn.setModel(&none);
    auto* orphan = new QLabel(QStringLiteral("orphan"));
    stubborn.setComboWidget(orphan);
    QCOMPARE(none.rowCount(), 0);
    // Without a row there is no index to put the widget on. It gets no parent and still belongs to
    // the caller, who deletes it.
    QVERIFY(!orphan->parent());
    delete orphan;
}

BRENQUIL_TEST_MAIN(tst_ComboBoxModel)
#include "tst_comboboxmodel.moc"
