// The slope-program file, line by line: a simple SI wall worked by hand,
// the soil boundaries of every geometry, the percentages and coverage
// ratios of both screens, zero divisors, units and texts.

#include "export/slope/CPelroFile.h"

#include "export/slope/PelroFixture.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace pelro::test;

// What the ANALYSIS screen hands for it: L = 4.0 m, level ground in front
// (D = 0, F = 1), SI.
PelroScreen AnalysisScreen(double maxLength = 4.0)
{
    PelroScreen s;
    s.design = false;
    s.maxLength = maxLength;
    s.frontSlopeH = 0.0;
    s.frontSlopeExtent = 1.0;
    s.fLength = 1.0;
    return s;
}

class PelroFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        SimpleWall(theApp());
    }
    void TearDown() override { ResetAppForTesting(); }
};

// The whole file of the simple wall, worked by hand:
// - boundary 1: (-F, E-D) = (-1, 0.5), (-0.01, 0.5), (0, 0), top of the face
//   (xt + 0.01, Ht) = (0.01, 5), end of the (flat) backslope (0.02, 5);
// - boundary 2: the same three, (L + 0.01, 0) = (4.01, 0), (L + 0.02, 5),
//   xs = 0 <= L: (L + 0.03, 5) and (L + 1.03, 5);
// - type 2's interaction ratio tan 30 / tan 34 = 0.57735 / 0.67451 = 0.856;
// - layer 1: min(30, 25, 40) = 25 kN/m, 25 x 1.2 x 1.1 x 1.5 / 50 = 0.99:
//   99 %; layer 2: min(20, 60, 50) / 80 = 0.25: 25 %;
// - X0 = 0.01: surcharge from 0.01 to 1000.01, strip loads at D + 0.01.
TEST_F(PelroFile, SimpleSiWallByHand)
{
    const std::vector<std::string> expected = {
        "4S    Number of Soils",
        "5        20.000    34.000     0.000   Reinforced Soil",
        "7        19.000    30.000     0.000   Retained Soil",
        "3        18.000    28.000     5.000   Foundation Soil",
        "    -1.000     0.500  Layer #1",
        "    -0.010     0.500",
        "     0.000     0.000",
        "     0.010     5.000",
        "     0.020     5.000",
        "    -1.000     0.500  Layer #2",
        "    -0.010     0.500",
        "     0.000     0.000",
        "     4.010     0.000",
        "     4.020     5.000",
        "     4.030     5.000",
        "     5.030     5.000",
        "    -1.000     0.500  Layer #3",
        "    -0.010     0.500",
        "     0.000     0.000",
        "   2   2   1  ReinfNum/Types/Material",
        "     50.00      1.10      1.20      1.50      1.00  Grid A",
        "      1.00      0.00      0.80      0.80  Grid A",
        "     80.00      1.00      1.00      1.00      1.00  Grid B",
        "      0.86      0.00      0.80      0.80  Grid B",
        "      0.50      4.00         1        99      1.00    Elevation, Length, Type, percent, Rc",
        "      2.50      4.00         2        25      1.00",
        "         1     0.100  NO Seismicity",
        "    10.000     0.010  1000.010  Q1-dead, X-start, X-end",
        "         1 Strip Load: 1=Yes, 0=NO",
        "     1.000     1.010    10.000    10.000",
        "     1.000     2.010     0.000     0.000",
        "     1.000     3.010     0.000     0.000",
        "     0.000         1  ROR, 0=Demo/1=Comprehensive",
        "1984",
        "North wall",
        "1985",
        "P-7",
        "A",
        "City",
        "12+50",
        "Line one",
        "Line two",
        "1986",
        "0    Phreatic line does not exist",
        "     0.000     0.000",
        "     0.000     0.000",
    };
    CPelroFile file(theApp(), AnalysisScreen());
    const std::string text = file.Write();
    EXPECT_EQ(Lines(text), expected);
    // 24 + K1 + K2 + K3 + 2T + N lines, and one for the line break of the
    // description: 24 + 5 + 7 + 3 + 4 + 2 + 1.
    EXPECT_EQ(expected.size(), 46u);
    // A second export of the same state writes the same bytes.
    CPelroFile again(theApp(), AnalysisScreen());
    EXPECT_EQ(again.Write(), text);
}

// Imperial: "4E", unit weights x 6.365627, lengths x 3.28084, pressures x
// 20.8846, forces per length x 68.519.
TEST_F(PelroFile, ImperialUnitsConvertEveryQuantity)
{
    CQzApp& a = theApp();
    a.m_unitSystem = UNITS_IMPERIAL;
    PelroScreen s = AnalysisScreen();
    s.fLength = 3.28084;
    CPelroFile file(a, s);
    const std::vector<std::string> lines = Lines(file.Write());
    ASSERT_EQ(lines.size(), 46u);
    EXPECT_EQ(lines[0], "4E    Number of Soils");
    // 20 x 6.365627 = 127.313; 5 kPa x 20.8846 = 104.423 lb/ft2.
    EXPECT_EQ(lines[1], "5       127.313    34.000     0.000   Reinforced Soil");
    EXPECT_EQ(lines[3], "3       114.581    28.000   104.423   Foundation Soil");
    // (4.02, 5.0) m = (13.189, 16.404) ft.
    EXPECT_EQ(lines[13], "    13.189    16.404");
    // Tult 50 kN/m x 68.519 = 3425.95 lb/ft.
    EXPECT_EQ(lines[20], "   3425.95      1.10      1.20      1.50      1.00  Grid A");
    // Elevation 2.5 m = 8.20 ft, length 4 m = 13.12 ft.
    EXPECT_EQ(lines[25], "      8.20     13.12         2        25      1.00");
    // 10 kPa = 208.846; X0 = 0.01 m = 0.033 ft, + 1000 in the written unit.
    EXPECT_EQ(lines[27], "   208.846     0.033  1000.033  Q1-dead, X-start, X-end");
    // Strip 1: b 1 m = 3.281 ft at 1.01 m = 3.314 ft, 10 kN/m = 685.190
    // lb/ft, 10 kPa = 208.846 lb/ft2.
    EXPECT_EQ(lines[29], "     3.281     3.314   685.190   208.846");
}

// Counts of two digits leave three blanks: a trapezoidal wall has 11
// points on boundary 2.
TEST_F(PelroFile, TwoDigitCountKeepsItsColumn)
{
    CQzApp& a = theApp();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    CPelroFile file(a, AnalysisScreen());
    const std::vector<std::string> lines = Lines(file.Write());
    EXPECT_EQ(lines[1].substr(0, 5), "5    ");
    EXPECT_EQ(lines[2].substr(0, 5), "11   ");
    EXPECT_EQ(lines[2].substr(5, 10), "    19.000");
}

struct GeometryCase {
    const char* name;
    bool design;
    void (*setup)(CQzApp&);
    double maxLength;
    std::vector<CPelroFile::Point> b1, b2, b3;
    double x0;
};

// Each geometry's boundaries worked by hand from its fixture (E = 0.5 m,
// level ground in front: the first three points of every boundary are
// (-1, 0.5), (-0.01, 0.5), (0, 0)).
const CPelroFile::Point kP1{-1.0, 0.5}, kP2{-0.01, 0.5}, kP3{0.0, 0.0};

void Abutment(CQzApp& a)
{
    // H 4.5 (Ht 5.0), back footing d = 2.0 m from the face, h' = 1.0 m high.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    a.m_abutH = 4.5;
    a.m_abutD = 2.0;
    a.m_abutHPrime = 1.0;
}

void Superimposed(CQzApp& a)
{
    // Lower wall 2.0 (Y0 = 2.5), upper wall H1 = 2.5 set back a = 1.0;
    // no slope between them (S2 = 0, x2 = 0, Y2 = Y0); above the upper
    // wall S1 = 1.0 at 45 deg: x1 = 1 / tan(45.0001) = 0.999997.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_SUPERIMPOSED;
    a.m_superH2 = 2.0;
    a.m_superH1 = 2.5;
    a.m_superOffset = 1.0;
    a.m_superBackslopeRise2 = 0.0;
    a.m_superBackslope2 = 0.0;
    a.m_superBackslopeRise1 = 1.0;
    a.m_superBackslope1 = 45.0;
}

void SuperimposedFlatShort(CQzApp& a)
{
    // As above without a backslope over the upper wall (S1 = 0, x1 = 0)
    // and layers no longer than 0.005 m: the rise over the run is 0/0.
    Superimposed(a);
    a.m_superBackslopeRise1 = 0.0;
}

void Trapezoidal(CQzApp& a)
{
    // H 4.5 (Ht 5.0); clusters 0.7, 0.55, 0.4 Ht = 3.5, 2.75, 2.0; bottoms
    // z1 = 3.0, z2 = 1.0; backslope 1.0 m at 45 deg: xs = 1.0 > L = 0.5.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_TRAPEZOIDAL;
    a.m_trapH = 4.5;
    a.m_trapClusterMinLength[0] = 0.7;
    a.m_trapClusterMinLength[1] = 0.55;
    a.m_trapClusterMinLength[2] = 0.4;
    a.m_trapClusterBottom[0] = 3.0;
    a.m_trapClusterBottom[1] = 1.0;
    a.m_trapBackslopeRise = 1.0;
    a.m_runBackslopeAngle = 45.0;
}

// The same wall in fewer clusters, the bottoms of three remaining: the
// last cluster reaches down to the base.
void TrapezoidalInTwoClusters(CQzApp& a)
{
    Trapezoidal(a);
    a.m_trapClusterCount = 2;
}
void TrapezoidalInOneCluster(CQzApp& a)
{
    Trapezoidal(a);
    a.m_trapClusterCount = 1;
}

void BackToBack(CQzApp& a)
{
    // H 4.5 (Ht 5.0), W = 10 m between the faces.
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_b2bH = 4.5;
    a.m_b2bDistanceW = 10.0;
}

const GeometryCase kGeometries[] = {
    // The step of the back footing at x = d = 2 with height h' = 1, as the
    // drawings show it; the ANALYSIS screen has one point more.
    {"abutment analysis", false, Abutment, 4.0,
     {kP1, kP2, kP3, {0.01, 5.0}, {2.01, 5.0}, {2.02, 5.0}, {2.03, 6.0}},
     {kP1, kP2, kP3, {4.0, 0.0}, {4.01, 5.0}, {4.03, 6.0}, {5.03, 6.0}},
     {kP1, kP2, kP3},
     0.01},
    {"abutment design", true, Abutment, 4.0,
     {kP1, kP2, kP3, {0.01, 5.0}, {2.01, 5.0}, {2.02, 6.0}},
     {kP1, kP2, kP3, {4.0, 0.0}, {4.01, 5.0}, {4.03, 6.0}, {5.03, 6.0}},
     {kP1, kP2, kP3},
     0.01},
    // No layer longer than 0: the ground behind starts as for L = 0.01.
    {"abutment without layers", false, Abutment, 0.0,
     {kP1, kP2, kP3, {0.01, 5.0}, {2.01, 5.0}, {2.02, 5.0}, {2.03, 6.0}},
     {kP1, kP2, kP3, {0.0, 0.0}, {0.01, 5.0}, {0.04, 6.0}, {1.04, 6.0}},
     {kP1, kP2, kP3},
     0.01},
    // L' = 4 + 1 = 5 and 5 - 0.005 > a + x1 = 2.0: the ground behind at
    // Y0 + S2 + H1 + S1 - 0.002 = 5.998, from L' + 0.02 to L' + 5. The
    // loads start at the upper face, a + 0.04 = 1.04.
    {"superimposed analysis", false, Superimposed, 4.0,
     {kP1, kP2, kP3, {0.01, 2.5}, {0.02, 2.5}, {1.03, 2.5}, {1.04, 5.0}, {5.02, 5.998}, {10.0, 5.998}},
     {kP1, kP2, kP3, {5.0, 0.0}, {5.02, 5.998}, {10.0, 5.998}},
     {kP1, kP2, kP3},
     1.04},
    {"superimposed design", true, Superimposed, 4.0,
     {kP1, kP2, kP3, {0.002, 2.5}, {0.02, 2.5}, {1.03, 2.5}, {1.04, 5.0}, {5.02, 5.998}, {10.0, 5.998}},
     {kP1, kP2, kP3, {5.0, 0.0}, {5.02, 5.998}, {10.0, 5.998}},
     {kP1, kP2, kP3},
     1.04},
    // S1 = 0, L = 0.004: L' - 0.005 = 0.999 is not beyond a + x1 = 1; the
    // rise (L' - a) S1 / x1 is 0/0 and counts 0: y = 2.5 + 2.5 - 0.004.
    {"superimposed flat, short", false, SuperimposedFlatShort, 0.004,
     {kP1, kP2, kP3, {0.01, 2.5}, {0.02, 2.5}, {1.03, 2.5}, {1.04, 5.0}, {1.024, 4.996}, {1.0, 4.996}},
     {kP1, kP2, kP3, {1.004, 0.0}, {1.024, 4.996}, {1.0, 4.996}},
     {kP1, kP2, kP3},
     1.04},
    // xs = 1 / tan 45 = 1.0 > L = 0.5: P10 at (L + 0.07, Ht + L hs / xs -
    // 0.0001) = (0.57, 5.4999), P11 at (xs + 0.08, Ht + hs - 0.0001).
    {"trapezoidal", false, Trapezoidal, 0.5,
     {kP1, kP2, kP3, {0.01, 5.0}, {1.02, 6.0}},
     {kP1, kP2, kP3, {2.01, 0.0}, {2.02, 1.0}, {2.78, 1.0}, {2.79, 3.0}, {3.55, 3.0}, {3.56, 5.0}, {0.57, 5.4999},
      {1.08, 5.9999}},
     {kP1, kP2, kP3},
     0.01},
    // Two clusters: the second, 2.75 m, from the base up to z1 = 3.0 (z2 =
    // 0); one cluster: 3.5 m from the base up. Once both files stepped at
    // z2 = 1.0 and z1 = 3.0 to clusters that are not there.
    {"trapezoidal in two clusters", false, TrapezoidalInTwoClusters, 0.5,
     {kP1, kP2, kP3, {0.01, 5.0}, {1.02, 6.0}},
     {kP1, kP2, kP3, {2.76, 0.0}, {2.77, 0.0}, {2.78, 0.0}, {2.79, 3.0}, {3.55, 3.0}, {3.56, 5.0}, {0.57, 5.4999},
      {1.08, 5.9999}},
     {kP1, kP2, kP3},
     0.01},
    {"trapezoidal in one cluster", false, TrapezoidalInOneCluster, 0.5,
     {kP1, kP2, kP3, {0.01, 5.0}, {1.02, 6.0}},
     {kP1, kP2, kP3, {3.51, 0.0}, {3.52, 0.0}, {3.53, 0.0}, {3.54, 0.0}, {3.55, 0.0}, {3.56, 5.0}, {0.57, 5.4999},
      {1.08, 5.9999}},
     {kP1, kP2, kP3},
     0.01},
    {"back to back", true, BackToBack, 4.0,
     {kP1, kP2, kP3, {0.01, 5.0}, {9.99, 5.0}, {10.0, 0.0}, {10.01, 0.5}, {11.0, 0.5}},
     {kP1, kP2, kP3, {4.0, 0.0}, {4.01, 5.0}, {5.99, 5.0}, {6.0, 0.0}, {10.0, 0.0}, {10.01, 0.5}, {11.0, 0.5}},
     {kP1, kP2, kP3, {10.0, 0.0}, {10.01, 0.5}, {11.0, 0.5}},
     0.01},
};

TEST_F(PelroFile, SoilBoundariesOfEveryGeometry)
{
    for (const GeometryCase& c : kGeometries) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        SimpleWall(theApp());
        c.setup(theApp());
        PelroScreen s = AnalysisScreen(c.maxLength);
        s.design = c.design;
        CPelroFile file(theApp(), s);
        file.BuildSoilBoundaries();
        const std::vector<CPelroFile::Point>* expected[3] = {&c.b1, &c.b2, &c.b3};
        for (int b = 0; b < 3; ++b) {
            ASSERT_EQ(file.m_count[b], static_cast<int>(expected[b]->size())) << "boundary " << b + 1;
            for (int p = 0; p < file.m_count[b]; ++p) {
                EXPECT_NEAR(file.m_points[b][p].x, (*expected[b])[p].x, 1e-5) << "boundary " << b + 1 << " P" << p + 1;
                EXPECT_NEAR(file.m_points[b][p].y, (*expected[b])[p].y, 1e-5) << "boundary " << b + 1 << " P" << p + 1;
            }
        }
        EXPECT_NEAR(file.m_loadOriginX, c.x0, 1e-9);
        // The strip loads are measured from there: 1.0 + X0.
        const std::vector<std::string> lines = Lines(file.Write());
        const std::string strip = lines[lines.size() - 17];
        EXPECT_NEAR(std::stod(strip.substr(10, 10)), 1.0 + c.x0, 1e-3) << strip;
        for (const std::string& line : lines) EXPECT_FALSE(HasNonFinite(line)) << line;
    }
}

// A steel strip wall with full-height panels, DESIGN screen, three types:
// Fy 450 MPa, Ac 200 mm2 and Sh 0.75 m give T = 450 x 200 / 0.75 / 1000 =
// 120 kN/m; min(Tb 90, Ta 60) = 60 kN/m is 50 % of it.
TEST_F(PelroFile, MetalPercentageAndCoverage)
{
    CQzApp& a = theApp();
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingType = FACING_FULL_HEIGHT_PRECAST;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_metalLastType = 1;
    for (int t = 0; t < 2; ++t) {
        a.m_metalTypeFy[1][t] = 450.0;
        a.m_metalTypeAc[1][t] = 200.0;
        a.m_metalTypeWidthB[1][t] = 50.0;
    }
    a.m_metalLayerType[0] = 2;
    a.m_metalLayerType[1] = 1;
    a.m_metalLayerSh[0] = 0.75;
    a.m_metalLayerSh[1] = 0.5;
    a.m_dsnConnTcBreakStatic[0] = 90.0;
    a.m_dsnConnTavailStatic[0] = 60.0;
    a.m_dsnConnTcPullStatic[0] = 1.0; // not used for metal
    PelroScreen s = AnalysisScreen();
    s.design = true;
    CPelroFile file(a, s);
    EXPECT_EQ(file.LayerConnectionPercent(1), 50);
    // Type 1 is first used by layer 2: b 50 mm / Sh 0.5 m = 0.1; type 2 by
    // layer 1: 0.05 / 0.75 = 0.0667; type 3 by none, so layer 1 (its type 2).
    EXPECT_NEAR(file.MetalTypeCoverageRatio(1), 0.1, 1e-12);
    EXPECT_NEAR(file.MetalTypeCoverageRatio(2), 0.05 / 0.75, 1e-12);
    EXPECT_NEAR(file.MetalTypeCoverageRatio(3), 0.05 / 0.75, 1e-12);
    // Wrap-around: 100; modular blocks: 0.
    a.m_facingType = FACING_WRAP_AROUND;
    EXPECT_EQ(file.LayerConnectionPercent(1), 100);
    a.m_facingType = FACING_MODULAR_BLOCKS;
    EXPECT_EQ(file.LayerConnectionPercent(1), 0);
    // Geosynthetic layers of panel and wrap-around walls: 100.
    a.m_reinforcementKind = REINF_GEOGRID;
    for (int facing : {FACING_WRAP_AROUND, FACING_FULL_HEIGHT_PRECAST, FACING_SEGMENTAL_PANELS}) {
        a.m_facingType = facing;
        EXPECT_EQ(file.LayerConnectionPercent(1), 100) << facing;
    }
}

// With CRult/CRcr connection data the pullout strength is left out of the
// minimum in ANALYSIS unless NCMA is active: min(30, 40) = 30, 30 x 1.98 / 50
// = 1.188: 119 %.
TEST_F(PelroFile, PulloutLeftOutWithCRultTables)
{
    CQzApp& a = theApp();
    a.m_useConnectionCRultCRcr = 1;
    CPelroFile file(a, AnalysisScreen());
    EXPECT_EQ(file.LayerConnectionPercent(1), 119);
    a.m_ncmaActive = 1;
    EXPECT_EQ(file.LayerConnectionPercent(1), 99);
}

// Zero divisors write 0 and never inf or NaN.
TEST_F(PelroFile, ZeroDivisorsWriteZero)
{
    CQzApp& a = theApp();
    a.m_geosynTultAnl[0] = 0.0;   // percentage of layer 1
    a.m_phiReinforced = 0.0;      // tan(rho) / tan(phi)
    CPelroFile geo(a, AnalysisScreen());
    EXPECT_EQ(geo.LayerConnectionPercent(1), 0);
    geo.FillTypeRecord(1);
    EXPECT_EQ(geo.m_lineB[0], 0.0);

    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_reqFsStrength = 0.0;           // FS = 1 / it
    a.m_metalLayerTypeAnl[0] = 1;
    a.m_metalLayerShAnl[0] = 0.0;      // Rc = b / Sh
    a.m_layerSh[0] = 0.0;              // T = Fy Ac / Sh
    CPelroFile metal(a, AnalysisScreen());
    metal.FillTypeRecord(1);
    EXPECT_EQ(metal.m_lineA[3], 0.0);
    EXPECT_EQ(metal.m_lineA[4], 0.0);
    EXPECT_EQ(metal.LayerConnectionPercent(1), 0);
    EXPECT_FALSE(HasNonFinite(metal.Write()));
}

// Texts go one byte per character: Latin-1 as its byte, anything beyond
// as '?'; a product name is cut at 49 characters, a project text at 499,
// and every line break of a text becomes CR LF.
TEST_F(PelroFile, TextsAsLatin1WithinTheirLimits)
{
    CQzApp& a = theApp();
    a.m_projectTitle = "Mur \xC3\xA9t\xC3\xA9 \xE2\x82\xAC";  // "Mur été €"
    a.m_reinfProductName[0] = std::string(60, 'N');
    a.m_projectClient = std::string(600, 'c');
    a.m_projectDescription = "one\r\ntwo\rthree";
    CPelroFile file(a, AnalysisScreen());
    const std::vector<std::string> lines = Lines(file.Write());
    EXPECT_EQ(lines[34], "Mur \xE9t\xE9 ?");
    EXPECT_EQ(lines[20], "     50.00      1.10      1.20      1.50      1.00  " + std::string(49, 'N'));
    EXPECT_EQ(lines[38], std::string(499, 'c'));
    EXPECT_EQ(lines[40], "one");
    EXPECT_EQ(lines[41], "two");
    EXPECT_EQ(lines[42], "three");
    EXPECT_EQ(lines[43], "1986");
}

// Water is written for a simple wall outside NCMA; the points sit on the
// battered face: x = hw tan(omega).
TEST_F(PelroFile, PhreaticLine)
{
    CQzApp& a = theApp();
    a.m_waterExists = 1;
    a.m_waterHw1 = 1.0;
    a.m_waterHw2 = 2.0;
    a.m_runBatter = 45.0;
    CPelroFile file(a, AnalysisScreen());
    std::vector<std::string> lines = Lines(file.Write());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "1    Phreatic line exist");
    EXPECT_EQ(lines[lines.size() - 2], "     1.000     1.000");
    EXPECT_EQ(lines[lines.size() - 1], "     2.000     2.000");
    a.m_ncmaActive = 1;
    CPelroFile ncma(a, AnalysisScreen());
    lines = Lines(ncma.Write());
    EXPECT_EQ(lines[lines.size() - 3], "0    Phreatic line does not exist");
    EXPECT_EQ(lines[lines.size() - 1], "     2.000     2.000");
}

TEST(PelroFileName, ProposedFromTheProjectPath)
{
    EXPECT_EQ(ProposePelroFileName("Not saved, yet"), "Not saved.PLR");
    EXPECT_EQ(ProposePelroFileName("/home/eng/walls/north.ZIRk"), "/home/eng/walls/north.PLR");
    EXPECT_EQ(ProposePelroFileName("/d/b\xC3\xA9.ZIRk"), "/d/b\xC3\xA9.PLR");
    EXPECT_EQ(ProposePelroFileName("abc"), ".PLR");
    EXPECT_EQ(ProposePelroFileName("/" + std::string(495, 'x')), "*.PLR");
    EXPECT_EQ(ProposePelroFileName(std::string(490, 'x') + ".ZIRk"), std::string(490, 'x') + ".PLR");
}

} // namespace
