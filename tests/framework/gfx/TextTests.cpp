// Fonts, text measures and the Symbol face.

#include "framework/gfx/FontMetrics.h"
#include "framework/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {
namespace {

// Advances are in font units, 2048 to the em, and scale with the font size: H at 100 px per em is
// 1479 * 100 / 2048 = 72.2 px wide. The width tests further down rest on these numbers.
TEST(FontMetrics, TableHoldsTheLiberationSansAdvances)
{
    const gfx::FaceMetrics& sans = gfx::FaceMetricsFor(FontFamily::Sans, false, false);
    EXPECT_STREQ(sans.family, "Liberation Sans");
    EXPECT_EQ(sans.unitsPerEm, 2048);
    EXPECT_EQ(sans.ascent, 1854);
    EXPECT_EQ(sans.descent, 434);
    EXPECT_EQ(gfx::AdvanceUnits(sans, U'H'), 1479);
    EXPECT_EQ(gfx::AdvanceUnits(sans, U'e'), 1139);
    EXPECT_EQ(gfx::AdvanceUnits(sans, U'l'), 455);
    EXPECT_EQ(gfx::AdvanceUnits(sans, U'o'), 1139);
    EXPECT_EQ(gfx::AdvanceUnits(sans, U' '), 569);
    // Every face has the Greek letters the Symbol texts turn into.
    for (std::size_t i = 0; i < gfx::kFaceMetricsCount; ++i) {
        const gfx::FaceMetrics& f = gfx::kFaceMetrics[i];
        for (char32_t c : std::u32string_view(U"αβγδφωΣΦ°±×≤≥∞√∑"))
            EXPECT_TRUE(gfx::HasGlyph(f, c)) << f.family << " lacks U+" << std::hex << static_cast<unsigned>(c);
    }
    // Mono is monospaced, even for Greek.
    const gfx::FaceMetrics& mono = gfx::FaceMetricsFor(FontFamily::Mono, false, false);
    EXPECT_EQ(gfx::AdvanceUnits(mono, U'i'), gfx::AdvanceUnits(mono, U'W'));
    EXPECT_EQ(gfx::AdvanceUnits(mono, U'α'), gfx::AdvanceUnits(mono, U'W'));
}

TEST(FontMetrics, FaceNamesMapToLiberationFaces)
{
    struct Case {
        const char* face;
        const char* family;
        // True where text has to go through the Symbol conversion. Wingdings gets false and, like
        // the empty name, falls back to Liberation Sans.
        bool symbol;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans", false},         {"MS Sans Serif", "Liberation Sans", false},
        {"Helvetica", "Liberation Sans", false},     {"Tahoma", "Liberation Sans", false},
        {"Verdana", "Liberation Sans", false},       {"Arial CE", "Liberation Sans", false},
        {"Times New Roman", "Liberation Serif", false}, {"Times", "Liberation Serif", false},
        {"Arial Narrow", "Liberation Sans Narrow", false}, {"Courier New", "Liberation Mono", false},
        {"Courier", "Liberation Mono", false},       {"Symbol", "Liberation Serif", true},
        {"arial", "Liberation Sans", false},         {"Wingdings", "Liberation Sans", false},
        {"", "Liberation Sans", false},
    };
    for (const Case& c : cases) {
        const MappedFace m = MapFontFace(c.face);
        EXPECT_EQ(m.familyName, c.family) << c.face;
        EXPECT_EQ(m.symbol, c.symbol) << c.face;
    }
}

TEST(TextExtent, HelloInArialIsTheSumOfTheAdvances)
{
    RecordingDC dc;
    // A negative height is the em size, so text scales by exactly 100 / 2048; a positive one would
    // be the whole cell, ascent plus descent.
    dc.SelectFont(Font{"Arial", -100});
    // H e l l o = 1479 + 1139 + 455 + 455 + 1139 = 4667 units of 2048, at 100 px per em.
    const Size hello = dc.GetTextExtent("Hello");
    EXPECT_EQ(hello.cx, static_cast<int>(std::lround(4667 * 100.0 / 2048)));
    EXPECT_EQ(hello.cx, 228);
    EXPECT_EQ(hello.cy, 112); // (1854 + 434) / 2048 * 100
    EXPECT_EQ(dc.GetTextExtent("Hello"), hello);

    dc.SelectFont(Font{"Arial", -100, FW_BOLD});
    EXPECT_GT(dc.GetTextExtent("Hello").cx, hello.cx);
    dc.SelectFont(Font{"Times New Roman", -100});
    EXPECT_NE(dc.GetTextExtent("Hello").cx, hello.cx);

    // In twips the same text is measured in logical units.
    RecordingDC twips;
    twips.SetMapMode(MapMode::Twips); // 96 dpi: 1500 twips = 100 px
    twips.SelectFont(Font{"Arial", -1500});
    // The width is 227.88 * 15 = 3418.2, so 3418. Rounding to 228 px first would give 3420, so the
    // extent must not be rounded before it is turned into logical units.
    EXPECT_EQ(twips.GetTextExtent("Hello").cx, static_cast<int>(std::lround(4667 * 100.0 / 2048 * 15)));
}

TEST(TextExtent, FontHeightsCellEmAndDefault)
{
    struct Case {
        int height;
        double em;
    };
    const Case cases[] = {
        {-100, 100},
        {112, 100}, // a cell of 112 px: 112 * 2048 / (1854 + 434) = 100.25
        {0, 11},    // 8 points at 96 dpi = 10.67 px
        {-1, 1},
    };
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.SelectFont(Font{"Arial", c.height});
        dc.TextOut(0, 0, "x");
        EXPECT_EQ(dc.Items().back().font.emPixels, c.em) << c.height;
    }
}

TEST(TextExtent, PointFontFollowsTheMappingAndResolution)
{
    RecordingDC screen;
    // The size is given in tenths of a point: 80 * 96 / 720 = 10.67, so 11 px, negative because it
    // is an em height.
    EXPECT_EQ(screen.PointFont(80, "Arial").height, -11); // 8 pt at 96 dpi, whole pixels
    screen.SetMapMode(MapMode::Twips);
    // The pixel size is rounded first and converted afterwards: 11 * 15 = 165 twips. Converting 8
    // points directly would give 160.
    EXPECT_EQ(screen.PointFont(80, "Arial").height, -165); // 11 px back in twips
    RecordingDC::DeviceInfo printer;
    printer.dpiX = printer.dpiY = 600;
    RecordingDC page(printer);
    page.SetMapMode(MapMode::Twips);
    const Font f = page.PointFont(100, "Times New Roman", FW_BOLD, true);
    // 83.33 px is rounded to 83, and 83 * 1440 / 600 = 199.2, hence 199 and not the 200 twips of
    // an exact 10 points.
    EXPECT_EQ(f.height, -199); // 83 px of 600 dpi
    EXPECT_EQ(f.face, "Times New Roman");
    EXPECT_EQ(f.weight, FW_BOLD);
    EXPECT_TRUE(f.italic);
}

TEST(TextExtent, TextMetricsOfArial)
{
    RecordingDC dc;
    dc.SelectFont(Font{"Arial", -100});
    const DC::TextMetrics m = dc.GetTextMetrics();
    EXPECT_EQ(m.ascent, 91);  // 1854 / 2048 * 100 = 90.5
    EXPECT_EQ(m.descent, 21); // 434 / 2048 * 100 = 21.2
    EXPECT_EQ(m.height, 112);
    EXPECT_EQ(m.externalLeading, 3); // 67 / 2048 * 100
    EXPECT_GT(m.aveCharWidth, 40);
    EXPECT_LT(m.aveCharWidth, 60);
}

TEST(TextAlign, ReferencePointNamesTheCellEdge)
{
    struct Case {
        unsigned align;
        int left, top; // of the cell, for "Hello" at (500, 300), Arial 100 px
    };
    // Width 227.88, ascent 90.53, descent 21.19.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 500, 300},
        {TA_RIGHT | TA_TOP, 272, 300},
        {TA_CENTER | TA_TOP, 386, 300},
        {TA_LEFT | TA_BASELINE, 500, 209},
        {TA_LEFT | TA_BOTTOM, 500, 188},
    };
    // The expected edges follow from the reference point: 500 - 227.88 = 272.12 for right, 500 -
    // 113.94 = 386.06 for centre, 300 - 90.53 = 209.47 for baseline and 300 - 111.72 = 188.28 for
    // bottom.
    for (const Case& c : cases) {
        RecordingDC dc;
        dc.SelectFont(Font{"Arial", -100});
        dc.SetTextAlign(c.align);
        dc.TextOut(500, 300, "Hello");
        const RecordedItem& it = dc.Items().back();
        // The recorded point stays the one passed to TextOut; the alignment moves the cell around
        // it.
        EXPECT_EQ(it.points[0], (Point{500, 300})) << c.align;
        EXPECT_EQ(it.textAlign, c.align);
        EXPECT_EQ(it.rect.left, c.left) << c.align;
        EXPECT_EQ(it.rect.top, c.top) << c.align;
        EXPECT_EQ(it.rect.Height(), 112) << c.align;
    }
}

TEST(SymbolFace, LatinLettersAndEightBitSignsBecomeGreekAndMath)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"f", "φ"},
        {"abgdpqwsjv", "αβγδπθωσϕϖ"},
        {"FDSWJV", "ΦΔΣΩϑς"},
        {"\xB0", "°"},     // an 8-bit Symbol code as a stray byte
        {"\xC2\xB0", "°"}, // the same code written as UTF-8
        {"\xA3\xB3\xB1\xB4\xB8\xA5\xE5\xD6", "≤≥±×÷∞∑√"},
        {"1.5 = (", "1.5 = ("},
        {"φ", "φ"}, // already Greek: left alone
    };
    // A lone 0xB0 and the pair C2 B0 both stand for code 0xB0 and must give the same sign. Digits,
    // spaces and text that is already Greek pass unchanged, so φ can go through the conversion
    // again.
    for (const Case& c : cases) EXPECT_EQ(SymbolToUnicode(c.in), c.out) << c.in;
}

TEST(SymbolFace, DrawnAndMeasuredAsGreek)
{
    RecordingDC dc;
    dc.SelectFont(Font{"Symbol", -100});
    dc.TextOut(0, 0, "f = 30\xB0");
    EXPECT_EQ(dc.Texts(), std::vector<std::string>{"φ = 30°"});
    ASSERT_NE(dc.FindText("φ = 30°"), nullptr);
    EXPECT_EQ(dc.FindText("f = 30\xB0"), nullptr);
    const gfx::FaceMetrics& serif = gfx::FaceMetricsFor(FontFamily::Serif, false, false);
    // Measuring converts too: f takes the width of φ in the serif face, which Symbol maps to. If
    // measuring and drawing differed, aligned Symbol text would miss its reference point.
    EXPECT_EQ(dc.GetTextExtent("f").cx, static_cast<int>(std::lround(gfx::AdvanceUnits(serif, U'φ') * 100.0 / 2048)));
    // Other faces keep their Latin letters.
    dc.SelectFont(Font{"Arial", -100});
    dc.TextOut(0, 0, "f");
    EXPECT_EQ(dc.Texts().back(), "f");
}

TEST(Utf8, StrayBytesAreLatin1AndNothingIsLost)
{
    // The literal is split because b is a hex digit and would be read into the escape. 0xE9 opens
    // a three-byte sequence, but b cannot continue it, so the byte is kept as U+00E9.
    EXPECT_EQ(gfx::DecodeUtf8("a\xE9" "b"), (std::u32string{U'a', 0xE9, U'b'}));
    EXPECT_EQ(gfx::DecodeUtf8("\xE2\x82"), (std::u32string{0xE2, 0x82})); // cut short
    // C0 80 is an over-long form of U+0000. It is not decoded as such; both bytes become
    // characters of their own, so no NUL gets into the text.
    EXPECT_EQ(gfx::DecodeUtf8("\xC0\x80"), (std::u32string{0xC0, 0x80})); // over-long
    EXPECT_EQ(gfx::EncodeUtf8(gfx::DecodeUtf8("β ≤ 20°")), "β ≤ 20°");
}

} // namespace
} // namespace fw
