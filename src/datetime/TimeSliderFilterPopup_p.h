#ifndef BRENQUIL_DATETIME_TIMESLIDERFILTERPOPUP_P_H
#define BRENQUIL_DATETIME_TIMESLIDERFILTERPOPUP_P_H

// Internal: the level filter of the multi-channel time line.
#include "brenquil_internal_p.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>

class QFormLayout;
class QMouseEvent;

namespace morvu {

class CheckBox;

// A pop-up with a tri-state "All" box, one box per level (two per row) and
// OK and Cancel. OK reports the checked levels and keeps them; Cancel and a
// press outside the pop-up put the boxes back as last confirmed.
class BRENQUIL_AUTOTEST_EXPORT TimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit TimeSliderFilterPopup(QWidget* parent);
    ~TimeSliderFilterPopup() override;

    // A checked box with the icon and text (an ampersand is shown as such); a
    // level already present is ignored.
    void AddLevel(const QIcon& icon, const QString& text, int level);
    // Removes every level box; the "All" box stays.
    void ClearLevels();

Q_SIGNALS:
    // The checked levels, in the order of the boxes' addresses.
    void SignalFilter(const QList<int>& levels);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QFormLayout* m_pForm;
    CheckBox* m_pAllBox;
    QMap<CheckBox*, int> m_boxes;
    QList<int> m_levels;
};

} // namespace morvu

#endif // BRENQUIL_DATETIME_TIMESLIDERFILTERPOPUP_P_H
