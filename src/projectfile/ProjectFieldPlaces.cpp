/*
 * Translates the stored name of a project value, such as m_stripB[0], into the label and dialog
 * title under which a user finds it. A name is split into its base and up to two zero-based
 * indexes, the base is looked up in the table kPlaces, and the row's label text or describe
 * function puts in the indexes, counted from one. Where mode and reinforcement decide which dialog
 * shows a value, a ProjectReach picks the title. A smaller table turns option codes into captions.
 * A name that is unknown or malformed comes back as it was given.
 */
#include "projectfile/ProjectFieldPlaces.h"

#include "state/Codes.h"

#include <string>

namespace kolv::file {

namespace {

// The dialogs, as their title bars read.
constexpr const char* kManager = "PROGRAM MANAGER";
// This title and the LRFD one below hold rows with the same label, such as "Maximum eccentricity
// ratio e/L" for m_eLLimitLayers and m_eLLimitLayersLrfd. The title is then what tells the two
// values apart, so a new row must pick the right one of the pair.
constexpr const char* kCriteria = "DESIGN / ANALYSIS -- Performance Criteria";
constexpr const char* kCriteriaLrfd = "DESIGN / ANALYSIS -- Performance Criteria (LRFD)";
constexpr const char* kComplex = "Complex structures";
// The leading space belongs to the title and is printed as it stands between the quotes that
// FieldAsTheUserSeesIt adds. Nothing in this file trims or normalizes these texts, so a change of
// spacing here shows up in the message.
constexpr const char* kAbutment = " BRIDGE ABUTMENTS - Geometry / Surcharge";
// Holds the NHI values Pv-sw, d-sw and ef. The two calculated eccentricities m_abutEfLrfd and
// m_abutEfAsd have their rows under kAbutment instead, so a row must go by the dialog that shows
// the value and not by the similar field name.
constexpr const char* kAbutmentNhi = " Bridge abutment geometry - NHI-10-024";
constexpr const char* kAbutmentVertical = " Bridge abutment, vertical load  --   P v";
constexpr const char* kAbutmentHorizontal = " Bridge abutment, horizontal load  --   P h";
constexpr const char* kAbutmentGeometry = " Bridge abutment geometry";
constexpr const char* kTopOfWall = "Top of Wall is . . . .";
// This title and the trapezoidal, back-to-back and simple ones below head parallel sets of rows.
// Each structure has its own fields for batter, backslope, surcharges and load switches, so a
// change to one set usually has to be weighed for the others.
constexpr const char* kSuper = "  SUPER  IMPOSED  WALL -  Geometry / Surcharge";
constexpr const char* kTrap = "  TRAPEZOIDAL  WALL  -  Geometry / Surcharge";
constexpr const char* kB2b = "  BACK TO BACK  -  Geometry / Surcharge";
constexpr const char* kSimple = "SIMPLE WALL - Geometry / Surcharge";
// The sizes and positions of the strip, isolated, point and horizontal loads have one set of rows
// under these four titles, whatever the structure. What the simple, superimposed, trapezoidal and
// back-to-back walls have of their own is the switch for each load.
constexpr const char* kStrip = "Strip Load -- P v";
constexpr const char* kIsolated = "Isolated Load -- P v '";
// The labels of the point load carry no %1, because its fields are named without an index. The
// strip, isolated and horizontal loads are numbered from one in their labels.
constexpr const char* kPoint = "Point Load -- P v '";
constexpr const char* kHorizontal = "Horizontal Load -- P h";
// The rows of this dialog stand in three places of kPlaces: with the embedment values, with the
// option codes (m_frontSoilSloping) and with the later values (m_frontBenchBs, m_frontSlopeAngle).
// Search by the constant when the dialog changes, since its rows are not together.
constexpr const char* kEmbedment = "Wall Embedment / Sloping Toe";
constexpr const char* kWater = "Hydrostatic Water Pressure";
// Serves both barrier kinds. The rows of the rupture and pullout loads name the kind in the label,
// and the resistance factors get it from TrafficFactor or PostFactor, since the title covers both.
constexpr const char* kTraffic = "Traffic Barrier/Flexible Post Surcharge Note";
constexpr const char* kGeosynDesign = "Geogrid (Geotextile) -- Design";
constexpr const char* kStripData = "Metal Strip Data";
constexpr const char* kGridData = "Metal Grid Data";
constexpr const char* kGridPullout = "Pullout Calculations Exception";
// The metal values under this title and the next two come in three sets: fields without a suffix,
// fields ending in Mats and fields ending in Strips. The last two name their kind in the label,
// because all three sets share a title.
constexpr const char* kMetalSingle = "Uniform Vertical / Horizontal Spacing";
constexpr const char* kMetalOptimal = "Optimal Horizontal Spacing";
constexpr const char* kMetalArea = "Design cross section area";
// Both this title and the uniform one below have a row for the bottom layer's height or D1, so the
// dialog in the message tells which spacing method a value such as m_optimalSpacingD1 belongs to.
constexpr const char* kOptimal = "Optimal vertical spacing";
constexpr const char* kUniform = "Uniform Vertical Spacing";
constexpr const char* kSingleType = "Type of reinforcement for uniform or optimal vertical spacing";
// Design and analysis keep separate copies of the type data, the latter in fields ending in Anl.
// Most of their labels are the same word for word, such as "Creep, RFc of type #%1", and only this
// title or the next one separates them.
constexpr const char* kFiveDesign = "Five types of REINFORCEMENT -- Design";
constexpr const char* kFiveAnalysis = "Five types of REINFORCEMENT -- Analysis";
// Used by the switch m_rcPerElevation alone. The specified minimum CDR of strength, although an
// LRFD value, has its row under kFiveAnalysis.
constexpr const char* kFiveAnalysisLrfd = "Five types of REINFORCEMENT -- Analysis (LRFD)";
constexpr const char* kTypesDesign = "Number of reinforcement types - Design";
constexpr const char* kTypesAnalysis = "Number of reinforcement types - Analysis";
// The rows under this title and the next one follow one naming scheme: Top and 6m for the depth,
// then Mats, Smooth or Ribbed for the kind, then Anl for analysis. A label names depth and kind,
// while the mode comes from the title, so an Anl row paired with the design title would send the
// user to the wrong dialog.
constexpr const char* kInteractionDesign = "Reinforcement-reinforced soil interaction parameters -- Design";
constexpr const char* kInteractionAnalysis = "Reinforcement-reinforced soil interaction parameters -- Analysis";
constexpr const char* kStraps = "Polyester Straps-reinforced soil interaction parameters (TAVo)";
constexpr const char* kFstarSource = "Interction Parameters";
constexpr const char* kUserFstar = "User Specified Experimental Values of F*";
// This title and the metal one below serve design and analysis alike. With no mode in the title,
// the label has to carry it, so the rows of the analysis copies end in "(ANALYSIS)".
constexpr const char* kConnFactors = "Reduction factors at connection";
constexpr const char* kMetalConnFactors = "Strength reduction at connection";
// Holds curves kept as points, with the type as first index and the point as second. Their labels
// put the point first, which is why they use %2 before %1: m_connCRuValue[1][3] reads "CRu of
// point #4, type #2".
constexpr const char* kConnStrength = "Available Connection Strength";
constexpr const char* kNcmaStrength = "NCMA -- Available Connection Strength";
// The bulging curves have a single index, the point, so their labels use %1 for it, unlike the
// connection curves where %1 is the type. The factor of safety against bulging itself is a row of
// kNcmaStrength, and the one against crest toppling a row of this dialog.
constexpr const char* kBulging = "Blocks resistance to shear (bulging)";
constexpr const char* kFullHeight = "Full Height or Segmental Precast Concrete panels";
constexpr const char* kFacing = "Facing Data";
// The To/Tmax rows use this title without a mode and say "(DESIGN)" or "(ANALYSIS)" in the label.
// The two check boxes for loads near the wall face do the opposite: their labels are equal and the
// titles of the next two constants name the mode.
constexpr const char* kOtherFacing = "Connection force relationship";
constexpr const char* kOtherFacingDesign = "Connection force relationship -- Design";
constexpr const char* kOtherFacingAnalysis = "Connection force relationship -- Analysis";
// The label of m_deltaFacing here and that of m_externalDelta under the next title are both just
// "delta". FieldLabelAsTheUserSeesIt leaves the title out, so with it these two fields read alike.
constexpr const char* kDelta = "Delta for Coulomb: Internal Stability";
constexpr const char* kExternalK = "K for External Stability Computations";
// Heads the choice of Ka as well as the three K/Ka profiles over depth. The profiles get their
// text from KrKaGeo, KrKaGrid and KrKaStrip, which name the reinforcement because the title does
// not.
constexpr const char* kEarthPressure = "Variation of Earth Pressure Coefficient";
constexpr const char* kMoWedge = "Mononobe-Okabe (M-O) Wedge";
constexpr const char* kKaOptions = "Options for Ka/Kae in AASHTO 2017-2020";
constexpr const char* kQult = "Presumptive values of q-ult";
// The layout editors have three titles for four cases: geosynthetic design, metal design, and one
// analysis title for both reinforcements. That is why the metal rows of the analysis editor say
// "metal layer" while the geosynthetic ones say "layer".
constexpr const char* kLayoutGeoDesign = "Specified heights and strengths of reinforcements -- Design";
constexpr const char* kLayoutMetalDesign = "Specified heights, horiz. spacing and strengths of reinforcements -- Design";
constexpr const char* kLayoutAnalysis = "Specified heights, lengths and strengths of reinforcements -- Analysis";
constexpr const char* kTerrain = "Initial data for dimensioning";
// Index 0 is the first layer, so the fields numbered from one are shifted by one: m_stratum1X uses
// kStratum[0] and m_stratum5X uses kStratum[4]. The coordinates of the toe and the points at toe
// and crest are rows of the first layer as well, since they lie on the surface.
constexpr const char* kStratum[5] = {"Terrain - First layer", "Terrain - Second layer", "Terrain - Third layer",
                                     "Terrain - Fourth layer", "Terrain - Fifth layer"};
constexpr const char* kWaterLine = "Terrain - Water";
constexpr const char* kSoils = "Soil properties";
// The dash is not an ASCII character, so the bytes of this title depend on the encoding this
// source is saved and compiled in. The other titles here are plain ASCII.
constexpr const char* kSoilsAbutment = "Soil properties – Bridge Abutmant";
constexpr const char* kSeismicity = "Seismicity -- Design / Analysis";
// One dialog asks for the allowable displacement of several methods. Each of them has its own
// field, so the labels name the edition or guide, as in "AASHTO 2007 Allowable displacement, d".
constexpr const char* kSeismicExternal = "Acceleration Coefficient for External Stability";
// The external rows tell static from combined or seismic at the end of the label, and so do most
// of the internal ones under the next title. EV and EQ occur under both titles, with a field for
// each, so the title is part of what identifies the factor.
constexpr const char* kFactorsExternal = "Load and Resistance Factors -- EXTERNAL STABILITY";
constexpr const char* kFactorsInternal = "Load and Resistance Factors -- INTERNAL STABILITY";
constexpr const char* kStiffnessNote = "Stiffness Method 2020 -- Note #102";
constexpr const char* kGlobalInitial = "Compound / Global Initial Values";
// The plain search grid and the deep-seated one both label their limits X1, Y1, X2, Y2, Nx and Ny.
// Only the title in the full text separates m_globalGridX1 from m_deepGridX1.
constexpr const char* kSearchGrid = "Search Grid";
// The grids of this dialog belong to an exit point each, so their rows build the label with
// ExitCorner, ExitNx and ExitNy instead of a fixed text.
constexpr const char* kReSearchGrid = "Re-run Search Grid";
constexpr const char* kDeepGrid = "Search Grid for Deep-seated circles";
constexpr const char* kMethod = "Stability Analysis:";
constexpr const char* kDatabaseNcma = "Database for NCMA";
constexpr const char* kPrint = "Print Selection";
// An added top layer, in the layout editor of each mode and reinforcement
// (FieldPlace::dialogByReach).
constexpr const char* kLayoutsNewLayer[4] = {kLayoutGeoDesign, kLayoutMetalDesign, kLayoutAnalysis, kLayoutAnalysis};
// The order is the one DialogOf computes: design geosynthetic, design metal, analysis
// geosynthetic, analysis metal. Horizontal spacing belongs to the metal design editor, so the
// first entry names that editor too, where kLayoutsNewLayer has the geosynthetic one.
constexpr const char* kLayoutsNewHorzSpacing[4] = {kLayoutMetalDesign, kLayoutMetalDesign, kLayoutAnalysis,
                                                   kLayoutAnalysis};
// Values that no dialog shows: kept for older project files, or worked out
// by a run.
constexpr const char* kNone = "";

// The exit point of a global search grid: layer e (0 to 99), the toe
// (100), the deep-seated exit (101).
std::string ExitPoint(int e)
{
    // The two special exits must be tested before the general case, which would otherwise call
    // them layers #101 and #102.
    if (e == 100) return "the toe";
    if (e == 101) return "the deep-seated circles";
    // Layers are stored from 0 and shown from 1: index 0 is "layer #1" and index 99 is "layer
    // #100".
    return "layer #" + std::to_string(e + 1);
}

std::string ExitCorner(int corner, int e)
{
    // The order is that of the first index of m_globalExitGridCorners, so reordering these names
    // would mislabel stored values without any error.
    static const char* const kCorners[4] = {"X1", "Y1", "X2", "Y2"};
    // The index comes from the text of a field name and is not checked against the size of the
    // array before it gets here. Outside 0 to 3 a general word stands in, so the table is not read
    // past its ends.
    const char* c = corner >= 0 && corner < 4 ? kCorners[corner] : "a corner";
    // The corner is the first index and the exit point the second: m_globalExitGridCorners[2][4]
    // reads "X2 of the grid of layer #5", and [0][100] reads "X1 of the grid of the toe".
    return std::string(c) + " of the grid of " + ExitPoint(e);
}
// The exit point is the first and sole index here, unlike in ExitCorner. The unnamed second
// parameter is there because describe functions are called with both indexes. ExitNx(101, -1)
// gives "Nx of the grid of the deep-seated circles".
std::string ExitNx(int e, int) { return "Nx of the grid of " + ExitPoint(e); }
std::string ExitNy(int e, int) { return "Ny of the grid of " + ExitPoint(e); }

// Metal types: row 0 metal mats and grids, row 1 metal strips.
std::string MetalKind(int row) { return row == 0 ? "metal mats" : "metal strips"; }
// For the metal types the row is the kind and the second index the type, so m_metalTypeFS[1][2]
// reads "FS of type #3 (metal strips)". The three functions below read their indexes in the same
// order and differ just in the symbol at the front.
std::string MetalFs(int row, int t) { return "FS of type #" + std::to_string(t + 1) + " (" + MetalKind(row) + ")"; }
std::string MetalFy(int row, int t) { return "Fy of type #" + std::to_string(t + 1) + " (" + MetalKind(row) + ")"; }
// Serves the design field m_metalTypeWidthB and its analysis copy alike, as MetalFy and MetalAc do
// for theirs. The mode is not in this text; it comes from the dialog title of the row.
std::string MetalWidth(int row, int t) { return "b of type #" + std::to_string(t + 1) + " (" + MetalKind(row) + ")"; }
std::string MetalAc(int row, int t) { return "Ac of type #" + std::to_string(t + 1) + " (" + MetalKind(row) + ")"; }

// Rows 0 to 4: the normal load of each type's points; rows 5 to 9 their Tult-conn.
std::string Sigma2020(int row, int k)
{
    // Both halves of the table share this part, the point counted from one. It is taken from the
    // second index, as the row already encodes quantity and type.
    const std::string point = " of point #" + std::to_string(k + 1);
    // In the first half the row is the type itself: row 2 and point 0 give "normal load of point
    // #1, type #3".
    if (row < 5) return "normal load" + point + ", type #" + std::to_string(row + 1);
    // Rows from 5 on start the types again, so the number is row - 5 + 1. Row 5 gives type #1 and
    // row 9 gives type #5.
    return "Tult-conn" + point + ", type #" + std::to_string(row - 4);
}

// Shared by the two barrier kinds, whose arrays of factors have the same layout. It is not used in
// kPlaces directly, since without the kind added by TrafficFactor or PostFactor the two arrays
// would read alike.
std::string BarrierFactor(int i, int)
{
    // Three strength factors, three connection factors and one for pullout, each group of three in
    // the order geosynthetics, metal mat, metal strip. Index 4 is thus the connection factor of
    // metal mats. The order must follow that of the stored array.
    static const char* const kFactors[7] = {
        "strength resistance factor, geosynthetics", "strength resistance factor, metal mat",
        "strength resistance factor, metal strip",   "connection resistance factor, geosynthetics",
        "connection resistance factor, metal mat",   "connection resistance factor, metal strip",
        "pullout resistance factor"};
    // The size is written out here and in the declaration above, so both numbers must change
    // together when a factor is added. An index outside the list gets a general wording and does
    // not read beyond the table.
    return i >= 0 && i < 7 ? kFactors[i] : "a resistance factor";
}
// Adds the barrier kind to the shared name: index 6 reads "pullout resistance factor (traffic
// barrier)".
std::string TrafficFactor(int i, int j) { return BarrierFactor(i, j) + " (traffic barrier)"; }
std::string PostFactor(int i, int j) { return BarrierFactor(i, j) + " (flexible post and beam barrier)"; }

// Depths of the K/Ka profiles: 0 to 5 m, then 6 m and deeper.
std::string Depth(int i) { return i < 6 ? "Z = " + std::to_string(i) + " m" : "Z = 6 m and deeper"; }
// The depth is the sole index used. Index 0 reads "K/Ka at Z = 0 m (geosynthetics)", and index 6
// takes the last, open-ended depth.
std::string KrKaGeo(int i, int) { return "K/Ka at " + Depth(i) + " (geosynthetics)"; }
// The metal profiles are labelled Kr/Ka and the geosynthetic one K/Ka. The three arrays share one
// dialog title, so the kind in brackets is what keeps equal depths apart.
std::string KrKaGrid(int i, int) { return "Kr/Ka at " + Depth(i) + " (metal mats and grids)"; }
std::string KrKaStrip(int i, int) { return "Kr/Ka at " + Depth(i) + " (metal strips)"; }

// The strap type is the first index and the depth the second. The Ci values stand at four depths,
// the middle two being the Z1 and Z2 that StrapZ names: m_strapFStarCi[0][1] reads "Ci of strap
// type #1 at Z1".
std::string StrapCi(int t, int k)
{
    static const char* const kDepths[4] = {"the top", "Z1", "Z2", "6.0 m"};
    // The brackets around the conditional are needed, as + binds tighter than ?: and the choice
    // would otherwise apply to the whole text before it. The range test guards the table as in
    // ExitCorner.
    return "Ci of strap type #" + std::to_string(t + 1) + " at " + (k >= 0 && k < 4 ? kDepths[k] : "a depth");
}
// The second index counts the depths from zero, so m_strapDepthZ[2][1] reads "Z2 of strap type
// #3". These names must stay in step with the Z1 and Z2 in StrapCi.
std::string StrapZ(int t, int k) { return "Z" + std::to_string(k + 1) + " of strap type #" + std::to_string(t + 1); }

// The sections of the printed report, by their check boxes.
std::string PrintSection(int s, int)
{
    // The position in this list is the index in m_printSection. A new section goes at the place
    // its stored flag has, and the size here and in the test below must both follow.
    static const char* const kSections[16] = {"Cover page (Project information)",
                                              "Input data: Soils, Seismicity and Bearing Capacity",
                                              "Input data: Reinforcement",
                                              "Input data: Facia and Connection",
                                              "Input data: Geometry and Surcharge Loads",
                                              "Summary: Design",
                                              "Results: Bearing capacity and Layout",
                                              "Results: Direct Sliding",
                                              "Results: Eccentricity",
                                              "Results: Internal Strength",
                                              "Results: Pullout",
                                              "Results: Connection",
                                              "Global / compound analysis",
                                              "Input data: LRFD",
                                              "Show Required Facing Resistance",
                                              "Barrier Impact / Flexible Post"};
    // An index without a section, also the -1 of a name given without one, yields the general
    // wording.
    return s >= 0 && s < 16 ? kSections[s] : "a section of the report";
}

// A row gives the field name without indexes, the dialog title, the label, and optionally a
// describe function and the titles by reach. In a label %1 stands for the first index and %2 for
// the second, both shown from one. Where a describe function is given, the label is not read. The
// names are matched as text, so a field renamed elsewhere must be renamed here too, and its row is
// otherwise not found. Of two rows with one name the first would win.
const FieldPlace kPlaces[] = {
    // Options and required values.
    {"m_unitSystem", kManager, "Units (Standard Int'l or Imperial)"},
    {"m_mode", kManager, "DESIGN MODE or ANALYSIS MODE"},
    {"m_fsPullout", kCriteria, "Minimum factor of safety against pullout"},
    {"m_fsSliding", kCriteria, "Minimum factor of safety against direct sliding"},
    {"m_eLLimitLayers", kCriteria, "Maximum eccentricity ratio e/L"},
    {"m_foundationMaterial", kCriteria, "Bearing capacity: Rock or Soil"},
    {"m_bearingShearMode", kSoils, "Bearing capacity is controlled by general shear, or by local shear"},
    {"m_eLLimitRock", kCriteria, "Maximum e/L, rock"},
    {"m_eLLimitSoil", kCriteria, "Maximum e/L, soil"},
    {"m_fsCompoundStatic", kCriteria, "Compound failure: minimum factor of safety, static"},
    {"m_fsCompoundSeismic", kCriteria, "Compound failure: minimum factor of safety, seismic"},
    {"m_fsBearing", kCriteria, "Minimum factor of safety against bearing"},
    {"m_geometryKind", kManager, "Geometry: Simple or Complex"},
    {"m_structureKind", kComplex, "the complex structure"},

    // Bridge abutment.
    {"m_abutH", kAbutment, "Height, H"},
    {"m_abutBatter", kAbutment, "Batter"},
    {"m_abutBackslope", kAbutment, "Backslope"},
    {"m_abutBackslopeRise", kAbutment, "Backslope rise, S"},
    {"m_abutDeadSurcharge", kAbutment, "Dead load surcharge"},
    {"m_abutLiveSurcharge", kAbutment, "Live load surcharge"},
    {"m_abutHasVerticalLoad", kAbutment, "Vertical load, P v"},
    {"m_abutHasIsolatedLoad", kNone, "the switch of the isolated loads of the bridge abutment"},
    {"m_abutHasPointLoad", kNone, "the switch of the point load of the bridge abutment"},
    {"m_abutHasHorizontalLoad", kAbutment, "Horizontal Load, P h"},
    {"m_abutFoundation", kAbutment, "Abutments on spread footings, or on pile foundations"},
    {"m_abutD", kAbutmentGeometry, "bf + cf = Distance from back face of wall, d"},
    {"m_abutBf", kAbutmentGeometry, "bf"},
    {"m_abutCf", kAbutmentGeometry, "cf"},
    {"m_abutHPrime", kAbutmentGeometry, "Height of back footing, h'"},
    {"m_abutT", kAbutmentGeometry, "Height of side abutment footing, t"},
    {"m_abutB", kAbutmentGeometry, "Width of top abutment footing, b"},
    {"m_abutFh", kAbutmentGeometry, "Height of bridge bearings, fh"},
    {"m_abutFw", kAbutmentGeometry, "Width of bridge bearings, fw"},
    {"m_abutPh", kAbutmentHorizontal, "Horizontal load, Ph"},
    {"m_abutPvDead", kAbutmentVertical, "Vertical dead load, Pv-d"},
    {"m_abutPvLive", kAbutmentVertical, "Vertical live load, Pv-l"},
    {"m_abutLoadDistance", kAbutmentVertical, "Distance from back face of wall ( in the middle of bearing plate )"},

    // Superimposed walls.
    {"m_superH1", kSuper, "Height, H1"},
    {"m_superH2", kSuper, "Height, H2"},
    {"m_superHTotal", kSuper, "H = Total height = H1 + H2 + S2 *"},
    {"m_superBatter", kSuper, "Batter"},
    {"m_superBackslope1", kSuper, "Backslope1"},
    {"m_superBackslope2", kSuper, "Backslope2"},
    {"m_superBackslopeRise1", kSuper, "Backslope rise, S1"},
    {"m_superBackslopeRise2", kSuper, "Backslope rise, S2"},
    {"m_superOffset", kSuper, "Offset of upper segment from lower"},
    {"m_superDeadSurcharge", kSuper, "Dead load surcharge"},
    {"m_superLiveSurcharge", kSuper, "Live load surcharge"},
    {"m_superHasStripLoad", kSuper, "Strip Load, P v"},
    {"m_superHasIsolatedLoad", kSuper, "Isolated Load, P v '"},
    {"m_superHasPointLoad", kSuper, "Point Load, P v '"},
    {"m_superHasHorizontalLoad", kSuper, "Horizontal Load, P h"},

    // Trapezoidal walls.
    {"m_trapH", kTrap, "Height, H"},
    {"m_trapBatter", kTrap, "Batter"},
    {"m_trapBackslope", kTrap, "Backslope"},
    {"m_trapBackslopeRise", kTrap, "Backslope rise, S"},
    {"m_trapDeadSurcharge", kTrap, "Dead load surcharge"},
    {"m_trapLiveSurcharge", kTrap, "Live load surcharge"},
    {"m_trapHasStripLoad", kTrap, "Strip Load, P v"},
    {"m_trapHasIsolatedLoad", kTrap, "Isolated Load, P v '"},
    {"m_trapHasPointLoad", kTrap, "Point Load, P v '"},
    {"m_trapHasHorizontalLoad", kTrap, "Horizontal Load, P h"},
    {"m_trapClusterCount", kTrap, "Number of clusters"},
    {"m_trapClusterMinLength", kTrap, "minimum normalized length of cluster #%1"},
    {"m_trapClusterBottom", kTrap, "bottom height of cluster #%1"},

    // Back-to-back walls.
    {"m_b2bReinfLength", kB2b, "Reinforced soil (length = L)"},
    {"m_b2bH", kB2b, "Height, H"},
    {"m_b2bBatter", kB2b, "Batter"},
    {"m_b2bBackslope", kB2b, "Backslope"},
    {"m_b2bBackslopeRise", kB2b, "Backslope rise, S"},
    {"m_b2bDeadSurcharge", kB2b, "Dead load surcharge"},
    {"m_b2bLiveSurcharge", kB2b, "Live load surcharge"},
    {"m_b2bHasStripLoad", kB2b, "Strip Load, P v"},
    {"m_b2bHasIsolatedLoad", kB2b, "Isolated Load, P v '"},
    {"m_b2bHasPointLoad", kB2b, "Point Load, P v '"},
    {"m_b2bHasHorizontalLoad", kB2b, "Horizontal Load, P h"},
    {"m_b2bDistanceW", kB2b, "Distance between walls, W"},
    {"m_b2bAuxLength", kNone, "the reinforcement length kept with the back-to-back walls"},

    // Simple wall, loads, embedment.
    {"m_wallHeight", kSimple, "Height, H"},
    {"m_batter", kSimple, "Batter"},
    {"m_backslope", kSimple, "Backslope"},
    {"m_backslopeRise", kSimple, "Backslope rise, S"},
    {"m_deadSurcharge", kSimple, "Dead load surcharge"},
    {"m_liveSurcharge", kSimple, "Live load surcharge"},
    {"m_hasStripLoad", kSimple, "Strip Load, P v"},
    {"m_hasIsolatedLoad", kSimple, "Isolated Load, P v '"},
    {"m_hasPointLoad", kSimple, "Point Load, P v '"},
    {"m_hasHorizontalLoad", kSimple, "Horizontal Load, P h"},
    {"m_stripB", kStrip, "Width, b of strip #%1"},
    {"m_stripD", kStrip, "Distance from wall face, d of strip #%1"},
    {"m_stripPvDead", kStrip, "Dead load, Pv-d of strip #%1"},
    {"m_stripPvLive", kStrip, "Live load, Pv-l of strip #%1"},
    {"m_stripQvDead", kStrip, "Dead load, Qv-d = Pv-d / b of strip #%1"},
    {"m_stripQvLive", kStrip, "Live load, Qv-l = Pv-l / b of strip #%1"},
    {"m_stripY", kStrip, "Depth below soil surface, y of strip #%1"},
    {"m_stripLoadMode", kStrip, "Load applied to footing, or uniform contact pressure"},
    {"m_isoL", kIsolated, "Depth, L of isolated load #%1"},
    {"m_isoPvDead", kIsolated, "Dead load, Pv-d' of isolated load #%1"},
    {"m_isoPvLive", kIsolated, "Live load, Pv-l' of isolated load #%1"},
    {"m_isoD", kIsolated, "Distance from wall face, d of isolated load #%1"},
    {"m_isoB", kIsolated, "Width, b of isolated load #%1"},
    {"m_isoY", kIsolated, "Depth below soil surface of isolated load #%1"},
    {"m_pointD", kPoint, "Distance from wall face, d"},
    {"m_pointPv", kPoint, "Load, Pv'"},
    {"m_horizPh", kHorizontal, "Load, Ph of horizontal load #%1"},
    {"m_horizZh", kHorizontal, "Depth, Zh of horizontal load #%1"},
    {"m_horizLb", kHorizontal, "Horizontal distance, Lb of horizontal load #%1"},
    {"m_embedment", kEmbedment, "Embedment depth, E"},
    {"m_frontSlopeKind", kEmbedment, "Slope in front of wall"},
    {"m_frontSlopeHs", kEmbedment, "Height of slope in front of wall, Hs"},
    {"m_embedmentE1", kEmbedment, "Embedment depth, E1"},

    // Reinforcement options and metal data.
    {"m_reinforcementKind", kManager, "Reinforcement"},
    {"m_spacingOption", kGeosynDesign, "the spacing of the layers"},
    {"m_lengthOption", kGeosynDesign, "the length of the layers"},
    {"m_minLe", kGeosynDesign, "minimum Le"},
    {"m_minLNormalized", kGeosynDesign, "minimum L / Hd"},
    {"m_minL", kGeosynDesign, "minimum L"},
    {"m_steelStripSurface", kStripData, "Smooth or ribbed steel strips"},
    {"m_uniformityCu", kStripData, "Cu = D60 / D10"},
    {"m_matThicknessT", kGridData, "Thickness of transverse element, t of type #%1"},
    {"m_matBarSpacingSt", kGridData, "Distance between transverse bars, St of type #%1"},
    {"m_metalD1", kMetalSingle, "Height of bottom layer above top of leveling pad, D1"},
    {"m_metalSv", kMetalSingle, "Vertical spacing, Sv"},
    {"m_metalSh", kMetalSingle, "Horizontal spacing, Sh"},
    {"m_metalWidthB", kMetalSingle, "Gross width, b"},
    {"m_metalFy", kMetalSingle, "Yield strength of steel, Fy"},
    {"m_metalStrengthFactor", kMetalSingle, "Strength reduction factor, FS"},
    {"m_metalD1Mats", kMetalSingle, "D1 (metal mats)"},
    {"m_metalSvMats", kMetalSingle, "Sv (metal mats)"},
    {"m_metalShMats", kMetalSingle, "Sh (metal mats)"},
    {"m_metalWidthBMats", kMetalSingle, "b (metal mats)"},
    {"m_metalFyMats", kMetalSingle, "Fy (metal mats)"},
    {"m_metalStrengthFactorMats", kMetalSingle, "FS (metal mats)"},
    {"m_metalD1Strips", kMetalSingle, "D1 (metal strips)"},
    {"m_metalSvStrips", kMetalSingle, "Sv (metal strips)"},
    {"m_metalShStrips", kMetalSingle, "Sh (metal strips)"},
    {"m_metalWidthBStrips", kMetalSingle, "b (metal strips)"},
    {"m_metalFyStrips", kMetalSingle, "Fy (metal strips)"},
    {"m_metalStrengthFactorStrips", kMetalSingle, "FS (metal strips)"},
    {"m_metalShMin", kMetalOptimal, "Minimum allowable horizontal spacing, Sh-min"},
    {"m_metalShMax", kMetalOptimal, "Maximum allowable horizontal spacing, Sh-max"},
    {"m_metalShMinMats", kMetalOptimal, "Sh-min (metal mats)"},
    {"m_metalShMaxMats", kMetalOptimal, "Sh-max (metal mats)"},
    {"m_metalShMinStrips", kMetalOptimal, "Sh-min (metal strips)"},
    {"m_metalShMaxStrips", kMetalOptimal, "Sh-max (metal strips)"},
    {"m_metalAc", kMetalArea, "Ac"},
    {"m_metalAcMats", kMetalArea, "Ac (metal mats)"},
    {"m_metalAcStrips", kMetalArea, "Ac (metal strips)"},

    // Interaction parameters.
    {"m_geosynAlpha", kInteractionDesign, "alpha of type #%1"},
    {"m_geosynFStarCoef", kInteractionDesign, "F* coefficient of type #%1"},
    {"m_geosynRho", kInteractionDesign, "rho of type #%1"},
    {"m_geosynAlphaAnl", kInteractionAnalysis, "alpha of type #%1"},
    {"m_geosynFStarCoefAnl", kInteractionAnalysis, "F* coefficient of type #%1"},
    {"m_geosynRhoAnl", kInteractionAnalysis, "rho of type #%1"},
    {"m_metalAlpha", kInteractionDesign, "alpha of metal type #%1"},
    {"m_metalFStarTop", kInteractionDesign, "F* at the top of type #%1"},
    {"m_metalFStar6m", kInteractionDesign, "F* at 6 m of type #%1"},
    {"m_metalRhoTop", kInteractionDesign, "rho at the top of type #%1"},
    {"m_metalRho6m", kInteractionDesign, "rho at 6 m of type #%1"},
    {"m_metalFStarTopMats", kInteractionDesign, "F* at the top of type #%1 (metal mats)"},
    {"m_metalFStar6mMats", kInteractionDesign, "F* at 6 m of type #%1 (metal mats)"},
    {"m_metalRhoTopMats", kInteractionDesign, "rho at the top of type #%1 (metal mats)"},
    {"m_metalRho6mMats", kInteractionDesign, "rho at 6 m of type #%1 (metal mats)"},
    {"m_metalFStarTopSmooth", kInteractionDesign, "F* at the top of type #%1 (smooth strips)"},
    {"m_metalFStar6mSmooth", kInteractionDesign, "F* at 6 m of type #%1 (smooth strips)"},
    {"m_metalRhoTopSmooth", kInteractionDesign, "rho at the top of type #%1 (smooth strips)"},
    {"m_metalRho6mSmooth", kInteractionDesign, "rho at 6 m of type #%1 (smooth strips)"},
    {"m_metalFStarTopRibbed", kInteractionDesign, "F* at the top of type #%1 (ribbed strips)"},
    {"m_metalFStar6mRibbed", kInteractionDesign, "F* at 6 m of type #%1 (ribbed strips)"},
    {"m_metalRhoTopRibbed", kInteractionDesign, "rho at the top of type #%1 (ribbed strips)"},
    {"m_metalRho6mRibbed", kInteractionDesign, "rho at 6 m of type #%1 (ribbed strips)"},
    {"m_metalAlphaAnl", kInteractionAnalysis, "alpha of metal type #%1"},
    {"m_metalFStarTopAnl", kInteractionAnalysis, "F* at the top of type #%1"},
    {"m_metalFStar6mAnl", kInteractionAnalysis, "F* at 6 m of type #%1"},
    {"m_metalRhoTopAnl", kInteractionAnalysis, "rho at the top of type #%1"},
    {"m_metalRho6mAnl", kInteractionAnalysis, "rho at 6 m of type #%1"},
    {"m_metalFStarTopMatsAnl", kInteractionAnalysis, "F* at the top of type #%1 (metal mats)"},
    {"m_metalFStar6mMatsAnl", kInteractionAnalysis, "F* at 6 m of type #%1 (metal mats)"},
    {"m_metalRhoTopMatsAnl", kInteractionAnalysis, "rho at the top of type #%1 (metal mats)"},
    {"m_metalRho6mMatsAnl", kInteractionAnalysis, "rho at 6 m of type #%1 (metal mats)"},
    {"m_metalFStarTopSmoothAnl", kInteractionAnalysis, "F* at the top of type #%1 (smooth strips)"},
    {"m_metalFStar6mSmoothAnl", kInteractionAnalysis, "F* at 6 m of type #%1 (smooth strips)"},
    {"m_metalRhoTopSmoothAnl", kInteractionAnalysis, "rho at the top of type #%1 (smooth strips)"},
    {"m_metalRho6mSmoothAnl", kInteractionAnalysis, "rho at 6 m of type #%1 (smooth strips)"},
    {"m_metalFStarTopRibbedAnl", kInteractionAnalysis, "F* at the top of type #%1 (ribbed strips)"},
    {"m_metalFStar6mRibbedAnl", kInteractionAnalysis, "F* at 6 m of type #%1 (ribbed strips)"},
    {"m_metalRhoTopRibbedAnl", kInteractionAnalysis, "rho at the top of type #%1 (ribbed strips)"},
    {"m_metalRho6mRibbedAnl", kInteractionAnalysis, "rho at 6 m of type #%1 (ribbed strips)"},
    {"m_interactionValueSource", kInteractionDesign, "default, specified or experimental values"},

    // Spacing and reinforcement types.
    {"m_optimalSpacingD1", kOptimal, "D1"},
    {"m_optimalSpacingDmin", kOptimal, "D-min"},
    {"m_optimalSpacingDmax", kOptimal, "D-max"},
    {"m_uniformLayerCount", kUniform, "Number of layers"},
    {"m_uniformSpacing", kUniform, "Spacing between layers"},
    {"m_uniformBottomHeight", kUniform, "Height of bottom layer above top of leveling pad"},
    {"m_uniformSpacingBy", kUniform, "Number of reinforcement layers, or spacing between layers"},
    {"m_geosynFs", kFiveDesign, "Overall Fs of type #%1"},
    {"m_geosynRFc", kFiveDesign, "Creep, RFc of type #%1"},
    {"m_geosynRFd", kFiveDesign, "Durability, RFd of type #%1"},
    {"m_geosynRFid", kFiveDesign, "Installation damage, RFid of type #%1"},
    {"m_geosynTult", kFiveDesign, "Ultimate strength, T-ult of type #%1"},
    {"m_geosynRc", kFiveDesign, "Coverage ratio, Rc of type #%1"},
    {"m_geosynAuxA", kNone, "a product database value kept with reinforcement type #%1"},
    {"m_geosynAuxB", kNone, "a value kept with reinforcement type #%1 (B)"},
    {"m_geosynAuxC", kNone, "a value kept with reinforcement type #%1 (C)"},
    {"m_geosynAuxD", kNone, "a value kept with reinforcement type #%1 (D)"},
    {"m_geosynAuxE", kNone, "a value kept with reinforcement type #%1 (E)"},
    {"m_geosynRFcAnl", kFiveAnalysis, "Creep, RFc of type #%1"},
    {"m_geosynRFdAnl", kFiveAnalysis, "Durability, RFd of type #%1"},
    {"m_geosynRFidAnl", kFiveAnalysis, "Installation damage, RFid of type #%1"},
    {"m_geosynTultAnl", kFiveAnalysis, "Ultimate strength, T-ult of type #%1"},
    {"m_geosynRcAnl", kFiveAnalysis, "Coverage ratio, Rc of type #%1"},
    {"m_geosynAuxAAnl", kNone, "a product database value kept with reinforcement type #%1 (ANALYSIS)"},
    {"m_geosynAuxBAnl", kNone, "a value kept with reinforcement type #%1 (B, ANALYSIS)"},
    {"m_geosynAuxCAnl", kNone, "a value kept with reinforcement type #%1 (C, ANALYSIS)"},
    {"m_geosynAuxDAnl", kNone, "a value kept with reinforcement type #%1 (D, ANALYSIS)"},
    {"m_geosynAuxEAnl", kNone, "a value kept with reinforcement type #%1 (E, ANALYSIS)"},
    {"m_metalTypeFS", kFiveDesign, "", MetalFs},
    {"m_metalTypeFy", kFiveDesign, "", MetalFy},
    {"m_metalTypeWidthB", kFiveDesign, "", MetalWidth},
    {"m_metalTypeAc", kFiveDesign, "", MetalAc},
    {"m_metalTypeFyAnl", kFiveAnalysis, "", MetalFy},
    {"m_metalTypeWidthBAnl", kFiveAnalysis, "", MetalWidth},
    {"m_metalTypeAcAnl", kFiveAnalysis, "", MetalAc},

    // Connection factors.
    {"m_connRFd", kConnFactors, "RFd of type #%1"},
    {"m_connRFc", kConnFactors, "RFc of type #%1"},
    {"m_connAux", kNone, "a product database value kept with connection type #%1"},
    {"m_connFsBreak", kConnFactors, "Fs against break of type #%1"},
    {"m_connFsPullout", kConnFactors, "Fs against pullout of type #%1"},
    {"m_connSpare", kNone, "a value kept for older project files (connection)"},
    {"m_connCRu", kConnFactors, "CRu of type #%1"},
    {"m_metalConnLastType", kMetalConnFactors, "Number of types"},
    {"m_metalConnCRu", kMetalConnFactors, "CRu = Fyc / Fy of type #%1"},
    {"m_connFsLongTerm", kConnFactors, "Fs on the long-term connection strength of type #%1"},
    {"m_metalConnLastTypeAnl", kMetalConnFactors, "Number of types (ANALYSIS)"},
    {"m_metalConnCRuAnl", kMetalConnFactors, "CRu = Fyc / Fy of type #%1 (ANALYSIS)"},
    {"m_connRFdAnl", kConnFactors, "RFd of type #%1 (ANALYSIS)"},
    {"m_connRFcAnl", kConnFactors, "RFc of type #%1 (ANALYSIS)"},
    {"m_connAuxAnl", kNone, "a product database value kept with connection type #%1 (ANALYSIS)"},
    {"m_connSpareAnl", kNone, "a value kept for older project files (connection, ANALYSIS)"},
    {"m_connCRuAnl", kConnFactors, "CRu of type #%1 (ANALYSIS)"},
    {"m_deltaFacing", kDelta, "delta"},
    {"m_kaMethod", kEarthPressure, "Ka (Demo82) or Ka (Coulomb)"},

    // Layer layouts.
    {"m_geoLayerElevation", kLayoutGeoDesign, "Elevation of layer #%1"},
    {"m_geoLayerType", kLayoutGeoDesign, "Type of layer #%1"},
    {"m_geoLayerCount", kLayoutGeoDesign, "Number of layers"},
    {"m_geoLayerElevationAnl", kLayoutAnalysis, "Elevation of layer #%1"},
    {"m_geoLayerLengthAnl", kLayoutAnalysis, "Length of layer #%1"},
    {"m_geoLayerTypeAnl", kLayoutAnalysis, "Type of layer #%1"},
    {"m_geoLayerCountAnl", kLayoutAnalysis, "Number of layers"},
    {"m_metalLayerElevation", kLayoutMetalDesign, "Elevation of layer #%1"},
    {"m_metalLayerSh", kLayoutMetalDesign, "Horizontal spacing of layer #%1"},
    {"m_metalLayerType", kLayoutMetalDesign, "Type of layer #%1"},
    {"m_metalLayerCount", kLayoutMetalDesign, "Number of layers"},
    {"m_metalLayerElevationAnl", kLayoutAnalysis, "Elevation of metal layer #%1"},
    {"m_metalLayerLengthAnl", kLayoutAnalysis, "Length of metal layer #%1"},
    {"m_metalLayerShAnl", kLayoutAnalysis, "Horizontal spacing of metal layer #%1"},
    {"m_metalLayerTypeAnl", kLayoutAnalysis, "Type of metal layer #%1"},
    {"m_metalLayerCountAnl", kLayoutAnalysis, "Number of metal layers"},

    // Terrain.
    {"m_terrainLastLayer", kTerrain, "Number of soil layers"},
    {"m_globalMaxHorzDistMH", kTerrain, "Maximum relevant horizontal distance, MH"},
    {"m_globalMaxVertDistMV", kTerrain, "Maximum relevant vertical distance, MV"},
    {"m_phreaticSpecified", kTerrain, "Phreatic surface is specified"},
    {"m_stratum1X", kStratum[0], "X of point #%1"},
    {"m_stratum1Y", kStratum[0], "Y of point #%1"},
    {"m_terrainToeX", kStratum[0], "X - coordinate of toe of wall"},
    {"m_terrainToeY", kStratum[0], "Y of the toe of the wall"},
    {"m_stratum1Gamma", kStratum[0], "Unit weight"},
    {"m_stratum1Cohesion", kStratum[0], "Design value of cohesion, c"},
    {"m_stratum1Phi", kStratum[0], "Design value of internal angle of friction"},
    {"m_stratum2X", kStratum[1], "X of point #%1"},
    {"m_stratum2Y", kStratum[1], "Y of point #%1"},
    {"m_stratum2Gamma", kStratum[1], "Unit weight"},
    {"m_stratum2Cohesion", kStratum[1], "Design value of cohesion, c"},
    {"m_stratum2Phi", kStratum[1], "Design value of internal angle of friction"},
    {"m_stratum3X", kStratum[2], "X of point #%1"},
    {"m_stratum3Y", kStratum[2], "Y of point #%1"},
    {"m_stratum3Gamma", kStratum[2], "Unit weight"},
    {"m_stratum3Cohesion", kStratum[2], "Design value of cohesion, c"},
    {"m_stratum3Phi", kStratum[2], "Design value of internal angle of friction"},
    {"m_stratum4X", kStratum[3], "X of point #%1"},
    {"m_stratum4Y", kStratum[3], "Y of point #%1"},
    {"m_stratum4Gamma", kStratum[3], "Unit weight"},
    {"m_stratum4Cohesion", kStratum[3], "Design value of cohesion, c"},
    {"m_stratum4Phi", kStratum[3], "Design value of internal angle of friction"},
    {"m_stratum5X", kStratum[4], "X of point #%1"},
    {"m_stratum5Y", kStratum[4], "Y of point #%1"},
    {"m_stratum5Gamma", kStratum[4], "Unit weight"},
    {"m_stratum5Cohesion", kStratum[4], "Design value of cohesion, c"},
    {"m_stratum5Phi", kStratum[4], "Design value of internal angle of friction"},
    {"m_waterLineX", kWaterLine, "X of point #%1"},
    {"m_waterLineY", kWaterLine, "Y of point #%1"},
    {"m_terrainToePoint", kStratum[0], "the point of the surface at the toe"},
    {"m_terrainCrestPoint", kStratum[0], "the point of the surface at the top of the wall"},

    // Facing, type counts, To/Tmax, facing units, connection tables.
    {"m_facingType", kManager, "Facia (DESIGN)"},
    {"m_facingTypeAnl", kManager, "Facia (ANALYSIS)"},
    {"m_reservedFactors", kNone, "a value kept for older project files (factors, #%1)"},
    {"m_geoLastType", kTypesDesign, "Number of reinforcement types (geosynthetics)"},
    {"m_geoLastTypeAnl", kTypesAnalysis, "Number of reinforcement types (geosynthetics)"},
    {"m_metalLastType", kTypesDesign, "Number of reinforcement types (metal)"},
    {"m_metalLastTypeAnl", kTypesAnalysis, "Number of reinforcement types (metal)"},
    {"m_connRFdLongTerm", kConnFactors, "RFd of the long-term connection strength of type #%1"},
    {"m_singleTypeAuxB", kNone, "a value kept with the single reinforcement type (B)"},
    {"m_singleTypeAuxC", kNone, "a value kept with the single reinforcement type (C)"},
    {"m_singleTypeAuxD", kNone, "a value kept with the single reinforcement type (D)"},
    {"m_singleTypeAuxE", kNone, "a value kept with the single reinforcement type (E)"},
    {"m_fullHeightToTmax", kFullHeight, "To/Tmax of type #%1 (DESIGN)"},
    {"m_fullHeightToTmaxAnl", kFullHeight, "To/Tmax of type #%1 (ANALYSIS)"},
    {"m_loadsNearFace", kOtherFacingDesign,
     "Click here if concentrated surcharge loads are applied near the wall face"},
    {"m_otherFacingToTmax", kOtherFacing, "To/Tmax of type #%1 (DESIGN)"},
    {"m_otherFacingToTmaxNoLoads", kOtherFacing,
     "To/Tmax with no concentrated loads near the face, type #%1 (DESIGN)"},
    {"m_otherFacingToTmaxNearLoads", kOtherFacing,
     "To/Tmax with concentrated loads near the face, type #%1 (DESIGN)"},
    {"m_blockHeightHu", kFacing, "Height of a unit, Hu"},
    {"m_blockUnitWeight", kFacing, "Average unit weight of a unit"},
    {"m_blockDepthWu", kFacing, "Depth of a unit, Wu"},
    {"m_blockGu", kFacing, "Gu"},
    {"m_panelUnitWeight", kFacing, "Average unit weight of a panel"},
    {"m_panelDepthWu", kFacing, "Depth of a panel, Wu"},
    {"m_panelGu", kFacing, "Gu of a panel"},
    {"m_connTableLastType", kConnStrength, "Number of types (DESIGN)"},
    {"m_connCRuSigma", kConnStrength, "Sigma of point #%2 of the CRu curve, type #%1"},
    {"m_connCRuValue", kConnStrength, "CRu of point #%2, type #%1"},
    {"m_connCRsSigma", kConnStrength, "Sigma of point #%2 of the CRs curve, type #%1"},
    {"m_connCRsValue", kConnStrength, "CRs of point #%2, type #%1"},
    {"m_connTableLastTypeAnl", kConnStrength, "Number of types (ANALYSIS)"},
    {"m_connCRuSigmaAnl", kConnStrength, "Sigma of point #%2 of the CRu curve, type #%1 (ANALYSIS)"},
    {"m_connCRuValueAnl", kConnStrength, "CRu of point #%2, type #%1 (ANALYSIS)"},
    {"m_connCRsSigmaAnl", kConnStrength, "Sigma of point #%2 of the CRs curve, type #%1 (ANALYSIS)"},
    {"m_connCRsValueAnl", kConnStrength, "CRs of point #%2, type #%1 (ANALYSIS)"},
    {"m_loadsNearFaceAnl", kOtherFacingAnalysis,
     "Click here if concentrated surcharge loads are applied near the wall face"},
    {"m_otherFacingToTmaxAnl", kOtherFacing, "To/Tmax of type #%1 (ANALYSIS)"},
    {"m_otherFacingToTmaxNoLoadsAnl", kOtherFacing,
     "To/Tmax with no concentrated loads near the face, type #%1 (ANALYSIS)"},
    {"m_otherFacingToTmaxNearLoadsAnl", kOtherFacing,
     "To/Tmax with concentrated loads near the face, type #%1 (ANALYSIS)"},

    // Soils and seismicity.
    {"m_gammaReinforced", kSoils, "Unit weight of the reinforced soil"},
    {"m_phiReinforced", kSoils, "Friction angle of the reinforced soil"},
    {"m_gammaRetained", kSoils, "Unit weight of the retained soil"},
    {"m_phiRetained", kSoils, "Friction angle of the retained soil"},
    {"m_cFoundation", kSoils, "Cohesion of the foundation soil"},
    {"m_gammaFoundation", kSoils, "Unit weight of the foundation soil"},
    {"m_phiFoundation", kSoils, "Friction angle of the foundation soil"},
    {"m_foundationWaterOption", kSoils, "the bearing capacity option of the foundation"},
    {"m_qultStatic", kQult, "q-ult, static"},
    {"m_qultSeismic", kQult, "q-ult, seismic"},
    {"m_seismicA", kSeismicity, "A, maximum ground acceleration coefficient"},
    {"m_seismicFsSlidingPercent", kSeismicity, "Fs of direct sliding, percent of static"},
    {"m_seismicFsBearingPercent", kSeismicity, "Fs of bearing capacity, percent of static"},
    {"m_seismicFsPulloutPercent", kSeismicity, "Fs of pullout, percent of static"},
    {"m_seismicFsOverallPercent", kSeismicity, "overall Fs, percent of static"},
    {"m_seismicFstarPercent", kSeismicity, "F*, percent of static"},
    {"m_seismicNotApplicable", kSeismicity, "Seismicity is NOT applicable"},
    {"m_seismicEoLSliding", kSeismicity, "e/L, Direct Sliding and Eccentricity"},
    {"m_seismicEoLBearing", kSeismicity, "e/L, Bearing Capacity"},

    // Global stability input.
    {"m_ror", kGlobalInitial, "Reinforcement Orientation Ratio, ror"},
    {"m_rorZoneChanged", kGlobalInitial, "change the extent of the reinforced soil using up to 5 points: NO or YES"},
    {"m_rorZoneY", kGlobalInitial, "Elevation, Y of point #%1"},
    {"m_rorZoneL", kGlobalInitial, "Extent, L of point #%1"},
    {"m_rorZoneYTrapezoidal", kGlobalInitial, "Elevation, Y of point #%1 (trapezoidal wall)"},
    {"m_rorZoneLTrapezoidal", kGlobalInitial, "Extent, L of point #%1 (trapezoidal wall)"},
    {"m_rorDefaultExtent", kGlobalInitial, "Default extent of reinforced soil, L"},
    {"m_reservedGlobalA", kNone, "a value kept for older project files (global stability, first)"},
    {"m_reservedGlobalB", kNone, "a value kept for older project files (global stability, second)"},
    {"m_externalDelta", kExternalK, "delta"},
    {"m_externalDeltaUserSpecified", kExternalK, "default or user specified value for delta"},
    {"m_globalGridX1", kSearchGrid, "X1"},
    {"m_globalGridY1", kSearchGrid, "Y1"},
    {"m_globalGridX2", kSearchGrid, "X2"},
    {"m_globalGridY2", kSearchGrid, "Y2"},
    {"m_globalGridNy", kSearchGrid, "Ny"},
    {"m_globalGridNx", kSearchGrid, "Nx"},
    {"m_globalExitGridCorners", kReSearchGrid, "", ExitCorner},
    {"m_globalExitGridNy", kReSearchGrid, "", ExitNy},
    {"m_globalExitGridNx", kReSearchGrid, "", ExitNx},
    {"m_deepGridX1", kDeepGrid, "X1"},
    {"m_deepGridY1", kDeepGrid, "Y1"},
    {"m_deepGridX2", kDeepGrid, "X2"},
    {"m_deepGridY2", kDeepGrid, "Y2"},
    {"m_deepGridNy", kDeepGrid, "Ny"},
    {"m_deepGridNx", kDeepGrid, "Nx"},
    {"m_deepPointGridX1", kDeepGrid, "X1 of the grid of deep-seated point #%1"},
    {"m_deepPointGridY1", kDeepGrid, "Y1 of the grid of deep-seated point #%1"},
    {"m_deepPointGridX2", kDeepGrid, "X2 of the grid of deep-seated point #%1"},
    {"m_deepPointGridY2", kDeepGrid, "Y2 of the grid of deep-seated point #%1"},
    {"m_deepPointGridNy", kDeepGrid, "Ny of the grid of deep-seated point #%1"},
    {"m_deepPointGridNx", kDeepGrid, "Nx of the grid of deep-seated point #%1"},
    {"m_deepXpInitial", kDeepGrid, "Xpi"},
    {"m_deepXpFinal", kDeepGrid, "Xpf"},
    {"m_deepNp", kDeepGrid, "Np"},
    {"m_globalSoilRF", kMethod, "Reduction factor on soil strength, RF"},
    {"m_globalMethod", kMethod, "Method of Stability Analysis"},

    // Added layers, reserved values.
    {"m_useConnectionCRultCRcr", kManager, "Method: connection data of blocks from the CRult/CRcr tables"},
    {"m_newLayerSpacing", kLayoutGeoDesign, "Vertical distance of an added top layer", nullptr, kLayoutsNewLayer},
    {"m_unitLabelVariant", kManager, "Version: Western or Asian Pacific"},
    {"m_newLayerLength", kLayoutAnalysis, "Length of an added top layer"},
    {"m_ncmaActive", kManager, "Method: NCMA 1997"},
    {"m_newLayerHorzSpacing", kLayoutMetalDesign, "Horizontal spacing of an added top layer", nullptr,
     kLayoutsNewHorzSpacing},
    {"m_newLayerType", kLayoutGeoDesign, "Type of an added top layer", nullptr, kLayoutsNewLayer},
    {"m_reservedLayerValue", kNone, "a value kept for older project files (layers, #%1)"},

    // CRult/CRcr tables, NCMA tables.
    {"m_connCRultSigma", kConnStrength, "Sigma of point #%2 of the CRult curve, type #%1"},
    {"m_connCRultValue", kConnStrength, "CRult of point #%2, type #%1"},
    {"m_connCRcrSigma", kConnStrength, "Sigma of point #%2 of the CRcr curve, type #%1"},
    {"m_connCRcrValue", kConnStrength, "CRcr of point #%2, type #%1"},
    {"m_ncmaReserved5", kNone, "a value kept for older project files (NCMA, #%1)"},
    {"m_ncmaUltBlockWeight", kNcmaStrength, "Weight of blocks, point #%2 of the Tult-conn curve, type #%1"},
    {"m_ncmaUltConnStrength", kNcmaStrength, "Tult-conn, point #%2, type #%1"},
    {"m_ncmaServBlockWeight", kNcmaStrength, "Weight of blocks, point #%2 of the serviceability curve, type #%1"},
    {"m_ncmaServConnStrength", kNcmaStrength, "Serviceability connection strength, point #%2, type #%1"},
    {"m_ncmaBulgUltNormalLoad", kBulging, "Normal load of point #%1, For Failure State"},
    {"m_ncmaBulgUltShear", kBulging, "Shear capacity of point #%1, For Failure State"},
    {"m_ncmaBulgServNormalLoad", kBulging, "Normal load of point #%1, For Service State"},
    {"m_ncmaBulgServShear", kBulging, "Shear capacity of point #%1, For Service State"},
    {"m_ncmaReserved", kNone, "a value kept for older project files (NCMA)"},
    {"m_ncmaFsBulging", kNcmaStrength, "Factor of Safety against Shear (Bulging)"},
    {"m_ncmaFsCrestToppling", kBulging, "Factor of Safety against Crest Toppling"},
    {"m_printLogo", kPrint, "Include LOGO"},
    {"m_globalSeismicCoefChoice", kSeismicity, "Kh of the global stability analysis: A or half of A"},

    // Required factors, design method.
    {"m_reqFsStrength", kFiveAnalysis, "specified minimum Fs of reinforcement strength"},
    {"m_reqFsConnPullout", kConnFactors, "Fs For Pullout"},
    {"m_reqFsConnBreak", kConnFactors, "Fs For Break"},
    {"m_reservedFs3", kNone, "a value kept for older project files (factors of safety, #%1)"},
    {"m_designMethod", kManager, "Method"},
    {"m_reqFsBulgFailure", kBulging, "Fs For Failure State"},
    {"m_reqFsBulgService", kBulging, "Fs For Service State"},

    // Load and resistance factors, limits of the LRFD methods.
    {"m_lfEvInternal", kFactorsInternal, "Load factor for vertical earth pressure, EV"},
    {"m_lfEqInternal", kFactorsInternal, "Load factor for earthquake loads, EQ"},
    {"m_rfTensionMatsStatic", kFactorsInternal, "Resistance factor for tension, metal mats, static"},
    {"m_rfTensionMatsSeismic", kFactorsInternal, "Resistance factor for tension, metal mats, combined"},
    {"m_rfTensionStripsStatic", kFactorsInternal, "Resistance factor for tension, metal strips, static"},
    {"m_rfTensionStripsSeismic", kFactorsInternal, "Resistance factor for tension, metal strips, combined"},
    {"m_rfTensionGeosynStatic", kFactorsInternal, "Resistance factor for tension, geosynthetics, static"},
    {"m_rfTensionGeosynSeismic", kFactorsInternal, "Resistance factor for tension, geosynthetics, combined"},
    {"m_rfConnMatsStatic", kFactorsInternal, "Resistance factor for connectors, metal mats, static"},
    {"m_rfConnMatsSeismic", kFactorsInternal, "Resistance factor for connectors, metal mats, combined"},
    {"m_rfConnStripsStatic", kFactorsInternal, "Resistance factor for connectors, metal strips, static"},
    {"m_rfConnStripsSeismic", kFactorsInternal, "Resistance factor for connectors, metal strips, combined"},
    {"m_rfConnGeosynStatic", kFactorsInternal, "Resistance factor for connectors, geosynthetics, static"},
    {"m_rfConnGeosynSeismic", kFactorsInternal, "Resistance factor for connectors, geosynthetics, combined"},
    {"m_rfPulloutGeosynStatic", kFactorsInternal, "Resistance factor for geosynthetic pullout, static"},
    {"m_rfPulloutGeosynSeismic", kFactorsInternal, "Resistance factor for geosynthetic pullout, combined"},
    {"m_lfEvSlidingStatic", kFactorsExternal, "EV, Sliding and Eccentricity: Static"},
    {"m_lfEvSlidingSeismic", kFactorsExternal, "EV, Sliding and Eccentricity: Combined static / seismic"},
    {"m_lfEvBearingStatic", kFactorsExternal, "EV, Bearing Capacity: Static"},
    {"m_lfEvBearingSeismic", kFactorsExternal, "EV, Bearing Capacity: Combined static / seismic"},
    {"m_lfEhStatic", kFactorsExternal, "Load factor on static active lateral earth pressure, EH"},
    {"m_lfEhSeismic", kFactorsExternal, "Load factor of active lateral earth pressure during earthquake"},
    {"m_rfSlidingSoilStatic", kFactorsExternal, "Reinforced Soil and Foundation Soil: Static"},
    {"m_rfSlidingReinfStatic", kFactorsExternal, "Reinforced Soil and Reinforcement: Static"},
    {"m_rfSlidingSoilSeismic", kFactorsExternal, "Reinforced Soil and Foundation Soil: Combined"},
    {"m_rfSlidingReinfSeismic", kFactorsExternal, "Reinforced Soil and Reinforcement: Combined"},
    {"m_lfEqExternal", kFactorsExternal, "Load factor on earthquake loads, EQ"},
    {"m_lfLsStatic", kFactorsExternal, "Load factor for live load surcharge, LS: Static"},
    {"m_rfBearingStatic", kFactorsExternal, "Resistance factor for bearing capacity: Static"},
    {"m_rfBearingSeismic", kFactorsExternal, "Resistance factor for bearing capacity: Seismic"},
    {"m_cdrPullout", kCriteriaLrfd, "Minimum CDR against pullout"},
    {"m_cdrSliding", kCriteriaLrfd, "Minimum CDR against direct sliding"},
    {"m_eLLimitLayersLrfd", kCriteriaLrfd, "Maximum eccentricity ratio e/L"},
    {"m_foundationMaterialLrfd", kCriteriaLrfd, "Bearing capacity: Rock or Soil"},
    {"m_eLLimitRockLrfd", kCriteriaLrfd, "Maximum e/L, rock"},
    {"m_eLLimitSoilLrfd", kCriteriaLrfd, "Maximum e/L, soil"},
    {"m_fsCompoundStaticLrfd", kNone, "a value kept for older project files (compound failure, static)"},
    {"m_fsCompoundSeismicLrfd", kNone, "a value kept for older project files (compound failure, seismic)"},
    {"m_cdrBearing", kCriteriaLrfd, "Minimum CDR against bearing"},
    {"m_reqCdrStrength", kFiveAnalysis, "specified minimum CDR of reinforcement strength"},
    {"m_reqCdrConnBreak", kConnFactors, "CDR For Break"},
    {"m_printSection", kPrint, "", PrintSection},

    // Option codes.
    {"m_externalKhOption", kSeismicity, "seismic coefficient of external stability"},
    {"m_liveLoadTmaxOption", kSimple, "live load in Tmax"},
    {"m_ignoreHingeHeight", kFacing, "Ignore hinge height calculations for exploration beyond AASHTO and NCMA"},
    {"m_internalMethod", kManager, "Simplified or Coherent Gravity Method"},
    {"m_displacementFormula", kSeismicExternal, "Kh by FHWA-NHI-00-043 or by AASHTO"},
    {"m_language", kManager, "English or Czech"},
    {"m_seismicSpec", kSeismicity, "AASHTO edition of the seismic design (2007, 2008-2010 or 2017-2020)"},
    {"m_kaeMethod", kSeismicity, "how Kae is calculated"},
    {"m_depthFromRoadway", kManager, "Method: depth Z measured from the roadway surface"},
    {"m_barrierKind", kSimple, "vehicular impact load"},
    {"m_considerTrafficImpact", kManager, "Consider traffic impact?"},
    {"m_abutKrKaDatum", kTopOfWall, "Top of reinforced wall (base of footing), or top of footing (roadway surface)"},
    {"m_waterExists", kWater, "Hydrostatic water pressure EXISTS"},
    {"m_impactIncludeRFcr", kTraffic, "Include creep reduction factor, RFcr, for impact load component"},
    {"m_metalGridPulloutMode", kGridPullout, "Calculate Pullout Rationally, or following AASHTO"},
    {"m_strapFStarSource", kFstarSource,
     "Default F* for geosynthetics, or experimentally specified F* for TAVo polyester straps"},
    {"m_kaKaeMethod", kKaOptions, "how Ka and Kae are calculated"},
    {"m_frontSoilSloping", kEmbedment, "Soil in front of wall is Horizontal, or sloping down"},
    {"m_seismic2020Source", kSeismicity, "source of the external acceleration"},
    {"m_tlotOption", kConnFactors, "T-lot = T-ult, or User's specified T-lot"},
    {"m_khEmpirical", kSeismicity, "Kh has empirical displacement-based value"},
    {"m_cgmOption", kManager, "Selected Option: A/B"},
    {"m_kaSlopeAngleOption", kKaOptions, "In Coulomb equation for Ka: angle I, or angle Beta"},
    {"m_kaBatterOption", kKaOptions, "In Coulomb equation for Ka: use Omega=0, or if Omega>10 use actual Omega"},
    {"m_liveSurchargeIgnoredSeismic", kSimple, "Live Load Surcharge: IGNORED under seismic conditions"},
    {"m_stripLiveIgnoredSeismic", kStrip, "live loads IGNORED under seismic conditions"},
    {"m_rcPerElevation", kFiveAnalysisLrfd, "Specify Rc at each elevation in next dialog"},
    {"m_abutmentIgnoredInPae", kAbutmentGeometry,
     "h' in external stability under seismic loading: ignored in Pae and Pir, or used in Pae"},
    {"m_barrierRuptureAtConnection", kSimple, "Should rupture be considered also at the connection?"},
    {"m_show2020Note", kNone, "whether the note on the AASHTO 2017-2020 methods is shown"},
    {"m_seismicInvoke2020", kSeismicity, "Invoke seismicity using \"As\", or ignore seismicity"},
    {"m_showLrfdNote", kNone, "whether the tip on the LRFD methods is shown"},
    {"m_facingInertiaInternal", kSeismicity, "Should inertia of facing be considered in Internal Stability?"},

    // Barriers, seismic data of the LRFD methods, straps, facing stiffness.
    {"m_lfEsStatic", kFactorsExternal, "Load factor for dead load surcharge, ES: Static"},
    {"m_pga2008", kSeismicity, "PGA (AASHTO 2008-2010)"},
    {"m_fpga2008", kSeismicity, "Fpga (AASHTO 2008-2010)"},
    {"m_allowDisplacement2008", kSeismicExternal, "AASHTO 2008-2010 Allowable displacement, d"},
    {"m_moWedgeMaxD", kMoWedge, "The maximum distance measured from the toe, D"},
    {"m_barrierRuptureLoad", kTraffic, "traffic barrier: rupture load, layer #%1 from the top"},
    {"m_barrierPulloutLoad", kTraffic, "traffic barrier: added pullout load, layer #%1 from the top"},
    {"m_flexPostRuptureLoad", kTraffic, "flexible post barrier: rupture load, layer #%1 from the top"},
    {"m_flexPostPulloutLoad", kTraffic, "flexible post barrier: added pullout load, layer #%1 from the top"},
    {"m_abutPvSw", kAbutmentNhi, "Pv-sw"},
    {"m_abutEfLrfd", kAbutment, "Calculated eccentricity, ef, of foundation bf (based on given data)"},
    {"m_abutEfAsd", kAbutment, "Calculated eccentricity, ef, of foundation bf (based on given data)"},
    {"m_gammaAbutmentFill", kSoilsAbutment, "Unit weight of the soil retained by the spread footing"},
    {"m_phiAbutmentFill", kSoilsAbutment, "Friction angle of the soil retained by the spread footing"},
    {"m_waterHw1", kWater, "hw1"},
    {"m_waterHw2", kWater, "hw2"},
    {"m_gammaWater", kNone, "the unit weight of water"},
    {"m_trafficSurcharge", kTraffic, "Traffic surcharge"},
    {"m_gammaImpact", kTraffic, "Load factor on traffic surcharge"},
    {"m_strapFStarCi", kStraps, "", StrapCi},
    {"m_pga2020", kSeismicity, "PGA (AASHTO 2017-2020)"},
    {"m_fpga2020", kSeismicity, "Fpga (AASHTO 2017-2020)"},
    {"m_allowDisplacement2020", kSeismicExternal, "AASHTO 2017-2020 Allowable displacement, d"},
    {"m_frontBenchBs", kEmbedment, "bs"},
    {"m_frontSlopeAngle", kEmbedment, "s"},
    {"m_typeTlot", kConnFactors, "User's specified T-lot of type #%1"},
    {"m_rfPulloutMetalStatic", kFactorsInternal, "Resistance factor for metallic pullout, static"},
    {"m_rfPulloutMetalSeismic", kFactorsInternal, "Resistance factor for metallic pullout, combined"},
    {"m_facingModulusE", kStiffnessNote, "E"},
    {"m_facingThicknessB", kStiffnessNote, "b"},
    {"m_facingHeff", kStiffnessNote, "h-eff"},
    {"m_sGlobal", kStiffnessNote, "S-global"},
    {"m_allowDisplacementFhwa", kSeismicExternal, "Allowable displacement, d (FHWA-NHI-00-043)"},
    {"m_allowDisplacementAashto", kSeismicExternal, "Allowable displacement, d (AASHTO)"},
    {"m_allowDisplacement2007", kSeismicExternal, "AASHTO 2007 Allowable displacement, d"},
    {"m_runDepthOffset", kNone, "the depth added to Z in the last run"},
    {"m_barrierResistFactors", kTraffic, "", TrafficFactor},
    {"m_flexPostResistFactors", kTraffic, "", PostFactor},
    {"m_abutDSw", kAbutmentNhi, "d-sw"},
    {"m_abutEf", kAbutmentNhi, "ef"},
    {"m_userKa", kKaOptions, "Ka"},
    {"m_userKae", kKaOptions, "Kae"},
    {"m_strapDepthZ", kStraps, "", StrapZ},
    {"m_lfLsSeismic", kFactorsExternal, "Load factor for live load surcharge, LS: Seismic"},
    {"m_lfEsSeismic", kFactorsExternal, "Load factor for dead load surcharge, ES: Seismic"},
    {"m_geosynJ2", kFiveAnalysis, "J(2%) of type #%1"},
    {"m_geosynEpsMax", kFiveAnalysis, "Maximum strain of type #%1"},
    {"m_gammaPEVsf", kFactorsInternal, "gamma P-EVsf"},
    {"m_phiSf", kFactorsInternal, "phi-sf"},
    {"m_phiFs", kFacing, "Facing stiffness factor, Phi-fs"},
    {"m_connSigma2020", kConnStrength, "", Sigma2020},
    {"m_krKaMetalGrid", kEarthPressure, "", KrKaGrid},
    {"m_krKaMetalStrip", kEarthPressure, "", KrKaStrip},
    {"m_krKaGeosynthetic", kEarthPressure, "", KrKaGeo},
    {"m_layerUserFstar", kUserFstar, "F* of layer #%1 from the bottom"},
    {"m_layerRcInput", kLayoutAnalysis, "Rc of layer #%1"},
};

// The label with its indexes put in.
std::string Label(const FieldPlace& place, int i, int j)
{
    // A describe function takes over completely and gets the raw zero-based indexes, with -1 for
    // one the name did not have. It has to do its own counting from one and its own range tests.
    if (place.describe) return place.describe(i, j);
    std::string out;
    // Walks the label once: "CRu of point #%2, type #%1" with i = 1 and j = 3 becomes "CRu of
    // point #4, type #2". The placeholders may stand in either order, and a label without one is
    // copied unchanged.
    for (const char* p = place.label; *p; ++p) {
        // Reading p[1] is within the text, since after a '%' there is at least the ending NUL,
        // which fails the test. A '%' followed by something else is copied as an ordinary
        // character.
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            out += std::to_string((p[1] == '1' ? i : j) + 1);
            // Steps over the digit; the loop's own ++p then leaves the placeholder behind. Without
            // it the digit would be printed after the number.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// "m_name[3][4]" into the name and up to two indexes (-1: none).
bool SplitField(std::string_view text, std::string_view& base, int& i, int& j)
{
    // Both indexes are reset first, so a plain name leaves them at -1. When the function returns
    // false they may hold what was read before the error, and callers must not use them then.
    i = j = -1;
    const std::size_t open = text.find('[');
    // With no '[' in the text, open is npos and substr gives the whole name. The result is a view
    // into text and lives no longer than the characters behind it.
    base = text.substr(0, open);
    // Lets one loop fill i in its first round and j in its second.
    int* index[2] = {&i, &j};
    std::size_t at = open;
    // The test for npos skips the loop for a plain name. At most two brackets are read, and a
    // third one is caught by the final return.
    for (int k = 0; k < 2 && at != std::string_view::npos && at < text.size(); ++k) {
        const std::size_t close = text.find(']', at);
        // The first test matters in the second round, where anything but a bracket after "]" is an
        // error, as in "m_x[3]y". The others reject a bracket that is not closed and an empty
        // "[]".
        if (text[at] != '[' || close == std::string_view::npos || close == at + 1) return false;
        int value = 0;
        for (std::size_t c = at + 1; c < close; ++c) {
            // The limit is tested before the next digit is added, so value can reach 1000009 at
            // most and cannot overflow an int, however long the digits run. A sign or a space is
            // refused like any other character that is not a digit.
            if (text[c] < '0' || text[c] > '9' || value > 100000) return false;
            // Builds the number digit by digit: "12" gives 1 and then 1 * 10 + 2 = 12.
            value = value * 10 + (text[c] - '0');
        }
        *index[k] = value;
        at = close + 1;
    }
    // True for a plain name, or when the last bracket ends the text. "m_x[1][2][3]" stops after
    // two indexes with text left over and is refused.
    return at == std::string_view::npos || at == text.size();
}

} // namespace

// The options of stored codes as their dialogs show them, by code: what a
// note names instead of the number ("AASHTO 2017-2020", not 2). A caption
// its dialog fills with numbers when it opens is named by its words. A
// field of no row, or a code it lacks, is named by its number.
struct ChoiceLabel {
    // The field name as in kPlaces, without indexes. The two tables are joined by nothing but this
    // text.
    const char* field;
    // The stored number of the option. The same code means something else for each field, so it
    // counts only together with the field name.
    int code;
    const char* label;
};
constexpr ChoiceLabel kChoiceLabels[] = {
    {"m_seismicSpec", 0, "AASHTO 2007"},
    {"m_seismicSpec", 1, "AASHTO 2008-2010"},
    {"m_seismicSpec", 2, "AASHTO 2017-2020"},
    {"m_externalKhOption", 0, "Same as in Internal Stability"},
    {"m_externalKhOption", 1, "Displacement-based (empirically)"},
    {"m_externalKhOption", 2, "Same as in Internal Stability (AASHTO 2017-2020)"},
    {"m_externalKhOption", 3, "Empirical displacement-based value (AASHTO 2017-2020)"},
    {"m_kaeMethod", 0, "Mononobe-Okabe equation for Kae"},
    {"m_kaeMethod", 1, "Mononobe-Okabe Constrained Wedge to calculate Kae"},
    {"m_kaKaeMethod", 0, "In Coulomb equation for Ka"},
    {"m_kaKaeMethod", 1, "Coulomb\u2019s Constrained Wedge (LE) to calculate Ka and Kae"},
    {"m_kaKaeMethod", 2, "User specified Ka/Kae"},
    {"m_waterExists", 0, "not checked"},
    {"m_waterExists", 1, "checked"},
    {"m_cgmOption", 0, "Selected Option A"},
    {"m_cgmOption", 1, "Selected Option B"},
    {"m_interactionValueSource", 0, "Default values for the above variables are automatically assigned"},
    {"m_interactionValueSource", 1, "User prescribed values for the above variables"},
    {"m_interactionValueSource", 2, "User specified Experimental values of F* for Reinforcement layers"},
};

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it and the pointers in its rows.
std::span<const FieldPlace> AllFieldPlaces() { return kPlaces; }

// Returns the caption of an option code, or an empty text when there is none, which tells the
// caller to show the number instead. The field must be given without indexes, as it is compared
// whole and SplitField is not applied. ("m_seismicSpec", 2) gives "AASHTO 2017-2020".
std::string ChoiceAsTheUserSeesIt(std::string_view field, double code)
{
    // The code arrives as a double and must equal the integer exactly: 2.0 matches code 2, while
    // 1.5 or a NaN matches no row.
    for (const ChoiceLabel& c : kChoiceLabels)
        if (field == c.field && code == c.code) return c.label;
    return {};
}

// Searches the table from the top for an exact, case-sensitive match of the base name. The result
// points into the constant table, so it stays valid and must not be deleted; it is null for a name
// without a row, which callers have to test.
const FieldPlace* FindFieldPlace(std::string_view field)
{
    for (const FieldPlace& place : kPlaces)
        if (field == place.field) return &place;
    return nullptr;
}

// Reduces mode and reinforcement to the two yes-or-no answers that choose a dialog. For a mode
// that is neither design nor analysis there is no answer, and DialogOf then falls back to the
// title in the row.
std::optional<ProjectReach> ReachOf(int mode, int reinforcementKind)
{
    // Without this test any unexpected number, for instance from damaged data, would count as
    // design, because the line below only asks whether the mode is analysis.
    if (mode != MODE_DESIGN && mode != MODE_ANALYSIS) return std::nullopt;
    return ProjectReach{mode == MODE_ANALYSIS, IsMetalReinforcement(reinforcementKind)};
}

// Gives the title of the dialog that shows the value. A row without titles by reach, or a call
// without a reach, gets the row's own title, so the result for a row of kPlaces is a text that may
// be empty but not null.
const char* DialogOf(const FieldPlace& place, std::optional<ProjectReach> reach)
{
    if (!reach || !place.dialogByReach) return place.dialog;
    // Analysis adds 2 and metal adds 1, giving 0 to 3, so a list of titles must have four entries
    // in that order. For m_newLayerType, metal in design gives 1 and thus kLayoutMetalDesign, and
    // analysis gives 2 or 3, which are the same title.
    return place.dialogByReach[(reach->analysis ? 2 : 0) + (reach->metal ? 1 : 0)];
}

// For callers that do not know the mode and reinforcement. The explicit nullopt selects the
// overload with two parameters, and values shown by several dialogs are then given the default
// title of their row.
std::string FieldAsTheUserSeesIt(std::string_view field) { return FieldAsTheUserSeesIt(field, std::nullopt); }

// Builds the full text for a message, label and dialog. "m_stripB[0]" gives: Width, b of strip #1
// (dialog "Strip Load -- P v"). The indexes in the name are zero-based as in the code, those in
// the result count from one.
std::string FieldAsTheUserSeesIt(std::string_view field, std::optional<ProjectReach> reach)
{
    std::string_view base;
    int i = -1, j = -1;
    // The order matters: the table is searched only when the split succeeded, so base is used only
    // after it has been fully checked. A malformed name and an unknown one both end as null.
    const FieldPlace* place = SplitField(field, base, i, j) ? FindFieldPlace(base) : nullptr;
    // The raw name is returned rather than an empty text, so a message still identifies the value
    // even when no row describes it.
    if (!place) return std::string(field);
    std::string text = Label(*place, i, j);
    // A title is added only when it has a character to show, so values that no dialog holds end
    // after the label, without an empty pair of quotes. The test reads the first character and
    // therefore relies on DialogOf not returning null.
    if (const char* dialog = DialogOf(*place, reach); *dialog) text += std::string(" (dialog \"") + dialog + "\")";
    return text;
}

// The label without the dialog, for a caller that names the dialog itself or has no room for it.
// Labels are not unique across dialogs, "Batter" and "X1" for example occur in several, so the
// caller has to make clear which one is meant.
std::string FieldLabelAsTheUserSeesIt(std::string_view field)
{
    std::string_view base;
    int i = -1, j = -1;
    // The same split and lookup as in FieldAsTheUserSeesIt. Keep the two in step, so that a name
    // accepted by one is accepted by the other.
    const FieldPlace* place = SplitField(field, base, i, j) ? FindFieldPlace(base) : nullptr;
    // No reach is needed here, because mode and reinforcement change only the title of a row and
    // not its label.
    return place ? Label(*place, i, j) : std::string(field);
}

} // namespace kolv::file
