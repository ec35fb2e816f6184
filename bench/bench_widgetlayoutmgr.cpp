// Split layouts: switching between the eleven standard layouts of 64 windows
// against building the same grids directly, and reading and saving big layout
// files against a plain DOM walk.
#include "TestFixture.h"

#include "core/GenericDS.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/WidgetLayoutMgr.h"

#include <QDomDocument>
#include <QFile>
#include <QGridLayout>
#include <QSaveFile>
#include <QSet>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QTextStream>

using namespace morvu;
using Type = struSplitTypeData::SplitType;

namespace {

// One description serves both sides: entryXml() writes it to the files the manager reads, and
// switchReference() builds a grid from it directly. windows counts the widget cells only, not the
// spacers.
struct Layout
{
    Type type;
    int side;
    int windows;
    QVector<struLayoutElementData> cells;
};

// A side x side grid; merges are (row, column, size) squares, spacers (row, column).
Layout makeLayout(Type type, int side, const QVector<QVector<int>>& merges = {}, const QVector<QPoint>& spacers = {})
{
    Layout layout{type, side, 0, {}};
    // Marks, row by row, the places already taken by a cell. A 3 x 3 grid with the merge {0, 0, 2}
    // puts one cell over the first four places and then one on each of the other five, six cells
    // in all.
    QVector<bool> covered(side * side, false);
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (covered[r * side + c])
                continue;
            struLayoutElementData cell;
            cell.row = r;
            cell.column = c;
            cell.rowSpan = cell.columnSpan = 1;
            // A merge is matched by its top left place only, and it has to fit into the grid, or
            // the marking below would run past the end of covered.
            for (const QVector<int>& m : merges) {
                if (m[0] == r && m[1] == c)
                    cell.rowSpan = cell.columnSpan = m[2];
            }
            for (int i = 0; i < cell.rowSpan; ++i)
                for (int k = 0; k < cell.columnSpan; ++k)
                    covered[(r + i) * side + c + k] = true;
            // The point holds the row in x and the column in y. A spacer placed inside a merged
            // square is never reached, because covered places are skipped above.
            if (spacers.contains(QPoint(r, c))) {
                cell.type = QStringLiteral("QSpacerItem");
                // Spacers take no window, so the ids of the widgets stay consecutive from 0 and
                // can be used as indexes into the window list.
                cell.id = -1;
            } else {
                cell.type = QStringLiteral("QWidget");
                cell.id = layout.windows++;
            }
            layout.cells.append(cell);
        }
    }
    return layout;
}

// The window counts are 1, 4, 5, 9, 13, 8, 16, 25, 32, 64 and 36 in this order. SplitStandard16,
// for example, has 36 places, loses 3 to its merge and 1 to its spacer, which leaves 32.
QVector<Layout> standardLayouts()
{
    return {makeLayout(struSplitTypeData::SplitStandard1, 1),
            makeLayout(struSplitTypeData::SplitStandard2, 2),
            makeLayout(struSplitTypeData::SplitStandard3, 3, {{0, 0, 2}}, {QPoint(2, 1)}),
            makeLayout(struSplitTypeData::SplitStandard4, 3),
            makeLayout(struSplitTypeData::SplitStandard5, 4, {{0, 0, 2}}),
            makeLayout(struSplitTypeData::SplitStandard7, 4, {{0, 0, 3}}),
            makeLayout(struSplitTypeData::SplitStandard8, 4),
            makeLayout(struSplitTypeData::SplitStandard15, 5),
            makeLayout(struSplitTypeData::SplitStandard16, 6, {{1, 1, 2}}, {QPoint(5, 5)}),
            makeLayout(struSplitTypeData::SplitStandard17, 8),
            makeLayout(struSplitTypeData::SplitStandard18, 6)};
}

// A comma-separated list of equal stretches: 3 gives "1,1,1" once the last comma is cut off. n
// must be at least 1.
QByteArray ones(int n)
{
    return QByteArray("1,").repeated(n).chopped(1);
}

// The type is passed apart from the layout, so that a big file can repeat one grid under many
// types. The name goes in unescaped and must not contain markup characters.
QByteArray entryXml(const Layout& layout, int type, const QByteArray& name)
{
    QByteArray xml = "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>"
                     + QByteArray::number(layout.windows) + "</WndSize><RowStretch>" + ones(layout.side)
                     + "</RowStretch><ColumnStretch>" + ones(layout.side) + "</ColumnStretch><ElementItems>";
    for (const struLayoutElementData& c : layout.cells)
        xml += "<Element row=\"" + QByteArray::number(c.row) + "\" column=\"" + QByteArray::number(c.column)
               + "\" type=\"" + c.type.toLatin1() + "\" id=\"" + QByteArray::number(c.id) + "\" columnSpan=\""
               + QByteArray::number(c.columnSpan) + "\" rowSpan=\"" + QByteArray::number(c.rowSpan) + "\"/>";
    return xml + "</ElementItems></ElementConfig>\n";
}

// entries x 64 cells; every second entry is of type 201, the others of types of their own.
QByteArray bigFile(int entries)
{
    const Layout grid = makeLayout(struSplitTypeData::SplitStandard17, 8);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layouts>\n";
    // Even entries share type 201 and are what the save-as tests replace. Odd ones get 1001, 1003
    // and so on; the memory checks look up 1001, which any file of at least two entries has.
    for (int i = 0; i < entries; ++i)
        xml += entryXml(grid, i % 2 == 0 ? 201 : 1000 + i, "Layout " + QByteArray::number(i));
    return xml + "</Layouts>\n";
}

// Flat files: one entry of n cells, or n entries of types of their own.
QByteArray flatFile(bool cells, int n)
{
    QByteArray xml = "<Layouts>";
    // The cells are all the same and lie at the same place, and the entries hold nothing but a
    // type, so each file strains just one kind of growth.
    if (cells) {
        xml += "<ElementConfig><Type>4</Type><ElementItems>";
        xml += QByteArray("<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" "
                          "columnSpan=\"1\"/>")
                   .repeated(n);
        xml += "</ElementItems></ElementConfig>";
    } else {
        for (int i = 0; i < n; ++i)
            xml += "<ElementConfig><Type>" + QByteArray::number(1000 + i) + "</Type></ElementConfig>";
    }
    return xml + "</Layouts>";
}

void writeFile(const QString& path, const QByteArray& content)
{
    // The file is closed when f goes out of scope, so its content is written out before the caller
    // has it read.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// The reader a host would write with QDom directly.
void referenceRead(const QString& path, LayoutElementMgr& store)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument doc;
    doc.setContent(file.readAll());
    const QDomElement root = doc.documentElement();
    // Steps from sibling to sibling, which keeps the walk linear. Looking entries up by index
    // would start over from the first each time.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("ElementConfig"))
            continue;
        auto* config = new LayoutElementConfig;
        // A missing child gives a null element with empty text, and that turns into 0 as a number.
        // The entries of a flat file, which have only a type, are read this way without special
        // cases.
        config->SetLayoutName(e.firstChildElement(QStringLiteral("Name")).text());
        config->SetLayoutSplitType(Type(e.firstChildElement(QStringLiteral("Type")).text().toInt()));
        config->SetLayoutWndCount(e.firstChildElement(QStringLiteral("WndSize")).text().toInt());
        config->SetLayoutRowstretch(e.firstChildElement(QStringLiteral("RowStretch")).text());
        config->SetLayoutColumnstretch(e.firstChildElement(QStringLiteral("ColumnStretch")).text());
        const QDomElement items = e.firstChildElement(QStringLiteral("ElementItems"));
        for (QDomElement c = items.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            struLayoutElementData cell;
            cell.type = c.attribute(QStringLiteral("type"));
            cell.id = c.attribute(QStringLiteral("id")).toInt();
            cell.row = c.attribute(QStringLiteral("row")).toInt();
            cell.column = c.attribute(QStringLiteral("column")).toInt();
            cell.rowSpan = c.attribute(QStringLiteral("rowSpan")).toInt();
            cell.columnSpan = c.attribute(QStringLiteral("columnSpan")).toInt();
            config->AddElementItem(cell);
        }
        // Hands the configuration over to the store; it is neither used nor freed here afterwards.
        store.AddLayoutElementConfig(config);
    }
}

// Reads the whole file, drops every entry of the target type, appends one new entry at the end and
// writes everything back to the same path. If the file cannot be opened, nothing is changed.
void referenceSaveAs(const LayoutElementConfig& config, Type target, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument doc;
    doc.setContent(file.readAll());
    // Closed before the same path is replaced below, which some platforms refuse while the file is
    // still open.
    file.close();
    QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull();) {
        // Fetched before the removal: once an element is taken out of the document it has no next
        // sibling, and the loop would end at the first match.
        const QDomElement next = e.nextSiblingElement();
        if (e.tagName() == QLatin1String("ElementConfig")
            && e.firstChildElement(QStringLiteral("Type")).text().toUInt() == unsigned(target))
            root.removeChild(e);
        e = next;
    }
    QDomElement entry = doc.createElement(QStringLiteral("ElementConfig"));
    root.appendChild(entry);
    // Adds a child with a text to the new entry. The order of the calls below is the order in the
    // file, and it matches entryXml().
    const auto text = [&](const QString& tag, const QString& value) {
        QDomElement e = doc.createElement(tag);
        e.appendChild(doc.createTextNode(value));
        entry.appendChild(e);
    };
    text(QStringLiteral("Name"), QString::number(int(target)));
    text(QStringLiteral("Type"), QString::number(int(target)));
    text(QStringLiteral("WndSize"), QString::number(config.GetLayoutWndCount()));
    text(QStringLiteral("RowStretch"), config.GetLayoutRowstretch());
    text(QStringLiteral("ColumnStretch"), config.GetLayoutColumnstretch());
    QDomElement items = doc.createElement(QStringLiteral("ElementItems"));
    entry.appendChild(items);
    for (const struLayoutElementData& c : *config.GetElementItems()) {
        QDomElement cell = doc.createElement(QStringLiteral("Element"));
        cell.setAttribute(QStringLiteral("row"), c.row);
        cell.setAttribute(QStringLiteral("column"), c.column);
        cell.setAttribute(QStringLiteral("type"), c.type);
        cell.setAttribute(QStringLiteral("id"), c.id);
        cell.setAttribute(QStringLiteral("columnSpan"), c.columnSpan);
        cell.setAttribute(QStringLiteral("rowSpan"), c.rowSpan);
        items.appendChild(cell);
    }
    // Writes to a temporary file that replaces the old one only at commit(), so a failure on the
    // way leaves the old content in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream stream(&out);
    stream.setCodec("UTF-8");
    // Takes the encoding for the XML declaration from the stream, so that it agrees with the UTF-8
    // set above.
    doc.save(stream, 0, QDomNode::EncodingFromTextStream);
    // The stream has a buffer of its own. Without the flush, commit() could put a file in place
    // that lacks its end.
    stream.flush();
    out.commit();
}

} // namespace

class BenchWidgetLayoutMgr : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The file with the eleven standard layouts, written once in initTestCase() and read by the
    // switching and save-as tests.
    QString m_standardPath;
    QVector<Layout> m_layouts;
    QWidget* m_parent = nullptr;
    // Children of m_parent, which deletes them. A cell's id is the index into this list.
    QList<QWidget*> m_windows;

private Q_SLOTS:
    void initTestCase()
    {
        m_layouts = standardLayouts();
        QByteArray xml = "<Layouts>\n";
        for (const Layout& l : m_layouts)
            xml += entryXml(l, int(l.type), QByteArray::number(int(l.type)));
        m_standardPath = m_dir.filePath(QStringLiteral("standard.xml"));
        writeFile(m_standardPath, xml + "</Layouts>\n");
        m_parent = new QWidget;
        m_parent->resize(1920, 1080);
        // 64 windows are what the largest standard layout needs, the 8 x 8 grid of
        // SplitStandard17.
        for (int i = 0; i < 64; ++i)
            m_windows << new QWidget(m_parent);
        m_parent->show();
    }

    void cleanupTestCase() { delete m_parent; }

    // 1,000 switches cycling the eleven types, each activated.
    void switchManager()
    {
        WidgetLayoutMgr mgr;
        QVERIFY(mgr.Init(m_standardPath, m_parent, m_windows, struSplitTypeData::SplitStandard1));
        QBENCHMARK {
            for (int i = 0; i < 1000; ++i) {
                // Starts with the second type because Init has already set the first. A pass ends
                // at index 1000 % 11 = 10 and the next starts at 1 again, so each call asks for a
                // type other than the current one.
                mgr.ReDisplay(m_layouts[(i + 1) % m_layouts.size()].type);
                // Forces the geometry to be worked out now. Otherwise it would wait for a layout
                // request that is not delivered inside the loop.
                m_parent->layout()->activate();
            }
        }
    }

    void switchReference()
    {
        QBENCHMARK {
            for (int i = 0; i < 1000; ++i) {
                const Layout& l = m_layouts[(i + 1) % m_layouts.size()];
                // A widget can have only one layout, so the old one has to go before the new grid
                // is attached. The windows survive this, since they belong to the parent and not
                // to the layout.
                delete m_parent->layout();
                // Windows with an index past the layout's count are hidden: a 3 x 3 layout after
                // the 8 x 8 one leaves 9 of the 64 visible.
                for (int k = 0; k < m_windows.size(); ++k)
                    m_windows[k]->setVisible(k < l.windows && m_windows[k]->parentWidget());
                auto* grid = new QGridLayout(m_parent);
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setSpacing(0);
                for (const struLayoutElementData& c : l.cells) {
                    if (c.type == QLatin1String("QSpacerItem")) {
                        grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), c.row,
                                      c.column, c.rowSpan, c.columnSpan);
                    } else {
                        grid->addWidget(m_windows[c.id], c.row, c.column, c.rowSpan, c.columnSpan);
                        m_windows[c.id]->show();
                    }
                }
                // The same stretch of 1 for each row and column that ones() writes into the files.
                for (int k = 0; k < l.side; ++k) {
                    grid->setRowStretch(k, 1);
                    grid->setColumnStretch(k, 1);
                }
                grid->activate();
            }
        }
    }

    void bigFiles_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("500") << 500;
        QTest::newRow("1000") << 1000;
        QTest::newRow("2000") << 2000;
    }

    // QtTest finds the data by this name, so each test needs its own function even where the rows
    // are shared.
    void initBigFile_data() { bigFiles_data(); }
    void initBigFile()
    {
        QFETCH(int, entries);
        const QString path = m_dir.filePath(QStringLiteral("big%1.xml").arg(entries));
        writeFile(path, bigFile(entries));
        // The manager gets no windows and SplitNone, so that the result is about reading the file
        // and not about placing widgets.
        QWidget parent;
        // QtTest may call a test function several times for one row, so this keeps the memory
        // measurement to one per size.
        static QSet<int> measured;
        if (!measured.contains(entries)) {
            measured.insert(entries);
            // The peak is reset first, so that the later high-water mark belongs to this Init. The
            // figure printed is that mark less the resident size read here: 95 MB at the peak
            // after 40 MB before prints 55.
            BrenquilTest::resetPeakMemory(true);
            const double before = BrenquilTest::processMemoryMiB("VmRSS:");
            {
                WidgetLayoutMgr mgr;
                mgr.Init(path, &parent, {}, struSplitTypeData::SplitNone);
                // Entry 1 has type 1001 and 64 cells. Finding them shows that the file was really
                // read before its cost is reported.
                QCOMPARE(mgr.GetLayoutElementConfig(static_cast<Type>(1001))->Size(), 64);
            }
            qInfo("Init of %d entries (%.1f MB): peak RSS %.1f MB over %.1f MB before", entries,
                  QFileInfo(path).size() / 1048576.0, BrenquilTest::processMemoryMiB("VmHWM:") - before, before);
        }
        QBENCHMARK {
            WidgetLayoutMgr mgr;
            mgr.Init(path, &parent, {}, struSplitTypeData::SplitNone);
        }
    }

    void referenceReadBigFile_data() { bigFiles_data(); }
    void referenceReadBigFile()
    {
        QFETCH(int, entries);
        // A file name of its own, so neither test depends on what the other one leaves behind.
        const QString path = m_dir.filePath(QStringLiteral("ref%1.xml").arg(entries));
        writeFile(path, bigFile(entries));
        static QSet<int> measured;
        if (!measured.contains(entries)) {
            measured.insert(entries);
            BrenquilTest::resetPeakMemory(true);
            const double before = BrenquilTest::processMemoryMiB("VmRSS:");
            {
                // The store lives only in this block. The peak is kept by the system, so it can
                // still be read once the store is gone.
                LayoutElementMgr store;
                referenceRead(path, store);
                QCOMPARE(store.GetLayoutElementConfig(static_cast<Type>(1001))->Size(), 64);
            }
            qInfo("DOM walk of %d entries: peak RSS %.1f MB over %.1f MB before", entries,
                  BrenquilTest::processMemoryMiB("VmHWM:") - before, before);
        }
        QBENCHMARK {
            LayoutElementMgr store;
            referenceRead(path, store);
        }
    }

    // Reading must stay linear however the entries and cells are spread.
    void flatFiles_data()
    {
        QTest::addColumn<bool>("cells");
        QTest::addColumn<int>("count");
        // The second count is four times the first, so linear reading takes about four times as
        // long, whereas quadratic reading would take about sixteen times.
        for (int n : {25000, 100000}) {
            QTest::addRow("%d cells", n) << true << n;
            QTest::addRow("%d entries", n) << false << n;
        }
    }

    void initFlatFile_data() { flatFiles_data(); }
    void initFlatFile()
    {
        QFETCH(bool, cells);
        QFETCH(int, count);
        const QString path = m_dir.filePath(QStringLiteral("flat.xml"));
        writeFile(path, flatFile(cells, count));
        QWidget parent;
        QBENCHMARK {
            WidgetLayoutMgr mgr;
            mgr.Init(path, &parent, {}, struSplitTypeData::SplitNone);
        }
    }

    void referenceReadFlatFile_data() { flatFiles_data(); }
    void referenceReadFlatFile()
    {
        QFETCH(bool, cells);
        QFETCH(int, count);
        const QString path = m_dir.filePath(QStringLiteral("rflat.xml"));
        writeFile(path, flatFile(cells, count));
        QBENCHMARK {
            LayoutElementMgr store;
            referenceRead(path, store);
        }
    }

    // Save-as whose target is every second entry; the file is put back first.
    void saveAsBigFile_data() { bigFiles_data(); }
    void saveAsBigFile()
    {
        QFETCH(int, entries);
        // The original is never written to again; each pass works on a fresh copy of it.
        const QString original = m_dir.filePath(QStringLiteral("orig%1.xml").arg(entries));
        const QString target = m_dir.filePath(QStringLiteral("target%1.xml").arg(entries));
        writeFile(original, bigFile(entries));
        WidgetLayoutMgr mgr;
        QVERIFY(mgr.Init(m_standardPath, m_parent, m_windows, struSplitTypeData::SplitStandard17));
        // The first save removes all entries of type 201 but its own, so a second save to the same
        // file would have far less to do. The old target is removed first because QFile::copy()
        // does not overwrite. Both steps are part of the result here and in the reference.
        QBENCHMARK {
            QFile::remove(target);
            QFile::copy(original, target);
            QVERIFY(mgr.CustomLayoutConfigSaveAs(struSplitTypeData::SplitStandard17, struSplitTypeData::SplitCustom201,
                                                 target));
        }
    }

    void referenceSaveAsBigFile_data() { bigFiles_data(); }
    void referenceSaveAsBigFile()
    {
        QFETCH(int, entries);
        const QString original = m_dir.filePath(QStringLiteral("rorig%1.xml").arg(entries));
        const QString target = m_dir.filePath(QStringLiteral("rtarget%1.xml").arg(entries));
        writeFile(original, bigFile(entries));
        const Layout grid = makeLayout(struSplitTypeData::SplitStandard17, 8);
        // The same content that the manager reads for SplitStandard17 from the standard file: 64
        // windows, eight stretches each way and 64 cells. Both sides therefore write an equal
        // entry.
        LayoutElementConfig config;
        config.SetLayoutWndCount(64);
        config.SetLayoutRowstretch(QString::fromLatin1(ones(8)));
        config.SetLayoutColumnstretch(QString::fromLatin1(ones(8)));
        for (const struLayoutElementData& c : grid.cells)
            config.AddElementItem(c);
        QBENCHMARK {
            QFile::remove(target);
            QFile::copy(original, target);
            referenceSaveAs(config, struSplitTypeData::SplitCustom201, target);
        }
    }
};

BRENQUIL_TEST_MAIN(BenchWidgetLayoutMgr)
#include "bench_widgetlayoutmgr.moc"
