/*
 * Reads XML into a tree of QObjects and writes such a tree back as text. Both read functions set
 * up a stream reader and hand it to parse(), which keeps a stack of open elements, links each new
 * element to the one on top and makes the outermost one the root. The parser owns its single tree
 * object and all elements and attributes it creates, so pointers obtained from it end with it. A
 * later read reuses the same tree object and gives it a new root.
 */
#include "core/XmlParser.h"
#include "brenquil_logging_p.h"

#include <QDebug>
#include <QFile>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

// The owner is the element the attribute belongs to, while the QObject parent decides its
// lifetime. parse() passes the parser as the latter.
XmlAttribute::XmlAttribute(XmlElement* owner, QString name, QString value, QObject* parent)
    : QObject(parent),
      m_owner(owner),
      m_name(std::move(name)),
      m_value(std::move(value))
{}

XmlAttribute::~XmlAttribute() = default;

QString XmlAttribute::name() const
{
    return m_name;
}

QString XmlAttribute::valueStr() const
{
    return m_value;
}

XmlElement::XmlElement(XmlElement* parentElement, QString name, QObject* parent)
    : QObject(parent),
      m_parentElement(parentElement),
      m_name(std::move(name))
{}

XmlElement::~XmlElement() = default;

QString XmlElement::name() const
{
    return m_name;
}

QString XmlElement::valueStr() const
{
    return m_value;
}

void XmlElement::setValue(const QString& value)
{
    m_value = value;
}

XmlElement* XmlElement::parentElement() const
{
    return m_parentElement;
}

QList<XmlAttribute*> XmlElement::attributes() const
{
    return m_attributes;
}

void XmlElement::setAttributes(QList<XmlAttribute*> attributes)
{
    m_attributes = std::move(attributes);
}

QList<XmlElement*> XmlElement::children() const
{
    return m_children;
}

// Appends to the list only: neither the child's parentElement nor its QObject parent is changed,
// so the caller has to have set them.
void XmlElement::addChild(XmlElement* child)
{
    m_children.append(child);
}

QString XmlElement::toString() const
{
    return toString(this);
}

// Writes start tag, text, children and end tag of each element. The element's text comes before
// its children wherever it stood in the source: "<a>x<b/>y</a>" is read with the value "xy" and
// written as "<a>xy<b></b></a>". A null element gives an empty string.
QString XmlElement::toString(const XmlElement* element)
{
    // One buffer and an explicit stack: a chain of any depth neither overflows
    // the call stack nor copies each level's text into its parent's.
    QString out;
    if (!element)
        return out;

    const auto openTag = [&out](const XmlElement* e) {
        out += QLatin1Char('<');
        out += e->m_name;
        for (const XmlAttribute* attribute : e->m_attributes) {
            if (!attribute)
                continue;
            out += QLatin1Char(' ');
            out += attribute->name().toHtmlEscaped();
            out += QLatin1String("=\"");
            out += attribute->valueStr().toHtmlEscaped();
            out += QLatin1Char('"');
        }
        out += QLatin1Char('>');
        // Escaped like attribute values, so the text reads back as it was.
        out += e->m_value.toHtmlEscaped();
    };

    // An element whose start tag is written but whose end tag is not, with the index of the child
    // to visit next.
    struct Frame
    {
        const XmlElement* element;
        int nextChild;
    };
    QVector<Frame> open;
    openTag(element);
    open.append({element, 0});
    while (!open.isEmpty()) {
        const XmlElement* current = open.last().element;
        const int index = open.last().nextChild;
        if (index < current->m_children.size()) {
            // Advanced before the child is pushed, because last() is the child's frame afterwards.
            // It also steps past a null child, which would otherwise be met again forever.
            ++open.last().nextChild;
            const XmlElement* child = current->m_children.at(index);
            if (!child)
                continue;
            openTag(child);
            open.append({child, 0});
        } else {
            // All children are done, so the end tag follows. An element without children comes
            // here at once and is written as a pair of tags.
            out += QLatin1String("</");
            out += current->m_name;
            out += QLatin1Char('>');
            open.removeLast();
        }
    }
    return out;
}

XmlTree::XmlTree(QObject* parent) : QObject(parent) {}

XmlTree::~XmlTree() = default;

XmlElement* XmlTree::root() const
{
    return m_root;
}

void XmlTree::setRoot(XmlElement* root)
{
    m_root = root;
}

// The direct children of the root, not all elements of the document; empty while there is no root.
QList<XmlElement*> XmlTree::elements() const
{
    if (!m_root)
        return QList<XmlElement*>();
    return m_root->children();
}

XmlParser::XmlParser(QObject* parent) : QObject(parent), m_tree(new XmlTree(this)) {}

// The tree and every element and attribute read are children of the parser and
// go with it, one level deep, whatever the depth of the documents.
XmlParser::~XmlParser() = default;

XmlTree* XmlParser::xmlTree() const
{
    return m_tree;
}

// Null when the file cannot be opened or is not well-formed. The file is opened as raw bytes,
// which lets the reader work out the encoding from them.
XmlTree* XmlParser::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(morvu::lcCore).noquote() << "Unable to read XML file:" << file.errorString();
        return nullptr;
    }
    QXmlStreamReader reader(&file);
    return parse(reader);
}

XmlTree* XmlParser::readContent(const QString& xml)
{
    QXmlStreamReader reader(xml);
    return parse(reader);
}

namespace {

// Works on single UTF-16 units. The colon is absent from the ranges because only the name after a
// prefix is tested.
bool isNameStart(char16_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6)
           || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D)
           || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F)
           || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
           || (c >= 0xFDF0 && c <= 0xFFFD)
           // High surrogates of U+10000..U+EFFFF.
           || (c >= 0xD800 && c <= 0xDB7F);
}

// Low surrogates are accepted here but not as a start, so a character beyond U+FFFF passes as a
// pair: its first half by isNameStart, its second by this function.
bool isNameChar(char16_t c)
{
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F)
           || (c >= 0x203F && c <= 0x2040) || (c >= 0xDC00 && c <= 0xDFFF);
}

// Qt's reader checks an element's local name but takes any name characters
// after an attribute's prefix ("p:1"), which no writer can put back.
bool isLocalName(QStringView name)
{
    if (name.isEmpty() || !isNameStart(name.front().unicode()))
        return false;
    for (const QChar c : name) {
        if (!isNameChar(c.unicode()))
            return false;
    }
    return true;
}

} // namespace

// Builds the elements in one pass, without recursion, so depth does not use up the call stack. On
// an error it returns null, though the tree may already hold a root read before the error; callers
// should go by the return value.
XmlTree* XmlParser::parse(QXmlStreamReader& reader)
{
    // The elements whose end tag is still to come, innermost last. The top is the parent of the
    // next element and the receiver of text.
    QVector<XmlElement*> open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QXmlStreamAttributes tokenAttributes = reader.attributes();
            // Checked before anything is created for this element. raiseError also ends the loop,
            // since atEnd() is then true, and leads to the null return below.
            if (std::any_of(tokenAttributes.cbegin(), tokenAttributes.cend(),
                            [](const QXmlStreamAttribute& a) { return !isLocalName(a.name()); })) {
                reader.raiseError(QStringLiteral("Invalid XML name."));
                break;
            }
            XmlElement* parentElement = open.isEmpty() ? nullptr : open.last();
            // name() leaves out the namespace prefix, so "p:item" is stored as "item". The parser
            // is the QObject parent, while parentElement carries the document's nesting.
            auto* element = new XmlElement(parentElement, reader.name().toString(), this);
            QList<XmlAttribute*> attributes;
            attributes.reserve(tokenAttributes.size());
            for (const QXmlStreamAttribute& a : tokenAttributes)
                attributes.append(new XmlAttribute(element, a.name().toString(), a.value().toString(), this));
            element->setAttributes(std::move(attributes));
            // With nothing open this is the document's outermost element.
            if (parentElement)
                parentElement->addChild(element);
            else
                m_tree->setRoot(element);
            open.append(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // Text belongs to the element that is open, also after a child's
            // end tag; pieces (text, CDATA, entities) add up.
            if (!reader.isWhitespace() && !open.isEmpty()) {
                // text() is a view into the reader that lasts only until the next readNext(), so
                // its characters are copied. Pieces of whitespace alone, such as indentation, were
                // skipped by the test above.
                QString& value = open.last()->m_value;
                if (value.isEmpty())
                    value = reader.text().toString();
                else
                    value += reader.text();
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        qCDebug(morvu::lcCore).noquote() << "XML error:" << reader.errorString();
        return nullptr;
    }
    return m_tree;
}
