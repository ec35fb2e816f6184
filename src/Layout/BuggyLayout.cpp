#include "Layout/BuggyLayout.h"

#include "controls/Menu.h"
#include "controls/ToolButton.h"
#include "ui_BuggyLayoutH.h"
#include "ui_BuggyLayoutV.h"
#include "ui_MenuSpread.h"

#include <QResizeEvent>

namespace morvu {

BuggyLayout::BuggyLayout(QWidget* parent) : BuggyLayout(Qt::Horizontal, parent) {}

BuggyLayout::BuggyLayout(Qt::Orientation orientation, QWidget* parent) : Widget(parent), m_orientation(orientation)
{
    init();
    setMargin(1, 1, 1, 1);
}

BuggyLayout::~BuggyLayout()
{
    delete m_pHForm;
    delete m_pVForm;
    delete m_pMenuForm;
    delete m_pMenuWidget;
}

void BuggyLayout::init()
{
    QToolButton* button = nullptr;
    if (m_orientation == Qt::Horizontal) {
        m_pHForm = new Ui_BuggyLayoutH;
        m_pHForm->setupUi(this);
        m_pHForm->spreadBtn->setObjectName(QStringLiteral("BuggyLayout_spreadBtn_H"));
        button = m_pHForm->spreadBtn;
    } else if (m_orientation == Qt::Vertical) {
        m_pVForm = new Ui_BuggyLayoutV;
        m_pVForm->setupUi(this);
        m_pVForm->spreadBtn->setObjectName(QStringLiteral("BuggyLayout_spreadBtn_V"));
        button = m_pVForm->spreadBtn;
    }

    // Named before the form, which only names a widget that has no name yet.
    m_pMenuWidget = new Widget;
    m_pMenuWidget->setObjectName(QStringLiteral("BuggyLayout_m_menuSparead"));
    m_pMenuForm = new Ui_MenuSpread;
    m_pMenuForm->setupUi(m_pMenuWidget);

    m_pSpreadMenu = new PlaneMenu(this);
    m_pSpreadMenu->setObjectName(QStringLiteral("BuggyLayout_m_spreadMenu"));
    m_pWidgetAction = new WidgetAction(m_pSpreadMenu);
    m_pWidgetAction->setDefaultWidget(m_pMenuWidget);
    m_pSpreadMenu->addAction(m_pWidgetAction);

    if (button) {
        button->setMenu(m_pSpreadMenu);
        button->setPopupMode(QToolButton::InstantPopup);
    }
}

QLayout* BuggyLayout::getInLayout() const
{
    if (m_pHForm)
        return m_pHForm->layout;
    if (m_pVForm)
        return m_pVForm->layout;
    return nullptr;
}

QLayout* BuggyLayout::getOutLayout() const
{
    if (m_pHForm)
        return m_pHForm->horizontalLayout;
    if (m_pVForm)
        return m_pVForm->verticalLayout;
    return nullptr;
}

QToolButton* BuggyLayout::getSpreadBtn()
{
    if (m_pHForm)
        return m_pHForm->spreadBtn;
    if (m_pVForm)
        return m_pVForm->spreadBtn;
    return nullptr;
}

bool BuggyLayout::containSpreadWidget(QWidget* widget)
{
    if (!widget)
        return false;
    for (const QPointer<QWidget>& w : qAsConst(m_spreadWidgets)) {
        if (w == widget)
            return true;
    }
    return false;
}

void BuggyLayout::setSpace(int spaceValue)
{
    if (QLayout* l = getInLayout())
        l->setSpacing(spaceValue);
}

void BuggyLayout::setSpreadSpace(int spaceValue)
{
    if (QLayout* l = getOutLayout())
        l->setSpacing(spaceValue);
}

void BuggyLayout::setMargin(int leftValue, int topValue, int rightValue, int bottomValue)
{
    QLayout* l = getInLayout();
    if (!l)
        return;
    l->setContentsMargins(leftValue, topValue, rightValue, bottomValue);
    m_pMenuForm->layout->setContentsMargins(leftValue, topValue, rightValue, bottomValue);
}

void BuggyLayout::addSpreadWidget(QWidget* cell)
{
    if (!cell)
        return;
    m_spreadWidgets.append(cell);
    updateWidget();
}

void BuggyLayout::removeSpreadWidget(QWidget* cell)
{
    for (int i = 0; i < m_spreadWidgets.size(); ++i) {
        if (m_spreadWidgets.at(i) == cell && cell) {
            m_spreadWidgets.removeAt(i);
            break;
        }
    }
    updateWidget();
}

void BuggyLayout::onSpread()
{
    QToolButton* button = getSpreadBtn();
    if (!button)
        return;
    // The button's place on the screen for a frameless window: the sum of the
    // positions up to the window.
    QPoint p;
    for (QWidget* w = button; w; w = w->isWindow() ? nullptr : w->parentWidget())
        p += w->pos();
    if (m_orientation == Qt::Horizontal)
        m_pSpreadMenu->popup(QPoint(p.x() + m_nPopXOffset, p.y() + height() + m_nPopYOffset));
    else
        m_pSpreadMenu->popup(QPoint(p.x() + width(), p.y()));
}

void BuggyLayout::setPopOffset(int xOffset, int yOffset)
{
    m_nPopXOffset = xOffset;
    m_nPopYOffset = yOffset;
}

void BuggyLayout::resizeEvent(QResizeEvent* event)
{
    if (QToolButton* button = getSpreadBtn()) {
        if (m_orientation == Qt::Horizontal)
            button->setFixedHeight(event->size().height() - m_nPopYOffset);
        else
            button->setFixedWidth(event->size().width() - m_nPopXOffset);
    }
    QWidget::resizeEvent(event);
    updateWidget();
}

void BuggyLayout::updateWidget()
{
    auto* strip = qobject_cast<QBoxLayout*>(getInLayout());
    QToolButton* button = getSpreadBtn();
    if (!strip || !button)
        return;

    // Widgets deleted while listed are dropped first, so "the last" is the
    // last one alive.
    m_spreadWidgets.removeAll(QPointer<QWidget>());
    if (m_spreadWidgets.isEmpty()) {
        button->hide();
        return;
    }

    const bool horizontal = m_orientation == Qt::Horizontal;
    const QMargins margins = strip->contentsMargins();
    const int buttonLength = horizontal ? button->width() : button->height();
    const int own = horizontal ? width() : height();
    int need = (horizontal ? margins.left() : margins.top()) + buttonLength
               + (horizontal ? margins.right() : margins.bottom());
    bool overflow = false;
    int menuLength = 0;
    QBoxLayout* menu = m_pMenuForm->layout;

    const int count = m_spreadWidgets.size();
    for (int i = 0; i < count; ++i) {
        QWidget* w = m_spreadWidgets.at(i);
        const int length = horizontal ? w->width() : w->height();
        // The menu's content is a row in both orientations, summed by width.
        const int rowLength = w->width();
        const auto toMenu = [&] {
            menu->addWidget(w);
            menuLength += rowLength;
        };
        if (overflow) {
            toMenu();
            continue;
        }
        need += length;
        const bool last = i == count - 1;
        // The last widget may use the button's room.
        const int limit = last ? need - buttonLength : need;
        if (limit > own) {
            overflow = true;
            button->show();
            toMenu();
        } else {
            strip->addWidget(w);
            if (last)
                button->hide();
        }
    }

    if (horizontal) {
        m_pSpreadMenu->setFixedWidth(menuLength + 10);
        m_pMenuWidget->setFixedWidth(menuLength + 10);
    } else {
        m_pSpreadMenu->setFixedHeight(menuLength + 10);
        m_pMenuWidget->setFixedHeight(menuLength + 10);
    }
}

} // namespace morvu
