#pragma once
// The names under which KOLV keeps its files on the user's machine: the
// maker's settings key (a folder of the configuration folder), the
// program's name (its settings file), the data folder below the local
// application-data folder, and the length of the recent-file list.

#include <cstddef>
#include <string_view>

namespace fw {

inline constexpr std::string_view kSettingsKey = "VERIN Engineering, Inc.";
inline constexpr std::string_view kAppName = "KOLV";
// Written the way the program has always formed it, with backslashes;
// JoinDataPath turns them into folders.
inline constexpr std::string_view kDataSubFolders = "\\VERIN\\KOLV+";
inline constexpr std::size_t kRecentFileCount = 6;

} // namespace fw
