// The option buttons of the program manager and the rules that link them,
// clicked as a user clicks them: the refusals with their messages, the
// choices they leave selected, and what they write to the design state.

#include "ManagerFixture.h"

#include "manager/StartRules.h"
#include "messages/CPolicing.h"

#include <memory>

using namespace kolv::test;
using fw::headless::Driver;
using fw::headless::Times;

namespace {

// A new project in DESIGN mode, chosen with the mode button (the limit
// dialog cancelled): the NCMA radio is still usable then.
class OptionsTest : public ManagerTest {
protected:
    Driver OpenInDesign()
    {
        Driver d = Open();
        Cancel("IDD_START_DESIGN");
        d.Click(CStart::kDesignMode);
        S().ClearRecord();
        return d;
    }
    Driver OpenInAnalysis(int reinforcement)
    {
        App().m_mode = MODE_ANALYSIS;
        App().m_reinforcementKind = reinforcement;
        return Open();
    }
};

TEST_F(OptionsTest, NcmaIsRefusedThreeTimesAloudThenSilently)
{
    // In DESIGN mode the NCMA method cannot be chosen at all: its radio is
    // greyed out from the first choice of DESIGN in a new project, as it is
    // when a project opens in DESIGN mode or the switch enters it, so
    // Error 184 no longer comes from the window. The count of refusals is
    // the same with metal reinforcement in ANALYSIS mode (Error 182).
    {
        Driver design = OpenInDesign();
        EXPECT_FALSE(design.IsEnabled(CStart::kMethodNcma));
        m_start->DestroyWindow();
    }
    S().ClearRecord();
    Driver d = OpenInAnalysis(REINF_METAL_STRIP);
    Answer(182, Times::Always);
    for (int i = 0; i < 4; ++i) {
        d.Click(CStart::kMethodNcma);
        // The method in force (AASHTO 98 of a new project) stays chosen.
        EXPECT_EQ(d.IsChecked(CStart::kMethodAashto98), fw::BST_CHECKED);
        EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_98);
        EXPECT_EQ(App().m_ncmaActive, 0);
    }
    EXPECT_EQ(Numbers(), (std::vector<int>{182, 182, 182}));
    EXPECT_EQ(m_start->m_ncmaRefusalCount, 4);

    // From then on the metal-facing message of the reinforcement radios is
    // silent too (no facing chosen yet: Error 178 would be due).
    S().ClearRecord();
    d.Click(CStart::kMetalMat);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(App().m_reinforcementKind, REINF_METAL_MAT);
    EXPECT_FALSE(d.IsEnabled(CStart::kBlocks));
}

TEST_F(OptionsTest, NcmaRefusalsForMetalAndComplexGeometry)
{
    {
        Driver d = OpenInAnalysis(REINF_METAL_STRIP);
        App().m_designMethod = METHOD_AASHTO_2002;
        Answer(182);
        d.Click(CStart::kMethodNcma);
        EXPECT_EQ(Numbers(), (std::vector<int>{182}));
        // Refused: the method in force stays chosen, with its facings (the
        // modular blocks greyed out with metal reinforcement).
        EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_2002);
        EXPECT_EQ(d.IsChecked(CStart::kMethodAashto2002), fw::BST_CHECKED);
        EXPECT_TRUE(d.IsEnabled(CStart::kWrapAround));
        EXPECT_TRUE(d.IsEnabled(CStart::kSegmental));
        EXPECT_FALSE(d.IsEnabled(CStart::kBlocks));
        m_start->DestroyWindow();
    }
    S().ClearRecord();
    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_geometryKind = GEOMETRY_COMPLEX;
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    Answer(181);
    d.Click(CStart::kMethodNcma);
    EXPECT_EQ(Numbers(), (std::vector<int>{181}));
    EXPECT_EQ(App().m_ncmaActive, 0);
}

TEST_F(OptionsTest, NcmaWithoutAFacingRaises179AndLeavesOnlyModularBlocks)
{
    App().m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    App().m_waterExists = 1;
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    Answer(179);
    d.Click(CStart::kMethodNcma);
    EXPECT_EQ(Numbers(), (std::vector<int>{179}));
    EXPECT_EQ(App().m_designMethod, METHOD_NCMA_1997);
    EXPECT_EQ(App().m_ncmaActive, 1);
    EXPECT_EQ(App().m_depthFromRoadway, 0);
    EXPECT_EQ(App().m_waterExists, 0);
    EXPECT_EQ(App().m_facingType, FACING_NONE);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_NONE);
    for (int id : {CStart::kWrapAround, CStart::kFullHeight, CStart::kSegmental}) EXPECT_FALSE(d.IsEnabled(id));
    EXPECT_TRUE(d.IsEnabled(CStart::kBlocks));
    d.Click(CStart::kBlocks);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_MODULAR_BLOCKS);
}

TEST_F(OptionsTest, StiffnessMethodIsRefusedInDesignAndAcceptedWithoutAMode)
{
    {
        App().m_designMethod = METHOD_AASHTO_2007;
        Driver d = Open();
        Cancel("IDD_START_DESIGN_LRFD");
        d.Click(CStart::kDesignMode);
        Answer(185);
        d.Click(CStart::kMethodStiffness);
        EXPECT_EQ(d.IsChecked(CStart::kMethodAashto2007), fw::BST_CHECKED);
        EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_2007);
        m_start->DestroyWindow();
    }
    S().ClearRecord();
    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_reinforcementKind = REINF_METAL_MAT;
    App().m_geometryKind = GEOMETRY_COMPLEX;
    App().m_waterExists = 1;
    // A complex wall takes no water: named as the window opens.
    Answer(2008);
    Driver d = Open();
    S().ClearRecord();
    Answer(183);
    Answer(186);
    d.Click(CStart::kMethodStiffness);
    EXPECT_EQ(Numbers(), (std::vector<int>{183, 186}));
    EXPECT_EQ(App().m_designMethod, METHOD_STIFFNESS_2020);
    EXPECT_EQ(App().m_reinforcementKind, REINF_GEOGRID);
    EXPECT_EQ(App().m_geometryKind, GEOMETRY_SIMPLE);
    EXPECT_EQ(App().m_waterExists, 0);
    EXPECT_EQ(App().m_useConnectionCRultCRcr, 1);
    EXPECT_EQ(d.IsChecked(CStart::kGeogrid), fw::BST_CHECKED);
    EXPECT_EQ(d.IsChecked(CStart::kSimple), fw::BST_CHECKED);
    for (int id : {CStart::kMetalMat, CStart::kMetalStrip, CStart::kComplex}) EXPECT_FALSE(d.IsEnabled(id));
    EXPECT_FALSE(d.IsVisible(CStart::kSimplified));
}

TEST_F(OptionsTest, Aashto2017WithMetalAndOptionAShowsG1141OnceAndTakesOptionB)
{
    App().m_internalMethod = INTERNAL_COHERENT_GRAVITY;
    App().m_lfEvInternal = 1.35;
    App().m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    Driver d = OpenInAnalysis(REINF_METAL_STRIP);
    Answer(1141);
    d.Click(CStart::kMethodAashto2017);
    EXPECT_EQ(Numbers(), (std::vector<int>{1141}));
    EXPECT_EQ(App().m_cgmOption, CGM_OPTION_B);
    EXPECT_EQ(d.Text(CStart::kCgmOption), "Selected Option B");
    EXPECT_TRUE(d.IsVisible(CStart::kCgmOption));
    // Coherent Gravity option B with metal takes its load factors.
    EXPECT_EQ(App().m_lfEvBearingStatic, 1.35);
    EXPECT_EQ(App().m_lfEqInternal, 1.0);
    S().ClearRecord();
    d.Click(CStart::kMethodAashto2017);
    EXPECT_TRUE(Numbers().empty());
    // Back to an ASD method: option A again.
    d.Click(CStart::kMethodAashto98);
    EXPECT_EQ(App().m_cgmOption, CGM_OPTION_A);
    EXPECT_FALSE(d.IsVisible(CStart::kCgmOption));
}

TEST_F(OptionsTest, TipsOfTheLrfdMethodsFollowTheirSwitchFilesAndFlags)
{
    Driver d = Open();
    App().m_showLrfdNote = 1; // the flag shows the tip though the file says NOSHOW
    Dismiss("IDD_SHOW_OR_NOT_LRFD");
    d.Click(CStart::kMethodAashto2007);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_SHOW_OR_NOT_LRFD"}));
    S().ClearRecord();
    App().m_showLrfdNote = 0;
    WriteNoteSwitch(kSwitch2020, true, kTopic2020);
    Dismiss("IDD_SHOW_OR_NOT_2020");
    d.Click(CStart::kMethodAashto2017);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_SHOW_OR_NOT_2020"}));
}

TEST_F(OptionsTest, MetalWithTheFacingUnsetRaises178AndLeavesItUnset)
{
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    Answer(178);
    d.Click(CStart::kMetalMat);
    EXPECT_EQ(Numbers(), (std::vector<int>{178}));
    EXPECT_EQ(App().m_facingTypeAnl, FACING_NONE);
    EXPECT_FALSE(d.IsEnabled(CStart::kBlocks));
    EXPECT_TRUE(d.IsVisible(CStart::kSimplified));
    EXPECT_TRUE(d.IsVisible(CStart::kCoherentGravity));
    // Metal under NCMA: back to AASHTO 98 with the plain warning.
    m_start->DestroyWindow();
    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    App().m_designMethod = METHOD_NCMA_1997;
    App().m_ncmaActive = 1;
    App().m_seismicFstarPercent = 100; // as choosing NCMA leaves it
    Driver n = OpenInAnalysis(REINF_GEOGRID);
    std::string warning;
    S().OnDialog("IDD_WARNING1", [&](Driver& w) {
        warning = w.Text(2001);
        w.PressEnter();
    });
    Answer(177);
    n.Click(CStart::kMetalStrip);
    EXPECT_EQ(warning, "NCMA procedure cannot run with metallic reinforcements.\n"
                       "Only AASHTO procedure can run using metallic reinforcements.");
    EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_98);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_NONE); // blocks cleared for metal
}

TEST_F(OptionsTest, ModularBlocksRefusedForMetalLeaveTheFacingInForce)
{
    App().m_facingTypeAnl = FACING_FULL_HEIGHT_PRECAST;
    Driver d = OpenInAnalysis(REINF_METAL_MAT);
    // The button is greyed out with metal reinforcement, whatever method
    // was chosen or refused before; its handler still refuses the blocks.
    Answer(182);
    d.Click(CStart::kMethodNcma);
    ASSERT_FALSE(d.IsEnabled(CStart::kBlocks));
    Answer(178);
    m_start->SendCommand(CStart::kBlocks); // the command as a stale click would send it
    EXPECT_EQ(d.IsChecked(CStart::kFullHeight), fw::BST_CHECKED);
    EXPECT_EQ(App().m_facingType, FACING_FULL_HEIGHT_PRECAST);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_FULL_HEIGHT_PRECAST);
}

TEST_F(OptionsTest, ComplexGeometryUnderNcmaReturnsToAashto98AndStaysComplex)
{
    App().m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    App().m_designMethod = METHOD_NCMA_1997;
    App().m_ncmaActive = 1;
    App().m_seismicFstarPercent = 100; // as choosing NCMA leaves it
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    std::string warning;
    S().OnDialog("IDD_WARNING1", [&](Driver& w) {
        warning = w.Text(2001);
        w.PressEnter();
    });
    d.Click(CStart::kComplex);
    EXPECT_EQ(warning, "NCMA procedure cannot run in COMPLEX Geometry.");
    EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_98);
    EXPECT_EQ(App().m_geometryKind, GEOMETRY_COMPLEX);
    EXPECT_EQ(d.IsChecked(CStart::kComplex), fw::BST_CHECKED);
    for (int id : {CStart::kWrapAround, CStart::kBlocks}) EXPECT_TRUE(d.IsEnabled(id));
}

TEST_F(OptionsTest, ComplexGeometryWarnsUnderTheLrfdMethodsAndStaysComplex)
{
    struct Case {
        int radio, message;
        const char* note; // a note dialog instead of a numbered message
    };
    const Case cases[] = {{CStart::kMethodAashto2007, 914, ""},
                          {CStart::kMethodFhwa, 4001, ""},
                          {CStart::kMethodAashto2017, 0, "IDD_NOTE_920"}};
    for (const Case& c : cases) {
        App().m_geometryKind = GEOMETRY_COMPLEX;
        Driver d = OpenInAnalysis(REINF_GEOGRID);
        S().ClearRecord();
        if (c.message) Answer(c.message);
        else Dismiss(c.note);
        d.Click(c.radio);
        if (c.message) {
            ASSERT_EQ(Numbers(), (std::vector<int>{c.message}));
            if (c.message == 914) {
                EXPECT_EQ(S().Record()[0].caption, CPolicing::CaptionForKind(14));
            }
        } else {
            EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{c.note}));
        }
        EXPECT_EQ(App().m_geometryKind, GEOMETRY_COMPLEX);
        m_start->DestroyWindow();
    }
}

TEST_F(OptionsTest, TrafficQuestionOnlyForFhwaWithASimpleWallInAnalysis)
{
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    d.Click(CStart::kMethodFhwa);
    EXPECT_TRUE(d.IsVisible(CStart::kTrafficYes));
    EXPECT_EQ(App().m_seismicNotApplicable, 1);
    d.Click(CStart::kTrafficYes);
    EXPECT_EQ(App().m_considerTrafficImpact, 1);
    d.Click(CStart::kComplex);
    EXPECT_FALSE(d.IsVisible(CStart::kTrafficYes));
    d.Click(CStart::kSimple);
    EXPECT_TRUE(d.IsVisible(CStart::kTrafficYes));
    d.Click(CStart::kMethodAashto2002);
    EXPECT_FALSE(d.IsVisible(CStart::kTrafficYes));
}

TEST_F(OptionsTest, SeismicSpecificationFollowsTheMethodFamily)
{
    // A project under AASHTO 2017-2020 (the window maps the codes of any
    // other method to that method's own as it opens).
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_seismicSpec = SEISMIC_AASHTO_2017_2020;
    App().m_externalKhOption = EXT_KH_DISPLACEMENT_2020;
    App().m_kaKaeMethod = KAKAE_USER;
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    d.Click(CStart::kMethodAashto2007);
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2008_2010);
    EXPECT_EQ(App().m_externalKhOption, EXT_KH_DISPLACEMENT);
    EXPECT_EQ(App().m_kaeMethod, KAE_MO_CONSTRAINED_WEDGE); // user Ka/Kae has no Kae method
    d.Click(CStart::kMethodAashto2017);
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2017_2020);
    EXPECT_EQ(App().m_externalKhOption, EXT_KH_DISPLACEMENT_2020);
    // Back where it was given, the user's own Ka/Kae comes back, and so
    // does the Kae method of the earlier editions.
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_USER);
    EXPECT_EQ(App().m_kaeMethod, KAE_MONONOBE_OKABE);
    d.Click(CStart::kMethodAashto98);
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2007);
    EXPECT_EQ(App().m_useConnectionCRultCRcr, 0);
    // A project opened under AASHTO 2007-2010 with the 2007 edition takes
    // it back after AASHTO 2017-2020, and the Kae method takes its way to
    // the 2017-2020 Ka/Kae there.
    m_start->DestroyWindow();
    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_seismicSpec = SEISMIC_AASHTO_2007;
    App().m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    Driver e = OpenInAnalysis(REINF_GEOGRID);
    e.Click(CStart::kMethodAashto2017);
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2017_2020);
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_CONSTRAINED_WEDGE);
    e.Click(CStart::kMethodAashto2007);
    EXPECT_EQ(App().m_seismicSpec, SEISMIC_AASHTO_2007);
    EXPECT_EQ(App().m_kaKaeMethod, KAKAE_COULOMB);
}

// The seismic codes of every method from a state of the other family: the
// 2017-2020 methods take the 2017-2020 edition and Kh codes (2, 3), every
// other method the earlier ones (0, 1); FHWA-NHI-10-024 keeps the edition
// (its dialog chooses one when seismicity applies), AASHTO 2007-2010 takes
// 2008-2010. A derived state stays as it is.
TEST(DeriveFromChoices, EveryMethodTakesTheSeismicCodesOfItsFamily)
{
    struct Row {
        int method, spec, option;
        int wantSpec, wantOption;
    };
    const Row rows[] = {
        {METHOD_AASHTO_98, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020, SEISMIC_AASHTO_2007,
         EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2002, SEISMIC_AASHTO_2017_2020, EXT_KH_DISPLACEMENT_2020, SEISMIC_AASHTO_2007,
         EXT_KH_DISPLACEMENT},
        {METHOD_NCMA_1997, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020, SEISMIC_AASHTO_2007,
         EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2007, SEISMIC_AASHTO_2017_2020, EXT_KH_DISPLACEMENT_2020, SEISMIC_AASHTO_2008_2010,
         EXT_KH_DISPLACEMENT},
        {METHOD_FHWA_NHI_10_024, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL_2020, SEISMIC_AASHTO_2017_2020,
         EXT_KH_SAME_AS_INTERNAL},
        {METHOD_AASHTO_2017, SEISMIC_AASHTO_2007, EXT_KH_DISPLACEMENT, SEISMIC_AASHTO_2017_2020,
         EXT_KH_DISPLACEMENT_2020},
        {METHOD_STIFFNESS_2020, SEISMIC_AASHTO_2008_2010, EXT_KH_SAME_AS_INTERNAL, SEISMIC_AASHTO_2017_2020,
         EXT_KH_SAME_AS_INTERNAL_2020},
        // The Kh code follows the method also where the edition already does.
        {METHOD_AASHTO_2017, SEISMIC_AASHTO_2017_2020, EXT_KH_SAME_AS_INTERNAL, SEISMIC_AASHTO_2017_2020,
         EXT_KH_SAME_AS_INTERNAL_2020},
        {METHOD_AASHTO_2002, SEISMIC_AASHTO_2007, EXT_KH_DISPLACEMENT_2020, SEISMIC_AASHTO_2007, EXT_KH_DISPLACEMENT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "method " << r.method << ", edition " << r.spec << ", Kh " << r.option);
        auto app = std::make_unique<CQzApp>();
        app->m_designMethod = r.method;
        app->m_seismicSpec = r.spec;
        app->m_externalKhOption = r.option;
        DeriveFromChoices(*app);
        EXPECT_EQ(app->m_seismicSpec, r.wantSpec);
        EXPECT_EQ(app->m_externalKhOption, r.wantOption);
        DeriveFromChoices(*app);
        EXPECT_EQ(app->m_seismicSpec, r.wantSpec);
        EXPECT_EQ(app->m_externalKhOption, r.wantOption);
    }
}

// Opening state 5: NCMA with a panel facing stored clears the radio only.
TEST_F(OptionsTest, NcmaOpenedWithAPanelFacingClearsOnlyTheRadio)
{
    App().m_designMethod = METHOD_NCMA_1997;
    App().m_ncmaActive = 1;
    App().m_seismicFstarPercent = 100; // as choosing NCMA leaves it
    App().m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    EXPECT_EQ(m_start->m_facingChoice, FACING_NONE);
    EXPECT_EQ(d.IsChecked(CStart::kSegmental), fw::BST_UNCHECKED);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_SEGMENTAL_PANELS);
    EXPECT_EQ(App().m_facingType, FACING_SEGMENTAL_PANELS);
    EXPECT_FALSE(d.IsEnabled(CStart::kSegmental));
}

TEST_F(OptionsTest, FacingRadiosStoreBothCodesAndWrapAroundShowsItsNote)
{
    Driver d = OpenInAnalysis(REINF_GEOGRID);
    Answer(2041);
    d.Click(CStart::kWrapAround);
    EXPECT_EQ(Numbers(), (std::vector<int>{2041}));
    EXPECT_EQ(App().m_facingType, FACING_WRAP_AROUND);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_WRAP_AROUND);
    d.Click(CStart::kFullHeight);
    EXPECT_EQ(App().m_facingType, FACING_FULL_HEIGHT_PRECAST);
    EXPECT_EQ(App().m_facingTypeAnl, FACING_FULL_HEIGHT_PRECAST);
}

TEST_F(OptionsTest, InternalMethodAndTheOptionButtonForMetal)
{
    App().m_designMethod = METHOD_AASHTO_2017;
    App().m_cgmOption = CGM_OPTION_B;
    App().m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    DeriveFromChoices(App()); // as the method's click
    Driver d = OpenInAnalysis(REINF_METAL_MAT);
    EXPECT_TRUE(d.IsVisible(CStart::kSimplified));
    EXPECT_FALSE(d.IsVisible(CStart::kCgmOption)); // Simplified chosen
    d.Click(CStart::kCoherentGravity);
    EXPECT_EQ(App().m_internalMethod, INTERNAL_COHERENT_GRAVITY);
    EXPECT_TRUE(d.IsVisible(CStart::kCgmOption));
    S().OnDialog("IDD_CGM_TYPE_AorB", [](Driver& c) { c.PressEnter(); });
    d.Click(CStart::kCgmOption);
    EXPECT_EQ(d.Text(CStart::kCgmOption), "Selected Option B");
    d.Click(CStart::kSimplified);
    EXPECT_EQ(App().m_internalMethod, INTERNAL_SIMPLIFIED);
    EXPECT_FALSE(d.IsVisible(CStart::kCgmOption));
    d.Click(CStart::kGeogrid);
    EXPECT_FALSE(d.IsVisible(CStart::kSimplified));
    EXPECT_EQ(App().m_cgmOption, CGM_OPTION_A);
}

} // namespace
