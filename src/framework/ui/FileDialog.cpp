/*
 * Runs the open and save dialogs. Both entry points set the direction in their own copy of the
 * request, and Ask then supplies a missing title, has the backend show the dialog and completes
 * the extension.
 */
#include "framework/ui/FileDialog.h"

#include "framework/ui/Backend.h"

namespace fw {

std::vector<std::pair<std::string, std::string>> FileDialogRequest::FilterPairs() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // Text after the last '|' still counts as a part. "A|*.a|B|*.b||" gives A, *.a, B, *.b and an
    // empty part, hence two pairs; a description without patterns is dropped.
    if (!part.empty()) parts.push_back(part);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break; // "||" ends the list
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension)
{
    if (extension.empty()) return path;
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "/a.b/plot" with "txt" becomes
    // "/a.b/plot.txt".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
    return path + "." + extension;
}

namespace {
std::optional<std::string> Ask(FileDialogRequest& request)
{
    if (request.title.empty()) request.title = request.save ? "Save As" : "Open";
    std::optional<std::string> path = GetBackend().ShowFileDialog(request);
    // An empty path counts as cancelled.
    if (path && !path->empty()) return WithDefaultExtension(*path, request.defaultExtension);
    return std::nullopt;
}
} // namespace

std::optional<std::string> GetOpenFileName(FileDialogRequest request)
{
    request.save = false;
    return Ask(request);
}

std::optional<std::string> GetSaveFileName(FileDialogRequest request)
{
    request.save = true;
    return Ask(request);
}

} // namespace fw
