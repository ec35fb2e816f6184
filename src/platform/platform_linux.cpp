#include "platform/platform_p.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

#include <optional>

// Xlib's macros (None, Bool, Status, ...) clash with Qt names: keep it last.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace morvu {
namespace platform {

void sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void onLibraryLoad() {}

namespace {
std::optional<CapsLockState> capsLockOverride;

CapsLockState queryX11CapsLock()
{
    CapsLockState state;
    // Our own connection to the display in DISPLAY: Qt's is not reachable through
    // qtbase's public API. Opened per call, as this is asked on key presses only.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return state;
    int opcode = 0, event = 0, error = 0;
    int major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        XkbStateRec xkb;
        if (XkbGetState(display, XkbUseCoreKbd, &xkb) == Success)
            state.toggled = (xkb.locked_mods & LockMask) != 0;
    }
    char keys[32] = {};
    XQueryKeymap(display, keys);
    const KeyCode code = XKeysymToKeycode(display, XK_Caps_Lock);
    if (code != 0)
        state.held = (keys[code / 8] & (1 << (code % 8))) != 0;
    XCloseDisplay(display);
    return state;
}
} // namespace

CapsLockState capsLockState()
{
    if (capsLockOverride)
        return *capsLockOverride;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        return queryX11CapsLock();
    return CapsLockState();
}

void setCapsLockStateOverride(const CapsLockState& state)
{
    capsLockOverride = state;
}

void clearCapsLockStateOverride()
{
    capsLockOverride.reset();
}

namespace {
int dropShadowCalls = 0;
} // namespace

void removePopupDropShadow(WId window)
{
    Q_UNUSED(window)
    ++dropShadowCalls;
}

int popupDropShadowCalls()
{
    return dropShadowCalls;
}

namespace {
// Runs when the loader maps the library, where a DLL entry point would run.
__attribute__((constructor)) void libraryEntry()
{
    onLibraryLoad();
}
} // namespace

QString existingFilePath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (QFileInfo::exists(path))
        return path;
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (slashed != path && QFileInfo::exists(slashed))
        return slashed;
    return QString();
}

} // namespace platform
} // namespace morvu
