#ifndef BRENQUIL_CONTROLS_MENU_H
#define BRENQUIL_CONTROLS_MENU_H

#include "brenquil_global.h"
#include "core/DataHolders.h"

#include <QAction>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QString>
#include <QToolButton>
#include <QWidgetAction>

namespace morvu {

class Widget;

// An action that carries key/value pairs and can mirror itself onto a tool
// button, so that the button and a menu entry share one action: a click on the
// button triggers the action, and every change of the action shows on the button.
class BRENQUIL_EXPORT Action : public QAction, public MultiPairData
{
    Q_OBJECT
public:
    explicit Action(QObject* parent);
    Action(const QString& text, QObject* parent);
    Action(const QIcon& icon, const QString& text, QObject* parent);
    ~Action() override;

    // Drops any previous link first; the button is held weakly.
    void SetLinkButton(QToolButton* button);
    void ClearLinkButton();

private Q_SLOTS:
    void OnChanged();

private:
    void InitAction();

    QPointer<QToolButton> m_pLinkButton;
};

// The toolkit's plain menu, for style sheets to select as morvu--Menu.
class BRENQUIL_EXPORT Menu : public QMenu
{
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);
    Menu(const QString& title, QWidget* parent);
    ~Menu() override;
};

// A menu whose entries show one picture each (a language's flag or name
// image) in place of their text.
class BRENQUIL_EXPORT LanguageMenu : public Menu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);
    LanguageMenu(const QString& title, QWidget* parent);

    // The entry's text is blanks as wide as the picture, so the menu makes room
    // for it; the picture is drawn over that room.
    QAction* AddLanguageAction(const QPixmap& picture);
    QAction* AddLanguageAction(const QIcon& icon, const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A menu that only hosts child widgets: it sizes and paints as a plain widget.
class BRENQUIL_EXPORT WidgetMenu : public Menu
{
    Q_OBJECT
public:
    explicit WidgetMenu(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The menu of a main window's title bar.
class BRENQUIL_EXPORT TitleMenu : public Menu
{
    Q_OBJECT
public:
    explicit TitleMenu(QWidget* parent = nullptr);
    ~TitleMenu() override;

private Q_SLOTS:
    void openUserManual();
    void updateData();
    void settings();
    void about();

private:
    bool getHelp();
};

// A menu bar whose empty area passes presses on to its parent, so a frameless
// window can be dragged by it.
class BRENQUIL_EXPORT MenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit MenuBar(QWidget* parent = nullptr);
    ~MenuBar() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    bool m_bEmptyAreaPressed = false;
};

// The frameless, translucent pop-up menu ("Menu" in style sheets). The first
// one to get a native window takes the system's drop shadow off pop-ups.
class BRENQUIL_EXPORT PlaneMenu : public QMenu
{
    Q_OBJECT
public:
    explicit PlaneMenu(QWidget* parent = nullptr);
    PlaneMenu(const QString& title, QWidget* parent);
    ~PlaneMenu() override;

    using QMenu::addMenu;
    QAction* addMenu(PlaneMenu* menu);
    PlaneMenu* addMenu(const QString& title);
    PlaneMenu* addMenu(const QIcon& icon, const QString& title);

protected:
    bool event(QEvent* e) override;

private:
    void Init();
};

// Fixes the size of menu icons; every other metric is the base style's.
class BRENQUIL_EXPORT FixedIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit FixedIconStyle(int size = 24);
    ~FixedIconStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_nIconSize;
};

// The toolkit's widget action, for hosts that put their own widget in a menu.
class BRENQUIL_EXPORT WidgetAction : public QWidgetAction
{
    Q_OBJECT
public:
    explicit WidgetAction(QObject* parent);
    ~WidgetAction() override;
};

// A widget action with an empty Widget (defaultWidget()) for the host to fill.
class BRENQUIL_EXPORT BaseWidgetAction : public WidgetAction
{
public:
    explicit BaseWidgetAction(QObject* parent);
    ~BaseWidgetAction() override;

private:
    Widget* m_pContentWidget;
};

// A pop-up frame around one widget. A press outside it closes it without
// reaching what lies under the mouse.
class BRENQUIL_EXPORT MenuStyleWidget : public QFrame
{
    Q_OBJECT
public:
    explicit MenuStyleWidget(QWidget* parent = nullptr);
    ~MenuStyleWidget() override;

    void SetContentWidget(QWidget* widget);

protected:
    bool event(QEvent* e) override;
};

} // namespace morvu

#endif // BRENQUIL_CONTROLS_MENU_H
