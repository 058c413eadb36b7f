#pragma once
// The faces of the picture buttons of the two layout screens, drawn as code:
// a raised grey button with a short readable caption for each bitmap name
// ("BEARS" reads "Bearing"), in its four states by the ending of the name:
// "U" up, "D" down, "F" focused, "X" disabled.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace layouts {

// The natural size of a face in pixels; {0, 0} for a name that is not one
// of the layout screens' faces.
fw::Size LayoutFaceSize(std::string_view faceName);
// Draws the face scaled into the rectangle; false when the name is unknown.
bool DrawLayoutFace(std::string_view faceName, fw::DC& dc, const fw::Rect& rect);
// Every face name (each picture in its four states).
std::vector<std::string> LayoutFaceNames();
// The caption a face shows ("" when unknown).
std::string LayoutFaceCaption(std::string_view pictureName);

} // namespace layouts
