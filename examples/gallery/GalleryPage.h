#ifndef BRENQUIL_GALLERY_PAGE_H
#define BRENQUIL_GALLERY_PAGE_H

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

#endif
