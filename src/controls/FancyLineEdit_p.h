#ifndef BRENQUIL_CONTROLS_FANCYLINEEDIT_P_H
#define BRENQUIL_CONTROLS_FANCYLINEEDIT_P_H

// The side buttons of a FancyLineEdit and what belongs to each side.
#include "brenquil_internal_p.h"
#include "controls/FancyLineEdit.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

namespace morvu {

class IconButton;

// Owned by the line edit. Watches the side buttons so a side with a menu and
// the tab-focus trigger opens the menu when the button gets the focus, and
// the line edit so the sides follow a change of layout direction or style.
class BRENQUIL_AUTOTEST_EXPORT FancyLineEditPrivate : public QObject
{
public:
    explicit FancyLineEditPrivate(FancyLineEdit* parent);
    ~FancyLineEditPrivate() override;

    bool eventFilter(QObject* watched, QEvent* e) override;

    FancyLineEdit* m_pLineEdit;
    // Not owned: a menu the host deletes must not be run.
    QPointer<QMenu> m_pMenu[2];
    bool m_bMenuTabFocusTrigger[2];
    IconButton* m_pIconButton[2];
    bool m_bIconEnabled[2];
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_FANCYLINEEDIT_P_H
