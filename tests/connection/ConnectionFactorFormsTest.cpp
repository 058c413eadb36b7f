// The reduction-factor forms of the facing chain, driven as a user would:
// what opening writes, Enter, the range messages, TRUNCATE, Default, NEXT
// and Cancel, and the chain the navigator runs through them.

#include "connection/CGeogridRFactNew.h"
#include "connection/CGeogridRFactors.h"
#include "connection/CMetalRFactors.h"
#include "connection/CNcmaRFactors.h"
#include "connection/ConnectionDialogs.h"
#include "connection/ConnectionFactorForms.h"

#include "framework/headless/Driver.h"
#include "framework/headless/HeadlessBackend.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "manager/navigator/NavigatorRouting.h"
#include "state/CQzApp.h"
#include "support/OpenProject.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fw::headless::Driver;
using namespace connection::formid;
fw::headless::Session& S() { return *fw::headless::Session::Current(); }

CQzApp& Geogrid(int mode, int method = METHOD_AASHTO_98)
{
    CQzApp& app = theApp();
    app.m_mode = mode;
    app.m_designMethod = method;
    app.m_reinforcementKind = REINF_GEOGRID;
    app.m_spacingOption = SPACING_MULTIPLE;
    for (int k = 0; k < 5; ++k) app.m_reinfProductName[k] = "G" + std::to_string(k + 1);
    return app;
}

// DESIGN with a single-type spacing: one type offered, but neither opening
// nor Cancel writes a type count; nothing typed is stored; panels layout.
TEST(GeogridRFactors, OpeningAndCancelStoreNothing)
{
    CQzApp& app = Geogrid(MODE_DESIGN);
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_geoLastType = 2;
    app.m_geoLastTypeAnl = 3;
    app.m_connTableLastType = 2;
    app.m_connTableLastTypeAnl = 1;
    S().OnDialog("IDD_GEOGRID_R_FACTORS", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "  Reduction factors at connection");
        EXPECT_EQ(d.Text(kRowLabel + 2), "3. G3");
        EXPECT_EQ(d.Text(kTypeHeading), "Geogrid\ntype\nNumber");
        EXPECT_TRUE(d.IsEnabled(kRFd));
        EXPECT_FALSE(d.IsEnabled(kRFd + 1)); // one type offered
        EXPECT_TRUE(d.IsVisible(kCRu));
        EXPECT_FALSE(d.IsVisible(kFsPullout));
        EXPECT_FALSE(d.IsVisible(kSeismic));
        EXPECT_TRUE(d.IsVisible(kNote));
        // Enter walks the row, then back to the RFd of type 1.
        d.SetFocus(kRFd);
        for (int expected : {kRFc, kFsBreak, kCRu, kRFd}) {
            d.PressEnter();
            EXPECT_EQ(d.FocusId(), expected);
        }
        d.Type(kRFd, "7");
        d.PressEscape();
    });
    CGeogridRFactors form;
    form.m_facingCase = FACING_CASE_SEGMENTAL;
    form.DoModal();
    EXPECT_EQ(form.m_confirmed, 0);
    EXPECT_EQ(app.m_geoLastType, 2);
    EXPECT_EQ(app.m_connTableLastType, 2);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 1);
    EXPECT_EQ(app.m_connRFd[0], 2.0);
}

// Blocks layout with two types: Enter runs through both rows, then the
// seismic percentage, then back; 49 is refused with its message; NEXT stores.
TEST(GeogridRFactors, BlocksLayoutSeismicPercentAndNext)
{
    CQzApp& app = Geogrid(MODE_DESIGN);
    app.m_geoLastType = 1;
    S().OnMessageBox("Enter an integer between 50 and 100.", fw::IDOK);
    S().OnDialog("IDD_GEOGRID_R_FACTORS", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(kFsPullout));
        EXPECT_FALSE(d.IsVisible(kCRu));
        EXPECT_TRUE(d.IsVisible(kSeismic));
        EXPECT_FALSE(d.IsVisible(kNote));
        d.SetFocus(kFsPullout + 1);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kSeismic);
        d.Type(kSeismic, "49");
        d.PressEnter(); // refused: the focus stays
        EXPECT_EQ(d.FocusId(), kSeismic);
        d.Type(kSeismic, "60");
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kRFd);
        d.Type(kFsBreak + 1, "2.5");
        d.Click(fw::IDOK);
    });
    CGeogridRFactors form;
    form.m_facingCase = FACING_CASE_BLOCKS;
    form.DoModal();
    EXPECT_EQ(form.m_confirmed, 1);
    EXPECT_EQ(app.m_connSeismicPulloutPercent, 60);
    EXPECT_EQ(app.m_connFsBreak[1], 2.5);
    EXPECT_EQ(app.m_connTableLastType, 1);
}

// TRUNCATE brings RFd, RFc and CRu to three decimals, halves up; the Fs
// entries keep what was typed.
TEST(GeogridRFactors, Truncate)
{
    Geogrid(MODE_DESIGN);
    S().OnDialog("IDD_GEOGRID_R_FACTORS", [](Driver& d) {
        d.Type(kRFd, "1.23456");
        d.Type(kCRu, "0.8994");
        d.Type(kRFc, "1.5");
        d.Type(kFsBreak, "1.23456");
        d.Click(kTruncate);
        EXPECT_EQ(d.Text(kRFd), "1.235");
        EXPECT_EQ(d.Text(kCRu), "0.899");
        EXPECT_EQ(d.Text(kRFc), "1.5");
        EXPECT_EQ(d.Text(kFsBreak), "1.23456");
        d.PressEscape();
    });
    CGeogridRFactors form;
    form.DoModal();
}

// Default of each form, opened by class name as the navigator opens it.
TEST(ConnectionFactorForms, Defaults)
{
    RegisterConnectionFactorForms();
    struct Case {
        const char* className;
        const char* resource;
        int mode, method, kind;
        int id;
        const char* shown;
    };
    const Case cases[] = {
        {"CGeogridRFactors", "IDD_GEOGRID_R_FACTORS", MODE_DESIGN, 0, REINF_GEOGRID, kCRu, "0.9"},
        {"CGeogridRFactorsA", "IDD_GEOGRID_R_FACTORS_A", MODE_ANALYSIS, 0, REINF_GEOGRID, kCRu, "0.9"},
        {"CGeogridRFactorsA", "IDD_GEOGRID_R_FACTORS_A", MODE_ANALYSIS, 0, REINF_GEOGRID, kBreakTarget, "1.5"},
        {"CGeogridRFactorsA", "IDD_GEOGRID_R_FACTORS_A", MODE_ANALYSIS, 3, REINF_GEOGRID, kBreakTarget, "1"},
        {"CGeogridRFactorsD_LRFD", "IDD_GEOGRID_R_FACTORS_D_LRFD", MODE_DESIGN, 3, REINF_GEOGRID, kCRu, "0.75"},
        {"CGeogridRFactorsA_2020", "IDD_GEOGRID_R_FACTORS_A_2020", MODE_DESIGN, 5, REINF_GEOGRID, kCRu, "0.75"},
        {"CGeogridRFactNew", "IDD_GEOGRID_R_FACT_NEW", MODE_DESIGN, 2, REINF_GEOGRID, kSeismic, "80"},
        {"CGeogridRFactNew_LRFD", "IDD_GEOGRID_R_FACT_NEW_LRFD", MODE_DESIGN, 3, REINF_GEOGRID, kSeismic, "100"},
        {"CGeogridRFactNew_2020", "IDD_GEOGRID_R_FACT_NEW_2020", MODE_DESIGN, 5, REINF_GEOGRID, kSeismic, "100"},
        {"CMetalRFactors", "IDD_METAL_R_FACTORS", MODE_DESIGN, 0, REINF_METAL_STRIP, kMetalCRu + 4, "1"},
        {"CMetalRFactorsA", "IDD_METAL_R_FACTORS_A", MODE_ANALYSIS, 0, REINF_METAL_MAT, kBreakTarget, "2.083"},
        {"CMetalRFactorsA", "IDD_METAL_R_FACTORS_A", MODE_ANALYSIS, 0, REINF_METAL_STRIP, kBreakTarget, "1.818"},
        {"CMetalRFactorsA", "IDD_METAL_R_FACTORS_A", MODE_ANALYSIS, 4, REINF_METAL_STRIP, kBreakTarget, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.method) + " " + std::to_string(c.kind));
        CQzApp& app = Geogrid(c.mode, c.method);
        app.m_reinforcementKind = c.kind;
        app.m_reqFsConnBreak = 7.0;
        app.m_reqCdrConnBreak = 7.0;
        S().OnDialog(c.resource, [&c](Driver& d) {
            d.Click(kDefault);
            EXPECT_EQ(d.Text(c.id), c.shown);
            d.PressEscape();
        });
        fw::DialogArgs args;
        fw::OpenDialog(c.className, args);
        EXPECT_EQ(args.Int("continue", -1), 0);
    }
}

// The pullout target of the ANALYSIS form is left alone by Default.
TEST(GeogridRFactorsA, DefaultLeavesThePulloutTarget)
{
    CQzApp& app = Geogrid(MODE_ANALYSIS);
    app.m_reqFsConnPullout = 3.25;
    S().OnDialog("IDD_GEOGRID_R_FACTORS_A", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(kPulloutTarget));
        d.Type(kPulloutTarget, "-4"); // the targets take any number
        d.Click(kDefault);
        EXPECT_EQ(d.Text(kPulloutTarget), "-4");
        d.SetFocus(kPulloutTarget);
        d.PressEnter(); // from a target Enter stays
        EXPECT_EQ(d.FocusId(), kPulloutTarget);
        d.Click(fw::IDOK);
    });
    CGeogridRFactorsA form;
    form.m_facingCase = FACING_CASE_BLOCKS;
    form.DoModal();
    EXPECT_EQ(app.m_reqFsConnPullout, -4.0);
    EXPECT_EQ(app.m_reqFsConnBreak, 1.5);
    EXPECT_EQ(app.m_connCRuAnl[4], 0.9);
}

// Imperial T-lot: 1000 kN/m shows as 68519 lb/ft, the user option opens the
// offered rows, NEXT divides back. The form of one mode writes only that
// mode's set: in DESIGN the rows follow the DESIGN count and NEXT leaves the
// ANALYSIS count, RFd and CRu as they were, and the other way round.
TEST(GeogridRFactorsA_2020, ImperialTlotAndOnlyTheSetOfTheMode)
{
    CQzApp& app = Geogrid(MODE_DESIGN, METHOD_AASHTO_2017);
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_tlotOption = TLOT_EQUALS_TULT;
    std::fill_n(app.m_typeTlot, 5, 1000.0);
    app.m_geoLastType = 1;
    app.m_geoLastTypeAnl = 3;
    app.m_connTableLastType = 0;
    app.m_connTableLastTypeAnl = 3;
    app.m_connRFd[0] = 1.7;
    app.m_connRFdAnl[0] = 2.4;
    app.m_connCRu[0] = 0.8;
    app.m_connCRuAnl[0] = 0.65;
    S().OnDialog("IDD_GEOGRID_R_FACTORS_A_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(kTlot), "68519");
        EXPECT_EQ(d.Text(kUnitLabel), "[lb/ft]");
        EXPECT_EQ(d.Text(kRFd), "1.7");
        EXPECT_EQ(d.Text(kCRu), "0.8");
        EXPECT_FALSE(d.IsEnabled(kTlot));
        EXPECT_TRUE(d.IsVisible(kBreakPanelCdr));
        EXPECT_TRUE(d.IsEnabled(kRFd + 1));
        EXPECT_FALSE(d.IsEnabled(kRFd + 2)); // two DESIGN types
        d.Click(kTlotUser);
        EXPECT_TRUE(d.IsEnabled(kTlot + 1));
        EXPECT_FALSE(d.IsEnabled(kTlot + 2));
        d.Type(kTlot + 1, "137038");
        d.Type(kRFd, "1.9");
        d.Click(fw::IDOK);
    });
    {
        CGeogridRFactorsA_2020 form;
        form.DoModal();
    }
    EXPECT_EQ(app.m_tlotOption, TLOT_USER);
    EXPECT_EQ(app.m_typeTlot[0], 1000.0); // untouched: not 68519 / 68.519 = 999.99999999999989
    EXPECT_NEAR(app.m_typeTlot[1], 2000.0, 1e-9); // 137038 / 68.519
    EXPECT_EQ(app.m_connTableLastType, 1);
    EXPECT_EQ(app.m_connRFd[0], 1.9);
    EXPECT_EQ(app.m_connCRu[0], 0.8);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 3);
    EXPECT_EQ(app.m_connRFdAnl[0], 2.4);
    EXPECT_EQ(app.m_connCRuAnl[0], 0.65);

    app.m_mode = MODE_ANALYSIS;
    S().OnDialog("IDD_GEOGRID_R_FACTORS_A_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(kRFd), "2.4");
        EXPECT_TRUE(d.IsEnabled(kRFd + 3)); // four ANALYSIS types
        d.Type(kCRu, "0.7");
        d.Click(fw::IDOK);
    });
    {
        CGeogridRFactorsA_2020 form;
        form.DoModal();
    }
    EXPECT_EQ(app.m_connCRuAnl[0], 0.7);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 3);
    EXPECT_EQ(app.m_connTableLastType, 1);
    EXPECT_EQ(app.m_connRFd[0], 1.9);
    EXPECT_EQ(app.m_connCRu[0], 0.8);
}

// A stored value out of range in a hidden column (a project file can hold
// one) neither stops NEXT nor changes. An aged RFd (type 4 above 30) shows
// 2 everywhere; Rs 120 shows 100.
TEST(GeogridRFactNew, HiddenEntriesAgedRecordAndRs)
{
    CQzApp& app = Geogrid(MODE_ANALYSIS, METHOD_AASHTO_2002);
    app.m_connFsLongTerm[2] = 0.5;
    app.m_connRFdLongTerm[3] = 31.0;
    app.m_connSeismicRsPercent = 120;
    S().OnDialog("IDD_GEOGRID_R_FACT_NEW", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kFsLongTerm));
        EXPECT_TRUE(d.IsVisible(kBreakTarget));
        EXPECT_EQ(d.Text(kRFd), "2");
        EXPECT_EQ(d.Text(kRFd + 3), "2");
        EXPECT_EQ(d.Text(kSeismic), "100");
        d.Click(fw::IDOK);
    });
    CGeogridRFactNew form;
    form.DoModal();
    EXPECT_EQ(form.m_confirmed, 1);
    EXPECT_EQ(app.m_connFsLongTerm[2], 0.5);
    EXPECT_EQ(app.m_connRFdLongTerm[3], 2.0);
    EXPECT_EQ(app.m_connSeismicRsPercent, 100);
}

// Opening and Cancel write nothing, not even the type counts (the aged
// values stay too); with T-lot = T-ult no T-lot entry is open; the rows
// offered follow the reinforcement's count of the mode, and NEXT stores it
// as that mode's count of connection tables, leaving the other mode's.
TEST(GeogridRFactNew, CancelKeepsAgedValuesAndCountsFollowNext)
{
    CQzApp& app = Geogrid(MODE_ANALYSIS, METHOD_AASHTO_2017);
    app.m_connRFdLongTerm[3] = 31.0;
    app.m_geoLastType = 0;
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastType = 4;
    app.m_connTableLastTypeAnl = 0;
    S().OnDialog("IDD_GEOGRID_R_FACT_NEW_2020", [](Driver& d) { d.PressEscape(); });
    CGeogridRFactNew_2020 cancelled;
    EXPECT_EQ(app.m_connTableLastTypeAnl, 0); // constructed: nothing written
    cancelled.DoModal();
    EXPECT_EQ(app.m_connRFdLongTerm[3], 31.0);
    EXPECT_EQ(app.m_connTableLastType, 4);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 0);
    EXPECT_EQ(cancelled.m_confirmed, 0);

    S().OnDialog("IDD_GEOGRID_R_FACT_NEW_2020", [](Driver& d) {
        for (int k = 0; k < 5; ++k) EXPECT_FALSE(d.IsEnabled(kTlot + k));
        EXPECT_TRUE(d.IsEnabled(kRFd + 2));
        EXPECT_FALSE(d.IsEnabled(kRFd + 3));
        d.SetFocus(kRFd + 2);
        d.PressEnter(); // last offered row: on to Rs
        EXPECT_EQ(d.FocusId(), kSeismic);
        d.Click(fw::IDOK);
    });
    CGeogridRFactNew_2020 form;
    form.DoModal();
    EXPECT_EQ(app.m_connTableLastType, 4);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 2);
    EXPECT_EQ(app.m_typeTlot[4], 1000.0);
}

// DESIGN with a single-type spacing offers one row; opening leaves the
// reinforcement's count of three types as it is, and NEXT stores one
// checked type for DESIGN only.
TEST(GeogridRFactNew, SingleTypeSpacingOffersOneRowAndOpeningWritesNothing)
{
    CQzApp& app = Geogrid(MODE_DESIGN, METHOD_AASHTO_2002);
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_geoLastType = 2;
    app.m_geoLastTypeAnl = 3;
    app.m_connTableLastType = 2;
    app.m_connTableLastTypeAnl = 1;
    S().OnDialog("IDD_GEOGRID_R_FACT_NEW", [&app](Driver& d) {
        EXPECT_EQ(app.m_geoLastType, 2);
        EXPECT_EQ(app.m_connTableLastType, 2);
        EXPECT_EQ(app.m_connTableLastTypeAnl, 1);
        EXPECT_TRUE(d.IsEnabled(kRFd));
        EXPECT_FALSE(d.IsEnabled(kRFd + 1));
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogridRFactNew form;
    form.DoModal();
    EXPECT_EQ(form.m_confirmed, 1);
    EXPECT_EQ(app.m_geoLastType, 2);
    EXPECT_EQ(app.m_connTableLastType, 0);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 1);
}

// Under Imperial units 1000 kN/m shows as 68519 lb/ft; OK with every T-lot
// untouched keeps 1000, not 68519 / 68.519 = 999.99999999999989.
TEST(GeogridRFactNew, ImperialOkKeepsEveryTlotToTheLastBit)
{
    CQzApp& app = Geogrid(MODE_ANALYSIS, METHOD_AASHTO_2017);
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_geoLastTypeAnl = 4;
    app.m_tlotOption = TLOT_USER;
    std::fill_n(app.m_typeTlot, 5, 1000.0);
    S().OnDialog("IDD_GEOGRID_R_FACT_NEW_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(kTlot), "68519");
        d.SetFocus(fw::IDOK);
        d.Click(fw::IDOK);
    });
    CGeogridRFactNew_2020 form;
    form.DoModal();
    EXPECT_EQ(form.m_confirmed, 1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(app.m_typeTlot[k], 1000.0) << "type " << k + 1;
}

// Metal: four types, Enter from type 4 returns to type 1; the CDR target
// under method 3; Default then Cancel stores nothing; 0 and 1 pass.
TEST(MetalRFactors, EnterTargetAndCancel)
{
    CQzApp& app = theApp();
    app.m_mode = MODE_ANALYSIS;
    app.m_designMethod = METHOD_AASHTO_2007;
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_metalLastTypeAnl = 3;
    app.m_reqCdrConnBreak = 1.3;
    S().OnDialog("IDD_METAL_R_FACTORS_A", [](Driver& d) {
        EXPECT_EQ(d.Text(kTypeHeading), "Metal Strip\nType\nNumber");
        EXPECT_EQ(d.Text(kMetalCRu), "0.9");
        EXPECT_FALSE(d.IsEnabled(kMetalCRu + 4));
        EXPECT_TRUE(d.IsVisible(kBreakPanelCdr));
        EXPECT_EQ(d.Text(kBreakTarget), "1.3");
        d.SetFocus(kMetalCRu + 3);
        d.PressEnter();
        EXPECT_EQ(d.FocusId(), kMetalCRu);
        d.Click(kDefault);
        d.PressEscape();
    });
    CMetalRFactorsA cancelled;
    cancelled.DoModal();
    EXPECT_EQ(app.m_metalConnCRuAnl[0], 0.9);
    EXPECT_EQ(app.m_metalConnLastTypeAnl, 3); // written on opening

    S().OnMessageBox("Enter a number between 0 and 1.", fw::IDOK);
    S().OnDialog("IDD_METAL_R_FACTORS_A", [](Driver& d) {
        d.Type(kMetalCRu, "1.01");
        d.Click(fw::IDOK);
        d.Type(kMetalCRu, "1");
        d.Type(kMetalCRu + 1, "0");
        d.Type(kBreakTarget, "1.4");
        d.Click(fw::IDOK);
    });
    CMetalRFactorsA form;
    form.DoModal();
    EXPECT_EQ(app.m_metalConnCRuAnl[0], 1.0);
    EXPECT_EQ(app.m_metalConnCRuAnl[1], 0.0);
    EXPECT_EQ(app.m_reqCdrConnBreak, 1.4);
    EXPECT_EQ(app.m_reqFsConnBreak, 1.5);
}

using kolv::test::OpenProject;

// Opening and Cancel write no type count; NEXT stores the ANALYSIS
// reinforcement's count for the NCMA connection strength that follows,
// leaves the DESIGN count alone, and clears the old flags. An untouched
// NEXT that changes nothing leaves the project unmarked.
TEST(NcmaRFactors, OpeningWritesNothingNextStoresTheCountOfTheMode)
{
    OpenProject project;
    CQzApp& app = Geogrid(MODE_ANALYSIS, METHOD_NCMA_1997);
    app.m_geoLastType = 1;
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastType = 3;
    app.m_connTableLastTypeAnl = 0;
    app.m_allowableStrengthInput = 1;
    app.m_allowableStrengthInputAnl = 1;
    S().OnDialog("IDD_NCMA_R_FACTORS", [](Driver& d) { d.PressEscape(); });
    {
        CNcmaRFactors form;
        EXPECT_EQ(app.m_connTableLastTypeAnl, 0); // constructed: nothing written
        form.DoModal();
        EXPECT_EQ(form.m_confirmed, 0);
    }
    EXPECT_EQ(app.m_connTableLastType, 3);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 0);
    EXPECT_FALSE(project.doc.IsModified());

    S().OnDialog("IDD_NCMA_R_FACTORS", [](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kFsBreak));
        EXPECT_EQ(d.Text(kRowLabel + 4), "5. G5");
        d.Click(fw::IDOK);
    });
    {
        CNcmaRFactors form;
        form.DoModal();
        EXPECT_EQ(form.m_confirmed, 1);
    }
    EXPECT_EQ(app.m_allowableStrengthInput, 0);
    EXPECT_EQ(app.m_allowableStrengthInputAnl, 0);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 2);
    EXPECT_EQ(app.m_connTableLastType, 3);
    EXPECT_TRUE(project.doc.IsModified());

    project.doc.SetModifiedFlag(false);
    S().OnDialog("IDD_NCMA_R_FACTORS", [](Driver& d) { d.Click(fw::IDOK); });
    {
        CNcmaRFactors form;
        form.DoModal();
    }
    EXPECT_FALSE(project.doc.IsModified());
}

// Runs a facing chain as the navigator does: facing case handed over,
// "continue" read back, the chain ending at the first cancelled form.
int RunChain(const std::vector<navigator::DialogStep>& chain)
{
    int opened = 0;
    for (const navigator::DialogStep& step : chain) {
        fw::DialogArgs args;
        if (step.facingContext != navigator::kNoFacingContext) args.Set(navigator::kArgFacingContext, step.facingContext);
        fw::OpenDialog(step.className, args);
        ++opened;
        if (step.reportsContinue && args.Int(navigator::kArgContinue, 0) == 0) break;
    }
    return opened;
}

TEST(FacingChain, FormsTakeTheFacingCaseAndEndTheChainOnCancel)
{
    RegisterConnectionDialogs();
    RegisterConnectionFactorForms();
    // Segmental panels, DESIGN, geogrid, method 0: CBlocksSegmental, then
    // CGeogridRFactors in the panels layout; Cancel ends the chain.
    CQzApp& app = Geogrid(MODE_DESIGN);
    app.m_facingType = FACING_SEGMENTAL_PANELS;
    navigator::NavigatorCase c = navigator::CaseFromApp(app);
    auto chain = navigator::FacingChain(c, navigator::FacingLabelOf(c).label);
    ASSERT_EQ(chain.size(), 2u);
    S().OnDialog("IDD_BLOCKS_SEGMENT", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID_R_FACTORS", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(kCRu));
        d.PressEscape();
    });
    EXPECT_EQ(RunChain(chain), 2);

    // Blocks with the AASHTO 98 data, ANALYSIS: the form in the blocks
    // layout, NEXT, then the test data dialog.
    app.m_mode = MODE_ANALYSIS;
    app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    app.m_ncmaActive = 0;
    app.m_useConnectionCRultCRcr = 0;
    c = navigator::CaseFromApp(app);
    chain = navigator::FacingChain(c, navigator::FacingLabelOf(c).label);
    ASSERT_EQ(chain.size(), 3u);
    S().OnDialog("IDD_BLOCKS", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_GEOGRID_R_FACTORS_A", [](Driver& d) {
        EXPECT_TRUE(d.IsVisible(kPulloutTarget));
        EXPECT_FALSE(d.IsVisible(kCRu));
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_GEOGRID_CRuCRs", [](Driver& d) { d.PressEscape(); });
    EXPECT_EQ(RunChain(chain), 3);

    // Metal strips, full-height panels, ANALYSIS: CMetalRFactorsA cancelled.
    app.m_reinforcementKind = REINF_METAL_STRIP;
    app.m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    c = navigator::CaseFromApp(app);
    chain = navigator::FacingChain(c, navigator::FacingLabelOf(c).label);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1].className, "CMetalRFactorsA");
    S().OnDialog("IDD_BLOCKS_FULL", [](Driver& d) { d.Click(fw::IDOK); });
    S().OnDialog("IDD_METAL_R_FACTORS_A", [](Driver& d) { d.PressEscape(); });
    EXPECT_EQ(RunChain(chain), 2);
}

} // namespace
