#ifndef BRENQUIL_CONTROLS_WIDGETCHOOSEN_P_H
#define BRENQUIL_CONTROLS_WIDGETCHOOSEN_P_H

#include "brenquil_internal_p.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;

namespace morvu {

// The row of a WidgetChoosen: tags each widget with its 1-based position
// ("__kestrin_widgetIndex__"), shows at most five from the group index on,
// and reports how far the row can scroll.
class BRENQUIL_AUTOTEST_EXPORT CWidgetGroup : public QWidget
{
    Q_OBJECT
public:
    explicit CWidgetGroup(QWidget* parent);
    ~CWidgetGroup() override;

    void AddWidget(QWidget* widget);
    void SetWidgetVisible(QWidget* widget, bool visible);
    void SetGroupIndex(int index);
    int GetGroupIndex() const;
    void ClearWidgets();

Q_SIGNALS:
    // iGroupCnt: the number of window positions (0 or less when all fit).
    void SignalUpdateGroupIndex(int iGroupCnt, int iGroupIndex);

private:
    bool Counts(const QWidget* widget) const;

    QList<QPointer<QWidget>> m_widgets;
    QHBoxLayout* m_pLayout;
    int m_nGroupIndex = 1;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_WIDGETCHOOSEN_P_H
