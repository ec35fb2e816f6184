#ifndef BRENQUIL_LAYOUT_HBOXLAYOUT_H
#define BRENQUIL_LAYOUT_HBOXLAYOUT_H

#include "brenquil_global.h"

#include <QBoxLayout>
#include <QWidgetItem>

namespace morvu {

// Static helpers that work on any QLayout: find an item, take out the item of
// a widget, empty a layout. Also the mix-in base of HBoxLayout.
class BRENQUIL_EXPORT LayoutFunction
{
public:
    LayoutFunction() = default;

    // The first index whose item is item; -1 for a null or empty layout or an
    // item that is not there.
    static int IndexOfItem(const QLayout* layout, QLayoutItem* item);
    // Takes out the first item that manages widget (a null widget matches the
    // first spacer or nested layout); the caller owns it. Null when none.
    static QLayoutItem* TakeItem(QLayout* layout, const QWidget* widget);
    // Deletes every item; managed widgets stay children of their parent.
    static void RemoveAllItem(QLayout* layout);
};

// A left-to-right box layout that inserts relative to a widget already in it
// and gives a stretch to the items it adds.
class BRENQUIL_EXPORT HBoxLayout : public QBoxLayout, public LayoutFunction
{
public:
    explicit HBoxLayout(QWidget* parent);
    ~HBoxLayout() override;

    void AddWidget(QWidget* widget);
    void InsertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // Inserts just before before; nothing when either is null. A before widget
    // that is not in the layout appends.
    void InsertWidget(QWidget* before, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void AddItem(QLayoutItem* item, int stretch);
    void InsertItem(QWidget* before, QLayoutItem* item, int stretch);
    void InsertItem(int index, QLayoutItem* item);
    void InsertSpacerItem(QWidget* before, QSpacerItem* spacer);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);
    int IndexOfItem(QLayoutItem* item) const;
};

// A widget item that, with Qt::AlignHCenter, centres its widget on the middle
// of the widget's parent rather than on its cell (never left of the cell).
class BRENQUIL_EXPORT WidgetItem : public QWidgetItem
{
public:
    WidgetItem(QWidget* widget, Qt::Alignment alignment);
    ~WidgetItem() override;

    void setGeometry(const QRect& rect) override;

private:
    Qt::Alignment m_alignment;
};

} // namespace morvu

#endif // BRENQUIL_LAYOUT_HBOXLAYOUT_H
