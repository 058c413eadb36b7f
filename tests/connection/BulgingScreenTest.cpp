// The bulging screen driven as a user would: the rows it shows, "N/A",
// the red marks of each view, and the check of the unreinforced top.

#include "connection/CBulging.h"
#include "connection/CBulgingSRW.h"
#include "connection/ConnectionFactorForms.h"

#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Two layers at 0 and 1 m of a 2 m wall (stresses 20, 10, 0 kPa at the
// top): the upper layer's Tmax of 25 leaves the lower one a net shear of
// 5 + 15 - 25 = -5 ("N/A"); the upper one has 5, and 7.45 / 5 = 1.49 (red
// under a target of 1.5), 7.5 / 5 = 1.50 (not red).
CQzApp& TwoLayers()
{
    CQzApp& app = theApp();
    app.m_seismicNotApplicable = 0;
    app.m_layoutLayerCount = 2;
    app.m_runHeight = 2.0;
    app.m_layoutElevation[0] = 0.0;
    app.m_layoutElevation[1] = 1.0;
    app.m_facingLateralStress[0] = 20.0;
    app.m_facingLateralStress[1] = 10.0;
    app.m_intLevelValueC[2] = 0.0;
    app.m_tmaxDesign[0] = 3.0;
    app.m_tmaxDesign[1] = 25.0;
    app.m_bulgBlockWeight[1] = 6.0;
    app.m_bulgUltCapacity[1] = 7.45;
    app.m_bulgServCapacity[1] = 7.5;
    app.m_ncmaFsBulging = 1.5;
    app.m_seismicA = 0.5;
    app.m_blockUnitWeight = 20.0;
    app.m_blockDepthWu = 0.5;
    return app;
}

fw::Grid& GridOf(Driver& d) { return *d.Control(CBulging::kGrid)->GetGrid(); }

TEST(BulgingScreen, RowsMarksAndSwitchingViews)
{
    TwoLayers();
    S().OnDialog("IDD_BULGING", [](Driver& d) {
        fw::Grid& g = GridOf(d);
        EXPECT_EQ(g.CellText(6, 1), "-5.00");
        EXPECT_EQ(g.CellText(10, 1), "N/A");
        EXPECT_EQ(g.CellText(11, 1), "N/A");
        EXPECT_EQ(g.CellText(6, 2), "5.00");
        EXPECT_EQ(g.CellText(10, 2), "1.49");
        EXPECT_EQ(g.CellText(11, 2), "1.50");
        EXPECT_EQ(g.BackColor(10, 2), fw::RGB(255, 0, 0));
        EXPECT_NE(g.BackColor(11, 2), fw::RGB(255, 0, 0));
        // Seismic: the top layer gets 0.5 x 20 x 0.5 x 1 = 5 of inertia, so
        // P = 10 and 7.45 / 10 = 0.745: red in both columns now.
        d.Click(CBulging::kSeismic);
        EXPECT_EQ(g.CellText(6, 2), "10.00");
        EXPECT_EQ(g.CellText(10, 2), "0.74"); // 0.745 held as 0.74499..
        EXPECT_EQ(g.BackColor(11, 2), fw::RGB(255, 0, 0));
        // Back to static: the seismic mark of column 11 is gone.
        d.Click(CBulging::kStatic);
        EXPECT_NE(g.BackColor(11, 2), fw::RGB(255, 0, 0));
        EXPECT_EQ(g.BackColor(10, 2), fw::RGB(255, 0, 0));
        EXPECT_EQ(g.CellText(5, -1000), "Calculated Connection Force, To");
        EXPECT_EQ(g.CellText(5, -996), "[kN/m]");
        d.Click(CBulging::kPrint);
        EXPECT_EQ(g.PrintHeader(), "/cBulging + max. unreinforced SRW height  on  /date  at  /time/n");
        d.Click(fw::IDOK);
    });
    fw::RecordingPrintService printer;
    fw::SetPrintService(&printer);
    CBulging screen;
    screen.DoModal();
    fw::SetPrintService(nullptr);
    EXPECT_EQ(printer.Jobs().size(), 1u);
}

// Static-only: both view buttons disabled; without layers the
// unreinforced-height button is disabled too.
TEST(BulgingScreen, StaticOnlyAndNoLayers)
{
    CQzApp& app = TwoLayers();
    app.m_seismicNotApplicable = 1;
    app.m_layoutLayerCount = 0;
    S().OnDialog("IDD_BULGING", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(CBulging::kStatic));
        EXPECT_FALSE(d.IsEnabled(CBulging::kSeismic));
        EXPECT_FALSE(d.IsEnabled(CBulging::kMaxHeight));
        EXPECT_EQ(GridOf(d).CellText(1, 1), "");
        d.Click(fw::IDOK);
    });
    CBulging screen;
    screen.DoModal();
}

// The top layer handed to the check of the unreinforced top: one layer at
// 1.4 m of a 2 m wall (h = 0.6 m), 0 kPa at the top and 10 kPa at the layer,
// W = 6 kN/m, Gu = 0.15 m, vertical facing:
// M drive = 10 x 0.6 / 2 x 0.6 / 3 = 0.6, M resist = 0.9, FSot = 1.50.
TEST(BulgingScreen, UnreinforcedTop)
{
    CQzApp& app = theApp();
    app.m_layoutLayerCount = 1;
    app.m_runHeight = 2.0;
    app.m_layoutElevation[0] = 1.4;
    app.m_facingLateralStress[0] = 10.0;
    app.m_intLevelValueC[1] = 0.0;
    app.m_bulgBlockWeight[0] = 6.0;
    app.m_bulgUltCapacity[0] = 6.0;
    app.m_bulgServCapacity[0] = 4.5;
    app.m_blockGu = 0.15;
    app.m_runBatter = 0.0;
    app.m_ncmaFsBulging = 1.5;
    app.m_ncmaFsCrestToppling = 2.0;
    S().OnDialog("IDD_BULGING_SRW", [](Driver& d) {
        EXPECT_EQ(d.Text(CBulgingSRW::kDrive), "0.600");
        EXPECT_EQ(d.Text(CBulgingSRW::kResist), "0.900");
        EXPECT_EQ(d.Text(CBulgingSRW::kFsot), "FSot = 1.50");
        EXPECT_EQ(d.Text(CBulgingSRW::kTargetFsot), "Targeted Safety factor = 2.00");
        // Net shear (0 + 10) / 2 x 0.6 = 3: 6 / 3 = 2.00, 4.5 / 3 = 1.50.
        EXPECT_EQ(d.Text(CBulgingSRW::kFsVu), "FSsc ( Vu )  = 2.00");
        EXPECT_EQ(d.Text(CBulgingSRW::kFsVuService), "FSsc ( Vu')  = 1.50");
        EXPECT_EQ(d.Text(CBulgingSRW::kTargetShear), "Targeted Safety factor = 1.50");
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_BULGING", [](Driver& d) {
        d.Click(CBulging::kMaxHeight);
        d.Click(fw::IDOK);
    });
    RegisterConnectionFactorForms();
    EXPECT_EQ(fw::OpenDialog("CBulging"), fw::IDOK);
}

} // namespace
