// The global page as recorded primitives: the rows with and without
// seismicity, the terrain shift at MV 50 m in SI and Imperial, stratum 1
// raised by the embedment in front of the toe, the water block, the coefficient.

#include "report/CQzView.h"
#include "report/GlobalStabilityPage.h"

#include "PageTestSupport.h"
#include "framework/gfx/RecordingDC.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    EXPECT_EQ(TerrainDatumOffset(a.m_globalMaxVertDistMV * 1.0), 100.0);
    EXPECT_EQ(TerrainDatumOffset(a.m_globalMaxVertDistMV * 3.28084), 1000.0);
    a.m_globalMaxVertDistMV = 100.0;
    EXPECT_EQ(TerrainDatumOffset(a.m_globalMaxVertDistMV * 1.0), 100.0); // exactly 100: not above
}

// The search measures from the toe: y = 0 is the ground at the toe. With
// stratum 1 at 0.5 m (the terrain table shows the toe point at X 20,
// Y 100.50) and the circle of the toe at Xc = -1, Yc = 9.5 m:
//   SI: Xc = 20 - 1 = 19.00, Yc = 100 + 0.5 + 9.5 = 110.00,
//       R = sqrt(1 + 90.25) = 9.55;
//   Imperial (MV 50 m = 164 ft, datum 1000): Xc = 65.6168 - 3.28084 =
//       62.34, Yc = 1000 + 1.64042 + 31.16798 = 1032.81, R = 31.34.
// Between two points the toe stands on the segment: toe X 25 between
// (20, 0.5) and (30, 1.5) is at 1.0 m, so Yc = 100 + 1.0 + 9.5 = 110.50
// (Imperial 1000 + 3.28084 + 31.16798 = 1034.45), Xc = 24.00 (78.74).
TEST_F(GlobalPage, TheCentreInTerrainCoordinatesStandsOnTheToesGround)
{
    CQzApp& a = theApp();
    a.m_globalStatusStatic[100] = 0;
    a.m_globalFsStatic[100] = 1.5;
    a.m_globalXcStatic[100] = -1.0;
    a.m_globalYcStatic[100] = 9.5;
    for (int i = 0; i < 11; ++i) a.m_stratum1Y[i] = 0.5 + 0.1 * std::max(0, i - 2) * 10.0; // 0.5 to the toe, then +1 per 10 m
    a.m_terrainToeY = 0.5;
    struct Case {
        double toeX;
        int units;
        const char* atToe;
        const char* inTerrain;
    };
    const Case cases[] = {
        {20.0, UNITS_SI, "Xc = -1.00, Yc = 9.50 and R = 9.55 [m] where", "Xc = 19.00, Yc = 110.00 and R = 9.55 [m] when"},
        {20.0, UNITS_IMPERIAL, "Xc = -3.28, Yc = 31.17 and R = 31.34 [ft] where",
         "Xc = 62.34, Yc = 1032.81 and R = 31.34 [ft] when"},
        {25.0, UNITS_SI, "Xc = -1.00, Yc = 9.50 and R = 9.55 [m] where", "Xc = 24.00, Yc = 110.50 and R = 9.55 [m] when"},
        {25.0, UNITS_IMPERIAL, "Xc = -3.28, Yc = 31.17 and R = 31.34 [ft] where",
         "Xc = 78.74, Yc = 1034.45 and R = 31.34 [ft] when"},
    };
    for (const Case& c : cases) {
        a.m_terrainToeX = c.toeX;
        a.m_unitSystem = c.units;
        auto dc = Print();
        bool atToe = false, inTerrain = false;
        for (const std::string& t : dc->Texts()) {
            atToe = atToe || t.find(c.atToe) != std::string::npos;
            inTerrain = inTerrain || t.rfind(c.inTerrain, 0) == 0;
        }
        EXPECT_TRUE(atToe) << c.atToe;
        EXPECT_TRUE(inTerrain) << c.inTerrain;
    }
}

} // namespace
