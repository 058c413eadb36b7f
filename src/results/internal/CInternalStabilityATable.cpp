/*
 * Provides the extended analysis table for geosynthetic layers. LayoutGrid lays out the eight
 * columns with the static Tmax heading, and ViewHeaders replaces that heading when the view
 * changes, both through TmaxText. Rows and Detail use the same shared functions as the analysis
 * screen, with the table's own row flag and wall height.
 */
#include "results/internal/CInternalStabilityATable.h"

#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{{}, 2365, "Internal Stability Results", ResultFamily::Internal, true, {}};

bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

std::string TmaxText(const CQzApp& app, bool seismic)
{
    // Under methods other than the two factored ones the plain text is returned without calling
    // TmaxHeader, so the live load option has no effect on it and both views read "T max".
    if (!Method56(app.m_designMethod)) return "T max";
    return internal::TmaxHeader(seismic ? "Nominal Tmax" : "Factored Tmax", app.m_liveLoadTmaxOption);
}
} // namespace

CInternalStabilityATable::CInternalStabilityATable()
    : CInternalScreen(internal::kInternalStabilityATableTemplate, kInfo, false)
{
    // Every column is a data column. The 8 is repeated in BeginData and has to match the number of
    // headings.
    m_dataCols = 8;
    m_gridCols = 8;
}

void CInternalStabilityATable::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    const std::string kind = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                             : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                           : "";
    std::string tmd = "T md";
    // The Tmd heading depends on the method and face inertia only. ViewHeaders does not touch it,
    // so it stays the same in both views, unlike on the analysis screen.
    if (m56) tmd = app.m_facingInertiaInternal == 1 ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia";
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 3, "Calculated Values"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 9},
               {"Z top", 1, 9},
               {"Coverage Ratio, Rc", 0, 9},
               {m56 ? "Factored LTDS Adjusted for Rc" : "T available", 2, 12},
               {TmaxText(app, false), 2, 12},
               {tmd, 2, 12},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 9}});
    BeginData(8, 20);
}

// Column 6 is Tmax, counted from 1. Under a factored method the static view reads "Factored Tmax"
// and the seismic view "Nominal Tmax"; inserting a column before it means changing this number.
void CInternalStabilityATable::ViewHeaders(bool seismic) { SetColumnHeader(6, TmaxText(theApp(), seismic)); }

std::vector<internal::Row> CInternalStabilityATable::Rows(bool seismic) const
{
    // The final true marks the table's call; the analysis screen passes false to the same
    // function.
    return internal::AnalysisGeosynRows(theApp(), Fx(), seismic, true);
}

internal::LayerDetail CInternalStabilityATable::Detail(int layer, bool seismic) const
{
    // Worked out at each request from the application state and m_factorLength, in place of the
    // m_totalHeight the screen uses.
    const double height = internal::WallHeightShown(theApp(), m_factorLength);
    return internal::AnalysisGeosynDetail(theApp(), Fx(), layer, seismic, height);
}
