// Item views page, tables and trees: the table widget with check-all header,
// item pixmaps, fill colour, a cell widget, filler rows and an open combo
// editor; a partly checked tree; the pixmap delegates; the filter combo box
// with its completion list.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// A round dot, drawn here so the page needs no image files.
QPixmap dot(const QColor& color)
{
    QPixmap pm(16, 16);
    // A new QPixmap starts with undefined content, so it is cleared before painting; the area
    // around the dot stays see-through on striped or selected rows.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The circle is 12 wide and starts at 2, which leaves 2 pixels on each side of the 16 and
    // keeps the smoothed edge from being cut off.
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return pm;
}

// Each row is added with AddBottomLevelItem() before its cells are filled by row and column, both
// counted from 0. Tips, second pixmaps, alignment and fill colour are values stored on the cell
// under a role; only the "Details" button is a real widget placed in a cell.
QWidget* createTableWidgetSection()
{
    auto* box = new QGroupBox(QStringLiteral("TableWidget: check-all header, item pixmaps, fill colour, cell widget, "
                                             "filler rows, combo editor"));
    auto* column = new QVBoxLayout(box);
    auto* table = new morvu::TableWidget;
    table->SetHeaderLabels({QStringLiteral("  Camera"), QStringLiteral("State"), QStringLiteral("Stream"),
                            QStringLiteral("Actions"), QStringLiteral("Note")});
    table->SetHeaderCheckable(0, true);
    table->SetHeaderCheckState(0, false);
    table->setAlternatingRowColors(true);
    table->setAlternativeParams(26, QColor("#F7F7F7"), QColor("#FEFEFE"));
    const QStringList streams = {QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third")};
    for (int r = 0; r < 4; ++r) {
        table->AddBottomLevelItem();
        table->SetText(r, 0, QStringLiteral("Camera %1").arg(r + 1));
        // Each row but the second is checked. That is why the header's own box was set to
        // unchecked above: not all rows are.
        table->SetCheckState(r, 0, r != 1);
        // Left-aligned pixmap with a tip of its own.
        table->SetButtonState(r, 1, dot(r == 3 ? QColor(200, 200, 200) : QColor(60, 170, 90)));
        // The tip repeats the test used for the dot, so the fourth camera is both grey and
        // "Offline". The two conditions have to change together.
        table->SetUserDefineData(r, 1, r == 3 ? QStringLiteral("Offline") : QStringLiteral("Online"),
                                 morvu::ItemPixmap1TipRole);
        // The remainder wraps round the three names, so the rows show Main, Sub, Third and Main
        // again. The whole list is stored beside the text under ComboListRole.
        table->SetText(r, 2, streams.at(r % 3));
        table->SetUserDefineData(r, 2, streams, morvu::ComboListRole);
        // Right-aligned pixmaps after a text.
        table->SetText(r, 3, QStringLiteral("Play / record"));
        table->SetButtonState(r, 3, dot(QColor(42, 112, 190)));
        // The second dot goes in by role, as SetButtonState() was already used for the first one
        // in this cell.
        table->SetUserDefineData(r, 3, QVariant::fromValue(dot(QColor(220, 82, 82))), morvu::ItemPixmap2Role);
        table->SetUserDefineData(r, 3, uint(Qt::AlignRight), morvu::PixmapAlignmentRole);
        table->SetText(r, 4, QString());
    }
    // Row 2, column 4 is the Note cell of Camera 3, the one cell given a fill colour.
    table->SetUserDefineData(2, 4, QColor(255, 220, 120), morvu::FillColorRole);
    table->SetText(2, 4, QStringLiteral("Motion"));
    table->SetItemWidget(0, 4, new QPushButton(QStringLiteral("Details")));
    table->header()->resizeSection(1, 60);
    table->header()->resizeSection(0, 120);
    table->header()->resizeSection(3, 170);
    // Taller than the header and four rows need; the filler rows show in what is left.
    table->setFixedHeight(220);
    // Row 1, column 2 is the stream cell of Camera 2, which holds "Sub". A persistent editor stays
    // open without focus or a click. It is opened after the loop because the cell and its list of
    // streams must be there first.
    table->openPersistentEditor(table->GetIndex(1, 2));
    column->addWidget(table);
    column->addWidget(galleryNote(QStringLiteral("Row 2's stream is open in its combo-box editor; the rows below "
                                                 "the last are fillers.")));
    return box;
}

QWidget* createTreeSection()
{
    auto* box = new QGroupBox(QStringLiteral("TreeView: check states passed down and up"));
    auto* column = new QVBoxLayout(box);
    auto* tree = new morvu::TreeView;
    auto* model = new QStandardItemModel(tree);
    model->setHorizontalHeaderLabels({QStringLiteral("Devices")});
    // Brings check states changed in code to the tree's own slot. It is connected before the two
    // changes at the end, since the slot would miss any made earlier.
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex)), tree,
                     SLOT(dataChanged(QModelIndex, QModelIndex)));
    tree->setModel(model);
    for (int g = 0; g < 2; ++g) {
        auto* group = new QStandardItem(QStringLiteral("Site %1").arg(g + 1));
        group->setCheckable(true);
        // An item that is not yet in a model sends no change signal, so setting the first states
        // here does not start any passing on of checks while the tree is built.
        group->setCheckState(Qt::Unchecked);
        model->appendRow(group);
        for (int c = 0; c < 3; ++c) {
            auto* camera = new QStandardItem(QStringLiteral("Camera %1-%2").arg(g + 1).arg(c + 1));
            camera->setCheckable(true);
            camera->setCheckState(Qt::Unchecked);
            group->appendRow(camera);
        }
    }
    // Checking one camera makes its site partly checked.
    model->item(0)->child(1)->setCheckState(Qt::Checked);
    // The opposite direction to the line above: here the site is checked and its three cameras
    // have to follow.
    model->item(1)->setCheckState(Qt::Checked);
    // An invalid index stands for the root in Qt models, so this covers both sites.
    tree->ExpandAll(QModelIndex());
    tree->setFixedHeight(200);
    column->addWidget(tree);
    return box;
}

// A small table over model with delegate, one row selected.
morvu::TableView* delegateTable(QAbstractItemModel* model, const char* kind)
{
    auto* view = new morvu::TableView;
    QAbstractItemDelegate* delegate = nullptr;
    // Wrapped in a QByteArray so that == compares the characters; two char pointers would be
    // compared by address. A kind that matches none of the three names, such as "more", falls
    // through to the last delegate.
    const QByteArray name(kind);
    if (name == "right")
        delegate = new morvu::TreeViewWithRightPixmapDelegate(view);
    else if (name == "left")
        delegate = new morvu::TreeViewWithLeftPixmapDelegate(view);
    else if (name == "nocheck")
        delegate = new morvu::NoCheckDelegate(view);
    else
        delegate = new morvu::MoreRightPixmapDelegate(view);
    // The view does not own its delegate, which is why each one above is created with the view as
    // parent.
    view->setItemDelegate(delegate);
    view->setModel(model);
    // setModel() gives the view a new selection model, so a current row set before it would be
    // lost. Row 1 is the second row, the one without a first pixmap.
    view->setCurrentIndex(model->index(1, 0));
    view->setFixedSize(220, 110);
    return view;
}

QWidget* createPixmapDelegateSection()
{
    auto* box = new QGroupBox(QStringLiteral("Pixmap delegates (row 2 selected)"));
    auto* row = new QHBoxLayout(box);
    // One model serves all four views, so the delegates are compared on the same data. Each view
    // has its own selection, and the model belongs to the box because no view owns it.
    auto* model = new QStandardItemModel(3, 1, box);
    model->setHorizontalHeaderLabels({QStringLiteral("Channel")});
    for (int r = 0; r < 3; ++r) {
        const QModelIndex cell = model->index(r, 0);
        model->setData(cell, QStringLiteral("Channel %1").arg(r + 1));
        // The second row goes without its first pixmap, which shows how each delegate lays out a
        // cell when that one is absent.
        if (r != 1)
            model->setData(cell, QVariant::fromValue(dot(QColor(42, 112, 190))), morvu::ItemPixmap1Role);
        // Every row gets these roles whichever delegate will show it; what is drawn from them is
        // the delegate's choice.
        model->setData(cell, QVariant::fromValue(dot(QColor(220, 82, 82))), morvu::ItemPixmap2Role);
        model->setData(cell, QVariant::fromValue(dot(QColor(60, 170, 90))), morvu::MorePixmap1Role);
        model->setData(cell, QVariant::fromValue(dot(QColor(150, 90, 200))), morvu::MorePixmap2Role);
        model->setData(cell, uint(Qt::AlignRight), morvu::PixmapAlignmentRole);
    }
    // kinds[i] picks the delegate and titles[i] names it, so the two arrays must keep the same
    // order and the loop bound must match their length.
    const char* kinds[] = {"right", "left", "nocheck", "more"};
    const char* titles[] = {"TreeViewWithRightPixmapDelegate", "TreeViewWithLeftPixmapDelegate", "NoCheckDelegate",
                            "MoreRightPixmapDelegate"};
    for (int i = 0; i < 4; ++i) {
        auto* cell = new QVBoxLayout;
        cell->addWidget(galleryCaption(QString::fromLatin1(titles[i])));
        cell->addWidget(delegateTable(model, kinds[i]));
        row->addLayout(cell);
    }
    row->addStretch(1);
    return box;
}

QWidget* createFilterComboSection()
{
    auto* box = new QGroupBox(QStringLiteral("ComboBox and FilterComboBox"));
    auto* grid = new QHBoxLayout(box);
    auto* plain = new morvu::ComboBox;
    plain->AddItem(QStringLiteral("Main stream"), QStringLiteral("Full resolution"), 0);
    plain->AddItem(QStringLiteral("Sub stream"), QStringLiteral("Reduced resolution"), 1);
    grid->addWidget(plain, 0, Qt::AlignTop);

    auto* filter = new morvu::FilterComboBox;
    // Picked for the text typed below: "ca" is found in both cameras, in "Car park" and inside
    // "Decade hall", while "Lobby" drops out.
    filter->addItems({QStringLiteral("Camera 1"), QStringLiteral("Camera 2 (gate)"), QStringLiteral("Decade hall"),
                      QStringLiteral("Car park"), QStringLiteral("Lobby")});
    filter->setMinimumWidth(200);
    filter->resize(200, filter->sizeHint().height());
    // A QComboBox selects the first entry added to an empty box and shows it in the line edit.
    // Without the clear, the typed letters would join that text.
    filter->lineEdit()->clear();
    // Typed as a user would, so the completion list opens in its own window;
    // the page shows a picture of it.
    for (QChar c : QStringLiteral("ca")) {
        // The key code is 0 because a line edit inserts the text carried by the event. sendEvent()
        // returns only after delivery, so the event may live on the stack and "c" is handled
        // before "a".
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(filter->lineEdit(), &press);
    }
    auto* column = new QVBoxLayout;
    column->addWidget(filter);
    // The list is a window of its own, so it is looked for among the top-level widgets. The focus
    // proxy ties it to this combo box and not to another one, and the visibility test passes over
    // a list that did not open.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* list = qobject_cast<morvu::ListView*>(w);
        if (list && list->focusProxy() == filter && list->isVisible()) {
            column->addWidget(galleryPicture(list));
            list->hide();
        }
    }
    column->addWidget(galleryNote(QStringLiteral("Typed \"ca\": the completion list matches anywhere, "
                                                 "case-insensitive, with * and ? as wildcards.")));
    grid->addLayout(column);
    grid->addStretch(1);
    return box;
}

} // namespace

// These use the same number and title as the registrar in page_itemviews_models.cpp; the function
// and the last number differ.
static GalleryPageRegistrar tableWidget(5, QStringLiteral("Item views"), createTableWidgetSection, 30);
static GalleryPageRegistrar treeView(5, QStringLiteral("Item views"), createTreeSection, 40);
static GalleryPageRegistrar pixmapDelegates(5, QStringLiteral("Item views"), createPixmapDelegateSection, 50);
static GalleryPageRegistrar filterCombo(5, QStringLiteral("Item views"), createFilterComboSection, 60);
