// The drivers of a run: a project opened from its file and run as the user
// runs it leaves the state the engine leaves when its operations are called
// directly in the order of the run; the default interaction coefficients,
// the back-to-back cap, the pre-passes of the factored methods, the Coherent
// Gravity levels and the bound of the re-check loop.

#include "manager/run/RunFixture.h"

#include "engine/CStartEngine.h"
#include "engine/InteractionValues.h"
#include "projectfile/ProjectFile.h"

#include <cmath>

namespace kolv::test {
namespace {

using fw::headless::Driver;
using kolv::file::LoadProjectBytes;
using kolv::file::WriteProjectBytes;

// ---- The engine called directly, step by step, as the run calls it for a
// simple wall with user interaction values (no Coherent Gravity, no NCMA):
// DESIGN under an allowable-stress method, ANALYSIS under any method.

void ReferencePreliminary(CStartRun& e, CQzApp& a)
{
    for (int f = 0; f < 4; ++f) a.m_moWedgeFlag[f] = 0;
    a.m_useEquivalentBackslopeI = 0;
    a.m_waterInRun = a.m_waterExists == 1 ? 1 : 0;
    a.m_kaRootTerm = 1.0;
    e.PrepareWallModel();
}

void ReferenceLayers(CStartRun& e, CQzApp& a, int n, const double* z, const double* given)
{
    e.m_runLayerCount = n;
    a.m_layoutLayerCount = n;
    a.m_layoutSpacing = e.m_runSpacing;
    for (int i = 0; i < n; ++i) {
        e.m_runElevation[i] = z[i];
        if (given) e.m_runLength[i] = given[i];
        a.m_layoutElevation[i] = z[i];
        a.m_layoutGivenLength[i] = e.m_runLength[i];
    }
}

void ReferenceAnalysis(CStartRun& e, CQzApp& a)
{
    const bool seismic = a.m_seismicNotApplicable == 0;
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    ReferencePreliminary(e, a);
    const int n = metal ? a.m_metalLayerCountAnl : a.m_geoLayerCountAnl;
    ReferenceLayers(e, a, n, metal ? a.m_metalLayerElevationAnl : a.m_geoLayerElevationAnl,
                    metal ? a.m_metalLayerLengthAnl : a.m_geoLayerLengthAnl);
    e.m_aborted = 0;
    e.m_trafficPass = 0;
    e.m_stripLiveLoad = 0;
    a.m_intPassFlagA = 0;
    a.m_intPassFlagB = 222;
    // The driver.
    a.m_outsideRun = 0;
    e.m_lengthAtHalfDistance = 0;
    const double* G = metal ? a.m_metalLayerLengthAnl : a.m_geoLayerLengthAnl;
    a.m_layoutRefLength = a.m_layoutUniformLength = G[0];
    for (int i = 0; i < n; ++i) a.m_layoutLength[i] = G[i];
    // The unfactored pre-passes of the factored methods.
    const int method = a.m_designMethod;
    const bool m56 = method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020;
    if (IsLrfdMethod(method)) {
        a.m_designMethod = METHOD_AASHTO_2002;
        e.PrepareWallModel();
        e.CheckBearingCapacity(0);
        if (seismic) {
            const double A = a.m_seismicA;
            if (a.m_seismicSpec == SEISMIC_AASHTO_2008_2010) a.m_seismicA = a.m_pga2008 * a.m_fpga2008;
            if (a.m_seismicSpec == SEISMIC_AASHTO_2017_2020) a.m_seismicA = a.m_pga2020 * a.m_fpga2020;
            e.CheckBearingCapacitySeismic();
            a.m_seismicA = A;
        }
        a.m_designMethod = method;
        e.PrepareWallModel();
        if (m56) {
            e.m_unfactoredPassMark = 2020;
            e.SaveOrRestoreFactors(0);
            e.PrepareWallModel();
            e.CheckBearingCapacity(0);
            e.CheckBearingCapacitySeismic();
            e.SaveOrRestoreFactors(1);
            e.m_unfactoredPassMark = 0;
            e.PrepareWallModel();
        }
    }
    e.CheckBearingCapacity(0);
    if (seismic) e.CheckBearingCapacitySeismic();
    e.CheckDirectSliding();
    if (seismic) e.CheckDirectSlidingSeismic();
    e.CheckEccentricity();
    if (seismic) e.CheckEccentricitySeismic();
    e.m_excludeLivePass = 1;
    e.m_analysisInternalPass = 1;
    e.m_internalPassOption = 1;
    e.ComputeInternalStability();
    e.m_analysisInternalPass = 0;
    e.m_excludeLivePass = 0;
    if (method == METHOD_AASHTO_2017 && seismic) {
        e.m_analysisInternalPass = 0; // Simplified
        e.m_unfactoredModel = 1;
        e.PrepareWallModel();
        e.ComputeInternalStability();
        e.m_unfactoredModel = 0;
        e.PrepareWallModel();
    } else {
        e.ComputeInternalStability();
        a.m_intPassFlagA = 0;
    }
    e.ComputeInternalStability();
    e.m_analysisInternalPass = 1;
    if (method == METHOD_STIFFNESS_2020) {
        e.m_internalPassOption = 0;
        e.ComputeInternalStability();
        e.m_internalPassOption = 1;
    }
    e.ComputeInternalStability();
    if (method == METHOD_AASHTO_2017 && !seismic)
        for (int i = 0; i < 100; ++i) a.m_intRatioSeismicPass[i] = a.m_intRatioStatic[i] * a.m_lfEvInternal;
    e.m_analysisInternalPass = 0;
    e.m_pulloutPassFlag = 1;
    e.ComputePulloutResistance();
    e.m_pulloutPassFlag = 0;
    e.ComputePulloutResistance();
    e.CheckPullout();
    e.m_enginePhase = 3;
    if (seismic) {
        e.m_excludeLivePass = 1;
        e.ComputeInternalStabilitySeismic();
        e.m_excludeLivePass = 0;
        e.ComputeInternalStabilitySeismic();
        e.m_pulloutPassFlag = 1;
        e.ComputePulloutResistanceSeismic();
        e.m_pulloutPassFlag = 0;
        e.ComputePulloutResistanceSeismic();
        e.CheckPulloutSeismic();
    }
    e.ApplyTrafficImpactLoads();
    e.m_enginePhase = 1;
    // The results screen has closed.
    a.m_resultsAvailable = 1;
    a.m_outsideRun = 1;
}

void ReferenceDesign(CStartRun& e, CQzApp& a)
{
    const bool seismic = a.m_seismicNotApplicable == 0;
    ReferencePreliminary(e, a);
    // Equal spacing by a given spacing.
    const bool metal = IsMetalReinforcement(a.m_reinforcementKind);
    const double sv = a.m_reinforcementKind == REINF_METAL_STRIP ? a.m_metalSvStrips : a.m_uniformSpacing;
    const double z0 = a.m_reinforcementKind == REINF_METAL_STRIP ? a.m_metalD1Strips : a.m_uniformBottomHeight;
    const int n = static_cast<int>(std::trunc((e.m_modelHeight - 0.05 - z0) / sv)) + 1;
    double z[100];
    for (int i = 0; i < n; ++i) z[i] = z0 + i * sv;
    e.m_runSpacing = sv;
    ReferenceLayers(e, a, n, z, nullptr);
    (void)metal;
    e.m_aborted = 0;
    e.m_resultsSuppressed = 0;
    // The driver.
    a.m_outsideRun = 0;
    e.m_lengthAtHalfDistance = 0;
    e.m_minLengthRatio = a.m_minLNormalized;
    e.DesignLengthForBearing(0);
    if (seismic) e.DesignLengthForBearingSeismic();
    e.m_enginePhase = 1;
    e.DesignLengthForSliding();
    if (seismic) e.DesignLengthForSlidingSeismic();
    e.DesignLengthForEccentricity();
    if (seismic) e.DesignLengthForEccentricitySeismic();
    e.m_excludeLivePass = 1;
    e.ComputeInternalStability();
    e.m_excludeLivePass = 0;
    e.ComputeInternalStability();
    e.m_pulloutPassFlag = 1;
    e.ComputePulloutResistance();
    e.m_pulloutPassFlag = 0;
    e.ComputePulloutResistance();
    if (seismic) {
        e.m_excludeLivePass = 1;
        e.ComputeInternalStabilitySeismic();
        e.m_excludeLivePass = 0;
        e.ComputeInternalStabilitySeismic();
        e.m_pulloutPassFlag = 1;
        e.ComputePulloutResistanceSeismic();
        e.m_pulloutPassFlag = 0;
        e.ComputePulloutResistanceSeismic();
    }
    e.ApplyTrafficImpactLoads();
    // One uniform length: the largest of every required length, of H times
    // the minimum ratio and of L min.
    e.m_requiredLength = 0.0;
    double B = std::max({0.0, a.m_reqLengthBearingStatic, a.m_reqLengthBearingSeismic, a.m_reqLengthSlidingStatic[0],
                         a.m_reqLengthSlidingSeismic[0], a.m_reqLengthEccStatic[0], a.m_reqLengthEccSeismic[0]});
    for (int i = 0; i < n; ++i) {
        double L = std::max({a.m_reqLengthSlidingStatic[i + 1], a.m_reqLengthSlidingSeismic[i + 1],
                             a.m_reqLengthEccStatic[i + 1], a.m_reqLengthEccSeismic[i + 1]});
        const double La = a.m_layerFailureX[i] - a.m_layerFaceX[i];
        L = std::max(L, std::max(a.m_pulloutLeRequiredStatic[i], a.m_minLe) + La);
        if (seismic) L = std::max(L, std::max(a.m_pulloutLeRequiredSeismic[i], a.m_minLe) + La);
        B = std::max(B, L);
    }
    B = std::max({B, e.m_modelHeight * a.m_minLNormalized, a.m_minL});
    a.m_layoutRefLength = a.m_layoutUniformLength = B;
    for (int i = 0; i < n; ++i) a.m_layoutLength[i] = B;
    // The re-check of the layout until no check asks for more.
    e.m_lengthenAgain = 1;
    while (e.m_lengthenAgain == 1) {
        if (e.m_requiredLength > B) {
            a.m_layoutRefLength = a.m_layoutUniformLength = e.m_requiredLength;
            for (int i = 0; i < n; ++i) a.m_layoutLength[i] = e.m_requiredLength;
        }
        e.m_lengthenAgain = 0;
        e.CheckBearingCapacity(0);
        if (seismic) e.CheckBearingCapacitySeismic();
        e.CheckDirectSliding();
        if (seismic) e.CheckDirectSlidingSeismic();
        e.CheckEccentricity();
        if (seismic) e.CheckEccentricitySeismic();
        e.CheckPullout();
        e.m_enginePhase = 2;
        if (seismic) {
            e.m_excludeLivePass = 1;
            e.ComputeInternalStabilitySeismic();
            e.m_excludeLivePass = 0;
            e.ComputeInternalStabilitySeismic();
            e.CheckPulloutSeismic();
        }
        e.m_enginePhase = 1;
    }
    a.m_resultsAvailable = 1;
    a.m_outsideRun = 1;
}

struct Project {
    const char* what;
    int mode;
    int reinforcement;
    bool seismic;
    int method = METHOD_AASHTO_2002;
};

class RunDriverTest : public RunTest {
protected:
    // The quiet wall of the kind, with a seismic coefficient where asked.
    void UseProject(const Project& p)
    {
        UseQuietWall(p.mode);
        app.m_reinforcementKind = run.m_reinforcementChoice = p.reinforcement;
        app.m_designMethod = run.m_methodChoice = p.method;
        app.m_seismicNotApplicable = p.seismic ? 0 : 1;
        app.m_seismicA = 0.2;
        app.m_metalSvStrips = 0.75;
        app.m_metalD1Strips = 0.375;
    }
};

// The first byte where two project files differ, for the failure message.
std::size_t FirstDifference(const std::string& x, const std::string& y)
{
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
    return i;
}

TEST_F(RunDriverTest, RunOfAnOpenedProjectEqualsTheEngineCalledInOrder)
{
    const Project projects[] = {
        {"ANALYSIS geogrid static", MODE_ANALYSIS, REINF_GEOGRID, false},
        {"ANALYSIS geogrid seismic", MODE_ANALYSIS, REINF_GEOGRID, true},
        {"ANALYSIS steel strips static", MODE_ANALYSIS, REINF_METAL_STRIP, false},
        {"ANALYSIS steel strips seismic", MODE_ANALYSIS, REINF_METAL_STRIP, true},
        {"DESIGN geogrid static", MODE_DESIGN, REINF_GEOGRID, false},
        {"DESIGN geogrid seismic", MODE_DESIGN, REINF_GEOGRID, true},
        {"DESIGN steel strips static", MODE_DESIGN, REINF_METAL_STRIP, false},
        {"DESIGN steel strips seismic", MODE_DESIGN, REINF_METAL_STRIP, true},
        {"ANALYSIS geogrid static AASHTO 2007", MODE_ANALYSIS, REINF_GEOGRID, false, METHOD_AASHTO_2007},
        {"ANALYSIS steel strips seismic FHWA-NHI-10-024", MODE_ANALYSIS, REINF_METAL_STRIP, true,
         METHOD_FHWA_NHI_10_024},
        {"ANALYSIS geogrid seismic AASHTO 2017", MODE_ANALYSIS, REINF_GEOGRID, true, METHOD_AASHTO_2017},
        {"ANALYSIS steel strips static AASHTO 2017", MODE_ANALYSIS, REINF_METAL_STRIP, false, METHOD_AASHTO_2017},
        {"ANALYSIS geogrid static stiffness method", MODE_ANALYSIS, REINF_GEOGRID, false, METHOD_STIFFNESS_2020},
    };
    for (const Project& p : projects) {
        SCOPED_TRACE(p.what);
        app.ResetToDefaults();
        UseProject(p);
        // The project as a file, opened into the program's state and into
        // a second state for the direct calls.
        const std::string file = WriteProjectBytes(app);
        ASSERT_TRUE(LoadProjectBytes(app, file).ok());
        CQzApp reference = app;
        ASSERT_TRUE(LoadProjectBytes(reference, file).ok());

        TestRun r(app);
        r.m_methodChoice = app.m_designMethod;
        r.m_reinforcementChoice = app.m_reinforcementKind;
        m_screens.clear();
        r.OnRun();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        EXPECT_TRUE(S().Record().empty()) << "no message";

        CStartRun direct(reference);
        if (p.mode == MODE_ANALYSIS) ReferenceAnalysis(direct, reference);
        else ReferenceDesign(direct, reference);

        // The lengths are real lengths, and so is everything else the file holds.
        EXPECT_GT(app.m_layoutLength[0], 1.0);
        EXPECT_EQ(app.m_layoutLength[0], reference.m_layoutLength[0]);
        EXPECT_EQ(r.m_runLayerCount, direct.m_runLayerCount);
        const std::string ran = WriteProjectBytes(app);
        const std::string called = WriteProjectBytes(reference);
        EXPECT_TRUE(ran == called) << "first difference at byte " << FirstDifference(ran, called);
        for (int i = 0; i < r.m_runLayerCount; ++i) {
            EXPECT_EQ(r.m_layerTmax[i], direct.m_layerTmax[i]) << i;
            EXPECT_EQ(r.m_runLength[i], direct.m_runLength[i]) << i;
        }
    }
}

// Default interaction coefficients, the same in all five type slots; the run
// computes with them and the project keeps what the user gave.
TEST_F(RunDriverTest, DefaultInteractionCoefficients)
{
    using engine::InteractionValuesInForce;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    app.m_phiReinforced = 34.0;
    const double tan34 = std::tan(34.0 * 0.017453294444444444);

    // Geogrid under AASHTO 98: Cf 0.8, rho = atan(0.8 tan 34) = 28.35 degrees.
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_designMethod = METHOD_AASHTO_98;
    app.m_geosynFStarCoef[4] = 0.5;
    engine::InteractionValues v = InteractionValuesInForce(app, false);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(v.geosynAlpha[k], 0.8);
        EXPECT_EQ(v.geosynFStarCoef[k], 0.8);
        EXPECT_NEAR(v.geosynRho[k], 28.35, 0.01);
    }
    EXPECT_EQ(app.m_geosynFStarCoef[4], 0.5);
    // Under AASHTO 2002 Cf 0.667, in the ANALYSIS set as in the DESIGN one.
    app.m_designMethod = METHOD_AASHTO_2002;
    v = InteractionValuesInForce(app, true);
    EXPECT_EQ(v.geosynFStarCoef[4], 0.667);
    EXPECT_NEAR(v.geosynRho[4], std::atan(0.667 * tan34) / 0.017453294444444444, 1e-12);
    // Geotextile: alpha 0.6, Cf 0.667.
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    v = InteractionValuesInForce(app, false);
    EXPECT_EQ(v.geosynAlpha[2], 0.6);
    EXPECT_EQ(v.geosynFStarCoef[2], 0.667);

    // Mats t = 10 mm, St = 300 mm: F* top = 20 x 10 / 300 = 0.6667 -> 0.666,
    // at 6 m 0.3333 -> 0.333 (truncated, not rounded). 20 t / tan 34 = 296.5
    // is below St: rho top = T3(phi) = 34.0; 10 t / tan 34 = 148 < 300: 34.0.
    app.m_reinforcementKind = REINF_METAL_MAT;
    for (int k = 0; k < 5; ++k) {
        app.m_matThicknessT[k] = 10.0;
        app.m_matBarSpacingSt[k] = 300.0;
    }
    // St 200: 296.5 >= 200, rho top = T3(atan 1.0 / 0.017453294444) =
    // T3(44.99999985) = 44.999 (the angle factor takes pi as 3.141593).
    app.m_matBarSpacingSt[1] = 200.0;
    v = InteractionValuesInForce(app, false);
    EXPECT_DOUBLE_EQ(v.fStarTopMats[0], 0.666);
    EXPECT_DOUBLE_EQ(v.fStar6mMats[0], 0.333);
    EXPECT_DOUBLE_EQ(v.rhoTopMats[0], 34.0);
    EXPECT_DOUBLE_EQ(v.rhoTopMats[1], 44.999);
    EXPECT_DOUBLE_EQ(v.fStar6mMats[1], 0.5);
    EXPECT_DOUBLE_EQ(v.rho6mMats[1], 34.0); // 148 < 200
    EXPECT_EQ(v.metalAlpha[3], 1.0);

    // Ribbed strips, Cu 10: F0 = 1.2 + log10 10 = 2.2, capped at 2.0; rho top
    // = T3(atan 2 = 63.4349...) = 63.434; F* at 6 m = T3(tan 34 = 0.67451) = 0.674.
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_uniformityCu = 10.0;
    v = InteractionValuesInForce(app, true);
    EXPECT_DOUBLE_EQ(v.fStarTopRibbed[0], 2.0);
    EXPECT_DOUBLE_EQ(v.rhoTopRibbed[0], 63.434);
    EXPECT_DOUBLE_EQ(v.fStar6mRibbed[0], 0.674);
    EXPECT_DOUBLE_EQ(v.rho6mRibbed[0], 34.0);
    // Smooth strips: F* = T3(0.5 tan 34 = 0.33725) = 0.337, rho = T3(18.636) = 18.636.
    app.m_steelStripSurface = STEEL_STRIP_SMOOTH;
    v = InteractionValuesInForce(app, false);
    EXPECT_DOUBLE_EQ(v.fStarTopSmooth[0], 0.337);
    EXPECT_NEAR(v.rhoTopSmooth[0], 18.636, 1e-9);

    // The user's own values are those in force.
    app.m_interactionValueSource = INTERACTION_USER_VALUES;
    app.m_metalFStarTopSmooth[0] = 0.5;
    EXPECT_EQ(InteractionValuesInForce(app, false).fStarTopSmooth[0], 0.5);
}

TEST_F(RunDriverTest, BackToBackLayersCappedAtHalfTheDistance)
{
    // W = 8 m, layers that need more than 4 m (Le min 3.9 m plus the active
    // zone): every layer, the uniform length and both bearing base lengths
    // are 4 m.
    UseQuietWall(MODE_DESIGN);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 8.0;
    app.m_minLe = 3.9;
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    EXPECT_EQ(m_screens[0].args.Int("m_showSymmetryNote"), 1);
    for (int i = 0; i < run.m_runLayerCount; ++i) EXPECT_EQ(app.m_layoutLength[i], 4.0) << i;
    EXPECT_EQ(app.m_layoutUniformLength, 4.0);
    EXPECT_EQ(app.m_layoutRefLength, 4.0);
    EXPECT_EQ(app.m_bearingBaseLengthStatic, 4.0);
}

TEST_F(RunDriverTest, BackToBackWallsWithoutDistanceGiveNoLengths)
{
    // W = -10 m and W = 0 once ran through to the results screen after
    // message 3545, with every layer at W/2 (-5.00 m, 0.00 m), a bearing
    // stress of 1000 and a bearing Fs of 0. The run refuses them with the
    // distance named and leaves the lengths of the last run as they were.
    for (double W : {-10.0, 0.0}) {
        SCOPED_TRACE(W);
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_BACK_TO_BACK;
        app.m_b2bDistanceW = W;
        for (int i = 0; i < 100; ++i) app.m_layoutLength[i] = 3.3; // of an earlier run
        app.m_bearingFsStatic = 2.5;
        S().ClearRecord();
        m_screens.clear();
        std::string text;
        S().OnMessage(552, [&](Driver& d) {
            text = S().Record().back().text;
            d.Click(fw::IDOK);
        });
        run.OnRun();
        EXPECT_EQ(MessageNumbers(), std::vector<int>{552});
        EXPECT_NE(text.find("Distance between walls"), std::string::npos) << text;
        EXPECT_TRUE(m_screens.empty());
        for (int i = 0; i < run.m_runLayerCount; ++i) EXPECT_EQ(app.m_layoutLength[i], 3.3) << i;
        EXPECT_EQ(app.m_bearingFsStatic, 2.5);
    }
}

TEST_F(RunDriverTest, AnalysisOfBackToBackWallsTakesTheirLength)
{
    // b2b length 5 m, W 8 m: W/2 = 4 <= 5, the half-distance flag; every
    // given layer length becomes 5 m.
    UseQuietWall(MODE_ANALYSIS);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 8.0;
    app.m_b2bReinfLength = 5.0;
    app.m_seismicNotApplicable = 1;
    run.m_inputCheckFailed = 0;
    run.PrepareWallModel();
    run.SetUpRunLayout();
    run.RunAnalysis(0);
    EXPECT_EQ(run.m_lengthAtHalfDistance, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(app.m_geoLayerLengthAnl[i], 5.0) << i;
        EXPECT_EQ(app.m_layoutLength[i], 5.0) << i;
    }
}

TEST_F(RunDriverTest, PrePassesPutMethodSeismicCoefficientAndFactorsBack)
{
    for (int method : {METHOD_AASHTO_2007, METHOD_FHWA_NHI_10_024, METHOD_AASHTO_2017, METHOD_STIFFNESS_2020}) {
        SCOPED_TRACE(method);
        app.ResetToDefaults();
        UseQuietWall(MODE_ANALYSIS);
        app.m_designMethod = method;
        app.m_seismicNotApplicable = 0;
        app.m_seismicSpec = SEISMIC_AASHTO_2017_2020;
        app.m_seismicA = 0.123;
        app.m_lfEhStatic = 1.5;
        app.m_rfBearingStatic = 0.65;
        app.m_lfLsSeismic = 0.5;
        run.PrepareWallModel();
        run.SetUpRunLayout();
        run.RunAnalysis(0);
        EXPECT_EQ(app.m_designMethod, method);
        EXPECT_EQ(app.m_seismicA, 0.123);
        EXPECT_EQ(app.m_lfEhStatic, 1.5);
        EXPECT_EQ(app.m_rfBearingStatic, 0.65);
        EXPECT_EQ(app.m_lfLsSeismic, 0.5);
        EXPECT_EQ(run.m_unfactoredPassMark, 0);
        // The last pre-pass of methods 5 and 6 ran with every factor 1.0.
        if (method >= METHOD_AASHTO_2017) {
            EXPECT_EQ(run.m_savedFactors[22], 1.5); // m_lfEhStatic's slot
        }
    }
}

TEST_F(RunDriverTest, CoherentGravityLevelsFromTheBaseToTheTopLayer)
{
    // Steel strips under AASHTO 2007, Coherent Gravity, three layers: the
    // per-level loop fills levels 0 to 3; only level 3 gets the Meyerhof
    // 2020 values; the height of the run is back afterwards.
    UseQuietWall(MODE_ANALYSIS);
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    SetAnalysisLayout(3, 0.5, 1.5, 5.0);
    const double sentinel = -7.0;
    for (int k = 0; k < 101; ++k) {
        app.m_cgmMomentO[k] = app.m_cgmVertical[k] = sentinel;
        app.m_cgmBaseMomentO[k] = app.m_cgmBaseVertical[k] = sentinel;
    }
    run.PrepareWallModel();
    run.SetUpRunLayout();
    const double H0 = app.m_runHeight;
    run.RunAnalysis(0);
    for (int k = 0; k <= 3; ++k) {
        EXPECT_NE(app.m_cgmMomentO[k], sentinel) << k;
        EXPECT_NE(app.m_cgmVertical[k], sentinel) << k;
    }
    EXPECT_EQ(app.m_cgmMomentO[4], sentinel);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(app.m_cgmBaseVertical[k], sentinel) << k;
    EXPECT_NE(app.m_cgmBaseVertical[3], sentinel);
    // The wall above level 3 is lower than above the base: less weight.
    EXPECT_LT(app.m_cgmVertical[3], app.m_cgmVertical[0]);
    EXPECT_EQ(app.m_runHeight, H0);

    // The traffic pass leaves the levels alone.
    for (int k = 0; k < 101; ++k) app.m_cgmMomentO[k] = sentinel;
    run.RunAnalysis(1);
    EXPECT_EQ(app.m_cgmMomentO[0], sentinel);
    EXPECT_EQ(run.m_trafficPass, 0);
}

// A run with default interaction values computes with the defaults and
// leaves the user's values, which the project keeps, as they are. Ribbed
// strips, phi 34, Cu 10: F* 2.0 at the top, tan 34 = 0.674 at 6 m and
// below; rho 63.434 at the top, 34.0 at 6 m; linear between.
TEST_F(RunDriverTest, DefaultInteractionValuesAreComputedWithAndNotStored)
{
    UseQuietWall(MODE_ANALYSIS);
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_steelStripSurface = STEEL_STRIP_RIBBED;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_phiReinforced = 34.0;
    app.m_uniformityCu = 10.0;
    app.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
    SetAnalysisLayout(3, 0.5, 1.5, 5.0);
    for (int k = 0; k < 5; ++k) {
        app.m_metalFStarTopRibbedAnl[k] = app.m_metalFStar6mRibbedAnl[k] = 9.5;
        app.m_metalRhoTopRibbedAnl[k] = app.m_metalRho6mRibbedAnl[k] = 12.0;
        app.m_metalAlphaAnl[k] = 0.25;
    }
    run.PrepareWallModel();
    run.SetUpRunLayout();
    run.RunAnalysis(0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(app.m_metalFStarTopRibbedAnl[k], 9.5) << k;
        EXPECT_EQ(app.m_metalRho6mRibbedAnl[k], 12.0) << k;
        EXPECT_EQ(app.m_metalAlphaAnl[k], 0.25) << k;
    }
    ASSERT_EQ(run.m_runLayerCount, 3);
    for (int i = 0; i < 3; ++i) {
        const double z = run.m_modelHeight - run.m_runElevation[i]; // depth below the top, m
        ASSERT_LT(z, 6.0);
        EXPECT_NEAR(run.m_runFStar[i], 2.0 - (2.0 - 0.674) * z / 6.0, 1e-12) << i;
        EXPECT_EQ(run.m_runAlpha[i], 1.0) << i;
        EXPECT_NEAR(run.m_layerRho[i], 63.434 - (63.434 - 34.0) * z / 6.0, 1e-12) << i;
    }
}

TEST_F(RunDriverTest, RecheckLoopEndsAtItsBoundAndNamesTheShortLayers)
{
    // A seismic steel-strip wall whose seismic pullout asks for longer layers
    // in the re-check loop; with one pass allowed the loop stops while a
    // check still asks, and the layers it lengthened are named once.
    UseProject({"", MODE_DESIGN, REINF_METAL_STRIP, true});
    app.m_seismicA = 0.2;
    run.PrepareWallModel();
    run.SetUpRunLayout();
    run.RunDesign();
    const int freePasses = run.m_recheckPasses;
    ASSERT_GT(freePasses, 1) << "the wall must need a lengthening pass";
    EXPECT_EQ(run.BoundsReportText(), "");

    run.m_maxRecheckPasses = 1;
    run.PrepareWallModel();
    run.SetUpRunLayout();
    run.RunDesign();
    EXPECT_EQ(run.m_recheckPasses, 1);
    const std::string report = run.BoundsReportText();
    EXPECT_NE(report.find("stopped after 1 pass;"), std::string::npos) << report;
    EXPECT_NE(report.find("layer"), std::string::npos) << report;

    // Through the run: one plain warning, then the results.
    std::string shown;
    S().OnDialog("IDD_WARNING1", [&](Driver& d) {
        shown = d.Text(2001);
        d.Click(fw::IDOK);
    });
    run.OnRun();
    EXPECT_EQ(shown, report);
    EXPECT_EQ(m_screens.size(), 1u);
}

TEST_F(RunDriverTest, BoundsReportNamesEveryKindOfBoundOnce)
{
    UseQuietWall(MODE_DESIGN);
    run.m_runLayerCount = 6;
    run.m_pulloutSearchCapped[0] = 1;
    run.m_pulloutSearchCappedSeismic[1] = run.m_pulloutSearchCappedSeismic[4] = 1;
    run.m_seismicLengthCapped[5] = 1;
    run.m_cgmInfeasible[2] = 1;
    run.m_pulloutSearchCapped[7] = 1; // beyond the layout: not a layer of this run
    EXPECT_EQ(run.BoundsReportText(),
              "Some computations of this run reached their limits:\n"
              "- the pullout length search (static) stopped at 50 H: layer 1.\n"
              "- the pullout length search (seismic) stopped at 50 H: layers 2, 5.\n"
              "- the seismic pullout lengthening stopped at 50 H: layer 6.\n"
              "- Coherent Gravity: e/L of the wall above is 0.5 or more, no bearing width is left: layer 3.\n"
              "The values shown for these layers are limits, not solutions.  Review the layout before using the "
              "results.");
    // The 100-layer cap of an optimal-spacing layout counts only for one.
    run.m_layoutCapped = 1;
    EXPECT_EQ(run.BoundsReportText().find("100 layers"), std::string::npos);
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    EXPECT_NE(run.BoundsReportText().find("optimal-spacing layout stopped at 100 layers"), std::string::npos);
}

TEST_F(RunDriverTest, AbortedDesignEndsWithoutResultsButOutsideTheRun)
{
    // A search that cannot be satisfied within 50 H gives up with its note;
    // the run ends there, no results screen, no results flag.
    UseQuietWall(MODE_DESIGN);
    app.m_fsBearing = 1000.0;
    app.m_fsSliding = 1000.0;
    app.m_resultsAvailable = 1;
    app.m_designRunLengths = 1; // of an earlier run
    S().OnDialog("IDD_TERMINATE", [](Driver& d) { d.Click(fw::IDOK); });
    run.OnRun();
    EXPECT_EQ(run.m_aborted, 1);
    EXPECT_EQ(app.m_designRunLengths, 0); // nothing the switch to ANALYSIS may take
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(app.m_resultsAvailable, 0);
    EXPECT_EQ(app.m_outsideRun, 1);
}

TEST_F(RunDriverTest, DesignRunThatGivesLengthsClearsTheNoLengthsNote)
{
    UseQuietWall(MODE_DESIGN);
    app.m_noLengthsNoteShown = 1;
    run.OnRun();
    EXPECT_EQ(app.m_noLengthsNoteShown, 0);
    EXPECT_GT(app.m_layoutLength[0], 0.0001);
    EXPECT_EQ(app.m_designRunLengths, 1);
    // An ANALYSIS run fills the run layout with the given lengths (4.5 m):
    // no DESIGN result the switch to ANALYSIS may take.
    UseQuietWall(MODE_ANALYSIS);
    run.OnRun();
    EXPECT_EQ(app.m_layoutLength[0], 4.5);
    EXPECT_EQ(app.m_designRunLengths, 0);
}

} // namespace
} // namespace kolv::test

namespace kolv::test {
namespace {

TEST_F(RunDriverTest, DesignSlidingSearchReadsFrictionFromTheDesignLayoutOnly)
{
    // The per-elevation coverage ratios are ANALYSIS input: the DESIGN
    // sliding search finds the same lengths whatever they hold, while the
    // coverage ratio of the DESIGN type changes them.
    auto requiredAtLevels = [this](double rcInput, double rcDesign) {
        app.ResetToDefaults();
        UseQuietWall(MODE_DESIGN);
        app.m_rcPerElevation = 1;
        for (int i = 0; i < 100; ++i) app.m_layerRcInput[i] = rcInput;
        app.m_geosynRc[0] = rcDesign;
        TestRun r(app);
        r.m_methodChoice = app.m_designMethod;
        r.m_reinforcementChoice = app.m_reinforcementKind;
        r.OnRun();
        return std::vector<double>(app.m_reqLengthSlidingStatic, app.m_reqLengthSlidingStatic + 11);
    };
    const std::vector<double> full = requiredAtLevels(1.0, 1.0);
    EXPECT_GT(full[1], 0.0);
    EXPECT_EQ(requiredAtLevels(0.01, 1.0), full);
    EXPECT_NE(requiredAtLevels(1.0, 0.05)[1], full[1]); // the least its dialog takes
}

} // namespace
} // namespace kolv::test
