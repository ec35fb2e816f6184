/*
 * Encodes text as a QR symbol with libqrencode and paints it as black squares on a widget or into
 * a monochrome image. setString() makes the symbol and draw() turns it into rectangles; the paint
 * event, paintImage() and QRCode() all go through draw(), and saveImage() writes what QRCode()
 * returns. While there is no symbol, QRWidth() is 0 and draw() paints nothing.
 */
#include "pictures/QRWidget.h"

#include "brenquil_logging_p.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QVector>

#include <cerrno>

#include <qrencode.h>

namespace morvu {

// The code shared by copies; freed once, by the last holder.
struct QtQrEncodeCell
{
    QRcode* code = nullptr;

    QtQrEncodeCell() = default;
    // A copied cell would be a second owner, and the same QRcode would be freed twice.
    QtQrEncodeCell(const QtQrEncodeCell&) = delete;
    QtQrEncodeCell& operator=(const QtQrEncodeCell&) = delete;
    ~QtQrEncodeCell() { reset(nullptr); }

    // Takes ownership of next, which may be null. It must not be the code already held, since that
    // one is freed first.
    void reset(QRcode* next)
    {
        if (code)
            QRcode_free(code);
        code = next;
    }
};

QtQrEncode::QtQrEncode() : m_pCodeCell(std::make_shared<QtQrEncodeCell>()) {}

QtQrEncode::QtQrEncode(const QtQrEncode& other) = default;

QtQrEncode& QtQrEncode::operator=(const QtQrEncode& other) = default;

QtQrEncode::~QtQrEncode() = default;

void QtQrEncode::setString(QString text)
{
    m_strValue = text;
    m_pCodeCell->reset(nullptr);
    const QByteArray utf8 = text.toUtf8();
    // Version 1 is the smallest symbol to try; the library moves to a larger one when the text
    // needs it. Byte mode takes the UTF-8 as it is.
    QRcode* code = QRcode_encodeString(utf8.constData(), 1, QR_ECLEVEL_L, QR_MODE_8, 1);
    if (!code) {
        // Read before logging, as the calls made there could overwrite errno.
        const int error = errno;
        qCDebug(lcPictures) << "QtQrEncode: no code for a text of" << utf8.size() << "bytes, errno" << error;
    }
    m_pCodeCell->reset(code);
}

QString QtQrEncode::stringValue()
{
    return m_strValue;
}

int QtQrEncode::QRWidth() const
{
    const QRcode* code = m_pCodeCell->code;
    return code ? code->width : 0;
}

void QtQrEncode::draw(QPainter& painter, int width, int height)
{
    const QRcode* code = m_pCodeCell->code;
    if (!code)
        return;
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const int n = qMax(1, code->width);
    // Fractional sizes let the symbol fill the target exactly: 29 modules across 300 pixels are
    // about 10.34 each. Unequal sides give oblong modules.
    const double moduleWidth = double(width) / n;
    const double moduleHeight = double(height) / n;
    // One drawRects call for all dark modules: same pixels as one call per
    // module, without the per-call cost of the paint engine.
    QVector<QRectF> rects;
    rects.reserve(n * n / 2);
    for (int y = 0; y < n; ++y) {
        const unsigned char* row = code->data + y * code->width;
        for (int x = 0; x < n; ++x) {
            // Bit 0 of a module's byte is its colour, 1 for dark; the higher bits describe its
            // role in the symbol and are masked off.
            if (row[x] & 1)
                rects.append(QRectF(x * moduleWidth, y * moduleHeight, moduleWidth, moduleHeight));
        }
    }
    if (!rects.isEmpty())
        painter.drawRects(rects);
}

void QtQrEncode::paintImage(QWidget* widget)
{
    if (!widget)
        return;
    // Qt lets a painter open on a widget only during that widget's paint event, so call this from
    // there.
    QPainter painter(widget);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, widget->width(), widget->height());
    draw(painter, widget->width(), widget->height());
}

QImage QtQrEncode::QRCode(int size)
{
    if (size <= 0 || size > MaxImageSide)
        return QImage();
    QImage image(size, size, QImage::Format_Mono);
    if (image.isNull())
        return image;
    // fill(Qt::white) would pick colour index 0, which is black in a mono image.
    QPainter painter(&image);
    // draw() sets the brush but leaves the pen to its caller; without this each module would get
    // an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, size, size);
    draw(painter, size, size);
    return image;
}

bool QtQrEncode::saveImage(QString path, int size)
{
    if (size == 0 || path.isEmpty())
        return false;
    const QImage image = QRCode(size);
    if (image.isNull())
        return false;
    // The suffix picks the format: "code.PNG" gives "png". A missing or unsupported suffix fails
    // here, before any file is opened.
    const QByteArray format = QFileInfo(path).suffix().toLatin1().toLower();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QRWidget::QRWidget(QWidget* parent) : Widget(parent) {}

QRWidget::~QRWidget() = default;

QString QRWidget::text()
{
    return stringValue();
}

void QRWidget::setText(const QString& text)
{
    setString(text);
    Q_EMIT textChanged(text);
    // repaint() paints before it returns, but directly connected textChanged slots have run by
    // then and still see the old picture.
    repaint();
}

void QRWidget::paintEvent(QPaintEvent* e)
{
    Widget::paintEvent(e);
    QPainter painter(this);
    draw(painter, width(), height());
}

} // namespace morvu
