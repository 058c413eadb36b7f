// The two bearing-capacity screens driven as a user would: the values
// and labels of the DESIGN search and of the layout check, static and
// seismic, SI and Imperial, the prevailing column, the buttons and what
// they open, the notes once per opening, and the screens on the results of
// real DESIGN and ANALYSIS runs.

#include "results/bearing/BearingScreens.h"
#include "results/bearing/CBearingCapacity.h"
#include "results/bearing/CBearingSynergy.h"

#include "manager/run/RunFixture.h"
#include "results/layouts/LayoutTestSupport.h"
#include "framework/core/Format.h"
#include "framework/headless/Driver.h"
#include "framework/ui/DialogRegistry.h"
#include "framework/ui/Ids.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/StateSoils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::headless::Driver;
using layouts::test::S;
using layouts::test::StandIns;

// A DESIGN search of a simple wall H 5.4 + E 0.6 m under AASHTO 2007-2010:
// static required 4.20 m governed by CDR (slots 3, 5: q-n 400 over 160 =
// 2.50), seismic 4.90 m governed by e/L (slots 2, 4: 390 over 150 = 2.60).
void DesignSearch(CQzApp& a)
{
    a.m_mode = MODE_DESIGN;
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_ncmaActive = 0;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_wallHeight = 5.4;
    a.m_embedment = 0.6;
    a.m_seismicNotApplicable = 0;
    // The CDR and the Fs criterion are both filled, so that the text the screen shows tells which
    // one the design method picked: 1.00 under AASHTO 2007-2010, 2.5 and its seismic percentage
    // under AASHTO 2002.
    a.m_cdrBearing = 1.0;
    a.m_fsBearing = 2.5;
    a.m_seismicFsBearingPercent = 75.0;
    a.m_eLLimitSoilLrfd = 0.333;
    a.m_foundationMaterialLrfd = FOUNDATION_SOIL;
    a.m_seismicEoLBearingLrfd = 0.4;
    a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
    a.m_bearingShearMode = BEARING_GENERAL_SHEAR;
    // The slots come in pairs, the even one from the eccentricity criterion and the odd one from
    // the bearing criterion: lengths in 0 and 1, resistance in 2 and 3, stress in 4 and 5,
    // eccentricity in 6 and 7.
    const double stat[8] = {3.10, 4.20, 380.0, 400.0, 150.0, 160.0, 0.55, 0.35};
    const double seis[8] = {4.90, 4.00, 390.0, 410.0, 150.0, 170.0, 0.81, 0.62};
    // The app object is shared, so slots beyond the first eight are cleared too; a strip or
    // surcharge force left there could otherwise reach the drawing.
    for (int i = 0; i < 52; ++i) a.m_bearingSearchStatic[i] = a.m_bearingSearchSeismic[i] = 0.0;
    for (int i = 0; i < 8; ++i) {
        a.m_bearingSearchStatic[i] = stat[i];
        a.m_bearingSearchSeismic[i] = seis[i];
    }
    // Each required length is the larger of its pair above: max(3.10, 4.20) = 4.20 static,
    // max(4.90, 4.00) = 4.90 seismic. Keep them and the governing codes below in step with the
    // slots.
    a.m_reqLengthBearingStatic = 4.20;
    a.m_reqLengthBearingSeismic = 4.90;
    // The governing code decides which slots the comparison table divides: "BEARCP" takes the odd
    // ones, "ECCENT" the even ones.
    a.m_bearingGoverningStatic = "BEARCP";
    a.m_bearingGoverningSeismic = "ECCENT";
    // The two sets are laid out differently: the governing eccentricity is the fifth static value
    // (0.41) but the fourth seismic one (0.77). The first value is the thrust, 60.0 static and
    // 85.0 seismic.
    const double s2[5] = {60.0, 12.0, 250.0, 0.0, 0.41};
    const double q2[4] = {85.0, 12.0, 270.0, 0.77};
    for (int i = 0; i < 5; ++i) a.m_bearingSearchStatic2[i] = s2[i];
    for (int i = 0; i < 4; ++i) a.m_bearingSearchSeismic2[i] = q2[i];
    a.m_seismicThrustDesign[3] = 33.3;
}

// Each test starts from the DESIGN search above and changes only the fields it is about, before it
// constructs its screen.
class BearingScreens : public ::testing::Test {
protected:
    CQzApp& app = theApp();
    void SetUp() override
    {
        RegisterBearingAndDetailScreens();
        DesignSearch(app);
    }
};

// Runs one screen modally under a script. The handler is keyed by the dialog resource name and
// does its work while DoModal runs, which is why it may capture the locals of this function and of
// the test by reference.
template <class Screen>
void Open(Screen& screen, const char* name, const std::function<void(Driver&)>& act)
{
    bool shown = false;
    S().OnDialog(name, [&](Driver& d) {
        shown = true;
        act(d);
        // The script may have closed the screen itself; OK is clicked only if it is still open, so
        // that DoModal returns.
        if (d.IsOpen()) d.Click(fw::IDOK);
    });
    screen.DoModal();
    // The expectations of a test sit inside its script. Without this check a wrong resource name
    // would skip them all and the test would still pass.
    EXPECT_TRUE(shown) << name;
}

// Every number in the fixture that matters here differs between static and seismic or between the
// two criteria, so a control fed from the wrong slot shows a wrong text.
TEST_F(BearingScreens, DesignSearchStaticViewAndComparisonTable)
{
    CBearingCapacity screen;
    Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
        EXPECT_EQ(screen.GetWindowText(), "  Bearing Capacity -- AASHTO 2007-2010 (LRFD)");
        EXPECT_EQ(d.Text(1852), "Minimum specified CDR for bearing capacity :");
        EXPECT_EQ(d.Text(1778), "  CDR   design criterion  ");
        EXPECT_EQ(d.Text(1841), "Actual  CDR");
        EXPECT_TRUE(d.IsVisible(2391));
        EXPECT_TRUE(d.IsVisible(1681));
        EXPECT_FALSE(d.IsVisible(2026)); // only back-to-back walls
        EXPECT_EQ(d.Text(1476), "0.333");
        EXPECT_EQ(d.Text(1469), "1.00");
        EXPECT_EQ(d.Text(1470), "Loaction of ground water table : At wall's base");
        EXPECT_EQ(d.Text(1471), "GENERAL shear");
        // Upper block, static slots 0..7.
        EXPECT_EQ(d.Text(1472), "400.0");
        EXPECT_EQ(d.Text(1473), "160.0");
        EXPECT_EQ(d.Text(1477), "0.35");
        EXPECT_EQ(d.Text(1468), "4.20");
        EXPECT_EQ(d.Text(1482), "380.0");
        EXPECT_EQ(d.Text(1483), "150.0");
        EXPECT_EQ(d.Text(1484), "0.55");
        EXPECT_EQ(d.Text(1467), "3.10");
        EXPECT_EQ(d.Text(2269), "Factored bearing resistance, q-n =");
        EXPECT_EQ(d.Text(1855), "Factored bear. load,");
        EXPECT_EQ(d.Text(1458), "[kPa]");
        EXPECT_EQ(d.Text(1456), "[m]");
        // Static governed by CDR: 400 / 160 = 2.50; seismic by e/L: 390 / 150 = 2.60.
        EXPECT_EQ(d.Text(1474), "4.20");
        EXPECT_EQ(d.Text(1485), "2.50");
        // This is the eccentricity of the second static set, not slot 7 (0.35), which the upper
        // block shows.
        EXPECT_EQ(d.Text(1479), "0.41");
        EXPECT_EQ(d.Text(1516), "min . CDR");
        EXPECT_EQ(d.Text(1481), "4.90");
        EXPECT_EQ(d.Text(1486), "2.60");
        EXPECT_EQ(d.Text(1487), "0.77");
        EXPECT_EQ(d.Text(1517), "max.  e / L");
        // 4.90 >= 4.20: the seismic column prevails.
        EXPECT_EQ(d.Text(1488), "4.90");
        // The prevailing column repeats the seismic length, ratio and eccentricity together; a mix
        // such as 4.90 with 2.50 would be wrong.
        EXPECT_EQ(d.Text(1492), "2.60");
        EXPECT_EQ(d.Text(1493), "0.77");
        EXPECT_EQ(d.Text(2660), "");
        EXPECT_TRUE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(2095)); // no external loads
    });
}

// Which column prevails depends on the required lengths alone, not on the ratios, and a project
// without seismicity leaves only the static one.
TEST_F(BearingScreens, PrevailingColumnTieAndStaticOnlyProject)
{
    // A tie of the required lengths goes to the seismic column.
    app.m_reqLengthBearingSeismic = 4.20;
    {
        CBearingCapacity screen;
        Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
            EXPECT_EQ(d.Text(1488), "4.20");
            // With equal lengths the first cell cannot tell the columns apart. The ratio (2.60,
            // not 2.50) and the eccentricity (0.77, not 0.41) show that the seismic one was taken.
            EXPECT_EQ(d.Text(1492), "2.60");
            EXPECT_EQ(d.Text(1493), "0.77");
        });
    }
    // Without seismicity: "N/A", the static column prevails, radios disabled.
    app.m_seismicNotApplicable = 1;
    CBearingCapacity screen;
    Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
        EXPECT_EQ(d.Text(1481), "N/A");
        EXPECT_EQ(d.Text(1486), "N/A");
        EXPECT_EQ(d.Text(1487), "N/A");
        EXPECT_EQ(d.Text(1517), "");
        // The stored seismic length is still 4.20 and would win the tie; the applicability flag
        // has to be tested before the lengths are compared.
        EXPECT_EQ(d.Text(1488), "4.20");
        EXPECT_EQ(d.Text(1492), "2.50");
        EXPECT_FALSE(d.IsEnabled(1528));
        EXPECT_FALSE(d.IsEnabled(1529));
    });
}

TEST_F(BearingScreens, SeismicViewFsWordingImperialAndZeroStress)
{
    // AASHTO 2002 (ASD), Imperial with the Asian-Pacific labels; the
    // seismic stress of the e/L criterion is 0: its ratio is "N/A".
    app.m_designMethod = METHOD_AASHTO_2002;
    app.m_unitSystem = UNITS_IMPERIAL;
    app.m_unitLabelVariant = UNIT_LABELS_ASIAN_PACIFIC;
    // Differs from the LRFD limit of 0.4 in the fixture, so the 0.450 read below proves that the
    // ASD field is used.
    app.m_seismicEoLBearing = 0.45;
    // Slot 4 is the divisor of the ratio while "ECCENT" governs; zeroing slot 5 instead would
    // leave the 2.60 in place.
    app.m_bearingSearchSeismic[4] = 0.0;
    app.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
    CBearingCapacity screen;
    Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
        EXPECT_EQ(d.Text(1852), "Minimum specified Fs for bearing capacity :");
        EXPECT_EQ(d.Text(1842), "length for  specified   Fs :");
        EXPECT_FALSE(d.IsVisible(2391));
        EXPECT_FALSE(d.IsVisible(1681));
        EXPECT_EQ(d.Text(1516), "min .  Fs");
        EXPECT_EQ(d.Text(1458), "[lb/ft^2]");
        EXPECT_EQ(d.Text(1480), "[ft]");
        // A given ultimate capacity changes both this caption and the ground water line, because
        // no water table enters the result.
        EXPECT_EQ(d.Text(2269), "Given ultimate B.C.,      q-ult  =");
        EXPECT_EQ(d.Text(1470), "Ultimate bearing capacity of foundation is given.");
        // 4.20 m x 3.28084 = 13.78 ft; 400 kPa x 20.8846 = 8353.8 lb/ft².
        EXPECT_EQ(d.Text(1474), "13.78");
        EXPECT_EQ(d.Text(1472), "8353.8");
        EXPECT_EQ(d.Text(1486), "N/A");
        d.Click(1529);
        EXPECT_EQ(screen.m_view, 1);
        // Seismic: e/L limit of the seismic case, Fs 2.5 x 75 % = 1.88.
        EXPECT_EQ(d.Text(1476), "0.450");
        EXPECT_EQ(d.Text(1469), "1.88");
        EXPECT_EQ(d.Text(1468), "13.12"); // 4.00 m
        // The comparison table is not touched by the view.
        EXPECT_EQ(d.Text(1474), "13.78");
        EXPECT_EQ(d.Text(2660), ""); // force labels under methods 5 and 6 only
    });
}

TEST_F(BearingScreens, Method5FillsTheForceLabelsInTheSeismicViewOnly)
{
    app.m_designMethod = METHOD_AASHTO_2017;
    CBearingCapacity screen;
    Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
        EXPECT_EQ(d.Text(2660), "");
        d.Click(1529);
        // Even in the seismic view Ft is the static thrust (60), while Pae comes from the seismic
        // set (85) and Pir from the thrust terms (33.3).
        EXPECT_EQ(d.Text(2660), "Ft = 60.00 kN/m");
        EXPECT_EQ(d.Text(2661), "Pae = 85.00 kN/m");
        EXPECT_EQ(d.Text(2662), "Pir = 33.30 kN/m");
        d.Click(1528);
        // Going back to the static view has to clear the labels, not just stop updating them.
        EXPECT_EQ(d.Text(2661), "");
    });
}

TEST_F(BearingScreens, ButtonsOpenTheirDialogsAndTheForcesNoteOnce)
{
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    // Back-to-back walls have their own height and load fields. The strip load flag of this
    // structure is what enables the resultants button below.
    app.m_b2bH = 5.4;
    app.m_b2bDistanceW = 12.0;
    app.m_b2bHasStripLoad = 1;
    app.m_designMethod = METHOD_STIFFNESS_2020;
    StandIns stand({"CTrapezData", "CSoilLoadDisplay_2020", "CLRFD_Data_Stiff"});
    int forcesNotes = 0;
    S().OnDialog("IDD_DISPLY_FORCES", [&](Driver& d) {
        ++forcesNotes;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().AllowUnscripted();
    CBearingCapacity screen;
    Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
        EXPECT_TRUE(d.IsVisible(2026));
        EXPECT_TRUE(d.IsEnabled(2095));
        // The seismic view is chosen first so that the first button hands over case 1. The order
        // of the next three clicks is the order of names expected below.
        d.Click(1529);
        d.Click(1680);
        d.Click(1679);
        d.Click(1681);
        // On, off, on: the note only the first time.
        d.Click(2095);
        EXPECT_EQ(screen.m_showResultants, 1);
        d.Click(2095);
        d.Click(2095);
        EXPECT_EQ(screen.m_showResultants, 1);
    });
    EXPECT_EQ(forcesNotes, 1);
    ASSERT_EQ(stand.Names(), (std::vector<std::string>{"CTrapezData", "CSoilLoadDisplay_2020", "CLRFD_Data_Stiff"}));
    EXPECT_EQ(stand.OpenedDialogs()[0].args.Int("m_nCase", -1), 1);
}

// The layout check, DESIGN and ANALYSIS.
void LayoutCheck(CQzApp& a)
{
    // These fields add to the DESIGN search state that SetUp has stored. The ratios agree with the
    // stresses: 612.5 / 181.2 = 3.38 and 590.0 / 210.4 = 2.80.
    a.m_bearingQultStatic = 612.5;
    a.m_bearingSigmaVStatic = 181.2;
    a.m_bearingEStatic = 0.30;
    a.m_bearingFsStatic = 3.38;
    a.m_bearingBaseLengthStatic = 5.0;
    a.m_bearingQultSeismic = 590.0;
    a.m_bearingSigmaVSeismic = 210.4;
    a.m_bearingESeismic = 0.66;
    a.m_bearingFsSeismic = 2.80;
    a.m_bearingBaseLengthSeismic = 5.5;
    // The forces differ on purpose from the search's 60, 85 and 33.3, so a label that reads the
    // search results instead of the layout check fails.
    a.m_bearingForcesStatic[2] = 61.0;
    a.m_bearingForcesSeismic[2] = 88.0;
    a.m_bearingFactorTerms[3] = 21.5;
}

TEST_F(BearingScreens, LayoutCheckInDesignAndAnalysisMode)
{
    LayoutCheck(app);
    {
        CBearingSynergy screen;
        Open(screen, "IDD_BEARING_SYNERGY", [&](Driver& d) {
            EXPECT_EQ(d.Text(1780), "Maximum allowable eccentricity ratio:   e/L =");
            EXPECT_EQ(d.Text(1781), "Minimum specified Fs for bearing capacity : CDR =");
            EXPECT_EQ(d.Text(1470), "Loaction of ground water table :\n         At wall's base");
            EXPECT_EQ(d.Text(2420), "CDR calculated");
            EXPECT_EQ(d.Text(1626), "612.50");
            EXPECT_EQ(d.Text(1625), "181.20");
            EXPECT_EQ(d.Text(1467), "0.30");
            // e/L = 0.30 / 5.0 = 0.060; seismic 0.66 / 5.5 = 0.120.
            EXPECT_EQ(d.Text(1635), "0.060");
            EXPECT_EQ(d.Text(1636), "0.120");
            EXPECT_EQ(d.Text(1566), "3.38");
            EXPECT_EQ(d.Text(1630), "5.50");
            EXPECT_FALSE(d.IsVisible(2470)); // ANALYSIS mode only
            EXPECT_FALSE(d.IsVisible(1792));
            // Shown under AASHTO 2017, as the test of the force labels expects, but not under the
            // fixture's AASHTO 2007-2010.
            EXPECT_FALSE(d.IsVisible(2799));
        });
    }
    app.m_mode = MODE_ANALYSIS;
    // The base length is the divisor of e/L, so zero must give "N/A" and not a number.
    app.m_bearingBaseLengthSeismic = 0.0; // e/L without meaning
    CBearingSynergy screen;
    Open(screen, "IDD_BEARING_SYNERGY", [&](Driver& d) {
        // An ANALYSIS run has no design criteria to show: their captions and values are blank,
        // while the results stay.
        for (int id : {1476, 1469, 1470, 1471, 1780, 1781, 1783}) EXPECT_EQ(d.Text(id), "") << id;
        EXPECT_EQ(d.Text(2420), "CDR calculated");
        EXPECT_EQ(d.Text(1636), "N/A");
        EXPECT_TRUE(d.IsVisible(2470));
    });
}

TEST_F(BearingScreens, LayoutCheckMeyerhofSelectorAndForceLabels)
{
    LayoutCheck(app);
    app.m_designMethod = METHOD_AASHTO_2017;
    StandIns stand({"CTrapezData", "CUnfactoredBearing"});
    // Each pass clicks the same button in the static and then in the seismic view, which yields
    // cases 2 and 3 in DESIGN and 4 and 5 in ANALYSIS.
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        app.m_mode = mode;
        CBearingSynergy screen;
        Open(screen, "IDD_BEARING_SYNERGY", [&](Driver& d) {
            d.Click(1680);
            d.Click(1529);
            d.Click(1680);
            EXPECT_TRUE(d.IsVisible(2799));
            EXPECT_EQ(d.Text(2660), "Ft = 61.00 kN/m");
            EXPECT_EQ(d.Text(2661), "Pae = 88.00 kN/m");
            EXPECT_EQ(d.Text(2662), "Pir = 21.50 kN/m");
            // This button is visible in ANALYSIS mode only. It is clicked while the seismic view
            // is on, hence the view 1 expected at the end.
            if (mode == MODE_ANALYSIS) d.Click(2470);
            d.Click(1528);
            EXPECT_FALSE(d.IsVisible(2660));
            EXPECT_EQ(d.Text(2660), "");
        });
    }
    std::vector<int> sets;
    for (const auto& o : stand.OpenedDialogs())
        if (o.name == "CTrapezData") sets.push_back(o.args.Int("m_nCase", -1));
    EXPECT_EQ(sets, (std::vector<int>{2, 3, 4, 5}));
    ASSERT_EQ(stand.Names().back(), "CUnfactoredBearing");
    EXPECT_EQ(stand.OpenedDialogs().back().args.Int("m_view", -1), 1);
}

TEST_F(BearingScreens, LayoutCheckStaticOnlyShowsNA)
{
    LayoutCheck(app);
    app.m_seismicNotApplicable = 1;
    CBearingSynergy screen;
    Open(screen, "IDD_BEARING_SYNERGY", [&](Driver& d) {
        // The seismic fields were filled by the layout check data; the flag must hide them all,
        // the base length included.
        for (int id : {1628, 1629, 1468, 1636, 1567, 1630}) EXPECT_EQ(d.Text(id), "N/A") << id;
        EXPECT_FALSE(d.IsEnabled(1529));
    });
}

// The surcharge and point-load notes: once per opening, after the paint.
TEST_F(BearingScreens, DrawingNotesOncePerOpening)
{
    app.m_deadSurcharge = 10.0;
    app.m_hasPointLoad = 1;
    // A point load beyond the drawn length would not serve here.
    app.m_pointD = 1.0; // within the 4.20 m drawn length
    int surcharge = 0, point = 0;
    S().OnDialog("IDD_DESIGN_BC_SURCHARGE", [&](Driver& d) {
        ++surcharge;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    S().OnDialog("IDD_DESIGN_BC_POINT", [&](Driver& d) {
        ++point;
        d.Click(fw::IDOK);
    }, fw::headless::Times::Always);
    // Switching the view twice and resizing repaint the drawing, yet each note may come up once.
    // The second pass uses a new screen object, whose notes start afresh, so the totals are 1 and
    // then 2.
    for (int opening = 1; opening <= 2; ++opening) {
        CBearingCapacity screen;
        Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
            d.Click(1529);
            d.Click(1528);
            d.Resize(900, 700);
        });
        EXPECT_EQ(surcharge, opening);
        EXPECT_EQ(point, opening);
    }
}

TEST_F(BearingScreens, OpenedByClassNameFromTheOtherScreens)
{
    EXPECT_TRUE(fw::IsDialogRegistered("CBearingCapacity"));
    EXPECT_TRUE(fw::IsDialogRegistered("CBearingSynergy"));
    // The script is found by resource name while the opening goes by class name, so this also ties
    // the registered class to its resource.
    S().OnDialog("IDD_BEARING_SYNERGY", [](Driver& d) { d.Click(fw::IDOK); });
    EXPECT_EQ(fw::OpenDialog("CBearingSynergy"), fw::IDOK);
}

// On the results of real runs: what the screens show is what the run stored.
class BearingOnRuns : public kolv::test::RunTest {};

TEST_F(BearingOnRuns, DesignAndAnalysisRunResults)
{
    // This fixture is not derived from the one above, so the screens have to be registered here.
    RegisterBearingAndDetailScreens();
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        UseQuietWall(mode);
        run.OnRun();
        S().AllowUnscripted();
        if (mode == MODE_DESIGN) {
            // A run that stored nothing would leave zeros, and "0.00" would match "0.00" below;
            // the positive length rules that out.
            ASSERT_GT(app.m_reqLengthBearingStatic, 0.0);
            CBearingCapacity screen;
            Open(screen, "IDD_BEARING_CAPACITY", [&](Driver& d) {
                EXPECT_EQ(d.Text(1474), fw::Format("%.2f", app.m_reqLengthBearingStatic));
                // Slot 1 is the length from the bearing criterion, which need not be the required
                // length read above.
                EXPECT_EQ(d.Text(1468), fw::Format("%.2f", app.m_bearingSearchStatic[1]));
                EXPECT_EQ(d.Text(1481), "N/A"); // the quiet wall is static only
            });
        }
        // The layout check is filled by both modes, unlike the length search, so it is tested
        // outside the DESIGN branch.
        ASSERT_GT(app.m_bearingBaseLengthStatic, 0.0);
        CBearingSynergy screen;
        Open(screen, "IDD_BEARING_SYNERGY", [&](Driver& d) {
            EXPECT_EQ(d.Text(1627), fw::Format("%.2f", app.m_bearingBaseLengthStatic));
            EXPECT_EQ(d.Text(1566), fw::Format("%.2f", app.m_bearingFsStatic));
            EXPECT_EQ(d.Text(1626), fw::Format("%.2f", app.m_bearingQultStatic));
        });
    }
}

} // namespace
