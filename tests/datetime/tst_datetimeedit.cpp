// The date-time and date edits: their constructors, the toolkit pop-ups they
// open from the arrow, how the value comes back, and read-only edits.
#include "TestFixture.h"

#include "PickerTestSupport.h"

#include "datetime/CalendarPopup_p.h"
#include "datetime/DateTimeEdit.h"
#include "datetime/TimeEditPopup_p.h"

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QWindow>

using morvu::CalendarTimePopup;
using morvu::CalendarWidget;
using morvu::ComplexCalendarTimePopup;
using morvu::DateEdit;
using morvu::DateTimeEdit;
using morvu::TimeEdit;
using morvu::YearMonthDayEdit;
using namespace PickerTest;

namespace {

// The arrow as the pop-ups find it: the combo-box arrow of the edit's style.
QRect arrowRect(QDateTimeEdit* edit)
{
    // The rectangle comes back in the edit's own coordinates, because initFrom takes the option's
    // rect from the widget. Callers can pass its centre straight to a click, or map it to global
    // first as pressOnArrowCloses does.
    QStyleOptionComboBox option;
    option.initFrom(edit);
    return edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
}

void clickArrow(QDateTimeEdit* edit)
{
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, arrowRect(edit).center());
}

// The pop-up is a QObject child of the edit and yet a window of its own, so the window type picks
// it out from ordinary children such as the line edit. Hidden pop-ups are returned too: a non-null
// result means one was created, not that it is open, so tests check isVisible() as well. Null
// means none exists yet.
QWidget* popupOf(QWidget* edit)
{
    const auto children = edit->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->windowType() == Qt::Popup)
            return child;
    }
    return nullptr;
}

// Delivered the way the platform delivers it, so Qt's pop-up handling (close
// and replay to the widget under the pointer) runs. QTest notes that the point
// is outside the pop-up's window; that is the point.
void pressOutside(QWidget* popup, const QPoint& global)
{
    // Pressing on the QWindow sends the event through the window system path; a press on the
    // QWidget would skip the pop-up handling. The handle exists only once the pop-up has been
    // shown.
    QWindow* window = popup->windowHandle();
    // For a point outside the pop-up this gives coordinates beyond its rectangle, possibly
    // negative, which map back to the wanted global point.
    const QPoint local = popup->mapFromGlobal(global);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
}

// Visible pop-up windows, Qt's own calendar included if it ever opened.
int visiblePopups()
{
    // Pop-ups that have a parent are still listed as top-level widgets because they are windows,
    // so nested ones are counted as well.
    int count = 0;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->windowType() == Qt::Popup && w->isVisible())
            ++count;
    }
    return count;
}

const QString kFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

} // namespace

// Qt Test runs each private slot as a test, takes the rows from the slot of the same name ending
// in _data, and calls cleanup() after every row. Tests that use makeEdit create one edit per run,
// since m_owned can hold just one.
class TestDateTimeEdit : public QObject
{
    Q_OBJECT

private:
    // An edit as a window of its own at a global place.
    template <typename Edit>
    Edit* makeEdit(const QPoint& at, const QDate& date = QDate())
    {
        auto* edit = new Edit;
        // Kept before anything else can go wrong, so cleanup() can delete the edit even when a
        // check makes the test return early.
        m_owned = edit;
        // With the default, invalid date the edit keeps whatever its constructor gave it; for
        // DateTimeEdit that is today.
        if (date.isValid())
            edit->setDate(date);
        edit->setFixedWidth(180);
        edit->move(at);
        edit->show();
        // Only a warning, because QVERIFY returns without a value and so cannot be used in a
        // function that returns a pointer.
        if (!QTest::qWaitForWindowExposed(edit))
            qWarning("edit not exposed");
        return edit;
    }

    // Becomes null by itself when the edit is destroyed, so deleteWhileOpen can delete the edit
    // and cleanup() then deletes a null pointer, which does nothing.
    QPointer<QWidget> m_owned;

private Q_SLOTS:
    void cleanup();
    void interface();
    void dateTimeEditConstructors_data();
    void dateTimeEditConstructors();
    void dateEditConstructors();
    void dateTimeEditPopup();
    void popupPlacement_data();
    void popupPlacement();
    void dateTimeEditRange();
    void pressOnArrowCloses_data();
    void pressOnArrowCloses();
    void yearMonthDayEditFollows_data();
    void yearMonthDayEditFollows();
    void readOnlyOpensNothing_data();
    void readOnlyOpensNothing();
    void resetButtonConnection();
    void deleteWhileOpen_data();
    void deleteWhileOpen();
    void screenshots();
};

void TestDateTimeEdit::cleanup()
{
    // A failed check leaves its test at once, perhaps with a pop-up still open and holding the
    // mouse and keyboard. It is closed before its owner is deleted, so the next row starts with
    // none active.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    delete m_owned;
}

void TestDateTimeEdit::interface()
{
    // Types of their own for style sheets, and nothing added to Qt's interface.
    const QList<QPair<const QMetaObject*, const char*>> classes = {
        {&DateTimeEdit::staticMetaObject, "morvu::DateTimeEdit"},
        {&YearMonthDayEdit::staticMetaObject, "morvu::YearMonthDayEdit"},
        {&DateEdit::staticMetaObject, "morvu::DateEdit"}};
    // The class name is what style sheet selectors and qobject_cast depend on. An empty ownMethods
    // list means the class declares no signals or slots beyond those it inherits.
    for (const auto& c : classes) {
        QCOMPARE(c.first->className(), c.second);
        QCOMPARE(ownMethods(c.first), QStringList());
    }
    // Comparing addresses works because each class has a single static meta-object; it proves
    // direct inheritance, with no class in between.
    QCOMPARE(DateTimeEdit::staticMetaObject.superClass(), &QDateTimeEdit::staticMetaObject);
    QCOMPARE(YearMonthDayEdit::staticMetaObject.superClass(), &QDateEdit::staticMetaObject);
    QCOMPARE(DateEdit::staticMetaObject.superClass(), &QDateEdit::staticMetaObject);
}

void TestDateTimeEdit::dateTimeEditConstructors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QTime>("time");
    // The kind selects the constructor in the switch of the test. Rows whose constructor receives
    // no time, 0 and 2, expect midnight; the others expect the 10:00 that was passed in.
    QTest::newRow("parent") << 0 << QTime(0, 0);
    QTest::newRow("date-time") << 1 << QTime(10, 0);
    QTest::newRow("date") << 2 << QTime(0, 0);
    QTest::newRow("time") << 3 << QTime(10, 0);
    QTest::newRow("value and parser type") << 4 << QTime(10, 0);
    QTest::newRow("time value, time parser") << 5 << QTime(10, 0);
}

void TestDateTimeEdit::dateTimeEditConstructors()
{
    QFETCH(int, kind);
    QFETCH(QTime, time);
    QWidget parent;
    // A day in the past, so that a constructor which kept it could not pass the comparison with
    // today.
    const QDateTime given(QDate(2020, 1, 1), QTime(10, 0));
    DateTimeEdit* edit = nullptr;
    switch (kind) {
    case 0:
        edit = new DateTimeEdit(&parent);
        break;
    case 1:
        edit = new DateTimeEdit(given, &parent);
        break;
    case 2:
        edit = new DateTimeEdit(given.date(), &parent);
        break;
    case 3:
        edit = new DateTimeEdit(given.time(), &parent);
        break;
    case 4:
        edit = new DateTimeEdit(QVariant(given), QVariant::DateTime, &parent);
        break;
    default:
        edit = new DateTimeEdit(QVariant(given.time()), QVariant::Time, &parent);
        break;
    }
    // The date handed in is replaced by today; the time stays.
    QCOMPARE(edit->parentWidget(), &parent);
    QCOMPARE(edit->date(), QDate::currentDate());
    QCOMPARE(edit->time(), time);
    QVERIFY(edit->calendarPopup());
    QCOMPARE(edit->displayFormat(), kFormat);
    QCOMPARE(edit->text(), QDateTime(QDate::currentDate(), time).toString(kFormat));
    // Construction alone creates no pop-up; the other tests get theirs from the first click on the
    // arrow.
    QVERIFY(!popupOf(edit));
}

void TestDateTimeEdit::dateEditConstructors()
{
    YearMonthDayEdit plain;
    QVERIFY(plain.calendarPopup());
    // Compared with a plain QDateEdit instead of a fixed string, since Qt takes the default format
    // from the locale.
    QCOMPARE(plain.displayFormat(), QDateEdit().displayFormat());
    YearMonthDayEdit dated(QDate(2024, 3, 5));
    // Unlike DateTimeEdit, this type keeps the date given to its constructor.
    QCOMPARE(dated.date(), QDate(2024, 3, 5));
    QVERIFY(dated.calendarPopup());

    // Distinct types for style sheets.
    DateEdit date;
    QCOMPARE(date.metaObject()->className(), "morvu::DateEdit");
    QCOMPARE(QByteArray(plain.metaObject()->className()), QByteArray("morvu::YearMonthDayEdit"));
    // Style sheet selectors write the :: of a namespace as two hyphens, so this rule matches
    // morvu::DateEdit by its class name.
    date.setStyleSheet(QStringLiteral("morvu--DateEdit { color: rgb(1, 2, 3); }"));
    // The edit is never shown, so it has to be polished by hand before the style sheet's colour
    // reaches the palette.
    date.ensurePolished();
    QCOMPARE(date.palette().color(QPalette::Text), QColor(1, 2, 3));
}

void TestDateTimeEdit::dateTimeEditPopup()
{
    auto* edit = makeEdit<DateTimeEdit>(QPoint(40, 40));
    // Set after construction, because the constructor would replace the date with today.
    edit->setDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)));
    QLineEdit* line = lineOf(edit);
    // Any position other than 0 will do: it lets the later check see that opening the pop-up moves
    // the cursor to the start.
    line->setCursorPosition(7);
    clickArrow(edit);

    auto* popup = qobject_cast<ComplexCalendarTimePopup*>(popupOf(edit));
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QCOMPARE(line->cursorPosition(), 0);
    // Qt's own calendar did not open beside it.
    QCOMPARE(visiblePopups(), 1);
    CalendarWidget* calendar = popup->findChild<CalendarWidget*>();
    TimeEdit* time = popup->findChild<TimeEdit*>();
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 5));
    QCOMPARE(time->time(), QTime(8, 30, 15));

    // Pick a day and an hour, then Confirm: the value comes back and the
    // pop-up closes.
    pinFirstDay(popup);
    clickDay(calendar, QDate(2024, 3, 12));
    // Section 0 is the hour. Clicking it opens a second pop-up, the hour grid, inside the first.
    QVERIFY(clickSection(time, 0));
    auto* hour = popup->findChild<morvu::HourTimeEditPopup*>();
    QVERIFY(hour && hour->isVisible());
    pressCell(hour, 2, 1);
    // Neither the clicked day nor the chosen hour has reached the edit yet; both wait in the
    // pop-up for Confirm.
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)));
    // The button is found by its object name, so renaming it in the pop-up breaks this lookup.
    QTest::mouseClick(popup->findChild<QWidget*>(QStringLiteral("m_pConfirmBtn")), Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    // The day moved from 5 to 12 and the hour from 8 to 13, the value of the pressed cell; minutes
    // and seconds stay at 30:15.
    QCOMPARE(edit->dateTime(), QDateTime(QDate(2024, 3, 12), QTime(13, 30, 15)));

    // The same pop-up again, on the new value.
    clickArrow(edit);
    // The pop-up is reused, so the calendar and time pointers fetched earlier are still valid
    // here.
    QCOMPARE(popupOf(edit), popup);
    QCOMPARE(edit->findChildren<ComplexCalendarTimePopup*>().size(), 1);
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 3, 12));
    QCOMPARE(time->time(), QTime(13, 30, 15));
}

void TestDateTimeEdit::popupPlacement_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("above");
    QTest::newRow("date-time edit, top") << true << QPoint(40, 40) << false;
    // On a screen 600 pixels high, y 565 leaves 35 pixels from the edit's top to the screen's
    // edge, too few for the pop-up below, so it must go above.
    QTest::newRow("date-time edit, bottom") << true << QPoint(40, 565) << true;
    QTest::newRow("date edit, top") << false << QPoint(40, 40) << false;
    QTest::newRow("date edit, bottom") << false << QPoint(40, 565) << true;
}

void TestDateTimeEdit::popupPlacement()
{
    QFETCH(bool, dateTime);
    QFETCH(QPoint, at);
    QFETCH(bool, above);
    // The positions in the rows and the final containment check assume this screen size; another
    // size should fail here, not later with a puzzling offset.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));

    // The cast gives both branches of the conditional a common type, as the two edit classes are
    // unrelated pointers otherwise.
    QDateTimeEdit* edit = dateTime ? static_cast<QDateTimeEdit*>(makeEdit<DateTimeEdit>(at))
                                   : makeEdit<YearMonthDayEdit>(at, QDate(2024, 3, 5));
    clickArrow(edit);
    QWidget* popup = popupOf(edit);
    QVERIFY(popup && popup->isVisible());
    const QRect anchor(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    // Where it was moved to: the offscreen platform puts a frame round every
    // window, pop-ups too, and shifts the contents by it.
    const QRect placed(popup->windowHandle()->framePosition(), popup->size());
    QCOMPARE(placed.left(), anchor.left());
    // QRect::bottom() is the last row inside the rectangle, top plus height minus one. For an edit
    // at y 300 and 20 high, a pop-up above ends on row 299, touching without overlap, while one
    // below starts on row 319 and shares the edit's last row.
    if (above)
        QCOMPARE(placed.bottom(), anchor.top() - 1);
    else
        QCOMPARE(placed.top(), anchor.bottom());
    QVERIFY(QRect(0, 0, 800, 600).contains(placed));
}

void TestDateTimeEdit::dateTimeEditRange()
{
    auto* edit = makeEdit<DateTimeEdit>(QPoint(40, 40));
    edit->setDateRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    // Comes after the range, which would already have pulled today's date to one of its bounds if
    // today lies outside 2024.
    edit->setDate(QDate(2024, 1, 3));
    clickArrow(edit);
    QWidget* popup = popupOf(edit);
    QVERIFY(popup);
    pinFirstDay(popup);
    CalendarWidget* calendar = popup->findChild<CalendarWidget*>();
    QCOMPARE(calendar->GetMinimumDate(), QDate(2024, 1, 1));
    QCOMPARE(calendar->GetMaximumDate(), QDate(2024, 12, 31));
    // 2023-12-31 is on January's page, before the range.
    clickDay(calendar, QDate(2023, 12, 31));
    // The click on the day out of range left the selection alone. The next click, on a day within
    // range, shows that clicks do get through.
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 1, 3));
    clickDay(calendar, QDate(2024, 1, 2));
    QCOMPARE(calendar->GetSelectedDate(), QDate(2024, 1, 2));
}

void TestDateTimeEdit::pressOnArrowCloses_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::newRow("date-time edit") << true;
    QTest::newRow("date edit") << false;
}

void TestDateTimeEdit::pressOnArrowCloses()
{
    QFETCH(bool, dateTime);
    QDateTimeEdit* edit = dateTime ? static_cast<QDateTimeEdit*>(makeEdit<DateTimeEdit>(QPoint(40, 40)))
                                   : makeEdit<YearMonthDayEdit>(QPoint(40, 40), QDate(2024, 3, 5));
    clickArrow(edit);
    QWidget* popup = popupOf(edit);
    QVERIFY(popup && popup->isVisible());
    // The press closes the pop-up; were it replayed to the arrow, the pop-up
    // would open again at once.
    pressOutside(popup, edit->mapToGlobal(arrowRect(edit).center()));
    // Gives a replayed press the chance to arrive, so that a reopened pop-up would be caught by
    // the checks below.
    QCoreApplication::processEvents();
    QVERIFY(!popup->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
    // Closing by a press outside hands nothing back: the edit keeps the date it had.
    QCOMPARE(edit->date(), dateTime ? QDate::currentDate() : QDate(2024, 3, 5));
}

void TestDateTimeEdit::yearMonthDayEditFollows_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("moved with the keys, then Escape") << true;
    QTest::newRow("a day clicked") << false;
}

void TestDateTimeEdit::yearMonthDayEditFollows()
{
    QFETCH(bool, escape);
    // A range that leaves out today, where the calendar starts: the bounds
    // move its selection before the edit's date is handed over.
    auto* edit = makeEdit<YearMonthDayEdit>(QPoint(40, 40), QDate(1999, 3, 5));
    edit->setDateRange(QDate(1999, 1, 1), QDate(1999, 12, 31));
    // Created after the date and range are set, so it counts only what opening the pop-up causes.
    // The count must stay 0 even though the bounds move the calendar's selection on the way.
    QSignalSpy changes(edit, &QDateTimeEdit::dateChanged);
    clickArrow(edit);
    auto* popup = qobject_cast<CalendarTimePopup*>(popupOf(edit));
    QVERIFY(popup && popup->isVisible());
    pinFirstDay(popup);
    CalendarWidget* calendar = popup->findChild<CalendarWidget*>();
    QCOMPARE(calendar->GetSelectedDate(), QDate(1999, 3, 5));
    QCOMPARE(calendar->GetMinimumDate(), QDate(1999, 1, 1));
    QCOMPARE(calendar->GetMaximumDate(), QDate(1999, 12, 31));
    QCOMPARE(edit->date(), QDate(1999, 3, 5));
    QCOMPARE(changes.count(), 0);

    if (escape) {
        QWidget* focus = QApplication::focusWidget();
        // Opening must put the keyboard focus inside the pop-up, or the arrow keys below would not
        // reach the calendar.
        QVERIFY(focus && popup->isAncestorOf(focus));
        // Three steps to the right take 5 March to 8 March.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(focus, Qt::Key_Right);
        // The edit follows while the calendar is open.
        QCOMPARE(edit->date(), QDate(1999, 3, 8));
        QVERIFY(popup->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        // Escape undoes the live changes: the edit goes back from 8 March to the 5 March it held
        // when the pop-up opened.
        QCOMPARE(edit->date(), QDate(1999, 3, 5));
    } else {
        clickDay(calendar, QDate(1999, 3, 9));
        // One click on a day both sets the value and closes, with no Confirm as in the date-time
        // pop-up.
        QVERIFY(!popup->isVisible());
        QCOMPARE(edit->date(), QDate(1999, 3, 9));
    }
}

void TestDateTimeEdit::readOnlyOpensNothing_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::newRow("date-time edit") << true;
    QTest::newRow("date edit") << false;
}

void TestDateTimeEdit::readOnlyOpensNothing()
{
    QFETCH(bool, dateTime);
    QDateTimeEdit* edit = dateTime ? static_cast<QDateTimeEdit*>(makeEdit<DateTimeEdit>(QPoint(40, 40)))
                                   : makeEdit<YearMonthDayEdit>(QPoint(40, 40), QDate(2024, 3, 5));
    const QDateTime before = edit->dateTime();
    edit->setReadOnly(true);
    clickArrow(edit);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    // The pop-up was not even created, which is stricter than being hidden.
    QVERIFY(!popupOf(edit));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(visiblePopups(), 0);
    QCOMPARE(edit->dateTime(), before);

    // The control case: the same click on the same edit now opens the pop-up, so the silence above
    // came from the read-only state and not from a click that missed.
    edit->setReadOnly(false);
    clickArrow(edit);
    QVERIFY(popupOf(edit));
    QCOMPARE(QApplication::activePopupWidget(), popupOf(edit));
}

void TestDateTimeEdit::resetButtonConnection()
{
    auto* edit = makeEdit<YearMonthDayEdit>(QPoint(40, 40), QDate(2024, 3, 5));
    clickArrow(edit);
    // The second click checks that using the arrow again does not add a second connection; the
    // count must still be 1.
    clickArrow(edit);
    QWidget* popup = popupOf(edit);
    QVERIFY(popup);
    QCOMPARE(connectionsTo(popup, "_q_resetButton()"), 1);

    // A receiver without the slot: one warning, no connection, no crash.
    static int warnings = 0;
    warnings = 0;
    QObject plain;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.contains(QLatin1String("_q_resetButton")))
                ++warnings;
        });
    const bool connected = morvu::ConnectToSlotIfPresent(popup, SIGNAL(resetButton()), &plain, SLOT(_q_resetButton()));
    // Restored before the checks, since a failing one returns at once and would leave the counting
    // handler installed, swallowing later messages.
    qInstallMessageHandler(previous);
    QVERIFY(!connected);
    QCOMPARE(warnings, 1);
    // The failed attempt leaves the pop-up's existing connection as it was.
    QCOMPARE(connectionsTo(popup, "_q_resetButton()"), 1);
}

void TestDateTimeEdit::deleteWhileOpen_data()
{
    QTest::addColumn<bool>("dateTime");
    QTest::newRow("date-time edit with its hour grid open") << true;
    QTest::newRow("date edit") << false;
}

void TestDateTimeEdit::deleteWhileOpen()
{
    QFETCH(bool, dateTime);
    QDateTimeEdit* edit = dateTime ? static_cast<QDateTimeEdit*>(makeEdit<DateTimeEdit>(QPoint(40, 40)))
                                   : makeEdit<YearMonthDayEdit>(QPoint(40, 40), QDate(2024, 3, 5));
    clickArrow(edit);
    // A guarded pointer, so the test can ask after the deletion whether the pop-up is gone.
    QPointer<QWidget> popup = popupOf(edit);
    QVERIFY(popup && popup->isVisible());
    if (dateTime) {
        // Opens the hour grid on top of the calendar, so the deletion has to take down two nested
        // open pop-ups.
        QVERIFY(clickSection(popup->findChild<TimeEdit*>(), 0));
        QVERIFY(popup->findChild<morvu::HourTimeEditPopup*>()->isVisible());
    }
    delete edit;
    // The pop-up is a child of the edit and is destroyed with it.
    QVERIFY(!popup);
    // Runs events still queued from the open pop-ups, so that one reaching a destroyed object
    // would show up in this test.
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
}

void TestDateTimeEdit::screenshots()
{
    QWidget window;
    window.resize(420, 120);
    auto* dateTime = new DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)), &window);
    // The constructor put today's date in; setting it again keeps the picture the same from day to
    // day.
    dateTime->setDate(QDate(2024, 3, 5));
    dateTime->setGeometry(10, 10, 180, 26);
    auto* ymd = new YearMonthDayEdit(QDate(2024, 3, 5), &window);
    ymd->setGeometry(10, 46, 180, 26);
    auto* date = new DateEdit(&window);
    date->setDate(QDate(2024, 3, 5));
    date->setGeometry(10, 82, 180, 26);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BrenquilTest::saveGrab(&window, QStringLiteral("datetimeedit_edits"));

    clickArrow(dateTime);
    QWidget* popup = popupOf(dateTime);
    QVERIFY(popup);
    pinFirstDay(popup);
    BrenquilTest::saveGrab(popup, QStringLiteral("datetimeedit_popup"));
    // Closed while its edit still exists; the edits are children of the window on the stack and go
    // with it at the end.
    popup->close();
}

BRENQUIL_TEST_MAIN(TestDateTimeEdit)
#include "tst_datetimeedit.moc"
