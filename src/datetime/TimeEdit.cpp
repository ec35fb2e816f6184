#include "datetime/TimeEdit.h"

#include <QEvent>
#include <QLineEdit>

namespace morvu {

TimeEdit::TimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    init();
}

TimeEdit::TimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent)
{
    init();
}

TimeEdit::~TimeEdit() = default;

void TimeEdit::init()
{
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    lineEdit()->installEventFilter(this);
}

bool TimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease)
        emit signalClicked();
    // The line edit still handles the release as usual.
    return false;
}

void TimeEdit::onChangeTime(int iTime)
{
    const Section section = sectionAt(currentSectionIndex());
    const QTime now = time();
    int h = now.hour();
    int m = now.minute();
    int s = now.second();
    switch (section) {
    case HourSection:
        h = iTime;
        break;
    case MinuteSection:
        m = iTime;
        break;
    case SecondSection:
        s = iTime;
        break;
    default:
        return;
    }
    QTime changed = now;
    // An out-of-range value makes no valid time: leave the edit as it is.
    if (!changed.setHMS(h, m, s, now.msec()))
        return;
    setTime(changed);
}

} // namespace morvu
