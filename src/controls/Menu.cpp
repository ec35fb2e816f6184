/*
 * Provides actions, menus and pop-up frames that change how Qt's own link, size, paint or pass on
 * events. An Action and its tool button work in a loop: a click triggers the action, and the
 * action's changed signal copies its state back to the button. LanguageMenu reserves room with
 * blank text when an action is added and paints the picture there later. MenuBar and PlaneMenu
 * carry state between events, one for a mouse gesture and the other to keep nested events out.
 */
#include "controls/Menu.h"
#include "controls/Menu_p.h"
#include "controls/Widget.h"
#include "platform/platform_p.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace morvu {

// ---- Action ----

Action::Action(QObject* parent) : QAction(parent)
{
    InitAction();
}

Action::Action(const QString& text, QObject* parent) : QAction(text, parent)
{
    InitAction();
}

Action::Action(const QIcon& icon, const QString& text, QObject* parent) : QAction(icon, text, parent)
{
    InitAction();
}

Action::~Action()
{
    ClearLinkButton();
}

void Action::InitAction()
{
    connect(this, &QAction::changed, this, &Action::OnChanged);
}

void Action::SetLinkButton(QToolButton* button)
{
    // Dropping the old link first keeps one click to one trigger: linking the same button twice
    // would otherwise connect it twice, and a checkable action would flip and flip back.
    ClearLinkButton();
    m_pLinkButton = button;
    if (button)
        connect(button, &QAbstractButton::clicked, this, &QAction::trigger);
    // Brings the button up to date at once instead of at the action's next change. With a null
    // button nothing is copied.
    OnChanged();
}

void Action::ClearLinkButton()
{
    // Removes every connection from the button to this action, but leaves the button's connections
    // to other receivers.
    if (m_pLinkButton)
        disconnect(m_pLinkButton, nullptr, this, nullptr);
    m_pLinkButton.clear();
}

void Action::OnChanged()
{
    if (QToolButton* button = m_pLinkButton) {
        button->setText(text());
        button->setIcon(icon());
        button->setToolTip(toolTip());
        button->setStatusTip(statusTip());
        button->setWhatsThis(whatsThis());
        // Must come before setChecked, which a button that is not checkable ignores.
        button->setCheckable(isCheckable());
        // setChecked emits toggled, not clicked, so copying the state cannot trigger the action
        // again. After a click the button has already flipped itself, the trigger flips the action
        // to match, and this call changes nothing.
        button->setChecked(isChecked());
        button->setEnabled(isEnabled());
        button->setVisible(isVisible());
    }
    // An action that can no longer be chosen takes its open sub-menu with it.
    if ((!isVisible() || !isEnabled()) && menu())
        menu()->hide();
}

// ---- Menu, TitleMenu ----

Menu::Menu(QWidget* parent) : QMenu(parent) {}

Menu::Menu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

Menu::~Menu() = default;

TitleMenu::TitleMenu(QWidget* parent) : Menu(parent) {}

TitleMenu::~TitleMenu() = default;

void TitleMenu::openUserManual() {}
void TitleMenu::updateData() {}
void TitleMenu::settings() {}
void TitleMenu::about() {}

bool TitleMenu::getHelp()
{
    return true;
}

// ---- LanguageMenu ----

CLanguageAction::CLanguageAction(const QPixmap& picture, QObject* parent) : QAction(parent), m_pixLanguage(picture) {}

CLanguageAction::~CLanguageAction() = default;

QPixmap CLanguageAction::GetLanguagePicture() const
{
    return m_pixLanguage;
}

LanguageMenu::LanguageMenu(QWidget* parent) : Menu(parent) {}

LanguageMenu::LanguageMenu(const QString& title, QWidget* parent) : Menu(title, parent) {}

QAction* LanguageMenu::AddLanguageAction(const QPixmap& picture)
{
    auto* action = new CLanguageAction(picture, this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    QString blanks;
    // QMenu sizes an item by its text, so blanks make room for the picture. If each pair of blanks
    // is 8 pixels wide and the picture 20, the width goes 0, 8, 16, 24 and the loop stops at six
    // blanks. The font is read just here; a later font change does not pad the text again.
    int width = option.fontMetrics.boundingRect(QRect(), flags, blanks).width();
    while (width < picture.width()) {
        blanks += QStringLiteral("  ");
        const int wider = option.fontMetrics.boundingRect(QRect(), flags, blanks).width();
        if (wider <= width) // a font whose blanks take no room would never get there
            break;
        width = wider;
    }
    action->setText(blanks);
    addAction(action);
    return action;
}

QAction* LanguageMenu::AddLanguageAction(const QIcon& icon, const QPixmap& picture)
{
    QAction* action = AddLanguageAction(picture);
    action->setIcon(icon);
    return action;
}

void LanguageMenu::paintEvent(QPaintEvent* e)
{
    // The base class paints first so that the pictures end up on top of the item backgrounds.
    QMenu::paintEvent(e);
    QPainter painter(this);
    const QList<QAction*> all = actions();
    for (QAction* a : all) {
        auto* language = qobject_cast<CLanguageAction*>(a);
        if (!language)
            continue;
        const QRect r = actionGeometry(language);
        QStyleOptionMenuItem option;
        initStyleOption(&option, language);
        // The picture starts after the icon column, which counts as at least 12 pixels, plus a gap
        // of 5. With r.left() at 1 and no icons it starts at 18; with icons 20 wide, at 26.
        const QRect logical(QPoint(r.left() + std::max(option.maxIconWidth, 12) + 5, r.top()),
                            QPoint(r.right() - r.left(), r.bottom()));
        const QRect place = QStyle::visualRect(option.direction, r, logical);
        painter.drawPixmap(place.topLeft(), language->GetLanguagePicture());
    }
}

// ---- WidgetMenu ----

WidgetMenu::WidgetMenu(QWidget* parent) : Menu(parent) {}

// Bypasses QMenu's size, which comes from its actions; the size now comes from the widget's
// layout.
QSize WidgetMenu::sizeHint() const
{
    return QWidget::sizeHint();
}

void WidgetMenu::paintEvent(QPaintEvent* e)
{
    // QWidget's handler draws no items, so what shows is the background and the child widgets.
    QWidget::paintEvent(e);
}

// ---- MenuBar ----

MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {}

MenuBar::~MenuBar() = default;

void MenuBar::mousePressEvent(QMouseEvent* e)
{
    QMenuBar::mousePressEvent(e);
    // Decided at the press and kept until the release: a drag that starts on the empty area still
    // goes to the parent when it crosses a menu title.
    m_bEmptyAreaPressed = !actionAt(e->pos());
    // QWidget's handler ignores the press, so it goes on to the parent.
    if (m_bEmptyAreaPressed)
        QWidget::mousePressEvent(e);
}

void MenuBar::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bEmptyAreaPressed)
        QWidget::mouseMoveEvent(e);
    else
        QMenuBar::mouseMoveEvent(e);
}

void MenuBar::mouseReleaseEvent(QMouseEvent* e)
{
    QMenuBar::mouseReleaseEvent(e);
    if (m_bEmptyAreaPressed) {
        QWidget::mouseReleaseEvent(e);
        // Cleared last, since the release itself still has to follow the path of its press.
        m_bEmptyAreaPressed = false;
    }
}

// ---- PlaneMenu ----

PlaneMenu::PlaneMenu(QWidget* parent) : QMenu(parent)
{
    Init();
}

PlaneMenu::PlaneMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    Init();
}

PlaneMenu::~PlaneMenu() = default;

void PlaneMenu::Init()
{
    // Flags and translucency are set during construction, before a native window exists, because
    // translucency has to be known when that window is created.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The shared name lets a style sheet address these menus, sub-menus included, as #Menu.
    setObjectName(QStringLiteral("Menu"));
}

QAction* PlaneMenu::addMenu(PlaneMenu* menu)
{
    // Ownership does not pass to this menu; the caller still has to see to the sub-menu's
    // lifetime.
    return QMenu::addMenu(menu);
}

PlaneMenu* PlaneMenu::addMenu(const QString& title)
{
    // Creates a PlaneMenu, where QMenu's own overload would make a plain QMenu without the flags
    // set in Init. This menu is its parent and deletes it.
    auto* menu = new PlaneMenu(title, this);
    QMenu::addAction(menu->menuAction());
    return menu;
}

PlaneMenu* PlaneMenu::addMenu(const QIcon& icon, const QString& title)
{
    PlaneMenu* menu = addMenu(title);
    menu->setIcon(icon);
    return menu;
}

bool PlaneMenu::event(QEvent* e)
{
    // Events raised while this runs (winId() below may create the window) pass
    // straight through. The shadow is a property of the window class, shared
    // by every pop-up of the process, so it is taken off once.
    static bool guardOpen = true;
    static bool shadowRemoved = false;
    // The outermost call sees true and closes the guard. An event nested in it reads false, skips
    // the shadow step and restores false; the outermost call then restores true. The guard is
    // static, so it also covers events of other PlaneMenus raised meanwhile.
    const bool wasOpen = guardOpen;
    guardOpen = false;
    if (wasOpen && e->type() == QEvent::WinIdChange) {
        const WId handle = winId();
        if (!shadowRemoved) {
            shadowRemoved = true;
            platform::removePopupDropShadow(handle);
        }
    }
    const bool result = QMenu::event(e);
    guardOpen = wasOpen;
    return result;
}

// ---- FixedIconStyle ----

namespace {
// A fresh instance of the application's style: a proxy owns its base style, so
// the application's own instance cannot be handed over.
QString applicationStyleKey()
{
    QStyle* style = QApplication::style();
    return style ? style->objectName() : QString();
}
} // namespace

FixedIconStyle::FixedIconStyle(int size) : QProxyStyle(applicationStyleKey()), m_nIconSize(size) {}

FixedIconStyle::~FixedIconStyle() = default;

int FixedIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Menus take their icon size from this metric; the others still come from the base style.
    if (metric == QStyle::PM_SmallIconSize)
        return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

// ---- WidgetAction, BaseWidgetAction ----

WidgetAction::WidgetAction(QObject* parent) : QWidgetAction(parent) {}

WidgetAction::~WidgetAction() = default;

BaseWidgetAction::BaseWidgetAction(QObject* parent) : WidgetAction(parent), m_pContentWidget(new Widget)
{
    // The action has this single widget to offer, so it can appear in one menu at a time unless a
    // subclass creates more.
    setDefaultWidget(m_pContentWidget);
}

BaseWidgetAction::~BaseWidgetAction()
{
    delete m_pContentWidget;
}

// ---- MenuStyleWidget ----

MenuStyleWidget::MenuStyleWidget(QWidget* parent) : QFrame(parent)
{
    setWindowFlags(Qt::Popup);
    setFrameStyle(QFrame::NoFrame);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
}

MenuStyleWidget::~MenuStyleWidget() = default;

void MenuStyleWidget::SetContentWidget(QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!widget || !grid)
        return;
    // Adds to the grid and does not replace: a second call leaves the earlier widget in place. The
    // frame becomes the widget's parent.
    grid->addWidget(widget);
}

bool MenuStyleWidget::event(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // An open pop-up also receives presses made outside it. It is a window, so geometry() is
        // in screen coordinates and can be compared with globalPos() directly.
        if (!geometry().contains(me->globalPos())) {
            // Without this Qt may send the press again to the widget underneath, and a press on
            // the button that opened the pop-up could open it again at once.
            setAttribute(Qt::WA_NoMouseReplay);
            hide();
        }
        // Presses inside that no child accepted end here too, so they never reach QFrame's
        // handling.
        return true;
    }
    return QFrame::event(e);
}

} // namespace morvu
