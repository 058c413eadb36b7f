#pragma once
// A handler that reads a dialog's fields, met with a value they refuse, as
// the user meets it on the real widgets: x typed into a field, then what
// runs the handler (a click, Enter, a pick in a list), and "Enter a
// number." answered with OK. The handler goes no further: the dialog
// stays open, the keys stay in the refused field with its text selected,
// so that the 2 typed next replaces it, and the other fields and choices
// show what they showed before.

#include "framework/qt/QtSession.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kolv::test {

using DialogAction = std::function<void(QtSession&, fw::Dialog&)>;

// A click on the control.
DialogAction ClickOn(int id);
// Enter, where the keys are.
DialogAction PressEnter();
// Opens the drop-down list with a click, moves up one item and takes it
// with Enter.
DialogAction PickItemAbove(int id);

struct RefusedRead {
    const char* what;
    const char* resource;       // the dialog `open` shows
    std::function<void()> open; // prepares the design state and shows the dialog modally
    int field;                  // x is typed here
    DialogAction act;           // runs the handler
    std::vector<std::pair<int, std::string>> shows; // fields and lists afterwards
    std::vector<std::pair<int, bool>> checked;      // radios and check boxes afterwards
    std::string picture;                            // the dialog's picture afterwards
};

// Each case in a session of its own, dressed by `prepare` (button faces).
void ExpectEachRefusalHolds(const std::vector<RefusedRead>& cases,
                            const std::function<void(QtSession&)>& prepare = {});

} // namespace kolv::test
