/*
 * Checks that readPicture decodes ordinary pictures at their real size and gives a null image for
 * damaged, oversized, missing or non-picture input, and that sizeAllowed draws its line by pixel
 * count. Each row of read_data names a kind; read() turns that kind into a file in a fresh
 * temporary folder, or into no file, and compares the result with the expected size. The icon case
 * needs a hand-built file, because its directory and the picture inside must disagree about the
 * size.
 */
#include "PictureFiles.h"
#include "TestFixture.h"

#include "core/PictureReader_p.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>

using namespace BrenquilTest;

namespace {
// A 16 x 16 icon by its directory whose one entry is a PNG of 16385 x 16384
// (one bit per pixel, so the file stays small and the picture decodes).
bool writeIconWithLargerPicture(const QString& path)
{
    // 268,451,840 pixels, one column more than the 16384 x 16384 that sizeLimit() expects to be
    // allowed.
    const quint32 width = 16385;
    const quint32 height = 16384;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // Appends one PNG chunk: the length counts the body alone, while the checksum covers type and
    // body. The second stream opens after the bytes are appended so that it starts at the new end
    // of png.
    auto chunk = [&png](const char* type, const QByteArray& body) {
        const QByteArray typed = QByteArray(type, 4) + body;
        QDataStream s(&png, QIODevice::Append);
        s << quint32(body.size());
        png += typed;
        QDataStream t(&png, QIODevice::Append);
        t << crc32(typed);
    };
    QByteArray ihdr;
    QDataStream h(&ihdr, QIODevice::WriteOnly);
    // Bit depth 1 and colour type 0 (greyscale), then the standard compression and filter methods
    // and no interlacing. The stream's default big-endian order is what PNG asks for.
    h << width << height << quint8(1) << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", ihdr);
    // A row takes 1 + (16385 + 7) / 8 = 2050 bytes, so raw holds 33,587,200 zero bytes, which
    // compress to very little.
    const QByteArray raw(int((1 + (width + 7) / 8) * height), '\0'); // filter byte and bits of each row
    chunk("IDAT", qCompress(raw, 9).mid(4));                         // the zlib stream without Qt's length
    chunk("IEND", QByteArray());

    QByteArray ico;
    QDataStream s(&ico, QIODevice::WriteOnly);
    // The icon directory is little-endian, unlike the PNG that follows it.
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint16(0) << quint16(1) << quint16(1);                                          // icon, one entry
    s << quint8(16) << quint8(16) << quint8(0) << quint8(0) << quint16(1) << quint16(32); // claimed 16 x 16
    // The second number is the picture's offset: it starts right after the 6-byte header and this
    // 16-byte entry.
    s << quint32(png.size()) << quint32(6 + 16);
    return writeBytes(path, ico + png);
}
} // namespace

class tst_PictureReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data();
    void read();
    void sizeLimit();
};

void tst_PictureReader::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("expected"); // invalid: refused

    QTest::newRow("png") << "png" << QSize(64, 48);
    QTest::newRow("jpeg") << "jpeg" << QSize(80, 60);
    QTest::newRow("bmp") << "bmp" << QSize(10, 10);
    QTest::newRow("gif") << "gif" << QSize(6, 4);
    QTest::newRow("truncated jpeg, completed by Qt") << "truncated jpeg" << QSize(200, 150);
    QTest::newRow("truncated png") << "truncated png" << QSize();
    QTest::newRow("header claims 100000 x 100000") << "huge" << QSize();
    QTest::newRow("icon holding a larger picture than it claims") << "icon" << QSize();
    QTest::newRow("text named .png") << "text" << QSize();
    QTest::newRow("empty file") << "empty" << QSize();
    QTest::newRow("missing") << "missing" << QSize();
    QTest::newRow("folder") << "folder" << QSize();
    QTest::newRow("empty path") << "empty path" << QSize();
}

void tst_PictureReader::read()
{
    QFETCH(QString, kind);
    QFETCH(QSize, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("picture.png"));
    // The kind "missing" has no branch and writes nothing, so path names no file. Branches that
    // need another extension assign path within the call, so that readPicture gets the same name.
    if (kind == QLatin1String("png"))
        QVERIFY(writePicture(path, 64, 48, "PNG"));
    else if (kind == QLatin1String("jpeg"))
        QVERIFY(writePicture(path = dir.filePath(QStringLiteral("p.jpg")), 80, 60, "JPEG"));
    else if (kind == QLatin1String("bmp"))
        QVERIFY(writePicture(path = dir.filePath(QStringLiteral("p.bmp")), 10, 10, "BMP"));
    else if (kind == QLatin1String("gif"))
        QVERIFY(writeBytes(path = dir.filePath(QStringLiteral("p.gif")), gifBytes(6, 4, {Qt::red, Qt::green})));
    else if (kind == QLatin1String("truncated jpeg"))
        QVERIFY(writeTruncated(path = dir.filePath(QStringLiteral("p.jpg")), 200, 150, "JPEG"));
    else if (kind == QLatin1String("truncated png"))
        QVERIFY(writeTruncated(path, 200, 150, "PNG"));
    else if (kind == QLatin1String("huge"))
        QVERIFY(writePngHeaderOnly(path, 100000, 100000));
    else if (kind == QLatin1String("icon"))
        QVERIFY(writeIconWithLargerPicture(path = dir.filePath(QStringLiteral("p.ico"))));
    else if (kind == QLatin1String("text"))
        QVERIFY(writeBytes(path, "not a picture\n"));
    else if (kind == QLatin1String("empty"))
        QVERIFY(writeBytes(path, QByteArray()));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("picture.png")));
    else if (kind == QLatin1String("empty path"))
        path.clear();

    const QImage image = morvu::picture::readPicture(path);
    if (expected.isValid()) {
        QCOMPARE(image.size(), expected);
    } else {
        QVERIFY(image.isNull());
    }
}

void tst_PictureReader::sizeLimit()
{
    // The limit is on the pixel count, so a long thin picture within it passes.
    QVERIFY(morvu::picture::sizeAllowed(QSize(16384, 16384)));
    QVERIFY(!morvu::picture::sizeAllowed(QSize(16385, 16384)));
    // 65536 x 4096 is the same 268,435,456 pixels as 16384 x 16384.
    QVERIFY(morvu::picture::sizeAllowed(QSize(65536, 4096)));
    QVERIFY(!morvu::picture::sizeAllowed(QSize(0, 10)));
    // A default QSize is -1 x -1, whose product is a positive 1, so a test of the product alone
    // would let it through.
    QVERIFY(!morvu::picture::sizeAllowed(QSize()));
    // Products beyond int must not wrap into range.
    QVERIFY(!morvu::picture::sizeAllowed(QSize(2147483647, 2147483647)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QVERIFY(writePngHeaderOnly(path, 16385, 16384));
    QVERIFY(morvu::picture::readPicture(path).isNull());
}

BRENQUIL_TEST_MAIN(tst_PictureReader)
#include "tst_picturereader.moc"
