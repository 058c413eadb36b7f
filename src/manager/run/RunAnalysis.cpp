// The ANALYSIS driver: the given layout checked static and seismic, with
// the unfactored bearing pre-passes of the load-and-resistance-factor
// methods and the per-level bearing values of the Coherent Gravity method.

#include "manager/run/CStartRun.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

void CStartRun::RunAnalysis(int trafficPass)
{
    CQzApp& app = App();
    const bool seismic = app.m_seismicNotApplicable != 1;
    const int n = LayerCount();

    app.m_outsideRun = 0;
    // Results of an earlier run no longer describe what the state will hold.
    app.m_resultsAvailable = 0;
    // The run layout now takes the given lengths: nothing in it is a DESIGN
    // run's result any more.
    app.m_designRunLengths = 0;
    m_lengthAtHalfDistance = 0;
    ClearBoundReports();
    // NCMA takes all of the live load in Tmax: the start of the run has
    // brought the hidden choice back to it (ValuesBeyondReach.h).

    // The run's lengths are the given ones.
    double* G = IsMetalReinforcement(app.m_reinforcementKind) ? app.m_metalLayerLengthAnl : app.m_geoLayerLengthAnl;
    app.m_layoutRefLength = G[0];
    app.m_layoutUniformLength = G[0];
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK) {
        if (app.m_b2bDistanceW / 2.0 <= app.m_b2bReinfLength) m_lengthAtHalfDistance = 1;
        for (int i = 0; i < n; ++i) {
            app.m_layoutLength[i] = app.m_b2bReinfLength;
            G[i] = app.m_b2bReinfLength;
        }
        app.m_layoutUniformLength = app.m_layoutLength[0];
        app.m_layoutRefLength = app.m_layoutLength[0];
    } else {
        for (int i = 0; i < n; ++i) app.m_layoutLength[i] = G[i];
    }

    // Unfactored bearing pre-passes of the load-and-resistance-factor methods.
    const int method = app.m_designMethod;
    if (IsLrfdMethod(method)) {
        app.m_designMethod = METHOD_AASHTO_2002;
        PrepareWallModel();
        CheckBearingCapacity(0);
        if (seismic) {
            const double seismicA = app.m_seismicA;
            if (app.m_seismicSpec == SEISMIC_AASHTO_2008_2010) app.m_seismicA = app.m_pga2008 * app.m_fpga2008;
            else if (app.m_seismicSpec == SEISMIC_AASHTO_2017_2020) app.m_seismicA = app.m_pga2020 * app.m_fpga2020;
            CheckBearingCapacitySeismic();
            app.m_seismicA = seismicA;
        }
        app.m_designMethod = method;
        PrepareWallModel();
        if (method == METHOD_AASHTO_2017 || method == METHOD_STIFFNESS_2020) {
            m_unfactoredPassMark = 2020;
            SaveOrRestoreFactors(0);
            PrepareWallModel();
            CheckBearingCapacity(0);
            CheckBearingCapacitySeismic();
            SaveOrRestoreFactors(1);
            m_unfactoredPassMark = 0;
            PrepareWallModel();
        }
    }

    // Coherent Gravity: bearing values at the base (level 0) and at the
    // level of every layer, for the wall above that level.
    const double H0 = app.m_runHeight;
    if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY && trafficPass == 0) {
        for (int k = 0; k <= n; ++k) {
            app.m_runHeight = k == 0 ? H0 : H0 - m_runElevation[k - 1];
            if (k == n) {
                ComputeBearingMeyerhof2020();
                app.m_cgmBaseMomentO[k] = m_unfactoredMomentO;
                app.m_cgmBaseMomentR[k] = m_unfactoredMomentR;
                app.m_cgmBaseVertical[k] = m_unfactoredVertical;
            }
            CheckBearingCapacity(1);
            app.m_cgmMomentO[k] = m_levelMomentO;
            app.m_cgmMomentR[k] = m_levelMomentR;
            app.m_cgmVertical[k] = m_levelVertical;
            if (app.m_cgmOption != CGM_OPTION_A) app.m_cgmSigmaVOptionB[k] = app.m_bearingSigmaVStatic;
        }
    }
    app.m_runHeight = H0;

    // External checks.
    CheckBearingCapacity(0);
    if (seismic) CheckBearingCapacitySeismic();
    if (app.m_ncmaActive == 1) ComputeNcmaFacingCapacity();
    CheckDirectSliding();
    if (seismic) CheckDirectSlidingSeismic();
    CheckEccentricity();
    if (seismic) CheckEccentricitySeismic();

    // Internal passes.
    m_excludeLivePass = 1;
    m_analysisInternalPass = 1;
    m_internalPassOption = 1;
    ComputeInternalStability();
    m_analysisInternalPass = 0;
    m_excludeLivePass = 0;

    if (app.m_designMethod == METHOD_AASHTO_2017 && seismic) {
        m_analysisInternalPass = m_internalMethodChoice == INTERNAL_COHERENT_GRAVITY ? 1 : 0;
        m_unfactoredModel = 1;
        PrepareWallModel();
        ComputeInternalStability();
        m_unfactoredModel = 0;
        PrepareWallModel();
    } else {
        if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY && IsMetalReinforcement(app.m_reinforcementKind) &&
            m_stripLiveLoad == 1 && app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT) {
            app.m_intPassFlagA = 0;
            app.m_intPassFlagB = 0;
        }
        ComputeInternalStability();
        app.m_intPassFlagA = 0;
    }

    ComputeInternalStability();
    if (app.m_intPassFlagB != 222) app.m_intPassFlagB = 221;

    m_analysisInternalPass = 1;
    if (app.m_designMethod == METHOD_STIFFNESS_2020) {
        m_internalPassOption = 0;
        ComputeInternalStability();
        m_internalPassOption = 1;
    }
    ComputeInternalStability();

    if (app.m_designMethod == METHOD_AASHTO_2017 && !seismic)
        for (int i = 0; i < 100; ++i) app.m_intRatioSeismicPass[i] = app.m_intRatioStatic[i] * app.m_lfEvInternal;

    m_analysisInternalPass = 0;
    RunPulloutPasses();
    CheckPullout();

    if (trafficPass != 1) {
        m_enginePhase = 3;
        if (seismic) {
            RunSeismicInternalPasses();
            CheckPulloutSeismic();
        }
    }

    ApplyTrafficImpactLoads();
    if (trafficPass == 1) m_trafficPass = 0;
    m_enginePhase = 1;
}
