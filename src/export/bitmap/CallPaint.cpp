#include "export/bitmap/CallPaint.h"

#include "export/bitmap/PictureCapture.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/ui/Dialog.h"
#include "results/PaintPicture.h"

#include <algorithm>
#include <climits>

namespace bitmaps {

namespace {

// Where the section starts, as a part of the client width (where the mouse
// read-out starts to measure): left of it the screens write their values
// and notes beside the buttons.
constexpr double kSectionLeft = 0.4;
// Room around the outermost line, so that its pen and arrowheads stay whole.
constexpr int kMargin = 8;
// Hatch brushes repeat every 8 pixels from the corner of what they paint:
// a picture whose corner lies on that grid shows the hatching of the water
// where the screen shows it.
constexpr int kHatchCell = 8;

int OnHatchGrid(int v) { return v / kHatchCell * kHatchCell; }

// The pixels an item covers, its pen included.
fw::Rect Extent(const fw::RecordedItem& item)
{
    if (item.points.empty() || item.kind == fw::ItemKind::Text) return item.rect;
    fw::Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const fw::Point& p : item.points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
    }
    const int half = (std::max(item.pen.width, 1) + 1) / 2;
    return fw::Rect{r.left - half, r.top - half, r.right + half, r.bottom + half};
}

// The client rectangle of the section: the bounds of what the screen's
// paint draws right of kSectionLeft, with the margin, cut to the client
// area.
fw::Rect SectionArea(fw::Window& screen)
{
    const fw::Size client = screen.GetClientSize();
    fw::RecordingDC::DeviceInfo device;
    device.width = client.cx;
    device.height = client.cy;
    fw::RecordingDC dc(device);
    PaintWholeWindow(screen, dc);

    const int sectionLeft = static_cast<int>(kSectionLeft * client.cx);
    fw::Rect area{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const fw::RecordedItem& item : dc.Items()) {
        const fw::Rect r = Extent(item);
        if (r.IsEmpty() || r.left < sectionLeft) continue;
        area.left = std::min(area.left, r.left);
        area.top = std::min(area.top, r.top);
        area.right = std::max(area.right, r.right);
        area.bottom = std::max(area.bottom, r.bottom);
    }
    // A wall of no height draws nothing there: the part it would take.
    if (area.IsEmpty()) return fw::Rect{sectionLeft, 0, client.cx, client.cy};
    return fw::Rect{OnHatchGrid(std::max(area.left - kMargin, 0)), OnHatchGrid(std::max(area.top - kMargin, 0)),
                    std::min(area.right + kMargin, client.cx), std::min(area.bottom + kMargin, client.cy)};
}

} // namespace

bool CallPaint(fw::Window& screen)
{
    if (auto* dlg = dynamic_cast<fw::Dialog*>(&screen); dlg && !dlg->UpdateData(true)) return false;
    // Taken at once, so neither the tip nor the file dialog is in it.
    const fw::Bitmap picture = CaptureAreaToBitmap(screen, SectionArea(screen));
    return SaveDrawingForPaint(picture);
}

} // namespace bitmaps
