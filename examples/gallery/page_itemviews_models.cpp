// Item views page: the toolkit's models in plain Qt views. A tree over a
// combination model with a root row and two sources, keyword colouring with
// an IP sort, and a list filtered by a pattern.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Builds three panels, each a model with an ordinary Qt view over it, and sets them side by side
// in a grid. Each panel widget owns its models, directly or through another model, because a Qt
// view does not take ownership of the model set on it; views and captions get their parent when a
// layout takes them in. The data is filled in first and the view attached afterwards. The grid
// function is handed to a static registrar at the end, which is the way in to the rest.
QWidget* createCombinationSection()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(galleryCaption(QStringLiteral("Combination_Model: a root row over a flat and a tree source")));

    auto* model = new morvu::Combination_Model(box);
    auto* root = new QStandardItemModel(model);
    // Two columns to match the name and address pairs of the sources. The row appended below fills
    // only the first, so the root row has no address item.
    root->setColumnCount(2);
    root->setHorizontalHeaderLabels({QStringLiteral("Device"), QStringLiteral("Address")});
    root->appendRow(new QStandardItem(QStringLiteral("All devices")));
    model->SetRootModel(root);

    auto* cameras = new QStandardItemModel(model);
    cameras->setColumnCount(2);
    const char* names[] = {"Gate camera", "Lobby camera", "Yard camera"};
    for (int i = 0; i < 3; ++i)
        cameras->appendRow({new QStandardItem(QString::fromLatin1(names[i])),
                            new QStandardItem(QStringLiteral("10.0.0.%1").arg(11 + i))});
    auto* recorders = new QStandardItemModel(model);
    recorders->setColumnCount(2);
    for (int n = 0; n < 2; ++n) {
        auto* recorder = new QStandardItem(QStringLiteral("Recorder %1").arg(n + 1));
        for (int c = 0; c < 3; ++c)
            recorder->appendRow({new QStandardItem(QStringLiteral("Channel %1").arg(c + 1)),
                                 new QStandardItem(QStringLiteral("192.168.%1.%2").arg(n + 1).arg(c + 2))});
        recorders->appendRow({recorder, new QStandardItem(QStringLiteral("192.168.%1.1").arg(n + 1))});
    }
    model->AddModel(cameras);
    model->AddModel(recorders);

    auto* view = new QTreeView;
    view->setModel(model);
    // Expanding works on the rows present now, so it comes after both AddModel() calls.
    view->expandAll();
    view->header()->resizeSection(0, 200);
    view->setMinimumSize(380, 260);
    layout->addWidget(view);
    layout->addWidget(galleryNote(QStringLiteral("The sources are not copied: edits and new rows in either "
                                                 "source show at once under the root row.")));
    return box;
}

QWidget* createKeywordSection()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(galleryCaption(QStringLiteral("StandardItemModel: keyword colouring and an IP sort")));

    auto* model = new morvu::StandardItemModel(box);
    model->setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("Name")});
    const QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.10"),
                                QStringLiteral("10.0.0.2"),     QStringLiteral("172.16.4.1"),
                                QStringLiteral("10.0.0.100"),   QStringLiteral("192.168.1.3")};
    const QStringList names{QStringLiteral("Front camera"),  QStringLiteral("Back door"),
                            QStringLiteral("Garage camera"), QStringLiteral("Office"),
                            QStringLiteral("Hall"),          QStringLiteral("Parking camera")};
    // The two lists are read in step: names needs an entry for each address, as at() does not
    // accept an index past the end.
    for (int i = 0; i < addresses.size(); ++i) {
        auto* name = new morvu::StandardItem(names.at(i));
        if (i == 3)
            name->SetEnabled(false);
        model->appendRow({new morvu::IpStandardItem(addresses.at(i)), name});
    }
    model->setHeaderData(0, Qt::Horizontal, QStringList{QStringLiteral("camera"), QStringLiteral("10.0.0.1")},
                         morvu::HeaderKeywordsRole);
    model->sort(0);

    auto* view = new QTreeView;
    view->setRootIsDecorated(false);
    view->setModel(model);
    view->header()->resizeSection(0, 140);
    view->setMinimumSize(320, 200);
    layout->addWidget(view);
    layout->addWidget(galleryNote(QStringLiteral("Cells whose text contains \"camera\" or \"10.0.0.1\" are marked; "
                                                 "addresses sort by their numbers; \"Office\" is disabled.")));
    return box;
}

QWidget* createFilterSection()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(galleryCaption(QStringLiteral("SortFilterModel: rows kept by a pattern")));

    auto* source = new QStringListModel({QStringLiteral("Gate camera"), QStringLiteral("Lobby camera"),
                                         QStringLiteral("Recorder 1"), QStringLiteral("Yard camera"),
                                         QStringLiteral("Recorder 2"), QStringLiteral("Door bell")},
                                        box);
    auto* filter = new morvu::SortFilterModel(box);
    filter->setSourceModel(source);
    filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    auto* edit = new QLineEdit(QStringLiteral("camera"));
    // The filter is the context object, so the connection ends with it and the lambda cannot run
    // on a deleted filter. Escaping makes typed characters literal: a "." looks for a dot instead
    // of matching any character.
    QObject::connect(edit, &QLineEdit::textChanged, filter,
                     [filter](const QString& text) { filter->setFilterRegExp(QRegExp::escape(text)); });
    // Text given to the constructor sends no textChanged to a later connection, so the first
    // pattern is applied by hand. It keeps three of the six rows: the gate, lobby and yard
    // cameras.
    filter->setFilterRegExp(edit->text());
    auto* view = new QListView;
    view->setModel(filter);
    view->setMinimumSize(240, 140);
    layout->addWidget(edit);
    layout->addWidget(view);
    return box;
}

QWidget* createModelsSection()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    // Spans both rows, so the tree stands beside the two smaller panels.
    grid->addWidget(createCombinationSection(), 0, 0, 2, 1);
    grid->addWidget(createKeywordSection(), 0, 1);
    grid->addWidget(createFilterSection(), 1, 1);
    // Row 2 is empty; its stretch takes the spare height and keeps the panels at the top.
    grid->setRowStretch(2, 1);
    return page;
}

} // namespace

// Static objects are built before main() runs, when no QApplication exists and no widget may be
// created, so the function is passed and not its result.
static GalleryPageRegistrar registrar(5, QStringLiteral("Item views"), createModelsSection, 10);
