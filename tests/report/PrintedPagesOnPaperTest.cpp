// Every page of the largest reports as the paper gets it: 100 layers in
// both modes, each kind of structure, seismic, with a global run and every
// section ticked. Geogrid under an allowable-stress method with every
// seismic option (the longest design data page), metal strips under FHWA
// NHI-10-024 with user F* and a traffic barrier, metal mats under AASHTO
// 2017-2020, geotextile under the stiffness method. Then every layer count
// from 1 to 100. No word runs into another, no mark or rule into a word,
// and nothing of a page's body stands over the header, under the footer or
// past the printable area.

#include "PrintedPageCheck.h"
#include "ReportCases.h"

#include "report/ReportRenderers.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/core/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Plan {
    int mode;
    int structure; // -1 the simple wall, else STRUCTURE_*
    int method;
    int reinforcement;
};

std::string Describe(const Plan& p)
{
    const char* kinds[] = {"abutment", "superimposed", "trapezoidal", "back-to-back"};
    return std::string(p.mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS") + " " +
           (p.structure < 0 ? "simple wall" : kinds[p.structure - STRUCTURE_BRIDGE_ABUTMENT]) + " method " +
           std::to_string(p.method) + " reinforcement " + std::to_string(p.reinforcement);
}

void LargestPlan(CQzApp& a, const Plan& p)
{
    reporttest::LargestAnalysis(a);
    a.m_mode = p.mode;
    a.m_designMethod = p.method;
    a.m_reinforcementKind = p.reinforcement;
    for (int i = 0; i < 100; ++i) {
        a.m_metalLayerTypeAnl[i] = a.m_metalLayerType[i] = a.m_geoLayerTypeAnl[i];
        a.m_metalLayerLengthAnl[i] = a.m_geoLayerLengthAnl[i];
    }
    if (p.structure >= 0) {
        a.m_geometryKind = GEOMETRY_COMPLEX;
        a.m_structureKind = p.structure;
    }
    // Every structure as high as the 100 layers (up to 29.95 m) need.
    a.m_abutH = a.m_trapH = a.m_b2bH = a.m_wallHeight;
    a.m_superH1 = 12.0;
    a.m_superH2 = a.m_wallHeight - a.m_superH1;
    a.m_trapClusterBottom[0] = 20.0;
    a.m_trapClusterBottom[1] = 10.0;
    if (p.method == METHOD_AASHTO_2002) {
        reporttest::EveryDesignDataLine(a);
        a.m_considerTrafficImpact = 0;
        a.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    }
    a.m_spacingOption = SPACING_MULTIPLE;
    for (int i = 0; i < 100; ++i)
        a.m_designFailConnection[i] = a.m_designFailStrength[i] = a.m_designFailPullout[i] =
            a.m_designFailSliding[i] = a.m_designFailEccentricity[i] = 1;
}

class PrintedPagesOnPaper : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        report::InstallReportRenderers();
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(PrintedPagesOnPaper, LargestPlansKeepEveryPageOnThePaper)
{
    // Each kind of structure in both modes, under a method and with a
    // reinforcement of its own; the simple wall under two.
    const std::pair<int, int> geogridAsd{METHOD_AASHTO_2002, REINF_GEOGRID};
    const std::pair<int, int> stripNhi{METHOD_FHWA_NHI_10_024, REINF_METAL_STRIP};
    const std::pair<int, int> mat2017{METHOD_AASHTO_2017, REINF_METAL_MAT};
    const std::pair<int, int> geotextileStiffness{METHOD_STIFFNESS_2020, REINF_GEOTEXTILE};
    const std::pair<int, std::pair<int, int>> kinds[] = {
        {-1, stripNhi}, {-1, geogridAsd}, {STRUCTURE_BRIDGE_ABUTMENT, geogridAsd},
        {STRUCTURE_SUPERIMPOSED, mat2017}, {STRUCTURE_TRAPEZOIDAL, geotextileStiffness},
        {STRUCTURE_BACK_TO_BACK, stripNhi},
    };
    int reports = 0;
    std::vector<std::string> faults;
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        for (const auto& [structure, method] : kinds) {
            const Plan plan{mode, structure, method.first, method.second};
            ResetAppForTesting();
            LargestPlan(theApp(), plan);
            CQzView view(theApp());
            view.PreparePrintValues();
            view.PlanReport();
            ASSERT_GT(view.m_pageCount, 20) << Describe(plan);
            for (std::string& f : reporttest::PrintedPageFaults(view, Describe(plan))) faults.push_back(f);
            ++reports;
        }
    EXPECT_EQ(reports, 12);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << reporttest::Lines(faults);
}

// Every layer count from 1 to 100, in both modes, static and seismic, with
// a global run and every section ticked, under each family of methods: the
// allowable-stress methods (geogrid, every optional design data line), the
// LRFD methods of 2007-2010 (metal strips, user F* and a traffic barrier),
// AASHTO 2017-2020 with metal mats and the newer methods with geotextile
// (the stiffness method in ANALYSIS, AASHTO 2017-2020 in DESIGN, which the
// stiffness method does not run). Where each block of a page ends depends
// on the layer count alone, so a block that stays on its page just above
// the footer, or runs a row into it, shows at the one count it happens:
// the 100-layer plans and the samples never showed the combined calculated
// factors page of 19 and 20 layers, whose global block ran under the
// footer (2 and 4 faults a report).
//
// The plans are built from the synthetic state of the largest plan, cut
// to N layers one row of 0.3 m apart on a wall 0.3 N + 0.2 m high: the
// pages read the design state and place their lines by the counts, the
// mode, the options and the sections, never by the values, and numbers as
// long as a run's (e.g. 1.620, 29.95) keep every line as long. 1,600 real
// runs with their global searches would take far longer.
struct Family {
    const char* name;
    int designMethod, analysisMethod, reinforcement;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class EveryLayerCountOnPaper : public PrintedPagesOnPaper, public ::testing::WithParamInterface<Family> {};

void LayerCountPlan(CQzApp& a, int mode, const Family& f, int n, bool seismic)
{
    LargestPlan(a, {mode, -1, mode == MODE_DESIGN ? f.designMethod : f.analysisMethod, f.reinforcement});
    a.m_wallHeight = 0.3 * n + 0.2;
    a.m_layoutLayerCount = a.m_geoLayerCountAnl = a.m_metalLayerCountAnl = n;
    reporttest::FillLayerResults(a, n);
    for (int i = 0; i < n; ++i) a.m_metalLayerLengthAnl[i] = a.m_geoLayerLengthAnl[i];
    reporttest::FillBearing(a);
    a.m_seismicNotApplicable = seismic ? 0 : 1;
}

std::string FamilyName(const ::testing::TestParamInfo<Family>& info)
{
    const char* names[] = {"Asd", "Lrfd2007", "Lrfd2017Metal", "Lrfd2017Geosynthetic"};
    return names[info.index];
}

TEST_P(EveryLayerCountOnPaper, EveryPageOfEveryLayerCountStaysReadableOnThePaper)
{
    const Family& family = GetParam();
    int reports = 0;
    std::vector<std::string> faults;
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        for (bool seismic : {false, true})
            for (int n = 1; n <= 100; ++n) {
                ResetAppForTesting();
                LayerCountPlan(theApp(), mode, family, n, seismic);
                CQzView view(theApp());
                view.PreparePrintValues();
                view.PlanReport();
                const std::string name = std::string(mode == MODE_DESIGN ? "DESIGN " : "ANALYSIS ") + family.name +
                                         (seismic ? " seismic" : " static") + " N " + std::to_string(n);
                for (std::string& f : reporttest::PrintedPageFaults(view, name)) faults.push_back(f);
                ++reports;
            }
    EXPECT_EQ(reports, 400);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << reporttest::Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Methods, EveryLayerCountOnPaper,
                         ::testing::Values(Family{"ASD geogrid", METHOD_AASHTO_2002, METHOD_AASHTO_2002, REINF_GEOGRID},
                                           Family{"NHI-10-024 strips", METHOD_FHWA_NHI_10_024,
                                                  METHOD_FHWA_NHI_10_024, REINF_METAL_STRIP},
                                           Family{"2017 mats", METHOD_AASHTO_2017, METHOD_AASHTO_2017,
                                                  REINF_METAL_MAT},
                                           Family{"2017 and stiffness geotextile", METHOD_AASHTO_2017,
                                                  METHOD_STIFFNESS_2020, REINF_GEOTEXTILE}),
                         FamilyName);

// Every wall height from the least, 0.3 m, to 30 m, in both unit systems:
// the drawings of the geometry and bearing pages give the design height
// 2000 twips whatever it is, and their scale bars step by the height in
// the units printed. In SI by 0.1 m, in Imperial by 0.25 ft from 1 ft to
// 98.5 ft, each with no embedment and with 0.5 m of it (a 0.5 m wall of
// 1.0 m design height draws 2000 twips a metre). Before the bar chose its
// step so that its numbers stand apart, 0.5 m of wall ran "6" and "[m]"
// off the sheet, 29.9 m set "10" against "[m]", and from 54 ft the numbers
// 5 ft apart printed over each other ("0 5 1015202530 [ft]").
//
// The plans are the layer-count plans of the allowable-stress family, as
// many layers 0.3 m apart as the wall holds, with only the two sections
// that draw the wall ticked.
TEST_F(PrintedPagesOnPaper, EveryWallHeightKeepsItsScaleBarReadable)
{
    const Family family{"ASD geogrid", METHOD_AASHTO_2002, METHOD_AASHTO_2002, REINF_GEOGRID};
    struct Sweep {
        int units;
        double first, last, step, perMetre;
    };
    const Sweep sweeps[] = {{UNITS_SI, 0.3, 30.0, 0.1, 1.0}, {UNITS_IMPERIAL, 1.0, 98.5, 0.25, 3.28084}};
    int reports = 0, drawings = 0;
    std::vector<std::string> faults;
    for (const Sweep& sweep : sweeps)
        for (int i = 0; sweep.first + i * sweep.step <= sweep.last + 1e-9; ++i)
            for (double embedment : {0.0, 0.5}) {
                const double shown = sweep.first + i * sweep.step;
                const double height = shown / sweep.perMetre;
                const int layers = std::clamp(static_cast<int>((height - 0.25) / 0.3) + 1, 1, 100);
                ResetAppForTesting();
                CQzApp& a = theApp();
                LayerCountPlan(a, MODE_ANALYSIS, family, layers, false);
                a.m_unitSystem = sweep.units;
                a.m_wallHeight = height;
                a.m_embedment = embedment;
                reporttest::FillBearing(a);
                for (int& section : a.m_printSection) section = 0;
                a.m_printSection[PRINT_SECTION_INPUT_GEOMETRY] = a.m_printSection[PRINT_SECTION_BEARING_LAYOUT] = 1;
                CQzView view(a);
                view.PreparePrintValues();
                view.PlanReport();
                for (const auto& page : view.Plan())
                    drawings += page.kind == report::PageKind::GeometryAndLoads || page.kind == report::PageKind::BearingCapacity;
                const std::string name = fw::Format("H %.2f %s E %.1f m", shown, sweep.units == UNITS_SI ? "m" : "ft", embedment);
                for (std::string& f : reporttest::PrintedPageFaults(view, name)) faults.push_back(f);
                ++reports;
            }
    EXPECT_EQ(reports, 2 * (298 + 391));
    EXPECT_EQ(drawings, 2 * reports);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << reporttest::Lines(faults);
}

} // namespace
