// Date and time page: the month calendar in its three selection modes, with day
// marks, bounds and header pixmaps, and with the navigation bar and the header
// row taken away.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

using morvu::CalendarWidget;
using morvu::struCalendarData;

namespace {

// A header pixmap: a soft vertical gradient, rounded at the outer corner of the
// first and last cell.
QPixmap headerPixmap(int roundedSide)
{
    QPixmap pixmap(27, 24);
    // A new pixmap has undefined content, so it is cleared first; the area outside the rounded
    // corners stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(214, 230, 247));
    gradient.setColorAt(1, QColor(178, 204, 232));
    QRectF rect(0, 0, pixmap.width(), pixmap.height());
    // A negative value rounds the left side, a positive one the right, and zero neither. The
    // rectangle is pushed 8 pixels past the opposite edge: for -1 it spans 0 to 35 on a pixmap 27
    // wide, so its right corners, with a radius of 6, begin at 29 and are cut off. The overhang
    // must stay larger than the radius.
    if (roundedSide < 0)
        rect.adjust(0, 0, 8, 0);
    else if (roundedSide > 0)
        rect.adjust(-8, 0, 0, 0);
    if (roundedSide == 0) {
        painter.fillRect(rect, gradient);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(rect, 6, 6);
    }
    return pixmap;
}

// A calendar with a caption and a line that reports its signals.
QWidget* captioned(CalendarWidget* calendar, const QString& caption)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(caption);
    title->setWordWrap(true);
    // Title and report take the calendar's width at this moment, before any layout has run, so the
    // calendar must already have its final width when it is passed in. Otherwise a long caption
    // could widen the column.
    title->setFixedWidth(calendar->width());
    column->addWidget(title);
    column->addWidget(calendar);
    auto* report = new QLabel(QStringLiteral("—"));
    report->setFixedWidth(calendar->width());
    report->setStyleSheet(QStringLiteral("color: #556;"));
    column->addWidget(report);
    column->addStretch(1);
    // Both arguments are equal when one day is selected, and then a single date is shown; a run
    // appears as "2024-03-03 … 2024-03-10". A selection made before this connection is not
    // reported, and the dash stays until the next change.
    QObject::connect(calendar, &CalendarWidget::SignalDateChanged, report, [report](QDate begin, QDate end) {
        report->setText(begin == end
                            ? begin.toString(Qt::ISODate)
                            : QStringLiteral("%1 … %2").arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
    });
    return box;
}

// The offsets spread the marks on both sides of today, often into a neighbouring month. With 15
// March as today they fall on 6, 12 and 19 March and on 1 April.
void markSomeDays(CalendarWidget* calendar, const QDate& today)
{
    calendar->SetDayMarkColor(today.addDays(-9), QColor(214, 48, 49));
    calendar->SetDayMarkColor(today.addDays(-3), QColor(9, 132, 227));
    calendar->SetDayMarkColor(today.addDays(4), QColor(0, 148, 50));
    calendar->SetDayMarkColor(today.addDays(17), QColor(214, 48, 49));
}

QWidget* createModesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Calendar: selection modes"));
    box->setObjectName(QStringLiteral("calendarModesSection"));
    auto* grid = new QGridLayout(box);
    // Read once, so the calendars in this section agree on the day even if midnight passes while
    // they are built.
    const QDate today = QDate::currentDate();

    auto* readOnly = new CalendarWidget;
    readOnly->SetSelectionMode(CalendarWidget::NoSelection);
    markSomeDays(readOnly, today);
    grid->addWidget(captioned(readOnly, QStringLiteral("NoSelection: read-only; the wheel still turns pages")), 0, 0);

    // Sets no mode, so the caption relies on SingleSelection being what a new calendar starts
    // with.
    auto* single = new CalendarWidget;
    markSomeDays(single, today);
    grid->addWidget(captioned(single, QStringLiteral("SingleSelection with day marks")), 0, 1);

    auto* multi = new CalendarWidget;
    multi->SetSelectionMode(CalendarWidget::MultiSelection);
    // Both ends belong to the run, which makes eight days: two before today, today itself and five
    // after.
    multi->SetSelectedDate(today.addDays(-2), today.addDays(5));
    markSomeDays(multi, today);
    grid->addWidget(captioned(multi, QStringLiteral("MultiSelection: drag over a run of days")), 0, 2);

    // Column 3 holds nothing and takes the spare width, so the calendars stay together on the
    // left. The index must follow the number of calendars in the row.
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* createVariantsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Calendar: bounds, pixmaps, bare pages"));
    box->setObjectName(QStringLiteral("calendarVariantsSection"));
    auto* grid = new QGridLayout(box);
    const QDate today = QDate::currentDate();

    auto* bounded = new CalendarWidget;
    // With 15 March as today the bounds are 9 March and 4 April, so the range crosses into another
    // month.
    bounded->SetDateRange(today.addDays(-6), today.addDays(20));
    bounded->SetLeftWeekPixmap(headerPixmap(-1));
    bounded->SetMidWeekPixmap(headerPixmap(0));
    bounded->SetRightWeekPixmap(headerPixmap(1));
    QTextCharFormat holiday;
    holiday.setFontWeight(QFont::Bold);
    holiday.setToolTip(QStringLiteral("A date with its own text format"));
    // The formatted day is two days ahead, inside the bounds set above; the format adds bold type
    // and a tool tip to that date alone.
    bounded->SetDateTextFormat(today.addDays(2), holiday);
    grid->addWidget(captioned(bounded, QStringLiteral("Bounds of -6 and +20 days; header pixmaps")), 0, 0);

    auto* noBar = new CalendarWidget;
    noBar->SetHeaderVisible(false);
    markSomeDays(noBar, today);
    grid->addWidget(captioned(noBar, QStringLiteral("Without the navigation bar (wheel and keys)")), 0, 1);

    auto* noHeader = new CalendarWidget;
    // The header row and the navigation bar are switched by separate calls, so this calendar keeps
    // its bar while the one before it keeps its row.
    noHeader->SetHorizontalHeaderFormat(struCalendarData::NoHeaderRow);
    noHeader->SetLeftWeekPixmap(headerPixmap(-1));
    noHeader->SetMidWeekPixmap(headerPixmap(0));
    noHeader->SetRightWeekPixmap(headerPixmap(1));
    grid->addWidget(captioned(noHeader, QStringLiteral("Without the header row")), 0, 2);

    auto* bare = new CalendarWidget;
    bare->SetHeaderVisible(false);
    bare->SetHorizontalHeaderFormat(struCalendarData::NoHeaderRow);
    bare->SetOtherDayShown(false);
    bare->SetFirstDayOfWeek(Qt::Monday);
    grid->addWidget(captioned(bare, QStringLiteral("Neither; other months blank; Monday first")), 0, 3);

    grid->setColumnStretch(4, 1);
    return box;
}

} // namespace

// The factories sit in the unnamed namespace, so they can be named only in this source file; the
// registrars pass their addresses on. Both use the same group number and title and differ in the
// factory and the last number.
static GalleryPageRegistrar calendarModes(4, QStringLiteral("Date and time"), createModesSection, 10);
static GalleryPageRegistrar calendarVariants(4, QStringLiteral("Date and time"), createVariantsSection, 11);
