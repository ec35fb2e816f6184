// Pictures page: the paged picture list with its pager, selection, check boxes
// and the import animation; the rubber band mid-drag; a tile drawn on.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QPixmap capture(int n)
{
    QPixmap pix(160, 120);
    QPainter p(&pix);
    QLinearGradient g(0, 0, 160, 120);
    g.setColorAt(0, QColor::fromHsv((n * 47) % 360, 120, 230));
    g.setColorAt(1, QColor::fromHsv((n * 47 + 60) % 360, 200, 120));
    p.fillRect(pix.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pix.rect(), Qt::AlignCenter, QString::number(n));
    return pix;
}

QList<QPixmap> captures(int count)
{
    QList<QPixmap> list;
    for (int i = 1; i <= count; ++i)
        list << capture(i);
    return list;
}

void send(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("caption"));
    return label;
}

QWidget* createPicturesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picturesPage"));
    page->setStyleSheet(QStringLiteral("#picturesPage { background: #eef1f5; }"
                                       "QLabel#caption { color: #33414e; font-weight: bold; }"));
    auto* grid = new QGridLayout(page);

    // The paged list and its pager.
    auto* column = new QVBoxLayout;
    column->addWidget(
        caption(QStringLiteral("morvu::PicLabelList: 24 captures, 2 selected, 2 checked, one importing")));
    auto* list = new morvu::PicLabelList(120, 100, nullptr);
    list->setFixedSize(400, 240);
    auto* pager = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("Previous"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    auto* info = new QLabel;
    pager->addWidget(prev);
    pager->addWidget(info, 1, Qt::AlignCenter);
    pager->addWidget(next);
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
    const QList<uint> numbers = list->AddPics(captures(24));
    for (int i = 0; i < numbers.size(); ++i)
        list->SetPicText(numbers[i], QStringLiteral("Camera %1").arg(i + 1));
    go(1);
    list->SetPicSelected(numbers[1], true);
    list->SetPicSelected(numbers[4], true);
    list->SetCheckBoxVisible(true);
    list->SetPicChecked(numbers[0], true);
    list->SetPicChecked(numbers[4], true);
    list->GetPicLabel(numbers[2])->SetAnimationState(3);
    column->addWidget(list);
    column->addLayout(pager);
    column->addStretch(1);
    grid->addLayout(column, 0, 0, 2, 1);

    // The rubber band in the middle of a drag.
    auto* bandColumn = new QVBoxLayout;
    bandColumn->addWidget(caption(QStringLiteral("Rubber band during a drag")));
    auto* band = new morvu::PicLabelList(80, 60, nullptr);
    band->setFixedSize(300, 140);
    band->SetBoxSelColor(QColor(230, 120, 0));
    band->AddPics(captures(8));
    band->ShowPage(1);
    if (band->layout())
        band->layout()->activate();
    send(band, QEvent::MouseButtonPress, QPoint(290, 135), Qt::LeftButton, Qt::LeftButton);
    send(band, QEvent::MouseMove, QPoint(140, 40), Qt::NoButton, Qt::LeftButton);
    bandColumn->addWidget(band);
    grid->addLayout(bandColumn, 0, 1);

    // A tile drawn on with two strokes.
    auto* editColumn = new QVBoxLayout;
    editColumn->addWidget(caption(QStringLiteral("morvu::EditablePicLabel with two strokes")));
    auto* editable = new morvu::EditablePicLabel;
    editable->PutPicture(1, capture(7));
    editable->setFixedSize(240, 160);
    auto stroke = [editable](const QList<QPoint>& points) {
        send(editable, QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (const QPoint& p : points.mid(1))
            send(editable, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        send(editable, QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    };
    stroke({QPoint(20, 30), QPoint(80, 60), QPoint(140, 40), QPoint(210, 90)});
    stroke({QPoint(40, 140), QPoint(120, 110), QPoint(200, 140)});
    editColumn->addWidget(editable);
    editColumn->addStretch(1);
    grid->addLayout(editColumn, 1, 1);
    return page;
}
} // namespace

static GalleryPageRegistrar registrar(6, QStringLiteral("Pictures"), createPicturesPage, 0);
