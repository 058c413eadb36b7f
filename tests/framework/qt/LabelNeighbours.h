#pragma once
// What the readability check finds between a text and its neighbours:
// a control laid over a label of the window's drawing, two labels of a
// drawing set so close on one line that they read as one word, and a
// brace one line high beside the lines it should join. Each adds its
// faults to `faults`, a sentence each that names the texts.

#include <string>
#include <vector>

class QWidget;

namespace kolv::test {

// A control of the window (a button, an edit, a list, a picture) over a
// label or number that the window draws under it: the control hides it
// (the OK button over the end of an axis, "100" read as "1").
void ControlsOverLabels(QWidget& window, std::vector<std::string>& faults);

// Two labels of the window's drawing on one line, the letters of one
// closer to the other's than a space: "Pv-sw" and "b" read "Pv-swb".
// (Labels that overlap more are UnreadableLabels' to find.)
void LabelsRunTogether(QWidget& window, std::vector<std::string>& faults);

// A brace ("}" or "{" in a static text) beside two or more lines (within a
// line of its box, on its open side) whose glyph does not reach the
// middles of two of them: one line high, it joins nothing.
void CheckBraces(QWidget& dialog, std::vector<std::string>& faults);

} // namespace kolv::test
