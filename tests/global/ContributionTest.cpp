// The reinforcement contribution of one displayed circle: the model and
// force lines rebuilt, the kernel called once.

#include "global/contribution/ComputeContribution.h"
#include "global/search/GlobalSearch.h"

#include "global/ReferenceWall.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The static critical circle of the toe, found by the search: the layers'
// moments of its contribution add up to the reinforcement moment C the
// search stored for it, and the force lines are the search's.
TEST(Contribution, AddsUpToTheStoredReinforcementMoment)
{
    auto app = std::make_unique<CQzApp>();
    SetReferenceWall(*app);
    app->m_seismicNotApplicable = 1;
    GlobalSearch search(*app, {});
    ASSERT_TRUE(search.RunAll(false));
    search.Commit(*app);
    const GlobalCircle& toe = search.Slot(0, 100);
    ASSERT_EQ(toe.status, 0);
    ASSERT_GT(toe.momentC, 0.0);

    const ContributionResult r = ComputeContribution(*app, {.exitIndex = 100, .centreX = toe.xc, .centreY = toe.yc});
    EXPECT_EQ(r.status, toe.status);
    EXPECT_DOUBLE_EQ(r.fs, toe.fs);
    EXPECT_EQ(r.layerCount, 8);
    double sum = 0.0;
    int cut = 0;
    for (int i = 0; i < r.layerCount; ++i) {
        sum += r.momentAvailable[i];
        if (r.momentAvailable[i] != 0.0) {
            ++cut;
            EXPECT_EQ(r.crossY[i], r.distLayerY[i]);
            EXPECT_LE(r.crossX[i], r.distX[0][i]); // behind the facing
        }
    }
    EXPECT_GT(cut, 0);
    EXPECT_NEAR(sum, toe.momentC, 1e-9 * toe.momentC);
    // Layer 1 at 0.3 m: full strength 40 kN/m from x = L - Le = 4 - 1 = 3 m on.
    EXPECT_DOUBLE_EQ(r.distLayerY[0], -0.3);
    EXPECT_DOUBLE_EQ(r.distX[1][0], -3.0);
    EXPECT_DOUBLE_EQ(r.distT[1][0], 40.0);
}

// A centre the search would not evaluate is not evaluated here either:
// behind half the exit's x (25), nearer the toe level than the facing's
// top (22); every layer output stays 0.
TEST(Contribution, RejectedCentresLeaveTheLayersEmpty)
{
    auto app = std::make_unique<CQzApp>();
    SetReferenceWall(*app);
    const ContributionResult behind = ComputeContribution(*app, {.exitIndex = 100, .centreX = 2.0, .centreY = 8.0});
    EXPECT_EQ(behind.status, 25);
    const ContributionResult low = ComputeContribution(*app, {.exitIndex = 100, .centreX = -3.0, .centreY = 1.0});
    EXPECT_EQ(low.status, 22);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(behind.momentAvailable[i] + behind.crossX[i], 0.0);
        ASSERT_EQ(low.momentAvailable[i] + low.forceAvailable[i], 0.0);
    }
    EXPECT_DOUBLE_EQ(low.distT[1][0], 40.0); // the force lines are there all the same
}

} // namespace
