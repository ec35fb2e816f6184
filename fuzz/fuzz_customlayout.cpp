// A custom-layout file of any bytes (through a temporary file) into the custom
// layout grid editor: Init, every editable type shown, painted, dragged across,
// merged and split, saved into a copy and read back.
#include "layouts/ConfigurableLayoutWidget.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace morvu;

namespace {

// Each input overwrites one temporary file and is loaded into a single editor widget that lives
// for the whole run, so state the editor keeps can carry over to the next input. Five layout types
// are then edited through synthetic mouse events. Besides a crash, a file that cannot be opened or
// an Init that returns false ends the run.
void discardMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

ConfigurableLayoutWidget* editor()
{
    static ConfigurableLayoutWidget* widget = [] {
        // Qt picks the platform when the QApplication is constructed, so this has to come first;
        // offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps using argc and argv after its constructor, so both must outlive this
        // lambda.
        static int argc = 1;
        static char name[] = "fuzz_customlayout";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        qInstallMessageHandler(discardMessages);
        auto* w = new ConfigurableLayoutWidget;
        // Large enough to contain the drags below, which reach (600, 400).
        w->setFixedSize(676, 450);
        return w;
    }();
    return widget;
}

void writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    // The QFile destructor flushes and closes on return, so the bytes are in the file before Init
    // reads it.
    file.write(reinterpret_cast<const char*>(data), qint64(size));
}

void send(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // No button causes a move, but the left one is reported as held, which makes it a drag. On
    // release it is the cause and no longer held.
    send(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libglib-2.0.so\nleak:libX11.so\nleak:libxcb.so\nleak:libqoffscreen.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ConfigurableLayoutWidget* w = editor();
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CustomWidgetLayout.xml"));
    writeFile(path, data, size);
    // Even an empty or malformed file must be accepted.
    if (!w->Init(path))
        std::abort();
    for (int type = 201; type <= 205; ++type) {
        w->LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(type));
        w->grab();
        drag(w, QPoint(5, 5), QPoint(600, 400));
        w->ExecOpeartion(ConfigurableLayoutWidget::Merge);
        drag(w, QPoint(300, 200), QPoint(600, 400));
        w->ExecOpeartion(ConfigurableLayoutWidget::UndoMerge);
        w->grab();
        w->Save(QStringLiteral("fuzz"));
    }
    // The saved file reads back.
    if (!w->Init(path))
        std::abort();
    return 0;
}
