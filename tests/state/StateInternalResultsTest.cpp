/*
 * Checks the start values of the internal results area, both when the area stands alone and when
 * it is part of the application object. One helper takes a const reference to the area and
 * compares its scalars first and its arrays second, each against a value written out in this test
 * and not read from the production code. Both tests go through that helper, so a new area, a new
 * application and a reset application are held to the same table. A change to a default therefore
 * has to be made in the area and in the helper together.
 */
#include "state/StateInternalResults.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// Before any run every Tmax, ratio and pullout Fs reads 0.0; the two
// factors and the last two pullout values read 1.0.
void ExpectInternalResultsDefaults(const QzInternalResultsState& s)
{
    // Each row pairs a label with the current value and the expected one. The casts bring integer
    // flags and floating values into one row type; without them, brace initialisation would refuse
    // an int variable where a double is wanted.
    ExpectScalars({
        {"m_stiffSGlobal", double(s.m_stiffSGlobal), 0.0},
        {"m_intPassFlagA", double(s.m_intPassFlagA), 0.0},
        {"m_intPassFlagB", double(s.m_intPassFlagB), 0.0},
        {"m_intProfileRatio", double(s.m_intProfileRatio), 0.0},
        {"m_intProfileValue", double(s.m_intProfileValue), 0.0},
        {"m_ksii", double(s.m_ksii), 0.0},
        {"m_intPassKind", double(s.m_intPassKind), 0.0},
        {"m_intScalarA", double(s.m_intScalarA), 0.0},
        {"m_intScalarB", double(s.m_intScalarB), 0.0},
        {"m_seisIntScalar", double(s.m_seisIntScalar), 0.0},
        {"m_layoutUniformLength", double(s.m_layoutUniformLength), 0.0},
        {"m_layoutRefLength", double(s.m_layoutRefLength), 0.0},
    });
    // A row gives the array's slots, its shape and one expected value, which suits these arrays
    // because all slots of an array share a default. The shapes are not uniform: arrays with 101
    // slots run from index 0 to 100, so m_tributaryZ[100] exists, while the last slot of
    // m_tmaxDesign is 99. The two depth profiles have only 8. A resized array needs its shape
    // changed here as well.
    ExpectArrays({
        {"m_intTmaxNominal", SlotsOf(s.m_intTmaxNominal), {101}, 0.0},
        {"m_intElevation", SlotsOf(s.m_intElevation), {100}, 0.0},
        {"m_layerFaceX", SlotsOf(s.m_layerFaceX), {100}, 0.0},
        {"m_layerFailureX", SlotsOf(s.m_layerFailureX), {100}, 0.0},
        {"m_tmaxDesign", SlotsOf(s.m_tmaxDesign), {100}, 0.0},
        {"m_tmaxAnalysis", SlotsOf(s.m_tmaxAnalysis), {100}, 0.0},
        {"m_tmaxPulloutDesign", SlotsOf(s.m_tmaxPulloutDesign), {100}, 0.0},
        {"m_tmaxPulloutAnalysis", SlotsOf(s.m_tmaxPulloutAnalysis), {100}, 0.0},
        {"m_intRatioStatic", SlotsOf(s.m_intRatioStatic), {100}, 0.0},
        {"m_intFactorB1", SlotsOf(s.m_intFactorB1), {100}, 1.0},
        {"m_intFactorB2", SlotsOf(s.m_intFactorB2), {100}, 1.0},
        {"m_layerTooShort", SlotsOf(s.m_layerTooShort), {100}, 0.0},
        {"m_tmaxAnalysisFirstPass", SlotsOf(s.m_tmaxAnalysisFirstPass), {100}, 0.0},
        {"m_stiffDtmax", SlotsOf(s.m_stiffDtmax), {100}, 0.0},
        {"m_stiffSLocal", SlotsOf(s.m_stiffSLocal), {100}, 0.0},
        {"m_strainStatic", SlotsOf(s.m_strainStatic), {100}, 0.0},
        {"m_strainSeismic", SlotsOf(s.m_strainSeismic), {100}, 0.0},
        {"m_intRatioSeismicPass", SlotsOf(s.m_intRatioSeismicPass), {100}, 0.0},
        {"m_intRatioFactored", SlotsOf(s.m_intRatioFactored), {100}, 0.0},
        {"m_tmaxAnalysisCgm", SlotsOf(s.m_tmaxAnalysisCgm), {100}, 0.0},
        {"m_anaPulloutValueA", SlotsOf(s.m_anaPulloutValueA), {100}, 0.0},
        {"m_anaPulloutValueB", SlotsOf(s.m_anaPulloutValueB), {100}, 1.0},
        {"m_anaPulloutValueC", SlotsOf(s.m_anaPulloutValueC), {100}, 1.0},
        {"m_kProfileDepth", SlotsOf(s.m_kProfileDepth), {8}, 0.0},
        {"m_kProfileDepth2", SlotsOf(s.m_kProfileDepth2), {8}, 0.0},
        {"m_tributaryZ", SlotsOf(s.m_tributaryZ), {101}, 0.0},
        {"m_intLevelValueA", SlotsOf(s.m_intLevelValueA), {101}, 0.0},
        {"m_intLevelValueB", SlotsOf(s.m_intLevelValueB), {101}, 0.0},
        {"m_intLevelValueC", SlotsOf(s.m_intLevelValueC), {101}, 0.0},
        {"m_intLevelValueD", SlotsOf(s.m_intLevelValueD), {101}, 0.0},
        {"m_tmaxUnfactoredPass", SlotsOf(s.m_tmaxUnfactoredPass), {100}, 0.0},
        {"m_intSigmaH", SlotsOf(s.m_intSigmaH), {101}, 0.0},
        {"m_seisIntValueA", SlotsOf(s.m_seisIntValueA), {100}, 0.0},
        {"m_seisIntValueB", SlotsOf(s.m_seisIntValueB), {100}, 0.0},
        {"m_seisIntValueC", SlotsOf(s.m_seisIntValueC), {100}, 0.0},
        {"m_tmaxPulloutAnalysisSeis", SlotsOf(s.m_tmaxPulloutAnalysisSeis), {100}, 0.0},
        {"m_tmdAnalysis", SlotsOf(s.m_tmdAnalysis), {100}, 0.0},
        {"m_tmdPulloutAnalysis", SlotsOf(s.m_tmdPulloutAnalysis), {100}, 0.0},
        {"m_tTotalSeismicA", SlotsOf(s.m_tTotalSeismicA), {100}, 0.0},
        {"m_strengthCdrSeismicAnalysis", SlotsOf(s.m_strengthCdrSeismicAnalysis), {100}, 0.0},
        {"m_tmaxDesignSeis", SlotsOf(s.m_tmaxDesignSeis), {100}, 0.0},
        {"m_spareLayerArray3", SlotsOf(s.m_spareLayerArray3), {100}, 0.0},
        {"m_tmaxPulloutDesignSeis", SlotsOf(s.m_tmaxPulloutDesignSeis), {100}, 0.0},
        {"m_spareLayerArray4", SlotsOf(s.m_spareLayerArray4), {100}, 0.0},
        {"m_tmdDesign", SlotsOf(s.m_tmdDesign), {100}, 0.0},
        {"m_tmdPulloutDesign", SlotsOf(s.m_tmdPulloutDesign), {100}, 0.0},
        {"m_tTotalSeismicB", SlotsOf(s.m_tTotalSeismicB), {100}, 0.0},
        {"m_strengthCdrSeismicDesign", SlotsOf(s.m_strengthCdrSeismicDesign), {100}, 0.0},
        {"m_seisIntValueE", SlotsOf(s.m_seisIntValueE), {100}, 0.0},
        {"m_seisIntValueF", SlotsOf(s.m_seisIntValueF), {100}, 0.0},
        {"m_pulloutLeRequiredStatic", SlotsOf(s.m_pulloutLeRequiredStatic), {100}, 0.0},
        {"m_pulloutFsDesign", SlotsOf(s.m_pulloutFsDesign), {100}, 0.0},
        {"m_pulloutPrStatic", SlotsOf(s.m_pulloutPrStatic), {100}, 0.0},
        {"m_pulloutLeRequiredSeismic", SlotsOf(s.m_pulloutLeRequiredSeismic), {100}, 0.0},
        {"m_pulloutCheckValue", SlotsOf(s.m_pulloutCheckValue), {100}, 0.0},
        {"m_connForceDesign", SlotsOf(s.m_connForceDesign), {100}, 0.0},
        {"m_connForceDesignSeis", SlotsOf(s.m_connForceDesignSeis), {100}, 0.0},
        {"m_connRatioDesign", SlotsOf(s.m_connRatioDesign), {100}, 0.0},
        {"m_connForceAnalysis", SlotsOf(s.m_connForceAnalysis), {100}, 0.0},
        {"m_connRatioAnalysis", SlotsOf(s.m_connRatioAnalysis), {100}, 0.0},
        {"m_connForceAnalysisSeis", SlotsOf(s.m_connForceAnalysisSeis), {100}, 0.0},
        {"m_layoutLength", SlotsOf(s.m_layoutLength), {100}, 0.0},
    });
}

} // namespace

// Tests the area by itself, without the application object, so a failure here points to the area's
// own initial values and not to the reset.
TEST(StateInternalResultsTest, EveryFieldStartsAtItsDefault)
{
    // Nothing is assigned between this construction and the check, so the values compared are the
    // ones construction left behind.
    auto area = ConstructOverDirtyMemory<QzInternalResultsState>();
    ExpectInternalResultsDefaults(*area);
}

// Runs the helper twice on one application object, with changed values in between. The second pass
// can succeed only if ResetToDefaults writes the changed fields back.
TEST(StateInternalResultsTest, NewProjectAndFileNewGiveTheDefaults)
{
    auto app = std::make_unique<CQzApp>();
    // This check has to come before the assignments. It shows that the object starts at the
    // defaults, so the later check compares the reset with a known starting point.
    ExpectInternalResultsDefaults(*app);
    // The changed slots cover the first, a middle and the last index of different arrays: 0, 50
    // and 99 of 100. A reset loop that starts late or stops early would leave one of them behind.
    app->m_tmaxDesign[0] = 12.5;
    // This array and m_anaPulloutValueC go back to 1.0, not 0.0, so a reset that merely cleared
    // the memory would fail on them.
    app->m_intFactorB2[99] = 0.8;
    app->m_anaPulloutValueC[50] = 3.0;
    app->m_intPassFlagB = 222;
    // Index 100 is the last slot of a 101-slot array. A reset that covered only 100 slots would
    // leave 6.0 here.
    app->m_tributaryZ[100] = 6.0;
    app->m_layoutRefLength = 6.3;
    app->ResetToDefaults();
    ExpectInternalResultsDefaults(*app);
}
