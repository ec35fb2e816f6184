/*
 * Exercises WidgetLayoutMgr against real Qt grids. A test builds a Host (parent widget, numbered
 * play windows, temporary folder), writes layout XML put together by entryXml into a file, hands
 * it to the manager's Init, and then compares the parent's QGridLayout, the hidden state of the
 * windows and the manager's answers. Slots ending in _data fill the rows for the slot of the same
 * name. Tests share no objects; the one file outside the temporary folders, the custom layouts
 * beside the binary, is put back by CustomFileGuard. An expected warning has to be announced with
 * ignoreMessage before the call that emits it.
 */
#include "TestFixture.h"

#include "core/CommonFunctions.h"
#include "core/GenericDS.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/WidgetLayoutMgr.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QTemporaryDir>

#include <climits>
#include <memory>

using namespace morvu;
using Type = struSplitTypeData::SplitType;
using Mgr = WidgetLayoutMgr;

namespace {

// Filled by brace lists, so the field order is part of the contract: in {"QWidget", 3, 2, 0, 1, 1}
// window 3 sits at row 2, column 0. id is the window's position in the host's list, not a cell
// number.
struct Cell
{
    const char* kind;
    int id, row, column, rowSpan, columnSpan;
};

// Builds one layout entry by plain concatenation. Nothing is escaped, so name, rows, columns and
// kind must be free of XML markup. type is the number the tests later use as a split type, wnd the
// window count stored with it; the two are independent, and wnd need not match the number of
// cells.
QByteArray entryXml(int type, int wnd, const QByteArray& rows, const QByteArray& columns, const QVector<Cell>& cells,
                    const QByteArray& name = QByteArray())
{
    QByteArray xml = "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>"
                     + QByteArray::number(wnd) + "</WndSize><RowStretch>" + rows + "</RowStretch><ColumnStretch>"
                     + columns + "</ColumnStretch><ElementItems>";
    for (const Cell& c : cells)
        xml += QByteArray("<Element type=\"") + c.kind + "\" id=\"" + QByteArray::number(c.id) + "\" row=\""
               + QByteArray::number(c.row) + "\" column=\"" + QByteArray::number(c.column) + "\" rowSpan=\""
               + QByteArray::number(c.rowSpan) + "\" columnSpan=\"" + QByteArray::number(c.columnSpan) + "\"/>";
    return xml + "</ElementItems></ElementConfig>\n";
}

// Numbers the cells row by row, so id, row and column follow from one index: with side 3, i = 5
// gives row 5 / 3 = 1 and column 5 % 3 = 2.
QVector<Cell> squareGrid(int side)
{
    QVector<Cell> cells;
    for (int i = 0; i < side * side; ++i)
        cells.append({"QWidget", i, i / side, i % side, 1, 1});
    return cells;
}

// Equal stretch factors: ones(3) repeats "1," to "1,1,1," and drops the last comma. n must be at
// least 1, because chopped(1) needs a character to remove.
QByteArray ones(int n)
{
    return QByteArray("1,").repeated(n).chopped(1);
}

// The host's standard layouts.
QByteArray standardFile()
{
    // The type number is not the window count: type 2 holds four windows, type 4 nine and type 8
    // sixteen. Types 5 to 7 are left out, and rebuildRules asks for type 7 as one that is not
    // stored.
    return "<Layouts>\n" + entryXml(1, 1, "1", "1", {{"QWidget", 0, 0, 0, 1, 1}}, "One")
           + entryXml(2, 4, "2,1", "1,1", squareGrid(2), "Four")
           // 1 + 5: a 2 x 2 window, four 1 x 1 windows and a spacer in the bottom row.
           + entryXml(3, 5, "1,1,1", "1,1,1",
                      {{"QWidget", 0, 0, 0, 2, 2},
                       {"QWidget", 1, 0, 2, 1, 1},
                       {"QWidget", 2, 1, 2, 1, 1},
                       {"QWidget", 3, 2, 0, 1, 1},
                       {"QSpacerItem", -1, 2, 1, 1, 1},
                       {"QWidget", 4, 2, 2, 1, 1}},
                      "Five")
           + entryXml(4, 9, ones(3), ones(3), squareGrid(3), "Nine")
           + entryXml(8, 16, ones(4), ones(4), squareGrid(4), "Sixteen") + "</Layouts>\n";
}

// Two entries in the custom range under their own root. allLayouts cuts that root off by its
// length, so renaming the tag means changing the numbers there.
QByteArray customFile()
{
    return "<Custom>" + entryXml(201, 2, "1", "1,1", {{"QWidget", 0, 0, 0, 1, 1}, {"QWidget", 1, 0, 1, 1, 1}}, "A")
           + entryXml(202, 1, "1", "1", {{"QWidget", 0, 0, 0, 1, 1}}, "B") + "</Custom>";
}

// Standard and custom layouts in one file, and anything extra before the end.
QByteArray allLayouts(const QByteArray& extra = QByteArray())
{
    QByteArray custom = customFile();
    // Strips the root by character count: "<Custom>" is 8 long and "</Custom>" 9, which leaves the
    // bare entries.
    custom = custom.mid(8, custom.size() - 8 - 9);
    return standardFile().replace("</Layouts>", custom + extra + "</Layouts>");
}

// Returns a marker for a file that cannot be opened, so a missing file is told apart from an empty
// one. saveAs compares against this very marker.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Where a widget sits in the parent's grid: "row column rowSpan columnSpan", or "-".
QString cellOf(QWidget* parent, QWidget* w)
{
    auto* grid = qobject_cast<QGridLayout*>(parent->layout());
    // indexOf gives -1 for a widget the grid does not hold, so a missing grid and an unplaced
    // window both end up as "-".
    const int index = grid ? grid->indexOf(w) : -1;
    if (index < 0)
        return QStringLiteral("-");
    int r, c, rs, cs;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    return QStringLiteral("%1 %2 %3 %4").arg(r).arg(c).arg(rs).arg(cs);
}

// Records its destruction.
class TrackedConfig : public LayoutElementConfig
{
public:
    // The flag is written from the destructor, so it has to outlive the config. The manager
    // deletes the config at a time of its own, which is what the flag makes visible.
    explicit TrackedConfig(bool* deleted) : m_deleted(deleted)
    {
        // The smallest usable layout: window 0 in a single 1 x 1 cell with a window count of 1. No
        // stretch factors are set.
        struLayoutElementData c;
        c.type = QStringLiteral("QWidget");
        c.id = 0;
        c.row = 0;
        c.column = 0;
        c.rowSpan = 1;
        c.columnSpan = 1;
        AddElementItem(c);
        SetLayoutWndCount(1);
    }
    ~TrackedConfig() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

// Nine play windows on a parent, and a folder for layout files.
struct Host
{
    // The windows are children of the parent and die with it. The object names are the list
    // positions, so window 4 is named "4".
    explicit Host(int count = 9)
    {
        parent.reset(new QWidget);
        parent->resize(400, 400);
        for (int i = 0; i < count; ++i) {
            auto* w = new QWidget(parent.get());
            w->setObjectName(QString::number(i));
            widgets.append(w);
        }
    }
    // Unnamed files get a counter (f1.xml, f2.xml and so on), so several files of one host do not
    // overwrite each other. The QFile closes when the function returns, which puts the content on
    // disk before the caller uses the path.
    QString file(const QByteArray& content, const QString& name = QString())
    {
        const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("f%1.xml").arg(++files) : name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    bool init(Mgr& mgr, Type type, const QByteArray& content = standardFile())
    {
        return mgr.Init(file(content), parent.get(), widgets, type);
    }
    // One character per window in the host's order: "x" not hidden, "." hidden, "?" a null entry.
    // It asks isHidden rather than isVisible, because most tests leave the parent unshown and
    // isVisible would then be false for each child.
    QString shown() const
    {
        QString s;
        for (QWidget* w : widgets)
            s += w ? (w->isHidden() ? QLatin1Char('.') : QLatin1Char('x')) : QLatin1Char('?');
        return s;
    }
    // Cells joined by "|" in the host's order, so field n of the string belongs to widgets[n]
    // whatever position the manager has given that window.
    QString cells() const
    {
        QStringList out;
        for (QWidget* w : widgets)
            out << (w ? cellOf(parent.get(), w) : QStringLiteral("?"));
        return out.join(QLatin1Char('|'));
    }

    // Owns the windows through the Qt parent relation. Resetting it deletes them and leaves
    // widgets full of dangling pointers unless that list is cleared too.
    std::unique_ptr<QWidget> parent;
    // The host's own order. The manager's switches do not touch this list, so tests can compare a
    // switched position with the original window.
    QList<QWidget*> widgets;
    QTemporaryDir dir;
    int files = 0;
};

// Puts the custom-layout file beside the binary back as it was (content or
// absence), also when a check fails.
struct CustomFileGuard
{
    // Takes the snapshot before the test writes anything. The folder is created if needed and is
    // left in place afterwards; only the file is put back.
    CustomFileGuard()
        : path(GetTargetPathFile(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"))),
          existed(QFile::exists(path)),
          content(existed ? readAll(path) : QByteArray())
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
    }
    ~CustomFileGuard()
    {
        // With no file to begin with, the right end state is absence, not an empty file. Removing
        // one that was never written does no harm.
        if (!existed) {
            QFile::remove(path);
            return;
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(content);
    }
    // Members are initialised in declaration order, and existed and content are both computed from
    // path, so path has to stay first and existed before content.
    QString path;
    bool existed;
    QByteArray content;
};

} // namespace

// QVERIFY and QCOMPARE return from the enclosing function when they fail, so cleanup that must
// happen belongs in destructors such as those of Host and CustomFileGuard. Each slot sets up its
// own Host and Mgr and can be run alone.
class TestWidgetLayoutMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Follows one manager through layouts with four, five and sixteen cells on nine windows, then
    // checks that lists and positions agree with what was placed.
    void buildsGrid()
    {
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2));
        QCOMPARE(mgr.GetSplitType(), struSplitTypeData::SplitStandard2);
        QCOMPARE(host.shown(), QStringLiteral("xxxx....."));
        // Type 2 puts ids 0 to 3 in a 2 x 2 grid. The five windows beyond it have no cell and are
        // hidden.
        QCOMPARE(host.cells(), QStringLiteral("0 0 1 1|0 1 1 1|1 0 1 1|1 1 1 1|-|-|-|-|-"));
        auto* grid = qobject_cast<QGridLayout*>(host.parent->layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->spacing(), 0);
        // The row stretch "2,1" arrives as factor 2 for row 0 and 1 for row 1.
        QCOMPARE(grid->rowStretch(0), 2);
        QCOMPARE(grid->rowStretch(1), 1);
        QCOMPARE(grid->columnStretch(1), 1);

        // A cell always wins over the window count: the 1 + 5 layout shows five,
        // its spacer takes a cell of its own.
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard3));
        QCOMPARE(host.shown(), QStringLiteral("xxxxx...."));
        QCOMPARE(host.cells(), QStringLiteral("0 0 2 2|0 2 1 1|1 2 1 1|2 0 1 1|2 2 1 1|-|-|-|-"));
        // Five windows plus the spacer at row 2, column 1 make six layout items.
        QCOMPARE(host.parent->layout()->count(), 6);

        // Cell 9 names no widget of nine: placement stops there, stretches apply.
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard8));
        QCOMPARE(host.shown(), QStringLiteral("xxxxxxxxx"));
        QCOMPARE(host.parent->layout()->count(), 9);
        // Window 8 of a four-column grid lands at row 8 / 4 = 2, column 8 % 4 = 0.
        QCOMPARE(host.cells().section(QLatin1Char('|'), 8), QStringLiteral("2 0 1 1"));
        grid = qobject_cast<QGridLayout*>(host.parent->layout());
        // Windows fill rows 0 to 2 only. The fourth row exists because the stretch string has four
        // values and setting a stretch enlarges the grid.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->columnStretch(3), 1);

        QList<QWidget*> listed;
        // Sixteen cells but nine windows: the list stops at the windows there are. The calls below
        // also show that the passed list is replaced, not appended to.
        mgr.GetLayoutWidgets(listed);
        QCOMPARE(listed, host.widgets);
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard2));
        mgr.GetLayoutWidgets(listed);
        QCOMPARE(listed, host.widgets.mid(0, 4));
        mgr.GetAllWidgets(listed);
        QCOMPARE(listed, host.widgets);
        QCOMPARE(mgr.GetWidget(8), host.widgets[8]);
        QVERIFY(!mgr.GetWidget(9));
        QCOMPARE(mgr.IndexOf(host.widgets[5]), 5);
        // An unknown widget yields 0, not -1, so a result of 0 alone does not prove that the
        // widget is registered.
        QCOMPARE(mgr.IndexOf(host.parent.get()), 0);
    }

    // Decides when ReDisplay keeps the grid and when it builds a new one: a repeated standard type
    // keeps it, a repeated custom type does not.
    void rebuildRules()
    {
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard8, allLayouts()));
        // A QPointer turns null when its layout is destroyed. Comparing raw addresses would not be
        // enough, since a new layout could be allocated at the old address.
        QPointer<QLayout> first = host.parent->layout();
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard8));
        QCOMPARE(host.parent->layout(), first.data());

        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitCustom201));
        QVERIFY(!first);
        QPointer<QLayout> custom = host.parent->layout();
        // Asked again for the custom type already on display, the manager still rebuilds, so a
        // custom layout whose stored content has changed becomes visible this way.
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitCustom201));
        QVERIFY(!custom);

        // An unstored type: false, the grid stays, yet it is the current type.
        QPointer<QLayout> kept = host.parent->layout();
        QVERIFY(!mgr.ReDisplay(static_cast<Type>(99)));
        QCOMPARE(host.parent->layout(), kept.data());
        QCOMPARE(mgr.GetSplitType(), static_cast<Type>(99));
        QTest::ignoreMessage(QtWarningMsg, "CWidgetLayoutMgr::GetLayoutWidgets: pElementConfig == NULL");
        // Starts with an entry in the list, so the empty result proves that the call clears it
        // even when it has no layout to read.
        QList<QWidget*> listed{host.parent.get()};
        mgr.GetLayoutWidgets(listed);
        QVERIFY(listed.isEmpty());

        // Init for an unstored type is false, with the widgets registered.
        Mgr other;
        // The standard file has no type 7. The second manager works on the same parent and
        // windows, and its later ReDisplay takes over the grid and hides the other eight windows.
        QVERIFY(!other.Init(host.file(standardFile()), host.parent.get(), host.widgets, static_cast<Type>(7)));
        QCOMPARE(other.GetWidget(3), host.widgets[3]);
        QVERIFY(other.ReDisplay(struSplitTypeData::SplitStandard1));
        QCOMPARE(host.shown(), QStringLiteral("x........"));
    }

    // A failed Init leaves nothing behind, not even what an earlier successful Init had set up.
    void initFailures()
    {
        Host host;
        Mgr mgr;
        QVERIFY(!mgr.Init(host.file(standardFile()), nullptr, host.widgets, struSplitTypeData::SplitStandard2));
        QVERIFY(!mgr.GetWidget(0));

        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read the layout file .*missing.xml"));
        // One unreadable file fails the whole call. The readable first file does hold type 2, yet
        // that type is not stored afterwards.
        QVERIFY(!mgr.Init(QStringList{host.file(standardFile()), host.dir.filePath(QStringLiteral("missing.xml"))},
                          host.parent.get(), host.widgets, struSplitTypeData::SplitStandard2));
        QVERIFY(!mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard2));
        QVERIFY(!mgr.GetWidget(0));
        QCOMPARE(mgr.GetSplitType(), struSplitTypeData::SplitNone);
        // No parent any more: nothing can be built.
        QVERIFY(!mgr.ResetWidgets(host.widgets, struSplitTypeData::SplitStandard2));
        QVERIFY(!mgr.ReDisplay(struSplitTypeData::SplitStandard2));

        // A folder cannot be read either; a rootless file adds nothing and is no failure.
        QVERIFY(!mgr.Init(host.dir.path(), host.parent.get(), host.widgets, struSplitTypeData::SplitStandard2));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("holds no layout document"));
        // The second file has no usable root, which costs a warning but not the layouts of the
        // first file.
        QVERIFY(mgr.Init(QStringList{host.file(standardFile()), host.file("<broken")}, host.parent.get(), host.widgets,
                         struSplitTypeData::SplitStandard2));

        // A later file's type replaces an earlier one's.
        QVERIFY(mgr.Init(QStringList{host.file(standardFile()),
                                     host.file("<R>" + entryXml(2, 1, "", "", {{"QWidget", 8, 0, 0, 1, 1}}) + "</R>")},
                         host.parent.get(), host.widgets, struSplitTypeData::SplitStandard2));
        // Window 8 shows because the replacing entry gives it a cell. Window 0 shows because its
        // position is below the window count of 1, although it has no cell.
        QCOMPARE(host.shown(), QStringLiteral("x.......x"));
        auto* grid = qobject_cast<QGridLayout*>(host.parent->layout());
        // The replacing entry has an empty row stretch, so the 2 from the earlier file's entry
        // must not survive.
        QCOMPARE(grid->rowStretch(0), 0);
    }

    // Before Init the manager has no parent, windows or layouts. Each call must come back with a
    // neutral answer: false, null, 0, an empty list or SplitNone.
    void beforeInit()
    {
        Mgr mgr;
        QWidget w;
        QVERIFY(!mgr.ReDisplay(struSplitTypeData::SplitNone));
        QVERIFY(!mgr.ReDisplay(struSplitTypeData::SplitStandard4));
        QVERIFY(!mgr.ResetWidgets({&w}, struSplitTypeData::SplitStandard4));
        QVERIFY(!mgr.SwitchDisplay(0, 0));
        mgr.AddWidget(&w);
        mgr.ShowMaximized(&w);
        QVERIFY(!mgr.GetMaxState());
        mgr.ShowNormal();
        mgr.ResetSwitch();
        QVERIFY(!mgr.Maximized(&w));
        QVERIFY(!mgr.GetWidget(&w, Mgr::DirectionNext));
        QCOMPARE(mgr.GetSuitableLayoutType(0, 100), struSplitTypeData::SplitNone);
        QCOMPARE(mgr.GetWndCountByType(struSplitTypeData::SplitStandard4), 0);
        QVERIFY(mgr.GetLayoutNameByType(struSplitTypeData::SplitStandard4).isNull());
        QCOMPARE(mgr.GetVirtualWndCountByType(struSplitTypeData::SplitStandard4), 0);
        int rs = 0, cs = 0;
        mgr.GetWidgetSpan(&w, rs, cs);
        // Both spans come back as -1, the answer for a window without a cell; starting from 0
        // shows that the call really writes them.
        QCOMPARE(rs + cs, -2);
        // Seeded with an entry to show that the call empties the vector even with nothing stored.
        QVector<Type> custom{struSplitTypeData::SplitStandard1};
        mgr.GetCustomLayoutType(custom);
        QVERIFY(custom.isEmpty());
        QTemporaryDir dir;
        QVERIFY(!mgr.CustomLayoutConfigSaveAs(struSplitTypeData::SplitStandard4, struSplitTypeData::SplitCustom201,
                                              dir.filePath(QStringLiteral("x.xml"))));
        QVERIFY(w.layout() == nullptr);
        QVERIFY(!mgr.ReDisplay(new LayoutElementConfig));
    }

    // Cells as stored (from a file, as a run-time layout and changed in place)
    // against where the grid puts them.
    void cellLimits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("columnSpan");
        QTest::addColumn<QString>("placed");
        QTest::addColumn<int>("gridRows");
        QTest::addColumn<int>("gridColumns");
        QTest::addColumn<int>("virtualCount");
        // Column 2 with span 2 reaches column 3, hence four grid columns. The virtual count is 1
        // for the spacer plus 1 x 2, so 3.
        QTest::newRow("plain") << 1 << 2 << 1 << 2 << "1 2 1 2" << 2 << 4 << 3;
        QTest::newRow("negative row") << -1 << 0 << 1 << 1 << "-" << 1 << 1 << 2;
        QTest::newRow("negative column") << 0 << INT_MIN << 1 << 1 << "-" << 1 << 1 << 2;
        // 64 is the first row refused; the next entry uses 63, the last one accepted. A refused
        // cell still adds its 1 to the virtual count.
        QTest::newRow("row at the edge") << 64 << 0 << 1 << 1 << "-" << 1 << 1 << 2;
        QTest::newRow("last row and column") << 63 << 63 << 1 << 1 << "63 63 1 1" << 64 << 64 << 2;
        QTest::newRow("huge row") << 100000 << 0 << 1 << 1 << "-" << 1 << 1 << 2;
        QTest::newRow("zero spans") << 2 << 2 << 0 << 0 << "2 2 1 1" << 3 << 3 << 1;
        // The count uses the raw product -3 x -1 = 3 and adds the spacer's 1, giving 4, while the
        // grid treats both spans as 1.
        QTest::newRow("negative spans") << 2 << 2 << -3 << -1 << "2 2 1 1" << 3 << 3 << 4;
        // Rows 60 to 63 leave a span of 4. Columns 10 to 14 fit, so that span stays 5. The count
        // is 100000 x 5 + 1 = 500001.
        QTest::newRow("span past the edge") << 60 << 10 << 100000 << 5 << "60 10 4 5" << 64 << 15 << 500001;
        // The product does not fit an int, so the count has to stop at INT_MAX instead of
        // wrapping.
        QTest::newRow("largest spans") << 0 << 0 << INT_MAX << INT_MAX << "0 0 64 64" << 64 << 64 << INT_MAX;
    }

    void cellLimits()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, rowSpan);
        QFETCH(int, columnSpan);
        QFETCH(QString, placed);
        QFETCH(int, gridRows);
        QFETCH(int, gridColumns);
        QFETCH(int, virtualCount);

        // Shared by both blocks below, so a layout read from a file and one changed in memory must
        // give the same result. A failed check leaves this lambda only; the test function goes on.
        const auto check = [&](Host& host, Mgr& mgr, Type type) {
            QCOMPARE(cellOf(host.parent.get(), host.widgets[1]), placed);
            // Both windows stay shown even when the cell of window 1 is refused, since the window
            // count is 2 and covers positions 0 and 1.
            QCOMPARE(host.shown(), QStringLiteral("xx"));
            auto* grid = qobject_cast<QGridLayout*>(host.parent->layout());
            QCOMPARE(grid->rowCount(), gridRows);
            QCOMPARE(grid->columnCount(), gridColumns);
            QCOMPARE(mgr.GetVirtualWndCountByType(type), virtualCount);
            // The store keeps what it was given.
            const struLayoutElementData* stored = mgr.GetLayoutElementConfig(type)->GetElementItem(1);
            QCOMPARE(QVector<int>({stored->row, stored->column, stored->rowSpan, stored->columnSpan}),
                     QVector<int>({row, column, rowSpan, columnSpan}));
        };

        // A spacer at 0,0 and window 1 at the cell under test.
        {
            Host host(2);
            Mgr mgr;
            QVERIFY(host.init(
                mgr, struSplitTypeData::SplitStandard2,
                "<R>"
                    + entryXml(2, 2, "1", "1",
                               {{"QSpacerItem", 0, 0, 0, 1, 1}, {"QWidget", 1, row, column, rowSpan, columnSpan}})
                    + "</R>"));
            check(host, mgr, struSplitTypeData::SplitStandard2);
        }
        {
            Host host(2);
            Mgr mgr;
            // Init fails because there is no layout to show, but it does register the parent and
            // the windows, and the ReDisplay below needs both.
            QVERIFY(!host.init(mgr, struSplitTypeData::SplitNone, "<R/>"));
            // The manager keeps this object once it is passed to ReDisplay and deletes it itself,
            // so the test must not. The pointer stays usable here because the object remains
            // stored.
            auto* config = new LayoutElementConfig;
            config->SetLayoutWndCount(2);
            config->SetLayoutRowstretch(QStringLiteral("1"));
            config->SetLayoutColumnstretch(QStringLiteral("1"));
            struLayoutElementData spacer;
            spacer.type = QStringLiteral("QSpacerItem");
            spacer.row = spacer.column = 0;
            spacer.rowSpan = spacer.columnSpan = 1;
            config->AddElementItem(spacer);
            // Starts as a copy of the spacer and so shares cell 0,0. No row of the table ends at
            // "0 0 1 1", so a rebuild that did not happen would be noticed.
            struLayoutElementData cell = spacer;
            cell.type = QStringLiteral("QWidget");
            cell.id = 1;
            config->AddElementItem(cell);
            QVERIFY(mgr.ReDisplay(config));
            QCOMPARE(cellOf(host.parent.get(), host.widgets[1]), QStringLiteral("0 0 1 1"));
            // Changed in place, then rebuilt.
            struLayoutElementData* item = config->GetElementItem(1);
            item->row = row;
            item->column = column;
            item->rowSpan = rowSpan;
            item->columnSpan = columnSpan;
            // The ad-hoc type is already the current one, yet it is built again, unlike a repeated
            // standard type.
            QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitAdHoc400));
            check(host, mgr, struSplitTypeData::SplitAdHoc400);
        }
    }

    // Checks how the comma-separated factors are read and where they are cut off, and that a huge
    // list does not make a huge grid.
    void stretchLimits()
    {
        Host host(1);
        Mgr mgr;
        QByteArray rows = "3,-5,99999999,x,,";
        // The prefix fills indexes 0 to 4, the last of them empty, so the sevens begin at index 5.
        // Some 100000 values are offered and 64 rows are used.
        for (int i = 0; i < 100000; ++i)
            rows += "7,";
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard1,
                          "<R>" + entryXml(1, 1, rows, " 4 ,+2", {{"QWidget", 0, 0, 0, 1, 1}}) + "</R>"));
        auto* grid = qobject_cast<QGridLayout*>(host.parent->layout());
        QCOMPARE(grid->rowCount(), 64);
        QCOMPARE(grid->rowStretch(0), 3);
        QCOMPARE(grid->rowStretch(1), 0);
        // 99999999 is above the limit for one factor and is cut to 1 << 24, which is 16777216.
        // Negative, unreadable and empty values become 0 but keep their place, so later factors do
        // not shift.
        QCOMPARE(grid->rowStretch(2), 1 << 24);
        QCOMPARE(grid->rowStretch(3), 0);
        QCOMPARE(grid->rowStretch(4), 0);
        QCOMPARE(grid->rowStretch(63), 7);
        QCOMPARE(grid->columnCount(), 2);
        // Blanks around a number and a leading plus sign are accepted.
        QCOMPARE(grid->columnStretch(0), 4);
        QCOMPARE(grid->columnStretch(1), 2);
        // The stored string keeps its full length; only the grid sees the limits.
        QCOMPARE(mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard1)->GetLayoutRowstretch().size(),
                 rows.size());
        // Runs the layout once with the extreme factors, since setting them does not by itself
        // compute any geometry.
        host.parent->show();
        grid->activate();
        QVERIFY(host.widgets[0]->isVisible());
    }

    void unusualCells()
    {
        // Unknown kinds are stored and counted but skipped; a window in several
        // cells ends up in the last; overlapping cells are accepted.
        Host host(3);
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2,
                          "<R>"
                              + entryXml(2, 0, "1,1", "1,1",
                                         {{"QLabel", 2, 0, 0, 1, 1},
                                          {"QWidget", 0, 0, 0, 2, 2},
                                          {"QWidget", 1, 1, 1, 1, 1},
                                          {"QWidget", 0, 1, 0, 1, 1}})
                              + "</R>"));
        QCOMPARE(mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard2)->Size(), 4);
        // Spans of all four cells count, the unknown kind included: 1 + 4 + 1 + 1 = 7.
        QCOMPARE(mgr.GetVirtualWndCountByType(struSplitTypeData::SplitStandard2), 7);
        QCOMPARE(host.cells(), QStringLiteral("1 0 1 1|1 1 1 1|-"));
        // The stored window count is 0, so windows 0 and 1 are shown purely because they have
        // cells.
        QCOMPARE(host.shown(), QStringLiteral("xx."));
        // Window 0 is named by two cells but is a single layout item, and the unknown kind adds
        // none.
        QCOMPARE(host.parent->layout()->count(), 2);
    }

    void oddWidgetLists()
    {
        Host host(3);
        QWidget outside;
        auto* grandParent = new QWidget;
        std::unique_ptr<QWidget> holder(grandParent);
        host.parent->setParent(grandParent);
        Mgr mgr;
        // Null, duplicate, the parent itself and its ancestor as play windows.
        QList<QWidget*> list{host.widgets[0], nullptr, host.widgets[0], host.parent.get(), grandParent, &outside};
        // The cells run in the order 5, 0, 2, 3. Position 2 is window 0 again, which moves it from
        // column 0 to column 1, and position 3 is the parent, which cannot be put into its own
        // grid.
        const QByteArray file = "<R>"
                                + entryXml(2, 6, "1", "1,1,1",
                                           {{"QWidget", 5, 0, 2, 1, 1},
                                            {"QWidget", 0, 0, 0, 1, 1},
                                            {"QWidget", 2, 0, 1, 1, 1},
                                            {"QWidget", 3, 0, 2, 1, 1}})
                                + "</R>";
        QVERIFY(mgr.Init(host.file(file), host.parent.get(), list, struSplitTypeData::SplitStandard2));
        // The stranger is taken into the grid; window 0 ends in its last cell;
        // the parent entry ends placement like an empty position.
        QCOMPARE(outside.parentWidget(), host.parent.get());
        QCOMPARE(cellOf(host.parent.get(), &outside), QStringLiteral("0 2 1 1"));
        QCOMPARE(cellOf(host.parent.get(), host.widgets[0]), QStringLiteral("0 1 1 1"));
        QCOMPARE(host.parent->parentWidget(), grandParent);
        QVERIFY(!host.parent->isHidden());
        QVERIFY(!grandParent->isHidden() || !grandParent->isVisible());
        QCOMPARE(mgr.IndexOf(host.widgets[0]), 0);
        // Null is looked up like any other entry and found at position 1.
        QCOMPARE(mgr.IndexOf(nullptr), 1);
        QList<QWidget*> all;
        mgr.GetAllWidgets(all);
        // Of six entries the null one is dropped, while the duplicate is listed twice.
        QCOMPARE(all.size(), 5);

        // Neither the parent nor the null entry at position 1 can be maximised, and the attempt
        // must not leave the maximised state switched on.
        mgr.ShowMaximized(host.parent.get());
        QVERIFY(!mgr.GetMaxState());
        mgr.ShowMaximized(1);
        QVERIFY(!mgr.GetMaxState());
        // Switching exchanges positions, so an entry that cannot be placed may still take part.
        QVERIFY(mgr.SwitchDisplay(0, 3));
        // host.parent has two owners here: holder would delete it as a child of grandParent and
        // host would delete it again. outside lives on the stack and must not remain a child that
        // a parent could delete.
        host.parent->setParent(nullptr);
        outside.setParent(nullptr);
    }

    // Fixes the ownership of run-time layouts: the manager stores the object as type 400, keeps it
    // when it is passed again, and deletes it when a different one takes its place.
    void sameObjectTwice()
    {
        Host host(2);
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard8));
        bool firstDeleted = false;
        auto* first = new TrackedConfig(&firstDeleted);
        QVERIFY(mgr.ReDisplay(first));
        // Replacing an entry by itself must not delete it first, or the manager would go on with a
        // dead pointer.
        QVERIFY(mgr.ReDisplay(first));
        QVERIFY(!firstDeleted);
        QCOMPARE(mgr.GetSplitType(), struSplitTypeData::SplitAdHoc400);
        QCOMPARE(mgr.GetLayoutElementConfig(struSplitTypeData::SplitAdHoc400), first);
        QCOMPARE(first->GetLayoutName(), QStringLiteral("400"));
        QCOMPARE(host.shown(), QStringLiteral("x."));

        bool secondDeleted = false;
        auto* second = new TrackedConfig(&secondDeleted);
        QVERIFY(mgr.ReDisplay(second));
        QVERIFY(firstDeleted);
        QCOMPARE(mgr.GetLayoutElementConfig(struSplitTypeData::SplitAdHoc400), second);

        // A stored layout handed back becomes the ad-hoc layout and leaves its type.
        LayoutElementConfig* eight = mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard8);
        // The object moves from type 8 to type 400 and is not copied. Had it stayed under both
        // types, two entries would refer to one object.
        QVERIFY(mgr.ReDisplay(eight));
        QVERIFY(secondDeleted);
        QVERIFY(!mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard8));
        QCOMPARE(mgr.GetLayoutElementConfig(struSplitTypeData::SplitAdHoc400), eight);
        QCOMPARE(eight->GetLayoutSplitType(), struSplitTypeData::SplitAdHoc400);
        QCOMPARE(host.shown(), QStringLiteral("xx"));
        QVERIFY(!mgr.ReDisplay(static_cast<LayoutElementConfig*>(nullptr)));
    }

    void deletedWidgets_data()
    {
        QTest::addColumn<QString>("victim");
        QTest::newRow("shown window") << "shown";
        QTest::newRow("hidden window") << "hidden";
        QTest::newRow("parent") << "parent";
    }

    // Windows and parent may be deleted behind the manager's back. Later calls must see null
    // entries or fail, and positions must not shift.
    void deletedWidgets()
    {
        QFETCH(QString, victim);
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2));
        QWidget* shown = host.widgets[1];
        if (victim == QLatin1String("shown")) {
            delete shown;
            host.widgets[1] = nullptr;
        } else if (victim == QLatin1String("hidden")) {
            delete host.widgets[7];
            host.widgets[7] = nullptr;
        } else {
            // Deletes the nine windows along with the parent, so the raw pointers in the list have
            // to go as well.
            host.parent.reset();
            host.widgets.clear();
        }
        const bool parentGone = victim == QLatin1String("parent");
        QCOMPARE(mgr.ReDisplay(struSplitTypeData::SplitStandard4), !parentGone);
        mgr.ShowMaximized(0);
        // shown is a stale address when that window or the parent was deleted, so it may serve for
        // a lookup but must not be dereferenced. The window maximised by the previous call keeps
        // the state on.
        mgr.ShowMaximized(shown);
        QCOMPARE(mgr.GetMaxState(), !parentGone);
        mgr.ShowNormal();
        // One of the two positions is null in either single-window case, and the exchange succeeds
        // all the same. Only a missing parent makes it fail.
        QCOMPARE(mgr.SwitchDisplay(1, 7), !parentGone);
        mgr.ResetSwitch();
        QList<QWidget*> out;
        mgr.GetAllWidgets(out);
        QCOMPARE(out.size(), parentGone ? 0 : 8);
        // Deleted windows stay null entries of the host's list.
        mgr.GetLayoutWidgets(out);
        // With the parent gone the list has four entries, the count of type 2, so the failed
        // ReDisplay above did not move on to the nine windows of type 4.
        QCOMPARE(out.size(), parentGone ? 4 : 9);
        QCOMPARE(out.count(nullptr), parentGone ? 4 : 1);
        // The results are not looked at. With the parent gone GetWidget(0) is null, and each
        // direction has to cope with that.
        for (int d = 0; d < 4; ++d)
            mgr.GetWidget(mgr.GetWidget(0), Mgr::Direction(d));
        int rs, cs;
        mgr.GetWidgetSpan(mgr.GetWidget(2), rs, cs);
        QCOMPARE(rs, parentGone ? -1 : 1);
        // The negation binds first: ResetWidgets has to fail exactly when the parent is gone.
        QVERIFY(!mgr.ResetWidgets(host.widgets, struSplitTypeData::SplitStandard2) == parentGone);
        if (!parentGone) {
            // Placement stops at the deleted window in the grid of four.
            QCOMPARE(host.parent->layout()->count(), victim == QLatin1String("shown") ? 1 : 4);
        }
    }

    // Switching changes which window holds which position; cells belong to positions, so an
    // exchange makes the windows trade places.
    void switching()
    {
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2));
        QPointer<QLayout> before = host.parent->layout();
        // Exchanging a position with itself succeeds without a rebuild, while a position out of
        // range fails.
        QVERIFY(mgr.SwitchDisplay(2, 2));
        QCOMPARE(host.parent->layout(), before.data());
        QVERIFY(!mgr.SwitchDisplay(2, 40));
        QVERIFY(!mgr.SwitchDisplay(-1, 2));

        QVERIFY(mgr.SwitchDisplay(0, 1));
        QVERIFY(!before);
        QCOMPARE(mgr.IndexOf(host.widgets[1]), 0);
        QCOMPARE(mgr.GetWidget(0), host.widgets[1]);
        QCOMPARE(host.cells(), QStringLiteral("0 1 1 1|0 0 1 1|1 0 1 1|1 1 1 1|-|-|-|-|-"));
        QList<QWidget*> listed;
        mgr.GetLayoutWidgets(listed);
        // The list keeps the order in which the windows were registered, not the switched one.
        QCOMPARE(listed, host.widgets.mid(0, 4));

        // Moving a hidden window into the layout shows it and hides the other.
        QVERIFY(mgr.SwitchDisplay(host.widgets[6], host.widgets[2]));
        QCOMPARE(host.shown(), QStringLiteral("xx.x..x.."));
        // A stranger counts as position 0.
        QWidget stranger;
        // Position 0 held window 1 and position 3 held window 3, so the exchange puts window 3 in
        // front.
        QVERIFY(mgr.SwitchDisplay(&stranger, host.widgets[3]));
        QCOMPARE(mgr.GetWidget(0), host.widgets[3]);

        // Restores the registered order after several switches and rebuilds the grid at once, so
        // no ReDisplay is needed.
        mgr.ResetSwitch();
        QCOMPARE(host.cells(), QStringLiteral("0 0 1 1|0 1 1 1|1 0 1 1|1 1 1 1|-|-|-|-|-"));
        QCOMPARE(host.shown(), QStringLiteral("xxxx....."));
        mgr.AddWidget(&stranger);
        // A new window goes to the end of the nine, at position 9.
        QCOMPARE(mgr.GetWidget(9), &stranger);
        QCOMPARE(mgr.IndexOf(&stranger), 9);
    }

    // Covers entering the maximised state and the ways out of it: ShowNormal, ReDisplay of the
    // current type and ResetSwitch.
    void maximising()
    {
        Host host;
        host.parent->show();
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard1));
        QPointer<QLayout> single = host.parent->layout();
        // With the one-window layout on display the pair of calls has no effect: had the layout
        // been replaced, the QPointer would be null by now.
        mgr.ShowMaximized(host.widgets[3]);
        mgr.ShowNormal();
        QCOMPARE(host.parent->layout(), single.data());
        QVERIFY(!mgr.GetMaxState());
        QCOMPARE(host.shown(), QStringLiteral("x........"));

        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard4));
        QWidget stranger;
        // An unregistered widget is refused here, although SwitchDisplay treats one as position 0.
        mgr.ShowMaximized(&stranger);
        QVERIFY(!mgr.GetMaxState());
        mgr.ShowMaximized(4);
        QVERIFY(mgr.GetMaxState());
        QCOMPARE(host.shown(), QStringLiteral("....x...."));
        // The maximised window gets a grid of its own and sits at 0,0 as the only item, not at its
        // usual cell 1,1.
        QCOMPARE(cellOf(host.parent.get(), host.widgets[4]), QStringLiteral("0 0 1 1"));
        QCOMPARE(host.parent->layout()->count(), 1);
        QVERIFY(mgr.Maximized(host.widgets[4]));
        QVERIFY(!mgr.Maximized(host.widgets[0]));
        QCOMPARE(host.parent->layout()->contentsMargins(), QMargins());

        // While maximised, the current standard type is rebuilt.
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitStandard4));
        QVERIFY(!mgr.GetMaxState());
        QCOMPARE(host.shown(), QStringLiteral("xxxxxxxxx"));
        QVERIFY(!mgr.Maximized(host.widgets[4]));

        mgr.ShowMaximized(host.widgets[2]);
        mgr.ShowNormal();
        QVERIFY(!mgr.GetMaxState());
        QCOMPARE(host.parent->layout()->count(), 9);
        // Not maximised: a standard layout is left alone.
        QPointer<QLayout> normal = host.parent->layout();
        mgr.ShowNormal();
        QCOMPARE(host.parent->layout(), normal.data());

        mgr.ShowMaximized(host.widgets[2]);
        mgr.ResetSwitch();
        QVERIFY(!mgr.GetMaxState());
        QCOMPARE(host.parent->layout()->count(), 9);
        BrenquilTest::saveGrab(host.parent.get(), QStringLiteral("widgetlayoutmgr-nine"));
    }

    // Expected positions for moves from a window. Next and previous wrap around, while up and down
    // stop at the edge and return the window itself.
    void neighbours_data()
    {
        QTest::addColumn<Type>("type");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected"); // position, -1 for null
        const Type four = struSplitTypeData::SplitStandard2;
        const Type five = struSplitTypeData::SplitStandard3;
        QTest::newRow("down") << four << 0 << int(Mgr::DirectionDown) << 2;
        QTest::newRow("up at the top is itself") << four << 0 << int(Mgr::DirectionUp) << 0;
        QTest::newRow("previous wraps") << four << 0 << int(Mgr::DirectionPrevious) << 3;
        QTest::newRow("next") << four << 0 << int(Mgr::DirectionNext) << 1;
        QTest::newRow("next wraps") << four << 3 << int(Mgr::DirectionNext) << 0;
        QTest::newRow("up") << four << 3 << int(Mgr::DirectionUp) << 1;
        // 7 is none of the directions used in the other rows.
        QTest::newRow("other direction is itself") << four << 2 << 7 << 2;
        QTest::newRow("window in no cell") << four << 6 << int(Mgr::DirectionNext) << -1;
        // Window 0 covers rows 0 and 1, so the row below it is row 2, where column 0 belongs to
        // window 3.
        QTest::newRow("below a merged cell") << five << 0 << int(Mgr::DirectionDown) << 3;
        QTest::newRow("above the bottom row") << five << 3 << int(Mgr::DirectionUp) << 0;
        // Previous of 0 wraps over all six cells, the spacer's included.
        QTest::newRow("previous wraps over all cells") << five << 0 << int(Mgr::DirectionPrevious) << 5;
        // Window 2 is at row 1, column 2. Above it, at row 0, column 2, lies window 1, not the 2 x
        // 2 window.
        QTest::newRow("up into the merged cell") << five << 2 << int(Mgr::DirectionUp) << 1;
        QTest::newRow("under the spacer row") << five << 4 << int(Mgr::DirectionDown) << 4;
    }

    void neighbours()
    {
        QFETCH(Type, type);
        QFETCH(int, window);
        QFETCH(int, direction);
        QFETCH(int, expected);
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, type));
        QCOMPARE(mgr.GetWidget(host.widgets[window], Mgr::Direction(direction)),
                 expected < 0 ? nullptr : host.widgets[expected]);
    }

    // Looks at neighbours where a stored cell is a spacer, has a negative row or lies far outside
    // the grid.
    void neighboursOfOddCells()
    {
        Host host(3);
        Mgr mgr;
        // A spacer above window 1 names position 2; window 0 is not placed.
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard2,
                          "<R>"
                              + entryXml(2, 3, "", "",
                                         {{"QSpacerItem", 2, 0, 1, 1, 1},
                                          {"QWidget", 1, 1, 1, 1, 1},
                                          {"QWidget", 0, -1, 0, 1, 1},
                                          {"QWidget", 5, INT_MAX, 1, INT_MAX, 1}})
                              + "</R>"));
        // The cell above is a spacer, but its id is still read as a position, so the answer is
        // window 2.
        QCOMPARE(mgr.GetWidget(host.widgets[1], Mgr::DirectionUp), host.widgets[2]);
        QVERIFY(!mgr.GetWidget(host.widgets[0], Mgr::DirectionDown));
        // Nothing lies at row 2, so the window is its own neighbour. The stored cell at row
        // INT_MAX also has span INT_MAX; their sum does not fit an int and must not produce a
        // false match.
        QCOMPARE(mgr.GetWidget(host.widgets[1], Mgr::DirectionDown), host.widgets[1]);
        QVERIFY(!mgr.GetWidget(nullptr, Mgr::DirectionDown));
    }

    // The first type whose window count lies within both bounds wins, in store order or in the
    // order of the given list.
    void suitableType_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QVector<Type>>("types");
        QTest::addColumn<Type>("expected");
        const QVector<Type> stored; // empty: the two-argument form, store order
        // Type 3 with count 6 and type 4 with count 9 both fit, and type 3 is stored first.
        QTest::newRow("5..9") << 5 << 9 << stored << struSplitTypeData::SplitStandard3;
        QTest::newRow("10..16") << 10 << 16 << stored << struSplitTypeData::SplitNone;
        // With the minimum above the maximum no count can fit, so the answer is SplitNone.
        QTest::newRow("9..4") << 9 << 4 << stored << struSplitTypeData::SplitNone;
        QTest::newRow("4..4") << 4 << 4 << stored << struSplitTypeData::SplitStandard2;
        QTest::newRow("whole int range") << INT_MIN << INT_MAX << stored << struSplitTypeData::SplitStandard1;
        QTest::newRow("list order among equals")
            << 4 << 4 << QVector<Type>{struSplitTypeData::SplitStandard16, struSplitTypeData::SplitStandard2}
            << struSplitTypeData::SplitStandard16;
        // Type 4 has nine windows and is out of range. The wide type is not stored, so its count
        // is 0, which lies within 0 to 3.
        QTest::newRow("unstored types count 0")
            << 0 << 3 << QVector<Type>{struSplitTypeData::SplitStandard4, struSplitTypeData::SplitWide100}
            << struSplitTypeData::SplitWide100;
    }

    void suitableType()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QVector<Type>, types);
        QFETCH(Type, expected);
        Host host;
        Mgr mgr;
        // Counts 1, 4, 6 and 9; type 16 also 4, stored after 2.
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard1,
                          "<R>" + entryXml(1, 1, "", "", {}) + entryXml(2, 4, "", "", {}) + entryXml(16, 4, "", "", {})
                              + entryXml(3, 6, "", "", {}) + entryXml(4, 9, "", "", {}) + "</R>"));
        QCOMPARE(types.isEmpty() ? mgr.GetSuitableLayoutType(minimum, maximum)
                                 : mgr.GetSuitableLayoutType(minimum, maximum, types),
                 expected);
    }

    // Checks the per-type answers and the spans, and shows that spans belong to cells and not to
    // windows.
    void typeQueries()
    {
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard3,
                          allLayouts(entryXml(203, 1, "", "", {}) + entryXml(300, 1, "", "", {}))));
        QCOMPARE(mgr.GetWndCountByType(struSplitTypeData::SplitStandard3), 5);
        QCOMPARE(mgr.GetLayoutNameByType(struSplitTypeData::SplitStandard3), QStringLiteral("Five"));
        // The 2 x 2 window counts 4 and the five single cells, the spacer among them, count 5.
        QCOMPARE(mgr.GetVirtualWndCountByType(struSplitTypeData::SplitStandard3), 9);
        QVector<Type> custom;
        mgr.GetCustomLayoutType(custom);
        // Type 300 is stored as well but is not in the list of custom types.
        QCOMPARE(custom, (QVector<Type>{struSplitTypeData::SplitCustom201, struSplitTypeData::SplitCustom202,
                                        struSplitTypeData::SplitCustom203}));

        int rs = 0, cs = 0;
        mgr.GetWidgetSpan(host.widgets[0], rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(2, 2));
        mgr.GetWidgetSpan(host.widgets[6], rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(-1, -1));
        // Window 6 has no cell until it takes over position 0, and with it the 2 x 2 span.
        QVERIFY(mgr.SwitchDisplay(0, 6));
        mgr.GetWidgetSpan(host.widgets[6], rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(2, 2));
        // The index is matched against the stored id, and -1 is the id of the spacer, so this
        // finds a 1 x 1 cell. No cell has the id 7.
        mgr.GetWidgetSpanByIndex(struSplitTypeData::SplitStandard3, -1, rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(1, 1));
        mgr.GetWidgetSpanByIndex(struSplitTypeData::SplitStandard3, 7, rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(-1, -1));
        mgr.GetWidgetSpanByIndex(static_cast<Type>(77), 0, rs, cs);
        QCOMPARE(QPoint(rs, cs), QPoint(-1, -1));
    }

    // An unreadable file must leave the custom layouts as they were, while a readable one replaces
    // the whole set, even with nothing.
    void reloadCustom_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<none>": no file
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("custom"); // stored editable custom types afterwards
        QTest::newRow("missing") << QByteArray("<none>") << false << "201 202";
        QTest::newRow("0 bytes") << QByteArray() << false << "201 202";
        // The first 120 characters end inside the closing ColumnStretch tag of the first entry, so
        // no entry is complete.
        QTest::newRow("truncated") << customFile().left(120) << false << "201 202";
        // The literal is split because the E that follows would otherwise be read as part of the
        // hex escape. The length is given since the data contains zero bytes.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x00\x00\xff",
                                              9)
                                << false << "201 202";
        QTest::newRow("root without entries") << QByteArray("<Root/>") << true << "";
        // Type 202 is absent and disappears. Type 4 is not a custom type, but an entry for it in
        // this file still replaces the stored one.
        QTest::newRow("entries in file order")
            << QByteArray("<Root>" + entryXml(204, 1, "", "", {}) + entryXml(4, 2, "", "", {}, "Mine")
                          + entryXml(201, 1, "", "", {}, "new") + "</Root>")
            << true << "204 201";
    }

    void reloadCustom()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, result);
        QFETCH(QString, custom);
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitCustom201, allLayouts()));
        QPointer<QLayout> grid = host.parent->layout();
        // The name none.xml is never written, so the path is valid but has no file behind it.
        const QString path = content == "<none>" ? host.dir.filePath(QStringLiteral("none.xml")) : host.file(content);
        // The warning has to name the file. The path is escaped because it contains characters
        // such as dots that mean something in a pattern.
        if (!result)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
        QCOMPARE(mgr.ReLoadCustomLayout(path), result);
        QVector<Type> types;
        mgr.GetCustomLayoutType(types);
        QStringList names;
        for (Type t : types)
            names << QString::number(int(t));
        QCOMPARE(names.join(QLatin1Char(' ')), custom);
        // Other types stay; one read again replaces its layout. The grid is not rebuilt.
        QCOMPARE(mgr.GetLayoutNameByType(struSplitTypeData::SplitStandard4),
                 custom.startsWith(QLatin1String("204")) ? QStringLiteral("Mine") : QStringLiteral("Nine"));
        // The type on display is 201, which some rows replace or remove. The grid stays as built
        // until someone calls ReDisplay.
        QCOMPARE(host.parent->layout(), grid.data());
    }

    // Saving merges one entry into an existing file. If that file cannot be parsed the save is
    // refused, so its content is not lost.
    void saveAs_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<dir>": the parent path is a regular file
        QTest::addColumn<bool>("result");
        QTest::newRow("0 bytes") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray("<Root><ElementConfig><Type>201</Ty") << false;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10) << false;
        QTest::newRow("foreign child kept") << QByteArray("<Root><Foreign a=\"1\">text</Foreign></Root>") << true;
        // Both old entries of the target type must go, leaving exactly one 201, while the entry
        // for 202 has to survive.
        QTest::newRow("two earlier entries of the target")
            << QByteArray("<Root>" + entryXml(201, 1, "", "", {}, "old") + entryXml(201, 3, "", "", {}, "older")
                          + entryXml(202, 1, "", "", {}, "B") + "</Root>")
            << true;
        QTest::newRow("unwritable") << QByteArray("<dir>") << false;
    }

    void saveAs()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, result);
        Host host;
        Mgr mgr;
        QVERIFY(host.init(mgr, struSplitTypeData::SplitStandard3));
        QString path;
        if (content == "<dir>") {
            // "plain" is a regular file, so nothing can be created below it.
            path = host.file("<Root/>", QStringLiteral("plain")) + QStringLiteral("/layout.xml");
            // What readAll returns for a path that cannot be opened, so the comparison after a
            // failed save also covers this row.
            content = "<missing>";
        } else {
            path = host.file(content);
        }
        if (!result)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path)));
        QCOMPARE(
            mgr.CustomLayoutConfigSaveAs(struSplitTypeData::SplitStandard3, struSplitTypeData::SplitCustom201, path),
            result);
        if (!result) {
            // After a refused save the file must still hold its old bytes.
            QCOMPARE(readAll(path), content);
            return;
        }
        // The store is unchanged; the file holds one 201 entry copied from 3.
        QVERIFY(!mgr.GetLayoutElementConfig(struSplitTypeData::SplitCustom201));
        // A second manager reads the result back, which proves that the file can be loaded and not
        // just that something was written.
        Mgr reader;
        QVERIFY(reader.Init(path, host.parent.get(), host.widgets, struSplitTypeData::SplitCustom201));
        LayoutElementConfig* copy = reader.GetLayoutElementConfig(struSplitTypeData::SplitCustom201);
        LayoutElementConfig* source = mgr.GetLayoutElementConfig(struSplitTypeData::SplitStandard3);
        // The copy is named after its new type number and does not take over the name "Five".
        QCOMPARE(copy->GetLayoutName(), QStringLiteral("201"));
        QCOMPARE(copy->GetLayoutWndCount(), source->GetLayoutWndCount());
        QCOMPARE(copy->GetLayoutRowstretch(), source->GetLayoutRowstretch());
        QCOMPARE(copy->Size(), source->Size());
        // Item 4 in file order is the spacer. Kind, id -1 and order must survive the round trip,
        // because the position lookups depend on them.
        QCOMPARE(copy->GetElementItem(4)->type, QStringLiteral("QSpacerItem"));
        QCOMPARE(copy->GetElementItem(4)->id, -1);
        QCOMPARE(copy->GetElementItem(0)->rowSpan, 2);
        GenericDS doc;
        QVERIFY(doc.loadXML(path));
        int entries201 = 0;
        // Adds true as 1, counting the entries in the file itself. The reader could not show a
        // duplicate, since a later entry replaces an earlier one of the same type.
        for (int i = 0; i < doc.GetChildrenCount(); ++i)
            entries201 += doc.GetChild(i).GetChildByName(QStringLiteral("Type")).GetValue() == QLatin1String("201");
        QCOMPARE(entries201, 1);
        if (content.contains("Foreign"))
            QCOMPARE(doc.GetChildByName(QStringLiteral("Foreign")).GetValue(), QStringLiteral("text"));
        if (content.contains("202"))
            QCOMPARE(reader.GetLayoutNameByType(struSplitTypeData::SplitCustom202), QStringLiteral("B"));
    }

    // Save-as into the real custom-layout file, then reload it, as the picker does.
    void customFileBesideTheApplication()
    {
        // Must come before anything writes to the file, so that its destructor restores the
        // content on each way out, a failed check included.
        CustomFileGuard guard;
        {
            // The inner scope closes the file, so the content is flushed before the manager reads
            // it.
            QFile f(guard.path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(customFile());
        }
        Host host;
        Mgr mgr;
        QVERIFY(mgr.Init(QStringList{host.file(standardFile()), guard.path}, host.parent.get(), host.widgets,
                         struSplitTypeData::SplitStandard4));
        QVERIFY(mgr.CustomLayoutConfigSaveAs(struSplitTypeData::SplitStandard3, struSplitTypeData::SplitCustom203,
                                             guard.path));
        // Saving changes the file but not the store, so type 203 can be used only after this
        // reload.
        QVERIFY(mgr.ReLoadCustomLayout(guard.path));
        QVector<Type> types;
        mgr.GetCustomLayoutType(types);
        QCOMPARE(types, (QVector<Type>{struSplitTypeData::SplitCustom201, struSplitTypeData::SplitCustom202,
                                       struSplitTypeData::SplitCustom203}));
        QVERIFY(mgr.ReDisplay(struSplitTypeData::SplitCustom203));
        QCOMPARE(host.shown(), QStringLiteral("xxxxx...."));
        QCOMPARE(mgr.GetLayoutNameByType(struSplitTypeData::SplitCustom203), QStringLiteral("203"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so the generated moc code has to be included after
// it.
BRENQUIL_TEST_MAIN(TestWidgetLayoutMgr)
#include "tst_widgetlayoutmgr.moc"
