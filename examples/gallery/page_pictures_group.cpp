// Pictures page: the grouped picture panel with three groups (one folded, one
// continued on page 2), role buttons in the title bars and the pager.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// The panel reads pictures from files: a few numbered captures, written once
// into the user's temporary folder.
QStringList captureFiles(int count)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("brenquil-gallery-groups"));
    QDir().mkpath(dir);
    QStringList paths;
    for (int n = 1; n <= count; ++n) {
        const QString path = QDir(dir).filePath(QStringLiteral("capture%1.png").arg(n));
        if (!QFileInfo::exists(path)) {
            GalleryCaptureLook look{QSize(100, 80), 41, 28};
            look.darkValue = 130;
            galleryCapture(n, look).save(path, "PNG");
        }
        paths << path;
    }
    return paths;
}

// Clicks the fold button in the title bar of the group with this title.
void fold(QWidget* panel, const QString& title)
{
    for (QFrame* bar : panel->findChildren<QFrame*>(QStringLiteral("CTitleBar"))) {
        auto* label = bar->findChild<QLabel*>(QStringLiteral("label"));
        if (bar->isHidden() || !label || label->text() != title)
            continue;
        if (auto* button = bar->findChild<QPushButton*>(QStringLiteral("m_pExpandButton")))
            button->click();
        return;
    }
}

QWidget* createGroupSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("pictureGroupSection"));
    section->setStyleSheet(QStringLiteral(
        "QLabel#caption { color: #33414e; font-weight: bold; }"
        "#CTitleBar { background: #d7e0ea; border-radius: 3px; }"
        "#CTitleBar QLabel#label { color: #22303c; font-weight: bold; }"
        "QPushButton#m_pExpandButton { background: #5b8def; border: 1px solid #3f6fc4; border-radius: 3px; }"
        "QPushButton#m_pFoldButton { background: #e0913a; border: 1px solid #b86f22; border-radius: 3px; }"
        "#m_pGroupBox { background: #fbfcfd; border: 1px solid #c5ced8; }"));
    auto* column = new QVBoxLayout(section);
    column->addWidget(galleryCaption(
        QStringLiteral("morvu::PictureGroup: three groups, \"Parking\" folded, \"Lobby\" continued on page 2")));

    auto* panel = new morvu::PictureGroup;
    panel->Init(24, 100, 80, 8);
    QList<morvu::tagTitleBtnInfo> buttons;
    morvu::tagTitleBtnInfo play;
    play.iRole = 1;
    play.strText = QStringLiteral("Play");
    play.strToolTip = QStringLiteral("Play the group");
    morvu::tagTitleBtnInfo save;
    save.iRole = 2;
    save.strText = QStringLiteral("Save");
    save.strToolTip = QStringLiteral("Save the group");
    buttons << play << save;
    panel->AddButtoninTitle(&buttons);

    const QStringList files = captureFiles(26);
    panel->AddPicGroup(QStringLiteral("Entrance"), files.mid(0, 5));
    panel->AddPicGroup(QStringLiteral("Parking"), files.mid(5, 3));
    const uint lobby = panel->AddPicGroup(QStringLiteral("Lobby"), files.mid(8, 18));
    panel->UpdateTitleBtn(2, false, lobby);

    // The panel pages on its resize events; page it now so that a title bar
    // is there to fold, then once more when it is shown.
    const QSize size(716, 400);
    panel->setFixedSize(size);
    QResizeEvent resize(size, QSize());
    QCoreApplication::sendEvent(panel, &resize);
    fold(panel, QStringLiteral("Parking"));

    column->addWidget(panel);
    column->addWidget(galleryNote(QStringLiteral(
        "Blue: expanded, orange: folded (style sheets tell them apart by object name). \"Save\" is disabled "
        "for Lobby; the pager shows the group pages.")));
    column->addStretch(1);
    return section;
}
} // namespace

static GalleryPageRegistrar registrar(6, QStringLiteral("Pictures"), createGroupSection, 7);
