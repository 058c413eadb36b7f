// The soil, load and seismicity summary and its 2017-2020 variant: the
// texts they show for the design state, unit labels, the Hs line, the
// "N/A" of static-only projects, loads by geometry and the notes.

#include "results/tables/CSoilLoadDisplay.h"
#include "results/tables/ResultTables.h"

#include "state/CQzApp.h"
#include "results/tables/TableTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using namespace soil_ids;
using fw::headless::Driver;

// A simple wall under AASHTO 2007 with seismicity, SI, Western labels.
void SeismicWall(CQzApp& a)
{
    // The values are mostly distinct, so a control that reads the wrong field shows a wrong text.
    // Tests call this first and then override single fields; calling it later would undo their
    // changes.
    a.m_designMethod = METHOD_AASHTO_2007;
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_reinforcementKind = REINF_GEOGRID;
    a.m_unitSystem = UNITS_SI;
    a.m_unitLabelVariant = UNIT_LABELS_WESTERN;
    a.m_seismicNotApplicable = 0;
    a.m_seismicSpec = SEISMIC_AASHTO_2007;
    a.m_seismicA = 0.2;
    a.m_seismicAmResult = 0.148;
    a.m_seismicKhExternalResult = 0.1;
    a.m_gammaReinforced = 20.0;
    a.m_phiReinforced = 34.0;
    a.m_gammaRetained = 19.0;
    a.m_phiRetained = 30.0;
    a.m_cFoundation = 5.0;
    a.m_gammaFoundation = 18.0;
    a.m_phiFoundation = 28.0;
    a.m_deadSurcharge = 10.0;
    a.m_liveSurcharge = 12.0;
    // Only strip load 1 has values, so strips 2 and 3 should show 0.00, while the absent point
    // load shows "N/A" with an empty unit.
    a.m_hasStripLoad = 1;
    a.m_stripPvDead[0] = 20.0;
    a.m_stripPvLive[0] = 5.0;
    a.m_hasPointLoad = 0;
    // This is the smallest angle at which the tests expect the Hs line to appear, so the base case
    // shows it.
    a.m_runBackslopeAngle = 0.01;
    a.m_runSlopeAngleEq = 12.5;
    // This field supplies the number on the Hs line, 1.25 m in SI.
    a.m_intScalarB = 1.25;
    a.m_kaExternal = 0.3333;
    a.m_kae = 0.4567;
    a.m_kaeZero = 0.3012;
    a.m_dKae = 0.1555;
    a.m_kaInternal = 0.2827;
    a.m_kaMethod = KA_COULOMB;
    a.m_deltaFacing = 22.67;
    a.m_ksii = 62.0;
    a.m_bearingNc = 25.8;
    a.m_bearingNgamma = 16.72;
    a.m_bearingNq = 14.72;
    // A positive root term keeps the square root note hidden; tests that want the note set it to
    // zero or below.
    a.m_kaRootTerm = 0.5;
}

template <class Dlg>
void Open(const char* name, const std::function<void(Driver&)>& look)
{
    // Each call builds a new dialog, so a test can change the app between calls and see the new
    // state. The resource name has to be the one that belongs to Dlg, as nothing here ties the two
    // together.
    Dlg dlg;
    WithScreen(dlg, name, look);
}

TEST(SoilSummary, SoilsLoadsSeismicityInSi)
{
    ResetAppForTesting();
    SeismicWall(theApp());
    Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Soils,  loads,  Ka  and  Kae,  Seismicity ");
        EXPECT_EQ(d.Text(kGammaReinf), "20.00");
        EXPECT_EQ(d.Text(kGammaReinfUnit), "[kN/m \u00b3]");
        EXPECT_EQ(d.Text(kPhiReinf), "34.00\u00b0");
        EXPECT_EQ(d.Text(kCFoundUnit), "[kPa]");
        // The two precisions differ: A prints with four decimals, the Kh values with three. Kh
        // internal comes from m_seismicAmResult and not from A, hence 0.148 beside 0.2000.
        EXPECT_EQ(d.Text(kA), "0.2000");
        EXPECT_EQ(d.Text(kKhInt), "0.148");
        EXPECT_EQ(d.Text(kKhExt), "0.100");
        EXPECT_EQ(d.Text(kDead), "10.00");
        // strip #1 = 20 + 5; #2, #3 = 0
        EXPECT_EQ(d.Text(kStrip1), "25.00");
        EXPECT_EQ(d.Text(kStrip1 + 2), "0.00");
        EXPECT_EQ(d.Text(kStripUnit), "[kN/m]");
        EXPECT_EQ(d.Text(kPoint), "N/A");
        EXPECT_EQ(d.Text(kPointUnit), "");
        EXPECT_EQ(d.Text(kKa), "0.3333");
        EXPECT_EQ(d.Text(kKae), "0.4567");
        EXPECT_EQ(d.Text(kDKae), "0.1555");
        EXPECT_EQ(d.Text(kHs), "1.25 m");
        EXPECT_EQ(d.Text(kBrokenBack), "12.50\u00b0");
        // Internal, geogrid with Coulomb: delta group, psi, the Coulomb notes.
        EXPECT_TRUE(d.IsVisible(kDeltaIntPicture));
        EXPECT_EQ(d.Text(kDeltaInt), "22.67 \u00b0 )");
        EXPECT_EQ(d.Text(kPsi), "62.00");
        EXPECT_TRUE(d.IsVisible(kNoteIntEq17));
        EXPECT_FALSE(d.IsVisible(kNoteIntEq15));
        EXPECT_TRUE(d.IsVisible(kNoteRightGeoCoulomb));
        EXPECT_FALSE(d.IsVisible(kNoteRightMetalCoulomb));
        EXPECT_EQ(d.Text(kNc), "25.80");
        // Nq stays hidden although m_bearingNq has a value; the NCMA case further down is where it
        // appears.
        EXPECT_FALSE(d.IsVisible(kNq));
        EXPECT_FALSE(d.IsVisible(kQult));
        EXPECT_FALSE(d.IsVisible(kRootLine));
        EXPECT_FALSE(d.IsVisible(kViewWedges));
    });
}

TEST(SoilSummary, HsLineFollowsTheBackslopeAngle)
{
    // The two angles bracket the limit: 0.005 hides the line and 0.01 already shows it, so the
    // limit itself must count as sloped if it is 0.01.
    for (auto [beta, shown] : {std::pair{0.005, false}, {0.01, true}}) {
        ResetAppForTesting();
        SeismicWall(theApp());
        theApp().m_runBackslopeAngle = beta;
        Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [&](Driver& d) {
            for (int id : {kHsSurcharge, kHsSigma2, kHsLongText, kHs, kHsDefinition})
                EXPECT_EQ(d.IsVisible(id), shown) << beta << " " << id;
            // The older screen uses the long text and never the short one in either case; the 2020
            // screen is checked for the short text instead.
            EXPECT_FALSE(d.IsVisible(kHsShortText));
        });
        Open<CSoilLoadDisplay_2020>("IDD_SOIL_LOAD_DISPLAY_2020", [&](Driver& d) {
            for (int id : {kHsSurcharge, kHsShortText, kHs, kHsDefinition}) EXPECT_EQ(d.IsVisible(id), shown) << beta;
        });
    }
}

TEST(SoilSummary, UnitLabelsOfImperialProjects)
{
    struct Case {
        int variant;
        const char *stress, *weight, *phi;
    };
    // The label variant changes only the spelling of units, not the numbers: one writes powers as
    // "^2" and angles as "deg.", the other uses the superscript and degree characters, with a
    // space before the superscript. The shared numeric checks below therefore hold for both cases.
    for (const Case& c : {Case{UNIT_LABELS_ASIAN_PACIFIC, "[lb/ft^2]", "[lb/ft^3]", "30.00deg."},
                          Case{UNIT_LABELS_WESTERN, "[lb/ft \u00b2]", "[lb/ft \u00b3]", "30.00\u00b0"}}) {
        ResetAppForTesting();
        CQzApp& a = theApp();
        SeismicWall(a);
        a.m_unitSystem = UNITS_IMPERIAL;
        a.m_unitLabelVariant = c.variant;
        Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [&](Driver& d) {
            EXPECT_EQ(d.Text(kCFoundUnit), c.stress);
            EXPECT_EQ(d.Text(kDeadUnit), c.stress);
            EXPECT_EQ(d.Text(kGammaRetainedUnit), c.weight);
            EXPECT_EQ(d.Text(kPhiRetained), c.phi);
            // 19 kN/m3 x 6.365627 = 120.95 lb/ft3; 10 kPa x 20.8846 = 208.85 lb/ft2;
            // strip 25 kN/m x 68.519 = 1712.98 lb/ft; Hs 1.25 m = 4.10 ft
            EXPECT_EQ(d.Text(kGammaRetained), "120.95");
            EXPECT_EQ(d.Text(kDead), "208.85");
            EXPECT_EQ(d.Text(kStrip1), "1712.98");
            EXPECT_EQ(d.Text(kStripUnit), "[lb/ft]");
            EXPECT_EQ(d.Text(kHs), "4.10 ft");
        });
    }
}

TEST(SoilSummary, StaticOnlyProject)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    SeismicWall(a);
    // Seismic inputs from SeismicWall are still filled in, so each "N/A" below results from this
    // flag and not from empty fields.
    a.m_seismicNotApplicable = 1;
    a.m_kaRootTerm = 0.0; // exactly 0 shows the note
    // A given ultimate bearing capacity replaces the bearing factors: their labels and values
    // disappear and a text takes their place. The seismic capacity of 500 is set but must not
    // appear, because the project is static only.
    a.m_foundationWaterOption = FOUNDATION_QULT_GIVEN;
    a.m_qultStatic = 400.0;
    a.m_qultSeismic = 500.0;
    a.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL;
    a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
    a.m_moWedgeMaxD = 8.0;
    Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [](Driver& d) {
        for (int id : {kA, kKhInt, kKhExt, kKae, kKaeZero, kDKae}) EXPECT_EQ(d.Text(id), "N/A") << id;
        EXPECT_EQ(d.Text(kQult), "Presumptive values of Ultimate Bearing Capacity,\n     Static     q-ult = 400.00 kPa");
        for (int id : {kNcLabel, kNc, kNgammaLabel, kNgamma, kNqLabel, kNq}) EXPECT_FALSE(d.IsVisible(id));
        EXPECT_EQ(d.Text(kRootLine), "produced a square root of  0.00 (see eq. in Fig 25).");
        EXPECT_TRUE(d.IsVisible(kRootStaticFront));
        EXPECT_TRUE(d.IsVisible(kRootStaticUnder));
        // The root note has static and seismic parts, and without seismicity only the static ones
        // may show.
        EXPECT_FALSE(d.IsVisible(kRootSeisFront));
        // The search domain shows; its wedges button does not without seismicity.
        EXPECT_TRUE(d.IsVisible(kSearchDomain));
        EXPECT_EQ(d.Text(kSearchDomain),
                  "Value is calculated using alternative to M-O equation restricted by a search domain of max(D) =8.00 m.");
        EXPECT_FALSE(d.IsVisible(kViewWedges));
    });
}

TEST(SoilSummary, AbutmentLoadsAndNcma)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    SeismicWall(a);
    a.m_geometryKind = GEOMETRY_COMPLEX;
    a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
    // On piles the vertical load of the abutment is not shown as a strip load, so all three strips
    // read "N/A" and the unit is blank, even though loads of 50 and 20 are set.
    a.m_abutFoundation = ABUT_ON_PILES;
    a.m_abutHasVerticalLoad = 1;
    a.m_abutPvDead = 50.0;
    a.m_abutPvLive = 20.0;
    Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [](Driver& d) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d.Text(kStrip1 + k), "N/A");
        EXPECT_EQ(d.Text(kStripUnit), "");
    });
    // With a spread footing the same loads count: 50 + 20 = 70.00 in strip 1. The 25.00 from
    // SeismicWall's own strip load is not used for this geometry.
    a.m_abutFoundation = ABUT_ON_SPREAD_FOOTING;
    a.m_ncmaActive = 1;
    a.m_designMethod = METHOD_NCMA_1997;
    a.m_hasHorizontalLoad = 2; // not 1: not acting (and the abutment's own flag rules anyway)
    Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [](Driver& d) {
        EXPECT_EQ(d.Text(kStrip1), "70.00");
        EXPECT_EQ(d.Text(kStrip1 + 1), "0.00");
        // Seismicity is still switched on here, so the Kh labels and value vanish because of NCMA.
        // The value is emptied rather than replaced by "N/A".
        EXPECT_FALSE(d.IsVisible(kKhIntLabel));
        EXPECT_FALSE(d.IsVisible(kKhExtLabel));
        EXPECT_EQ(d.Text(kKhInt), "");
        EXPECT_TRUE(d.IsVisible(kNqLabel));
        EXPECT_EQ(d.Text(kNq), "14.72");
    });
}

// One app object passes through three methods without a reset, so later stages inherit whatever an
// earlier one set. Moving or removing a stage changes the input of those after it.
TEST(SoilSummary, Variant2020KaKaeByMethod)
{
    ResetAppForTesting();
    CQzApp& a = theApp();
    SeismicWall(a);
    a.m_designMethod = METHOD_AASHTO_2017;
    a.m_kaKaeMethod = KAKAE_USER;
    a.m_seismicNotApplicable = 1;
    a.m_kaeZero = 0.31;
    Open<CSoilLoadDisplay_2020>("IDD_SOIL_LOAD_DISPLAY_2020", [](Driver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), " Soils,  loads,  Ka  and  Kae,  Seismicity ");
        EXPECT_FALSE(d.IsVisible(kLeftHeading));
        EXPECT_EQ(d.Text(kLeftSecond), "User Input for Ka :");
        // For user input the left Ka is taken from m_kaeZero, not from m_kaExternal, which still
        // holds 0.3333 at this point.
        EXPECT_EQ(d.Text(kLeftKa), "0.3100");
        EXPECT_EQ(d.Text(kLeftKae), "N/A");
        EXPECT_FALSE(d.IsVisible(kRightKa));
        EXPECT_FALSE(d.IsVisible(kKhExtLine));
    });

    // With the constrained wedge both columns are used: the left one shows the external pair, 0.3
    // and 0.4, and the right one shows m_kaeZero and m_kae. The external Ka is changed to tell it
    // from the right value of 0.31.
    a.m_seismicNotApplicable = 0;
    a.m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE;
    a.m_externalKhOption = EXT_KH_SAME_AS_INTERNAL_2020;
    a.m_moWedgeMaxD = 6.0;
    a.m_khEmpirical = 1;
    a.m_seismic2020Source = SEISMIC_2020_APPENDIX;
    a.m_allowDisplacement2020 = 50.0;
    // A negative root term also brings up the note, and its value is printed with the sign, as
    // -0.20.
    a.m_kaRootTerm = -0.2;
    a.m_kaExternal = 0.3;
    a.m_kaeExternal = 0.4;
    Open<CSoilLoadDisplay_2020>("IDD_SOIL_LOAD_DISPLAY_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(kLeftHeading), "Coulomb for infinite backslope inclined at angle Beta :");
        EXPECT_EQ(d.Text(kLeftKa), "0.3000");
        EXPECT_EQ(d.Text(kLeftKae), "0.4000");
        EXPECT_EQ(d.Text(kRightKa), "0.3100"); // m_kaeZero
        EXPECT_EQ(d.Text(kRightKae), "0.4567");
        EXPECT_TRUE(d.IsVisible(kCriticalWedges));
        EXPECT_EQ(d.Text(kSearchDomain2020), "Calculated using alternative to M-O equation, Coulomb wedge, restricted "
                                             "by a search domain of max(D) =6.00 m.");
        EXPECT_EQ(d.Text(kKhExtLine), "Kh(ext.) (Displ. = 50.00 mm.  AASHTO A11.5.1-1)");
        EXPECT_EQ(d.Text(kRootLine), "produced a square root of  -0.20 in M-O eq. for infinite backslope.  Therefore,");
        EXPECT_TRUE(d.IsVisible(kRootBetaFront));
        EXPECT_TRUE(d.IsVisible(kRootWedgeSound));
        EXPECT_EQ(d.Text(kBrokenBack), "Broken back equivalent angle,  I =12.50\u00b0");
    });

    // The root term is still -0.2 from the stage above, which is why root notes are expected
    // again. Choosing the Beta angle makes the broken back line print the word "Beta" in place of
    // 12.50 degrees.
    a.m_kaKaeMethod = KAKAE_COULOMB;
    a.m_kaSlopeAngleOption = KA_ANGLE_BETA;
    a.m_kaBatterOption = KA_OMEGA_ACTUAL;
    // Clearing this flag switches the Kh(ext.) line from the displacement text to the Fpga
    // formula. That text holds no length, so the change to imperial units leaves it alone.
    a.m_khEmpirical = 0;
    a.m_unitSystem = UNITS_IMPERIAL;
    Open<CSoilLoadDisplay_2020>("IDD_SOIL_LOAD_DISPLAY_2020", [](Driver& d) {
        EXPECT_EQ(d.Text(kLeftHeading), "Coulomb for infinite backslope inclined at angle Beta .");
        EXPECT_EQ(d.Text(kLeftSecond),
                  "In the Coulomb equation for Ka, angle Omega was the actual one (if greater than 10\u00b0)");
        EXPECT_EQ(d.Text(kBrokenBack), "Broken back equivalent angle,  Beta");
        EXPECT_EQ(d.Text(kKhExtLine), "Kh(ext.) = Fpga x PGA");
        EXPECT_FALSE(d.IsVisible(kRightKa));
        EXPECT_TRUE(d.IsVisible(kRootBetaFront));
        EXPECT_TRUE(d.IsVisible(kRootConsider1));
    });
}

TEST(SoilSummary, ClassByMethodAndButtons)
{
    // The 2017 and stiffness methods share one soil summary class, while the stiffness method has
    // an analysis table of its own.
    EXPECT_STREQ(results::tables::SoilSummaryClass(METHOD_AASHTO_2017), "CSoilLoadDisplay_2020");
    EXPECT_STREQ(results::tables::SoilSummaryClass(METHOD_STIFFNESS_2020), "CSoilLoadDisplay_2020");
    EXPECT_STREQ(results::tables::SoilSummaryClass(METHOD_FHWA_NHI_10_024), "CSoilLoadDisplay");
    EXPECT_STREQ(results::tables::AnalysisTableClass(METHOD_STIFFNESS_2020), "CAnalysisLayoutTable_Stiff");

    ResetAppForTesting();
    SeismicWall(theApp());
    theApp().m_kaKaeMethod = KAKAE_CONSTRAINED_WEDGE; // shows the "?" button
    S().AllowUnscripted(); // the notes and the wedges dialog close by default
    // The screen is opened directly by type, so it works here with the 2007 method from
    // SeismicWall, which the class lookup is not asked about.
    Open<CSoilLoadDisplay_2020>("IDD_SOIL_LOAD_DISPLAY_2020", [](Driver& d) {
        d.Click(kHsDefinition);
        d.Click(kCoulombHelp);
        d.Click(kWhatIsI);
    });
    const std::vector<std::string> names = S().DialogNames();
    // The main screen plus one dialog for each of the three clicks makes four. ASSERT stops the
    // test on a mismatch, so names[0] is not read from an empty list.
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "IDD_SOIL_LOAD_DISPLAY_2020");
}

} // namespace

namespace {

TEST(SoilSummary, Demo82WithoutTheDocumentIsTold)
{
    ResetAppForTesting();
    SeismicWall(theApp());
    // The answer has to be in place before the click, because the message box appears while the
    // click is being handled.
    S().OnAnyMessageBox(fw::IDOK);
    Open<CSoilLoadDisplay>("IDD_SOIL_LOAD_DISPLAY", [](Driver& d) { d.Click(kDemo82); });
    const std::vector<std::string> texts = S().MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the message may change without failing it.
    EXPECT_EQ(texts[0].rfind("KOLV does not come with 'FHWA-DEMO-82.pdf'", 0), 0u) << texts[0];
}

} // namespace
