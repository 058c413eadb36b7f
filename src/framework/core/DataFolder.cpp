/*
 * Forms the per-user data folder's path, creates the folder and reports failure as a status with
 * message texts. MakeDataFolderPath joins the application-data folder and the subfolders, then has
 * the result created. Success depends on whether the folder exists at the end, not on the error
 * codes of single calls.
 */
#include "framework/core/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace fw {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    // The error_code overload does not throw on a failed lookup; that counts as no folder.
    return fs::is_directory(path, ec);
}

} // namespace

std::string JoinDataPath(std::string_view folder, std::string_view name)
{
    if (folder.empty()) return std::string();
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);

    std::string path(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (name.empty()) return path;
    // The root already ends in a slash, so "/" and "\a" give "/a", not "//a".
    if (path.back() != '/') path += '/';
    for (char c : name) path += c == '\\' ? '/' : c;
    return path;
}

bool CreateFolderWithParents(std::string_view path)
{
    // Only the end is trimmed: a leading blank would be part of a name.
    const std::size_t end = path.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos) return false;
    std::string folder(path.substr(0, end + 1));
    // A lone "/" is kept, since trimming it would leave an empty path.
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    if (IsFolder(folder)) return true;

    // Single failures are not reported: the final check decides.
    std::error_code ec;
    fs::create_directories(folder, ec);
    return IsFolder(folder);
}

DataFolder MakeDataFolderPath(const XdgEnvironment& env, std::string_view subFolders)
{
    DataFolder result;
    std::string appData;
    if (!GetLocalAppDataFolder(env, appData)) {
        result.status = DataFolderStatus::NoLocalAppDataFolder;
        result.messages = {std::string(kMsgNoAppDataLocation), std::string(kMsgNoAppDataPath)};
        return result;
    }
    result.path = JoinDataPath(appData, subFolders);
    if (!CreateFolderWithParents(result.path)) {
        result.status = DataFolderStatus::NotCreated;
        result.messages = {std::string(kMsgDataFolderNotCreated)};
    }
    return result;
}

} // namespace fw
