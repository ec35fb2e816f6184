/*
 * Drives the level filter pop-up through its widgets and checks what it shows and reports. Small
 * helpers find its parts by object name, layout cell or visible text, so the tests click real
 * boxes and buttons instead of setting state directly. A shown pop-up with three checked levels
 * serves the interaction tests, while the structure and level tests build an empty one that stays
 * hidden. Results are read from the check states, from the summary box in the first form row and
 * from a signal spy on the confirmed level list.
 */
#include "TestFixture.h"

#include "controls/CheckBox.h"
#include "controls/PushButton.h"
#include "datetime/TimeSliderFilterPopup_p.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QPainter>

using morvu::CheckBox;
using morvu::PushButton;
using morvu::TimeSliderFilterPopup;

namespace {

QIcon swatch(const QColor& c)
{
    QPixmap pix(12, 12);
    pix.fill(c);
    return QIcon(pix);
}

// The recursive child search matters: the form layout sits inside the widget's grid, not directly
// on the widget. The container must exist, since the result of the first search is used unchecked.
QFormLayout* form(TimeSliderFilterPopup* p)
{
    return p->findChild<QWidget*>(QStringLiteral("widget"))->findChild<QFormLayout*>();
}

// The summary box has the label cell of form row 0 to itself; level boxes start in row 1.
CheckBox* allBox(TimeSliderFilterPopup* p)
{
    return qobject_cast<CheckBox*>(form(p)->itemAt(0, QFormLayout::LabelRole)->widget());
}

// Level boxes by their text, as the user sees them.
CheckBox* box(TimeSliderFilterPopup* p, const QString& text)
{
    // Compares the raw button text, so an ampersand counts as stored: a level added as "Motion &
    // Alarm" is only found as "Motion && Alarm". The first match wins.
    for (CheckBox* b : p->findChildren<CheckBox*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

PushButton* button(TimeSliderFilterPopup* p, const QString& text)
{
    for (PushButton* b : p->findChildren<PushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Reads the level list carried by emission i. Turning it into a set leaves the order of the levels
// out of the comparison, and a repeated level would collapse into one.
QSet<int> levelsOf(const QSignalSpy& spy, int i)
{
    const QList<int> l = spy.at(i).at(0).value<QList<int>>();
    return QSet<int>(l.begin(), l.end());
}

// Three levels, all checked, in a pop-up already on screen. Tests that need a spy create it after
// this, so nothing emitted during the set-up is counted.
struct Popup
{
    Popup()
    {
        popup.AddLevel(swatch(Qt::green), QStringLiteral("Continuous"), 1);
        popup.AddLevel(swatch(Qt::red), QStringLiteral("Motion & Alarm"), 2);
        popup.AddLevel(swatch(Qt::blue), QStringLiteral("Command"), 3);
        popup.show();
        // Mouse events need a mapped window. A timeout only warns here, and the test goes on to
        // its own checks.
        if (!QTest::qWaitForWindowExposed(&popup))
            qWarning("pop-up not exposed");
    }
    TimeSliderFilterPopup popup{nullptr};
};

} // namespace

class TestTimeSliderFilterPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void form()
    {
        const QMetaObject* mo = &TimeSliderFilterPopup::staticMetaObject;
        QStringList got;
        // Starting at methodOffset() skips what QWidget and QObject declare. The comparison pins
        // the signatures and also their order, so adding, renaming or reordering a signal or slot
        // fails here.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, (QStringList{"SignalFilter(QList<int>)", "OnClickOkBtn()", "OnClickCancelBtn()",
                                   "OnStateChanged(int)", "OnFilterStateChanged()"}));

        TimeSliderFilterPopup p(nullptr);
        QCOMPARE(p.windowType(), Qt::Popup);
        QVERIFY(p.isHidden());
        auto* widget = p.findChild<QWidget*>(QStringLiteral("widget"));
        QVERIFY(widget);
        QCOMPARE(qobject_cast<QGridLayout*>(p.layout())->itemAtPosition(0, 0)->widget(), widget);
        auto* grid = qobject_cast<QGridLayout*>(widget->layout());
        QVERIFY(grid);
        // The test slot of the same name hides the helper inside this class, hence the leading
        // "::".
        QCOMPARE(grid->itemAtPosition(0, 0)->layout(), static_cast<QLayout*>(::form(&p)));
        QCOMPARE(::form(&p)->contentsMargins(), QMargins(9, 9, 9, 9));
        QCOMPARE(::form(&p)->spacing(), 6);
        auto* row = widget->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
        QVERIFY(row);
        QCOMPARE(grid->itemAtPosition(1, 0)->layout(), static_cast<QLayout*>(row));
        QVERIFY(row->itemAt(0)->spacerItem());
        QCOMPARE(row->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
        QCOMPARE(row->itemAt(1)->widget(), button(&p, QStringLiteral("OK")));
        QCOMPARE(row->itemAt(2)->widget(), button(&p, QStringLiteral("Cancel")));
        QCOMPARE(button(&p, QStringLiteral("OK"))->minimumWidth(), 80);
        QVERIFY(allBox(&p) && allBox(&p)->isTristate());
        QCOMPARE(allBox(&p)->text(), QStringLiteral("All"));
    }

    void addLevels()
    {
        TimeSliderFilterPopup p(nullptr);
        p.AddLevel(swatch(Qt::green), QStringLiteral("Continuous"), 1);
        p.AddLevel(swatch(Qt::green), QStringLiteral("Again"), 1); // same level: ignored
        p.AddLevel(swatch(Qt::red), QStringLiteral("A&B&C"), 2);
        p.AddLevel(swatch(Qt::blue), QStringLiteral("Command"), 3);
        // One summary box plus three distinct levels; the repeated level 1 took no cell.
        QCOMPARE(::form(&p)->count(), 4);
        QVERIFY(!box(&p, QStringLiteral("Again")));
        // Only the first ampersand is doubled; CheckBox shows "&&" as "&".
        CheckBox* amp = box(&p, QStringLiteral("A&&B&C"));
        QVERIFY(amp);
        // Two per row from row 1: label column, field column, label column.
        QCOMPARE(::form(&p)->itemAt(1, QFormLayout::LabelRole)->widget(), box(&p, QStringLiteral("Continuous")));
        QCOMPARE(::form(&p)->itemAt(1, QFormLayout::FieldRole)->widget(), amp);
        QCOMPARE(::form(&p)->itemAt(2, QFormLayout::LabelRole)->widget(), box(&p, QStringLiteral("Command")));
        // New levels start checked. The summary box is exempt from the icon check.
        for (CheckBox* b : p.findChildren<CheckBox*>())
            QVERIFY(b->isChecked() && (b == allBox(&p) || !b->icon().isNull()));
        QCOMPARE(allBox(&p)->checkState(), Qt::Checked);

        p.resize(p.sizeHint());
        BrenquilTest::saveGrab(&p, QStringLiteral("timesliderfilterpopup"));

        p.ClearLevels();
        p.ClearLevels(); // twice: still only the all box
        QCOMPARE(::form(&p)->count(), 1);
        QCOMPARE(p.findChildren<CheckBox*>().size(), 1);
        // Levels can come back, in the first free cells again.
        p.AddLevel(QIcon(), QStringLiteral("Continuous"), 1);
        // The row counter has to start over after clearing; otherwise this box would land further
        // down.
        QCOMPARE(::form(&p)->itemAt(1, QFormLayout::LabelRole)->widget(), box(&p, QStringLiteral("Continuous")));
    }

    void summaryFollowsBoxes()
    {
        Popup f;
        TimeSliderFilterPopup& p = f.popup;
        // Two of three levels stay checked, which gives the partial state; the next two clicks
        // bring it to none.
        QTest::mouseClick(box(&p, QStringLiteral("Command")), Qt::LeftButton);
        QCOMPARE(allBox(&p)->checkState(), Qt::PartiallyChecked);
        QTest::mouseClick(box(&p, QStringLiteral("Continuous")), Qt::LeftButton);
        QTest::mouseClick(box(&p, QStringLiteral("Motion && Alarm")), Qt::LeftButton);
        QCOMPARE(allBox(&p)->checkState(), Qt::Unchecked);
        // From unchecked the tri-state box would cycle to partial: it checks all.
        QTest::mouseClick(allBox(&p), Qt::LeftButton);
        QCOMPARE(allBox(&p)->checkState(), Qt::Checked);
        for (CheckBox* b : p.findChildren<CheckBox*>())
            QVERIFY(b->isChecked());
        QTest::mouseClick(allBox(&p), Qt::LeftButton);
        for (CheckBox* b : p.findChildren<CheckBox*>())
            QVERIFY(!b->isChecked());
        // A level added now comes checked: the summary counts it.
        p.AddLevel(QIcon(), QStringLiteral("Intelligent"), 16);
        // One checked level out of four, so the summary leaves the unchecked state without a
        // click.
        QCOMPARE(allBox(&p)->checkState(), Qt::PartiallyChecked);
    }

    void okAndCancel()
    {
        Popup f;
        TimeSliderFilterPopup& p = f.popup;
        QSignalSpy filter(&p, &TimeSliderFilterPopup::SignalFilter);
        // OK with nothing changed still reports every checked level.
        QTest::mouseClick(button(&p, QStringLiteral("OK")), Qt::LeftButton);
        QCOMPARE(filter.count(), 1);
        QCOMPARE(levelsOf(filter, 0), (QSet<int>{1, 2, 3}));
        QVERIFY(p.isHidden());

        p.show();
        QTest::mouseClick(box(&p, QStringLiteral("Command")), Qt::LeftButton);
        QTest::mouseClick(button(&p, QStringLiteral("Cancel")), Qt::LeftButton);
        QVERIFY(p.isHidden());
        QVERIFY(box(&p, QStringLiteral("Command"))->isChecked()); // restored
        QCOMPARE(allBox(&p)->checkState(), Qt::Checked);
        // Cancel emits nothing: the count is still the one from the first OK.
        QCOMPARE(filter.count(), 1);

        p.show();
        QTest::mouseClick(box(&p, QStringLiteral("Continuous")), Qt::LeftButton);
        QTest::mouseClick(button(&p, QStringLiteral("OK")), Qt::LeftButton);
        // This OK also makes {2, 3} the state that later dismissals go back to.
        QCOMPARE(levelsOf(filter, 1), (QSet<int>{2, 3}));

        // A press outside restores the last confirmed levels and is not replayed.
        p.show();
        // The two clicks go in opposite directions, Continuous on and Command off, so the restore
        // has to both clear and set boxes.
        QTest::mouseClick(box(&p, QStringLiteral("Continuous")), Qt::LeftButton);
        QTest::mouseClick(box(&p, QStringLiteral("Command")), Qt::LeftButton);
        // For a top-level window geometry() is in screen coordinates, so this point is 50 pixels
        // beyond the corner both ways.
        const QPoint outside = p.geometry().bottomRight() + QPoint(50, 50);
        BrenquilTest::sendMouse(&p, QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(p.isHidden());
        // With this attribute Qt does not pass the closing press on to the widget underneath.
        QVERIFY(p.testAttribute(Qt::WA_NoMouseReplay));
        QVERIFY(!box(&p, QStringLiteral("Continuous"))->isChecked());
        QVERIFY(box(&p, QStringLiteral("Command"))->isChecked());
        QCOMPARE(allBox(&p)->checkState(), Qt::PartiallyChecked);
        QCOMPARE(filter.count(), 2);

        // A press inside does nothing.
        p.show();
        QTest::mouseClick(box(&p, QStringLiteral("Command")), Qt::LeftButton);
        BrenquilTest::sendMouse(&p, QEvent::MouseButtonPress, p.geometry().center(), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(p.isVisible());
        // Had the press counted as a dismissal, Command would be checked again.
        QVERIFY(!box(&p, QStringLiteral("Command"))->isChecked());

        // Nothing checked: OK reports an empty list.
        QTest::mouseClick(box(&p, QStringLiteral("Motion && Alarm")), Qt::LeftButton);
        // Continuous was already off in the confirmed state and Command was just cleared, so this
        // leaves no level checked.
        QTest::mouseClick(button(&p, QStringLiteral("OK")), Qt::LeftButton);
        QVERIFY(filter.last().at(0).value<QList<int>>().isEmpty());
    }

    void manyLevelsAndClearWhileShown()
    {
        Popup f;
        TimeSliderFilterPopup& p = f.popup;
        for (int level = 0; level < 100; ++level)
            p.AddLevel(QIcon(), QStringLiteral("Level %1").arg(level), level);
        // Of levels 0 to 99, three are duplicates and 97 are new: 97 + 3 + the summary box = 101.
        QCOMPARE(::form(&p)->count(), 1 + 100); // levels 1, 2 and 3 were there
        QSignalSpy filter(&p, &TimeSliderFilterPopup::SignalFilter);
        QTest::mouseClick(button(&p, QStringLiteral("OK")), Qt::LeftButton);
        QCOMPARE(levelsOf(filter, 0).size(), 100);
        p.show();
        p.ClearLevels();
        QCOMPARE(::form(&p)->count(), 1);
        QTest::mouseClick(button(&p, QStringLiteral("OK")), Qt::LeftButton);
        // Cleared levels must not linger in the confirmed state: OK still emits, but with an empty
        // list.
        QVERIFY(filter.last().at(0).value<QList<int>>().isEmpty());
    }
};

BRENQUIL_TEST_MAIN(TestTimeSliderFilterPopup)
#include "tst_timesliderfilterpopup.moc"
