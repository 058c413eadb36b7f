// The facing-unit dialogs and the connection force ratios, driven as the
// engineer would: values typed, Enter and NEXT pressed, the numbered
// message that appears, and what reaches the design state.

#include "connection/CBlocks.h"
#include "connection/CFaciaFullHeight.h"
#include "connection/ConnectionDialogs.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

TEST(Blocks, ImperialOpensInFeetAndStoresMetresAgain)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_blockDepthWu = 0.3;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        // 0.3 m x 3.28084 = 0.984252 ft
        EXPECT_EQ(d.Text(1548), "0.984252");
        EXPECT_EQ(d.Text(1456), "[ft]");
        EXPECT_EQ(d.Text(1502), "[lb/ft \u00b3]");
        d.SetFocus(fw::IDOK);
        d.PressEnter();
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(dlg.m_accepted, 1);
    EXPECT_NEAR(app.m_blockDepthWu, 0.3, 1e-12);
}

// Wu 0.1 m is the least accepted; 0.0999 m draws Error No.114 on NEXT and
// on Enter in any edit, each time with the keys back in Wu, and nothing is
// stored.
TEST(Blocks, WuBelowATenthOfAMetreIsRefusedOnEveryEnter)
{
    CQzApp& app = theApp();
    int shown = 0;
    S().OnMessage(114, [&](Driver& m) { ++shown; m.Click(fw::IDOK); }, fw::headless::Times::Always);
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        d.Type(1548, "0.0999");
        d.PressEnter(); // in Wu
        EXPECT_EQ(d.FocusId(), 1548);
        d.SetFocus(1683);
        d.PressEnter(); // in Gu
        EXPECT_EQ(d.FocusId(), 1548);
        d.SetFocus(fw::IDOK);
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1548);
        d.Type(1548, "0.1");
        d.Type(1683, "0.05");
        d.SetFocus(fw::IDOK);
        d.PressEnter();
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown, 3);
    EXPECT_DOUBLE_EQ(app.m_blockDepthWu, 0.1);
}

// Gu = Wu passes; Gu = Wu + 0.001 draws the warning, leaves the keys in Gu
// and stores nothing.
TEST(Blocks, GuWiderThanTheUnitIsWarned)
{
    CQzApp& app = theApp();
    std::string warning;
    S().OnDialog("IDD_WARNING5", [&](Driver& w) { w.Click(fw::IDOK); });
    S().OnDialog("IDD_BLOCKS", [&](Driver& d) {
        d.Type(1548, "0.3");
        d.Type(1683, "0.301");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 1683); // the keys in Gu, which the warning is about
        EXPECT_EQ(theApp().m_blockGu, 0.15);
        d.Type(1683, "0.3");
        d.Click(fw::IDOK);
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_blockGu, 0.3);
}

TEST(Blocks, EnterCyclesThroughTheValues)
{
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        const int cycle[] = {1548, 1254, 1253, 1683, 1548};
        d.SetFocus(cycle[0]);
        for (int i = 1; i < 5; ++i) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), cycle[i]);
        }
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(dlg.m_accepted, 0);
}

TEST(Blocks, TruncateDefaultAndTheStiffnessGroup)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_STIFFNESS_2020;
    app.m_phiFs = 0.8;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2680));
        EXPECT_FALSE(d.IsVisible(CFacingUnitDialog::kSpecifyToTmax));
        EXPECT_FALSE(d.IsVisible(CFacingUnitDialog::kFacingNote));
        d.Type(1548, "1.2344");
        d.Type(1254, "1.2346");
        d.Type(2680, "0.12345");
        d.Click(CFacingUnitDialog::kTruncate);
        EXPECT_EQ(d.Text(1548), "1.234");
        EXPECT_EQ(d.Text(1254), "1.235");
        EXPECT_EQ(d.Text(2680), "0.12345"); // Phi-fs is left as typed
        d.Click(fw::IDOK);
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_blockDepthWu, 1.234);
    EXPECT_DOUBLE_EQ(app.m_phiFs, 0.12345);

    // Any method below 5 hides the group and still stores Phi-fs unchanged.
    app.m_designMethod = METHOD_AASHTO_2002;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(2680));
        EXPECT_TRUE(d.IsEnabled(CFacingUnitDialog::kSpecifyToTmax));
        d.Click(fw::IDOK);
    });
    CBlocks again;
    again.DoModal();
    EXPECT_DOUBLE_EQ(app.m_phiFs, 0.12345);
}

// A project file holding a Phi-fs out of its range of 0.1 to 1 (0.05 is
// also below the least factor of Error No.426): under the methods that hide
// Phi-fs, NEXT goes on with no message and keeps it; under the stiffness
// method, which shows it, NEXT refuses it with the keys in it.
TEST(Blocks, AHiddenPhiFsBlocksNothing)
{
    CQzApp& app = theApp();
    for (double phiFs : {0.05, 5.0}) {
        SCOPED_TRACE(phiFs);
        app.m_designMethod = METHOD_AASHTO_2002;
        app.m_phiFs = phiFs;
        S().OnDialog("IDD_BLOCKS", [](Driver& d) {
            EXPECT_FALSE(d.IsVisible(2680));
            d.Type(1548, "0.4");
            d.Click(fw::IDOK);
        });
        CBlocks dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(S().Record().size(), 1u); // no message
        S().ClearRecord();
        EXPECT_DOUBLE_EQ(app.m_phiFs, phiFs);
        EXPECT_DOUBLE_EQ(app.m_blockDepthWu, 0.4);
    }
    app.m_designMethod = METHOD_STIFFNESS_2020;
    app.m_blockDepthWu = 0.3;
    S().OnMessageBox("Enter a number between 0.1 and 1.", fw::IDOK);
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        d.Type(1548, "0.4");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), 2680);
        d.PressEscape();
    });
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_DOUBLE_EQ(app.m_phiFs, 5.0);
    EXPECT_DOUBLE_EQ(app.m_blockDepthWu, 0.3);
}

TEST(Blocks, PanelsShareTheirFieldsAndAcceptWuZero)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_BLOCKS_SEGMENT", [](Driver& d) {
        d.Click(CFacingUnitDialog::kDefault);
        EXPECT_EQ(d.Text(1754), "0.2");
        EXPECT_EQ(d.Text(1756), "0.1");
        d.Click(fw::IDOK);
    });
    CBlocksSegmental seg;
    EXPECT_EQ(seg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_panelDepthWu, 0.2);
    EXPECT_EQ(app.m_panelGu, 0.1);

    // Wu 0 passes when Gu is 0 too (no Wu check for panels).
    S().OnDialog("IDD_BLOCKS_FULL", [](Driver& d) {
        d.Type(1754, "0");
        d.Type(1756, "0");
        d.Click(fw::IDOK);
    });
    CBlocksFull full;
    EXPECT_EQ(full.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_panelDepthWu, 0.0);
}

// The navigator's facing chain goes on only when the dialog was confirmed.
TEST(Blocks, TheRegistryReportsWhetherToContinue)
{
    RegisterConnectionDialogs();
    S().OnDialog("IDD_BLOCKS", [](Driver& d) { d.Click(fw::IDCANCEL); });
    fw::DialogArgs args;
    fw::OpenDialog("CBlocks", args);
    EXPECT_EQ(args.Int("continue", -1), 0);
    S().OnDialog("IDD_BLOCKS_FULL", [](Driver& d) { d.Click(fw::IDOK); });
    fw::OpenDialog("CBlocksFull", args);
    EXPECT_EQ(args.Int("continue", -1), 1);
}

// A full-height ratio of 0.69 draws the range prompt with 0.7 and 1 when
// its edit loses the focus; 0.7 is accepted and drawn on the right edge.
TEST(Facia, FullHeightRangeAndTheGraph)
{
    CQzApp& app = theApp();
    std::vector<fw::Point> curve;
    S().OnMessageBox("Enter a number between 0.7 and 1.", fw::IDOK);
    S().OnDialog("IDD_FACIA_FULLHEIGHT", [&](Driver& d) {
        d.Type(1151, "0.69");
        d.SetFocus(1152);
        EXPECT_EQ(d.FocusId(), 1151);
        d.Type(1151, "0.7");
        d.SetFocus(1155);
        d.PressEnter(); // 1155 -> 1151
        EXPECT_EQ(d.FocusId(), 1151);
        auto& dlg = static_cast<CFaciaRatioDialog&>(d.Dialog());
        fw::RecordingDC dc;
        dlg.OnPaint(dc);
        for (int k = 0; k < 5; ++k) curve.push_back(dlg.CurvePoint(k));
        // x0 = 0.47 W; a ratio of 1 on the left edge, 0.7 at 6 dx = 0.39 W.
        const int w = dlg.GetClientSize().cx;
        EXPECT_EQ(curve[1].x, int(0.47 * w));
        EXPECT_NEAR(curve[0].x, int(0.47 * w) + 0.39 * w, 1.0);
        const auto* top = dc.FindText("Top of Wall");
        ASSERT_NE(top, nullptr);
        d.Click(fw::IDOK);
    });
    CFaciaFullHeight dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_fullHeightToTmax[0], 0.7);
    EXPECT_EQ(app.m_fullHeightToTmax[1], 1.0);
}

// Other faces: 0.5 passes and 0.49 is refused; OK stores the switch 1 and
// the ratios twice; Cancel after Default stores nothing.
TEST(Facia, OtherFaceStoresTheNearFaceProfile)
{
    CQzApp& app = theApp();
    app.m_loadsNearFaceAnl = 0;
    app.m_mode = MODE_ANALYSIS;
    S().OnMessageBox("Enter a number between 0.5 and 1.", fw::IDOK);
    S().OnDialog("IDD_FACIA_OTHERFACE_A", [&](Driver& d) {
        d.Type(1249, "0.49");
        d.SetFocus(1250);
        d.Type(1249, "0.5");
        d.SetFocus(fw::IDOK);
        d.PressEnter();
    });
    CFaciaOtherFaceA dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_loadsNearFaceAnl, 1);
    EXPECT_EQ(app.m_otherFacingToTmaxAnl[2], 0.5);
    EXPECT_EQ(app.m_otherFacingToTmaxNearLoadsAnl[2], 0.5);
    EXPECT_EQ(app.m_otherFacingToTmaxNoLoadsAnl[0], 0.723); // passes through unchanged
    EXPECT_EQ(app.m_otherFacingToTmax[2], 1.0);             // the DESIGN set untouched

    S().OnDialog("IDD_FACIA_OTHERFACE", [](Driver& d) {
        d.Type(1247, "0.6");
        d.SetFocus(1248);
        d.Click(CFaciaRatioDialog::kDefault);
        EXPECT_EQ(d.Text(1247), "1");
        d.Click(fw::IDCANCEL);
    });
    app.m_otherFacingToTmax[0] = 0.8;
    CFaciaOtherFace design;
    EXPECT_EQ(design.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_otherFacingToTmax[0], 0.8);
}

TEST(Facia, StiffnessMethodSpeaksOfStaticForcesOnly)
{
    theApp().m_designMethod = METHOD_STIFFNESS_2020;
    S().OnDialog("IDD_FACIA_OTHERFACE", [](Driver& d) {
        EXPECT_EQ(d.Text(2509), "To    =");
        EXPECT_TRUE(d.IsVisible(2672));
        EXPECT_TRUE(d.IsVisible(2676));
        EXPECT_FALSE(d.IsVisible(2674));
        d.Click(fw::IDCANCEL);
    });
    CFaciaOtherFace dlg;
    dlg.DoModal();
}

} // namespace

namespace {

// Under NCMA 1997 "Specify: To / Tmax" is disabled and the Rf_r note is
// hidden; in ANALYSIS without NCMA it shows. Cancel after Default stores
// nothing.
TEST(Blocks, NcmaAndTheSlidingResistanceNote)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_facingType = FACING_MODULAR_BLOCKS;
    app.m_ncmaActive = 1;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(CFacingUnitDialog::kSpecifyToTmax));
        EXPECT_FALSE(d.IsVisible(CFacingUnitDialog::kRfrNote));
        d.Type(1548, "0.5");
        d.Click(CFacingUnitDialog::kDefault);
        EXPECT_EQ(d.Text(1548), "0.3");
        d.Click(fw::IDCANCEL);
    });
    app.m_blockDepthWu = 0.45;
    CBlocks dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_blockDepthWu, 0.45);

    app.m_ncmaActive = 0;
    S().OnDialog("IDD_BLOCKS", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(CFacingUnitDialog::kSpecifyToTmax));
        EXPECT_TRUE(d.IsVisible(CFacingUnitDialog::kRfrNote));
        d.Click(fw::IDCANCEL);
    });
    CBlocks again;
    again.DoModal();
}

} // namespace
