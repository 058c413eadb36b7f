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
//
// The connection screens and their extended tables (geosynthetic, metal,
// NCMA, both modes) judge their ratios by the same rule: against the
// layout table's requirement after an ANALYSIS run, against their own pass
// rule after a DESIGN run. Before, every ratio on them was black: the NCMA
// wall's failing Fs values (0.578 ... 0.846 against 1.5) read black there
// while the layout table showed the same layers red.

#include "connection/ConnectionScreens.h"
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
#include "framework/ui/Control.h"
#include "framework/ui/DialogRegistry.h"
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

// --- the connection screens ---

// One layer at 0.4 m of type 1, modular blocks with CRu/CRs data, seismic,
// in both the DESIGN and the ANALYSIS set. Every reduction factor and the
// coverage ratio are 1, Tult = 100 kN/m, CRu = 0.6, CRs = 0.5 and the
// connection force To = 50 kN/m, so
//   break    = 100 x 0.6 / 50 = 1.200,
//   pullout  = 100 x 0.5 / 50 = 1.000,
//   strength = 100 / 50       = 2.000;
// seismic: the static part 40 and Tmd 10 give the same loads of 50 and the
// same three ratios. Method 2 (AASHTO 2002, allowable stress) asks 1.5 of
// each, 75 % of it (1.125) under seismic loading.
void ConnectionWall(CQzApp& a, int mode, int method, int kind)
{
    a.m_mode = mode;
    a.m_designMethod = method;
    a.m_reinforcementKind = kind;
    a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_useConnectionCRultCRcr = 0;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_seismicNotApplicable = 0;
    a.m_seismicFsOverallPercent = 75.0;
    a.m_connSeismicPulloutPercent = a.m_connSeismicPulloutPercentAnl = 100;
    a.m_rfConnGeosynStatic = a.m_rfConnGeosynSeismic = 1.0;
    a.m_layoutLayerCount = 1;
    a.m_layoutElevation[0] = 0.4;
    a.m_geoLayerType[0] = a.m_geoLayerTypeAnl[0] = a.m_metalLayerTypeAnl[0] = 1;
    a.m_geosynTult[0] = a.m_geosynTultAnl[0] = 100.0;
    a.m_geosynRc[0] = a.m_geosynRcAnl[0] = 1.0;
    a.m_geosynRFc[0] = a.m_geosynRFd[0] = a.m_geosynRFid[0] = 1.0;
    a.m_geosynRFcAnl[0] = a.m_geosynRFdAnl[0] = a.m_geosynRFidAnl[0] = 1.0;
    a.m_connRFd[0] = a.m_connRFc[0] = a.m_connRFdAnl[0] = a.m_connRFcAnl[0] = 1.0;
    a.m_layerCRu[0][0] = a.m_layerCRuAnl[0][0] = 0.6;
    a.m_layerCRs[0][0] = a.m_layerCRsAnl[0][0] = 0.5;
    a.m_connFsBreak[0] = a.m_connFsPullout[0] = a.m_geosynFs[0] = 1.5;
    a.m_connForceDesign[0] = a.m_connForceAnalysis[0] = 50.0;
    a.m_connRatioDesign[0] = a.m_connRatioAnalysis[0] = 1.0;
    a.m_seisIntValueA[0] = a.m_tmaxDesignSeis[0] = 40.0;
    a.m_tmdAnalysis[0] = a.m_tmdDesign[0] = 10.0;
    a.m_connForceAnalysisSeis[0] = a.m_tTotalSeismicB[0] = 50.0;
    // Metal: the DESIGN screen's Tac = 100 x 0.6 = 60 kN/m and its ratios
    // times the specified 1.5; the ANALYSIS screen the run's ratios.
    a.m_layerLtds[0] = 100.0;
    a.m_metalConnCRu[0] = 0.6;
    a.m_layerSpecCdrStatic[0] = 1.5;
    a.m_layerRc[0] = 1.0;
    a.m_connCdrBreakStatic[0] = 1.2;
    a.m_connCdrTavailStatic[0] = 2.0;
}

// The ratio cell of data row 1 in a view of a connection screen.
Cell ConnectionCell(const char* cls, const char* resourceName, int col, int view)
{
    RegisterConnectionScreens();
    Cell cell;
    S().OnDialog(resourceName, [&](Driver& d) {
        if (view == 1) d.Click(1529);
        const fw::Grid& g = *d.Control(2361)->GetGrid();
        cell = {g.CellText(col, 1), g.TextColor(col, 1)};
        d.Click(fw::IDOK);
    });
    fw::DialogArgs args;
    args.Set("m_openedFrom", 2);
    fw::OpenDialog(cls, args);
    return cell;
}

struct ConnectionCase {
    const char* what;
    const char* cls;
    const char* resourceName;
    int mode, method, kind;
    std::function<void(CQzApp&)> change;
    int col, view;
    const char* text;
    fw::Color colour;
};

TEST(ResultGridColours, ConnectionScreensJudgeTheirRatiosByTheSameRule)
{
    const int D = MODE_DESIGN, A = MODE_ANALYSIS, geogrid = REINF_GEOGRID, strip = REINF_METAL_STRIP;
    const int asd = METHOD_AASHTO_2002;
    auto none = [](CQzApp&) {};
    const ConnectionCase cases[] = {
        // Geosynthetic DESIGN: against the pass rule of the screen (its STATUS).
        {"design: break 1.200 below 1.5", "CConnection", "IDD_CONNECTION_D", D, asd, geogrid, none, 3, 0, "1.200", kRed},
        {"design: pullout 1.000 below 1.5", "CConnection", "IDD_CONNECTION_D", D, asd, geogrid, none, 4, 0, "1.000", kRed},
        {"design: strength 2.000", "CConnection", "IDD_CONNECTION_D", D, asd, geogrid, none, 5, 0, "2.000", kGreen},
        {"design, seismic: break 1.200 meets 1.125", "CConnection", "IDD_CONNECTION_D", D, asd, geogrid, none, 3, 1,
         "1.200", kGreen},
        {"design, extended table: break 1.200 below 1.5", "CConnectionTable", "IDD_CONNECTION_TABLE", D, asd, geogrid,
         none, 3, 0, "1.200", kRed},
        // A wrap-around facing does not test the pullout: its value stays black.
        {"design, wrap-around: pullout not judged", "CConnection", "IDD_CONNECTION_D", D, asd, geogrid,
         [](CQzApp& a) { a.m_facingType = FACING_WRAP_AROUND, a.m_connCRu[0] = 0.6; }, 4, 0, "1.000", kBlack},
        // Geosynthetic ANALYSIS: against the layout table's requirements.
        {"analysis: break 1.200 below 1.5", "CConnectionsA", "IDD_CONNECTION_A", A, asd, geogrid, none, 2, 0, "1.200",
         kRed},
        {"analysis, seismic: break 1.200 meets 1.125", "CConnectionsA", "IDD_CONNECTION_A", A, asd, geogrid, none, 2, 1,
         "1.200", kGreen},
        {"analysis, extended table: pullout 1.000 below 1.5", "CConnectionsATable", "IDD_CONNECTION_A_TABLE", A, asd,
         geogrid, none, 3, 0, "1.000", kRed},
        // A zero connection force leaves the ratio unbounded: "N/A", black.
        {"analysis: zero connection force", "CConnectionsA", "IDD_CONNECTION_A", A, asd, geogrid,
         [](CQzApp& a) { a.m_connForceAnalysis[0] = 0.0; }, 2, 0, "N/A", kBlack},
        // NCMA: Tcl = 28.9 and Tcs = 42.3 kN/m over To = 50 give the failure
        // Fs 0.578 against 1.5 and the service Fs 0.846 against 1.0.
        {"NCMA: failure Fs 0.578 below 1.5", "CConnectionsA", "IDD_CONNECTION_A", A, METHOD_NCMA_1997, geogrid,
         [](CQzApp& a) { a.m_ncmaActive = 1, a.m_layerCRuAnl[0][0] = 28.9, a.m_layerCRsAnl[0][0] = 42.3; }, 2, 0, "0.578",
         kRed},
        {"NCMA: service Fs 0.846 below 1.0", "CConnectionsA", "IDD_CONNECTION_A", A, METHOD_NCMA_1997, geogrid,
         [](CQzApp& a) { a.m_ncmaActive = 1, a.m_layerCRuAnl[0][0] = 28.9, a.m_layerCRsAnl[0][0] = 42.3; }, 3, 0, "0.846",
         kRed},
        // AASHTO 2017-2020: CDR = 100 x CRu / 50 against 1.0.
        {"2017-2020 analysis: CDR 0.900", "CConnectionsA_2020", "IDD_CONNECTION_A_2020", A, METHOD_AASHTO_2017, geogrid,
         [](CQzApp& a) { a.m_layerCRuAnl[0][0] = 0.45; }, 2, 0, "0.900", kRed},
        {"2017-2020 analysis: CDR 1.200", "CConnectionsA_2020", "IDD_CONNECTION_A_2020", A, METHOD_AASHTO_2017, geogrid,
         none, 2, 0, "1.200", kGreen},
        {"2017-2020 design: CDR 0.900", "CConnection_D_2020", "IDD_CONNECTION_D_2020", D, METHOD_AASHTO_2017, geogrid,
         [](CQzApp& a) { a.m_layerCRu[0][0] = 0.45; }, 3, 0, "0.900", kRed},
        // Metal DESIGN: Tac 60 x 1.5 / To 80 = 1.125 and 100 x 1.5 / 80 = 1.875 against 1.5.
        {"metal design: break 1.125 below 1.5", "CConnectionMetal", "IDD_CONNECTION_METAL", D, asd, strip,
         [](CQzApp& a) { a.m_connForceDesign[0] = 80.0; }, 3, 0, "1.125", kRed},
        {"metal design: strength 1.875", "CConnectionMetal", "IDD_CONNECTION_METAL", D, asd, strip,
         [](CQzApp& a) { a.m_connForceDesign[0] = 80.0; }, 5, 0, "1.875", kGreen},
        // Metal ANALYSIS: the run's ratios against the layout table's requirements.
        {"metal analysis: break 1.200 below 1.5", "CConnectionMetalA", "IDD_CONNECTION_METAL_A", A, asd, strip, none, 2,
         0, "1.200", kRed},
        {"metal analysis, extended table: strength 2.000", "CConnectionMetalATable", "IDD_CONNECTION_METAL_A_TABLE", A,
         asd, strip, none, 4, 0, "2.000", kGreen},
    };
    for (const ConnectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAppForTesting();
        ConnectionWall(theApp(), c.mode, c.method, c.kind);
        c.change(theApp());
        const Cell cell = ConnectionCell(c.cls, c.resourceName, c.col, c.view);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.colour, c.colour);
    }
}

// The NCMA wall after its run: the layout table and the connection screen
// show the failing layer in the same red. The product's test curves give
// Tcl = 28.9 kN/m at every block weight: 28.9 / 50 = 0.578 against 1.5.
TEST(ResultGridColours, NcmaLayerReadsRedOnTheLayoutTableAndTheConnectionScreen)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    ConnectionWall(a, MODE_ANALYSIS, METHOD_NCMA_1997, REINF_GEOGRID);
    a.m_ncmaActive = 1;
    a.m_ncmaUltConnStrength[0][0] = 28.9;
    a.m_ncmaServConnStrength[0][0] = 42.3;
    a.m_wallHeight = 5.5;
    a.m_layoutLength[0] = 4.2;
    a.m_stratum1Phi = 30.0;
    results::DeriveAnalysisResults(a); // as the run does before its screens
    const Cell screen = ConnectionCell("CConnectionsA", "IDD_CONNECTION_A", 2, 0);
    Cell layout;
    {
        CAnalysisLayout dlg;
        S().OnDialog("IDD_ANALYSIS_LAYOUT", [&](Driver& d) {
            const fw::Grid& g = dlg.Grid().Grid();
            layout = {g.CellText(5, 1), g.TextColor(5, 1)};
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
    }
    EXPECT_EQ(screen.text, "0.578");
    EXPECT_EQ(screen.colour, kRed);
    EXPECT_EQ(layout.text, "0.58");
    EXPECT_EQ(layout.colour, kRed);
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
