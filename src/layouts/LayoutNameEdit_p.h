#ifndef BRENQUIL_LAYOUTS_LAYOUTNAMEEDIT_P_H
#define BRENQUIL_LAYOUTS_LAYOUTNAMEEDIT_P_H

// Internal: the small dialog that asks the custom-layout editor for the name
// of a new layout.
#include "Dialogs/BaseDialog.h"
#include "brenquil_internal_p.h"

#include <QStringList>

class Ui_LayoutNameEdit;

namespace morvu {

class BRENQUIL_AUTOTEST_EXPORT LayoutNameEdit : public BaseDialog
{
    Q_OBJECT

public:
    // names: the names in use; mode 0 adds a layout (a name in use is refused).
    LayoutNameEdit(QStringList names, int mode, QWidget* parent);
    ~LayoutNameEdit() override;

    QString GetLayoutName();

public slots:
    void OnSaveName();

private:
    QStringList m_listNames;
    QString m_strName;
    int m_iMode;
    Ui_LayoutNameEdit* ui;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_LAYOUTNAMEEDIT_P_H
