/*
 * Exercises a family of slider widgets through simulated mouse input, direct calls and grabbed
 * pictures. A probe subclass reveals where the style puts groove and handle, so presses can be
 * aimed at either, and a recorder logs both rank signals in the order they arrive. With three rank
 * strings set, values are expected to snap to evenly spaced positions, but during a drag only once
 * the handle is released; without ranks they stay as set. The later tests cover a form that pairs
 * a slider with a text field, where typed text, validator and slider range have to agree.
 */
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "controls/Slider.h"
#include "controls/ToolTip.h"

#include <QGridLayout>
#include <QStyleOptionSlider>
#include <QValidator>

#include <climits>

using namespace morvu;

namespace {
// Reaches the style option the slider paints with.
class ProbeSlider : public RankSlider
{
public:
    using RankSlider::RankSlider;
    // initStyleOption is protected in QSlider, so it takes a subclass to call it. The option holds
    // the slider's state at this moment and is built afresh for each query.
    QStyleOptionSlider option() const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        return opt;
    }
    // The handle's rectangle moves with the value, so ask again after a change instead of keeping
    // an earlier result.
    QRect sub(QStyle::SubControl sc) const
    {
        const QStyleOptionSlider opt = option();
        return style()->subControlRect(QStyle::CC_Slider, &opt, sc, this);
    }
    // The handle's centre when the slider shows value v.
    QPoint handleCentreFor(int v) const
    {
        const QRect groove = sub(QStyle::SC_SliderGroove);
        const QRect handle = sub(QStyle::SC_SliderHandle);
        // The handle's left edge can travel only the groove width less the handle's own. With a
        // 300 pixel groove starting at 0, a 20 pixel handle and the range 0 to 100, value 50 gives
        // x = 140 and a centre of 150. This holds for horizontal sliders only.
        const int span = groove.width() - handle.width();
        const int x = groove.left() + QStyle::sliderPositionFromValue(minimum(), maximum(), v, span);
        return QPoint(x + handle.width() / 2, handle.center().y());
    }
};

// Every rank emission as "int:<r>" or "str:<s>", in emission order.
QStringList* recordRanks(RankSlider* s)
{
    // The log is on the heap because the lambdas outlive this call. It is deleted together with
    // the slider, so the returned pointer must not be used after the slider is gone.
    auto* log = new QStringList;
    // Slider and receiver share a thread, so both connections run directly and the log keeps the
    // order across the two overloads.
    QObject::connect(s, qOverload<int>(&RankSlider::SignalRankChanged), s,
                     [log](int r) { *log << QStringLiteral("int:%1").arg(r); });
    QObject::connect(s, qOverload<QString>(&RankSlider::SignalRankChanged), s,
                     [log](const QString& t) { *log << QStringLiteral("str:") + t; });
    QObject::connect(s, &QObject::destroyed, [log] { delete log; });
    return log;
}

// On a range of 0 to 100 these ranks sit at 0, 50 and 100.
const QStringList kThree{QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")};
} // namespace

class TestSlider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grooveClickJumpsHandleDrags()
    {
        // Without tick strings a RankSlider does not snap, so it behaves as a plain slider here.
        ProbeSlider s(Qt::Horizontal, nullptr);
        s.setRange(0, 100);
        s.resize(220, 30);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QSignalSpy released(&s, &Slider::SignalValueChangedReleased);

        // Groove click: the handle's centre comes under the click in one step.
        const QPoint click(160, s.sub(QStyle::SC_SliderHandle).center().y());
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, click);
        QVERIFY(!s.isSliderDown());
        // One value step is about 2 pixels wide at this size, so rounding to a whole value can
        // leave the handle slightly off the click.
        QVERIFY(qAbs(s.sub(QStyle::SC_SliderHandle).center().x() - click.x()) <= 2);
        const int jumped = s.value();
        // 160 of 220 pixels is about 73 percent; the bounds leave room for whatever handle width
        // the style uses.
        QVERIFY(jumped > 60 && jumped < 80);
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, click);
        // The press did not start a drag, yet its release is still reported, once and with the new
        // value.
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).toInt(), jumped);

        // On the handle: a normal drag; press and release in place emit nothing.
        const QPoint handle = s.sub(QStyle::SC_SliderHandle).center();
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, handle);
        QVERIFY(s.isSliderDown());
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(s.value(), jumped);
        // Still the single emission from the groove click.
        QCOMPARE(released.count(), 1);
    }

    void pressesThatAreIgnored_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("button");
        QTest::newRow("right button (Fusion pages with the left)") << 0 << 100 << int(Qt::RightButton);
        // A range of 5 to 5 has one value, so there is nowhere to jump.
        QTest::newRow("empty range") << 5 << 5 << int(Qt::LeftButton);
    }

    void pressesThatAreIgnored()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, button);
        ProbeSlider s(Qt::Horizontal, nullptr);
        s.setRange(minimum, maximum);
        s.resize(220, 30);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const int before = s.value();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(160, 15), s.mapToGlobal(QPoint(160, 15)),
                          Qt::MouseButton(button), Qt::MouseButton(button), Qt::NoModifier);
        QSignalSpy released(&s, &Slider::SignalValueChangedReleased);
        // This click goes through the window and Qt's usual delivery. The event sent after it is
        // kept in hand so that its accepted flag can be read: a new event starts out accepted, so
        // false means the slider ignored it.
        QTest::mouseClick(s.windowHandle(), Qt::MouseButton(button), Qt::NoModifier, QPoint(160, 15));
        QApplication::sendEvent(&s, &press);
        QVERIFY(!press.isAccepted());
        QCOMPARE(s.value(), before);
        QVERIFY(!s.isSliderDown());
        QCOMPARE(released.count(), 0);
    }

    void valueTipFollowsMouse()
    {
        QWidget window;
        auto* s = new Slider(Qt::Horizontal, &window);
        s->setRange(0, 100);
        s->setGeometry(10, 10, 220, 30);
        s->SetToolTipVisible(true);
        auto* quiet = new Slider(Qt::Horizontal, &window);
        quiet->setGeometry(10, 60, 220, 30);
        window.resize(260, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Parks the pointer outside both sliders, so that the next move really enters s.
        QTest::mouseMove(&window, QPoint(250, 110));
        QTest::mouseMove(s, QPoint(20, 15));
        QTRY_VERIFY(s->underMouse());
        // Entering shows the value at once; a change shows after its event.
        QVERIFY(ToolTip::IsVisible());
        QCOMPARE(ToolTip::Text(), QStringLiteral("0"));
        s->setValue(42);
        QCOMPARE(ToolTip::Text(), QStringLiteral("0"));
        // QTRY_COMPARE runs the event loop while it waits; without that the text would stay at
        // "0".
        QTRY_COMPARE(ToolTip::Text(), QStringLiteral("42"));
        // Removes the tip of s, so the last check can only see one raised by the other slider.
        ToolTip::HideTipImmediately();

        QTest::mouseMove(quiet, QPoint(20, 15));
        QTRY_VERIFY(quiet->underMouse());
        quiet->setValue(7);
        // Gives a delayed tip the chance to appear; checking straight after setValue would prove
        // nothing.
        QCoreApplication::processEvents();
        QVERIFY(!ToolTip::IsVisible());
    }

    void rankSnapping_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("snapped");
        QTest::addColumn<int>("rank");
        // The ranks are 50 apart. 74 is 24 away from 50 and 26 from 100, so it goes down; 75 is 25
        // away from both and takes the upper one.
        QTest::newRow("74 goes down") << 0 << 100 << 74 << 50 << 1;
        QTest::newRow("75 ties upwards") << 0 << 100 << 75 << 100 << 2;
        QTest::newRow("exactly on a rank") << 0 << 100 << 50 << 50 << 1;
        // Doubling 1400000000 already exceeds int, so arithmetic that scales the value by the
        // number of intervals needs a wider type.
        QTest::newRow("wide, lower half") << 0 << 2000000000 << 1400000000 << 1000000000 << 1;
        QTest::newRow("wide, upper half") << 0 << 2000000000 << 1600000000 << 2000000000 << 2;
        // The range spans 4294967295, which does not fit an int. Half of it rounds down to
        // 2147483647, so the middle rank lands on INT_MIN + 2147483647 = -1.
        QTest::newRow("full int, middle rank") << INT_MIN << INT_MAX << 5 << -1 << 1;
        // The value is 1073741824 away from both -1 and INT_MAX, so the upper rank wins. Rounding
        // its share of the range instead would give just under 1.5 and pick rank 1, so the
        // distances to the actual rank values have to decide.
        QTest::newRow("full int, tie") << INT_MIN << INT_MAX << 1073741823 << INT_MAX << 2;
        QTest::newRow("full int, top") << INT_MIN << INT_MAX << INT_MAX - 1 << INT_MAX << 2;
    }

    void rankSnapping()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, snapped);
        QFETCH(int, rank);
        RankSlider s(Qt::Horizontal, nullptr);
        s.setRange(minimum, maximum);
        s.SetTickStrings(kThree);
        QCOMPARE(s.tickPosition(), QSlider::TicksBelow);
        // In the full int rows rank 0 sits at INT_MIN, yet the value stays at 0: setting the
        // strings does not snap by itself.
        QCOMPARE(s.value(), qMax(minimum, 0)); // rank 0 was current already: no move
        QStringList* log = recordRanks(&s);
        s.setValue(value);
        QCOMPARE(s.value(), snapped);
        // Exactly one pair, the number before the text; the correction made by the snap must not
        // report a second time.
        QCOMPARE(*log, (QStringList{QStringLiteral("int:%1").arg(rank), QStringLiteral("str:") + kThree.at(rank)}));
        QCOMPARE(s.GetCurTickString(), kThree.at(rank));
    }

    void releaseAfterDragSnaps()
    {
        ProbeSlider s(Qt::Horizontal, nullptr);
        s.setRange(0, 100);
        // Roughly 300 pixels for 100 steps give each value pixels of its own, so the position
        // computed for 74 maps back to exactly 74.
        s.resize(320, 30);
        s.SetTickStrings(kThree);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QStringList* log = recordRanks(&s);
        const QPoint from = s.sub(QStyle::SC_SliderHandle).center();
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, from);
        QVERIFY(s.isSliderDown());
        // A widget without mouse tracking receives moves only while a button is held, so the event
        // names the left button as held.
        QMouseEvent move(QEvent::MouseMove, s.handleCentreFor(74), s.mapToGlobal(s.handleCentreFor(74)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s, &move);
        QCOMPARE(s.value(), 74); // no snapping while dragging
        QVERIFY(log->isEmpty());
        // Released where the drag ended, so the step from 74 to 50 comes from the snap alone.
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, s.handleCentreFor(74));
        QCOMPARE(s.value(), 50);
        QCOMPARE(*log, (QStringList{QStringLiteral("int:1"), QStringLiteral("str:Mid")}));
    }

    void withoutRanksValueIsKept_data()
    {
        QTest::addColumn<QStringList>("strings");
        QTest::newRow("none") << QStringList();
        // A single string spans no interval between ranks and is expected to act like none at all.
        QTest::newRow("one, ignored") << QStringList{QStringLiteral("Only")};
    }

    void withoutRanksValueIsKept()
    {
        QFETCH(QStringList, strings);
        ProbeSlider s(Qt::Horizontal, nullptr);
        s.setRange(-10, 10);
        s.SetTickStrings(strings);
        QCOMPARE(s.tickPosition(), QSlider::NoTicks);
        s.resize(220, 30);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QStringList* log = recordRanks(&s);
        s.setValue(7);
        const QPoint handle = s.sub(QStyle::SC_SliderHandle).center();
        // A press and release in place would pull 7 to a rank if ranks were active.
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, handle);
        QCOMPARE(s.value(), 7);
        QVERIFY(log->isEmpty());
        QCOMPARE(s.GetCurTickString(), QString());
        // With no ranks, even rank 1 is out of range and changes nothing.
        s.OnSetRankValue(1);
        QCOMPARE(s.value(), 7);
    }

    void setRankValue_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("emits");
        // Valid ranks are 0 to 2. Rank 0 is current from the start, so asking for it is as silent
        // as asking for -1 or 3.
        QTest::newRow("current rank") << 0 << 0 << false;
        QTest::newRow("below range") << -1 << 0 << false;
        QTest::newRow("past the last") << 3 << 0 << false;
        QTest::newRow("middle") << 1 << 50 << true;
        QTest::newRow("last") << 2 << 100 << true;
    }

    void setRankValue()
    {
        QFETCH(int, rank);
        QFETCH(int, value);
        QFETCH(bool, emits);
        RankSlider s(Qt::Horizontal, nullptr);
        s.setRange(0, 100);
        s.SetTickStrings(kThree);
        QStringList* log = recordRanks(&s);
        QSignalSpy changed(&s, &QSlider::valueChanged);
        s.OnSetRankValue(rank);
        QCOMPARE(s.value(), value);
        // Code connected to valueChanged is not told of this move, while the rank signals still go
        // out.
        QCOMPARE(changed.count(), 0); // set with signals blocked
        if (emits)
            QCOMPARE(*log, (QStringList{QStringLiteral("int:%1").arg(rank), QStringLiteral("str:") + kThree.at(rank)}));
        else
            QVERIFY(log->isEmpty());
    }

    void rankStringsPaintedOnlyFromThree()
    {
        // Grabs of two sliders alike but for the text position differ only
        // when strings are painted.
        auto picture = [](const QStringList& strings, RankSlider::TextPosition position, Qt::Orientation o) {
            // A fresh slider for every picture, so the arguments are the only thing that can make
            // two pictures differ.
            RankSlider s(o, nullptr);
            s.setRange(0, 100);
            s.SetTickStrings(strings);
            s.SetTextPosition(position);
            s.SetTextColor(QColor(200, 0, 0));
            o == Qt::Horizontal ? s.resize(300, 40) : s.resize(60, 200);
            return s.grab().toImage();
        };
        const QStringList two{QStringLiteral("Off"), QStringLiteral("On")};
        // Equal pictures with and without a text position show that two strings are not painted.
        QCOMPARE(picture(two, RankSlider::TextBelow, Qt::Horizontal),
                 picture(two, RankSlider::TextNone, Qt::Horizontal));
        QVERIFY(picture(kThree, RankSlider::TextBelow, Qt::Horizontal)
                != picture(kThree, RankSlider::TextNone, Qt::Horizontal));
        QVERIFY(picture(kThree, RankSlider::TextBelow, Qt::Vertical)
                != picture(kThree, RankSlider::TextNone, Qt::Vertical));
        // Position 1 means nothing.
        QCOMPARE(picture(kThree, RankSlider::TextPosition(1), Qt::Horizontal),
                 picture(kThree, RankSlider::TextNone, Qt::Horizontal));

        RankSlider shown(Qt::Horizontal, nullptr);
        shown.setRange(0, 100);
        shown.SetTickStrings(kThree);
        shown.SetTextPosition(RankSlider::TextBelow);
        shown.resize(300, 40);
        // The property is looked up by its string name. If that name changed, the lookup would
        // yield an invalid colour and the comparison would fail.
        QCOMPARE(shown.property("m_colorText").value<QColor>(), QColor(71, 71, 71, 255));
        BrenquilTest::saveGrab(&shown, QStringLiteral("rankslider"));
        RankSlider vertical;
        vertical.SetTickStrings(kThree);
        vertical.SetTextPosition(RankSlider::TextBelow);
        vertical.resize(60, 200);
        BrenquilTest::saveGrab(&vertical, QStringLiteral("rankslider_vertical"));
    }

    void signalOrderInMetaObject()
    {
        // Connections by signature find both overloads.
        const QMetaObject* mo = &RankSlider::staticMetaObject;
        // moc numbers signals in the order of their declaration, so this holds the QString
        // overload in front of the int one.
        QVERIFY(mo->indexOfSignal("SignalRankChanged(QString)") < mo->indexOfSignal("SignalRankChanged(int)"));
        // indexOfSlot gives -1 when no slot has exactly this signature.
        QVERIFY(mo->indexOfSlot("OnSetRankValue(int)") >= 0);
        QCOMPARE(Slider().orientation(), Qt::Vertical);
    }

    void sliderLineEditForm()
    {
        SliderLineEdit e;
        QCOMPARE(e.objectName(), QStringLiteral("UiSliderLineEditClass"));
        // findChild returns null when either the name or the type does not match, hence the checks
        // before the pointers are used.
        auto* slider = e.findChild<Slider*>(QStringLiteral("horizontalSlider"));
        auto* edit = e.findChild<LineEdit*>(QStringLiteral("lineEdit"));
        QVERIFY(slider);
        QVERIFY(edit);
        QVERIFY(e.findChild<QGridLayout*>(QStringLiteral("gridLayout")));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(edit->maximumWidth(), 35);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        e.SetValue(40);
        QCOMPARE(edit->text(), QStringLiteral("40"));
        QCOMPARE(e.GetValue(), 40);

        // Typing goes through the validator, then moves the slider silently.
        e.resize(256, 24);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        // Created after SetValue(40), so it watches clear() and both keystrokes: the slider passes
        // through 7 to 75 without one valueChanged.
        QSignalSpy moved(slider, &QSlider::valueChanged);
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("75"));
        QCOMPARE(e.GetValue(), 75);
        QCOMPARE(moved.count(), 0);
        QTest::keyClicks(edit, QStringLiteral("0")); // 750 is refused by the validator
        QCOMPARE(edit->text(), QStringLiteral("75"));

        e.SetEditEnable(false);
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->text(), QStringLiteral("75"));
        BrenquilTest::saveGrab(&e, QStringLiteral("sliderlineedit"));
    }

    void typedTextClamped_data()
    {
        // Text that is not an int is expected to count as 0, after which the number is clamped.
        // The field is rewritten only where clamping changed the number: "abc" stays as typed with
        // minimum 0 but becomes "10" with minimum 10.
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << 0 << 100 << "500" << 100 << "100";
        QTest::newRow("empty") << 0 << 100 << "" << 0 << "";
        QTest::newRow("empty, minimum 10") << 10 << 100 << "" << 10 << "10";
        QTest::newRow("not a number") << 0 << 100 << "abc" << 0 << "abc";
        QTest::newRow("not a number, minimum 10") << 10 << 100 << "abc" << 10 << "10";
        // Too large for an int is a failed conversion and not a large number, so the result is the
        // minimum 10 and not the maximum 100.
        QTest::newRow("beyond int") << 10 << 100 << "99999999999" << 10 << "10";
        QTest::newRow("inside") << 0 << 100 << "33" << 33 << "33";
    }

    void typedTextClamped()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, shown);
        SliderLineEdit e;
        e.SetRange(minimum, maximum);
        // 50 differs from the expected value of every row, so a slot that did nothing could not
        // pass.
        e.SetValue(50);
        auto* edit = e.findChild<LineEdit*>(QStringLiteral("lineEdit"));
        // setText() is not checked by the validator, so text that typing could not produce, such
        // as "500", reaches the field. The slot is then invoked by name, which works only while it
        // is registered with the meta-object.
        edit->setText(text);
        QMetaObject::invokeMethod(&e, "OnTextEditChanged", Q_ARG(QString, text));
        QCOMPARE(e.GetValue(), value);
        QCOMPARE(edit->text(), shown);
    }

    void validatorFollowsSliderRange_data()
    {
        // call selects the setter: 0 for SetRange, 1 for SetMinimum, 2 for SetMaximum. Only
        // SetRange uses b.
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("SetRange reversed") << 0 << 50 << 10;
        QTest::newRow("SetMinimum past maximum") << 1 << 150 << 0;
        QTest::newRow("SetMaximum below minimum") << 2 << -20 << 0;
        QTest::newRow("SetRange") << 0 << -5 << 5;
    }

    void validatorFollowsSliderRange()
    {
        QFETCH(int, call);
        QFETCH(int, a);
        QFETCH(int, b);
        SliderLineEdit e;
        if (call == 0)
            e.SetRange(a, b);
        else if (call == 1)
            e.SetMinimum(a);
        else
            e.SetMaximum(a);
        auto* slider = e.findChild<Slider*>(QStringLiteral("horizontalSlider"));
        auto* validator = qobject_cast<const QIntValidator*>(e.findChild<LineEdit*>()->validator());
        QVERIFY(validator);
        // Compared with the slider and not with the arguments, because a Qt slider adjusts a
        // reversed range: setRange(50, 10) becomes 50 to 50. A validator given the raw 50 and 10
        // would accept no number.
        QCOMPARE(validator->bottom(), slider->minimum());
        QCOMPARE(validator->top(), slider->maximum());
        QCOMPARE(e.Minimum(), slider->minimum());
        QCOMPARE(e.Maximum(), slider->maximum());
    }

    void spinBox()
    {
        SpinBox box;
        QVERIFY(qobject_cast<QSpinBox*>(&box));
        // Without Q_OBJECT in the class this would read "QSpinBox", and style sheet rules for
        // morvu--SpinBox would not match.
        QCOMPARE(box.metaObject()->className(), "morvu::SpinBox");
    }
};

BRENQUIL_TEST_MAIN(TestSlider)
#include "tst_slider.moc"
