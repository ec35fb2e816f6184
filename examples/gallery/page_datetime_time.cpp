// Date and time page: the hour and minute grids, the time edit that takes their
// numbers, and the calendar edit form.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include "datetime/TimeEditPopup_p.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows the hour and minute grids by themselves, then joined to a time edit in TimeEditHost, and
// lastly the bare calendar edit. In the host, a click on the edit leads to openGrid, which shows
// the grid for the current section; the number pressed goes back to the edit, and its timeChanged
// refreshes the value label. gridColumn is a template because the two grids are separate classes;
// it needs SetCurrentTime and an int SignalTimeChanged from its Grid.
template <typename Grid>
QWidget* gridColumn(Grid* grid, const QString& caption, const QString& current)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(caption);
    auto* pressed = new QLabel(QStringLiteral("SetCurrentTime(\"%1\"); press a number").arg(current));
    // The grids are created without a parent; from here the column owns them.
    grid->setParent(column);
    grid->SetCurrentTime(current);
    // A press hides the grid; bring it back so it can be tried again.
    QObject::connect(grid, &Grid::SignalTimeChanged, pressed, [grid, pressed](int n) {
        pressed->setText(QStringLiteral("SignalTimeChanged(%1)").arg(n));
        // The grid is the timer's context object, so if it is destroyed within the 800 ms the call
        // is dropped instead of reaching a dead widget.
        QTimer::singleShot(800, grid, [grid] { grid->show(); });
    });
    layout->addWidget(title);
    layout->addWidget(grid, 0, Qt::AlignLeft);
    layout->addWidget(pressed);
    layout->addStretch(1);
    return column;
}

QWidget* createGridsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Hour and minute pop-ups"));
    box->setObjectName(QStringLiteral("timeGridsSection"));
    auto* row = new QHBoxLayout(box);
    row->addWidget(
        gridColumn(new morvu::HourTimeEditPopup(nullptr), QStringLiteral("HourTimeEditPopup"), QStringLiteral("13")));
    row->addWidget(gridColumn(new morvu::MinuteTimeEditPopup(nullptr), QStringLiteral("MinuteTimeEditPopup"),
                              QStringLiteral("35")));
    row->addStretch(1);
    return box;
}

// Hosts the edit the way the pickers do: a click into the hour section opens
// the hour grid, into the minute or second section the minute grid, each
// directly above the edit and right-aligned with it.
class TimeEditHost : public QWidget
{
public:
    TimeEditHost()
    {
        // Children are placed by hand in a fixed area with no layout, so the grids can sit
        // directly above the edit. A change to this size or to the edit's geometry has to keep
        // room for them.
        setFixedSize(310, 132);
        m_edit = new morvu::TimeEdit(QTime(8, 30, 15), this);
        m_edit->setGeometry(176, 104, 130, m_edit->sizeHint().height());
        m_hour = new morvu::HourTimeEditPopup(this);
        m_minute = new morvu::MinuteTimeEditPopup(this);
        // The casts give the two grid classes a common type, which the braced list needs.
        for (QFrame* grid : {static_cast<QFrame*>(m_hour), static_cast<QFrame*>(m_minute)}) {
            // right() is the last pixel column inside the edit, 176 + 130 - 1 = 305, so a grid 100
            // px wide would start at x 205. Its bottom row lands at y 103, just above the edit's
            // top at 104.
            grid->move(m_edit->geometry().right() - grid->width(), m_edit->y() - grid->height());
            // Hidden explicitly, since a child that is not would appear together with the host.
            grid->hide();
        }
        connect(m_hour, &morvu::HourTimeEditPopup::SignalTimeChanged, m_edit, &morvu::TimeEdit::onChangeTime);
        connect(m_minute, &morvu::MinuteTimeEditPopup::SignalTimeChanged, m_edit, &morvu::TimeEdit::onChangeTime);
        connect(m_edit, &morvu::TimeEdit::signalClicked, this, &TimeEditHost::openGrid);

        auto* note = new QLabel(QStringLiteral("Click the hour, minute or second of the time edit to pick a number "
                                               "from the grid above it."),
                                this);
        note->setWordWrap(true);
        note->setGeometry(4, 4, 150, 80);
        m_value = new QLabel(this);
        m_value->setGeometry(4, 104, 160, m_edit->height());
        connect(m_edit, &QTimeEdit::timeChanged, this, &TimeEditHost::showValue);
        // timeChanged fires only on a change, so the starting time is written once by hand.
        // m_value must exist by now.
        showValue(m_edit->time());
    }

    // Relies on the edit's current section being the one clicked. The grid not wanted is hidden
    // before the other is shown, so the two never overlap.
    void openGrid()
    {
        const QTime t = m_edit->time();
        const QDateTimeEdit::Section section = m_edit->sectionAt(m_edit->currentSectionIndex());
        switch (section) {
        case QDateTimeEdit::HourSection:
            m_minute->hide();
            // number() adds no leading zero: 08:30:15 gives \"8\" here.
            m_hour->SetCurrentTime(QString::number(t.hour()));
            m_hour->show();
            break;
        case QDateTimeEdit::MinuteSection:
        case QDateTimeEdit::SecondSection:
            m_hour->hide();
            // Minutes and seconds share one grid, so it is given the value of whichever section is
            // current: \"30\" or \"15\" for 08:30:15.
            m_minute->SetCurrentTime(
                QString::number(section == QDateTimeEdit::MinuteSection ? t.minute() : t.second()));
            m_minute->show();
            break;
        // With no usable section, both grids go away.
        default:
            m_hour->hide();
            m_minute->hide();
        }
    }

    // Lets createTimeEditSection choose the section before it calls openGrid itself.
    morvu::TimeEdit* edit() const { return m_edit; }

private:
    void showValue(const QTime& t)
    {
        m_value->setText(QStringLiteral("time(): ") + t.toString(QStringLiteral("hh:mm:ss")));
    }

    morvu::TimeEdit* m_edit;
    morvu::HourTimeEditPopup* m_hour;
    morvu::MinuteTimeEditPopup* m_minute;
    QLabel* m_value;
};

QWidget* createTimeEditSection()
{
    auto* box = new QGroupBox(QStringLiteral("Time edit"));
    box->setObjectName(QStringLiteral("timeEditSection"));
    auto* row = new QHBoxLayout(box);
    auto* host = new TimeEditHost;
    // Open as after a click into the hour, so the page shows the grid in place.
    host->edit()->setCurrentSection(QDateTimeEdit::HourSection);
    // No click takes place here, so the handler is called directly. The grid becomes visible once
    // the host is shown.
    host->openGrid();
    row->addWidget(host);

    auto* plain = new QVBoxLayout;
    plain->addWidget(new QLabel(QStringLiteral("signalClicked() on every click into the text:")));
    auto* edit = new morvu::TimeEdit(QTime(23, 59, 59), nullptr);
    edit->setFixedWidth(130);
    auto* clicks = new QLabel(QStringLiteral("0 clicks"));
    // The counter lives inside the lambda, which is why it has to be mutable; it lasts as long as
    // the connection.
    QObject::connect(edit, &morvu::TimeEdit::signalClicked, clicks,
                     [clicks, n = 0]() mutable { clicks->setText(QStringLiteral("%1 clicks").arg(++n)); });
    plain->addWidget(edit);
    plain->addWidget(clicks);
    plain->addStretch(1);
    row->addLayout(plain);
    row->addStretch(1);
    return box;
}

QWidget* createCalendarEditSection()
{
    auto* box = new QGroupBox(QStringLiteral("Calendar edit"));
    box->setObjectName(QStringLiteral("calendarEditSection"));
    auto* column = new QVBoxLayout(box);
    auto* edit = new morvu::CalendarEdit(box);
    edit->setFixedWidth(173);
    column->addWidget(edit);
    column->addWidget(new QLabel(QStringLiteral(
        "CalendarEdit only builds its parts (\"m_lineEditCalendar\", \"m_btnShowCalendar\" and a hidden sibling "
        "QCalendarWidget);\nthe host styles and wires them.")));
    return box;
}

} // namespace

// The three sections name the same page and differ only in their builder function and last number.
static GalleryPageRegistrar gridsRegistrar(4, QStringLiteral("Date and time"), createGridsSection, 60);
static GalleryPageRegistrar timeEditRegistrar(4, QStringLiteral("Date and time"), createTimeEditSection, 61);
static GalleryPageRegistrar calendarEditRegistrar(4, QStringLiteral("Date and time"), createCalendarEditSection, 62);
