/*
 * Lists the quantities that lie behind the stiffness method's Tmax, one row per layer, in a single
 * view. The dialog template is defined here, LayoutGrid sets the headings, and Rows hands the
 * application state and unit factors to the shared derivation; the seismic flag is ignored.
 */
#include "results/internal/CInternalStiff_InternediateParam.h"

#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

namespace {

namespace layout {
using enum fw::ControlKind;
// The grid's control number 2365 is repeated in kInfo below, so a change to one needs the same
// change in the other.
const fw::ControlTemplate kControls[] = {
    {2365, GridControl, "", {7, 7, 565, 252}},
    {2384, PictureButton, "PRINT_TABLE", {192, 263, 12, 10}},
    {2383, PictureButton, "EXCEL", {214, 263, 12, 10}},
    {2346, Static, "IDD_INTERNAL_STIFF_INTERM_PARAM", {279, 267, 165, 8}},
    {fw::IDOK, DefButton, "&RETURN", {522, 281, 50, 14}},
};
const fw::DialogTemplate kTemplate{1075, "IDD_INTERNAL_STIFF_INTERM_PARAM",
                                   "Internal Stability -- Stiffness Intermediate Parameters", {0, 0, 579, 302},
                                   {"Arial", 8}, kControls};
} // namespace layout

const ResultFrameInfo kInfo{{}, 2365, "Intermediate Parameters", ResultFamily::Internal, true, {}};

} // namespace

CInternalStiff_InternediateParam::CInternalStiff_InternediateParam() : CInternalScreen(layout::kTemplate, kInfo, false)
{
    m_dataCols = 11;
    m_gridCols = 11;
}

void CInternalStiff_InternediateParam::LayoutGrid()
{
    const CQzApp& app = theApp();
    const std::string kind = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                             : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                           : "";
    // The spans 1 + 2 + 8 fill the 11 columns. The heading order must match the cell order of
    // StiffnessParameterRows, because nothing else ties a value to its heading.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 8, "Intermediate Parameters"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 9},
               {"Z top", 1, 9},
               {"Unfactored (Nominal)\nTmax", 2, 10},
               {"Dtmax", 0, 10},
               {"PHI-fs", 0, 8},
               {"PHI-fb", 0, 8},
               {"PHI-local", 0, 8},
               {"S-local", 4, 8},
               {"PHI-global", 0, 8},
               {"S-global", 4, 8}});
    BeginData(11, 20);
}

std::vector<internal::Row> CInternalStiff_InternediateParam::Rows(bool) const
{
    // The stress factor goes in apart from the length and force factors because only the two
    // stiffness columns are scaled by it.
    return internal::StiffnessParameterRows(theApp(), Fx(), m_factorStress);
}
