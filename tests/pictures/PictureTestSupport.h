#ifndef BRENQUIL_TEST_PICTURETESTSUPPORT_H
#define BRENQUIL_TEST_PICTURETESTSUPPORT_H

// The default picture the tiles load beside the test binary. Written once and
// never removed, since the executables of this folder run in parallel.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace BrenquilTest {

inline QColor defaultPictureColor()
{
    return QColor(10, 200, 90);
}

inline void ensureDefaultPicture()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/ChannelCapture");
    const QString path = dir + QStringLiteral("/example_pic.png");
    if (QFileInfo::exists(path))
        return;
    QDir().mkpath(dir);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(defaultPictureColor());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG"))
        file.commit();
}

} // namespace BrenquilTest

#endif
