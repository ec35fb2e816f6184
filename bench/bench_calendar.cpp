// What day marks and a long multi-selection range cost the calendar: setting
// marks, repainting and turning pages, against QCalendarWidget with the same
// dates as text formats; and page turns with a two-century range beside a
// one-week range.
#include "TestFixture.h"

#include "datetime/CalendarWidget.h"

#include <QCalendarWidget>
#include <QTableView>

#include <memory>

using morvu::CalendarWidget;

namespace {

// The marks, both calendars' selection and the page that repainting passes return to all derive
// from this one date, so the rows of a benchmark start from the same month.
const QDate kShown(2024, 3, 15);

// N consecutive dates centred on the shown month.
QDate firstMarked(int n)
{
    // For n = 1000 the marks run from 500 days before kShown to 499 days after it, up to July
    // 2025. Twelve page turns end in March 2025, so even the smallest row turns through marked
    // months.
    return kShown.addDays(-n / 2);
}

QWidget* pageOf(QWidget* calendar)
{
    // A table view paints its cells on its viewport, so that is the widget to repaint. A calendar
    // without a QTableView child is returned itself, so callers get a usable widget either way.
    auto* view = calendar->findChild<QTableView*>();
    return view ? view->viewport() : calendar;
}

struct Calendars
{
    // Showing settles a widget's size, so ours is shown first and the reference is then fixed to
    // the same size; both paint equal areas.
    Calendars()
    {
        ours.SetFirstDayOfWeek(Qt::Sunday);
        ours.SetSelectedDate(kShown);
        ours.show();
        reference.setFirstDayOfWeek(Qt::Sunday);
        reference.setSelectedDate(kShown);
        reference.setFixedSize(ours.size());
        reference.show();
        // Repaints of an unexposed window may paint nothing, so times that follow this warning
        // can't be compared with others.
        if (!QTest::qWaitForWindowExposed(&ours) || !QTest::qWaitForWindowExposed(&reference))
            qWarning("calendars not exposed");
    }
    CalendarWidget ours;
    QCalendarWidget reference;
};

} // namespace

class BenchCalendar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setMarks_data();
    void setMarks();
    void repaintAndTurn_data();
    void repaintAndTurn();
    void multiSelectionRange_data();
    void multiSelectionRange();
};

static void addMarkRows()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("n");
    for (int n : {1000, 10000, 100000}) {
        QTest::newRow(qPrintable(QStringLiteral("CalendarWidget %1").arg(n))) << false << n;
        QTest::newRow(qPrintable(QStringLiteral("QCalendarWidget %1").arg(n))) << true << n;
    }
}

void BenchCalendar::setMarks_data()
{
    addMarkRows();
}

// B1 (a): the mark loop, cleared first so that every pass does the same work.
void BenchCalendar::setMarks()
{
    QFETCH(bool, reference);
    QFETCH(int, n);
    Calendars c;
    const QDate first = firstMarked(n);
    QTextCharFormat format;
    format.setBackground(QBrush(Qt::green));
    if (reference) {
        // A null date makes QCalendarWidget drop all its date formats, which matches
        // ClearAllDayMark in the other branch.
        QBENCHMARK {
            c.reference.setDateTextFormat(QDate(), QTextCharFormat());
            for (int i = 0; i < n; ++i)
                c.reference.setDateTextFormat(first.addDays(i), format);
        }
    } else {
        QBENCHMARK {
            c.ours.ClearAllDayMark();
            for (int i = 0; i < n; ++i)
                c.ours.SetDayMarkColor(first.addDays(i), Qt::green);
        }
    }
}

void BenchCalendar::repaintAndTurn_data()
{
    addMarkRows();
}

// B1 (b): 100 repaints, then 12 page turns, with N marks set.
void BenchCalendar::repaintAndTurn()
{
    QFETCH(bool, reference);
    QFETCH(int, n);
    Calendars c;
    const QDate first = firstMarked(n);
    QTextCharFormat format;
    format.setBackground(QBrush(Qt::green));
    // Both calendars get the marks whichever one is timed, and this happens before the
    // measurement.
    for (int i = 0; i < n; ++i) {
        c.ours.SetDayMarkColor(first.addDays(i), Qt::green);
        c.reference.setDateTextFormat(first.addDays(i), format);
    }
    if (reference) {
        QWidget* page = pageOf(&c.reference);
        // Twelve turns leave the page in March 2025. Going back to March 2024 first makes repeated
        // passes paint and turn the same months.
        QBENCHMARK {
            c.reference.setCurrentPage(kShown.year(), kShown.month());
            for (int i = 0; i < 100; ++i)
                page->repaint();
            for (int i = 0; i < 12; ++i)
                c.reference.showNextMonth();
        }
    } else {
        QWidget* page = pageOf(&c.ours);
        QBENCHMARK {
            c.ours.SetCurrentYearMonth(kShown.year(), kShown.month());
            for (int i = 0; i < 100; ++i)
                page->repaint();
            for (int i = 0; i < 12; ++i)
                c.ours.ShowNextMonth();
        }
    }
}

void BenchCalendar::multiSelectionRange_data()
{
    QTest::addColumn<QDate>("begin");
    QTest::addColumn<QDate>("end");
    QTest::newRow("one week") << QDate(2024, 3, 11) << QDate(2024, 3, 17);
    // This range spans 73414 days against 7 in the row above. The 24 turns end in March 2026,
    // still inside it but long past the single week.
    QTest::newRow("1900 to 2100") << QDate(1900, 1, 1) << QDate(2100, 12, 31);
}

// B2: 24 page turns and one mode change with the range selected.
void BenchCalendar::multiSelectionRange()
{
    QFETCH(QDate, begin);
    QFETCH(QDate, end);
    CalendarWidget w;
    w.SetFirstDayOfWeek(Qt::Sunday);
    w.SetSelectedDate(kShown);
    w.SetSelectionMode(CalendarWidget::MultiSelection);
    // The range is selected before the window is shown and before timing starts, so the cost of
    // selecting it stays out of the figures.
    w.SetSelectedDate(begin, end);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QBENCHMARK {
        w.SetCurrentYearMonth(kShown.year(), kShown.month());
        for (int i = 0; i < 24; ++i)
            w.ShowNextMonth();
        w.SetSelectionMode(CalendarWidget::MultiSelection);
    }
}

BRENQUIL_TEST_MAIN(BenchCalendar)
#include "bench_calendar.moc"
