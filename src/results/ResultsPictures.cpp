/*
 * Draws the picture buttons of the result screens from code, at whatever size the caller's
 * rectangle has. A face name is split into a picture name and a state letter; the table of faces
 * supplies the valid names and natural sizes, and the state sets edge, shift and colours. The
 * button is painted from the back forward: face, edge, glyph, then focus ring. A new picture needs
 * both a table entry and a branch in the glyph routine, or its button stays blank.
 */
#include "results/ResultsPictures.h"

#include "framework/gfx/DC.h"
#include "framework/gfx/DesignBox.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace results {

namespace {

using fw::Color;
using fw::RGB;

constexpr Color kFace = RGB(212, 208, 200);
constexpr Color kLight = RGB(255, 255, 255);
constexpr Color kShadow = RGB(110, 110, 110);
constexpr Color kDark = RGB(40, 40, 40);
constexpr Color kInk = RGB(20, 40, 110);
constexpr Color kSoil = RGB(196, 164, 118);
constexpr Color kFill = RGB(222, 200, 150);
constexpr Color kBlock = RGB(150, 150, 160);
constexpr Color kReinf = RGB(30, 120, 60);
constexpr Color kArrow = RGB(200, 0, 0);
constexpr Color kGreyed = RGB(150, 150, 150);

// A pressed face's content sits this many design units down and right.
constexpr int kPressedShift = 20;

using Box = fw::DesignBox;

enum class Face { Up, Down, Focused, Disabled };

// A block of reinforced soil with its facing, the frame of several glyphs.
void Block(Box& b, int l, int t, int r, int bottom, Color ink)
{
    b.Poly({{l, t}, {r, t}, {r, bottom}, {l, bottom}}, kFill, ink);
    // The facing takes an eighth of the width: from 300 to 700 it ends at 350.
    b.Fill(l, t, l + (r - l) / 8, bottom, kBlock);
    for (int k = 1; k <= 3; ++k) {
        // Three layers divide the height into quarters. A block from 80 to 460 gets them at 175,
        // 270 and 365, and each stops a tenth of the width short of the back.
        const int y = t + k * (bottom - t) / 4;
        b.Line(l, y, r - (r - l) / 10, y, kReinf, 1);
    }
}

// Chooses the drawing by picture name, in design units with y growing downward. Later shapes cover
// earlier ones, so soil and fill come before reinforcement and arrows. The caller passes the same
// grey as ink and accent for a disabled face, but the fixed material colours stay. An unknown name
// draws nothing.
void Glyph(Box& b, std::string_view name, Color ink, Color accent)
{
    if (name == "LAYOUT") {
        b.Fill(80, 700, 920, 760, kSoil);
        b.Poly({{160, 120}, {600, 120}, {600, 700}, {160, 700}}, kFill, kFill);
        b.Poly({{600, 120}, {760, 60}, {920, 60}, {920, 700}, {600, 700}}, kSoil, kSoil);
        // Five layers at 190, 305, 420, 535 and 650, all inside the fill that runs from 120 to
        // 700.
        for (int k = 0; k < 5; ++k) b.Line(160, 190 + k * 115, 600, 190 + k * 115, kReinf, 2);
        b.Fill(110, 120, 160, 700, kBlock);
        b.Text(500, 790, 150, "LAYOUT", ink);
    } else if (name == "INTERM_RESULTS") {
        const int tops[4] = {520, 380, 260, 160};
        // Bars 120 wide start at 180, 350, 520 and 690 and stand on the line at 620. A smaller top
        // means a taller bar, so heights grow from 100 to 460, and the last one takes the accent
        // colour.
        for (int k = 0; k < 4; ++k) b.Poly({{180 + k * 170, tops[k]}, {300 + k * 170, tops[k]}, {300 + k * 170, 620}, {180 + k * 170, 620}}, k == 3 ? accent : RGB(120, 160, 210), ink);
        b.Line(140, 620, 880, 620, ink, 1);
        b.Text(500, 660, 120, "INTERMEDIATE", ink);
        b.Text(500, 810, 120, "RESULTS", ink);
    } else if (name == "SAVE_DOC") {
        b.Poly({{330, 90}, {600, 90}, {680, 170}, {680, 640}, {330, 640}}, kLight, ink);
        for (int k = 0; k < 5; ++k) b.Line(380, 220 + k * 80, 630, 220 + k * 80, ink, 1);
        b.Text(500, 690, 230, "Text", ink);
    } else if (name == "SAVE_BITMAP") {
        b.Poly({{260, 100}, {740, 100}, {740, 630}, {260, 630}}, RGB(214, 230, 245), ink);
        b.Poly({{260, 630}, {420, 380}, {540, 520}, {620, 430}, {740, 630}}, RGB(90, 160, 90), RGB(90, 160, 90));
        b.Text(500, 690, 230, "Bitmap", ink);
    } else if (name == "BEARING") {
        Block(b, 300, 80, 700, 460, ink);
        b.Fill(150, 460, 850, 520, kSoil);
        for (int x : {340, 500, 660}) b.Arrow(x, 700, x, 530, accent);
        b.Text(500, 740, 190, "q", ink);
    } else if (name == "SLIDING") {
        Block(b, 250, 120, 650, 520, ink);
        b.Fill(100, 520, 900, 580, kSoil);
        b.Arrow(660, 450, 900, 450, accent);
        b.Arrow(560, 640, 300, 640, ink);
        b.Text(500, 740, 170, "F", ink);
    } else if (name == "ECCENTRICITY") {
        Block(b, 250, 80, 750, 520, ink);
        b.Fill(100, 520, 900, 570, kSoil);
        b.Line(500, 540, 500, 720, ink, 1);
        b.Arrow(600, 300, 600, 600, accent);
        b.Text(560, 720, 170, "e", ink);
    } else if (name == "STRENGTH") {
        b.Fill(250, 380, 750, 470, kReinf);
        b.Arrow(250, 425, 60, 425, accent);
        b.Arrow(750, 425, 940, 425, accent);
        b.Text(500, 620, 200, "T", ink);
    } else if (name == "CONNECTION") {
        b.Poly({{200, 80}, {360, 80}, {360, 680}, {200, 680}}, kBlock, ink);
        b.Fill(360, 350, 860, 420, kReinf);
        b.Poly({{330, 330}, {390, 330}, {390, 440}, {330, 440}}, accent, accent);
        b.Text(600, 720, 170, "To", ink);
    } else if (name == "PULLOUT") {
        b.Fill(80, 180, 920, 640, kSoil);
        b.Fill(350, 380, 920, 450, kReinf);
        b.Arrow(350, 415, 80, 415, accent);
        b.Line(500, 180, 700, 640, ink, 1);
        b.Text(500, 700, 170, "Le", ink);
    } else if (name == "NV2") {
        b.Text(500, 150, 700, "NV", ink);
    }
}

struct Entry {
    std::string_view base;
    fw::Size size;
};

// EXCEL and PRINT_TABLE are the result tables' faces.
constexpr std::array<Entry, 11> kFaces = {{
    {"LAYOUT", {165, 100}},
    {"INTERM_RESULTS", {165, 100}},
    {"SAVE_DOC", {78, 48}},
    {"SAVE_BITMAP", {78, 48}},
    {"BEARING", {81, 52}},
    {"SLIDING", {81, 52}},
    {"ECCENTRICITY", {81, 52}},
    {"STRENGTH", {81, 52}},
    {"CONNECTION", {81, 52}},
    {"PULLOUT", {81, 52}},
    {"NV2", {18, 16}},
}};

// Takes a face name apart: "LAYOUTD" gives base "LAYOUT", Face::Down and size 165 by 100. The
// outputs count only when it returns true; after a failure some may be set and others not.
bool Split(std::string_view name, std::string_view& base, Face& face, fw::Size& size)
{
    // One letter is the state, so at least one more is needed for the base.
    if (name.size() < 2) return false;
    switch (name.back()) {
    case 'U': face = Face::Up; break;
    case 'D': face = Face::Down; break;
    case 'F': face = Face::Focused; break;
    case 'X': face = Face::Disabled; break;
    default: return false;
    }
    base = name.substr(0, name.size() - 1);
    for (const Entry& e : kFaces)
        if (e.base == base) {
            size = e.size;
            return true;
        }
    return false;
}

} // namespace

fw::Size ResultsPictureSize(std::string_view name)
{
    std::string_view base;
    Face face;
    fw::Size size;
    // The size is read only after a successful split, which is what gives it a value.
    return Split(name, base, face, size) ? size : fw::Size{};
}

std::vector<std::string> ResultsPictureNames()
{
    std::vector<std::string> names;
    // Builds each name as Split expects it, so 11 pictures with 4 states give 44 names.
    for (const Entry& e : kFaces)
        for (char s : {'U', 'D', 'F', 'X'}) names.push_back(std::string(e.base) + s);
    return names;
}

bool DrawResultsPicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    std::string_view base;
    Face face;
    fw::Size size;
    if (!Split(name, base, face, size)) return false;
    // Pens, brush and clip region are changed below; the saved state puts the caller's back at the
    // end. An unknown name has returned before this point, so nothing is left unbalanced.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    dc.FillSolidRect(rect, kFace);
    // The raised (or, pressed, sunken) edge of a button.
    const bool down = face == Face::Down;
    // The right and bottom of a rectangle lie just outside it, so the edge lines are drawn one
    // pixel further in.
    const fw::Rect r{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    auto edge = [&](Color topLeft, Color bottomRight) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, topLeft});
        dc.MoveTo(r.left, r.bottom);
        dc.LineTo(r.left, r.top);
        dc.LineTo(r.right, r.top);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, bottomRight});
        // Continues from the top right corner where the first pen stopped; changing the pen does
        // not move the current position.
        dc.LineTo(r.right, r.bottom);
        dc.LineTo(r.left, r.bottom);
    };
    if (down) edge(kDark, kLight);
    else edge(kLight, kDark);
    // The margin is a twelfth of the shorter side but at least 2 pixels: 165 by 100 gives 8, while
    // 18 by 16 would give 1 and is raised to 2.
    const int inset = std::max(2, std::min(rect.Width(), rect.Height()) / 12);
    const fw::Rect inner{rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset};
    Box b(dc, inner, down ? kPressedShift : 0, fw::TA_CENTER | fw::TA_TOP);
    const bool greyed = face == Face::Disabled;
    Glyph(b, base, greyed ? kGreyed : kInk, greyed ? kGreyed : kArrow);
    if (face == Face::Focused) {
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 0, kDark});
        // A hollow brush keeps the ring from filling over the glyph.
        dc.SelectBrush(fw::Brush::Hollow());
        dc.Rectangle(rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2);
    }
    // Drawn again after the glyph, so that the sunken edge lies on top of whatever the shifted
    // content painted there.
    if (down) edge(kDark, kLight);
    dc.RestoreDC(saved);
    return true;
}

} // namespace results
