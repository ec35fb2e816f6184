// Writes a small stand-in picture for every host resource path in a list, and
// the .qrc that compiles them in. Pictures are 24 x 24 with a colour derived
// from the path, so different paths look different in a screenshot.
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

// Maps the first hash byte to a hue from 0 to 359, so a path gets the same colour on every run:
// byte 128 gives 128 * 359 / 255 = 180. The unsigned cast keeps bytes above 127 from becoming
// negative hues.
static QColor colourFor(const QString& path)
{
    const QByteArray h = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5);
    return QColor::fromHsv(static_cast<unsigned char>(h[0]) * 359 / 255, 160, 210);
}

static bool writePng(const QString& file, const QColor& colour)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 2));
    p.setBrush(colour);
    // The 2-wide pen reaches one unit beyond the rectangle, from 0.5 to 23.5, so the outline stays
    // inside the 24-pixel image.
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    p.end();
    return image.save(file, "PNG");
}

static bool writeSvg(const QString& file, const QColor& colour)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream(&out) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
                      << "<rect x=\"1.5\" y=\"1.5\" width=\"21\" height=\"21\" rx=\"4\" fill=\"" << colour.name()
                      << "\"/></svg>\n";
    return true;
}

// Returns 2 for wrong usage and 1 when a file cannot be opened or a picture cannot be written.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LIST OUTDIR QRC\n", argv[0]);
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    QFile qrc(QString::fromLocal8Bit(argv[3]));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream q(&qrc);
    q << "<RCC>\n  <qresource prefix=\"/\">\n";
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).trimmed();
        // Blank lines and lines starting with # produce no entry.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // "/a/b.png" becomes "a/b.png". With the slash kept, filePath would take it as absolute
        // and ignore the output folder.
        const QString rel = line.mid(line.startsWith(QLatin1Char('/')) ? 1 : 0);
        const QString file = outDir.filePath(rel);
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Any name not ending in lower-case ".svg" gets PNG data, whatever its extension.
        const bool ok =
            rel.endsWith(QLatin1String(".svg")) ? writeSvg(file, colourFor(rel)) : writePng(file, colourFor(rel));
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        // The alias keeps the resource path as listed, independent of where the picture lies on
        // disk.
        q << "    <file alias=\"" << rel << "\">" << file << "</file>\n";
    }
    q << "  </qresource>\n</RCC>\n";
    return 0;
}
