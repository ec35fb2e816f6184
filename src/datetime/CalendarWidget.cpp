/*
 * Ties the model, the view and the navigation bar together. The model holds the date, the range,
 * the bounds and the shown page; the widget itself adds the day marks and the header pixmaps. A
 * request from the view or a setter changes the model first, then ShowYearMonth turns the page if
 * needed and Update rebuilds the selection from the model, so that order must be kept. Paging by
 * the buttons or the wheel moves the page and the current cell but not the selected date, and the
 * two can therefore lie in different months.
 */
#include "datetime/CalendarWidget.h"
#include "brenquil_logging_p.h"

#include "core/GuiTextCodec.h"
#include "datetime/CalendarModel_p.h"
#include "datetime/CalendarView_p.h"

#include "ui_CalendarWidget.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVector>

namespace morvu {

namespace {

// Cell width: seven columns fill the fixed 191-pixel calendar.
constexpr int kColumnWidth = 27;

// Moves a year by a step, skipping year 0 as QDate does.
int stepYear(int year, int step)
{
    // From year 1 a step of -1 lands on 0 and goes on to -1; from -1 a step of 1 ends on 1.
    const int result = year + step;
    return result == 0 ? result + step : result;
}

} // namespace

CalendarWidget::CalendarWidget(QWidget* parent) : QFrame(parent), m_pUi(new Ui_CalendarWidgetUi), m_pModel(nullptr)
{
    m_pUi->setupUi(this);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setLocale(GetGuiLocale());

    // Parented to the widget, which therefore deletes it; the destructor has nothing to do for it.
    m_pModel = new CalendarModel(this);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->m_dayFormats.insert(Qt::Saturday, weekend);
    m_pModel->m_dayFormats.insert(Qt::Sunday, weekend);

    CalendarView* view = m_pUi->m_pView;
    // This also gives the view its selection model, so it has to come before the first Update,
    // which does nothing without one.
    view->setModel(m_pModel);
    m_pModel->m_pViewWidget = view;

    // Qt clamps section sizes to the style's font-derived minimums, which would
    // keep the 27-pixel columns and the fitted rows from holding.
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionsClickable(false);
    view->verticalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    // The rows share the page's height, so all of them can be seen and clicked
    // with or without the header row and the navigation bar.
    connect(m_pModel, &QAbstractItemModel::rowsInserted, view, &CalendarView::FitRowsToViewport);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, view, &CalendarView::FitRowsToViewport);
    // The connections above cover later row changes; this call covers the rows that are there
    // already.
    view->FitRowsToViewport();

    view->setItemDelegate(new CalendarDelegate(this));

    Update();
    UpdateYearMonthLabel();
    // Focus given to the calendar goes to the view, where the cursor keys are handled.
    setFocusProxy(view);

    // The string-based connections are matched by name and argument types at run time, so renaming
    // a signal or slot here breaks them without a compile error.
    connect(m_pModel, SIGNAL(SignalDateChanged(QDate, QDate)), this, SIGNAL(SignalDateChanged(QDate, QDate)));
    connect(view, SIGNAL(SignalShowDate(QDate)), this, SLOT(OnShowDate(QDate)));
    connect(view, SIGNAL(SignalChangeDate(QDate, bool)), this, SLOT(OnChangeDate(QDate, bool)));
    connect(view, SIGNAL(SignalClicked(QDate)), this, SIGNAL(SignalClicked(QDate)));
    connect(view, SIGNAL(SignalSelectDate(QDate, QDate)), this, SLOT(OnSelectDate(QDate, QDate)));
    connect(view, SIGNAL(SignalEnterCalendar()), this, SIGNAL(SignalEnterCalendar()));
    connect(m_pUi->m_pPrevMonth, SIGNAL(clicked(bool)), this, SLOT(OnPrevMonthClicked()));
    connect(m_pUi->m_pNextMonth, SIGNAL(clicked(bool)), this, SLOT(OnNextMonthClicked()));
    connect(m_pUi->m_pPrevYear, SIGNAL(clicked(bool)), this, SLOT(OnPrevYearClicked()));
    connect(m_pUi->m_pNextYear, SIGNAL(clicked(bool)), this, SLOT(OnNextYearClicked()));

    // Comes after the row connections, so a header row that is added or removed by it leads to a
    // new fit of the row heights.
    m_pModel->SetHorizontalHeaderFormat(struCalendarData::NarrowDayNames);
    // The view was built with NoSelection; from here on it reacts to clicks and cursor keys.
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    Update();
    m_pModel->m_bShowOtherDays = true;

    // The first weekday follows the system locale; the names the toolkit locale.
    const Qt::DayOfWeek firstDay = QLocale::system().firstDayOfWeek();
    if (firstDay != m_pModel->m_firstDay)
        SetFirstDayOfWeek(firstDay);

    UpdateButtonIcons();
    UpdateBtnState();
}

CalendarWidget::~CalendarWidget()
{
    // Frees just the structure of pointers made by setupUi; the child widgets themselves are
    // deleted by the QWidget destructor.
    delete m_pUi;
}

QDate CalendarWidget::GetSelectedDate() const
{
    return m_pModel->m_date;
}

void CalendarWidget::GetSelectedDate(QDate& begin, QDate& end) const
{
    begin = m_pModel->m_rangeBegin;
    end = m_pModel->m_rangeEnd;
}

void CalendarWidget::SetSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    const QModelIndex current = m_pUi->m_pView->currentIndex();
    // The date alone is not enough for an early return: after paging, the current cell is in
    // another month, and setting the same date again must bring its page back.
    if (date == m_pModel->m_date && date == m_pModel->DateForCell(current.row(), current.column()))
        return;
    m_pModel->SetDate(date);
    // Needed although ShowYearMonth calls Update as well, because that method returns at once when
    // the month is already shown.
    Update();
    ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
    emit SignalSelectionChanged();
}

void CalendarWidget::SetSelectedDate(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid())
        return;
    if (begin == m_pModel->m_rangeBegin && end == m_pModel->m_rangeEnd)
        return;
    // The current date first: SetDate resets the range to one day.
    m_pModel->SetDate(begin);
    m_pModel->SetSelectedDateRange(begin, end);
    // As for a single date, this covers a range whose page is already shown, where ShowYearMonth
    // does nothing.
    Update();
    ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
}

int CalendarWidget::GetYearShown() const
{
    return m_pModel->m_shownYear;
}

int CalendarWidget::GetMonthShown() const
{
    return m_pModel->m_shownMonth;
}

void CalendarWidget::SetCurrentYearMonth(int year, int month)
{
    // A month outside 1..12 or year 0 would leave a blank page.
    if (month < 1 || month > 12 || year == 0)
        return;
    // Read before the page turns, since ShowYearMonth rebuilds the current cell. The 31st carried
    // into June becomes the 30th.
    int day = GetCurrentDate().day();
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    if (day > daysInMonth)
        day = daysInMonth;
    ShowYearMonth(year, month);
    int row = -1;
    int column = -1;
    // Looked up after ShowYearMonth, because the cell of a date depends on the page shown.
    m_pModel->CellForDate(QDate(year, month, day), &row, &column);
    // Moves the focus to the same day of the new month; the selected date stays where it was.
    if (row != -1 && column != -1)
        m_pUi->m_pView->selectionModel()->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
}

void CalendarWidget::ShowNextMonth()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    // Counts from the page shown, not from the selected date. December 2023 leads to January 2024,
    // and December of year -1 to January of year 1.
    if (month == 12)
        SetCurrentYearMonth(stepYear(year, 1), 1);
    else
        SetCurrentYearMonth(year, month + 1);
}

void CalendarWidget::ShowPreviousMonth()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    if (month == 1)
        SetCurrentYearMonth(stepYear(year, -1), 12);
    else
        SetCurrentYearMonth(year, month - 1);
}

void CalendarWidget::ShowNextYear()
{
    // With the focus on 29 February, the following year shows the 28th, as SetCurrentYearMonth
    // cuts the day to the month's length.
    SetCurrentYearMonth(stepYear(m_pModel->m_shownYear, 1), m_pModel->m_shownMonth);
}

void CalendarWidget::ShowPreviousYear()
{
    SetCurrentYearMonth(stepYear(m_pModel->m_shownYear, -1), m_pModel->m_shownMonth);
}

QDate CalendarWidget::GetMinimumDate() const
{
    return m_pModel->m_minimumDate;
}

QDate CalendarWidget::GetMaximumDate() const
{
    return m_pModel->m_maximumDate;
}

void CalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_minimumDate)
        return;
    // The model may have to move the current date to respect the new bound; comparing with the old
    // value shows whether the selection, the page and the listeners need an update.
    const QDate before = m_pModel->m_date;
    m_pModel->SetMinimumDate(date);
    // Runs even if the date stays, since the shown month may have become, or ceased to be, the one
    // that holds the bound.
    UpdateBtnState();
    if (m_pModel->m_date != before) {
        Update();
        ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
        emit SignalSelectionChanged();
    }
}

void CalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->m_maximumDate)
        return;
    const QDate before = m_pModel->m_date;
    m_pModel->SetMaximumDate(date);
    // As with the minimum, the buttons depend on the bound itself and not on whether the date
    // moved.
    UpdateBtnState();
    if (m_pModel->m_date != before) {
        Update();
        ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
        emit SignalSelectionChanged();
    }
}

void CalendarWidget::SetDateRange(const QDate& min, const QDate& max)
{
    if (!min.isValid() || !max.isValid())
        return;
    if (min == m_pModel->m_minimumDate && max == m_pModel->m_maximumDate)
        return;
    const QDate before = m_pModel->m_date;
    // Both bounds go to the model in one call, so listeners get at most one SignalSelectionChanged
    // for the pair.
    m_pModel->SetRange(min, max);
    UpdateBtnState();
    if (m_pModel->m_date != before) {
        Update();
        ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
        emit SignalSelectionChanged();
    }
}

struCalendarData::HorizontalHeaderFormat CalendarWidget::GetHorizontalHeaderFormat() const
{
    return m_pModel->m_headerFormatType;
}

void CalendarWidget::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_pModel->m_headerFormatType)
        return;
    m_pModel->SetHorizontalHeaderFormat(format);
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

void CalendarWidget::SetOtherDayShown(bool show)
{
    if (show == m_pModel->m_bShowOtherDays)
        return;
    m_pModel->m_bShowOtherDays = show;
    m_pUi->m_pView->viewport()->update();
}

void CalendarWidget::SetDayMarkColor(const QDate& date, const QColor& color)
{
    // Header and blank cells have no date, so an invalid date would mark them all.
    if (!date.isValid()) {
        qCDebug(lcDateTime) << "CalendarWidget::SetDayMarkColor: ignored a mark on an invalid date";
        return;
    }
    // A date carries one colour, so the old mark goes first. An invalid colour is stored like any
    // other, but paintCell draws nothing for it.
    RemoveDayMark(date);
    m_dayMarks.insert(date, color);
    UpdateCell(date);
}

QColor CalendarWidget::GetColorByTickType(const QDate& date) const
{
    if (!date.isValid())
        return QColor();
    // An unmarked date yields a default QColor, which is invalid; paintCell relies on this to tell
    // marked days from the rest.
    return m_dayMarks.value(date);
}

void CalendarWidget::RemoveAllDayMarkByColor(const QColor& color)
{
    // erase already returns the entry after the removed one, so the iterator is advanced by hand
    // in the other branch alone. Doing both would skip an entry.
    for (auto it = m_dayMarks.begin(); it != m_dayMarks.end();) {
        if (it.value() == color)
            it = m_dayMarks.erase(it);
        else
            ++it;
    }
    // The loop does not note which dates lost their mark, so the whole page is repainted instead
    // of single cells.
    UpdateCells();
}

void CalendarWidget::RemoveDayMark(const QDate& date)
{
    if (!date.isValid())
        return;
    m_dayMarks.remove(date);
    UpdateCell(date);
}

void CalendarWidget::ClearAllDayMark()
{
    m_dayMarks.clear();
    UpdateCells();
}

CalendarWidget::SelectionMode CalendarWidget::GetSelectionMode() const
{
    return SelectionMode(m_pUi->m_pView->selectionMode());
}

void CalendarWidget::SetSelectionMode(SelectionMode mode)
{
    // The value is cast straight across, here and in GetSelectionMode, so the numbers of
    // SelectionMode must stay equal to those of QAbstractItemView.
    m_pUi->m_pView->setSelectionMode(QAbstractItemView::SelectionMode(mode));
    // One mode highlights the current date and another the stored range, so the selection is
    // rebuilt from the model for the new mode.
    Update();
}

Qt::DayOfWeek CalendarWidget::GetFirstDayOfWeek() const
{
    return m_pModel->m_firstDay;
}

void CalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek dayOfWeek)
{
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday; anything outside that is ignored.
    if (dayOfWeek < Qt::Monday || dayOfWeek > Qt::Sunday)
        return;
    if (dayOfWeek == m_pModel->m_firstDay)
        return;
    m_pModel->m_firstDay = dayOfWeek;
    m_pModel->InternalUpdate();
    // Dates sit in other columns once the week starts on another day, so the current date has to
    // be looked up and selected again.
    Update();
}

QTextCharFormat CalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_headerFormat = format;
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

QTextCharFormat CalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek) const
{
    return m_pModel->m_dayFormats.value(dayOfWeek);
}

void CalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek dayOfWeek, const QTextCharFormat& format)
{
    m_pModel->m_dayFormats[dayOfWeek] = format;
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

QMap<QDate, QTextCharFormat> CalendarWidget::GetDateTextFormat() const
{
    return m_pModel->m_dateFormats;
}

QTextCharFormat CalendarWidget::GetDateTextFormat(const QDate& date) const
{
    return m_pModel->m_dateFormats.value(date);
}

void CalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    // An invalid date serves as the request to drop the formats of all single dates; the weekday
    // formats are kept in another map and stay.
    if (date.isValid())
        m_pModel->m_dateFormats[date] = format;
    else
        m_pModel->m_dateFormats.clear();
    m_pUi->m_pView->viewport()->update();
    m_pUi->m_pView->updateGeometry();
}

QPixmap CalendarWidget::GetLeftWeekPixmap() const
{
    return m_pixLeftWeek;
}

void CalendarWidget::SetLeftWeekPixmap(const QPixmap& pixmap)
{
    m_pixLeftWeek = pixmap;
}

QPixmap CalendarWidget::GetMidWeekPixmap() const
{
    return m_pixMidWeek;
}

void CalendarWidget::SetMidWeekPixmap(const QPixmap& pixmap)
{
    m_pixMidWeek = pixmap;
}

QPixmap CalendarWidget::GetRightWeekPixmap() const
{
    return m_pixRightWeek;
}

void CalendarWidget::SetRightWeekPixmap(const QPixmap& pixmap)
{
    m_pixRightWeek = pixmap;
}

bool CalendarWidget::IsHeaderVisible() const
{
    // isVisibleTo tells whether the bar would show if the calendar did. Plain isVisible would
    // answer false as long as the calendar itself is hidden.
    return m_pUi->m_pNavBarFrame->isVisibleTo(const_cast<CalendarWidget*>(this));
}

void CalendarWidget::SetHeaderVisible(bool visible)
{
    m_pUi->m_pNavBarFrame->setVisible(visible);
    updateGeometry();
}

void CalendarWidget::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // CalendarDelegate calls this after the standard painting, so whatever is drawn here lies on
    // top of the cell. An index of another model is left as it is.
    const auto* model = qobject_cast<const CalendarModel*>(index.model());
    if (!painter || !model)
        return;

    // The pen and the font are changed below, and the view goes on to paint other cells with the
    // same painter.
    painter->save();

    const QDate date = model->DateForCell(index.row(), index.column());
    const QColor markColor = GetColorByTickType(date);
    if (date.isValid() && markColor.isValid()) {
        const QRect& rect = option.rect;
        // A third of the shorter side: a cell of 27 by 20 pixels gets a triangle with legs of 20 /
        // 3 = 6 pixels in its lower right corner.
        const int leg = qMin(rect.width(), rect.height()) / 3;
        QPainterPath triangle;
        triangle.moveTo(rect.right(), rect.bottom());
        triangle.lineTo(rect.right(), rect.bottom() - leg);
        triangle.lineTo(rect.right() - leg, rect.bottom());
        triangle.closeSubpath();
        painter->fillPath(triangle, QBrush(markColor));
    }

    // Without a header row, row 0 is the first week and gets no decoration.
    if (index.row() == 0 && model->m_headerFormatType != struCalendarData::NoHeaderRow) {
        const int lastColumn = model->columnCount() - 1;
        // The first and last columns have pixmaps of their own and the columns between them share
        // one. Each is stretched to its cell.
        const QPixmap& pixmap = index.column() == 0            ? m_pixLeftWeek
                                : index.column() == lastColumn ? m_pixRightWeek
                                                               : m_pixMidWeek;
        if (!pixmap.isNull())
            painter->drawPixmap(option.rect, pixmap);

        // The pixmap covers the text that the standard painting drew, so the day name is drawn
        // once more above it.
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            // A disabled cell keeps the Disabled colours; an enabled one takes Active or Inactive,
            // depending on whether its window is active.
            QPalette::ColorGroup group = QPalette::Disabled;
            if (option.state & QStyle::State_Enabled)
                group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
            const QPalette::ColorRole role =
                (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
            painter->setPen(option.palette.color(group, role));
            if (option.state & QStyle::State_Editing) {
                painter->setPen(option.palette.color(group, QPalette::Text));
                // drawRect with a thin pen reaches one pixel past the width and height, so the
                // frame is made one pixel smaller to stay inside the cell.
                painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            }
            painter->setFont(option.font);
            painter->drawText(option.rect, Qt::AlignCenter, text);
        }
    }

    painter->restore();
}

void CalendarWidget::OnShowDate(QDate date)
{
    // Turns the page and moves the focus; m_date and the range are not touched.
    UpdateCurrentPage(date);
}

void CalendarWidget::OnChangeDate(QDate date, bool bMultiSelectedDate)
{
    const QDate before = m_pModel->m_date;
    m_pModel->SetDate(date);
    // Uses the date the model holds after SetDate, not the one asked for, so the page fits what
    // was really set.
    ShowYearMonth(m_pModel->m_date.year(), m_pModel->m_date.month());
    // The flag stands in for a changed date when cells are left highlighted. The cursor keys pass
    // true each time, because moveCursor then returns the current cell that Update has set.
    if (m_pModel->m_date != before || bMultiSelectedDate) {
        Update();
        emit SignalSelectionChanged();
    }
}

void CalendarWidget::OnSelectDate(QDate dtBegin, QDate dtEnd)
{
    // The view sends the two dates in order, the earlier one first, and Update relies on that
    // order when it marks a range.
    m_pModel->SetSelectedDateRange(dtBegin, dtEnd);
    Update();
}

void CalendarWidget::OnPrevMonthClicked()
{
    // Starts from the current cell, which the call itself moves, so repeated clicks add up. The
    // day can shrink on the way: 31 March 2023 goes to 28 February and then to 28 January.
    UpdateCurrentPage(GetCurrentDate().addMonths(-1));
}

void CalendarWidget::OnNextMonthClicked()
{
    UpdateCurrentPage(GetCurrentDate().addMonths(1));
}

void CalendarWidget::OnPrevYearClicked()
{
    UpdateCurrentPage(GetCurrentDate().addYears(-1));
}

void CalendarWidget::OnNextYearClicked()
{
    // From 29 February, addYears gives 28 February of the next year.
    UpdateCurrentPage(GetCurrentDate().addYears(1));
}

void CalendarWidget::Update()
{
    CalendarView* view = m_pUi->m_pView;
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection)
        return;
    switch (view->selectionMode()) {
    case QAbstractItemView::NoSelection:
    case QAbstractItemView::SingleSelection: {
        // Clearing takes the current cell away too. If m_date is not on the page none is set
        // again, and CurrentCellDate falls back to m_date.
        selection->clear();
        int row = -1;
        int column = -1;
        m_pModel->CellForDate(m_pModel->m_date, &row, &column);
        if (row != -1 && column != -1)
            selection->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::SelectCurrent);
        break;
    }
    case QAbstractItemView::MultiSelection: {
        selection->clear();
        const QDate& begin = m_pModel->m_rangeBegin;
        const QDate& end = m_pModel->m_rangeEnd;
        const QDate pageFirst = m_pModel->FirstDateOnPage();
        const QDate pageLast = m_pModel->LastDateOnPage();
        // Leaves the page without a selection if the range is incomplete or reversed, or if the
        // page has no first date.
        if (!begin.isValid() || !end.isValid() || begin > end || !pageFirst.isValid())
            break;
        // Only the part of the range that is on the page: a range of centuries
        // costs no more than a week. The days go in as a few rectangles (runs
        // of a row, full rows merged), and the current cell ends on the last.
        const QDate first = qMax(begin, pageFirst);
        const QDate last = qMin(end, pageLast);
        struct Block
        {
            int top, bottom, left, right;
        };
        QVector<Block> blocks;
        int lastRow = -1;
        int lastColumn = -1;
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            int row = -1;
            int column = -1;
            m_pModel->CellForDate(d, &row, &column);
            // A day may have no cell even within the page's limits; it is passed over and the walk
            // goes on with the next one.
            if (row == -1 || column == -1)
                continue;
            lastRow = row;
            lastColumn = column;
            if (!blocks.isEmpty()) {
                Block& p = blocks.last();
                // A block grows just while the next day is the next column of the same row, so the
                // change to a new row starts a new block.
                if (p.top == row && p.bottom == row && p.right + 1 == column) {
                    p.right = column;
                    continue;
                }
            }
            blocks.append({row, row, column, column});
        }
        if (blocks.isEmpty())
            break;
        QVector<Block> merged;
        for (const Block& p : qAsConst(blocks)) {
            if (!merged.isEmpty()) {
                Block& q = merged.last();
                // Rows with equal left and right edges join. A range from row 2, column 4 to row
                // 5, column 1 gives four blocks, and rows 3 and 4, both full, merge, which leaves
                // three.
                if (q.left == p.left && q.right == p.right && q.bottom + 1 == p.top) {
                    q.bottom = p.bottom;
                    continue;
                }
            }
            merged.append(p);
        }
        QItemSelection days;
        for (const Block& p : qAsConst(merged))
            days.select(m_pModel->index(p.top, p.left), m_pModel->index(p.bottom, p.right));
        // All blocks go in with one call, so the selection model reports one change and not one
        // for each block.
        selection->select(days, QItemSelectionModel::Select);
        selection->setCurrentIndex(m_pModel->index(lastRow, lastColumn), QItemSelectionModel::NoUpdate);
        break;
    }
    // In the remaining modes the selection is left as the view has it.
    default:
        break;
    }
}

void CalendarWidget::UpdateCurrentPage(const QDate& date)
{
    QDate target = date;
    const QDate& min = m_pModel->m_minimumDate;
    const QDate& max = m_pModel->m_maximumDate;
    // QDate orders an invalid date before the valid ones, so with a valid minimum such a date ends
    // up on the minimum.
    if (min.isValid() && min > target)
        target = min;
    if (max.isValid() && max < target)
        target = max;
    ShowYearMonth(target.year(), target.month());
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(target, &row, &column);
    // ShowYearMonth may have put the current cell on the selected date or removed it. Setting it
    // to the target gives the next button click or wheel turn its starting point.
    if (row != -1 && column != -1)
        m_pUi->m_pView->selectionModel()->setCurrentIndex(m_pModel->index(row, column), QItemSelectionModel::NoUpdate);
}

void CalendarWidget::ShowYearMonth(int year, int month)
{
    // For the month already shown there is no signal and no new selection, so callers that changed
    // the date must call Update themselves.
    if (m_pModel->m_shownYear == year && m_pModel->m_shownMonth == month)
        return;
    // Both fields are set before the model and the label are refreshed and before the signal,
    // because these steps, and a listener asking GetYearShown, read them.
    m_pModel->m_shownYear = year;
    m_pModel->m_shownMonth = month;
    m_pModel->InternalUpdate();
    UpdateYearMonthLabel();
    emit SignalYearMonthChanged(year, month);
    m_pUi->m_pView->updateGeometries();
    // The same cells now stand for other dates, so the old highlight has to be replaced. It comes
    // back if the selected date or part of the range is on this page.
    Update();
    UpdateBtnState();
}

void CalendarWidget::UpdateYearMonthLabel()
{
    // The standalone form is the one for a month name without a day, which differs in some
    // languages. The year is written with plain digits and no group separators.
    m_pUi->m_pMonthLabel->setText(locale().standaloneMonthName(m_pModel->m_shownMonth, QLocale::LongFormat));
    m_pUi->m_pYearLabel->setText(QString::number(m_pModel->m_shownYear));
}

void CalendarWidget::UpdateBtnState()
{
    const int year = m_pModel->m_shownYear;
    const int month = m_pModel->m_shownMonth;
    const QDate& min = m_pModel->m_minimumDate;
    const QDate& max = m_pModel->m_maximumDate;
    // The year buttons go by the month as well. With a minimum of 15 March 2020 and October 2020
    // shown, the previous year button stays enabled, and UpdateCurrentPage stops at March 2020.
    const bool atMinimum = min.year() == year && min.month() == month;
    const bool atMaximum = max.year() == year && max.month() == month;
    m_pUi->m_pPrevMonth->setEnabled(!atMinimum);
    m_pUi->m_pPrevYear->setEnabled(!atMinimum);
    m_pUi->m_pNextMonth->setEnabled(!atMaximum);
    m_pUi->m_pNextYear->setEnabled(!atMaximum);
}

void CalendarWidget::UpdateButtonIcons()
{
    QIcon left = style()->standardIcon(QStyle::SP_ArrowLeft, nullptr, this);
    QIcon right = style()->standardIcon(QStyle::SP_ArrowRight, nullptr, this);
    // In a right-to-left layout time runs to the left, so the previous buttons need the arrow to
    // the right.
    if (isRightToLeft())
        qSwap(left, right);
    m_pUi->m_pPrevMonth->setIcon(left);
    m_pUi->m_pPrevYear->setIcon(left);
    m_pUi->m_pNextMonth->setIcon(right);
    m_pUi->m_pNextYear->setIcon(right);
}

void CalendarWidget::UpdateCell(const QDate& date)
{
    // A hidden calendar needs no request, since it is painted in full when it is shown.
    if (!date.isValid() || !isVisible())
        return;
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return;
    CalendarView* view = m_pUi->m_pView;
    view->viewport()->update(view->visualRect(m_pModel->index(row, column)));
}

void CalendarWidget::UpdateCells()
{
    if (isVisible())
        m_pUi->m_pView->viewport()->update();
}

QDate CalendarWidget::GetCurrentDate() const
{
    // The date in focus, which follows paging; GetSelectedDate gives the picked one.
    return m_pUi->m_pView->CurrentCellDate();
}

} // namespace morvu
