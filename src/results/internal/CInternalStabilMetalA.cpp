/*
 * Shows the calculated strength ratios of metal reinforcement in analysis mode, without a
 * prescribed minimum or STATUS. The Coherent Gravity choice, tested by Cgm, runs through the whole
 * screen: it affects the window title, three controls, the mark on the Tmax heading and the width
 * of the eccentricity column. Rows and Detail delegate to shared analysis functions with the same
 * factors. The commands in kEvents open modal notes and the dialogs for ideal values.
 */
#include "results/internal/CInternalStabilMetalA.h"

#include "engine/dialogs/CIdealFsAnalysis.h"
#include "engine/dialogs/CIdealMetals.h"
#include "framework/ui/Control.h"
#include "notes/Notes.h"
#include "notes/NotesProgramManager.h"
#include "results/internal/InternalCharts.h"
#include "results/internal/InternalScreenLayouts.h"
#include "state/CQzApp.h"

namespace {
const ResultFrameInfo kInfo{"  Internal Stability -- Analysis", 2365, "Internal Stability Results",
                            ResultFamily::InternalMetal, true, "CInternalStabilMetalATable"};

bool Method56(int m) { return m == METHOD_AASHTO_2017 || m == METHOD_STIFFNESS_2020; }
// Looks at the internal method alone; the design method is a separate setting, which is why the
// title test in InitInternal checks both.
bool Cgm(const CQzApp& app) { return app.m_internalMethod == INTERNAL_COHERENT_GRAVITY; }
} // namespace

using On = fw::On<CInternalStabilMetalA>;
const fw::EventEntry CInternalStabilMetalA::kEvents[] = {
    On::Command(2734, &CInternalStabilMetalA::OnCgmForm),
    On::Command(2798, &CInternalStabilMetalA::OnCgmClarification),
    On::Command(2059, &CInternalStabilMetalA::OnIdealMetalTargets),
};

CInternalStabilMetalA::CInternalStabilMetalA() : CInternalScreen(internal::kInternalStabilMetalATemplate, kInfo, true)
{
    // Connects the three commands of kEvents to this object; a new handler needs an entry in that
    // table as well as a declaration.
    AddEvents(kEvents);
    // Both counts are equal because there is no STATUS column. The eccentricity column is counted
    // even when its width is 0, so column numbers do not shift with the method.
    m_dataCols = 10;
    m_gridCols = 10;
}

void CInternalStabilMetalA::InitInternal()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    // The suffix is added to the title the window has at that moment, so running this twice would
    // append it twice. An option other than CGM_OPTION_A is shown as "B".
    if (app.m_ncmaActive == 0 && app.m_designMethod == METHOD_AASHTO_2017 && Cgm(app))
        SetWindowText(GetWindowText() + ", CGM, Selected Option " + (app.m_cgmOption == CGM_OPTION_A ? "\"A\"" : "\"B\""));
    m_seismicOverallPercent = internal::SeismicOverallPercent(app);
    ShowIf(2391, cdr);
    ShowIf(1681, cdr);
    // Only ever hides 1790: without CDR the control keeps the visibility it already had. 2059
    // below is treated the same way for the two factored methods.
    if (cdr) ShowIf(1790, false);
    ShowIf(1781, !cdr);
    ShowIf(2418, cdr);
    if (Method56(app.m_designMethod)) ShowIf(2059, false);
    for (int id : {2509, 2734, 2798}) ShowIf(id, Cgm(app));
}

void CInternalStabilMetalA::LayoutGrid()
{
    const CQzApp& app = theApp();
    const bool cdr = internal::IsCdrMethod(app.m_designMethod);
    const bool m56 = Method56(app.m_designMethod);
    const bool cgm = Cgm(app);
    const std::string kind = app.m_reinforcementKind == REINF_METAL_MAT     ? "Metal  Mats"
                             : app.m_reinforcementKind == REINF_METAL_STRIP ? "Metal  Strip"
                                                                            : "";
    std::string tmd = "T md";
    if (m56)
        tmd = app.m_facingInertiaInternal == 1 ? "Factored Tmd, Includes Face Inertia"
                                               : "Factored Tmd, Excludes Face Inertia";
    // The "(*)" is added before TmaxHeader receives the text, so it stays with the Tmax wording
    // whatever the live load option does to the heading.
    const std::string tmax = std::string(m56 ? "Factored Tmax" : "T max") + (cgm ? " (*)" : "");
    // Under the Simplified method the e column has no width: it is not shown.
    const double w[] = {10, 7, 7, 8, 8, 10, 7, 9, 10, 8};
    // Same ten positions as w, with 0 for the eccentricity. Of the 7 units this frees, five go one
    // each to Z bottom, Z top, Sh, strength and Tmax, so the total falls from 84 to 82. Both
    // arrays need ten entries because widths is indexed 0 to 9.
    const double ws[] = {10, 8, 8, 8, 9, 11, 0, 10, 10, 8};
    const double* widths = cgm ? w : ws;
    // The spans 1, 2, 3 and 4 add up to the ten columns; the last band starts at column 7, the
    // eccentricity, and still covers it when it has no width.
    PutHeader(5, {{1, 1, kind}, {2, 2, "Tributary Range"}, {4, 3, "Given Information"}, {7, 4, "Calculated Values"}},
              {{"Elevation", 1, widths[0]},
               {"Z bottom", 1, widths[1]},
               {"Z top", 1, widths[2]},
               {"Coverage Ratio, Rc", 0, widths[3]},
               {"Horizontal Spacing, Sh", 1, widths[4]},
               {m56 ? "Factored LTDS =\nPhi(Fy Ac Rc)/b" : "Long Term Strength =\n(Fy Ac Rc)/b", 2, widths[5]},
               {"Eccen.\n e", 1, widths[6]},
               {internal::TmaxHeader(tmax, app.m_liveLoadTmaxOption), 2, widths[7]},
               {tmd, 2, widths[8]},
               {cdr ? "Actual Calculated CDR" : "Actual Calculated Fs-overall", 0, widths[9]}});
    BeginData(10, 4);
}

std::vector<internal::Row> CInternalStabilMetalA::Rows(bool seismic) const
{
    return internal::AnalysisMetalRows(theApp(), Fx(), seismic, false);
}

internal::LayerDetail CInternalStabilMetalA::Detail(int layer, bool seismic) const
{
    return internal::AnalysisMetalDetail(theApp(), Fx(), layer, seismic, m_totalHeight);
}

// The chart draws the run's stored ratios, while the grid recomputes them.
void CInternalStabilMetalA::DrawChart(fw::DC& dc)
{
    // The two lambdas tell the shared builder where to find a layer's static and seismic ratio; k
    // is the layer index into the stored arrays.
    internal::ActualChart c = internal::AnalysisActualChart(
        theApp(), m_clientWidth, m_clientHeight, m_resultsChoice == 1, m_layerCount,
        [](const CQzApp& app, int k) { return app.m_intRatioStatic[k]; },
        [](const CQzApp& app, int k) { return app.m_strengthCdrSeismicAnalysis[k]; });
    // Set after the builder has returned, so this value replaces whatever baseline the builder
    // left; moving it into an earlier step would lose it.
    c.baseline = 0.49;
    internal::DrawActualChart(dc, c);
}

void CInternalStabilMetalA::OnCgmForm()
{
    CCGM_Form note;
    note.DoModal();
}

void CInternalStabilMetalA::OnCgmClarification()
{
    CHelp_CGM note;
    note.DoModal();
}

// The targets first; the ideal values only when they were not cancelled.
void CInternalStabilMetalA::OnIdealMetalTargets()
{
    CIdealFsAnalysis targets;
    targets.DoModal();
    // The decision rests on m_cancelled, read after the dialog has closed, and not on the result
    // of DoModal. CIdealMetals is constructed only past this point, so it starts from the state
    // the targets dialog left behind.
    if (targets.m_cancelled != 0) return;
    CIdealMetals ideal;
    ideal.DoModal();
}
