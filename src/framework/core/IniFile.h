#pragma once
// An INI document in memory: sections of key=value lines, in the order
// they were read or first set, written back the same way. Names are
// compared exactly. Comment lines (';' or '#') are not kept.
//
// Values keep every character: a backslash, line end or tab is written
// escaped (\\, \n, \r, \t), and a value with blanks at either end, or one
// that starts with a quote, is written in double quotes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fw {

class IniFile {
public:
    // Replaces the content with the parsed text. Lines that are neither a
    // section, a key=value pair nor a comment are skipped; keys before
    // the first section belong to the section "".
    void Parse(std::string_view text);
    std::string Serialize() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    // True when the key was there.
    bool Remove(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    void Clear() { m_sections.clear(); }

    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> m_sections;
};

} // namespace fw
