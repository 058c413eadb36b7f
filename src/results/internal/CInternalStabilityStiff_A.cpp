/*
 * Shows the analysis results of the stiffness method, with service load and strain columns beside
 * the strength ratio. The wording is CDR throughout, so InitInternal sets fixed visibility without
 * asking for the method. ViewHeaders rewrites the Tmax and Tmd headings for each view, while
 * DrawChart collects one ratio per layer and the requirement for the chosen view. The commands in
 * kEvents open a note, the manual, the intermediate parameters or the large table.
 */
#include "results/internal/CInternalStabilityStiff_A.h"

#include "notes/CNoteDialog.h"
#include "notes/Notes.h"
#include "results/ConnectionRequirements.h"
#include "results/internal/InternalCharts.h"
#include "results/internal/InternalScreenLayouts.h"
#include "results/internal/StiffnessColumns.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{"  Internal Stability -- Analysis", 2365, "Internal Stability Results",
                            ResultFamily::Internal, true, "CInternalStabilityStiff_ATable"};
} // namespace

using On = fw::On<CInternalStabilityStiff_A>;
// Links control numbers to handlers; the constructor registers the table through AddEvents, and
// the handlers are not called directly in this class.
const fw::EventEntry CInternalStabilityStiff_A::kEvents[] = {
    On::Command(2689, &CInternalStabilityStiff_A::OnStiffnessNote),
    On::Command(2691, &CInternalStabilityStiff_A::OnIntermediateParameters),
    On::Command(2697, &CInternalStabilityStiff_A::OnStiffnessManual),
    On::Command(1843, &CInternalStabilityStiff_A::OnStiffnessLargeTable),
};

CInternalStabilityStiff_A::CInternalStabilityStiff_A()
    : CInternalScreen(internal::kInternalStabilityStiffATemplate, kInfo, true)
{
    AddEvents(kEvents);
    m_dataCols = 11;
    m_gridCols = 11;
}

void CInternalStabilityStiff_A::InitInternal()
{
    // The first group is hidden and the second shown on every opening. On the other analysis
    // screens the second group depends on IsCdrMethod.
    for (int id : {1790, 2039, 2038, 1781}) ShowIf(id, false);
    for (int id : {2391, 1681, 2418}) ShowIf(id, true);
}

void CInternalStabilityStiff_A::LayoutGrid()
{
    const CQzApp& app = theApp();
    // Whatever is not a geotextile is headed "Geogrid", so this band is never blank.
    const std::string kind = app.m_reinforcementKind == REINF_GEOTEXTILE ? "Geotextile" : "Geogrid";
    // Spans of 1, 2, 2 and 6 cover the eleven columns; the calculated values run from Tmax in
    // column 6 to the CDR in column 11.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 2, "Given Information"}, {6, 6, "Calculated Values"}},
              {{"Elevation", 1, 8},
               {"Z bottom", 1, 8},
               {"Z top", 1, 8},
               {"Coverage Ratio, Rc", 0, 8},
               {"Factored LTDS Adj. for Rc", 2, 9},
               {internal::TmaxHeader("Limit State\nT max", app.m_liveLoadTmaxOption), 2, 10},
               {internal::StiffnessServiceHeader(app), 2, 10},
               {"Reinforcemet Strain", 3, 11},
               {"Given Epsilon- mxmx", 3, 8},
               {internal::StiffnessTmdHeader(app, false), 2, 10},
               {"Actual Calculated CDR", 0, 8}});
    BeginData(11, 5);
}

void CInternalStabilityStiff_A::ViewHeaders(bool seismic)
{
    const CQzApp& app = theApp();
    // The static button's text is "Limt State" (so it reads after a switch).
    SetColumnHeader(6, internal::TmaxHeader(seismic ? "Factored\nT max" : "Limt State\nT max", app.m_liveLoadTmaxOption));
    // Column 10 is Tmd. StiffnessTmdHeader takes the seismic flag as it is, and LayoutGrid starts
    // with false, the static heading.
    SetColumnHeader(10, internal::StiffnessTmdHeader(app, seismic));
}

std::vector<internal::Row> CInternalStabilityStiff_A::Rows(bool seismic) const
{
    return internal::StiffnessRows(theApp(), Fx(), seismic, false);
}

// The view flag is left unnamed because it is not used: a layer opens the same detail from the
// static and the seismic view.
internal::LayerDetail CInternalStabilityStiff_A::Detail(int layer, bool) const
{
    return internal::StiffnessDetail(theApp(), Fx(), layer, m_totalHeight);
}

void CInternalStabilityStiff_A::DrawChart(fw::DC& dc)
{
    const CQzApp& app = theApp();
    internal::ActualChart c;
    c.stiffness = true;
    c.width = m_clientWidth;
    c.height = m_clientHeight;
    c.seismic = m_resultsChoice == 1;
    c.cdr = true;
    // Reads c.seismic, so it must come after the line that sets it; the requirement then belongs
    // to the same view as the values gathered below.
    c.required = results::AnalysisStrengthRequirement(app, c.seismic);
    for (int k = 0; k < m_layerCount; ++k) {
        // The static ratio is read from the stored array, while the seismic one is obtained
        // through AnalysisSeismicActual.
        double v = c.seismic ? internal::AnalysisSeismicActual(app, k) : app.m_intRatioStatic[k];
        // A layer flagged as too short is drawn as 0 whatever its ratio: a stored 1.8 with the
        // flag set becomes 0.0. The entry is still added, since skipping it would shift later
        // layers to the wrong position.
        if (app.m_layerTooShort[k] != 0) v = 0.0;
        c.values.push_back(v);
    }
    internal::DrawActualChart(dc, c);
}

void CInternalStabilityStiff_A::OnStiffnessNote()
{
    CNoteStiffness note;
    note.DoModal();
}

// The stiffness table under the stiffness method, the geosynthetic table under any other.
void CInternalStabilityStiff_A::OnStiffnessLargeTable()
{
    OpenByName(theApp().m_designMethod == METHOD_STIFFNESS_2020 ? "CInternalStabilityStiff_ATable"
                                                                : "CInternalStabilityATable");
}

void CInternalStabilityStiff_A::OnIntermediateParameters() { OpenByName("CInternalStiff_InternediateParam"); }

// The manual opens with the desktop's PDF program; a missing document or program is told.
void CInternalStabilityStiff_A::OnStiffnessManual() { OpenNoteDocument("Implementation of Stiffness Method in KOLV.pdf"); }
