/*
 * Drives the table delegate and its pixmap variants through a small two-column model and view, and
 * compares what they report, paint, create and commit with fixed expectations. Geometry, editor
 * and painting tests call the delegate directly with a hand-made style option of 200 by 30 pixels,
 * so their numbers do not depend on the real layout. Hover, tool tip and click tests instead send
 * events to the viewport of the shown view and measure from the real cell rectangle. Test
 * functions with a data function run once per row, and those that need a view build a new fixture
 * for each run, so nothing written to a cell reaches the next run.
 */
#include "TestFixture.h"

#include "controls/LineEdit.h"
#include "core/DataHolders.h"
#include "datetime/DateTimeEdit.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/ComboBox.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/PixmapDelegates.h"
#include "itemviews/TableDelegate.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QPointer>
#include <QRegExp>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>

#include <climits>

using namespace morvu;

namespace {

// Opens the protected geometry and hit test of any delegate.
template <typename Base>
struct Probe : Base
{
    using Base::Base;
    using Base::CheckMousePos;
    using Base::GetItemPixmapRect;
    using Base::ItemPixmapAlignment;
};

// Opaque single-colour square, so that one sampled pixel can be compared exactly. The default of
// 16 is the pixmap size behind the expected rectangles below.
QPixmap solid(QColor color, int size = 16)
{
    QPixmap pm(size, size);
    pm.fill(color);
    return pm;
}

// Refuses writes of the combo list, as a read-only host model would.
class ListLockedModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // While this is set, setData fails for whatever role is written, not just the combo list. Set
    // it after the cell has been filled.
    bool locked = false;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        return locked ? false : QStandardItemModel::setData(index, value, role);
    }
};

// One table row over a standard model, watched by the tester.
struct Fixture
{
    // The tester is attached while the model is still empty, so the columns and the row added next
    // are checked too. Fatal mode ends the run at the first inconsistency.
    Fixture()
    {
        tester = new QAbstractItemModelTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setColumnCount(2);
        model.appendRow({new QStandardItem(QStringLiteral("Lobby")), new QStandardItem(QStringLiteral("x"))});
        // setItemDelegate does not take ownership. The view frees this delegate because it is
        // passed as the parent.
        view.setItemDelegate(new TableDelegate(&view));
        view.setModel(&model);
        view.resize(400, 200);
        // The header has sections only once the model is set, so the width comes after setModel.
        // 200 matches the width of the default option rectangle.
        view.header()->resizeSection(0, 200);
        view.show();
    }
    // Runs before the members are destroyed, so the tester is gone before the model it watches.
    // The view is declared after the model and therefore also goes before it.
    ~Fixture() { delete tester; }
    QModelIndex cell() const { return model.index(0, 0); }
    // Enabled is the only state set; a test that needs hover or selection adds it to its own copy.
    // The rectangle is free of the real cell position, which is why hit tests can use plain
    // numbers.
    QStyleOptionViewItem option(QRect rect = QRect(0, 0, 200, 30)) const
    {
        QStyleOptionViewItem opt;
        opt.rect = rect;
        opt.state = QStyle::State_Enabled;
        opt.widget = &view;
        opt.direction = Qt::LeftToRight;
        opt.font = view.font();
        opt.fontMetrics = view.fontMetrics();
        return opt;
    }
    void set(int role, const QVariant& value) { model.setData(cell(), value, role); }

    QStandardItemModel model;
    AbstractItemView view;
    QAbstractItemModelTester* tester = nullptr;
};

// Paints without moving the painter, so the option rectangle has to start at (0, 0) for the whole
// cell to land in the image. The image is one pixel wider and higher than the cell, and white
// where the delegate draws nothing.
QImage paintCell(QAbstractItemDelegate* delegate, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    QImage image(option.rect.size() + QSize(1, 1), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

} // namespace

// Qt Test runs a function with the suffix _data first and then calls its namesake once per row. As
// the class is declared in a source file, its moc output has to be included at the end.
class tst_TableDelegate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interface();
    void pixmapRects_data();
    void pixmapRects();
    void editorChoice_data();
    void editorChoice();
    void comboEditor_data();
    void comboEditor();
    void commit();
    void editorGeometry();
    void paintFillAndShowState();
    void pixmapDelegateLooks_data();
    void pixmapDelegateLooks();
    void hoverCursor_data();
    void hoverCursor();
    void toolTips_data();
    void toolTips();
    void clickReportsPixmap();
    void badInput();
};

// Slot lookup returns -1 for an unknown signature and an index below methodOffset for an inherited
// one. Comparing with methodOffset thus demands that the class itself declares the slot, with
// exactly these parameter types.
void tst_TableDelegate::interface()
{
    // Hosts subclass these: the names the view invokes must stay exact.
    const QMetaObject& mo = TableDelegate::staticMetaObject;
    QVERIFY(mo.indexOfSlot("OnMouseEvent(QMouseEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)")
            >= mo.methodOffset());
    QCOMPARE(QByteArray(mo.method(mo.indexOfSlot("OnMouseEvent(QMouseEvent*,QAbstractItemView*,"
                                                 "QStyleOptionViewItem,QModelIndex)"))
                            .typeName()),
             QByteArray("morvu::ItemDataRole"));
    // Holds the names of the methods declared by the class itself, in meta-object order, where
    // signals precede slots. Adding, renaming or reordering a signal or slot changes the list and
    // fails the comparison.
    QStringList order;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        order << QString::fromLatin1(mo.method(i).name());
    QCOMPARE(order, QStringList({"SignalEditingFinished", "SignalComboBoxTextChanged", "helpEvent", "OnHoverEvent",
                                 "OnMouseEvent"}));
    QVERIFY(MoreRightPixmapDelegate::staticMetaObject.indexOfSlot(
                "helpEvent(QHelpEvent*,QAbstractItemView*,QStyleOptionViewItem,QModelIndex)")
            >= MoreRightPixmapDelegate::staticMetaObject.methodOffset());
    TableDelegate delegate(nullptr);
    // QMetaType::type gives 0 for a name that is not registered. The type has to be known under
    // its full namespace name by the time a delegate has been constructed.
    QVERIFY(QMetaType::type("QList<morvu::MultiPairData>") != 0);
}

void tst_TableDelegate::pixmapRects_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QList<int>>("roles");
    // Expected left edge for each role in the same position. Two values are markers: -1 stands for
    // a place computed from the viewport width at run time, INT_MIN for a null rectangle.
    QTest::addColumn<QList<int>>("lefts");
    const QList<int> three = {ItemPixmap1Role, ItemPixmap2Role, ItemPixmap3Role};
    // The first pixmap starts 4 pixels into the cell, and each next one 19 further on, which is 16
    // of width and a gap of 3: 4, 23, 42.
    QTest::newRow("left") << "table" << int(Qt::AlignLeft) << QRect(0, 0, 200, 30) << three << QList<int>{4, 23, 42};
    // Packed to the right but still in role order. The cell ends at x 199, and 199 - 3 * 20 = 139
    // is the first left edge; steps of 19 then give 158 and 177.
    QTest::newRow("right") << "table" << int(Qt::AlignRight) << QRect(0, 0, 200, 30) << three
                           << QList<int>{139, 158, 177};
    // The cell covers x 10 to 49, so the right-aligned start would be 49 - 60 = -11. The expected
    // start is held at 4 pixels inside the cell, 14, and the third pixmap at 52 lies beyond the
    // cell's right edge.
    QTest::newRow("right, narrow cell") << "table" << int(Qt::AlignRight) << QRect(10, 0, 40, 30) << three
                                        << QList<int>{14, 33, 52};
    // The cell is 1000 wide in a view of 400, so packing against the cell edge would put the
    // pixmap out of sight.
    QTest::newRow("right, past the viewport")
        << "table" << int(Qt::AlignRight) << QRect(0, 0, 1000, 30) << QList<int>{ItemPixmap1Role} << QList<int>{-1};
    QTest::newRow("neither") << "table" << int(Qt::AlignHCenter) << QRect(0, 0, 200, 30) << QList<int>{ItemPixmap1Role}
                             << QList<int>{INT_MIN};
    // An item pixmap and the additional ones form one run: the three together take the same places
    // as three item pixmaps.
    QTest::newRow("more, right") << "more" << int(Qt::AlignRight) << QRect(0, 0, 200, 30)
                                 << QList<int>{ItemPixmap1Role, MorePixmap1Role, MorePixmap2Role}
                                 << QList<int>{139, 158, 177};
    // Without an item pixmap the additional ones start at the left, 4 and 23, although the
    // alignment asks for the right.
    QTest::newRow("more, no item pixmap") << "more" << int(Qt::AlignRight) << QRect(0, 0, 200, 30)
                                          << QList<int>{MorePixmap1Role, MorePixmap2Role} << QList<int>{4, 23};
    QTest::newRow("more, left") << "more" << int(Qt::AlignLeft) << QRect(0, 0, 200, 30)
                                << QList<int>{ItemPixmap1Role, ItemPixmap2Role, MorePixmap1Role}
                                << QList<int>{4, 23, 42};
}

void tst_TableDelegate::pixmapRects()
{
    QFETCH(QString, delegate);
    QFETCH(int, alignment);
    QFETCH(QRect, cell);
    QFETCH(QList<int>, roles);
    QFETCH(QList<int>, lefts);
    Fixture f;
    for (int role : roles)
        f.set(role, solid(Qt::red));
    // The hit test takes no alignment argument, unlike the rectangle call, so the same value has
    // to be stored in the cell for the two to agree.
    f.set(PixmapAlignmentRole, uint(alignment));
    // Both probes are children of the view but live on the stack. They are declared after the
    // fixture, so they are destroyed first and the view never deletes them.
    Probe<TableDelegate> table(&f.view);
    Probe<MoreRightPixmapDelegate> more(&f.view);
    const QStyleOptionViewItem opt = f.option(cell);
    for (int i = 0; i < roles.size(); ++i) {
        const auto role = ItemDataRole(roles.at(i));
        const QRect rect = delegate == "more" ? more.GetItemPixmapRect(role, opt, f.cell(), Qt::Alignment(alignment))
                                              : table.GetItemPixmapRect(role, opt, f.cell(), Qt::Alignment(alignment));
        // With neither left nor right alignment there is no rectangle to aim at, so the hit test
        // is skipped as well.
        if (lefts.at(i) == INT_MIN) {
            QVERIFY(rect.isNull());
            continue;
        }
        // Past the viewport: packed against its right edge instead.
        const int left = lefts.at(i) == -1 ? f.view.viewport()->width() - 1 - 20 : lefts.at(i);
        // The top edge follows from centring 16 pixels in a height of 30: (30 - 16) / 2 = 7.
        QCOMPARE(rect, QRect(left, 7, 16, 16));
        // Hit test and geometry agree, the show state aside.
        const ItemDataRole hit = delegate == "more" ? more.CheckMousePos(rect.center(), opt, f.cell())
                                                    : table.CheckMousePos(rect.center(), opt, f.cell());
        QCOMPARE(int(hit), roles.at(i));
    }
    // One pixel in from the corner is left of the first possible pixmap at 4 and above its top at
    // 7, so no role may be reported.
    QCOMPARE(int(table.CheckMousePos(QPoint(cell.left() + 1, 1), opt, f.cell())), int(NoneRole));
}

// The roles and values fill the cell, typed is entered at the end of the text "Lobby", and kept is
// what the line edit must then hold. Both stay empty where another kind of editor is expected.
void tst_TableDelegate::editorChoice_data()
{
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("combo wins over date") << QList<int>{ComboListRole, DateEditRole}
                                          << QVariantList{QStringList{"a"}, QDate(2024, 1, 2)} << "morvu::ComboBox"
                                          << ""
                                          << "";
    // The presence of the role chooses the combo box; a list without entries is enough.
    QTest::newRow("empty combo list") << QList<int>{ComboListRole} << QVariantList{QStringList()} << "morvu::ComboBox"
                                      << ""
                                      << "";
    QTest::newRow("date") << QList<int>{DateEditRole} << QVariantList{QDate(2024, 1, 2)} << "morvu::DateTimeEdit"
                          << ""
                          << "";
    // Again the role decides and not its value: text that is no date still gets the date editor.
    QTest::newRow("date that is no date")
        << QList<int>{DateEditRole} << QVariantList{QStringLiteral("soon")} << "morvu::DateTimeEdit"
        << ""
        << "";
    QTest::newRow("year month day") << QList<int>{YearMonthDayEditRole} << QVariantList{QDate(2024, 1, 2)}
                                    << "morvu::YearMonthDayEdit"
                                    << ""
                                    << "";
    QTest::newRow("plain") << QList<int>{} << QVariantList{} << "morvu::LineEdit"
                           << "abc"
                           << "Lobbyabc";
    // "Lobby" uses 5 of the 7 characters, so of "abc" only "ab" fits.
    QTest::newRow("max length") << QList<int>{EditMaxLengthRole} << QVariantList{7} << "morvu::LineEdit"
                                << "abc"
                                << "Lobbyab";
    // A negative limit must not shorten or block the text; it counts as no limit.
    QTest::newRow("negative max length") << QList<int>{EditMaxLengthRole} << QVariantList{-5} << "morvu::LineEdit"
                                         << "abc"
                                         << "Lobbyabc";
    QTest::newRow("huge max length") << QList<int>{EditMaxLengthRole} << QVariantList{INT_MAX} << "morvu::LineEdit"
                                     << "abc"
                                     << "Lobbyabc";
    // The pattern names what is forbidden, not what is allowed: the digit is dropped and the
    // letter stays.
    QTest::newRow("forbidden digits") << QList<int>{EditRegExpRole} << QVariantList{QRegExp("[0-9]")}
                                      << "morvu::LineEdit"
                                      << "a1"
                                      << "Lobbya";
    // An empty pattern matches at every position, so it must count as no filter and remove
    // nothing.
    QTest::newRow("empty pattern keeps text")
        << QList<int>{EditRegExpRole} << QVariantList{QRegExp()} << "morvu::LineEdit"
        << "a1"
        << "Lobbya1";
    // An unclosed character set makes the QRegExp invalid. The typed bracket has to stay, as no
    // filter applies.
    QTest::newRow("invalid pattern") << QList<int>{EditRegExpRole} << QVariantList{QRegExp("[")} << "morvu::LineEdit"
                                     << "a["
                                     << "Lobbya[";
    // A string in the role is not taken as a pattern; otherwise the "a" would be removed.
    QTest::newRow("pattern as plain text")
        << QList<int>{EditRegExpRole} << QVariantList{QStringLiteral("a")} << "morvu::LineEdit"
        << "a"
        << "Lobbya";
}

void tst_TableDelegate::editorChoice()
{
    QFETCH(QList<int>, roles);
    QFETCH(QVariantList, values);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    for (int i = 0; i < roles.size(); ++i)
        f.set(roles.at(i), values.at(i));
    TableDelegate delegate(&f.view);
    QWidget parent;
    QWidget* e = delegate.createEditor(&parent, f.option(), f.cell());
    QVERIFY(e);
    QCOMPARE(QString::fromLatin1(e->metaObject()->className()), editor);
    QCOMPARE(e->parentWidget(), &parent);
    delegate.setEditorData(e, f.cell());
    if (auto* edit = qobject_cast<QLineEdit*>(e)) {
        // Puts the cursor after the existing text, so the keys are appended to it whatever
        // setEditorData left as cursor position or selection.
        edit->setCursorPosition(edit->text().size());
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }
    // The cast is tested first, which keeps first() from being called on the empty list of the
    // plain row. The validity test leaves out the row whose value is no date.
    if (auto* date = qobject_cast<DateTimeEdit*>(e); date && values.first().toDate().isValid())
        QCOMPARE(date->date(), values.first().toDate());
    // An invalid index must yield no editor at all, not a default line edit.
    QVERIFY(!delegate.createEditor(&parent, f.option(), QModelIndex()));
}

// The cell text is "Lobby" in each row. items is what the combo box offers, stored is what the
// list role holds afterwards; they differ only where the model refuses the write.
void tst_TableDelegate::comboEditor_data()
{
    QTest::addColumn<QVariant>("list");
    QTest::addColumn<QVariant>("comboIndex");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("text in list") << QVariant(QStringList{"Hall", "Lobby"}) << QVariant() << false
                                  << QStringList{"Hall", "Lobby"} << 1 << QStringList{"Hall", "Lobby"};
    // The current text has to be selectable, so it is added at the end, and the longer list is
    // written back to the model.
    QTest::newRow("text missing is appended") << QVariant(QStringList{"Hall"}) << QVariant() << false
                                              << QStringList{"Hall", "Lobby"} << 1 << QStringList{"Hall", "Lobby"};
    QTest::newRow("case matters") << QVariant(QStringList{"lobby"}) << QVariant() << false
                                  << QStringList{"lobby", "Lobby"} << 1 << QStringList{"lobby", "Lobby"};
    // A stored index of 0 wins over the text, which alone would have selected entry 1.
    QTest::newRow("index chosen") << QVariant(QStringList{"Hall", "Lobby"}) << QVariant(0) << false
                                  << QStringList{"Hall", "Lobby"} << 0 << QStringList{"Hall", "Lobby"};
    QTest::newRow("index -1 goes by text") << QVariant(QStringList{"Hall", "Lobby"}) << QVariant(-1) << false
                                           << QStringList{"Hall", "Lobby"} << 1 << QStringList{"Hall", "Lobby"};
    // A value that is no list counts as an empty one. The cell text becomes the only entry, and
    // the number in the role is replaced by a string list.
    QTest::newRow("other type") << QVariant(42) << QVariant() << false << QStringList{"Lobby"} << 0
                                << QStringList{"Lobby"};
    // The editor must offer the added text even though the write back fails and the model keeps
    // its single entry.
    QTest::newRow("read-only model") << QVariant(QStringList{"Hall"}) << QVariant() << true
                                     << QStringList{"Hall", "Lobby"} << 1 << QStringList{"Hall"};
}

void tst_TableDelegate::comboEditor()
{
    QFETCH(QVariant, list);
    QFETCH(QVariant, comboIndex);
    QFETCH(bool, locked);
    QFETCH(QStringList, items);
    QFETCH(int, current);
    QFETCH(QStringList, stored);

    ListLockedModel lockedModel;
    Fixture f;
    QStandardItemModel* model = &f.model;
    if (locked) {
        // This model stands apart from the view's own. The delegate gets the index passed in, so
        // it has to work through that index and not through the model set on the view.
        lockedModel.appendRow(new QStandardItem(QStringLiteral("Lobby")));
        model = &lockedModel;
    }
    const QModelIndex cell = model->index(0, 0);
    model->setData(cell, list, ComboListRole);
    if (comboIndex.isValid())
        model->setData(cell, comboIndex, ComboIndexRole);
    // Locked only now, because the list and index writes above would have been refused too.
    lockedModel.locked = locked;

    TableDelegate delegate(&f.view);
    QWidget parent;
    // createEditor is the only call made here: entries, current index and size must be in place
    // without setEditorData or updateEditorGeometry.
    auto* combo = qobject_cast<ComboBox*>(delegate.createEditor(&parent, f.option(QRect(0, 0, 120, 28)), cell));
    QVERIFY(combo);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    QCOMPARE(texts, items);
    QCOMPARE(combo->currentIndex(), current);
    QCOMPARE(combo->size(), QSize(120, 28));
    // The type of the stored value changes only in the row with the number, which turns into a
    // string list. With a locked model the type stays as it was set.
    QCOMPARE(cell.data(ComboListRole).userType(),
             locked || list.type() != QVariant::Int ? list.userType() : int(QMetaType::QStringList));
    QCOMPARE(cell.data(ComboListRole).toStringList(), stored);
}

void tst_TableDelegate::commit()
{
    Fixture f;
    // The signals are counted on the view, so the commits go through the delegate installed in it
    // and not through a separate one.
    auto* delegate = qobject_cast<TableDelegate*>(f.view.itemDelegate());
    QVERIFY(delegate);
    QSignalSpy combos(&f.view, &AbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy edits(&f.view, &AbstractItemView::SignalEditingFinished);
    QWidget parent;

    // Combo entries from pairs: text key 0, icon key 1, data ComboDataRole.
    QList<MultiPairData> pairs;
    for (int i = 0; i < 2; ++i) {
        MultiPairData entry;
        entry.InsertPairData(0, QStringLiteral("Gate %1").arg(i));
        entry.InsertPairData(1, QIcon(solid(Qt::green)));
        entry.InsertPairData(int(ComboDataRole), 100 + i);
        pairs << entry;
    }
    // An entry without text still takes a place. With the two gates before it, the appended
    // "Lobby" becomes the fourth entry, at index 3.
    MultiPairData noText;
    noText.InsertPairData(int(ComboDataRole), 7);
    pairs << noText;
    f.set(ComboListRole, QVariant::fromValue(pairs));
    auto* combo = qobject_cast<QComboBox*>(delegate->createEditor(&parent, f.option(), f.cell()));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), QStringLiteral("Lobby"));
    QCOMPARE(qvariant_cast<QList<MultiPairData>>(f.cell().data(ComboListRole)).size(), 4);
    // Choosing entry 1 has to write four roles on commit: the text "Gate 1", the index 1, the data
    // 100 + 1 = 101 and the entry's icon as decoration.
    combo->setCurrentIndex(1);
    delegate->setModelData(combo, &f.model, f.cell());
    QCOMPARE(f.cell().data().toString(), QStringLiteral("Gate 1"));
    QCOMPARE(f.cell().data(ComboIndexRole).toInt(), 1);
    QCOMPARE(f.cell().data(ComboDataRole).toInt(), 101);
    QVERIFY(!qvariant_cast<QIcon>(f.cell().data(Qt::DecorationRole)).isNull());
    QCOMPARE(combos.count(), 1);
    QCOMPARE(edits.count(), 0);

    // A date editor commits without signal.
    f.model.setData(f.model.index(0, 1), QDate(2024, 5, 6), DateEditRole);
    QWidget* date = delegate->createEditor(&parent, f.option(), f.model.index(0, 1));
    delegate->setEditorData(date, f.model.index(0, 1));
    delegate->setModelData(date, &f.model, f.model.index(0, 1));
    // The commit fills two roles: the display text in year-month-day form and the date itself in
    // the date role.
    QCOMPARE(f.model.index(0, 1).data().toString(), QStringLiteral("2024-05-06"));
    QCOMPARE(f.model.index(0, 1).data(DateEditRole).toDateTime().date(), QDate(2024, 5, 6));
    // The sum still counts the one combo signal from above; the date commit must add nothing to
    // it.
    QCOMPARE(combos.count() + edits.count(), 1);

    // A line edit commits through Qt and says so.
    f.model.setData(f.model.index(0, 1), QVariant(), DateEditRole);
    // The date role of this cell was emptied just before, so the choice falls back to the line
    // edit.
    auto* edit = qobject_cast<QLineEdit*>(delegate->createEditor(&parent, f.option(), f.model.index(0, 1)));
    QVERIFY(edit);
    edit->setText(QStringLiteral("typed"));
    delegate->setModelData(edit, &f.model, f.model.index(0, 1));
    QCOMPARE(f.model.index(0, 1).data().toString(), QStringLiteral("typed"));
    QCOMPARE(edits.count(), 1);
}

void tst_TableDelegate::editorGeometry()
{
    Fixture f;
    TableDelegate delegate(&f.view);
    QWidget parent;
    QStyleOptionViewItem opt = f.option(QRect(10, 5, 150, 30));
    opt.decorationSize = QSize(16, 16);
    QWidget* edit = delegate.createEditor(&parent, opt, f.cell());
    // Makes the cell show a check box, which the line edit must leave uncovered: its left edge
    // moves from 10 to 30 and its width shrinks from 150 to 130, so the right edge stays.
    f.model.item(0, 0)->setCheckable(true);
    delegate.updateEditorGeometry(edit, opt, f.cell());
    QCOMPARE(edit->geometry(), QRect(30, 5, 130, 30));

    f.set(ComboListRole, QStringList());
    QWidget* combo = delegate.createEditor(&parent, opt, f.cell());
    delegate.updateEditorGeometry(combo, opt, f.cell());
    // The combo box covers the full cell although the item is still checkable.
    QCOMPARE(combo->geometry(), opt.rect);
}

// The pixel at (12, 15) serves as the probe throughout: it lies well inside the first left-aligned
// pixmap, which covers x 4 to 19 and y 7 to 22.
void tst_TableDelegate::paintFillAndShowState()
{
    Fixture f;
    TableDelegate delegate(&f.view);
    f.set(ItemPixmap1Role, solid(Qt::red));
    QStyleOptionViewItem opt = f.option();
    QCOMPARE(paintCell(&delegate, opt, f.cell()).pixelColor(12, 15), QColor(Qt::red));

    // Shown only under the mouse; 0 means always.
    f.set(PixmapShowStateRole, uint(QStyle::State_MouseOver));
    QVERIFY(paintCell(&delegate, opt, f.cell()).pixelColor(12, 15) != QColor(Qt::red));
    opt.state |= QStyle::State_MouseOver;
    QCOMPARE(paintCell(&delegate, opt, f.cell()).pixelColor(12, 15), QColor(Qt::red));
    f.set(PixmapShowStateRole, 0u);
    QCOMPARE(paintCell(&delegate, f.option(), f.cell()).pixelColor(12, 15), QColor(Qt::red));

    // The fill covers pixmaps and check box; the text is drawn over it.
    f.model.item(0, 0)->setCheckable(true);
    f.set(FillColorRole, QColor(Qt::blue));
    // The show state is still 0 here, so without the fill the pixmap would appear even though this
    // new option has no hover state.
    const QImage filled = paintCell(&delegate, f.option(), f.cell());
    int blue = 0, other = 0;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            (filled.pixelColor(x, y) == QColor(Qt::blue) ? blue : other)++;
    // Of the 6000 pixels only the strokes of the text may differ from the fill. The lower bound
    // proves that text was drawn, the upper one that the fill covers nearly everything; the range
    // leaves room for different fonts.
    QVERIFY2(other > 20 && other < 600, qPrintable(QString::number(other)));
    // The count alone could miss an uncovered pixmap, since its 256 pixels might still fit below
    // 600. This pixel settles it.
    QCOMPARE(filled.pixelColor(12, 15), QColor(Qt::blue));
    QCOMPARE(filled.pixelColor(199, 29), QColor(Qt::blue));
}

// pixmapLeft is 4 or 180 for the two places looked at, or -1 when neither may show the pixmap.
// selectedLook tells whether the usual highlight background is expected, which a selected cell
// does not get with all of these delegates.
void tst_TableDelegate::pixmapDelegateLooks_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<bool>("pixmap1");
    QTest::addColumn<int>("pixmapLeft");
    QTest::addColumn<bool>("selectedLook");
    const int selected = QStyle::State_Selected;
    const int hover = QStyle::State_MouseOver;
    QTest::newRow("right, hovered") << "right" << hover << false << true << 180 << false;
    QTest::newRow("right, plain") << "right" << 0 << false << true << -1 << false;
    QTest::newRow("right, selected") << "right" << selected << false << true << -1 << true;
    // In a right-to-left layout the right-hand pixmap is mirrored to the left edge.
    QTest::newRow("right, right-to-left") << "right" << hover << true << true << 4 << false;
    QTest::newRow("left, selected") << "left" << selected << false << true << 4 << false;
    QTest::newRow("left, plain") << "left" << 0 << false << true << -1 << false;
    // This delegate depends on pixmap 1: without it, a selected cell shows pixmap 2 at the right
    // and no highlight; with it, the cell keeps the highlight and shows no pixmap in either place.
    QTest::newRow("no check, selected, no pixmap 1") << "nocheck" << selected << false << false << 180 << false;
    QTest::newRow("no check, selected, pixmap 1") << "nocheck" << selected << false << true << -1 << true;
}

void tst_TableDelegate::pixmapDelegateLooks()
{
    QFETCH(QString, delegate);
    QFETCH(int, state);
    QFETCH(bool, rtl);
    QFETCH(bool, pixmap1);
    QFETCH(int, pixmapLeft);
    QFETCH(bool, selectedLook);
    Fixture f;
    f.set(pixmap1 ? ItemPixmap1Role : ItemPixmap2Role, solid(Qt::red));
    // The cell's own roles do not matter to these delegates.
    f.set(PixmapAlignmentRole, uint(Qt::AlignHCenter));
    // For the plain table delegate, a show state of 0 means always and centred alignment gives no
    // rectangle. The rows expect neither effect, so a delegate that read these roles would fail.
    f.set(PixmapShowStateRole, uint(QStyle::State_None));
    // Declared after the fixture, so the delegate is deleted before the view that is its parent,
    // and is not deleted twice.
    QScopedPointer<TableDelegate> d;
    if (delegate == "right")
        d.reset(new TreeViewWithRightPixmapDelegate(&f.view));
    else if (delegate == "left")
        d.reset(new TreeViewWithLeftPixmapDelegate(&f.view));
    else
        d.reset(new NoCheckDelegate(&f.view));
    QStyleOptionViewItem opt = f.option();
    opt.state |= QStyle::State(state);
    opt.showDecorationSelected = true;
    if (rtl)
        opt.direction = Qt::RightToLeft;
    const QImage image = paintCell(d.data(), opt, f.cell());
    for (int left : {4, 180}) {
        // Samples 8 pixels into the pixmap, at x 12 or 188, so a shift of a few pixels does not
        // matter here; exact places are checked in pixmapRects.
        const bool red = image.pixelColor(left + 8, 15) == QColor(Qt::red);
        QCOMPARE(red, left == pixmapLeft);
    }
    const QColor highlight = f.view.palette().color(QPalette::Active, QPalette::Highlight);
    // The point (100, 2) is clear of both pixmap places and above their top edge, so it shows the
    // plain cell background.
    QCOMPARE(image.pixelColor(100, 2) == highlight, selectedLook);
}

void tst_TableDelegate::hoverCursor_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    // Role 0 means that nothing is set. It is also the number of the display role, so the test
    // must not write it, or it would wipe the cell text.
    QTest::newRow("nothing") << 0 << QVariant() << QPoint(100, 10) << int(Qt::ArrowCursor);
    QTest::newRow("on pixmap") << int(ItemPixmap1Role) << QVariant(solid(Qt::red)) << QPoint(10, 10)
                               << int(Qt::PointingHandCursor);
    QTest::newRow("beside pixmap") << int(ItemPixmap1Role) << QVariant(solid(Qt::red)) << QPoint(100, 10)
                                   << int(Qt::ArrowCursor);
    // The flags are read from a role value, not from the item's real flags; only the editable bit
    // asks for the hand.
    QTest::newRow("editable flag") << int(ItemFlagsRole) << QVariant(int(Qt::ItemIsEditable)) << QPoint(100, 10)
                                   << int(Qt::PointingHandCursor);
    QTest::newRow("other flags") << int(ItemFlagsRole) << QVariant(int(Qt::ItemIsEnabled)) << QPoint(100, 10)
                                 << int(Qt::ArrowCursor);
    // The value is false on purpose: the presence of the role counts, not what it holds.
    QTest::newRow("hand role") << int(HandCursorRole) << QVariant(false) << QPoint(100, 10)
                               << int(Qt::PointingHandCursor);
}

void tst_TableDelegate::hoverCursor()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    Fixture f;
    if (role)
        f.set(role, value);
    // Waits until the window is up, so that the cell rectangle read next is the laid-out one.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QRect cell = f.view.visualRect(f.cell());
    const QPoint pos = cell.topLeft() + at;
    // Entering must leave the arrow even over a pixmap. The cursor follows the move event, and
    // leaving has to bring the arrow back.
    QHoverEvent enter(QEvent::HoverEnter, pos, QPoint(-1, -1));
    QCoreApplication::sendEvent(f.view.viewport(), &enter);
    QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
    QHoverEvent move(QEvent::HoverMove, pos, pos - QPoint(1, 0));
    QCoreApplication::sendEvent(f.view.viewport(), &move);
    QCOMPARE(int(f.view.cursor().shape()), shape);
    QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), pos);
    QCoreApplication::sendEvent(f.view.viewport(), &leave);
    QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
}

void tst_TableDelegate::toolTips_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("tip");
    // Pixmap 1 at x 4 to 19, pixmap 2 at 23 to 38; more pixmaps after them.
    QTest::newRow("pixmap 1") << "table" << QPoint(10, 12) << "first";
    // Only the horizontal position picks the tip: y 1 is above the pixmap, whose top is at 7, and
    // its tip is still expected.
    QTest::newRow("pixmap 1, any height") << "table" << QPoint(10, 1) << "first";
    // A pixmap without its own tip falls back to the tip of the cell.
    QTest::newRow("pixmap 2 without tip") << "table" << QPoint(30, 12) << "cell tip";
    QTest::newRow("beside") << "table" << QPoint(120, 12) << "cell tip";
    // With both item pixmaps set, the additional ones follow at x 42 to 57 and 61 to 76, so 48 and
    // 67 fall inside them.
    QTest::newRow("more pixmap 1") << "more" << QPoint(48, 12) << "more first";
    QTest::newRow("more pixmap 2 without tip") << "more" << QPoint(67, 12) << "cell tip";
    QTest::newRow("item pixmap under more") << "more" << QPoint(10, 12) << "first";
}

void tst_TableDelegate::toolTips()
{
    QFETCH(QString, delegate);
    QFETCH(QPoint, at);
    QFETCH(QString, tip);
    Fixture f;
    if (delegate == "more")
        f.view.setItemDelegate(new MoreRightPixmapDelegate(&f.view));
    f.set(ItemPixmap1Role, solid(Qt::red));
    f.set(ItemPixmap2Role, solid(Qt::red));
    f.set(MorePixmap1Role, solid(Qt::red));
    f.set(MorePixmap2Role, solid(Qt::red));
    f.set(ItemPixmap1TipRole, QStringLiteral("first"));
    f.set(MorePixmap1TipRole, QStringLiteral("more first"));
    f.set(Qt::ToolTipRole, QStringLiteral("cell tip"));
    // Hidden pixmaps are tipped all the same.
    f.set(PixmapShowStateRole, uint(QStyle::State_MouseOver));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // Asks any tip from an earlier row to go, since a leftover with the same text would pass the
    // comparison.
    QToolTip::hideText();
    const QRect cell = f.view.visualRect(f.cell());
    // The heights in the rows are meant for a cell of 30 and are scaled to the real one: in a cell
    // of 20, 12 becomes 12 * 20 / 30 = 8. The x offset is not scaled, as the pixmaps keep a fixed
    // distance from the left edge.
    const QPoint pos(cell.left() + at.x(), cell.top() + at.y() * cell.height() / 30);
    QHelpEvent help(QEvent::ToolTip, pos, f.view.viewport()->mapToGlobal(pos));
    QCoreApplication::sendEvent(f.view.viewport(), &help);
    // Polls until the text matches or the time runs out, because the tip need not be visible as
    // soon as the event returns.
    QTRY_COMPARE(QToolTip::text(), tip);
    QToolTip::hideText();
}

void tst_TableDelegate::clickReportsPixmap()
{
    Fixture f;
    f.view.setItemDelegate(new MoreRightPixmapDelegate(&f.view));
    f.set(ItemPixmap1Role, solid(Qt::red));
    // Pixmaps that are not set take up no place, so this one directly follows pixmap 1 at x 23 to
    // 38, where the second click at 29 lands.
    f.set(MorePixmap2Role, solid(Qt::red));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // The signal is overloaded; the spy has to name the variant that carries the role.
    QSignalSpy clicked(&f.view, qOverload<const QModelIndex&, morvu::ItemDataRole>(&AbstractItemView::SignalClicked));
    const QRect cell = f.view.visualRect(f.cell());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + QPoint(10, cell.height() / 2));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + QPoint(29, cell.height() / 2));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + QPoint(150, cell.height() / 2));
    // Three clicks give two signals: the one at x 150 touches no pixmap and must not be reported
    // through this overload.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(1).value<morvu::ItemDataRole>(), ItemPixmap1Role);
    QCOMPARE(clicked.at(1).at(1).value<morvu::ItemDataRole>(), MorePixmap2Role);
}

void tst_TableDelegate::badInput()
{
    Fixture f;
    QPointer<TableDelegate> delegate = new TableDelegate(&f.view);
    QStyleOptionViewItem opt = f.option();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A null event, a null view and an invalid index are each tried alone with the other arguments
    // good, so each needs its own check in the delegate.
    QCOMPARE(delegate->OnMouseEvent(nullptr, &f.view, opt, f.cell()), NoneRole);
    QCOMPARE(delegate->OnMouseEvent(&press, nullptr, opt, f.cell()), NoneRole);
    QCOMPARE(delegate->OnMouseEvent(&press, &f.view, opt, QModelIndex()), NoneRole);
    QVERIFY(!delegate->helpEvent(nullptr, &f.view, opt, f.cell()));
    delegate->OnHoverEvent(nullptr, &f.view, opt, f.cell());

    // Wrong types and oversized pixmaps paint without harm.
    f.set(FillColorRole, QStringLiteral("not a colour"));
    // A number where a pixmap is expected, followed by a pixmap of 300 pixels in a cell 30 high.
    f.set(ItemPixmap1Role, 5);
    f.set(ItemPixmap2Role, solid(Qt::red, 300));
    f.set(PixmapAlignmentRole, uint(Qt::AlignRight));
    // The image is dropped on purpose: the call only has to return. The same holds for the mouse
    // event sent to the other delegate below.
    paintCell(delegate, opt, f.cell());
    MoreRightPixmapDelegate more(&f.view);
    f.set(MorePixmap1Role, QStringLiteral("x"));
    paintCell(&more, opt, f.cell());
    more.OnMouseEvent(&press, &f.view, opt, f.cell());
    QWidget parent;
    delete delegate->createEditor(&parent, opt, f.cell());

    // A delegate goes with its view.
    auto* view = new AbstractItemView;
    // The guarded pointer turns null when the object is destroyed, which shows that the view
    // deletes the delegate as its child even though it was never installed with setItemDelegate.
    QPointer<QAbstractItemDelegate> own = new TreeViewWithLeftPixmapDelegate(view);
    delete view;
    QVERIFY(own.isNull());
}

BRENQUIL_TEST_MAIN(tst_TableDelegate)
#include "tst_tabledelegate.moc"
