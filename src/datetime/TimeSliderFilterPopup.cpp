/*
 * Lets the user pick levels through check boxes and reports the choice when OK is clicked. m_boxes
 * maps the live boxes to their levels, while m_levels holds the last confirmed choice, which
 * Cancel restores. The "All" box and the level boxes drive each other: OnStateChanged passes its
 * state down and OnFilterStateChanged sums theirs up, and both block signals on the boxes they set
 * so that the update does not come back.
 */
#include "datetime/TimeSliderFilterPopup_p.h"

#include "controls/CheckBox.h"
#include "controls/PushButton.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSpacerItem>

namespace morvu {

// As a Qt::Popup window the frame also receives mouse presses outside itself, which
// mousePressEvent depends on.
TimeSliderFilterPopup::TimeSliderFilterPopup(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    auto* outer = new QGridLayout(this);
    auto* widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    outer->addWidget(widget, 0, 0);

    auto* grid = new QGridLayout(widget);
    m_pForm = new QFormLayout;
    m_pForm->setContentsMargins(9, 9, 9, 9);
    m_pForm->setSpacing(6);
    grid->addLayout(m_pForm, 0, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new PushButton(QCoreApplication::translate("TimeSliderFilterPopup", "OK"), widget);
    auto* cancel = new PushButton(QCoreApplication::translate("TimeSliderFilterPopup", "Cancel"), widget);
    ok->setMinimumWidth(80);
    cancel->setMinimumWidth(80);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0);

    m_pAllBox = new CheckBox(QCoreApplication::translate("TimeSliderFilterPopup", "All"), widget);
    m_pAllBox->setTristate(true);
    m_pForm->setWidget(0, QFormLayout::LabelRole, m_pAllBox);

    connect(m_pAllBox, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnStateChanged);
    connect(ok, &QAbstractButton::clicked, this, &TimeSliderFilterPopup::OnClickOkBtn);
    connect(cancel, &QAbstractButton::clicked, this, &TimeSliderFilterPopup::OnClickCancelBtn);
}

TimeSliderFilterPopup::~TimeSliderFilterPopup() = default;

void TimeSliderFilterPopup::AddLevel(const QIcon& icon, const QString& text, int level)
{
    if (m_levels.contains(level))
        return;
    QString shown = text;
    // Button texts use "&" to mark a shortcut letter and "&&" to show the sign itself, so "A&B" is
    // passed on as "A&&B".
    const int amp = shown.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        shown.insert(amp, QLatin1Char('&'));
    auto* box = new CheckBox(shown);
    connect(box, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnFilterStateChanged);
    box->setIcon(icon);
    box->setChecked(true);
    // The "All" box is already counted, so the first level gets n = 2 (row 1, left), the second n
    // = 3 (row 1, right) and the third n = 4 (row 2, left).
    const int n = m_pForm->count() + 1;
    m_pForm->setWidget(n / 2, n % 2 == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole, box);
    m_boxes.insert(box, level);
    m_levels.append(level);
    // The box changed state before it was counted.
    OnFilterStateChanged();
}

void TimeSliderFilterPopup::ClearLevels()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        m_pForm->removeWidget(it.key());
        delete it.key();
    }
    // The keys now point to deleted boxes, so the map must be emptied before another slot walks
    // it.
    m_boxes.clear();
    m_levels.clear();
}

// With nothing checked, the signal carries an empty list.
void TimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> levels;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.key()->isChecked())
            levels.append(it.value());
    }
    m_levels = levels;
    Q_EMIT SignalFilter(m_levels);
    hide();
}

// Signals stay on here, so a box that changes also brings the "All" box up to date.
void TimeSliderFilterPopup::OnClickCancelBtn()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.key()->setChecked(m_levels.contains(it.value()));
    hide();
}

void TimeSliderFilterPopup::OnStateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        // The user cycled the tri-state box; partial is only a summary.
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        // Unblocked, the first box to change would trigger a recount while the others still had
        // their old state.
        const bool blocked = it.key()->blockSignals(true);
        it.key()->setChecked(state == Qt::Checked);
        it.key()->blockSignals(blocked);
    }
}

void TimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.key()->isChecked())
            ++checked;
    }
    Qt::CheckState state = Qt::PartiallyChecked;
    // Tested first, so no boxes at all (0 == 0) counts as checked. With three boxes, one checked
    // gives the partial state.
    if (checked == m_boxes.size())
        state = Qt::Checked;
    else if (checked == 0)
        state = Qt::Unchecked;
    // Unblocked, a partial result would reach OnStateChanged, which would turn it into "checked"
    // and check the level boxes.
    const bool blocked = m_pAllBox->blockSignals(true);
    m_pAllBox->setCheckState(state);
    m_pAllBox->blockSignals(blocked);
}

// The frame is a window, so geometry() is in screen coordinates like globalPos(). A press inside
// leaves the pop-up open; one outside acts as Cancel.
void TimeSliderFilterPopup::mousePressEvent(QMouseEvent* e)
{
    if (geometry().contains(e->globalPos()))
        return;
    // Not replayed to the widget under the pointer.
    setAttribute(Qt::WA_NoMouseReplay);
    OnClickCancelBtn();
}

} // namespace morvu
