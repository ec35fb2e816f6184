// Item views page: the abstract item view with its check-all header, grid
// lines, a header pixmap and an auto-sized column; a list view; a list of
// widget cells.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// A small funnel, drawn here so the page needs no image files.
QPixmap filterPixmap()
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(42, 112, 190));
    // Corner points in outline order: a rim 12 px wide that narrows to a 3 px stem with a slanted
    // foot.
    const QPointF funnel[] = {{1, 2}, {13, 2}, {8.5, 7.5}, {8.5, 12.5}, {5.5, 11}, {5.5, 7.5}};
    p.drawPolygon(funnel, 6);
    return pm;
}

// Fills a three-column model, attaches it to the view and reports the view's and header's signals
// in a label below. What the header draws beyond its text is set through extra roles in the
// model's header data.
QWidget* createItemViewSection()
{
    auto* box = new QGroupBox(QStringLiteral("AbstractItemView: check-all header, grid lines, header pixmap"));
    auto* column = new QVBoxLayout(box);

    auto* view = new morvu::AbstractItemView;
    // setModel() does not take ownership, so the view is made the model's parent to have both
    // destroyed together.
    auto* model = new QStandardItemModel(0, 3, view);
    model->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Site"), QStringLiteral("Recording")});
    model->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    // Section 0 carries both a check state and the flag that makes it checkable; the box in the
    // header is driven by this pair.
    model->setHeaderData(0, Qt::Horizontal, true, morvu::HeaderCheckableRole);
    model->setHeaderData(2, Qt::Horizontal, filterPixmap(), morvu::HeaderPixmapRole);
    // Section 1 gets a width through the model, whereas column 0 is sized to its contents further
    // down.
    model->setHeaderData(1, Qt::Horizontal, 150u, morvu::HeaderSectionWidthRole);
    const struct
    {
        const char* camera;
        const char* site;
        const char* recording;
        bool checked;
    } rows[] = {{"Entrance", "Main building", "Continuous", true},
                {"Loading bay, north side", "Warehouse", "Motion", false},
                {"Car park", "Main building", "Schedule", true},
                {"Server room", "Main building", "Continuous", false},
                {"Gate 2", "Yard", "Motion", false}};
    for (const auto& r : rows) {
        auto* camera = new QStandardItem(QString::fromLatin1(r.camera));
        camera->setCheckable(true);
        // Two of the five rows start checked, which is what makes the header box partially
        // checked.
        camera->setCheckState(r.checked ? Qt::Checked : Qt::Unchecked);
        camera->setToolTip(QStringLiteral("Camera \"%1\"").arg(QString::fromLatin1(r.camera)));
        model->appendRow({camera, new QStandardItem(QString::fromLatin1(r.site)),
                          new QStandardItem(QString::fromLatin1(r.recording))});
    }
    view->setModel(model);
    view->SetGridLineColor(QColor(190, 200, 212));
    // Comes after setModel(), because the header has no columns before a model is attached.
    view->SetColumnResizeToContents(0);
    // The box shows the rows' state from the start.
    static_cast<morvu::HeaderView*>(view->header())->OnUpdateCheckState();
    view->setMinimumSize(520, 170);

    auto* status = new QLabel(QStringLiteral("Click a row, the header box or the funnel."));
    // SignalClicked is overloaded, so the version taking an index has to be named for the
    // connection.
    QObject::connect(view, qOverload<const QModelIndex&>(&morvu::AbstractItemView::SignalClicked), status,
                     [status](const QModelIndex& index) {
                         status->setText(
                             QStringLiteral("SignalClicked(row %1, column %2)").arg(index.row()).arg(index.column()));
                     });
    QObject::connect(view, &morvu::AbstractItemView::SignalHeaderCheckStateChanged, status,
                     [status](Qt::CheckState state) {
                         // The state is shown as its number: 0 unchecked, 1 partially checked, 2
                         // checked.
                         status->setText(QStringLiteral("SignalHeaderCheckStateChanged(%1)").arg(int(state)));
                     });
    // The cast is not checked at run time; it depends on the view using a morvu::HeaderView as its
    // header.
    QObject::connect(
        static_cast<morvu::HeaderView*>(view->header()), &morvu::HeaderView::SignalPixmapClieked, status,
        [status](int section) { status->setText(QStringLiteral("SignalPixmapClieked(%1)").arg(section)); });

    column->addWidget(galleryNote(QStringLiteral(
        "Column 0 is kept sized to its contents; the header box is partially checked because some rows are.")));
    column->addWidget(view);
    column->addWidget(status);
    return box;
}

// Puts a plain list view beside a list whose entries are whole widgets, with a button that removes
// entries and a label that follows their number.
QWidget* createListViewSection()
{
    auto* box = new QGroupBox(QStringLiteral("ListView and CellListWidget"));
    auto* row = new QHBoxLayout(box);

    auto* list = new morvu::ListView(box);
    list->setModel(new QStringListModel({QStringLiteral("1 x 1"), QStringLiteral("2 x 2"), QStringLiteral("3 x 3"),
                                         QStringLiteral("4 x 4"), QStringLiteral("1 + 5"), QStringLiteral("1 + 7")},
                                        list));
    // The index comes from the model, so the model must be set first; row 1 is \"2 x 2\".
    list->setCurrentIndex(list->model()->index(1, 0));
    list->setFixedSize(160, 170);

    auto* cells = new morvu::CellListWidget(box);
    const QStringList names{QStringLiteral("Entrance"), QStringLiteral("Car park"), QStringLiteral("Gate 2")};
    for (const QString& name : names) {
        auto* cell = new QWidget;
        auto* line = new QHBoxLayout(cell);
        line->setContentsMargins(6, 2, 6, 2);
        line->addWidget(new QCheckBox(name));
        line->addStretch(1);
        auto* play = new QPushButton(QStringLiteral("Play"));
        play->setFixedWidth(56);
        line->addWidget(play);
        // The size leaves 30 px of height for the check box and button, once the 2 px margins
        // above and below are taken off.
        cells->addCell(cell, QSize(220, 34));
    }
    cells->setCurrentRow(0);
    cells->setFixedSize(240, 170);

    auto* buttons = new QVBoxLayout;
    auto* remove = new QPushButton(QStringLiteral("Remove current cell"));
    // The three cells were added before countChanged is connected below, so the first value is
    // read from count() and given the same wording.
    auto* count = new QLabel(QStringLiteral("countChanged(%1)").arg(cells->count()));
    // The current cell is looked up at each click, so repeated clicks act on whichever cell is
    // current by then.
    QObject::connect(remove, &QPushButton::clicked, cells, [cells] { cells->removeCell(cells->currentCell(), true); });
    QObject::connect(cells, &morvu::CellListWidget::countChanged, count,
                     [count](int n) { count->setText(QStringLiteral("countChanged(%1)").arg(n)); });
    buttons->addWidget(remove);
    buttons->addWidget(count);
    buttons->addStretch(1);

    row->addWidget(list);
    row->addWidget(cells);
    row->addLayout(buttons);
    row->addStretch(1);
    return box;
}

} // namespace

// Both sections go to the same page, with the same number and title; only the builder and the last
// number differ.
static GalleryPageRegistrar itemView(5, QStringLiteral("Item views"), createItemViewSection, 10);
static GalleryPageRegistrar listViews(5, QStringLiteral("Item views"), createListViewSection, 20);
