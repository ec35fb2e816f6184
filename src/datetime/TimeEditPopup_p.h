#ifndef BRENQUIL_DATETIME_TIMEEDITPOPUP_P_H
#define BRENQUIL_DATETIME_TIMEEDITPOPUP_P_H

// The hour and minute grids that the pickers open above a TimeEdit. Plain child
// frames of their owner (no window flags), so they overlay it.
#include "brenquil_internal_p.h"

#include <QFrame>
#include <QString>

class QGridLayout;
class QTableWidget;
class QTableWidgetItem;

namespace morvu {

// Built by code, the way the designer would build it; the member names are the
// object names style sheets select on.
class Ui_HourTimeEditPopupClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QTableWidget* tableWidget = nullptr;

    void setupUi(QFrame* HourTimeEditPopupClass);
    void retranslateUi(QFrame* HourTimeEditPopupClass);
};

class Ui_MinuteTimeEditPopupClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QTableWidget* tableWidget = nullptr;

    void setupUi(QFrame* MinuteTimeEditPopupClass);
    void retranslateUi(QFrame* MinuteTimeEditPopupClass);
};

// "0" to "23" in 4 rows of 6. A press on a cell hides the grid, then reports
// the number.
class BRENQUIL_AUTOTEST_EXPORT HourTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit HourTimeEditPopup(QWidget* parent);
    ~HourTimeEditPopup() override;

    // Selects the cell that shows text; a text no cell shows selects nothing.
    void SetCurrentTime(const QString& text);

Q_SIGNALS:
    void SignalTimeChanged(int iTime);

public Q_SLOTS:
    void OnItemPressed(QTableWidgetItem* pItem);

private:
    Ui_HourTimeEditPopupClass ui;
};

// "0" to "55" in steps of 5, 2 rows of 6; otherwise as the hour grid.
class BRENQUIL_AUTOTEST_EXPORT MinuteTimeEditPopup : public QFrame
{
    Q_OBJECT
public:
    explicit MinuteTimeEditPopup(QWidget* parent);
    ~MinuteTimeEditPopup() override;

    void SetCurrentTime(const QString& text);

Q_SIGNALS:
    void SignalTimeChanged(int iTime);

public Q_SLOTS:
    void OnItemPressed(QTableWidgetItem* pItem);

private:
    Ui_MinuteTimeEditPopupClass ui;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TIMEEDITPOPUP_P_H
