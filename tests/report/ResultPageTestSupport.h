#pragma once
// What the result-page tests share besides PageTestSupport.h: the page of
// a renderer drawn on a twips recording DC from the design state, texts
// looked up by content, and layouts of n layers.

#include "PageTestSupport.h"
#include "report/CQzView.h"
#include "state/CQzApp.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reporttest {

// Draws one page with freshly prepared print values.
inline std::unique_ptr<fw::RecordingDC> DrawPage(const std::function<void(CQzView&, fw::DC&)>& draw)
{
    CQzView view(theApp());
    view.PreparePrintValues();
    auto dc = TwipsDC();
    draw(view, *dc);
    return dc;
}

struct TextPos {
    int x = 0, y = 0; // twips, y negative
};

// Every place where exactly this text is drawn, in drawing order.
inline std::vector<TextPos> Places(const fw::RecordingDC& dc, std::string_view text)
{
    std::vector<TextPos> out;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.text == text) out.push_back({item.points[0].x, -item.points[0].y});
    return out;
}

inline std::optional<TextPos> Place(const fw::RecordingDC& dc, std::string_view text)
{
    auto all = Places(dc, text);
    if (all.empty()) return std::nullopt;
    return all.front();
}

// Every text on body line n (y = -200 n), as "x:text" in drawing order.
inline std::vector<std::string> LineTexts(const fw::RecordingDC& dc, int line)
{
    std::vector<std::string> out;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Text && item.points[0].y == 200 * line)
            out.push_back(std::to_string(item.points[0].x) + ":" + item.text);
    return out;
}

// The y (twips, negative) of every horizontal line.
inline std::vector<int> RuleYs(const fw::RecordingDC& dc)
{
    std::vector<int> out;
    for (const auto& item : dc.Items())
        if (item.kind == fw::ItemKind::Line && item.points[0].y == item.points[1].y) out.push_back(-item.points[0].y);
    return out;
}

inline int CountTexts(const fw::RecordingDC& dc)
{
    int n = 0;
    for (const auto& item : dc.Items()) n += item.kind == fw::ItemKind::Text;
    return n;
}

} // namespace reporttest
