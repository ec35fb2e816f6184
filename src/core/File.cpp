/*
 * Reads files into strings, creates folders, and turns dragged URLs into local paths. The drag
 * filter decides on entry whether a drag holds local files, then extracts the list again on the
 * drop and emits it.
 */
#include "core/File.h"
#include "brenquil_logging_p.h"

#include <QDebug>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace morvu {

QString File::ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcCore).noquote() << QStringLiteral("Unable to open %1: %2").arg(path, file.errorString());
        file.close();
        return QString();
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Text ends at the first NUL byte: "ab\0cd" yields "ab". Latin-1 then maps each byte to one
    // character, so a two-byte UTF-8 letter becomes two.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

QString File::ReadAll(const QStringList& names, const QString& folder)
{
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString content;
    for (const QString& name : names) {
        const QString path = dir + name;
        qCDebug(lcCore).noquote() << path;
        // A file that cannot be opened adds nothing and the loop goes on; no separator is put
        // between files.
        content += ReadAll(path);
    }
    return content;
}

bool Dir::MkDir(const QString& path)
{
    // Creates the last path level only, and fails if the folder already exists, leaving its mode
    // untouched.
    if (!QDir().mkdir(path))
        return false;
    // Only the owner's rights are ever added: group and others keep what the
    // umask allows, so a new folder is never world-writable.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions current = QFile::permissions(path);
    if ((current & owner) == owner)
        return true; // leave the mode (and an inherited set-group-ID bit) alone
    return QFile::setPermissions(path, current | owner);
}

bool Dir::MkPath(const QString& path)
{
    return QDir().mkpath(path);
}

QStringList GetDragFiles(const QMimeData* data)
{
    QStringList files;
    if (!data)
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        const QString local = url.toLocalFile();
        // toLocalFile() is empty for URLs that are not local files, such as web links, so those
        // are dropped.
        if (!local.isEmpty())
            files << local;
    }
    return files;
}

FileDragFilter::FileDragFilter(QObject* parent) : QObject(parent) {}

FileDragFilter::~FileDragFilter() = default;

bool FileDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!GetDragFiles(enter->mimeData()).isEmpty()) {
            // Qt delivers the later drop only if the enter event was accepted.
            enter->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = GetDragFiles(drop->mimeData());
        drop->acceptProposedAction();
        // The list may be empty here, so receivers must cope with that.
        Q_EMIT SignalDragFileList(files);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace morvu
