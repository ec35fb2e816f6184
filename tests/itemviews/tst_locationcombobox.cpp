/*
 * Drives two combo boxes whose pop-up holds an item view, using synthetic mouse and key input, and
 * checks pop-up geometry, selection, ownership and signals. fillSites builds the small tree that
 * most tests load, while popupOf and clickItem lead from a combo box to its pop-up and to a row in
 * it. A typical test sets the model, shows the combo box, opens the pop-up and then acts on the
 * view. The test slots share no state. The models are declared after the combo boxes, so a combo
 * box outlives its model at the end of a test.
 */
#include "TestFixture.h"

#include "controls/SearchEdit.h"
#include "itemviews/LocationComboBox.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>

using morvu::FilterViewContainer;
using morvu::LocationComboBox;
using morvu::MultilevelComboBox;

namespace {

// Site A > Camera 1, Camera 2; Site B > Camera 3; Lobby.
void fillSites(QStandardItemModel& model)
{
    // Three top-level rows with children only under rows 0 and 1. The tests count on this shape:
    // Camera 1 is row 0 of row 0, Camera 3 is row 0 of row 1. The model takes ownership of the
    // items.
    auto* a = new QStandardItem(QStringLiteral("Site A"));
    a->appendRow(new QStandardItem(QStringLiteral("Camera 1")));
    a->appendRow(new QStandardItem(QStringLiteral("Camera 2")));
    auto* b = new QStandardItem(QStringLiteral("Site B"));
    b->appendRow(new QStandardItem(QStringLiteral("Camera 3")));
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(new QStandardItem(QStringLiteral("Lobby")));
}

// The using-declarations sit in the public section, so tests can call these members directly, and
// the inherited constructors let it be built like its base.
class ProbeCombo : public LocationComboBox
{
public:
    using LocationComboBox::IsAtValidRect;
    using LocationComboBox::LocationComboBox;
    using LocationComboBox::ParseModel;
    using LocationComboBox::ViewContainer;
};

// Relies on the view being a direct child of the pop-up; a widget put between the two would be
// returned instead. Gives null once the view is gone.
QWidget* popupOf(const LocationComboBox& combo)
{
    return combo.LocationView() ? combo.LocationView()->parentWidget() : nullptr;
}

// The index must belong to the view's model and be laid out. A row under a collapsed parent has an
// empty rectangle, and the click would land somewhere unrelated.
void clickItem(QAbstractItemView* view, const QModelIndex& index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

} // namespace

class tst_LocationComboBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultPopupAndSize();
    void opensUpwards();
    void clicksChooseTopLevelRows();
    void sameContainerAndView();
    void keysAndSearchText();
    void parseAndValidRect();
    void multilevel();
    void multilevelPressAndOutside();
};

void tst_LocationComboBox::defaultPopupAndSize()
{
    // Lives outside the block below, so it can tell whether the pop-up died with the combo box.
    QPointer<QWidget> popup;
    {
        LocationComboBox combo;
        QVERIFY(combo.isEditable());
        popup = popupOf(combo);
        QVERIFY(qobject_cast<FilterViewContainer*>(popup));
        // With no parent, Qt's object tree will not delete this pop-up; the combo box has to do
        // it.
        QVERIFY(!popup->parent());
        QCOMPARE(popup->windowType(), Qt::ToolTip);
        QVERIFY(qobject_cast<morvu::ComboBoxTreeView*>(combo.LocationView()));
        QVERIFY(qobject_cast<QTreeView*>(combo.LocationView())->header()->isHidden());

        // No rows: nothing opens.
        QStandardItemModel model;
        combo.SetLocationModel(&model);
        combo.resize(200, 28);
        combo.move(50, 50);
        combo.show();
        combo.showPopup();
        QVERIFY(popup->isHidden());

        // The same model is filled in place and not set again, so showPopup has to look at the row
        // count each time it opens.
        fillSites(model);
        combo.showPopup();
        QVERIFY(popup->isVisible());
        const int row = combo.LocationView()->sizeHintForRow(0);
        // The width is that of the combo box. The height covers the three top-level rows plus 6
        // pixels: rows of 20 give 66. Children of collapsed sites do not count.
        QCOMPARE(popup->size(), QSize(200, row * 3 + 6));
        // The pop-up overlaps the combo box by 2 pixels: at a height of 28 it starts 26 below the
        // top edge.
        QCOMPARE(popup->geometry().topLeft(), combo.mapToGlobal(QPoint(0, combo.height() - 2)));
        BrenquilTest::saveGrab(popup, QStringLiteral("locationcombobox_popup"));

        // A set size wins over the computed one, and showPopup applies it even though the pop-up
        // is already open.
        combo.SetViewSize(120, 90);
        combo.showPopup();
        QCOMPARE(popup->size(), QSize(120, 90));

        // Replacing the pop-up deletes the old one.
        QPointer<QWidget> replaced(popup);
        // The combo box takes over the new container, and the old one must be gone at once, since
        // no events are processed before the check. The null call must leave the new container in
        // place, because it is used right after.
        auto* mine = new FilterViewContainer(new morvu::ComboBoxTreeView, false);
        combo.SetViewContainer(mine);
        combo.SetViewContainer(nullptr);
        QVERIFY(replaced.isNull());
        popup = mine;
    }
    // By now the pointer follows the replacement, so this shows that a container handed in is
    // deleted with the combo box too.
    QVERIFY(popup.isNull());
}

void tst_LocationComboBox::opensUpwards()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Frameless, so that no title bar shifts the combo box away from the position set below.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto* combo = new LocationComboBox(&window);
    combo->setGeometry(0, 0, 200, 28);
    // The combo box sticks out past the right edge of the screen, and about a dozen pixels remain
    // below it (40 minus its height of 28). Thirty rows cannot fit there.
    window.setGeometry(screen.right() - 100, screen.bottom() - 40, 200, 28);
    QStandardItemModel model;
    for (int i = 0; i < 30; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
    combo->SetLocationModel(&model);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QWidget* popup = popupOf(*combo);
    // QRect::bottom() is the last pixel row inside, so top minus 1 means touching without overlap:
    // a combo box at 700 has a pop-up ending at 699.
    const QPoint top = combo->mapToGlobal(QPoint(0, 0));
    // Above the combo box, inside the screen, and clamped at its right edge.
    QCOMPARE(popup->geometry().bottom(), top.y() - 1);
    QVERIFY(popup->geometry().top() >= screen.top());
    QCOMPARE(popup->geometry().right(), screen.right());
}

void tst_LocationComboBox::clicksChooseTopLevelRows()
{
    LocationComboBox combo;
    QStandardItemModel model;
    fillSites(model);
    combo.SetLocationModel(&model);
    // The three cameras are children and are not counted.
    QCOMPARE(combo.count(), 3);
    combo.resize(200, 28);
    combo.show();
    combo.showPopup();
    QAbstractItemView* view = combo.LocationView();
    QWidget* popup = popupOf(combo);
    clickItem(view, model.index(1, 0));
    QCOMPARE(combo.currentIndex(), 1);
    QVERIFY(popup->isHidden());

    // A child (Camera 1 under Site A) is no row of the combo box.
    combo.showPopup();
    // Without expanding Site A first, Camera 1 would have no rectangle to click.
    static_cast<QTreeView*>(view)->expand(model.index(0, 0));
    // Camera 1 is row 0 within its parent. If that row number were used without looking at the
    // parent, the current index would turn from 1 into 0.
    clickItem(view, model.index(0, 0, model.index(0, 0)));
    QCOMPARE(combo.currentIndex(), 1);
    QVERIFY(popup->isHidden());
}

void tst_LocationComboBox::sameContainerAndView()
{
    ProbeCombo combo;
    QStandardItemModel model;
    fillSites(model);
    combo.SetLocationModel(&model);
    FilterViewContainer* container = combo.ViewContainer();
    QPointer<QAbstractItemView> view(combo.LocationView());
    // Handing back the objects already in use must neither delete them nor connect them again.
    combo.SetViewContainer(container);
    combo.SetLocationView(view);
    container->SetView(view);
    // Runs any deletion queued with deleteLater, which would otherwise happen only after the
    // checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(combo.ViewContainer(), container);
    QVERIFY(!view.isNull());
    QCOMPARE(combo.LocationView(), view.data());

    // A connection made twice by the repeated setters would show up as a count of 2 for a single
    // click.
    QSignalSpy clicked(container, &FilterViewContainer::SignalClicked);
    QSignalSpy index(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    combo.resize(200, 28);
    combo.show();
    combo.showPopup();
    clickItem(view, model.index(2, 0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(index.count(), 1);
    QCOMPARE(combo.currentIndex(), 2);
    // Null and deleted views.
    container->SetView(nullptr);
    // The view is deleted behind the combo box's back. It must then report null, and opening and
    // closing must get by without a view.
    delete view.data();
    QVERIFY(!combo.LocationView());
    combo.showPopup();
    combo.hidePopup();
}

void tst_LocationComboBox::keysAndSearchText()
{
    MultilevelComboBox combo;
    QStandardItemModel model;
    fillSites(model);
    combo.SetModel(&model);
    combo.resize(200, 28);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QWidget* popup = popupOf(combo);
    auto* search = popup->findChild<morvu::LocationViewWidget*>();
    // isHidden rather than isVisible, because a child of a pop-up that is not open yet is never
    // visible.
    QVERIFY(search && !search->isHidden());
    auto* edit = search->findChild<QLineEdit*>();
    // The keys go to the combo box, not to the pop-up or its edit. The three of them close the
    // pop-up and leave the typed filter text as it is.
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        combo.showPopup();
        QVERIFY(popup->isVisible());
        edit->setText(QStringLiteral("Cam"));
        QTest::keyClick(&combo, Qt::Key(key));
        QVERIFY(popup->isHidden());
        QCOMPARE(search->GetCurrentFilterText(), QStringLiteral("Cam"));
    }
    combo.showPopup();
    // Closing by hidePopup differs from closing by key: the filter text ends up empty.
    combo.hidePopup();
    QCOMPARE(search->GetCurrentFilterText(), QString());
}

void tst_LocationComboBox::parseAndValidRect()
{
    ProbeCombo combo;
    QStandardItemModel model;
    fillSites(model);
    const QModelIndex camera1 = model.index(0, 0, model.index(0, 0));
    // The match is on part of the text, and the first hit wins: all three cameras contain "Cam",
    // Camera 1 is returned.
    QCOMPARE(combo.ParseModel(&model, QModelIndex(), QStringLiteral("Cam")), camera1);
    // The case has to match.
    QVERIFY(!combo.ParseModel(&model, QModelIndex(), QStringLiteral("cam")).isValid());
    QCOMPARE(combo.ParseModel(&model, QModelIndex(), QStringLiteral("Site")), model.index(0, 0));
    // The text may stand anywhere in the name, and the search moves on to Site B when Site A's
    // branch has no hit.
    QCOMPARE(combo.ParseModel(&model, QModelIndex(), QStringLiteral("3")), model.index(0, 0, model.index(1, 0)));
    QVERIFY(!combo.ParseModel(nullptr, QModelIndex(), QStringLiteral("x")).isValid());

    combo.SetLocationModel(&model);
    combo.setGeometry(100, 100, 200, 28);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // IsAtValidRect depends on the real cursor position, so the test moves the cursor. (10, 10)
    // lies within the 200 by 28 combo box.
    QCursor::setPos(combo.mapToGlobal(QPoint(10, 10)));
    QVERIFY(combo.IsAtValidRect());
    QCursor::setPos(combo.mapToGlobal(QPoint(10, 200)));
    QVERIFY(!combo.IsAtValidRect());
    combo.SetViewSize(200, 200);
    // The cursor stays at (10, 200), which was outside before. The open pop-up covers about 26 to
    // 225 below the combo box's top, so the same point now counts as valid.
    combo.showPopup();
    QVERIFY(combo.IsAtValidRect());
}

void tst_LocationComboBox::multilevel()
{
    MultilevelComboBox combo;
    QVERIFY(!combo.isEditable());
    QWidget* popup = popupOf(combo);
    // Unlike the pop-up of LocationComboBox, this one is a child of the combo box and a real
    // Qt::Popup window.
    QCOMPARE(popup->parentWidget(), &combo);
    QCOMPARE(popup->windowType(), Qt::Popup);
    combo.SetModel(nullptr);
    QStandardItemModel model;
    fillSites(model);
    combo.SetModel(&model);
    auto* tree = qobject_cast<QTreeView*>(combo.LocationView());
    QVERIFY(tree->isExpanded(model.index(0, 0)));
    // The combo box does not list the model's rows. It holds no item until an index is chosen,
    // then just that one.
    QCOMPARE(combo.count(), 0);

    QSignalSpy current(&combo, &MultilevelComboBox::SignalCurrentIndexChanged);
    QSignalSpy changed(&combo, &MultilevelComboBox::SignalCurrentChanged);
    // An invalid index is ignored: no item is added and no signal sent.
    combo.SetCurrentIndex(QModelIndex());
    QCOMPARE(combo.count(), 0);
    QCOMPARE(current.count(), 0);
    const QModelIndex camera2 = model.index(1, 0, model.index(0, 0));
    // A child row can be current here, which LocationComboBox does not allow by click.
    combo.SetCurrentIndex(camera2);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Camera 2"));
    QCOMPARE(current.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(combo.GetCurrentIndex(), camera2);
    QStandardItemModel other(1, 1);
    // An index from a foreign model is refused and the current one kept.
    combo.SetCurrentIndex(other.index(0, 0));
    QCOMPARE(combo.GetCurrentIndex(), camera2);

    // 300 pixels high whatever the row count.
    combo.resize(200, 28);
    combo.move(20, 20);
    combo.show();
    combo.showPopup();
    QCOMPARE(popup->height(), 300);
    BrenquilTest::saveGrab(popup, QStringLiteral("multilevelcombobox_popup"));
    combo.hidePopup();
    combo.SetModel(nullptr);
    QCOMPARE(combo.GetCurrentIndex(), QModelIndex());
}

void tst_LocationComboBox::multilevelPressAndOutside()
{
    MultilevelComboBox combo;
    QStandardItemModel model;
    fillSites(model);
    combo.SetModel(&model);
    combo.resize(200, 28);
    combo.move(20, 20);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QWidget* popup = popupOf(combo);
    QAbstractItemView* view = combo.LocationView();
    QSignalSpy pressed(&combo, &MultilevelComboBox::SignalPressed);
    QSignalSpy current(&combo, &MultilevelComboBox::SignalCurrentIndexChanged);
    QStringList order;
    connect(&combo, &MultilevelComboBox::SignalPressed, [&] { order << "pressed"; });
    connect(&combo, &MultilevelComboBox::SignalCurrentIndexChanged, [&] { order << "current"; });

    combo.showPopup();
    // A plain QModelIndex is enough, since no rows are added or removed while it is in use.
    const QModelIndex lobby = model.index(2, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(lobby).center());
    // The change of the current index is announced before the press, and handlers may depend on
    // that order.
    QCOMPARE(order, QStringList({"current", "pressed"}));
    QCOMPARE(combo.currentText(), QStringLiteral("Lobby"));
    QVERIFY(popup->isHidden());

    // The current item again: only the press.
    combo.showPopup();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(lobby).center());
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(current.count(), 1);
    QVERIFY(popup->isHidden());

    // A press outside the pop-up closes it.
    combo.showPopup();
    QVERIFY(popup->isVisible());
    // 50 pixels beyond the bottom right corner. The press is sent to the pop-up itself, because an
    // open Qt::Popup receives mouse presses made outside it.
    const QPoint outside = popup->mapToGlobal(QPoint(popup->width() + 50, popup->height() + 50));
    BrenquilTest::sendMouse(popup, QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(popup->isHidden());

    // A later rename of the current item reaches the combo box when the owner connects it.
    connect(&model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), &combo,
            SLOT(OnDataChanged(QModelIndex, QModelIndex)));
    // dataChanged reaches the slot directly within setData, so the new text can be checked without
    // processing events.
    model.setData(lobby, QStringLiteral("Hall"));
    QCOMPARE(combo.currentText(), QStringLiteral("Hall"));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file.
BRENQUIL_TEST_MAIN(tst_LocationComboBox)
#include "tst_locationcombobox.moc"
