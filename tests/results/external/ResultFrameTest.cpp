// The frame of the result screens: caption suffix by method, display
// factors, grid recipe, resource-name label and the click convention,
// shown through a small screen of its own.

#include "results/external/CResultFrame.h"

#include "framework/ui/Control.h"
#include "framework/ui/DialogTemplate.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "results/tables/TableTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace tabletest;

namespace layout {
using enum fw::ControlKind;
// Ids 2362 and 2346 are used again below: the constructor names 2362 as the frame's grid, and the
// test looks up 2346 to check whether the label is visible. Change them together.
const fw::ControlTemplate kControls[] = {
    {2362, GridControl, "", {10, 10, 200, 100}},
    {2346, Static, "IDD_FRAME_PROBE", {10, 115, 80, 8}},
    {fw::IDOK, DefButton, "&RETURN", {160, 115, 50, 14}},
};
const fw::DialogTemplate kTemplate{9999, "IDD_FRAME_PROBE", "Probe", {0, 0, 220, 135}, {"Arial", 8}, kControls};
} // namespace layout

// Smallest concrete screen on the frame: it fills its grid only through the frame's own helpers
// and records clicks instead of acting on them, so the tests see just what the frame contributes.
class Probe : public CResultFrame {
public:
    Probe() : CResultFrame(layout::kTemplate, {"  Probe", 2362, "Probe Results", ResultFamily::Sliding, false, {}}) {}
    std::vector<std::pair<int, int>> clicks;
    int rows = 2;
    void OnGridClick(int col, int row) override { clicks.emplace_back(col, row); }

protected:
    void FillGrid() override
    {
        // Six header rows are numbered from -1000 to -995 in the grid, so the unit text put in
        // header row 5 is read back at -995.
        BeginGrid(6);
        Header(1, 0, "Elevation");
        HeaderSpan(1, 0, 1, 5);
        Header(1, 5, m_units ? "[ft.]" : "[m]");
        BeginData(1, 5);
        // Data rows count from 1 and hold metres until scaled: row 2 is 2 x 1.5 = 3 m, and times
        // 3.28084 gives 9.84 ft.
        for (int r = 1; r <= rows; ++r) Value(1, r, Fixed(r * 1.5 * m_factorLength));
        FinishGrid(1, rows);
    }
};

TEST(ResultFrame, CaptionSuffixByMethodAndNcma)
{
    // A first key of 1 overrides the second: {1, 1} and {1, 3} give the same text, while {0, 1}
    // and {0, 3} differ. {2, 0} shows that a first key other than 0 or 1 falls to the dotted text.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{0, 0}, " -- AASHTO 98 / Demo 82  (ASD)"}, {{0, 1}, " -- ....."},
        {{0, 2}, " -- AASHTO 2002 (ASD)"},          {{0, 3}, " -- AASHTO 2007-2010 (LRFD)"},
        {{0, 4}, " -- NHI-10-024 Procedure"},       {{0, 5}, " -- AASHTO 2017-2020"},
        {{0, 6}, " -- Stiffness Method 2020"},      {{1, 3}, " -- NCMA Procedure"},
        {{1, 1}, " -- NCMA Procedure"},             {{2, 0}, " -- ....."},
    };
    for (const auto& [k, text] : cases) EXPECT_EQ(MethodCaptionSuffix(k.first, k.second), text);
}

TEST(ResultFrame, OpensWithFactorsGridAndLabelAsTheSettingsSay)
{
    for (int units : {0, 1}) {
        CQzApp& app = theApp();
        app.m_unitSystem = units;
        app.m_designMethod = 3;
        app.m_ncmaActive = 0;
        app.m_hideDialogIds = units; // shown in SI, hidden in Imperial
        // A new Probe for each pass starts with no recorded clicks, and because it is declared
        // outside the callback its list can still be read after WithScreen returns.
        Probe dlg;
        WithScreen(dlg, "IDD_FRAME_PROBE", [&](fw::headless::Driver&) {
            EXPECT_EQ(dlg.GetWindowText(), "  Probe -- AASHTO 2007-2010 (LRFD)");
            // These comparisons are exact, without tolerance, so a factor derived by arithmetic
            // could fail on its last bit.
            EXPECT_EQ(dlg.m_factorLength, units ? 3.28084 : 1.0);
            EXPECT_EQ(dlg.m_factorStress, units ? 20.8846 : 1.0);
            EXPECT_EQ(dlg.m_factorForcePerLength, units ? 68.519 : 1.0);
            EXPECT_EQ(dlg.m_factorForce, units ? 224.8 : 1.0);
            EXPECT_EQ(dlg.m_factorUnitWeight, units ? 6.365627 : 1.0);
            const fw::Grid& g = dlg.Sheet().Grid();
            EXPECT_EQ(g.ColHeaderRows(), 6);
            EXPECT_EQ(g.CellText(1, -995), units ? "[ft.]" : "[m]");
            // 3 m shown as 9.84 ft.
            EXPECT_EQ(g.CellText(1, 2), units ? "9.84" : "3.00");
            EXPECT_EQ(g.MaxRows(), 2);
            EXPECT_EQ(*g.RowBackColor(1), fw::RGB(206, 255, 255));
            EXPECT_EQ(*g.RowBackColor(2), fw::RGB(255, 255, 185));
            EXPECT_EQ(dlg.GetDlgItem(2346)->IsWindowVisible(), units == 0);
            // The click as the grid reports it: header rows from -1000.
            dlg.Sheet().Grid().Click(0, -999);
            dlg.Sheet().Grid().Click(0, 2);
        });
        // Both clicks arrive with column and row unchanged: a header click keeps its negative row,
        // here -999 for header row 1.
        EXPECT_EQ(dlg.clicks, (std::vector<std::pair<int, int>>{{0, -999}, {0, 2}}));
    }
    // The boundary lies between 0 and 1: row 0 still counts as header, and 1 is the first data
    // row.
    EXPECT_TRUE(CResultFrame::IsHeaderRow(0));
    EXPECT_TRUE(CResultFrame::IsHeaderRow(-995));
    EXPECT_FALSE(CResultFrame::IsHeaderRow(1));
}

} // namespace
