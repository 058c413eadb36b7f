// The global page as recorded primitives: the rows with and without
// seismicity, the terrain shift at MV 50 m in SI and Imperial, stratum 1
// raised by the embedment in front of the toe, the water block, the coefficient.

#include "report/CQzView.h"
#include "report/GlobalStabilityPage.h"

#include "PageTestSupport.h"
#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

// The twip y of a text at x (device y is minus the twip y).
int YOf(const fw::RecordingDC& dc, std::string_view text)
{
    const fw::RecordedItem* item = dc.FindText(text);
    return item ? -item->points[0].y : 1;
}

class GlobalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_layoutLayerCount = 1;
        a.m_globalDeepSeatedOnly = 0;
        a.m_deepNp = 0;
        for (int e = 0; e < 102; ++e) a.m_globalStatusStatic[e] = a.m_globalStatusSeismic[e] = GLOBAL_STATUS_NOT_COMPUTED;
        a.m_seismicNotApplicable = 1;
        a.m_globalMaxVertDistMV = 50.0;
        a.m_terrainToeX = 20.0;
        a.m_embedment = 0.5;
        a.m_terrainLastLayer = 0;
        a.m_phreaticSpecified = 0;
        for (int i = 0; i < 11; ++i) {
            a.m_stratum1X[i] = 10.0 * i; // 0, 10, 20 (the toe), 30 ...
            a.m_stratum1Y[i] = 0.0;
            a.m_waterLineX[i] = 10.0 * i;
            a.m_waterLineY[i] = -2.0;
        }
    }
    void TearDown() override { ResetAppForTesting(); }

    std::unique_ptr<fw::RecordingDC> Print()
    {
        CQzView view(theApp());
        view.PreparePrintValues();
        auto dc = TwipsDC();
        report::PrintGlobalStabilityPage(view, *dc);
        return dc;
    }
};

TEST_F(GlobalPage, StaticOnlyRowsAndTheProfileInTerrainCoordinates)
{
    theApp().m_phreaticSpecified = 1;
    auto dc = Print();
    // Results on row 8, profile heading on row 12, no static heading.
    EXPECT_EQ(YOf(*dc, "For the specified search grid,  the calculated minimum Fs is N/A"), -1600);
    EXPECT_EQ(dc->FindText("   STATIC CONDITIONS:"), nullptr);
    EXPECT_EQ(YOf(*dc, "TERRAIN/WATER PROFILE"), -2400);
    // No circle: the terrain line shows Xt and the shift (MV 50 m: 100).
    EXPECT_NE(dc->FindText("Xc = 20.00, Yc = 100.00 and R = 0.00 [m] when the terrain coordinate system is used as "
                           "shown in the table below.)"),
              nullptr);
    // Stratum 1 block on row 18: points at x 0 and 10 raised by E 0.5, at
    // the toe (20) and beyond not, as the terrain table shows them.
    EXPECT_EQ(TextAt(*dc, 600, -3500), "Soil layer #1:");
    EXPECT_EQ(TextAt(*dc, 1500 + 800, -3900), "100.5");  // point #2, in front
    EXPECT_EQ(TextAt(*dc, 1500 + 1600, -3900), "100.0"); // point #3, at the toe
    EXPECT_EQ(TextAt(*dc, 1500 + 2400, -3900), "100.0"); // point #4, beyond
    // The water table 4 rows below the one stratum: row 22.
    EXPECT_EQ(TextAt(*dc, 600, -4300), "Water table:");
    EXPECT_EQ(TextAt(*dc, 1500, -4700), "98.0");
}

TEST_F(GlobalPage, SeismicRowsCoefficientAndTheShiftInImperial)
{
    CQzApp& a = theApp();
    a.m_seismicNotApplicable = 0;
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_seismicSpec = SEISMIC_AASHTO_2007 + 1;
    a.m_pga2008 = 0.3;
    a.m_globalSeismicCoefChoice = GLOBAL_KH_HALF_A;
    auto dc = Print();
    EXPECT_NE(dc->FindText("A horizontal seismic coefficient, Kh=half of 'A', equal to  0.150  has been applied."),
              nullptr);
    EXPECT_EQ(YOf(*dc, "   STATIC CONDITIONS:"), -2200);
    EXPECT_EQ(YOf(*dc, "   SEISMIC CONDITIONS:"), -3200);
    EXPECT_EQ(YOf(*dc, "TERRAIN/WATER PROFILE"), -4200);

    // MV 50 m is 164 ft: above 100, so the shift is 1000 in Imperial.
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_globalSeismicCoefChoice = GLOBAL_KH_FULL_A;
    dc = Print();
    EXPECT_NE(dc->FindText("A horizontal seismic coefficient, Kh='A', equal to  0.300  has been applied."), nullptr);
    EXPECT_NE(dc->FindText("Xc = 65.62, Yc = 1000.00 and R = 0.00 [ft] when the terrain coordinate system is used as "
                           "shown in the table below.)"),
              nullptr);
    EXPECT_EQ(report::TerrainShift(a, 1.0), 100.0);
    EXPECT_EQ(report::TerrainShift(a, 3.28084), 1000.0);
    a.m_globalMaxVertDistMV = 100.0;
    EXPECT_EQ(report::TerrainShift(a, 1.0), 100.0); // exactly 100: not above
}

} // namespace
