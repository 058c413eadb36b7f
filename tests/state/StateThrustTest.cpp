/*
 * Checks the starting values of the thrust state, both on the bare area and on a whole application
 * object. One helper, ExpectThrustDefaults, holds the expected values, so construction and
 * ResetToDefaults are held to the same list. The reset test first confirms the defaults, then
 * overwrites a spread of fields, resets, and runs the helper again. A separate table pins the
 * numbers behind the method and option codes, which gives the zeros in the defaults their meaning.
 */
#include "state/StateThrust.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// A new project: Mononobe-Okabe for Kae with a wedge limit D of 50 m, the
// Coulomb equation for Ka, Coherent Gravity option A, the Stiffness
// Method factors and every per-elevation coverage ratio at 1.0, and the
// abutment loads left out of Pae and Pir.
void ExpectThrustDefaults(const QzThrustState& s)
{
    // Scalars of either type are converted to double so that they fit one table. A new scalar in
    // the state needs a row here, or neither the construction test nor the reset test will look at
    // it.
    ExpectScalars({
        {"m_moWedgeMaxD", double(s.m_moWedgeMaxD), 50.0},
        {"m_kaeMethod", double(s.m_kaeMethod), 0.0},
        {"m_kaKaeMethod", double(s.m_kaKaeMethod), 0.0},
        {"m_cgmOption", double(s.m_cgmOption), 0.0},
        {"m_cgmScalarA", double(s.m_cgmScalarA), 0.0},
        {"m_cgmScalarB", double(s.m_cgmScalarB), 0.0},
        {"m_bearingDisplayStatic", double(s.m_bearingDisplayStatic), 0.0},
        {"m_bearingDisplaySeismic", double(s.m_bearingDisplaySeismic), 0.0},
        {"m_stiffPhiAux", double(s.m_stiffPhiAux), 1.0},
        {"m_stiffPhiFb", double(s.m_stiffPhiFb), 1.0},
        {"m_stiffPhiGlobal", double(s.m_stiffPhiGlobal), 1.0},
        {"m_stiffAux", double(s.m_stiffAux), 1.0},
        {"m_rcPerElevation", double(s.m_rcPerElevation), 0.0},
        {"m_rcPerElevationOpen", double(s.m_rcPerElevationOpen), 0.0},
        {"m_slipAngleNonAashto", double(s.m_slipAngleNonAashto), 0.0},
        {"m_slipAngleValue", double(s.m_slipAngleValue), 0.0},
        {"m_useEquivalentBackslopeI", double(s.m_useEquivalentBackslopeI), 0.0},
        {"m_abutmentIgnoredInPae", double(s.m_abutmentIgnoredInPae), 1.0},
    });
    // A row gives the name, the slots, the expected shape and one value for the whole array. Only
    // the last two arrays start at 1.0; the others start at zero.
    ExpectArrays({
        {"m_moWedgeResult", SlotsOf(s.m_moWedgeResult), {10}, 0.0},
        {"m_moWedgeFlag", SlotsOf(s.m_moWedgeFlag), {4}, 0.0},
        {"m_moWedgeExtra", SlotsOf(s.m_moWedgeExtra), {2}, 0.0},
        {"m_cgmMomentO", SlotsOf(s.m_cgmMomentO), {101}, 0.0},
        {"m_cgmMomentR", SlotsOf(s.m_cgmMomentR), {101}, 0.0},
        {"m_cgmVertical", SlotsOf(s.m_cgmVertical), {101}, 0.0},
        {"m_cgmSpare", SlotsOf(s.m_cgmSpare), {101}, 0.0},
        {"m_cgmBaseMomentO", SlotsOf(s.m_cgmBaseMomentO), {101}, 0.0},
        {"m_cgmBaseMomentR", SlotsOf(s.m_cgmBaseMomentR), {101}, 0.0},
        {"m_cgmBaseVertical", SlotsOf(s.m_cgmBaseVertical), {101}, 0.0},
        {"m_cgmEccentricity", SlotsOf(s.m_cgmEccentricity), {101}, 0.0},
        {"m_cgmSigmaV", SlotsOf(s.m_cgmSigmaV), {101}, 0.0},
        {"m_cgmLevelForce", SlotsOf(s.m_cgmLevelForce), {101}, 0.0},
        {"m_cgmLevelValue", SlotsOf(s.m_cgmLevelValue), {101}, 0.0},
        {"m_cgmSigmaVOptionB", SlotsOf(s.m_cgmSigmaVOptionB), {101}, 0.0},
        {"m_stiffPhiLocal", SlotsOf(s.m_stiffPhiLocal), {101}, 1.0},
        {"m_layerRcInput", SlotsOf(s.m_layerRcInput), {101}, 1.0},
    });
}

} // namespace

TEST(StateThrustTest, EveryFieldStartsAtItsDefault)
{
    auto area = ConstructOverDirtyMemory<QzThrustState>();
    ExpectThrustDefaults(*area);
}

TEST(StateThrustTest, MethodAndOptionCodes)
{
    // The numbers are written out because the default rows compare the stored fields with plain 0.
    // That means KAE_MONONOBE_OKABE, KAKAE_COULOMB and CGM_OPTION_A only while those codes keep
    // the value 0.
    const struct {
        const char* name;
        int value;
        int expected;
    } codes[] = {
        {"KAE_MONONOBE_OKABE", KAE_MONONOBE_OKABE, 0},
        {"KAE_MO_CONSTRAINED_WEDGE", KAE_MO_CONSTRAINED_WEDGE, 1},
        {"KAKAE_COULOMB", KAKAE_COULOMB, 0},
        {"KAKAE_CONSTRAINED_WEDGE", KAKAE_CONSTRAINED_WEDGE, 1},
        {"KAKAE_USER", KAKAE_USER, 2},
        {"CGM_OPTION_A", CGM_OPTION_A, 0},
        {"CGM_OPTION_B", CGM_OPTION_B, 1},
    };
    for (const auto& code : codes)
        EXPECT_EQ(code.value, code.expected) << code.name;
}

TEST(StateThrustTest, NewProjectAndFileNewGiveTheDefaults)
{
    auto app = std::make_unique<CQzApp>();
    // This first check makes the later one meaningful: the fields are known to start at their
    // defaults before they are changed.
    ExpectThrustDefaults(*app);
    // The note answers live only while the program runs.
    app->m_useEquivalentBackslopeI = 1;
    app->m_slipAngleNonAashto = 1;
    app->m_slipAngleValue = 12.0;
    // Index 100 is the last of the 101 slots, and the next line changes slot 0 of another array,
    // so a reset that misses either end of an array shows up.
    app->m_layerRcInput[100] = 0.3;
    app->m_stiffPhiLocal[0] = 0.7;
    // The default here is 1, so a reset that merely zeroed the state would fail on this field, as
    // it would on the 1.0 factors.
    app->m_abutmentIgnoredInPae = 0;
    app->m_kaKaeMethod = KAKAE_USER;
    app->m_cgmOption = CGM_OPTION_B;
    app->m_moWedgeFlag[3] = 1;
    app->ResetToDefaults();
    ExpectThrustDefaults(*app);
}
