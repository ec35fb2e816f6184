/*
 * Checks how a strip shares its widgets between its own layout and the pop-up menu of its spread
 * button, against pixel sums worked out by hand. A fixture shows a window, gives the strip a known
 * length and then adds cells, so a split can be read back by asking which of the two layouts holds
 * a cell. A slot with a _data partner runs once per row, in several cases to cover both
 * orientations. Strip and cells are Qt children of the window and go with it.
 */
#include "TestFixture.h"

#include "Layout/BuggyLayout.h"
#include "controls/Menu.h"
#include "controls/ToolButton.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

using morvu::BuggyLayout;

namespace {
// A shown strip with fixed-size widgets of the given lengths.
struct StripFixture
{
    // Declared before strip: members are initialised in declaration order, and strip takes this
    // window as its parent.
    QWidget window;
    BuggyLayout* strip;
    QList<QWidget*> cells;

    StripFixture(Qt::Orientation o, int length, const QList<int>& lengths) : strip(new BuggyLayout(o, &window))
    {
        const bool h = o == Qt::Horizontal;
        window.resize(h ? length + 50 : 100, h ? 100 : length + 50);
        strip->setGeometry(0, 0, h ? length : 60, h ? 30 : length);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int l : lengths) {
            auto* w = new QWidget(&window);
            w->setFixedSize(h ? l : 30, h ? 20 : l);
            cells << w;
            strip->addSpreadWidget(w);
        }
    }

    QWidget* menuContent() const { return strip->findChild<QMenu*>()->findChild<QWidgetAction*>()->defaultWidget(); }
    bool inStrip(QWidget* w) const { return strip->getInLayout()->indexOf(w) >= 0; }
    // Both layouts carry the object name "layout", so the search starts at the menu content and
    // can't pick up the strip's own one. indexOf gives -1 for a widget the layout doesn't manage.
    bool inMenu(QWidget* w) const { return menuContent()->findChild<QBoxLayout*>("layout")->indexOf(w) >= 0; }
};
} // namespace

class TestBuggyLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formsAndNames_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QSize>("size");
        QTest::newRow("horizontal") << int(Qt::Horizontal) << "BuggyLayoutH"
                                    << "horizontalLayout"
                                    << "BuggyLayout_spreadBtn_H" << QSize(400, 26);
        QTest::newRow("vertical") << int(Qt::Vertical) << "BuggyLayoutV"
                                  << "verticalLayout"
                                  << "BuggyLayout_spreadBtn_V" << QSize(114, 292);
    }

    void formsAndNames()
    {
        QFETCH(int, orientation);
        QFETCH(QString, name);
        QFETCH(QString, outer);
        QFETCH(QString, button);
        QFETCH(QSize, size);
        BuggyLayout strip(static_cast<Qt::Orientation>(orientation));
        QCOMPARE(strip.objectName(), name);
        QCOMPARE(strip.size(), size);
        QCOMPARE(strip.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(strip.getOutLayout()->objectName(), outer);
        QCOMPARE(strip.getInLayout()->objectName(), QStringLiteral("layout"));
        QCOMPARE(strip.getInLayout()->contentsMargins(), QMargins(1, 1, 1, 1));
        QToolButton* btn = strip.getSpreadBtn();
        QVERIFY(qobject_cast<morvu::ToolButton*>(btn));
        QCOMPARE(btn->objectName(), button);
        QCOMPARE(btn->popupMode(), QToolButton::InstantPopup);
        auto* menu = qobject_cast<morvu::PlaneMenu*>(btn->menu());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("BuggyLayout_m_spreadMenu"));
        QCOMPARE(menu->parent(), &strip);
        // value(0) gives null for an empty action list, so a missing action ends in the QVERIFY
        // below.
        auto* action = qobject_cast<morvu::WidgetAction*>(menu->actions().value(0));
        QVERIFY(action);
        QWidget* content = action->defaultWidget();
        QCOMPARE(content->objectName(), QStringLiteral("BuggyLayout_m_menuSparead"));
        QCOMPARE(content->windowTitle(), QStringLiteral("Form"));
        // A row is expected for the vertical strip too.
        QVERIFY(qobject_cast<QHBoxLayout*>(content->findChild<QLayout*>("layout")));

        strip.setSpace(3);
        strip.setSpreadSpace(4);
        QCOMPARE(strip.getInLayout()->spacing(), 3);
        QCOMPARE(strip.getOutLayout()->spacing(), 4);
    }

    void splitsByCurrentWidths_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("horizontal") << int(Qt::Horizontal);
        QTest::newRow("vertical") << int(Qt::Vertical);
    }

    void splitsByCurrentWidths()
    {
        QFETCH(int, orientation);
        const auto o = static_cast<Qt::Orientation>(orientation);
        // The 77 is the 60 of a cell plus 1 + 1 for the margins and 15 for the button; each
        // further cell adds 60. The last cell gets the 15 back, and the fourth still misses by 42.
        StripFixture f(o, 200, {60, 60, 60, 60});
        // need 77, 137, 197 in the strip; 257 - 15 = 242 > 200 goes to the menu.
        QVERIFY(f.inStrip(f.cells[0]) && f.inStrip(f.cells[1]) && f.inStrip(f.cells[2]));
        QVERIFY(f.inMenu(f.cells[3]));
        QVERIFY(f.strip->getSpreadBtn()->isVisible());
        // The menu is a row in both orientations: it sums widths.
        const int menuLength = o == Qt::Horizontal ? 60 + 10 : 30 + 10;
        QWidget* content = f.menuContent();
        // The limit lies along the strip's orientation but holds a sum of widths: a 60 x 20 cell
        // gives 70 of width, a 30 x 60 cell gives 40 of height.
        QCOMPARE(o == Qt::Horizontal ? content->maximumWidth() : content->maximumHeight(), menuLength);

        // The last widget may use the button's room: 197 - 15 = 182.
        f.strip->removeSpreadWidget(f.cells[3]);
        QVERIFY(f.inStrip(f.cells[2]));
        QVERIFY(!f.strip->getSpreadBtn()->isVisible());
        // The removed widget stays where it was.
        QVERIFY(f.inMenu(f.cells[3]));
        QVERIFY(!f.strip->containSpreadWidget(f.cells[3]));
    }

    void horizontalMenuWidth()
    {
        StripFixture f(Qt::Horizontal, 200, {60, 60, 60, 60});
        QCOMPARE(f.menuContent()->maximumWidth(), 70);
        QCOMPARE(f.strip->findChild<QMenu*>()->maximumWidth(), 70);
        // The button follows the height less the y offset.
        QCOMPARE(f.strip->getSpreadBtn()->height(), 20);
        BrenquilTest::saveGrab(&f.window, QStringLiteral("buggylayout"));
    }

    void wideFirstWidget_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<bool>("firstInMenu");
        // 250 can't fit, and the 20 behind it goes to the menu as well, though it would fit alone.
        QTest::newRow("not the last") << QList<int>{250, 20} << true;
        // A single widget is also the last, so it needs no button room: 198 + 2 = 200 fits, 199 +
        // 2 = 201 doesn't.
        QTest::newRow("only one, within the strip less margins") << QList<int>{198} << false;
        QTest::newRow("only one, wider than the strip less margins") << QList<int>{199} << true;
    }

    void wideFirstWidget()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(bool, firstInMenu);
        StripFixture f(Qt::Horizontal, 200, lengths);
        QCOMPARE(f.inMenu(f.cells[0]), firstInMenu);
        if (lengths.size() > 1)
            QVERIFY(f.inMenu(f.cells[1]));
    }

    void nullDeletedDuplicateAndUnlisted()
    {
        StripFixture f(Qt::Horizontal, 200, {60, 60});
        f.strip->addSpreadWidget(nullptr);
        QVERIFY(!f.strip->containSpreadWidget(nullptr));
        f.strip->removeSpreadWidget(nullptr);

        // A listed widget deleted: the next pass drops it.
        QPointer<QWidget> gone = f.cells[1];
        delete f.cells[1];
        f.strip->resize(150, 30);
        QVERIFY(!gone);
        QVERIFY(f.inStrip(f.cells[0]));
        QVERIFY(!f.strip->getSpreadBtn()->isVisible());

        // Listed twice: placed twice, the second placement wins.
        f.strip->resize(250, 30);
        // Listed twice, the widget brings the need to 3 x 60 + 2 = 182, too much for the earlier
        // 150 but not for 250.
        auto* twice = new QWidget(&f.window);
        twice->setFixedSize(60, 20);
        f.strip->addSpreadWidget(twice);
        f.strip->addSpreadWidget(twice);
        QVERIFY(f.inStrip(twice));
        // One item for the first cell and one for twice: the second placement moves it instead of
        // adding another item.
        QCOMPARE(f.strip->getInLayout()->count(), 2);

        // An unlisted removal still redistributes.
        f.strip->resize(100, 30);
        QWidget stranger;
        f.strip->removeSpreadWidget(&stranger);
        QVERIFY(f.inMenu(twice));

        f.strip->resize(0, 0);
        QVERIFY(f.inMenu(f.cells[0]));
    }

    void spreadPopsTheMenu_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("horizontal") << int(Qt::Horizontal);
        QTest::newRow("vertical") << int(Qt::Vertical);
    }

    void spreadPopsTheMenu()
    {
        QFETCH(int, orientation);
        StripFixture f(static_cast<Qt::Orientation>(orientation), 200, {60, 60, 60, 60});
        QMenu* menu = f.strip->getSpreadBtn()->menu();
        f.strip->onSpread();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        // The button opens it by itself as well, in a nested loop.
        bool seen = false;
        // The click doesn't return until the menu closes, so the timer has to be armed first and
        // has to hide the menu. seen can be captured by reference because this frame outlives the
        // nested loop.
        QTimer::singleShot(50, menu, [&seen, menu] {
            seen = menu->isVisible();
            menu->hide();
        });
        QTest::mouseClick(f.strip->getSpreadBtn(), Qt::LeftButton);
        QVERIFY(seen);
    }

    void emptyListHidesTheButton()
    {
        BuggyLayout strip;
        // isHidden() reads the button's own flag; isVisible() would be false here anyway, as the
        // strip isn't shown yet.
        QVERIFY(!strip.getSpreadBtn()->isHidden()); // nothing distributed yet
        strip.show();
        auto* w = new QWidget;
        w->setFixedSize(30, 20);
        strip.addSpreadWidget(w);
        strip.removeSpreadWidget(w);
        QVERIFY(!strip.getSpreadBtn()->isVisible());
        // Removal leaves w where it was placed. Deleting it takes it off its Qt parent, so the
        // strip doesn't free it again.
        delete w;
    }
};

BRENQUIL_TEST_MAIN(TestBuggyLayout)
#include "tst_buggylayout.moc"
