// The reinforcement page: the ANALYSIS and DESIGN rows by reinforcement
// family and number of types, the line where each layout leaves the
// counter (the chart follows four rows below), and the K/Ka table and chart.

#include "report/CQzView.h"
#include "report/input/ReinforcementPage.h"

#include "PageTestSupport.h"
#include "PrintedPageCheck.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

namespace {

using namespace reporttest;

constexpr const char* kChartTitle = "Variation of Lateral Earth Pressure Coefficient With Depth";

class ReinforcementPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_mode = MODE_ANALYSIS;
        a.m_designMethod = METHOD_AASHTO_2017;
        a.m_reinforcementKind = REINF_GEOGRID;
        a.m_geometryKind = GEOMETRY_SIMPLE;
        a.m_ncmaActive = 0;
        a.m_unitSystem = 0;
        a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
        a.m_interactionValueSource = INTERACTION_USER_VALUES;
        a.m_geoLastTypeAnl = a.m_geoLastType = 0;
        a.m_metalLastTypeAnl = a.m_metalLastType = 0;
        a.m_internalMethod = INTERNAL_SIMPLIFIED;
        a.m_strapFStarSource = 0;
        for (int k = 0; k < 5; ++k) a.m_geosynFStarCoefAnl[k] = a.m_geosynFStarCoef[k] = 0.8;
    }
    void TearDown() override { ResetAppForTesting(); }
    static std::unique_ptr<fw::RecordingDC> Print() { return PrintWith(report::PrintReinforcementPage); }
    // Columns #2 to #5 holding "N/A" on a row.
    static int NAsOnRow(const fw::RecordingDC& dc, int row)
    {
        int n = 0;
        for (int k = 2; k <= 5; ++k) n += TextAt(dc, 4600 + 1000 * (k - 1), -200 * row) == "N/A";
        return n;
    }
    static int ChartTitleRow(const fw::RecordingDC& dc)
    {
        for (const auto& item : dc.Items())
            if (item.kind == fw::ItemKind::Text && item.text.rfind(kChartTitle, 0) == 0) return item.points[0].y / 200;
        return -1;
    }
};

TEST_F(ReinforcementPage, AnalysisGeosyntheticOfOneType)
{
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "INPUT DATA:  Geogrids");
    EXPECT_EQ(TextAt(*dc, 1200, -1200), "(Analysis)");
    EXPECT_EQ(TextAt(*dc, 700, -2050), "D  A  T  A");
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(TextAt(*dc, 4600 + 1000 * (k - 1), -2250), "type #" + std::to_string(k));
    EXPECT_EQ(TextAt(*dc, 600, -13 * 200), "Tult  [kN/m]");
    EXPECT_EQ(TextAt(*dc, 600, -17 * 200), "CDR for strength");
    EXPECT_EQ(TextAt(*dc, 4600, -17 * 200), "N/A");
    EXPECT_EQ(TextAt(*dc, 600, -21 * 200), "Pullout resistance factor, F*");
    EXPECT_EQ(TextAt(*dc, 4600, -21 * 200), "0.80\u00B7tan");
    EXPECT_EQ(TextAt(*dc, 5250, -21 * 200 + 30), "\u03C6");
    // With default values chosen the page prints those the run computes
    // with, a geogrid's 0.667 tan(phi) under this method, not the 0.8 the
    // project keeps for the user's own.
    theApp().m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    EXPECT_EQ(TextAt(*Print(), 4600, -21 * 200), "0.67\u00B7tan");
    theApp().m_interactionValueSource = INTERACTION_USER_VALUES;
    // "N/A" beside type #1 only on the RFc and F* rows.
    for (int row = 13; row <= 22; ++row) EXPECT_EQ(NAsOnRow(*dc, row), row == 16 || row == 21 ? 4 : 0) << row;
    EXPECT_EQ(ChartTitleRow(*dc), 26);

    // The stiffness method adds the stiffness row and moves the rest down.
    theApp().m_designMethod = METHOD_STIFFNESS_2020;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -14 * 200), "Adjusted Reinf. Stiffness: J = J(2%) x Rc [kN/m]");
    EXPECT_EQ(NAsOnRow(*dc, 17), 4);
    EXPECT_EQ(NAsOnRow(*dc, 22), 4);
}

// The heads "type #1" to "type #5" stand at -2250, the tails of their y
// and p reaching to -2250 - 169 - 42 = -2461; the rule under them at -2450
// (-2440 to -2460 with its 20-twip pen) ran through them on every report.
// It now stands 50 twips below line 12, at -2500, as the rule above the
// heads stands 50 below line 9.
TEST_F(ReinforcementPage, RuleUnderTheTypeHeadsClearOfTheirLetters)
{
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN})
        for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", reinforcement " + std::to_string(kind));
            theApp().m_mode = mode;
            theApp().m_reinforcementKind = kind;
            auto dc = Print();
            std::vector<int> rules;
            for (const auto& item : dc->Items())
                if (item.kind == fw::ItemKind::Line && item.pen.width == 20 && item.points[0].x == 600 &&
                    item.points[1].x == 9400)
                    rules.push_back(-item.points[0].y);
            ASSERT_GE(rules.size(), 2u);
            EXPECT_EQ(rules[0], -1850);
            EXPECT_EQ(rules[1], -2500);

            const auto printed = PrintAt(kPrinterDpi, report::PrintReinforcementPage);
            EXPECT_EQ(kolv::test::RulesThroughWords(*printed), std::vector<std::string>{});
        }
}

TEST_F(ReinforcementPage, ExperimentalFStarAndCoefficientsAboveOne)
{
    CQzApp& a = theApp();
    a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
    a.m_geoLastTypeAnl = 1; // two types
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -21 * 200), "Pullout resistance factor, F*:   SEE NEXT PAGE");
    EXPECT_EQ(TextAt(*dc, 4600, -21 * 200), "<none>");
    EXPECT_EQ(TextAt(*dc, 5600, -21 * 200), "<none>");
    EXPECT_EQ(NAsOnRow(*dc, 21), 3);
    // A coefficient above one in a slot beyond the types in use turns the label.
    a.m_geosynFStarCoefAnl[4] = 1.01;
    EXPECT_EQ(TextAt(*Print(), 600, -21 * 200), "Pullout resistance factor, F*  (Value in excess of 1.)");
    a.m_geosynFStarCoefAnl[4] = 1.0;
    EXPECT_EQ(TextAt(*Print(), 600, -21 * 200), "Pullout resistance factor, F*:   SEE NEXT PAGE");
}

TEST_F(ReinforcementPage, AnalysisMetalOfOneTypeShowsNAOnEveryValueRow)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_unitSystem = 1;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -13 * 200), "Yield strength of steel, Fy  [kips/in^2]");
    EXPECT_EQ(TextAt(*dc, 600, -16 * 200), "Design cross section area, Ac  [in^2]");
    EXPECT_EQ(TextAt(*dc, 600, -20 * 200), "Friction angle along reinforcement-soil interface,");
    EXPECT_EQ(TextAt(*dc, 1400, -22 * 200), "@ 19.7 ft or below");
    for (int row : {13, 14, 15, 16, 17, 18, 21, 22, 24, 25, 26}) EXPECT_EQ(NAsOnRow(*dc, row), 4) << row;
    for (int row : {19, 20, 23}) EXPECT_EQ(NAsOnRow(*dc, row), 0) << row;
    EXPECT_EQ(TextAt(*dc, 600, -26 * 200), "Scale-effect correction factor,");
    EXPECT_EQ(TextAt(*dc, 700, -(26 + 4 + 3 + 1) * 200), "   0 ft"); // chart table in feet
}

TEST_F(ReinforcementPage, DesignLayoutsLeaveTheCounterWhereTheChartFollows)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    struct Row {
        int kind, spacing, strap, surface;
        int lastRow;       // the row the counter is left on
        const char* label; // the text on the alpha row or the last row
        int labelRow;
    };
    const Row rows[] = {
        {REINF_GEOGRID, SPACING_MULTIPLE, 0, 0, 21, "Scale-effect correction factor,", 22},
        {REINF_GEOTEXTILE, SPACING_EQUAL_SINGLE, 1, 0, 26, "Scale-effect correction factor,", 26},
        {REINF_METAL_MAT, SPACING_MULTIPLE, 0, 0, 28, "Friction angle along reinforcement-soil interface,", 22},
        {REINF_METAL_STRIP, SPACING_MULTIPLE, 0, STEEL_STRIP_SMOOTH, 28, "Smooth steel strips.", 20},
        {REINF_METAL_STRIP, -1, 0, STEEL_STRIP_RIBBED, 29, "Ribbed steel strips.", 20},
        {REINF_METAL_MAT, SPACING_OPTIMAL_SINGLE, 0, 0, 27, "Friction angle along reinforcement-soil interface,", 21},
        {REINF_METAL_STRIP, SPACING_EQUAL_SINGLE, 0, STEEL_STRIP_SMOOTH, 28, "Scale-effect correction factor,", 28},
        {REINF_METAL_STRIP, SPACING_EQUAL_SINGLE, 0, STEEL_STRIP_RIBBED, 29, "Scale-effect correction factor,", 29},
    };
    for (const Row& r : rows) {
        a.m_reinforcementKind = r.kind;
        a.m_spacingOption = r.spacing;
        a.m_strapFStarSource = r.strap;
        a.m_steelStripSurface = r.surface;
        auto dc = Print();
        SCOPED_TRACE(testing::Message() << r.kind << " " << r.spacing << " " << r.strap << " " << r.surface);
        EXPECT_EQ(ChartTitleRow(*dc), r.lastRow + 4);
        EXPECT_EQ(TextAt(*dc, 600, -200 * r.labelRow), r.label);
    }
    // The strap layout: chart title on row 30, box bottom on 44 (grid line).
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_strapFStarSource = 1;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_strapDepthZ[0][0] = 1;
    a.m_strapDepthZ[0][1] = 3;
    a.m_unitSystem = 1;
    auto dc = Print();
    EXPECT_EQ(ChartTitleRow(*dc), 30);
    EXPECT_EQ(TextAt(*dc, 2600, -22 * 200), "at z = 0.00 ft.");
    EXPECT_EQ(TextAt(*dc, 2600, -23 * 200), "at z = 3.28 ft.");
    EXPECT_EQ(TextAt(*dc, 2600, -25 * 200), "at z = 19.69 ft.");
    EXPECT_EQ(TextAt(*dc, 5300, -22 * 200 + 30), "\u03C6");
    bool bottom = false;
    for (const auto& item : dc->Items())
        bottom = bottom || (item.kind == fw::ItemKind::Line && item.points[0] == fw::Point{6000, 44 * 200} &&
                            item.points[1] == fw::Point{9000, 44 * 200});
    EXPECT_TRUE(bottom);
}

TEST_F(ReinforcementPage, DesignColumnsBySingleOrMultipleTypes)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_geoLastType = 3; // ignored by a single type
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1200), "(Equally spaced single type reinforcement)");
    for (int row = 13; row <= 18; ++row) EXPECT_EQ(NAsOnRow(*dc, row), 4) << row;
    EXPECT_EQ(NAsOnRow(*dc, 21), 0);
    EXPECT_EQ(TextAt(*dc, 4600, -17 * 200), "1.00"); // CDR for strength

    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_geoLastType = 0;
    dc = Print();
    for (int row = 13; row <= 22; ++row) EXPECT_EQ(NAsOnRow(*dc, row), row == 16 || row == 21 ? 4 : 0) << row;

    // Metal, CDR method: "1.000" and "1.00" (several types), "1.000" twice (one).
    a.m_reinforcementKind = REINF_METAL_STRIP;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 4600, -14 * 200), "1.000");
    EXPECT_EQ(TextAt(*dc, 4600, -15 * 200), "1.00");
    a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 4600, -15 * 200), "1.000");
    EXPECT_EQ(TextAt(*dc, 4600, -17 * 200), "Varies");
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_metalStrengthFactorStrips = 0.55;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 4600, -14 * 200), "0.550");
    EXPECT_EQ(TextAt(*dc, 4600, -15 * 200), "1.82");
}

TEST_F(ReinforcementPage, DepthNoteOnlyForMetalAbutmentsOnSpreadFootings)
{
    CQzApp& a = theApp();
    a.m_mode = MODE_DESIGN;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_depthFromRoadway = 1;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 600, -30 * 200),
              "Note: Z for calculating K/Ka and F* is measured from roadway surface (FHWA-NHI-10-024).");
    a.m_abutFoundation = ABUT_ON_PILES;
    EXPECT_EQ(TextAt(*Print(), 600, -30 * 200), "<none>");
}

TEST_F(ReinforcementPage, ChartProfiles)
{
    CQzApp& a = theApp();
    // Geogrid with the default profile: 1.00 throughout, the curve at x 7000.
    auto dc = Print();
    const int h = ChartTitleRow(*dc) + 3;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(TextAt(*dc, 1850, -200 * (h + 1 + k)), "1.00") << k;
    EXPECT_EQ(TextAt(*dc, 1700, -200 * h + 100), "K / Ka");
    const fw::RecordedItem* red = nullptr;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Polyline && item.pen.color == fw::RGB(255, 0, 0)) red = &item;
    ASSERT_NE(red, nullptr);
    for (const auto& p : red->points) EXPECT_EQ(p.x, 7000);
    EXPECT_EQ(red->points.back().y, 200 * (h + 11));

    // Metal strips, Coherent Gravity, phi 34 deg: 1 + sin 34 = 1.559, down
    // by 0.0932 a metre: 1.56 1.47 1.37 1.28 1.19 1.09 1.00.
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    a.m_phiReinforced = 34;
    dc = Print();
    EXPECT_NE(dc->FindText("Variation of Lateral Earth Pressure Coefficient With Depth (Coherent Mass)"), nullptr);
    const int h2 = ChartTitleRow(*dc) + 3;
    const char* expected[] = {"1.56", "1.47", "1.37", "1.28", "1.19", "1.09", "1.00"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(TextAt(*dc, 1850, -200 * (h2 + 1 + k)), expected[k]) << k;

    // Metal mats, method 5, simplified, AASHTO pullout: the second profile
    // in blue from 5950 + 1700 = 7650 to 5950 + 1200 = 7150.
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    dc = Print();
    EXPECT_NE(dc->FindText("K / Ka (Note 1)"), nullptr);
    EXPECT_NE(dc->FindText("Note 2:  Used to calculate Tmax for pullout"), nullptr);
    const fw::RecordedItem* blue = nullptr;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Polyline && item.pen.color == fw::RGB(0, 0, 255) && item.pen.width > 1)
            blue = &item;
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->points.front().x, 7650);
    EXPECT_EQ(blue->points[6].x, 7150);
    a.m_designMethod = METHOD_FHWA_NHI_10_024; // one column
    dc = Print();
    EXPECT_EQ(dc->FindText("K / Ka (Note 1)"), nullptr);
    EXPECT_NE(dc->FindText("K / Ka"), nullptr);

    // The stiffness method: 1.00 at every depth whatever the reinforcement.
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_krKaMetalGrid[0] = 2.5;
    dc = Print();
    const int h3 = ChartTitleRow(*dc) + 3;
    EXPECT_EQ(TextAt(*dc, 1850, -200 * (h3 + 1)), "1.00");
}

} // namespace
