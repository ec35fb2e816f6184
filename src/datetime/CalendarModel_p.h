#ifndef BRENQUIL_DATETIME_CALENDARMODEL_P_H
#define BRENQUIL_DATETIME_CALENDARMODEL_P_H

#include "brenquil_internal_p.h"
#include "datetime/CalendarData.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QMap>
#include <QPointer>
#include <QTextCharFormat>
#include <QWidget>

namespace morvu {

// One month page of the calendar: an optional header row of day names and six
// week rows of seven days (42 consecutive dates, at least one of the previous
// month). The calendar widget works on the members directly.
class BRENQUIL_AUTOTEST_EXPORT CalendarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CalendarModel(QObject* parent);
    ~CalendarModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void RemoveWeekNumberColumn();
    // Tells the views that every cell and header section changed.
    void InternalUpdate();

    // Clamped to the bounds; resets the range to the one day.
    void SetDate(const QDate& date);
    // Stored as given: not ordered, not clamped.
    void SetSelectedDateRange(const QDate& begin, const QDate& end);
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    // Not checked for validity; reversed bounds are swapped.
    void SetRange(const QDate& min, const QDate& max);
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);

    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    QDate ReferenceDate() const;
    int ColumnForFirstOfMonth(const QDate& ref) const;
    // An invalid date for header cells and, while other months' days are hidden,
    // for their cells.
    QDate DateForCell(int row, int column) const;
    // The cell of a page date, also while it is blank; -1 when the date is not
    // on the page (or invalid).
    void CellForDate(const QDate& date, int* row, int* column) const;
    // The first and last of the 42 dates on the page; invalid when the shown
    // month is.
    QDate FirstDateOnPage() const;
    QDate LastDateOnPage() const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

Q_SIGNALS:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

public:
    int m_firstColumn;
    int m_firstRow;
    QDate m_date;
    QDate m_minimumDate;
    QDate m_maximumDate;
    int m_shownYear;
    int m_shownMonth;
    Qt::DayOfWeek m_firstDay;
    struCalendarData::HorizontalHeaderFormat m_headerFormatType;
    bool m_bShowOtherDays;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    // The view: source of palette, font and locale.
    QPointer<QWidget> m_pViewWidget;
    QDate m_rangeBegin;
    QDate m_rangeEnd;

private:
    // The date of a cell whether or not other months' days are shown.
    QDate PageDateForCell(int row, int column) const;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARMODEL_P_H
