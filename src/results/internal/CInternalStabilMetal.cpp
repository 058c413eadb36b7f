/*
 * Builds the design screen for metal reinforcement from the application state. InitInternal picks
 * the controls that suit the design method and the place the screen was opened from, LayoutGrid
 * writes the headings, and Rows and Detail hand the same factors and m_openedFrom to shared
 * functions that work out the values. DrawChart gathers its own value per layer from those
 * functions. It also reads m_seismicOverallPercent, which InitInternal sets, so InitInternal has
 * to run before the chart is drawn.
 */
#include "results/internal/CInternalStabilMetal.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "results/ResultRules.h"
#include "results/internal/InternalCharts.h"
#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
// The last field gives the extended table's class as text, which the compiler does not check, so
// renaming that class means editing this string too.
const ResultFrameInfo kInfo{"  Internal Stability -- Design", 2365, "Internal Stability Results",
                            ResultFamily::InternalMetal, false, "CInternalStabilMetalTable"};

// Picks out the two methods whose headings speak of factored strength and load. The same test
// hides three controls in InitInternal and fills the chart's colour ratios.
bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }
} // namespace

CInternalStabilMetal::CInternalStabilMetal() : CInternalScreen(internal::kInternalStabilMetalTemplate, kInfo, true)
{
    m_designScreen = true;
    // One data column fewer than grid columns: the eleventh is STATUS. The 11 has to agree with
    // the headings and the BeginData call in LayoutGrid.
    m_dataCols = 10;
    m_gridCols = 11;
}

void CInternalStabilMetal::DoDataExchange(fw::DataExchange& dx)
{
    CInternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1578, m_seismicFsLabel);
}

void CInternalStabilMetal::InitInternal()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    m_seismicOverallPercent = internal::SeismicOverallPercent(app);
    // 2391, 1681 and 2418 belong to the CDR wording and 1790, 1578 and 1781 to the Fs-overall
    // wording; opposite conditions keep the two sets from showing together.
    ShowIf(2391, cdr);
    ShowIf(1681, cdr);
    ShowIf(1790, !cdr);
    ShowIf(1578, !cdr);
    ShowIf(1781, !cdr);
    ShowIf(2418, cdr);
    // These three need both conditions: opening 1 hides them under every method, and the two
    // factored methods hide them for every opening.
    ShowIf(1843, m_openedFrom != 1 && !m56);
    ShowIf(1841, m_openedFrom != 1 && !m56);
    ShowIf(2059, m_openedFrom != 1 && !m56);
    ShowIf(2383, m_openedFrom == 1);
    ShowIf(2384, m_openedFrom == 1);
    ShowIf(2038, false);
    ShowIf(2039, false);
    // Only the value 1 disables this control, while the label below is filled only for 0; any
    // other value would leave the control enabled and the label empty.
    GetDlgItem(1792)->EnableWindow(app.m_seismicNotApplicable != 1);
    m_seismicFsLabel = app.m_seismicNotApplicable == 0
                           ? "( Fs-overall ) seismic = " + fw::Format("%.2f", m_seismicOverallPercent / 100.0) +
                                 " x ( Fs-overall ) static"
                           : std::string();
}

void CInternalStabilMetal::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    const std::string kind = app.m_reinforcementKind == REINF_METAL_MAT     ? "Metal  Mats"
                             : app.m_reinforcementKind == REINF_METAL_STRIP ? "Metal  Strip"
                                                                            : "";
    std::string tmd = "T md";
    if (m56)
        tmd = app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia"
                                               : "Factored Tmd, Excludes Face Inertia";
    // Each band is first column, span, text, counted from 1. The spans 1, 2, 3 and 5 cover columns
    // 1, 2-3, 4-6 and 7-11, so adding a column means moving the bands as well.
    PutHeader(6, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 3, "Given Information"}, {7, 5, "Calculated Values"}},
              {{"Elevation", 1, 9},
               {"Z bottom", 1, 6},
               {"Z top", 1, 6},
               {"Coverage Ratio, Rc", 0, 8},
               {"Horizontal Spacing, Sh", 1, 9},
               {m56 ? "Factored LTDS =\nPhi(Fy Ac Rc)/b" : "Long Term Strength =\n(Fy Ac Rc)/b", 2, 9},
               {internal::TmaxHeader(m56 ? "Factored Tmax" : "T max", app.m_liveLoadTmaxOption), 2, 7},
               {tmd, 2, 8},
               {cdr ? "Prescribed Minimum CDR" : "Prescribed Minimum Fs-overall", 0, 9},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 9},
               {"STATUS", 0, 7}});
    BeginData(11, 4);
}

std::vector<internal::Row> CInternalStabilMetal::Rows(bool seismic) const
{
    return internal::DesignMetalRows(theApp(), Fx(), seismic, m_openedFrom);
}

internal::LayerDetail CInternalStabilMetal::Detail(int layer, bool seismic) const
{
    return internal::DesignMetalDetail(theApp(), Fx(), layer, seismic, m_openedFrom, m_totalHeight);
}

void CInternalStabilMetal::DrawChart(fw::DC& dc)
{
    const CQzApp& app = theApp();
    const internal::Factors f = Fx();
    internal::PrescribedChart c;
    c.metal = true;
    c.width = m_clientWidth;
    c.height = m_clientHeight;
    c.seismic = m_resultsChoice == 1;
    c.cdr = internal::IsCdrMethod(app.m_designMethod);
    c.seismicApplies = app.m_seismicNotApplicable != 1;
    c.seismicPercent = m_seismicOverallPercent;
    const bool m56 = Method56(app.m_designMethod);
    // One pass per layer appends to the vectors in step, so index i means the same layer in each.
    // The static call supplies both the prescribed minimum and the actual ratio.
    for (int i = 0; i < m_layerCount; ++i) {
        const internal::MetalValues st = internal::DesignMetalValues(app, f, i, false, m_openedFrom);
        c.prescribed.push_back(st.prescribed);
        c.actualStatic.push_back(st.actual);
        // Filled only under the two factored methods, so this vector holds either one entry per
        // layer or none; code that reads it must not assume m_layerCount entries.
        if (m56) c.colourStatic.push_back(results::RatioOrUnbounded(app.m_layerLtds[i], app.m_tmaxDesign[i]));
        // From the navigator the stored ratio; from the design layout what the grid shows.
        c.actualSeismic.push_back(m_openedFrom == 1
                                      ? app.m_strengthCdrSeismicAnalysis[i]
                                      : internal::DesignMetalValues(app, f, i, true, m_openedFrom).actual);
    }
    internal::DrawPrescribedChart(dc, c);
}
