/*
 * Checks that the bearing, sliding and eccentricity results and their detail blocks read zero in a
 * bare state object, in a new application record and after a reset. Both tests pass their object
 * to one helper, which goes through the single values, then the plain arrays, then the blocks. The
 * second test must write its values between the two checks, or the reset would have nothing to
 * clear.
 */
#include "state/StateExternalResults.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// Before any run every bearing, sliding and eccentricity result, and every
// slot of the detail blocks, reads 0.0.
void ExpectExternalResultsDefaults(const QzExternalResultsState& s)
{
    ExpectScalars({
        {"m_bearingQultStatic", double(s.m_bearingQultStatic), 0.0},
        {"m_bearingSigmaVStatic", double(s.m_bearingSigmaVStatic), 0.0},
        {"m_bearingEStatic", double(s.m_bearingEStatic), 0.0},
        {"m_bearingFsStatic", double(s.m_bearingFsStatic), 0.0},
        {"m_bearingBaseLengthStatic", double(s.m_bearingBaseLengthStatic), 0.0},
        {"m_bearingQultSeismic", double(s.m_bearingQultSeismic), 0.0},
        {"m_bearingSigmaVSeismic", double(s.m_bearingSigmaVSeismic), 0.0},
        {"m_bearingESeismic", double(s.m_bearingESeismic), 0.0},
        {"m_bearingFsSeismic", double(s.m_bearingFsSeismic), 0.0},
        {"m_bearingBaseLengthSeismic", double(s.m_bearingBaseLengthSeismic), 0.0},
    });
    // The force arrays have 23 slots and are not indexed by level. The sliding and eccentricity
    // arrays have 101, so level 100 is a valid index in them.
    ExpectArrays({
        {"m_bearingForcesStatic", SlotsOf(s.m_bearingForcesStatic), {23}, 0.0},
        {"m_bearingForcesSeismic", SlotsOf(s.m_bearingForcesSeismic), {23}, 0.0},
        {"m_slidingResistStatic", SlotsOf(s.m_slidingResistStatic), {101}, 0.0},
        {"m_slidingDriveStatic", SlotsOf(s.m_slidingDriveStatic), {101}, 0.0},
        {"m_slidingResistSeismic", SlotsOf(s.m_slidingResistSeismic), {101}, 0.0},
        {"m_slidingDriveSeismic", SlotsOf(s.m_slidingDriveSeismic), {101}, 0.0},
        {"m_slidingFsStatic", SlotsOf(s.m_slidingFsStatic), {101}, 0.0},
        {"m_slidingFsSeismic", SlotsOf(s.m_slidingFsSeismic), {101}, 0.0},
        {"m_eccEoverLStatic", SlotsOf(s.m_eccEoverLStatic), {101}, 0.0},
        {"m_eccEoverLSeismic", SlotsOf(s.m_eccEoverLSeismic), {101}, 0.0},
    });
    // Detail blocks: their tables [level][j] and arrays [level], in order.
    ExpectArrays({
        {"m_slidingDetailStatic tables", SlotsOf(s.m_slidingDetailStatic.table), {7, 101, 10}, 0.0},
        {"m_slidingDetailStatic arrays", SlotsOf(s.m_slidingDetailStatic.array), {37, 101}, 0.0},
        {"m_slidingDetailSeismicA", SlotsOf(s.m_slidingDetailSeismicA.array), {5, 101}, 0.0},
        {"m_slidingSearchSeismicExtra", SlotsOf(s.m_slidingSearchSeismicExtra.array), {3, 101}, 0.0},
        {"m_slidingDetailSeismicB", SlotsOf(s.m_slidingDetailSeismicB.array), {3, 101}, 0.0},
        {"m_eccSearchSeismicExtra", SlotsOf(s.m_eccSearchSeismicExtra.array), {3, 101}, 0.0},
        {"m_eccDetailSeismicB", SlotsOf(s.m_eccDetailSeismicB.array), {3, 101}, 0.0},
        {"m_slidingDetailSeismic tables", SlotsOf(s.m_slidingDetailSeismic.table), {7, 101, 10}, 0.0},
        {"m_slidingDetailSeismic arrays", SlotsOf(s.m_slidingDetailSeismic.array), {37, 101}, 0.0},
        {"m_eccDetailStatic tables", SlotsOf(s.m_eccDetailStatic.table), {7, 101, 10}, 0.0},
        {"m_eccDetailStatic array", SlotsOf(s.m_eccDetailStatic.array), {1, 101}, 0.0},
        {"m_eccDetailStatic2", SlotsOf(s.m_eccDetailStatic2.array), {42, 101}, 0.0},
        {"m_eccDetailSeismic tables", SlotsOf(s.m_eccDetailSeismic.table), {7, 101, 10}, 0.0},
        {"m_eccDetailSeismic array", SlotsOf(s.m_eccDetailSeismic.array), {1, 101}, 0.0},
        {"m_eccDetailSeismic2", SlotsOf(s.m_eccDetailSeismic2.array), {47, 101}, 0.0},
    });
}

} // namespace

// The detail blocks here name their storage table and array, so SlotsOf can take it directly with
// its extents. The first extent is the number of tables or arrays in the block, the second the
// level, and for tables the third is the column.
TEST(StateExternalResultsTest, EveryFieldStartsAtZero)
{
    auto area = ConstructOverDirtyMemory<QzExternalResultsState>();
    ExpectExternalResultsDefaults(*area);
}

// Construction and reset are checked against the same list, so the two ways of reaching a fresh
// project cannot drift apart in the listed values.
TEST(StateExternalResultsTest, NewProjectAndFileNewGiveTheDefaults)
{
    auto app = std::make_unique<CQzApp>();
    ExpectExternalResultsDefaults(*app);
    app->m_bearingFsStatic = 2.7;
    // Index 22 is the last of the 23 force slots.
    app->m_bearingForcesSeismic[22] = 4.0;
    app->m_slidingFsSeismic[100] = 1.3;
    // This is the last of 7 * 101 * 10 = 7070 table slots. A clear that is one short in tables,
    // levels or columns would leave the 5.0 standing.
    app->m_slidingDetailStatic.table[6][100][9] = 5.0;
    // The same idea for the largest set of arrays: [46][100] is the last of 47 * 101 = 4747 slots.
    // The static counterpart has 42 arrays, so a reset that used its count here would miss this
    // slot.
    app->m_eccDetailSeismic2.array[46][100] = 8.0;
    app->ResetToDefaults();
    ExpectExternalResultsDefaults(*app);
}
