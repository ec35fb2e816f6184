#ifndef BRENQUIL_CORE_FILE_H
#define BRENQUIL_CORE_FILE_H

#include "brenquil_global.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QEvent;
class QMimeData;

namespace morvu {

// Whole-file reads. The file is read into memory in one piece, so only use it for
// small files; a FIFO or a device that never ends blocks the caller.
class BRENQUIL_EXPORT File
{
public:
    // The file's bytes up to the first NUL, one character per byte (Latin-1): no
    // text decoding and no line-end conversion. A file that cannot be opened gives
    // an empty string and "Unable to open <path>: <reason>" on the debug output;
    // a missing file and an empty one cannot be told apart.
    static QString ReadAll(const QString& path);

    // ReadAll of each name inside folder, in order, joined with nothing between.
    // The folder gets a trailing "/" unless it has one, so an empty folder means
    // the root directory. Each full path goes to the debug output.
    static QString ReadAll(const QStringList& names, const QString& folder);
};

class BRENQUIL_EXPORT Dir
{
public:
    // Makes one directory (relative paths from the current directory); false
    // when it exists already or cannot be made. The new directory keeps the mode
    // the umask gives, plus the owner's read, write and execute rights when the
    // umask took them away; the result then is that of setting the permissions.
    static bool MkDir(const QString& path);

    // Makes the directory and every missing parent.
    static bool MkPath(const QString& path);
};

// The local paths of the URLs in data, in order; URLs that are not local files
// are left out. A null data gives an empty list.
BRENQUIL_EXPORT QStringList GetDragFiles(const QMimeData* data);

// Lets a widget take files dropped on it. Install it on a widget that accepts
// drops (setAcceptDrops(true)); the filter looks neither at the files' types nor
// at that setting. A drag that brings local files is accepted and consumed; a
// drop is always accepted and reported, with an empty list when it brought no
// local file. Drag-move and drag-leave events pass through.
class BRENQUIL_EXPORT FileDragFilter : public QObject
{
    Q_OBJECT
public:
    explicit FileDragFilter(QObject* parent = nullptr);
    ~FileDragFilter() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void SignalDragFileList(QStringList strFileList);
};

} // namespace morvu

#endif // BRENQUIL_CORE_FILE_H
