// The 2017-2020 connection data: normal loads and Tult-conn per type, the
// derived Sigma, CRu and CRcr, the check against T-lot and what OK writes.

#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/PointTable.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>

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
// 0, 50, 0, 0, 0. Tult-conn is raised to 50 from point 2 on; rows 3 and 4
// are hidden because their normal load equals the next one's.
TEST(ConnectionStrength2020, OpensOnTheDefaults)
{
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(Cell(d, 1, 1), "0.00");
        EXPECT_EQ(Cell(d, 2, 1), "0.00");
        EXPECT_EQ(Cell(d, 1, 2), "50.00");
        EXPECT_EQ(Cell(d, 2, 2), "50.00");
        EXPECT_EQ(Cell(d, 1, 3), "");
        EXPECT_EQ(Cell(d, 1, 4), "");
        EXPECT_EQ(Cell(d, 1, 5), "0.00");
        EXPECT_EQ(Cell(d, 2, 5), "50.00");
        EXPECT_EQ(Cell(d, 1, -999), "Normal Load, N-1");
        EXPECT_EQ(d.Text(1842), "Normal Load, N  [kN/m]");
        d.Click(fw::IDCANCEL);
    });
    DesignCase();
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
}

// Stored Tult-conn 30 and 25 show as 30 and 30. With T-lot 100 and RFc 2,
// CRu 0.9 and 0.8 (Tult-conn 90, 80) give CRcr 0.45 and 0.45 (0.8 / 2 =
// 0.4 raised to 0.45). Sigma = N / Wu = 20 / 0.5 = 40 kPa.
TEST(ConnectionStrength2020, DerivedRatiosAndWhatOkStores)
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
        Type(d, 1, "10", "90");
        Type(d, 2, "20", "80");
        EXPECT_EQ(d.Text(2710), "0.90");
        EXPECT_EQ(d.Text(2711), "0.80");
        EXPECT_EQ(d.Text(2715), "0.45");
        EXPECT_EQ(d.Text(2716), "0.45");
        EXPECT_EQ(d.Text(2721), "40.00");
        EXPECT_EQ(d.Text(2712), ""); // point 3 not given
        d.Click(fw::IDOK);
    });
    double crcrSigma[5][5];
    std::copy_n(&app.m_connCRcrSigma[0][0], 25, &crcrSigma[0][0]);
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[0][1], 20.0);
    EXPECT_EQ(app.m_connSigma2020[5][1], 80.0);
    EXPECT_DOUBLE_EQ(app.m_connCRultSigma[0][1], 40.0);
    // The CRcr ratios belong to the CRult Sigma points; the CRcr table's own
    // Sigma points are the other methods' data and stay as they were.
    EXPECT_TRUE(std::equal(&crcrSigma[0][0], &crcrSigma[0][0] + 25, &app.m_connCRcrSigma[0][0]));
    EXPECT_DOUBLE_EQ(app.m_connCRultValue[0][0], 0.9);
    EXPECT_DOUBLE_EQ(app.m_connCRcrValue[0][1], 0.45);
    EXPECT_EQ(app.m_connCRultSigma[0][2], m);
}

// Tult-conn above T-lot refuses OK with Error No.613 naming the last
// offending point, and nothing at all is written.
TEST(ConnectionStrength2020, Error613NamesTheLastPointAndWritesNothing)
{
    CQzApp& app = DesignCase();
    app.m_geoLastType = 1;
    std::string text;
    S().OnMessage(613, [&](Driver& msg) {
        text = msg.Dialog().GetMessageText();
        msg.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        Type(d, 1, "10", "100"); // equal to T-lot passes
        Type(d, 2, "20", "101");
        Type(d, 3, "30", "102");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    const double before = app.m_connSigma2020[0][1];
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
    EXPECT_NE(text.find("reinforcement type #1 has a value (in line 3) which is greater than T-lot."),
              std::string::npos)
        << text;
    EXPECT_EQ(app.m_connSigma2020[0][1], before);
}

// Two rows with the normal load 10: the first is dropped and the given
// points close up behind point 1; Default comes from the ANALYSIS T-ult.
TEST(ConnectionStrength2020, RepeatedLoadIsDroppedWithoutAGap)
{
    CQzApp& app = DesignCase();
    app.m_geosynTultAnl[0] = 50.0;
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        d.Click(D::kDefault);
        // N = 0.1, 0.3, 0.5, 0.7, 0.9 x 50; Tult-conn 0.9 x 50 = 45.
        EXPECT_EQ(Cell(d, 1, 1), "5.00");
        EXPECT_EQ(Cell(d, 1, 5), "45.00");
        EXPECT_EQ(Cell(d, 2, 3), "45.00");
        Type(d, 2, "5", "45"); // rows 1 and 2 both 5
        auto& dlg = static_cast<D&>(d.Dialog());
        const double n[5] = {5, 25, 35, 45, m};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(dlg.m_normalLoad[0][k], n[k]) << k;
        d.ClickCell(D::kGrid, 0, 1); // row 1 is never deleted
        EXPECT_EQ(dlg.m_normalLoad[0][0], 5.0);
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[0][3], 45.0);
    EXPECT_EQ(app.m_connSigma2020[0][4], m);
}

// In Imperial units with Wu 0.6 m a point not given is stored with the SI
// marker, not 10000001 / (0.6 x 3.28084 x 20.8846) = 243,000 kPa, which
// would read as given; Wu 0 refuses OK with Error No.114.
TEST(ConnectionStrength2020, MarkersAndAZeroBlockDepth)
{
    CQzApp& app = DesignCase();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_blockDepthWu = 0.0;
    S().OnMessage(114, [](Driver& msg) { msg.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(2720), "0.00"); // Sigma over Wu 0 shows 0, not infinity
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        theApp().m_blockDepthWu = 0.6;
        // Sorted: 0, 0, 10, 3425.95 (50 kN/m) and a blank row; the first of
        // the two zero loads is dropped and the rest close up.
        Type(d, 3, "10", "20");
        d.Click(fw::IDOK);
    });
    CGeogridCRultCRcr_2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connCRultSigma[0][3], m);
    EXPECT_EQ(app.m_connCRultSigma[0][4], m);
    // 10 lb/ft stored as 10 / 68.519 kN/m; its Sigma is 10 / (0.6 x 3.28084)
    // lb/ft² = 0.1459 kN/m / 0.6 m = 0.2432 kPa.
    EXPECT_NEAR(app.m_connSigma2020[0][1], 10.0 / 68.519, 1e-12);
    EXPECT_NEAR(app.m_connCRultSigma[0][1], 0.2432, 1e-4);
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
