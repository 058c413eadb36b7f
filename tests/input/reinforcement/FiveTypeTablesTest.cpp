// The five-type tables: creep memories, names, units, ranges, the rows in
// use against the disabled rows, the Rc-per-elevation box, the product
// retrieval by facing label, the stiffness table's 0.17 J check and the J
// calculator.

#include "input/reinforcement/CCalculator_J.h"
#include "input/reinforcement/CFiveTypeGeogrid.h"
#include "input/reinforcement/CFiveTypeGeogridA_Stifness.h"
#include "input/reinforcement/StandIns.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/Dialog.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using kolv::test::StandIns;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }
using T = CFiveTypeGeogrid;
using J = CFiveTypeGeogridA_Stifness;

struct FiveTypeTables : ::testing::Test {
    CQzApp& app = theApp();
    StandIns layout{"CHeightAndStrength", "CHeightAndStrengthA"};
    void SetUp() override
    {
        // The kind sets the text of the kind column and the first part of the retrieval target, as
        // in "Geogrid2"; the geotextile test overrides it.
        app.m_reinforcementKind = REINF_GEOGRID;
        app.m_designMethod = METHOD_AASHTO_2002;
    }
};

// Each type remembers one RFc for polyester and one for the other polymers. Changing the polymer
// across these groups swaps the shown RFc for the remembered one, while a change within a group
// leaves it alone.
TEST_F(FiveTypeTables, CreepMemoryFollowsThePolymerOfEachType)
{
    // Type 1: Polyethylene, RFc 5.0, memories 2.5 (polyester) and 5.0.
    app.m_geoLastType = 1;
    S().OnDialog("IDD_FIVETYPE_GEOGRID", [](Driver& d) {
        d.SelectString(T::IDC_POLYMER, "Polyester");
        d.CloseUp(T::IDC_POLYMER);
        EXPECT_EQ(d.Text(T::IDC_RFC), "2.5");
        // The typed 1.8 has to move into the polyester memory when the polymer leaves that group:
        // polyethylene then brings back its own 5, and returning to polyester shows 1.8 and not
        // the earlier 2.5.
        d.Type(T::IDC_RFC, "1.8");
        d.SelectString(T::IDC_POLYMER, "Polyethylene");
        d.CloseUp(T::IDC_POLYMER);
        EXPECT_EQ(d.Text(T::IDC_RFC), "5");
        d.SelectString(T::IDC_POLYMER, "Polyester");
        d.CloseUp(T::IDC_POLYMER);
        EXPECT_EQ(d.Text(T::IDC_RFC), "1.8");
        // Within the other group RFc stays: type 2 Polyethylene -> Polypropylene.
        d.Type(T::IDC_RFC + 1, "4.4");
        d.SelectString(T::IDC_POLYMER + 1, "Polypropylene");
        d.CloseUp(T::IDC_POLYMER + 1);
        EXPECT_EQ(d.Text(T::IDC_RFC + 1), "4.4");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogrid table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_EQ(app.m_geosynPolymer[0], "Polyester");
    // The polymer ends as polyester, so 1.8 is both the RFc in force and the polyester memory
    // (AuxC), while the other group's memory (AuxE) still holds 5.0.
    EXPECT_DOUBLE_EQ(app.m_geosynRFc[0], 1.8);
    EXPECT_DOUBLE_EQ(app.m_geosynAuxC[0], 1.8);
    EXPECT_DOUBLE_EQ(app.m_geosynAuxE[0], 5.0);
    EXPECT_EQ(app.m_geosynPolymer[1], "Polypropylene");
    EXPECT_DOUBLE_EQ(app.m_geosynAuxE[1], 4.4); // kept for the group, no swap within it
    EXPECT_EQ(layout.Names(), std::vector<std::string>{"CHeightAndStrength"});
}

TEST_F(FiveTypeTables, NotUsedNamesImperialStrengthAndTheRowsInUse)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    // The count is stored as the index of the last type: 0 is one type in use, 4 is all five. Rows
    // above this index are disabled.
    app.m_geoLastType = 0;
    // This stored name is shown as "---", and OK writes the dashes back in its place.
    app.m_reinfProductName[0] = "Not used";
    app.m_geosynRFd[3] = 0.5; // a disabled row holding a value out of range
    S().OnDialog("IDD_FIVETYPE_GEOGRID", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   One type of  REINFORCEMENT -- Design");
        EXPECT_EQ(d.Text(T::IDC_NAME), "---");
        EXPECT_EQ(d.Text(T::IDC_TULT), "68519"); // 1000 kN/m x 68.519
        EXPECT_EQ(d.Text(T::IDC_TULT_UNIT), "[lb/ft]");
        EXPECT_EQ(d.Text(T::IDC_KIND), "Geogrid");
        // The ids of a column run consecutively by row, so base + 1 is row 2, the first row beyond
        // the count of one.
        for (int base : {T::IDC_DATABASE, T::IDC_NAME, T::IDC_POLYMER, T::IDC_TULT, T::IDC_FS, T::IDC_RC})
            EXPECT_FALSE(d.IsEnabled(base + 1)) << base;
        // n = 1: Enter in Rc of type 1 returns to its polymer.
        d.SetFocus(T::IDC_RC);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), T::IDC_POLYMER);
        d.Type(T::IDC_TULT, "13703.8"); // 200 kN/m
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogrid table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_TRUE(S().MessageTexts().empty()); // the disabled row is not checked
    EXPECT_EQ(app.m_reinfProductName[0], "---");
    // 13703.8 / 68.519 gives 200 only to within rounding, hence the tolerance.
    EXPECT_NEAR(app.m_geosynTult[0], 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(app.m_geosynRFd[3], 0.5); // and stored unchanged
}

// 1000 kN/m shows as 68519 lb/ft, and 68519 / 68.519 is 999.99999999999989:
// OK with the strength untouched keeps the stored 1000 to the last bit, in
// the design table and in its analysis twin.
TEST_F(FiveTypeTables, ImperialOkWithTheStrengthUntouchedKeepsItToTheLastBit)
{
    // Guards the premise: if the division gave exactly 1000, the test would pass even for a table
    // that converts the shown text back on every OK.
    ASSERT_NE(68519.0 / 68.519, 1000.0) << "the case shows nothing";
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_geoLastType = app.m_geoLastTypeAnl = 0;
    app.m_geosynTult[0] = app.m_geosynTultAnl[0] = 1000.0;
    for (const char* name : {"IDD_FIVETYPE_GEOGRID", "IDD_FIVETYPE_GEOGRID_A"})
        S().OnDialog(name, [](Driver& d) {
            EXPECT_EQ(d.Text(T::IDC_TULT), "68519");
            d.SetFocus(fw::IDOK);
            d.Click(fw::IDOK);
        });
    CFiveTypeGeogrid design;
    EXPECT_EQ(design.DoModal(), fw::IDOK);
    CFiveTypeGeogridA analysis;
    EXPECT_EQ(analysis.DoModal(), fw::IDOK);
    // Compared with EXPECT_EQ on purpose. EXPECT_DOUBLE_EQ allows a difference of 4 units in the
    // last place and would let 999.99999999999989 pass as 1000.
    EXPECT_EQ(app.m_geosynTult[0], 1000.0);
    EXPECT_EQ(app.m_geosynTultAnl[0], 1000.0);
}

// Each OK stops at a refused entry, shows the range and puts the focus there. Correcting that
// entry lets the next OK reach the next bad one.
TEST_F(FiveTypeTables, RangesRefuseAndTheFocusStaysOnTheRefusedEntry)
{
    app.m_geoLastType = 4;
    // The boxes are listed in the order they come up: Rc of row 3 first, then Fs of row 5 and RFd
    // of row 2, which share the same range and so the same text.
    S().OnMessageBox("Enter a number between 0.05 and 1.", fw::IDOK);
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
    S().OnDialog("IDD_FIVETYPE_GEOGRID", [](Driver& d) {
        EXPECT_TRUE(d.IsEnabled(T::IDC_RC + 4)); // n = 5: no row disabled
        d.Type(T::IDC_TULT, "0");  // T-ult 0 is taken
        d.Type(T::IDC_RC + 2, "0.04");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::IDC_RC + 2);
        // Rc 1 and, below, Fs 1 lie exactly on a bound and are accepted, as the next refusal lands
        // on another field.
        d.Type(T::IDC_RC + 2, "1");
        d.Type(T::IDC_FS + 4, "0.9");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::IDC_FS + 4);
        d.Type(T::IDC_FS + 4, "1");
        d.Type(T::IDC_RFD + 1, "0.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
        EXPECT_EQ(d.FocusId(), T::IDC_RFD + 1);
        d.PressEscape();
    });
    CFiveTypeGeogrid table;
    EXPECT_EQ(table.DoModal(), fw::IDCANCEL);
    // The 0 typed in T-ult passed its range, but Escape drops it along with the other entries, and
    // the layout window is not opened.
    EXPECT_DOUBLE_EQ(app.m_geosynTult[0], 1000.0); // nothing stored
    EXPECT_TRUE(layout.Log().empty());
}

// Default acts differently in the two twins: the design table also enables the strength edits of
// unused rows, while the analysis table leaves them disabled but resets the required safety
// factor.
TEST_F(FiveTypeTables, DefaultsOfTheTwins)
{
    app.m_geoLastType = 1;
    // Default picks RFc by polymer, so this polyester row gets 2.5 while row 2, of the other
    // group, gets 5.
    app.m_geosynPolymer[0] = "Polyester";
    app.m_designMethod = METHOD_AASHTO_2007;
    S().OnDialog("IDD_FIVETYPE_GEOGRID_LRFD", [](Driver& d) {
        d.Type(T::IDC_NAME + 1, "Typed");
        d.Type(T::IDC_TULT + 1, "abc"); // read quietly: no message
        d.Click(T::IDC_DEFAULT);
        EXPECT_EQ(d.Text(T::IDC_NAME + 1), "Typed");
        EXPECT_EQ(d.Text(T::IDC_RFC), "2.5");
        EXPECT_EQ(d.Text(T::IDC_RFC + 1), "5");
        EXPECT_EQ(d.Text(T::IDC_TULT + 1), "1000");
        EXPECT_TRUE(d.IsEnabled(T::IDC_TULT + 4)); // DESIGN Default enables the strength edits
        EXPECT_FALSE(d.IsEnabled(T::IDC_RC + 4));
        d.PressEscape();
    });
    CFiveTypeGeogridLRFD design;
    design.DoModal();
    EXPECT_TRUE(S().MessageTexts().empty());

    // The analysis table has its own count, separate from the m_geoLastType set above for the
    // design table.
    app.m_geoLastTypeAnl = 0;
    app.m_reqFsStrength = 2.0;
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(T::IDC_TARGET));
        EXPECT_EQ(d.Text(T::IDC_TARGET), "2");
        d.Click(T::IDC_DEFAULT);
        EXPECT_EQ(d.Text(T::IDC_TARGET), "1.5");
        EXPECT_FALSE(d.IsEnabled(T::IDC_TULT + 4));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogridA analysis;
    analysis.DoModal();
    // Default only changed the shown target from 2 to 1.5; it is the OK after it that stores the
    // new value.
    EXPECT_DOUBLE_EQ(app.m_reqFsStrength, 1.5);
}

TEST_F(FiveTypeTables, DefaultOpensTheStrengthsOfTheRowsBeyondTheCount)
{
    // n = 1. After Default the T-ult to RFc edits of rows 2 to 5 can be
    // edited and are read, checked and stored; their Fs and Rc stay as stored.
    app.m_geoLastType = 0;
    // A value unlike the others in the row, so that the last check can tell a kept Rc from one
    // that Default or OK had overwritten.
    app.m_geosynRc[3] = 0.6;
    S().OnMessageBox("Enter a number between 1 and 1000.", fw::IDOK);
    S().OnDialog("IDD_FIVETYPE_GEOGRID", [](Driver& d) {
        d.Click(T::IDC_DEFAULT);
        // The same 0.5 passes unchecked in a disabled row, as an earlier test shows. Here Default
        // has enabled the edit, so the range from 1 to 1000 applies to it.
        d.Type(T::IDC_RFD + 3, "0.5");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK); // refused: the row can be edited now
        EXPECT_EQ(d.FocusId(), T::IDC_RFD + 3);
        d.Type(T::IDC_RFD + 3, "1.5");
        d.Type(T::IDC_TULT + 3, "500");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogrid table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynTult[3], 500.0);
    EXPECT_DOUBLE_EQ(app.m_geosynRFd[3], 1.5);
    EXPECT_DOUBLE_EQ(app.m_geosynRc[3], 0.6); // its Rc stayed disabled and stored unchanged
}

// Two flags are at work: m_rcPerElevationOpen follows the box while the table is open, and
// m_rcPerElevation takes the choice on OK. While the box is ticked, Rc cannot be edited even in
// the rows in use.
TEST_F(FiveTypeTables, RcAtEachElevationUnderAashto2017)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    app.m_geoLastTypeAnl = 1;
    app.m_rcPerElevation = 1;
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_LRFD", [&](Driver& d) {
        EXPECT_EQ(app.m_rcPerElevationOpen, 1); // written at opening
        EXPECT_FALSE(d.IsEnabled(T::IDC_RC));
        EXPECT_FALSE(d.IsEnabled(T::IDC_RC + 1));
        // Clearing the box gives Rc back to rows 1 and 2 only; row 3 lies beyond the two types in
        // use and stays disabled.
        d.Click(T::IDC_RC_EACH_ELEVATION);
        EXPECT_EQ(app.m_rcPerElevationOpen, 0); // and on each click
        EXPECT_TRUE(d.IsEnabled(T::IDC_RC + 1));
        EXPECT_FALSE(d.IsEnabled(T::IDC_RC + 2));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogridA_LRFD table;
    table.DoModal();
    EXPECT_EQ(app.m_rcPerElevation, 0);

    // Any other method: no box, and the flag written as 0.
    app.m_designMethod = METHOD_AASHTO_2007;
    // Set to 1 again so that an earlier choice is present: under this method it must neither show
    // the box nor disable Rc.
    app.m_rcPerElevation = 1;
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_LRFD", [&](Driver& d) {
        EXPECT_FALSE(d.IsVisible(T::IDC_RC_EACH_ELEVATION));
        EXPECT_TRUE(d.IsEnabled(T::IDC_RC));
        d.PressEscape();
    });
    CFiveTypeGeogridA_LRFD other;
    other.DoModal();
    EXPECT_EQ(app.m_rcPerElevationOpen, 0);
}

// --- product retrieval ---

TEST_F(FiveTypeTables, RetrievalTargetsTheTypeOfItsRow)
{
    app.m_geoLastType = 2;
    app.m_reinforcementKind = REINF_GEOTEXTILE;
    app.m_facingDatabaseName = "Wrap Around";
    StandIns db{};
    // Plays the user's pick. It fills index 2, the third row, in both the design and the analysis
    // arrays, and leaves Rc out so that the typed 0.7 has nothing to replace it.
    db.Add("CDatabaseGeogridWrap", [](fw::DialogArgs&) {
        CQzApp& a = theApp();
        a.m_reinfProductName[2] = "Woven 40";
        a.m_geosynTult[2] = a.m_geosynTultAnl[2] = 40.0;
        a.m_geosynRFd[2] = a.m_geosynRFdAnl[2] = 1.1;
    });
    S().OnDialog("IDD_FIVETYPE_GEOGRID", [](Driver& d) {
        EXPECT_EQ(d.Text(T::IDC_KIND), "Geotextile");
        d.Type(T::IDC_TULT + 1, "120"); // typed in another row: kept
        d.Type(T::IDC_RC + 2, "0.7");   // typed in the same row, not refilled: kept
        d.Click(T::IDC_DATABASE + 2);
        EXPECT_EQ(d.Text(T::IDC_NAME + 2), "Woven 40");
        EXPECT_EQ(d.Text(T::IDC_TULT + 2), "40");
        EXPECT_EQ(d.Text(T::IDC_RFD + 2), "1.1");
        EXPECT_EQ(d.Text(T::IDC_TULT + 1), "120");
        EXPECT_EQ(d.Text(T::IDC_RC + 2), "0.7");
        d.PressEscape();
    });
    CFiveTypeGeogrid table;
    table.DoModal();
    // An ASSERT, because the next line reads the first log entry.
    ASSERT_EQ(db.Log().size(), 1u);
    EXPECT_EQ(db.Log()[0].target, "Geotextile3");
    EXPECT_EQ(app.m_reinfProductName[2], "Woven 40"); // the pick survives Cancel
    EXPECT_DOUBLE_EQ(app.m_geosynTultAnl[2], 40.0);
}

TEST_F(FiveTypeTables, RetrievalByFacingLabelAndUnderNcma)
{
    struct Case {
        const char* facing;
        int method;
        int ncma;
        const char* dialog; // "" none
        const char* target;
    };
    // The facing label decides which window opens. The row clicked is the second, so the targets
    // end in 2, and under NCMA the prefix is "Ncma" instead of the reinforcement kind. The last
    // label matches no window.
    const Case cases[] = {
        {"Full Height Panel", METHOD_AASHTO_2002, 0, "CDatabaseGeogridPanels", "Geogrid2"},
        {"Segmental Precast Panels", METHOD_AASHTO_2002, 0, "CDatabaseGeogridPanels", "Geogrid2"},
        {"Blocks -- AASHTO 98", METHOD_AASHTO_98, 0, "CDatabaseGeogridOld", "Geogrid2"},
        {"Blocks -- Revised Demo 82", METHOD_AASHTO_2002, 0, "CDatabaseGeogridRevised", "Geogrid2"},
        {"Blocks -- NCMA", METHOD_NCMA_1997, 1, "CDatabaseNcma", "Ncma2"},
        {"..??..", METHOD_AASHTO_2002, 0, "", ""},
    };
    StandIns db{"CDatabaseGeogridPanels", "CDatabaseGeogridOld", "CDatabaseGeogridRevised", "CDatabaseNcma"};
    app.m_geoLastTypeAnl = 1;
    // Four decimals on purpose: the refilled edit shows 33.333, which can be neither the typed 99
    // nor the stored number written out in full.
    app.m_geosynTultAnl[1] = 33.3333;
    for (const Case& c : cases) {
        app.m_facingDatabaseName = c.facing;
        app.m_designMethod = c.method;
        app.m_ncmaActive = c.ncma;
        // The log grows over all cases, so each one is judged by what it adds: one entry, or none
        // for the unknown label.
        const size_t before = db.Log().size();
        S().OnDialog("IDD_FIVETYPE_GEOGRID_A", [](Driver& d) {
            d.Type(T::IDC_TULT + 1, "99");
            d.Click(T::IDC_DATABASE + 1);
            EXPECT_EQ(d.Text(T::IDC_TULT + 1), "33.333"); // refilled whether or not a window opened
            d.PressEscape();
        });
        CFiveTypeGeogridA table;
        table.DoModal();
        if (*c.dialog) {
            ASSERT_EQ(db.Log().size(), before + 1) << c.facing;
            EXPECT_EQ(db.Log().back().name, c.dialog);
            EXPECT_EQ(db.Log().back().target, c.target);
        } else {
            EXPECT_EQ(db.Log().size(), before) << c.facing;
        }
    }
    EXPECT_TRUE(S().MessageTexts().empty());
}

// --- the stiffness table ---

struct StiffnessTable : FiveTypeTables {
    void SetUp() override
    {
        // The base has to run first: it sets METHOD_AASHTO_2002, which would otherwise replace the
        // stiffness method chosen below.
        FiveTypeTables::SetUp();
        app.m_mode = MODE_ANALYSIS;
        app.m_designMethod = METHOD_STIFFNESS_2020;
        app.m_geoLastTypeAnl = 1;
    }
};

// The check wants T-ult to be at least 0.17 x J(2%) / Rc. It runs both on Enter in T-ult and on
// OK, and a failure only warns: the user may go back or continue.
TEST_F(StiffnessTable, StrengthBelowSeventeenHundredthsOfJOverRcWarns)
{
    // J(2%) 1000 kN/m, T-ult 1000 kN/m, Rc 0.05: 0.17 x 1000 / 0.05 = 3400 > 1000.
    int warnings = 0;
    // The two scripts for note 1202 are used in turn, so the first Enter is answered with a return
    // to the edit and the second with Continue.
    S().OnMessage(1202, [&](Driver& d) {
        ++warnings;
        d.Click(fw::IDCANCEL); // RETURN to Change
    });
    S().OnMessage(1202, [&](Driver& d) {
        ++warnings;
        d.Click(fw::IDOK); // Continue
    });
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_STIFNESS", [](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "   Two types of  REINFORCEMENT -- Analysis (LRFD)");
        d.Type(J::IDC_RC + 1, "0.05");
        // Enter in T-ult of row 2: the note first; RETURN keeps the focus.
        d.SetFocus(J::IDC_TULT + 1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), J::IDC_TULT + 1);
        // Continue: the focus moves on to J(2%) of row 2.
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), J::IDC_J2 + 1);
        // Rc 1 and T-ult 170 exactly: 0.17 x 1000 / 1 = 170, not above.
        d.Type(J::IDC_RC + 1, "1");
        d.Type(J::IDC_TULT + 1, "170");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogridA_Stifness table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    // Two warnings, both from Enter. The OK with T-ult exactly at the limit of 170 added no third.
    EXPECT_EQ(warnings, 2);
    EXPECT_DOUBLE_EQ(app.m_geosynTultAnl[1], 170.0);
    EXPECT_EQ(layout.Names(), std::vector<std::string>{"CHeightAndStrengthA"});
}

// The strength check skips rows beyond the count just as the range checks do, and OK leaves their
// stored values as they were.
TEST_F(StiffnessTable, DisabledRowsAreNotChecked)
{
    // Row 4 would fail (0.17 x 1000 / 0.05 = 3400 > 10) but only two types are in use.
    app.m_geosynTultAnl[3] = 10.0;
    app.m_geosynRcAnl[3] = 0.05;
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_STIFNESS", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(J::IDC_J2 + 3));
        EXPECT_TRUE(d.IsEnabled(J::IDC_CAL_J + 3)); // the calculator stays at hand
        // n = 2: Enter in Rc of row 2 goes to the polymer of row 1.
        d.SetFocus(J::IDC_RC + 1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), J::IDC_POLYMER);
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogridA_Stifness table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    EXPECT_DOUBLE_EQ(app.m_geosynTultAnl[3], 10.0);
}

// J(2%) converts with the same factor as T-ult, 68.519 lb/ft for 1 kN/m, so the default of 500
// kN/m appears as 34259.5. Default again picks RFc by polymer: 2.5 for polyester, 5 for any other.
TEST_F(StiffnessTable, ImperialStiffnessDefaultsAndTruncate)
{
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_geosynPolymerAnl[0] = "Polyester";
    app.m_geosynPolymerAnl[1] = "Other";
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_STIFNESS", [](Driver& d) {
        EXPECT_EQ(d.Text(J::IDC_J2), "68519"); // 1000 kN/m
        EXPECT_EQ(d.Text(J::IDC_J2_UNIT), "[lb/ft]");
        d.Click(J::IDC_DEFAULT);
        EXPECT_EQ(d.Text(J::IDC_J2), "34259.5"); // 500 kN/m
        EXPECT_EQ(d.Text(J::IDC_RFC), "2.5");
        EXPECT_EQ(d.Text(J::IDC_RFC + 1), "5");
        EXPECT_EQ(d.Text(J::IDC_EPS_MAX + 1), "2.5");
        d.Type(J::IDC_RFD, "2.12345");
        d.Type(J::IDC_EPS_MAX, "2.12345");
        // Truncate shortens the largest strain to three decimals, 2.12345 to 2.123, and leaves RFd
        // with all its digits.
        d.Click(J::IDC_TRUNCATE);
        EXPECT_EQ(d.Text(J::IDC_RFD), "2.12345");
        EXPECT_EQ(d.Text(J::IDC_EPS_MAX), "2.123");
        d.Type(J::IDC_J2, "68519");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CFiveTypeGeogridA_Stifness table;
    EXPECT_EQ(table.DoModal(), fw::IDOK);
    // Row 1 was typed over after Default, so it stores 68519 / 68.519, about 1000, while row 2
    // keeps the default of 500.
    EXPECT_NEAR(app.m_geosynJ2[0], 1000.0, 1e-9);
    EXPECT_NEAR(app.m_geosynJ2[1], 500.0, 1e-9); // as entered, J(2%) itself
    EXPECT_DOUBLE_EQ(app.m_geosynEpsMax[0], 2.123);
}

TEST_F(StiffnessTable, RetrievalKeepsStiffnessAndCalculatorOfADisabledRow)
{
    app.m_facingDatabaseName = "Wrap Around";
    app.m_geoLastTypeAnl = 2;
    StandIns db{};
    // The pick changes T-ult alone. J(2%) and the largest strain are not part of a retrieval, so
    // the values typed in the same row must outlast the refresh.
    db.Add("CDatabaseGeogridWrap", [](fw::DialogArgs&) { theApp().m_geosynTultAnl[2] = 80.0; });
    S().OnDialog("IDD_CALC_J", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_FIVETYPE_GEOGRID_A_STIFNESS", [](Driver& d) {
        d.Type(J::IDC_J2 + 2, "750");
        d.Type(J::IDC_EPS_MAX + 2, "2");
        d.Click(J::IDC_DATABASE + 2);
        EXPECT_EQ(d.Text(J::IDC_TULT + 2), "80");
        EXPECT_EQ(d.Text(J::IDC_J2 + 2), "750");
        EXPECT_EQ(d.Text(J::IDC_EPS_MAX + 2), "2");
        // Row 5 is beyond the three types in use, yet its calculator button still opens the J
        // calculator.
        d.Click(J::IDC_CAL_J + 4);
        d.PressEscape();
    });
    CFiveTypeGeogridA_Stifness table;
    table.DoModal();
    EXPECT_EQ(db.Log().at(0).target, "Geogrid3");
}

// J is worked out only on Cal. J, not while typing. Both that button and OK check the range of Rc
// first.
TEST(CalculatorJ, MultipliesAndRefusesRcBelowPointEighteen)
{
    // J(2%) 1000 x Rc 0.5 = 500.
    S().OnMessageBox("Enter a number between 0.1799 and 1.", fw::IDOK);
    S().OnMessageBox("Enter a number between 0.1799 and 1.", fw::IDOK);
    S().OnDialog("IDD_CALC_J", [](Driver& d) {
        EXPECT_EQ(d.Text(CCalculator_J::IDC_J), "1");
        d.Type(CCalculator_J::IDC_J2, "1000");
        d.Type(CCalculator_J::IDC_RC, "0.5");
        d.Click(CCalculator_J::IDC_CAL_J);
        EXPECT_EQ(d.Text(CCalculator_J::IDC_J), "500");
        d.Type(CCalculator_J::IDC_J, "7"); // stays until the next Cal. J
        // 0.18 lies just above the lower bound of 0.1799 and is accepted: 1000 x 0.18 = 180 at the
        // next Cal. J.
        d.Type(CCalculator_J::IDC_RC, "0.18");
        EXPECT_EQ(d.Text(CCalculator_J::IDC_J), "7");
        d.Click(CCalculator_J::IDC_CAL_J);
        EXPECT_EQ(d.Text(CCalculator_J::IDC_J), "180");
        d.Type(CCalculator_J::IDC_RC, "0.17");
        d.Click(CCalculator_J::IDC_CAL_J);
        EXPECT_EQ(d.FocusId(), CCalculator_J::IDC_RC);
        d.Type(CCalculator_J::IDC_RC, "1.01");
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        // The upper bound itself is accepted, so this OK closes the calculator.
        d.Type(CCalculator_J::IDC_RC, "1");
        d.Click(fw::IDOK);
    });
    CCalculator_J calc;
    EXPECT_EQ(calc.DoModal(), fw::IDOK);
    EXPECT_EQ(calc.GetBackgroundColor(), fw::kWhite);
}

} // namespace
