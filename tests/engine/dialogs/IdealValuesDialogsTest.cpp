// The ideal-value dialogs of geosynthetic and metal reinforcement: the
// table and the efficiency against hand calculations, both views, both
// modes, the wrap-around and unit variants; their notes; the Excel export
// (written, opened, cancelled, failed) and the printout.

#include "framework/ui/GridTableOutput.h"
#include "engine/dialogs/CIdealMetals.h"
#include "engine/dialogs/CIdealPlastics.h"
#include "engine/dialogs/IdealValuesTable.h"

#include "state/CQzApp.h"
#include "framework/core/DataFolder.h"
#include "framework/core/RecordingLauncher.h"
#include "framework/core/TextFile.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/print/PrintService.h"
#include "framework/print/RecordingPrintService.h"
#include "framework/ui/Ids.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using fw::headless::Driver;

// The pointer is dereferenced unchecked, so a session has to be current before a test body calls
// this.
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
CQzApp& App() { return theApp(); }

using Row = std::vector<std::string>;

// Starts at column 1 because column 0 holds the layer number, and takes the last column as
// inclusive. CellText wants the column first, then the row. The result is the displayed text, so
// rounding and "N/A" are compared along with the values.
Row RowOf(const fw::Grid& g, int row, int cols)
{
    Row r;
    for (int c = 1; c <= cols; ++c) r.push_back(g.CellText(c, row));
    return r;
}

// ---- geosynthetics

// ANALYSIS, method 0 (Fs), modular blocks, two layers of types 1 and 2:
//   Tult 100 and 200 kN/m, B1 2.0 and 2.5, CRu 0.8 and 0.5 (per layer),
//   connection RFd 1.1 and 1.2, RFc 2.0 and 2.5; targets 1.5 / 1.125.
void AnalysisGeogridWall(CQzApp& a)
{
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.5;
    a.m_layoutElevation[1] = 1.5;
    // Types count from 1 while the per-type arrays count from 0: type 1 reads Tult[0] = 100, type
    // 2 reads Tult[1] = 200.
    a.m_geoLayerTypeAnl[0] = 1;
    a.m_geoLayerTypeAnl[1] = 2;
    a.m_geosynTultAnl[0] = 100.0;
    a.m_geosynTultAnl[1] = 200.0;
    a.m_intFactorB1[0] = 2.0;
    a.m_intFactorB1[1] = 2.5;
    // In the hand figures B2 enters the seismic view only, where Tmd is weighted by B1/B2: 2.0/1.0
    // = 2 for layer 1 and 2.5/2.0 = 1.25 for layer 2.
    a.m_intFactorB2[0] = 1.0;
    a.m_intFactorB2[1] = 2.0;
    // Only the two diagonal entries are filled; the hand figures use them as CRu 0.8 for layer 1
    // and 0.5 for layer 2.
    a.m_layerCRuAnl[0][0] = 0.8;
    a.m_layerCRuAnl[1][1] = 0.5;
    a.m_connRFdAnl[0] = 1.1;
    a.m_connRFdAnl[1] = 1.2;
    a.m_connRFcAnl[0] = 2.0;
    a.m_connRFcAnl[1] = 2.5;
    // static results
    a.m_tmaxDesign[0] = 10.0;
    a.m_tmaxDesign[1] = 20.0;
    a.m_connForceAnalysis[0] = 8.0;
    a.m_connForceAnalysis[1] = 16.0;
    // Layer 1 cannot show whether Rc is applied, since it is 1.0 there. Layer 2 can: its Tav of 80
    // counts as 80 x 0.8 = 64 in the efficiency sum, giving 50 + 64 = 114.
    a.m_layerRc[0] = 1.0;
    a.m_layerRc[1] = 0.8;
    a.m_intRatioStatic[0] = 3.0;
    a.m_intRatioStatic[1] = 0.0; // shown and used as 0.0001
    a.m_connCdrBreakStatic[0] = 2.0;
    a.m_connCdrBreakStatic[1] = 1.5;
    // seismic results
    a.m_tmdAnalysis[0] = 5.0;
    a.m_tmdAnalysis[1] = 6.0;
    // These forces fill the connection column and the sum for E2 (12 + 20 = 32). The seismic T2
    // does not use them; it is built from Tmax, Tmd and the ratio m_connRatioAnalysis.
    a.m_connForceAnalysisSeis[0] = 12.0;
    a.m_connForceAnalysisSeis[1] = 20.0;
    a.m_connRatioAnalysis[0] = 1.0;
    a.m_connRatioAnalysis[1] = 0.5;
    a.m_strengthCdrSeismicAnalysis[0] = 2.0;
    a.m_strengthCdrSeismicAnalysis[1] = 1.0;
    // With these ratios each side of the maximum governs once: the connection in layer 1
    // (1.125/1.5 = 0.75 against 0.5625), the strength in layer 2 (0.8 x 1.125/1.0 = 0.90 against
    // 0.30).
    a.m_connCdrBreakSeismic[0] = 1.5;
    a.m_connCdrBreakSeismic[1] = 3.0;
}

// Static, layer 1: Tav = 100/2 = 50, Tca = 100 x 0.8 / (1.1 x 2) = 36.364;
//   T1 = 2 x 10 x 1.5 / 1 = 30, T2 = 8 x 1.1 x 2 x 1.5 / 0.8 / 1 = 33 -> 33.00;
//   Rc1 = 1.5/3 = 0.5, Rc2 = 1.5/2 = 0.75 -> 0.75.
// Layer 2: Tav = 80, Tca = 200 x 0.5 / 3 = 33.333; T1 = 2.5 x 20 x 1.5 / 0.8
//   = 93.75, T2 = 16 x 1.2 x 2.5 x 1.5 / 0.5 / 0.8 = 180; Rc1 = 0.8 x 1.5 / 0.0001.
// E1 = 30 / (50/1.5 + 80 x 0.8/1.5) = 30/76 = 0.39;
// E2 = 24 / (36.364/1.5 + 33.333 x 0.8/1.5) = 24/42.020 = 0.57.
// Seismic (targets 1.125), layer 1: T1 = (2 x 10 + 2/1 x 5) x 1.125 = 33.75,
//   T2 = (5 + 2 x 10) x 1.1 x 1.0 x 1.125 / 0.8 = 38.67; Rc = max(0.5625, 0.75).
// Layer 2: T1 = (2.5 x 20 + 1.25 x 6) x 1.125 / 0.8 = 80.86,
//   T2 = (6 + 2.5 x 20) x 1.2 x 0.5 x 1.125 / (0.8 x 0.5) = 94.50; Rc = max(0.9, 0.3).
// E1 = 41 / (114/1.125) = 0.40; E2 = 32 / (63.030/1.125) = 0.57.
TEST(IdealPlastics, AnalysisStaticAndSeismicViewsMatchHandCalculations)
{
    AnalysisGeogridWall(App());
    CIdealPlastics dlg;
    // The handler has to be registered before DoModal, because it plays the user while the dialog
    // is open. It must end with a click that closes the dialog, or DoModal would not return.
    S().OnDialog("IDD_IDEAL_PLASTICS", [&](Driver& d) {
        // One reference serves the whole handler: switching the view refills this same grid.
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.MaxRows(), 2);
        EXPECT_EQ(g.MaxCols(), 7);
        // Columns are elevation, Tmax, connection force, actual ratio for strength, actual ratio
        // for connection, ideal T-ult and ideal Rc. The last two take the larger of the strength
        // and connection results.
        EXPECT_EQ(RowOf(g, 1, 7), (Row{"0.50", "10.00", "8.00", "3.000", "2.000", "33.00", "0.75"}));
        EXPECT_EQ(RowOf(g, 2, 7), (Row{"1.50", "20.00", "16.00", "0.000", "1.500", "180.00", "12000.00"}));
        // 2040 shows the strength efficiency E1, 2041 the connection efficiency E2, and 2104 the
        // larger of the two.
        EXPECT_EQ(d.Text(2040), "0.39");
        EXPECT_EQ(d.Text(2041), "0.57");
        EXPECT_EQ(d.Text(2104), "0.57");
        EXPECT_EQ(d.Text(2050), "Target  Fs-overall (reinforcement strength) = 1.500");
        EXPECT_EQ(d.Text(2051), "Target  Fs-overall (connection break) = 1.500");
        // The dialog opens in the static view even though the project has seismic results.
        EXPECT_EQ(d.IsChecked(1528), fw::BST_CHECKED);

        d.Click(1529);
        EXPECT_EQ(RowOf(g, 1, 7), (Row{"0.50", "15.00", "12.00", "2.000", "1.500", "38.67", "0.75"}));
        EXPECT_EQ(RowOf(g, 2, 7), (Row{"1.50", "26.00", "20.00", "1.000", "3.000", "94.50", "0.90"}));
        EXPECT_EQ(d.Text(2040), "0.40");
        EXPECT_EQ(d.Text(2041), "0.57");
        EXPECT_EQ(d.Text(2050), "Target  Fs-overall (reinforcement strength) = 1.125");

        // Going back must reproduce the opening figures exactly, which would fail if the seismic
        // view had overwritten any stored static result.
        d.Click(1528); // back to the view shown at opening
        EXPECT_EQ(RowOf(g, 2, 7), (Row{"1.50", "20.00", "16.00", "0.000", "1.500", "180.00", "12000.00"}));
        EXPECT_EQ(d.Text(2040), "0.39");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// DESIGN mode, method 0, one type laid out equally, wrap-around facing,
// Imperial units (fL 3.28084, fF 68.519); seismic targets are 75 % of the
// type's factors. Tult 100, RFd 1.0, RFid 1.25, RFc 2.0: Tav = 40 fF;
// connection CRu 0.9, RFd 2, RFc 5: Tca = 9 fF; Rc 0.5, B1 1.2.
// Static: T1 = 1.2 x 10 fF x 1.5 / 0.5 = 36 fF = 2466.68; Rc1 = 0.5 x 1.5/2.5;
//   E1 = 10 / (40 x 0.5/1.5) = 0.75; E2 = 8 / (9 x 0.5/1.5) = 2.67 hidden, E = 2.67.
// Seismic: T1 = (1.2 x 12 + 1.2 x 4) fF x 1.125 / 0.5 = 43.2 fF = 2960.02;
//   Rc1 = 0.5 x 1.125/2.25; E1 = 16 / (40 x 0.5/1.125) = 0.90; E2 = 10 / 4 = 2.50.
TEST(IdealPlastics, DesignWrapAroundImperialWithSeismicPercentage)
{
    CQzApp& a = App();
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_reinforcementKind = REINF_GEOTEXTILE;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_facingType = FACING_WRAP_AROUND;
    // Only the display is converted: elevation 1.0 shows as 3.28 and the force 10 as 10 x 68.519 =
    // 685.19. The efficiencies are ratios, so the force factor cancels out of them.
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_seismicNotApplicable = 0;
    // Applied to the type's factor of 1.5 this gives the seismic target 1.5 x 0.75 = 1.125.
    a.m_seismicFsOverallPercent = 75.0;
    a.m_layoutLayerCount = 1;
    a.m_layoutElevation[0] = 1.0;
    a.m_geosynTult[0] = 100.0;
    // Tav in design mode comes from these three factors, 100 / (1.0 x 1.25 x 2.0) = 40, while T1
    // uses m_intFactorB1 = 1.2. The product and B1 differ, so taking one for the other would
    // change the expected figures.
    a.m_geosynRFd[0] = 1.0;
    a.m_geosynRFid[0] = 1.25;
    a.m_geosynRFc[0] = 2.0;
    a.m_geosynFs[0] = 1.5;
    a.m_connFsBreak[0] = 1.5;
    a.m_connCRu[0] = 0.9;
    a.m_connRFd[0] = 2.0;
    a.m_connRFc[0] = 5.0;
    a.m_tmaxDesign[0] = 10.0;
    // The table shows "N/A" for this force, but it still counts in E2 and so in the overall
    // efficiency: 8 / (9 x 0.5/1.5) = 2.67.
    a.m_connForceDesign[0] = 8.0;
    a.m_layerRc[0] = 0.5;
    a.m_intFactorB1[0] = 1.2;
    a.m_intFactorB2[0] = 1.0;
    a.m_intRatioStatic[0] = 2.5;
    // If the connection counted in the table, this value would give Rc2 = 0.5 x 1.5/1.0 = 0.75 and
    // beat Rc1. The expected 0.30 therefore shows that wrap-around facing leaves the connection
    // out of the ideal Rc.
    a.m_dsnConnCdrBreakStatic[0] = 1.0;
    a.m_tmaxDesignSeis[0] = 12.0;
    a.m_tmdDesign[0] = 4.0;
    a.m_strengthCdrSeismicDesign[0] = 2.25;
    // In design mode the seismic connection force is this total times m_connRatioDesign: 20 x 0.5
    // = 10, the numerator of the seismic E2.
    a.m_tTotalSeismicB[0] = 20.0;
    a.m_connRatioDesign[0] = 0.5;
    // As in the static case, this would give 0.5 x 1.125/1.0 = 0.56 if it counted; the expected
    // 0.25 comes from the strength alone.
    a.m_dsnConnCdrBreakSeismic[0] = 1.0;

    CIdealPlastics dlg;
    S().OnDialog("IDD_IDEAL_PLASTICS", [&](Driver& d) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(1, g.HeaderRow(0)), "Geotextile");
        // The heading already reads Tmax+Tmd while the static view is showing, although the 685.19
        // below it is Tmax alone.
        EXPECT_EQ(g.CellText(2, g.HeaderRow(2)), "Required Strength, Tmax+Tmd");
        EXPECT_EQ(g.CellText(2, g.HeaderRow(6)), "[lb/ft]");
        EXPECT_EQ(g.CellText(1, g.HeaderRow(6)), "[ft.]");
        EXPECT_EQ(RowOf(g, 1, 7), (Row{"3.28", "685.19", "N/A", "2.500", "N/A", "2466.68", "0.30"}));
        EXPECT_EQ(d.Text(2040), "0.75");
        EXPECT_EQ(d.Text(2041), "N/A");
        // The overall value takes the hidden E2 into account, so it can exceed the only efficiency
        // on display, here 2.67 against 0.75.
        EXPECT_EQ(d.Text(2104), "2.67");
        EXPECT_EQ(d.Text(2050), "");
        d.Click(1529);
        EXPECT_EQ(RowOf(g, 1, 7), (Row{"3.28", "1096.30", "N/A", "2.250", "N/A", "2960.02", "0.25"}));
        EXPECT_EQ(d.Text(2040), "0.90");
        EXPECT_EQ(d.Text(2104), "2.50");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// The table's frame: the LAYER # column over all seven header rows, the
// group headings over two, the columns with a unit over four, the others
// over five; number columns centred, rows coloured alternately.
TEST(IdealPlastics, TableLayoutStaticOnlyProject)
{
    AnalysisGeogridWall(App());
    // These overrides must follow the helper, which itself sets the method and turns seismic on. A
    // project without seismic has only the static view, so both view buttons are expected to be
    // disabled.
    App().m_seismicNotApplicable = 1;
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_ncmaActive = 1;
    CIdealPlastics dlg;
    S().OnDialog("IDD_IDEAL_PLASTICS", [&](Driver& d) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
        EXPECT_EQ(g.ColHeaderRows(), 7);
        EXPECT_EQ(g.CellText(0, g.HeaderRow(0)), "LAYER #");
        // The span is asked for at a covered cell, not at its top left corner, and must still come
        // back whole, as start column, start row, columns and rows.
        EXPECT_EQ(*g.SpanAt(0, g.HeaderRow(3)), (fw::CellSpan{0, g.HeaderRow(0), 1, 7}));
        EXPECT_EQ(*g.SpanAt(3, g.HeaderRow(1)), (fw::CellSpan{2, g.HeaderRow(0), 2, 2}));
        EXPECT_EQ(g.CellText(4, g.HeaderRow(0)), "Calculated CDR");
        EXPECT_EQ(g.CellText(2, g.HeaderRow(2)), "Required Strength, Tmax");
        // Four rows from row 2 end at row 5 and leave row 6 free for the unit. Column 5 has no
        // unit, so its heading covers five rows and reaches the bottom.
        EXPECT_EQ(*g.SpanAt(2, g.HeaderRow(5)), (fw::CellSpan{2, g.HeaderRow(2), 1, 4}));
        EXPECT_EQ(g.CellText(5, g.HeaderRow(2)), "Failure criterion,\nCDR");
        EXPECT_EQ(*g.SpanAt(5, g.HeaderRow(6)), (fw::CellSpan{5, g.HeaderRow(2), 1, 5}));
        EXPECT_DOUBLE_EQ(g.ColWidth(1), 8.0);
        EXPECT_DOUBLE_EQ(g.ColWidth(7), 10.0);
        const fw::CellStyle style = g.StyleAt(4, 1);
        EXPECT_EQ(style.type, fw::CellType::Number);
        EXPECT_EQ(style.decimals, 3);
        EXPECT_EQ(style.align, fw::HAlign::Center);
        EXPECT_TRUE(style.locked);
        EXPECT_EQ(g.RowBackColor(1), fw::RGB(206, 255, 255));
        EXPECT_EQ(g.RowBackColor(2), fw::RGB(255, 255, 185));
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// ---- metals

// ANALYSIS, LRFD, metal strips, panels; targets 1.2 / 1.4 static, 1.1 / 1.3
// seismic. b = Rc Sh 1000: 0.1 x 0.5 -> 50 mm, 0.2 x 0.75 -> 150 mm.
// Static, layer 1: b1 = 50 x 1.2/2.4 = 25, b2 = 50 x 1.4/1.4 = 50; Rc = max(0.05, 0.1).
// Layer 2: b1 = 150 x 1.2/0.6 = 300, b2 = 150 x 1.4/0.0001; Rc2 = 0.2 x 1.4/0.0001.
// E1 = (10 + 20) x 1.2 / 150 = 0.24; E2 = (9 + 18) x 1.4 / 150 = 0.25.
// Seismic: layer 1 b = max(25, 50), Rc 0.10; layer 2 b = max(150, 75), Rc 0.20;
// E1 = (15 + 30) x 1.1 / 150 = 0.33; E2 = (12 + 24) x 1.3 / 150 = 0.31.
TEST(IdealMetals, AnalysisStaticAndSeismicViewsMatchHandCalculations)
{
    CQzApp& a = App();
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    a.m_seismicNotApplicable = 0;
    // Four separate targets are set here, so the seismic ones are not derived from the static ones
    // by a percentage.
    a.m_targetFsStrength = 1.2;
    a.m_targetFsConnection = 1.4;
    a.m_targetFsStrengthSeismic = 1.1;
    a.m_targetFsConnectionSeismic = 1.3;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.75;
    a.m_layoutElevation[1] = 2.25;
    // The zero in fc is raised to 0.0001 before it divides, so layer 2 yields large finite
    // numbers, 150 x 1.4/0.0001 = 2100000 mm and 0.2 x 1.4/0.0001 = 2800, and not "N/A".
    const double rc[] = {0.1, 0.2}, sh[] = {0.5, 0.75}, fs[] = {2.4, 0.6}, fc[] = {1.4, 0.0};
    // The sum of ltds, 50 + 100 = 150, is the denominator of both efficiencies. Unlike the
    // geosynthetic sums it is not weighted by Rc.
    const double tmax[] = {10, 20}, to[] = {9, 18}, ltds[] = {50, 100};
    const double fsSeis[] = {2.2, 1.1}, fcSeis[] = {1.3, 2.6}, tmd[] = {5, 10}, toSeis[] = {12, 24};
    for (int i = 0; i < 2; ++i) {
        a.m_layerRc[i] = rc[i];
        a.m_layerSh[i] = sh[i];
        a.m_intRatioStatic[i] = fs[i];
        a.m_connCdrBreakStatic[i] = fc[i];
        a.m_tmaxDesign[i] = tmax[i];
        a.m_connForceAnalysis[i] = to[i];
        a.m_layerLtds[i] = ltds[i];
        a.m_strengthCdrSeismicAnalysis[i] = fsSeis[i];
        a.m_connCdrBreakSeismic[i] = fcSeis[i];
        a.m_tmdAnalysis[i] = tmd[i];
        a.m_connForceAnalysisSeis[i] = toSeis[i];
    }
    CIdealMetals dlg;
    S().OnDialog("IDD_IDEAL_METALS", [&](Driver& d) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(1, g.HeaderRow(0)), "Metal Strip");
        // The unit sits in header row 4 here, not in row 6 as in the geosynthetic table, so a
        // heading without a unit spans rows 2 to 4.
        EXPECT_EQ(g.CellText(4, g.HeaderRow(4)), "[mm.]");
        EXPECT_EQ(*g.SpanAt(2, g.HeaderRow(4)), (fw::CellSpan{2, g.HeaderRow(2), 1, 3}));
        EXPECT_EQ(RowOf(g, 1, 5), (Row{"0.75", "2.400", "1.400", "50.00", "0.10"}));
        EXPECT_EQ(RowOf(g, 2, 5), (Row{"2.25", "0.600", "0.000", "2100000.00", "2800.00"}));
        EXPECT_EQ(d.Text(2040), "0.24");
        EXPECT_EQ(d.Text(2041), "0.25");
        EXPECT_EQ(d.Text(2104), "0.25");
        EXPECT_EQ(d.Text(2050), "Target  CDR\n      (reinforcement strength) = 1.200");
        EXPECT_EQ(d.Text(2051), "Target  CDR\n      (connection break) = 1.400");
        d.Click(1529);
        // The connection governs layer 1 (50 x 1.3/1.3 = 50 against 50 x 1.1/2.2 = 25) and the
        // strength governs layer 2 (150 against 75).
        EXPECT_EQ(RowOf(g, 1, 5), (Row{"0.75", "2.200", "1.300", "50.00", "0.10"}));
        EXPECT_EQ(RowOf(g, 2, 5), (Row{"2.25", "1.100", "2.600", "150.00", "0.20"}));
        EXPECT_EQ(d.Text(2040), "0.33");
        EXPECT_EQ(d.Text(2041), "0.31");
        EXPECT_EQ(d.Text(2051), "Target  CDR\n      (connection break) = 1.300");
        d.Click(1528);
        EXPECT_EQ(RowOf(g, 2, 5), (Row{"2.25", "0.600", "0.000", "2100000.00", "2800.00"}));
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// DESIGN, method 0, metal mats, wrap-around, Imperial: b = 0.1 x 1.0 ft x 3.28084
// x 12 = 3.937 in. Targets are the layer's specified 1.5, 75 % of it seismic.
// Static: b1 = 3.937 x 1.5/3 = 1.97, Rc1 = 0.05; E1 = 10/40, E2 = 5/40 hidden.
// Seismic: b1 = 3.937 x 1.125/1.125 = 3.94, Rc1 = 0.10; E1 = (12 + 4)/40 = 0.40,
// E2 = 30 x 1.0 / 40 = 0.75 hidden but taken by E.
TEST(IdealMetals, DesignWrapAroundImperialUsesTheLayerSpecification)
{
    CQzApp& a = App();
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_98;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_facingType = FACING_WRAP_AROUND;
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_seismicNotApplicable = 0;
    a.m_seismicFsOverallPercent = 75.0;
    a.m_layoutLayerCount = 1;
    a.m_layoutElevation[0] = 2.0;
    // This per-layer value is the static target; the seismic one is 1.5 x 0.75 = 1.125. Both scale
    // the ideal width and Rc, but in this mode the efficiency is plain load over strength, 10/40,
    // without a target factor.
    a.m_layerSpecCdrStatic[0] = 1.5;
    a.m_layerRc[0] = 0.1;
    a.m_layerSh[0] = 1.0;
    a.m_intRatioStatic[0] = 3.0;
    a.m_tmaxDesign[0] = 10.0;
    a.m_connForceDesign[0] = 5.0;
    a.m_layerLtds[0] = 40.0;
    a.m_strengthCdrSeismicDesign[0] = 1.125;
    a.m_tmaxDesignSeis[0] = 12.0;
    a.m_tmdDesign[0] = 4.0;
    // Total times ratio gives the seismic connection force, 30 x 1.0. Divided by 40 it makes 0.75,
    // which exceeds the strength efficiency of 0.40 and so becomes the overall value.
    a.m_tTotalSeismicB[0] = 30.0;
    a.m_connRatioDesign[0] = 1.0;
    CIdealMetals dlg;
    S().OnDialog("IDD_IDEAL_METALS", [&](Driver& d) {
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(1, g.HeaderRow(0)), "Metal Mat");
        EXPECT_EQ(g.CellText(2, g.HeaderRow(2)), "Reinforcement Strength,\nFs-overall");
        EXPECT_EQ(g.CellText(4, g.HeaderRow(4)), "[inch]");
        // The connection cell holds a single space here, where the geosynthetic table writes
        // "N/A"; the efficiency field 2041 does say "N/A".
        EXPECT_EQ(RowOf(g, 1, 5), (Row{"6.56", "3.000", " ", "1.97", "0.05"}));
        EXPECT_EQ(d.Text(2040), "0.25");
        EXPECT_EQ(d.Text(2041), "N/A");
        EXPECT_EQ(d.Text(2104), "0.25");
        EXPECT_EQ(d.Text(2050), "");
        d.Click(1529);
        EXPECT_EQ(RowOf(g, 1, 5), (Row{"6.56", "1.125", " ", "3.94", "0.10"}));
        EXPECT_EQ(d.Text(2040), "0.40");
        EXPECT_EQ(d.Text(2104), "0.75");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// A zero coverage ratio makes the ideal T-ult meaningless: N/A, never "inf" or "nan".
TEST(IdealValues, RatiosWithoutMeaningShowNotApplicable)
{
    // In IEEE arithmetic 1.0/0.0 is infinity and 0.0/0.0 is NaN; both must become "N/A". A tiny
    // finite value stays a number even when it rounds to 0.000.
    EXPECT_EQ(ideal::Number("%.2f", 1.0 / 0.0), "N/A");
    EXPECT_EQ(ideal::Number("%.2f", 0.0 / 0.0), "N/A");
    EXPECT_EQ(ideal::Number("%.3f", 0.0001), "0.000");
    AnalysisGeogridWall(App());
    App().m_layerRc[0] = 0.0;
    CIdealPlastics dlg;
    S().OnDialog("IDD_IDEAL_PLASTICS", [&](Driver& d) {
        // Rc divides in the ideal T-ult, which becomes infinite, but multiplies in the ideal Rc,
        // where 0 x 1.5/2 is an ordinary 0.00.
        EXPECT_EQ(dlg.Sheet().Grid().CellText(6, 1), "N/A");
        EXPECT_EQ(dlg.Sheet().Grid().CellText(7, 1), "0.00");
        d.Click(fw::IDOK);
    });
    dlg.DoModal();
}

// ---- notes

TEST(IdealValues, NotesWordTheirFormulasForTheMethod)
{
    const struct {
        // The method chooses between Fs and CDR wording, the seismic flag decides whether Tmd
        // appears in the T-ult1 formula, and the Asian Pacific labels drop the middle dots and
        // leave the blanks around them.
        int method, seismicNotApplicable, labels;
        const char* line2046;
        const char* line1841;
    } cases[] = {
        {METHOD_AASHTO_2007, 1, UNIT_LABELS_WESTERN, "T-ult1 = ( Tmax  \u00b7 RFd \u00b7 RFid \u00b7 RFc) \u00b7 CDR-target / Rc",
         "Rc1 = Rc x ( CDR-target ) / ( CDR-actual )"},
        {METHOD_AASHTO_98, 0, UNIT_LABELS_WESTERN, "T-ult1 = RFd \u00b7 RFid \u00b7 ( RFc \u00b7 Tmax + Tmd )\u00b7 Fs-target / Rc",
         "Rc1 = Rc x ( Fs-target ) / ( Fs-actual )"},
        {METHOD_AASHTO_2017, 0, UNIT_LABELS_ASIAN_PACIFIC, "T-ult1 = RFd  RFid  ( RFc  Tmax + Tmd ) CDR-target / Rc",
         "Rc1 = Rc x ( CDR-target ) / ( CDR-actual )"},
    };
    for (const auto& c : cases) {
        App().m_designMethod = c.method;
        App().m_seismicNotApplicable = c.seismicNotApplicable;
        App().m_unitLabelVariant = c.labels;
        // Each case builds its own dialog and registers its own handler after the settings are in
        // place, so the texts are formed from the current case.
        CIdealNotePlastics note;
        S().OnDialog("IDD_IDEAL_NOTE_PLASTICS", [&](Driver& d) {
            EXPECT_EQ(d.Text(2046), c.line2046);
            EXPECT_EQ(d.Text(1841), c.line1841);
            d.PressEnter();
        });
        note.DoModal();
    }
    // The last case left Asian Pacific labels and a CDR method behind. All three settings must be
    // put back before the T-ult2 line can show dots, Tmd and Fs again.
    App().m_unitLabelVariant = UNIT_LABELS_WESTERN;
    App().m_seismicNotApplicable = 0;
    App().m_designMethod = METHOD_AASHTO_98;
    CIdealNotePlastics asd;
    S().OnDialog("IDD_IDEAL_NOTE_PLASTICS", [](Driver& d) {
        EXPECT_EQ(d.Text(2047), "T-ult2 =  RFd \u00b7 ( RFc \u00b7 Tmax + Tmd ) \u00b7 CF \u00b7 Fs-target / ( CRu \u00b7 Rc )");
        d.PressEnter();
    });
    asd.DoModal();

    // The two methods differ in the name of the ratio only, RoL or Fs; the shape of the formula
    // stays the same.
    for (int method : {METHOD_FHWA_NHI_10_024, METHOD_AASHTO_2002}) {
        App().m_designMethod = method;
        CIdealNoteMetals note;
        S().OnDialog("IDD_IDEAL_NOTE_METALS", [&](Driver& d) {
            EXPECT_EQ(d.Text(1855), method == METHOD_FHWA_NHI_10_024 ? "Rc2 = Rc x ( RoL-target ) / ( RoL-actual )"
                                                                     : "Rc2 = Rc x ( Fs-target ) / ( Fs-actual )");
            d.PressEnter();
        });
        note.DoModal();
    }
}

// ---- export and printing

class IdealTableOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        AnalysisGeogridWall(App());
        folder = kolv::test::MakeTempDir("ideal");
    }
    // Opens the geosynthetic dialog, runs `act` in it and closes it.
    void WithDialog(const std::function<void(Driver&)>& act)
    {
        CIdealPlastics dlg;
        S().OnDialog("IDD_IDEAL_PLASTICS", [&](Driver& d) {
            // The action runs while the dialog is open and must leave it open, because the click
            // on IDOK follows.
            act(d);
            d.Click(fw::IDOK);
        });
        dlg.DoModal();
    }
    std::string folder;
    fw::RecordingLauncher launcher;
    // Declared after the launcher it refers to: members are destroyed in reverse order, so the
    // scope ends while the launcher still exists.
    fw::ScopedLauncher scoped{launcher};
};

TEST_F(IdealTableOutput, ExportWritesTheWorkbookAndOpensIt)
{
    // The answer must be queued before the export button is clicked. The name has no extension,
    // and the export is expected to add ".xlsx".
    S().OnFileDialog(folder + "/ideal");
    WithDialog([](Driver& d) { d.Click(2383); });
    const std::string workbook = folder + "/ideal.xlsx";
    std::ifstream in(workbook, std::ios::binary);
    ASSERT_TRUE(in.good());
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "PK"); // a zipped workbook
    ASSERT_EQ(launcher.Calls().size(), 1u);
    EXPECT_EQ(launcher.Calls()[0].args.back(), workbook);
    EXPECT_TRUE(fw::FileExists(fw::JoinDataPath(App().m_dataFolder, "temp_A.ss7")));
}

TEST_F(IdealTableOutput, CancelledExportWritesNothing)
{
    const std::string scratch = fw::JoinDataPath(App().m_dataFolder, "temp_A.ss7");
    // An earlier export may have left this scratch file in the data folder. Without the removal,
    // the check that a cancelled export creates none could fail for the wrong reason.
    std::filesystem::remove(scratch);
    S().OnFileDialog(std::nullopt);
    WithDialog([](Driver& d) { d.Click(2383); });
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(fw::FileExists(scratch));
    EXPECT_TRUE(launcher.Calls().empty());
}

TEST_F(IdealTableOutput, WorkbookThatCannotBeWrittenIsReported)
{
    // The parent folder does not exist, so the chosen path is valid as text but the file cannot be
    // created.
    const std::string workbook = folder + "/no such folder/ideal.xlsx";
    S().OnFileDialog(workbook);
    S().OnAnyMessageBox(fw::IDOK);
    WithDialog([](Driver& d) { d.Click(2383); });
    const std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    // rfind with position 0 tests for a prefix: the message must start with the fixed wording for
    // this path, and the size check below demands that something follows it.
    EXPECT_EQ(texts[0].rfind(fw::GridExportFailureMessage(workbook, ""), 0), 0u) << texts[0];
    EXPECT_GT(texts[0].size(), fw::GridExportFailureMessage(workbook, "").size()); // the reason follows
    EXPECT_TRUE(launcher.Calls().empty());
}

TEST_F(IdealTableOutput, PrintoutCarriesTitleTableAndProjectAndAFailureIsTold)
{
    fw::RecordingPrintService service;
    fw::ScopedPrintService scopedPrint{service};
    App().m_documentPath = "/home/eva/walls/north.kol";
    WithDialog([](Driver& d) { d.Click(2384); });
    // These two checks are ASSERTs because the next line dereferences the job and its first page.
    ASSERT_NE(service.LastJob(), nullptr);
    ASSERT_FALSE(service.LastJob()->pages.empty());
    const std::vector<std::string> texts = service.LastJob()->pages[0]->Texts();
    auto has = [&](auto pred) { return std::any_of(texts.begin(), texts.end(), pred); };
    EXPECT_TRUE(has([](const std::string& t) { return t.rfind("Ideal Values  on  ", 0) == 0; }));
    EXPECT_TRUE(has([](const std::string& t) { return t == "/home/eva/walls/north.kol"; }));
    // This is the ideal Rc of layer 2 in the static view, so finding it shows that the table's
    // cells reached the page.
    EXPECT_TRUE(has([](const std::string& t) { return t == "12000.00"; }));

    // Set only after the successful printout, so the first run prints normally and the second
    // fails at page 1. The single message expected below belongs to the second run.
    service.failAtPage = 1;
    S().OnAnyMessageBox(fw::IDOK);
    WithDialog([](Driver& d) { d.Click(2384); });
    const std::vector<std::string> messages = S().MessageTexts();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Nothing was printed.\n\nPage 1 could not be printed", 0), 0u);
}

TEST_F(IdealTableOutput, NoteAndEfficiencyButtons)
{
    // Both inner dialogs open from within the outer handler, so their handlers must be registered
    // beforehand. Each closes itself with Enter, which lets the next click reach the outer dialog.
    S().OnDialog("IDD_IDEAL_NOTE_PLASTICS", [](Driver& d) { d.PressEnter(); });
    S().OnDialog("IDD_EFFICIENCY", [](Driver& d) { d.PressEnter(); });
    WithDialog([](Driver& d) {
        d.Click(2043);
        d.Click(2166);
    });
    // Names are listed in the order the dialogs opened, not in the order of registration: the
    // outer dialog comes first although its handler was added last.
    EXPECT_EQ(S().DialogNames(),
              (std::vector<std::string>{"IDD_IDEAL_PLASTICS", "IDD_IDEAL_NOTE_PLASTICS", "IDD_EFFICIENCY"}));
}

} // namespace
