/*
 * Draws the small button faces from filled rectangles and one-pixel frames instead of bitmaps.
 * Split takes a name apart into picture and state letter, and both the size query and the drawing
 * rely on it, so they accept the same names. Drawing maps a 20 x 17 design box onto the target
 * rectangle, paints background, symbol and border in that order, and hands the device context back
 * as it was.
 */
#include "results/tables/ResultTablePictures.h"

#include "framework/gfx/DC.h"

#include <algorithm>

namespace results::tables {

namespace {

constexpr fw::Size kFace{20, 17};
constexpr std::string_view kBases[] = {"CALCULATOR", "EXCEL", "PRINT_TABLE"};

// The button's base name and state letter, or an empty base.
std::pair<std::string_view, char> Split(std::string_view name)
{
    // At least one base character and the state letter are needed; this also keeps back() from
    // being called on an empty name.
    if (name.size() < 2) return {{}, 0};
    const char state = name.back();
    if (state != 'U' && state != 'D' && state != 'F') return {{}, 0};
    const std::string_view base = name.substr(0, name.size() - 1);
    // Returns the view from kBases rather than the piece of the argument, so the result stays
    // valid after the caller's string is gone.
    for (std::string_view b : kBases)
        if (b == base) return {b, state};
    return {{}, 0};
}

void Fill(fw::DC& dc, const fw::Rect& r, fw::Color c) { dc.FillSolidRect(r, c); }

void Frame(fw::DC& dc, const fw::Rect& r, fw::Color c)
{
    const fw::Pen old = dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, c});
    // Right and bottom lie just outside the rectangle, hence the - 1: a frame from 0 to 20 has its
    // last column at x = 19.
    dc.MoveTo({r.left, r.top});
    dc.LineTo({r.right - 1, r.top});
    dc.LineTo({r.right - 1, r.bottom - 1});
    dc.LineTo({r.left, r.bottom - 1});
    dc.LineTo({r.left, r.top});
    dc.SelectPen(old);
}

} // namespace

fw::Size ResultTablePictureSize(std::string_view name) { return Split(name).first.empty() ? fw::Size{} : kFace; }

std::vector<std::string> ResultTablePictureNames()
{
    std::vector<std::string> names;
    for (std::string_view b : kBases)
        for (char s : {'U', 'D', 'F'}) names.push_back(std::string(b) + s);
    return names;
}

bool DrawResultTablePicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    const auto [base, state] = Split(name);
    // An unknown name leaves before the device context is touched.
    if (base.empty()) return false;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    // Design coordinates in a 20 x 17 box, shifted by a pixel when pressed.
    const int w = std::max(1, rect.Width()), h = std::max(1, rect.Height());
    const int shift = state == 'D' ? 1 : 0;
    // Multiplies before dividing so that integer division loses little. On a 40 x 34 face, R(5, 1,
    // 15, 16) spans 10..30 by 2..32, and pressed 12..32 by 4..34.
    auto R = [&](int l, int t, int r, int b) {
        return fw::Rect{rect.left + (l + shift) * w / kFace.cx, rect.top + (t + shift) * h / kFace.cy,
                        rect.left + (r + shift) * w / kFace.cx, rect.top + (b + shift) * h / kFace.cy};
    };
    Fill(dc, rect, fw::RGB(192, 192, 192));
    if (base == "CALCULATOR") {
        Fill(dc, R(5, 1, 15, 16), fw::RGB(90, 90, 90));
        Fill(dc, R(6, 2, 14, 6), fw::RGB(200, 230, 200));
        // Nine keys, each 2 units wide and 3 apart: columns start at 6, 9 and 12, rows at 7, 10
        // and 13, all inside the body.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) Fill(dc, R(6 + c * 3, 7 + r * 3, 8 + c * 3, 9 + r * 3), fw::kWhite);
    } else if (base == "EXCEL") {
        // A sheet with its green band and cells.
        Fill(dc, R(3, 1, 17, 16), fw::kWhite);
        Fill(dc, R(3, 1, 17, 4), fw::RGB(16, 124, 65));
        for (int y = 6; y <= 14; y += 3) Fill(dc, R(4, y, 16, y + 1), fw::RGB(120, 160, 130));
        Fill(dc, R(9, 5, 10, 16), fw::RGB(120, 160, 130));
        Frame(dc, R(3, 1, 17, 16), fw::RGB(16, 124, 65));
    } else {
        // A printer with a sheet coming out.
        Fill(dc, R(6, 1, 14, 7), fw::kWhite);
        Frame(dc, R(6, 1, 14, 7), fw::RGB(60, 60, 60));
        Fill(dc, R(2, 7, 18, 13), fw::RGB(110, 110, 120));
        Fill(dc, R(6, 11, 14, 16), fw::kWhite);
        Frame(dc, R(6, 11, 14, 16), fw::RGB(60, 60, 60));
        Fill(dc, R(15, 8, 17, 9), fw::RGB(0, 200, 0));
    }
    // Drawn last and without the shift, so the border stays in place and on top when the symbol
    // moves.
    Frame(dc, rect, state == 'F' ? fw::kBlack : fw::RGB(128, 128, 128));
    dc.RestoreDC(saved);
    return true;
}

} // namespace results::tables
