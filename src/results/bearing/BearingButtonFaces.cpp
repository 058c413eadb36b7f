/*
 * Draws the small buttons of the bearing screens: zoom signs, four arrows and the MEYERHOF sketch.
 * A face name is a picture name plus a state letter, and one lookup serves both the size query and
 * the drawing, so they accept the same names. Drawing works in pixels of the given rectangle and
 * goes from background and edge to picture and focus ring.
 */
#include "results/bearing/BearingButtonFaces.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <array>

namespace bearing {

namespace {

struct Face {
    std::string_view picture;
    fw::Size size;
};

// The drawing routine treats a picture it has no branch for as MEYERHOF, so a new entry here needs
// its own branch there.
constexpr std::array<Face, 7> kFaces{{
    {"MEYERHOF", {60, 27}},
    {"BIGGER", {20, 20}},
    {"SMALLER", {20, 20}},
    {"UP", {20, 15}},
    {"DOWN", {20, 15}},
    {"LEFT", {15, 20}},
    {"RIGHT", {15, 20}},
}};

// Splits off the last letter as the state and looks up the rest: "UPD" gives the entry "UP" and
// state 'D'. A bare "UP" fails, because 'P' is no state. The pointer refers to the constant table,
// so the caller does not own it.
const Face* Find(std::string_view name, char& state)
{
    if (name.size() < 2) return nullptr;
    state = name.back();
    if (state != 'U' && state != 'D' && state != 'F') return nullptr;
    const std::string_view picture = name.substr(0, name.size() - 1);
    for (const Face& f : kFaces)
        if (f.picture == picture) return &f;
    return nullptr;
}

} // namespace

fw::Size BearingFaceSize(std::string_view faceName)
{
    char state = 0;
    const Face* f = Find(faceName, state);
    return f ? f->size : fw::Size{};
}

std::vector<std::string> BearingFaceNames()
{
    std::vector<std::string> names;
    for (const Face& f : kFaces)
        for (char state : {'U', 'D', 'F'}) names.push_back(std::string(f.picture) + state);
    return names;
}

bool DrawBearingFace(std::string_view faceName, fw::DC& dc, const fw::Rect& r)
{
    char state = 0;
    const Face* f = Find(faceName, state);
    if (!f) return false;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(r);
    const bool down = state == 'D';
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A raised grey button, sunk when down, with a dotted ring when focused.
    dc.FillSolidRect(r, fw::RGB(192, 192, 192));
    // Light above and dark below looks raised; swapping the two for a pressed button makes it look
    // sunk.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, down ? fw::RGB(128, 128, 128) : fw::kWhite});
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, down ? fw::kWhite : fw::RGB(64, 64, 64)});
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
    // A pressed picture moves one pixel right and down with the button.
    const int shift = down ? 1 : 0;
    const int cx = r.left + w / 2 + shift, cy = r.top + h / 2 + shift;
    const fw::Color ink = fw::RGB(0, 0, 128);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, ink});
    dc.SelectBrush(fw::Brush::SolidBrush(ink));
    const std::string_view p = f->picture;
    // Half the size of the sign or arrow: a 20 by 20 button gives 6, a 20 by 15 one gives 5.
    const int a = std::min(w, h) / 3;
    if (p == "BIGGER" || p == "SMALLER") {
        dc.MoveTo(cx - a, cy);
        dc.LineTo(cx + a + 1, cy);
        if (p == "BIGGER") {
            dc.MoveTo(cx, cy - a);
            dc.LineTo(cx, cy + a + 1);
        }
    } else if (p == "UP" || p == "DOWN" || p == "LEFT" || p == "RIGHT") {
        std::vector<fw::Point> tri;
        // The tip lies a from the centre and the base a / 2 on the other side. For UP at 20 by 15,
        // a = 5 and the centre is 7 down, so the tip is at 2 and the base at 9.
        if (p == "UP") tri = {{cx, cy - a}, {cx - a, cy + a / 2}, {cx + a, cy + a / 2}};
        else if (p == "DOWN") tri = {{cx, cy + a}, {cx - a, cy - a / 2}, {cx + a, cy - a / 2}};
        else if (p == "LEFT") tri = {{cx - a, cy}, {cx + a / 2, cy - a}, {cx + a / 2, cy + a}};
        else tri = {{cx + a, cy}, {cx - a / 2, cy - a}, {cx - a / 2, cy + a}};
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, ink});
        dc.Polygon(tri);
    } else {
        // MEYERHOF: the uniform base stress over the reduced width L - 2e under a resultant.
        const int x0 = r.left + w / 6 + shift, x1 = r.right - w / 3 + shift, yb = r.top + h * 2 / 3 + shift;
        // On an unpressed 60 by 27 button the stress block runs from 10 to 40 across and from 18
        // to 23 down, with the arrow at its middle, 25.
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
        dc.MoveTo(r.left + 3, yb);
        dc.LineTo(r.right - 3, yb);
        dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 0, 0)));
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::RGB(255, 0, 0)});
        dc.Rectangle(x0, yb, x1, yb + h / 5);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 2, ink});
        const int xr = (x0 + x1) / 2;
        dc.MoveTo(xr, r.top + 3);
        dc.LineTo(xr, yb - 2);
        dc.MoveTo(xr - 3, yb - 6);
        dc.LineTo(xr, yb - 2);
        dc.LineTo(xr + 4, yb - 6);
    }
    if (state == 'F') {
        // Without the hollow brush the rectangle would be filled with the picture's last brush and
        // cover it.
        dc.SelectBrush(fw::Brush::Hollow());
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::kBlack});
        dc.Rectangle(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    }
    dc.RestoreDC(saved);
    return true;
}

} // namespace bearing
