/*
 * Draws a set of model cells as a pie with a legend beside it, as an item view with its own hit
 * test and rubber-band selection. reDrawChart takes the cells and sums their total; slices() turns
 * the current values into angles, and painting, indexAt and setSelection work from its result, so
 * they agree on where a slice lies. m_listIndex and m_vecLabels run in parallel. The pie's
 * geometry follows the view height and is held in unscrolled contents coordinates.
 */
#include "pictures/PieChartView.h"

#include "PieChartView_p.h"

#include "controls/Menu.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>

#include <cmath>

namespace morvu {

namespace {

// Role under which a cell's colour is read, as a string that QColor can parse; anything else is
// painted black.
constexpr int kColorRole = Qt::UserRole + 1;

QColor colorOf(const QModelIndex& index)
{
    const QColor color(index.data(kColorRole).toString());
    return color.isValid() ? color : QColor(Qt::black);
}

// Sixteenths of a degree for drawPie; the start is taken modulo a full turn so
// a start grown by later model changes cannot overflow the int.
int sixteenths(double degrees)
{
    return int(std::fmod(degrees, 360.0) * 16);
}

} // namespace

// Two significant digits: a sweep of 120 gives 33%, a sweep of 1 gives 0.28%. A sweep of 359 is
// 99.7 percent, which the format rounds to 1e+02, hence the replacement by 100.
QString pieChartPercentText(double sweep)
{
    QString number = QString::number(sweep * 100 / 360, 'g', 2);
    if (number == QLatin1String("1e+02"))
        number = QStringLiteral("100");
    return number + QLatin1Char('%');
}

PieChartView::PieChartView(QWidget* parent)
    : QAbstractItemView(parent),
      m_iMargin(10),
      m_iTotalSize(height()),
      m_iPieSize(m_iTotalSize - 2 * m_iMargin),
      m_dTotalValue(0.0),
      m_pRubberBand(nullptr),
      m_bShowValue(false),
      m_bShowPercent(false)
{
    // Hidden for good: the scroll area would show them again on a range change.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

PieChartView::~PieChartView() = default;

// Cells that are invalid or not positive are kept with their label but add nothing to the total,
// so a position means the same cell in both lists. slices() divides by this total until the next
// call. Persistent indexes follow their cells when rows move in the model.
void PieChartView::reDrawChart(QList<QModelIndex> indexes, bool labelsFromRows)
{
    m_listIndex.clear();
    m_vecLabels.clear();
    m_dTotalValue = 0.0;
    for (const QModelIndex& index : indexes) {
        m_listIndex.append(QPersistentModelIndex(index));
        const double value = valueOf(index);
        if (std::isfinite(value) && value > 0)
            m_dTotalValue += value;
        QString label;
        if (const QAbstractItemModel* model = index.model()) {
            label = labelsFromRows ? model->headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString()
                                   : model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
        }
        m_vecLabels.push_back(label);
    }
    viewport()->update();
}

// The stored indexes belong to the old model, so they are dropped; the chart stays blank until
// reDrawChart is called again.
void PieChartView::setModel(QAbstractItemModel* model)
{
    m_listIndex.clear();
    m_vecLabels.clear();
    QAbstractItemView::setModel(model);
}

void PieChartView::reset()
{
    m_listIndex.clear();
    m_vecLabels.clear();
    QAbstractItemView::reset();
}

// A text that is no number reads as 0 and so gets no slice.
double PieChartView::valueOf(const QModelIndex& index) const
{
    return index.isValid() ? index.data(Qt::DisplayRole).toDouble() : 0.0;
}

// Angles are degrees, counted anticlockwise from the right, each slice starting where the one
// before it ends. Values 1, 0 and 3 with a total of 4 give 0 to 90 and 90 to 360; the 0 has no
// slice, and the second slice keeps i = 2, its place in m_listIndex.
std::vector<PieChartView::Slice> PieChartView::slices() const
{
    std::vector<Slice> result;
    double start = 0.0;
    for (int i = 0; i < m_listIndex.size(); ++i) {
        const QModelIndex index = m_listIndex.at(i);
        if (!index.isValid() || index.model() != model())
            continue;
        const double value = valueOf(index);
        if (!std::isfinite(value) || value <= 0)
            continue;
        // The total is 0 if no value was positive in reDrawChart; should one have become positive
        // since, the quotient is infinite and the test below drops the slice.
        const double sweep = value / m_dTotalValue * 360;
        if (!std::isfinite(sweep))
            continue;
        result.push_back(Slice{index, i, value, start, sweep});
        start += sweep;
    }
    return result;
}

bool PieChartView::isChosen(const QModelIndex& index) const
{
    for (const QPersistentModelIndex& chosen : m_listIndex) {
        if (chosen.isValid() && chosen == index)
            return true;
    }
    return false;
}

QRect PieChartView::visualRect(const QModelIndex& index) const
{
    QRect rect = itemRect(index);
    if (rect.isValid())
        rect.translate(-horizontalOffset(), -verticalOffset());
    return rect;
}

// qMin stops the move to the right or down once the rectangle's left or top edge reaches the
// viewport edge, so a rectangle larger than the viewport keeps its start in view. An index without
// a slice has an empty rectangle and causes no scrolling.
void PieChartView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);
    if (rect.left() < area.left()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    } else if (rect.right() > area.right()) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value()
                                        + qMin(rect.right() - area.right(), rect.left() - area.left()));
    }
    if (rect.top() < area.top()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top() - area.top());
    } else if (rect.bottom() > area.bottom()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value()
                                      + qMin(rect.bottom() - area.bottom(), rect.top() - area.top()));
    }
    viewport()->update();
}

// Undoes the scrolling, measures from the pie's centre with y pointing up and compares the angle
// with the slices. With m_iTotalSize = 200 and no scrolling, the point (100, 50) gives cx = 0, cy
// = 50 and 90 degrees.
QModelIndex PieChartView::indexAt(const QPoint& point) const
{
    if (m_listIndex.isEmpty())
        return QModelIndex();
    const int wx = point.x() + horizontalScrollBar()->value();
    const int wy = point.y() + verticalScrollBar()->value();
    if (wx >= m_iTotalSize)
        return QModelIndex();
    const double cx = wx - m_iTotalSize / 2;
    const double cy = m_iTotalSize / 2 - wy;
    const double d = std::sqrt(cx * cx + cy * cy);
    // At the exact centre there is no angle, and the division by d below would be 0 / 0.
    if (d == 0 || d > m_iPieSize * 0.5)
        return QModelIndex();
    double angle = std::acos(cx / d) * 57.29577951308232;
    // acos covers 0 to 180 only, so points below the centre are mirrored: (100, 150) gives 90 and
    // then 270.
    if (cy < 0)
        angle = 360 - angle;
    for (const Slice& slice : slices()) {
        if (angle >= slice.start && angle < slice.start + slice.sweep)
            return slice.index;
    }
    return QModelIndex();
}

void PieChartView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, QVector<int>());
}

void PieChartView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
}

void PieChartView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

bool PieChartView::edit(const QModelIndex&, EditTrigger, QEvent*)
{
    return false;
}

// Steps through the sibling rows in the same column, whether they are in the pie or not, and stops
// at the first and last. Other cursor actions keep the current index.
QModelIndex PieChartView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    switch (cursorAction) {
    case MoveLeft:
    case MoveUp:
        current = model()->index(current.row() > 0 ? current.row() - 1 : 0, current.column(), rootIndex());
        break;
    case MoveRight:
    case MoveDown:
        current = model()->index(current.row() < rows(current) - 1 ? current.row() + 1 : rows(current) - 1,
                                 current.column(), rootIndex());
        break;
    default:
        break;
    }
    viewport()->update();
    return current;
}

int PieChartView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PieChartView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

bool PieChartView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// Turns the rectangle into one block of cells that spans the slices it touches. Slices from rows 1
// and 4 give the range 1 to 4, so rows 2 and 3 are selected as well. A rectangle that touches none
// still passes on an empty selection, so that a command with the Clear flag can clear the old one.
void PieChartView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    // sliceRegion works in contents coordinates, so the viewport rectangle is moved by the scroll
    // values first.
    const QRect contentsRect =
        rect.translated(horizontalScrollBar()->value(), verticalScrollBar()->value()).normalized();
    int firstRow = -1;
    int lastRow = -1;
    int firstColumn = -1;
    int lastColumn = -1;
    // Only chosen slices have an area; a slice chosen twice counts by its
    // first place in the pie.
    const std::vector<Slice> all = slices();
    for (size_t i = 0; i < all.size(); ++i) {
        const Slice& slice = all[i];
        // The range is built under rootIndex(), where a row and column from another parent would
        // name a different cell.
        if (slice.index.parent() != rootIndex())
            continue;
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j)
            seen = all[j].index == slice.index;
        if (seen || sliceRegion(slice).intersected(contentsRect).isEmpty())
            continue;
        const int row = slice.index.row();
        const int column = slice.index.column();
        firstRow = firstRow < 0 ? row : qMin(firstRow, row);
        lastRow = qMax(lastRow, row);
        firstColumn = firstColumn < 0 ? column : qMin(firstColumn, column);
        lastColumn = qMax(lastColumn, column);
    }
    if (firstRow < 0) {
        const QItemSelection none{QModelIndex(), QModelIndex()};
        selectionModel()->select(none, command);
    } else {
        const QItemSelection range(model()->index(firstRow, firstColumn, rootIndex()),
                                   model()->index(lastRow, lastColumn, rootIndex()));
        selectionModel()->select(range, command);
    }
    viewport()->update();
}

QRegion PieChartView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column) {
                const QRect rect = visualRect(model()->index(row, column, rootIndex()));
                region += rect;
                // Every chosen slice has the same visual rectangle: the viewport.
                if (!rect.isNull())
                    return region;
            }
        }
    }
    return region;
}

void PieChartView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    m_ptOrigin = event->pos();
    // Made at the first press and kept for later drags; as a child of the viewport it shares the
    // coordinates of event->pos().
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    if (event->button() != Qt::RightButton)
        return;

    Menu menu(this);
    QAction* valueAction = menu.addAction(m_bShowValue ? tr("Hide Value") : tr("Show Value"));
    QAction* percentAction = menu.addAction(m_bShowPercent ? tr("Hide Percent") : tr("Show Percent"));
    QPointer<PieChartView> self(this);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!self)
        return;
    if (chosen == valueAction)
        setShowValueAndPercent(!m_bShowValue, m_bShowPercent);
    else if (chosen == percentAction)
        setShowValueAndPercent(m_bShowValue, !m_bShowPercent);
}

void PieChartView::mouseMoveEvent(QMouseEvent* event)
{
    // normalized() lets a drag go up or left of the origin, which would otherwise give a negative
    // size.
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, event->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void PieChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

// Finds the middle of an arc; the radius comes from w alone, so w and h must be equal. For a 180 x
// 180 box and angles 0 to 90 the middle is at 45 degrees, about x = 153.6 and y = 26.4. The sine
// is subtracted because y grows downwards on screen.
void PieChartView::getArcCenterXY(float x, float y, float w, float h, double angle1, double angle2, float& outX,
                                  float& outY) const
{
    const float r = w / 2;
    const float centerX = x + r;
    const float centerY = y + h / 2;
    const double middle = (angle1 + angle2) / 2 * M_PI / 180;
    outX = float(centerX + r * std::cos(middle));
    outY = float(centerY - r * std::sin(middle));
}

void PieChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_listIndex.isEmpty())
        return;
    painter.setPen(viewOptions().palette.color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int fh = metrics.height();

    painter.save();
    // The origin becomes the top left corner of the pie's box, so the coordinates up to restore()
    // leave out margin and scrolling.
    painter.translate(m_iMargin - horizontalScrollBar()->value(), m_iMargin - verticalScrollBar()->value());
    const QRect pie(0, 0, m_iPieSize, m_iPieSize);
    painter.drawEllipse(pie);
    const int q = m_iPieSize / 4;
    for (const Slice& slice : slices()) {
        painter.setBrush(QBrush(colorOf(slice.index), Qt::SolidPattern));
        // A full turn is drawn as an ellipse because drawPie would add a line from the centre to
        // the rim.
        if (slice.sweep < 360)
            painter.drawPie(pie, sixteenths(slice.start), int(slice.sweep * 16));
        else
            painter.drawEllipse(pie);
        float ax = 0;
        float ay = 0;
        getArcCenterXY(0, 0, m_iPieSize, m_iPieSize, slice.start, slice.start + slice.sweep, ax, ay);
        const int ix = int(ax);
        const int iy = int(ay);
        const double mid = slice.start + slice.sweep / 2;
        if (!m_bShowValue && !m_bShowPercent)
            continue;
        const QString valueText = QString::number(slice.value, 'g', 32);
        const QString percent = pieChartPercentText(slice.sweep);
        const int vw = metrics.horizontalAdvance(valueText);
        const int pw = metrics.horizontalAdvance(percent);
        QPoint elbow;
        int endX = 0;
        // The middle angle picks the quadrant, so that the leader line runs 10 pixels outwards in
        // both directions and then 5 more sideways.
        if (mid <= 90) {
            elbow = QPoint(ix + 10, iy - 10);
            endX = ix + 15;
        } else if (mid <= 180) {
            elbow = QPoint(ix - 10, iy - 10);
            endX = ix - 15;
        } else if (mid <= 270) {
            elbow = QPoint(ix - 10, iy + 10);
            endX = ix - 15;
        } else {
            elbow = QPoint(ix + 10, iy + 10);
            endX = ix + 15;
        }
        // Up to 18 degrees, 5 percent of the pie, the text stands outside at a leader line; wider
        // slices have it inside.
        const bool small = slice.sweep <= 18;
        const bool rightHalf = mid <= 90 || mid > 270;
        if (small) {
            painter.drawLine(QPoint(ix, iy), elbow);
            painter.drawLine(elbow, QPoint(endX, elbow.y()));
        }
        // On the left half the text ends at endX, so its width is taken off. Inside, ax / 2 + q is
        // halfway between centre and rim: with a size of 180, q is 45 and an ax of 153.6 gives
        // 121.8.
        if (m_bShowValue) {
            if (small)
                painter.drawText(rightHalf ? endX : endX - vw, elbow.y(), valueText);
            else
                painter.drawText(int(ax / 2 + q - vw / 2), int(ay / 2 + q), valueText);
        }
        if (m_bShowPercent) {
            // With both texts shown, the percentage goes one line below the value.
            const int offset = m_bShowValue ? fh : 0;
            if (small)
                painter.drawText(rightHalf ? endX : endX - vw, elbow.y() + offset, percent);
            else
                painter.drawText(int(ax / 2 + q - pw / 2), int(ay / 2 + q + offset), percent);
        }
    }
    painter.restore();

    const int x = m_iPieSize + 100 + m_iMargin;
    int top = m_iMargin + 20;
    int baseline = m_iMargin + 33;
    // The legend lists cells with a value of 0 too, although they have no slice. Labels are
    // fetched by i, which counts skipped entries as well.
    for (int i = 0; i < m_listIndex.size(); ++i) {
        const QModelIndex index = m_listIndex.at(i);
        if (!index.isValid() || index.model() != model())
            continue;
        const double value = valueOf(index);
        if (!std::isfinite(value) || !(value >= 0))
            continue;
        painter.setBrush(QBrush(colorOf(index), Qt::SolidPattern));
        painter.drawRoundedRect(QRectF(x, top, 20, 20), 5, 5, Qt::RelativeSize);
        painter.drawText(x + 30, baseline, m_vecLabels.at(size_t(i)) + QStringLiteral(" : "));
        painter.drawText(x + 220, baseline, QString::number(value, 'g', 32));
        top += 30;
        baseline += 30;
    }
}

void PieChartView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void PieChartView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

// The contents are a square of the view's height plus the same width again for the legend. A
// height of 300 gives a pie of 280 and, with a viewport 400 wide, a horizontal range of 0 to 200.
// The scroll bars are not shown, but their values still hold the offset.
void PieChartView::updateGeometries()
{
    m_iTotalSize = height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, qMax(0, 2 * m_iTotalSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, m_iTotalSize - viewport()->height()));
}

// A chosen cell with a positive value answers with the whole viewport instead of its wedge; the
// outline itself comes from sliceRegion.
QRect PieChartView::itemRect(const QModelIndex& index) const
{
    if (!index.isValid() || !isChosen(index))
        return QRect();
    const double value = valueOf(index);
    if (!std::isfinite(value) || value <= 0)
        return QRect();
    return viewport()->rect();
}

// arcTo first draws a line from the centre to the start of the arc, and closeSubpath adds the way
// back. Its angles run as in drawPie, so the region matches the painted slice before scrolling.
QRegion PieChartView::sliceRegion(const Slice& slice) const
{
    QPainterPath path;
    path.moveTo(m_iTotalSize / 2, m_iTotalSize / 2);
    path.arcTo(QRectF(m_iMargin, m_iMargin, m_iPieSize, m_iPieSize), slice.start, slice.sweep);
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon());
}

// A cell chosen twice answers with its first slice.
QRegion PieChartView::itemRegion(const QModelIndex& index) const
{
    if (!index.isValid())
        return QRegion();
    for (const Slice& slice : slices()) {
        if (slice.index == index)
            return sliceRegion(slice);
    }
    return QRegion();
}

int PieChartView::rows(const QModelIndex& index) const
{
    return model()->rowCount(model()->parent(index));
}

// The flags change only the texts at the slices, not the geometry, so a repaint is enough.
void PieChartView::setShowValueAndPercent(bool showValue, bool showPercent)
{
    m_bShowValue = showValue;
    m_bShowPercent = showPercent;
    viewport()->update();
}

} // namespace morvu
