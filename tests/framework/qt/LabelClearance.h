#pragma once
// What keeps a drawing's labels from reading though none runs into
// another: a shape painted over a label after it (water's hatching across
// the words, a legend's box over a value), two labels side by side with
// no gap between them (they read as one text), and straight rules through
// a label's letters (a height's dimension line through its value); a
// control of the window laid over a label of its drawing (a table over a
// caption).

#include "framework/gfx/Geometry.h"

#include <string>
#include <vector>

class QWidget;

namespace fw {
class RecordingDC;
}

namespace kolv::test {

// Filled or hatched shapes drawn after a level label over its letters.
std::vector<std::string> ShapesOverLabels(const fw::RecordingDC& dc);
// Two level labels on one line whose letters are closer than a space.
std::vector<std::string> LabelsWithoutGap(const fw::RecordingDC& dc);
// Labels whose letters lie under one of `controls` (boxes on the drawing's device).
std::vector<std::string> LabelsUnderControls(const fw::RecordingDC& dc, const std::vector<fw::Rect>& controls);
// The boxes of the controls that hide what is drawn under them (tables,
// lists, edits, buttons, drop-down lists) over the canvas `canvas`.
std::vector<fw::Rect> ControlBoxes(QWidget& canvas);
// All of the above, and the rules through words (RulesThroughWords).
std::vector<std::string> LabelsNotInTheClear(const fw::RecordingDC& dc, const std::vector<fw::Rect>& controls = {});

} // namespace kolv::test
