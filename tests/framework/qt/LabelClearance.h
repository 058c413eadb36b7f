#pragma once
// What keeps a drawing's labels from reading though none runs into
// another: a shape painted over a label after it (water's hatching across
// the words, a legend's box over a value). Lines through labels, labels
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

} // namespace kolv::test
