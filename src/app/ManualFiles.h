#pragma once
// The PDF manuals of the Help menu and the program's HTML help pages,
// opened with the desktop's associated program. A manual is looked for in
// the installed documentation folder first and then in the program
// folder (the current folder at start); a help page in the installed help
// folder and then in the "help" folder of the program folder.

#include <string>
#include <string_view>
#include <vector>

// The main help topic.
inline constexpr std::string_view kMainHelpTopic = "KOLV.htm";

// Where the installed documentation and help pages lie (from the
// program's own location: <prefix>/share/doc/kolv and
// <prefix>/share/kolv/help). Tests set their own; "" restores these.
void SetInstalledFolders(std::string docFolder, std::string helpFolder);

// The folders searched, in order.
std::vector<std::string> ManualFolders();
std::vector<std::string> HelpFolders();

// The full path of the first existing file of that name, or "".
std::string FindManual(std::string_view fileName);
std::string FindHelpTopic(std::string_view topic);

// The message of a manual that cannot be shown.
std::string ManualMissingMessage(std::string_view fileName);
std::string HelpMissingMessage(std::string_view topic);

// Opens the manual; a missing file or a missing viewer shows the message
// box above (OK only). True when the viewer was started.
bool OpenManual(std::string_view fileName);
// Opens a help page in the browser; a clear message when it cannot.
bool OpenHelpTopic(std::string_view topic = kMainHelpTopic);

// The manual of a Help-menu command, or "" for another command.
std::string_view ManualOfCommand(int id);
