/*
 * Saves a rendered drawing as a bitmap and hands it to the associated program. The steps run in a
 * fixed order: tip, file name, encoding, writing, opening; a cancel or a failure up to the writing
 * ends the routine with false.
 */
#include "results/PaintPicture.h"

#include "framework/core/ProcessLauncher.h"
#include "framework/core/Text.h"
#include "framework/core/TextFile.h"
#include "framework/gfx/BmpFile.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"
#include "notes/NoteSwitch.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {
const char* const kNoPaintProgram =
    "KOLV could NOT open the image program of the desktop.\n"
    "To overcome this problem, it is suggested that the desired drawing be first captured as\n"
    "a bitmap file.  Then, invoke a drawing program (or word processor) that can read bitmap\n"
    "files, retrieve the captured file, and use that program features to print the figure.";
} // namespace

bool SaveDrawingForPaint(const fw::Bitmap& picture)
{
    ShowTipIfDue(NoteTip::Paint);

    fw::FileDialogRequest request;
    request.save = true;
    request.defaultExtension = "bmp";
    request.initialPath = fw::ProposedFileName(theApp().m_projectTitle, "bmp");
    request.overwritePrompt = true;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    // Cancel is the user's choice, so it returns without a message.
    if (!path) return false;

    // Checked before anything is written; written whole or not at all.
    std::vector<std::uint8_t> bytes = fw::EncodeBmp(picture);
    // Leaving on an empty buffer also protects the fill below, which writes to bytes 38 to 45 and
    // needs them to exist.
    if (bytes.empty()) {
        fw::AfxMessageBox("The drawing could not be turned into a picture; no file was written.");
        return false;
    }
    // The picture's resolution fields are left 0.
    std::fill(bytes.begin() + 38, bytes.begin() + 46, std::uint8_t{0});
    if (const fw::FileResult written = fw::WriteBinaryFile(*path, bytes); !written) {
        fw::AfxMessageBox("The drawing could not be saved.\n" + written.message);
        return false;
    }
    // The file is on disk by now, so a failed launch only brings a message and the result stays
    // true.
    const fw::LaunchResult opened = fw::OpenWithAssociatedProgram(*path);
    if (!opened) {
        std::string text = kNoPaintProgram;
        if (!opened.message.empty()) text += "\n\n" + opened.message;
        fw::AfxMessageBox(text);
    }
    return true;
}
