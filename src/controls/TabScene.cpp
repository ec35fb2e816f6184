/*
 * Arranges tabs in a row or a column, keeps one current, and handles reordering by mouse, dragging
 * a tab out and dropping one in. m_tabs holds the order; a layout pass shows the leading tabs that
 * fit, stores their number in m_nShowCount and their indices in m_visibleOrder, and leaves the
 * others to the arrow's menu. Changes to the list are followed by LayoutItems, which ends in
 * ClickItem and so announces a valid current index. During a reorder m_visibleOrder changes first,
 * and m_tabs follows on release. Signals run host code, so some methods guard the scene with a
 * QPointer.
 */
#include "controls/TabScene.h"

#include "TabItems_p.h"
#include "controls/Menu.h"

#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPointer>

namespace morvu {

TabScene::TabScene(QObject* parent) : QGraphicsScene(parent)
{
    InitScene();
}

TabScene::~TabScene()
{
    // The menu has no parent, so nothing else deletes it.
    delete m_pMenu;
    // A pending drop tab is no scene item, so the scene would not free it.
    delete m_pDropTab;
    // clear deletes the tabs as scene items, so the list drops its pointers first.
    m_tabs.clear();
    clear();
}

void TabScene::InitScene()
{
    m_pBackground = new TabBarBackgroundItem(m_rectScene.width(), 39);
    m_pBackground->setAcceptDrops(true);
    addItem(m_pBackground);
    connect(m_pBackground, &TabBarBackgroundItem::SignalDragEnter, this, &TabScene::OnDragEnterHideItem);
    connect(m_pBackground, &TabBarBackgroundItem::SignalDrop, this, &TabScene::OnDropAtHideItem);

    m_pArrow = new ArrowItem;
    addItem(m_pArrow);
    m_pArrow->UpdateGeometry();
    connect(m_pArrow, &ArrowItem::SignalArrowClicked, this, &TabScene::OnArrowClicked);
    m_pArrow->hide();

    m_pMenu = new Menu;
    connect(m_pMenu, &QMenu::aboutToHide, m_pArrow, &ArrowItem::OnMenuHide);

    // Set before the connection below, so this initial size starts no layout; a scene with an
    // explicit rectangle also stops growing with its items.
    setSceneRect(QRectF(0, 0, 1, 1));
    connect(this, &QGraphicsScene::sceneRectChanged, this, &TabScene::OnSceneRectChanged);
}

int TabScene::Count() const
{
    return m_tabs.size();
}

int TabScene::CurrentIndex() const
{
    return m_nCurrentIndex;
}

int TabScene::CurrentShowTabNum() const
{
    return m_nShowCount;
}

bool TabScene::ValidIndex(int index) const
{
    return index >= 0 && index < m_tabs.size();
}

// m_nShowCount dates from the last layout and can exceed the list after a removal: 5 shown and one
// taken out gives min(5, 4) = 4.
int TabScene::ShownBound() const
{
    return qMin(m_nShowCount, m_tabs.size());
}

void TabScene::AddTab(const QString& text)
{
    InsertTab(-1, QIcon(), text, QVariant(), false);
}

void TabScene::AddTab(const QIcon& icon, const QString& text)
{
    InsertTab(-1, icon, text, QVariant(), false);
}

void TabScene::InsertTab(int index, const QString& text)
{
    InsertTab(index, QIcon(), text, QVariant(), false);
}

void TabScene::InsertTab(int index, const QIcon& icon, const QString& text)
{
    InsertTab(index, icon, text, QVariant(), false);
}

int TabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed)
{
    TabItem* item = nullptr;
    switch (m_tabStyle) {
    case IconAndText:
        item = new TabItem(icon, text);
        break;
    case IconOnly:
        item = new TabItem(icon, QString());
        break;
    case TextOnly:
        item = new TabItem(QIcon(), text);
        break;
    default:
        return -1;
    }
    addItem(item);
    item->UpdateGeometry();
    connect(item, &TabItem::SignalItemSelected, this, &TabScene::OnItemSelected);
    connect(item, &TabItem::SignalCloseTabItem, this, &TabScene::OnTabItemClosed);
    connect(item, &TabItem::SignalDragDropItem, this, &TabScene::OnDragDropItem);
    item->setData(256, data);
    // An index outside the list appends, so -1 and Count() have the same effect.
    if (ValidIndex(index))
        m_tabs.insert(index, item);
    else
        m_tabs.append(item);
    m_bMenuDirty = true;
    SetTabFixed(m_tabs.indexOf(item), fixed);
    LayoutItems();
    return m_tabs.indexOf(item);
}

void TabScene::RemoveTab(int index)
{
    if (!ValidIndex(index))
        return;
    // Out of the list and the scene at once; deleted later, since a host may
    // call this from a slot of the tab's own press.
    TabItem* item = m_tabs.takeAt(index);
    if (index < m_nFixedCount)
        --m_nFixedCount;
    removeItem(item);
    // The tab lives until the event loop deletes it; cut off here, it can no longer reach the
    // scene's slots.
    item->disconnect(this);
    item->deleteLater();
    m_bMenuDirty = true;
    m_visibleOrder.removeAll(index);
    // Stored indices behind the removed tab move down: removing 1 from 0, 1, 2, 3 leaves 0, 2, 3,
    // which becomes 0, 1, 2.
    for (int& v : m_visibleOrder) {
        if (v > index)
            --v;
    }
    // Computed before LayoutItems, whose ClickItem may change the current index. With 3 current,
    // removing 1 gives 2, the same tab; removing 3 gives 2 as well, the tab before it; removing 0
    // while it is current gives -1, raised to 0 below.
    int n = m_nCurrentIndex;
    if (index <= m_nCurrentIndex)
        --n;
    if (m_tabs.isEmpty()) {
        // Nothing left to select.
        m_nCurrentIndex = -1;
        LayoutItems();
        return;
    }
    LayoutItems();
    ClickItem(qMax(n, 0));
}

void TabScene::SetTabData(int index, const QVariant& data)
{
    if (ValidIndex(index))
        m_tabs.at(index)->setData(256, data);
}

QVariant TabScene::TabData(int index)
{
    return ValidIndex(index) ? m_tabs.at(index)->data(256) : QVariant();
}

QString TabScene::TabText(int index)
{
    return ValidIndex(index) ? m_tabs.at(index)->GetText() : QString();
}

QIcon TabScene::TabIcon(int index)
{
    return ValidIndex(index) ? m_tabs.at(index)->GetIcon() : QIcon();
}

void TabScene::SetTabToolTip(int index, const QString& tip)
{
    if (ValidIndex(index))
        m_tabs.at(index)->m_strToolTip = tip;
}

QString TabScene::TabToolTip(int index)
{
    return ValidIndex(index) ? m_tabs.at(index)->GetToolTip() : QString();
}

void TabScene::SetTabFixed(int index, bool fixed)
{
    if (!ValidIndex(index))
        return;
    TabItem* item = m_tabs.at(index);
    if (item->m_bFixed == fixed)
        return;
    // Counting first makes m_nFixedCount - 1 the last fixed place. With 2 fixed, fixing tab 4
    // raises the count to 3 and moves the tab to 2. Releasing a tab changes the count and the flag
    // but leaves the tab where it is.
    m_nFixedCount += fixed ? 1 : -1;
    item->m_bFixed = fixed;
    if (fixed && index > m_nFixedCount - 1) {
        const int to = m_nFixedCount - 1;
        m_tabs.move(index, to);
        m_bMenuDirty = true;
        emit SignalTabMoved(index, to);
        LayoutItems();
    }
}

void TabScene::SetCloseBtnVisiable(int index, bool visible)
{
    if (!ValidIndex(index))
        return;
    m_tabs.at(index)->m_bCloseVisible = visible;
    m_tabs.at(index)->update();
}

void TabScene::SetDragEnable(bool enable)
{
    m_bDragEnable = enable;
}

void TabScene::SetLayoutDirect(LayoutDirect direct)
{
    m_layoutDirect = direct;
}

TabScene::LayoutDirect TabScene::GetLayoutDirect()
{
    return static_cast<LayoutDirect>(m_layoutDirect);
}

void TabScene::SetTabStyle(TabStyle style)
{
    m_tabStyle = style;
}

TabScene::TabStyle TabScene::GetTabStyle()
{
    return static_cast<TabStyle>(m_tabStyle);
}

// The pixmap and colour setters from here on store a value that the layout copies to the items, so
// a change shows after the next layout. SetDragOutImage differs: its pixmap is read when a drag
// starts.
void TabScene::SetArrowPixmap(const QPixmap& pixmap)
{
    m_pmArrow = pixmap;
}
void TabScene::SetArrowItemSelPixmap(const QPixmap& pixmap)
{
    m_pmArrowSel = pixmap;
}
void TabScene::SetArrowItemHoverPixmap(const QPixmap& pixmap)
{
    m_pmArrowHover = pixmap;
}
void TabScene::SetArrowItemUnselPixmap(const QPixmap& pixmap)
{
    m_pmArrowUnsel = pixmap;
}
void TabScene::SetSelPixmap(const QPixmap& pixmap)
{
    m_pmSel = pixmap;
}
void TabScene::SetUnSelPixmap(const QPixmap& pixmap)
{
    m_pmUnSel = pixmap;
}
void TabScene::SetClosePixmap(const QPixmap& pixmap)
{
    m_pmClose = pixmap;
}
void TabScene::SetCloseHoverPixmap(const QPixmap& pixmap)
{
    m_pmCloseHover = pixmap;
}
void TabScene::SetTabLinePixmap(const QPixmap& pixmap)
{
    m_pmTabLine = pixmap;
}
void TabScene::SetTabTextColor(const QColor& color)
{
    m_colorText = color;
}

void TabScene::SetDragOutImage(const QPixmap& pixmap)
{
    m_pmDragOut = pixmap;
}

QVariant TabScene::GetDragOutTabData()
{
    return m_dragOutData;
}

// Returns the tab built from a drag that entered this scene, still owned by it; the pointer is
// dead once a drop uses it up or the next tab drag enters.
const TabItem* TabScene::GetDragOutTab() const
{
    return m_pDropTab;
}

void TabScene::LayoutItems()
{
    if (m_layoutDirect == Horizontal)
        LayoutItemsHorizontal();
    else if (m_layoutDirect == Vertical)
        LayoutItemsVertical();
    // Fewer tabs may fit than before, so the selection is applied again and clamped. For a valid
    // index SignalCurrentChanged is emitted here even if it stays the same.
    ClickItem(m_nCurrentIndex);
}

void TabScene::OnSceneRectChanged(QRectF rectScene)
{
    m_rectScene = rectScene;
    m_pBackground->SetWidth(rectScene.width());
    LayoutItems();
}

void TabScene::LayoutItemsHorizontal()
{
    // The arrow's 17 pixels and 15 of margin are held back even when no arrow is needed: a width
    // of 300 leaves 268. If the result is negative, the method returns and the earlier shown count
    // and order stay.
    int room = static_cast<int>(m_rectScene.width() - 17 - 15);
    if (room < 0)
        return;
    // The menu is rebuilt just before it pops up; actions may still be
    // emitting triggered() here.
    m_bMenuDirty = true;
    m_visibleOrder.clear();
    Qt::LayoutDirection direction = Qt::LeftToRight;
    const QList<QGraphicsView*> v = views();
    if (!v.isEmpty())
        direction = v.first()->layoutDirection();
    const bool rtl = direction == Qt::RightToLeft;
    int x = rtl ? static_cast<int>(sceneRect().width() - 5) : 5;

    int placed = 0;
    bool overflow = false;
    for (int i = 0; i < m_tabs.size(); ++i) {
        TabItem* tab = m_tabs.at(i);
        tab->UpdateGeometry();
        const int w = static_cast<int>(tab->boundingRect().width());
        // With 268 left and tabs 132 wide, room goes 136, 4, -128, so two are shown. The first tab
        // that does not fit ends the loop, even if a later one is narrower, which keeps the shown
        // tabs the first m_nShowCount of the list; ClickItem relies on that.
        room = static_cast<int>(room - tab->boundingRect().width());
        if (room < 0) {
            overflow = true;
            for (int j = i; j < m_tabs.size(); ++j)
                m_tabs.at(j)->hide();
            break;
        }
        tab->m_pmSel = m_pmSel;
        tab->m_pmUnSel = m_pmUnSel;
        tab->m_pmClose = m_pmClose;
        tab->m_pmCloseHover = m_pmCloseHover;
        tab->m_pmTabLine = m_pmTabLine;
        tab->m_colorText = m_colorText;
        tab->m_nLayoutDirection = direction;
        tab->setZValue(0);
        tab->show();
        if (!rtl) {
            tab->setPos(x, 2);
            x = static_cast<int>(x + tab->boundingRect().width());
        } else {
            x = x - w;
            tab->setPos(x, 2);
        }
        tab->update();
        m_visibleOrder.append(i);
        ++placed;
    }
    m_nShowCount = placed;
    m_pArrow->UpdateGeometry();
    if (overflow) {
        m_pArrow->setPos(rtl ? m_rectScene.x() + 5 : m_rectScene.x() + m_rectScene.width() - 17 - 5, 2);
        m_pArrow->m_pmArrow = m_pmArrow;
        m_pArrow->m_pmSel = m_pmArrowSel;
        m_pArrow->m_pmHover = m_pmArrowHover;
        m_pArrow->m_pmUnsel = m_pmArrowUnsel;
        m_pArrow->show();
        m_pArrow->update();
    } else {
        m_pArrow->hide();
    }
}

// Follows the row layout with heights: 300 leaves 268, and tabs 56 high take it to 212, 156, 100,
// 44, -12, so four are shown. Text colour and line pixmap are not passed on, since a column tab
// paints neither.
void TabScene::LayoutItemsVertical()
{
    int room = static_cast<int>(m_rectScene.height() - 17 - 15);
    if (room < 0)
        return;
    m_bMenuDirty = true;
    m_visibleOrder.clear();
    int y = 5;
    int placed = 0;
    bool overflow = false;
    for (int i = 0; i < m_tabs.size(); ++i) {
        TabItem* tab = m_tabs.at(i);
        tab->UpdateGeometry();
        room = static_cast<int>(room - tab->boundingRect().height());
        if (room < 0) {
            overflow = true;
            for (int j = i; j < m_tabs.size(); ++j)
                m_tabs.at(j)->hide();
            break;
        }
        tab->m_pmSel = m_pmSel;
        tab->m_pmUnSel = m_pmUnSel;
        tab->m_pmClose = m_pmClose;
        tab->m_pmCloseHover = m_pmCloseHover;
        tab->setZValue(0);
        tab->show();
        tab->setPos(2, y);
        y = static_cast<int>(y + tab->boundingRect().height());
        tab->update();
        m_visibleOrder.append(i);
        ++placed;
    }
    m_nShowCount = placed;
    m_pArrow->UpdateGeometry();
    if (overflow) {
        m_pArrow->setPos(2, m_rectScene.height() - 17 - 5);
        m_pArrow->m_pmArrow = m_pmArrow;
        m_pArrow->m_pmSel = m_pmArrowSel;
        m_pArrow->m_pmHover = m_pmArrowHover;
        m_pArrow->m_pmUnsel = m_pmArrowUnsel;
        m_pArrow->show();
        m_pArrow->update();
    } else {
        m_pArrow->hide();
    }
}

void TabScene::RebuildMenu()
{
    // Old entries go later: one of them may be emitting triggered() now.
    const QList<QAction*> old = m_pMenu->actions();
    for (QAction* a : old) {
        m_pMenu->removeAction(a);
        a->disconnect(this);
        a->deleteLater();
    }
    for (int i = 0; i < m_tabs.size(); ++i) {
        QAction* a = m_pMenu->addAction(m_tabs.at(i)->GetIcon(), m_tabs.at(i)->GetText());
        // The entry stores a position, which goes stale as soon as the list changes; hence
        // m_bMenuDirty wherever tabs are inserted, removed or moved.
        a->setData(i);
        connect(a, &QAction::triggered, this, &TabScene::OnMenuItemClicked);
    }
    m_bMenuDirty = false;
}

void TabScene::ClickItem(int index)
{
    if (!ValidIndex(index))
        return;
    // A hidden tab is not made current while others are shown: with 4 shown, 6 becomes 3. With
    // none shown the index is kept for a later layout.
    if (index < m_nShowCount || m_nShowCount < 1)
        m_nCurrentIndex = index;
    else
        m_nCurrentIndex = m_nShowCount - 1;
    const int shown = ShownBound();
    for (int i = 0; i < shown; ++i) {
        TabItem* tab = m_tabs.at(i);
        const bool selected = i == m_nCurrentIndex;
        if (tab->m_bSelected != selected) {
            tab->m_bSelected = selected;
            tab->update();
        }
    }
    emit SignalCurrentChanged(m_nCurrentIndex);
}

void TabScene::OnItemSelected()
{
    auto* item = qobject_cast<TabItem*>(sender());
    const int index = m_tabs.indexOf(item);
    if (index < 0)
        return;
    if (index != m_nCurrentIndex)
        ClickItem(index);
    else
        emit SignalTabDuplicateSelected(index);
}

void TabScene::OnTabItemClosed()
{
    const int index = m_tabs.indexOf(qobject_cast<TabItem*>(sender()));
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

// With one fixed tab, index 6 moves to 1; if the whole list is fixed, qMin keeps the target at the
// last place.
void TabScene::ShowHiddenTab(int index)
{
    // A hidden tab comes in right after the fixed tabs.
    const int to = qMin(m_nFixedCount, m_tabs.size() - 1);
    m_tabs.move(index, to);
    m_bMenuDirty = true;
    m_nCurrentIndex = to;
    emit SignalTabMoved(index, to);
    LayoutItems();
}

void TabScene::SetCurrentIndex(int index)
{
    if (!ValidIndex(index) || index == m_nCurrentIndex)
        return;
    if (m_nShowCount > 0 && m_nShowCount < Count() && index >= m_nShowCount)
        ShowHiddenTab(index);
    else
        ClickItem(index);
}

void TabScene::OnArrowClicked()
{
    const QList<QGraphicsView*> v = views();
    if (v.isEmpty())
        return;
    if (m_bMenuDirty)
        RebuildMenu();
    const QPointF offset =
        m_layoutDirect == Vertical ? QPointF(static_cast<int>(m_rectScene.width()), 0) : QPointF(2, 41);
    QGraphicsView* view = v.first();
    m_pMenu->popup(view->mapToGlobal(view->mapFromScene(m_pArrow->scenePos() + offset)));
}

void TabScene::OnMenuItemClicked()
{
    // Otherwise the arrow would take the next click for the one that closed the menu and swallow
    // it.
    m_pArrow->m_bMenuOpen = false;
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int index = action->data().toInt();
    if (!ValidIndex(index))
        return;
    if (m_nShowCount > 0 && m_nShowCount < Count() && index >= m_nShowCount)
        ShowHiddenTab(index);
    else
        ClickItem(index);
}

void TabScene::wheelEvent(QGraphicsSceneWheelEvent* e)
{
    // Turning up goes towards the start. At 0 that gives -1, which ClickItem rejects; at the other
    // end, with 4 shown, 4 is cut back to 3.
    const int index = e->delta() > 0 ? m_nCurrentIndex - 1 : m_nCurrentIndex + 1;
    ClickItem(qMin(index, m_nShowCount - 1));
    QGraphicsScene::wheelEvent(e);
}

void TabScene::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    QGraphicsItem* under = itemAt(e->scenePos(), QTransform());
    if (under != m_pBackground && under != m_pArrow) {
        m_bPressedOnTab = m_bDragEnable && (e->buttons() & Qt::LeftButton);
        m_bDropInProgress = false;
        m_bDragOutStarted = false;
    }
    QGraphicsScene::mousePressEvent(e);
}

int TabScene::GetNextMoveItemIndex(bool towardStart)
{
    // p is a place in the visible order, not a tab index. With 0, 1, 2, 3 shown, one fixed and 1
    // current, towards the start gives place 0, inside the fixed block, so -1; the other way gives
    // 2.
    int p = m_visibleOrder.indexOf(m_nCurrentIndex);
    p += towardStart ? -1 : 1;
    if (p < m_nFixedCount || p >= m_nShowCount || p < 0 || p >= Count() || p >= m_visibleOrder.size())
        return -1;
    return m_visibleOrder.at(p);
}

void TabScene::MoveCurItem(int delta)
{
    if (!ValidIndex(m_nCurrentIndex))
        return;
    m_bMoving = true;
    TabItem* tab = m_tabs.at(m_nCurrentIndex);
    tab->setZValue(65535);
    const bool row = m_layoutDirect == Horizontal;
    const QPointF pos = tab->scenePos() + (row ? QPointF(delta, 0) : QPointF(0, delta));
    const double arrow = m_pArrow->isVisible() ? 22 : 0;
    // Limits the tab's top left corner, so its own size comes off the far side. In a row of 300
    // with a tab 132 wide and the arrow's 22, x may run from 5 to 300 - 159 = 141. A step beyond
    // that is dropped, not shortened.
    QRectF allowed = m_rectScene;
    if (row)
        allowed.adjust(5, 0, -(tab->boundingRect().width() + 5 + arrow), 0);
    else
        allowed.adjust(0, 5, 0, -(tab->boundingRect().height() + 5 + arrow));
    if (allowed.contains(pos))
        tab->setPos(pos);
}

void TabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton)) {
        QGraphicsScene::mouseMoveEvent(e);
        return;
    }
    if (!m_bPressedOnTab || m_bDragOutStarted || m_bDropInProgress || m_tabs.isEmpty() || !ValidIndex(m_nCurrentIndex)
        || m_tabs.at(m_nCurrentIndex)->m_bFixed)
        return;
    const bool row = m_layoutDirect == Horizontal;
    if (!row && m_layoutDirect != Vertical) {
        QGraphicsScene::mouseMoveEvent(e);
        return;
    }
    const int d =
        static_cast<int>(row ? e->scenePos().x() - e->lastScenePos().x() : e->scenePos().y() - e->lastScenePos().y());
    MoveCurItem(d);
    const int next = GetNextMoveItemIndex(d < 0);
    if (!ValidIndex(next))
        return;
    TabItem* cur = m_tabs.at(m_nCurrentIndex);
    TabItem* other = m_tabs.at(next);
    const double curPos = row ? cur->x() : cur->y();
    const double otherPos = row ? other->x() : other->y();
    const double otherLen = row ? other->boundingRect().width() : other->boundingRect().height();
    // The leading edges must be closer than half the neighbour's length. With tabs 100 wide at 5
    // and 105, a drag to 55 is 50 away and changes nothing; at 56 the gap is 49 and the neighbour
    // moves by -100 to 5, the place just vacated.
    if (qAbs(curPos - otherPos) < otherLen / 2) {
        const int len = static_cast<int>(row ? cur->boundingRect().width() : cur->boundingRect().height());
        const int step = d >= 0 ? -len : len;
        other->setPos(other->pos() + (row ? QPointF(step, 0) : QPointF(0, step)));
        const int pc = m_visibleOrder.indexOf(m_nCurrentIndex);
        const int pn = m_visibleOrder.indexOf(next);
        // m_tabs stays as it is until the release, so m_nCurrentIndex still denotes the dragged
        // tab.
        if (pc >= 0 && pn >= 0)
            m_visibleOrder.move(pc, pn);
    }
    QGraphicsScene::mouseMoveEvent(e);
}

void TabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* e)
{
    if (!m_bMoving) {
        m_bPressedOnTab = false;
        QGraphicsScene::mouseReleaseEvent(e);
        return;
    }
    QPointer<TabScene> self(this);
    TabItem* current = ValidIndex(m_nCurrentIndex) ? m_tabs.at(m_nCurrentIndex) : nullptr;
    // A copy, because a slot of SignalTabMoved may start a layout that rewrites m_visibleOrder.
    const QList<int> order = m_visibleOrder;
    // The tab list follows the visible order; only the dragged tab moved, so
    // each position either holds its own tab or a later one.
    for (int p = 0; p < order.size(); ++p) {
        const int v = order.at(p);
        // Tab 0 dragged behind 2 gives the order 1, 2, 0: 1 moves to 0, then 2 moves to 1, and the
        // last entry is already in place. Listeners get these as separate moves.
        if (p < v && v < m_tabs.size()) {
            m_tabs.move(v, p);
            m_bMenuDirty = true;
            emit SignalTabMoved(v, p);
            if (!self)
                return;
        }
    }
    m_nCurrentIndex = m_tabs.indexOf(current);
    m_bMoving = false;
    if (m_layoutDirect == Horizontal)
        LayoutItemsHorizontal();
    else if (m_layoutDirect == Vertical)
        LayoutItemsVertical();
    ClickItem(m_nCurrentIndex);
    m_bPressedOnTab = false;
    QGraphicsScene::mouseReleaseEvent(e);
}

void TabScene::SetLastShownMarker(bool shown)
{
    const int shownCount = ShownBound();
    if (shownCount <= 0)
        return;
    TabItem* last = m_tabs.at(shownCount - 1);
    last->m_bDropMarker = shown;
    last->m_bDropFront = last->m_nLayoutDirection != Qt::LeftToRight;
    last->update();
}

bool TabScene::StartDragOut(QGraphicsSceneMouseEvent* e)
{
    SetLastShownMarker(false);
    m_bDragOutStarted = true;
    // What the record needs is copied before RemoveTab takes the tab out and shifts the indices.
    m_dragOutData = TabData(m_nCurrentIndex);
    TabItem* tab = m_tabs.at(m_nCurrentIndex);
    // Owned here until setMimeData hands it to the drag, hence the deletes on the early returns.
    auto* mime = new QMimeData;
    mime->setProperty("TabItemText", tab->GetText());
    mime->setProperty("TabItemData", tab->data(256));
    mime->setProperty("TabItemIndex", m_nCurrentIndex);
    mime->setProperty("TabItemTips", tab->GetToolTip());
    mime->setImageData(QVariant::fromValue(tab->GetIcon()));

    QPointer<TabScene> self(this);
    QPointer<QWidget> widget(e->widget());
    RemoveTab(m_nCurrentIndex);
    emit SignalDragLeaveTabBar();
    // A slot may have deleted the scene or the view.
    e->accept();
    if (!self) {
        delete mime;
        return true;
    }
    if (!widget) {
        delete mime;
        m_bPressedOnTab = false;
        emit SignalDragOutTabBar();
        return true;
    }

    // The widget is the parent, so destroying the view during the nested loop deletes the drag
    // too; the QPointer shows that.
    QPointer<QDrag> drag = new QDrag(widget);
    drag->setMimeData(mime);
    if (!m_pmDragOut.isNull())
        drag->setPixmap(m_pmDragOut);
    const TabDragOutcome outcome = RunTabDrag(drag);
    if (!self || !drag)
        return true;
    drag->deleteLater();
    // Refused, or moved with no target in this application: the tab has left the bar and the host
    // is told so. A move to a widget of this application falls through to the base class.
    if (outcome.action == Qt::IgnoreAction || (outcome.action == Qt::MoveAction && !outcome.target)) {
        m_bPressedOnTab = false;
        emit SignalDragOutTabBar();
        return true;
    }
    return QGraphicsScene::event(e);
}

bool TabScene::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::GraphicsSceneMouseMove: {
        auto* me = static_cast<QGraphicsSceneMouseEvent*>(e);
        // Tested before the base class passes the move on, so leaving the scene's rectangle turns
        // a reorder into a drag out; the comparison with the fixed count holds back the leading
        // tabs.
        if (m_bPressedOnTab && m_nCurrentIndex >= m_nFixedCount && ValidIndex(m_nCurrentIndex) && !m_bDragOutStarted
            && !m_rectScene.contains(me->scenePos()))
            return StartDragOut(me);
        break;
    }
    case QEvent::GraphicsSceneDragLeave:
        SetLastShownMarker(false);
        break;
    case QEvent::FontChange:
        for (TabItem* tab : qAsConst(m_tabs))
            tab->UpdateGeometry();
        break;
    default:
        break;
    }
    return QGraphicsScene::event(e);
}

void TabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* e)
{
    const QMimeData* mime = e->mimeData();
    if (!TabDragRecord::IsValid(mime)) {
        e->ignore();
        return;
    }
    const int shown = ShownBound();
    for (int i = 0; i < shown; ++i)
        m_tabs.at(i)->update();
    m_pBackground->update();
    delete m_pDropTab;
    // Kept out of the scene: it just stores the contents until the drop builds the real tab from
    // them.
    m_pDropTab = new TabItem(TabDragRecord::Icon(mime), TabDragRecord::Text(mime));
    m_pDropTab->m_strToolTip = TabDragRecord::Tips(mime);
    m_pDropTab->setData(256, TabDragRecord::Data(mime));
}

void TabScene::OnDragEnterHideItem()
{
    if (!m_tabs.isEmpty() && m_nShowCount > 0)
        SetLastShownMarker(true);
}

void TabScene::OnDragDropItem(int, bool bPutFront)
{
    auto* item = qobject_cast<TabItem*>(sender());
    if (!item || IsExistDragTab())
        return;
    const int index = m_tabs.indexOf(item);
    if (index < 0)
        return;
    const int p = bPutFront ? index : index + 1;
    // Also the place of insertion. With 2 fixed tabs, a drop before tab 0 becomes 2, behind the
    // fixed block.
    m_nCurrentIndex = qMax(p, m_nFixedCount);
    DragDropItem();
}

void TabScene::OnDropAtHideItem()
{
    if (IsExistDragTab())
        return;
    if (m_nShowCount > 0)
        SetLastShownMarker(false);
    const int shown = ShownBound();
    // With 4 of 6 shown this gives 3, the last shown place, so the new tab is not put among the
    // hidden ones; with 4 of 4 it gives 4, which appends.
    const int p = shown < Count() ? shown - 1 : shown;
    m_nCurrentIndex = qMax(p, m_nFixedCount);
    DragDropItem();
}

void TabScene::DragDropItem()
{
    m_bDropInProgress = true;
    m_bPressedOnTab = false;
    if (!m_pDropTab)
        return;
    TabItem* pending = m_pDropTab;
    // Cleared before host code runs, so that a drag entering meanwhile or the scene's destructor
    // cannot delete the tab a second time.
    m_pDropTab = nullptr;
    QPointer<TabScene> self(this);
    const int n = InsertTab(m_nCurrentIndex, pending->GetIcon(), pending->GetText(), pending->data(256), false);
    if (n >= 0 && self) {
        SetTabToolTip(n, pending->GetToolTip());
        emit SignalTabDragAdded(n);
        if (self)
            LayoutItems();
    }
    delete pending;
}

// A drop counts as a duplicate when data and text both match a tab here; icon and tooltip are not
// compared.
bool TabScene::IsExistDragTab()
{
    if (!m_pDropTab)
        return false;
    const QVariant data = m_pDropTab->data(256);
    const QString text = m_pDropTab->GetText();
    for (TabItem* tab : qAsConst(m_tabs)) {
        if (tab->data(256) == data && tab->GetText() == text)
            return true;
    }
    return false;
}

} // namespace morvu
