#pragma once
// The faces of the result screens' picture buttons, drawn as code through
// fw::DC: a button named "LAYOUT" takes "LAYOUTU" (up), "LAYOUTD" (down),
// "LAYOUTF" (focused) and "LAYOUTX" (disabled). The same function paints a
// backend's bitmap and a test's recording.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace results {

// Natural size in pixels; {0, 0} for a name that is not a result button face.
fw::Size ResultsPictureSize(std::string_view name);
// Draws the face scaled into the rectangle; false when unknown.
bool DrawResultsPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect);
// Every face name.
std::vector<std::string> ResultsPictureNames();

} // namespace results
