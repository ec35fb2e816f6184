#ifndef BRENQUIL_CORE_PICTUREREADER_P_H
#define BRENQUIL_CORE_PICTUREREADER_P_H

// Internal: reads picture files that come from outside (snapshots, dropped
// files). Qt 5 decodes whatever size a header claims, so a hostile or huge file
// could take gigabytes; the header is checked before anything is decoded.
#include "brenquil_internal_p.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace morvu {
namespace picture {

// The largest picture read: as many pixels as 16384 x 16384.
constexpr qint64 maxPixels = qint64(16384) * 16384;

// True when a picture of this size may be decoded.
BRENQUIL_AUTOTEST_EXPORT bool sizeAllowed(const QSize& size);

// The picture in path, or a null image when the file is missing, is not a
// picture Qt can read, is cut short before its data ends (but for what the
// format's decoder fills in itself, as JPEG does), claims more than
// maxPixels, or is of a format whose header need not tell the size decoded
// (icons and other containers). Never decodes a refused picture.
BRENQUIL_AUTOTEST_EXPORT QImage readPicture(const QString& path);

} // namespace picture
} // namespace morvu

#endif // BRENQUIL_CORE_PICTUREREADER_P_H
