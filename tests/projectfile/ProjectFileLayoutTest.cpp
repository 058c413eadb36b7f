// The layout of a version-23 project file: where each run of fields
// starts, how many items it has and of which type, what each version
// holds, and the totals of the format.

#include "projectfile/ProjectFileLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using kolv::file::DescribeProjectFile;
using kolv::file::LayoutItem;
using kolv::file::StoredType;

constexpr char I = 'I', D = 'D', S = 'S', M = 'M', A = 'A'; // M: ints and doubles, A: all three

struct StoredRun {
    int position;
    int items;
    char type;
    const char* first; // "" for spare slots
};

// Every run of the header, the main block and the version groups.
const StoredRun kRuns[] = {
        {0, 17, S, "m_companyName"},
        {17, 1, I, "m_fileVersionRead"},
        {18, 1, S, "m_fileUpdateLabel"},
        {19, 2, I, "m_unitSystem"},
        {21, 3, D, "m_fsPullout"},
        {24, 2, I, "m_foundationMaterial"},
        {26, 5, D, "m_eLLimitRock"},
        {31, 2, I, "m_geometryKind"},
        {33, 6, D, "m_abutH"},
        {39, 6, I, "m_abutLivePercent"},
        {45, 23, D, "m_abutD"},
        {68, 5, I, "m_superLivePercent"},
        {73, 6, D, "m_trapH"},
        {79, 6, I, "m_trapLivePercent"},
        {85, 5, D, "m_trapClusterMinLength[0]"},
        {90, 4, D, "m_trapClusterBottom[0]"},
        {94, 7, D, "m_b2bReinfLength"},
        {101, 5, I, "m_b2bLivePercent"},
        {106, 8, D, "m_b2bDistanceW"},
        {114, 5, I, "m_livePercent"},
        {119, 21, D, "m_stripB[0]"},
        {140, 1, I, "m_stripLoadMode"},
        {141, 18, D, "m_isoL[0]"},
        {159, 2, D, "m_pointD"},
        {161, 6, D, "m_horizPh[0]"},
        {167, 1, D, "m_embedment"},
        {168, 1, I, "m_frontSlopeKind"},
        {169, 2, D, "m_frontSlopeHs"},
        {171, 3, I, "m_reinforcementKind"},
        {174, 3, D, "m_minLe"},
        {177, 1, I, "m_steelStripSurface"},
        {178, 1, D, "m_uniformityCu"},
        {179, 10, D, "m_matThicknessT[0]"},
        {189, 27, D, "m_metalD1"},
        {216, 200, D, "m_geosynAlpha[0]"},
        {416, 3, D, "m_optimalSpacingD1"},
        {419, 1, I, "m_uniformLayerCount"},
        {420, 2, D, "m_uniformSpacing"},
        {422, 1, I, "m_uniformSpacingBy"},
        {423, 5, D, "m_geosynFs[0]"},
        {428, 1, I, "m_interactionValueSource"},
        {429, 5, S, "m_geosynPolymer[0]"},
        {434, 25, D, "m_geosynRFc[0]"},
        {459, 1, I, "m_allowableStrengthInputAny"},
        {460, 25, D, "m_geosynAuxA[0]"},
        {485, 5, S, "m_geosynPolymerAnl[0]"},
        {490, 25, D, "m_geosynRFcAnl[0]"},
        {515, 1, I, "m_allowableStrengthInputAny"},
        {516, 25, D, "m_geosynAuxAAnl[0]"},
        {541, 70, D, "m_metalTypeFS[0][0]"},
        {611, 25, D, "m_connRFd[0]"},
        {636, 1, I, "m_connSeismicPulloutPercent"},
        {637, 1, D, "m_connSpare"},
        {638, 1, I, "m_allowableStrengthInput"},
        {639, 5, D, "m_connCRu[0]"},
        {644, 1, I, "m_metalConnLastType"},
        {645, 10, D, "m_metalConnCRu[0]"},
        {655, 1, I, "m_metalConnLastTypeAnl"},
        {656, 20, D, "m_metalConnCRuAnl[0]"},
        {676, 1, I, "m_connSeismicPulloutPercentAnl"},
        {677, 1, D, "m_connSpareAnl"},
        {678, 1, I, "m_allowableStrengthInputAnl"},
        {679, 5, D, "m_connCRuAnl[0]"},
        {684, 28, I, "m_krKaStepsGeo[0]"},
        {712, 1, D, "m_deltaFacing"},
        {713, 1, I, "m_kaMethod"},
        {714, 200, M, "m_geoLayerElevation[0]"},
        {914, 2, I, "m_productDatabaseUsed"},
        {916, 300, M, "m_geoLayerElevationAnl[0]"},
        {1216, 3, I, "m_geoLayoutSpareAnl"},
        {1219, 300, M, "m_metalLayerElevation[0]"},
        {1519, 2, I, "m_metalLayoutSpare"},
        {1521, 400, M, "m_metalLayerElevationAnl[0]"},
        {1921, 4, I, "m_metalLayoutSpareAnl"},
        {1925, 2, D, "m_globalMaxHorzDistMH"},
        {1927, 1, I, "m_phreaticSpecified"},
        {1928, 22, D, "m_stratum1X[0]"},
        {1950, 2, D, "m_terrainToeX"},
        {1952, 2, I, "m_stratum1Spare[0]"},
        {1954, 3, D, "m_stratum1Gamma"},
        {1957, 22, D, "m_stratum2X[0]"},
        {1979, 2, I, "m_stratum2Spare[0]"},
        {1981, 3, D, "m_stratum2Gamma"},
        {1984, 22, D, "m_stratum3X[0]"},
        {2006, 2, I, "m_stratum3Spare[0]"},
        {2008, 3, D, "m_stratum3Gamma"},
        {2011, 22, D, "m_stratum4X[0]"},
        {2033, 2, I, "m_stratum4Spare[0]"},
        {2035, 3, D, "m_stratum4Gamma"},
        {2038, 22, D, "m_stratum5X[0]"},
        {2060, 2, I, "m_stratum5Spare[0]"},
        {2062, 3, D, "m_stratum5Gamma"},
        {2065, 22, D, "m_waterLineX[0]"},
        {2087, 2, I, "m_waterLineSpare[0]"},
        {2089, 2, I, "m_facingType"},
        {2091, 5, D, "m_reservedFactors[0]"},
        {2096, 4, I, "m_geoLastType"},
        {2100, 1, D, "m_geosynFs[0]"},
        {2101, 1, S, "m_geosynPolymer[0]"},
        {2102, 5, D, "m_connRFdLongTerm[0]"},
        {2107, 1, I, "m_connSeismicRsPercent"},
        {2108, 1, D, "m_geosynAuxA[0]"},
        {2109, 4, D, "m_singleTypeAuxB"},
        {2113, 10, D, "m_fullHeightToTmax[0]"},
        {2123, 1, I, "m_loadsNearFace"},
        {2124, 15, D, "m_otherFacingToTmax[0]"},
        {2139, 7, D, "m_blockHeightHu"},
        {2146, 1, I, "m_connTableLastType"},
        {2147, 100, D, "m_connCRuSigma[0][0]"},
        {2247, 1, I, "m_connTableLastTypeAnl"},
        {2248, 100, D, "m_connCRuSigmaAnl[0][0]"},
        {2348, 1, I, "m_loadsNearFaceAnl"},
        {2349, 15, D, "m_otherFacingToTmaxAnl[0]"},
        {2364, 7, D, "m_gammaReinforced"},
        {2371, 1, I, "m_foundationWaterOption"},
        {2372, 8, D, "m_qultStatic"},
        {2380, 1, I, "m_seismicNotApplicable"},
        {2381, 3, D, "m_seismicEoLSliding"},
        {2384, 1, I, "m_rorZoneChanged"},
        {2385, 10, D, "m_rorZoneY[0]"},
        {2395, 10, D, "m_rorZoneYTrapezoidal[0]"},
        {2405, 1, D, "m_rorDefaultExtent"},
        {2406, 2, I, "m_terrainToePoint"},
        {2408, 2, D, "m_reservedGlobalA"},
        {2410, 1, I, "m_reservedGlobalC"},
        {2411, 1, D, "m_externalDelta"},
        {2412, 1, I, "m_externalDeltaUserSpecified"},
        {2413, 4, D, "m_globalGridX1"},
        {2417, 2, I, "m_globalGridNy"},
        {2419, 612, M, "m_globalExitGridCorners[0][0]"},
        {3031, 4, D, "m_deepGridX1"},
        {3035, 2, I, "m_deepGridNy"},
        {3037, 600, M, "m_deepPointGridX1[0]"},
        {3637, 2, D, "m_deepXpInitial"},
        {3639, 1, I, "m_deepNp"},
        {3640, 1, D, "m_globalSoilRF"},
        {3641, 1, I, "m_globalMethod"},
        {3642, 4, S, "m_reinfProductName[0]"},
        {3646, 1, I, "m_useConnectionCRultCRcr"},
        {3647, 1, S, "m_reinfProductName[4]"},
        {3648, 1, D, "m_newLayerSpacing"},
        {3649, 1, I, "m_unitLabelVariant"},
        {3650, 1, S, "m_reservedTextB"},
        {3651, 1, D, "m_newLayerLength"},
        {3652, 1, I, "m_ncmaActive"},
        {3653, 1, S, "m_reservedLayerText[6]"},
        {3654, 1, D, "m_newLayerHorzSpacing"},
        {3655, 1, I, "m_newLayerType"},
        {3656, 1, S, "m_reservedLayerText[7]"},
        {3657, 1, D, "m_reservedLayerValue[8]"},
        {3658, 1, I, "m_reservedLayerFlag[8]"},
        {3659, 1, S, "m_reservedLayerText[8]"},
        {3660, 1, D, "m_reservedLayerValue[9]"},
        {3661, 1, I, "m_reservedLayerFlag[9]"},
        {3662, 1, S, "m_reservedLayerText[9]"},
        {3663, 270, A, "m_reservedLayerValue[10]"},
        {3933, 100, D, "m_connCRultSigma[0][0]"},
        {4033, 105, D, "m_ncmaReserved5[0]"},
        {4138, 20, D, "m_ncmaBulgUltNormalLoad[0]"},
        {4158, 3, D, "m_ncmaReserved"},
        {4161, 1, S, "m_logoBitmapPath"},
        {4162, 1, I, "m_printLogo"},
        {4163, 1, I, "m_globalSeismicCoefChoice"},
        {4164, 1, S, "m_reservedTextA"},
        {4165, 1, I, "m_reservedFlag"},
        {4166, 20, I, "m_reservedFlagsLoaded[0]"},
        {4186, 3, D, "m_reqFsStrength"},
        {4189, 3, D, "m_reservedFs3[0]"},
        {4192, 1, I, "m_designMethod"},
        {4193, 35, D, "m_reqFsBulgFailure"},
        {4228, 1, I, "m_foundationMaterialLrfd"},
        {4229, 7, D, "m_eLLimitRockLrfd"},
        {4236, 20, I, "m_printSection[0]"},
        {4256, 29, I, "m_externalKhOption"},
        {4285, 71, I, ""},
        {4356, 5, I, "m_barrierRuptureAtConnection"},
        {4361, 95, I, ""},
        {4456, 5, D, "m_lfEsStatic"},
        {4461, 8, D, "m_barrierRuptureLoad[0]"},
        {4469, 10, D, "m_abutPvSw"},
        {4479, 20, D, "m_strapFStarCi[0][0]"},
        {4499, 5, D, "m_pga2020"},
        {4504, 5, D, "m_typeTlot[0]"},
        {4509, 6, D, "m_rfPulloutMetalStatic"},
        {4515, 41, D, ""},
        {4556, 4, D, "m_allowDisplacementFhwa"},
        {4560, 14, D, "m_barrierResistFactors[0]"},
        {4574, 4, D, "m_abutDSw"},
        {4578, 18, D, ""},
        {4596, 10, D, "m_strapDepthZ[0][0]"},
        {4606, 2, D, "m_lfLsSeismic"},
        {4608, 48, D, ""},
        {4656, 1, S, "m_lastDatabaseName"},
        {4657, 10, D, "m_geosynJ2[0]"},
        {4667, 3, D, "m_gammaPEVsf"},
        {4670, 25, D, "m_connSigma2020[0][0]"},
        {4695, 25, D, "m_connSigma2020[5][0]"},
        {4720, 7, D, "m_krKaMetalGrid[0]"},
        {4727, 7, D, "m_krKaMetalStrip[0]"},
        {4734, 7, D, "m_krKaGeosynthetic[0]"},
        {4741, 100, D, "m_layerUserFstar[0]"},
        {4841, 100, D, "m_layerRcInput[0]"},
};

TEST(ProjectFileLayoutTest, EveryRunStartsAtItsPositionWithItsTypeAndLength)
{
    const std::vector<LayoutItem> items = DescribeProjectFile();
    ASSERT_EQ(items.size(), 4941u);
    int expectedNext = 0;
    for (const StoredRun& run : kRuns) {
        SCOPED_TRACE(testing::Message() << "run at " << run.position << " (" << run.first << ")");
        // The runs follow each other with no gap.
        EXPECT_EQ(run.position, expectedNext);
        expectedNext = run.position + run.items;
        ASSERT_LE(expectedNext, static_cast<int>(items.size()));
        EXPECT_EQ(items[run.position].field, run.first);
        for (int k = run.position; k < expectedNext; ++k) {
            const StoredType type = items[k].type;
            switch (run.type) {
            case 'I': EXPECT_EQ(type, StoredType::Int) << items[k].field; break;
            case 'D': EXPECT_EQ(type, StoredType::Double) << items[k].field; break;
            case 'S': EXPECT_EQ(type, StoredType::String) << items[k].field; break;
            case 'M': EXPECT_NE(type, StoredType::String) << items[k].field; break;
            default: break;
            }
            EXPECT_EQ(items[k].spare, *run.first == '\0') << k;
        }
    }
    EXPECT_EQ(expectedNext, 4941);
}

TEST(ProjectFileLayoutTest, TotalsOfTheFormat)
{
    std::map<int, int> itemsSince;
    int strings = 0, ints = 0, doubles = 0, spares = 0;
    for (const LayoutItem& item : DescribeProjectFile()) {
        ++itemsSince[item.sinceVersion];
        strings += item.type == StoredType::String;
        ints += item.type == StoredType::Int;
        doubles += item.type == StoredType::Double;
        spares += item.spare;
    }
    EXPECT_EQ(strings, 132);
    EXPECT_EQ(ints, 1273);
    EXPECT_EQ(doubles, 3536);
    EXPECT_EQ(4 * ints + 8 * doubles, 33380); // bytes of the numbers
    EXPECT_EQ(spares, 71 + 95 + 41 + 18 + 48);

    // Header (18 items in every version, the label from 15), main block
    // and groups 11 to 22.
    const std::map<int, int> expected = {{0, 18},  {15, 1 + 29}, {10, 3914}, {11, 100}, {12, 128}, {13, 2},  {14, 1},
                                         {16, 463}, {17, 1},     {18, 13},   {19, 50},  {20, 21},  {21, 100}, {22, 100}};
    EXPECT_EQ(itemsSince, expected);
}

TEST(ProjectFileLayoutTest, FieldsStoredTwiceAndTheSplitProductNames)
{
    std::multimap<std::string, int> positions;
    for (const LayoutItem& item : DescribeProjectFile())
        if (!item.spare) positions.emplace(item.field, item.position);
    const auto at = [&](const std::string& field) {
        std::vector<int> found;
        for (auto [it, end] = positions.equal_range(field); it != end; ++it) found.push_back(it->second);
        return found;
    };
    EXPECT_EQ(at("m_geosynFs[0]"), (std::vector<int>{423, 2100}));
    EXPECT_EQ(at("m_geosynPolymer[0]"), (std::vector<int>{429, 2101}));
    EXPECT_EQ(at("m_geosynAuxA[0]"), (std::vector<int>{460, 2108}));
    EXPECT_EQ(at("m_allowableStrengthInputAny"), (std::vector<int>{459, 515}));
    // Names 1 to 4, the CRult/CRcr switch, name 5.
    EXPECT_EQ(at("m_reinfProductName[3]"), std::vector<int>{3645});
    EXPECT_EQ(at("m_useConnectionCRultCRcr"), std::vector<int>{3646});
    EXPECT_EQ(at("m_reinfProductName[4]"), std::vector<int>{3647});
    // Fields a save leaves out.
    for (const char* unsaved : {"m_documentPath", "m_targetFsConnection", "m_layerCRu[0][0]", "m_seismicEoLSlidingLrfd",
                                "m_globalExitOwnGrid[0]", "m_layerRcInput[100]", "m_hideDialogIds"})
        EXPECT_TRUE(at(unsaved).empty()) << unsaved;
}

} // namespace
