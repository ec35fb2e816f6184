/*
 * Drives the button widgets the way a user or a host would and checks what comes out: emitted
 * signals, painted pixels, the shown tooltip and the meta-object data. A slot with a _data partner
 * runs once per row of that table and fetches the columns by name. Tests that click, hover or read
 * pixels build a window of their own, show it and wait until it is exposed, because native input
 * and painting need a live window. Widgets made with new belong to that window and go with it at
 * the end of the test. Timing tests compare real elapsed time with the configured delay, so they
 * depend on the event loop running between steps.
 */
#include "TestFixture.h"

#include "controls/ToolButton.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QToolTip>

using morvu::MultiStatePushButton;

namespace {
// Renders the widget off screen, so windows lying over it do not matter. The centre comes from the
// image and not from the widget, since a grab is in device pixels: 80x30 at ratio 2 gives 160x60
// and reads pixel (80, 30). Callers leave the button without text or icon, otherwise the centre
// might hit a glyph and not the background.
QColor centrePixel(QWidget* w)
{
    const QImage image = w->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Clicks through the window system path, so an ignored press travels to the
// parent as it would for a user.
void clickThroughWindow(QWidget* w)
{
    // windowHandle() is null until the window has a native counterpart, so show the window before
    // calling this.
    QWindow* window = w->window()->windowHandle();
    // For a 40x30 button at (10, 10) the centre is (19, 14) in the button and (29, 24) in the
    // window.
    const QPoint pos = w->mapTo(w->window(), w->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, pos);
}
} // namespace

class TestToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pairs a string written to the property with the one it reads back. Letter case is ignored,
    // the digits 1, 2 and 3 mean Error, Tip and Normal, and text that matches nothing ends as
    // Error.
    void stateProperty_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("Tip") << "Tip"
                             << "Tip";
        QTest::newRow("tip lower") << "tip"
                                   << "Tip";
        QTest::newRow("tIP mixed") << "tIP"
                                   << "Tip";
        QTest::newRow("digit 2") << "2"
                                 << "Tip";
        QTest::newRow("normal") << "normal"
                                << "Normal";
        QTest::newRow("digit 3") << "3"
                                 << "Normal";
        QTest::newRow("ERROR") << "ERROR"
                               << "Error";
        QTest::newRow("digit 1") << "1"
                                 << "Error";
        // Unknown text is not refused: the write goes through and leaves the button in Error.
        QTest::newRow("unknown") << "warning"
                                 << "Error";
        QTest::newRow("digit 4") << "4"
                                 << "Error";
        QTest::newRow("empty") << ""
                               << "Error";
        // The leading space is not trimmed, so this counts as unknown text too.
        QTest::newRow("padded") << " tip"
                                << "Error";
    }
    void stateProperty()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        MultiStatePushButton button;
        // A new button starts in Normal, so the two Normal rows below write the value it already
        // has.
        QCOMPARE(button.property("state").toString(), QStringLiteral("Normal"));
        QSignalSpy spy(&button, &MultiStatePushButton::stateChanged);
        // setProperty returns false for a name the class does not declare and makes a dynamic
        // property of it, so this check also notices when the declared property is lost.
        QVERIFY(button.setProperty("state", written));
        QCOMPARE(button.property("state").toString(), read);
        // One signal is due even when the value stays the same, as in the rows "normal" and "digit
        // 3". It carries the normalised name, so "tIP" arrives as "Tip".
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), read);
    }

    // The slot re-polishes so a [state=...] rule takes effect at once; a plain
    // property write waits for the next polish.
    void setButtonStateRepolishes()
    {
        QWidget window;
        // A style sheet writes the :: of a namespaced class as --. Each rule has a colour of its
        // own, so a single pixel tells which one is in force.
        window.setStyleSheet(
            QStringLiteral("morvu--MultiStatePushButton { background: rgb(0,0,255); border: none; }"
                           "morvu--MultiStatePushButton[state=\"Error\"] { background: rgb(255,0,0); }"
                           "morvu--MultiStatePushButton[state=\"Tip\"] { background: rgb(0,160,0); }"));
        auto* button = new MultiStatePushButton(&window);
        button->resize(80, 30);
        window.resize(100, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(centrePixel(button), QColor(0, 0, 255));

        button->setProperty("state", QStringLiteral("error"));
        QCOMPARE(button->property("state").toString(), QStringLiteral("Error"));
        // Still the blue of the plain rule, although the property already reads Error.
        QCOMPARE(centrePixel(button), QColor(0, 0, 255));

        // The spy is attached after the plain write, so that write's signal is not counted.
        // Setting TIP twice must give two signals: the slot does not filter out a repeated state.
        QSignalSpy spy(button, &MultiStatePushButton::stateChanged);
        button->setButtonState(MultiStatePushButton::TIP);
        button->setButtonState(MultiStatePushButton::TIP);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Tip"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Tip"));
        QCOMPARE(centrePixel(button), QColor(0, 160, 0));

        // Same state as the plain write above, but red this time, so the difference comes from
        // going through the slot.
        button->setButtonState(MultiStatePushButton::ERROR);
        QCOMPARE(centrePixel(button), QColor(255, 0, 0));
        BrenquilTest::saveGrab(&window, QStringLiteral("multistate_error"));
    }

    // Hosts reach the slot by name and through queued connections.
    void stateMetaType()
    {
        MultiStatePushButton button;
        // Looks the type up by its full name at run time. That name has to be registered and
        // spelled this way, or callers that work with strings cannot find it.
        QVERIFY(QMetaType::type("morvu::MultiStatePushButton::State") != QMetaType::UnknownType);
        QSignalSpy spy(&button, &MultiStatePushButton::stateChanged);
        // A queued call copies its argument into an event, which needs a registered type; without
        // one invokeMethod returns false.
        QVERIFY(QMetaObject::invokeMethod(&button, "setButtonState", Qt::QueuedConnection,
                                          Q_ARG(morvu::MultiStatePushButton::State, MultiStatePushButton::TIP)));
        // The slot runs when the event loop delivers the call, so the check has to keep processing
        // events until the signal arrives.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(button.property("state").toString(), QStringLiteral("Tip"));
    }

    // Interval and gap are in milliseconds; clicks is the total after the second click. With 800
    // and a gap of 100 the second click is dropped and the total stays 1, with 300 and a gap of
    // 1200 both count.
    void clickInterval_data()
    {
        QTest::addColumn<bool>("guard");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("clicks");
        QTest::newRow("guard on, second click too soon") << true << 800 << 100 << 1;
        QTest::newRow("guard on, second click after the interval") << true << 300 << 1200 << 2;
        // An interval has no effect while the guard is off, even for clicks with no wait between
        // them.
        QTest::newRow("guard off") << false << 800 << 0 << 2;
        // The 1 ms gap makes the test run the event loop between the clicks, which a gap of 0
        // would skip.
        QTest::newRow("guard on, interval 0") << true << 0 << 1 << 2;
        // A negative interval blocks nothing, just like 0.
        QTest::newRow("guard on, negative interval") << true << -5 << 0 << 2;
    }
    void clickInterval()
    {
        QFETCH(bool, guard);
        QFETCH(int, interval);
        QFETCH(int, gap);
        QFETCH(int, clicks);
        QWidget window;
        auto* button = new morvu::ToolButton(&window);
        button->setGeometry(10, 10, 40, 30);
        window.resize(100, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->SetClickInterval(interval);
        button->SetClickIntervalEnable(guard);
        QSignalSpy spy(button, &QToolButton::clicked);

        clickThroughWindow(button);
        // The first click gets through whatever the settings are; the guard can hold back only a
        // later one.
        QCOMPARE(spy.count(), 1);
        if (gap > 0)
            QTest::qWait(gap);
        clickThroughWindow(button);
        QCOMPARE(spy.count(), clicks);
        // A dropped press must not leave the button sunk.
        QVERIFY(!button->isDown());
    }

    // Switching the guard does not touch a timer that already runs.
    void guardSwitchKeepsRunningTimer()
    {
        QWidget window;
        auto* button = new morvu::ToolButton(&window);
        button->setGeometry(10, 10, 40, 30);
        window.resize(100, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // 5000 ms is far longer than the test takes, so the interval cannot run out between the
        // clicks.
        button->SetClickInterval(5000);
        button->SetClickIntervalEnable(true);
        QSignalSpy spy(button, &QToolButton::clicked);
        clickThroughWindow(button);
        button->SetClickIntervalEnable(false);
        // Counts although the interval from the first click is still running, because the guard is
        // off.
        clickThroughWindow(button);
        QCOMPARE(spy.count(), 2);
        button->SetClickIntervalEnable(true);
        // With the guard on again the click is dropped: turning it off and on has not reset the
        // interval, so the total stays 2.
        clickThroughWindow(button);
        QCOMPARE(spy.count(), 2);
    }

    void customToolTip_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("shown");
        QTest::newRow("custom text") << "Custom tip"
                                     << "Custom tip";
        QTest::newRow("empty leaves Qt's tip") << ""
                                               << "Qt tip";
    }
    void customToolTip()
    {
        QFETCH(QString, custom);
        QFETCH(QString, shown);
        QWidget window;
        auto* button = new morvu::ToolButton(&window);
        button->setGeometry(10, 10, 40, 30);
        // Both kinds of tip are set, so the text shown tells which one won.
        button->setToolTip(QStringLiteral("Qt tip"));
        button->setCustomToolTip(custom);
        window.resize(100, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPoint local = button->rect().center();
        // Sending the help event by hand skips the hover delay and the need for a real cursor
        // position.
        QHelpEvent help(QEvent::ToolTip, local, button->mapToGlobal(local));
        QApplication::sendEvent(button, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown);
        // Qt has one tooltip for the whole process and hides it after a short delay. Waiting until
        // it is gone keeps this row's tip from satisfying the next row's check.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void visibleProperty()
    {
        QWidget window;
        auto* button = new morvu::ToolButton(&window);
        const QMetaObject* mo = button->metaObject();
        // propertyOffset() is the number of inherited properties, so an index at or above it means
        // that the class declares "visible" itself and does not just inherit it from QWidget.
        QVERIFY(mo->indexOfProperty("visible") >= mo->propertyOffset());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(button->property("visible").toBool(), true);
        QVERIFY(button->setProperty("visible", false));
        // isHidden() reports an explicit hide, so it shows that the write reached the widget
        // itself.
        QVERIFY(button->isHidden());
        QCOMPARE(button->property("visible").toBool(), false);
    }

    void delayedHover_data()
    {
        QTest::addColumn<bool>("stay");
        QTest::newRow("cursor stays") << true;
        QTest::newRow("cursor leaves early") << false;
    }
    void delayedHover()
    {
        QFETCH(bool, stay);
        QWidget window;
        auto* button = new morvu::DelayMouseEnterToolButton(&window);
        button->setGeometry(20, 20, 40, 30);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // (150, 80) lies outside the button, which covers x 20 to 59 and y 20 to 49, so the later
        // move onto it is a real enter.
        QTest::mouseMove(&window, QPoint(150, 80));
        QVERIFY(!button->IsMouseIn());

        QSignalSpy enter(button, &morvu::DelayMouseEnterToolButton::SignalMouseEnter);
        QSignalSpy leave(button, &morvu::DelayMouseEnterToolButton::SignalMouseLeave);
        QElapsedTimer clock;
        // Started before the move, so the measured time is never shorter than the time spent
        // hovering.
        clock.start();
        QTest::mouseMove(button, button->rect().center());
        QTRY_VERIFY(button->underMouse());
        // The flag flips on entry, while the enter signal waits for the delay.
        QVERIFY(button->IsMouseIn());
        if (stay) {
            QTRY_COMPARE_WITH_TIMEOUT(enter.count(), 1, 3000);
            // Coarse timers may fire a little early, never much.
            QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(leave.count(), 0);
            QTest::mouseMove(&window, QPoint(150, 80));
            QTRY_COMPARE(leave.count(), 1);
            QCOMPARE(enter.count(), 1);
        } else {
            QTest::mouseMove(&window, QPoint(150, 80));
            // The leave signal comes even though no enter signal was sent, so a host cannot count
            // on the two arriving in pairs.
            QTRY_COMPARE(leave.count(), 1);
            QVERIFY(!button->IsMouseIn());
            // Longer than the hover delay: the stopped timer must stay silent.
            QTest::qWait(800);
            QCOMPARE(enter.count(), 0);
        }
    }

    void toolPushButtonLook()
    {
        morvu::ToolPushButton button;
        // The class sets both itself: a flat look until hovered, and the text next to the icon.
        QVERIFY(button.autoRaise());
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // FilePathButton has no meta-object of its own: style sheets see a QToolButton.
    void styleSelectors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("matched");
        QTest::newRow("FilePathButton by class") << 0 << "morvu--FilePathButton" << false;
        QTest::newRow("FilePathButton as QToolButton") << 0 << "QToolButton" << true;
        QTest::newRow("IconToolButton by class") << 1 << "morvu--IconToolButton" << true;
        QTest::newRow("ToolPushButton by class") << 2 << "morvu--ToolPushButton" << true;
    }
    // The button fills the window and the sheet holds a single rule, so a red centre means that
    // the selector matched. Kind picks the class: 0 is FilePathButton, 1 is IconToolButton and the
    // rest ToolPushButton.
    void styleSelectors()
    {
        QFETCH(int, kind);
        QFETCH(QString, selector);
        QFETCH(bool, matched);
        QWidget window;
        QToolButton* button = nullptr;
        switch (kind) {
        case 0:
            button = new morvu::FilePathButton(&window);
            break;
        case 1:
            button = new morvu::IconToolButton(&window);
            break;
        default:
            button = new morvu::ToolPushButton(&window);
            break;
        }
        button->setGeometry(0, 0, 60, 30);
        window.setStyleSheet(selector + QStringLiteral(" { background: rgb(255,0,0); border: none; }"));
        window.resize(60, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(centrePixel(button) == QColor(255, 0, 0), matched);
        // Selectors go by the meta-object's class name. If FilePathButton ever gets a meta-object
        // of its own, this check and the "by class" row both change.
        if (kind == 0)
            QCOMPARE(button->metaObject(), &QToolButton::staticMetaObject);
    }

    // Lines the buttons up for a saved picture; the looks themselves are not compared with
    // anything.
    void look()
    {
        QWidget window;
        window.setStyleSheet(QStringLiteral(
            "morvu--MultiStatePushButton { padding: 4px 10px; border: 1px solid #8a96a3; border-radius: 3px;"
            "  background: #f4f6f8; }"
            "morvu--MultiStatePushButton[state=\"Error\"] { border-color: #d33; background: #fde8e8; }"
            "morvu--MultiStatePushButton[state=\"Tip\"] { border-color: #d9a441; background: #fff6e0; }"));
        auto* row = new QHBoxLayout(&window);
        const MultiStatePushButton::State states[] = {MultiStatePushButton::NORMAL, MultiStatePushButton::ERROR,
                                                      MultiStatePushButton::TIP};
        for (MultiStatePushButton::State s : states) {
            auto* b = new MultiStatePushButton(&window);
            b->setButtonState(s);
            // Has to follow setButtonState, since the label is the state's own name.
            b->setText(b->property("state").toString());
            row->addWidget(b);
        }
        auto* tool = new morvu::ToolButton(&window);
        tool->setText(QStringLiteral("Tool"));
        row->addWidget(tool);
        auto* flat = new morvu::ToolPushButton(&window);
        const QString iconPath = QStringLiteral(":/morvu/LineEdit/Images/LineEdit/EditClear.png");
        // QIcon does not complain about a missing file and just paints nothing, so the resource is
        // checked first.
        QVERIFY(QFile::exists(iconPath));
        flat->setIcon(QIcon(iconPath));
        flat->setText(QStringLiteral("Flat push"));
        row->addWidget(flat);
        auto* path = new morvu::FilePathButton(&window);
        path->setText(QStringLiteral("..."));
        row->addWidget(path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BrenquilTest::saveGrab(&window, QStringLiteral("toolbuttons"));
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output has to be included here for the
// meta-object code to be built.
BRENQUIL_TEST_MAIN(TestToolButton)
#include "tst_toolbutton.moc"
