// The NCMA test curves typed into their dialogs once in SI and once in
// Imperial units, then the same ANALYSIS run: every result agrees.
//
// A point left empty is stored as 10000001 in the display unit: 10000001
// kN/m from SI, 10000001 / 68.519 = 145946 kN/m from Imperial units. The
// connection curves were read with the confining stresses' bound (478800),
// which counted 145946 kN/m as a point, and the bulging curves with no
// bound at all, so each curve ran on past its last point towards the empty
// ones: a Tultconn of 20.000 kN/m read 19.9945 at 50 kN/m and 19.316 at
// 5000 kN/m when the curve had been typed in Imperial units.

#include "connection/BulgingResults.h"
#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/ConnectionResults.h"

#include "engine/AnalysisColumns.h"
#include "framework/core/Format.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "manager/run/CStartRun.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using connection::CNcmaCurveDialog;
using fw::headless::Driver;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

// Up to five points (weight of blocks, value) in kN/m; the rest left empty.
struct Curve {
    std::vector<std::pair<double, double>> points;
};

// Types a curve into a grid in the display unit (factor f), leaving every
// other row empty.
void TypeCurve(Driver& d, int grid, const Curve& c, double f)
{
    for (int row = 1; row <= 5; ++row) {
        const bool given = row <= static_cast<int>(c.points.size());
        d.TypeCell(grid, 1, row, given ? fw::Format("%.3f", c.points[row - 1].first * f) : "");
        d.TypeCell(grid, 2, row, given ? fw::Format("%.3f", c.points[row - 1].second * f) : "");
    }
    d.LeaveCell(grid);
}

// The curves of type 1 and of the facing: the lower layers of the wall
// carry more than the last given weight of each.
const Curve kUltimate{{{10.0, 20.0}, {30.0, 26.0}}};
const Curve kService{{{10.0, 15.0}, {30.0, 18.0}}};
const Curve kPeakShear{{{0.0, 20.0}, {30.0, 60.0}}};
const Curve kServiceShear{{{0.0, 10.0}, {30.0, 40.0}}};

// Opens a dialog of two curve grids, types the two curves and presses OK.
template <class CurveDialog>
void EnterTwoCurves(const char* name, const Curve& failure, const Curve& service, double f)
{
    S().OnDialog(name, [&](Driver& d) {
        TypeCurve(d, CNcmaCurveDialog::kFailureGrid, failure, f);
        TypeCurve(d, CNcmaCurveDialog::kServiceGrid, service, f);
        d.Click(fw::IDOK);
    });
    CurveDialog dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK) << name;
}

void EnterCurves(CQzApp& app, int units)
{
    app.m_unitSystem = units;
    const double f = units == UNITS_IMPERIAL ? 68.519 : 1.0;
    EnterTwoCurves<CNcmaCRuCRs>("IDD_NCMA_CRuCRs", kUltimate, kService, f);
    EnterTwoCurves<CNcmaBulging>("IDD_NCMA_BULGING", kPeakShear, kServiceShear, f);
}

// An NCMA ANALYSIS wall of modular blocks: Hd = 6 m, five geogrid layers
// of 4.5 m at 0.3 to 2.3 m, seismic A = 0.1. The normal load at layer i is
// 24 kN/m³ x (6 - z) x 0.3 m: 41.0 kN/m at the lowest layer, 26.6 at the
// top one, so four layers lie beyond the last given weight of 30 kN/m.
void UseNcmaWall(CQzApp& app, CStartRun& run)
{
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = run.m_methodChoice = METHOD_NCMA_1997;
    app.m_ncmaActive = 1;
    app.m_reinforcementKind = run.m_reinforcementChoice = REINF_GEOGRID;
    app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    app.m_wallHeight = 5.5;
    app.m_embedment = 0.5;
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.1;
    app.m_geoLayerCountAnl = 5;
    for (int i = 0; i < 100; ++i) {
        const bool used = i < 5;
        app.m_geoLayerElevationAnl[i] = used ? 0.3 + 0.5 * i : kUnusedElevation;
        app.m_geoLayerLengthAnl[i] = used ? 4.5 : 0.0;
        app.m_geoLayerTypeAnl[i] = used ? 1 : 0;
    }
}

struct Result {
    std::string name;
    double value;
};

// Every per-layer result of the run and of what its screens derive: the
// columns of the ANALYSIS layout, the connection ratios and strengths, the
// bulging capacities and factors, the connection screen's values.
std::vector<Result> ResultsOf(CQzApp& app)
{
    std::vector<Result> r;
    const engine::AnalysisScreenValues s = engine::DeriveAnalysisScreenValues(app);
    const int n = s.m_nLayers;
    auto add = [&](const char* name, const double* values) {
        for (int i = 0; i < n; ++i) r.push_back({std::string(name) + "[" + std::to_string(i) + "]", values[i]});
    };
    add("colPulloutStatic", s.m_colPulloutStatic);
    add("colPulloutSeismic", s.m_colPulloutSeismic);
    add("colSlidingStatic", s.m_colSlidingStatic);
    add("colSlidingSeismic", s.m_colSlidingSeismic);
    add("colEccStatic", s.m_colEccStatic);
    add("colEccSeismic", s.m_colEccSeismic);
    add("colStrengthStatic", s.m_colStrengthStatic);
    add("colStrengthSeismic", s.m_colStrengthSeismic);
    add("colConnPullStatic", s.m_colConnPullStatic);
    add("colConnBreakStatic", s.m_colConnBreakStatic);
    add("colConnStrengthStatic", s.m_colConnStrengthStatic);
    add("colConnPullSeismic", s.m_colConnPullSeismic);
    add("colConnBreakSeismic", s.m_colConnBreakSeismic);
    add("colConnStrengthSeismic", s.m_colConnStrengthSeismic);
    add("layerCRuAnl", app.m_layerCRuAnl[0]);
    add("layerCRsAnl", app.m_layerCRsAnl[0]);
    add("bulgBlockWeight", app.m_bulgBlockWeight);
    add("bulgUltCapacity", app.m_bulgUltCapacity);
    add("bulgServCapacity", app.m_bulgServCapacity);
    add("bulgFsUltStatic", app.m_bulgFsUltStatic);
    add("bulgFsServStatic", app.m_bulgFsServStatic);
    add("bulgFsUltSeismic", app.m_bulgFsUltSeismic);
    add("bulgFsServSeismic", app.m_bulgFsServSeismic);
    add("connTavailStatic", app.m_connTavailStatic);
    add("connTavailSeismic", app.m_connTavailSeismic);

    conn::ConnectionResultSet c;
    conn::ComputeConnectionAnalysis(app, c);
    for (int i = 0; i < c.n; ++i) {
        const conn::ConnectionLayer& l = c.layers[static_cast<std::size_t>(i)];
        const std::string at = "[" + std::to_string(i) + "]";
        for (const Result& v : {Result{"crU", l.crU}, {"crS", l.crS}, {"tcS", l.tcS}, {"tcE", l.tcE}, {"tpS", l.tpS},
                                {"tpE", l.tpE}, {"breakS", l.breakS}, {"pullS", l.pullS}, {"breakE", l.breakE},
                                {"pullE", l.pullE}})
            r.push_back({"connection " + v.name + at, v.value});
    }
    for (int view : {connection::kBulgingStatic, connection::kBulgingSeismic}) {
        const connection::BulgingResults b = connection::ComputeBulging(app, view);
        for (std::size_t i = 0; i < b.rows.size(); ++i) {
            const std::string at = "[" + std::to_string(view) + "][" + std::to_string(i) + "]";
            r.push_back({"bulging vu" + at, b.rows[i].vu});
            r.push_back({"bulging vuService" + at, b.rows[i].vuService});
            r.push_back({"bulging fsVu" + at, b.rows[i].fsVu});
            r.push_back({"bulging fsVuService" + at, b.rows[i].fsVuService});
        }
    }
    return r;
}

// Enters the curves in the given units, runs in SI (the run and its
// screens then speak one unit) and returns every result.
std::vector<Result> RunWithCurvesEnteredIn(int units)
{
    CQzApp& app = theApp();
    app.ResetToDefaults();
    CStartRun run(app);
    UseNcmaWall(app, run);
    EnterCurves(app, units);
    app.m_unitSystem = UNITS_SI;
    fw::RegisterDialog(CStartRun::kAnalysisResults, [](fw::DialogArgs&) { return fw::IDOK; });
    S().ClearRecord();
    S().AllowUnscripted(true); // the run's notes answered by default
    run.OnRun();
    S().AllowUnscripted(false);
    fw::RegisterDialog(CStartRun::kAnalysisResults, {});
    EXPECT_EQ(app.m_resultsAvailable, 1) << "the run did not complete";
    for (const std::string& text : S().MessageTexts()) ADD_FAILURE() << "the run said: " << text;
    return ResultsOf(app);
}

TEST(NcmaCurvesInBothUnits, SameCurveSameResults)
{
    const std::vector<Result> si = RunWithCurvesEnteredIn(UNITS_SI);
    const std::vector<Result> imperial = RunWithCurvesEnteredIn(UNITS_IMPERIAL);
    ASSERT_EQ(si.size(), imperial.size());
    ASSERT_GT(si.size(), 100u);
    for (std::size_t k = 0; k < si.size(); ++k) {
        // The typed values pass through single precision: 685.190 lb/ft is
        // 10.0000000356 kN/m.
        EXPECT_NEAR(imperial[k].value, si[k].value, 1e-6 * std::max(1.0, std::fabs(si[k].value))) << si[k].name;
    }

    // The lowest layer (41.0 kN/m) lies beyond the last given weight: each
    // curve holds its last value, 26 and 18 kN/m, 60 and 40 kN/m.
    const double w0 = 24.0 * 5.7 * 0.3;
    auto at = [&](const std::string& name) {
        for (const Result& r : si)
            if (r.name == name) return r.value;
        ADD_FAILURE() << "no " << name;
        return 0.0;
    };
    EXPECT_NEAR(at("bulgBlockWeight[0]"), w0, 1e-9);
    EXPECT_NEAR(at("layerCRuAnl[0]"), 26.0, 1e-9);
    EXPECT_NEAR(at("layerCRsAnl[0]"), 18.0, 1e-9);
    EXPECT_NEAR(at("bulgUltCapacity[0]"), 60.0, 1e-9);
    EXPECT_NEAR(at("bulgServCapacity[0]"), 40.0, 1e-9);
    // The top layer (3.7 m of blocks, 26.64 kN/m) lies between the points:
    // 20 + 16.64 / 20 x 6 = 24.992 kN/m; 20 + 26.64 / 30 x 40 = 55.52 kN/m.
    EXPECT_NEAR(at("layerCRuAnl[4]"), 24.992, 1e-9);
    EXPECT_NEAR(at("bulgUltCapacity[4]"), 55.52, 1e-9);
}

} // namespace
