/*
 * Fixes the order of the stored items by making calls on a visitor, one after another, so the
 * visitor alone decides what happens to a value. Control runs straight down VisitProjectFile: the
 * strings and the version, then the main block, then groups 11 to 22 in rising order. The first no
 * to the main block or to a group ends the walk, so the groups nest and a file cannot hold a later
 * one without the earlier ones. No state is kept here; the place of a call in the walk is what
 * ties a stored value to its field, so moving, adding or dropping a call changes the layout.
 */
#pragma once
// The layout of the project file (.ZIRk) as one ordered list of items, in
// the order they stand in the file. Writing, reading, the field-by-field
// comparison of the tests and the printed layout all walk this one list,
// so they cannot drift apart.
//
// VisitProjectFile(app, v) calls, in file order:
//   v.Item(name, field)          one stored value, read back into the same field
//   v.Item(name, from, into)     written from one field, read into another
//   v.Version(field)             the version number: written as 23, read into field
//   v.Spare<T>(count, value)     slots that belong to no field (written as value)
//   v.Holds(version)             true when the file holds what follows: the
//                                update label (15), the main block (10) and
//                                each group K (K); a reader answers from the
//                                version it read, a writer always says yes
// The app is a CQzApp or a const CQzApp; a visitor takes const or
// non-const references accordingly. Nothing here knows the encoding.

#include "state/CQzApp.h"

#include <cstddef>

namespace kolv::file {

// The version every save writes. No group belongs to it: 22 and 23 have
// the same layout.
inline constexpr int kCurrentFileVersion = 23;
// The oldest version with a main block, and the range of the groups.
inline constexpr int kMainBlockVersion = 10;
// Equal to the number of group 15 but asked for separately, ahead of the main block. A version 12
// file therefore has no label, yet still has the main block and groups 11 and 12.
inline constexpr int kLabelVersion = 15;
// The group numbers passed to Holds in VisitProjectFile run from this one to kLastGroup without a
// gap.
inline constexpr int kFirstGroup = 11;
// Has to stay equal to the highest group number that VisitProjectFile asks for; a new group at the
// end means raising it together with kCurrentFileVersion.
inline constexpr int kLastGroup = 22;

// A field's name with up to two indexes (-1: none), built without
// allocating; the text is made only when someone asks for it.
struct FieldName {
    // Only the pointer is kept. The macros below pass string literals, which live as long as the
    // program; a name from a temporary string would dangle if a visitor held on to it.
    const char* base = "";
    // -1 rather than 0 marks a missing index, because 0 is the first element of an array.
    int i = -1;
    // Used only together with i: for a table, i is the row and j the place in the row.
    int j = -1;
};

namespace schema_detail {

// N comes from the declaration of the array, so resizing a member that is visited this way changes
// the number of items in the file. With a const app, T is deduced as const and the visitor gets
// const references.
template <class V, class T, std::size_t N>
void Each(V& v, const char* base, T (&values)[N])
{
    // The index is an int because FieldName holds ints, and its braces would refuse the narrowing
    // from size_t.
    for (int i = 0; i < static_cast<int>(N); ++i)
        v.Item(FieldName{base, i}, values[i]);
}

// [0][0..N-1], then [1][0..N-1], and so on.
template <class V, class T, std::size_t R, std::size_t N>
void Each(V& v, const char* base, T (&values)[R][N])
{
    // The one-dimensional overload could also take a table, with T as a whole row; the compiler
    // prefers this one as the more specialised, so the visitor gets single values and never a row.
    for (int r = 0; r < static_cast<int>(R); ++r)
        for (int i = 0; i < static_cast<int>(N); ++i)
            v.Item(FieldName{base, r, i}, values[r][i]);
}

} // namespace schema_detail

// One field, one element of an array, or every element in index order.
#define KOLV_F(f) v.Item(FieldName{#f}, app.f)
// The member's own spelling becomes the name the visitor sees, so renaming a member changes that
// name but not its place in the file. The index is expanded twice and must have no side effects.
// The macros rely on the names app and v of the function around them.
#define KOLV_F1(f, i) v.Item(FieldName{#f, (i)}, app.f[i])
// Here too both indexes are expanded twice. The caller's loops set the order, which is why tables
// not stored row by row use this and not KOLV_ALL.
#define KOLV_F2(f, i, j) v.Item(FieldName{#f, (i), (j)}, app.f[i][j])
// Takes the whole declared array, whatever count of used entries is stored elsewhere.
#define KOLV_ALL(f) schema_detail::Each(v, #f, app.f)

// With a version 13 file a reader skips the label, takes the main block and groups 11, 12 and 13,
// and returns when Holds(14) says no. Fields of the groups not reached get no call at all, so the
// walk leaves them as they were; defaults have to be in place beforehand.
template <class App, class V>
void VisitProjectFile(App& app, V& v)
{
    // Header: 17 project strings, the version, the update label (15 on).
    KOLV_F(m_companyName);
    // Company and project strings are interleaved in this order in the file, so they must not be
    // sorted into tidy groups.
    KOLV_F(m_companyState);
    KOLV_F(m_companyStreet);
    KOLV_F(m_companyStreet2);
    KOLV_F(m_projectDescription);
    KOLV_F(m_projectDesigner);
    KOLV_F(m_projectNumber);
    KOLV_F(m_projectNumberSuffix);
    KOLV_F(m_projectTitle);
    KOLV_F(m_companyCity);
    KOLV_F(m_projectClient);
    KOLV_F(m_projectDateTime);
    KOLV_F(m_companyZip);
    KOLV_F(m_companyEmail);
    KOLV_F(m_companyFax);
    KOLV_F(m_companyPhone);
    KOLV_F(m_projectStation);
    // Has to come before the first Holds, since a reader answers that from the number it gets
    // here. The 17 strings above are read before the version is known and so can't depend on it.
    v.Version(app.m_fileVersionRead);
    // The program's own label goes out; a file's label comes back into
    // m_fileUpdateLabel, for the about box.
    if (v.Holds(kLabelVersion))
        v.Item(FieldName{"m_fileUpdateLabel"}, app.m_updateLabel, app.m_fileUpdateLabel);

    // Main block.
    if (!v.Holds(kMainBlockVersion)) return;

    // Options and required limits.
    KOLV_F(m_unitSystem);
    // The fields of all structure kinds follow one after another, whichever kind and mode are
    // chosen; no value read in the main block decides whether a later one is present.
    KOLV_F(m_mode);
    KOLV_F(m_fsPullout);
    KOLV_F(m_fsSliding);
    KOLV_F(m_eLLimitLayers);
    KOLV_F(m_foundationMaterial);
    KOLV_F(m_bearingShearMode);
    KOLV_F(m_eLLimitRock);
    KOLV_F(m_eLLimitSoil);
    KOLV_F(m_fsCompoundStatic);
    KOLV_F(m_fsCompoundSeismic);
    KOLV_F(m_fsBearing);
    KOLV_F(m_geometryKind);
    KOLV_F(m_structureKind);

    // Bridge abutment.
    KOLV_F(m_abutH);
    KOLV_F(m_abutBatter);
    KOLV_F(m_abutBackslope);
    KOLV_F(m_abutBackslopeRise);
    KOLV_F(m_abutDeadSurcharge);
    KOLV_F(m_abutLiveSurcharge);
    KOLV_F(m_abutLivePercent);
    KOLV_F(m_abutHasVerticalLoad);
    KOLV_F(m_abutHasIsolatedLoad);
    KOLV_F(m_abutHasPointLoad);
    KOLV_F(m_abutHasHorizontalLoad);
    KOLV_F(m_abutFoundation);
    KOLV_F(m_abutD);
    KOLV_F(m_abutBf);
    KOLV_F(m_abutCf);
    KOLV_F(m_abutHPrime);
    KOLV_F(m_abutT);
    KOLV_F(m_abutB);
    KOLV_F(m_abutFh);
    KOLV_F(m_abutFw);
    KOLV_F(m_abutPh);
    KOLV_F(m_abutPvDead);
    KOLV_F(m_abutPvLive);
    KOLV_F(m_abutLoadDistance);
    // Superimposed walls.
    KOLV_F(m_superH1);
    KOLV_F(m_superH2);
    KOLV_F(m_superHTotal);
    KOLV_F(m_superBatter);
    KOLV_F(m_superBackslope1);
    KOLV_F(m_superBackslope2);
    KOLV_F(m_superBackslopeRise1);
    KOLV_F(m_superBackslopeRise2);
    KOLV_F(m_superOffset);
    KOLV_F(m_superDeadSurcharge);
    KOLV_F(m_superLiveSurcharge);
    KOLV_F(m_superLivePercent);
    KOLV_F(m_superHasStripLoad);
    KOLV_F(m_superHasIsolatedLoad);
    KOLV_F(m_superHasPointLoad);
    KOLV_F(m_superHasHorizontalLoad);
    // Trapezoidal walls.
    KOLV_F(m_trapH);
    KOLV_F(m_trapBatter);
    KOLV_F(m_trapBackslope);
    KOLV_F(m_trapBackslopeRise);
    KOLV_F(m_trapDeadSurcharge);
    KOLV_F(m_trapLiveSurcharge);
    KOLV_F(m_trapLivePercent);
    KOLV_F(m_trapHasStripLoad);
    KOLV_F(m_trapHasIsolatedLoad);
    KOLV_F(m_trapHasPointLoad);
    KOLV_F(m_trapHasHorizontalLoad);
    // This count does not shorten the two arrays after it. Both are stored whole, so a wall with 2
    // clusters takes as many items as one with 4.
    KOLV_F(m_trapClusterCount);
    KOLV_ALL(m_trapClusterMinLength);
    KOLV_ALL(m_trapClusterBottom);
    // Back-to-back walls.
    KOLV_F(m_b2bReinfLength);
    KOLV_F(m_b2bH);
    KOLV_F(m_b2bBatter);
    KOLV_F(m_b2bBackslope);
    KOLV_F(m_b2bBackslopeRise);
    KOLV_F(m_b2bDeadSurcharge);
    KOLV_F(m_b2bLiveSurcharge);
    KOLV_F(m_b2bLivePercent);
    KOLV_F(m_b2bHasStripLoad);
    KOLV_F(m_b2bHasIsolatedLoad);
    KOLV_F(m_b2bHasPointLoad);
    KOLV_F(m_b2bHasHorizontalLoad);
    KOLV_F(m_b2bDistanceW);
    KOLV_F(m_b2bAuxLength);

    // Simple wall, surcharges, loads, embedment and front slope.
    KOLV_F(m_wallHeight);
    KOLV_F(m_batter);
    KOLV_F(m_backslope);
    KOLV_F(m_backslopeRise);
    KOLV_F(m_deadSurcharge);
    KOLV_F(m_liveSurcharge);
    KOLV_F(m_livePercent);
    KOLV_F(m_hasStripLoad);
    KOLV_F(m_hasIsolatedLoad);
    KOLV_F(m_hasPointLoad);
    KOLV_F(m_hasHorizontalLoad);
    // Stored load by load: all seven values of load 0, then all seven of load 1. Seven KOLV_ALL
    // calls would put the same values in a different order.
    for (int i = 0; i < kStripLoads; ++i) {
        KOLV_F1(m_stripB, i);
        KOLV_F1(m_stripD, i);
        KOLV_F1(m_stripPvDead, i);
        KOLV_F1(m_stripPvLive, i);
        KOLV_F1(m_stripQvDead, i);
        KOLV_F1(m_stripQvLive, i);
        KOLV_F1(m_stripY, i);
    }
    KOLV_F(m_stripLoadMode);
    // Again load by load, but the order inside a load is not that of the strip loads: the
    // length-like L and the two Pv values come before D and B.
    for (int i = 0; i < kIsolatedLoads; ++i) {
        KOLV_F1(m_isoL, i);
        KOLV_F1(m_isoPvDead, i);
        KOLV_F1(m_isoPvLive, i);
        KOLV_F1(m_isoD, i);
        KOLV_F1(m_isoB, i);
        KOLV_F1(m_isoY, i);
    }
    KOLV_F(m_pointD);
    KOLV_F(m_pointPv);
    // Three values for each load, again with all slots stored whether or not m_hasHorizontalLoad
    // is set.
    for (int i = 0; i < kHorizontalLoads; ++i) {
        KOLV_F1(m_horizPh, i);
        KOLV_F1(m_horizZh, i);
        KOLV_F1(m_horizLb, i);
    }
    KOLV_F(m_embedment);
    KOLV_F(m_frontSlopeKind);
    KOLV_F(m_frontSlopeHs);
    KOLV_F(m_embedmentE1);

    // Reinforcement kind and options, metal data, interaction parameters.
    KOLV_F(m_reinforcementKind);
    KOLV_F(m_spacingOption);
    KOLV_F(m_lengthOption);
    KOLV_F(m_minLe);
    KOLV_F(m_minLNormalized);
    KOLV_F(m_minL);
    KOLV_F(m_steelStripSurface);
    KOLV_F(m_uniformityCu);
    KOLV_ALL(m_matThicknessT);
    KOLV_ALL(m_matBarSpacingSt);
    KOLV_F(m_metalD1);
    KOLV_F(m_metalSv);
    KOLV_F(m_metalSh);
    KOLV_F(m_metalWidthB);
    KOLV_F(m_metalFy);
    KOLV_F(m_metalStrengthFactor);
    // The six values from m_metalD1 on come three times: plain, then Mats, then Strips. The limits
    // on Sh and the Ac values follow separately, because each set is not stored as one closed
    // block.
    KOLV_F(m_metalD1Mats);
    KOLV_F(m_metalSvMats);
    KOLV_F(m_metalShMats);
    KOLV_F(m_metalWidthBMats);
    KOLV_F(m_metalFyMats);
    KOLV_F(m_metalStrengthFactorMats);
    KOLV_F(m_metalD1Strips);
    KOLV_F(m_metalSvStrips);
    KOLV_F(m_metalShStrips);
    KOLV_F(m_metalWidthBStrips);
    KOLV_F(m_metalFyStrips);
    KOLV_F(m_metalStrengthFactorStrips);
    // Minimum and maximum alternate, one pair for each of the three sets.
    KOLV_F(m_metalShMin);
    KOLV_F(m_metalShMax);
    KOLV_F(m_metalShMinMats);
    KOLV_F(m_metalShMaxMats);
    KOLV_F(m_metalShMinStrips);
    KOLV_F(m_metalShMaxStrips);
    KOLV_F(m_metalAc);
    KOLV_F(m_metalAcMats);
    KOLV_F(m_metalAcStrips);
    KOLV_ALL(m_geosynAlpha);
    KOLV_ALL(m_geosynFStarCoef);
    KOLV_ALL(m_geosynRho);
    // The same three arrays again for the Anl set; design and Anl values are separate fields and
    // neither is derived from the other here.
    KOLV_ALL(m_geosynAlphaAnl);
    KOLV_ALL(m_geosynFStarCoefAnl);
    KOLV_ALL(m_geosynRhoAnl);
    KOLV_ALL(m_metalAlpha);
    // Four arrays per set, always FStarTop, FStar6m, RhoTop, Rho6m, for the plain, Mats, Smooth
    // and Ribbed sets in turn. Alpha stands once before them, which makes 17 arrays.
    KOLV_ALL(m_metalFStarTop);
    KOLV_ALL(m_metalFStar6m);
    KOLV_ALL(m_metalRhoTop);
    KOLV_ALL(m_metalRho6m);
    KOLV_ALL(m_metalFStarTopMats);
    KOLV_ALL(m_metalFStar6mMats);
    KOLV_ALL(m_metalRhoTopMats);
    KOLV_ALL(m_metalRho6mMats);
    KOLV_ALL(m_metalFStarTopSmooth);
    KOLV_ALL(m_metalFStar6mSmooth);
    KOLV_ALL(m_metalRhoTopSmooth);
    KOLV_ALL(m_metalRho6mSmooth);
    KOLV_ALL(m_metalFStarTopRibbed);
    KOLV_ALL(m_metalFStar6mRibbed);
    KOLV_ALL(m_metalRhoTopRibbed);
    KOLV_ALL(m_metalRho6mRibbed);
    // Repeats the 17 arrays above in the same order for the Anl fields, so a change to one half
    // usually has to be matched in the other.
    KOLV_ALL(m_metalAlphaAnl);
    KOLV_ALL(m_metalFStarTopAnl);
    KOLV_ALL(m_metalFStar6mAnl);
    KOLV_ALL(m_metalRhoTopAnl);
    KOLV_ALL(m_metalRho6mAnl);
    KOLV_ALL(m_metalFStarTopMatsAnl);
    KOLV_ALL(m_metalFStar6mMatsAnl);
    KOLV_ALL(m_metalRhoTopMatsAnl);
    KOLV_ALL(m_metalRho6mMatsAnl);
    KOLV_ALL(m_metalFStarTopSmoothAnl);
    KOLV_ALL(m_metalFStar6mSmoothAnl);
    KOLV_ALL(m_metalRhoTopSmoothAnl);
    KOLV_ALL(m_metalRho6mSmoothAnl);
    KOLV_ALL(m_metalFStarTopRibbedAnl);
    KOLV_ALL(m_metalFStar6mRibbedAnl);
    KOLV_ALL(m_metalRhoTopRibbedAnl);
    KOLV_ALL(m_metalRho6mRibbedAnl);

    // Spacing choices, geosynthetic types and metal types.
    KOLV_F(m_optimalSpacingD1);
    KOLV_F(m_optimalSpacingDmin);
    KOLV_F(m_optimalSpacingDmax);
    KOLV_F(m_uniformLayerCount);
    KOLV_F(m_uniformSpacing);
    KOLV_F(m_uniformBottomHeight);
    // The layer count and the spacing are both stored above, whichever of the two this choice
    // selects.
    KOLV_F(m_uniformSpacingBy);
    KOLV_ALL(m_geosynFs);
    KOLV_F(m_interactionValueSource);
    KOLV_ALL(m_geosynPolymer);
    KOLV_ALL(m_geosynRFc);
    KOLV_ALL(m_geosynRFd);
    KOLV_ALL(m_geosynRFid);
    KOLV_ALL(m_geosynTult);
    KOLV_ALL(m_geosynRc);
    // On reading, this value lasts only until the second copy after m_geosynRcAnl replaces it.
    KOLV_F(m_allowableStrengthInputAny);
    KOLV_ALL(m_geosynAuxA);
    KOLV_ALL(m_geosynAuxB);
    KOLV_ALL(m_geosynAuxC);
    KOLV_ALL(m_geosynAuxD);
    KOLV_ALL(m_geosynAuxE);
    KOLV_ALL(m_geosynPolymerAnl);
    KOLV_ALL(m_geosynRFcAnl);
    KOLV_ALL(m_geosynRFdAnl);
    KOLV_ALL(m_geosynRFidAnl);
    KOLV_ALL(m_geosynTultAnl);
    KOLV_ALL(m_geosynRcAnl);
    KOLV_F(m_allowableStrengthInputAny); // second copy; the later one wins
    KOLV_ALL(m_geosynAuxAAnl);
    KOLV_ALL(m_geosynAuxBAnl);
    KOLV_ALL(m_geosynAuxCAnl);
    KOLV_ALL(m_geosynAuxDAnl);
    KOLV_ALL(m_geosynAuxEAnl);
    KOLV_ALL(m_metalTypeFS);
    KOLV_ALL(m_metalTypeFy);
    KOLV_ALL(m_metalTypeWidthB);
    KOLV_ALL(m_metalTypeAc);
    // The Anl side has three arrays where the design side has four: m_metalTypeFS has no Anl
    // partner in the file.
    KOLV_ALL(m_metalTypeFyAnl);
    KOLV_ALL(m_metalTypeWidthBAnl);
    KOLV_ALL(m_metalTypeAcAnl);

    // Connection reduction factors, legacy K/Ka steps, facing friction, Ka method.
    KOLV_ALL(m_connRFd);
    KOLV_ALL(m_connRFc);
    KOLV_ALL(m_connAux);
    KOLV_ALL(m_connFsBreak);
    KOLV_ALL(m_connFsPullout);
    KOLV_F(m_connSeismicPulloutPercent);
    KOLV_F(m_connSpare);
    KOLV_F(m_allowableStrengthInput);
    KOLV_ALL(m_connCRu);
    // A count minus one, so 0 means one type and 4 means five. The array after it is stored whole
    // all the same.
    KOLV_F(m_metalConnLastType);
    KOLV_ALL(m_metalConnCRu);
    KOLV_ALL(m_connFsLongTerm);
    KOLV_F(m_metalConnLastTypeAnl);
    KOLV_ALL(m_metalConnCRuAnl);
    // Not a mirror of the design block: the three Fs arrays are missing, and the metal CRu values
    // stand before these factors instead of among them.
    KOLV_ALL(m_connRFdAnl);
    KOLV_ALL(m_connRFcAnl);
    KOLV_ALL(m_connAuxAnl);
    KOLV_F(m_connSeismicPulloutPercentAnl);
    KOLV_F(m_connSpareAnl);
    KOLV_F(m_allowableStrengthInputAnl);
    KOLV_ALL(m_connCRuAnl);
    KOLV_ALL(m_krKaStepsGeo);
    KOLV_ALL(m_krKaStepsGeoAnl);
    KOLV_ALL(m_krKaStepsMetalGrid);
    KOLV_ALL(m_krKaStepsMetalStrip);
    KOLV_F(m_deltaFacing);
    KOLV_F(m_kaMethod);

    // Layer layouts: geosynthetic and metal, DESIGN and ANALYSIS.
    for (int i = 0; i < kMaxLayers; ++i) {
        // The design layout stores no length, only elevation and type. Every slot is stored; those
        // beyond the layer count hold fill values.
        KOLV_F1(m_geoLayerElevation, i);
        KOLV_F1(m_geoLayerType, i);
    }
    KOLV_F(m_productDatabaseUsed);
    // The count comes after the slots it counts, so a reader can't use it to stop the loop above.
    // That is why the number of slots is fixed, and why type numbers can be checked against the
    // count only once both are read.
    KOLV_F(m_geoLayerCount);
    for (int i = 0; i < kMaxLayers; ++i) {
        KOLV_F1(m_geoLayerElevationAnl, i);
        KOLV_F1(m_geoLayerLengthAnl, i);
        KOLV_F1(m_geoLayerTypeAnl, i);
    }
    KOLV_F(m_geoLayoutSpareAnl);
    KOLV_F(m_geoLayoutSpare2Anl);
    KOLV_F(m_geoLayerCountAnl);
    // Metal design layers store Sh between elevation and type. The Anl loop further down has both
    // length and Sh, four values for each layer.
    for (int i = 0; i < kMaxLayers; ++i) {
        KOLV_F1(m_metalLayerElevation, i);
        KOLV_F1(m_metalLayerSh, i);
        KOLV_F1(m_metalLayerType, i);
    }
    KOLV_F(m_metalLayoutSpare);
    KOLV_F(m_metalLayerCount);
    for (int i = 0; i < kMaxLayers; ++i) {
        KOLV_F1(m_metalLayerElevationAnl, i);
        KOLV_F1(m_metalLayerLengthAnl, i);
        KOLV_F1(m_metalLayerShAnl, i);
        KOLV_F1(m_metalLayerTypeAnl, i);
    }
    KOLV_F(m_metalLayoutSpareAnl);
    KOLV_F(m_metalLayoutSpare2Anl);
    KOLV_F(m_metalLayerCountAnl);
    // A count minus one like the type counts: 0 stands for one stratum. It stands ahead of the
    // strata, yet all five are stored whatever it holds.
    KOLV_F(m_terrainLastLayer);

    // Terrain strata and water line.
    KOLV_F(m_globalMaxHorzDistMH);
    KOLV_F(m_globalMaxVertDistMV);
    KOLV_F(m_phreaticSpecified);
    for (int i = 0; i < kBoundaryPoints; ++i) {
        KOLV_F1(m_stratum1X, i);
        KOLV_F1(m_stratum1Y, i);
    }
    // Only stratum 1 has the toe coordinates between its points and its spare slots, so it can't
    // share one routine with the other four.
    KOLV_F(m_terrainToeX);
    KOLV_F(m_terrainToeY);
    KOLV_ALL(m_stratum1Spare);
    KOLV_F(m_stratum1Gamma);
    KOLV_F(m_stratum1Cohesion);
    KOLV_F(m_stratum1Phi);
    // Strata 2 to 5 follow one pattern: X and Y alternating by point, the spare slots, then gamma,
    // cohesion and phi.
    for (int i = 0; i < kBoundaryPoints; ++i) {
        KOLV_F1(m_stratum2X, i);
        KOLV_F1(m_stratum2Y, i);
    }
    KOLV_ALL(m_stratum2Spare);
    KOLV_F(m_stratum2Gamma);
    KOLV_F(m_stratum2Cohesion);
    KOLV_F(m_stratum2Phi);
    for (int i = 0; i < kBoundaryPoints; ++i) {
        KOLV_F1(m_stratum3X, i);
        KOLV_F1(m_stratum3Y, i);
    }
    KOLV_ALL(m_stratum3Spare);
    KOLV_F(m_stratum3Gamma);
    KOLV_F(m_stratum3Cohesion);
    KOLV_F(m_stratum3Phi);
    for (int i = 0; i < kBoundaryPoints; ++i) {
        KOLV_F1(m_stratum4X, i);
        KOLV_F1(m_stratum4Y, i);
    }
    KOLV_ALL(m_stratum4Spare);
    KOLV_F(m_stratum4Gamma);
    KOLV_F(m_stratum4Cohesion);
    KOLV_F(m_stratum4Phi);
    for (int i = 0; i < kBoundaryPoints; ++i) {
        KOLV_F1(m_stratum5X, i);
        KOLV_F1(m_stratum5Y, i);
    }
    KOLV_ALL(m_stratum5Spare);
    KOLV_F(m_stratum5Gamma);
    KOLV_F(m_stratum5Cohesion);
    KOLV_F(m_stratum5Phi);
    // The water line has its own number of points, kPhreaticPoints, and no soil values after its
    // spare slots.
    for (int i = 0; i < kPhreaticPoints; ++i) {
        KOLV_F1(m_waterLineX, i);
        KOLV_F1(m_waterLineY, i);
    }
    KOLV_ALL(m_waterLineSpare);

    // Facing kinds, type counts, second copies, To/Tmax, facing units,
    // CRu/CRs connection tables.
    KOLV_F(m_facingType);
    KOLV_F(m_facingTypeAnl);
    KOLV_ALL(m_reservedFactors);
    KOLV_F(m_geoLastType);
    KOLV_F(m_geoLastTypeAnl);
    KOLV_F(m_metalLastType);
    KOLV_F(m_metalLastTypeAnl);
    // Only element 0 is stored again. Being read later, it replaces the m_geosynFs[0] taken from
    // the full array, while the elements from 1 on keep their first values.
    KOLV_F1(m_geosynFs, 0);      // second copy
    KOLV_F1(m_geosynPolymer, 0); // second copy
    KOLV_ALL(m_connRFdLongTerm);
    KOLV_F(m_connSeismicRsPercent);
    KOLV_F1(m_geosynAuxA, 0); // second copy
    // Unlike AuxA just above, B to E go to fields of their own, so reading them leaves element 0
    // of the m_geosynAux arrays alone.
    KOLV_F(m_singleTypeAuxB);
    KOLV_F(m_singleTypeAuxC);
    KOLV_F(m_singleTypeAuxD);
    KOLV_F(m_singleTypeAuxE);
    KOLV_ALL(m_fullHeightToTmax);
    KOLV_ALL(m_fullHeightToTmaxAnl);
    KOLV_F(m_loadsNearFace);
    KOLV_ALL(m_otherFacingToTmax);
    KOLV_ALL(m_otherFacingToTmaxNoLoads);
    KOLV_ALL(m_otherFacingToTmaxNearLoads);
    KOLV_F(m_blockHeightHu);
    KOLV_F(m_blockUnitWeight);
    KOLV_F(m_blockDepthWu);
    KOLV_F(m_blockGu);
    KOLV_F(m_panelUnitWeight);
    KOLV_F(m_panelDepthWu);
    KOLV_F(m_panelGu);
    KOLV_F(m_connTableLastType);
    for (int t = 0; t < kMaxTypes; ++t) {
        // Each type stores four whole curves one after another: all CRu sigmas, all CRu values,
        // then the same for CRs. The tables of group 11 are laid out differently, point by point.
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRuSigma, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRuValue, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRsSigma, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRsValue, t, p);
    }
    KOLV_F(m_connTableLastTypeAnl);
    for (int t = 0; t < kMaxTypes; ++t) {
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRuSigmaAnl, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRuValueAnl, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRsSigmaAnl, t, p);
        for (int p = 0; p < kTestCurvePoints; ++p) KOLV_F2(m_connCRsValueAnl, t, p);
    }
    KOLV_F(m_loadsNearFaceAnl);
    KOLV_ALL(m_otherFacingToTmaxAnl);
    KOLV_ALL(m_otherFacingToTmaxNoLoadsAnl);
    KOLV_ALL(m_otherFacingToTmaxNearLoadsAnl);

    // Soils, seismicity, reinforced-soil extent, search grids and method.
    KOLV_F(m_gammaReinforced);
    KOLV_F(m_phiReinforced);
    KOLV_F(m_gammaRetained);
    KOLV_F(m_phiRetained);
    KOLV_F(m_cFoundation);
    KOLV_F(m_gammaFoundation);
    KOLV_F(m_phiFoundation);
    KOLV_F(m_foundationWaterOption);
    KOLV_F(m_qultStatic);
    KOLV_F(m_qultSeismic);
    KOLV_F(m_seismicA);
    KOLV_F(m_seismicFsSlidingPercent);
    KOLV_F(m_seismicFsBearingPercent);
    KOLV_F(m_seismicFsPulloutPercent);
    KOLV_F(m_seismicFsOverallPercent);
    KOLV_F(m_seismicFstarPercent);
    KOLV_F(m_seismicNotApplicable);
    KOLV_F(m_seismicEoLSliding);
    KOLV_F(m_seismicEoLBearing);
    KOLV_F(m_ror);
    KOLV_F(m_rorZoneChanged);
    // Y and L alternate through the five zones. The trapezoidal zones follow as a second run of
    // five pairs and are not mixed in with these.
    for (int i = 0; i < 5; ++i) {
        KOLV_F1(m_rorZoneY, i);
        KOLV_F1(m_rorZoneL, i);
    }
    for (int i = 0; i < 5; ++i) {
        KOLV_F1(m_rorZoneYTrapezoidal, i);
        KOLV_F1(m_rorZoneLTrapezoidal, i);
    }
    KOLV_F(m_rorDefaultExtent);
    KOLV_F(m_terrainToePoint);
    KOLV_F(m_terrainCrestPoint);
    KOLV_F(m_reservedGlobalA);
    KOLV_F(m_reservedGlobalB);
    KOLV_F(m_reservedGlobalC);
    KOLV_F(m_externalDelta);
    KOLV_F(m_externalDeltaUserSpecified);
    KOLV_F(m_globalGridX1);
    KOLV_F(m_globalGridY1);
    KOLV_F(m_globalGridX2);
    KOLV_F(m_globalGridY2);
    // Ny stands before Nx here and in the grids below. Both are bounded to 1 to 100, so swapping
    // them would pass the range check: a grid with Nx 10 and Ny 20 would come back as 20 by 10.
    KOLV_F(m_globalGridNy);
    KOLV_F(m_globalGridNx);
    for (int e = 0; e < 102; ++e) {
        // The first index picks one of four corner values and the second the exit point, so all
        // values of one point stand together. KOLV_ALL would store the 102 first values, then the
        // 102 second ones.
        KOLV_F2(m_globalExitGridCorners, 0, e);
        KOLV_F2(m_globalExitGridCorners, 1, e);
        KOLV_F2(m_globalExitGridCorners, 2, e);
        KOLV_F2(m_globalExitGridCorners, 3, e);
        KOLV_F1(m_globalExitGridNy, e);
        KOLV_F1(m_globalExitGridNx, e);
    }
    KOLV_F(m_deepGridX1);
    KOLV_F(m_deepGridY1);
    KOLV_F(m_deepGridX2);
    KOLV_F(m_deepGridY2);
    KOLV_F(m_deepGridNy);
    KOLV_F(m_deepGridNx);
    for (int i = 0; i < 100; ++i) {
        // The four corner values are separate arrays here, not one table, but are stored together
        // for each point in the same way. The loop covers all 100 slots regardless of m_deepNp,
        // which follows later.
        KOLV_F1(m_deepPointGridX1, i);
        KOLV_F1(m_deepPointGridY1, i);
        KOLV_F1(m_deepPointGridX2, i);
        KOLV_F1(m_deepPointGridY2, i);
        KOLV_F1(m_deepPointGridNy, i);
        KOLV_F1(m_deepPointGridNx, i);
    }
    KOLV_F(m_deepXpInitial);
    KOLV_F(m_deepXpFinal);
    KOLV_F(m_deepNp);
    KOLV_F(m_globalSoilRF);
    KOLV_F(m_globalMethod);

    // Product names, values of added layers, reserved slots.
    for (int i = 0; i < 4; ++i) KOLV_F1(m_reinfProductName, i);
    // Stands between the fourth and the fifth product name, which is why the names can't be stored
    // with one KOLV_ALL.
    KOLV_F(m_useConnectionCRultCRcr);
    KOLV_F1(m_reinfProductName, 4);
    KOLV_F(m_newLayerSpacing);
    KOLV_F(m_unitLabelVariant);
    KOLV_F(m_reservedTextB);
    KOLV_F(m_newLayerLength);
    KOLV_F(m_ncmaActive);
    // Reserved text 6 and 7 stand singly between the values for added layers; the loop below takes
    // over from slot 8.
    KOLV_F1(m_reservedLayerText, 6);
    KOLV_F(m_newLayerHorzSpacing);
    KOLV_F(m_newLayerType);
    KOLV_F1(m_reservedLayerText, 7);
    for (int i = 8; i < 100; ++i) {
        // Slots 8 to 99 each store a value, a flag and a text in turn: 92 slots, 276 items. The
        // three have to stay interleaved.
        KOLV_F1(m_reservedLayerValue, i);
        KOLV_F1(m_reservedLayerFlag, i);
        KOLV_F1(m_reservedLayerText, i);
    }

    // Group 11: CRult/CRcr connection tables, point by point.
    if (!v.Holds(11)) return;
    for (int t = 0; t < kMaxTypes; ++t) {
        for (int p = 0; p < kTestCurvePoints; ++p) {
            // The four values of one point stand together, so p is the inner loop around all of
            // them; compare the curve-by-curve order of the CRu and CRs tables.
            KOLV_F2(m_connCRultSigma, t, p);
            KOLV_F2(m_connCRultValue, t, p);
            KOLV_F2(m_connCRcrSigma, t, p);
            KOLV_F2(m_connCRcrValue, t, p);
        }
    }

    // Group 12: NCMA connection and bulging tables.
    if (!v.Holds(12)) return;
    for (int t = 0; t < kMaxTypes; ++t) {
        // One reserved item comes before the five rows of each type, which gives 1 + 5 * 4 = 21
        // items per type.
        KOLV_F1(m_ncmaReserved5, t);
        for (int r = 0; r < 5; ++r) {
            KOLV_F2(m_ncmaUltBlockWeight, t, r);
            KOLV_F2(m_ncmaUltConnStrength, t, r);
            KOLV_F2(m_ncmaServBlockWeight, t, r);
            KOLV_F2(m_ncmaServConnStrength, t, r);
        }
    }
    // The bulging table belongs to the wall as a whole and not to a type: five rows of four, 20
    // items.
    for (int i = 0; i < 5; ++i) {
        KOLV_F1(m_ncmaBulgUltNormalLoad, i);
        KOLV_F1(m_ncmaBulgUltShear, i);
        KOLV_F1(m_ncmaBulgServNormalLoad, i);
        KOLV_F1(m_ncmaBulgServShear, i);
    }
    KOLV_F(m_ncmaReserved);
    KOLV_F(m_ncmaFsBulging);
    KOLV_F(m_ncmaFsCrestToppling);

    // Group 13: logo of the printout.
    if (!v.Holds(13)) return;
    KOLV_F(m_logoBitmapPath);
    KOLV_F(m_printLogo);

    // Group 14: seismic coefficient of global stability.
    if (!v.Holds(14)) return;
    // A version 13 file ends before this item, so the choice then keeps the value it had before
    // the read.
    KOLV_F(m_globalSeismicCoefChoice);

    // Group 15: reserved slots, required factors of safety, design method.
    if (!v.Holds(15)) return;
    KOLV_F(m_reservedTextA);
    KOLV_F(m_reservedFlag);
    // Written from the program's own reserved values, read into a copy
    // that nothing writes back.
    for (int i = 0; i < 20; ++i)
        v.Item(FieldName{"m_reservedFlagsLoaded", i}, app.m_reservedFlags[i], app.m_reservedFlagsLoaded[i]);
    // These stand after the 20 reserved flags, which are stored in full although a reader puts
    // them in a separate array.
    KOLV_F(m_reqFsStrength);
    KOLV_F(m_reqFsConnPullout);
    KOLV_F(m_reqFsConnBreak);
    KOLV_ALL(m_reservedFs3);
    KOLV_F(m_designMethod);

    // Group 16: LRFD factors and limits, print sections, option codes,
    // barrier, 2008 and 2020 seismic data, straps, facing stiffness.
    if (!v.Holds(16)) return;
    // There is a single Holds for this long group, so a file has either all of its items or none.
    // The Spare runs inside it are part of that fixed length.
    KOLV_F(m_reqFsBulgFailure);
    KOLV_F(m_reqFsBulgService);
    KOLV_F(m_lfEvInternal);
    KOLV_F(m_lfEqInternal);
    KOLV_F(m_rfTensionMatsStatic);
    KOLV_F(m_rfTensionMatsSeismic);
    KOLV_F(m_rfTensionStripsStatic);
    KOLV_F(m_rfTensionStripsSeismic);
    KOLV_F(m_rfTensionGeosynStatic);
    KOLV_F(m_rfTensionGeosynSeismic);
    KOLV_F(m_rfConnMatsStatic);
    KOLV_F(m_rfConnMatsSeismic);
    KOLV_F(m_rfConnStripsStatic);
    KOLV_F(m_rfConnStripsSeismic);
    KOLV_F(m_rfConnGeosynStatic);
    KOLV_F(m_rfConnGeosynSeismic);
    KOLV_F(m_rfPulloutGeosynStatic);
    KOLV_F(m_rfPulloutGeosynSeismic);
    KOLV_F(m_lfEvSlidingStatic);
    KOLV_F(m_lfEvSlidingSeismic);
    KOLV_F(m_lfEvBearingStatic);
    KOLV_F(m_lfEvBearingSeismic);
    KOLV_F(m_lfEhStatic);
    KOLV_F(m_lfEhSeismic);
    KOLV_F(m_rfSlidingSoilStatic);
    KOLV_F(m_rfSlidingReinfStatic);
    KOLV_F(m_rfSlidingSoilSeismic);
    KOLV_F(m_rfSlidingReinfSeismic);
    KOLV_F(m_lfEqExternal);
    KOLV_F(m_lfLsStatic);
    KOLV_F(m_rfBearingStatic);
    KOLV_F(m_rfBearingSeismic);
    KOLV_F(m_cdrPullout);
    KOLV_F(m_cdrSliding);
    KOLV_F(m_eLLimitLayersLrfd);
    KOLV_F(m_foundationMaterialLrfd);
    KOLV_F(m_eLLimitRockLrfd);
    KOLV_F(m_eLLimitSoilLrfd);
    KOLV_F(m_fsCompoundStaticLrfd);
    KOLV_F(m_fsCompoundSeismicLrfd);
    KOLV_F(m_cdrBearing);
    KOLV_F(m_reqCdrStrength);
    KOLV_F(m_reqCdrConnBreak);
    // All slots are stored, including 16 to 19, which stand for no section and are left out of the
    // on/off check.
    KOLV_ALL(m_printSection);
    KOLV_F(m_externalKhOption);
    KOLV_F(m_liveLoadTmaxOption);
    KOLV_F(m_ignoreHingeHeight);
    KOLV_F(m_internalMethod);
    KOLV_F(m_displacementFormula);
    KOLV_F(m_language);
    KOLV_F(m_seismicSpec);
    KOLV_F(m_kaeMethod);
    KOLV_F(m_depthFromRoadway);
    KOLV_F(m_barrierKind);
    KOLV_F(m_considerTrafficImpact);
    KOLV_F(m_abutKrKaDatum);
    KOLV_F(m_waterExists);
    KOLV_F(m_impactIncludeRFcr);
    KOLV_F(m_metalGridPulloutMode);
    KOLV_F(m_strapFStarSource);
    KOLV_F(m_kaKaeMethod);
    KOLV_F(m_frontSoilSloping);
    KOLV_F(m_seismic2020Source);
    KOLV_F(m_tlotOption);
    KOLV_F(m_khEmpirical);
    KOLV_F(m_cgmOption);
    KOLV_F(m_kaSlopeAngleOption);
    KOLV_F(m_kaBatterOption);
    KOLV_F(m_finesPercent);
    KOLV_F(m_liveSurchargeIgnoredSeismic);
    KOLV_F(m_stripLiveIgnoredSeismic);
    KOLV_F(m_rcPerElevation);
    KOLV_F(m_abutmentIgnoredInPae);
    // The slots are only counted, so changing 71 would shift every item after them. The word
    // template is needed because the type of v is a template parameter; without it the < would be
    // read as less-than.
    v.template Spare<int>(71, 0);
    KOLV_F(m_barrierRuptureAtConnection);
    KOLV_F(m_show2020Note);
    KOLV_F(m_seismicInvoke2020);
    KOLV_F(m_showLrfdNote);
    KOLV_F(m_facingInertiaInternal);
    // Written as 1, unlike the run of zeros above.
    v.template Spare<int>(95, 1);
    KOLV_F(m_lfEsStatic);
    KOLV_F(m_pga2008);
    KOLV_F(m_fpga2008);
    KOLV_F(m_allowDisplacement2008);
    KOLV_F(m_moWedgeMaxD);
    KOLV_ALL(m_barrierRuptureLoad);
    KOLV_ALL(m_barrierPulloutLoad);
    KOLV_ALL(m_flexPostRuptureLoad);
    KOLV_ALL(m_flexPostPulloutLoad);
    KOLV_F(m_abutPvSw);
    KOLV_F(m_abutEfLrfd);
    KOLV_F(m_abutEfAsd);
    KOLV_F(m_gammaAbutmentFill);
    KOLV_F(m_phiAbutmentFill);
    KOLV_F(m_waterHw1);
    KOLV_F(m_waterHw2);
    KOLV_F(m_gammaWater);
    KOLV_F(m_trafficSurcharge);
    KOLV_F(m_gammaImpact);
    KOLV_ALL(m_strapFStarCi);
    KOLV_F(m_pga2020);
    KOLV_F(m_fpga2020);
    KOLV_F(m_allowDisplacement2020);
    KOLV_F(m_frontBenchBs);
    KOLV_F(m_frontSlopeAngle);
    KOLV_ALL(m_typeTlot);
    KOLV_F(m_rfPulloutMetalStatic);
    KOLV_F(m_rfPulloutMetalSeismic);
    KOLV_F(m_facingModulusE);
    KOLV_F(m_facingThicknessB);
    KOLV_F(m_facingHeff);
    KOLV_F(m_sGlobal);
    // Doubles from here on, so these slots can't be merged with the int runs even where the value
    // is zero.
    v.template Spare<double>(41, 0.0);
    KOLV_F(m_allowDisplacementFhwa);
    KOLV_F(m_allowDisplacementAashto);
    KOLV_F(m_allowDisplacement2007);
    KOLV_F(m_runDepthOffset);
    KOLV_ALL(m_barrierResistFactors);
    KOLV_ALL(m_flexPostResistFactors);
    KOLV_F(m_abutDSw);
    KOLV_F(m_abutEf);
    KOLV_F(m_userKa);
    KOLV_F(m_userKae);
    // Written as 100.0 and not 0.0. The arrays and factors after it depend on there being exactly
    // 18 of them.
    v.template Spare<double>(18, 100.0);
    KOLV_ALL(m_strapDepthZ);
    KOLV_F(m_lfLsSeismic);
    KOLV_F(m_lfEsSeismic);
    // Closes group 16. The slots have to be walked even though no field follows in the group,
    // because group 17 begins right after them.
    v.template Spare<double>(48, 100.0);

    // Group 17: product database.
    if (!v.Holds(17)) return;
    KOLV_F(m_lastDatabaseName);

    // Group 18: stiffness method.
    if (!v.Holds(18)) return;
    // Two arrays by type, followed by three single factors that hold for all types.
    KOLV_ALL(m_geosynJ2);
    KOLV_ALL(m_geosynEpsMax);
    KOLV_F(m_gammaPEVsf);
    KOLV_F(m_phiSf);
    KOLV_F(m_phiFs);

    // Group 19: 2017-2020 connection confining stresses, point by point,
    // rows 0 to 4 and then rows 5 to 9.
    if (!v.Holds(19)) return;
    // With half 0 and p 0 the loops give [0][0], [1][0] up to [4][0], then [0][1] and so on. After
    // 25 items half 1 starts at [5][0], and 50 items are stored in all. KOLV_ALL would give
    // [0][0], [0][1] and so mix up rows and points.
    for (int half = 0; half < 2; ++half)
        for (int p = 0; p < 5; ++p)
            for (int r = 5 * half; r < 5 * half + 5; ++r) KOLV_F2(m_connSigma2020, r, p);

    // Group 20: K/Ka profiles.
    if (!v.Holds(20)) return;
    // Metal grid, metal strip and geosynthetic are all stored, whichever reinforcement is in use.
    KOLV_ALL(m_krKaMetalGrid);
    KOLV_ALL(m_krKaMetalStrip);
    KOLV_ALL(m_krKaGeosynthetic);

    // Group 21: user F* per layer.
    if (!v.Holds(21)) return;
    KOLV_ALL(m_layerUserFstar);

    // Group 22: Rc per elevation; the 101st slot stays out of the file.
    if (!v.Holds(22)) return;
    // KOLV_ALL would follow the declared length of the array and add the extra slot, so the loop
    // stops at kMaxLayers. This is the last item for versions 22 and 23 alike.
    for (int i = 0; i < kMaxLayers; ++i) KOLV_F1(m_layerRcInput, i);
}

#undef KOLV_F
#undef KOLV_F1
#undef KOLV_F2
#undef KOLV_ALL

} // namespace kolv::file
