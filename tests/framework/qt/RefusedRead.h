#pragma once
// A handler that reads a dialog's fields, met with a value they refuse, as
// the user meets it on the real widgets: x (or a number out of the field's
// range) typed into a field, then what runs the handler (a click, Enter, a
// pick in a list), and the message answered with OK. The handler goes no
// further: the dialog stays open, the keys stay in the refused field with
// its text selected, so that the 2 typed next replaces it, and the other
// fields and choices show what they showed before. Nothing is stored: for
// a number refused by its range, the dialog made to show its members at
// the end shows in the field what it showed before the user typed (the
// number would show there, had it reached its member), and `after` checks
// the design state. A dialog's own check (a numbered message) refuses what
// its member already holds: nothing is stored, which `after` checks.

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
    std::vector<std::pair<int, std::string>> shows = {}; // fields and lists afterwards
    std::vector<std::pair<int, bool>> checked = {};      // radios and check boxes afterwards
    std::string picture;                            // the dialog's picture afterwards
    std::vector<int> unchanged = {};                // controls that read as before, text and check
    int prompts = 1;                                // "Enter a number." shown (a field that checks as it is typed asks twice)
    std::function<void(fw::Dialog&)> more = {};     // further checks of the open dialog
    std::function<void()> after = {};               // checks once it has closed: nothing stored
    const char* typed = "x";                        // the refused value
    const char* prompt = "Enter a number.";         // the message it brings
    int message = 0; // a numbered message of the dialog's own check, brought once in place of the prompt
};

// Each case in a session of its own, dressed by `prepare` (button faces).
void ExpectEachRefusalHolds(const std::vector<RefusedRead>& cases,
                            const std::function<void(QtSession&)>& prepare = {});

} // namespace kolv::test
