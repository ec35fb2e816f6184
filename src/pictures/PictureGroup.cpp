/*
 * Lays out titled groups of pictures over numbered pages and builds the widgets of one page at a
 * time. Changes to groups, folding, filter or size end in PagingByGroup, which cuts the groups
 * into parts with a page, position and height. It creates no bars or lists itself: it updates the
 * pager, whose signal leads through OnShowPage to ShowGroupPage, and that replaces the old
 * widgets. Groups are known by serial numbers in a sorted list with a parallel title list, and
 * m_bPageStale records that the built page no longer matches the data.
 */
#include "pictures/PictureGroup.h"

#include "TitleBar_p.h"
#include "brenquil_logging_p.h"
#include "itemviews/PageInfo.h"
#include "pictures/PicLabelList.h"

#include <QDebug>
#include <QGuiApplication>
#include <QResizeEvent>

#include <algorithm>
#include <climits>

namespace morvu {

namespace {
// Clamps instead of wrapping: a title height near UINT_MAX gives a y beyond the int range, which
// becomes INT_MAX rather than a negative coordinate.
int toInt(qint64 v)
{
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, v)));
}
} // namespace

PictureGroup::PictureGroup(QWidget* parent)
    : QFrame(parent),
      m_pGroupBox(new QFrame(this)),
      m_pPageInfo(new PageInfo(this))
{
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->show();
    m_pPageInfo->show();
    connect(m_pPageInfo, &PageInfo::SignalShowPage, this, &PictureGroup::OnShowPage);
}

PictureGroup::~PictureGroup() = default;

void PictureGroup::Init(uint uTitleHeight, uint uPicWidth, uint uPicHeight, uint uIndent)
{
    m_uTitleHeight = uTitleHeight;
    // Widened before the 2 pixels are added, so a width of UINT_MAX becomes 4294967297 instead of
    // wrapping to 1.
    m_llTileWidth = qint64(uPicWidth) + 2;
    m_llTileHeight = qint64(uPicHeight) + 2;
    m_uIndent = uIndent;
    m_bPageStale = true;
}

// Returns the position shared by m_listGroupLsh and m_listGroupTitle, or -1 for an unknown number.
int PictureGroup::groupIndex(uint uGroupLsh) const
{
    // Serial numbers grow in group order (a new group takes the last one + 1),
    // so the list is sorted.
    const auto it = std::lower_bound(m_listGroupLsh.cbegin(), m_listGroupLsh.cend(), uGroupLsh);
    if (it == m_listGroupLsh.cend() || *it != uGroupLsh)
        return -1;
    return int(it - m_listGroupLsh.cbegin());
}

uint PictureGroup::AddPicGroup(const QString& strTitle, const QList<QString>& listPaths)
{
    // Numbers start at 1, which leaves 0 free to mean all groups or no group. After groups 1, 2
    // and 3, deleting 2 makes the next one 4, but deleting 3 makes it 3 again.
    const uint uLsh = m_listGroupLsh.isEmpty() ? 1 : m_listGroupLsh.last() + 1;
    m_listGroupLsh.append(uLsh);
    m_listGroupTitle.append(strTitle);
    m_mapGroupPaths.insert(uLsh, listPaths);
    PagingByGroup();
    return uLsh;
}

void PictureGroup::AddPicList(uint uGroupLsh, const QList<QString>& listPaths)
{
    if (groupIndex(uGroupLsh) < 0) {
        qCDebug(lcPictures()) << "The group is not existed.";
        return;
    }
    // Replaces the group's pictures rather than adding to them, since insert overwrites the list
    // under the same key.
    m_mapGroupPaths.insert(uGroupLsh, listPaths);
    PagingByGroup();
}

bool PictureGroup::ModifyPicGroup(uint uGroupLsh, const QString& strTitle, const QList<QString>& listPaths)
{
    const int index = groupIndex(uGroupLsh);
    if (index < 0) {
        qCDebug(lcPictures()) << "GroupLsh " << uGroupLsh << "is not existed.";
        return false;
    }
    m_listGroupTitle[index] = strTitle;
    m_mapGroupPaths.insert(uGroupLsh, listPaths);
    PagingByGroup();
    return true;
}

bool PictureGroup::DelPicGroup(uint uGroupLsh)
{
    const int index = groupIndex(uGroupLsh);
    if (index < 0) {
        qCDebug(lcPictures()) << "GroupLsh " << uGroupLsh << "is not existed.";
        return false;
    }
    m_listGroupLsh.removeAt(index);
    m_listGroupTitle.removeAt(index);
    m_mapGroupPaths.remove(uGroupLsh);
    // The number may be given again to the next group, which must not start
    // folded or with the old group's buttons disabled.
    m_setFolded.remove(uGroupLsh);
    m_mapDisabledRoles.remove(uGroupLsh);
    PagingByGroup();
    return true;
}

void PictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* pListBtnInfo)
{
    if (!pListBtnInfo)
        return;
    m_listBtnInfo = *pListBtnInfo;
    m_bPageStale = true;
}

// Group 0 changes the button list shared by all bars; another number changes that group's own list
// of disabled roles. makeTitleBar applies the shared state first and the group's roles after it,
// so a group can switch off a shared button but not switch on one that is off for all.
void PictureGroup::UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh)
{
    if (uGroupLsh != 0) {
        if (groupIndex(uGroupLsh) < 0)
            return;
        QList<int>& roles = m_mapDisabledRoles[uGroupLsh];
        if (bEnabled)
            roles.removeOne(iRole);
        else
            roles.append(iRole);
    } else {
        for (tagTitleBtnInfo& info : m_listBtnInfo) {
            if (info.iRole == iRole) {
                info.bEnabled = bEnabled;
                break;
            }
        }
    }
    m_bPageStale = true;
}

// Walks the groups in order, with p as the page being filled and r as the height left on it. When
// the panel is too small it returns false, and the former parts and page count stay in force.
// Example: a 500 x 416 frame, 98 x 98 pictures, indent 10 and title height 30 give H = 400,
// rowHeight = 105 and c = 490 / 105 = 4. A group of 14 pictures then puts 12 on page 1 and 2 on
// page 2.
bool PictureGroup::PagingByGroup()
{
    // Every caller changed something, even when the panel cannot page now:
    // the next announcement of the shown page must build it.
    m_bPageStale = true;
    // All in signed 64 bits: a usable size below 0 must fail, not wrap into a
    // huge unsigned value, and tiles from pictures near UINT_MAX must stay huge.
    const qint64 areaWidth = m_pGroupBox->width();
    const qint64 W = areaWidth - 8;
    const qint64 H = qint64(m_pGroupBox->height()) - 16;
    m_nUsableWidth = int(W);
    m_nUsableHeight = int(H);
    const qint64 tw = m_llTileWidth;
    const qint64 th = m_llTileHeight;
    const qint64 t = m_uTitleHeight;
    const qint64 e = m_uIndent;
    // Passing this test means areaWidth - e is at least tw + 11, so c below is at least 1 and each
    // placed row brings n closer to 0.
    if (W < e + 3 + tw || H < th)
        return false;

    // The columns each part's list will make itself (its own gap is 5), so
    // no picture is counted onto a page that the list then leaves out.
    const qint64 c = (areaWidth - e) / (tw + 5);
    const qint64 rowHeight = th + 5;
    const qint64 x = e - 3;

    // Built apart and taken only when the whole pass succeeds.
    QList<tagGroupPicInfo> parts;
    qint64 p = 1;
    qint64 r = H;
    for (int gi = 0; gi < m_listGroupLsh.size(); ++gi) {
        const uint g = m_listGroupLsh.at(gi);
        // A group filtered out still gets a part, but no page number; the tests for page 0 pass
        // over it.
        if (m_uCurGroup != 0 && g != m_uCurGroup) {
            tagGroupPicInfo off;
            off.bTitle = true;
            off.uGroupLsh = g;
            parts.append(off);
            continue;
        }
        // A title moves to the next page unless one row of pictures fits below it, and this holds
        // for folded groups too. If title and row do not even fit an empty page, page 1 stays
        // without parts.
        if (r < rowHeight + t) {
            ++p;
            r = H;
        }
        r -= 5 + t;
        tagGroupPicInfo title;
        title.bTitle = true;
        title.uGroupLsh = g;
        title.uPageNO = uint(p);
        title.nX = toInt(x);
        // nY is the top of the list below the title, not of the bar. For the first group in the
        // example r falls from 400 to 365, so nY is 40 and the bar, 30 higher, starts at 10.
        title.nY = toInt(H - r + 5);
        if (m_setFolded.contains(g)) {
            parts.append(title);
            continue;
        }
        const QStringList& paths = m_mapGroupPaths[g];
        qint64 n = paths.size();
        qint64 k = 0;
        // In the example r goes 365, 260, 155, 50 and n goes 14, 10, 6, 2, which ends the loop
        // with three rows placed.
        while (n > 0 && r >= rowHeight) {
            r -= rowHeight;
            n = std::max<qint64>(0, n - c);
            ++k;
        }
        if (n == 0) {
            title.nHeight = toInt(rowHeight * k + 5);
            title.listPaths = paths;
            parts.append(title);
            continue;
        }
        qint64 used = std::min<qint64>(k * c, paths.size());
        // The unfilled remainder is added, so the list takes up the rest of the page: 315 + 50 =
        // 365.
        title.nHeight = toInt(rowHeight * k + r);
        title.listPaths = paths.mid(0, int(used));
        parts.append(title);
        // A continuation page that cannot hold one row would never place the
        // rest: give up as for a panel that is too small.
        if (H - 8 < rowHeight)
            return false;
        while (n > 0) {
            ++p;
            tagGroupPicInfo more;
            more.uGroupLsh = g;
            more.uPageNO = uint(p);
            more.nX = toInt(x);
            more.nY = 8;
            // A continuation page has no title, so all but the 8 pixels above the list is free.
            // The next group goes on with what is left, 392 - 105 = 287 in the example.
            r = H - 8;
            k = 0;
            while (n > 0 && r >= rowHeight) {
                r -= rowHeight;
                n = std::max<qint64>(0, n - c);
                ++k;
            }
            const qint64 take = std::min<qint64>(k * c, paths.size() - used);
            more.nHeight = toInt(rowHeight * k + 5);
            more.listPaths = paths.mid(int(used), int(take));
            used += take;
            parts.append(more);
        }
    }

    // From here on the pass cannot fail, so parts, page count and start index change together.
    m_listParts = parts;
    m_uPageCount = uint(p);
    if (m_uCurPage > m_uPageCount)
        m_uCurPage = m_uPageCount;
    // Maps a page to the index of its first part. Slot 0 is unused, and the extra slot after the
    // last page keeps the end value, which the minimum loop below reads as page + 1.
    m_vecPageStart.fill(int(m_listParts.size()), int(m_uPageCount) + 2);
    // Running backwards lets the lowest index of each page be written last.
    for (int i = m_listParts.size() - 1; i >= 0; --i) {
        const uint page = m_listParts.at(i).uPageNO;
        if (page != 0)
            m_vecPageStart[int(page)] = i;
    }
    // A page without parts of its own starts where the next one does.
    for (int page = int(m_uPageCount); page >= 1; --page)
        m_vecPageStart[page] = std::min(m_vecPageStart[page], m_vecPageStart[page + 1]);

    m_pPageInfo->SetPageInfo(m_uPageCount);
    m_pPageInfo->ShowSelectedPage(m_uCurPage);
    if (m_listGroupLsh.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

void PictureGroup::clearPage()
{
    // The sender of the signal that got us here may be one of these: they
    // leave the panel's lists and the screen now and are deleted once the
    // event loop is back.
    for (TitleBar* bar : qAsConst(m_listTitleBars)) {
        bar->hide();
        bar->deleteLater();
    }
    for (PicLabelList* list : qAsConst(m_mapLists)) {
        list->hide();
        list->deleteLater();
    }
    m_listTitleBars.clear();
    m_listTitleBarLsh.clear();
    m_mapLists.clear();
}

// Returns true if a part on a later page follows. False means either the last page or a number out
// of range, and in the second case the old widgets stay.
bool PictureGroup::ShowGroupPage(uint uPageNO)
{
    if (uPageNO == 0 || uPageNO > m_uPageCount)
        return false;
    clearPage();
    m_uCurPage = uPageNO;
    m_uBuiltPage = uPageNO;
    m_bPageStale = false;
    const int start = int(uPageNO) < m_vecPageStart.size() ? m_vecPageStart.at(int(uPageNO)) : m_listParts.size();
    for (int i = start; i < m_listParts.size(); ++i) {
        tagGroupPicInfo& part = m_listParts[i];
        if (part.uPageNO == 0)
            continue;
        // Numbered parts stand in rising page order, so the first one beyond the page ends the
        // search.
        if (part.uPageNO > uPageNO)
            return true;
        if (part.uPageNO < uPageNO)
            continue;
        // Parts kept from before a failed paging may name a deleted group.
        const int index = groupIndex(part.uGroupLsh);
        if (index < 0)
            continue;
        if (part.bTitle)
            makeTitleBar(part.uGroupLsh, index, 5, part.nY - int(std::min<uint>(m_uTitleHeight, INT_MAX)));
        if (!part.listPaths.isEmpty())
            makeList(part);
    }
    return false;
}

void PictureGroup::makeTitleBar(uint uGroupLsh, int nIndex, int x, int y)
{
    auto* bar = new TitleBar(m_listGroupTitle.at(nIndex), uGroupLsh, m_pGroupBox);
    for (const tagTitleBtnInfo& info : qAsConst(m_listBtnInfo)) {
        bar->AddButton(info.iRole, info.strText, info.strToolTip, info.icon);
        bar->SetBtnEnabled(info.iRole, info.bEnabled);
    }
    const auto disabled = m_mapDisabledRoles.constFind(uGroupLsh);
    if (disabled != m_mapDisabledRoles.constEnd())
        for (int role : *disabled)
            bar->SetBtnEnabled(role, false);
    bar->SetExpandState(!m_setFolded.contains(uGroupLsh));
    connect(bar, &TitleBar::SignalBtnClicked, this, &PictureGroup::SignalTitleBtnClicked);
    connect(bar, &TitleBar::SignalDbClicked, this, &PictureGroup::OnTitleBarDbClicked);
    connect(bar, &TitleBar::SignalEnter, this, &PictureGroup::SignalEnterTitleBar);
    connect(bar, &TitleBar::SignalLeave, this, &PictureGroup::SignalLeaveTitleBar);
    connect(bar, &TitleBar::SignalExpandBtnClicked, this, &PictureGroup::OnExpandBtnClicked);
    connect(bar, &TitleBar::SignalShowExInfo, this, &PictureGroup::OnShowTitleExInfo);
    connect(bar, &TitleBar::SignalHideExInfo, this, &PictureGroup::OnHideTitleExInfo);
    bar->setGeometry(x, y, m_nUsableWidth, int(std::min<uint>(m_uTitleHeight, QWIDGETSIZE_MAX)));
    bar->show();
    m_listTitleBars.append(bar);
    m_listTitleBarLsh.append(uGroupLsh);
}

// Takes the part by reference because the result of AddPics is written back into m_listParts.
void PictureGroup::makeList(tagGroupPicInfo& part)
{
    // Paging succeeded, so the tile fits the usable width and is far below
    // UINT_MAX.
    auto* list = new PicLabelList(uint(m_llTileWidth), uint(m_llTileHeight), m_pGroupBox);
    connect(list, &PicLabelList::SignalLabelDbClicked, this, &PictureGroup::SignalPicDbClicked, Qt::QueuedConnection);
    connect(list, &PicLabelList::SignalLabelClicked, this, &PictureGroup::SignalPicClicked);
    connect(list, &PicLabelList::SignalLabelClicked, this, &PictureGroup::OnLabelClicked);
    // The width must stay the one PagingByGroup divides by tw + 5; a narrower list could fit fewer
    // columns than were counted.
    list->setGeometry(part.nX, part.nY, toInt(qint64(m_pGroupBox->width()) - m_uIndent), part.nHeight);
    part.listLsh = list->AddPics(part.listPaths);
    list->ShowPage(1);
    list->show();
    // A group has one part per page; a stale list of the same group would
    // only be left on screen.
    if (PicLabelList* old = m_mapLists.value(part.uGroupLsh, nullptr)) {
        old->hide();
        old->deleteLater();
    }
    m_mapLists.insert(part.uGroupLsh, list);
}

void PictureGroup::OnShowPage(uint uiPageNO)
{
    // The pager announces a page a second time when its selection moved;
    // with nothing changed since that page was built, there is nothing to do.
    if (sender() == m_pPageInfo && !m_bPageStale && uiPageNO == m_uBuiltPage)
        return;
    ShowGroupPage(uiPageNO);
}

// Group 0 removes the filter. An unknown number leaves the filter alone and returns false; the
// group already shown returns true without paging again.
bool PictureGroup::ShowCurGroup(uint uGroupLsh)
{
    if (uGroupLsh == 0) {
        m_uCurGroup = 0;
        return PagingByGroup();
    }
    if (groupIndex(uGroupLsh) < 0)
        return false;
    if (m_uCurGroup == uGroupLsh)
        return true;
    m_uCurGroup = uGroupLsh;
    return PagingByGroup();
}

void PictureGroup::ExpandAllPicList()
{
    if (m_setFolded.isEmpty())
        return;
    m_setFolded.clear();
    PagingByGroup();
}

void PictureGroup::FoldAllPicList()
{
    m_setFolded = QSet<uint>(m_listGroupLsh.cbegin(), m_listGroupLsh.cend());
    PagingByGroup();
}

uint PictureGroup::GetPageNO() const
{
    return m_uCurPage;
}

uint PictureGroup::GetPageCtrlHeiht() const
{
    return m_pPageInfo ? uint(std::max(0, m_pPageInfo->height())) : 0;
}

// Succeeds only while the group has a list on the built page, so a folded group or one on another
// page gives false. The panel keeps ownership and deletes the list after the next page build.
bool PictureGroup::GetPicListbyLsh(uint uGroupLsh, PicLabelList** ppList)
{
    if (groupIndex(uGroupLsh) < 0) {
        qCDebug(lcPictures()) << "The group is not existed.";
        return false;
    }
    PicLabelList* list = m_mapLists.value(uGroupLsh, nullptr);
    if (!ppList || !list)
        return false;
    *ppList = list;
    return true;
}

bool PictureGroup::GetSelectedPics(QList<PicBaseLabel*>* pList)
{
    if (!pList)
        return false;
    for (PicLabelList* list : qAsConst(m_mapLists)) {
        QList<PicBaseLabel*> labels;
        list->GetPicLabels(&labels);
        for (PicBaseLabel* label : qAsConst(labels))
            if (label->IsSelected())
                pList->append(label);
    }
    return true;
}

// Gives positions within the whole group instead of within the list on this page. If 12 pictures
// of the group stand on page 1, number 2 of its list on page 2 becomes 14. A group without a
// selection gets an empty entry.
bool PictureGroup::GetSelectedPics(QMap<uint, QList<uint>>* pMap)
{
    if (!pMap)
        return false;
    for (auto it = m_mapLists.cbegin(); it != m_mapLists.cend(); ++it) {
        const uint g = it.key();
        // Pictures of the group's parts on earlier pages come first.
        uint offset = 0;
        for (const tagGroupPicInfo& part : qAsConst(m_listParts)) {
            if (part.uGroupLsh != g || part.uPageNO == 0)
                continue;
            if (part.uPageNO >= m_uCurPage)
                break;
            offset += uint(part.listPaths.size());
        }
        QList<uint> positions;
        for (uint uLsh : it.value()->GetSelectedPics())
            positions.append(uLsh + offset);
        pMap->insert(g, positions);
    }
    return true;
}

// Moves the first selected picture one step: to the next label, or from the end of a list to the
// first label of the next list that has any. On the last picture nothing changes, and further
// selected pictures are left as they are.
void PictureGroup::OnMoveToNext()
{
    const QList<PicLabelList*> lists = m_mapLists.values();
    for (int li = 0; li < lists.size(); ++li) {
        QList<PicBaseLabel*> labels;
        lists.at(li)->GetPicLabels(&labels);
        const auto selected =
            std::find_if(labels.cbegin(), labels.cend(), [](PicBaseLabel* label) { return label->IsSelected(); });
        if (selected == labels.cend())
            continue;
        const int index = int(selected - labels.cbegin());
        if (index + 1 < labels.size()) {
            labels.at(index)->SetSelected(false);
            labels.at(index + 1)->SetSelected(true);
            return;
        }
        for (int next = li + 1; next < lists.size(); ++next) {
            QList<PicBaseLabel*> nextLabels;
            lists.at(next)->GetPicLabels(&nextLabels);
            if (nextLabels.isEmpty())
                continue;
            nextLabels.first()->SetSelected(true);
            labels.at(index)->SetSelected(false);
            return;
        }
        return;
    }
}

void PictureGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int pagerHeight = int(GetPageCtrlHeiht());
    // The frame takes its new size before PagingByGroup, which measures it.
    m_pGroupBox->setGeometry(0, 0, width(), std::max(0, height() - pagerHeight));
    m_pPageInfo->setGeometry(0, height() - 30, width(), pagerHeight);
    PagingByGroup();
}

void PictureGroup::OnLabelClicked()
{
    // An equality test, so Ctrl together with Shift also clears the selection.
    if (QGuiApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (PicLabelList* list : qAsConst(m_mapLists))
        list->SetNoSelectedPic();
}

void PictureGroup::OnTitleBarDbClicked(uint uGroupLsh)
{
    if (groupIndex(uGroupLsh) < 0)
        return;
    if (PicLabelList* list = m_mapLists.value(uGroupLsh, nullptr))
        list->SelectAllPics();
}

// Returns 0 when the sender is no title bar or when clearPage has already dropped it, so a late
// signal from a bar awaiting deletion is ignored.
uint PictureGroup::barGroup(QObject* pSender) const
{
    const int index = m_listTitleBars.indexOf(qobject_cast<TitleBar*>(pSender));
    return index < 0 ? 0 : m_listTitleBarLsh.at(index);
}

void PictureGroup::OnExpandBtnClicked()
{
    const uint g = barGroup(sender());
    // A bar left from a paging that failed may name a group deleted since.
    if (g == 0 || groupIndex(g) < 0)
        return;
    // remove returns true if the group was folded, so the pair works as a toggle.
    if (!m_setFolded.remove(g))
        m_setFolded.insert(g);
    PagingByGroup();
}

void PictureGroup::OnShowTitleExInfo()
{
    const uint g = barGroup(sender());
    if (g == 0)
        return;
    auto* bar = static_cast<TitleBar*>(sender());
    // pos() is relative to the frame, which resizeEvent keeps at 0, 0 of the panel, so the panel's
    // own mapToGlobal gives the matching screen point.
    emit SignalShowTitleExInfo(g, mapToGlobal(bar->pos()), true);
}

void PictureGroup::OnHideTitleExInfo()
{
    const uint g = barGroup(sender());
    if (g == 0)
        return;
    auto* bar = static_cast<TitleBar*>(sender());
    emit SignalShowTitleExInfo(g, bar->pos(), false);
}

} // namespace morvu
