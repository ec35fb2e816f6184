#ifndef BRENQUIL_CONTROLS_MENU_P_H
#define BRENQUIL_CONTROLS_MENU_P_H

#include "brenquil_internal_p.h"

#include <QAction>
#include <QPixmap>

namespace morvu {

// An entry of a LanguageMenu: its picture is drawn where the text would be.
class BRENQUIL_AUTOTEST_EXPORT CLanguageAction : public QAction
{
    Q_OBJECT
public:
    CLanguageAction(const QPixmap& picture, QObject* parent);
    ~CLanguageAction() override;

    QPixmap GetLanguagePicture() const;

private:
    QPixmap m_pixLanguage;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_MENU_P_H
