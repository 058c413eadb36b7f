// The stratum and water-line editors of the terrain driven as a user
// drives them: the table and axes they open with, Default, the checks of
// OK with their messages, what OK stores, the nested Modify Layer, the
// read-out under the pointer.

#include "input/terrain/CTerrainStratum.h"
#include "input/terrain/TerrainDrawing.h"

#include "input/geometry/InputFixture.h"

#include "framework/core/Format.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectFileTestSupport.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/TerrainProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

constexpr int kGrid = CTerrainStratum::kGrid;

fw::Grid& GridOf(Driver& d) { return *d.Control(kGrid)->GetGrid(); }
std::string Cell(Driver& d, int col, int row) { return GridOf(d).CellText(col, row); }

std::string ExamplesFolder()
{
    return (std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples").string() + "/";
}

// The names of the stored fields that differ, one a line.
std::string ChangedFields(const std::vector<kolv::test::file::StoredItem>& was,
                          const std::vector<kolv::test::file::StoredItem>& is)
{
    std::string out;
    for (std::size_t k = 0; k < std::min(was.size(), is.size()); ++k)
        if (was[k].value != is[k].value) out += was[k].field + "\n";
    return out;
}

// The outline the initial data hands on for the default simple wall:
// H 4.5 m, a backslope of 20 degrees rising 2 m, no batter.
// The strata's soil starts without strength (c 0, phi 0), which OK refuses;
// the tests that store give it a friction angle first.
WallOutline DefaultOutline(double f = 1.0)
{
    CQzApp& app = theApp();
    for (double* phi : {&app.m_stratum1Phi, &app.m_stratum2Phi, &app.m_stratum3Phi}) *phi = 30.0;
    return InitialDataOutline(app, f);
}

// SI, MH 100 m, MV 50 m, E 0.5 m, foundation soil 20 kN/m³, c 0, phi 28:
// Default puts the toe at 100 / 3 and the default surface in the table,
// the five points left of the toe at the finished grade (100.50); the axes
// read 125, 100 and 75 (datum 100 +- 25) and 50 and 100 along X. OK reads
// the table: point 1 is stored at X 1e-10 (0 less 9e-11, then lifted off
// zero), the points 10 and 11 (119.9999 shown as 120.00) at 20 m.
TEST(TerrainFirstLayer, DefaultTableAxesAndStore)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisTop), "   125");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisMiddle), "   100");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisBottom), "    75");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisXMiddle), "    50");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisXRight), "   100");
        EXPECT_EQ(d.Text(1839), "[kN/m \u00b3]");
        EXPECT_EQ(d.Text(1838), "[kN/m \u00b2]");
        EXPECT_EQ(d.Text(1573), "[m]");
        EXPECT_EQ(Cell(d, 0, -1000), "POINT #");
        EXPECT_EQ(Cell(d, 1, -998), "[m]");
        d.Type(1394, "17");
        d.Click(CTerrainStratum::kDefault);
        EXPECT_EQ(d.Text(1367), "33.3333");
        EXPECT_EQ(d.Text(1394), "20");
        EXPECT_EQ(d.Text(1295), "28");
        const char* xs[] = {"0.00",  "2.00",  "4.00",  "6.00",  "8.00",  "84.00",
                            "86.00", "88.00", "90.00", "95.00", "100.00"};
        const char* ys[] = {"100.50", "100.50", "100.50", "100.50", "100.50", "100.00",
                            "100.00", "100.00", "100.00", "120.00", "120.00"};
        for (int r = 1; r <= 11; ++r) {
            EXPECT_EQ(Cell(d, 1, r), xs[r - 1]) << r;
            EXPECT_EQ(Cell(d, 2, r), ys[r - 1]) << r;
        }
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDOK);
    EXPECT_EQ(app.m_stratum1X[0], 1e-10);
    EXPECT_NEAR(app.m_stratum1Y[0], 0.0, 1e-12);
    EXPECT_NEAR(app.m_stratum1X[5], 84.0, 1e-9);
    EXPECT_NEAR(app.m_stratum1Y[9], 20.0, 1e-12);
    EXPECT_NEAR(app.m_stratum1Y[10], 20.0, 1e-12);
    EXPECT_NEAR(app.m_terrainToeX, 33.3333333333333, 1e-12);
    EXPECT_EQ(app.m_stratum1Gamma, 20.0);
    EXPECT_EQ(app.m_stratum1Phi, 28.0);
}

// Imperial: MV = 50 x 3.28084 = 164.04 ft > 100, so the datum is 1000 and
// the axes read 1082, 1000 and 918; X reads 164 and 328 ft. Point 2 shows
// X = 2 m = 6.56 ft and Y = 1000 + 0.5 x 3.28084 = 1001.64 (left of the
// toe, raised); OK without an edit keeps the point as stored (2 m, 0 m),
// not the table's two decimals of feet.
TEST(TerrainFirstLayer, ImperialShowsFeetAroundDatum1000)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisTop), "  1082");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisMiddle), "  1000");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisBottom), "   918");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisXMiddle), "   164");
        EXPECT_EQ(d.Text(CTerrainStratum::kAxisXRight), "   328");
        EXPECT_EQ(d.Text(1839), "[lb/ft \u00b3]");
        EXPECT_EQ(d.Text(1573), "[ft]");
        EXPECT_EQ(Cell(d, 1, -998), "[ft.]");
        EXPECT_EQ(Cell(d, 1, 2), "6.56");
        EXPECT_EQ(Cell(d, 2, 2), "1001.64");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline(3.28084)), fw::IDOK);
    EXPECT_EQ(app.m_stratum1X[1], 2.0);
    EXPECT_EQ(app.m_stratum1Y[1], 0.0);
}

// The default terrain with the toe at 20 m, opened and OK'd: OK finds the
// toe and crest itself (the paint keeps nothing): toe point 4 (X = 8 m) at
// elevation 0, crest point 8 (X = 90 m) below Q = 0 + 4.5 + 0.5 + 2 = 7 m,
// the crest level meeting the slope at 90 + 7 x 5 / 20 = 91.75 m. The
// stale values stored before are replaced.
TEST(TerrainFirstLayer, OkStoresToeAndCrestFoundAtOk)
{
    CQzApp& app = theApp();
    app.m_terrainToePoint = 0;
    app.m_terrainToeY = -3.0;
    app.m_terrainCrestPoint = 0;
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) { d.Click(fw::IDOK); });
    CTerrainFirstL dlg;
    static_cast<WallOutline&>(dlg) = DefaultOutline();
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_terrainToePoint, 4);
    EXPECT_NEAR(app.m_terrainToeY, 0.0, 1e-12);
    EXPECT_EQ(app.m_terrainCrestPoint, 8);
    const ToeAndCrest tc = dlg.CurrentToeAndCrest();
    EXPECT_NEAR(tc.crestLevel - dlg.m_datumOffset, 7.0, 1e-12);
    EXPECT_NEAR(tc.crestX, 91.75, 1e-9);
}

// A new toe X moves the boundary between raised and stored rows: the
// table is rewritten with it, so point 6 (84 m), now left of a toe at
// 85 m, shows 100.50 and is still stored at 0 (read with the old toe it
// would have lost 0.5 m).
TEST(TerrainFirstLayer, NewToeRewritesTheRaisedRows)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        EXPECT_EQ(Cell(d, 2, 6), "100.00");
        d.Type(1367, "85");
        d.Click(fw::IDOK);
        EXPECT_EQ(Cell(d, 2, 6), "100.50");
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDOK);
    EXPECT_NEAR(app.m_stratum1Y[5], 0.0, 1e-12);
    EXPECT_EQ(app.m_terrainToeX, 85.0);
    EXPECT_EQ(app.m_terrainToePoint, 5);
}

// Flat ground at the toe with a wall: nothing bounds the fill on the
// right, Error 325; a point under the battered face (setback 2 m, toe
// 20 m, a point at 21 m) is named by the note of the global search.
TEST(TerrainFirstLayer, Error325AndThePointUnderTheFace)
{
    CQzApp& app = theApp();
    app.m_stratum1Y[9] = 0.0;
    app.m_stratum1Y[10] = 0.0;
    S().OnMessage(325, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDCANCEL);

    app.m_stratum1Y[9] = 20.0;
    app.m_stratum1Y[10] = 20.0;
    app.m_stratum1X[5] = 21.0;
    int named = 0;
    fw::RegisterDialog("CGlobalNoteRestrict", [&](fw::DialogArgs& args) {
        named = args.Int("m_pointNumber");
        return fw::IDOK;
    });
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    WallOutline battered = DefaultOutline();
    battered.m_outlineSetback = 2.0;
    EXPECT_EQ(RunTerrainEditor(1, battered), fw::IDCANCEL);
    EXPECT_EQ(named, 6);
    fw::RegisterDialog("CGlobalNoteRestrict", nullptr);
}

// Enter walks gamma, phi, c, the toe X and back, and never closes.
TEST(TerrainFirstLayer, EnterWalksTheEditsAndTheToe)
{
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.SetFocus(1394);
        const int chain[] = {1295, 1296, 1367, 1394};
        for (int next : chain) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), next);
        }
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDCANCEL);
}

struct SoilCase {
    const char* gamma;
    const char* phi;
    const char* cohesion;
    int message; // 0: stored
    int field;   // the edit that takes the keys after the message
};

// The soil of a stratum: 1.5 and 30 kN/m³ pass, 1.49 and 30.01 are
// refused quoting their limits; c = 0 with phi = 0.0009 has no strength
// (Error 324), c = 0.001 with phi = 0 has. Each refusal puts the keys in
// the field it is about, its text selected: gamma, c, phi, and phi for a
// soil without strength (the message names no field).
TEST(TerrainStrata, SoilLimits)
{
    const SoilCase cases[] = {
        {"1.5", "28", "0", 0, 0},          {"30", "28", "0", 0, 0},       {"1.49", "28", "0", 320, 1397},
        {"30.01", "28", "0", 321, 1397},   {"20", "28", "-1", 322, 1399}, {"20", "-1", "5", 323, 1398},
        {"20", "0.0009", "0", 324, 1398},  {"20", "0", "0.001", 0, 0},
    };
    for (const SoilCase& c : cases) {
        SCOPED_TRACE(std::string(c.gamma) + " " + c.phi + " " + c.cohesion);
        ResetAppForTesting();
        std::string text;
        if (c.message)
            S().OnMessage(c.message, [&](Driver& m) {
                text = m.Dialog().GetMessageText();
                m.Click(fw::IDOK);
            });
        S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [&](Driver& d) {
            d.Type(1397, c.gamma);
            d.Type(1398, c.phi);
            d.Type(1399, c.cohesion);
            d.Click(fw::IDOK);
            if (!d.IsOpen()) return;
            EXPECT_EQ(d.FocusId(), c.field);
            const auto [from, to] = d.Control(c.field)->GetSel();
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, static_cast<int>(d.Text(c.field).size()));
            d.Click(fw::IDCANCEL);
        });
        const int result = RunTerrainEditor(2, DefaultOutline());
        EXPECT_EQ(result, c.message ? fw::IDCANCEL : fw::IDOK);
        if (c.message == 320) {
            EXPECT_NE(text.find("1.5 kN/m"), std::string::npos) << text;
        } else if (c.message == 321) {
            EXPECT_NE(text.find("30 kN/m"), std::string::npos) << text;
        } else if (!c.message) {
            EXPECT_EQ(theApp().m_stratum2Gamma, std::stod(c.gamma));
        }
    }
}

// The first layer: a toe left of X = 0 (Error 326) takes the keys to the
// toe's X; a surface that does not rise above the crest (Error 325, which
// asks for a higher Y of point #11) puts the user on that cell, the keys
// in the table.
TEST(TerrainFirstLayer, EachRefusalPutsTheKeysWhereTheMessagePoints)
{
    S().OnMessage(326, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Type(CTerrainStratum::kToeX, "-1");
        d.Click(fw::IDOK);
        ASSERT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), CTerrainStratum::kToeX);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDCANCEL);

    CQzApp& app = theApp();
    app.m_stratum1Y[9] = 0.0;
    app.m_stratum1Y[10] = 0.0;
    S().OnMessage(325, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Click(fw::IDOK);
        ASSERT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kGrid);
        EXPECT_EQ(GridOf(d).CurrentCol(), 2);
        EXPECT_EQ(GridOf(d).CurrentRow(), 11);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDCANCEL);
    std::vector<int> shown;
    for (const auto& record : S().Record())
        if (record.number) shown.push_back(record.number);
    EXPECT_EQ(shown, (std::vector<int>{326, 325}));
}

// Friction angles of 90 degrees and more are refused with the range
// prompt, the focus in phi, and nothing stored (the global search divides
// by tan phi); before, phi 90 and 120 were stored. 89.999 passes.
TEST(TerrainStrata, FrictionAngleBelowNinetyDegrees)
{
    for (const char* phi : {"90", "120", "89.999"}) {
        SCOPED_TRACE(phi);
        ResetAppForTesting();
        const bool refused = std::string(phi) != "89.999";
        if (refused) S().OnMessageBox("Enter a number between 0 and 89.999.", fw::IDOK);
        S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [&](Driver& d) {
            d.Type(1397, "20");
            d.Type(1398, phi);
            d.Type(1399, "5");
            d.Click(fw::IDOK);
            EXPECT_EQ(d.IsOpen(), refused);
            if (!refused) return;
            EXPECT_EQ(d.FocusId(), 1398);
            d.Click(fw::IDCANCEL);
        });
        EXPECT_EQ(RunTerrainEditor(2, DefaultOutline()), refused ? fw::IDCANCEL : fw::IDOK);
        if (refused) {
            EXPECT_LT(theApp().m_stratum2Phi, 90.0);
        } else {
            EXPECT_EQ(theApp().m_stratum2Phi, 89.999);
        }
    }
}

// Stratum 3, Default with MV 50 m: the datum is 100 and the points lie at
// 100 - 4 x 2.5 = 90.00 and 100 + 10 - 0.0001 = 110.00 in the table; OK
// reads the table and stores -10 and 10 m.
TEST(TerrainStrata, ThirdLayerDefaultStoredFromTheTable)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_TERRAIN_THIRD_LAYER", [](Driver& d) {
        d.Click(CTerrainStratum::kDefault);
        EXPECT_EQ(Cell(d, 2, 1), "90.00");
        EXPECT_EQ(Cell(d, 2, 11), "110.00");
        EXPECT_EQ(d.Text(1423), "20");
        EXPECT_EQ(d.Text(1424), "28");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunTerrainEditor(3, DefaultOutline()), fw::IDOK);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(app.m_stratum3Y[i], -10.0, 1e-12) << i;
    EXPECT_NEAR(app.m_stratum3Y[9], 10.0, 1e-12);
    EXPECT_NEAR(app.m_stratum3Y[10], 10.0, 1e-12);
    EXPECT_EQ(app.m_stratum3Phi, 28.0);
}

// The water line, Default with MH 100 m and MV 50 m: X = 0 to 100 by 10,
// Y from 75.00 to 100.00 in the table, stored -25 to 0 m. With three
// strata only "Modify Layer 1" to "Modify Layer 3" can be used.
TEST(TerrainStrata, WaterLineDefaultAndTheStrataItReaches)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 2;
    S().OnDialog("IDD_TERRAIN_WATER_L", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(1451));
        EXPECT_TRUE(d.IsEnabled(1450));
        EXPECT_TRUE(d.IsEnabled(1449));
        EXPECT_FALSE(d.IsEnabled(1448));
        EXPECT_FALSE(d.IsEnabled(1404));
        d.Click(CTerrainStratum::kDefault);
        EXPECT_EQ(Cell(d, 2, 1), "75.00");
        EXPECT_EQ(Cell(d, 2, 2), "77.50");
        EXPECT_EQ(Cell(d, 2, 11), "100.00");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunTerrainEditor(0, DefaultOutline()), fw::IDOK);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_NEAR(app.m_waterLineX[i], 10.0 * i, 1e-12) << i;
        EXPECT_NEAR(app.m_waterLineY[i], 2.5 * i - 25.0, 1e-12) << i;
    }
}

// Three equal X in the table are stored X, X + 0.001, X + 0.002. (The
// program this replaces stored X, X + 0.001, X: two points at one X again;
// this asserts the mended separation.) A point at MH with its twin ends at
// MH, the twin 0.001 inside.
TEST(TerrainStrata, EqualXAreSeparatedAtOk)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_TERRAIN_THIRD_LAYER", [](Driver& d) {
        fw::Grid& g = GridOf(d);
        g.EditCell(1, 5, "6.00");
        g.EditCell(1, 6, "6.00");
        g.EditCell(1, 10, "100.00");
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunTerrainEditor(3, DefaultOutline()), fw::IDOK);
    EXPECT_NEAR(app.m_stratum3X[3], 6.0, 1e-12);
    EXPECT_NEAR(app.m_stratum3X[4], 6.001, 1e-12);
    EXPECT_NEAR(app.m_stratum3X[5], 6.002, 1e-12);
    EXPECT_NEAR(app.m_stratum3X[9], 99.999, 1e-12);
    EXPECT_NEAR(app.m_stratum3X[10], 100.0, 1e-12);
}

// A cell that is not a number is refused naming its point (it was read as
// 0 before); X beyond MH and below 0 name their point, MH first.
TEST(TerrainStrata, BadCellsAndXOutOfRangeAreNamed)
{
    CQzApp& app = theApp();
    const double before = app.m_stratum2X[2];
    S().OnMessageBox("Enter a number for X of point #3 of the second layer.", fw::IDOK);
    S().OnDialog("IDD_WARNING8", [](Driver& d) {
        EXPECT_EQ(d.Text(1428), "11");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_WARNING8", [](Driver& d) {
        EXPECT_EQ(d.Text(1428), "1");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [](Driver& d) {
        fw::Grid& g = GridOf(d);
        g.SetCellText(1, 3, "abc");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        g.SetCellText(1, 3, "4.00");
        g.SetCellText(1, 1, "-0.01");
        g.SetCellText(1, 11, "100.01");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        g.SetCellText(1, 11, "100.00");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(2, DefaultOutline()), fw::IDCANCEL);
    EXPECT_EQ(app.m_stratum2X[2], before);
}

// A cell takes only what a project holds once stored: +-1e15 after the
// datum (100 m) and, left of the toe, the raise of the finished grade
// (E 0.5 m), rounded inward to a figure that reads: Y from -9e14 up to
// 1e15. A number beyond is refused as it is typed, with the range written
// out in full, text that is no number (a decimal comma, a blank) as such,
// each naming the cell and the table; the cell keeps what was typed, for
// the user to mend, and Escape gives it back what it held (Y = -1e16 of
// point 3 was taken, and Save and Run refused the project later; "4,5"
// got a bare "Enter a number." and the cell its old text back).
TEST(TerrainFirstLayer, CellsRefuseAtEntryWhatNoProjectHolds)
{
    CQzApp& app = theApp();
    struct Case {
        int col, row;
        const char* typed;
        const char* prompt; // "" taken
    };
    const char* const elevations =
        "Enter a number between -900000000000000 and 1000000000000000 for Y of point #3 of the first layer.";
    const Case cases[] = {
        {2, 3, "-1e16", elevations},
        {1, 3, "4,5", "Enter a number for X of point #3 of the first layer."},
        {2, 3, "-900000000000001", elevations},
        {2, 3, "1.0000000000001e15", elevations},
        {1, 4, "2e15",
         "Enter a number between -1000000000000000 and 1000000000000000 for X of point #4 of the first layer."},
        {1, 4, "", "Enter a number for X of point #4 of the first layer."},
        {2, 3, "-900000000000000", ""},
    };
    for (const Case& c : cases)
        if (*c.prompt) S().OnMessageBox(c.prompt, fw::IDOK);
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](Driver& d) {
        d.Click(CTerrainStratum::kDefault);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string before = Cell(d, c.col, c.row);
            S().ClearRecord();
            d.SetFocus(kGrid);
            d.TypeCell(kGrid, c.col, c.row, c.typed);
            d.LeaveCell(kGrid);
            EXPECT_EQ(S().MessageTexts().size(), *c.prompt ? 1u : 0u);
            EXPECT_EQ(Cell(d, c.col, c.row), c.typed);
            if (!*c.prompt) continue;
            EXPECT_EQ(GridOf(d).CurrentCol(), c.col);
            EXPECT_EQ(GridOf(d).CurrentRow(), c.row);
            d.PressEscape();
            EXPECT_EQ(Cell(d, c.col, c.row), before);
        }
        S().ClearRecord();
        d.Click(fw::IDOK);
        EXPECT_TRUE(S().MessageTexts().empty());
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDOK);
    EXPECT_EQ(app.m_stratum1Y[2], -900000000000000.0 - 100.5);
    EXPECT_FALSE(kolv::file::FindNumberNoProjectHolds(app).has_value());
}

// What the table refuses of a cell is its list's: a point stored below
// what a project holds (Y = -1e16 of point 3, set by another program) is
// named by the reading with its cell, in the words the cell refuses it
// with; and a cell typed and left by a click on OK is refused there by
// the list, the keys on the cell, its text kept to mend.
TEST(TerrainFirstLayer, TheReadingAndOkRefuseACellThroughTheList)
{
    CQzApp& app = theApp();
    const char* const elevations =
        "Enter a number between -900000000000000 and 1000000000000000 for Y of point #3 of the first layer.";
    fw::RegisterDialog("CTerrainFirstLayerRead", [](fw::DialogArgs&) { return RunTerrainEditor(1, DefaultOutline()); });
    app.m_stratum1Y[2] = -1e16;
    fw::DialogArgs args;
    const fw::DialogProbe read = fw::ProbeDialog("CTerrainFirstLayerRead", args);
    fw::RegisterDialog("CTerrainFirstLayerRead", {});
    const auto cell = std::ranges::find_if(read.refusals, [](const fw::FieldRefusal& r) { return r.control == kGrid; });
    ASSERT_NE(cell, read.refusals.end());
    EXPECT_EQ(cell->message, elevations);
    EXPECT_EQ(cell->col, 2);
    EXPECT_EQ(cell->row, 3);
    EXPECT_TRUE(cell->listed);
    EXPECT_EQ(cell->bound->field, &app.m_stratum1Y[2]);

    S().OnMessageBox(elevations, fw::IDOK);
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Click(CTerrainStratum::kDefault);
        d.SetFocus(kGrid);
        d.TypeCell(kGrid, 2, 3, "-1e16");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kGrid);
        EXPECT_EQ(GridOf(d).CurrentRow(), 3);
        EXPECT_EQ(Cell(d, 2, 3), "-1e16");
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(1, DefaultOutline()), fw::IDCANCEL);
    EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{elevations});
}

// "Modify Layer 1" of the second stratum: the first stratum's OK is kept
// when the second is cancelled afterwards.
TEST(TerrainStrata, NestedModifyLayerKeepsItsOk)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [](Driver& d) {
        d.Type(1394, "18");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [](Driver& d) {
        d.Click(1400);
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(2, DefaultOutline()), fw::IDCANCEL);
    EXPECT_EQ(app.m_stratum1Gamma, 18.0);
}

// The read-out turns the plot's mapping round whatever the size of the
// dialog: the pixel of (X 50, displayed Y 100) reads 50.00 and 100.00 at
// the dialog's own size and after it was made larger. Over the table it
// reads N/A.
TEST(TerrainStrata, ReadOutFollowsThePlot)
{
    S().OnDialog("IDD_TERRAIN_SECOND_LAYER", [](Driver& d) {
        for (fw::Size size : {d.Window().GetClientSize(), fw::Size{1100, 700}}) {
            if (size != d.Window().GetClientSize()) d.Resize(size.cx, size.cy);
            const StratumPlotBox box = StratumPlotBoxOf(theApp(), size, 1.0, 100.0);
            ASSERT_TRUE(box.valid);
            d.MouseMove(fw::ToCoord(box.view.Px(50.0) + 0.5), fw::ToCoord(box.view.Py(100.0) + 0.5));
            // Within half a pixel of the point, whatever a pixel is worth.
            const std::string x = d.Text(CTerrainStratum::kReadoutX);
            const std::string y = d.Text(CTerrainStratum::kReadoutY);
            ASSERT_EQ(x.substr(0, 4), "X = ");
            ASSERT_EQ(y.substr(0, 4), "Y = ");
            EXPECT_NEAR(std::stod(x.substr(4)), 50.0, 0.5 / box.view.sx + 0.005) << x;
            EXPECT_NEAR(std::stod(y.substr(4)), 100.0, 0.5 / box.view.sy + 0.005) << y;
            EXPECT_EQ(y.substr(y.size() - 3), " m.");
        }
        EXPECT_EQ(d.Window().GetCursor(), fw::CursorShape::Cross);
        d.MouseMove(20, 200);
        EXPECT_EQ(d.Window().GetCursor(), fw::CursorShape::Arrow);
        EXPECT_EQ(d.Text(CTerrainStratum::kReadoutX), "X = N/A");
        EXPECT_EQ(d.Text(CTerrainStratum::kReadoutY), "Y = N/A");
        d.Click(fw::IDCANCEL);
    });
    RunTerrainEditor(2, DefaultOutline());
}

// Enter in the cohesion edit moves the focus back to the unit weight
// without storing; neither it nor a refused OK marks the project.
class TerrainEditorProject : public inputtest::InputFixture {};

TEST_F(TerrainEditorProject, EnterAndARefusedOkMarkNothing)
{
    const double gamma = app.m_stratum3Gamma;
    S().OnMessage(320, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_THIRD_LAYER", [this](Driver& d) {
        d.Type(1425, "5");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), 1423);
        EXPECT_FALSE(Modified());
        d.Type(1423, "1.49");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_FALSE(Modified());
        d.Click(fw::IDCANCEL);
    });
    EXPECT_EQ(RunTerrainEditor(3, DefaultOutline()), fw::IDCANCEL);
    EXPECT_EQ(app.m_stratum3Gamma, gamma);
    EXPECT_EQ(terrainRepaints, 0); // the editors leave the terrain window alone
}

// The README's wall, toe at 20 m, E 0.5 m, point 5 typed at the toe: X
// 20.00, Y 100.00 (the foundation, datum 100, so 0 m). The table shows it
// as typed at every opening, and each OK without an edit stores what the
// one before stored: before, OK moved X 9e-11 m in front of the toe, the
// next opening raised the point to 100.50 and each OK stored 0.5 m more.
// In feet: a toe of 28 ft with the point typed at 28.00 and 1000.00.
TEST(TerrainFirstLayer, PointTypedAtTheToeKeepsItsElevation)
{
    struct Case {
        int units;
        double toeFeetOrMetres;
        const char *x, *y;
    };
    for (const Case& c : {Case{UNITS_SI, 20.0, "20.00", "100.00"}, Case{UNITS_IMPERIAL, 28.0, "28.00", "1000.00"}}) {
        SCOPED_TRACE(c.x);
        ResetAppForTesting();
        CQzApp& app = theApp();
        app.m_unitSystem = c.units;
        const double f = c.units == UNITS_IMPERIAL ? 3.28084 : 1.0;
        app.m_terrainToeX = c.toeFeetOrMetres / f;
        const WallOutline outline = DefaultOutline(f);
        S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](Driver& d) {
            GridOf(d).EditCell(1, 5, c.x);
            GridOf(d).EditCell(2, 5, c.y);
            d.Click(fw::IDOK);
        });
        ASSERT_EQ(RunTerrainEditor(1, outline), fw::IDOK);
        EXPECT_EQ(app.m_stratum1Y[4], 0.0);
        const double x = app.m_stratum1X[4];
        EXPECT_NEAR(x, app.m_terrainToeX, 1e-9);
        for (int again = 1; again <= 2; ++again) {
            S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](Driver& d) {
                EXPECT_EQ(Cell(d, 1, 5), c.x);
                EXPECT_EQ(Cell(d, 2, 5), c.y);
                d.Click(fw::IDOK);
            });
            ASSERT_EQ(RunTerrainEditor(1, outline), fw::IDOK);
            EXPECT_EQ(app.m_stratum1Y[4], 0.0) << again;
            EXPECT_EQ(app.m_stratum1X[4], x) << again;
        }
    }
}

// A toe of T ft with point 5 stored at the toe itself (both T / 3.28084
// m), for every whole T from 1 to 399 ft: the table shows the point at
// the foundation, 1000.00, as the reports print it. Before, the table
// compared the point's feet with the toe's as its edit shows them (T
// exactly) and raised the point by 0.5 m = 1.64 ft wherever T / 3.28084
// x 3.28084 fell short of T (20 of these toes, 28 ft among them), while
// the reports compared the two products and did not.
TEST(TerrainFirstLayer, PointAtTheToeInFeetIsNotRaisedWhateverTheToe)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    const WallOutline outline = DefaultOutline(3.28084);
    std::vector<int> raised;
    for (int feet = 1; feet <= 399; ++feet) {
        // The points 1 cm apart around the toe, point 5 on it.
        app.m_terrainToeX = feet / 3.28084;
        for (int i = 0; i < 11; ++i) app.m_stratum1X[i] = app.m_terrainToeX + (i - 4) * 0.01;
        app.m_stratum1X[4] = app.m_terrainToeX;
        std::string toe, inFront;
        S().OnDialog("IDD_TERRAIN_FIRST_LAYER", [&](Driver& d) {
            toe = Cell(d, 2, 5);
            inFront = Cell(d, 2, 4);
            d.Click(fw::IDCANCEL);
        });
        RunTerrainEditor(1, outline);
        if (toe != "1000.00") raised.push_back(feet);
        EXPECT_EQ(inFront, "1001.64") << feet; // 1 cm in front: raised by 0.5 m
        EXPECT_EQ(fw::Format("%.2f", ShownTerrainProfile(app, 1, 3.28084).y[4]), "1000.00") << feet;
    }
    EXPECT_EQ(raised, std::vector<int>{});
}

// examples/global_strata_water.ZIRk in either unit system: OK in the
// editors of both strata and of the water line, without an edit, stores
// every number as it found it. Before, the feet were read back from the
// table's two decimals: stratum 1's X of point 4, 6 m = 19.685 ft, came
// back as 19.69 ft = 6.0015 m, and 78 fields moved by up to 1.7 mm. The
// first OK places the wall, as every OK of the first stratum does: the
// sample was written without that, and gets the toe point 5 (index 4,
// X 8 m <= toe 20 m < 84 m) and the crest point 9 (index 8, X 90 m, the
// last below the crest level before the rise to 20 m); a second round
// changes nothing at all.
TEST(TerrainStrata, OkWithoutAnEditKeepsEveryStoredNumber)
{
    for (const int units : {UNITS_IMPERIAL, UNITS_SI}) {
        SCOPED_TRACE(units);
        ResetAppForTesting();
        CQzApp& app = theApp();
        ASSERT_TRUE(kolv::file::LoadProject(app, ExamplesFolder() + "global_strata_water.ZIRk").ok());
        app.m_unitSystem = units;
        const WallOutline outline = InitialDataOutline(app, units == UNITS_IMPERIAL ? 3.28084 : 1.0);
        auto okInEachEditor = [&] {
            const auto before = kolv::test::file::StoredItems(app, true);
            for (const char* editor : {"IDD_TERRAIN_FIRST_LAYER", "IDD_TERRAIN_SECOND_LAYER", "IDD_TERRAIN_WATER_L"})
                S().OnDialog(editor, [](Driver& d) { d.Click(fw::IDOK); });
            for (int stratum : {1, 2, 0}) EXPECT_EQ(RunTerrainEditor(stratum, outline), fw::IDOK) << stratum;
            return ChangedFields(before, kolv::test::file::StoredItems(app, true));
        };
        EXPECT_EQ(okInEachEditor(), "m_terrainToePoint\nm_terrainCrestPoint\n");
        EXPECT_EQ(app.m_terrainToePoint, 4);
        EXPECT_EQ(app.m_terrainCrestPoint, 8);
        EXPECT_EQ(okInEachEditor(), "");
        EXPECT_TRUE(S().MessageTexts().empty());
    }
}

} // namespace
