/*
 * Checks how layout entries are read from XML and written back. A reader test puts bytes into a
 * fresh temporary file, loads it into a GenericDS, copies the entries into a LayoutElementMgr and
 * compares the text from describe() with the expected lines, so order, blanks and numbers are
 * compared in one go. Content that opens but does not parse must give NoRoot, a path that cannot
 * be opened must give Unreadable. The writing tests match entries by type, remove them, append a
 * new one and send the saved document through the same reader.
 */
#include "TestFixture.h"

#include "core/GenericDS.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/LayoutFile_p.h"

#include <QFile>
#include <QTemporaryDir>

using namespace morvu;
using Type = struSplitTypeData::SplitType;

namespace {

// One line per stored layout, in store order:
// "type name wnd rows cols | kind id row column rowSpan columnSpan; ...".
QString describe(LayoutElementMgr& store)
{
    // Strings go in unquoted, so empty ones show up as extra blanks: "7  9   |" is type 7, an
    // empty name, 9 windows and two empty stretch lists.
    QVector<LayoutElementConfig*> configs;
    store.GetLayoutElementConfigs(configs);
    QStringList lines;
    for (LayoutElementConfig* c : configs) {
        // The chained arg() calls fill the lowest marker left, so names in the test data must hold
        // no percent signs. The two stretch strings go in through one call, which does not rescan
        // inserted text.
        QString line = QStringLiteral("%1 %2 %3 %4 %5 |")
                           .arg(int(c->GetLayoutSplitType()))
                           .arg(c->GetLayoutName())
                           .arg(c->GetLayoutWndCount())
                           .arg(c->GetLayoutRowstretch(), c->GetLayoutColumnstretch());
        for (const struLayoutElementData& e : *c->GetElementItems())
            line += QStringLiteral(" %1 %2 %3 %4 %5 %6;")
                        .arg(e.type)
                        .arg(e.id)
                        .arg(e.row)
                        .arg(e.column)
                        .arg(e.rowSpan)
                        .arg(e.columnSpan);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// The arguments are pasted in unescaped, which lets rows pass blanks, bad numbers or entity
// references. A null items leaves the ElementItems tag out, while "" is empty but not null and
// writes an empty ElementItems.
QByteArray entry(const QByteArray& type, const QByteArray& name = "N", const QByteArray& items = QByteArray())
{
    return "<ElementConfig><Name>" + name + "</Name><Type>" + type
           + "</Type><WndSize>4</WndSize>"
             "<RowStretch>1,1</RowStretch><ColumnStretch>1,1</ColumnStretch>"
           + (items.isNull() ? QByteArray() : "<ElementItems>" + items + "</ElementItems>") + "</ElementConfig>";
}

class LayoutFileTest : public QObject
{
    Q_OBJECT

public:
    // Returns an empty path if the file cannot be opened. The loader answers Unreadable to that,
    // so a caller expecting Ready or NoRoot fails instead of passing by accident.
    QString write(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("layout%1.xml").arg(++m_files));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The data may still be buffered here; the QFile destructor flushes and closes it on
        // return, before the caller loads the path.
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    // Not reset between rows or tests, so the directory they share gets a new name for each write:
    // layout1.xml, layout2.xml and so on.
    int m_files = 0;

private Q_SLOTS:
    void readerRules_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("stored");

        // The two cells list their attributes in different orders, yet describe() prints id, row,
        // column, rowSpan, columnSpan, so the first becomes "3 0 1 1 2". The stretch "1,,3" must
        // stay raw text with its empty middle part.
        QTest::newRow("full entry, any root name")
            << QByteArray(
                   "<?xml version=\"1.0\"?>\n<Anything>\n  <ElementConfig>\n    <Name>Two by two</Name>\n"
                   "    <Type>4</Type>\n    <WndSize>4</WndSize>\n    <RowStretch>2,1</RowStretch>\n"
                   "    <ColumnStretch>1,,3</ColumnStretch>\n    <ElementItems>\n"
                   "      <Element row=\"0\" column=\"1\" type=\"QWidget\" id=\"3\" columnSpan=\"2\" rowSpan=\"1\"/>\n"
                   "      <Element type=\"QSpacerItem\" row=\"1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\" id=\"-1\"/>\n"
                   "    </ElementItems>\n  </ElementConfig>\n</Anything>\n")
            << QStringLiteral("4 Two by two 4 2,1 1,,3 | QWidget 3 0 1 1 2; QSpacerItem -1 1 0 1 1;");
        // Blanks, a leading zero and a plus sign are accepted, so " 07 " is 7 and "+9" is 9. Text
        // with other characters, such as "4x" or "0x10", gives 0, as does a missing tag. A
        // negative type is kept. The three types differ, so no entry replaces another.
        QTest::newRow("type and window count as decimals")
            << QByteArray("<R><ElementConfig><Type> 07 </Type><WndSize>+9</WndSize></ElementConfig>"
                          "<ElementConfig><Type>4x</Type><WndSize>0x10</WndSize></ElementConfig>"
                          "<ElementConfig><Type>-3</Type></ElementConfig></R>")
            << QStringLiteral("7  9   |\n0  0   |\n-3  0   |");
        // Missing attributes read as 0, not as the -1 that a fresh struLayoutElementData holds. "
        // 2 " is trimmed to 2, while "a", "1.5" and 99999999999, which does not fit an int, give
        // 0. The tag name of a cell is not checked, so Cell counts too.
        QTest::newRow("cell attributes missing or not numeric")
            << QByteArray("<R><ElementConfig><Type>2</Type><ElementItems>"
                          "<Element/><Cell type=\"X\" id=\"a\" row=\" 2 \" column=\"1.5\" rowSpan=\"99999999999\"/>"
                          "</ElementItems></ElementConfig></R>")
            << QStringLiteral("2  0   |  0 0 0 0 0; X 0 2 0 0 0;");
        // Name and Type come from inside Meta because it stands first, so "late" is ignored.
        // Likewise the cells come from the ElementItems in Box, and the second list adds nothing.
        QTest::newRow("values found at any depth, first in document order")
            << QByteArray("<R><ElementConfig><Meta><Name>deep</Name><Type>5</Type></Meta><Name>late</Name>"
                          "<Box><ElementItems><Element type=\"QWidget\" id=\"1\"/></ElementItems></Box>"
                          "<ElementItems><Element type=\"late\"/></ElementItems></ElementConfig></R>")
            << QStringLiteral("5 deep 0   | QWidget 1 0 0 0 0;");
        // The lower-case tag and the entry inside Group must both be skipped, which leaves type 3
        // alone.
        QTest::newRow("only root children named exactly ElementConfig")
            << QByteArray("<R><elementconfig><Type>1</Type></elementconfig><Group>" + entry("2") + "</Group><Other/>"
                          + entry("3") + "</R>")
            << QStringLiteral("3 N 4 1,1 1,1 |");
        // The second 203 does not take over the place of the first: the order 203, 4, 203 is
        // stored as 4, 203.
        QTest::newRow("a later entry of a type wins and moves to the end")
            << QByteArray("<R>" + entry("203", "first") + entry("4") + entry("203", "second") + "</R>")
            << QStringLiteral("4 N 4 1,1 1,1 |\n203 second 4 1,1 1,1 |");
        QTest::newRow("no ElementItems, empty ElementItems")
            << QByteArray("<R>" + entry("1") + entry("2", "M", "") + "</R>")
            << QStringLiteral("1 N 4 1,1 1,1 |\n2 M 4 1,1 1,1 |");
        QTest::newRow("root without entries") << QByteArray("<R/>") << QString();
        // The bytes fc and df are two letters in ISO-8859-1 but not valid UTF-8, so the row passes
        // only if the declared encoding is followed.
        QTest::newRow("other declared encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R>" + entry("8", "Gr\xfc\xdf") + "</R>")
            << QStringLiteral("8 Gr\u00fc\u00df 4 1,1 1,1 |");
    }

    void readerRules()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, stored);
        GenericDS document;
        // The load result is checked first, so a failed load is not mistaken for an empty store.
        QCOMPARE(loadLayoutDocument(write(xml), document), LayoutDocument::Ready);
        LayoutElementMgr store;
        readLayoutEntries(document, store);
        QCOMPARE(describe(store), stored);
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        // The cut at 40 bytes falls just after the "<" that opens the closing Type tag, so the
        // text ends inside a tag.
        QTest::newRow("truncated") << QByteArray("<R>" + entry("4")).left(40);
        // The explicit length is needed because the first byte is zero and would otherwise end the
        // string at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01R>\x89PNG", 11);
        QTest::newRow("not well-formed") << QByteArray("<R><ElementConfig></R>");
        // All 1100 tags are closed properly, so nesting depth is the sole reason to refuse this
        // content.
        QTest::newRow("nested past the limit")
            << "<R>" + QByteArray("<a>").repeated(1100) + QByteArray("</a>").repeated(1100) + "</R>";
        // Each entity from l1 to l9 refers ten times to the one before it, so &l9; would grow to
        // 10^9 copies of "lol". The loader must refuse it without building that text.
        QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY l0 \"lol\">";
        for (int i = 1; i <= 9; ++i)
            laughs += "<!ENTITY l" + QByteArray::number(i) + " \""
                      + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
        QTest::newRow("entity expansion") << laughs + "]><R>" + entry("4", "&l9;") + "</R>";
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        GenericDS document;
        QCOMPARE(loadLayoutDocument(write(content), document), LayoutDocument::NoRoot);
        LayoutElementMgr store;
        // A document that failed to load may still be handed to the reader: it reports 0 entries
        // and leaves the store empty.
        QCOMPARE(readLayoutEntries(document, store), 0);
        QCOMPARE(store.Size(), 0);
    }

    void unreadable()
    {
        GenericDS document;
        QCOMPARE(loadLayoutDocument(m_dir.filePath(QStringLiteral("missing.xml")), document),
                 LayoutDocument::Unreadable);
        QCOMPARE(loadLayoutDocument(QString(), document), LayoutDocument::Unreadable);
        // A directory exists but cannot be opened as a file, so it counts as unreadable too.
        QCOMPARE(loadLayoutDocument(m_dir.path(), document), LayoutDocument::Unreadable);
    }

    void writerMatch_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("match");
        QTest::newRow("plain") << QByteArray("201") << 201 << true;
        QTest::newRow("other") << QByteArray("201") << 202 << false;
        QTest::newRow("blanks and leading zeros") << QByteArray(" 0201 ") << 201 << true;
        // The match differs from the reader here: the reader keeps "-3" as -3, but the match takes
        // "-1" as 0. The last row fits an unsigned read as well, since 4294967295 has the same 32
        // bits as -1.
        QTest::newRow("negative reads as 0") << QByteArray("-1") << 0 << true;
        QTest::newRow("negative is not the type") << QByteArray("-1") << -1 << false;
        QTest::newRow("not a number reads as 0") << QByteArray("4x") << 0 << true;
        // A null type still writes the tag, so this row tests an empty Type element.
        QTest::newRow("missing reads as 0") << QByteArray() << 0 << true;
        QTest::newRow("all bits") << QByteArray("4294967295") << -1 << true;
    }

    void writerMatch()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, wanted);
        QFETCH(bool, match);
        GenericDS document;
        QVERIFY(document.loadXmlString(QString::fromLatin1("<R>" + entry(type) + "</R>")));
        QCOMPARE(layoutEntryHasType(document.GetChild(0), static_cast<Type>(wanted)), match);
    }

    void writeAndReadBack()
    {
        LayoutElementConfig config;
        // The name and type set here must not reach the file: appendLayoutEntry takes both as
        // arguments, and the entry reads back as 201, not as "ignored" or 400.
        config.SetLayoutName(QStringLiteral("ignored"));
        config.SetLayoutSplitType(struSplitTypeData::SplitAdHoc400);
        // The odd values from here on, such as -5 windows and a stretch of " 2, x", must come back
        // unchanged, as the writer does not correct them.
        config.SetLayoutWndCount(-5);
        config.SetLayoutRowstretch(QStringLiteral(" 2, x"));
        config.SetLayoutColumnstretch(QString());
        struLayoutElementData a;
        a.type = QStringLiteral("QSpacerItem");
        a.row = 70;
        // The id, column and columnSpan of this cell are left unset and must be written as -1.
        a.rowSpan = -4;
        struLayoutElementData b;
        b.type = QStringLiteral("Odd kind");
        b.id = 3;
        b.column = 1;
        b.columnSpan = 2;
        config.AddElementItem(a);
        config.AddElementItem(b);

        GenericDS document;
        // Three entries of type 201 stand among two other tags, two of them side by side, so a
        // removal loop that skips the sibling after a removed node would be caught.
        QVERIFY(document.loadXmlString(
            QStringLiteral("<R><Keep/>%1%1<Keep2/>%1</R>").arg(QString::fromLatin1(entry("201")))));
        QCOMPARE(removeLayoutEntries(document, struSplitTypeData::SplitCustom201), 3);
        appendLayoutEntry(document, config, QStringLiteral("201"), struSplitTypeData::SplitCustom201);

        // Keep, Keep2 and the new entry: the others keep their order and the new one goes last.
        QCOMPARE(document.GetChildrenCount(), 3);
        QCOMPARE(document.GetChild(0).GetName(), QStringLiteral("Keep"));
        QCOMPARE(document.GetChild(1).GetName(), QStringLiteral("Keep2"));
        const GenericDS written = document.GetChild(2);
        QStringList tags;
        for (int i = 0; i < written.GetChildrenCount(); ++i)
            tags << written.GetChild(i).GetName();
        // The tag order is part of the format under test. ColumnStretch appears although its value
        // was a null string.
        QCOMPARE(tags, QStringList({"Name", "Type", "WndSize", "RowStretch", "ColumnStretch", "ElementItems"}));
        QCOMPARE(written.GetChild(5).GetChild(0).GetName(), QStringLiteral("Element"));

        // Through a file, as the readers see it: cells exactly as stored.
        const QString path = write("<R/>");
        // The file written just before merely supplies a path; saving must replace its content,
        // since one entry is read back.
        QVERIFY(document.SaveXML(path));
        GenericDS back;
        QCOMPARE(loadLayoutDocument(path, back), LayoutDocument::Ready);
        LayoutElementMgr store;
        QCOMPARE(readLayoutEntries(back, store), 1);
        // The two blanks after -5 are the separator and the leading blank of " 2, x"; the two
        // before the bar surround the empty column stretch.
        QCOMPARE(describe(store),
                 QStringLiteral("201 201 -5  2, x  | QSpacerItem -1 70 -1 -4 -1; Odd kind 3 -1 1 -1 2;"));
    }
};

} // namespace

BRENQUIL_TEST_MAIN(LayoutFileTest)
#include "tst_layoutfile.moc"
