// The month calendar: its form, navigation, bounds, selection modes, marks and
// header pixmaps, driven through real mouse, wheel and key events.
#include "TestFixture.h"

#include "core/GuiTextCodec.h"
#include "datetime/CalendarModel_p.h"
#include "datetime/CalendarView_p.h"
#include "datetime/CalendarWidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>

#include <memory>

using morvu::CalendarModel;
using morvu::CalendarView;
using morvu::CalendarWidget;
using morvu::struCalendarData;

// addColumn and QFETCH store values by their metatype, so both enums must be declared before use.
// SelectionMode fills the drag and wheel tables, Qt::Key the key table.
Q_DECLARE_METATYPE(CalendarWidget::SelectionMode)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Grabbed pixels are compared with this colour for exact equality, so anything that blends it,
// such as antialiasing or opacity, would make the painting tests fail.
const QColor kMark(0, 200, 0);

// A shown calendar on a fixed date, Sunday first.
std::unique_ptr<CalendarWidget> makeCalendar(const QDate& date, bool show = true)
{
    auto w = std::make_unique<CalendarWidget>();
    // The default first day follows the system locale, as defaults() checks. Without this line the
    // rows and columns of the cells would differ from machine to machine.
    w->SetFirstDayOfWeek(Qt::Sunday);
    w->SetSelectedDate(date);
    if (show) {
        w->show();
        // A calendar that is not exposed in time only prints a warning. The test goes on, and its
        // own checks decide the result.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("calendar not exposed");
    }
    return w;
}

// Finds the view by its object name, which form() checks too. Callers use the result without a
// null test, so renaming the view crashes the tests instead of failing them neatly.
CalendarView* viewOf(CalendarWidget* w)
{
    return w->findChild<CalendarView*>(QStringLiteral("m_pView"));
}

CalendarModel* modelOf(CalendarWidget* w)
{
    return qobject_cast<CalendarModel*>(viewOf(w)->model());
}

// Row and column start at -1, so a date for which CellForDate stores nothing asks the model for
// index(-1, -1) and not for a real cell by accident.
QModelIndex indexOf(CalendarWidget* w, const QDate& date)
{
    int row = -1;
    int column = -1;
    modelOf(w)->CellForDate(date, &row, &column);
    return modelOf(w)->index(row, column);
}

// The point is in viewport coordinates and holds only for the page shown at this moment. Once the
// page turns the same date sits elsewhere, so work the point out again for each event.
QPoint centreOf(CalendarWidget* w, const QDate& date)
{
    return viewOf(w)->visualRect(indexOf(w, date)).center();
}

// The current cell and the current date are separate things. Buttons and wheel move the cell and
// leave GetSelectedDate() alone, and many tests compare both. The result is invalid when the
// current cell is blank.
QDate currentCellDate(CalendarWidget* w)
{
    const QModelIndex current = viewOf(w)->currentIndex();
    return modelOf(w)->DateForCell(current.row(), current.column());
}

// Reads the selection from the view's cells and not from the stored range, so it shows what the
// user sees. A blank cell adds an invalid date to the list but still counts in its size.
QList<QDate> selectedDates(CalendarWidget* w)
{
    QList<QDate> dates;
    const QModelIndexList indexes = viewOf(w)->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes)
        dates << modelOf(w)->DateForCell(index.row(), index.column());
    // The selection model promises no order for its indexes. Sorting lets the tests compare
    // against a plain ascending list.
    std::sort(dates.begin(), dates.end());
    return dates;
}

// Delivers the event synchronously and straight to the target, so its effects can be checked on
// the next line. The argument button is the one that changed, buttons is the set held down after
// the event; press, moveHeld and release differ in just these two.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void press(CalendarWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(viewOf(w)->viewport(), QEvent::MouseButtonPress, pos, button, button);
}

// Nothing changes state during a move, hence NoButton, while the left button is reported as held.
// Without that the move would look like plain hovering and not like a drag.
void moveHeld(CalendarWidget* w, const QPoint& pos)
{
    sendMouse(viewOf(w)->viewport(), QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

// The released button is no longer down, so the set of held buttons is empty here, whereas press()
// passes the button in both places.
void release(CalendarWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(viewOf(w)->viewport(), QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// The centre is computed a second time for the release. If the press turned the page, the release
// still lands on the same date in its new cell.
void click(CalendarWidget* w, const QDate& date)
{
    press(w, centreOf(w, date));
    release(w, centreOf(w, date));
}

// Fills only the angle delta, in eighths of a degree: 120 is one notch of an ordinary wheel.
// Positive values turn back to earlier months, negative ones go forward. The event goes to the
// viewport, from where the scroll area hands it on to the view.
void wheel(CalendarWidget* w, int delta)
{
    QWidget* viewport = viewOf(w)->viewport();
    const QPoint pos = viewport->rect().center();
    QWheelEvent event(QPointF(pos), QPointF(viewport->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// Grabs the viewport alone, without the navigation bar, so at a device pixel ratio of 1 the image
// uses the same coordinates as visualRect().
QImage grabPage(CalendarWidget* w)
{
    return viewOf(w)->viewport()->grab().toImage();
}

// One flat colour, so a single sampled pixel tells which pixmap was drawn, even if it was
// stretched or tiled to fill the cell.
QPixmap solid(const QColor& color)
{
    QPixmap pixmap(10, 10);
    pixmap.fill(color);
    return pixmap;
}

// The begin and end date carried by one recorded SignalDateChanged. The index must be below
// spy.count(), so tests check the count first.
QList<QDate> args(const QSignalSpy& spy, int at)
{
    return {spy.at(at).at(0).toDate(), spy.at(at).at(1).toDate()};
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row and reads it with QFETCH. Since the Q_OBJECT
// class sits in a .cpp file, the generated .moc must be included after it, at the end.
class TestCalendarWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void defaults();
    void form();
    void cellsFitThePage_data();
    void cellsFitThePage();
    void navigationButtons_data();
    void navigationButtons();
    void extremeBounds();
    void monthSteps();
    void boundsMoveTheDate();
    void setSelectedDate();
    void setSelectedRangeKeepsRange();
    void multiSelectionBoundedByPage_data();
    void multiSelectionBoundedByPage();
    void dayMarkStore();
    void dayMarkPainting_data();
    void dayMarkPainting();
    void triangleLegs();
    void headerPixmaps_data();
    void headerPixmaps();
    void clickDay_data();
    void clickDay();
    void clickWithSeveralSelected();
    void ignoredPresses();
    void drag_data();
    void drag();
    void doubleClick();
    void wheelChangesMonth_data();
    void wheelChangesMonth();
    void blankCurrentCell();
    void keys_data();
    void keys();
    void enterSignal();
    void navigationBarHidden();
    void localeReadOnce();
    void inputGuards();
    void textFormats();
    void otherModelIsPlainTable();
    void screenshots();
};

// Qt Test calls this before each test function and again for each data row. Month and weekday
// names therefore start out in US English, whatever the machine or the test before used.
void TestCalendarWidget::init()
{
    morvu::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCalendarWidget::defaults()
{
    CalendarWidget w;
    const QDate today = QDate::currentDate();
    QCOMPARE(w.GetSelectedDate(), today);
    QCOMPARE(w.GetYearShown(), today.year());
    QCOMPARE(w.GetMonthShown(), today.month());
    QCOMPARE(w.GetSelectionMode(), CalendarWidget::SingleSelection);
    // The first day of the week is expected from the system locale and not from the GUI locale
    // that init() installs, so this value varies between machines.
    QCOMPARE(w.GetFirstDayOfWeek(), QLocale::system().firstDayOfWeek());
    // Julian day 1 falls in November of the year -4714 in Qt's count. Together with the end of
    // 7999 this is the widest range, and invalid bounds leave it in place.
    QCOMPARE(w.GetMinimumDate(), QDate::fromJulianDay(1));
    QCOMPARE(w.GetMaximumDate(), QDate(7999, 12, 31));
    QCOMPARE(int(w.GetHorizontalHeaderFormat()), int(struCalendarData::NarrowDayNames));
    QCOMPARE(selectedDates(&w), QList<QDate>{today});
    QCOMPARE(currentCellDate(&w), today);
    QCOMPARE(w.GetWeekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
    QCOMPARE(w.GetWeekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    // Saturday and Sunday come with a red foreground, while Monday must carry no properties at
    // all, so that an ordinary weekday adds nothing to the cell's look.
    QVERIFY(w.GetWeekdayTextFormat(Qt::Monday).properties().isEmpty());
}

void TestCalendarWidget::form()
{
    CalendarWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("CalendarWidgetUi"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
    // Size, minimum and maximum are equal, so the form cannot be resized. The pixel numbers in
    // cellsFitThePage() depend on this.
    QCOMPARE(w.size(), QSize(191, 200));
    QCOMPARE(w.minimumSize(), QSize(191, 200));
    QCOMPARE(w.maximumSize(), QSize(191, 200));
    QCOMPARE(w.focusPolicy(), Qt::StrongFocus);
    // Focus given to the calendar passes on to the view, which is the widget that handles the
    // keys. Without the proxy a focused calendar would not react to the arrows.
    QCOMPARE(w.focusProxy(), viewOf(&w));
    for (const char* name : {"gridLayout", "horizontalLayout"})
        QVERIFY2(w.findChild<QLayout*>(QLatin1String(name)), name);
    for (const char* name : {"m_pNavBarFrame", "m_pMonthLabel", "m_pYearLabel", "m_pView"})
        QVERIFY2(w.findChild<QWidget*>(QLatin1String(name)), name);
    for (const char* name : {"m_pPrevMonth", "m_pNextMonth", "m_pPrevYear", "m_pNextYear"}) {
        auto* button = w.findChild<QToolButton*>(QLatin1String(name));
        // The null test comes first, so a missing button is reported by its name and not by a
        // crash.
        QVERIFY2(button && button->autoRaise() && !button->icon().isNull(), name);
    }
    CalendarView* view = viewOf(&w);
    // With tracking on, moves reach the viewport even with no button held, so the view must tell
    // hovering from dragging by the buttons in the event.
    QVERIFY(view->hasMouseTracking());
    QVERIFY(!view->showGrid());
    QVERIFY(view->horizontalHeader()->isHidden());
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(view->frameShape(), QFrame::NoFrame);

    // Host style sheets and code address the properties by these names.
    const QDate date(2024, 3, 5);
    // setProperty() returns false for a name that is not a declared property and then merely adds
    // a dynamic one. The QVERIFY thus catches a renamed property, which would otherwise go
    // unnoticed.
    QVERIFY(w.setProperty("GetSelectedDate", date));
    QCOMPARE(w.GetSelectedDate(), date);
    // The mode is passed as a plain int, which the property system converts to the enum. Style
    // sheets and generic code have no enum value to hand.
    QVERIFY(w.setProperty("GetSelectionMode", int(CalendarWidget::MultiSelection)));
    QCOMPARE(w.GetSelectionMode(), CalendarWidget::MultiSelection);
    QVERIFY(w.setProperty("GetFirstDayOfWeek", QVariant::fromValue(Qt::Wednesday)));
    QCOMPARE(w.GetFirstDayOfWeek(), Qt::Wednesday);
    QVERIFY(w.setProperty("GetMinimumDate", QDate(2024, 1, 1)));
    QVERIFY(w.setProperty("GetMaximumDate", QDate(2024, 12, 31)));
    QCOMPARE(w.property("GetMaximumDate").toDate(), QDate(2024, 12, 31));
    for (const char* name : {"m_pixLeftWeek", "m_pixMidWeek", "m_pixRightWeek"}) {
        QVERIFY2(w.setProperty(name, solid(Qt::blue)), name);
        QCOMPARE(w.property(name).value<QPixmap>().size(), QSize(10, 10));
    }
    // The pixmap went in under the property name and comes out through the accessor, which shows
    // that both reach the same value.
    QCOMPARE(w.GetMidWeekPixmap().size(), QSize(10, 10));
}

// Both options change the geometry: the bar takes height from the view, and the header row adds a
// seventh row to the six weeks. The four combinations cover each way the cells can be laid out.
void TestCalendarWidget::cellsFitThePage_data()
{
    QTest::addColumn<bool>("headerRow");
    QTest::addColumn<bool>("navigationBar");
    QTest::newRow("header row, navigation bar") << true << true;
    QTest::newRow("no header row") << false << true;
    QTest::newRow("no navigation bar") << true << false;
    QTest::newRow("neither") << false << false;
}

// Checks that the whole grid fits in the fixed form with nothing to scroll, then proves it by
// clicking a day in the bottom row.
void TestCalendarWidget::cellsFitThePage()
{
    QFETCH(bool, headerRow);
    QFETCH(bool, navigationBar);

    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetHorizontalHeaderFormat(headerRow ? struCalendarData::NarrowDayNames : struCalendarData::NoHeaderRow);
    w->SetHeaderVisible(navigationBar);
    QCOMPARE(w->IsHeaderVisible(), navigationBar);
    // Showing or hiding the bar takes effect through posted layout events. The sizes below would
    // still be the old ones without handling these first.
    QApplication::processEvents();
    CalendarView* view = viewOf(w.get());
    // The form is 200 high and the bar takes 26 of it, which leaves 174 for the view. Without the
    // bar the view gets all 200.
    QCOMPARE(view->height(), navigationBar ? 174 : 200);
    const QRect viewport = view->viewport()->rect();
    CalendarModel* m = modelOf(w.get());
    QCOMPARE(m->rowCount(), headerRow ? 7 : 6);
    for (int row = 0; row < m->rowCount(); ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRect rect = view->visualRect(m->index(row, column));
            QVERIFY2(viewport.contains(rect), qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));
            // Seven columns of 27 make 189, which fits the 191 wide form. Equal widths also mean
            // that no column is squeezed to make room.
            QCOMPARE(rect.width(), 27);
        }
    }
    // The last week row can be clicked.
    const QDate lastDay(2024, 4, 6);
    // The page runs from 25 February to 6 April, which is 42 days in six weeks, so 6 April is the
    // very last cell. As a day of the next month it also turns the page when clicked.
    QCOMPARE(indexOf(w.get(), lastDay).row(), m->rowCount() - 1);
    click(w.get(), lastDay);
    QCOMPARE(w->GetSelectedDate(), lastDay);
    QCOMPARE(w->GetMonthShown(), 4);
}

void TestCalendarWidget::navigationButtons_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("minimum");
    QTest::addColumn<QDate>("maximum");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");

    // The setters ignore an invalid date, so a row with none on one side keeps the default bound
    // there.
    const QDate none;
    // A year back from 15 April 2024 is 15 April 2023, before the minimum, so the current cell
    // stops at 10 March 2024. That page is the minimum's month, and both buttons for going back
    // are disabled.
    QTest::newRow("previous year clamped to the minimum")
        << QDate(2024, 4, 15) << QDate(2024, 3, 10) << none << "m_pPrevYear" << QDate(2024, 3, 10) << false << true;
    // The mirror case: 15 March 2025 lies past the maximum, so the cell stops at 30 June 2024 and
    // the forward buttons go dead.
    QTest::newRow("next year clamped to the maximum")
        << QDate(2024, 3, 15) << none << QDate(2024, 6, 30) << "m_pNextYear" << QDate(2024, 6, 30) << true << false;
    // 2023 has no 29 February, so the day is cut to the 28th and does not spill over into March.
    QTest::newRow("previous year from a leap day")
        << QDate(2024, 2, 29) << none << none << "m_pPrevYear" << QDate(2023, 2, 28) << true << true;
    QTest::newRow("next month cuts the day")
        << QDate(2024, 1, 31) << none << none << "m_pNextMonth" << QDate(2024, 2, 29) << true << true;
    QTest::newRow("previous month") << QDate(2024, 1, 15) << none << none << "m_pPrevMonth" << QDate(2023, 12, 15)
                                    << true << true;
}

// Clicks one button and compares the page signal, the current cell and the state of the four
// buttons with the table. Exactly one page signal is expected, even where the target is clamped to
// a bound.
void TestCalendarWidget::navigationButtons()
{
    QFETCH(QDate, date);
    QFETCH(QDate, minimum);
    QFETCH(QDate, maximum);
    QFETCH(QString, button);
    QFETCH(QDate, current);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);

    auto w = makeCalendar(date);
    w->SetMinimumDate(minimum);
    w->SetMaximumDate(maximum);
    // The spies are created after the setup, so signals from showing the calendar or setting its
    // bounds are not counted.
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QTest::mouseClick(w->findChild<QToolButton*>(button), Qt::LeftButton);

    QCOMPARE(page.count(), 1);
    QCOMPARE(page.at(0).at(0).toInt(), current.year());
    QCOMPARE(page.at(0).at(1).toInt(), current.month());
    QCOMPARE(currentCellDate(w.get()), current);
    // The buttons move the page, not the selection.
    QCOMPARE(w->GetSelectedDate(), date);
    QCOMPARE(selection.count(), 0);
    // The month and year buttons for one direction share their state. A year button stays enabled
    // while an earlier or later month is in range, even if a full year is not, and the step is
    // then clamped.
    for (const char* name : {"m_pPrevMonth", "m_pPrevYear"})
        QCOMPARE(w->findChild<QToolButton*>(QLatin1String(name))->isEnabled(), previousEnabled);
    for (const char* name : {"m_pNextMonth", "m_pNextYear"})
        QCOMPARE(w->findChild<QToolButton*>(QLatin1String(name))->isEnabled(), nextEnabled);
}

// Goes to both ends of the default range, where the page itself reaches beyond the bounds.
void TestCalendarWidget::extremeBounds()
{
    auto w = makeCalendar(QDate::fromJulianDay(1));
    QCOMPARE(w->GetSelectedDate(), QDate::fromJulianDay(1));
    QCOMPARE(currentCellDate(w.get()), QDate::fromJulianDay(1));
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("m_pPrevMonth"))->isEnabled());
    QVERIFY(w->findChild<QToolButton*>(QStringLiteral("m_pNextMonth"))->isEnabled());
    // The button is disabled on the first page, so the click must have no effect. The current cell
    // stays on the minimum.
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("m_pPrevYear")), Qt::LeftButton);
    QCOMPARE(currentCellDate(w.get()), QDate::fromJulianDay(1));
    // November of that year starts before Julian day 1, so this page holds days numbered 0 and
    // below. Painting them must work although they are out of range.
    QVERIFY(!grabPage(w.get()).isNull());

    // A date past the maximum is not refused but clamped, here from 5 January 8000 to 31 December
    // 7999.
    w->SetSelectedDate(QDate(8000, 1, 5));
    QCOMPARE(w->GetSelectedDate(), QDate(7999, 12, 31));
    QCOMPARE(w->GetYearShown(), 7999);
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("m_pNextYear"))->isEnabled());
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
    QCOMPARE(w->GetMonthShown(), 12);
    // The page runs past the maximum into 8000; those cells cannot be picked.
    const QModelIndex beyond = indexOf(w.get(), QDate(8000, 1, 2));
    // December 7999 begins on a Wednesday, so its six weeks run from 28 November to 8 January
    // 8000. The 2nd therefore has a cell on the page, but one without flags: neither enabled nor
    // selectable.
    QVERIFY(beyond.isValid());
    QCOMPARE(modelOf(w.get())->flags(beyond), Qt::NoItemFlags);
    click(w.get(), QDate(8000, 1, 2));
    QCOMPARE(w->GetSelectedDate(), QDate(7999, 12, 31));
}

// Follows the current cell through the public step methods, where each step starts from the day
// the step before ended on.
void TestCalendarWidget::monthSteps()
{
    auto w = makeCalendar(QDate(2024, 12, 31));
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);
    w->ShowNextMonth();
    QCOMPARE(w->GetYearShown(), 2025);
    QCOMPARE(w->GetMonthShown(), 1);
    // January has 31 days, so the day survives the change of year. The next step has to cut it to
    // 28, since 2025 is no leap year.
    QCOMPARE(currentCellDate(w.get()), QDate(2025, 1, 31));
    w->ShowNextMonth();
    QCOMPARE(currentCellDate(w.get()), QDate(2025, 2, 28));
    w->ShowPreviousYear();
    // The step starts from the cut day, 28, and not from the 31st it once was. That is why the
    // result is the 28th even though February 2024 has a 29th.
    QCOMPARE(currentCellDate(w.get()), QDate(2024, 2, 28));
    w->ShowNextYear();
    QCOMPARE(w->GetYearShown(), 2025);
    QCOMPARE(page.count(), 4);
    // The current date stays while pages change.
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 12, 31));

    // Not clamped to the bounds.
    w->SetMaximumDate(QDate(2025, 6, 30));
    // January 2026 lies after the maximum of 30 June 2025 and is shown all the same. The bounds
    // limit which dates can be picked, while this call only chooses a page.
    w->SetCurrentYearMonth(2026, 1);
    QCOMPARE(w->GetYearShown(), 2026);

    // Year 0 does not exist: the steps go from 1 to -1 and back.
    w->SetDateRange(QDate::fromJulianDay(1), QDate(7999, 12, 31));
    w->SetCurrentYearMonth(1, 1);
    w->ShowPreviousMonth();
    QCOMPARE(w->GetYearShown(), -1);
    QCOMPARE(w->GetMonthShown(), 12);
    w->ShowNextMonth();
    QCOMPARE(w->GetYearShown(), 1);
    w->ShowPreviousYear();
    QCOMPARE(w->GetYearShown(), -1);
    w->ShowNextYear();
    QCOMPARE(w->GetYearShown(), 1);
    QCOMPARE(w->GetMonthShown(), 1);
}

void TestCalendarWidget::boundsMoveTheDate()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);

    w->SetMinimumDate(QDate());
    // One invalid end makes the whole call a no-op. The valid maximum of 2030 is dropped as well,
    // as the unchanged 7999 below shows.
    w->SetDateRange(QDate(), QDate(2030, 1, 1));
    QCOMPARE(w->GetMinimumDate(), QDate::fromJulianDay(1));
    QCOMPARE(w->GetMaximumDate(), QDate(7999, 12, 31));

    // A minimum that passes the current date moves it, without SignalDateChanged.
    w->SetMinimumDate(QDate(2024, 5, 10));
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 5, 10));
    QCOMPARE(w->GetMonthShown(), 5);
    QCOMPARE(selectedDates(w.get()), QList<QDate>{QDate(2024, 5, 10)});
    QCOMPARE(selection.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(page.count(), 1);

    // A bound that leaves the date alone moves nothing.
    w->SetMaximumDate(QDate(2024, 12, 31));
    QCOMPARE(selection.count(), 1);

    // Reversed bounds are swapped.
    w->SetDateRange(QDate(2025, 2, 1), QDate(2025, 1, 1));
    QCOMPARE(w->GetMinimumDate(), QDate(2025, 1, 1));
    QCOMPARE(w->GetMaximumDate(), QDate(2025, 2, 1));
    QCOMPARE(w->GetSelectedDate(), QDate(2025, 1, 1));
    QCOMPARE(selection.count(), 2);
    QCOMPARE(changed.count(), 0);
    // The page shows January 2025, the month of the minimum, so there is nothing earlier to go to.
    QVERIFY(!w->findChild<QToolButton*>(QStringLiteral("m_pPrevYear"))->isEnabled());
}

void TestCalendarWidget::setSelectedDate()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetMaximumDate(QDate(2024, 6, 30));
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);

    // Neither an invalid date nor the date that is already current may emit anything, so a host
    // can feed its own value back without starting a signal loop.
    w->SetSelectedDate(QDate());
    w->SetSelectedDate(QDate(2024, 3, 15));
    QCOMPARE(selection.count(), 0);
    QCOMPARE(changed.count(), 0);

    w->SetSelectedDate(QDate(2024, 7, 20));
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 6, 30));
    QCOMPARE(w->GetMonthShown(), 6);
    QCOMPARE(selectedDates(w.get()), QList<QDate>{QDate(2024, 6, 30)});
    QCOMPARE(changed.count(), 1);
    // A single date is reported as a range whose begin and end are equal, so receivers handle one
    // shape in both modes.
    QCOMPARE(args(changed, 0), (QList<QDate>{QDate(2024, 6, 30), QDate(2024, 6, 30)}));
    QCOMPARE(selection.count(), 1);

    // The current date again, with its cell no longer current, brings its page back.
    w->ShowPreviousMonth();
    w->SetSelectedDate(QDate(2024, 6, 30));
    QCOMPARE(w->GetMonthShown(), 6);
    QCOMPARE(currentCellDate(w.get()), QDate(2024, 6, 30));
    // The cell moved back, so the selection signal comes again. The date itself is the same as
    // before, so SignalDateChanged stays at one.
    QCOMPARE(selection.count(), 2);
    QCOMPARE(changed.count(), 1);
}

// Covers the overload that takes two dates: the range must survive the update it triggers and not
// shrink to its first day.
void TestCalendarWidget::setSelectedRangeKeepsRange()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetSelectionMode(CalendarWidget::MultiSelection);
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);

    w->SetSelectedDate(QDate(2024, 4, 20), QDate(2024, 4, 25));
    QDate begin;
    QDate end;
    w->GetSelectedDate(begin, end);
    QCOMPARE(begin, QDate(2024, 4, 20));
    QCOMPARE(end, QDate(2024, 4, 25));
    // The begin of a range becomes the current date, and its month decides the page.
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 4, 20));
    QCOMPARE(w->GetMonthShown(), 4);
    QList<QDate> expected;
    for (int day = 20; day <= 25; ++day)
        expected << QDate(2024, 4, day);
    QCOMPARE(selectedDates(w.get()), expected);
    // The update may announce more than once on the way. Only the last signal is pinned down, and
    // it must carry the final range.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(args(changed, changed.count() - 1), (QList<QDate>{QDate(2024, 4, 20), QDate(2024, 4, 25)}));
    // Unlike the overload with one date, setting a range reports through SignalDateChanged alone.
    QCOMPARE(selection.count(), 0);

    // Guards: an invalid date, or the stored range again.
    changed.clear();
    w->SetSelectedDate(QDate(), QDate(2024, 4, 25));
    w->SetSelectedDate(QDate(2024, 4, 20), QDate());
    w->SetSelectedDate(QDate(2024, 4, 20), QDate(2024, 4, 25));
    QCOMPARE(changed.count(), 0);

    // With the begin already current the range is stored as well.
    w->SetSelectedDate(QDate(2024, 4, 20), QDate(2024, 4, 22));
    w->GetSelectedDate(begin, end);
    QCOMPARE(end, QDate(2024, 4, 22));
    QCOMPARE(selectedDates(w.get()).size(), 3);
}

// The columns first and last give the cells expected at either end after the range is cut to the
// page. Both are invalid where nothing may be selected.
void TestCalendarWidget::multiSelectionBoundedByPage_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<bool>("otherDays");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // The page of March 2024 runs from 25 February to 6 April.
    const QDate none;
    // A range of about 73,000 days must end up as the 42 cells on the page. Cutting it first keeps
    // the work bound to the page and not to the length of the range.
    QTest::newRow("two centuries") << QDate(1900, 1, 1) << QDate(2100, 12, 31) << true << QDate(2024, 2, 25)
                                   << QDate(2024, 4, 6);
    QTest::newRow("two centuries, other days blank")
        << QDate(1900, 1, 1) << QDate(2100, 12, 31) << false << QDate(2024, 2, 25) << QDate(2024, 4, 6);
    QTest::newRow("begins before the page")
        << QDate(2023, 1, 1) << QDate(2024, 2, 27) << true << QDate(2024, 2, 25) << QDate(2024, 2, 27);
    QTest::newRow("ends after the page") << QDate(2024, 4, 4) << QDate(2030, 1, 1) << true << QDate(2024, 4, 4)
                                         << QDate(2024, 4, 6);
    // The range is valid but has no day in common with the page, so nothing is selected, not even
    // the nearest cell.
    QTest::newRow("beside the page") << QDate(2024, 5, 1) << QDate(2024, 5, 30) << true << none << none;
    QTest::newRow("reversed") << QDate(2024, 3, 10) << QDate(2024, 3, 5) << true << none << none;
    QTest::newRow("invalid begin") << QDate() << QDate(2024, 3, 5) << true << none << none;
    QTest::newRow("invalid end") << QDate(2024, 3, 5) << QDate() << true << none << none;
}

void TestCalendarWidget::multiSelectionBoundedByPage()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(bool, otherDays);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetOtherDayShown(otherDays);
    // Writes the range straight into the model. SetSelectedDate() ignores invalid dates, so going
    // through the widget would keep some of these rows from ever reaching the code under test.
    modelOf(w.get())->SetSelectedDateRange(begin, end);
    // Must come after the range is in the model: switching the mode is what turns the stored range
    // into selected cells here.
    w->SetSelectionMode(CalendarWidget::MultiSelection);

    // Blank cells have no date to read back, so count cells by position.
    CalendarModel* m = modelOf(w.get());
    QItemSelectionModel* selection = viewOf(w.get())->selectionModel();
    // Both ends count, hence the extra one. 25 to 27 February is daysTo() of 2 and three cells,
    // and the full page is 41 plus 1, or 42.
    const int expected = first.isValid() ? int(first.daysTo(last)) + 1 : 0;
    QCOMPARE(selection->selectedIndexes().size(), expected);
    if (first.isValid()) {
        QVERIFY(selection->isSelected(indexOf(w.get(), first)));
        QVERIFY(selection->isSelected(indexOf(w.get(), last)));
        // The current cell ends up on the last selected day, not the first. blankCurrentCell()
        // deals with what follows from that.
        QCOMPARE(viewOf(w.get())->currentIndex(), indexOf(w.get(), last));
        // Cell 0,0 belongs to the weekday header, which must stay out of the selection even when
        // the range starts before the page.
        QVERIFY(!selection->isSelected(m->index(0, 0)));
    }
}

void TestCalendarWidget::dayMarkStore()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    const QDate date(2024, 3, 12);
    w->SetDayMarkColor(date, Qt::blue);
    // The second colour replaces the first, so a date holds one mark at a time.
    w->SetDayMarkColor(date, kMark);
    QCOMPARE(w->GetColorByTickType(date), kMark);
    w->SetDayMarkColor(QDate(2024, 3, 13), kMark);
    w->SetDayMarkColor(QDate(2024, 3, 14), Qt::blue);

    // Removes each mark of this colour, on the 12th and the 13th, and must leave the blue one on
    // the 14th alone.
    w->RemoveAllDayMarkByColor(kMark);
    QVERIFY(!w->GetColorByTickType(date).isValid());
    QVERIFY(!w->GetColorByTickType(QDate(2024, 3, 13)).isValid());
    QCOMPARE(w->GetColorByTickType(QDate(2024, 3, 14)), QColor(Qt::blue));

    w->RemoveDayMark(QDate(2024, 3, 14));
    QVERIFY(!w->GetColorByTickType(QDate(2024, 3, 14)).isValid());

    w->SetDayMarkColor(QDate(2030, 1, 1), kMark); // not on the page: stored all the same
    QCOMPARE(w->GetColorByTickType(QDate(2030, 1, 1)), kMark);
    w->ClearAllDayMark();
    QVERIFY(!w->GetColorByTickType(QDate(2030, 1, 1)).isValid());

    // An invalid date has no mark and gets none.
    QTest::ignoreMessage(QtDebugMsg, "CalendarWidget::SetDayMarkColor: ignored a mark on an invalid date");
    // The expected message has to be announced before the call. Qt Test then fails the test if it
    // does not appear, so the log line is checked as well.
    w->SetDayMarkColor(QDate(), kMark);
    QVERIFY(!w->GetColorByTickType(QDate()).isValid());
    w->RemoveDayMark(QDate());
}

void TestCalendarWidget::dayMarkPainting_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("otherDays");
    QTest::addColumn<QDate>("marked");

    const QDate none;
    QTest::newRow("day of the month") << QDate(2024, 3, 12) << true << QDate(2024, 3, 12);
    QTest::newRow("shown day of the next month") << QDate(2024, 4, 2) << true << QDate(2024, 4, 2);
    QTest::newRow("blank day of the next month") << QDate(2024, 4, 2) << false << none;
    QTest::newRow("invalid date") << none << true << none;
    // Blank cells read back as invalid dates. A mark stored under an invalid date could therefore
    // show up on each of them, which this row rules out.
    QTest::newRow("invalid date, other days blank") << none << false << none;
}

// Marks one date, paints the page and looks at the bottom right corner of each cell, so a mark in
// a wrong cell fails just like a missing one.
void TestCalendarWidget::dayMarkPainting()
{
    QFETCH(QDate, date);
    QFETCH(bool, otherDays);
    QFETCH(QDate, marked);

    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetOtherDayShown(otherDays);
    if (!date.isValid())
        QTest::ignoreMessage(QtDebugMsg, "CalendarWidget::SetDayMarkColor: ignored a mark on an invalid date");
    w->SetDayMarkColor(date, kMark);
    const QImage page = grabPage(w.get());

    CalendarModel* m = modelOf(w.get());
    // When no mark is expected this is an invalid index. It equals no real cell, so the loop then
    // demands that every cell is free of the colour.
    const QModelIndex markedIndex = marked.isValid() ? indexOf(w.get(), marked) : QModelIndex();
    for (int row = 0; row < m->rowCount(); ++row) {
        for (int column = 0; column < m->columnCount(); ++column) {
            const QModelIndex index = m->index(row, column);
            const QRect rect = viewOf(w.get())->visualRect(index);
            // QRect::right() and bottom() already name the last pixel, and the triangle has its
            // corner there without filling that pixel. The sample is taken one pixel further in,
            // which is the outermost one covered; triangleLegs() shows the exact area.
            const QPoint corner(rect.right() - 1, rect.bottom() - 1);
            const bool hasMark = page.pixelColor(corner) == kMark;
            QVERIFY2(hasMark == (index == markedIndex), qPrintable(QStringLiteral("cell %1,%2").arg(row).arg(column)));
            if (hasMark) // the triangle's hypotenuse leaves the rest of the cell alone
                QVERIFY(page.pixelColor(rect.topLeft() + QPoint(1, 1)) != kMark);
        }
    }
}

void TestCalendarWidget::triangleLegs()
{
    // The calendar is never shown, as paintCell() draws into an image made here and needs no
    // window.
    auto w = makeCalendar(QDate(2024, 3, 15), false);
    const QDate date(2024, 3, 12);
    w->SetDayMarkColor(date, kMark);
    // Larger than the cell on each side, so that colour painted outside the rectangle is caught
    // too.
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(5, 5, 20, 30);
    {
        // The inner block ends the painter before the image is read back.
        QPainter painter(&image);
        w->paintCell(&painter, option, indexOf(w.get(), date));
    }
    // Right angle at (right, bottom), legs of min(20, 30) / 3 = 6: the filled
    // pixels are those whose centres lie inside that triangle.
    const double right = option.rect.right();
    const double bottom = option.rect.bottom();
    const double leg = 6;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            // Strictly less on purpose: centres that lie exactly on the slanted edge, such as 0.5
            // and 5.5 away from the corner, must not be filled.
            const bool inside = cx < right && cy < bottom && (right - cx) + (bottom - cy) < leg;
            QVERIFY2((image.pixelColor(x, y) == kMark) == inside, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            count += inside;
        }
    }
    // Counted from the corner, the rows of the triangle hold 5, 4, 3, 2 and 1 pixels. The fixed
    // total guards against both sides agreeing on an empty shape.
    QCOMPARE(count, 15);
}

void TestCalendarWidget::headerPixmaps_data()
{
    QTest::addColumn<bool>("headerRow");
    QTest::newRow("header row") << true;
    QTest::newRow("no header row") << false;
}

// Gives each pixmap its own colour and samples one pixel per cell to see which was drawn where.
void TestCalendarWidget::headerPixmaps()
{
    QFETCH(bool, headerRow);

    const QColor left(255, 0, 255);
    const QColor mid(0, 255, 255);
    const QColor right(255, 128, 0);
    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetLeftWeekPixmap(solid(left));
    w->SetMidWeekPixmap(solid(mid));
    w->SetRightWeekPixmap(solid(right));
    w->SetHorizontalHeaderFormat(headerRow ? struCalendarData::NarrowDayNames : struCalendarData::NoHeaderRow);
    QApplication::processEvents();
    const QImage page = grabPage(w.get());

    CalendarModel* m = modelOf(w.get());
    for (int row = 0; row < m->rowCount(); ++row) {
        for (int column = 0; column < 7; ++column) {
            const QRect rect = viewOf(w.get())->visualRect(m->index(row, column));
            const QColor pixel = page.pixelColor(rect.topLeft() + QPoint(2, 2));
            // Stays invalid for cells that should show no pixmap. Without a header row that
            // includes row 0, which is then an ordinary week.
            QColor expected;
            if (headerRow && row == 0)
                expected = column == 0 ? left : column == 6 ? right : mid;
            const QString where = QStringLiteral("cell %1,%2").arg(row).arg(column);
            if (expected.isValid())
                QVERIFY2(pixel == expected, qPrintable(where));
            else
                QVERIFY2(pixel != left && pixel != mid && pixel != right, qPrintable(where));
        }
    }
}

// Expected numbers of signals for one click. A grey day also turns the page; the current day emits
// neither a date nor a page signal.
void TestCalendarWidget::clickDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("dateSignals");
    QTest::addColumn<int>("pageSignals");

    QTest::newRow("day of the month") << QDate(2024, 3, 12) << 1 << 0;
    QTest::newRow("grey day of the next month") << QDate(2024, 4, 2) << 1 << 1;
    QTest::newRow("grey day of the previous month") << QDate(2024, 2, 26) << 1 << 1;
    QTest::newRow("the current day") << QDate(2024, 3, 15) << 0 << 0;
}

// SignalClicked is expected once in each row, even for the current day, so a host can close a
// popup on it without waiting for a change.
void TestCalendarWidget::clickDay()
{
    QFETCH(QDate, date);
    QFETCH(int, dateSignals);
    QFETCH(int, pageSignals);

    auto w = makeCalendar(QDate(2024, 3, 15));
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QSignalSpy clicked(w.get(), &CalendarWidget::SignalClicked);
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);
    click(w.get(), date);

    QCOMPARE(w->GetSelectedDate(), date);
    QCOMPARE(w->GetMonthShown(), date.month());
    QCOMPARE(selectedDates(w.get()), QList<QDate>{date});
    QCOMPARE(changed.count(), dateSignals);
    if (dateSignals)
        QCOMPARE(args(changed, 0), (QList<QDate>{date, date}));
    // With a single selected cell the selection signal goes along with the date signal, so one
    // column serves both. clickWithSeveralSelected() shows where they part.
    QCOMPARE(selection.count(), dateSignals);
    QCOMPARE(page.count(), pageSignals);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toDate(), date);
}

void TestCalendarWidget::clickWithSeveralSelected()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetSelectionMode(CalendarWidget::MultiSelection);
    // The begin, 5 March, becomes the current date, which is why a click on the 5th below counts
    // as a click on the current day.
    w->SetSelectedDate(QDate(2024, 3, 5), QDate(2024, 3, 9));
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);

    // A click on the current day with several cells selected still reports a
    // selection change; the range stays, as the current date did not change.
    click(w.get(), QDate(2024, 3, 5));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(selectedDates(w.get()).size(), 5);

    // Another day makes a range of one.
    click(w.get(), QDate(2024, 3, 12));
    QCOMPARE(selection.count(), 2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(args(changed, 0), (QList<QDate>{QDate(2024, 3, 12), QDate(2024, 3, 12)}));
    QCOMPARE(selectedDates(w.get()), QList<QDate>{QDate(2024, 3, 12)});
}

void TestCalendarWidget::ignoredPresses()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetDateRange(QDate(2024, 3, 5), QDate(2024, 3, 25));
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);
    QSignalSpy clicked(w.get(), &CalendarWidget::SignalClicked);
    CalendarModel* m = modelOf(w.get());

    // The header row, a day before the minimum, a right click.
    const QPoint header = viewOf(w.get())->visualRect(m->index(0, 3)).center();
    press(w.get(), header);
    release(w.get(), header);
    // The 4th is one day before the minimum, the nearest day that has to be refused.
    click(w.get(), QDate(2024, 3, 4));
    press(w.get(), centreOf(w.get(), QDate(2024, 3, 12)), Qt::RightButton);
    release(w.get(), centreOf(w.get(), QDate(2024, 3, 12)), Qt::RightButton);
    // A valid press whose release lands outside the range is no click either.
    press(w.get(), centreOf(w.get(), QDate(2024, 3, 12)));
    // The 28th is on the page but after the maximum of the 25th. A click needs a valid day at the
    // release too.
    release(w.get(), centreOf(w.get(), QDate(2024, 3, 28)));
    QCOMPARE(clicked.count(), 0);

    // NoSelection is read-only.
    w->SetSelectionMode(CalendarWidget::NoSelection);
    click(w.get(), QDate(2024, 3, 12));
    QTest::keyClick(viewOf(w.get()), Qt::Key_Right);
    QCOMPARE(clicked.count(), 0);
    // This count covers the whole test, so the valid press on the 12th stored no date either. A
    // press alone is not enough; the change waits for the release.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 3, 15));
}

// heldCells is the selection while the button is still down, cellsAfter the one after the release.
// They differ in single mode, where a drag marks a run of cells that shrinks to one in the end.
void TestCalendarWidget::drag_data()
{
    QTest::addColumn<CalendarWidget::SelectionMode>("mode");
    QTest::addColumn<QList<QDate>>("path"); // press, moves, release
    QTest::addColumn<int>("heldCells");
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("clicked");
    QTest::addColumn<int>("cellsAfter");

    const auto d = [](int month, int day) { return QDate(2024, month, day); };
    // The last date of a path appears twice because the release lands where the last move ended.
    QTest::newRow("multi, 5th to 9th") << CalendarWidget::MultiSelection
                                       << QList<QDate>{d(3, 5), d(3, 7), d(3, 9), d(3, 9)} << 5 << d(3, 5) << d(3, 9)
                                       << d(3, 9) << 5;
    // Dragging backwards from the 28th to the 3rd marks 26 cells. The range is stored in ascending
    // order, while the clicked day is the one under the release, the 3rd.
    QTest::newRow("single, 28th back to 3rd")
        << CalendarWidget::SingleSelection << QList<QDate>{d(3, 28), d(3, 20), d(3, 3), d(3, 3)} << 26 << d(3, 3)
        << d(3, 28) << d(3, 3) << 1;
    // 11 and 14 March share a week row, so the order cannot be judged by rows alone; the columns
    // must be compared as well.
    QTest::newRow("same row leftwards") << CalendarWidget::MultiSelection << QList<QDate>{d(3, 14), d(3, 11), d(3, 11)}
                                        << 4 << d(3, 11) << d(3, 14) << d(3, 11) << 4;
    // Moves over the next month are dropped; the release there counts as one
    // on the end of the run.
    QTest::newRow("leaves the month") << CalendarWidget::MultiSelection
                                      << QList<QDate>{d(3, 25), d(3, 30), d(4, 2), d(4, 2)} << 6 << d(3, 25) << d(3, 30)
                                      << d(3, 30) << 6;
    // A press on a grey day starts no run: a click on the pressed day.
    QTest::newRow("press on the previous month")
        << CalendarWidget::SingleSelection << QList<QDate>{d(2, 26), d(3, 3), d(3, 3)} << 1 << d(2, 26) << d(2, 26)
        << d(2, 26) << 1;
}

// Plays a path of dates as press, moves and release. Positions are worked out from the dates, so
// each date of a path has to be on the page when its event is sent.
void TestCalendarWidget::drag()
{
    QFETCH(CalendarWidget::SelectionMode, mode);
    QFETCH(QList<QDate>, path);
    QFETCH(int, heldCells);
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    QFETCH(QDate, clicked);
    QFETCH(int, cellsAfter);

    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetSelectionMode(mode);
    QSignalSpy changed(w.get(), &CalendarWidget::SignalDateChanged);
    QSignalSpy clicks(w.get(), &CalendarWidget::SignalClicked);

    press(w.get(), centreOf(w.get(), path.first()));
    // Starts after the press and stops before the last entry, which is kept for the release.
    for (int i = 1; i < path.size() - 1; ++i)
        moveHeld(w.get(), centreOf(w.get(), path.at(i)));
    // Must be read before the release, which in single mode reduces the run to one cell.
    QCOMPARE(selectedDates(w.get()).size(), heldCells);
    release(w.get(), centreOf(w.get(), path.last()));

    QDate storedBegin;
    QDate storedEnd;
    w->GetSelectedDate(storedBegin, storedEnd);
    QCOMPARE(storedBegin, begin);
    QCOMPARE(storedEnd, end);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(args(changed, changed.count() - 1), (QList<QDate>{begin, end}));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toDate(), clicked);
    QCOMPARE(selectedDates(w.get()).size(), cellsAfter);
    if (begin != end) // a drag leaves the current date alone
        QCOMPARE(w->GetSelectedDate(), QDate(2024, 3, 15));
}

// Qt sends a double click as press, release, double click, release. The second release follows no
// ordinary press and must not count as another click, so the signal comes once.
void TestCalendarWidget::doubleClick()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QSignalSpy clicked(w.get(), &CalendarWidget::SignalClicked);
    const QPoint pos = centreOf(w.get(), QDate(2024, 3, 12));
    press(w.get(), pos);
    release(w.get(), pos);
    sendMouse(viewOf(w.get())->viewport(), QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    release(w.get(), pos);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 3, 12));
}

void TestCalendarWidget::wheelChangesMonth_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<QDate>("current");
    QTest::addColumn<CalendarWidget::SelectionMode>("mode");

    // 240 is two notches of 120, hence two months back from March.
    QTest::newRow("+240: two months back") << 240 << QDate(2024, 1, 15) << CalendarWidget::SingleSelection;
    QTest::newRow("-120: one month on") << -120 << QDate(2024, 4, 15) << CalendarWidget::SingleSelection;
    QTest::newRow("+60: nothing") << 60 << QDate(2024, 3, 15) << CalendarWidget::SingleSelection;
    // Just short of a notch in the negative direction. The division has to cut towards zero;
    // rounding down would turn -119 into a whole step.
    QTest::newRow("-119: nothing") << -119 << QDate(2024, 3, 15) << CalendarWidget::SingleSelection;
    QTest::newRow("read-only still turns") << 120 << QDate(2024, 2, 15) << CalendarWidget::NoSelection;
}

// Turns below 120 are sent twice. Two of 60 add up to 120 and would move the page if the remainder
// were carried over.
void TestCalendarWidget::wheelChangesMonth()
{
    QFETCH(int, delta);
    QFETCH(QDate, current);
    QFETCH(CalendarWidget::SelectionMode, mode);

    auto w = makeCalendar(QDate(2024, 3, 15));
    w->SetSelectionMode(mode);
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);
    wheel(w.get(), delta);
    // Small turns are not saved up.
    if (qAbs(delta) < 120)
        wheel(w.get(), delta);
    QCOMPARE(w->GetMonthShown(), current.month());
    QCOMPARE(w->GetYearShown(), current.year());
    // Two notches in one event still give one signal, so the page jumps straight to its target and
    // does not announce February on the way to January.
    QCOMPARE(page.count(), current.month() == 3 ? 0 : 1);
    QCOMPARE(currentCellDate(w.get()), current);
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 3, 15));
}

// In MultiSelection the current cell ends on the last day of the range, which
// may be a blank cell of the next month. The wheel and the buttons then start
// from the current date rather than from no date at all (the minimum's page).
void TestCalendarWidget::blankCurrentCell()
{
    auto w = makeCalendar(QDate(2024, 2, 10));
    w->SetOtherDayShown(false);
    w->SetSelectionMode(CalendarWidget::MultiSelection);
    // The range ends on 2 March, which is a cell of the February page but blank, since other days
    // are not shown.
    w->SetSelectedDate(QDate(2024, 2, 26), QDate(2024, 3, 2));
    QCOMPARE(w->GetMonthShown(), 2);
    QCOMPARE(viewOf(w.get())->currentIndex(), indexOf(w.get(), QDate(2024, 3, 2)));
    QVERIFY(!currentCellDate(w.get()).isValid());

    // Starts from the current date, 26 February, so one notch leads to March.
    wheel(w.get(), -120);
    QCOMPARE(w->GetYearShown(), 2024);
    QCOMPARE(w->GetMonthShown(), 3);

    // Begins a day later than the range before, so it is no repeat of the stored one. It also
    // gives the button its own day to keep: 27 February becomes 27 March.
    w->SetSelectedDate(QDate(2024, 2, 27), QDate(2024, 3, 2));
    QCOMPARE(w->GetMonthShown(), 2);
    QVERIFY(!currentCellDate(w.get()).isValid());
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("m_pNextMonth")), Qt::LeftButton);
    QCOMPARE(w->GetYearShown(), 2024);
    QCOMPARE(w->GetMonthShown(), 3);
    QCOMPARE(currentCellDate(w.get()), QDate(2024, 3, 27));
}

// Each key starts from 10 February 2024. Up and Down move by seven days to the 3rd and the 17th,
// and the page keys keep the day while the month changes.
void TestCalendarWidget::keys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QDate>("date");

    QTest::newRow("End in a leap February") << Qt::Key_End << QDate(2024, 2, 29);
    QTest::newRow("Home") << Qt::Key_Home << QDate(2024, 2, 1);
    QTest::newRow("Left") << Qt::Key_Left << QDate(2024, 2, 9);
    QTest::newRow("Right") << Qt::Key_Right << QDate(2024, 2, 11);
    QTest::newRow("Up") << Qt::Key_Up << QDate(2024, 2, 3);
    QTest::newRow("Down") << Qt::Key_Down << QDate(2024, 2, 17);
    QTest::newRow("PageUp") << Qt::Key_PageUp << QDate(2024, 1, 10);
    QTest::newRow("PageDown") << Qt::Key_PageDown << QDate(2024, 3, 10);
}

// Unlike the buttons and the wheel, keys move the current date along with the cell, with a single
// selection signal.
void TestCalendarWidget::keys()
{
    QFETCH(Qt::Key, key);
    QFETCH(QDate, date);

    auto w = makeCalendar(QDate(2024, 2, 10));
    QSignalSpy selection(w.get(), &CalendarWidget::SignalSelectionChanged);
    QTest::keyClick(viewOf(w.get()), key);
    QCOMPARE(w->GetSelectedDate(), date);
    QCOMPARE(currentCellDate(w.get()), date);
    QCOMPARE(selectedDates(w.get()), QList<QDate>{date});
    QCOMPARE(selection.count(), 1);
    // Typing does not move the current cell.
    QTest::keyClicks(viewOf(w.get()), QStringLiteral("1"));
    QCOMPARE(currentCellDate(w.get()), date);
}

void TestCalendarWidget::enterSignal()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QSignalSpy entered(w.get(), &CalendarWidget::SignalEnterCalendar);
    QEvent enter(QEvent::Enter);
    // The event goes to the view, but the signal is expected from the calendar, so the calendar
    // must pass it on.
    QApplication::sendEvent(viewOf(w.get()), &enter);
    QCOMPARE(entered.count(), 1);
}

void TestCalendarWidget::navigationBarHidden()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QVERIFY(w->IsHeaderVisible());
    w->SetHeaderVisible(false);
    QVERIFY(!w->IsHeaderVisible());
    QVERIFY(w->findChild<QFrame*>(QStringLiteral("m_pNavBarFrame"))->isHidden());
    wheel(w.get(), -120);
    QCOMPARE(w->GetMonthShown(), 4);
    // PageDown goes on from the April page the wheel has just shown. Counted from the current
    // date, 15 March, it would end in April again and not in May.
    QTest::keyClick(viewOf(w.get()), Qt::Key_PageDown);
    QCOMPARE(w->GetMonthShown(), 5);
    w->SetHeaderVisible(true);
    QVERIFY(w->IsHeaderVisible());
}

// A calendar takes its month and day names from the GUI locale once, when it is built, and keeps
// them from then on.
void TestCalendarWidget::localeReadOnce()
{
    morvu::InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
    auto w = makeCalendar(QDate(2024, 3, 15), false);
    w->SetFirstDayOfWeek(Qt::Monday);
    // The locale is switched back before any text is read. German names below can thus only come
    // from what the calendar took at construction.
    morvu::InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    auto* month = w->findChild<QLabel*>(QStringLiteral("m_pMonthLabel"));
    auto* year = w->findChild<QLabel*>(QStringLiteral("m_pYearLabel"));
    QCOMPARE(month->text(), QStringLiteral("März"));
    QCOMPARE(year->text(), QStringLiteral("2024"));
    CalendarModel* m = modelOf(w.get());
    // Row 0 is the weekday header, and with Monday first column 1 is Tuesday.
    QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("D")); // Dienstag
    w->ShowNextMonth();
    w->ShowNextMonth();
    // Turning pages rewrites the label, and this must still use the locale from construction.
    QCOMPARE(month->text(), QStringLiteral("Mai"));

    auto english = makeCalendar(QDate(2024, 5, 15), false);
    QCOMPARE(english->findChild<QLabel*>(QStringLiteral("m_pMonthLabel"))->text(), QStringLiteral("May"));
}

void TestCalendarWidget::inputGuards()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QSignalSpy page(w.get(), &CalendarWidget::SignalYearMonthChanged);
    w->SetCurrentYearMonth(2024, 13);
    w->SetCurrentYearMonth(2024, 0);
    // There is no year 0, so it is refused like the months 13 and 0: no signal and no new page.
    w->SetCurrentYearMonth(0, 5);
    QCOMPARE(page.count(), 0);
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("m_pMonthLabel"))->text(), QStringLiteral("March"));

    // Qt numbers the weekdays from 1 to 7, so 0 and 8 are the nearest values outside.
    w->SetFirstDayOfWeek(Qt::DayOfWeek(0));
    w->SetFirstDayOfWeek(Qt::DayOfWeek(8));
    QCOMPARE(w->GetFirstDayOfWeek(), Qt::Sunday);
    w->SetFirstDayOfWeek(Qt::Friday);
    // 1 March 2024 is a Friday and would fit in the first column. The page starts a full week
    // earlier instead, so that days of the previous month stay in view. Row 1 is the first week,
    // below the header.
    QCOMPARE(modelOf(w.get())->DateForCell(1, 0), QDate(2024, 2, 23));
    // The new first day moves the 15th to another cell, and the selection has to move with it.
    QCOMPARE(selectedDates(w.get()), QList<QDate>{QDate(2024, 3, 15)});

    // Other view modes reach the view unchanged; updates then leave the
    // selection as it is.
    w->SetSelectionMode(CalendarWidget::SelectionMode(QAbstractItemView::ContiguousSelection));
    QCOMPARE(viewOf(w.get())->selectionMode(), QAbstractItemView::ContiguousSelection);
    QCOMPARE(int(w->GetSelectionMode()), int(QAbstractItemView::ContiguousSelection));
    // The stored date moves to the 20th while the selected cell remains the 15th: updates select
    // cells only in the modes they know.
    w->SetSelectedDate(QDate(2024, 3, 20));
    QCOMPARE(w->GetSelectedDate(), QDate(2024, 3, 20));
    QCOMPARE(selectedDates(w.get()), QList<QDate>{QDate(2024, 3, 15)});
}

void TestCalendarWidget::textFormats()
{
    auto w = makeCalendar(QDate(2024, 3, 15));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    w->SetDateTextFormat(QDate(2024, 3, 1), bold);
    w->SetDateTextFormat(QDate(2024, 3, 2), bold);
    QCOMPARE(w->GetDateTextFormat().size(), 2);
    QCOMPARE(w->GetDateTextFormat(QDate(2024, 3, 1)).fontWeight(), int(QFont::Bold));
    // Asks the model for the font of the cell, which shows that the format reaches the drawing and
    // is not merely stored.
    QCOMPARE(modelOf(w.get())->data(indexOf(w.get(), QDate(2024, 3, 1)), Qt::FontRole).value<QFont>().weight(),
             int(QFont::Bold));
    // An invalid date clears the formats of all dates.
    w->SetDateTextFormat(QDate(), bold);
    QVERIFY(w->GetDateTextFormat().isEmpty());

    QTextCharFormat blue;
    blue.setForeground(QBrush(Qt::blue));
    w->SetWeekdayTextFormat(Qt::Monday, blue);
    QCOMPARE(w->GetWeekdayTextFormat(Qt::Monday).foreground().color(), QColor(Qt::blue));
    w->SetHeaderTextFormat(bold);
    QCOMPARE(w->GetHeaderTextFormat().fontWeight(), int(QFont::Bold));
    CalendarModel* m = modelOf(w.get());
    // Column 1 is Monday. The header format sets only the weight, so the colour of the weekday
    // shows through in the header cell.
    QCOMPARE(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(m->data(m->index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// With a model that is no CalendarModel the view must act as an ordinary table: clicks and arrows
// select cells, and none of the calendar signals is emitted.
void TestCalendarWidget::otherModelIsPlainTable()
{
    CalendarView view;
    QStandardItemModel model(3, 3);
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy shown(&view, &CalendarView::SignalShowDate);
    QSignalSpy clicked(&view, &CalendarView::SignalClicked);
    QSignalSpy entered(&view, &CalendarView::SignalEnterCalendar);

    const QPoint pos = view.visualRect(model.index(1, 1)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList{model.index(1, 1)});
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(view.currentIndex(), model.index(1, 2));
    // One full notch, which would turn the page in a calendar.
    QWheelEvent event(QPointF(pos), QPointF(view.viewport()->mapToGlobal(pos)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&view, &enter);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(entered.count(), 0);
    // There is no date to give with this model, and the call must return an invalid one even when
    // it gets no event.
    QVERIFY(!view.DateAtMouse(nullptr).isValid());
}

// Saves three pictures for looking at by eye. The test itself checks only that saveGrab() returned
// something, not what the pictures show.
void TestCalendarWidget::screenshots()
{
    auto single = makeCalendar(QDate(2024, 3, 15));
    single->SetDayMarkColor(QDate(2024, 3, 8), QColor(220, 40, 40));
    single->SetDayMarkColor(QDate(2024, 3, 21), QColor(40, 120, 220));
    // 2 April is a grey day on this page, so the picture also shows a mark on a day of the next
    // month.
    single->SetDayMarkColor(QDate(2024, 4, 2), QColor(40, 160, 60));
    QVERIFY(!BrenquilTest::saveGrab(single.get(), QStringLiteral("calendar_single")).isEmpty());

    auto multi = makeCalendar(QDate(2024, 3, 15));
    multi->SetSelectionMode(CalendarWidget::MultiSelection);
    multi->SetSelectedDate(QDate(2024, 3, 11), QDate(2024, 3, 22));
    // The selected range, 11 to 22 March, lies inside these bounds, so they move nothing and only
    // change the days outside them.
    multi->SetDateRange(QDate(2024, 3, 4), QDate(2024, 3, 28));
    multi->SetLeftWeekPixmap(solid(QColor(200, 220, 240)));
    multi->SetMidWeekPixmap(solid(QColor(220, 235, 250)));
    multi->SetRightWeekPixmap(solid(QColor(200, 220, 240)));
    QVERIFY(!BrenquilTest::saveGrab(multi.get(), QStringLiteral("calendar_multi_bounds")).isEmpty());

    auto bare = makeCalendar(QDate(2024, 3, 15));
    bare->SetHeaderVisible(false);
    bare->SetHorizontalHeaderFormat(struCalendarData::NoHeaderRow);
    bare->SetOtherDayShown(false);
    // Both the hidden bar and the missing header row change the layout, which must settle before
    // the grab.
    QApplication::processEvents();
    QVERIFY(!BrenquilTest::saveGrab(bare.get(), QStringLiteral("calendar_bare")).isEmpty());
}

BRENQUIL_TEST_MAIN(TestCalendarWidget)
#include "tst_calendarwidget.moc"
