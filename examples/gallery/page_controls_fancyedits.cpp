// Controls page: line edits with side buttons (password eye, filter, menu),
// the state line edit, the search edits with item location, and the path
// combo box.
#include "GalleryPage.h"

#include <Brenquil/Brenquil.h>

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Paints a 16 by 16 picture holding one antialiased disc in the given colour. The ellipse starts
// at 2 and is 12 wide, so 2 + 12 leaves a margin of 2 pixels on each side and the smoothed rim is
// not cut off.
QPixmap glyph(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    // A new QPixmap of a given size has undefined content, so it is cleared before painting.
    // Without this, the corners outside the disc could show leftover pixels.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 12, 12);
    return pixmap;
}

QWidget* createSideButtonsSection()
{
    auto* box = new QGroupBox(QStringLiteral("Line edits with side buttons and states"));
    box->setObjectName(QStringLiteral("sideButtonsSection"));
    // In a Qt style sheet "--" stands for the "::" of a namespaced class. The sheet sits on the
    // box, so it reaches the edits once they become its descendants through the layouts. The last
    // two rules match on the value of the "state" property, so their strings must equal what the
    // widget reports, letter for letter.
    box->setStyleSheet(QStringLiteral(
        "morvu--FancyLineEdit, morvu--CFancyPasswordLineEdit, morvu--FilterLineEdit, morvu--MultiStateLineEdit {"
        "  border: 1px solid #9aa7b4; border-radius: 3px; padding: 2px 4px; background: white; min-width: 170px;"
        "  min-height: 20px; }"
        "morvu--MultiStateLineEdit[state=\"Error\"] { border: 1px solid #d32f2f; background: #fdecea; }"
        "morvu--MultiStateLineEdit[state=\"Tip\"] { border: 1px solid #2f7fd1; background: #e8f1fb; }"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);
    int row = 0;

    auto* both = new morvu::FancyLineEdit;
    both->setText(QStringLiteral("Front door"));
    // Picture and visibility are separate settings, each addressed by side, so both calls are made
    // for every side in use.
    both->SetButtonPixmap(morvu::FancyLineEdit::Left, glyph(QColor(46, 125, 50)));
    both->SetButtonVisible(morvu::FancyLineEdit::Left, true);
    both->SetButtonPixmap(morvu::FancyLineEdit::Right, glyph(QColor(30, 90, 200)));
    both->SetButtonVisible(morvu::FancyLineEdit::Right, true);
    // The menu has the box as parent, so Qt deletes it with the section whatever the edit does
    // with the pointer.
    auto* menu = new QMenu(box);
    menu->addAction(QStringLiteral("Recent: Lobby"));
    menu->addAction(QStringLiteral("Recent: Yard"));
    both->SetButtonMenu(morvu::FancyLineEdit::Right, menu);
    auto* rtl = new morvu::FancyLineEdit;
    // The direction is set on this edit alone. Its button is still addressed as Left, which lets
    // the two edits be compared side by side.
    rtl->setLayoutDirection(Qt::RightToLeft);
    rtl->setText(QStringLiteral("right to left"));
    rtl->SetButtonPixmap(morvu::FancyLineEdit::Left, glyph(QColor(46, 125, 50)));
    rtl->SetButtonVisible(morvu::FancyLineEdit::Left, true);
    auto* fancy = new QHBoxLayout;
    fancy->addWidget(both);
    fancy->addWidget(rtl);
    fancy->addStretch(1);
    // The caption uses row as it is and the layout that follows uses row++, so both land on one
    // grid row and the counter moves on once per example. Swapping the two calls would push the
    // caption down a row.
    grid->addWidget(galleryCaption(QStringLiteral("FancyLineEdit (right side opens a menu; Left under RTL)")), row, 0);
    grid->addLayout(fancy, row++, 1, 1, 2);

    auto* hidden = new morvu::CFancyPasswordLineEdit;
    hidden->setText(QStringLiteral("hunter2"));
    auto* shown = new morvu::CFancyPasswordLineEdit;
    shown->setText(QStringLiteral("hunter2"));
    // Both password edits hold the same text, so this call is what makes the pair differ.
    shown->setDisplayCharacter(true);
    auto* filterEmpty = new morvu::FilterLineEdit;
    auto* filterFull = new morvu::FilterLineEdit;
    filterFull->setText(QStringLiteral("gate"));
    auto* edits = new QHBoxLayout;
    edits->addWidget(hidden);
    edits->addWidget(shown);
    edits->addWidget(filterEmpty);
    edits->addWidget(filterFull);
    edits->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("CFancyPasswordLineEdit (hidden, clear), FilterLineEdit")), row, 0);
    grid->addLayout(edits, row++, 1, 1, 2);

    auto* states = new QHBoxLayout;
    for (auto state :
         {morvu::MultiStateLineEdit::NORMAL, morvu::MultiStateLineEdit::ERROR, morvu::MultiStateLineEdit::TIP}) {
        auto* edit = new morvu::MultiStateLineEdit;
        edit->setLineEditState(state);
        // The text is read back from the "state" property after setLineEditState, so each edit
        // displays the very string the style sheet selectors compare with. A missing property
        // would give an empty text here.
        edit->setText(edit->property("state").toString());
        states->addWidget(edit);
    }
    states->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("MultiStateLineEdit (Normal, Error, Tip)")), row, 0);
    grid->addLayout(states, row++, 1, 1, 2);
    return box;
}

QWidget* createSearchSection()
{
    auto* box = new QGroupBox(QStringLiteral("Search edits, item location and path combo box"));
    box->setObjectName(QStringLiteral("searchSection"));
    // Most of these rules select by object name, so each name must match the one the widget
    // carries exactly, spelling included. The qproperty-arrowType entry sets a Qt property from
    // the sheet instead of drawing something.
    box->setStyleSheet(
        QStringLiteral("QFrame#SearchEdit { border: 1px solid #9aa7b4; border-radius: 3px; background: white; }"
                       "QLineEdit#m_lineEditSearchText_morvuNM { border: none; }"
                       "QToolButton#m_btnSerach_morvuNM { border: none; qproperty-arrowType: RightArrow; }"
                       "QPushButton#m_pSearchBtn { border: 1px solid #9aa7b4; background: #dfe8f3; }"
                       "QComboBox#pathComboBoxError { border: 1px solid #d32f2f; }"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(2, 1);
    int row = 0;

    auto* searchLeft = new morvu::SearchEdit;
    searchLeft->setFixedWidth(200);
    searchLeft->setText(QStringLiteral("button first"));
    auto* searchRight = new morvu::SearchEdit;
    searchRight->setFixedWidth(200);
    // Mirroring this one edit gives the second arrangement. The sample texts, "button first" and
    // "edit first", say which order to expect.
    searchRight->setLayoutDirection(Qt::RightToLeft);
    searchRight->setText(QStringLiteral("edit first"));
    auto* searches = new QHBoxLayout;
    searches->addWidget(searchLeft);
    searches->addWidget(searchRight);
    searches->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("SearchEdit")), row, 0);
    grid->addLayout(searches, row++, 1, 1, 2);

    // QTreeView::setModel does not take ownership, so the model is parented to the box to be freed
    // with it.
    auto* model = new QStandardItemModel(box);
    const char* sites[] = {"North gate", "South gate", "Parking"};
    for (const char* site : sites) {
        auto* item = new QStandardItem(QString::fromLatin1(site));
        // The two arg calls run in turn: the site fills %1, then the number fills %2, giving
        // "North gate camera 1" to "North gate camera 3". The site names hold no percent marks
        // that the second call could mistake for a placeholder.
        for (int i = 1; i <= 3; ++i)
            item->appendRow(new QStandardItem(QStringLiteral("%1 camera %2").arg(QString::fromLatin1(site)).arg(i)));
        model->appendRow(item);
    }
    auto* view = new QTreeView;
    view->setHeaderHidden(true);
    view->setModel(model);
    // Expands the rows that exist at this moment, so it has to come after the model is filled and
    // set.
    view->expandAll();
    view->setFixedSize(260, 150);
    auto* location = new morvu::LocationViewWidget;
    location->setFixedWidth(260);
    location->SetView(view);
    // The filter edit is reached through its object name. findChild returns null when type or name
    // differ, and the result is used at once, so the name here must follow any rename inside the
    // widget.
    auto* filter = location->findChild<morvu::FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
    // Set after SetView, when the view is already attached. Split at the space, the keywords are
    // "gate" and "2"; the texts holding both are "North gate camera 2" and "South gate camera 2",
    // while "Parking camera 2" lacks the first.
    filter->setText(QStringLiteral("gate 2"));
    auto* locate = new QVBoxLayout;
    locate->addWidget(location);
    locate->addWidget(view);
    locate->addWidget(galleryNote(QStringLiteral("Keywords are separated by spaces; Return steps to the next match.")));
    grid->addWidget(galleryCaption(QStringLiteral("LocationViewWidget on a tree view")), row, 0, Qt::AlignTop);
    grid->addLayout(locate, row++, 1, 1, 2);

    auto* folder = new morvu::PathComboBox;
    folder->setFixedWidth(260);
    // QDir::homePath() normally comes without a closing separator, so one is added, in the same
    // form as the broken path below.
    folder->addItem(QDir::homePath() + QLatin1Char('/'));
    auto* broken = new morvu::PathComboBox;
    broken->setFixedWidth(260);
    broken->setEditText(QStringLiteral("/no/such/folder/"));
    // The error look is switched on by hand; no code here checks whether the folder exists.
    broken->setErrorState(true);
    auto* paths = new QHBoxLayout;
    paths->addWidget(folder);
    paths->addWidget(broken);
    paths->addStretch(1);
    grid->addWidget(galleryCaption(QStringLiteral("PathComboBox (arrow opens a folder dialog; error look)")), row, 0);
    grid->addLayout(paths, row++, 1, 1, 2);
    return box;
}

} // namespace

// These static objects are constructed before main runs, when no QApplication exists yet and
// widgets cannot be created. They therefore pass the builder function and do not call it. The
// builders are local to this file, so these two lines are the only way to reach them.
static GalleryPageRegistrar sideButtons(2, QStringLiteral("Controls"), createSideButtonsSection, 22);
static GalleryPageRegistrar searches(2, QStringLiteral("Controls"), createSearchSection, 23);
