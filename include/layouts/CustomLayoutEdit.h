#ifndef BRENQUIL_LAYOUTS_CUSTOMLAYOUTEDIT_H
#define BRENQUIL_LAYOUTS_CUSTOMLAYOUTEDIT_H

#include "Dialogs/BaseDialog.h"
#include "brenquil_global.h"
#include "layouts/SplitTypeData.h"

#include <QMetaType>
#include <QString>

class QCloseEvent;
class QKeyEvent;
class Ui_CustomLayoutEdit;

namespace morvu {

// The editor of the user's custom split layouts (types 201 to 205): the list of
// layouts, Add and Remove, a name, a base grid, Merge and Undo Merge on the grid
// editor, and "Save". Every added, saved and removed layout is reported with
// SignalConfigChanged; the split-type picker's UpdatetCustomLayoutBtns brings
// the picker up to date. Run it modally; it closes through its title bar.
//
// Hosts may connect by string: the signal's normalized signature is
// "SignalConfigChanged(CustomLayoutEdit::ConfigChangedType,SplitTypeData::SplitType)",
// and both argument types are registered under these names for queued
// connections.
class BRENQUIL_EXPORT CustomLayoutEdit : public BaseDialog
{
    Q_OBJECT

public:
    enum ConfigChangedType {
        ConfigAdded = 0,    // a new custom layout (its type)
        ConfigModified = 1, // a custom layout was saved (the edited type)
        ConfigRemoved = 2   // a custom layout was removed (its type)
    };

    explicit CustomLayoutEdit(QWidget* parent = nullptr);
    ~CustomLayoutEdit() override;

signals:
    void SignalConfigChanged(CustomLayoutEdit::ConfigChangedType enumChangedType, SplitTypeData::SplitType SplitType);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnMergeBtnClicked();
    void OnUndoMergeBtnClicked();
    void OnConfirmBtnClicked();
    void OnClickCustomLayout(int iIndex);
    void OnCboRowColTypeChanged(int iIndex);
    void OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan);

private:
    void InitConfiguarbleLayoutWidget();
    void InitLayoutListWidget();
    bool CheckInputValid();
    bool IsChanged();
    void UpdateUIWhenLayoutListWidgetRowChanged();
    void EnableConfigLayout(bool enable);
    struSplitTypeData::SplitType RowColNumToSplitType(int rows, int columns);
    void SplitTypeToRowColNum(int& rows, int& columns, struSplitTypeData::SplitType type);

    // Asks to save unsaved changes before the layout is left; false when the
    // action that led here must stop (a refused name, a failed write).
    bool RunSavePrompt(bool closing);
    bool WriteCurrentLayout(const QString& name);
    void ShowHint(const QString& text);

    Ui_CustomLayoutEdit* ui;
    QString m_strPath;
    struSplitTypeData::SplitType m_eCurType;
    QString m_strCurName;
    bool m_bCboFlag;
};

} // namespace morvu

Q_DECLARE_METATYPE(morvu::CustomLayoutEdit::ConfigChangedType)

#endif // BRENQUIL_LAYOUTS_CUSTOMLAYOUTEDIT_H
