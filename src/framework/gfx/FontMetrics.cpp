/*
 * Maps face names to four font families and measures text from fixed tables, without asking the
 * system for fonts. A DeviceFont's face name goes through MapFontFace to a family, which with
 * weight and slant selects a FaceMetrics entry; advances and heights are then scaled from font
 * units to pixels. Text to be measured is first split into code points by DecodeUtf8. The
 * functions keep no state of their own.
 */
#include "framework/gfx/FontMetrics.h"

#include "framework/gfx/DC.h"

#include <array>

namespace fw {

namespace {

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The result points into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

struct FaceAlias {
    std::string_view name;
    FontFamily family;
    bool symbol;
};

// Whole names are compared, so "Arial" does not catch "Arial Narrow" and the order of entries is
// free.
constexpr std::array kAliases{
    FaceAlias{"Arial", FontFamily::Sans, false},
    FaceAlias{"MS Sans Serif", FontFamily::Sans, false},
    FaceAlias{"Helvetica", FontFamily::Sans, false},
    FaceAlias{"Tahoma", FontFamily::Sans, false},
    FaceAlias{"Verdana", FontFamily::Sans, false},
    FaceAlias{"Arial CE", FontFamily::Sans, false},
    FaceAlias{"Liberation Sans", FontFamily::Sans, false},
    FaceAlias{"Times New Roman", FontFamily::Serif, false},
    FaceAlias{"Times", FontFamily::Serif, false},
    FaceAlias{"Liberation Serif", FontFamily::Serif, false},
    FaceAlias{"Arial Narrow", FontFamily::SansNarrow, false},
    FaceAlias{"Liberation Sans Narrow", FontFamily::SansNarrow, false},
    FaceAlias{"Courier New", FontFamily::Mono, false},
    FaceAlias{"Courier", FontFamily::Mono, false},
    FaceAlias{"Liberation Mono", FontFamily::Mono, false},
    FaceAlias{"Symbol", FontFamily::Serif, true},
};

// Returns views of string literals, so the name in a MappedFace stays valid for good.
constexpr std::string_view FamilyName(FontFamily f)
{
    switch (f) {
    case FontFamily::Sans: return "Liberation Sans";
    case FontFamily::Serif: return "Liberation Serif";
    case FontFamily::SansNarrow: return "Liberation Sans Narrow";
    case FontFamily::Mono: return "Liberation Mono";
    }
    return "Liberation Sans";
}

} // namespace

MappedFace MapFontFace(std::string_view face)
{
    const std::string_view name = Trim(face);
    for (const FaceAlias& a : kAliases) {
        if (EqualNoCase(a.name, name)) return MappedFace{a.family, FamilyName(a.family), a.symbol};
    }
    // An unknown or empty name falls back to the sans face rather than failing.
    return MappedFace{FontFamily::Sans, FamilyName(FontFamily::Sans), false};
}

namespace gfx {

const FaceMetrics& FaceMetricsFor(FontFamily family, bool bold, bool italic)
{
    // Table order: family, then regular, bold, italic, bold italic.
    const std::size_t index = static_cast<std::size_t>(family) * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
    // Serif bold italic is 1 * 4 + 1 + 2 = 7. An index past the table takes entry 0, so the table
    // needs at least one entry.
    return kFaceMetrics[index < kFaceMetricsCount ? index : 0];
}

const FaceMetrics& FaceMetricsFor(const DeviceFont& font)
{
    return FaceMetricsFor(MapFontFace(font.face).family, IsBoldWeight(font.weight), font.italic);
}

namespace {

// The table entry of a code point; 0 when the face or the table lacks it.
int TableAdvance(const FaceMetrics& face, char32_t c)
{
    // Counts the code points of the ranges already passed, since the advances lie end to end. With
    // ranges 32..126 and 160..255, code 161 would be at 95 + 1 = 96.
    std::size_t offset = 0;
    for (std::size_t i = 0; i < kMetricRangeCount; ++i) {
        const CodeRange& r = kMetricRanges[i];
        if (c >= r.first && c <= r.last) return face.advances[offset + (c - r.first)];
        offset += r.last - r.first + 1;
    }
    return 0;
}

} // namespace

int AdvanceUnits(const FaceMetrics& face, char32_t c)
{
    const int a = TableAdvance(face, c);
    // A zero entry means no glyph, so a glyph of zero width cannot be told from a missing one.
    return a ? a : face.missingAdvance;
}

bool HasGlyph(const FaceMetrics& face, char32_t c) { return TableAdvance(face, c) != 0; }

double TextWidthPixels(const DeviceFont& font, std::string_view utf8)
{
    const FaceMetrics& face = FaceMetricsFor(font);
    // Summed in whole font units and scaled once, so no rounding builds up along the text: 3072
    // units at 20 pixels and 2048 units per em make 30 pixels.
    long long units = 0;
    for (char32_t c : DecodeUtf8(utf8)) units += AdvanceUnits(face, c);
    return static_cast<double>(units) * font.emPixels / face.unitsPerEm;
}

double AscentPixels(const DeviceFont& font)
{
    const FaceMetrics& face = FaceMetricsFor(font);
    return face.ascent * font.emPixels / face.unitsPerEm;
}

double DescentPixels(const DeviceFont& font)
{
    const FaceMetrics& face = FaceMetricsFor(font);
    return face.descent * font.emPixels / face.unitsPerEm;
}

double ExternalLeadingPixels(const DeviceFont& font)
{
    const FaceMetrics& face = FaceMetricsFor(font);
    return face.externalLeading * font.emPixels / face.unitsPerEm;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    // Each code point uses up at least one byte, so this is always enough.
    out.reserve(text.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b = byte(i);
        int len = 0;
        // min is the smallest code point that needs the sequence's length; it rejects overlong
        // forms such as C0 80, which would decode to 0.
        char32_t cp = 0, min = 0;
        if (b < 0x80) { out.push_back(b); ++i; continue; }
        if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; min = 0x80; }
        else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; min = 0x800; }
        else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; min = 0x10000; }
        // len stays 0 for a byte that cannot lead a sequence, and one cut off by the end of the
        // text fails before anything past it is read.
        bool ok = len > 0 && i + len <= text.size();
        // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = byte(i + k);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (ok) { out.push_back(cp); i += len; }
        else { out.push_back(b); ++i; } // a stray 8-bit byte: Latin-1
    }
    return out;
}

// Not an exact inverse of DecodeUtf8: a stray E9 byte read as U+00E9 is written back as C3 A9.
std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values past the Unicode range have no UTF-8 form, so the replacement
        // character U+FFFD is written instead.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace gfx
} // namespace fw
