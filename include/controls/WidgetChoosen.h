#ifndef BRENQUIL_CONTROLS_WIDGETCHOOSEN_H
#define BRENQUIL_CONTROLS_WIDGETCHOOSEN_H

#include "brenquil_global.h"

#include <QWidget>

class QHBoxLayout;

namespace morvu {

class CWidgetGroup;
class PushButton;

// A strip that shows five of the host's widgets at a time between a previous
// and a next button, which scroll the window by one widget. A widget whose
// visibility the host set with SetWidgetVisible takes part only while the host
// wants it shown.
class BRENQUIL_EXPORT WidgetChoosen : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetChoosen(QWidget* parent = nullptr);
    ~WidgetChoosen() override;

    // Null and already listed widgets are ignored; a listed widget becomes a
    // child of the strip.
    void AddWidget(QWidget* widget);
    void SetWidgetVisible(QWidget* widget, bool visible);

private Q_SLOTS:
    void OnUpdateGroupIndex(int iGroupCnt, int iGroupIndex);
    void OnNextGroup();
    void OnPreviousGroup();

private:
    QHBoxLayout* m_pLayout;
    PushButton* m_pPreviousButton;
    PushButton* m_pNextButton;
    CWidgetGroup* m_pGroup;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_WIDGETCHOOSEN_H
