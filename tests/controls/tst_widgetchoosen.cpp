/*
 * Checks a strip that shows up to five of its widgets at a time and scrolls one place per click on
 * its previous and next buttons. A helper fills the strip with numbered labels and reads back
 * which are shown, which buttons are enabled, and the last pair of numbers its inner group
 * emitted: how many scroll positions there are and which one is current. With n counted widgets
 * the first number is n - 4, so it drops to zero or below when fewer than five count. Hiding by
 * the host lowers that count, hiding by scrolling does not.
 */
#include "TestFixture.h"

#include "controls/PushButton.h"
#include "controls/WidgetChoosen.h"
#include "controls/WidgetChoosen_p.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>

using namespace morvu;

namespace {
// The labels are held through QPointer because the group becomes their parent and a test may
// delete one; the entry then turns null and keeps its place in the list.
struct Strip
{
    WidgetChoosen chooser;
    QList<QPointer<QLabel>> widgets;
    QSignalSpy* counts = nullptr;

    Strip()
    {
        // Made after the chooser is complete, so nothing emitted during its construction is
        // counted.
        counts = new QSignalSpy(chooser.findChild<CWidgetGroup*>(), &CWidgetGroup::SignalUpdateGroupIndex);
        chooser.resize(400, 40);
    }
    ~Strip() { delete counts; }

    void add(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The label's text and object name equal its position counted from 1, so names in
            // shown() can be compared directly with range().
            auto* w = new QLabel(QString::number(widgets.size() + 1));
            w->setObjectName(w->text());
            widgets << w;
            chooser.AddWidget(w);
        }
    }
    // Relies on the previous button being created before the next one, as findChildren() returns
    // siblings in that order.
    PushButton* previous() const { return chooser.findChildren<PushButton*>().at(0); }
    PushButton* next() const { return chooser.findChildren<PushButton*>().at(1); }
    // "P" and "N" stand for an enabled previous and next button, "-" for a disabled one, so "P-"
    // means the end of the strip.
    QString buttons() const
    {
        return QStringLiteral("%1%2").arg(previous()->isEnabled() ? "P" : "-").arg(next()->isEnabled() ? "N" : "-");
    }
    // The names of the widgets the strip shows.
    QStringList shown() const
    {
        QStringList out;
        // isHidden() looks at the label's own flag, so the answer also holds while the strip
        // itself is not on screen, as in windowOfFive().
        for (const auto& w : widgets)
            if (w && !w->isHidden())
                out << w->objectName();
        return out;
    }
    // Needs at least one emission before the call, since last() must not be used on an empty list.
    QList<int> lastCount() const
    {
        const QList<QVariant> last = counts->last();
        return {last.at(0).toInt(), last.at(1).toInt()};
    }
};

QStringList range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}
} // namespace

class TestWidgetChoosen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction()
    {
        Strip s;
        QCOMPARE(s.previous()->size(), QSize(15, 32));
        QCOMPARE(s.next()->size(), QSize(15, 32));
        QVERIFY(!s.previous()->icon().isNull());
        QVERIFY(!s.next()->icon().isNull());
        // Both buttons start enabled; their state is not worked out until the first update, which
        // previousBeforeAnyWidget() makes use of.
        QCOMPARE(s.buttons(), QStringLiteral("PN"));
        auto* group = s.chooser.findChild<CWidgetGroup*>();
        QCOMPARE(group->GetGroupIndex(), 1);
        QCOMPARE(s.chooser.layout()->indexOf(group), 2);
        QCOMPARE(s.chooser.layout()->indexOf(s.next()), 4);
    }

    void windowOfFive()
    {
        Strip s;
        s.add(5);
        QCOMPARE(s.lastCount(), (QList<int>{1, 1}));
        QCOMPARE(s.buttons(), QStringLiteral("--"));
        // The sixth widget gives 6 - 4 = 2 positions, 1 to 5 and 2 to 6, so the next button comes
        // on.
        s.add(1);
        QCOMPARE(s.lastCount(), (QList<int>{2, 1}));
        QCOMPARE(s.buttons(), QStringLiteral("-N"));
        QCOMPARE(s.shown(), range(1, 5));
        QCOMPARE(s.widgets.at(5)->property("__kestrin_widgetIndex__").toInt(), 6);
        QCOMPARE(s.widgets.at(5)->parentWidget(), s.chooser.findChild<CWidgetGroup*>());
    }

    void scrolling()
    {
        Strip s;
        s.add(8);
        s.chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.chooser));
        // Eight widgets give four positions, so three clicks lead from the first to the last.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(s.next(), Qt::LeftButton);
        QCOMPARE(s.shown(), range(4, 8));
        QCOMPARE(s.buttons(), QStringLiteral("P-"));
        QTest::mouseClick(s.next(), Qt::LeftButton); // disabled: nothing
        QCOMPARE(s.shown(), range(4, 8));
        QTest::mouseClick(s.previous(), Qt::LeftButton);
        QCOMPARE(s.shown(), range(3, 7));
        QCOMPARE(s.buttons(), QStringLiteral("PN"));
        BrenquilTest::saveGrab(&s.chooser, QStringLiteral("widgetchoosen"));
    }

    void nullAndRepeatedWidgets()
    {
        Strip s;
        s.add(2);
        // Remembers the count so that the four calls below can be shown to emit nothing at all.
        const int emitted = s.counts->count();
        s.chooser.AddWidget(nullptr);
        s.chooser.AddWidget(s.widgets.at(0));
        s.chooser.SetWidgetVisible(nullptr, true);
        QLabel stranger;
        s.chooser.SetWidgetVisible(&stranger, false);
        QCOMPARE(s.counts->count(), emitted);
        QCOMPARE(s.widgets.at(0)->property("__kestrin_widgetIndex__").toInt(), 1);
        QVERIFY(!stranger.property("__control_by_outside__").isValid());
        s.add(1);
        // The null and the repeated widget used up no number, so the third label gets 3.
        QCOMPARE(s.widgets.at(2)->property("__kestrin_widgetIndex__").toInt(), 3);
    }

    void previousBeforeAnyWidget()
    {
        Strip s;
        s.chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.chooser));
        QTest::mouseClick(s.previous(), Qt::LeftButton);
        QCOMPARE(s.chooser.findChild<CWidgetGroup*>()->GetGroupIndex(), 0);
        // With no widgets the count is 0 - 4, and the index has gone from 1 down to 0; the update
        // switches both buttons off.
        QCOMPARE(s.lastCount(), (QList<int>{-4, 0}));
        QCOMPARE(s.buttons(), QStringLiteral("--"));
    }

    void hostHidesAWidget()
    {
        Strip s;
        s.add(7);
        s.chooser.show();
        s.chooser.SetWidgetVisible(s.widgets.at(1), false);
        QCOMPARE(s.shown(), (QStringList{"1", "3", "4", "5", "6"}));
        QCOMPARE(s.lastCount(), (QList<int>{2, 1}));
        // toBool() is also false for a property that was never set, so this only says the mark is
        // not true.
        QVERIFY(!s.widgets.at(1)->property("__control_by_outside__").toBool());

        // Scrolled beyond the positions there are: fewer than five, buttons kept.
        QTest::mouseClick(s.next(), Qt::LeftButton);
        QCOMPARE(s.buttons(), QStringLiteral("P-"));
        s.chooser.SetWidgetVisible(s.widgets.at(2), false);
        s.chooser.SetWidgetVisible(s.widgets.at(3), false);
        // Widgets 1, 5, 6 and 7 still count, which gives 4 - 4 = 0 positions, while the index
        // stays at 2. Widget 1 is scrolled out, so three are shown.
        QCOMPARE(s.lastCount(), (QList<int>{0, 2}));
        QCOMPARE(s.shown(), (QStringList{"5", "6", "7"}));
        QCOMPARE(s.buttons(), QStringLiteral("P-"));
    }

    // A widget the host asked to show is hidden again by scrolling, but the host's wish is kept:
    // it still counts, and it comes back when its position does.
    void hostShownWidgetReturnsAfterScrolling()
    {
        Strip s;
        s.add(7);
        s.chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.chooser));
        s.chooser.SetWidgetVisible(s.widgets.at(0), true);
        QCOMPARE(s.lastCount(), (QList<int>{3, 1}));
        QTest::mouseClick(s.next(), Qt::LeftButton);
        QCOMPARE(s.shown(), range(2, 6));
        QCOMPARE(s.lastCount(), (QList<int>{3, 2})); // widget 1 still counts
        QTest::mouseClick(s.previous(), Qt::LeftButton);
        QCOMPARE(s.shown(), range(1, 5));
        QCOMPARE(s.lastCount(), (QList<int>{3, 1}));
    }

    void hostShownWidgetOnHiddenStrip()
    {
        // Counted by the host's wish, so it shows with the strip.
        Strip s;
        s.add(3);
        s.chooser.SetWidgetVisible(s.widgets.at(2), false);
        s.chooser.SetWidgetVisible(s.widgets.at(2), true);
        // All three count, giving 3 - 4 = -1. Counting by isVisible() would miss the third, as no
        // child is visible on a hidden strip.
        QCOMPARE(s.lastCount(), (QList<int>{-1, 1}));
        s.chooser.show();
        QVERIFY(s.widgets.at(2)->isVisible());
    }

    void deletedWidgetsAreSkipped()
    {
        Strip s;
        s.add(7);
        s.chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.chooser));
        delete s.widgets.at(0);
        QTest::mouseClick(s.next(), Qt::LeftButton);
        // The deleted widget still holds the first place, so position 2 begins at widget 2 and not
        // at 3, though only six widgets count.
        QCOMPARE(s.shown(), range(2, 6));
        QCOMPARE(s.lastCount(), (QList<int>{2, 2}));
        s.chooser.resize(500, 40);
        QTest::mouseClick(s.previous(), Qt::LeftButton);
        // Position 1 begins at the empty place, skips it and fills up to five from what is left,
        // so the same labels are shown.
        QCOMPARE(s.shown(), range(2, 6));
    }
};

BRENQUIL_TEST_MAIN(TestWidgetChoosen)
#include "tst_widgetchoosen.moc"
