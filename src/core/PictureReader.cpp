#include "brenquil_logging_p.h"
#include "core/PictureReader_p.h"

#include <QImageReader>

namespace morvu {
namespace picture {

namespace {
// Formats whose header size is the size decoded. Containers such as icons
// report the size of their directory entry while the picture inside may claim
// any size, so they are not read.
bool decodesClaimedSize(const QByteArray& format)
{
    static const char* const formats[] = {"png", "jpeg", "jpg", "bmp", "gif", "pbm", "pgm", "ppm", "xbm", "xpm"};
    for (const char* known : formats) {
        if (format == known)
            return true;
    }
    return false;
}
} // namespace

bool sizeAllowed(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && qint64(size.width()) * size.height() <= maxPixels;
}

QImage readPicture(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    if (!decodesClaimedSize(reader.format())) {
        qCDebug(lcCore) << "Not reading picture" << path << "of format" << reader.format();
        return QImage();
    }
    // Formats that cannot tell their size without decoding give an invalid
    // size; Qt's own readers all can, so such a file is refused too.
    const QSize size = reader.size();
    if (!sizeAllowed(size)) {
        qCDebug(lcCore) << "Not reading picture" << path << size << reader.errorString();
        return QImage();
    }
    QImage image;
    if (!reader.read(&image)) {
        qCDebug(lcCore) << "Unable to read picture" << path << reader.errorString();
        return QImage();
    }
    return image;
}

} // namespace picture
} // namespace morvu
