// A layout file of any bytes (through a temporary file) into the layout manager:
// Init with 16 windows, every stored type (the first 32) built and activated,
// every neighbour and span asked, maximise and restore, then a reload of the
// file and a save-as into a copy, whose written entry must read back.
#include "core/GenericDS.h"
#include "layouts/LayoutElementConfig.h"
#include "layouts/WidgetLayoutMgr.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace morvu;

namespace {

void discardMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

QWidget* parentWidget()
{
    static QWidget* parent = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_layoutfile";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        qInstallMessageHandler(discardMessages);
        auto* p = new QWidget;
        p->resize(640, 480);
        for (int i = 0; i < 16; ++i)
            new QWidget(p);
        p->show();
        return p;
    }();
    return parent;
}

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

} // namespace

// The window system's libraries keep what they load for the whole process;
// libFuzzer's leak check would report that against whichever input ran first.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libX11.so\nleak:libxcb.so\nleak:libqoffscreen.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QWidget* parent = parentWidget();
    static QTemporaryDir* dir = new QTemporaryDir;
    static const QString input = dir->filePath(QStringLiteral("layout.xml"));
    static const QString copy = dir->filePath(QStringLiteral("copy.xml"));
    writeFile(input, data, size);
    writeFile(copy, data, size);

    QList<QWidget*> widgets = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    WidgetLayoutMgr mgr;
    mgr.Init(input, parent, widgets, struSplitTypeData::SplitStandard4);

    QVector<struSplitTypeData::SplitType> types;
    for (int t = -1; t <= 1000 && types.size() < 32; ++t) {
        if (mgr.GetLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(t)))
            types.append(static_cast<struSplitTypeData::SplitType>(t));
    }
    for (struSplitTypeData::SplitType type : qAsConst(types)) {
        mgr.ReDisplay(type);
        if (parent->layout())
            parent->layout()->activate();
        for (QWidget* w : qAsConst(widgets)) {
            for (int d = 0; d < 5; ++d)
                mgr.GetWidget(w, WidgetLayoutMgr::Direction(d));
            int rowSpan, columnSpan;
            mgr.GetWidgetSpan(w, rowSpan, columnSpan);
        }
        for (int i = -1; i <= 16; ++i) {
            int rowSpan, columnSpan;
            mgr.GetWidgetSpanByIndex(type, i, rowSpan, columnSpan);
        }
        mgr.GetVirtualWndCountByType(type);
        mgr.GetSuitableLayoutType(0, 64);
        mgr.ShowMaximized(widgets.value(3));
        mgr.Maximized(widgets.value(3));
        mgr.ShowNormal();
        mgr.SwitchDisplay(0, 5);
        mgr.ResetSwitch();
        QList<QWidget*> out;
        mgr.GetLayoutWidgets(out);
    }

    mgr.ReLoadCustomLayout(input);
    if (!types.isEmpty()) {
        const struSplitTypeData::SplitType source = types.first();
        LayoutElementConfig* config = mgr.GetLayoutElementConfig(source);
        const int cells = config ? config->Size() : -1;
        if (config && mgr.CustomLayoutConfigSaveAs(source, struSplitTypeData::SplitCustom205, copy)) {
            WidgetLayoutMgr back;
            if (!back.Init(copy, parent, widgets, struSplitTypeData::SplitCustom205))
                std::abort();
            LayoutElementConfig* written = back.GetLayoutElementConfig(struSplitTypeData::SplitCustom205);
            if (!written || written->Size() != cells)
                std::abort();
        }
    }
    // A host runs an event loop; without one the posted layout and paint
    // requests would pile up from input to input.
    QCoreApplication::processEvents();
    return 0;
}
