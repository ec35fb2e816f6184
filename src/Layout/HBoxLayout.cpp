#include "Layout/HBoxLayout.h"

#include <QSpacerItem>
#include <QWidget>

namespace morvu {

int LayoutFunction::IndexOfItem(const QLayout* layout, QLayoutItem* item)
{
    if (!layout)
        return -1;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem* LayoutFunction::TakeItem(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item && item->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void LayoutFunction::RemoveAllItem(QLayout* layout)
{
    if (!layout)
        return;
    // A widget item's destructor leaves its widget alone; spacers and nested
    // layouts go with their items.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

HBoxLayout::HBoxLayout(QWidget* parent) : QBoxLayout(QBoxLayout::LeftToRight, parent) {}

HBoxLayout::~HBoxLayout() = default;

void HBoxLayout::AddWidget(QWidget* widget)
{
    addWidget(widget, 0, Qt::Alignment());
}

void HBoxLayout::InsertWidget(int index, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!widget)
        return;
    insertWidget(index, widget, stretch, alignment);
}

void HBoxLayout::InsertWidget(QWidget* before, QWidget* widget, int stretch, Qt::Alignment alignment)
{
    if (!before)
        return;
    const int index = indexOf(before);
    if (!widget)
        return;
    insertWidget(index, widget, stretch, alignment);
}

void HBoxLayout::AddItem(QLayoutItem* item, int stretch)
{
    if (!item)
        return;
    addItem(item);
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertItem(QWidget* before, QLayoutItem* item, int stretch)
{
    if (!before || !item)
        return;
    insertItem(indexOf(before), item);
    setStretch(IndexOfItem(item), stretch);
}

void HBoxLayout::InsertItem(int index, QLayoutItem* item)
{
    if (!item)
        return;
    insertItem(index, item);
}

void HBoxLayout::InsertSpacerItem(QWidget* before, QSpacerItem* spacer)
{
    if (!before || !spacer)
        return;
    insertSpacerItem(indexOf(before), spacer);
}

void HBoxLayout::AddLayout(QLayout* layout)
{
    if (!layout)
        return;
    addLayout(layout, 0);
}

void HBoxLayout::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
}

void HBoxLayout::SetLayoutSpacing(int spacing)
{
    setSpacing(spacing);
}

int HBoxLayout::IndexOfItem(QLayoutItem* item) const
{
    return LayoutFunction::IndexOfItem(this, item);
}

WidgetItem::WidgetItem(QWidget* widget, Qt::Alignment alignment) : QWidgetItem(widget), m_alignment(alignment) {}

WidgetItem::~WidgetItem() = default;

namespace {

// The preferred size of the item, with the widget's own hint under an Ignored
// policy (the item reports nothing useful then).
QSize preferredSize(const QWidgetItem* item, QWidget* widget)
{
    QSize hint = item->sizeHint();
    const QSizePolicy policy = widget->sizePolicy();
    const QSize own = widget->sizeHint().expandedTo(widget->minimumSize());
    if (policy.horizontalPolicy() == QSizePolicy::Ignored)
        hint.setWidth(own.width());
    if (policy.verticalPolicy() == QSizePolicy::Ignored)
        hint.setHeight(own.height());
    return hint;
}

} // namespace

void WidgetItem::setGeometry(const QRect& rect)
{
    if (isEmpty())
        return;
    QWidget* w = widget();
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!(m_alignment & Qt::AlignHCenter) || !parent) {
        QWidgetItem::setGeometry(rect);
        return;
    }

    QSize s = rect.size().boundedTo(maximumSize());
    const QSize pref = preferredSize(this, w);
    s.setWidth(qMin(s.width(), pref.width()));
    if (m_alignment & (Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter | Qt::AlignBaseline)) {
        if (hasHeightForWidth())
            s.setHeight(qMin(s.height(), heightForWidth(s.width())));
        else
            s.setHeight(qMin(s.height(), pref.height()));
    }

    const int c = parent->rect().center().x();
    const int x = qMax(c - s.width() / 2, rect.x());
    int y;
    if (m_alignment & Qt::AlignBottom)
        y = rect.y() + rect.height() - s.height();
    else if (m_alignment & Qt::AlignTop)
        y = rect.y();
    else
        y = rect.y() + (rect.height() - s.height()) / 2;
    w->setGeometry(x, y, s.width(), s.height());
}

} // namespace morvu
