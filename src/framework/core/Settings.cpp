/*
 * Keeps typed settings on top of an IniFile and ties it to one path on disk. Setters change memory
 * only; nothing reaches the file until Save. Getters return the caller's fallback when a key is
 * absent.
 */
#include "framework/core/Settings.h"

#include "framework/core/DataFolder.h"
#include "framework/core/Text.h"

#include <cerrno>
#include <charconv>
#include <filesystem>

namespace fw {

std::string Settings::DefaultPath(const XdgEnvironment& env, std::string_view settingsKey, std::string_view appName)
{
    std::string config;
    if (!GetConfigFolder(env, config)) return std::string();
    // With the key "k" and the name "app", the file is "app.ini" in the folder "k" of the
    // configuration folder.
    return JoinDataPath(JoinDataPath(config, settingsKey), std::string(appName) + ".ini");
}

bool Settings::Load()
{
    // Cleared before anything can fail, so old values do not survive a failed load. An unknown
    // path or a missing file counts as success with no settings.
    m_ini.Clear();
    if (m_path.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) return true;
    const std::optional<std::string> text = ReadWholeFile(m_path);
    if (!text) return false;
    m_ini.Parse(*text);
    return true;
}

FileResult Settings::Save() const
{
    if (m_path.empty()) return FileResult{false, ENOENT, "The configuration folder is unknown (neither XDG_CONFIG_HOME nor HOME is set)."};
    const std::string folder = std::filesystem::path(m_path).parent_path().string();
    // The folder may not exist before the first save, so it is made before the file is written.
    if (!folder.empty() && !CreateFolderWithParents(folder)) {
        return FileResult{false, ENOENT, folder + ": the folder cannot be created"};
    }
    return WriteTextFile(m_path, m_ini.Serialize());
}

std::string Settings::GetString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const std::optional<std::string> value = m_ini.Get(section, key);
    return value ? *value : std::string(fallback);
}

void Settings::SetString(std::string_view section, std::string_view key, std::string_view value)
{
    m_ini.Set(section, key, value);
}

int Settings::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const std::optional<std::string> value = m_ini.Get(section, key);
    if (!value) return fallback;
    const std::string_view text = TrimBlanks(*value);
    int number = 0;
    const char* first = text.data();
    // from_chars does not accept a leading plus sign, so it is stepped over.
    if (!text.empty() && text.front() == '+') ++first;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), number);
    // The whole text must be a number that fits an int: "12px", "" and "99999999999" all give the
    // fallback.
    if (ec != std::errc() || end != text.data() + text.size() || first == end) return fallback;
    return number;
}

void Settings::SetInt(std::string_view section, std::string_view key, int value)
{
    m_ini.Set(section, key, std::to_string(value));
}

} // namespace fw
