#ifndef BRENQUIL_GALLERY_PAGE_H
#define BRENQUIL_GALLERY_PAGE_H

#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Each page_*.cpp file registers one or more sections. Sections with the same
// page title are shown together on one page, in the order of `order`; pages are
// shown in the order of their rank (the toolkit's subsystem number).
struct GallerySection
{
    int rank;
    QString page;
    int order;
    std::function<QWidget*()> create;
};

std::vector<GallerySection>& gallerySections();

struct GalleryPageRegistrar
{
    GalleryPageRegistrar(int rank, const QString& page, std::function<QWidget*()> create, int order = 0)
    {
        gallerySections().push_back({rank, page, order, std::move(create)});
    }
};

// A caption label; its object name lets a section's style sheet dress it.
inline QLabel* galleryCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("caption"));
    return label;
}

// A wrapped explanatory line in a muted colour.
inline QLabel* galleryNote(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #4a5866;"));
    return label;
}

// A picture of a widget as it looks now (top-level windows are not part of a
// page's grab, so pages show their picture instead).
inline QLabel* galleryPicture(QWidget* widget)
{
    auto* label = new QLabel;
    if (widget)
        label->setPixmap(widget->grab());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// How galleryCapture draws: the hue turns by hueStep from one number to the
// next and by hueSpan across the gradient, from a light colour to a dark one.
struct GalleryCaptureLook
{
    GalleryCaptureLook(const QSize& size, int hueStep, int fontPixels)
        : size(size),
          hueStep(hueStep),
          fontPixels(fontPixels)
    {}

    QSize size;
    int hueStep;
    int fontPixels;
    int hueSpan = 50;
    int lightSaturation = 110;
    int lightValue = 235;
    int darkSaturation = 190;
    int darkValue = 120;
};

// A stand-in camera capture for the picture widgets: a diagonal gradient with
// its number in bold white, so each one can be told apart.
inline QImage galleryCapture(int n, const GalleryCaptureLook& look)
{
    QImage image(look.size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, look.size.width(), look.size.height());
    g.setColorAt(0, QColor::fromHsv((n * look.hueStep) % 360, look.lightSaturation, look.lightValue));
    g.setColorAt(1, QColor::fromHsv((n * look.hueStep + look.hueSpan) % 360, look.darkSaturation, look.darkValue));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(look.fontPixels);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
    p.end();
    return image;
}

#endif
