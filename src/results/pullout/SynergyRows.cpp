/*
 * Builds one SynergyRow per layer from the solved state in CQzApp, which it only reads. The three
 * row builders follow the same course: unit factors and the view's threshold are taken once, then
 * each layer gets its geometry, its Tmax and Tmd, a ratio, and last a verdict from Judge. They
 * differ in where the ratio comes from: the geosynthetic and metal builders recompute some ratios
 * to match the Tmax they show, while the extended tables keep the stored ones. A value that cannot
 * be formed is shown as 0 with ratioDefined cleared, so no NaN Tmax reaches a row from a failed EV
 * quotient.
 */
#include "results/pullout/SynergyRows.h"

#include "engine/InternalLoadFactors.h"
#include "results/ResultRules.h"
#include "results/pullout/PulloutRows.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <cmath>

namespace results::pullout {

namespace {

constexpr double kPi = 3.1415926535;

// The clamped count sizes the row vectors and so bounds every layer index: a negative count gives
// an empty table, 130 gives 100 rows.
int LayerCount(const CQzApp& app) { return std::clamp(app.m_layoutLayerCount, 0, 100); }

// Needs all of metal reinforcement, live load kept out of pullout, the Coherent Gravity method and
// a live load above 0.01 from the surcharge or one of three strips. MetalSynergyRows then switches
// both its Tmax source and its stored static ratio, which must change together.
bool CoherentGravityLiveCase(const CQzApp& app)
{
    const bool stripLive = app.m_hasStripLoad == 1 && (app.m_stripPvLive[0] > 0.01 || app.m_stripPvLive[1] > 0.01 ||
                                                       app.m_stripPvLive[2] > 0.01);
    return IsMetalReinforcement(app.m_reinforcementKind) && app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT &&
           (app.m_liveSurcharge > 0.01 || stripLive) && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY;
}

// Le from L and La: NCMA measures from the front of the units; DESIGN
// shows at least the prescribed minimum; otherwise never negative.
double ShownLe(const CQzApp& app, double L, double La, double f, bool ncmaDeduction)
{
    double le = L - La;
    // L and La arrive in display units, so the SI block depth and minimum Le are scaled by f. The
    // deduction can itself push Le below zero: with f = 1, L = 2.0, La = 1.9 and a depth of 0.3,
    // le becomes -0.2, and the last return shows 0 outside DESIGN.
    if (ncmaDeduction && app.m_ncmaActive != 0) le = le < 0 ? 0.0 : le - app.m_blockDepthWu * f;
    if (app.m_mode == MODE_DESIGN) return le > app.m_minLe * f ? le : app.m_minLe * f;
    return le < 0 ? 0.0 : le;
}

// The seismic Tmd of a layer, SI: the design's own, else the NCMA dynamic
// increment or the analysis's.
double SeismicTmd(const CQzApp& app, int i, bool design)
{
    // The design value wins even while NCMA is active. The result is unscaled; callers multiply it
    // by their force factor.
    if (design) return app.m_tmdPulloutDesign[i];
    return app.m_ncmaActive != 0 ? app.m_seisDynIncrement[i] : app.m_tmdPulloutAnalysis[i];
}

// Pr / (Tmd + T'), the seismic ratio of the live-load option that keeps
// live load out of pullout: a zero demand is unbounded.
double SeismicPrRatio(const CQzApp& app, int i, double f, double tPrime)
{
    // Here f is the force factor, not the length factor. tPrime must already be in display force,
    // while Pr and Tmd are converted here. With f = 1, Pr = 60, Tmd = 10 and T' = 20 the ratio is
    // 60 / 30 = 2.
    return RatioOrUnbounded(app.m_pulloutPrSeismic[i] * f, app.m_tmdPulloutAnalysis[i] * f + tPrime);
}

// Must run after the ratio and ratioDefined of the row are final. A NaN or infinite ratio is
// turned into an undefined one, so it can never pass.
void Judge(SynergyRow& r, double threshold)
{
    if (!r.ratioDefined || !std::isfinite(r.ratio)) {
        r.ratioDefined = false;
        r.passes = false;
        return;
    }
    // Equality passes; an unusable threshold is not met.
    r.passes = RatioMeets(r.ratio, threshold, 0.0);
}

} // namespace

// Interpolates K linearly between whole steps of z, the run height less the layer's elevation,
// then divides by the D of that band. D is constant within a band, not interpolated, so the
// divisor jumps slightly at each band edge.
double MetalTmaxDivisor(const CQzApp& app, int i)
{
    if (!(app.m_designMethod == METHOD_AASHTO_2017 && app.m_geometryKind == GEOMETRY_SIMPLE &&
          app.m_internalMethod == INTERNAL_SIMPLIFIED && app.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010 &&
          app.m_reinforcementKind == REINF_METAL_MAT))
        return 1.0;
    // The strip profile's value at the top of each band, as the divisor.
    static constexpr double D[6] = {1.7, 1.6166667, 1.5333333, 1.45, 1.3666667, 1.2833333};
    const double* K = app.m_krKaMetalGrid;
    const double z = app.m_runHeight - app.m_layoutElevation[i];
    // Beyond z = 6 the divisor stays constant; 1.2 is the next step of D after 1.2833333.
    if (z > 6.0) return K[6] / 1.2;
    // Each band excludes its upper edge and includes its lower one, so z = 3 belongs to k = 2.
    // With z = 2.5, K[2] = 2.3 and K[3] = 2.15 the result is 2.225 / 1.5333333, about 1.451. A z
    // of zero or less matches no band and falls through to 1.
    for (int k = 0; k <= 5; ++k)
        if (z > k && z <= k + 1) return (K[k] - (z - k) * (K[k] - K[k + 1])) / D[k];
    return 1.0;
}

double SynergyThreshold(const CQzApp& app, int view)
{
    const double required = PulloutRequiredValue(app);
    // View 0 is static; any other number is taken as seismic. A required 1.5 at 75 percent becomes
    // 1.125.
    return view == 0 ? required : required * PulloutSeismicPercent(app) / 100.0;
}

// The static view shows the run's stored ratio. The seismic view does so too unless live load is
// kept out of pullout; then the ratio is formed again from Pr, Tmd and the Tmax shown in the row.
std::vector<SynergyRow> GeoSynergyRows(const CQzApp& app, int view)
{
    const PulloutUnits u = PulloutUnitsOf(app);
    const double f = u.length, F = u.force;
    const bool design = app.m_mode == MODE_DESIGN;
    const int method = app.m_designMethod;
    const bool notPullout = app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;
    const double threshold = SynergyThreshold(app, view);
    std::vector<SynergyRow> rows(static_cast<size_t>(LayerCount(app)));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SynergyRow& r = rows[static_cast<size_t>(i)];
        r.elevation = app.m_layoutElevation[i] * f;
        r.length = app.m_layoutLength[i] * f;
        r.rc = app.m_rcPerElevation == 1 ? app.m_layerRcInput[i] : GeosyntheticRc(app, i);
        r.la = (app.m_layerFailureX[i] - app.m_layerFaceX[i]) * f;
        r.le = ShownLe(app, r.length, r.la, f, true);
        r.fStar = app.m_layerFStar[i] * std::tan(app.m_phiReinforced * kPi / 180.0);
        if (view == 0) {
            r.tmax = app.m_tmaxPulloutAnalysis[i] * F;
            r.ratio = design ? app.m_pulloutFsDesign[i] : app.m_pulloutCdrStaticAnalysis[i];
        } else {
            if (method == METHOD_AASHTO_2017) {
                if (notPullout) {
                    // Dividing by EV takes the static load factor out before EQ is applied: 27
                    // with EV = 1.35 and EQ = 1.0 gives 20. NAN marks a factor that cannot divide.
                    const double t = QuotientOr(app.m_tmaxPulloutAnalysisSeis[i] * F, engine::InternalEvFactor(app), NAN);
                    r.tmax = std::isfinite(t) ? t * app.m_lfEqInternal : 0.0;
                    r.ratioDefined = std::isfinite(t);
                } else {
                    r.tmax = app.m_tmaxUnfactoredPass[i] * F * app.m_lfEqInternal;
                }
            } else if (method == METHOD_STIFFNESS_2020) {
                r.tmax = app.m_intTmaxNominal[i] * F * app.m_lfEqInternal;
            } else {
                r.tmax = (design ? app.m_tmaxPulloutDesignSeis[i] : app.m_tmaxPulloutAnalysisSeis[i]) * F;
            }
            r.tmd = SeismicTmd(app, i, design) * F;
            if (notPullout) {
                // r.tmax is already in display force, so it serves as T' unchanged. When the EV
                // quotient failed, the ratio keeps its initial 0 and Judge marks the row as not
                // met.
                if (r.ratioDefined) r.ratio = SeismicPrRatio(app, i, F, r.tmax);
            } else {
                r.ratio = app.m_pulloutCdrSeismicAnalysis[i];
            }
        }
        Judge(r, threshold);
    }
    return rows;
}

// Where the divisor lowers Tmax, the analysis ratio has to rise to match, since the resistance is
// the same. Design rows keep the ratio stored by the run, which is not rescaled here.
std::vector<SynergyRow> MetalSynergyRows(const CQzApp& app, int view)
{
    const PulloutUnits u = PulloutUnitsOf(app);
    const double f = u.length, F = u.force;
    const bool design = app.m_mode == MODE_DESIGN;
    const int method = app.m_designMethod;
    const bool notPullout = app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;
    const bool cgLive = CoherentGravityLiveCase(app);
    const double threshold = SynergyThreshold(app, view);
    std::vector<SynergyRow> rows(static_cast<size_t>(LayerCount(app)));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SynergyRow& r = rows[static_cast<size_t>(i)];
        const double divisor = MetalTmaxDivisor(app, i);
        // A zero or broken divisor gives no Tmax to judge by.
        const bool divisorUsable = IsUsableLimit(divisor);
        r.elevation = app.m_layoutElevation[i] * f;
        r.length = app.m_layoutLength[i] * f;
        r.rc = app.m_layerRc[i];
        r.sh = app.m_layerSh[i] * f;
        r.la = (app.m_layerFailureX[i] - app.m_layerFaceX[i]) * f;
        r.le = ShownLe(app, r.length, r.la, f, false);
        const double T = cgLive ? app.m_tmaxAnalysisCgm[i] : app.m_tmaxPulloutAnalysis[i];
        // T' of the live-load option that keeps live load out of pullout.
        const double tPrimeBase = cgLive ? app.m_tmaxAnalysisCgm[i] : app.m_tmaxPulloutAnalysisSeis[i];
        // Stays NAN when the EV factor cannot divide. It is worked out for every layer, but only
        // the seismic analysis branches with live load kept out of pullout read it.
        const double tPrimeEv = QuotientOr(tPrimeBase * F, engine::InternalEvFactor(app), NAN);
        const double tPrime = std::isfinite(tPrimeEv) ? tPrimeEv * app.m_lfEqInternal : NAN;
        if (view == 0) {
            // With T x F = 30 and a divisor of 1.25 the row shows 24.
            r.tmax = divisorUsable ? T * F / divisor : 0.0;
            if (design) {
                r.ratio = app.m_pulloutFsDesign[i];
            } else {
                const double stored = cgLive ? app.m_anaPulloutValueB[i] : app.m_pulloutCdrStaticAnalysis[i];
                // Reverses the division for the ratio: a stored 1.6 with a divisor of 1.25 becomes
                // 2.0. The unbounded marker is passed on unscaled, because a multiplied marker
                // would no longer be recognised.
                r.ratio = IsUnboundedRatio(stored) ? stored : stored * divisor;
                r.ratioDefined = divisorUsable;
            }
        } else {
            if (method == METHOD_AASHTO_2017) {
                if (design) {
                    // The Tmax of the run's seismic demand, which the stored
                    // ratio divides by: the unfactored pass times EQ.
                    r.tmax = divisorUsable ? app.m_tmaxUnfactoredPass[i] * F * app.m_lfEqInternal / divisor : 0.0;
                    r.ratioDefined = divisorUsable;
                } else if (notPullout) {
                    // This Tmax takes no Kr/Ka divisor, and the same tPrime feeds the ratio below,
                    // so the shown demand and the ratio agree.
                    r.tmax = std::isfinite(tPrime) ? tPrime : 0.0;
                    r.ratioDefined = std::isfinite(tPrime);
                } else if (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY) {
                    // The level force is shown without EQ or a divisor; MetalTmaxDivisor returns 1
                    // here, as it applies only to the Simplified method.
                    r.tmax = app.m_cgmLevelForce[i] * F;
                } else {
                    r.tmax = divisorUsable ? app.m_tmaxUnfactoredPass[i] * F * app.m_lfEqInternal / divisor : 0.0;
                    r.ratioDefined = divisorUsable;
                }
            } else if (method == METHOD_STIFFNESS_2020) {
                r.tmax = app.m_intTmaxNominal[i] * F * app.m_lfEqInternal;
            } else {
                r.tmax = (design ? app.m_tmaxPulloutDesignSeis[i] : app.m_tmaxPulloutAnalysisSeis[i]) * F;
            }
            r.tmd = SeismicTmd(app, i, design) * F;
            if (design) {
                r.ratio = app.m_pulloutCdrSeismicAnalysis[i];
            } else if (notPullout) {
                if (std::isfinite(tPrime))
                    r.ratio = SeismicPrRatio(app, i, F, tPrime);
                else
                    r.ratioDefined = false;
            } else if (r.ratioDefined) {
                // Multiplying by the divisor restores the Tmax before division. With Tmax = 24,
                // divisor 1.25, Tmd = 6 and a stored 1.5 this gives (30 + 6) x 1.5 / 30 = 1.8. The
                // methods other than AASHTO 2017 have a divisor of 1, so their ratio is unchanged.
                const double stored = app.m_pulloutCdrSeismicAnalysis[i];
                // (Tmax x divisor + Tmd) x stored / (Tmax + Tmd): the stored
                // ratio wherever the divisor is 1; a zero demand is unbounded.
                r.ratio = IsUnboundedRatio(stored)
                              ? stored
                              : RatioOrUnbounded((r.tmax * divisor + r.tmd) * stored, r.tmax + r.tmd);
            }
        }
        Judge(r, threshold);
    }
    return rows;
}

// Neither the divisor nor the live-load option is consulted, so a metal layer can show another
// Tmax and ratio here than in MetalSynergyRows.
std::vector<SynergyRow> ExtendedTableRows(const CQzApp& app, int view, bool metal)
{
    const PulloutUnits u = PulloutUnitsOf(app);
    const double f = u.length, F = u.force;
    const bool design = app.m_mode == MODE_DESIGN;
    const int method = app.m_designMethod;
    const double threshold = SynergyThreshold(app, view);
    std::vector<SynergyRow> rows(static_cast<size_t>(LayerCount(app)));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SynergyRow& r = rows[static_cast<size_t>(i)];
        r.elevation = app.m_layoutElevation[i] * f;
        r.length = app.m_layoutLength[i] * f;
        if (metal) {
            r.rc = app.m_layerRc[i];
            r.sh = app.m_layerSh[i] * f;
        } else {
            r.rc = app.m_rcPerElevation == 1 ? app.m_layerRcInput[i] : GeosyntheticRc(app, i);
            r.fStar = app.m_layerFStar[i] * std::tan(app.m_phiReinforced * kPi / 180.0);
        }
        r.la = (app.m_layerFailureX[i] - app.m_layerFaceX[i]) * f;
        // Only geosynthetics take the NCMA block depth off Le.
        r.le = ShownLe(app, r.length, r.la, f, !metal);
        if (view == 0) {
            r.tmax = app.m_tmaxPulloutAnalysis[i] * F;
            r.ratio = design ? app.m_pulloutFsDesign[i] : app.m_pulloutCdrStaticAnalysis[i];
        } else {
            // Applies to the first two method branches only; the last one reads a seismic Tmax as
            // stored. A nominal 20 with EQ = 1.5 shows 30 for geosynthetics and 20 for metal.
            const double eq = metal ? 1.0 : app.m_lfEqInternal;
            if (method == METHOD_AASHTO_2017)
                r.tmax = app.m_tmaxUnfactoredPass[i] * F * eq;
            else if (method == METHOD_STIFFNESS_2020)
                r.tmax = app.m_intTmaxNominal[i] * F * eq;
            else
                r.tmax = (design ? app.m_tmaxPulloutDesignSeis[i] : app.m_tmaxPulloutAnalysisSeis[i]) * F;
            r.tmd = SeismicTmd(app, i, design) * F;
            r.ratio = app.m_pulloutCdrSeismicAnalysis[i];
        }
        Judge(r, threshold);
    }
    return rows;
}

} // namespace results::pullout
