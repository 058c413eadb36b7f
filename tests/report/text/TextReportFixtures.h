/*
 * Fills a CQzApp with complete sets of inputs and results, so that the text report can be built
 * without running an analysis. The functions build on one another: the geogrid wall is the base,
 * its seismic form switches one flag, the geotextile wall starts from the seismic form, the metal
 * mats start from the base and the ribbed strips from the mats. Each calls its predecessor first
 * and then overwrites what differs, so a change to the base reaches every wall. Nothing is reset
 * here: a field that no function assigns keeps the value the caller's object had.
 */
#pragma once
// Small walls for the text report, as an ANALYSIS run and the results
// screen leave them in the design state. The report prints stored values
// times their display factor; what it computes itself is worked by hand in
// the comments (La, Le, e/L, the seismic CRs, Kh, the circles).

#include "state/CQzApp.h"
#include "state/Codes.h"

namespace report::text::test {

// Two geogrid layers (type 1 and 2) in a 3.0 m simple wall, E = 0.5 m,
// AASHTO 98 (Fs wording), modular blocks, static only, SI.
//   layer 1: z = 0.5 m, L = 3.0 m, failure x 1.2, face x 0  -> La 1.20, Le 1.80
//   layer 2: z = 2.0 m, L = 3.0 m, failure x 0.6, face x 0  -> La 0.60, Le 2.40
//   bearing: e = 0.15 m over L = 3.0 m                        -> e/L 0.050
inline void GeogridOnBlocks(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    // Static only, yet the seismic inputs and results are filled in below as well, so a seismic
    // wall needs just this flag changed.
    a.m_seismicNotApplicable = 1;
    a.m_unitSystem = UNITS_SI;
    a.m_unitLabelVariant = UNIT_LABELS_WESTERN;

    // The save tests expect the proposed file name "Small wall.txt", which is made from this
    // title.
    a.m_projectTitle = "Small wall";
    a.m_projectNumber = "P-17";
    a.m_projectNumberSuffix = "B";
    a.m_projectClient = "County roads";
    a.m_projectDesigner = "J. Doe";
    a.m_projectStation = "12+50";
    a.m_projectDescription = "Two layers";
    a.m_projectDateTime = "12/14/2026 09:30";
    a.m_companyName = "Walls Ltd";
    a.m_companyStreet = "1 Main St";
    a.m_companyStreet2 = "";
    a.m_companyCity = "Springfield";
    a.m_companyState = "ST";
    a.m_companyZip = "12345";
    a.m_companyPhone = "555-0100";
    a.m_companyFax = "555-0101";
    a.m_companyEmail = "info@walls.example";
    a.m_documentPath = "/home/user/small.ZIRk";

    a.m_gammaReinforced = 19.0;
    a.m_gammaRetained = 18.0;
    a.m_gammaFoundation = 20.0;
    a.m_phiReinforced = 34.0;
    a.m_phiRetained = 30.0;
    a.m_phiFoundation = 28.0;
    a.m_cFoundation = 5.0;
    a.m_foundationWaterOption = FOUNDATION_WATER_NO_EFFECT;
    a.m_kaMethod = KA_DEMO82;
    a.m_externalDeltaUserSpecified = 0;
    // Stored, not computed from the angles above, so they must be changed together: tan²(45 -
    // 34/2) = 0.2827 for the reinforced soil and tan²(45 - 30/2) = 0.3333 for the retained soil.
    // The 62.0 below is 45 + 34/2.
    a.m_kaInternal = 0.2827;
    a.m_kaExternal = 0.3333;
    a.m_ksii = 62.0;
    a.m_bearingNc = 25.80;
    a.m_bearingNgamma = 16.72;
    a.m_kaRootTerm = 0.5;
    a.m_seismicA = 0.2;
    a.m_kae = 0.4512;
    a.m_kaeZero = 0.3333;
    // The difference of the two values above, 0.4512 - 0.3333.
    a.m_dKae = 0.1179;
    a.m_seismicFstarPercent = 80.0;

    // Index of the last type in use, counted from 0: 1 means types 1 and 2.
    a.m_geoLastTypeAnl = 1;
    // All five types get values, though the two layers use only types 1 and 2; Tult runs 50, 60,
    // 70, 80, 90.
    for (int k = 0; k < 5; ++k) {
        a.m_geosynTultAnl[k] = 50.0 + 10.0 * k;
        a.m_geosynRFdAnl[k] = 1.1;
        a.m_geosynRFidAnl[k] = 1.25;
        a.m_geosynRFcAnl[k] = 2.6;
        a.m_geosynRcAnl[k] = 1.0;
        a.m_geosynRhoAnl[k] = 22.5;
        a.m_geosynFStarCoefAnl[k] = 0.8;
        a.m_geosynAlphaAnl[k] = 0.8;
    }
    for (int z = 0; z < 7; ++z) a.m_krKaGeosynthetic[z] = 1.0;

    a.m_blockDepthWu = 0.3;
    a.m_blockHeightHu = 0.2;
    a.m_blockGu = 0.15;
    a.m_blockUnitWeight = 22.0;
    for (int i = 0; i < 5; ++i) a.m_otherFacingToTmaxAnl[i] = 1.0 - 0.1 * i;
    a.m_connTableLastTypeAnl = 1;
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < 5; ++p) {
            // Each curve has two given points, CRu 0.6 at 50 and 0.7 at 100, CRs 0.5 and 0.6 at
            // the same loads. The other three carry 1e7 and 0, which keeps the loads in ascending
            // order.
            const bool given = p < 2;
            a.m_connCRuSigmaAnl[t][p] = given ? 50.0 + 50.0 * p : 1e7;
            a.m_connCRuValueAnl[t][p] = given ? 0.6 + 0.1 * p : 0.0;
            a.m_connCRsSigmaAnl[t][p] = given ? 50.0 + 50.0 * p : 1e7;
            a.m_connCRsValueAnl[t][p] = given ? 0.5 + 0.1 * p : 0.0;
        }
    for (int k = 0; k < 5; ++k) {
        a.m_connRFdAnl[k] = 1.1;
        a.m_connRFcAnl[k] = 2.0;
        a.m_connCRuAnl[k] = 0.9;
        a.m_connRFdLongTerm[k] = 1.2;
        a.m_metalConnCRuAnl[k] = 1.0;
    }
    a.m_connSeismicPulloutPercentAnl = 80;
    a.m_connSeismicRsPercent = 90;

    a.m_embedment = 0.5;
    a.m_wallHeight = 3.0;
    a.m_runBatter = 2.0;
    a.m_runBackslopeAngle = 0.0;
    a.m_runSlopeAngleKa = 0.0;
    a.m_backslopeRise = 0.0;
    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 0.0;

    a.m_layoutLayerCount = 2;
    const double z[2] = {0.5, 2.0}, failure[2] = {1.2, 0.6};
    // Layer types and lengths go into the geosynthetic and the metal arrays, so the metal walls
    // inherit the same layout.
    for (int i = 0; i < 2; ++i) {
        a.m_layoutElevation[i] = z[i];
        a.m_geoLayerTypeAnl[i] = i + 1;
        a.m_geoLayerLengthAnl[i] = 3.0;
        a.m_metalLayerTypeAnl[i] = i + 1;
        a.m_metalLayerLengthAnl[i] = 3.0;
        a.m_layoutLength[i] = 3.0;
        a.m_layerFailureX[i] = failure[i];
        a.m_layerFaceX[i] = 0.0;
        a.m_layerTavailable[i] = 15.5 + i;
        a.m_tmaxAnalysis[i] = 8.25 - 2.0 * i;
        a.m_tmdAnalysis[i] = 1.5;
        // Layer 1 is the quotient 15.5 / 8.25 = 1.879. Layer 2 is simply 1 more, here and in the
        // other ratios written with + i, so expected values must come from the stored ratio and
        // not from a new division.
        a.m_intRatioStatic[i] = 1.879 + i;
        a.m_intRatioFactored[i] = 1.5 + i;
        a.m_strengthCdrSeismicAnalysis[i] = 1.6 + i;
        a.m_layerRc[i] = 1.0;
        a.m_layerSh[i] = 0.0;
        a.m_tmaxPulloutAnalysis[i] = 7.0 - i;
        a.m_tmaxPulloutAnalysisSeis[i] = 8.0 - i;
        a.m_tmdPulloutAnalysis[i] = 1.2;
        a.m_pulloutPrStatic[i] = 20.5 + 5.0 * i;
        // 80 % of the static resistance in both layers, 16.4 of 20.5 and 20.4 of 25.5, in step
        // with m_seismicFstarPercent.
        a.m_pulloutPrSeismic[i] = 16.4 + 4.0 * i;
        // For layer 1, 20.5 / 7.0 = 2.929, and in the seismic case 16.4 / 8.0 = 2.05.
        a.m_pulloutCdrStaticAnalysis[i] = 2.929 + i;
        a.m_pulloutCdrSeismicAnalysis[i] = 2.05 + i;
        a.m_sumPulloutCdrStatic[i] = 2.929 + i;
        a.m_sumPulloutCdrSeismic[i] = 2.05 + i;
        a.m_connForceAnalysis[i] = 8.0 - i;
        a.m_connForceAnalysisSeis[i] = 9.0 - i;
        a.m_connTcBreakStatic[i] = 12.3;
        a.m_connTcBreakSeismic[i] = 12.3;
        a.m_connTcPullStatic[i] = 10.1;
        // 80 % of the static 10.1, in step with m_connSeismicPulloutPercentAnl.
        a.m_connTcPullSeismic[i] = 8.08;
        a.m_connTavailStatic[i] = 15.5;
        a.m_connTavailSeismic[i] = 15.5;
        // The connection ratios of layer 1 are strength over connection force, 8.0 static and 9.0
        // seismic: 12.3 / 8.0 = 1.54, 12.3 / 9.0 = 1.37, 10.1 / 8.0 = 1.26.
        a.m_connCdrBreakStatic[i] = 1.54 + i;
        a.m_connCdrBreakSeismic[i] = 1.37 + i;
        a.m_connCdrPullStatic[i] = 1.26 + i;
        a.m_connCdrPullSeismic[i] = 0.9 + i;
        a.m_connCdrTavailStatic[i] = 1.94 + i;
        a.m_connCdrTavailSeismic[i] = 1.72 + i;
        a.m_sumConnCdrPullStatic[i] = 1.26 + i;
        a.m_sumConnCdrBreakStatic[i] = 1.54 + i;
        a.m_sumConnCdrStrengthStatic[i] = 1.94 + i;
        a.m_sumConnCdrPullSeismic[i] = 0.9 + i;
        a.m_sumConnCdrBreakSeismic[i] = 1.37 + i;
        a.m_sumConnCdrStrengthSeismic[i] = 1.72 + i;
        for (int t = 0; t < 5; ++t) {
            a.m_layerCRuAnl[t][i] = 0.65;
            a.m_layerCRsAnl[t][i] = 0.5; // seismic at 80 %: 0.40
        }
    }
    a.m_bearingQultStatic = 450.0;
    a.m_bearingQultSeismic = 400.0;
    a.m_bearingSigmaVStatic = 120.5;
    a.m_bearingSigmaVSeismic = 135.25;
    a.m_bearingEStatic = 0.15;
    a.m_bearingESeismic = 0.3;   // over 3.0 m: e/L 0.100
    a.m_bearingBaseLengthStatic = 3.0;
    a.m_bearingBaseLengthSeismic = 3.0;
    // Ultimate over applied pressure: 450.0 / 120.5 = 3.73 and 400.0 / 135.25 = 2.96. Change these
    // along with the pressures above.
    a.m_bearingFsStatic = 3.73;
    a.m_bearingFsSeismic = 2.96;
    const double sliding[3] = {1.85, 2.1, 3.4}, slidingSeismic[3] = {1.4, 1.6, 2.5};
    // The first entries agree with the bearing eccentricities over the 3.0 m base, 0.15 / 3.0 =
    // 0.05 and 0.3 / 3.0 = 0.1.
    const double ecc[3] = {0.05, 0.03, 0.01}, eccSeismic[3] = {0.1, 0.08, 0.04};
    for (int k = 0; k < 3; ++k) {
        a.m_slidingFsStatic[k] = sliding[k];
        a.m_slidingFsSeismic[k] = slidingSeismic[k];
        a.m_eccEoverLStatic[k] = ecc[k];
        a.m_eccEoverLSeismic[k] = eccSeismic[k];
    }
}

// The same wall with seismicity (A = 0.2).
inline void GeogridOnBlocksSeismic(CQzApp& a)
{
    // Has to run first, since it sets the flag to 1.
    GeogridOnBlocks(a);
    a.m_seismicNotApplicable = 0;
}

// Geotextile on full-height panels, AASHTO 2007-2010 (CDR), seismic, one type.
inline void GeotextileOnPanels(CQzApp& a)
{
    GeogridOnBlocksSeismic(a);
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOTEXTILE;
    a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    // One type only, so the last index is 0 here and in the connection table, and layer 2, given
    // type 2 by the base, must go back to type 1.
    a.m_geoLastTypeAnl = 0;
    a.m_connTableLastTypeAnl = 0;
    a.m_geoLayerTypeAnl[1] = 1;
    a.m_panelDepthWu = 0.14;
    a.m_panelGu = 0.07;
    a.m_panelUnitWeight = 23.5;
    for (int i = 0; i < 5; ++i) a.m_fullHeightToTmaxAnl[i] = 1.0;
}

// Metal mats on segmental panels, AASHTO 2007-2010 with the AASHTO pullout
// of grids (two-column K/Ka table), static only, three types.
inline void MetalMatsOnPanels(CQzApp& a)
{
    GeogridOnBlocks(a);
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_internalMethod = INTERNAL_SIMPLIFIED;
    a.m_metalGridPulloutMode = PULLOUT_AASHTO_2007_2010;
    // Three types, counted from 0; layer 2 is set to type 3 further down, so the last type is
    // really used.
    a.m_metalLastTypeAnl = 2;
    a.m_metalConnLastTypeAnl = 2;
    a.m_panelDepthWu = 0.14;
    a.m_panelGu = 0.07;
    a.m_panelUnitWeight = 23.5;
    for (int i = 0; i < 5; ++i) a.m_fullHeightToTmaxAnl[i] = 1.0;
    for (int k = 0; k < 5; ++k) {
        // The first index separates the kinds of metal reinforcement: 0 holds the mats, 1 the
        // strips that RibbedStrips fills in.
        a.m_metalTypeFyAnl[0][k] = 450.0;
        a.m_metalTypeWidthBAnl[0][k] = 300.0;
        // Four round bars of 10 mm, each π/4 * 10² = 78.54 mm².
        a.m_metalTypeAcAnl[0][k] = 4 * 78.54;
        a.m_matThicknessT[k] = 10.0;
        a.m_matBarSpacingSt[k] = 300.0;
        a.m_metalRhoTopMatsAnl[k] = 0.0;
        a.m_metalRho6mMatsAnl[k] = 0.0;
        a.m_metalFStarTopMatsAnl[k] = 20.0;
        a.m_metalFStar6mMatsAnl[k] = 10.0;
        a.m_metalAlphaAnl[k] = 1.0;
        a.m_metalConnCRuAnl[k] = 1.0;
    }
    // Falls evenly from 2.5 to 1.5 in six steps of 1/6, rounded to two decimals.
    const double krKa[7] = {2.5, 2.33, 2.17, 2.0, 1.83, 1.67, 1.5};
    for (int z = 0; z < 7; ++z) a.m_krKaMetalGrid[z] = krKa[z];
    a.m_metalLayerTypeAnl[1] = 3;
    for (int i = 0; i < 2; ++i) {
        // The coverage matches a mat 300 mm wide at 0.75 m centres: 0.3 / 0.75 = 0.4.
        a.m_layerRc[i] = 0.4;
        a.m_layerSh[i] = 0.75;
        a.m_connCdrPullStatic[i] = 1.0e6; // no pullout criterion for metal
    }
}

// Ribbed metal strips on full-height panels, NHI (CDR), seismic, one type.
inline void RibbedStrips(CQzApp& a)
{
    MetalMatsOnPanels(a);
    a.m_designMethod = METHOD_FHWA_NHI_10_024;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    a.m_seismicNotApplicable = 0;
    a.m_steelStripSurface = STEEL_STRIP_RIBBED;
    // The mats left three types and layer 2 on type 3; the last indexes and that layer's type have
    // to go back together to leave a single type.
    a.m_metalLastTypeAnl = 0;
    a.m_metalConnLastTypeAnl = 0;
    a.m_uniformityCu = 4.0;
    a.m_metalLayerTypeAnl[1] = 1;
    for (int k = 0; k < 5; ++k) {
        a.m_metalTypeFyAnl[1][k] = 450.0;
        a.m_metalTypeWidthBAnl[1][k] = 50.0;
        a.m_metalTypeAcAnl[1][k] = 146.0;
        a.m_metalRhoTopRibbedAnl[k] = 0.0;
        a.m_metalRho6mRibbedAnl[k] = 0.0;
        a.m_metalFStarTopRibbedAnl[k] = 1.7;
        // Equal to tan 34°, the friction angle of the reinforced soil set by the base wall.
        a.m_metalFStar6mRibbedAnl[k] = 0.675;
    }
    // Runs from 1.70 at z = 0 down to 1.40 at z = 6.
    for (int z = 0; z < 7; ++z) a.m_krKaMetalStrip[z] = 1.7 - z * 0.05;
}

} // namespace report::text::test
