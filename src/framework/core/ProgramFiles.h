#pragma once
// Where the program's own files lie. The help pages and the PDF manuals
// are found from the program's location (/proc/self/exe), never from the
// current folder, so that KOLV started from anywhere finds the same files:
//   installed   <prefix>/bin/kolv; manuals in <prefix>/share/doc/kolv,
//               help pages in <prefix>/share/kolv/help;
//   build tree  <build>/src/kolv; the build mirrors the same folders
//               (<build>/share/...) by links into the source tree;
// and, as a last place, the program's own folder, where a user may have
// put the manuals beside it. The published manuals the Help menu names do
// not come with the program: a user keeps a copy in a folder of their own,
// looked in first.

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The running program's file, "" when the system does not tell.
std::string ProgramPath();

// Tests pretend the program lies elsewhere; "" goes back to the real one.
void SetProgramPathForTesting(std::string path);

// <local application-data folder>/kolv/manuals, where a user puts copies of
// the published manuals; "" when there is no such folder (no HOME).
std::string UserManualFolder();

// The folders searched, in order.
std::vector<std::string> ManualFolders();
std::vector<std::string> HelpFolders();

// The full path of the first file of that name in the folders, or "". A
// name holding '/' is never looked for: nothing may climb out of them.
std::string FindFileIn(const std::vector<std::string>& folders, std::string_view fileName);
std::string FindManual(std::string_view fileName);
std::string FindHelpPage(std::string_view fileName);

// The folders one per line, each indented, for a message.
std::string FolderLines(const std::vector<std::string>& folders);

} // namespace fw
