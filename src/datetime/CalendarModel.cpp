/*
 * Works out a month page for an item view from a year, a month and a first weekday, storing no
 * cells. data and flags turn a row and column into a date: ReferenceDate finds a day of the month,
 * ColumnForFirstOfMonth the column of the 1st, and PageDateForCell counts days from there.
 * CellForDate runs the same sum backwards, so the two have to change together. m_firstRow and
 * m_firstColumn offset the week cells in both directions. Code that writes the public members
 * directly has to call InternalUpdate afterwards for attached views to notice.
 */
#include "datetime/CalendarModel_p.h"

#include <QLocale>
#include <QPalette>

namespace morvu {

CalendarModel::CalendarModel(QObject* parent)
    : QAbstractTableModel(parent),
      m_firstColumn(1),
      m_firstRow(1),
      m_date(QDate::currentDate()),
      m_minimumDate(QDate::fromJulianDay(1)),
      m_maximumDate(7999, 12, 31),
      m_shownYear(m_date.year()),
      m_shownMonth(m_date.month()),
      m_firstDay(Qt::Sunday),
      m_headerFormatType(struCalendarData::NarrowDayNames),
      m_bShowOtherDays(true),
      m_rangeBegin(m_date),
      m_rangeEnd(m_date)
{
    // Takes m_firstColumn from 1 to 0, so columnCount drops from 8 to 7 and the weekdays occupy
    // columns 0 to 6.
    RemoveWeekNumberColumn();
}

CalendarModel::~CalendarModel() = default;

int CalendarModel::rowCount(const QModelIndex&) const
{
    return m_firstRow + 6;
}

int CalendarModel::columnCount(const QModelIndex&) const
{
    return m_firstColumn + 7;
}

QVariant CalendarModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole: {
        // Row 0 holds day names only while there is a header; with NoHeaderRow it is the first
        // week row and falls through to the day number.
        if (m_headerFormatType != struCalendarData::NoHeaderRow && row == 0 && column >= m_firstColumn
            && column < m_firstColumn + 7)
            return DayName(DayOfWeekForColumn(column));
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QString::number(date.day()) : QString();
    }
    case Qt::ToolTipRole:
        return FormatForCell(row, column).toolTip();
    case Qt::FontRole:
        return FormatForCell(row, column).font();
    case Qt::BackgroundRole:
        return FormatForCell(row, column).background().color();
    case Qt::ForegroundRole:
        return FormatForCell(row, column).foreground().color();
    default:
        return QVariant();
    }
}

// There is no storage to grow: rowCount follows m_firstRow, which the caller sets itself, so this
// only sends the notifications that views rely on. The other insert and remove overrides work the
// same way.
bool CalendarModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CalendarModel::insertColumns(int column, int count, const QModelIndex& parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CalendarModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CalendarModel::removeColumns(int column, int count, const QModelIndex& parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

Qt::ItemFlags CalendarModel::flags(const QModelIndex& index) const
{
    const QDate date = DateForCell(index.row(), index.column());
    // Header cells and blank cells have no date and keep the default flags; only a real date
    // outside the bounds is made unselectable.
    if (!date.isValid())
        return QAbstractTableModel::flags(index);
    if (date < m_minimumDate || date > m_maximumDate)
        return Qt::NoItemFlags;
    return QAbstractTableModel::flags(index);
}

void CalendarModel::RemoveWeekNumberColumn()
{
    m_firstColumn = 0;
    removeColumn(0);
    InternalUpdate();
}

void CalendarModel::InternalUpdate()
{
    emit dataChanged(index(0, 0), index(m_firstRow + 5, m_firstColumn + 6));
    emit headerDataChanged(Qt::Vertical, 0, m_firstRow + 5);
    emit headerDataChanged(Qt::Horizontal, 0, m_firstColumn + 6);
}

void CalendarModel::SetDate(const QDate& date)
{
    if (date == m_date)
        return;
    m_date = date;
    // An invalid date compares below every valid one, so it ends up as the minimum.
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    else if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    m_rangeBegin = m_date;
    m_rangeEnd = m_date;
    emit SignalDateChanged(m_date, m_date);
}

void CalendarModel::SetSelectedDateRange(const QDate& begin, const QDate& end)
{
    if (begin == m_rangeBegin && end == m_rangeEnd)
        return;
    m_rangeBegin = begin;
    m_rangeEnd = end;
    emit SignalDateChanged(begin, end);
}

void CalendarModel::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_minimumDate)
        return;
    m_minimumDate = date;
    // The newer bound wins and pushes the other one along, so the bounds never cross. A date below
    // the new minimum then lands inside both.
    if (m_maximumDate < m_minimumDate)
        m_maximumDate = m_minimumDate;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    InternalUpdate();
}

void CalendarModel::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_maximumDate)
        return;
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate)
        m_minimumDate = m_maximumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CalendarModel::SetRange(const QDate& min, const QDate& max)
{
    m_minimumDate = min;
    m_maximumDate = max;
    // Has to come before the clamping below, which relies on ordered bounds.
    if (m_minimumDate > m_maximumDate)
        qSwap(m_minimumDate, m_maximumDate);
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CalendarModel::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (m_headerFormatType == format)
        return;
    const bool hadRow = m_headerFormatType != struCalendarData::NoHeaderRow;
    const bool hasRow = format != struCalendarData::NoHeaderRow;
    m_headerFormatType = format;
    // Only gaining or losing the row moves the weeks; a change between two formats that both have
    // a header keeps m_firstRow and needs just the refresh.
    if (!hadRow && hasRow) {
        m_firstRow = 1;
        insertRow(0);
    } else if (hadRow && !hasRow) {
        m_firstRow = 0;
        removeRow(0);
    }
    InternalUpdate();
}

// Counts on from m_firstDay and wraps after Sunday (7): with Saturday (6) first, the fourth day
// column gives 6 + 3 = 9, so 2, Tuesday. Columns outside the week fall back to Sunday, so callers
// check the column first.
Qt::DayOfWeek CalendarModel::DayOfWeekForColumn(int column) const
{
    const int d = column - m_firstColumn;
    if (d < 0 || d > 6)
        return Qt::Sunday;
    int day = int(m_firstDay) + d;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

// Gives the first valid day of the shown month, or an invalid date when year and month name no
// real month, such as month 13. Callers test for that before any arithmetic.
QDate CalendarModel::ReferenceDate() const
{
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

// Finds the weekday column of ref and steps back to that of the 1st. With Sunday first,
// m_firstColumn 0 and ref a 1st on Wednesday, weekdayColumn is (3 - 7 + 7) % 7 = 3 and the result
// (3 - 1 + 8) % 7 = 3.
int CalendarModel::ColumnForFirstOfMonth(const QDate& ref) const
{
    const int weekday = ref.dayOfWeek();
    const int weekdayColumn = weekday < 1 ? -1 : (weekday - int(m_firstDay) + 7) % 7 + m_firstColumn;
    return (weekdayColumn - (ref.day() % 7) + 8) % 7;
}

QDate CalendarModel::PageDateForCell(int row, int column) const
{
    if (row < m_firstRow || row > m_firstRow + 5 || column < m_firstColumn || column > m_firstColumn + 6)
        return QDate();
    const QDate ref = ReferenceDate();
    if (!ref.isValid())
        return QDate();
    const int c1 = ColumnForFirstOfMonth(ref);
    // A 1st in the first column goes to the second week row, so that every page
    // starts with days of the previous month.
    if (c1 - m_firstColumn < 1)
        --row;
    // The last terms move from ref to the 1st. If the 1st is in column 3, the top left cell is 0 +
    // 0 - 3 - 1 + 1 = -3, three days before it. If it is in column 0, the lowered row makes that
    // cell -7, a full week before.
    return ref.addDays(7 * (row - m_firstRow) + column - c1 - ref.day() + 1);
}

QDate CalendarModel::DateForCell(int row, int column) const
{
    const QDate date = PageDateForCell(row, column);
    // Comparing the month without the year is enough: 42 days cannot reach the same month of
    // another year.
    if (!m_bShowOtherDays && date.isValid() && date.month() != m_shownMonth)
        return QDate();
    return date;
}

void CalendarModel::CellForDate(const QDate& date, int* row, int* column) const
{
    if (!row && !column)
        return;
    if (row)
        *row = -1;
    if (column)
        *column = -1;
    // QDate::daysTo of an invalid date is 0, which would put it on the 1st.
    if (!date.isValid())
        return;
    const QDate ref = ReferenceDate();
    if (!ref.isValid())
        return;
    const int c1 = ColumnForFirstOfMonth(ref);
    // Days from the top left cell, before the extra week is added. With the 1st in column 3, the
    // date three days earlier gives -3 + 3 = 0, the first cell.
    const qint64 p = ref.daysTo(date) - m_firstColumn + c1 + ref.day() - 1;
    qint64 c = p % 7;
    qint64 r = p / 7;
    // Division in C++ rounds towards zero, so -1 gives remainder -1 and quotient 0; the correction
    // makes that column 6 of the row above.
    if (c < 0) {
        c += 7;
        r -= 1;
    }
    // Mirrors the row shift in PageDateForCell; without it, dates in such months would be reported
    // one row too high.
    if (c1 - m_firstColumn < 1)
        r += 1;
    if (r < 0 || r > 5 || c < 0 || c > 6)
        return;
    if (row)
        *row = int(r) + m_firstRow;
    if (column)
        *column = int(c) + m_firstColumn;
}

QDate CalendarModel::FirstDateOnPage() const
{
    // Goes past DateForCell on purpose, since the corner cells usually belong to other months and
    // would be invalid while those are hidden.
    return PageDateForCell(m_firstRow, m_firstColumn);
}

QDate CalendarModel::LastDateOnPage() const
{
    return PageDateForCell(m_firstRow + 5, m_firstColumn + 6);
}

QString CalendarModel::DayName(Qt::DayOfWeek day) const
{
    if (m_headerFormatType != struCalendarData::NarrowDayNames)
        return QString();
    const QLocale locale = m_pViewWidget ? m_pViewWidget->locale() : QLocale();
    const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
    if (standalone == locale.dayName(day, QLocale::NarrowFormat))
        return standalone.left(1);
    return standalone;
}

// Builds the format in layers, where a later merge overrides the properties it sets: palette and
// view font, header format, weekday format, then the format of the single date. The weekday format
// therefore also wins over the header format in row 0.
QTextCharFormat CalendarModel::FormatForCell(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    QTextCharFormat format;
    if (m_pViewWidget) {
        palette = m_pViewWidget->palette();
        if (!m_pViewWidget->isEnabled())
            group = QPalette::Disabled;
        else if (!m_pViewWidget->isActiveWindow())
            group = QPalette::Inactive;
        format.setFont(m_pViewWidget->font());
    }

    const bool header = m_headerFormatType != struCalendarData::NoHeaderRow && row == 0;
    format.setBackground(palette.brush(group, header ? QPalette::AlternateBase : QPalette::Base));
    format.setForeground(palette.brush(group, QPalette::Text));
    if (header)
        format.merge(m_headerFormat);

    if (column >= m_firstColumn && column < m_firstColumn + 7) {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd())
            format.merge(it.value());
    }

    if (!header) {
        // A blank cell's invalid date counts as out of range and as another
        // month.
        const QDate date = DateForCell(row, column);
        // A date without an entry yields an empty format, and merging that changes nothing.
        format.merge(m_dateFormats.value(date));
        // These two run last, so neither a weekday nor a date format can hide that a day is out of
        // range or belongs to another month.
        if (date < m_minimumDate || date > m_maximumDate)
            format.setBackground(palette.brush(group, QPalette::Window));
        if (date.month() != m_shownMonth)
            format.setForeground(palette.brush(QPalette::Disabled, QPalette::Text));
    }
    return format;
}

} // namespace morvu
