// The values no dialog lets the user change, at the edges of what is
// brought back: a greyed angle or rise only outside its range, only for the
// structure the project holds; a derived abutment length only when the
// geometry dialog would show another one.

#include "engine/ValuesBeyondReach.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

struct ReachCase {
    const char* what;
    int structure; // 0: a simple wall
    std::function<void(CQzApp&)> set;
    std::vector<std::string> changed; // the fields brought back, in order
    std::function<void(const CQzApp&)> check;
};

TEST(ValuesBeyondReach, BringsBackOnlyWhatNoDialogWouldTake)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ReachCase cases[] = {
        {"batter 20 and backslope 45 are taken", STRUCTURE_BACK_TO_BACK,
         [](CQzApp& a) { a.m_b2bBatter = 20.0; a.m_b2bBackslope = 45.0; a.m_b2bBackslopeRise = 0.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_b2bBatter, 20.0); EXPECT_EQ(a.m_b2bBackslope, 45.0); }},
        {"just beyond, and not a number", STRUCTURE_BACK_TO_BACK,
         [nan](CQzApp& a) { a.m_b2bBatter = 20.001; a.m_b2bBackslope = nan; a.m_b2bBackslopeRise = -0.001; },
         {"m_b2bBatter", "m_b2bBackslope", "m_b2bBackslopeRise"},
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_b2bBatter, 0.0);
             EXPECT_EQ(a.m_b2bBackslope, 0.0);
             EXPECT_EQ(a.m_b2bBackslopeRise, 0.0);
         }},
        {"a negative batter of each wall", STRUCTURE_SUPERIMPOSED,
         [](CQzApp& a) { a.m_superBatter = -0.5; }, {"m_superBatter"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_superBatter, 0.0); }},
        {"the trapezoidal batter", STRUCTURE_TRAPEZOIDAL, [](CQzApp& a) { a.m_trapBatter = 21.0; }, {"m_trapBatter"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_trapBatter, 0.0); }},
        // The run computes only the structure the project holds.
        {"another structure's batter stays", STRUCTURE_TRAPEZOIDAL,
         [](CQzApp& a) { a.m_b2bBatter = -1000.0; a.m_superBatter = -1000.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_b2bBatter, -1000.0); }},
        {"a simple wall's project keeps them all", 0, [](CQzApp& a) { a.m_superBatter = -1000.0; a.m_abutD = -1000.0; },
         {}, [](const CQzApp& a) { EXPECT_EQ(a.m_superBatter, -1000.0); }},
        // bf 1.25 + cf 0.2 = 1.45 m; b 0.2, fw 0.5: the loads at 1.45 - 0.2 - 0.25 = 1.0 m.
        {"d a fifth of a millimetre off is the dialog's d", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_abutD = 1.4502; a.m_abutLoadDistance = 1.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutD, 1.4502); }},
        {"d a millimetre off follows bf + cf", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_abutD = 1.451; a.m_abutLoadDistance = 1.0; }, {"m_abutD"},
         [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_abutD, 1.45); EXPECT_EQ(a.m_abutLoadDistance, 1.0); }},
        // bf 0 is refused (Error No.413): the run refuses the footing, and
        // the geometry dialog's OK writes d with it.
        {"a footing its dialog refuses keeps its d", STRUCTURE_BRIDGE_ABUTMENT, [](CQzApp& a) { a.m_abutBf = 0.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutD, 1.45); }},
        {"the loads follow the d brought back", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_abutD = -1000.0; a.m_abutLoadDistance = -1001.25; }, {"m_abutD", "m_abutLoadDistance"},
         [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_abutD, 1.45); EXPECT_DOUBLE_EQ(a.m_abutLoadDistance, 1.0); }},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = std::make_unique<CQzApp>();
        app->m_geometryKind = c.structure == 0 ? GEOMETRY_SIMPLE : GEOMETRY_COMPLEX;
        if (c.structure != 0) app->m_structureKind = c.structure;
        c.set(*app);
        const double wasD = app->m_abutD;
        std::vector<std::string> changed;
        for (const sizes::ValueBroughtBack& v : sizes::BringBackValuesBeyondReach(*app)) {
            changed.push_back(v.field);
            if (std::string(v.field) == "m_abutD") {
                EXPECT_EQ(v.was, wasD);
            }
        }
        EXPECT_EQ(changed, c.changed);
        c.check(*app);
        // Once brought back, nothing more to bring back.
        EXPECT_TRUE(sizes::BringBackValuesBeyondReach(*app).empty());
    }
}

} // namespace
