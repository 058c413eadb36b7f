// One rule for the text and the colour of a judged value, over every grid
// of an ANALYSIS run: the layout screen's table (2352, and 2363 of the
// stiffness method) and its extended table (433, 1078). A ratio of a zero
// demand reads "N/A" in black and is no failure; a requirement or limit
// of 0 or without a finite value fails (red), whatever the value; a value
// that has no meaning (a strain without a stiffness) reads "N/A" in red.
//
// Before, a zero or non-finite requirement left every value green (1.500
// against 0: "v < r" never holds) or purple (0.500 against 0 under the
// three-colour rule), and a layer without a stiffness read "N/A" on the
// layout screen but "0.000" in green on its extended table.

#include "results/layouts/CAnalysisLayout.h"
#include "results/tables/CAnalysisLayoutTable.h"
#include "results/tables/CAnalysisLayoutTable_Stiff.h"
#include "results/AnalysisResults.h"
#include "results/ResultRules.h"

#include "results/layouts/LayoutTestSupport.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/ui/Ids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using fw::headless::Driver;
using layouts::test::S;

constexpr fw::Color kRed = fw::RGB(255, 0, 0), kGreen = fw::RGB(0, 85, 0), kPurple = fw::RGB(146, 0, 146);
constexpr fw::Color kBlack = fw::RGB(0, 0, 0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// AASHTO 2007-2010 (LRFD) or the stiffness method, geogrid, modular blocks,
// one layer at 0.4 m, 4.2 m long, type 1 with J2 = 1000 kN/m and phi_sf
// 1.0, strain limit 2.5 %. Every value meets its requirement of 1.0 (e/L
// 0.1 below its limit 0.25) until a case changes it.
void Wall(CQzApp& a, bool stiffness)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = stiffness ? METHOD_STIFFNESS_2020 : METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.5;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 1;
    a.m_layoutElevation[0] = 0.4;
    a.m_layoutLength[0] = 4.2;
    a.m_layerFailureX[0] = 1.5;
    a.m_geoLayerTypeAnl[0] = 1;
    a.m_geosynJ2[0] = 1000.0;
    a.m_geosynEpsMax[0] = 2.5;
    a.m_phiSf = 1.0;
    a.m_tmaxAnalysisFirstPass[0] = 12.5; // 12.5 x 100 / 1000 = 1.25 %
    a.m_reqCdrStrength = 1.0;
    a.m_cdrPullout = 1.0;
    a.m_cdrSliding = 1.0;
    a.m_eLLimitLayersLrfd = 0.25;
    a.m_seismicEoLSlidingLrfd = 0.4;
    a.m_intRatioStatic[0] = 1.5;
    a.m_pulloutCdrStaticAnalysis[0] = 1.5;
    a.m_slidingFsStatic[1] = 1.5;
    a.m_eccEoverLStatic[1] = 0.1;
    a.m_stratum1Phi = 30.0;
}

enum class Quantity { Strength, Pullout, Sliding, Eccentricity, Strain };

// The column of a quantity in the ordinary grids and in the stiffness ones.
int Column(Quantity q, bool stiffness)
{
    switch (q) {
    case Quantity::Strength: return 7;
    case Quantity::Strain: return 8;
    case Quantity::Pullout: return stiffness ? 9 : 8;
    case Quantity::Sliding: return stiffness ? 10 : 9;
    case Quantity::Eccentricity: return stiffness ? 11 : 10;
    }
    return 0;
}

struct Cell {
    std::string text;
    fw::Color colour;
};

// The static cell of the quantity on the layout screen and on its
// extended table.
std::pair<Cell, Cell> ShownCells(Quantity q, bool stiffness)
{
    const int col = Column(q, stiffness);
    results::DeriveAnalysisResults(theApp()); // as the run does before the screen
    Cell layout, table;
    {
        CAnalysisLayout screen;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            const fw::Grid& g = (stiffness ? screen.GridStiffness() : screen.Grid()).Grid();
            layout = {g.CellText(col, 1), g.TextColor(col, 1)};
            d.Click(fw::IDOK);
        });
        screen.DoModal();
    }
    auto read = [&](auto& dlg, const char* name) {
        S().OnDialog(name, [&](Driver& d) {
            const fw::Grid& g = dlg.Sheet().Grid();
            table = {g.CellText(col, 1), g.TextColor(col, 1)};
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
    };
    if (stiffness) {
        CAnalysisLayoutTable_Stiff dlg;
        read(dlg, "IDD_ANALYSIS_LAYOUT_TABLE_STIFF");
    } else {
        CAnalysisLayoutTable dlg;
        read(dlg, "IDD_ANALYSIS_LAYOUT_TABLE");
    }
    return {layout, table};
}

struct Case {
    const char* what;
    bool stiffness;
    Quantity quantity;
    std::function<void(CQzApp&)> change;
    const char* text;
    fw::Color colour;
};

TEST(ResultGridColours, TextAndColourFollowOneRuleOnEveryGrid)
{
    const Case cases[] = {
        // What meets, fails and reads "N/A" as before.
        {"strength 1.5 against 1.0", false, Quantity::Strength, [](CQzApp&) {}, "1.500", kGreen},
        {"strength 0.9 against 0.8: purple band", false, Quantity::Strength,
         [](CQzApp& a) { a.m_intRatioStatic[0] = 0.9, a.m_reqCdrStrength = 0.8; }, "0.900", kPurple},
        {"pullout 0.999 against 1.0", false, Quantity::Pullout, [](CQzApp& a) { a.m_pulloutCdrStaticAnalysis[0] = 0.999; },
         "0.999", kRed},
        {"pullout of a zero demand", false, Quantity::Pullout, [](CQzApp& a) { a.m_pulloutCdrStaticAnalysis[0] = 1.0e6; },
         "N/A", kBlack},
        {"e/L 0.25 at its limit", false, Quantity::Eccentricity, [](CQzApp& a) { a.m_eccEoverLStatic[1] = 0.25; }, "0.2500",
         kRed},
        // A requirement without meaning: the check is not met (was green).
        {"pullout 1.5 against a requirement of 0", false, Quantity::Pullout, [](CQzApp& a) { a.m_cdrPullout = 0.0; }, "1.500",
         kRed},
        {"sliding 1.5 against a requirement of NaN", false, Quantity::Sliding, [](CQzApp& a) { a.m_cdrSliding = kNaN; },
         "1.500", kRed},
        {"sliding 1.5 against an infinite requirement", false, Quantity::Sliding, [](CQzApp& a) { a.m_cdrSliding = kInf; },
         "1.500", kRed},
        // Was purple: 0.5 is not below 0 but below 1.
        {"strength 0.5 against a requirement of 0", false, Quantity::Strength,
         [](CQzApp& a) { a.m_intRatioStatic[0] = 0.5, a.m_reqCdrStrength = 0.0; }, "0.500", kRed},
        {"zero-demand pullout against a requirement of 0", false, Quantity::Pullout,
         [](CQzApp& a) { a.m_pulloutCdrStaticAnalysis[0] = 1.0e6, a.m_cdrPullout = 0.0; }, "N/A", kRed},
        {"e/L 0.1 against a limit of NaN", false, Quantity::Eccentricity, [](CQzApp& a) { a.m_eLLimitLayersLrfd = kNaN; },
         "0.1000", kRed},
        // The stiffness method: the same rules, and the strain.
        {"stiffness: pullout 1.5 against 0", true, Quantity::Pullout, [](CQzApp& a) { a.m_cdrPullout = 0.0; }, "1.500", kRed},
        {"stiffness: strain 1.25 % below 2.5 %", true, Quantity::Strain, [](CQzApp&) {}, "1.250", kGreen},
        {"stiffness: strain 2.5 % at its limit", true, Quantity::Strain, [](CQzApp& a) { a.m_tmaxAnalysisFirstPass[0] = 25.0; },
         "2.500", kRed},
        // Was "0.000" in green on the extended table.
        {"stiffness: a layer with J2 = 0 has no strain", true, Quantity::Strain, [](CQzApp& a) { a.m_geosynJ2[0] = 0.0; },
         "N/A", kRed},
        {"stiffness: phi_sf of 0 leaves no strain", true, Quantity::Strain, [](CQzApp& a) { a.m_phiSf = 0.0; }, "N/A", kRed},
        // Type 7 has neither a stiffness nor a limit: "N/A", not met (the
        // strain of such a layer used to be judged against a limit of 0).
        {"stiffness: a type outside 1 to 5", true, Quantity::Strain, [](CQzApp& a) { a.m_geoLayerTypeAnl[0] = 7; }, "N/A",
         kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        Wall(theApp(), c.stiffness);
        c.change(theApp());
        const auto [layout, table] = ShownCells(c.quantity, c.stiffness);
        EXPECT_EQ(layout.text, c.text) << "layout screen";
        EXPECT_EQ(layout.colour, c.colour) << "layout screen";
        EXPECT_EQ(table.text, c.text) << "extended table";
        EXPECT_EQ(table.colour, c.colour) << "extended table";
    }
}

// The drawing of the layout screen judges its overall values alike: the
// rule itself, as the screens and the drawing call it.
TEST(ResultGridColours, ChecksOfTheSharedRule)
{
    using results::Check;
    EXPECT_EQ(results::RatioCheck(1.5, 0.0), Check::Fails);
    EXPECT_EQ(results::RatioCheck(1.5, kNaN), Check::Fails);
    EXPECT_EQ(results::RatioCheck(1.0e6, 1.5), Check::NotApplicable);
    EXPECT_EQ(results::RatioCheck(1.5, 1.5), Check::Meets);
    EXPECT_EQ(results::RatioCheck(1.49, 1.5, 0.01), Check::Meets);
    EXPECT_EQ(results::BelowLimitCheck(0.1, 0.0), Check::Fails);
    EXPECT_EQ(results::BelowLimitCheck(kNaN, 0.25), Check::Fails);
    EXPECT_EQ(results::BelowLimitCheck(0.25, 0.25), Check::Fails);
    EXPECT_EQ(results::BelowLimitCheck(-3.0, 0.25), Check::Meets);
    EXPECT_FALSE(results::RatioMeets(1.0e6, 0.0, 0.0));
    EXPECT_TRUE(results::RatioMeets(1.0e6, 1.5, 0.0));
}

} // namespace
