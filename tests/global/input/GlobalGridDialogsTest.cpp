// The three search-grid dialogs driven as a user would: what they open
// with, Enter, the checks of OK and their messages, Default, TRUNCATE and
// what reaches the design state, in metres and in feet.

#include "global/input/CGlobalReSearchGrid.h"
#include "global/input/CGlobalReSearchGridDeep.h"
#include "global/input/CGlobalSearchGrid.h"
#include "global/input/GlobalInputDialogs.h"

#include "GlobalTestSupport.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using namespace globaltest;
using G = GlobalGridDialog;

class GlobalGridDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        RegisterGlobalInputDialogs();
        S().ClearRecord();
        AcknowledgeAlways({1201, 1202, 1203, 1204});
    }
    void TearDown() override { ResetAppForTesting(); }
};

void TypeGrid(Driver& d, const char* x1, const char* y1, const char* x2, const char* y2, const char* nx,
              const char* ny)
{
    d.Type(G::kX1, x1);
    d.Type(G::kY1, y1);
    d.Type(G::kX2, x2);
    d.Type(G::kY2, y2);
    d.Type(G::kNx, nx);
    d.Type(G::kNy, ny);
}

// The checks in their order, the first failure only, on a 4.5 m wall (SI):
// each refused OK leaves the dialog open with what was typed and the keys
// in the value its message names first (the count it calls out of range).
TEST_F(GlobalGridDialogs, ChecksOfOkInOrder)
{
    struct Case {
        const char *x1, *y1, *x2, *y2, *nx, *ny;
        int message; // 0: accepted
        const char* text;
        int focus;
    };
    const Case cases[] = {
        {"-2", "4.49", "2", "9", "11", "11", 1203,
         "Y1 should be higher than the height of the wall.\n(The height of the wall is 4.50 m.)\n\nPlease correct.", G::kY1},
        {"-2", "4.5", "-2", "4.5", "1", "1", 0, nullptr, 0}, // one centre, at the height of the wall
        {"3", "9", "2", "8", "11", "11", 1201, "X1 should be smaller than X2.\n\nPlease correct.", G::kX1},
        {"2", "9", "3", "8", "11", "11", 1202, "Y1 should be smaller than Y2.\n\nPlease correct.", G::kY1},
        {"-2", "5", "2", "9", "0", "11", 1204, "horizontal direction is limited between 1 and 100.\n\nPlease correct.",
         G::kNx},
        {"-2", "5", "2", "9", "11", "101", 1204, "vertical direction is limited between 1 and 100\n\nPlease correct.",
         G::kNy},
        {"-2", "5", "2", "9", "100", "100", 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        theApp().m_runHeight = 4.5;
        S().ClearRecord();
        S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [&](Driver& d) {
            TypeGrid(d, c.x1, c.y1, c.x2, c.y2, c.nx, c.ny);
            d.Click(fw::IDOK);
            if (!c.message) return;
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), c.focus) << c.message;
            EXPECT_EQ(d.Text(G::kY1), c.y1);
            d.Click(fw::IDCANCEL);
        });
        fw::DialogArgs args;
        args.Set("m_exitIndex", 3);
        fw::OpenDialog("CGlobalReSearchGrid", args);
        EXPECT_EQ(args.Int("m_accepted"), c.message ? 0 : 1) << c.y1;
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<int>{c.message}) << c.x1 << " " << c.y1;
            EXPECT_EQ(LastMessageText(), c.text);
        } else {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(theApp().m_globalExitGridNx[3], std::stoi(c.nx));
            EXPECT_DOUBLE_EQ(theApp().m_globalExitGridCorners[1][3], std::stod(c.y1));
        }
    }
}

// A corner or a deep-seated point beyond what a project file holds (1e15,
// in display units) is refused with the range prompt, the focus on it and
// nothing stored. Accepted, -1e16 m as X1 of the search grid made File >
// Save refuse the project afterwards; an exact 1e15 ft is 3.048e14 m, which
// a file holds.
TEST_F(GlobalGridDialogs, CornersAProjectCannotHoldAreRefused)
{
    struct Case {
        const char* resource;
        int id;
        const char* typed;
        bool imperial;
    };
    const Case cases[] = {
        {"IDD_GLOBAL_SEARCH_GRID", G::kX1, "-1e16", false},
        {"IDD_GLOBAL_SEARCH_GRID", G::kY2, "2e15", true},
        {"IDD_GLOBAL_RE_SEARCH_GRID", G::kY1, "1.5e15", false},
        {"IDD_GLOBAL_RE_SEARCH_GRID_DEEP", CGlobalReSearchGridDeep::kXpFinal, "1e300", false},
        {"IDD_GLOBAL_SEARCH_GRID", G::kY2, "1e15", true}, // accepted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetAppForTesting();
        theApp().m_unitSystem = c.imperial ? UNITS_IMPERIAL : UNITS_SI;
        theApp().m_runHeight = 1.0;
        const CQzApp& app = theApp();
        const double x1 = app.m_globalGridX1, y2 = app.m_globalGridY2, exitY1 = app.m_globalExitGridCorners[1][3];
        const double xpFinal = app.m_deepXpFinal;
        const bool accepted = std::string(c.typed) == "1e15";
        S().ClearRecord();
        if (!accepted) S().OnMessageBox("Enter a number between -1e+15 and 1e+15.", fw::IDOK);
        int focus = 0;
        S().OnDialog(c.resource, [&](Driver& d) {
            TypeGrid(d, "-5", "5", "5", "10", "11", "11");
            d.Type(c.id, c.typed);
            d.Click(fw::IDOK);
            if (accepted) return;
            EXPECT_TRUE(d.IsOpen());
            focus = d.FocusId();
            d.Click(fw::IDCANCEL);
        });
        fw::DialogArgs args;
        args.Set("m_exitIndex", 3);
        args.Set("m_gridMode", 0);
        fw::OpenDialog(c.resource == std::string("IDD_GLOBAL_SEARCH_GRID")        ? "CGlobalSearchGrid"
                       : c.resource == std::string("IDD_GLOBAL_RE_SEARCH_GRID") ? "CGlobalReSearchGrid"
                                                                                : "CGlobalReSearchGridDeep",
                       args);
        if (accepted) {
            EXPECT_DOUBLE_EQ(app.m_globalGridY2, 1e15 / 3.28084);
            continue;
        }
        EXPECT_EQ(focus, c.id);
        EXPECT_EQ(args.Int("m_accepted"), 0);
        EXPECT_EQ(app.m_globalGridX1, x1);
        EXPECT_EQ(app.m_globalGridY2, y2);
        EXPECT_EQ(app.m_globalExitGridCorners[1][3], exitY1);
        EXPECT_EQ(app.m_deepXpFinal, xpFinal);
    }
}

// Opened for layer index 4 the title names layer #5; Default on a 5 m wall
// gives -2.5, 7.5, 2.5, 12.5 and 11 x 11; Enter walks X1 ... Ny and back to
// X1 without closing; TRUNCATE keeps -2.5 and turns -2.3456 into -2.346.
TEST_F(GlobalGridDialogs, ReSearchGridTitleDefaultEnterTruncate)
{
    theApp().m_runHeight = 5.0;
    S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID", [](Driver& d) {
        EXPECT_EQ(d.Text(2136), "Re-running search for layer #5");
        d.Click(G::kDefault);
        EXPECT_EQ(d.Text(G::kX1), "-2.5");
        EXPECT_EQ(d.Text(G::kY1), "7.5");
        EXPECT_EQ(d.Text(G::kX2), "2.5");
        EXPECT_EQ(d.Text(G::kY2), "12.5");
        EXPECT_EQ(d.Text(G::kNx), "11");
        EXPECT_EQ(d.Text(G::kNy), "11");
        d.SetFocus(G::kX1);
        for (int id : {G::kY1, G::kX2, G::kY2, G::kNx, G::kNy, G::kX1}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        EXPECT_TRUE(d.IsOpen());
        d.Type(G::kX2, "-2.3456");
        d.Type(G::kY2, "12.3454");
        d.Click(G::kTruncate);
        EXPECT_EQ(d.Text(G::kX1), "-2.5");
        EXPECT_EQ(d.Text(G::kX2), "-2.346");
        EXPECT_EQ(d.Text(G::kY2), "12.345");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_exitIndex", 4);
    fw::OpenDialog("CGlobalReSearchGrid", args);
    EXPECT_EQ(args.Int("m_accepted"), 1);
    EXPECT_DOUBLE_EQ(theApp().m_globalExitGridCorners[0][4], -2.5);
    EXPECT_DOUBLE_EQ(theApp().m_globalExitGridCorners[2][4], -2.346);
    EXPECT_EQ(theApp().m_globalExitGridNy[4], 11);
}

// Under Imperial units 10 ft is stored in an exit grid as exactly 3.048 m
// (rounded after the division) but in the deep-seated grid as 10/3.28084 m
// (rounded before it). The toe's title names the toe.
TEST_F(GlobalGridDialogs, ImperialCornersRoundedAfterOrBeforeTheDivision)
{
    theApp().m_unitSystem = UNITS_IMPERIAL;
    theApp().m_runHeight = 2.0; // 6.56 ft
    for (const char* resource : {"IDD_GLOBAL_RE_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP"}) {
        S().OnDialog(resource, [resource](Driver& d) {
            if (std::string(resource) == "IDD_GLOBAL_RE_SEARCH_GRID") {
                EXPECT_EQ(d.Text(2136), "Re-running search for layer emerging at the Toe.");
            }
            EXPECT_EQ(d.Text(1597), "[ft]");
            TypeGrid(d, "10", "10", "10", "20", "5", "5");
            d.Click(fw::IDOK);
        });
    }
    fw::DialogArgs exit;
    exit.Set("m_exitIndex", 100);
    fw::OpenDialog("CGlobalReSearchGrid", exit);
    fw::DialogArgs deep;
    fw::OpenDialog("CGlobalReSearchGridDeep", deep);
    EXPECT_EQ(theApp().m_globalExitGridCorners[0][100], 3.048);
    EXPECT_EQ(theApp().m_deepGridX1, 10.0 / 3.28084);
    EXPECT_NE(theApp().m_deepGridX1, 3.048);
    EXPECT_EQ(exit.Int("m_accepted") + deep.Int("m_accepted"), 2);
}

// Mode 0 edits the common deep grid and the points; Enter after Ny goes on
// to Xp initial, Xp final, Np and back to X1. An Np outside 1 to 100 is
// refused with the focus in Np (the points are held in arrays of 100).
TEST_F(GlobalGridDialogs, DeepCommonGridAndItsPoints)
{
    theApp().m_runHeight = 4.0;
    S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(CGlobalReSearchGridDeep::kYpInitial));
        TypeGrid(d, "-1", "6", "3", "10", "7", "9");
        d.SetFocus(G::kNy);
        for (int id : {CGlobalReSearchGridDeep::kXpInitial, CGlobalReSearchGridDeep::kXpFinal,
                       CGlobalReSearchGridDeep::kNp, G::kX1}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), id);
        }
        d.Type(CGlobalReSearchGridDeep::kXpInitial, "0.5");
        d.Type(CGlobalReSearchGridDeep::kXpFinal, "6.25");
        for (const char* np : {"0", "101"}) {
            d.Type(CGlobalReSearchGridDeep::kNp, np);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), CGlobalReSearchGridDeep::kNp);
        }
        d.Type(CGlobalReSearchGridDeep::kNp, "100");
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_gridMode", 0);
    fw::OpenDialog("CGlobalReSearchGridDeep", args);
    EXPECT_EQ(Messages(), (std::vector<int>{1204, 1204}));
    EXPECT_EQ(LastMessageText(), "number of Xp points is limited between 1 and 100.\n\nPlease correct.");
    const CQzApp& app = theApp();
    EXPECT_EQ(args.Int("m_accepted"), 1);
    EXPECT_EQ(app.m_deepNp, 100);
    EXPECT_DOUBLE_EQ(app.m_deepXpFinal, 6.25);
    EXPECT_DOUBLE_EQ(app.m_deepGridY2, 10.0);
    EXPECT_EQ(app.m_deepGridNy, 9);
}

// Mode 1 edits the own grid of point p only: the point edits are disabled,
// Enter after Ny returns to X1, and the points keep their values.
TEST_F(GlobalGridDialogs, DeepOwnGridOfOnePoint)
{
    CQzApp& app = theApp();
    app.m_runHeight = 4.0;
    app.m_deepXpInitial = 1.5;
    app.m_deepNp = 6;
    const double commonX2 = app.m_deepGridX2;
    S().OnDialog("IDD_GLOBAL_RE_SEARCH_GRID_DEEP", [](Driver& d) {
        for (int id : {CGlobalReSearchGridDeep::kXpInitial, CGlobalReSearchGridDeep::kXpFinal,
                       CGlobalReSearchGridDeep::kNp})
            EXPECT_FALSE(d.IsEnabled(id));
        EXPECT_EQ(d.Text(CGlobalReSearchGridDeep::kXpInitial), "1.5");
        TypeGrid(d, "-1", "6", "3", "10", "7", "9");
        d.SetFocus(G::kNy);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), G::kX1);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_gridMode", 1);
    args.Set("m_pointIndex", 2);
    fw::OpenDialog("CGlobalReSearchGridDeep", args);
    EXPECT_EQ(args.Int("m_accepted"), 1);
    EXPECT_DOUBLE_EQ(app.m_deepPointGridX2[2], 3.0);
    EXPECT_EQ(app.m_deepPointGridNx[2], 7);
    EXPECT_DOUBLE_EQ(app.m_deepGridX2, commonX2);
    EXPECT_DOUBLE_EQ(app.m_deepXpInitial, 1.5);
    EXPECT_EQ(app.m_deepNp, 6);
}

// The common grid in feet: a stored X1 of -5 m opens as -16.404 ft and OK
// without changes keeps -5 m; TRUNCATE rounds half away from zero
// (-2.4996 to -2.5, 2.4994 to 2.499); Enter in Ny goes to X1.
TEST_F(GlobalGridDialogs, SearchGridInFeet)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_runHeight = 1.0;
    app.m_globalGridX1 = -5.0;
    app.m_globalGridX2 = 5.0;
    app.m_globalGridY1 = 10.0;
    app.m_globalGridY2 = 20.0;
    S().OnDialog("IDD_GLOBAL_SEARCH_GRID", [](Driver& d) {
        EXPECT_EQ(d.Text(G::kX1), "-16.404");
        EXPECT_EQ(d.Text(1603), "[ft]");
        d.SetFocus(G::kNy);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), G::kX1);
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    EXPECT_EQ(fw::OpenDialog("CGlobalSearchGrid", args), fw::IDOK);
    EXPECT_EQ(args.Int("m_proceed"), 1);
    EXPECT_EQ(app.m_globalGridX1, -5.0);

    S().OnDialog("IDD_GLOBAL_SEARCH_GRID", [](Driver& d) {
        d.Type(G::kX1, "-2.4996");
        d.Type(G::kX2, "2.4994");
        d.Type(G::kY1, "-5");
        d.Click(G::kTruncate);
        EXPECT_EQ(d.Text(G::kX1), "-2.5");
        EXPECT_EQ(d.Text(G::kX2), "2.499");
        EXPECT_EQ(d.Text(G::kY1), "-5");
        d.Click(G::kDefault);
        d.Click(fw::IDCANCEL);
    });
    fw::DialogArgs cancelled;
    EXPECT_EQ(fw::OpenDialog("CGlobalSearchGrid", cancelled), fw::IDCANCEL);
    EXPECT_EQ(cancelled.Int("m_proceed", 1), 0);
    EXPECT_EQ(app.m_globalGridX1, -5.0);
    EXPECT_TRUE(Messages().empty());
}

// In feet, OK without an edit keeps every number each grid dialog found,
// though it shows them to three decimals of feet: X1 = -5 m shows as
// -16.404 ft, which the common grid and the deep grid stored back as
// -16.404 / 3.28084 = -4.99994 m; 1.23456 m shows as 4.050 ft, which the
// exit grid stored as 1.234 m (rounded after the division); the deep
// grid's Xp of 0.12345 m (0.405 ft) went through the factor and back.
TEST_F(GlobalGridDialogs, OkWithoutAnEditKeepsWhatEachGridFound)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_runHeight = 0.1;
    const double corners[4] = {-5.0, 1.23456, 1.23456, 7.65432}; // X1, Y1, X2, Y2 in m
    double* common[4] = {&app.m_globalGridX1, &app.m_globalGridY1, &app.m_globalGridX2, &app.m_globalGridY2};
    double* deep[4] = {&app.m_deepGridX1, &app.m_deepGridY1, &app.m_deepGridX2, &app.m_deepGridY2};
    for (int k = 0; k < 4; ++k) {
        *common[k] = *deep[k] = corners[k];
        app.m_globalExitGridCorners[k][100] = corners[k];
    }
    app.m_deepXpInitial = 0.12345;
    app.m_deepXpFinal = 7.65432;
    for (const char* resource : {"IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP"})
        S().OnDialog(resource, [](Driver& d) { d.Click(fw::IDOK); });
    for (const char* dialog : {"CGlobalSearchGrid", "CGlobalReSearchGrid", "CGlobalReSearchGridDeep"}) {
        fw::DialogArgs args;
        args.Set("m_exitIndex", 100);
        args.Set("m_gridMode", 0);
        EXPECT_EQ(fw::OpenDialog(dialog, args), fw::IDOK) << dialog;
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(*common[k], corners[k]) << k;
        EXPECT_EQ(app.m_globalExitGridCorners[k][100], corners[k]) << k;
        EXPECT_EQ(*deep[k], corners[k]) << k;
    }
    EXPECT_EQ(app.m_deepXpInitial, 0.12345);
    EXPECT_EQ(app.m_deepXpFinal, 7.65432);
    EXPECT_TRUE(Messages().empty());
}

// TRUNCATE and Default are edits: OK stores what they show, not the number
// found under a cell that looks the same. X1 of 1.23456 m shows 1.235 in
// every grid, and so does the deep grid's Xp of 0.12345 m after TRUNCATE
// (0.123); after TRUNCATE each stores 1.235 m and 0.123 m. In feet the
// common grid's 1.23456 m shows 4.050 ft (4.0504), which stores
// 4.05 / 3.28084 = 1.234440 m. A stored X1 of -2.4999999 m shows -2.5; on a
// 5 m wall Default gives -0.5 x 5 = -2.5, which OK stores.
TEST_F(GlobalGridDialogs, OkStoresWhatTruncateAndDefaultShow)
{
    CQzApp& app = theApp();
    app.m_runHeight = 5.0;
    app.m_globalGridX1 = app.m_deepGridX1 = app.m_globalExitGridCorners[0][100] = 1.23456;
    app.m_globalGridX2 = app.m_deepGridX2 = app.m_globalExitGridCorners[2][100] = 2.0;
    app.m_globalGridY1 = app.m_deepGridY1 = app.m_globalExitGridCorners[1][100] = 10.0;
    app.m_globalGridY2 = app.m_deepGridY2 = app.m_globalExitGridCorners[3][100] = 20.0;
    app.m_deepXpInitial = 0.12345;
    app.m_deepXpFinal = 5.0;
    app.m_deepNp = 5;
    for (const char* resource : {"IDD_GLOBAL_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID", "IDD_GLOBAL_RE_SEARCH_GRID_DEEP"})
        S().OnDialog(resource, [resource](Driver& d) {
            EXPECT_EQ(d.Text(G::kX1), "1.235") << resource;
            d.Click(G::kTruncate);
            EXPECT_EQ(d.Text(G::kX1), "1.235") << resource;
            d.Click(fw::IDOK);
        });
    auto open = [](const char* dialog) {
        fw::DialogArgs args;
        args.Set("m_exitIndex", 100);
        args.Set("m_gridMode", 0);
        EXPECT_EQ(fw::OpenDialog(dialog, args), fw::IDOK) << dialog;
    };
    for (const char* dialog : {"CGlobalSearchGrid", "CGlobalReSearchGrid", "CGlobalReSearchGridDeep"}) open(dialog);
    EXPECT_EQ(app.m_globalGridX1, 1.235);
    EXPECT_EQ(app.m_globalExitGridCorners[0][100], 1.235);
    EXPECT_EQ(app.m_deepGridX1, 1.235);
    EXPECT_EQ(app.m_deepXpInitial, 0.123);

    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_globalGridX1 = 1.23456;
    S().OnDialog("IDD_GLOBAL_SEARCH_GRID", [](Driver& d) {
        EXPECT_EQ(d.Text(G::kX1), "4.05");
        d.Click(G::kTruncate);
        d.Click(fw::IDOK);
    });
    open("CGlobalSearchGrid");
    EXPECT_DOUBLE_EQ(app.m_globalGridX1, 4.05 / 3.28084);

    app.m_unitSystem = UNITS_SI;
    app.m_globalGridX1 = -2.4999999;
    S().OnDialog("IDD_GLOBAL_SEARCH_GRID", [](Driver& d) {
        EXPECT_EQ(d.Text(G::kX1), "-2.5");
        d.Click(G::kDefault);
        EXPECT_EQ(d.Text(G::kX1), "-2.5");
        d.Click(fw::IDOK);
    });
    open("CGlobalSearchGrid");
    EXPECT_EQ(app.m_globalGridX1, -2.5);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
