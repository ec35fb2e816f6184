#ifndef BRENQUIL_ITEMVIEWS_PAGEINFO_H
#define BRENQUIL_ITEMVIEWS_PAGEINFO_H

#include "brenquil_global.h"

#include <QFrame>

class QHBoxLayout;
class QSpacerItem;

namespace morvu {

class PushButton;
class SelfDrawnButton;

// A page-number strip in groups of ten, with "Previous" and "Next" buttons
// that jump by a whole group. It does not know what a page holds: the owner
// sets the total, asks for a page, and loads it on SignalShowPage. Everything
// stays hidden until the first ShowSelectedPage with a page other than 0.
class BRENQUIL_EXPORT PageInfo : public QFrame
{
    Q_OBJECT
public:
    explicit PageInfo(QWidget* parent = nullptr);
    ~PageInfo() override;

    // Stores the total; the strip shows min(total, 10) segments. Nothing is
    // relabelled or announced: the owner follows with ShowSelectedPage.
    void SetPageInfo(uint total);
    // Shows the group of the page (clamped to the total), selects it and
    // announces it. Page 0, or any page while the total is 0, hides
    // everything and announces nothing.
    void ShowSelectedPage(uint page);
    void HideAllPage();

Q_SIGNALS:
    // The page to show, 1-based.
    void SignalShowPage(uint uiPageNO);

private Q_SLOTS:
    void OnClickPage();
    void OnClickedPrior();
    void OnClickedNext();

private:
    SelfDrawnButton* m_pPageBtn;
    PushButton* m_pPriorBtn;
    PushButton* m_pNextBtn;
    uint m_uiTotalPage;
    uint m_uiCurPage;
    int m_iCurIndex;
    QHBoxLayout* m_pLayout;
    QSpacerItem* m_pSpacer;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_PAGEINFO_H
