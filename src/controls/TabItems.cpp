/*
 * Draws the tabs, the overflow arrow and the strip behind them, and turns hover, press and drop
 * events into signals for the scene. A tab has an empty bounding rectangle until it is in a
 * TabScene and UpdateGeometry has measured it. Painting also decides where the close button is,
 * and the hover and press handlers test against that rectangle. A dragged tab travels as dynamic
 * properties on a QMimeData, which TabDragRecord reads back with a default for whatever is
 * missing. The items change their own flags and emit; order and removal are left to the receiver.
 */
#include "TabItems_p.h"

#include "controls/TabScene.h"

#include <QDrag>
#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace morvu {

namespace {
TabDragRunner g_dragRunner = nullptr;

// A null scene, or one that is not a TabScene, counts as a row. The const_cast is there because
// GetLayoutDirect is not const.
bool isColumn(const QGraphicsScene* scene)
{
    const auto* tabScene = qobject_cast<const TabScene*>(scene);
    return tabScene && const_cast<TabScene*>(tabScene)->GetLayoutDirect() == TabScene::Vertical;
}

// A brush of the pixmap at its own size.
QBrush pixmapBrush(const QPixmap& pixmap)
{
    return QBrush(pixmap);
}
} // namespace

bool TabDragRecord::IsValid(const QMimeData* mime)
{
    // A drag is recognised by its data property, so one whose TabItemData is an invalid QVariant
    // is refused as well.
    return mime && mime->property("TabItemData").isValid();
}

QString TabDragRecord::Text(const QMimeData* mime)
{
    const QVariant v = mime ? mime->property("TabItemText") : QVariant();
    return v.type() == QVariant::String ? v.toString() : QString();
}

QVariant TabDragRecord::Data(const QMimeData* mime)
{
    return mime ? mime->property("TabItemData") : QVariant();
}

int TabDragRecord::Index(const QMimeData* mime)
{
    const QVariant v = mime ? mime->property("TabItemIndex") : QVariant();
    bool ok = false;
    // toInt on an invalid or non-numeric value clears ok, which turns into -1, so 0 stays a real
    // index.
    const int index = v.toInt(&ok);
    return ok ? index : -1;
}

QString TabDragRecord::Tips(const QMimeData* mime)
{
    const QVariant v = mime ? mime->property("TabItemTips") : QVariant();
    return v.type() == QVariant::String ? v.toString() : QString();
}

QIcon TabDragRecord::Icon(const QMimeData* mime)
{
    if (!mime || !mime->hasImage())
        return QIcon();
    const QVariant v = mime->imageData();
    // The drag source stores a QIcon as the image data, not a QImage or QPixmap, so an image of
    // another type yields an empty icon.
    return v.userType() == qMetaTypeId<QIcon>() ? v.value<QIcon>() : QIcon();
}

void SetTabDragRunner(TabDragRunner runner)
{
    g_dragRunner = runner;
}

TabDragOutcome RunTabDrag(QDrag* drag)
{
    if (g_dragRunner)
        return g_dragRunner(drag);
    // exec runs a nested event loop in which the drag object can be destroyed, so the target is
    // read through a guard and is null in that case.
    QPointer<QDrag> guard(drag);
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    return {action, guard ? guard->target() : nullptr};
}

TabItem::TabItem(const QIcon& icon, const QString& text) : m_strText(text), m_icon(icon)
{
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

TabItem::~TabItem() = default;

void TabItem::SetSeparatorFlag(bool shown)
{
    m_bDropMarker = shown;
    // In a row, front draws the bar at the left edge, so the flag is set for right to left, where
    // the left edge is the trailing one.
    m_bDropFront = m_nLayoutDirection != Qt::LeftToRight;
    update();
}

bool TabItem::InColumn() const
{
    return isColumn(scene());
}

void TabItem::UpdateGeometry()
{
    QRectF r;
    auto* tabScene = qobject_cast<TabScene*>(scene());
    if (tabScene) {
        if (tabScene->GetLayoutDirect() == TabScene::Vertical) {
            r = QRectF(0, 0, 43, 56);
        } else {
            // With an icon and a text 50 pixels wide this gives 72 + 50 + 10 = 132; without the
            // icon it is 40 + 50 + 10 = 100.
            double w = m_icon.isNull() ? 40 : 72;
            if (!m_strText.isEmpty())
                w += QFontMetrics(tabScene->font()).horizontalAdvance(m_strText) + 10;
            r = QRectF(0, 0, w, 51);
        }
    }
    if (r != m_rectBound) {
        // The scene must be told before the bounds change, since it still indexes the item under
        // the old rectangle.
        prepareGeometryChange();
        m_rectBound = r;
    }
}

QRectF TabItem::boundingRect() const
{
    return m_rectBound;
}

// The cache and the key belong to one source and must be passed as a pair. cacheKey changes with
// the pixmap's contents, so a new close image is rescaled once, at the next paint that needs it.
// Callers rule out a null source first.
const QPixmap& TabItem::Scaled12(const QPixmap& source, QPixmap& cache, qint64& key) const
{
    // Scaling a large pixmap on every paint is the expensive part of a tab.
    if (key != source.cacheKey() || cache.isNull()) {
        cache = source.scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        key = source.cacheKey();
    }
    return cache;
}

void TabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF br = boundingRect();
    // Hit tests use this rectangle, so before the first paint no point is inside it. A tab 132
    // wide gets x = 115 and y = 2; the right-to-left branch below replaces it.
    m_rectClose = QRectF(br.width() - 12 - 5, 2, 12, 12);
    const QPixmap& background = m_bSelected ? m_pmSel : m_pmUnSel;
    painter->setPen(Qt::NoPen);

    // Reads m_rectClose when it is called, so the call has to follow the right-to-left adjustment.
    // An unselected tab shows the button just while it is hovered, and the hover image is painted
    // over the selected one.
    const auto drawClose = [&] {
        if (!m_bCloseVisible)
            return;
        if (m_bSelected && !m_pmClose.isNull())
            painter->drawPixmap(m_rectClose.topLeft(), Scaled12(m_pmClose, m_pmCloseScaled, m_nCloseKey));
        if (m_bCloseHover && !m_pmCloseHover.isNull())
            painter->drawPixmap(m_rectClose.topLeft(),
                                Scaled12(m_pmCloseHover, m_pmCloseHoverScaled, m_nCloseHoverKey));
    };

    if (InColumn()) {
        if (!background.isNull())
            painter->fillRect(br, pixmapBrush(background));
        if (!m_icon.isNull())
            painter->drawPixmap(5, 12, m_icon.pixmap(32, 32));
        if (m_bDropMarker) {
            const QRectF bar =
                m_bDropFront ? QRectF(2, -1.5, br.width(), 3) : QRectF(2, br.height() - 1.5, br.width(), 3);
            painter->fillRect(bar, QColor(0, 0, 255));
        }
        drawClose();
        return;
    }

    if (!background.isNull())
        painter->fillRect(br.adjusted(3, 0, -5, 0), pixmapBrush(background));
    const bool rtl = m_nLayoutDirection == Qt::RightToLeft;
    int textX = 18;
    if (!rtl) {
        if (!m_icon.isNull()) {
            painter->drawPixmap(18, 5, m_icon.pixmap(32, 32));
            textX = 60;
        }
    } else {
        if (!m_icon.isNull())
            painter->drawPixmap(static_cast<int>(br.x() + br.width() - 18 - 32), 5, m_icon.pixmap(32, 32));
        m_rectClose = QRectF(br.x() + 5, 2, 12, 12);
    }
    if (!m_strText.isEmpty()) {
        if (scene())
            painter->setFont(scene()->font());
        painter->setPen(QPen(QBrush(m_bSelected ? QColor(255, 255, 255) : m_colorText), 4));
        painter->drawText(QPointF(textX, 25), m_strText);
        painter->setPen(Qt::NoPen);
    }
    drawClose();
    if (!m_pmTabLine.isNull()) {
        const int x = rtl ? static_cast<int>(br.x() - 2) : static_cast<int>(br.x() + br.width() - 2);
        painter->fillRect(QRect(x, static_cast<int>(br.y() + 6), 2, 30), pixmapBrush(m_pmTabLine));
    }
    if (m_bDropMarker) {
        const QRectF bar =
            m_bDropFront ? QRectF(-1.5, -6, 3, br.height()) : QRectF(br.width() - 1.5, -6, 3, br.height());
        painter->fillRect(bar, QColor(0, 0, 255));
    }
}

void TabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* e)
{
    if (!TabDragRecord::IsValid(e->mimeData())) {
        e->ignore();
        return;
    }
    m_bDropMarker = true;
    update();
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void TabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* e)
{
    if (!TabDragRecord::IsValid(e->mimeData())) {
        e->ignore();
        return;
    }
    m_bDropMarker = false;
    update();
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void TabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* e)
{
    if (!TabDragRecord::IsValid(e->mimeData())) {
        e->ignore();
        return;
    }
    const double x = e->pos().x();
    const double half = boundingRect().width() / 2;
    bool front = m_bDropFront;
    // Left to right, x below the middle means insertion before this tab: on a width of 100, 49 is
    // front and 50 is not. A fixed tab reports false, so the dropped tab goes behind it.
    if (m_nLayoutDirection == Qt::LeftToRight)
        front = !m_bFixed && x < half;
    else if (m_nLayoutDirection == Qt::RightToLeft)
        front = !(!m_bFixed && x > half);
    if (front != m_bDropFront) {
        m_bDropFront = front;
        update();
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void TabItem::dropEvent(QGraphicsSceneDragDropEvent* e)
{
    m_bDropMarker = false;
    if (TabDragRecord::IsValid(e->mimeData())) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
        // The scene and its listeners run inside this emit and may destroy the tab, so nothing of
        // it is touched until the guard has been checked.
        QPointer<TabItem> self(this);
        emit SignalDragDropItem(TabDragRecord::Index(e->mimeData()), m_bDropFront);
        if (!self)
            return;
    } else {
        e->ignore();
    }
    update();
}

void TabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* e)
{
    const bool hover = m_rectClose.contains(e->pos());
    if (hover != m_bCloseHover) {
        m_bCloseHover = hover;
        update();
    }
}

void TabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (m_bCloseHover) {
        m_bCloseHover = false;
        update();
    }
}

void TabItem::mousePressEvent(QGraphicsSceneMouseEvent* e)
{
    if (m_bCloseVisible && m_rectClose.contains(e->pos())) {
        emit SignalCloseTabItem();
        return;
    }
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

ArrowItem::ArrowItem()
{
    setAcceptHoverEvents(true);
}

ArrowItem::~ArrowItem() = default;

void ArrowItem::UpdateGeometry()
{
    const QRectF r = isColumn(scene()) ? QRectF(0, 0, 41, 17) : QRectF(0, 0, 17, 41);
    if (r != m_rectBound) {
        prepareGeometryChange();
        m_rectBound = r;
    }
}

QRectF ArrowItem::boundingRect() const
{
    return m_rectBound;
}

void ArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(Qt::NoPen);
    const QPixmap& pm = m_bSelected ? m_pmSel : (m_bHover ? m_pmHover : m_pmUnsel);
    if (!pm.isNull())
        painter->fillRect(boundingRect(), pixmapBrush(pm));
}

void ArrowItem::OnMenuHide()
{
    m_bSelected = false;
    m_bMenuClosed = true;
    update();
}

void ArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    m_bHover = true;
    update();
}

void ArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    m_bHover = false;
    update();
}

// The base handler is not called because it would ignore the press on an item that is neither
// movable nor selectable, and the release would then not be delivered here.
void ArrowItem::mousePressEvent(QGraphicsSceneMouseEvent*)
{
    m_bPressed = true;
    update();
}

void ArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    // These flags keep the click that closed the menu from opening it again.
    if (m_bMenuClosed && m_bMenuOpen) {
        m_bPressed = m_bSelected = m_bMenuOpen = m_bMenuClosed = false;
        return;
    }
    if (!m_bMenuClosed && m_bMenuOpen) {
        m_bPressed = m_bSelected = false;
        return;
    }
    // On a first click both menu flags are false, so m_bMenuOpen is set and the signal opens the
    // menu. Hiding the menu sets m_bMenuClosed, and the next release then finds both set and
    // clears them.
    if (m_bPressed) {
        m_bSelected = false;
        m_bMenuOpen = true;
        m_bPressed = false;
        emit SignalArrowClicked();
    } else {
        m_bPressed = m_bSelected = false;
    }
}

TabBarBackgroundItem::TabBarBackgroundItem(double width, double height) : m_dWidth(width), m_dHeight(height) {}

TabBarBackgroundItem::~TabBarBackgroundItem() = default;

QRectF TabBarBackgroundItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

// Draws nothing: the item is there to receive drags where no tab lies.
void TabBarBackgroundItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

void TabBarBackgroundItem::SetWidth(double width)
{
    if (width == m_dWidth)
        return;
    prepareGeometryChange();
    m_dWidth = width;
}

void TabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent* e)
{
    const double along = isColumn(scene()) ? e->pos().y() : e->pos().x();
    if (along < 20 || !TabDragRecord::IsValid(e->mimeData())) {
        e->ignore();
        return;
    }
    emit SignalDragEnter();
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void TabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent* e)
{
    if (!TabDragRecord::IsValid(e->mimeData())) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::MoveAction);
    e->accept();
    // The index is the tab's place in the bar it was dragged from, or -1 if the record has none.
    emit SignalDrop(TabDragRecord::Index(e->mimeData()));
}

} // namespace morvu
