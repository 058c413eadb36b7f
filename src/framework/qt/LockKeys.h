#pragma once
// The states of the lock keys (Caps Lock, Num Lock, Scroll Lock) for the
// status bar's CAP, NUM and SCRL indicators. The X11 window system tells
// them; where none is told (Wayland, the offscreen platform) all read off.

namespace fw::qt {

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    friend bool operator==(const LockKeys&, const LockKeys&) = default;
};

using LockKeysReader = LockKeys (*)();

// The states as the reader in use says (the window system's by default).
LockKeys CurrentLockKeys();
// For tests: another reader; null restores the window system's.
void SetLockKeysReader(LockKeysReader reader);

} // namespace fw::qt
