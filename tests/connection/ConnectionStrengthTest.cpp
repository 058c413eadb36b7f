// The available connection strength dialogs (CRu/CRs and CRult/CRcr) with
// their converters of raw test data and their graph, driven as a user
// would: cells typed and left, row numbers clicked, types switched, OK.

#include "connection/CCRu.h"
#include "connection/CCalculateCRuCRs.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CWarningCRuCRs.h"
#include "connection/PointTable.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
// 2 exceeds Tult: Error No.911 naming point # 2, the keys in that cell.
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
        EXPECT_EQ(d.FocusId(), 2362);
        EXPECT_EQ(d.Control(2362)->GetGrid()->CurrentCol(), 2);
        EXPECT_EQ(d.Control(2362)->GetGrid()->CurrentRow(), 2);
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

// An all-blank table gives Error No.913 with the keys in its first row; Wu
// 0 Error No.114 and T-ult 0 Error No.911, values of other dialogs; a
// negative Tcre passes the CRult/CRcr converter.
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
        EXPECT_EQ(d.FocusId(), 2363);
        EXPECT_EQ(d.Control(2363)->GetGrid()->CurrentRow(), 1);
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

// OK with both tables left blank translates nothing: no Error No.913, the
// dialog closes as Cancel does and the opener keeps its points.
TEST(RawDataConverter, UntouchedOkTranslatesNothing)
{
    S().OnDialog("IDD_CALCULATE_CRultCRcr", [](Driver& d) { d.Click(fw::IDOK); });
    CCalculateCRultCRcr dlg;
    dlg.m_typeIndex = 0;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(S().DialogNames(), std::vector<std::string>{"IDD_CALCULATE_CRultCRcr"}); // no message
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

// A ratio above 1.0 brings the warning for its table, then the keys in its
// cell, and stores nothing; 1.00 passes. One in type #3, while type #1 is
// shown, shows type #3 with the keys in its cell; a point not given is not
// asked, whatever ratio it holds, nor is a type beyond those in use.
TEST(ConnectionStrength, RatioAboveOneIsWarnedForItsTable)
{
    CQzApp& app = theApp();
    app.m_connTableLastTypeAnl = 3;
    app.m_mode = MODE_ANALYSIS;
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    app.m_connCRuValueAnl[2][1] = 1.2;
    app.m_connCRsValueAnl[0][4] = 3.0; // not given
    app.m_connCRsValueAnl[4][1] = 3.0; // type #5
    std::vector<std::string> tables, lists, types;
    S().OnDialog("IDD_WARNING_CRuCRs", [&](Driver& w) {
        types.push_back(w.Text(1796));
        tables.push_back(w.Text(1807));
        lists.push_back(w.Text(1802));
        w.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_GEOGRID_CRuCRs", [](Driver& d) {
        Type(d, kCRs, 2, "60", "1.01");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), kCRs);
        EXPECT_EQ(d.Control(kCRs)->GetGrid()->CurrentCol(), 2);
        EXPECT_EQ(d.Control(kCRs)->GetGrid()->CurrentRow(), 2);
        Type(d, kCRs, 2, "60", "1.00");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.IsChecked(CConnectionStrengthDialog::kFirstType + 2), 1);
        EXPECT_EQ(Cell(d, kCRu, 2, -999), "CRu-3");
        EXPECT_EQ(d.FocusId(), kCRu);
        EXPECT_EQ(d.Control(kCRu)->GetGrid()->CurrentRow(), 2);
        Type(d, kCRu, 2, "120", "0.9");
        d.Click(fw::IDOK);
    });
    CGeogridCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(types, (std::vector<std::string>{"Geotextile type #1", "Geotextile type #3"}));
    EXPECT_EQ(tables, (std::vector<std::string>{"Table: CRs vs. Sigma", "Table: CRu vs. Sigma"}));
    EXPECT_EQ(lists, (std::vector<std::string>{" \nCRs at data point #2", " \nCRu at data point #2"}));
    EXPECT_EQ(app.m_connCRsSigmaAnl[0][1], 60.0);
    EXPECT_EQ(app.m_connCRsValueAnl[0][1], 1.0);
    EXPECT_EQ(app.m_connCRuValueAnl[2][1], 0.9);
    EXPECT_EQ(app.m_connCRsValueAnl[0][4], 3.0);
}

// Imperial units, the CRult/CRcr tables of AASHTO 2002: an untouched OK
// gives back every stored number to the last bit (CRcr Sigma 7.3 kPa x
// 20.8846 / 20.8846 is 7.2999999999999989), and so do the cells left as
// they were in a table edited, and the tables not edited beside it. Type
// #2's CRcr falls from 0.4 to 0.3 as a file may hold it: the dialog shows
// it raised to 0.40 from the opening on, with the note line, and the
// untouched OK keeps it so, the one number it changes.
TEST(ConnectionStrength, ImperialOkGivesBackTheStoredNumbers)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_mode = MODE_ANALYSIS;
    app.m_connTableLastTypeAnl = 1;
    for (int t = 0; t < 2; ++t) {
        SetCurve(app.m_connCRultSigma[t], app.m_connCRultValue[t], {12.7, 30, 139, m, m}, {0.7, 0.8, 0.9, 0.9, 0.9});
        SetCurve(app.m_connCRcrSigma[t], app.m_connCRcrValue[t], {7.3, 30, 127, m, m}, {0.4, 0.5, 0.6, 0.6, 0.6});
    }
    app.m_connCRcrValue[1][1] = 0.3;
    double before[4][5][5];
    const auto keep = [&] {
        std::copy_n(&app.m_connCRultSigma[0][0], 25, &before[0][0][0]);
        std::copy_n(&app.m_connCRultValue[0][0], 25, &before[1][0][0]);
        std::copy_n(&app.m_connCRcrSigma[0][0], 25, &before[2][0][0]);
        std::copy_n(&app.m_connCRcrValue[0][0], 25, &before[3][0][0]);
    };
    const auto same = [&](int table, int t, int k) {
        const double(*now[4])[5] = {app.m_connCRultSigma, app.m_connCRultValue, app.m_connCRcrSigma,
                                    app.m_connCRcrValue};
        return now[table][t][k] == before[table][t][k];
    };
    keep();
    S().OnDialog("IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        EXPECT_EQ(Cell(d, kCRs, 1, 1), "152.46"); // 7.3 x 20.8846
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote), "");
        d.Click(CConnectionStrengthDialog::kFirstType + 1);
        EXPECT_EQ(Cell(d, kCRs, 2, 2), "0.40");
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote),
                  "CRcr of row 2 is taken as 0.40: it may not fall as Sigma grows.");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr untouched;
    EXPECT_EQ(untouched.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connCRcrValue[1][1], 0.4);
    app.m_connCRcrValue[1][1] = 0.3;
    for (int table = 0; table < 4; ++table)
        for (int t = 0; t < 5; ++t)
            for (int k = 0; k < 5; ++k) EXPECT_TRUE(same(table, t, k)) << table << t << k;
    app.m_connCRcrValue[1][1] = 0.4;
    keep();

    S().OnDialog("IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        Type(d, kCRs, 4, "5000", "0.7");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr edited;
    EXPECT_EQ(edited.DoModal(), fw::IDOK);
    for (int k : {0, 1, 2}) {
        EXPECT_TRUE(same(2, 0, k)) << k;
        EXPECT_TRUE(same(3, 0, k)) << k;
    }
    EXPECT_EQ(app.m_connCRcrSigma[0][3], 5000.0 / 20.8846);
    EXPECT_EQ(app.m_connCRcrSigma[0][4], m);
    EXPECT_EQ(app.m_connCRcrValue[0][4], 0.7); // carries the last given ratio
    for (int table = 0; table < 4; ++table)
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(same(table, 1, k)) << table << k;
}

// In Imperial units a point given up is stored as 10000001 / 20.8846 kPa
// (478821, above 478800), one not given keeps the marker it had (10000001
// in a new project), and both show empty again on the next opening.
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
    EXPECT_EQ(app.m_connCRuSigma[0][0], 50.0);
    EXPECT_NEAR(app.m_connCRuSigma[0][1], 10000001.0 / 20.8846, 1e-6);
    EXPECT_GT(app.m_connCRuSigma[0][1], 478800.0);
    EXPECT_EQ(app.m_connCRuSigma[0][4], m);
}

// A CRcr curve stored with a gap, 0.00 at Sigma 0, a point not given,
// 0.60 at 50 and 0.90 at 100 kPa, opens closed up, 0, 50, 100 and two
// empty rows, the note line saying so; an untouched OK stores it so, the
// points not given after the given ones.
TEST(ConnectionStrength, AStoredGapOpensClosedUp)
{
    CQzApp& app = theApp();
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, m, 50, 100, m}, {0, 0, 0.6, 0.9, 0.9});
    S().OnDialog("IDD_GEOGRID_CRultCRcr", [](Driver& d) {
        const std::vector<std::string> sigma{Cell(d, kCRs, 1, 1), Cell(d, kCRs, 1, 2), Cell(d, kCRs, 1, 3),
                                             Cell(d, kCRs, 1, 4)};
        EXPECT_EQ(sigma, (std::vector<std::string>{"0.00", "50.00", "100.00", ""}));
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote),
                  "CRcr: the points are taken in order of Sigma, with no empty row between them.");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double sigma[3] = {0, 50, 100}, ratio[5] = {0, 0.6, 0.9, 0.9, 0.9};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_connCRcrSigma[0][k], sigma[k]) << k;
    for (int k = 3; k < 5; ++k) EXPECT_EQ(app.m_connCRcrSigma[0][k], m) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRcrValue[0][k], ratio[k]) << k;
}

// CRult ratios 0.8, 0.7, 0.9 typed with two points not given: the 0.7
// stays as typed when its cell is left, a note line saying it is taken as
// 0.80; OK raises it in its cell and stays open to show it, and the next
// OK stores the curve as shown, 0.8, 0.8, 0.9, the points not given
// carrying 0.9; the defaults in SI; Enter in a grid does not close.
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
        EXPECT_EQ(Cell(d, kCRu, 2, 2), "0.7");
        const std::string note = "CRult of row 2 is taken as 0.80: it may not fall as Sigma grows.";
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote), note);
        Type(d, kCRu, 3, "30", "0.9");
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote), note);
        d.SetFocus(kCRu);
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(Cell(d, kCRu, 2, 2), "0.80");
        EXPECT_EQ(d.Text(CConnectionStrengthDialog::kRaisedNote), note);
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

// Text that is no number, typed into a cell of any of these tables and
// left: its message names the cell, the keys stay in it and the text stays
// for the user to mend (it was refused only at OK, whose message then
// named the row of the sorted table). OK refuses it the same way; a
// number typed over it is taken.
TEST(PointTableCells, TextThatIsNoNumberIsRefusedAsItsCellIsLeft)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<fw::Dialog>()> make;
        int grid, col, row;
        const char* typed;
        const char* told;
    };
    const Case cases[] = {
        {"IDD_GEOGRID_CRuCRs", [] { return std::make_unique<CGeogridCRuCRs>(); }, kCRs, 2, 2, "0,6",
         "Enter a number for CRs in row #2."},
        {"IDD_GEOGRID_CRultCRcr", [] { return std::make_unique<CGeogridCRultCRcr>(); }, kCRu, 1, 3, "5o",
         "Enter a number for Sigma in row #3 of the CRult table."},
        {"IDD_GEOGRID_CRultCRcr_2020", [] { return std::make_unique<CGeogridCRultCRcr_2020>(); },
         CGeogridCRultCRcr_2020::kGrid, 1, 3, "3o", "Enter a number for the normal load in row #3."},
        {"IDD_CALCULATE_CRuCRs", [] { return std::make_unique<CCalculateCRuCRs>(); }, 2363, 2, 1, "l2",
         "Enter a number for Tc-po in row #1."},
        {"IDD_CALCULATE_CRuCRs", [] { return std::make_unique<CCalculateCRuCRs>(); }, 2362, 1, 2, "2o",
         "Enter a number for the weight in row #2 of the Tc-ult table."},
        {"IDD_CRs",
         [] {
             auto dlg = std::make_unique<CCRs>();
             dlg->m_origin = "DataBase";
             const double sigma[5] = {0, 50, m, m, m}, ratio[5] = {0.2, 0.6, 0, 0, 0};
             std::copy_n(sigma, 5, dlg->m_sigma);
             std::copy_n(ratio, 5, dlg->m_ratio);
             return dlg;
         },
         2363, 2, 2, "x", "Enter a number for CRs in row #2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        std::size_t told = 0;
        S().OnMessageBox(c.told, fw::IDOK, fw::headless::Times::Always);
        S().OnDialog(c.name, [&](Driver& d) {
            const fw::Grid& g = *d.Control(c.grid)->GetGrid();
            d.TypeCell(c.grid, c.col, c.row, c.typed);
            d.LeaveCell(c.grid);
            told = S().MessageTexts().size();
            EXPECT_EQ(Cell(d, c.grid, c.col, c.row), c.typed);
            EXPECT_EQ(d.FocusId(), c.grid);
            EXPECT_EQ(g.CurrentCol(), c.col);
            EXPECT_EQ(g.CurrentRow(), c.row);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(Cell(d, c.grid, c.col, c.row), c.typed);
            d.TypeCell(c.grid, c.col, c.row, "1");
            d.LeaveCell(c.grid);
            d.Click(fw::IDCANCEL);
        });
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        dlg->DoModal();
        EXPECT_EQ(told, 1u);
        EXPECT_EQ(S().MessageTexts(), (std::vector<std::string>{c.told, c.told}));
        S().ClearRecord();
    }
}

} // namespace
