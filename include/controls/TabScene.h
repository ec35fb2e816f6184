#ifndef BRENQUIL_CONTROLS_TABSCENE_H
#define BRENQUIL_CONTROLS_TABSCENE_H

#include "brenquil_global.h"

#include <QColor>
#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QVariant>

namespace morvu {

class TabItem;
class ArrowItem;
class TabBarBackgroundItem;
class Menu;

// A tab strip built from graphics items: tabs in a row or a column, an arrow
// that opens a menu of every tab when they do not fit, fixed tabs in front,
// reordering by dragging along the strip, and dragging tabs out of the strip
// into another TabScene of this process. The scene lays its tabs out when its
// view gives it a rectangle (TabView does on every resize).
//
// A tab dragged out leaves its strip when the drag starts. When a widget that
// is no TabScene accepts the drop, or a duplicate is refused after a tab
// accepted it, the tab is gone without SignalDragOutTabBar; GetDragOutTabData()
// holds its data. SignalBeginDrag is never emitted, and tab tool tips are only
// carried along, never shown.
class BRENQUIL_EXPORT TabScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum LayoutDirect { Horizontal = 0, Vertical = 1 };
    Q_ENUM(LayoutDirect)
    enum TabStyle { IconAndText = 0, IconOnly = 1, TextOnly = 2 };
    Q_ENUM(TabStyle)

    explicit TabScene(QObject* parent = nullptr);
    ~TabScene() override;

    int Count() const;
    int CurrentIndex() const;
    int CurrentShowTabNum() const;
    void SetCurrentIndex(int index);

    void AddTab(const QString& text);
    void AddTab(const QIcon& icon, const QString& text);
    void InsertTab(int index, const QString& text);
    void InsertTab(int index, const QIcon& icon, const QString& text);
    // Returns the tab's final index; -1 for a tab style outside the enum. The
    // current index is not adjusted and the new tab is not made current.
    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed);
    void RemoveTab(int index);

    void SetTabData(int index, const QVariant& data);
    QVariant TabData(int index);
    QString TabText(int index);
    QIcon TabIcon(int index);
    void SetTabToolTip(int index, const QString& tip);
    QString TabToolTip(int index);
    void SetTabFixed(int index, bool fixed);
    void SetCloseBtnVisiable(int index, bool visible);
    void SetDragEnable(bool enable);

    void SetLayoutDirect(LayoutDirect direct);
    LayoutDirect GetLayoutDirect();
    void SetTabStyle(TabStyle style);
    TabStyle GetTabStyle();

    void SetArrowPixmap(const QPixmap& pixmap);
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    void SetTabTextColor(const QColor& color);

    void SetDragOutImage(const QPixmap& pixmap);
    QVariant GetDragOutTabData();
    const TabItem* GetDragOutTab() const;

Q_SIGNALS:
    void SignalCurrentChanged(int iIndex);
    void SignalTabDuplicateSelected(int iIndex);
    void SignalBeginDrag(int iIndex);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalTabDragAdded(int iIndex);

protected:
    bool event(QEvent* e) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* e) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
    void wheelEvent(QGraphicsSceneWheelEvent* e) override;

private Q_SLOTS:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnDragDropItem(int iDragItemIndex, bool bPutFront);
    void OnDragEnterHideItem();
    void OnDropAtHideItem();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(QRectF rectScene);

private:
    void InitScene();
    bool ValidIndex(int index) const;
    void LayoutItems();
    void LayoutItemsHorizontal();
    void LayoutItemsVertical();
    void ClickItem(int index);
    int GetNextMoveItemIndex(bool towardStart);
    void MoveCurItem(int delta);
    void DragDropItem();
    bool IsExistDragTab();
    // The shown count, bounded by the tabs that still exist.
    int ShownBound() const;
    void SetLastShownMarker(bool shown);
    void ShowHiddenTab(int index);
    void RebuildMenu();
    bool StartDragOut(QGraphicsSceneMouseEvent* e);

    QRectF m_rectScene;
    QList<TabItem*> m_tabs;
    QList<int> m_visibleOrder;
    TabItem* m_pDropTab = nullptr;
    int m_nCurrentIndex = -1;
    int m_nShowCount = -1;
    int m_nFixedCount = 0;
    bool m_bDragOutStarted = false;
    bool m_bPressedOnTab = false;
    bool m_bMoving = false;
    bool m_bDropInProgress = false;
    TabBarBackgroundItem* m_pBackground = nullptr;
    ArrowItem* m_pArrow = nullptr;
    Menu* m_pMenu = nullptr;
    bool m_bMenuDirty = true;
    QPixmap m_pmDragOut;
    QVariant m_dragOutData;
    bool m_bDragEnable = true;
    // Kept as int: a host may pass a value outside the enum.
    int m_layoutDirect = Horizontal;
    int m_tabStyle = IconAndText;
    QPixmap m_pmArrow;
    QPixmap m_pmArrowSel;
    QPixmap m_pmArrowHover;
    QPixmap m_pmArrowUnsel;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorText;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TABSCENE_H
