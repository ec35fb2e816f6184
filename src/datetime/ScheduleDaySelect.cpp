/*
 * Runs a pop-up in which the user ticks the days that the current day's schedule should be sent
 * to, and emits one signal per ticked day on OK. The days are button ids in a group, 1 for Monday
 * to 7 for Sunday and 8 for the optional holiday box. The current day stays ticked but disabled
 * and is left out of the signals. The day boxes and the "all" box update each other, so each
 * handler disconnects the other while it writes.
 */
#include "datetime/ScheduleDaySelect.h"

#include "ui_ScheduleDaySelect.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>

#include <algorithm>

namespace morvu {

// ScheduleDaySelect

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent, Qt::Popup),
      m_iCurDay(0),
      ui(new Ui_ScheduleDaySelect)
{
    ui->setupUi(this);
    QButtonGroup* group = findChild<QButtonGroup*>();
    group->setId(ui->pMonChkBox, 1);
    group->setId(ui->pTueChkBox, 2);
    group->setId(ui->pWedChkBox, 3);
    group->setId(ui->pThuChkBox, 4);
    group->setId(ui->pFriChkBox, 5);
    group->setId(ui->pSatChkBox, 6);
    group->setId(ui->pSunChkBox, 7);
    if (holiday) {
        group->setId(ui->pHolidayChkBox, 8);
    } else {
        // Taken out of the group as well as hidden, or the unseen box would still count when the
        // handlers test or tick all the days.
        group->removeButton(ui->pHolidayChkBox);
        ui->pHolidayChkBox->hide();
    }
    connect(ui->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    for (QAbstractButton* box : group->buttons())
        connect(static_cast<QCheckBox*>(box), &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect()
{
    delete ui;
}

void ScheduleDaySelect::SetCurCheckedDay(int iDay)
{
    if (iDay == m_iCurDay)
        return;
    m_iCurDay = iDay;
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        const bool current = ui->buttonGroup->id(box) == iDay;
        // Enabled boxes signal a change here, so OnStateChanged brings the "all" box into line.
        box->setChecked(current);
        box->setEnabled(!current);
    }
}

void ScheduleDaySelect::OnClickOkBtn()
{
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        const int id = ui->buttonGroup->id(box);
        if (box->isChecked() && id != m_iCurDay)
            emit SignalCheckedDay(id);
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int)
{
    const QList<QAbstractButton*> boxes = ui->buttonGroup->buttons();
    const bool all = std::all_of(boxes.begin(), boxes.end(), [](QAbstractButton* box) { return box->isChecked(); });
    // Without the disconnect, unticking one day would untick the "all" box, whose handler would
    // then clear the other days too.
    disconnect(ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
    ui->pAllChkBox->setChecked(all);
    connect(ui->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

void ScheduleDaySelect::OnAllChkStateChanged(int iState)
{
    for (QAbstractButton* box : ui->buttonGroup->buttons()) {
        if (ui->buttonGroup->id(box) == m_iCurDay)
            continue;
        auto* check = static_cast<QCheckBox*>(box);
        // While this loop runs the days are only partly ticked. OnStateChanged would see that and
        // untick the "all" box in the middle of the loop.
        disconnect(check, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
        check->setChecked(iState == Qt::Checked);
        connect(check, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // A pop-up is a top-level window, so geometry() is in screen coordinates and is compared with
    // the global position.
    if (!geometry().contains(event->globalPos())) {
        // The press that closes the pop-up must not reach what lies under it.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}

} // namespace morvu
