/*
 * Turns the state left by a design run into required values, strengths and pass marks for each
 * layer. DeriveDesignResults gathers the limits into a DesignResultsValues, clears old global
 * results, judges pullout, sliding, eccentricity and strength layer by layer, and then runs the
 * connection step. The connection step first finds stress ratios and hinge heights in design mode,
 * then compares strengths with demands. Results go back into the shared CQzApp arrays, where rows
 * 0 to 2 of the required values belong to the connection and rows 3 to 6 to the other checks. The
 * Judge functions only read that state.
 */
#include "results/design/DesignResults.h"

#include "engine/AnalysisColumns.h"
#include "engine/ConnectionTestPoints2020.h"
#include "engine/EngineKinds.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateGlobalResults.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace results {

namespace {

// Pass marks of the five criteria allow these shortfalls.
constexpr double kCriterionTolerance = 0.0005;
// Ten times wider than the tolerance of the other criteria: a required 1.5 is still met by about
// 1.495, against 1.4995 there.
constexpr double kConnectionTolerance = 0.005;
// Below this the facing counts as vertical for the hinge height (degrees).
constexpr double kVerticalBatter = 0.001;

bool SeismicityApplies(const CQzApp& app) { return app.m_seismicNotApplicable == 0; }

bool IsAsdMethod(int method) { return !IsLrfdMethod(method); }

// The layer's type slot: type 1 for the single-type spacing options.
int LayerTypeSlot(const CQzApp& app, int layerTypeNumber)
{
    // With a single type the layer's own type number is ignored, so a number left from another
    // spacing option has no effect.
    if (app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE) return 0;
    return TypeSlot(layerTypeNumber);
}

// Metal and geosynthetic layers keep their type numbers in separate arrays, so the kind must be
// tested before the slot is looked up.
int ReinforcementTypeSlot(const CQzApp& app, int i)
{
    return LayerTypeSlot(app, IsMetalReinforcement(app.m_reinforcementKind) ? app.m_metalLayerType[i]
                                                                            : app.m_geoLayerType[i]);
}

// Meets `required` with `tolerance` below it still passing.
bool Meets(double value, double required, double tolerance) { return RatioMeets(value, required, tolerance); }

// Resets the static results of the global and deep searches, so that figures found for an earlier
// layout do not stand beside the new design.
void ClearGlobalResults(CQzApp& app)
{
    for (int e = 0; e < 102; ++e) {
        app.m_globalFsStatic[e] = 0.0;
        app.m_globalXcStatic[e] = 0.0;
        app.m_globalYcStatic[e] = 0.0;
        app.m_globalStatusStatic[e] = GLOBAL_STATUS_CLEARED;
    }
    for (int p = 0; p < 100; ++p) {
        app.m_deepFsStatic[p] = 0.0;
        app.m_deepXcStatic[p] = 0.0;
        app.m_deepYcStatic[p] = 0.0;
        app.m_deepStatusStatic[p] = GLOBAL_STATUS_CLEARED;
    }
}

} // namespace

// Maps types 1 to 5 to slots 0 to 4. Any other number, such as 0 or 7, falls into slot 4, so the
// result is always a valid index into a five-type table.
int TypeSlot(int typeNumber) { return (typeNumber >= 1 && typeNumber <= 5) ? typeNumber - 1 : 4; }

namespace {
// The curve at x, a stress over `norm`, between the points `held`.
double CurveHeldAt(const double sigma[5], const double value[5], const engine::TestPoints& held, double norm,
                   double x)
{
    double s[5];
    // The curve's stresses are divided by the same norm as x, which puts both on one scale: a
    // stress of 50 with a norm of 200 becomes 0.25.
    for (int k = 0; k < 5; ++k) s[k] = QuotientOr(sigma[k], norm, 0.0);
    return engine::TestCurveAt(s, value, held, x);
}
} // namespace

// The points in use are determined from the raw stresses, before CurveHeldAt normalises them.
// Callers that already hold such points call CurveHeldAt directly.
double ConnectionCurveAt(const double sigma[5], const double value[5], double norm, double x)
{
    return CurveHeldAt(sigma, value, engine::TestPointsOf(sigma, engine::kConnectionPointNotGivenAbove), norm, x);
}

// Takes the height that belongs to the wall kind and adds the embedment. A kind without a case
// would leave H at 0 and return the embedment alone.
double DesignHingeHeightHd(const CQzApp& app)
{
    double H = 0.0;
    switch (engine::WallKindOf(app)) {
    case engine::WallKind::Simple: H = app.m_wallHeight; break;
    case engine::WallKind::Abutment: H = app.m_abutH; break;
    case engine::WallKind::Trapezoidal: H = app.m_trapH; break;
    case engine::WallKind::BackToBack: H = app.m_b2bH; break;
    case engine::WallKind::Superimposed: {
        const double slopeRise = std::tan(app.m_superBackslope2 * kDegToRadFine) * app.m_superOffset;
        // The slope adds the smaller of its stated rise and the rise reached over the offset. With
        // an offset of 10 and a tangent of 0.5 it reaches 5, so a stated rise of 3 adds 3, and one
        // of 8 adds 5.
        const double rise = app.m_superBackslopeRise2 <= slopeRise ? app.m_superBackslopeRise2 : slopeRise;
        H = app.m_superH1 + app.m_superH2 + rise;
        break;
    }
    }
    return H + app.m_embedment;
}

// Sets the limits, seismic percentages and connection factors of v and touches no layer values.
// The judging functions call it on a fresh object, so it must set each value they read.
void SetDesignRequirements(const CQzApp& app, DesignResultsValues& v)
{
    const int method = app.m_designMethod;
    const bool lrfd = IsLrfdMethod(method);
    v.m_minPullout = lrfd ? app.m_cdrPullout : app.m_fsPullout;
    v.m_minSliding = lrfd ? app.m_cdrSliding : app.m_fsSliding;
    v.m_maxEoverL = lrfd ? app.m_eLLimitLayersLrfd : app.m_eLLimitLayers;
    v.m_seismicSlidingPercent = lrfd ? 100.0 : app.m_seismicFsSlidingPercent;
    v.m_seismicPulloutPercent = lrfd ? 100.0 : app.m_seismicFsPulloutPercent;
    v.m_seismicOverallPercent = lrfd ? 100.0 : app.m_seismicFsOverallPercent;

    // A factor of 1 is neutral. Methods other than LRFD return on the next line and keep it, so
    // the connection formulas need no separate form for them.
    v.m_rfConnStatic = v.m_rfConnSeismic = v.m_rfConnRatioStatic = v.m_rfConnRatioSeismic = 1.0;
    if (!lrfd) return;
    const int kind = app.m_reinforcementKind;
    double tension;
    // This test must come before the tests of the metal kinds, which would otherwise take the
    // factors of the connection dialogs under this method.
    if (method == METHOD_STIFFNESS_2020 && IsMetalReinforcement(kind)) {
        v.m_rfConnStatic = v.m_rfConnSeismic = tension = 1.0;
    } else if (kind == REINF_METAL_MAT) {
        v.m_rfConnStatic = app.m_rfConnMatsStatic;
        v.m_rfConnSeismic = app.m_rfConnMatsSeismic;
        tension = app.m_rfTensionMatsStatic;
    } else if (kind == REINF_METAL_STRIP) {
        v.m_rfConnStatic = app.m_rfConnStripsStatic;
        v.m_rfConnSeismic = app.m_rfConnStripsSeismic;
        tension = app.m_rfTensionStripsStatic;
    } else {
        v.m_rfConnStatic = app.m_rfConnGeosynStatic;
        v.m_rfConnSeismic = app.m_rfConnGeosynSeismic;
        tension = app.m_rfTensionGeosynStatic;
    }
    // A tension factor of 0 leaves the ratios without meaning: 0, so every
    // strength built on them fails rather than becoming infinite.
    v.m_rfConnRatioStatic = QuotientOr(v.m_rfConnStatic, tension, 0.0);
    // Both ratios divide by the static tension factor. A connection factor of 1.0 over a tension
    // factor of 0.8, for example, gives 1.25.
    v.m_rfConnRatioSeismic = QuotientOr(v.m_rfConnSeismic, tension, 0.0);
}

namespace {

// Stores both requirements in row 4 whether or not seismicity applies, then judges one of the two
// figures.
void CheckPullout(CQzApp& app, const DesignResultsValues& v, int i)
{
    // A required 1.5 with 75 percent gives 1.5 * 75 / 100 = 1.125.
    const double seismicRequired = v.m_minPullout * v.m_seismicPulloutPercent / 100.0;
    app.m_requiredValueStatic[4][i] = StoredOr(v.m_minPullout, 0.0);
    app.m_requiredValueSeismic[4][i] = StoredOr(seismicRequired, 0.0);
    // With seismicity only the seismic value is judged: DESIGN lengths meet
    // static pullout by construction.
    const bool pass = SeismicityApplies(app)
                          ? Meets(app.m_pulloutCdrSeismicAnalysis[i], seismicRequired, kCriterionTolerance)
                          : Meets(app.m_pulloutFsDesign[i], v.m_minPullout, kCriterionTolerance);
    // The mark is 1 for a pass and 0 for a failure, the reverse of what its name suggests. The
    // other m_designFail arrays follow the same rule.
    app.m_designFailPullout[i] = pass ? 1 : 0;
}

// A verdict on its figures, each judged by `ok`; the seismic one only where
// seismicity applies.
LengthVerdict Judged(bool seismic, JudgedFigure staticFigure, JudgedFigure seismicFigure,
                     bool (*ok)(const JudgedFigure&))
{
    // Where seismicity does not apply, the seismic part keeps its defaults and `ok` is not called
    // on it.
    LengthVerdict met;
    met.staticFigure = staticFigure;
    met.staticMet = ok(staticFigure);
    if (seismic) {
        met.seismicFigure = seismicFigure;
        met.seismicMet = ok(seismicFigure);
    }
    return met;
}

bool MeetsWithTolerance(const JudgedFigure& f) { return Meets(f.value, f.limit, kCriterionTolerance); }

LengthVerdict SlidingVerdict(const CQzApp& app, const DesignResultsValues& v, int i)
{
    // The sliding and eccentricity arrays hold the base at index 0 and layer i at i + 1, whereas
    // the pullout and strength arrays start with the first layer at 0.
    return Judged(SeismicityApplies(app), {app.m_slidingFsStatic[i + 1], v.m_minSliding},
                  {app.m_slidingFsSeismic[i + 1], v.m_minSliding * v.m_seismicSlidingPercent / 100.0},
                  MeetsWithTolerance);
}

// The verdict comes from SlidingVerdict, which JudgeDesignLayer uses too, so the stored mark and
// the layer verdict cannot drift apart.
void CheckSliding(CQzApp& app, const DesignResultsValues& v, int i)
{
    const double seismicRequired = v.m_minSliding * v.m_seismicSlidingPercent / 100.0;
    app.m_requiredValueStatic[5][i] = StoredOr(v.m_minSliding, 0.0);
    app.m_requiredValueSeismic[5][i] = StoredOr(seismicRequired, 0.0);
    app.m_designFailSliding[i] = SlidingVerdict(app, v, i).Met() ? 1 : 0;
}

// e/L within its limit: a relative excess below 0.1 % passes. The e/L is
// signed; a limit of 0 (or not finite) cannot be met.
bool EccentricityWithin(double eOverL, double limit)
{
    if (!IsUsableLimit(limit)) return false;
    // With a limit of 0.25, an e/L of 0.2502 exceeds it by 0.0008 and passes, while 0.2503 exceeds
    // it by 0.0012 and fails. A negative e/L gives a negative excess and passes.
    const double excess = (eOverL - limit) / limit;
    return std::isfinite(excess) && excess < 0.001;
}

// The seismic limit is a value of its own, so no percentage is applied to eccentricity.
double SeismicEccentricityLimit(const CQzApp& app)
{
    return IsLrfdMethod(app.m_designMethod) ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding;
}

LengthVerdict EccentricityVerdict(const CQzApp& app, const DesignResultsValues& v, int i)
{
    return Judged(SeismicityApplies(app), {app.m_eccEoverLStatic[i + 1], v.m_maxEoverL},
                  {app.m_eccEoverLSeismic[i + 1], SeismicEccentricityLimit(app)},
                  [](const JudgedFigure& f) { return EccentricityWithin(f.value, f.limit); });
}

void CheckEccentricity(CQzApp& app, const DesignResultsValues& v, int i)
{
    app.m_requiredValueStatic[6][i] = StoredOr(v.m_maxEoverL, 0.0);
    app.m_requiredValueSeismic[6][i] = StoredOr(SeismicEccentricityLimit(app), 0.0);
    app.m_designFailEccentricity[i] = EccentricityVerdict(app, v, i).Met() ? 1 : 0;
}

// The required strength ratio is 1.0 under LRFD, as the factors sit elsewhere. For metal it is the
// reciprocal of the strength factor, so 0.5 requires 2.0, and a factor of 0 yields 0. For
// geosynthetics the stored safety factor is used as it is.
double StrengthRequired(const CQzApp& app, int i)
{
    if (!IsAsdMethod(app.m_designMethod)) return 1.0;
    const int kind = app.m_reinforcementKind;
    const bool single = app.m_spacingOption == SPACING_EQUAL_SINGLE || app.m_spacingOption == SPACING_OPTIMAL_SINGLE;
    if (kind == REINF_METAL_MAT)
        return QuotientOr(1.0, single ? app.m_metalStrengthFactorMats : app.m_metalTypeFS[0][TypeSlot(app.m_metalLayerType[i])], 0.0);
    if (kind == REINF_METAL_STRIP)
        return QuotientOr(1.0, single ? app.m_metalStrengthFactorStrips : app.m_metalTypeFS[1][TypeSlot(app.m_metalLayerType[i])], 0.0);
    return app.m_geosynFs[single ? 0 : TypeSlot(app.m_geoLayerType[i])];
}

void CheckStrength(CQzApp& app, const DesignResultsValues& v, int i)
{
    const double required = StoredOr(StrengthRequired(app, i), 0.0);
    const double seismicRequired = StoredOr(required * v.m_seismicOverallPercent / 100.0, 0.0);
    app.m_requiredValueStatic[3][i] = required;
    app.m_requiredValueSeismic[3][i] = seismicRequired;
    // Static strength is judged even where seismicity applies, and both must then pass.
    // CheckPullout differs, as it judges the seismic figure alone.
    bool pass = Meets(v.m_layerStrengthRatio[i], required, kCriterionTolerance);
    if (SeismicityApplies(app))
        pass = pass && Meets(app.m_strengthCdrSeismicDesign[i], seismicRequired, kCriterionTolerance);
    app.m_designFailStrength[i] = pass ? 1 : 0;
}

} // namespace

// Judges the wall's base, index 0 of the sliding and eccentricity arrays, together with bearing.
// It builds its own requirements and stores nothing.
DesignBaseVerdicts JudgeDesignBase(const CQzApp& app)
{
    DesignResultsValues v;
    SetDesignRequirements(app, v);
    const bool lrfd = IsLrfdMethod(app.m_designMethod);
    const double minBearing = lrfd ? app.m_cdrBearing : app.m_fsBearing;
    const double bearingPercent = lrfd ? 100.0 : app.m_seismicFsBearingPercent;
    const double seismicEoL = lrfd ? app.m_seismicEoLSlidingLrfd : app.m_seismicEoLSliding;
    const bool seismic = app.m_seismicNotApplicable != 1;
    // As the layout screen's boxes judge them, without tolerance.
    auto atLeast = [](const JudgedFigure& f) { return !(f.value < f.limit); };
    auto below = [](const JudgedFigure& f) { return !(f.value >= f.limit); };
    DesignBaseVerdicts met;
    met.bearing = Judged(seismic, {app.m_bearingFsStatic, minBearing},
                         {app.m_bearingFsSeismic, minBearing * bearingPercent / 100.0}, atLeast);
    met.sliding = Judged(seismic, {app.m_slidingFsStatic[0], v.m_minSliding},
                         {app.m_slidingFsSeismic[0], v.m_seismicSlidingPercent / 100.0 * v.m_minSliding}, atLeast);
    met.eccentricity =
        Judged(seismic, {app.m_eccEoverLStatic[0], v.m_maxEoverL}, {app.m_eccEoverLSeismic[0], seismicEoL}, below);
    return met;
}

// Reduces each verdict to a single yes or no for callers that do not need the figures.
DesignFoundationChecks JudgeDesignFoundation(const CQzApp& app)
{
    const DesignBaseVerdicts v = JudgeDesignBase(app);
    DesignFoundationChecks met;
    met.bearing = v.bearing.Met();
    met.sliding = v.sliding.Met();
    met.eccentricity = v.eccentricity.Met();
    return met;
}

// Gives the verdicts with their figures and leaves the stored marks alone.
DesignLayerVerdicts JudgeDesignLayer(const CQzApp& app, int i)
{
    DesignResultsValues v;
    SetDesignRequirements(app, v);
    DesignLayerVerdicts met;
    met.sliding = SlidingVerdict(app, v, i);
    met.eccentricity = EccentricityVerdict(app, v, i);
    // Pullout is stricter here than in CheckPullout: there is no tolerance, and the static figure
    // is judged beside the seismic one. A value of 1.4996 against 1.5 earns the mark there but not
    // here.
    met.pullout = Judged(SeismicityApplies(app), {app.m_pulloutFsDesign[i], v.m_minPullout},
                         {app.m_pulloutCdrSeismicAnalysis[i], v.m_minPullout * v.m_seismicPulloutPercent / 100.0},
                         [](const JudgedFigure& f) { return RatioMeets(f.value, f.limit, 0.0); });
    return met;
}

// Collects requirements, elevations and static strength ratios without changing the state, so a
// dialog can call it again after the run. Elevations stay in stored units.
DesignResultsValues DesignResultsValuesOf(const CQzApp& app)
{
    DesignResultsValues v;
    SetDesignRequirements(app, v);
    v.m_layerCount = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < v.m_layerCount; ++i) v.m_layerElevation[i] = app.m_layoutElevation[i];

    const int method = app.m_designMethod;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    for (int i = 0; i < v.m_layerCount; ++i) {
        if (engine::IsMethod5Or6(method)) {
            const double Rc = metal ? 1.0 : app.m_geosynRc[LayerTypeSlot(app, app.m_geoLayerType[i])];
            // Under these methods the ratio is formed here from strength and load: 30 with a
            // factor of 0.8 over a load of 16 gives 24 / 16 = 1.5. The other methods have it
            // stored already.
            v.m_layerStrengthRatio[i] = RatioOrUnbounded(app.m_layerLtds[i] * Rc, app.m_tmaxDesign[i]);
        } else {
            v.m_layerStrengthRatio[i] = app.m_intRatioStatic[i];
        }
    }
    return v;
}

// The values must be gathered first, because each check reads its limits from v. The connection
// step comes last and covers the layers in a loop of its own.
DesignResultsValues DeriveDesignResults(CQzApp& app)
{
    const DesignResultsValues v = DesignResultsValuesOf(app);
    ClearGlobalResults(app);
    for (int i = 0; i < v.m_layerCount; ++i) {
        CheckPullout(app, v, i);
        CheckSliding(app, v, i);
        CheckEccentricity(app, v, i);
        CheckStrength(app, v, i);
    }
    ComputeDesignConnection(app, v);
    return v;
}

// ---- Connection: stress ratios and hinge table, then strengths and marks.

namespace {

// One line of the hinge table. A row that is not computed keeps its zeros, and the table then
// shows zeros for that layer.
struct HingeRow {
    double depth = 0.0, used = 0.0, sigma = 0.0, hinge = 0.0;
    bool computed = false;
};

// Hinge height 2 (Wu - Gu) / tan(batter) of a battered face, Hd when the
// face is vertical (degrees with the engine's factor).
double HingeHeightOf(double Wu, double Gu, double batterDeg, double Hd)
{
    // A vertical face has a tangent near 0 and the formula would grow without bound, so the full
    // height is taken. With Wu 1, Gu 0 and a batter of 10 degrees the formula gives 2 / 0.1763 =
    // 11.34.
    if (batterDeg <= kVerticalBatter) return Hd;
    return QuotientOr(2.0 * (Wu - Gu), std::tan(batterDeg * kDegToRad), Hd);
}

// Stores the layer's connection ratios in the state and returns its line for the hinge table.
// Layers are measured by elevation, so the depth is the full height Hd less the elevation.
HingeRow ConnectionRatiosOfLayer(CQzApp& app, int i, double Hd)
{
    HingeRow row;
    const double z = app.m_layoutElevation[i];
    double d = Hd - z;
    const double lowerTop = app.m_superH2 + app.m_embedment;
    // In a wall with two set-back tiers, a layer of the lower tier takes its depth from the top of
    // that tier. With m_superH2 5 and an embedment of 1 that top is 6, so a layer at elevation 2
    // has a depth of 4.
    if (app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_SUPERIMPOSED &&
        app.m_superOffset > 1e-6 && z < lowerTop)
        d = lowerTop - z;
    const double batter = app.m_runBatter;
    const int facing = app.m_facingType;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);

    if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) {
        const int t = ReinforcementTypeSlot(app, i);
        // Metal connections use one ratio for each type, not a curve over stress, so there is no
        // hinge calculation and the row returns empty.
        if (metal) {
            app.m_layerCRu[t][i] = app.m_metalConnCRu[t];
            return row;
        }
        double Hh = HingeHeightOf(app.m_panelDepthWu, app.m_panelGu, batter, Hd);
        // The hinge height is capped at the full height, and the stress then uses the smaller of
        // this and the layer's depth.
        if (Hh > Hd) Hh = Hd;
        const double used = std::min(d, Hh);
        const double sigma = app.m_panelUnitWeight * used;
        const double norm = app.m_panelUnitWeight * Hd;
        // Stress and norm share the unit weight, so x amounts to the used height over Hd: 3 over
        // 10 gives 0.3. The weight still matters, as the norm also scales the curve's stresses.
        const double x = QuotientOr(sigma, norm, 0.0);
        app.m_layerCRu[t][i] = ConnectionCurveAt(app.m_connCRuSigma[t], app.m_connCRuValue[t], norm, x);
        app.m_layerCRs[t][i] = ConnectionCurveAt(app.m_connCRsSigma[t], app.m_connCRsValue[t], norm, x);
        // The hinge is returned as 0 for panels, which also holds the water head at 0 in
        // ComputeStressRatiosAndHinges.
        row = {d, used, sigma, 0.0, true};
        return row;
    }
    if (facing == FACING_MODULAR_BLOCKS) {
        const int t = LayerTypeSlot(app, app.m_geoLayerType[i]);
        const double hinge = HingeHeightOf(app.m_blockDepthWu, app.m_blockGu, batter, Hd);
        double limit = hinge;
        // The cap acts on the limit alone. The table still receives the uncapped hinge height,
        // which can therefore exceed Hd.
        if (batter > kVerticalBatter && limit > Hd) limit = Hd;
        // Ignoring the hinge replaces the limit by the full height, so the depth alone decides the
        // stress.
        if (app.m_ignoreHingeHeight == 1) limit = Hd;
        const double used = std::min(d, limit);
        const double sigma = app.m_blockUnitWeight * used;
        const double norm = app.m_blockUnitWeight * Hd;
        const double x = QuotientOr(sigma, norm, 0.0);
        // The long-term option takes its curves and their points in use from the engine's tables.
        // Otherwise the curves of the connection dialogs are read, and ConnectionCurveAt finds the
        // points itself.
        if (app.m_useConnectionCRultCRcr == 1) {
            const engine::ConnectionCurveTables curves = engine::ConnectionCurveTablesOf(app);
            app.m_layerCRu[t][i] = CurveHeldAt(curves.crultSigma[t], curves.crult[t], curves.crultHeld[t], norm, x);
            app.m_layerCRs[t][i] = CurveHeldAt(curves.crcrSigma[t], curves.crcr[t], curves.crcrHeld[t], norm, x);
        } else {
            app.m_layerCRu[t][i] = ConnectionCurveAt(app.m_connCRuSigma[t], app.m_connCRuValue[t], norm, x);
            app.m_layerCRs[t][i] = ConnectionCurveAt(app.m_connCRsSigma[t], app.m_connCRsValue[t], norm, x);
        }
        row = {d, used, sigma, hinge, true};
        return row;
    }
    return row; // wrap-around or no facing: no ratios
}

// Must run before the strengths in ComputeDesignConnection, which read the ratios stored here for
// each layer.
void ComputeStressRatiosAndHinges(CQzApp& app, int n)
{
    const double Hd = DesignHingeHeightHd(app);
    const bool water = app.m_ncmaActive == 0 && app.m_geometryKind == GEOMETRY_SIMPLE && app.m_waterExists == 1;
    for (int i = 0; i < n; ++i) {
        const HingeRow row = ConnectionRatiosOfLayer(app, i, Hd);
        double hw = 0.0;
        // The water head never exceeds the hinge height of the table (0 for
        // panels); it lowers the tabulated stress only.
        if (row.computed && water) hw = std::clamp(app.m_waterHw1 - app.m_layoutElevation[i], 0.0, std::max(row.hinge, 0.0));
        app.m_hingeDepthDsn[i] = StoredOr(row.depth, 0.0);
        app.m_hingeHeightUsedDsn[i] = StoredOr(row.used, 0.0);
        app.m_hingeSigmaDsn[i] = StoredOr(row.sigma - app.m_gammaWater * hw, 0.0);
        app.m_hingeHeightDsn[i] = StoredOr(row.hinge, 0.0);
    }
}

// S marks static and Q seismic figures; tb, tp and ta are the strengths for break, pullout and
// available tension. The zero defaults are what gets stored for a wrap-around facing with
// geosynthetics.
struct ConnectionResult {
    double tbS = 0, tbQ = 0, tpS = 0, tpQ = 0, taS = 0, taQ = 0;
    double cdrBreakS = 0, cdrBreakQ = 0, cdrPullS = 0, cdrPullQ = 0, cdrAvailS = 0, cdrAvailQ = 0;
    double req[3] = {};
};

} // namespace

// Returns a fraction, so 80 percent gives 0.8. The long-term option has its own percentage for
// blocks and no reduction for panels; other cases use the pullout percentage.
double DesignConnectionSeismicReduction(const CQzApp& app)
{
    const int facing = app.m_facingType;
    if (app.m_useConnectionCRultCRcr == 1) {
        if (facing == FACING_MODULAR_BLOCKS) return app.m_connSeismicRsPercent / 100.0;
        if (facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS) return 1.0;
    }
    return app.m_connSeismicPulloutPercent / 100.0;
}

void ComputeDesignConnection(CQzApp& app, const DesignResultsValues& v)
{
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    // In other modes the ratios already in the state are used as they stand.
    if (app.m_mode == MODE_DESIGN) ComputeStressRatiosAndHinges(app, n);

    const bool seismic = SeismicityApplies(app);
    const int facing = app.m_facingType;
    const bool wrap = facing == FACING_WRAP_AROUND;
    const bool blocks = facing == FACING_MODULAR_BLOCKS;
    const bool panels = facing == FACING_FULL_HEIGHT_PRECAST || facing == FACING_SEGMENTAL_PANELS;
    const bool longTerm = app.m_useConnectionCRultCRcr == 1;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    const bool asd = IsAsdMethod(app.m_designMethod);
    const double P = v.m_seismicOverallPercent;
    const double q = v.m_rfConnStatic, r = v.m_rfConnSeismic;
    const double qs = v.m_rfConnRatioStatic, rs = v.m_rfConnRatioSeismic;

    const double Rs = DesignConnectionSeismicReduction(app);

    for (int i = 0; i < n; ++i) {
        const int t = ReinforcementTypeSlot(app, i);
        ConnectionResult c;
        const double To = app.m_connForceDesign[i];
        const double ratio = app.m_connRatioDesign[i];
        const bool seismicDemands = seismic && !wrap;
        // Without seismic demands a neutral 1.0 stands in as the divisor. The seismic ratios are
        // still stored, but the mark below does not read them.
        const double ToE = seismicDemands ? app.m_tTotalSeismicB[i] * ratio : 1.0;

        if (wrap && !metal) {
            // A wrap-around facing has no connection: nothing to check, and
            // no factor of the connection dialogs (which it does not open) is read.
        } else if (!metal) {
            c.req[0] = app.m_connFsPullout[t];
            // Under LRFD the requirement is 1.0. Otherwise it is the type's safety factor, and
            // blocks with the long-term option have their own.
            c.req[1] = asd ? ((blocks && longTerm) ? app.m_connFsLongTerm[t] : app.m_connFsBreak[t]) : 1.0;
            c.req[2] = asd ? app.m_geosynFs[t] : 1.0;

            const double Tult = app.m_geosynTult[t];
            const double Rc = app.m_geosynRc[t];
            const double CRu = app.m_layerCRu[t][i];
            const double CRs = app.m_layerCRs[t][i];
            double CR, D;
            // Blocks take the ratio found for this layer's stress, while other facings take one
            // fixed ratio for each type. The long-term case divides by a single factor instead of
            // a product of two.
            if (blocks && longTerm) {
                CR = CRs;
                D = app.m_connRFdLongTerm[t];
            } else if (blocks) {
                CR = CRu;
                D = app.m_connRFd[t] * app.m_connRFc[t];
            } else {
                CR = app.m_connCRu[t];
                D = app.m_connRFd[t] * app.m_connRFc[t];
            }
            // With Tult 100, q 1, CR 0.66 and D 2.2 the break strength is 66 / 2.2 = 30.
            c.tbS = QuotientOr(Tult * q * CR, D, 0.0);
            c.tbQ = QuotientOr(Tult * r * CR, D, 0.0);
            // The reduction touches the break strength just in the long-term case, whereas the
            // pullout strength below takes it for blocks and panels alike.
            if (blocks && longTerm) c.tbQ *= Rs;

            // Without panels or blocks no ratio of this run stands in the
            // CRs row: the pullout criterion has no value.
            const bool ratiosOfThisRun = blocks || panels;
            c.tpS = ratiosOfThisRun ? Tult * CRs : 0.0;
            c.tpQ = c.tpS * Rs;

            const double RF = app.m_geosynRFc[t] * app.m_geosynRFd[t] * app.m_geosynRFid[t];
            c.taS = QuotientOr(Tult, RF, 0.0);
            c.taQ = app.m_layerLtds[i] * rs;

            double DavE = 1.0, DbrE = 1.0;
            if (seismicDemands) {
                // The m_tmdDesign part is divided by the factor before the seismic run's tension
                // is added. With 4, a factor of 2, a tension of 10 and a ratio of 0.5 the demand
                // is (2 + 10) * 0.5 = 6.
                DavE = (QuotientOr(app.m_tmdDesign[i], app.m_geosynRFc[t], 0.0) + app.m_tmaxDesignSeis[i]) * ratio;
                // The break demand uses a divisor of its own: the connection factor normally, and
                // the quotient CRs / CRu as a multiplier in the long-term case.
                if (blocks && longTerm)
                    DbrE = (app.m_tmdDesign[i] * QuotientOr(CRs, CRu, 0.0) + app.m_tmaxDesignSeis[i]) * ratio;
                else
                    DbrE = (QuotientOr(app.m_tmdDesign[i], app.m_connRFc[t], 0.0) + app.m_tmaxDesignSeis[i]) * ratio;
            }
            c.cdrBreakS = RatioOrUnbounded(c.tbS * Rc, To);
            c.cdrBreakQ = RatioOrUnbounded(c.tbQ * Rc, DbrE);
            // Zero here means that there is no value. Dividing a strength of 0 would not tell this
            // apart from a connection that fails.
            c.cdrPullS = ratiosOfThisRun ? RatioOrUnbounded(c.tpS * Rc, To) : 0.0;
            c.cdrPullQ = ratiosOfThisRun ? RatioOrUnbounded(c.tpQ * Rc, ToE) : 0.0;
            c.cdrAvailS = RatioOrUnbounded(c.taS * q * Rc, To);
            c.cdrAvailQ = RatioOrUnbounded(c.taS * r * Rc, DavE);
        } else {
            const double spec = app.m_layerSpecCdrStatic[i];
            c.req[0] = 0.0; // no pullout criterion for metal
            // For metal the stored figure serves twice: as the requirement and as a multiplier on
            // the strengths below.
            c.req[1] = c.req[2] = spec;
            const double CRm = app.m_metalConnCRu[t];
            c.taS = app.m_layerLtds[i] * qs;
            c.taQ = app.m_layerLtds[i] * rs;
            // Break strength is the available strength reduced by the connection ratio, so both
            // follow from the layer's long-term strength.
            c.tbS = c.taS * CRm;
            c.tbQ = c.taQ * CRm;
            c.cdrBreakS = RatioOrUnbounded(c.tbS * spec, To);
            c.cdrBreakQ = RatioOrUnbounded(c.tbQ * spec, ToE);
            c.cdrAvailS = RatioOrUnbounded(c.taS * spec, To);
            c.cdrAvailQ = RatioOrUnbounded(c.taS * spec, ToE);
            // Metal has no pullout criterion, so these figures are marked as unbounded and not as
            // 0, which would read as a failure.
            c.tpS = c.tpQ = c.cdrPullS = c.cdrPullQ = kUnboundedRatio;
        }

        app.m_dsnConnTcBreakStatic[i] = StoredOr(c.tbS, 0.0);
        app.m_dsnConnTcBreakSeismic[i] = StoredOr(c.tbQ, 0.0);
        app.m_dsnConnTcPullStatic[i] = StoredOr(c.tpS, 0.0);
        app.m_dsnConnTcPullSeismic[i] = StoredOr(c.tpQ, 0.0);
        app.m_dsnConnTavailStatic[i] = StoredOr(c.taS, 0.0);
        app.m_dsnConnTavailSeismic[i] = StoredOr(c.taQ, 0.0);
        // The ratios are stored without StoredOr, so the unbounded mark arrives unchanged.
        app.m_dsnConnCdrBreakStatic[i] = c.cdrBreakS;
        app.m_dsnConnCdrBreakSeismic[i] = c.cdrBreakQ;
        app.m_dsnConnCdrPullStatic[i] = c.cdrPullS;
        app.m_dsnConnCdrPullSeismic[i] = c.cdrPullQ;
        app.m_dsnConnCdrTavailStatic[i] = c.cdrAvailS;
        app.m_dsnConnCdrTavailSeismic[i] = c.cdrAvailQ;
        // Fills rows 0 to 2: pullout, break and available strength. Each seismic requirement is
        // the static one times the overall percentage, 100 under LRFD.
        for (int row = 0; row < 3; ++row) {
            app.m_requiredValueStatic[row][i] = StoredOr(c.req[row], 0.0);
            app.m_requiredValueSeismic[row][i] = StoredOr(c.req[row] * P / 100.0, 0.0);
        }

        // A wrap-around facing skips the tests and keeps the pass, as there is no connection to
        // judge.
        bool pass = true;
        if (!wrap) {
            const double tol = kConnectionTolerance;
            auto atLeast = [&](double cdr, double required) { return RatioMeets(cdr, required, tol); };
            bool breakOk = atLeast(c.cdrBreakS, c.req[1]);
            bool availOk = atLeast(c.cdrAvailS, c.req[2]);
            if (seismic) {
                breakOk = breakOk && atLeast(c.cdrBreakQ, c.req[1] * P / 100.0);
                availOk = availOk && atLeast(c.cdrAvailQ, c.req[2] * P / 100.0);
            }
            pass = breakOk && availOk;
            // The pullout ratio decides the mark just for blocks without the long-term option. For
            // other facings it is stored for display but not judged.
            if (blocks && !longTerm) {
                // Strictly above the requirement less the tolerance.
                auto above = [&](double cdr, double required) {
                    if (!IsUsableLimit(required)) return false;
                    // With a requirement of 1.5 the ratio must be greater than 1.495, so reaching
                    // that figure exactly is not enough, unlike in the break and strength tests.
                    return IsUnboundedRatio(cdr) || cdr > required - tol;
                };
                bool pullOk = above(c.cdrPullS, c.req[0]);
                if (seismic) pullOk = pullOk && above(c.cdrPullQ, c.req[0] * P / 100.0);
                pass = pass && pullOk;
            }
        }
        app.m_designFailConnection[i] = pass ? 1 : 0;
    }
}

} // namespace results
