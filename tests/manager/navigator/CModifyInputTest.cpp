// The input navigator driven as a user drives it: the chains of the FACIA
// button in order with NEXT and Cancel, every button against the routing,
// the controls as the navigator opens, the radios, the seismic note, and
// the OK checks with their numbered messages.

#include "NavigatorFixture.h"

#include "manager/ManagerDialogs.h"
#include "support/OpenProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace navtest;

// ---- the FACIA chains

struct ChainCase {
    const char* what;
    int mode, method, reinforcement, facing, crult, ncma;
    const char* caption;
    std::vector<Opened> chain;
};

TEST_F(NavigatorTest, FaciaOpensTheChainInOrderWithItsFacingContext)
{
    const ChainCase cases[] = {
        {"DESIGN geogrid 2017-2020, blocks with CRult/CRcr", 0, 5, 1, 3, 1, 0, "FACIA  (Blocks -- LRFD)",
         {{"CBlocks", -1}, {"CGeogridRFactNew_2020", -1}, {"CGeogridCRultCRcr_2020", -1}}},
        {"DESIGN geotextile AASHTO 98, full-height panels", 0, 0, 2, 1, 0, 0, "FACIA  (Full Height Panels)",
         {{"CBlocksFull", -1}, {"CGeogridRFactors", 0}}},
        {"DESIGN geogrid NHI-10-024, segmental panels", 0, 4, 1, 2, 0, 0, "FACIA  (Segmental Precast Panels)",
         {{"CBlocksSegmental", -1}, {"CGeogridRFactorsD_LRFD", 2}}},
        {"DESIGN geogrid AASHTO 2002, blocks AASHTO 98", 0, 2, 1, 3, 0, 0, "FACIA  (Blocks -- AASHTO 98)",
         {{"CBlocks", -1}, {"CGeogridRFactors", 1}, {"CGeogridCRuCRs", -1}}},
        {"ANALYSIS metal strips, segmental panels", 1, 3, 4, 2, 0, 0, "FACIA  (Segmental Precast Panels)",
         {{"CBlocksSegmental", -1}, {"CMetalRFactorsA", -1}}},
        {"ANALYSIS geogrid NCMA, blocks", 1, 1, 1, 3, 0, 1, "FACIA  (Blocks -- NCMA)",
         {{"CBlocks", -1}, {"CNcmaRFactors", -1}, {"CNcmaCRuCRs", -1}, {"CNcmaBulging", -1}}},
        {"ANALYSIS geogrid NHI-10-024, blocks with CRult/CRcr", 1, 4, 1, 3, 1, 0, "FACIA  (Blocks -- NHI-10-024)",
         {{"CBlocks", -1}, {"CGeogridRFactNew_LRFD", -1}, {"CGeogridCRultCRcr", -1}}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.what);
        S().ClearRecord();
        m_opened.clear();
        CQzApp& app = Project(c.mode, c.method, c.reinforcement, c.facing);
        app.m_useConnectionCRultCRcr = c.crult;
        app.m_ncmaActive = c.ncma;
        std::vector<std::string> names;
        for (const Opened& o : c.chain) {
            names.push_back(NameOf(o.className));
            Next(names.back());
        }
        RunNavigator([&](Driver& d) {
            EXPECT_EQ(d.Text(kIdFacia), c.caption);
            d.Click(kIdFacia);
            d.PressEscape();
        });
        EXPECT_EQ(DialogsOpened(), names);
        EXPECT_EQ(m_opened, c.chain);
    }
}

// Cancel in a chain ends it at once, and the status panel is left as it
// was; a chain gone through to its end repaints the panel.
TEST_F(NavigatorTest, CancelEndsTheChainWithoutRefreshingThePanel)
{
    Project(MODE_DESIGN, METHOD_AASHTO_98, REINF_GEOGRID, FACING_MODULAR_BLOCKS);
    Next("IDD_BLOCKS");
    Cancel("IDD_GEOGRID_R_FACTORS");
    Next("IDD_BLOCKS");
    Next("IDD_GEOGRID_R_FACTORS");
    Next("IDD_GEOGRID_CRuCRs");
    RunNavigator([&](Driver& d) {
        auto& nav = static_cast<CModifyInput&>(d.Dialog());
        S().ClearPaints();
        d.Click(kIdFacia);
        EXPECT_EQ(S().PaintCount(d.Window()), 0);
        d.Click(kIdFacia);
        EXPECT_TRUE(S().Repainted(d.Window(), nav.StatusPanelRect()));
        d.PressEscape();
    });
    EXPECT_EQ(DialogsOpened(), (std::vector<std::string>{"IDD_BLOCKS", "IDD_GEOGRID_R_FACTORS", "IDD_BLOCKS",
                                                         "IDD_GEOGRID_R_FACTORS", "IDD_GEOGRID_CRuCRs"}));
}

// Under NCMA bulging follows the connection strength whatever that one
// reports; the end of the chain repaints the panel even after a Cancel there.
TEST_F(NavigatorTest, NcmaBulgingFollowsTheConnectionStrengthEvenWhenCancelled)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_NCMA_1997, REINF_GEOTEXTILE, FACING_MODULAR_BLOCKS);
    app.m_ncmaActive = 1;
    Next("IDD_BLOCKS");
    Next("IDD_NCMA_R_FACTORS");
    Cancel("IDD_NCMA_CRuCRs");
    Cancel("IDD_NCMA_BULGING");
    RunNavigator([&](Driver& d) {
        S().ClearPaints();
        d.Click(kIdFacia);
        EXPECT_TRUE(S().Repainted(d.Window(), static_cast<CModifyInput&>(d.Dialog()).StatusPanelRect()));
        d.PressEscape();
    });
    EXPECT_EQ(DialogsOpened(),
              (std::vector<std::string>{"IDD_BLOCKS", "IDD_NCMA_R_FACTORS", "IDD_NCMA_CRuCRs", "IDD_NCMA_BULGING"}));
}

// A dialog of a later version says so and counts as cancelled.
TEST_F(NavigatorTest, ADialogNotInThisVersionEndsTheChain)
{
    Project(MODE_DESIGN, METHOD_AASHTO_2002, REINF_GEOGRID, FACING_FULL_HEIGHT_PRECAST);
    fw::RegisterDialog("CBlocksFull", {});
    S().OnMessageBox("CBlocksFull is not available in this version of KOLV.", fw::IDOK);
    RunNavigator([](Driver& d) {
        d.Click(kIdFacia);
        d.PressEscape();
    });
    EXPECT_TRUE(DialogsOpened().empty());
    EXPECT_TRUE(m_opened.empty());
}

// Every button the user can press opens what the routing says, for each
// mode, method and reinforcement kind, with the facing of the mode.
TEST_F(NavigatorTest, EveryButtonOpensWhatTheRoutingSays)
{
    const int buttons[] = {1007, 1028, 1030, 1033, 1031, 2359, 1032, 2360, 1036, 2387, 2388, 1171, 2740};
    for (const navigator::DialogStep& d : navigator::AllNavigatorDialogs()) Next(std::string(d.resourceName), fw::headless::Times::Always);
    S().OnMessage(4005, [](Driver& d) { d.Click(fw::IDOK); }, fw::headless::Times::Always);
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS})
        for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method)
            for (int reinf = REINF_GEOGRID; reinf <= REINF_METAL_STRIP; ++reinf) {
                SCOPED_TRACE("mode " + std::to_string(mode) + " method " + std::to_string(method) + " reinforcement " +
                             std::to_string(reinf));
                CQzApp& app = Project(mode, method, reinf, FACING_SEGMENTAL_PANELS);
                app.m_internalMethod = INTERNAL_SIMPLIFIED;
                S().ClearRecord();
                std::vector<std::string> expected;
                RunNavigator([&](Driver& d) {
                    for (int id : buttons) {
                        if (!d.IsVisible(id) || !d.IsEnabled(id)) continue;
                        for (navigator::NavButton b : navigator::kAllButtons)
                            if (navigator::ButtonId(b) == id)
                                for (const auto& step : navigator::RouteButton(navigator::CaseFromApp(app), b))
                                    expected.push_back(std::string(step.resourceName));
                        d.Click(id);
                    }
                    d.PressEscape();
                });
                std::vector<std::string> opened = DialogsOpened();
                std::erase(opened, "IDD_POLICING_NY");
                EXPECT_EQ(opened, expected);
                // The buttons of what a project of this kind cannot have are off.
                EXPECT_EQ(std::count(opened.begin(), opened.end(), "IDD_MODIFY_WATER"),
                          method == METHOD_NCMA_1997 || method == METHOD_STIFFNESS_2020 ? 0 : 1);
            }
}

// ---- the navigator as it opens

TEST_F(NavigatorTest, OpeningSetsCaptionsTitleAndButtons)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_AASHTO_2017, REINF_METAL_MAT, FACING_FULL_HEIGHT_PRECAST);
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = 1;
    app.m_allowableStrengthInput = 1;
    app.m_allowableStrengthInputAnl = 1;
    app.m_facingDatabaseName = "stale";
    RunNavigator([&](Driver& d) {
        EXPECT_EQ(d.Window().GetWindowText(), "Modify Input Data in ANALYSIS MODE  -- AASHTO 2017-2020");
        EXPECT_EQ(d.Text(kIdReinforcement), "Reinforcement (Metal Mats / Grids)");
        EXPECT_EQ(d.Text(kIdLimits), "Acceptable Reference Values");
        EXPECT_EQ(d.Text(kIdFacia), "FACIA  (Full Height Panels)");
        EXPECT_TRUE(d.IsVisible(kIdMethodFrame));
        EXPECT_EQ(d.IsChecked(kIdCoherentGravity), fw::BST_CHECKED);
        EXPECT_TRUE(d.IsVisible(kIdCgmOption));
        EXPECT_EQ(d.Text(kIdCgmOption), "Selected Option B");
        EXPECT_TRUE(d.IsEnabled(kIdInternalFactors));
        EXPECT_TRUE(d.IsEnabled(kIdWater));
        EXPECT_FALSE(d.IsVisible(2346)); // the resource name, while names are off
        d.PressEscape();
    });
    EXPECT_EQ(app.m_facingDatabaseName, "Full Height Panel");
    // Opening stores nothing the project saves: the program manager forgets
    // the old allowable strength as the project opens.
    EXPECT_EQ(app.m_allowableStrengthInput, 1);
    EXPECT_EQ(app.m_allowableStrengthInputAnl, 1);
    EXPECT_EQ(app.m_cgmOption, 1);
}

TEST_F(NavigatorTest, WhatEachMethodTurnsOff)
{
    struct Row {
        int method, reinforcement, geometry, facing;
        bool water, factors, facia, radios;
    };
    const Row rows[] = {
        // methods 6 and 1 and complex walls disable the water; opening drops
        // none (choosing the method does, and Open of a project that holds some)
        {METHOD_STIFFNESS_2020, REINF_GEOGRID, GEOMETRY_SIMPLE, FACING_FULL_HEIGHT_PRECAST, false, true, true, false},
        {METHOD_NCMA_1997, REINF_GEOGRID, GEOMETRY_SIMPLE, FACING_FULL_HEIGHT_PRECAST, false, false, true, false},
        {METHOD_AASHTO_2007, REINF_METAL_STRIP, GEOMETRY_COMPLEX, FACING_FULL_HEIGHT_PRECAST, false, true, true, true},
        // methods 0 to 2 have no load and resistance factors; a wrapped face no facing data
        {METHOD_AASHTO_98, REINF_GEOTEXTILE, GEOMETRY_SIMPLE, FACING_WRAP_AROUND, true, false, false, false},
        {METHOD_AASHTO_2002, REINF_METAL_MAT, GEOMETRY_SIMPLE, FACING_SEGMENTAL_PANELS, true, false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("method " + std::to_string(r.method));
        CQzApp& app = Project(MODE_DESIGN, r.method, r.reinforcement, r.facing);
        app.m_geometryKind = r.geometry;
        app.m_waterExists = 1;
        RunNavigator([&](Driver& d) {
            EXPECT_EQ(d.IsEnabled(kIdWater), r.water);
            EXPECT_EQ(d.IsEnabled(kIdInternalFactors), r.factors);
            EXPECT_EQ(d.IsEnabled(kIdExternalFactors), r.factors);
            EXPECT_EQ(d.IsEnabled(kIdFacia), r.facia);
            EXPECT_EQ(d.IsVisible(kIdSimplified), r.radios);
            EXPECT_EQ(d.IsVisible(kIdCoherentGravity), r.radios);
            EXPECT_FALSE(d.IsVisible(kIdCgmOption));
            d.PressEscape();
        });
        EXPECT_EQ(app.m_waterExists, 1);
    }
}

// ---- the internal-method radios and the option button

TEST_F(NavigatorTest, SimplifiedMethodResetsTheOptionAtOnceEvenOnEsc)
{
    CQzApp& app = Project(MODE_DESIGN, METHOD_AASHTO_2017, REINF_METAL_STRIP, FACING_FULL_HEIGHT_PRECAST);
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_cgmOption = 1;
    RunNavigator([&](Driver& d) {
        d.Click(kIdSimplified);
        EXPECT_FALSE(d.IsVisible(kIdCgmOption));
        EXPECT_EQ(d.Text(kIdCgmOption), "Selected Option A");
        d.PressEscape();
    });
    EXPECT_EQ(app.m_internalMethod, INTERNAL_SIMPLIFIED);
    EXPECT_EQ(app.m_cgmOption, 0);
}

TEST_F(NavigatorTest, CoherentGravityShowsTheNoteAndUnderMethod5TheOption)
{
    CQzApp& app = Project(MODE_DESIGN, METHOD_AASHTO_2017, REINF_METAL_STRIP, FACING_FULL_HEIGHT_PRECAST);
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    Next("IDD_HELP_COHERENT_MASS");
    Next("IDD_CGM_TYPE_AorB");
    m_onNext["CCGM_TypeAorB"] = [&] { app.m_cgmOption = 1; };
    RunNavigator([&](Driver& d) {
        EXPECT_FALSE(d.IsVisible(kIdCgmOption));
        d.Click(kIdCoherentGravity);
        EXPECT_EQ(app.m_internalMethod, INTERNAL_COHERENT_GRAVITY);
        ASSERT_TRUE(d.IsVisible(kIdCgmOption));
        // Option B is that of the Coherent Gravity method of metal under
        // AASHTO 2017-2020: taken as the method is chosen.
        EXPECT_EQ(d.Text(kIdCgmOption), "Selected Option B");
        d.Click(kIdCgmOption);
        EXPECT_EQ(d.Text(kIdCgmOption), "Selected Option B");
        d.PressEscape();
    });
    EXPECT_EQ(DialogsOpened(), (std::vector<std::string>{"IDD_HELP_COHERENT_MASS", "IDD_CGM_TYPE_AorB"}));

    // Under the allowable-stress methods no note, and the option stays A.
    S().ClearRecord();
    Project(MODE_DESIGN, METHOD_AASHTO_2002, REINF_METAL_MAT, FACING_FULL_HEIGHT_PRECAST);
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    RunNavigator([&](Driver& d) {
        d.Click(kIdCoherentGravity);
        EXPECT_FALSE(d.IsVisible(kIdCgmOption));
        d.PressEscape();
    });
    EXPECT_TRUE(DialogsOpened().empty());
    EXPECT_EQ(app.m_cgmOption, 0);
    EXPECT_EQ(app.m_internalMethod, INTERNAL_COHERENT_GRAVITY);
}

// ---- the seismic button

TEST_F(NavigatorTest, Note4005DecidesWhetherSeismicityOpens)
{
    CQzApp& app = Project(MODE_DESIGN, METHOD_FHWA_NHI_10_024, REINF_GEOGRID, FACING_FULL_HEIGHT_PRECAST);
    app.m_seismicNotApplicable = 0;
    app.m_externalKhOption = 1;
    app.m_displacementFormula = 0;
    std::string note;
    S().OnMessage(4005, [&](Driver& d) {
        note = d.Dialog().GetMessageText();
        d.Click(fw::IDCANCEL);
    });
    S().OnMessage(4005, [](Driver& d) { d.Click(fw::IDOK); });
    Next("IDD_SEISMICITY_DESIGN_LRFD");
    RunNavigator([&](Driver& d) {
        d.Click(kIdSeismic);
        EXPECT_EQ(app.m_seismicNotApplicable, 1);
        EXPECT_EQ(app.m_displacementFormula, 0);
        d.Click(kIdSeismic);
        // The form of the allowable-stress methods' displacement-based Kh
        // is no business of an LRFD method: left as stored.
        EXPECT_EQ(app.m_displacementFormula, 0);
        d.PressEscape();
    });
    EXPECT_EQ(note, "\nSeismicity used does not follow NHI-10-024.");
    EXPECT_EQ(DialogsOpened(),
              (std::vector<std::string>{"IDD_POLICING_NY", "IDD_POLICING_NY", "IDD_SEISMICITY_DESIGN_LRFD"}));
}

// ---- the OK checks

// Three geogrid types in ANALYSIS and connection data for two: the panel
// shows the conflict and OK refuses with Error 173, which changes nothing
// and marks nothing; connection data for five types is cut to three and
// OK closes, a change that marks the project.
TEST_F(NavigatorTest, OkRefusesMoreTypesThanConnectionDataWithError173)
{
    kolv::test::OpenProject project;
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_AASHTO_2002, REINF_GEOGRID, FACING_SEGMENTAL_PANELS);
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastTypeAnl = 1;
    std::string number;
    S().OnMessage(173, [&](Driver& d) {
        number = d.Dialog().GetDlgItemText(1757);
        d.Click(fw::IDOK);
    });
    EXPECT_EQ(RunNavigator([&](Driver& d) {
                  d.Click(fw::IDOK);
                  EXPECT_TRUE(d.IsOpen());
                  d.PressEscape();
              }),
              fw::IDCANCEL);
    EXPECT_EQ(number, "Error No.173");
    EXPECT_FALSE(project.doc.IsModified());
    EXPECT_EQ(app.m_connTableLastTypeAnl, 1);

    app.m_connTableLastTypeAnl = 4;
    EXPECT_EQ(RunNavigator([](Driver& d) { d.Click(fw::IDOK); }), fw::IDOK);
    EXPECT_EQ(app.m_connTableLastTypeAnl, 2);
    EXPECT_TRUE(project.doc.IsModified());
}

// Water without effect on the foundation yet water in a simple wall: 4003
// comes before every other check (here a type conflict waits behind it).
TEST_F(NavigatorTest, Conflict4003ComesFirst)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_AASHTO_98, REINF_GEOGRID, FACING_SEGMENTAL_PANELS);
    app.m_foundationWaterOption = 1;
    app.m_waterExists = 1;
    app.m_geoLastTypeAnl = 2;
    app.m_connTableLastTypeAnl = 0;
    S().OnMessage(4003, [](Driver& d) { d.Click(fw::IDOK); });
    RunNavigator([](Driver& d) {
        d.Click(fw::IDOK);
        EXPECT_TRUE(d.IsOpen());
        d.PressEscape();
    });
    ASSERT_EQ(S().Record().size(), 2u);
    EXPECT_EQ(S().Record()[1].number, 4003);
    EXPECT_EQ(S().Record()[1].caption, "Possible Conflict -- before running . . . .");
    // The step that cuts the counts never ran.
    EXPECT_EQ(app.m_connTableLastTypeAnl, 0);
}

// Method 6, a strip load of 10 kN/m whose near edge (d - b/2 = 2.5 - 1.0/2)
// lies at 2.0 m, and a layer 3.0 m long: N192. RETURN keeps the navigator
// open; Continue goes on and closes.
TEST_F(NavigatorTest, StiffnessMethodWarnsN192OfASurchargeOverTheLayers)
{
    CQzApp& app = Project(MODE_ANALYSIS, METHOD_STIFFNESS_2020, REINF_GEOGRID, FACING_SEGMENTAL_PANELS);
    app.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    app.m_geoLayerCountAnl = 1;
    app.m_geoLayerLengthAnl[0] = 3.0;
    app.m_hasStripLoad = 1;
    app.m_stripB[0] = 1.0;
    app.m_stripD[0] = 2.5;
    app.m_stripPvDead[0] = 10.0;
    std::string caption, number;
    S().OnMessage(192, [&](Driver& d) {
        caption = d.Window().GetWindowText();
        number = d.Dialog().GetDlgItemText(1757);
        d.Click(fw::IDCANCEL); // RETURN to Change
    });
    S().OnMessage(192, [](Driver& d) { d.Click(fw::IDOK); }); // Continue
    EXPECT_EQ(RunNavigator([](Driver& d) {
                  d.Click(fw::IDOK);
                  EXPECT_TRUE(d.IsOpen());
                  d.Click(fw::IDOK);
              }),
              fw::IDOK);
    EXPECT_EQ(caption, "Warning:  Devietion from Stiffness Method 2020");
    EXPECT_EQ(number, "NOTE # N192");
    // The Stiffness Method 2020 always uses the Simplified Method.
    EXPECT_EQ(app.m_internalMethod, INTERNAL_SIMPLIFIED);

    // The near edge at the end of the layer reaches no further than it: no warning.
    S().ClearRecord();
    app.m_stripD[0] = 3.5;
    EXPECT_EQ(RunNavigator([](Driver& d) { d.Click(fw::IDOK); }), fw::IDOK);
    EXPECT_EQ(S().Record().size(), 1u);
}

// Complex structures other than the abutment under the LRFD methods, and a
// sloping toe over a foundation of more than 40 degrees under 2017-2020.
TEST_F(NavigatorTest, OkStopsAtConflicts914And922AndNote920)
{
    struct Row {
        int method, geometry, structure, sloping;
        double phiFoundation;
        const char* shown; // resource name of what appears; "" none: OK closes
        int number;
    };
    const Row rows[] = {
        {METHOD_AASHTO_2007, GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED, 0, 30.0, "IDD_POLICING", 914},
        {METHOD_FHWA_NHI_10_024, GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK, 0, 30.0, "IDD_POLICING", 914},
        {METHOD_AASHTO_2017, GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL, 0, 30.0, "IDD_NOTE_920", 0},
        {METHOD_AASHTO_2002, GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED, 0, 30.0, "", 0},
        {METHOD_AASHTO_2007, GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT, 0, 30.0, "", 0},
        {METHOD_AASHTO_2017, GEOMETRY_SIMPLE, 0, 1, 41.0, "IDD_POLICING", 922},
        {METHOD_STIFFNESS_2020, GEOMETRY_SIMPLE, 0, 1, 40.5, "IDD_POLICING", 922},
        {METHOD_AASHTO_2017, GEOMETRY_SIMPLE, 0, 1, 40.0, "", 0},
        {METHOD_AASHTO_2007, GEOMETRY_SIMPLE, 0, 1, 45.0, "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("method " + std::to_string(r.method) + " structure " + std::to_string(r.structure) + " phi " +
                     std::to_string(r.phiFoundation));
        S().ClearRecord();
        CQzApp& app = Project(MODE_DESIGN, r.method, REINF_GEOGRID, FACING_FULL_HEIGHT_PRECAST);
        app.m_geometryKind = r.geometry;
        app.m_structureKind = r.structure;
        app.m_frontSoilSloping = r.sloping;
        app.m_phiFoundation = r.phiFoundation;
        if (r.number) S().OnMessage(r.number, [](Driver& d) { d.Click(fw::IDOK); });
        else if (*r.shown) Next(r.shown);
        const int result = RunNavigator([&](Driver& d) {
            d.Click(fw::IDOK);
            if (d.IsOpen()) d.PressEscape();
        });
        if (*r.shown) {
            EXPECT_EQ(result, fw::IDCANCEL);
            ASSERT_EQ(S().Record().size(), 2u);
            EXPECT_EQ(S().Record()[1].name, r.shown);
            EXPECT_EQ(S().Record()[1].number, r.number);
        } else {
            EXPECT_EQ(result, fw::IDOK);
            EXPECT_EQ(S().Record().size(), 1u);
        }
    }
}

// ---- registration

TEST_F(NavigatorTest, RegisteredNavigatorOpensTheRealNotesAndFactorDialogs)
{
    RegisterManagerDialogs();
    CQzApp& app = Project(MODE_DESIGN, METHOD_AASHTO_2017, REINF_METAL_STRIP, FACING_FULL_HEIGHT_PRECAST);
    app.m_internalMethod = INTERNAL_SIMPLIFIED;
    S().OnDialog("IDD_MODIFY_INPUT", [](Driver& d) {
        d.Click(kIdCoherentGravity);
        // Metal under 2017-2020 with the Coherent Gravity Method: the note
        // opens with Option B chosen and Option A off.
        d.Click(kIdCgmOption);
        EXPECT_EQ(d.Text(kIdCgmOption), "Selected Option B");
        d.Click(kIdInternalFactors);
        d.PressEscape();
    });
    S().OnDialog("IDD_HELP_COHERENT_MASS", [](Driver& d) { d.PressEscape(); });
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& d) {
        EXPECT_FALSE(d.IsEnabled(1168));
        d.Click(fw::IDOK);
    });
    S().OnDialog("IDD_MODIFY_RESIST_FACTORS_INT", [](Driver& d) { d.PressEscape(); });
    fw::DialogArgs args;
    EXPECT_EQ(fw::OpenDialog("CModifyInput", args), fw::IDCANCEL);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_MODIFY_INPUT", "IDD_HELP_COHERENT_MASS",
                                                           "IDD_CGM_TYPE_AorB", "IDD_MODIFY_RESIST_FACTORS_INT"}));
    EXPECT_EQ(app.m_cgmOption, CGM_OPTION_B);
    fw::RegisterDialog("CModifyInput", {});
}

} // namespace
