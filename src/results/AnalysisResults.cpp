/*
 * Gathers the results of an analysis from the design state and repacks wall, loads, layers and
 * requirements, converting lengths, forces and stresses for display where a reader needs it.
 * DeriveAnalysisResults is the writing path: the engine derives its columns,
 * ComputeStiffnessStrain stores the strains, and the summary comes last so that it reads the state
 * both have left. BuildAnalysisSummary and AnalysisColumnsOf take the state as const, so they can
 * be repeated later. Inside the summary the unit factors must be set first, because the layer loop
 * and SetWallAndLoads read them back from it.
 */
#include "results/AnalysisResults.h"

#include "engine/EngineKinds.h"
#include "results/LayerStiffness.h"
#include "results/ResultRules.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace results {

namespace {

// 1 when some level holds 1 and the levels do not all agree.
int MixedLevels(const int* levels, int count)
{
    // Levels 1, 1, 0 give 1, while 1, 1, 1 and 0, 0, 0 give 0: a load that all levels leave out,
    // or none does, raises no note.
    bool any = false, same = true;
    for (int k = 0; k < count; ++k) {
        if (levels[k] == 1) any = true;
        if (levels[k] != levels[0]) same = false;
    }
    return any && !same ? 1 : 0;
}

// Picks the limits by design method. Both branches fill the same minimum fields, with
// capacity-to-demand ratios under LRFD and safety factors otherwise, so a reader must know the
// method to name them.
void SetRequirementSets(const CQzApp& app, AnalysisSummary& s)
{
    const int method = app.m_designMethod;
    if (IsLrfdMethod(method)) {
        s.m_minPullout = app.m_cdrPullout;
        s.m_minSliding = app.m_cdrSliding;
        s.m_maxEoverL = app.m_eLLimitLayersLrfd;
        s.m_minBearing = app.m_cdrBearing;
        // Under LRFD the seismic case keeps the full static minimum, so all four percentages are
        // 100.
        s.m_seismicSlidingPercent = s.m_seismicBearingPercent = 100.0;
        s.m_seismicPulloutPercent = s.m_seismicOverallPercent = 100.0;
        const int kind = app.m_reinforcementKind;
        // This test has to come before the tests by kind: a metal mat or strip would otherwise
        // take its own factors below instead of 1.
        if (method == METHOD_STIFFNESS_2020 && IsMetalReinforcement(kind)) {
            s.m_rfConnStatic = s.m_rfConnSeismic = s.m_rfTension = 1.0;
        } else if (kind == REINF_METAL_MAT) {
            s.m_rfConnStatic = app.m_rfConnMatsStatic;
            s.m_rfConnSeismic = app.m_rfConnMatsSeismic;
            s.m_rfTension = app.m_rfTensionMatsStatic;
        } else if (kind == REINF_METAL_STRIP) {
            s.m_rfConnStatic = app.m_rfConnStripsStatic;
            s.m_rfConnSeismic = app.m_rfConnStripsSeismic;
            s.m_rfTension = app.m_rfTensionStripsStatic;
        } else {
            s.m_rfConnStatic = app.m_rfConnGeosynStatic;
            s.m_rfConnSeismic = app.m_rfConnGeosynSeismic;
            s.m_rfTension = app.m_rfTensionGeosynStatic;
        }
        // A resistance factor of 0 gives ratios without meaning: 0 (not met).
        s.m_rfConnRatioStatic = QuotientOr(s.m_rfConnStatic, s.m_rfTension, 0.0);
        s.m_rfConnRatioSeismic = QuotientOr(s.m_rfConnSeismic, s.m_rfTension, 0.0);
    } else {
        // The resistance factors and their ratios are not touched in this branch; they keep the
        // 1.0 the summary was created with, so it relies on a fresh summary.
        s.m_minPullout = app.m_fsPullout;
        s.m_minSliding = app.m_fsSliding;
        s.m_maxEoverL = app.m_eLLimitLayers;
        s.m_minBearing = app.m_fsBearing;
        s.m_seismicSlidingPercent = app.m_seismicFsSlidingPercent;
        s.m_seismicBearingPercent = app.m_seismicFsBearingPercent;
        s.m_seismicPulloutPercent = app.m_seismicFsPulloutPercent;
        s.m_seismicOverallPercent = app.m_seismicFsOverallPercent;
    }
}

// Needs the unit factors already in the summary; with their defaults of 1.0 the values would stay
// in the units of the design state. The superimposed offset, rise and embedment are filled for
// every wall kind, then the kind selects the source of heights and loads.
void SetWallAndLoads(const CQzApp& app, AnalysisSummary& s)
{
    const double fL = s.m_fLength, fS = s.m_fStress, fQ = s.m_fLineLoad, fF = s.m_fForce;
    const double LLF = s.m_liveLoadFactor;
    s.m_drawBatter = app.m_runBatter;
    s.m_drawBackslope = app.m_runBackslopeAngle;
    s.m_drawSuperOffset = app.m_superOffset * fL;
    // The offset is already in display length, so this rise is too and can be compared with the
    // converted given rise.
    const double slopeRise = std::tan(app.m_superBackslope2 * kDegToRadFine) * s.m_drawSuperOffset;
    const double givenRise = app.m_superBackslopeRise2 * fL;
    // The smaller rise wins. With an offset of 3 at 45 degrees the slope reaches 3: a given rise
    // of 2 stays 2, and one of 5 is cut to 3.
    s.m_drawSuperRise = givenRise <= slopeRise ? givenRise : slopeRise;
    s.m_drawE1 = app.m_embedmentE1 * fL;

    const engine::WallKind wall = engine::WallKindOf(app);
    if (wall == engine::WallKind::Abutment) {
        s.m_drawH = app.m_abutH * fL;
        s.m_drawBackslopeRise = 0.0;
        s.m_drawDeadSurcharge = app.m_abutDeadSurcharge * fS;
        s.m_drawLiveSurcharge = app.m_abutLiveSurcharge * LLF * fS;
        // The strip load counts only for an abutment on a spread footing; any other foundation
        // clears the flag.
        s.m_drawHasStrip = app.m_abutFoundation == ABUT_ON_SPREAD_FOOTING ? app.m_abutHasVerticalLoad : 0;
        s.m_drawHasIsolated = app.m_abutHasIsolatedLoad;
        s.m_drawHasPoint = app.m_abutHasPointLoad;
        s.m_drawHasHorizontal = app.m_abutHasHorizontalLoad;
        s.m_drawPointD = 0.0;
        // An abutment has one strip and one horizontal load, so only element 0 is filled and the
        // others keep their 0. Dead and live parts are added after the live part is factored.
        s.m_drawStripP[0] = (app.m_abutPvDead + app.m_abutPvLive * LLF) * fQ;
        s.m_drawStripD[0] = app.m_abutLoadDistance * fL;
        s.m_drawHorizP[0] = app.m_abutPh * fQ;
        s.m_drawHorizLb[0] = (app.m_abutD - app.m_abutB) * fL;
        // Leaving here keeps the shared load fields below from overwriting the abutment's element
        // 0 and its point distance.
        return;
    }

    // Height (display), backslope rise (m), surcharges (kPa) and the four
    // load flags of a kind with the simple wall's loads.
    auto plain = [&](double height, double rise, double dead, double live, int strip, int isolated, int point,
                     int horizontal) {
        s.m_drawH = height;
        s.m_drawBackslopeRise = rise * fL;
        s.m_drawDeadSurcharge = dead * fS;
        s.m_drawLiveSurcharge = live * LLF * fS;
        s.m_drawHasStrip = strip;
        s.m_drawHasIsolated = isolated;
        s.m_drawHasPoint = point;
        s.m_drawHasHorizontal = horizontal;
    };
    switch (wall) {
    case engine::WallKind::Simple:
        plain(app.m_wallHeight * fL, app.m_backslopeRise, app.m_deadSurcharge, app.m_liveSurcharge,
              app.m_hasStripLoad, app.m_hasIsolatedLoad, app.m_hasPointLoad, app.m_hasHorizontalLoad);
        break;
    case engine::WallKind::Superimposed:
        // The height is both tiers plus the rise between them. That rise is already in display
        // length, so it is not multiplied by fL again.
        plain(app.m_superH1 * fL + app.m_superH2 * fL + s.m_drawSuperRise, app.m_superBackslopeRise1,
              app.m_superDeadSurcharge, app.m_superLiveSurcharge, app.m_superHasStripLoad, app.m_superHasIsolatedLoad,
              app.m_superHasPointLoad, app.m_superHasHorizontalLoad);
        break;
    case engine::WallKind::Trapezoidal:
        plain(app.m_trapH * fL, app.m_trapBackslopeRise, app.m_trapDeadSurcharge, app.m_trapLiveSurcharge,
              app.m_trapHasStripLoad, app.m_trapHasIsolatedLoad, app.m_trapHasPointLoad, app.m_trapHasHorizontalLoad);
        break;
    // Every wall kind not named above ends here and is read from the back-to-back fields.
    default:
        plain(app.m_b2bH * fL, app.m_b2bBackslopeRise, app.m_b2bDeadSurcharge, app.m_b2bLiveSurcharge,
              app.m_b2bHasStripLoad, app.m_b2bHasIsolatedLoad, app.m_b2bHasPointLoad, app.m_b2bHasHorizontalLoad);
        break;
    }
    // These kinds share the simple wall's load fields.
    s.m_drawPointD = app.m_pointD * fL;
    // The values are copied whatever the load flags say, so a reader must check the flags first.
    // Strip loads are forces per length and take fQ; isolated loads are forces and take fF.
    for (int k = 0; k < 3; ++k) {
        s.m_drawStripP[k] = (app.m_stripPvDead[k] + app.m_stripPvLive[k] * LLF) * fQ;
        s.m_drawStripD[k] = app.m_stripD[k] * fL;
        s.m_drawStripB[k] = app.m_stripB[k] * fL;
        s.m_drawIsoP[k] = (app.m_isoPvDead[k] + app.m_isoPvLive[k] * LLF) * fF;
        s.m_drawIsoD[k] = app.m_isoD[k] * fL;
        s.m_drawIsoB[k] = app.m_isoB[k] * fL;
    }
    for (int k = 0; k < 2; ++k) {
        s.m_drawHorizP[k] = app.m_horizPh[k] * fQ;
        s.m_drawHorizLb[k] = app.m_horizLb[k] * fL;
        s.m_drawHorizZh[k] = app.m_horizZh[k] * fL;
    }
}

} // namespace

void ComputeStiffnessStrain(CQzApp& app)
{
    // The clamp keeps a negative or too large layer count from running the loop past the layer
    // arrays.
    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    for (int i = 0; i < n; ++i) {
        // A negative slot means no stiffness entry and must not be used as an index. The J2 of 0
        // then makes the divisor 0, which selects the fallback strain.
        const int slot = StiffnessSlot(app, i);
        const double J2 = slot >= 0 ? app.m_geosynJ2[slot] : 0.0;
        const double divisor = app.m_phiSf * J2;
        // Without a stiffness (metal, a type outside 1 to 5, J2 or phi_sf of
        // 0) there is no strain: 0, shown "N/A".
        app.m_strainStatic[i] = QuotientOr(app.m_tmaxAnalysisFirstPass[i] * 100.0, divisor, 0.0);
        // Adds the dynamic tension to the same first-pass tension and keeps the divisor. With
        // tensions 10 and 5, phi_sf 0.5 and J2 1000, the static strain is 10 * 100 / 500 = 2
        // percent and the seismic one 3 percent.
        app.m_strainSeismic[i] = QuotientOr((app.m_tmaxAnalysisFirstPass[i] + app.m_tmdAnalysis[i]) * 100.0, divisor, 0.0);
    }
}

AnalysisSummary BuildAnalysisSummary(const CQzApp& app)
{
    AnalysisSummary s;
    s.m_units = app.m_unitSystem;
    const UnitFactors u = UnitFactorsFor(app.m_unitSystem);
    s.m_fLength = u.length;
    s.m_fStress = u.pressure;
    s.m_fLineLoad = u.forcePerLength;
    s.m_fForce = u.force;
    s.m_fUnitWeight = u.unitWeight;
    s.m_fMm = u.smallLength;
    s.m_fMpa = u.steelStrength;
    s.m_fArea = u.area;

    // The seismic trial-wedge search stopped short of its end.
    if (app.m_moWedgeFlag[2] == 1 || app.m_moWedgeFlag[3] == 1) {
        // Flags 2 and 3 are tested first, so when both pairs are set the distance comes from
        // elements 1 and 5, not from 0 and 4.
        s.m_moWedgeDistance = (app.m_moWedgeResult[1] + app.m_moWedgeResult[5]) * s.m_fLength;
        s.m_moWedgeNotePending = 1;
    } else if (app.m_moWedgeFlag[0] == 1 || app.m_moWedgeFlag[1] == 1) {
        s.m_moWedgeDistance = (app.m_moWedgeResult[0] + app.m_moWedgeResult[4]) * s.m_fLength;
        s.m_moWedgeNotePending = 1;
    }

    const int n = std::clamp(app.m_layoutLayerCount, 0, kMaxLayers);
    s.m_layerCount = n;
    const bool metal = IsMetalReinforcement(app.m_reinforcementKind);
    for (int i = 0; i < n; ++i) {
        s.m_layerElevation[i] = app.m_layoutElevation[i] * s.m_fLength;
        // Metal and geosynthetic layers keep their given lengths in separate arrays, so the kind
        // decides which one is valid.
        s.m_layerLength[i] = (metal ? app.m_metalLayerLengthAnl[i] : app.m_geoLayerLengthAnl[i]) * s.m_fLength;
        s.m_layerTypeStiff[i] = app.m_geoLayerTypeAnl[i];
        const int slot = StiffnessSlot(app, i);
        // Without a slot the stiffness and the strain limit keep their initial 0.
        if (slot >= 0) {
            s.m_layerJ2[i] = app.m_geosynJ2[slot];
            s.m_layerEpsMax[i] = app.m_geosynEpsMax[slot];
        }
        // Lets a reader tell a real strain of 0 from the 0 stored when there is none.
        s.m_strainDefined[i] = StrainDefined(app, i);
    }

    if (app.m_hasStripLoad == 1)
        for (int k = 0; k < 3; ++k)
            if (app.m_stripPvLive[k] > 0.01) s.m_stripLiveActive = 1;

    SetRequirementSets(app, s);
    SetWallAndLoads(app, s);
    s.m_drawSpacing = app.m_layoutSpacing * s.m_fLength;

    // Stays in metres, unlike m_layerLength, and uses the layout lengths. Without layers it
    // remains 0.
    for (int i = 0; i < n; ++i) s.m_maxLength = std::max(s.m_maxLength, app.m_layoutLength[i]);
    // The extent is the horizontal run of the slope: for a height of 2 m it is 4, 6 or 3 m.
    // Without a known slope the height is 0 but the extent is 1.
    switch (app.m_frontSlopeKind) {
    case FRONT_SLOPE_2H_1V: s.m_frontSlopeH = app.m_frontSlopeHs; s.m_frontSlopeExtent = 2.0 * app.m_frontSlopeHs; break;
    case FRONT_SLOPE_3H_1V: s.m_frontSlopeH = app.m_frontSlopeHs; s.m_frontSlopeExtent = 3.0 * app.m_frontSlopeHs; break;
    case FRONT_SLOPE_3H_2V: s.m_frontSlopeH = app.m_frontSlopeHs; s.m_frontSlopeExtent = 1.5 * app.m_frontSlopeHs; break;
    default: s.m_frontSlopeH = 0.0; s.m_frontSlopeExtent = 1.0; break;
    }

    // Over the levels 0 to n (one more than the layers).
    s.m_isolatedNotePending = MixedLevels(app.m_levelIsolatedLoadNotIncluded, n + 1);
    s.m_stripNotePending = MixedLevels(app.m_levelStripLoadNotIncluded, n + 1);
    s.m_pointNotePending = MixedLevels(app.m_levelPointLoadNotIncluded, n + 1);
    return s;
}

engine::AnalysisScreenValues AnalysisColumnsOf(const CQzApp& app)
{
    engine::AnalysisScreenValues s;
    // The engine calls come before the loop because it runs to m_nLayers, which this function does
    // not set itself.
    engine::SetAnalysisScreenMembers(app, s);
    engine::LoadSlidingResults(app, s);
    engine::LoadEccentricityResults(app, s);
    engine::LoadStrengthResults(app, s);
    const bool connection = app.m_facingTypeAnl != FACING_WRAP_AROUND;
    for (int i = 0; i < s.m_nLayers; ++i) {
        s.m_colPulloutStatic[i] = app.m_sumPulloutCdrStatic[i];
        s.m_colPulloutSeismic[i] = app.m_sumPulloutCdrSeismic[i];
        // Pullout applies to every facing and is copied before this skip; only the connection
        // columns depend on a connection.
        if (!connection) continue;
        s.m_colConnPullStatic[i] = app.m_sumConnCdrPullStatic[i];
        s.m_colConnPullSeismic[i] = app.m_sumConnCdrPullSeismic[i];
        s.m_colConnBreakStatic[i] = app.m_sumConnCdrBreakStatic[i];
        s.m_colConnBreakSeismic[i] = app.m_sumConnCdrBreakSeismic[i];
        s.m_colConnStrengthStatic[i] = app.m_sumConnCdrStrengthStatic[i];
        s.m_colConnStrengthSeismic[i] = app.m_sumConnCdrStrengthSeismic[i];
    }
    return s;
}

AnalysisResults DeriveAnalysisResults(CQzApp& app)
{
    AnalysisResults r;
    r.columns = engine::DeriveAnalysisScreenValues(app);
    // The strains go to the design state alone; the summary carries only whether each one is
    // defined.
    ComputeStiffnessStrain(app);
    r.summary = BuildAnalysisSummary(app);
    return r;
}

} // namespace results
