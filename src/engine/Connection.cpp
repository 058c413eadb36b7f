// Connection loads at the facing: To = (To/Tmax) x Tmax of every layer,
// static and seismic, and the barrier connection loads of the top layers.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"

using namespace engine;

void CStartEngine::ComputeConnectionLoads()
{
    CQzApp& app = App();
    const int n = LayerCount();
    const bool design = app.m_mode == MODE_DESIGN;
    const int method = app.m_designMethod;

    // 1. Barrier connection loads of the traffic-impact pass. When rupture
    // is not considered at the connection, the impact load comes off again
    // exactly as the pass added it: the rupture load divided by the creep
    // factor, and nothing where the pass added nothing. Taking off the whole
    // rupture load would leave less than the load without any barrier.
    if (m_trafficPass == 1 && method == METHOD_FHWA_NHI_10_024 && n >= 1) {
        const double added[2] = {m_impactAddedTop, m_impactAddedSecond};
        for (int k = 0; k < 2; ++k) {
            const int i = n - 1 - k;
            double t = i >= 0 ? app.m_tmaxDesign[i] : 0.0;
            if (i >= 0 && app.m_barrierRuptureAtConnection != 1) t -= added[k];
            app.m_barrierTConnection[k] = t;
        }
    }

    // 2-4. The facing of the run and its To/Tmax profile.
    const int facing = design ? app.m_facingType : app.m_facingTypeAnl;
    const bool staticOnly = app.m_seismicNotApplicable == 1;
    double P[5];
    const bool panels = facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS;
    for (int k = 0; k < 5; ++k) {
        if (panels) P[k] = design ? app.m_fullHeightToTmax[k] : app.m_fullHeightToTmaxAnl[k];
        else if (!design && app.m_ncmaActive == 1) P[k] = 1.0;
        else P[k] = design ? app.m_otherFacingToTmax[k] : app.m_otherFacingToTmaxAnl[k];
        if (IsMethod5Or6(method)) P[k] = 1.0;
    }
    const double H = app.m_runHeight;
    for (int i = 0; i < n; ++i) {
        const double tmax = app.m_tmaxDesign[i];
        const double seismicBase = staticOnly ? tmax : app.m_tTotalSeismicA[i];
        if (facing == FACING_WRAP_AROUND) {
            if (design) {
                app.m_connForceDesign[i] = tmax;
                app.m_connForceDesignSeis[i] = seismicBase;
            } else {
                app.m_connForceAnalysis[i] = tmax;
                app.m_connForceAnalysisSeis[i] = seismicBase;
            }
            continue;
        }
        // 5. The ratio on the quarter of the height that holds the layer.
        const double r = DivideOr(H - m_runElevation[i], H, 0.0);
        int seg = 3;
        if (r <= 0.25) seg = 0;
        else if (r <= 0.5) seg = 1;
        else if (r <= 0.75) seg = 2;
        const double lambda = P[seg] - (P[seg] - P[seg + 1]) * (r - 0.25 * seg) / 0.25;
        if (design) {
            app.m_connRatioDesign[i] = lambda;
            app.m_connForceDesign[i] = lambda * tmax;
            app.m_connForceDesignSeis[i] = lambda * seismicBase;
        } else {
            app.m_connRatioAnalysis[i] = lambda;
            app.m_connForceAnalysis[i] = lambda * tmax;
            app.m_connForceAnalysisSeis[i] = lambda * seismicBase;
        }
    }
}
