#ifndef BRENQUIL_PICTURES_TITLEBAR_P_H
#define BRENQUIL_PICTURES_TITLEBAR_P_H

// The header of one group in the grouped picture panel: the title, a hidden
// information button, the host's role buttons and the expand/fold button.
// Only PictureGroup makes these, one per group start on the shown page.
#include "brenquil_internal_p.h"

#include <QFrame>
#include <QMap>

class QHBoxLayout;
class QLabel;

namespace morvu {

class PushButton;

class BRENQUIL_AUTOTEST_EXPORT TitleBar : public QFrame
{
    Q_OBJECT
public:
    TitleBar(QString strTitle, uint uIndex, QWidget* parent);
    ~TitleBar() override;

    // A second button for a role takes the role's entry; the first one stays
    // in the layout and then reports role 0.
    void AddButton(int iRole, const QString& strText, const QString& strToolTip, const QIcon& icon);
    // A role without a button is ignored.
    void SetBtnEnabled(int iRole, bool bEnabled);
    // Style sheets tell the two states apart by the button's object name.
    void SetExpandState(bool bExpand);

Q_SIGNALS:
    void SignalBtnClicked(int iRole, uint uIndex);
    void SignalDbClicked(uint uIndex);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private Q_SLOTS:
    void OnBtnClicked();

private:
    uint m_uIndex;
    QLabel* m_pTitleLabel;
    QHBoxLayout* m_pLayout;
    PushButton* m_pExpandButton;
    PushButton* m_pExInfoButton;
    QMap<int, PushButton*> m_mapButtons;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_TITLEBAR_P_H
