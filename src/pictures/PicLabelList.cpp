/*
 * Keeps an ordered list of picture records, splits it into pages by the widget's size and builds
 * tile widgets for one page at a time. Records, paging and tiles are separate stages: adding or
 * deleting changes the records and calls DoPaging, but tiles appear only when ShowPage runs
 * BuildPage. Lookups go through two hashes that are rebuilt on demand after positions shift.
 * Selection and check state live in the tiles, so they cover only the shown page and are lost when
 * it is cleared. Mouse handlers add click, Ctrl and rubber band selection on top, and an optional
 * host model mirrors the numbers.
 */
#include "pictures/PicLabelList.h"

#include "brenquil_logging_p.h"

#include <QDebug>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>

#include <algorithm>

namespace morvu {

namespace {
// The largest 32-bit value. Numbers are handed out upwards from 1, so it does not collide with a
// picture in practice.
constexpr uint kNoPicture = 4294967295u;

bool ctrlHeld()
{
    // Exactly Ctrl: Ctrl with another modifier counts as a plain click.
    return QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
}
} // namespace

PicLabelList::PicLabelList(uint uPicWidth, uint uPicHeight, QWidget* parent)
    : QFrame(parent),
      m_uPicWidth(uPicWidth),
      m_uPicHeight(uPicHeight)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

// With a size of 0 the step between tiles is the gap alone, so a gap of 0 or less gives no pages
// until SetPictureSize is called.
PicLabelList::PicLabelList(QWidget* parent) : PicLabelList(0, 0, parent) {}

// m_ownedItems deletes the items made here; the model is not touched, since
// the host's model usually dies before its child list.
PicLabelList::~PicLabelList() = default;

// Pictures already in the list are not entered into the new model; only later additions and
// removals reach it.
void PicLabelList::SetModel(PicDataModel* pModel)
{
    m_pModel = pModel;
}

// Takes effect at the next DoPaging; unlike the size and gap setters, this one does not page
// again.
void PicLabelList::SetShowMode(ShowMode mode)
{
    m_nShowMode = mode;
}

void PicLabelList::SetPicLabelGap(int nGap)
{
    m_nGap = nGap;
    RefreshCurrentPage();
}

void PicLabelList::SetPictureSize(uint uWidth, uint uHeight)
{
    m_uPicWidth = uWidth;
    m_uPicHeight = uHeight;
    RefreshCurrentPage();
}

// From the first call on, BuildPage constructs tiles with these four margins instead of the tile's
// own defaults.
void PicLabelList::SetPictureMargin(int left, int top, int right, int bottom)
{
    m_nLeft = left;
    m_nTop = top;
    m_nRight = right;
    m_nBottom = bottom;
    m_bDefaultMargin = false;
    RefreshCurrentPage();
}

// Paging comes first because it may lower m_uCurPage to the new last page. Showing the page builds
// new tiles, so selection and check marks on the old ones are gone afterwards.
void PicLabelList::RefreshCurrentPage()
{
    DoPaging();
    ShowPage(m_uCurPage);
}

// Tiles take the colour when they are built, so those on screen keep the old one until the page is
// shown again. The rubber band uses it from the next paint.
void PicLabelList::SetBoxSelColor(const QColor& color)
{
    m_colorBoxSel = color;
}

QColor PicLabelList::GetBoxSelColor() const
{
    return m_colorBoxSel;
}

void PicLabelList::SetPicLabelBackground(const QPixmap& pixmap)
{
    m_pixBackground = pixmap;
}

void PicLabelList::SetPicLabelBroadColor(const QColor& color)
{
    m_colorBorder = color;
}

uint PicLabelList::nextLsh()
{
    return ++m_uLastLsh;
}

// The model gets a plain pointer while m_ownedItems keeps ownership. Deleting a picture does not
// take its item out of there, so the pointer stays valid as long as the list lives.
void PicLabelList::enterItem(uint uLsh)
{
    if (!m_pModel)
        return;
    m_ownedItems.emplace_back(new DataItem);
    m_pModel->AddItem(uLsh, m_ownedItems.back().get());
}

// Appending moves no other record, so a clean index is extended in place; a dirty one is left for
// ensureIndex to rebuild. Paging is left to the caller, which lets a batch page once.
uint PicLabelList::appendRecord(const QString& strPath, const QPixmap& pixmap, bool bPixmap)
{
    tagPicInfo info;
    info.uLsh = nextLsh();
    info.strPath = strPath;
    info.pixmap = pixmap;
    info.bPixmap = bPixmap;
    m_listPicInfo.append(info);
    m_nPicCount = m_listPicInfo.size();
    if (!m_bIndexDirty) {
        const int index = m_listPicInfo.size() - 1;
        m_hashLsh.insert(info.uLsh, index);
        // The first record with a path keeps the entry, which matches what ensureIndex builds.
        if (!m_hashPath.contains(strPath))
            m_hashPath.insert(strPath, index);
    }
    enterItem(info.uLsh);
    return info.uLsh;
}

uint PicLabelList::insertRecord(int nIndex, const QString& strPath)
{
    // A position past the end appends: with 3 records, nIndex 7 gives index 3. Negative positions
    // must be stopped by the caller.
    if (nIndex >= m_listPicInfo.size())
        return appendRecord(strPath, QPixmap(), false);
    tagPicInfo info;
    info.uLsh = nextLsh();
    info.strPath = strPath;
    m_listPicInfo.insert(nIndex, info);
    m_nPicCount = m_listPicInfo.size();
    // Every later record moves up by one, so the positions in both hashes are stale.
    m_bIndexDirty = true;
    enterItem(info.uLsh);
    return info.uLsh;
}

void PicLabelList::removeRecordAt(int nIndex)
{
    // Read before the removal, because the model is told by number and the record is gone by then.
    const uint uLsh = m_listPicInfo.at(nIndex).uLsh;
    m_listPicInfo.removeAt(nIndex);
    m_nPicCount = m_listPicInfo.size();
    m_bIndexDirty = true;
    if (m_pModel)
        m_pModel->DelItem(uLsh);
}

// Rebuilds both hashes in one pass, and only when a lookup needs them, so several inserts in a row
// cost one rebuild. For the paths a, b, a the path hash ends up with a at 0 and b at 1.
void PicLabelList::ensureIndex() const
{
    if (!m_bIndexDirty)
        return;
    m_hashLsh.clear();
    m_hashPath.clear();
    m_hashLsh.reserve(m_listPicInfo.size());
    for (int i = 0; i < m_listPicInfo.size(); ++i) {
        const tagPicInfo& info = m_listPicInfo.at(i);
        m_hashLsh.insert(info.uLsh, i);
        if (!m_hashPath.contains(info.strPath))
            m_hashPath.insert(info.strPath, i);
    }
    m_bIndexDirty = false;
}

void PicLabelList::reportAbsent(uint uLsh) const
{
    // Hosts and their tests read this line as it stands.
    qCDebug(lcPictures()) << "PicLsh " << uLsh << "is not existed.";
}

// Does not look for duplicates, unlike AddPic: a path given twice makes two records. The numbers
// come back in the order of the input, and no tile is built yet.
QList<uint> PicLabelList::AddPics(const QList<QString>& listPaths)
{
    QList<uint> result;
    result.reserve(listPaths.size());
    for (const QString& path : listPaths)
        result.append(appendRecord(path, QPixmap(), false));
    DoPaging();
    return result;
}

QList<uint> PicLabelList::AddPics(const QList<QPixmap>& listPixmaps)
{
    QList<uint> result;
    result.reserve(listPixmaps.size());
    for (const QPixmap& pixmap : listPixmaps)
        result.append(appendRecord(QString(), pixmap, true));
    DoPaging();
    return result;
}

uint PicLabelList::AddPic(const QString& strPath)
{
    // Pixmap records are stored with an empty path, so a search for an empty one could return one
    // of those. Each empty path therefore gets a new record.
    if (!strPath.isEmpty()) {
        const int index = IsContain(strPath);
        if (index >= 0)
            return m_listPicInfo.at(index).uLsh;
    }
    const uint uLsh = appendRecord(strPath, QPixmap(), false);
    DoPaging();
    return uLsh;
}

uint PicLabelList::InsertPic(int nIndex, const QString& strPath)
{
    if (nIndex < 0)
        return kNoPicture;
    // Only the record at this position is compared. With a, b in the list, inserting b at 1
    // returns the existing number, while inserting b at 0 gives b, a, b.
    if (!strPath.isEmpty() && nIndex < m_listPicInfo.size() && m_listPicInfo.at(nIndex).strPath == strPath)
        return m_listPicInfo.at(nIndex).uLsh;
    const uint uLsh = insertRecord(nIndex, strPath);
    DoPaging();
    return uLsh;
}

// Number, position, text and tip stay; only the picture source changes. A tile already on screen
// keeps its old picture until its page is built again.
bool PicLabelList::UpdatePic(uint uLsh, const QString& strPath)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportAbsent(uLsh);
        return false;
    }
    tagPicInfo& info = m_listPicInfo[index];
    info.strPath = strPath;
    info.bPixmap = false;
    info.pixmap = QPixmap();
    // The position is unchanged, but the path hash still holds the old path.
    m_bIndexDirty = true;
    return true;
}

bool PicLabelList::DelPics(uint uLsh)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportAbsent(uLsh);
        return false;
    }
    removeRecordAt(index);
    // All tiles of the page go, not just the deleted one. They come back only when a page is shown
    // again.
    ClearAllPics();
    DoPaging();
    return true;
}

// Unknown numbers are reported and skipped, and the result is still true. An empty list returns
// before the page is cleared, so its tiles stay.
bool PicLabelList::DelPics(QList<uint> listLsh)
{
    if (listLsh.isEmpty())
        return true;
    for (uint uLsh : qAsConst(listLsh)) {
        // Looked up inside the loop because each removal shifts the records behind it; positions
        // collected beforehand would hit the wrong ones.
        const int index = IsContain(uLsh);
        if (index < 0)
            reportAbsent(uLsh);
        else
            removeRecordAt(index);
    }
    ClearAllPics();
    DoPaging();
    return true;
}

// Restarts the numbering, so the next picture is 1 again. A number kept by the host from before
// this call may then name a different picture.
bool PicLabelList::DelAllPics()
{
    m_listPicInfo.clear();
    m_hashLsh.clear();
    m_hashPath.clear();
    m_bIndexDirty = false;
    if (m_pModel)
        m_pModel->ClearAll();
    ClearAllPics();
    m_nPicCount = 0;
    m_uLastLsh = 0;
    DoPaging();
    return true;
}

// Changes the record only; a tile gets its text when its page is built.
void PicLabelList::SetPicText(uint uLsh, const QString& strText)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportAbsent(uLsh);
        return;
    }
    m_listPicInfo[index].strText = strText;
}

void PicLabelList::SetLabelTips(const QList<QString>& listTips)
{
    // Tips are matched by position, not by number. Two tips for five pictures set records 0 and 1
    // and leave the other three as they were; surplus tips are ignored.
    const int count = std::min(listTips.size(), m_listPicInfo.size());
    for (int i = 0; i < count; ++i)
        m_listPicInfo[i].strTips = listTips.at(i);
    for (PicBaseLabel* label : qAsConst(m_listLabels)) {
        const int index = IsContain(label->GetPicLsh());
        if (index >= 0)
            label->SetTips(m_listPicInfo.at(index).strTips);
    }
}

// Gives the position in m_listPicInfo, or -1 when absent. The position holds only until the next
// insert or removal.
int PicLabelList::IsContain(uint uLsh)
{
    ensureIndex();
    return m_hashLsh.value(uLsh, -1);
}

int PicLabelList::IsContain(const QString& strPath)
{
    ensureIndex();
    return m_hashPath.value(strPath, -1);
}

uint PicLabelList::GetFirstPicLsh()
{
    return m_listPicInfo.isEmpty() ? kNoPicture : m_listPicInfo.first().uLsh;
}

// Follows list order, not numeric order: after an insert at the front, the picture behind number 9
// may be number 1. The last picture and an unknown number both give kNoPicture.
uint PicLabelList::GetNextPicLsh(uint uLsh)
{
    const int index = IsContain(uLsh);
    if (index < 0 || index + 1 >= m_listPicInfo.size())
        return kNoPicture;
    return m_listPicInfo.at(index + 1).uLsh;
}

// Counts the tiles of the shown page, not the records: with 25 pictures at 12 to a page, page 3
// gives 1.
int PicLabelList::GetPictureCount()
{
    return m_listLabels.size();
}

// The tiles still belong to the list, and the pointers must not be used after the page is cleared.
bool PicLabelList::GetPicLabels(QList<PicBaseLabel*>* pList)
{
    if (!pList)
        return false;
    *pList = m_listLabels;
    return true;
}

// Returns null for a picture that exists but is on another page, so callers need a check even
// after IsContain succeeds.
PicBaseLabel* PicLabelList::GetPicLabel(uint uLsh)
{
    for (PicBaseLabel* label : qAsConst(m_listLabels))
        if (label->GetPicLsh() == uLsh)
            return label;
    return nullptr;
}

// Splits the records into page groups from the current widget size. When the widget is too small
// for one tile it returns with no groups, leaves the page count alone and emits nothing.
void PicLabelList::DoPaging()
{
    if (m_bPaging)
        return;
    m_bPaging = true;
    m_listGroups.clear();
    const int n = m_listPicInfo.size();
    if (n == 0) {
        m_bPaging = false;
        emit SignalSetPageInfo(0, 0);
        return;
    }

    // 64-bit signed: tile sizes near 2^32 and negative gaps must not wrap, and
    // a sum of 0 must not be divided by.
    const qint64 W = width();
    const qint64 H = height();
    const qint64 pw = m_uPicWidth;
    const qint64 ph = m_uPicHeight;
    const qint64 g = m_nGap;
    m_uWidth = uint(W);
    const qint64 stepX = pw + g;
    const qint64 stepY = ph + g;
    // One tile needs a gap on both sides: with tiles 110 wide and a gap of 10, a width below 130
    // gives no pages.
    if (W < pw + 2 * g || stepX <= 0) {
        m_bPaging = false;
        return;
    }
    const qint64 columns = W / stepX;
    // Only a negative gap gets here with 0. For tile width 10, gap -4 and W 5, the check above
    // passes (5 against 2), but 5 / 6 is 0 and would be a divisor below.
    if (columns <= 0) {
        m_bPaging = false;
        return;
    }
    // Rounds up. With W 500 and a step of 120 there are 4 columns, so 25 pictures need (25 + 3) /
    // 4 = 7 rows.
    const qint64 rows = (n + columns - 1) / columns;

    // One group holds everything and the widget grows to fit it. The height is only raised, so
    // fewer rows later do not shrink it, and no page signal is sent in this mode.
    if (m_nShowMode == ShowAllInOnePage) {
        tagPicGroupInfo page;
        page.nPageNO = 1;
        page.nHGap = int(g);
        page.nVGap = int(g);
        page.nPicCount = n;
        page.nColumns = int(std::min<qint64>(columns, INT_MAX));
        page.nRows = int(rows);
        for (const tagPicInfo& info : qAsConst(m_listPicInfo))
            page.listLsh.append(info.uLsh);
        m_listGroups.append(page);
        m_uPageCount = 1;
        m_uCurPage = 1;
        const qint64 needed = stepY * rows;
        // The resize this causes comes back into resizeEvent while m_bPaging
        // is still set, so it does not page a second time.
        if (needed > 0 && needed > H)
            setFixedHeight(int(std::min<qint64>(needed, QWIDGETSIZE_MAX)));
        m_bPaging = false;
        return;
    }

    m_uHeight = uint(H);
    if (H < stepY || stepY <= 0) {
        m_bPaging = false;
        return;
    }
    // At least 1 after the check above. With H 400 and a step of 105 there are 3 rows, so 12
    // pictures to a page at 4 columns, and 7 rows make (7 + 2) / 3 = 3 pages.
    const qint64 rowsPerPage = H / stepY;
    const qint64 perPage = rowsPerPage * columns;
    const qint64 pages = std::max<qint64>(1, (rows + rowsPerPage - 1) / rowsPerPage);
    for (qint64 p = 0; p < pages; ++p) {
        tagPicGroupInfo page;
        page.nPageNO = int(p + 1);
        page.nHGap = int(g);
        page.nVGap = int(g);
        const qint64 first = p * perPage;
        // The last page takes what is left: for 25 pictures at 12 to a page, page 3 starts at 24
        // and holds 1.
        const qint64 count = std::min<qint64>(perPage, n - first);
        page.nPicCount = int(count);
        page.nColumns = int(std::min<qint64>(columns, INT_MAX));
        page.nRows = int((count + columns - 1) / columns);
        for (qint64 i = first; i < first + count; ++i)
            page.listLsh.append(m_listPicInfo.at(int(i)).uLsh);
        m_listGroups.append(page);
    }
    m_uPageCount = uint(pages);
    // A shorter list may have lost the page being shown. A current page of 0 stays 0.
    if (m_uCurPage > m_uPageCount)
        m_uCurPage = m_uPageCount;
    // Cleared before the signal, so a slot that changes the list or its size can page again.
    m_bPaging = false;
    emit SignalSetPageInfo(m_uPageCount, m_uCurPage);
}

// Pages count from 1. True means the number was in range, not that tiles were built.
bool PicLabelList::ShowPage(uint uPageNO)
{
    if (uPageNO == 0 || uPageNO > m_uPageCount)
        return false;
    ClearAllPics();
    m_uCurPage = uPageNO;
    // After a delete the page count stays while the pages are gone: then
    // nothing is built.
    for (const tagPicGroupInfo& page : qAsConst(m_listGroups)) {
        if (page.nPageNO == int(uPageNO)) {
            // Paging again during the build would clear m_listGroups and the element with it, so
            // the build works on a copy.
            const tagPicGroupInfo copy = page;
            BuildPage(copy);
            break;
        }
    }
    return true;
}

void PicLabelList::OnShowPage(uint uiPageNO)
{
    ShowPage(uiPageNO);
}

void PicLabelList::ClearAllPics()
{
    // A tile may be inside its own signal (a slot of a relayed click deletes
    // pictures): it leaves the lists now and is deleted once it returns.
    for (PicBaseLabel* label : qAsConst(m_listLabels)) {
        // The tile lives on until the event loop deletes it; cut off here, it can no longer relay
        // signals through the list.
        disconnect(label, nullptr, this, nullptr);
        label->hide();
        label->deleteLater();
    }
    m_listLabels.clear();
    m_listSelected.clear();
    m_pPressedLabel = nullptr;
    if (!m_pLayout)
        return;
    // The grid may be inside its own activation: on a list that is its own
    // window, the activation raises the minimum size, the resize pages again
    // and a pager connected to the paging signal shows a page from there.
    // So it leaves the list now and is deleted later. Emptied first, it takes
    // no tile along when a holder takes it over.
    while (QLayoutItem* item = m_pLayout->takeAt(0))
        delete item;
    // Moving the grid to the holder leaves the list without a layout. That matters because
    // QWidget::setLayout refuses a second one, and BuildPage may install the next grid right away.
    auto* holder = new QWidget;
    holder->setLayout(m_pLayout);
    holder->deleteLater();
    m_pLayout = nullptr;
}

// Places tiles row by row: with 4 columns, tile 5 goes to row 1, column 1. The list must have no
// layout at this point, which ClearAllPics in ShowPage sees to.
void PicLabelList::BuildPage(const tagPicGroupInfo& page)
{
    auto* layout = new QGridLayout;
    layout->setSpacing(m_nGap);
    const int columns = std::max(1, page.nColumns);
    // Qt allows no widget larger than QWIDGETSIZE_MAX; clamping while still unsigned also keeps
    // the cast to int from overflowing.
    const int width = int(std::min<uint>(m_uPicWidth, QWIDGETSIZE_MAX));
    const int height = int(std::min<uint>(m_uPicHeight, QWIDGETSIZE_MAX));
    for (int i = 0; i < page.listLsh.size(); ++i) {
        const uint uLsh = page.listLsh.at(i);
        PicLabel* label =
            m_bDefaultMargin ? new PicLabel(this) : new PicLabel(m_nLeft, m_nTop, m_nRight, m_nBottom, this);
        label->SetSelColor(m_colorBoxSel);
        if (!m_pixBackground.isNull())
            label->SetBackgroundPixmap(m_pixBackground);
        connect(label, &PicLabel::SignalPicCheckStateChanged, this, &PicLabelList::SignalPicCheckStateChanged);
        m_listLabels.append(label);
        connect(label, &PicLabel::SignalDoubleClicked, this, &PicLabelList::SignalLabelDbClicked);
        connect(label, &PicLabel::SignalPicLabelClicked, this, &PicLabelList::SignalLabelClicked);

        const int index = IsContain(uLsh);
        if (index < 0)
            continue;
        const tagPicInfo& info = m_listPicInfo.at(index);
        if (info.bPixmap)
            label->PutPicture(uLsh, info.pixmap);
        else
            label->PutPicture(uLsh, info.strPath);
        label->setFixedSize(width, height);
        layout->addWidget(label, i / columns, i % columns, Qt::AlignLeft | Qt::AlignTop);
        label->SetTips(info.strTips);
        label->SetText(info.strText);
        // An expanding spacer behind the last tile of each row pushes the row to the left. With 4
        // columns and 6 tiles, spacers go to row 0, column 4 and row 1, column 2.
        if ((i + 1) % columns == 0 || i + 1 == page.listLsh.size())
            layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), i / columns,
                            i % columns + 1);
        label->show();
    }
    // Takes up the spare height below the tiles. The row is past the last used one: 6 tiles in 4
    // columns use rows 0 and 1, and 6 / 4 + 1 is 2.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), page.nPicCount / columns + 1,
                    0);
    m_pLayout = layout;
    setLayout(layout);
}

// Only the page groups are worked out again here; the tiles on screen stay as they are until a
// page is shown.
void PicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    DoPaging();
}

// Works only on the shown page. m_listSelected is kept in step because the next release compares
// against it and a Ctrl drag toggles from it.
void PicLabelList::SetPicSelected(uint uLsh, bool bSelected)
{
    if (IsContain(uLsh) < 0)
        return;
    PicBaseLabel* label = GetPicLabel(uLsh);
    if (!label)
        return;
    label->SetSelected(bSelected);
    if (bSelected) {
        if (!m_listSelected.contains(label))
            m_listSelected.append(label);
    } else {
        m_listSelected.removeAll(label);
    }
}

void PicLabelList::SelectAllPics()
{
    for (PicBaseLabel* label : qAsConst(m_listLabels))
        label->SetSelected(true);
    // Same order as the list a mouse release builds, so a release that changes nothing compares
    // equal.
    m_listSelected = m_listLabels;
}

void PicLabelList::SetNoSelectedPic()
{
    for (PicBaseLabel* label : qAsConst(m_listLabels))
        label->SetSelected(false);
    m_listSelected.clear();
}

// Returns numbers in page order, from the shown page only. A model passed in is cleared even when
// nothing matches; without a model of its own, the list enters the numbers with a null item.
QList<uint> PicLabelList::collect(bool bChecked, PicDataModel* pModel) const
{
    QList<uint> result;
    for (PicBaseLabel* label : m_listLabels)
        if (bChecked ? label->GetChckBoxState() : label->IsSelected())
            result.append(label->GetPicLsh());
    if (pModel) {
        // The host may pass the list's own model: read from a copy taken
        // before it is cleared.
        const PicDataModel source = m_pModel ? *m_pModel : PicDataModel();
        pModel->ClearAll();
        for (uint uLsh : qAsConst(result))
            pModel->AddItem(uLsh, m_pModel ? source.GetItem(uLsh) : nullptr);
    }
    return result;
}

QList<uint> PicLabelList::GetSelectedPics(PicDataModel* pModel) const
{
    return collect(false, pModel);
}

// Asks the tiles, since m_listSelected lags behind while a mouse button is down.
int PicLabelList::GetSelectedPicCount() const
{
    return int(std::count_if(m_listLabels.cbegin(), m_listLabels.cend(),
                             [](PicBaseLabel* label) { return label->IsSelected(); }));
}

void PicLabelList::SetCheckBoxVisible(bool bVisible)
{
    const QList<PicBaseLabel*> labels = m_listLabels;
    for (PicBaseLabel* label : labels)
        label->SetCheckBoxVisible(bVisible);
}

void PicLabelList::SetAllCheckBoxState(bool bChecked)
{
    // A slot of the relayed check signal may clear the page meanwhile: walk a
    // copy and skip tiles that left.
    const QList<PicBaseLabel*> labels = m_listLabels;
    for (PicBaseLabel* label : labels)
        if (m_listLabels.contains(label))
            label->SetChckBoxState(bChecked);
}

void PicLabelList::SetPicChecked(uint uLsh, bool bChecked)
{
    if (IsContain(uLsh) < 0)
        return;
    if (PicBaseLabel* label = GetPicLabel(uLsh))
        label->SetChckBoxState(bChecked);
}

QList<uint> PicLabelList::GetCheckedPics(PicDataModel* pModel) const
{
    return collect(true, pModel);
}

int PicLabelList::GetCheckedPicCount() const
{
    return int(std::count_if(m_listLabels.cbegin(), m_listLabels.cend(),
                             [](PicBaseLabel* label) { return label->GetChckBoxState(); }));
}

// An empty page counts as all checked, and other pages are not looked at.
bool PicLabelList::IsAllChecked()
{
    for (PicBaseLabel* label : qAsConst(m_listLabels))
        if (!label->GetChckBoxState())
            return false;
    return true;
}

// Changes the tile at once but leaves the signals to mouseReleaseEvent. The button is not checked,
// so a right press selects too.
void PicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = true;
    m_ptPress = event->pos();
    m_ptCurrent = event->pos();
    m_pPressedLabel = nullptr;
    for (PicBaseLabel* label : qAsConst(m_listLabels)) {
        if (!label->geometry().contains(event->pos()))
            continue;
        // m_listSelected is left alone here, so the release sees the toggle as a change.
        if (ctrlHeld()) {
            label->SetSelected(!label->IsSelected());
        } else {
            // This also empties m_listSelected, so a plain click on a tile that is already
            // selected still differs at release and is signalled again.
            SetNoSelectedPic();
            label->SetSelected(true);
        }
        m_pPressedLabel = label;
        break;
    }
    QFrame::mousePressEvent(event);
}

void PicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        const QRect band = QRect(m_ptPress, event->pos()).normalized();
        const bool ctrl = ctrlHeld();
        for (PicBaseLabel* label : qAsConst(m_listLabels)) {
            // The pressed tile keeps the state the press gave it, even when the band moves off it.
            if (label == m_pPressedLabel)
                continue;
            // Worked out afresh on each move. With Ctrl, a recorded tile turns off while the band
            // touches it and on again when the band leaves.
            const bool hit = band.intersects(label->geometry());
            // With Ctrl the band toggles what the last release recorded.
            label->SetSelected(ctrl && m_listSelected.contains(label) ? !hit : hit);
        }
        // Only the drawn corner is kept inside the widget; the hit test above uses the real
        // position. At a width of 300, x 340 becomes 298 and x -5 becomes 0.
        QPoint point = event->pos();
        if (point.x() < 0)
            point.setX(0);
        else if (point.x() > width())
            point.setX(width() - 2);
        if (point.y() < 0)
            point.setY(0);
        else if (point.y() > height())
            point.setY(height() - 2);
        m_ptCurrent = point;
        update();
    }
    QFrame::mouseMoveEvent(event);
}

void PicLabelList::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPressed) {
        QList<PicBaseLabel*> selected;
        for (PicBaseLabel* label : qAsConst(m_listLabels))
            if (label->IsSelected())
                selected.append(label);
        // The comparison includes order. Storing the new list before emitting lets a slot see the
        // current selection.
        if (selected != m_listSelected) {
            m_listSelected = selected;
            // Read before emitting: a slot may clear the page.
            const bool any = !selected.isEmpty();
            const uint first = any ? selected.first()->GetPicLsh() : 0;
            emit SignalPicSelectChanged();
            // When the last selected tile was deselected there is no number to send, so only the
            // change signal goes out.
            if (any)
                emit SignalPicLabelClickedWithLsh(first);
        }
    }
    m_bPressed = false;
    update();
    QFrame::mouseReleaseEvent(event);
}

void PicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_bPressed) {
        // Confined to this block so that it is finished before QFrame::paintEvent opens its own
        // painter; Qt allows one active painter per widget.
        QPainter painter(this);
        QPen pen(m_colorBoxSel, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptPress, m_ptCurrent).normalized());
    }
    QFrame::paintEvent(event);
}

} // namespace morvu
