// XmlParser::readContent on any text, then toString of whatever tree it left.
#include "core/XmlParser.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void discardMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

bool hasControlCharacter(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20)
            return true;
    }
    return false;
}

// Element count, or -1 for a tree that cannot be written back as well-formed
// markup: an element with two attributes of one local name (attributes are
// read by local name), or a name with a control character (Qt's reader lets
// them through after the first character of a name).
int countElements(const XmlElement* root)
{
    int count = 0;
    QList<const XmlElement*> pending{root};
    while (!pending.isEmpty()) {
        const XmlElement* e = pending.takeLast();
        ++count;
        if (hasControlCharacter(e->name()))
            return -1;
        QSet<QString> names;
        for (const XmlAttribute* a : e->attributes()) {
            if (names.contains(a->name()) || hasControlCharacter(a->name()))
                return -1;
            names.insert(a->name());
        }
        for (const XmlElement* child : e->children())
            pending.append(child);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(discardMessages), true);
    (void)quiet;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    XmlParser parser;
    XmlTree* tree = parser.readContent(text);
    XmlElement* root = parser.xmlTree()->root();
    if (!root)
        return 0;
    const QString markup = root->toString();
    if (!tree)
        return 0;
    // A tree that was read whole writes markup that reads back to as many
    // elements.
    const int count = countElements(root);
    if (count < 0)
        return 0;
    XmlParser again;
    if (!again.readContent(markup) || countElements(again.xmlTree()->root()) != count)
        std::abort();
    return 0;
}
