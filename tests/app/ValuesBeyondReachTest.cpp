// A value the run, the pictures or the prints use that no dialog lets the
// user change (a batter, backslope or rise the structure's dialog shows
// greyed, an abutment's d or ef that the dialogs derive, the unit weight of
// water, which no dialog shows) may hold, in a file written by hand or by
// an older version, what no dialog would show; a value the user can reach
// may hold what its dialog would refuse. The project opens with a note
// that names it and what it becomes, and the run computes the wall the
// dialogs show: the results are those of the same sample holding that
// value from the start, the first run after opening as the second. A value
// that code sets after the project opened is caught the same way when a
// run starts.

#include "SampleSession.h"

#include "framework/ui/Backend.h"
#include "framework/ui/Control.h"
#include "input/loads/CStriploadBridge.h"
#include "messages/CPolicingLarge.h"
#include "projectfile/ProjectFieldPlaces.h"
#include "structures/CAbutmGeometry.h"
#include "structures/CBackToBack.h"
#include "structures/CBridgeAbutm.h"
#include "structures/CSuperImpos.h"
#include "structures/CTrapezoidal.h"
#include "projectfile/ProjectFile.h"
#include "state/Codes.h"

#include <algorithm>
#include <functional>

namespace {

using kolv::test::S;

struct ReachCase {
    const char* sample;
    const char* what;
    std::function<void(CQzApp&)> stored; // as the file holds it
    std::function<void(CQzApp&)> shown;  // as the dialogs would hold it
    const char* line;                    // the note's line for the value; null: no note
};

class ValuesBeyondReach : public kolv::test::RunSession {
protected:
    // The sample with one change, saved under the folder of the test; no
    // sample: a new project.
    std::string Write(const ReachCase& c, const std::function<void(CQzApp&)>& change, const char* suffix)
    {
        return kolv::test::SaveChangedSample(c.sample, change, m_folder, suffix);
    }
    // Runs the open project to its results screen; the state it ends with.
    std::unique_ptr<CQzApp> RunToResults()
    {
        m_screens.clear();
        Run();
        EXPECT_EQ(m_screens.size(), 1u) << "the run reached its results screen";
        return std::make_unique<CQzApp>(theApp());
    }
};

TEST_F(ValuesBeyondReach, OpenNamesTheValueAndTheRunComputesTheWallTheDialogsShow)
{
    const auto bf_plus_cf = [](CQzApp& a) { a.m_abutD = a.m_abutBf + a.m_abutCf; };
    const auto water = [](double gamma) {
        return [gamma](CQzApp& a) {
            // Water the soil data lets affect the bearing: the navigator's
            // OK refuses water beside "does not affect" (No.4003).
            a.m_foundationWaterOption = 0;
            a.m_waterExists = 1;
            a.m_waterHw1 = 0.5;
            a.m_waterHw2 = 1.0;
            a.m_gammaWater = gamma;
        };
    };
    const ReachCase cases[] = {
        // Bearing CDR 1.7e-7 (4.04 with the batter shown), without a word.
        {"back_to_back.ZIRk", "batter -1000", [](CQzApp& a) { a.m_b2bBatter = -1000.0; },
         [](CQzApp& a) { a.m_b2bBatter = 0.0; },
         "Batter (dialog \"  BACK TO BACK  -  Geometry / Surcharge\"):  -1000°  -->  0°"},
        {"back_to_back.ZIRk", "backslope rise -1000 m", [](CQzApp& a) { a.m_b2bBackslopeRise = -1000.0; },
         [](CQzApp& a) { a.m_b2bBackslopeRise = 0.0; },
         "Backslope rise, S (dialog \"  BACK TO BACK  -  Geometry / Surcharge\"):  -1000 m  -->  0 m"},
        // Greyed at 40 with every picture level, the run took it: bearing
        // 4.04 -> 2.53, sliding 2.393 -> 1.717.
        {"back_to_back.ZIRk", "backslope 40 degrees, rise 2 m",
         [](CQzApp& a) { a.m_phiRetained = 30.0; a.m_b2bBackslope = 40.0; a.m_b2bBackslopeRise = 2.0; },
         [](CQzApp& a) { a.m_phiRetained = 30.0; a.m_b2bBackslope = 0.0; a.m_b2bBackslopeRise = 0.0; },
         "Backslope (dialog \"  BACK TO BACK  -  Geometry / Surcharge\"):  40°  -->  0°"},
        // Bearing CDR 40.08 (4.65), without a word.
        {"trapezoidal.ZIRk", "batter -1000", [](CQzApp& a) { a.m_trapBatter = -1000.0; },
         [](CQzApp& a) { a.m_trapBatter = 0.0; },
         "Batter (dialog \"  TRAPEZOIDAL  WALL  -  Geometry / Surcharge\"):  -1000°  -->  0°"},
        // Printed as the elevation of zone 3 and drawn open; the run ignored it.
        {"trapezoidal.ZIRk", "bottom of cluster 3 at 2.5 m", [](CQzApp& a) { a.m_trapClusterBottom[2] = 2.5; },
         [](CQzApp& a) { a.m_trapClusterBottom[2] = 0.0; },
         "bottom height of cluster #3 (dialog \"  TRAPEZOIDAL  WALL  -  Geometry / Surcharge\"):  2.5 m  -->  "
         "0 m"},
        // The run refused it with Error No.401, which no dialog could mend.
        {"superimposed.ZIRk", "batter -1000", [](CQzApp& a) { a.m_superBatter = -1000.0; },
         [](CQzApp& a) { a.m_superBatter = 0.0; },
         "Batter (dialog \"  SUPER  IMPOSED  WALL -  Geometry / Surcharge\"):  -1000°  -->  0°"},
        // The wall window drew a wall of 30 m; H1 + H2 = 4.5 m.
        {"superimposed.ZIRk", "total height 30 m", [](CQzApp& a) { a.m_superHTotal = 30.0; },
         [](CQzApp&) {},
         "H = Total height = H1 + H2 + S2 * (dialog \"  SUPER  IMPOSED  WALL -  Geometry / Surcharge\"):  30 m  "
         "-->  4.5 m"},
        // DESIGN stopped: "L that satisfies the prescribed Fs for bearing
        // capacity could NOT be obtained". d = 1.25 + 0.2 = 1.45 m.
        {"bridge_abutment.ZIRk", "d -1000 m", [](CQzApp& a) { a.m_abutD = -1000.0; }, bf_plus_cf,
         "bf + cf = Distance from back face of wall, d (dialog \" Bridge abutment geometry\"):  -1000 m  -->  "
         "1.45 m"},
        {"bridge_abutment.ZIRk", "load distance 3 m", [](CQzApp& a) { a.m_abutLoadDistance = 3.0; },
         [](CQzApp&) {},
         "Distance from back face of wall ( in the middle of bearing plate ) (dialog \" Bridge abutment, vertical "
         "load  --   P v\"):  3 m  -->  1 m"},
        // Drawn in the terrain window, not used by the run.
        {"bridge_abutment.ZIRk", "batter 10, backslope 20, rise 2 m",
         [](CQzApp& a) { a.m_abutBatter = 10.0; a.m_abutBackslope = 20.0; a.m_abutBackslopeRise = 2.0; },
         [](CQzApp&) {},
         "Backslope (dialog \" BRIDGE ABUTMENTS - Geometry / Surcharge\"):  20°  -->  0°"},
        // No dialog shows it; the run ended with "Computations terminated".
        {"geogrid_wall.ZIRk", "unit weight of water 62.4", water(62.4), water(9.81),
         "the unit weight of water:  62.4 kN/m³  -->  9.81 kN/m³"},
        // The straps' experimental F* profile: the dialog shows the depths of
        // types #2 to #5 greyed, following type #1's (3 and 7.5 ft), and the
        // printed report prints type #1's for every type.
        {"geotextile_wall.ZIRk", "depths of type #3 0.5 and 2 m",
         [](CQzApp& a) {
             a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL;
             a.m_strapDepthZ[2][0] = 0.5;
             a.m_strapDepthZ[2][1] = 2.0;
         },
         [](CQzApp& a) { a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL; }, "Z1 of strap type #3 (dialog \"Polyester Straps-reinforced soil interaction parameters (TAVo)\"):  0.5 m  "
         "-->  0.9144 m\n    Z2 of strap type #3 (dialog \"Polyester Straps-reinforced soil interaction parameters "
         "(TAVo)\"):  2 m  -->  2.286 m"},
        // A value the dialog refuses: the bearing came out -168.52.
        {"geotextile_wall.ZIRk", "c of the foundation -1000 kPa", [](CQzApp& a) { a.m_cFoundation = -1000.0; },
         [](CQzApp& a) { a.m_cFoundation = 0.0; },
         "Cohesion of the foundation soil (dialog \"Soil properties\"):  -1000 kPa  -->  0 kPa  (the dialog "
         "takes 0 to 100000 kPa)"},
        // Choices that follow from others, which only opening the navigator
        // or a dialog put right, unmarked: the Stiffness Method takes no
        // water (the navigator greys WATER); the run took it.
        {"seismic_stiffness.ZIRk", "water", water(9.81), [water](CQzApp& a) { water(9.81)(a); a.m_waterExists = 0; },
         "Hydrostatic water pressure EXISTS (dialog \"Hydrostatic Water Pressure\"):  \"checked\"  -->  \"not checked\""},
        // Option B of the Coherent Gravity Method is one of AASHTO 2017-2020,
        // and its factors with it.
        {"steel_strip_wall_imperial.ZIRk", "Coherent Gravity, option B",
         [](CQzApp& a) { a.m_internalMethod = INTERNAL_COHERENT_GRAVITY; a.m_cgmOption = CGM_OPTION_B; },
         [](CQzApp& a) { a.m_internalMethod = INTERNAL_COHERENT_GRAVITY; a.m_cgmOption = CGM_OPTION_A; },
         "Selected Option: A/B (dialog \"PROGRAM MANAGER\"):  \"Selected Option B\"  -->  \"Selected Option A\""},
        // The straps' experimental F* make the interaction values the user's.
        {"seismic_aashto_2017.ZIRk", "straps, default interaction values",
         [](CQzApp& a) {
             a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL;
             a.m_interactionValueSource = INTERACTION_DEFAULT_VALUES;
         },
         [](CQzApp& a) {
             a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL;
             a.m_interactionValueSource = INTERACTION_USER_VALUES;
         },
         "default, specified or experimental values (dialog \"Reinforcement-reinforced soil interaction parameters "
         "-- Design\"):  \"Default values for the above variables are automatically assigned\"  -->  \"User "
         "prescribed values for the above variables\""},
        // Seismic surcharge factors above 99, which older versions left
        // unset, open as 1.0: gamma LS-EQ 150 (a slip for 1.50) and gamma
        // ES-EQ 100, which the dialog refuses.
        {"seismic_aashto_2017.ZIRk", "seismic LS 150, ES 100",
         [](CQzApp& a) {
             a.m_lfLsSeismic = 150.0;
             a.m_lfEsSeismic = 100.0;
         },
         [](CQzApp& a) {
             a.m_lfLsSeismic = 1.0;
             a.m_lfEsSeismic = 1.0;
         },
         "Load factor for live load surcharge, LS: Seismic (dialog \"Load and Resistance Factors -- EXTERNAL "
         "STABILITY\"):  150  -->  1\n    Load factor for dead load surcharge, ES: Seismic (dialog \"Load and "
         "Resistance Factors -- EXTERNAL STABILITY\"):  100  -->  1"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips; the messages are counted
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ", " << c.what);
        const std::string stored = Write(c, c.stored, "stored_");
        const std::string shown = Write(c, c.shown, "shown_");

        // The wall as its dialogs show it opens and runs without a word.
        S().ClearRecord();
        OpenFromMenu(shown);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_TRUE(NumbersShown().empty());
        EXPECT_FALSE(m_app->Document()->IsModified());
        const auto openedShown = std::make_unique<CQzApp>(theApp());
        S().ClearRecord();
        const std::unique_ptr<CQzApp> expected = RunToResults();
        EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
        Close();

        // The file's value: named once, when the project opens.
        S().ClearRecord();
        if (c.line) S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
        OpenFromMenu(stored);
        ASSERT_NE(m_app->Document(), nullptr);
        if (c.line) {
            EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
            const auto note = std::find_if(S().Record().begin(), S().Record().end(),
                                           [](const fw::headless::Shown& s) { return s.number == 2008; });
            if (note != S().Record().end()) {
                EXPECT_EQ(note->caption, CPolicingLarge::CaptionForKind(CPolicingLarge::KIND_NOTE));
                EXPECT_NE(note->text.find(c.line), std::string::npos) << note->text;
            }
        } else {
            EXPECT_TRUE(NumbersShown().empty());
        }
        // Opening brought the value back and changed nothing else; the
        // project differs from its file, and closing would ask to save it.
        EXPECT_EQ(kolv::test::StoredDifferences(*openedShown, theApp()), "");
        EXPECT_TRUE(m_app->Document()->IsModified());

        S().ClearRecord();
        const std::unique_ptr<CQzApp> ran = RunToResults();
        EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
        EXPECT_EQ(kolv::test::StoredDifferences(*expected, *ran), "");
        // The second run computes what the first did.
        const std::unique_ptr<CQzApp> again = RunToResults();
        EXPECT_TRUE(S().Record().empty()) << S().Record().front().text;
        EXPECT_EQ(kolv::test::StoredDifferences(*ran, *again), "");
        Close();
    }
}

// Code that sets such a value after the project opened (no file, no
// note at opening): the run names it before it computes, and computes the
// wall the dialog shows instead of refusing with a message no dialog can
// answer.
TEST_F(ValuesBeyondReach, RunNamesAValueSetAfterOpeningAndComputesWithoutIt)
{
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true); // the method's tips; the messages are counted
    S().ClearRecord();
    OpenFromMenu(kolv::test::ExamplesFolder() + "superimposed.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    ASSERT_TRUE(NumbersShown().empty());
    S().ClearRecord();
    theApp().m_superBatter = 25.0;
    S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
    m_screens.clear();
    Run();
    EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
    EXPECT_EQ(m_screens, std::vector<std::string>{CStartRun::kDesignResults});
    EXPECT_EQ(theApp().m_superBatter, 0.0);
    EXPECT_EQ(theApp().m_runBatter, 0.0);
    Close();
}

} // namespace

namespace {

// A value the user can reach that its dialog would refuse: the dialog's
// own range holds what the file brings. Each row sets one value in a
// sample; opening names the field in the dialog the project opens for it,
// with the value, what it becomes (the nearest end of the range) and the
// range, in the project's units.
struct RangeCase {
    const char* sample;
    std::function<void(CQzApp&)> set;
    const char* line; // the note's line; "" when nothing is named
    std::function<void(const CQzApp&)> check;
};

TEST_F(ValuesBeyondReach, OpenHoldsEachValueToTheRangeOfItsDialog)
{
    const RangeCase cases[] = {
        {"geotextile_wall.ZIRk", [](CQzApp& a) { a.m_phiReinforced = 80.0; },
         "Friction angle of the reinforced soil (dialog \"Soil properties\"):  80°  -->  55°  (the dialog takes 20 "
         "to 55°)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_phiReinforced, 55.0); }},
        {"trapezoidal.ZIRk", [](CQzApp& a) { a.m_trapBackslopeRise = 150.0; },
         "Backslope rise, S (dialog \"  TRAPEZOIDAL  WALL  -  Geometry / Surcharge\"):  150 m  -->  100 m  (the "
         "dialog takes 0 to 100 m)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_trapBackslopeRise, 100.0); }},
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_hasIsolatedLoad = 1; a.m_isoB[1] = -2.0; },
         "Width, b of isolated load #2 (dialog \"  Isolated Load -- P v '\"):  -2 m  -->  0.0001 m  (the dialog "
         "takes 0.0001 to 100000 m)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_isoB[1], 0.0001); }},
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_hasHorizontalLoad = 1; a.m_horizLb[0] = 0.0; },
         "Horizontal distance, Lb of horizontal load #1 (dialog \"  Horizontal Load -- P h\"):  0 m  -->  0.004 m  "
         "(the dialog takes 0.004 to 10000 m)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_horizLb[0], 0.004); }},
        // The bridge abutment's soil dialog, not the simple wall's.
        {"bridge_abutment.ZIRk", [](CQzApp& a) { a.m_phiAbutmentFill = 60.0; },
         "Friction angle of the soil retained by the spread footing (dialog \"Soil properties \u2013 Bridge "
         "Abutmant\"):  60°  -->  55°  (the dialog takes 15 to 55°)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_phiAbutmentFill, 55.0); }},
        // Imperial: -1 kPa is -20.885 lb/ft2.
        {"steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_cFoundation = -1.0; },
         "Cohesion of the foundation soil (dialog \"Soil properties\"):  -20.8846 lb/ft²  -->  0 lb/ft²  (the "
         "dialog takes 0 to 100000 lb/ft²)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_cFoundation, 0.0); }},
        {"ncma_wall.ZIRk", [](CQzApp& a) { a.m_blockUnitWeight = 0.5; },
         "Average unit weight of a unit (dialog \"Facing Data\"):  0.5 kN/m³  -->  1 kN/m³  (the dialog "
         "takes 1 to 50000 kN/m³)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_blockUnitWeight, 1.0); }},
        // A load the wall does not have is no value of its: it stays.
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_isoB[1] = -2.0; }, "",
         [](const CQzApp& a) { EXPECT_EQ(a.m_isoB[1], -2.0); }},
        // The user's F* per layer (ANALYSIS, AASHTO 2017-2020, experimental
        // F*): the table shows 1.00 for 5000 and takes 0.1 to 1000 (Error
        // No.150).
        {"seismic_aashto_2017.ZIRk",
         [](CQzApp& a) {
             a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
             for (int i = 0; i < 100; ++i) a.m_layerUserFstar[i] = 0.8;
             a.m_layerUserFstar[0] = 5000.0;
             a.m_layerUserFstar[1] = 0.05;
         },
         "F* of layer #1 from the bottom (dialog \"User Specified Experimental Values of F*\"):  5000  -->  1  "
         "(the dialog takes 0.1 to 1000)\n    F* of layer #2 from the bottom (dialog \"User Specified Experimental "
         "Values of F*\"):  0.05  -->  0.1  (the dialog takes 0.1 to 1000)",
         [](const CQzApp& a) {
             EXPECT_EQ(a.m_layerUserFstar[0], 1.0);
             EXPECT_EQ(a.m_layerUserFstar[1], 0.1);
             EXPECT_EQ(a.m_layerUserFstar[2], 0.8);
         }},
        // The panels' dialogs are not this wall's: their data stays.
        {"ncma_wall.ZIRk", [](CQzApp& a) { a.m_panelUnitWeight = 0.5; }, "",
         [](const CQzApp& a) { EXPECT_EQ(a.m_panelUnitWeight, 0.5); }},
        // The allowable displacement of the displacement-based Kh, in the
        // dialog the seismicity dialog's radio opens (25 to 200 mm, Error
        // No.916): the AASHTO 2008-2010 row under AASHTO 2007 (LRFD).
        {"seismic_lrfd.ZIRk",
         [](CQzApp& a) {
             a.m_seismicSpec = SEISMIC_AASHTO_2008_2010;
             a.m_externalKhOption = EXT_KH_DISPLACEMENT;
             a.m_allowDisplacement2008 = 300.0;
         },
         "AASHTO 2008-2010 Allowable displacement, d (dialog \"Acceleration Coefficient for External Stability\"):  "
         "300 mm  -->  200 mm  (the dialog takes 25 to 200 mm)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_allowDisplacement2008, 200.0); }},
        // The appendix form of AASHTO 2017-2020, which OK takes to the
        // nearest bound.
        {"seismic_aashto_2017.ZIRk",
         [](CQzApp& a) {
             a.m_khEmpirical = 1;
             a.m_externalKhOption = EXT_KH_DISPLACEMENT_2020;
             a.m_seismic2020Source = SEISMIC_2020_APPENDIX;
             a.m_allowDisplacement2020 = 10.0;
         },
         "AASHTO 2017-2020 Allowable displacement, d (dialog \"Acceleration Coefficient for External Stability\"):  "
         "10 mm  -->  25 mm  (the dialog takes 25 to 200 mm)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_allowDisplacement2020, 25.0); }},
        // A limit of the limit values dialog (1 to 1000), which only its
        // range checks.
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_fsPullout = 0.5; },
         "Minimum factor of safety against pullout (dialog \"  DESIGN  --  Performance Criteria\"):  0.5  -->  "
         "1  (the dialog takes 1 to 1000)",
         [](const CQzApp& a) { EXPECT_EQ(a.m_fsPullout, 1.0); }},
        // The other edition's d is not this project's: it stays.
        {"seismic_lrfd.ZIRk",
         [](CQzApp& a) {
             a.m_seismicSpec = SEISMIC_AASHTO_2008_2010;
             a.m_externalKhOption = EXT_KH_DISPLACEMENT;
             a.m_allowDisplacement2020 = 300.0;
         },
         "", [](const CQzApp& a) { EXPECT_EQ(a.m_allowDisplacement2020, 300.0); }},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sample << ": " << c.line);
        const std::string path = Write({c.sample, "", nullptr, nullptr, ""}, c.set, "range_");
        S().ClearRecord();
        if (*c.line != '\0') S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        if (*c.line == '\0') {
            EXPECT_TRUE(NumbersShown().empty());
        } else {
            EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
            const auto note = std::find_if(S().Record().begin(), S().Record().end(),
                                           [](const fw::headless::Shown& s) { return s.number == 2008; });
            if (note != S().Record().end()) {
                EXPECT_NE(note->text.find(std::string("\n    ") + c.line + "\n"), std::string::npos) << note->text;
            }
        }
        c.check(theApp());
        // A value held is one the project no longer holds as its file does.
        EXPECT_EQ(m_app->Document()->IsModified(), *c.line != '\0');
        if (*c.line != '\0') S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// A value the dialog refuses with a check of its own, not a range (the
// abutment's dead load surcharge of -3 kPa, Error No.425): opening names
// it with the dialog, its label, the value and the dialog's own words, and
// leaves it as the user will find it there; the run tells it as the dialog
// does and computes nothing. Before, the run computed with it.
TEST_F(ValuesBeyondReach, OpenNamesARefusedValueAndTheRunStopsAtIt)
{
    struct RefusedCase {
        const char* sample;
        std::function<void(CQzApp&)> set;
        const char* line; // the note's line
        int message;      // what the run tells; 0: words of the dialog's own, in a box
        std::function<bool(const CQzApp&)> kept;
    };
    const RefusedCase cases[] = {
        {"bridge_abutment.ZIRk", [](CQzApp& a) { a.m_abutDeadSurcharge = -3.0; },
         "\n    Dead load surcharge (dialog \" BRIDGE ABUTMENTS - Geometry / Surcharge\"):  -3 kPa  (No.425: "
         "Distributed surcharge should be positive or zero. Please correct.)",
         425, [](const CQzApp& a) { return a.m_abutDeadSurcharge == -3.0; }},
        // A foundation soil without friction or cohesion.
        {"geotextile_wall.ZIRk", [](CQzApp& a) { a.m_cFoundation = 0.0; a.m_phiFoundation = 0.0; }, "\n    Friction angle of the foundation soil (dialog \"Soil properties\"):  0°  (No.130: Both Phi-equivalent and C-equivalent were "
         "specified as zero. Such a situation implies the foundation \"soil\" is, de facto, water and therefore, a "
         "wall cannot be erected over it. Please correct data.)", 130,
         [](const CQzApp& a) { return a.m_cFoundation == 0.0 && a.m_phiFoundation == 0.0; }},
        // The user's delta for the external thrust (AASHTO 2017-2020) above
        // the friction angles.
        {"seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_externalDeltaUserSpecified = 1; a.m_externalDelta = 45.0; },
         "\n    User specified value for δ (dialog \"K for External Stability Computations\"):  45\u00b0  (No.1093: Delta "
         "should not be greater than either Phi of reinforced soil ( = 34.00° ) or Phi of retained soil ( = 30.00° ) "
         "Please correct.)", 1093, [](const CQzApp& a) { return a.m_externalDelta == 45.0; }},
        // The facing's delta of the Coulomb Ka, in the dialog the earth
        // pressure dialog's radio opens, above φ of the reinforced soil.
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_kaMethod = KA_COULOMB; a.m_deltaFacing = 40.0; },
         "\n    Friction angle between reinforced soil and facing, δ (dialog \"Delta for Coulomb:  Internal "
         "Stability\"):  40\u00b0  (No.200: The input of DELTA exceeds the limits: DELTA should be smaller than Phi of "
         "reinforced soil.( = 34.00 ° ) Please correct.)",
         200,
         [](const CQzApp& a) { return a.m_deltaFacing == 40.0; }},
        // The extent D of the constrained wedges, shorter than the wedge
        // needs (Imperial: 1 m is 3.281 ft).
        {"seismic_asd_imperial.ZIRk",
         [](CQzApp& a) { a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE; a.m_moWedgeMaxD = 1.0; },
         "\n    The maximum distance measured from the toe, D (dialog \"Mononobe-Okabe (M-O) Wedge\"):  3.28084 ft  (No.661: Minimum value of D should be greater than the "
         "specified. Try D = 10.9 ft. or greater. Please correct.)",
         661,
         [](const CQzApp& a) { return a.m_moWedgeMaxD == 1.0; }},
        // A load or resistance factor of the LRFD factor dialogs below 0.1.
        {"seismic_lrfd.ZIRk", [](CQzApp& a) { a.m_rfTensionStripsStatic = 0.05; },
         "\n    Metal Strips (dialog \"Load and Resistance Factors -- INTERNAL STABILITY\"):  0.05  (No.426: Input of "
         "unreasonable factor: All factors have an arbitrary minimum of 0.1. Please correct.)",
         426,
         [](const CQzApp& a) { return a.m_rfTensionStripsStatic == 0.05; }},
        // The EV of bearing capacity below 0.1, which the internal factors
        // dialog's OK, read first, put over with its own EV: Open said
        // nothing and the run gave a bearing CDR of 1.09e-07.
        {"steel_strip_wall_imperial.ZIRk", [](CQzApp& a) { a.m_lfEvBearingStatic = -1.0; },
         "\n    Bearing Capacity : Static (dialog \"Load and Resistance Factors -- EXTERNAL STABILITY\"):  -1  (No.426: "
         "Input of unreasonable factor: All factors have an arbitrary minimum of 0.1. Please correct.)",
         426,
         [](const CQzApp& a) { return a.m_lfEvBearingStatic == -1.0 && a.m_lfEvInternal == 1.35; }},
        {"seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_lfEvBearingStatic = 0.0; },
         "\n    Bearing Capacity : Static (dialog \"Load and Resistance Factors -- EXTERNAL STABILITY\"):  0  (No.426: "
         "Input of unreasonable factor: All factors have an arbitrary minimum of 0.1. Please correct.)",
         426,
         [](const CQzApp& a) { return a.m_lfEvBearingStatic == 0.0 && a.m_lfEvInternal == 1.35; }},
        // The depth of a modular block under 0.1 m.
        {"ncma_wall.ZIRk", [](CQzApp& a) { a.m_blockDepthWu = 0.05; },
         "\n    Depth of a unit, Wu (dialog \"Facing Data\"):  0.05 m  (No.114: Width of facing elements, Wu, cannot "
         "be ZERO. Please correct.)",
         114,
         [](const CQzApp& a) { return a.m_blockDepthWu == 0.05; }},
        // The centre of gravity of a block beyond its depth.
        {"ncma_wall.ZIRk", [](CQzApp& a) { a.m_blockGu = 1.0; },
         "\n    Horizontal distance to the center of gravity of facing unit, Gu (dialog \"Facing Data\"):  1 m  (There "
         "is an inconsistancy in the distances . Distance to center of gravity cannot be larger than block width.)",
         0,
         [](const CQzApp& a) { return a.m_blockGu == 1.0; }},
        // A connection test point of AASHTO 2017-2020 above the
        // reinforcement's long-term strength (modular blocks).
        {"seismic_aashto_2017.ZIRk",
         [](CQzApp& a) {
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 1;
             a.m_connSigma2020[0][0] = 10.0;
             a.m_connSigma2020[5][0] = 1000.0;
         },

         "\n    Tult-conn of point #1, type #1 (dialog \"  Available  Connection  Strength\"):  1000 kN/m  (No.613: Value "
         "of T-ult-conn for reinforcement type #1 has a value (in line 1) which is greater than T-lot. Please "
         "correct.)",
         613, [](const CQzApp& a) { return a.m_connSigma2020[5][0] == 1000.0; }},
        // A connection strength ratio above 1.00 (modular blocks, AASHTO
        // 2002): the dialog's warning names the point.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_facingType = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 1;
             a.m_connCRultSigma[0][0] = 50.0;
             a.m_connCRultValue[0][0] = 1.5;
         },

         "\n    CRult of point #1, type #1 (dialog \"  Available  Connection  Strength\"):  1.5  (The values of CRult or "
         "CRcr are limited to a maximum of 1.00. Please check: Geogrid type #1 Table: CRult vs. Sigma CRult at data "
         "point #1 CRult at data point #2)",
         0, [](const CQzApp& a) { return a.m_connCRultValue[0][0] == 1.5; }},
        // A connection strength or ratio below 0 (modular blocks): the
        // Tult-conn of AASHTO 2017-2020, CRult of AASHTO 2002 and CRu of
        // the CRu/CRs table, each with its dialog's range prompt.
        {"seismic_aashto_2017.ZIRk",
         [](CQzApp& a) {
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 1;
             a.m_connSigma2020[0][0] = 10.0;
             a.m_connSigma2020[5][0] = -10.0;
         },
         "\n    Tult-conn of point #1, type #1 (dialog \"  Available  Connection  Strength\"):  -10 kN/m  (Enter a "
         "number between 0 and 1000000 for Tult-conn in row #1.)",
         0, [](const CQzApp& a) { return a.m_connSigma2020[5][0] == -10.0; }},
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_facingType = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 1;
             a.m_connCRultSigma[0][0] = 50.0;
             a.m_connCRultValue[0][0] = -0.5;
         },
         "\n    CRult of point #1, type #1 (dialog \"  Available  Connection  Strength\"):  -0.5  (Enter a number "
         "between 0 and 1 for CRult in row #1.)",
         0, [](const CQzApp& a) { return a.m_connCRultValue[0][0] == -0.5; }},
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_facingType = FACING_MODULAR_BLOCKS;
             a.m_useConnectionCRultCRcr = 0;
             a.m_connCRuSigma[0][0] = 50.0;
             a.m_connCRuValue[0][0] = -0.9;
         },
         "\n    CRu of point #1, type #1 (dialog \"Available  Connection  Strength\"):  -0.9  (Enter a number "
         "between 0 and 1 for CRu in row #1.)",
         0, [](const CQzApp& a) { return a.m_connCRuValue[0][0] == -0.9; }},
        // The ground motion of AASHTO 2017-2020, which the LRFD seismicity
        // dialog refuses in words of its own.
        {"seismic_aashto_2017.ZIRk", [](CQzApp& a) { a.m_pga2020 = -0.1; },
         "\n    Peak Ground Acceleration Coefficient, A = PGA (dialog \" Seismicity -- Analysis\"):  -0.1  (Enter a "
         "number of 0 or more for PGA (AASHTO 2017-2020).)",
         0,
         [](const CQzApp& a) { return a.m_pga2020 == -0.1; }},
        // The simple wall's negative surcharge.
        {"geotextile_wall.ZIRk", [](CQzApp& a) { a.m_deadSurcharge = -3.0; },
         "\n    Dead load surcharge (dialog \" SIMPLE WALL - Geometry / Surcharge\"):  -3 kPa  (No.671: Distributed load "
         "should not be negative. Please correct.)",
         671,
         [](const CQzApp& a) { return a.m_deadSurcharge == -3.0; }},
        // The structures' checks: a backslope without its rise, a negative surcharge.
        {"trapezoidal.ZIRk", [](CQzApp& a) { a.m_trapBackslopeRise = 0.0; },
         "\n    Backslope rise, S (dialog \"  TRAPEZOIDAL  WALL  -  Geometry / Surcharge\"):  0 m  (No.672: When "
         "backrise, S, is set to zero, Beta must be set to zero too. Please correct.)",
         672,
         [](const CQzApp& a) { return a.m_trapBackslopeRise == 0.0; }},
        {"superimposed.ZIRk", [](CQzApp& a) { a.m_superBackslopeRise1 = 0.0; },
         "\n    Backslope rise, S1 (dialog \"  SUPER  IMPOSED  WALL -  Geometry / Surcharge\"):  0 m  (No.672: When "
         "backrise, S, is set to zero, Beta must be set to zero too. Please correct.)",
         672,
         [](const CQzApp& a) { return a.m_superBackslopeRise1 == 0.0; }},
        {"back_to_back.ZIRk", [](CQzApp& a) { a.m_b2bLiveSurcharge = -2.0; },
         "\n    Live load surcharge (dialog \"  BACK TO BACK  -  Geometry / Surcharge\"):  -2 kPa  (No.671: Distributed "
         "load should not be negative. Please correct.)",
         671,
         [](const CQzApp& a) { return a.m_b2bLiveSurcharge == -2.0; }},
        // The geosynthetic spacing, uniform by spacing, above the wall.
        {"geogrid_wall.ZIRk", [](CQzApp& a) { a.m_uniformSpacing = 8.0; },
         "\n    Spacing between layers (dialog \"Uniform Vertical Spacing\"):  8 m  (No.316: "
         "Spacing between layers cannot be larger than height of wall. ( Height of wall = 6.00m. ) Please correct.)",
         316,
         [](const CQzApp& a) { return a.m_uniformSpacing == 8.0; }},
        // The geosynthetic optimal spacing: D-max below the least spacing.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
             a.m_optimalSpacingDmax = 0.03;
             a.m_optimalSpacingDmin = 0.03; // not above D-max (No.304 would come first)
         },
         "\n    Maximum allowable spacing between layers, D-max (dialog \"  Optimal  vertical  spacing\"):  0.03 m  "
         "(No.302: The input of D-max exceeds the limits: D-max should be greater than 0.05 m. Please correct.)",
         302, [](const CQzApp& a) { return a.m_optimalSpacingDmax == 0.03; }},
        // The bar mats' optimal spacing: Sv below 0.1 m.
        {"bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
             a.m_metalSvMats = 0.05;
         },
         "\n    Vertical spacing between metal mats, Sv (dialog \"   Optimal Horizontal Spacing\"):  0.05 m  (No.259: "
         "Vertical spacing between reinforcement layers should be larger than 0.1 m. Please correct.)",
         259, [](const CQzApp& a) { return a.m_metalSvMats == 0.05; }},
        // The bar mats' uniform spacing: Sv below 0.1 m.
        {"bar_mat_wall.ZIRk", [](CQzApp& a) { a.m_metalSvMats = 0.05; },
         "\n    Vertical spacing between metal mats, Sv (dialog \"  Uniform Vertical / Horizontal Spacing\"):  0.05 m  "
         "(No.259: Vertical spacing between reinforcement layers should be larger than 0.1 m. Please correct.)",
         259,
         [](const CQzApp& a) { return a.m_metalSvMats == 0.05; }},
        // The metal hub's spacing, no option chosen.
        {"bar_mat_wall.ZIRk", [](CQzApp& a) { a.m_spacingOption = -1; },
         "\n    Strength and spacing data (dialog \"  Metal Grids -- Design\"):  no option chosen  "
         "(No.144: 'Strength and spacing' data was left unchecked. Please correct.)",
         144,
         [](const CQzApp& a) { return a.m_spacingOption == -1; }},
        // The strips' table of types: Fy of type #1 45 MPa (6.53 ksi), in
        // the rows of both metal kinds.
        {"steel_strip_wall_imperial.ZIRk",
         [](CQzApp& a) {
             for (auto& row : a.m_metalTypeFyAnl) row[0] = 45.0;
         },
         "\n    Yield strength Fy (row 1) (dialog \"   One type of  REINFORCEMENT -- Analysis (LRFD)\"):  "
         "6.52644 kips/in²  (No.239: Yielding strength of reinforcement should be greater than 14.5032 kip/in ². "
         "Please correct.)",
         239, [](const CQzApp& a) { return a.m_metalTypeFyAnl[0][0] == 45.0 && a.m_metalTypeFyAnl[1][0] == 45.0; }},
        // A strip of no width, which the strip dialog's OK refused and no
        // reading named: the note and the run name the strip.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripB[1] = 0.0;
         },
         "\n    Width, b of strip #2 (dialog \"  Strip Load   --   P v\"):  0 m  (No.409: The input value of the width "
         "should be greater than zero. Please correct.)",
         409, [](const CQzApp& a) { return a.m_stripB[1] == 0.0; }},
        // Strip #1 0.01 m wide under 1e14 kN/m: its pressure, Qv-d = Pv-d / b,
        // 1e16 kPa, is more than a project holds. The file holds a pressure
        // it does, which Open keeps; the strip dialog refuses the load.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripB[0] = 0.01;
             a.m_stripPvDead[0] = 1e14;
             a.m_stripQvDead[0] = 100.0;
             a.m_stripPvLive[0] = a.m_stripQvLive[0] = 0.0;
         },
         "\n    Dead load, Pv-d of strip #1 (dialog \"  Strip Load   --   P v\"):  100000000000000 kN/m  (No.160: The "
         "input gives Dead load, Qv-d = Pv-d / b of strip #1 the value 1e+16 kPa. KOLV computes only with finite "
         "numbers between -1e+15 and 1e+15, as a project file holds them. Please correct.)",
         160, [](const CQzApp& a) {
             return a.m_stripPvDead[0] == 1e14 && a.m_stripQvDead[0] == 100.0 &&
                    !kolv::file::FindNumberNoProjectHolds(a);
         }},
        // Entered as a pressure: 1e15 kPa on 2 m is a load of 2e15 kN/m,
        // refused in the pressure.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripB[0] = 2.0;
             a.m_stripD[0] = 2.0;
             a.m_stripQvDead[0] = 1e15;
             a.m_stripPvDead[0] = 10.0;
         },
         "\n    Dead load, Qv-d = Pv-d / b of strip #1 (dialog \"  Strip Load   --   P v\"):  1e+15 kPa  (No.160: The "
         "input gives Dead load, Pv-d of strip #1 the value 2e+15 kN/m. KOLV computes only with finite numbers "
         "between -1e+15 and 1e+15, as a project file holds them. Please correct.)",
         160, [](const CQzApp& a) {
             return a.m_stripQvDead[0] == 1e15 && a.m_stripPvDead[0] == 10.0 &&
                    !kolv::file::FindNumberNoProjectHolds(a);
         }},
        // A width of 1e-9 m under 1e7 kN/m: the width is refused, and the
        // pressure that would follow (1e16 kPa) is not stored.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_hasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripB[0] = 1e-9;
             a.m_stripPvDead[0] = 1e7;
             a.m_stripQvDead[0] = 100.0;
             a.m_stripPvLive[0] = a.m_stripQvLive[0] = 0.0;
         },
         "\n    Width, b of strip #1 (dialog \"  Strip Load   --   P v\"):  0.000000001 m  (No.409: The input value of the "
         "width should be greater than zero. Please correct.)",
         409, [](const CQzApp& a) {
             return a.m_stripB[0] == 1e-9 && a.m_stripQvDead[0] == 100.0 && !kolv::file::FindNumberNoProjectHolds(a);
         }},
        // A batter of 30°, which only leaving its field refused, with a dead
        // load of -5 kPa: neither hides the other.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_batter = 30.0;
             a.m_deadSurcharge = -5.0;
         },
         "\n    Batter (dialog \" SIMPLE WALL - Geometry / Surcharge\"):  30°  (No.202: The input batter angle exceeds "
         "the limits: Batter should be at least 0°, and at most 20°.)\n    Dead load surcharge (dialog \" SIMPLE WALL - "
         "Geometry / Surcharge\"):  -5 kPa  (No.671: Distributed load should not be negative. Please correct.)",
         202, [](const CQzApp& a) { return a.m_batter == 30.0 && a.m_deadSurcharge == -5.0; }},
        // Two layers the layout table shows at one height, 0.30 and 0.303 m.
        {"geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_mode = MODE_ANALYSIS;
             a.m_geoLayerElevationAnl[0] = 0.30;
             a.m_geoLayerElevationAnl[1] = 0.303;
         },
         "\n    Elevation of layer #1 (dialog \" Specified heights, lengths and strengths of reinforcements -- Analysis  "
         "\"):  0.3 m  (No.161: Reinforcement # 1 is specified at the same elevation as another layer. (see h = 0.30 "
         "m.) Please remove one layer.)",
         161, [](const CQzApp& a) { return a.m_geoLayerElevationAnl[1] == 0.303; }},
        // The abutment's seat load, negative.
        {"bridge_abutment.ZIRk",
         [](CQzApp& a) {
             a.m_abutHasVerticalLoad = 1;
             a.m_abutPvDead = -5.0;
         },
         "\n    Vertical dead load, Pv-d (dialog \" Bridge abutment, vertical load  --   P v\"):  -5 kN/m  (No.410: The "
         "input value of the load should be positive. Please correct.)",
         410, [](const CQzApp& a) { return a.m_abutPvDead == -5.0; }},
        // The straps' experimental F*: type #1's Z2 deeper than 6 m, which
        // the depths of the other types follow.
        {"geotextile_wall.ZIRk",
         [](CQzApp& a) {
             a.m_strapFStarSource = FSTAR_STRAP_EXPERIMENTAL;
             for (auto& z : a.m_strapDepthZ) z[1] = 6.5;
         },
         "(dialog \"Polyester Straps-reinforced soil interaction parameters (TAVo)\"):  6.5  (No.147: Variable 'Z' "
         "could not be exceed 6.0 meters (19.7 ft). Please correct.)",
         147, [](const CQzApp& a) { return a.m_strapDepthZ[0][1] == 6.5; }},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = Write({c.sample, "", nullptr, nullptr, ""}, c.set, "refused_");
        S().ClearRecord();
        S().OnMessage(2008, [](fw::headless::Driver& d) { d.PressEnter(); });
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_EQ(NumbersShown(), std::vector<int>{2008});
        const auto note = std::find_if(S().Record().begin(), S().Record().end(),
                                       [](const fw::headless::Shown& s) { return s.number == 2008; });
        if (note == S().Record().end()) {
            ADD_FAILURE() << "no note at Open";
            Command(ID_FILE_CLOSE);
            continue;
        }
        EXPECT_NE(note->text.find(c.line), std::string::npos) << note->text;
        // Opening left it as it was. It marked the project where it changed
        // something else: numbers held to their dialogs' ranges. (The
        // abutment's ef follows the loads the file holds, as Save wrote it.)
        EXPECT_TRUE(c.kept(theApp()));
        const bool held = note->text.find("Save the project to keep them.") != std::string::npos;
        EXPECT_EQ(m_app->Document()->IsModified(), held);

        S().ClearRecord();
        m_screens.clear();
        if (c.message != 0) S().OnMessage(c.message, [](fw::headless::Driver& d) { d.PressEnter(); });
        Run();
        if (c.message != 0) {
            EXPECT_EQ(NumbersShown(), std::vector<int>{c.message});
        } else {
            // The words the note quotes, as the box tells them.
            const std::string line = c.line;
            const std::string words = line.substr(line.rfind("  (") + 3, line.size() - line.rfind("  (") - 4);
            EXPECT_TRUE(std::ranges::any_of(S().Record(), [&](const fw::headless::Shown& s) {
                return s.text.find(words) != std::string::npos;
            })) << words;
        }
        EXPECT_TRUE(m_screens.empty());
        EXPECT_TRUE(c.kept(theApp()));
        if (m_app->Document()->IsModified()) S().OnAnyMessageBox(fw::IDNO);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    }
}

// The note names each value by the dialog where the user sees it, with
// the title exactly as its title bar reads and the label as it stands
// beside the field: the abutment's d in the footing geometry dialog, the
// distance of its loads in the vertical load dialog, and the greyed values
// of each structure in its own dialog.
TEST_F(ValuesBeyondReach, TheNoteNamesTheDialogAndLabelWhereTheValueShows)
{
    struct Place {
        const char* field;
        std::function<void()> open; // shows the dialog modally
        const char* resource;
        bool label; // the label stands as the note words it
    };
    const Place places[] = {
        {"m_abutD", [] { CAbutmGeometry d; d.DoModal(); }, "IDD_ABUTM_GEOMETRY", true},
        {"m_abutLoadDistance", [] { CStriploadBridge d; d.DoModal(); }, "IDD_STRIP_LOAD_BRIDGE", true},
        {"m_abutBackslopeRise", [] { CBridgeAbutm d; d.DoModal(); }, "IDD_BRIDGE_ABUTM", false},
        {"m_abutEfAsd", [] { CBridgeAbutm d; d.DoModal(); }, "IDD_BRIDGE_ABUTM", true},
        {"m_superHTotal", [] { CSuperImpos d; d.DoModal(); }, "IDD_SUPER_IMPOS", true},
        {"m_trapClusterBottom", [] { CTrapezoidal d; d.DoModal(); }, "IDD_TRAPEZOIDAL", false},
        {"m_b2bBackslope", [] { CBackToBack d; d.DoModal(); }, "IDD_BACKtoBACK", true},
    };
    // Blanks collapsed, as the label reads on the screen.
    const auto collapsed = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '\n') c = ' ';
            if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
            out += c;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    OpenFromMenu(kolv::test::ExamplesFolder() + "bridge_abutment.ZIRk");
    ASSERT_NE(m_app->Document(), nullptr);
    for (const Place& p : places) {
        SCOPED_TRACE(p.field);
        const kolv::file::FieldPlace* place = kolv::file::FindFieldPlace(p.field);
        ASSERT_NE(place, nullptr);
        std::string caption, statics;
        S().OnDialog(p.resource, [&](fw::headless::Driver& d) {
            caption = d.Dialog().GetWindowText();
            for (const auto& c : d.Dialog().Controls())
                if (c->Kind() == fw::ControlKind::Static) statics += c->GetWindowText() + " ";
            d.Click(fw::IDCANCEL);
        });
        p.open();
        EXPECT_EQ(place->dialog, caption);
        if (p.label) {
            EXPECT_NE(collapsed(statics).find(place->label), std::string::npos) << place->label << "\n" << statics;
        }
    }
}

} // namespace

namespace {

// A geotextile wall with eight values its dialogs would not take: the
// note names each and ends with what to do; its window grows with them,
// up to the screen, and its text scrolls, so that every line is there to
// read, down to the last ("Save the project to keep them."). A note of a
// few lines keeps the note's own size.
TEST_F(ValuesBeyondReach, ANoteOfEightValuesGrowsAndScrollsToItsLastLine)
{
    const auto eight = [](CQzApp& a) {
        a.m_phiReinforced = 80.0;
        a.m_phiRetained = 70.0;
        a.m_phiFoundation = 70.0;
        a.m_cFoundation = -1000.0;
        a.m_fsPullout = 0.5;
        a.m_fsSliding = 0.5;
        a.m_gammaWater = 62.4;
        a.m_deadSurcharge = -3.0;
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    S().AllowUnscripted(true);
    const fw::Size screen = fw::GetBackend().WorkAreaSize();
    const auto look = [&](const char* sample, const std::function<void(CQzApp&)>& change, bool grows) {
        SCOPED_TRACE(sample);
        const std::string path = Write({sample, "", nullptr, nullptr, ""}, change, grows ? "eight_" : "one_");
        bool shown = false;
        S().OnMessage(2008, [&](fw::headless::Driver& d) {
            shown = true;
            const fw::Control* text = d.Control(2774);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->Kind(), fw::ControlKind::Edit);
            EXPECT_TRUE(text->HasStyle(fw::st::Multiline | fw::st::ReadOnly | fw::st::VScroll | fw::st::TabStop));
            EXPECT_TRUE(text->GetWindowText().ends_with("Save the project to keep them.")) << text->GetWindowText();
            const fw::DlgRect area = text->DialogRect();
            const fw::Size size = d.Dialog().GetClientSize();
            EXPECT_LE(size.cy, screen.cy);
            if (grows) {
                EXPECT_GT(area.cy, 153);
                // One line of the text is 8 units high: the area holds
                // every line of it, or reaches the screen's bottom.
                int lines = 1;
                for (char c : text->GetWindowText()) lines += c == '\n';
                EXPECT_TRUE(area.cy >= lines * 8 || size.cy > screen.cy - 100) << area.cy << " " << size.cy;
            } else {
                EXPECT_EQ(area.cy, 153);
            }
            // Tab reaches the text; Enter still closes the note.
            d.PressTab();
            EXPECT_EQ(d.FocusId(), 2774);
            d.PressEnter();
            EXPECT_FALSE(d.IsOpen());
        });
        OpenFromMenu(path);
        ASSERT_NE(m_app->Document(), nullptr);
        EXPECT_TRUE(shown);
        Command(ID_FILE_CLOSE);
        ASSERT_EQ(m_app->Document(), nullptr);
    };
    look("geotextile_wall.ZIRk", eight, true);
    look("geotextile_wall.ZIRk", [](CQzApp& a) { a.m_fsPullout = 0.5; }, false);
}

} // namespace

namespace {

// The note names each field as its dialog labels it, with the dialog, each
// value with the unit written beside its field or over its column, a field
// once, and what a dialog checks as a whole by the dialog. Before: pieces
// of labels ("Design value of internal" for a stratum's φ, the search
// grid's explanation for Y1, "anticipated to occure during the design life
// of the wall, Ac"), values without their unit, "a field", the value of an
// option nobody chose, and the search grid's Y1 held to a wall of 4.50 m no
// run had modelled where the search uses 6.00 m (Y1 = 5 m went unnamed).
// (ρ and α of the interaction table: ValuesTheRunUsesTest.)
TEST_F(ValuesBeyondReach, TheNoteNamesEachFieldAsItsDialogShowsIt)
{
    struct LineCase {
        const char* what;
        const char* sample; // "": a new project
        std::function<void(CQzApp&)> set;
        const char* line;
    };
    const LineCase cases[] = {
        {"a stratum's phi on two lines", "global_strata_water.ZIRk",
         [](CQzApp& a) {
             a.m_stratum1Phi = -5.0;
             a.m_stratum1Cohesion = 10.0;
         },
         "\n    Design value of internal angle of friction, \u03c6 (dialog \" Terrain - First  layer\"):  -5\u00b0  "
         "(No.323: Phi should not be negative. Please correct.)"},
        {"Y1 below the wall the run models", "geogrid_wall.ZIRk", [](CQzApp& a) { a.m_globalGridY1 = 4.0; },
         "\n    Y1 (dialog \"   Search  Grid\"):  4 m  (No.1203: Y1 should be higher than the height of the wall. (The "
         "height of the wall is 6.00 m.) Please correct.)"},
        {"Y1 above 4.5 m, below 6 m", "geogrid_wall.ZIRk", [](CQzApp& a) { a.m_globalGridY1 = 5.0; },
         "\n    Y1 (dialog \"   Search  Grid\"):  5 m  (No.1203:"},
        {"Ac, a sentence over two lines", "steel_strip_wall_imperial.ZIRk",
         [](CQzApp& a) {
             a.m_mode = MODE_DESIGN;
             a.m_spacingOption = SPACING_EQUAL_SINGLE;
             a.m_metalAcStrips = 1.0;
         },
         "\n    Design cross section area of the steel, Ac (dialog \"  Design cross section area\"):  0.00155 inch\u00b2  "
         "(No.238:"},
        {"an extent of the initial values, its unit over its column", "global_strata_water.ZIRk",
         [](CQzApp& a) {
             a.m_rorZoneChanged = 1;
             a.m_rorZoneL[1] = -3.0;
         },
         "\n    Extent, L (row 2) (dialog \" Compound / Global Initial Values -- using Comprehensive Bishop\"):  -3 m  "
         "(Enter a number between 0 and 1000000000.)"},
        {"what the dialog checks as a whole", "back_to_back.ZIRk", [](CQzApp& a) { a.m_b2bReinfLength = 60.0; },
         "\n    The dialog \"  BACK TO BACK  -  Geometry / Surcharge\" as a whole:  No.542: DIMENSION CONFLICT: "
         "Reinforcement length is RESTRICTED to maximum of L=WtW/2. Please correct."},
        {"options nobody chose in a new DESIGN project", "",
         [](CQzApp& a) {
             a.m_mode = MODE_DESIGN;
             a.m_reinforcementKind = REINF_GEOGRID;
         },
         "\n    Strength and spacing data (dialog \"  Geogrid -- Design\"):  no option chosen  (No.144:"},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string note = NoteAtOpen(c.sample, c.set);
        EXPECT_NE(note.find(c.line), std::string::npos) << note;
        // The field once: its place starts no other line.
        const std::string line = c.line;
        const std::string place = line.substr(0, line.find(":  "));
        EXPECT_EQ(note.find(place), note.rfind(place)) << note;
        Close();
    }
}

// A refusal hides no other: everything the dialogs refuse is named at
// Open, whatever else they refuse, and the run stops at the first it
// uses. Before, a wall size refused (a wall of 0.1 m, a batter of 30°)
// left the note without a word of a dead load of -5 kPa, and a file of
// eight values refused lost its two surcharges from the note.
TEST_F(ValuesBeyondReach, ARefusalHidesNoOther)
{
    struct HiddenCase {
        const char* what;
        std::function<void(CQzApp&)> set;
        std::vector<const char*> lines;
        int stops; // the run's message
    };
    const auto with = [](std::function<void(CQzApp&)> size) {
        return [size](CQzApp& a) {
            size(a);
            a.m_deadSurcharge = -5.0;
        };
    };
    const char* dead = "\n    Dead load surcharge (dialog \" SIMPLE WALL - Geometry / Surcharge\"):  -5 kPa  (No.671:";
    const HiddenCase cases[] = {
        // The run's own check of the wall's size tells it first.
        {"a wall of 0.1 m", with([](CQzApp& a) { a.m_wallHeight = 0.1; }),
         {"\n    Height, H (dialog \" SIMPLE WALL - Geometry / Surcharge\"):  0.1 m  (No.201:", dead}, 201},
        // The batter is refused as its field is left, which no reading does.
        {"a batter of 30 degrees", with([](CQzApp& a) { a.m_batter = 30.0; }), {dead}, 202},
        {"eight values", with([](CQzApp& a) {
             a.m_wallHeight = 0.1;
             a.m_liveSurcharge = -4.0;
             a.m_phiReinforced = 80.0;
             a.m_phiRetained = 70.0;
             a.m_cFoundation = -1000.0;
             a.m_fsPullout = 0.5;
             a.m_fsSliding = 0.5;
         }),
         {"\n    Height, H (dialog", dead,
          "\n    Live load surcharge (dialog \" SIMPLE WALL - Geometry / Surcharge\"):  -4 kPa  (No.671:",
          "\n    Friction angle of the reinforced soil (dialog \"Soil properties\"):  80\u00b0  -->  55\u00b0",
          "\n    Friction angle of the retained soil (dialog \"Soil properties\"):  70\u00b0  -->  55\u00b0",
          "\n    Cohesion of the foundation soil (dialog \"Soil properties\"):  -1000 kPa  -->  0 kPa",
          "\n    Minimum factor of safety against pullout (dialog", "\n    Minimum factor of safety against direct sliding"},
         201},
    };
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string note = NoteAtOpen("geogrid_wall.ZIRk", c.set);
        for (const char* line : c.lines) EXPECT_NE(note.find(line), std::string::npos) << line << "\n" << note;
        S().ClearRecord();
        m_screens.clear();
        Run();
        EXPECT_TRUE(m_screens.empty());
        EXPECT_EQ(NumbersShown(), std::vector<int>{c.stops});
        Close();
    }
}

} // namespace
