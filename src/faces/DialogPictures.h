#pragma once
// The pictures the dialogs' picture controls show, drawn as code through
// fw::DC and named by their resource numbers as the dialogs' templates
// name them: the formulas and symbols set as pictures (1080, 562, 498,
// 533, 2800, 2510), pictures of the buttons a message or a dialog points
// at (1020, 1021, 1107), the two coefficients of the critical wedges
// (583, 584), the ticked check box of the static-only message
// (1067), the red arrow of the database tables and the structure selector
// (790), and the sketches of a bridge abutment (260, 1030, 1038). Each is
// drawn on the colour of the dialogs it stands in.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

namespace faces {

// The natural size in pixels (the size of its control at the dialogs'
// font); {0, 0} for a name that is no dialog picture.
fw::Size DialogPictureSize(std::string_view name);
// Draws the picture scaled into the rectangle; false for an unknown name.
bool DrawDialogPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect);
// Every picture name.
std::vector<std::string> DialogPictureNames();

} // namespace faces
