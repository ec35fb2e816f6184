// The month page model: its layout of 42 dates, the header row, bounds, the
// current date and range, and the formats it answers per cell.
#include "TestFixture.h"

#include "datetime/CalendarModel_p.h"

#include <QPalette>
#include <QSignalSpy>
#include <QWidget>

using morvu::CalendarModel;
using morvu::struCalendarData;

namespace {

// A model showing (year, month) with the given first day; no view.
struct Page
{
    // The shown month goes straight into the fields, so no setter checks it and no signal goes
    // out. cellForDateOffPage() relies on that to set a year 0. The current date, the selected
    // range and the bounds keep their defaults.
    explicit Page(int year, int month, Qt::DayOfWeek firstDay = Qt::Sunday) : model(nullptr)
    {
        model.m_shownYear = year;
        model.m_shownMonth = month;
        model.m_firstDay = firstDay;
    }
    CalendarModel model;
};

} // namespace

// Each case builds its own model, so bounds, formats and ranges do not carry over from one to the
// next. Many cases read and write the model's fields directly, so renaming a field or changing its
// meaning breaks them even if the methods still behave the same.
class TestCalendarModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void pageLayout_data();
    void pageLayout();
    void cellForDateOffPage();
    void headerRow();
    void otherDaysHidden();
    void bounds();
    void setDate_data();
    void setDate();
    void selectedRange();
    void boundSetters();
    void dayOfWeekForColumn_data();
    void dayOfWeekForColumn();
    void dayNamesFromViewLocale();
    void formats();
    void internalUpdateCoversPage();
};

void TestCalendarModel::construction()
{
    CalendarModel model(nullptr);
    QCOMPARE(model.m_firstColumn, 0);
    // Row 0 holds the day names and the dates start in row 1: one header row and six weeks make 7
    // rows. Dates start in column 0, so all 7 columns are weekdays.
    QCOMPARE(model.m_firstRow, 1);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.columnCount(), 7);
    QCOMPARE(model.m_date, QDate::currentDate());
    QCOMPARE(model.m_minimumDate, QDate::fromJulianDay(1));
    QCOMPARE(model.m_maximumDate, QDate(7999, 12, 31));
    QCOMPARE(model.m_shownYear, QDate::currentDate().year());
    QCOMPARE(model.m_shownMonth, QDate::currentDate().month());
    QCOMPARE(model.m_firstDay, Qt::Sunday);
    QCOMPARE(int(model.m_headerFormatType), 1);
    QVERIFY(model.m_bShowOtherDays);
    // A new model has a one-day range, with both ends on the current date.
    QCOMPARE(model.m_rangeBegin, QDate::currentDate());
    QCOMPARE(model.m_rangeEnd, QDate::currentDate());
    QCOMPARE(model.data(model.index(3, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// The expected dates follow from the column of the 1st. That many days of the previous month come
// before it, or seven if the column is 0, and the last date is 41 days after the first.
void TestCalendarModel::pageLayout_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");

    // A 1st in the first column pushes a whole week of the previous month in.
    QTest::newRow("Feb 2015, 1st on Sunday") << 2015 << 2 << int(Qt::Sunday) << QDate(2015, 1, 25) << QDate(2015, 3, 7);
    // 1 May is in column 6, so six days of April come first. 25 April plus 41 days is 5 June.
    QTest::newRow("May 2021, 1st on Saturday")
        << 2021 << 5 << int(Qt::Sunday) << QDate(2021, 4, 25) << QDate(2021, 6, 5);
    // 1 April is a Monday and so in column 0 when weeks start on Monday. It gets the extra week as
    // well, from 25 March.
    QTest::newRow("Apr 2024, Monday first") << 2024 << 4 << int(Qt::Monday) << QDate(2024, 3, 25) << QDate(2024, 5, 5);
    // 1 March is a Friday, column 4 counted from Monday. The four days before it are 26 to 29
    // February, so the leap day has to be counted.
    QTest::newRow("Mar 2024, Monday first") << 2024 << 3 << int(Qt::Monday) << QDate(2024, 2, 26) << QDate(2024, 4, 7);
    QTest::newRow("Jan 2024 across the year")
        << 2024 << 1 << int(Qt::Sunday) << QDate(2023, 12, 31) << QDate(2024, 2, 10);
    // 1 February is a Thursday, column 1 when weeks start on Wednesday, so a single day of January
    // comes first.
    QTest::newRow("Feb 2024, Wednesday first")
        << 2024 << 2 << int(Qt::Wednesday) << QDate(2024, 1, 31) << QDate(2024, 3, 12);
    // The default maximum is 31 December 7999, yet the page runs on to 8 January 8000: the layout
    // is not cut off at the bounds.
    QTest::newRow("Dec 7999, the last page")
        << 7999 << 12 << int(Qt::Sunday) << QDate(7999, 11, 28) << QDate(8000, 1, 8);
}

void TestCalendarModel::pageLayout()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstDay);
    QFETCH(QDate, first);
    QFETCH(QDate, last);

    Page page(year, month, Qt::DayOfWeek(firstDay));
    const CalendarModel& m = page.model;
    QCOMPARE(m.FirstDateOnPage(), first);
    QCOMPARE(m.LastDateOnPage(), last);
    QCOMPARE(m.DayOfWeekForColumn(0), Qt::DayOfWeek(firstDay));

    // 42 consecutive days in reading order, and each one's cell is its own.
    QDate expected = first;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            QCOMPARE(m.DateForCell(row, column), expected);
            // The type is checked as well, because toString() would give the same text for an int.
            QCOMPARE(m.data(m.index(row, column)).type(), QVariant::String);
            QCOMPARE(m.data(m.index(row, column)).toString(), QString::number(expected.day()));
            // Reset for each date to a value that no cell has, so a call that writes nothing
            // cannot pass on the result of the one before.
            int r = -1;
            int c = -1;
            m.CellForDate(expected, &r, &c);
            QCOMPARE(r, row);
            QCOMPARE(c, column);
            expected = expected.addDays(1);
        }
    }
    // The header row, the row after the sixth week and the columns on either side of the page give
    // an invalid date, not one counted on beyond the page.
    QVERIFY(!m.DateForCell(0, 0).isValid());
    QVERIFY(!m.DateForCell(7, 0).isValid());
    QVERIFY(!m.DateForCell(1, 7).isValid());
    QVERIFY(!m.DateForCell(1, -1).isValid());
}

void TestCalendarModel::cellForDateOffPage()
{
    Page page(2015, 2);
    const CalendarModel& m = page.model;
    // The page runs from 25 January to 7 March 2015, so the first two dates miss it by one day at
    // each end. The others are far away on both sides, and the last is null.
    const QDate cases[] = {QDate(2015, 1, 24), QDate(2015, 3, 8), QDate(1900, 1, 1), QDate(7999, 1, 1), QDate()};
    for (const QDate& date : cases) {
        // Starts on a possible cell, so the -1 below must have been written by the call.
        int r = 5;
        int c = 5;
        m.CellForDate(date, &r, &c);
        QCOMPARE(r, -1);
        QCOMPARE(c, -1);
    }
    // One out-pointer may be null.
    int c = -1;
    m.CellForDate(QDate(2015, 2, 1), nullptr, &c);
    QCOMPARE(c, 0);
    m.CellForDate(QDate(2015, 2, 1), nullptr, nullptr);

    // A shown month without a valid date (year 0) has no page at all.
    Page none(0, 5);
    // QDate has no year 0, so there is no 1st of the month to lay the page out from.
    QVERIFY(!none.model.ReferenceDate().isValid());
    QVERIFY(!none.model.DateForCell(1, 0).isValid());
    // c still holds 0 from the call above, so -1 shows that it was written here too.
    none.model.CellForDate(QDate(2015, 2, 1), nullptr, &c);
    QCOMPARE(c, -1);
}

void TestCalendarModel::headerRow()
{
    Page page(2015, 2);
    CalendarModel& m = page.model;
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("S"));
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("M"));
    QCOMPARE(m.data(m.index(0, 0)).type(), QVariant::String);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("1")); // not overridden

    QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    // Without the header row the dates move up by one: 25 January goes from (1, 0) to (0, 0), and
    // 7 March from row 6 to row 5. Code that keeps row numbers across this call has to look them
    // up again.
    m.SetHorizontalHeaderFormat(struCalendarData::NoHeaderRow);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(m.rowCount(), 6);
    QCOMPARE(m.m_firstRow, 0);
    QCOMPARE(m.DateForCell(0, 0), QDate(2015, 1, 25));
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("25"));
    int r = -1;
    m.CellForDate(QDate(2015, 3, 7), &r, nullptr);
    QCOMPARE(r, 5);

    m.SetHorizontalHeaderFormat(struCalendarData::NoHeaderRow); // unchanged: nothing
    QCOMPARE(removed.count(), 1);

    // Another non-zero format keeps the row, with empty names.
    m.SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat(2));
    // Going from no header to any non-zero format puts the row back, so the insertion is reported
    // once.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(m.rowCount(), 7);
    QCOMPARE(m.data(m.index(0, 0)).toString(), QString());
    m.SetHorizontalHeaderFormat(struCalendarData::NarrowDayNames);
    // From one non-zero format to another the row stays, so only the names change and no second
    // insertion is reported.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(m.data(m.index(0, 6)).toString(), QStringLiteral("S"));
    QCOMPARE(m.DateForCell(1, 0), QDate(2015, 1, 25));
}

void TestCalendarModel::otherDaysHidden()
{
    Page page(2015, 2);
    CalendarModel& m = page.model;
    m.m_bShowOtherDays = false;
    const QModelIndex january = m.index(1, 0); // 25 January
    const QModelIndex march = m.index(6, 6);   // 7 March
    for (const QModelIndex& blank : {january, march}) {
        QVERIFY(!m.DateForCell(blank.row(), blank.column()).isValid());
        QCOMPARE(m.data(blank).toString(), QString());
        // The base flags leave the cell enabled and selectable, so a blank cell is known by its
        // invalid date and not by its flags.
        QCOMPARE(m.flags(blank), m.QAbstractTableModel::flags(blank));
        // Without a view the colours come from the application's default palette and its active
        // group.
        QCOMPARE(m.data(blank, Qt::BackgroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Window));
    }
    int r = -1;
    int c = -1;
    // Hiding blanks the cells but does not move them. CellForDate() still finds 25 January at (1,
    // 0), although DateForCell() gives no date for that cell, so here the two are not inverses.
    m.CellForDate(QDate(2015, 1, 25), &r, &c);
    QCOMPARE(r, 1);
    QCOMPARE(c, 0);
    QCOMPARE(m.DateForCell(2, 0), QDate(2015, 2, 1));
}

void TestCalendarModel::bounds()
{
    Page page(2024, 3);
    CalendarModel& m = page.model;
    // Both bounds are part of the allowed range: 10 and 20 March pass below, while 9 and 21 March
    // do not.
    m.SetRange(QDate(2024, 3, 10), QDate(2024, 3, 20));
    int r = -1;
    int c = -1;
    for (const QDate& outside : {QDate(2024, 3, 9), QDate(2024, 3, 21)}) {
        m.CellForDate(outside, &r, &c);
        // No flags at all means that the day can be neither selected nor clicked as an enabled
        // item. 9 March is 13 days after 25 February, the first date on the page, so this is cell
        // (2, 6).
        QCOMPARE(m.flags(m.index(r, c)), Qt::NoItemFlags);
        QCOMPARE(m.data(m.index(r, c), Qt::BackgroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Window));
    }
    for (const QDate& inside : {QDate(2024, 3, 10), QDate(2024, 3, 20)}) {
        m.CellForDate(inside, &r, &c);
        // The qualified call skips the model's override, so the result is compared with what the
        // base class answers for the same cell.
        QCOMPARE(m.flags(m.index(r, c)), m.QAbstractTableModel::flags(m.index(r, c)));
        QVERIFY(m.flags(m.index(r, c)) & Qt::ItemIsSelectable);
        QCOMPARE(m.data(m.index(r, c), Qt::BackgroundRole).value<QColor>(),
                 QPalette().color(QPalette::Active, QPalette::Base));
    }
    // The header row keeps the base flags and its own background.
    QCOMPARE(m.flags(m.index(0, 3)), m.QAbstractTableModel::flags(m.index(0, 3)));
    QCOMPARE(m.data(m.index(0, 3), Qt::BackgroundRole).value<QColor>(),
             QPalette().color(QPalette::Active, QPalette::AlternateBase));
}

void TestCalendarModel::setDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("stored");

    QTest::newRow("inside") << QDate(2024, 3, 15) << QDate(2024, 3, 15);
    QTest::newRow("below the minimum") << QDate(2023, 1, 1) << QDate(2024, 3, 1);
    QTest::newRow("above the maximum") << QDate(2025, 1, 1) << QDate(2024, 6, 30);
    // A null QDate sorts before every valid one, so clamping it ends at the lower bound.
    QTest::newRow("invalid goes to the minimum") << QDate() << QDate(2024, 3, 1);
}

// The rows assume the bounds set here, 1 March to 30 June 2024. A nine-day range is selected
// first, so it can be seen that SetDate() shrinks it to the one stored day.
void TestCalendarModel::setDate()
{
    QFETCH(QDate, date);
    QFETCH(QDate, stored);

    CalendarModel m(nullptr);
    m.SetRange(QDate(2024, 3, 1), QDate(2024, 6, 30));
    m.SetSelectedDateRange(QDate(2024, 4, 1), QDate(2024, 4, 9));
    // Connected after the set-up, so only the signal from SetDate() is counted.
    QSignalSpy changed(&m, &CalendarModel::SignalDateChanged);
    m.SetDate(date);
    QCOMPARE(m.m_date, stored);
    QCOMPARE(m.m_rangeBegin, stored);
    QCOMPARE(m.m_rangeEnd, stored);
    QCOMPARE(changed.count(), 1);
    // The signal carries both ends of the range, and both are the clamped date, not the one passed
    // in.
    QCOMPARE(changed.at(0).at(0).toDate(), stored);
    QCOMPARE(changed.at(0).at(1).toDate(), stored);

    // The same date again: no signal, and a range set since stays.
    m.SetSelectedDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
    changed.clear();
    m.SetDate(m.m_date);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m.m_rangeBegin, QDate(2024, 5, 1));
    QCOMPARE(m.m_rangeEnd, QDate(2024, 5, 3));
}

void TestCalendarModel::selectedRange()
{
    CalendarModel m(nullptr);
    QSignalSpy changed(&m, &CalendarModel::SignalDateChanged);
    // Stored as given: reversed, outside the bounds, invalid.
    m.SetSelectedDateRange(QDate(2024, 3, 9), QDate(2024, 3, 5));
    QCOMPARE(m.m_rangeBegin, QDate(2024, 3, 9));
    QCOMPARE(m.m_rangeEnd, QDate(2024, 3, 5));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDate(), QDate(2024, 3, 9));
    QCOMPARE(changed.at(0).at(1).toDate(), QDate(2024, 3, 5));
    // The same pair again is no change, so the count stays at 1.
    m.SetSelectedDateRange(QDate(2024, 3, 9), QDate(2024, 3, 5));
    QCOMPARE(changed.count(), 1);
    m.SetSelectedDateRange(QDate(1, 1, 1), QDate());
    QCOMPARE(m.m_rangeBegin, QDate(1, 1, 1));
    // An invalid end is kept as it is and counts as a change, so whoever reads the range has to
    // expect a null date.
    QVERIFY(m.m_rangeEnd.isNull());
    QCOMPARE(changed.count(), 2);
}

void TestCalendarModel::boundSetters()
{
    CalendarModel m(nullptr);
    m.SetDate(QDate(2024, 3, 15));
    QSignalSpy changed(&m, &CalendarModel::SignalDateChanged);
    QSignalSpy data(&m, &QAbstractItemModel::dataChanged);

    // A null minimum leaves the bound as it was, and nothing is announced.
    m.SetMinimumDate(QDate());
    QCOMPARE(m.m_minimumDate, QDate::fromJulianDay(1));
    QCOMPARE(data.count(), 0);

    // A minimum past the current date and past the maximum pulls both along.
    m.SetMaximumDate(QDate(2024, 4, 1));
    m.SetMinimumDate(QDate(2024, 5, 1));
    QCOMPARE(m.m_minimumDate, QDate(2024, 5, 1));
    QCOMPARE(m.m_maximumDate, QDate(2024, 5, 1));
    QCOMPARE(m.m_date, QDate(2024, 5, 1));
    // Moving a bound can move the current date from 15 March to 1 May without a SignalDateChanged.
    // Code that follows only that signal does not learn of it.
    QCOMPARE(changed.count(), 0);
    // One notice for each setter call that changed something, even though the second call moved
    // three fields.
    QCOMPARE(data.count(), 2);

    // The mirror case: a maximum below the minimum pulls the minimum and the date down with it.
    m.SetMaximumDate(QDate(2024, 2, 1));
    QCOMPARE(m.m_minimumDate, QDate(2024, 2, 1));
    QCOMPARE(m.m_maximumDate, QDate(2024, 2, 1));
    QCOMPARE(m.m_date, QDate(2024, 2, 1));
    m.SetMaximumDate(QDate(2024, 2, 1));
    // The repeated call changes nothing, so the count is 3 and not 4.
    QCOMPARE(data.count(), 3);

    // Reversed bounds are swapped; the date is clamped in.
    m.SetRange(QDate(2030, 1, 1), QDate(2029, 1, 1));
    QCOMPARE(m.m_minimumDate, QDate(2029, 1, 1));
    QCOMPARE(m.m_maximumDate, QDate(2030, 1, 1));
    // The date was 1 February 2024, below the swapped range, so it goes to the lower end.
    QCOMPARE(m.m_date, QDate(2029, 1, 1));
    QCOMPARE(changed.count(), 0);
}

// Weeks start on Wednesday here, which Qt numbers 3, with Monday as 1 and Sunday as 7. Column 4
// gives 3 + 4 = 7, which must stay 7 and not become 0. Column 5 gives 8, which wraps to 1.
void TestCalendarModel::dayOfWeekForColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("day");

    QTest::newRow("first") << 0 << int(Qt::Wednesday);
    QTest::newRow("wraps past Sunday") << 4 << int(Qt::Sunday);
    QTest::newRow("after the wrap") << 5 << int(Qt::Monday);
    QTest::newRow("last") << 6 << int(Qt::Tuesday);
    // Counting on would give Tuesday for -1 and Wednesday for 7. Sunday for both shows that
    // columns off the page get a fixed answer.
    QTest::newRow("left of the page") << -1 << int(Qt::Sunday);
    QTest::newRow("right of the page") << 7 << int(Qt::Sunday);
}

void TestCalendarModel::dayOfWeekForColumn()
{
    QFETCH(int, column);
    QFETCH(int, day);
    Page page(2024, 2, Qt::Wednesday);
    QCOMPARE(int(page.model.DayOfWeekForColumn(column)), day);
}

void TestCalendarModel::dayNamesFromViewLocale()
{
    Page page(2024, 2, Qt::Monday);
    QWidget view;
    // The names follow the locale of the view widget. German starts with M and D for Montag and
    // Dienstag, so the expected string differs from the English one.
    view.setLocale(QLocale(QLocale::German, QLocale::Germany));
    page.model.m_pViewWidget = &view;
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names << page.model.data(page.model.index(0, column)).toString();
    QCOMPARE(names.join(QString()), QStringLiteral("MDMDFSS"));
}

// Several formats meet in one cell here: by weekday, by date and for the header, on top of the
// view's font and palette. The checks pin down which of them wins for each kind of cell.
void TestCalendarModel::formats()
{
    Page page(2015, 2);
    CalendarModel& m = page.model;
    QWidget view;
    QFont font(QStringLiteral("DejaVu Sans"), 13);
    view.setFont(font);
    m.m_pViewWidget = &view;

    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m.m_dayFormats.insert(Qt::Sunday, weekend);
    QTextCharFormat tip;
    tip.setToolTip(QStringLiteral("Holiday"));
    tip.setBackground(QBrush(Qt::yellow));
    m.m_dateFormats.insert(QDate(2015, 2, 10), tip);
    QTextCharFormat header;
    header.setFontWeight(QFont::Bold);
    m.m_headerFormat = header;

    const QPalette palette = view.palette();
    const QPalette::ColorGroup group = QPalette::Inactive; // the view is not in the active window
    // Sunday's name in the header is red too; the header merges its own format.
    QCOMPARE(m.data(m.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(m.data(m.index(0, 0), Qt::FontRole).value<QFont>().weight(), int(QFont::Bold));
    QCOMPARE(m.data(m.index(0, 1), Qt::ForegroundRole).value<QColor>(), palette.color(group, QPalette::Text));
    // A Sunday of the month is red; one of another month is disabled text.
    QCOMPARE(m.data(m.index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // 25 January is a Sunday too, but belonging to another month outranks the weekday's red.
    QCOMPARE(m.data(m.index(1, 0), Qt::ForegroundRole).value<QColor>(),
             palette.color(QPalette::Disabled, QPalette::Text));
    // The weekday and date formats set no font, so the view's 13 points come through.
    QCOMPARE(m.data(m.index(2, 1), Qt::FontRole).value<QFont>().pointSize(), 13);
    QCOMPARE(m.data(m.index(2, 1), Qt::BackgroundRole).value<QColor>(), palette.color(group, QPalette::Base));

    int r = -1;
    int c = -1;
    // 10 February is 16 days after 25 January, which puts it in row 3, column 2.
    m.CellForDate(QDate(2015, 2, 10), &r, &c);
    QCOMPARE(m.data(m.index(r, c), Qt::ToolTipRole).toString(), QStringLiteral("Holiday"));
    QCOMPARE(m.data(m.index(r, c), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    // A role the model has no answer for gives an invalid QVariant, which leaves the default to
    // the view.
    QVERIFY(!m.data(m.index(r, c), Qt::DecorationRole).isValid());

    // The colour group is worked out on each read, so disabling the view takes effect without
    // telling the model.
    view.setEnabled(false);
    QCOMPARE(m.data(m.index(2, 1), Qt::BackgroundRole).value<QColor>(),
             palette.color(QPalette::Disabled, QPalette::Base));
}

void TestCalendarModel::internalUpdateCoversPage()
{
    // QSignalSpy can record an argument only if its type is registered, and headerDataChanged()
    // carries an orientation.
    qRegisterMetaType<Qt::Orientation>();
    CalendarModel m(nullptr);
    QSignalSpy data(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&m, &QAbstractItemModel::headerDataChanged);
    m.InternalUpdate();
    QCOMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toModelIndex(), m.index(0, 0));
    // The update spans the whole table from the header row to the last date, not just the dates.
    QCOMPARE(data.at(0).at(1).toModelIndex(), m.index(6, 6));
    QCOMPARE(headers.count(), 2);
    QCOMPARE(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    // Argument 2 is the last section, so rows and columns are both announced up to 6. The vertical
    // header comes first.
    QCOMPARE(headers.at(0).at(2).toInt(), 6);
    QCOMPARE(headers.at(1).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(headers.at(1).at(2).toInt(), 6);
}

BRENQUIL_TEST_MAIN(TestCalendarModel)
#include "tst_calendarmodel.moc"
