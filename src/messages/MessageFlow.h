#pragma once
// A message's text laid out in lines with pictures standing in them: each
// picture right after the words that point at it ("Click on [button] in the
// dialogue of results"), its line as tall as it needs, the words around it
// wrapped as usual. A plain function of the text, the pictures, the width
// and the widths of words at the font the dialog draws with.

#include "framework/gfx/Geometry.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace policing {

// A picture placed after the first place in the text that reads `after`;
// where the text does not read it, the picture takes a line of its own at
// the end.
struct FlowPicture {
    std::string_view after;
    std::string name;
    fw::Size size;
};

// One piece of the laid-out message: a run of words on one line, or a
// picture (its name given, text empty), with its box.
struct FlowPiece {
    std::string text;
    std::string picture;
    fw::Rect rect;
};

struct FlowLayout {
    std::vector<FlowPiece> pieces;
    int height = 0;
};

// `measure` gives the width of a text in pixels; `lineHeight` is the height
// of a line of text. Lines break at spaces and at "\n".
FlowLayout FlowMessage(std::string_view text, std::span<const FlowPicture> pictures, int width, int lineHeight,
                       const std::function<int(std::string_view)>& measure);

} // namespace policing
