/*
 * Shows the DESIGN results of geosynthetic layers in a ten-column grid, nine of them data and the
 * last the pass or fail status. Rows and Detail both pass 2 as the opening and true for the table
 * variant, so a layer's detail draws on the same stored design arrays as its row.
 */
#include "results/internal/CInternalStabilityTable.h"

#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{{}, 2365, "Internal Stability Results", ResultFamily::Internal, false, {}};
} // namespace

CInternalStabilityTable::CInternalStabilityTable()
    : CInternalScreen(internal::kInternalStabilityTableTemplate, kInfo, false)
{
    m_designScreen = true;
    // The row function returns nine cells and keeps the status apart, hence one grid column more
    // than data columns.
    m_dataCols = 9;
    m_gridCols = 10;
}

void CInternalStabilityTable::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const std::string kind = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                             : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                           : "";
    // The group spans 1 + 2 + 2 + 5 must add up to the ten columns; {6, 5} covers Tmax to STATUS.
    // The wording of columns 8 and 9 follows the method: CDR for the load-factor methods,
    // Fs-overall otherwise.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 5, "Calculated Values"}},
              {{"Elevation", 1, 7},
               {"Z bottom", 1, 8},
               {"Z top", 1, 8},
               {"Coverage Ratio, Rc", 0, 8},
               {"T available", 2, 8},
               {internal::TmaxHeader("T max", app.m_liveLoadTmaxOption), 2, 8},
               {"T md", 2, 8},
               {cdr ? "Prescribed Minimum CDR" : "Prescribed Minimum Fs-overall", 0, 9}, // "Prescribed" whole
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 8},
               {"STATUS", 0, 7}});
    BeginData(10, 20);
}

std::vector<internal::Row> CInternalStabilityTable::Rows(bool seismic) const
{
    return internal::DesignGeosynRows(theApp(), Fx(), seismic, 2, true);
}

internal::LayerDetail CInternalStabilityTable::Detail(int layer, bool seismic) const
{
    // The wall height is taken again at each click.
    const double height = internal::WallHeightShown(theApp(), m_factorLength);
    return internal::DesignGeosynDetail(theApp(), Fx(), layer, seismic, 2, height, true);
}
