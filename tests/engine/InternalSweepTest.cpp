// Every structure kind under every method with every reinforcement family,
// every load switched on, static and seismic, through the internal steps of
// an ANALYSIS run and of a DESIGN run with the optimal-spacing layout: no
// value that is not a finite number is stored, and running the same steps
// again gives the same numbers bit for bit (no pass feeds on its own
// results).

#include "EngineFixture.h"
#include "InternalRun.h"
#include "SweepCases.h"

#include <cmath>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

// Drives the engine's internal steps directly, setting its pass flags by hand. RunAnalysis and
// RunDesign each leave their results in app and engine, and Results flattens these into one vector
// that two runs can be compared by.
class InternalSweepTest : public EngineTest {
protected:
    void RunAnalysis()
    {
        RunInternalAnalysis(engine, app);
        // Repeats the internal step with the analysis flag up. Under Coherent Gravity option A
        // this is the pass that divides Tmax by 1 - 2e/L. The flag goes down again so that a
        // repeated run starts from the same state.
        engine.m_analysisInternalPass = 1;
        engine.ComputeInternalStability();
        engine.m_analysisInternalPass = 0;
        // Tmax has to come first here, because the connection loads are taken as a share of it.
        if (app.m_designMethod == METHOD_FHWA_NHI_10_024) {
            engine.m_trafficPass = 1;
            engine.ComputeInternalStability();
            engine.CheckPullout();
            engine.ComputeConnectionLoads();
            engine.m_trafficPass = 0;
        }
    }

    // The internal steps of a DESIGN run after the optimal-spacing layout.
    void RunDesign()
    {
        // The pass without live load supplies the Tmax used for pullout.
        engine.m_excludeLivePass = 1;
        engine.ComputeInternalStability();
        engine.m_excludeLivePass = 0;
        // The wall model is rebuilt after each change of the flag. Without the second rebuild the
        // steps below would go on with the unfactored model.
        if (app.m_designMethod == METHOD_AASHTO_2017) {
            engine.m_unfactoredModel = 1;
            engine.PrepareWallModel();
            engine.ComputeInternalStability();
            engine.m_unfactoredModel = 0;
            engine.PrepareWallModel();
        }
        engine.ComputeInternalStability();
        // Both pullout passes run, flag up and then down; where they write the same field, the
        // second one's value is what Results reads.
        engine.m_pulloutPassFlag = 1;
        engine.ComputePulloutResistance();
        engine.m_pulloutPassFlag = 0;
        engine.ComputePulloutResistance();
        // Unlike the pass flags, the phase is not put back at the end of this run.
        engine.m_enginePhase = 1;
        engine.m_excludeLivePass = 1;
        engine.ComputeInternalStabilitySeismic();
        engine.m_excludeLivePass = 0;
        engine.ComputeInternalStabilitySeismic();
        engine.m_pulloutPassFlag = 1;
        engine.ComputePulloutResistanceSeismic();
        engine.m_pulloutPassFlag = 0;
        engine.ComputePulloutResistanceSeismic();
        engine.ComputeConnectionLoads();
    }

    // Every result of the internal steps, layer by layer and level by level.
    std::vector<double> Results() const
    {
        const int n = engine.LayerCount();
        std::vector<double> v;
        // The order here fixes the index printed on a failure: blocks of n values, one per array.
        // With n = 8, value 43 = 5 x 8 + 3 is m_layerRc[3].
        const double* perLayer[] = {
            app.m_tmaxDesign, app.m_tmaxAnalysis, app.m_tmaxPulloutDesign, app.m_tmaxPulloutAnalysis,
            app.m_layerLtds, app.m_layerRc, app.m_layerSh, app.m_layerSpecCdrStatic, app.m_intRatioStatic,
            app.m_intRatioFactored, app.m_layerFaceX, app.m_layerFailureX, app.m_pulloutLeRequiredStatic,
            app.m_pulloutLeRequiredSeismic, app.m_globalPulloutStatic, app.m_globalPulloutSeismic,
            app.m_pulloutPrStatic, app.m_pulloutPrSeismic, app.m_pulloutCdrStaticAnalysis,
            app.m_pulloutCdrSeismicAnalysis, app.m_tmdAnalysis, app.m_tTotalSeismicA,
            app.m_strengthCdrSeismicAnalysis, app.m_seisIntValueE, app.m_connForceAnalysis,
            app.m_connForceAnalysisSeis, app.m_connForceDesign, app.m_connForceDesignSeis, app.m_seisDynIncrement,
            app.m_seisStrengthRatio, app.m_stiffDtmax, app.m_stiffSLocal, app.m_cgmLevelForce,
            app.m_bulgBlockWeight, engine.m_layerTmax};
        for (const double* a : perLayer)
            for (int i = 0; i < n; ++i) v.push_back(a[i]);
        const double* perLevel[] = {app.m_tributaryZ, app.m_intLevelValueA, app.m_intLevelValueB,
                                    app.m_intLevelValueC, app.m_intSigmaH, engine.m_facingStressLevels};
        // n layers have n + 1 levels, so k runs up to and including n.
        for (const double* a : perLevel)
            for (int k = 0; k <= n; ++k) v.push_back(a[k]);
        for (int j = 0; j < 8; ++j) {
            v.push_back(app.m_kProfileDepth[j]);
            v.push_back(app.m_kProfileDepth2[j]);
        }
        for (double x : {app.m_ksii, app.m_kaInternal, app.m_intScalarA, app.m_intScalarB, app.m_seisIntScalar,
                         app.m_cgmScalarA, app.m_cgmScalarB, app.m_stiffPhiGlobal, app.m_stiffPhiFb,
                         app.m_barrierTStrength[0], app.m_barrierTStrength[1], app.m_barrierTConnection[0],
                         app.m_barrierTConnection[1]})
            v.push_back(x);
        return v;
    }
};

TEST_F(InternalSweepTest, EveryKindMethodAndFamilyStaysFiniteAndRepeats)
{
    // Loads and seismic input are set once, ahead of the sweep; each case then sets up its own run
    // on top.
    UseLevelWall();
    LoadEverything(app);
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.3;
    ForEachSweepCase(app, [&](const SweepCase& c) {
        // Eight layers from 0.3 m up at 0.6 m spacing, 3.5 m long: the top one lies at 0.3 + 7 x
        // 0.6 = 4.5 m, inside the 5 m wall.
        PrepareRun(engine, app, {c.mode, c.method, 8, 0.3, 0.6, 3.5});
        for (int i = 0; i < 8; ++i) app.m_metalLayerShAnl[i] = 0.75;
        // Kept outside the repeat loop so both runs start from one layout. It can change the
        // number of layers, which is why Results asks the engine for the count.
        if (c.mode == MODE_DESIGN) engine.DesignOptimalSpacingLayout();
        std::vector<double> first;
        for (int repeat = 0; repeat < 2; ++repeat) {
            if (c.mode == MODE_ANALYSIS) RunAnalysis();
            else RunDesign();
            const std::vector<double> v = Results();
            if (repeat == 0) {
                first = v;
                // Checking the first run is enough, since the second must equal it. ADD_FAILURE
                // does not stop the test, so the remaining values and cases are still checked.
                for (size_t k = 0; k < v.size(); ++k)
                    if (!std::isfinite(v[k])) ADD_FAILURE() << c.where << ": value " << k << " = " << v[k];
            } else if (v != first) {
                // The comparison has no tolerance and also fails on a different length. A NaN is
                // unequal to itself, so a case that stores one is reported here as well.
                ADD_FAILURE() << c.where << ": a second run gives other numbers";
            }
        }
    });
}

} // namespace
} // namespace kolv::test
