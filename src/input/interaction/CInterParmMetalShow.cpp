// Dialogs IDD_INTER_PARM_METAL_SHOW and IDD_INTER_PARM_METAL_SHOW_A.

#include "input/interaction/CInterParmMetalShow.h"

#include "engine/InteractionValues.h"
#include "framework/ui/Braces.h"
#include "framework/core/Format.h"
#include "framework/ui/DataExchange.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

namespace {
namespace layout {
using enum fw::ControlKind;
using namespace fw::st;
using C = CInterParmMetalShow;
// Shows the metal interaction parameters of up to five types as a read-only table, with headings
// and notes that follow the unit system and the reinforcement kind. The variant given to the
// constructor picks the template and, later, the mode whose values and type count are read.
// OnInitDialog turns those values into strings held in members, and DoDataExchange ties the
// members to the static controls.
#define ROW(k, y)                                                                                               \
    {-1, Static, "# " #k, {16, y, 30, 8}}, {C::RhoTopId(k - 1), Static, "", {60, y, 40, 8}, Center},           \
        {C::Rho6mId(k - 1), Static, "", {104, y, 40, 8}, Center},                                               \
        {C::FStarTopId(k - 1), Static, "", {160, y, 40, 8}, Center},                                            \
        {C::FStar6mId(k - 1), Static, "", {204, y, 40, 8}, Center},                                             \
        {C::AlphaId(k - 1), Static, "", {262, y, 40, 8}, Center}
// ROW counts types from 1 while the id functions count from 0: ROW(3, 76) is labelled # 3 and
// holds the ids 1452, 1462, 1472, 1482 and 1492.
const fw::ControlTemplate kControls[] = {
    {C::kTitle, Static, "", {60, 4, 220, 8}, Center},
    {C::kTypeHeading, Static, "", {8, 20, 48, 18}, Multiline},
    {-1, Static, "\u03c1  [degrees]", {76, 16, 60, 8}},
    {-1, Static, "Top", {60, 28, 40, 8}, Center},
    {C::kDepthLabelRho, Static, "", {104, 26, 44, 16}, Multiline | Center},
    {-1, Static, "F*", {196, 16, 20, 8}},
    {-1, Static, "Top", {160, 28, 40, 8}, Center},
    {C::kDepthLabelFStar, Static, "", {204, 26, 44, 16}, Multiline | Center},
    {-1, Static, "\u03b1", {278, 22, 20, 8}},
    ROW(1, 48), ROW(2, 62), ROW(3, 76), ROW(4, 90), ROW(5, 104),
    {-1, Static, "\u03c1", {8, 122, 8, 8}},
    {C::kRhoLegend, Static, "", {18, 122, 316, 8}},
    {-1, Static, "F*   =   Pullout resistance factor", {8, 136, 170, 8}},
    {-1, Static, "\u03b1   =   Scale effect correction factor", {8, 148, 170, 8}},
    {-1, Static, "}", {182, 136, 10, 20}},
    {-1, Static, "(used in Pullout computations)", {194, 142, 140, 8}},
    {C::kDepthNote, Static, "", {8, 156, 326, 18}, Multiline},
    {fw::IDOK, DefButton, "&RETURN", {146, 180, 50, 14}},
    {2346, Static, "IDD_INTER_PARM_METAL_SHOW", {8, 200, 130, 8}},
};
#undef ROW
constexpr fw::DlgRect kRect{0, 0, 342, 212};
const fw::DialogTemplate kDesign{2217, "IDD_INTER_PARM_METAL_SHOW",
                                 "Reinforcement-reinforced soil interaction parameters -- Design", kRect,
                                 {"MS Sans Serif", 8}, kControls};
// Both templates share one control list and one size. The list carries the design name as its
// label text, which is why OnInitDialog sets that label again for each variant.
const fw::DialogTemplate kAnalysis{2218, "IDD_INTER_PARM_METAL_SHOW_A",
                                   "Reinforcement-reinforced soil interaction parameters -- Analysis", kRect,
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout
} // namespace

CInterParmMetalShow::CInterParmMetalShow(Variant variant, fw::Window* parent)
    : input::InputDialog(variant == Variant::Design ? layout::kDesign : layout::kAnalysis, {}, parent),
      m_variant(variant)
{
}

// The cells are exchanged as strings, not numbers, so that a row without a type can hold N/A.
void CInterParmMetalShow::DoDataExchange(fw::DataExchange& dx)
{
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, RhoTopId(k), m_rhoTop[k]);
        fw::DDX_Text(dx, Rho6mId(k), m_rho6m[k]);
        fw::DDX_Text(dx, FStarTopId(k), m_fStarTop[k]);
        fw::DDX_Text(dx, FStar6mId(k), m_fStar6m[k]);
        fw::DDX_Text(dx, AlphaId(k), m_alpha[k]);
    }
    fw::DDX_Text(dx, kTitle, m_title);
    fw::DDX_Text(dx, kTypeHeading, m_typeHeading);
    fw::DDX_Text(dx, kRhoLegend, m_rhoLegend);
    fw::DDX_Text(dx, kDepthLabelRho, m_depthLabelRho);
    fw::DDX_Text(dx, kDepthLabelFStar, m_depthLabelFStar);
    fw::DDX_Text(dx, kDepthNote, m_depthNote);
}

bool CInterParmMetalShow::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool analysis = m_variant == Variant::Analysis;
    SetDlgItemText(input::kDialogIdLabel, analysis ? "IDD_INTER_PARM_METAL_SHOW_A" : "IDD_INTER_PARM_METAL_SHOW");
    const bool imperial = app.m_unitSystem == UNITS_IMPERIAL;
    // 6 m is 6 / 0.3048 = 19.69 ft, shown as 19.7. Only the wording follows the unit system; the ρ
    // and F* values are printed without conversion.
    m_depthLabelRho = m_depthLabelFStar = imperial ? "19.7 ft  and\nbelow" : "6 m   and\nbelow";
    m_depthNote = imperial ? "\nNOTE:   At depths between 0 and  19.7 ft, F* is linearly interpolated."
                           : "\nNOTE:    At depths between 0 and   6 m,  F* is linearly interpolated.";

    const bool strip = app.m_reinforcementKind == REINF_METAL_STRIP;
    // The set of the current kind, the one the run read, in either mode.
    const engine::InteractionValues v = engine::InteractionValuesInForce(app, analysis);
    // These start without a value and the loop below reads all four, so every branch has to set
    // each of them.
    const double *rhoTop, *rho6m, *fTop, *f6m;
    // α has a single set for all metal kinds, so it stays outside the choice by surface.
    const double* alpha = v.metalAlpha;
    // The surface counts only for strips: a smooth setting still stored while another kind is
    // current does not lead here.
    if (strip && app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
        rhoTop = v.rhoTopSmooth;
        rho6m = v.rho6mSmooth;
        fTop = v.fStarTopSmooth;
        f6m = v.fStar6mSmooth;
    } else if (strip) { // ribbed strips and the third strip kind
        rhoTop = v.rhoTopRibbed;
        rho6m = v.rho6mRibbed;
        fTop = v.fStarTopRibbed;
        f6m = v.fStar6mRibbed;
    } else {
        // Taken for every kind that is not a strip, not for mats alone.
        rhoTop = v.rhoTopMats;
        rho6m = v.rho6mMats;
        fTop = v.fStarTopMats;
        f6m = v.fStar6mMats;
    }
    // The stored number is the zero-based index of the last type: 2 gives n = 3, so rows 1 to 3
    // show values and rows 4 and 5 show N/A.
    const int n = (analysis ? app.m_metalLastTypeAnl : app.m_metalLastType) + 1;
    for (int k = 0; k < 5; ++k) {
        // The first row shows its values even when the last index is -1 and n is therefore 0.
        const bool shown = k == 0 || k + 1 <= n;
        m_rhoTop[k] = shown ? fw::Format("%.2f", rhoTop[k]) : "N/A";
        m_rho6m[k] = shown ? fw::Format("%.2f", rho6m[k]) : "N/A";
        m_fStarTop[k] = shown ? fw::Format("%.3f", fTop[k]) : "N/A";
        m_fStar6m[k] = shown ? fw::Format("%.3f", f6m[k]) : "N/A";
        // Rounding affects the display alone: an α of 0.67 reads 0.7 here, while the value behind
        // it keeps its digits.
        m_alpha[k] = shown ? fw::Format("%.1f", alpha[k]) : "N/A";
    }
    // A kind that is neither mats nor strips gets an empty heading and an empty legend.
    const bool mats = app.m_reinforcementKind == REINF_METAL_MAT;
    m_typeHeading = mats ? "Metal Mats\ntype" : strip ? "Metal Strip\ntype" : "";
    m_rhoLegend = mats    ? "=   Friction angle along metal mats-soil interface (used in Direct Sliding analysis)"
                  : strip ? "=   Friction angle along metal strip-soil interface (used in Direct Sliding analysis)"
                          : "";
    // The title stays empty for the third strip kind, although its numbers come from the ribbed
    // set.
    m_title = !strip                                            ? ""
              : app.m_steelStripSurface == STEEL_STRIP_RIBBED  ? "RIBBED  STEEL  STRIPS"
              : app.m_steelStripSurface == STEEL_STRIP_SMOOTH ? "SMOOTH  STEEL  STRIPS"
                                                               : "";
    fw::SizeBracesToTheirBoxes(*this);
    // The base call comes last because nothing after it refreshes the controls; a string changed
    // later would need its own UpdateData(false).
    return input::InputDialog::OnInitDialog();
}
