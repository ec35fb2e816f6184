// GenericDS::loadXML on any bytes (through a temporary file) and loadXmlString
// on the same text, each followed by a walk over every element and toString;
// whatever SaveXML agrees to write must load again with its root.
#include "core/GenericDS.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using morvu::GenericDS;

namespace {

// Sends the input through GenericDS twice, once as raw bytes in a file and once as decoded text,
// and visits both resulting trees. The values read on the way are mostly dropped, because those
// calls only have to return. Aborts mark what must hold: loadXML succeeds, a counted child is not
// empty, and a saved file reloads.
void discardMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

void walk(const GenericDS& top)
{
    // An explicit stack instead of recursion, so deep nesting cannot exhaust the call stack here.
    // The last child is taken first: a root with children a and b is visited as root, b, a.
    QList<GenericDS> pending{top};
    while (!pending.isEmpty()) {
        GenericDS ds = pending.takeLast();
        const QString name = ds.GetName();
        QString value;
        ds.GetValue(value);
        ds.GetAttribute(QStringLiteral("id"), QString());
        ds.hasChild(name);
        ds.GetChildByName(name);
        const int count = ds.GetChildrenCount();
        for (int i = 0; i < count; ++i) {
            GenericDS child = ds.GetChild(i);
            if (child.isNodeEmpty())
                std::abort();
            pending.append(child);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (qInstallMessageHandler(discardMessages), true);
    (void)quiet;
    static QTemporaryDir* dir = new QTemporaryDir;
    static const QString input = dir->filePath(QStringLiteral("input.xml"));
    static const QString saved = dir->filePath(QStringLiteral("saved.xml"));

    {
        // The inner scope destroys the QFile, which flushes and closes it before loadXML reads the
        // path.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    GenericDS fromFile;
    if (!fromFile.loadXML(input))
        std::abort();
    walk(fromFile);
    fromFile.toString(1);
    if (fromFile.SaveXML(saved)) {
        GenericDS back;
        if (!back.loadXML(saved) || back.GetName() != fromFile.GetName())
            std::abort();
    }

    GenericDS fromText;
    // The result is not checked, so walk must also cope with whatever a failed load leaves.
    // Invalid UTF-8 is replaced while decoding, so this text can differ from the file's bytes.
    fromText.loadXmlString(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    walk(fromText);
    fromText.toString(0);
    return 0;
}
