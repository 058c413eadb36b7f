// Defaults of the run area (layout, wall model values, coefficients and
// the length searches with their detail blocks).

#include "AreaDefaultsChecks.h"

#include "state/StateRunModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace kolv::test;

// Not all coefficients start at zero: m_userKa and m_kaRootTerm start at 1.0 and m_userKae at
// 10.0, while the other coefficients start at 0.0. The backslope angle, rise and run are three
// separate defaults that must agree with one another, which the next test checks.
TEST(RunModelDefaults, Scalars)
{
    auto r = ConstructOverDirtyMemory<QzRunModelState>();
    ExpectScalars({
        {"m_outsideRun", double(r->m_outsideRun), 1},
        {"m_layoutLayerCount", double(r->m_layoutLayerCount), 1},
        {"m_layoutSpacing", r->m_layoutSpacing, 0.0},
        {"m_runHeight", r->m_runHeight, 4.5},
        {"m_runBackslopeAngle", r->m_runBackslopeAngle, 10.0},
        {"m_runBackslopeRise", r->m_runBackslopeRise, 2.0},
        {"m_runBackslopeRun", r->m_runBackslopeRun, 11.3426},
        {"m_runBatter", r->m_runBatter, 0.0},
        {"m_runSlopeAngleKa", r->m_runSlopeAngleKa, 0.0},
        {"m_runSlopeAngleEq", r->m_runSlopeAngleEq, 0.0},
        {"m_kaSlopeAngleOption", double(r->m_kaSlopeAngleOption), 0},
        {"m_kaBatterOption", double(r->m_kaBatterOption), 0},
        {"m_facingInertiaInternal", double(r->m_facingInertiaInternal), 0},
        {"m_userKa", r->m_userKa, 1.0},
        {"m_userKae", r->m_userKae, 10.0},
        {"m_kaRootTerm", r->m_kaRootTerm, 1.0},
        {"m_kae", r->m_kae, 0.0},
        {"m_kaeZero", r->m_kaeZero, 0.0},
        {"m_dKae", r->m_dKae, 0.0},
        {"m_kaInternal", r->m_kaInternal, 0.0},
        {"m_bearingNc", r->m_bearingNc, 0.0},
        {"m_bearingNgamma", r->m_bearingNgamma, 0.0},
        {"m_bearingNq", r->m_bearingNq, 0.0},
        {"m_kaExternal", r->m_kaExternal, 0.0},
        {"m_kaeExternal", r->m_kaeExternal, 0.0},
        {"m_reqLengthBearingStatic", r->m_reqLengthBearingStatic, 0.0},
        {"m_reqLengthBearingSeismic", r->m_reqLengthBearingSeismic, 0.0},
    });
    // Both governing-criterion texts start as a single blank.
    EXPECT_EQ(r->m_bearingGoverningStatic, " ");
    EXPECT_EQ(r->m_bearingGoverningSeismic, " ");
}

// The default backslope run is 2 / tan 10°, rounded to four decimals.
TEST(RunModelDefaults, BackslopeRunMatchesAngleAndRise)
{
    auto r = std::make_unique<QzRunModelState>();
    // The angle is kept in degrees and std::tan takes radians, hence the factor pi / 180. With the
    // defaults, 2.0 / tan 10° gives about 11.34256, against the stored 11.3426.
    const double run = r->m_runBackslopeRise / std::tan(r->m_runBackslopeAngle * std::numbers::pi / 180.0);
    // The tolerance is half a unit of the fourth decimal, the largest error that rounding to four
    // decimals can cause. The actual difference is about 0.000036. Changing the angle or the rise
    // without the run fails here.
    EXPECT_NEAR(r->m_runBackslopeRun, run, 0.00005);
}

TEST(RunModelDefaults, Arrays)
{
    auto r = ConstructOverDirtyMemory<QzRunModelState>();
    // Arrays by level have one slot more than arrays by layer, so index 100 is valid for the
    // required lengths but past the end of the hinge and layout arrays.
    const std::vector<std::size_t> layers{100}, levels{101};
    // The two used hinge heights start at 0.9 and the rest at zero. The static and seismic search
    // arrays are not mirror images: m_bearingSearchStatic2 has 5 slots and m_bearingSearchSeismic2
    // has 4, so an index valid in one may overrun the other.
    ExpectArrays({
        {"m_hingeHeightUsedDsn", SlotsOf(r->m_hingeHeightUsedDsn), layers, 0.9},
        {"m_hingeHeightUsedAna", SlotsOf(r->m_hingeHeightUsedAna), layers, 0.9},
        {"m_hingeSigmaDsn", SlotsOf(r->m_hingeSigmaDsn), layers, 0.0},
        {"m_hingeSigmaAna", SlotsOf(r->m_hingeSigmaAna), layers, 0.0},
        {"m_hingeDepthDsn", SlotsOf(r->m_hingeDepthDsn), layers, 0.0},
        {"m_hingeDepthAna", SlotsOf(r->m_hingeDepthAna), layers, 0.0},
        {"m_hingeHeightDsn", SlotsOf(r->m_hingeHeightDsn), layers, 0.0},
        {"m_hingeHeightAna", SlotsOf(r->m_hingeHeightAna), layers, 0.0},
        {"m_layoutElevation", SlotsOf(r->m_layoutElevation), layers, 0.0},
        {"m_layoutGivenLength", SlotsOf(r->m_layoutGivenLength), layers, 0.0},
        {"m_levelStripLoadNotIncluded", SlotsOf(r->m_levelStripLoadNotIncluded), levels, 0},
        {"m_levelIsolatedLoadNotIncluded", SlotsOf(r->m_levelIsolatedLoadNotIncluded), levels, 0},
        {"m_levelPointLoadNotIncluded", SlotsOf(r->m_levelPointLoadNotIncluded), levels, 0},
        {"m_bearingSearchStatic", SlotsOf(r->m_bearingSearchStatic), {52}, 0.0},
        {"m_bearingSearchStatic2", SlotsOf(r->m_bearingSearchStatic2), {5}, 0.0},
        {"m_bearingSearchSeismic", SlotsOf(r->m_bearingSearchSeismic), {52}, 0.0},
        {"m_bearingSearchSeismic2", SlotsOf(r->m_bearingSearchSeismic2), {4}, 0.0},
        {"m_seismicThrustDesign", SlotsOf(r->m_seismicThrustDesign), {5}, 0.0},
        {"m_bearingFactorTerms", SlotsOf(r->m_bearingFactorTerms), {5}, 0.0},
        {"m_reqLengthSlidingStatic", SlotsOf(r->m_reqLengthSlidingStatic), levels, 0.0},
        {"m_slidingSearchStaticScalars", SlotsOf(r->m_slidingSearchStaticScalars), {2}, 0.0},
        {"m_reqLengthSlidingSeismic", SlotsOf(r->m_reqLengthSlidingSeismic), levels, 0.0},
        {"m_slidingSearchSeismicScalars", SlotsOf(r->m_slidingSearchSeismicScalars), {3}, 0.0},
        {"m_reqLengthEccStatic", SlotsOf(r->m_reqLengthEccStatic), levels, 0.0},
        {"m_eccSearchStaticScalars", SlotsOf(r->m_eccSearchStaticScalars), {2}, 0.0},
        {"m_reqLengthEccSeismic", SlotsOf(r->m_reqLengthEccSeismic), levels, 0.0},
        {"m_eccSearchSeismicScalars", SlotsOf(r->m_eccSearchSeismicScalars), {3}, 0.0},
    });
}

// The detail blocks hold only doubles; seen as flat storage they must be
// all 0.0 after construction, and their sizes must match the blocks the
// searches fill: tables of [101][10], arrays of [101].
template <class Block>
void ExpectZeroBlock(const Block& block, std::size_t tables, std::size_t arrays, const char* name)
{
    constexpr std::size_t level = 101 * sizeof(double);
    // Seven tables and 37 arrays give (7 * 10 + 37) * 808 = 86456 bytes with 8-byte doubles. An
    // added array, a dropped one or padding changes the size and fails here, even when all the
    // values are zero.
    EXPECT_EQ(sizeof(Block), tables * 10 * level + arrays * level) << name;
    // This view depends on the block holding doubles alone. A member of another type would be read
    // as part of a double, and the count below would mean nothing.
    const auto* first = reinterpret_cast<const double*>(&block);
    std::size_t nonZero = 0;
    // The bound comes from the real size of the block and not from the expected counts, so a block
    // of the wrong size is still scanned exactly to its end. A NaN also counts as non-zero,
    // because it compares unequal to 0.0.
    for (std::size_t i = 0; i < sizeof(Block) / sizeof(double); ++i)
        nonZero += first[i] != 0.0;
    EXPECT_EQ(nonZero, 0u) << name;
}

TEST(RunModelDefaults, SearchDetailBlocks)
{
    auto r = ConstructOverDirtyMemory<QzRunModelState>();
    // 3 + 3 + 1 tables each; arrays 9 + 9 + 19, 9 + 9 + 25, and so on.
    ExpectZeroBlock(r->m_slidingSearchStatic, 7, 37, "m_slidingSearchStatic");
    // The seismic sliding block has the 37 arrays of the static one and five more, 42 in all.
    ExpectZeroBlock(r->m_slidingSearchSeismic, 7, 5 + 37, "m_slidingSearchSeismic");
    ExpectZeroBlock(r->m_eccSearchStatic, 7, 43, "m_eccSearchStatic");
    // The eccentricity blocks differ in the same way: 43 arrays in the static one and 48 in the
    // seismic one.
    ExpectZeroBlock(r->m_eccSearchSeismic, 7, 48, "m_eccSearchSeismic");
}

} // namespace
