/*
 * Keeps canonical path strings in a vector, newest first, and copies them to and from numbered
 * keys of an IniFile. Add and Remove both go through Canonical, so plain string comparison is
 * enough to recognise a file.
 */
#include "framework/core/RecentFileList.h"

#include <algorithm>
#include <filesystem>

namespace fw {

namespace fs = std::filesystem;

namespace {

std::string KeyOf(std::size_t index)
{
    // Keys count from 1: index 0 is "File1".
    return "File" + std::to_string(index + 1);
}

} // namespace

std::string RecentFileList::Canonical(std::string_view path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(path), ec);
    if (ec) return std::string(path);
    // The weak form also accepts a path whose last parts do not exist, so a deleted file can still
    // be matched and removed.
    const fs::path canonical = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal().string() : canonical.string();
}

void RecentFileList::Add(std::string_view path)
{
    if (path.empty() || m_capacity == 0) return;
    std::string entry = Canonical(path);
    // Erasing before inserting moves a listed file to the top instead of repeating it.
    std::erase(m_entries, entry);
    m_entries.insert(m_entries.begin(), std::move(entry));
    if (m_entries.size() > m_capacity) m_entries.resize(m_capacity);
}

bool RecentFileList::Remove(std::string_view path)
{
    return std::erase(m_entries, Canonical(path)) > 0;
}

void RecentFileList::RemoveAt(std::size_t index)
{
    if (index < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void RecentFileList::Load(const IniFile& ini)
{
    m_entries.clear();
    for (std::size_t i = 0; i < m_capacity; ++i) {
        const std::optional<std::string> value = ini.Get(kSection, KeyOf(i));
        // Gaps close up: with File1 empty, File2 becomes the first entry. Values are taken as
        // stored, without Canonical.
        if (!value || value->empty()) continue;
        if (std::find(m_entries.begin(), m_entries.end(), *value) == m_entries.end()) m_entries.push_back(*value);
    }
}

void RecentFileList::Save(IniFile& ini) const
{
    for (std::size_t i = 0; i < m_capacity; ++i) {
        if (i < m_entries.size()) {
            ini.Set(kSection, KeyOf(i), m_entries[i]);
        } else {
            // Clears keys left from a longer list, which Load would otherwise bring back.
            ini.Remove(kSection, KeyOf(i));
        }
    }
}

} // namespace fw
