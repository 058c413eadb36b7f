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
    // The bearing drawing's seismic labels: Pir and half Pae across the
    // criterion box and the unit column, the centre-line mark under the
    // line of half the mass width.
    {"IDD_BEARING_CAPACITY", "drawing: the edge of \"e / L    design criterion\" across the label \"Pir = *\""},
    {"IDD_BEARING_CAPACITY", "drawing: the edge of \"e / L    design criterion\" across the label \"½ Pae = *\""},
    {"IDD_BEARING_CAPACITY", "drawing: the edge of \"e / L    design criterion\" across the label \"lb/ft\""},
    {"IDD_BEARING_CAPACITY", "drawing: text over a label of the drawing: \"[*]\" and \"Pir = *\""},
    {"IDD_BEARING_CAPACITY", "drawing: text over a label of the drawing: \"[*]\" and \"½ Pae = *\""},
    {"IDD_BEARING_SYNERGY", "drawing: text over a label of the drawing: \"[*]\" and \"Pir = *\""},
    {"IDD_BEARING_SYNERGY", "drawing: text over a label of the drawing: \"[*]\" and \"½ Pae = *\""},
    {"IDD_BEARING_SYNERGY", "drawing: slanted line through a label: \"½ Pae\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"½ Pae\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: line through a label: \"C\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: slanted line through a label: \"C\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: dot on a label: \"C\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: shape drawn over a label: \"C\""},
    // The thrust's value on the tick of its height's dimension (Pae under
    // the 2017-2020 methods, Ft under the others).
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"Pae = *\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"Ft = *\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: tick, arrowhead or dash on a label: \"Ft = *\"*"},
    // The mass width's value on its arrowhead (direct sliding, DESIGN).
    {"IDD_DIRECT_SLIDING", "drawing: tick, arrowhead or dash on a label: \"2.82\"*"},
    {"IDD_DIRECT_SLIDING", "drawing: tick, arrowhead or dash on a label: \"3.00\"*"},
    {"IDD_DIRECT_SLIDING", "drawing: tick, arrowhead or dash on a label: \"9.26\"*"},
    // The eccentricity details' read-out over "implies that :".
    {"IDD_M100GRID_EC", "read-out over a text: \"X = *\" on \"implies that :\""},
    {"IDD_M100GRID_EC", "overlap: \"implies that :\" and \"X = *\""},
    // The layout's hw2 on the reinforced block.
    {"IDD_DESIGN_LAYOUT", "drawing: line through a label: \"hw2\"*"},

    // --- found by the sweep, told ---
    // Bearing: a dimension's value under the end of a force's arrow, and
    // the required CDR's line one word wider than its text.
    {"IDD_BEARING_CAPACITY", "drawing: tick, arrowhead or dash on a label: \"3.00\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: tick, arrowhead or dash on a label: \"9.84\"*"},
    {"IDD_BEARING_CAPACITY", "drawing: tick, arrowhead or dash on a label: \"11.37\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"3.00\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"4.22\"*"},
    {"IDD_BEARING_SYNERGY", "drawing: tick, arrowhead or dash on a label: \"13.62\"*"},
    {"IDD_BEARING_SYNERGY", "text cut off (26 > 13): Minimum specified Fs for bearing capacity : CDR =*"},
    // The legend's "Point Load" in pure red on the silver of the drawings.
    {"IDD_BEARING_CAPACITY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_BEARING_SYNERGY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_DIRECT_SLIDING", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_DIRECTS_SYNERGY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_ECCENTRICITY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_ECCENTRIC_SYNERGY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_PULLOUT", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_PULLOUT_SYNERGY", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    {"IDD_M100GRID_IS", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Point Load\""},
    // Direct sliding (analysis): the chart's axis up to the read-out.
    {"IDD_DIRECTS_SYNERGY", "a line of the drawing through the text \"Y = N/A\""},
    // A backslope of 29 degrees rising 15 m drawn up into the title band.
    {"IDD_DIRECT_SLIDING", "drawing: a shape reaches into the title band"},
    {"IDD_ECCENTRICITY", "drawing: a shape reaches into the title band"},
    {"IDD_PULLOUT_METAL", "drawing: a shape reaches into the title band"},
    {"IDD_PULLOUT_METAL_SYNERGY", "drawing: a shape reaches into the title band"},
    {"IDD_PULLOUT_SYNERGY", "drawing: a shape reaches into the title band"},
    // Pullout of metal strips, Imperial: the total length's value under the layer's bar.
    {"IDD_PULLOUT_METAL", "drawing: outline through a label: \"4821.77\"*"},
    {"IDD_PULLOUT_METAL", "drawing: shape drawn over a label: \"4821.77\""},
    {"IDD_PULLOUT_METAL_SYNERGY", "drawing: outline through a label: \"4584.51\"*"},
    {"IDD_PULLOUT_METAL_SYNERGY", "drawing: shape drawn over a label: \"4584.51\""},
    // The details of a level: the water's height on the slanted back of
    // the mass; the steep backslope drawn up under the texts at the top.
    {"IDD_M100GRID_DS", "drawing: tick, arrowhead or dash on a label: \"1.90\"*"},
    {"IDD_M100GRID_EC", "drawing: tick, arrowhead or dash on a label: \"1.90\"*"},
    {"IDD_M100GRID_DS", "a line of the drawing through the text \"Show distribution of resulted lateral st\""},
    {"IDD_M100GRID_DS", "drawing: a shape's outline through the text: Show distribution of resulted lateral st"},
    {"IDD_M100GRID_DS", "drawing: text over a label of the drawing: \"Combination of loads in stability calcul\" and \"Strip load #1 acts inside the reinforced\""},
    {"IDD_M100GRID_EC", "a line of the drawing through the text \"Combination of loads in stability calcul\""},
    {"IDD_M100GRID_EC", "a line of the drawing through the text \"Horizontal Load:\""},
    {"IDD_M100GRID_EC", "drawing: a shape's outline through the text: Combination of loads in stability calcul"},
    {"IDD_M100GRID_EC", "drawing: a shape's outline through the text: Horizontal Load:"},
    {"IDD_M100GRID_EC", "drawing: slanted line through a label: \"Strip load #1 acts inside the reinforced\"*"},
    {"IDD_M100GRID_EC", "drawing: tick, arrowhead or dash on a label: \"e = 0.47 m\"*"},
    // Eccentricity details, seismic: half Pae's arrow along the foot of the centre-line mark.
    {"IDD_M100GRID_EC", "drawing: slanted line through a label: \"C\"*"},
    // Tmax details: the NOTE button over the red note, too faint on the
    // silver; Tmax's value under the layer's bar.
    {"IDD_M100GRID_IS", "drawing: \"NOTE\" over the label \"Displayed horizontal stress is factored \""},
    {"IDD_M100GRID_IS", "drawing: label too faint (contrast 2.2:1, RGB(255, 0, 0) on RGB(192, 192, 192)): \"Displayed horizontal stress is factored \""},
    {"IDD_M100GRID_IS", "drawing: outline through a label: \"* kN/m\"*"},
    {"IDD_M100GRID_IS", "drawing: outline through a label: \"* lb/ft\"*"},
    {"IDD_M100GRID_IS", "drawing: shape drawn over a label: \"* kN/m\""},
    {"IDD_M100GRID_IS", "drawing: shape drawn over a label: \"* lb/ft\""},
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
