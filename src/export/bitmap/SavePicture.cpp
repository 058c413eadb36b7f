/*
 * Asks the user for a file name and writes the picture there as a BMP file, reporting a failure in
 * a message box. A cancelled dialog ends the call before anything is written or reported.
 */
#include "export/bitmap/SavePicture.h"

#include "framework/core/Text.h"
#include "framework/ui/FileDialog.h"
#include "framework/ui/MessageBox.h"

#include <optional>
#include <string>

namespace bitmaps {

SaveOutcome SavePictureAs(const PackedDib& picture, const std::string& title, fw::Window* owner)
{
    fw::FileDialogRequest request;
    request.save = true;
    request.defaultExtension = "bmp";
    request.initialPath = fw::ProposedFileName(title, "bmp");
    request.overwritePrompt = true;
    request.owner = owner;
    const std::optional<std::string> path = fw::GetSaveFileName(request);
    if (!path) return SaveOutcome::Cancelled;

    std::string reason;
    // The reason is filled only for a failed write; the default branch takes the empty picture and
    // the header that does not fit, which carry none.
    switch (WritePackedDibToBmp(picture, *path, &reason)) {
    case kBmpWritten: return SaveOutcome::Written;
    case kBmpWriteFailed:
        fw::AfxMessageBox("The picture could not be saved.\n" + reason, fw::MB_OK | fw::MB_ICONWARNING);
        return SaveOutcome::Failed;
    default:
        fw::AfxMessageBox("The drawing could not be turned into a picture; " + *path + " was not written.",
                          fw::MB_OK | fw::MB_ICONWARNING);
        return SaveOutcome::Failed;
    }
}

} // namespace bitmaps
