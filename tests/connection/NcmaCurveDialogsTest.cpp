// The NCMA connection-strength and block-shear dialogs driven as a user
// would, and their plot: units, vacant rows, Default, deletion, OK.

#include "connection/CNcmaBulging.h"
#include "connection/CNcmaCRuCRs.h"
#include "connection/ConnectionFactorForms.h"
#include "connection/CurvePlot.h"
#include "connection/PointTable.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/grid/Grid.h"
#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Control.h"
#include "framework/ui/DialogProbe.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "support/OpenProject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fw::headless::Driver;
using connection::CNcmaCurveDialog;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
constexpr double kImp = 68.519;
constexpr double kVacant = 10000001.0;

std::string Cell(Driver& d, int grid, int col, int row) { return d.Control(grid)->GetGrid()->CellText(col, row); }

// Type 1 stored in SI: points (15.1, 30.2), (15.1, 31.1) - equal
// neighbours - and (30.9, 60.1); point 4 vacant as written under SI, point
// 5 as written under Imperial units, each carrying a strength no cell
// shows. Opened under Imperial units every value shows x 68.519, and none
// of them comes back from x 68.519 / 68.519 as it was: 15.1 x 68.519 /
// 68.519 is 15.100000000000001.
TEST(NcmaCRuCRs, ImperialRoundTripAndVacantRows)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_connTableLastTypeAnl = 1;
    app.m_connTableLastType = 3;
    const double w[5] = {15.1, 15.1, 30.9, kVacant, kVacant / kImp};
    const double v[5] = {30.2, 31.1, 60.1, 62.3, 63.4};
    for (int k = 0; k < 5; ++k) {
        app.m_ncmaUltBlockWeight[0][k] = w[k];
        app.m_ncmaUltConnStrength[0][k] = v[k];
    }
    app.m_ncmaServBlockWeight[1][0] = 30.6;
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        const int g = CNcmaCurveDialog::kFailureGrid;
        EXPECT_EQ(Cell(d, g, 1, 1), "1034.64"); // 15.1 x 68.519
        EXPECT_EQ(Cell(d, g, 2, 1), "2069.27");
        EXPECT_EQ(Cell(d, g, 1, 2), "1034.64"); // an equal neighbour is shown too
        EXPECT_EQ(Cell(d, g, 2, 2), "2130.94");
        EXPECT_EQ(Cell(d, g, 1, 4), "");
        EXPECT_EQ(Cell(d, g, 1, 5), "");
        EXPECT_EQ(Cell(d, g, 2, -999), "Tultconn (#1)");
        EXPECT_EQ(Cell(d, g, 1, -996), "[lb/ft]");
        EXPECT_FALSE(d.IsEnabled(CNcmaCRuCRs::kFirstType + 2));
        // Row 3 emptied: a vacant point.
        d.TypeCell(g, 1, 3, "");
        d.TypeCell(g, 2, 3, "");
        d.LeaveCell(g);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    // The DESIGN count is not this ANALYSIS dialog's: opening writes no count.
    EXPECT_EQ(app.m_connTableLastType, 3);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 1);
    // The untouched cells give back what they were filled with, to the last
    // bit: not their two decimals, nor x 68.519 / 68.519.
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][0], 15.1);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][0], 30.2);
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][1], 15.1); // kept, not dropped
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][1], 31.1);
    EXPECT_GT(app.m_ncmaUltBlockWeight[0][2], connection::kBlockWeightNotGivenAbove);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][2], 0.0); // its cell emptied too
    // The vacant points keep their markers, as written under either
    // system, and the strength they carry, which no cell shows.
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][3], kVacant);
    EXPECT_EQ(app.m_ncmaUltBlockWeight[0][4], kVacant / kImp);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][3], 62.3);
    EXPECT_EQ(app.m_ncmaUltConnStrength[0][4], 63.4);
    // Other types keep their numbers.
    EXPECT_EQ(app.m_ncmaServBlockWeight[1][0], 30.6);
}

// Opened and left with an untouched OK under Imperial units, where every
// value shows x 68.519: nothing stored changes, no count is written and the
// project stays unmarked.
TEST(NcmaCRuCRs, UntouchedOkLeavesTheProjectAsSaved)
{
    kolv::test::OpenProject project;
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_connTableLastTypeAnl = 2;
    app.m_connTableLastType = 0;
    app.m_ncmaUltBlockWeight[1][0] = 15.1;
    app.m_ncmaServConnStrength[2][1] = 31.1;
    app.m_ncmaFsBulging = 1.5;
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        d.Click(CNcmaCRuCRs::kFirstType + 1);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    {
        CNcmaCRuCRs dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    }
    EXPECT_EQ(app.m_connTableLastType, 0);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 2);
    EXPECT_EQ(app.m_ncmaUltBlockWeight[1][0], 15.1);
    EXPECT_EQ(app.m_ncmaServConnStrength[2][1], 31.1);
    EXPECT_EQ(app.m_ncmaFsBulging, 1.5);
    EXPECT_FALSE(project.doc.IsModified());
}

// Default under Imperial units sets 700 and 1300 lb/ft as such; an empty
// row 1 is stored as the point (0, 0); Cancel stores nothing.
TEST(NcmaCRuCRs, ImperialDefaultEmptyFirstRowAndCancel)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_connTableLastTypeAnl = 4;
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        d.Click(CNcmaCRuCRs::kFirstType + 1);
        d.Click(CNcmaCRuCRs::kDefault);
        for (int g : {CNcmaCurveDialog::kFailureGrid, CNcmaCurveDialog::kServiceGrid}) {
            EXPECT_EQ(Cell(d, g, 1, 1), "700.00");
            EXPECT_EQ(Cell(d, g, 2, 1), "1300.00");
            EXPECT_EQ(Cell(d, g, 1, 2), "");
        }
        d.TypeCell(CNcmaCurveDialog::kServiceGrid, 1, 1, "");
        d.TypeCell(CNcmaCurveDialog::kServiceGrid, 2, 1, "");
        d.LeaveCell(CNcmaCurveDialog::kServiceGrid);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    dlg.DoModal();
    EXPECT_NEAR(app.m_ncmaUltBlockWeight[1][0], 700.0 / kImp, 1e-9);
    EXPECT_NEAR(app.m_ncmaUltConnStrength[1][0], 1300.0 / kImp, 1e-9);
    EXPECT_EQ(app.m_ncmaServBlockWeight[1][0], 0.0);
    EXPECT_EQ(app.m_ncmaServConnStrength[1][0], 0.0);

    const double before = app.m_ncmaUltBlockWeight[1][0];
    S().OnDialog("IDD_NCMA_CRuCRs", [](Driver& d) {
        d.Click(CNcmaCRuCRs::kFirstType + 1);
        d.TypeCell(CNcmaCurveDialog::kFailureGrid, 1, 1, "5");
        d.LeaveCell(CNcmaCurveDialog::kFailureGrid);
        d.PressEscape();
    });
    CNcmaCRuCRs cancelled;
    cancelled.DoModal();
    EXPECT_EQ(app.m_ncmaUltBlockWeight[1][0], before);
}

// Imperial units: the block-shear curves as stored show x 68.519;
// clicking row 3's numeral removes that point, the rows below moving up;
// the crest-toppling factor is range-tested; Enter in an edit does not
// close. OK gives back every number still shown as it opened to the last
// bit, in the row it moved to (61.3 x 68.519 / 68.519 is not 61.3), and
// the vacant points keep their marker and the shear no cell shows. Default
// then gives the Imperial set (2000 lb/ft, 3000 lb/ft ...), stored / 68.519.
TEST(NcmaBulging, DeleteRangeEnterAndDefault)
{
    CQzApp& app = theApp();
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_ncmaFsCrestToppling = 2.0;
    const double w[5] = {0, 15.1, 30.9, 60.1, kVacant}, vu[5] = {0, 31.1, 60.4, 61.3, 62.5};
    const double ws[5] = {0, 15.3, 30.6, kVacant, kVacant}, vus[5] = {0, 15.5, 30.3, 31.7, 31.8};
    std::copy_n(w, 5, app.m_ncmaBulgUltNormalLoad);
    std::copy_n(vu, 5, app.m_ncmaBulgUltShear);
    std::copy_n(ws, 5, app.m_ncmaBulgServNormalLoad);
    std::copy_n(vus, 5, app.m_ncmaBulgServShear);
    S().OnMessageBox("Enter a number between 1 and 1000000.", fw::IDOK);
    S().OnDialog("IDD_NCMA_BULGING", [](Driver& d) {
        const int g = CNcmaCurveDialog::kFailureGrid;
        EXPECT_EQ(Cell(d, g, 1, 3), "2117.24"); // 30.9 x 68.519
        EXPECT_EQ(Cell(d, g, 1, 5), "");
        EXPECT_EQ(Cell(d, g, 2, -999), "Vu (peak state)");
        d.ClickCell(g, 0, 3);
        EXPECT_EQ(Cell(d, g, 1, 3), "4117.99"); // 60.1 x 68.519, moved up
        EXPECT_EQ(Cell(d, g, 1, 4), "");
        d.Type(CNcmaBulging::kFsCrest, "0.5");
        d.SetFocus(CNcmaBulging::kFsCrest);
        d.PressEnter(); // refused, stays open
        d.Type(CNcmaBulging::kFsCrest, "1.2");
        d.PressEnter(); // accepted, still open: the focus is not on OK
        EXPECT_FALSE(d.Dialog().HasEnded());
        d.Click(fw::IDOK);
    });
    CNcmaBulging dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    const double movedW[4] = {0, 15.1, 60.1, kVacant}, movedVu[5] = {0, 31.1, 61.3, 62.5, 62.5};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(app.m_ncmaBulgUltNormalLoad[k], movedW[k]) << k;
    EXPECT_GT(app.m_ncmaBulgUltNormalLoad[4], connection::kBlockWeightNotGivenAbove);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(app.m_ncmaBulgUltShear[k], movedVu[k]) << k;
        EXPECT_EQ(app.m_ncmaBulgServNormalLoad[k], ws[k]) << k;
        EXPECT_EQ(app.m_ncmaBulgServShear[k], vus[k]) << k;
    }
    EXPECT_EQ(app.m_ncmaFsCrestToppling, 1.2);

    S().OnDialog("IDD_NCMA_BULGING", [](Driver& d) {
        d.Click(CNcmaBulging::kDefault);
        EXPECT_EQ(Cell(d, CNcmaCurveDialog::kFailureGrid, 2, 3), "4000.00");
        EXPECT_EQ(Cell(d, CNcmaCurveDialog::kServiceGrid, 2, 4), "3300.00");
        EXPECT_EQ(Cell(d, CNcmaCurveDialog::kFailureGrid, 1, 5), "");
        EXPECT_EQ(d.Text(CNcmaBulging::kFsService), "1");
        d.Click(fw::IDOK);
    });
    CNcmaBulging defaults;
    EXPECT_EQ(defaults.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_ncmaBulgUltNormalLoad[3], 2000.0 / kImp);
    EXPECT_DOUBLE_EQ(app.m_ncmaBulgServShear[2], 3000.0 / kImp);
    EXPECT_GT(app.m_ncmaBulgUltNormalLoad[4], connection::kBlockWeightNotGivenAbove);
    // The vacant fifth point keeps the shear Default gave it, which no cell shows.
    EXPECT_DOUBLE_EQ(app.m_ncmaBulgUltShear[4], 5000.0 / kImp);
    EXPECT_DOUBLE_EQ(app.m_ncmaBulgServShear[4], 3300.0 / kImp);
    EXPECT_EQ(app.m_reqFsBulgFailure, 1.5);
}

// A strength below 0 is refused where it is typed: -10 kN/m as Tconn@3/4
// of row 2, and -5 kN/m as Vu of row 3 of the block-shear table, each as
// its cell is left and again at OK with the range prompt (the dialog's own
// kind of message: the range of its factor of safety), the dialog open and
// the keys in that cell;
// nothing is stored until it reads 0 or more. A type of the file the user
// is not on (Tultconn -3 at point 1 of type #2) is shown, the keys in its
// cell. A vacant point's strength, which no cell shows, is never asked.
TEST(NcmaCurves, AStrengthBelowZeroIsRefusedWhereItIsTyped)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_connTableLastTypeAnl = 1;
    app.m_ncmaUltConnStrength[1][0] = -3.0;
    app.m_ncmaServConnStrength[0][4] = -7.0; // vacant point
    // Each names its cell: the tables show one type at a time.
    const std::pair<const char*, int> prompts[] = {
        {"Enter a number between 0 and 1000000 for Tconn@3/4 in row #2.", 2},
        {"Enter a number between 0 and 1000000 for Tultconn in row #1.", 1},
        {"Enter a number between 0 and 1000000 for Vu in row #3.", 2}};
    for (const auto& [prompt, times] : prompts) S().OnMessageBox(prompt, fw::IDOK, fw::headless::Times::Always);
    const auto keysIn = [](Driver& d, int grid) {
        const fw::Grid& g = *d.Control(grid)->GetGrid();
        return std::make_pair(g.CurrentCol(), g.CurrentRow());
    };
    S().OnDialog("IDD_NCMA_CRuCRs", [&](Driver& d) {
        const int serv = CNcmaCurveDialog::kServiceGrid, ult = CNcmaCurveDialog::kFailureGrid;
        d.TypeCell(serv, 1, 2, "30");
        d.TypeCell(serv, 2, 2, "-10");
        d.LeaveCell(serv);
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(d.FocusId(), serv);
        EXPECT_EQ(keysIn(d, serv), std::make_pair(2, 2));
        d.TypeCell(serv, 2, 2, "12");
        d.LeaveCell(serv);
        d.Click(fw::IDOK);
        // Type #2 of the file, shown with the keys in its cell.
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(d.IsChecked(CNcmaCRuCRs::kFirstType + 1), 1);
        EXPECT_EQ(Cell(d, ult, 2, 1), "-3.00");
        EXPECT_EQ(keysIn(d, ult), std::make_pair(2, 1));
        d.TypeCell(ult, 2, 1, "3");
        d.LeaveCell(ult);
        d.Click(fw::IDOK);
    });
    CNcmaCRuCRs dlg;
    EXPECT_EQ(dlg.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_ncmaServConnStrength[0][1], 12.0);
    EXPECT_EQ(app.m_ncmaUltConnStrength[1][0], 3.0);
    EXPECT_EQ(app.m_ncmaServConnStrength[0][4], -7.0);

    S().OnDialog("IDD_NCMA_BULGING", [&](Driver& d) {
        const int ult = CNcmaCurveDialog::kFailureGrid;
        d.TypeCell(ult, 2, 3, "-5");
        d.LeaveCell(ult);
        d.Click(fw::IDOK);
        EXPECT_FALSE(d.Dialog().HasEnded());
        EXPECT_EQ(keysIn(d, ult), std::make_pair(2, 3));
        d.Click(fw::IDCANCEL);
    });
    const double shear = app.m_ncmaBulgUltShear[2];
    CNcmaBulging bulging;
    EXPECT_EQ(bulging.DoModal(), fw::IDCANCEL);
    EXPECT_EQ(app.m_ncmaBulgUltShear[2], shear);
    const auto& shown = S().Record();
    for (const auto& [prompt, times] : prompts)
        EXPECT_EQ(std::ranges::count_if(shown, [&](const fw::headless::Shown& r) { return r.text == prompt; }), times)
            << prompt;
}

// A slip in a cell is refused as the cell is left, and again at OK, by the
// dialog's list alone (a message told beside it fails every test): text
// that is no number, a weight below 0, a value beyond 1000000, each with
// the keys in its cell. At OK only, a point whose value was never typed,
// and a value whose weight was emptied. Type #1 holds 2/15, 5/21 and
// 20/29.5 kN/m.
TEST(NcmaCurves, ASlipInACellIsRefusedByTheListAsItIsLeftAndAtOk)
{
    struct Case {
        int grid, col, row;
        const char* typed;
        const char* told;
        bool atOkOnly;
    };
    const int ult = CNcmaCurveDialog::kFailureGrid, serv = CNcmaCurveDialog::kServiceGrid;
    const Case cases[] = {
        {ult, 1, 2, "5,0", "Enter a number for the weight in row #2 of the Tultconn table.", false},
        {ult, 2, 3, "abc", "Enter a number for Tultconn in row #3.", false},
        {ult, 1, 3, "-20", "Enter a number between 0 and 145940 for the weight in row #3 of the Tultconn table.", false},
        {serv, 2, 1, "2000000", "Enter a number between 0 and 1000000 for Tconn@3/4 in row #1.", false},
        {serv, 2, 2, "-0.5", "Enter a number between 0 and 1000000 for Tconn@3/4 in row #2.", false},
        // 70 typed as the weight of row 4, its Tconn@3/4 left blank.
        {serv, 1, 4, "70", "Enter a number for Tconn@3/4 in row #4.", true},
        // Row 3's weight emptied beside its Tultconn of 29.50 (it was
        // dropped without a word).
        {ult, 1, 3, "", "Enter a number for the weight in row #3 of the Tultconn table.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CQzApp& app = theApp();
        app.m_mode = MODE_ANALYSIS;
        app.m_unitSystem = UNITS_SI;
        app.m_connTableLastTypeAnl = 0;
        const double w[5] = {2, 5, 20, kVacant, kVacant}, v[5] = {15, 21, 29.5, 29.5, 29.5};
        for (int k = 0; k < 5; ++k) {
            app.m_ncmaUltBlockWeight[0][k] = app.m_ncmaServBlockWeight[0][k] = w[k];
            app.m_ncmaUltConnStrength[0][k] = app.m_ncmaServConnStrength[0][k] = v[k];
        }
        const auto count = [&c] {
            return std::ranges::count_if(S().Record(), [&](const fw::headless::Shown& r) { return r.text == c.told; });
        };
        const auto before = count();
        int told = 0;
        S().OnMessageBox(c.told, fw::IDOK, fw::headless::Times::Always);
        S().OnDialog("IDD_NCMA_CRuCRs", [&](Driver& d) {
            const fw::Grid& g = *d.Control(c.grid)->GetGrid();
            d.TypeCell(c.grid, c.col, c.row, c.typed);
            d.LeaveCell(c.grid);
            EXPECT_EQ(count() - before, c.atOkOnly ? 0 : 1);
            d.Click(fw::IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusId(), c.grid);
            // The keys in the cell named: the blank one of a row half typed.
        EXPECT_EQ(g.CurrentCol(), c.atOkOnly && *c.typed != '\0' ? 3 - c.col : c.col);
            EXPECT_EQ(g.CurrentRow(), c.row);
            told = static_cast<int>(count() - before);
            d.Click(fw::IDCANCEL);
        });
        CNcmaCRuCRs dlg;
        EXPECT_EQ(dlg.DoModal(), fw::IDCANCEL);
        EXPECT_EQ(told, c.atOkOnly ? 1 : 2);
        EXPECT_EQ(app.m_ncmaUltBlockWeight[0][1], 5.0);
    }
}

// What OK refuses the reading at Open and at a run sees, each number by
// its own name and as listed: a strength below 0 of type #2, which the
// dialog does not show as it opens, and a first weight below 0 of the
// service curve of type #1, which it does. A vacant point's strength
// (-7, in no cell) is not asked.
TEST(NcmaCurves, TheReadingSeesWhatOkRefuses)
{
    RegisterConnectionFactorForms();
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_unitSystem = UNITS_SI;
    app.m_connTableLastTypeAnl = 1;
    app.m_ncmaUltConnStrength[1][0] = -3.0;
    app.m_ncmaServBlockWeight[0][0] = -1.0;
    app.m_ncmaServBlockWeight[0][4] = kVacant;
    app.m_ncmaServConnStrength[0][4] = -7.0;
    fw::DialogArgs args;
    const fw::DialogProbe read = fw::ProbeDialog("CNcmaCRuCRs", args);
    ASSERT_TRUE(read.opened);
    const auto refusalOf = [&](const double* field) -> const fw::FieldRefusal* {
        for (const fw::FieldRefusal& r : read.refusals)
            if (r.bound && r.bound->field == field) return &r;
        return nullptr;
    };
    const fw::FieldRefusal* strength = refusalOf(&app.m_ncmaUltConnStrength[1][0]);
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(strength->message, "Enter a number between 0 and 1000000 for Tultconn in row #1.");
    EXPECT_EQ(strength->value, "-3");
    const fw::FieldRefusal* weight = refusalOf(&app.m_ncmaServBlockWeight[0][0]);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->message, "Enter a number between 0 and 145940 for the weight in row #1 of the Tconn@3/4 table.");
    EXPECT_EQ(std::make_pair(weight->col, weight->row), std::make_pair(1, 1));
    EXPECT_EQ(refusalOf(&app.m_ncmaServConnStrength[0][4]), nullptr);
    EXPECT_EQ(read.refusals.size(), 2u);
    for (const fw::FieldRefusal& r : read.refusals) EXPECT_TRUE(r.listed) << r.message;
}

// Axis ends: empty tables end both axes at 100 (labels 0, 20 .. 100);
// largest weight 250 and value 1350 end them at 300 and 1400.
TEST(NcmaPlot, AxisEndsAndLabels)
{
    connection::NcmaPlotPoints empty;
    const connection::NcmaPlotAxes a = connection::NcmaAxisEnds(empty, empty);
    EXPECT_EQ(a.weightEnd, 100.0);
    EXPECT_EQ(a.valueEnd, 100.0);

    connection::NcmaPlotPoints c;
    const double w[3] = {0, 100, 250}, v[3] = {0, 700, 1350};
    std::copy_n(w, 3, c.weight);
    std::copy_n(v, 3, c.value);
    c.count = 3;
    const connection::NcmaPlotAxes b = connection::NcmaAxisEnds(c, empty);
    EXPECT_EQ(b.weightEnd, 300.0);
    EXPECT_EQ(b.valueEnd, 1400.0);

    connection::NcmaPlotCurve first, second;
    first.points = c;
    fw::RecordingDC dc;
    connection::DrawNcmaPlot(dc, fw::Size{600, 500}, first, second, "Weight of blocks [ kN/m ]", 0.3);
    const std::vector<std::string> texts = dc.Texts();
    auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    for (const char* t : {"    60", "   300", "   280", "  1400", "     0", "Weight of blocks [ kN/m ]",
                          "Interpolated value", "Extrapolated value"})
        EXPECT_TRUE(has(t)) << t;
}

} // namespace
