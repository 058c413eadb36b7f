// Every page of the largest reports as the paper gets it: 100 layers in
// both modes, each kind of structure, seismic, with a global run and every
// section ticked. Geogrid under an allowable-stress method with every
// seismic option (the longest design data page), metal strips under FHWA
// NHI-10-024 with user F* and a traffic barrier, metal mats under AASHTO
// 2017-2020, geotextile under the stiffness method. No label runs into
// another, and nothing of a page's body stands over the header, under the
// footer or past the printable area.

#include "PrintedPageCheck.h"
#include "ReportCases.h"

#include "report/ReportRenderers.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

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

} // namespace
