#include "engine/ValuesBeyondReach.h"

#include "state/AbutmentEccentricity.h"
#include "engine/EngineKinds.h"
#include "engine/LayerOrder.h"
#include "engine/SizeBounds.h"
#include "engine/StripLoadForms.h"
#include "engine/SuperimposedHeight.h"
#include "projectfile/ProjectFile.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace sizes {

namespace {

// A value a structure's dialog shows greyed: the user cannot change it,
// every picture draws the wall without it and the dialog's Default sets it
// to 0, the only value the program puts there.
struct Greyed {
    int structure;
    double CQzApp::* value;
    const char* field;
    ValueKind kind;
};

const Greyed kGreyed[] = {
    {STRUCTURE_BRIDGE_ABUTMENT, &CQzApp::m_abutBatter, "m_abutBatter", ValueKind::Angle},
    {STRUCTURE_BRIDGE_ABUTMENT, &CQzApp::m_abutBackslope, "m_abutBackslope", ValueKind::Angle},
    {STRUCTURE_BRIDGE_ABUTMENT, &CQzApp::m_abutBackslopeRise, "m_abutBackslopeRise", ValueKind::Length},
    {STRUCTURE_SUPERIMPOSED, &CQzApp::m_superBatter, "m_superBatter", ValueKind::Angle},
    {STRUCTURE_TRAPEZOIDAL, &CQzApp::m_trapBatter, "m_trapBatter", ValueKind::Angle},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBatter, "m_b2bBatter", ValueKind::Angle},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBackslope, "m_b2bBackslope", ValueKind::Angle},
    {STRUCTURE_BACK_TO_BACK, &CQzApp::m_b2bBackslopeRise, "m_b2bBackslopeRise", ValueKind::Length},
};

const char* const kStrapDepths[4][2] = {{"m_strapDepthZ[1][0]", "m_strapDepthZ[1][1]"},
                                        {"m_strapDepthZ[2][0]", "m_strapDepthZ[2][1]"},
                                        {"m_strapDepthZ[3][0]", "m_strapDepthZ[3][1]"},
                                        {"m_strapDepthZ[4][0]", "m_strapDepthZ[4][1]"}};

// A derived length the dialogs would show the same to the thousandth of a
// foot is the one they derive; only a value further off is replaced.
constexpr double kSameLength = 0.0003; // m
// The unit weight of water as a file of any version holds it (a float of
// an older version included).
constexpr double kSameUnitWeight = 0.0005; // kN/m³

void Derive(double& stored, const char* field, double derived, ValueKind kind, double same,
            std::vector<ValueBroughtBack>& changed)
{
    if (std::fabs(stored - derived) <= same) return; // NaN is replaced
    changed.push_back({field, stored, derived, kind});
    stored = derived;
}

} // namespace

double AbutmentEfInUse(const CQzApp& app)
{
    return app.m_designMethod == METHOD_FHWA_NHI_10_024 ? app.m_abutEf : CalculatedAbutmentEf(app);
}

bool DeriveAbutmentEccentricity(CQzApp& app)
{
    double* field = CalculatedAbutmentEfField(app);
    if (!field) return false;
    const double calculated = CalculatedAbutmentEf(app);
    const bool held = std::bit_cast<std::uint64_t>(*field) == std::bit_cast<std::uint64_t>(calculated);
    *field = calculated;
    return !held;
}

namespace {

// The strip loads' form not entered, derived from the one entered, for a
// wall that carries them. The run computes with Pv: a load derived from
// a pressure is named, strip by strip; a pressure derived from a load only
// shows (greyed in the dialog), so it follows without a word.
void DeriveStripLoads(CQzApp& app, std::vector<ValueBroughtBack>& changed)
{
    if (!StripLoadsAct(app)) return;
    const StripLoadForms was = StripLoadFormsOf(app);
    StripLoadForms v = was;
    if (!DeriveStripLoadForms(v)) return;
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    // A form no project holds stays as the file gave it: the strip load
    // dialog refuses the form entered it follows from, where the user
    // mends it, and the run with it.
    const auto derive = [&](double& stored, double shownWas, double shownNow, double factor, const char* name) {
        if (shownNow == shownWas || !kolv::file::NumberAProjectHolds(shownNow / factor)) return;
        if (name) changed.push_back({name, stored, shownNow / factor, ValueKind::ForcePerLength});
        stored = shownNow / factor;
    };
    const char* const dead[3] = {"m_stripPvDead[0]", "m_stripPvDead[1]", "m_stripPvDead[2]"};
    const char* const live[3] = {"m_stripPvLive[0]", "m_stripPvLive[1]", "m_stripPvLive[2]"};
    for (int k = 0; k < 3; ++k) {
        derive(app.m_stripPvDead[k], was.pvDead[k], v.pvDead[k], f.forcePerLength, dead[k]);
        derive(app.m_stripPvLive[k], was.pvLive[k], v.pvLive[k], f.forcePerLength, live[k]);
        derive(app.m_stripQvDead[k], was.qvDead[k], v.qvDead[k], f.pressure, nullptr);
        derive(app.m_stripQvLive[k], was.qvLive[k], v.qvLive[k], f.pressure, nullptr);
    }
}

} // namespace

bool MethodTakesNoWater(const CQzApp& app)
{
    return app.m_designMethod == METHOD_STIFFNESS_2020 || app.m_designMethod == METHOD_NCMA_1997;
}

bool DropWaterTheMethodTakesNot(CQzApp& app)
{
    if (app.m_waterExists == 0 || !MethodTakesNoWater(app)) return false;
    app.m_waterExists = 0;
    return true;
}

namespace {

void Choose(int& stored, const char* field, int shown, std::vector<ValueBroughtBack>& changed)
{
    if (stored == shown) return;
    changed.push_back({field, static_cast<double>(stored), static_cast<double>(shown), ValueKind::Choice});
    stored = shown;
}

// What the windows show of the choices that follow from others.
void ChoicesAsShown(CQzApp& app, std::vector<ValueBroughtBack>& changed)
{
    if (const int water = app.m_waterExists; DropWaterTheMethodTakesNot(app))
        changed.push_back({"m_waterExists", static_cast<double>(water), 0.0, ValueKind::Choice});
    // Only AASHTO 2017-2020 and the stiffness method offer the user's wall
    // friction for the external thrust; under every other method its
    // dialog shows the default chosen.
    if (!engine::IsMethod5Or6(app.m_designMethod) && app.m_externalDeltaUserSpecified == 1)
        Choose(app.m_externalDeltaUserSpecified, "m_externalDeltaUserSpecified", 0, changed);
    // NCMA hides the live load's share of Tmax in the geometry dialogs and
    // takes all of it.
    if (app.m_ncmaActive == 1) Choose(app.m_liveLoadTmaxOption, "m_liveLoadTmaxOption", LIVE_TMAX_ALL, changed);
    // The navigator offers option B only under AASHTO 2017-2020.
    if (IsMetalReinforcement(app.m_reinforcementKind) && app.m_internalMethod == INTERNAL_COHERENT_GRAVITY &&
        app.m_designMethod != METHOD_AASHTO_2017)
        Choose(app.m_cgmOption, "m_cgmOption", CGM_OPTION_A, changed);
    // The straps' experimental F* are values of the user's own.
    const bool geosynthetic = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    if (geosynthetic && app.m_strapFStarSource == FSTAR_STRAP_EXPERIMENTAL)
        Choose(app.m_interactionValueSource, "m_interactionValueSource", INTERACTION_USER_VALUES, changed);
}

} // namespace

std::vector<ValueBroughtBack> BringBackValuesBeyondReach(CQzApp& app)
{
    std::vector<ValueBroughtBack> changed;
    if (app.m_geometryKind == GEOMETRY_COMPLEX) {
        for (const Greyed& g : kGreyed) {
            if (g.structure != app.m_structureKind) continue;
            double& v = app.*g.value;
            if (v == 0.0) continue;
            changed.push_back({g.field, v, 0.0, g.kind});
            v = 0.0;
        }
        // The last of three clusters reaches down to the base; its bottom
        // is greyed and 0.
        if (app.m_structureKind == STRUCTURE_TRAPEZOIDAL && app.m_trapClusterBottom[2] != 0.0) {
            changed.push_back({"m_trapClusterBottom[2]", app.m_trapClusterBottom[2], 0.0, ValueKind::Length});
            app.m_trapClusterBottom[2] = 0.0;
        }
        if (app.m_structureKind == STRUCTURE_SUPERIMPOSED)
            Derive(app.m_superHTotal, "m_superHTotal",
                   SuperimposedTotalHeight(app.m_superH1, app.m_superH2, app.m_superBackslopeRise2, app.m_superOffset,
                                           app.m_superBackslope2),
                   ValueKind::Length, kSameLength, changed);
        // A footing its dialog refuses is refused by the run as well, and its
        // dialog's OK will write the derived values.
        if (app.m_structureKind == STRUCTURE_BRIDGE_ABUTMENT &&
            !FirstRefused(AbutmentFootingBounds(), AbutmentFootingOf(app))) {
            // The geometry dialogs show d as bf + cf and put the vertical loads
            // at the middle of the bearing plate, d - b - fw / 2.
            Derive(app.m_abutD, "m_abutD", app.m_abutBf + app.m_abutCf, ValueKind::Length, kSameLength, changed);
            Derive(app.m_abutLoadDistance, "m_abutLoadDistance", app.m_abutD - app.m_abutB - app.m_abutFw / 2.0,
                   ValueKind::Length, kSameLength, changed);
        }
        DeriveAbutmentEccentricity(app);
    }
    DeriveStripLoads(app, changed);
    // The straps' dialog shows the depths of types #2 to #5 greyed: they
    // follow type #1, which the printed report shows for every type.
    const bool geosynthetic = app.m_reinforcementKind == REINF_GEOGRID || app.m_reinforcementKind == REINF_GEOTEXTILE;
    if (geosynthetic && app.m_strapFStarSource != FSTAR_DEFAULT_GEOSYNTHETIC)
        for (int k = 1; k < 5; ++k)
            for (int j = 0; j < 2; ++j) {
                double& z = app.m_strapDepthZ[k][j];
                const double typeOne = app.m_strapDepthZ[0][j];
                if (z == typeOne || (std::isnan(z) && std::isnan(typeOne))) continue;
                changed.push_back({kStrapDepths[k - 1][j], z, typeOne, ValueKind::Length});
                z = typeOne;
            }
    Derive(app.m_gammaWater, "m_gammaWater", kUnitWeightOfWater, ValueKind::UnitWeight, kSameUnitWeight, changed);
    ChoicesAsShown(app, changed);
    OrderLayerLists(app, changed);
    return changed;
}

} // namespace sizes
