/*
 * Collects free helper functions for paths and texts, rounded regions, screen placement, waiting
 * and item models. The four rounded shapes differ only in the rectangles and corner bits they pass
 * to one region builder. The placement functions share a lookup that finds the screen at or
 * nearest to a point, then shift or clamp their result against that screen. Copying model rows
 * works in two phases: the source is first cloned into a detached tree, then that tree is inserted
 * into the target.
 */
#include "core/CommonFunctions.h"

#include "core/LocalUtcOffset_p.h"
#include "platform/platform_p.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QLocale>
#include <QPixmapCache>
#include <QScreen>
#include <QStandardItemModel>
#include <QWidget>

#include <climits>
#include <cmath>
#include <vector>

namespace morvu {

// --- Paths, pixmaps and texts -------------------------------------------------

QString GetTargetPath()
{
    // The trailing slash lets GetTargetPathFile() append a relative path directly.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetResources()
{
    return GetTargetPath();
}

QString GetTargetPathFile(const QString& path)
{
    // QFileInfo treats ":/..." as an absolute resource path.
    if (!QFileInfo(path).isRelative())
        return path;
    return GetTargetPath() + path;
}

QString ParsePathName(QString path)
{
    return path;
}

QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    // The path alone is the key, so a file that changes on disk keeps yielding the cached pixmap
    // until the cache drops it.
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(QImage(path), Qt::OrderedDither | Qt::OrderedAlphaDither);
    // A failed load is not cached, so the next call tries the file again.
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QString ReplaceString(QString text, int position, int count, const QString& after)
{
    // The text was passed by value, so replacing in place leaves the caller's string alone.
    return text.replace(position, count, after);
}

QString ParseUrl(const QString& url)
{
    const QString quot = QStringLiteral("&quot;");
    // The replacement runs after url is inserted, so encoded quotes inside url become plain ones
    // too, not just the pair around it.
    return QStringLiteral("&quot;%1&quot;").arg(url).replace(quot, QStringLiteral("\""), Qt::CaseSensitive);
}

QString GetFileSize(quint64 bytes, const QString& unit, int precision)
{
    static const quint64 KB = Q_UINT64_C(1) << 10;
    static const quint64 MB = Q_UINT64_C(1) << 20;
    static const quint64 GB = Q_UINT64_C(1) << 30;
    static const quint64 TB = Q_UINT64_C(1) << 40;

    // A non-zero size prints at least the smallest amount the precision can show.
    const double least = qMin(static_cast<double>(bytes), 1.0 / std::pow(10.0, precision));

    // A unit other than the five exact spellings, such as kb in lower case, leads to automatic
    // choice: 1536 bytes become KB, and with precision 2 the value prints as 1.50 in a locale with
    // a decimal point.
    QString chosen = unit;
    if (chosen != QLatin1String("TB") && chosen != QLatin1String("GB") && chosen != QLatin1String("MB")
        && chosen != QLatin1String("KB") && chosen != QLatin1String("bytes")) {
        // Tested from the largest down, so the first match is the biggest unit that gives at least
        // 1.
        if (bytes >= TB)
            chosen = QStringLiteral("TB");
        else if (bytes >= GB)
            chosen = QStringLiteral("GB");
        else if (bytes >= MB)
            chosen = QStringLiteral("MB");
        else if (bytes >= KB)
            chosen = QStringLiteral("KB");
        else
            chosen = QStringLiteral("bytes");
    }

    const QLocale locale;
    // Whole bytes have no fraction, so the precision is ignored here.
    if (chosen == QLatin1String("bytes"))
        return QStringLiteral("%1 bytes").arg(locale.toString(static_cast<qulonglong>(bytes)));

    // By now the unit is one of four, so KB needs no test of its own.
    quint64 divisor = KB;
    if (chosen == QLatin1String("TB"))
        divisor = TB;
    else if (chosen == QLatin1String("GB"))
        divisor = GB;
    else if (chosen == QLatin1String("MB"))
        divisor = MB;
    const double value = static_cast<double>(bytes) / static_cast<double>(divisor);
    // One byte in MB with precision 2 would round to zero; least is 0.01 and wins. For zero bytes
    // least is 0, so an empty file still prints as zero.
    return QStringLiteral("%1 %2").arg(locale.toString(qMax(value, least), 'f', precision), chosen);
}

QString GetEventName(QEvent::Type type)
{
    // The labels are the numeric values of QEvent::Type. A type not listed, such as a custom event
    // numbered 1000, comes back as its decimal number.
    switch (static_cast<int>(type)) {
    case 0:
        return QStringLiteral("None");
    case 1:
        return QStringLiteral("Timer");
    case 2:
        return QStringLiteral("MouseButtonPress");
    case 3:
        return QStringLiteral("MouseButtonRelease");
    case 4:
        return QStringLiteral("MouseButtonDblClick");
    case 5:
        return QStringLiteral("MouseMove");
    case 6:
        return QStringLiteral("KeyPress");
    case 7:
        return QStringLiteral("KeyRelease");
    case 8:
        return QStringLiteral("FocusIn");
    case 9:
        return QStringLiteral("FocusOut");
    case 10:
        return QStringLiteral("Enter");
    case 11:
        return QStringLiteral("Leave");
    case 12:
        return QStringLiteral("Paint");
    case 13:
        return QStringLiteral("Move");
    case 14:
        return QStringLiteral("Resize");
    case 17:
        return QStringLiteral("Show");
    case 18:
        return QStringLiteral("Hide");
    case 19:
        return QStringLiteral("Close");
    case 24:
        return QStringLiteral("WindowActivate");
    case 25:
        return QStringLiteral("WindowDeactivate");
    case 27:
        return QStringLiteral("HideToParent");
    case 31:
        return QStringLiteral("Wheel");
    case 60:
        return QStringLiteral("DragEnter");
    case 61:
        return QStringLiteral("DragMove");
    case 62:
        return QStringLiteral("DragLeave");
    case 63:
        return QStringLiteral("Drop");
    case 64:
        return QStringLiteral("DragResponse");
    case 68:
        return QStringLiteral("ChildAdded");
    case 69:
        return QStringLiteral("ChildPolished");
    case 77:
        return QStringLiteral("UpdateRequest");
    case 127:
        return QStringLiteral("HoverEnter");
    case 128:
        return QStringLiteral("HoverLeave");
    case 129:
        return QStringLiteral("HoverMove");
    default:
        return QString::number(static_cast<int>(type), 10);
    }
}

// --- Shapes -------------------------------------------------------------------

namespace {
// Each corner has its own bit, so callers can combine them with the or operator.
enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };

// Joins two plain rectangles with a circle of diameter 2r in each chosen corner. The callers pick
// rectangles that together cover the shape except for the corner squares to be rounded; a corner
// without its bit is square only because a rectangle already covers it.
QRegion roundedRegion(const QRect& rect, int r, const QRect& first, const QRect& second, int corners)
{
    QRegion region(first);
    region += second;
    QRect corner(rect.topLeft(), QSize(r * 2, r * 2));
    if (corners & TopLeft)
        region += QRegion(corner, QRegion::Ellipse);
    if (corners & TopRight) {
        // The move keeps the size, and topRight() is the last pixel inside the rectangle, so the
        // circle stays within it.
        corner.moveTopRight(rect.topRight());
        region += QRegion(corner, QRegion::Ellipse);
    }
    if (corners & BottomLeft) {
        corner.moveBottomLeft(rect.bottomLeft());
        region += QRegion(corner, QRegion::Ellipse);
    }
    if (corners & BottomRight) {
        corner.moveBottomRight(rect.bottomRight());
        region += QRegion(corner, QRegion::Ellipse);
    }
    return region;
}
} // namespace

QRegion RoundedRect(const QRect& rect, int radius)
{
    // For a 100 by 40 rectangle at the origin and radius 10, the first part covers x 10 to 89 at
    // full height, the second y 10 to 29 at full width, and four circles 20 wide fill the corners.
    return roundedRegion(rect, radius, rect.adjusted(radius, 0, -radius, 0), rect.adjusted(0, radius, 0, -radius),
                         TopLeft | TopRight | BottomLeft | BottomRight);
}

QRegion RoundedLeftRect(const QRect& rect, int radius)
{
    // The first rectangle keeps the right edge at full height, which makes both right corners
    // square.
    return roundedRegion(rect, radius, rect.adjusted(radius, 0, 0, 0), rect.adjusted(0, radius, 0, -radius),
                         TopLeft | BottomLeft);
}

QRegion RoundedRightRect(const QRect& rect, int radius)
{
    // Mirror case: the first rectangle keeps the left edge, so the left corners are square.
    return roundedRegion(rect, radius, rect.adjusted(0, 0, -radius, 0), rect.adjusted(0, radius, 0, -radius),
                         TopRight | BottomRight);
}

QRegion RoundedTopRect(const QRect& rect, int radius)
{
    // The first rectangle starts one radius down and runs to the bottom at full width, which keeps
    // the bottom corners square; the second fills the strip between the two top circles.
    return roundedRegion(rect, radius, rect.adjusted(0, radius, 0, 0), rect.adjusted(radius, 0, -radius, 0),
                         TopLeft | TopRight);
}

// --- Screen placement and windows ----------------------------------------------

namespace {
// The screen whose whole area holds p, else the one nearest to it (as the old
// desktop widget chose); null only when there is no screen.
QScreen* screenAtOrNearest(const QPoint& p)
{
    QScreen* nearest = nullptr;
    qint64 best = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect g = screen->geometry();
        if (g.contains(p))
            return screen;
        // The gap along an axis is 0 when the point lies within the screen's span there. The
        // operands are widened first, so the difference of two distant coordinates cannot overflow
        // an int.
        const qint64 dx =
            p.x() < g.left() ? qint64(g.left()) - p.x() : (p.x() > g.right() ? qint64(p.x()) - g.right() : 0);
        const qint64 dy =
            p.y() < g.top() ? qint64(g.top()) - p.y() : (p.y() > g.bottom() ? qint64(p.y()) - g.bottom() : 0);
        // Comparing squares gives the same order as comparing distances, without a root.
        const qint64 distance = dx * dx + dy * dy;
        // The strict comparison keeps the earlier screen in the list on a tie.
        if (!nearest || distance < best) {
            nearest = screen;
            best = distance;
        }
    }
    return nearest;
}

// The screen a widget is on, judged by the centre of its (frame) rectangle; the
// primary screen for a null widget.
QScreen* screenOfWidget(const QWidget* widget)
{
    if (!widget)
        return QGuiApplication::primaryScreen();
    // For a child widget frameGeometry() is relative to the parent, so its corner is moved to
    // global coordinates below before it is compared with screens.
    QRect frame = widget->frameGeometry();
    if (!widget->isWindow())
        frame.moveTopLeft(widget->mapToGlobal(QPoint(0, 0)));
    return screenAtOrNearest((frame.topLeft() + frame.bottomRight()) / 2);
}
} // namespace

QPoint GetAvailablePoint(QPoint p)
{
    // Without this check the lookup further down would return null and be dereferenced.
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return p;
    // A point in any screen's available area is returned unchanged, whichever screen is nearest.
    for (QScreen* screen : screens) {
        if (screen->availableGeometry().contains(p))
            return p;
    }
    // Reached for points off the screens and for points under a taskbar. With an available area
    // ending at y 1039, the point (500, 1060) becomes (500, 1039).
    const QRect g = screenAtOrNearest(p)->availableGeometry();
    return QPoint(qMin(qMax(p.x(), g.left()), g.right()), qMin(qMax(p.y(), g.top()), g.bottom()));
}

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    // Only the corner is clamped to the available area; the size is kept, and the right and bottom
    // edges are then tested against the full geometry of the widget's screen.
    QRect result(GetAvailablePoint(rect.topLeft()), rect.size());
    QScreen* screen = screenOfWidget(widget);
    if (!screen)
        return result;
    const QRect s = screen->geometry();
    // A 200 wide rectangle at x 1800 on a screen covering 0 to 1919 has right() 1999, so it moves
    // left by 2000 - 1919 = 81 to x 1719 and ends at 1918, one column before the edge.
    if (result.right() + 1 > s.right())
        result.moveLeft(result.left() - (result.right() + 1 - s.right()));
    if (result.bottom() + 1 > s.bottom())
        result.moveTop(result.top() - (result.bottom() + 1 - s.bottom()));
    return result;
}

QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup)
{
    // There is no size to place, so the caller gets an empty rectangle at the anchor's lower left
    // corner.
    if (!popup)
        return QRect(anchor.bottomLeft(), QSize(0, 0));

    // The pop-up's size must be current before it is placed.
    QWidget* widget = const_cast<QWidget*>(popup);
    // Both branches change the widget, which is why the const is cast away above.
    if (QLayout* layout = widget->layout())
        layout->activate();
    else
        widget->adjustSize();
    const int w = widget->rect().width();
    const int h = widget->rect().height();

    QScreen* screen = screenAtOrNearest(anchor.center());
    if (!screen)
        return QRect(anchor.bottomLeft(), QSize(w, h));
    const QRect s = screen->geometry();

    // Below the anchor is preferred, sharing its last row. With the screen ending at 1079, an
    // anchor from 1040 to 1059 and a height of 200, 1259 is too low and 1040 - 200 = 840 still
    // fits, so the pop-up flips above. When neither side has room it stays below.
    int y = anchor.bottom();
    if (y + h > s.bottom() && anchor.top() - h >= s.top())
        y = anchor.top() - h;

    int x = qMax(anchor.left(), s.left());
    if (x + w > s.right())
        x = s.right() - w;
    // A pop-up wider than the screen starts at its left edge rather than off it.
    x = qMax(x, s.left());

    return QRect(x, y, w, h);
}

void MoveToScreenCenter(QWidget* widget)
{
    if (!widget)
        return;
    QScreen* screen = screenOfWidget(widget);
    if (!screen)
        return;
    // The screen's own origin has to be added: on a second screen 1920 wide that starts at x 1920,
    // a widget 800 wide goes to 1920 + 560 = 2480.
    const QRect s = screen->geometry();
    widget->move(s.left() + (s.width() - widget->width()) / 2, s.top() + (s.height() - widget->height()) / 2);
}

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    // The widget itself qualifies only when a class name is given and it is not of that class.
    // With a null name the search starts at its parent.
    if (widget->isWindow() && className && !widget->inherits(className))
        return widget;
    // parentWidget() also leads from a window to the one that owns it, so the search goes on past
    // windows of the excluded class.
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow() && (!className || !w->inherits(className)))
            return w;
    }
    return nullptr;
}

QWidget* GetParentWindow(QObject* object)
{
    // Starts with the object itself and passes over parents that are not widgets. The first widget
    // without the full Popup mask is returned, even if it is an embedded child and not a window.
    // The mask is compared whole because an ordinary window shares one of its bits.
    for (QObject* o = object; o; o = o->parent()) {
        if (!o->isWidgetType())
            continue;
        QWidget* w = static_cast<QWidget*>(o);
        // Popup, Tool, ToolTip and SplashScreen all carry every bit of Popup.
        if ((w->windowFlags() & Qt::Popup) != Qt::Popup)
            return w;
    }
    return nullptr;
}

// --- Event loop -----------------------------------------------------------------

void qWait(int ms)
{
    // The body runs at least once, so even 0 ms processes pending events. Handlers run inside this
    // call and may re-enter the caller or change its state; a slow one makes the wait longer than
    // ms.
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        // Gives up the processor between rounds; otherwise the loop would spin while no events are
        // pending.
        platform::sleepMs(10);
    } while (timer.elapsed() < ms);
}

void qSleep(int ms)
{
    // Unlike qWait(), no events are processed meanwhile.
    platform::sleepMs(ms);
}

void CheckGUIThread(QObject* object)
{
    Q_UNUSED(object);
}

// --- Time ---------------------------------------------------------------------------

int GetLocalUtcOffset()
{
    // One clock read, zone-aware: exact at second boundaries and summer-time changes.
    return QDateTime::currentDateTime().offsetFromUtc();
}

// --- Item models ------------------------------------------------------------------

int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    if (!model)
        return 0;
    const int rows = model->rowCount(parent);
    int count = 0;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // An unchecked row is skipped with its whole subtree, so checked children under it are not
        // counted. A partially checked row has state 1, which converts to true and counts as
        // checked.
        if (!index.data(Qt::CheckStateRole).toBool())
            continue;
        // With a role, a checked row counts when its data for that role equals value. With role -1
        // each checked row counts, provided value is invalid; a valid value then matches nothing.
        if (role != -1) {
            const QVariant data = index.data(role);
            if (data.isValid() && data == value)
                ++count;
        } else if (!value.isValid()) {
            ++count;
        }
        // Children are searched even when the checked row itself did not match the value.
        if (model->hasChildren(index))
            count += GetCheckCount(model, index, role, value);
    }
    return count;
}

namespace {

// One source row, cloned: its cells and, for the first column's item, its own
// rows (other columns' children are not copied).
struct ClonedRow
{
    // Raw pointers that belong to nobody until insertRow() hands them to the target; rows that do
    // not get that far have to go through deleteRows().
    QList<QStandardItem*> items;
    std::vector<ClonedRow> children;
};

// Reads through child(), which returns null for a missing cell and creates nothing, so the source
// stays unchanged.
std::vector<ClonedRow> cloneRows(const QStandardItem* parent)
{
    std::vector<ClonedRow> rows;
    const int rowCount = parent->rowCount();
    const int columns = parent->columnCount();
    rows.reserve(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        ClonedRow row;
        row.items.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const QStandardItem* item = parent->child(r, c);
            // A null placeholder keeps the later columns in place.
            row.items.append(item ? item->clone() : nullptr);
        }
        // clone() copies an item without its children, so those of the first column are collected
        // by recursion.
        const QStandardItem* first = columns > 0 ? parent->child(r, 0) : nullptr;
        if (first && first->hasChildren())
            row.children = cloneRows(first);
        rows.push_back(std::move(row));
    }
    return rows;
}

void deleteRows(const std::vector<ClonedRow>& rows)
{
    for (const ClonedRow& row : rows) {
        // Null placeholders in the list are harmless, as deleting a null pointer does nothing.
        qDeleteAll(row.items);
        deleteRows(row.children);
    }
}

// Inserts row by row, each row's children after it, as the host's views see
// a copy made item by item.
void insertRows(QStandardItem* target, const std::vector<ClonedRow>& rows, bool append, qint64 next)
{
    for (const ClonedRow& row : rows) {
        // Read anew for each row, because the insertion before it changed the count.
        const int count = target->rowCount();
        int position = count;
        if (!append) {
            // The start moves up with each row to keep the source order: two rows from 1 land at 1
            // and 2. A start of 10 in a target of three rows is capped to 3, then to 4, so the
            // rows are appended in order.
            position = static_cast<int>(qMin<qint64>(next, count));
            ++next;
        }
        target->insertRow(position, row.items);
        // insertRow() returns nothing, so the row count is the only sign that the target took the
        // row. If it did not grow by one, the clones are still ours and are freed here.
        if (target->rowCount() != count + 1) {
            qDeleteAll(row.items);
            deleteRows(row.children);
            continue;
        }
        if (row.children.empty())
            continue;
        // Children are always appended, since the freshly cloned first item has none yet. If that
        // item cannot be found, their clones are freed.
        if (QStandardItem* first = target->child(position, 0))
            insertRows(first, row.children, true, 0);
        else
            deleteRows(row.children);
    }
}

} // namespace

void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent, QStandardItemModel* target,
                   const QModelIndex& targetParent, uint row)
{
    if (!source || !target)
        return;
    // An index of another model would be read as one of ours.
    if ((sourceParent.isValid() && sourceParent.model() != source)
        || (targetParent.isValid() && targetParent.model() != target))
        return;
    // Ends before any item is looked up when there is nothing to copy.
    if (source->rowCount(sourceParent) < 1)
        return;

    // Items are read without itemFromIndex on the cells: it would create the
    // missing ones in the source.
    QStandardItem* sourceItem =
        sourceParent.isValid() ? source->itemFromIndex(sourceParent) : source->invisibleRootItem();
    QStandardItem* targetItem =
        targetParent.isValid() ? target->itemFromIndex(targetParent) : target->invisibleRootItem();
    if (!sourceItem || !targetItem)
        return;

    // The source is read whole before anything is inserted: the target may lie
    // in the source's own subtree, or beside its rows, and would otherwise be
    // read again as it grows.
    const std::vector<ClonedRow> rows = cloneRows(sourceItem);

    // -1 as uint, and every row that does not fit an int, appends.
    insertRows(targetItem, rows, row > static_cast<uint>(INT_MAX), row);
}

bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b)
{
    // Compares the row alone: two indexes in one row but different columns, or under different
    // parents, rank as equal.
    return a.row() < b.row();
}

} // namespace morvu
