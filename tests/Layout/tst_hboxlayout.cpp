/*
 * Checks a box layout that can insert before a given neighbour, helper functions that find, take
 * and clear the items of a layout, and an item that centres its widget on the parent instead of on
 * its cell. A layout owns the items it accepts; those it refuses or gives back are deleted by the
 * test, while the widgets stay with their Qt parents. The geometry tests drive loose items through
 * setGeometry, and the last test repeats the centring in a shown title row.
 */
#include "TestFixture.h"

#include "Layout/HBoxLayout.h"

#include <QLabel>
#include <QPointer>
#include <QSpacerItem>

using morvu::HBoxLayout;
using morvu::LayoutFunction;
using morvu::WidgetItem;

namespace {
// A widget with a fixed preferred width.
class HintWidget : public QWidget
{
public:
    explicit HintWidget(int w, QWidget* parent = nullptr) : QWidget(parent), m_w(w) {}
    QSize sizeHint() const override { return QSize(m_w, 20); }

private:
    int m_w;
};

// Items without a widget give null entries, so positions in the list are the layout's own indices.
QList<QWidget*> widgetsOf(QLayout* l)
{
    QList<QWidget*> out;
    for (int i = 0; i < l->count(); ++i)
        out << l->itemAt(i)->widget();
    return out;
}
} // namespace

class TestHBoxLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFunctionOnNullEmptyAndForeign()
    {
        QCOMPARE(LayoutFunction::IndexOfItem(nullptr, nullptr), -1);
        QCOMPARE(LayoutFunction::TakeItem(nullptr, nullptr), static_cast<QLayoutItem*>(nullptr));
        LayoutFunction::RemoveAllItem(nullptr);

        QWidget host;
        HBoxLayout layout(&host);
        QCOMPARE(LayoutFunction::IndexOfItem(&layout, nullptr), -1);
        QWidget other;
        HBoxLayout otherLayout(&other);
        auto* foreign = new QSpacerItem(1, 1);
        otherLayout.addItem(foreign);
        QCOMPARE(layout.IndexOfItem(foreign), -1);
        QCOMPARE(otherLayout.IndexOfItem(foreign), 0);

        auto* a = new QWidget(&host);
        layout.AddWidget(a);
        auto* spacer = new QSpacerItem(5, 5);
        layout.addItem(spacer);
        // An unmanaged widget leaves the layout alone; null takes the spacer.
        QWidget stranger;
        QCOMPARE(LayoutFunction::TakeItem(&layout, &stranger), static_cast<QLayoutItem*>(nullptr));
        QCOMPARE(layout.count(), 2);
        // Null matches an item whose widget() is null, here the spacer at index 1, because item 0
        // holds a.
        QLayoutItem* taken = LayoutFunction::TakeItem(&layout, nullptr);
        QCOMPARE(taken, static_cast<QLayoutItem*>(spacer));
        delete taken;
        // Deleting the taken item leaves a alive as a child of host.
        taken = LayoutFunction::TakeItem(&layout, a);
        QVERIFY(taken && taken->widget() == a);
        delete taken;
        QCOMPARE(layout.count(), 0);
    }

    void removeAllItemKeepsWidgets()
    {
        QWidget host;
        HBoxLayout layout(&host);
        // QPointer turns null when its widget is deleted, so the loop below can tell whether one
        // was lost.
        QList<QPointer<QWidget>> widgets;
        for (int i = 0; i < 5; ++i) {
            widgets << new QWidget(&host);
            layout.AddWidget(widgets.last());
        }
        auto* nested = new QHBoxLayout;
        QPointer<QWidget> inNested = new QWidget(&host);
        nested->addWidget(inNested);
        layout.AddLayout(nested);
        layout.addSpacing(3);
        LayoutFunction::RemoveAllItem(&layout);
        QCOMPARE(layout.count(), 0);
        for (const auto& w : widgets) {
            QVERIFY(w);
            QCOMPARE(w->parentWidget(), &host);
        }
        // The nested layout is gone from the outer one, but its widget lives on.
        QVERIFY(inNested);
    }

    void relativeInsertion()
    {
        QWidget host;
        HBoxLayout layout(&host);
        auto* a = new QWidget(&host);
        auto* b = new QWidget(&host);
        layout.AddWidget(a);
        layout.AddWidget(b);

        auto* c = new QWidget(&host);
        layout.InsertWidget(b, c, 2);
        QCOMPARE(widgetsOf(&layout), (QList<QWidget*>{a, c, b}));
        QCOMPARE(layout.stretch(1), 2);

        // Not in the layout: appended. Null before or widget: nothing.
        QWidget stranger;
        auto* d = new QWidget(&host);
        layout.InsertWidget(&stranger, d);
        QCOMPARE(layout.indexOf(d), 3);
        auto* e = new QWidget(&host);
        // e stays out until the insertion at 0 further down: these three calls leave a, c, b and d
        // as the four items.
        layout.InsertWidget(static_cast<QWidget*>(nullptr), e);
        layout.InsertWidget(a, static_cast<QWidget*>(nullptr));
        layout.InsertWidget(0, static_cast<QWidget*>(nullptr));
        QCOMPARE(layout.count(), 4);
        layout.InsertWidget(0, e);
        QCOMPARE(layout.indexOf(e), 0);

        auto* spacer = new QSpacerItem(4, 4);
        layout.AddItem(spacer, 3);
        QCOMPARE(layout.stretch(layout.IndexOfItem(spacer)), 3);

        auto* before = new QSpacerItem(6, 6);
        // The order is now e, a, c, b, d, spacer, so before lands at 1 and pushes a to 2.
        layout.InsertItem(a, before, 5);
        QCOMPARE(layout.IndexOfItem(before), layout.indexOf(a) - 1);
        QCOMPARE(layout.stretch(layout.IndexOfItem(before)), 5);

        auto* refused = new QSpacerItem(1, 1);
        // A refused item isn't taken over by the layout, so the caller still owns it and deletes
        // it.
        layout.InsertItem(static_cast<QWidget*>(nullptr), refused, 7);
        QCOMPARE(layout.IndexOfItem(refused), -1);
        delete refused;
        auto* refusedSpacer = new QSpacerItem(1, 1);
        layout.InsertSpacerItem(nullptr, refusedSpacer);
        QCOMPARE(layout.IndexOfItem(refusedSpacer), -1);
        delete refusedSpacer;

        auto* sp = new QSpacerItem(2, 2);
        layout.InsertSpacerItem(b, sp);
        QCOMPARE(layout.IndexOfItem(sp), layout.indexOf(b) - 1);
        auto* first = new QSpacerItem(2, 2);
        layout.InsertItem(0, first);
        QCOMPARE(layout.IndexOfItem(first), 0);

        layout.SetLayoutContentsMargins(1, 2, 3, 4);
        QCOMPARE(layout.contentsMargins(), QMargins(1, 2, 3, 4));
        layout.SetLayoutSpacing(7);
        QCOMPARE(layout.spacing(), 7);
        QCOMPARE(layout.direction(), QBoxLayout::LeftToRight);
    }

    void widgetItemCentresOnParent_data()
    {
        QTest::addColumn<int>("cellX");
        QTest::addColumn<int>("expectedX");
        // The middle of the 400 wide parent is (0 + 399) / 2 = 199, and 199 - 50 = 149. Centring
        // in the 180 wide cell would give 40. The cell's left edge is a lower bound, so a cell at
        // 200 keeps the widget at 200.
        QTest::newRow("cell at 0") << 0 << 149;
        QTest::newRow("cell at 149") << 149 << 149;
        QTest::newRow("cell right of the middle") << 200 << 200;
    }

    void widgetItemCentresOnParent()
    {
        QFETCH(int, cellX);
        QFETCH(int, expectedX);
        QWidget parent;
        parent.resize(400, 40);
        auto* w = new HintWidget(100, &parent);
        w->show();
        // The item is in no layout and refers to w without owning it.
        WidgetItem item(w, Qt::AlignHCenter);
        item.setGeometry(QRect(cellX, 0, 180, 40));
        QCOMPARE(w->geometry(), QRect(expectedX, 0, 100, 40));
    }

    void widgetItemVerticalAndIgnored()
    {
        QWidget parent;
        parent.resize(400, 40);
        auto* w = new HintWidget(100, &parent);
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        w->show();
        // The widget is 20 high: at the bottom of a 40 high cell that gives y = 20, while the top
        // alignment below takes the cell's own y.
        WidgetItem bottom(w, Qt::AlignHCenter | Qt::AlignBottom);
        bottom.setGeometry(QRect(0, 0, 300, 40));
        // The Ignored policy falls back to the widget's own hint.
        QCOMPARE(w->geometry(), QRect(149, 20, 100, 20));
        WidgetItem top(w, Qt::AlignHCenter | Qt::AlignTop);
        top.setGeometry(QRect(0, 5, 300, 40));
        QCOMPARE(w->geometry(), QRect(149, 5, 100, 20));

        // Left aligned: the standard rules, the whole cell.
        w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        WidgetItem left(w, Qt::AlignLeft);
        left.setGeometry(QRect(10, 0, 300, 40));
        // The width is the cell's 300, not the 100 of the hint.
        QCOMPARE(w->geometry(), QRect(10, 0, 300, 40));

        // Hidden: nothing moves.
        w->hide();
        // bottom moved w before; now the geometry set through left has to stay.
        bottom.setGeometry(QRect(0, 0, 50, 50));
        QCOMPARE(w->geometry(), QRect(10, 0, 300, 40));
    }

    void titleRowWithCentredLabel()
    {
        // As a title bar builds it: the label stays on the window's middle.
        QWidget bar;
        bar.resize(600, 30);
        auto* layout = new HBoxLayout(&bar);
        layout->SetLayoutContentsMargins(0, 0, 0, 0);
        layout->SetLayoutSpacing(0);
        auto* icon = new QWidget(&bar);
        icon->setFixedSize(200, 30);
        layout->AddWidget(icon);
        auto* label = new HintWidget(100, &bar);
        auto* item = new WidgetItem(label, Qt::AlignHCenter);
        layout->AddItem(item, 0);
        bar.show();
        // Positions are read once the window is up, since showing bar makes the layout place its
        // items.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The label's cell starts at 200 and is 400 wide, so centring in it would give 350. The
        // middle of bar is 299, and the resulting 249 lies right of the cell's start, so the lower
        // bound doesn't apply.
        QCOMPARE(label->geometry().x(), 299 - 50);
        QCOMPARE(layout->IndexOfItem(item), 1);
    }
};

BRENQUIL_TEST_MAIN(TestHBoxLayout)
#include "tst_hboxlayout.moc"
