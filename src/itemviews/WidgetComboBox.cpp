/*
 * Makes a combo box whose popup holds one arbitrary widget instead of text rows. setComboWidget
 * hands the widget to the view, which cuts the model down to a single row, gives that row its
 * height through a delegate that paints nothing, and lays the widget over it. The widget's width
 * follows the combo box on each resize.
 */
#include "itemviews/WidgetComboBox.h"

#include "brenquil_logging_p.h"

#include <QResizeEvent>

namespace morvu {

HeightItemDelegate::HeightItemDelegate(int height, QObject* parent) : QAbstractItemDelegate(parent), m_iHeight(height)
{}

HeightItemDelegate::~HeightItemDelegate() = default;

void HeightItemDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}

QSize HeightItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(1, m_iHeight);
}

WidgetComboBox::WidgetView::WidgetView(QWidget* parent) : QListView(parent), m_pDelegate(nullptr) {}

WidgetComboBox::WidgetView::~WidgetView()
{
    // The delegate has no parent; the view is its only owner.
    delete m_pDelegate;
}

void WidgetComboBox::WidgetView::setWidget(QWidget* w, int height)
{
    QAbstractItemModel* m = model();
    if (!m)
        return;
    if (w && indexWidget(m->index(0, 0)) == w && m->rowCount() == 1)
        return;
    while (m->rowCount() > 0) {
        // A model that refuses would keep this loop going for ever.
        if (!m->removeRow(0)) {
            qCWarning(lcItemViews) << "WidgetComboBox: the model refused to remove a row";
            break;
        }
    }
    m->insertRow(0);

    auto* next = new HeightItemDelegate(height);
    // The new delegate goes in before the old one is deleted, so the view does not hold a freed
    // pointer in between; Qt does not take ownership of it.
    setItemDelegateForRow(0, next);
    delete m_pDelegate;
    m_pDelegate = next;

    if (m->rowCount() > 0)
        setIndexWidget(m->index(0, 0), w);
}

WidgetComboBox::WidgetComboBox(QWidget* parent) : QComboBox(parent), m_pView(new WidgetView(this))
{
    setView(m_pView);
}

WidgetComboBox::~WidgetComboBox() = default;

void WidgetComboBox::setComboWidget(QWidget* w, int controlHeight)
{
    // A null widget gets past this test, so the row can be emptied again.
    if (w && w == m_pWidget)
        return;
    m_pView->setWidget(w, controlHeight);
    if (w)
        w->setFixedHeight(controlHeight);
    m_pView->setFixedHeight(controlHeight);
    m_pWidget = w;
    if (w)
        w->setFixedWidth(width());
}

void WidgetComboBox::resizeEvent(QResizeEvent* event)
{
    if (m_pWidget)
        m_pWidget->setFixedWidth(event->size().width());
    QComboBox::resizeEvent(event);
}

} // namespace morvu
