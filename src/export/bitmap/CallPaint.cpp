#include "export/bitmap/CallPaint.h"

#include "export/bitmap/PictureCapture.h"
#include "framework/ui/Dialog.h"
#include "results/PaintPicture.h"

namespace bitmaps {

fw::Rect CallPaintArea(fw::Size client)
{
    return fw::Rect{static_cast<int>(0.55 * client.cx), static_cast<int>(0.1 * client.cy),
                    static_cast<int>(1.2 * client.cx), static_cast<int>(0.7 * client.cy)};
}

bool CallPaint(fw::Window& screen)
{
    if (auto* dlg = dynamic_cast<fw::Dialog*>(&screen); dlg && !dlg->UpdateData(true)) return false;
    // Taken at once, so neither the tip nor the file dialog is in it.
    const fw::Bitmap picture = CaptureAreaToBitmap(screen, CallPaintArea(screen.GetClientSize()));
    return SaveDrawingForPaint(picture);
}

} // namespace bitmaps
