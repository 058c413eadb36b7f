// The combined result pages of sliding and eccentricity and of strength and
// pullout as the Qt backend prints them (header, body, footer), saved as
// PNGs in build/test-output/report/ to be looked at.

#include "report/CQzView.h"
#include "report/ReportRenderers.h"

#include "PrintedPagePng.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Creates the folder with any missing parents before returning its path, so the PNGs have
// somewhere to go; mkpath also succeeds when the folder already exists.
std::string Folder()
{
    const std::string folder = kolv::test::OutputDir() + "/report";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

// A 10-layer wall with results in every array the pages read.
void Wall(CQzApp& a, int mode, int kind)
{
    a.m_mode = mode;
    a.m_projectTitle = "Route 9 wall";
    // The mode picks the design method too, so the two cases of the test cover two methods: 2002
    // for DESIGN, 2017 for ANALYSIS.
    a.m_designMethod = mode == MODE_DESIGN ? METHOD_AASHTO_2002 : METHOD_AASHTO_2017;
    a.m_reinforcementKind = kind;
    a.m_seismicNotApplicable = 0;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
    a.m_liveSurcharge = 12.0;
    a.m_fsSliding = 1.5;
    a.m_seismicFsSlidingPercent = 75;
    a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 1;
    a.m_reinfProductName[0] = "Grid 55";
    a.m_reinfProductName[1] = "Grid 80 Heavy Duty";
    const int n = 10;
    a.m_layoutLayerCount = n;
    for (int i = 0; i < n; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        // Geosynthetic and metal arrays get the same values, so one wall serves whichever
        // reinforcement kind is passed in.
        a.m_layoutLength[i] = a.m_geoLayerLengthAnl[i] = a.m_metalLayerLengthAnl[i] = 4.2;
        // Types alternate 1, 2, 1, 2 up the wall, so both types appear among the ten layers.
        a.m_geoLayerType[i] = a.m_geoLayerTypeAnl[i] = a.m_metalLayerType[i] = a.m_metalLayerTypeAnl[i] = 1 + i % 2;
        a.m_layerFaceX[i] = 0.0;
        a.m_layerFailureX[i] = 1.8 - 0.15 * i;
        a.m_layerTavailable[i] = 28.5;
        a.m_layerRc[i] = 1.0;
        a.m_layerSh[i] = 0.75;
        a.m_layerSpecCdrStatic[i] = 1.5;
        // The linear samples stay positive up to the top layer: at i = 9 this gives 14.2 - 9.9 =
        // 4.3. Check that end again if n grows.
        a.m_tmaxDesign[i] = a.m_tmaxAnalysis[i] = 14.2 - 1.1 * i;
        a.m_tmaxDesignSeis[i] = 15.1 - 1.1 * i;
        a.m_tmdDesign[i] = a.m_tmdAnalysis[i] = 2.4;
        a.m_tmaxUnfactoredPass[i] = 12.0 - i;
        a.m_intRatioStatic[i] = a.m_intRatioFactored[i] = 2.0 + 0.15 * i;
        a.m_strengthCdrSeismicDesign[i] = a.m_strengthCdrSeismicAnalysis[i] = 1.6 + 0.1 * i;
        a.m_tmaxPulloutDesign[i] = a.m_tmaxPulloutDesignSeis[i] = 12.5 - i;
        a.m_tmaxPulloutAnalysis[i] = a.m_tmaxPulloutAnalysisSeis[i] = 12.5 - i;
        a.m_tmdPulloutDesign[i] = a.m_tmdPulloutAnalysis[i] = 2.4;
        a.m_pulloutPrStatic[i] = 30.0 + 4 * i;
        a.m_pulloutPrSeismic[i] = 24.0 + 3 * i;
        a.m_pulloutFsDesign[i] = a.m_pulloutCdrStaticAnalysis[i] = 2.4 + 0.3 * i;
        a.m_pulloutCdrSeismicAnalysis[i] = 1.9 + 0.25 * i;
    }
    // These arrays take one entry more than there are layers, k = 0 to 10. The falling forces are
    // still positive at the end: static drive 60 - 50 = 10, seismic resistance 70 - 50 = 20.
    for (int k = 0; k <= n; ++k) {
        a.m_eccEoverLStatic[k] = 0.02 + 0.01 * k;
        a.m_eccEoverLSeismic[k] = 0.05 + 0.012 * k;
        a.m_slidingFsStatic[k] = 1.6 + 0.2 * k;
        a.m_slidingFsSeismic[k] = 1.2 + 0.15 * k;
        a.m_slidingDriveStatic[k] = 60.0 - 5 * k;
        a.m_slidingResistStatic[k] = 80.0 - 4 * k;
        a.m_slidingDriveSeismic[k] = 75.0 - 6 * k;
        a.m_slidingResistSeismic[k] = 70.0 - 5 * k;
    }
    a.m_eccDetailStatic2.array[2][0] = 3.1;
    a.m_eccDetailSeismic2.array[2][0] = 2.2;
}

// Looks the kind up in the plan, so PlanReport must have run on the view. Pages count from 1,
// which leaves 0 to mean not found; with several pages of the kind the last one is saved.
void SavePage(CQzView& view, report::PageKind kind, const std::string& name)
{
    int page = 0;
    for (std::size_t p = 0; p < view.Plan().size(); ++p)
        if (view.Plan()[p].kind == kind) page = static_cast<int>(p) + 1;
    // A fatal assertion returns from this function only, so the caller still goes on to its next
    // page.
    ASSERT_GT(page, 0) << name;
    EXPECT_TRUE(reporttest::SavePrintedPagePng(view, page, Folder() + "/" + name));
}

class ResultPagesOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        report::InstallReportRenderers();
    }
    void TearDown() override { ResetAppForTesting(); }
};

TEST_F(ResultPagesOnQt, CombinedPagesAsPng)
{
    struct Case {
        int mode, kind;
        const char* suffix;
    } cases[] = {{MODE_DESIGN, REINF_GEOGRID, "design_geogrid"}, {MODE_ANALYSIS, REINF_METAL_MAT, "analysis_metal"}};
    for (const Case& c : cases) {
        // Wall sets only some of the fields, so without this reset the second case could keep
        // state from the first.
        ResetAppForTesting();
        Wall(theApp(), c.mode, c.kind);
        CQzView view(theApp());
        // Must come before PlanReport, which measures pages with the values prepared here.
        view.PreparePrintValues();
        view.PlanReport();
        SavePage(view, report::PageKind::SlidingEccentricity, std::string("result_sliding_eccentricity_") + c.suffix + ".png");
        SavePage(view, report::PageKind::StrengthPullout, std::string("result_strength_pullout_") + c.suffix + ".png");
    }
}

} // namespace
