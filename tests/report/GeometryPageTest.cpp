// The geometry and surcharge loads page: its text block by structure kind
// and inputs, and its drawing (scale, ground, guards against a design
// height of zero, zero slope runs and a level front slope).

#include "report/CQzView.h"
#include "report/input/GeometryDrawing.h"
#include "report/input/GeometryPage.h"

#include "PageTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using namespace reporttest;

class GeometryPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        CQzApp& a = theApp();
        // A 4.5 m simple wall on 0.5 m embedment, no surcharge, no loads.
        a.m_geometryKind = GEOMETRY_SIMPLE;
        a.m_wallHeight = 4.5;
        a.m_embedment = 0.5;
        a.m_backslopeRise = 0;
        a.m_runBackslopeAngle = 0;
        a.m_runBatter = 0;
        a.m_deadSurcharge = a.m_liveSurcharge = 0;
        a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 0;
        a.m_waterExists = 0;
        a.m_liveLoadTmaxOption = LIVE_TMAX_ALL;
        a.m_useEquivalentBackslopeI = 0;
        a.m_designMethod = METHOD_AASHTO_2002;
        a.m_frontSlopeKind = FRONT_HORIZONTAL_WALL;
        a.m_unitSystem = 0;
        a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
        a.m_mode = MODE_DESIGN;
        a.m_layoutLayerCount = 0;
    }
    void TearDown() override { ResetAppForTesting(); }
    static std::unique_ptr<fw::RecordingDC> Print() { return PrintWith(report::PrintGeometryAndLoadsPage); }
    static bool Has(const fw::RecordingDC& dc, std::string_view text) { return HasText(dc, text); }
    // A trapezoidal wall of `zones` zones: lengths 0.7, 0.55 and 0.4 of Hd,
    // bottoms at 13.5, 1.5 and 0.0 m.
    static void Trapezoidal(int zones)
    {
        CQzApp& a = theApp();
        a.m_geometryKind = GEOMETRY_COMPLEX;
        a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        a.m_trapClusterCount = zones;
        const double lengths[3] = {0.7, 0.55, 0.4}, bottoms[3] = {13.5, 1.5, 0.0};
        std::copy(std::begin(lengths), std::end(lengths), a.m_trapClusterMinLength);
        std::copy(std::begin(bottoms), std::end(bottoms), a.m_trapClusterBottom);
    }
    static int CountPolygons(const fw::RecordingDC& dc) { return dc.Count(fw::ItemKind::Polygon); }
    // Every device coordinate of the drawing lies near the page.
    static void ExpectAllOnPage(const fw::RecordingDC& dc)
    {
        for (const auto& item : dc.Items())
            for (const fw::Point& p : item.points) {
                EXPECT_LT(std::abs(p.x), 200000) << item.text;
                EXPECT_LT(std::abs(p.y), 200000) << item.text;
            }
    }
};

TEST_F(GeometryPage, SimpleWallWithoutLoadsInSI)
{
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 1200, -1000), "INPUT DATA:  Geometry and Surcharge loads  (of a SIMPLE STRUCTURE)");
    EXPECT_EQ(TextAt(*dc, 500, -1400), "Design height, Hd");
    EXPECT_EQ(TextAt(*dc, 3000, -1400), "[m]");
    const fw::RecordedItem* hd = dc->FindText("5.00");
    ASSERT_NE(hd, nullptr);
    EXPECT_NEAR(hd->points[0].x + hd->textWidth, 2800, 1); // right-aligned at 2800
    EXPECT_EQ(TextAt(*dc, 3800, -1400), "{ Embedded depth is E = 0.50 m, and height above top of finished");
    EXPECT_EQ(TextAt(*dc, 4000, -1600), "bottom grade is H = 4.50 m }");
    EXPECT_EQ(TextAt(*dc, 500, -1800), "Soil in front of wall is Horizontal.");
    EXPECT_EQ(TextAt(*dc, 500, -2200), "Batter,");
    EXPECT_EQ(TextAt(*dc, 1100, -2170), "\u03C9");
    EXPECT_EQ(TextAt(*dc, 1500, -2370), "\u03B2");
    EXPECT_EQ(TextAt(*dc, 500, -2600), "Backslope rise");
    EXPECT_EQ(TextAt(*dc, 4000, -2600), "Broken back equivalent angle, I = 0.00\u00B0  (see Fig. 25 in DEMO 82)");
    EXPECT_EQ(TextAt(*dc, 500, -3000), "U N I F O R M   S U R C H A R G E");
    EXPECT_EQ(TextAt(*dc, 500, -3200), "Uniformly distributed dead load is 0.0 [kPa]");
    EXPECT_EQ(dc->Count(fw::ItemKind::FillRect) - 6, 0); // no swatch: the six cells of the scale bar only
    EXPECT_EQ(TextAt(*dc, 1100, -7000), "DESIGNED REINFORCEMENT LAYOUT:");
    EXPECT_FALSE(Has(*dc, "OTHER EXTERNAL LOAD(S)"));
    EXPECT_EQ(TextAt(*dc, 2000, -13200), "SCALE:");
}

TEST_F(GeometryPage, ScaleFollowsTheHeight)
{
    // Hd = 5 m drawn 2000 twips high: 400 twips a metre; "[m]" after six
    // units at 2000 + 6 * 400 + 120 = 4520.
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 4520, -13600), "[m]");
    EXPECT_EQ(TextAt(*dc, 4400, -13600), "6");
    // The level backslope (angle below 0.0001) runs at the face top to x 11000.
    bool level = false;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Polygon && item.points.size() == 7)
            level = level || (item.points[2] == fw::Point{11000, 9500} && item.points[1] == fw::Point{3500, 9500});
    EXPECT_TRUE(level);

    struct Row {
        double H;
        int units;
        const char* last; // the last number of the scale
    };
    // 9.0 keeps the small scale; 9.1 runs to 10; a 4.5 m wall in feet is 14.8.
    const Row rows[] = {{9.0, 0, "6"}, {9.1, 0, "10"}, {4.5, 1, "10"}, {30.0, 0, "30"}};
    for (const Row& r : rows) {
        theApp().m_wallHeight = r.H;
        theApp().m_unitSystem = r.units;
        dc = Print();
        EXPECT_TRUE(Has(*dc, r.last)) << r.H;
        EXPECT_EQ(Has(*dc, "10"), std::string(r.last) != "6") << r.H;
        EXPECT_TRUE(Has(*dc, r.units ? "[ft]" : "[m]"));
    }
}

TEST_F(GeometryPage, SurchargeBeyondAHundredthPrintsWithItsSwatch)
{
    CQzApp& a = theApp();
    a.m_deadSurcharge = 10;
    a.m_liveSurcharge = 0.01;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 2000, -3200), "Uniformly distributed dead load is 10.0 [kPa]");
    EXPECT_EQ(dc->Count(fw::ItemKind::FillRect), 7); // swatch + six scale cells
    a.m_liveSurcharge = 0.011;
    dc = Print();
    EXPECT_EQ(TextAt(*dc, 2000, -3200), "Uniformly distributed dead load is 10.0 [kPa], and live load is 0.0 [kPa]");
}

TEST_F(GeometryPage, TitleAndStructureBlockByKind)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    struct Row {
        int kind;
        const char* title;
        const char* line; // a line only this kind prints
    };
    const Row rows[] = {
        {STRUCTURE_BRIDGE_ABUTMENT, "(of a BRIDGE ABUTMENT)", "ABUTMENT GEOMETRY  (On spread footing.)"},
        {STRUCTURE_SUPERIMPOSED, "(of SUPERIMPOSED wall)",
         "Offset of upper segment from lower one, Offset = 2.0 m,  Blackslope2 = 0.0 deg.  and Backslope rise, S2 = "
         "0.0 m."},
        {STRUCTURE_TRAPEZOIDAL, "(of TRAPEZOIDAL wall)", "Number of zones = 1"},
        {STRUCTURE_BACK_TO_BACK, "(of BACK to BACK wall)",
         "Distance between walls (Back to Back) = 20.0 m, and Reinforcement length, L = 7.0 m."},
    };
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_superOffset = 2;
    a.m_superBackslope2 = 0;
    a.m_superBackslopeRise2 = 0;
    a.m_trapClusterCount = 1;
    a.m_b2bDistanceW = 20;
    a.m_b2bReinfLength = 7;
    for (const Row& r : rows) {
        a.m_structureKind = r.kind;
        auto dc = Print();
        EXPECT_EQ(TextAt(*dc, 1200, -1000), std::string("INPUT DATA:  Geometry and Surcharge loads  ") + r.title);
        EXPECT_TRUE(Has(*dc, r.line)) << r.kind;
        ExpectAllOnPage(*dc);
    }
    // Superimposed: H = H1 + H2 + R2, R2 = min(tan(20 deg) * 2, 1.0) = 0.73.
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superH1 = 2.5;
    a.m_superH2 = 3.0;
    a.m_superBackslope2 = 20;
    a.m_superBackslopeRise2 = 1.0;
    EXPECT_TRUE(Has(*Print(), "bottom grade is H = 6.23 m, where H1 = 2.50 and H2 = 3.00 }"));
}

TEST_F(GeometryPage, TrapezoidalZonesBeyondTheCountPrintNA)
{
    Trapezoidal(1);
    auto dc = Print();
    const auto* head = dc->FindText("#2");
    ASSERT_NE(head, nullptr);
    const int headRow = -head->points[0].y;
    EXPECT_EQ(TextAt(*dc, 6000, headRow - 200), "N/A");
    EXPECT_EQ(TextAt(*dc, 7500, headRow - 200), "N/A");
    EXPECT_EQ(TextAt(*dc, 6000, headRow - 400), "N/A");
    EXPECT_EQ(TextAt(*dc, 7500, headRow - 400), "N/A");
    EXPECT_NE(dc->FindText("0.70"), nullptr);
}

// The last zone reaches down to the base, as the run takes it, whatever
// bottom its greyed field holds: two zones over the bottoms 13.5 and 1.5 m
// print zone 2 at 0.00, and three zones with a bottom of 2.5 m left in the
// third print it at 0.00 too; the zones' outline ends on the base line it
// starts from.
TEST_F(GeometryPage, TheLastZoneEndsAtTheBase)
{
    CQzApp& a = theApp();
    for (int zones : {2, 3}) {
        SCOPED_TRACE(zones);
        Trapezoidal(zones);
        a.m_trapClusterBottom[2] = 2.5;
        auto dc = Print();
        const auto* elevation = dc->FindText("Elevation of Zone:");
        ASSERT_NE(elevation, nullptr);
        const int y = elevation->points[0].y;
        const int head = zones == 2 ? 6000 : 7500;
        const fw::RecordedItem* last = nullptr;
        for (const auto& item : dc->Items())
            if (item.kind == fw::ItemKind::Text && item.points[0].y == y && std::abs(item.rect.right - (head + 250)) <= 1)
                last = &item;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text, "0.00");
        // The zones' staircase: from the base at the face, eight points.
        const fw::RecordedItem* outline = nullptr;
        for (const auto& item : dc->Items())
            if (item.kind == fw::ItemKind::Polyline && item.points.size() == 8) outline = &item;
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->points.back().y, outline->points.front().y);
    }
}

// "Normalized total length (Li/Hd), of Zone:" from x 1000 ends near x 4180
// in the body font; zone 1's "0.7" (now "0.70"), right-aligned at 3750 under "#1" at
// 3500, was written across its "of". The three columns stand 1000 further
// right, clear of the label, each value ending 250 past its heading.
TEST_F(GeometryPage, TrapezoidalZoneValuesStandClearOfTheirLabels)
{
    CQzApp& a = theApp();
    Trapezoidal(3);
    for (int units : {UNITS_SI, UNITS_IMPERIAL}) {
        a.m_unitSystem = units;
        auto dc = Print();
        const auto* label = dc->FindText("Normalized total length (Li/Hd), of Zone:");
        const auto* elevation = dc->FindText("Elevation of Zone:");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(elevation, nullptr);
        const int row = label->points[0].y;
        const int heads[3] = {4500, 6000, 7500};
        const char* names[3] = {"#1", "#2", "#3"};
        // Ratios 0.70, 0.55 (once printed to one decimal, as 0.6) and 0.40;
        // bottoms 13.50, 1.50 and 0.00 m, or 13.5 x 3.28084 = 44.29,
        // 1.5 x 3.28084 = 4.92 and 0.00 ft.
        const char* lengths[3] = {"0.70", "0.55", "0.40"};
        const char* bottoms[2][3] = {{"13.50", "1.50", "0.00"}, {"44.29", "4.92", "0.00"}};
        for (int k = 0; k < 3; ++k) {
            const auto* head = dc->FindText(names[k]);
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->points[0].x, heads[k]);
            for (const auto& [text, y] : {std::pair{lengths[k], row}, std::pair{bottoms[units][k], row + 200}}) {
                const fw::RecordedItem* value = nullptr;
                for (const auto& item : dc->Items())
                    if (item.kind == fw::ItemKind::Text && item.text == text && item.points[0].y == y) value = &item;
                ASSERT_NE(value, nullptr) << text;
                EXPECT_NEAR(value->rect.right, heads[k] + 250, 1) << text;
                EXPECT_GT(value->rect.left, (y == row ? label : elevation)->rect.right + 100) << text;
            }
        }
    }
}

TEST_F(GeometryPage, LoadLines)
{
    CQzApp& a = theApp();
    // A strip flag with all strips at zero prints the heading and no strip.
    a.m_hasStripLoad = 1;
    for (int k = 0; k < 3; ++k) a.m_stripPvDead[k] = a.m_stripPvLive[k] = 0;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "OTHER EXTERNAL LOAD(S)"));
    for (const auto& t : dc->Texts()) EXPECT_EQ(t.find("Strip Load"), std::string::npos) << t;

    // Contact pressures print Qv, yet the test that shows a strip is Pv-d + Pv-l.
    a.m_stripPvDead[1] = 5;
    a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    a.m_stripQvDead[1] = 4;
    a.m_stripQvLive[1] = 2;
    a.m_stripB[1] = 1.5;
    a.m_stripD[1] = 2;
    a.m_stripY[1] = 0;
    // A point load prints with its flag, whatever its value.
    a.m_hasPointLoad = 1;
    a.m_pointPv = 0;
    a.m_pointD = 3;
    a.m_hasHorizontalLoad = 1;
    a.m_horizPh[0] = 10;
    a.m_horizPh[1] = 0;
    a.m_horizZh[0] = 0.5;
    a.m_horizLb[0] = 1;
    dc = Print();
    EXPECT_TRUE(Has(*dc, "[S2]      Strip Load, Qv-d = 4.0 and Qv-l = 2.0 [kPa]."));
    EXPECT_TRUE(Has(*dc, "Footing width, b=1.5 [m].  Distance of center of footing from wall face, d = 2.0 [m] @ "
                         "depth of 0.0 [m] below soil surface."));
    EXPECT_TRUE(Has(*dc, "[P]     Point Load, Pv'=0.0 [kN], located at a distance from wall face of d = 3.0 [m]"));
    EXPECT_TRUE(Has(*dc, "[H1]     Horizontal Load, Ph = 10.0 [kN/m], acting at a depth of Zh = 0.5 [m] and at a "
                         "distance of  Lb = 1.0 [m]."));
    EXPECT_FALSE(Has(*dc, "[H2]"));
    // Symbols: "[S2]", "[P]" and "[H]" in the drawing.
    EXPECT_TRUE(Has(*dc, "[P]") && Has(*dc, "[H]"));
}

TEST_F(GeometryPage, AbutmentOnPilesPrintsNoVerticalLoadNorEccentricity)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutFoundation = ABUT_ON_PILES;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutHasHorizontalLoad = 1;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "ABUTMENT GEOMETRY  (On pile foundation.)"));
    EXPECT_TRUE(Has(*dc, "[H]     Horizontal Load, Ph = 5.0 [kN/m]."));
    for (const auto& t : dc->Texts()) {
        EXPECT_EQ(t.find("Vertical Dead Load"), std::string::npos);
        EXPECT_EQ(t.find("Eccentricity"), std::string::npos);
    }
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_abutEf = 0.125;
    dc = Print();
    EXPECT_TRUE(Has(*dc, "Eccentricity of spread footing ef = 0.1250 [m] (given)."));
    EXPECT_TRUE(Has(*dc, "[S]"));
}

// AASHTO 2017-2020, an abutment on a spread footing: the page prints the
// ef the run spreads the seat load with, derived from the footing as it
// stands, not the field of another method family (-0.0902 left in the
// ASD field by the abutment dialog before the seat load changed):
//   bf 2, b 0.5, fw 0.4, fh 0.3, t 0.5, h' 1 m; fill 18 kN/m3, phi 30 deg;
//   Pv-d 50 kN/m, Ph 10 kN/m; gamma EH = ES = 1.5, LS 1.75; no surcharge.
//   Ka = tan^2(45 - 15) = 1/3
//   V = 1.5 x 50 + 0.0002 = 75.0002 kN/m
//   PEH = 0.5 x 18 x 1^2 x 1/3 x 1.5 = 4.5 kN/m;  PH = 1.5 x 10 = 15 kN/m
//   x = (2 - 0.5 - 0.2) - ((0.3 + 0.5) x 15 + 4.5 x 1/3) / 75.0002 = 1.1200005 m
//   ef = 2 / 2 - 1.1200005 = -0.1200005 m, shown as the dialog rounds it:
//   trunc(-1200.005 + 0.5) / 10000 = -0.1199 m.
// The stiffness method alike; FHWA-NHI-10-024 prints the user's own.
TEST_F(GeometryPage, AbutmentEccentricityIsTheOneTheRunTakes)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutHasHorizontalLoad = 1;
    a.m_abutBf = 2.0;
    a.m_abutB = 0.5;
    a.m_abutFw = 0.4;
    a.m_abutFh = 0.3;
    a.m_abutT = 0.5;
    a.m_abutHPrime = 1.0;
    a.m_abutPvDead = 50.0;
    a.m_abutPvLive = 0.0;
    a.m_abutPh = 10.0;
    a.m_gammaAbutmentFill = 18.0;
    a.m_phiAbutmentFill = 30.0;
    a.m_lfEhStatic = a.m_lfEsStatic = 1.5;
    a.m_lfLsStatic = 1.75;
    a.m_abutDeadSurcharge = a.m_abutLiveSurcharge = 0.0;
    a.m_abutEfAsd = -0.0902;
    a.m_abutEfLrfd = -0.0902;
    for (int method : {METHOD_AASHTO_2017, METHOD_STIFFNESS_2020}) {
        SCOPED_TRACE(method);
        a.m_designMethod = method;
        auto dc = Print();
        EXPECT_TRUE(Has(*dc, "Eccentricity of spread footing ef = -0.1199 [m] (calculated)."));
    }
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_abutEf = 0.125;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "Eccentricity of spread footing ef = 0.1250 [m] (given)."));
}

TEST_F(GeometryPage, ImperialPlainLabels)
{
    CQzApp& a = theApp();
    a.m_unitSystem = 1;
    a.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "Uniformly distributed dead load is 0.0 [lb/ft^2]"));
    EXPECT_TRUE(Has(*dc, "Broken back equivalent angle, I = 0.00deg. (see Fig. 25 in DEMO 82)"));
    a.m_unitSystem = 0;
    dc = Print();
    EXPECT_TRUE(Has(*dc, "Uniformly distributed dead load is 0.0 [kPa]"));
    EXPECT_TRUE(Has(*dc, "Broken back equivalent angle, I = 0.00deg. (see Fig. 25 in DEMO 82)"));
}

TEST_F(GeometryPage, BetaNoteKeepsTheLinesBelowInPlace)
{
    theApp().m_useEquivalentBackslopeI = 1;
    auto dc = Print();
    EXPECT_EQ(TextAt(*dc, 4000, -2800), "In Internal Stability, the user specified Beta=I in assessing ");
    EXPECT_EQ(TextAt(*dc, 6000, -3000), "the inclination of the internal failure plane.");
    EXPECT_EQ(TextAt(*dc, 500, -3000), "U N I F O R M   S U R C H A R G E");
}

TEST_F(GeometryPage, DrawingGuards)
{
    CQzApp& a = theApp();
    // No design height: the text prints, the drawing is left out.
    a.m_wallHeight = 0;
    a.m_embedment = 0;
    auto dc = Print();
    EXPECT_TRUE(Has(*dc, "Design height, Hd"));
    EXPECT_EQ(CountPolygons(*dc), 0);
    EXPECT_FALSE(Has(*dc, "SCALE:"));

    // A band that starts beyond x 11000 (an abutment with d >= 3.75 Hd) has
    // a zero run: it ends where it starts.
    a.m_wallHeight = 4.5;
    a.m_embedment = 0.5;
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutD = 20;
    a.m_abutH = 4.5;
    a.m_abutDeadSurcharge = 10;
    dc = Print();
    ExpectAllOnPage(*dc);
    EXPECT_EQ(report::GeometryDrawing::GroundPoint(11500, -9000, 0, 0), (fw::Point{11500, -9000}));

    // Methods 5 and 6 with a sloping front at 0 degrees: drawn level.
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_frontSoilSloping = 1;
    a.m_frontSlopeAngle = 0;
    a.m_frontSlopeHs = 1;
    a.m_frontBenchBs = 1;
    dc = Print();
    ExpectAllOnPage(*dc);
    bool found = false;
    for (const auto& item : dc->Items())
        if (item.kind == fw::ItemKind::Polygon && item.points.size() == 22) {
            found = true;
            EXPECT_EQ(item.points[20].y, item.points[19].y); // foot of the slope at the bench's level
            EXPECT_EQ(item.points[21].y, item.points[19].y);
        }
    EXPECT_TRUE(found);
}

} // namespace
