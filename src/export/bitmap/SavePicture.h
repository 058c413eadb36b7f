#pragma once
// The save of a captured picture that the save-as-bitmap dialog and the
// layout viewer share: the save-as file dialog for "*.bmp", then the BMP
// writer; a picture that could not be written is told with the file and
// the reason.

#include "export/bitmap/PackedDib.h"

namespace fw {
class Window;
}

namespace bitmaps {

enum class SaveOutcome { Cancelled, Written, Failed };

SaveOutcome SavePictureAs(const PackedDib& picture, fw::Window* owner);

} // namespace bitmaps
