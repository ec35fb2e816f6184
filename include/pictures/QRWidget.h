#ifndef BRENQUIL_PICTURES_QRWIDGET_H
#define BRENQUIL_PICTURES_QRWIDGET_H

#include "brenquil_global.h"
#include "controls/Widget.h"

#include <QImage>
#include <QString>

#include <memory>

class QPainter;

namespace morvu {

struct QtQrEncodeCell;

// Encodes a text as a QR code (UTF-8, 8-bit mode, level L, no quiet zone) and
// draws its modules stretched over a rectangle. Copies share the code: a
// setString on any of them replaces the code that all of them draw, while
// each keeps its own text.
class BRENQUIL_EXPORT QtQrEncode
{
public:
    // Largest image side QRCode and saveImage build; a larger one gives a null
    // image (and false), since a mono image of that side would take gigabytes.
    static constexpr int MaxImageSide = 16384;

    QtQrEncode();
    QtQrEncode(const QtQrEncode& other);
    QtQrEncode& operator=(const QtQrEncode& other);
    virtual ~QtQrEncode();

    // An empty text, or one too long for a QR code, leaves no code. Text after
    // an embedded NUL is not encoded.
    void setString(QString text);
    QString stringValue();
    int QRWidth() const;

    // Dark modules as black rectangles with the painter's pen; nothing
    // without a code.
    void draw(QPainter& painter, int width, int height);
    // For a widget's paint handler: white background, then the code.
    void paintImage(QWidget* widget);
    QImage QRCode(int size);
    // Format from the path's suffix; false for size 0, an empty path or a
    // failed write.
    bool saveImage(QString path, int size);

private:
    QString m_strValue;
    std::shared_ptr<QtQrEncodeCell> m_pCodeCell;
};

// Shows its text as a QR code filling the widget.
class BRENQUIL_EXPORT QRWidget : public Widget, public QtQrEncode
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
public:
    explicit QRWidget(QWidget* parent = nullptr);
    ~QRWidget() override;

    QString text();
    // Re-encodes, emits textChanged (also for the same text) and repaints at once.
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged(QString value);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace morvu

#endif // BRENQUIL_PICTURES_QRWIDGET_H
