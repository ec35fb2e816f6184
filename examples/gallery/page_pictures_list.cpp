// Pictures page: the paged picture list with its pager, selection, check boxes
// and the import animation; the rubber band mid-drag; a tile drawn on.
#include "GalleryPage.h"
#include "GalleryPicListPager.h"

#include <Brenquil/Brenquil.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds a page from generated, numbered captures: a paged list in various tile states, a list
// frozen in the middle of a rubber-band drag, and a tile with two strokes on it. The last two get
// their state from synthetic mouse events sent straight to the widgets, with positions in each
// widget's own coordinates. Each widget is therefore filled and sized before it receives events.
QPixmap capture(int n)
{
    GalleryCaptureLook look{QSize(160, 120), 47, 40};
    look.hueSpan = 60;
    look.lightSaturation = 120;
    look.lightValue = 230;
    look.darkSaturation = 200;
    return QPixmap::fromImage(galleryCapture(n, look));
}

QList<QPixmap> captures(int count)
{
    QList<QPixmap> list;
    for (int i = 1; i <= count; ++i)
        list << capture(i);
    return list;
}

// Delivery is synchronous, so the event can live on the stack. The argument button is the one that
// caused the event and buttons are those held afterwards: a move passes none and left, a release
// left and none.
void send(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The object name is what the page's style sheet matches to make the text bold.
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
    const GalleryPicListPager pager = galleryPicListPager(list);
    // Later calls address a tile by the number returned here, not by its position; the indexes
    // used below need at least five tiles.
    const QList<uint> numbers = list->AddPics(captures(24));
    for (int i = 0; i < numbers.size(); ++i)
        list->SetPicText(numbers[i], QStringLiteral("Camera %1").arg(i + 1));
    pager.showPage(1);
    // Index 4 is both selected and checked, so the tile named Camera 5 shows the two states
    // together, while 1 and 0 show each alone.
    list->SetPicSelected(numbers[1], true);
    list->SetPicSelected(numbers[4], true);
    list->SetCheckBoxVisible(true);
    list->SetPicChecked(numbers[0], true);
    list->SetPicChecked(numbers[4], true);
    list->GetPicLabel(numbers[2])->SetAnimationState(3);
    column->addWidget(list);
    column->addLayout(pager.row);
    column->addStretch(1);
    // Spans both rows, leaving column 1 for the drag and the drawing, one above the other.
    grid->addLayout(column, 0, 0, 2, 1);

    // The rubber band in the middle of a drag.
    auto* bandColumn = new QVBoxLayout;
    bandColumn->addWidget(caption(QStringLiteral("Rubber band during a drag")));
    auto* band = new morvu::PicLabelList(80, 60, nullptr);
    band->setFixedSize(300, 140);
    band->SetBoxSelColor(QColor(230, 120, 0));
    band->AddPics(captures(8));
    band->ShowPage(1);
    // Layouts normally run on a later event; activating this one now gives the tiles their places
    // before the drag starts.
    if (band->layout())
        band->layout()->activate();
    // The drag runs from near the bottom-right corner up to (140, 40), spanning 150 by 95 pixels.
    // No release follows, which is what keeps the band visible.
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
    // Presses at the first point, moves through the rest and releases at the last, so the list
    // must not be empty. Four points give one press, three moves and a release.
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
