#ifndef BRENQUIL_WINDOWS_WIDGETSIZEFACTORY_H
#define BRENQUIL_WINDOWS_WIDGETSIZEFACTORY_H

#include "brenquil_global.h"
#include "core/UiSingleton.h"

#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace morvu {

// Maximises a window to its screen's available area, shows it over the whole
// screen and restores it by moving and sizing the window itself; Qt's native
// window state is never touched (isMaximized() stays false). The state and the
// geometry to restore live in the window's dynamic properties
// "_velk_WidgetSizeFactory_" (0 normal, 1 maximised, 2 full screen) and
// "_velk_WidgetGeometry_", so every factory acting on one window sees the same
// state; only the restore sizes belong to the factory.
//
// The saved rectangle is the window's position (for a framed window, the
// corner of its frame) and its size. A saved rectangle that no longer touches
// any screen's available area is moved back onto one when restored. A
// maximised window is not re-fitted when the available area changes later.
class BRENQUIL_EXPORT WidgetSizeFactory
{
public:
    WidgetSizeFactory();
    WidgetSizeFactory(const WidgetSizeFactory& other);
    WidgetSizeFactory& operator=(const WidgetSizeFactory& other);
    virtual ~WidgetSizeFactory();

    void ShowMaximized(QWidget* w);
    // size (-1, -1) restores the saved size.
    void ShowNormal(QWidget* w, const QSize& size);
    void ShowFullScreen(QWidget* w);

    // Minimum and maximum size applied at the end of every restore; defaults
    // 0x0 and 10000x10000. Negative sizes are clamped to 0 and the maximum is
    // widened to the minimum where it is smaller.
    void setRestoreSize(const QSize& minimum, const QSize& maximum);

    bool IsMinimized(QWidget* w) const;
    bool IsMaximized(QWidget* w) const;
    bool IsFullScreen(QWidget* w) const;

protected:
    void ShowNormal(QWidget* w, const QSize& size, bool fixed);
    void ShowFullScreen(QWidget* w, bool fixed);

private:
    void SetWidgetSize(QWidget* w, const QSize& s, bool fixed);
    void SetWidgetGeometry(QWidget* w, const QRect& r, bool fixed);

    QVector<QSize> m_restoreSizes;
};

enum WidgetMaximizeMode : int { MaximizeToAvailableGeometry = 0, MaximizeToFullScreen = 1 };

class WidgetMaximizeManager;
extern template class BRENQUIL_EXPORT UiSingleton<WidgetMaximizeManager>;

// What a double click on a title bar does: maximise (0, and every value but 1)
// or show full screen (1). Set by the host; the toolkit only reads it.
class BRENQUIL_EXPORT WidgetMaximizeManager : public UiSingleton<WidgetMaximizeManager>
{
    friend class UiSingleton<WidgetMaximizeManager>;

public:
    WidgetMaximizeManager(const WidgetMaximizeManager& other);
    WidgetMaximizeManager& operator=(const WidgetMaximizeManager& other);
    ~WidgetMaximizeManager() override;

    void SetWidgetMaximizeMode(WidgetMaximizeMode mode);
    WidgetMaximizeMode GetWidgetMaximizeMode() const;

private:
    WidgetMaximizeManager();

    WidgetMaximizeMode m_maximizeMode;
};

} // namespace morvu

#endif // BRENQUIL_WINDOWS_WIDGETSIZEFACTORY_H
