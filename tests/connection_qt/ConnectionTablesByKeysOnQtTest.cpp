// The connection tables entered with the keyboard alone, row by row, on the
// real widgets of the Qt backend: a table that sorts its points as a cell
// is left takes the keys along with the point just typed, a point the
// curve would drop is refused with the keys in it, and OK does first what
// leaving the cell does. Pictures in test-output/connection/.

#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/CT_ultconn.h"
#include "connection/PointTable.h"

#include "engine/AnalysisColumns.h"
#include "engine/ConnectionTestPoints2020.h"
#include "examples/SampleProjects.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::FocusWidget;
using kolv::test::KeyboardAltPress;
using kolv::test::KeyboardPress;
using kolv::test::KeyboardType;
using kolv::test::ProcessEvents;
using kolv::test::QtSession;
using D2002 = CGeogridCRultCRcr;
using D2020 = CGeogridCRultCRcr_2020;
constexpr double m = connection::kPointNotGiven;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("connection", name); }

// Each key of `keys` typed, and Tab after each group: "200|0.95" is 200
// Tab 0.95 Tab.
void TypeWithTabs(const std::vector<std::string>& groups)
{
    for (const std::string& g : groups) {
        KeyboardType(g);
        KeyboardPress(Qt::Key_Tab);
    }
}

// The five rows as the table shows them, "N/T" each, "" for an empty row.
std::vector<std::string> Rows(const fw::Grid& g)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= 5; ++r) {
        const std::string a = g.CellText(1, r), b = g.CellText(2, r);
        rows.push_back(a.empty() && b.empty() ? std::string() : a + "/" + b);
    }
    return rows;
}

bool KeysIn(fw::qt::GridView& table)
{
    QWidget* keys = FocusWidget();
    return keys == &table || table.isAncestorOf(keys);
}

class ConnectionTablesByKeysOnQt : public ::testing::Test {
protected:
    void SetUp() override { ResetAppForTesting(); }
    void TearDown() override { ResetAppForTesting(); }

    static fw::qt::GridView& Table(QtSession& s, fw::Dialog& d, int id)
    {
        auto* table = dynamic_cast<fw::qt::GridView*>(s.Backend().ControlWidget(d, id));
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // DESIGN, geogrid, one type, Wu 0.3 m, T-lot 110 kN/m, RFc 2.
    static CQzApp& OneType()
    {
        CQzApp& app = theApp();
        app.m_mode = MODE_DESIGN;
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_blockDepthWu = 0.3;
        app.m_geoLastType = app.m_connTableLastType = 0;
        app.m_reinfProductName[0] = "Uniaxial 5XT";
        for (int t = 0; t < 5; ++t) {
            app.m_geosynTult[t] = 110.0;
            app.m_geosynRFc[t] = 2.0;
        }
        return app;
    }
};

// AASHTO 2017-2020, a test-point table holding 10/33 and 40/45 kN/m: in
// the first empty row, 5 Tab 20 Tab 70 Tab 60 Tab. No row moves while the
// keys are in the table: 5/20 stays in row 3, 70/60 goes into row 4, the
// keys wait in row 5, and 10/33 and 40/45 are as they were (the 5 point
// used to sort to row 1 with the keys, and 70 then replaced the N of
// 10/33). OK leaves the table, which sorts: 5/20, 10/33, 40/45, 70/60.
TEST_F(ConnectionTablesByKeysOnQt, NewPointsNeverOverwriteAnother2020)
{
    CQzApp& app = OneType();
    const double n[5] = {10, 40, m, m, m}, t[5] = {33, 45, 45, 45, 45};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"5", "20", "70", "60"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"10.00/33.00", "40.00/45.00", "5/20", "70/60", ""}));
        EXPECT_TRUE(KeysIn(table));
        EXPECT_EQ(table.currentRow(), table.TableRow(5));
        EXPECT_EQ(table.currentColumn(), 1);
        // The table beside the grid lists the curve in order of N meanwhile.
        EXPECT_EQ(d.GetDlgItemText(2720), "16.67"); // 5 / 0.3
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_new_points_by_keys.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double n2[4] = {5, 10, 40, 70}, t2[4] = {20, 33, 45, 60};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(app.m_connSigma2020[0][k], n2[k]) << k;
        EXPECT_EQ(app.m_connSigma2020[5][k], t2[k]) << k;
    }
    EXPECT_GT(app.m_connSigma2020[0][4], connection::kNormalLoadNotGivenAbove);
}

// AASHTO 2002, CRult 0.80 at Sigma 2.87 and 5.75 kPa: in row 3, 1 Tab 0.5
// Tab 20 Tab 0.9 Tab. Both points stay in the rows typed, 2.87/0.80 is
// kept (it used to be overwritten by the 20), and OK stores the four in
// order of Sigma.
TEST_F(ConnectionTablesByKeysOnQt, NewPointsNeverOverwriteAnother2002)
{
    CQzApp& app = OneType();
    const double sigma[5] = {2.87, 5.75, m, m, m}, ratio[5] = {0.8, 0.8, 0.8, 0.8, 0.8};
    std::copy_n(sigma, 5, app.m_connCRultSigma[0]);
    std::copy_n(ratio, 5, app.m_connCRultValue[0]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kFirstGrid);
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"1", "0.5", "20", "0.9"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"2.87/0.80", "5.75/0.80", "1/0.5", "20/0.9", ""}));
        EXPECT_EQ(table.currentRow(), table.TableRow(5));
        EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_new_points_by_keys.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double s2[4] = {1, 2.87, 5.75, 20}, r2[5] = {0.5, 0.8, 0.8, 0.9, 0.9};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(app.m_connCRultSigma[0][k], s2[k]) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRultValue[0][k], r2[k]) << k;
}

// The other tables that sort their points, the same keys: the NCMA
// ultimate connection curve (Tultconn 21, 29.5, 41 at block weights 5, 20,
// 40 kN/m) and a product's Tultconn table in the database. In row 4, 2 Tab
// 15 Tab 60 Tab 55 Tab: both points stay where typed until the last Tab
// takes the keys out of the table, which then sorts, the keys going with
// the row they were on; OK stores the five points in order.
TEST_F(ConnectionTablesByKeysOnQt, NewPointsNeverOverwriteAnotherInTheOtherTables)
{
    const double w[5] = {5, 20, 40, m, m}, v[5] = {21, 29.5, 41, 41, 41};
    const std::vector<std::string> typed{"5.00/21.00", "20.00/29.50", "40.00/41.00", "2/15", "60/55"};
    const std::vector<std::string> left{"2/15", "5.00/21.00", "20.00/29.50", "40.00/41.00", "60/55"};
    const double w2[5] = {2, 5, 20, 40, 60}, v2[5] = {15, 21, 29.5, 41, 55};
    const auto typeInRow4 = [&](QtSession& s, fw::Dialog& d, int grid) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, grid);
        kolv::test::ClickTableCell(table, 4, 1);
        TypeWithTabs({"2", "15", "60"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{typed[0], typed[1], typed[2], "2/15", "60/"}));
        KeyboardType("55");
        KeyboardPress(Qt::Key_Tab);
        EXPECT_EQ(Rows(table.Model()), left);
        EXPECT_EQ(table.Model().CurrentRow(), 5);
        KeyboardAltPress(Qt::Key_O);
    };
    {
        SCOPED_TRACE("NCMA");
        CQzApp& app = OneType();
        app.m_mode = MODE_ANALYSIS;
        app.m_ncmaActive = 1;
        std::copy_n(w, 5, app.m_ncmaUltBlockWeight[0]);
        std::copy_n(v, 5, app.m_ncmaUltConnStrength[0]);
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_NCMA_CRuCRs", [&](QWidget& wgt, fw::Dialog& d) {
            typeInRow4(s, d, CNcmaCRuCRs::kFailureGrid);
            EXPECT_TRUE(wgt.grab().save(QString::fromStdString(Picture("ncma_new_points_by_keys.png"))));
        });
        CNcmaCRuCRs dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(app.m_ncmaUltBlockWeight[0][k], w2[k]) << k;
            EXPECT_EQ(app.m_ncmaUltConnStrength[0][k], v2[k]) << k;
        }
    }
    {
        SCOPED_TRACE("product table");
        QtSession s;
        s.OnDialog("IDD_T_ULTCONN", [&](QWidget&, fw::Dialog& d) { typeInRow4(s, d, CBlockWeightTable::kGrid); });
        CT_ultconn dlg;
        dlg.m_callerTag = "DataBase";
        std::copy_n(w, 5, dlg.m_weight);
        std::copy_n(v, 5, dlg.m_value);
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(dlg.m_weight[k], w2[k]) << k;
            EXPECT_EQ(dlg.m_value[k], v2[k]) << k;
        }
    }
}

// AASHTO 2017-2020, the sample examples/seismic_aashto_2017.ZIRk as it
// opens (N 0 and 50 kN/m with Tult-conn 0 and 50; its points 3 to 5 hold N
// 0, which the table reads as not given): from row 1, 10 Tab 33 Tab 40 Tab
// 44 Tab 80 Tab 66 Tab 120 Tab 75 Tab. Every value typed stays where it was
// typed: 10/33, 40/44, 80/66, 120/75, and the keys wait in row 5.
TEST_F(ConnectionTablesByKeysOnQt, SampleTableTakesFourPointsByKeys2020)
{
    const auto& samples = examples::SampleProjects();
    const auto sample = std::find_if(samples.begin(), samples.end(), [](const examples::SampleProject& p) {
        return std::string(p.file) == "seismic_aashto_2017.ZIRk";
    });
    ASSERT_NE(sample, samples.end());
    CQzApp& app = theApp();
    examples::BuildSample(*sample, app);
    app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    for (int t = 0; t < 5; ++t) app.m_geosynTultAnl[t] = std::max(app.m_geosynTultAnl[t], 110.0);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"0.00/0.00", "50.00/50.00", "", "", ""}));
        kolv::test::ClickTableCell(table, 1, 1);
        TypeWithTabs({"10", "33", "40", "44", "80", "66", "120", "75"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"10/33", "40/44", "80/66", "120/75", ""}));
        EXPECT_TRUE(KeysIn(table));
        EXPECT_EQ(table.currentRow(), table.TableRow(5));
        EXPECT_EQ(table.currentColumn(), 1);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_sample_by_keys.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double n[4] = {10, 40, 80, 120}, t[4] = {33, 44, 66, 75};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(app.m_connSigma2020[0][k], n[k]) << k;
        EXPECT_EQ(app.m_connSigma2020[5][k], t[k]) << k;
    }
    EXPECT_GT(app.m_connSigma2020[0][4], connection::kNormalLoadNotGivenAbove);
}

// AASHTO 2017-2020, points 10/31.1, 50/33, 80/66 and 120/75 kN/m, T-lot
// 110 kN/m, Wu 0.3 m: in row 2 N 10 typed, Tab. The curve would keep one
// of the two points at N 10: Error No.615 names both lines, and the keys
// are back in row 2's N, the grid, the table beside it and the drawing
// still showing the four points. 40 typed there replaces the 10, Tab, 40,
// Tab: the curve 10/31.1, 40/40, 80/66, 120/75 is the one the table lists,
// the drawing draws, OK stores and the run takes. At 136.8 kPa, between
// Sigma 40 / 0.3 = 133.33 and 80 / 0.3 = 266.67 kPa:
//   CRu = 40/110 + (136.8 - 133.33) / 133.33 x (66 - 40) / 110
//       = 0.363636 + 0.026 x 0.236364 = 0.369782.
TEST_F(ConnectionTablesByKeysOnQt, RepeatedLoadIsRefusedWithTheKeysInIt2020)
{
    CQzApp& app = OneType();
    const double n[5] = {10, 50, 80, 120, m}, t[5] = {31.1, 33, 66, 75, 75};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::string told;
    s.OnMessage(615, [&](QWidget&, fw::Dialog& msg) {
        told = msg.GetMessageText();
        KeyboardPress(Qt::Key_Return);
    });
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        auto& dlg = static_cast<D2020&>(d);
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        kolv::test::ClickTableCell(table, 2, 1);
        TypeWithTabs({"10"});
        ASSERT_FALSE(d.HasEnded());
        EXPECT_TRUE(KeysIn(table));
        EXPECT_EQ(table.currentRow(), table.TableRow(2));
        EXPECT_EQ(table.currentColumn(), 1);
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"10.00/31.10", "10/33.00", "80.00/66.00",
                                                                 "120.00/75.00", ""}));
        // The table beside the grid and the drawing keep the four points.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(d.GetDlgItemText(2720 + k), std::vector<std::string>({"33.33", "166.67", "266.67", "400.00"})[k]);
        EXPECT_EQ(dlg.ShownPointsOf(0).count, 4);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_repeated_load_refused.png"))));
        TypeWithTabs({"40", "40"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"10.00/31.10", "40/40", "80.00/66.00",
                                                                 "120.00/75.00", ""}));
        EXPECT_EQ(table.currentRow(), table.TableRow(3));
        const D2020::ShownCurve shown = dlg.ShownPointsOf(0);
        EXPECT_EQ(shown.count, 4);
        const char* sigma[4] = {"33.33", "133.33", "266.67", "400.00"};
        const char* cru[4] = {"0.28", "0.36", "0.60", "0.68"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(d.GetDlgItemText(2720 + k), sigma[k]) << k;
            EXPECT_EQ(d.GetDlgItemText(2710 + k), cru[k]) << k;
        }
        EXPECT_NEAR(connection::TestTableValueAt(shown.sigma, shown.cru, 136.8), 0.369782, 5e-7);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_repeated_load_mended.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(told, "Two points of reinforcement type #1 have the same normal load, N = 10.00 [kN/m] (in lines 1 "
                    "and 2):\nthe curve would keep only one of them.\n\nPlease correct.");
    const double n2[4] = {10, 40, 80, 120}, t2[4] = {31.1, 40, 66, 75};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(app.m_connSigma2020[0][k], n2[k]) << k;
        EXPECT_EQ(app.m_connSigma2020[5][k], t2[k]) << k;
    }
    const engine::ConnectionCurves2020 run = engine::ConnectionCurves2020Of(app, 0);
    EXPECT_NEAR(connection::TestTableValueAt(run.sigma, run.crult, 136.8), 0.369782, 5e-7);
}

// A file's two points at N 10 kN/m: the first shows as an empty row, the
// line under the grid says why, and the window reads whole.
TEST_F(ConnectionTablesByKeysOnQt, StoredRepeatedLoadShowsDroppedAndReadsWhole2020)
{
    CQzApp& app = OneType();
    const double n[5] = {10, 10, 80, 120, m}, t[5] = {31.1, 33, 66, 75, 75};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        kolv::test::ReadableShot(w, Picture("crultcrcr_2020_repeated_load_stored.png"));
        EXPECT_EQ(Rows(Table(s, d, D2020::kGrid).Model()),
                  (std::vector<std::string>{"", "10.00/33.00", "80.00/66.00", "120.00/75.00", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "Row 1 is left out: row 2 has its normal load.");
        d.EndDialog(fw::IDCANCEL);
    });
    D2020 dlg;
    dlg.DoModal();
}

// AASHTO 2002, CRcr 0.70 and 0.80 at Sigma 10 and 40 kPa: 0.60 typed as
// row 2's CRcr, then Alt+O without leaving the cell. OK does first what
// leaving the cell does: the cell shows 0.70 and the note line says why,
// and the dialog stays open to show it; Alt+O again stores 0.70.
TEST_F(ConnectionTablesByKeysOnQt, OkRaisesTheCellFirst2002)
{
    CQzApp& app = OneType();
    const double sigma[5] = {10, 40, m, m, m}, ratio[5] = {0.7, 0.8, 0.8, 0.8, 0.8};
    for (int k = 0; k < 5; ++k) {
        app.m_connCRcrSigma[0][k] = sigma[k];
        app.m_connCRcrValue[0][k] = ratio[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kSecondGrid);
        kolv::test::ClickTableCell(table, 2, 2);
        KeyboardType("0.60");
        KeyboardAltPress(Qt::Key_O);
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(table.Model().CellText(2, 2), "0.70");
        auto* note = qobject_cast<QLabel*>(s.Backend().ControlWidget(d, D2002::kRaisedNote));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text().toStdString(), "CRcr of row 2 is taken as 0.70: it may not fall as Sigma grows.");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_ok_raises_first.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connCRcrValue[0][1], 0.7);
}

// AASHTO 2017-2020, Tult-conn 40 and 50 at N 10 and 20 kN/m: 30 typed as
// row 2's Tult-conn, then Alt+O without leaving the cell: the cell shows
// 40.00 with the line under the grid, the dialog stays open; Alt+O again
// stores 40.
TEST_F(ConnectionTablesByKeysOnQt, OkRaisesTheCellFirst2020)
{
    CQzApp& app = OneType();
    const double n[5] = {10, 20, m, m, m}, t[5] = {40, 50, 50, 50, 50};
    for (int k = 0; k < 5; ++k) {
        app.m_connSigma2020[0][k] = n[k];
        app.m_connSigma2020[5][k] = t[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        kolv::test::ClickTableCell(table, 2, 2);
        KeyboardType("30");
        KeyboardAltPress(Qt::Key_O);
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(table.Model().CellText(2, 2), "40.00");
        EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote),
                  "Tult-conn of row 2 is taken as 40.00: it may not fall as N grows.");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_2020_ok_raises_first.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[5][1], 40.0);
}

// AASHTO 2002 in Imperial units, CRcr 0.80, 0.90, 0.95 at Sigma 60, 120,
// 200 lb/ft²: Down Down 10 Tab from row 1's Sigma, a slip for 200. Leaving
// the cell changes no other row: rows 1 and 2 keep 0.80 and 0.90, and the
// note line says that row 1's CRcr is taken as 0.95 below the 10 point.
// 200 typed back over the slip (Shift+Tab) leaves the curve as it was, the
// note gone, and OK closes at once, storing it unchanged (the slip used to
// raise rows 2 and 3 to 0.95 for good).
TEST_F(ConnectionTablesByKeysOnQt, ASlipInSigmaCostsNothing2002)
{
    CQzApp& app = OneType();
    app.m_unitSystem = UNITS_IMPERIAL;
    const double sigma[5] = {60 / 20.8846, 120 / 20.8846, 200 / 20.8846, m, m}, ratio[5] = {0.8, 0.9, 0.95, 0.95, 0.95};
    std::copy_n(sigma, 5, app.m_connCRcrSigma[0]);
    std::copy_n(ratio, 5, app.m_connCRcrValue[0]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kSecondGrid);
        kolv::test::ClickTableCell(table, 1, 1);
        KeyboardPress(Qt::Key_Down);
        KeyboardPress(Qt::Key_Down);
        TypeWithTabs({"10"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"60.00/0.80", "120.00/0.90", "10/0.95", "", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "CRcr of row 1 is taken as 0.95: it may not fall as Sigma grows.");
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_slip_named.png"))));
        KeyboardPress(Qt::Key_Backtab, Qt::ShiftModifier);
        TypeWithTabs({"200"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"60.00/0.80", "120.00/0.90", "200/0.95", "", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_GEOGRID_CRultCRcr"});
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(app.m_connCRcrSigma[0][k], sigma[k]) << k;
        EXPECT_EQ(app.m_connCRcrValue[0][k], ratio[k]) << k;
    }
}

// CRcr 0.00, 0.60, 0.90 at Sigma 0, 50, 100 kPa: 1.5 Tab in row 1's ratio,
// a slip for 0.15. Rows 2 and 3 keep 0.60 and 0.90 (the note line says
// what row 2 is taken as); 0.15 typed back over the slip, and OK closes
// with no warning of ratios above 1.00 the user never typed.
TEST_F(ConnectionTablesByKeysOnQt, ASlipInARatioCostsNothing2002)
{
    CQzApp& app = OneType();
    const double sigma[5] = {0, 50, 100, m, m}, ratio[5] = {0, 0.6, 0.9, 0.9, 0.9};
    std::copy_n(sigma, 5, app.m_connCRcrSigma[0]);
    std::copy_n(ratio, 5, app.m_connCRcrValue[0]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kSecondGrid);
        kolv::test::ClickTableCell(table, 1, 2);
        TypeWithTabs({"1.5"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"0.00/1.5", "50.00/0.60", "100.00/0.90", "", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "CRcr of row 2 is taken as 1.50: it may not fall as Sigma grows.");
        KeyboardPress(Qt::Key_Backtab, Qt::ShiftModifier);
        TypeWithTabs({"0.15"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"0.00/0.15", "50.00/0.60", "100.00/0.90", "", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), std::vector<std::string>{"IDD_GEOGRID_CRultCRcr"});
    const double stored[5] = {0.15, 0.6, 0.9, 0.9, 0.9};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRcrValue[0][k], stored[k]) << k;
}

// AASHTO 2002: Default (Alt+D), then 0 Tab (or -5 Tab) in CRcr row 4's
// Sigma, the empty row after 0/0.00, 50/0.60, 100/0.90, and Alt+O. The 0
// drops the row's point as the table is left; the curve stays whole: OK
// stores 0, 50 and 100 kPa first and the points not given after them (it
// stored a point not given in row 2, before 50 and 100, and the run then
// took CRcr 0.00 at every layer).
TEST_F(ConnectionTablesByKeysOnQt, APointMadeNotGivenLeavesTheCurveWhole2002)
{
    for (const char* typed : {"0", "-5"}) {
        SCOPED_TRACE(typed);
        CQzApp& app = OneType();
        QtSession s;
        faces::InstallButtonFaces(s.Backend());
        s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            fw::qt::GridView& table = Table(s, d, D2002::kSecondGrid);
            KeyboardAltPress(Qt::Key_D);
            kolv::test::ClickTableCell(table, 4, 1);
            TypeWithTabs({typed});
            KeyboardAltPress(Qt::Key_O);
            if (!d.HasEnded()) {
                ADD_FAILURE() << Rows(table.Model())[1];
                d.EndDialog(fw::IDCANCEL);
            }
        });
        D2002 dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        const double sigma[3] = {0, 50, 100}, ratio[5] = {0, 0.6, 0.9, 0.9, 0.9};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_connCRcrSigma[0][k], sigma[k]) << k;
        for (int k = 3; k < 5; ++k) EXPECT_GT(app.m_connCRcrSigma[0][k], engine::kConnectionPointNotGivenAbove) << k;
        for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRcrValue[0][k], ratio[k]) << k;
        ResetAppForTesting();
    }
}

// AASHTO 2017-2020, points 0/0, 10/33, 40/45 kN/m. 0 Tab as row 3's N
// drops that point, as a 0 in rows 2 to 5 does (it was refused with
// No.615 for the 0 of row 1); -5 Tab as row 2's N drops that one too,
// where it sorted to row 1 and was used while 0/0 left the curve. In row 1
// a negative N is refused, Error No.616, the keys back in its cell. OK
// keeps 0/0 as point 1 and drops the points typed over.
TEST_F(ConnectionTablesByKeysOnQt, ANormalLoadOfZeroOrLessDropsItsPoint2020)
{
    CQzApp& app = OneType();
    const double n[5] = {0, 10, 40, m, m}, t[5] = {0, 33, 45, 45, 45};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::string told;
    s.OnMessage(616, [&](QWidget&, fw::Dialog& msg) {
        told = msg.GetMessageText();
        KeyboardPress(Qt::Key_Return);
    });
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"0"});
        EXPECT_EQ(table.currentRow(), table.TableRow(3));
        EXPECT_EQ(table.currentColumn(), 2);
        kolv::test::ClickTableCell(table, 2, 1);
        TypeWithTabs({"-5"});
        // The table beside the grid lists the one point left.
        EXPECT_EQ(d.GetDlgItemText(2720), "0.00");
        EXPECT_EQ(d.GetDlgItemText(2721), "");
        kolv::test::ClickTableCell(table, 1, 1);
        TypeWithTabs({"-5"});
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(table.currentRow(), table.TableRow(1));
        EXPECT_EQ(table.currentColumn(), 1);
        TypeWithTabs({"0"});
        KeyboardAltPress(Qt::Key_O);
    });
    D2020 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(s.Shown(), (std::vector<std::string>{"IDD_GEOGRID_CRultCRcr_2020", "message 616"}));
    EXPECT_EQ(told, "The first point of reinforcement type #1 has a negative normal load, N = -5.00 [kN/m]:\nthe curve "
                    "takes no normal load below 0.\n\nPlease correct.");
    EXPECT_EQ(app.m_connSigma2020[0][0], 0.0);
    EXPECT_EQ(app.m_connSigma2020[5][0], 0.0);
    for (int k = 1; k < 5; ++k) EXPECT_GT(app.m_connSigma2020[0][k], connection::kNormalLoadNotGivenAbove) << k;
}

// AASHTO 2017-2020, points 30/33 and 50/45 kN/m: 30.004 Tab in row 3. The
// table shows it as 30.00 beside row 1's 30.00, and the curve would keep
// one of the two: Error No.615, N = 30.00, the keys back in the cell (it
// was taken, and the drawing showed a vertical step at 30).
TEST_F(ConnectionTablesByKeysOnQt, ARepeatedLoadIsComparedAsTheTableShowsIt2020)
{
    CQzApp& app = OneType();
    const double n[5] = {30, 50, m, m, m}, t[5] = {33, 45, 45, 45, 45};
    std::copy_n(n, 5, app.m_connSigma2020[0]);
    std::copy_n(t, 5, app.m_connSigma2020[5]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    std::string told;
    s.OnMessage(615, [&](QWidget&, fw::Dialog& msg) {
        told = msg.GetMessageText();
        KeyboardPress(Qt::Key_Return);
    });
    s.OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2020::kGrid);
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"30.004"});
        EXPECT_EQ(table.currentRow(), table.TableRow(3));
        EXPECT_EQ(table.currentColumn(), 1);
        d.EndDialog(fw::IDCANCEL);
    });
    D2020 dlg;
    dlg.DoModal();
    EXPECT_EQ(told, "Two points of reinforcement type #1 have the same normal load, N = 30.00 [kN/m] (in lines 1 "
                    "and 3):\nthe curve would keep only one of them.\n\nPlease correct.");
}

// CRult 0.70, 0.80, 0.90 at Sigma 20, 60, 120 kPa: numeral 3 clicked,
// which deletes that point, then 90 Tab 0.85 Tab. The keys on the numeral
// type into the row's first cell: the new point is 90/0.85 (the 90 went
// nowhere, and 0.85 landed in the Sigma).
TEST_F(ConnectionTablesByKeysOnQt, KeysOnANumeralTypeIntoItsRow)
{
    CQzApp& app = OneType();
    const double sigma[5] = {20, 60, 120, m, m}, ratio[5] = {0.7, 0.8, 0.9, 0.9, 0.9};
    std::copy_n(sigma, 5, app.m_connCRultSigma[0]);
    std::copy_n(ratio, 5, app.m_connCRultValue[0]);
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget&, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kFirstGrid);
        kolv::test::ClickTableCell(table, 3, 0);
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"20.00/0.70", "60.00/0.80", "", "", ""}));
        TypeWithTabs({"90", "0.85"});
        EXPECT_EQ(Rows(table.Model()), (std::vector<std::string>{"20.00/0.70", "60.00/0.80", "90/0.85", "", ""}));
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_connCRultSigma[0][2], 90.0);
    EXPECT_EQ(app.m_connCRultValue[0][2], 0.85);
}

} // namespace
