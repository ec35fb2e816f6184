/*
 * Measures loading, saving, searching and serialising XML through GenericDS and XmlParser against
 * Qt's DOM and stream classes. The set-up step generates three files in a temporary directory, and
 * the load and read tests take them by path, so it has to run first. The lookup and serialising
 * tests build their documents in memory instead, outside the measured blocks. Parsed trees for
 * serialising are cached in a hash shared by the rows and freed in the clean-up step. One test
 * logs resident memory rather than time.
 */
#include "TestFixture.h"

#include "core/GenericDS.h"
#include "core/XmlParser.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <malloc.h>

using morvu::GenericDS;

namespace {

// The test macros return from the enclosing function on failure, which is why this returns void. A
// failure is recorded but leaves only this function, and the caller carries on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // QCOMPARE wants both sides to have the same type, hence the cast to the qint64 that write()
    // returns.
    QCOMPARE(f.write(content), qint64(content.size()));
}

// Layout-file shaped, about 10 MB.
QByteArray layoutDocument(int targetBytes)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Layouts>\n";
    // The size is checked only between entries, so an entry is never cut short and the result runs
    // past the target by less than one entry plus the closing tag.
    for (int entry = 0; xml.size() < targetBytes; ++entry) {
        xml += "<ElementConfig><Name>Layout " + QByteArray::number(entry) + "</Name><Type>"
               + QByteArray::number(200 + entry % 6)
               + "</Type><WndSize>16</WndSize>"
                 "<RowStretch>1,1,1,1</RowStretch><ColumnStretch>1,1,1,1</ColumnStretch><ElementItems>";
        // Sixteen cells fill a 4 x 4 grid to match the four-value stretch lists: cell 6 lands in
        // row 1, column 2.
        for (int cell = 0; cell < 16; ++cell) {
            xml += "<Element row=\"" + QByteArray::number(cell / 4) + "\" column=\"" + QByteArray::number(cell % 4)
                   + "\" type=\"QWidget\" id=\"" + QByteArray::number(cell) + "\" columnSpan=\"1\" rowSpan=\"1\"/>";
        }
        xml += "</ElementItems></ElementConfig>\n";
    }
    xml += "</Layouts>\n";
    return xml;
}

// count elements with two attributes each under one root, 41 bytes each.
QByteArray attributeDocument(int count)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<root>\n";
    // The 64 spare bytes cover the declaration and the root tags, 37 bytes together, so appending
    // doesn't reallocate. The 41 bytes per element hold while the index fits in seven digits; a
    // longer one isn't cut by rightJustified.
    xml.reserve(count * 41 + 64);
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i).rightJustified(7, '0');
        xml += "<e a=\"" + n + "\" b=\"n" + n + "\">v" + n + "</e>\n";
    }
    xml += "</root>\n";
    return xml;
}

// Stops at the first element called name below root, as a caller would write it.
QDomElement depthFirst(const QDomElement& root, const QString& name)
{
    // A walk in document order that uses parent and sibling links instead of recursion, so depth
    // costs no call stack. The root itself is not tested, and a root without children gives a null
    // element.
    QDomNode n = root.firstChild();
    while (!n.isNull()) {
        if (n.isElement() && n.toElement().tagName() == name)
            return n.toElement();
        if (n.hasChildNodes()) {
            // Restarts the loop so that the first child is tested before any sibling of its
            // parent.
            n = n.firstChild();
            continue;
        }
        // Climbs from the last node of a branch until an ancestor has a next sibling. Stopping at
        // root keeps the search from running on into root's own siblings.
        while (n != root && n.nextSibling().isNull())
            n = n.parentNode();
        if (n == root)
            break;
        n = n.nextSibling();
    }
    return QDomElement();
}

// Serialises the tree with an explicit stack, so that a chain 100,000 elements deep doesn't
// exhaust the call stack. An element is opened when its frame is pushed and closed when the frame
// is popped, which keeps the tags balanced. The root must not be null.
QString writeWithStreamWriter(const XmlElement* root)
{
    QString out;
    QXmlStreamWriter writer(&out);
    struct Frame
    {
        const XmlElement* e;
        // Index of the child to visit next, kept so that the parent resumes where it left off once
        // a child is done.
        int next;
    };
    QVector<Frame> open;
    const auto start = [&writer](const XmlElement* e) {
        writer.writeStartElement(e->name());
        for (const XmlAttribute* a : e->attributes())
            writer.writeAttribute(a->name(), a->valueStr());
        // Text goes out before the child elements, whatever its place among them was.
        writer.writeCharacters(e->valueStr());
    };
    start(root);
    open.append({root, 0});
    while (!open.isEmpty()) {
        const QList<XmlElement*> children = open.last().e->children();
        if (open.last().next < children.size()) {
            // The index is advanced before the append below, since appending may move the frames
            // in memory. For the same reason no reference to the last frame is held across it.
            const XmlElement* child = children.at(open.last().next++);
            start(child);
            open.append({child, 0});
        } else {
            writer.writeEndElement();
            open.removeLast();
        }
    }
    return out;
}

} // namespace

class bench_Xml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void genericDsLoadSave();
    void qtDomLoadSave();
    void qtDomStreamLoadSave();

    void childByName_data();
    void childByName();

    void xmlParserRead();
    void qtDomRead();
    void qtDomStreamRead();
    void bareStreamReader();
    void readMemory();

    void toString_data();
    void toString();

private:
    // Removes the directory and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_layoutPath;
    QString m_attributesPath;
    QString m_smallAttributesPath;
    // Parsers by shape and size, such as "wide10000". The hash owns them, and the toString and
    // QXmlStreamWriter rows of one shape and size share an entry.
    QHash<QString, XmlParser*> m_trees;
};

void bench_Xml::initTestCase()
{
    m_layoutPath = m_dir.filePath(QStringLiteral("layouts.xml"));
    writeFile(m_layoutPath, layoutDocument(10 * 1024 * 1024));
    m_attributesPath = m_dir.filePath(QStringLiteral("attributes.xml"));
    // 500,000 elements of 41 bytes and 37 bytes around them make 20,500,037 bytes. The small file
    // below comes to 410,037.
    writeFile(m_attributesPath, attributeDocument(500000));
    m_smallAttributesPath = m_dir.filePath(QStringLiteral("small.xml"));
    writeFile(m_smallAttributesPath, attributeDocument(10000));
    qInfo("layout file %.1f MiB, attribute file %.1f MiB (500,000 elements), small file %.2f MiB",
          QFileInfo(m_layoutPath).size() / 1048576.0, QFileInfo(m_attributesPath).size() / 1048576.0,
          QFileInfo(m_smallAttributesPath).size() / 1048576.0);
}

void bench_Xml::cleanupTestCase()
{
    // Deletes the parsers but leaves their pointers in the hash, so nothing may read it after
    // this.
    qDeleteAll(m_trees);
}

// A new GenericDS is made in each iteration, so its set-up and destruction are measured along with
// the load and the save.
void bench_Xml::genericDsLoadSave()
{
    const QString out = m_dir.filePath(QStringLiteral("out-ds.xml"));
    QBENCHMARK {
        GenericDS ds;
        QVERIFY(ds.loadXML(m_layoutPath));
        QVERIFY(ds.SaveXML(out));
    }
}

// Namespace processing is off, and the declared encoding follows the stream's codec. The stream is
// declared after its file and so destroyed before it, which flushes the buffered text while the
// file is still open.
void bench_Xml::qtDomLoadSave()
{
    const QString out = m_dir.filePath(QStringLiteral("out-dom.xml"));
    QBENCHMARK {
        QDomDocument document;
        QFile in(m_layoutPath);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
        QVERIFY(document.setContent(&in, false));
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        document.save(stream, 0, QDomNode::EncodingFromTextStream);
    }
}

// The parser GenericDS uses, without its checks.
void bench_Xml::qtDomStreamLoadSave()
{
    // Saves exactly as the plain DOM test does, so the two differ only in how the document is
    // parsed. The reader's own namespace switch has to be set before parsing starts.
    const QString out = m_dir.filePath(QStringLiteral("out-dom2.xml"));
    QBENCHMARK {
        QDomDocument document;
        QFile in(m_layoutPath);
        QVERIFY(in.open(QIODevice::ReadOnly | QIODevice::Text));
        QXmlStreamReader reader(&in);
        reader.setNamespaceProcessing(false);
        QVERIFY(document.setContent(&reader, false));
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        document.save(stream, 0, QDomNode::EncodingFromTextStream);
    }
}

void bench_Xml::childByName_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("method");
    // Three shapes by three methods make nine rows. The shape is wrapped in a QByteArray because
    // two plain C strings can't be joined with +.
    for (const char* shape : {"flat", "nested", "first"}) {
        for (const char* method : {"GenericDS", "depth-first walk", "elementsByTagName"})
            QTest::newRow(QByteArray(shape) + " / " + method)
                << QString::fromLatin1(shape) << QString::fromLatin1(method);
    }
}

void bench_Xml::childByName()
{
    QFETCH(QString, shape);
    QFETCH(QString, method);
    // 100,000 elements; the one called "target" comes last in document order
    // ("first": first, the way the layout readers look up an entry's fields).
    QString xml = QStringLiteral("<root>");
    if (shape == QLatin1String("first")) {
        xml += QStringLiteral("<target/>");
        for (int i = 0; i < 99999; ++i)
            xml += QStringLiteral("<e/>");
    } else if (shape == QLatin1String("flat")) {
        for (int i = 0; i < 99999; ++i)
            xml += QStringLiteral("<e/>");
    } else {
        for (int g = 0; g < 9999; ++g)
            xml += QStringLiteral("<g><e><f/></e><e/><e><f/><f/><f/></e><e/></g>"); // 10 each
        // This last group is left open here. The target and the closing tag are added below, so
        // the target sits one level down at the very end.
        xml += QStringLiteral("<g><e/><e/><e/><e/><e/><e/><e/><e/>");
    }
    if (shape == QLatin1String("flat"))
        xml += QStringLiteral("<target/>");
    else if (shape == QLatin1String("nested"))
        xml += QStringLiteral("<target/></g>");
    xml += QStringLiteral("</root>");

    // Both trees are parsed from the same string before any measured block, so only the lookup is
    // timed.
    GenericDS ds;
    QVERIFY(ds.loadXmlString(xml));
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    const QString name = QStringLiteral("target");

    if (method == QLatin1String("GenericDS")) {
        QBENCHMARK {
            GenericDS found = ds.GetChildByName(name);
            QVERIFY(!found.isNodeEmpty());
        }
    } else if (method == QLatin1String("depth-first walk")) {
        QBENCHMARK {
            QVERIFY(!depthFirst(root, name).isNull());
        }
    } else {
        // The document has a single element of this name, so the first entry is the one the other
        // two methods find.
        QBENCHMARK {
            QVERIFY(!root.elementsByTagName(name).at(0).isNull());
        }
    }
}

// The parser lives inside the block, so freeing the tree counts as well as building it.
void bench_Xml::xmlParserRead()
{
    QBENCHMARK {
        XmlParser parser;
        QVERIFY(parser.read(m_attributesPath));
    }
}

void bench_Xml::qtDomRead()
{
    QBENCHMARK {
        QDomDocument document;
        QFile file(m_attributesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&file));
    }
}

// Namespace processing is on here, unlike in the load and save test that also goes through a
// stream reader.
void bench_Xml::qtDomStreamRead()
{
    QBENCHMARK {
        QDomDocument document;
        QFile file(m_attributesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QVERIFY(document.setContent(&reader, true));
    }
}

// Gives a floor for the tree builders: the same file is tokenised and its strings are copied out,
// but nothing is kept.
void bench_Xml::bareStreamReader()
{
    QBENCHMARK {
        QFile file(m_attributesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        int elements = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                // Counts the root too, hence 500,001 at the end. A parse error also ends the loop,
                // and the count is what would reveal it.
                ++elements;
                // The result is dropped on purpose of the measurement: converting to a QString
                // pays for the copy a tree builder would have to make.
                reader.name().toString();
                for (const QXmlStreamAttribute& a : reader.attributes()) {
                    a.name().toString();
                    a.value().toString();
                }
            } else if (reader.isCharacters() && !reader.isWhitespace()) {
                // Reached for element text such as "v0000001". The line breaks between elements
                // are whitespace and are skipped.
                reader.text().toString();
            }
        }
        QCOMPARE(elements, 500001);
    }
}

void bench_Xml::readMemory()
{
    // Hands free heap pages back to the system so that leftovers from earlier tests don't raise
    // the baseline. The same call between the stages below does this for the stage before.
    malloc_trim(0);
    const double base = BrenquilTest::processMemoryMiB("VmRSS:");
    {
        // The peak is reset at the start of each stage, or it would still show the highest value
        // of an earlier one. The braces destroy a stage's objects before the next trim.
        BrenquilTest::resetPeakMemory();
        XmlParser parser;
        QVERIFY(parser.read(m_attributesPath));
        qInfo("XmlParser::read of 20 MB: peak RSS %.0f MB above %.0f MB",
              BrenquilTest::processMemoryMiB("VmHWM:") - base, base);
    }
    malloc_trim(0);
    {
        BrenquilTest::resetPeakMemory();
        QDomDocument document;
        QFile file(m_attributesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(document.setContent(&file));
        qInfo("QDomDocument::setContent of 20 MB: peak RSS %.0f MB above base",
              BrenquilTest::processMemoryMiB("VmHWM:") - base);
    }
    malloc_trim(0);
    {
        BrenquilTest::resetPeakMemory();
        QFile file(m_attributesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        while (!reader.atEnd())
            reader.readNext();
        qInfo("bare QXmlStreamReader loop over 20 MB: peak RSS %.0f MB above base",
              BrenquilTest::processMemoryMiB("VmHWM:") - base);
    }
    malloc_trim(0);
    // A second baseline for the repeated reads, since the three stages above may have left memory
    // in use.
    const double before = BrenquilTest::processMemoryMiB("VmRSS:");
    // Held by pointer so that memory can be read both before and after its destruction.
    auto* parser = new XmlParser;
    QVERIFY(parser->read(m_smallAttributesPath));
    const double one = BrenquilTest::processMemoryMiB("VmRSS:") - before;
    // Starts at 1 because the read above was the first, which makes 200 in all. Reusing one parser
    // shows whether its memory grows with each read.
    for (int i = 1; i < 200; ++i)
        QVERIFY(parser->read(m_smallAttributesPath));
    const double after200 = BrenquilTest::processMemoryMiB("VmRSS:") - before;
    delete parser;
    // Read before the trim. Set against the last figure, taken after it, this separates memory
    // still in use from memory the allocator merely held on to.
    const double deleted = BrenquilTest::processMemoryMiB("VmRSS:") - before;
    malloc_trim(0);
    qInfo("one parser, 10,000-element file (%.2f MB): RSS +%.1f MB after 1 read, +%.0f MB after 200 reads, "
          "+%.1f MB after deleting the parser, +%.1f MB after malloc_trim",
          QFileInfo(m_smallAttributesPath).size() / 1048576.0, one, after200, deleted,
          BrenquilTest::processMemoryMiB("VmRSS:") - before);
}

void bench_Xml::toString_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("streamWriter");
    // Two writers by two wide and three deep sizes make ten rows. All toString rows come first, so
    // they are the ones that fill the tree cache.
    for (bool streamWriter : {false, true}) {
        const char* how = streamWriter ? "QXmlStreamWriter" : "toString";
        for (int size : {10000, 100000})
            QTest::newRow(QByteArray("wide ") + QByteArray::number(size) + " / " + how)
                << "wide" << size << streamWriter;
        for (int size : {1000, 10000, 100000})
            QTest::newRow(QByteArray("deep ") + QByteArray::number(size) + " / " + how)
                << "deep" << size << streamWriter;
    }
}

void bench_Xml::toString()
{
    QFETCH(QString, shape);
    QFETCH(int, size);
    QFETCH(bool, streamWriter);
    const QString key = shape + QString::number(size);
    // The tree is built by the first row that needs it, outside the measurement.
    if (!m_trees.contains(key)) {
        QString xml;
        if (shape == QLatin1String("wide")) {
            xml = QStringLiteral("<root>");
            // One arg() call replaces both %1 marks, so item 7 has id 7 and the text "value 7".
            // The escaped ampersand puts a character into the attribute that needs escaping again
            // on output.
            for (int i = 0; i < size; ++i)
                xml += QStringLiteral("<item id=\"%1\" kind=\"a&amp;b\">value %1</item>").arg(i);
            xml += QStringLiteral("</root>");
        } else {
            // Opens every item before closing any, giving a single chain in which item 0 is the
            // root and each other item is the only child of the one before.
            for (int i = 0; i < size; ++i)
                xml += QStringLiteral("<item id=\"%1\">").arg(i);
            for (int i = 0; i < size; ++i)
                xml += QStringLiteral("</item>");
        }
        auto* parser = new XmlParser;
        QVERIFY(parser->readContent(xml));
        // Stored only after the read has succeeded, so an entry found in the hash is a parsed
        // tree.
        m_trees.insert(key, parser);
    }
    const XmlElement* root = m_trees.value(key)->xmlTree()->root();
    if (streamWriter) {
        QBENCHMARK {
            QVERIFY(!writeWithStreamWriter(root).isEmpty());
        }
    } else {
        QBENCHMARK {
            QVERIFY(!root->toString().isEmpty());
        }
    }
}

BRENQUIL_TEST_MAIN(bench_Xml)
#include "bench_xml.moc"
