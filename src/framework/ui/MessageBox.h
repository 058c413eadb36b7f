#pragma once
// Message boxes: a text, a caption, a set of buttons and an icon; the
// result is the id of the button pressed.

#include "framework/ui/Ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Window;

// Button sets.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
// Icons.
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
inline constexpr unsigned MB_ICONHAND = MB_ICONERROR;
inline constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
// Which button is the default (Enter).
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

// Caption of the message boxes the framework raises.
inline constexpr std::string_view kFrameworkCaption = "KOLV - ";

enum class MessageIcon { None, Error, Question, Warning, Information };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned flags = MB_OK;
    Window* owner = nullptr;

    std::vector<int> Buttons() const; // result ids, in the order shown
    int DefaultButton() const;        // the answer of Enter and of nobody
    int EscapeAnswer() const;         // the answer of Escape, 0 when it has none
    MessageIcon Icon() const;
};

int MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK, Window* owner = nullptr);
// A message box raised by the framework, under the caption "KOLV - ".
int AfxMessageBox(std::string_view text, unsigned flags = MB_OK);

} // namespace fw
