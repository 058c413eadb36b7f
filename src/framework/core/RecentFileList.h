#pragma once
// The recent-file list of the File menu: the most recent project first,
// each file once, at most a fixed number (6 for KOLV). Kept in the
// settings under "Recent File List" as File1, File2, ...

#include "framework/core/AppIdentity.h"
#include "framework/core/IniFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class RecentFileList {
public:
    static constexpr std::string_view kSection = "Recent File List";

    explicit RecentFileList(std::size_t capacity = kRecentFileCount) : m_capacity(capacity) {}

    // Puts the file at the top. The path is made absolute and canonical
    // first, so the same file reached by another path is not listed
    // twice; the oldest entry drops out when the list is full. An empty
    // path is ignored.
    void Add(std::string_view path);
    // Removes the file (compared as Add does); true when it was listed.
    bool Remove(std::string_view path);
    void RemoveAt(std::size_t index);
    void Clear() { m_entries.clear(); }

    const std::vector<std::string>& Entries() const { return m_entries; }
    std::size_t Size() const { return m_entries.size(); }
    std::size_t Capacity() const { return m_capacity; }

    // Reads File1..FileN of the section in order, skipping empty and
    // repeated entries.
    void Load(const IniFile& ini);
    // Writes the entries as File1..FileN and removes the keys of empty
    // places.
    void Save(IniFile& ini) const;

    // The form in which paths are listed and compared.
    static std::string Canonical(std::string_view path);

private:
    std::size_t m_capacity;
    std::vector<std::string> m_entries;
};

} // namespace fw
