#include "framework/qt/LockKeys.h"

#include <QGuiApplication>

#ifdef KOLV_HAVE_X11
#include <qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#define KOLV_READ_X11_LOCKS 1
// After Qt: the X11 headers define names (Bool, None, Status) Qt uses too.
#include <X11/XKBlib.h>
#endif
#endif

namespace fw::qt {

namespace {

LockKeysReader g_reader = nullptr;

LockKeys WindowSystemLockKeys()
{
    LockKeys keys;
#ifdef KOLV_READ_X11_LOCKS
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return keys;
    // By the indicators' names: their bit positions differ between keyboards.
    auto named = [display](const char* name) {
        const Atom atom = XInternAtom(display, name, True);
        int on = 0;
        if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
        return on != 0;
    };
    keys.caps = named("Caps Lock");
    keys.num = named("Num Lock");
    keys.scroll = named("Scroll Lock");
#endif
    return keys;
}

} // namespace

LockKeys CurrentLockKeys() { return g_reader ? g_reader() : WindowSystemLockKeys(); }

void SetLockKeysReader(LockKeysReader reader) { g_reader = reader; }

} // namespace fw::qt
