#ifndef BRENQUIL_CONTROLS_TABVIEW_H
#define BRENQUIL_CONTROLS_TABVIEW_H

#include "brenquil_global.h"

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace morvu {

class TabScene;

// Shows a TabScene (which it does not own): gives it its size on every resize
// and carries the strip's images and text colour as properties for style
// sheets, passing each on to the scene, which uses it at its next layout.
class BRENQUIL_EXPORT TabView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBkgroundPixmap WRITE SetBkgroundPixmap)
    Q_PROPERTY(QPixmap m_pmArrow READ GetArrowPixmap WRITE SetArrowPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ GetArrowItemSelPixmap WRITE SetArrowItemSelPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ GetArrowItemHoverPixmap WRITE SetArrowItemHoverPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ GetArrowItemUnselPixmap WRITE SetArrowItemUnselPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ GetSelPixmap WRITE SetSelPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ GetUnSelPixmap WRITE SetUnSelPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ GetClosePixmap WRITE SetClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ GetCloseHoverPixmap WRITE SetCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ GetTabLinePixmap WRITE SetTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ GetTabTextColor WRITE SetTabTextColor)
public:
    TabView(TabScene* scene, QWidget* parent);
    ~TabView() override;

    QPixmap GetBkgroundPixmap() const;
    void SetBkgroundPixmap(const QPixmap& pixmap);
    QPixmap GetArrowPixmap() const;
    void SetArrowPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemSelPixmap() const;
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemHoverPixmap() const;
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemUnselPixmap() const;
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    QPixmap GetSelPixmap() const;
    void SetSelPixmap(const QPixmap& pixmap);
    QPixmap GetUnSelPixmap() const;
    void SetUnSelPixmap(const QPixmap& pixmap);
    QPixmap GetClosePixmap() const;
    void SetClosePixmap(const QPixmap& pixmap);
    QPixmap GetCloseHoverPixmap() const;
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    QPixmap GetTabLinePixmap() const;
    void SetTabLinePixmap(const QPixmap& pixmap);
    QColor GetTabTextColor() const;
    void SetTabTextColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<TabScene> m_pScene;
    QPixmap m_pmBackground;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorTabText;
};

// Qt's tab bar for class selectors (morvu--TabBar): tabs keep their size
// hints and long titles are cut at the right.
class BRENQUIL_EXPORT TabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;
};

class BRENQUIL_EXPORT StackedWidget : public QStackedWidget
{
    Q_OBJECT
public:
    explicit StackedWidget(QWidget* parent = nullptr);
    ~StackedWidget() override;
};

// A tab widget whose tab bar is a TabBar.
class BRENQUIL_EXPORT TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget* parent = nullptr);
    ~TabWidget() override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_TABVIEW_H
