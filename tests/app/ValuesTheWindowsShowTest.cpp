// A number of the project decides a result only as its window shows it.
// A file may hold what no window shows: a delta of the external thrust
// above 50 degrees, which its dialog opens as 0; a K/Ka profile in an NCMA
// wall, whose windows show none; test points stored out of order, which
// their dialogs draw and keep in order; a first weight of blocks below 0 or
// a Tult-conn below 0 after the first point, which no test measures. The
// run computes the wall as the windows show it, or stops at what they
// refuse: a value held is named by the note at Open, one refused by that
// note and by the run, with its place.

#include "SampleSession.h"

#include "connection/CGeogridCRultCRcr_2020.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "engine/AnalysisColumns.h"
#include "framework/grid/Grid.h"
#include "framework/ui/Control.h"
#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CGeogrid.h"
#include "input/reinforcement/CGeogridA.h"
#include "input/reinforcement/CGeogridSpace.h"
#include "input/reinforcement/CUVSpacing.h"
#include "results/internal/InternalDerivations.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using fw::headless::Driver;
using kolv::test::S;

class ValuesTheWindowsShow : public kolv::test::RunSession {
protected:
    // The run of the open project to its results screen, and what the
    // ANALYSIS results show of it: the external checks, and per layer the
    // pullout, the connection strength of its type and the bulging capacity.
    std::vector<double> RunResults()
    {
        m_screens.clear();
        S().ClearRecord();
        Run();
        EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
        auto a = std::make_unique<CQzApp>(theApp());
        engine::DeriveAnalysisScreenValues(*a);
        std::vector<double> r{a->m_bearingFsStatic, a->m_bearingFsSeismic, a->m_slidingFsStatic[0],
                              a->m_slidingFsSeismic[0], a->m_eccEoverLStatic[0]};
        for (int i = 0; i < a->m_geoLayerCountAnl; ++i) {
            const int t = std::clamp(a->m_geoLayerTypeAnl[i], 1, 5) - 1;
            r.insert(r.end(), {a->m_pulloutCdrStaticAnalysis[i], a->m_layerCRuAnl[t][i], a->m_bulgUltCapacity[i]});
        }
        return r;
    }
};

// Sets the seven values of the geosynthetic K/Ka profile.
std::function<void(CQzApp&)> Profile(double value)
{
    return [value](CQzApp& a) { std::fill_n(a.m_krKaGeosynthetic, 7, value); };
}

// The NCMA sample's type-1 connection curves (weights 5, 20, 40, 60 kN/m)
// stored from the last point to the first; its bulging curves (normal
// loads 0, 25, 50, 100 kN/m) with the last three so (a 0 after the first
// point would be a blank row).
void ReverseNcmaConnection(CQzApp& a)
{
    for (double* row : {a.m_ncmaUltBlockWeight[0], a.m_ncmaUltConnStrength[0], a.m_ncmaServBlockWeight[0],
                        a.m_ncmaServConnStrength[0]})
        std::reverse(row, row + 4);
}
void ReverseNcmaBulging(CQzApp& a)
{
    for (double* row : {a.m_ncmaBulgUltNormalLoad, a.m_ncmaBulgUltShear, a.m_ncmaBulgServNormalLoad,
                        a.m_ncmaBulgServShear})
        std::reverse(row + 1, row + 4);
}

// The NCMA sample's last connection points (60 kN/m of blocks), of the
// ultimate and the service curve of type 1.
std::function<void(CQzApp&)> LastNcmaWeight(double ultimate, double service)
{
    return [=](CQzApp& a) {
        a.m_ncmaUltBlockWeight[0][3] = ultimate;
        a.m_ncmaServBlockWeight[0][3] = service;
    };
}

// Each row: a sample with one stored value changed, and the same sample
// as the windows show it. The run of the changed file gives the numbers of
// the one shown; a value held is named at Open, one the run does not use
// is not.
TEST_F(ValuesTheWindowsShow, TheRunComputesTheWallAsItsWindowsShowIt)
{
    struct Case {
        const char* sample;
        const char* what;
        std::function<void(CQzApp&)> stored, shown;
        std::vector<const char*> lines; // the note's lines; none: no note
    };
    const auto delta = [](double d) { return [d](CQzApp& a) { a.m_externalDelta = d; }; };
    const Case cases[] = {
        // AASHTO 2017-2020 and the stiffness method take the user's delta;
        // its dialog opens 100 as 0 and takes that. The run warned No.1094
        // and leaned the thrust at 100 degrees: seismic sliding -0.753,
        // bearing 0.773, and the report printed "user specified δ = 100.00°".
        {"seismic_aashto_2017.ZIRk", "delta 100", delta(100.0), delta(0.0),
         {"User specified value for \u03b4 (dialog \"K for External Stability Computations\"):  100\u00b0  -->  "
          "0\u00b0  (the dialog takes 0 to 50\u00b0)"}},
        {"seismic_stiffness.ZIRk", "delta 100", delta(100.0), delta(0.0),
         {"User specified value for \u03b4 (dialog \"K for External Stability Computations\"):  100\u00b0  -->  "
          "0\u00b0  (the dialog takes 0 to 50\u00b0)"}},
        // NCMA shows no K/Ka profile and takes 1 at every depth: the
        // pullout came out 60.4 times (0) or 1e-10 times (1e12) as safe.
        {"ncma_wall.ZIRk", "K/Ka 0", Profile(0.0), Profile(1.0), {}},
        {"ncma_wall.ZIRk", "K/Ka 1e12", Profile(1e12), Profile(1.0), {}},
        // Held in the order the dialogs draw and keep. The connection run
        // gave every layer the first stored point's 52.5 kN/m.
        {"ncma_wall.ZIRk", "connection points out of order", ReverseNcmaConnection, nullptr,
         {"The points of the Tultconn curve, type #1, put in order of the weight of blocks (dialog \"NCMA --  "
          "Available  Connection  Strength\")"}},
        // A weight of 0 or below after the first point is a blank row in
        // the dialog and a point the run leaves out, but its OK stored the
        // mark of a point not given where the file held 0 or -1: Open said
        // nothing of a number no window shows or keeps. Its curve stops at
        // 40 kN/m: the bottom layer (40.32 kN/m of blocks) takes 41 kN/m
        // where the sample's 60 kN/m point gave 41.184.
        {"ncma_wall.ZIRk", "last connection weight 0", LastNcmaWeight(0.0, 60.0), LastNcmaWeight(kAbsentTestPoint, 60.0),
         {"Point #4 of the Tultconn curve, type #1 (weight of blocks 0 kN/m), left out (dialog \"NCMA --  "
          "Available  Connection  Strength\")"}},
        {"ncma_wall.ZIRk", "last service weight -1", LastNcmaWeight(60.0, -1.0), LastNcmaWeight(60.0, kAbsentTestPoint),
         {"Point #4 of the Tconn@3/4 curve, type #1 (weight of blocks -1 kN/m), left out (dialog \"NCMA --  "
          "Available  Connection  Strength\")"}},
        {"ncma_wall.ZIRk", "bulging points out of order", ReverseNcmaBulging, nullptr,
         {"The points of the Vu curve, put in order of the weight of blocks (dialog \"Blocks resistance to shear "
          "(bulging)\")"}},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips and warnings; the note is looked for
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        EXPECT_EQ(NoteAtOpen(c.sample, c.shown, "shown_"), "");
        const std::vector<double> expected = RunResults();
        const std::vector<int> told = NumbersShown();
        Close();

        const std::string note = NoteAtOpen(c.sample, c.stored, "stored_");
        if (c.lines.empty()) {
            EXPECT_EQ(note, "");
        }
        for (const char* line : c.lines) EXPECT_NE(note.find(line), std::string::npos) << note;
        // What the note names the project holds now, as the window shows it.
        EXPECT_EQ(m_app->Document()->IsModified(), !c.lines.empty());
        EXPECT_EQ(RunResults(), expected);
        // No warning of a value the window does not show (No.1094 of a
        // delta of 100).
        EXPECT_EQ(NumbersShown(), told);
        Close();
    }
}

// The NCMA connection of the sample read in the order its dialog keeps:
// per layer from the weight of the blocks above it (24 kN/m3 x 0.3 m x
// the height above), 41 + 0.32 x 11.5 / 20 = 41.184 kN/m at the bottom
// (40.32 kN/m of blocks) down to 21 + 0.76 x 8.5 / 15 = 21.431 kN/m at the
// top (5.76 kN/m). Stored from the last point to the first, every layer
// took 52.5 kN/m, on the unsafe side.
TEST_F(ValuesTheWindowsShow, ConnectionPointsOutOfOrderGiveTheCurveTheDialogDraws)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    EXPECT_NE(NoteAtOpen("ncma_wall.ZIRk", ReverseNcmaConnection, "reversed_"), "");
    EXPECT_EQ(theApp().m_ncmaUltBlockWeight[0][0], 5.0);
    EXPECT_EQ(theApp().m_ncmaUltConnStrength[0][3], 52.5);
    const std::vector<double> r = RunResults();
    const int n = theApp().m_geoLayerCountAnl;
    ASSERT_EQ(r.size(), 5u + 3u * n);
    EXPECT_NEAR(r[5 + 1], 41.184, 1e-3);
    EXPECT_NEAR(r[5 + 3 * (n - 1) + 1], 21.431, 1e-3);
    Close();
}

// A first weight of blocks below 0 (the connection curve, the bulging
// curve): the note at Open names it with the dialog's range, and the run
// stops at it, saying where it is changed. Before, both dialogs took it
// and the run read its curve from there.
TEST_F(ValuesTheWindowsShow, AFirstWeightBelowZeroIsRefusedAndTheRunStopsAtIt)
{
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> set;
        const char* line;
    } cases[] = {
        {"connection", [](CQzApp& a) { a.m_ncmaUltBlockWeight[0][0] = -5.0; },
         "Weight of blocks, point #1 of the Tult-conn curve, type #1 (dialog \"NCMA --  Available  Connection  "
         "Strength\"):  -5 kN/m  (Enter a number between 0 and 145940 for the weight in row #1 of the Tultconn table.)"},
        {"bulging", [](CQzApp& a) { a.m_ncmaBulgServNormalLoad[0] = -5.0; },
         "Normal load of point #1, For Service State (dialog \"Blocks resistance to shear (bulging)\"):  -5 kN/m  (Enter a number "
         "between 0 and 145940 for the weight in row #1 of the Vu' table.)"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string note = NoteAtOpen("ncma_wall.ZIRk", c.set, "negative_");
        EXPECT_NE(note.find(c.line), std::string::npos) << note;
        m_screens.clear();
        S().ClearRecord();
        Run();
        EXPECT_TRUE(m_screens.empty());
        bool named = false;
        for (const fw::headless::Shown& s : S().Record())
            named = named || (s.text.find("-5") != std::string::npos &&
                              s.text.find("Enter a number between 0 and 145940 for the weight in row #1") != std::string::npos);
        EXPECT_TRUE(named);
        Close();
    }
}

// The user types -5 as the first weight of the connection curve: OK tells
// the range and keeps the dialog open, the keys in that cell; nothing is
// stored. 5 then is taken.
TEST_F(ValuesTheWindowsShow, TheNcmaDialogRefusesAFirstWeightBelowZero)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    NoteAtOpen("ncma_wall.ZIRk", nullptr, "plain_");
    bool stayed = false;
    S().OnDialog("IDD_NCMA_CRuCRs", [&](Driver& d) {
        d.TypeCell(CNcmaCRuCRs::kFailureGrid, 1, 1, "-5");
        d.LeaveCell(CNcmaCRuCRs::kFailureGrid);
        d.Click(fw::IDOK);
        stayed = d.IsOpen();
        EXPECT_EQ(d.FocusId(), CNcmaCRuCRs::kFailureGrid);
        EXPECT_EQ(theApp().m_ncmaUltBlockWeight[0][0], 5.0);
        d.TypeCell(CNcmaCRuCRs::kFailureGrid, 1, 1, "5");
        d.LeaveCell(CNcmaCRuCRs::kFailureGrid);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(theApp().m_ncmaUltBlockWeight[0][0], 5.0);
    EXPECT_FALSE(m_app->Document()->IsModified());
    Close();
}

// A Tult-conn of AASHTO 2017-2020 below 0 in row 3: the dialog shows it as
// stored, not raised to the row before, the note at Open names it, and the
// run stops at it. Before, it was held to the row before and the run
// computed.
TEST_F(ValuesTheWindowsShow, ANegativeTultConnAfterTheFirstPointIsRefused)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    const auto set = [](CQzApp& a) {
        a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        a.m_useConnectionCRultCRcr = 1;
        const double n[5] = {10, 20, 30, 10000001, 10000001}, tc[5] = {5, 8, -10, 8, 8};
        std::copy_n(n, 5, a.m_connSigma2020[0]);
        std::copy_n(tc, 5, a.m_connSigma2020[5]);
    };
    const std::string note = NoteAtOpen("seismic_aashto_2017.ZIRk", set, "tult_");
    EXPECT_NE(note.find("Tult-conn of point #3, type #1 (dialog \"  Available  Connection  Strength\"):  -10 kN/m  "
                        "(Enter a number between 0 and 1000000 for Tult-conn in row #3.)"),
              std::string::npos)
        << note;
    EXPECT_EQ(theApp().m_connSigma2020[5][2], -10.0);
    m_screens.clear();
    Run();
    EXPECT_TRUE(m_screens.empty());

    std::string cell;
    S().OnDialog("IDD_GEOGRID_CRultCRcr_2020", [&](Driver& d) {
        cell = d.Control(CGeogridCRultCRcr_2020::kGrid)->GetGrid()->CellText(2, 3);
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.Click(fw::IDCANCEL);
    });
    CGeogridCRultCRcr_2020 dlg;
    dlg.DoModal();
    EXPECT_EQ(cell, "-10.00");
    EXPECT_EQ(theApp().m_connSigma2020[5][2], -10.0);
    Close();
}

// The allowable-stress methods have no EV load factor: no window of
// theirs shows one, and Open does not name it. Whatever the file holds
// there (0, -1, 1e12), the run's internal results and the internal
// screens' rows are those of the sample. Before, the run multiplied each
// geosynthetic layer's ratio by it (the factored ratio, 0 for an EV of 0)
// and the seismic views divided Tmax by it.
TEST_F(ValuesTheWindowsShow, TheAllowableStressMethodsTakeNoEvFactor)
{
    const char* samples[] = {"geogrid_wall.ZIRk",     "geotextile_wall.ZIRk", "bridge_abutment.ZIRk",
                             "back_to_back.ZIRk",     "superimposed.ZIRk",    "trapezoidal.ZIRk",
                             "seismic_asd_imperial.ZIRk", "ncma_wall.ZIRk",   "bar_mat_wall.ZIRk"};
    // The internal results of the run and the cells of every internal
    // screen of its mode, static and seismic.
    const auto runResults = [this]() {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u);
        const CQzApp& a = theApp();
        EXPECT_FALSE(IsLrfdMethod(a.m_designMethod));
        // The factored and unfactored ratios of every layer, then the rows.
        std::string out;
        for (int i = 0; i < 100; ++i) out += std::to_string(a.m_intRatioFactored[i]) + " " + std::to_string(a.m_intRatioStatic[i]) + "|";
        const internal::Factors f;
        const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
        for (const bool seismic : {false, true}) {
            std::vector<internal::Row> rows;
            if (a.m_mode == MODE_DESIGN) {
                for (const int from : {1, 2}) {
                    auto add = metal ? internal::DesignMetalRows(a, f, seismic, from)
                                     : internal::DesignGeosynRows(a, f, seismic, from, false);
                    rows.insert(rows.end(), add.begin(), add.end());
                }
                if (metal) {
                    auto add = internal::DesignMetalTableRows(a, f, seismic, 2);
                    rows.insert(rows.end(), add.begin(), add.end());
                }
            } else {
                rows = metal ? internal::AnalysisMetalRows(a, f, seismic, false)
                             : internal::AnalysisGeosynRows(a, f, seismic, false);
            }
            for (const internal::Row& row : rows)
                for (const std::string& cell : row.cells) out += cell + "|";
        }
        return out;
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const char* sample : samples) {
        SCOPED_TRACE(sample);
        EXPECT_EQ(NoteAtOpen(sample, nullptr, "asd_"), "");
        const std::string expected = runResults();
        Close();
        for (const double ev : {0.0, -1.0, 1e12}) {
            SCOPED_TRACE(ev);
            EXPECT_EQ(NoteAtOpen(sample, [ev](CQzApp& a) { a.m_lfEvInternal = ev; }, "asd_ev_"), "");
            EXPECT_TRUE(runResults() == expected);
            Close();
        }
    }
}

// A wrap-around facing has no connection, and its dialogs do not open for
// one. The DESIGN samples with a wrap-around facing, a connection factor
// at -1: Open names nothing and the run's checks are the sample's. Before,
// the run computed the connection from them (a break strength of
// Tult x CRu / (RFd x RFc) below 0) and kept it with the results.
TEST_F(ValuesTheWindowsShow, AWrapAroundFacingReadsNoConnectionFactor)
{
    using Set = std::function<void(CQzApp&)>;
    const std::pair<const char*, Set> factors[] = {
        {"RFd", [](CQzApp& a) { std::fill_n(a.m_connRFd, 5, -1.0); }},
        {"RFc", [](CQzApp& a) { std::fill_n(a.m_connRFc, 5, -1.0); }},
        {"FS break", [](CQzApp& a) { std::fill_n(a.m_connFsBreak, 5, -1.0); }},
        {"FS pullout", [](CQzApp& a) { std::fill_n(a.m_connFsPullout, 5, -1.0); }},
        {"CRu", [](CQzApp& a) { std::fill_n(a.m_connCRu, 5, -1.0); }},
        {"seismic percent", [](CQzApp& a) { a.m_connSeismicPulloutPercent = -1; }},
    };
    const auto checks = [this]() {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kDesignResults});
        EXPECT_EQ(theApp().m_facingType, FACING_WRAP_AROUND);
        const auto* r = static_cast<const QzCheckResultsState*>(&theApp());
        return std::string(reinterpret_cast<const char*>(r), sizeof(QzCheckResultsState));
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const char* sample : {"geogrid_wall.ZIRk", "bridge_abutment.ZIRk", "superimposed.ZIRk", "trapezoidal.ZIRk"}) {
        SCOPED_TRACE(sample);
        EXPECT_EQ(NoteAtOpen(sample, nullptr, "wrap_"), "");
        const std::string expected = checks();
        Close();
        for (const auto& [what, set] : factors) {
            SCOPED_TRACE(what);
            EXPECT_EQ(NoteAtOpen(sample, set, "wrap_conn_"), "");
            EXPECT_TRUE(checks() == expected);
            Close();
        }
    }
}

// J(2%) and phi_sf are shown by the stiffness method's windows alone, and
// Open names them under no other method. In seismic_aashto_2017 and
// seismic_asd_imperial, whatever the file holds there (0, -1, 1e12), the
// run's internal results are the sample's: before, the ANALYSIS results
// kept a strain Tmax / (phi_sf J) of every layer that no window showed.
TEST_F(ValuesTheWindowsShow, OnlyTheStiffnessMethodReadsTheStiffness)
{
    using Set = std::function<void(CQzApp&)>;
    const auto j2 = [](double v) -> Set { return [v](CQzApp& a) { std::fill_n(a.m_geosynJ2, 5, v); }; };
    const auto phiSf = [](double v) -> Set { return [v](CQzApp& a) { a.m_phiSf = v; }; };
    // The strains and the internal ratios the run leaves, layer by layer.
    const auto internal = [this]() {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
        const CQzApp& a = theApp();
        std::vector<double> out;
        for (int i = 0; i < 100; ++i)
            out.insert(out.end(), {a.m_strainStatic[i], a.m_strainSeismic[i], a.m_intRatioStatic[i],
                                   a.m_intRatioFactored[i], a.m_strengthCdrSeismicAnalysis[i]});
        return out;
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const char* sample : {"seismic_aashto_2017.ZIRk", "seismic_asd_imperial.ZIRk"}) {
        SCOPED_TRACE(sample);
        EXPECT_EQ(NoteAtOpen(sample, nullptr, "stiff_"), "");
        EXPECT_NE(theApp().m_designMethod, METHOD_STIFFNESS_2020);
        const std::vector<double> expected = internal();
        Close();
        for (const double v : {0.0, -1.0, 1e12})
            for (const auto& [what, set] : {std::pair{"J(2%)", j2(v)}, std::pair{"phi_sf", phiSf(v)}}) {
                SCOPED_TRACE(testing::Message() << what << " " << v);
                EXPECT_EQ(NoteAtOpen(sample, set, "stiff_changed_"), "");
                EXPECT_EQ(internal(), expected);
                Close();
            }
    }
}

// The stiffness method warns at a run (No.1202) where 0.17 J(2%) exceeds
// T-ult, as its five-type table does, for the types in use: the table
// greys the rows beyond them and no layer carries one. seismic_stiffness
// uses one type (T-ult 110 kN/m, J(2%) 600 kN/m: 0.17 x 600 = 102, no
// warning); types #2 to #5 with J(2%) 1e12 or T-ult 0 or -1 warn of nothing
// and change nothing. Type #1 with J(2%) 1000 (170 > 110) is warned of.
TEST_F(ValuesTheWindowsShow, TheStiffnessWarningWeighsTheTypesInUse)
{
    const auto unused = [](auto field, double v) {
        return [field, v](CQzApp& a) { std::fill_n(a.*field + 1, 4, v); };
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    const char* sample = "seismic_stiffness.ZIRk";
    EXPECT_EQ(NoteAtOpen(sample, nullptr, "types_"), "");
    ASSERT_EQ(theApp().m_geoLastTypeAnl, 0);
    const std::vector<double> expected = RunResults();
    const std::vector<int> told = NumbersShown();
    EXPECT_TRUE(std::ranges::find(told, 1202) == told.end());
    Close();
    const std::pair<const char*, std::function<void(CQzApp&)>> cases[] = {
        {"J(2%) 1e12", unused(&CQzApp::m_geosynJ2, 1e12)},
        {"T-ult 0", unused(&CQzApp::m_geosynTultAnl, 0.0)},
        {"T-ult -1", unused(&CQzApp::m_geosynTultAnl, -1.0)},
    };
    for (const auto& [what, set] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(NoteAtOpen(sample, set, "types_unused_"), "");
        EXPECT_EQ(RunResults(), expected);
        EXPECT_EQ(NumbersShown(), told);
        Close();
    }
    EXPECT_EQ(NoteAtOpen(sample, [](CQzApp& a) { a.m_geosynJ2[0] = 1000.0; }, "types_weak_"), "");
    RunResults();
    const std::vector<int> warned = NumbersShown();
    EXPECT_TRUE(std::ranges::find(warned, 1202) != warned.end());
    Close();
}

// Numbers shown a few windows down, as the user reaches them: the uniform
// spacing of geogrid_wall opens again from its chosen option, the single
// type's strength from the spacing's OK, the five types of an ANALYSIS from
// the count's OK. Each window shows what the file holds, Open names none
// of them, and OK, untouched, keeps it: the project stays unmarked.
TEST_F(ValuesTheWindowsShow, ANumberAFewWindowsDownIsShownAndKeptThere)
{
    constexpr int kReinforcementButton = 1031; // the navigator's
    int seen = 0;                              // windows that showed the number
    const auto ok = [](Driver& d) { d.Click(fw::IDOK); };
    const auto showsZero = [&seen](int id) {
        return [&seen, id](Driver& d) {
            EXPECT_EQ(std::stod(d.Text(id)), 0.0) << d.Text(id);
            ++seen;
            d.Click(fw::IDOK);
        };
    };
    const auto pressThenOk = [](int id) {
        return [id](Driver& d) {
            d.Click(id);
            d.Click(fw::IDOK);
        };
    };
    struct Case {
        const char* sample;
        const char* what;
        std::function<void(CQzApp&)> stored;
        // Each window of the way by its name, from the navigator's
        // reinforcement button on.
        std::vector<std::pair<const char*, std::function<void(Driver&)>>> way;
    };
    const Case cases[] = {
        {"geogrid_wall.ZIRk", "bottom height 0, by count",
         [](CQzApp& a) {
             a.m_uniformBottomHeight = 0.0;
             a.m_uniformSpacingBy = UNIFORM_BY_LAYER_COUNT;
         },
         {{"IDD_GEOGRID", pressThenOk(CGeogrid::IDC_EQUAL)},
          {"IDD_UVSPACING",
           [&](Driver& d) {
               EXPECT_EQ(d.IsChecked(CUVSpacing::IDC_BY_COUNT), fw::BST_CHECKED);
               showsZero(CUVSpacing::IDC_D1)(d);
           }},
          {"IDD_GEOGRID_SPACING", ok}}},
        {"geogrid_wall.ZIRk", "T-ult 0", [](CQzApp& a) { a.m_geosynTult[0] = 0.0; },
         {{"IDD_GEOGRID", pressThenOk(CGeogrid::IDC_EQUAL)},
          {"IDD_UVSPACING", ok},
          {"IDD_GEOGRID_SPACING", showsZero(CGeogridSpace::IDC_TULT)}}},
        {"geotextile_wall.ZIRk", "T-ult 0", [](CQzApp& a) { a.m_geosynTultAnl[0] = 0.0; },
         {{"IDD_GEOTEXTILE_A", pressThenOk(CGeogridA::IDC_SPECIFY)},
          {"IDD_GEOGRID_HOWMANY_A", ok},
          {"IDD_FIVETYPE_GEOGRID_A", showsZero(CFiveTypeGeogrid::IDC_TULT)},
          {"IDD_HEIGHT_STRENGTH_A", ok}}},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        EXPECT_EQ(NoteAtOpen(c.sample, c.stored, "reached_"), "");
        seen = 0;
        for (const auto& [name, inDialog] : c.way) S().OnDialog(name, inDialog);
        S().OnDialog("IDD_MODIFY_INPUT", pressThenOk(kReinforcementButton));
        Driver(S(), *Manager()).Click(CStart::kModifyInput);
        EXPECT_EQ(seen, 1);
        EXPECT_FALSE(m_app->Document()->IsModified());
        Close();
    }
}
// The strength of steel a metal wall's run takes is the one a window
// shows, reached as the user reaches it: in DESIGN with one type equally
// spaced, by choosing that option again in the hub ("Equally spaced single
// type metal grid"), where the spacing dialog shows Fy; in ANALYSIS by
// "&S" and OK on the number of types, where the table shows the types.
// Fy stored at 900 MPa, twice the samples' 450, shows so and doubles each
// layer's long-term strength (T = Rc Fy Ac / b).
TEST_F(ValuesTheWindowsShow, TheYieldStrengthOfAMetalWallIsTheOneItsWindowShows)
{
    constexpr int kReinforcement = 1031, kEqualSpacing = 4004, kSpecifyLayers = 4104;
    constexpr int kSpacingFy = 3806, kTableFy = 1940;
    struct Case {
        const char* sample;
        std::function<void(CQzApp&)> set;
        std::vector<std::pair<const char*, int>> path; // the window, and what the user presses there
        const char* shows;                             // the window that shows Fy
        int fy;
        double factor; // MPa to the unit shown
    };
    const Case cases[] = {
        {"bar_mat_wall.ZIRk", [](CQzApp& a) { a.m_metalFyMats = 900.0; },
         {{"IDD_MODIFY_INPUT", kReinforcement}, {"IDD_METAL_MATS", kEqualSpacing}}, "IDD_METAL_EQUAL_SPACING", kSpacingFy,
         1.0},
        {"steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_metalTypeFyAnl[1][0] = 900.0; },
         {{"IDD_MODIFY_INPUT", kReinforcement}, {"IDD_METAL_STRIP_A", kSpecifyLayers}, {"IDD_METAL_HOWMANY_A", fw::IDOK}},
         "IDD_FIVETYPE_METAL_A_LRFD", kTableFy, 0.145032},
    };
    const auto strength = [this] {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u);
        return theApp().m_layerTavailable[0];
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        EXPECT_EQ(NoteAtOpen(c.sample, nullptr, "fy_"), "");
        const double asItWas = strength();
        Close();
        EXPECT_EQ(NoteAtOpen(c.sample, c.set, "fy900_"), "");
        std::string shown;
        for (const auto& [window, press] : c.path) S().OnDialog(window, [press](Driver& d) {
            d.Click(press);
            if (d.IsOpen()) d.PressEscape();
        });
        S().OnDialog(c.shows, [&](Driver& d) {
            shown = d.Text(c.fy);
            d.PressEscape();
        });
        Driver(S(), *Manager()).Click(CStart::kModifyInput);
        EXPECT_NEAR(std::stod(shown), 900.0 * c.factor, 1e-3);
        EXPECT_NEAR(strength(), 2.0 * asItWas, 1e-9 * asItWas);
        Close();
    }
}


// ---- Layer lists stored out of order.

// Moves every per-layer value of slot `from` of the ANALYSIS lists (both
// kinds) to slot `to`, the slots between moving one place towards `from`.
void MoveLayer(CQzApp& a, int from, int to)
{
    const auto move = [&](auto* values) {
        if (from < to)
            std::rotate(values + from, values + from + 1, values + to + 1);
        else
            std::rotate(values + to, values + from, values + from + 1);
    };
    move(a.m_geoLayerElevationAnl);
    move(a.m_geoLayerLengthAnl);
    move(a.m_geoLayerTypeAnl);
    move(a.m_metalLayerElevationAnl);
    move(a.m_metalLayerLengthAnl);
    move(a.m_metalLayerShAnl);
    move(a.m_metalLayerTypeAnl);
}
void SwapLayers(CQzApp& a, int i, int j)
{
    MoveLayer(a, i, j);
    MoveLayer(a, j - 1, i);
}
void ReverseLayers(CQzApp& a)
{
    const int n = a.m_geoLayerCountAnl;
    for (int k = 0; k < n - 1; ++k) MoveLayer(a, n - 1, k);
}
// Lengths that grow by 0.1 m a layer and, for the strips, horizontal
// spacings of 0.75 and 0.6 m in turn: what moves with each layer shows.
void LayersOfTheirOwn(CQzApp& a)
{
    for (int i = 0; i < a.m_geoLayerCountAnl; ++i) {
        a.m_geoLayerLengthAnl[i] = a.m_metalLayerLengthAnl[i] = 4.5 + 0.1 * i;
        a.m_metalLayerShAnl[i] = i % 2 == 0 ? 0.75 : 0.6;
    }
}

// What an ANALYSIS run of the open project gives at the foundation and
// per layer, bottom first.
std::vector<double> LayerResults(const CQzApp& a)
{
    std::vector<double> r{a.m_bearingFsStatic, a.m_bearingFsSeismic, a.m_slidingFsStatic[0],
                          a.m_slidingFsSeismic[0], a.m_eccEoverLStatic[0]};
    for (int i = 0; i < a.m_layoutLayerCount; ++i)
        r.insert(r.end(), {a.m_layoutElevation[i], a.m_layoutLength[i], a.m_tmaxAnalysis[i],
                           a.m_pulloutCdrStaticAnalysis[i], a.m_pulloutCdrSeismicAnalysis[i], a.m_intRatioStatic[i],
                           a.m_connForceAnalysis[i], a.m_layerTavailable[i]});
    return r;
}

// A layer list stored out of order, as an older file or one written by
// hand holds it: Open puts the layers in the order of their table, each
// with its length, spacing and type, names what moved, and marks the
// project; the file then holds what the table shows, its untouched OK
// changes nothing, and the run computes the wall in order. Before, Open
// said nothing, the table showed the rows as stored (its OK sorted them)
// and the run computed with the list as it stood: geotextile_wall gave
// Tmax -7.5 and -8.2 kN/m and pullout Fs -35.724 and -24.543.
TEST_F(ValuesTheWindowsShow, LayersStoredOutOfOrderOpenInTheOrderOfTheirTable)
{
    struct Case {
        const char* sample;
        const char* what;
        std::function<void(CQzApp&)> shown, stored; // stored: from the one shown
        std::vector<const char*> lines;
    };
    const auto both = [](std::function<void(CQzApp&)> first, std::function<void(CQzApp&)> then) {
        return [=](CQzApp& a) {
            first(a);
            then(a);
        };
    };
    const auto swap25 = [](CQzApp& a) { SwapLayers(a, 1, 4); };
    const std::string analysis = " (dialog \"Specified heights, lengths and strengths of reinforcements -- Analysis\"):  ";
    const std::string l2 = "Elevation of layer #2" + analysis + "3.1 m  -->  1 m";
    const std::string l5 = "Elevation of layer #5" + analysis + "1 m  -->  3.1 m";
    const Case cases[] = {
        {"geotextile_wall.ZIRk", "layers 2 and 5 swapped", nullptr, swap25, {l2.c_str(), l5.c_str()}},
        {"ncma_wall.ZIRk", "layers 2 and 5 swapped", nullptr, swap25,
         {"Elevation of layer #2 (dialog", "Elevation of layer #5 (dialog"}},
        {"seismic_aashto_2017.ZIRk", "layers 2 and 5 swapped", nullptr, swap25,
         {"Elevation of layer #2 (dialog", "Elevation of layer #5 (dialog"}},
        // The bottom layer's 4.5 m and the top layer's 5.2 m change places
        // with their heights.
        {"geotextile_wall.ZIRk", "a list of its own, reversed", LayersOfTheirOwn, ReverseLayers,
         {"Length of layer #1 (dialog \"Specified heights, lengths and strengths of reinforcements -- Analysis\"):  "
          "5.2 m  -->  4.5 m"}},
        {"steel_strip_wall_imperial.ZIRk", "a list of its own, reversed", LayersOfTheirOwn, ReverseLayers,
         {"Horizontal spacing of metal layer #1"}},
        // Layer 4 stored at 0 m, which the table takes in its first row.
        {"geotextile_wall.ZIRk", "a layer at 0 m",
         [](CQzApp& a) {
             a.m_geoLayerElevationAnl[3] = a.m_metalLayerElevationAnl[3] = 0.0;
             MoveLayer(a, 3, 0);
         },
         [](CQzApp& a) { MoveLayer(a, 0, 3); }, {"Elevation of layer #1"}},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        EXPECT_EQ(NoteAtOpen(c.sample, c.shown, "inorder_"), "");
        const auto inOrder = std::make_unique<CQzApp>(theApp());
        m_screens.clear();
        Run();
        ASSERT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
        const std::vector<double> expected = LayerResults(theApp());
        Close();

        const std::string note = NoteAtOpen(c.sample, c.shown ? both(c.shown, c.stored) : c.stored, "stored_");
        for (const char* line : c.lines) EXPECT_NE(note.find(line), std::string::npos) << note;
        EXPECT_TRUE(m_app->Document()->IsModified());
        EXPECT_EQ(kolv::test::StoredDifferences(*inOrder, theApp()), "");
        // The table shows the layers in order; its untouched OK keeps them.
        const bool metal = IsMetalReinforcement(theApp().m_reinforcementKind);
        const std::string before = kolv::file::WriteProjectBytes(theApp());
        S().OnDialog(metal ? "IDD_HEIGHT_STRENGTH_METAL_A" : "IDD_HEIGHT_STRENGTH_A",
                     [](Driver& d) { d.Click(fw::IDOK); });
        EXPECT_EQ(fw::OpenDialog(metal ? "CHeightAndStrengthMetalA" : "CHeightAndStrengthA"), fw::IDOK);
        EXPECT_TRUE(kolv::file::WriteProjectBytes(theApp()) == before);
        m_screens.clear();
        S().ClearRecord();
        Run();
        ASSERT_EQ(m_screens, std::vector<std::string>{CStartRun::kAnalysisResults});
        EXPECT_EQ(LayerResults(theApp()), expected);
        Close();
    }
}


// Two layers stored at one height, apart in the list (layer 5 at 1.00 m,
// the height of layer 2): in the order of their table they stand side by
// side, which the table refuses (No.161, "Please remove one layer"); Open
// names the order and the refusal, and the run stops at it, where the
// layer is removed.
TEST_F(ValuesTheWindowsShow, LayersAtOneHeightStoredApartAreRefusedAsTheirTableRefusesThem)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    const std::string note = NoteAtOpen(
        "geotextile_wall.ZIRk", [](CQzApp& a) { a.m_geoLayerElevationAnl[4] = a.m_metalLayerElevationAnl[4] = 1.0; },
        "onesheight_");
    EXPECT_NE(note.find("Elevation of layer #3 (dialog \"Specified heights, lengths and strengths of reinforcements -- "
                        "Analysis\"):  1.7 m  -->  1 m"),
              std::string::npos)
        << note;
    EXPECT_NE(note.find("No.161"), std::string::npos) << note;
    m_screens.clear();
    S().ClearRecord();
    Run();
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(NumbersShown(), std::vector<int>{161});
    Close();
}

} // namespace
