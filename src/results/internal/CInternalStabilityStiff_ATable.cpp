/*
 * Fills an eleven-column grid with the stiffness method's layer results. LayoutGrid writes the
 * two-level header and opens the data area, Rows supplies the cells of the static or seismic view,
 * and ViewHeaders rewrites the one heading whose meaning changes between the views.
 */
#include "results/internal/CInternalStabilityStiff_ATable.h"

#include "results/internal/InternalScreenLayouts.h"
#include "results/internal/StiffnessColumns.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{{}, 2365, "Internal Stability Results", ResultFamily::Internal, true, {}};
} // namespace

CInternalStabilityStiff_ATable::CInternalStabilityStiff_ATable()
    : CInternalScreen(internal::kInternalStabilityStiffATableTemplate, kInfo, false)
{
    m_dataCols = 11;
    m_gridCols = 11;
}

void CInternalStabilityStiff_ATable::LayoutGrid()
{
    const CQzApp& app = theApp();
    const std::string kind = app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile" : "Geogrid";
    // A group gives its first column, its span and its text: {6, 6} covers columns 6 to 11, and
    // the spans 1 + 2 + 2 + 6 make up the 11 columns set in the constructor.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 6, "Calculated Values"}},
              {{"Elevation", 1, 8},
               {"Z bottom", 1, 8},
               {"Z top", 1, 8},
               {"Coverage Ratio, Rc", 0, 8},
               {"Factored LTDS Adj. for Rc", 2, 9},
               {internal::TmaxHeader("Factored Limit State Tmax", app.m_liveLoadTmaxOption), 2, 13},
               {internal::StiffnessServiceHeader(app), 2, 10},
               {"Reinforcemet Strain", 3, 11},
               {"Given Epsilon- mxmx", 3, 8},
               {internal::StiffnessTmdHeader(app, false), 2, 10},
               {"Actual Calculated CDR", 0, 8}});
    BeginData(11, 20);
}

void CInternalStabilityStiff_ATable::ViewHeaders(bool seismic)
{
    SetColumnHeader(6, internal::TmaxHeader(seismic ? "Nominal\nT max" : "Limt State\nT max",
                                            theApp().m_liveLoadTmaxOption));
}

std::vector<internal::Row> CInternalStabilityStiff_ATable::Rows(bool seismic) const
{
    // The last argument asks for the table variant: a strain equal to its limit passes, and the
    // seismic Tmax leaves out the EQ load factor.
    return internal::StiffnessRows(theApp(), Fx(), seismic, true);
}

internal::LayerDetail CInternalStabilityStiff_ATable::Detail(int layer, bool) const
{
    return internal::StiffnessDetail(theApp(), Fx(), layer, internal::WallHeightShown(theApp(), m_factorLength));
}
