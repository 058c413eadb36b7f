/*
 * Fills an AnalysisTableValues with what the extended analysis table shows, in one pass over the
 * design state. DeriveAnalysisTableValues first sets the required values, the geometry and the
 * Kr/Ka ratios, because the per-layer loop after them needs those ratios for pullout. Pullout is
 * the one check computed here; the others are picked from stored results according to method,
 * reinforcement and facing.
 */
#include "results/tables/AnalysisTableValues.h"

#include "engine/InternalLoadFactors.h"
#include "engine/KrKaRatio.h"
#include "results/LayerStiffness.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>

namespace results::tables {

namespace {
// Matches the 100-element arrays of AnalysisTableValues; raising it alone would let the loops
// write past their ends.
constexpr int kMaxLayers = 100;
} // namespace

bool HasStripLiveLoad(const CQzApp& app)
{
    // Strip values left in the array do not count while the strip load is switched off.
    if (app.m_hasStripLoad != 1) return false;
    return std::any_of(std::begin(app.m_stripPvLive), std::end(app.m_stripPvLive), [](double p) { return p > 0.01; });
}

void AnalysisTableKrKaRatios(const CQzApp& app, double ratio[101])
{
    // Filled before the early return, so each of the 101 entries is a usable factor even when the
    // rule does not apply.
    std::fill(ratio, ratio + 101, 1.0);
    // The same five conditions gate MetalTmaxDivisor in SynergyRows.cpp; changing one alone would
    // make the two screens disagree.
    if (app.m_designMethod != METHOD_AASHTO_2017 || app.m_geometryKind != GEOMETRY_SIMPLE ||
        app.m_internalMethod != INTERNAL_SIMPLIFIED || app.m_metalGridPulloutMode != PULLOUT_AASHTO_2007_2010 ||
        app.m_reinforcementKind != REINF_METAL_MAT)
        return;
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < n; ++i) ratio[i] = engine::MetalGridKrKaRatio(app.m_krKaMetalGrid, app.m_runHeight - app.m_layoutElevation[i]);
}

// The seismic ratio is settled in stages, each replacing the one before: the stored Cq, then the
// live-load form, then the Kr/Ka form. Their order decides which rule wins.
PulloutPair AnalysisTablePullout(const CQzApp& app, int i, double R, bool stripLiveLoad)
{
    const double Cs = app.m_pulloutCdrStaticAnalysis[i], Cq = app.m_pulloutCdrSeismicAnalysis[i];
    const double Prs = app.m_pulloutPrStatic[i], Prq = app.m_pulloutPrSeismic[i];
    const double Tc = app.m_tmaxAnalysisCgm[i], Tq = app.m_tmaxPulloutAnalysisSeis[i], Td = app.m_tmdPulloutAnalysis[i];
    const double EV = engine::InternalEvFactor(app), EQ = app.m_lfEqInternal;
    const bool notPullout = app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;
    const bool coherentGravity = app.m_internalMethod == INTERNAL_COHERENT_GRAVITY &&
                                 IsMetalReinforcement(app.m_reinforcementKind) &&
                                 (app.m_liveSurcharge > 0.01 || stripLiveLoad) && notPullout;

    PulloutPair p;
    p.staticRatio.value = coherentGravity ? RatioOrUnbounded(Prs, Tc) : Cs * R;

    p.seismicRatio.value = Cq;
    if (notPullout) {
        // EQ / EV scales the seismic Tmax; without an EV factor it has no meaning.
        const bool evUsable = IsUsableLimit(EV);
        // With Prq = 60, Td = 10, T = 27, EQ = 1.0 and EV = 1.35 the demand is 10 + 20 and the
        // ratio 2.0.
        const double T = coherentGravity ? Tc : Tq;
        if (evUsable)
            p.seismicRatio.value = RatioOrUnbounded(Prq, Td + T * EQ / EV);
        else
            p.seismicRatio = {0.0, false};
    }
    // Starts again from Cq, so it also replaces an undefined result from the step above. With R =
    // 1.25, Tq = 24, Td = 6 and Cq = 1.5 it gives 1.5 x 36 / 30 = 1.8. A zero Tq + Td falls back
    // to a factor of 1 and leaves Cq.
    if (R > 1.0) p.seismicRatio = {Cq * QuotientOr(R * Tq + Td, Tq + Td, 1.0), true};
    return p;
}

double StrainLimitOfType(const CQzApp& app, int type)
{
    return type >= 1 && type <= 5 ? app.m_geosynEpsMax[type - 1] : 0.0;
}

void DeriveAnalysisTableValues(const CQzApp& app, bool stiffness, AnalysisTableValues& v)
{
    // Clears whatever an earlier call left. Values skipped below, such as connections with a
    // wrap-around facing, rely on this to read 0.
    v = AnalysisTableValues{};
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    v.lengthFactor = app.m_unitSystem == UNITS_IMPERIAL ? kFactorLength : 1.0;
    v.reqPullout = lrfd ? app.m_cdrPullout : app.m_fsPullout;
    v.reqSliding = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    v.reqEoL = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    // At 100 percent the LRFD methods keep the same required value in the seismic view; the others
    // scale theirs by the stored percentages.
    v.Ps = lrfd ? 100.0 : app.m_seismicFsSlidingPercent;
    v.Pp = lrfd ? 100.0 : app.m_seismicFsPulloutPercent;
    v.Po = lrfd ? 100.0 : app.m_seismicFsOverallPercent;
    v.n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < v.n; ++i) {
        v.elevation[i] = app.m_layoutElevation[i] * v.lengthFactor;
        v.length[i] = app.m_layoutLength[i] * v.lengthFactor;
        v.type[i] = metal ? app.m_metalLayerTypeAnl[i] : app.m_geoLayerTypeAnl[i];
    }
    if (!stiffness) {
        v.stripLive = HasStripLiveLoad(app);
        AnalysisTableKrKaRatios(app, v.krKa);
    } else {
        // The struct starts these at 0, which would wipe out a ratio multiplied by them, so the
        // neutral value is set here.
        std::fill(std::begin(v.krKa), std::end(v.krKa), 1.0);
    }

    for (int i = 0; i < v.n; ++i) {
        // Pullout.
        if (stiffness) {
            v.pullout[0][i].value = app.m_pulloutCdrStaticAnalysis[i];
            v.pullout[1][i].value = app.m_pulloutCdrSeismicAnalysis[i];
        } else {
            const PulloutPair p = AnalysisTablePullout(app, i, v.krKa[i], v.stripLive);
            v.pullout[0][i] = p.staticRatio;
            v.pullout[1][i] = p.seismicRatio;
        }
        // Sliding and eccentricity at the level of layer i.
        v.sliding[0][i] = app.m_slidingFsStatic[i + 1];
        // The sliding and eccentricity results are stored one place up: layer 0 reads entry 1. The
        // other per-layer arrays use i directly.
        v.sliding[1][i] = app.m_slidingFsSeismic[i + 1];
        v.ecc[0][i] = app.m_eccEoverLStatic[i + 1];
        v.ecc[1][i] = app.m_eccEoverLSeismic[i + 1];
        // Strength.
        const bool tooShort = app.m_layerTooShort[i] != 0;
        // A layer marked too short scores 0 whatever ratio is stored for it. The factored ratio is
        // for geosynthetics under AASHTO 2017 in the non-stiffness table only.
        if (tooShort)
            v.strength[0][i] = 0.0;
        else if (!stiffness && method == METHOD_AASHTO_2017 && !metal)
            v.strength[0][i] = app.m_intRatioFactored[i];
        else
            v.strength[0][i] = app.m_intRatioStatic[i];
        // With NCMA active the seismic ratio is taken as stored, and the too-short mark is not
        // applied to it.
        if (app.m_ncmaActive != 0)
            v.strength[1][i] = app.m_seisStrengthRatio[i];
        else
            v.strength[1][i] = tooShort ? 0.0 : app.m_strengthCdrSeismicAnalysis[i];
        // Connection, not read with a wrap-around facing.
        if (app.m_facingTypeAnl != FACING_WRAP_AROUND) {
            v.connPull[0][i] = app.m_connCdrPullStatic[i];
            v.connPull[1][i] = app.m_connCdrPullSeismic[i];
            v.connBreak[0][i] = app.m_connCdrBreakStatic[i];
            v.connBreak[1][i] = app.m_connCdrBreakSeismic[i];
            v.connTavail[0][i] = app.m_connCdrTavailStatic[i];
            v.connTavail[1][i] = app.m_connCdrTavailSeismic[i];
        }
        // The other table leaves strain and its limit at 0 and strainDefined false.
        if (stiffness) {
            v.strain[i] = app.m_strainStatic[i];
            v.strainLimit[i] = StrainLimitOfType(app, app.m_geoLayerTypeAnl[i]);
            v.strainDefined[i] = StrainDefined(app, i);
        }
    }
}

} // namespace results::tables
