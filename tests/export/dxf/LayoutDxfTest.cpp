// The wall-layout drawing in the file: the outline of each wall kind and
// the layer lines, read back with ezdxf. Every vertex is worked by hand in
// the comments; the extension behind the crest is 10 m.

#include "export/dxf/DxfCheck.h"
#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWalls.h"
#include "export/dxf/DxfWriter.h"

#include "framework/core/TextFile.h"
#include "manager/run/RunFixture.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using dxfcheck::Expect;
using dxfcheck::XY;

class LayoutDxf : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }
};

std::string Write(const std::string& path, const DxfDrawOptions& opt = {})
{
    DxfWriter out;
    WriteLayoutDxf(out, theApp(), opt);
    out.FinishDxfFile();
    EXPECT_TRUE(fw::WriteTextFile(path, out.Text()));
    return out.Text();
}

std::vector<dxfcheck::Line> Layers(double f, double length = 4.2)
{
    return {{"LINES", {0, 0.75 * f}, {length * f, 0.75 * f}}, {"LINES", {0, 2.25 * f}, {length * f, 2.25 * f}}};
}

struct Case {
    const char* name;
    std::function<void(CQzApp&)> wall;
    std::vector<XY> outline;
    double f = 1.0;
};

TEST_F(LayoutDxf, EveryWallKindInBothUnitSystems)
{
    ASSERT_TRUE(dxfcheck::EzdxfAvailable()) << "python3-ezdxf (scripts/install-deps)";
    constexpr double ft = 3.28084;
    const Case cases[] = {
        // Hd 6, crest (2, 8) three times, 10 m on.
        {"simple_si", [](CQzApp&) {}, {{0, 0}, {0, 6}, {2, 8}, {2, 8}, {2, 8}, {12, 8}, {12, 0}, {0, 0}}},
        // The same in feet: every length × 3.28084, the 10 m extension too.
        {"simple_imperial", [](CQzApp& a) { a.m_unitSystem = UNITS_IMPERIAL; },
         {{0, 0}, {0, 6 * ft}, {2 * ft, 8 * ft}, {2 * ft, 8 * ft}, {2 * ft, 8 * ft}, {12 * ft, 8 * ft},
          {12 * ft, 0}, {0, 0}}, ft},
        // Batter 10°: B = 6·tan 10° = 1.057978.
        {"simple_batter", [](CQzApp& a) { a.m_batter = 10.0; },
         {{0, 0}, {1.057978, 6}, {3.057978, 8}, {3.057978, 8}, {3.057978, 8}, {13.057978, 8}, {13.057978, 0}, {0, 0}}},
        // Abutment H 5, E 0.6 (Hd 5.6), d 1.45, h' 1.5.
        {"abutment", [](CQzApp& a) {
             Complex(a, STRUCTURE_BRIDGE_ABUTMENT);
             a.m_abutH = 5.0, a.m_abutD = 1.45, a.m_abutHPrime = 1.5;
         },
         {{0, 0}, {0, 5.6}, {0, 5.6}, {1.45, 5.6}, {1.45, 7.1}, {11.45, 7.1}, {11.45, 0}, {0, 0}}},
        // Superimposed H1 3, H2 4, E 0.6: Lo 4.6; offset D 0.5; both slopes at
        // 44.9999° (+0.0001° = 45°, run = rise). Lower slope rise 0.7 runs 0.7
        // beyond D: cut at the face, P = (0.5, 4.6 + 0.5·0.7/0.7) = (0.5, 5.1)
        // twice. S2* = min(0.7, 0.5·tan 44.9999°) = 0.499998; Q = (0.5, 8.099998);
        // upper slope rise 1 run 1: (1.5, 9.099998), 10 m on.
        {"superimposed_cut", [](CQzApp& a) {
             Complex(a, STRUCTURE_SUPERIMPOSED);
             a.m_superH1 = 3.0, a.m_superH2 = 4.0, a.m_superOffset = 0.5;
             a.m_superBackslope2 = 44.9999, a.m_superBackslopeRise2 = 0.7;
             a.m_superBackslope1 = 44.9999, a.m_superBackslopeRise1 = 1.0;
         },
         {{0, 0}, {0, 4.6}, {0.5, 5.1}, {0.5, 5.1}, {0.5, 8.099998}, {1.5, 9.099998}, {11.5, 9.099998}, {11.5, 0},
          {0, 0}}},
        // Rise 0.4 runs 0.4, short of D: P = (0.4, 5.0), then (0.5, 5.0);
        // S2* = 0.4; Q = (0.5, 8.0).
        {"superimposed_short", [](CQzApp& a) {
             Complex(a, STRUCTURE_SUPERIMPOSED);
             a.m_superH1 = 3.0, a.m_superH2 = 4.0, a.m_superOffset = 0.5;
             a.m_superBackslope2 = 44.9999, a.m_superBackslopeRise2 = 0.4;
             a.m_superBackslope1 = 44.9999, a.m_superBackslopeRise1 = 1.0;
         },
         {{0, 0}, {0, 4.6}, {0.4, 5.0}, {0.5, 5.0}, {0.5, 8.0}, {1.5, 9.0}, {11.5, 9.0}, {11.5, 0}, {0, 0}}},
        // Trapezoidal H 6, E 0.6: Hd 6.6, the top four times, 10 m on.
        {"trapezoidal", [](CQzApp& a) {
             Complex(a, STRUCTURE_TRAPEZOIDAL);
             a.m_trapH = 6.0;
         },
         {{0, 0}, {0, 6.6}, {0, 6.6}, {0, 6.6}, {0, 6.6}, {10, 6.6}, {10, 0}, {0, 0}}},
        // Back-to-back H 5, E 0.6, W 20: a rectangle; the layers of one wall.
        {"back_to_back", [](CQzApp& a) {
             Complex(a, STRUCTURE_BACK_TO_BACK);
             a.m_b2bH = 5.0, a.m_b2bDistanceW = 20.0;
         },
         {{0, 0}, {0, 5.6}, {20, 5.6}, {20, 0}, {0, 0}}},
    };
    const std::string dir = kolv::test::OutputDir() + "/dxf";
    std::filesystem::create_directories(dir);
    std::vector<Expect> expects;
    for (const Case& c : cases) {
        ResetAppForTesting();
        SimpleWallSi(theApp());
        c.wall(theApp());
        Expect e;
        e.file = dir + "/layout_" + c.name + ".dxf";
        const std::string text = Write(e.file);
        // Fixed extents in either unit system.
        EXPECT_NE(text.find("$EXTMIN\r\n10\r\n-3\r\n20\r\n-3\r\n9\r\n$EXTMAX\r\n10\r\n15\r\n20\r\n15\r\n"),
                  std::string::npos)
            << c.name;
        e.layers = dxfcheck::LayoutLayers();
        e.counts = {{"POLY1", 1}, {"LINES", 2}};
        e.checkPolylines = e.checkLines = true;
        e.polylines = {{"POLY1", c.outline}};
        e.lines = Layers(c.f);
        expects.push_back(e);
    }
    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

TEST_F(LayoutDxf, OptionsFlatBackfillAndUniformLength)
{
    ASSERT_TRUE(dxfcheck::EzdxfAvailable());
    const std::string dir = kolv::test::OutputDir() + "/dxf";
    std::filesystem::create_directories(dir);
    std::vector<Expect> expects;

    // A flat backfill (below 0.0001°) reaches 1e8 m: the crest (1e8, 6)
    // three times and the far corners at 1e8 + 10, written "1e+008".
    SimpleWallSi(theApp());
    theApp().m_backslope = 0.0;
    theApp().m_backslopeRise = 0.0;
    Expect flat;
    flat.file = dir + "/layout_flat.dxf";
    const std::string text = Write(flat.file);
    EXPECT_NE(text.find("VERTEX\r\n8\r\nPOLY1\r\n10\r\n1e+008\r\n20\r\n6\r\n"), std::string::npos);
    flat.layers = dxfcheck::LayoutLayers();
    flat.counts = {{"POLY1", 1}, {"LINES", 2}};
    flat.checkPolylines = true;
    flat.polylines = {{"POLY1", {{0, 0}, {0, 6}, {1e8, 6}, {1e8, 6}, {1e8, 6}, {1e8, 6}, {1e8, 0}, {0, 0}}}};
    expects.push_back(flat);

    // Geometry off: the layer lines alone.
    DxfDrawOptions noGeometry;
    noGeometry.drawGeometry = 0;
    Expect lines;
    lines.file = dir + "/layout_lines_only.dxf";
    Write(lines.file, noGeometry);
    lines.counts = {{"LINES", 2}};
    expects.push_back(lines);

    // Both off: header, tables, the block and an empty entities section.
    DxfDrawOptions nothing = noGeometry;
    nothing.drawReinforcement = 0;
    Expect empty;
    empty.file = dir + "/layout_empty.dxf";
    EXPECT_NE(Write(empty.file, nothing).find("ENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"), std::string::npos);
    expects.push_back(empty);

    // A uniform DESIGN layout draws every layer at the common length 5 m;
    // no layers, no lines.
    SimpleWallSi(theApp());
    theApp().m_mode = MODE_DESIGN;
    theApp().m_lengthOption = LENGTH_UNIFORM;
    theApp().m_layoutRefLength = 5.0;
    Expect uniform;
    uniform.file = dir + "/layout_uniform.dxf";
    Write(uniform.file);
    uniform.counts = {{"POLY1", 1}, {"LINES", 2}};
    uniform.checkLines = true;
    uniform.lines = Layers(1.0, 5.0);
    expects.push_back(uniform);

    theApp().m_layoutLayerCount = 0;
    Expect none;
    none.file = dir + "/layout_no_layers.dxf";
    Write(none.file);
    none.counts = {{"POLY1", 1}};
    expects.push_back(none);

    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

// A trapezoidal wall as its DESIGN run leaves it, with a uniform length
// chosen for the project (trapezoidal walls are designed cluster by
// cluster whatever that choice): every layer at its cluster's length, none
// longer than the one above it. The file once drew every layer at the
// common length of a uniform layout, which the run of a trapezoidal wall
// never writes (0 m after File New), and the driver put the middle cluster
// (2.99 m) under the top (6.00 m) and over the bottom (4.78 m).
class DesignedTrapezoidalDxf : public kolv::test::RunTest {};

TEST_F(DesignedTrapezoidalDxf, LayersAtTheirClustersLengthsInOrder)
{
    ASSERT_TRUE(dxfcheck::EzdxfAvailable());
    DesignTrapezoidalWallWithLongTopCluster();
    if (HasFatalFailure()) return;
    const double base = app.m_layoutLength[0];
    EXPECT_NEAR(base, 4.78, 0.005);

    const std::string dir = kolv::test::OutputDir() + "/dxf";
    std::filesystem::create_directories(dir);
    Expect e;
    e.file = dir + "/layout_trapezoidal_designed.dxf";
    Write(e.file);
    e.counts = {{"POLY1", 1}, {"LINES", 8}};
    e.checkLines = true;
    // Layers every 0.6 m from 0.2 m, from the vertical face: layers 7 and
    // 8 (3.8 and 4.4 m) in the top cluster.
    for (int i = 0; i < 8; ++i) {
        const double z = 0.2 + 0.6 * i;
        e.lines.push_back({"LINES", {0, z}, {i >= 6 ? 6.0 : base, z}});
    }
    EXPECT_EQ(dxfcheck::CheckAll({e}), "");
}

} // namespace
