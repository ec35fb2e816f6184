/*
 * Drives the layout editor by mouse and by call and judges it mostly by the XML it leaves behind.
 * Small builders produce layout entries; a Fixture writes them to a temporary file and holds the
 * editor, which is pointed at the file with Init before a layout is loaded or added. Simulated
 * drags select cells, ExecOpeartion merges or splits them, and Save writes the current layout back
 * under its type number. entries() parses the file again into short text lines for comparison,
 * while configs() lists what the editor holds in memory, which can differ from the file.
 */
#include "TestFixture.h"

#include "core/GenericDS.h"
#include "layouts/ConfigurableLayoutWidget.h"

#include <QFile>
#include <QImage>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace morvu;
using Type = struSplitTypeData::SplitType;
using Editor = ConfigurableLayoutWidget;

namespace {

// The id is 0 for each cell built here, so ids that count up in a saved file come from the editor.
QByteArray cellXml(int row, int column, int rowSpan, int columnSpan)
{
    return "<Element type=\"QWidget\" id=\"0\" row=\"" + QByteArray::number(row) + "\" column=\""
           + QByteArray::number(column) + "\" rowSpan=\"" + QByteArray::number(rowSpan) + "\" columnSpan=\""
           + QByteArray::number(columnSpan) + "\"/>";
}

// Goes row by row: with side 3, cell 5 lands at row 5 / 3 = 1 and column 5 % 3 = 2.
QByteArray unitCells(int side)
{
    QByteArray xml;
    for (int i = 0; i < side * side; ++i)
        xml += cellXml(i / side, i % side, 1, 1);
    return xml;
}

// Builds square grids only. For side 3, "1," is repeated three times and the last comma cut,
// giving "1,1,1" for both stretches. WndSize is side * side whatever cells holds, and name goes in
// as it is, so the caller has to escape it.
QByteArray entry(int type, const QByteArray& name, int side, const QByteArray& cells)
{
    const QByteArray ones = QByteArray("1,").repeated(side).chopped(1);
    return "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>"
           + QByteArray::number(side * side) + "</WndSize><RowStretch>" + ones + "</RowStretch><ColumnStretch>" + ones
           + "</ColumnStretch><ElementItems>" + cells + "</ElementItems></ElementConfig>";
}

// An editor of 676 x 450 on a custom-layout file in a temporary folder.
struct Fixture
{
    // dir is declared before path because path's initializer asks it for the folder. The folder
    // and the file in it go away with the Fixture.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("CustomWidgetLayout.xml"));
    Editor editor;

    // A null array leaves no file at all, whereas an empty one that is not null creates an empty
    // file. Calling Init is left to the test.
    explicit Fixture(const QByteArray& content = QByteArray())
    {
        editor.setFixedSize(676, 450);
        if (!content.isNull())
            write(content);
    }
    void write(const QByteArray& content) const
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    // A missing file reads as empty, so a test that cares about the difference also asks
    // QFile::exists.
    QByteArray read() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Drags from the centre of one unit cell to the centre of another (3 x 3
    // units of 224 x 149).
    void dragUnits(int row1, int column1, int row2, int column2, int width = 224, int height = 149)
    {
        // For other grids the caller passes the unit size. In the 3 x 3 grid, cell (2, 2) gives 2
        // * 224 + 112 = 560 across and 2 * 149 + 74 = 372 down; at a cell's centre the grid's
        // offset of one pixel makes no difference.
        const QPoint from(column1 * width + width / 2, row1 * height + height / 2);
        const QPoint to(column2 * width + width / 2, row2 * height + height / 2);
        BrenquilTest::drag(&editor, editor.mapToGlobal(from), editor.mapToGlobal(to));
    }
};

// The entries of the file: "type name wnd rows|columns: row column rowSpan
// columnSpan id, ..." in document order.
QStringList entries(const QString& path)
{
    // The marker text tells a file that cannot be parsed from a document whose root has no
    // children, which gives an empty list.
    GenericDS doc;
    QStringList out;
    if (!doc.loadXML(path) || doc.isNodeEmpty())
        return {QStringLiteral("no document")};
    for (int i = 0; i < doc.GetChildrenCount(); ++i) {
        const GenericDS e = doc.GetChild(i);
        // Other children appear by their tag name, so a test can see that a save kept them, and
        // where.
        if (e.GetName() != QLatin1String("ElementConfig")) {
            out << e.GetName();
            continue;
        }
        QString text = e.GetChildByName(QStringLiteral("Type")).GetValue() + QLatin1Char(' ')
                       + e.GetChildByName(QStringLiteral("Name")).GetValue() + QLatin1Char(' ')
                       + e.GetChildByName(QStringLiteral("WndSize")).GetValue() + QLatin1Char(' ')
                       + e.GetChildByName(QStringLiteral("RowStretch")).GetValue() + QLatin1Char('|')
                       + e.GetChildByName(QStringLiteral("ColumnStretch")).GetValue() + QLatin1Char(':');
        const GenericDS items = e.GetChildByName(QStringLiteral("ElementItems"));
        for (int j = 0; j < items.GetChildrenCount(); ++j) {
            const GenericDS c = items.GetChild(j);
            text += QLatin1Char(' ');
            // Of these names only id begins with 'i', so a comma closes each cell. A missing
            // attribute shows as "?".
            for (const char* a : {"row", "column", "rowSpan", "columnSpan", "id"})
                text += c.GetAttribute(QLatin1String(a), QStringLiteral("?")) + QLatin1Char(a[0] == 'i' ? ',' : ' ');
            if (c.GetAttribute(QStringLiteral("type"), QString()) != QLatin1String("QWidget"))
                text += QStringLiteral("not a widget");
        }
        out << text;
    }
    return out;
}

// Follows the order in which the editor hands the layouts out. A layout without a name leaves a
// trailing space, as in "203 ".
QStringList configs(Editor& editor)
{
    QVector<LayoutConfigStruct> list;
    editor.GetCustomLayoutConfigs(list);
    QStringList out;
    for (const LayoutConfigStruct& c : list)
        out << QString::number(int(c.type)) + QLatin1Char(' ') + c.name;
    return out;
}

// Red selection pixels in a rendering.
int selectionPixels(Editor& editor)
{
    // grab() paints the widget anew, so the count reflects its state at this moment. Only exact
    // matches count; a blended shade of the red does not.
    const QImage image = editor.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(213, 65, 65) ? 1 : 0;
    return count;
}

} // namespace

// Each test makes its own Fixture and with it its own folder, so no file or editor state passes
// from one test to the next.
class tst_ConfigurableLayoutWidget : public QObject
{
    Q_OBJECT

private slots:
    void grid();
    void mergeAndSplit();
    void painting();
    void readsAndSaves();
    void duplicateEntries();
    void newLayouts();
    void removes();
    void currentLayoutCleared_data();
    void currentLayoutCleared();
    void failedWrites_data();
    void failedWrites();
    void hostileFiles_data();
    void hostileFiles();
};

void tst_ConfigurableLayoutWidget::grid()
{
    const QMetaObject& meta = Editor::staticMetaObject;
    // methodOffset() skips the inherited methods, so this pins the first method the editor class
    // itself declares.
    QCOMPARE(meta.method(meta.methodOffset()).methodSignature(), QByteArray("SignalRowColChanged(int,int)"));

    Fixture f;
    QSignalSpy changed(&f.editor, &Editor::SignalRowColChanged);
    // The grid works without a file: counts, drags and merges need no Init.
    f.editor.SetRowColParam(3, 3);
    QCOMPARE(changed.size(), 1);
    QVERIFY(!f.editor.IsChanged());
    // A drag from the first to the last unit cell selects the whole grid:
    // units of 224 x 149, the first at (1, 1), the last at (449, 299).
    f.dragUnits(0, 0, 2, 2);
    f.editor.ExecOpeartion(Editor::Merge);
    QVERIFY(f.editor.IsChanged());
    QVERIFY(f.editor.Init(f.path) == false); // no file yet
    f.write("<C/>");
    QVERIFY(f.editor.Init(f.path));
    // The refused empty path leaves the editor on the file it had, since the Save below still
    // lands in f.path.
    QVERIFY(!f.editor.Init(QString()));
    f.editor.AddLayoutElementConfig(3, 3);
    f.dragUnits(0, 0, 2, 2);
    f.editor.ExecOpeartion(Editor::Merge);
    f.editor.Save(QStringLiteral("all"));
    // The whole grid is one cell of 3 x 3 units, hence the window count of 1. The file held no
    // layouts, so the new one got 201.
    QCOMPARE(entries(f.path), QStringList{"201 all 1 1,1,1|1,1,1: 0 0 3 3 0,"});

    // Refused counts change nothing; the same counts again emit nothing.
    changed.clear();
    // Zero, negative counts and 65 are refused in either direction; 64 is still accepted at the
    // end of this test.
    for (const QPair<int, int>& counts : {qMakePair(0, 3), qMakePair(3, -1), qMakePair(65, 3), qMakePair(3, 65)})
        f.editor.SetRowColParam(counts.first, counts.second);
    // Still true although the layout was saved: the merged cell is what counts here, and a refused
    // count has not rebuilt the grid.
    QVERIFY(f.editor.IsChanged());
    QCOMPARE(changed.size(), 0);
    f.editor.SetRowColParam(4, 4);
    f.editor.SetRowColParam(4, 4);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first(), (QVariantList{4, 4}));
    f.editor.SetRowColParam(64, 64);
    QCOMPARE(changed.size(), 2);
}

void tst_ConfigurableLayoutWidget::mergeAndSplit()
{
    Fixture f("<C/>");
    QVERIFY(f.editor.Init(f.path));
    QCOMPARE(f.editor.AddLayoutElementConfig(3, 3), Type(201));

    // Nothing before a drag, and a drag within one unit cell merges nothing.
    f.editor.ExecOpeartion(Editor::Merge);
    f.dragUnits(1, 1, 1, 1);
    f.editor.ExecOpeartion(Editor::Merge);
    QVERIFY(!f.editor.IsChanged());

    f.dragUnits(0, 0, 1, 1);
    f.editor.ExecOpeartion(Editor::Merge);
    QVERIFY(f.editor.IsChanged());
    f.editor.ExecOpeartion(Editor::UndoMerge); // no new drag: nothing
    // Four units became one cell, so 9 - 4 + 1 = 6 are left. The ids are given out by the save,
    // row by row in the order of each cell's top left unit.
    f.editor.Save(QStringLiteral("m"));
    QCOMPARE(entries(f.path), QStringList{"201 m 6 1,1,1|1,1,1: 0 0 2 2 0, 0 2 1 1 1, 1 2 1 1 2, 2 0 1 1 3, "
                                          "2 1 1 1 4, 2 2 1 1 5,"});

    // A merge over part of the merged cell splits it; its other units stay.
    f.dragUnits(1, 1, 2, 2);
    // Unit (1, 1) belongs to both the old 2 x 2 cell and the new selection. The old cell falls
    // apart, its three other units stand alone, and four units form the new cell, so the count is
    // 6 again.
    f.editor.ExecOpeartion(Editor::Merge);
    f.editor.Save(QStringLiteral("m"));
    QCOMPARE(entries(f.path), QStringList{"201 m 6 1,1,1|1,1,1: 0 0 1 1 0, 0 1 1 1 1, 0 2 1 1 2, 1 0 1 1 3, "
                                          "1 1 2 2 4, 2 0 1 1 5,"});

    // Undo from the merged cell's top left to its bottom right unit: nine units.
    f.dragUnits(1, 1, 2, 2);
    f.editor.ExecOpeartion(Editor::UndoMerge);
    // False again although the last save holds the merged layout. IsChanged thus tells whether the
    // grid differs from plain unit cells, not whether something is unsaved.
    QVERIFY(!f.editor.IsChanged());
    // Undo over unit cells only changes nothing.
    f.dragUnits(0, 0, 0, 2);
    f.editor.ExecOpeartion(Editor::UndoMerge);
    QVERIFY(!f.editor.IsChanged());
}

void tst_ConfigurableLayoutWidget::painting()
{
    Fixture f;
    f.editor.SetRowColParam(6, 6);
    QCOMPARE(selectionPixels(f.editor), 0);
    // Units are now 112 x 74. The merged cell covers rows 0 to 2 and columns 0 to 3, so its right
    // edge is at 1 + 4 * 112 = 449 and its bottom edge at 1 + 3 * 74 = 223.
    f.dragUnits(0, 0, 2, 3, 112, 74);
    f.editor.ExecOpeartion(Editor::Merge);
    f.dragUnits(3, 3, 5, 5, 112, 74);
    const QImage image = f.editor.grab().toImage();
    BrenquilTest::saveGrab(&f.editor, QStringLiteral("configurablelayoutwidget"));
    // This point lies inside the merged cell and between the unit lines at x = 225 and x = 337, so
    // it shows the background.
    QCOMPARE(image.pixel(300, 10), qRgb(49, 49, 49));
    // The second drag selects 3 x 3 units, 336 x 222 pixels. Their outline alone comes to 2 * (336
    // + 222) = 1116, above the limit.
    QVERIFY(selectionPixels(f.editor) > 1000);
    // The solid border of the merged cell runs at its right edge (x = 449).
    QCOMPARE(image.pixel(449, 100), qRgb(35, 35, 35));
    // Inside the merged cell only the dash-dot unit lines are drawn.
    int dashed = 0;
    // x = 113 is the first inner unit line, 1 + 112, and the range stays clear of the cell's top
    // and bottom borders. Of the 220 pixels a solid line would match all and a missing line none,
    // so the limits below accept only a broken line.
    for (int y = 2; y < 222; ++y)
        dashed += image.pixel(113, y) == qRgb(35, 35, 35) ? 1 : 0;
    QVERIFY(dashed > 20 && dashed < 200);

    // While a drag runs, the old selection is not drawn.
    BrenquilTest::sendMouse(&f.editor, QEvent::MouseButtonPress, f.editor.mapToGlobal(QPoint(50, 50)), Qt::LeftButton,
                            Qt::LeftButton);
    QCOMPARE(selectionPixels(f.editor), 0);
    // Ends the drag begun above. In a release event the button is no longer among those held down,
    // hence NoButton.
    BrenquilTest::sendMouse(&f.editor, QEvent::MouseButtonRelease, f.editor.mapToGlobal(QPoint(50, 50)), Qt::LeftButton,
                            Qt::NoButton);
}

void tst_ConfigurableLayoutWidget::readsAndSaves()
{
    // A foreign root, another type, an extra child and pretty-printing: the
    // editor takes only 201 to 205, and a save keeps everything else.
    Fixture f("<?xml version=\"1.0\"?>\n<Foreign a=\"1\">\n  <Note>keep</Note>\n  " + entry(4, "four", 3, unitCells(3))
              + "\n  " + entry(203, "a&lt;&amp;&gt;\"b", 4, unitCells(4)) + "\n  "
              + entry(201, "one", 3, cellXml(0, 0, 2, 2) + cellXml(2, 2, 1, 1)) + "\n</Foreign>\n");
    QVERIFY(f.editor.Init(f.path));
    // Type 4 is not offered, the names come back unescaped, and the order is that of the file, not
    // of the numbers.
    QCOMPARE(configs(f.editor), (QStringList{"203 a<&>\"b", "201 one"}));

    QSignalSpy changed(&f.editor, &Editor::SignalRowColChanged);
    f.editor.LoadLayoutElementConfig(Type(203));
    QCOMPARE(changed.size(), 1);
    // Taking the signal out leaves the spy empty, so the next load is judged by its own signal.
    QCOMPARE(changed.takeFirst(), (QVariantList{4, 4}));
    QVERIFY(!f.editor.IsChanged());
    f.editor.LoadLayoutElementConfig(Type(201));
    QCOMPARE(changed.takeFirst(), (QVariantList{3, 3}));
    // The file's cells as read, in file order: a 3 x 3 grid holding two cells.
    f.editor.Save(QStringLiteral("one"));
    QStringList file = entries(f.path);
    QCOMPARE(file.size(), 4);
    QCOMPARE(file.at(0), QStringLiteral("Note"));
    QCOMPARE(file.at(1), QStringLiteral("4 four 9 1,1,1|1,1,1: 0 0 1 1 0, 0 1 1 1 0, 0 2 1 1 0, 1 0 1 1 0, 1 1 1 1 0, "
                                        "1 2 1 1 0, 2 0 1 1 0, 2 1 1 1 0, 2 2 1 1 0,"));
    // The input gave this entry a window count of 9 and id 0 twice. The save works both out from
    // the cells it holds: 2 cells, ids 0 and 1. The type 4 entry above keeps its zeros because the
    // save leaves it alone.
    QCOMPARE(file.at(3), QStringLiteral("201 one 2 1,1,1|1,1,1: 0 0 2 2 0, 2 2 1 1 1,"));

    // A type the file does not hold, or a non-custom one, is not held: the cells
    // stay and Save writes nothing.
    const QByteArray before = f.read();
    // A load that finds nothing also lets go of the layout held before; otherwise the next Save
    // would rename 201 to "x".
    f.editor.LoadLayoutElementConfig(Type(4));
    f.editor.Save(QStringLiteral("x"));
    f.editor.LoadLayoutElementConfig(Type(205));
    f.editor.Save(QStringLiteral("x"));
    QCOMPARE(f.read(), before);

    // The name round-trips through the file.
    f.editor.LoadLayoutElementConfig(Type(203));
    // The name is passed unescaped, so the writer has to escape it for the Init below to read it
    // back.
    f.editor.Save(QStringLiteral("a<&>\"b"));
    QVERIFY(f.editor.Init(f.path));
    QCOMPARE(configs(f.editor), (QStringList{"203 a<&>\"b", "201 one"}));
}

void tst_ConfigurableLayoutWidget::duplicateEntries()
{
    // Readers keep the later of two entries of one type: the save must update
    // that one, and a remove must take both.
    Fixture f("<C>" + entry(203, "first", 3, unitCells(3)) + entry(203, "second", 4, unitCells(4)) + "</C>");
    QVERIFY(f.editor.Init(f.path));
    f.editor.LoadLayoutElementConfig(Type(203));
    // The later entry is the 4 x 4 one, with units of 168 x 112. Merging two of its 16 units
    // leaves 15 cells, the count expected in the file.
    f.dragUnits(0, 0, 0, 1, 168, 112);
    f.editor.ExecOpeartion(Editor::Merge);
    f.editor.Save(QStringLiteral("saved"));
    QStringList file = entries(f.path);
    QCOMPARE(file.size(), 2);
    QVERIFY(file.at(0).startsWith(QLatin1String("203 first 9 ")));
    QVERIFY(file.at(1).startsWith(QLatin1String("203 saved 15 1,1,1,1|1,1,1,1: 0 0 1 2 0,")));
    QVERIFY(f.editor.Init(f.path));
    QCOMPARE(configs(f.editor), QStringList{"203 saved"});

    f.editor.RemoveLayoutElementConfig(Type(203));
    // The root element stays, so this is an empty list and not "no document".
    QCOMPARE(entries(f.path), QStringList());
    QCOMPARE(configs(f.editor), QStringList());
}

void tst_ConfigurableLayoutWidget::newLayouts()
{
    Fixture f("<C>" + entry(201, "a", 3, unitCells(3)) + entry(202, "b", 3, unitCells(3))
              + entry(204, "d", 3, unitCells(3)) + "</C>");
    QVERIFY(f.editor.Init(f.path));
    const QByteArray before = f.read();
    // Type 0 is the refusal. Counts have the same upper limit here as in SetRowColParam.
    QCOMPARE(f.editor.AddLayoutElementConfig(0, 3), Type(0));
    QCOMPARE(f.editor.AddLayoutElementConfig(3, 65), Type(0));
    // 201, 202 and 204 are taken; the new layout gets the lowest free number, not the one after
    // the highest.
    QCOMPARE(f.editor.AddLayoutElementConfig(3, 3), Type(203));
    QCOMPARE(f.read(), before); // written by a later Save
    f.editor.Save(QStringLiteral("c"));
    // The new entry is appended behind 204, not sorted in by number.
    QCOMPARE(entries(f.path).last(), QStringLiteral("203 c 9 1,1,1|1,1,1: 0 0 1 1 0, 0 1 1 1 1, 0 2 1 1 2, 1 0 1 1 3, "
                                                    "1 1 1 1 4, 1 2 1 1 5, 2 0 1 1 6, 2 1 1 1 7, 2 2 1 1 8,"));
    QCOMPARE(f.editor.AddLayoutElementConfig(4, 4), Type(205));
    // With 205 given out, the numbers 201 to 205 are used up.
    QCOMPARE(f.editor.AddLayoutElementConfig(4, 4), Type(0));
    // Save put the name "c" into the file only. In memory 203 is still unnamed; a new Init would
    // read the name back.
    QCOMPARE(configs(f.editor), (QStringList{"201 a", "202 b", "204 d", "203 ", "205 "}));
}

void tst_ConfigurableLayoutWidget::removes()
{
    Fixture f("<C>" + entry(201, "a", 3, unitCells(3)) + entry(202, "b", 3, unitCells(3)) + "</C>");
    QVERIFY(f.editor.Init(f.path));
    // A type the file does not hold changes neither file nor store.
    const QByteArray before = f.read();
    f.editor.RemoveLayoutElementConfig(Type(204));
    QCOMPARE(f.read(), before);
    QCOMPARE(configs(f.editor), (QStringList{"201 a", "202 b"}));
    f.editor.RemoveLayoutElementConfig(Type(201));
    QCOMPARE(configs(f.editor), QStringList{"202 b"});
    // The entry is gone from the file at once, without a Save.
    QCOMPARE(entries(f.path).size(), 1);
}

void tst_ConfigurableLayoutWidget::currentLayoutCleared_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("failed reread") << 0;
    QTest::newRow("remove of the current layout") << 1;
    QTest::newRow("Init twice") << 2;
}

void tst_ConfigurableLayoutWidget::currentLayoutCleared()
{
    // Each step leaves no current layout, so the save after it writes nothing
    // (and, under ASan, touches no freed layout).
    QFETCH(int, step);
    Fixture f("<C>" + entry(201, "a", 3, unitCells(3)) + entry(202, "b", 3, unitCells(3)) + "</C>");
    QVERIFY(f.editor.Init(f.path));
    // Makes 202 current, so that each step has a layout to let go of.
    f.editor.LoadLayoutElementConfig(Type(202));
    QString path = f.path;
    if (step == 0) {
        // Loading reads the file again, so it fails with the file gone, and 202 does not stay
        // current in its place.
        QVERIFY(QFile::remove(f.path));
        f.editor.LoadLayoutElementConfig(Type(201));
    } else if (step == 1) {
        f.editor.RemoveLayoutElementConfig(Type(202));
    } else {
        // Init makes no layout current. A load or an add has to follow before Save has something
        // to write.
        QVERIFY(f.editor.Init(f.path));
        QVERIFY(f.editor.Init(f.path));
    }
    const QByteArray before = f.read();
    f.editor.Save(QStringLiteral("saved"));
    QCOMPARE(f.read(), before);
    // A missing file reads as empty both before and after, so the comparison above cannot show
    // whether Save created one; this check does.
    QCOMPARE(QFile::exists(f.path), step != 0);
}

void tst_ConfigurableLayoutWidget::failedWrites_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("absent");
    QTest::newRow("not XML") << QByteArray("\x01garbage<<") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("deleted") << QByteArray() << true;
}

void tst_ConfigurableLayoutWidget::failedWrites()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, absent);
    Fixture f("<C>" + entry(201, "a", 3, unitCells(3)) + "</C>");
    QVERIFY(f.editor.Init(f.path));
    f.editor.LoadLayoutElementConfig(Type(201));
    // The layout is loaded while the file is still good and the file is spoilt afterwards. Save
    // and the remove therefore fail on their own reading of the file, not for want of a current
    // layout.
    if (absent)
        QVERIFY(QFile::remove(f.path));
    else
        f.write(content);
    // A file without a document is neither changed nor written.
    f.editor.Save(QStringLiteral("x"));
    f.editor.RemoveLayoutElementConfig(Type(201));
    QCOMPARE(QFile::exists(f.path), !absent);
    QCOMPARE(f.read(), absent ? QByteArray() : content);
    QCOMPARE(configs(f.editor), QStringList{"201 a"}); // the remove did not reach the file
}

// Damage in the cells is tolerated and the layout is still loaded. More than 64 rows or columns
// turn the whole layout down, which is what held = false stands for.
void tst_ConfigurableLayoutWidget::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<bool>("held");

    const QByteArray ones3 = "<RowStretch>1,1,1</RowStretch><ColumnStretch>1,1,1</ColumnStretch>";
    // These entries carry neither a name nor a window count, so loading must manage without both.
    auto withCells = [&](const QByteArray& cells) {
        return "<ElementConfig><Type>201</Type>" + ones3 + "<ElementItems>" + cells + "</ElementItems></ElementConfig>";
    };
    QTest::newRow("non-numeric and missing") << QByteArray("<ElementConfig><Type>201</Type><WndSize>x</WndSize>"
                                                           "<RowStretch>a,b</RowStretch><ElementItems>"
                                                           "<Element row=\"q\" column=\"\"/><Other/></ElementItems>"
                                                           "</ElementConfig>")
                                             << true;
    QTest::newRow("negative row") << withCells(cellXml(-1, 0, 1, 1) + cellXml(0, -5, 2, 2)) << true;
    // The two spans multiply to 10^18, beyond a 32-bit int, and visiting that many units one by
    // one would not finish. They have to be cut to the grid first.
    QTest::newRow("span of 10^9") << withCells(cellXml(1, 1, 1000000000, 1000000000)) << true;
    QTest::newRow("span below 1") << withCells(cellXml(0, 0, 0, -3)) << true;
    // The first cell claims all nine units, the next two lie on top of it, and the last is outside
    // the grid.
    QTest::newRow("overlapping and outside")
        << withCells(cellXml(0, 0, 3, 3) + cellXml(1, 1, 2, 2) + cellXml(0, 0, 1, 1) + cellXml(7, 7, 1, 1)) << true;
    QTest::newRow("no ElementItems") << QByteArray("<ElementConfig><Type>201</Type>" + ones3 + "</ElementConfig>")
                                     << true;
    QTest::newRow("100,000 stretch parts")
        << QByteArray("<ElementConfig><Type>201</Type><RowStretch>" + QByteArray("1,").repeated(100000)
                      + "</RowStretch><ElementItems>" + cellXml(0, 0, 1, 1) + "</ElementItems></ElementConfig>")
        << false;
    // 64 times "1," and a final "1" make 65 parts, one above the limit.
    QTest::newRow("65 columns") << QByteArray("<ElementConfig><Type>201</Type><ColumnStretch>"
                                              + QByteArray("1,").repeated(64) + "1</ColumnStretch></ElementConfig>")
                                << false;
}

void tst_ConfigurableLayoutWidget::hostileFiles()
{
    QFETCH(QByteArray, layout);
    QFETCH(bool, held);
    Fixture f("<C>" + layout + "</C>");
    QVERIFY(f.editor.Init(f.path));
    // Loading a grid with the counts already set sends no signal. Starting from 2 x 2 makes each
    // accepted layout here announce itself.
    f.editor.SetRowColParam(2, 2);
    QSignalSpy changed(&f.editor, &Editor::SignalRowColChanged);
    f.editor.LoadLayoutElementConfig(Type(201));
    QCOMPARE(changed.size(), held ? 1 : 0); // none is 2 x 2
    f.editor.grab();
    // The unit size depends on the layout loaded, so 100 is not matched to it. What gets merged or
    // split is not checked; the steps only have to get through.
    f.dragUnits(0, 0, 1, 1, 100, 100);
    f.editor.ExecOpeartion(Editor::Merge);
    f.editor.grab();
    f.dragUnits(0, 0, 1, 1, 100, 100);
    f.editor.ExecOpeartion(Editor::UndoMerge);
    const QByteArray before = f.read();
    f.editor.Save(QStringLiteral("s"));
    // After a refused load there is no current layout, so Save must leave the file as it was, byte
    // for byte.
    if (!held) {
        QCOMPARE(f.read(), before);
        return;
    }
    // The save has replaced the damaged entry and not added a second one.
    QCOMPARE(entries(f.path).size(), 1);
    // A cell outside the grid is saved as read.
    if (QByteArray(QTest::currentDataTag()) == "negative row")
        QVERIFY(entries(f.path).first().contains(QLatin1String(" -1 0 1 1 0,")));
    // A unit size of 0 (a tiny editor) paints and hits nothing, and still saves.
    Editor tiny;
    tiny.setFixedSize(1, 1);
    // The second editor reads the file as the first one has just saved it.
    QVERIFY(tiny.Init(f.path));
    tiny.LoadLayoutElementConfig(Type(201));
    tiny.grab();
    BrenquilTest::drag(&tiny, tiny.mapToGlobal(QPoint(0, 0)), tiny.mapToGlobal(QPoint(0, 0)));
    tiny.ExecOpeartion(Editor::Merge);
    tiny.Save(QStringLiteral("t"));
    QCOMPARE(entries(f.path).size(), 1);
}

BRENQUIL_TEST_MAIN(tst_ConfigurableLayoutWidget)
#include "tst_configurablelayoutwidget.moc"
