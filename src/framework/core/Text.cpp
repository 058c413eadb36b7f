/*
 * Converts text between UTF-8 and two one-byte encodings, and trims or rewrites strings for
 * one-line and file-name use. Both conversions from UTF-8 and the validity check step through the
 * text with the same decoder, so they agree on which bytes are malformed. The conversions differ
 * only in the function that maps a code point to a byte. The functions that return a view point
 * into the caller's text, which must outlive the result.
 */
#include "framework/core/Text.h"

#include <array>
#include <cstdint>

namespace fw {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

// Writes cp in the shortest form that holds it: 0x20AC falls in the three-byte range and gives E2
// 82 AC. Surrogates and values above 0x10FFFF are not checked here, so callers must pass a valid
// code point.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 character at text[pos]; returns its length, or 0 when
// the bytes there are not a valid character.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    std::size_t length = 0;
    // The smallest code point that needs this length; a smaller result means an overlong form.
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, so a character cut off at the end of the text is refused without
    // reading past the view.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // C0 AF decodes to 0x2F, below the two-byte minimum 0x80, and is refused; ED A0 80 decodes to
    // the surrogate 0xD800 and is refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Gives the byte for cp, or -1 when the page lacks it. U+0081 is found at index 1 of the table and
// gives 0x81, while U+0080 is in neither range nor table and gives -1.
int ToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
        if (kCp1252High[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (char c : cp1252) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            AppendUtf8(out, kCp1252High[b - 0x80]);
        } else {
            // From 0xA0 up the byte is its own code point, but UTF-8 needs two bytes for it: E9
            // becomes C3 A9.
            AppendUtf8(out, b);
        }
    }
    return out;
}

namespace {

// One byte per character by `toByte` (a negative answer, and a byte that
// is not valid UTF-8, give '?').
template <class ToByte>
std::string Utf8ToSingleBytes(std::string_view utf8, ToByte toByte)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, cp);
        if (length == 0) {
            out += '?';
            ++pos;
            continue;
        }
        const int byte = toByte(cp);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        pos += length;
    }
    return out;
}

} // namespace

std::string Utf8ToCp1252(std::string_view utf8) { return Utf8ToSingleBytes(utf8, ToCp1252); }

std::string Utf8ToLatin1(std::string_view utf8)
{
    return Utf8ToSingleBytes(utf8, [](char32_t cp) { return cp <= 0xFF ? static_cast<int>(cp) : -1; });
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

std::string_view StripLineEnd(std::string_view text)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string OneLine(std::string_view text)
{
    std::string out;
    // Trimming first guarantees that the first character is not blank, so out is never empty when
    // its last character is looked at below. "a \t\n b" gives "a b".
    for (char c : TrimBlanks(text)) {
        if (!IsBlank(c)) out += c;
        else if (out.back() != ' ') out += ' ';
    }
    return out;
}

std::string FileNameFromTitle(std::string_view title)
{
    constexpr std::size_t kMaxBytes = 200;
    constexpr std::string_view kRefused = "/\\:*?\"<>|";
    std::string name;
    for (char c : title) {
        const unsigned char u = static_cast<unsigned char>(c);
        // One byte replaces one byte, and bytes from 0x80 up pass unchanged, so UTF-8 characters
        // stay whole. The unsigned copy matters: as a negative char they would count as control
        // characters.
        name += (u < 0x20 || u == 0x7F || kRefused.find(c) != std::string_view::npos) ? '-' : c;
    }
    if (name.size() > kMaxBytes) {
        // name[cut] is the first byte dropped. If a three-byte character fills bytes 199 to 201,
        // byte 200 is a continuation byte and cut moves back to 199, dropping the whole character.
        std::size_t cut = kMaxBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut; // not inside a character
        name.resize(cut);
    }
    // Done after the cut, which can leave a blank or dot at the new end.
    const std::size_t first = name.find_first_not_of(" .");
    if (first == std::string::npos) return std::string();
    const std::size_t last = name.find_last_not_of(" .");
    return name.substr(first, last - first + 1);
}

std::string ProposedFileName(std::string_view title, std::string_view extension)
{
    const std::string name = FileNameFromTitle(title);
    return (name.empty() ? std::string("*") : name) + "." + std::string(extension);
}

} // namespace fw
