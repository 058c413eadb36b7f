// The connection test data of modular blocks under AASHTO 2017-2020: the
// run interpolates in the curves the data dialog shows, from a new project
// on, and an OK in that dialog without an edit changes no result.

#include "manager/run/DesignedWallFixture.h"

#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/ConnectionDialogs.h"
#include "connection/ConnectionFactorForms.h"
#include "engine/ConnectionTestPoints2020.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "manager/navigator/CModifyInput.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace kolv::test {
namespace {

using fw::headless::Driver;

class ConnectionData2020Run : public DesignedWallTest {
protected:
    // "Available Connection Strength" opened and closed with OK, untouched.
    void OkWithoutAnEdit()
    {
        S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) { d.Click(fw::IDOK); });
        CGeogridCRultCRcr_2020 dlg;
        ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    }
    // A new project: the quiet wall in ANALYSIS under AASHTO 2017-2020,
    // with modular blocks and their CRult/CRcr data.
    void NewBlockWallUnder2017()
    {
        app.ResetToDefaults();
        UseQuietWall(MODE_ANALYSIS);
        app.m_designMethod = METHOD_AASHTO_2017;
        run.m_methodChoice = METHOD_AASHTO_2017;
        app.m_useConnectionCRultCRcr = 1;
        app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    }
    // MODIFY INPUT DATA > FACIA, with the facing data and the reduction
    // factors (`form`) confirmed untouched; `last` handles the last dialog.
    void FaciaChain(const char* form, const std::string& lastName, std::function<void(Driver&)> last)
    {
        RegisterConnectionDialogs();
        RegisterConnectionFactorForms();
        const auto next = [](Driver& d) {
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        };
        S().ClearRecord();
        S().OnDialog("IDD_BLOCKS", next);
        S().OnDialog(form, next);
        S().OnDialog(lastName, std::move(last));
        S().OnDialog("IDD_MODIFY_INPUT", [](Driver& d) {
            d.Click(2359); // FACIA
            d.PressEscape();
        });
        CModifyInput navigator;
        navigator.DoModal();
        EXPECT_EQ(S().DialogNames().size(), 4u);
    }
};

// examples/seismic_aashto_2017.ZIRk with modular blocks: the run before any
// visit of the data dialog once took a new project's CRult/CRcr tables
// (connection CDR 1.10 at layer 1), and after an untouched OK the tables
// the dialog rebuilt from its own points (0.41).
TEST_F(ConnectionData2020Run, UntouchedOkKeepsTheConnectionRatiosOfARun)
{
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
        SCOPED_TRACE(mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS");
        LoadSample("seismic_aashto_2017.ZIRk");
        app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        SaveAndOpen();
        ChooseInManager(mode, CStart::kMethodAashto2017, 0);
        ASSERT_EQ(app.m_useConnectionCRultCRcr, 1);
        ASSERT_TRUE(RunInManager());
        const std::vector<double> before = ConnectionCdrs();
        ASSERT_FALSE(before.empty());
        OkWithoutAnEdit();
        ASSERT_TRUE(RunInManager());
        EXPECT_EQ(ConnectionCdrs(), before);
    }
}

// examples/seismic_aashto_2017.ZIRk with modular blocks under AASHTO 2002:
// the CRult and CRcr curves typed in "Available Connection Strength" give
// layer 1 (at 0.3 m) a connection Fs of 1.582 (CRu 0.90 and CRcr 0.60 at
// its stress, both past the curves' last points). The same chain under
// AASHTO 2017-2020 and the stiffness method, its test points edited there
// (N 10 and 60 kN/m with Tult-conn 40 and 45), once rewrote those tables
// from its own points (Fs 0.749 back under AASHTO 2002, with CRcr Sigma 10,
// 40, 90 against ratios nobody typed); its OK stores its points and the
// curves and every connection result of AASHTO 2002 come back as they were.
TEST_F(ConnectionData2020Run, AnotherMethodsOkKeepsTheCurvesOfThisMethod)
{
    LoadSample("seismic_aashto_2017.ZIRk");
    app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    SaveAndOpen();
    ChooseInManager(app.m_mode, CStart::kMethodAashto2002, 0);
    ASSERT_EQ(app.m_useConnectionCRultCRcr, 1);
    FaciaChain("IDD_GEOGRID_R_FACT_NEW", "IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        const auto type = [&](int grid, int row, const char* sigma, const char* ratio) {
            d.TypeCell(grid, 1, row, sigma);
            d.TypeCell(grid, 2, row, ratio);
            d.LeaveCell(grid);
        };
        type(2362, 1, "20", "0.70");
        type(2362, 2, "60", "0.80");
        type(2362, 3, "120", "0.90");
        type(2363, 1, "10", "0.40");
        type(2363, 2, "40", "0.50");
        type(2363, 3, "90", "0.60");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    ASSERT_TRUE(RunInManager());
    EXPECT_NEAR(app.m_sumConnCdrBreakStatic[0], 1.582, 0.0005);
    EXPECT_DOUBLE_EQ(app.m_layerCRuAnl[0][0], 0.9);
    EXPECT_DOUBLE_EQ(app.m_layerCRsAnl[0][0], 0.6);
    const std::vector<double> before = ConnectionCdrs();
    double tables[4][5][5];
    std::copy_n(&app.m_connCRultSigma[0][0], 25, &tables[0][0][0]);
    std::copy_n(&app.m_connCRultValue[0][0], 25, &tables[1][0][0]);
    std::copy_n(&app.m_connCRcrSigma[0][0], 25, &tables[2][0][0]);
    std::copy_n(&app.m_connCRcrValue[0][0], 25, &tables[3][0][0]);

    for (int method : {CStart::kMethodAashto2017, CStart::kMethodStiffness}) {
        SCOPED_TRACE(method);
        ChooseInManager(app.m_mode, method, 0);
        FaciaChain("IDD_GEOGRID_R_FACT_NEW_2020", "IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
            for (const auto& [row, n, t] : {std::tuple{1, "10", "40"}, std::tuple{2, "60", "45"}}) {
                d.TypeCell(CGeogridCRultCRcr_2020::kGrid, 1, row, n);
                d.TypeCell(CGeogridCRultCRcr_2020::kGrid, 2, row, t);
                d.PressTab();
            }
            d.Click(fw::IDOK);
        });
        EXPECT_EQ(app.m_connSigma2020[0][1], 60.0);
        EXPECT_EQ(app.m_connSigma2020[5][1], 45.0);
        app.m_connSigma2020[0][1] = app.m_connSigma2020[5][1] = 50.0;
    }
    ChooseInManager(app.m_mode, CStart::kMethodAashto2002, 0);
    EXPECT_TRUE(std::equal(&tables[0][0][0], &tables[0][0][0] + 25, &app.m_connCRultSigma[0][0]));
    EXPECT_TRUE(std::equal(&tables[1][0][0], &tables[1][0][0] + 25, &app.m_connCRultValue[0][0]));
    EXPECT_TRUE(std::equal(&tables[2][0][0], &tables[2][0][0] + 25, &app.m_connCRcrSigma[0][0]));
    EXPECT_TRUE(std::equal(&tables[3][0][0], &tables[3][0][0] + 25, &app.m_connCRcrValue[0][0]));
    FaciaChain("IDD_GEOGRID_R_FACT_NEW", "IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        EXPECT_EQ(d.Control(2363)->GetGrid()->CellText(1, 1), "10.00");
        EXPECT_EQ(d.Control(2363)->GetGrid()->CellText(2, 1), "0.40");
        d.Click(fw::IDCANCEL);
    });
    ASSERT_TRUE(RunInManager());
    EXPECT_EQ(ConnectionCdrs(), before);
}

// A new project under AASHTO 2017-2020, the quiet wall (Hd = 6 m) with
// modular blocks (24 kN/m³, Wu 0.3 m, vertical: the hinge height is Hd).
// The dialog shows type #1's points N 0 and 50 kN/m with Tult-conn 0 and
// 50 kN/m, T-lot = T-ult = 1000 kN/m, RFc 5:
//   Sigma = 50 / 0.3 = 166.67 kPa, CRu = 50 / 1000 = 0.05, CRcr = 0.01,
// both rising linearly from 0 at Sigma 0. The layer at 2.3 m is 3.7 m
// deep: sigma = 24 x 3.7 = 88.8 kPa, CRult = 0.05 x 88.8 / 166.67 =
// 0.02664, CRcr = 0.005328. At 0.3 m: 136.8 kPa, 0.04104 and 0.008208.
// The run once took the CRult/CRcr tables of the other methods instead
// (1.0 and 0.8328 at 88.8 kPa), which this dialog never shows.
TEST_F(ConnectionData2020Run, NewProjectRunUsesThePointsTheDialogShows)
{
    NewBlockWallUnder2017();
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(2721), "166.67");
        EXPECT_EQ(d.Text(2711), "0.05");
        EXPECT_EQ(d.Text(2716), "0.01");
        EXPECT_EQ(d.Text(2710), "0.00");
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr_2020 dlg;
    dlg.DoModal();

    S().AllowUnscripted(true);
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    ASSERT_EQ(app.m_layoutLayerCount, 5);
    struct Layer {
        int i;
        double sigma, crult, crcr;
    };
    for (const Layer& l : {Layer{4, 88.8, 0.02664, 0.005328}, Layer{0, 136.8, 0.04104, 0.008208}}) {
        SCOPED_TRACE(l.i);
        EXPECT_NEAR(app.m_hingeSigmaAna[l.i], l.sigma, 1e-9);
        EXPECT_NEAR(app.m_layerCRuAnl[0][l.i], l.crult, 1e-9);
        EXPECT_NEAR(app.m_layerCRsAnl[0][l.i], l.crcr, 1e-9);
    }
}

// T-lot, RFc and Wu are set in other dialogs after the data dialog's OK;
// the run follows what the dialog shows with them, not the ratios that OK
// stored. Stored points N 0, 30, 60 kN/m with Tult-conn 20, 30, 40 kN/m, Wu
// 0.3 m: Sigma 0, 100, 200 kPa. T-lot 1000 kN/m: CRu 0.02, 0.03, 0.04.
// RFc changed from 5 to 2 after OK: CRcr 0.01, 0.015, 0.02. At the layer
// 3.7 m deep, 88.8 kPa: CRcr = 0.01 + 0.888 x 0.005 = 0.01444 (0.005776
// with the RFc of the OK).
TEST_F(ConnectionData2020Run, RunFollowsTheReductionFactorOfTheMoment)
{
    NewBlockWallUnder2017();
    const double n[5] = {0, 30, 60, kAbsentTestPoint, kAbsentTestPoint}, t[5] = {20, 30, 40, 40, 40};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(2722), "200.00");
        EXPECT_EQ(d.Text(2717), "0.01"); // 0.04 / 5 = 0.008
        EXPECT_EQ(d.Text(2713), "");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    app.m_geosynRFcAnl[0] = 2.0;

    S().AllowUnscripted(true);
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    EXPECT_NEAR(app.m_layerCRuAnl[0][4], 0.02 + 0.888 * 0.01, 1e-9);
    EXPECT_NEAR(app.m_layerCRsAnl[0][4], 0.01444, 1e-9);
}

// The points N 10, 40, 80, 120 kN/m with Tult-conn 33, 44, 66, 75
// kN/m, T-lot = T-ult = 110 kN/m, on the quiet wall (Wu 0.3 m): Sigma
// 33.33, 133.33, 266.67, 400 kPa and CRu 0.30, 0.40, 0.60, 0.68. Tult-conn
// 30 typed in row 2 falls below row 1's 33: once left, the line under the
// grid names row 2 and its CRu reads 0.30, not 30 / 110 = 0.27; OK shows
// it raised to 33.00 in its cell, and the next OK stores 33, and the
// run takes what the dialog showed: at the layer 3.7 m deep (88.8 kPa,
// between points 1 and 2) CRu = 0.30; at 0.3 m (136.8 kPa) 0.30 + 0.30 x
// 3.47 / 133.33 = 0.30780. The pages and the text report print from
// engine::ConnectionCurveTablesOf, which gives the same curve.
TEST_F(ConnectionData2020Run, TheCurveShownAtOkIsTheCurveTheRunUses)
{
    NewBlockWallUnder2017();
    app.m_geosynTultAnl[0] = 110.0;
    const double n[5] = {10, 40, 80, 120, kAbsentTestPoint}, t[5] = {33, 44, 66, 75, 75};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        d.TypeCell(CGeogridCRultCRcr_2020::kGrid, 2, 2, "30");
        d.PressTab();
        EXPECT_EQ(d.Text(2711), "0.30");
        EXPECT_NE(d.Text(CGeogridCRultCRcr_2020::kRaisedNote).find("row 2"), std::string::npos);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.Control(CGeogridCRultCRcr_2020::kGrid)->GetGrid()->CellText(2, 2), "33.00");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    ASSERT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[5][1], 33.0);

    const engine::ConnectionCurveTables printed = engine::ConnectionCurveTablesOf(app);
    EXPECT_EQ(printed.tultConn[0][1], 33.0);
    EXPECT_DOUBLE_EQ(printed.crult[0][1], 0.3);
    S().AllowUnscripted(true);
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    EXPECT_NEAR(app.m_layerCRuAnl[0][4], 0.30, 1e-9);
    EXPECT_NEAR(app.m_layerCRuAnl[0][0], 0.30 + 0.30 * (136.8 - 400.0 / 3.0) / (400.0 / 3.0), 1e-9);
}

} // namespace
} // namespace kolv::test
