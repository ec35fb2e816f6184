/*
 * Follows a left-button gesture across three handlers: the press stores the start cell, moves
 * redraw the highlighted run of days, and the release works out a date or a range, emits it and
 * forgets the start cell. The handlers change the selection but never the model; the date and the
 * page change when the widget answers the signals, and the key handling relies on that answer
 * having come before emit returns. The wheel and the keys count from the current cell's date, so a
 * step may leave the page. The delegate at the end lets the widget paint over the standard cell.
 */
#include "datetime/CalendarView_p.h"

#include "datetime/CalendarModel_p.h"
#include "datetime/CalendarWidget.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace morvu {

CalendarView::CalendarView(QWidget* parent)
    : QTableView(parent),
      m_bValidDateClicked(false),
      m_bPressInShownMonth(false)
{
    // With NoSelection the press, release and cursor key handlers do nothing, so picking starts
    // when the owner sets another mode.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CalendarView::~CalendarView() = default;

CalendarModel* CalendarView::calendarModel() const
{
    // Null for a missing model as well as for one of another class; the event handlers take it as
    // the sign to use the QTableView behaviour.
    return qobject_cast<CalendarModel*>(model());
}

QDate CalendarView::DateAtMouse(QMouseEvent* event) const
{
    const CalendarModel* m = calendarModel();
    if (!m || !event)
        return QDate();
    // A point off the cells gives an invalid index with row and column -1, so the result is tested
    // for validity before the bounds, which are both inclusive.
    const QModelIndex index = indexAt(event->pos());
    const QDate date = m->DateForCell(index.row(), index.column());
    if (date.isValid() && date >= m->m_minimumDate && date <= m->m_maximumDate)
        return date;
    return QDate();
}

QDate CalendarView::CurrentCellDate() const
{
    const CalendarModel* m = calendarModel();
    if (!m)
        return QDate();
    const QModelIndex current = currentIndex();
    const QDate date = m->DateForCell(current.row(), current.column());
    // Without this an invalid date would send the wheel and the keys to the
    // minimum date's page.
    return date.isValid() ? date : m->m_date;
}

void CalendarView::FitRowsToViewport()
{
    const CalendarModel* m = calendarModel();
    if (!m)
        return;
    const int rows = m->rowCount();
    const int available = contentsRect().height();
    // Seven rows in 150 pixels get 21 each with 3 spare, so rows 0 to 2 become 22 high: 3 * 22 + 4
    // * 21 = 150. With fewer pixels than rows the height is 0 and the old sizes stay.
    const int height = available / rows;
    if (height <= 0)
        return;
    QHeaderView* header = verticalHeader();
    // The common height is set before the loop, so that it cannot undo the extra pixel of the
    // first rows.
    if (height != header->defaultSectionSize())
        header->setDefaultSectionSize(height);
    // The pixels left over go to the first rows, so no strip stays unpainted.
    const int spare = available - height * rows;
    for (int row = 0; row < rows && row < header->count(); ++row) {
        const int size = height + (row < spare ? 1 : 0);
        if (header->sectionSize(row) != size)
            header->resizeSection(row, size);
    }
}

void CalendarView::baseMouseMove(QMouseEvent* event)
{
    // The base press handler never ran, so its own drag selection would start
    // from a stale point and overwrite the run of days selected here.
    QMouseEvent hover(event->type(), event->localPos(), event->windowPos(), event->screenPos(), Qt::NoButton,
                      Qt::NoButton, event->modifiers(), event->source());
    QTableView::mouseMoveEvent(&hover);
    // The base handler judged the copy, so its verdict has to be carried back to the real event.
    event->setAccepted(hover.isAccepted());
}

void CalendarView::mousePressEvent(QMouseEvent* event)
{
    CalendarModel* m = calendarModel();
    if (!m) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection || event->button() != Qt::LeftButton)
        return;

    // Cleared before the date is looked up, so a press on no date cannot inherit the flag of an
    // earlier one.
    m_bPressInShownMonth = false;
    const QDate date = DateAtMouse(event);
    if (!date.isValid()) {
        m_pressIndex = QModelIndex();
        m_bValidDateClicked = false;
        event->ignore();
        m_lastIndex = m_pressIndex;
        return;
    }

    m_bValidDateClicked = true;
    int row = -1;
    int column = -1;
    m->CellForDate(date, &row, &column);
    if (row != -1 && column != -1) {
        m_pressIndex = m->index(row, column);
        // A press on a day of a neighbouring month still counts as a click, but mouseMoveEvent
        // will not start a run from it.
        m_bPressInShownMonth = date.month() == m->m_shownMonth;
        // NoUpdate moves the focus and leaves the selected cells alone; picking the date waits for
        // the release.
        selectionModel()->setCurrentIndex(m_pressIndex, QItemSelectionModel::NoUpdate);
    }
    // Until a drag selects something, a release on another month's day falls back to the press
    // cell through this index.
    m_lastIndex = m_pressIndex;
}

void CalendarView::mouseMoveEvent(QMouseEvent* event)
{
    CalendarModel* m = calendarModel();
    if (!m) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection) {
        baseMouseMove(event);
        return;
    }

    const QDate date = DateAtMouse(event);
    // Days of the neighbouring months neither extend nor shorten the run; it stays as the last
    // move inside the month left it.
    if (!date.isValid() || date.month() != m->m_shownMonth)
        return;
    int row = -1;
    int column = -1;
    m->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        baseMouseMove(event);
        return;
    }
    const QModelIndex under = m->index(row, column);

    if (!m_bPressInShownMonth || !m_pressIndex.isValid()) {
        // The focus follows the pointer; the selection stays.
        selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
        baseMouseMove(event);
        return;
    }

    // Select the run of days from the press cell to the cell under the mouse
    // afresh, in reading order.
    const int last = m->columnCount() - 1;
    // Clearing drops the current cell too, which is why it is set again after the loop.
    selectionModel()->clear();
    QModelIndex start = m_pressIndex;
    QModelIndex end = under;
    if (end.row() < start.row())
        qSwap(start, end);
    // With seven columns, a press at row 2, column 5 and the mouse at row 4, column 1 select
    // columns 5 to 6 of row 2, the whole of row 3 and columns 0 to 1 of row 4.
    for (int r = start.row(); r <= end.row(); ++r) {
        QModelIndex topLeft;
        QModelIndex bottomRight;
        if (r == start.row()) {
            topLeft = m->index(r, start.column());
            bottomRight = m->index(r, start.row() == end.row() ? end.column() : last);
        } else if (r == end.row()) {
            topLeft = m->index(r, 0);
            bottomRight = m->index(r, end.column());
        } else {
            topLeft = m->index(r, 0);
            bottomRight = m->index(r, last);
        }
        selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::Select);
        m_lastIndex = bottomRight;
    }
    selectionModel()->setCurrentIndex(under, QItemSelectionModel::NoUpdate);
    baseMouseMove(event);
}

void CalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    CalendarModel* m = calendarModel();
    if (!m) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || selectionMode() == QAbstractItemView::NoSelection)
        return;

    if (!m_bValidDateClicked) {
        event->ignore();
    } else {
        QDate date = DateAtMouse(event);
        // Letting go where no date can be picked cancels the click without a signal.
        if (!date.isValid()) {
            m_bValidDateClicked = false;
        } else {
            const QDate pressDate = m->DateForCell(m_pressIndex.row(), m_pressIndex.column());
            // A release outside the month counts as one on the end of the run.
            if (date.month() != pressDate.month())
                date = m->DateForCell(m_lastIndex.row(), m_lastIndex.column());
            // A press on the 10th and a release on the 5th emit the range 5 to 10, in date order,
            // and then a click on the 5th, the day of the release.
            if (pressDate != date && m_pressIndex.isValid() && date.isValid()) {
                emit SignalSelectDate(qMin(pressDate, date), qMax(pressDate, date));
                emit SignalClicked(date);
            } else {
                if (!date.isValid())
                    date = pressDate;
                // More than one selected cell means an old run is still highlighted. The flag
                // makes the widget rebuild the selection even if the date itself stays the same.
                const int selected = selectionModel()->selectedIndexes().count();
                emit SignalChangeDate(date, selected > 1);
                emit SignalClicked(date);
            }
            m_bValidDateClicked = false;
        }
    }
    // Without a press cell later moves are treated as hovering. m_lastIndex may keep its value,
    // because the next left press that is handled sets it anew.
    m_pressIndex = QModelIndex();
}

void CalendarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!calendarModel()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // The first click of the pair has been reported; its second release is not.
    if (selectionMode() != QAbstractItemView::NoSelection)
        m_bValidDateClicked = false;
}

void CalendarView::wheelEvent(QWheelEvent* event)
{
    if (!calendarModel()) {
        QTableView::wheelEvent(event);
        return;
    }
    const QPoint angle = event->angleDelta();
    // A vertical turn wins over a horizontal one. A delta of 120 goes one month back and -240 two
    // months on; 60 divides to 0, and the signal then carries the unchanged date.
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // 120 units are one month; a forward turn goes back in time.
    emit SignalShowDate(CurrentCellDate().addMonths(-(delta / 120)));
    event->accept();
}

void CalendarView::enterEvent(QEvent* event)
{
    if (calendarModel())
        emit SignalEnterCalendar();
    QTableView::enterEvent(event);
}

// Empty on purpose: the base version would jump to a cell whose text starts with the typed
// characters.
void CalendarView::keyboardSearch(const QString&) {}

QModelIndex CalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!calendarModel())
        return QTableView::moveCursor(cursorAction, modifiers);
    if (selectionMode() == QAbstractItemView::NoSelection)
        return currentIndex();

    // Steps are counted in dates rather than cells, so they can cross the page edge: MoveDown from
    // 30 June asks for 7 July, and the widget turns the page.
    QDate date = CurrentCellDate();
    switch (cursorAction) {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        // In a right-to-left layout the later day lies on the left, so the sign flips.
        date = date.addDays(isRightToLeft() ? 1 : -1);
        break;
    case MoveRight:
        date = date.addDays(isRightToLeft() ? -1 : 1);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        // QDate cuts the day to the length of the new month: 31 March goes to the last day of
        // February.
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    default:
        break;
    }
    // The bounds are left to the receiver. Passing true makes OnChangeDate rebuild the selection
    // even if the date did not change.
    emit SignalChangeDate(date, true);
    // The widget's answer to the signal has moved the current cell already.
    return currentIndex();
}

void CalendarView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    FitRowsToViewport();
}

// The calendar is both the parent and the guarded pointer's target; the pointer turns null once
// the calendar is destroyed, and paint then stops after the standard drawing.
CalendarDelegate::CalendarDelegate(CalendarWidget* calendar) : QStyledItemDelegate(calendar), m_pOwnerCalendar(calendar)
{}

CalendarDelegate::~CalendarDelegate() = default;

void CalendarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!m_pOwnerCalendar)
        return;
    // The base paint fills in a copy of its own, so the index's font, colours and text have to be
    // loaded again for paintCell.
    QStyleOptionViewItem filled = option;
    initStyleOption(&filled, index);
    m_pOwnerCalendar->paintCell(painter, filled, index);
}

} // namespace morvu
