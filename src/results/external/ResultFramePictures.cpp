#include "results/external/ResultFramePictures.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <utility>

namespace external {

namespace {

struct Face {
    std::string_view base;
    std::string_view line1, line2;
    fw::Size size;
    bool disabledFace;
};

// The words on each face; the tall LARGE_TABLE face stacks its words.
constexpr Face kFaces[] = {
    {"SOIL1", "Soils, Loads", "Ka, Kae", {94, 40}, false},
    {"INTERFACE", "Interface", "parameters", {94, 40}, false},
    {"LOAD_FACT", "Load & Resist.", "factors", {94, 40}, false},
    {"EQUATION", "Equations", "", {94, 40}, false},
    {"NOTE", "Note", "", {94, 40}, true},
    {"LARGE_TABLE", "Large", "table", {48, 136}, false},
    {"DEVIATION", "Deviation", "", {100, 28}, false},
    {"IDEAL_ULT", "Ideal", "ultimate", {94, 40}, false},
    {"IDEAL_AVAIL", "Ideal", "available", {94, 40}, false},
    {"IDEAL_METAL", "Ideal", "metal", {94, 40}, false},
};

std::pair<const Face*, char> Split(std::string_view name)
{
    if (name.size() < 2) return {nullptr, 0};
    const char state = name.back();
    const std::string_view base = name.substr(0, name.size() - 1);
    for (const Face& f : kFaces)
        if (f.base == base && (state == 'U' || state == 'D' || state == 'F' || (state == 'X' && f.disabledFace)))
            return {&f, state};
    return {nullptr, 0};
}

void Edge(fw::DC& dc, const fw::Rect& r, fw::Color topLeft, fw::Color bottomRight)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, topLeft});
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, bottomRight});
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
}

} // namespace

fw::Size ResultFramePictureSize(std::string_view name)
{
    const auto [face, state] = Split(name);
    return face ? face->size : fw::Size{};
}

std::vector<std::string> ResultFramePictureNames()
{
    std::vector<std::string> names;
    for (const Face& f : kFaces) {
        for (char s : {'U', 'D', 'F'}) names.push_back(std::string(f.base) + s);
        if (f.disabledFace) names.push_back(std::string(f.base) + 'X');
    }
    return names;
}

bool DrawResultFramePicture(std::string_view name, fw::DC& dc, const fw::Rect& rect)
{
    const auto [face, state] = Split(name);
    if (!face) return false;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    const int w = std::max(1, rect.Width()), h = std::max(1, rect.Height());
    const bool down = state == 'D';
    dc.FillSolidRect(rect, fw::RGB(192, 192, 192));
    Edge(dc, rect, down ? fw::RGB(90, 90, 90) : fw::kWhite, down ? fw::kWhite : fw::RGB(90, 90, 90));
    if (state == 'F') {
        dc.SelectPen(fw::Pen{fw::PenStyle::Dot, 1, fw::kBlack});
        dc.SelectBrush(fw::Brush::Hollow());
        dc.Rectangle(rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3);
    }
    const bool tall = h > 2 * w;
    const bool two = !face->line2.empty();
    fw::Font f;
    f.face = "Arial";
    f.weight = fw::FW_BOLD;
    f.height = -std::max(6, std::min(tall ? w / 4 : h / (two ? 3 : 2), 13));
    dc.SelectFont(f);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(state == 'X' ? fw::RGB(128, 128, 128) : fw::RGB(0, 0, 128));
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_BASELINE);
    const int shift = down ? 1 : 0;
    const int cx = rect.left + w / 2 + shift;
    if (two) {
        dc.TextOut(cx, rect.top + h / 2 - 1 + shift, face->line1);
        dc.TextOut(cx, rect.top + h / 2 - 1 + shift - f.height + 1, face->line2);
    } else {
        dc.TextOut(cx, rect.top + h / 2 - f.height / 2 + shift, face->line1);
    }
    dc.RestoreDC(saved);
    return true;
}

} // namespace external
