/*
 * Keeps a check-all box in header section 0 in step with the check states of the top-level rows,
 * and makes pixmaps drawn in sections clickable. Row changes reach ScheduleCheckStateUpdate, whose
 * queued call runs OnUpdateCheckState to count column 0 and write the result into the model's
 * header data. Painting fills m_mapPixmapRect, and the mouse and click handlers read it, so a
 * pixmap can be clicked only once its section has been painted. A click on the box takes the
 * opposite path: the rows are written first and the box is then recounted from them.
 */
#include "itemviews/HeaderView.h"

#include "itemviews/ItemDataRole.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

namespace morvu {

namespace {
// The header's signals carry Qt::CheckState; queued connections by signature
// and spies need the type registered by name.
void registerCheckState()
{
    // The local static makes the registration run once, however many headers are created.
    static const int id = qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    Q_UNUSED(id)
}
} // namespace

HeaderView::HeaderView(QWidget* parent) : HeaderView(Qt::Vertical, parent) {}

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent),
      m_bAutoChangeCheckbox(true),
      m_bSortIndicatorShow(true),
      m_bCheckStatePending(false)
{
    registerCheckState();
    setStretchLastSection(true);
    setSectionsClickable(true);
    connect(this, SIGNAL(sectionClicked(int)), this, SLOT(OnHeaderSectionClicked(int)));
    // Rectangles of sections that are gone would stay clickable.
    connect(this, &QHeaderView::sectionCountChanged, this,
            [this](int, int newCount) { DropPixmapRectsFrom(newCount); });
}

HeaderView::~HeaderView() = default;

// Takes effect at the next section click, when OnHeaderSectionClicked reads the flag; an arrow
// already on screen stays as it is.
void HeaderView::SetSortIndicatorShow(bool show)
{
    m_bSortIndicatorShow = show;
}

// When false, a click on the box only emits SignalHeadClicked and the host has to write the rows
// itself. Its writes then come back through dataChanged and move the box.
void HeaderView::SetAutoChangeCheckbox(bool autoChange)
{
    m_bAutoChangeCheckbox = autoChange;
}

// Moves the connections from the old model to the new one, then applies the column widths the
// model offers. Setting the current model again returns early, so widths the user has changed
// since are kept.
void HeaderView::setModel(QAbstractItemModel* model)
{
    QAbstractItemModel* old = this->model();
    if (model == old)
        return;
    if (old) {
        disconnect(old, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(OnDataChanged(QModelIndex)));
        disconnect(old, SIGNAL(rowsRemoved(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
        disconnect(old, SIGNAL(rowsInserted(QModelIndex, int, int)), this, SLOT(OnUpdateCheckState()));
    }
    // Connections to lambdas have no slot signature to disconnect by, so their handles are kept
    // and dropped here.
    for (const QMetaObject::Connection& c : qAsConst(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    m_mapPixmapRect.clear();

    // The base class has to create the sections first: resizeSection below works on sections that
    // already exist.
    QHeaderView::setModel(model);
    if (!model)
        return;

    // The box follows the rows from the start, not only after a first click.
    connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(OnDataChanged(QModelIndex)),
            Qt::UniqueConnection);
    const auto schedule = [this] { ScheduleCheckStateUpdate(); };
    m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this, schedule)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, schedule)
                       << connect(model, &QAbstractItemModel::rowsMoved, this, schedule)
                       << connect(model, &QAbstractItemModel::layoutChanged, this, schedule)
                       << connect(model, &QAbstractItemModel::modelReset, this, [this] {
                              // After a reset a section number may stand for another column, so
                              // the old rectangles must not answer clicks until the next paint.
                              m_mapPixmapRect.clear();
                              ScheduleCheckStateUpdate();
                          });

    const int columns = model->columnCount(QModelIndex());
    for (int c = 0; c < columns; ++c) {
        const QVariant width = model->headerData(c, Qt::Horizontal, HeaderSectionWidthRole);
        if (!width.isValid())
            continue;
        bool ok = false;
        // An int of -1 converts to 4294967295 with ok still true, so it is the range test that
        // rejects it; a text such as "wide" fails through ok.
        const uint w = width.toUInt(&ok);
        // Negative, huge or non-numeric widths are not widths.
        if (ok && w <= uint(maximumSectionSize()))
            resizeSection(c, int(w));
    }
}

// Both roles are needed. A section with a check state but without HeaderCheckableRole is still
// painted with a box, yet a click on it is handled as a plain section click.
bool HeaderView::HasCheckAllBox() const
{
    QAbstractItemModel* m = model();
    return m && m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid()
           && m->headerData(0, Qt::Horizontal, HeaderCheckableRole).toBool();
}

void HeaderView::ScheduleCheckStateUpdate()
{
    // One recount per pass of the event loop, however many rows changed:
    // a host that ticks rows one by one stays linear.
    if (m_bCheckStatePending)
        return;
    m_bCheckStatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct call of OnUpdateCheckState may have done the work since this was queued; it
            // clears the flag, and the queued call then has nothing left to do.
            if (!m_bCheckStatePending)
                return;
            m_bCheckStatePending = false;
            OnUpdateCheckState();
        },
        Qt::QueuedConnection);
}

void HeaderView::DropPixmapRectsFrom(int section)
{
    // The map is sorted by section, so everything from the lower bound on is gone. With rectangles
    // for 0, 2 and 3 and a new count of 2, those of 2 and 3 are erased.
    auto it = m_mapPixmapRect.lowerBound(section);
    while (it != m_mapPixmapRect.end())
        it = m_mapPixmapRect.erase(it);
}

// Derives the box from the rows and stores it in the model's header data. It does nothing without
// a model or when section 0 has no check state, and it emits only when the state really changes.
void HeaderView::OnUpdateCheckState()
{
    m_bCheckStatePending = false;
    QAbstractItemModel* m = model();
    if (!m)
        return;
    const QVariant current = m->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (!current.isValid())
        return;

    bool anyChecked = false;
    bool anyUnchecked = false;
    int checkedCount = 0;
    const int rows = m->rowCount(QModelIndex());
    for (int r = 0; r < rows; ++r) {
        // A row without a check state yields 0, which is Qt::Unchecked, so it keeps the box from
        // becoming fully checked.
        const int state = m->index(r, 0).data(Qt::CheckStateRole).toInt();
        if (state == Qt::Checked) {
            anyChecked = true;
            ++checkedCount;
        } else if (state == Qt::Unchecked || state == Qt::PartiallyChecked) {
            anyUnchecked = true;
        }
    }

    Qt::CheckState state = Qt::Unchecked;
    // With no rows, or none fully checked, the state stays Unchecked, even if some rows are
    // partially checked.
    if (anyChecked && !anyUnchecked) {
        state = Qt::Checked;
    } else if (anyChecked) {
        // The model may name the number of checked rows that counts as all. With 10 rows and 7
        // checked, a host count of 7 gives Checked; any other count, or none, gives
        // PartiallyChecked.
        const QVariant hostCount = m->headerData(0, Qt::Horizontal, HeaderCheckedCountRole);
        state = hostCount.isValid() && hostCount.toInt() == checkedCount ? Qt::Checked : Qt::PartiallyChecked;
    }
    if (state == current.toInt())
        return;

    // The header's own write must not be announced as a model change. The earlier blocking state
    // is put back rather than false, in case a caller had already blocked the model.
    const bool wasBlocked = m->blockSignals(true);
    m->setHeaderData(0, Qt::Horizontal, int(state), Qt::CheckStateRole);
    m->blockSignals(wasBlocked);
    // The sections are painted on the viewport, which update() alone leaves
    // as it was.
    update();
    viewport()->update();
    emit SignalCheckStateChanged(state);
}

// Receives only the top-left index of the changed range. A range starting in column 0 counts
// however wide it is; one starting in column 1 does not.
void HeaderView::OnDataChanged(const QModelIndex& miIndex)
{
    // Only column 0 of the top-level rows feeds the box.
    if (miIndex.isValid() && miIndex.column() == 0 && !miIndex.parent().isValid())
        ScheduleCheckStateUpdate();
}

void HeaderView::OnHeaderSectionClicked(int iIndex)
{
    // A recorded pixmap claims its whole section: a click beside the pixmap also hides the sort
    // arrow and emits no section signal.
    if (m_mapPixmapRect.contains(iIndex)) {
        setSortIndicatorShown(false);
        return;
    }
    bool show = m_bSortIndicatorShow;
    if (QAbstractItemModel* m = model()) {
        if (m->headerData(iIndex, Qt::Horizontal, Qt::CheckStateRole).isValid()
            && m->headerData(iIndex, Qt::Horizontal, HeaderCheckableRole).toBool())
            show = false;
    }
    // A checkable section loses the arrow but still reports its click.
    setSortIndicatorShown(show);
    emit SiganlHeaderSectionClicked(iIndex);
}

// Describes a section as a view item, so that painting and the hit test of the check box share one
// geometry. If the two used different options, the box would be drawn in one place and clicked in
// another.
void HeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const
{
    option->initFrom(this);
    option->font = font();
    option->displayAlignment = defaultAlignment();
    if (QAbstractItemModel* m = model()) {
        const QVariant check = m->headerData(section, orientation(), Qt::CheckStateRole);
        if (check.isValid()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            const int state = check.toInt();
            // Values outside the enum draw as unchecked.
            option->checkState =
                state == Qt::Checked || state == Qt::PartiallyChecked ? Qt::CheckState(state) : Qt::Unchecked;
        }
        const QVariant text = m->headerData(section, orientation(), Qt::DisplayRole);
        if (text.isValid() && !text.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = text.toString();
        }
        const QVariant alignment = m->headerData(section, orientation(), Qt::TextAlignmentRole);
        if (alignment.isValid())
            option->displayAlignment = Qt::Alignment(alignment.toInt());
    }
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
    // Viewport coordinates, which mouse positions also use. This replaces the rectangle of the
    // whole widget that initFrom put in.
    if (orientation() == Qt::Horizontal)
        option->rect = QRect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height());
    else
        option->rect = QRect(0, sectionViewportPosition(section), viewport()->width(), sectionSize(section));
}

// Also maintains m_mapPixmapRect: each valid paint of a section either records its pixmap
// rectangle or removes it.
void HeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionViewItem item;
    InitStyleOptionViewItemV4(&item, logicalIndex);
    // Drawn in two layers: the header background with its arrow first, then the box and text as a
    // view item on top. The base class is not called, so the arrow has to be set by hand.
    if (item.features & QStyleOptionViewItem::HasCheckIndicator) {
        QStyleOptionHeader header;
        initStyleOption(&header);
        if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
            header.sortIndicator =
                sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        header.rect = rect;
        header.section = logicalIndex;
        style()->drawControl(QStyle::CE_Header, &header, painter, this);
        style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, this);
        // A check-box section has no pixmap to click.
        m_mapPixmapRect.remove(logicalIndex);
        return;
    }

    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();

    QAbstractItemModel* m = model();
    const QVariant value = m ? m->headerData(logicalIndex, orientation(), HeaderPixmapRole) : QVariant();
    if (!value.isValid()) {
        // A pixmap taken out of the model stops being clickable.
        m_mapPixmapRect.remove(logicalIndex);
        return;
    }
    // A null pixmap gives an empty rectangle that no click can hit, but its entry still makes
    // OnHeaderSectionClicked treat this as a pixmap section.
    const QPixmap pm = qvariant_cast<QPixmap>(value);
    const QRect& r = item.rect;
    // Right-aligned with a gap of 16, but never closer than 16 to the left edge. For a 20 wide
    // pixmap, a section from 0 to 99 gives x = 99 - 20 - 16 = 63; a section from 0 to 39 gives 3,
    // which is raised to 16.
    int x = pm.isNull() ? r.right() : r.right() - pm.width() - 16;
    x = qMax(x, r.left() + 16);
    const int y = r.top() + (r.height() - pm.height()) / 2;
    const QRect target(QPoint(x, y), pm.size());
    style()->drawItemPixmap(painter, target, Qt::AlignRight, pm);
    m_mapPixmapRect.insert(logicalIndex, target);
}

// Pixmap hits are reported first and do not end the handling: the release goes on to the check box
// test and, if that fails, to the base class.
void HeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    // A copy: a slot may change the model, which drops the rectangles.
    const QMap<int, QRect> rects = m_mapPixmapRect;
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        if (it.value().contains(event->pos()))
            emit SignalPixmapClieked(it.key());
    }

    // Read after the signals above, since a slot may have set another model.
    QAbstractItemModel* m = model();
    // Only section 0's own indicator is the check-all box; every other click
    // is a plain section click.
    if (sectionsClickable() && HasCheckAllBox() && logicalIndexAt(event->pos()) == 0) {
        QStyleOptionViewItem option;
        InitStyleOptionViewItemV4(&option, 0);
        const QRect indicator = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
        if (indicator.contains(event->pos())) {
            const int current = m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
            // A partially checked box goes to Checked, so a first click completes the selection
            // and a second one clears it.
            const Qt::CheckState next = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
            emit SignalHeadClicked(next);
            // The signal is emitted before any row is written. If its slot replaced the model, m
            // must not be touched any more.
            if (m_bAutoChangeCheckbox && model() == m) {
                // The writes below must not schedule a recount; a single direct one follows the
                // loop.
                disconnect(m, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(OnDataChanged(QModelIndex)));
                const bool wasBlocked = m->blockSignals(true);
                const int rows = m->rowCount(QModelIndex());
                for (int r = 0; r < rows; ++r)
                    m->setData(m->index(r, 0), int(next), Qt::CheckStateRole);
                m->blockSignals(wasBlocked);
                connect(m, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(OnDataChanged(QModelIndex)),
                        Qt::UniqueConnection);
                // Counts the rows instead of assuming the new state, because setData may have
                // refused some of them.
                OnUpdateCheckState();
                // The views got no notice of the blocked writes; repaint the
                // one that owns this header so its rows show the new states.
                if (auto* view = qobject_cast<QAbstractItemView*>(parentWidget()))
                    view->viewport()->update();
            }
            // The base class does not see this release, so a click on the box emits no
            // sectionClicked.
            return;
        }
    }
    QHeaderView::mouseReleaseEvent(event);
}

QSize HeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    QAbstractItemModel* m = model();
    // The base class result stands unless its width is negative; only then is a width worked out
    // here.
    if (!m || size.width() >= 0)
        return size;

    QFont f = font();
    const QVariant fontValue = m->headerData(logicalIndex, orientation(), Qt::FontRole);
    if (fontValue.isValid() && fontValue.canConvert<QFont>())
        f = qvariant_cast<QFont>(fontValue);
    // Measured in bold, so the text also fits when the section is drawn bold.
    f.setBold(true);
    QStyleOptionHeader header;
    initStyleOption(&header);
    header.section = logicalIndex;
    // For a text 50 wide and a header margin of 4 this gives 50 + 4 + 4 = 58, and 76 with the
    // addition for a check state.
    int width =
        QFontMetrics(f).horizontalAdvance(m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()) + 4
        + style()->pixelMetric(QStyle::PM_HeaderMargin, &header, this);
    if (m->headerData(logicalIndex, orientation(), Qt::CheckStateRole).isValid())
        width += 18;
    return QSize(width, size.height());
}

} // namespace morvu
