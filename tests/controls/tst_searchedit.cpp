// The state line edit, the search edits and the item location: states and
// their restyle, the forms by object name, relays, and keyword location in a
// view.
#include "TestFixture.h"

#include "controls/FancyLineEdit.h"
#include "controls/MultiStateLineEdit.h"
#include "controls/PushButton.h"
#include "controls/SearchEdit.h"
#include "controls/ToolButton.h"
#include "core/InputValidator.h"
#include "itemviews/ItemDataRole.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTreeView>

using morvu::FilterLineEdit;
using morvu::LocationViewWidget;
using morvu::MultiStateLineEdit;
using morvu::SearchEdit;
using morvu::SearchLineEdit;

namespace {

// A LocationViewWidget can be passed as well, since it derives from SearchLineEdit.
FilterLineEdit* filterOf(SearchLineEdit* w)
{
    return w->findChild<FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit"));
}

// The parent owns the model and the model owns its items, so a test that passes its view as the
// parent has nothing to delete.
QStandardItemModel* rowsModel(const QStringList& rows, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (const QString& row : rows)
        model->appendRow(new QStandardItem(row));
    return model;
}

// An invalid current index gives an invalid variant and so an empty string. The tests use that to
// tell that there is no current row.
QString currentText(QAbstractItemView* view)
{
    return view->currentIndex().data().toString();
}

// A chain of single children, depth levels deep, without any per-node object
// (a QStandardItem chain that deep would itself recurse when destroyed).
class ChainModel : public QAbstractItemModel
{
public:
    // The depth is the number of levels: a depth of 3 gives the ids 0, 1 and 2.
    explicit ChainModel(int depth) : m_depth(depth) {}
    // The internal id is the level, counted from 0 at the top. Row and column are 0 at each level,
    // so the id is all that tells two indexes apart.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // The last level has no child: with a depth of 3, the parent with id 2 gives 2 + 1 = 3,
        // and the result is an invalid index.
        if (row != 0 || column != 0 || (parent.isValid() && int(parent.internalId()) + 1 >= m_depth))
            return QModelIndex();
        return createIndex(0, 0, quintptr(parent.isValid() ? parent.internalId() + 1 : 0));
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        // Id 0 is the top level, whose parent is the invalid root index. Below it the parent is
        // simply one id less, found without walking the chain.
        if (!child.isValid() || child.internalId() == 0)
            return QModelIndex();
        return createIndex(0, 0, quintptr(child.internalId() - 1));
    }
    int rowCount(const QModelIndex& parent) const override
    {
        if (!parent.isValid())
            return 1;
        // Has to agree with index(): one row while there is a next level, none under the last.
        return int(parent.internalId()) + 1 < m_depth ? 1 : 0;
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // The deepest level alone reads "bottom", so a search for that word has to go through the
        // whole chain.
        return int(index.internalId()) == m_depth - 1 ? QStringLiteral("bottom") : QStringLiteral("level");
    }

private:
    int m_depth;
};

} // namespace

// Search widgets are driven through their inner filter edit, and the location widget is then
// judged by the view's current row. Windows are shown just where focus, real sizes or scrolling
// matter.
class TestSearchEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interface()
    {
        // Hosts and the composite widgets connect by these signature strings.
        const auto own = [](const QMetaObject* mo) {
            QStringList out;
            // Starting at methodOffset() leaves out the inherited methods.
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
                out << QString::fromLatin1(mo->method(i).methodSignature());
            return out;
        };
        // moc lists signals before slots, each in the order of declaration, and the lists are
        // compared whole. Renaming, reordering or adding a signal or slot therefore breaks the
        // match.
        QCOMPARE(own(&SearchEdit::staticMetaObject),
                 (QStringList{QStringLiteral("textChanged(QString)"), QStringLiteral("signalButtonSearch()"),
                              QStringLiteral("layoutDirectionChanged(Qt::LayoutDirection)"),
                              QStringLiteral("setText(QString)")}));
        QCOMPARE(own(&SearchLineEdit::staticMetaObject),
                 (QStringList{QStringLiteral("SignalFilterChanged(QString)"), QStringLiteral("SignalSearch()")}));
        QCOMPARE(own(&LocationViewWidget::staticMetaObject),
                 (QStringList{QStringLiteral("OnFilterChanged(QString)"), QStringLiteral("OnSearchNext()")}));
        // The enum is written with its full scope because string-based connections compare type
        // names as text.
        QCOMPARE(own(&MultiStateLineEdit::staticMetaObject),
                 (QStringList{QStringLiteral("stateChanged(QString)"),
                              QStringLiteral("setLineEditState(morvu::MultiStateLineEdit::State)")}));
    }

    void stateWrites_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("state");
        // The state's name is matched without regard to case.
        QTest::newRow("tip") << "tip"
                             << "Tip";
        // A digit stands for the enum's value: 2 is Tip, and 1 further down is Error.
        QTest::newRow("digit of tip") << "2"
                                      << "Tip";
        QTest::newRow("normal") << "Normal"
                                << "Normal";
        QTest::newRow("digit of error") << "1"
                                        << "Error";
        // Text that names no state, like the empty string below, turns into Error; the edit does
        // not stay at Normal.
        QTest::newRow("unknown") << "warning"
                                 << "Error";
        QTest::newRow("empty") << ""
                               << "Error";
    }

    void stateWrites()
    {
        QFETCH(QString, written);
        QFETCH(QString, state);
        MultiStateLineEdit edit;
        QCOMPARE(edit.property("state").toString(), QStringLiteral("Normal"));
        QSignalSpy changed(&edit, &MultiStateLineEdit::stateChanged);
        // setProperty() returns true for a declared property. An undeclared one would become a
        // dynamic property that keeps the text as written, and the call would return false.
        QVERIFY(edit.setProperty("state", written));
        QVERIFY(edit.setProperty("state", written));
        QCOMPARE(edit.property("state").toString(), state);
        // Also without a change.
        QCOMPARE(changed.count(), 2);
        // The signal carries the name of the state, not the text that was written: "2" arrives as
        // "Tip".
        QCOMPARE(changed.at(1).at(0).toString(), state);
    }

    void stateSlotRestyles()
    {
        QWidget window;
        // These selectors depend on a property, and Qt evaluates them when the widget is polished.
        // A later change of the property needs a new polish before it shows.
        window.setStyleSheet(
            QStringLiteral("morvu--MultiStateLineEdit[state=\"Tip\"] { background: rgb(10, 120, 200); }"
                           "morvu--MultiStateLineEdit[state=\"Error\"] { background: rgb(200, 0, 0); }"));
        auto* edit = new MultiStateLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The colour of the Normal state, for which the sheet has no rule, taken before the first
        // write.
        const QColor normal = edit->palette().color(QPalette::Base);

        // A property write does not restyle.
        edit->setProperty("state", QStringLiteral("Error"));
        QCOMPARE(edit->palette().color(QPalette::Base), normal);

        // Hosts connect to the registered name.
        QVERIFY(QMetaObject::invokeMethod(edit, "setLineEditState",
                                          Q_ARG(morvu::MultiStateLineEdit::State, MultiStateLineEdit::TIP)));
        QCOMPARE(edit->property("state").toString(), QStringLiteral("Tip"));
        // The slot sets the state and restyles as well: the sheet's background colour has now
        // reached the palette.
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(10, 120, 200));
        BrenquilTest::saveGrab(edit, QStringLiteral("multistatelineedit_tip"));
        QVERIFY(edit->metaObject()->indexOfSlot("setLineEditState(morvu::MultiStateLineEdit::State)") >= 0);
    }

    void searchEditForm_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("button first") << false;
        QTest::newRow("edit first") << true;
    }

    void searchEditForm()
    {
        QFETCH(bool, rightToLeft);
        SearchEdit edit;
        QCOMPARE(edit.objectName(), QStringLiteral("SearchEdit"));
        auto* layout = edit.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_morvuNM"));
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(4, 0, 4, 0));
        QCOMPARE(layout->spacing(), 0);
        auto* button = edit.findChild<morvu::ToolButton*>(QStringLiteral("m_btnSerach_morvuNM"));
        auto* line = edit.findChild<morvu::LineEdit*>(QStringLiteral("m_lineEditSearchText_morvuNM"));
        // The parts found by object name must be the same objects that the accessors return.
        QCOMPARE(edit.searchButton(), button);
        QCOMPARE(edit.lineEdit(), line);

        QSignalSpy direction(&edit, &SearchEdit::layoutDirectionChanged);
        if (rightToLeft)
            edit.setLayoutDirection(Qt::RightToLeft);
        // Writes the direction the edit already has. The signal comes all the same, so the
        // right-to-left row counts two, one for the setter and one for the property.
        QVERIFY(edit.setProperty("layoutDirection", QVariant::fromValue(edit.layoutDirection())));
        QCOMPARE(direction.count(), rightToLeft ? 2 : 1);
        // Only the order of the two parts, not QWidget's direction.
        QCOMPARE(static_cast<QWidget&>(edit).layoutDirection(), Qt::LeftToRight);
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->itemAt(0)->widget(), rightToLeft ? static_cast<QWidget*>(line) : button);
        QCOMPARE(layout->itemAt(1)->widget(), rightToLeft ? static_cast<QWidget*>(button) : line);

        edit.resize(200, 28);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Confirms that the window kept its height, as the sizes below are derived from it: 28 - 2
        // = 26, with the button square.
        QCOMPARE(edit.height(), 28);
        QCOMPARE(button->size(), QSize(26, 26));
        QCOMPARE(line->height(), 26);
        BrenquilTest::saveGrab(&edit, rightToLeft ? QStringLiteral("searchedit_rtl") : QStringLiteral("searchedit"));

        // Squeezed under 2 px, the parts get empty sizes.
        edit.setFixedHeight(1);
        // 1 - 2 would give -1, so the size ends at 0.
        QCOMPARE(button->size(), QSize(0, 0));
    }

    void searchEditRelays()
    {
        SearchEdit edit;
        QSignalSpy text(&edit, &SearchEdit::textChanged);
        QSignalSpy search(&edit, &SearchEdit::signalButtonSearch);
        edit.setText(QStringLiteral("lobby"));
        QCOMPARE(edit.text(), QStringLiteral("lobby"));
        QCOMPARE(text.count(), 1);
        // click() needs no visible widget, since no mouse event is involved.
        edit.searchButton()->click();
        QCOMPARE(search.count(), 1);
    }

    void searchLineEditForm()
    {
        SearchLineEdit w;
        QCOMPARE(w.objectName(), QStringLiteral("SearchLineEditUi"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
        // The minimum and maximum height are equal, which fixes the height at 23. The maximum
        // width of 16777215 is Qt's value for no limit.
        QCOMPARE(w.minimumSize(), QSize(0, 23));
        QCOMPARE(w.maximumSize(), QSize(16777215, 23));
        QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        auto* grid = w.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins());
        FilterLineEdit* filter = filterOf(&w);
        auto* button = w.findChild<morvu::PushButton*>(QStringLiteral("m_pSearchBtn"));
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), filter);
        QCOMPARE(grid->itemAtPosition(0, 1)->widget(), button);
        QCOMPARE(button->maximumWidth(), 23);
        QCOMPARE(button->iconSize(), QSize(23, 23));
        QCOMPARE(filter->placeholderText(), QStringLiteral("Search..."));

        w.show();
        // The focus check below needs an active window; being exposed would not be enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy changed(&w, &SearchLineEdit::SignalFilterChanged);
        QSignalSpy search(&w, &SearchLineEdit::SignalSearch);
        w.SetFocusToLineEdit();
        QVERIFY(w.LineEditHasFocus());
        QTest::keyClicks(filter, QStringLiteral("ab"));
        // One signal for each typed character.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(w.GetCurrentFilterText(), QStringLiteral("ab"));
        QTest::keyClick(filter, Qt::Key_Return);
        QTest::mouseClick(button, Qt::LeftButton);
        // Return in the filter gives the first search signal and the button the second.
        QCOMPARE(search.count(), 2);
        // The arguments are start and length: one character from position 1 is the "b" of "ab".
        w.SetSelectContent(1, 1);
        QCOMPARE(filter->selectedText(), QStringLiteral("b"));
        w.ClearFilterText();
        // Clearing is passed on as a filter change with an empty text.
        QCOMPARE(changed.last().at(0).toString(), QString());
        BrenquilTest::saveGrab(&w, QStringLiteral("searchlineedit"));
    }

    void maxLengthValidators()
    {
        SearchLineEdit w;
        FilterLineEdit* filter = filterOf(&w);
        // With null as the second argument the filter owns the validator. The limits run from 4 to
        // 8, and each call replaces the validator of the call before.
        for (int i = 0; i < 5; ++i)
            w.SetMaxLineEditLength(4 + i, nullptr);
        // One validator, owned by the filter, the last one made.
        const auto owned = filter->findChildren<morvu::RegExpValidator*>();
        // No event loop runs between the calls, so validators left to deleteLater() would still be
        // counted here. The old one has to go at once.
        QCOMPARE(owned.size(), 1);
        QCOMPARE(filter->validator(), owned.first());

        QObject host;
        // With a host given, the new validator belongs to the host, and the one the filter owned
        // is dropped.
        w.SetMaxLineEditLength(3, &host);
        QCOMPARE(filter->findChildren<morvu::RegExpValidator*>().size(), 0);
        QCOMPARE(host.findChildren<morvu::RegExpValidator*>().size(), 1);
        // Six characters against a limit of 3: d, e and f are refused.
        QTest::keyClicks(filter, QStringLiteral("abcdef"));
        QCOMPARE(filter->text(), QStringLiteral("abc"));
    }

    void locationSteps()
    {
        QTreeView view;
        QStandardItemModel* model =
            rowsModel({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry pie")}, &view);
        view.setModel(model);
        LocationViewWidget location;
        QCOMPARE(location.toolTip(), QStringLiteral("Use space to separate the keywords."));
        location.SetView(&view);
        FilterLineEdit* filter = filterOf(&location);

        // Typed key by key, so the location runs again for each character: "a" finds apple, "an"
        // moves on to banana. A row matches when it contains one of the keywords, and banana with
        // "an" comes before cherry pie with "ch".
        QTest::keyClicks(filter, QStringLiteral("an ch"));
        QCOMPARE(currentText(&view), QStringLiteral("banana"));
        // The keywords are also written to the model's header data, split and in the order typed.
        QCOMPARE(model->headerData(0, Qt::Horizontal, morvu::ItemDataRole::HeaderKeywordsRole).toStringList(),
                 (QStringList{QStringLiteral("an"), QStringLiteral("ch")}));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(currentText(&view), QStringLiteral("cherry pie"));
        // Cherry pie is the last match, so this step wraps round to the first.
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(currentText(&view), QStringLiteral("banana"));
        // The search button steps as Return does.
        QTest::mouseClick(location.findChild<QWidget*>(QStringLiteral("m_pSearchBtn")), Qt::LeftButton);
        QCOMPARE(currentText(&view), QStringLiteral("cherry pie"));

        // An empty filter leaves no current row; the last match does not stay selected as current.
        location.ClearFilterText();
        QVERIFY(!view.currentIndex().isValid());
        const QVariant keywords = model->headerData(0, Qt::Horizontal, morvu::ItemDataRole::HeaderKeywordsRole);
        // An invalid variant would also convert to an empty list, so the type is checked first:
        // the header must hold a real, empty list.
        QCOMPARE(keywords.userType(), int(QMetaType::QStringList));
        QVERIFY(keywords.toStringList().isEmpty());
    }

    void locationKeywords_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("current");
        QTest::newRow("case-insensitive") << "CHERRY"
                                          << "cherry pie";
        // Blanks at the ends must not yield empty keywords. An empty string is contained in every
        // text, so apple would be found first.
        QTest::newRow("blanks around") << "  nan  "
                                       << "banana";
        // The space is the separator, so this is one keyword with a tab inside it, while the row
        // has a space in that place.
        QTest::newRow("tab is part of a keyword") << "cherry\tpie"
                                                  << "";
        QTest::newRow("no match") << "kiwi"
                                  << "";
    }

    void locationKeywords()
    {
        QFETCH(QString, filter);
        QFETCH(QString, current);
        QListView view;
        view.setModel(
            rowsModel({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry pie")}, &view));
        // Apple is made current beforehand, so the data rows that expect an empty text prove that
        // a miss clears the current row.
        view.setCurrentIndex(view.model()->index(0, 0));
        LocationViewWidget location;
        location.SetView(&view);
        filterOf(&location)->setText(filter);
        QCOMPARE(currentText(&view), current);
    }

    void skipRoleIsNeverCurrent()
    {
        QListView view;
        QStandardItemModel* model =
            rowsModel({QStringLiteral("gate 1"), QStringLiteral("gate 2"), QStringLiteral("gate 3")}, &view);
        const int skipRole = Qt::UserRole + 7;
        // Gate 1 contains the keyword like the others; the true value under this role is what
        // takes it out of the search.
        model->item(0)->setData(true, skipRole);
        view.setModel(model);
        LocationViewWidget location;
        location.SetView(&view);
        // The role is set before the text, because setting the text already locates a row.
        location.SetNotLocationKey(skipRole);
        FilterLineEdit* filter = filterOf(&location);
        filter->setText(QStringLiteral("gate"));
        QCOMPARE(currentText(&view), QStringLiteral("gate 2"));
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(filter, Qt::Key_Return);
            visited << currentText(&view);
        }
        // Starting from gate 2, four steps go round twice. Gate 1 is passed over on the wrap just
        // as it was for the first match.
        QCOMPARE(visited, (QStringList{QStringLiteral("gate 3"), QStringLiteral("gate 2"), QStringLiteral("gate 3"),
                                       QStringLiteral("gate 2")}));
    }

    void nestedRowsInOrder()
    {
        QTreeView view;
        auto* model = new QStandardItemModel(&view);
        // This row does not contain "camera", yet its children have to be searched.
        auto* north = new QStandardItem(QStringLiteral("North site"));
        north->appendRow(new QStandardItem(QStringLiteral("Camera north 1")));
        north->appendRow(new QStandardItem(QStringLiteral("Camera north 2")));
        model->appendRow(north);
        model->appendRow(new QStandardItem(QStringLiteral("Camera south")));
        view.setModel(model);
        LocationViewWidget location;
        location.SetView(&view);
        FilterLineEdit* filter = filterOf(&location);
        filter->setText(QStringLiteral("camera"));
        // Rows are visited depth first, so the children of North site come before Camera south
        // although that one is at the top level.
        QCOMPARE(currentText(&view), QStringLiteral("Camera north 1"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(currentText(&view), QStringLiteral("Camera north 2"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(currentText(&view), QStringLiteral("Camera south"));
    }

    void scrollsOnlyOnSearch()
    {
        QStringList rows;
        // Padded to three digits, from "row 000" to "row 199", so "150" occurs in a single row.
        for (int i = 0; i < 200; ++i)
            rows << QStringLiteral("row %1").arg(i, 3, 10, QLatin1Char('0'));
        QListView view;
        view.setModel(rowsModel(rows, &view));
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        LocationViewWidget location;
        location.SetView(&view);
        FilterLineEdit* filter = filterOf(&location);
        filter->setText(QStringLiteral("150"));
        QCOMPARE(currentText(&view), QStringLiteral("row 150"));
        // Typing makes the match current but leaves the scroll position alone. A view with auto
        // scroll follows a new current row by itself, so the widget has to prevent that, and the
        // next check shows that auto scroll is on afterwards.
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QVERIFY(view.hasAutoScroll());
        filter->setText(QStringLiteral("15"));
        // The first match from the top is row 015, so this step lands on row 115, ahead of 150 to
        // 159. Unlike typing, the step scrolls.
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(currentText(&view), QStringLiteral("row 115"));
        QVERIFY(view.verticalScrollBar()->value() > 0);
        // The view must not just have moved, but far enough that at least part of the row is in
        // sight.
        QVERIFY(view.viewport()->rect().intersects(view.visualRect(view.currentIndex())));
    }

    void withoutViewOrModel()
    {
        LocationViewWidget location;
        FilterLineEdit* filter = filterOf(&location);
        // No view is set yet. Up to the plain view below there is nothing to compare: the test
        // passes when none of the calls crashes.
        filter->setText(QStringLiteral("cam"));
        QTest::keyClick(filter, Qt::Key_Return);

        // Has no model, and is made on the heap so that it can be deleted while the widget still
        // refers to it.
        auto* view = new QListView;
        location.SetView(view);
        filter->setText(QStringLiteral("cam 2"));
        QTest::keyClick(filter, Qt::Key_Return);
        // SetView() is not called to announce this, so the widget has to notice by itself that the
        // view is gone.
        delete view;
        filter->setText(QStringLiteral("cam 3"));
        QTest::keyClick(filter, Qt::Key_Return);

        // A model that ignores the keyword role still gets located.
        QListView plain;
        // QStringListModel does not store header data, so the keywords cannot be kept there.
        // Finding the row must not depend on that.
        plain.setModel(new QStringListModel({QStringLiteral("door"), QStringLiteral("yard")}, &plain));
        location.SetView(&plain);
        filter->setText(QStringLiteral("yard"));
        QCOMPARE(currentText(&plain), QStringLiteral("yard"));
    }

    void deepChain()
    {
        // Declared before the view, which does not own its model, so that the model outlives it.
        // With 20000 levels, a search that called itself once per level could run out of stack.
        ChainModel model(20000);
        // A list view shows just the rows under its root, so it has one row to lay out however
        // deep the chain is.
        QListView view;
        view.setModel(&model);
        LocationViewWidget location;
        location.SetView(&view);
        filterOf(&location)->setText(QStringLiteral("bottom"));
        QCOMPARE(currentText(&view), QStringLiteral("bottom"));
        // The ids start at 0, so the last of the 20000 levels has the id 19999.
        QCOMPARE(int(view.currentIndex().internalId()), 19999);
    }
};

BRENQUIL_TEST_MAIN(TestSearchEdit)
#include "tst_searchedit.moc"
