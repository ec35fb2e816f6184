/*
 * Builds a tool box whose pages expand and collapse independently of each other. CustomToolBox
 * keeps an ordered list of pages in its private object, each pairing a title button with the
 * caller's widget, and lays them out itself instead of using QToolBox's items. The button's
 * selected flag is the record of whether a page is expanded. A click by itself only emits signals;
 * the page changes when SetExpandOrCollapseIndex or its widget counterpart is called. Pages leave
 * the list through RemoveByAddress, on request or when their widget is destroyed.
 */
#include "controls/ToolBox.h"
#include "brenquil_logging_p.h"
#include "controls/ToolBox_p.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolBox>
#include <QVBoxLayout>

namespace morvu {

// ---- ToolBox ----

ToolBox::ToolBox(QWidget* parent) : QToolBox(parent) {}

ToolBox::~ToolBox() = default;

void ToolBox::itemInserted(int index)
{
    QToolBox::itemInserted(index);
    // CustomToolBox::InsertItem calls this hook by hand, so the signal covers its pages as well.
    emit SingnalItemInserted(index);
}

// ---- CToolBoxButton ----

CToolBoxButton::CToolBoxButton(QWidget* parent) : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Clicking or tabbing never moves keyboard focus to a title.
    setFocusPolicy(Qt::NoFocus);
}

CToolBoxButton::~CToolBoxButton() = default;

bool CToolBoxButton::IsSelected() const
{
    return m_bSelected;
}

// Sets the flag only. The caller shows or hides the page widget and repaints the button.
void CToolBoxButton::SetSelected(bool selected)
{
    m_bSelected = selected;
}

QSize CToolBoxButton::sizeHint() const
{
    QSize iconPart(8, 8);
    if (!icon().isNull()) {
        const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        iconPart = QSize(s + 10, s + 8);
    }
    const QSize textPart = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    const QSize total(iconPart.width() + textPart.width(), std::max(iconPart.height(), textPart.height()));
    return total.expandedTo(QApplication::globalStrut());
}

// Matters mainly for the width: the vertical policy Minimum already keeps a layout from going
// below sizeHint's height. Without an icon the invalid size lets the title shrink freely; a 16
// pixel icon keeps 24 pixels.
QSize CToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
    return QSize(s + 8, s + 8);
}

void CToolBoxButton::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e)
    QPainter painter(this);
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_bSelected)
        option.state |= QStyle::State_Selected;
    option.text = text();
    option.icon = icon();
    // The style is given the box, not the button, as the widget, so it can apply what is set for
    // the tool box's tabs.
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

// ---- CustomToolBoxPrivate ----

CustomToolBoxPrivate::CustomToolBoxPrivate(CustomToolBox* owner) : m_pOwner(owner) {}

// Guards QList::at(), which must not get an index out of range. The -1 of a failed lookup is
// refused too.
bool CustomToolBoxPrivate::IsValid(int index) const
{
    return index >= 0 && index < m_pages.size();
}

int CustomToolBoxPrivate::IndexOfButton(const QAbstractButton* button) const
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).button == button)
            return i;
    }
    return -1;
}

void CustomToolBoxPrivate::RebuildLayout()
{
    // A widget holds one layout at a time, so the old one must go before the new one is made.
    // Deleting a layout leaves its widgets alive.
    delete m_pLayout;
    m_pLayout = new QVBoxLayout(m_pOwner);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    for (const Page& page : qAsConst(m_pages)) {
        m_pLayout->addWidget(page.button);
        if (page.widget)
            m_pLayout->addWidget(page.widget);
    }
}

void CustomToolBoxPrivate::RefreshBackgroundRoles()
{
    for (const Page& page : qAsConst(m_pages)) {
        // Titles that already have the role are skipped, which saves a repaint.
        if (page.button->backgroundRole() != QPalette::Window) {
            page.button->setBackgroundRole(QPalette::Window);
            page.button->update();
        }
    }
}

void CustomToolBoxPrivate::RemoveByAddress(const QObject* address)
{
    // Runs backwards so that removeAt() does not shift entries still to be checked.
    for (int i = m_pages.size() - 1; i >= 0; --i) {
        const Page page = m_pages.at(i);
        if (page.address != address)
            continue;
        // A dying widget leaves the layout by itself (as a child going away);
        // only a living one is taken out here.
        if (QWidget* widget = page.widget)
            m_pLayout->removeWidget(widget);
        // deleteLater() leaves the button alive until the event loop gets to it, so it must vanish
        // from view and layout now.
        page.button->hide();
        m_pLayout->removeWidget(page.button);
        page.button->deleteLater();
        m_pages.removeAt(i);
    }
}

// ---- CustomToolBox ----

CustomToolBox::CustomToolBox(QWidget* parent) : ToolBox(parent), d(new CustomToolBoxPrivate(this))
{
    // Pages are laid out by this class alone.
    delete layout();
    d->m_pLayout = new QVBoxLayout(this);
    d->m_pLayout->setContentsMargins(0, 0, 0, 0);
    d->m_pLayout->setSpacing(0);
    setBackgroundRole(QPalette::Button);
}

CustomToolBox::~CustomToolBox()
{
    // The page widgets die as children after this: they must not call back.
    for (const CustomToolBoxPrivate::Page& page : qAsConst(d->m_pages)) {
        if (page.widget)
            disconnect(page.widget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    }
    // The private object has no QObject parent and is deleted by hand. The layout and the title
    // buttons are children of the box and go with it.
    delete d;
    d = nullptr;
}

int CustomToolBox::AddItem(QWidget* widget, const QString& text)
{
    return InsertItem(-1, widget, QIcon(), text);
}

int CustomToolBox::AddItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(-1, widget, icon, text);
}

int CustomToolBox::InsertItem(int index, QWidget* widget, const QString& text)
{
    return InsertItem(index, widget, QIcon(), text);
}

// Inserts before the page at index, or appends when no such page exists, and returns the place
// taken. With three pages, 1 goes before the second, while 3 and -1 both append and return 3. A
// null widget gives -1 and adds nothing.
int CustomToolBox::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    if (!widget)
        return -1;
    connect(widget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    // New pages start collapsed, matching the button's unselected flag. The explicit hide also
    // keeps the layout from showing the widget when it adopts it.
    widget->hide();

    auto* button = new CToolBoxButton(this);
    button->setObjectName(QStringLiteral("velk_CustomToolBox_toolboxbutton"));
    connect(button, &QAbstractButton::clicked, this, &CustomToolBox::OnButtonClicked);
    button->setText(text);
    button->setIcon(icon);

    CustomToolBoxPrivate::Page page;
    page.button = button;
    page.widget = widget;
    page.address = widget;

    if (d->IsValid(index)) {
        d->m_pages.insert(index, page);
        d->RebuildLayout();
        // A child created while the box is already on screen stays hidden until it is shown.
        button->show();
        d->RefreshBackgroundRoles();
        itemInserted(index);
        return index;
    }
    const int count = d->m_pages.size();
    d->m_pages.append(page);
    d->m_pLayout->addWidget(button);
    d->m_pLayout->addWidget(widget);
    button->show();
    d->RefreshBackgroundRoles();
    itemInserted(count);
    return count;
}

// The widget is not deleted: it stays a hidden child of the box, which will delete it unless the
// caller gives it another parent. Later pages move down by one.
void CustomToolBox::RemoveItem(int index)
{
    if (!d->IsValid(index))
        return;
    QWidget* widget = d->m_pages.at(index).widget;
    if (!widget)
        return;
    // The widget lives on, and its later destruction must not reach the page list.
    disconnect(widget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    // Back to a plain child, hidden. setParent hides only on a change of
    // parent, and the widget is ours already, so it is hidden here.
    widget->setParent(this);
    widget->hide();
    d->RemoveByAddress(widget);
    itemRemoved(index);
}

int CustomToolBox::GetItemCount() const
{
    return d->m_pages.size();
}

void CustomToolBox::SetExpandOrCollapseIndex(int index, bool expand)
{
    if (!d->IsValid(index))
        return;
    const CustomToolBoxPrivate::Page& page = d->m_pages.at(index);
    // No change means no signal, so a slot that repeats the same request does not loop.
    if (page.button->IsSelected() == expand)
        return;
    if (page.widget)
        page.widget->setVisible(expand);
    page.button->SetSelected(expand);
    page.button->update();
    d->RefreshBackgroundRoles();
    // Emitted last, with flag and widget in agreement. The page reference must not be used after
    // this, since a slot may change the list.
    emit SignalExpandOrCollapse(index, expand);
}

void CustomToolBox::SetExpandOrCollapseWidget(QWidget* widget, bool expand)
{
    const int index = IndexOf(widget);
    if (index < 0) {
        qCWarning(lcControls, "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    SetExpandOrCollapseIndex(index, expand);
}

// Reads the flag rather than the widget's visibility, so the answer holds while the box itself is
// hidden.
bool CustomToolBox::IsExpanded(int index) const
{
    return d->IsValid(index) && d->m_pages.at(index).button->IsSelected();
}

QWidget* CustomToolBox::GetWidget(int index) const
{
    return d->IsValid(index) ? d->m_pages.at(index).widget.data() : nullptr;
}

// Compares stored addresses and gives the first match if a widget was added twice.
int CustomToolBox::IndexOf(QWidget* widget) const
{
    if (!widget)
        return -1;
    for (int i = 0; i < d->m_pages.size(); ++i) {
        if (d->m_pages.at(i).address == widget)
            return i;
    }
    return -1;
}

void CustomToolBox::SetItemEnabled(int index, bool enabled)
{
    if (!d->IsValid(index))
        return;
    const CustomToolBoxPrivate::Page& page = d->m_pages.at(index);
    page.button->setEnabled(enabled);
    if (page.widget)
        page.widget->setEnabled(enabled);
}

bool CustomToolBox::IsItemEnabled(int index) const
{
    return d->IsValid(index) && d->m_pages.at(index).button->isEnabled();
}

// The expanded flag is left alone: a page hidden while expanded comes back expanded, and a
// collapsed one shows only its title.
void CustomToolBox::SetItemVisible(int index, bool visible)
{
    if (!d->IsValid(index))
        return;
    const CustomToolBoxPrivate::Page& page = d->m_pages.at(index);
    page.button->setVisible(visible);
    if (page.widget)
        page.widget->setVisible(visible && page.button->IsSelected());
}

// Follows QWidget::isVisible(), so it is also false while the box or one of its parents is not
// shown.
bool CustomToolBox::IsItemVisible(int index) const
{
    return d->IsValid(index) && d->m_pages.at(index).button->isVisible();
}

// Touches the title only; an expanded widget stays in view without it.
void CustomToolBox::SetItemTitleVisible(int index, bool visible)
{
    if (d->IsValid(index))
        d->m_pages.at(index).button->setVisible(visible);
}

void CustomToolBox::SetItemText(int index, const QString& text)
{
    if (d->IsValid(index))
        d->m_pages.at(index).button->setText(text);
}

QString CustomToolBox::GetItemText(int index) const
{
    return d->IsValid(index) ? d->m_pages.at(index).button->text() : QString();
}

void CustomToolBox::SetItemIcon(int index, const QIcon& icon)
{
    if (d->IsValid(index))
        d->m_pages.at(index).button->setIcon(icon);
}

QIcon CustomToolBox::GetItemIcon(int index) const
{
    return d->IsValid(index) ? d->m_pages.at(index).button->icon() : QIcon();
}

void CustomToolBox::SetItemToolTip(int index, const QString& toolTip)
{
    if (d->IsValid(index))
        d->m_pages.at(index).button->setToolTip(toolTip);
}

QString CustomToolBox::GetItemToolTip(int index) const
{
    return d->IsValid(index) ? d->m_pages.at(index).button->toolTip() : QString();
}

void CustomToolBox::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::StyleChange && d)
        d->RefreshBackgroundRoles();
    // Goes straight to QFrame, passing over QToolBox's handler, which looks after QToolBox's own
    // pages.
    QFrame::changeEvent(e);
}

void CustomToolBox::OnButtonClicked()
{
    auto* button = qobject_cast<CToolBoxButton*>(sender());
    const int at = d->IndexOfButton(button);
    if (at < 0)
        return;
    // Read before emitting: a slot may remove this very page.
    const int index = IndexOf(d->m_pages.at(at).widget);
    // The state before any slot reacts. Clicking a collapsed page reports false in the second
    // signal even if a slot of the first one has just expanded it.
    const bool expanded = button->IsSelected();
    // The first slot may also delete the whole box.
    const QPointer<CustomToolBox> self(this);
    emit SignalClickedItem(index);
    if (self)
        emit SignalClickedItem(index, expanded);
}

void CustomToolBox::OnWidgetDestroyed(QObject* object)
{
    // Matched by address only: the object is half destroyed.
    d->RemoveByAddress(object);
}

} // namespace morvu
