#include "datetime/ScheduleTimeFrame.h"

#include "ui_CScheduleTimeFrame.h"

#include <QKeyEvent>

namespace morvu {

// ScheduleTimeFrame

ScheduleTimeFrame::ScheduleTimeFrame(QWidget* parent) : QFrame(parent), ui(new Ui_CScheduleTimeFrame)
{
    ui->setupUi(this);
    setFixedSize(164, 20);
    // Frameless only: it stays a child of the week rows, not a window.
    setWindowFlags(Qt::FramelessWindowHint);
    connect(ui->m_pBtnOk, &QPushButton::clicked, this, &ScheduleTimeFrame::OnOkBtnClick);
}

ScheduleTimeFrame::~ScheduleTimeFrame()
{
    delete ui;
}

void ScheduleTimeFrame::SetTimes(const QTime& start, const QTime& stop)
{
    ui->m_pEditStartTime->setTime(QTime(start.hour(), start.minute(), 0, 0));
    ui->m_pEditStopTime->setTime(QTime(stop.hour(), stop.minute(), 0, 0));
}

void ScheduleTimeFrame::OnOkBtnClick()
{
    emit SignalEditingFinished(ui->m_pEditStartTime->time(), ui->m_pEditStopTime->time());
}

void ScheduleTimeFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOkBtnClick();
        return;
    case Qt::Key_Escape:
        // The dialog around must not close from here.
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace morvu
