// The global stability drawing in the file: outline, layers, the eight
// terrain lines and the arcs of the circles on ARC_Y and ARC_R, read back
// with ezdxf against the circles worked by hand in DxfWalls.h.

#include "export/dxf/DxfCheck.h"
#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWalls.h"
#include "export/dxf/DxfWriter.h"

#include "framework/core/TextFile.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using dxfcheck::Arc;
using dxfcheck::Expect;
using dxfcheck::XY;

constexpr double kFt = 3.28084;

class GlobalDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        GlobalResultSi(theApp());
        ASSERT_TRUE(dxfcheck::EzdxfAvailable()) << "python3-ezdxf (scripts/install-deps)";
        m_dir = kolv::test::OutputDir() + "/dxf";
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { ResetAppForTesting(); }

    // Writes the drawing and returns its expectation with the layer table.
    Expect Write(const std::string& name, const DxfDrawOptions& opt)
    {
        DxfWriter out;
        WriteGlobalDxf(out, theApp(), opt);
        out.FinishDxfFile();
        m_text = out.Text();
        Expect e;
        e.file = m_dir + "/global_" + name + ".dxf";
        EXPECT_TRUE(fw::WriteTextFile(e.file, m_text));
        EXPECT_EQ(m_text.find("nan"), std::string::npos);
        EXPECT_EQ(m_text.find("inf"), std::string::npos);
        e.layers = dxfcheck::GlobalLayers();
        return e;
    }

    std::string m_dir;
    std::string m_text;
};

// An arc of the fixture scaled by a: centre, radius, start and end points.
Arc Circle(const char* layer, XY c, double r, XY start, XY end, double a = 1.0)
{
    Arc arc;
    arc.layer = layer;
    arc.center = {c.first * a, c.second * a};
    arc.radius = r * a;
    arc.hasStartPoint = arc.hasEndPoint = true;
    arc.startPoint = {start.first * a, start.second * a};
    arc.endPoint = {end.first * a, end.second * a};
    return arc;
}

Arc Layer0(const char* layer, double a = 1.0) { return Circle(layer, {-1, 8}, std::sqrt(53.5625), {0, 0.75}, {6.040063, 6}, a); }
Arc Layer1(const char* layer, double a = 1.0) { return Circle(layer, {0, 9}, 6.75, {0, 2.25}, {6.046693, 6}, a); }
Arc Toe(const char* layer, double a = 1.0) { return Circle(layer, {-2, 10}, std::sqrt(104.0), {0, 0}, {7.380832, 6}, a); }
Arc Deep0(const char* layer) { return Circle(layer, {-2, 8}, std::sqrt(73.0), {-5, 0}, {6.306624, 6}); }
Arc Deep2(const char* layer) { return Circle(layer, {-1, 9}, std::sqrt(97.0), {-5, 0}, {8.380832, 6}); }

std::vector<dxfcheck::Polyline> Terrain(double f = 1.0)
{
    std::vector<dxfcheck::Polyline> rows;
    for (int r = 0; r < 8; ++r) {
        dxfcheck::Polyline p{"POLY" + std::to_string(r + 1), {}};
        for (int k = 0; k < 30; ++k) {
            const double x = -20.0 + 2 * k;
            p.vertices.push_back({x * f, GroundRow(r, x) * f});
        }
        rows.push_back(p);
    }
    return rows;
}

// Hd 6, flat backfill: the crest run 1e8 (not scaled), 100 m on.
dxfcheck::Polyline Outline(double f = 1.0)
{
    return {"POLY_W", {{0, 0}, {0, 6 * f}, {1e8, 6 * f}, {1e8 + 100 * f, 6 * f}, {1e8 + 100 * f, 0}, {0, 0}}};
}

TEST_F(GlobalDxf, EveryGroupWithTheGoverningCircleAgainInRed)
{
    std::vector<Expect> expects;
    DxfDrawOptions all;
    all.criticalStatic = 1; // layer 1 governs the static condition
    all.criticalSeismic = 0;
    Expect e = Write("all_static", all);
    e.counts = {{"POLY_W", 1}, {"LINES", 2}, {"ARC_Y", 5}, {"ARC_R", 1}};
    for (int r = 1; r <= 8; ++r) e.counts["POLY" + std::to_string(r)] = 1;
    e.checkPolylines = e.checkLines = e.checkArcs = true;
    e.polylines = {Outline()};
    for (const auto& row : Terrain()) e.polylines.push_back(row);
    e.lines = {{"LINES", {0, 0.75}, {4.2, 0.75}}, {"LINES", {0, 2.25}, {4.2, 2.25}}};
    // Point 1 (status -10) is left out; layer 1's arc twice, alike.
    e.arcs = {Layer0("ARC_Y"), Layer1("ARC_Y"), Layer1("ARC_R"), Toe("ARC_Y"), Deep0("ARC_Y"), Deep2("ARC_Y")};
    expects.push_back(e);

    // Seismic condition: the seismic centres, 0.5 m right; layer 0 governs.
    // Layer 0: centre (-0.5, 8), R = √(0.25 + 52.5625) = 7.267221.
    DxfDrawOptions seismic = all;
    seismic.showSeismic = 1;
    seismic.drawCirclesAtFace = seismic.drawToeCircle = seismic.drawDeepCircles = 0;
    seismic.drawGeometry = seismic.drawReinforcement = 0;
    Expect s = Write("seismic_critical", seismic);
    s.counts = {{"POLY_W", 1}, {"ARC_R", 1}};
    s.checkArcs = true;
    s.arcs = {Circle("ARC_R", {-0.5, 8}, std::sqrt(52.8125), {0, 0.75}, {-0.5 + std::sqrt(52.8125 - 4), 6})};
    expects.push_back(s);

    // Only "Critical circle": the toe code gives the outline and one arc;
    // -1 (no governing circle) gives the outline alone, as does a deep
    // point left out for its status; any other condition value no red arc.
    DxfDrawOptions only;
    only.drawGeometry = only.drawReinforcement = only.drawCirclesAtFace = only.drawToeCircle = only.drawDeepCircles = 0;
    only.criticalStatic = 100;
    Expect toe = Write("critical_toe", only);
    toe.counts = {{"POLY_W", 1}, {"ARC_R", 1}};
    toe.checkArcs = true;
    toe.arcs = {Toe("ARC_R")};
    expects.push_back(toe);
    for (int code : {-1, 1001}) {
        only.criticalStatic = code;
        Expect none = Write("critical_none_" + std::to_string(code), only);
        none.counts = {{"POLY_W", 1}};
        expects.push_back(none);
    }
    only.criticalStatic = 100;
    only.showSeismic = 2;
    Expect other = Write("critical_condition_2", only);
    other.counts = {{"POLY_W", 1}};
    expects.push_back(other);

    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

TEST_F(GlobalDxf, DeepSeatedScreenAndDeepOnlyAnalysis)
{
    std::vector<Expect> expects;
    // From the deep-seated results with code 1002: point 2 on ARC_R.
    DxfDrawOptions deep;
    deep.drawGeometry = deep.drawReinforcement = 0;
    deep.criticalStatic = 1002;
    Expect e = Write("deep_1002", deep);
    e.counts = {{"POLY_W", 1}, {"ARC_Y", 5}, {"ARC_R", 1}};
    e.checkArcs = true;
    e.arcs = {Layer0("ARC_Y"), Layer1("ARC_Y"), Toe("ARC_Y"), Deep0("ARC_Y"), Deep2("ARC_Y"), Deep2("ARC_R")};
    expects.push_back(e);

    // Straight to the deep-seated circles: no face or toe arcs whatever
    // their boxes say.
    theApp().m_globalDeepSeatedOnly = 1;
    Expect only = Write("deep_only", deep);
    only.counts = {{"POLY_W", 1}, {"ARC_Y", 2}, {"ARC_R", 1}};
    only.checkArcs = true;
    only.arcs = {Deep0("ARC_Y"), Deep2("ARC_Y"), Deep2("ARC_R")};
    expects.push_back(only);
    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

TEST_F(GlobalDxf, ImperialUnitsAndTheDrawingScale)
{
    std::vector<Expect> expects;
    DxfDrawOptions opt;
    opt.criticalStatic = -1;
    opt.drawDeepCircles = 0;

    // Imperial: every length × 3.28084, the 100 m extension too; the
    // extents, the crest run 1e8 and the widths stay.
    theApp().m_unitSystem = UNITS_IMPERIAL;
    Expect imp = Write("imperial", opt);
    EXPECT_NE(m_text.find("$EXTMIN\r\n10\r\n-3\r\n20\r\n-3\r\n9\r\n$EXTMAX\r\n10\r\n15\r\n20\r\n15\r\n"),
              std::string::npos);
    EXPECT_NE(m_text.find("0\r\nPOLYLINE\r\n8\r\nPOLY_W\r\n40\r\n10\r\n41\r\n10\r\n"), std::string::npos);
    imp.counts = {{"POLY_W", 1}, {"LINES", 2}, {"ARC_Y", 3}};
    for (int r = 1; r <= 8; ++r) imp.counts["POLY" + std::to_string(r)] = 1;
    imp.checkPolylines = imp.checkLines = imp.checkArcs = true;
    imp.polylines = {Outline(kFt)};
    for (const auto& row : Terrain(kFt)) imp.polylines.push_back(row);
    imp.lines = {{"LINES", {0, 0.75 * kFt}, {4.2 * kFt, 0.75 * kFt}},
                 {"LINES", {0, 2.25 * kFt}, {4.2 * kFt, 2.25 * kFt}}};
    imp.arcs = {Layer0("ARC_Y", kFt), Layer1("ARC_Y", kFt), Toe("ARC_Y", kFt)};
    expects.push_back(imp);

    // A simple wall whose required length (12 m) is twice Hd is drawn at
    // A = Hd / L = 6 / 8 = 0.75: every coordinate and radius × 0.75 but the
    // crest run and the 100 m; each arc still starts at its exit point.
    theApp().m_unitSystem = UNITS_SI;
    theApp().m_reqLengthBearingStatic = 12.0;
    theApp().m_bearingBaseLengthStatic = 8.0;
    Expect scaled = Write("scaled", opt);
    scaled.counts = imp.counts;
    scaled.checkPolylines = scaled.checkArcs = true;
    scaled.polylines = {{"POLY_W", {{0, 0}, {0, 4.5}, {1e8, 4.5}, {1e8 + 100, 4.5}, {1e8 + 100, 0}, {0, 0}}}};
    for (auto row : Terrain()) {
        for (auto& v : row.vertices) v = {v.first * 0.75, v.second * 0.75};
        scaled.polylines.push_back(row);
    }
    scaled.arcs = {Layer0("ARC_Y", 0.75), Layer1("ARC_Y", 0.75), Toe("ARC_Y", 0.75)};
    expects.push_back(scaled);

    // Without a base length there is nothing to shrink to: A = 1.
    theApp().m_bearingBaseLengthStatic = 0.0;
    Expect unscaled = Write("no_base_length", opt);
    unscaled.checkArcs = true;
    unscaled.exactCounts = false;
    unscaled.arcs = {Layer0("ARC_Y"), Layer1("ARC_Y"), Toe("ARC_Y")};
    expects.push_back(unscaled);
    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

TEST_F(GlobalDxf, WallKindsAndCirclesThatMissTheirLevel)
{
    std::vector<Expect> expects;
    DxfDrawOptions outlineOnly;
    outlineOnly.drawGeometry = outlineOnly.drawCirclesAtFace = outlineOnly.drawToeCircle = 0;
    outlineOnly.drawDeepCircles = outlineOnly.drawCriticalCircle = 0;

    // Superimposed E 0.6, H2 4, H1 3 (low 4.6), offset 2.5, both slopes at
    // 44.9999° (+0.0001° = 45°). Lower rise 2.7 runs 2.7 past the offset: cut
    // at the face, (2.5, 4.6 + 2.5·2.7/2.7) twice; S2' = min(2.7, 2.5·tan
    // 44.9999°) = 2.499991; top 10.099991; upper rise 1 runs 1: (3.5, 11.099991).
    Complex(theApp(), STRUCTURE_SUPERIMPOSED);
    theApp().m_superH1 = 3.0, theApp().m_superH2 = 4.0, theApp().m_superOffset = 2.5;
    theApp().m_superBackslope2 = 44.9999, theApp().m_superBackslopeRise2 = 2.7;
    theApp().m_superBackslope1 = 44.9999, theApp().m_superBackslopeRise1 = 1.0;
    theApp().m_layoutLayerCount = 0;
    Expect cut = Write("superimposed_cut", outlineOnly);
    cut.counts = {{"POLY_W", 1}};
    cut.checkPolylines = true;
    cut.polylines = {{"POLY_W",
                      {{0, 0}, {0, 4.6}, {2.5, 7.1}, {2.5, 7.1}, {2.5, 10.099991}, {3.5, 11.099991},
                       {103.5, 11.099991}, {103.5, 0}, {0, 0}}}};
    expects.push_back(cut);
    // Rise 2.5 runs 2.5, the offset: ends at (2.5, 7.1) either way; S2' = 2.499991.
    theApp().m_superBackslopeRise2 = 2.5;
    Expect at = Write("superimposed_at_offset", outlineOnly);
    at.counts = cut.counts;
    at.checkPolylines = true;
    at.polylines = {{"POLY_W",
                     {{0, 0}, {0, 4.6}, {2.5, 7.1}, {2.5, 7.1}, {2.5, 10.099991}, {3.5, 11.099991},
                      {103.5, 11.099991}, {103.5, 0}, {0, 0}}}};
    expects.push_back(at);

    // Abutment H 5 (Hd 5.6), d 1.45, h' 1.5.
    ResetAppForTesting();
    GlobalResultSi(theApp());
    Complex(theApp(), STRUCTURE_BRIDGE_ABUTMENT);
    theApp().m_abutH = 5.0, theApp().m_abutD = 1.45, theApp().m_abutHPrime = 1.5;
    Expect abut = Write("abutment", outlineOnly);
    abut.counts = {{"POLY_W", 1}, {"LINES", 2}};
    abut.checkPolylines = true;
    abut.polylines = {{"POLY_W", {{0, 0}, {0, 5.6}, {0, 5.6}, {1.45, 5.6}, {1.45, 7.1}, {101.45, 7.1}, {101.45, 0}, {0, 0}}}};
    expects.push_back(abut);

    // Trapezoidal H 5.4 (Hd 6) as the simple wall: flat, 1e8 on, 100 m more.
    ResetAppForTesting();
    GlobalResultSi(theApp());
    Complex(theApp(), STRUCTURE_TRAPEZOIDAL);
    theApp().m_trapH = 5.4;
    theApp().m_trapBackslopeRise = 0.0;
    Expect trap = Write("trapezoidal", outlineOnly);
    trap.counts = {{"POLY_W", 1}, {"LINES", 2}};
    trap.checkPolylines = true;
    trap.polylines = {Outline()};
    expects.push_back(trap);

    // Back-to-back H 5.4 (Hd 6), W 20: every layer from both faces.
    ResetAppForTesting();
    GlobalResultSi(theApp());
    Complex(theApp(), STRUCTURE_BACK_TO_BACK);
    theApp().m_b2bH = 5.4, theApp().m_b2bDistanceW = 20.0;
    Expect b2b = Write("back_to_back", outlineOnly);
    b2b.counts = {{"POLY_W", 1}, {"LINES", 4}};
    b2b.checkPolylines = b2b.checkLines = true;
    b2b.polylines = {{"POLY_W", {{0, 0}, {0, 6}, {20, 6}, {20, 0}, {0, 0}}}};
    b2b.lines = {{"LINES", {0, 0.75}, {4.2, 0.75}},
                 {"LINES", {20, 0.75}, {15.8, 0.75}},
                 {"LINES", {0, 2.25}, {4.2, 2.25}},
                 {"LINES", {20, 2.25}, {15.8, 2.25}}};
    expects.push_back(b2b);

    // A circle below the crest level: layer 0 centred (5, -3), R 6.25, stays
    // 2.75 m under y = 6; it has no arc, in either layer.
    ResetAppForTesting();
    GlobalResultSi(theApp());
    theApp().m_globalXcStatic[0] = 5.0, theApp().m_globalYcStatic[0] = -3.0;
    DxfDrawOptions circles;
    circles.drawGeometry = circles.drawReinforcement = circles.drawDeepCircles = 0;
    circles.criticalStatic = 0;
    Expect miss = Write("circle_below_crest", circles);
    miss.counts = {{"POLY_W", 1}, {"ARC_Y", 2}};
    miss.checkArcs = true;
    miss.arcs = {Layer1("ARC_Y"), Toe("ARC_Y")};
    expects.push_back(miss);
    EXPECT_EQ(dxfcheck::CheckAll(expects), "");
}

} // namespace
