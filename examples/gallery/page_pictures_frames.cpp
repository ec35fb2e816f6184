// Pictures page: a frame list of picture cards with titles and key/value rows,
// one card checked, with a pager and the selection it reports.
#include "GalleryPage.h"
#include "GalleryPicListPager.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {
// Cards show pictures from files, so the captures are written out first.
QString writeCapture(QTemporaryDir& dir, int n)
{
    const QImage image = galleryCapture(n, {QSize(220, 190), 53, 64});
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
    const GalleryPicListPager pager = galleryPicListPager(list);
    auto* selection = galleryNote(QString());
    QObject::connect(list, &morvu::PicFrameList::SignalPicFrameSelected, selection, [=](uint lsh, bool on) {
        selection->setText(QStringLiteral("SignalPicFrameSelected(%1, %2)").arg(lsh).arg(on ? "true" : "false"));
    });

    const QList<uint> numbers = list->AddPics(paths);
    const QStringList keys{QStringLiteral("Camera:"), QStringLiteral("Time:"), QStringLiteral("Size:")};
    for (int i = 0; i < numbers.size(); ++i) {
        list->SetPicTitle(numbers[i], QStringLiteral("Capture %1").arg(i + 1));
        list->AddRowTexts(numbers[i], keys,
                          {QStringLiteral("Gate %1").arg(i % 4 + 1), QStringLiteral("10:%1").arg(10 + i),
                           QStringLiteral("%1 KB").arg(64 + i * 7)});
    }
    pager.showPage(1);
    // Hosts check a card through its check box (the list's check-box calls
    // go through the tile interface and leave cards alone).
    if (morvu::PicBaseLabel* card = list->GetPicLabel(numbers[1]))
        if (auto* check = card->findChild<QCheckBox*>(QStringLiteral("m_pCheckBox")))
            check->setChecked(true);
    column->addWidget(list);
    column->addLayout(pager.row);
    column->addWidget(selection);
    column->addStretch(1);
    return box;
}
} // namespace

static GalleryPageRegistrar frames(6, QStringLiteral("Pictures"), createFramesSection, 5);
