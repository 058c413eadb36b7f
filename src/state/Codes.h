#pragma once
// The enumerated codes of the design state, the sizes of its arrays and the
// values that mark unused slots. Every code is a plain int because the
// project file stores it as one; -1 means "nothing chosen yet", and the
// input navigator and the run refuse to go on while a code they need is -1.

// m_mode
inline constexpr int MODE_NONE = -1;
inline constexpr int MODE_DESIGN = 0;
inline constexpr int MODE_ANALYSIS = 1;

// m_designMethod. 0 to 2 report factors of safety (ASD), 3 to 6
// capacity-demand ratios (LRFD).
inline constexpr int METHOD_AASHTO_98 = 0;
inline constexpr int METHOD_NCMA_1997 = 1;
inline constexpr int METHOD_AASHTO_2002 = 2;
inline constexpr int METHOD_AASHTO_2007 = 3;
inline constexpr int METHOD_FHWA_NHI_10_024 = 4;
inline constexpr int METHOD_AASHTO_2017 = 5;
inline constexpr int METHOD_STIFFNESS_2020 = 6;

// True for the methods whose checks report capacity-demand ratios.
inline constexpr bool IsLrfdMethod(int designMethod)
{
    return designMethod >= METHOD_AASHTO_2007 && designMethod <= METHOD_STIFFNESS_2020;
}

// m_unitSystem
inline constexpr int UNITS_SI = 0;
inline constexpr int UNITS_IMPERIAL = 1;

// m_unitLabelVariant: how exponents are written in unit labels.
inline constexpr int UNIT_LABELS_UNREAD = -1;
inline constexpr int UNIT_LABELS_WESTERN = 0;       // superscript signs
inline constexpr int UNIT_LABELS_ASIAN_PACIFIC = 1; // "^2", "^3"

// m_language
inline constexpr int LANGUAGE_ENGLISH = 0;
inline constexpr int LANGUAGE_CZECH = 1;

// m_geometryKind
inline constexpr int GEOMETRY_SIMPLE = 1;
inline constexpr int GEOMETRY_COMPLEX = 2;

// m_structureKind (meaningful with GEOMETRY_COMPLEX)
inline constexpr int STRUCTURE_BRIDGE_ABUTMENT = 1;
inline constexpr int STRUCTURE_SUPERIMPOSED = 2;
inline constexpr int STRUCTURE_TRAPEZOIDAL = 3;
inline constexpr int STRUCTURE_BACK_TO_BACK = 4;

// m_reinforcementKind
inline constexpr int REINF_NONE = -1;
inline constexpr int REINF_GEOGRID = 1;
inline constexpr int REINF_GEOTEXTILE = 2;
inline constexpr int REINF_METAL_MAT = 3; // metal mat or grid
inline constexpr int REINF_METAL_STRIP = 4;

inline constexpr bool IsMetalReinforcement(int reinforcementKind)
{
    return reinforcementKind == REINF_METAL_MAT || reinforcementKind == REINF_METAL_STRIP;
}
inline constexpr bool IsGeosyntheticReinforcement(int reinforcementKind)
{
    return reinforcementKind == REINF_GEOGRID || reinforcementKind == REINF_GEOTEXTILE;
}

// m_facingType, m_facingTypeAnl
inline constexpr int FACING_NONE = -1;
inline constexpr int FACING_WRAP_AROUND = 0;
inline constexpr int FACING_FULL_HEIGHT_PRECAST = 1;
inline constexpr int FACING_SEGMENTAL_PANELS = 2;
inline constexpr int FACING_MODULAR_BLOCKS = 3;

// m_spacingOption: the design type of DESIGN mode (-1 not chosen).
inline constexpr int SPACING_EQUAL_SINGLE = 0;
inline constexpr int SPACING_OPTIMAL_SINGLE = 1;
inline constexpr int SPACING_MULTIPLE = 2;

// m_lengthOption (-1 not chosen)
inline constexpr int LENGTH_UNIFORM = 0;
inline constexpr int LENGTH_PER_LAYER = 1;

// m_internalMethod (metal reinforcement)
inline constexpr int INTERNAL_SIMPLIFIED = 0;
inline constexpr int INTERNAL_COHERENT_GRAVITY = 1;

// m_foundationMaterial, m_foundationMaterialLrfd
inline constexpr int FOUNDATION_ROCK = 0;
inline constexpr int FOUNDATION_SOIL = 1;

// m_bearingShearMode
inline constexpr int BEARING_GENERAL_SHEAR = 0;
inline constexpr int BEARING_LOCAL_SHEAR = 1;

// m_abutKrKaDatum: where depth Z = 0 is taken for a bridge abutment.
inline constexpr int ABUT_Z0_BASE_OF_FOOTING = 0;
inline constexpr int ABUT_Z0_ROADWAY = 1;

// m_abutFoundation
inline constexpr int ABUT_ON_SPREAD_FOOTING = 0;
inline constexpr int ABUT_ON_PILES = 1;

// m_liveLoadTmaxOption
inline constexpr int LIVE_TMAX_ALL = 0;
inline constexpr int LIVE_TMAX_IGNORED = 1;
inline constexpr int LIVE_TMAX_NOT_PULLOUT = 2;

// m_barrierKind
inline constexpr int BARRIER_NONE = 0;
inline constexpr int BARRIER_TRAFFIC = 1;
inline constexpr int BARRIER_FLEXIBLE_POST = 2;

// m_stripLoadMode
inline constexpr int STRIP_LOAD_ON_FOOTING = 0;
inline constexpr int STRIP_LOAD_UNIFORM_PRESSURE = 1;

// m_frontSlopeKind
inline constexpr int FRONT_SLOPE_2H_1V = 0;
inline constexpr int FRONT_SLOPE_3H_1V = 1;
inline constexpr int FRONT_SLOPE_3H_2V = 2;
inline constexpr int FRONT_HORIZONTAL_ABUTMENT = 3;
inline constexpr int FRONT_HORIZONTAL_WALL = 4;

// m_steelStripSurface
inline constexpr int STEEL_STRIP_SMOOTH = 0;
inline constexpr int STEEL_STRIP_RIBBED = 1;
inline constexpr int STEEL_STRIP_BREVICK = 2;

// m_strapFStarSource
inline constexpr int FSTAR_DEFAULT_GEOSYNTHETIC = 0;
inline constexpr int FSTAR_STRAP_EXPERIMENTAL = 1;

// m_uniformSpacingBy
inline constexpr int UNIFORM_BY_LAYER_COUNT = 0;
inline constexpr int UNIFORM_BY_SPACING = 1;

// m_interactionValueSource
inline constexpr int INTERACTION_DEFAULT_VALUES = 0;
inline constexpr int INTERACTION_USER_VALUES = 1;
inline constexpr int INTERACTION_EXPERIMENTAL_FSTAR = 2;

// m_kaMethod
inline constexpr int KA_DEMO82 = 0;
inline constexpr int KA_COULOMB = 1;

// m_metalGridPulloutMode
inline constexpr int PULLOUT_RATIONAL = 0;
inline constexpr int PULLOUT_AASHTO_2007_2010 = 1;

// Indices of m_printSection[20], the report sections; slots 16 to 19 have
// no section.
inline constexpr int PRINT_SECTION_COVER = 0;
inline constexpr int PRINT_SECTION_INPUT_SOILS = 1;
inline constexpr int PRINT_SECTION_INPUT_REINFORCEMENT = 2;
inline constexpr int PRINT_SECTION_INPUT_FACIA = 3;
inline constexpr int PRINT_SECTION_INPUT_GEOMETRY = 4;
inline constexpr int PRINT_SECTION_SUMMARY_DESIGN = 5;
inline constexpr int PRINT_SECTION_BEARING_LAYOUT = 6;
inline constexpr int PRINT_SECTION_SLIDING = 7;
inline constexpr int PRINT_SECTION_ECCENTRICITY = 8;
inline constexpr int PRINT_SECTION_INTERNAL = 9;
inline constexpr int PRINT_SECTION_PULLOUT = 10;
inline constexpr int PRINT_SECTION_CONNECTION = 11;
inline constexpr int PRINT_SECTION_GLOBAL = 12;
inline constexpr int PRINT_SECTION_INPUT_LRFD = 13;
inline constexpr int PRINT_SECTION_FACING_RESISTANCE = 14;
inline constexpr int PRINT_SECTION_BARRIER = 15;
inline constexpr int kPrintSectionCount = 16;

// Sizes of the record's arrays. Nothing grows: each is sized for the
// largest case the program accepts.
inline constexpr int kMaxLayers = 100;      // per layout and per-layer result, index 0 = bottom layer
inline constexpr int kMaxTypes = 5;         // reinforcement types, index 0 = type #1
inline constexpr int kMetalKinds = 2;       // rows: 0 mats and grids, 1 strips
inline constexpr int kProfileDepths = 7;    // Z = 0, 1, ..., 5 m and 6 m and deeper
inline constexpr int kStripLoads = 3;
inline constexpr int kIsolatedLoads = 3;
inline constexpr int kHorizontalLoads = 2;
inline constexpr int kTestCurvePoints = 5;  // points of a connection test curve
inline constexpr int kStrata = 5;
inline constexpr int kBoundaryPoints = 11;  // points of a stratum boundary
inline constexpr int kPhreaticPoints = 11;
inline constexpr int kLevelSlots = 101;     // slot 0 = base of the wall, slot k = level of layer k

// Fill values of the slots beyond a count.
inline constexpr double kUnusedElevation = 100001.0;     // every layout
inline constexpr double kUnusedShDesign = 100001.0;      // DESIGN metal layout
inline constexpr double kUnusedShAnalysis = 0.0;         // ANALYSIS metal layout
inline constexpr double kUnusedLengthAnalysis = 0.0;     // ANALYSIS layouts
inline constexpr int kUnusedTypeDesign = -1;             // DESIGN layouts
inline constexpr int kUnusedTypeAnalysis = 0;            // ANALYSIS layouts
// A point of a connection test table or an NCMA table that is not given.
inline constexpr double kAbsentTestPoint = 10000001.0;
// A stress or load above this counts as absent.
inline constexpr double kAbsentTestPointLimit = 10000000.0;

inline constexpr bool IsAbsentTestPoint(double stressOrLoad)
{
    return stressOrLoad > kAbsentTestPointLimit;
}
