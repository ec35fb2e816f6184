#ifndef BRENQUIL_DATETIME_CALENDARTIMEWIDGET_H
#define BRENQUIL_DATETIME_CALENDARTIMEWIDGET_H

#include "brenquil_global.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QHideEvent;
class QMouseEvent;
class Ui_CalendarTimeWidgetClassUi;
QT_END_NAMESPACE

namespace morvu {

class HourTimeEditPopup;
class MinuteTimeEditPopup;

// One month calendar with a time edit under it and a Confirm button: picks one
// date and time. Confirm reports the picked value when it differs from the one
// last handed in; it checks no range.
class BRENQUIL_EXPORT CalendarTimeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarTimeWidget(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~CalendarTimeWidget() override;

    // Selects the value and remembers it for Confirm's comparison.
    void SetDateTime(const QDateTime& dt);
    void SetDateRange(const QDate& min, const QDate& max);
    // Replaces the date and time of dt; its time spec stays.
    void GetDateTime(QDateTime& dt) const;

Q_SIGNALS:
    // Confirm with a value that differs from the one handed in. A time that
    // does not exist locally (a daylight-saving gap) is never reported.
    void SignalDateChanged(QDateTime dtTime);
    // Every click of Confirm, after the value was checked.
    void SignalClickedConfirmBtn();

protected:
    // Both close an open time grid.
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // The time grids, for the pop-up that closes them on a press.
    void HideTimeGrids();

private Q_SLOTS:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

private:
    Ui_CalendarTimeWidgetClassUi* m_pUi;
    QDateTime m_dateTime;
    HourTimeEditPopup* m_pHourPopup;
    MinuteTimeEditPopup* m_pMinutePopup;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_CALENDARTIMEWIDGET_H
