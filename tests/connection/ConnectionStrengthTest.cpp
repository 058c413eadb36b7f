// The available connection strength dialogs (CRu/CRs and CRult/CRcr) with
// their converters of raw test data and their graph, driven as a user
// would: cells typed and left, row numbers clicked, types switched, OK.

#include "connection/CCalculateCRuCRs.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CWarningCRuCRs.h"
#include "connection/PointTable.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
constexpr double m = connection::kPointNotGiven;
constexpr int kCRu = CConnectionStrengthDialog::kFirstGrid;
constexpr int kCRs = CConnectionStrengthDialog::kSecondGrid;

std::string Cell(Driver& d, int grid, int col, int row) { return d.Control(grid)->GetGrid()->CellText(col, row); }

void Type(Driver& d, int grid, int row, const char* sigma, const char* ratio)
{
    d.TypeCell(grid, 1, row, sigma);
    d.TypeCell(grid, 2, row, ratio);
    d.LeaveCell(grid);
}

void SetCurve(double (&sigma)[5], double (&ratio)[5], std::initializer_list<double> s, std::initializer_list<double> r)
{
    std::copy(s.begin(), s.end(), sigma);
    std::copy(r.begin(), r.end(), ratio);
}

// With Wu 0.3 m in SI, a weight of 15 kN/m and Tc-ult 12 kN/m against Tult
// 40 kN/m: Sigma = 15 / 0.3 = 50 kPa, CRu = 12 / 40 = 0.3. Tc-ult 41 in row
// 2 exceeds Tult: Error No.911 naming point # 2.
TEST(RawDataConverter, TranslatesWeightsAndStrengths)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_blockDepthWu = 0.3;
    app.m_geosynTult[1] = 40.0;
    std::string text;
    S().OnMessage(911, [&](Driver& msg) {
        text = msg.Dialog().GetMessageText();
        msg.Click(fw::IDOK);
    });
    S().OnDialog("IDD_CALCULATE_CRuCRs", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Raw Data for Connection Strength for Type #2");
        EXPECT_EQ(Cell(d, 2362, 2, -999), "Tc-ult (#1)"); // whatever the type
        EXPECT_EQ(Cell(d, 2362, 1, 1), "");                // every opening starts empty
        Type(d, 2362, 1, "15", "12");
        Type(d, 2362, 2, "30", "41");
        Type(d, 2363, 1, "15", "10");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        Type(d, 2362, 2, "30", "40"); // equal to Tult passes
        d.Click(fw::IDOK);
    });
    CCalculateCRuCRs dlg;
    dlg.m_typeIndex = 1;
    dlg.m_sigma1[0] = 999; // whatever the arrays held
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_NE(text.find("See input strength at point # 2\n(Ultimate Strength of reinforcement is 40.00 [kN/m].)"),
              std::string::npos)
        << text;
    EXPECT_DOUBLE_EQ(dlg.m_sigma1[0], 50.0);
    EXPECT_DOUBLE_EQ(dlg.m_ratio1[0], 0.3);
    EXPECT_DOUBLE_EQ(dlg.m_sigma1[1], 100.0);
    EXPECT_DOUBLE_EQ(dlg.m_ratio1[1], 1.0);
    EXPECT_EQ(dlg.m_sigma1[2], m); // blank rows keep the plain marker
    EXPECT_EQ(dlg.m_ratio1[2], 0.0);
    EXPECT_DOUBLE_EQ(dlg.m_ratio2[0], 0.25);
}

// An all-blank table gives Error No.913; Wu 0 Error No.114; T-ult 0 Error
// No.911; a negative Tcre passes the CRult/CRcr converter.
TEST(RawDataConverter, MissingDataAndZeroDivisorsAreRefused)
{
    CQzApp& app = theApp();
    app.m_designMethod = METHOD_AASHTO_2017;
    std::vector<int> shown;
    for (int n : {913, 114, 911})
        S().OnMessage(n, [&shown, n](Driver& msg) {
            shown.push_back(n);
            msg.Click(fw::IDOK);
        });
    S().OnDialog("IDD_CALCULATE_CRultCRcr", [&](Driver& d) {
        EXPECT_EQ(Cell(d, 2363, 2, -999), "Tcre (#3)");
        EXPECT_EQ(d.Text(2509), "T-lot-i");
        Type(d, 2362, 1, "15", "12");
        d.Click(fw::IDOK); // the Tcre table is all blank
        Type(d, 2363, 1, "15", "-3");
        theApp().m_blockDepthWu = 0.0;
        d.Click(fw::IDOK);
        theApp().m_blockDepthWu = 0.3;
        theApp().m_geosynTultAnl[2] = 0.0;
        Type(d, 2362, 1, "15", "0");
        Type(d, 2363, 1, "15", "0");
        d.Click(fw::IDOK);
        theApp().m_geosynTultAnl[2] = 30.0;
        Type(d, 2363, 1, "15", "-3");
        d.Click(fw::IDOK);
    });
    app.m_mode = MODE_ANALYSIS;
    CCalculateCRultCRcr dlg;
    dlg.m_typeIndex = 2;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(shown, (std::vector<int>{913, 114, 911}));
    EXPECT_DOUBLE_EQ(dlg.m_ratio2[0], -0.1); // -3 / 30
}

// Opening with the defaults: every point shown, the points not given empty;
// Default and the converter fill the grid of the type shown; a row deleted
// with its number; OK stores all five types of the mode's set.
TEST(ConnectionStrength, CRuCRsDefaultsDeletionAndStore)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_connTableLastType = 1;
    SetCurve(app.m_connCRuSigma[0], app.m_connCRuValue[0], {0, 50, 100, 150, m}, {0.5, 0.6, 0.7, 0.8, 0.8});
    // Two points at the same stress: both shown and both stored.
    SetCurve(app.m_connCRsSigma[1], app.m_connCRsValue[1], {0, 50, 50, m, m}, {0.2, 0.4, 0.5, 0.5, 0.5});
    app.m_connCRsValue[4][0] = 3.0; // beyond the types in use: not checked
    S().OnDialog("IDD_GEOGRID_CRuCRs", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(CConnectionStrengthDialog::kFirstType + 2));
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kFirstType), "1. ---");
        EXPECT_EQ(Cell(d, kCRu, 1, 4), "150.00");
        EXPECT_EQ(Cell(d, kCRu, 1, 5), "");
        EXPECT_EQ(Cell(d, kCRu, 2, -999), "CRu-1");
        d.ClickCell(kCRu, 0, 1); // row 1 is never deleted
        d.ClickCell(kCRu, 0, 3); // 0, 50, 150
        EXPECT_EQ(Cell(d, kCRu, 1, 3), "150.00");
        EXPECT_EQ(Cell(d, kCRu, 1, 4), "");
        d.Click(CConnectionStrengthDialog::kFirstType + 1);
        EXPECT_EQ(Cell(d, kCRs, 2, -999), "CRs-2");
        EXPECT_EQ(Cell(d, kCRs, 1, 2), "50.00");
        EXPECT_EQ(Cell(d, kCRs, 1, 3), "50.00");
        d.Click(CConnectionStrengthDialog::kDefault);
        EXPECT_EQ(Cell(d, kCRs, 2, 2), "0.90"); // 0.895
        EXPECT_EQ(Cell(d, kCRs, 1, 3), "");
        d.Click(CConnectionStrengthDialog::kFirstType + 1 - 1);
        d.SetFocus(fw::IDOK);
        d.PressEnter();
    });
    CGeogridCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double cru[5] = {0, 50, 150, m, m};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRuSigma[0][k], cru[k]) << k;
    EXPECT_EQ(app.m_connCRuValue[0][2], 0.8); // 150's ratio moved up with it
    EXPECT_EQ(app.m_connCRuValue[0][3], 0.0); // the freed row reads blank
    EXPECT_EQ(app.m_connCRsSigma[1][1], 50.0);
    EXPECT_EQ(app.m_connCRsValue[1][1], 0.895); // Default's 0.895, not the 0.90 it shows
    EXPECT_EQ(app.m_connCRsSigma[1][2], m);
}

// A ratio above 1.0 brings the warning for its table and stores nothing;
// 1.00 passes.
TEST(ConnectionStrength, RatioAboveOneIsWarnedForItsTable)
{
    CQzApp& app = theApp();
    app.m_connTableLastTypeAnl = 4;
    app.m_mode = MODE_ANALYSIS;
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    std::string table, list, type;
    S().OnDialog("IDD_WARNING_CRuCRs", [&](Driver& w) {
        type = w.Text(1796);
        table = w.Text(1807);
        list = w.Text(1802);
        w.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_CRuCRs", [](Driver& d) {
        Type(d, kCRs, 2, "60", "1.01");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        Type(d, kCRs, 2, "60", "1.00");
        d.Click(fw::IDOK);
    });
    CGeogridCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(type, "Geotextile type #1");
    EXPECT_EQ(table, "Table: CRs vs. Sigma");
    EXPECT_EQ(list, " \nCRs at data point #2");
    EXPECT_EQ(app.m_connCRsSigmaAnl[0][1], 60.0);
    EXPECT_EQ(app.m_connCRsValueAnl[0][1], 1.0);
}

// In Imperial units a point not given is stored as 10000001 / 20.8846 kPa
// (478821, above 478800) and shows empty again on the next opening.
TEST(ConnectionStrength, ImperialMarkersSurviveAnotherOpening)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = 0;
    app.m_mode = MODE_DESIGN;
    for (int pass = 0; pass < 2; ++pass) {
        S().OnDialog("IDD_GEOGRID_CRuCRs", [](Driver& d) {
            EXPECT_EQ(Cell(d, kCRu, 1, 3), "");
            EXPECT_EQ(Cell(d, kCRu, 1, -996), "[lb/ft \u00b2]");
            d.ClickCell(kCRu, 0, 2); // a deletion leaves the marker rows empty too
            EXPECT_EQ(Cell(d, kCRu, 1, 4), "");
            d.Click(fw::IDOK);
        });
        CGeogridCRuCRs dlg;
        dlg.DoModal();
    }
    EXPECT_NEAR(app.m_connCRuSigma[0][4], 10000001.0 / 20.8846, 1e-6);
    EXPECT_GT(app.m_connCRuSigma[0][4], 478800.0);
}

// CRult ratios 0.8, 0.7, 0.9 with two points not given are stored 0.8,
// 0.8, 0.9, 0.9, 0.9; the defaults in SI; Enter in a grid does not close.
TEST(ConnectionStrength, CRultCRcrStoresNonDecreasingCurves)
{
    CQzApp& app = theApp();
    S().OnDialog("IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        EXPECT_EQ(Cell(d, kCRu, 1, 1), "50.00");
        EXPECT_EQ(Cell(d, kCRu, 2, 2), "1.00");
        EXPECT_EQ(Cell(d, kCRu, 1, 3), "");
        EXPECT_EQ(Cell(d, kCRs, 2, 3), "0.90");
        Type(d, kCRu, 1, "10", "0.8");
        Type(d, kCRu, 2, "20", "0.7");
        Type(d, kCRu, 3, "30", "0.9");
        d.SetFocus(kCRu);
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double expected[5] = {0.8, 0.8, 0.9, 0.9, 0.9};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRultValue[0][k], expected[k]) << k;
    EXPECT_EQ(app.m_connCRultSigma[0][3], m);
}

// The graph of the CRu/CRs dialog: Sigma 100, 100.05 and 101 give the axis
// ends 100, 100 and 200; the curves follow the grids.
TEST(ConnectionStrength, GraphAxisEndFollowsTheGrids)
{
    struct Case {
        const char* sigma;
        const char* end;
    };
    for (const Case c : {Case{"100", "   100"}, Case{"100.05", "   100"}, Case{"101", "   200"}}) {
        SCOPED_TRACE(c.sigma);
        S().OnDialog("IDD_GEOGRID_CRuCRs", [&](Driver& d) {
            Type(d, kCRu, 2, c.sigma, "0.9");
            auto& dlg = static_cast<CConnectionStrengthDialog&>(d.Dialog());
            fw::RecordingDC dc;
            dlg.OnPaint(dc);
            const auto texts = dc.Texts();
            EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), c.end == std::string("   100") ? "   200" : "   100"));
            EXPECT_NE(dc.FindText(c.end), nullptr);
            EXPECT_NE(dc.FindText("Confining stress [ kPa ]"), nullptr);
            EXPECT_NE(dc.FindText("Extrapolated value"), nullptr);
            d.Click(fw::IDCANCEL);
        });
        CGeogridCRuCRs dlg;
        dlg.DoModal();
    }
}

TEST(WarningCRuCRs, TextsByWordingAndKind)
{
    theApp().m_reinforcementKind = REINF_GEOGRID;
    S().OnDialog("IDD_WARNING_CRuCRs", [](Driver& w) {
        EXPECT_EQ(w.Text(2301), "The values of CRult or CRcr are limited to a maximum of 1.00.\n\nPlease check:");
        EXPECT_EQ(w.Text(1796), "Geogrid type #3");
        EXPECT_EQ(w.Text(1807), "Table: CRcr vs. Sigma");
        EXPECT_EQ(w.Text(1797), " ");
        EXPECT_EQ(w.Text(1802), " \nCRcr at data point #2\nCRcr at data point #4");
        w.Click(fw::IDOK);
    });
    CWarningCRuCRs w;
    w.m_typeNumber = 3;
    w.m_tableKind = w.m_listKind = 1;
    w.m_ratioWording = 1;
    const int flags[5] = {0, 1, 0, 1, 0};
    for (int k = 0; k < 5; ++k) {
        w.m_sigmaFlags[k] = 0;
        w.m_pointFlags[k] = flags[k];
    }
    w.DoModal();

    // Wording 0: two blanks before 1.00; flags left at -1 list nothing.
    S().OnDialog("IDD_WARNING_CRuCRs", [](Driver& w2) {
        EXPECT_EQ(w2.Text(2301), "The values of CRu or CRs are limited to a maximum of  1.00.\n\nPlease check:");
        EXPECT_EQ(w2.Text(1807), "Table: CRs vs. Sigma");
        EXPECT_EQ(w2.Text(1802), " ");
        w2.Click(fw::IDOK);
    });
    CWarningCRuCRs w2;
    w2.m_typeNumber = 1;
    w2.m_tableKind = w2.m_listKind = 1;
    w2.DoModal();
}

} // namespace
