#include "framework/gfx/PushButtonFace.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fw {

namespace {

void Edge(DC& dc, const Rect& r, Color topLeft, Color bottomRight)
{
    dc.SelectPen(Pen{PenStyle::Solid, 1, topLeft});
    dc.MoveTo(r.left, r.bottom - 1);
    dc.LineTo(r.left, r.top);
    dc.LineTo(r.right - 1, r.top);
    dc.SelectPen(Pen{PenStyle::Solid, 1, bottomRight});
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left, r.bottom - 1);
}

// The words of the face's lines in the lines they take at the selected
// font: each given line whole where it fits `room`, else broken at spaces.
std::vector<std::string> WrappedLines(const DC& dc, std::initializer_list<std::string_view> given, int room)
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

void DrawPushButtonFace(DC& dc, const Rect& rect, std::initializer_list<std::string_view> given, FaceState state)
{
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(rect);
    const int w = std::max(1, rect.Width()), h = std::max(1, rect.Height());
    const bool down = state == FaceState::Down;
    dc.FillSolidRect(rect, RGB(192, 192, 192));
    Edge(dc, rect, down ? RGB(90, 90, 90) : kWhite, down ? kWhite : RGB(90, 90, 90));
    if (state == FaceState::Focused) {
        dc.SelectPen(Pen{PenStyle::Dot, 1, kBlack});
        dc.SelectBrush(Brush::Hollow());
        dc.Rectangle(rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3);
    }
    const bool tall = h > 2 * w;
    const auto nonEmpty = std::count_if(given.begin(), given.end(), [](std::string_view l) { return !l.empty(); });
    const bool two = nonEmpty > 1;
    Font f;
    f.face = "Arial";
    f.weight = FW_BOLD;
    // As tall as the face allows; where a line is wider than the face inside
    // its raised edge, broken at its spaces and smaller until every word
    // shows whole.
    const int room = w - 4;
    std::vector<std::string> lines;
    for (int height = std::max(6, std::min(tall ? w / 3 : h / (two ? 3 : 2), 13));; --height) {
        f.height = -height;
        dc.SelectFont(f);
        lines = WrappedLines(dc, given, room);
        const int wide = static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return dc.GetTextExtent(l).cx > room; }));
        if ((wide == 0 && static_cast<int>(lines.size()) * (height + 1) <= h - 2) || height <= 6) break;
    }
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(state == FaceState::Disabled ? RGB(128, 128, 128) : RGB(0, 0, 128));
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    const int shift = down ? 1 : 0;
    const int cx = rect.left + w / 2 + shift;
    const int step = -f.height + 1;
    // The lines centred on the face, each on its baseline.
    const int first = rect.top + (h - static_cast<int>(lines.size()) * step) / 2 - f.height - 1 + shift;
    for (size_t k = 0; k < lines.size(); ++k) dc.TextOut(cx, first + static_cast<int>(k) * step, lines[k]);
    dc.RestoreDC(saved);
}

} // namespace fw
