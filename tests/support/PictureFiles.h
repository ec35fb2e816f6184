#ifndef BRENQUIL_TEST_PICTUREFILES_H
#define BRENQUIL_TEST_PICTUREFILES_H

// Picture files for tests of widgets that read outside pictures: good ones,
// broken ones and hostile ones. Header-only, so tests include it as they need.
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QString>
#include <QVector>

namespace BrenquilTest {

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A picture of one colour with a darker band, so a preview can be told apart.
inline QImage testPicture(int width, int height, const QColor& color = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    for (int y = 0; y < height / 4; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, color.darker(200).rgb());
    return image;
}

inline bool writePicture(const QString& path, int width, int height, const char* format)
{
    return testPicture(width, height).save(path, format);
}

// The first fraction of a good file, cut mid-data.
inline bool writeTruncated(const QString& path, int width, int height, const char* format, double keep = 0.5)
{
    QByteArray bytes;
    {
        QFile tmp(path);
        if (!testPicture(width, height).save(path, format) || !tmp.open(QIODevice::ReadOnly))
            return false;
        bytes = tmp.readAll();
    }
    return writeBytes(path, bytes.left(int(bytes.size() * keep)));
}

inline quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A tiny PNG whose header claims width x height; its data would never do.
inline bool writePngHeaderOnly(const QString& path, quint32 width, quint32 height)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&out](const char* type, const QByteArray& body) {
        QByteArray typed = QByteArray(type, 4) + body;
        QDataStream s(&out, QIODevice::Append);
        s << quint32(body.size());
        out += typed;
        QDataStream t(&out, QIODevice::Append);
        t << crc32(typed);
    };
    QByteArray ihdr;
    QDataStream s(&ihdr, QIODevice::WriteOnly);
    s << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", ihdr);
    chunk("IDAT", QByteArray::fromHex("789c030000000001"));
    chunk("IEND", QByteArray());
    return writeBytes(path, out);
}

// An animated GIF (Qt reads GIF but cannot write it): frames of one colour
// each, 10 ms apart, looping. Codes are kept at three bits by a clear code
// before every pair of pixels, which every decoder accepts.
inline QByteArray gifBytes(int width, int height, const QVector<QColor>& frames)
{
    QByteArray out("GIF89a");
    auto le16 = [&out](int v) {
        out += char(v & 0xff);
        out += char((v >> 8) & 0xff);
    };
    le16(width);
    le16(height);
    // Global table of 4 colours (size field 1): the frames' colours, then black.
    out += char(0x80 | 0x01);
    out += char(0);
    out += char(0);
    for (int i = 0; i < 4; ++i) {
        const QColor c = i < frames.size() ? frames.at(i) : QColor(Qt::black);
        out += char(c.red());
        out += char(c.green());
        out += char(c.blue());
    }
    out += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < frames.size() && f < 4; ++f) {
        out += QByteArray("\x21\xf9\x04\x00", 4);
        le16(1); // 10 ms
        out += char(0);
        out += char(0);
        out += char(0x2c);
        le16(0);
        le16(0);
        le16(width);
        le16(height);
        out += char(0);
        out += char(2); // minimum code size: clear 4, end 5, 3-bit codes
        QByteArray data;
        quint32 acc = 0;
        int bits = 0;
        auto put = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 3;
            while (bits >= 8) {
                data += char(acc & 0xff);
                acc >>= 8;
                bits -= 8;
            }
        };
        const int pixels = width * height;
        for (int p = 0; p < pixels; p += 2) {
            put(4);
            put(f);
            if (p + 1 < pixels)
                put(f);
        }
        put(5);
        if (bits > 0)
            data += char(acc & 0xff);
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            out += char(block.size());
            out += block;
        }
        out += char(0);
    }
    out += char(0x3b);
    return out;
}

} // namespace BrenquilTest

#endif // BRENQUIL_TEST_PICTUREFILES_H
