#ifndef BRENQUIL_GALLERY_PAGE_H
#define BRENQUIL_GALLERY_PAGE_H

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// Each page file registers itself; pages are shown in the order of their rank
// (the toolkit's subsystem number).
struct GalleryPage
{
    int rank;
    QString title;
    std::function<QWidget*()> create;
};

std::vector<GalleryPage>& galleryPages();

struct GalleryPageRegistrar
{
    GalleryPageRegistrar(int rank, const QString& title, std::function<QWidget*()> create)
    {
        galleryPages().push_back({rank, title, std::move(create)});
    }
};

#endif
