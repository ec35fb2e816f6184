#ifndef BRENQUIL_DATETIME_CALENDARVIEW_P_H
#define BRENQUIL_DATETIME_CALENDARVIEW_P_H

#include "brenquil_internal_p.h"

#include <QDate>
#include <QModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace morvu {

class CalendarModel;
class CalendarWidget;

// The month page of CalendarWidget. Turns clicks, drags, the wheel and the
// arrow keys into date requests for the widget; with any model other than a
// CalendarModel it is a plain QTableView.
class BRENQUIL_AUTOTEST_EXPORT CalendarView : public QTableView
{
    Q_OBJECT

public:
    explicit CalendarView(QWidget* parent = nullptr);
    ~CalendarView() override;

    // The date under the event if it can be picked (on the page, within the
    // bounds); otherwise an invalid date.
    QDate DateAtMouse(QMouseEvent* event) const;

    // Gives the rows the height that fits all of them into the viewport.
    void FitRowsToViewport();

Q_SIGNALS:
    void SignalShowDate(QDate date);
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    void SignalClicked(QDate date);
    void SignalSelectDate(QDate dtBegin, QDate dtEnd);
    void SignalEnterCalendar();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class CalendarWidget;

    CalendarModel* calendarModel() const;
    // The date of the current cell; the model's current date when that cell
    // shows none (a blank cell, or no current cell at all).
    QDate CurrentCellDate() const;
    // Runs the base move handler for hovering only: the drag selection is ours.
    void baseMouseMove(QMouseEvent* event);

    bool m_bValidDateClicked;
    QModelIndex m_pressIndex;
    QModelIndex m_lastIndex;
    bool m_bPressInShownMonth;
};

// Paints a cell the standard way, then lets the calendar add its marks and
// header pixmaps.
class BRENQUIL_AUTOTEST_EXPORT CalendarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CalendarDelegate(CalendarWidget* calendar);
    ~CalendarDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<CalendarWidget> m_pOwnerCalendar;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARVIEW_P_H
