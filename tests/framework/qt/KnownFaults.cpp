#include "framework/qt/KnownFaults.h"

#include <algorithm>
#include <iterator>

namespace kolv::test {

namespace {

// A window and a fault as the check words it; "*" stands for what differs
// from wall to wall (a value, where the label stands).
struct Known {
    std::string_view window, fault;
};

const Known kKnown[] = {
    // --- mended apart ---
    // The M-O wedge figures' back-plane tick on H2 / 2.
    {"IDD_M_O_EXTERNAL", "drawing: tick, arrowhead or dash on a label: \"H2 / 2\"*"},
    {"IDD_M_O_RESULTS", "drawing: tick, arrowhead or dash on a label: \"H2/2\"*"},
    // The slip circle's note past its grey box.
    {"IDD_GLOBAL_CIRCLE_DISPLAY", "drawing: text runs out of its box: \"wall are ignored in stability calculatio\"*"},
    {"IDD_GLOBAL_CIRCLE_DISPLAY", "drawing: tick, arrowhead or dash on a label: \"wall are ignored in stability calculatio\"*"},
    // The search grid sketches: the axes' arrowheads on their letters, the
    // dashed circles on the points.
    {"IDD_GLOBAL_ROR", "drawing: tick, arrowhead or dash on a label: \"Y\"*"},
    {"IDD_GLOBAL_SEARCH_GRID", "drawing: tick, arrowhead or dash on a label: \"Y\"*"},
    {"IDD_GLOBAL_RE_SEARCH_GRID", "drawing: tick, arrowhead or dash on a label: \"Y\"*"},
    {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "drawing: tick, arrowhead or dash on a label: \"Y\"*"},
    {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "drawing: tick, arrowhead or dash on a label: \"Xpi\"*"},
    {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", "drawing: tick, arrowhead or dash on a label: \"X0,Y0\"*"},
    // The reinforcement contribution: the line of the circle's chord on Θ.
    {"IDD_REINFORCEMENT_CONTRIBUTION", "drawing: tick, arrowhead or dash on a label: \"Θ\"*"},

    // --- found by the sweep, told ---
    // The Fs fields: the view's buttons over the grid's corner values, the
    // 3D surface through Max Fs, the title line through the deep caption.
    {"IDD_GLOBAL_FS_FIELD", "drawing: \"3D presentation\" over the label \"X2 = *\""},
    {"IDD_GLOBAL_FS_FIELD", "drawing: \"3D presentation\" over the label \"Y2 = *\""},
    {"IDD_GLOBAL_FS_FIELD", "drawing: slanted line through a label: \"Max Fs = *\"*"},
    {"IDD_GLOBAL_FS_FIELD_DEEP", "drawing: \"M\" over the label \"X1 = *\""},
    {"IDD_GLOBAL_FS_FIELD_DEEP", "drawing: \"R\" over the label \"X1 = *\""},
    {"IDD_GLOBAL_FS_FIELD_DEEP", "drawing: slanted line through a label: \"Max Fs = *\"*"},
    {"IDD_GLOBAL_FS_FIELD_DEEP", "a line of the drawing through the text \"Deep-seated circle passing through  Xp =\""},
    // The bridge abutment's sketch: its red notes on the silver, the unit
    // and the eccentricity texts of the dialog over the first one.
    {"IDD_BRIDGE_ABUTM", "drawing: \"Calculated eccentricity,  ef,*\" over the label \"KOLV assumes that the resultant horizont\""},
    {"IDD_BRIDGE_ABUTM", "drawing: \"[*]\" over the label \"KOLV assumes that the resultant horizont\""},
    {"IDD_BRIDGE_ABUTM", "drawing: text over a label of the drawing: \"[*]\" and \"KOLV assumes that the resultant horizont\""},
    {"IDD_BRIDGE_ABUTM", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): *"},
    // The superimposed walls' sketch: S2* on the slope's line.
    {"IDD_SUPER_IMPOS", "drawing: line through a label: \"S2*\"*"},
    {"IDD_SUPER_IMPOS", "drawing: tick, arrowhead or dash on a label: \"S2*\"*"},
    // The stress distributions: each width's value wider than its
    // dimension, on its arrowheads; a pressure out of the picture.
    {"IDD_TRAPEZ_DATA", "drawing: tick, arrowhead or dash on a label: *"},
    {"IDD_TRAPEZ_DATA", "drawing: label leaves the drawing's frame: *"},
};

// Whether the text matches the pattern, "*" matching any run of characters.
bool Matches(std::string_view text, std::string_view pattern)
{
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (text.substr(0, star) != pattern.substr(0, star)) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (size_t from = star; from <= text.size(); ++from)
        if (Matches(text.substr(from), rest)) return true;
    return false;
}

} // namespace

bool KnownFault(std::string_view window, std::string_view fault)
{
    return std::any_of(std::begin(kKnown), std::end(kKnown),
                       [&](const Known& k) { return k.window == window && Matches(fault, k.fault); });
}

} // namespace kolv::test
