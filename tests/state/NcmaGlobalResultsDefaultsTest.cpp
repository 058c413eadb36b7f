// Defaults of the NCMA area and of the global-stability results, and the
// shape of the heap-held factor-of-safety fields.

#include "AreaDefaultsChecks.h"

#include "state/StateGlobalResults.h"
#include "state/StateNcma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using namespace kolv::test;

// A member without an initialiser keeps whatever its storage held. Plain make_unique could hide
// that, because value-initialising a class with no user-provided constructor zeroes it first, and
// a forgotten 0 default would then pass by luck. That is why the tests of default values build the
// state over dirty memory.
TEST(NcmaDefaults, ScalarsAndTables)
{
    auto n = ConstructOverDirtyMemory<QzNcmaState>();
    // Entries pair a name for the failure message with the actual and the expected value. Integers
    // are widened to double so that one list can hold both kinds, which loses nothing for values
    // of int size.
    ExpectScalars({
        {"m_ncmaReserved", n->m_ncmaReserved, 1.5},
        {"m_ncmaFsBulging", n->m_ncmaFsBulging, 1.5},
        {"m_ncmaFsCrestToppling", n->m_ncmaFsCrestToppling, 1.5},
        {"m_globalRunDone", double(n->m_globalRunDone), 0},
    });

    // Every type: one used row, 22.9834 kN/m of blocks at 10.0 kN/m, for
    // both curves; the other four rows unused.
    const std::vector<std::size_t> table{5, 5};
    // The third item gives the expected extents, outermost index first, and the last item is the
    // value that all slots must hold. Tables whose rows differ cannot be written this way and are
    // checked by the loops below.
    ExpectArrays({
        {"m_ncmaReserved5", SlotsOf(n->m_ncmaReserved5), {5}, 1.5},
        {"m_ncmaUltConnStrength", SlotsOf(n->m_ncmaUltConnStrength), table, 10.0},
        {"m_ncmaServConnStrength", SlotsOf(n->m_ncmaServConnStrength), table, 10.0},
    });
    // For type 0 this expects 22.9834 in row 0 and 10000001.0 in rows 1 to 4, and the same again
    // for types 1 to 4. The ultimate and serviceability tables must agree in all 25 slots.
    for (int type = 0; type < 5; ++type) {
        for (int row = 0; row < 5; ++row) {
            const double weight = row == 0 ? 22.9834 : 10000001.0;
            EXPECT_EQ(n->m_ncmaUltBlockWeight[type][row], weight) << type << ", " << row;
            EXPECT_EQ(n->m_ncmaServBlockWeight[type][row], weight) << type << ", " << row;
        }
    }

    // Both bulging curves share these normal loads but not their shears: at 500.0 the ultimate
    // curve gives 700.0 and the serviceability curve 300.0. The last two rows carry 10000001.0 as
    // their load and still hold ordinary shears of 500.0 and 300.0, so the shear alone does not
    // tell such a row from a real one.
    const double normal[5] = {0.0, 500.0, 1000.0, 10000001.0, 10000001.0};
    const double ultShear[5] = {20.0, 700.0, 700.0, 500.0, 500.0};
    const double servShear[5] = {0.0, 300.0, 500.0, 300.0, 300.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(n->m_ncmaBulgUltNormalLoad[i], normal[i]) << i;
        EXPECT_EQ(n->m_ncmaBulgServNormalLoad[i], normal[i]) << i;
        EXPECT_EQ(n->m_ncmaBulgUltShear[i], ultShear[i]) << i;
        EXPECT_EQ(n->m_ncmaBulgServShear[i], servShear[i]) << i;
    }
}

TEST(NcmaDefaults, PerLayerResults)
{
    auto n = ConstructOverDirtyMemory<QzNcmaState>();
    const std::vector<std::size_t> layers{100};
    // Most of these results start at 1.0 or 100.0 rather than zero, so a zero test cannot tell
    // whether they were computed. m_seisInertiaIncrement has 101 slots where the other arrays have
    // 100, so its last index is 100 and not 99.
    ExpectArrays({
        {"m_bulgUltCapacity", SlotsOf(n->m_bulgUltCapacity), layers, 100.0},
        {"m_bulgServCapacity", SlotsOf(n->m_bulgServCapacity), layers, 100.0},
        {"m_bulgBlockWeight", SlotsOf(n->m_bulgBlockWeight), layers, 1.0},
        {"m_facingLateralStress", SlotsOf(n->m_facingLateralStress), layers, 1.0},
        {"m_bulgFsUltStatic", SlotsOf(n->m_bulgFsUltStatic), layers, 1.0},
        {"m_bulgFsServStatic", SlotsOf(n->m_bulgFsServStatic), layers, 1.0},
        {"m_bulgFsUltSeismic", SlotsOf(n->m_bulgFsUltSeismic), layers, 1.0},
        {"m_bulgFsServSeismic", SlotsOf(n->m_bulgFsServSeismic), layers, 1.0},
        {"m_seisDynIncrement", SlotsOf(n->m_seisDynIncrement), layers, 1.0},
        {"m_seisStrengthRatio", SlotsOf(n->m_seisStrengthRatio), layers, 0.0},
        {"m_seisTotalLoadA", SlotsOf(n->m_seisTotalLoadA), layers, 1.0},
        {"m_seisTotalLoadB", SlotsOf(n->m_seisTotalLoadB), layers, 1.0},
        {"m_seisInertiaIncrement", SlotsOf(n->m_seisInertiaIncrement), {101}, 0.0},
        {"m_reservedLayerValue", SlotsOf(n->m_reservedLayerValue), layers, 0.0},
        {"m_reservedLayerFlag", SlotsOf(n->m_reservedLayerFlag), layers, 0},
    });
    // Texts cannot go into the numeric list above, so they get their own loop. It compares the
    // contents and does not check how many texts there are.
    for (const std::string& text : n->m_reservedLayerText)
        EXPECT_EQ(text, "Not used");
}

// An entry that has not been computed is recognised by a pair of values: factor of safety 1.0 and
// status 100. Its centre, arc ends, exit angle and moments are all 0.0. The static and seismic
// halves must keep the same defaults.
TEST(GlobalResultsDefaults, CriticalCirclesAreNotComputed)
{
    auto g = ConstructOverDirtyMemory<QzGlobalResultsState>();
    // The two sizes are not interchangeable: the m_global result arrays run from 0 to 101 and the
    // m_deep ones from 0 to 99, so a loop bound taken from the first overruns the second by two.
    const std::vector<std::size_t> exits{102}, deep{100};
    ExpectArrays({
        {"m_globalStartX", SlotsOf(g->m_globalStartX), exits, 0.0},
        {"m_globalStartY", SlotsOf(g->m_globalStartY), exits, 5.0},
        {"m_globalStartStep", SlotsOf(g->m_globalStartStep), exits, 0.25},
        {"m_globalStartCount", SlotsOf(g->m_globalStartCount), exits, 300},

        {"m_globalFsStatic", SlotsOf(g->m_globalFsStatic), exits, 1.0},
        {"m_globalXcStatic", SlotsOf(g->m_globalXcStatic), exits, 0.0},
        {"m_globalYcStatic", SlotsOf(g->m_globalYcStatic), exits, 0.0},
        {"m_globalStatusStatic", SlotsOf(g->m_globalStatusStatic), exits, 100},
        {"m_globalExitAngleStatic", SlotsOf(g->m_globalExitAngleStatic), exits, 0.0},
        {"m_globalArcX1Static", SlotsOf(g->m_globalArcX1Static), exits, 0.0},
        {"m_globalArcY1Static", SlotsOf(g->m_globalArcY1Static), exits, 0.0},
        {"m_globalArcX2Static", SlotsOf(g->m_globalArcX2Static), exits, 0.0},
        {"m_globalArcY2Static", SlotsOf(g->m_globalArcY2Static), exits, 0.0},
        {"m_globalMomentSoilStatic", SlotsOf(g->m_globalMomentSoilStatic), exits, 0.0},
        {"m_globalMomentDrivingStatic", SlotsOf(g->m_globalMomentDrivingStatic), exits, 0.0},
        {"m_globalMomentReinfStatic", SlotsOf(g->m_globalMomentReinfStatic), exits, 0.0},
        {"m_globalMomentBishopEStatic", SlotsOf(g->m_globalMomentBishopEStatic), exits, 0.0},
        {"m_globalMomentBishopFStatic", SlotsOf(g->m_globalMomentBishopFStatic), exits, 0.0},
        {"m_globalFsSeismic", SlotsOf(g->m_globalFsSeismic), exits, 1.0},
        {"m_globalXcSeismic", SlotsOf(g->m_globalXcSeismic), exits, 0.0},
        {"m_globalYcSeismic", SlotsOf(g->m_globalYcSeismic), exits, 0.0},
        {"m_globalStatusSeismic", SlotsOf(g->m_globalStatusSeismic), exits, 100},
        {"m_globalExitAngleSeismic", SlotsOf(g->m_globalExitAngleSeismic), exits, 0.0},
        {"m_globalArcX1Seismic", SlotsOf(g->m_globalArcX1Seismic), exits, 0.0},
        {"m_globalArcY1Seismic", SlotsOf(g->m_globalArcY1Seismic), exits, 0.0},
        {"m_globalArcX2Seismic", SlotsOf(g->m_globalArcX2Seismic), exits, 0.0},
        {"m_globalArcY2Seismic", SlotsOf(g->m_globalArcY2Seismic), exits, 0.0},
        {"m_globalMomentSoilSeismic", SlotsOf(g->m_globalMomentSoilSeismic), exits, 0.0},
        {"m_globalMomentDrivingSeismic", SlotsOf(g->m_globalMomentDrivingSeismic), exits, 0.0},
        {"m_globalMomentReinfSeismic", SlotsOf(g->m_globalMomentReinfSeismic), exits, 0.0},
        {"m_globalMomentBishopESeismic", SlotsOf(g->m_globalMomentBishopESeismic), exits, 0.0},
        {"m_globalMomentBishopFSeismic", SlotsOf(g->m_globalMomentBishopFSeismic), exits, 0.0},

        {"m_deepFsStatic", SlotsOf(g->m_deepFsStatic), deep, 1.0},
        {"m_deepXcStatic", SlotsOf(g->m_deepXcStatic), deep, 0.0},
        {"m_deepYcStatic", SlotsOf(g->m_deepYcStatic), deep, 0.0},
        {"m_deepStatusStatic", SlotsOf(g->m_deepStatusStatic), deep, 100},
        {"m_deepExitAngleStatic", SlotsOf(g->m_deepExitAngleStatic), deep, 0.0},
        {"m_deepArcX1Static", SlotsOf(g->m_deepArcX1Static), deep, 0.0},
        {"m_deepArcY1Static", SlotsOf(g->m_deepArcY1Static), deep, 0.0},
        {"m_deepArcX2Static", SlotsOf(g->m_deepArcX2Static), deep, 0.0},
        {"m_deepArcY2Static", SlotsOf(g->m_deepArcY2Static), deep, 0.0},
        {"m_deepMomentSoilStatic", SlotsOf(g->m_deepMomentSoilStatic), deep, 0.0},
        {"m_deepMomentDrivingStatic", SlotsOf(g->m_deepMomentDrivingStatic), deep, 0.0},
        {"m_deepMomentReinfStatic", SlotsOf(g->m_deepMomentReinfStatic), deep, 0.0},
        {"m_deepMomentBishopEStatic", SlotsOf(g->m_deepMomentBishopEStatic), deep, 0.0},
        {"m_deepMomentBishopFStatic", SlotsOf(g->m_deepMomentBishopFStatic), deep, 0.0},
        {"m_deepFsSeismic", SlotsOf(g->m_deepFsSeismic), deep, 1.0},
        {"m_deepXcSeismic", SlotsOf(g->m_deepXcSeismic), deep, 0.0},
        {"m_deepYcSeismic", SlotsOf(g->m_deepYcSeismic), deep, 0.0},
        {"m_deepStatusSeismic", SlotsOf(g->m_deepStatusSeismic), deep, 100},
        {"m_deepExitAngleSeismic", SlotsOf(g->m_deepExitAngleSeismic), deep, 0.0},
        {"m_deepArcX1Seismic", SlotsOf(g->m_deepArcX1Seismic), deep, 0.0},
        {"m_deepArcY1Seismic", SlotsOf(g->m_deepArcY1Seismic), deep, 0.0},
        {"m_deepArcX2Seismic", SlotsOf(g->m_deepArcX2Seismic), deep, 0.0},
        {"m_deepArcY2Seismic", SlotsOf(g->m_deepArcY2Seismic), deep, 0.0},
        {"m_deepMomentSoilSeismic", SlotsOf(g->m_deepMomentSoilSeismic), deep, 0.0},
        {"m_deepMomentDrivingSeismic", SlotsOf(g->m_deepMomentDrivingSeismic), deep, 0.0},
        {"m_deepMomentReinfSeismic", SlotsOf(g->m_deepMomentReinfSeismic), deep, 0.0},
        {"m_deepMomentBishopESeismic", SlotsOf(g->m_deepMomentBishopESeismic), deep, 0.0},
        {"m_deepMomentBishopFSeismic", SlotsOf(g->m_deepMomentBishopFSeismic), deep, 0.0},

        {"m_globalProfileX", SlotsOf(g->m_globalProfileX), {30}, 0.0},
        {"m_globalProfileY", SlotsOf(g->m_globalProfileY), {8, 30}, 0.0},
        {"m_globalPulloutStatic", SlotsOf(g->m_globalPulloutStatic), deep, 0.0},
        {"m_globalPulloutSeismic", SlotsOf(g->m_globalPulloutSeismic), deep, 0.0},
    });
}

// The extents are constants of the field's type, so the type is deduced and the expected row count
// passed in. A field declared with the wrong number of rows then fails here under its own name.
template <class Field>
void ExpectZeroField(const Field& field, std::size_t rows, const char* name)
{
    EXPECT_EQ(Field::kRows, rows) << name;
    EXPECT_EQ(Field::kCols, 10001u) << name;
    // This has to be an assertion that stops the helper: all_of on an empty range is true, so a
    // field without storage would pass the zero check. For 102 rows the expected size is 1020102,
    // for 100 rows 1000100. The assertion leaves this helper but not the calling test, so the
    // remaining fields are still checked.
    ASSERT_EQ(field.Values().size(), rows * 10001u) << name;
    // The whole field is folded into one check, so a bad field gives one message instead of up to
    // a million.
    EXPECT_TRUE(std::ranges::all_of(field.Values(), [](float v) { return v == 0.0f; })) << name;
}

// The factor-of-safety fields start at 0.0, unlike the arrays of factors above, which start at
// 1.0. Code that reads both must not use the same value to mean not computed.
TEST(GlobalResultsDefaults, FactorOfSafetyFieldsAreZero)
{
    auto g = std::make_unique<QzGlobalResultsState>();
    ExpectZeroField(g->m_globalFsFieldStatic, 102, "m_globalFsFieldStatic");
    ExpectZeroField(g->m_globalFsFieldSeismic, 102, "m_globalFsFieldSeismic");
    ExpectZeroField(g->m_deepFsFieldStatic, 100, "m_deepFsFieldStatic");
    ExpectZeroField(g->m_deepFsFieldSeismic, 100, "m_deepFsFieldSeismic");
}

// field[e][k] lies where float[102][10001] would put it, so a grid of
// 100 x 100 centres fills elements 1 to 10000 of row e and no other row.
TEST(GlobalResultsField, IndexesRowMajorLikeTheArray)
{
    auto g = std::make_unique<QzGlobalResultsState>();
    auto& field = g->m_globalFsFieldStatic;
    // Row 101 starts at 101 * 10001 = 1010101, so its element 10000 falls on 1020101, the very
    // last value of the field. A wrong stride or an index running past the row shows up here.
    const std::size_t e = 101; // the deep-seated row, the last one
    // Element 0 is left alone on purpose. The values run from 1.0001 to 2.0 and none is zero, so
    // the zeros counted later are exactly the elements that were not written.
    for (std::size_t k = 1; k <= 10000; ++k)
        field[e][k] = 1.0f + float(k) / 10000.0f;

    const auto values = std::as_const(field).Values();
    EXPECT_EQ(values[e * 10001 + 0], 0.0f);
    EXPECT_EQ(values[e * 10001 + 1], 1.0001f);
    EXPECT_EQ(values[e * 10001 + 10000], 2.0f);
    // Index 1010100 is row 100, element 10000, directly before the row being filled. A non-zero
    // value here would mean that the rows overlap.
    EXPECT_EQ(values[e * 10001 - 1], 0.0f) << "last element of row 100";
    // The field has 1020102 values and 10000 were written, so 1010102 zeros must remain. This
    // covers the rows that the single checks above do not look at.
    EXPECT_EQ(std::count(values.begin(), values.end(), 0.0f),
              std::ptrdiff_t(values.size() - 10000));
    EXPECT_EQ(field[e].size(), 10001u);
}

// The record is copied whole when a project loads into a fresh copy, and
// kept before a run: a write to either copy never reaches the other, in
// whichever order they are written, copied, assigned or cleared.
TEST(GlobalResultsField, CopiesAreIndependent)
{
    // The steps build on each other: each expected value depends on the writes and assignments
    // before it, so they cannot be reordered or removed one at a time.
    auto original = std::make_unique<QzGlobalResultsState>();
    original->m_deepFsFieldSeismic[3][42] = 1.25f;
    auto copy = std::make_unique<QzGlobalResultsState>(*original);
    // Reads go through const access here and in the checks below. A read through a non-const
    // object could take the writable path and separate tables that the next step needs still
    // shared.
    const QzGlobalResultsState& seen = *copy;
    EXPECT_EQ(seen.m_deepFsFieldSeismic[3][42], 1.25f);

    copy->m_deepFsFieldSeismic[3][42] = 2.5f;
    EXPECT_EQ(std::as_const(*original).m_deepFsFieldSeismic[3][42], 1.25f);

    // The original written after a copy; then a third copy, assigned.
    auto kept = std::make_unique<QzGlobalResultsState>(*original);
    // The earlier write went to the copy; this one goes to the object that was copied from, so
    // both directions are covered.
    original->m_deepFsFieldSeismic[3][42] = 3.0f;
    EXPECT_EQ(std::as_const(*kept).m_deepFsFieldSeismic[3][42], 1.25f);
    *copy = *kept;
    // The assignment replaced the copy's 2.5 with 1.25. Clearing its source afterwards must empty
    // the source alone.
    kept->m_deepFsFieldSeismic.Clear();
    EXPECT_EQ(seen.m_deepFsFieldSeismic[3][42], 1.25f);
    EXPECT_EQ(std::as_const(*kept).m_deepFsFieldSeismic[3][42], 0.0f);
    *original = *copy;
    // By now the original's 3.0 has been overwritten with 1.25 through assignment. Writing 4.0 to
    // the source must leave that 1.25 in place.
    copy->m_deepFsFieldSeismic[3][42] = 4.0f;
    EXPECT_EQ(std::as_const(*original).m_deepFsFieldSeismic[3][42], 1.25f);
    EXPECT_EQ(seen.m_deepFsFieldSeismic[3][42], 4.0f);

    // Rows zeroed in part: only in the table written, never in a sharer.
    auto before = std::make_unique<QzGlobalResultsState>(*original);
    // The slot still holds 1.25 from the assignment above, so its change to 0.0 is visible, while
    // the copy taken just before must keep 1.25.
    original->m_deepFsFieldSeismic.ZeroStart(3, 100);
    EXPECT_EQ(std::as_const(*original).m_deepFsFieldSeismic[3][42], 0.0f);
    EXPECT_EQ(std::as_const(*before).m_deepFsFieldSeismic[3][42], 1.25f);
}

} // namespace
