/*
 * Shows the calculated ratios of geosynthetic layers in analysis mode, with no prescribed minimum
 * to compare against. InitInternal sets captions and visibility, LayoutGrid writes the opening
 * headings, and ViewHeaders rewrites the Tmd heading for the static or seismic view. Grid, detail
 * and chart all draw on shared functions, the chart receiving two of them as callbacks.
 */
#include "results/internal/CInternalStabilityA.h"

#include "framework/ui/Control.h"
#include "results/internal/InternalCharts.h"
#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{"  Internal Stability -- Analysis", 2365, "Internal Stability Results",
                            ResultFamily::Internal, true, "CInternalStabilityATable"};

bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }

// The Tmd header: at open and in the seismic view "Factored Tmd, ..." (with
// its "eXCLUDES"), in the static view "T md, ...".
std::string TmdHeader(const CQzApp& app, bool staticView)
{
    // Other methods leave before the face inertia setting is read, so their heading is the same in
    // both views.
    if (!Method56(app.m_designMethod)) return "T md";
    const bool includes = app.m_facingInertiaInternal == 1;
    if (staticView) return includes ? "T md, Includes Face Inertia" : "T md, Excludes Face Inertia";
    return includes ? "Factored Tmd, Includes Face Inertia" : "Factored Tmd, eXCLUDES Face Inertia";
}
} // namespace

CInternalStabilityA::CInternalStabilityA() : CInternalScreen(internal::kInternalStabilityATemplate, kInfo, true)
{
    // Eight of each, as there is no STATUS column to set apart.
    m_dataCols = 8;
    m_gridCols = 8;
}

void CInternalStabilityA::InitInternal()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    m_seismicOverallPercent = internal::SeismicOverallPercent(app);
    ShowIf(2391, cdr);
    ShowIf(1681, cdr);
    // Needs both conditions: with CDR the control is hidden even when NCMA is off, and with NCMA
    // on it is hidden even for Fs-overall.
    ShowIf(1790, !cdr && app.m_ncmaActive != 1);
    // Both captions are written whatever the method; the two ShowIf calls below then reveal just
    // one of the controls.
    GetDlgItem(1781)->SetWindowText("Calculated\nFs-overall");
    GetDlgItem(2418)->SetWindowText("Calculated\nCDR");
    ShowIf(1781, !cdr);
    ShowIf(2418, cdr);
    ShowIf(2039, false);
    ShowIf(2038, !Method56(app.m_designMethod));
    // Not on this screen: the seismic Fs label, the Tmd note, EXCEL and PRINT_TABLE (its table has them).
    for (int id : {1578, 1792, 2383, 2384}) ShowIf(id, false);
}

void CInternalStabilityA::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    const std::string kind = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                             : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                           : "";
    // Spans of 1, 2, 2 and 3 fill the eight columns. The Tmd heading is built with staticView
    // false, so the grid starts with the seismic wording until ViewHeaders changes it.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 3, "Calculated Values"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 9},
               {"Z top", 1, 9},
               {"Coverage Ratio, Rc", 0, 9},
               {m56 ? "Factored LTDS Adjusted for Rc" : "T available", 2, 12},
               {internal::TmaxHeader(m56 ? "Factored Tmax" : "T max", app.m_liveLoadTmaxOption), 2, 12},
               {TmdHeader(app, false), 2, 12},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 9}});
    BeginData(8, 5);
}

void CInternalStabilityA::ViewHeaders(bool seismic)
{
    const CQzApp& app = theApp();
    // Column 7 is Tmd, counted from 1. TmdHeader asks for the static view, so the flag is
    // inverted: seismic false with face inertia included gives "T md, Includes Face Inertia", and
    // seismic true gives "Factored Tmd, Includes Face Inertia". Passing seismic straight through
    // would swap the two headings.
    SetColumnHeader(7, TmdHeader(app, !seismic));
}

std::vector<internal::Row> CInternalStabilityA::Rows(bool seismic) const
{
    return internal::AnalysisGeosynRows(theApp(), Fx(), seismic, false);
}

internal::LayerDetail CInternalStabilityA::Detail(int layer, bool seismic) const
{
    return internal::AnalysisGeosynDetail(theApp(), Fx(), layer, seismic, m_totalHeight);
}

void CInternalStabilityA::DrawChart(fw::DC& dc)
{
    // The two functions are passed by address and must accept the application state and a layer
    // index. ActualStatic also feeds the static values of the design screen's chart, so a change
    // to it reaches both.
    const internal::ActualChart c =
        internal::AnalysisActualChart(theApp(), m_clientWidth, m_clientHeight, m_resultsChoice == 1, m_layerCount,
                                      &internal::ActualStatic, &internal::AnalysisSeismicActual);
    internal::DrawActualChart(dc, c);
}
