#pragma once
// The program's settings: an INI file in the configuration folder, in a
// folder named after the maker's settings key
// ($XDG_CONFIG_HOME/VERIN Engineering, Inc./KOLV.ini), where the
// registry would have kept them. Read once, changed in memory, written
// back whole.

#include "framework/core/AppIdentity.h"
#include "framework/core/IniFile.h"
#include "framework/core/TextFile.h"
#include "framework/core/XdgEnvironment.h"

#include <string>
#include <string_view>
#include <utility>

namespace fw {

class Settings {
public:
    explicit Settings(std::string filePath) : m_path(std::move(filePath)) {}

    // <configuration folder>/<settingsKey>/<appName>.ini; "" when the
    // configuration folder is unknown (Load then finds nothing and Save
    // fails).
    static std::string DefaultPath(const XdgEnvironment& env = XdgEnvironment::FromProcess(),
                                   std::string_view settingsKey = kSettingsKey,
                                   std::string_view appName = kAppName);

    const std::string& Path() const { return m_path; }

    // Reads the file. A missing file gives empty settings and true; a file
    // that exists but cannot be read gives false and empty settings.
    bool Load();
    // Writes the file whole (creating its folder), replacing the old one
    // at once.
    FileResult Save() const;

    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    // A value that is not a whole decimal number in int range gives the
    // fallback.
    int GetInt(std::string_view section, std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view section, std::string_view key, int value);

    IniFile& Ini() { return m_ini; }
    const IniFile& Ini() const { return m_ini; }

private:
    std::string m_path;
    IniFile m_ini;
};

} // namespace fw
