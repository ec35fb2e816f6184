#ifndef BRENQUIL_DATETIME_CALENDARWIDGET_H
#define BRENQUIL_DATETIME_CALENDARWIDGET_H

#include "brenquil_global.h"
#include "datetime/CalendarData.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QTextCharFormat>

class QPainter;
class Ui_CalendarWidgetUi;

namespace morvu {

class CalendarModel;

// One coloured day mark: a small triangle in the bottom-right corner of the
// date's cell. A date has at most one mark.
struct DayMark
{
    QDate date;
    QColor color;
};

// The toolkit's month calendar: a navigation bar (month and year buttons around
// a month and a year label) above a page of one header row and six week rows.
// Takes the toolkit locale (GetGuiLocale) once, when it is constructed; the
// first day of the week comes from the system locale.
class BRENQUIL_EXPORT CalendarWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    // The values equal QAbstractItemView's of the same names.
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    explicit CalendarWidget(QWidget* parent = nullptr);
    ~CalendarWidget() override;

    // The current date (the selected day of the single-selection modes).
    QDate GetSelectedDate() const;
    // The selected range; in the single-selection modes begin and end are the
    // current date. Neither ordered nor clamped.
    void GetSelectedDate(QDate& begin, QDate& end) const;
    // Invalid dates are ignored. The date is clamped to the bounds.
    void SetSelectedDate(const QDate& date);
    // Makes begin current (clamped) and stores the range as given. Ignored when
    // a date is invalid or the range is already stored. Emits no
    // SignalSelectionChanged.
    void SetSelectedDate(const QDate& begin, const QDate& end);

    int GetYearShown() const;
    int GetMonthShown() const;
    // Shows that month and keeps the day of the current cell (cut to the month's
    // length). Not clamped to the bounds. A month outside 1..12 or year 0 is
    // ignored.
    void SetCurrentYearMonth(int year, int month);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();

    QDate GetMinimumDate() const;
    QDate GetMaximumDate() const;
    // Invalid dates are ignored. A bound that passes the current date moves it.
    void SetMinimumDate(const QDate& date);
    void SetMaximumDate(const QDate& date);
    // Bounds given in reverse order are swapped.
    void SetDateRange(const QDate& min, const QDate& max);

    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);

    // Whether the cells of the previous and next month show their dates.
    void SetOtherDayShown(bool show);

    // Replaces the date's mark. An invalid date is ignored.
    void SetDayMarkColor(const QDate& date, const QColor& color);
    // The colour of the date's mark; an invalid colour when it has none.
    QColor GetColorByTickType(const QDate& date) const;
    void RemoveAllDayMarkByColor(const QColor& color);
    void RemoveDayMark(const QDate& date);
    void ClearAllDayMark();

    SelectionMode GetSelectionMode() const;
    // Handed to the page's view unchanged. Other view modes (extended,
    // contiguous) leave the selection as it is on every update.
    void SetSelectionMode(SelectionMode mode);

    Qt::DayOfWeek GetFirstDayOfWeek() const;
    // Values outside Qt::Monday..Qt::Sunday are ignored.
    void SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek);

    QTextCharFormat GetHeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    // An empty format when none is set for that weekday.
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;
    QTextCharFormat GetDateTextFormat(const QDate& date) const;
    // A valid date gets the format. An invalid date clears the formats of all
    // dates.
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    // Pixmaps stretched over the first, the middle and the last header cell. The
    // setters do not repaint.
    QPixmap GetLeftWeekPixmap() const;
    void SetLeftWeekPixmap(const QPixmap& pixmap);
    QPixmap GetMidWeekPixmap() const;
    void SetMidWeekPixmap(const QPixmap& pixmap);
    QPixmap GetRightWeekPixmap() const;
    void SetRightWeekPixmap(const QPixmap& pixmap);

    // The navigation bar "m_pNavBarFrame".
    bool IsHeaderVisible() const;
    void SetHeaderVisible(bool visible);

    // Called by the page's delegate after the standard painting of a cell: adds
    // the day mark and, in the header row, the week pixmaps with the day name.
    virtual void paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

Q_SIGNALS:
    void SignalSelectionChanged();
    void SignalClicked(QDate date);
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalYearMonthChanged(int iYear, int iMonth);
    void SignalEnterCalendar();

protected Q_SLOTS:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

private:
    void Update();
    void UpdateCurrentPage(const QDate& date);
    void ShowYearMonth(int year, int month);
    void UpdateYearMonthLabel();
    void UpdateBtnState();
    void UpdateButtonIcons();
    void UpdateCell(const QDate& date);
    void UpdateCells();
    QDate GetCurrentDate() const;

    Ui_CalendarWidgetUi* m_pUi;
    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    // Keyed by date: a date has one mark and nothing reads their order.
    QHash<QDate, QColor> m_dayMarks;
    CalendarModel* m_pModel;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARWIDGET_H
