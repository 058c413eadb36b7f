// Values the ANALYSIS results screen derives when it opens (see
// AnalysisColumns.h).

#include "engine/AnalysisColumns.h"

#include "engine/ConnectionTestPoints2020.h"
#include "engine/EngineKinds.h"
#include "engine/EngineMath.h"
#include "engine/InternalCommon.h"
#include "engine/InternalLoadFactors.h"
#include "engine/KrKaRatio.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The criterion has no meaning for this layer (no demand).
constexpr double kNotApplicable = kUnboundedRatio;

double RatioOf(double capacity, double demand) { return CapacityRatio(capacity, demand); }

} // namespace

// Fills the unit factors, layer geometry and resistance factors that the later steps read from s,
// so it has to run before them. Lengths and forces in s are in display units; the calculations
// further down divide by m_dispLength to get back to stored units.
void SetAnalysisScreenMembers(const CQzApp& app, AnalysisScreenValues& s)
{
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    s.m_dispLength = u.length;
    s.m_dispForce = u.forcePerLength;
    // The clamp bounds the per-layer loops of this screen, so a stored layer count outside 0 to
    // kMaxLayers cannot index past the arrays.
    s.m_nLayers = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < s.m_nLayers; ++i) s.m_dispElevation[i] = app.m_layoutElevation[i] * s.m_dispLength;
    // This is the exposed height, without the embedment. With a run height of 6.0 and an embedment
    // of 0.5 it is 5.5 times the length factor; ComputeLayerConnectionRatios adds the embedment
    // back to reach 6.0 again.
    s.m_dispWallHeight = (app.m_runHeight - app.m_embedment) * s.m_dispLength;
    s.m_batterDeg = app.m_runBatter;
    const int method = app.m_designMethod;
    const int kind = app.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    for (int i = 0; i < kMaxLayers; ++i)
        s.m_strengthStatic[i] = (method == METHOD_AASHTO_2017 && !metal) ? app.m_intRatioFactored[i] : app.m_intRatioStatic[i];
    for (int i = 0; i <= kMaxLayers; ++i) s.m_pulloutFactor[i] = 1.0;
    // The factor departs from 1.0 for this one combination alone: metal mats in a simple wall
    // under AASHTO 2017, the simplified method and the 2007-2010 pullout mode. It is looked up at
    // the layer's depth below the top of the wall, not at its elevation.
    if (method == METHOD_AASHTO_2017 && app.m_geometryKind == GEOMETRY_SIMPLE && kind == REINF_METAL_MAT &&
        app.m_internalMethod == INTERNAL_SIMPLIFIED && app.m_metalGridPulloutMode == PULLOUT_AASHTO_2007_2010) {
        for (int i = 0; i < s.m_nLayers; ++i) {
            const double depth = app.m_runHeight - app.m_layoutElevation[i];
            s.m_pulloutFactor[i] = MetalGridKrKaRatio(app.m_krKaMetalGrid, depth);
        }
    }
    // These defaults stand for the methods that are not LRFD, so the products below can use the
    // factors without asking for the method.
    s.m_phiConnStatic = s.m_phiConnSeismic = s.m_phiTensionStatic = 1.0;
    s.m_phiConnStaticRel = s.m_phiConnSeismicRel = 1.0;
    if (IsLrfdMethod(method)) {
        const bool unitMetal = method == METHOD_STIFFNESS_2020 && metal;
        if (kind == REINF_METAL_MAT) {
            s.m_phiConnStatic = app.m_rfConnMatsStatic;
            s.m_phiConnSeismic = app.m_rfConnMatsSeismic;
            s.m_phiTensionStatic = app.m_rfTensionMatsStatic;
        } else if (kind == REINF_METAL_STRIP) {
            s.m_phiConnStatic = app.m_rfConnStripsStatic;
            s.m_phiConnSeismic = app.m_rfConnStripsSeismic;
            s.m_phiTensionStatic = app.m_rfTensionStripsStatic;
        } else {
            s.m_phiConnStatic = app.m_rfConnGeosynStatic;
            s.m_phiConnSeismic = app.m_rfConnGeosynSeismic;
            s.m_phiTensionStatic = app.m_rfTensionGeosynStatic;
        }
        // Under the 2020 stiffness method metal works with unit factors here. This must come
        // before the relative factors below, which then also become 1.0.
        if (unitMetal) s.m_phiConnStatic = s.m_phiConnSeismic = s.m_phiTensionStatic = 1.0;
        // A tension resistance factor of 0 gives no ratio: 0, so the
        // strengths built on it count as not met, as every result screen
        // judges an unusable factor.
        s.m_phiConnStaticRel = DivideOr(s.m_phiConnStatic, s.m_phiTensionStatic, 0.0);
        // The relative factor exchanges the tension factor for the connection factor: 0.80 over
        // 0.90 gives 0.889. The metal branch of ComputeConnectionResults multiplies m_layerLtds by
        // it.
        s.m_phiConnSeismicRel = DivideOr(s.m_phiConnSeismic, s.m_phiTensionStatic, 0.0);
    }
    // Becomes 1 when at least one of the three strips carries a live load above 0.01.
    // ComputePulloutResults counts it as live load beside the uniform surcharge.
    s.m_liveStripLoad = 0;
    if (app.m_hasStripLoad == 1)
        for (int j = 0; j < 3; ++j)
            if (app.m_stripPvLive[j] > 0.01) s.m_liveStripLoad = 1;
}

bool BarrierImpactApplies(const CQzApp& app)
{
    return app.m_designMethod == METHOD_FHWA_NHI_10_024 && app.m_mode == MODE_ANALYSIS &&
           app.m_geometryKind == GEOMETRY_SIMPLE && app.m_considerTrafficImpact == 1 &&
           (app.m_barrierKind == BARRIER_TRAFFIC || app.m_barrierKind == BARRIER_FLEXIBLE_POST);
}

// Besides returning the screen values, this writes results into app. The members come first
// because the other steps loop over s.m_nLayers and use its factors. The barrier check comes last
// because it reads the connection strengths that ComputeConnectionResults stores in app.
AnalysisScreenValues DeriveAnalysisScreenValues(CQzApp& app)
{
    AnalysisScreenValues s;
    SetAnalysisScreenMembers(app, s);
    if (app.m_ncmaActive == 1) {
        ComputeNcmaFacingFs(app, s);
        ComputeNcmaFacingFsSeismic(app, s);
    }
    ComputePulloutResults(app, s);
    LoadSlidingResults(app, s);
    LoadEccentricityResults(app, s);
    LoadStrengthResults(app, s);
    if (app.m_facingTypeAnl != FACING_WRAP_AROUND) ComputeConnectionResults(app, s);
    if (BarrierImpactApplies(app)) ComputeBarrierImpactRatios(app, s);
    return s;
}

// ---- NCMA facing (bulging) check.

namespace {

// Indexed by layer from the bottom up, with entries 0 to m_nLayers - 1 filled and the rest zero.
// The arrays must stay at least kMaxLayers long, since that is the highest layer count the clamp
// lets through.
struct Bands {
    double A[100] = {}; // kN/m, band force of layer i
    double z[100] = {};
};

// Each force is the trapezoid of lateral stress between a layer and the one above. With stresses
// of 10 and 6 kPa over a spacing of 0.6 m, the band gives 0.6 x 16 / 2 = 4.8 kN/m. The top band
// has no layer above it and runs to the wall's top, with the upper stress taken from
// m_intLevelValueC[n].
Bands BandsOf(const CQzApp& app, const AnalysisScreenValues& s)
{
    Bands b;
    const int n = s.m_nLayers;
    for (int i = 0; i < n; ++i) b.z[i] = s.m_dispElevation[i] / s.m_dispLength;
    for (int i = 0; i < n; ++i) {
        const bool top = i == n - 1;
        const double zt = top ? app.m_runHeight : b.z[i + 1];
        const double st = top ? app.m_intLevelValueC[n] : app.m_facingLateralStress[i + 1];
        b.A[i] = (zt - b.z[i]) * (st + app.m_facingLateralStress[i]) / 2.0;
    }
    return b;
}

} // namespace

// Works from the top layer down, gathering the pressure on the facing above each layer and taking
// off the tensions of the layers higher up; a layer's own tension is not taken off at its own
// level. With band forces of 5 (top) and 8 and a top tension of 4, V is 5 and then 13 - 4 = 9, so
// a capacity of 27 at the lower layer gives 3.0. Where V is below 0.0001, zero included, the
// stored factor is 0.
void ComputeNcmaFacingFs(CQzApp& app, const AnalysisScreenValues& s)
{
    const int n = s.m_nLayers;
    const Bands b = BandsOf(app, s);
    double sumA = 0.0, sumT = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        sumA += b.A[i];
        sumT += i == n - 1 ? 0.0 : app.m_tmaxDesign[i + 1];
        const double V = sumA - sumT;
        const bool carries = V >= 0.0001;
        app.m_bulgFsUltStatic[i] = carries ? app.m_bulgUltCapacity[i] / V : 0.0;
        app.m_bulgFsServStatic[i] = carries ? app.m_bulgServCapacity[i] / V : 0.0;
    }
}

void ComputeNcmaFacingFsSeismic(CQzApp& app, const AnalysisScreenValues& s)
{
    const int n = s.m_nLayers;
    const Bands b = BandsOf(app, s);
    const double A = app.m_seismicA;
    // The wall acceleration is amplified up to A = 0.45: A = 0.20 gives 1.25 x 0.20 = 0.25. At
    // 0.45 the amplifier is exactly 1, so the two branches meet without a step.
    const double am = A > 0.45 ? A : (1.45 - A) * A;
    // Interface friction angle in degrees, reduced by the batter and never negative: 30 degrees of
    // soil friction and a batter of 5 give 15.
    const double delta = std::max(2.0 / 3.0 * app.m_phiReinforced - app.m_runBatter, 0.0);
    double sumA = 0.0, sumT = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        sumA += b.A[i];
        sumT += i == n - 1 ? 0.0 : app.m_tmaxDesign[i + 1] + app.m_seisDynIncrement[i + 1];
        // To the static balance this adds the horizontal part of the soil's inertia and the
        // inertia of the block column above the layer, its weight times am. The inertia array is
        // read one place up, at i + 1 for layer i, while b.z and the capacities use i.
        const double Vq = CosD(delta) * app.m_seisInertiaIncrement[i + 1] + sumA +
                          (app.m_runHeight - b.z[i]) * app.m_blockUnitWeight * app.m_blockDepthWu * am - sumT;
        const bool carries = Vq >= 0.0001;
        app.m_bulgFsUltSeismic[i] = carries ? app.m_bulgUltCapacity[i] / Vq : 0.0;
        app.m_bulgFsServSeismic[i] = carries ? app.m_bulgServCapacity[i] / Vq : 0.0;
    }
}

// ---- Pullout, sliding, eccentricity and strength columns.

void ComputePulloutResults(CQzApp& app, AnalysisScreenValues& s)
{
    const int n = s.m_nLayers;
    const bool notPullout = app.m_liveLoadTmaxOption == LIVE_TMAX_NOT_PULLOUT;
    // With the coherent gravity method, metal reinforcement and some live load, the demand comes
    // from m_tmaxAnalysisCgm instead. The condition includes notPullout, so this case refines that
    // one and overrides its two ratios.
    const bool cgmLive = app.m_internalMethod == INTERNAL_COHERENT_GRAVITY &&
                         IsMetalReinforcement(app.m_reinforcementKind) &&
                         (app.m_liveSurcharge > 0.01 || s.m_liveStripLoad == 1) && notPullout;
    const double ev = engine::InternalEvFactor(app), eq = app.m_lfEqInternal;
    for (int i = 0; i < n; ++i) {
        double Ps, Pq;
        // Design mode copies the ratios already found by the design; the code below that rebuilds
        // them from resistance and tension serves analysis alone.
        if (app.m_mode == MODE_DESIGN) {
            Ps = app.m_pulloutFsDesign[i];
            Pq = app.m_pulloutCheckValue[i];
        } else {
            Ps = app.m_pulloutCdrStaticAnalysis[i] * s.m_pulloutFactor[i];
            // When the live load is left out of pullout, the stored ratio no longer fits the
            // demand, so it is replaced, together with any pullout factor just applied to it.
            if (notPullout) Ps = RatioOf(app.m_pulloutPrStatic[i], app.m_tmaxPulloutAnalysis[i]);
            Pq = app.m_pulloutCdrSeismicAnalysis[i];
            const double tmd = app.m_tmdPulloutAnalysis[i], tq = app.m_tmaxPulloutAnalysisSeis[i];
            // The factor acts on the static share of the seismic demand, not on the dynamic
            // increment. With tmd 10, tq 30 and a factor of 1.2 the ratio grows by 46 / 40 = 1.15,
            // less than the 1.2 of the static ratio.
            if (s.m_pulloutFactor[i] > 1.0) Pq *= DivideOr(tmd + tq * s.m_pulloutFactor[i], tmd + tq, 1.0);
            // The static tension carries the earth load factor, which is divided out before the
            // seismic one is applied: 27 with ev 1.35 and eq 1.0 enters as 20. If ev cannot serve
            // as a divisor, tq is used as it is.
            if (notPullout) Pq = RatioOf(app.m_pulloutPrSeismic[i], tmd + DivideOr(tq, ev, tq) * eq);
            if (cgmLive) {
                const double cgm = app.m_tmaxAnalysisCgm[i];
                Ps = RatioOf(app.m_pulloutPrStatic[i], cgm);
                app.m_anaPulloutValueB[i] = Ps;
                app.m_anaPulloutValueA[i] = DivideOr(cgm, ev, cgm) * eq;
                Pq = RatioOf(app.m_pulloutPrSeismic[i], tmd + DivideOr(cgm, ev, cgm) * eq);
                app.m_anaPulloutValueC[i] = Pq;
            }
        }
        // The screen column and the summary array in app are set together so that they cannot
        // differ.
        s.m_colPulloutStatic[i] = app.m_sumPulloutCdrStatic[i] = Ps;
        s.m_colPulloutSeismic[i] = app.m_sumPulloutCdrSeismic[i] = Pq;
    }
}

void LoadSlidingResults(const CQzApp& app, AnalysisScreenValues& s)
{
    for (int i = 0; i < s.m_nLayers; ++i) {
        // The sliding arrays are offset by one against the layer index: layer 0 reads entry 1.
        // LoadEccentricityResults follows the same rule.
        s.m_colSlidingStatic[i] = app.m_slidingFsStatic[i + 1];
        s.m_colSlidingSeismic[i] = app.m_slidingFsSeismic[i + 1];
    }
}

void LoadEccentricityResults(const CQzApp& app, AnalysisScreenValues& s)
{
    for (int i = 0; i < s.m_nLayers; ++i) {
        s.m_colEccStatic[i] = app.m_eccEoverLStatic[i + 1];
        s.m_colEccSeismic[i] = app.m_eccEoverLSeismic[i + 1];
    }
}

void LoadStrengthResults(const CQzApp& app, AnalysisScreenValues& s)
{
    for (int i = 0; i < s.m_nLayers; ++i) {
        // A layer flagged as too short shows a strength of 0 in place of its computed ratio. The
        // NCMA seismic ratio is passed on as stored.
        const bool shortLayer = app.m_layerTooShort[i] != 0;
        s.m_colStrengthStatic[i] = shortLayer ? 0.0 : s.m_strengthStatic[i];
        if (app.m_ncmaActive == 1) s.m_colStrengthSeismic[i] = app.m_seisStrengthRatio[i];
        else s.m_colStrengthSeismic[i] = shortLayer ? 0.0 : app.m_strengthCdrSeismicAnalysis[i];
    }
}

// ---- Connection results.

void ComputeLayerConnectionRatios(CQzApp& app, const AnalysisScreenValues& s)
{
    const int n = s.m_nLayers;
    const double Hd = app.m_embedment + s.m_dispWallHeight / s.m_dispLength;
    const bool ncma = app.m_ncmaActive == 1;
    const ConnectionCurveTables curves = ConnectionCurveTablesOf(app);
    for (int i = 0; i < n; ++i) {
        // Hinge heights have a meaning for modular blocks in analysis mode. For other cases the
        // hinge values are cleared, so none stay from an earlier run, and the layer's curve values
        // are left untouched.
        if (app.m_mode != MODE_ANALYSIS || app.m_facingTypeAnl != FACING_MODULAR_BLOCKS) {
            app.m_hingeHeightAna[i] = app.m_hingeDepthAna[i] = app.m_hingeHeightUsedAna[i] = app.m_hingeSigmaAna[i] = 0.0;
            continue;
        }
        const double z = s.m_dispElevation[i] / s.m_dispLength;
        const bool battered = s.m_batterDeg > 0.001;
        // Height of block column whose weight still bears on the layer's joint. A block depth of
        // 0.6, m_blockGu of 0.3 and a batter of 4 degrees give 0.6 / 0.0699, about 8.6. A wall
        // without batter would divide by zero, so it takes the full height Hd.
        double Hh = battered ? 2.0 * (app.m_blockDepthWu - app.m_blockGu) / TanD(s.m_batterDeg) : Hd;
        // Recorded before the limit to the wall height, so this array can exceed Hd; the value
        // actually used goes to m_hingeHeightUsedAna.
        app.m_hingeHeightAna[i] = Hh;
        if (battered && Hd < Hh) Hh = Hd;
        if (app.m_ignoreHingeHeight == 1) Hh = Hd;
        // Depth of the layer below the top of the wall. In a superimposed structure with an
        // offset, a layer of the lower wall counts from the lower wall's top instead, as the upper
        // blocks do not stand on its facing.
        double d = Hd - z;
        const double lowerTop = app.m_superH2 + app.m_embedment;
        if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED &&
            app.m_superOffset > 0.000001 && z < lowerTop)
            d = lowerTop - z;
        app.m_hingeDepthAna[i] = d;
        const double h = std::min(d, Hh);
        app.m_hingeHeightUsedAna[i] = h;
        const double sigma = app.m_blockUnitWeight * h;
        // The NCMA curves are entered with a block weight per length of wall, the others with a
        // stress. A unit weight of 22 over a height of 3 gives 66 kPa, and with blocks 0.6 deep
        // 39.6 kN/m.
        const double x = ncma ? sigma * app.m_blockDepthWu : sigma;
        const int t = TypeIndex(app.m_geoLayerTypeAnl[i]);
        // The array names stay the same while their content changes: with the long-term option
        // they hold the CRult and CRcr values, otherwise CRu and CRs, and under NCMA the ultimate
        // and serviceability strengths. ComputeConnectionResults relies on this.
        if (!ncma && app.m_useConnectionCRultCRcr == 1) {
            app.m_layerCRuAnl[t][i] = TestCurveAt(curves.crultSigma[t], curves.crult[t], curves.crultHeld[t], x);
            app.m_layerCRsAnl[t][i] = TestCurveAt(curves.crcrSigma[t], curves.crcr[t], curves.crcrHeld[t], x);
        } else if (!ncma) {
            app.m_layerCRuAnl[t][i] = TestCurveAt(app.m_connCRuSigmaAnl[t], app.m_connCRuValueAnl[t], x, kConnectionPointNotGivenAbove);
            app.m_layerCRsAnl[t][i] = TestCurveAt(app.m_connCRsSigmaAnl[t], app.m_connCRsValueAnl[t], x, kConnectionPointNotGivenAbove);
        } else {
            app.m_layerCRuAnl[t][i] = TestCurveAt(app.m_ncmaUltBlockWeight[t], app.m_ncmaUltConnStrength[t], x, kNcmaPointNotGivenAbove);
            app.m_layerCRsAnl[t][i] = TestCurveAt(app.m_ncmaServBlockWeight[t], app.m_ncmaServConnStrength[t], x, kNcmaPointNotGivenAbove);
        }
        double head = 0.0;
        // Water standing above the layer lowers the recorded stress, over no more than the hinge
        // height: a water level of 2.5 with the layer at 1.0 takes off 1.5 times the unit weight
        // of water. The curves above have already been read at the stress without this reduction.
        if (!ncma && app.m_geometryKind == GEOMETRY_SIMPLE && app.m_waterExists == 1)
            head = std::clamp(app.m_waterHw1 - z, 0.0, std::max(app.m_hingeHeightAna[i], 0.0));
        app.m_hingeSigmaAna[i] = sigma - app.m_gammaWater * head;
    }
}

// Gives each layer the connection ratio of its metal type, a single value per type with no test
// curve to interpolate.
void FillMetalConnectionRatios(CQzApp& app, const AnalysisScreenValues& s)
{
    for (int j = 0; j < s.m_nLayers; ++j) {
        const int t = TypeIndex(app.m_metalLayerTypeAnl[j]);
        app.m_layerCRuAnl[t][j] = app.m_metalConnCRuAnl[t];
    }
}

// The order of the tests decides. NCMA has no reduction, and the long-term option with modular
// blocks uses its own percentage, before the panel facings are looked at. Percentages become
// fractions, so 80 returns 0.80.
double ConnectionSeismicReduction(const CQzApp& app)
{
    if (app.m_ncmaActive == 1) return 1.0;
    const int facingMode = app.m_mode == MODE_DESIGN ? app.m_facingType : app.m_facingTypeAnl;
    if (app.m_useConnectionCRultCRcr == 1 && facingMode == FACING_MODULAR_BLOCKS)
        return app.m_connSeismicRsPercent / 100.0;
    if (app.m_facingTypeAnl == FACING_FULL_HEIGHT_PRECAST || app.m_facingTypeAnl == FACING_SEGMENTAL_PANELS)
        return 1.0;
    return app.m_connSeismicPulloutPercentAnl / 100.0;
}

void ComputeConnectionResults(CQzApp& app, AnalysisScreenValues& s)
{
    const int n = s.m_nLayers;
    const double f = s.m_dispForce;
    const bool ncma = app.m_ncmaActive == 1;
    const bool blocks = app.m_facingTypeAnl == FACING_MODULAR_BLOCKS;
    const bool longTerm = app.m_useConnectionCRultCRcr == 1;
    const int method = app.m_designMethod;
    const double phiS = s.m_phiConnStatic, phiQ = s.m_phiConnSeismic;

    // A. Seismic reduction.
    const double Rs = ConnectionSeismicReduction(app);

    // Sends each ratio to three places, the screen column, the connection result and the summary,
    // to keep them equal. Note the argument order: three static values, then three seismic ones,
    // each as pullout, break, strength.
    auto store = [&](int i, double pullS, double breakS, double strS, double pullQ, double breakQ, double strQ) {
        s.m_colConnPullStatic[i] = app.m_connCdrPullStatic[i] = app.m_sumConnCdrPullStatic[i] = pullS;
        s.m_colConnPullSeismic[i] = app.m_connCdrPullSeismic[i] = app.m_sumConnCdrPullSeismic[i] = pullQ;
        s.m_colConnBreakStatic[i] = app.m_connCdrBreakStatic[i] = app.m_sumConnCdrBreakStatic[i] = breakS;
        s.m_colConnBreakSeismic[i] = app.m_connCdrBreakSeismic[i] = app.m_sumConnCdrBreakSeismic[i] = breakQ;
        s.m_colConnStrengthStatic[i] = app.m_connCdrTavailStatic[i] = app.m_sumConnCdrStrengthStatic[i] = strS;
        s.m_colConnStrengthSeismic[i] = app.m_connCdrTavailSeismic[i] = app.m_sumConnCdrStrengthSeismic[i] = strQ;
    };

    if (!IsMetalReinforcement(app.m_reinforcementKind)) {
        // C. Geogrid and geotextile. The ratios of every layer do not depend
        // on the layer being processed: one refresh serves them all.
        ComputeLayerConnectionRatios(app, s);
        // Seismic demands for strength and break. They are declared outside the loop and stay at
        // 1.0 when seismic does not apply, which keeps the divisions below defined.
        double Dq = 1.0, Db = 1.0;
        for (int i = 0; i < n; ++i) {
            const int t = TypeIndex(app.m_geoLayerTypeAnl[i]);
            const double Tult = app.m_geosynTultAnl[t];
            const double To = app.m_connForceAnalysis[i] * f;
            const double Tos = (ncma ? app.m_seisTotalLoadA[i] : app.m_connForceAnalysisSeis[i]) * f;
            const double Tmd = (ncma ? app.m_seisDynIncrement[i] : app.m_tmdAnalysis[i]) * f;
            const double RFdc = (longTerm && blocks) ? app.m_connRFdLongTerm[t] : app.m_connRFdAnl[t];
            const double CRu = blocks ? app.m_layerCRuAnl[t][i] : app.m_connCRuAnl[t];
            const double CRs = app.m_layerCRsAnl[t][i];
            const double Rc = app.m_rcPerElevation == 1 ? app.m_layerRcInput[i] : app.m_geosynRcAnl[t];
            const double RFc = app.m_geosynRFcAnl[t];
            const double RF = RFc * app.m_geosynRFdAnl[t] * app.m_geosynRFidAnl[t];
            const double Tal = DivideOr(Tult * f, RF, 0.0);
            double Tc, Tcs;
            // Break strength by facing and test type. The long-term value CRs already holds the
            // creep-reduced ratio, so only durability divides it and Rs applies to the seismic
            // case. The short-term value CRu is divided by both durability and creep. NCMA curves
            // give a force directly, so neither Tult nor a resistance factor enters.
            if (blocks && !ncma && longTerm) {
                Tc = DivideOr(Tult * f * phiS * CRs, RFdc, 0.0);
                Tcs = DivideOr(Tult * f * phiQ * CRs, RFdc, 0.0) * Rs;
            } else if (blocks && !ncma) {
                const double den = app.m_connRFdAnl[t] * app.m_connRFcAnl[t];
                Tc = DivideOr(Tult * f * phiS * CRu, den, 0.0);
                Tcs = DivideOr(Tult * f * phiQ * CRu, den, 0.0);
            } else if (blocks) {
                Tc = Tcs = app.m_layerCRuAnl[t][i] * f;
            } else {
                const double den = RFdc * app.m_connRFcAnl[t];
                Tc = DivideOr(Tult * f * phiS * app.m_connCRuAnl[t], den, 0.0);
                Tcs = DivideOr(Tult * f * phiQ * app.m_connCRuAnl[t], den, 0.0);
            }
            double Tp, Tps;
            if (!ncma) {
                Tp = Tult * f * CRs;
                Tps = Tp * Rs;
            } else {
                Tp = Tps = CRs * f;
            }
            if (app.m_seismicNotApplicable == 0) {
                // Creep reduces sustained strength but not the response to a brief shock, so the
                // dynamic part is divided by the creep factor instead of raising the strength.
                // With Tmd 12, RFc 2.0, base 20 and cf 1.0 the demand is 6 + 20 = 26. NCMA divides
                // the static part as well.
                const double base = app.m_seisIntValueA[i] * f;
                const double cf = app.m_connRatioAnalysis[i];
                Dq = ncma ? DivideOr(base + Tmd, RFc, 0.0) * cf : (DivideOr(Tmd, RFc, 0.0) + base) * cf;
                // Long-term tests give the creep effect as CRcr over CRu, which takes the place of
                // 1 / RFc: ratios of 0.4 and 0.8 halve Tmd.
                if (blocks && !ncma && longTerm) Db = (Tmd * DivideOr(CRs, CRu, 0.0) + base) * cf;
                else Db = (DivideOr(Tmd, ncma ? 1.0 : app.m_connRFcAnl[t], 0.0) + base) * cf;
            }
            const double pullS = RatioOf(Tp * Rc, To), pullQ = RatioOf(Tps * Rc, Tos);
            const double breakS = RatioOf(Tc * Rc, To), breakQ = RatioOf(Tcs * Rc, Db);
            double strS, strQ;
            // This comparison relies on the numeric order of the method constants; a method added
            // to them must fall on the right side of METHOD_FHWA_NHI_10_024.
            if (method <= METHOD_FHWA_NHI_10_024) {
                strS = RatioOf(Tal * phiS * Rc, To);
                strQ = RatioOf(Tal * phiQ * Rc, Dq);
            } else {
                // Tac and Dm are kept in stored units, which is why Tmd is divided by f again. The
                // static ratio multiplies Tac by f because To is in display units; mixing the two
                // would scale the ratio by the unit factor.
                const double Tac = DivideOr(DivideOr(Tult * CRu, RFc, 0.0), RFdc, 0.0);
                double Dm;
                if (method == METHOD_AASHTO_2017) {
                    Dm = DivideOr(Tmd / f, RFc, 0.0) + (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY
                                                            ? app.m_cgmLevelForce[i]
                                                            : app.m_tmaxUnfactoredPass[i] * app.m_lfEqInternal);
                } else {
                    // The earth load factor is taken out of the static part, then the seismic
                    // factor is applied to both parts: 6 + 27 / 1.35 = 26 before m_lfEqInternal.
                    Dm = (DivideOr(Tmd / f, RFc, 0.0) + DivideOr(app.m_seisIntValueA[i], engine::InternalEvFactor(app), 0.0)) *
                         app.m_lfEqInternal;
                }
                strS = RatioOf(Tac * f * phiS * Rc, To);
                strQ = RatioOf(Tac * phiQ * Rc * Rs, Dm);
            }
            store(i, pullS, breakS, strS, pullQ, breakQ, strQ);
            // The strengths return to stored units here. ComputeBarrierImpactRatios reads Tc,
            // which includes the connection factor, and Tal, which does not.
            app.m_connTcBreakStatic[i] = Tc / f;
            app.m_connTcBreakSeismic[i] = Tcs / f;
            app.m_connTcPullStatic[i] = Tp / f;
            app.m_connTcPullSeismic[i] = Tps / f;
            app.m_connTavailStatic[i] = app.m_connTavailSeismic[i] = Tal / f;
        }
        return;
    }

    // D. Metal mats and strips.
    FillMetalConnectionRatios(app, s);
    for (int i = 0; i < n; ++i) {
        const int t = TypeIndex(app.m_metalLayerTypeAnl[i]);
        // Both strengths start from m_layerLtds with the relative factor, so unlike the Tal of
        // geosynthetics they include the connection factor. The break strength multiplies them by
        // the type's CRu.
        const double Tas = app.m_layerLtds[i] * s.m_phiConnStaticRel * f;
        const double Taq = app.m_layerLtds[i] * s.m_phiConnSeismicRel * f;
        const double To = app.m_connForceAnalysis[i] * f;
        double Tos;
        if (method == METHOD_AASHTO_2017)
            Tos = (app.m_tmdAnalysis[i] + (app.m_internalMethod == INTERNAL_COHERENT_GRAVITY
                                               ? app.m_cgmLevelForce[i]
                                               : app.m_tmaxUnfactoredPass[i] * app.m_lfEqInternal)) * f;
        else if (method == METHOD_STIFFNESS_2020)
            Tos = (app.m_tmdAnalysis[i] + app.m_intTmaxNominal[i] * app.m_lfEqInternal) * f;
        else
            Tos = app.m_connForceAnalysisSeis[i] * f;
        const double Tc = Tas * app.m_metalConnCRuAnl[t];
        const double Tcs = Taq * app.m_metalConnCRuAnl[t];
        store(i, 0.0, RatioOf(Tc, To), RatioOf(Tas, To), 0.0, RatioOf(Tcs, Tos), RatioOf(Taq, Tos));
        // The pullout criterion does not apply to metal: the marker in the
        // design state, 0 in the screen's columns.
        app.m_connCdrPullStatic[i] = app.m_connCdrPullSeismic[i] = kNotApplicable;
        app.m_sumConnCdrPullStatic[i] = app.m_sumConnCdrPullSeismic[i] = kNotApplicable;
        // Divided by f so that a display multiplying by the force factor arrives at the marker
        // itself.
        app.m_connTcPullStatic[i] = app.m_connTcPullSeismic[i] = kNotApplicable / f;
        app.m_connTcBreakStatic[i] = Tc / f;
        app.m_connTcBreakSeismic[i] = Tcs / f;
        app.m_connTavailStatic[i] = Tas / f;
        app.m_connTavailSeismic[i] = Taq / f;
    }
}

// ---- Barrier impact on the two top layers.

void ComputeBarrierImpactRatios(CQzApp& app, const AnalysisScreenValues& s)
{
    (void)s;
    const int a = app.m_layoutLayerCount - 1;
    const int b = app.m_layoutLayerCount - 2;
    const int kind = app.m_reinforcementKind;
    const bool metal = IsMetalReinforcement(kind);
    // The resistance sets hold geosynthetic, mat and strip values in that order: entries 0 to 2
    // for tension, 3 to 5 for connection and entry 6 for pullout. A metal strip therefore reads
    // entries 2 and 5.
    const int slot = kind == REINF_METAL_MAT ? 1 : kind == REINF_METAL_STRIP ? 2 : 0;
    const bool knownKind = kind >= REINF_GEOGRID && kind <= REINF_METAL_STRIP;
    const double* set = app.m_barrierKind == BARRIER_TRAFFIC         ? app.m_barrierResistFactors
                        : app.m_barrierKind == BARRIER_FLEXIBLE_POST ? app.m_flexPostResistFactors
                                                                     : nullptr;
    const double phiT = (set && knownKind) ? set[slot] : 1.0;
    const double phiC = (set && knownKind) ? set[3 + slot] : 1.0;
    const double phiP = set ? set[6] : 1.0;
    // The static connection factor already contained in the stored strengths. It is divided out
    // below so that the barrier factor phiC replaces it and the two do not multiply.
    double phic = 1.0;
    if (kind == REINF_METAL_MAT) phic = app.m_rfConnMatsStatic;
    else if (kind == REINF_METAL_STRIP) phic = app.m_rfConnStripsStatic;
    else if (knownKind) phic = app.m_rfConnGeosynStatic;
    const int layers[2] = {a, b};
    for (int k = 0; k < 2; ++k) {
        const int i = layers[k];
        if (i < 0 || i >= kMaxLayers) {
            // A wall of one layer has no layer below the top: nothing to check.
            app.m_barrierCdrStrength[k] = app.m_barrierCdrConnection[k] = app.m_barrierCdrPullout[k] = kNotApplicable;
            continue;
        }
        const double Rc = metal ? 1.0 : app.m_geosynRcAnl[TypeIndex(app.m_geoLayerTypeAnl[i])];
        // The tension factor is taken out of the strength, and phiT raises the demand instead. A
        // strength of 27 with a factor of 0.90 becomes 30; against a demand of 20 with phiT 1.0
        // and Rc 1.0 the ratio is 1.5.
        app.m_barrierCdrStrength[k] =
            RatioOf(DivideOr(app.m_layerLtds[i], s.m_phiTensionStatic, 0.0) * Rc, DivideOr(app.m_barrierTStrength[k], phiT, 0.0));
        const double Tcon = app.m_barrierTConnection[k];
        // Metal alone has the factor removed here, because the stored strength of geosynthetics is
        // Tal without it. The break strength on the next line includes it for both.
        const double avail = metal ? DivideOr(app.m_connTavailStatic[i], phic, 0.0) : app.m_connTavailStatic[i];
        const double brk = DivideOr(app.m_connTcBreakStatic[i], phic, 0.0);
        // The weaker of strength and break governs the connection.
        app.m_barrierCdrConnection[k] = std::min(RatioOf(avail * phiC * Rc, Tcon), RatioOf(brk * phiC * Rc, Tcon));
        // Exchanges the static pullout factor for the barrier one: a stored 1.35 with a factor of
        // 0.90 and phiP 1.0 gives 1.5. An unusable static factor gives 0, which counts as not met.
        app.m_barrierCdrPullout[k] = DivideOr(app.m_barrierPulloutResist[k], app.m_rfPulloutGeosynStatic, 0.0) * phiP;
    }
}

} // namespace engine
