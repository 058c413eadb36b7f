#pragma once
// The faces of the program's picture buttons, drawn as code through fw::DC,
// in one place for the shell and for the tests of the screens below it:
// the result screens' faces (results, result frame, tables, bearing and
// detail, layouts) and the symbol faces (program manager, notes, water,
// terrain, the global search's COORDINATES and TRUNCATE), and with them
// the pictures of the dialogs' picture controls (DialogPictures.h). A
// button named "UP" takes "UPU" (up), "UPD" (down), "UPF" (focused) and
// "UPX" (disabled) where the face has that state.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
class DesignBox;
} // namespace fw

namespace faces {

// The colours of the program's pictures: the emblem's soil, reinforced fill,
// reinforcement, facing panels and their edges, and the ink of texts and
// symbols.
namespace palette {
inline constexpr fw::Color kSoil = fw::RGB(196, 164, 118);
inline constexpr fw::Color kFill = fw::RGB(222, 200, 150);
inline constexpr fw::Color kPanel = fw::RGB(150, 150, 160);
inline constexpr fw::Color kPanelEdge = fw::RGB(70, 70, 80);
inline constexpr fw::Color kGrid = fw::RGB(30, 110, 60);
inline constexpr fw::Color kInk = fw::RGB(20, 40, 90);
} // namespace palette

// The natural size in pixels; {0, 0} for a name that is no button face.
fw::Size ButtonFaceSize(std::string_view name);
// Draws the face scaled into the rectangle; false for an unknown name.
bool DrawButtonFace(std::string_view name, fw::DC& dc, const fw::Rect& rect);
// Every face name.
std::vector<std::string> ButtonFaceNames();

// A reinforced-earth wall in section (foundation, retained soil, the
// reinforced fill with its layers, the facing panels) in the design box's
// rectangle from (left, top) to (right, bottom): the program's emblem, on
// its KOLV button and its splash picture.
void DrawWallSection(fw::DesignBox& b, int left, int top, int right, int bottom);

} // namespace faces
