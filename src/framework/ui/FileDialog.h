#pragma once
// File open and save dialogs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class Window;

struct FileDialogRequest {
    bool save = false;
    std::string title;          // empty: "Open" or "Save As"
    // "Projects (*.ZIRk)|*.ZIRk|All Files (*.*)|*.*||" as the program writes it
    std::string filter;
    std::string defaultExtension; // without the dot; added to a name that has none
    std::string initialPath;      // folder or file name to start from
    bool overwritePrompt = true;  // save: ask before replacing a file
    bool fileMustExist = true;    // open: only an existing file
    Window* owner = nullptr;

    // The filter as (description, patterns separated by ';') pairs.
    std::vector<std::pair<std::string, std::string>> FilterPairs() const;
};

// The chosen path (with the default extension when the name had none), or
// nothing when the user cancelled.
std::optional<std::string> GetOpenFileName(FileDialogRequest request);
std::optional<std::string> GetSaveFileName(FileDialogRequest request);

// Adds ".ext" to a path whose file name has no extension.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

} // namespace fw
