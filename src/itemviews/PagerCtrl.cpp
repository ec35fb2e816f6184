/*
 * Shows a strip of nine slots with page numbers and ellipses, two step buttons and an edit for a
 * page number. The owner sets the count first, since ShowSelectedPage refuses pages beyond it.
 * ChangePager writes the texts and moves the selection, and a moved selection runs OnPageClicked,
 * which may call ChangePager again; this ends once the selection stays where it is.
 */
#include "itemviews/PagerCtrl.h"

#include "core/InputValidator.h"

#include "ui_PagerCtrl.h"

namespace morvu {

namespace {
// ChangePager's layouts and the slot numbers in OnPageClicked are written for nine slots and have
// to change with this.
const int slotCount = 9;
const QString ellipsis = QStringLiteral("...");
} // namespace

PagerCtrl::PagerCtrl(QWidget* parent)
    : QFrame(parent),
      m_pUi(new Ui_PagerCtrl),
      m_uiCurPage(0),
      m_uiPageCount(0),
      m_pValidator(nullptr)
{
    m_pUi->setupUi(this);
    m_pUi->m_pPageBtn->SetButtonCount(slotCount);
    QStringList texts;
    for (int i = 1; i <= slotCount; ++i)
        texts << QString::number(i);
    m_pUi->m_pPageBtn->SetTextList(texts);
    m_pUi->m_pPageBtn->setFixedHeight(22);

    connect(m_pUi->m_pPageBtn, &SelfDrawnButton::SignalCurChanged, this, &PagerCtrl::OnPageClicked);
    connect(m_pUi->m_pBtnPrevious, &QPushButton::clicked, this, &PagerCtrl::OnBtnPreviousClicked);
    connect(m_pUi->m_pBtnNext, &QPushButton::clicked, this, &PagerCtrl::OnBtnNextClicked);
    connect(m_pUi->m_pBtnGotoPage, &QPushButton::clicked, this, &PagerCtrl::OnBtnGotoPageClicked);
    connect(m_pUi->m_pEditPage, &QLineEdit::returnPressed, this, &PagerCtrl::OnBtnGotoPageClicked);
}

PagerCtrl::~PagerCtrl()
{
    delete m_pUi;
}

void PagerCtrl::SetPageCount(uint count)
{
    // No pages: nothing to step to, even when the count did not change (a
    // fresh pager starts at 0 but shows both arrows).
    if (count == 0) {
        m_pUi->m_pBtnPrevious->hide();
        m_pUi->m_pBtnNext->hide();
        m_pUi->m_pPageBtn->SetCurShowCount(0);
    }
    // An unchanged count keeps the text being typed in the edit. The current page is not adjusted
    // here, so the owner follows up with ShowSelectedPage.
    if (count == m_uiPageCount)
        return;
    m_uiPageCount = count;
    m_pUi->m_pEditPage->clear();
    // One validator at a time: a pager re-paged all day would pile them up.
    auto* validator = new IntValidator(1, int(qMin<uint>(count, INT_MAX)), this);
    m_pUi->m_pEditPage->setValidator(validator);
    delete m_pValidator;
    m_pValidator = validator;
    m_pUi->m_pPageBtn->SetCurShowCount(int(qMin<uint>(count, slotCount)));
}

void PagerCtrl::UpdateStepButtons()
{
    // With a single page both buttons are hidden.
    m_pUi->m_pBtnPrevious->setVisible(m_uiCurPage != 1);
    m_pUi->m_pBtnNext->setVisible(m_uiCurPage != m_uiPageCount);
}

void PagerCtrl::ShowSelectedPage(uint page)
{
    if (page < 1 || page > m_uiPageCount)
        return;
    m_uiCurPage = page;
    UpdateStepButtons();
    ChangePager();
    // OnPageClicked may have announced the page already, when ChangePager moved the selection.
    emit SignalShowPage(page);
}

void PagerCtrl::ChangePager()
{
    const uint n = m_uiPageCount;
    const uint p = m_uiCurPage;
    if (p < 1 || p > n)
        return;
    QStringList texts;
    int slot = 0;
    auto num = [](uint v) { return QString::number(v); };
    // All nine texts are set even for fewer pages; the shown count from SetPageCount keeps the
    // rest out of sight.
    if (n <= uint(slotCount)) {
        for (int i = 1; i <= slotCount; ++i)
            texts << num(uint(i));
        slot = int(p) - 1;
    } else if (p <= 5) {
        for (uint i = 1; i <= 7; ++i)
            texts << num(i);
        texts << ellipsis << num(n);
        slot = int(p) - 1;
    } else if (p >= n - 4) {
        texts << num(1) << ellipsis;
        for (uint i = n - 6; i <= n; ++i)
            texts << num(i);
        // The unsigned difference wraps and the 8 brings it back: page 16 of 20 gives slot 4, page
        // 20 gives slot 8. The texts are then 1, an ellipsis and 14 to 20.
        slot = int(p - n + 8);
    } else {
        texts << num(1) << ellipsis << num(p - 2) << num(p - 1) << num(p) << num(p + 1) << num(p + 2) << ellipsis
              << num(n);
        // The current page sits in the middle: page 10 of 20 shows 1, an ellipsis, 8 to 12, an
        // ellipsis and 20.
        slot = 4;
    }
    m_pUi->m_pPageBtn->SetTextList(texts);
    // A moved selection runs OnPageClicked at once.
    m_pUi->m_pPageBtn->SetCurIndex(slot);
}

void PagerCtrl::OnPageClicked()
{
    SelfDrawnButton* strip = m_pUi->m_pPageBtn;
    const int slot = strip->GetCurIndex();
    const QString text = strip->GetCurSelText();
    if (text == ellipsis) {
        uint page = 0;
        // An ellipsis leads to the page next to its numeric neighbour: around 8 to 12, the left
        // one gives 7 and the right one 13.
        if (slot == 1)
            page = strip->GetButtonText(2).toUInt() - 1;
        else if (slot == 7)
            page = strip->GetButtonText(6).toUInt() + 1;
        if (page < 1 || page > m_uiPageCount)
            return;
        m_uiCurPage = page;
        // The page's new slot holds a number and so is never the ellipsis slot. The selection
        // therefore moves, and the nested OnPageClicked updates the step buttons and announces the
        // page.
        ChangePager();
        return;
    }
    bool ok = false;
    const uint page = text.toUInt(&ok);
    // Slots beyond the count (or all of them at a count of 0) name no page.
    if (!ok || page < 1 || page > m_uiPageCount)
        return;
    m_uiCurPage = page;
    UpdateStepButtons();
    ChangePager();
    emit SignalShowPage(m_uiCurPage);
}

void PagerCtrl::OnBtnPreviousClicked()
{
    SelfDrawnButton* strip = m_pUi->m_pPageBtn;
    if (strip->GetCurIndex() <= 0)
        return;
    // Moving the selection is enough, as OnPageClicked does the rest. This does not land on an
    // ellipsis: when one stands to the left, the current page is at slot 4 or later.
    strip->SetCurIndex(strip->GetCurIndex() - 1);
}

void PagerCtrl::OnBtnNextClicked()
{
    SelfDrawnButton* strip = m_pUi->m_pPageBtn;
    // Never past the last shown slot (at a count of 0 there is none).
    if (strip->GetCurIndex() + 1 >= int(qMin<uint>(m_uiPageCount, slotCount)))
        return;
    strip->SetCurIndex(strip->GetCurIndex() + 1);
}

void PagerCtrl::OnBtnGotoPageClicked()
{
    const QString text = m_pUi->m_pEditPage->text().trimmed();
    if (text.isEmpty())
        return;
    // Text that is not a number reads as 0, which ShowSelectedPage refuses.
    const uint page = text.toUInt();
    if (page == m_uiCurPage)
        return;
    ShowSelectedPage(page);
}

} // namespace morvu
