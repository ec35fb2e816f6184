/*
 * Drives ToolBox and CustomToolBox through insertion, clicks, expanding, removal and deletion, and
 * checks the item list, the layout and the signals against each other. An item is a title button
 * with a page below it; a click only reports, and the host opens or closes pages by calling back.
 * Log records the signals as text lines, so one comparison covers their order and values. Removed
 * title buttons are deleted later through the event queue, so tests flush the deferred deletes
 * before they count buttons or read the layout. Several tests destroy pages or the box at awkward
 * moments, even inside a click handler.
 */
#include "TestFixture.h"

#include "controls/ToolBox.h"
#include "controls/ToolBox_p.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QStyle>

using namespace morvu;

namespace {
// The list follows the order of the QObject children, not the item order. Tests that pick a button
// by position therefore add their items at the end, where both orders agree.
QList<CToolBoxButton*> buttons(CustomToolBox& box)
{
    return box.findChildren<CToolBoxButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// The layout's widgets from top to bottom, as "title" texts and page names.
QStringList layoutOrder(CustomToolBox& box)
{
    QStringList out;
    for (int i = 0; i < box.layout()->count(); ++i) {
        // widget() is null for a layout item such as a spacer; it shows up as "?" and so makes a
        // comparison fail instead of being skipped.
        QWidget* w = box.layout()->itemAt(i)->widget();
        if (auto* b = qobject_cast<CToolBoxButton*>(w))
            out << QStringLiteral("[%1]").arg(b->text());
        else
            out << (w ? w->objectName() : QStringLiteral("?"));
    }
    return out;
}

// The label has no parent yet; the box takes it over when it is added. The object name is what
// layoutOrder() prints.
QWidget* page(const QString& name)
{
    auto* w = new QLabel(name);
    w->setObjectName(name);
    return w;
}

// Collects everything a tool box says, in order.
struct Log
{
    QStringList lines;
    // The lambdas hold this pointer, so a Log must not be copied or moved. Tests create it after
    // their setup to keep the "inserted" lines of that setup out. Booleans are written as 0 or 1:
    // "expand 1 1" means that item 1 was opened.
    explicit Log(CustomToolBox& box)
    {
        QObject::connect(&box, qOverload<int>(&CustomToolBox::SignalClickedItem), &box,
                         [this](int i) { lines << QStringLiteral("clicked %1").arg(i); });
        QObject::connect(&box, qOverload<int, bool>(&CustomToolBox::SignalClickedItem), &box,
                         [this](int i, bool e) { lines << QStringLiteral("clicked %1 %2").arg(i).arg(e); });
        QObject::connect(&box, &CustomToolBox::SignalExpandOrCollapse, &box,
                         [this](int i, bool e) { lines << QStringLiteral("expand %1 %2").arg(i).arg(e); });
        QObject::connect(&box, &ToolBox::SingnalItemInserted, &box,
                         [this](int i) { lines << QStringLiteral("inserted %1").arg(i); });
    }
};
} // namespace

class TestToolBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainToolBoxReportsInsertions()
    {
        ToolBox box;
        QSignalSpy inserted(&box, &ToolBox::SingnalItemInserted);
        box.addItem(new QLabel, QStringLiteral("a"));
        box.insertItem(0, new QLabel, QStringLiteral("b"));
        QCOMPARE(inserted.count(), 2);
        // The signal gives the position where the item went, so the second insertion reports 0
        // although it came later.
        QCOMPARE(inserted.at(1).at(0).toInt(), 0);
    }

    void insertionOrder()
    {
        CustomToolBox box;
        Log log(box);
        QCOMPARE(box.AddItem(page(QStringLiteral("p1")), QStringLiteral("One")), 0);
        QCOMPARE(box.AddItem(page(QStringLiteral("p2")), QIcon(), QStringLiteral("Two")), 1);
        QCOMPARE(box.InsertItem(0, page(QStringLiteral("p0")), QStringLiteral("Zero")), 0);
        // An index out of range appends: 7 with three items present becomes 3, and -5 with four
        // becomes 4.
        QCOMPARE(box.InsertItem(7, page(QStringLiteral("p3")), QStringLiteral("Three")), 3);
        QCOMPARE(box.InsertItem(-5, page(QStringLiteral("p4")), QStringLiteral("Four")), 4);
        // A null page is refused with -1, adds no item and sends no signal, so seven calls leave
        // five items and five log lines.
        QCOMPARE(box.InsertItem(1, nullptr, QStringLiteral("none")), -1);
        QCOMPARE(box.AddItem(nullptr, QStringLiteral("none")), -1);
        QCOMPARE(box.GetItemCount(), 5);
        // Each title stands directly above its own page, also after an insertion at the front.
        QCOMPARE(layoutOrder(box),
                 (QStringList{"[Zero]", "p0", "[One]", "p1", "[Two]", "p2", "[Three]", "p3", "[Four]", "p4"}));
        QCOMPARE(log.lines, (QStringList{"inserted 0", "inserted 1", "inserted 0", "inserted 3", "inserted 4"}));
        QCOMPARE(box.GetItemText(1), QStringLiteral("One"));
        QCOMPARE(box.IndexOf(box.GetWidget(2)), 2);
        for (CToolBoxButton* b : buttons(box))
            QCOMPARE(b->objectName(), QStringLiteral("velk_CustomToolBox_toolboxbutton"));
        QVERIFY(box.GetWidget(0)->isHidden()); // pages start collapsed
        QVERIFY(!box.IsExpanded(0));
    }

    void clickOnlyReports()
    {
        CustomToolBox box;
        box.AddItem(page(QStringLiteral("p0")), QStringLiteral("Zero"));
        box.AddItem(page(QStringLiteral("p1")), QStringLiteral("One"));
        box.resize(200, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        Log log(box);
        QTest::mouseClick(buttons(box).at(1), Qt::LeftButton);
        // Both overloads are sent, the plain index first. The 0 is the present state, as the click
        // itself opens nothing.
        QCOMPARE(log.lines, (QStringList{"clicked 1", "clicked 1 0"}));
        QVERIFY(!box.IsExpanded(1));

        // The host decides; any number of pages may be open.
        log.lines.clear();
        box.SetExpandOrCollapseIndex(1, true);
        // The page is already open, so this call adds no second "expand 1 1" to the log.
        box.SetExpandOrCollapseIndex(1, true);
        box.SetExpandOrCollapseWidget(box.GetWidget(0), true);
        QCOMPARE(log.lines, (QStringList{"expand 1 1", "expand 0 1"}));
        QVERIFY(box.GetWidget(0)->isVisible());
        QVERIFY(box.GetWidget(1)->isVisible());
        QTest::mouseClick(buttons(box).at(1), Qt::LeftButton);
        // mid(2) skips the two expand lines. The state now reads 1, since the page was open at the
        // click and stays open.
        QCOMPARE(log.lines.mid(2), (QStringList{"clicked 1", "clicked 1 1"}));
        BrenquilTest::saveGrab(&box, QStringLiteral("customtoolbox"));
    }

    void invalidIndexes_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // With two items, 2 is the first index past the end, where an off-by-one check would let
        // it through.
        QTest::newRow("count") << 2;
        QTest::newRow("far") << 1000;
    }

    void invalidIndexes()
    {
        QFETCH(int, index);
        CustomToolBox box;
        // Item 0 has an icon, so a getter that fell back to the first item for a bad index would
        // be caught by the isNull() check below.
        box.AddItem(page(QStringLiteral("p0")), QIcon(QPixmap(8, 8)), QStringLiteral("Zero"));
        box.AddItem(page(QStringLiteral("p1")), QStringLiteral("One"));
        Log log(box);
        // Setters must ignore a bad index without a signal or a change; the getters after them
        // must give false, null or empty values.
        box.RemoveItem(index);
        box.SetExpandOrCollapseIndex(index, true);
        box.SetItemEnabled(index, false);
        box.SetItemVisible(index, false);
        box.SetItemTitleVisible(index, false);
        box.SetItemText(index, QStringLiteral("x"));
        box.SetItemIcon(index, QIcon());
        box.SetItemToolTip(index, QStringLiteral("x"));
        QCOMPARE(box.GetItemCount(), 2);
        QVERIFY(!box.IsExpanded(index));
        QVERIFY(!box.IsItemEnabled(index));
        QVERIFY(!box.IsItemVisible(index));
        QVERIFY(!box.GetWidget(index));
        QCOMPARE(box.GetItemText(index), QString());
        QVERIFY(box.GetItemIcon(index).isNull());
        QCOMPARE(box.GetItemToolTip(index), QString());
        QCOMPARE(box.IndexOf(nullptr), -1);
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(box.GetItemText(0), QStringLiteral("Zero"));

        QLabel stranger;
        // The text has to match the warning exactly, and the test fails if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg,
                             "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        box.SetExpandOrCollapseWidget(&stranger, true);
        // The failed call must not have taken the foreign widget in as a page.
        QCOMPARE(box.IndexOf(&stranger), -1);
        QVERIFY(log.lines.isEmpty());
    }

    void itemProperties()
    {
        CustomToolBox box;
        box.AddItem(page(QStringLiteral("p0")), QStringLiteral("Zero"));
        box.resize(200, 200);
        // isVisible() is true only while all parents are shown as well, so the box has to be on
        // screen for the checks below.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QWidget* w = box.GetWidget(0);

        box.SetItemVisible(0, false);
        box.SetItemVisible(0, true);
        QVERIFY(!w->isVisible()); // collapsed: the title comes back alone
        QVERIFY(box.IsItemVisible(0));
        // Now the page is open: hiding the item hides title and page, and showing it brings both
        // back, so the expanded state outlives the hiding.
        box.SetExpandOrCollapseIndex(0, true);
        box.SetItemVisible(0, false);
        QVERIFY(!w->isVisible());
        QVERIFY(!box.IsItemVisible(0));
        box.SetItemVisible(0, true);
        QVERIFY(w->isVisible());
        // Hides the title alone. IsItemVisible() follows the title, so it gives false while the
        // page can still be seen.
        box.SetItemTitleVisible(0, false);
        QVERIFY(!box.IsItemVisible(0));
        QVERIFY(w->isVisible());

        box.SetItemEnabled(0, false);
        QVERIFY(!box.IsItemEnabled(0));
        // Disabling the item reaches the page too, not just the title.
        QVERIFY(!w->isEnabled());
        box.SetItemToolTip(0, QStringLiteral("tip"));
        QCOMPARE(box.GetItemToolTip(0), QStringLiteral("tip"));
        box.SetItemIcon(0, QIcon(QPixmap(8, 8)));
        QVERIFY(!box.GetItemIcon(0).isNull());
        box.SetItemText(0, QStringLiteral("New"));
        QCOMPARE(buttons(box).at(0)->text(), QStringLiteral("New"));
    }

    void removeItemKeepsWidget()
    {
        CustomToolBox box;
        box.AddItem(page(QStringLiteral("p0")), QStringLiteral("Zero"));
        box.AddItem(page(QStringLiteral("p1")), QStringLiteral("One"));
        box.SetExpandOrCollapseIndex(0, true);
        box.show();
        // The QPointer turns null if the page is destroyed, which lets the test tell removing from
        // deleting.
        QPointer<QWidget> w = box.GetWidget(0);
        box.RemoveItem(0);
        QCOMPARE(box.GetItemCount(), 1);
        QVERIFY(w);
        // The removed page stays a hidden child of the box, so it still dies with the box unless
        // the caller gives it another parent.
        QCOMPARE(w->parent(), &box);
        QVERIFY(!w->isVisible());
        QCOMPARE(box.GetItemText(0), QStringLiteral("One"));
        // The title button waits for a deferred delete, and no event loop runs here to carry it
        // out. Without this line buttons() would still find two.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(buttons(box).size(), 1);
        QCOMPARE(layoutOrder(box), (QStringList{"[One]", "p1"}));
        delete w; // no longer a page: nothing to do
        QCOMPARE(box.GetItemCount(), 1);
    }

    void widgetDeletedElsewhere()
    {
        CustomToolBox box;
        for (int i = 0; i < 3; ++i)
            box.AddItem(page(QStringLiteral("p%1").arg(i)), QStringLiteral("T%1").arg(i));
        box.SetExpandOrCollapseIndex(2, true);
        box.resize(200, 300);
        box.show();
        Log log(box);
        // The box has to notice the destruction of a page by itself and drop its item. T2 moves
        // from index 2 to 1 and keeps its expanded state.
        delete box.GetWidget(1);
        QVERIFY(log.lines.isEmpty());
        QCOMPARE(box.GetItemCount(), 2);
        QCOMPARE(box.GetItemText(1), QStringLiteral("T2"));
        QVERIFY(box.IsExpanded(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(layoutOrder(box), (QStringList{"[T0]", "p0", "[T2]", "p2"}));
        // Later passes over the pages run clean.
        box.resize(220, 320);
        // The deferred deletes have been sent by now, so position 1 is the button of T2; before
        // that it was still the one of T1.
        QTest::mouseClick(buttons(box).at(1), Qt::LeftButton);
        QCOMPARE(log.lines, (QStringList{"clicked 1", "clicked 1 1"}));
    }

    void widgetInsertedTwice_data()
    {
        QTest::addColumn<bool>("byDeleting");
        QTest::newRow("RemoveItem") << false;
        QTest::newRow("deleted") << true;
    }

    void widgetInsertedTwice()
    {
        QFETCH(bool, byDeleting);
        CustomToolBox box;
        QWidget* twice = page(QStringLiteral("twice"));
        box.AddItem(page(QStringLiteral("other")), QStringLiteral("Other"));
        box.AddItem(twice, QStringLiteral("A"));
        // The same widget may stand under two titles. Both items count, and IndexOf() finds the
        // first of them, 1.
        box.AddItem(twice, QStringLiteral("B"));
        QCOMPARE(box.GetItemCount(), 3);
        QCOMPARE(box.IndexOf(twice), 1);
        if (byDeleting)
            delete twice;
        else
            box.RemoveItem(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Both titles of the shared widget go at once, whether it is deleted or just one of its
        // items, here index 2, is removed. Only "Other" remains.
        QCOMPARE(box.GetItemCount(), 1);
        QCOMPARE(buttons(box).size(), 1);
        QCOMPARE(layoutOrder(box), (QStringList{"[Other]", "other"}));
    }

    void pageRemovedFromItsOwnClick()
    {
        CustomToolBox box;
        box.AddItem(page(QStringLiteral("p0")), QStringLiteral("Zero"));
        box.AddItem(page(QStringLiteral("p1")), QStringLiteral("One"));
        box.SetExpandOrCollapseIndex(1, true);
        box.resize(200, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStringList seen;
        connect(&box, qOverload<int>(&CustomToolBox::SignalClickedItem), &box, [&](int i) {
            seen << QStringLiteral("clicked %1").arg(i);
            // Removes the item while its click is still being reported, between the first signal
            // and the second.
            box.RemoveItem(i);
        });
        connect(&box, qOverload<int, bool>(&CustomToolBox::SignalClickedItem), &box,
                [&](int i, bool e) { seen << QStringLiteral("clicked %1 %2").arg(i).arg(e); });
        QPointer<CToolBoxButton> clicked = buttons(box).at(1);
        QTest::mouseClick(clicked, Qt::LeftButton);
        // The second signal still says index 1 and expanded, although that item no longer exists.
        // Both values therefore have to be taken before the first signal goes out.
        QCOMPARE(seen, (QStringList{"clicked 1", "clicked 1 1"}));
        QCOMPARE(box.GetItemCount(), 1);
        // The button is still handling its mouse event when its item is removed, so it may only be
        // hidden at first. The deferred delete, sent below, destroys it after the click has
        // returned.
        QVERIFY(clicked);
        QVERIFY(clicked->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!clicked);
        QCOMPARE(layoutOrder(box), (QStringList{"[Zero]", "p0"}));
    }

    // A host closing the whole panel on a title click: the box is gone before
    // its second click signal would go out.
    void boxDeletedFromItsOwnClick()
    {
        auto* box = new CustomToolBox;
        box->AddItem(page(QStringLiteral("p0")), QStringLiteral("Zero"));
        box->resize(200, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QPointer<CustomToolBox> alive = box;
        int withState = 0;
        // Deletes the sender inside its own signal, and with it the clicked title button, which is
        // a child of the box. After this signal the click code must not touch the box again, so
        // withState stays 0.
        connect(box, qOverload<int>(&CustomToolBox::SignalClickedItem), this, [&](int) { delete box; });
        connect(box, qOverload<int, bool>(&CustomToolBox::SignalClickedItem), this, [&](int, bool) { ++withState; });
        QTest::mouseClick(buttons(*box).at(0), Qt::LeftButton);
        QVERIFY(!alive);
        QCOMPARE(withState, 0);
    }

    void destroyedWithPages()
    {
        auto* box = new CustomToolBox;
        QPointer<QWidget> w = page(QStringLiteral("p0"));
        box->AddItem(w, QStringLiteral("Zero"));
        box->AddItem(page(QStringLiteral("p1")), QStringLiteral("One"));
        // Leaves one page that is still an item and one that is just a hidden child, so the
        // destructor meets both kinds.
        box->RemoveItem(1);
        delete box; // the pages die as its children, after its private part
        QVERIFY(!w);
    }

    void titleButtonSize()
    {
        CustomToolBox box;
        box.AddItem(page(QStringLiteral("p0")), QStringLiteral("&Title"));
        box.AddItem(page(QStringLiteral("p1")), QIcon(QPixmap(16, 16)), QStringLiteral("Icon"));
        const QList<CToolBoxButton*> b = buttons(box);
        const QFontMetrics fm = b.at(0)->fontMetrics();
        // With TextShowMnemonic the "&" is not drawn and adds no width, so "&Title" measures as
        // wide as "Title".
        const QSize text = fm.size(Qt::TextShowMnemonic, QStringLiteral("&Title"));
        // Without an icon, 8 pixels are added to the text both ways: a text of 30 x 15 gives 38 x
        // 23.
        QCOMPARE(b.at(0)->sizeHint(), QSize(8 + text.width(), std::max(8, text.height() + 8)));
        // QSize() is the invalid size, so a title without an icon sets no minimum of its own.
        QCOMPARE(b.at(0)->minimumSizeHint(), QSize());
        const int s = box.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box);
        const QSize iconText = fm.size(Qt::TextShowMnemonic, QStringLiteral("Icon"));
        // With an icon of size s the width is s + 10 plus the text, and the taller of icon and
        // text sets the height. For s = 16 and a text of 30 x 15 that is 56 x 24, as 16 + 8 beats
        // 15 + 8.
        QCOMPARE(b.at(1)->sizeHint(), QSize(s + 10 + iconText.width(), std::max(s + 8, iconText.height() + 8)));
        QCOMPARE(b.at(1)->minimumSizeHint(), QSize(s + 8, s + 8));
        QCOMPARE(b.at(0)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(b.at(0)->backgroundRole(), QPalette::Window);
        QCOMPARE(box.backgroundRole(), QPalette::Button);

        // A style change puts the title role back.
        b.at(0)->setBackgroundRole(QPalette::Base);
        // Setting a style sheet on the box sends a style change to its children. The role was
        // moved to Base first, so finding Window again proves that it was set anew.
        box.setStyleSheet(QStringLiteral("QWidget { }"));
        QCOMPARE(b.at(0)->backgroundRole(), QPalette::Window);
    }
};

BRENQUIL_TEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
