// The connection tables entered with the keyboard alone, row by row, on the
// real widgets of the Qt backend: no row moves while the keys are in a
// table (it sorts its points as it is left, the keys going with their
// row), leaving a cell changes no other row, a point the curve would drop
// is refused with the keys in it or dropped as its table is left, and OK
// raises what falls before it closes. Pictures in test-output/connection/.

#include "connection/CCRu.h"
#include "connection/CCalculateCRuCRs.h"
#include "connection/CGeogridCRuCRs.h"
#include "connection/CGeogridCRultCRcr.h"
#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/CT_ultconn.h"
#include "connection/PointTable.h"

#include "engine/AnalysisColumns.h"
#include "engine/ConnectionTestPoints2020.h"
#include "examples/SampleProjects.h"
#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/qt/GridView.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/Dialog.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/TestEnv.h"
#include "faces/InstallButtonFaces.h"

#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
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
using Rows5 = std::vector<std::string>;
constexpr double m = connection::kPointNotGiven;

std::string Picture(const std::string& name) { return kolv::test::OutputPicture("connection", name); }
void Keep(QWidget& w, const std::string& name) { EXPECT_TRUE(w.grab().save(QString::fromStdString(Picture(name)))); }

// Each value typed, and Tab after it: {"200", "0.95"} is 200 Tab 0.95 Tab.
void TypeWithTabs(const std::vector<std::string>& values)
{
    for (const std::string& v : values) {
        KeyboardType(v);
        KeyboardPress(Qt::Key_Tab);
    }
}

// The five rows as the table shows them, "N/T" each, "" for an empty row.
Rows5 Rows(const fw::Grid& g)
{
    Rows5 rows;
    for (int r = 1; r <= 5; ++r) {
        const std::string a = g.CellText(1, r), b = g.CellText(2, r);
        rows.push_back(a.empty() && b.empty() ? std::string() : a + "/" + b);
    }
    return rows;
}

// The keys in the table, on its cell (row, column).
void ExpectKeysAt(fw::qt::GridView& table, int row, int col)
{
    QWidget* keys = FocusWidget();
    EXPECT_TRUE(keys == &table || table.isAncestorOf(keys));
    EXPECT_EQ(table.currentRow(), table.TableRow(row));
    EXPECT_EQ(table.currentColumn(), col);
}

// From the first cell of row `row`, the values typed with Tab after each:
// the table then shows `rows`, the keys in the first cell of `keysRow`.
void TypePoints(fw::qt::GridView& table, int row, const std::vector<std::string>& values, const Rows5& rows,
                int keysRow)
{
    kolv::test::ClickTableCell(table, row, 1);
    TypeWithTabs(values);
    EXPECT_EQ(Rows(table.Model()), rows);
    ExpectKeysAt(table, keysRow, 1);
}

// A curve of five points: `first` and `second` given from point 1 on, the
// points after them not given, carrying the last value.
void SetCurve(double (&first)[5], double (&second)[5], const std::vector<double>& x, const std::vector<double>& y)
{
    for (int k = 0; k < 5; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        first[k] = i < x.size() ? x[i] : m;
        second[k] = i < y.size() ? y[i] : y.back();
    }
}

// The curve stored: `x` and `y` from point 1 on, the points after `x` not
// given (`y` may go on over them).
void ExpectCurve(const double (&first)[5], const double (&second)[5], const std::vector<double>& x,
                 const std::vector<double>& y, double notGivenAbove)
{
    for (int k = 0; k < 5; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        if (i < x.size()) {
            EXPECT_EQ(first[k], x[i]) << k;
        } else {
            EXPECT_GT(first[k], notGivenAbove) << k;
        }
        if (i < y.size()) {
            EXPECT_EQ(second[k], y[i]) << k;
        }
    }
}

class ConnectionTablesByKeysOnQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAppForTesting();
        faces::InstallButtonFaces(m_qt.Backend());
    }
    void TearDown() override { ResetAppForTesting(); }

    fw::qt::GridView& Table(fw::Dialog& d, int id)
    {
        auto* table = dynamic_cast<fw::qt::GridView*>(m_qt.Backend().ControlWidget(d, id));
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // `script` on `dlg` as it opens on the real widgets, with its table
    // `grid`; the result of the modal loop.
    int Run(fw::Dialog& dlg, int grid, const std::function<void(QWidget&, fw::Dialog&, fw::qt::GridView&)>& script)
    {
        m_qt.OnDialog(std::string(dlg.GetTemplate().name), [&](QWidget& w, fw::Dialog& d) {
            ProcessEvents();
            script(w, d, Table(d, grid));
        });
        return dlg.DoModal();
    }
    // Message `number` answered with Enter once shown; Told() then gives its text.
    void Answer(int number)
    {
        m_qt.OnMessage(number, [this, number](QWidget&, fw::Dialog& msg) {
            m_told[number] = msg.GetMessageText();
            KeyboardPress(Qt::Key_Return);
        });
    }
    std::string Told(int number) { return m_told[number]; }
    // The next message box answered with Enter, its text added to `told`.
    void AnswerBox(std::vector<std::string>& told)
    {
        m_qt.OnMessageBox([&told](QMessageBox& box) {
            told.push_back(box.text().toStdString());
            KeyboardPress(Qt::Key_Return);
        });
    }
    // One case of a table of them, on the project of one type: the dialog
    // `make` gives, `script` run on it with the texts of the message box
    // it shows (one answered), ending in OK; then `stored` asked.
    using Script = std::function<void(QWidget&, fw::Dialog&, fw::qt::GridView&, const std::vector<std::string>&)>;
    void RunCase(const char* name, const std::function<std::unique_ptr<fw::Dialog>(CQzApp&)>& make, int grid,
                 const Script& script, const std::function<void(const CQzApp&, const fw::Dialog&)>& stored)
    {
        SCOPED_TRACE(name);
        CQzApp& app = OneType();
        std::vector<std::string> told;
        AnswerBox(told);
        const std::unique_ptr<fw::Dialog> dlg = make(app);
        EXPECT_EQ(Run(*dlg, grid,
                      [&](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                          script(w, d, table, told);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        stored(app, *dlg);
        ResetAppForTesting();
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
    // The 2017-2020 points of type #1 (kN/m), and those stored.
    static void Points2020(CQzApp& app, const std::vector<double>& n, const std::vector<double>& t)
    {
        SetCurve(app.m_connSigma2020[0], app.m_connSigma2020[5], n, t);
    }
    static void ExpectPoints2020(const CQzApp& app, const std::vector<double>& n, const std::vector<double>& t)
    {
        ExpectCurve(app.m_connSigma2020[0], app.m_connSigma2020[5], n, t, connection::kNormalLoadNotGivenAbove);
    }

    QtSession m_qt;
    std::map<int, std::string> m_told;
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
    Points2020(app, {10, 40}, {33, 45});
    D2020 dlg;
    EXPECT_EQ(Run(dlg, D2020::kGrid,
                  [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      TypePoints(table, 3, {"5", "20", "70", "60"},
                                 {"10.00/33.00", "40.00/45.00", "5/20", "70/60", ""}, 5);
                      // The table beside the grid lists the curve in order of N meanwhile.
                      EXPECT_EQ(d.GetDlgItemText(2720), "16.67"); // 5 / 0.3
                      Keep(w, "crultcrcr_2020_new_points_by_keys.png");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectPoints2020(app, {5, 10, 40, 70}, {20, 33, 45, 60});
}

// AASHTO 2002, CRult 0.80 at Sigma 2.87 and 5.75 kPa: in row 3, 1 Tab 0.5
// Tab 20 Tab 0.9 Tab. Both points stay in the rows typed, 2.87/0.80 is
// kept (it used to be overwritten by the 20), and OK stores the four in
// order of Sigma.
TEST_F(ConnectionTablesByKeysOnQt, NewPointsNeverOverwriteAnother2002)
{
    CQzApp& app = OneType();
    SetCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {2.87, 5.75}, {0.8});
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kFirstGrid,
                  [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      TypePoints(table, 3, {"1", "0.5", "20", "0.9"},
                                 {"2.87/0.80", "5.75/0.80", "1/0.5", "20/0.9", ""}, 5);
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
                      Keep(w, "crultcrcr_new_points_by_keys.png");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {1, 2.87, 5.75, 20}, {0.5, 0.8, 0.8, 0.9, 0.9},
                engine::kConnectionPointNotGivenAbove);
}

// The other tables that sort their points, the same keys: the NCMA
// ultimate connection curve (Tultconn 21, 29.5, 41 at block weights 5, 20,
// 40 kN/m) and a product's Tultconn table in the database. In row 4, 2 Tab
// 15 Tab 60 Tab 55 Tab: both points stay where typed until the last Tab
// takes the keys out of the table, which then sorts, the keys going with
// the row they were on; OK stores the five points in order.
TEST_F(ConnectionTablesByKeysOnQt, NewPointsNeverOverwriteAnotherInTheOtherTables)
{
    const std::vector<double> w{5, 20, 40}, v{21, 29.5, 41}, w2{2, 5, 20, 40, 60}, v2{15, 21, 29.5, 41, 55};
    const auto typeInRow4 = [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 4, 1);
        TypeWithTabs({"2", "15", "60"});
        EXPECT_EQ(Rows(table.Model()), (Rows5{"5.00/21.00", "20.00/29.50", "40.00/41.00", "2/15", "60/"}));
        TypeWithTabs({"55"});
        EXPECT_EQ(Rows(table.Model()), (Rows5{"2/15", "5.00/21.00", "20.00/29.50", "40.00/41.00", "60/55"}));
        EXPECT_EQ(table.Model().CurrentRow(), 5);
        Keep(w, std::string(d.GetTemplate().name) + "_new_points_by_keys.png");
        KeyboardAltPress(Qt::Key_O);
    };
    {
        SCOPED_TRACE("NCMA");
        CQzApp& app = OneType();
        app.m_mode = MODE_ANALYSIS;
        app.m_ncmaActive = 1;
        SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v);
        CNcmaCRuCRs dlg;
        EXPECT_EQ(Run(dlg, CNcmaCRuCRs::kFailureGrid, typeInRow4), fw::IDOK);
        ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w2, v2, connection::kBlockWeightNotGivenAbove);
    }
    {
        SCOPED_TRACE("product table");
        CT_ultconn dlg;
        dlg.m_callerTag = "DataBase";
        SetCurve(dlg.m_weight, dlg.m_value, w, v);
        EXPECT_EQ(Run(dlg, CBlockWeightTable::kGrid, typeInRow4), fw::IDOK);
        ExpectCurve(dlg.m_weight, dlg.m_value, w2, v2, connection::kBlockWeightNotGivenAbove);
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
    D2020 dlg;
    EXPECT_EQ(Run(dlg, D2020::kGrid,
                  [](QWidget& w, fw::Dialog&, fw::qt::GridView& table) {
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/0.00", "50.00/50.00", "", "", ""}));
                      TypePoints(table, 1, {"10", "33", "40", "44", "80", "66", "120", "75"},
                                 {"10/33", "40/44", "80/66", "120/75", ""}, 5);
                      Keep(w, "crultcrcr_2020_sample_by_keys.png");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectPoints2020(app, {10, 40, 80, 120}, {33, 44, 66, 75});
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
    Points2020(app, {10, 50, 80, 120}, {31.1, 33, 66, 75});
    Answer(615);
    D2020 dlg;
    EXPECT_EQ(Run(dlg, D2020::kGrid,
                  [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      auto& shown = static_cast<D2020&>(d);
                      kolv::test::ClickTableCell(table, 2, 1);
                      TypeWithTabs({"10"});
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 2, 1);
                      EXPECT_EQ(Rows(table.Model()),
                                (Rows5{"10.00/31.10", "10/33.00", "80.00/66.00", "120.00/75.00", ""}));
                      // The table beside the grid and the drawing keep the four points.
                      const char* before[4] = {"33.33", "166.67", "266.67", "400.00"};
                      for (int k = 0; k < 4; ++k) EXPECT_EQ(d.GetDlgItemText(2720 + k), before[k]) << k;
                      EXPECT_EQ(shown.ShownPointsOf(0).count, 4);
                      Keep(w, "crultcrcr_2020_repeated_load_refused.png");
                      TypeWithTabs({"40", "40"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"10.00/31.10", "40/40", "80.00/66.00", "120.00/75.00", ""}));
                      EXPECT_EQ(table.currentRow(), table.TableRow(3));
                      const D2020::ShownCurve curve = shown.ShownPointsOf(0);
                      EXPECT_EQ(curve.count, 4);
                      const char* sigma[4] = {"33.33", "133.33", "266.67", "400.00"};
                      const char* cru[4] = {"0.28", "0.36", "0.60", "0.68"};
                      for (int k = 0; k < 4; ++k) {
                          EXPECT_EQ(d.GetDlgItemText(2720 + k), sigma[k]) << k;
                          EXPECT_EQ(d.GetDlgItemText(2710 + k), cru[k]) << k;
                      }
                      EXPECT_NEAR(connection::TestTableValueAt(curve.sigma, curve.cru, 136.8), 0.369782, 5e-7);
                      Keep(w, "crultcrcr_2020_repeated_load_mended.png");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    EXPECT_EQ(Told(615), "Two points of reinforcement type #1 have the same normal load, N = 10.00 [kN/m] (in lines 1 "
                         "and 2):\nthe curve would keep only one of them.\n\nPlease correct.");
    ExpectPoints2020(app, {10, 40, 80, 120}, {31.1, 40, 66, 75});
    const engine::ConnectionCurves2020 run = engine::ConnectionCurves2020Of(app, 0);
    EXPECT_NEAR(connection::TestTableValueAt(run.sigma, run.crult, 136.8), 0.369782, 5e-7);
}

// A file's two points at N 10 kN/m: the first shows as an empty row, the
// line under the grid says why, and the window reads whole.
TEST_F(ConnectionTablesByKeysOnQt, StoredRepeatedLoadShowsDroppedAndReadsWhole2020)
{
    Points2020(OneType(), {10, 10, 80, 120}, {31.1, 33, 66, 75});
    D2020 dlg;
    Run(dlg, D2020::kGrid, [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ReadableShot(w, Picture("crultcrcr_2020_repeated_load_stored.png"));
        EXPECT_EQ(Rows(table.Model()), (Rows5{"", "10.00/33.00", "80.00/66.00", "120.00/75.00", ""}));
        EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "Row 1 is left out: row 2 has its normal load.");
        d.EndDialog(fw::IDCANCEL);
    });
}

// OK does first what leaving the cell does, and raises a value that falls
// in its cell, staying open once to show it: AASHTO 2002, CRcr 0.70 and
// 0.80 at Sigma 10 and 40 kPa, 0.60 typed as row 2's CRcr, and AASHTO
// 2017-2020, Tult-conn 40 and 50 at N 10 and 20 kN/m, 30 typed as row 2's
// Tult-conn, each then Alt+O without leaving the cell. The cell shows 0.70
// (40.00) with the note line saying why, and the dialog stays open; Alt+O
// again stores it.
TEST_F(ConnectionTablesByKeysOnQt, OkRaisesTheCellFirst)
{
    const auto typeAndOk = [this](int noteId, const char* typed, const char* raised, const char* note,
                                  const char* picture) {
        return [=, this](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
            kolv::test::ClickTableCell(table, 2, 2);
            KeyboardType(typed);
            KeyboardAltPress(Qt::Key_O);
            ASSERT_FALSE(d.HasEnded());
            EXPECT_EQ(table.Model().CellText(2, 2), raised);
            auto* line = qobject_cast<QLabel*>(m_qt.Backend().ControlWidget(d, noteId));
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->text().toStdString(), note);
            Keep(w, picture);
            KeyboardAltPress(Qt::Key_O);
        };
    };
    CQzApp& app = OneType();
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40}, {0.7, 0.8});
    D2002 crcr;
    EXPECT_EQ(Run(crcr, D2002::kSecondGrid,
                  typeAndOk(D2002::kRaisedNote, "0.60", "0.70", "CRcr of row 2 is taken as 0.70: it may not fall as Sigma grows.",
                            "crultcrcr_ok_raises_first.png")),
              fw::IDOK);
    EXPECT_EQ(app.m_connCRcrValue[0][1], 0.7);

    Points2020(app, {10, 20}, {40, 50});
    D2020 points;
    EXPECT_EQ(Run(points, D2020::kGrid,
                  typeAndOk(D2020::kRaisedNote, "30", "40.00", "Tult-conn of row 2 is taken as 40.00: it may not fall as N grows.",
                            "crultcrcr_2020_ok_raises_first.png")),
              fw::IDOK);
    EXPECT_EQ(app.m_connSigma2020[5][1], 40.0);
}

// A strength or a ratio below 0, typed and then Alt+O without leaving the
// cell: the range prompt (up to 1 for a ratio, whose maximum of 1.00 the
// dialog keeps), then the dialog still open with the keys in that cell,
// which holds what was typed, and nothing stored. Before, OK stored it:
// AASHTO 2017-2020's Tult-conn -10 kN/m in row 1 (each later point raised
// to at least it), CRult -0.5 and CRcr -0.2 of AASHTO 2002 (the CRcr in
// row 2 refused, not raised to row 1's 0.70), and CRu -0.9 of the CRu/CRs
// table.
TEST_F(ConnectionTablesByKeysOnQt, AValueBelowZeroIsRefusedInItsCell)
{
    struct Case {
        std::function<std::unique_ptr<fw::Dialog>()> make;
        int grid, row;
        const char* typed;
        const char* prompt;
        double* stored;
    };
    CQzApp& app = OneType();
    Points2020(app, {10, 20}, {40, 50});
    SetCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {10, 40}, {0.7, 0.8});
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40}, {0.7, 0.8});
    SetCurve(app.m_connCRuSigma[0], app.m_connCRuValue[0], {50, 100}, {0.9});
    const Case cases[] = {
        {[] { return std::make_unique<D2020>(); }, D2020::kGrid, 1, "-10",
         "Enter a number between 0 and 1000000 for Tult-conn in row #1.", &app.m_connSigma2020[5][0]},
        {[] { return std::make_unique<D2002>(); }, D2002::kFirstGrid, 1, "-0.5",
         "Enter a number between 0 and 1 for CRult in row #1.", &app.m_connCRultValue[0][0]},
        {[] { return std::make_unique<D2002>(); }, D2002::kSecondGrid, 2, "-0.2",
         "Enter a number between 0 and 1 for CRcr in row #2.", &app.m_connCRcrValue[0][1]},
        {[] { return std::make_unique<CGeogridCRuCRs>(); }, CGeogridCRuCRs::kFirstGrid, 1, "-0.9",
         "Enter a number between 0 and 1 for CRu in row #1.", &app.m_connCRuValue[0][0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = *c.stored;
        std::string told;
        m_qt.OnMessageBox([&told](QMessageBox& box) {
            told = box.text().toStdString();
            KeyboardPress(Qt::Key_Return);
        });
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        EXPECT_EQ(Run(*dlg, c.grid,
                      [&](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(table, c.row, 2);
                          KeyboardType(c.typed);
                          KeyboardAltPress(Qt::Key_O);
                          EXPECT_FALSE(d.HasEnded());
                          EXPECT_EQ(told, c.prompt);
                          ExpectKeysAt(table, c.row, 2);
                          EXPECT_EQ(table.Model().CellText(2, c.row), c.typed);
                          EXPECT_EQ(*c.stored, before);
                          KeyboardAltPress(Qt::Key_C);
                      }),
                  fw::IDCANCEL);
        EXPECT_EQ(*c.stored, before);
    }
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
    const std::vector<double> sigma{60 / 20.8846, 120 / 20.8846, 200 / 20.8846}, ratio{0.8, 0.9, 0.95, 0.95, 0.95};
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], sigma, ratio);
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                  [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 1, 1);
                      KeyboardPress(Qt::Key_Down);
                      KeyboardPress(Qt::Key_Down);
                      TypeWithTabs({"10"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"60.00/0.80", "120.00/0.90", "10/0.95", "", ""}));
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote),
                                "CRcr of row 1 is taken as 0.95: it may not fall as Sigma grows.");
                      Keep(w, "crultcrcr_slip_named.png");
                      KeyboardPress(Qt::Key_Backtab, Qt::ShiftModifier);
                      TypeWithTabs({"200"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"60.00/0.80", "120.00/0.90", "200/0.95", "", ""}));
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{"IDD_GEOGRID_CRultCRcr"});
    ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], sigma, ratio, engine::kConnectionPointNotGivenAbove);
}

// CRcr 0.00, 0.60, 0.90 at Sigma 0, 50, 100 kPa: 1.5 Tab in row 1's ratio,
// a slip for 0.15. Rows 2 and 3 keep 0.60 and 0.90 (the note line says
// what row 2 is taken as); 0.15 typed back over the slip, and OK closes
// with no warning of ratios above 1.00 the user never typed.
TEST_F(ConnectionTablesByKeysOnQt, ASlipInARatioCostsNothing2002)
{
    CQzApp& app = OneType();
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0, 0.6, 0.9});
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                  [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 1, 2);
                      TypeWithTabs({"1.5"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/1.5", "50.00/0.60", "100.00/0.90", "", ""}));
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote),
                                "CRcr of row 2 is taken as 1.50: it may not fall as Sigma grows.");
                      KeyboardPress(Qt::Key_Backtab, Qt::ShiftModifier);
                      TypeWithTabs({"0.15"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/0.15", "50.00/0.60", "100.00/0.90", "", ""}));
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{"IDD_GEOGRID_CRultCRcr"});
    ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0.15, 0.6, 0.9, 0.9, 0.9},
                engine::kConnectionPointNotGivenAbove);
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
        D2002 dlg;
        EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                      [typed](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          KeyboardAltPress(Qt::Key_D);
                          kolv::test::ClickTableCell(table, 4, 1);
                          TypeWithTabs({typed});
                          KeyboardAltPress(Qt::Key_O);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0, 0.6, 0.9, 0.9, 0.9},
                    engine::kConnectionPointNotGivenAbove);
        ResetAppForTesting();
    }
}

// AASHTO 2017-2020, points 0/0, 10/33, 40/45 kN/m. 0 Tab as row 3's N
// leaves that point out, as a 0 in rows 2 to 5 does (it was refused with
// No.615 for the 0 of row 1); the row still shows it. -5 Tab as row 2's N
// is refused, Error No.616 naming its line, the keys back in its cell (it
// used to drop the point, and before that to sort to row 1 and be used
// while 0/0 left the curve); 0 typed there leaves it out too. In row 1 a
// negative N is refused the same way. OK keeps 0/0 as point 1 and drops
// the points typed over.
TEST_F(ConnectionTablesByKeysOnQt, ANormalLoadOfZeroLeavesItsPointOutAndANegativeOneIsRefused2020)
{
    CQzApp& app = OneType();
    Points2020(app, {0, 10, 40}, {0, 33, 45});
    std::vector<std::string> told;
    for (int twice = 0; twice < 2; ++twice)
        m_qt.OnMessage(616, [&told](QWidget&, fw::Dialog& msg) {
            told.push_back(msg.GetMessageText());
            KeyboardPress(Qt::Key_Return);
        });
    D2020 dlg;
    EXPECT_EQ(Run(dlg, D2020::kGrid,
                  [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 3, 1);
                      TypeWithTabs({"0"});
                      ExpectKeysAt(table, 3, 2);
                      EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote),
                                "Row 3 is left out: a normal load of 0 is no point after row 1.");
                      kolv::test::ClickTableCell(table, 2, 1);
                      TypeWithTabs({"-5"});
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 2, 1);
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/0.00", "-5/33.00", "0/45.00", "", ""}));
                      TypeWithTabs({"0"});
                      // The table beside the grid lists the one point left.
                      EXPECT_EQ(d.GetDlgItemText(2720), "0.00");
                      EXPECT_EQ(d.GetDlgItemText(2721), "");
                      kolv::test::ClickTableCell(table, 1, 1);
                      TypeWithTabs({"-5"});
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 1, 1);
                      TypeWithTabs({"0"});
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    EXPECT_EQ(m_qt.Shown(),
              (std::vector<std::string>{"IDD_GEOGRID_CRultCRcr_2020", "message 616", "message 616"}));
    EXPECT_EQ(told, (std::vector<std::string>{
                        "The point in line 2 of reinforcement type #1 has a negative normal load, N = -5.00 [kN/m]:\n"
                        "the curve takes no normal load below 0.\n\nPlease correct.",
                        "The first point of reinforcement type #1 has a negative normal load, N = -5.00 [kN/m]:\nthe "
                        "curve takes no normal load below 0.\n\nPlease correct."}));
    ExpectPoints2020(app, {0}, {0});
}

// AASHTO 2017-2020, points 30/33 and 50/45 kN/m: 30.004 Tab in row 3. The
// table shows it as 30.00 beside row 1's 30.00, and the curve would keep
// one of the two: Error No.615, N = 30.00, the keys back in the cell (it
// was taken, and the drawing showed a vertical step at 30).
TEST_F(ConnectionTablesByKeysOnQt, ARepeatedLoadIsComparedAsTheTableShowsIt2020)
{
    Points2020(OneType(), {30, 50}, {33, 45});
    Answer(615);
    D2020 dlg;
    Run(dlg, D2020::kGrid, [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"30.004"});
        ExpectKeysAt(table, 3, 1);
        d.EndDialog(fw::IDCANCEL);
    });
    EXPECT_EQ(Told(615), "Two points of reinforcement type #1 have the same normal load, N = 30.00 [kN/m] (in lines 1 "
                         "and 3):\nthe curve would keep only one of them.\n\nPlease correct.");
}

// CRult 0.70, 0.80, 0.90 at Sigma 20, 60, 120 kPa: numeral 3 clicked,
// which deletes that point, then 90 Tab 0.85 Tab. The keys on the numeral
// type into the row's first cell: the new point is 90/0.85 (the 90 went
// nowhere, and 0.85 landed in the Sigma).
TEST_F(ConnectionTablesByKeysOnQt, KeysOnANumeralTypeIntoItsRow)
{
    CQzApp& app = OneType();
    SetCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {20, 60, 120}, {0.7, 0.8, 0.9});
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kFirstGrid,
                  [](QWidget&, fw::Dialog&, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 3, 0);
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"20.00/0.70", "60.00/0.80", "", "", ""}));
                      TypeWithTabs({"90", "0.85"});
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"20.00/0.70", "60.00/0.80", "90/0.85", "", ""}));
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {20, 60, 90}, {0.7, 0.8, 0.85, 0.85, 0.85},
                engine::kConnectionPointNotGivenAbove);
}

// AASHTO 2002, CRcr after Default (0/0.00, 50/0.60, 100/0.90): row 2's
// Sigma clicked, 5000000 typed (one zero too many), Tab, a CRult cell
// clicked. The CRcr table, left, sorts the point the slip makes "not
// given" after the others, still showing 5000000/0.60 (its row used to
// empty, the 0.60 lost), and the note line says why it is left out. 50
// typed over the slip mends it: OK stores 0, 50, 100 with their ratios.
TEST_F(ConnectionTablesByKeysOnQt, ASlipThatMakesNoPointStaysInSight2002)
{
    CQzApp& app = OneType();
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                  [this](QWidget& w, fw::Dialog& d, fw::qt::GridView& crcr) {
                      KeyboardAltPress(Qt::Key_D);
                      kolv::test::ClickTableCell(crcr, 2, 1);
                      TypeWithTabs({"5000000"});
                      kolv::test::ClickTableCell(Table(d, D2002::kFirstGrid), 1, 2);
                      EXPECT_EQ(Rows(crcr.Model()), (Rows5{"0.00/0.00", "100.00/0.90", "5000000/0.60", "", ""}));
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote),
                                "CRcr of row 3 is left out: a Sigma above 478800 is no point.");
                      Keep(w, "crultcrcr_slip_left_out.png");
                      kolv::test::ClickTableCell(crcr, 3, 1);
                      TypeWithTabs({"50"});
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0, 0.6, 0.9, 0.9, 0.9},
                engine::kConnectionPointNotGivenAbove);
}

// NCMA, Tultconn 15, 21, 29.5, 41, 52.5 kN/m at block weights 2, 5, 20,
// 40, 60: row 3's weight -20, Tab. No weight lies below 0: the range
// prompt, the keys back in the cell, 29.50 still beside it (the row used
// to empty as the table was left, losing 20/29.50). 20 typed back and OK
// keep the five points.
TEST_F(ConnectionTablesByKeysOnQt, ANegativeWeightIsRefusedInItsCellNcma)
{
    CQzApp& app = OneType();
    app.m_mode = MODE_ANALYSIS;
    app.m_ncmaActive = 1;
    const std::vector<double> w{2, 5, 20, 40, 60}, v{15, 21, 29.5, 41, 52.5};
    SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v);
    std::string told;
    m_qt.OnMessageBox([&told](QMessageBox& box) {
        told = box.text().toStdString();
        KeyboardPress(Qt::Key_Return);
    });
    CNcmaCRuCRs dlg;
    EXPECT_EQ(Run(dlg, CNcmaCRuCRs::kFailureGrid,
                  [&told](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 3, 1);
                      TypeWithTabs({"-20"});
                      ASSERT_FALSE(d.HasEnded());
                      EXPECT_EQ(told, "Enter a number between 0 and 145940 for the weight in row #3 of the Tultconn table.");
                      ExpectKeysAt(table, 3, 1);
                      EXPECT_EQ(table.Model().CellText(2, 3), "29.50");
                      TypeWithTabs({"20"});
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v, connection::kBlockWeightNotGivenAbove);
}

// A ratio or a strength below 0 is refused as its cell is left, not only
// at OK: CRcr -0.2 in row 2 of AASHTO 2002 (0.70, 0.80 at Sigma 10, 40),
// and Tult-conn -10 in row 1 of AASHTO 2017-2020 (40, 50 at N 10, 20),
// each then Tab. The range prompt, the keys back in the cell, and no note
// line taking the -10 "as 0.00" for the rows after it.
TEST_F(ConnectionTablesByKeysOnQt, AValueBelowZeroIsRefusedAsItsCellIsLeft)
{
    struct Case {
        std::function<std::unique_ptr<fw::Dialog>()> make;
        int grid, row, note;
        const char* typed;
        const char* prompt;
    };
    CQzApp& app = OneType();
    Points2020(app, {10, 20}, {40, 50});
    SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40}, {0.7, 0.8});
    const Case cases[] = {
        {[] { return std::make_unique<D2002>(); }, D2002::kSecondGrid, 2, D2002::kRaisedNote, "-0.2",
         "Enter a number between 0 and 1 for CRcr in row #2."},
        {[] { return std::make_unique<D2020>(); }, D2020::kGrid, 1, D2020::kRaisedNote, "-10",
         "Enter a number between 0 and 1000000 for Tult-conn in row #1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string told;
        m_qt.OnMessageBox([&told](QMessageBox& box) {
            told = box.text().toStdString();
            KeyboardPress(Qt::Key_Return);
        });
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        EXPECT_EQ(Run(*dlg, c.grid,
                      [&](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(table, c.row, 2);
                          TypeWithTabs({c.typed});
                          EXPECT_EQ(told, c.prompt);
                          ExpectKeysAt(table, c.row, 2);
                          EXPECT_EQ(d.GetDlgItemText(c.note), "");
                          KeyboardAltPress(Qt::Key_C);
                      }),
                  fw::IDCANCEL);
    }
}

// Escape while a cell is being typed into puts that cell back, as in a
// spreadsheet, and keeps the dialog: NCMA (Tultconn 15, 21, 29.5, 41 at
// weights 2, 5, 20, 40, the service curve the same), row 5 70 Tab 60 Tab,
// the service table's row 5 80 Tab 45, Escape: 45 is gone from its cell,
// 80 and 70/60 are there (Escape used to close the dialog as Cancel, all
// of them lost); 50 typed and OK store them. The product table the same,
// where a second Escape then cancels, handing back the points it opened
// with.
TEST_F(ConnectionTablesByKeysOnQt, EscapeInACellPutsItBackAndASecondCancels)
{
    const std::vector<double> w{2, 5, 20, 40}, v{15, 21, 29.5, 41};
    {
        SCOPED_TRACE("NCMA");
        CQzApp& app = OneType();
        app.m_mode = MODE_ANALYSIS;
        app.m_ncmaActive = 1;
        SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v);
        SetCurve(app.m_ncmaServBlockWeight[0], app.m_ncmaServConnStrength[0], w, v);
        CNcmaCRuCRs dlg;
        EXPECT_EQ(Run(dlg, CNcmaCRuCRs::kFailureGrid,
                      [this](QWidget& w, fw::Dialog& d, fw::qt::GridView& failure) {
                          fw::qt::GridView& service = Table(d, CNcmaCRuCRs::kServiceGrid);
                          kolv::test::ClickTableCell(failure, 5, 1);
                          TypeWithTabs({"70", "60"});
                          kolv::test::ClickTableCell(service, 5, 1);
                          TypeWithTabs({"80"});
                          KeyboardType("45");
                          KeyboardPress(Qt::Key_Escape);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(Rows(failure.Model())[4], "70/60");
                          EXPECT_EQ(Rows(service.Model())[4], "80/");
                          ExpectKeysAt(service, 5, 2);
                          Keep(w, "ncma_escape_puts_the_cell_back.png");
                          KeyboardType("50");
                          KeyboardAltPress(Qt::Key_O);
                      }),
                  fw::IDOK);
        ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {2, 5, 20, 40, 70},
                    {15, 21, 29.5, 41, 60}, connection::kBlockWeightNotGivenAbove);
        ExpectCurve(app.m_ncmaServBlockWeight[0], app.m_ncmaServConnStrength[0], {2, 5, 20, 40, 80},
                    {15, 21, 29.5, 41, 50}, connection::kBlockWeightNotGivenAbove);
    }
    {
        SCOPED_TRACE("product table");
        CT_ultconn dlg;
        dlg.m_callerTag = "DataBase";
        SetCurve(dlg.m_weight, dlg.m_value, w, v);
        EXPECT_EQ(Run(dlg, CBlockWeightTable::kGrid,
                      [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(table, 5, 1);
                          TypeWithTabs({"70"});
                          KeyboardType("60");
                          KeyboardPress(Qt::Key_Escape);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(Rows(table.Model())[4], "70/");
                          KeyboardPress(Qt::Key_Escape);
                      }),
                  fw::IDCANCEL);
        ExpectCurve(dlg.m_weight, dlg.m_value, w, v, connection::kBlockWeightNotGivenAbove);
    }
}

// AASHTO 2017-2020, 0/0 and 50/50 kN/m, then in row 3 5 Tab 20 Tab 30 Tab
// 55 Tab 120 Tab 80 Tab. In order of N the 50 at N 50 falls below the 55
// at N 30: the note line, the ratios beside the grid and the drawing take
// it as 55 (the drawing used to dip to 50). Its points, as drawn:
// N 0, 5, 30, 50, 120 with Tult-conn 0, 20, 55, 55, 80.
TEST_F(ConnectionTablesByKeysOnQt, TheDrawingTakesTheRaisedTultConn2020)
{
    Points2020(OneType(), {0, 50}, {0, 50});
    D2020 dlg;
    Run(dlg, D2020::kGrid, [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"5", "20", "30", "55", "120", "80"}); // the last Tab leaves the table
        EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/0.00", "5/20", "30/55", "50.00/50.00", "120/80"}));
        EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "Tult-conn of row 4 is taken as 55.00: it may not fall as N grows.");
        const D2020::ShownCurve drawn = static_cast<D2020&>(d).ShownPointsOf(0);
        const double n[5] = {0, 5, 30, 50, 120}, tult[5] = {0, 20, 55, 55, 80};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(drawn.n[k], n[k]) << k;
            EXPECT_EQ(drawn.tult[k], tult[k]) << k;
        }
        EXPECT_EQ(d.GetDlgItemText(2713), "0.50"); // CRu at N 50: 55 / 110
        Keep(w, "crultcrcr_2020_drawing_raised.png");
        d.EndDialog(fw::IDCANCEL);
    });
}

// AASHTO 2002, CRult 1.00 at Sigma 50 and 100 (Default): 1.004 typed in
// row 2, which the table shows as 1.00, and OK: no warning of a ratio
// above 1.00 (it used to warn of one), OK closes at once and stores what
// was typed.
TEST_F(ConnectionTablesByKeysOnQt, ARatioIsComparedWithOneAsShown2002)
{
    CQzApp& app = OneType();
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kFirstGrid,
                  [](QWidget&, fw::Dialog&, fw::qt::GridView& table) {
                      KeyboardAltPress(Qt::Key_D);
                      kolv::test::ClickTableCell(table, 2, 2);
                      TypeWithTabs({"1.004"});
                      EXPECT_EQ(table.Model().DisplayText(2, 2), "1.00");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    EXPECT_EQ(m_qt.Shown(), std::vector<std::string>{"IDD_GEOGRID_CRultCRcr"});
    EXPECT_EQ(app.m_connCRultValue[0][1], 1.004);
}

// AASHTO 2002 with two types, CRcr 0.70, 0.80 at Sigma 10, 40 in both:
// 0.6 typed as row 2's CRcr of type #1, type #2 chosen, 0.5 typed there.
// The first OK shows type #1 with its CRcr raised to 0.70; the second
// shows type #2 with its own raised (it used to store it unseen); the
// third stores both.
TEST_F(ConnectionTablesByKeysOnQt, EachRaiseIsShownBeforeItIsStored2002)
{
    CQzApp& app = OneType();
    app.m_geoLastType = app.m_connTableLastType = 1;
    for (int t = 0; t < 2; ++t) SetCurve(app.m_connCRcrSigma[t], app.m_connCRcrValue[t], {10, 40}, {0.7, 0.8});
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                  [this](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 2, 2);
                      TypeWithTabs({"0.6"});
                      kolv::test::LeftClick(m_qt.Backend().ControlWidget(d, D2002::kFirstType + 1));
                      kolv::test::ClickTableCell(table, 2, 2);
                      TypeWithTabs({"0.5"});
                      for (int t : {0, 1}) {
                          SCOPED_TRACE(t);
                          KeyboardAltPress(Qt::Key_O);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(d.IsDlgButtonChecked(D2002::kFirstType + t), 1);
                          EXPECT_EQ(table.Model().CellText(2, 2), "0.70");
                          EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote),
                                    "CRcr of row 2 is taken as 0.70: it may not fall as Sigma grows.");
                      }
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    for (int t = 0; t < 2; ++t) EXPECT_EQ(app.m_connCRcrValue[t][1], 0.7) << t;
}

// The product table refuses a value below 0 as its cell is left, not only
// at OK: a product with 10/20 and 20/30 kN/m, Tultconn -5 in row 2, Tab:
// Error No.209 naming data line 2, the keys back in the cell; then a
// weight -3 in row 3, Tab: Error No.216 naming line 3, the keys in it.
// 25, then 30 and 35 typed over them and OK hand back the three points.
TEST_F(ConnectionTablesByKeysOnQt, AProductTableRefusesAValueBelowZeroAsItsCellIsLeft)
{
    Answer(209);
    Answer(216);
    CT_ultconn dlg;
    dlg.m_callerTag = "DataBase";
    SetCurve(dlg.m_weight, dlg.m_value, {10, 20}, {20, 30});
    EXPECT_EQ(Run(dlg, CBlockWeightTable::kGrid,
                  [this](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 2, 2);
                      TypeWithTabs({"-5"});
                      ASSERT_FALSE(d.HasEnded());
                      EXPECT_EQ(Told(209),
                                "Tultconn. for data line #2 should not be smaller nor equal zero.\nPlease correct.");
                      ExpectKeysAt(table, 2, 2);
                      Keep(w, "product_table_value_below_zero.png");
                      TypeWithTabs({"25"});
                      kolv::test::ClickTableCell(table, 3, 1);
                      TypeWithTabs({"-3"});
                      EXPECT_EQ(Told(216).rfind("Weight for data line #3 ", 0), 0u) << Told(216);
                      ExpectKeysAt(table, 3, 1);
                      TypeWithTabs({"30", "35"});
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(dlg.m_weight, dlg.m_value, {10, 20, 30}, {20, 25, 35}, connection::kBlockWeightNotGivenAbove);
}

// NCMA, Tultconn 15, 21, 29.5, 41, 52.5 kN/m at block weights 2, 5, 20,
// 40, 60: row 3's weight 0, Tab, then a click in the other table. A weight
// of 0 after row 1 makes no point: the row goes after the points, still
// showing 0/29.50, and the note line says why it is left out of the curve
// (no line said so: the point just left the plot). 20 typed over it and
// OK keep the five points.
TEST_F(ConnectionTablesByKeysOnQt, ARowLeftOutOfTheCurveIsNamedOnTheNoteLineNcma)
{
    CQzApp& app = OneType();
    app.m_mode = MODE_ANALYSIS;
    app.m_ncmaActive = 1;
    const std::vector<double> w{2, 5, 20, 40, 60}, v{15, 21, 29.5, 41, 52.5};
    SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v);
    CNcmaCRuCRs dlg;
    EXPECT_EQ(Run(dlg, CNcmaCRuCRs::kFailureGrid,
                  [this](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 3, 1);
                      TypeWithTabs({"0"});
                      kolv::test::ClickTableCell(Table(d, CNcmaCRuCRs::kServiceGrid), 1, 1);
                      EXPECT_EQ(Rows(table.Model()),
                                (Rows5{"2.00/15.00", "5.00/21.00", "40.00/41.00", "60.00/52.50", "0/29.50"}));
                      EXPECT_EQ(d.GetDlgItemText(CNcmaCRuCRs::kNote),
                                "Tultconn of row 5 is left out: a weight of blocks of 0 is no point after row 1.");
                      Keep(w, "ncma_row_left_out.png");
                      kolv::test::ClickTableCell(table, 5, 1);
                      TypeWithTabs({"20"});
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], w, v, connection::kBlockWeightNotGivenAbove);
}

// NCMA, Tultconn 15, 21, 29.5, 41 kN/m at weights 2, 5, 20, 40: row 5's
// weight 70, Tab, the keys waiting in its Tultconn cell. That point has
// no value yet: the plot draws the green curve to 40/41 and on at 41, and
// nowhere down at 0 (it used to dip to a point 70/0 while the value was
// being typed).
TEST_F(ConnectionTablesByKeysOnQt, APointWithoutItsValueIsNotDrawnNcma)
{
    CQzApp& app = OneType();
    app.m_mode = MODE_ANALYSIS;
    app.m_ncmaActive = 1;
    SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {2, 5, 20, 40}, {15, 21, 29.5, 41});
    CNcmaCRuCRs dlg;
    Run(dlg, CNcmaCRuCRs::kFailureGrid, [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 5, 1);
        TypeWithTabs({"70"});
        ExpectKeysAt(table, 5, 2);
        ProcessEvents();
        Keep(w, "ncma_point_being_typed.png");
        fw::RecordingDC dc;
        dynamic_cast<connection::CNcmaCurveDialog&>(d).OnPaint(dc);
        // The origin's height, where a value of 0 lies; 15 kN/m, the least
        // value, lies 0.35 x 15 / 100 of the client height above it.
        const int y0 = static_cast<int>(0.85 * d.GetClientSize().cy);
        int lowest = 0, drawn = 0;
        for (const fw::RecordedItem& item : dc.Items()) {
            if (item.pen.color != fw::RGB(0, 128, 0) || item.kind == fw::ItemKind::Text) continue;
            ++drawn;
            for (const fw::Point& p : item.points) lowest = std::max(lowest, p.y);
        }
        EXPECT_GT(drawn, 0);
        EXPECT_LT(lowest, y0 - 5);
        KeyboardAltPress(Qt::Key_C);
    });
}

// A slip that makes no number, typed and Tab: AASHTO 2002, "0,6" for row
// 2's CRcr of 0/0.00, 50/0.60, 100/0.90 (Default), and "y" there left by
// Down; AASHTO 2017-2020, "3o" for row 3's N after 0/0 and 50/50. The
// message names the cell as it is left, the mark and the keys stay in it
// (not in the row below) with the slip still there to mend (it was
// refused only at OK, by then in a sorted table, or lost as the table
// sorted). The number typed over it (and the point's Tult-conn, 40) and
// Alt+O store the point.
TEST_F(ConnectionTablesByKeysOnQt, TextThatIsNoNumberIsRefusedAsItsCellIsLeft)
{
    struct Case {
        std::function<std::unique_ptr<fw::Dialog>()> make;
        int grid, row, col;
        std::string typed;
        Qt::Key leave;
        const char* told;
        const char* mended;
    };
    const Case cases[] = {
        {[] { return std::make_unique<D2002>(); }, D2002::kSecondGrid, 2, 2, "0,6", Qt::Key_Tab,
         "Enter a number for CRcr in row #2.", "0.6"},
        // Left downwards: the mark and the keys come back up from row 3.
        {[] { return std::make_unique<D2002>(); }, D2002::kSecondGrid, 2, 2, "y", Qt::Key_Down,
         "Enter a number for CRcr in row #2.", "0.6"},
        {[] { return std::make_unique<D2020>(); }, D2020::kGrid, 3, 1, "3o", Qt::Key_Tab,
         "Enter a number for the normal load in row #3.", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        CQzApp& app = OneType();
        Points2020(app, {0, 50}, {0, 50});
        std::vector<std::string> told;
        m_qt.OnMessageBox([&told](QMessageBox& box) {
            told.push_back(box.text().toStdString());
            KeyboardPress(Qt::Key_Return);
        });
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        EXPECT_EQ(Run(*dlg, c.grid,
                      [&](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          if (c.grid == D2002::kSecondGrid) KeyboardAltPress(Qt::Key_D);
                          kolv::test::ClickTableCell(table, c.row, c.col);
                          KeyboardType(c.typed);
                          KeyboardPress(c.leave);
                          ASSERT_FALSE(d.HasEnded());
                          ExpectKeysAt(table, c.row, c.col);
                          EXPECT_EQ(table.Model().CellText(c.col, c.row), c.typed);
                          KeyboardType(c.mended);
                          if (c.col == 1) {
                              KeyboardPress(Qt::Key_Tab);
                              KeyboardType("40");
                          }
                          KeyboardAltPress(Qt::Key_O);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        EXPECT_EQ(told, std::vector<std::string>{c.told});
        if (c.grid == D2002::kSecondGrid)
            ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0, 0.6, 0.9, 0.9, 0.9},
                        engine::kConnectionPointNotGivenAbove);
        else
            ExpectPoints2020(app, {0, 30, 50}, {0, 40, 50});
        ResetAppForTesting();
    }
}

// A product's CRu table in the database (0.50, 0.60, 0.70 at Sigma 0, 50,
// 100): row 3's Sigma -5, Tab, is refused as the cell is left, Error
// No.211 naming line 3 with the keys in it (it sorted to row 1 and was
// refused only at OK, naming line 1); 150 typed over it. Row 2's CRu -0.6
// and Alt+O: Error No.214 for line 2 as OK leaves the table, the keys in
// that cell; 0.6 and Alt+O store the points in order.
TEST_F(ConnectionTablesByKeysOnQt, AProductTableRefusesANegativeValueAsItsCellIsLeft)
{
    Answer(211);
    Answer(214);
    CCRu dlg;
    dlg.m_origin = "DataBase";
    SetCurve(dlg.m_sigma, dlg.m_ratio, {0, 50, 100}, {0.5, 0.6, 0.7});
    EXPECT_EQ(Run(dlg, 2362,
                  [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 3, 1);
                      TypeWithTabs({"-5"});
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 3, 1);
                      EXPECT_EQ(Rows(table.Model()), (Rows5{"0.00/0.50", "50.00/0.60", "-5/0.70", "", ""}));
                      TypeWithTabs({"150"});
                      kolv::test::ClickTableCell(table, 2, 2);
                      KeyboardType("-0.6");
                      KeyboardAltPress(Qt::Key_O);
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 2, 2);
                      KeyboardType("0.6");
                      KeyboardAltPress(Qt::Key_O);
                      if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                  }),
              fw::IDOK);
    EXPECT_EQ(m_qt.Shown(), (std::vector<std::string>{"IDD_CRu", "message 211", "message 214"}));
    EXPECT_NE(Told(211).find("Sigma for data line #3 should not"), std::string::npos) << Told(211);
    EXPECT_NE(Told(214).find("CRu for data line #2 should not"), std::string::npos) << Told(214);
    ExpectCurve(dlg.m_sigma, dlg.m_ratio, {0, 50, 150}, {0.5, 0.6, 0.7}, connection::kProductPointNotGivenAbove);
}

// AASHTO 2017-2020, Tult-conn compared as the table shows it (two
// decimals). A file's 0/0, 30/50.004, 50/50: the 50 shows as 50.00 beside
// 50.00 and does not fall: no note line as the dialog opens, and an
// untouched OK closes at once keeping 50 to the last bit (it was noted as
// "taken as 50.00" and stored as 50.004). Then by keys from 0/0, 50/50:
// in row 3 30 Tab 50.004 Tab; the note line stays empty and Alt+O closes
// at once (it stayed open to show the 50 raised to 50.004).
TEST_F(ConnectionTablesByKeysOnQt, AFallingTultConnIsJudgedAsShown2020)
{
    {
        SCOPED_TRACE("from the file");
        CQzApp& app = OneType();
        Points2020(app, {0, 30, 50}, {0, 50.004, 50});
        D2020 dlg;
        EXPECT_EQ(Run(dlg, D2020::kGrid,
                      [](QWidget&, fw::Dialog& d, fw::qt::GridView&) {
                          EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "");
                          KeyboardAltPress(Qt::Key_O);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        EXPECT_EQ(app.m_connSigma2020[5][2], 50.0);
        ResetAppForTesting();
    }
    {
        SCOPED_TRACE("by keys");
        CQzApp& app = OneType();
        Points2020(app, {0, 50}, {0, 50});
        D2020 dlg;
        EXPECT_EQ(Run(dlg, D2020::kGrid,
                      [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(table, 3, 1);
                          TypeWithTabs({"30", "50.004"});
                          EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "");
                          KeyboardAltPress(Qt::Key_O);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        ExpectPoints2020(app, {0, 30, 50}, {0, 50.004, 50});
    }
}

// A point half typed, a weight or a load with its value left blank, and a
// type button clicked: the type left is asked what OK asks of it. NCMA
// (Tultconn 15, 21, 29.5, 41 kN/m at weights 2, 5, 20, 40; two types):
// row 5 41 Tab; AASHTO 2002 (CRcr 0.70, 0.80 at Sigma 10, 40) row 3 60 Tab;
// AASHTO 2017-2020 (Tult-conn 40, 50 at N 10, 20) row 3 90 Tab. "2." clicked:
// the message names the blank cell, the keys are in it and type #1 stays
// shown (the switch read the blank as 0, which OK then stored: the NCMA
// run's Fs fell from 2.22 to 1.50). The value typed there, the switch and
// OK store the point as typed.
TEST_F(ConnectionTablesByKeysOnQt, ATypeSwitchAsksWhatOkAsksOfTheTypeLeft)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<fw::Dialog>(CQzApp&)> make;
        int grid, firstType, row;
        const char* load;
        const char* told;
        const char* value;
        std::function<void(const CQzApp&)> stored;
    };
    const Case cases[] = {
        {"NCMA",
         [](CQzApp& app) {
             app.m_mode = MODE_ANALYSIS;
             app.m_ncmaActive = 1;
             app.m_connTableLastTypeAnl = 1;
             SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {2, 5, 20, 40}, {15, 21, 29.5, 41});
             return std::make_unique<CNcmaCRuCRs>();
         },
         CNcmaCRuCRs::kFailureGrid, CNcmaCRuCRs::kFirstType, 5, "41", "Enter a number for Tultconn in row #5.", "45",
         [](const CQzApp& app) {
             ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {2, 5, 20, 40, 41},
                         {15, 21, 29.5, 41, 45}, connection::kBlockWeightNotGivenAbove);
         }},
        {"AASHTO 2002",
         [](CQzApp& app) {
             app.m_geoLastType = app.m_connTableLastType = 1;
             SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40}, {0.7, 0.8});
             return std::make_unique<D2002>();
         },
         D2002::kSecondGrid, D2002::kFirstType, 3, "60", "Enter a number for CRcr in row #3.", "0.9",
         [](const CQzApp& app) {
             ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40, 60}, {0.7, 0.8, 0.9},
                         engine::kConnectionPointNotGivenAbove);
         }},
        {"AASHTO 2017-2020",
         [](CQzApp& app) {
             app.m_geoLastType = app.m_connTableLastType = 1;
             Points2020(app, {10, 20}, {40, 50});
             return std::make_unique<D2020>();
         },
         D2020::kGrid, D2020::kFirstType, 3, "90", "Enter a number for Tult-conn in row #3.", "60",
         [](const CQzApp& app) { ExpectPoints2020(app, {10, 20, 90}, {40, 50, 60}); }},
    };
    for (const Case& c : cases)
        RunCase(
            c.name, c.make, c.grid,
            [&](QWidget& w, fw::Dialog& d, fw::qt::GridView& table, const std::vector<std::string>& told) {
                kolv::test::ClickTableCell(table, c.row, 1);
                TypeWithTabs({c.load});
                kolv::test::LeftClick(m_qt.Backend().ControlWidget(d, c.firstType + 1));
                ASSERT_FALSE(d.HasEnded());
                EXPECT_EQ(told, std::vector<std::string>{c.told});
                EXPECT_EQ(d.IsDlgButtonChecked(c.firstType), 1);
                EXPECT_EQ(d.IsDlgButtonChecked(c.firstType + 1), 0);
                ExpectKeysAt(table, c.row, 2);
                EXPECT_EQ(table.Model().CellText(2, c.row), "");
                Keep(w, std::string(d.GetTemplate().name) + "_type_switch_asks.png");
                KeyboardType(c.value);
                kolv::test::LeftClick(m_qt.Backend().ControlWidget(d, c.firstType + 1));
                EXPECT_EQ(d.IsDlgButtonChecked(c.firstType + 1), 1);
                KeyboardAltPress(Qt::Key_O);
            },
            [&c](const CQzApp& app, const fw::Dialog&) { c.stored(app); });
}

// A value beside a first cell left blank is refused at OK, naming that
// cell, the keys in it: AASHTO 2002's CRult (0.50, 0.90 at Sigma 50, 100)
// with row 2's Sigma emptied (F2, Ctrl+A, BackSpace) and 0.7 typed beside
// it; NCMA's Tultconn (21, 29.5, 41 at weights 5, 20, 40) with row 3's
// weight emptied beside its 41.00; AASHTO 2017-2020's Tult-conn 70 typed
// in row 3 (40, 50 at N 10, 20) with no N; and a product's "CRult vs.
// Sigma" table as AASHTO 2002's. OK used to close and drop the row
// without a word. The number typed there and OK keep the point.
TEST_F(ConnectionTablesByKeysOnQt, AValueBesideABlankFirstCellIsRefusedAtOk)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<fw::Dialog>(CQzApp&)> make;
        int grid, row;
        bool empty;        // the first cell emptied
        const char* value; // typed beside it ("": none)
        const char* told;
        const char* first; // typed into it then
        std::function<void(const CQzApp&, const fw::Dialog&)> stored;
    };
    const Case cases[] = {
        {"AASHTO 2002",
         [](CQzApp& app) {
             SetCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {50, 100}, {0.5, 0.9});
             return std::make_unique<D2002>();
         },
         D2002::kFirstGrid, 2, true, "0.7", "Enter a number for Sigma in row #2 of the CRult table.", "75",
         [](const CQzApp& app, const fw::Dialog&) {
             ExpectCurve(app.m_connCRultSigma[0], app.m_connCRultValue[0], {50, 75}, {0.5, 0.7},
                         engine::kConnectionPointNotGivenAbove);
         }},
        {"NCMA",
         [](CQzApp& app) {
             app.m_mode = MODE_ANALYSIS;
             app.m_ncmaActive = 1;
             SetCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {5, 20, 40}, {21, 29.5, 41});
             return std::make_unique<CNcmaCRuCRs>();
         },
         CNcmaCRuCRs::kFailureGrid, 3, true, "", "Enter a number for the weight in row #3 of the Tultconn table.",
         "45",
         [](const CQzApp& app, const fw::Dialog&) {
             ExpectCurve(app.m_ncmaUltBlockWeight[0], app.m_ncmaUltConnStrength[0], {5, 20, 45}, {21, 29.5, 41},
                         connection::kBlockWeightNotGivenAbove);
         }},
        {"AASHTO 2017-2020",
         [](CQzApp& app) {
             Points2020(app, {10, 20}, {40, 50});
             return std::make_unique<D2020>();
         },
         D2020::kGrid, 3, false, "70", "Enter a number for the normal load in row #3.", "90",
         [](const CQzApp& app, const fw::Dialog&) { ExpectPoints2020(app, {10, 20, 90}, {40, 50, 70}); }},
        {"product",
         [](CQzApp&) {
             auto dlg = std::make_unique<CCRult>();
             dlg->m_origin = "DataBase";
             SetCurve(dlg->m_sigma, dlg->m_ratio, {50, 100}, {0.5, 0.9});
             return dlg;
         },
         2362, 2, true, "0.7", "Enter a number for Sigma in row #2.", "75",
         [](const CQzApp&, const fw::Dialog& d) {
             const auto& table = static_cast<const CCRult&>(d);
             ExpectCurve(table.m_sigma, table.m_ratio, {50, 75}, {0.5, 0.7}, connection::kProductPointNotGivenAbove);
         }},
    };
    for (const Case& c : cases)
        RunCase(
            c.name, c.make, c.grid,
            [&c](QWidget& w, fw::Dialog& d, fw::qt::GridView& table, const std::vector<std::string>& told) {
                kolv::test::ClickTableCell(table, c.row, c.empty ? 1 : 2);
                if (c.empty) {
                    KeyboardPress(Qt::Key_F2);
                    KeyboardPress(Qt::Key_A, Qt::ControlModifier);
                    KeyboardPress(Qt::Key_Backspace);
                    KeyboardPress(Qt::Key_Tab);
                }
                KeyboardType(c.value);
                KeyboardAltPress(Qt::Key_O);
                ASSERT_FALSE(d.HasEnded());
                EXPECT_EQ(told, std::vector<std::string>{c.told});
                ExpectKeysAt(table, c.row, 1);
                EXPECT_EQ(table.Model().CellText(1, c.row), "");
                EXPECT_NE(table.Model().CellText(2, c.row), "");
                Keep(w, std::string(d.GetTemplate().name) + "_blank_first_cell_refused.png");
                KeyboardType(c.first);
                KeyboardAltPress(Qt::Key_O);
            },
            c.stored);
}

// AASHTO 2017-2020, Tult-conn 40, 45, 50 at N 10, 20, 50 kN/m: row 4 90
// Tab, Alt+O. OK refuses the blank Tult-conn beside the 90, the keys in it
// and the cell still blank, no note line (OK filled it with 50.00 under
// "Tult-conn of row 4 is taken as 50.00", a strength nobody typed, and
// the next OK stored it; the table beside the grid listed that point
// meanwhile). Escape there, as after any refusal, only puts
// the cell back (it closed the dialog as Cancel, every point typed lost).
// 60 typed there and OK store 90/60.
TEST_F(ConnectionTablesByKeysOnQt, ABlankTultConnIsRefusedNotFilled2020)
{
    CQzApp& app = OneType();
    Points2020(app, {10, 20, 50}, {40, 45, 50});
    std::vector<std::string> told;
    AnswerBox(told);
    D2020 dlg;
    EXPECT_EQ(Run(dlg, D2020::kGrid,
                  [&told](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      kolv::test::ClickTableCell(table, 4, 1);
                      TypeWithTabs({"90"});
                      // The table beside the grid lists no point 90/50 meanwhile.
                      EXPECT_EQ(d.GetDlgItemText(2722), "166.67");
                      EXPECT_EQ(d.GetDlgItemText(2723), "");
                      KeyboardAltPress(Qt::Key_O);
                      ASSERT_FALSE(d.HasEnded());
                      EXPECT_EQ(told, std::vector<std::string>{"Enter a number for Tult-conn in row #4."});
                      ExpectKeysAt(table, 4, 2);
                      EXPECT_EQ(table.Model().CellText(2, 4), "");
                      EXPECT_EQ(d.GetDlgItemText(D2020::kRaisedNote), "");
                      KeyboardPress(Qt::Key_Escape);
                      ASSERT_FALSE(d.HasEnded());
                      ExpectKeysAt(table, 4, 2);
                      EXPECT_EQ(Rows(table.Model())[3], "90/");
                      KeyboardType("60");
                      KeyboardAltPress(Qt::Key_O);
                  }),
              fw::IDOK);
    ExpectPoints2020(app, {10, 20, 50, 90}, {40, 45, 50, 60});
}

// AASHTO 2017-2020, points 10/40, 20/45, 50/50: row 4 90 Tab, its
// Tult-conn left blank. Row 2's numeral clicked: the deletion reads the
// table, and is asked what OK asks: the blank is refused with the keys in
// it and no row deleted (the blank was read as 0: row 4 showed 90.00/0.00).
// Row 4's own numeral then deletes it, unasked.
TEST_F(ConnectionTablesByKeysOnQt, ADeletionLeavesNoBlankAsANumber2020)
{
    Points2020(OneType(), {10, 20, 50}, {40, 45, 50});
    std::vector<std::string> told;
    AnswerBox(told);
    D2020 dlg;
    Run(dlg, D2020::kGrid, [&told](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 4, 1);
        TypeWithTabs({"90"});
        kolv::test::ClickTableCell(table, 2, 0);
        EXPECT_EQ(told, std::vector<std::string>{"Enter a number for Tult-conn in row #4."});
        ExpectKeysAt(table, 4, 2);
        EXPECT_EQ(Rows(table.Model()), (Rows5{"10.00/40.00", "20.00/45.00", "50.00/50.00", "90/", ""}));
        kolv::test::ClickTableCell(table, 4, 0);
        EXPECT_EQ(Rows(table.Model()), (Rows5{"10.00/40.00", "20.00/45.00", "50.00/50.00", "", ""}));
        EXPECT_EQ(told.size(), 1u);
        d.EndDialog(fw::IDCANCEL);
    });
}

// OK raises a value that falls in its cell and puts the keys there;
// Escape then takes back what OK put in the cell, and the dialog stays
// open (it closed as Cancel, every point typed lost): AASHTO 2002, CRcr
// 0.70, 0.80 at Sigma 10, 40 kPa, 0.60 typed as row 2's CRcr; AASHTO
// 2017-2020, Tult-conn 40, 50 at N 10, 20 kN/m, 30 typed as row 2's. Alt+O
// shows 0.70 (40.00); Escape gives back 0.60 (30); 0.75 (45) typed and OK
// store it.
TEST_F(ConnectionTablesByKeysOnQt, EscapeTakesBackWhatOkRaised)
{
    struct Case {
        std::function<std::unique_ptr<fw::Dialog>()> make;
        int grid;
        const char *typed, *raised, *mended;
        double stored;
    };
    const Case cases[] = {
        {[] { return std::make_unique<D2002>(); }, D2002::kSecondGrid, "0.60", "0.70", "0.75", 0.75},
        {[] { return std::make_unique<D2020>(); }, D2020::kGrid, "30", "40.00", "45", 45.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CQzApp& app = OneType();
        SetCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {10, 40}, {0.7, 0.8});
        Points2020(app, {10, 20}, {40, 50});
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        EXPECT_EQ(Run(*dlg, c.grid,
                      [&c](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(table, 2, 2);
                          KeyboardType(c.typed);
                          KeyboardAltPress(Qt::Key_O);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(table.Model().CellText(2, 2), c.raised);
                          ExpectKeysAt(table, 2, 2);
                          KeyboardPress(Qt::Key_Escape);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(table.Model().CellText(2, 2), c.typed);
                          ExpectKeysAt(table, 2, 2);
                          KeyboardType(c.mended);
                          KeyboardAltPress(Qt::Key_O);
                          if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                      }),
                  fw::IDOK);
        EXPECT_EQ(c.grid == D2020::kGrid ? app.m_connSigma2020[5][1] : app.m_connCRcrValue[0][1], c.stored);
        ResetAppForTesting();
    }
}

// AASHTO 2002 (Default: CRcr 0.00, 0.60, 0.90 at Sigma 0, 50, 100): row 3's
// CRcr 0.596 Tab. The table shows it as 0.60 beside row 2's 0.60: it does
// not fall, as in the 2017-2020 table: no note line, and Alt+O closes at
// once storing 0.596 (the note said "taken as 0.60" though both cells
// showed 0.60, and the first OK stayed open).
TEST_F(ConnectionTablesByKeysOnQt, AFallingRatioIsJudgedAsShown2002)
{
    CQzApp& app = OneType();
    D2002 dlg;
    EXPECT_EQ(Run(dlg, D2002::kSecondGrid,
                  [](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                      KeyboardAltPress(Qt::Key_D);
                      kolv::test::ClickTableCell(table, 3, 2);
                      TypeWithTabs({"0.596"});
                      EXPECT_EQ(d.GetDlgItemText(D2002::kRaisedNote), "");
                      KeyboardAltPress(Qt::Key_O);
                      if (!d.HasEnded()) d.EndDialog(fw::IDCANCEL);
                  }),
              fw::IDOK);
    ExpectCurve(app.m_connCRcrSigma[0], app.m_connCRcrValue[0], {0, 50, 100}, {0, 0.6, 0.596},
                engine::kConnectionPointNotGivenAbove);
}

// AASHTO 2017-2020: an N of 5000000 typed in row 3 (a point left out):
// the table still shows its Tult-conn column whole, with no scroll bar
// (the N column widened to "5000000.00" and pushed Tult-conn behind one);
// the number too long for its cell shows whole in its tooltip.
TEST_F(ConnectionTablesByKeysOnQt, ALongNumberHidesNoColumn2020)
{
    Points2020(OneType(), {10, 20}, {40, 50});
    D2020 dlg;
    Run(dlg, D2020::kGrid, [](QWidget& w, fw::Dialog& d, fw::qt::GridView& table) {
        kolv::test::ClickTableCell(table, 3, 1);
        TypeWithTabs({"5000000"});
        ProcessEvents();
        EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
        const QRect strength = table.visualRect(table.model()->index(table.TableRow(3), 2));
        EXPECT_LE(strength.right(), table.viewport()->width());
        EXPECT_EQ(table.item(table.TableRow(3), 1)->toolTip().toStdString(), "5000000.00");
        Keep(w, "crultcrcr_2020_long_number.png");
        d.EndDialog(fw::IDCANCEL);
    });
}

// The converters, Tc-ult 40 at weight 10 and 50 at -5 kN/m in rows 1 and
// 2, Tc-po (Tcre) 30 at 10: OK refuses the -5 with the keys in it, Error
// No.912 in the CRu/CRs converter and the range of a weight in the
// CRult/CRcr one (the row was dropped without a word: a weight of 0 or
// less after row 1 reads as no point).
TEST_F(ConnectionTablesByKeysOnQt, ANegativeWeightInAConverterIsRefused)
{
    struct Case {
        std::function<std::unique_ptr<fw::Dialog>()> make;
        const char* told;
    };
    const Case cases[] = {
        {[] { return std::make_unique<CCalculateCRuCRs>(); },
         "Any input value should not be negative.\nSee input strength at point # 2\nPlease correct."},
        {[] { return std::make_unique<CCalculateCRultCRcr>(); },
         "Enter a number above 0 for the weight in row #2 of the Tc-ult table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        OneType();
        std::string told;
        if (c.told[0] == 'A')
            m_qt.OnMessage(912, [&told](QWidget&, fw::Dialog& msg) {
                told = msg.GetMessageText();
                KeyboardPress(Qt::Key_Return);
            });
        else
            m_qt.OnMessageBox([&told](QMessageBox& box) {
                told = box.text().toStdString();
                KeyboardPress(Qt::Key_Return);
            });
        const std::unique_ptr<fw::Dialog> dlg = c.make();
        EXPECT_EQ(Run(*dlg, 2362,
                      [&](QWidget&, fw::Dialog& d, fw::qt::GridView& table) {
                          kolv::test::ClickTableCell(Table(d, 2363), 1, 1);
                          TypeWithTabs({"10", "30"});
                          kolv::test::ClickTableCell(table, 1, 1);
                          TypeWithTabs({"10", "40", "-5", "50"});
                          KeyboardAltPress(Qt::Key_O);
                          ASSERT_FALSE(d.HasEnded());
                          EXPECT_EQ(told, c.told);
                          ExpectKeysAt(table, 2, 1);
                          KeyboardAltPress(Qt::Key_C);
                      }),
                  fw::IDCANCEL);
        ResetAppForTesting();
    }
}

} // namespace
