#pragma once
// Drawing into an image in memory, for pictures the program writes to a
// file. The user-interface backend installs the renderer (the Qt backend
// draws with its own device context); without one nothing can be rendered
// and RenderOffscreen gives a null Bitmap.

#include "framework/gfx/DC.h"

namespace fw {

using OffscreenDraw = void (*)(DC& dc, void* context);
using OffscreenRenderer = Bitmap (*)(Size size, OffscreenDraw draw, void* context);

// nullptr removes the renderer.
void SetOffscreenRenderer(OffscreenRenderer renderer);
// The image of `draw` on a white page of the given size; null when no
// renderer is installed or the size is empty.
Bitmap RenderOffscreen(Size size, OffscreenDraw draw, void* context);

} // namespace fw
