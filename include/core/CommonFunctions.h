#ifndef BRENQUIL_CORE_COMMONFUNCTIONS_H
#define BRENQUIL_CORE_COMMONFUNCTIONS_H

#include "brenquil_global.h"

#include <QEvent>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QObject;
class QStandardItemModel;
class QWidget;

// Helpers shared by the widgets of every part of the toolkit. All of them are for
// the GUI thread only.
namespace morvu {

// --- Paths, pixmaps and texts -------------------------------------------------

// The application's folder followed by "/".
BRENQUIL_EXPORT QString GetTargetPath();
// The same as GetTargetPath().
BRENQUIL_EXPORT QString GetResources();
// An absolute or resource path (":/...") as it is; a relative one below the
// application's folder. An empty path gives the folder itself, with its "/".
BRENQUIL_EXPORT QString GetTargetPathFile(const QString& path);
// The path unchanged.
BRENQUIL_EXPORT QString ParsePathName(QString path);

// Loads an image through Qt's process-wide pixmap cache, keyed by the path.
// A file that cannot be read gives a null pixmap, which is not cached.
BRENQUIL_EXPORT QPixmap QStringCovertPixmap(const QString& path);

// text with count characters from position replaced by after.
BRENQUIL_EXPORT QString ReplaceString(QString text, int position, int count, const QString& after);

// url between double quotes, with every "&quot;" in it turned into a double
// quote. The result is NOT safe to pass to a shell or a command line: quotes in
// url are neither escaped nor refused.
BRENQUIL_EXPORT QString ParseUrl(const QString& url);

// A size text such as "1.5 KB". unit is "TB", "GB", "MB", "KB" or "bytes"
// (case-sensitive); any other text picks the unit by size. A non-zero size never
// prints as zero: it shows at least the smallest amount precision can print.
// Numbers are written in the application's default QLocale.
BRENQUIL_EXPORT QString GetFileSize(quint64 bytes, const QString& unit, int precision);

// The name of a common event type ("MouseButtonPress"), else its number.
BRENQUIL_EXPORT QString GetEventName(QEvent::Type type);

// --- Shapes -------------------------------------------------------------------

// rect with rounded corners of radius r: all four, the left, right or top two.
BRENQUIL_EXPORT QRegion RoundedRect(const QRect& rect, int radius);
BRENQUIL_EXPORT QRegion RoundedLeftRect(const QRect& rect, int radius);
BRENQUIL_EXPORT QRegion RoundedRightRect(const QRect& rect, int radius);
BRENQUIL_EXPORT QRegion RoundedTopRect(const QRect& rect, int radius);

// --- Screen placement and windows ----------------------------------------------
// With no screen at all, points and rectangles are returned unplaced and widgets
// are left where they are.

// p when it lies on a screen's available area, else p clamped into the available
// area of the nearest screen.
BRENQUIL_EXPORT QPoint GetAvailablePoint(QPoint p);

// rect, moved so that its top-left lies on a screen's available area and it ends
// before the right and bottom edges of widget's screen (the whole screen, not its
// available area). Its size is kept, even when larger than the screen.
BRENQUIL_EXPORT QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);

// Where popup goes below the global rectangle anchor: above it when there is no
// room below but room above, moved left to stay on the anchor's screen, never
// left of that screen. The popup's layout, if any, is activated first (a popup
// without one is adjusted to its size hint). A null popup gives an empty
// rectangle at the anchor's bottom-left.
BRENQUIL_EXPORT QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* popup);

// Centres widget on the screen it is on.
BRENQUIL_EXPORT void MoveToScreenCenter(QWidget* widget);

// The window that widget belongs to, skipping windows that inherit className.
// With a null className the result is the nearest window ABOVE widget, never
// widget itself, and null for a window without a parent window: check for null.
BRENQUIL_EXPORT QWidget* GetIndependentWindow(QWidget* widget, const char* className);

// The first widget from object up its parent chain that is not a pop-up, tool,
// tool-tip or splash window. Null when there is none.
BRENQUIL_EXPORT QWidget* GetParentWindow(QObject* object);

// --- Event loop -----------------------------------------------------------------

// Runs the event loop for at least ms milliseconds, sleeping 10 ms between
// passes; qWait(0) still makes one pass. Any event can be delivered meanwhile,
// including ones that delete objects the caller holds: guard them with QPointer
// and check them after the call.
BRENQUIL_EXPORT void qWait(int ms);

// Blocks the calling thread for ms milliseconds without processing events.
BRENQUIL_EXPORT void qSleep(int ms);

// Does nothing: the toolkit performs no thread check.
BRENQUIL_EXPORT void CheckGUIThread(QObject* object);

// --- Item models ------------------------------------------------------------------

// The number of checked rows (partially checked counts) below parent, searched
// through checked rows only. With role -1 a row counts when value is invalid;
// otherwise when its data for role is valid and equals value.
BRENQUIL_EXPORT int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role,
                                  const QVariant& value);

// Copies (clones) every row under sourceParent, with the children of its first
// column, to target under targetParent, inserting from row on; row
// static_cast<uint>(-1), or any row of 2^31 and above, appends. Columns keep their
// positions: a column without an item stays empty in the copy.
BRENQUIL_EXPORT void CopyModelData(QStandardItemModel* source, const QModelIndex& sourceParent,
                                   QStandardItemModel* target, const QModelIndex& targetParent, uint row);

// a.row() < b.row(), for sorting index lists by row.
BRENQUIL_EXPORT bool SortIndexByRow(const QModelIndex& a, const QModelIndex& b);

} // namespace morvu

#endif // BRENQUIL_CORE_COMMONFUNCTIONS_H
