/*
 * Finds, lists and paints pictures by name, building them from fills, lines, polygons and text
 * instead of loading images. DrawAppPicture first offers the name to the button faces, then checks
 * it with the size lookup, and last hands a clipped DesignBox over the target rectangle to one of
 * the drawing functions. These work in a square of 1000 by 1000 units whatever the real size of
 * the target, and later shapes cover earlier ones. kPictures supplies both sizes and names, so a
 * new picture needs an entry there as well as code that draws it.
 */
#include "app/AppPictures.h"

#include "faces/ButtonFaces.h"
#include "framework/gfx/DC.h"
#include "framework/gfx/DesignBox.h"

#include <array>

namespace {

using fw::Color;
using fw::RGB;

constexpr Color kSky = RGB(214, 230, 245);
using namespace faces::palette;

using Box = fw::DesignBox;
using faces::DrawWallSection;

void DrawSplash(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kSky);
    b.Text(60, 70, 150, "KOLV+", kInk);
    b.Text(60, 240, 50, "Mechanically Stabilized Earth Walls", kInk, fw::FW_NORMAL);
    b.Text(60, 300, 40, "design and analysis", kInk, fw::FW_NORMAL);
    // The section is painted after the background and before the last caption, so it cannot cover
    // that caption.
    DrawWallSection(b, 380, 400, 1000, 1000);
    b.Text(60, 900, 32, "Press any key or click to continue", kInk, fw::FW_NORMAL);
}

void DrawProduct(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kSky);
    DrawWallSection(b, 0, 250, 560, 1000);
    b.Text(600, 250, 420, "KOLV", kInk);
}

// A page with lines of text and a check mark: the disclaimer to read.
void DrawDocument(Box& b)
{
    b.Fill(0, 0, 1000, 1000, fw::kWhite);
    b.Poly({{200, 80}, {720, 80}, {820, 180}, {820, 920}, {200, 920}}, RGB(250, 250, 250), kPanelEdge);
    // Five text lines, at y 260, 370, 480, 590 and 700.
    for (int y = 260; y <= 700; y += 110) b.Line(280, y, 740, y, RGB(120, 120, 140), 2);
    // The two strokes share the point (420, 880), which joins them into one check mark.
    b.Line(300, 790, 420, 880, kGrid, 6);
    b.Line(420, 880, 640, 720, kGrid, 6);
}

void DrawLayers(Box& b)
{
    b.Fill(0, 0, 1000, 1000, kFill);
    // Rows at y 150, 330, 510, 690 and 870, each with ticks at x 200, 340, 480, 620 and 760; the
    // next tick would fall on 900, where the loop stops.
    for (int i = 0; i < 5; ++i) {
        const int y = 150 + i * 180;
        b.Line(120, y, 900, y, kGrid, 3);
        for (int x = 200; x < 900; x += 140) b.Line(x, y - 30, x, y + 30, kGrid, 1);
    }
    // The right edge is x 120, where the rows begin, so the two meet without a gap.
    b.Fill(40, 60, 120, 960, kPanel);
}

// The sign of the two mode warnings (185, 186).
void DrawWarningSign(Box& b)
{
    b.Fill(0, 0, 1000, 1000, RGB(192, 192, 192));
    b.Poly({{500, 60}, {950, 920}, {50, 920}}, RGB(255, 204, 0), fw::kBlack);
    // TA_CENTER makes x 500 the middle of the text instead of its left edge.
    b.Text(500, 300, 560, "!", fw::kBlack, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
}

// The letter selects the variant: 'D' swaps the light and dark edges so that the button looks
// pressed, 'X' greys the text and 'F' adds a line below it. Another letter, such as the 'U' of
// NVU, gets the plain raised look.
void DrawNvFace(Box& b, char face)
{
    const Color back = face == 'D' ? RGB(160, 160, 160) : RGB(212, 208, 200);
    b.Fill(0, 0, 1000, 1000, back);
    b.Line(0, 0, 999, 0, face == 'D' ? kPanelEdge : fw::kWhite);
    b.Line(0, 0, 0, 999, face == 'D' ? kPanelEdge : fw::kWhite);
    b.Line(999, 0, 999, 999, face == 'D' ? fw::kWhite : kPanelEdge);
    b.Line(0, 999, 999, 999, face == 'D' ? fw::kWhite : kPanelEdge);
    const Color ink = face == 'X' ? RGB(128, 128, 128) : fw::kBlack;
    b.Text(500, 150, 700, "NV", ink, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    if (face == 'F') b.Line(100, 880, 900, 880, fw::kBlack);
}

// Toolbar glyphs, 16 x 15.
void DrawToolbarGlyph(Box& b, std::string_view name)
{
    // A name that matches no branch below leaves just this grey square. At 16 x 15 pixels one
    // pixel covers about 62 by 67 units, so finer details are lost.
    b.Fill(0, 0, 1000, 1000, RGB(212, 208, 200));
    if (name == "TB_NEW") {
        b.Poly({{220, 60}, {620, 60}, {800, 240}, {800, 940}, {220, 940}}, fw::kWhite, fw::kBlack);
    } else if (name == "TB_OPEN") {
        b.Poly({{60, 260}, {400, 260}, {460, 360}, {900, 360}, {900, 900}, {60, 900}}, RGB(240, 200, 80), fw::kBlack);
    } else if (name == "TB_CLOSE") {
        b.Poly({{220, 60}, {800, 60}, {800, 940}, {220, 940}}, fw::kWhite, fw::kBlack);
        b.Line(340, 360, 680, 700, RGB(200, 0, 0), 2);
        b.Line(680, 360, 340, 700, RGB(200, 0, 0), 2);
    } else if (name == "TB_SAVE") {
        b.Poly({{100, 80}, {900, 80}, {900, 920}, {100, 920}}, RGB(40, 70, 160), fw::kBlack);
        b.Fill(260, 120, 740, 420, fw::kWhite);
        b.Fill(300, 620, 700, 900, RGB(200, 200, 200));
    } else if (name == "TB_PRINT") {
        b.Fill(260, 60, 740, 400, fw::kWhite);
        b.Poly({{80, 400}, {920, 400}, {920, 800}, {80, 800}}, RGB(160, 160, 160), fw::kBlack);
        b.Fill(260, 700, 740, 940, fw::kWhite);
    } else if (name == "TB_PREVIEW") {
        b.Poly({{200, 60}, {760, 60}, {760, 940}, {200, 940}}, fw::kWhite, fw::kBlack);
        b.Poly({{440, 300}, {700, 300}, {700, 560}, {440, 560}}, RGB(180, 220, 250), fw::kBlack);
        b.Line(680, 540, 900, 900, fw::kBlack, 2);
    } else if (name == "TB_LAYOUTS") {
        for (int i = 0; i < 4; ++i) {
            // The remainder picks the column and the quotient the row: i = 3 gives x = y = 520, a
            // square that ends at 920.
            const int x = 80 + (i % 2) * 440, y = 80 + (i / 2) * 440;
            b.Poly({{x, y}, {x + 400, y}, {x + 400, y + 400}, {x, y + 400}}, RGB(180, 220, 250), fw::kBlack);
        }
    } else if (name == "TB_QUANTITIES") {
        b.Text(500, 40, 900, "$", kGrid, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    } else if (name == "TB_ABOUT") {
        b.Text(500, 40, 900, "?", kInk, fw::FW_BOLD, fw::TA_CENTER | fw::TA_TOP);
    } else if (name == "TB_RETRIEVE") {
        b.Poly({{80, 200}, {760, 200}, {760, 860}, {80, 860}}, fw::kWhite, fw::kBlack);
        b.Fill(80, 200, 760, 320, RGB(40, 70, 160));
        b.Line(600, 80, 920, 80, kGrid, 2);
        b.Line(920, 80, 920, 400, kGrid, 2);
    } else if (name == "TB_CALCULATOR") {
        b.Poly({{180, 40}, {820, 40}, {820, 960}, {180, 960}}, RGB(90, 90, 90), fw::kBlack);
        b.Fill(260, 120, 740, 320, RGB(200, 230, 200));
        // Keys of 120 by 120 units: r = 2, c = 2 gives x 600 to 720 and y 760 to 880.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) b.Fill(260 + c * 170, 400 + r * 180, 380 + c * 170, 520 + r * 180, fw::kWhite);
    } else if (name == "TB_EXIT") {
        b.Poly({{140, 60}, {620, 60}, {620, 940}, {140, 940}}, RGB(150, 100, 60), fw::kBlack);
        b.Line(560, 500, 940, 500, RGB(200, 0, 0), 2);
        b.Line(800, 360, 940, 500, RGB(200, 0, 0), 2);
        b.Line(800, 640, 940, 500, RGB(200, 0, 0), 2);
    }
}

struct Entry {
    std::string_view name;
    fw::Size size;
};

// The last entry, with the empty name, is no picture: AppPictureSize returns before the search
// when the name is empty, and AppPictureNames leaves the entry out. The array size has to grow
// with the list, or the extra entries do not compile.
constexpr std::array<Entry, 23> kPictures = {{
    {"203", {726, 478}},
    {"141", {120, 40}},
    {"853", {48, 48}},
    {"1088", {96, 48}},
    {"185", {48, 48}},
    {"186", {48, 48}},
    {"NVU", {16, 12}},
    {"NVD", {16, 12}},
    {"NVF", {16, 12}},
    {"NVX", {16, 12}},
    {"TB_NEW", {16, 15}},
    {"TB_OPEN", {16, 15}},
    {"TB_CLOSE", {16, 15}},
    {"TB_SAVE", {16, 15}},
    {"TB_PRINT", {16, 15}},
    {"TB_PREVIEW", {16, 15}},
    {"TB_LAYOUTS", {16, 15}},
    {"TB_QUANTITIES", {16, 15}},
    {"TB_ABOUT", {16, 15}},
    {"TB_RETRIEVE", {16, 15}},
    {"TB_CALCULATOR", {16, 15}},
    {"TB_EXIT", {16, 15}},
    {"", {0, 0}},
}};

} // namespace

fw::Size AppPictureSize(std::string_view name)
{
    if (name.empty()) return {};
    for (const Entry& e : kPictures)
        if (e.name == name) return e.size;
    return faces::ButtonFaceSize(name);
}

std::vector<std::string> AppPictureNames()
{
    std::vector<std::string> names;
    for (const Entry& e : kPictures)
        if (!e.name.empty()) names.emplace_back(e.name);
    for (std::string& face : faces::ButtonFaceNames()) names.push_back(std::move(face));
    return names;
}

bool DrawAppPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    // Button faces are tried first here, while AppPictureSize searches kPictures first. A name
    // known to both would be drawn as a face but measured by the table, so the two sets of names
    // must stay apart.
    if (faces::DrawButtonFace(name, dc, rect)) return true;
    // A width of 0 stands for an unknown name. Returning before SaveDC leaves no saved state
    // behind.
    if (AppPictureSize(name).cx == 0) return false;
    // RestoreDC takes this number back and so lifts the clip set next, which would otherwise limit
    // the caller's later drawing.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    Box b(dc, rect);
    // The last branch takes the table names not tested before it, which are the TB_ names.
    if (name == "203")
        DrawSplash(b);
    else if (name == "141")
        DrawProduct(b);
    else if (name == "853")
        DrawDocument(b);
    else if (name == "1088")
        DrawLayers(b);
    else if (name == "185" || name == "186")
        DrawWarningSign(b);
    else if (name.size() == 3 && name.substr(0, 2) == "NV")
        DrawNvFace(b, name[2]);
    else
        DrawToolbarGlyph(b, name);
    dc.RestoreDC(saved);
    return true;
}
