/*
 * Checks a QR encoder and the widget that shows its code. Texts go in through setString, and the
 * result is judged either by decoding a saved image with the external zbarimg program or by
 * comparing pixels with a second image. Besides normal texts, the cases cover the capacity limit,
 * refused sizes and paths, copies that share one code, and drawing stretched to the widget's
 * shape.
 */
#include "TestFixture.h"

#include "pictures/QRWidget.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

using morvu::QRWidget;
using morvu::QtQrEncode;

namespace {

// What zbarimg reads from an image file: its bytes and exit code (4 = no code).
QPair<QByteArray, int> decode(const QString& path)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-Sbinary"),
                                           QStringLiteral("--nodbus"), QStringLiteral("-q"), path});
    // Covers a program that cannot start as well as one that hangs. The code -1 matches neither of
    // the codes the callers expect, 0 and 4.
    if (!zbar.waitForFinished(30000))
        return {QByteArray(), -1};
    QByteArray out = zbar.readAllStandardOutput();
    // zbarimg ends its output with a newline that is not part of the code, so exactly one is
    // removed.
    if (out.endsWith('\n'))
        out.chop(1);
    return {out, zbar.exitCode()};
}

bool allWhite(const QImage& image)
{
    // Converting first lets images of any format be compared with one RGB value.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

class TestQrWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasCode");
        QTest::newRow("ascii") << QStringLiteral("https://example.org/cam?id=7") << true;
        QTest::newRow("utf8") << QStringLiteral("caf\u00e9") << true;
        // 2953 bytes is the most a QR code can hold in byte mode, at its largest size and lowest
        // error correction.
        QTest::newRow("2953 bytes fit") << QString(2953, QLatin1Char('a')) << true;
        // The limit counts UTF-8 bytes, not characters. This character takes three: 984 of them
        // make 2952 bytes and fit, 985 make 2955 and do not.
        QTest::newRow("984 cjk") << QString(984, QChar(0x6c34)) << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("2954 bytes") << QString(2954, QLatin1Char('a')) << false;
        QTest::newRow("985 cjk") << QString(985, QChar(0x6c34)) << false;
    }
    void roundTrip()
    {
        // The saved image is what a phone would scan: the same UTF-8 bytes
        // come back, or nothing when the text cannot be a code.
        QFETCH(QString, text);
        QFETCH(bool, hasCode);
        QtQrEncode encoder;
        encoder.setString(text);
        // The text is kept even when it cannot be encoded; only a width of 0 tells that there is
        // no code.
        QCOMPARE(encoder.stringValue(), text);
        QCOMPARE(encoder.QRWidth() > 0, hasCode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("code.png"));
        // Saving succeeds without a code too and then writes a white image. A side of 1000 leaves
        // more than five pixels per module for the largest code, which has 177 modules a side.
        QVERIFY(encoder.saveImage(path, 1000));
        const auto result = decode(path);
        if (hasCode) {
            QCOMPARE(result.second, 0);
            QCOMPARE(result.first, text.toUtf8());
        } else {
            QCOMPARE(result.second, 4);
            QVERIFY(allWhite(QImage(path)));
        }
    }

    // A QString can carry a zero character, but encoding stops there: "abc", zero, "def" draws the
    // same code as "abc".
    void embeddedNulEndsTheText()
    {
        QtQrEncode withNul;
        withNul.setString(QStringLiteral("abc") + QChar(0) + QStringLiteral("def"));
        QtQrEncode plain;
        plain.setString(QStringLiteral("abc"));
        QCOMPARE(withNul.QRCode(210), plain.QRCode(210));
    }

    void imageSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("saved");
        QTest::newRow("zero") << 0 << QStringLiteral("a.png") << false;
        QTest::newRow("negative") << -5 << QStringLiteral("a.png") << false;
        // The bound itself is allowed; one more is refused.
        QTest::newRow("over the bound") << QtQrEncode::MaxImageSide + 1 << QStringLiteral("a.png") << false;
        QTest::newRow("empty path") << 100 << QString() << false;
        QTest::newRow("unknown suffix") << 100 << QStringLiteral("a.notanimage") << false;
        QTest::newRow("no suffix") << 100 << QStringLiteral("a") << false;
        // Saving does not create folders.
        QTest::newRow("unwritable") << 100 << QStringLiteral("missing/dir/a.png") << false;
        QTest::newRow("bmp") << 100 << QStringLiteral("a.bmp") << true;
    }
    void imageSizes()
    {
        QFETCH(int, size);
        QFETCH(QString, file);
        QFETCH(bool, saved);
        QtQrEncode encoder;
        encoder.setString(QStringLiteral("size"));
        QTemporaryDir dir;
        // An empty name has to stay an empty path, since filePath would turn it into the path of
        // the folder.
        const QString path = file.isEmpty() ? QString() : dir.filePath(file);
        QCOMPARE(encoder.saveImage(path, size), saved);
        QCOMPARE(QFile::exists(path), saved);
        // Only the size decides here, so rows refused for their path still give an image.
        const QImage image = encoder.QRCode(size);
        QCOMPARE(image.isNull(), size <= 0 || size > QtQrEncode::MaxImageSide);
        if (!image.isNull()) {
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(image.format(), QImage::Format_Mono);
        }
    }

    void copiesShareTheCode()
    {
        QtQrEncode a;
        a.setString(QStringLiteral("first"));
        {
            QtQrEncode b;
            b.setString(QStringLiteral("second"));
            a = b;
            a = a; // self-assignment keeps the code
            QtQrEncode c(a);
            QtQrEncode d(c);
            // Copies share the drawn code but keep their own text. After this line a and d still
            // report "second" while drawing "third", as b does.
            b.setString(QStringLiteral("third"));
            QCOMPARE(a.stringValue(), QStringLiteral("second"));
            QCOMPARE(d.stringValue(), QStringLiteral("second"));
            // An independent encoder supplies the expected image.
            QtQrEncode third;
            third.setString(QStringLiteral("third"));
            QCOMPARE(a.QRCode(150), third.QRCode(150));
            QCOMPARE(d.QRCode(150), third.QRCode(150));
        }
        // a outlives the others and still draws the shared code (ASan watches the frees).
        QtQrEncode third;
        third.setString(QStringLiteral("third"));
        QCOMPARE(a.QRCode(150), third.QRCode(150));
    }

    void batchedDrawMatchesOneRectanglePerModule()
    {
        QtQrEncode encoder;
        encoder.setString(QStringLiteral("batched rectangles, same pixels"));
        const int n = encoder.QRWidth();
        QVERIFY(n > 0);
        const QImage reference = encoder.QRCode(333);
        // One drawRects call per dark module, read back from the image itself.
        QImage single(333, 333, QImage::Format_Mono);
        {
            // The painter has its own block so that it has finished before the images are
            // compared.
            QPainter p(&single);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // A new QImage holds undefined pixels, so the background has to be painted first.
            p.drawRect(0, 0, 333, 333);
            p.setBrush(Qt::black);
            // Usually not a whole number, so module edges fall between pixels and rounding
            // matters. If n were 25, m would be 13.32, and module 1 would be sampled at pixel
            // int(1.5 * 13.32) = 19.
            const double m = 333.0 / n;
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    // A module is dark when its centre is dark in the batched image.
                    if (qGray(reference.pixel(int((x + 0.5) * m), int((y + 0.5) * m))) < 128) {
                        const QRectF r(x * m, y * m, m, m);
                        p.drawRects(&r, 1);
                    }
                }
        }
        QCOMPARE(single, reference);
    }

    void widget()
    {
        QRWidget w;
        w.resize(300, 150);
        QSignalSpy spy(&w, &QRWidget::textChanged);
        w.setText(QStringLiteral("wide"));
        w.setText(QStringLiteral("wide"));
        // Setting the same text again still emits the signal.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("wide"));
        QCOMPARE(w.property("text").toString(), QStringLiteral("wide"));
        const QImage wide = w.grab().toImage();
        BrenquilTest::saveGrab(&w, QStringLiteral("qrwidget_wide"));
        // Stretched: the first dark module (the finder's corner) is twice as wide as tall.
        const int n = w.QRWidth();
        QVERIFY(n > 0);
        // Samples the middle of the top left module. With n = 21 the integer divisions give x =
        // 300 / 21 / 2 = 7 and y = 150 / 21 / 2 = 3, inside a module of about 14 x 7 pixels.
        QCOMPARE(qGray(wide.pixel(300 / n / 2, 150 / n / 2)), 0);
        // The finder pattern is seven modules wide and followed by a light one. With n = 21 that
        // module is sampled at x = 100 + 7 = 107.
        QVERIFY(qGray(wide.pixel(300 * 7 / n + 300 / n / 2, 150 / n / 2)) > 128);

        w.resize(250, 250);
        BrenquilTest::saveGrab(&w, QStringLiteral("qrwidget_square"));
        w.setText(QString());
        // An empty text removes the earlier code.
        QCOMPARE(w.QRWidth(), 0);
    }
};

BRENQUIL_TEST_MAIN(TestQrWidget)
#include "tst_qrwidget.moc"
