/*
 * Shows the design results for geosynthetic layers: strength against load, then prescribed against
 * actual ratio with a STATUS. InitInternal chooses the controls and stores the seismic percentage,
 * LayoutGrid writes headings that follow the method, and Rows and Detail pass the factors and the
 * opening to shared functions. DrawChart takes its ratios directly from the application state
 * through helper functions and does not use the factors, but it needs the percentage InitInternal
 * has stored.
 */
#include "results/internal/CInternalStability.h"

#include "framework/core/Format.h"
#include "framework/ui/Control.h"
#include "framework/ui/DataExchange.h"
#include "results/internal/InternalCharts.h"
#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{"  Internal Stability -- Design", 2365, "Summary of Internal Strength Results",
                            ResultFamily::Internal, false, "CInternalStabilityTable"};
} // namespace

CInternalStability::CInternalStability() : CInternalScreen(internal::kInternalStabilityTemplate, kInfo, true)
{
    m_designScreen = true;
    // Nine data columns plus STATUS. There is no horizontal spacing column, which is why the grid
    // is one column narrower than the metal design screen.
    m_dataCols = 9;
    m_gridCols = 10;
}

void CInternalStability::DoDataExchange(fw::DataExchange& dx)
{
    // The base class exchanges its own fields first; this class adds only the label tied to
    // control 1578.
    CInternalScreen::DoDataExchange(dx);
    fw::DDX_Text(dx, 1578, m_seismicFsLabel);
}

void CInternalStability::InitInternal()
{
    const CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const bool cdr = internal::IsCdrMethod(method);
    const bool m56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    m_seismicOverallPercent = internal::SeismicOverallPercent(app);
    // 1843 and 1841 are only hidden in this method, here or for opening 1 below, and are never
    // switched on. When neither case applies they keep the state they already had.
    if (m56) {
        ShowIf(1843, false);
        ShowIf(1841, false);
    }
    ShowIf(2391, cdr);
    ShowIf(1681, cdr);
    ShowIf(1790, !cdr);
    ShowIf(1578, !cdr);
    ShowIf(1781, !cdr);
    ShowIf(2418, cdr);
    ShowIf(2039, false);
    // Shown only for opening 2 under a method other than the two factored ones; opening 1 hides it
    // whatever the method.
    ShowIf(2038, m_openedFrom == 2 && !m56);
    if (m_openedFrom == 1) {
        ShowIf(1843, false);
        ShowIf(1841, false);
    }
    ShowIf(2383, m_openedFrom == 1);
    ShowIf(2384, m_openedFrom == 1);
    GetDlgItem(1792)->EnableWindow(app.m_seismicNotApplicable != 1);
    // The percentage is turned into a multiplier with two decimals: 75 gives "( Fs-overall )
    // seismic = 0.75 x ( Fs-overall ) static". The text is empty unless the flag is exactly 0.
    m_seismicFsLabel = app.m_seismicNotApplicable == 0
                           ? "( Fs-overall ) seismic = " + fw::Format("%.2f", m_seismicOverallPercent / 100.0) +
                                 " x ( Fs-overall ) static"
                           : std::string();
}

void CInternalStability::LayoutGrid()
{
    const CQzApp& app = theApp();
    const int method = app.m_designMethod;
    const bool cdr = internal::IsCdrMethod(method);
    const bool m56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    // A kind other than geogrid or geotextile leaves the first band blank.
    const std::string kind = app.m_reinforcementKind == REINF_GEOGRID      ? "Geogrid"
                             : app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile"
                                                                           : "";
    std::string tmd = "T md";
    if (m56)
        tmd = app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia"
                                               : "Factored Tmd, Excludes Face Inertia";
    // The spans 1, 2, 2 and 5 cover the ten columns, with the calculated values starting at column
    // 6 (Tmax) and ending at STATUS.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 5, "Calculated Values"}},
              {{"Elevation", 1, 7},
               {"Z bottom", 1, 6},
               {"Z top", 1, 6},
               {"Coverage Ratio, Rc", 0, 8},
               {m56 ? "Factored LTDS Adjusted for Rc" : "T available", 2, 10},
               {internal::TmaxHeader(m56 ? "Factored Tmax" : "T max", app.m_liveLoadTmaxOption), 2, 10},
               {tmd, 2, 10},
               {cdr ? "Prescribed Minimum CDR" : "Prescribed Minimum Fs-overall", 0, 9},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, 9},
               {"STATUS", 0, 7}});
    // Column 10 is STATUS here, against 11 in the metal design table. The cell is chosen before
    // the property is set.
    Sheet().SetCol(10);
    Sheet().SetRow(HeaderRow(0));
    Sheet().SetProp373(3);
    BeginData(10, 5);
}

std::vector<internal::Row> CInternalStability::Rows(bool seismic) const
{
    // The opening and the final false are repeated in Detail; change them in both places so that a
    // layer's detail keeps matching its row.
    return internal::DesignGeosynRows(theApp(), Fx(), seismic, m_openedFrom, false);
}

internal::LayerDetail CInternalStability::Detail(int layer, bool seismic) const
{
    return internal::DesignGeosynDetail(theApp(), Fx(), layer, seismic, m_openedFrom, m_totalHeight, false);
}

void CInternalStability::DrawChart(fw::DC& dc)
{
    const CQzApp& app = theApp();
    internal::PrescribedChart c;
    c.width = m_clientWidth;
    c.height = m_clientHeight;
    c.seismic = m_resultsChoice == 1;
    c.cdr = internal::IsCdrMethod(app.m_designMethod);
    c.seismicApplies = app.m_seismicNotApplicable != 1;
    c.seismicPercent = m_seismicOverallPercent;
    // Each layer adds one entry to all three vectors, keeping them equal in length and in layer
    // order. With no layers they stay empty and the chart function is still called.
    for (int i = 0; i < m_layerCount; ++i) {
        c.prescribed.push_back(internal::DesignPrescribed(app, i));
        c.actualStatic.push_back(internal::ActualStatic(app, i));
        // The chart draws the seismic ratio its grid shows (the final layout from the design layout).
        c.actualSeismic.push_back(internal::DesignSeismicActual(app, i, m_openedFrom));
    }
    internal::DrawPrescribedChart(dc, c);
}
