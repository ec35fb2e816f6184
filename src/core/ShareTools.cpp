/*
 * Small stateless helpers for layouts, styles, list rows, addresses, text encodings, files,
 * geometry and paths. The layout, style and message helpers come in two shapes: a plain function
 * that does the work, and one without arguments that returns an object whose << operator passes
 * each operand on to the plain function or to its own handler. Failure shows in the return value
 * (null, empty or false), since the message text handed to debugMessage() is discarded here. The
 * path getters share one splitter, and both encoding functions share one codec lookup.
 */
#include "core/ShareTools.h"

#include "platform/platform_p.h"

#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QSaveFile>
#include <QStringList>
#include <QStyle>
#include <QTextCodec>
#include <QWidget>

#include <cmath>

namespace ShareTools {

ShareLayoutClearner& ShareLayoutClearner::operator<<(QLayout* layout)
{
    clearLayoutRealize(layout);
    return *this;
}

void ShareLayoutClearner::clearLayoutRealize(QLayout* layout)
{
    clearLayout(layout);
}

ShareStyleReloader& ShareStyleReloader::operator<<(QWidget* widget)
{
    reloadStyleRealize(widget);
    return *this;
}

void ShareStyleReloader::reloadStyleRealize(QWidget* widget)
{
    reloadStyle(widget);
}

MessgaeDebugger& MessgaeDebugger::operator<<(const QString& message)
{
    debugMessageRealize(message);
    return *this;
}

// The body is empty, so the error texts streamed by the file functions below go nowhere; callers
// have to look at return values.
void MessgaeDebugger::debugMessageRealize(const QString&) {}

ShareLayoutClearner clearLayout()
{
    return ShareLayoutClearner();
}

// Empties the layout but does not delete the layout itself. takeAt(0) removes the item and moves
// the rest up, so index 0 is right on each turn, and it gives null once nothing is left.
void clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    // A nested layout is an item too: deleting it deletes its own items. Widget
    // items own no widget, so the widgets stay with their parent.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

ShareStyleReloader reloadStyle()
{
    return ShareStyleReloader();
}

void reloadStyle(QWidget* widget)
{
    if (!widget)
        return;
    QStyle* style = widget->style();
    // Unpolish has to come first: it drops what the style set up earlier, so that polish evaluates
    // style sheet rules afresh, for example those that select on a dynamic property changed since.
    style->unpolish(widget);
    style->polish(widget);
}

MessgaeDebugger debugMessage()
{
    return MessgaeDebugger();
}

void debugMessage(const QString&) {}

void addWidgetToListWidget(QListWidget* list, QWidget* widget, QListWidgetItem* item)
{
    if (!list)
        return;
    // The item must be in the list before setItemWidget, which finds the row through the item. The
    // list owns the item from here on.
    list->addItem(item);
    list->setItemWidget(item, widget);
}

// Walks the rows from the top and stops at the first whose item widget is this one. A null list or
// widget counts as not found.
bool getListItemFromWidget(QListWidget* list, QWidget* widget, QListWidgetItem** out)
{
    QListWidgetItem* found = nullptr;
    if (list && widget) {
        for (int row = 0; row < list->count() && !found; ++row) {
            QListWidgetItem* item = list->item(row);
            if (list->itemWidget(item) == widget)
                found = item;
        }
    }
    // Written in every case, so the caller's pointer becomes null when nothing matched and never
    // keeps an old value.
    if (out)
        *out = found;
    return found != nullptr;
}

QString getIPAdress(const QString& address, int n)
{
    QStringList parts = address.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 4)
        return address;
    // 64 bits: a part near INT_MAX plus n must not overflow.
    qint64 third = parts.at(2).toInt();
    qint64 last = static_cast<qint64>(parts.at(3).toInt()) + n;
    if (last <= 255) {
        parts[3] = QString::number(last);
    } else {
        // The quotient is the carry and the remainder the new last part: 260 gives 1 and 4.
        third += last / 256;
        last = last % 256;
        parts[2] = QString::number(third);
        parts[3] = QString::number(last);
        if (third >= 256) {
            parts[2] = QStringLiteral("255");
            parts[3] = QStringLiteral("255");
        }
    }
    // One pass, so a "%1" inside a part is not taken for a placeholder.
    return QStringLiteral("%1.%2.%3.%4").arg(parts.at(0), parts.at(1), parts.at(2), parts.at(3));
}

unsigned long getPointerAddress(void* p)
{
    return static_cast<unsigned long>(reinterpret_cast<quintptr>(p));
}

namespace {
// "System" is the Windows codec of the ANSI code page; elsewhere the locale's
// codec is the system's 8-bit encoding.
QTextCodec* systemCodec()
{
    if (QTextCodec* codec = QTextCodec::codecForName("System"))
        return codec;
    return QTextCodec::codecForLocale();
}
} // namespace

QString decodeFromSytemEncode(const QByteArray& bytes)
{
    QTextCodec* codec = systemCodec();
    return codec ? codec->toUnicode(bytes) : QString();
}

QByteArray encodeToSytemCodec(const QString& text)
{
    QTextCodec* codec = systemCodec();
    return codec ? codec->fromUnicode(text) : QByteArray();
}

// A missing file, one that cannot be opened and an empty one all give an empty array.
QByteArray getFileContent(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        debugMessage() << QStringLiteral("ERROR, File ") << path << QStringLiteral(" Not Exists !");
        return QByteArray();
    }
    // Text mode turns "\r\n" into "\n" while reading, so the result can be shorter than the file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        debugMessage() << QStringLiteral("ERROR, File ") << path << QStringLiteral(" Open Failure !");
        return QByteArray();
    }
    const QByteArray content = file.readAll();
    file.close();
    return content;
}

// Only replaces a file that already exists; it does not create one. The bytes are written as
// given, without line-end translation.
bool saveFileContent(const QString& path, const QByteArray& data)
{
    if (!QFile::exists(path)) {
        debugMessage() << QStringLiteral("ERROR, File ") << path << QStringLiteral(" Not Exists !");
        return false;
    }
    // Written beside the old file and renamed over it on commit: the old content
    // survives any failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        debugMessage() << QStringLiteral("ERROR, File ") << path << QStringLiteral(" Open Failure !");
        return false;
    }
    // A short write skips the commit, and only a successful commit puts the new content in place.
    if (file.write(data) != data.size() || !file.commit()) {
        file.cancelWriting();
        debugMessage() << QStringLiteral("ERROR, File ") << path << QStringLiteral(" Write Failure !");
        return false;
    }
    return true;
}

// Edges count as inside, with a slack of 0.0001 on each side against rounding: for a rectangle
// starting at x = 0, a point at -0.00005 is still in.
bool rectIn(const QRectF& r, const QPointF& p)
{
    return p.x() - r.x() > -0.0001 && r.x() + r.width() - p.x() > -0.0001 && r.y() + r.height() - p.y() > -0.0001
           && p.y() - r.y() > -0.0001;
}

// Crossing point of the two lines, taken as endless, so it may lie outside both segments. The
// slopes have to differ. Example: (0,0)-(2,2) and (0,2)-(2,0) give ka = 1, ca = 0, kb = -1, cb =
// 2, hence x = 2 / 2 = 1 and y = 1.
QPointF getLinearFocus(const QLineF& a, const QLineF& b)
{
    const qreal dxa = a.x2() - a.x1();
    const qreal dxb = b.x1() - b.x2();
    // A vertical line has no finite slope, so its x is put into the other line's equation instead.
    if (std::fabs(dxa) < 0.0001) {
        const qreal kb = (b.y1() - b.y2()) / dxb;
        return QPointF(a.x2(), b.y2() - b.x2() * kb + a.x2() * kb);
    }
    const qreal ka = (a.y2() - a.y1()) / dxa;
    if (std::fabs(dxb) >= 0.0001) {
        const qreal ca = a.y1() - a.x1() * ka;
        const qreal kb = (b.y1() - b.y2()) / dxb;
        const qreal cb = b.y2() - b.x2() * kb;
        const qreal x = (cb - ca) / (ka - kb);
        const qreal y = ((ka * x + ca) + (kb * x + cb)) / 2;
        return QPointF(x, y);
    }
    return QPointF(b.x1(), a.y1() - a.x1() * ka + b.x1() * ka);
}

namespace {
enum class PathPart { First, Last, RemoveFirst, RemoveLast };

// Splits on slashes after turning backslashes into them, so results use "/" only. "C:\a\b\" with
// dropTrailingSlash gives the parts C:, a and b: First is "C:", Last "b", RemoveFirst "a/b" and
// RemoveLast "C:/a".
QString pathPart(const QString& path, bool keepSingle, bool dropTrailingSlash, PathPart which)
{
    if (path.isEmpty())
        return path;
    QString normal = path;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Removes one slash at most. Without this, a path ending in a slash has an empty last part,
    // which Last would return.
    if (dropTrailingSlash && normal.endsWith(QLatin1Char('/')))
        normal.chop(1);
    const QStringList parts = normal.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    // A path without a separator has no first or last to tell apart; keepSingle decides whether it
    // is returned whole or as an empty string.
    if (parts.size() == 1)
        return keepSingle ? parts.first() : QString();
    switch (which) {
    case PathPart::First:
        return parts.first();
    case PathPart::Last:
        return parts.last();
    case PathPart::RemoveFirst:
        return parts.mid(1).join(QLatin1Char('/'));
    case PathPart::RemoveLast:
        return parts.mid(0, parts.size() - 1).join(QLatin1Char('/'));
    }
    return QString();
}
} // namespace

QString getFirstPath(const QString& path, bool keepSingle, bool dropTrailingSlash)
{
    return pathPart(path, keepSingle, dropTrailingSlash, PathPart::First);
}

QString getLastPath(const QString& path, bool keepSingle, bool dropTrailingSlash)
{
    return pathPart(path, keepSingle, dropTrailingSlash, PathPart::Last);
}

QString removeFirstPath(const QString& path, bool keepSingle, bool dropTrailingSlash)
{
    return pathPart(path, keepSingle, dropTrailingSlash, PathPart::RemoveFirst);
}

QString removeLastPath(const QString& path, bool keepSingle, bool dropTrailingSlash)
{
    return pathPart(path, keepSingle, dropTrailingSlash, PathPart::RemoveLast);
}

bool capsOn()
{
    // Like GetKeyState(VK_CAPITAL) == 1: toggled on and not held down.
    const morvu::platform::CapsLockState state = morvu::platform::capsLockState();
    return state.toggled && !state.held;
}

} // namespace ShareTools
