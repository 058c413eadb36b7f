/*
 * Checks the start values of the layer values area: required safety factors, load and resistance
 * factors, per-layer arrays and a database name. The helper compares single values, then arrays
 * with one value throughout, then a small array whose slots differ, and finally the text. It is
 * applied to an area built alone, to a new application object, and to the same object after some
 * fields were changed and ResetToDefaults was called. A separate test fixes the two option codes,
 * because the helper compares the option with a plain number.
 */
#include "state/StateLayerValues.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// A new project: EV 1.35 for internal stability and bearing, EH 1.5, LS
// 1.75 static and 0.5 seismic, ES 1.5 static and 1.0 seismic, a bearing
// resistance factor of 0.65, required Fs 1.5, and the layer values of an
// unrun layout.
void ExpectLayerValuesDefaults(const QzLayerValuesState& s)
{
    // The defaults differ between neighbours that look alike, so a row should not be copied
    // without checking its value. m_reqFsBulgService is the one m_reqFs row at 1.0, the other four
    // being 1.5. The tension and connection factors rise from static to seismic, for example 0.65
    // to 0.85 for mats and 0.9 to 1.2 for geosynthetics, while the metal pullout factors are 1.0
    // in both cases.
    ExpectScalars({
        {"m_reqFsStrength", double(s.m_reqFsStrength), 1.5},
        {"m_reqFsConnPullout", double(s.m_reqFsConnPullout), 1.5},
        {"m_reqFsConnBreak", double(s.m_reqFsConnBreak), 1.5},
        {"m_reqFsBulgFailure", double(s.m_reqFsBulgFailure), 1.5},
        {"m_reqFsBulgService", double(s.m_reqFsBulgService), 1.0},
        {"m_lfEvInternal", double(s.m_lfEvInternal), 1.35},
        {"m_lfEqInternal", double(s.m_lfEqInternal), 1.0},
        {"m_rfTensionMatsStatic", double(s.m_rfTensionMatsStatic), 0.65},
        {"m_rfTensionMatsSeismic", double(s.m_rfTensionMatsSeismic), 0.85},
        {"m_rfTensionStripsStatic", double(s.m_rfTensionStripsStatic), 0.75},
        {"m_rfTensionStripsSeismic", double(s.m_rfTensionStripsSeismic), 1.0},
        {"m_rfTensionGeosynStatic", double(s.m_rfTensionGeosynStatic), 0.9},
        {"m_rfTensionGeosynSeismic", double(s.m_rfTensionGeosynSeismic), 1.2},
        {"m_rfConnMatsStatic", double(s.m_rfConnMatsStatic), 0.65},
        {"m_rfConnMatsSeismic", double(s.m_rfConnMatsSeismic), 0.85},
        {"m_rfConnStripsStatic", double(s.m_rfConnStripsStatic), 0.75},
        {"m_rfConnStripsSeismic", double(s.m_rfConnStripsSeismic), 1.0},
        {"m_rfConnGeosynStatic", double(s.m_rfConnGeosynStatic), 0.9},
        {"m_rfConnGeosynSeismic", double(s.m_rfConnGeosynSeismic), 1.2},
        {"m_rfPulloutGeosynStatic", double(s.m_rfPulloutGeosynStatic), 0.9},
        {"m_rfPulloutGeosynSeismic", double(s.m_rfPulloutGeosynSeismic), 1.2},
        {"m_rfPulloutMetalStatic", double(s.m_rfPulloutMetalStatic), 1.0},
        {"m_rfPulloutMetalSeismic", double(s.m_rfPulloutMetalSeismic), 1.0},
        {"m_lfEvSlidingStatic", double(s.m_lfEvSlidingStatic), 1.0},
        {"m_lfEvSlidingSeismic", double(s.m_lfEvSlidingSeismic), 1.0},
        {"m_lfEvBearingStatic", double(s.m_lfEvBearingStatic), 1.35},
        {"m_lfEvBearingSeismic", double(s.m_lfEvBearingSeismic), 1.35},
        {"m_lfEhStatic", double(s.m_lfEhStatic), 1.5},
        {"m_lfEhSeismic", double(s.m_lfEhSeismic), 1.5},
        {"m_finesPercent", double(s.m_finesPercent), 0.0},
        {"m_rfSlidingSoilStatic", double(s.m_rfSlidingSoilStatic), 1.0},
        {"m_rfSlidingReinfStatic", double(s.m_rfSlidingReinfStatic), 1.0},
        {"m_rfSlidingSoilSeismic", double(s.m_rfSlidingSoilSeismic), 1.0},
        {"m_rfSlidingReinfSeismic", double(s.m_rfSlidingReinfSeismic), 1.0},
        {"m_lfEqExternal", double(s.m_lfEqExternal), 1.0},
        {"m_lfLsStatic", double(s.m_lfLsStatic), 1.75},
        {"m_lfEsStatic", double(s.m_lfEsStatic), 1.5},
        {"m_lfLsSeismic", double(s.m_lfLsSeismic), 0.5},
        {"m_lfEsSeismic", double(s.m_lfEsSeismic), 1.0},
        {"m_rfBearingStatic", double(s.m_rfBearingStatic), 0.65},
        {"m_rfBearingSeismic", double(s.m_rfBearingSeismic), 0.65},
        {"m_reqCdrStrength", double(s.m_reqCdrStrength), 1.0},
        {"m_reqCdrConnBreak", double(s.m_reqCdrConnBreak), 1.0},
        {"m_tlotOption", double(s.m_tlotOption), 0.0},
        {"m_khEmpirical", double(s.m_khEmpirical), 0.0},
    });
    // Not all of these start at zero: a layer that was never edited already carries 0.04, 450.0 or
    // 1.0, depending on the array. The shapes also differ, with 100 slots per layer array, 5 for
    // m_typeTlot and 4 for the bearing arrays.
    ExpectArrays({
        {"m_layerTavailable", SlotsOf(s.m_layerTavailable), {100}, 0.0},
        {"m_layerRc", SlotsOf(s.m_layerRc), {100}, 0.04},
        {"m_layerLtds", SlotsOf(s.m_layerLtds), {100}, 450.0},
        {"m_layerSpecCdrStatic", SlotsOf(s.m_layerSpecCdrStatic), {100}, 1.0},
        {"m_layerSh", SlotsOf(s.m_layerSh), {100}, 1.0},
        {"m_typeTlot", SlotsOf(s.m_typeTlot), {5}, 1000.0},
        {"m_bearingUnfactoredStatic", SlotsOf(s.m_bearingUnfactoredStatic), {4}, 0.0},
        {"m_bearingUnfactoredSeismic", SlotsOf(s.m_bearingUnfactoredSeismic), {4}, 0.0},
    });
    // An array row holds one expected value for all slots, and the third slot here differs from
    // the first two, so the slots are compared one by one as scalars.
    ExpectScalars({
        {"m_reservedFs3[0]", s.m_reservedFs3[0], 1.5},
        {"m_reservedFs3[1]", s.m_reservedFs3[1], 1.5},
        {"m_reservedFs3[2]", s.m_reservedFs3[2], 0.1667},
    });
    // The default is a single space, not an empty string, so code that calls empty() on it gets
    // false for a new project.
    EXPECT_EQ(s.m_facingDatabaseName, " ");
}

} // namespace

TEST(StateLayerValuesTest, EveryFieldStartsAtItsDefault)
{
    auto area = ConstructOverDirtyMemory<QzLayerValuesState>();
    ExpectLayerValuesDefaults(*area);
}

// Fixes the numbers behind the option names. The default of m_tlotOption is compared with a plain
// 0 above, which means TLOT_EQUALS_TULT only while that code stays 0; if the two codes were
// swapped, the defaults check would still pass but a new project would start with the other
// option.
TEST(StateLayerValuesTest, TlotCodes)
{
    EXPECT_EQ(TLOT_EQUALS_TULT, 0);
    EXPECT_EQ(TLOT_USER, 1);
}

// Each value assigned below differs from its default, so the last check fails if the reset skips
// any of these seven fields.
TEST(StateLayerValuesTest, NewProjectAndFileNewGiveTheDefaults)
{
    auto app = std::make_unique<CQzApp>();
    ExpectLayerValuesDefaults(*app);
    // Slot 99 is the last of 100, and m_typeTlot[4] further down is the last of 5, so both array
    // resets have to reach the end of their range.
    app->m_layerRc[99] = 0.5;
    app->m_lfEvInternal = 1.0;
    app->m_typeTlot[4] = 80.0;
    app->m_reservedFs3[2] = 0.0;
    // TLOT_USER is 1 and the default is 0, so this counts as a real change.
    app->m_tlotOption = TLOT_USER;
    app->m_finesPercent = 20;
    // The text needs its own reset, as it is a separate field from the numeric ones; afterwards it
    // has to read as the single space again.
    app->m_facingDatabaseName = "Blocks -- NCMA";
    app->ResetToDefaults();
    ExpectLayerValuesDefaults(*app);
}
