/*
 * Checks a layout that fills lines from left to right and starts a new one when the next item
 * would run past the right edge, together with the height it reports for a width. Expected
 * positions follow from margins, spacing and item sizes, and the flow gets its rectangle straight
 * through setGeometry, so no window has to be shown. Further tests cover minimum sizes, index
 * bounds and where the spacing comes from when it is given as -1.
 */
#include "TestFixture.h"

#include "Layout/FlowLayout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QWidgetItem>

using morvu::FlowLayout;

namespace {
// The values double as indices into the name arrays of spacingFromParent_data, so the orders have
// to match.
enum ParentKind { NoParent, LayoutParent, WidgetParent };
enum ItemKind { WidgetKind, SpacerKind, LayoutKind };

// A 30 x 20 item of the given kind; widgets become shown children of host.
QLayoutItem* makeItem(ItemKind kind, QWidget* host)
{
    switch (kind) {
    case WidgetKind: {
        auto* w = new QWidget(host);
        w->setFixedSize(30, 20);
        // The item of a hidden widget counts as empty and takes no room; show() clears that state
        // even though host itself stays unshown.
        w->show();
        return new QWidgetItem(w);
    }
    case SpacerKind:
        return new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Fixed);
    case LayoutKind: {
        auto* l = new QHBoxLayout;
        l->setContentsMargins(0, 0, 0, 0);
        l->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
        return l;
    }
    }
    return nullptr;
}

int pushButtonSpacing(Qt::Orientation o)
{
    return QApplication::style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, o);
}

// Widgets in a flow, each w x h.
struct FlowFixture
{
    QWidget host;
    FlowLayout* flow;
    QList<QWidget*> items;

    FlowFixture(const QList<QSize>& sizes, int margin, int h, int v) : flow(new FlowLayout(&host, margin, h, v))
    {
        for (const QSize& s : sizes) {
            auto* w = new QWidget(&host);
            w->setFixedSize(s);
            flow->addWidget(w);
            items << w;
        }
    }
};
} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrapsIntoLines_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        // Margins 2, spacing 4 across and 3 down.
        QTest::newRow("one line") << QList<QSize>{{30, 10}, {30, 10}} << 100 << QList<QPoint>{{2, 2}, {36, 2}} << 14;
        // Width 70 less the margins puts right() at 67. The second item ends at 36 + 30 = 66 and
        // stays; the third would end at 100 and wraps to y = 2 + 12 + 3 = 17, below the taller
        // item of the first line.
        QTest::newRow("wraps at the right edge")
            << QList<QSize>{{30, 10}, {30, 12}, {30, 10}} << 70 << QList<QPoint>{{2, 2}, {36, 2}, {2, 17}} << 29;
        // An item fits while its end stays within right() of the inner rectangle.
        QTest::newRow("ends at right()") << QList<QSize>{{30, 10}, {30, 10}} << 69 << QList<QPoint>{{2, 2}, {36, 2}}
                                         << 14;
        // At 68 right() is 65, and the second item's end at 66 passes it; at 69 right() is 66 and
        // the item stays.
        QTest::newRow("one pixel past right()")
            << QList<QSize>{{30, 10}, {30, 10}} << 68 << QList<QPoint>{{2, 2}, {2, 15}} << 27;
        // A too wide first item stays on its line; no empty line is made.
        QTest::newRow("too wide on an empty line")
            << QList<QSize>{{200, 10}, {30, 10}} << 50 << QList<QPoint>{{2, 2}, {2, 15}} << 27;
        // Height 0 never wraps the next item.
        QTest::newRow("zero height keeps the line")
            << QList<QSize>{{60, 0}, {30, 10}} << 50 << QList<QPoint>{{2, 2}, {66, 2}} << 14;
    }

    void wrapsIntoLines()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, width);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        FlowFixture f(sizes, 2, 4, 3);
        QCOMPARE(f.flow->heightForWidth(width), height);
        f.flow->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < positions.size(); ++i)
            QCOMPARE(f.items.at(i)->geometry(), QRect(positions.at(i), sizes.at(i)));
        // The cached answer still follows the items.
        f.items.first()->setFixedSize(f.items.first()->width(), 40);
        // An item 40 high below a margin of 2 needs at least 42. The largest height in the rows is
        // 29, so an outdated answer fails in each of them.
        QVERIFY(f.flow->heightForWidth(width) >= 42);
    }

    void parentWidgetGrowsWithNarrowing()
    {
        QWidget window;
        auto* flow = new FlowLayout(&window, 0, 0, 0);
        for (int i = 0; i < 6; ++i) {
            auto* w = new QWidget(&window);
            w->setFixedSize(50, 20);
            flow->addWidget(w);
        }
        QVERIFY(flow->hasHeightForWidth());
        QCOMPARE(flow->expandingDirections(), Qt::Orientations());
        // right() is width - 1, so six items of 50 need 301 for one line and two need 101. At 49
        // each item is too wide yet gets a line of its own: 6 x 20 = 120.
        QCOMPARE(flow->heightForWidth(301), 20);
        QCOMPARE(flow->heightForWidth(101), 60);
        QCOMPARE(flow->heightForWidth(49), 120);
        QCOMPARE(flow->sizeHint(), flow->minimumSize());
        QCOMPARE(flow->minimumSize(), QSize(50, 20));
    }

    void emptyLayoutAndRanges()
    {
        FlowLayout flow(5, 1, 1);
        QCOMPARE(flow.heightForWidth(100), 10);
        // The result matches the -1 of a default QSize plus twice the margin: -1 + 10 = 9, and for
        // the unequal margins below -1 - 2 = -3.
        QCOMPARE(flow.minimumSize(), QSize(9, 9));
        FlowLayout mixed;
        mixed.setContentsMargins(1, 2, 3, 4);
        // Unequal margins count as -1 each, as Qt's old margin() reported.
        QCOMPARE(mixed.minimumSize(), QSize(-3, -3));

        QWidget host;
        flow.addItem(makeItem(WidgetKind, &host));
        QCOMPARE(flow.count(), 1);
        QCOMPARE(flow.itemAt(-1), static_cast<QLayoutItem*>(nullptr));
        QCOMPARE(flow.itemAt(1), static_cast<QLayoutItem*>(nullptr));
        QCOMPARE(flow.takeAt(1), static_cast<QLayoutItem*>(nullptr));
        QCOMPARE(flow.takeAt(-1), static_cast<QLayoutItem*>(nullptr));
        QCOMPARE(flow.count(), 1);
        // takeAt hands the item to the caller, who has to delete it. The widget inside belongs to
        // host and survives that.
        QLayoutItem* item = flow.takeAt(0);
        QVERIFY(item);
        QCOMPARE(flow.count(), 0);
        delete item;
    }

    void spacingFromParent_data()
    {
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("item");
        const char* parents[] = {"no parent", "layout parent with -1", "widget parent"};
        const char* items[] = {"widget", "spacer", "layout"};
        for (int p = 0; p < 3; ++p) {
            for (int i = 0; i < 3; ++i)
                QTest::addRow("%s, %s", parents[p], items[i]) << p << i;
        }
    }

    void spacingFromParent()
    {
        QFETCH(int, parent);
        QFETCH(int, item);
        QWidget host;
        QHBoxLayout outer; // no widget, spacing -1
        FlowLayout* flow = nullptr;
        if (parent == WidgetParent) {
            flow = new FlowLayout(&host, 0, -1, -1);
        } else {
            flow = new FlowLayout(0, -1, -1);
            if (parent == LayoutParent)
                outer.addLayout(flow);
        }
        flow->addItem(makeItem(static_cast<ItemKind>(item), &host));
        flow->addItem(makeItem(static_cast<ItemKind>(item), &host));
        flow->addItem(makeItem(static_cast<ItemKind>(item), &host));

        int hSpace, vSpace;
        if (parent == WidgetParent) {
            hSpace = host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host);
            vSpace = host.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &host);
            QCOMPARE(flow->horizontalSpacing(), hSpace);
            QCOMPARE(flow->verticalSpacing(), vSpace);
        } else {
            // The getters report the unresolved -1, while the placement falls back to the style's
            // push button spacing, for spacers and nested layouts as well.
            QCOMPARE(flow->horizontalSpacing(), -1);
            hSpace = pushButtonSpacing(Qt::Horizontal);
            vSpace = pushButtonSpacing(Qt::Vertical);
        }
        // Two items on the first line, the third wraps.
        const int width = 30 + hSpace + 30 + 1;
        // right() is 60 + hSpace, exactly where the second item ends. With a spacing of 6, for
        // example, the width is 67 and right() is 66.
        flow->setGeometry(QRect(0, 0, width, 100));
        QCOMPARE(flow->itemAt(1)->geometry().topLeft(), QPoint(30 + hSpace, 0));
        QCOMPARE(flow->itemAt(2)->geometry().topLeft(), QPoint(0, 20 + vSpace));
        QCOMPARE(flow->heightForWidth(width), 40 + vSpace);
        // host deletes a flow that was built on it. The others are deleted here, while outer and
        // the widgets they refer to still exist.
        if (parent != WidgetParent)
            delete flow;
    }
};

BRENQUIL_TEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
