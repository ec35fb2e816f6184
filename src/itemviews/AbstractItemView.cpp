/*
 * Extends a QTreeView with a grid line for its rows, click signals that carry the role the
 * delegate reports, and one column that follows the width of its contents. Model changes,
 * scrolling, expanding and view resizing do not resize that column directly: they restart one
 * short timer, and timerEvent does the work when it runs out. Mouse and hover events go to the
 * base view first and then to the delegate, with the item's option and index. drawRow does the
 * same for painting and adds the grid settings to the option.
 */
#include "itemviews/AbstractItemView.h"

#include "controls/ScrollBar.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/HeaderView.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QTimerEvent>

namespace morvu {

namespace {
const int resizeDelayMs = 50;

// A queued connection by signature needs the type registered by name; moc's
// own registration only happens when a signal is first used through it.
void registerItemDataRole()
{
    // The function-local static makes the registration run once, however many views are built.
    static const int id = qRegisterMetaType<morvu::ItemDataRole>("morvu::ItemDataRole");
    Q_UNUSED(id)
}
} // namespace

AbstractItemView::AbstractItemView(QWidget* parent)
    : QTreeView(parent),
      m_bShowGrid(true),
      m_colorGridLine(214, 214, 214, 255),
      m_iResizeColumn(-1)
{
    registerItemDataRole();
    setHorizontalScrollBar(new HorScrollBar(this));
    setVerticalScrollBar(new VerScrollBar(this));
    // Connected after the new vertical bar is set: setVerticalScrollBar deletes the bar it
    // replaces, and a connection made to that one would be lost.
    connect(verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(OnResizeColumnToContents()));
    connect(this, SIGNAL(expanded(QModelIndex)), this, SLOT(OnResizeColumnToContents()));
    connect(this, SIGNAL(collapsed(QModelIndex)), this, SLOT(OnResizeColumnToContents()));
    ensurePolished();

    auto* header = new HeaderView(Qt::Horizontal, this);
    setHeader(header);
    setAllColumnsShowFocus(true);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    connect(header, SIGNAL(SignalCheckStateChanged(Qt::CheckState)), this,
            SIGNAL(SignalHeaderCheckStateChanged(Qt::CheckState)));

    // A view does not own its delegate, so the parent passed here is what frees it.
    setItemDelegate(new AbstractItemViewDelegate(this));
    // Not every style turns hover events on for item-view viewports; the
    // delegate's hover handling depends on them.
    viewport()->setAttribute(Qt::WA_Hover);
}

AbstractItemView::~AbstractItemView()
{
    m_timerResize.stop();
}

// Stores the flag without asking for a repaint; drawRow reads it when a row is next painted.
void AbstractItemView::ShowGridLine(bool show)
{
    m_bShowGrid = show;
}

void AbstractItemView::SetGridLineColor(const QColor& color)
{
    m_colorGridLine = color;
}

QColor AbstractItemView::GetGridLineColor() const
{
    return m_colorGridLine;
}

// Column -1, the initial value, means that no column follows its contents: StartResizeTimer then
// starts nothing. For another column the first resize is due one delay after this call.
void AbstractItemView::SetColumnResizeToContents(int column)
{
    m_iResizeColumn = column;
    StartResizeTimer();
}

void AbstractItemView::StartResizeTimer()
{
    // Restarting debounces a burst of changes into one resize.
    if (m_iResizeColumn != -1)
        m_timerResize.start(resizeDelayMs, this);
}

void AbstractItemView::dataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight)
{
    QTreeView::dataChanged(miTopLeft, miBottomRight, QVector<int>());
    StartResizeTimer();
}

void AbstractItemView::rowsInserted(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsInserted(miParent, iStart, iEnd);
    StartResizeTimer();
}

// The rows are still in the model here. Measuring waits for the timer, which the event loop
// delivers, so the removal has normally finished by then.
void AbstractItemView::rowsAboutToBeRemoved(const QModelIndex& miParent, int iStart, int iEnd)
{
    QTreeView::rowsAboutToBeRemoved(miParent, iStart, iEnd);
    StartResizeTimer();
}

// Directly connected listeners are told before the base view reacts, so the base view's own
// handling comes after theirs.
void AbstractItemView::currentChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious)
{
    emit SignalCurrentChanged(miCurrent, miPrevious);
    QTreeView::currentChanged(miCurrent, miPrevious);
}

void AbstractItemView::OnResizeColumnToContents()
{
    StartResizeTimer();
}

void AbstractItemView::timerEvent(QTimerEvent* event)
{
    // The base view runs timers of its own, so only the matching id is handled here and the event
    // is passed on in either case. The timer is stopped after one shot, with or without rows to
    // measure.
    if (event->timerId() == m_timerResize.timerId()) {
        QAbstractItemModel* m = model();
        if (m && m->rowCount(QModelIndex()) != 0)
            resizeColumnToContents(m_iResizeColumn);
        m_timerResize.stop();
    }
    QTreeView::timerEvent(event);
}

void AbstractItemView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    StartResizeTimer();
}

bool AbstractItemView::viewportEvent(QEvent* event)
{
    const bool result = QTreeView::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        ItemDataRole role = NoneRole;
        const QModelIndex index = indexAt(mouse->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        option.widget = this;
        if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
            // A direct call by name: it has run when invokeMethod returns, so role is filled
            // before the signals below. If the name or the argument types match no invokable
            // method, role stays NoneRole.
            QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::DirectConnection,
                                      Q_RETURN_ARG(morvu::ItemDataRole, role), Q_ARG(QMouseEvent*, mouse),
                                      Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option),
                                      Q_ARG(QModelIndex, index));
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            emit SignalClicked(index);
            if (role != NoneRole)
                emit SignalClicked(index, role);
        } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
            emit SignalDoubleClicked(index);
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto* hover = static_cast<QHoverEvent*>(event);
        const QModelIndex index = indexAt(hover->pos());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        option.widget = this;
        if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
            QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::DirectConnection, Q_ARG(QHoverEvent*, hover),
                                      Q_ARG(QAbstractItemView*, this), Q_ARG(QStyleOptionViewItem, option),
                                      Q_ARG(QModelIndex, index));
        }
        break;
    }
    default:
        break;
    }
    return result;
}

void AbstractItemView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base row is painted first, so the grid line lies on top of the cells.
    QTreeView::drawRow(painter, option, index);
    if (auto* delegate = qobject_cast<AbstractItemViewDelegate*>(itemDelegate(index))) {
        StyleOptionViewItemV5 row(option);
        row.m_bShowGrid = m_bShowGrid;
        row.m_colorGridLine = m_colorGridLine;
        delegate->PaintOther(painter, row, index);
    }
}

} // namespace morvu
