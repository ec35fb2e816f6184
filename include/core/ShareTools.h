#ifndef BRENQUIL_CORE_SHARETOOLS_H
#define BRENQUIL_CORE_SHARETOOLS_H

#include "brenquil_global.h"

#include <QByteArray>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

class QLayout;
class QListWidget;
class QListWidgetItem;
class QWidget;

// Small chores of GUI code. Everything that touches widgets, layouts or styles
// belongs to the GUI thread; the text, path, file and geometry functions keep no
// state and may be called from any thread.
namespace ShareTools {

// Empties layouts in a chain: ShareTools::clearLayout() << a << b.
class BRENQUIL_EXPORT ShareLayoutClearner
{
public:
    ShareLayoutClearner& operator<<(QLayout* layout);

private:
    void clearLayoutRealize(QLayout* layout);
};

// Re-applies the style to widgets in a chain: ShareTools::reloadStyle() << w.
class BRENQUIL_EXPORT ShareStyleReloader
{
public:
    ShareStyleReloader& operator<<(QWidget* widget);

private:
    void reloadStyleRealize(QWidget* widget);
};

// A debug channel that is switched off: everything written to it is dropped.
class BRENQUIL_EXPORT MessgaeDebugger
{
public:
    MessgaeDebugger& operator<<(const QString& message);

private:
    void debugMessageRealize(const QString& message);
};

BRENQUIL_EXPORT ShareLayoutClearner clearLayout();
// Takes every item out of the layout and deletes it: nested layouts go with
// their items, widgets stay alive as children of their parent. Null: nothing.
BRENQUIL_EXPORT void clearLayout(QLayout* layout);

BRENQUIL_EXPORT ShareStyleReloader reloadStyle();
// Unpolishes and polishes the widget, so a changed dynamic property or object
// name takes effect in the style sheet. Null: nothing.
BRENQUIL_EXPORT void reloadStyle(QWidget* widget);

BRENQUIL_EXPORT MessgaeDebugger debugMessage();
BRENQUIL_EXPORT void debugMessage(const QString& message);

// Adds item to list and shows widget in its row.
BRENQUIL_EXPORT void addWidgetToListWidget(QListWidget* list, QWidget* widget, QListWidgetItem* item);
// Finds the row that shows widget: true with *out set to its item, otherwise
// false with *out null. out may be null.
BRENQUIL_EXPORT bool getListItemFromWidget(QListWidget* list, QWidget* widget, QListWidgetItem** out);

// Adds n to the last part of a dotted IPv4 address, carrying into the third
// part; when the third part passes 255 both become 255. A negative n does not
// borrow (10.0.0.1 with -5 gives 10.0.0.-4). Parts after the fourth are
// dropped; an address of fewer than four parts comes back unchanged.
BRENQUIL_EXPORT QString getIPAdress(const QString& address, int n);

BRENQUIL_EXPORT unsigned long getPointerAddress(void* p);

// Converts from and to the system's 8-bit encoding: the codec named "System"
// where Qt has one (Windows), else the locale's codec.
BRENQUIL_EXPORT QString decodeFromSytemEncode(const QByteArray& bytes);
BRENQUIL_EXPORT QByteArray encodeToSytemCodec(const QString& text);

// The whole file in text mode (CR LF arrives as LF), held in memory; a FIFO
// blocks. Empty when the file is missing or cannot be opened.
BRENQUIL_EXPORT QByteArray getFileContent(const QString& path);
// Replaces the content of an existing file. The new content goes to a temporary
// file beside it that replaces the old one only when every byte is written, so
// a failed write leaves the old file as it was. False when the file does not
// exist or anything fails.
BRENQUIL_EXPORT bool saveFileContent(const QString& path, const QByteArray& data);

// p lies in r, edges included, with a tolerance of 0.0001.
BRENQUIL_EXPORT bool rectIn(const QRectF& r, const QPointF& p);
// The crossing point of a and b taken as infinite lines. Parallel lines give
// infinite or NaN coordinates.
BRENQUIL_EXPORT QPointF getLinearFocus(const QLineF& a, const QLineF& b);

// Path parts, split at "/" or "\" (empty parts kept, so "/a/b" starts with an
// empty part). dropTrailingSlash removes one trailing "/" first. A path of one
// part gives that part with keepSingle, else an empty string; an empty path
// gives an empty string.
BRENQUIL_EXPORT QString getFirstPath(const QString& path, bool keepSingle, bool dropTrailingSlash);
BRENQUIL_EXPORT QString getLastPath(const QString& path, bool keepSingle, bool dropTrailingSlash);
BRENQUIL_EXPORT QString removeFirstPath(const QString& path, bool keepSingle, bool dropTrailingSlash);
BRENQUIL_EXPORT QString removeLastPath(const QString& path, bool keepSingle, bool dropTrailingSlash);

// True when Caps Lock is on and the key is not held down at this moment. On
// X11 (the "xcb" platform with a display) the state comes from Xkb's lock state
// and the key map; on every other platform (offscreen, Wayland, ...) Caps Lock
// counts as off, so this is false.
BRENQUIL_EXPORT bool capsOn();

} // namespace ShareTools

#endif // BRENQUIL_CORE_SHARETOOLS_H
