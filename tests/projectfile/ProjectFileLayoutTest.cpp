// The layout of a version-23 project file: every item in its place, with
// its field, type and the oldest version that holds it; the totals of the
// format; fields stored twice.

#include "projectfile/ProjectFileLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kolv::file::DescribeProjectFile;
using kolv::file::LayoutItem;
using kolv::file::StoredType;

// The same letters are used in three places that must agree: the type column of kRuns, the suffix
// Field reads after a colon, as in "m_geoLayerType[i]:I", and the result of TypeLetter for the
// types the layout reports. Changing a value here without changing the suffixes in the field
// strings would break the mixed runs. M is only a marker in the table, and TypeLetter returns it
// for no type, so an item that kept it would fail the comparison.
constexpr char I = 'I', D = 'D', S = 'S', M = 'M'; // M: each field gives its own type

// A run of items as the file stores them: its first position, the number
// of items, their type, the oldest version holding it (0: every version,
// 10: the main block, K: group K) and its fields in stored order, "" for
// spare slots. The fields are written as:
//   m_a m_b               one after the other
//   m_a[0..4]             elements 0 to 4 in ascending order; m_a[0..1][0..4]
//                         is [0][0..4] then [1][0..4]
//   for i=0..99 (m_a[i] m_b[i])
//                         interleaved: m_a[0], m_b[0], m_a[1], ...; loops nest
//   m_a[i]:D              the item's type, in runs of mixed types
struct StoredRun {
    // Counted from 0 over the whole file, through header, main block and groups. The first test
    // requires it to equal the number of items expanded so far, so the 17 items at 0 must be
    // followed by a run at 17. Lengthening a run or inserting one therefore means renumbering
    // every run after it.
    int position;
    // For a run with names this is a cross-check on the expansion: the 3 passes over 7 names at
    // position 119 must give 21 items. For a spare run there is nothing to expand, and this number
    // alone decides how many slots are expected.
    int items;
    // Applies to the names that carry no suffix of their own. A spare run needs I, D or S here,
    // because it has no names that could give the types of an M run.
    char type;
    // Does not rise steadily along the file: the label at position 18 has 15, although it stands
    // between a header item with 0 and the main block with 10. The version therefore cannot be
    // worked out from the position.
    int since;
    // Must not be null, because the first test reads its first character to tell a spare run from
    // a named one. Spare and named items cannot share a run, which is why the 29 names at 4256 end
    // at 4285 and the 71 spare slots there form a run of their own.
    const char* fields;
};

// Every run of the header, the main block and the version groups.
const StoredRun kRuns[] = {
    {0, 17, S, 0,
        "m_companyName m_companyState m_companyStreet m_companyStreet2 m_projectDescription m_projectDesigner "
        "m_projectNumber m_projectNumberSuffix m_projectTitle m_companyCity m_projectClient m_projectDateTime "
        "m_companyZip m_companyEmail m_companyFax m_companyPhone m_projectStation"},
    {17, 1, I, 0, "m_fileVersionRead"},
    {18, 1, S, 15, "m_fileUpdateLabel"},
    {19, 2, I, 10, "m_unitSystem m_mode"},
    {21, 3, D, 10, "m_fsPullout m_fsSliding m_eLLimitLayers"},
    {24, 2, I, 10, "m_foundationMaterial m_bearingShearMode"},
    {26, 5, D, 10, "m_eLLimitRock m_eLLimitSoil m_fsCompoundStatic m_fsCompoundSeismic m_fsBearing"},
    {31, 2, I, 10, "m_geometryKind m_structureKind"},
    {33, 6, D, 10,
        "m_abutH m_abutBatter m_abutBackslope m_abutBackslopeRise m_abutDeadSurcharge m_abutLiveSurcharge"},
    {39, 6, I, 10,
        "m_abutLivePercent m_abutHasVerticalLoad m_abutHasIsolatedLoad m_abutHasPointLoad "
        "m_abutHasHorizontalLoad m_abutFoundation"},
    {45, 23, D, 10,
        "m_abutD m_abutBf m_abutCf m_abutHPrime m_abutT m_abutB m_abutFh m_abutFw m_abutPh m_abutPvDead "
        "m_abutPvLive m_abutLoadDistance m_superH1 m_superH2 m_superHTotal m_superBatter m_superBackslope1 "
        "m_superBackslope2 m_superBackslopeRise1 m_superBackslopeRise2 m_superOffset m_superDeadSurcharge "
        "m_superLiveSurcharge"},
    {68, 5, I, 10,
        "m_superLivePercent m_superHasStripLoad m_superHasIsolatedLoad m_superHasPointLoad "
        "m_superHasHorizontalLoad"},
    {73, 6, D, 10,
        "m_trapH m_trapBatter m_trapBackslope m_trapBackslopeRise m_trapDeadSurcharge m_trapLiveSurcharge"},
    {79, 6, I, 10,
        "m_trapLivePercent m_trapHasStripLoad m_trapHasIsolatedLoad m_trapHasPointLoad "
        "m_trapHasHorizontalLoad m_trapClusterCount"},
    {85, 5, D, 10, "m_trapClusterMinLength[0..4]"},
    {90, 4, D, 10, "m_trapClusterBottom[0..3]"},
    {94, 7, D, 10,
        "m_b2bReinfLength m_b2bH m_b2bBatter m_b2bBackslope m_b2bBackslopeRise m_b2bDeadSurcharge "
        "m_b2bLiveSurcharge"},
    {101, 5, I, 10,
        "m_b2bLivePercent m_b2bHasStripLoad m_b2bHasIsolatedLoad m_b2bHasPointLoad m_b2bHasHorizontalLoad"},
    {106, 8, D, 10,
        "m_b2bDistanceW m_b2bAuxLength m_wallHeight m_batter m_backslope m_backslopeRise m_deadSurcharge "
        "m_liveSurcharge"},
    {114, 5, I, 10, "m_livePercent m_hasStripLoad m_hasIsolatedLoad m_hasPointLoad m_hasHorizontalLoad"},
    {119, 21, D, 10,
        "for i=0..2 (m_stripB[i] m_stripD[i] m_stripPvDead[i] m_stripPvLive[i] m_stripQvDead[i] "
        "m_stripQvLive[i] m_stripY[i])"},
    {140, 1, I, 10, "m_stripLoadMode"},
    {141, 18, D, 10, "for i=0..2 (m_isoL[i] m_isoPvDead[i] m_isoPvLive[i] m_isoD[i] m_isoB[i] m_isoY[i])"},
    {159, 2, D, 10, "m_pointD m_pointPv"},
    {161, 6, D, 10, "for i=0..1 (m_horizPh[i] m_horizZh[i] m_horizLb[i])"},
    {167, 1, D, 10, "m_embedment"},
    {168, 1, I, 10, "m_frontSlopeKind"},
    {169, 2, D, 10, "m_frontSlopeHs m_embedmentE1"},
    {171, 3, I, 10, "m_reinforcementKind m_spacingOption m_lengthOption"},
    {174, 3, D, 10, "m_minLe m_minLNormalized m_minL"},
    {177, 1, I, 10, "m_steelStripSurface"},
    {178, 1, D, 10, "m_uniformityCu"},
    {179, 10, D, 10, "m_matThicknessT[0..4] m_matBarSpacingSt[0..4]"},
    {189, 27, D, 10,
        "m_metalD1 m_metalSv m_metalSh m_metalWidthB m_metalFy m_metalStrengthFactor m_metalD1Mats "
        "m_metalSvMats m_metalShMats m_metalWidthBMats m_metalFyMats m_metalStrengthFactorMats "
        "m_metalD1Strips m_metalSvStrips m_metalShStrips m_metalWidthBStrips m_metalFyStrips "
        "m_metalStrengthFactorStrips m_metalShMin m_metalShMax m_metalShMinMats m_metalShMaxMats "
        "m_metalShMinStrips m_metalShMaxStrips m_metalAc m_metalAcMats m_metalAcStrips"},
    {216, 200, D, 10,
        "m_geosynAlpha[0..4] m_geosynFStarCoef[0..4] m_geosynRho[0..4] m_geosynAlphaAnl[0..4] "
        "m_geosynFStarCoefAnl[0..4] m_geosynRhoAnl[0..4] m_metalAlpha[0..4] m_metalFStarTop[0..4] "
        "m_metalFStar6m[0..4] m_metalRhoTop[0..4] m_metalRho6m[0..4] m_metalFStarTopMats[0..4] "
        "m_metalFStar6mMats[0..4] m_metalRhoTopMats[0..4] m_metalRho6mMats[0..4] m_metalFStarTopSmooth[0..4] "
        "m_metalFStar6mSmooth[0..4] m_metalRhoTopSmooth[0..4] m_metalRho6mSmooth[0..4] "
        "m_metalFStarTopRibbed[0..4] m_metalFStar6mRibbed[0..4] m_metalRhoTopRibbed[0..4] "
        "m_metalRho6mRibbed[0..4] m_metalAlphaAnl[0..4] m_metalFStarTopAnl[0..4] m_metalFStar6mAnl[0..4] "
        "m_metalRhoTopAnl[0..4] m_metalRho6mAnl[0..4] m_metalFStarTopMatsAnl[0..4] "
        "m_metalFStar6mMatsAnl[0..4] m_metalRhoTopMatsAnl[0..4] m_metalRho6mMatsAnl[0..4] "
        "m_metalFStarTopSmoothAnl[0..4] m_metalFStar6mSmoothAnl[0..4] m_metalRhoTopSmoothAnl[0..4] "
        "m_metalRho6mSmoothAnl[0..4] m_metalFStarTopRibbedAnl[0..4] m_metalFStar6mRibbedAnl[0..4] "
        "m_metalRhoTopRibbedAnl[0..4] m_metalRho6mRibbedAnl[0..4]"},
    {416, 3, D, 10, "m_optimalSpacingD1 m_optimalSpacingDmin m_optimalSpacingDmax"},
    {419, 1, I, 10, "m_uniformLayerCount"},
    {420, 2, D, 10, "m_uniformSpacing m_uniformBottomHeight"},
    {422, 1, I, 10, "m_uniformSpacingBy"},
    {423, 5, D, 10, "m_geosynFs[0..4]"},
    {428, 1, I, 10, "m_interactionValueSource"},
    {429, 5, S, 10, "m_geosynPolymer[0..4]"},
    {434, 25, D, 10, "m_geosynRFc[0..4] m_geosynRFd[0..4] m_geosynRFid[0..4] m_geosynTult[0..4] m_geosynRc[0..4]"},
    {459, 1, I, 10, "m_allowableStrengthInputAny"},
    {460, 25, D, 10,
        "m_geosynAuxA[0..4] m_geosynAuxB[0..4] m_geosynAuxC[0..4] m_geosynAuxD[0..4] m_geosynAuxE[0..4]"},
    {485, 5, S, 10, "m_geosynPolymerAnl[0..4]"},
    {490, 25, D, 10,
        "m_geosynRFcAnl[0..4] m_geosynRFdAnl[0..4] m_geosynRFidAnl[0..4] m_geosynTultAnl[0..4] "
        "m_geosynRcAnl[0..4]"},
    {515, 1, I, 10, "m_allowableStrengthInputAny"},
    {516, 25, D, 10,
        "m_geosynAuxAAnl[0..4] m_geosynAuxBAnl[0..4] m_geosynAuxCAnl[0..4] m_geosynAuxDAnl[0..4] "
        "m_geosynAuxEAnl[0..4]"},
    {541, 70, D, 10,
        "m_metalTypeFS[0..1][0..4] m_metalTypeFy[0..1][0..4] m_metalTypeWidthB[0..1][0..4] "
        "m_metalTypeAc[0..1][0..4] m_metalTypeFyAnl[0..1][0..4] m_metalTypeWidthBAnl[0..1][0..4] "
        "m_metalTypeAcAnl[0..1][0..4]"},
    {611, 25, D, 10, "m_connRFd[0..4] m_connRFc[0..4] m_connAux[0..4] m_connFsBreak[0..4] m_connFsPullout[0..4]"},
    {636, 1, I, 10, "m_connSeismicPulloutPercent"},
    {637, 1, D, 10, "m_connSpare"},
    {638, 1, I, 10, "m_allowableStrengthInput"},
    {639, 5, D, 10, "m_connCRu[0..4]"},
    {644, 1, I, 10, "m_metalConnLastType"},
    {645, 10, D, 10, "m_metalConnCRu[0..4] m_connFsLongTerm[0..4]"},
    {655, 1, I, 10, "m_metalConnLastTypeAnl"},
    {656, 20, D, 10, "m_metalConnCRuAnl[0..4] m_connRFdAnl[0..4] m_connRFcAnl[0..4] m_connAuxAnl[0..4]"},
    {676, 1, I, 10, "m_connSeismicPulloutPercentAnl"},
    {677, 1, D, 10, "m_connSpareAnl"},
    {678, 1, I, 10, "m_allowableStrengthInputAnl"},
    {679, 5, D, 10, "m_connCRuAnl[0..4]"},
    {684, 28, I, 10,
        "m_krKaStepsGeo[0..6] m_krKaStepsGeoAnl[0..6] m_krKaStepsMetalGrid[0..6] m_krKaStepsMetalStrip[0..6]"},
    {712, 1, D, 10, "m_deltaFacing"},
    {713, 1, I, 10, "m_kaMethod"},
    {714, 200, M, 10, "for i=0..99 (m_geoLayerElevation[i]:D m_geoLayerType[i]:I)"},
    {914, 2, I, 10, "m_productDatabaseUsed m_geoLayerCount"},
    {916, 300, M, 10, "for i=0..99 (m_geoLayerElevationAnl[i]:D m_geoLayerLengthAnl[i]:D m_geoLayerTypeAnl[i]:I)"},
    {1216, 3, I, 10, "m_geoLayoutSpareAnl m_geoLayoutSpare2Anl m_geoLayerCountAnl"},
    {1219, 300, M, 10, "for i=0..99 (m_metalLayerElevation[i]:D m_metalLayerSh[i]:D m_metalLayerType[i]:I)"},
    {1519, 2, I, 10, "m_metalLayoutSpare m_metalLayerCount"},
    {1521, 400, M, 10,
        "for i=0..99 (m_metalLayerElevationAnl[i]:D m_metalLayerLengthAnl[i]:D m_metalLayerShAnl[i]:D "
        "m_metalLayerTypeAnl[i]:I)"},
    {1921, 4, I, 10, "m_metalLayoutSpareAnl m_metalLayoutSpare2Anl m_metalLayerCountAnl m_terrainLastLayer"},
    {1925, 2, D, 10, "m_globalMaxHorzDistMH m_globalMaxVertDistMV"},
    {1927, 1, I, 10, "m_phreaticSpecified"},
    {1928, 22, D, 10, "for i=0..10 (m_stratum1X[i] m_stratum1Y[i])"},
    {1950, 2, D, 10, "m_terrainToeX m_terrainToeY"},
    {1952, 2, I, 10, "m_stratum1Spare[0..1]"},
    {1954, 3, D, 10, "m_stratum1Gamma m_stratum1Cohesion m_stratum1Phi"},
    {1957, 22, D, 10, "for i=0..10 (m_stratum2X[i] m_stratum2Y[i])"},
    {1979, 2, I, 10, "m_stratum2Spare[0..1]"},
    {1981, 3, D, 10, "m_stratum2Gamma m_stratum2Cohesion m_stratum2Phi"},
    {1984, 22, D, 10, "for i=0..10 (m_stratum3X[i] m_stratum3Y[i])"},
    {2006, 2, I, 10, "m_stratum3Spare[0..1]"},
    {2008, 3, D, 10, "m_stratum3Gamma m_stratum3Cohesion m_stratum3Phi"},
    {2011, 22, D, 10, "for i=0..10 (m_stratum4X[i] m_stratum4Y[i])"},
    {2033, 2, I, 10, "m_stratum4Spare[0..1]"},
    {2035, 3, D, 10, "m_stratum4Gamma m_stratum4Cohesion m_stratum4Phi"},
    {2038, 22, D, 10, "for i=0..10 (m_stratum5X[i] m_stratum5Y[i])"},
    {2060, 2, I, 10, "m_stratum5Spare[0..1]"},
    {2062, 3, D, 10, "m_stratum5Gamma m_stratum5Cohesion m_stratum5Phi"},
    {2065, 22, D, 10, "for i=0..10 (m_waterLineX[i] m_waterLineY[i])"},
    {2087, 2, I, 10, "m_waterLineSpare[0..1]"},
    {2089, 2, I, 10, "m_facingType m_facingTypeAnl"},
    {2091, 5, D, 10, "m_reservedFactors[0..4]"},
    {2096, 4, I, 10, "m_geoLastType m_geoLastTypeAnl m_metalLastType m_metalLastTypeAnl"},
    {2100, 1, D, 10, "m_geosynFs[0]"},
    {2101, 1, S, 10, "m_geosynPolymer[0]"},
    {2102, 5, D, 10, "m_connRFdLongTerm[0..4]"},
    {2107, 1, I, 10, "m_connSeismicRsPercent"},
    {2108, 1, D, 10, "m_geosynAuxA[0]"},
    {2109, 4, D, 10, "m_singleTypeAuxB m_singleTypeAuxC m_singleTypeAuxD m_singleTypeAuxE"},
    {2113, 10, D, 10, "m_fullHeightToTmax[0..4] m_fullHeightToTmaxAnl[0..4]"},
    {2123, 1, I, 10, "m_loadsNearFace"},
    {2124, 15, D, 10,
        "m_otherFacingToTmax[0..4] m_otherFacingToTmaxNoLoads[0..4] m_otherFacingToTmaxNearLoads[0..4]"},
    {2139, 7, D, 10,
        "m_blockHeightHu m_blockUnitWeight m_blockDepthWu m_blockGu m_panelUnitWeight m_panelDepthWu "
        "m_panelGu"},
    {2146, 1, I, 10, "m_connTableLastType"},
    {2147, 100, D, 10,
        "for t=0..4 (m_connCRuSigma[t][0..4] m_connCRuValue[t][0..4] m_connCRsSigma[t][0..4] "
        "m_connCRsValue[t][0..4])"},
    {2247, 1, I, 10, "m_connTableLastTypeAnl"},
    {2248, 100, D, 10,
        "for t=0..4 (m_connCRuSigmaAnl[t][0..4] m_connCRuValueAnl[t][0..4] m_connCRsSigmaAnl[t][0..4] "
        "m_connCRsValueAnl[t][0..4])"},
    {2348, 1, I, 10, "m_loadsNearFaceAnl"},
    {2349, 15, D, 10,
        "m_otherFacingToTmaxAnl[0..4] m_otherFacingToTmaxNoLoadsAnl[0..4] "
        "m_otherFacingToTmaxNearLoadsAnl[0..4]"},
    {2364, 7, D, 10,
        "m_gammaReinforced m_phiReinforced m_gammaRetained m_phiRetained m_cFoundation m_gammaFoundation "
        "m_phiFoundation"},
    {2371, 1, I, 10, "m_foundationWaterOption"},
    {2372, 8, D, 10,
        "m_qultStatic m_qultSeismic m_seismicA m_seismicFsSlidingPercent m_seismicFsBearingPercent "
        "m_seismicFsPulloutPercent m_seismicFsOverallPercent m_seismicFstarPercent"},
    {2380, 1, I, 10, "m_seismicNotApplicable"},
    {2381, 3, D, 10, "m_seismicEoLSliding m_seismicEoLBearing m_ror"},
    {2384, 1, I, 10, "m_rorZoneChanged"},
    {2385, 10, D, 10, "for i=0..4 (m_rorZoneY[i] m_rorZoneL[i])"},
    {2395, 10, D, 10, "for i=0..4 (m_rorZoneYTrapezoidal[i] m_rorZoneLTrapezoidal[i])"},
    {2405, 1, D, 10, "m_rorDefaultExtent"},
    {2406, 2, I, 10, "m_terrainToePoint m_terrainCrestPoint"},
    {2408, 2, D, 10, "m_reservedGlobalA m_reservedGlobalB"},
    {2410, 1, I, 10, "m_reservedGlobalC"},
    {2411, 1, D, 10, "m_externalDelta"},
    {2412, 1, I, 10, "m_externalDeltaUserSpecified"},
    {2413, 4, D, 10, "m_globalGridX1 m_globalGridY1 m_globalGridX2 m_globalGridY2"},
    {2417, 2, I, 10, "m_globalGridNy m_globalGridNx"},
    {2419, 612, M, 10,
        "for e=0..101 (m_globalExitGridCorners[0][e]:D m_globalExitGridCorners[1][e]:D "
        "m_globalExitGridCorners[2][e]:D m_globalExitGridCorners[3][e]:D m_globalExitGridNy[e]:I "
        "m_globalExitGridNx[e]:I)"},
    {3031, 4, D, 10, "m_deepGridX1 m_deepGridY1 m_deepGridX2 m_deepGridY2"},
    {3035, 2, I, 10, "m_deepGridNy m_deepGridNx"},
    {3037, 600, M, 10,
        "for i=0..99 (m_deepPointGridX1[i]:D m_deepPointGridY1[i]:D m_deepPointGridX2[i]:D "
        "m_deepPointGridY2[i]:D m_deepPointGridNy[i]:I m_deepPointGridNx[i]:I)"},
    {3637, 2, D, 10, "m_deepXpInitial m_deepXpFinal"},
    {3639, 1, I, 10, "m_deepNp"},
    {3640, 1, D, 10, "m_globalSoilRF"},
    {3641, 1, I, 10, "m_globalMethod"},
    {3642, 4, S, 10, "m_reinfProductName[0..3]"},
    {3646, 1, I, 10, "m_useConnectionCRultCRcr"},
    {3647, 1, S, 10, "m_reinfProductName[4]"},
    {3648, 1, D, 10, "m_newLayerSpacing"},
    {3649, 1, I, 10, "m_unitLabelVariant"},
    {3650, 1, S, 10, "m_reservedTextB"},
    {3651, 1, D, 10, "m_newLayerLength"},
    {3652, 1, I, 10, "m_ncmaActive"},
    {3653, 1, S, 10, "m_reservedLayerText[6]"},
    {3654, 1, D, 10, "m_newLayerHorzSpacing"},
    {3655, 1, I, 10, "m_newLayerType"},
    {3656, 1, S, 10, "m_reservedLayerText[7]"},
    {3657, 1, D, 10, "m_reservedLayerValue[8]"},
    {3658, 1, I, 10, "m_reservedLayerFlag[8]"},
    {3659, 1, S, 10, "m_reservedLayerText[8]"},
    {3660, 1, D, 10, "m_reservedLayerValue[9]"},
    {3661, 1, I, 10, "m_reservedLayerFlag[9]"},
    {3662, 1, S, 10, "m_reservedLayerText[9]"},
    {3663, 270, M, 10, "for i=10..99 (m_reservedLayerValue[i]:D m_reservedLayerFlag[i]:I m_reservedLayerText[i]:S)"},
    {3933, 100, D, 11,
        "for t=0..4 (for p=0..4 (m_connCRultSigma[t][p] m_connCRultValue[t][p] m_connCRcrSigma[t][p] "
        "m_connCRcrValue[t][p]))"},
    {4033, 105, D, 12,
        "for t=0..4 (m_ncmaReserved5[t] for r=0..4 (m_ncmaUltBlockWeight[t][r] m_ncmaUltConnStrength[t][r] "
        "m_ncmaServBlockWeight[t][r] m_ncmaServConnStrength[t][r]))"},
    {4138, 20, D, 12,
        "for i=0..4 (m_ncmaBulgUltNormalLoad[i] m_ncmaBulgUltShear[i] m_ncmaBulgServNormalLoad[i] "
        "m_ncmaBulgServShear[i])"},
    {4158, 3, D, 12, "m_ncmaReserved m_ncmaFsBulging m_ncmaFsCrestToppling"},
    {4161, 1, S, 13, "m_logoBitmapPath"},
    {4162, 1, I, 13, "m_printLogo"},
    {4163, 1, I, 14, "m_globalSeismicCoefChoice"},
    {4164, 1, S, 15, "m_reservedTextA"},
    {4165, 1, I, 15, "m_reservedFlag"},
    {4166, 20, I, 15, "m_reservedFlagsLoaded[0..19]"},
    {4186, 3, D, 15, "m_reqFsStrength m_reqFsConnPullout m_reqFsConnBreak"},
    {4189, 3, D, 15, "m_reservedFs3[0..2]"},
    {4192, 1, I, 15, "m_designMethod"},
    {4193, 35, D, 16,
        "m_reqFsBulgFailure m_reqFsBulgService m_lfEvInternal m_lfEqInternal m_rfTensionMatsStatic "
        "m_rfTensionMatsSeismic m_rfTensionStripsStatic m_rfTensionStripsSeismic m_rfTensionGeosynStatic "
        "m_rfTensionGeosynSeismic m_rfConnMatsStatic m_rfConnMatsSeismic m_rfConnStripsStatic "
        "m_rfConnStripsSeismic m_rfConnGeosynStatic m_rfConnGeosynSeismic m_rfPulloutGeosynStatic "
        "m_rfPulloutGeosynSeismic m_lfEvSlidingStatic m_lfEvSlidingSeismic m_lfEvBearingStatic "
        "m_lfEvBearingSeismic m_lfEhStatic m_lfEhSeismic m_rfSlidingSoilStatic m_rfSlidingReinfStatic "
        "m_rfSlidingSoilSeismic m_rfSlidingReinfSeismic m_lfEqExternal m_lfLsStatic m_rfBearingStatic "
        "m_rfBearingSeismic m_cdrPullout m_cdrSliding m_eLLimitLayersLrfd"},
    {4228, 1, I, 16, "m_foundationMaterialLrfd"},
    {4229, 7, D, 16,
        "m_eLLimitRockLrfd m_eLLimitSoilLrfd m_fsCompoundStaticLrfd m_fsCompoundSeismicLrfd m_cdrBearing "
        "m_reqCdrStrength m_reqCdrConnBreak"},
    {4236, 20, I, 16, "for i=0..19 (m_printSection[i])"},
    {4256, 29, I, 16,
        "m_externalKhOption m_liveLoadTmaxOption m_ignoreHingeHeight m_internalMethod m_displacementFormula "
        "m_language m_seismicSpec m_kaeMethod m_depthFromRoadway m_barrierKind m_considerTrafficImpact "
        "m_abutKrKaDatum m_waterExists m_impactIncludeRFcr m_metalGridPulloutMode m_strapFStarSource "
        "m_kaKaeMethod m_frontSoilSloping m_seismic2020Source m_tlotOption m_khEmpirical m_cgmOption "
        "m_kaSlopeAngleOption m_kaBatterOption m_finesPercent m_liveSurchargeIgnoredSeismic "
        "m_stripLiveIgnoredSeismic m_rcPerElevation m_abutmentIgnoredInPae"},
    {4285, 71, I, 16, ""},
    {4356, 5, I, 16,
        "m_barrierRuptureAtConnection m_show2020Note m_seismicInvoke2020 m_showLrfdNote "
        "m_facingInertiaInternal"},
    {4361, 95, I, 16, ""},
    {4456, 5, D, 16, "m_lfEsStatic m_pga2008 m_fpga2008 m_allowDisplacement2008 m_moWedgeMaxD"},
    {4461, 8, D, 16,
        "m_barrierRuptureLoad[0..1] m_barrierPulloutLoad[0..1] m_flexPostRuptureLoad[0..1] "
        "m_flexPostPulloutLoad[0..1]"},
    {4469, 10, D, 16,
        "m_abutPvSw m_abutEfLrfd m_abutEfAsd m_gammaAbutmentFill m_phiAbutmentFill m_waterHw1 m_waterHw2 "
        "m_gammaWater m_trafficSurcharge m_gammaImpact"},
    {4479, 20, D, 16, "for t=0..4 (for j=0..3 (m_strapFStarCi[t][j]))"},
    {4499, 5, D, 16, "m_pga2020 m_fpga2020 m_allowDisplacement2020 m_frontBenchBs m_frontSlopeAngle"},
    {4504, 5, D, 16, "m_typeTlot[0..4]"},
    {4509, 6, D, 16,
        "m_rfPulloutMetalStatic m_rfPulloutMetalSeismic m_facingModulusE m_facingThicknessB m_facingHeff "
        "m_sGlobal"},
    {4515, 41, D, 16, ""},
    {4556, 4, D, 16, "m_allowDisplacementFhwa m_allowDisplacementAashto m_allowDisplacement2007 m_runDepthOffset"},
    {4560, 14, D, 16, "m_barrierResistFactors[0..6] m_flexPostResistFactors[0..6]"},
    {4574, 4, D, 16, "m_abutDSw m_abutEf m_userKa m_userKae"},
    {4578, 18, D, 16, ""},
    {4596, 10, D, 16, "m_strapDepthZ[0..4][0..1]"},
    {4606, 2, D, 16, "m_lfLsSeismic m_lfEsSeismic"},
    {4608, 48, D, 16, ""},
    {4656, 1, S, 17, "m_lastDatabaseName"},
    {4657, 10, D, 18, "m_geosynJ2[0..4] m_geosynEpsMax[0..4]"},
    {4667, 3, D, 18, "m_gammaPEVsf m_phiSf m_phiFs"},
    {4670, 25, D, 19,
        "for p=0..4 (m_connSigma2020[0][p] m_connSigma2020[1][p] m_connSigma2020[2][p] m_connSigma2020[3][p] "
        "m_connSigma2020[4][p])"},
    {4695, 25, D, 19,
        "for p=0..4 (m_connSigma2020[5][p] m_connSigma2020[6][p] m_connSigma2020[7][p] m_connSigma2020[8][p] "
        "m_connSigma2020[9][p])"},
    {4720, 7, D, 20, "for i=0..6 (m_krKaMetalGrid[i])"},
    {4727, 7, D, 20, "for i=0..6 (m_krKaMetalStrip[i])"},
    {4734, 7, D, 20, "for i=0..6 (m_krKaGeosynthetic[i])"},
    {4741, 100, D, 21, "for i=0..99 (m_layerUserFstar[i])"},
    {4841, 100, D, 22, "for i=0..99 (m_layerRcInput[i])"},
};

// One item as kRuns demands it, ready to be compared with the LayoutItem at the same index.
struct ExpectedItem {
    // The full element name with every index as a number, such as "m_metalTypeFS[1][4]", since the
    // test compares it as plain text with the name in the layout. Empty for a spare slot.
    std::string field;
    // I, D or S once the run is expanded; Field reports an item that still has M.
    char type;
};

// Expands the fields of a run into its items, in stored order.
class RunExpander {
public:
    // Splits the string at white space and then takes the parentheses off the edges of each word,
    // so that List can work on whole tokens. "(m_horizPh[i]" becomes "(" and "m_horizPh[i]", and
    // "m_connCRcrValue[t][p]))" becomes the name and two ")". Parentheses have to be written
    // against a name or a "for", as they are in kRuns: a word made only of parentheses would also
    // leave an empty token, which would count as a field.
    RunExpander(const char* fields, char type) : m_type(type)
    {
        std::istringstream words(fields);
        for (std::string word; words >> word;) {
            // The half-open range [begin, end) shrinks from both sides until it covers the bare
            // word. Brackets inside the word, as in "m_a[i]", are left alone because only the
            // edges are looked at.
            std::size_t begin = 0, end = word.size();
            for (; begin < end && word[begin] == '('; ++begin) m_tokens.emplace_back("(");
            // The closing parentheses are found before the name is stored but belong after it, so
            // they are counted here and added once the name is in the list.
            std::size_t closing = 0;
            for (; end > begin && word[end - 1] == ')'; --end) ++closing;
            m_tokens.push_back(word.substr(begin, end - begin));
            m_tokens.insert(m_tokens.end(), closing, ")");
        }
    }

    // Good for one call per object, because m_at is not set back and a second call would find no
    // tokens left. The first test builds a new expander for each named run.
    std::vector<ExpectedItem> Expand()
    {
        std::vector<ExpectedItem> items;
        List(items);
        // List stops at a ")" that no loop of its own has opened. At the top level that leaves
        // m_at short of the end, so a surplus ")" shows up here instead of silently cutting off
        // the rest of the run.
        EXPECT_EQ(m_at, m_tokens.size()) << "unbalanced loop";
        return items;
    }

private:
    // Reads fields and loops from m_at up to the end of the tokens or to a ")", which it leaves
    // for the caller to consume. The same method therefore serves the whole run and, by calling
    // itself, the body of a loop at any depth. In the run at 4033 each of the 5 passes over t adds
    // one field and then 5 passes of 4 fields over r, which makes 5 * (1 + 20) = 105 items.
    void List(std::vector<ExpectedItem>& out)
    {
        while (m_at < m_tokens.size() && m_tokens[m_at] != ")") {
            const std::string token = m_tokens[m_at++];
            if (token != "for") {
                Field(token, out);
                continue;
            }
            // "i=0..99", then "(" the body ")".
            const std::string loop = m_tokens[m_at++];
            // The header is taken apart by position: one letter, one "=", then the range. "t=0..4"
            // gives 't' and "0..4", so a loop variable must be a single letter with no spaces
            // around the "=".
            const char var = loop[0];
            const auto [from, to] = Range(loop.substr(2));
            EXPECT_EQ(m_tokens[m_at++], "(");
            // Remembers the first token of the body, because the body is read again from the
            // tokens on each pass and not stored in expanded form.
            const std::size_t body = m_at;
            for (int v = from; v <= to; ++v) {
                // Set before the body is read, since Field looks up the current value there.
                // Nested loops share this map, so an inner loop needs a letter different from that
                // of the loop around it.
                m_vars[var] = v;
                // Goes back to the start of the body. After the last pass m_at is left on the
                // closing ")", which is what the check below the loop consumes.
                m_at = body;
                List(out);
            }
            // Also catches a range written backwards: the body would then not be read at all, and
            // m_at would still point at its first token and not at the ")".
            EXPECT_EQ(m_tokens[m_at++], ")");
        }
    }

    // "m_a", "m_a[3]", "m_a[i]", "m_a[0..4]", "m_a[0..1][0..4]", with ":D" in mixed runs.
    void Field(std::string token, std::vector<ExpectedItem>& out)
    {
        // Starts with the type of the run; a suffix replaces it for this one field only.
        char type = m_type;
        // The suffix is cut off before the indexes are read, so that it does not become part of
        // the name. "m_globalExitGridNy[e]:I" gives the type 'I' and leaves
        // "m_globalExitGridNy[e]". The token is passed by value and can be shortened here.
        if (const std::size_t colon = token.find(':'); colon != std::string::npos) {
            type = token[colon + 1];
            token.resize(colon);
        }
        // For a name without brackets find returns npos. The base is then the whole token, the
        // loop below does not run, and Elements adds exactly one item.
        const std::size_t open = token.find('[');
        const std::string base = token.substr(0, open);
        // One inclusive range per pair of brackets, from left to right. A single index is a range
        // whose two ends are equal, so Elements needs no special case for it.
        std::vector<std::pair<int, int>> indexes;
        // Steps from one "[" to the next. "m_connCRuSigma[t][0..4]" yields "t" and then "0..4"; in
        // the pass with t = 2 the ranges are {2, 2} and {0, 4}, which name the five elements from
        // [2][0] to [2][4].
        for (std::size_t at = open; at != std::string::npos; at = token.find('[', at + 1)) {
            const std::string index = token.substr(at + 1, token.find(']', at) - at - 1);
            // A single letter is a loop variable, while a single digit, as in
            // "m_reservedLayerText[6]", goes on to Range. The cast is needed because isalpha is
            // undefined for negative char values. Looking the letter up with at() throws if no
            // loop has set it, where operator[] would quietly use 0.
            if (index.size() == 1 && std::isalpha(static_cast<unsigned char>(index[0])))
                indexes.emplace_back(m_vars.at(index[0]), m_vars.at(index[0]));
            else
                indexes.push_back(Range(index));
        }
        // A field in an M run that lacks its suffix still has M at this point, and the message
        // names it.
        EXPECT_NE(type, M) << token << " needs its type";
        Elements(base, indexes, 0, out, type);
    }

    // Fixes the index number k and calls itself for the rest, adding the item once all indexes are
    // fixed. The last index changes fastest: "[0..1][0..4]" gives [0][0] to [0][4] and then [1][0]
    // to [1][4]. At position 541 seven such fields make the 70 items of the run.
    static void Elements(const std::string& name, const std::vector<std::pair<int, int>>& indexes, std::size_t k,
                         std::vector<ExpectedItem>& out, char type)
    {
        if (k == indexes.size()) {
            out.push_back({name, type});
            return;
        }
        for (int i = indexes[k].first; i <= indexes[k].second; ++i)
            Elements(name + "[" + std::to_string(i) + "]", indexes, k + 1, out, type);
    }

    // "3" or "0..99".
    static std::pair<int, int> Range(const std::string& text)
    {
        // Both ends are included, so "10..99" stands for 90 values; with 3 fields per pass that is
        // the 270 items at 3663. A text without dots gives the same number twice. Text that does
        // not begin with a number makes stoi throw.
        const std::size_t dots = text.find("..");
        if (dots == std::string::npos) return {std::stoi(text), std::stoi(text)};
        return {std::stoi(text.substr(0, dots)), std::stoi(text.substr(dots + 2))};
    }

    // Type of the run, used for fields without a suffix.
    char m_type;
    std::vector<std::string> m_tokens;
    // The next token to read. It is shared by all levels of List, which is how an inner call tells
    // the outer one where its body ended.
    std::size_t m_at = 0;
    // Current value of each loop variable. Entries stay after their loop has ended.
    std::map<char, int> m_vars;
};

// Turns the layout's type into the letter used in the table, so that a failed comparison prints
// two letters.
char TypeLetter(StoredType type)
{
    switch (type) {
    case StoredType::Int: return I;
    case StoredType::Double: return D;
    case StoredType::String: return S;
    }
    // Reached for a value outside the three cases. It equals none of the table's letters, so such
    // an item fails the type check.
    return '?';
}

// Expands kRuns into one flat list and compares it with DescribeProjectFile item by item. The
// table is checked against itself first, in position and length, so that a slip in one row is
// reported at that row and not as thousands of shifted items.
TEST(ProjectFileLayoutTest, EveryItemStandsInItsPlaceWithItsTypeAndVersion)
{
    // The runs, expanded item by item, each run starting where the one before ended.
    std::vector<ExpectedItem> expected;
    // Kept in step with expected: the three vectors grow by the same number of entries per run, so
    // index k means the same item in all of them.
    std::vector<int> since;
    std::vector<bool> spare;
    for (const StoredRun& run : kRuns) {
        SCOPED_TRACE(testing::Message() << "run at " << run.position);
        // Rules out gaps and overlaps between rows, and makes the index in expected equal to the
        // position in the file. It ends the test at the first wrong row, since the rows after it
        // would be off as well.
        ASSERT_EQ(run.position, static_cast<int>(expected.size()));
        std::vector<ExpectedItem> items;
        // An empty string marks the entire run as spare. Its slots have no name but still have a
        // type and a version, and both are compared like those of any other item.
        if (*run.fields == '\0')
            items.assign(run.items, ExpectedItem{"", run.type});
        else
            items = RunExpander(run.fields, run.type).Expand();
        // Finds a name left out or a wrong loop range in this row before it can shift the rows
        // that follow.
        ASSERT_EQ(static_cast<int>(items.size()), run.items);
        expected.insert(expected.end(), items.begin(), items.end());
        since.insert(since.end(), items.size(), run.since);
        spare.insert(spare.end(), items.size(), *run.fields == '\0');
    }
    // The last run starts at 4841 and has 100 items. Appending a run changes this number and the
    // totals in the next test.
    ASSERT_EQ(expected.size(), 4941u);

    const std::vector<LayoutItem> items = DescribeProjectFile();
    // Has to stop the test on a difference, because the loop below uses the size of items to index
    // the three expected vectors.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "item " << k << " (" << expected[k].field << ")");
        EXPECT_EQ(items[k].position, static_cast<int>(k));
        EXPECT_EQ(items[k].field, expected[k].field);
        EXPECT_EQ(TypeLetter(items[k].type), expected[k].type);
        EXPECT_EQ(items[k].sinceVersion, since[k]);
        EXPECT_EQ(items[k].spare, spare[k]);
    }
}

// Counts only what DescribeProjectFile returns and does not use kRuns, so a mistake made in both
// the table and the layout can still show up here. The three type counts add up to the full
// length: 132 + 1273 + 3536 = 4941.
TEST(ProjectFileLayoutTest, TotalsOfTheFormat)
{
    std::map<int, int> itemsSince;
    int strings = 0, ints = 0, doubles = 0, spares = 0;
    for (const LayoutItem& item : DescribeProjectFile()) {
        ++itemsSince[item.sinceVersion];
        // Each comparison adds 1 or 0, so an item is counted under one type at most.
        strings += item.type == StoredType::String;
        ints += item.type == StoredType::Int;
        doubles += item.type == StoredType::Double;
        spares += item.spare;
    }
    EXPECT_EQ(strings, 132);
    EXPECT_EQ(ints, 1273);
    EXPECT_EQ(doubles, 3536);
    // 4 * 1273 = 5092 for the integers and 8 * 3536 = 28288 for the doubles. Strings are left out
    // of this sum.
    EXPECT_EQ(4 * ints + 8 * doubles, 33380); // bytes of the numbers
    // The five runs with an empty field string, in file order: two of integers and three of
    // doubles, 273 slots together.
    EXPECT_EQ(spares, 71 + 95 + 41 + 18 + 48);

    // Header (18 items in every version, the label from 15), main block
    // and groups 11 to 22.
    const std::map<int, int> expected = {{0, 18},  {15, 1 + 29}, {10, 3914}, {11, 100}, {12, 128}, {13, 2},  {14, 1},
                                         {16, 463}, {17, 1},     {18, 13},   {19, 50},  {20, 21},  {21, 100}, {22, 100}};
    // Comparing whole maps also catches an item with a version that is not listed, which a check
    // of each listed version would miss.
    EXPECT_EQ(itemsSince, expected);
}

// Looks the layout up by name where the first test goes by position. It pins down that a name may
// occur more than once, so code that searches for a field by name has to allow for several
// positions.
TEST(ProjectFileLayoutTest, FieldsStoredTwiceAndTheSplitProductNames)
{
    // A multimap, since a plain map would keep only one position of a repeated field. Entries with
    // equal keys stay in the order of insertion, so positions come out in the order in which the
    // layout lists them.
    std::multimap<std::string, int> positions;
    for (const LayoutItem& item : DescribeProjectFile())
        if (!item.spare) positions.emplace(item.field, item.position);
    // Returns every position of a field, or an empty vector for a name the layout does not hold.
    // The last check relies on the empty result: "m_layerRcInput[100]" has no position because the
    // run at 4841 ends with index 99.
    const auto at = [&](const std::string& field) {
        std::vector<int> found;
        for (auto [it, end] = positions.equal_range(field); it != end; ++it) found.push_back(it->second);
        return found;
    };
    // Position 423 belongs to the run of all five elements, while 2100 holds element 0 again on
    // its own. The extra parentheses around the vector keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(at("m_geosynFs[0]"), (std::vector<int>{423, 2100}));
    EXPECT_EQ(at("m_geosynPolymer[0]"), (std::vector<int>{429, 2101}));
    EXPECT_EQ(at("m_geosynAuxA[0]"), (std::vector<int>{460, 2108}));
    // Both places use the same name, even though the one at 515 stands among fields whose names
    // end in Anl.
    EXPECT_EQ(at("m_allowableStrengthInputAny"), (std::vector<int>{459, 515}));
    // Names 1 to 4, the CRult/CRcr switch, name 5.
    EXPECT_EQ(at("m_reinfProductName[3]"), std::vector<int>{3645});
    // A vector with one entry also states that the field is stored only once.
    EXPECT_EQ(at("m_useConnectionCRultCRcr"), std::vector<int>{3646});
    EXPECT_EQ(at("m_reinfProductName[4]"), std::vector<int>{3647});
    // Fields a save leaves out.
    for (const char* unsaved : {"m_documentPath", "m_targetFsConnection", "m_layerCRu[0][0]", "m_seismicEoLSlidingLrfd",
                                "m_globalExitOwnGrid[0]", "m_layerRcInput[100]", "m_hideDialogIds"})
        EXPECT_TRUE(at(unsaved).empty()) << unsaved;
}

} // namespace
