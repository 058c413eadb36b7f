#pragma once
// "Export to Pelro" of the two layout screens: the note, the file dialog,
// then the slope-program file in one write. The screens open it by name
// with "m_drawingKind" (0 ANALYSIS, 1 DESIGN), "m_maxLength",
// "m_frontSlopeH", "m_frontSlopeExtent" and "m_fLength".

#include <string>

struct CQzApp;
struct PelroScreen;

namespace fw {
class Window;
}

// The export of one button press: true when the file was written. A file
// that cannot be written is told with its path and the reason, and nothing
// of it is left on the disk.
bool ExportToPelro(const CQzApp& app, const PelroScreen& screen, fw::Window* parent);

// The message of a failed write.
std::string PelroWriteFailedMessage(const std::string& reason);
