// The load and resistance factor display (both variants) and the required
// facing resistance table.

#include "results/tables/CLRFD_Data.h"
#include "results/tables/CRequiredFacingResist.h"
#include "results/tables/ResultTables.h"

#include "state/CQzApp.h"
#include "framework/ui/DialogRegistry.h"
#include "results/tables/TableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using namespace lrfd_ids;

// Under this method pullout is read from the m_rfPulloutGeosyn pair even though the reinforcement
// is a metal strip, and the metal pair is left unset here so that a wrong choice of pair would
// show. The earth pressure row for earthquakes stays visible, unlike in the Method5 test below.
TEST(LoadFactors, MetalStripUnderMethod3)
{
    // The dialogs take their values from the shared theApp() object rather than from arguments, so
    // each test resets it first; resetting after the assignments would discard them.
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_reinforcementKind = REINF_METAL_STRIP;
    a.m_lfEvBearingStatic = 1.35;
    a.m_rfPulloutGeosynStatic = 0.9;
    a.m_rfPulloutGeosynSeismic = 1.2;
    a.m_rfTensionStripsStatic = 0.75;
    a.m_lfEhSeismic = 1.5;
    a.m_lfEqExternal = 1.0;
    CLRFD_Data dlg;
    WithScreen(dlg, "IDD_LRFD_DATA", [](fw::headless::Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "   Load and Resistance Data");
        for (int id : {kTensionLabel, kConnLabel, kPulloutKindLabel}) EXPECT_EQ(d.Text(id), "(Metal Strip)");
        EXPECT_EQ(d.Text(kPulloutLabel), "Resistance factor for reinforcement pullout :");
        EXPECT_EQ(d.Text(kPulloutStatic), "0.90"); // one pair for every kind under methods 3 and 4
        EXPECT_EQ(d.Text(kPulloutSeismic), "1.20");
        EXPECT_EQ(d.Text(kTensionStatic), "0.75");
        // The static load factor carries a leading "= " in its text while the seismic one below is
        // the bare number, so the comparison depends on the exact string.
        EXPECT_EQ(d.Text(kEvBearingStatic), "= 1.35");
        EXPECT_EQ(d.Text(kEqExternal), "1.00");
        EXPECT_TRUE(d.IsVisible(kEhSeismic));
        EXPECT_EQ(d.Text(kEhSeismic), "1.50");
    });
}

// The two static pullout factors differ on purpose: 0.9 for metal against 0.7 for geosynthetic.
// Reading "0.90" therefore proves that the metal pair was chosen for the metal mat.
TEST(LoadFactors, Method5HidesTheEarthquakeEarthPressureRowAndUsesTheMetalPullout)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_reinforcementKind = REINF_METAL_MAT;
    a.m_rfPulloutMetalStatic = 0.9;
    a.m_rfPulloutMetalSeismic = 1.2;
    a.m_rfPulloutGeosynStatic = 0.7;
    a.m_lfLsStatic = 1.75;
    CLRFD_Data dlg;
    WithScreen(dlg, "IDD_LRFD_DATA", [](fw::headless::Driver& d) {
        EXPECT_EQ(d.Text(kTensionLabel), "(Metal Mat)");
        EXPECT_EQ(d.Text(kPulloutStatic), "0.90");
        EXPECT_EQ(d.Text(kLsStatic), "= 1.75");
        // The ids of this row are consecutive, so the loop covers labels and values together. A
        // control added to the row has to stay inside First to Last to be checked here.
        for (int id = kEhSeismicRowFirst; id <= kEhSeismicRowLast; ++id) EXPECT_FALSE(d.IsVisible(id));
        EXPECT_FALSE(d.IsVisible(kEhSeismic));
    });
    // The app state is not reset between the two screens: the pullout factors set above are still
    // there, so the empty text comes from the method and not from missing values. A second dialog
    // object is used to pick up the changed method.
    a.m_designMethod = METHOD_AASHTO_2002; // no pullout pair outside the LRFD methods
    CLRFD_Data asd;
    WithScreen(asd, "IDD_LRFD_DATA", [](fw::headless::Driver& d) { EXPECT_EQ(d.Text(kPulloutStatic), ""); });
}

// The phi factors print with three decimals (0.85 gives "0.850") and the load factor for EVsf with
// two (1.2 gives "1.20"). Geogrid takes its pullout factor from the geosynthetic pair.
TEST(LoadFactors, StiffnessVariant)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    a.m_designMethod = METHOD_STIFFNESS_2020;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_phiSf = 0.85;
    a.m_phiFs = 1.0;
    a.m_gammaPEVsf = 1.2;
    a.m_rfPulloutGeosynStatic = 0.9;
    a.m_hideDialogIds = 1;
    CLRFD_Data_Stiff dlg;
    WithScreen(dlg, "IDD_LRFD_DATA_STIFF", [](fw::headless::Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Load and Resistance Data \u2013 Stiffness Method 2020");
        EXPECT_EQ(d.Text(kPhiSf), "0.850");
        EXPECT_EQ(d.Text(kPhiFs), "1.000");
        EXPECT_EQ(d.Text(kEvsf), "1.20");
        EXPECT_EQ(d.Text(kTensionLabel), "(Geogrid)");
        EXPECT_EQ(d.Text(kPulloutKindLabel), ""); // no label on the pullout row
        EXPECT_EQ(d.Text(kPulloutStatic), "0.90");
        EXPECT_FALSE(d.IsVisible(kEhSeismic));
        EXPECT_FALSE(d.IsVisible(2346));
    });
    // These helpers decide from the method alone which class is opened, so they need no dialog and
    // no app state.
    EXPECT_STREQ(results::tables::LoadFactorClass(METHOD_STIFFNESS_2020), "CLRFD_Data_Stiff");
    EXPECT_STREQ(results::tables::LoadFactorClass(METHOD_AASHTO_2017), "CLRFD_Data");
}

TEST(Registry, EveryScreenOpensByClassName)
{
    // Registration has to come first, because both the lookup by name and OpenDialog below depend
    // on it.
    RegisterResultTables();
    for (const char* name : {"CAnalysisLayoutTable", "CAnalysisLayoutTable_Stiff", "CDesignLayoutTable",
                             "CSoilLoadDisplay", "CSoilLoadDisplay_2020", "CLRFD_Data", "CLRFD_Data_Stiff",
                             "CRequiredFacingResist"})
        EXPECT_TRUE(fw::IsDialogRegistered(name)) << name;
    ResetAppForTesting();
    // The script is keyed by the dialog's resource name while OpenDialog takes the class name, so
    // this also checks that the two belong together. It must be set before the dialog opens, since
    // it supplies the click on OK that closes it and gives the return value.
    S().OnDialog("IDD_REQUIRED_FACING_RESIST", [](fw::headless::Driver& d) { d.Click(fw::IDOK); });
    EXPECT_EQ(fw::OpenDialog("CRequiredFacingResist"), fw::IDOK);
}

// Sliding per level: drive and resistance (kN/m) of the foundation
// interface and two layers; Fs sliding 1.5, seismic 75 % = 1.125.
void SlidingLevels(CQzApp& a)
{
    // Index 0 of the drive and resistance arrays is the foundation interface and layer n sits at
    // index n, whereas the elevations start with layer 1 at index 0. Two layers thus need three
    // force entries but two elevations. Required resistance is target x drive - resistance, cut
    // off at zero.
    a.m_designMethod = METHOD_AASHTO_2002;
    a.m_fsSliding = 1.5;
    a.m_seismicFsSlidingPercent = 75;
    a.m_seismicNotApplicable = 0;
    a.m_layoutLayerCount = 2;
    a.m_layoutElevation[0] = 0.4;
    a.m_layoutElevation[1] = 1.2;
    a.m_slidingDriveStatic[0] = 40.0;
    a.m_slidingResistStatic[0] = 50.0;  // 1.5 x 40 - 50 = 10
    a.m_slidingDriveSeismic[0] = 60.0;
    a.m_slidingResistSeismic[0] = 55.0; // 1.125 x 60 - 55 = 12.5
    a.m_slidingDriveStatic[1] = 30.0;
    a.m_slidingResistStatic[1] = 50.0;  // 45 - 50 < 0: 0.00
    a.m_slidingDriveSeismic[1] = 40.0;
    a.m_slidingResistSeismic[1] = 40.0; // 45 - 40 = 5
    // No seismic forces are set for the second layer; its row is expected to show 0.00 in the
    // seismic column after the reset.
    a.m_slidingDriveStatic[2] = 20.0;
    a.m_slidingResistStatic[2] = 10.0;  // 30 - 10 = 20
}

TEST(RequiredFacing, TitleRowsAndTargets)
{
    ResetAppForTesting();
    SlidingLevels(theApp());
    CRequiredFacingResist dlg;
    WithScreen(dlg, "IDD_REQUIRED_FACING_RESIST", [&](fw::headless::Driver& d) {
        EXPECT_EQ(d.Text(2502), "Target Fs static = 1.500");
        EXPECT_EQ(d.Text(2503), "Target Fs seismic = 1.125");
        // Grid cells are addressed column first, then row, but RowTexts takes the row and then the
        // first and last column. The six header rows run from -1000 to -995: two for the title,
        // two for the group heading, one for Static/Seismic and one for units.
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.ColHeaderRows(), 6);
        EXPECT_EQ(g.CellText(1, -1000),
                  "Required Facing Resistance at Foundation Interface,\nStatic Rf_r = 10.00   Seismic Rf_r = 12.50 [kN/m]");
        EXPECT_TRUE(HasSpan(g, 1, -1000, 3, 2));
        EXPECT_TRUE(HasSpan(g, 0, -998, 1, 4));
        EXPECT_TRUE(HasSpan(g, 2, -998, 2, 2));
        EXPECT_EQ(RowTexts(g, -996, 2, 3), (Row{"Static", "Seismic"}));
        EXPECT_EQ(RowTexts(g, -995, 1, 3), (Row{"[m]", "[kN/m]", "[kN/m]"}));
        // Body rows are layers only, as the interface result is in the title. Row 1 shows 45 - 50
        // cut to 0.00 and 45 - 40 = 5.00.
        EXPECT_EQ(RowTexts(g, 1, 1, 3), (Row{"0.40", "0.00", "5.00"}));
        EXPECT_EQ(RowTexts(g, 2, 1, 3), (Row{"1.20", "20.00", "0.00"}));
        EXPECT_EQ(g.MaxRows(), 2);
    });
}

TEST(RequiredFacing, ImperialStaticOnlyAndCdr)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    SlidingLevels(a);
    // These settings override what SlidingLevels wrote, so they must follow the call. The Fs of
    // 1.5 stays in place: were it used instead of the CDR of 1.0, layer 2 would give 30 - 10 = 20
    // kN/m, about 1370 lb/ft.
    a.m_unitSystem = UNITS_IMPERIAL;
    a.m_seismicNotApplicable = 1;
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_cdrSliding = 1.0; // 40 - 50 < 0 at the interface; layer 2: 20 - 10 = 10 kN/m = 685.19 lb/ft
    CRequiredFacingResist dlg;
    WithScreen(dlg, "IDD_REQUIRED_FACING_RESIST", [&](fw::headless::Driver& d) {
        EXPECT_EQ(d.Text(2502), "Target CDR static = 1.000");
        EXPECT_FALSE(d.IsVisible(2503));
        const fw::Grid& g = dlg.Sheet().Grid();
        EXPECT_EQ(g.CellText(1, -1000), "Required Facing Resistance at Foundation Interface,\nStatic Rf_r = 0.00 [lb/ft]");
        // The seismic column keeps its unit label in a static-only project; only the values in it
        // turn into "N/A", and the title drops its seismic part.
        EXPECT_EQ(RowTexts(g, -995, 1, 3), (Row{"[ft]", "[lb/ft]", "[lb/ft]"}));
        // 1.2 m = 3.94 ft
        EXPECT_EQ(RowTexts(g, 2, 1, 3), (Row{"3.94", "685.19", "N/A"}));
    });
}

} // namespace
