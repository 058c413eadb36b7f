// The stiffness-method extended table (strain against its limit, fixed
// CDR requirements) and the design extended table (criteria as ticked
// boxes).

#include "results/tables/CAnalysisLayoutTable_Stiff.h"
#include "results/tables/CDesignLayoutTable.h"
#include "results/tables/ResultTableGrid.h"

#include "state/CQzApp.h"
#include "results/tables/TableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using results::tables::kDarkGreen;
using results::tables::kRed;

constexpr int H0 = -1000, H1 = -999, H3 = -997;

// A geogrid wall under the stiffness method with blocks, three layers of
// types 1, 5 and 7 (7 has neither a stiffness nor a strain limit). Limits
// 2.0 % and 3.0 %; J2 of types 1 and 5 500 kN/m, phi_sf 1.0.
void StiffWall(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 3;
    for (int i = 0; i < 3; ++i) {
        a.m_layoutElevation[i] = 0.4 + 0.6 * i;
        a.m_layoutLength[i] = 3.5;
    }
    a.m_geoLayerTypeAnl[0] = 1;
    a.m_geoLayerTypeAnl[1] = 5;
    a.m_geoLayerTypeAnl[2] = 7;
    a.m_geosynEpsMax[0] = 2.0;
    a.m_geosynEpsMax[4] = 3.0;
    a.m_strainStatic[0] = 2.0;   // at its limit: red
    a.m_strainStatic[1] = 2.999; // below 3.0 (slot 4 of type 5): green
    a.m_strainStatic[2] = -0.1;  // no stiffness: "N/A", not met
    a.m_geosynJ2[0] = a.m_geosynJ2[4] = 500.0;
    a.m_phiSf = 1.0;
    a.m_cdrPullout = 1.0;
    a.m_cdrSliding = 1.0;
    a.m_reqCdrStrength = 1.0;
    a.m_eLLimitLayersLrfd = 0.25;
    a.m_seismicEoLSlidingLrfd = 0.4;
    a.m_connCdrPullStatic[0] = 1.2;
    a.m_connCdrTavailStatic[0] = 0.9;
    a.m_intRatioStatic[0] = 1.1;
    a.m_pulloutCdrStaticAnalysis[0] = 0.99;
    a.m_slidingFsStatic[1] = 1.0;
    a.m_eccEoverLStatic[1] = 0.25;
    a.m_eccEoverLSeismic[1] = 0.25;
}

TEST(StiffTable, RowsOfBothViews)
{
    ResetAppForTesting();
    StiffWall(theApp());
    CAnalysisLayoutTable_Stiff dlg;
    WithScreen(dlg, "IDD_ANALYSIS_LAYOUT_TABLE_STIFF", [&](fw::headless::Driver& d) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.MaxCols(), 11);
        EXPECT_EQ(RowTexts(g, H1, 4, 11),
                  (Row{"CDR (pullout criterion)", "CDR (break criterion)", "CDR (geogrid strength)",
                       "Geogrid Strength, CDR", "Reinforcemet\nStrain\n%", "Pullout Resistance, CDR",
                       "Direct Sliding,\nCDR", "Eccentricity, e/L"}));
        EXPECT_TRUE(HasSpan(g, 7, H0, 5, 1));
        EXPECT_EQ(RowTexts(g, 1, 1, 11), (Row{"0.40", "3.50", "1", "1.20", "0.90", "N/A", "1.100", "2.000",
                                              "0.990", "1.000", "0.2500"}));
        EXPECT_EQ(g.TextColor(4, 1), kDarkGreen);
        EXPECT_EQ(g.TextColor(5, 1), kRed); // 0.9 < 1.0
        EXPECT_EQ(g.TextColor(8, 1), kRed); // strain at its limit
        EXPECT_EQ(g.TextColor(8, 2), kDarkGreen);
        // A type outside 1 to 5 has no stiffness: its strain has no value
        // and counts as not met, as on the layout screen (it was judged
        // against a limit of 0 and green only because negative).
        EXPECT_EQ(g.CellText(8, 3), "N/A");
        EXPECT_EQ(g.TextColor(8, 3), kRed);
        EXPECT_EQ(g.TextColor(9, 1), kRed);
        EXPECT_EQ(g.TextColor(10, 1), kDarkGreen);
        EXPECT_EQ(g.TextColor(11, 1), kRed); // 0.25 at the static limit
        d.Click(1529);
        EXPECT_EQ(g.CellText(8, 1), "N/A");
        EXPECT_EQ(g.TextColor(8, 1), fw::kBlack);
        EXPECT_EQ(g.CellText(6, 2), "N/A");
        EXPECT_EQ(g.TextColor(11, 1), kDarkGreen); // 0.25 < 0.4
    });
}

TEST(StiffTable, CRultTitlesAndBackToBackSliding)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    StiffWall(a);
    a.m_useConnectionCRultCRcr = 1;
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_b2bReinfLength = 6.0;
    a.m_b2bDistanceW = 10.0;
    CAnalysisLayoutTable_Stiff dlg;
    WithScreen(dlg, "IDD_ANALYSIS_LAYOUT_TABLE_STIFF", [&](fw::headless::Driver&) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(RowTexts(g, H1, 4, 6), (Row{"N / A", "CDR (connection Strength)", "CDR\n(Geogrid Strength)"}));
        EXPECT_EQ(g.CellText(4, 1), "N/A");
        EXPECT_EQ(g.CellText(10, 3), "N/A");
        EXPECT_EQ(g.CellText(9, 1), "0.990");
    });
}

// Two layers of a DESIGN run of metal strips, types by layer.
void DesignedStripWall(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingType = FACING_SEGMENTAL_PANELS;
    a.m_spacingOption = SPACING_MULTIPLE;
    a.m_unitSystem = UNITS_SI;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.375;
    a.m_layoutElevation[1] = 1.125;
    a.m_layoutLength[0] = 5.0;
    a.m_layoutLength[1] = 5.0;
    a.m_metalLayerType[0] = 2;
    a.m_metalLayerType[1] = 3;
    a.m_designFailConnection[0] = 1;
    a.m_designFailStrength[0] = 1;
    a.m_designFailPullout[0] = 0;
    a.m_designFailSliding[0] = 1;
    a.m_designFailEccentricity[0] = 1;
    a.m_designFailConnection[1] = 2; // neither 0 nor 1: unticked
    a.m_designFailStrength[1] = 1;
}

TEST(DesignTable, TicksTypesAndHeader)
{
    ResetAppForTesting();
    DesignedStripWall(theApp());
    CDesignLayoutTable dlg;
    WithScreen(dlg, "IDD_DESIGN_LAYOUT_TABLE", [&](fw::headless::Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Design Layout -- Extended Table");
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(RowTexts(g, H0, 0, 4), (Row{"#", "M e t a l   S t r i p", "", "", "S  T  A  T  U  S      O  F :"}));
        EXPECT_EQ(RowTexts(g, H1, 1, 8), (Row{"Elevation", "Length", "Type", "Connection Strength",
                                              "Metal Strip Strength", "Pullout Resistance", "Direct Sliding",
                                              "Eccentricity"}));
        EXPECT_TRUE(HasSpan(g, 4, H0, 5, 1));
        EXPECT_EQ(RowTexts(g, H3, 1, 2), (Row{"[m]", "[m]"}));
        EXPECT_EQ(RowTexts(g, 1, 1, 8), (Row{"0.38", "5.00", "2", "1", "1", "0", "1", "1"}));
        // 0.375 and 1.125 are exact in binary; "%.2f" rounds them to even.
        EXPECT_EQ(RowTexts(g, 2, 1, 8), (Row{"1.12", "5.00", "3", "0", "1", "0", "0", "0"}));
        EXPECT_EQ(g.StyleAt(4, 1).type, fw::CellType::CheckBox);
        EXPECT_EQ(g.TextColor(5, 1), fw::kBlack);
        EXPECT_EQ(g.MaxRows(), 2);
    });
}

TEST(DesignTable, SingleTypeAndWrapAroundReadNotApplicable)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    DesignedStripWall(a);
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    a.m_facingType = FACING_WRAP_AROUND;
    a.m_unitSystem = UNITS_IMPERIAL;
    CDesignLayoutTable dlg;
    WithScreen(dlg, "IDD_DESIGN_LAYOUT_TABLE", [&](fw::headless::Driver&) {
        const fw::Grid& g = dlg.Sheet().Grid();
        // 0.375 m = 1.23 ft, 5 m = 16.40 ft
        EXPECT_EQ(RowTexts(g, 1, 1, 4), (Row{"1.23", "16.40", "N/A", "N / A"}));
        EXPECT_EQ(g.StyleAt(4, 1).type, fw::CellType::Edit);
        EXPECT_EQ(g.CellText(5, -999), "Geogrid Strength");
        EXPECT_EQ(RowTexts(g, H3, 1, 2), (Row{"[ft]", "[ft]"}));
    });
}

TEST(DesignTable, NoLayersShowsOnlyTheHeader)
{
    ResetAppForTesting();
    theApp().m_layoutLayerCount = 0;
    CDesignLayoutTable dlg;
    WithScreen(dlg, "IDD_DESIGN_LAYOUT_TABLE", [&](fw::headless::Driver&) {
        EXPECT_EQ(dlg.Sheet().Grid().MaxRows(), 0);
        EXPECT_EQ(dlg.Sheet().Grid().ColHeaderRows(), 4);
    });
}

} // namespace
