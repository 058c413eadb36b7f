// The values no dialog lets the user change, at the edges of what is
// brought back: a greyed angle, rise or bottom whenever it is not the 0
// the dialogs give it, only for the structure the project holds; a derived
// length or eccentricity only when the dialogs would show another one; the
// unit weight of water of every project.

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

// The abutment footing of a new project (bf 1.25, cf 0.2, h' 1.5, b 0.2,
// fw 0.5 m; gamma fill 20 kN/m3, phi fill 34 deg; Pv-d = Pv-l = 50 kN/m,
// only the vertical load on, no surcharge), methods without load factors:
//   Ka = tan^2(45 - 17) = 0.28272
//   PEH = 0.5 x 20 x 1.5^2 x 0.28272 = 6.3612 kN/m
//   Pv = 50 + 50 + 0.0002 kN/m
//   x = (1.25 - 0.2 - 0.25) - (6.3612 x 1.5 / 3) / 100.0002 = 0.768194 m
//   ef = 1.25 / 2 - 0.768194 = -0.143194 m, shown and stored as -0.1431.
constexpr double kDerivedEf = -0.1431;

TEST(ValuesBeyondReach, BringsBackWhatNoDialogShowsOrDerives)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ReachCase cases[] = {
        // The dialog shows 40 greyed and every picture a level top.
        {"a backslope within the range is greyed all the same", STRUCTURE_BACK_TO_BACK,
         [](CQzApp& a) { a.m_b2bBatter = 20.0; a.m_b2bBackslope = 40.0; a.m_b2bBackslopeRise = 2.0; },
         {"m_b2bBatter", "m_b2bBackslope", "m_b2bBackslopeRise"},
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_b2bBatter, 0.0);
             EXPECT_EQ(a.m_b2bBackslope, 0.0);
             EXPECT_EQ(a.m_b2bBackslopeRise, 0.0);
         }},
        {"not a number, and just below", STRUCTURE_BACK_TO_BACK,
         [nan](CQzApp& a) { a.m_b2bBackslope = nan; a.m_b2bBackslopeRise = -0.001; },
         {"m_b2bBackslope", "m_b2bBackslopeRise"}, [](const CQzApp& a) { EXPECT_EQ(a.m_b2bBackslope, 0.0); }},
        {"a negative batter of superimposed walls", STRUCTURE_SUPERIMPOSED,
         [](CQzApp& a) { a.m_superBatter = -0.5; }, {"m_superBatter"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_superBatter, 0.0); }},
        // H1 2.5 + H2 2.0 + S2* (S2 = 0) = 4.5 m, as the dialog shows it.
        {"a total height the dialog would not derive", STRUCTURE_SUPERIMPOSED,
         [](CQzApp& a) { a.m_superH1 = 2.5; a.m_superH2 = 2.0; a.m_superBackslopeRise2 = 0.0; a.m_superHTotal = 30.0; },
         {"m_superHTotal"}, [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_superHTotal, 4.5); }},
        // S2* = D tan(beta2) = 0.5 x tan 30 = 0.288675 m below S2 = 1 m.
        {"the total height with S2*", STRUCTURE_SUPERIMPOSED,
         [](CQzApp& a) {
             a.m_superH1 = 2.5; a.m_superH2 = 2.0; a.m_superOffset = 0.5; a.m_superBackslope2 = 30.0;
             a.m_superBackslopeRise2 = 1.0; a.m_superHTotal = 4.5;
         },
         {"m_superHTotal"}, [](const CQzApp& a) { EXPECT_NEAR(a.m_superHTotal, 4.788675, 1e-6); }},
        {"the trapezoidal batter", STRUCTURE_TRAPEZOIDAL, [](CQzApp& a) { a.m_trapBatter = 5.0; }, {"m_trapBatter"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_trapBatter, 0.0); }},
        // Cluster 3 reaches down to the base: its bottom is greyed; the
        // bottoms of clusters 1 and 2 are the user's.
        {"the bottom of the third cluster", STRUCTURE_TRAPEZOIDAL,
         [](CQzApp& a) { a.m_trapClusterBottom[1] = 1.5; a.m_trapClusterBottom[2] = 2.5; }, {"m_trapClusterBottom[2]"},
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_trapClusterBottom[1], 1.5);
             EXPECT_EQ(a.m_trapClusterBottom[2], 0.0);
         }},
        // The run computes only the structure the project holds.
        {"another structure's batter stays", STRUCTURE_TRAPEZOIDAL,
         [](CQzApp& a) { a.m_b2bBatter = -1000.0; a.m_superBatter = -1000.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_b2bBatter, -1000.0); }},
        {"a simple wall's project keeps the structures' values", 0,
         [](CQzApp& a) { a.m_superBatter = -1000.0; a.m_abutD = -1000.0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_superBatter, -1000.0); }},
        // 62.4 is the unit weight of water in lb/ft3, stored where kN/m3 belong.
        {"the unit weight of water of any project", 0, [](CQzApp& a) { a.m_gammaWater = 62.4; }, {"m_gammaWater"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_gammaWater, 9.81); }},
        {"9.81 as a float of an older version", 0, [](CQzApp& a) { a.m_gammaWater = 9.8100004196167; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_gammaWater, 9.8100004196167); }},
        // The abutment's greyed values, drawn in the terrain window.
        {"the abutment's batter, backslope and rise", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_abutBatter = 10.0; a.m_abutBackslope = 20.0; a.m_abutBackslopeRise = 2.0; },
         {"m_abutBatter", "m_abutBackslope", "m_abutBackslopeRise"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutBackslope, 0.0); }},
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
        // ef: the field the method reads, derived as the dialog shows it,
        // without a word (the soil and load dialogs change what it follows).
        {"a stored ef of 0.6 m under AASHTO 2002", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2002; a.m_abutEfAsd = 0.6; a.m_abutEfLrfd = 0.6; }, {},
         [](const CQzApp& a) {
             EXPECT_DOUBLE_EQ(a.m_abutEfAsd, kDerivedEf);
             EXPECT_EQ(a.m_abutEfLrfd, 0.6); // not read under this method
         }},
        {"ef on piles is 0", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_abutFoundation = ABUT_ON_PILES; a.m_abutEfAsd = 0.6; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutEfAsd, 0.0); }},
        // Under FHWA-NHI-10-024 ef is the user's input.
        {"the user's ef under FHWA-NHI-10-024", STRUCTURE_BRIDGE_ABUTMENT,
         [](CQzApp& a) { a.m_designMethod = METHOD_FHWA_NHI_10_024; a.m_abutEf = 0.6; a.m_abutEfAsd = 0.6; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutEf, 0.6); EXPECT_EQ(a.m_abutEfAsd, 0.6); }},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = std::make_unique<CQzApp>();
        app->m_geometryKind = c.structure == 0 ? GEOMETRY_SIMPLE : GEOMETRY_COMPLEX;
        if (c.structure != 0) app->m_structureKind = c.structure;
        // The abutment's ef as the dialog stored it for the new project.
        app->m_abutEfAsd = app->m_abutEfLrfd = kDerivedEf;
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
