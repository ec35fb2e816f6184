/*
 * Maximises widgets, fills the screen with them and restores them by setting their geometry, not
 * by the window system's own states. The state and the geometry to return to are dynamic
 * properties on the widget, so separate factory objects agree about it. Entering a state saves the
 * old geometry where it has to come back, and ShowNormal() uses it up and then applies the
 * factory's own size limits. The maximise mode is held apart, for callers to read when they choose
 * a state.
 */
#include "windows/WidgetSizeFactory.h"

#include "core/CommonFunctions.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace morvu {

template class UiSingleton<WidgetMaximizeManager>;

namespace {
// FullScreenWidget::IsFullScreen() reads this property by name and compares it with 2, so the name
// and the State values must change together with it.
const char stateProperty[] = "_velk_WidgetSizeFactory_";
const char geometryProperty[] = "_velk_WidgetGeometry_";

enum State : int { Normal = 0, Maximized = 1, FullScreen = 2 };

uint stateOf(const QWidget* w)
{
    // A widget that was never given a state has no such property, which reads as 0 and so as
    // Normal.
    return w->property(stateProperty).toUInt();
}

QScreen* screenOf(const QWidget* w)
{
    QScreen* screen = w->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect availableOf(const QWidget* w)
{
    QScreen* screen = screenOf(w);
    return screen ? screen->availableGeometry() : QRect();
}

QRect screenRectOf(const QWidget* w)
{
    QScreen* screen = screenOf(w);
    return screen ? screen->geometry() : QRect();
}

void saveGeometry(QWidget* w)
{
    // pos() and move() both speak of the frame's corner, so a framed window
    // comes back where it was.
    w->setProperty(geometryProperty, QRect(w->pos(), w->size()));
}

bool touchesAvailableArea(const QRect& r)
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().intersects(r))
            return true;
    }
    // With no screen at all the rectangle counts as visible, and ShowNormal() leaves it as it is.
    return screens.isEmpty();
}
} // namespace

WidgetSizeFactory::WidgetSizeFactory() : m_restoreSizes{QSize(0, 0), QSize(10000, 10000)} {}

WidgetSizeFactory::WidgetSizeFactory(const WidgetSizeFactory& other) = default;

WidgetSizeFactory& WidgetSizeFactory::operator=(const WidgetSizeFactory& other) = default;

WidgetSizeFactory::~WidgetSizeFactory() = default;

void WidgetSizeFactory::SetWidgetSize(QWidget* w, const QSize& s, bool fixed)
{
    if (!w || s.width() < 1 || s.height() < 1)
        return;
    // Polishing may apply size limits from a style sheet. Done first, it cannot undo the size set
    // below.
    w->ensurePolished();
    if (fixed)
        w->setFixedSize(s);
    else
        w->resize(s);
}

void WidgetSizeFactory::SetWidgetGeometry(QWidget* w, const QRect& r, bool fixed)
{
    if (!w || !r.isValid())
        return;
    w->ensurePolished();
    if (fixed) {
        w->move(r.topLeft());
        // Sets minimum and maximum to the same size, so the widget cannot be resized until
        // ShowNormal() lifts the limits.
        w->setFixedSize(r.size());
    } else {
        w->setGeometry(r);
    }
}

void WidgetSizeFactory::ShowMaximized(QWidget* w)
{
    if (!w || IsMaximized(w))
        return;
    const QRect available = availableOf(w);
    if (!available.isValid())
        return;
    // Must come before the geometry changes, or the maximised rectangle would be the one restored.
    saveGeometry(w);
    SetWidgetGeometry(w, available, true);
    w->setProperty(stateProperty, int(Maximized));
    w->show();
}

void WidgetSizeFactory::ShowFullScreen(QWidget* w)
{
    ShowFullScreen(w, true);
}

void WidgetSizeFactory::ShowFullScreen(QWidget* w, bool fixed)
{
    if (!w || IsFullScreen(w))
        return;
    // When not fixed, the screen is the parent's and no geometry is saved. A widget without a
    // parent is then only shown, and its state stays.
    if (fixed) {
        saveGeometry(w);
        SetWidgetGeometry(w, screenRectOf(w), true);
        w->setProperty(stateProperty, int(FullScreen));
    } else if (QWidget* parent = w->parentWidget()) {
        SetWidgetGeometry(w, screenRectOf(parent), false);
        w->setProperty(stateProperty, int(FullScreen));
    }
    w->show();
}

void WidgetSizeFactory::ShowNormal(QWidget* w, const QSize& size)
{
    ShowNormal(w, size, true);
}

void WidgetSizeFactory::ShowNormal(QWidget* w, const QSize& size, bool fixed)
{
    if (!w)
        return;
    const QVariant saved = w->property(geometryProperty);
    QRect g = saved.isValid() ? saved.toRect() : QRect();
    w->setProperty(stateProperty, int(Normal));
    // (-1, -1) stands for no size, so the saved one is used. (0, 0) counts as given, but
    // SetWidgetSize() ignores it.
    const bool sizeGiven = size.width() >= 0 && size.height() >= 0;
    if (g.isValid()) {
        // A rectangle left on a screen that has gone is brought back onto one.
        if (!touchesAvailableArea(g))
            g = GetAvailableGeometry(g, w);
        w->move(g.topLeft());
        SetWidgetSize(w, sizeGiven ? size : g.size(), fixed);
        w->show();
        // A default QRect is not valid, which marks the saved geometry as used: a second call does
        // not move the widget back again.
        w->setProperty(geometryProperty, QRect());
    } else if (sizeGiven) {
        SetWidgetSize(w, size, fixed);
    }
    // Has to follow the sizing above, which may have fixed the size. By default the widget can
    // then range from 0 x 0 to 10000 x 10000.
    w->setMinimumSize(m_restoreSizes.at(0));
    w->setMaximumSize(m_restoreSizes.at(1));
}

void WidgetSizeFactory::setRestoreSize(const QSize& minimum, const QSize& maximum)
{
    // Negative sides become 0 and the maximum is raised to the minimum: (-5, 200) and (100, 100)
    // give (0, 200) and (100, 200).
    const QSize low = minimum.expandedTo(QSize(0, 0));
    const QSize high = maximum.expandedTo(QSize(0, 0)).expandedTo(low);
    m_restoreSizes = {low, high};
}

bool WidgetSizeFactory::IsMinimized(QWidget* w) const
{
    return w && w->isMinimized();
}

bool WidgetSizeFactory::IsMaximized(QWidget* w) const
{
    return w && w->property(stateProperty).isValid() && stateOf(w) == uint(Maximized);
}

bool WidgetSizeFactory::IsFullScreen(QWidget* w) const
{
    return w && stateOf(w) == uint(FullScreen);
}

WidgetMaximizeManager::WidgetMaximizeManager() : m_maximizeMode(MaximizeToAvailableGeometry) {}

// A copy constructor written out by hand has to name its base, or the base would be default
// constructed.
WidgetMaximizeManager::WidgetMaximizeManager(const WidgetMaximizeManager& other)
    : UiSingleton<WidgetMaximizeManager>(other),
      m_maximizeMode(other.m_maximizeMode)
{}

WidgetMaximizeManager& WidgetMaximizeManager::operator=(const WidgetMaximizeManager& other)
{
    m_maximizeMode = other.m_maximizeMode;
    return *this;
}

WidgetMaximizeManager::~WidgetMaximizeManager() = default;

void WidgetMaximizeManager::SetWidgetMaximizeMode(WidgetMaximizeMode mode)
{
    m_maximizeMode = mode;
}

WidgetMaximizeMode WidgetMaximizeManager::GetWidgetMaximizeMode() const
{
    return m_maximizeMode;
}

} // namespace morvu
