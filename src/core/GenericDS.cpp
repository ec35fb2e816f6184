#include "core/GenericDS.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

namespace morvu {

namespace {

// Qt's DOM inserts a node in time proportional to its depth and writes a
// document with one deep stack frame per level, so nesting is bounded.
constexpr int kMaxDepth = 1024;

// Well-formed and nested no deeper than kMaxDepth, read exactly as the DOM
// parser below will read it.
template <typename Input>
bool isAcceptable(const Input& input, bool namespaceProcessing)
{
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(namespaceProcessing);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return !reader.hasError();
}

template <typename Input>
bool parseInto(QDomDocument& document, const Input& input, bool namespaceProcessing)
{
    // The stream-reader parser builds the tree iteratively; Qt's other parser
    // recurses per level.
    QXmlStreamReader reader(input);
    reader.setNamespaceProcessing(namespaceProcessing);
    return document.setContent(&reader, namespaceProcessing);
}

// Every reference to this DOM sees it empty. QDomDocument::clear() would only
// detach this one reference.
void emptyInPlace(QDomDocument& document)
{
    if (document.isNull())
        return;
    for (QDomNode child = document.firstChild(); !child.isNull(); child = document.firstChild())
        document.removeChild(child);
    // The document type is no child and would otherwise survive; a parse of
    // nothing resets it in place.
    QXmlStreamReader nothing{QByteArray()};
    document.setContent(&nothing, false);
}

// Reaching the element child at an index walks the siblings before it, and
// readers ask for the children one after another: the last few lookups are
// remembered, so the next one resumes where the previous stopped instead of
// making a pass over a file's children quadratic. Any change to any document
// that can move a child forgets them (appending a child or a text cannot); a
// handle going away forgets the lookups under its element, so no document is
// kept alive by them.
struct ChildCursor
{
    QDomElement parent;
    int index = -1;
    QDomElement child;
};

thread_local bool t_cursorsAlive = false;

struct ChildCursors
{
    static constexpr int kCount = 4;
    ChildCursor entries[kCount];
    int next = 0;
    ChildCursors() { t_cursorsAlive = true; }
    ~ChildCursors() { t_cursorsAlive = false; }
};

ChildCursors& childCursors()
{
    thread_local ChildCursors cursors;
    return cursors;
}

void forgetChildCursors()
{
    if (!t_cursorsAlive)
        return;
    for (ChildCursor& cursor : childCursors().entries)
        cursor = ChildCursor();
}

void forgetChildCursorsOf(const QDomElement& parent)
{
    if (!t_cursorsAlive || parent.isNull())
        return;
    for (ChildCursor& cursor : childCursors().entries) {
        if (cursor.parent == parent)
            cursor = ChildCursor();
    }
}

ChildCursor& childCursorOf(const QDomElement& parent)
{
    ChildCursors& cursors = childCursors();
    ChildCursor* free = nullptr;
    for (ChildCursor& cursor : cursors.entries) {
        if (cursor.parent == parent)
            return cursor;
        if (!free && cursor.parent.isNull())
            free = &cursor;
    }
    // A free entry first: the outer walks of a reader stay remembered while the
    // inner ones come and go.
    if (free) {
        free->parent = parent;
        return *free;
    }
    ChildCursor& cursor = cursors.entries[cursors.next];
    cursors.next = (cursors.next + 1) % ChildCursors::kCount;
    cursor = ChildCursor();
    cursor.parent = parent;
    return cursor;
}

QDomElement elementChild(const QDomElement& parent, int index)
{
    if (parent.isNull() || index < 0)
        return QDomElement();
    ChildCursor& cursor = childCursorOf(parent);
    int k = 0;
    QDomNode n = parent.firstChild();
    if (cursor.index >= 0 && cursor.index <= index) {
        k = cursor.index;
        n = cursor.child;
    }
    for (; !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        if (k == index) {
            cursor.index = index;
            cursor.child = n.toElement();
            return cursor.child;
        }
        ++k;
    }
    cursor.index = -1;
    cursor.child = QDomElement();
    return QDomElement();
}

// The first element called name below root in document order, root excluded,
// matched as QDomElement::elementsByTagName matches (the tag name, which is the
// local name when namespaces were processed). Stops at the first match instead
// of listing every descendant.
QDomElement firstDescendant(const QDomElement& root, const QString& name)
{
    if (root.isNull())
        return QDomElement();
    QDomNode n = root.firstChild();
    while (!n.isNull()) {
        if (n.isElement()) {
            QDomElement element = n.toElement();
            if (element.tagName() == name)
                return element;
        }
        if (n.hasChildNodes()) {
            n = n.firstChild();
            continue;
        }
        // The next sibling, or that of the nearest ancestor that has one,
        // without climbing above root.
        for (;;) {
            QDomNode sibling = n.nextSibling();
            if (!sibling.isNull()) {
                n = sibling;
                break;
            }
            n = n.parentNode();
            if (n.isNull() || n == root)
                return QDomElement();
        }
    }
    return QDomElement();
}

int elementDepth(const QDomElement& element)
{
    int depth = 0;
    for (QDomNode n = element; !n.isNull() && n.isElement(); n = n.parentNode())
        ++depth;
    return depth;
}

// What QDomDocument::save writes with QDomNode::EncodingFromTextStream (a
// declaration naming the stream's codec, then the nodes after the document's
// own declaration, at indent 0), plus the document type, which that mode drops:
// without it, entity references in the saved file would no longer parse.
void writeDocument(QTextStream& stream, const QDomDocument& document, const QTextCodec* codec)
{
    stream << "<?xml version=\"1.0\" encoding=\"" << codec->name() << "\"?>\n";
    document.doctype().save(stream, 0);
    QDomNode node = document.firstChild();
    for (QDomNode n = node; !n.isNull(); n = n.nextSibling()) {
        if (n.isProcessingInstruction() && n.nodeName() == QLatin1String("xml")) {
            node = n.nextSibling();
            break;
        }
    }
    for (; !node.isNull(); node = node.nextSibling())
        node.save(stream, 0);
}

QDomNode firstTextChild(const QDomElement& element)
{
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            return n;
    }
    return QDomNode();
}

} // namespace

GenericDS::GenericDS()
    : m_element(QSharedPointer<QDomElement>::create()),
      m_document(QSharedPointer<QDomDocument>::create())
{}

GenericDS::GenericDS(const QSharedPointer<QDomElement>& element, const QSharedPointer<QDomDocument>& document)
    : m_element(element),
      m_document(document)
{}

GenericDS::GenericDS(const GenericDS& other) = default;
GenericDS& GenericDS::operator=(const GenericDS& other) = default;
GenericDS::~GenericDS()
{
    forgetChildCursorsOf(*m_element);
}

bool GenericDS::loadXML(const QString& path)
{
    if (path.isNull())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray data = file.readAll();
    file.close();

    forgetChildCursors();
    QDomDocument& document = *m_document;
    if (isAcceptable(data, false) && parseInto(document, data, false)) {
        *m_element = document.documentElement();
    } else {
        // A partial tree must not stay visible to the other handles.
        emptyInPlace(document);
        *m_element = QDomElement();
    }
    return true;
}

bool GenericDS::loadXmlString(const QString& xml)
{
    if (!isAcceptable(xml, true))
        return false;
    // A failed parse empties the document it parses into, so the shared one is
    // touched only once the text is known to parse.
    QDomDocument scratch;
    if (!parseInto(scratch, xml, true))
        return false;
    forgetChildCursors();
    QDomDocument& document = *m_document;
    if (!parseInto(document, xml, true)) {
        emptyInPlace(document);
        *m_element = QDomElement();
        return false;
    }
    *m_element = document.documentElement();
    return true;
}

bool GenericDS::SaveXML(const QString& path)
{
    // A damaged file loads as an empty document; writing that back would
    // replace the file with a bare declaration.
    if (m_document->documentElement().isNull())
        return false;
    QByteArray bytes;
    {
        QTextCodec* const codec = QTextCodec::codecForName("UTF-8");
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec(codec);
        writeDocument(stream, *m_document, codec);
        stream.flush();
        if (stream.status() != QTextStream::Ok)
            return false;
    }
    // Never replace a file with one that would load back empty.
    if (!isAcceptable(bytes, false))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString GenericDS::toString(int indent) const
{
    return m_document->toString(indent);
}

bool GenericDS::CreateASRoot(const QString& name)
{
    forgetChildCursors();
    QDomDocument& document = *m_document;
    // A second declaration and root would make the saved file unreadable.
    emptyInPlace(document);
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    *m_element = document.appendChild(document.createElement(name)).toElement();
    return true;
}

bool GenericDS::isNodeEmpty()
{
    return m_element->isNull();
}

QString GenericDS::GetName() const
{
    return m_element->nodeName();
}

int GenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomNode n = m_element->firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            ++count;
    }
    return count;
}

GenericDS GenericDS::GetChild(int index) const
{
    const QDomElement child = elementChild(*m_element, index);
    if (child.isNull())
        return GenericDS();
    return GenericDS(QSharedPointer<QDomElement>::create(child), QSharedPointer<QDomDocument>::create(*m_document));
}

GenericDS GenericDS::GetChildByName(const QString& name) const
{
    const QDomElement found = firstDescendant(*m_element, name);
    if (found.isNull())
        return GenericDS();
    return GenericDS(QSharedPointer<QDomElement>::create(found), QSharedPointer<QDomDocument>::create(*m_document));
}

bool GenericDS::hasChild(const QString& name)
{
    for (QDomNode n = m_element->firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement() && n.nodeName() == name)
            return true;
    }
    return false;
}

GenericDS GenericDS::CreateChild(const QString& name)
{
    auto element = QSharedPointer<QDomElement>::create();
    // Appending leaves the index of every existing child as it is, so the
    // remembered lookups stay right.
    if (!m_element->isNull() && elementDepth(*m_element) < kMaxDepth)
        *element = m_element->appendChild(m_document->createElement(name)).toElement();
    return GenericDS(element, m_document);
}

bool GenericDS::RemoveChild(int index)
{
    const QDomElement child = elementChild(*m_element, index);
    if (child.isNull())
        return false;
    const QDomElement previous = child.previousSiblingElement();
    m_element->removeChild(child);
    forgetChildCursors();
    // A walk that removes as it goes resumes at the child before.
    if (index > 0 && !previous.isNull()) {
        ChildCursor& cursor = childCursorOf(*m_element);
        cursor.index = index - 1;
        cursor.child = previous;
    }
    return true;
}

bool GenericDS::RemoveChild(const QString& name)
{
    const QDomElement found = firstDescendant(*m_element, name);
    if (found.isNull() || found.parentNode() != *m_element)
        return false;
    m_element->removeChild(found);
    forgetChildCursors();
    return true;
}

bool GenericDS::SetValue(const QString& text)
{
    if (m_element->isNull())
        return false;
    QDomNode textNode = firstTextChild(*m_element);
    if (textNode.isNull())
        m_element->appendChild(m_document->createTextNode(text));
    else
        textNode.toText().setData(text); // CDATA sections are no QDomCharacterData
    return true;
}

bool GenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element->isNull())
        return false;
    m_element->setAttribute(name, value);
    return true;
}

bool GenericDS::GetValue(QString& out) const
{
    const QDomNode textNode = firstTextChild(*m_element);
    if (textNode.isNull())
        return false;
    out = textNode.toText().data();
    return true;
}

QString GenericDS::GetValue() const
{
    QString value;
    GetValue(value);
    return value;
}

QString GenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element->attribute(name, defaultValue);
}

} // namespace morvu
