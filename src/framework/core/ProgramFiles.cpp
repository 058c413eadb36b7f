/*
 * Builds lists of candidate folders from the program's location and the user's data folder, then
 * looks through them in order for a plain file name. ProgramPath is the root of nearly all of it:
 * when it is empty, HelpFolders is empty and ManualFolders has at most the user's folder. The
 * lists are worked out anew on each call, so a path set for testing takes effect at once.
 */
#include "framework/core/ProgramFiles.h"

#include "framework/core/XdgEnvironment.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace fw {

namespace {

namespace fs = std::filesystem;

// While this is empty, ProgramPath asks the system. Access is not synchronised.
std::string& PathForTesting()
{
    static std::string path;
    return path;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    // stat follows links, so a link to a regular file counts as one, which the linked folders of
    // the build tree rely on.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// <prefix> of the program: the folder above the one holding it.
fs::path Prefix()
{
    const std::string program = ProgramPath();
    if (program.empty()) return {};
    // For /usr/bin/kolv the first parent is /usr/bin and the second /usr.
    return fs::path(program).parent_path().parent_path();
}

fs::path ProgramFolder()
{
    const std::string program = ProgramPath();
    return program.empty() ? fs::path() : fs::path(program).parent_path();
}

} // namespace

std::string ProgramPath()
{
    if (!PathForTesting().empty()) return PathForTesting();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

void SetProgramPathForTesting(std::string path) { PathForTesting() = std::move(path); }

std::string UserManualFolder()
{
    std::string data;
    if (!GetLocalAppDataFolder(XdgEnvironment::FromProcess(), data)) return {};
    return (fs::path(data) / "kolv/manuals").string();
}

std::vector<std::string> ManualFolders()
{
    std::vector<std::string> folders;
    if (std::string user = UserManualFolder(); !user.empty()) folders.push_back(std::move(user));
    // Without a program path the next two entries would be relative, and so depend on the current
    // folder.
    if (ProgramPath().empty()) return folders;
    folders.push_back((Prefix() / "share/doc/kolv").string());
    folders.push_back(ProgramFolder().string());
    return folders;
}

std::vector<std::string> HelpFolders()
{
    if (ProgramPath().empty()) return {};
    return {(Prefix() / "share/kolv/help").string(), (ProgramFolder() / "help").string()};
}

std::string FindFileIn(const std::vector<std::string>& folders, std::string_view fileName)
{
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." || fileName == "..")
        return {};
    for (const std::string& folder : folders) {
        // Joined to an empty folder, the name would be looked for in the current folder.
        if (folder.empty()) continue;
        const std::string path = (fs::path(folder) / std::string(fileName)).string();
        if (IsRegularFile(path)) return path;
    }
    return {};
}

std::string FindManual(std::string_view fileName) { return FindFileIn(ManualFolders(), fileName); }
std::string FindHelpPage(std::string_view fileName) { return FindFileIn(HelpFolders(), fileName); }

std::string FolderLines(const std::vector<std::string>& folders)
{
    std::string lines;
    for (const std::string& folder : folders) {
        if (folder.empty()) continue;
        if (!lines.empty()) lines += '\n';
        lines += "    " + folder;
    }
    // The result is never empty, so a message that lists the folders always has a line to show.
    return lines.empty() ? std::string("    (the program's own folder is unknown)") : lines;
}

} // namespace fw
