#ifndef BRENQUIL_LAYOUTS_SELECTCUTNUM_H
#define BRENQUIL_LAYOUTS_SELECTCUTNUM_H

#include "brenquil_global.h"
#include "layouts/SplitTypeData.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QVector>

class QGridLayout;
class QLabel;
class QToolButton;

namespace morvu {

class WidgetLayoutMgr;

// The pop-up panel from which the user picks a split layout: one button per
// standard, wide-screen and stored custom layout, and "Edit" for the custom
// layout editor. A click only reports the type; the host switches the layout.
//
// The manager is read, never changed, and must outlive the panel; without one
// the panel acts as if no layout were stored.
class BRENQUIL_EXPORT SelectCutNum : public QFrame
{
    Q_OBJECT

public:
    SelectCutNum(WidgetLayoutMgr* manager, QWidget* parent);
    ~SelectCutNum() override;

    // Standard and wide-screen buttons show their window counts, custom buttons
    // their names.
    void UpdateBtnText();
    // Rereads the custom-layout file into the manager and rebuilds the custom row.
    void UpdatetCustomLayoutBtns();
    // Hides the buttons of layouts with more windows than maximum; custom ones
    // only when limitCustom is set.
    void SetMaxWndNum(int maximum, bool limitCustom);
    // Every type the panel offers, hidden or not stored ones included.
    void GetSupportSplitType(QVector<struSplitTypeData::SplitType>& out);
    bool IsMouseIn();

signals:
    void SignalClickedBtn(int iSplitType);
    void SignalHide(); // declared for hosts; never emitted
    void SignalClickedEditCustomBtn();

public slots:
    void OnBtnClicked();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetBtnIcon();
    void SetCustomLayoutBtnIcon();
    void SetBtnText();
    void SetCustomLayoutBtnText();
    void LayoutBtn();
    void LayoutCustomLayoutBtn();
    int WndCount(int type) const;

    WidgetLayoutMgr* m_pLayoutMgr;
    QLabel* m_pStanderdLabel;
    QToolButton* m_pBtn1;
    QToolButton* m_pBtn2;
    QToolButton* m_pBtn3;
    QToolButton* m_pBtn4;
    QToolButton* m_pBtn5;
    QToolButton* m_pBtn7;
    QToolButton* m_pBtn8;
    QToolButton* m_pBtn15;
    QToolButton* m_pBtn16;
    QToolButton* m_pBtn18;
    QToolButton* m_pBtn17;
    QLabel* m_pWideLabel;
    QToolButton* m_pBtn100;
    QToolButton* m_pBtn101;
    QToolButton* m_pBtn102;
    QToolButton* m_pBtn103;
    QToolButton* m_pBtn104;
    QToolButton* m_pBtn105;
    QToolButton* m_pBtn106;
    QToolButton* m_pBtn107;
    QToolButton* m_pBtn108;
    QLabel* m_pCustomLabel;
    QToolButton* m_pBtnEdit;
    QToolButton* m_pBtn201;
    QToolButton* m_pBtn202;
    QToolButton* m_pBtn203;
    QToolButton* m_pBtn204;
    QToolButton* m_pBtn205;
    QGridLayout* m_pGridLayout;
    QMap<QToolButton*, int> m_mapBtnType;
    QList<QToolButton*> m_listBtns;
    QMap<int, QToolButton*> m_mapCustomBtns;
    int m_iMaxWndNum;
    bool m_bLimitCustom;

    static const int m_iBtnWidth;
    static const int m_iBtnHeight;
    static const int m_iBtnIconWidth;
    static const int m_iBtnIconHeight;
    static const int m_iCustomBtnHeight;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUTS_SELECTCUTNUM_H
