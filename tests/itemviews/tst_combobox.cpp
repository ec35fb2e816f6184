/*
 * Tests a combo box that stores a tool tip and data with an entry, and an editable one that
 * filters its entries in a separate popup as text is typed. The tests send keys and mouse presses
 * to the edit field or the popup, then read the popup's model and geometry and the combo box's
 * current index. Fixture builds the editable box, filled, shown and with an empty edit field; each
 * test that needs one makes its own, so tests share no widgets.
 */
#include "TestFixture.h"

#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/ComboBox.h"
#include "itemviews/ListView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>

using morvu::ComboBox;
using morvu::FilterComboBox;
using morvu::ListView;

namespace {

// The completion list is a window of its own; it names the combo box as its
// focus proxy.
ListView* completionList(FilterComboBox* combo)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* list = qobject_cast<ListView*>(w);
        if (list && list->focusProxy() == combo)
            return list;
    }
    return nullptr;
}

QStringList listed(ListView* list)
{
    QStringList texts;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        texts << list->model()->index(r, 0).data().toString();
    return texts;
}

struct Fixture
{
    // The default entries all contain "ca" in some case and place: at the start of Camera 1 and
    // Car, in the middle of Decade.
    explicit Fixture(const QStringList& items = {"Camera 1", "Decade", "Car"}, QPoint at = QPoint(100, 100))
    {
        combo.addItems(items);
        combo.move(at);
        combo.resize(200, combo.sizeHint().height());
        combo.show();
        // The edit field starts with the current item's text.
        combo.lineEdit()->clear();
        list = completionList(&combo);
    }
    void type(const QString& text) { QTest::keyClicks(combo.lineEdit(), text); }
    // Keys go to the list because an open popup receives the keyboard input in real use. The list
    // has to hand on to the edit field what it does not handle itself.
    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(list, key, mods); }

    FilterComboBox combo;
    ListView* list = nullptr;
};

} // namespace

// Qt Test runs the private slots in the order declared here and takes the rows for a test from the
// slot with the same name plus _data. As the class sits in a .cpp file, its moc output is included
// at the end.
class tst_ComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comboBoxParts();
    void filterComboBoxParts();
    void filtering_data();
    void filtering();
    void noMatchKeepsOpenListEmpty();
    void keys();
    void chooseEntry();
    void pressOutsideHides();
    void placement_data();
    void placement();
    void newModelIsFiltered();
    void destroyedWithListShown();
    void manyWildcardsFinish();
};

void tst_ComboBox::comboBoxParts()
{
    ComboBox combo;
    QVERIFY(qobject_cast<ListView*>(combo.view()));
    QVERIFY(qobject_cast<morvu::AbstractItemViewDelegate*>(combo.itemDelegate()));
    combo.AddItem(QStringLiteral("Lobby"), QStringLiteral("Front door"), 42);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("Lobby"));
    QCOMPARE(combo.itemData(0).toInt(), 42);
    QCOMPARE(combo.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("Front door"));
}

void tst_ComboBox::filterComboBoxParts()
{
    Fixture f;
    QVERIFY(f.combo.isEditable());
    QCOMPARE(f.combo.insertPolicy(), QComboBox::NoInsert);
    // An editable QComboBox comes with a completer by default, which would add text of its own
    // while the user types a pattern.
    QVERIFY(!f.combo.completer());
    QVERIFY(qobject_cast<ListView*>(f.combo.view()));
    QVERIFY(f.list);
    QVERIFY(!f.list->parentWidget());
    QVERIFY(f.list->windowFlags() & Qt::Popup);
    QCOMPARE(f.list->focusPolicy(), Qt::NoFocus);
    QVERIFY(f.list->testAttribute(Qt::WA_SetStyle));
    QVERIFY(!f.list->isVisible());
    // Text set by the program does not filter.
    f.combo.setEditText(QStringLiteral("Dec"));
    QVERIFY(!f.list->isVisible());
}

void tst_ComboBox::filtering_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ca anywhere, any case") << "ca" << QStringList({"Camera 1", "Decade", "Car"});
    QTest::newRow("wildcard") << "c*1" << QStringList({"Camera 1"});
    QTest::newRow("question mark") << "ca?" << QStringList({"Camera 1", "Decade", "Car"});
    QTest::newRow("star only") << "*" << QStringList({"Camera 1", "Decade", "Car"});
    QTest::newRow("invalid pattern") << "[" << QStringList();
    QTest::newRow("backslash") << "\\" << QStringList();
    QTest::newRow("no match") << "xyz" << QStringList();
    QTest::newRow("set") << "[1e]" << QStringList({"Camera 1", "Decade"});
    QTest::newRow("negated set") << "c[^a]" << QStringList();
    // Only ^ negates a set. Here the exclamation mark is a plain member beside a, so the a after
    // each c matches.
    QTest::newRow("exclamation mark in a set") << "c[!a]" << QStringList({"Camera 1", "Decade", "Car"});
    QTest::newRow("range") << "[0-9]" << QStringList({"Camera 1"});
    QTest::newRow("reversed range") << "[9-0]" << QStringList({"Camera 1"});
    // Z has code 90 and a has code 97, so the range contains the a that follows c in each text.
    QTest::newRow("range across the cases") << "c[Z-a]" << QStringList({"Camera 1", "Decade", "Car"});
}

void tst_ComboBox::filtering()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Fixture f;
    // Each key press filters again, so c[^a] passes through the unfinished c[ on its way.
    f.type(typed);
    QCOMPARE(listed(f.list), expected);
    // A list opened by an earlier letter stays open when nothing matches.
    if (typed.size() == 1)
        QCOMPARE(f.list->isVisible(), !expected.isEmpty());
    if (!expected.isEmpty()) {
        // The height follows the matches that are left, not the first result: for c*1 the list
        // opens with three rows after the c and has to end at one row plus 6 pixels.
        const int rows = qMin(f.combo.maxVisibleItems(), expected.size());
        QCOMPARE(f.list->height(), f.list->sizeHintForRow(0) * rows + 6);
        QCOMPARE(f.list->width(), f.combo.width());
        QCOMPARE(f.list->geometry().topLeft(), f.combo.mapToGlobal(QPoint(0, f.combo.height() - 2)));
    }
    QCOMPARE(f.combo.currentIndex(), 0);
}

void tst_ComboBox::noMatchKeepsOpenListEmpty()
{
    Fixture f;
    f.type(QStringLiteral("c"));
    QVERIFY(f.list->isVisible());
    f.type(QStringLiteral("zz"));
    QVERIFY(f.list->isVisible());
    QCOMPARE(f.list->model()->rowCount(), 0);
}

void tst_ComboBox::keys()
{
    Fixture f;
    QSignalSpy activated(&f.combo, &FilterComboBox::SignalActivated);
    f.type(QStringLiteral("ca"));

    // Up without a current entry takes the last, Down on the last stays.
    f.key(Qt::Key_Up);
    QCOMPARE(f.list->currentIndex().row(), 2);
    f.key(Qt::Key_Down);
    QCOMPARE(f.list->currentIndex().row(), 2);
    f.key(Qt::Key_Up);
    QCOMPARE(f.list->currentIndex().row(), 1);

    // Other keys edit the text through the combo box and re-filter.
    f.key(Qt::Key_Backspace);
    QCOMPARE(f.combo.lineEdit()->text(), QStringLiteral("c"));
    QTest::keyClicks(f.list, QStringLiteral("*1"));
    QCOMPARE(f.combo.lineEdit()->text(), QStringLiteral("c*1"));
    QCOMPARE(listed(f.list), QStringList({"Camera 1"}));

    // Escape closes; nothing but an edit reopens it.
    f.key(Qt::Key_Escape);
    QVERIFY(!f.list->isVisible());
    f.combo.setEditText(QStringLiteral("ca"));
    QVERIFY(!f.list->isVisible());
    f.type(QStringLiteral("r"));
    QVERIFY(f.list->isVisible());

    // Return with no current entry hides the list and changes nothing.
    f.list->setCurrentIndex(QModelIndex());
    f.key(Qt::Key_Return);
    QVERIFY(!f.list->isVisible());
    QCOMPARE(activated.count(), 0);
    QCOMPARE(f.combo.currentIndex(), 0);
}

void tst_ComboBox::chooseEntry()
{
    Fixture f;
    QSignalSpy activated(&f.combo, &FilterComboBox::SignalActivated);
    f.type(QStringLiteral("ca"));
    // An item view takes mouse events on its viewport, and visualRect uses the same coordinates.
    // All three entries match "ca", so row 2 of the list is also entry 2 of the combo box.
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      f.list->visualRect(f.list->model()->index(2, 0)).center());
    QVERIFY(!f.list->isVisible());
    QCOMPARE(f.combo.currentIndex(), 2);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<QModelIndex>().data().toString(), QStringLiteral("Car"));
}

void tst_ComboBox::pressOutsideHides()
{
    Fixture f;
    f.type(QStringLiteral("ca"));
    QVERIFY(f.list->isVisible());
    // An open popup also receives presses that land outside it, with positions relative to itself;
    // -5, -5 lies just beyond its top left corner.
    QTest::mousePress(f.list, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    QVERIFY(!f.list->isVisible());
}

void tst_ComboBox::placement_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("expect");
    QTest::newRow("below") << QPoint(100, 100) << 5 << "below";
    QTest::newRow("near bottom opens upwards") << QPoint(100, 540) << 5 << "above";
    // The box is 200 wide, so an unshifted list would reach from 700 to 900. The row relies on a
    // primary screen that ends before that.
    QTest::newRow("right edge") << QPoint(700, 100) << 5 << "right";
    QTest::newRow("left edge") << QPoint(-50, 100) << 5 << "left";
    QTest::newRow("taller than screen") << QPoint(100, 20) << 200 << "clamped";
    QTest::newRow("on no screen") << QPoint(5000, 5000) << 5 << "primary";
}

void tst_ComboBox::placement()
{
    QFETCH(QPoint, at);
    QFETCH(int, items);
    QFETCH(QString, expect);
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << QStringLiteral("Camera %1").arg(i);
    Fixture f(texts, at);
    // The default limit of ten visible rows would cap the case with 200 entries. Raised to the
    // number of entries, the list asks for the full height that wanted is computed from.
    f.combo.setMaxVisibleItems(items);
    f.type(QStringLiteral("cam"));
    QVERIFY(f.list->isVisible());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect g = f.list->geometry();
    const QPoint anchor = f.combo.mapToGlobal(QPoint(0, f.combo.height() - 2));
    const int wanted = f.list->sizeHintForRow(0) * items + 6;
    if (expect == "below") {
        QCOMPARE(g, QRect(anchor, QSize(200, wanted)));
    } else if (expect == "above") {
        QCOMPARE(g.height(), wanted);
        // Above the box the list ends at its top edge, without the two pixels of overlap used
        // below. QRect::bottom() would be one less than this sum.
        QCOMPARE(g.y() + g.height(), f.combo.mapToGlobal(QPoint(0, 0)).y());
    } else if (expect == "right") {
        QCOMPARE(g.right(), screen.right());
    } else if (expect == "left") {
        QCOMPARE(g.left(), screen.left());
    } else if (expect == "clamped") {
        QCOMPARE(g.top(), anchor.y());
        // QRect::bottom() is the last pixel row inside the screen, and the list stops one short of
        // it. With a bottom of 599 and the anchor at 40, the height is 559 and the list covers 40
        // to 598.
        QCOMPARE(g.height(), screen.bottom() - anchor.y());
    } else {
        // Placed against the primary screen's edges as far as they reach.
        QCOMPARE(g.right(), screen.right());
        QCOMPARE(g.height(), wanted);
    }
}

void tst_ComboBox::newModelIsFiltered()
{
    Fixture f;
    QStringListModel model({"Door", "Gate", "Garden"});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    f.combo.setModel(&model);
    // setModel makes Door current and writes it into the edit field; without clearing, the filter
    // would see Doorga.
    f.combo.lineEdit()->clear();
    f.type(QStringLiteral("ga"));
    QCOMPARE(listed(f.list), QStringList({"Gate", "Garden"}));

    QSignalSpy activated(&f.combo, &FilterComboBox::SignalActivated);
    f.key(Qt::Key_Down);
    // The second Down reaches Garden, which is row 1 of the filtered list but row 2 of the model.
    // The current index and the signal both have to use the model's row.
    f.key(Qt::Key_Down);
    f.key(Qt::Key_Return);
    QVERIFY(!f.list->isVisible());
    QCOMPARE(f.combo.currentIndex(), 2);
    QCOMPARE(activated.count(), 1);
    const QModelIndex chosen = activated.at(0).at(0).value<QModelIndex>();
    QCOMPARE(chosen.model(), &model);
    QCOMPARE(chosen.row(), 2);
}

void tst_ComboBox::destroyedWithListShown()
{
    auto* f = new Fixture;
    f->type(QStringLiteral("ca"));
    // The list has no parent that would delete it, so the combo box has to. QPointer turns null
    // once that happens, where a plain pointer would dangle.
    QPointer<ListView> list = f->list;
    QVERIFY(list->isVisible());
    delete f;
    QVERIFY(list.isNull());
}

void tst_ComboBox::manyWildcardsFinish()
{
    // Backtracking matchers take minutes here; the filter stays linear in
    // the pattern times the text.
    Fixture f({QString(4000, QLatin1Char('a')), QString(4000, QLatin1Char('a')) + QLatin1Char('c')});
    // The pattern grows to 37 characters and is matched again after each key press. The first text
    // is 4000 times a without a c, so a backtracking matcher would try every way of sharing the
    // letters among the stars before giving up.
    f.type(QString(20, QLatin1Char('*')) + QStringLiteral("a*a*a*a*a*a*a*a*c"));
    QCOMPARE(listed(f.list), QStringList({QString(4000, QLatin1Char('a')) + QLatin1Char('c')}));
}

BRENQUIL_TEST_MAIN(tst_ComboBox)
#include "tst_combobox.moc"
