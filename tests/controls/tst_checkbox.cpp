/*
 * Checks a check box with its own tool tip, a check box subclass that style sheets can address, a
 * widget wrapping one checkable tool button, and a two-button on/off switch. Inner buttons are
 * reached through their object names, then clicked, resized or grabbed, and the tests compare
 * state, signal order and pixel colours. The switch keeps its state in a "checked" text property
 * which its buttons and style follow, though not on each path: a click or setSwitch updates state,
 * buttons and look, while a bare property write changes the state and signals alone. Two globals
 * serve the message handler that catches warnings during construction.
 */
#include "TestFixture.h"

#include "controls/CheckBox.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

using morvu::CheckWidget;
using morvu::Switch;

namespace {

// Global because a Qt message handler is a plain function pointer and can't carry state of its
// own. checkWidgetForm empties it before use.
QStringList g_messages;
// The handler that was active before, kept both for forwarding and for putting it back.
QtMessageHandler g_previousHandler = nullptr;

// Records everything but debug output and passes each message on, so the normal test log stays
// complete. The previous handler must be stored before a message arrives here.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg)
        g_messages << message;
    g_previousHandler(type, context, message);
}

// Logs the switch's signals in the order they come.
void logSwitch(Switch* s, QStringList* log)
{
    // The switch is also the context object, so the connections end with it. The log is held by
    // pointer and must stay valid as long as the switch can signal.
    QObject::connect(s, &Switch::checkedChanged, s, [log](const QString& text) { *log << "checkedChanged:" + text; });
    QObject::connect(s, &Switch::signalSwitch, s, [log](bool on) {
        *log << (on ? QStringLiteral("signalSwitch:true") : QStringLiteral("signalSwitch:false"));
    });
    QObject::connect(s, &Switch::signalON, s, [log] { *log << QStringLiteral("signalON"); });
    QObject::connect(s, &Switch::signalOFF, s, [log] { *log << QStringLiteral("signalOFF"); });
}

QPushButton* onButton(Switch* s)
{
    // The object name is the only way in, and style sheets select by it too. After a rename this
    // returns null.
    return s->findChild<QPushButton*>(QStringLiteral("m_btnON"));
}

QPushButton* offButton(Switch* s)
{
    return s->findChild<QPushButton*>(QStringLiteral("m_btnOFF"));
}

QColor centreOf(QWidget* w)
{
    // Samples halfway across but only two pixels down, to stay clear of the caption in the middle.
    // The coordinates are image pixels, which match widget coordinates at a device pixel ratio of
    // 1.
    return w->grab().toImage().pixelColor(w->width() / 2, 2);
}

} // namespace

class TestCheckBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this after each test function and each data row. Tool tips go away with a delay,
    // hence the polling; one left over from the first customToolTip row would satisfy the
    // visibility check of the second.
    void cleanup()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // -------------------------------------------------------------- CheckBox

    void customToolTip_data()
    {
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("shown");
        QTest::newRow("custom wins") << QStringLiteral("plain") << QStringLiteral("custom") << QStringLiteral("custom");
        // An empty custom text doesn't suppress the tip but falls back to the ordinary one.
        QTest::newRow("empty custom") << QStringLiteral("plain") << QString() << QStringLiteral("plain");
    }

    void customToolTip()
    {
        QFETCH(QString, toolTip);
        QFETCH(QString, custom);
        QFETCH(QString, shown);
        morvu::CheckBox box(QStringLiteral("Remember"));
        box.setToolTip(toolTip);
        box.setCustomToolTip(custom);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Sending the help event directly avoids waiting for the hover delay. The second point
        // must be global, as that is where the tip is placed.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
        QVERIFY(QCoreApplication::sendEvent(&box, &help));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown);
        // Still an ordinary check box.
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
        QVERIFY(box.isChecked());
    }

    void middleSwitchBoxIsItsOwnType()
    {
        QWidget parent;
        morvu::CMiddleSwitchBox box(QStringLiteral("Middle"), &parent);
        QCOMPARE(box.text(), QStringLiteral("Middle"));
        QCOMPARE(box.parentWidget(), &parent);
        // The subclass needs its own meta-object: without it className() would give the base class
        // and the type selector below would not match.
        QCOMPARE(QString::fromLatin1(box.metaObject()->className()), QStringLiteral("morvu::CMiddleSwitchBox"));
        // Style sheets write the namespace separator "::" as "--".
        parent.setStyleSheet(QStringLiteral("morvu--CMiddleSwitchBox { background: rgb(0, 0, 200); }"));
        box.resize(80, 20);
        // The point near the right edge of the 80 pixel box lies beyond the short caption, so it
        // shows plain background.
        QCOMPARE(box.grab().toImage().pixelColor(70, 10), QColor(0, 0, 200));
    }

    // ----------------------------------------------------------- CheckWidget

    void checkWidgetForm()
    {
        g_messages.clear();
        // The collecting handler is in place for the constructor only, and is removed before the
        // first check because a failing QVERIFY returns from the function at once.
        g_previousHandler = qInstallMessageHandler(collectMessages);
        CheckWidget w;
        qInstallMessageHandler(g_previousHandler);
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join(QLatin1Char('\n')))); // no refused connection

        QCOMPARE(w.objectName(), QStringLiteral("CheckWidget"));
        QCOMPARE(w.windowTitle(), QStringLiteral("CheckWidget"));
        QCOMPARE(w.size(), QSize(400, 300));
        auto* outer = qobject_cast<QVBoxLayout*>(w.layout());
        QVERIFY(outer);
        QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout_2"));
        QCOMPARE(outer->spacing(), 0);
        QCOMPARE(outer->contentsMargins(), QMargins());
        auto* inner = w.findChild<QVBoxLayout*>(QStringLiteral("m_borderLayout"));
        QVERIFY(inner);
        QCOMPARE(inner->spacing(), 6);
        QCOMPARE(inner->contentsMargins(), QMargins());
        auto* back = w.findChild<CheckWidget::BackWidget*>(QStringLiteral("m_borderWidget"));
        QVERIFY(back);
        // indexOf gives -1 for a widget that isn't in the layout, so 0 proves both membership and
        // first place.
        QCOMPARE(inner->indexOf(back), 0);
        QVERIFY(back->layout());
        QVERIFY(back->layout()->objectName().isEmpty());
        QCOMPARE(back->layout()->contentsMargins(), QMargins());
        auto* button = back->findChild<QToolButton*>(QStringLiteral("m_btnClick"));
        QVERIFY(button);
        QCOMPARE(back->layout()->indexOf(button), 0);
        QVERIFY(button->isCheckable());
    }

    void checkWidgetState()
    {
        QWidget parent;
        // The parent owns the widget and deletes it at the end of the test.
        auto* w = new CheckWidget(&parent);
        auto* button = w->findChild<QToolButton*>(QStringLiteral("m_btnClick"));
        w->setGeometry(0, 0, 80, 30);
        parent.resize(200, 100);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(button->size(), QSize(80, 30));
        QCOMPARE(button->mapTo(w, QPoint(0, 0)), QPoint(0, 0));
        w->resize(120, 50);
        // The button has to fill the widget after a resize as well, with no margin left over: 120
        // x 50 for both.
        QCOMPARE(button->size(), QSize(120, 50));

        QVERIFY(!w->isChecked());
        // The state lives in the inner button; the outer getter and setter have to agree with it
        // in both directions.
        w->setChecked(true);
        QVERIFY(w->isChecked());
        QVERIFY(button->isChecked());
        w->setChecked(false);
        QVERIFY(!w->isChecked());
        QVERIFY(w->isCheckable());
    }

    void checkWidgetRelaysSignals()
    {
        QWidget parent;
        auto* w = new CheckWidget(&parent);
        w->setGeometry(0, 0, 80, 30);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QStringList log;
        connect(w, &CheckWidget::pressed, this, [&log] { log << QStringLiteral("pressed"); });
        connect(w, &CheckWidget::released, this, [&log] { log << QStringLiteral("released"); });
        // The bool is formatted as a number, so the log reads "clicked:1" when the click checks
        // the button and "clicked:0" when it unchecks it.
        connect(w, &CheckWidget::clicked, this, [&log](bool on) { log << QStringLiteral("clicked:%1").arg(on); });
        QSignalSpy toggle(w, &CheckWidget::toggle);
        QSignalSpy mouseClicked(w, &morvu::Widget::signalMouseClicked);

        auto* button = w->findChild<QToolButton*>(QStringLiteral("m_btnClick"));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(log,
                 (QStringList{QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("clicked:1"),
                              QStringLiteral("pressed"), QStringLiteral("released"), QStringLiteral("clicked:0")}));
        // Two clicks change the checked state twice, yet toggle stays silent: listeners have to
        // use clicked.
        QCOMPARE(toggle.count(), 0);
        QCOMPARE(mouseClicked.count(), 0); // the button takes the presses
    }

    void checkWidgetBackground()
    {
        QWidget parent;
        // Host style: a see-through button over the picture.
        parent.setStyleSheet(QStringLiteral("QToolButton#m_btnClick { background: transparent; border: none; }"
                                            "morvu--CheckWidget { background: rgb(255, 255, 255); }"));
        auto* w = new CheckWidget(&parent);
        w->setGeometry(0, 0, 90, 60);
        parent.resize(90, 60);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));

        // Three by two pixels stretched over 90 x 60 make cells of 30 x 30. Point (10, 10) falls
        // in the red cell and (45, 45) in the middle cell of the lower row; (89, 59) is the last
        // pixel and shows that the picture reaches the far corner.
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        picture.setPixel(0, 0, qRgb(255, 0, 0)); // top-left cell red, stretched to 30 x 30
        w->setBackgroundImage(picture);
        QImage image = w->grab().toImage();
        BrenquilTest::saveGrab(w, QStringLiteral("checkwidget-background"));
        QCOMPARE(image.pixelColor(10, 10), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(45, 45), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(89, 59), QColor(0, 0, 255));

        w->setBackgroundImage(QImage()); // null: nothing drawn, no crash
        image = w->grab().toImage();
        // With the picture gone, the white from the host's style sheet shows through the
        // transparent button.
        QCOMPARE(image.pixelColor(45, 45), QColor(255, 255, 255));
    }

    // ---------------------------------------------------------------- Switch

    void switchForm()
    {
        Switch s(nullptr);
        // The object name differs from the class name, so a "#Switcher" selector matches while
        // "#Switch" would not.
        QCOMPARE(s.objectName(), QStringLiteral("Switcher"));
        QCOMPARE(s.size(), QSize(150, 23));
        auto* layout = qobject_cast<QHBoxLayout*>(s.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("horizontalLayout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(layout->indexOf(onButton(&s)), 0);
        QCOMPARE(layout->indexOf(offButton(&s)), 1);
        QCOMPARE(onButton(&s)->text(), QStringLiteral("ON"));
        QCOMPARE(offButton(&s)->text(), QStringLiteral("OFF"));
        QVERIFY(onButton(&s)->isCheckable() && offButton(&s)->isCheckable());

        s.setOnText(QStringLiteral("Yes"));
        s.setOffText(QStringLiteral("No"));
        QCOMPARE(onButton(&s)->text(), QStringLiteral("Yes"));
        QCOMPARE(offButton(&s)->text(), QStringLiteral("No"));
        QPixmap dot(8, 8);
        dot.fill(Qt::green);
        // The second argument is the edge of a square icon: 12 gives 12 x 12.
        s.setOnIcon(QIcon(dot), 12);
        s.setOffIcon(QIcon(dot), 14);
        QCOMPARE(onButton(&s)->iconSize(), QSize(12, 12));
        QCOMPARE(offButton(&s)->iconSize(), QSize(14, 14));
        QVERIFY(!offButton(&s)->icon().isNull());

        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.resize(200, 40);
        // A shown window may be laid out only after the event loop has run, so the first height is
        // polled; once it is right, the other button was laid out with it.
        QTRY_COMPARE(onButton(&s)->height(), 40);
        QCOMPARE(offButton(&s)->height(), 40);
    }

    void switchConstructors_data()
    {
        // An int picks the constructor because the one without a bool can't be expressed as a bool
        // value; it must start switched on.
        QTest::addColumn<int>("form"); // 0: Switch(parent), 1: Switch(true, parent), 2: Switch(false, parent)
        QTest::addColumn<bool>("on");
        QTest::newRow("Switch(parent)") << 0 << true;
        QTest::newRow("Switch(true, parent)") << 1 << true;
        QTest::newRow("Switch(false, parent)") << 2 << false;
    }

    void switchConstructors()
    {
        QFETCH(int, form);
        QFETCH(bool, on);
        QWidget parent;
        Switch* s = form == 0 ? new Switch(&parent) : new Switch(form == 1, &parent);
        QCOMPARE(s->parentWidget(), &parent);
        QCOMPARE(s->isChecked(), on);
        // The property is text, not a bool. It has to agree with isChecked() and with both buttons
        // from construction on, before any signal.
        QCOMPARE(s->property("checked").toString(), on ? QStringLiteral("ON") : QStringLiteral("OFF"));
        QCOMPARE(onButton(s)->isChecked(), on);
        QCOMPARE(offButton(s)->isChecked(), !on);
    }

    void switchClicks()
    {
        Switch s(nullptr);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QStringList log;
        logSwitch(&s, &log);

        QTest::mouseClick(offButton(&s), Qt::LeftButton);
        // The order is part of the contract: text first, then the bool, then the signal for the
        // side. Listeners of the last one already find the new state announced by the others.
        QCOMPARE(log, (QStringList{QStringLiteral("checkedChanged:OFF"), QStringLiteral("signalSwitch:false"),
                                   QStringLiteral("signalOFF")}));
        QVERIFY(!s.isChecked());
        QVERIFY(offButton(&s)->isChecked());
        QVERIFY(!onButton(&s)->isChecked());
        QCOMPARE(s.property("checked").toString(), QStringLiteral("OFF"));

        log.clear();
        // A checkable button left to itself would uncheck on this click and leave neither side
        // checked, so the switch has to hold it down and stay silent.
        QTest::mouseClick(offButton(&s), Qt::LeftButton); // the side already checked
        QVERIFY(log.isEmpty());
        QVERIFY(offButton(&s)->isChecked());
        QVERIFY(!onButton(&s)->isChecked());

        QTest::mouseClick(onButton(&s), Qt::LeftButton);
        QCOMPARE(log, (QStringList{QStringLiteral("checkedChanged:ON"), QStringLiteral("signalSwitch:true"),
                                   QStringLiteral("signalON")}));
        QVERIFY(onButton(&s)->isChecked());
        QVERIFY(!offButton(&s)->isChecked());

        // The slots go the same way; re-applying the state is silent.
        log.clear();
        s.switchOn();
        QVERIFY(log.isEmpty());
        // From on, this goes off and then on again: two real changes with three signals each, six
        // entries in total.
        s.switchOff();
        s.setSwitch(true);
        QCOMPARE(log, (QStringList{QStringLiteral("checkedChanged:OFF"), QStringLiteral("signalSwitch:false"),
                                   QStringLiteral("signalOFF"), QStringLiteral("checkedChanged:ON"),
                                   QStringLiteral("signalSwitch:true"), QStringLiteral("signalON")}));
    }

    void switchPropertyWrite_data()
    {
        QTest::addColumn<bool>("startOn");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        // Only the word "ON" in any letter case switches on. Other text means off, including an
        // empty string and "ON " since blanks aren't trimmed. Every row starts in the opposite
        // state so that the write is a real change.
        QTest::newRow("ON") << false << QStringLiteral("ON") << true;
        QTest::newRow("on") << false << QStringLiteral("on") << true;
        QTest::newRow("oN") << false << QStringLiteral("oN") << true;
        QTest::newRow("OFF") << true << QStringLiteral("OFF") << false;
        QTest::newRow("yes") << true << QStringLiteral("yes") << false;
        QTest::newRow("ON with blank") << true << QStringLiteral("ON ") << false;
        QTest::newRow("empty") << true << QString() << false;
    }

    void switchPropertyWrite()
    {
        QFETCH(bool, startOn);
        QFETCH(QString, text);
        QFETCH(bool, on);
        Switch s(startOn, nullptr);
        QStringList log;
        logSwitch(&s, &log);
        // setProperty returns true only for a declared property; for an unknown name it would add
        // a dynamic one and return false.
        QVERIFY(s.setProperty("checked", text));
        QCOMPARE(s.isChecked(), on);
        QCOMPARE(s.property("checked").toString(), on ? QStringLiteral("ON") : QStringLiteral("OFF"));
        // One change brings exactly three signals, the same set that a click sends.
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.first(), on ? QStringLiteral("checkedChanged:ON") : QStringLiteral("checkedChanged:OFF"));
        // The buttons keep their states until the next setSwitch or click.
        QCOMPARE(onButton(&s)->isChecked(), startOn);
        QCOMPARE(offButton(&s)->isChecked(), !startOn);

        log.clear();
        QVERIFY(s.setProperty("checked", text)); // same state again: silent
        QVERIFY(log.isEmpty());
    }

    void switchRestylesAtOnce()
    {
        QWidget host;
        // Qt doesn't apply property selectors again by itself when the property changes. The
        // colours can only follow the state if the switch has its buttons restyled.
        host.setStyleSheet(
            QStringLiteral("QPushButton { background: rgb(255, 255, 255); border: none; }"
                           "morvu--Switch[checked=\"ON\"] QPushButton#m_btnON { background: rgb(0, 160, 0); }"
                           "morvu--Switch[checked=\"OFF\"] QPushButton#m_btnOFF { background: rgb(200, 0, 0); }"));
        auto* s = new Switch(true, &host);
        s->setGeometry(0, 0, 150, 23);
        host.resize(150, 23);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QColor green(0, 160, 0), red(200, 0, 0), white(255, 255, 255);
        QCOMPARE(centreOf(onButton(s)), green);
        QCOMPARE(centreOf(offButton(s)), white);
        BrenquilTest::saveGrab(s, QStringLiteral("switch-on"));

        QTest::mouseClick(offButton(s), Qt::LeftButton);
        QCOMPARE(centreOf(onButton(s)), white);
        QCOMPARE(centreOf(offButton(s)), red);
        BrenquilTest::saveGrab(s, QStringLiteral("switch-off"));

        // A plain property write signals but leaves the look alone.
        s->setProperty("checked", QStringLiteral("ON"));
        QVERIFY(s->isChecked());
        QCOMPARE(centreOf(offButton(s)), red);
        // The state is already on from the property write, so setSwitch must not return early on
        // an equal state: it still has to bring buttons and colours into line.
        s->setSwitch(true);
        QCOMPARE(centreOf(onButton(s)), green);
        QCOMPARE(centreOf(offButton(s)), white);
    }
};

BRENQUIL_TEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
