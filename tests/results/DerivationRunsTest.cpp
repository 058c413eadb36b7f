// The derivations on whole runs of a small wall: every mode, reinforcement
// kind, method (with NCMA), static and seismic, in SI and Imperial units.
// The run calls them before its results screen; what they leave must be
// finite, the marks 0 or 1, and the required values those of the method.

#include "manager/run/RunFixture.h"

#include "results/AnalysisResults.h"
#include "results/ResultRules.h"
#include "state/StateGlobalResults.h"

#include <cmath>

namespace kolv::test {
namespace {

// These tests carry a small wall through whole runs and check what the derivations leave in the
// application state. Each one sets up the quiet wall, changes the method, reinforcement or
// seismicity, calls OnRun and then reads the state layer by layer. The first sweeps the
// combinations for finite values and the right requirements, the second checks the strain against
// a hand formula, and the third compares columns read from the state with freshly derived ones. A
// results screen recorded by the fixture is the sign that a run got through.
class DerivationRunsTest : public RunTest {};

struct Project {
    int mode, kind, method;
    bool seismic, imperial;
};

// Builds the label that a failure inside the sweep is reported under, since the loop itself does
// not tell which combination was running.
std::string Describe(const Project& p)
{
    return std::string(p.mode == MODE_DESIGN ? "DESIGN" : "ANALYSIS") + " kind " + std::to_string(p.kind) +
           " method " + std::to_string(p.method) + (p.seismic ? " seismic" : " static") +
           (p.imperial ? " Imperial" : " SI");
}

TEST_F(DerivationRunsTest, EveryModeKindAndMethodLeavesFiniteResults)
{
    S().AllowUnscripted(true); // messages of the run take their default answers
    std::vector<Project> projects;
    // The seismic flag is passed twice, so static projects run in SI and seismic ones in Imperial
    // units. That keeps the sweep at 2 x 2 x 5 x 2 = 40 projects instead of 80.
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP})
            for (int method : {METHOD_AASHTO_98, METHOD_NCMA_1997, METHOD_AASHTO_2007, METHOD_AASHTO_2017,
                               METHOD_STIFFNESS_2020})
                for (bool seismic : {false, true}) projects.push_back({mode, kind, method, seismic, seismic});
    int reached = 0;
    for (const Project& p : projects) {
        SCOPED_TRACE(Describe(p));
        // The projects share one state. Without the reset, the block facing or the seismic
        // coefficient of one would carry over into the next; the wall has to be set up after it.
        app.ResetToDefaults();
        UseQuietWall(p.mode);
        app.m_reinforcementKind = p.kind;
        // The run holds its own choice of reinforcement and method beside the state's, so both are
        // set to the same value.
        run.m_reinforcementChoice = p.kind;
        app.m_designMethod = p.method;
        run.m_methodChoice = p.method;
        app.m_ncmaActive = p.method == METHOD_NCMA_1997 ? 1 : 0;
        if (p.method == METHOD_NCMA_1997) {
            // DESIGN and ANALYSIS have separate facing fields; setting both serves either mode.
            app.m_facingType = app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        }
        app.m_seismicNotApplicable = p.seismic ? 0 : 1;
        if (p.seismic) app.m_seismicA = 0.2;
        app.m_unitSystem = p.imperial ? UNITS_IMPERIAL : UNITS_SI;
        // Screens add up over the runs, so the list is emptied for the count of 1 below to mean
        // this run.
        m_screens.clear();
        run.OnRun();
        // NCMA takes no metal reinforcement: the run refuses and says why.
        if (p.method == METHOD_NCMA_1997 && p.kind == REINF_METAL_STRIP) {
            // A refused run opens no results screen and is left out of the count of projects
            // reached.
            EXPECT_TRUE(m_screens.empty());
            continue;
        }
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        ++reached;
        const int n = app.m_layoutLayerCount;
        ASSERT_GT(n, 0);
        for (int i = 0; i < n; ++i) {
            if (p.mode == MODE_DESIGN) {
                // Despite the names, 1 means that the criterion is met and 0 that it is not.
                const int marks[5] = {app.m_designFailConnection[i], app.m_designFailStrength[i],
                                      app.m_designFailPullout[i], app.m_designFailSliding[i],
                                      app.m_designFailEccentricity[i]};
                for (int m : marks) EXPECT_TRUE(m == 0 || m == 1) << i;
                // Rows 0 to 2 belong to the connection (pullout, break, available strength), 3 to
                // strength, 4 to pullout, 5 to sliding and 6 to eccentricity. Both tables are
                // filled whether or not the project is seismic.
                for (int r = 0; r < 7; ++r) {
                    EXPECT_TRUE(std::isfinite(app.m_requiredValueStatic[r][i])) << r << " " << i;
                    EXPECT_TRUE(std::isfinite(app.m_requiredValueSeismic[r][i])) << r << " " << i;
                }
                for (double v : {app.m_dsnConnCdrBreakStatic[i], app.m_dsnConnCdrBreakSeismic[i],
                                 app.m_dsnConnCdrPullStatic[i], app.m_dsnConnCdrPullSeismic[i],
                                 app.m_dsnConnCdrTavailStatic[i], app.m_dsnConnCdrTavailSeismic[i],
                                 app.m_hingeSigmaDsn[i], app.m_hingeHeightDsn[i]})
                    EXPECT_TRUE(std::isfinite(v)) << i;
                // The method's own requirements.
                const bool lrfd = IsLrfdMethod(p.method);
                EXPECT_EQ(app.m_requiredValueStatic[4][i], lrfd ? app.m_cdrPullout : app.m_fsPullout);
                // Safety factor methods reduce the seismic requirement by a percentage, for
                // example 1.5 x 75 / 100 = 1.125; LRFD methods ask for the full ratio.
                EXPECT_EQ(app.m_requiredValueSeismic[5][i],
                          lrfd ? app.m_cdrSliding : app.m_fsSliding * app.m_seismicFsSlidingPercent / 100.0);
                // LRFD asks for a ratio of 1. Otherwise a geogrid takes the safety factor of type
                // 1, and a strip the inverse of its strength factor: 0.5 would ask for 2.
                const double strength = lrfd                        ? 1.0
                                        : p.kind == REINF_GEOGRID ? app.m_geosynFs[0]
                                                                  : 1.0 / app.m_metalStrengthFactorStrips;
                EXPECT_DOUBLE_EQ(app.m_requiredValueStatic[3][i], strength);
                if (p.kind == REINF_METAL_STRIP) {
                    // Metal has no connection pullout criterion. The value passed the finite check
                    // above as well, so the mark for an unbounded ratio has to be a finite number,
                    // not infinity.
                    EXPECT_EQ(app.m_dsnConnCdrPullStatic[i], results::kUnboundedRatio);
                }
            } else {
                for (double v : {app.m_strainStatic[i], app.m_strainSeismic[i], app.m_sumPulloutCdrStatic[i],
                                 app.m_sumConnCdrBreakStatic[i], app.m_sumConnCdrStrengthSeismic[i]})
                    EXPECT_TRUE(std::isfinite(v)) << i;
                if (p.kind == REINF_METAL_STRIP) {
                    // Metal has no strain under any method, the stiffness method included.
                    EXPECT_EQ(app.m_strainStatic[i], 0.0) << i;
                }
            }
        }
        if (p.mode == MODE_DESIGN) {
            // Entry 101 is the last of the global results, so this shows that a DESIGN run clears
            // them to the end.
            EXPECT_EQ(app.m_globalStatusStatic[101], GLOBAL_STATUS_CLEARED);
        }
    }
    // Of the 40 projects, NCMA with metal strips is refused in 2 modes x 2 seismic settings, which
    // leaves 36. The count also catches a sweep that skips projects.
    EXPECT_EQ(reached, 36);
}

TEST_F(DerivationRunsTest, StiffnessStrainOfAGeogridAnalysis)
{
    // The quiet wall under the stiffness method: J2 = 1000 kN/m, phi_sf 1,
    // so the strain in percent is a tenth of the first-pass Tmax in kN/m.
    UseQuietWall(MODE_ANALYSIS);
    app.m_designMethod = METHOD_STIFFNESS_2020;
    run.m_methodChoice = METHOD_STIFFNESS_2020;
    // The stiffness belongs to type 1, slot 0. Strain = T x 100 / (1 x 1000), so 20 kN/m would
    // give 2 %.
    app.m_geosynJ2[0] = 1000.0;
    app.m_phiSf = 1.0;
    S().AllowUnscripted(true);
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    for (int i = 0; i < app.m_layoutLayerCount; ++i) {
        // Without this check, a Tmax of 0 would satisfy the strain comparison below with 0 = 0.
        EXPECT_GT(app.m_tmaxAnalysisFirstPass[i], 0.0) << i;
        EXPECT_NEAR(app.m_strainStatic[i], app.m_tmaxAnalysisFirstPass[i] / 10.0, 1e-12) << i;
    }
}

} // namespace
} // namespace kolv::test

namespace kolv::test {
namespace {

TEST_F(DerivationRunsTest, ColumnsReadBackEqualTheDerivedOnes)
{
    // Geogrid with blocks (connection columns) and steel strips with panels
    // (no connection pullout), seismic ANALYSIS under AASHTO 2007.
    for (int kind : {REINF_GEOGRID, REINF_METAL_STRIP}) {
        SCOPED_TRACE(kind);
        app.ResetToDefaults();
        UseQuietWall(MODE_ANALYSIS);
        app.m_reinforcementKind = kind;
        run.m_reinforcementChoice = kind;
        app.m_designMethod = METHOD_AASHTO_2007;
        run.m_methodChoice = METHOD_AASHTO_2007;
        // The facing decides whether there is a connection pullout column to compare, so each kind
        // gets the facing that goes with it.
        app.m_facingTypeAnl = kind == REINF_GEOGRID ? FACING_MODULAR_BLOCKS : FACING_SEGMENTAL_PANELS;
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        S().AllowUnscripted(true);
        run.OnRun();
        // Both sets come from the state of the same run: one is derived anew, the other read from
        // the stored members.
        const results::AnalysisResults derived = results::DeriveAnalysisResults(app);
        const engine::AnalysisScreenValues read = results::AnalysisColumnsOf(app);
        // With no layers the loop would compare nothing and the test would pass.
        ASSERT_GT(read.m_nLayers, 0);
        for (int i = 0; i < read.m_nLayers; ++i) {
            const auto& d = derived.columns;
            // The comparison is exact, so storing a column and reading it back may not round or
            // convert it.
            EXPECT_EQ(read.m_colPulloutSeismic[i], d.m_colPulloutSeismic[i]);
            EXPECT_EQ(read.m_colSlidingStatic[i], d.m_colSlidingStatic[i]);
            EXPECT_EQ(read.m_colEccSeismic[i], d.m_colEccSeismic[i]);
            EXPECT_EQ(read.m_colStrengthSeismic[i], d.m_colStrengthSeismic[i]);
            EXPECT_EQ(read.m_colConnBreakStatic[i], d.m_colConnBreakStatic[i]);
            EXPECT_EQ(read.m_colConnStrengthSeismic[i], d.m_colConnStrengthSeismic[i]);
            // For strips the column read back holds the unbounded mark, whatever the derivation
            // has in its own pullout column.
            const double pull = kind == REINF_GEOGRID ? d.m_colConnPullStatic[i] : results::kUnboundedRatio;
            EXPECT_EQ(read.m_colConnPullStatic[i], pull);
        }
    }
}

} // namespace
} // namespace kolv::test
