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
        // NCMA hides the share of the live load in Tmax and takes all of it;
        // the run wrote that into the project.
        {"NCMA takes all of the live load in Tmax", 0,
         [](CQzApp& a) { a.m_ncmaActive = 1; a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT; }, {"m_liveLoadTmaxOption"},
         [](const CQzApp& a) { EXPECT_EQ(a.m_liveLoadTmaxOption, LIVE_TMAX_ALL); }},
        // The external K dialog offers the user's wall friction under
        // AASHTO 2017-2020 and the stiffness method only; the run wrote the
        // default into the project under the other methods.
        {"the user's wall friction under AASHTO 2002", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2002; a.m_externalDeltaUserSpecified = 1; },
         {"m_externalDeltaUserSpecified"}, [](const CQzApp& a) { EXPECT_EQ(a.m_externalDeltaUserSpecified, 0); }},
        {"the wall friction as stored under AASHTO 2017-2020", 0,
         [](CQzApp& a) { a.m_designMethod = METHOD_AASHTO_2017; a.m_externalDeltaUserSpecified = 0; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_externalDeltaUserSpecified, 0); }},
        {"the share of the live load stays under another method", 0,
         [](CQzApp& a) { a.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT; }, {},
         [](const CQzApp& a) { EXPECT_EQ(a.m_liveLoadTmaxOption, LIVE_TMAX_NOT_PULLOUT); }},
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

// ---- The layer lists in the order of their tables.

namespace {

// An ANALYSIS layout of geosynthetics as the table shows it in order:
// layer k at 0.3 + 0.7 (k - 1) m, 4 + 0.1 (k - 1) m long, types 1, 2, 1,
// 2, ..., Rc 0.5 + 0.05 (k - 1), F* 1 + 0.1 (k - 1), six layers.
void GeoLayersInOrder(CQzApp& a)
{
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_geoLayerCountAnl = 6;
    for (int i = 0; i < 6; ++i) {
        a.m_geoLayerElevationAnl[i] = 0.3 + 0.7 * i;
        a.m_geoLayerLengthAnl[i] = 4.0 + 0.1 * i;
        a.m_geoLayerTypeAnl[i] = 1 + i % 2;
        a.m_layerRcInput[i] = 0.5 + 0.05 * i;
        a.m_layerUserFstar[i] = 1.0 + 0.1 * i;
    }
}

// Slots i and j of every per-layer array of the geosynthetic ANALYSIS list.
void SwapGeoLayers(CQzApp& a, int i, int j)
{
    std::swap(a.m_geoLayerElevationAnl[i], a.m_geoLayerElevationAnl[j]);
    std::swap(a.m_geoLayerLengthAnl[i], a.m_geoLayerLengthAnl[j]);
    std::swap(a.m_geoLayerTypeAnl[i], a.m_geoLayerTypeAnl[j]);
    std::swap(a.m_layerRcInput[i], a.m_layerRcInput[j]);
    std::swap(a.m_layerUserFstar[i], a.m_layerUserFstar[j]);
}

} // namespace

// Layers 2 and 5 stored in each other's slot (3.1 m in row 2, 1.0 m in
// row 5): each goes back to its row with its length, type, Rc and F*, and
// the note names every stored number that moved. The slots above the
// count (the table shows no row there) and the other lists stay.
TEST(LayerOrder, AListOutOfOrderTakesTheOrderOfItsTableWithWhatBelongsToEachLayer)
{
    auto inOrder = std::make_unique<CQzApp>();
    GeoLayersInOrder(*inOrder);
    auto app = std::make_unique<CQzApp>(*inOrder);
    SwapGeoLayers(*app, 1, 4);
    app->m_geoLayerElevationAnl[7] = 0.1; // beyond the count: no row
    std::vector<std::string> changed;
    for (const sizes::ValueBroughtBack& v : sizes::BringBackValuesBeyondReach(*app)) changed.push_back(v.field);
    const std::vector<std::string> expected = {
        "m_geoLayerElevationAnl[1]", "m_geoLayerElevationAnl[4]", "m_geoLayerLengthAnl[1]", "m_geoLayerLengthAnl[4]",
        "m_layerRcInput[1]",         "m_layerRcInput[4]",         "m_layerUserFstar[1]",    "m_layerUserFstar[4]",
        "m_geoLayerTypeAnl[1]",      "m_geoLayerTypeAnl[4]"};
    EXPECT_EQ(changed, expected);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(app->m_geoLayerElevationAnl[i], inOrder->m_geoLayerElevationAnl[i]) << i;
        EXPECT_EQ(app->m_geoLayerLengthAnl[i], inOrder->m_geoLayerLengthAnl[i]) << i;
        EXPECT_EQ(app->m_geoLayerTypeAnl[i], inOrder->m_geoLayerTypeAnl[i]) << i;
        EXPECT_EQ(app->m_layerRcInput[i], inOrder->m_layerRcInput[i]) << i;
        EXPECT_EQ(app->m_layerUserFstar[i], inOrder->m_layerUserFstar[i]) << i;
    }
    EXPECT_EQ(app->m_geoLayerElevationAnl[7], 0.1);
    EXPECT_TRUE(sizes::BringBackValuesBeyondReach(*app).empty());
}

// The order is the table's: by height as it shows it (two decimals of the
// project's unit), two rows that show one height keep theirs (the table
// refuses them, No.161); a layer at 0 m goes to the bottom; the F* of the
// layers follows the list of the project's reinforcement only, and every
// list of the file is put in order, DESIGN ones too.
TEST(LayerOrder, TheOrderIsTheTablesForEveryList)
{
    struct Case {
        const char* what;
        std::function<void(CQzApp&)> set;
        std::function<void(const CQzApp&)> check;
    };
    const Case cases[] = {
        {"one height as shown keeps its rows",
         [](CQzApp& a) {
             a.m_geoLayerCountAnl = 3;
             a.m_geoLayerElevationAnl[0] = 0.3;
             a.m_geoLayerElevationAnl[1] = 1.004; // shows 1.00
             a.m_geoLayerElevationAnl[2] = 1.001; // shows 1.00
         },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_geoLayerElevationAnl[1], 1.004);
             EXPECT_EQ(a.m_geoLayerElevationAnl[2], 1.001);
         }},
        {"feet decide in an Imperial project",
         [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_geoLayerCountAnl = 2;
             a.m_geoLayerElevationAnl[0] = 1.0 / 3.28084 + 0.001; // 1.00 ft
             a.m_geoLayerElevationAnl[1] = 1.0 / 3.28084;         // 1.00 ft
         },
         [](const CQzApp& a) { EXPECT_EQ(a.m_geoLayerElevationAnl[1], 1.0 / 3.28084); }},
        {"a layer at 0 m goes to the bottom",
         [](CQzApp& a) {
             a.m_geoLayerCountAnl = 3;
             a.m_geoLayerElevationAnl[0] = 0.3;
             a.m_geoLayerElevationAnl[1] = 1.0;
             a.m_geoLayerElevationAnl[2] = 0.0;
             a.m_geoLayerLengthAnl[2] = 3.0;
         },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_geoLayerElevationAnl[0], 0.0);
             EXPECT_EQ(a.m_geoLayerLengthAnl[0], 3.0);
             EXPECT_EQ(a.m_geoLayerElevationAnl[2], 1.0);
         }},
        {"metal: Sh and F* with the ANALYSIS list, Rc stays with the geosynthetic one",
         [](CQzApp& a) {
             a.m_reinforcementKind = REINF_METAL_STRIP;
             a.m_metalLayerCountAnl = 2;
             a.m_metalLayerElevationAnl[0] = 2.0;
             a.m_metalLayerElevationAnl[1] = 1.0;
             a.m_metalLayerShAnl[0] = 0.5;
             a.m_metalLayerShAnl[1] = 0.75;
             a.m_layerUserFstar[0] = 2.0;
             a.m_layerRcInput[0] = 0.5;
         },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_metalLayerShAnl[0], 0.75);
             EXPECT_EQ(a.m_layerUserFstar[1], 2.0);
             EXPECT_EQ(a.m_layerRcInput[0], 0.5);
         }},
        {"the DESIGN lists: types and the metal Sh with the heights",
         [](CQzApp& a) {
             a.m_geoLayerCount = a.m_metalLayerCount = 2;
             a.m_geoLayerElevation[0] = a.m_metalLayerElevation[0] = 2.0;
             a.m_geoLayerElevation[1] = a.m_metalLayerElevation[1] = 1.0;
             a.m_geoLayerType[0] = a.m_metalLayerType[0] = 2;
             a.m_geoLayerType[1] = a.m_metalLayerType[1] = 1;
             a.m_metalLayerSh[0] = 0.5;
             a.m_metalLayerSh[1] = 0.75;
         },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_geoLayerElevation[0], 1.0);
             EXPECT_EQ(a.m_geoLayerType[0], 1);
             EXPECT_EQ(a.m_metalLayerElevation[0], 1.0);
             EXPECT_EQ(a.m_metalLayerType[1], 2);
             EXPECT_EQ(a.m_metalLayerSh[0], 0.75);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = std::make_unique<CQzApp>();
        c.set(*app);
        sizes::BringBackValuesBeyondReach(*app);
        c.check(*app);
        EXPECT_TRUE(sizes::BringBackValuesBeyondReach(*app).empty());
    }
}
