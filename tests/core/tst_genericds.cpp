/*
 * Checks GenericDS, a handle to one element of an XML document built on Qt's DOM. Handles share
 * that DOM: copies follow each other when one loads or creates a new root, while child handles
 * keep their own element but still print the shared document. The tests go from empty handles
 * through lookup and editing to loading and saving, and compare several results with QDomDocument
 * itself. Two differences run through them: files are read without namespace processing and
 * strings with it, and a failed parse empties the document when it came from a file but leaves it
 * unchanged when it came from a string.
 */
#include "TestFixture.h"

#include "core/GenericDS.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include <csignal>
#include <sys/resource.h>

using morvu::GenericDS;

namespace {

// Nests depth elements around a single character. A level costs seven bytes, three for the opening
// and four for the closing tag, so depth 2 gives 2 * 7 + 1 = 15 bytes, which is what gets
// reserved.
QByteArray deepDocument(int depth)
{
    QByteArray xml;
    xml.reserve(depth * 7 + 1);
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    xml += 'x';
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    return xml;
}

// Builds nested entities where each level names the one below ten times. lol1 stands for ten
// copies of lol, lol2 for a hundred, and lol9 for 10^9 copies, about three billion characters from
// a document of a few hundred bytes.
QByteArray billionLaughs()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n <!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += " <!ENTITY lol" + QByteArray::number(i) + " \"";
        // The first level refers to the entity without a number, since there is no lol0; the later
        // ones refer to level i - 1.
        for (int k = 0; k < 10; ++k)
            xml += (i == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(i - 1) + ";");
        xml += "\">\n";
    }
    xml += "]>\n<lolz>&lol9;</lolz>\n";
    return xml;
}

// Returns true only when the file opened and took all the bytes, so callers can wrap it in QVERIFY
// and stop in their own function.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// An unreadable file and an empty one give the same empty result, so callers compare with content
// that is not empty.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lowers the file-size limit with SIGXFSZ ignored, so a write past it fails with
// EFBIG even for root, who ignores permissions.
class ScopedFileSizeLimit
{
public:
    // The signal is ignored before the limit drops, because its default action would end the
    // process at the first oversized write. Only the soft limit is lowered; the hard one stays, so
    // a process without privileges may raise the soft limit again afterwards.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undone in reverse order: the old limit is back before the signal can act again. Both
    // settings are process-wide, so the object should live just around the call under test.
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// No slot relies on what another one left behind: each makes its own handles and, where files are
// needed, its own temporary folder.
class tst_GenericDS : public QObject
{
    Q_OBJECT

private slots:
    void defaultHandle();
    void createAsRoot();
    void createAsRootEmptiesFirst();
    void mixedContent();
    void childAccess_data();
    void childAccess();
    void childLookupsFollowChanges();
    void childByName_data();
    void childByName();
    void removeChildByName_data();
    void removeChildByName();
    void setValue_data();
    void setValue();
    void attributes();
    void copiesShareElementAndDocument();
    void childHandlesShareTheDom();
    void handlesOutliveEachOther();
    void loadXmlOpenFailures();
    void loadBadInput_data();
    void loadBadInput();
    void noExternalEntities();
    void nestingLimitOnCreate();
    void saveRoundTripUtf8();
    void saveRefusesRootless();
    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
    void saveKeepsDocumentType();
    void parsesLikeQtDom_data();
    void parsesLikeQtDom();
};

// A handle without an element must refuse every change tried here and answer each lookup with
// another empty handle, without crashing. A failed GetValue leaves the caller's string alone, and
// GetAttribute hands back the given default.
void tst_GenericDS::defaultHandle()
{
    GenericDS ds;
    QVERIFY(ds.isNodeEmpty());
    QCOMPARE(ds.GetChildrenCount(), 0);
    QVERIFY(ds.GetName().isEmpty());
    QVERIFY(!ds.SetValue(QStringLiteral("v")));
    QVERIFY(!ds.SetAttribute(QStringLiteral("a"), QStringLiteral("v")));
    QVERIFY(ds.CreateChild(QStringLiteral("c")).isNodeEmpty());
    QVERIFY(ds.GetChild(0).isNodeEmpty());
    QVERIFY(ds.GetChildByName(QStringLiteral("c")).isNodeEmpty());
    QVERIFY(!ds.hasChild(QStringLiteral("c")));
    QVERIFY(!ds.RemoveChild(0));
    QVERIFY(!ds.RemoveChild(QStringLiteral("c")));
    QString out = QStringLiteral("untouched");
    QVERIFY(!ds.GetValue(out));
    QCOMPARE(out, QStringLiteral("untouched"));
    QCOMPARE(ds.GetAttribute(QStringLiteral("a"), QStringLiteral("def")), QStringLiteral("def"));
    QVERIFY(ds.toString(1).isEmpty());
}

void tst_GenericDS::createAsRoot()
{
    GenericDS ds;
    QVERIFY(ds.CreateASRoot(QStringLiteral("Root")));
    QCOMPARE(ds.GetName(), QStringLiteral("Root"));
    const GenericDS item = ds.CreateChild(QStringLiteral("Item"));
    QCOMPARE(item.GetName(), QStringLiteral("Item"));
    // The declaration is part of the document that CreateASRoot sets up. The argument of toString
    // is the indent per level, one blank here; the tests use -1 where they want no line breaks
    // added.
    QCOMPARE(ds.toString(1), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n <Item/>\n</Root>\n"));
}

void tst_GenericDS::createAsRootEmptiesFirst()
{
    GenericDS ds;
    QVERIFY(ds.loadXmlString(QStringLiteral("<!DOCTYPE old><old><x/></old>")));
    const GenericDS copy = ds;
    // This element belongs to the tree that is about to be thrown away. Its toString must still
    // show the new document, because it prints the whole shared document and not the handle's own
    // element.
    const GenericDS child = ds.GetChild(0);
    QVERIFY(ds.CreateASRoot(QStringLiteral("New")));
    QVERIFY(ds.CreateASRoot(QStringLiteral("Root")));
    // One declaration and one root, nothing of the old document (doctype
    // included), and the copy moved along.
    QCOMPARE(ds.toString(-1), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root/>"));
    QCOMPARE(copy.GetName(), QStringLiteral("Root"));
    QCOMPARE(child.toString(-1), ds.toString(-1));
}

// The text between the elements has no index: c is the third node but child 1. GetValue reads that
// text, and SetValue replaces it in place, so u ends up between b and c.
void tst_GenericDS::mixedContent()
{
    GenericDS a;
    QVERIFY(a.loadXmlString(QStringLiteral("<a><b/>t<c/></a>")));
    QCOMPARE(a.GetChildrenCount(), 2);
    QCOMPARE(a.GetChild(1).GetName(), QStringLiteral("c"));
    QCOMPARE(a.GetValue(), QStringLiteral("t"));
    QVERIFY(a.SetValue(QStringLiteral("u")));
    QCOMPARE(a.toString(-1), QStringLiteral("<a><b/>u<c/></a>"));
    QVERIFY(a.hasChild(QStringLiteral("c")));
    QVERIFY(!a.hasChild(QStringLiteral("t")));
    QString out = QStringLiteral("untouched");
    // Element b has no text, which counts as failure and not as an empty value, so the output
    // string must keep its old content.
    QVERIFY(!a.GetChild(0).GetValue(out));
    QCOMPARE(out, QStringLiteral("untouched"));
}

// The parent has seven child nodes of which three are elements, so b is the fourth node but has
// index 1. The last column is the document after the removal and is empty where the index is
// invalid.
void tst_GenericDS::childAccess_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("afterRemove");
    // Text, comments, processing instructions and CDATA are not counted.
    QTest::newRow("first") << 0 << "a"
                           << "<r>t<!--c--><b/><?p x?><![CDATA[d]]><c/></r>";
    QTest::newRow("middle") << 1 << "b"
                            << "<r>t<a/><!--c--><?p x?><![CDATA[d]]><c/></r>";
    QTest::newRow("last") << 2 << "c"
                          << "<r>t<a/><!--c--><b/><?p x?><![CDATA[d]]></r>";
    QTest::newRow("past the end") << 3 << ""
                                  << "";
    QTest::newRow("negative") << -1 << ""
                              << "";
}

void tst_GenericDS::childAccess()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, afterRemove);
    const QString xml = QStringLiteral("<r>t<a/><!--c--><b/><?p x?><![CDATA[d]]><c/></r>");
    GenericDS ds;
    QVERIFY(ds.loadXmlString(xml));
    QCOMPARE(ds.GetChildrenCount(), 3);
    GenericDS child = ds.GetChild(index);
    QCOMPARE(child.GetName(), name);
    // An empty name in the row stands for an index outside 0 to 2. Then the handle is empty,
    // RemoveChild returns false and the document must match the input.
    QCOMPARE(child.isNodeEmpty(), name.isEmpty());
    QCOMPARE(ds.RemoveChild(index), !name.isEmpty());
    // Qt puts a line break after comments and instructions even at indent -1.
    QCOMPARE(ds.toString(-1).remove(QLatin1Char('\n')), name.isEmpty() ? xml : afterRemove);
}

void tst_GenericDS::childLookupsFollowChanges()
{
    // Lookups by index resume from earlier ones; after any change, through any
    // handle or on another element, they must answer for the document as it is.
    GenericDS ds;
    QVERIFY(ds.loadXmlString(QStringLiteral("<r><a/><b><x/><y/></b><!--n--><c/><d/><e/></r>")));
    GenericDS other = ds;
    GenericDS b = ds.GetChild(1);
    QCOMPARE(ds.GetChild(2).GetName(), QStringLiteral("c"));
    QCOMPARE(b.GetChild(1).GetName(), QStringLiteral("y"));
    // The children were a, b, c, d, e. With a gone through another handle, index 2 moves from c to
    // d. A remembered position that ignored the change would still answer c.
    QVERIFY(other.RemoveChild(0));
    QCOMPARE(ds.GetChild(2).GetName(), QStringLiteral("d"));
    QCOMPARE(ds.GetChild(3).GetName(), QStringLiteral("e"));
    QVERIFY(other.RemoveChild(QStringLiteral("c")));
    QCOMPARE(ds.GetChild(1).GetName(), QStringLiteral("d"));
    QVERIFY(ds.GetChild(3).isNodeEmpty());
    ds.CreateChild(QStringLiteral("f"));
    QCOMPARE(ds.GetChild(3).GetName(), QStringLiteral("f"));
    // Asks for a lower index right after a higher one, so a lookup must also work when it cannot
    // simply go on from the last position.
    QCOMPARE(ds.GetChild(2).GetName(), QStringLiteral("e"));
    ds.CreateChild(QStringLiteral("g"));
    // The element had no text, so this appends a text node behind g. It must not shift the element
    // indexes: b, d, e, f, g keep 0 to 4.
    QVERIFY(ds.SetValue(QStringLiteral("text")));
    QCOMPARE(ds.GetChild(4).GetName(), QStringLiteral("g"));
    QVERIFY(ds.RemoveChild(4));
    // Changes the children of b and not those of the root. Afterwards y has moved to index 0 under
    // b, while b itself is still child 0 of the root.
    QVERIFY(b.RemoveChild(0));
    QCOMPARE(b.GetChild(0).GetName(), QStringLiteral("y"));
    QVERIFY(b.GetChild(1).isNodeEmpty());
    QCOMPARE(ds.GetChild(0).GetName(), QStringLiteral("b"));

    // Removing while walking: every child but "b" and "e" goes.
    int count = ds.GetChildrenCount();
    // The index advances only when nothing was removed, because the next child slides into the
    // freed place. From b, d, e, f: b stays, d goes, e is now at 1 and stays, f at 2 goes, and the
    // loop ends with count 2.
    for (int i = 0; i < count;) {
        const QString name = ds.GetChild(i).GetName();
        if (name != QLatin1String("b") && name != QLatin1String("e") && ds.RemoveChild(i)) {
            --count;
            continue;
        }
        ++i;
    }
    QCOMPARE(ds.GetChildrenCount(), 2);
    QCOMPARE(ds.GetChild(1).GetName(), QStringLiteral("e"));

    QVERIFY(other.loadXmlString(QStringLiteral("<s><p/><q/></s>")));
    // Loading through the copy moves this handle too, so nothing remembered about the old tree may
    // be used for the new one.
    QCOMPARE(ds.GetChild(1).GetName(), QStringLiteral("q"));
    QVERIFY(ds.GetChild(2).isNodeEmpty());
}

// The search covers all descendants in document order, parents before their children, and leaves
// out the element it starts from. Each element carries an id to show which one was found; an empty
// id in the last column means that no match is expected.
void tst_GenericDS::childByName_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("document order, deeper first") << "<r><a><x id='1'/></a><x id='2'/></r>"
                                                  << "x"
                                                  << "1";
    QTest::newRow("current element excluded") << "<x id='0'><y/></x>"
                                              << "x"
                                              << "";
    QTest::newRow("nested in itself") << "<x id='0'><x id='1'><x id='2'/></x></x>"
                                      << "x"
                                      << "1";
    // From c there is nothing further down or beside it, so the search has to climb past b and a,
    // two levels, before it reaches d.
    QTest::newRow("after a finished subtree") << "<r><a><b><c/></b></a><d id='3'/></r>"
                                              << "d"
                                              << "3";
    QTest::newRow("deep") << "<r><a><b><c id='4'/></b></a></r>"
                          << "c"
                          << "4";
    QTest::newRow("among other nodes") << "<r>t<!--x--><?x y?><x id='5'/></r>"
                                       << "x"
                                       << "5";
    QTest::newRow("missing") << "<r><a><b/></a></r>"
                             << "z"
                             << "";
    QTest::newRow("no children") << "<r/>"
                                 << "r"
                                 << "";
    // Namespaces are processed for text: matched by local name, as Qt does.
    QTest::newRow("prefixed name") << "<r xmlns:p='u'><p:a id='6'/></r>"
                                   << "p:a"
                                   << "";
    QTest::newRow("local name") << "<r xmlns:p='u'><p:a id='6'/></r>"
                                << "a"
                                << "6";
    QTest::newRow("no wildcard") << "<r><a id='7'/></r>"
                                 << "*"
                                 << "";
    QTest::newRow("empty name") << "<r><a id='8'/></r>"
                                << ""
                                << "";
}

void tst_GenericDS::childByName()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QString, id);
    GenericDS ds;
    QVERIFY(ds.loadXmlString(xml));
    GenericDS found = ds.GetChildByName(name);
    QCOMPARE(found.isNodeEmpty(), id.isEmpty());
    QCOMPARE(found.GetAttribute(QStringLiteral("id"), QString()), id);

    // The same answer as Qt's full descendant list.
    QDomDocument reference;
    // Namespace processing is switched on because loadXmlString uses it as well. Without it the
    // prefixed rows would be compared by different names.
    QVERIFY(reference.setContent(xml, true));
    const QDomNodeList all = reference.documentElement().elementsByTagName(name);
    QCOMPARE(all.isEmpty() ? QString() : all.at(0).toElement().attribute(QStringLiteral("id")), id);

    // The handle works on the same DOM.
    if (!id.isEmpty()) {
        found.CreateChild(QStringLiteral("added"));
        QVERIFY(ds.toString(-1).contains(QLatin1String("<added/>")));
    }
}

// A removal happens only if the first match in document order is a direct child. With two direct
// matches just the first one goes.
void tst_GenericDS::removeChildByName_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("after");
    QTest::newRow("direct child") << "<r><a/><b/></r>"
                                  << "b" << true << "<r><a/></r>";
    QTest::newRow("first of two") << "<r><b id='1'/><b id='2'/></r>"
                                  << "b" << true << "<r><b id=\"2\"/></r>";
    QTest::newRow("grandchild") << "<r><a><b/></a></r>"
                                << "b" << false << "<r><a><b/></a></r>";
    // The first b found is the grandchild, so the call returns false and removes nothing, although
    // a direct child of that name follows.
    QTest::newRow("deep first, direct later") << "<r><a><b/></a><b/></r>"
                                              << "b" << false << "<r><a><b/></a><b/></r>";
    QTest::newRow("missing") << "<r><a/></r>"
                             << "z" << false << "<r><a/></r>";
    QTest::newRow("no children") << "<r/>"
                                 << "r" << false << "<r/>";
}

void tst_GenericDS::removeChildByName()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QFETCH(QString, after);
    GenericDS ds;
    QVERIFY(ds.loadXmlString(xml));
    QCOMPARE(ds.RemoveChild(name), removed);
    QCOMPARE(ds.toString(-1), after);
}

// The first text or CDATA node among the children is the one replaced; later text stays. If there
// is none, a new text node is appended after the existing children.
void tst_GenericDS::setValue_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("after");
    QTest::newRow("replaces the text") << "<r>old</r>"
                                       << "<r>new &amp; &lt;x</r>";
    QTest::newRow("first text only") << "<r><a/>one<b/>two</r>"
                                     << "<r><a/>new &amp; &lt;x<b/>two</r>";
    // The node remains CDATA, so the ampersand and the less-than sign are written as they are. The
    // rows with ordinary text show them escaped.
    QTest::newRow("CDATA counts as text") << "<r><![CDATA[old]]></r>"
                                          << "<r><![CDATA[new & <x]]></r>";
    QTest::newRow("appends when none") << "<r><a/></r>"
                                       << "<r><a/>new &amp; &lt;x</r>";
    QTest::newRow("empty element") << "<r/>"
                                   << "<r>new &amp; &lt;x</r>";
}

void tst_GenericDS::setValue()
{
    QFETCH(QString, xml);
    QFETCH(QString, after);
    GenericDS ds;
    QVERIFY(ds.loadXmlString(xml));
    QVERIFY(ds.SetValue(QStringLiteral("new & <x")));
    QCOMPARE(ds.toString(-1), after);
    // Escaping exists only in the written form: the value reads back exactly as it was set,
    // whichever kind of node holds it.
    QCOMPARE(ds.GetValue(), QStringLiteral("new & <x"));
}

void tst_GenericDS::attributes()
{
    GenericDS ds;
    QVERIFY(ds.loadXmlString(QStringLiteral("<r a='1'/>")));
    QCOMPARE(ds.GetAttribute(QStringLiteral("a"), QStringLiteral("d")), QStringLiteral("1"));
    QCOMPARE(ds.GetAttribute(QStringLiteral("b"), QStringLiteral("d")), QStringLiteral("d"));
    // The quotes are stored as plain characters and become entities when the document is written.
    QVERIFY(ds.SetAttribute(QStringLiteral("b"), QStringLiteral("\"2\"")));
    QCOMPARE(ds.GetAttribute(QStringLiteral("b"), QString()), QStringLiteral("\"2\""));
    QVERIFY(ds.toString(-1).contains(QLatin1String("b=\"&quot;2&quot;\"")));
}

void tst_GenericDS::copiesShareElementAndDocument()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.xml"));
    QVERIFY(writeFile(path, "<fromFile/>"));

    GenericDS original;
    QVERIFY(original.loadXmlString(QStringLiteral("<a/>")));
    GenericDS copy(original);
    GenericDS assigned;
    assigned = original;

    // From here on each handle in turn replaces the content, by file, by string and by new root,
    // and the others must follow. It makes no difference whether a handle was copied by
    // construction or by assignment.
    QVERIFY(copy.loadXML(path));
    QCOMPARE(original.GetName(), QStringLiteral("fromFile"));
    QCOMPARE(assigned.GetName(), QStringLiteral("fromFile"));
    QVERIFY(assigned.loadXmlString(QStringLiteral("<b/>")));
    QCOMPARE(original.GetName(), QStringLiteral("b"));
    QVERIFY(original.CreateASRoot(QStringLiteral("R")));
    QCOMPARE(copy.GetName(), QStringLiteral("R"));

    // Also on a document that had no content when the copy was made.
    GenericDS empty;
    GenericDS emptyCopy = empty;
    QVERIFY(emptyCopy.loadXmlString(QStringLiteral("<late/>")));
    QCOMPARE(empty.GetName(), QStringLiteral("late"));
}

void tst_GenericDS::childHandlesShareTheDom()
{
    GenericDS root;
    QVERIFY(root.loadXmlString(QStringLiteral("<r><k/></r>")));
    GenericDS child = root.GetChild(0);
    GenericDS created = root.CreateChild(QStringLiteral("n"));
    QCOMPARE(root.toString(-1), QStringLiteral("<r><k/><n/></r>"));

    // Their own elements: loading through them moves only them, but the DOM
    // they load into is the one the root handle shows.
    QVERIFY(child.loadXmlString(QStringLiteral("<z/>")));
    QCOMPARE(child.GetName(), QStringLiteral("z"));
    // The element r is no longer part of the document, yet it stays alive because handles still
    // refer to it, and they keep their names. What root prints is the shared document, now z.
    QCOMPARE(root.GetName(), QStringLiteral("r"));
    QCOMPARE(created.GetName(), QStringLiteral("n"));
    QCOMPARE(root.toString(-1), QStringLiteral("<z/>"));

    // On a document without content, CreateChild shares the document reference
    // itself, GetChild (nothing found) a new document of its own.
    GenericDS blank;
    GenericDS viaCreate = blank.CreateChild(QStringLiteral("x"));
    GenericDS viaGet = blank.GetChild(0);
    QVERIFY(viaCreate.isNodeEmpty());
    QVERIFY(viaGet.loadXmlString(QStringLiteral("<own/>")));
    QVERIFY(blank.toString(-1).isEmpty());
    QVERIFY(viaCreate.loadXmlString(QStringLiteral("<shared/>")));
    QCOMPARE(blank.toString(-1), QStringLiteral("<shared/>"));
    // The shared document has content now, but this handle never got an element of its own, so it
    // still counts as empty while toString shows the new root.
    QVERIFY(blank.isNodeEmpty());
}

// The handle that loaded the document is destroyed at the end of the inner block. The child must
// keep the whole DOM alive and not just its own subtree, so both editing and printing from the
// root r still work.
void tst_GenericDS::handlesOutliveEachOther()
{
    GenericDS child;
    {
        GenericDS root;
        QVERIFY(root.loadXmlString(QStringLiteral("<r><k><m>v</m></k></r>")));
        child = root.GetChildByName(QStringLiteral("k"));
    }
    QCOMPARE(child.GetChild(0).GetValue(), QStringLiteral("v"));
    QVERIFY(!child.CreateChild(QStringLiteral("new")).isNodeEmpty());
    QCOMPARE(child.toString(-1), QStringLiteral("<r><k><m>v</m><new/></k></r>"));
}

// Here loadXML returns false because the file cannot be opened. It does not report parse errors
// this way, as the tests with damaged files show, so callers need isNodeEmpty to detect those.
void tst_GenericDS::loadXmlOpenFailures()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    QVERIFY(writeFile(file, "<r/>"));
    GenericDS ds;
    QVERIFY(!ds.loadXML(QString()));
    QTest::ignoreMessage(QtWarningMsg, "QFSFileEngine::open: No file name specified");
    QVERIFY(!ds.loadXML(QLatin1String("")));
    QVERIFY(!ds.loadXML(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(!ds.loadXML(dir.path()));
    QVERIFY(!ds.loadXML(file + QStringLiteral("/below-a-file.xml")));
    QVERIFY(ds.isNodeEmpty());
    // After all the failures the same handle must still be able to load a good file.
    QVERIFY(ds.loadXML(file));
    QCOMPARE(ds.GetName(), QStringLiteral("r"));
}

// The file and the string results have columns of their own since the two can differ. The root
// column is the expected element name, and is empty when neither way parses.
void tst_GenericDS::loadBadInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fileParses");
    QTest::addColumn<bool>("stringParses");
    QTest::addColumn<QString>("root");

    QTest::newRow("well-formed") << QByteArray("<r><a/>t</r>") << true << true << "r";
    QTest::newRow("truncated") << QByteArray("<r><a>text</a><b attr='1'>") << false << false << "";
    // The length is given because the bytes include a NUL, where the constructor taking only a
    // string would stop.
    QByteArray binary("<r>\x00\x01\xff\xfe</r>", 12);
    QTest::newRow("binary") << binary << false << false << "";
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>") << false << false << "";
    QTest::newRow("comment only") << QByteArray("<!-- nothing -->") << false << false << "";
    QTest::newRow("empty") << QByteArray() << false << false << "";
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << false << false << "";
    QTest::newRow("duplicate attribute") << QByteArray("<a b='1' b='2'/>") << false << false << "";
    QTest::newRow("billion laughs") << billionLaughs() << false << false << "";
    // Marks the nesting limit from both sides: 1024 elements inside each other are accepted, one
    // more is refused. The row with 100000 levels checks that a far deeper document is turned down
    // cleanly too.
    QTest::newRow("1024 levels") << deepDocument(1024) << true << true << "a";
    QTest::newRow("1025 levels") << deepDocument(1025) << false << false << "";
    QTest::newRow("100000 levels") << deepDocument(100000) << false << false << "";
    // Namespaces are processed only for text.
    QTest::newRow("undeclared prefix") << QByteArray("<x:a/>") << true << false << "x:a";
}

void tst_GenericDS::loadBadInput()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fileParses);
    QFETCH(bool, stringParses);
    QFETCH(QString, root);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xml"));
    QVERIFY(writeFile(path, content));

    const QString before = QStringLiteral("<keep><x/></keep>");
    {
        GenericDS ds;
        QVERIFY(ds.loadXmlString(before));
        const GenericDS other = ds.GetChild(0); // another reference to the same DOM
        // True for every row, the damaged ones included, since the file itself can be opened.
        // Whether parsing worked shows in the next check.
        QVERIFY(ds.loadXML(path));
        QCOMPARE(ds.isNodeEmpty(), !fileParses);
        QCOMPARE(ds.GetName(), fileParses ? root : QString());
        if (!fileParses) {
            // Nothing of a partial parse or the old content is left for anyone.
            QVERIFY(other.toString(-1).isEmpty());
            QCOMPARE(ds.GetChildrenCount(), 0);
            // The handle lost its element together with the old content, so there is nothing left
            // to set a value on.
            QVERIFY(!ds.SetValue(QStringLiteral("v")));
        }
        QCOMPARE(ds.toString(0).isEmpty(), !fileParses);
    }
    {
        GenericDS ds;
        QVERIFY(ds.loadXmlString(before));
        const GenericDS other = ds.GetChild(0);
        QCOMPARE(ds.loadXmlString(QString::fromUtf8(content)), stringParses);
        if (stringParses) {
            QCOMPARE(ds.GetName(), root);
        } else {
            // A failed parse leaves everything as it was.
            QCOMPARE(ds.GetName(), QStringLiteral("keep"));
            // The second handle shares the DOM and would show it if a failed parse had touched the
            // old tree.
            QCOMPARE(other.toString(-1), before);
            QCOMPARE(ds.GetChildrenCount(), 1);
        }
    }
}

void tst_GenericDS::noExternalEntities()
{
    QTemporaryDir dir;
    const QString secretPath = dir.filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeFile(secretPath, "TOPSECRET"));
    const QByteArray url = QUrl::fromLocalFile(secretPath).toEncoded();
    // Three ways a document can point to another file: an entity used in the content, a parameter
    // entity used inside the DTD, and an external DTD. In none of them may the content of the
    // named file appear in the result.
    const QList<QByteArray> docs = {
        "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + url + "\">]><r>&e;</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]><r>x</r>",
        "<!DOCTYPE r SYSTEM \"" + url + "\"><r>x</r>",
    };
    for (const QByteArray& doc : docs) {
        const QString path = dir.filePath(QStringLiteral("doc.xml"));
        QVERIFY(writeFile(path, doc));
        GenericDS fromFile;
        QVERIFY(fromFile.loadXML(path));
        GenericDS fromText;
        // The return value is not checked, because this test accepts a refusal as well; what
        // matters is that the text of the other file never shows up.
        fromText.loadXmlString(QString::fromUtf8(doc));
        for (const GenericDS& ds : {fromFile, fromText}) {
            QVERIFY(!ds.toString(0).contains(QLatin1String("TOPSECRET")));
            QVERIFY(!ds.GetValue().contains(QLatin1String("TOPSECRET")));
        }
    }
}

void tst_GenericDS::nestingLimitOnCreate()
{
    GenericDS root;
    QVERIFY(root.CreateASRoot(QStringLiteral("a")));
    GenericDS current = root;
    // The root is level 1 and the loop adds 1023 more, which makes 1024. The next CreateChild must
    // return an empty handle, the same limit that loading has.
    for (int depth = 1; depth < 1024; ++depth) {
        current = current.CreateChild(QStringLiteral("a"));
        QVERIFY(!current.isNodeEmpty());
    }
    QVERIFY(current.CreateChild(QStringLiteral("a")).isNodeEmpty());
    // Text does not count as a level, so the innermost element can still take a value.
    QVERIFY(current.SetValue(QStringLiteral("deepest")));
    // The deepest document there can be is written and read back.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.xml"));
    QVERIFY(root.SaveXML(path));
    GenericDS back;
    QVERIFY(back.loadXML(path));
    GenericDS deepest = back;
    // Walks down while there is exactly one child element. The innermost one holds only text, so
    // its count is 0 and the loop stops there.
    while (deepest.GetChildrenCount() == 1)
        deepest = deepest.GetChild(0);
    QCOMPARE(deepest.GetValue(), QStringLiteral("deepest"));
    QCOMPARE(back.toString(0).count(QLatin1String("<a>")), 1024);
}

void tst_GenericDS::saveRoundTripUtf8()
{
    // Whatever the local code page, the file is UTF-8.
    QTextCodec* const previous = QTextCodec::codecForLocale();
    // This codec is process-wide and is put back after saving. Latin-1 has neither the euro sign
    // nor the Japanese characters in the text, so they would be lost if the save used the local
    // encoding.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    const QString text = QStringLiteral("Grüße € 名前");
    {
        GenericDS ds;
        QVERIFY(ds.CreateASRoot(QStringLiteral("Root")));
        GenericDS item = ds.CreateChild(QStringLiteral("Item"));
        QVERIFY(item.SetValue(text));
        QVERIFY(item.SetAttribute(QStringLiteral("name"), text));
        QVERIFY(ds.SaveXML(path));
    }
    QTextCodec::setCodecForLocale(previous);

    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    // The document already has a declaration from CreateASRoot, and saving must not put a second
    // one in front of it.
    QCOMPARE(bytes.count("<?xml"), 1);
    QVERIFY(bytes.contains(text.toUtf8()));
    GenericDS back;
    QVERIFY(back.loadXML(path));
    QCOMPARE(back.GetChildByName(QStringLiteral("Item")).GetValue(), text);
    QCOMPARE(back.GetChild(0).GetAttribute(QStringLiteral("name"), QString()), text);
    // Editing and saving again replaces the file.
    QVERIFY(back.GetChild(0).SetValue(QStringLiteral("second")));
    QVERIFY(back.SaveXML(path));
    QVERIFY(readFile(path).contains("<Item name=\"" + text.toUtf8() + "\">second</Item>"));
    // The second save must replace the file and leave nothing beside it, such as a temporary copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
}

void tst_GenericDS::saveRefusesRootless()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("layouts.xml"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.xml"));
    const QByteArray old = "<Layouts><ElementConfig/></Layouts>";
    QVERIFY(writeFile(target, old));
    QVERIFY(writeFile(damaged, "<Layouts><ElementConfig>"));

    GenericDS fresh;
    QVERIFY(!fresh.SaveXML(target));
    GenericDS loaded;
    // The damaged file opens, so this returns true, but the parse leaves the handle empty. SaveXML
    // then refuses, which keeps a load, edit and save sequence from replacing a good file with a
    // document that has no root.
    QVERIFY(loaded.loadXML(damaged));
    QVERIFY(!loaded.SaveXML(target));
    QVERIFY(!loaded.SaveXML(dir.filePath(QStringLiteral("new.xml"))));
    QCOMPARE(readFile(target), old);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.xml"))));
}

// Each row names a branch of the test that makes SaveXML fail in another way. The first three fail
// because of the file system, the last two because of the content.
void tst_GenericDS::saveFailureKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file size limit") << "limit";
    QTest::newRow("parent is a file") << "parent";
    QTest::newRow("target is a folder") << "folder";
    // Qt writes these as they are; the file would not load again.
    QTest::newRow("control character in a value") << "control";
    QTest::newRow("blank in an element name") << "name";
}

void tst_GenericDS::saveFailureKeepsOldFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("out.xml"));
    const QByteArray old = "<old/>";
    QVERIFY(writeFile(target, old));

    GenericDS ds;
    QVERIFY(ds.CreateASRoot(QStringLiteral("Root")));
    // Makes the document large enough for the size limit: an item takes at least 14 characters, so
    // 5000 of them come to over 70000 bytes against the 4096 allowed.
    for (int i = 0; i < 5000; ++i)
        ds.CreateChild(QStringLiteral("Item")).SetValue(QString::number(i));

    // Starts as true so that a branch which forgot to store its result would fail the check below.
    bool saved = true;
    if (kind == QLatin1String("limit")) {
        // The limit ends with this branch, so the checks after it run under normal conditions.
        ScopedFileSizeLimit limit(4096);
        saved = ds.SaveXML(target);
    } else if (kind == QLatin1String("parent")) {
        saved = ds.SaveXML(target + QStringLiteral("/below.xml"));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        saved = ds.SaveXML(dir.filePath(QStringLiteral("folder")));
    } else if (kind == QLatin1String("control")) {
        QVERIFY(ds.GetChild(7).SetValue(QStringLiteral("bell \x07")));
        saved = ds.SaveXML(target);
    } else {
        // CreateChild accepts the invalid name, so the refusal has to come from SaveXML.
        QVERIFY(!ds.CreateChild(QStringLiteral("two words")).isNodeEmpty());
        saved = ds.SaveXML(target);
    }
    QVERIFY(!saved);
    QCOMPARE(readFile(target), old);
    // No half-written temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xml")});
}

void tst_GenericDS::saveKeepsDocumentType()
{
    // Qt's writer drops the document type, and with it the declaration of
    // the entity the content refers to.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dtd.xml"));
    QVERIFY(writeFile(path, "<!DOCTYPE r SYSTEM \"r.dtd\"><r>&e;</r>"));
    GenericDS ds;
    QVERIFY(ds.loadXML(path));
    // Saves over the file it was loaded from, so the checks below see only what the save wrote.
    QVERIFY(ds.SaveXML(path));
    QVERIFY(readFile(path).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r SYSTEM"));
    GenericDS back;
    QVERIFY(back.loadXML(path));
    QCOMPARE(back.GetName(), QStringLiteral("r"));
    QVERIFY(ds.toString(0).contains(QLatin1String("&e;")));
    // Only the end is compared, because the saved file begins with a declaration that the original
    // text did not have.
    QVERIFY(back.toString(0).endsWith(ds.toString(0)));
}

// These documents are meant to parse both with and without namespace processing, since the test
// reads each of them both ways.
void tst_GenericDS::parsesLikeQtDom_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("layout file")
        << "<Layouts>\n  <ElementConfig>\n    <Name>Four</Name>\n    <Type>4</Type>\n"
           "    <ElementItems><Element row=\"0\" column=\"1\" type=\"QWidget\"/></ElementItems>\n"
           "  </ElementConfig>\n</Layouts>\n";
    QTest::newRow("entities and CDATA") << "<r a='&lt;&amp;&#65;'>&gt;&#x4E2D;<![CDATA[ x<y ]]></r>";
    QTest::newRow("comments and instructions") << "<?xml version='1.0'?><!--c--><r><?pi data?><!--d--></r>";
    QTest::newRow("internal entity") << "<!DOCTYPE r [<!ENTITY e 'ee'>]><r>&e;</r>";
    QTest::newRow("namespaces") << "<p:r xmlns:p='urn:p' p:a='1' b='2'><q xmlns='urn:q'/></p:r>";
    QTest::newRow("white space") << "<r>\n  <a/>\n  text \n</r>";
}

void tst_GenericDS::parsesLikeQtDom()
{
    QFETCH(QString, xml);
    // Two references are needed: files are compared with Qt's result without namespace processing,
    // strings with the result that has it.
    QDomDocument plain;
    QVERIFY(plain.setContent(xml, false));
    QDomDocument namespaced;
    QVERIFY(namespaced.setContent(xml, true));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.xml"));
    QVERIFY(writeFile(path, xml.toUtf8()));
    GenericDS fromFile;
    QVERIFY(fromFile.loadXML(path));
    QCOMPARE(fromFile.toString(1), plain.toString(1));
    GenericDS fromText;
    QVERIFY(fromText.loadXmlString(xml));
    QCOMPARE(fromText.toString(1), namespaced.toString(1));

    // Saved as Qt saves it, the document type added.
    QByteArray expected;
    {
        // The stream lives in a block of its own because it buffers; its end flushes the text into
        // the array before that is used. The last argument of save makes Qt take the encoding in
        // the declaration from the stream's codec.
        QTextStream stream(&expected, QIODevice::WriteOnly);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        plain.save(stream, 0, QDomNode::EncodingFromTextStream);
    }
    if (!plain.doctype().name().isEmpty()) {
        QByteArray doctype;
        QTextStream stream(&doctype, QIODevice::WriteOnly);
        plain.doctype().save(stream, 0);
        // This stream is still alive when the array is read, so it has to be flushed by hand.
        stream.flush();
        // The document type belongs right behind the declaration line. That line has 38
        // characters, so its line break is at index 38 and the insertion happens at 39.
        expected.insert(expected.indexOf('\n') + 1, doctype);
    }
    const QString out = dir.filePath(QStringLiteral("out.xml"));
    QVERIFY(fromFile.SaveXML(out));
    QCOMPARE(readFile(out), expected);
}

BRENQUIL_TEST_MAIN(tst_GenericDS)
#include "tst_genericds.moc"
