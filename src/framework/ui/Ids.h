#pragma once
// Numbers every window and dialog shares: the standard command ids and
// dialog results, show commands, mouse-key flags and the keys the
// framework routes itself.

namespace fw {

// Command ids of the standard buttons, and the results of DoModal and
// MessageBox.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// ShowWindow commands: SW_HIDE hides, every other value shows.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// Mouse-event flags: which buttons and keys were down.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// Keys a backend reports to a window. Letters, digits and the space bar
// are their (upper-case) ASCII codes ('A', '7', ' '); the others lie above
// that range.
enum Key : int {
    KeyEnter = 0x100,
    KeyEscape,
    KeyTab,
    KeyBackTab, // Shift+Tab
    KeyDelete,
    KeyInsert,
    KeyF1,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,
    KeyLeft,
    KeyUp,
    KeyRight,
    KeyDown,
    KeySpace = ' ',
};

// Modifier flags of accelerators.
inline constexpr unsigned ModShift = 1;
inline constexpr unsigned ModCtrl = 2;
inline constexpr unsigned ModAlt = 4;

} // namespace fw
