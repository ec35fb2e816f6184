// The line edit with side buttons, the password edit with its eye and the
// filter edit: margins and button places, auto-hide fades, clicks and menus.
#include "TestFixture.h"

#include "controls/FancyLineEdit.h"
#include "controls/FancyLineEdit_p.h"
#include "controls/PushButton.h"

#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

using morvu::CFancyPasswordLineEdit;
using morvu::FancyLineEdit;
using morvu::FilterLineEdit;
using morvu::IconButton;

namespace {

// The eye's picture follows the echo mode: kHidden while the characters are masked, kShown while
// they can be read.
const QString kHidden = QStringLiteral(":/Vandrel/Password/Images/Public/Control/Password/DisplayDisable.svg");
const QString kShown = QStringLiteral(":/Vandrel/Password/Images/Public/Control/Password/Display.svg");

// [0] is the left side's button, [1] the right side's: created in that order.
IconButton* buttonOf(FancyLineEdit* edit, FancyLineEdit::Side side)
{
    // The side serves as the index, Left being 0 and Right 1. Creating the buttons in another
    // order would swap them here; value() gives null instead of asserting when there are fewer.
    // Only direct children count.
    return edit->findChildren<IconButton*>(QString(), Qt::FindDirectChildrenOnly).value(side);
}

// A square of known width makes the geometry predictable, since margin and button width are both
// derived from the pixmap's width.
QPixmap solid(int width)
{
    QPixmap pixmap(width, width);
    pixmap.fill(Qt::darkCyan);
    return pixmap;
}

// The class's own signals and slots in declared order: hosts and subclasses
// connect by these signature strings.
QStringList ownMethods(const QMetaObject* mo)
{
    QStringList out;
    // Starting at methodOffset() leaves out what the base classes declare.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        out << QString::fromLatin1(mo->method(i).methodSignature());
    return out;
}

// Compares pixels, not handles. The null check matters because two resources that both failed to
// load would otherwise count as equal.
bool samePicture(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

// Carries the class name that the wide-frame rule looks for.
class OxygenStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Draws like Fusion; only the class name in its meta-object sets it apart.
    OxygenStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
};

} // namespace

// Lets QMargins be a test data column. It has to stand at global scope, outside the unnamed
// namespace, and ahead of the first use as a column type.
Q_DECLARE_METATYPE(QMargins)

class TestFancyLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The filter's clear icon must come from its resource, not a theme.
        QIcon::setThemeName(QString());
    }

    void interface()
    {
        // The whole list is compared, so a signal or slot that is added, renamed or moved fails
        // here, even if nothing else in this test touches it.
        QCOMPARE(ownMethods(&FancyLineEdit::staticMetaObject),
                 (QStringList{QStringLiteral("SignalButtonClicked(morvu::FancyLineEdit::Side)"),
                              QStringLiteral("SignalLeftButtonClicked()"), QStringLiteral("SignalRightButtonClicked()"),
                              QStringLiteral("OnCheckButtons(QString)"), QStringLiteral("OnIconClicked()")}));
        QCOMPARE(ownMethods(&CFancyPasswordLineEdit::staticMetaObject),
                 QStringList{QStringLiteral("OnRightIconClicked()")});
        QCOMPARE(ownMethods(&FilterLineEdit::staticMetaObject),
                 (QStringList{QStringLiteral("SignalFilterChanged(QString)"), QStringLiteral("OnTextChanged()")}));
        const QMetaEnum side = QMetaEnum::fromType<FancyLineEdit::Side>();
        QCOMPARE(side.keyCount(), 2);
        QCOMPARE(side.value(1), int(FancyLineEdit::Right));
        // Registered for queued connections by its string name once an edit exists.
        FancyLineEdit edit;
        // The lookup is by text, so the name has to be registered with its full scope for a queued
        // SignalButtonClicked to carry its argument.
        QVERIFY(QMetaType::type("morvu::FancyLineEdit::Side") != QMetaType::UnknownType);
    }

    void noSideShown()
    {
        FancyLineEdit edit;
        edit.resize(200, 24);
        QCOMPARE(edit.textMargins(), QMargins());
        // isHidden() rather than isVisible(): the edit was never shown, so isVisible() would be
        // false for any child and prove nothing.
        QVERIFY(buttonOf(&edit, FancyLineEdit::Left)->isHidden());
        QVERIFY(buttonOf(&edit, FancyLineEdit::Right)->isHidden());
        QVERIFY(!edit.IsButtonVisible(FancyLineEdit::Left));
        // Keeps the button out of the tab order, and a click on it leaves the focus in the edit.
        QCOMPARE(buttonOf(&edit, FancyLineEdit::Right)->focusPolicy(), Qt::NoFocus);
    }

    void marginsAndPlaces_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("pixmapWidth");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QRect>("button");
        // A shown side reserves the pixmap's width plus 8 as text margin, and its button is the
        // pixmap's width plus 12 wide at full height. For 16 that is 24 and 28, so the right
        // button starts at 200 - 28 = 172. Right-to-left layout mirrors both.
        QTest::newRow("right") << 1 << 16 << false << QMargins(0, 0, 24, 0) << QRect(172, 0, 28, 24);
        QTest::newRow("right under rtl") << 1 << 16 << true << QMargins(24, 0, 0, 0) << QRect(0, 0, 28, 24);
        QTest::newRow("left") << 0 << 16 << false << QMargins(24, 0, 0, 0) << QRect(0, 0, 28, 24);
        QTest::newRow("left under rtl") << 0 << 16 << true << QMargins(0, 0, 24, 0) << QRect(172, 0, 28, 24);
        // A pixmap that failed to load counts as width 0: the margin is 8, and the 12 wide button
        // starts at 200 - 12 = 188.
        QTest::newRow("null pixmap") << 1 << 0 << false << QMargins(0, 0, 8, 0) << QRect(188, 0, 12, 24);
    }

    void marginsAndPlaces()
    {
        QFETCH(int, side);
        QFETCH(int, pixmapWidth);
        QFETCH(bool, rightToLeft);
        QFETCH(QMargins, margins);
        QFETCH(QRect, button);
        const auto s = static_cast<FancyLineEdit::Side>(side);

        FancyLineEdit edit;
        if (rightToLeft)
            edit.setLayoutDirection(Qt::RightToLeft);
        edit.resize(200, 24);
        edit.SetButtonPixmap(s, pixmapWidth ? solid(pixmapWidth) : QPixmap(QStringLiteral(":/no/such/picture.png")));
        edit.SetButtonVisible(s, true);
        QCOMPARE(edit.textMargins(), margins);
        QCOMPARE(buttonOf(&edit, s)->geometry(), button);

        // The places follow the width.
        edit.show();
        edit.resize(300, 24);
        // QRect::right() is x + width - 1. A button on the right edge moves from 199 to 299, while
        // one on the left ends at 27 for both widths, so the two comparisons must agree whichever
        // side the row uses.
        QCOMPARE(buttonOf(&edit, s)->geometry().right() == 299, button.right() == 199);

        edit.SetButtonVisible(s, false);
        QCOMPARE(edit.textMargins(), QMargins());
    }

    void followsALaterDirectionChange()
    {
        // As when the host switches its language: the window's direction
        // changes after the edit is set up.
        QWidget window;
        auto* edit = new FancyLineEdit(&window);
        edit->resize(200, 24);
        edit->SetButtonPixmap(FancyLineEdit::Right, solid(16));
        edit->SetButtonVisible(FancyLineEdit::Right, true);
        window.show();
        // The edit inherits the direction because none was set on it directly. It must redo
        // margins and places on the change itself; no resize comes to trigger that.
        window.setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(edit->textMargins(), QMargins(24, 0, 0, 0));
        QCOMPARE(buttonOf(edit, FancyLineEdit::Right)->geometry(), QRect(0, 0, 28, 24));
        window.setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(edit->textMargins(), QMargins(0, 0, 24, 0));
        QCOMPARE(buttonOf(edit, FancyLineEdit::Right)->geometry(), QRect(172, 0, 28, 24));
    }

    void wideFrameStyleMinimum()
    {
        // Declared before the edits so that it outlives them: setStyle doesn't take ownership.
        OxygenStyle style;
        FancyLineEdit edit;
        edit.setStyle(&style);
        // A pixmap of 8 is needed to see the minimum: 8 + 8 = 16 is raised to 24, whereas a width
        // of 16 would reach 24 with any style.
        edit.SetButtonPixmap(FancyLineEdit::Left, solid(8));
        edit.SetButtonVisible(FancyLineEdit::Left, true);
        QCOMPARE(edit.textMargins().left(), 24);

        // A style set after the sides follows the same rule.
        FancyLineEdit later;
        later.SetButtonPixmap(FancyLineEdit::Left, solid(8));
        later.SetButtonVisible(FancyLineEdit::Left, true);
        QCOMPARE(later.textMargins().left(), 16);
        // Nothing else is set after this, so the style change alone has to trigger the new margin.
        later.setStyle(&style);
        QCOMPARE(later.textMargins().left(), 24);
    }

    void clicksReportTheSide_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("left") << 0;
        QTest::newRow("right") << 1;
    }

    void clicksReportTheSide()
    {
        QFETCH(int, side);
        const auto s = static_cast<FancyLineEdit::Side>(side);
        FancyLineEdit edit;
        edit.resize(200, 24);
        edit.SetButtonPixmap(s, solid(16));
        edit.SetButtonVisible(s, true);
        // One shared list for the three signals, so it also shows their order: the general one
        // with the side comes first, then the one for that side, and the other side stays silent.
        QStringList order;
        connect(&edit, &FancyLineEdit::SignalButtonClicked, this,
                [&](FancyLineEdit::Side got) { order << QStringLiteral("side %1").arg(int(got)); });
        connect(&edit, &FancyLineEdit::SignalLeftButtonClicked, this, [&] { order << QStringLiteral("left"); });
        connect(&edit, &FancyLineEdit::SignalRightButtonClicked, this, [&] { order << QStringLiteral("right"); });
        QTest::mouseClick(buttonOf(&edit, s), Qt::LeftButton);
        QCOMPARE(order, (QStringList{QStringLiteral("side %1").arg(side),
                                     side == 0 ? QStringLiteral("left") : QStringLiteral("right")}));
        // The string form resolves only if the signature matches to the letter, scope included;
        // isValid() tells whether it did.
        QSignalSpy spy(&edit, SIGNAL(SignalButtonClicked(morvu::FancyLineEdit::Side)));
        QVERIFY(spy.isValid());
    }

    void menuReplacesTheClick()
    {
        FancyLineEdit edit;
        edit.resize(200, 24);
        edit.SetButtonPixmap(FancyLineEdit::Right, solid(16));
        edit.SetButtonVisible(FancyLineEdit::Right, true);
        edit.SetAutoHideButton(FancyLineEdit::Right, true);
        auto* menu = new QMenu;
        menu->addAction(QStringLiteral("Rename"));
        edit.SetButtonMenu(FancyLineEdit::Right, menu);
        QCOMPARE(edit.ButtonMenu(FancyLineEdit::Right), menu);
        // The edit is empty, so auto-hide alone would leave the opacity at 0, as in
        // autoHideFollowsTheText. A button with a menu stays visible instead.
        QCOMPARE(buttonOf(&edit, FancyLineEdit::Right)->GetIconOpacity(), 1.0f);

        QSignalSpy clicked(&edit, &FancyLineEdit::SignalRightButtonClicked);
        QPointer<QWidget> shown;
        // The click doesn't return while the menu is open, so the closing has to be queued before
        // it. If no menu opened, the pointer would still be null at the comparison below.
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activePopupWidget();
            if (shown)
                shown->close();
        });
        QTest::mouseClick(buttonOf(&edit, FancyLineEdit::Right), Qt::LeftButton);
        QCOMPARE(shown.data(), menu);
        QCOMPARE(clicked.count(), 0);

        // A menu the host deletes counts as none.
        delete menu;
        // The edit must notice the deletion by itself, as nobody resets the menu; the next click
        // then reports the side again.
        QVERIFY(!edit.ButtonMenu(FancyLineEdit::Right));
        QTest::mouseClick(buttonOf(&edit, FancyLineEdit::Right), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void menuByTabFocus()
    {
        QWidget window;
        auto* edit = new FancyLineEdit(&window);
        edit->SetButtonPixmap(FancyLineEdit::Left, solid(16));
        edit->SetButtonVisible(FancyLineEdit::Left, true);
        QMenu menu;
        menu.addAction(QStringLiteral("Recent"));
        edit->SetButtonMenu(FancyLineEdit::Left, &menu);
        edit->SetMenuTabFocusTrigger(FancyLineEdit::Left, true);
        QVERIFY(edit->HasMenuTabFocusTrigger(FancyLineEdit::Left));
        IconButton* button = buttonOf(edit, FancyLineEdit::Left);
        // The trigger makes the button a tab stop, but not one that takes focus from a mouse
        // click.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        window.show();
        // Focus reaches a widget only in the active window, so being exposed isn't enough here.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QPointer<QWidget> shown;
        bool editHadFocus = false;
        QTimer::singleShot(0, this, [&] {
            shown = QApplication::activePopupWidget();
            // Read while the menu is still open: the button must have handed the focus to the edit
            // by then, or closing the menu would return it to the button.
            editHadFocus = QApplication::focusWidget() == edit;
            if (shown)
                shown->close();
        });
        // The reason matters, since the trigger is meant for focus that arrives by the Tab key.
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(shown.data(), &menu);
        QVERIFY(editHadFocus);

        edit->SetMenuTabFocusTrigger(FancyLineEdit::Left, false);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    void autoHideFollowsTheText()
    {
        FancyLineEdit edit;
        edit.resize(200, 24);
        edit.SetButtonPixmap(FancyLineEdit::Right, solid(16));
        edit.SetButtonVisible(FancyLineEdit::Right, true);
        edit.SetButtonToolTip(FancyLineEdit::Right, QStringLiteral("Clear"));
        edit.SetAutoHideButton(FancyLineEdit::Right, true);
        IconButton* button = buttonOf(&edit, FancyLineEdit::Right);
        QVERIFY(edit.HasAutoHideButton(FancyLineEdit::Right));
        // Turning auto-hide on with an empty text takes effect at once, without a fade, hence no
        // polling. Tool tip and margin go with the icon, so an invisible button neither explains
        // itself nor takes room.
        QCOMPARE(button->GetIconOpacity(), 0.0f);
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(edit.textMargins().right(), 0);

        edit.setText(QStringLiteral("a"));
        // Margin and tool tip switch together with the text; only the opacity is animated and has
        // to be waited for.
        QCOMPARE(edit.textMargins().right(), 24);
        QCOMPARE(button->toolTip(), QStringLiteral("Clear"));
        QTRY_COMPARE(button->GetIconOpacity(), 1.0f);
        edit.setText(QString());
        QCOMPARE(edit.textMargins().right(), 0);
        QTRY_COMPARE(button->GetIconOpacity(), 0.0f);

        edit.SetAutoHideButton(FancyLineEdit::Right, false);
        // Without auto-hide the icon is back immediately although the text is still empty.
        QCOMPARE(button->GetIconOpacity(), 1.0f);
        QCOMPARE(edit.textMargins().right(), 24);
    }

    void filterEdit()
    {
        FilterLineEdit edit;
        edit.resize(200, 24);
        edit.show();
        QCOMPARE(edit.placeholderText(), QStringLiteral("Filter"));
        QCOMPARE(edit.ButtonPixmap(FancyLineEdit::Right).size(), QSize(16, 16));
        // Matches the picture from the resource; a themed icon would differ, which is why
        // initTestCase clears the theme name.
        QVERIFY(samePicture(edit.ButtonPixmap(FancyLineEdit::Right),
                            QIcon(QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png")).pixmap(16, 16)));
        IconButton* button = buttonOf(&edit, FancyLineEdit::Right);
        QCOMPARE(button->GetIconOpacity(), 0.0f);
        QCOMPARE(edit.textMargins().right(), 0);

        QSignalSpy filter(&edit, &FilterLineEdit::SignalFilterChanged);
        QTest::keyClick(&edit, Qt::Key_C);
        QCOMPARE(edit.textMargins().right(), 24);
        QCOMPARE(button->toolTip(), QStringLiteral("Clear Text"));
        // Waits for the fade to end so that the saved picture shows the icon at full strength.
        QTRY_COMPARE(button->GetIconOpacity(), 1.0f);
        BrenquilTest::saveGrab(&edit, QStringLiteral("filterlineedit"));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(edit.text(), QString());
        // One announcement for the typed "c" and one for the clearing click, each with the text as
        // it is after the change.
        QCOMPARE(filter.count(), 2);
        QCOMPARE(filter.at(0).at(0).toString(), QStringLiteral("c"));
        QCOMPARE(filter.at(1).at(0).toString(), QString());
        // Setting the same text again announces nothing.
        edit.setText(QString());
        QCOMPARE(filter.count(), 2);
    }

    void passwordEye()
    {
        CFancyPasswordLineEdit edit;
        edit.resize(200, 24);
        edit.show();
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(edit.placeholderText(), QStringLiteral("Password"));
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        // The eye is there for an empty field too, unlike the filter's clear button.
        QVERIFY(!edit.HasAutoHideButton(FancyLineEdit::Right));
        IconButton* eye = buttonOf(&edit, FancyLineEdit::Right);
        QVERIFY(samePicture(edit.ButtonPixmap(FancyLineEdit::Right), QPixmap(kHidden)));
        // The tool tip names what the next click will do, not the present state, so it reads as
        // the opposite of the picture.
        QCOMPARE(eye->toolTip(), QStringLiteral("ShowClear-text"));
        QVERIFY(eye->isVisible());
        edit.setText(QStringLiteral("hunter2"));
        BrenquilTest::saveGrab(&edit, QStringLiteral("passwordlineedit_hidden"));

        QTest::mouseClick(eye, Qt::LeftButton);
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        QVERIFY(samePicture(edit.ButtonPixmap(FancyLineEdit::Right), QPixmap(kShown)));
        QCOMPARE(eye->toolTip(), QStringLiteral("ShowCipher-text"));
        BrenquilTest::saveGrab(&edit, QStringLiteral("passwordlineedit_shown"));

        // Sets the mode rather than flipping it: the text is already readable after the click and
        // must remain so.
        edit.setDisplayCharacter(true);
        QCOMPARE(edit.echoMode(), QLineEdit::Normal);
        edit.setDisplayCharacter(false);
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QCOMPARE(eye->toolTip(), QStringLiteral("ShowClear-text"));
        // No input method in either mode.
        QVERIFY(!static_cast<QLineEdit&>(edit).inputMethodQuery(Qt::ImEnabled).toBool());
    }

    void passwordRefusesClipboardKeys_data()
    {
        QTest::addColumn<bool>("clearText");
        QTest::newRow("hidden") << false;
        // QLineEdit copies to the clipboard only in Normal echo mode, so this row is the one in
        // which a cut could reach the clipboard; paste would work in both.
        QTest::newRow("clear text") << true;
    }

    void passwordRefusesClipboardKeys()
    {
        QFETCH(bool, clearText);
        QWidget window;
        auto* edit = new CFancyPasswordLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        edit->setDisplayCharacter(clearText);
        // A known text goes in first, so the check afterwards shows that the cut has not replaced
        // it.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        edit->setText(QStringLiteral("abc"));
        // With everything selected, a paste that got through would leave "pasted" and a cut an
        // empty field, so both would show up in the text.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
        QTest::keyClick(edit, Qt::Key_D);
        // Ordinary typing still works, and "d" instead of "abcd" shows that the refused keys left
        // the selection in place.
        QCOMPARE(edit->text(), QStringLiteral("d"));
    }
};

// Both Q_OBJECT classes are declared in this .cpp, so their meta-object code has to come in
// through the moc include that follows.
BRENQUIL_TEST_MAIN(TestFancyLineEdit)
#include "tst_fancylineedit.moc"
