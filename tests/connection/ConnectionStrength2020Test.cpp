// The 2017-2020 connection data: normal loads and Tult-conn per type, the
// derived Sigma, CRu and CRcr, the check against T-lot and what OK writes.

#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/PointTable.h"

#include "engine/ConnectionTestPoints2020.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using D = CGeogridCRultCRcr_2020;
constexpr double m = connection::kPointNotGiven;

std::string Cell(Driver& d, int col, int row) { return d.Control(D::kGrid)->GetGrid()->CellText(col, row); }

void Type(Driver& d, int row, const char* n, const char* t)
{
    d.TypeCell(D::kGrid, 1, row, n);
    d.TypeCell(D::kGrid, 2, row, t);
    d.LeaveCell(D::kGrid);
}

CQzApp& DesignCase()
{
    CQzApp& app = theApp();
    app.m_mode = MODE_DESIGN;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_blockDepthWu = 0.5;
    for (int t = 0; t < 5; ++t) {
        app.m_geosynTult[t] = 100.0;
        app.m_geosynRFc[t] = 2.0;
    }
    return app;
}

// The design state's defaults per type: N 0, 50, 0, 0, 0 and Tult-conn
// 0, 50, 0, 0, 0. A load of 0 in rows 2 to 5 reads as a point not given,
// so rows 3 to 5 show empty, as they would read back.
TEST(ConnectionStrength2020, OpensOnTheDefaults)
{
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(Cell(d, 1, 1), "0.00");
        EXPECT_EQ(Cell(d, 2, 1), "0.00");
        EXPECT_EQ(Cell(d, 1, 2), "50.00");
        EXPECT_EQ(Cell(d, 2, 2), "50.00");
        EXPECT_EQ(Cell(d, 1, 3), "");
        EXPECT_EQ(Cell(d, 1, 4), "");
        EXPECT_EQ(Cell(d, 1, 5), "");
        EXPECT_EQ(Cell(d, 2, 5), "");
        EXPECT_EQ(d.Text(2722), ""); // nor does the table beside the grid list them
        EXPECT_EQ(Cell(d, 1, -999), "Normal Load, N-1");
        EXPECT_EQ(d.Text(1842), "Normal Load, N  [kN/m]");
        d.Click(fw::IDCANCEL);
    });
    DesignCase();
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Stored Tult-conn 30 and 25 show as 30 and 30. With T-lot 100 and RFc 2,
// Tult-conn 90 typed in row 1 gives CRu 0.9 and CRcr 0.45; 80 typed in row
// 2 falls below it: the cell keeps 80, the line under the grid says it is
// taken as 90, and the table beside the grid shows what is taken: CRu
// 0.90, CRcr 0.45. Sigma = N / Wu = 20 / 0.5 = 40 kPa. OK raises it in its
// cell and stays open, the keys in that cell; the next OK stores the raw
// points as shown and none of the CRult/CRcr tables, which are the other
// methods' data.
TEST(ConnectionStrength2020, FallingTultConnIsRaisedAsShownAndStored)
{
    CQzApp& app = DesignCase();
    const double raw[5] = {10, 20, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = raw[k];
        app.m_connSigma2020[5][k] = 0.0;
    }
    app.m_connSigma2020[0][2] = app.m_connSigma2020[0][3] = app.m_connSigma2020[0][4] = m;
    app.m_connSigma2020[5][0] = 30;
    app.m_connSigma2020[5][1] = 25;
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(Cell(d, 2, 1), "30.00");
        EXPECT_EQ(Cell(d, 2, 2), "30.00");
        EXPECT_EQ(d.Text(D::kRaisedNote), "Tult-conn of row 2 is taken as 30.00: it may not fall as N grows.");
        Type(d, 1, "10", "90");
        EXPECT_EQ(Cell(d, 2, 2), "30.00"); // leaving a cell changes no other row
        EXPECT_EQ(d.Text(D::kRaisedNote), "Tult-conn of row 2 is taken as 90.00: it may not fall as N grows.");
        Type(d, 2, "20", "80");
        EXPECT_EQ(Cell(d, 2, 2), "80");
        EXPECT_EQ(d.Text(D::kRaisedNote), "Tult-conn of row 2 is taken as 90.00: it may not fall as N grows.");
        EXPECT_EQ(d.Text(2710), "0.90");
        EXPECT_EQ(d.Text(2711), "0.90");
        EXPECT_EQ(d.Text(2715), "0.45");
        EXPECT_EQ(d.Text(2716), "0.45");
        EXPECT_EQ(d.Text(2721), "40.00");
        EXPECT_EQ(d.Text(2712), ""); // point 3 not given
        Type(d, 2, "20", "95"); // not below row 1: taken as typed, the line goes
        EXPECT_EQ(Cell(d, 2, 2), "95");
        EXPECT_EQ(d.Text(D::kRaisedNote), "");
        Type(d, 2, "20", "80");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), D::kGrid);
        EXPECT_EQ(Cell(d, 2, 2), "90.00");
        EXPECT_EQ(d.Text(D::kRaisedNote), "Tult-conn of row 2 is taken as 90.00: it may not fall as N grows.");
        d.Click(fw::IDOK);
    });
    double tables[4][5][5];
    std::copy_n(&app.m_connCRultSigma[0][0], 25, &tables[0][0][0]);
    std::copy_n(&app.m_connCRultValue[0][0], 25, &tables[1][0][0]);
    std::copy_n(&app.m_connCRcrSigma[0][0], 25, &tables[2][0][0]);
    std::copy_n(&app.m_connCRcrValue[0][0], 25, &tables[3][0][0]);
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[0][1], 20.0);
    EXPECT_EQ(app.m_connSigma2020[5][1], 90.0);
    EXPECT_TRUE(std::equal(&tables[0][0][0], &tables[0][0][0] + 25, &app.m_connCRultSigma[0][0]));
    EXPECT_TRUE(std::equal(&tables[1][0][0], &tables[1][0][0] + 25, &app.m_connCRultValue[0][0]));
    EXPECT_TRUE(std::equal(&tables[2][0][0], &tables[2][0][0] + 25, &app.m_connCRcrSigma[0][0]));
    EXPECT_TRUE(std::equal(&tables[3][0][0], &tables[3][0][0] + 25, &app.m_connCRcrValue[0][0]));
}

// Tult-conn above T-lot (100 kN/m) refuses OK with Error No.613 naming the
// first offending point the user can reach: the dialog shows its type and
// puts the keys in its cell, and nothing is written. Type #3, whose button
// is disabled, and point 4 of type #1, not given, are not asked, whatever
// they hold; nor is Wu, which this dialog does not show (Sigma over Wu 0
// shows 0, not infinity).
TEST(ConnectionStrength2020, Error613TakesTheKeysToTheCellItNames)
{
    CQzApp& app = DesignCase();
    app.m_blockDepthWu = 0.0;
    app.m_geoLastType = 2;
    app.m_connTableLastType = 1;
    const double n[5] = {10, 20, 30, m, m};
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 5; ++k) {
            app.m_connSigma2020[t][k] = n[k];
            app.m_connSigma2020[5 + t][k] = 50.0;
        }
    app.m_connSigma2020[5][3] = 500.0;
    app.m_connSigma2020[6][2] = 120.0;
    for (int k = 0; k < 5; ++k) app.m_connSigma2020[7][k] = 500.0;
    std::vector<std::string> texts;
    S().OnMessage(613, [&](Driver& msg) {
        texts.push_back(msg.Dialog().GetMessageText());
        msg.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(D::kFirstType + 2));
        EXPECT_EQ(d.Text(2720), "0.00");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(theApp().m_connSigma2020[6][2], 120.0);
        EXPECT_EQ(d.IsChecked(D::kFirstType + 1), 1);
        EXPECT_EQ(d.IsChecked(D::kFirstType), 0);
        EXPECT_EQ(Cell(d, 1, -999), "Normal Load, N-2");
        EXPECT_EQ(d.FocusId(), D::kGrid);
        const fw::Grid& g = *d.Control(D::kGrid)->GetGrid();
        EXPECT_EQ(g.CurrentCol(), 2);
        EXPECT_EQ(g.CurrentRow(), 3);
        Type(d, 3, "30", "100"); // equal to T-lot passes
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("reinforcement type #2 has a value (in line 3) which is greater than T-lot."),
              std::string::npos)
        << texts[0];
    EXPECT_EQ(app.m_connSigma2020[6][2], 100.0);
    EXPECT_EQ(app.m_connSigma2020[5][3], 500.0);
    EXPECT_EQ(app.m_connSigma2020[7][0], 500.0);
}

// Default from the ANALYSIS T-ult of 50 kN/m: N = 0.1, 0.3, 0.5, 0.7, 0.9
// x 50 = 5 ... 45, Tult-conn 0.9 x 50 = 45. N 5 typed in row 2 as well:
// Error No.615 names lines 1 and 2, the keys stay in row 2's N and nothing
// moves; 10 typed there is taken. Row 1's number deletes nothing.
TEST(ConnectionStrength2020, RepeatedLoadTypedIsRefusedWithTheKeysInIt)
{
    CQzApp& app = DesignCase();
    app.m_geosynTultAnl[0] = 50.0;
    std::string told;
    S().OnMessage(615, [&](Driver& msg) {
        told = msg.Dialog().GetMessageText();
        msg.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](Driver& d) {
        d.Click(D::kDefault);
        EXPECT_EQ(Cell(d, 1, 1), "5.00");
        EXPECT_EQ(Cell(d, 1, 5), "45.00");
        EXPECT_EQ(Cell(d, 2, 3), "45.00");
        auto& dlg = static_cast<D&>(d.Dialog());
        d.TypeCell(D::kGrid, 1, 2, "5");
        d.PressTab();
        EXPECT_EQ(d.FocusId(), D::kGrid);
        const fw::Grid& g = *d.Control(D::kGrid)->GetGrid();
        EXPECT_EQ(g.CurrentCol(), 1);
        EXPECT_EQ(g.CurrentRow(), 2);
        const double n[5] = {5, 15, 25, 35, 45};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(dlg.m_normalLoad[0][k], n[k]) << k;
        EXPECT_EQ(d.Text(2721), "30.00"); // 15 / 0.5, as before
        d.TypeCell(D::kGrid, 1, 2, "10");
        d.PressTab();
        EXPECT_EQ(dlg.m_normalLoad[0][1], 10.0);
        d.ClickCell(D::kGrid, 0, 1); // row 1 is never deleted
        EXPECT_EQ(dlg.m_normalLoad[0][0], 5.0);
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(told, "Two points of reinforcement type #1 have the same normal load, N = 5.00 [kN/m] (in lines 1 "
                    "and 2):\nthe curve would keep only one of them.\n\nPlease correct.");
    const double n[5] = {5, 10, 25, 35, 45};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connSigma2020[0][k], n[k]) << k;
}

// The thick lines of the dialog's drawings (the curves), as drawn.
std::vector<std::vector<fw::Point>> CurveLines(Driver& d)
{
    fw::RecordingDC dc;
    static_cast<D&>(d.Dialog()).OnPaint(dc);
    std::vector<std::vector<fw::Point>> lines;
    for (const fw::RecordedItem& item : dc.Items())
        if (item.kind == fw::ItemKind::Line && item.pen.width == 3 && item.pen.style == fw::PenStyle::Solid)
            lines.push_back(item.points);
    return lines;
}

// A file's points at N 10, 10, 80, 120 kN/m with Tult-conn 31.1, 33, 66,
// 75 (T-lot 100, Wu 0.5 m): the curve keeps the second point at 10, so row
// 1 shows empty with a line saying why, and the table beside the grid and
// both drawings leave it out: they draw what they draw for the points 10,
// 80, 120 alone. Below Sigma 10 / 0.5 = 20 kPa the curve reads 33 / 100 =
// 0.33, in the run too (it once took the dropped point's 31.1 / 100 =
// 0.311 there); the untouched OK keeps the curve shown: point 1 takes
// Tult-conn 33.
TEST(ConnectionStrength2020, StoredRepeatedLoadShowsDroppedAndOkKeepsTheCurve)
{
    CQzApp& app = DesignCase();
    const double n3[5] = {10, 80, 120, m, m}, t3[5] = {33, 66, 75, 75, 75};
    std::copy_n(n3, 5, app.m_connSigma2020[0]);
    std::copy_n(t3, 5, app.m_connSigma2020[5]);
    std::vector<std::vector<fw::Point>> threePoints;
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](Driver& d) {
        threePoints = CurveLines(d);
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr_2020 three;
    three.DoModal();
    ASSERT_FALSE(threePoints.empty());

    const double n[5] = {10, 10, 80, 120, m}, t[5] = {31.1, 33, 66, 75, 75};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    const auto runAt10kPa = [&app] {
        const engine::ConnectionCurves2020 c = engine::ConnectionCurves2020Of(app, 0);
        return connection::TestTableValueAt(c.sigma, c.crult, 10.0);
    };
    EXPECT_DOUBLE_EQ(runAt10kPa(), 0.33);
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](Driver& d) {
        EXPECT_EQ(CurveLines(d), threePoints);
        EXPECT_EQ(Cell(d, 1, 1), "");
        EXPECT_EQ(Cell(d, 2, 1), "");
        EXPECT_EQ(Cell(d, 1, 2), "10.00");
        EXPECT_EQ(d.Text(2720), "");
        EXPECT_EQ(d.Text(2710), "");
        EXPECT_EQ(d.Text(2721), "20.00");
        EXPECT_EQ(d.Text(2711), "0.33");
        EXPECT_EQ(d.Text(D::kRaisedNote), "Row 1 is left out: row 2 has its normal load.");
        const D::ShownCurve c = static_cast<D&>(d.Dialog()).ShownPointsOf(0);
        EXPECT_EQ(c.count, 3);
        EXPECT_DOUBLE_EQ(connection::TestTableValueAt(c.sigma, c.cru, 10.0), 0.33);
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[5][0], 33.0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connSigma2020[0][k], n[k]) << k;
    for (int k = 1; k < 5; ++k) EXPECT_EQ(app.m_connSigma2020[5][k], t[k]) << k;
    EXPECT_DOUBLE_EQ(runAt10kPa(), 0.33);
}

// In Imperial units an untouched OK gives back every stored number to the
// last bit: 15.1 kN/m x 68.519 / 68.519 and 31.1 kN/m x 68.519 / 68.519
// are not 15.1 and 31.1. The same for the cells left untouched in a type
// whose row 3 was typed, and for the marker of a point not given.
TEST(ConnectionStrength2020, ImperialOkGivesBackTheStoredNumbers)
{
    CQzApp& app = DesignCase();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_geosynTult[0] = app.m_geosynTult[1] = 1000.0;
    app.m_geoLastType = app.m_connTableLastType = 1;
    const double n[5] = {15.1, 30.9, m, m, m}, t[5] = {31.1, 60.1, 60.1, 60.1, 60.1};
    for (int type = 0; type < 2; ++type)
        for (int k = 0; k < 5; ++k) {
            app.m_connSigma2020[type][k] = n[k];
            app.m_connSigma2020[5 + type][k] = t[k];
        }
    const double crultSigma = app.m_connCRultSigma[0][1];
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(Cell(d, 2, 1), "2130.94"); // 31.1 x 68.519
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 untouched;
    EXPECT_EQ(untouched.DoModal(), fw::IDOK);
    for (int type = 0; type < 2; ++type)
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(app.m_connSigma2020[type][k], n[k]) << type << k;
            EXPECT_EQ(app.m_connSigma2020[5 + type][k], t[k]) << type << k;
        }
    EXPECT_EQ(app.m_connCRultSigma[0][1], crultSigma);

    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        d.Click(D::kFirstType + 1);
        Type(d, 3, "5000", "5000");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 edited;
    EXPECT_EQ(edited.DoModal(), fw::IDOK);
    for (int k : {0, 1}) {
        EXPECT_EQ(app.m_connSigma2020[1][k], n[k]) << k;
        EXPECT_EQ(app.m_connSigma2020[6][k], t[k]) << k;
    }
    EXPECT_EQ(app.m_connSigma2020[1][2], 5000.0 / 68.519);
    EXPECT_EQ(app.m_connSigma2020[1][3], m);
    EXPECT_EQ(app.m_connSigma2020[1][4], m);
}

// Upper drawing: a largest Tult-conn of 40 gives a vertical axis to 200
// labelled 40 ... 200; the normal loads are labelled at 0, 1/5, 3/5, 5/5.
TEST(ConnectionStrength2020, UpperDrawingAxisEnds)
{
    CQzApp& app = DesignCase();
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = 20.0 * (k + 1);
        app.m_connSigma2020[5][k] = 8.0 * (k + 1);
    }
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        fw::RecordingDC dc;
        static_cast<D&>(d.Dialog()).OnPaint(dc);
        const auto texts = dc.Texts();
        for (const char* label : {"    40", "   200", "     0", "    20", "    60", "   100"})
            EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
        EXPECT_NE(dc.FindText("Confining Stress [ kPa ]"), nullptr);
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr_2020 dlg;
    dlg.DoModal();
}

} // namespace
