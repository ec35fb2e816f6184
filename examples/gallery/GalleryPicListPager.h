#ifndef BRENQUIL_GALLERY_PICLISTPAGER_H
#define BRENQUIL_GALLERY_PICLISTPAGER_H

#include <Brenquil/Brenquil.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

// Previous and Next buttons around "Page X of Y" for a picture list: follows
// the list's page announcements and pages it. showPage pages as the buttons
// do (out-of-range pages are ignored).
struct GalleryPicListPager
{
    QHBoxLayout* row;
    std::function<void(uint)> showPage;
};

inline GalleryPicListPager galleryPicListPager(morvu::PicLabelList* list)
{
    auto* row = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("Previous"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    auto* info = new QLabel;
    row->addWidget(prev);
    row->addWidget(info, 1, Qt::AlignCenter);
    row->addWidget(next);
    auto current = std::make_shared<uint>(1);
    auto total = std::make_shared<uint>(0);
    QObject::connect(list, &morvu::PicLabelList::SignalSetPageInfo, info, [=](uint pages, uint cur) {
        *total = pages;
        *current = cur;
        info->setText(QStringLiteral("Page %1 of %2").arg(cur).arg(pages));
    });
    auto go = [=](uint pageNo) {
        if (pageNo < 1 || pageNo > *total)
            return;
        *current = pageNo;
        list->OnShowPage(pageNo);
        info->setText(QStringLiteral("Page %1 of %2").arg(pageNo).arg(*total));
    };
    QObject::connect(prev, &QPushButton::clicked, list, [=] { go(*current - 1); });
    QObject::connect(next, &QPushButton::clicked, list, [=] { go(*current + 1); });
    return {row, go};
}

#endif
