// The mode buttons: the first choice opens the limit values of the mode,
// a change between the modes asks and then copies one input set onto the
// other, and the refusals of NCMA and of a switch before any DESIGN run.

#include "ManagerFixture.h"

#include "manager/StartRules.h"

#include "manager/CWarningAnalysisDesign.h"
#include "manager/CWarningDesignAnalysis.h"

using namespace kolv::test;
using fw::headless::Driver;

namespace {

void Change(const char* name)
{
    S().OnDialog(name, [](Driver& d) { d.Click(fw::IDOK); });
}

TEST_F(ManagerTest, FirstChoiceOfAModeOpensItsLimitValuesAndCopiesNothing)
{
    App().m_geosynTult[0] = 55.0; // DESIGN set differs from its twin
    Driver d = Open();
    Cancel("IDD_START_DESIGN");
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(App().m_mode, MODE_DESIGN);
    EXPECT_TRUE(d.IsEnabled(CStart::kRunButton));
    // Again: the limit values again, still nothing copied.
    Cancel("IDD_START_DESIGN");
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_START_DESIGN", "IDD_START_DESIGN"}));
    EXPECT_NE(App().m_geosynTultAnl[0], 55.0);
    m_start->DestroyWindow();

    ResetAppForTesting();
    App().m_showLrfdNote = App().m_show2020Note = 0;
    App().m_designMethod = METHOD_AASHTO_2007;
    App().m_geosynTult[0] = 55.0;
    Driver a = Open();
    S().ClearRecord();
    Cancel("IDD_START_ANALYSIS_LRFD");
    a.Click(CStart::kAnalysisMode);
    EXPECT_EQ(App().m_mode, MODE_ANALYSIS);
    EXPECT_EQ(a.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_START_ANALYSIS_LRFD"}));
    EXPECT_NE(App().m_geosynTultAnl[0], 55.0);
    EXPECT_TRUE(a.IsVisible(CStart::kTrafficYes)); // simple wall, LRFD family
}

// A DESIGN run of 12 equally spaced geogrid layers, then ANALYSIS with
// "C&hange": the run's layout becomes the ANALYSIS layout.
TEST_F(ManagerTest, SwitchToAnalysisTakesTheLayoutOfTheLastDesignRun)
{
    CQzApp& a = App();
    a.m_mode = MODE_DESIGN;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingType = FACING_MODULAR_BLOCKS;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_layoutLayerCount = 12;
    a.m_designRunLengths = 1; // a DESIGN run found them
    for (int i = 0; i < 12; ++i) {
        a.m_layoutElevation[i] = 0.3 + 0.6 * i;
        a.m_layoutLength[i] = 4.2;
    }
    a.m_geosynTult[3] = 77.0;
    a.m_fullHeightToTmax[2] = 0.6;
    a.m_connCRsValue[4][4] = 0.33;
    Driver d = Open();
    S().ClearRecord();
    Change("IDD_WARNING_DESIGN_ANALYSIS");
    d.Click(CStart::kAnalysisMode);
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(d.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_TRUE(d.IsEnabled(CStart::kMethodNcma));
    ASSERT_EQ(a.m_geoLayerCountAnl, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(a.m_geoLayerElevationAnl[i], 0.3 + 0.6 * i) << i;
        EXPECT_EQ(a.m_geoLayerLengthAnl[i], 4.2) << i;
        EXPECT_EQ(a.m_geoLayerTypeAnl[i], 1) << i;
    }
    for (int i = 12; i < 100; ++i) {
        EXPECT_EQ(a.m_geoLayerElevationAnl[i], 100001.0) << i;
        EXPECT_EQ(a.m_geoLayerLengthAnl[i], 0.0) << i;
        EXPECT_EQ(a.m_geoLayerTypeAnl[i], 0) << i;
    }
    EXPECT_EQ(a.m_geosynTultAnl[3], 77.0);
    EXPECT_EQ(a.m_fullHeightToTmaxAnl[2], 0.6);
    EXPECT_EQ(a.m_connCRsValueAnl[4][4], 0.33);
    EXPECT_EQ(a.m_facingTypeAnl, FACING_MODULAR_BLOCKS);
}

TEST_F(ManagerTest, SwitchBeforeAnyDesignRunIsRefusedOnceThenAsksAndCancelKeepsEverything)
{
    CQzApp& a = App();
    a.m_mode = MODE_DESIGN;
    a.m_geosynTult[0] = 55.0;
    a.m_geoLayerCountAnl = 7;
    Driver d = Open();
    S().ClearRecord();
    Dismiss("IDD_WARNING_NO_LENGTHS");
    d.Click(CStart::kAnalysisMode);
    EXPECT_EQ(a.m_mode, MODE_DESIGN);
    EXPECT_EQ(d.IsChecked(CStart::kDesignMode), fw::BST_CHECKED);
    EXPECT_FALSE(d.IsEnabled(CStart::kMethodNcma));

    // The second press asks; Cancel keeps both sets and the mode.
    S().OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [](Driver& w) { w.Click(fw::IDCANCEL); });
    d.Click(CStart::kAnalysisMode);
    EXPECT_EQ(S().DialogNames(), (std::vector<std::string>{"IDD_WARNING_NO_LENGTHS", "IDD_WARNING_DESIGN_ANALYSIS"}));
    EXPECT_EQ(a.m_mode, MODE_DESIGN);
    EXPECT_EQ(d.IsChecked(CStart::kDesignMode), fw::BST_CHECKED);
    EXPECT_NE(a.m_geosynTultAnl[0], 55.0);
    EXPECT_EQ(a.m_geoLayerCountAnl, 7);
}

// After the refusal the second press may go on; with no DESIGN lengths the
// confirmed switch takes the input set but keeps the ANALYSIS layout and the
// back-to-back length: no length that no run produced is copied.
TEST_F(ManagerTest, ConfirmedSwitchWithoutDesignLengthsKeepsTheAnalysisLayout)
{
    CQzApp& a = App();
    a.m_mode = MODE_DESIGN;
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_geosynTult[0] = 55.0;
    a.m_b2bReinfLength = 6.5;
    a.m_geoLayerCountAnl = 2;
    a.m_geoLayerElevationAnl[0] = 0.4;
    a.m_geoLayerElevationAnl[1] = 1.2;
    a.m_geoLayerLengthAnl[0] = a.m_geoLayerLengthAnl[1] = 5.0;
    a.m_layoutLayerCount = 9;
    Driver d = Open();
    S().ClearRecord();
    Dismiss("IDD_WARNING_NO_LENGTHS");
    d.Click(CStart::kAnalysisMode);
    EXPECT_EQ(a.m_mode, MODE_DESIGN);
    EXPECT_EQ(a.m_layoutLength[0], 0.0); // no marker written into the results

    Change("IDD_WARNING_DESIGN_ANALYSIS");
    d.Click(CStart::kAnalysisMode);
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(a.m_geosynTultAnl[0], 55.0); // the input set is taken over
    EXPECT_EQ(a.m_geoLayerCountAnl, 2);
    EXPECT_EQ(a.m_geoLayerElevationAnl[1], 1.2);
    EXPECT_EQ(a.m_geoLayerLengthAnl[0], 5.0);
    EXPECT_EQ(a.m_b2bReinfLength, 6.5);
}

// An ANALYSIS layout of 8 metal layers switched to DESIGN.
TEST_F(ManagerTest, SwitchToDesignTakesTheAnalysisLayoutWithoutLengths)
{
    CQzApp& a = App();
    a.m_mode = MODE_ANALYSIS;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
    a.m_spacingOption = SPACING_EQUAL_SINGLE;
    a.m_metalLayerCountAnl = 8;
    for (int i = 0; i < 8; ++i) {
        a.m_metalLayerElevationAnl[i] = 0.4 + 0.75 * i;
        a.m_metalLayerShAnl[i] = 0.9;
        a.m_metalLayerTypeAnl[i] = 1 + i % 2;
        a.m_metalLayerLengthAnl[i] = 6.0;
    }
    for (int t = 0; t < 5; ++t) a.m_fullHeightToTmaxAnl[t] = 0.7 + 0.01 * t;
    a.m_metalTypeFyAnl[1][0] = 420.0;
    a.m_metalTypeAcAnl[1][0] = 250.0;
    const double acStrips = a.m_metalAcStrips;
    Driver d = Open();
    S().ClearRecord();
    Change("IDD_WARNING_ANALYSIS_DESIGN");
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(a.m_mode, MODE_DESIGN);
    EXPECT_EQ(d.IsChecked(CStart::kDesignMode), fw::BST_CHECKED);
    EXPECT_FALSE(d.IsEnabled(CStart::kMethodNcma));
    EXPECT_EQ(a.m_spacingOption, SPACING_MULTIPLE);
    ASSERT_EQ(a.m_metalLayerCount, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(a.m_metalLayerElevation[i], 0.4 + 0.75 * i) << i;
        EXPECT_EQ(a.m_metalLayerSh[i], 0.9) << i;
        EXPECT_EQ(a.m_metalLayerType[i], 1 + i % 2) << i;
    }
    for (int i = 8; i < 100; ++i) {
        EXPECT_EQ(a.m_metalLayerElevation[i], 100001.0) << i;
        EXPECT_EQ(a.m_metalLayerSh[i], 100001.0) << i;
        EXPECT_EQ(a.m_metalLayerType[i], -1) << i;
    }
    for (int t = 0; t < 5; ++t) EXPECT_EQ(a.m_fullHeightToTmax[t], 0.7 + 0.01 * t);
    EXPECT_EQ(a.m_metalFyStrips, 420.0);
    EXPECT_EQ(a.m_metalAcStrips, acStrips); // steel areas are not taken back
    EXPECT_EQ(a.m_facingType, FACING_SEGMENTAL_PANELS);
}

TEST_F(ManagerTest, BackToBackSwitchTakesTheDesignedLengthOfTheFirstLayer)
{
    CQzApp& a = App();
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BACK_TO_BACK;
    a.m_layoutLayerCount = 3;
    a.m_layoutLength[0] = 4.0;
    a.m_designRunLengths = 1;
    CWarningDesignAnalysis confirm;
    S().OnDialog("IDD_WARNING_DESIGN_ANALYSIS", [](Driver& w) { w.PressEnter(); });
    confirm.DoModal();
    EXPECT_EQ(confirm.m_cancelled, 0);
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(a.m_b2bReinfLength, 4.0);
}

TEST_F(ManagerTest, DesignWithNcmaIsRefusedWith290AndTheDatabaseWarningComesFirst)
{
    CQzApp& a = App();
    a.m_mode = MODE_ANALYSIS;
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_ncmaActive = 1;
    a.m_seismicFstarPercent = 100; // as choosing NCMA leaves it
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
    a.m_productDatabaseUsed = 1;
    Driver d = Open();
    S().ClearRecord();
    // "&RETURN" in the database warning ends it there.
    S().OnDialog("IDD_WARNING_DATABASE", [](Driver& w) { w.PressEscape(); });
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(d.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
    EXPECT_TRUE(Numbers().empty());

    a.m_productDatabaseUsed = 0;
    Answer(290);
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(Numbers(), (std::vector<int>{290}));
    EXPECT_EQ(a.m_mode, MODE_ANALYSIS);
    EXPECT_EQ(d.IsChecked(CStart::kAnalysisMode), fw::BST_CHECKED);
}

TEST_F(ManagerTest, DesignWithTheStiffnessMethodGoesOnWith2017AfterNote185)
{
    App().m_designMethod = METHOD_STIFFNESS_2020;
    DeriveFromChoices(App()); // as the method's click
    Driver d = Open();
    S().ClearRecord();
    Cancel("IDD_START_DESIGN_LRFD");
    Answer(185);
    d.Click(CStart::kDesignMode);
    EXPECT_EQ(Numbers(), (std::vector<int>{185}));
    EXPECT_EQ(App().m_mode, MODE_DESIGN);
    EXPECT_EQ(App().m_designMethod, METHOD_AASHTO_2017);
    EXPECT_EQ(d.IsChecked(CStart::kMethodAashto2017), fw::BST_CHECKED);
}

} // namespace
