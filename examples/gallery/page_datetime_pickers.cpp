// Date and time page: the begin/end range picker, the calendar with a time
// edit, the three calendar pop-ups and the date and time edits. A sample style
// sheet dresses the buttons by their object names, as a host's would.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include "datetime/CalendarPopup_p.h"

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// What a host's style sheet might say; the toolkit gives these buttons no icons.
const char* const kSampleStyle = R"(
QToolButton#m_pPrevMonthBegin, QToolButton#m_pPrevMonthEnd { qproperty-arrowType: LeftArrow; }
QToolButton#m_pNextMonthBegin, QToolButton#m_pNextMonthEnd { qproperty-arrowType: RightArrow; }
QToolButton#m_pPrevMonthBegin, QToolButton#m_pPrevMonthEnd,
QToolButton#m_pNextMonthBegin, QToolButton#m_pNextMonthEnd { border: none; min-width: 18px; }
QFrame#m_pNavBarFrame, QFrame#m_pNavBarFrame_2 { background: #dfe8f3; border-radius: 3px; }
QLabel#m_pMonthLabelBegin, QLabel#m_pMonthLabelEnd { font-weight: bold; color: #1f4e86; }
QLabel#m_pLabelToday { color: #555555; }
QPushButton#m_pConfirmBtn { background: #2f7fd1; color: white; border: 1px solid #1f5fa6;
                            border-radius: 3px; padding: 3px 12px; }
QPushButton#m_pConfirmBtn:hover { background: #3b8de0; }
QPushButton#m_pConfirmBtn:pressed { background: #1f5fa6; }
QFrame#HourTimeEditPopupClass QTableWidget, QFrame#MinuteTimeEditPopupClass QTableWidget {
    background: white; border: 1px solid #7a9cc6;
    selection-background-color: #2f7fd1; selection-color: white; }
)";

QWidget* captioned(QWidget* widget, const QString& caption)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(caption);
    title->setWordWrap(true);
    layout->addWidget(title);
    // The alignment keeps the widget at its preferred size in the top left corner. Without it the
    // layout would stretch the widget to the width of a long caption.
    layout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    return column;
}

// Lays the widget out at its final size now, so a grid opened before the page
// is shown sits where a click would put it.
void settle(QWidget* widget)
{
    // Polishing applies the style and any style sheet the widget already inherits, which can
    // change the size hint, so it has to come before the hint is read.
    widget->ensurePolished();
    widget->setFixedHeight(widget->sizeHint().height());
    widget->resize(widget->width(), widget->sizeHint().height());
    // activate() places the children at once instead of waiting for a layout event, which is why
    // it comes after the resize. A widget without a layout is only resized.
    if (QLayout* layout = widget->layout())
        layout->activate();
}

// Opens a time grid as a click into that section of the edit would, once the
// owner is on screen and its layouts have placed the edit.
class GridOpener : public QObject
{
public:
    // The owner is also the QObject parent, so the opener is deleted with it and m_owner stays
    // valid for the opener's lifetime. The edit's name is copied into a QString, so the caller's
    // character array need not outlive the call.
    GridOpener(QWidget* owner, const char* editName, QDateTimeEdit::Section section)
        : QObject(owner),
          m_owner(owner),
          m_editName(QLatin1String(editName)),
          m_section(section)
    {
        owner->installEventFilter(this);
    }

    // Reacts to the owner's first Show event only and returns false throughout, so the owner still
    // handles every event itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_owner && event->type() == QEvent::Show && !m_done) {
            // Set before the timer is started, so a second Show that arrives before the timer
            // fires cannot queue another opening. Later shows, for example after the owner was
            // hidden, open nothing either.
            m_done = true;
            // A filter runs before the owner has handled its own Show event. The zero timer puts
            // the work off until control is back in the event loop, and with this as context it is
            // dropped if the opener is destroyed first.
            QTimer::singleShot(0, this, [this] {
                // The lookup needs both the type and the object name to match; a name that is not
                // found ends the attempt silently.
                auto* edit = m_owner->findChild<morvu::TimeEdit*>(m_editName);
                if (!edit)
                    return;
                // The section is chosen before the signal goes out, so that whatever answers
                // signalClicked() finds it already current. Qt 5 signals are public, which lets
                // this class emit one on behalf of the edit.
                edit->setCurrentSection(m_section);
                emit edit->signalClicked();
            });
        }
        return false;
    }

private:
    QWidget* m_owner;
    QString m_editName;
    QDateTimeEdit::Section m_section;
    bool m_done = false;
};

// The new object needs no variable, because the owner deletes it as its child. Call this before
// the owner is shown: an opener added later misses that Show event and waits for the next one.
void openGrid(QWidget* owner, const char* editName, QDateTimeEdit::Section section)
{
    new GridOpener(owner, editName, section);
}

QLabel* reportLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("galleryReport"));
    label->setWordWrap(true);
    return label;
}

QWidget* createRangePickersSection()
{
    auto* box = new QGroupBox(QStringLiteral("Begin/end range picker"));
    box->setObjectName(QStringLiteral("rangePickersSection"));
    // Set on the group box, the sheet reaches every widget placed inside it, so the sections can
    // share one string.
    box->setStyleSheet(QLatin1String(kSampleStyle));
    auto* column = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;

    auto* dateOnly = new morvu::BeginEndCalendarWidget;
    // Fixed dates keep the section the same whatever the current day is. The two marks below fall
    // on either side of the end of this range: 8 March lies within 5 to 12 March, 15 March after
    // it.
    dateOnly->SetDate(QDate(2024, 3, 5), QDate(2024, 3, 12));
    dateOnly->SetBeginCalendarDayMarkColor(QDate(2024, 3, 8), QColor(0, 170, 0));
    dateOnly->SetEndCalendarDayMarkColor(QDate(2024, 3, 15), QColor(220, 120, 0));
    settle(dateOnly);
    row->addWidget(captioned(dateOnly, QStringLiteral("Date only; day marks on 8 and 15 March")));

    auto* withTime = new morvu::BeginEndCalendarWidget(nullptr, true, Qt::WindowFlags());
    withTime->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30)), QDateTime(QDate(2024, 3, 12), QTime(18, 45)));
    settle(withTime);
    // Nothing opens yet; this only arms the opener, and the hour grid appears once the picker has
    // been shown. The name must equal the object name of the begin time edit inside the picker.
    openGrid(withTime, "m_pBeginTimeEdit", QDateTimeEdit::HourSection);
    row->addWidget(captioned(withTime, QStringLiteral("With time; the begin hour grid open")));
    row->addStretch(1);
    column->addLayout(row);

    auto* report = reportLabel(QStringLiteral("Confirm reports the range; a begin not earlier than the end is "
                                              "refused with a notice at the bottom right."));
    column->addWidget(report);
    // Both pickers write to the same label, so it shows whichever confirmed last. The date-only
    // picker is listened to for dates and the other for dates with times, which tells the two
    // reports apart.
    QObject::connect(dateOnly, &morvu::BeginEndCalendarWidget::SignalDateChanged, report, [report](QDate b, QDate e) {
        report->setText(
            QStringLiteral("SignalDateChanged(%1, %2)").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate)));
    });
    QObject::connect(
        withTime, &morvu::BeginEndCalendarWidget::SignalDateTimeChanged, report,
        [report](const QDateTime& b, const QDateTime& e) {
            report->setText(
                QStringLiteral("SignalDateTimeChanged(%1, %2)").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate)));
        });
    return box;
}

QWidget* createCalendarTimeSection()
{
    auto* box = new QGroupBox(QStringLiteral("Calendar with time"));
    box->setObjectName(QStringLiteral("calendarTimeSection"));
    box->setStyleSheet(QLatin1String(kSampleStyle));
    auto* row = new QHBoxLayout(box);

    auto* widget = new morvu::CalendarTimeWidget;
    // The ISO format used below would print this value as 2024-03-05T08:35:20.
    widget->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 35, 20)));
    settle(widget);
    openGrid(widget, "m_pTimeEdit", QDateTimeEdit::MinuteSection);
    row->addWidget(captioned(widget, QStringLiteral("CalendarTimeWidget; the minute grid open")));

    auto* report = reportLabel(QStringLiteral("Pick a day and a time, then Confirm."));
    // Here SignalDateChanged carries a single QDateTime, unlike the signal of the same name on the
    // range picker, which carries two dates.
    QObject::connect(widget, &morvu::CalendarTimeWidget::SignalDateChanged, report, [report](const QDateTime& dt) {
        report->setText(QStringLiteral("SignalDateChanged(%1)").arg(dt.toString(Qt::ISODate)));
    });
    row->addWidget(report, 1, Qt::AlignTop);
    return box;
}

// A pop-up window shown in the page: the same class, made a plain child.
// They hide themselves on Confirm; bring them back so they can be tried again.
template <typename Popup>
Popup* inPage(Popup* popup)
{
    // Qt::Widget replaces the window flags given by the constructor, so the object becomes an
    // ordinary child that a layout can place. setWindowFlags() also hides a widget, so call it
    // before the widget is put on the page.
    popup->setWindowFlags(Qt::Widget);
    return popup;
}

// The signal is passed as SIGNAL() text so that one function serves signals with different
// arguments, which show() ignores; a misspelt signature fails only at run time, with a warning.
// The queued connection matters: show() runs after the code that emitted the signal has returned
// to the event loop, so a hide() in that code cannot undo it.
void showAgainAfterConfirm(QWidget* popup, const char* signal)
{
    QObject::connect(popup, signal, popup, SLOT(show()), Qt::QueuedConnection);
}

QWidget* createPopupsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Calendar pop-ups"));
    box->setObjectName(QStringLiteral("calendarPopupsSection"));
    box->setStyleSheet(QLatin1String(kSampleStyle));
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(QStringLiteral(
        "The pop-up windows of the edits, shown here inside the page (on screen they are Qt::Popup windows "
        "under their edit).")));
    auto* row = new QHBoxLayout;

    // The box is passed as parent at once, so the pop-up already inherits the sample style sheet
    // when settle() measures it. Adding it to a captioned column later moves it to a new parent
    // within the same box.
    auto* complex = inPage(new morvu::ComplexCalendarTimePopup(box));
    complex->SetDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 0)));
    settle(complex);
    showAgainAfterConfirm(complex, SIGNAL(SignalClickedConfirmBtn()));
    row->addWidget(captioned(complex, QStringLiteral("ComplexCalendarTimePopup (DateTimeEdit)")));

    auto* calendar = inPage(new morvu::CalendarTimePopup(box));
    calendar->SetDate(QDate(2024, 3, 5));
    // A picked day closes it.
    showAgainAfterConfirm(calendar, SIGNAL(activated(QDate)));
    row->addWidget(captioned(calendar, QStringLiteral("CalendarTimePopup (YearMonthDayEdit),\nrounded top corners")));

    auto* range = inPage(new morvu::BeginEndCalendarTimePopup(true, box));
    range->SetDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 0)), QDateTime(QDate(2024, 3, 7), QTime(18, 30)));
    settle(range);
    showAgainAfterConfirm(range, SIGNAL(SignalClickedConfirmBtn()));
    // The same opener works for the pop-up class, since it looks for a TimeEdit by name among the
    // descendants of whatever owner it is given.
    openGrid(range, "m_pEndTimeEdit", QDateTimeEdit::SecondSection);
    row->addWidget(captioned(range, QStringLiteral("BeginEndCalendarTimePopup (range edits);\nthe end grid open "
                                                   "for the seconds")));
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

QWidget* createEditsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Date and time edits"));
    box->setObjectName(QStringLiteral("dateEditsSection"));
    // The extra rule is joined to the sample sheet because setStyleSheet() replaces the previous
    // sheet; a second call would lose the button styles.
    box->setStyleSheet(QLatin1String(kSampleStyle)
                       + QStringLiteral("morvu--DateTimeEdit, morvu--YearMonthDayEdit, morvu--DateEdit "
                                        "{ min-height: 22px; }"));
    auto* grid = new QVBoxLayout(box);

    // Taking the base class QDateTimeEdit lets one helper lay out all the edit types used here.
    // The fixed edit width and the minimum title width line up the separate rows as columns, and
    // the report takes the remaining width.
    const auto line = [grid](const QString& caption, QDateTimeEdit* edit, QLabel* report) {
        auto* row = new QHBoxLayout;
        auto* title = new QLabel(caption);
        title->setMinimumWidth(260);
        row->addWidget(title);
        edit->setFixedWidth(180);
        row->addWidget(edit);
        row->addWidget(report, 1);
        grid->addLayout(row);
    };

    auto* dateTime = new morvu::DateTimeEdit(QTime(9, 15, 0));
    auto* dateTimeReport = reportLabel(QString());
    QObject::connect(dateTime, &QDateTimeEdit::dateTimeChanged, dateTimeReport, [dateTimeReport](const QDateTime& dt) {
        dateTimeReport->setText(QStringLiteral("dateTime(): ") + dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    });
    // The hint is written after the edit has been constructed and stays until the first
    // dateTimeChanged signal replaces it.
    dateTimeReport->setText(QStringLiteral("press the arrow: calendar, time and Confirm"));
    line(QStringLiteral("DateTimeEdit (today, time kept)"), dateTime, dateTimeReport);

    auto* ymd = new morvu::YearMonthDayEdit(QDate(2024, 3, 5));
    auto* ymdReport = reportLabel(QStringLiteral("follows the calendar; Escape goes back"));
    QObject::connect(ymd, &QDateTimeEdit::dateChanged, ymdReport, [ymdReport](const QDate& d) {
        ymdReport->setText(QStringLiteral("date(): ") + d.toString(Qt::ISODate));
    });
    line(QStringLiteral("YearMonthDayEdit"), ymd, ymdReport);

    auto* date = new morvu::DateEdit;
    date->setDate(QDate(2024, 3, 5));
    // The empty report label fills the third place in the row, which keeps its columns in step
    // with the others.
    line(QStringLiteral("DateEdit (a type for style sheets)"), date, reportLabel(QString()));

    auto* readOnly = new morvu::DateTimeEdit(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    readOnly->setReadOnly(true);
    line(QStringLiteral("DateTimeEdit, read-only"), readOnly, reportLabel(QStringLiteral("opens nothing")));
    return box;
}

} // namespace

// The four registrars share the group number and title and carry 70 to 73 as their last number.
// Each holds a different factory, so a section can be taken out by removing its registrar together
// with its function.
static GalleryPageRegistrar rangePickersRegistrar(4, QStringLiteral("Date and time"), createRangePickersSection, 70);
static GalleryPageRegistrar calendarTimeRegistrar(4, QStringLiteral("Date and time"), createCalendarTimeSection, 71);
static GalleryPageRegistrar popupsRegistrar(4, QStringLiteral("Date and time"), createPopupsSection, 72);
static GalleryPageRegistrar editsRegistrar(4, QStringLiteral("Date and time"), createEditsSection, 73);
