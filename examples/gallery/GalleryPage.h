#ifndef BRENQUIL_GALLERY_PAGE_H
#define BRENQUIL_GALLERY_PAGE_H

#include <QLabel>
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

#endif
