#include "platform/platform_p.h"

#include <QThread>

namespace morvu {
namespace platform {

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void onLibraryLoad()
{
}

namespace {
// Runs when the loader maps the library, where a DLL entry point would run.
__attribute__((constructor)) void libraryEntry()
{
    onLibraryLoad();
}
} // namespace

} // namespace platform
} // namespace morvu
