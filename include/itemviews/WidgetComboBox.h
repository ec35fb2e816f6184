#ifndef BRENQUIL_ITEMVIEWS_WIDGETCOMBOBOX_H
#define BRENQUIL_ITEMVIEWS_WIDGETCOMBOBOX_H

#include "brenquil_global.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QListView>
#include <QPointer>

namespace morvu {

// Gives every row the same height and paints nothing: the row's index widget
// is all there is to see.
class BRENQUIL_EXPORT HeightItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    explicit HeightItemDelegate(int height, QObject* parent = nullptr);
    ~HeightItemDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_iHeight;
};

// A combo box whose drop-down shows one widget of the host (a tree of check
// boxes, a small form) instead of a list of texts. The widget is the only
// row of the drop-down, follows the combo box's width and is owned by the
// drop-down once set; a second setComboWidget deletes the first widget.
class BRENQUIL_EXPORT WidgetComboBox : public QComboBox
{
    Q_OBJECT
public:
    class WidgetView;

    explicit WidgetComboBox(QWidget* parent = nullptr);
    ~WidgetComboBox() override;

public Q_SLOTS:
    // Shows w in the drop-down at controlHeight; w and the drop-down get that
    // fixed height. Setting the widget already shown does nothing.
    void setComboWidget(QWidget* w, int controlHeight = 28);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WidgetView* m_pView;
    QPointer<QWidget> m_pWidget;
};

// The drop-down: one row whose index widget is the host's widget.
class BRENQUIL_EXPORT WidgetComboBox::WidgetView : public QListView
{
    Q_OBJECT
public:
    explicit WidgetView(QWidget* parent = nullptr);
    ~WidgetView() override;

    // Empties the model and inserts one row showing w, height tall. A
    // model that refuses to remove a row keeps its rows from there on; w
    // then goes into row 0 if there is one. The widget already shown is
    // left as it is.
    void setWidget(QWidget* w, int height);

private:
    HeightItemDelegate* m_pDelegate;
};

} // namespace morvu

#endif // BRENQUIL_ITEMVIEWS_WIDGETCOMBOBOX_H
