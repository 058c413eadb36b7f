#pragma once
// The per-user data folder (VERIN/KOLV+ below the local application-data
// folder) where the small settings and switch files live, and the joining
// of those files' names, which the program writes with a leading
// backslash ("\VUVAZUR.INF").
//
// Finding or creating the folder can fail; the result says how, with the
// texts of the message boxes the user is to see. Showing them is the
// caller's part: this layer has no windows.

#include "framework/core/AppIdentity.h"
#include "framework/core/XdgEnvironment.h"

#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class DataFolderStatus {
    Ok,                   // the folder exists
    NoLocalAppDataFolder, // neither $XDG_DATA_HOME nor HOME gives a folder
    NotCreated,           // the folder is missing and could not be created
};

struct DataFolder {
    // The folder's path; still formed when it could not be created, and ""
    // when the local application-data folder is unknown. JoinDataPath
    // turns "" into "", so every read of a file there fails and every
    // write fails harmlessly.
    std::string path;
    DataFolderStatus status = DataFolderStatus::Ok;
    // The message boxes to show (error icon), in order; empty when Ok.
    std::vector<std::string> messages;

    bool ok() const { return status == DataFolderStatus::Ok; }
};

inline constexpr std::string_view kMsgNoAppDataLocation = "Unable to get the location of local application data path.";
inline constexpr std::string_view kMsgNoAppDataPath = "Unable to read application data path.";
inline constexpr std::string_view kMsgDataFolderNotCreated = "Error occurred and unable to create data directory.";

// Forms the data folder's path and makes sure the folder exists.
DataFolder MakeDataFolderPath(const XdgEnvironment& env = XdgEnvironment::FromProcess(),
                              std::string_view subFolders = kDataSubFolders);

// Creates a folder and any missing parents. Trailing blanks, tabs, CR and
// LF and one trailing separator do not matter; an empty path fails. True
// when the folder exists afterwards.
bool CreateFolderWithParents(std::string_view path);

// Appends a file or folder name to a folder: leading backslashes and
// slashes of the name are dropped, its inner backslashes become "/".
// An empty folder (the unusable data folder) gives "".
std::string JoinDataPath(std::string_view folder, std::string_view name);

} // namespace fw
