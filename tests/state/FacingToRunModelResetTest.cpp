// File New on the whole record: the facing, soils, NCMA, global-results
// and run areas come back to their defaults whatever the previous project
// and run left in them.

#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Each value planted here differs from the default checked after the reset, so an area that the
// reset skips leaves a failing check. If a default changes, its planted value must still differ
// from it, or the check proves nothing.
TEST(FacingToRunModelReset, FileNewRestoresEveryArea)
{
    auto app = std::make_unique<CQzApp>();

    // What a session may leave behind.
    app->m_defaultSpacingAnswer = 0;
    app->m_facingType = 3;
    // Both tables get the same planted value while their defaults differ by 0.005, so a reset that
    // filled one table from the other would fail one of the two checks.
    app->m_connCRsValue[4][1] = 0.5;
    app->m_connCRsValueAnl[4][1] = 0.5;
    app->m_connCRcrSigma[2][3] = 75.0;
    app->m_globalExitOwnGrid[100] = 1;
    app->m_globalMethod = 0;
    app->m_quantityUnitCost[2] = "12.50";
    app->m_quantityRemarks = "east abutment";
    for (auto& row : app->m_ncmaServConnStrength)
        std::ranges::fill(row, 3.0);
    app->m_reservedLayerText[99] = "x";
    app->m_globalRunDone = 1;
    app->m_globalFsFieldStatic[0][1] = 1.7f;
    // Row 99 and element 10000 are the last of a 100 by 10001 field, so a clear that stops one
    // short in either direction is caught.
    app->m_deepFsFieldSeismic[99][10000] = 0.9f;
    app->m_globalStatusStatic[100] = -1;
    app->m_globalFsStatic[100] = 0.0;
    app->m_outsideRun = 0;
    app->m_layoutLayerCount = 12;
    app->m_bearingGoverningStatic = "BEARCP";
    app->m_eccSearchSeismic.m_eccSeismicPir[100] = 4.0;
    app->m_slidingSearchSeismic.loads.stripSlices[2][100][9] = 4.0;

    app->ResetToDefaults();

    EXPECT_EQ(app->m_defaultSpacingAnswer, -1);
    EXPECT_EQ(app->m_facingType, -1);
    // Type #5 of the DESIGN CRs table reads 0.89, the ANALYSIS one 0.895.
    EXPECT_EQ(app->m_connCRsValue[4][1], 0.89);
    EXPECT_EQ(app->m_connCRsValueAnl[4][1], 0.895);
    EXPECT_EQ(app->m_connCRcrSigma[2][3], 10000001.0);
    EXPECT_EQ(app->m_globalExitOwnGrid[100], 0);
    EXPECT_EQ(app->m_globalMethod, 1);
    EXPECT_EQ(app->m_quantityUnitCost[2], "0.00");
    EXPECT_EQ(app->m_quantityRemarks, "");
    for (const auto& row : app->m_ncmaServConnStrength)
        for (double v : row)
            EXPECT_EQ(v, 10.0);
    EXPECT_EQ(app->m_reservedLayerText[99], "Not used");
    EXPECT_EQ(app->m_globalRunDone, 0);
    EXPECT_EQ(app->m_globalFsFieldStatic[0][1], 0.0f);
    EXPECT_EQ(app->m_deepFsFieldSeismic[99][10000], 0.0f);
    EXPECT_EQ(app->m_globalStatusStatic[100], 100);
    EXPECT_EQ(app->m_globalFsStatic[100], 1.0);
    EXPECT_EQ(app->m_outsideRun, 1);
    EXPECT_EQ(app->m_layoutLayerCount, 1);
    // The default is a single blank, not an empty text. The comparison is exact, so the two are
    // not interchangeable.
    EXPECT_EQ(app->m_bearingGoverningStatic, " ");
    EXPECT_EQ(app->m_eccSearchSeismic.m_eccSeismicPir[100], 0.0);
    EXPECT_EQ(app->m_slidingSearchSeismic.loads.stripSlices[2][100][9], 0.0);
}

} // namespace
