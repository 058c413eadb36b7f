#include "results/external/ResultFramePictures.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// The words of the face's lines in the lines they take at the selected
// font: each given line whole where it fits `room`, else broken at spaces.
std::vector<std::string> WrappedLines(const fw::DC& dc, std::initializer_list<std::string_view> given, int room)
{
    std::vector<std::string> lines;
    for (std::string_view text : given) {
        std::string line;
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = std::min(text.find(' ', start), text.size());
            const std::string_view word = text.substr(start, end - start);
            const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && dc.GetTextExtent(longer).cx > room) {
                lines.push_back(line);
                line = std::string(word);
            } else {
                line = longer;
            }
            start = end + 1;
        }
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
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
    // As tall as the face allows; where a line is wider than the face inside
    // its raised edge, broken at its spaces and smaller until every word
    // shows whole.
    const int room = w - 4;
    std::vector<std::string> lines;
    for (int height = std::max(6, std::min(tall ? w / 3 : h / (two ? 3 : 2), 13));; --height) {
        f.height = -height;
        dc.SelectFont(f);
        lines = WrappedLines(dc, {face->line1, face->line2}, room);
        const int wide = static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return dc.GetTextExtent(l).cx > room; }));
        if ((wide == 0 && static_cast<int>(lines.size()) * (height + 1) <= h - 2) || height <= 6) break;
    }
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SetTextColor(state == 'X' ? fw::RGB(128, 128, 128) : fw::RGB(0, 0, 128));
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_BASELINE);
    const int shift = down ? 1 : 0;
    const int cx = rect.left + w / 2 + shift;
    const int step = -f.height + 1;
    // The lines centred on the face, each on its baseline.
    const int first = rect.top + (h - static_cast<int>(lines.size()) * step) / 2 - f.height - 1 + shift;
    for (size_t k = 0; k < lines.size(); ++k) dc.TextOut(cx, first + static_cast<int>(k) * step, lines[k]);
    dc.RestoreDC(saved);
    return true;
}

} // namespace external
