// The eccentricity, direct sliding and combined sliding and eccentricity
// pages on the recording DC: lines and columns by mode, method and ticked
// sections, the wording, static-only cells, Rf_r by hand and layer blocks.

#include "report/results/SlidingEccentricityPages.h"

#include "ResultPageTestSupport.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

class SlidingEccentricity : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_seismicNotApplicable = 0;
        a.m_printSection[PRINT_SECTION_SLIDING] = 1;
        a.m_printSection[PRINT_SECTION_ECCENTRICITY] = 1;
        a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 0;
        a.m_reinfProductName[0] = "Grid A";
        Layers(10);
    }
    void TearDown() override { ResetAppForTesting(); }

    // Fills layers 1 to n with values that grow by layer, so a row that reads the wrong element
    // shows. Elevation, length and type of layer 1 sit at element 0, but e/L and the sliding
    // ratios keep element 0 for the foundation interface and layer 1 at element 1. Both the
    // geosynthetic and the metal arrays are filled, which lets a test switch the kind without
    // filling again. Only the ANALYSIS lengths and types are set. Calling it again with a larger n
    // overwrites the earlier layers.
    static void Layers(int n)
    {
        CQzApp& a = theApp();
        a.m_layoutLayerCount = n;
        for (int i = 0; i < n; ++i) {
            a.m_layoutElevation[i] = 0.3 + 0.6 * i;
            a.m_geoLayerLengthAnl[i] = 5.0;
            a.m_metalLayerLengthAnl[i] = 5.0;
            a.m_geoLayerTypeAnl[i] = 1;
            a.m_metalLayerTypeAnl[i] = 1;
            a.m_eccEoverLStatic[i + 1] = 0.01 * (i + 1);
            a.m_eccEoverLSeismic[i + 1] = 0.02 * (i + 1);
            a.m_slidingFsStatic[i + 1] = 2.0 + i;
            a.m_slidingFsSeismic[i + 1] = 1.5 + i;
        }
        a.m_eccEoverLStatic[0] = 0.1234;
        a.m_eccEoverLSeismic[0] = 0.2345;
        // The overturning value of the summary line, printed with two decimals: 3.456 reads 3.46.
        a.m_eccDetailStatic2.array[2][0] = 3.456;
        a.m_eccDetailSeismic2.array[2][0] = 2.345;
        a.m_slidingFsStatic[0] = 1.75;
        a.m_slidingFsSeismic[0] = 1.25;
    }
    static auto Ecc(int block = 0)
    {
        return DrawPage([&](CQzView& v, fw::DC& dc) { report::PrintEccentricityPage(v, dc, block); });
    }
    static auto Sliding(int block = 0)
    {
        return DrawPage([&](CQzView& v, fw::DC& dc) { report::PrintDirectSlidingPage(v, dc, block); });
    }
    static auto Combined()
    {
        return DrawPage([](CQzView& v, fw::DC& dc) { report::PrintSlidingEccentricityPage(v, dc); });
    }
};

// The method decides between the words Fs and CDR, while static-only drops the seismic halves of
// the summary. The seismic column keeps its place and header and reads N/A, so the table has the
// same shape in both cases.
TEST_F(SlidingEccentricity, EccentricitySummaryByMethodAndSeismicity)
{
    struct Case {
        int method, staticOnly;
        const char* summary;
    } cases[] = {
        {METHOD_AASHTO_2002, 0,
         "At interface with foundation:  e/L static = 0.1234,  e/L seismic = 0.2345; Overturning: Fs-static = 3.46, "
         "Fs-seismic = 2.35"},
        {METHOD_AASHTO_2017, 0,
         "At interface with foundation:  e/L static = 0.1234,  e/L seismic = 0.2345; Overturning: CDR-static = 3.46, "
         "CDR-seismic = 2.35"},
        {METHOD_AASHTO_98, 1, "At interface with foundation:  e/L static = 0.1234; Overturning: Fs-static = 3.46"},
        {METHOD_STIFFNESS_2020, 1, "At interface with foundation:  e/L static = 0.1234; Overturning: CDR-static = 3.46"},
    };
    for (const Case& c : cases) {
        theApp().m_designMethod = c.method;
        theApp().m_seismicNotApplicable = c.staticOnly;
        auto dc = Ecc();
        EXPECT_EQ(TextAt(*dc, 600, -1600), c.summary) << c.method;
        EXPECT_EQ(TextAt(*dc, 5200, -3000), c.staticOnly ? "N/A" : "0.0200") << c.method;
        EXPECT_EQ(TextAt(*dc, 5200, -2300), "Seismic"); // the header stays
    }
}

TEST_F(SlidingEccentricity, EccentricityTitleSubtitleAndTable)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    auto dc = Ecc();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "ECCENTRICITY for GIVEN LAYOUT");
    EXPECT_EQ(TextAt(*dc, 5200, -1000), "(for Coherent Gravity Mass Method)");
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-2000, -2800}));
    EXPECT_EQ(TextAt(*dc, 1000, -2100), "Metal strip");
    EXPECT_EQ(TextAt(*dc, 1000, -2500), "   [m]");
    EXPECT_EQ(TextAt(*dc, 7600, -2300), "Product name");
    // Layer 1 on line 15: e/L read at its level (element 1).
    EXPECT_EQ(LineTexts(*dc, 15), (std::vector<std::string>{"600:1", "1000:0.30", "2200:5.00", "4000:0.0100",
                                                              "5200:0.0200", "6400:1", "7600:Grid A"}));

    a.m_reinforcementKind = REINF_GEOTEXTILE;
    a.m_mode = MODE_DESIGN;
    dc = Ecc();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "ECCENTRICITY for DESIGNED LAYOUT");
    EXPECT_EQ(TextAt(*dc, 5200, -1000), "<none>");
}

TEST_F(SlidingEccentricity, EccentricityBlocks)
{
    Layers(60);
    auto dc = Ecc(1);
    // Layers 51 to 60 on lines 15 to 24, under the same header.
    EXPECT_EQ(TextAt(*dc, 600, -3000), "51");
    EXPECT_EQ(TextAt(*dc, 600, -4800), "60");
    EXPECT_EQ(TextAt(*dc, 600, -5000), "<none>");
    // Layer 51 reads element 51: 0.01 x 51. The row position starts again at the top of the block,
    // but the layer number and the element do not.
    EXPECT_EQ(TextAt(*dc, 4000, -3000), "0.5100");
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-2000, -2800}));
    dc = Ecc(0);
    EXPECT_EQ(TextAt(*dc, 600, -12800), "50");
    EXPECT_EQ(TextAt(*dc, 600, -13000), "<none>");
}

TEST_F(SlidingEccentricity, SlidingLinesByMode)
{
    auto dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "DIRECT SLIDING for GIVEN LAYOUT      (for GEOGRID reinforcements)");
    EXPECT_EQ(TextAt(*dc, 600, -1400),
              "Along reinforced and foundation soils interface:  Fs-static = 1.750  and  Fs-seismic = 1.250");
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-1800, -2600}));
    EXPECT_EQ(TextAt(*dc, 600, -3000), "1");

    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_fsSliding = 1.5;
    // The seismic factor is a percentage of the static one: 1.5 x 75 / 100 = 1.125.
    a.m_seismicFsSlidingPercent = 75;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 600, -1400), "Specified Fs-static = 1.500 and Fs-seismic = 1.125");
    EXPECT_EQ(TextStarting(*dc, "Along"), TextAt(*dc, 600, -1800));
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-2200, -3000}));
    EXPECT_EQ(TextAt(*dc, 600, -3400), "1");
    EXPECT_EQ(TextAt(*dc, 4000, -3400), "2.000");
    EXPECT_EQ(TextAt(*dc, 5200, -3400), "1.500");

    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_cdrSliding = 1.0;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_seismicNotApplicable = 1;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 1200, -1000),
              "DIRECT SLIDING for DESIGNED LAYOUT      (for METAL MATS/GRIDS reinforcements)");
    EXPECT_EQ(TextAt(*dc, 600, -1400), "Specified CDR-static = 1.000");
    EXPECT_EQ(TextAt(*dc, 600, -1800), "Along reinforced and foundation soils interface:  CDR-static = 1.750");
    EXPECT_EQ(TextAt(*dc, 5200, -3400), "N/A");
    // The 75 percent set above is still in the state, yet the seismic CDR prints as 1.000: the
    // percentage does not apply to the CDR.
    a.m_seismicNotApplicable = 0;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 600, -1400), "Specified CDR-static = 1.000 and CDR-seismic = 1.000");
}

// Rf_r is the factor times the driving force minus the resisting force, and 0 where that is
// negative. Its two columns take room in the middle of the table, so static and seismic ratios
// move from 4000 and 5200 to 3400 and 4600, and type and product name go to 8200 and 9200.
TEST_F(SlidingEccentricity, RequiredFacingResistanceColumns)
{
    CQzApp& a = theApp();
    a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 1;
    a.m_fsSliding = 1.5;
    a.m_seismicFsSlidingPercent = 75;
    // Level 0: 1.5 x 100 - 120 = 30.00; seismic 1.125 x 100 - 130 < 0: 0.00.
    a.m_slidingDriveStatic[0] = 100;
    a.m_slidingResistStatic[0] = 120;
    a.m_slidingDriveSeismic[0] = 100;
    a.m_slidingResistSeismic[0] = 130;
    // Level 1 (layer 1): 1.5 x 40 - 80 < 0: 0.00; seismic 1.125 x 80 - 50 = 40.00.
    a.m_slidingDriveStatic[1] = 40;
    a.m_slidingResistStatic[1] = 80;
    a.m_slidingDriveSeismic[1] = 80;
    a.m_slidingResistSeismic[1] = 50;

    auto dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 5600, -1900), "Required facing resistance");
    EXPECT_EQ(TextAt(*dc, 5600, -2100), "to render target:     in [kN/m]");
    EXPECT_EQ(TextAt(*dc, 5500, -2300), "Rf_r (Static)");
    EXPECT_EQ(TextAt(*dc, 6700, -2300), "Rf_r (Seismic)");
    EXPECT_EQ(LineTexts(*dc, 14),
              (std::vector<std::string>{"600:0   (at Foundation Interface)", "5600:30.00", "6600:0.00"}));
    // LineTexts keeps the drawing order: the Rf_r cells of a line are drawn before the layer's own
    // cells, which is why 5600 comes ahead of 600.
    EXPECT_EQ(LineTexts(*dc, 15), (std::vector<std::string>{"5600:0.00", "6600:40.00", "600:1", "1000:0.30",
                                                              "2200:5.00", "3400:2.000", "4600:1.500", "8200:1",
                                                              "9200:Grid A"}));

    // Imperial: lb/ft, 30 kN/m x 68.519 = 2055.57.
    a.m_unitSystem = UNITS_IMPERIAL;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 5600, -2100), "to render target:     in [lb/ft]");
    EXPECT_EQ(TextAt(*dc, 5600, -2800), "2055.57");
    EXPECT_EQ(TextAt(*dc, 6600, -3000), "2740.76"); // 40 x 68.519

    // Static-only: the seismic Rf_r cells read N/A.
    a.m_seismicNotApplicable = 1;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 6600, -2800), "N/A");
    EXPECT_EQ(TextAt(*dc, 6600, -3000), "N/A");

    // AASHTO 2017: the columns keep their moved places, the Rf_r room stays empty.
    a.m_seismicNotApplicable = 0;
    a.m_designMethod = METHOD_AASHTO_2017;
    dc = Sliding();
    EXPECT_EQ(TextAt(*dc, 3400, -3000), "2.000");
    EXPECT_EQ(TextAt(*dc, 8200, -3000), "1");
    EXPECT_TRUE(LineTexts(*dc, 14).empty());
    EXPECT_FALSE(Place(*dc, "Rf_r (Static)"));
    // The range covers the header places 5500 to 6700 and the cell places 5600 and 6600, so no
    // leftover of the two columns can pass unseen.
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Text) {
            EXPECT_FALSE(item.points[0].x >= 5500 && item.points[0].x <= 6700) << item.text;
        }
}

TEST_F(SlidingEccentricity, SecondBlockListsItsLayersRfValues)
{
    Layers(60);
    CQzApp& a = theApp();
    a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 1;
    a.m_fsSliding = 1.5;
    // Element 51 is layer 51, since element 0 is the interface. It lands on the first row of the
    // second block.
    a.m_slidingDriveStatic[51] = 10; // 1.5 x 10 - 5 = 10.00
    a.m_slidingResistStatic[51] = 5;
    auto dc = Sliding(1);
    EXPECT_TRUE(LineTexts(*dc, 14).empty()); // the interface row belongs to block 0
    EXPECT_EQ(TextAt(*dc, 600, -3000), "51");
    EXPECT_EQ(TextAt(*dc, 5600, -3000), "10.00");
}

TEST_F(SlidingEccentricity, CombinedPageLines)
{
    auto dc = Combined();
    EXPECT_EQ(RowsOf(*dc, "DIRECT SLIDING for GIVEN LAYOUT      (for GEOGRID reinforcements)"), std::vector<int>{5});
    EXPECT_EQ(RowsOf(*dc, TextStarting(*dc, "Along")), std::vector<int>{7});
    EXPECT_EQ(RowsOf(*dc, "ECCENTRICITY for GIVEN LAYOUT"), std::vector<int>{25});
    EXPECT_EQ(RowsOf(*dc, TextStarting(*dc, "At interface")), std::vector<int>{28});
    EXPECT_EQ(RuleYs(*dc), (std::vector<int>{-1800, -2600, -6000, -6800}));
    EXPECT_EQ(TextAt(*dc, 600, -2800), "1");
    EXPECT_EQ(TextAt(*dc, 600, -4600), "10");
    EXPECT_EQ(TextAt(*dc, 600, -7000), "1");
    EXPECT_EQ(TextAt(*dc, 600, -8800), "10");
    EXPECT_EQ(TextAt(*dc, 4000, -7000), "0.0100");
    EXPECT_EQ(TextAt(*dc, 1000, -6100), "Geogrid");

    // 21 layers: from line 4, the summary two lines under the title.
    Layers(21);
    dc = Combined();
    EXPECT_EQ(Place(*dc, "DIRECT SLIDING for GIVEN LAYOUT      (for GEOGRID reinforcements)")->y, -800);
    const int title = RowsOf(*dc, "ECCENTRICITY for GIVEN LAYOUT").at(0);
    EXPECT_EQ(title, 4 + 2 + 3 + 4 + 21 + 1); // first line, interface, header, rows, one free
    EXPECT_EQ(RowsOf(*dc, TextStarting(*dc, "At interface")).at(0), title + 2);
}

TEST_F(SlidingEccentricity, CombinedPageSectionsAndRc)
{
    CQzApp& a = theApp();
    a.m_printSection[PRINT_SECTION_SLIDING] = 0;
    auto dc = Combined();
    EXPECT_FALSE(Place(*dc, TextStarting(*dc, "DIRECT")));
    EXPECT_EQ(RowsOf(*dc, "ECCENTRICITY for GIVEN LAYOUT"), std::vector<int>{6});

    a.m_printSection[PRINT_SECTION_SLIDING] = 1;
    a.m_printSection[PRINT_SECTION_ECCENTRICITY] = 0;
    dc = Combined();
    EXPECT_EQ(TextStarting(*dc, "ECCENTRICITY"), "<none>");
    EXPECT_EQ(TextStarting(*dc, "At interface"), "<none>");

    // Rc at each elevation: the column 1000 right of the type, names behind it.
    a.m_rcPerElevation = 1;
    // The given Rc counts layers from 0, unlike the sliding and e/L arrays: element 0 belongs to
    // layer 1.
    a.m_layerRcInput[0] = 0.8;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 7400, -1900), "Coverage");
    EXPECT_EQ(TextAt(*dc, 7400, -2800), "0.800");
    EXPECT_EQ(TextAt(*dc, 8600, -2800), "Grid A");

    // With the facing-resistance section under AASHTO 2002: Rc at 9200, names
    // at 10200, the interface row on F + 4 and layer 1 on F + 5.
    a.m_printSection[PRINT_SECTION_FACING_RESISTANCE] = 1;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 9200, -3000), "0.800");
    EXPECT_EQ(TextAt(*dc, 10200, -3000), "Grid A");
    EXPECT_EQ(TextAt(*dc, 600, -2800), "0   (at Foundation Interface)");
    // AASHTO 2017: no interface row, layer 1 right under the rule.
    a.m_designMethod = METHOD_STIFFNESS_2020;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 600, -2800), "1");
    EXPECT_EQ(TextAt(*dc, 3400, -1900), "  CDR");
    // Another kind than the four: "Metal strip" over the sliding columns.
    a.m_reinforcementKind = REINF_NONE;
    dc = Combined();
    EXPECT_EQ(TextAt(*dc, 1000, -1900), "Metal strip");
}

} // namespace
