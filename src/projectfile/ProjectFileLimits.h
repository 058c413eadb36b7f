#pragma once
// The values of a project file that the rest of the program uses as array
// indexes or loop counts: layer and type counts, type numbers, terrain
// point indexes, search-grid sizes and the enumerated codes; and the on/off
// switches, which a damaged file could otherwise turn into another wall. A
// file that holds one of them outside its bound is refused, so nothing
// later indexes past an array or reads a switch as neither off nor on.
//
// VisitBoundedFields(app, v) calls v.Range(name, field, lo, hi) for each,
// counts before the slots they count, and then v.Flag(name, field) for
// each on/off switch, which holds 0 or 1 and nothing else. Per-layer type
// numbers are bounded only within the layer count: the slots beyond it
// hold fill values.

#include "projectfile/ProjectFileSchema.h"

#include <algorithm>
#include <optional>
#include <string>

namespace kolv::file {

// The type number of a layer, and of a layer the layout editors add on
// top: type #1 to the last type a project has. The editors take no other.
inline constexpr int kLeastTypeNumber = 1;
inline constexpr int kMostTypeNumber = kMaxTypes;

template <class App, class V>
void VisitBoundedFields(App& app, V& v)
{
    const auto range = [&](const char* name, auto& field, int lo, int hi) { v.Range(FieldName{name}, field, lo, hi); };
    const auto typesWithin = [&](const char* name, auto& types, const int& count) {
        const int used = std::clamp(count, 0, kMaxLayers);
        for (int i = 0; i < used; ++i) v.Range(FieldName{name, i}, types[i], kLeastTypeNumber, kMostTypeNumber);
    };

    // Layouts: counts, then the type number of every used layer.
    range("m_geoLayerCount", app.m_geoLayerCount, 0, kMaxLayers);
    range("m_geoLayerCountAnl", app.m_geoLayerCountAnl, 0, kMaxLayers);
    range("m_metalLayerCount", app.m_metalLayerCount, 0, kMaxLayers);
    range("m_metalLayerCountAnl", app.m_metalLayerCountAnl, 0, kMaxLayers);
    typesWithin("m_geoLayerType", app.m_geoLayerType, app.m_geoLayerCount);
    typesWithin("m_geoLayerTypeAnl", app.m_geoLayerTypeAnl, app.m_geoLayerCountAnl);
    typesWithin("m_metalLayerType", app.m_metalLayerType, app.m_metalLayerCount);
    typesWithin("m_metalLayerTypeAnl", app.m_metalLayerTypeAnl, app.m_metalLayerCountAnl);
    range("m_newLayerType", app.m_newLayerType, kLeastTypeNumber, kMostTypeNumber);
    range("m_uniformLayerCount", app.m_uniformLayerCount, 0, kMaxLayers);
    // Cluster k of a trapezoidal wall reads slot k - 1 of arrays of 4 and 5.
    range("m_trapClusterCount", app.m_trapClusterCount, 0, 4);

    // Numbers of types and strata, stored as combo indexes (count - 1).
    range("m_geoLastType", app.m_geoLastType, 0, kMaxTypes - 1);
    range("m_geoLastTypeAnl", app.m_geoLastTypeAnl, 0, kMaxTypes - 1);
    range("m_metalLastType", app.m_metalLastType, 0, kMaxTypes - 1);
    range("m_metalLastTypeAnl", app.m_metalLastTypeAnl, 0, kMaxTypes - 1);
    range("m_metalConnLastType", app.m_metalConnLastType, 0, kMaxTypes - 1);
    range("m_metalConnLastTypeAnl", app.m_metalConnLastTypeAnl, 0, kMaxTypes - 1);
    range("m_connTableLastType", app.m_connTableLastType, 0, kMaxTypes - 1);
    range("m_connTableLastTypeAnl", app.m_connTableLastTypeAnl, 0, kMaxTypes - 1);
    range("m_terrainLastLayer", app.m_terrainLastLayer, 0, kStrata - 1);

    // Terrain surface points and the global-stability search.
    range("m_terrainToePoint", app.m_terrainToePoint, 0, kBoundaryPoints - 1);
    range("m_terrainCrestPoint", app.m_terrainCrestPoint, 0, kBoundaryPoints - 1);
    range("m_globalGridNx", app.m_globalGridNx, 1, 100);
    range("m_globalGridNy", app.m_globalGridNy, 1, 100);
    range("m_deepGridNx", app.m_deepGridNx, 1, 100);
    range("m_deepGridNy", app.m_deepGridNy, 1, 100);
    for (int e = 0; e < 102; ++e) {
        v.Range(FieldName{"m_globalExitGridNx", e}, app.m_globalExitGridNx[e], 1, 100);
        v.Range(FieldName{"m_globalExitGridNy", e}, app.m_globalExitGridNy[e], 1, 100);
    }
    for (int p = 0; p < 100; ++p) {
        v.Range(FieldName{"m_deepPointGridNx", p}, app.m_deepPointGridNx[p], 1, 100);
        v.Range(FieldName{"m_deepPointGridNy", p}, app.m_deepPointGridNy[p], 1, 100);
    }
    range("m_deepNp", app.m_deepNp, 0, 100);

    // Codes ("-1" where nothing chosen is a state of its own).
    range("m_unitSystem", app.m_unitSystem, UNITS_SI, UNITS_IMPERIAL);
    range("m_unitLabelVariant", app.m_unitLabelVariant, UNIT_LABELS_UNREAD, UNIT_LABELS_ASIAN_PACIFIC);
    range("m_language", app.m_language, LANGUAGE_ENGLISH, LANGUAGE_CZECH);
    range("m_mode", app.m_mode, MODE_NONE, MODE_ANALYSIS);
    range("m_designMethod", app.m_designMethod, METHOD_AASHTO_98, METHOD_STIFFNESS_2020);
    range("m_geometryKind", app.m_geometryKind, GEOMETRY_SIMPLE, GEOMETRY_COMPLEX);
    range("m_structureKind", app.m_structureKind, STRUCTURE_BRIDGE_ABUTMENT, STRUCTURE_BACK_TO_BACK);
    range("m_reinforcementKind", app.m_reinforcementKind, REINF_NONE, REINF_METAL_STRIP);
    range("m_facingType", app.m_facingType, FACING_NONE, FACING_MODULAR_BLOCKS);
    range("m_facingTypeAnl", app.m_facingTypeAnl, FACING_NONE, FACING_MODULAR_BLOCKS);
    range("m_spacingOption", app.m_spacingOption, -1, SPACING_MULTIPLE);
    range("m_lengthOption", app.m_lengthOption, -1, LENGTH_PER_LAYER);
    range("m_internalMethod", app.m_internalMethod, INTERNAL_SIMPLIFIED, INTERNAL_COHERENT_GRAVITY);
    range("m_frontSlopeKind", app.m_frontSlopeKind, FRONT_SLOPE_2H_1V, FRONT_HORIZONTAL_WALL);
    range("m_steelStripSurface", app.m_steelStripSurface, STEEL_STRIP_SMOOTH, STEEL_STRIP_RIBBED);
    range("m_foundationMaterial", app.m_foundationMaterial, FOUNDATION_ROCK, FOUNDATION_SOIL);
    range("m_foundationMaterialLrfd", app.m_foundationMaterialLrfd, FOUNDATION_ROCK, FOUNDATION_SOIL);
    range("m_foundationWaterOption", app.m_foundationWaterOption, FOUNDATION_WATER_AT_BASE, FOUNDATION_QULT_GIVEN);
    range("m_interactionValueSource", app.m_interactionValueSource, INTERACTION_DEFAULT_VALUES,
          INTERACTION_EXPERIMENTAL_FSTAR);
    range("m_liveLoadTmaxOption", app.m_liveLoadTmaxOption, LIVE_TMAX_ALL, LIVE_TMAX_NOT_PULLOUT);
    range("m_barrierKind", app.m_barrierKind, BARRIER_NONE, BARRIER_FLEXIBLE_POST);
    range("m_globalMethod", app.m_globalMethod, GLOBAL_METHOD_DEMO82, GLOBAL_METHOD_DEMO82_MODIFIED);
    range("m_globalSeismicCoefChoice", app.m_globalSeismicCoefChoice, GLOBAL_KH_FULL_A, GLOBAL_KH_HALF_A);
    range("m_externalKhOption", app.m_externalKhOption, EXT_KH_SAME_AS_INTERNAL, EXT_KH_DISPLACEMENT_2020);
    range("m_seismicSpec", app.m_seismicSpec, SEISMIC_AASHTO_2007, SEISMIC_AASHTO_2017_2020);
    range("m_seismic2020Source", app.m_seismic2020Source, SEISMIC_2020_SECTION_11, SEISMIC_2020_APPENDIX);
    range("m_kaKaeMethod", app.m_kaKaeMethod, KAKAE_COULOMB, KAKAE_USER);
    range("m_kaeMethod", app.m_kaeMethod, KAE_MONONOBE_OKABE, KAE_MO_CONSTRAINED_WEDGE);
    range("m_cgmOption", app.m_cgmOption, CGM_OPTION_A, CGM_OPTION_B);
    // Choices of two, which no dialog leaves unmade.
    range("m_bearingShearMode", app.m_bearingShearMode, BEARING_GENERAL_SHEAR, BEARING_LOCAL_SHEAR);
    range("m_abutFoundation", app.m_abutFoundation, ABUT_ON_SPREAD_FOOTING, ABUT_ON_PILES);
    range("m_stripLoadMode", app.m_stripLoadMode, STRIP_LOAD_ON_FOOTING, STRIP_LOAD_UNIFORM_PRESSURE);
    range("m_uniformSpacingBy", app.m_uniformSpacingBy, UNIFORM_BY_LAYER_COUNT, UNIFORM_BY_SPACING);
    range("m_kaMethod", app.m_kaMethod, KA_DEMO82, KA_COULOMB);
    range("m_displacementFormula", app.m_displacementFormula, DISPLACEMENT_FHWA_NHI_00_043, DISPLACEMENT_AASHTO);
    range("m_abutKrKaDatum", app.m_abutKrKaDatum, ABUT_Z0_BASE_OF_FOOTING, ABUT_Z0_ROADWAY);
    range("m_metalGridPulloutMode", app.m_metalGridPulloutMode, PULLOUT_RATIONAL, PULLOUT_AASHTO_2007_2010);
    range("m_strapFStarSource", app.m_strapFStarSource, FSTAR_DEFAULT_GEOSYNTHETIC, FSTAR_STRAP_EXPERIMENTAL);
    range("m_frontSoilSloping", app.m_frontSoilSloping, 0, 1);
    range("m_tlotOption", app.m_tlotOption, TLOT_EQUALS_TULT, TLOT_USER);
    range("m_kaSlopeAngleOption", app.m_kaSlopeAngleOption, KA_ANGLE_I, KA_ANGLE_BETA);
    range("m_kaBatterOption", app.m_kaBatterOption, KA_OMEGA_ZERO, KA_OMEGA_ACTUAL);

    // On/off switches, in file order. Left out: m_productDatabaseUsed,
    // which may hold more than 1 (the run sets it back to 0), the three
    // allowable-strength flags, which only older programs wrote, and the
    // print-section slots 16 to 19, which stand for no section.
    const auto flag = [&](const char* name, auto& field) { v.Flag(FieldName{name}, field); };
    flag("m_abutHasVerticalLoad", app.m_abutHasVerticalLoad);
    flag("m_abutHasIsolatedLoad", app.m_abutHasIsolatedLoad);
    flag("m_abutHasPointLoad", app.m_abutHasPointLoad);
    flag("m_abutHasHorizontalLoad", app.m_abutHasHorizontalLoad);
    flag("m_superHasStripLoad", app.m_superHasStripLoad);
    flag("m_superHasIsolatedLoad", app.m_superHasIsolatedLoad);
    flag("m_superHasPointLoad", app.m_superHasPointLoad);
    flag("m_superHasHorizontalLoad", app.m_superHasHorizontalLoad);
    flag("m_trapHasStripLoad", app.m_trapHasStripLoad);
    flag("m_trapHasIsolatedLoad", app.m_trapHasIsolatedLoad);
    flag("m_trapHasPointLoad", app.m_trapHasPointLoad);
    flag("m_trapHasHorizontalLoad", app.m_trapHasHorizontalLoad);
    flag("m_b2bHasStripLoad", app.m_b2bHasStripLoad);
    flag("m_b2bHasIsolatedLoad", app.m_b2bHasIsolatedLoad);
    flag("m_b2bHasPointLoad", app.m_b2bHasPointLoad);
    flag("m_b2bHasHorizontalLoad", app.m_b2bHasHorizontalLoad);
    flag("m_hasStripLoad", app.m_hasStripLoad);
    flag("m_hasIsolatedLoad", app.m_hasIsolatedLoad);
    flag("m_hasPointLoad", app.m_hasPointLoad);
    flag("m_hasHorizontalLoad", app.m_hasHorizontalLoad);
    flag("m_phreaticSpecified", app.m_phreaticSpecified);
    flag("m_loadsNearFace", app.m_loadsNearFace);
    flag("m_loadsNearFaceAnl", app.m_loadsNearFaceAnl);
    flag("m_seismicNotApplicable", app.m_seismicNotApplicable);
    flag("m_rorZoneChanged", app.m_rorZoneChanged);
    flag("m_externalDeltaUserSpecified", app.m_externalDeltaUserSpecified);
    flag("m_useConnectionCRultCRcr", app.m_useConnectionCRultCRcr);
    flag("m_ncmaActive", app.m_ncmaActive);
    flag("m_printLogo", app.m_printLogo);
    for (int s = 0; s < 16; ++s) v.Flag(FieldName{"m_printSection", s}, app.m_printSection[s]);
    flag("m_ignoreHingeHeight", app.m_ignoreHingeHeight);
    flag("m_depthFromRoadway", app.m_depthFromRoadway);
    flag("m_considerTrafficImpact", app.m_considerTrafficImpact);
    flag("m_waterExists", app.m_waterExists);
    flag("m_impactIncludeRFcr", app.m_impactIncludeRFcr);
    flag("m_khEmpirical", app.m_khEmpirical);
    flag("m_liveSurchargeIgnoredSeismic", app.m_liveSurchargeIgnoredSeismic);
    flag("m_stripLiveIgnoredSeismic", app.m_stripLiveIgnoredSeismic);
    flag("m_rcPerElevation", app.m_rcPerElevation);
    flag("m_abutmentIgnoredInPae", app.m_abutmentIgnoredInPae);
    flag("m_barrierRuptureAtConnection", app.m_barrierRuptureAtConnection);
    flag("m_show2020Note", app.m_show2020Note);
    flag("m_seismicInvoke2020", app.m_seismicInvoke2020);
    flag("m_showLrfdNote", app.m_showLrfdNote);
    flag("m_facingInertiaInternal", app.m_facingInertiaInternal);
}

// The first value out of its bound, as the message names it.
struct RangeViolation {
    std::string field; // "m_geoLayerType[12]"
    int value = 0;
    int lo = 0;
    int hi = 0;
    bool onOff = false; // an on/off switch: 0 or 1
};

// "m_name", "m_name[3]" or "m_name[1][4]".
std::string FieldNameText(const FieldName& name);

// Collects the first value out of its bound.
class RangeCheck {
public:
    void Range(FieldName name, const int& value, int lo, int hi)
    {
        if (m_violation || (value >= lo && value <= hi)) return;
        m_violation = RangeViolation{FieldNameText(name), value, lo, hi};
    }
    void Flag(FieldName name, const int& value)
    {
        if (m_violation || value == 0 || value == 1) return;
        m_violation = RangeViolation{FieldNameText(name), value, 0, 1, true};
    }

    std::optional<RangeViolation> m_violation;
};

// The first value out of its bound in a state (or in the areas a load
// reads into), nothing when every value is within.
template <class App>
std::optional<RangeViolation> FindValueOutOfRange(const App& app)
{
    RangeCheck check;
    VisitBoundedFields(app, check);
    return check.m_violation;
}

} // namespace kolv::file
