#pragma once
// The faces of the picture buttons of the bearing and detail screens,
// drawn as code: MEYERHOF (the stress distributions), and the zoom and
// arrow buttons BIGGER, SMALLER, UP, DOWN, LEFT, RIGHT, each by the ending
// of its name "U" up, "D" down, "F" focused.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace bearing {

// The natural size in pixels; {0, 0} for a name drawn elsewhere.
fw::Size BearingFaceSize(std::string_view faceName);
// Draws the face scaled into the rectangle; false for an unknown name.
bool DrawBearingFace(std::string_view faceName, fw::DC& dc, const fw::Rect& rect);
std::vector<std::string> BearingFaceNames();

} // namespace bearing
