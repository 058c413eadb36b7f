/*
 * Lays out ten internal stability dialogs as constant data: five screens with a chart above a
 * grid, and an extended table for each. Control lists come first, some expanded from macros so
 * that near-identical screens share one set of positions, and the dialog templates at the end join
 * a list to a caption, a size and a font. The same control number keeps its role across the lists,
 * such as 2365 for the grid and 1528 and 1529 for the static and seismic radios, so code can
 * address a control alike on each screen. An extra width has to reach both the control list and
 * its template, or the controls no longer fit the dialog.
 */
#include "results/internal/InternalScreenLayouts.h"

#include "framework/ui/Ids.h"

namespace internal {

namespace {

using enum fw::ControlKind;
using namespace fw::st;

// How much wider than 450 units the DESIGN screens are: their grids hold
// eleven columns (metal) whose headings need more than the first width.
constexpr int kDesignWider = 10;
// A multiple of five keeps the chart's fifths exact: 35*2/5 = 14 and 35*3/5 = 21 add up to 35.
// With 36 the integer divisions would still give 14 and 21, and the chart frame would end one unit
// short of its margin.
constexpr int kMetalWider = 35;
// Widens the grid and the dialog of both metal tables by the same amount, undivided because there
// is no chart to share it with. The grid becomes 472 units and ends at 479, seven short of the
// 486-unit dialog.
constexpr int kMetalTableWider = 16;

// X: dialog units the screen is wider than 450, for a grid whose columns
// need more room; the chart keeps its share of the width. TITLE_Y: the top
// of the vertical axis title, which stands clear of the chart's numbers
// (beside the prescribed level of the DESIGN chart, between the ticks 2 and
// 3 of the ANALYSIS one); LAYER_Y: the top of the axis title under the
// layer numbers.
#define KOLV_CHART_SCREEN_CONTROLS(NAME, X, TITLE_Y, LAYER_Y)                                               \
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},                                                         \
    {1681, PictureButton, "LOAD_FACT", {62, 7, 47, 20}},                                                   \
    {2790, Button, "Calculated CDR", {114, 7, 56, 20}},                                                     \
    {1790, PictureButton, "EQUATION", {7, 30, 47, 20}},                                                     \
    {2391, Button, "CDR NOTE", {62, 31, 46, 14}},                                                           \
    {2025, PictureButton, "DEVIATION", {62, 50, 50, 14}},                                                   \
    {2038, PictureButton, "IDEAL_ULT", {118, 30, 47, 20}},                                                  \
    {2039, PictureButton, "IDEAL_AVAIL", {118, 30, 47, 20}, Hidden},                                                \
    {2059, PictureButton, "IDEAL_METAL", {95, 134, 79, 33}, Hidden},                                        \
    {1578, Static, "", {7, 69, 168, 8}},                                                                    \
    {1843, PictureButton, "LARGE_TABLE", {7, 98, 24, 68}},                                                  \
    {1841, Static, "CLICK  <-  to view a larger table below", {35, 128, 56, 24}, Multiline},               \
    {2346, Static, NAME, {7, 84, 125, 8}},                                                                  \
    {1857, PictureButton, "CALCULATOR", {135, 92, 33, 24}},                                                 \
    {-1, Frame, "", {180 + (X)*2/5, 7, 263 + (X)*3/5, 162}},                                                                 \
    {1781, Static, "Prescribed\nFs-overall", {184 + (X)*2/5, TITLE_Y, 34, 18}, Multiline},                         \
    {2418, Static, "Prescribed\nCDR", {184 + (X)*2/5, TITLE_Y, 34, 18}, Multiline | Hidden},                       \
    {-1, Static, "L a y e r     N u m b e r", {279 + (X)*5/8, LAYER_Y, 79, 8}},                                    \
    {-1, Frame, "", {17, 278, 1, 9}},                                                                       \
    {-1, Frame, "", {17, 286, 9, 1}},                                                                       \
    {-1, Frame, "", {26, 280, 120, 22}},                                                                    \
    {1519, Static, "", {32, 283, 110, 16}, Center | Multiline},                                             \
    {1792, PictureButton, "NOTE", {7, 52, 47, 15}},                                                      \
    {2384, PictureButton, "PRINT_TABLE", {167, 282, 12, 10}},                                               \
    {2383, PictureButton, "EXCEL", {189, 282, 12, 10}},                                                     \
    {1528, Radio, "Sta&tic Results", {320 + (X), 282, 66, 15}, Group | Auto},                                  \
    {1529, Radio, "Seis&mic Results", {252 + (X), 282, 66, 15}, Auto},                                         \
    {2365, GridControl, "", {7, 173, 437 + (X), 106}},                                                         \
    {fw::IDOK, DefButton, "&RETURN", {393 + (X), 282, 50, 15}},

// With X = 10 the chart frame starts at 184 and is 269 wide, so it ends at 453, seven units inside
// the 460-unit dialog. The layer title moves by 10*5/8, which truncates to 6, and starts at 285.
// The macro multiplies before it divides; 2/5 taken first would be zero and nothing would move.
const fw::ControlTemplate kDesignControls[] = {KOLV_CHART_SCREEN_CONTROLS("IDD_INTERNAL_STABILITY", kDesignWider, 75, 151)};
// X = 0 makes each offset vanish, leaving the plain 450-unit layout. The layer title sits at 159
// and is 8 high, so it ends at 167, just inside the frame's lower edge at 169; a larger LAYER_Y
// would soon cross it.
const fw::ControlTemplate kAnalysisControls[] = {KOLV_CHART_SCREEN_CONTROLS("IDD_INTERNAL_STABILITY_A", 0, 48, 159)};
// With X = 35 the frame starts at 194 and ends at 478, and the grid grows to 472 units. The
// buttons on the left keep their places, so the wider gap beside them comes from the frame moving
// right.
const fw::ControlTemplate kMetalControls[] = {KOLV_CHART_SCREEN_CONTROLS("IDD_INTERNAL_STABIL_METAL", kMetalWider, 75, 151)};
#undef KOLV_CHART_SCREEN_CONTROLS

// The grid takes the room of the chart and is 252 units high instead of 106. The two one-unit
// frames draw an elbow from the grid's lower edge to the box around 1519: down from 258 to 267,
// then right from 18 to 27, where the box begins. Moving the box means moving both. Group on 1528
// opens the radio group and 1529 has to follow it without that flag, so that choosing one clears
// the other. The last entry ends in a comma, which a braced list allows.
#define KOLV_TABLE_CONTROLS(NAME)                                                                          \
    {2365, GridControl, "", {6, 7, 437, 252}},                                                              \
    {-1, Frame, "", {18, 258, 1, 9}},                                                                       \
    {-1, Frame, "", {18, 266, 9, 1}},                                                                       \
    {-1, Frame, "", {27, 262, 110, 21}},                                                                    \
    {1519, Static, "", {35, 264, 95, 16}, Center | Multiline},                                              \
    {1857, PictureButton, "CALCULATOR", {144, 262, 33, 24}},                                                \
    {2384, PictureButton, "PRINT_TABLE", {184, 262, 12, 10}},                                               \
    {2383, PictureButton, "EXCEL", {206, 262, 12, 10}},                                                     \
    {1528, Radio, "Sta&tic Results", {306, 278, 70, 15}, Group | Auto},                                     \
    {1529, Radio, "Seis&mic Results", {230, 278, 70, 15}, Auto},                                            \
    {2346, Static, NAME, {300, 264, 141, 8}},                                                               \
    {fw::IDOK, DefButton, "&RETURN", {393, 279, 50, 14}},

// This list and the next differ only in the text of control 2346, so a position changed in the
// macro moves on both the DESIGN and the ANALYSIS table.
const fw::ControlTemplate kTableControls[] = {KOLV_TABLE_CONTROLS("IDD_INTERNAL_STABILITY_TABLE")};
const fw::ControlTemplate kATableControls[] = {KOLV_TABLE_CONTROLS("IDD_INTERNAL_STABILITY_A_TABLE")};
#undef KOLV_TABLE_CONTROLS

// Written out by itself because its grid is 555 units wide and it has buttons the other screens
// lack. The stiffness method judges a CDR, so here title 2418 starts visible and the Fs-overall
// title 1781 in the same rectangle starts hidden, the reverse of the shared chart macro. The print
// and spreadsheet buttons 2384 and 2383 are not in this list; they are on the extended table, so
// code shared between screens can't count on finding them here.
const fw::ControlTemplate kStiffControls[] = {
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1790, PictureButton, "EQUATION", {7, 29, 47, 20}, Hidden},
    {1681, PictureButton, "LOAD_FACT", {60, 7, 50, 20}},
    {2391, Button, "CDR NOTE", {60, 29, 50, 14}},
    {2025, PictureButton, "DEVIATION", {60, 47, 50, 14}},
    {2691, Button, "Intermediate Parameters", {131, 7, 57, 28}, Multiline},
    {2689, Button, "Stiffness Note", {131, 37, 57, 14}},
    {2697, Button, "Implementation of Stiffness Method in KOLV", {131, 53, 57, 37}, Multiline},
    {2039, PictureButton, "IDEAL_AVAIL", {7, 64, 77, 28}, Hidden},
    {2038, PictureButton, "IDEAL_ULT", {7, 64, 62, 9}, Hidden},
    {1843, PictureButton, "LARGE_TABLE", {7, 98, 24, 68}},
    {1841, Static, "CLICK  <-  to view a larger table below", {35, 132, 39, 33}, Multiline},
    {2346, Static, "IDD_INTERNAL_STABILITY_STIFF_A", {75, 118, 135, 8}},
    {1857, PictureButton, "CALCULATOR", {137, 134, 33, 24}},
    {-1, Frame, "", {281, 7, 278, 162}},
    {2418, Static, "Calculated\nCDR", {285, 47, 34, 18}, Multiline},
    {1781, Static, "Calculated\nFs-overall", {285, 47, 34, 18}, Multiline | Hidden},
    {-1, Static, "L a y e r     N u m b e r", {380, 156, 79, 8}},
    {2365, GridControl, "", {7, 170, 555, 106}},
    {-1, Frame, "", {18, 277, 1, 9}},
    {-1, Frame, "", {18, 285, 9, 1}},
    {-1, Frame, "", {27, 278, 120, 21}},
    {1519, Static, "", {34, 280, 110, 16}, Center | Multiline},
    {1528, Radio, "Sta&tic Results", {368, 282, 70, 15}, Group | Auto},
    {1529, Radio, "Seis&mic Results", {296, 282, 70, 15}, Auto},
    {fw::IDOK, DefButton, "&RETURN", {494, 283, 50, 14}},
};

// The grid and the Return button both end at 563 (7 + 556 and 513 + 50), seven units inside the
// 570-unit dialog. A wider grid needs the button and the dialog width changed with it.
const fw::ControlTemplate kStiffTableControls[] = {
    {2365, GridControl, "", {7, 7, 556, 252}},
    {-1, Frame, "", {18, 259, 1, 9}},
    {-1, Frame, "", {18, 267, 9, 1}},
    {-1, Frame, "", {27, 263, 110, 21}},
    {1519, Static, "", {34, 265, 95, 16}, Center | Multiline},
    {1857, PictureButton, "CALCULATOR", {147, 263, 33, 24}},
    {2384, PictureButton, "PRINT_TABLE", {192, 263, 12, 10}},
    {2383, PictureButton, "EXCEL", {214, 263, 12, 10}},
    {1528, Radio, "Sta&tic Results", {388, 280, 70, 14}, Group | Auto},
    {1529, Radio, "Seis&mic Results", {314, 280, 70, 14}, Auto},
    {2346, Static, "IDD_INTERNAL_STABILITY_STIFF_A_TABLE", {300, 267, 159, 8}},
    {fw::IDOK, DefButton, "&RETURN", {513, 280, 50, 14}},
};

// Radio 1530 starts hidden but has no Group flag, so it belongs to the group that 1528 opens and
// takes part in the same exclusive choice. Static 2509 points the reader to button 2798 by its
// caption and its (*) mark, so the two texts have to change together. That button ends at 185,
// three units before the chart frame, which leaves no room to widen it. Like the stiffness screen,
// this one leaves 2384 and 2383 to its table.
const fw::ControlTemplate kMetalAControls[] = {
    {1679, PictureButton, "SOIL1", {7, 7, 47, 20}},
    {1681, PictureButton, "LOAD_FACT", {62, 7, 47, 20}},
    {2790, Button, "Calculated CDR", {112, 7, 50, 20}, Multiline},
    {1790, PictureButton, "EQUATION", {7, 30, 47, 20}},
    {2391, Button, "CDR NOTE", {62, 29, 46, 14}, Multiline},
    {2025, PictureButton, "DEVIATION", {60, 49, 50, 14}},
    {2059, PictureButton, "IDEAL_METAL", {7, 65, 79, 33}},
    {1857, PictureButton, "CALCULATOR", {148, 66, 33, 24}},
    {2734, Button, "CGM Basic Formulation", {58, 99, 50, 32}, Multiline},
    {1843, PictureButton, "LARGE_TABLE", {7, 100, 28, 68}},
    {1841, Static, "CLICK  <-  to view a larger table below", {38, 132, 39, 33}, Multiline},
    {2798, Button, "CGM Clarification \n( * )", {132, 136, 53, 32}, Multiline},
    {-1, Frame, "", {188, 7, 279, 165}},
    {1781, Static, "Calculated\nFs-overall", {192, 47, 34, 18}, Multiline},
    {2418, Static, "Calculated\nCDR", {192, 47, 34, 18}, Multiline},
    {2346, Static, "IDD_INTERNAL_STABIL_METAL_A", {197, 144, 120, 8}},
    {-1, Static, "L a y e r     N u m b e r", {300, 159, 79, 8}},
    {2365, GridControl, "", {7, 172, 459, 97}},
    {2509, Static, "(*)  See CGM Clarification button, above", {297, 271, 163, 8}},
    {-1, Frame, "", {17, 273, 1, 9}},
    {-1, Frame, "", {17, 281, 9, 1}},
    {-1, Frame, "", {26, 276, 110, 22}},
    {1519, Static, "", {32, 279, 95, 16}, Center | Multiline},
    {1528, Radio, "Sta&tic Results", {335, 283, 72, 15}, Group | Auto},
    {1529, Radio, "Seis&mic Results", {258, 283, 72, 15}, Auto},
    {1530, Radio, "Minimum Results\nfor design", {141, 278, 70, 20}, Auto | Hidden | Multiline},
    {fw::IDOK, DefButton, "&RETURN", {417, 283, 50, 15}},
};

// The extra width goes into the grid and shifts the Return button, while the radios and the box
// stay where they are. Return starts at 400, past the end of label 2346 at 393. There is no elbow
// between grid and box here, unlike the other tables.
#define KOLV_METAL_TABLE_CONTROLS(NAME)                                                                    \
    {2365, GridControl, "", {7, 7, 456 + kMetalTableWider, 252}},                                                           \
    {-1, Frame, "", {26, 262, 110, 22}},                                                                    \
    {1519, Static, "", {32, 265, 95, 16}, Center | Multiline},                                              \
    {1857, PictureButton, "CALCULATOR", {145, 262, 33, 24}},                                                \
    {2384, PictureButton, "PRINT_TABLE", {196, 262, 12, 10}},                                               \
    {2383, PictureButton, "EXCEL", {218, 262, 12, 10}},                                                     \
    {1528, Radio, "Sta&tic Results", {286, 278, 70, 15}, Group | Auto},                                     \
    {1529, Radio, "Seis&mic Results", {214, 278, 70, 15}, Auto},                                            \
    {fw::IDOK, DefButton, "&RETURN", {384 + kMetalTableWider, 279, 50, 14}},                                                \
    {2346, Static, NAME, {240, 267, 153, 8}},

// The ANALYSIS and DESIGN metal tables share one width although the DESIGN grid has the extra
// STATUS column, so the width has to suit the fuller of the two.
const fw::ControlTemplate kMetalATableControls[] = {KOLV_METAL_TABLE_CONTROLS("IDD_INTERNAL_STABIL_METAL_A_TABLE")};
const fw::ControlTemplate kMetalTableControls[] = {KOLV_METAL_TABLE_CONTROLS("IDD_INTERNAL_STABIL_METAL_TABLE")};
#undef KOLV_METAL_TABLE_CONTROLS

} // namespace

// Positions and sizes are dialog units, which scale with the font, so changing Arial 8 would
// resize the whole layout. The second field repeats the text of control 2346 in the attached list;
// a renamed screen needs both changed.
const fw::DialogTemplate kInternalStabilMetalATemplate{
    498, "IDD_INTERNAL_STABIL_METAL_A", "  Internal Stability", {0, 0, 473, 301}, {"Arial", 8}, kMetalAControls};
// The width uses the same constant as the grid in the control list, so the right margin stays at
// seven units whatever its value.
const fw::DialogTemplate kInternalStabilMetalATableTemplate{
    499, "IDD_INTERNAL_STABIL_METAL_A_TABLE", "Internal Stability -- extended table", {0, 0, 470 + kMetalTableWider, 300}, {"Arial", 8},
    kMetalATableControls};
const fw::DialogTemplate kInternalStabilMetalTableTemplate{
    496, "IDD_INTERNAL_STABIL_METAL_TABLE", "  Internal stability  --  extended table", {0, 0, 470 + kMetalTableWider, 300},
    {"Arial", 8}, kMetalTableControls};

// At 571 units the dialog leaves twelve to the right of the chart frame, which ends at 559, and
// nine to the right of the grid, which ends at 562.
const fw::DialogTemplate kInternalStabilityStiffATemplate{
    1072, "IDD_INTERNAL_STABILITY_STIFF_A", "  Internal stability  --  Analysis", {50, 15, 571, 303}, {"Arial", 8},
    kStiffControls};
const fw::DialogTemplate kInternalStabilityStiffATableTemplate{
    1073, "IDD_INTERNAL_STABILITY_STIFF_A_TABLE", "Internal Stability -- Stiffness Method 2020 -- extended table",
    {0, 0, 570, 301}, {"Arial", 8}, kStiffTableControls};

// The constant added here has to be the one passed as X to the control list, since the frame, the
// grid and the Return button are all placed from the right edge it gives.
const fw::DialogTemplate kInternalStabilityTemplate{
    301, "IDD_INTERNAL_STABILITY", "  Internal Stability", {0, 0, 450 + kDesignWider, 303}, {"Arial", 8}, kDesignControls};
const fw::DialogTemplate kInternalStabilityATemplate{
    386, "IDD_INTERNAL_STABILITY_A", "  Internal Stability", {0, 0, 450, 303}, {"Arial", 8}, kAnalysisControls};
// Uses the metal width, 485 units in all; with the smaller DESIGN constant the dialog would be 460
// wide and cut off the grid, which ends at 479.
const fw::DialogTemplate kInternalStabilMetalTemplate{
    495, "IDD_INTERNAL_STABIL_METAL", "  Internal Stability", {50, 15, 450 + kMetalWider, 303}, {"Arial", 8}, kMetalControls};
// Stays at 450 units although the DESIGN chart screen is wider, because the table macro has fixed
// positions and its grid ends at 443.
const fw::DialogTemplate kInternalStabilityTableTemplate{
    414, "IDD_INTERNAL_STABILITY_TABLE", "  Internal stability  --  extended table", {0, 0, 450, 300}, {"Arial", 8},
    kTableControls};
const fw::DialogTemplate kInternalStabilityATableTemplate{
    416, "IDD_INTERNAL_STABILITY_A_TABLE", "Internal Stability -- extended table", {0, 0, 450, 300}, {"Arial", 8},
    kATableControls};

} // namespace internal
