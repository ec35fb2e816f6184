#ifndef BRENQUIL_PICTURES_PICLABELLIST_H
#define BRENQUIL_PICTURES_PICLABELLIST_H

// The paged picture grid: the host adds pictures as paths or pixmaps, the list
// numbers them, divides them into pages that fit its size and announces the
// pages with SignalSetPageInfo; it shows a page only when asked (ShowPage or
// OnShowPage). The user selects shown tiles by click, Ctrl+click and rubber
// band. Selection and check state belong to the shown page.
//
// With a PicDataModel set, every added picture gets an empty DataItem in it.
// The list owns the items it creates and deletes them only in its destructor,
// so a pointer the host took stays valid while the list lives; the destructor
// does not touch the model, which may already be gone.
#include "brenquil_global.h"
#include "pictures/PicDataModel.h"
#include "pictures/PicLabel.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QGridLayout;

namespace morvu {

class BRENQUIL_EXPORT PicLabelList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel READ GetBoxSelColor WRITE SetBoxSelColor)

public:
    // One picture.
    struct tagPicInfo
    {
        uint uLsh = 0;
        QString strPath;
        QString strTips;
        QString strText;
        QPixmap pixmap;
        bool bPixmap = false;
    };

    // One page.
    struct tagPicGroupInfo
    {
        int nPageNO = 0;
        int nHGap = 0;
        int nVGap = 0;
        int nPicCount = 0;
        int nColumns = 0;
        int nRows = 0;
        QList<uint> listLsh;
    };

    enum ShowMode {
        ShowPaged = 0,
        // All pictures on one page; the list's fixed height grows to hold them.
        ShowAllInOnePage = 1
    };

    PicLabelList(uint uPicWidth, uint uPicHeight, QWidget* parent);
    explicit PicLabelList(QWidget* parent = nullptr);
    ~PicLabelList() override;

    // Not owned; null removes it.
    void SetModel(PicDataModel* pModel);
    // Takes effect at the next paging.
    void SetShowMode(ShowMode mode);
    void SetPicLabelGap(int nGap);
    void SetPictureSize(uint uWidth, uint uHeight);
    void SetPictureMargin(int left, int top, int right, int bottom);
    void RefreshCurrentPage();
    // Reaches tiles built afterwards.
    void SetBoxSelColor(const QColor& color);
    QColor GetBoxSelColor() const;
    // Reaches tiles built afterwards.
    void SetPicLabelBackground(const QPixmap& pixmap);
    // Stored only: tiles draw their border in the selection colour.
    void SetPicLabelBroadColor(const QColor& color);

    QList<uint> AddPics(const QList<QString>& listPaths);
    QList<uint> AddPics(const QList<QPixmap>& listPixmaps);
    // The number of the picture with this path when there is one.
    uint AddPic(const QString& strPath);
    // 4294967295 for a negative index; an index past the end appends.
    uint InsertPic(int nIndex, const QString& strPath);
    // Neither pages nor redraws: the new path shows when the page is built again.
    bool UpdatePic(uint uLsh, const QString& strPath);
    bool DelPics(uint uLsh);
    bool DelPics(QList<uint> listLsh);
    bool DelAllPics();
    void SetPicText(uint uLsh, const QString& strText);
    // Entry i is the tip of picture i; extra entries are ignored.
    void SetLabelTips(const QList<QString>& listTips);
    int IsContain(uint uLsh);
    int IsContain(const QString& strPath);
    // 4294967295 when there is none.
    uint GetFirstPicLsh();
    uint GetNextPicLsh(uint uLsh);
    // The number of tiles shown.
    int GetPictureCount();
    bool GetPicLabels(QList<PicBaseLabel*>* pList);
    PicBaseLabel* GetPicLabel(uint uLsh);

    bool ShowPage(uint uPageNO);

    // Selection of the shown page; none of these emits.
    void SetPicSelected(uint uLsh, bool bSelected);
    void SelectAllPics();
    void SetNoSelectedPic();
    // With pModel, it is cleared and then holds the item of every number
    // returned (null where the list has no model or no item). The list's own
    // model may be passed: it then holds only the selection.
    QList<uint> GetSelectedPics(PicDataModel* pModel = nullptr) const;
    int GetSelectedPicCount() const;
    void SetCheckBoxVisible(bool bVisible);
    void SetAllCheckBoxState(bool bChecked);
    void SetPicChecked(uint uLsh, bool bChecked);
    // As GetSelectedPics, for checked tiles.
    QList<uint> GetCheckedPics(PicDataModel* pModel = nullptr) const;
    int GetCheckedPicCount() const;
    bool IsAllChecked();

Q_SIGNALS:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void SignalPicSelectChanged();
    void SignalPicLabelClickedWithLsh(uint uLsh);
    void SignalPicCheckStateChanged();

public Q_SLOTS:
    void OnShowPage(uint uiPageNO);

protected:
    void DoPaging();
    // Takes the shown tiles and the page's grid away; they are deleted later,
    // so a tile whose own signal led here stays valid until its handler
    // returns, and so does a grid whose own activation did.
    void ClearAllPics();
    // Builds the tiles of one page; lists of other tiles override it.
    virtual void BuildPage(const tagPicGroupInfo& page);

    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QList<PicBaseLabel*> m_listLabels;
    QList<tagPicInfo> m_listPicInfo;
    QList<tagPicGroupInfo> m_listGroups;
    QList<PicBaseLabel*> m_listSelected;
    int m_nShowMode = 0;
    int m_nGap = 5;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
    bool m_bDefaultMargin = true;
    uint m_uPageCount = 0;
    uint m_uCurPage = 1;
    uint m_uWidth = 0;
    uint m_uHeight = 0;
    uint m_uPicWidth = 0;
    uint m_uPicHeight = 0;
    int m_nPicCount = 0;
    uint m_uLastLsh = 0;
    bool m_bPressed = false;
    QPoint m_ptPress;
    QPoint m_ptCurrent;
    QGridLayout* m_pLayout = nullptr;
    PicDataModel* m_pModel = nullptr;
    PicBaseLabel* m_pPressedLabel = nullptr;
    QColor m_colorBoxSel = QColor(255, 255, 0);
    QPixmap m_pixBackground;
    QColor m_colorBorder;

private:
    uint appendRecord(const QString& strPath, const QPixmap& pixmap, bool bPixmap);
    uint insertRecord(int nIndex, const QString& strPath);
    uint nextLsh();
    void enterItem(uint uLsh);
    void removeRecordAt(int nIndex);
    void ensureIndex() const;
    void reportAbsent(uint uLsh) const;
    QList<uint> collect(bool bChecked, PicDataModel* pModel) const;

    // Number -> record index and path -> first record index, rebuilt lazily
    // after an insertion or removal.
    mutable QHash<uint, int> m_hashLsh;
    mutable QHash<QString, int> m_hashPath;
    mutable bool m_bIndexDirty = false;
    std::vector<std::unique_ptr<DataItem>> m_ownedItems;
    // Show mode 1 resizes the list while paging; the resize must not page
    // again inside.
    bool m_bPaging = false;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_PICLABELLIST_H
