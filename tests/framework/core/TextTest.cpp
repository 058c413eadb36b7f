#include "framework/core/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The units the program writes: degree, square and cubic, micro, euro.
const std::string kUnitsUtf8 = "\xC2\xB0\xC2\xB2\xC2\xB3\xC2\xB5\xE2\x82\xAC";
const std::string kUnitsCp1252 = "\xB0\xB2\xB3\xB5\x80";

TEST(Cp1252, UnitSignsRoundTrip)
{
    EXPECT_EQ(fw::Utf8ToCp1252(kUnitsUtf8), kUnitsCp1252);
    EXPECT_EQ(fw::Cp1252ToUtf8(kUnitsCp1252), kUnitsUtf8);
    EXPECT_EQ(fw::Cp1252ToUtf8(fw::Utf8ToCp1252("kN/m\xC2\xB2 at 30\xC2\xB0")), "kN/m\xC2\xB2 at 30\xC2\xB0");
}

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = fw::Cp1252ToUtf8(all);
    EXPECT_TRUE(fw::IsValidUtf8(utf8));
    EXPECT_EQ(fw::Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, TheHighControlRangeMapsToTypographicSigns)
{
    EXPECT_EQ(fw::Cp1252ToUtf8("\x93quoted\x94 \x96 \x85"), "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\xA6");
    EXPECT_EQ(fw::Cp1252ToUtf8("\x8A\x9A\x8E\x9E"), "\xC5\xA0\xC5\xA1\xC5\xBD\xC5\xBE"); // Š š Ž ž
}

TEST(Cp1252, MissingCharactersAndBrokenBytesBecomeQuestionMarks)
{
    EXPECT_EQ(fw::Utf8ToCp1252("\xCF\x86 = 30"), "? = 30");      // φ is not in the code page
    EXPECT_EQ(fw::Utf8ToCp1252("\xF0\x9F\x98\x80!"), "?!");       // an emoji
    EXPECT_EQ(fw::Utf8ToCp1252("a\xC3"), "a?");                   // cut short
    EXPECT_EQ(fw::Utf8ToCp1252("\xC0\xAF"), "??");                // overlong '/'
    EXPECT_EQ(fw::Utf8ToCp1252("\xED\xA0\x80"), "???");           // a surrogate
}

TEST(Utf8, Validation)
{
    EXPECT_TRUE(fw::IsValidUtf8(""));
    EXPECT_TRUE(fw::IsValidUtf8(kUnitsUtf8));
    EXPECT_FALSE(fw::IsValidUtf8(kUnitsCp1252));
    EXPECT_FALSE(fw::IsValidUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
}

TEST(Trim, StripLineEndTakesOnlyCarriageReturnsAndLineFeeds)
{
    EXPECT_EQ(fw::StripLineEnd("SHOW\r\n"), "SHOW");
    EXPECT_EQ(fw::StripLineEnd("  SHOW \t\n"), "  SHOW \t");
    EXPECT_EQ(fw::StripLineEnd("\r\n\r\n"), "");
    EXPECT_EQ(fw::StripLineEnd("a\rb"), "a\rb");
}

TEST(Trim, TrimBlanksTakesBothEnds)
{
    EXPECT_EQ(fw::TrimBlanks(" \t key \r\n"), "key");
    EXPECT_EQ(fw::TrimBlanks("   "), "");
}

// A title with a date and a time proposed as a PDF's name: no separator
// and nothing another file system refuses is left in it.
TEST(FileName, FromTitle)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Pullout Results on 12/14/2026 at 11:35", "Pullout Results on 12-14-2026 at 11-35"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i"},
        {"tab\there\nline", "tab-here-line"},
        {"  ..hidden and trailing dots..  ", "hidden and trailing dots"},
        {"Database for NCMA", "Database for NCMA"},
        {"Tmax \xc2\xb5 \xc3\xa9", "Tmax \xc2\xb5 \xc3\xa9"}, // UTF-8 kept
        {"/", "-"},
        {" . ", ""},
        {"", ""},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(fw::FileNameFromTitle(title), name) << title;

    // Cut to 200 bytes without splitting a two-byte character.
    std::string longTitle = "x";
    for (int i = 0; i < 150; ++i) longTitle += "\xc3\xa9";
    const std::string cut = fw::FileNameFromTitle(longTitle);
    EXPECT_EQ(cut.size(), 199u);
    EXPECT_TRUE(fw::IsValidUtf8(cut));
}

// The proposed name keeps the whole title: what follows a dot in it is no
// extension to replace.
TEST(FileName, ProposedKeepsTheWholeTitleAndAddsTheExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Geogrid wall, 5.5 m", "Geogrid wall, 5.5 m.pdf"},
        {"Wall 3.2", "Wall 3.2.pdf"},
        {"report.txt", "report.txt.pdf"},
        {"Abutment 12/2026", "Abutment 12-2026.pdf"},
        {"  wall.  ", "wall.pdf"},
        {"", "*.pdf"}, // no name: the files of the kind are shown
        {" . ", "*.pdf"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(fw::ProposedFileName(title, "pdf"), name) << title;
    EXPECT_EQ(fw::ProposedFileName("Geogrid wall, 5.5 m", "DXF"), "Geogrid wall, 5.5 m.DXF");
}

} // namespace
