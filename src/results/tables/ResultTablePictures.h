#pragma once
// The faces of the small picture buttons of the result tables, drawn as
// code: CALCULATOR, EXCEL and PRINT_TABLE, each up (U), down (D) and
// focused (F). The program's picture provider asks here for names it does
// not draw itself.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace results::tables {

// The natural size in pixels; {0, 0} for a name this library does not draw.
fw::Size ResultTablePictureSize(std::string_view name);
// Draws the face scaled into the rectangle; false for an unknown name.
bool DrawResultTablePicture(std::string_view name, fw::DC& dc, const fw::Rect& rect);
std::vector<std::string> ResultTablePictureNames();

} // namespace results::tables
