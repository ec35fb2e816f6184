/*
 * Replaces the combo box's own pop-up with a FilterViewContainer, a window that holds an item view
 * and an optional search row. LocationComboBox owns the container, works out its place on the
 * screen and, when it shares its model with the view, turns a click into the current row.
 * MultilevelComboBox shows a tree instead and keeps a single entry in the combo box, the text of
 * the tree's current item. Clicks and presses travel from the view through the container's signals
 * to the combo box, which then hides the pop-up.
 */
#include "itemviews/LocationComboBox.h"

#include "controls/SearchEdit.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace morvu {

namespace {
// Built by hand because QComboBox::initStyleOption is protected and cannot be called from a free
// function.
QStyleOptionComboBox comboOption(const QComboBox* combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_ComboBoxArrow;
    return opt;
}

QStyle::SubControl hitTest(const QComboBox* combo, const QPoint& pos)
{
    const QStyleOptionComboBox opt = comboOption(combo);
    return combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, pos, combo);
}

// geometry() is relative to the parent for a child widget, so the corner is mapped instead; this
// works for children and windows alike.
QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}
} // namespace

// SetView adds to the layout, so it has to come after the layout is created.
FilterViewContainer::FilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_bShowSearch(showSearch),
      m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

FilterViewContainer::~FilterViewContainer() = default;

// Takes ownership of the view and deletes the one before it. Null is ignored and leaves the
// current view in place. The search row is created by the first call and reused after that.
void FilterViewContainer::SetView(QAbstractItemView* view)
{
    if (!view)
        return;
    auto* search = findChild<LocationViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!search) {
        search = new LocationViewWidget(this);
        m_pLayout->insertWidget(0, search);
    }
    // The search row moves to the new view before the old one is deleted below.
    search->SetView(view);
    search->setVisible(m_bShowSearch);

    QAbstractItemView* old = m_pView.data();
    // The same view may be set again, and it must not be deleted then.
    if (old && old != view) {
        disconnect(old, nullptr, this, nullptr);
        delete old;
    }
    m_pView = view;
    if (view->parentWidget() != this)
        view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (m_pLayout->indexOf(view) < 0)
        m_pLayout->insertWidget(1, view);
    // With its size hint ignored the view takes whatever size the pop-up is given.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Applied by each call, so an owner that wants a horizontal bar has to switch it on
    // afterwards, as MultilevelComboBox does.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Setting the same view again must not relay its signals twice.
    connect(view, &QAbstractItemView::pressed, this, &FilterViewContainer::SignalPressed, Qt::UniqueConnection);
    connect(view, &QAbstractItemView::clicked, this, &FilterViewContainer::SignalClicked, Qt::UniqueConnection);
}

QAbstractItemView* FilterViewContainer::View()
{
    return m_pView.data();
}

void FilterViewContainer::ClearFilterText()
{
    if (auto* search = findChild<LocationViewWidget*>(QString(), Qt::FindDirectChildrenOnly))
        search->ClearFilterText();
}

// Closes the pop-up if the container's parent is a combo box; without one the press is passed on
// and the pop-up stays.
void FilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo) {
        event->ignore();
        return;
    }
    // In an editable combo box only the arrow stops the replay, so a press into the text still
    // reaches it. In a fixed one the whole control counts.
    const QStyle::SubControl sc = hitTest(combo, combo->mapFromGlobal(event->globalPos()));
    // A press on the combo box's own control would otherwise be replayed
    // there and open the pop-up again.
    if ((combo->isEditable() && sc == QStyle::SC_ComboBoxArrow) || (!combo->isEditable() && sc != QStyle::SC_None))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

// With locationIsModel the combo box and the view share one model, and a click selects a row. The
// sizes of -1 mean that width and height are worked out at each opening.
LocationComboBox::LocationComboBox(QWidget* parent, bool locationIsModel)
    : ComboBox(parent),
      m_bLocationIsModel(locationIsModel),
      m_iViewWidth(-1),
      m_iViewHeight(-1)
{
    setEditable(true);
    auto* tree = new ComboBoxTreeView;
    SetViewContainer(new FilterViewContainer(tree, false, nullptr, Qt::ToolTip));
}

// A container that is a child of the combo box leaves its list of children when deleted here, so
// it is not deleted twice.
LocationComboBox::~LocationComboBox()
{
    // The default pop-up has no parent.
    delete m_pContainer.data();
}

FilterViewContainer* LocationComboBox::ViewContainer() const
{
    return m_pContainer.data();
}

// Null detaches the view but leaves the combo box on the model it has. The search text is cleared
// while the view still has its old model.
void LocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    if (m_bLocationIsModel && model)
        QComboBox::setModel(model);
    if (m_pContainer) {
        m_pContainer->ClearFilterText();
        if (QAbstractItemView* view = m_pContainer->View())
            view->setModel(model);
    }
}

QAbstractItemModel* LocationComboBox::LocationModel() const
{
    QAbstractItemView* view = LocationView();
    return view ? view->model() : nullptr;
}

// Takes ownership and deletes the previous container. Passing the current one again only hides it
// and checks its connection.
void LocationComboBox::SetViewContainer(FilterViewContainer* container)
{
    if (!container)
        return;
    if (container != m_pContainer) {
        if (FilterViewContainer* old = m_pContainer.data()) {
            disconnect(old, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex);
            delete old;
        }
        m_pContainer = container;
    }
    container->hide();
    // Without a shared model a row of the view says nothing about the rows of the combo box, so
    // clicks are not connected.
    if (m_bLocationIsModel)
        connect(container, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex,
                Qt::UniqueConnection);
}

QAbstractItemView* LocationComboBox::LocationView() const
{
    return m_pContainer ? m_pContainer->View() : nullptr;
}

void LocationComboBox::SetLocationView(QAbstractItemView* view)
{
    if (m_pContainer)
        m_pContainer->SetView(view);
}

// Used from the next opening on; -1 for either value brings back the computed size.
void LocationComboBox::SetViewSize(int width, int height)
{
    m_iViewWidth = width;
    m_iViewHeight = height;
}

// Places the pop-up below the combo box, or above it when there is too little room below and more
// above. Without a container, a model or rows nothing opens. If the pop-up is already open, it is
// only moved and resized.
void LocationComboBox::ShowCompletionList()
{
    FilterViewContainer* container = m_pContainer.data();
    QAbstractItemView* view = LocationView();
    QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!container || !model || model->rowCount() == 0)
        return;

    // Two pixels above the lower edge, so the pop-up overlaps the frame. The 2 comes back in the
    // upward calculations below.
    const QPoint anchor = mapToGlobal(QPoint(0, height() - 2));
    const int rh = height();
    QScreen* scr = screen();
    const QRect screenRect = scr ? scr->availableGeometry() : QRect(anchor, QSize(width(), 1000));

    int w = m_iViewWidth == -1 ? width() : m_iViewWidth;
    w = qMin(w, screenRect.width());
    int h = m_iViewHeight;
    if (h == -1) {
        // With rows 20 high, a limit of 10 and 4 rows in the model, this gives 20 * 4 + 6 = 86.
        // Only top-level rows are counted.
        h = view->sizeHintForRow(0) * qMin(maxVisibleItems(), model->rowCount()) + 6;
        if (view->horizontalScrollBar()->isVisible())
            h += view->horizontalScrollBar()->sizeHint().height();
    }

    int x = anchor.x();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen from 0 to 1919, x = 1800
    // with w = 200 would end at 2000, so x becomes 1920 - 200 = 1720.
    if (x + w > screenRect.right() + 1)
        x = screenRect.right() + 1 - w;
    x = qMax(x, screenRect.left());

    int y = anchor.y();
    // The room above the combo box, measured from its upper edge. For a screen from 0 to 999 and a
    // box at 900 that is 30 high, the anchor is 928, top is 900 and bottom is 71.
    const int top = anchor.y() - screenRect.top() - rh + 2;
    const int bottom = screenRect.bottom() - anchor.y();
    // The minimum height has to count before the room is compared.
    h = qMax(h, view->minimumHeight());
    if (h > bottom) {
        // With the numbers above, a height of 300 fits above and y = 928 - 300 - 30 + 2 = 600, so
        // the pop-up ends where the box begins. With 100 above and 200 below it stays below and
        // shrinks to 200.
        h = qMin(qMax(top, bottom), h);
        if (top > bottom)
            y = anchor.y() - h - rh + 2;
    }

    view->setFixedWidth(w);
    // The layout keeps a window's minimum size from the last opening: update
    // it first, or a narrower pop-up would keep the old width.
    container->layout()->activate();
    container->setGeometry(x, y, w, h);
    container->layout()->activate();
    if (container->isHidden()) {
        container->show();
        container->update();
    }
}

// Overrides the base class so that its built-in list does not open.
void LocationComboBox::showPopup()
{
    ShowCompletionList();
}

void LocationComboBox::hidePopup()
{
    if (m_pContainer) {
        m_pContainer->ClearFilterText();
        m_pContainer->hide();
    }
}

// Searches depth first through column 0 and returns the first row whose text contains the given
// one, case included. A child of an earlier row wins over a later top-level row. An empty text
// matches the first row, so callers have to rule it out.
QModelIndex LocationComboBox::ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text)
{
    if (!model)
        return QModelIndex();
    const int rows = model->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex item = model->index(r, 0, parent);
        if (item.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return item;
        const QModelIndex found = ParseModel(model, item, text);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

// Tells whether the mouse is over the combo box or its open pop-up.
bool LocationComboBox::IsAtValidRect()
{
    const QPoint pos = QCursor::pos();
    if (globalRect(this).contains(pos))
        return true;
    return m_pContainer && m_pContainer->isVisible() && globalRect(m_pContainer.data()).contains(pos);
}

// Escape, Return and Enter are used up here whether or not the pop-up is open, so they do not
// reach keyPressEvent.
bool LocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The search text stays, unlike hidePopup.
            if (m_pContainer)
                m_pContainer->hide();
            return true;
        }
    }
    return QComboBox::event(event);
}

void LocationComboBox::mousePressEvent(QMouseEvent* event)
{
    // Passed on to the base class, this press would open the pop-up again instead of closing it.
    if (m_pContainer && m_pContainer->isVisible() && hitTest(this, event->pos()) == QStyle::SC_ComboBoxArrow) {
        m_pContainer->hide();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void LocationComboBox::OnSetCurrentIndex(const QModelIndex& miIndex)
{
    // The combo box lists only the top-level rows of the pop-up's model.
    if (miIndex.isValid() && !miIndex.parent().isValid() && miIndex.model() == model()
        && miIndex.model() == LocationModel())
        setCurrentIndex(miIndex.row());
    // Runs for each click, including one on a child row that selects nothing.
    if (m_pContainer)
        m_pContainer->hide();
}

void LocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* view = LocationView();
    if (!view)
        return;
    const QString text = currentText();
    // An empty text clears the current item, since ParseModel would otherwise settle on the first
    // row.
    view->setCurrentIndex(text.isEmpty() ? QModelIndex() : ParseModel(view->model(), QModelIndex(), text));
}

// Passes false for the shared model: the combo box keeps a model of its own with at most the one
// entry that ShowText adds.
MultilevelComboBox::MultilevelComboBox(QWidget* parent) : LocationComboBox(parent, false)
{
    setEditable(false);
    auto* tree = new TreeView;
    tree->header()->hide();
    tree->SetColumnResizeToContents(0);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* container = new FilterViewContainer(tree, true, this, Qt::Popup);
    // Deletes the pop-up that the base constructor made.
    SetViewContainer(container);
    SetViewSize(-1, 300);
    // Has to follow the creation of the container, whose SetView switches this bar off.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(container, &FilterViewContainer::SignalPressed, this, &MultilevelComboBox::OnPressed);
}

MultilevelComboBox::~MultilevelComboBox() = default;

void MultilevelComboBox::SetModel(QAbstractItemModel* model)
{
    auto* tree = qobject_cast<TreeView*>(LocationView());
    if (!tree)
        return;
    // Setting a model gives the view a new selection model, so the old connection is dropped first
    // and a new one is made after SetLocationModel.
    disconnect(m_selectionConnection);
    SetLocationModel(model);
    if (model)
        tree->expand(model->index(0, 0));
    if (QItemSelectionModel* selection = tree->selectionModel())
        m_selectionConnection =
            connect(selection, &QItemSelectionModel::currentChanged, this, &MultilevelComboBox::OnCurrentSelChanged);
}

QModelIndex MultilevelComboBox::GetCurrentIndex() const
{
    QAbstractItemView* view = LocationView();
    return view ? view->currentIndex() : QModelIndex();
}

// An invalid index clears the shown text but leaves the tree's current item alone. An index from
// another model is ignored.
void MultilevelComboBox::SetCurrentIndex(const QModelIndex& index)
{
    QAbstractItemView* view = LocationView();
    if (!index.isValid()) {
        clear();
        return;
    }
    if (!view || index.model() != view->model())
        return;
    // Setting the same index again emits no currentChanged, so the text is shown directly. In the
    // other case OnCurrentSelChanged shows it.
    if (index == view->currentIndex())
        ShowText(index.data(Qt::DisplayRole).toString());
    else
        view->setCurrentIndex(index);
}

// Replaces the only entry; the first item added to an empty combo box becomes current. An equal
// text returns early, which spares listeners a round of change signals.
void MultilevelComboBox::ShowText(const QString& text)
{
    if (currentText() == text)
        return;
    clear();
    addItem(text);
}

// A press on the item that is already current changes no selection, so the text is set here as
// well. If the selection did change, ShowText finds the same text and does nothing.
void MultilevelComboBox::OnPressed(const QModelIndex& miIndex)
{
    if (!miIndex.isValid())
        return;
    hidePopup();
    ShowText(miIndex.data(Qt::DisplayRole).toString());
    emit SignalPressed(miIndex);
}

// Renames the entry in place when the first changed index is the current one. Without a valid
// current index nothing is touched.
void MultilevelComboBox::OnDataChanged(const QModelIndex& miTopLeft, const QModelIndex&)
{
    const QString text = miTopLeft.data(Qt::DisplayRole).toString();
    if (miTopLeft.isValid() && miTopLeft == GetCurrentIndex() && text != currentText())
        setItemText(0, text);
}

void MultilevelComboBox::OnCurrentSelChanged(const QModelIndex& miCurrent, const QModelIndex& miPrevious)
{
    if (miCurrent.isValid())
        ShowText(miCurrent.data(Qt::DisplayRole).toString());
    else
        clear();
    // Both signals follow the text update, so a slot that reads currentText() gets the new value.
    emit SignalCurrentChanged(miCurrent, miPrevious);
    emit SignalCurrentIndexChanged(miCurrent);
}

ComboBoxTreeView::ComboBoxTreeView(QWidget* parent) : TreeView(parent)
{
    // Without root decoration and header the tree looks like a plain list.
    setRootIsDecorated(false);
    header()->hide();
}

ComboBoxTreeView::~ComboBoxTreeView() = default;

} // namespace morvu
