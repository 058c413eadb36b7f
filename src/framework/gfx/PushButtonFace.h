#pragma once
// The face of a push button drawn as a picture, as the result screens'
// picture buttons show it and as the dialogs' pictures of those buttons
// show it: grey, raised (sunk when pressed), its words bold and dark blue,
// centred in as many lines as they need at the largest size the face
// allows.

#include "framework/gfx/Geometry.h"

#include <initializer_list>
#include <string_view>

namespace fw {

class DC;

enum class FaceState { Up, Down, Focused, Disabled };

// Draws the face into `rect` (clipped to it); each given line stays whole
// where it fits, else it is broken at its spaces.
void DrawPushButtonFace(DC& dc, const Rect& rect, std::initializer_list<std::string_view> lines, FaceState state);

} // namespace fw
