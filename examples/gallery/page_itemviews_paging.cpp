// Item views page, paging and combo boxes: both pagers (one with ellipses),
// the paged table with its stripes, the paged tree, a combo box over the
// combo-box model, and the widget, location and multi-level combo boxes open.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// Builds four group boxes of paging and combo-box widgets, each put into a chosen state so that it
// can be seen without a click. Two helpers fill item models, a flat camera list and a two-level
// site tree, and parent each to the widget that uses it, so that both go together. The combo boxes
// share one path: set the content, open the pop-up, hand its widget to galleryPicture(), close the
// pop-up, then put box and picture in one column. The picture has to be taken between opening and
// closing.
QStandardItemModel* cameraModel(QObject* parent, int rows)
{
    auto* model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Tag"), QStringLiteral("Address")});
    for (int r = 0; r < rows; ++r)
        model->appendRow({new QStandardItem(QStringLiteral("Camera %1").arg(r + 1)), new QStandardItem,
                          new QStandardItem(QStringLiteral("10.0.0.%1").arg(r + 1))});
    return model;
}

QStandardItemModel* siteModel(QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& site : {QStringLiteral("Site A"), QStringLiteral("Site B")}) {
        auto* item = new QStandardItem(site);
        // right(1) takes the last letter of the site, so "Site A" gets "A camera 1" to "A camera
        // 3".
        for (int c = 1; c <= 3; ++c)
            item->appendRow(new QStandardItem(QStringLiteral("%1 camera %2").arg(site.right(1)).arg(c)));
        model->appendRow(item);
    }
    // A top-level row without children, so the tree also has a leaf beside its two groups.
    model->appendRow(new QStandardItem(QStringLiteral("Lobby")));
    return model;
}

QWidget* createPagerSection()
{
    auto* box = new QGroupBox(QStringLiteral("PagerCtrl and PageInfo"));
    auto* column = new QVBoxLayout(box);
    auto* many = new morvu::PagerCtrl;
    many->SetPageCount(20);
    many->ShowSelectedPage(10);
    column->addWidget(galleryCaption(QStringLiteral("PagerCtrl, page 10 of 20")));
    column->addWidget(many);
    auto* few = new morvu::PagerCtrl;
    few->SetPageCount(6);
    few->ShowSelectedPage(1);
    column->addWidget(galleryCaption(QStringLiteral("PagerCtrl, page 1 of 6")));
    column->addWidget(few);
    auto* groups = new morvu::PageInfo;
    groups->SetPageInfo(25);
    groups->ShowSelectedPage(7);
    column->addWidget(galleryCaption(QStringLiteral("PageInfo, page 7 of 25")));
    column->addWidget(groups);
    return box;
}

QWidget* createPagedTableSection()
{
    auto* box =
        new QGroupBox(QStringLiteral("CMultiPageTableView: 104 rows, 50 per page, page 3 with stripes below its rows"));
    auto* column = new QVBoxLayout(box);
    auto* view = new morvu::CMultiPageTableView;
    view->GetTableView()->setAlternatingRowColors(true);
    view->setMinimumSize(720, 380);
    view->SetModel(cameraModel(view, 104));
    // 104 rows at 50 per page fill two pages and leave Camera 101 to Camera 104 on the third, with
    // room for stripes below. The page size is not set here, so the title relies on the view's own
    // default.
    view->ShowPage(3);
    column->addWidget(view);
    return box;
}

QWidget* createPagedTreeSection()
{
    auto* box = new QGroupBox(QStringLiteral("MultiPageTreeView: rows fitted to the view"));
    auto* column = new QVBoxLayout(box);
    auto* view = new morvu::MultiPageTreeView;
    view->setMinimumSize(720, 300);
    // The rows are fitted to the view, so it gets its height before the model. The minimum size
    // alone would leave a taller default height as it is.
    view->resize(720, 300);
    view->SetModel(cameraModel(view, 60));
    column->addWidget(view);
    return box;
}

QWidget* createComboSection()
{
    auto* box = new QGroupBox(QStringLiteral("ComboBox over ComboBoxModel, WidgetComboBox, LocationComboBox, "
                                             "MultilevelComboBox (open)"));
    auto* row = new QHBoxLayout(box);

    auto* model = new morvu::ComboBoxModel(box);
    // The string list is a child of the combo-box model and is deleted with it.
    model->AddComboBoxModel(
        new QStringListModel({QStringLiteral("Camera 1"), QStringLiteral("Camera 2"), QStringLiteral("Gate")}, model));
    auto* all = new morvu::ComboBox;
    all->setModel(model);
    all->setMinimumWidth(160);
    all->showPopup();
    auto* cell = new QVBoxLayout;
    cell->addWidget(all);
    // The list of a QComboBox lives in a separate pop-up window, so the picture is of the view's
    // window and not of the box.
    cell->addWidget(galleryPicture(all->view()->window()));
    all->hidePopup();
    row->addLayout(cell);

    auto* widgetCombo = new morvu::WidgetComboBox;
    // The pop-up opens before the box is in a layout, so nothing else has given it a size yet.
    widgetCombo->resize(180, 28);
    auto* form = new QWidget;
    auto* checks = new QVBoxLayout(form);
    for (const QString& text : {QStringLiteral("Motion"), QStringLiteral("Line crossing"), QStringLiteral("Tamper")})
        checks->addWidget(new QCheckBox(text));
    widgetCombo->setComboWidget(form, 90);
    widgetCombo->showPopup();
    // The pointer can be reused because the previous column already belongs to row.
    cell = new QVBoxLayout;
    cell->addWidget(widgetCombo);
    cell->addWidget(galleryPicture(widgetCombo->view()->window()));
    widgetCombo->hidePopup();
    row->addLayout(cell);

    auto* location = new morvu::LocationComboBox;
    location->resize(180, 28);
    location->SetLocationModel(siteModel(location));
    location->showPopup();
    cell = new QVBoxLayout;
    cell->addWidget(location);
    // This box gives out its view through LocationView(), and the picture is of that view's parent
    // widget, unlike the two boxes above.
    cell->addWidget(galleryPicture(location->LocationView()->parentWidget()));
    location->hidePopup();
    row->addLayout(cell);

    auto* multi = new morvu::MultilevelComboBox;
    multi->resize(180, 28);
    QStandardItemModel* sites = siteModel(multi);
    multi->SetModel(sites);
    // The inner index is Site A and row 1 beneath it is "A camera 2", so a nested entry becomes
    // current. Both indexes must come from the model that was set.
    multi->SetCurrentIndex(sites->index(1, 0, sites->index(0, 0)));
    multi->showPopup();
    cell = new QVBoxLayout;
    cell->addWidget(multi);
    cell->addWidget(galleryPicture(multi->LocationView()->parentWidget()));
    multi->hidePopup();
    row->addLayout(cell);
    row->addStretch(1);
    return box;
}

} // namespace

// The four create functions are not called elsewhere in this file, so a new section needs a line
// of its own here.
static GalleryPageRegistrar pagers(5, QStringLiteral("Paging and combo boxes"), createPagerSection, 10);
static GalleryPageRegistrar pagedTable(5, QStringLiteral("Paging and combo boxes"), createPagedTableSection, 20);
static GalleryPageRegistrar pagedTree(5, QStringLiteral("Paging and combo boxes"), createPagedTreeSection, 30);
static GalleryPageRegistrar combos(5, QStringLiteral("Paging and combo boxes"), createComboSection, 40);
