#pragma once
// The per-user folders of the desktop: the local application-data folder
// ($XDG_DATA_HOME, default ~/.local/share) and the configuration folder
// ($XDG_CONFIG_HOME, default ~/.config). The environment is a value, so
// tests can hand in any combination without touching the process's own.

#include <string>

namespace fw {

struct XdgEnvironment {
    std::string home;       // "" when unknown
    std::string dataHome;   // $XDG_DATA_HOME as set, "" when unset
    std::string configHome; // $XDG_CONFIG_HOME as set, "" when unset

    // The process's environment; HOME falls back to the password entry.
    static XdgEnvironment FromProcess();
};

// The local application-data folder. A relative $XDG_DATA_HOME is
// ignored, as the desktop's rules say. False when neither it nor HOME
// gives a folder.
bool GetLocalAppDataFolder(const XdgEnvironment& env, std::string& folder);

// The configuration folder, by the same rules with $XDG_CONFIG_HOME and
// ~/.config.
bool GetConfigFolder(const XdgEnvironment& env, std::string& folder);

} // namespace fw
