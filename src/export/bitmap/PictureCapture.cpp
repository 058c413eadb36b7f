/*
 * Renders a window's own drawing into an off-screen bitmap and, on request, turns it into a packed
 * DIB. The asked rectangle is cut to the client area, then a callback paints the whole window
 * shifted by the area's corner, so that the area fills the picture.
 */
#include "export/bitmap/PictureCapture.h"

#include "framework/gfx/OffscreenImage.h"
#include "framework/ui/Window.h"

#include <algorithm>
#include <vector>

namespace bitmaps {

namespace {

struct CaptureJob {
    fw::Window* window;
    fw::Rect area;
};

// The window paints its whole client area into the picture, shifted so
// that the area's corner is the picture's.
void PaintWindow(fw::DC& dc, void* context)
{
    auto* job = static_cast<CaptureJob*>(context);
    fw::Window& w = *job->window;
    dc.FillSolidRect(fw::Rect{0, 0, job->area.Width(), job->area.Height()},
                     w.GetBackgroundColor().value_or(fw::kWhite));
    dc.SetViewportOrg(-job->area.left, -job->area.top);
    PaintWholeWindow(w, dc);
}

} // namespace

void PaintWholeWindow(fw::Window& window, fw::DC& dc)
{
    // The waiting rectangles are copied before the whole client area is marked, and marked again
    // after the paint; read any later, the list would no longer tell them apart.
    const std::vector<fw::Rect> pending = window.InvalidRects();
    window.InvalidateRect(window.GetClientRect());
    window.PaintOnly(dc);
    for (const fw::Rect& r : pending) window.InvalidateRect(r);
}

fw::Bitmap CaptureAreaToBitmap(fw::Window& window, const fw::Rect& rect)
{
    const fw::Size client = window.GetClientSize();
    const fw::Rect area{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, client.cx),
                        std::min(rect.bottom, client.cy)};
    // Tested before the render, so an area outside the client gives a null bitmap and not the
    // white picture below.
    if (area.IsEmpty()) return {};
    CaptureJob job{&window, area};
    fw::Bitmap picture = fw::RenderOffscreen(fw::Size{area.Width(), area.Height()}, &PaintWindow, &job);
    if (picture.IsNull()) {
        picture.width = area.Width();
        picture.height = area.Height();
        picture.pixels.assign(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()),
                              fw::kWhite);
    }
    return picture;
}

PackedDib CaptureAreaToDib(fw::Window& window, const fw::Rect& rect)
{
    return PackedDibFromBitmap(CaptureAreaToBitmap(window, rect));
}

} // namespace bitmaps
