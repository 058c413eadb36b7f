/*
 * Takes a snapshot of the user's home and XDG paths and picks the data or configuration folder
 * from it. The two folder functions work on that value alone, through Resolve, which prefers an
 * absolute XDG path and otherwise builds on the home folder. Nothing here checks or creates a
 * folder on disk.
 */
#include "framework/core/XdgEnvironment.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fw {

namespace {

std::string Getenv(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFromPasswordEntry()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where it has no limit to report.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // The call can succeed with no entry found, so found is tested too.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
        return std::string();
    }
    return std::string(found->pw_dir);
}

bool IsAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

bool Resolve(const std::string& xdgValue, const std::string& home, const char* homeRelative, std::string& folder)
{
    if (IsAbsolute(xdgValue)) {
        folder = xdgValue;
        return true;
    }
    if (IsAbsolute(home)) {
        // A home of "/" is stripped to nothing, giving "/.config" and not "//.config".
        folder = home;
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        folder += homeRelative;
        return true;
    }
    folder.clear();
    return false;
}

} // namespace

XdgEnvironment XdgEnvironment::FromProcess()
{
    XdgEnvironment env;
    env.home = Getenv("HOME");
    if (env.home.empty()) env.home = HomeFromPasswordEntry();
    env.dataHome = Getenv("XDG_DATA_HOME");
    env.configHome = Getenv("XDG_CONFIG_HOME");
    return env;
}

bool GetLocalAppDataFolder(const XdgEnvironment& env, std::string& folder)
{
    return Resolve(env.dataHome, env.home, "/.local/share", folder);
}

bool GetConfigFolder(const XdgEnvironment& env, std::string& folder)
{
    return Resolve(env.configHome, env.home, "/.config", folder);
}

} // namespace fw
