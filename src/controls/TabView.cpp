/*
 * Feeds size, pixmaps and text colour from a graphics view to the tab scene it shows, and defines
 * thin tab bar, stacked and tab widgets beside it. Setters keep a copy in the view and, apart from
 * the background, hand the value on to the scene, so getters answer without asking the scene. The
 * background is painted by the view itself as a brush. Resize events keep the scene's rectangle
 * equal to the visible area.
 */
#include "controls/TabView.h"

#include "controls/TabScene.h"

#include <QResizeEvent>

namespace morvu {

TabView::TabView(TabScene* scene, QWidget* parent) : QGraphicsView(scene, parent), m_pScene(scene)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // The scene rectangle follows the viewport, so there is nothing to scroll to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TabView::~TabView() = default;

void TabView::resizeEvent(QResizeEvent* event)
{
    // A viewport of 300 by 30 gives the rectangle (0, 0, 300, 30). It is set before the base
    // handler, which works out scrolling and alignment from it.
    if (m_pScene)
        m_pScene->setSceneRect(0, 0, event->size().width(), event->size().height());
    QGraphicsView::resizeEvent(event);
}

QPixmap TabView::GetBkgroundPixmap() const
{
    return m_pmBackground;
}

void TabView::SetBkgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    // A textured brush repeats: a 40 by 20 pixmap keeps its size and tiles a larger view.
    setBackgroundBrush(QBrush(pixmap.scaled(pixmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// One name serves both classes, so the scene needs a setter spelled like the view's:
// SetArrowPixmap stores m_pmArrow, then calls m_pScene->SetArrowPixmap.
#define BRENQUIL_TABVIEW_PIXMAP(Get, Set, member)                                                                      \
  QPixmap TabView::Get() const                                                                                         \
  {                                                                                                                    \
    return member;                                                                                                     \
  }                                                                                                                    \
  void TabView::Set(const QPixmap& pixmap)                                                                             \
  {                                                                                                                    \
    member = pixmap;                                                                                                   \
    if (m_pScene)                                                                                                      \
      m_pScene->Set(pixmap);                                                                                           \
  }

BRENQUIL_TABVIEW_PIXMAP(GetArrowPixmap, SetArrowPixmap, m_pmArrow)
BRENQUIL_TABVIEW_PIXMAP(GetArrowItemSelPixmap, SetArrowItemSelPixmap, m_pmSelArrowItem)
BRENQUIL_TABVIEW_PIXMAP(GetArrowItemHoverPixmap, SetArrowItemHoverPixmap, m_pmHoverArrowItem)
BRENQUIL_TABVIEW_PIXMAP(GetArrowItemUnselPixmap, SetArrowItemUnselPixmap, m_pmUnSelArrowItem)
BRENQUIL_TABVIEW_PIXMAP(GetSelPixmap, SetSelPixmap, m_pmSel)
BRENQUIL_TABVIEW_PIXMAP(GetUnSelPixmap, SetUnSelPixmap, m_pmUnSel)
BRENQUIL_TABVIEW_PIXMAP(GetClosePixmap, SetClosePixmap, m_pmClose)
BRENQUIL_TABVIEW_PIXMAP(GetCloseHoverPixmap, SetCloseHoverPixmap, m_pmCloseHover)
BRENQUIL_TABVIEW_PIXMAP(GetTabLinePixmap, SetTabLinePixmap, m_pmTabLine)

#undef BRENQUIL_TABVIEW_PIXMAP

QColor TabView::GetTabTextColor() const
{
    return m_colorTabText;
}

void TabView::SetTabTextColor(const QColor& color)
{
    m_colorTabText = color;
    if (m_pScene)
        m_pScene->SetTabTextColor(color);
}

TabBar::TabBar(QWidget* parent) : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
}

TabBar::~TabBar() = default;

StackedWidget::StackedWidget(QWidget* parent) : QStackedWidget(parent) {}

StackedWidget::~StackedWidget() = default;

TabWidget::TabWidget(QWidget* parent) : QTabWidget(parent)
{
    auto* bar = new TabBar(this);
    // QTabWidget wants its bar replaced before the first page is added, hence in the constructor.
    setTabBar(bar);
    // Installing a bar turns expanding back on; tabs keep their size hints.
    bar->setExpanding(false);
}

TabWidget::~TabWidget() = default;

} // namespace morvu
