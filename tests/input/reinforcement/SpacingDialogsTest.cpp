// The single-type DESIGN dialogs: equal spacing (layer count or spacing
// against the design height), optimal spacing (its bounds in order), and
// the properties of the one type with its creep memory and database
// refill.

#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/COptimalSpacing.h"
#include "input/reinforcement/CUVSpacing.h"
#include "input/reinforcement/StandIns.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::StandIns;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using UV = CUVSpacing;
using Opt = COptimalSpacing;
using Single = CGeogridSpace;

struct SpacingDialogs : ::testing::Test {
    CQzApp& app = theApp();
    void SetUp() override
    {
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_geometryKind = GEOMETRY_SIMPLE;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5; // Hd = 5.0 m
    }
    // Superimposed walls H1 2.5 m, H2 2.0 m, E 0.5 m, offset 0.5 m, slope
    // 45 degrees between them, its rise 1.0 m: S2* = min(tan 45 x 0.5, 1.0)
    // = 0.5 m and Hd = 5.5 m.
    void Superimposed()
    {
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_SUPERIMPOSED;
        app.m_superH1 = 2.5;
        app.m_superH2 = 2.0;
        app.m_superOffset = 0.5;
        app.m_superBackslope2 = 45.0;
        app.m_superBackslopeRise2 = 1.0;
    }
};

// --- equal spacing ---

TEST_F(SpacingDialogs, SpacingIsCheckedAgainstTheDesignHeightOfSuperimposedWalls)
{
    Superimposed();
    app.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    std::vector<std::string> texts;
    S().OnMessage(316, [&](Driver& d) {
        texts.push_back(d.Dialog().GetMessageText());
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_UVSPACING", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(UV::IDC_COUNT));
        d.Type(UV::IDC_SPACING, "5.51");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), UV::IDC_SPACING);
        // Hd comes out of tan(45 degrees) a hair under 5.5 m, so 5.5 m
        // itself is just over it; 5.49 m passes.
        d.Type(UV::IDC_SPACING, "5.49");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CUVSpacing dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    ASSERT_EQ(texts.size(), 1u);
    // The height the message gives is one the spacing may take: 5.49, not 5.50.
    EXPECT_NE(texts[0].find("( Height of wall = 5.49m. )"), std::string::npos) << texts[0];
    EXPECT_DOUBLE_EQ(app.m_uniformSpacing, 5.49); // stored though the single type was cancelled
    EXPECT_EQ(app.m_uniformSpacingBy, UNIFORM_BY_SPACING);
}

TEST_F(SpacingDialogs, NoLayersRefusedOnlyWhenCountingLayers)
{
    int shown = 0;
    S().OnMessage(316, [&](Driver& d) {
        ++shown;
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_UVSPACING", [](Driver& d) {
        d.Type(UV::IDC_COUNT, "0");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), UV::IDC_COUNT);
        d.Click(UV::IDC_BY_SPACING);
        EXPECT_FALSE(d.IsEnabled(UV::IDC_COUNT));
        // Enter in D1 goes to whichever of n and s is enabled.
        d.SetFocus(UV::IDC_D1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), UV::IDC_SPACING);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CUVSpacing dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(app.m_uniformLayerCount, 0); // stored whatever the rule
}

TEST_F(SpacingDialogs, ImperialDefaultsAreCutToThreeDecimals)
{
    // 450 mm x 3.28084 = 1476.378 -> 1.476 ft; 200 x 3.28084 = 656.168 -> 0.656 ft.
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_uniformSpacingBy = UNIFORM_BY_SPACING;
    S().OnDialog("IDD_UVSPACING", [](Driver& d) {
        EXPECT_EQ(d.Text(UV::IDC_SPACING_UNIT), "[ft]");
        d.Click(UV::IDC_DEFAULT);
        EXPECT_EQ(d.Text(UV::IDC_SPACING), "1.476");
        EXPECT_EQ(d.Text(UV::IDC_D1), "0.656");
        EXPECT_EQ(d.Text(UV::IDC_COUNT), "10");
        EXPECT_TRUE(d.IsEnabled(UV::IDC_COUNT));
        EXPECT_FALSE(d.IsEnabled(UV::IDC_SPACING));
        d.PressEscape();
    });
    CUVSpacing dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_uniformSpacingBy, UNIFORM_BY_SPACING); // nothing stored
}

// --- optimal spacing ---

TEST_F(SpacingDialogs, OptimalBoundsInTheirOrder)
{
    // SI: lambda 0.05 m; Hd 5.0 m.
    struct Case {
        const char* dmax;
        const char* dmin;
        int message; // 0: passes
        int focus;   // where the keys are after the message: the spacing it is about
    };
    const Case cases[] = {
        {"0.3", "0.6", 304, fw::IDOK},        // D-max below D-min, before anything else
        {"0.049", "0.04", 302, Opt::IDC_DMAX}, // D-max below 0.05 m
        {"0.05", "0.049", 305, Opt::IDC_DMIN}, // D-max at 0.05 passes; D-min below it
        {"5.0", "0.3", 308, Opt::IDC_DMAX},   // D-max at Hd
        {"0.05", "0.05", 0, 0},               // equal bounds at the least spacing pass
    };
    for (const Case& c : cases) {
        ResetAppForTesting();
        CQzApp& a = theApp();
        a.m_wallHeight = 4.5;
        a.m_embedment = 0.5;
        std::vector<int> shown;
        if (c.message)
            S().OnMessage(c.message, [&shown, &c](Driver& d) {
                shown.push_back(c.message);
                d.Click(fw::IDOK);
            });
        S().OnDialog("IDD_OPTIMAL_SPACING", [&](Driver& d) {
            d.Type(Opt::IDC_DMAX, c.dmax);
            d.Type(Opt::IDC_DMIN, c.dmin);
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
            if (c.message) {
                EXPECT_EQ(d.FocusId(), c.focus) << c.dmax << " " << c.dmin;
            }
            if (d.IsOpen()) d.PressEscape();
        });
        if (!c.message) S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) { d.PressEscape(); });
        COptimalSpacing dlg;
        dlg.Run();
        EXPECT_EQ(shown, c.message ? std::vector<int>{c.message} : std::vector<int>{}) << c.dmax << " " << c.dmin;
        if (!c.message) {
            EXPECT_DOUBLE_EQ(a.m_optimalSpacingDmin, 0.05);
        }
        S().ClearRecord();
    }
}

TEST_F(SpacingDialogs, OptimalLeastSpacingInFeetIsOneSixth)
{
    // 1/6 ft = 0.1667 ft: 0.16 ft refused, 0.17 ft taken.
    app.m_unitSystem = UNITS_IMPERIAL;
    int refused = 0;
    S().OnMessage(302, [&](Driver& d) {
        ++refused;
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_OPTIMAL_SPACING", [](Driver& d) {
        d.Type(Opt::IDC_DMIN, "0.17");
        d.Type(Opt::IDC_DMAX, "0.16");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK); // D-max < D-min first: 304
        d.PressEscape();
    });
    S().OnMessage(304, [](Driver& d) { d.Click(fw::IDOK); });
    COptimalSpacing first;
    first.Run();
    S().OnDialog("IDD_OPTIMAL_SPACING", [](Driver& d) {
        d.Type(Opt::IDC_DMIN, "0.16");
        d.Type(Opt::IDC_DMAX, "0.16");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Type(Opt::IDC_DMIN, "0.17");
        d.Type(Opt::IDC_DMAX, "0.17");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    COptimalSpacing* shownFrom = nullptr;
    COptimalSpacing dlg;
    shownFrom = &dlg;
    S().OnDialog("IDD_GEOGRID_SPACING", [&](Driver& d) {
        EXPECT_TRUE(shownFrom->HasEnded()); // the spacing window is gone already
        d.PressEscape();
    });
    EXPECT_EQ(dlg.Run(), fw::IDOK);
    EXPECT_EQ(refused, 1);
    EXPECT_NEAR(app.m_optimalSpacingDmax, 0.17 / 3.28084, 1e-12);
}

TEST_F(SpacingDialogs, OptimalDefaultsInFeetTruncated)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    S().OnDialog("IDD_OPTIMAL_SPACING", [](Driver& d) {
        d.Click(Opt::IDC_DEFAULT);
        EXPECT_EQ(d.Text(Opt::IDC_DMIN), "0.984252");
        EXPECT_EQ(d.Text(Opt::IDC_DMAX), "1.968504");
        d.Click(Opt::IDC_TRUNCATE);
        EXPECT_EQ(d.Text(Opt::IDC_DMIN), "0.984");
        EXPECT_EQ(d.Text(Opt::IDC_DMAX), "1.969");
        d.PressEscape();
    });
    COptimalSpacing dlg;
    EXPECT_EQ(dlg.Run(), fw::IDCANCEL);
}

// --- the single type ---

TEST_F(SpacingDialogs, CreepFactorFollowsThePolymer)
{
    // Polyethylene with RFc 5 shown, memories 2.5 (polyester) and 5 (other).
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) {
        EXPECT_EQ(d.Text(Single::IDC_RFC), "5");
        d.SelectString(Single::IDC_POLYMER, "Polyester");
        d.CloseUp(Single::IDC_POLYMER);
        EXPECT_EQ(d.Text(Single::IDC_RFC), "2.5");
        d.Type(Single::IDC_RFC, "2.2");
        d.SelectString(Single::IDC_POLYMER, "Other");
        d.CloseUp(Single::IDC_POLYMER);
        EXPECT_EQ(d.Text(Single::IDC_RFC), "5");
        d.SelectString(Single::IDC_POLYMER, "Polyester");
        d.CloseUp(Single::IDC_POLYMER);
        EXPECT_EQ(d.Text(Single::IDC_RFC), "2.2");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogridSpace dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geosynPolymer[0], "Polyester");
    EXPECT_DOUBLE_EQ(app.m_geosynRFc[0], 2.2);
    EXPECT_DOUBLE_EQ(app.m_singleTypeAuxC, 2.2);
    EXPECT_DOUBLE_EQ(app.m_singleTypeAuxE, 5.0);
}

TEST_F(SpacingDialogs, ImperialDefaultNotUsedNameAndTheLrfdTwinLeavesFs)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_reinfProductName[0] = "Not used";
    app.m_geosynFs[0] = 1.7;
    S().OnDialog("IDD_GEOGRID_SPACING_LRFD", [](Driver& d) {
        EXPECT_EQ(d.Text(Single::IDC_NAME), "---");
        EXPECT_EQ(d.Text(Single::IDC_TULT_UNIT), "[lb/ft]");
        EXPECT_FALSE(d.IsVisible(Single::IDC_FS));
        d.Click(Single::IDC_DEFAULT);
        EXPECT_EQ(d.Text(Single::IDC_TULT), "68519"); // 1000 kN/m x 68.519
        // Enter from RFc goes straight to Rc.
        d.SetFocus(Single::IDC_RFC);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), Single::IDC_RC);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogridSpace_LRFD dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_reinfProductName[0], "---");
    EXPECT_NEAR(app.m_geosynTult[0], 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(app.m_geosynFs[0], 1.7);
}

TEST_F(SpacingDialogs, RangesOfTheSingleType)
{
    app.m_geosynRc[0] = 0.5;
    S().OnMessageBox("Enter a number between 0.05 and 1.", fw::IDOK);
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) {
        d.Type(Single::IDC_RC, "0.04");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        // The range message puts the focus into Rc, and OK goes no further.
        EXPECT_EQ(d.FocusId(), Single::IDC_RC);
        d.Type(Single::IDC_RC, "1");
        d.Type(Single::IDC_RFD, "0.9");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), Single::IDC_RFD);
        for (int id : {Single::IDC_RFD, Single::IDC_RFID, Single::IDC_RFC, Single::IDC_FS}) d.Type(id, "1");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogridSpace dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynRc[0], 1.0);
    EXPECT_DOUBLE_EQ(app.m_geosynFs[0], 1.0);
}

TEST_F(SpacingDialogs, DatabaseRefillsTypeOneAndKeepsWhatWasTyped)
{
    // The product picked writes type #1 in kN/m; the row shows it rounded
    // to three decimals, in lb/ft: 40.1234567 x 68.519 = 2749.21... -> 2749.219.
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_facingDatabaseName = "Wrap Around";
    StandIns later{};
    later.Add("CDatabaseGeogridWrap", [](fw::DialogArgs&) {
        CQzApp& a = theApp();
        a.m_reinfProductName[0] = "Picked";
        a.m_geosynTult[0] = a.m_geosynTultAnl[0] = 40.1234567;
        a.m_geosynRFd[0] = 1.23456;
        a.m_geosynRFid[0] = 1.1;
        a.m_geosynRFc[0] = 2.0004;
    });
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) {
        d.SelectString(Single::IDC_POLYMER, "Polypropylene");
        d.Type(Single::IDC_FS, "1.8");
        d.Type(Single::IDC_RC, "0.9");
        d.Click(Single::IDC_DATABASE);
        EXPECT_EQ(d.Text(Single::IDC_NAME), "Picked");
        EXPECT_EQ(d.Text(Single::IDC_TULT), "2749.219");
        EXPECT_EQ(d.Text(Single::IDC_RFD), "1.235");
        EXPECT_EQ(d.Text(Single::IDC_RFC), "2");
        EXPECT_EQ(d.Text(Single::IDC_FS), "1.8"); // typed values stay
        EXPECT_EQ(d.Text(Single::IDC_RC), "0.9");
        EXPECT_EQ(d.Text(Single::IDC_POLYMER), "Polypropylene");
        d.PressEscape();
    });
    CGeogridSpace dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    ASSERT_EQ(later.Log().size(), 1u);
    EXPECT_EQ(later.Log()[0].target, "Geogrid1");
    EXPECT_EQ(app.m_reinfProductName[0], "Picked"); // the pick survives Cancel
}

TEST_F(SpacingDialogs, DatabaseWithoutAFacingOnlyRefills)
{
    app.m_facingDatabaseName = "..??..";
    app.m_geosynRFid[0] = 3.14159;
    S().OnDialog("IDD_GEOGRID_SPACING", [](Driver& d) {
        d.Type(Single::IDC_RFID, "4");
        d.Click(Single::IDC_DATABASE);
        EXPECT_EQ(d.Text(Single::IDC_RFID), "3.142");
        d.PressEscape();
    });
    CGeogridSpace dlg;
    dlg.DoModal();
    EXPECT_TRUE(S().MessageTexts().empty());
}

} // namespace
