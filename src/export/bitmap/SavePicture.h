#pragma once
// The save of a captured picture that the save-as-bitmap dialog and the
// layout viewer share: the save-as file dialog, which proposes the
// project's title as the name (fw::ProposedFileName), then the BMP writer;
// a picture that could not be written is told with the file and the reason.

#include "export/bitmap/PackedDib.h"

#include <string>

namespace fw {
class Window;
}

namespace bitmaps {

enum class SaveOutcome { Cancelled, Written, Failed };

SaveOutcome SavePictureAs(const PackedDib& picture, const std::string& title, fw::Window* owner);

} // namespace bitmaps
