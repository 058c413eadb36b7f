#pragma once
// What keeps a drawing's labels from reading though none runs into
// another: a shape painted over a label after it (water's hatching across
// the words, a legend's box over a value), a label that runs out of the
// box drawn for it (a note past its grey box). Lines through labels, labels
// run together and controls over labels are LabelNeighbours.h's and
// DrawnLineChecks.h's.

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
// Level labels that run out of the box drawn for them across its sides:
// the last rectangle or filled rectangle drawn before the label that holds
// its beginning, a box a few lines of text high with only texts written
// into it (not the ground of the whole picture, nor a wall or footing of
// it), and that its letters leave.
std::vector<std::string> LabelsOutOfTheirBoxes(const fw::RecordingDC& dc);

} // namespace kolv::test
