// The terrain's initial data driven as a user drives it: Default from the
// wall height, MV checked against the wall with Error 327, the chain of
// editors NEXT opens, and the terrain window repainted at the end.

#include "input/terrain/CTerrain.h"
#include "input/terrain/CTrrainInitialData.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using fw::headless::Times;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

constexpr const char* kEditors[] = {"IDD_TERRAIN_FIRST_LAYER", "IDD_TERRAIN_SECOND_LAYER", "IDD_TERRAIN_THIRD_LAYER",
                                    "IDD_TERRAIN_FOURTH_LAYER", "IDD_TERRAIN_FIFTH_LAYER", "IDD_TERRAIN_WATER_L"};

// Every editor the chain opens is left with Cancel; the chain goes on.
void CancelEveryEditor()
{
    for (const char* name : kEditors) S().OnDialog(name, [](Driver& d) { d.PressEscape(); }, Times::Always);
}

// A simple wall of H = 4.5 m: Default shows one stratum, MH = 10 H = 45
// and MV = 5 H = 22.5, no water line; in feet H = 14.76378 ft gives
// 147.6378 and 73.8189.
TEST(TerrainInitialData, DefaultFollowsTheWallHeight)
{
    CQzApp& app = theApp();
    app.m_terrainLastLayer = 3;
    app.m_phreaticSpecified = 1;
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        EXPECT_EQ(d.CurSel(CTrrainInitialData::kStrata), 3);
        EXPECT_EQ(d.Text(CTrrainInitialData::kMH), "100");
        EXPECT_EQ(d.Text(1456), "[m]");
        d.Click(CTrrainInitialData::kDefault);
        EXPECT_EQ(d.CurSel(CTrrainInitialData::kStrata), 0);
        EXPECT_EQ(d.Text(CTrrainInitialData::kMH), "45");
        EXPECT_EQ(d.Text(CTrrainInitialData::kMV), "22.5");
        EXPECT_EQ(d.IsChecked(CTrrainInitialData::kPhreatic), fw::BST_UNCHECKED);
        d.PressEscape();
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_terrainLastLayer, 3); // Cancel stores nothing
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 100.0);

    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        EXPECT_EQ(d.Text(1457), "[ft]");
        d.Click(CTrrainInitialData::kDefault);
        EXPECT_EQ(d.Text(CTrrainInitialData::kMH), "147.6378");
        EXPECT_EQ(d.Text(CTrrainInitialData::kMV), "73.8189");
        d.PressEscape();
    });
    CTrrainInitialData imperial;
    imperial.DoModal();
}

// H = 4.5 m, MH = 100 m, MV = 8 m, the ground's right end at Y = 5 m:
// 5 > 8 / 2 and 0 + 4.5 + 0.5 + 2 = 7 > 4, so Error 327 shows and MH and
// MV are doubled to 200 and 16 (5 <= 8 and 7 <= 8), stored, and the
// first editor opens. The terrain window repaints at the end.
TEST(TerrainInitialData, Error327DoublesTheExtent)
{
    CQzApp& app = theApp();
    app.m_globalMaxVertDistMV = 8.0;
    app.m_stratum1Y[10] = 5.0;
    CTerrain terrain;
    terrain.Create();
    app.m_pTerrainWnd = &terrain;
    S().FlushPaints();
    const int paintsBefore = S().PaintCount(terrain);
    int shown = 0;
    S().OnMessage(327, [&](Driver& m) {
        ++shown;
        m.Click(fw::IDOK);
    });
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) { d.Click(fw::IDOK); });
    CancelEveryEditor();
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 200.0);
    EXPECT_EQ(app.m_globalMaxVertDistMV, 16.0);
    EXPECT_EQ(S().DialogNames().back(), "IDD_TERRAIN_FIRST_LAYER");
    S().FlushPaints();
    EXPECT_GT(S().PaintCount(terrain), paintsBefore);
    app.m_pTerrainWnd = nullptr;
}

// The same wall with MV = 3 m: one doubling (MV 6) still leaves the wall
// outside (7 > 3), a second (12) too (7 > 6), a third (24) holds it. The
// extent is doubled until it holds the wall: MH 800 m and MV 24 m are
// stored (the program this replaces doubled once and stored 200 and 6, a
// section the wall still does not fit in; this asserts the mended rule).
TEST(TerrainInitialData, Error327DoublesUntilTheWallFits)
{
    CQzApp& app = theApp();
    app.m_globalMaxVertDistMV = 3.0;
    app.m_stratum1Y[10] = 5.0;
    S().OnMessage(327, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.IsOpen());
    });
    CancelEveryEditor();
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 800.0);
    EXPECT_EQ(app.m_globalMaxVertDistMV, 24.0);
}

// A wall higher than MH (4.5 m against MH = MV = 3 m, ground's end at
// 5 m): both become 2 H = 9 m, which still leaves 5 > 4.5, so both double
// again to 18 m and the wall fits (the single enlargement of the program
// this replaces stored 9 and 9).
TEST(TerrainInitialData, Error327ForAWallHigherThanMH)
{
    CQzApp& app = theApp();
    app.m_globalMaxHorzDistMH = 3.0;
    app.m_globalMaxVertDistMV = 3.0;
    app.m_stratum1Y[10] = 5.0;
    S().OnMessage(327, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) { d.Click(fw::IDOK); });
    CancelEveryEditor();
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 18.0);
    EXPECT_EQ(app.m_globalMaxVertDistMV, 18.0);
}

// MH 6000 m and MV 3 m: doubling until the wall fits would take MH past
// the largest extent the dialog takes (10000), so nothing is stored, no
// editor opens and the dialog stays open with the values typed.
TEST(TerrainInitialData, Error327BeyondTheLargestExtentStaysOpen)
{
    CQzApp& app = theApp();
    app.m_globalMaxHorzDistMH = 6000.0;
    app.m_globalMaxVertDistMV = 3.0;
    app.m_stratum1Y[10] = 5.0;
    S().OnMessage(327, [](Driver& m) { m.Click(fw::IDOK); });
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.Text(CTrrainInitialData::kMH), "6000");
        EXPECT_EQ(d.Text(CTrrainInitialData::kMV), "3");
        EXPECT_EQ(d.FocusId(), CTrrainInitialData::kMV);
        d.Click(fw::IDCANCEL);
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 6000.0);
    EXPECT_EQ(S().DialogNames().size(), 2u); // the dialog and the message
}

// MH or MV of 0 (or less) is refused on NEXT with the range prompt, the
// focus in the edit, and nothing stored: the range was 0 to 10000, and an
// MH of 0 was stored, after which every stratum editor refused every
// point. 0.001 passes the prompt (the wall check then enlarges the extent).
TEST(TerrainInitialData, NextRefusesAnExtentOfZero)
{
    CQzApp& app = theApp();
    app.m_globalMaxHorzDistMH = 45.0;
    app.m_globalMaxVertDistMV = 22.5;
    app.m_stratum1Y[10] = 5.0;
    for (int k = 0; k < 3; ++k) S().OnMessageBox("Enter a number between 0.001 and 10000.", fw::IDOK);
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        struct Step {
            int id;
            const char* text;
        } steps[] = {{CTrrainInitialData::kMH, "0"}, {CTrrainInitialData::kMH, "-5"}, {CTrrainInitialData::kMV, "0"}};
        for (const Step& s : steps) {
            d.Type(CTrrainInitialData::kMH, "45");
            d.Type(CTrrainInitialData::kMV, "22.5");
            d.Type(s.id, s.text);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen()) << s.text;
            EXPECT_EQ(d.FocusId(), s.id) << s.text;
        }
        d.Click(fw::IDCANCEL);
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(S().MessageTexts().size(), 3u);
    EXPECT_EQ(app.m_globalMaxHorzDistMH, 45.0);
    EXPECT_EQ(app.m_globalMaxVertDistMV, 22.5);
}

// NEXT opens the editors of the strata the terrain has, then the water
// line when it is given; Cancel in any of them goes on to the next.
// Enter in MH only moves the focus on (MH, MV, the check box, the list).
TEST(TerrainInitialData, EditorChainForOneToFiveStrataAndWater)
{
    for (int strata = 1; strata <= 5; ++strata) {
        for (int water = 0; water <= 1; ++water) {
            SCOPED_TRACE("strata " + std::to_string(strata) + " water " + std::to_string(water));
            ResetAppForTesting();
            S().ClearRecord();
            S().OnDialog("IDD_TERRAIN_INITIALDATA", [&](Driver& d) {
                d.SelectIndex(CTrrainInitialData::kStrata, strata - 1);
                d.Check(CTrrainInitialData::kPhreatic, water == 1);
                d.SetFocus(CTrrainInitialData::kMH);
                for (int next : {CTrrainInitialData::kMV, CTrrainInitialData::kPhreatic, CTrrainInitialData::kStrata,
                                 CTrrainInitialData::kMH}) {
                    d.PressEnter();
                    EXPECT_EQ(d.FocusId(), next);
                }
                d.Click(fw::IDOK);
            });
            CancelEveryEditor();
            CTrrainInitialData dlg;
            EXPECT_EQ(dlg.DoModal(), fw::IDOK);
            std::vector<std::string> expected = {"IDD_TERRAIN_INITIALDATA"};
            for (int k = 0; k < strata; ++k) expected.push_back(kEditors[k]);
            if (water) expected.push_back(kEditors[5]);
            EXPECT_EQ(S().DialogNames(), expected);
            EXPECT_EQ(theApp().m_terrainLastLayer, strata - 1);
            EXPECT_EQ(theApp().m_phreaticSpecified, water);
        }
    }
}

} // namespace

// One range in metres, 0.001 to 10000 m, under either unit system: under
// Imperial the dialog shows an MV of 10000 m as 32808.4 ft and OK keeps
// it, while 32808.5 ft is refused with the range in feet (the range was
// 0.001 to 10000 in the unit shown, so an MV taken under SI was refused
// under Imperial and cut to 3048 m when the project opened).
TEST(TerrainInitialData, TheRangeIsOneInMetresUnderEitherUnitSystem)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_globalMaxVertDistMV = 10000.0;
    CancelEveryEditor();
    S().OnMessageBox("Enter a number between 0.00328084 and 32808.4.", fw::IDOK);
    S().OnDialog("IDD_TERRAIN_INITIALDATA", [](Driver& d) {
        EXPECT_EQ(d.Text(CTrrainInitialData::kMV), "32808.4");
        d.Type(CTrrainInitialData::kMV, "32808.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), CTrrainInitialData::kMV);
        d.Type(CTrrainInitialData::kMV, "32808.4");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.IsOpen());
    });
    CTrrainInitialData dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(S().MessageTexts(), std::vector<std::string>{"Enter a number between 0.00328084 and 32808.4."});
    EXPECT_EQ(app.m_globalMaxVertDistMV, 10000.0);
}
