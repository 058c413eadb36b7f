// Defaults of the K/Ka profiles, the user F* and the four layer layouts.

#include "state/StateLayouts.h"

#include "AreaDefaultsChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace kolv::test;

// Builds one row from a field name. ROW(m_geoLayerCount, 10) gives the label "m_geoLayerCount",
// the value of s.m_geoLayerCount as a double, and 10. It works only where the area is reachable
// under the name s.
#define ROW(field, expected) ScalarRow{#field, static_cast<double>(s.field), expected}

TEST(StateLayoutsTest, ScalarDefaults)
{
    auto area = ConstructOverDirtyMemory<QzLayoutsState>();
    const QzLayoutsState& s = *area;
    // All four layouts, geosynthetic and metal with their Anl twins, start with a count of 10. The
    // count says how many leading slots are in use; the layer arrays themselves are longer.
    ExpectScalars({
        ROW(m_kaMethod, 0),
        ROW(m_deltaFacing, 0.0),
        ROW(m_metalGridPulloutMode, 0),
        ROW(m_geoLayoutSpare, 20),
        ROW(m_geoLayerCount, 10),
        ROW(m_newLayerSpacing, 1.0),
        ROW(m_newLayerLength, 1.0),
        ROW(m_newLayerHorzSpacing, 1.0),
        ROW(m_newLayerType, 1),
        ROW(m_geoLayoutSpareAnl, 20),
        ROW(m_geoLayoutSpare2Anl, 20),
        ROW(m_geoLayerCountAnl, 10),
        ROW(m_metalLayoutSpare, 20),
        ROW(m_metalLayerCount, 10),
        ROW(m_metalLayoutSpareAnl, 20),
        ROW(m_metalLayoutSpare2Anl, 20),
        ROW(m_metalLayerCountAnl, 10),
    });
    ExpectArrays({{"m_layerUserFstar", SlotsOf(s.m_layerUserFstar), {100}, 1.0}});
    // Only the second point of each row is set: [0][1] to [9][1] hold 50.0 and the other four
    // points hold 0.0. An array row with a single expected value could not express this, hence the
    // loop.
    for (int row = 0; row < 10; ++row)
        for (int point = 0; point < 5; ++point)
            EXPECT_EQ(s.m_connSigma2020[row][point], point == 1 ? 50.0 : 0.0) << row << "," << point;
}

// The integer encodings give the double profiles by K/Ka = 0.5 + 0.05 × value.
TEST(StateLayoutsTest, IntegerProfilesEncodeTheDefaultProfiles)
{
    auto area = ConstructOverDirtyMemory<QzLayoutsState>();
    const QzLayoutsState& s = *area;
    // The geosynthetic profile is constant and the metal ones fall with the index. Each table has
    // seven entries, so kProfileDepths must not exceed seven, or the loop would read past their
    // end.
    const double geosynthetic[7] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    const double metalGrid[7] = {2.5, 2.3, 2.05, 1.85, 1.65, 1.4, 1.2};
    const double metalStrip[7] = {1.7, 1.6, 1.55, 1.45, 1.35, 1.3, 1.2};
    for (int z = 0; z < kProfileDepths; ++z) {
        EXPECT_EQ(s.m_krKaGeosynthetic[z], geosynthetic[z]) << z;
        EXPECT_EQ(s.m_krKaMetalGrid[z], metalGrid[z]) << z;
        EXPECT_EQ(s.m_krKaMetalStrip[z], metalStrip[z]) << z;
        // Solved for the integer, the formula gives (K/Ka - 0.5) / 0.05: 1.0 is stored as 10, 2.5
        // as 40 and 2.05 as 31. A tolerance is needed because 0.05 has no exact binary form,
        // whereas the profiles above are compared exactly.
        EXPECT_NEAR(0.5 + 0.05 * s.m_krKaStepsGeo[z], geosynthetic[z], 1e-12) << z;
        EXPECT_NEAR(0.5 + 0.05 * s.m_krKaStepsGeoAnl[z], geosynthetic[z], 1e-12) << z;
        EXPECT_NEAR(0.5 + 0.05 * s.m_krKaStepsMetalGrid[z], metalGrid[z], 1e-12) << z;
        EXPECT_NEAR(0.5 + 0.05 * s.m_krKaStepsMetalStrip[z], metalStrip[z], 1e-12) << z;
    }
}

// Ten layers in the middles of ten slices of Hd = 4.5 + 0.5 m: 0.25, 0.75,
// ..., 4.75 m; every other slot holds the fill value of its layout.
TEST(StateLayoutsTest, DefaultLayoutsHoldTenLayersInTheDesignHeight)
{
    auto area = ConstructOverDirtyMemory<QzLayoutsState>();
    const QzLayoutsState& s = *area;
    for (int i = 0; i < kMaxLayers; ++i) {
        // Adds the slot index to the message of any failure in this pass, since the checks below
        // do not print it themselves.
        SCOPED_TRACE(i);
        const bool used = i < 10;
        // Slot 0 gives 0.25, slot 9 gives 0.25 + 4.5 = 4.75, and slot 10 is the first to hold
        // 100001.0.
        const double elevation = used ? 0.25 + 0.5 * i : 100001.0;
        EXPECT_DOUBLE_EQ(s.m_geoLayerElevation[i], elevation);
        EXPECT_DOUBLE_EQ(s.m_geoLayerElevationAnl[i], elevation);
        EXPECT_DOUBLE_EQ(s.m_metalLayerElevation[i], elevation);
        EXPECT_DOUBLE_EQ(s.m_metalLayerElevationAnl[i], elevation);
        // The fill value depends on the layout: unused types are -1 here but 0 in the Anl twins,
        // and unused m_metalLayerSh slots hold 100001.0 against 0.0 in its twin. Code that detects
        // an unused slot by its value cannot share one test between them.
        EXPECT_EQ(s.m_geoLayerType[i], used ? 1 : -1);
        EXPECT_EQ(s.m_metalLayerType[i], used ? 1 : -1);
        EXPECT_EQ(s.m_geoLayerTypeAnl[i], used ? 1 : 0);
        EXPECT_EQ(s.m_metalLayerTypeAnl[i], used ? 1 : 0);
        EXPECT_EQ(s.m_geoLayerLengthAnl[i], used ? 5.0 : 0.0);
        EXPECT_EQ(s.m_metalLayerLengthAnl[i], used ? 5.0 : 0.0);
        EXPECT_EQ(s.m_metalLayerSh[i], used ? 0.75 : 100001.0);
        EXPECT_EQ(s.m_metalLayerShAnl[i], used ? 0.75 : 0.0);
    }
}

TEST(StateLayoutsTest, DefaultLayoutsFollowTheDesignHeightGiven)
{
    auto area = ConstructOverDirtyMemory<QzLayoutsState>();
    // These two fields are spoiled before the call. The count shows that ten layers are laid out
    // whatever count was there before, and slot 20, beyond the ten, shows that unused slots are
    // filled again too.
    area->m_geoLayerCount = 3;
    area->m_metalLayerElevationAnl[20] = 7.0;

    // The argument is the whole design height, the sum of both parts. Ten slices of 10.0 m are 1.0
    // m each, so the middles run from 0.5 to 9.5 m.
    area->SetDefaultLayouts(10.0); // H 9.5 m, E 0.5 m

    EXPECT_EQ(area->m_geoLayerCount, 10);
    EXPECT_DOUBLE_EQ(area->m_geoLayerElevation[0], 0.5);
    EXPECT_DOUBLE_EQ(area->m_metalLayerElevation[9], 9.5);
    EXPECT_EQ(area->m_metalLayerElevationAnl[20], 100001.0);
}

#undef ROW

} // namespace
