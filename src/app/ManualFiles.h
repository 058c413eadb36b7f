#pragma once
// The PDF manuals of the Help menu and the program's HTML help pages,
// opened with the desktop's associated program. Both are found beside the
// program's own location (fw/core/ProgramFiles.h), whatever the current
// folder; the manuals through the same opener as the notes' document
// buttons.

#include <string>
#include <string_view>

// The message of a help page in none of the help folders; it names them.
std::string HelpMissingMessage(std::string_view topic);

// Opens the manual; a missing file or no viewer shows a message box (OK
// only). True when the viewer was started.
bool OpenManual(std::string_view fileName);
// Opens a help page ("Window_terrain.htm") in the browser; a clear message
// when it cannot. The program's help hook (fw::SetHelpTopicHandler).
bool OpenHelpTopic(std::string_view page);

// Opens a web page in the browser; a failure to start one is told, with
// what to install.
bool OpenWebPage(std::string_view url);

// The manual of a Help-menu command, or "" for another command.
std::string_view ManualOfCommand(int id);
