#pragma once
// The program's pictures, drawn as code through fw::DC: the splash
// picture (203), the product picture (141), the first screen's pictures
// (853, 1088), the sign of the mode warnings (185, 186), the faces of the
// tiny "NV" button and the toolbar buttons; with them every button face of
// src/faces.
// The same function paints a dialog control, a backend's bitmap and a
// test's recording.

#include "framework/gfx/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class DC;
}

// The natural size of a picture in pixels; {0, 0} when the program has no
// picture of that name.
fw::Size AppPictureSize(std::string_view name);
// Draws the picture scaled into the rectangle; false when unknown.
bool DrawAppPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect);
// Every picture name, for backends that load them all at start.
std::vector<std::string> AppPictureNames();

// The splash picture's resource name.
inline constexpr std::string_view kSplashPicture = "203";
