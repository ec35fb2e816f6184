#ifndef BRENQUIL_ITEMVIEWS_PAGERCTRL_H
#define BRENQUIL_ITEMVIEWS_PAGERCTRL_H

#include "brenquil_global.h"

#include <QFrame>

class Ui_PagerCtrl;

namespace morvu {

class IntValidator;

// A nine-slot page strip that elides long runs of numbers with "...",
// previous and next buttons that step one page, and a go-to edit with a "Go"
// button. The owner sets the count and asks for a page; SignalShowPage says
// which page to load (twice when the pager moves its own selection).
//
// A fresh pager shows both arrows and nine slots until a count is set. A count
// of 0 hides both arrows and shows no slot until a page is shown.
class BRENQUIL_EXPORT PagerCtrl : public QFrame
{
    Q_OBJECT
public:
    explicit PagerCtrl(QWidget* parent = nullptr);
    ~PagerCtrl() override;

    // Stores the count, clears the go-to edit and limits it to 1..count; the
    // strip shows min(count, 9) slots. The current page and labels stay.
    void SetPageCount(uint count);
    // Only 1 <= page <= count: makes it current, relabels and announces it.
    void ShowSelectedPage(uint page);
    // Relabels the nine slots around the current page and selects its slot.
    void ChangePager();

Q_SIGNALS:
    // The page to show, 1-based.
    void SignalShowPage(uint uiPageNO);

private Q_SLOTS:
    void OnPageClicked();
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();

private:
    void UpdateStepButtons();

    Ui_PagerCtrl* m_pUi;
    uint m_uiCurPage;
    uint m_uiPageCount;
    IntValidator* m_pValidator;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_PAGERCTRL_H
