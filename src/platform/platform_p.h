#ifndef BRENQUIL_PLATFORM_P_H
#define BRENQUIL_PLATFORM_P_H

// The only place where the library talks to the operating system. Everything the
// toolkit needs of the OS (sleeping, the caps-lock state, the pop-up menu shadow,
// the library entry) goes through these functions.
#include "brenquil_internal_p.h"

#include <QString>
#include <QtGui/qwindowdefs.h>

namespace morvu {
namespace platform {

// Blocks the calling thread for ms milliseconds; no events are processed.
// Negative values sleep for no time.
BRENQUIL_AUTOTEST_EXPORT void sleepMs(int ms);

// Runs once when the library is loaded, after the static initialisers. Windows
// turns off per-thread attach notifications here; ELF loaders send none, so on
// Linux there is nothing to do.
void onLibraryLoad();

// The Caps Lock key: whether Caps Lock is on, and whether the key is down now.
struct CapsLockState
{
    bool toggled = false;
    bool held = false;
};

// Asks the keyboard. On X11 (the "xcb" platform with a display) from Xkb's lock
// state and the key map; anywhere else Caps Lock counts as off and not held.
BRENQUIL_AUTOTEST_EXPORT CapsLockState capsLockState();

// For tests: capsLockState() answers state instead of asking the keyboard, until
// the override is cleared.
BRENQUIL_AUTOTEST_EXPORT void setCapsLockStateOverride(const CapsLockState& state);
BRENQUIL_AUTOTEST_EXPORT void clearCapsLockStateOverride();

// Takes the drop shadow off the window class of the pop-up menu window. Windows
// draws that shadow per class; on Linux the compositor draws shadows, so there
// is nothing to change. Callers make this call once per process.
BRENQUIL_AUTOTEST_EXPORT void removePopupDropShadow(WId window);
// For tests: how many times removePopupDropShadow ran in this process.
BRENQUIL_AUTOTEST_EXPORT int popupDropShadowCalls();

// The file a host path names: the path as given when it exists, else its copy
// with backslashes turned into slashes (hosts written for Windows pass those);
// empty when neither exists.
BRENQUIL_AUTOTEST_EXPORT QString existingFilePath(const QString& path);

} // namespace platform
} // namespace morvu

#endif // BRENQUIL_PLATFORM_P_H
