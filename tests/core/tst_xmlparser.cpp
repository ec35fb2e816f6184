/*
 * Feeds XML from strings and scratch files to XmlParser and checks the resulting tree of elements
 * and attributes, the markup written back from it and the lifetime of the objects. Most tree
 * checks go through describe(), which flattens a tree into one string that can be compared with a
 * literal. A failed read returns null but may leave a partial root reachable through xmlTree(),
 * and the tests pin down how much of it is kept. Parsed objects belong to the parser, while
 * elements, lists and trees only point at each other.
 */
#include "TestFixture.h"

#include "core/XmlParser.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Returns true only if the file opened and the write accepted the whole content. The file is
// closed when f goes out of scope, so the data is flushed before a parser opens the path.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

QString chain(int depth, const QString& leafValue)
{
    QString xml;
    // Each level needs seven characters, three for the start tag and four for the end tag. Depth 2
    // with leaf x gives <a><a>x</a></a>, which is 2 * 7 + 1 = 15 characters.
    xml.reserve(depth * 7 + leafValue.size());
    for (int i = 0; i < depth; ++i)
        xml += QLatin1String("<a>");
    xml += leafValue;
    for (int i = 0; i < depth; ++i)
        xml += QLatin1String("</a>");
    return xml;
}

// Name, value, attributes and children, compared recursively without the call
// stack.
QString describe(const XmlElement* root)
{
    QString out;
    // Used as a stack, taking from the end. The root must not be null, since it is dereferenced at
    // once; callers with a possibly missing root check first.
    QList<const XmlElement*> pending{root};
    while (!pending.isEmpty()) {
        const XmlElement* e = pending.takeLast();
        // Each element becomes one bracket with name, value, attributes and child count. For
        // example <a>x<b>y</b>z</a> gives [a|xz|1][b|y|0].
        out += QLatin1Char('[') + e->name() + QLatin1Char('|') + e->valueStr();
        for (const XmlAttribute* a : e->attributes())
            out += QLatin1Char('|') + a->name() + QLatin1Char('=') + a->valueStr();
        // The child count is what fixes the nesting: without it, a child and a following sibling
        // would look the same in the flat string.
        out += QLatin1Char('|') + QString::number(e->children().size()) + QLatin1Char(']');
        const QList<XmlElement*> children = e->children();
        // Pushed in reverse so that the first child is taken next, which keeps the output in
        // document order.
        for (int i = children.size() - 1; i >= 0; --i)
            pending.append(children.at(i));
    }
    return out;
}

} // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once per
// row. Column names and types there must match the QFETCH calls in the test.
class tst_XmlParser : public QObject
{
    Q_OBJECT

private slots:
    void readFile();
    void readFailures_data();
    void readFailures();
    void unopenableFile();
    void textPlacement_data();
    void textPlacement();
    void toString_data();
    void toString();
    void roundTrip_data();
    void roundTrip();
    void secondReadReplacesRoot();
    void treeWithoutRoot();
    void elementListsAreNotOwned();
    void deepChain();
    void noExternalEntities();
    void parserOwnsWhatItReads();
};

void tst_XmlParser::readFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xml"));
    // The line breaks and indentation matter here: they are the only text directly inside a, and
    // its value is still expected to be empty.
    QVERIFY(writeFile(path, "<?xml version=\"1.0\"?>\n<a k=\"1\" j=\"&amp;2\">\n  <b>x</b>\n  <c>y</c>\n</a>\n"));
    XmlParser parser;
    XmlTree* tree = parser.read(path);
    QCOMPARE(tree, parser.xmlTree());
    XmlElement* a = tree->root();
    QVERIFY(a);
    QCOMPARE(a->name(), QStringLiteral("a"));
    QVERIFY(!a->parentElement());
    QVERIFY(a->valueStr().isEmpty());
    const QList<XmlAttribute*> attributes = a->attributes();
    QCOMPARE(attributes.size(), 2);
    QCOMPARE(attributes.at(0)->name(), QStringLiteral("k"));
    QCOMPARE(attributes.at(1)->name(), QStringLiteral("j"));
    QCOMPARE(attributes.at(1)->valueStr(), QStringLiteral("&2"));
    // The tree's element list holds the children of the root, not the root itself.
    const QList<XmlElement*> children = tree->elements();
    QCOMPARE(children.size(), 2);
    QCOMPARE(children.at(0)->name(), QStringLiteral("b"));
    QCOMPARE(children.at(0)->valueStr(), QStringLiteral("x"));
    QCOMPARE(children.at(0)->parentElement(), a);
    QCOMPARE(children.at(1)->valueStr(), QStringLiteral("y"));
    QCOMPARE(children.at(1)->parentElement(), a);
}

void tst_XmlParser::readFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("partial"); // root kept after the error, described

    // The wrong end tag comes after b and c are complete, so both are kept under a.
    QTest::newRow("syntax error") << QByteArray("<a><b>x</b><c></b></a>") << "[a||2][b|x|0][c||0]";
    // The input ends while a and c are still open. The start tag of c was read in full, so it is
    // kept with its attribute.
    QTest::newRow("truncated") << QByteArray("<a><b>x</b><c attr='1'>") << "[a||2][b|x|0][c||attr=1|0]";
    QTest::newRow("binary") << QByteArray("<a>\x01\x02\xff</a>", 9) << "";
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("declaration only") << QByteArray("<?xml version='1.0'?>") << "";
    QTest::newRow("comment only") << QByteArray("<!-- c -->") << "";
    // The error arises at the second root, and the first one remains.
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << "[a||0]";
    // The error lies in the start tag itself, so no element is created and there is no root to
    // keep.
    QTest::newRow("duplicate attribute") << QByteArray("<a x='1' x='2'/>") << "";
    // Qt takes any name characters after an attribute's prefix; no writer could put "1" back.
    QTest::newRow("attribute local name starts with a digit")
        << QByteArray("<p:r xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:1=\"a\" >2\"=\"a<q/><p:s xml:lang=\"en\"/></p:r>")
        << "";
    // The start tag of c is refused, so c never joins the tree and a reports one child only.
    QTest::newRow("attribute local name starts with a dot, below the root")
        << QByteArray("<a xmlns:p='u'><b/><c p:.x='1'/></a>") << "[a||1][b||0]";
    // Each entity from l1 to l9 repeats the previous one ten times, so l9 would expand to a
    // billion copies of lol. The read has to fail instead, leaving r without any text.
    QByteArray laughs = "<!DOCTYPE l [<!ENTITY l0 'lol'>";
    for (int i = 1; i <= 9; ++i)
        laughs += "<!ENTITY l" + QByteArray::number(i) + " '"
                  + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "'>";
    laughs += "]><r>&l9;</r>";
    QTest::newRow("billion laughs") << laughs << "[r||0]";
}

void tst_XmlParser::readFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, partial);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xml"));
    QVERIFY(writeFile(path, content));

    XmlParser fromFile;
    // Must come before the read it covers. It also acts as a check, because Qt Test fails the test
    // if the announced message never appears.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^XML error: .+")));
    QVERIFY(!fromFile.read(path));
    XmlElement* root = fromFile.xmlTree()->root();
    // An empty expected string stands for no root at all.
    QCOMPARE(root ? describe(root) : QString(), partial);

    XmlParser fromText;
    // One announcement covers one message, so the second parser needs its own.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^XML error: .+")));
    // Latin-1 turns each byte into the character with the same number, so the odd bytes of the
    // binary row reach the parser too. Only the failure is checked here, not the partial tree.
    QVERIFY(!fromText.readContent(QString::fromLatin1(content)));
}

void tst_XmlParser::unopenableFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QVERIFY(writeFile(file, "<a/>"));
    XmlParser parser;
    // The second path treats a regular file as a folder, so opening fails for a reason other than
    // a missing file.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.xml")), file + QStringLiteral("/below.xml")}) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to read XML file: .+")));
        QVERIFY(!parser.read(path));
    }
    QVERIFY(!parser.xmlTree()->root());
}

void tst_XmlParser::textPlacement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("tree");
    // Text after a child's end tag belongs to the open element, not the child.
    QTest::newRow("mixed content") << "<a>x<b>y</b>z</a>"
                                   << "[a|xz|1][b|y|0]";
    QTest::newRow("after last child") << "<a><b>y</b>z</a>"
                                      << "[a|z|1][b|y|0]";
    // Plain text, CDATA and a resolved entity are joined in order: p, <q>, & and r give p<q>&r.
    QTest::newRow("pieces add up") << "<a>p<![CDATA[<q>]]>&amp;r</a>"
                                   << "[a|p<q>&r|0]";
    // Text made of white space alone is dropped, both between elements and as the only content of
    // b.
    QTest::newRow("white space dropped") << "<a>\n  <b> </b>\n</a>"
                                         << "[a||1][b||0]";
    // A comment or processing instruction splits the text into pieces, but x and y still add up to
    // one value.
    QTest::newRow("comments ignored") << "<a>x<!-- c --><?p d?>y</a>"
                                      << "[a|xy|0]";
}

void tst_XmlParser::textPlacement()
{
    QFETCH(QString, xml);
    QFETCH(QString, tree);
    XmlParser parser;
    QVERIFY(parser.readContent(xml));
    QCOMPARE(describe(parser.xmlTree()->root()), tree);
}

void tst_XmlParser::toString_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("markup");
    // An empty element is written with a separate end tag, never in the short form.
    QTest::newRow("no content") << "<item/>"
                                << "<item></item>";
    QTest::newRow("attributes each after a blank") << "<a x='1' y='2'/>"
                                                   << "<a x=\"1\" y=\"2\"></a>";
    QTest::newRow("attribute escaped") << "<a x='&amp;&lt;&gt;&quot;'/>"
                                       << "<a x=\"&amp;&lt;&gt;&quot;\"></a>";
    // Quotes are escaped in text as well as in attributes, although XML requires it only inside a
    // quoted attribute.
    QTest::newRow("value escaped") << "<a>&amp;&lt;&gt;\"</a>"
                                   << "<a>&amp;&lt;&gt;&quot;</a>";
    // An element has a single value that is written ahead of its children, so the t between b and
    // c moves to the front.
    QTest::newRow("value before children") << "<a><b>1</b>t<c/></a>"
                                           << "<a>t<b>1</b><c></c></a>";
    // Guards against building the markup with QString::arg() in a way that would treat %1 from the
    // document as a place to fill.
    QTest::newRow("place markers literal") << "<a x='%1%2'>%1 %3</a>"
                                           << "<a x=\"%1%2\">%1 %3</a>";
}

void tst_XmlParser::toString()
{
    QFETCH(QString, xml);
    QFETCH(QString, markup);
    XmlParser parser;
    QVERIFY(parser.readContent(xml));
    QCOMPARE(parser.xmlTree()->root()->toString(), markup);
}

void tst_XmlParser::roundTrip_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("layout-like")
        << "<Layouts><ElementConfig><Name>A &amp; B</Name><ElementItems>"
           "<Element row='0' column='1' type='QWidget'/></ElementItems></ElementConfig></Layouts>";
    // The input contains an escaped ampersand followed by amp; so the value holds the literal text
    // &amp; and its ampersand must be escaped again on writing.
    QTest::newRow("markup in text") << "<a>&lt;b&gt;not an element&lt;/b&gt; &amp;amp; \"q\"</a>";
    // The apostrophe in w needs no escape on output, since attributes are written in double
    // quotes.
    QTest::newRow("markup in attributes") << "<a v='&lt;&amp;&quot;&gt;' w=\"'\"/>";
    // The CDATA section comes back as escaped text, so only its content has to survive, including
    // the spaces at both ends.
    QTest::newRow("CDATA") << "<a><![CDATA[ <x> & ]]></a>";
    QTest::newRow("non-ASCII") << QStringLiteral("<名前 属性='値'>Grüße €</名前>");
    QTest::newRow("mixed") << "<a>x<b>y</b>z<c k='1'>w</c></a>";
    QTest::newRow("prefixed attributes")
        << "<p:r xmlns:p='urn:p' p:a-1='x' p:_b='y' xml:lang='en'><p:s p:é='z'/></p:r>";
}

void tst_XmlParser::roundTrip()
{
    QFETCH(QString, xml);
    XmlParser first;
    QVERIFY(first.readContent(xml));
    // The first output, not the input, is the reference. Quotes, CDATA and the position of mixed
    // text may change on the first pass, but a second pass must change nothing more.
    const QString markup = first.xmlTree()->root()->toString();
    XmlParser second;
    QVERIFY(second.readContent(markup));
    QCOMPARE(describe(second.xmlTree()->root()), describe(first.xmlTree()->root()));
    QCOMPARE(second.xmlTree()->root()->toString(), markup);
}

void tst_XmlParser::secondReadReplacesRoot()
{
    XmlParser parser;
    QVERIFY(parser.readContent(QStringLiteral("<first><x>1</x></first>")));
    // These pointers are used again after the second read, which replaces the root but must not
    // delete the old elements.
    XmlElement* first = parser.xmlTree()->root();
    XmlElement* firstChild = first->children().value(0);
    QVERIFY(parser.readContent(QStringLiteral("<second/>")));
    QCOMPARE(parser.xmlTree()->root()->name(), QStringLiteral("second"));
    // The earlier elements stay valid objects while the parser lives.
    QCOMPARE(first->name(), QStringLiteral("first"));
    QCOMPARE(firstChild->valueStr(), QStringLiteral("1"));
    QCOMPARE(firstChild->parentElement(), first);
    // A failed read keeps the root it got before the error.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^XML error: .+")));
    // Both third and y are still open when the input ends, yet third has already taken the place
    // of second as root.
    QVERIFY(!parser.readContent(QStringLiteral("<third><y>")));
    QCOMPARE(parser.xmlTree()->root()->name(), QStringLiteral("third"));
}

void tst_XmlParser::treeWithoutRoot()
{
    XmlTree tree;
    QVERIFY(!tree.root());
    // Asking for elements without a root gives an empty list rather than following a null pointer.
    QVERIFY(tree.elements().isEmpty());
    XmlElement root(nullptr, QStringLiteral("r"), nullptr);
    XmlElement child(&root, QStringLiteral("c"), nullptr);
    // The constructor argument alone does not list the child; the comparison below expects it
    // exactly once after this call.
    root.addChild(&child);
    tree.setRoot(&root);
    QCOMPARE(tree.elements(), QList<XmlElement*>{&child});
}

void tst_XmlParser::elementListsAreNotOwned()
{
    // All elements and attributes here live on the stack, so any attempt by an element or tree to
    // delete them would be an error.
    XmlElement root(nullptr, QStringLiteral("r"), nullptr);
    XmlElement other(nullptr, QStringLiteral("o"), nullptr);
    XmlAttribute a(&root, QStringLiteral("a"), QStringLiteral("1"), nullptr);
    XmlAttribute b(&root, QStringLiteral("b"), QStringLiteral("2"), nullptr);
    root.setAttributes({&a});
    // A second call replaces the list instead of adding to it, and leaves the former attribute
    // alive.
    root.setAttributes({&b});
    QCOMPARE(root.attributes(), QList<XmlAttribute*>{&b});
    QCOMPARE(a.name(), QStringLiteral("a")); // still alive
    root.addChild(&other);
    // Adding a child does not set its parent element; that link comes from the constructor, which
    // was given null.
    QVERIFY(!other.parentElement());
    root.setValue(QStringLiteral("v"));
    QCOMPARE(root.toString(), QStringLiteral("<r b=\"2\">v<o></o></r>"));
    {
        XmlTree tree;
        tree.setRoot(&root);
    }
    QCOMPARE(root.name(), QStringLiteral("r")); // the tree did not delete it
}

void tst_XmlParser::deepChain()
{
    // Deep enough that one nested call per level would risk exhausting the call stack while
    // parsing, writing or deleting.
    const int depth = 100000;
    auto* parser = new XmlParser;
    QVERIFY(parser->readContent(chain(depth, QStringLiteral("&amp;"))));
    const XmlElement* e = parser->xmlTree()->root();
    // Starts at one to count the root itself, so the total equals the depth passed to chain().
    int levels = 1;
    while (!e->children().isEmpty()) {
        e = e->children().first();
        ++levels;
    }
    QCOMPARE(levels, depth);
    QCOMPARE(e->valueStr(), QStringLiteral("&"));
    const QString markup = parser->xmlTree()->root()->toString();
    // The leaf was read as a bare ampersand and is escaped again here, so the output matches the
    // input exactly.
    QCOMPARE(markup, chain(depth, QStringLiteral("&amp;")));
    // A QPointer becomes null when its object is destroyed, which shows that deleting the parser
    // reaches even the innermost element.
    QPointer<const XmlElement> deepest(e);
    delete parser;
    QVERIFY(deepest.isNull());
}

void tst_XmlParser::noExternalEntities()
{
    QTemporaryDir dir;
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeFile(secretPath, "TOPSECRET"));
    const QString url = QUrl::fromLocalFile(secretPath).toString();
    // Three ways to name an outside file: a general entity used in text, a parameter entity used
    // in the DTD, and an external DTD. Only %1 is replaced by arg(), so the percent signs of the
    // parameter entity stay as they are.
    const QStringList docs = {
        QStringLiteral("<!DOCTYPE r [<!ENTITY e SYSTEM \"%1\">]><r a='x'>[&e;]</r>").arg(url),
        QStringLiteral("<!DOCTYPE r [<!ENTITY % p SYSTEM \"%1\"> %p;]><r>x</r>").arg(url),
        QStringLiteral("<!DOCTYPE r SYSTEM \"%1\"><r>&e;</r>").arg(url),
    };
    for (const QString& doc : docs) {
        XmlParser parser;
        if (!parser.readContent(doc))
            continue; // refused outright is fine too
        // Writing out the whole tree covers values and attributes at every level, so file content
        // would show up wherever it had been inserted.
        const QString markup = parser.xmlTree()->root()->toString();
        QVERIFY2(!markup.contains(QLatin1String("TOPSECRET")), qPrintable(markup));
    }
}

void tst_XmlParser::parserOwnsWhatItReads()
{
    auto* parser = new XmlParser;
    QVERIFY(parser->readContent(QStringLiteral("<a x='1' y='2'><b z='3'/></a>")));
    QPointer<XmlElement> root(parser->xmlTree()->root());
    QPointer<XmlAttribute> attribute(root->attributes().first());
    QPointer<XmlTree> tree(parser->xmlTree());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^XML error: .+")));
    // The failed read adds c, d and one attribute, which the parser must own just like the objects
    // of the successful read.
    QVERIFY(!parser->readContent(QStringLiteral("<c w='4'><d>")));
    // Flat: the tree, 2 + 2 elements and 3 + 1 attributes, all direct children.
    QCOMPARE(parser->children().size(), 1 + 4 + 4);
    // This is the QObject parent, which decides ownership, and not parentElement(), which
    // describes the document.
    QCOMPARE(root->parent(), parser);
    // The qualified call is needed because the element's own children() hides the one from
    // QObject. Element b is a child in the document but not a QObject child of a, so deleting a
    // deep tree does not recurse from level to level.
    QCOMPARE(root->QObject::children().size(), 0);
    delete parser;
    QVERIFY(root.isNull());
    QVERIFY(attribute.isNull());
    QVERIFY(tree.isNull());
}

BRENQUIL_TEST_MAIN(tst_XmlParser)
#include "tst_xmlparser.moc"
