#ifndef BRENQUIL_PICTURES_PICTUREGROUP_H
#define BRENQUIL_PICTURES_PICTUREGROUP_H

// Pictures in named groups, laid out one below the other on pages of the
// panel's height: every group starts with a title bar and its grid, and a
// group that does not fit continues on the next page. A pager at the bottom
// chooses the page. Groups are named by serial numbers, pictures by paths.
//
// Every change pages again, and paging rebuilds the shown page, so selection
// does not survive it. Old title bars and lists are hidden at once and deleted
// later: a host slot may change the panel from inside their own signals.
#include "brenquil_global.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace morvu {

class PageInfo;
class PicBaseLabel;
class PicLabelList;
class TitleBar;

// One group part of a page.
struct tagGroupPicInfo
{
    // The part starts the group and shows its title bar.
    bool bTitle = false;
    uint uGroupLsh = 0;
    // 0 for a part on no page.
    uint uPageNO = 0;
    // In the group area; x and y are the top left of the picture grid.
    int nX = 0;
    int nY = 0;
    int nHeight = 0;
    // The numbers the part's list gave its pictures, from 1, while shown.
    QList<uint> listLsh;
    QStringList listPaths;
};

// A button of every title bar, identified by the host's role number.
struct tagTitleBtnInfo
{
    int iRole = 0;
    QString strText;
    QString strToolTip;
    QIcon icon;
    bool bEnabled = true;
};

class BRENQUIL_EXPORT PictureGroup : public QFrame
{
    Q_OBJECT
public:
    explicit PictureGroup(QWidget* parent = nullptr);
    ~PictureGroup() override;

    // Title bar height, picture width and height, indent. Does not page.
    void Init(uint uTitleHeight, uint uPicWidth, uint uPicHeight, uint uIndent);

    uint AddPicGroup(const QString& strTitle, const QList<QString>& listPaths);
    void AddPicList(uint uGroupLsh, const QList<QString>& listPaths);
    bool ModifyPicGroup(uint uGroupLsh, const QString& strTitle, const QList<QString>& listPaths);
    bool DelPicGroup(uint uGroupLsh);

    // Copied; used by every title bar built afterwards. Null does nothing.
    void AddButtoninTitle(QList<tagTitleBtnInfo>* pListBtnInfo);
    // Group 0 changes the description of the role; another group stores a
    // disable (two disables need two enables). Only bars built afterwards
    // see it.
    void UpdateTitleBtn(int iRole, bool bEnabled, uint uGroupLsh);

    // False for page 0, a page past the count and the last page; true when
    // parts of later pages follow.
    bool ShowGroupPage(uint uPageNO);
    // Narrows the panel to one group; 0 shows all again.
    bool ShowCurGroup(uint uGroupLsh);
    void ExpandAllPicList();
    void FoldAllPicList();

    uint GetPageNO() const;
    uint GetPageCtrlHeiht() const;
    // False for an absent group, a group not on the shown page or a null
    // out-pointer.
    bool GetPicListbyLsh(uint uGroupLsh, PicLabelList** ppList);
    // Appends, without clearing the list first.
    bool GetSelectedPics(QList<PicBaseLabel*>* pList);
    // Group -> 1-based positions of its selected pictures in its paths.
    bool GetSelectedPics(QMap<uint, QList<uint>>* pMap);

Q_SIGNALS:
    void SignalPicClicked();
    // The serial number the part's list gave the picture (from 1 in every
    // part); queued.
    void SignalPicDbClicked(uint uPicLsh);
    void SignalTitleBtnClicked(int iRole, uint uLsh);
    // Not emitted: a double click on a title bar selects the group's pictures.
    void SignalTitleBarDbClicked(uint uGroupLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    // Shown: the bar's position in screen coordinates; hidden: in the group
    // area's.
    void SignalShowTitleExInfo(uint uLsh, QPoint ptTitlePos, bool bShow);

public Q_SLOTS:
    void OnShowPage(uint uiPageNO);
    // Moves the selection one picture on, across groups. Emits nothing.
    void OnMoveToNext();

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint uGroupLsh);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

private:
    bool PagingByGroup();
    void clearPage();
    int groupIndex(uint uGroupLsh) const;
    void makeTitleBar(uint uGroupLsh, int nIndex, int x, int y);
    void makeList(tagGroupPicInfo& part);
    uint barGroup(QObject* pSender) const;

    QMap<uint, PicLabelList*> m_mapLists;
    QMap<uint, QStringList> m_mapGroupPaths;
    QMap<uint, QList<int>> m_mapDisabledRoles;
    QList<TitleBar*> m_listTitleBars;
    QList<tagTitleBtnInfo> m_listBtnInfo;
    QList<tagGroupPicInfo> m_listParts;
    QList<uint> m_listGroupLsh;
    QStringList m_listGroupTitle;
    QSet<uint> m_setFolded;
    QFrame* m_pGroupBox;
    PageInfo* m_pPageInfo;
    uint m_uPageCount = 0;
    int m_nUsableWidth = 0;
    int m_nUsableHeight = 0;
    // 64-bit: picture sizes near UINT_MAX must not wrap to a tiny tile.
    qint64 m_llTileWidth = 0;
    qint64 m_llTileHeight = 0;
    uint m_uTitleHeight = 0;
    uint m_uIndent = 8;
    uint m_uCurPage = 1;
    uint m_uCurGroup = 0;

    // The group of each shown title bar, parallel to m_listTitleBars.
    QList<uint> m_listTitleBarLsh;
    // Index of the first part of each page (entry p for page p), so a page
    // is built without walking the parts before it.
    QVector<int> m_vecPageStart;
    // The page last built and whether anything changed since: the pager
    // announces a page twice when its selection moves, and the second
    // announcement must not build it again.
    uint m_uBuiltPage = 0;
    bool m_bPageStale = true;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PICTUREGROUP_H
