// Pictures page: a frame list of picture cards with titles and key/value rows,
// one card checked, with a pager and the selection it reports.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

namespace {
// Cards show pictures from files, so the captures are written out first.
QString writeCapture(QTemporaryDir& dir, int n)
{
    QImage image(220, 190, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 220, 190);
    g.setColorAt(0, QColor::fromHsv((n * 53) % 360, 110, 235));
    g.setColorAt(1, QColor::fromHsv((n * 53 + 50) % 360, 190, 120));
    p.fillRect(image.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(64);
    f.setBold(true);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
    p.end();
    const QString path = dir.filePath(QStringLiteral("capture%1.png").arg(n));
    image.save(path);
    return path;
}

QWidget* createFramesSection()
{
    auto* box = new QGroupBox(QStringLiteral("Picture frames"));
    box->setObjectName(QStringLiteral("framesSection"));
    auto* column = new QVBoxLayout(box);
    column->addWidget(galleryCaption(QStringLiteral("morvu::PicFrameList: 10 captures as cards, card 2 checked")));

    static QTemporaryDir dir;
    QList<QString> paths;
    for (int i = 1; i <= 10; ++i)
        paths << writeCapture(dir, i);

    auto* list = new morvu::PicFrameList(242, 104, nullptr);
    list->setFixedSize(520, 340);
    auto* pager = new QHBoxLayout;
    auto* prev = new QPushButton(QStringLiteral("Previous"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    auto* info = new QLabel;
    auto* selection = galleryNote(QString());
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
    QObject::connect(list, &morvu::PicFrameList::SignalPicFrameSelected, selection, [=](uint lsh, bool on) {
        selection->setText(QStringLiteral("SignalPicFrameSelected(%1, %2)").arg(lsh).arg(on ? "true" : "false"));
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

    const QList<uint> numbers = list->AddPics(paths);
    const QStringList keys{QStringLiteral("Camera:"), QStringLiteral("Time:"), QStringLiteral("Size:")};
    for (int i = 0; i < numbers.size(); ++i) {
        list->SetPicTitle(numbers[i], QStringLiteral("Capture %1").arg(i + 1));
        list->AddRowTexts(numbers[i], keys,
                          {QStringLiteral("Gate %1").arg(i % 4 + 1), QStringLiteral("10:%1").arg(10 + i),
                           QStringLiteral("%1 KB").arg(64 + i * 7)});
    }
    go(1);
    // Hosts check a card through its check box (the list's check-box calls
    // go through the tile interface and leave cards alone).
    if (morvu::PicBaseLabel* card = list->GetPicLabel(numbers[1]))
        if (auto* check = card->findChild<QCheckBox*>(QStringLiteral("m_pCheckBox")))
            check->setChecked(true);
    column->addWidget(list);
    column->addLayout(pager);
    column->addWidget(selection);
    column->addStretch(1);
    return box;
}
} // namespace

static GalleryPageRegistrar frames(6, QStringLiteral("Pictures"), createFramesSection, 5);
