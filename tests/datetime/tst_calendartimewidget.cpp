// The calendar-with-time widget and the three calendar pop-ups: Confirm's
// value check, the time grids, and how the pop-ups close and what they report.
#include "TestFixture.h"

#include "PickerTestSupport.h"

#include "controls/PushButton.h"
#include "core/CommonFunctions.h"
#include "datetime/CalendarPopup_p.h"
#include "datetime/CalendarTimeWidget.h"
#include "datetime/TimeEditPopup_p.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>

using morvu::BeginEndCalendarTimePopup;
using morvu::CalendarTimePopup;
using morvu::CalendarTimeWidget;
using morvu::CalendarWidget;
using morvu::ComplexCalendarTimePopup;
using morvu::TimeEdit;
using namespace PickerTest;

namespace {

// Compared word for word with the notice that a refused range raises.
const QString kRefusal = QStringLiteral("The start time should be earlier than the end time.");

// Gives the first calendar that findChild() meets. In the range pop-up, which has two,
// beginEndPopup() uses it for the begin side and looks up the end side by name.
CalendarWidget* calendarOf(QWidget* w)
{
    return w->findChild<CalendarWidget*>();
}

// The name is a parameter because the range pop-up has a second field, m_pEndTimeEdit.
TimeEdit* timeEditOf(QWidget* w, const char* name = "m_pTimeEdit")
{
    return w->findChild<TimeEdit*>(QLatin1String(name));
}

// Looks the button up by name as a plain QWidget, so it serves each widget here that has a Confirm
// button, whatever the button's class.
void clickConfirm(QWidget* w)
{
    QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("m_pConfirmBtn")), Qt::LeftButton);
}

// Moved before it is shown, so its place on the screen is known and the tests can compute points
// outside it. Being exposed is not enough: Qt sends input to the active pop-up, so this one has to
// be it.
bool showPopup(QWidget* popup, const QPoint& at = QPoint(100, 100))
{
    popup->move(at);
    popup->show();
    return QTest::qWaitForWindowExposed(popup) && QApplication::activePopupWidget() == popup;
}

// A press (and release) outside the pop-up, delivered the way the platform
// delivers it, so Qt's pop-up handling (close, replay) runs. QTest notes that
// the point is outside the pop-up's window; that is the point.
void pressOutside(QWidget* popup, const QPoint& global)
{
    // There is no window handle until the native window exists, so the pop-up must have been shown
    // before.
    QWindow* window = popup->windowHandle();
    // Relative to the pop-up, so a point outside comes out negative or beyond its size. A pop-up
    // at (100, 100) and a press at (80, 80) give (-20, -20).
    const QPoint local = popup->mapFromGlobal(global);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
}

// Adds "hidden" to the recorder when the watched widget hides.
class HideWatcher : public QObject
{
public:
    // Give it the recorder's own list, and the hide takes its place in the same sequence as the
    // signals. The list is borrowed and has to outlive the watcher.
    HideWatcher(QWidget* watched, QStringList* names) : m_names(names) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            *m_names << QStringLiteral("hidden");
        // False passes the event on, so watching does not change how the widget hides.
        return false;
    }

private:
    QStringList* m_names;
};

// True if the local time zone skips 02:30 on 31 March 2024, as Central European time does when the
// clocks go from 02:00 to 03:00. Other zones with the same jump pass too.
bool berlin()
{
    return !QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::LocalTime).isValid();
}

} // namespace

// Lets a test data column hold meta-object pointers, since columns need types known to the
// meta-type system.
Q_DECLARE_METATYPE(const QMetaObject*)

class TestCalendarTimeWidget : public QObject
{
    Q_OBJECT

private:
    // Owner of each case's widgets and notices; deleted after the case.
    QWidget* window()
    {
        // Made on first use. Once cleanup() has deleted the window the QPointer is null, so the
        // next case gets a new one and not a dangling pointer.
        if (!m_window) {
            m_window = new QWidget;
            m_window->resize(400, 300);
            m_window->show();
            // Only a warning, because QVERIFY returns without a value and cannot be used in a
            // function that returns a pointer.
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("window not exposed");
        }
        return m_window;
    }

    CalendarTimeWidget* makeWidget()
    {
        auto* w = new CalendarTimeWidget(window());
        w->move(10, 10);
        // As a host's layout would: the form's 198 pixels are less than the
        // calendar and the time row need.
        w->adjustSize();
        pinFirstDay(w);
        w->show();
        return w;
    }

    QPointer<QWidget> m_window;

private Q_SLOTS:
    void cleanup();
    void interface_data();
    void interface();
    void form();
    void confirm_data();
    void confirm();
    void getDateTimeKeepsTimeSpec();
    void timeGrids();
    void complexPopupConfirm();
    void complexPopupPressOutside();
    void calendarPopup_data();
    void calendarPopup();
    void calendarPopupMask();
    void beginEndPopup_data();
    void beginEndPopup();
    void beginEndPopupPressOutside();
    void deleteWhileOpen_data();
    void deleteWhileOpen();
    void screenshots();
};

void TestCalendarTimeWidget::cleanup()
{
    // A failed check leaves its case at once, perhaps with a pop-up still open that would take the
    // input of the next case, so it is closed first.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Takes the case's child widgets with it. In a case that never called window() the pointer is
    // null, and deleting null does nothing.
    delete m_window;
}

// The lists pin down methods, access and order. Connections made by name are looked up at run
// time, so a renamed signal or slot would still compile and only fail to connect.
void TestCalendarTimeWidget::interface_data()
{
    QTest::addColumn<const QMetaObject*>("meta");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("methods");
    QTest::newRow("CalendarTimeWidget") << &CalendarTimeWidget::staticMetaObject << "morvu::CalendarTimeWidget"
                                        << QStringList{"signal SignalDateChanged(QDateTime)",
                                                       "signal SignalClickedConfirmBtn()",
                                                       "private slot OnClickedTimeEdit()",
                                                       "private slot OnClickedConfirmBtn()",
                                                       "private slot OnHidePopupTimeWnd()"};
    // Its own slot of the same name, reached from the relayed click.
    QTest::newRow("ComplexCalendarTimePopup")
        << &ComplexCalendarTimePopup::staticMetaObject << "morvu::ComplexCalendarTimePopup"
        << QStringList{"private slot OnClickedConfirmBtn()"};
    QTest::newRow("BeginEndCalendarTimePopup")
        << &BeginEndCalendarTimePopup::staticMetaObject << "morvu::BeginEndCalendarTimePopup"
        << QStringList{"private slot OnClickedConfirmBtn()"};
    // The date edit connects to these by name.
    QTest::newRow("CalendarTimePopup") << &CalendarTimePopup::staticMetaObject << "morvu::CalendarTimePopup"
                                       << QStringList{"signal activated(QDate)",
                                                      "signal newDateSelected(QDate)",
                                                      "signal hidingCalendar(QDate)",
                                                      "signal resetButton()",
                                                      "private slot dateSelected(QDate)",
                                                      "private slot dateSelectionChanged()"};
}

void TestCalendarTimeWidget::interface()
{
    QFETCH(const QMetaObject*, meta);
    QFETCH(QString, className);
    QFETCH(QStringList, methods);
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    // The lists are compared as a whole, so an added or reordered method fails as well as a
    // missing one.
    QCOMPARE(ownMethods(meta), methods);
}

void TestCalendarTimeWidget::form()
{
    CalendarTimeWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("CalendarTimeWidgetClassUi"));
    // Minimum and maximum are equal, so the width is fixed and a layout cannot stretch the widget.
    QCOMPARE(w.width(), 191);
    QCOMPARE(w.minimumWidth(), 191);
    QCOMPARE(w.maximumWidth(), 191);
    QVERIFY(calendarOf(&w)->IsHeaderVisible());
    QCOMPARE(calendarOf(&w)->objectName(), QStringLiteral("m_pCalendarWidget"));
    auto* confirmBtn = w.findChild<morvu::PushButton*>(QStringLiteral("m_pConfirmBtn"));
    QVERIFY(confirmBtn);
    // findChild() also accepts derived classes, so this makes sure that the button is not a
    // CommandButton.
    QVERIFY(!qobject_cast<morvu::CommandButton*>(confirmBtn));
    QCOMPARE(confirmBtn->text(), QStringLiteral("Confirm"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Time:"));
    // The widget is not shown in this case, so isVisible() would be false. isVisibleTo() tells
    // whether the frame would appear together with the widget.
    QVERIFY(w.findChild<QFrame*>(QStringLiteral("m_pTimeBgFrame"))->isVisibleTo(&w));
    auto* grid = w.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->contentsMargins(), QMargins(0, 0, 0, 4));
    QCOMPARE(grid->verticalSpacing(), 0);
    QVERIFY(w.findChild<QLayout*>(QStringLiteral("horizontalLayout_2")));
    QVERIFY(w.findChild<QLayout*>(QStringLiteral("gridLayout_2")));
    QVERIFY(timeEditOf(&w));
}

// An invalid handedIn, pickDay or pickTime means that confirm() leaves that step out. An invalid
// reported means that Confirm is expected to send no value.
void TestCalendarTimeWidget::confirm_data()
{
    QTest::addColumn<QDateTime>("handedIn");
    QTest::addColumn<QDate>("pickDay");
    QTest::addColumn<QTime>("pickTime");
    QTest::addColumn<QDateTime>("reported");

    const QDateTime morning(QDate(2024, 3, 5), QTime(8, 30), Qt::LocalTime);
    // Nothing handed in: a null value never equals a valid one.
    QTest::newRow("fresh") << QDateTime() << QDate() << QTime()
                           << QDateTime(QDate::currentDate(), QTime(0, 0), Qt::LocalTime);
    // The fields still read 5 March 08:30, equal to the value handed in, so there is nothing to
    // report.
    QTest::newRow("unchanged") << morning << QDate() << QTime() << QDateTime();
    QTest::newRow("a minute later") << morning << QDate() << QTime(8, 31)
                                    << QDateTime(QDate(2024, 3, 5), QTime(8, 31), Qt::LocalTime);
    // Picking a day keeps the time: 08:30 moves along to 9 March.
    QTest::newRow("another day") << morning << QDate(2024, 3, 9) << QTime()
                                 << QDateTime(QDate(2024, 3, 9), QTime(8, 30), Qt::LocalTime);
    // The value check is the only one: no range is checked.
    QTest::newRow("the past") << morning << QDate(2024, 3, 1) << QTime(0, 0)
                              << QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime);
    // 2024-03-31 02:30 does not exist in Berlin.
    QTest::newRow("in the daylight-saving gap")
        << QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::LocalTime) << QDate() << QTime(2, 30) << QDateTime();
}

void TestCalendarTimeWidget::confirm()
{
    QFETCH(QDateTime, handedIn);
    QFETCH(QDate, pickDay);
    QFETCH(QTime, pickTime);
    QFETCH(QDateTime, reported);
    // In a zone without the gap 02:30 is an ordinary time and would be reported, so the row would
    // fail for the wrong reason.
    if (QByteArray(QTest::currentDataTag()).contains("gap") && !berlin())
        QSKIP("needs TZ=Europe/Berlin, which CTest sets");

    CalendarTimeWidget* w = makeWidget();
    if (handedIn.isValid())
        w->SetDateTime(handedIn);
    if (pickDay.isValid())
        clickDay(calendarOf(w), pickDay);
    if (pickTime.isValid())
        timeEditOf(w)->setTime(pickTime);

    // Connected after the picks, so just what Confirm sends is counted. The spy keeps the values,
    // while the recorder keeps the order of the two signals.
    QSignalSpy changed(w, &CalendarTimeWidget::SignalDateChanged);
    Recorder order;
    order.watch(w, &CalendarTimeWidget::SignalDateChanged, QStringLiteral("changed"));
    order.watch(w, &CalendarTimeWidget::SignalClickedConfirmBtn, QStringLiteral("clicked"));
    clickConfirm(w);
    // The second click reports the same value again. Confirming does not replace the value handed
    // in, so 08:31 is compared with 08:30 both times.
    clickConfirm(w);
    if (reported.isValid()) {
        QCOMPARE(order.names, QStringList({"changed", "clicked", "changed", "clicked"}));
        QCOMPARE(changed.at(0).at(0).toDateTime(), reported);
        QCOMPARE(changed.at(1).at(0).toDateTime(), reported);
    } else {
        // The click is signalled even when no value is, so a receiver must not take it as a sign
        // of a new value.
        QCOMPARE(order.names, QStringList({"clicked", "clicked"}));
    }
    // This widget raises no notice of its own.
    QVERIFY(noticeText(window()).isEmpty());
}

// GetDateTime() writes date and time into the caller's object and leaves its time spec alone. The
// local 08:30:15 comes back as 08:30:15 UTC without conversion, so the caller has to pass in an
// object with the spec it wants.
void TestCalendarTimeWidget::getDateTimeKeepsTimeSpec()
{
    CalendarTimeWidget w;
    w.SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15), Qt::LocalTime));
    QDateTime utc(QDate(2000, 1, 1), QTime(23, 0), Qt::UTC);
    w.GetDateTime(utc);
    QCOMPARE(utc.timeSpec(), Qt::UTC);
    QCOMPARE(utc.date(), QDate(2024, 3, 5));
    QCOMPARE(utc.time(), QTime(8, 30, 15));
}

void TestCalendarTimeWidget::timeGrids()
{
    CalendarTimeWidget* w = makeWidget();
    // Hour, minute and second all differ, so a grid that read the wrong section would show.
    w->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 35, 20), Qt::LocalTime));
    TimeEdit* edit = timeEditOf(w);
    // True if the grid sits directly above the field with their right edges lined up. If the
    // field's top right pixel is (150, 200) and the grid is 100 by 80, the grid starts at (50,
    // 120) and its last row is 199. Its last column is 149, because topRight() names the last
    // pixel inside the field.
    const auto above = [w, edit](QWidget* grid) {
        const QPoint editTopRight = edit->parentWidget()->mapTo(w, edit->geometry().topRight());
        return grid->pos() == editTopRight - QPoint(grid->width(), grid->height());
    };

    // The sections count from 0: hour, minute, second.
    QVERIFY(clickSection(edit, 0));
    auto* hour = w->findChild<morvu::HourTimeEditPopup*>();
    QVERIFY(hour && hour->isVisible() && hour->parentWidget() == w);
    QVERIFY(above(hour));
    QCOMPARE(selectedCell(hour), QStringLiteral("8"));
    pressCell(hour, 2, 1);
    QVERIFY(!hour->isVisible());
    // Only the hour follows the pressed cell; the 35 minutes and 20 seconds stay.
    QCOMPARE(edit->time(), QTime(13, 35, 20));

    QVERIFY(clickSection(edit, 2));
    auto* minute = w->findChild<morvu::MinuteTimeEditPopup*>();
    QVERIFY(minute && minute->isVisible());
    QVERIFY(above(minute));
    // The seconds use the minute grid's class as well. The selected cell is 20, from the seconds,
    // and not 35.
    QCOMPARE(selectedCell(minute), QStringLiteral("20"));
    QVERIFY(clickSection(edit, 0));
    QVERIFY(hour->isVisible());
    // Opening one grid closes the other, so at most one covers the calendar.
    QVERIFY(!minute->isVisible());

    // A day, a page change, a press on the widget and hiding it all close it.
    clickDay(calendarOf(w), QDate(2024, 3, 6));
    QVERIFY(!hour->isVisible());
    // Each way of closing needs an open grid to start from, so one is opened again before each
    // step.
    QVERIFY(clickSection(edit, 0));
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
    QVERIFY(!hour->isVisible());
    QVERIFY(clickSection(edit, 1));
    // Left of Confirm: the spacer's place.
    const QPoint background(5, w->findChild<QWidget*>(QStringLiteral("m_pConfirmBtn"))->geometry().center().y());
    // A child at this point would receive the click instead, and the press on the widget itself
    // would go untested.
    QVERIFY(!w->childAt(background));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, background);
    QVERIFY(!minute->isVisible());
    QVERIFY(clickSection(edit, 1));
    w->hide();
    // isVisible() would be false simply because the parent is hidden. isHidden() shows that the
    // grid itself was closed, so it does not come back when the widget is shown again.
    QVERIFY(minute->isHidden());
    // After all these openings there is still one grid of each kind: they are reused, which is why
    // the pointers fetched above stay good.
    QCOMPARE(w->findChildren<morvu::HourTimeEditPopup*>().size(), 1);
    QCOMPARE(w->findChildren<morvu::MinuteTimeEditPopup*>().size(), 1);
}

void TestCalendarTimeWidget::complexPopupConfirm()
{
    auto* popup = new ComplexCalendarTimePopup(window());
    pinFirstDay(popup);
    QVERIFY(popup->isWindow());
    QVERIFY(popup->windowFlags() & Qt::Popup);
    // Fonts and palettes do not normally pass from a parent to a child that is a window. This
    // attribute lets them through.
    QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
    popup->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30), Qt::LocalTime));
    QVERIFY(showPopup(popup));

    // The value is checked before the pop-up closes on the relayed click.
    Recorder order;
    order.watch(popup, &CalendarTimeWidget::SignalDateChanged, QStringLiteral("changed"));
    order.watch(popup, &CalendarTimeWidget::SignalClickedConfirmBtn, QStringLiteral("clicked"));
    HideWatcher hides(popup, &order.names);
    // Unchanged: no value, but it closes all the same.
    clickConfirm(popup);
    // The hide comes before the click is recorded, so code connected from outside finds the pop-up
    // already closed.
    QCOMPARE(order.names, QStringList({"hidden", "clicked"}));
    QVERIFY(!popup->isVisible());

    QVERIFY(showPopup(popup));
    timeEditOf(popup)->setTime(QTime(8, 31));
    // Cleared after the time was set, so just the effects of Confirm are left to compare.
    order.names.clear();
    clickConfirm(popup);
    // The value is out before the pop-up hides, and the click comes last.
    QCOMPARE(order.names, QStringList({"changed", "hidden", "clicked"}));
    QVERIFY(!popup->isVisible());
}

// Closing by a press outside works as a cancel: the open hour grid goes too, and no value is
// reported.
void TestCalendarTimeWidget::complexPopupPressOutside()
{
    auto* popup = new ComplexCalendarTimePopup(window());
    QVERIFY(showPopup(popup));
    QVERIFY(clickSection(timeEditOf(popup), 0));
    auto* hour = popup->findChild<morvu::HourTimeEditPopup*>();
    QVERIFY(hour && hour->isVisible());
    QSignalSpy changed(popup, &CalendarTimeWidget::SignalDateChanged);
    pressOutside(popup, popup->geometry().bottomRight() + QPoint(30, 30));
    QVERIFY(!popup->isVisible());
    QVERIFY(!hour->isVisible());
    QCOMPARE(changed.count(), 0);
}

// The three lists are what newDateSelected, activated and hidingCalendar should send. Escape after
// three steps to the right from 5 March has followed 6, 7 and 8 March, then reports the 5th, so
// the receiver can go back. A click gives the same day in the first two lists and nothing in the
// third.
void TestCalendarTimeWidget::calendarPopup_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<QDate>>("followed");
    QTest::addColumn<QList<QDate>>("activated");
    QTest::addColumn<QList<QDate>>("hiding");

    const QDate opened(2024, 3, 5);
    QTest::newRow("keys, then Escape") << "escape"
                                       << QList<QDate>{QDate(2024, 3, 6), QDate(2024, 3, 7), QDate(2024, 3, 8)}
                                       << QList<QDate>{} << QList<QDate>{opened};
    QTest::newRow("a day clicked") << "click" << QList<QDate>{QDate(2024, 3, 9)} << QList<QDate>{QDate(2024, 3, 9)}
                                   << QList<QDate>{};
    QTest::newRow("Escape at once") << "escapeOnly" << QList<QDate>{} << QList<QDate>{} << QList<QDate>{opened};
}

void TestCalendarTimeWidget::calendarPopup()
{
    QFETCH(QString, how);
    QFETCH(QList<QDate>, followed);
    QFETCH(QList<QDate>, activated);
    QFETCH(QList<QDate>, hiding);

    auto* popup = new CalendarTimePopup(window());
    pinFirstDay(popup);
    QVERIFY(popup->windowFlags() & Qt::Popup);
    QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
    QCOMPARE(popup->size(), QSize(191, 200));
    // The range goes first, so the date is set within the bounds that will apply.
    popup->SetDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    popup->SetDate(QDate(2024, 3, 5));
    QCOMPARE(calendarOf(popup)->GetSelectedDate(), QDate(2024, 3, 5));
    QCOMPARE(calendarOf(popup)->GetMinimumDate(), QDate(2024, 1, 1));
    QCOMPARE(calendarOf(popup)->GetMaximumDate(), QDate(2024, 12, 31));
    QVERIFY(showPopup(popup));

    QList<QDate> gotFollowed;
    QList<QDate> gotActivated;
    QList<QDate> gotHiding;
    connect(popup, &CalendarTimePopup::newDateSelected, popup, [&](QDate d) { gotFollowed << d; });
    connect(popup, &CalendarTimePopup::activated, popup, [&](QDate d) { gotActivated << d; });
    connect(popup, &CalendarTimePopup::hidingCalendar, popup, [&](QDate d) { gotHiding << d; });
    // Only counted, because the signal has no arguments.
    QSignalSpy reset(popup, &CalendarTimePopup::resetButton);

    // Key presses go to the focus widget. The pop-up has to take the focus when it opens, or the
    // keys would never reach it.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY(popup->isAncestorOf(focus));
    if (how == QLatin1String("escape")) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focus, Qt::Key_Right);
        QVERIFY(popup->isVisible());
        // Asked for again, in case the arrow keys moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == QLatin1String("escapeOnly")) {
        QTest::keyClick(focus, Qt::Key_Escape);
    } else {
        clickDay(calendarOf(popup), QDate(2024, 3, 9));
    }
    QVERIFY(!popup->isVisible());
    QCOMPARE(gotFollowed, followed);
    QCOMPARE(gotActivated, activated);
    QCOMPARE(gotHiding, hiding);
    // At least one is required; the exact number is left open.
    QVERIFY(reset.count() >= 1);
}

// Only the top corners are cut away; the bottom ones stay square. At 191 by 200 the last pixel is
// (190, 199), so the corner checks use 190 and 199.
void TestCalendarTimeWidget::calendarPopupMask()
{
    CalendarTimePopup popup(nullptr);
    const QRegion mask = popup.mask();
    QCOMPARE(mask, morvu::RoundedTopRect(QRect(0, 0, 191, 200), 2));
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(190, 0)));
    QVERIFY(mask.contains(QPoint(0, 199)));
    QVERIFY(mask.contains(QPoint(190, 199)));
    QVERIFY(mask.contains(QPoint(95, 0)));
}

// The begin date is 5 March in each row. By date alone the same day is refused, so the end has to
// be strictly later. The rows with time use the day before and the day after, which settles the
// result whatever the two time fields hold.
void TestCalendarTimeWidget::beginEndPopup_data()
{
    QTest::addColumn<bool>("withTime");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("refused");
    QTest::newRow("date only, refused") << false << QDate(2024, 3, 5) << true;
    QTest::newRow("date only, accepted") << false << QDate(2024, 3, 6) << false;
    QTest::newRow("with time, refused") << true << QDate(2024, 3, 4) << true;
    QTest::newRow("with time, accepted") << true << QDate(2024, 3, 6) << false;
}

void TestCalendarTimeWidget::beginEndPopup()
{
    QFETCH(bool, withTime);
    QFETCH(QDate, end);
    QFETCH(bool, refused);

    auto* popup = new BeginEndCalendarTimePopup(withTime, window());
    pinFirstDay(popup);
    QVERIFY(popup->windowFlags() & Qt::Popup);
    QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
    QVERIFY(showPopup(popup));
    calendarOf(popup)->SetSelectedDate(QDate(2024, 3, 5));
    popup->findChild<CalendarWidget*>(QStringLiteral("m_pEndCalendarWidget"))->SetSelectedDate(end);

    Recorder order;
    // Both signals are recorded under one name, because withTime decides which is sent. The list
    // expected below allows exactly one of them.
    order.watch(popup, &morvu::BeginEndCalendarWidget::SignalDateTimeChanged, QStringLiteral("range"));
    order.watch(popup, &morvu::BeginEndCalendarWidget::SignalDateChanged, QStringLiteral("range"));
    order.watch(popup, &morvu::BeginEndCalendarWidget::SignalClickedConfirmBtn, QStringLiteral("clicked"));
    HideWatcher hides(popup, &order.names);
    clickConfirm(popup);
    // The pop-up closes whether the range is accepted or refused, so a refused one has to be
    // entered by opening it again.
    QVERIFY(!popup->isVisible());
    if (refused) {
        QCOMPARE(order.names, QStringList({"hidden", "clicked"}));
        QVERIFY(morvu::InformationDlg::IsShown());
        // The notice stays on screen after the pop-up closed.
        QCOMPARE(noticeText(window()), kRefusal);
    } else {
        QCOMPARE(order.names, QStringList({"range", "hidden", "clicked"}));
        QVERIFY(noticeText(window()).isEmpty());
    }
}

// The grid is opened on the end field here, so closing has to reach the grids of the second field
// as well.
void TestCalendarTimeWidget::beginEndPopupPressOutside()
{
    auto* popup = new BeginEndCalendarTimePopup(true, window());
    QVERIFY(showPopup(popup));
    QVERIFY(clickSection(timeEditOf(popup, "m_pEndTimeEdit"), 1));
    auto* minute = popup->findChild<morvu::MinuteTimeEditPopup*>();
    QVERIFY(minute && minute->isVisible());
    pressOutside(popup, popup->geometry().topLeft() - QPoint(20, 20));
    QVERIFY(!popup->isVisible());
    QVERIFY(!minute->isVisible());
    // Tells Qt not to replay the closing press, so it does not also act on the widget under the
    // pointer.
    QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
}

// The number picks the class that deleteWhileOpen() creates. The calendar pop-up is the one kind
// without a time grid.
void TestCalendarTimeWidget::deleteWhileOpen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("calendar-with-time widget, grid open") << 0;
    QTest::newRow("calendar-with-time pop-up, grid open") << 1;
    QTest::newRow("calendar pop-up") << 2;
    QTest::newRow("range pop-up, grid open") << 3;
}

void TestCalendarTimeWidget::deleteWhileOpen()
{
    QFETCH(int, kind);
    // An owner in between, so the shown widget dies through its parent while the case's window
    // stays.
    QWidget* owner = new QWidget(window());
    QWidget* shown = nullptr;
    switch (kind) {
    case 0:
        shown = new CalendarTimeWidget(owner);
        // A child added to a window that is already visible stays hidden until it is shown itself,
        // and this owner holds an embedded widget. The pop-ups are windows of their own and do not
        // need it.
        owner->show();
        break;
    case 1:
        shown = new ComplexCalendarTimePopup(owner);
        break;
    case 2:
        shown = new CalendarTimePopup(owner);
        break;
    default:
        shown = new BeginEndCalendarTimePopup(true, owner);
        break;
    }
    // showPopup() demands an active pop-up, which the embedded widget never becomes.
    if (kind == 0)
        shown->show();
    else
        QVERIFY(showPopup(shown));
    if (kind != 2) {
        QVERIFY(clickSection(shown->findChild<TimeEdit*>(), 0));
        QVERIFY(shown->findChild<morvu::HourTimeEditPopup*>()->isVisible());
    }
    QPointer<QWidget> guard(shown);
    delete owner;
    QVERIFY(!guard);
    // Runs what is still queued, so an event or call left over for a deleted widget shows up here.
    QCoreApplication::processEvents();
    // Qt sends input to the active pop-up, so a deleted one must not stay registered.
    QVERIFY(!QApplication::activePopupWidget());
}

void TestCalendarTimeWidget::screenshots()
{
    CalendarTimeWidget* w = makeWidget();
    // A fixed date and time, so the pictures do not change from day to day.
    w->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15), Qt::LocalTime));
    QVERIFY(clickSection(timeEditOf(w), 0));
    BrenquilTest::saveGrab(w, QStringLiteral("calendartime_hour_grid"));

    auto* popup = new CalendarTimePopup(window());
    pinFirstDay(popup);
    popup->SetDate(QDate(2024, 3, 5));
    QVERIFY(showPopup(popup));
    BrenquilTest::saveGrab(popup, QStringLiteral("calendartime_calendar_popup"));
    // Closed here, so cleanup() finds no active pop-up.
    popup->close();
}

BRENQUIL_TEST_MAIN(TestCalendarTimeWidget)
#include "tst_calendartimewidget.moc"
