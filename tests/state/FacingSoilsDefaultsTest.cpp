// Defaults of the facing and soils areas: every scalar, every array fill,
// and the slots where a table departs from its fill.

#include "AreaDefaultsChecks.h"

#include "state/StateFacing.h"
#include "state/StateSoils.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// Pins the default of the facing and soils records field by field, so that a changed or forgotten
// default fails under its own name. Each test builds a record over memory filled with a pattern,
// then passes named rows to ExpectScalars or ExpectArrays, which compare bit for bit. Arrays with
// one value throughout go through ExpectArrays, while those whose slots differ are checked in
// loops against local tables. The soils part also exercises the rule that derives the external
// delta from the friction angles.
TEST(FacingDefaults, Scalars)
{
    auto f = ConstructOverDirtyMemory<QzFacingState>();
    // Integer fields need the explicit double(), because a braced row does not accept a narrowing
    // conversion from a variable. A new field in the record is not noticed here by itself; it
    // needs a row of its own.
    ExpectScalars({
        {"m_defaultSpacingAnswer", double(f->m_defaultSpacingAnswer), -1},
        {"m_facingType", double(f->m_facingType), -1},
        {"m_facingTypeAnl", double(f->m_facingTypeAnl), -1},
        {"m_geoLastType", double(f->m_geoLastType), 0},
        {"m_geoLastTypeAnl", double(f->m_geoLastTypeAnl), 0},
        {"m_metalLastType", double(f->m_metalLastType), 0},
        {"m_metalLastTypeAnl", double(f->m_metalLastTypeAnl), 0},
        {"m_singleTypeAuxB", f->m_singleTypeAuxB, 66.7},
        {"m_singleTypeAuxC", f->m_singleTypeAuxC, 2.5},
        {"m_singleTypeAuxD", f->m_singleTypeAuxD, 33.3},
        {"m_singleTypeAuxE", f->m_singleTypeAuxE, 5.0},
        {"m_loadsNearFace", double(f->m_loadsNearFace), 1},
        {"m_blockHeightHu", f->m_blockHeightHu, 0.2},
        {"m_blockUnitWeight", f->m_blockUnitWeight, 24.0},
        {"m_blockDepthWu", f->m_blockDepthWu, 0.3},
        {"m_blockGu", f->m_blockGu, 0.15},
        {"m_useConnectionCRultCRcr", double(f->m_useConnectionCRultCRcr), 0},
        {"m_ignoreHingeHeight", double(f->m_ignoreHingeHeight), 0},
        {"m_panelUnitWeight", f->m_panelUnitWeight, 24.0},
        {"m_panelDepthWu", f->m_panelDepthWu, 0.4},
        {"m_panelGu", f->m_panelGu, 0.2},
        {"m_connTableLastType", double(f->m_connTableLastType), 0},
        {"m_connTableLastTypeAnl", double(f->m_connTableLastTypeAnl), 0},
        {"m_loadsNearFaceAnl", double(f->m_loadsNearFaceAnl), 1},
    });
}

// Covers the arrays that hold the same value in all their slots, and then three short ones whose
// five values differ.
TEST(FacingDefaults, ProfilesAndUniformTables)
{
    auto f = ConstructOverDirtyMemory<QzFacingState>();
    // The shape is checked as well as the values, so an array that grows or shrinks fails even if
    // its slots all hold the right number.
    const std::vector<std::size_t> five{5}, table{5, 5};
    // SlotsOf copies the values into the row, so the rows do not depend on the record afterwards.
    ExpectArrays({
        {"m_fullHeightToTmax", SlotsOf(f->m_fullHeightToTmax), five, 1.0},
        {"m_fullHeightToTmaxAnl", SlotsOf(f->m_fullHeightToTmaxAnl), five, 1.0},
        {"m_otherFacingToTmax", SlotsOf(f->m_otherFacingToTmax), five, 1.0},
        {"m_otherFacingToTmaxNearLoads", SlotsOf(f->m_otherFacingToTmaxNearLoads), five, 1.0},
        {"m_otherFacingToTmaxAnl", SlotsOf(f->m_otherFacingToTmaxAnl), five, 1.0},
        {"m_otherFacingToTmaxNearLoadsAnl", SlotsOf(f->m_otherFacingToTmaxNearLoadsAnl), five, 1.0},
        {"m_connCRuValue", SlotsOf(f->m_connCRuValue), table, 0.9},
        {"m_connCRuValueAnl", SlotsOf(f->m_connCRuValueAnl), table, 0.9},
        {"m_connCRultValue", SlotsOf(f->m_connCRultValue), table, 1.0},
    });

    const double reserved[5] = {0.6, 0.5, 1.2, 1.2, 0.6};
    // Rises from 0.723 to 1.0 in steps of about 0.07. The comparison is exact, so the defaults
    // must be these rounded figures and not interpolated ones: halfway between the ends lies
    // 0.8615, where 0.861 is expected.
    const double noLoads[5] = {0.723, 0.792, 0.861, 0.931, 1.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->m_reservedFactors[i], reserved[i]) << i;
        EXPECT_EQ(f->m_otherFacingToTmaxNoLoads[i], noLoads[i]) << i;
        // The DESIGN and the analysis arrays start from the same profile.
        EXPECT_EQ(f->m_otherFacingToTmaxNoLoadsAnl[i], noLoads[i]) << i;
    }
}

// Each test table holds the same curve for every type, but for the DESIGN
// CRs values of type #5.
TEST(FacingDefaults, ConnectionTestTablesPerType)
{
    auto f = ConstructOverDirtyMemory<QzFacingState>();
    // Fills the sigma slots after a curve's last point. The value tables have no such mark and
    // repeat their last value instead: CRcr has sigmas 0, 50 and 100 with values 0, 0.6 and 0.9,
    // and 0.9 again in the two slots left over.
    const double absent = 10000001.0; // exactly, not 10000000.0
    // One table to check: where its rows are, and the single curve that each row must hold.
    struct Table {
        const char* name;
        // Points at rows of five, so the compiler checks the number of points but not the number
        // of types; the loop below relies on there being five rows.
        const double (*slots)[5];
        double expected[5];
    };
    // The entries point into the record, which has to stay alive until the loops are done. The
    // DESIGN CRs values are left out because their rows are not all alike.
    const Table tables[] = {
        {"m_connCRuSigma", f->m_connCRuSigma, {50.0, 120.0, absent, absent, absent}},
        {"m_connCRsSigma", f->m_connCRsSigma, {0.0, 50.0, absent, absent, absent}},
        {"m_connCRuSigmaAnl", f->m_connCRuSigmaAnl, {50.0, 120.0, absent, absent, absent}},
        {"m_connCRsSigmaAnl", f->m_connCRsSigmaAnl, {0.0, 50.0, absent, absent, absent}},
        {"m_connCRsValueAnl", f->m_connCRsValueAnl, {0.0, 0.895, 0.895, 0.895, 0.895}},
        {"m_connCRultSigma", f->m_connCRultSigma, {50.0, 100.0, absent, absent, absent}},
        {"m_connCRcrSigma", f->m_connCRcrSigma, {0.0, 50.0, 100.0, absent, absent}},
        {"m_connCRcrValue", f->m_connCRcrValue, {0.0, 0.6, 0.9, 0.9, 0.9}},
    };
    for (const Table& t : tables)
        for (int type = 0; type < 5; ++type)
            for (int point = 0; point < 5; ++point)
                EXPECT_EQ(t.slots[type][point], t.expected[point])
                    << t.name << "[" << type << "][" << point << "]";

    const double crs[5] = {0.0, 0.895, 0.895, 0.895, 0.895};
    // Type #5 is index 4. Its plateau is 0.89 in place of 0.895, and only in the DESIGN table: the
    // analysis one, checked above, has 0.895 for all five types.
    const double crsType5[5] = {0.0, 0.89, 0.89, 0.89, 0.89};
    for (int type = 0; type < 5; ++type)
        for (int point = 0; point < 5; ++point)
            EXPECT_EQ(f->m_connCRsValue[type][point], type == 4 ? crsType5[point] : crs[point])
                << "m_connCRsValue[" << type << "][" << point << "]";
}

// Checks the single-valued soils fields, grouped by nothing but their order in the table; the
// search grids stored per point and the zone tables have a test of their own further down.
TEST(SoilsDefaults, Scalars)
{
    auto s = ConstructOverDirtyMemory<QzSoilsState>();
    // Some defaults hang together and should be changed together: the seismic targets of 1.125 are
    // 75% of the static 1.5, and the delta of 20 is 2/3 of the retained soil's 30.
    ExpectScalars({
        {"m_gammaAbutmentFill", s->m_gammaAbutmentFill, 20.0},
        {"m_phiAbutmentFill", s->m_phiAbutmentFill, 34.0},
        {"m_gammaReinforced", s->m_gammaReinforced, 20.0},
        {"m_phiReinforced", s->m_phiReinforced, 34.0},
        {"m_gammaRetained", s->m_gammaRetained, 20.0},
        {"m_phiRetained", s->m_phiRetained, 30.0},
        {"m_cFoundation", s->m_cFoundation, 0.0},
        {"m_gammaFoundation", s->m_gammaFoundation, 20.0},
        {"m_phiFoundation", s->m_phiFoundation, 28.0},
        {"m_foundationWaterOption", double(s->m_foundationWaterOption), 1},
        {"m_qultStatic", s->m_qultStatic, 1000.0},
        {"m_qultSeismic", s->m_qultSeismic, 1000.0},
        {"m_seismicA", s->m_seismicA, 0.1},
        {"m_seismicFsSlidingPercent", s->m_seismicFsSlidingPercent, 75.0},
        {"m_seismicFsBearingPercent", s->m_seismicFsBearingPercent, 75.0},
        {"m_seismicFsPulloutPercent", s->m_seismicFsPulloutPercent, 75.0},
        {"m_seismicFsOverallPercent", s->m_seismicFsOverallPercent, 75.0},
        {"m_seismicFstarPercent", s->m_seismicFstarPercent, 80.0},
        {"m_seismicNotApplicable", double(s->m_seismicNotApplicable), 1},
        {"m_seismicEoLSliding", s->m_seismicEoLSliding, 0.33},
        {"m_seismicEoLBearing", s->m_seismicEoLBearing, 0.33},
        {"m_globalSeismicCoefChoice", double(s->m_globalSeismicCoefChoice), 1},
        {"m_externalKhOption", double(s->m_externalKhOption), 0},
        {"m_allowDisplacementFhwa", s->m_allowDisplacementFhwa, 100.0},
        {"m_allowDisplacementAashto", s->m_allowDisplacementAashto, 100.0},
        {"m_allowDisplacement2007", s->m_allowDisplacement2007, 100.0},
        {"m_allowDisplacement2008", s->m_allowDisplacement2008, 25.4},
        {"m_allowDisplacement2020", s->m_allowDisplacement2020, 25.4},
        {"m_seismicAmResult", s->m_seismicAmResult, 0.0},
        {"m_seismicKhExternalResult", s->m_seismicKhExternalResult, 0.0},
        {"m_seismicAExternalResult", s->m_seismicAExternalResult, 0.0},
        {"m_depthFromRoadway", double(s->m_depthFromRoadway), 0},
        {"m_runDepthOffset", s->m_runDepthOffset, 0.0},
        {"m_displacementFormula", double(s->m_displacementFormula), 0},
        {"m_seismicSpec", double(s->m_seismicSpec), 0},
        {"m_pga2008", s->m_pga2008, 0.1},
        {"m_fpga2008", s->m_fpga2008, 1.0},
        {"m_pga2020", s->m_pga2020, 0.1},
        {"m_fpga2020", s->m_fpga2020, 1.0},
        {"m_seismicInvoke2020", double(s->m_seismicInvoke2020), 1},
        {"m_seismic2020Source", double(s->m_seismic2020Source), 0},
        {"m_showLrfdNote", double(s->m_showLrfdNote), 1},
        {"m_seismicEoLSlidingLrfd", s->m_seismicEoLSlidingLrfd, 0.4},
        {"m_seismicEoLBearingLrfd", s->m_seismicEoLBearingLrfd, 0.4},
        {"m_ror", s->m_ror, 0.0},
        {"m_rorZoneChanged", double(s->m_rorZoneChanged), 0},
        {"m_globalDeepSeatedOnly", double(s->m_globalDeepSeatedOnly), 0},
        {"m_rorDefaultExtent", s->m_rorDefaultExtent, 0.0},
        {"m_terrainToePoint", double(s->m_terrainToePoint), 0},
        {"m_terrainCrestPoint", double(s->m_terrainCrestPoint), 0},
        {"m_reservedGlobalA", s->m_reservedGlobalA, 0.5},
        {"m_reservedGlobalB", s->m_reservedGlobalB, 5.0},
        {"m_reservedGlobalC", double(s->m_reservedGlobalC), 10},
        {"m_targetFsConnection", s->m_targetFsConnection, 1.5},
        {"m_targetFsStrength", s->m_targetFsStrength, 1.5},
        {"m_targetFsConnectionSeismic", s->m_targetFsConnectionSeismic, 1.125},
        {"m_targetFsStrengthSeismic", s->m_targetFsStrengthSeismic, 1.125},
        {"m_externalDeltaUserSpecified", double(s->m_externalDeltaUserSpecified), 0},
        // 2/3 of the smaller friction angle, 30: a delta AASHTO 2017-2020
        // takes, where 34 stopped every run of a new project.
        {"m_externalDelta", s->m_externalDelta, 20.0},
        {"m_globalGridX1", s->m_globalGridX1, -5.0},
        {"m_globalGridY1", s->m_globalGridY1, 7.5},
        {"m_globalGridX2", s->m_globalGridX2, 5.0},
        {"m_globalGridY2", s->m_globalGridY2, 12.5},
        {"m_globalGridNy", double(s->m_globalGridNy), 11},
        {"m_globalGridNx", double(s->m_globalGridNx), 11},
        {"m_deepGridX1", s->m_deepGridX1, -5.0},
        {"m_deepGridY1", s->m_deepGridY1, 7.5},
        {"m_deepGridX2", s->m_deepGridX2, 5.0},
        {"m_deepGridY2", s->m_deepGridY2, 12.5},
        {"m_deepGridNy", double(s->m_deepGridNy), 11},
        {"m_deepGridNx", double(s->m_deepGridNx), 11},
        {"m_deepXpInitial", s->m_deepXpInitial, 1.0},
        {"m_deepXpFinal", s->m_deepXpFinal, 7.0},
        {"m_deepNp", double(s->m_deepNp), 4},
        {"m_globalMethod", double(s->m_globalMethod), 1},
        {"m_globalSoilRF", s->m_globalSoilRF, 1.3},
    });
    // Texts do not fit the rows above, which carry numbers only, so they are compared separately.
    EXPECT_EQ(s->m_quantityRemarks, "");
    // The costs are kept as text, so the default is the string "0.00" and not an empty one.
    for (const std::string& cost : s->m_quantityUnitCost)
        EXPECT_EQ(cost, "0.00");
}

// The delta a project takes until the user gives one: 2/3 of the smaller
// friction angle, to the hundredth of a degree below (2/3 x 25 = 16.667:
// 16.66; 2/3 x 30 = 20), never above the 2/3 the run checks with; a new
// project's follows the soils until it is told not to, whatever it holds.
TEST(SoilsDefaults, TheDefaultDeltaIsTwoThirdsOfTheSmallerPhiAndFollowsIt)
{
    // The second angle is the smaller one here and the first in the next line, so taking always
    // the same argument would fail.
    EXPECT_EQ(DefaultExternalDelta(34.0, 30.0), 20.0);
    EXPECT_EQ(DefaultExternalDelta(25.0, 30.0), 16.66);
    // 2/3 x 40 would give 26.66, so the 34 must win: 2/3 x 34 = 22.667, cut to 22.66 where
    // ordinary rounding would give 22.67.
    EXPECT_EQ(DefaultExternalDelta(40.0, 34.0), 22.66);
    // Tries 81 angles, 15 to 55 in half degrees, which a double steps through exactly, so 55
    // itself is included. With 55 as the other angle, phi is the smaller or equal one throughout.
    // The check catches a result that ends up even slightly above the limit.
    for (double phi = 15.0; phi <= 55.0; phi += 0.5)
        EXPECT_LE(DefaultExternalDelta(phi, 55.0), 0.6666666666666666 * phi) << phi;
    auto s = ConstructOverDirtyMemory<QzSoilsState>();
    // A new project starts with following switched on, which the next steps rely on.
    EXPECT_TRUE(s->m_externalDeltaFollowsSoils);
    // Now below the reinforced soil's default of 34, so the retained angle decides and the delta
    // should drop from 20 to 16.66.
    s->m_phiRetained = 25.0;
    // Assigning an angle does not touch the delta by itself; code that changes the soils has to
    // make this call afterwards.
    s->FollowDefaultExternalDelta();
    EXPECT_EQ(s->m_externalDelta, 16.66);
    s->m_externalDeltaFollowsSoils = false; // the user's 16.66
    // If the delta still followed, the smaller angle would now be 34 and the result 22.66, so an
    // unchanged 16.66 proves that the flag is respected.
    s->m_phiRetained = 36.0;
    s->FollowDefaultExternalDelta();
    EXPECT_EQ(s->m_externalDelta, 16.66);
}

// A new project searches every exit point and every deep-seated point over
// the common grid: 11 x 11 centres from (-5, 7.5) to (5, 12.5).
TEST(SoilsDefaults, SearchGridsStartAsTheCommonGrid)
{
    auto s = ConstructOverDirtyMemory<QzSoilsState>();
    // There are 102 slots for exit points and 100 for deep-seated points, so the two groups of
    // arrays are not interchangeable.
    const std::vector<std::size_t> exits{102}, deep{100};
    // The corner array is passed one row at a time, because a row of this table has a single
    // expected value while the corners hold four: x and y of the first corner, then x and y of the
    // second. The deep-seated points keep the same four numbers in separate arrays.
    ExpectArrays({
        {"m_globalExitGridCorners[0]", SlotsOf(s->m_globalExitGridCorners[0]), exits, -5.0},
        {"m_globalExitGridCorners[1]", SlotsOf(s->m_globalExitGridCorners[1]), exits, 7.5},
        {"m_globalExitGridCorners[2]", SlotsOf(s->m_globalExitGridCorners[2]), exits, 5.0},
        {"m_globalExitGridCorners[3]", SlotsOf(s->m_globalExitGridCorners[3]), exits, 12.5},
        {"m_globalExitGridNy", SlotsOf(s->m_globalExitGridNy), exits, 11},
        {"m_globalExitGridNx", SlotsOf(s->m_globalExitGridNx), exits, 11},
        {"m_globalExitOwnGrid", SlotsOf(s->m_globalExitOwnGrid), exits, 0},
        {"m_deepPointGridX1", SlotsOf(s->m_deepPointGridX1), deep, -5.0},
        {"m_deepPointGridY1", SlotsOf(s->m_deepPointGridY1), deep, 7.5},
        {"m_deepPointGridX2", SlotsOf(s->m_deepPointGridX2), deep, 5.0},
        {"m_deepPointGridY2", SlotsOf(s->m_deepPointGridY2), deep, 12.5},
        {"m_deepPointGridNy", SlotsOf(s->m_deepPointGridNy), deep, 11},
        {"m_deepPointGridNx", SlotsOf(s->m_deepPointGridNx), deep, 11},
        {"m_deepPointOwnGrid", SlotsOf(s->m_deepPointOwnGrid), deep, 0},
        {"m_rorZoneL", SlotsOf(s->m_rorZoneL), {5}, 4.0},
    });

    // A height that occurs twice lets the length jump there. In the trapezoidal tables, slots 1
    // and 2 are both at 1.5 while the length goes from 2.0 to 2.75, and slots 3 and 4 are both at
    // 3.5 while it goes from 2.75 to 3.5. The plain zones use one length, the uniform 4.0 checked
    // above.
    const double zoneY[5] = {0.0, 1.67, 1.67, 3.33, 3.33};
    const double zoneYTrap[5] = {0.0, 1.5, 1.5, 3.5, 3.5};
    const double zoneLTrap[5] = {2.0, 2.0, 2.75, 2.75, 3.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s->m_rorZoneY[i], zoneY[i]) << i;
        EXPECT_EQ(s->m_rorZoneYTrapezoidal[i], zoneYTrap[i]) << i;
        EXPECT_EQ(s->m_rorZoneLTrapezoidal[i], zoneLTrap[i]) << i;
    }
}

} // namespace
