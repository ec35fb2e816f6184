/*
 * Checks BaseDialog from the outside: dialogs are shown, driven with simulated clicks and drags,
 * and then asked for signals, results, geometry and child widgets. Inner parts are found by object
 * name, so those names are part of what is tested. Window state and most geometry changes reach a
 * dialog through the window system, which is why tests wait for exposure first and poll with the
 * QTRY macros afterwards. Tests with a _data twin run once per row. Modal cases go through
 * execClicking, and DoneProbe records the results that pass through done().
 */
#include "TestFixture.h"

#include "Dialogs/BaseDialog.h"
#include "controls/Widget.h"
#include "windows/BaseTitle.h"
#include "windows/FramelessResizer_p.h"

#include <QLabel>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using morvu::BaseDialog;

using BrenquilTest::drag;
using BrenquilTest::sendMouse;

namespace {
// Searches below the title bar only. The result is null when no tool button has that name.
QToolButton* titleButton(BaseDialog* d, const char* name)
{
    return d->baseTitle()->findChild<QToolButton*>(QString::fromLatin1(name));
}

// Null once a centre widget has taken the placeholder's place, which centreWidget relies on.
QLabel* placeholder(BaseDialog* d)
{
    return d->findChild<QLabel*>(QStringLiteral("m_labelNULL"));
}

// Runs exec and clicks the named button once the dialog is up.
int execClicking(BaseDialog* d, const std::function<void()>& click)
{
    // exec() blocks, so the click has to be queued beforehand. The zero timer fires as soon as the
    // dialog's own event loop runs.
    QTimer::singleShot(0, d, click);
    return d->exec();
}

// Notes each result before passing it on, which shows whether closing really goes through the
// virtual done().
class DoneProbe : public BaseDialog
{
public:
    using BaseDialog::BaseDialog;
    QList<int> results;
    void done(int r) override
    {
        results << r;
        BaseDialog::done(r);
    }
};
} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructorForms()
    {
        // Declared before the dialogs so that it is destroyed after them. In the other order the
        // host would delete c and d, its children, although they live on the stack.
        QMainWindow host;
        BaseDialog a;          // all-true flag constructor
        BaseDialog b(nullptr); // parent-only
        BaseDialog c(&host);   // a derived widget pointer picks the parent one
        // Two of the flags are false, and two parts have to be missing below: the confirm button
        // and the option button.
        BaseDialog d(true, false, true, true, true, false, true, &host);
        QCOMPARE(c.parentWidget(), static_cast<QWidget*>(&host));
        QVERIFY(c.windowFlags() & Qt::FramelessWindowHint);
        // The mask strips the hint bits, leaving the window type alone to compare.
        QCOMPARE(c.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
        d.show();
        // isVisible() is false for every child of a hidden dialog, so the checks on hidden buttons
        // mean something only once the dialog is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.getConfirmButtom()->isVisible());
        QVERIFY(!d.baseTitle()->optionButtonShow());
        QVERIFY(d.getCancelButtom()->isVisible());
    }

    void interfaceOrder()
    {
        // Dialogs built on this frame address its methods by index.
        const QMetaObject* mo = &BaseDialog::staticMetaObject;
        // moc lists signals first and then the other methods in declaration order. A method with
        // default arguments yields one entry for each way to call it, hence three for
        // setDefaultText. Adding or moving an entry shifts the index of all that follow.
        const QStringList expected{QStringLiteral("signalAppButtonClicked()"),
                                   QStringLiteral("signalOptionButtonClicked()"),
                                   QStringLiteral("signalMinButtonClicked()"),
                                   QStringLiteral("signalMaxButtonClicked()"),
                                   QStringLiteral("signalCloseButtonClicked()"),
                                   QStringLiteral("signalConfirmButtonClicked()"),
                                   QStringLiteral("signalCancelButtonClicked()"),
                                   QStringLiteral("setEnableDefaultConnections(bool,bool,bool,bool,bool)"),
                                   QStringLiteral("setTitle(QString)"),
                                   QStringLiteral("setDefaultText(QString,int,bool)"),
                                   QStringLiteral("setDefaultText(QString,int)"),
                                   QStringLiteral("setDefaultText(QString)"),
                                   QStringLiteral("setConfirmButtonText(QString)"),
                                   QStringLiteral("setCancelButtonText(QString)"),
                                   QStringLiteral("setBottomBarHeight(int)"),
                                   QStringLiteral("setBottomVisible(bool)"),
                                   QStringLiteral("setTitleVisible(bool)"),
                                   QStringLiteral("onConfirmButtonClicked()"),
                                   QStringLiteral("onCancelButtonClicked()"),
                                   QStringLiteral("setCenterMargin(int)"),
                                   QStringLiteral("setCenterMargins(int,int,int,int)"),
                                   QStringLiteral("setWindowAtrrib(bool,bool)"),
                                   QStringLiteral("setResizeAtrrib(bool)"),
                                   QStringLiteral("restoreWindow()")};
        QStringList got;
        // methodOffset() skips the methods inherited from the base classes, so the list covers
        // BaseDialog's own.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            got << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(got, expected);
        // The last entry, restoreWindow(), has to be private, and setResizeAtrrib(bool) before it
        // public.
        QCOMPARE(mo->method(mo->methodCount() - 1).access(), QMetaMethod::Private);
        QCOMPARE(mo->method(mo->methodCount() - 2).access(), QMetaMethod::Public);
    }

    void relayedSignalsComeBeforeReactions()
    {
        BaseDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // All three start as false, so a signal that never arrives fails the test just like one
        // that comes too late.
        bool visibleAtClose = false;
        bool normalAtMin = false;
        bool normalAtMax = false;
        connect(&d, &BaseDialog::signalCloseButtonClicked, this, [&] { visibleAtClose = d.isVisible(); });
        connect(&d, &BaseDialog::signalMinButtonClicked, this, [&] { normalAtMin = !d.isMinimized(); });
        connect(&d, &BaseDialog::signalMaxButtonClicked, this, [&] { normalAtMax = !d.isMaximized(); });
        // The order of clicks matters: the dialog returns to normal after each state change, and
        // close comes last because it hides the window.
        QTest::mouseClick(titleButton(&d, "btnMax"), Qt::LeftButton);
        QTRY_VERIFY(d.isMaximized());
        d.showNormal();
        QTRY_VERIFY(!d.isMaximized());
        QTest::mouseClick(titleButton(&d, "btnMin"), Qt::LeftButton);
        QTRY_VERIFY(d.isMinimized());
        d.showNormal();
        QTest::mouseClick(titleButton(&d, "btnClose"), Qt::LeftButton);
        // Checked without polling, so the dialog has to be hidden by the time the click returns.
        QVERIFY(!d.isVisible());
        QVERIFY(normalAtMax);
        QVERIFY(normalAtMin);
        QVERIFY(visibleAtClose);
    }

    void form()
    {
        BaseDialog d;
        QCOMPARE(d.objectName(), QStringLiteral("BaseDialog"));
        QCOMPARE(d.size(), QSize(400, 475));
        // Passing the name as the message shows which of the looked-up objects is missing.
        for (const char* name : {"verticalLayout_3", "titleLayout", "verticalLayout_2", "BorderLayout",
                                 "horizontalLayout", "layoutMyBtns", "btnLayout"})
            QVERIFY2(d.findChild<QLayout*>(QString::fromLatin1(name)), name);
        for (const char* name : {"mainBorder", "m_BaseDialogBottom", "ToolMainWindow__Statusbar"})
            QVERIFY2(d.findChild<QWidget*>(QString::fromLatin1(name)), name);
        QCOMPARE(d.getConfirmButtom()->objectName(), QStringLiteral("btnConfirm"));
        QCOMPARE(d.getConfirmButtom()->text(), QStringLiteral("Confirm"));
        QCOMPARE(d.getCancelButtom()->text(), QStringLiteral("Cancel"));
        QCOMPARE(placeholder(&d)->text(), QStringLiteral("null content"));
        QCOMPARE(d.toplevelContentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(d.findChild<QStatusBar*>()->size(), QSize(16, 16));
        QVERIFY(d.isEnabledMinConnection() && d.isEnabledMaxConnection() && d.isEnabledCloseConnection());
        QVERIFY(d.isEnabledConfirmConnection() && d.isEnabledCancelConnection());
    }

    // A result of -1 stands for a dialog the button left open, which the test then ends itself.
    // Confirm sends its signal only when its behaviour is off, while cancel and close send theirs
    // in both cases.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("behaviour");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("confirmSignals");
        QTest::addColumn<int>("cancelSignals");
        QTest::addColumn<int>("closeSignals");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("confirm") << "confirm" << true << 1 << 0 << 0 << 0 << false;
        QTest::newRow("confirm off") << "confirm" << false << -1 << 1 << 0 << 0 << true;
        QTest::newRow("cancel") << "cancel" << true << 0 << 0 << 1 << 0 << false;
        QTest::newRow("cancel off") << "cancel" << false << -1 << 0 << 1 << 0 << true;
        QTest::newRow("close") << "close" << true << 0 << 0 << 0 << 1 << false;
        QTest::newRow("close off") << "close" << false << -1 << 0 << 0 << 1 << true;
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(bool, behaviour);
        QFETCH(int, result);
        QFETCH(int, confirmSignals);
        QFETCH(int, cancelSignals);
        QFETCH(int, closeSignals);
        QFETCH(bool, stillOpen);
        // The probe is needed for the last check, and its behaviour switch is set before exec()
        // starts.
        DoneProbe d(nullptr);
        if (button == QLatin1String("confirm"))
            d.setConfirmButtonBehavior(behaviour);
        else if (button == QLatin1String("cancel"))
            d.setCancelButtonBehavior(behaviour);
        else
            d.setCloseBtnBehavior(behaviour);
        QSignalSpy confirm(&d, &BaseDialog::signalConfirmButtonClicked);
        QSignalSpy cancel(&d, &BaseDialog::signalCancelButtonClicked);
        QSignalSpy close(&d, &BaseDialog::signalCloseButtonClicked);
        bool openAfterClick = false;
        const int got = execClicking(&d, [&] {
            // The cast gives both arms of the conditional a common type, since the buttons are of
            // different classes.
            QAbstractButton* b =
                button == QLatin1String("confirm")  ? static_cast<QAbstractButton*>(d.getConfirmButtom())
                : button == QLatin1String("cancel") ? static_cast<QAbstractButton*>(d.getCancelButtom())
                                                    : titleButton(&d, "btnClose");
            QTest::mouseClick(b, Qt::LeftButton);
            openAfterClick = d.isVisible();
            // Without this the "off" rows would never leave exec().
            if (openAfterClick)
                d.done(-1);
        });
        QCOMPARE(got, result);
        QCOMPARE(openAfterClick, stillOpen);
        QCOMPARE(confirm.count(), confirmSignals);
        QCOMPARE(cancel.count(), cancelSignals);
        QCOMPARE(close.count(), closeSignals);
        // Closing ends in the virtual done(0).
        if (!stillOpen && result == 0)
            QCOMPARE(d.results.first(), 0);
    }

    // The reverse of the close button, whose signal comes while the dialog is still visible. The
    // flag starts as true, so a missing signal fails as well.
    void cancelSignalComesAfterClose()
    {
        BaseDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        bool visibleAtSignal = true;
        connect(&d, &BaseDialog::signalCancelButtonClicked, this, [&] { visibleAtSignal = d.isVisible(); });
        QTest::mouseClick(d.getCancelButtom(), Qt::LeftButton);
        QVERIFY(!visibleAtSignal);
    }

    void minimiseAndMaximise()
    {
        BaseDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QSignalSpy min(&d, &BaseDialog::signalMinButtonClicked);
        QSignalSpy max(&d, &BaseDialog::signalMaxButtonClicked);

        // Switching the behaviour off removes the reaction and not the signal: one click is
        // counted and the window stays as it was.
        d.setMinBtnBehavior(false);
        QVERIFY(!d.isEnabledMinConnection());
        QTest::mouseClick(titleButton(&d, "btnMin"), Qt::LeftButton);
        QCOMPARE(min.count(), 1);
        QVERIFY(!d.isMinimized());
        d.setMinBtnBehavior(true);
        d.setMinBtnBehavior(true); // no second connection
        QVERIFY(d.isEnabledMinConnection());
        QTest::mouseClick(titleButton(&d, "btnMin"), Qt::LeftButton);
        QTRY_VERIFY(d.isMinimized());
        d.showNormal();

        // Taken before maximising, to prove that the second click restores the old size and not
        // just the old state.
        const QSize normal = d.size();
        QTest::mouseClick(titleButton(&d, "btnMax"), Qt::LeftButton);
        QTRY_VERIFY(d.isMaximized());
        QTest::mouseClick(titleButton(&d, "btnMax"), Qt::LeftButton);
        QTRY_VERIFY(!d.isMaximized());
        QTRY_COMPARE(d.size(), normal);
        QCOMPARE(max.count(), 2);

        // Turns off all five reactions at once. The third click on the maximise button still
        // raises the signal count from 2 to 3.
        d.setEnableDefaultConnections(false, false, false, false, false);
        QVERIFY(!d.isEnabledMaxConnection() && !d.isEnabledConfirmConnection() && !d.isEnabledCancelConnection());
        QTest::mouseClick(titleButton(&d, "btnMax"), Qt::LeftButton);
        QVERIFY(!d.isMaximized());
        QCOMPARE(max.count(), 3);
    }

    // A slot on the title bar's size report may delete the dialog while the
    // maximise button's change is under way.
    void sizeReportSlotMayDeleteTheDialog_data()
    {
        // Both directions of the button are covered: a normal dialog is maximised by the click, a
        // maximised one is restored.
        QTest::addColumn<bool>("startMaximised");
        QTest::newRow("maximise") << false;
        QTest::newRow("restore") << true;
    }
    void sizeReportSlotMayDeleteTheDialog()
    {
        QFETCH(bool, startMaximised);
        // On the heap because the slot deletes it.
        auto* d = new BaseDialog;
        d->resize(300, 200);
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        if (startMaximised) {
            d->showMaximized();
            // The state flag can change before the new geometry arrives, so the width has to
            // exceed the 300 set above as well.
            QTRY_VERIFY(d->isMaximized() && d->width() > 300);
            // The report of that resize comes first.
            QTest::qWait(0);
        }
        // Turns null when the dialog dies, which is the only way left to observe it. The
        // connection goes with its sender, the title bar, so the slot cannot delete twice.
        QPointer<BaseDialog> dialog(d);
        connect(d->baseTitle(), &morvu::FancyTitle::SignalWndSizeStatusChanged, this, [d] { delete d; });
        QTest::mouseClick(titleButton(d, "btnMax"), Qt::LeftButton);
        // Polled, because the size report may come after the click has returned.
        QTRY_VERIFY(!dialog);
    }

    // The "markers" row has a text that itself holds %1 and %2. Were it put into the template
    // before the size, filling in the size would turn 50%1 into 509. Its expected value is
    // therefore built with the size replaced first.
    void defaultText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("expected");
        const QString plain = QStringLiteral(
            "<html><head/><body><p align=\"center\"><span style=\" font-size:%1pt;\">%2</span></p></body></html>");
        const QString heavy = QStringLiteral(
            "<html><head/><body><p align=\"center\"><span style=\" font-size:%1pt; font-weight:600;\">%2</span></p></body></html>");
        QTest::newRow("bold") << "No device" << 12 << true << heavy.arg(12).arg(QStringLiteral("No device"));
        QTest::newRow("normal") << "No device" << 12 << false << plain.arg(12).arg(QStringLiteral("No device"));
        // Markers inside the caller's text come out verbatim.
        QTest::newRow("markers") << "50%1 and %2" << 9 << false
                                 << QString(plain)
                                        .replace(QStringLiteral("%1pt"), QStringLiteral("9pt"))
                                        .replace(QStringLiteral("%2"), QStringLiteral("50%1 and %2"));
    }

    void defaultText()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(QString, expected);
        BaseDialog d;
        d.setDefaultText(text, size, bold);
        QCOMPARE(placeholder(&d)->text(), expected);
        // The form with text alone shows its argument literally, tags included, so the label has
        // to switch to plain text.
        d.setDefaultText(QStringLiteral("<b>typed</b>"));
        QCOMPARE(placeholder(&d)->text(), QStringLiteral("<b>typed</b>"));
        QCOMPARE(placeholder(&d)->textFormat(), Qt::PlainText);
        // After the plain form the template renders as rich text again.
        d.setDefaultText(text, size, bold);
        QCOMPARE(placeholder(&d)->text(), expected);
        // Left on plain text, the label would show the template's markup instead of rendering it.
        QVERIFY(placeholder(&d)->textFormat() != Qt::PlainText);
    }

    void centreWidget()
    {
        BaseDialog d;
        // The first call creates the widget and removes the placeholder; the next one has to
        // return the same widget.
        QWidget* w = d.getSetupUiWidget();
        QVERIFY(qobject_cast<morvu::Widget*>(w));
        QCOMPARE(d.getSetupUiWidget(), w);
        QVERIFY(!placeholder(&d));
        // With the placeholder gone, both forms have nothing to write to and must leave the centre
        // widget alone.
        d.setDefaultText(QStringLiteral("ignored"), 12, true);
        d.setDefaultText(QStringLiteral("ignored"));
        QCOMPARE(w->parentWidget(), d.findChild<QWidget*>(QStringLiteral("mainBorder")));
        // Installing the owned centre widget again changes nothing.
        d.setCenterWidget(w);
        QCOMPARE(d.getSetupUiWidget(), w);
        auto* border = d.findChild<QLayout*>(QStringLiteral("BorderLayout"));
        QCOMPARE(border->count(), 1);

        // Another widget replaces (and deletes) the previous one.
        QPointer<QWidget> old(w);
        // Created without a parent, as a host would do; setCenterWidget puts it into the layout.
        auto* mine = new QLabel(QStringLiteral("mine"));
        d.setCenterWidget(mine);
        // Checked straight after the call, so the old widget has to be deleted at once and not
        // from the event loop.
        QVERIFY(!old);
        QCOMPARE(border->count(), 1);
        QCOMPARE(border->itemAt(0)->widget(), mine);
        // The host deletes its widget: no dangling pointer left.
        delete mine;
        // Asking again after the host's delete has to give a new widget, with one layout item and
        // none left over from the deleted one.
        QWidget* fresh = d.getSetupUiWidget();
        QVERIFY(fresh);
        QCOMPARE(border->count(), 1);
        // Null empties the centre without putting anything in its place.
        d.setCenterWidget(nullptr);
        QCOMPARE(border->count(), 0);
    }

    // Unlike setCenterWidget, which deletes the widget it replaces, getSetupUiWidget() keeps the
    // host's widget alive and only hides it and takes it out of the layout.
    void setupWidgetAfterHostWidget()
    {
        BaseDialog d;
        auto* a = new QLabel(QStringLiteral("A"));
        d.setCenterWidget(a);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Guards against a silent delete: a raw pointer would not reveal that the label is gone.
        QPointer<QLabel> watch(a);
        QWidget* w = d.getSetupUiWidget();
        QVERIFY(w != a);
        QVERIFY(watch);
        QVERIFY(!a->isVisible());
        auto* border = d.findChild<QLayout*>(QStringLiteral("BorderLayout"));
        QCOMPARE(border->count(), 1);
        QCOMPARE(border->itemAt(0)->widget(), w);
    }

    void grip()
    {
        BaseDialog d;
        d.resize(300, 200);
        auto* grip = d.findChild<QStatusBar*>(QStringLiteral("ToolMainWindow__Statusbar"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!grip->isVisible());
        // Turned on after the first show: visible at once, without a resize.
        d.setResizeAtrrib(true);
        QVERIFY(grip->isVisible());
        // The grip is 16 pixels square and stays 2 pixels clear of the right and bottom edges,
        // hence 18.
        QCOMPARE(grip->pos(), QPoint(d.width() - 18, d.height() - 18));
        d.resize(360, 240);
        // 360 - 18 = 342 and 240 - 18 = 222: the grip follows the corner when the dialog is
        // resized.
        QTRY_COMPARE(grip->pos(), QPoint(342, 222));
        d.setResizeAtrrib(false);
        QVERIFY(!grip->isVisible());

        // The other order, with the grip turned on before the first show: it has to appear, in the
        // right place, together with the dialog.
        BaseDialog early;
        early.setResizeAtrrib(true);
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        auto* g = early.findChild<QStatusBar*>(QStringLiteral("ToolMainWindow__Statusbar"));
        QVERIFY(g->isVisible());
        QCOMPARE(g->pos(), QPoint(early.width() - 18, early.height() - 18));
    }

    void fixedSize()
    {
        BaseDialog d;
        QWidget* centre = d.getSetupUiWidget();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* border = d.findChild<QWidget*>(QStringLiteral("mainBorder"));
        // The bar heights are read from the shown dialog, so the expected sizes below hold for any
        // style or font.
        const int title = d.baseTitle()->height();
        const int bottom = d.getBottomWidget()->height();
        d.SetFixedSize(400, 300);
        QCOMPARE(d.minimumSize(), QSize(400, 300));
        // The fixed size covers the whole dialog, so the border gets what the bars leave. With
        // bars of 30 and 50, for instance, that would be 400 x 220.
        QCOMPARE(border->minimumSize(), QSize(400, 300 - title - bottom));
        const QMargins m = d.findChild<QLayout*>(QStringLiteral("BorderLayout"))->contentsMargins();
        // The centre widget loses the layout margins on top of that, on all four sides.
        QCOMPARE(centre->minimumSize(), QSize(400 - m.left() - m.right(), 300 - title - bottom - m.top() - m.bottom()));
        // A hidden bottom bar no longer takes height, so only the title is subtracted. The second
        // call also covers the QSize form.
        d.setBottomVisible(false);
        d.SetFixedSize(QSize(400, 300));
        QCOMPARE(border->minimumSize(), QSize(400, 300 - title));
    }

    void barsAndButtons()
    {
        BaseDialog d;
        // The spies watch the title bar and not the dialog, which proves that the dialog's setters
        // are passed on to it.
        QSignalSpy title(d.baseTitle(), &morvu::BaseTitle::signalTitleChanged);
        QSignalSpy close(d.baseTitle(), &morvu::BaseTitle::signalCloseButtonShowChanged);
        d.setTitle(QStringLiteral("Export"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Export"));
        QCOMPARE(d.baseTitle()->title(), QStringLiteral("Export"));
        QCOMPARE(title.count(), 1);
        d.setCloseButtonVisible(false);
        QCOMPARE(close.count(), 1);
        d.setConfirmButtonText(QStringLiteral("Save"));
        d.setCancelButtonText(QStringLiteral("Back"));
        QCOMPARE(d.getConfirmButtom()->text(), QStringLiteral("Save"));
        d.setBottomBarHeight(64);
        QCOMPARE(d.getBottomWidget()->height(), 64);
        d.setCenterMargins(1, 2, 3, 4);
        QCOMPARE(d.findChild<QLayout*>(QStringLiteral("BorderLayout"))->contentsMargins(), QMargins(1, 2, 3, 4));
        d.setCenterMargin(7);
        QCOMPARE(d.findChild<QLayout*>(QStringLiteral("BorderLayout"))->contentsMargins(), QMargins(7, 7, 7, 7));
        auto* extra = new QPushButton(QStringLiteral("Apply"));
        d.addBottomBarButton(extra);
        // Has to be announced before the call that logs it. Qt Test fails the test if the message
        // does not come, so this also checks that null is reported.
        QTest::ignoreMessage(QtDebugMsg, "BaseDialog::addBottomBarButton: null button ignored");
        d.addBottomBarButton(nullptr);
        d.addTitleButton(new QToolButton);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Positions are meaningful only after the layout has run, so this waits for the shown
        // dialog. An added button goes to the left of confirm.
        QVERIFY(extra->x() < d.getConfirmButtom()->x());
        d.setConfirmButtonEnable(false);
        // Disabling must not hide the button.
        QVERIFY(d.getConfirmButtom()->isVisible() && !d.getConfirmButtom()->isEnabled());
        d.setCancelButtonVisible(false);
        QVERIFY(!d.getCancelButtom()->isVisible());
        BrenquilTest::saveGrab(&d, QStringLiteral("basedialog"));
    }

    // The expected rectangle holds changes and not a geometry. In the "left" row the edge moves by
    // -30, so x drops by 30 and the width grows by 30, which keeps the right edge in place.
    void edgeResizing_data()
    {
        QTest::addColumn<QPoint>("from"); // in dialog coordinates, -1 = right/bottom edge
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QRect>("expected"); // relative change of the geometry
        QTest::newRow("right") << QPoint(-1, 200) << QPoint(40, 0) << QRect(0, 0, 40, 0);
        QTest::newRow("left") << QPoint(0, 200) << QPoint(-30, 0) << QRect(-30, 0, 30, 0);
        QTest::newRow("bottom") << QPoint(150, -1) << QPoint(0, 25) << QRect(0, 0, 0, 25);
        QTest::newRow("corner") << QPoint(-1, -1) << QPoint(20, 30) << QRect(0, 0, 20, 30);
        // A press well inside the dialog is no resize, so nothing may change.
        QTest::newRow("inside") << QPoint(150, 200) << QPoint(20, 30) << QRect(0, 0, 0, 0);
    }

    void edgeResizing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, delta);
        QFETCH(QRect, expected);
        BaseDialog d;
        d.setGeometry(100, 100, 400, 475);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Read after the show, in case the window system placed the dialog elsewhere than asked.
        const QRect start = d.geometry();
        // With a width of 400, a from.x() of -1 becomes 399, the last column inside the dialog.
        const QPoint local(from.x() < 0 ? d.width() - 1 : from.x(), from.y() < 0 ? d.height() - 1 : from.y());
        const QPoint global = d.mapToGlobal(local);
        drag(&d, global, global + delta);
        const QRect want(start.x() + expected.x(), start.y() + expected.y(), start.width() + expected.width(),
                         start.height() + expected.height());
        QTRY_COMPARE(d.geometry(), want);
    }

    void resizeSwitchesAndLimits()
    {
        BaseDialog d;
        d.setGeometry(100, 100, 400, 475);
        d.setMaximumWidth(420);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint edge = d.mapToGlobal(QPoint(d.width() - 1, 200));
        drag(&d, edge, edge + QPoint(100, 0));
        // The drag asks for 500, but the maximum width stops it at 420.
        QTRY_COMPARE(d.width(), 420);

        // Resize off, moving on: the edge press moves the dialog.
        d.setWindowAtrrib(true, false);
        const QPoint pos = d.pos();
        // Worked out again because the edge has moved: at a width of 420 it lies at x = 419.
        const QPoint inside = d.mapToGlobal(QPoint(d.width() - 1, 200));
        drag(&d, inside, inside + QPoint(15, 10));
        QTRY_COMPARE(d.pos(), pos + QPoint(15, 10));
        QCOMPARE(d.width(), 420);

        // A fixed-size dialog offers no edges.
        d.setWindowAtrrib(false, true);
        // Resizing is switched back on above, so equal minimum and maximum sizes are all that can
        // stop the drag.
        d.setFixedSize(300, 300);
        QTRY_COMPARE(d.size(), QSize(300, 300));
        const QPoint fixedEdge = d.mapToGlobal(QPoint(d.width() - 1, d.height() - 1));
        drag(&d, fixedEdge, fixedEdge + QPoint(50, 50));
        QCOMPARE(d.size(), QSize(300, 300));
    }

    void noResizingWhileMaximised()
    {
        BaseDialog d;
        d.setGeometry(100, 100, 400, 475);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.showMaximized();
        QTRY_VERIFY(d.isMaximized());
        const QRect maximised = d.geometry();
        const QPoint edge = d.mapToGlobal(QPoint(d.width() - 1, d.height() / 2));
        // Dragged inwards, as a resize that got through would then show up as a narrower window.
        drag(&d, edge, edge - QPoint(80, 0));
        QCOMPARE(d.geometry(), maximised);
    }

    void titlePressesStayDrags()
    {
        BaseDialog d;
        d.setGeometry(100, 100, 400, 475);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QSize size = d.size();
        const QPoint pos = d.pos();
        // The title's top row lies in the resize band, but the title takes the press.
        const QPoint grab = d.baseTitle()->mapToGlobal(QPoint(100, 1));
        // The drag goes to the title bar and not to the dialog, just as a real press there would.
        // The dialog has to move by the full distance and keep its size.
        drag(d.baseTitle(), grab, grab + QPoint(30, 20));
        QTRY_COMPARE(d.pos(), pos + QPoint(30, 20));
        QCOMPARE(d.size(), size);
    }
};

// The test class is declared in a source file, so its moc output has to be included here, after
// the class, for the Q_OBJECT parts to be defined.
BRENQUIL_TEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
