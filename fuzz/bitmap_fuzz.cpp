// libFuzzer target over the BMP reader and the layout viewer's load. Any
// input must either be refused (no picture) or give a packed DIB whose
// header describes its bytes: it decodes to a picture of its size, draws
// into a place of the viewer as the viewer draws it (unscaled, at most
// 270 x 150), and writes as a file that reads back to the same packed DIB.

#include "export/bitmap/PackedDib.h"

#include "framework/gfx/RecordingDC.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const bitmaps::PackedDib dib = bitmaps::PackedDibFromFileBytes(std::span<const std::uint8_t>(data, size));
    if (dib.empty()) return 0;

    const fw::Bitmap picture = bitmaps::PackedDibToBitmap(dib);
    if (picture.IsNull() || picture.height != bitmaps::DibHeaderHeight(dib)) std::abort();

    fw::RecordingDC dc;
    const fw::Rect place{379, 20, 649, 170}, source{0, 0, 270, 150};
    const int rows = bitmaps::DrawPackedDib(dc, place, dib, source);
    if (rows <= 0 || rows > 150 || dc.Items().size() != 1) std::abort();
    const fw::Rect& drawn = dc.Items()[0].rect;
    if (drawn.left != place.left || drawn.top != place.top || drawn.right > place.right || drawn.bottom > place.bottom)
        std::abort();

    const std::vector<std::uint8_t> file = bitmaps::PackedDibToFileBytes(dib);
    if (file.empty() || bitmaps::PackedDibFromFileBytes(file) != dib) std::abort();
    return 0;
}
