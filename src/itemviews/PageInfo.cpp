/*
 * Shows page numbers in groups of ten, with buttons that step a whole group. The owner sets the
 * total with SetPageInfo and then calls ShowSelectedPage, which picks the group, relabels the
 * strip and announces the page. A click on a number arrives in OnClickPage and is announced by the
 * same signal.
 */
#include "itemviews/PageInfo.h"

#include "controls/PushButton.h"
#include "controls/SelfDrawnButton.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace morvu {

namespace {
// The 11 and 9 in the two step handlers are this size plus and minus one, so they have to change
// with it.
const uint groupSize = 10;
}

PageInfo::PageInfo(QWidget* parent)
    : QFrame(parent),
      m_pPageBtn(nullptr),
      m_pPriorBtn(nullptr),
      m_pNextBtn(nullptr),
      m_uiTotalPage(0),
      m_uiCurPage(0),
      m_iCurIndex(0),
      m_pLayout(new QHBoxLayout(this)),
      m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    m_pLayout->setContentsMargins(0, 2, 0, 2);
    // The spacer keeps the controls at the right.
    m_pLayout->addItem(m_pSpacer);

    m_pPriorBtn = new PushButton(tr("Previous"), this);
    m_pPriorBtn->setFixedHeight(22);
    connect(m_pPriorBtn, &QPushButton::clicked, this, &PageInfo::OnClickedPrior);
    m_pLayout->addWidget(m_pPriorBtn);

    m_pPageBtn = new SelfDrawnButton(int(groupSize), this, SelfDrawnButton::CurrentOnly);
    m_pPageBtn->setFixedHeight(22);
    // Placeholders: ShowSelectedPage puts in the real numbers before it shows the strip.
    QStringList texts;
    for (uint i = 0; i < groupSize; ++i)
        texts << QString::number(i);
    m_pPageBtn->SetTextList(texts);
    connect(m_pPageBtn, &SelfDrawnButton::SignalCurChanged, this, &PageInfo::OnClickPage);
    m_pLayout->addWidget(m_pPageBtn);
    resize(464, 32);

    m_pNextBtn = new PushButton(tr("Next"), this);
    m_pNextBtn->setFixedHeight(22);
    connect(m_pNextBtn, &QPushButton::clicked, this, &PageInfo::OnClickedNext);
    m_pLayout->addWidget(m_pNextBtn);

    HideAllPage();
}

PageInfo::~PageInfo() = default;

// Changes neither the numbers nor the selected page; those follow with the next ShowSelectedPage.
void PageInfo::SetPageInfo(uint total)
{
    if (total == m_uiTotalPage)
        return;
    m_uiTotalPage = total;
    m_pPageBtn->SetCurShowCount(int(qMin(total, groupSize)));
}

void PageInfo::HideAllPage()
{
    m_pPageBtn->hide();
    m_pPriorBtn->hide();
    m_pNextBtn->hide();
}

void PageInfo::ShowSelectedPage(uint page)
{
    // Without a total there is no page to show, and (p - 1) below would wrap.
    if (page == 0 || m_uiTotalPage == 0) {
        HideAllPage();
        return;
    }
    // A page beyond the total becomes the last page.
    const uint p = qMin(page, m_uiTotalPage);
    m_pPageBtn->hide();

    // Counting from 0 keeps a group's last page inside it: page 20 gives 19 / 10 = 1, the group 11
    // to 20. With 25 pages the last group is 2, so Next is shown there, and page 21 hides it.
    const uint group = (p - 1) / groupSize;
    const uint lastGroup = (m_uiTotalPage - 1) / groupSize;
    m_pNextBtn->setVisible(group < lastGroup);
    m_pPriorBtn->setVisible(group > 0);

    QStringList texts;
    const uint first = groupSize * group + 1;
    // The last group may be short: with 25 pages it holds 21 to 25.
    for (uint n = first; n < first + groupSize && n <= m_uiTotalPage; ++n) {
        if (n == p)
            m_iCurIndex = texts.size();
        texts << QString::number(n);
    }
    m_pPageBtn->SetCurShowCount(texts.size());
    m_pPageBtn->SetTextList(texts);
    // A moved selection announces its page at once through OnClickPage.
    m_pPageBtn->SetCurIndex(m_iCurIndex);
    m_pPageBtn->show();

    m_uiCurPage = m_pPageBtn->GetCurSelText().toUInt();
    // Sent even when the moved selection has already announced the page, so a listener may hear it
    // twice.
    emit SignalShowPage(p);
}

void PageInfo::OnClickPage()
{
    const uint page = m_pPageBtn->GetCurSelText().toUInt();
    if (page == m_uiCurPage)
        return;
    m_uiCurPage = page;
    emit SignalShowPage(m_uiCurPage);
}

void PageInfo::OnClickedNext()
{
    // The first page of the next group: from page 14 this is 10 + 11 = 21. ShowSelectedPage cuts
    // it to the total.
    ShowSelectedPage(((m_uiCurPage - 1) / groupSize) * groupSize + 11);
}

void PageInfo::OnClickedPrior()
{
    // Unsigned on purpose: from the first group this wraps to the last page.
    ShowSelectedPage(((m_uiCurPage - 1) / groupSize) * groupSize - 9);
}

} // namespace morvu
