/*
 * Keeps sections and their entries in vectors, so order is that of first appearance and lookup is
 * a linear scan. Parse cuts the text into lines and stores each pair through Set, the same path
 * callers use, so repeated sections and keys merge while reading. Serialize walks the vectors back
 * into text, and EscapeValue and UnescapeValue are the two halves of one value format: a change to
 * one needs the matching change in the other.
 */
#include "framework/core/IniFile.h"

#include "framework/core/Text.h"

#include <algorithm>

namespace fw {

namespace {

std::string EscapeValue(std::string_view value)
{
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    // Tabs are already escaped here, so a space is the only blank left to protect from the
    // trimming in Parse. A leading quote needs a pair around it too, or UnescapeValue would take
    // the value's own quotes for the wrapping ones: "a" in quotes is written as ""a"" and loses
    // just the outer pair.
    const bool quote = !out.empty() && (out.front() == ' ' || out.back() == ' ' || out.front() == '"');
    return quote ? '"' + out + '"' : out;
}

std::string UnescapeValue(std::string_view raw)
{
    // The outer quotes go first, so that quotes inside the value stay as they are. A single quote
    // character alone is too short to be a pair and is kept.
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash before any other character, or at the very end, is kept as text: \d stays
        // \d.
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            switch (raw[i + 1]) {
            case '\\': out += '\\'; ++i; continue;
            case 'n': out += '\n'; ++i; continue;
            case 'r': out += '\r'; ++i; continue;
            case 't': out += '\t'; ++i; continue;
            default: break;
            }
        }
        out += raw[i];
    }
    return out;
}

} // namespace

// The pointer goes into m_sections, so adding or removing a section makes it invalid.
IniFile::Section* IniFile::FindSection(std::string_view name)
{
    auto it = std::find_if(m_sections.begin(), m_sections.end(), [&](const Section& s) { return s.name == name; });
    return it == m_sections.end() ? nullptr : &*it;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const
{
    return const_cast<IniFile*>(this)->FindSection(name);
}

void IniFile::Parse(std::string_view text)
{
    m_sections.clear();
    std::string current;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = TrimBlanks(text.substr(start, end - start));
        start = end + 1;

        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            // The last bracket closes the name, so "[a]b]" names the section "a]b" and text after
            // that bracket is ignored. A header with no closing bracket is skipped, and the keys
            // below it go on into the section before.
            const std::size_t close = line.rfind(']');
            if (close == std::string_view::npos || close == 0) continue;
            current = std::string(TrimBlanks(line.substr(1, close - 1)));
            if (!FindSection(current)) m_sections.push_back(Section{current, {}});
            continue;
        }
        // The first '=' separates key from value, so "a=b=c" gives the key "a" and the value
        // "b=c".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = TrimBlanks(line.substr(0, equals));
        if (key.empty()) continue;
        // A key repeated in a section takes the last value but keeps its first place.
        Set(current, key, UnescapeValue(TrimBlanks(line.substr(equals + 1))));
    }
}

std::string IniFile::Serialize() const
{
    std::string text;
    for (const Section& section : m_sections) {
        // A section without entries is not written, so it is gone after the next Parse.
        if (section.entries.empty()) continue;
        if (!text.empty()) text += '\n';
        // The section "" needs no header only while it comes first. Further down it is written as
        // "[]", which Parse reads back as the empty name; without it, its keys would fall into the
        // section above.
        if (!section.name.empty() || &section != &m_sections.front()) text += '[' + section.name + "]\n";
        for (const auto& [key, value] : section.entries) text += key + '=' + EscapeValue(value) + '\n';
    }
    return text;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s) return std::nullopt;
    for (const auto& [k, v] : s->entries) {
        if (k == key) return v;
    }
    return std::nullopt;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    Section* s = FindSection(section);
    if (!s) {
        m_sections.push_back(Section{std::string(section), {}});
        // The pointer is taken after the push, which may have moved the whole vector.
        s = &m_sections.back();
    }
    for (auto& [k, v] : s->entries) {
        if (k == key) {
            v = value;
            return;
        }
    }
    s->entries.emplace_back(std::string(key), std::string(value));
}

bool IniFile::Remove(std::string_view section, std::string_view key)
{
    Section* s = FindSection(section);
    if (!s) return false;
    auto it = std::find_if(s->entries.begin(), s->entries.end(), [&](const auto& e) { return e.first == key; });
    if (it == s->entries.end()) return false;
    // The section stays listed in Sections() even when its last key goes.
    s->entries.erase(it);
    return true;
}

void IniFile::RemoveSection(std::string_view section)
{
    std::erase_if(m_sections, [&](const Section& s) { return s.name == section; });
}

std::vector<std::string> IniFile::Sections() const
{
    std::vector<std::string> names;
    for (const Section& s : m_sections) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        for (const auto& e : s->entries) keys.push_back(e.first);
    }
    return keys;
}

} // namespace fw
