// Pullout: the interaction parameters of every layer, the required
// embedment lengths (static and seismic, for internal stability and for
// the global analysis) and the pullout checks of a given layout.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/InteractionValues.h"
#include "engine/InternalCommon.h"
#include "engine/SeismicLengthening.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Zones of the strip, isolated and point loads at one layer.
struct LayerZones {
    double strip[3][2] = {}, iso[3][2] = {}, point[2] = {};
};

// What the integration along one layer needs.
struct PulloutLine {
    double H = 0.0, tanOmega = 0.0, omega = 0.0, beta = 0.0, S = 0.0, run = 0.0;
    double z = 0.0, La = 0.0, xShift = 0.0, Dprime = 0.0, upperOffset = 0.0;
    double hw = 0.0, gr = 0.0, gw = 0.0, fES = 1.0;
    double k = 0.0;                 // kN/m per m of length and kPa: 2 Rc F* alpha factors
    bool abutment = false;
    double abutD = 0.0, abutHPrime = 0.0;
    bool uniformEverywhere = false; // traffic pass: the unfactored surcharge on every increment
    double q = 0.0;                 // kPa, uniform surcharge (already divided by fES)
    LayerZones zones;
};

struct LoadSet {
    bool strip = false, iso = false, point = false;
    double stripW[3] = {}, stripDead[3] = {};
    double isoW[3] = {}, isoL[3] = {}, isoD[3] = {}, isoDead[3] = {};
    double pointD = 0.0, pointP = 0.0;
};

LoadSet LoadsOf(const CStartEngine& e)
{
    LoadSet s;
    s.strip = e.m_modelHasStripLoad == 1;
    s.iso = e.m_modelHasIsolatedLoad == 1;
    s.point = e.m_modelHasPointLoad == 1;
    for (int j = 0; j < 3; ++j) {
        s.stripW[j] = e.m_modelStripB[j];
        s.stripDead[j] = e.m_modelStripDead[j];
        s.isoW[j] = e.m_modelIsoB[j];
        s.isoL[j] = e.m_modelIsoL[j];
        s.isoD[j] = e.m_modelIsoD[j];
        s.isoDead[j] = e.m_modelIsoDead[j];
    }
    s.pointD = e.m_modelPointD;
    s.pointP = e.m_modelPointPv;
    return s;
}

// Resistance of the increment of length dL centred at x.
double Increment(const PulloutLine& l, const LoadSet& loads, double x, double dL)
{
    double b;
    if (l.abutment) {
        b = x >= l.abutD ? l.H + l.abutHPrime - l.z : l.H - l.z;
    } else {
        const double xc = l.H * l.tanOmega + l.upperOffset;
        if (x < xc) b = l.omega >= 0.001 ? x / l.tanOmega - l.z : l.H - l.z;
        else if (x < xc + l.run) b = l.H - l.z + (x - xc) * TanD(l.beta);
        else b = l.H - l.z + l.S;
    }
    double q = 0.0;
    if (l.uniformEverywhere) q = l.q;
    else if (x >= l.H * l.tanOmega + l.Dprime) q = l.q;
    const double x0 = x - dL / 2.0, x1 = x + dL / 2.0;
    auto inside = [&](const double zone[2]) { return zone[0] <= x0 && x1 <= zone[1]; };
    double extra = 0.0;
    for (int j = 0; j < 3; ++j) {
        const double* zs = l.zones.strip[j];
        if (loads.strip && inside(zs) && zs[1] >= zs[0] + loads.stripW[j])
            extra += DivideOr(loads.stripDead[j] / l.fES, zs[1] - zs[0], 0.0);
        const double* zi = l.zones.iso[j];
        if (loads.iso && inside(zi) && zi[1] >= zi[0] + loads.isoW[j])
            extra += DivideOr(DivideOr(loads.isoDead[j] / l.fES, zi[1] - zi[0], 0.0),
                              2.0 * (zi[1] - loads.isoD[j]) + loads.isoL[j], 0.0);
    }
    const double* zp = l.zones.point;
    if (loads.point && inside(zp)) {
        if (zp[1] - zp[0] >= 0.01)
            extra += DivideOr(loads.pointP / l.fES / (zp[1] - zp[0]), 2.0 * (zp[1] - loads.pointD), 0.0);
        else
            extra += DivideOr(loads.pointP / l.fES, (l.H - l.z) * (l.H - l.z), 0.0);
    }
    const double sigmaV = l.gr * b + q + extra - l.gw * std::min(b, l.hw);
    return dL * sigmaV * l.k;
}

double StartX(const PulloutLine& l, double sumL, double dL)
{
    return l.z * l.tanOmega + l.La + sumL + dL / 2.0 - l.xShift;
}

// Length behind the failure surface whose resistance reaches `target`;
// `capped` is set when the search stops at its bound instead.
double SearchLength(const PulloutLine& l, const LoadSet& loads, double target, bool& capped, long long& steps)
{
    double dL = l.H / 100.0, sumL = 0.0, sumP = 0.0;
    const double bound = CStartEngine::kLengthSearchBound * l.H;
    capped = false;
    int over = 0;
    for (long long step = 0; over < 6; ++step) {
        if (step == CStartEngine::kMaxIntegrationSteps) {
            // A demand, an H or a resistance that is not a finite number.
            capped = true;
            return bound;
        }
        ++steps;
        const double x = StartX(l, sumL, dL);
        sumL += dL;
        const double previous = sumP;
        sumP += Increment(l, loads, x, dL);
        if (target <= sumP) {
            sumL -= dL;
            sumP = previous;
            dL /= 2.0;
            ++over;
        } else if (sumL >= bound) {
            // Increments that never reach the demand: stop at the bound.
            capped = true;
            return bound;
        }
    }
    return sumL + dL;
}

// Resistance over the available length Le. A run takes no layer longer
// than the bound of the length searches; the count of steps ends the
// integration whatever it is given (a length of 1e14 m took 1e16 steps, and
// one or an H that is not a finite number never reached its end).
double IntegrateOver(const PulloutLine& l, const LoadSet& loads, double Le, long long& steps)
{
    double dL = l.H / 100.0, sumL = 0.0, sumP = 0.0;
    int over = 0;
    for (long long step = 0; over < 6 && step < CStartEngine::kMaxIntegrationSteps; ++step) {
        ++steps;
        const double x = StartX(l, sumL, dL);
        sumL += dL;
        const double previous = sumP;
        sumP += Increment(l, loads, x, dL);
        if (Le <= sumL) {
            sumL -= dL;
            sumP = previous;
            dL /= 2.0;
            ++over;
        }
    }
    return sumP;
}

// The required embedment length as the check will judge it: from the
// search's length on, in steps of the search's last increment, the first
// length over which the check's own integration (which ends by the length,
// not by the resistance, and counts a concentrated load only over whole
// increments of its own steps) meets `ratioRequired`. The check takes the
// length back from the layer's end, L - La, so it is judged the same way.
double CheckedEmbedment(const PulloutLine& l, const LoadSet& loads, double Le, double T, double ratioRequired,
                        long long& steps)
{
    if (!(T > 0.0)) return Le;
    const double step = l.H / 6400.0;
    const double bound = CStartEngine::kLengthSearchBound * l.H;
    for (int k = 0; k < 6400 && Le < bound; ++k) {
        const double available = std::max((l.La + Le) - l.La, 0.0);
        const double Pr = IntegrateOver(l, loads, available, steps);
        if (CapacityRatio(Pr, T) >= ratioRequired) break;
        Le += step;
    }
    return Le;
}

// Whole steps of H/100 up to the step at which the length reaches `limit`.
double IntegrateWholeSteps(const PulloutLine& l, const LoadSet& loads, double limit, long long& steps)
{
    const double dL = l.H / 100.0;
    double sumL = 0.0, sumP = 0.0;
    const int maxSteps = static_cast<int>(CStartEngine::kLengthSearchBound * 100.0) + 1;
    for (int step = 0; step < maxSteps; ++step) {
        ++steps;
        const double x = StartX(l, sumL, dL);
        sumL += dL;
        sumP += Increment(l, loads, x, dL);
        if (sumL >= limit) break;
    }
    return sumP;
}

// The line of layer i with its zones; `factor` multiplies 2 Rc F* alpha.
PulloutLine LineOf(CStartEngine& e, int i, double factor, double fES)
{
    const CQzApp& app = e.App();
    PulloutLine l;
    const double H = app.m_runHeight;
    l.H = H;
    l.omega = e.m_modelBatter;
    l.tanOmega = TanD(l.omega);
    l.beta = e.m_modelBackslope;
    l.S = e.m_modelBackslopeRise;
    l.run = e.m_modelBackslopeRun;
    l.z = e.m_runElevation[i];
    l.La = app.m_layerFailureX[i] - app.m_layerFaceX[i];
    l.upperOffset = e.m_upperOffset;
    const WallKind kind = WallKindOf(app);
    l.abutment = kind == WallKind::Abutment;
    l.abutD = app.m_abutD;
    l.abutHPrime = app.m_abutHPrime;
    l.Dprime = e.m_upperOffset;
    if (kind == WallKind::Superimposed && l.z >= H - (e.m_upperHeight + e.m_upperEmbedment)) {
        l.xShift = e.m_upperOffset;
        l.Dprime = 0.0;
    }
    l.hw = (app.m_waterExists == 1 && app.m_ncmaActive == 0 && kind == WallKind::Simple)
               ? std::max(0.0, app.m_waterHw2 - l.z)
               : 0.0;
    l.gr = app.m_gammaReinforced;
    l.gw = app.m_gammaWater;
    l.fES = fES;
    l.q = DivideOr(e.m_modelDeadSurcharge, fES, e.m_modelDeadSurcharge);
    double k = 2.0 * app.m_layerRc[i] * e.m_runFStar[i] * e.m_runAlpha[i] * factor;
    if (!IsMetalReinforcement(app.m_reinforcementKind)) k *= TanD(app.m_phiReinforced);
    l.k = k;
    const double xTop = H * l.tanOmega;
    for (int j = 1; j <= 3; ++j) {
        e.ComputeStripLoadZones(j, i, l.z, H, xTop);
        l.zones.strip[j - 1][0] = e.m_stripZoneStart;
        l.zones.strip[j - 1][1] = e.m_stripZoneEnd;
        l.zones.iso[j - 1][0] = e.m_isoZoneStart;
        l.zones.iso[j - 1][1] = e.m_isoZoneEnd;
        if (j == 1) {
            l.zones.point[0] = e.m_pointZoneStart;
            l.zones.point[1] = e.m_pointZoneEnd;
        }
    }
    return l;
}

double PulloutFactorStatic(const CQzApp& app)
{
    const int m = app.m_designMethod;
    if (IsMethod3Or4(m)) return app.m_rfPulloutGeosynStatic;
    if (IsMethod5Or6(m))
        return IsMetalReinforcement(app.m_reinforcementKind) ? app.m_rfPulloutMetalStatic : app.m_rfPulloutGeosynStatic;
    return 1.0;
}

double PulloutFactorSeismic(const CQzApp& app)
{
    const int m = app.m_designMethod;
    if (IsMethod3Or4(m)) return app.m_rfPulloutGeosynSeismic;
    if (IsMethod5Or6(m))
        return IsMetalReinforcement(app.m_reinforcementKind) ? app.m_rfPulloutMetalSeismic
                                                             : app.m_rfPulloutGeosynSeismic;
    return 1.0;
}

double EsFactor(const CQzApp& app) { return IsLrfdMethod(app.m_designMethod) ? app.m_lfEsStatic : 1.0; }

// The demand of the global pass: the layer's full design strength.
double GlobalDemand(const CQzApp& app, int i, bool everyMethod)
{
    double U = 1.0;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    if (metal && app.m_mode == MODE_DESIGN && (everyMethod || !IsLrfdMethod(app.m_designMethod))) {
        const int t = app.m_metalLayerType[i];
        const int row = app.m_reinforcementKind == REINF_METAL_STRIP ? 1 : 0;
        if (t >= 1 && t <= 5) U = DivideOr(1.0, app.m_metalTypeFS[row][t - 1], 1.0);
    }
    return DivideOr(app.m_layerLtds[i], TensionFactor(app, false), app.m_layerLtds[i]) * U;
}

// Pr over Le against T: 0 without resistance, the not-applicable marker
// without demand.
double PulloutRatio(double Pr, double T)
{
    if (Pr == 0.0) return 0.0;
    return CapacityRatio(Pr, T);
}

} // namespace

void CStartEngine::ComputeInteractionParameters()
{
    CQzApp& app = App();
    for (int i = 0; i < kMaxLayers; ++i) {
        m_runFStar[i] = 0.0;
        m_runAlpha[i] = 0.0;
        app.m_layerFStar[i] = 1.0;
    }
    const int n = LayerCount();
    const bool analysis = app.m_mode == MODE_ANALYSIS;
    const bool singleType = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    const int kind = app.m_reinforcementKind;
    const engine::InteractionValues v = engine::InteractionValuesInForce(app, analysis);
    for (int i = 0; i < n; ++i) {
        const double Z = m_modelHeight - m_runElevation[i];
        const double Zd = Z + RunDepthOffset(app);
        if (IsMetalReinforcement(kind)) {
            const double* top = nullptr;
            const double* deep = nullptr;
            if (kind == REINF_METAL_MAT) {
                top = v.fStarTopMats;
                deep = v.fStar6mMats;
            } else if (app.m_steelStripSurface == STEEL_STRIP_SMOOTH) {
                top = v.fStarTopSmooth;
                deep = v.fStar6mSmooth;
            } else if (app.m_steelStripSurface == STEEL_STRIP_RIBBED) {
                top = v.fStarTopRibbed;
                deep = v.fStar6mRibbed;
            }
            const int type = analysis ? app.m_metalLayerTypeAnl[i] : (singleType ? 1 : app.m_metalLayerType[i]);
            if (type >= 1 && type <= 5 && top) {
                const int t = type - 1;
                m_runFStar[i] = Zd < 6.0 ? top[t] - (top[t] - deep[t]) * Zd / 6.0 : deep[t];
                m_runAlpha[i] = v.metalAlpha[t];
            }
        } else {
            const int t = TypeIndex(analysis ? app.m_geoLayerTypeAnl[i] : (singleType ? 1 : app.m_geoLayerType[i]));
            m_runAlpha[i] = v.geosynAlpha[t];
            if (analysis && app.m_ncmaActive == 1) m_runAlpha[i] = 1.0;
            if (app.m_strapFStarSource == 0) {
                m_runFStar[i] = v.geosynFStarCoef[t];
            } else {
                const double* ci = app.m_strapFStarCi[t];
                const double z1 = app.m_strapDepthZ[t][0], z2 = app.m_strapDepthZ[t][1];
                double c;
                if (Zd <= z1) c = ci[0] - (ci[0] - ci[1]) * DivideOr(Z, z1, 0.0);
                else if (Zd <= z2) c = ci[1] - (ci[1] - ci[2]) * DivideOr(Z - z1, z2 - z1, 0.0);
                else if (Zd < 6.0) c = ci[2] - (ci[2] - ci[3]) * DivideOr(Z - z2, 6.0 - z2, 0.0);
                else c = ci[3];
                m_runFStar[i] = c;
            }
        }
        app.m_layerFStar[i] = m_runFStar[i];
        if (app.m_interactionValueSource == INTERACTION_EXPERIMENTAL_FSTAR) {
            m_runFStar[i] = app.m_layerUserFstar[i];
            app.m_layerFStar[i] = app.m_layerUserFstar[i];
        }
    }
}

void CStartEngine::ComputePulloutResistance()
{
    CQzApp& app = App();
    const bool global = m_pulloutPassFlag == 1;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const double required = global ? 1.0 : 1.0011 * (lrfd ? app.m_cdrPullout : app.m_fsPullout);
    const double fES = EsFactor(app);
    const double phiPo = PulloutFactorStatic(app);
    ComputeInteractionParameters();
    const LoadSet loads = LoadsOf(*this);
    const int n = LayerCount();
    for (int i = 0; i < n; ++i) {
        const PulloutLine line = LineOf(*this, i, phiPo, fES);
        const double T = global ? GlobalDemand(app, i, false) : app.m_tmaxPulloutAnalysis[i];
        bool capped = false;
        const double Le = SearchLength(line, loads, required * T, capped, m_integrationSteps);
        if (global) {
            app.m_globalPulloutStatic[i] = Le;
        } else {
            const double checked = lrfd ? app.m_cdrPullout : app.m_fsPullout;
            app.m_pulloutLeRequiredStatic[i] =
                capped ? Le + 0.001 : CheckedEmbedment(line, loads, Le + 0.001, T, checked, m_integrationSteps);
            m_pulloutSearchCapped[i] = capped ? 1 : 0;
        }
    }
}

void CStartEngine::ComputePulloutResistanceSeismic()
{
    CQzApp& app = App();
    const bool global = m_pulloutPassFlag == 1;
    const bool ncma = app.m_ncmaActive == 1;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const double required =
        global ? 1.0
               : (lrfd ? 1.0011 * app.m_cdrPullout : 1.0011 * app.m_fsPullout * app.m_seismicFsPulloutPercent / 100.0);
    const double fES = EsFactor(app);
    const double factor = ncma ? 1.0 : app.m_seismicFstarPercent / 100.0 * PulloutFactorSeismic(app);
    const LoadSet loads = LoadsOf(*this);
    const bool recheck = m_enginePhase == 2;
    const int n = LayerCount();
    for (int i = 0; i < n; ++i) {
        const PulloutLine line = LineOf(*this, i, factor, fES);
        double T;
        if (global) T = GlobalDemand(app, i, true);
        else if (ncma) T = recheck ? app.m_seisTotalLoadB[i] : app.m_seisTotalLoadA[i];
        else if (recheck) T = app.m_tmdPulloutDesign[i] + app.m_tmaxPulloutDesignSeis[i];
        else T = app.m_tmdPulloutAnalysis[i] + app.m_tmaxPulloutAnalysisSeis[i];
        bool capped = false;
        const double Le = SearchLength(line, loads, required * T, capped, m_integrationSteps);
        if (global) {
            app.m_globalPulloutSeismic[i] = Le;
        } else {
            app.m_pulloutLeRequiredSeismic[i] = Le + 0.01;
            m_pulloutSearchCappedSeismic[i] = capped ? 1 : 0;
        }
    }
}

void CStartEngine::CheckPullout()
{
    CQzApp& app = App();
    for (int i = 0; i < kMaxLayers; ++i) {
        app.m_pulloutFsDesign[i] = 0.0;
        app.m_pulloutCdrStaticAnalysis[i] = 0.0;
        app.m_pulloutCdrSeismicAnalysis[i] = 0.0;
        app.m_pulloutCheckValue[i] = 0.0;
    }
    LoadRunLengths();
    const int n = LayerCount();
    const bool traffic = m_trafficPass == 1 && app.m_designMethod == METHOD_FHWA_NHI_10_024;
    const double fES = EsFactor(app);
    const LoadSet loads = LoadsOf(*this);
    double added[2] = {0.0, 0.0};
    if (app.m_barrierKind == BARRIER_TRAFFIC) {
        added[0] = app.m_barrierPulloutLoad[0];
        added[1] = app.m_barrierPulloutLoad[1];
    } else if (app.m_barrierKind == BARRIER_FLEXIBLE_POST) {
        added[0] = app.m_flexPostPulloutLoad[0];
        added[1] = app.m_flexPostPulloutLoad[1];
    }
    for (int i = 0; i < n; ++i) {
        PulloutLine line = LineOf(*this, i, PulloutFactorStatic(app), fES);
        double Le = std::max(m_runLength[i] - line.La, 0.0);
        if (app.m_ncmaActive == 1) Le -= app.m_blockDepthWu;
        app.m_layerTooShort[i] = Le <= 0.0 ? 1 : 0;
        double T = app.m_tmaxPulloutAnalysis[i];
        double Pr;
        if (traffic) {
            const int fromTop = n - 1 - i;
            if (fromTop <= 1 && T > 0.001) {
                T = (fromTop == 0 ? m_tmaxTopLayer : m_tmaxSecondLayer) + added[fromTop];
                app.m_barrierTPullout[fromTop] = T;
            }
            line.uniformEverywhere = true;
            line.q = app.m_trafficSurcharge + app.m_deadSurcharge;
            Pr = IntegrateWholeSteps(line, loads, m_runLength[i] - 0.06, m_integrationSteps);
        } else {
            Pr = IntegrateOver(line, loads, Le, m_integrationSteps);
        }
        const double ratio = PulloutRatio(Pr, T);
        app.m_pulloutPrStatic[i] = Pr;
        if (app.m_mode == MODE_ANALYSIS) app.m_pulloutCdrStaticAnalysis[i] = ratio;
        else app.m_pulloutFsDesign[i] = ratio;
    }
    if (traffic) {
        for (int k = 0; k < 2; ++k) {
            const int i = n - 1 - k;
            app.m_barrierPulloutResist[k] = i >= 0 ? app.m_pulloutCdrStaticAnalysis[i] : 0.0;
        }
    }
}

void CStartEngine::CheckPulloutSeismic()
{
    CQzApp& app = App();
    const int n = LayerCount();
    const bool ncma = app.m_ncmaActive == 1;
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const bool design = app.m_mode == MODE_DESIGN;
    const double required = lrfd ? app.m_cdrPullout : app.m_fsPullout * app.m_seismicFsPulloutPercent / 100.0;
    const double fES = EsFactor(app);
    const double factor = ncma ? 1.0 : app.m_seismicFstarPercent / 100.0 * PulloutFactorSeismic(app);
    const LoadSet loads = LoadsOf(*this);
    const double H = app.m_runHeight;
    for (int i = 0; i < n; ++i) m_seismicLengthCapped[i] = 0;

    // The DESIGN lengthening repeats the check; every repetition lengthens
    // at least one layer by 1 % up to the length bound, so this many
    // repetitions always suffice to reach it.
    const int maxRepetitions = 2000;
    for (int repetition = 0; repetition < maxRepetitions; ++repetition) {
        LoadRunLengths();
        double La[100], Le[100];
        bool grew[100] = {};
        bool lengthened = false;
        for (int i = 0; i < n; ++i) {
            const PulloutLine line = LineOf(*this, i, factor, fES);
            La[i] = line.La;
            Le[i] = std::max(m_runLength[i] - line.La, 0.0);
            if (ncma) Le[i] -= app.m_blockDepthWu;
            double T;
            if (design) T = ncma ? app.m_seisTotalLoadB[i] : app.m_seisIntValueF[i];
            else T = ncma ? app.m_seisTotalLoadA[i] : app.m_seisIntValueE[i];
            const double Pr = IntegrateOver(line, loads, Le[i], m_integrationSteps);
            const double ratio = PulloutRatio(Pr, T);
            app.m_pulloutPrSeismic[i] = Pr;
            app.m_pulloutCdrSeismicAnalysis[i] = ratio;
            if (!design || ratio >= required || m_seismicLengthCapped[i]) continue;
            const double bound = kLengthSearchBound * H - La[i];
            double grown = 1.01 * Le[i];
            if (grown <= 1e-10 || grown >= bound) {
                // No positive gain left (the layer does not reach beyond the
                // failure surface, and 1 % of nothing is nothing), or the
                // bound of the length searches reached: the layer keeps this
                // length and is reported, each with its own reason.
                m_seismicLengthCapped[i] = grown <= 1e-10 ? kSeismicNothingToGain : kSeismicAtBound;
                grown = std::clamp(grown, 0.0, std::max(bound, 0.0));
                if (grown > 1e-10 && grown > Le[i]) lengthened = true;
            } else {
                lengthened = true;
            }
            // The note on seismicity and pullout of back-to-back walls says
            // the earthquake asks for layers reaching half the distance.
            if (grown > Le[i] && WallKindOf(app) == WallKind::BackToBack && La[i] + grown >= app.m_b2bDistanceW / 2.0)
                m_b2bSeismicLengthened = 1;
            grew[i] = grown > Le[i];
            Le[i] = grown;
        }
        if (!design || !lengthened) return;
        if (repetition == maxRepetitions - 1) {
            // Out of repetitions: whatever still falls short is reported.
            for (int i = 0; i < n; ++i)
                if (app.m_pulloutCdrSeismicAnalysis[i] < required && m_seismicLengthCapped[i] == 0)
                    m_seismicLengthCapped[i] = kSeismicOutOfRepetitions;
        }
        m_lengthenAgain = 1;
        double sumLe = 0.0;
        for (int i = 0; i < n; ++i) sumLe += Le[i];
        for (int i = 0; i < n; ++i) {
            const double tmd = ncma ? app.m_seisDynIncrement[i] : app.m_seisIntScalar * Le[i] / (sumLe + 0.0001);
            app.m_tmdDesign[i] = tmd;
            app.m_tmdPulloutDesign[i] = tmd;
            app.m_tTotalSeismicB[i] = app.m_tmaxPulloutDesign[i] + tmd;
            // A layer left as it was keeps its length: one that ends short
            // of the failure surface is not made as long as La.
            if (grew[i]) app.m_layoutLength[i] = La[i] + Le[i];
            if (m_modelLengthOption == LENGTH_UNIFORM)
                m_requiredLength = std::max(m_requiredLength, app.m_layoutLength[i]);
        }
    }
}
