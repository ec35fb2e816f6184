// The radio button and the radio-edit row: what is shown, selection by the
// owner, the text in the three children, the commit keys and the tool tip.
#include "TestFixture.h"

#include "controls/Label.h"
#include "controls/LineEdit.h"
#include "controls/RadioButton.h"
#include "controls/ToolTip.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QKeySequence>

using morvu::Label;
using morvu::RadioButton;
using morvu::RadioEditComb;
using morvu::ValidateLineEdit;

namespace {

// Finds the child by type, so the tests reach the row's parts without access to its members.
// findChild() also searches grandchildren and returns null when nothing matches.
RadioButton* radioOf(RadioEditComb* row)
{
    return row->findChild<RadioButton*>();
}

ValidateLineEdit* editOf(RadioEditComb* row)
{
    return row->findChild<ValidateLineEdit*>();
}

Label* labelOf(RadioEditComb* row)
{
    return row->findChild<Label*>();
}

} // namespace

// Each test builds its own row; the helpers above then reach its children, so a test can compare
// what the row reports with what they show.
class TestRadioButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and each data row. A tool tip raised by one test, such as the
    // one for a refused character, could otherwise still be there when the next one asks
    // IsVisible(). Deleting a null pointer does nothing, so tests without a tip pass through here
    // too.
    void cleanup() { delete morvu::ToolLabel::instance; }

    void row()
    {
        RadioButton plain(QStringLiteral("Day"));
        QCOMPARE(plain.text(), QStringLiteral("Day"));

        RadioEditComb row(QStringLiteral("Template 1"));
        // The object name stays empty until SetSelected() is called with true as its second
        // argument; see selection().
        QCOMPARE(row.objectName(), QString());
        QCOMPARE(row.GetText(), QStringLiteral("Template 1"));
        QCOMPARE(row.GetId(), -1);
        QVERIFY(!row.IsSelected());
        auto* layout = qobject_cast<QHBoxLayout*>(row.layout());
        QCOMPARE(layout->contentsMargins(), QMargins());
        // The indices below rely on this order: a 5 px gap, the radio button, the edit, the label
        // and an expanding spacer.
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(1)->widget(), radioOf(&row));
        QCOMPARE(layout->itemAt(2)->widget(), editOf(&row));
        QCOMPARE(layout->itemAt(3)->widget(), labelOf(&row));
        QCOMPARE(layout->itemAt(0)->spacerItem()->sizeHint(), QSize(5, 20));
        QCOMPARE(layout->itemAt(4)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // The constructor's text is not shown until SetText.
        QCOMPARE(radioOf(&row)->text(), QString());
        QCOMPARE(editOf(&row)->text(), QString());
        // Equal to the stored text, so the call has no effect and the label stays empty. A
        // different text, as in the next call, does reach the three children.
        row.SetText(QStringLiteral("Template 1"));
        QCOMPARE(labelOf(&row)->text(), QString());
        row.SetText(QStringLiteral("Weekdays"));
        QCOMPARE(radioOf(&row)->text(), QStringLiteral("Weekdays"));
        QCOMPARE(editOf(&row)->text(), QStringLiteral("Weekdays"));
        QCOMPARE(labelOf(&row)->text(), QStringLiteral("Weekdays"));
        QCOMPARE(radioOf(&row)->minimumWidth(), 90);

        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QVERIFY(radioOf(&row)->isVisible() && editOf(&row)->isVisible() && labelOf(&row)->isVisible());
        // All three are visible from the start, so asking for ShowAll changes nothing here.
        row.SetShowOption(RadioEditComb::ShowAll);
        QVERIFY(radioOf(&row)->isVisible() && editOf(&row)->isVisible() && labelOf(&row)->isVisible());
        BrenquilTest::saveGrab(&row, QStringLiteral("radioeditcomb_all"));
    }

    void showOption_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("minimum");
        // The minimum is the row's width less 10: 200 - 10 = 190.
        QTest::newRow("radio") << int(RadioEditComb::ShowRadio) << 200 << 190;
        QTest::newRow("edit") << int(RadioEditComb::ShowEdit) << 200 << 190;
        QTest::newRow("label") << int(RadioEditComb::ShowLabel) << 200 << 190;
        // 6 - 10 would be -4, so the minimum ends at 0.
        QTest::newRow("narrow frame") << int(RadioEditComb::ShowEdit) << 6 << 0;
    }

    void showOption()
    {
        QFETCH(int, option);
        QFETCH(int, width);
        QFETCH(int, minimum);
        QWidget window;
        auto* row = new RadioEditComb(&window);
        row->SetText(QStringLiteral("Holidays"));
        // The width is set before the option, because the expected minimum is worked out from it.
        row->setGeometry(0, 0, width, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        row->SetShowOption(static_cast<RadioEditComb::ShowOption>(option));
        QWidget* children[] = {radioOf(row), editOf(row), labelOf(row)};
        // The option values run 1, 2, 3 in the order of the array, so option 2 means that the edit
        // at index 1 is visible and the other two are not.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(children[i]->isVisible(), i + 1 == option);
        QCOMPARE(children[option - 1]->minimumWidth(), minimum);
        row->SetShowOption(RadioEditComb::ShowAll);
        // ShowAll does not bring back what a single option hid. The index picks the child after
        // the chosen one, wrapping round: option 1 looks at the edit, 2 at the label, 3 at the
        // radio button.
        QVERIFY(!children[(option) % 3]->isVisible());

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // focusWidget() is null while no window of the application is active, hence the wait
        // above. The row passes the focus on to the child that the option left visible.
        row->SetFocus();
        QCOMPARE(QApplication::focusWidget(), children[option - 1]);
    }

    void selection()
    {
        QWidget window;
        auto* row = new RadioEditComb(&window);
        row->setGeometry(0, 0, 320, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        row->SetText(QStringLiteral("Weekend"));
        QSignalSpy selected(row, &RadioEditComb::SignalSelected);
        // A radio button takes clicks on its indicator and text, not on all of its width, so the
        // click aims near the left edge.
        QTest::mouseClick(radioOf(row), Qt::LeftButton, Qt::NoModifier, QPoint(8, radioOf(row)->height() / 2));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), -1);
        QVERIFY(radioOf(row)->isChecked());
        // The click checks the radio button and emits the id, still -1 here, but the row does not
        // count as selected until the owner calls SetSelected().
        QVERIFY(!row->IsSelected());

        row->SetId(7);
        // Focus on the edit asks for selection just as a click does, now with the id set above.
        editOf(row)->setFocus();
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toInt(), 7);

        row->SetSelected(true, false);
        QVERIFY(row->IsSelected());
        // With false as the second argument the object name is left alone, and so is the look that
        // depends on it.
        QCOMPARE(row->objectName(), QString());
        row->SetSelected(false, false);
        QVERIFY(!radioOf(row)->isChecked());

        window.setStyleSheet(QStringLiteral("QFrame#SelectRadioEditComb { background: rgb(0, 90, 160); }"));
        row->SetSelected(true, true);
        QCOMPARE(row->objectName(), QStringLiteral("SelectRadioEditComb"));
        // Pixel (1, 1) lies in the 5 px gap before the radio button, so it shows the row's own
        // background.
        QCOMPARE(row->grab().toImage().pixelColor(1, 1), QColor(0, 90, 160));
        BrenquilTest::saveGrab(row, QStringLiteral("radioeditcomb_selected"));
        row->SetSelected(false, true);
        // Deselecting sets a second name; it does not go back to the empty one.
        QCOMPARE(row->objectName(), QStringLiteral("RadioEditComb"));
        QVERIFY(row->grab().toImage().pixelColor(1, 1) != QColor(0, 90, 160));
    }

    void typingAndCommitKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("select") << int(Qt::Key_Select);
    }

    void typingAndCommitKeys()
    {
        QFETCH(int, key);
        QWidget window;
        auto* row = new RadioEditComb(&window);
        row->setGeometry(0, 0, 320, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ValidateLineEdit* edit = editOf(row);
        edit->setFocus();
        QSignalSpy accepted(edit, &ValidateLineEdit::SignalTextChanged);
        QSignalSpy returned(edit, &QLineEdit::returnPressed);

        // One keystroke, one change: storing first ends the round trip.
        QTest::keyClick(edit, Qt::Key_N);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(row->GetText(), QStringLiteral("n"));
        QCOMPARE(labelOf(row)->text(), QStringLiteral("n"));
        QTest::keyClicks(edit, QStringLiteral("ight"));
        // One signal for "n" plus four for "ight".
        QCOMPARE(accepted.count(), 5);
        QCOMPARE(radioOf(row)->text(), QStringLiteral("night"));

        // Typing in the middle keeps the cursor where it is.
        edit->setCursorPosition(1);
        // Writing the text back into the edit with setText() would put the cursor at the end,
        // position 6. It must be at 2, right after the new x.
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("nxight"));
        QCOMPARE(edit->cursorPosition(), 2);

        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(edit, &press);
        // None of the three keys may lead to returnPressed, and the text stays as typed.
        QCOMPARE(returned.count(), 0);
        QCOMPARE(row->GetText(), QStringLiteral("nxight"));
    }

    void textShownLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ampersand") << QStringLiteral("R&D");
        QTest::newRow("double ampersand") << QStringLiteral("A&&B");
        QTest::newRow("markup") << QStringLiteral("<b>x</b>");
        QTest::newRow("entity") << QStringLiteral("&lt;");
    }

    // Names are user text: no markup in the label, no shortcut in the radio
    // button (Alt+D must not pick "R&D").
    void textShownLiterally()
    {
        QFETCH(QString, text);
        RadioEditComb row;
        row.SetText(text);
        QCOMPARE(row.GetText(), text);
        QCOMPARE(labelOf(&row)->textFormat(), Qt::PlainText);
        QCOMPARE(labelOf(&row)->text(), text);
        // mnemonic() returns an empty sequence when no single ampersand marks a shortcut. A button
        // draws a doubled ampersand as one, so "R&D" has to be held there as "R&&D".
        QVERIFY(QKeySequence::mnemonic(radioOf(&row)->text()).isEmpty());
        // Halving the ampersands gives the user's text back: "A&&B" is held as "A&&&&B" and comes
        // out as "A&&B".
        QCOMPARE(radioOf(&row)->text().replace(QStringLiteral("&&"), QStringLiteral("&")), text);
    }

    void forbiddenCharacterInSetText()
    {
        RadioEditComb row;
        row.SetText(QStringLiteral("a/b"));
        // The label and the radio button show it; the edit refuses it.
        QCOMPARE(row.GetText(), QStringLiteral("a/b"));
        QCOMPARE(labelOf(&row)->text(), QStringLiteral("a/b"));
        QCOMPARE(radioOf(&row)->text(), QStringLiteral("a/b"));
        // The text is refused as a whole, not just the slash, so the row's stored text and the
        // edit differ from here on. The refusal also raises the tool tip checked below.
        QCOMPARE(editOf(&row)->text(), QString());
        QVERIFY(morvu::ToolTip::IsVisible());
    }

    void validator()
    {
        RadioEditComb row;
        // The validator stays the caller's: it lives on the stack here, and the row hands back the
        // same pointer.
        QIntValidator digits(0, 99);
        row.SetValidator(&digits);
        QCOMPARE(row.Validator(), &digits);
    }

    void tooltipAtTheEdit()
    {
        QWidget window;
        window.setGeometry(100, 100, 400, 60);
        auto* row = new RadioEditComb(&window);
        row->setGeometry(20, 10, 360, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        row->ShowTooltip(QStringLiteral("Name already used"));
        QVERIFY(morvu::ToolTip::IsVisible());
        QCOMPARE(morvu::ToolTip::Text(), QStringLiteral("Name already used"));
        const QPoint corner = editOf(row)->mapToGlobal(QPoint(0, 0));
        // Gives the next check its meaning: with the edit at x 0, a tip placed by the row's left
        // edge could pass too.
        QVERIFY(editOf(row)->x() > 0);
        // The tip goes 2 px right and 16 px down from the edit's top left corner: a corner at
        // (130, 110) gives (132, 126).
        QCOMPARE(morvu::ToolLabel::instance->pos(), corner + QPoint(2, 16));
    }
};

// The test class is declared in this .cpp, so its moc output has to be included below for the
// Q_OBJECT code to be compiled.
BRENQUIL_TEST_MAIN(TestRadioButton)
#include "tst_radiobutton.moc"
