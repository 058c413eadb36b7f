#pragma once
// Deterministic text metrics of the Liberation faces that stand in for the
// program's fonts (Arial, Times New Roman, Arial Narrow, Courier New,
// Symbol). The recording device measures with them, and the Qt backend
// maps faces with the same MapFontFace, so a page laid out headless is the
// page printed. Widths are the glyph advances without kerning.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

struct DeviceFont;

enum class FontFamily { Sans, Serif, SansNarrow, Mono };

struct MappedFace {
    FontFamily family = FontFamily::Sans;
    std::string_view familyName;  // "Liberation Sans"...
    bool symbol = false;          // Latin letters stand for Greek ones
};

// The Liberation face drawn for a face name of the program (case-insensitive).
MappedFace MapFontFace(std::string_view face);

// Weights from 600 (semi-bold) up draw the bold face; only regular and bold exist.
constexpr bool IsBoldWeight(int weight) { return weight >= 600; }

namespace gfx {

struct CodeRange {
    char32_t first, last;
};

struct FaceMetrics {
    const char* family;
    bool bold, italic;
    int unitsPerEm;
    int ascent, descent;   // both positive, font units (OS/2 win metrics, as Qt 6 reads them)
    int lineGap;
    int externalLeading;   // font units
    int missingAdvance;    // advance of a code point the table lacks
    const std::uint16_t* advances; // one per code point of kMetricRanges, in order; 0 = no glyph
};

// Generated tables (FontMetricsData.cpp).
extern const CodeRange kMetricRanges[];
extern const std::size_t kMetricRangeCount;
extern const FaceMetrics kFaceMetrics[];
extern const std::size_t kFaceMetricsCount;

const FaceMetrics& FaceMetricsFor(FontFamily family, bool bold, bool italic);
const FaceMetrics& FaceMetricsFor(const DeviceFont& font);
// Advance of one code point in font units (missingAdvance when the face lacks it).
int AdvanceUnits(const FaceMetrics& face, char32_t c);
bool HasGlyph(const FaceMetrics& face, char32_t c);

// Measures in device pixels of a device font; the text is Unicode already
// (Symbol text mapped by the caller).
double TextWidthPixels(const DeviceFont& font, std::string_view utf8);
double AscentPixels(const DeviceFont& font);
double DescentPixels(const DeviceFont& font);
double ExternalLeadingPixels(const DeviceFont& font);

// UTF-8 decoding that never fails: a byte that does not start a valid
// sequence is taken as a Latin-1 character, as 8-bit texts of the program
// mean it.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace gfx
} // namespace fw
