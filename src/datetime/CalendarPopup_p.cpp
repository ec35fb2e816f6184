/*
 * Provides the pop-up windows around the calendar widgets and the helpers that open an hour or
 * minute grid above a time edit. Two of the pop-ups add closing behaviour to a ready-made widget
 * and hide on its SignalClickedConfirmBtn. The third, CalendarTimePopup, wraps a bare calendar and
 * passes selection changes on at once; m_bDateChanged records whether a choice stands, and
 * hideEvent reads it to decide whether the opening date is sent back. The flag therefore has to be
 * settled before the window closes.
 */
#include "datetime/CalendarPopup_p.h"
#include "brenquil_logging_p.h"

#include "core/CommonFunctions.h"
#include "datetime/CalendarWidget.h"
#include "datetime/TimeEdit.h"
#include "datetime/TimeEditPopup_p.h"

#include <QDateTimeEdit>
#include <QDebug>
#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace morvu {

namespace {

// Directly above the edit, right-aligned with it, in the owner's coordinates.
void placeAbove(QWidget* grid, QWidget* owner, const TimeEdit* edit)
{
    const QRect r = edit->geometry();
    const QPoint inFrame(r.right() - grid->width(), r.top() - grid->height());
    QWidget* frame = edit->parentWidget();
    // The edit's geometry is relative to its own parent, so it needs mapping when that is not the
    // owner. mapTo requires the owner to be an ancestor of that parent.
    grid->move(frame == owner ? inFrame : frame->mapTo(owner, inFrame));
}

template <typename Grid>
void showGrid(Grid*& grid, QWidget* owner, TimeEdit* edit, int value)
{
    if (!grid) {
        // The pointer is the caller's own, taken by reference, so the grid is created and
        // connected once; connecting on each opening would deliver every pick several times.
        grid = new Grid(owner);
        QObject::connect(grid, SIGNAL(SignalTimeChanged(int)), edit, SLOT(onChangeTime(int)));
    }
    // Every time: the edit moves when the owner's layout does.
    placeAbove(grid, owner, edit);
    grid->SetCurrentTime(QString::number(value));
    grid->show();
    grid->raise();
}

// A press that closes the pop-up on its owner's arrow must not be replayed to
// the arrow, which would open the pop-up again at once.
void keepPressOffOwnerArrow(QWidget* popup, QMouseEvent* e)
{
    auto* edit = qobject_cast<QDateTimeEdit*>(popup->parentWidget());
    // Only a pop-up whose parent is a QDateTimeEdit has an arrow to protect.
    if (!edit)
        return;
    QStyleOptionComboBox option;
    option.initFrom(edit);
    QRect arrow = edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    // The style answers in the edit's coordinates, while the press is compared in global ones.
    arrow.moveTo(edit->mapToGlobal(arrow.topLeft()));
    if (arrow.contains(e->globalPos()) || popup->rect().contains(e->pos()))
        popup->setAttribute(Qt::WA_NoMouseReplay);
}

} // namespace

bool OpenTimeGrid(QWidget* owner, TimeEdit* edit, HourTimeEditPopup*& hour, MinuteTimeEditPopup*& minute)
{
    if (!owner || !edit || !edit->parentWidget())
        return false;
    const QTime now = edit->time();
    switch (edit->sectionAt(edit->currentSectionIndex())) {
    case QDateTimeEdit::HourSection:
        // The other grid goes first, so that the two are not open together.
        if (minute)
            minute->hide();
        showGrid(hour, owner, edit, now.hour());
        return true;
    case QDateTimeEdit::MinuteSection:
        if (hour)
            hour->hide();
        showGrid(minute, owner, edit, now.minute());
        return true;
    case QDateTimeEdit::SecondSection:
        // The one minute grid serves the seconds too.
        if (hour)
            hour->hide();
        // Both grids report to the same onChangeTime(int), which receives a bare number and no
        // hint of the section it was picked for.
        showGrid(minute, owner, edit, now.second());
        return true;
    default:
        return false;
    }
}

bool ConnectToSlotIfPresent(const QObject* sender, const char* signal, const QObject* receiver, const char* slot)
{
    // The test for an empty string matters because slot + 1 below would otherwise point past its
    // end.
    if (!sender || !signal || !receiver || !slot || !*slot)
        return false;
    // SLOT() puts a code digit in front of the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // indexOfSlot compares text exactly, hence the normalized form: a const reference parameter,
    // for example, is listed as the plain type.
    if (receiver->metaObject()->indexOfSlot(signature.constData()) < 0) {
        qCWarning(lcDateTime, "%s has no slot %s; it is not connected", receiver->metaObject()->className(),
                  signature.constData());
        return false;
    }
    return QObject::connect(sender, signal, receiver, slot);
}

// --- ComplexCalendarTimePopup --------------------------------------------------

ComplexCalendarTimePopup::ComplexCalendarTimePopup(QWidget* parent) : CalendarTimeWidget(parent, Qt::Popup)
{
    // A window does not inherit its parent's font and palette by default; this attribute makes it
    // do so.
    setAttribute(Qt::WA_WindowPropagation);
    // The base constructor has already connected its own slot of the same name, the value check.
    // At this point the name resolves to the slot of this class, which only hides.
    connect(this, SIGNAL(SignalClickedConfirmBtn()), this, SLOT(OnClickedConfirmBtn()));
}

ComplexCalendarTimePopup::~ComplexCalendarTimePopup() = default;

void ComplexCalendarTimePopup::mousePressEvent(QMouseEvent* e)
{
    keepPressOffOwnerArrow(this, e);
    // Needed here because the call below goes straight to QWidget and skips the base class handler
    // that hides the grids.
    HideTimeGrids();
    // For a pop-up window a press outside closes it.
    QWidget::mousePressEvent(e);
}

void ComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

// --- CalendarTimePopup ---------------------------------------------------------

CalendarTimePopup::CalendarTimePopup(QWidget* parent)
    : QWidget(parent, Qt::Popup),
      m_pCalendar(nullptr),
      m_bDateChanged(false)
{
    setAttribute(Qt::WA_WindowPropagation);
    SetCalendarWidget(new CalendarWidget(this));
    // Has to follow SetCalendarWidget, which sets m_pCalendar and its place in the window. The
    // mask is computed once from the calendar's size at this moment.
    setMask(RoundedTopRect(m_pCalendar->rect(), 2));
}

CalendarTimePopup::~CalendarTimePopup() = default;

void CalendarTimePopup::SetCalendarWidget(CalendarWidget* calendar)
{
    // A widget can have only one layout, so an existing one is reused and gets the new calendar in
    // place of the deleted one.
    auto* box = qobject_cast<QVBoxLayout*>(layout());
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    delete m_pCalendar;
    m_pCalendar = calendar;
    box->addWidget(calendar);
    resize(calendar->size());
    connect(calendar, SIGNAL(SignalClicked(QDate)), this, SLOT(dateSelected(QDate)));
    connect(calendar, SIGNAL(SignalSelectionChanged()), this, SLOT(dateSelectionChanged()));
    calendar->setFocus();
}

void CalendarTimePopup::SetDate(const QDate& date)
{
    const QDate d = date;
    // Stored before the selection changes, because that can call dateSelectionChanged, and through
    // it the listeners, before SetSelectedDate returns.
    m_oldDate = d;
    m_pCalendar->SetSelectedDate(d);
}

void CalendarTimePopup::SetDateRange(const QDate& min, const QDate& max)
{
    const QDate lo = min;
    const QDate hi = max;
    // New bounds may move the selection; that is no pick of the user's, and
    // passed on it would overwrite the edit's date before SetDate reads it.
    const QSignalBlocker quiet(m_pCalendar);
    m_pCalendar->SetMinimumDate(lo);
    m_pCalendar->SetMaximumDate(hi);
}

bool CalendarTimePopup::event(QEvent* e)
{
    // Withdraws any selection made while browsing, so that the hideEvent that follows sends the
    // opening date back.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        m_bDateChanged = false;
    // Qt closes a pop-up window on Escape.
    return QWidget::event(e);
}

void CalendarTimePopup::mousePressEvent(QMouseEvent* e)
{
    keepPressOffOwnerArrow(this, e);
    QWidget::mousePressEvent(e);
}

void CalendarTimePopup::mouseReleaseEvent(QMouseEvent*)
{
    // Listeners can receive this more than once per opening, since hideEvent emits it as well.
    emit resetButton();
}

void CalendarTimePopup::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    emit resetButton();
    if (!m_bDateChanged)
        emit hidingCalendar(m_oldDate);
}

void CalendarTimePopup::dateSelected(QDate date)
{
    // Set before close(), which leads to hideEvent; otherwise the old date would be sent right
    // after the picked one.
    m_bDateChanged = true;
    emit activated(date);
    close();
}

void CalendarTimePopup::dateSelectionChanged()
{
    m_bDateChanged = true;
    emit newDateSelected(m_pCalendar->GetSelectedDate());
}

// --- BeginEndCalendarTimePopup -------------------------------------------------

BeginEndCalendarTimePopup::BeginEndCalendarTimePopup(bool withTime, QWidget* parent)
    : BeginEndCalendarWidget(parent, withTime, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    connect(this, SIGNAL(SignalClickedConfirmBtn()), this, SLOT(OnClickedConfirmBtn()));
}

BeginEndCalendarTimePopup::~BeginEndCalendarTimePopup() = default;

void BeginEndCalendarTimePopup::mousePressEvent(QMouseEvent* e)
{
    // A pop-up is a window, so its geometry is in screen coordinates like globalPos. Any press
    // outside is kept from being replayed, not just one on an arrow.
    if (!geometry().contains(e->globalPos())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
    HideTimeGrids();
    QWidget::mousePressEvent(e);
}

void BeginEndCalendarTimePopup::OnClickedConfirmBtn()
{
    hide();
}

} // namespace morvu
