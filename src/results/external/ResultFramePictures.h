#pragma once
// The faces of the result frame's picture buttons, drawn as code: SOIL1,
// INTERFACE, LOAD_FACT, EQUATION, NOTE, LARGE_TABLE, DEVIATION, IDEAL_ULT,
// IDEAL_AVAIL and IDEAL_METAL, each up (U), down (D), focused (F) and, for
// NOTE, disabled (X). CALCULATOR, EXCEL and PRINT_TABLE are the result
// tables' faces.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace external {

fw::Size ResultFramePictureSize(std::string_view name);
bool DrawResultFramePicture(std::string_view name, fw::DC& dc, const fw::Rect& rect);
std::vector<std::string> ResultFramePictureNames();

} // namespace external
