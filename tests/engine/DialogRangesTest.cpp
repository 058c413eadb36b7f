// The ranges the input dialogs bind, applied to what the design state
// holds: a value outside goes to the nearest end of its range and is
// named once; a value a unit factor puts a hair beyond an end is that end;
// a dialog the project does not reach holds nothing to its range.

#include "engine/DialogRanges.h"

#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(DialogRanges, OutsideGoesToTheNearestEndOnce)
{
    CQzApp& a = theApp();
    const auto saved = std::make_unique<CQzApp>(a);
    // c 0 to 100000 kPa and phi 20 to 55 degrees as one dialog binds them,
    // phi again, with other ends, in a second; a third dialog the project
    // does not reach. Imperial: 1 kPa shows as 20.8854 lb/ft2.
    sizes::SetDialogRanges("TestSoil", [&a] {
        return std::vector<sizes::DialogRange>{{&a.m_cFoundation, 20.8854, 0.0, 100000.0, "Soil", "lb/ft2"},
                                               {&a.m_phiReinforced, 1.0, 20.0, 55.0, "Soil", ""}};
    });
    sizes::SetDialogRanges("TestOther", [&a] {
        return std::vector<sizes::DialogRange>{{&a.m_phiReinforced, 1.0, 30.0, 35.0, "Other", ""}};
    });
    sizes::SetDialogRanges("TestUnreached", [&a] {
        return std::vector<sizes::DialogRange>{{&a.m_gammaReinforced, 1.0, 100.0, 200.0, "Unreached", ""}};
    });
    const auto reached = [](std::string_view dialog) { return dialog != "TestUnreached"; };

    a.m_cFoundation = -1.0;
    a.m_phiReinforced = std::numeric_limits<double>::quiet_NaN();
    std::vector<sizes::ValueOutOfRange> out = sizes::BringIntoDialogRanges(a, reached);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].range.dialog, "Soil");
    EXPECT_NEAR(out[0].was, -20.8854, 1e-9);
    EXPECT_EQ(out[0].now, 0.0);
    EXPECT_EQ(a.m_cFoundation, 0.0);
    // Not a number goes to the least end of the first dialog that binds it,
    // which the second then holds to its own.
    EXPECT_EQ(out[1].now, 20.0);
    EXPECT_EQ(a.m_phiReinforced, 20.0);
    EXPECT_EQ(a.m_gammaReinforced, saved->m_gammaReinforced);

    // 100000 lb/ft2 stored in kPa reads back a hair above or below: the end.
    a.m_cFoundation = 100000.0 / 20.8854 * (1.0 + 1e-15);
    a.m_phiReinforced = 33.0;
    EXPECT_TRUE(sizes::BringIntoDialogRanges(a, reached).empty());
    a.m_phiReinforced = 60.0;
    out = sizes::BringIntoDialogRanges(a, reached);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(a.m_phiReinforced, 55.0);
    // Every dialog counts when none is left out.
    out = sizes::BringIntoDialogRanges(a);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].range.dialog, "Unreached");
    EXPECT_EQ(a.m_gammaReinforced, 100.0);
    // Another state than the one the dialogs bind: nothing.
    auto other = std::make_unique<CQzApp>();
    other->m_cFoundation = -5.0;
    EXPECT_TRUE(sizes::BringIntoDialogRanges(*other).empty());

    for (const char* dialog : {"TestSoil", "TestOther", "TestUnreached"})
        sizes::SetDialogRanges(dialog, [] { return std::vector<sizes::DialogRange>{}; });
    a = *saved;
}

} // namespace
