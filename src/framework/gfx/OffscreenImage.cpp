/*
 * Keeps one process-wide renderer pointer and calls it only for a non-empty size and a non-null
 * draw function.
 */
#include "framework/gfx/OffscreenImage.h"

namespace fw {

namespace {
OffscreenRenderer g_renderer = nullptr;
}

void SetOffscreenRenderer(OffscreenRenderer renderer) { g_renderer = renderer; }

Bitmap RenderOffscreen(Size size, OffscreenDraw draw, void* context)
{
    if (!g_renderer || size.cx <= 0 || size.cy <= 0 || !draw) return {};
    return g_renderer(size, draw, context);
}

} // namespace fw
