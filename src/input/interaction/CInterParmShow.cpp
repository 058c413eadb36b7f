// Dialogs IDD_INTER_PARM_SHOW and IDD_INTER_PARM_SHOW_A.

#include "input/interaction/CInterParmShow.h"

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
using C = CInterParmShow;
// Shows ρ, Ci and α of up to five geosynthetic types as a read-only table. The variant chosen at
// construction decides the template, the set of values and the type count. OnInitDialog formats
// the values in force into string members, which DoDataExchange ties to the static controls, so
// the numbers are those of the moment the dialog opens.
#define ROW(k, y)                                                                                              \
    {-1, Static, "# " #k, {16, y, 30, 8}}, {C::RhoId(k - 1), Static, "", {60, y, 40, 8}, Center},             \
        {-1, Static, "F* =", {124, y, 20, 8}}, {C::CiId(k - 1), Static, "", {146, y, 40, 8}, Center},         \
        {-1, Static, "x  tan \u03c6", {194, y, 40, 8}}, {C::AlphaId(k - 1), Static, "", {262, y, 40, 8}, Center}
// ROW takes the type number from 1 and passes k - 1 to the id functions: ROW(2, 44) is labelled #
// 2 and holds the ids 1401, 1411 and 1421.
const fw::ControlTemplate kControls[] = {
    {C::kTypeHeading, Static, "", {8, 4, 48, 18}, Multiline},
    {-1, Static, "\u03c1  [degrees]", {60, 10, 60, 8}},
    {-1, Static, "F* = Ci \u00b7 tan \u03c6", {146, 10, 90, 8}},
    {-1, Static, "\u03b1", {278, 10, 20, 8}},
    ROW(1, 28), ROW(2, 44), ROW(3, 60), ROW(4, 76), ROW(5, 92),
    {-1, Static, "\u03c1", {8, 112, 8, 8}},
    {C::kRhoLegend, Static, "", {18, 112, 316, 8}},
    {-1, Static, "F*   =   Pullout resistance factor", {8, 126, 170, 8}},
    {-1, Static, "\u03b1   =   Scale effect correction factor", {8, 138, 170, 8}},
    {-1, Static, "}", {182, 126, 10, 20}},
    {-1, Static, "(used in Pullout computations)", {194, 132, 140, 8}},
    {fw::IDOK, DefButton, "&RETURN", {146, 154, 50, 14}},
    {2346, Static, "IDD_INTER_PARM_SHOW", {8, 174, 120, 8}},
};
#undef ROW
constexpr fw::DlgRect kRect{0, 0, 342, 186};
const fw::DialogTemplate kDesign{2215, "IDD_INTER_PARM_SHOW",
                                 "Reinforcement-reinforced soil interaction parameters -- Design", kRect,
                                 {"MS Sans Serif", 8}, kControls};
const fw::DialogTemplate kAnalysis{2216, "IDD_INTER_PARM_SHOW_A",
                                   "Reinforcement-reinforced soil interaction parameters -- Analysis", kRect,
                                   {"MS Sans Serif", 8}, kControls};
} // namespace layout
} // namespace

CInterParmShow::CInterParmShow(Variant variant, fw::Window* parent)
    : input::InputDialog(variant == Variant::Design ? layout::kDesign : layout::kAnalysis, {}, parent),
      m_variant(variant)
{
}

// Strings are exchanged so that a cell can hold N/A or a blank in place of a number.
void CInterParmShow::DoDataExchange(fw::DataExchange& dx)
{
    for (int k = 0; k < 5; ++k) {
        fw::DDX_Text(dx, RhoId(k), m_rho[k]);
        fw::DDX_Text(dx, CiId(k), m_ci[k]);
        fw::DDX_Text(dx, AlphaId(k), m_alpha[k]);
    }
    fw::DDX_Text(dx, kTypeHeading, m_typeHeading);
    fw::DDX_Text(dx, kRhoLegend, m_rhoLegend);
}

bool CInterParmShow::OnInitDialog()
{
    const CQzApp& app = theApp();
    const bool analysis = m_variant == Variant::Analysis;
    // What the run computes with: the defaults when the user chose them.
    const engine::InteractionValues v = engine::InteractionValuesInForce(app, analysis);
    // The control list is common to both templates and carries the design name, so the label has
    // to be set for the variant at hand.
    SetDlgItemText(input::kDialogIdLabel, analysis ? "IDD_INTER_PARM_SHOW_A" : "IDD_INTER_PARM_SHOW");
    const double* rho = v.geosynRho;
    const double* ci = v.geosynFStarCoef;
    const double* alpha = v.geosynAlpha;
    // Each mode keeps its own zero-based last type index: 1 gives n = 2, so rows 1 and 2 show
    // values and rows 3 to 5 show N/A.
    const int n = (analysis ? app.m_geoLastTypeAnl : app.m_geoLastType) + 1;
    for (int k = 0; k < 5; ++k) {
        // Row 1 is shown whatever the count, even for a last index of -1.
        const bool shown = k == 0 || k + 1 <= n;
        m_rho[k] = shown ? fw::Format("%.2f", rho[k]) : "N/A";
        // The cell holds the coefficient alone, as tan φ is fixed text in the row: a Ci of 0.8
        // reads F* = 0.800 x tan φ.
        m_ci[k] = shown ? fw::Format("%.3f", ci[k]) : "N/A";
        m_alpha[k] = shown ? fw::Format("%.1f", alpha[k]) : "N/A";
        // NCMA 1997 takes α as 1: the column is left blank.
        if (analysis && app.m_ncmaActive == 1) m_alpha[k] = " ";
    }
    // Every kind other than geogrid is worded as geotextile, so the texts fit only while a
    // geosynthetic kind is current.
    const bool geogrid = app.m_reinforcementKind == REINF_GEOGRID;
    m_typeHeading = geogrid ? "Geogrid\ntype" : "Geotextile\ntype";
    m_rhoLegend = geogrid ? "=   Friction angle along geogrid-soil interface (used in Direct Sliding analysis)"
                          : "=   Friction angle along geotextile-soil interface (used in Direct Sliding analysis)";
    fw::SizeBracesToTheirBoxes(*this);
    // All strings have to be filled before this call, since the method does no UpdateData(false)
    // of its own afterwards.
    return input::InputDialog::OnInitDialog();
}
