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

// AASHTO 2002, CRult 0.70, 0.80, 0.90 at Sigma 20, 60, 120 kPa: in row 1's
// Sigma 200 typed, Tab, 0.95, Tab. The 200 point sorts to row 3 and the
// keys go with it, to its CRult: the 0.95 is that point's, the others keep
// theirs, and the keys wait in row 4 for the next point.
TEST_F(ConnectionTablesByKeysOnQt, SortedPointTakesTheKeysAlong2002)
{
    CQzApp& app = OneType();
    const double sigma[5] = {20, 60, 120, m, m}, ratio[5] = {0.7, 0.8, 0.9, 0.9, 0.9};
    for (int k = 0; k < 5; ++k) {
        app.m_connCRultSigma[0][k] = sigma[k];
        app.m_connCRultValue[0][k] = ratio[k];
    }
    QtSession s;
    faces::InstallButtonFaces(s.Backend());
    s.OnDialog("IDD_GEOGRID_CRultCRcr", [&](QWidget& w, fw::Dialog& d) {
        ProcessEvents();
        fw::qt::GridView& table = Table(s, d, D2002::kFirstGrid);
        kolv::test::ClickTableCell(table, 1, 1);
        TypeWithTabs({"200", "0.95"});
        EXPECT_EQ(Rows(table.Model()),
                  (std::vector<std::string>{"60.00/0.80", "120.00/0.90", "200/0.95", "", ""}));
        EXPECT_TRUE(KeysIn(table));
        EXPECT_EQ(table.currentRow(), table.TableRow(4));
        EXPECT_EQ(table.currentColumn(), 1);
        EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture("crultcrcr_keys_follow_the_point.png"))));
        KeyboardAltPress(Qt::Key_O);
    });
    D2002 dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double s2[5] = {60, 120, 200}, r2[5] = {0.8, 0.9, 0.95, 0.95, 0.95};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_connCRultSigma[0][k], s2[k]) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_connCRultValue[0][k], r2[k]) << k;
}

// The other tables that sort as a cell is left, the same keys: the NCMA
// ultimate connection curve (Tultconn 21, 29.5, 41 at block weights 5, 20,
// 40 kN/m) and a product's Tultconn table in the database. Weight 60 typed
// in row 1, Tab, 55, Tab: 55 is the 60 point's, 5 is gone as typed over,
// the others keep theirs.
TEST_F(ConnectionTablesByKeysOnQt, SortedPointTakesTheKeysAlongInTheOtherTables)
{
    const double w[5] = {5, 20, 40, m, m}, v[5] = {21, 29.5, 41, 41, 41};
    const std::vector<std::string> rows{"20.00/29.50", "40.00/41.00", "60/55", "", ""};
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
            ProcessEvents();
            fw::qt::GridView& table = Table(s, d, CNcmaCRuCRs::kFailureGrid);
            kolv::test::ClickTableCell(table, 1, 1);
            TypeWithTabs({"60", "55"});
            EXPECT_EQ(Rows(table.Model()), rows);
            EXPECT_EQ(table.currentRow(), table.TableRow(4));
            EXPECT_TRUE(wgt.grab().save(QString::fromStdString(Picture("ncma_keys_follow_the_point.png"))));
            KeyboardAltPress(Qt::Key_O);
        });
        CNcmaCRuCRs dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        const double w2[3] = {20, 40, 60}, v2[3] = {29.5, 41, 55};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(app.m_ncmaUltBlockWeight[0][k], w2[k]) << k;
            EXPECT_EQ(app.m_ncmaUltConnStrength[0][k], v2[k]) << k;
        }
    }
    {
        SCOPED_TRACE("product table");
        QtSession s;
        s.OnDialog("IDD_T_ULTCONN", [&](QWidget&, fw::Dialog& d) {
            ProcessEvents();
            fw::qt::GridView& table = Table(s, d, CBlockWeightTable::kGrid);
            kolv::test::ClickTableCell(table, 1, 1);
            TypeWithTabs({"60", "55"});
            EXPECT_EQ(Rows(table.Model()), rows);
            EXPECT_EQ(table.currentRow(), table.TableRow(4));
            KeyboardAltPress(Qt::Key_O);
        });
        CT_ultconn dlg;
        dlg.m_callerTag = "DataBase";
        std::copy_n(w, 5, dlg.m_weight);
        std::copy_n(v, 5, dlg.m_value);
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
        EXPECT_EQ(dlg.m_weight[2], 60.0);
        EXPECT_EQ(dlg.m_value[2], 55.0);
        EXPECT_EQ(dlg.m_value[0], 29.5);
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

} // namespace
