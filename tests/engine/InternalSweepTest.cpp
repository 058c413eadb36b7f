// Every structure kind under every method with every reinforcement family,
// every load switched on, static and seismic, through the internal steps of
// an ANALYSIS run and of a DESIGN run with the optimal-spacing layout: no
// value that is not a finite number is stored, and running the same steps
// again gives the same numbers bit for bit (no pass feeds on its own
// results).

#include "EngineFixture.h"
#include "InternalRun.h"

#include <cmath>
#include <string>
#include <vector>

namespace kolv::test {
namespace {

struct KindCase {
    const char* name;
    int geometryKind;
    int structureKind;
};

constexpr KindCase kKinds[] = {
    {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT},
    {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT},
    {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED},
    {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL},
    {"back-to-back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK},
};

struct FamilyCase {
    const char* name;
    int kind;
    int internalMethod;
};

constexpr FamilyCase kFamilies[] = {
    {"geogrid", REINF_GEOGRID, INTERNAL_SIMPLIFIED},
    {"geotextile", REINF_GEOTEXTILE, INTERNAL_SIMPLIFIED},
    {"metal mat", REINF_METAL_MAT, INTERNAL_SIMPLIFIED},
    {"metal strip", REINF_METAL_STRIP, INTERNAL_SIMPLIFIED},
    {"metal strip, coherent gravity", REINF_METAL_STRIP, INTERNAL_COHERENT_GRAVITY},
};

class InternalSweepTest : public EngineTest {
protected:
    // Every load on, a battered face, a backslope, water, a bench.
    void LoadEverything()
    {
        app.m_hasStripLoad = app.m_superHasStripLoad = app.m_trapHasStripLoad = app.m_b2bHasStripLoad = 1;
        app.m_hasIsolatedLoad = app.m_superHasIsolatedLoad = app.m_trapHasIsolatedLoad = app.m_b2bHasIsolatedLoad = 1;
        app.m_hasPointLoad = app.m_superHasPointLoad = app.m_trapHasPointLoad = app.m_b2bHasPointLoad = 1;
        app.m_hasHorizontalLoad = app.m_superHasHorizontalLoad = app.m_trapHasHorizontalLoad = 1;
        app.m_b2bHasHorizontalLoad = app.m_abutHasHorizontalLoad = 1;
        app.m_stripD[0] = 0.8;
        app.m_stripY[0] = 0.5;
        app.m_stripPvDead[0] = 40.0;
        app.m_stripD[1] = 3.9;
        app.m_stripPvDead[1] = 20.0;
        app.m_isoD[1] = 1.0;
        app.m_isoY[1] = 0.7;
        app.m_isoPvLive[1] = 15.0;
        app.m_pointD = 1.6;
        app.m_horizLb[1] = 4.5;
        app.m_horizPh[1] = 8.0;
        app.m_liveSurcharge = app.m_superLiveSurcharge = app.m_trapLiveSurcharge = app.m_b2bLiveSurcharge = 12.0;
        app.m_abutLiveSurcharge = 12.0;
        app.m_deadSurcharge = 5.0;
        app.m_batter = 4.0;
        app.m_backslope = 15.0;
        app.m_backslopeRise = 1.0;
        app.m_superBackslope2 = 20.0;
        app.m_superBackslopeRise2 = 0.3;
        app.m_embedmentE1 = 0.2;
        app.m_waterExists = 1;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.0;
        app.m_facingTypeAnl = app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_barrierKind = BARRIER_TRAFFIC;
        app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
        app.m_optimalSpacingD1 = 0.3;
        app.m_optimalSpacingDmin = 0.3;
        app.m_optimalSpacingDmax = 0.9;
        app.m_metalD1Mats = app.m_metalD1Strips = 0.3;
        app.m_metalSvMats = app.m_metalSvStrips = 0.6;
    }

    void RunAnalysis()
    {
        RunInternalAnalysis(engine, app);
        engine.m_analysisInternalPass = 1;
        engine.ComputeInternalStability();
        engine.m_analysisInternalPass = 0;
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
        engine.m_excludeLivePass = 1;
        engine.ComputeInternalStability();
        engine.m_excludeLivePass = 0;
        if (app.m_designMethod == METHOD_AASHTO_2017) {
            engine.m_unfactoredModel = 1;
            engine.PrepareWallModel();
            engine.ComputeInternalStability();
            engine.m_unfactoredModel = 0;
            engine.PrepareWallModel();
        }
        engine.ComputeInternalStability();
        engine.m_pulloutPassFlag = 1;
        engine.ComputePulloutResistance();
        engine.m_pulloutPassFlag = 0;
        engine.ComputePulloutResistance();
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
    UseLevelWall();
    LoadEverything();
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.3;
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN}) {
        for (const KindCase& kind : kKinds) {
            for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method) {
                for (const FamilyCase& family : kFamilies) {
                    // NCMA with metal stops a DESIGN run at its layout (Error 613).
                    if (mode == MODE_DESIGN && method == METHOD_NCMA_1997 && IsMetalReinforcement(family.kind))
                        continue;
                    const std::string where = std::string(mode == MODE_ANALYSIS ? "analysis " : "design ") +
                                              kind.name + " method " + std::to_string(method) + " " + family.name;
                    app.m_geometryKind = kind.geometryKind;
                    app.m_structureKind = kind.structureKind;
                    app.m_reinforcementKind = family.kind;
                    app.m_internalMethod = family.internalMethod;
                    PrepareRun(engine, app, {mode, method, 8, 0.3, 0.6, 3.5});
                    for (int i = 0; i < 8; ++i) app.m_metalLayerShAnl[i] = 0.75;
                    if (mode == MODE_DESIGN) engine.DesignOptimalSpacingLayout();
                    std::vector<double> first;
                    for (int repeat = 0; repeat < 2; ++repeat) {
                        if (mode == MODE_ANALYSIS) RunAnalysis();
                        else RunDesign();
                        const std::vector<double> v = Results();
                        if (repeat == 0) {
                            first = v;
                            for (size_t k = 0; k < v.size(); ++k)
                                if (!std::isfinite(v[k])) ADD_FAILURE() << where << ": value " << k << " = " << v[k];
                        } else if (v != first) {
                            ADD_FAILURE() << where << ": a second run gives other numbers";
                        }
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace kolv::test
