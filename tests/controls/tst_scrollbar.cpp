/*
 * Checks the horizontal and vertical scroll bars with their pair of page buttons, the plain scroll
 * bar, and the scroll area that uses both kinds. Tests for both directions share one body: the
 * data rows carry a flag, makeBar() builds the matching bar and button() picks its buttons by
 * object name. The buttons start hidden, so a test that clicks them has to size and show them,
 * then show the window, and only then send the click through it. The effect of a click is read
 * from the bar's own slider signals and value. The last test saves a picture of the styled bars.
 */
#include "TestFixture.h"

#include "controls/ScrollBar.h"
#include "controls/ToolButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Returns the base type, so one test body serves both directions. The parent owns the bar.
QScrollBar* makeBar(bool horizontal, QWidget* parent)
{
    if (horizontal)
        return new morvu::HorScrollBar(parent);
    return new morvu::VerScrollBar(parent);
}

// Null when no direct child has that name; construction() checks this for all four names in use.
morvu::ToolButton* button(QWidget* bar, const QString& name)
{
    return bar->findChild<morvu::ToolButton*>(name, Qt::FindDirectChildrenOnly);
}

// The click goes to the native window, and Qt finds the widget under the point. A button that is
// covered or out of place would not get it, which a click sent to the widget itself would not
// reveal. windowHandle() is null until the native window exists, so the window must be shown
// first.
void clickThroughWindow(QWidget* w)
{
    const QPoint pos = w->mapTo(w->window(), w->rect().center());
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
}
} // namespace

class TestScrollBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The two directions name their buttons differently, so each row brings both names.
        QTest::newRow("HorScrollBar") << true << "m_pLeftToolButton"
                                      << "m_pRightToolButton";
        QTest::newRow("VerScrollBar") << false << "m_pPreToolButton"
                                      << "m_pNextToolButton";
    }
    void construction()
    {
        QFETCH(bool, horizontal);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QWidget window;
        QScrollBar* bar = makeBar(horizontal, &window);
        QVERIFY(qobject_cast<morvu::ScrollBar*>(bar));
        QCOMPARE(bar->orientation(), horizontal ? Qt::Horizontal : Qt::Vertical);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Built hidden; the bar never shows them itself.
        for (const QString& name : {first, second}) {
            morvu::ToolButton* b = button(bar, name);
            QVERIFY2(b, qPrintable(name));
            // isHidden() tells that the button itself is hidden; isVisible() would also be false
            // because of a hidden parent.
            QVERIFY(b->isHidden());
        }
        QCOMPARE(bar->findChildren<morvu::ToolButton*>().size(), 2);
    }

    void plainScrollBar()
    {
        morvu::ScrollBar vertical;
        QCOMPARE(vertical.orientation(), Qt::Vertical);
        morvu::ScrollBar horizontal(Qt::Horizontal, nullptr);
        QCOMPARE(horizontal.orientation(), Qt::Horizontal);
        QVERIFY(horizontal.findChildren<QToolButton*>().isEmpty());
    }

    void pageButtons_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("action");
        // The signal's argument is compared as an int, so the enum values are stored that way.
        const int add = QAbstractSlider::SliderPageStepAdd;
        const int sub = QAbstractSlider::SliderPageStepSub;
        // With a range of 0 to 100 and a page step of 30, 50 goes to 80, while 90 would go to 120
        // and stops at 100. Downwards, 29 - 30 = -1 stops at 0.
        QTest::newRow("right pages up") << true << "m_pRightToolButton" << 50 << 80 << add;
        QTest::newRow("right clamps at maximum") << true << "m_pRightToolButton" << 90 << 100 << add;
        QTest::newRow("left pages down") << true << "m_pLeftToolButton" << 50 << 20 << sub;
        QTest::newRow("left clamps at minimum") << true << "m_pLeftToolButton" << 10 << 0 << sub;
        QTest::newRow("next pages up") << false << "m_pNextToolButton" << 0 << 30 << add;
        // Already at the end: the action is still triggered, but the value does not change.
        QTest::newRow("next clamps at maximum") << false << "m_pNextToolButton" << 100 << 100 << add;
        QTest::newRow("previous pages down") << false << "m_pPreToolButton" << 100 << 70 << sub;
        QTest::newRow("previous clamps at minimum") << false << "m_pPreToolButton" << 29 << 0 << sub;
    }
    void pageButtons()
    {
        QFETCH(bool, horizontal);
        QFETCH(QString, name);
        QFETCH(int, start);
        QFETCH(int, expected);
        QFETCH(int, action);
        QWidget window;
        QScrollBar* bar = makeBar(horizontal, &window);
        bar->setGeometry(0, 0, horizontal ? 240 : 20, horizontal ? 20 : 240);
        bar->setRange(0, 100);
        bar->setPageStep(30);
        bar->setValue(start);
        for (morvu::ToolButton* b : bar->findChildren<morvu::ToolButton*>()) {
            // Qt delivers the resize event of a hidden widget when it is first shown. The sizes
            // set here are therefore in force when the bar handles its first resize and places the
            // buttons.
            b->setFixedSize(18, 18);
            b->show();
        }
        window.resize(260, 260);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The spies start after the range and the value are set, so they count the click alone.
        QSignalSpy actions(bar, &QAbstractSlider::actionTriggered);
        QSignalSpy values(bar, &QAbstractSlider::valueChanged);
        clickThroughWindow(button(bar, name));
        QCOMPARE(bar->value(), expected);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).toInt(), action);
        // valueChanged comes with a real change, so clicking next at 100 gives one action and no
        // value signal.
        QCOMPARE(values.count(), start == expected ? 0 : 1);
    }

    // Flush with the far end after every resize, also while hidden.
    void buttonsFollowResize_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<QSize>("barSize");
        QTest::newRow("horizontal 200") << true << QSize(200, 20);
        QTest::newRow("horizontal 57") << true << QSize(57, 16);
        QTest::newRow("vertical 300") << false << QSize(18, 300);
        QTest::newRow("vertical 41") << false << QSize(22, 41);
    }
    void buttonsFollowResize()
    {
        QFETCH(bool, horizontal);
        QFETCH(QSize, barSize);
        QWidget window;
        QScrollBar* bar = makeBar(horizontal, &window);
        morvu::ToolButton* first = button(bar, horizontal ? "m_pLeftToolButton" : "m_pPreToolButton");
        morvu::ToolButton* second = button(bar, horizontal ? "m_pRightToolButton" : "m_pNextToolButton");
        // The two buttons differ in size along the bar, so mixing them up would shift the
        // positions checked below.
        first->setFixedSize(horizontal ? QSize(14, 16) : QSize(16, 12));
        second->setFixedSize(horizontal ? QSize(17, 16) : QSize(16, 15));
        bar->resize(barSize);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int pass = 0; pass < 2; ++pass) {
            QVERIFY(first->isHidden() && second->isHidden());
            if (horizontal) {
                // For a 200 px bar the first button starts at 200 - 14 - 17 = 169 and the second
                // at 183, with its last pixel at 199. QRect::right() is x + width - 1, hence the +
                // 1 and - 1 below.
                QCOMPARE(first->pos(), QPoint(barSize.width() - 14 - 17, 0));
                QCOMPARE(second->pos(), QPoint(first->geometry().right() + 1, 0));
                QCOMPARE(second->geometry().right(), barSize.width() - 1);
            } else {
                // The same sum downwards: for 41 px, 41 - 12 - 15 = 14, and the second button runs
                // from 26 to pixel 40.
                QCOMPARE(first->pos(), QPoint(0, barSize.height() - 12 - 15));
                QCOMPARE(second->pos(), QPoint(0, first->geometry().bottom() + 1));
                QCOMPARE(second->geometry().bottom(), barSize.height() - 1);
            }
            // Grows the bar along its own axis, so the second pass sees the buttons move: 200
            // becomes 260, and the first button goes from 169 to 229.
            barSize += QSize(horizontal ? 60 : 0, horizontal ? 0 : 60);
            bar->resize(barSize);
        }
    }

    void scrollAreaBars()
    {
        morvu::ScrollArea area;
        QVERIFY(qobject_cast<morvu::VerScrollBar*>(area.verticalScrollBar()));
        QVERIFY(qobject_cast<morvu::HorScrollBar*>(area.horizontalScrollBar()));
        auto* content = new QLabel(QStringLiteral("content"));
        // Larger than the area both ways, so both bars get a range to scroll in.
        content->setFixedSize(600, 900);
        area.setWidget(content);
        area.resize(200, 150);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(area.verticalScrollBar()->maximum() > 0);
        QVERIFY(area.horizontalScrollBar()->maximum() > 0);
        area.verticalScrollBar()->setValue(100);
        // Scrolling down by 100 moves the content up by the same amount.
        QCOMPARE(content->y(), -100);
    }

    void look()
    {
        QWidget window;
        // Style sheets write the :: of a namespace as --. The first button of each bar is blue and
        // the second orange, so the picture tells them apart.
        window.setStyleSheet(QStringLiteral(
            "morvu--ToolButton#m_pLeftToolButton, morvu--ToolButton#m_pPreToolButton { background: #4a90d9; border: none; }"
            "morvu--ToolButton#m_pRightToolButton, morvu--ToolButton#m_pNextToolButton { background: #d9a441; border: none; }"));
        auto* layout = new QHBoxLayout(&window);
        auto* column = new QVBoxLayout;
        // This bar keeps its buttons hidden, for comparison with hor2, which shows them.
        auto* hor = new morvu::HorScrollBar;
        hor->setRange(0, 100);
        hor->setValue(30);
        hor->setFixedWidth(240);
        auto* hor2 = new morvu::HorScrollBar;
        hor2->setRange(0, 100);
        hor2->setFixedWidth(240);
        for (morvu::ToolButton* b : hor2->findChildren<morvu::ToolButton*>()) {
            // As thick as the bar's own size hint, and 16 px along the bar.
            b->setFixedSize(16, hor2->sizeHint().height());
            b->show();
        }
        column->addWidget(hor);
        column->addWidget(hor2);
        auto* area = new morvu::ScrollArea;
        auto* content = new QLabel(QStringLiteral("A ScrollArea with the toolkit's bars"));
        content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        content->setMargin(6);
        content->setFixedSize(400, 300);
        area->setWidget(content);
        area->setFixedSize(220, 120);
        column->addWidget(area);
        layout->addLayout(column);
        auto* ver = new morvu::VerScrollBar;
        ver->setRange(0, 100);
        ver->setFixedHeight(200);
        for (morvu::ToolButton* b : ver->findChildren<morvu::ToolButton*>()) {
            b->setFixedSize(ver->sizeHint().width(), 16);
            b->show();
        }
        layout->addWidget(ver);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Past the wait above nothing is asserted here; the picture is the result.
        BrenquilTest::saveGrab(&window, QStringLiteral("scrollbars"));
    }
};

BRENQUIL_TEST_MAIN(TestScrollBar)
#include "tst_scrollbar.moc"
