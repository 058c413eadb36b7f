// The repairs of stored values when the program manager opens, at the
// boundaries of their conditions: what is out of range is brought back,
// what is in range (the boundary included where the rule says so) stays.

#include "ManagerFixture.h"

#include "manager/StartRules.h"
#include "projectfile/ProjectFile.h"

#include <functional>
#include <string_view>

using namespace kolv::test;
using fw::headless::Driver;

namespace {

// The text of the note at Open, "" when none came.
std::string NoteText()
{
    for (const fw::headless::Shown& s : fw::headless::Session::Current()->Record())
        if (s.number == 2008) return s.text;
    return "";
}

struct RepairCase {
    const char* name;
    std::function<void(CQzApp&)> set;
    std::function<void(const CQzApp&)> check;
};

TEST_F(ManagerTest, RepairsActOnlyOutsideTheirRanges)
{
    const RepairCase cases[] = {
        {"R2 both below 0.0001", [](CQzApp& a) { a.m_pga2020 = 0.0; a.m_fpga2020 = 0.00009; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_pga2020, 0.1); EXPECT_EQ(a.m_fpga2020, 1.0); }},
        {"R2 one of them set", [](CQzApp& a) { a.m_pga2020 = 0.0; a.m_fpga2020 = 0.5; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_pga2020, 0.0); EXPECT_EQ(a.m_fpga2020, 0.5); }},
        {"R3", [](CQzApp& a) { a.m_pga2008 = 0.0; a.m_fpga2008 = 0.0; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_pga2008, 0.1); EXPECT_EQ(a.m_fpga2008, 1.0); }},
        {"R4 R5 above 99", [](CQzApp& a) { a.m_lfLsSeismic = 99.5; a.m_lfEsSeismic = 99.0; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_lfLsSeismic, 1.0);
             EXPECT_EQ(a.m_lfEsSeismic, 99.0);
             const std::string note = NoteText();
             EXPECT_NE(note.find("Load factor for live load surcharge, LS: Seismic (dialog \"Load and Resistance "
                                 "Factors -- EXTERNAL STABILITY\"):  99.5  -->  1"),
                       std::string::npos)
                 << note;
             EXPECT_EQ(note.find("ES: Seismic"), std::string::npos) << note;
         }},
        {"R7 F* above 1 in both sets", [](CQzApp& a) { a.m_geosynFStarCoef[2] = 1.2; a.m_geosynFStarCoefAnl[4] = 1.2; a.m_geosynFStarCoef[0] = 1.0; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_geosynFStarCoef[2], 1.0);
             EXPECT_EQ(a.m_geosynFStarCoefAnl[4], 1.0);
             EXPECT_EQ(a.m_geosynFStarCoef[0], 1.0);
         }},
        {"R8 Ci at most 0", [](CQzApp& a) { a.m_strapFStarCi[3][2] = 0.0; a.m_strapFStarCi[1][1] = 0.01; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_strapFStarCi[3][2], 1.0); EXPECT_EQ(a.m_strapFStarCi[1][1], 0.01); }},
        {"R9", [](CQzApp& a) { a.m_steelStripSurface = 2; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_steelStripSurface, STEEL_STRIP_RIBBED); }},
        {"R10 depths above 99.9", [](CQzApp& a) { a.m_strapDepthZ[1][0] = 100.0; a.m_strapDepthZ[1][1] = 99.95; a.m_strapDepthZ[2][0] = 99.9; },
         [](const CQzApp& a) {
             EXPECT_DOUBLE_EQ(a.m_strapDepthZ[1][0], 0.914399970739201); // 3 ft
             EXPECT_DOUBLE_EQ(a.m_strapDepthZ[1][1], 2.285999926848002); // 7.5 ft
             EXPECT_EQ(a.m_strapDepthZ[2][0], 99.9);
         }},
        {"R11 R12 R13", [](CQzApp& a) { a.m_gammaImpact = 0; a.m_gammaAbutmentFill = 0.001; a.m_gammaReinforced = 19.5; a.m_phiAbutmentFill = 0.0002; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_gammaImpact, 1.35);
             EXPECT_EQ(a.m_gammaAbutmentFill, 19.5);
             EXPECT_EQ(a.m_phiAbutmentFill, 0.0002);
         }},
        {"R14 both at 100", [](CQzApp& a) { a.m_abutDSw = 100; a.m_abutEf = 100; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutDSw, 1.0); EXPECT_EQ(a.m_abutEf, 0.1); }},
        {"R14 one below", [](CQzApp& a) { a.m_abutDSw = 100; a.m_abutEf = 99.99; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_abutDSw, 100); }},
        {"R15 R16", [](CQzApp& a) { a.m_runDepthOffset = 99.99; a.m_rfPulloutMetalStatic = 0.0009; a.m_rfPulloutMetalSeismic = 7; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_runDepthOffset, 0.0);
             EXPECT_EQ(a.m_rfPulloutMetalStatic, 1.0);
             EXPECT_EQ(a.m_rfPulloutMetalSeismic, 1.0);
         }},
        {"R17 ten of fourteen unset", [](CQzApp& a) {
             for (int i = 0; i < 7; ++i) a.m_barrierResistFactors[i] = 100;
             for (int i = 0; i < 3; ++i) a.m_flexPostResistFactors[i] = 150;
         },
         [](const CQzApp& a) { EXPECT_EQ(a.m_barrierResistFactors[6], 100); EXPECT_EQ(a.m_flexPostResistFactors[0], 150); }},
        {"R17 eleven of fourteen unset", [](CQzApp& a) {
             for (int i = 0; i < 7; ++i) a.m_barrierResistFactors[i] = 100;
             for (int i = 0; i < 4; ++i) a.m_flexPostResistFactors[i] = 150;
         },
         [](const CQzApp& a) {
             const double d[7] = {1.2, 0.85, 1.0, 1.2, 0.85, 1.0, 1.0};
             for (int i = 0; i < 7; ++i) {
                 EXPECT_EQ(a.m_barrierResistFactors[i], d[i]);
                 EXPECT_EQ(a.m_flexPostResistFactors[i], d[i]);
             }
         }},
        {"R18", [](CQzApp& a) { a.m_moWedgeMaxD = 0.0001; }, [](const CQzApp& a) { EXPECT_EQ(a.m_moWedgeMaxD, 1.0); }},
        {"R19 modified Demo 82 becomes Bishop", [](CQzApp& a) { a.m_globalMethod = GLOBAL_METHOD_DEMO82_MODIFIED; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_globalMethod, GLOBAL_METHOD_BISHOP); }},
        {"R19 Demo 82 stays", [](CQzApp& a) { a.m_globalMethod = GLOBAL_METHOD_DEMO82; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_globalMethod, GLOBAL_METHOD_DEMO82); }},
        {"R20 below 25 and above 200", [](CQzApp& a) { a.m_allowDisplacementFhwa = 250; a.m_allowDisplacementAashto = 24.9; a.m_allowDisplacement2007 = 25; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_allowDisplacementFhwa, 100);
             EXPECT_EQ(a.m_allowDisplacementAashto, 100);
             EXPECT_EQ(a.m_allowDisplacement2007, 25);
         }},
        {"R20 200 stays", [](CQzApp& a) { a.m_allowDisplacementFhwa = 200; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_allowDisplacementFhwa, 200); }},
        {"R21 R22", [](CQzApp& a) { a.m_connSeismicRsPercent = 0; a.m_lfEsStatic = 0; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_connSeismicRsPercent, 80); EXPECT_EQ(a.m_lfEsStatic, 1.5); }},
        {"R24 R25 R26", [](CQzApp& a) { a.m_allowDisplacement2020 = 0.01; a.m_allowDisplacement2008 = 0.01; a.m_gammaWater = 0.00001; },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_allowDisplacement2020, 25.4); // at most 0.01
             EXPECT_EQ(a.m_allowDisplacement2008, 0.01); // below 0.01 only
             EXPECT_EQ(a.m_gammaWater, 9.81);
         }},
        {"R27 AASHTO 98 with the CRult/CRcr connection opens as 2002", [](CQzApp& a) { a.m_useConnectionCRultCRcr = 1; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_designMethod, METHOD_AASHTO_2002); }},
        {"R28 R29 presets", [](CQzApp& a) { a.m_waterInRun = 1; a.m_designMethod = METHOD_AASHTO_2017; DeriveFromChoices(a); a.m_lfEqExternal = 0.5; a.m_lfEhSeismic = 1.5; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_waterInRun, 0); EXPECT_EQ(a.m_lfEqExternal, 1.0); EXPECT_EQ(a.m_lfEhSeismic, 1.0); }},
        {"R30", [](CQzApp& a) { a.m_typeTlot[1] = 0.001; a.m_typeTlot[2] = 0.0011; },
         [](const CQzApp& a) { EXPECT_EQ(a.m_typeTlot[1], 1000); EXPECT_EQ(a.m_typeTlot[2], 0.0011); }},
        {"R31 Coherent Gravity option B with metal", [](CQzApp& a) {
             a.m_designMethod = METHOD_AASHTO_2017; // the one method that offers option B
             a.m_internalMethod = INTERNAL_COHERENT_GRAVITY; a.m_cgmOption = CGM_OPTION_B;
             a.m_reinforcementKind = REINF_METAL_STRIP; a.m_lfEqInternal = 0.7; a.m_lfEvInternal = 1.35;
         },
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_lfEqInternal, 1.0);
             EXPECT_EQ(a.m_lfEvBearingSeismic, 1.0);
             EXPECT_EQ(a.m_lfEvBearingStatic, 1.35);
         }},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAppForTesting();
        App().m_showLrfdNote = App().m_show2020Note = 0;
        c.set(App());
        // The factors option B takes are derived at Open, and named there;
        // so is a seismic surcharge factor that the factors' dialog refuses.
        const bool named = std::string_view(c.name).starts_with("R31") || std::string_view(c.name).starts_with("R4");
        S().ClearRecord();
        if (named) Answer(2008);
        Open();
        if (named) {
            EXPECT_EQ(Numbers(), (std::vector<int>{2008}));
        }
        c.check(App());
        m_start->DestroyWindow();
    }
}

TEST_F(ManagerTest, R1NcmaStoredAsAashto98OpensAsNcma)
{
    App().m_ncmaActive = 1;
    App().m_designMethod = METHOD_AASHTO_98;
    CStart start(App()); // R1 runs at construction, before any window
    EXPECT_EQ(App().m_designMethod, METHOD_NCMA_1997);
    EXPECT_EQ(start.m_methodChoice, METHOD_NCMA_1997);
}

// The buttons never leave the stiffness method in DESIGN mode (DESIGN turns
// it into AASHTO 2017-2020, the stiffness button in DESIGN is refused); a
// file saved so opens as the DESIGN button leaves it. In ANALYSIS the
// method stays.
TEST_F(ManagerTest, StiffnessMethodSavedInDesignModeOpensAsAashto2017)
{
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        ResetAppForTesting();
        App().m_showLrfdNote = App().m_show2020Note = 0;
        App().m_mode = mode;
        App().m_designMethod = METHOD_STIFFNESS_2020;
        DeriveFromChoices(App()); // as the method's click
        const std::string bytes = kolv::file::WriteProjectBytes(App());
        ResetAppForTesting();
        ASSERT_TRUE(kolv::file::LoadProjectBytes(App(), bytes).ok());
        ASSERT_EQ(App().m_designMethod, METHOD_STIFFNESS_2020);
        Open();
        const int expected = mode == MODE_DESIGN ? METHOD_AASHTO_2017 : METHOD_STIFFNESS_2020;
        EXPECT_EQ(App().m_designMethod, expected) << mode;
        EXPECT_EQ(m_start->m_methodChoice, expected) << mode;
        m_start->DestroyWindow();
    }
}

// Kr/Ka profiles of a file older than version 20 come from integer steps,
// once; a file of version 20 or later and a new project keep their values.
TEST_F(ManagerTest, LegacyKrKaStepsAreRebuiltOnceAfterLoadingAnOldFile)
{
    App().m_documentPath = "/projects/old wall.ZIRk";
    App().m_fileVersionRead = 19;
    App().m_mode = MODE_DESIGN;
    for (int i = 0; i < 7; ++i) {
        App().m_krKaStepsGeo[i] = 10;       // 0.5 + 0.05 x 10 = 1.0
        App().m_krKaStepsGeoAnl[i] = 20;    // the ANALYSIS steps: not read in DESIGN
        App().m_krKaStepsMetalStrip[i] = 24 - i; // 1.7, 1.65, ... 1.4
        App().m_krKaGeosynthetic[i] = 3.0;
    }
    App().m_krKaStepsMetalGrid[6] = 14; // 0.5 + 0.7 = 1.2
    Open();
    for (int i = 0; i < 7; ++i) {
        EXPECT_DOUBLE_EQ(App().m_krKaGeosynthetic[i], 1.0) << i;
        EXPECT_DOUBLE_EQ(App().m_krKaMetalStrip[i], 0.5 + 0.05 * (24 - i)) << i;
    }
    EXPECT_DOUBLE_EQ(App().m_krKaMetalGrid[6], 1.2);

    // The user edits a profile; a new window of the same project keeps it.
    App().m_krKaGeosynthetic[0] = 1.25;
    ASSERT_TRUE(m_start->Reopen(nullptr));
    EXPECT_EQ(App().m_krKaGeosynthetic[0], 1.25);
}

TEST_F(ManagerTest, KrKaProfilesOfANewFileOrANewProjectAreKept)
{
    for (int version : {0, 20, 23}) {
        ResetAppForTesting();
        App().m_showLrfdNote = App().m_show2020Note = 0;
        if (version) {
            App().m_documentPath = "/projects/wall.ZIRk";
            App().m_fileVersionRead = version;
        }
        App().m_krKaStepsGeo[0] = 30;
        App().m_krKaStepsGeoAnl[0] = 30;
        App().m_krKaGeosynthetic[0] = 1.4; // edited, steps differ
        Open();
        EXPECT_EQ(App().m_krKaGeosynthetic[0], 1.4) << version;
        m_start->DestroyWindow();
    }
}

// A project saved with the withdrawn allowable-strength input comes up
// with no mode after Note 2005, shown once: the flags are cleared.
TEST_F(ManagerTest, AllowableStrengthInputShowsNote2005OnceAndClearsTheMode)
{
    App().m_mode = MODE_DESIGN;
    App().m_allowableStrengthInput = 1;
    Answer(2005);
    Driver d = Open();
    EXPECT_EQ(Numbers(), (std::vector<int>{2005}));
    EXPECT_EQ(App().m_mode, MODE_NONE);
    EXPECT_EQ(App().m_allowableStrengthInput, 0);
    EXPECT_EQ(App().m_allowableStrengthInputAnl, 0);
    EXPECT_EQ(App().m_allowableStrengthInputAny, 0);
    EXPECT_EQ(d.IsChecked(CStart::kDesignMode), fw::BST_UNCHECKED);
    EXPECT_FALSE(d.IsEnabled(CStart::kRunButton));

    S().ClearRecord();
    ASSERT_TRUE(m_start->Reopen(nullptr));
    EXPECT_TRUE(Numbers().empty());

    // The ANALYSIS flag counts only in ANALYSIS mode; it is forgotten all
    // the same, as Open is where the program forgets it (the navigator
    // once did, as it opened, unmarked).
    m_start->DestroyWindow();
    App().m_mode = MODE_DESIGN;
    App().m_allowableStrengthInputAnl = 1;
    Open();
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(App().m_mode, MODE_DESIGN);
    EXPECT_EQ(App().m_allowableStrengthInputAnl, 0);
}

} // namespace
