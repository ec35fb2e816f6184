/*
 * Exercises the menu controls: an action mirrored by a tool button, language entries with a
 * picture, a menu bar that lets presses through, frameless menus, a fixed icon size style, widget
 * actions and a pop-up frame. The cases build their objects locally and drive them with setters or
 * simulated mouse input, then compare properties, signal counts or grabbed pixels. The helpers
 * supply plain coloured pixmaps, a press counter for propagation checks and access to the style
 * option a menu computes. Cases that depend on real windows or pop-ups wait for them to appear
 * before they send input or grab.
 */
#include "TestFixture.h"

#include "controls/Menu.h"
#include "controls/Menu_p.h"
#include "controls/Widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QVBoxLayout>

using namespace morvu;

namespace {
// Records the presses that reach it, whether sent or propagated from a child.
class PressRecorder : public QWidget
{
public:
    // Running total that is not reset between presses, so a later check for the same number means
    // that nothing new arrived.
    int presses = 0;

protected:
    // Accepting stops the press here. An unaccepted mouse press travels from a child widget to its
    // parent, which is how a press on a menu bar can end up in this count.
    void mousePressEvent(QMouseEvent* e) override
    {
        ++presses;
        e->accept();
    }
};

// A single flat colour lets a pixel check tell the picture from its surroundings without
// tolerance, and fixes where its edges must lie.
QPixmap solid(int w, int h, const QColor& c)
{
    QPixmap pix(w, h);
    pix.fill(c);
    return pix;
}

// Style option of a menu entry as the menu itself computes it.
class OptionMenu : public LanguageMenu
{
public:
    using LanguageMenu::initStyleOption;
};
} // namespace

// Qt Test runs the private slots as cases. A slot with a twin ending in _data runs once for each
// row of that twin, with fresh local objects in each run.
class TestMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkedButtonMirrorsAction()
    {
        Action action(QStringLiteral("First"), nullptr);
        action.InsertPairData(QStringLiteral("id"), 7);
        // Declared after the action, so it is destroyed first. The action therefore has to cope
        // with a linked button that is already gone when its own destructor runs.
        QToolButton button;
        action.SetLinkButton(&button);
        // The text was set before the link was made, so linking must copy the present state and
        // not just forward later changes.
        QCOMPARE(button.text(), QStringLiteral("First"));

        action.setText(QStringLiteral("Second"));
        action.setIcon(QIcon(solid(8, 8, Qt::red)));
        action.setToolTip(QStringLiteral("tip"));
        action.setStatusTip(QStringLiteral("status"));
        action.setWhatsThis(QStringLiteral("help"));
        // Must come before setChecked, because an action that is not checkable cannot be checked.
        action.setCheckable(true);
        action.setChecked(true);
        QCOMPARE(button.text(), QStringLiteral("Second"));
        QVERIFY(!button.icon().isNull());
        QCOMPARE(button.toolTip(), QStringLiteral("tip"));
        QCOMPARE(button.statusTip(), QStringLiteral("status"));
        QCOMPARE(button.whatsThis(), QStringLiteral("help"));
        QVERIFY(button.isCheckable());
        QVERIFY(button.isChecked());
        action.setEnabled(false);
        QVERIFY(!button.isEnabled());
        action.setEnabled(true);
        action.setVisible(false);
        // isHidden reports the button's own show or hide state, which is what the action is
        // expected to drive here.
        QVERIFY(button.isHidden());
        action.setVisible(true);
        QVERIFY(!button.isHidden());

        // A click triggers the action; its toggled state comes back to the button.
        QSignalSpy triggered(&action, &QAction::triggered);
        // The action is checked at this point, so one click has to leave both sides unchecked. If
        // the click were handled twice, the state would flip back to checked and the trigger count
        // would be 2.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!action.isChecked());
        QVERIFY(!button.isChecked());
        // The pair stored under "id" before linking must survive the property changes and the
        // click.
        QCOMPARE(action.GetPairData(QStringLiteral("id")).toInt(), 7);
    }

    void unlinkedButtonNoLongerTriggers_data()
    {
        QTest::addColumn<bool>("relink");
        QTest::newRow("ClearLinkButton") << false;
        QTest::newRow("second SetLinkButton") << true;
    }

    // Covers both ways to drop a link: clearing it, and replacing it by linking another button. In
    // either case the old button must stop triggering the action and stop following its changes.
    void unlinkedButtonNoLongerTriggers()
    {
        QFETCH(bool, relink);
        Action action(QStringLiteral("A"), nullptr);
        QToolButton first, second;
        action.SetLinkButton(&first);
        if (relink)
            action.SetLinkButton(&second);
        else
            action.ClearLinkButton();
        QSignalSpy triggered(&action, &QAction::triggered);
        QTest::mouseClick(&first, Qt::LeftButton);
        QCOMPARE(triggered.count(), 0);
        action.setText(QStringLiteral("B"));
        // The old button keeps the text it had when the link ended; unlinking does not blank it.
        QCOMPARE(first.text(), QStringLiteral("A"));
        if (relink) {
            QCOMPARE(second.text(), QStringLiteral("B"));
            QTest::mouseClick(&second, Qt::LeftButton);
            // The spy has been running since before the click on the first button, so a count of 1
            // means that just the second button's click got through.
            QCOMPARE(triggered.count(), 1);
        }
    }

    // Uses the heap so that the order of destruction is explicit: the button dies while the action
    // still has it linked, and the action is then used, cleared and deleted.
    void buttonDestroyedBeforeAction()
    {
        auto* action = new Action(QStringLiteral("A"), nullptr);
        auto* button = new QToolButton;
        action->SetLinkButton(button);
        delete button;
        action->setText(QStringLiteral("B")); // the change has no button to go to
        action->ClearLinkButton();
        delete action; // runs ClearLinkButton once more
    }

    void hiddenOrDisabledActionClosesItsSubMenu_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::newRow("disabled") << true;
        QTest::newRow("hidden") << false;
    }

    void hiddenOrDisabledActionClosesItsSubMenu()
    {
        QFETCH(bool, disable);
        Action action(QStringLiteral("Sub"), nullptr);
        QMenu sub;
        sub.addAction(QStringLiteral("entry"));
        action.setMenu(&sub);
        // The sub menu is opened directly, not through a parent menu, so its closing below must
        // come from the action's change of state.
        sub.popup(QPoint(50, 50));
        QTRY_VERIFY(sub.isVisible());
        if (disable)
            action.setEnabled(false);
        else
            action.setVisible(false);
        QVERIFY(!sub.isVisible());
    }

    // The entry's text is made of spaces that reserve room for the picture. The spaces come in
    // pairs, and their number is the smallest that is at least as wide as the picture.
    void languageEntryIsBlankAsWideAsPicture()
    {
        OptionMenu menu;
        menu.addAction(QStringLiteral("Plain"));
        QAction* a = menu.AddLanguageAction(solid(60, 10, Qt::red));
        QVERIFY(qobject_cast<CLanguageAction*>(a));
        QCOMPARE(a->parent(), &menu);
        QVERIFY(menu.actions().contains(a));
        QVERIFY(!a->text().isEmpty());
        QCOMPARE(a->text().trimmed(), QString());
        QCOMPARE(a->text().size() % 2, 0);

        QStyleOptionMenuItem option;
        // Takes the font metrics from the option the menu fills in for this entry, so the width is
        // measured with the font used for the entry.
        menu.initStyleOption(&option, a);
        const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
        const QFontMetrics& fm = option.fontMetrics;
        QVERIFY(fm.boundingRect(QRect(), flags, a->text()).width() >= 60);
        // With two spaces fewer the text must be too narrow. If a space were 4 pixels wide, a 60
        // pixel picture would need 16 spaces: 16 give 64, while 14 give just 56.
        QVERIFY(fm.boundingRect(QRect(), flags, a->text().left(a->text().size() - 2)).width() < 60);

        QAction* withIcon = menu.AddLanguageAction(QIcon(solid(16, 16, Qt::blue)), solid(8, 8, Qt::red));
        QVERIFY(!withIcon->icon().isNull());
        // A picture 8 pixels wide gets by with a single pair of spaces, and the icon passed along
        // does not add to the text.
        QCOMPARE(withIcon->text(), QStringLiteral("  "));
    }

    void languagePictureDrawnBesideIconColumn()
    {
        OptionMenu menu;
        menu.addAction(QStringLiteral("Deutsch"));
        QAction* a = menu.AddLanguageAction(solid(30, 6, QColor(255, 0, 0)));
        // The menu is never popped up, so it gets its size here; grab then renders it off screen.
        menu.resize(menu.sizeHint());
        const QImage image = menu.grab().toImage();
        BrenquilTest::saveGrab(&menu, QStringLiteral("languagemenu"));
        const QRect r = menu.actionGeometry(a);
        QStyleOptionMenuItem option;
        menu.initStyleOption(&option, a);
        // The picture starts 5 pixels after the icon column, which counts as at least 12 wide.
        // With a maxIconWidth of 0 that is 12 + 5 = 17 pixels from the entry's left edge, so a 30
        // pixel picture covers columns 17 to 46.
        const QPoint at(r.left() + std::max(option.maxIconWidth, 12) + 5, r.top());
        QCOMPARE(image.pixelColor(at), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(at + QPoint(29, 5)), QColor(255, 0, 0));
        // This check and the next look one pixel outside the left and right edges, so a shifted or
        // stretched picture fails as well.
        QVERIFY(image.pixelColor(at - QPoint(1, 0)) != QColor(255, 0, 0));
        QVERIFY(image.pixelColor(at + QPoint(30, 0)) != QColor(255, 0, 0));
    }

    void menuBarEmptyAreaPassesPressToParent()
    {
        PressRecorder title;
        auto* layout = new QVBoxLayout(&title);
        auto* bar = new MenuBar(&title);
        layout->addWidget(bar);
        QMenu* file = bar->addMenu(QStringLiteral("File"));
        file->addAction(QStringLiteral("Quit"));
        title.resize(300, 60);
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));

        const QRect fileRect = bar->actionGeometry(file->menuAction());
        // Five pixels from the right end lies beyond the single "File" entry; the next check
        // confirms that no action is there before the press is sent.
        const QPoint empty(bar->width() - 5, bar->height() / 2);
        QVERIFY(!bar->actionAt(empty));
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, empty);
        QCOMPARE(title.presses, 1);
        // The rest of the gesture, a small move and the release, must not open the menu either.
        QTest::mouseMove(bar, empty + QPoint(-3, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, empty);
        QVERIFY(!file->isVisible());

        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, fileRect.center());
        // Still 1: the bar keeps a press on an entry for itself and opens the menu, so the parent
        // sees nothing new.
        QCOMPARE(title.presses, 1);
        QTRY_VERIFY(file->isVisible());
        file->hide();
    }

    void planeMenuSettings()
    {
        PlaneMenu menu;
        QCOMPARE(menu.objectName(), QStringLiteral("Menu"));
        // Compares the whole flag value, so an extra window flag fails the test just as a missing
        // one does.
        QCOMPARE(menu.windowFlags(), Qt::Popup | Qt::FramelessWindowHint);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));

        PlaneMenu* sub = menu.addMenu(QStringLiteral("Sub"));
        QCOMPARE(sub->parent(), &menu);
        QCOMPARE(sub->title(), QStringLiteral("Sub"));
        QCOMPARE(sub->objectName(), QStringLiteral("Menu"));
        QCOMPARE(menu.actions().value(0), sub->menuAction());
        PlaneMenu* withIcon = menu.addMenu(QIcon(solid(8, 8, Qt::red)), QStringLiteral("Icon"));
        QVERIFY(!withIcon->icon().isNull());
        PlaneMenu own(QStringLiteral("Own"), nullptr);
        // An existing menu can be added too. The call returns that menu's own action, and the menu
        // without a parent, built from a title, must carry the same window flags.
        QCOMPARE(menu.addMenu(&own), own.menuAction());
        QCOMPARE(menu.actions().size(), 3);
        QCOMPARE(own.windowFlags(), Qt::Popup | Qt::FramelessWindowHint);

        menu.addAction(QStringLiteral("Entry"));
        menu.popup(QPoint(20, 20));
        QTRY_VERIFY(menu.isVisible());
        BrenquilTest::saveGrab(&menu, QStringLiteral("planemenu"));
        menu.hide();
    }

    void fixedIconStyle_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("default") << 24;
        QTest::newRow("small") << 12;
    }

    void fixedIconStyle()
    {
        QFETCH(int, size);
        // The size 24 row goes through the constructor without arguments, which pins the default;
        // the other row passes its size.
        FixedIconStyle* style = size == 24 ? new FixedIconStyle : new FixedIconStyle(size);
        QCOMPARE(style->pixelMetric(QStyle::PM_SmallIconSize), size);
        // A metric other than the small icon size must come through unchanged from the
        // application's style.
        QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent),
                 QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        QMenu menu;
        menu.setStyle(style);
        QAction* a = menu.addAction(QIcon(solid(48, 48, Qt::red)), QStringLiteral("Entry"));
        QStyleOptionMenuItem option;
        option.initFrom(&menu);
        QCOMPARE(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, &option, &menu), size);
        Q_UNUSED(a)
        delete style;
    }

    void widgetActions()
    {
        auto* base = new BaseWidgetAction(nullptr);
        QVERIFY(qobject_cast<Widget*>(base->defaultWidget()));
        // The content widget has no parent until a menu takes it in, which is why the deletion
        // below matters for its lifetime.
        QVERIFY(!base->defaultWidget()->parent());
        QMenu menu;
        menu.addAction(base);
        menu.popup(QPoint(10, 10));
        QTRY_VERIFY(menu.isVisible());
        menu.hide();
        delete base; // the content widget goes first, then the action

        WidgetAction plain(nullptr);
        QVERIFY(!plain.defaultWidget());
        QVERIFY(plain.metaObject() == &WidgetAction::staticMetaObject);
    }

    void widgetMenuSizesAsWidget()
    {
        WidgetMenu menu;
        auto* layout = new QVBoxLayout(&menu);
        auto* content = new QWidget;
        content->setFixedSize(120, 70);
        layout->addWidget(content);
        // The entry is there to show that the size hint comes from the layout alone, not from the
        // menu's actions.
        menu.addAction(QStringLiteral("ignored by the size"));
        QCOMPARE(menu.sizeHint(), layout->totalSizeHint());
    }

    void menuStyleWidgetCloseOnOutsidePress()
    {
        PressRecorder under;
        under.setGeometry(0, 0, 400, 300);
        under.show();
        QVERIFY(QTest::qWaitForWindowExposed(&under));

        MenuStyleWidget popup(&under);
        QCOMPARE(popup.windowFlags() & Qt::WindowType_Mask, Qt::Popup);
        QCOMPARE(popup.frameStyle(), int(QFrame::NoFrame));
        // A null content must be tolerated, and a real widget set afterwards must still become a
        // child of the pop-up.
        popup.SetContentWidget(nullptr);
        auto* content = new QWidget;
        content->setFixedSize(80, 40);
        popup.SetContentWidget(content);
        QCOMPARE(content->parent(), &popup);
        popup.move(under.mapToGlobal(QPoint(10, 10)));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        BrenquilTest::saveGrab(&popup, QStringLiteral("menustylewidget"));

        // Inside: consumed, stays open.
        QTest::mousePress(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(popup.isVisible());
        // Outside: hidden, and the widget under the mouse gets nothing.
        QTest::mousePress(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
        QVERIFY(!popup.isVisible());
        QVERIFY(popup.testAttribute(Qt::WA_NoMouseReplay));
        // Gives a replayed press the chance to arrive before the count is read; without it the
        // check could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(under.presses, 0);
    }
};

BRENQUIL_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
