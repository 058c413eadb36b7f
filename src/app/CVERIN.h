#pragma once
// The maker's contact card (dialog 652), which can be printed on one page.

#include "framework/ui/Dialog.h"

#include <array>
#include <string>

class CVERIN : public fw::Dialog {
public:
    CVERIN();

    // The seven printed lines: name, state and country, a blank line,
    // telephone, e-mail, a blank line, web address.
    static std::array<std::string, 7> PrintLines();

private:
    void OnPrint();
    static const fw::EventEntry kEvents[];
};
