// The run sequence as the user meets it: refusals, warnings before and
// after the computations, the results screen, and what every end of a run
// leaves behind. One table of cases; each starts from a wall that runs
// without any message.

#include "manager/run/RunFixture.h"

#include "manager/ModeSwitch.h"
#include "projectfile/ProjectFile.h"

#include <functional>
#include <memory>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// One dialog the case expects, answered with a button: a message number
// ("102") or a resource name.
struct Step {
    std::string shown;
    int button = fw::IDOK;
};

struct SequenceCase {
    const char* what;
    int mode;
    std::function<void(CQzApp&, CStartRun&)> set;
    std::vector<Step> steps;
    const char* screen; // results screen opened, or null
    bool waitCursor;    // past the backslope note: the wait cursor shows from there
};

const int kReturn = fw::IDCANCEL;

void Stiffness(CQzApp& a, CStartRun& r)
{
    a.m_designMethod = METHOD_STIFFNESS_2020;
    r.m_methodChoice = METHOD_STIFFNESS_2020;
    a.m_finesPercent = 15;
}

// A strip load of 10 kN/m dead, 1 m wide, in slot k, its near edge at
// d - 0.5 from the face; the layers are 4.5 m long.
void StripLoad(CQzApp& a, int k, double nearEdge)
{
    a.m_hasStripLoad = 1;
    for (int j = 0; j < 3; ++j) a.m_stripPvDead[j] = a.m_stripPvLive[j] = 0.0;
    a.m_stripPvDead[k] = 10.0;
    a.m_stripB[k] = 1.0;
    a.m_stripD[k] = nearEdge + 0.5;
}

const std::vector<SequenceCase>& Cases()
{
    static const std::vector<SequenceCase> cases = {
        {"quiet DESIGN run", MODE_DESIGN, {}, {}, CStartRun::kDesignResults, true},
        {"quiet ANALYSIS run", MODE_ANALYSIS, {}, {}, CStartRun::kAnalysisResults, true},
        {"experimental F* in DESIGN", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) { a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR; }, {{"170"}}, nullptr,
         false},
        {"experimental F* in ANALYSIS under method 4", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             a.m_interactionValueSource = INTERACTION_EXPERIMENTAL_FSTAR;
             r.m_methodChoice = METHOD_FHWA_NHI_10_024;
         },
         {{"170"}}, nullptr, false},
        {"Coherent Gravity with metal under AASHTO 98", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             r.m_methodChoice = METHOD_AASHTO_98;
             r.m_reinforcementChoice = REINF_METAL_STRIP;
             a.m_internalMethod = INTERNAL_COHERENT_GRAVITY;
         },
         {{"117"}}, nullptr, false},
        {"database data with modular blocks, RETURN", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) {
             a.m_productDatabaseUsed = 1;
             a.m_facingType = FACING_MODULAR_BLOCKS;
         },
         {{"IDD_WARNING_DATABASE", kReturn}}, nullptr, false},
        {"database data with modular blocks, CONTINUE", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun&) {
             a.m_productDatabaseUsed = 1;
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
         },
         {{"IDD_WARNING_DATABASE"}}, CStartRun::kAnalysisResults, true},
        {"database data with modular blocks and metal", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             a.m_productDatabaseUsed = 1;
             a.m_reinforcementKind = r.m_reinforcementChoice = REINF_METAL_STRIP;
             a.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
         },
         // No database warning; the input checks refuse modular blocks with metal.
         {{"251"}}, nullptr, true},
        {"backslope note under AASHTO 2017, the run goes on", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             a.m_designMethod = r.m_methodChoice = METHOD_AASHTO_2017;
             a.m_batter = 11.0;
             a.m_backslope = 5.0;
             a.m_backslopeRise = 0.5;
         },
         {{"IDD_BACKSLOPE_INTERN", kReturn}}, CStartRun::kAnalysisResults, true},
        {"no reinforcement kind", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) { a.m_reinforcementKind = REINF_NONE; }, {{"102"}}, nullptr, true},
        {"stiffness method, the fifth of five types with J > 0 and Tult 0", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             Stiffness(a, r);
             a.m_geoLastTypeAnl = 4;
             for (int k = 0; k < 5; ++k) {
                 a.m_geosynJ2[k] = 100.0;
                 a.m_geosynTultAnl[k] = 100.0;
             }
             a.m_geosynTultAnl[4] = 0.0;
         },
         {{"1202", kReturn}}, nullptr, true},
        {"superimposed walls with optimal spacing", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
         },
         {{"103"}, {"144"}}, nullptr, true},
        {"stiffness method, strip load of slot 1 reaching over the layers", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             Stiffness(a, r);
             StripLoad(a, 0, 4.49);
         },
         {{"192", kReturn}}, nullptr, true},
        {"stiffness method, strip load edge exactly at the layer end", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             Stiffness(a, r);
             StripLoad(a, 2, 4.5);
         },
         {}, CStartRun::kAnalysisResults, true},
        {"stiffness method, horizontal load of slot 1 within the layers", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun& r) {
             Stiffness(a, r);
             a.m_hasHorizontalLoad = 1;
             a.m_horizPh[0] = 10.0;
             a.m_horizPh[1] = 0.0;
             a.m_horizLb[0] = 4.0;
         },
         {{"192", kReturn}}, nullptr, true},
        {"optimal spacing", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) { a.m_spacingOption = SPACING_OPTIMAL_SINGLE; }, {}, CStartRun::kDesignResults, true},
        {"optimal spacing refused by its layout (NCMA with metal)", MODE_DESIGN,
         [](CQzApp& a, CStartRun& r) {
             a.m_ncmaActive = 1;
             a.m_designMethod = r.m_methodChoice = METHOD_NCMA_1997;
             a.m_reinforcementKind = r.m_reinforcementChoice = REINF_METAL_STRIP;
             a.m_spacingOption = SPACING_OPTIMAL_SINGLE;
         },
         {{"613"}}, nullptr, true},
        {"more than 10 consecutive short layers", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun&) {
             // Twelve layers of 0.1 m: none reaches beyond the failure plane.
             a.m_geoLayerCountAnl = 12;
             for (int i = 0; i < 12; ++i) {
                 a.m_geoLayerElevationAnl[i] = 0.3 + 0.45 * i;
                 a.m_geoLayerLengthAnl[i] = 0.1;
                 a.m_geoLayerTypeAnl[i] = 1;
             }
         },
         {{"IDD_WARNING_TOO_SHORT"}}, nullptr, true},
        {"an input check fails", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) { a.m_lengthOption = -1; }, {{"145"}}, nullptr, true},
        {"phi reinforced 40, DESIGN, RETURN", MODE_DESIGN,
         [](CQzApp& a, CStartRun&) { a.m_phiReinforced = 40.0; }, {{"1201", kReturn}}, nullptr, true},
        {"phi reinforced 40, ANALYSIS, Continue", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun&) { a.m_phiReinforced = 40.0; }, {{"1201"}}, CStartRun::kAnalysisResults, true},
        {"phi reinforced 39.99", MODE_ANALYSIS,
         [](CQzApp& a, CStartRun&) { a.m_phiReinforced = 39.99; }, {}, CStartRun::kAnalysisResults, true},
        {"DESIGN under AASHTO 2017: note 1125 after the results", MODE_DESIGN,
         [](CQzApp& a, CStartRun& r) { a.m_designMethod = r.m_methodChoice = METHOD_AASHTO_2017; },
         {{"1125"}}, CStartRun::kDesignResults, true},
    };
    return cases;
}

class RunSequenceTest : public RunTest {
protected:
    // What the record shows, as the steps name it.
    std::vector<std::string> ShownSteps() const
    {
        std::vector<std::string> shown;
        for (const fw::headless::Shown& s : S().Record())
            shown.push_back(s.number != 0 ? std::to_string(s.number) : s.name);
        return shown;
    }
};

TEST_F(RunSequenceTest, RefusalsAndWarningsOfTheRun)
{
    for (const SequenceCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        app.ResetToDefaults();
        TestRun r(app);
        UseQuietWall(c.mode);
        r.m_methodChoice = app.m_designMethod;
        r.m_reinforcementChoice = app.m_reinforcementKind;
        if (c.set) c.set(app, r);
        app.m_resultsAvailable = 1; // from an earlier run
        app.m_outsideRun = 0;
        m_screens.clear();
        S().ClearRecord();
        std::vector<std::string> expected;
        for (const Step& step : c.steps) {
            const int button = step.button;
            auto script = [button](Driver& d) { d.Click(button); };
            if (std::isdigit(static_cast<unsigned char>(step.shown[0]))) S().OnMessage(std::stoi(step.shown), script);
            else S().OnDialog(step.shown, script);
            expected.push_back(step.shown);
        }

        const int cursorsBefore = S().WaitCursorShown();
        r.OnRun();

        EXPECT_EQ(ShownSteps(), expected);
        // The wait cursor from the backslope note on, gone at the end.
        EXPECT_EQ(S().WaitCursorShown() > cursorsBefore, c.waitCursor);
        EXPECT_EQ(S().WaitCursorDepth(), 0);
        if (c.screen) {
            ASSERT_EQ(m_screens.size(), 1u);
            EXPECT_EQ(m_screens[0].name, c.screen);
            EXPECT_EQ(m_screens[0].outsideRun, 0) << "the driver ran";
            EXPECT_EQ(app.m_resultsAvailable, 1);
        } else {
            EXPECT_TRUE(m_screens.empty());
        }
        // Every end of a run.
        EXPECT_EQ(app.m_outsideRun, 1);
        EXPECT_EQ(r.m_effectiveWidthWarning, 0);
        EXPECT_EQ(r.m_lengthCappedAtHalfDistance, 0);
        EXPECT_EQ(r.m_b2bSeismicLengthened, 0);
    }
}

TEST_F(RunSequenceTest, RefusedRunLeavesTheDesignStateAsItWas)
{
    // A DESIGN run of 10 layers: Hd = 6 m, from 0.2 m at 0.6 m,
    // trunc((6 - 0.05 - 0.2) / 0.6) + 1 = 10 layers (0.2 ... 5.6 m). Then
    // the spacing goes to 0.35 m (trunc(5.75 / 0.35) + 1 = 17 layers) and
    // the length option is cleared, so the next run stops at Error 113.
    // Seen before: the refused run left its layer set-up in the state, 17
    // layers, while the results stayed available and Print enabled; the
    // next switch to ANALYSIS copied 17 layers, 7 of them 0 m long. A
    // refused run now leaves the design state exactly as it was when Run
    // was pressed (beyond the run sequence, which rolls nothing back, the
    // per-run values of the preliminary steps are put back too); results
    // and Print stay.
    UseQuietWall(MODE_DESIGN);
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    ASSERT_EQ(app.m_layoutLayerCount, 10);
    ASSERT_EQ(app.m_resultsAvailable, 1);
    app.m_uniformSpacing = 0.35;
    app.m_lengthOption = -1;
    app.m_runDepthOffset = 0.25;   // written by every run's first steps
    app.m_moWedgeFlag[2] = 1;
    const auto pressed = std::make_unique<CQzApp>(app);

    S().ClearRecord();
    S().OnMessage(145, [](Driver& d) { d.Click(fw::IDOK); });
    run.OnRun();
    EXPECT_EQ(MessageNumbers(), (std::vector<int>{145}));
    EXPECT_EQ(app.m_layoutLayerCount, 10);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(app.m_layoutElevation[i], pressed->m_layoutElevation[i]) << i;
        EXPECT_EQ(app.m_layoutLength[i], pressed->m_layoutLength[i]) << i;
    }
    EXPECT_EQ(app.m_resultsAvailable, 1);
    EXPECT_EQ(app.m_runDepthOffset, 0.25);
    EXPECT_EQ(app.m_moWedgeFlag[2], 1);
    EXPECT_EQ(app.m_designRunLengths, 1);
    EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == kolv::file::WriteProjectBytes(*pressed));
    EXPECT_EQ(app.m_outsideRun, 1);

    // The switch to ANALYSIS takes the 10 designed layers, each with its length.
    CopyDesignToAnalysisSet(app);
    ASSERT_EQ(app.m_geoLayerCountAnl, 10);
    for (int i = 0; i < 10; ++i) EXPECT_GT(app.m_geoLayerLengthAnl[i], 1.0) << i;

    // A stop after the driver has started leaves no results: the state now
    // holds partial results of this run.
    UseQuietWall(MODE_DESIGN);
    app.m_phiReinforced = 40.0;
    S().OnMessage(1201, [](Driver& d) { d.Click(fw::IDCANCEL); });
    run.OnRun();
    EXPECT_EQ(app.m_resultsAvailable, 0);
    EXPECT_EQ(app.m_outsideRun, 1);

    // Superimposed walls with optimal spacing: Error 103 clears the spacing
    // choice and the reinforcement dialog's checks then refuse the run
    // (Error 144, the spacing to choose). The refused
    // run puts the user's choice back, so the next run says both again (the
    // run sequence alone left the choice at -1, none).
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
    app.m_phiReinforced = 34.0;
    S().ClearRecord();
    S().OnMessage(103, [](Driver& d) { d.Click(fw::IDOK); });
    S().OnMessage(144, [](Driver& d) { d.Click(fw::IDOK); });
    run.OnRun();
    EXPECT_EQ(MessageNumbers(), (std::vector<int>{103, 144}));
    EXPECT_EQ(app.m_spacingOption, SPACING_OPTIMAL_SINGLE);
}

TEST_F(RunSequenceTest, LowerTierShorterThanTheOffsetEndsWithTheTierNote)
{
    // Superimposed walls: H2 4 m + E 0.5 m, offset 7 m (4.5 x tan 60 = 7.79
    // keeps them one structure, phi 30); the lowest layers, each of its own
    // length, come out shorter than 7 m. The tier note, no results dialog,
    // and no results of an earlier run left standing.
    UseQuietWall(MODE_DESIGN);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_SUPERIMPOSED;
    app.m_superH2 = 4.0;
    app.m_superHTotal = app.m_superH1 + 4.0; // as the dialog shows it, with S2 = 0
    app.m_superOffset = 7.0;
    app.m_phiReinforced = 30.0;
    app.m_lengthOption = LENGTH_PER_LAYER;
    app.m_minL = 0.5;
    app.m_minLNormalized = 0.1;
    app.m_resultsAvailable = 1;
    S().OnMessage(2166, [](Driver& d) { d.Click(fw::IDOK); });
    run.OnRun();
    EXPECT_LT(app.m_layoutLength[0], 7.0);
    EXPECT_EQ(run.m_resultsSuppressed, 1);
    EXPECT_TRUE(m_screens.empty());
    EXPECT_EQ(app.m_resultsAvailable, 0);
    EXPECT_EQ(app.m_outsideRun, 1);
}

TEST_F(RunSequenceTest, AnalysisScreenLeftForTheReinforcementKeepsNoResults)
{
    UseQuietWall(MODE_ANALYSIS);
    m_analysisKeepResults = 0;
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    EXPECT_EQ(app.m_resultsAvailable, 0);
}

// A run writes nothing the project file keeps: what follows from the
// method and the wall (whether the thrust leans at the user's wall
// friction under AASHTO 2017-2020, where the depths of the profiles are
// counted from) is derived where it is read, and a product-database mark
// that no dialog sets and a soil RF of the global search below 0.01 stay as
// the file holds them. Before, the run wrote 1, 0, 0 and 1.3 there, and
// closing the project asked to save it.
TEST_F(RunSequenceTest, ARunWritesNothingTheFileKeeps)
{
    S().AllowUnscripted(true); // the tips of the load-and-resistance-factor methods
    for (int method : {METHOD_AASHTO_2002, METHOD_AASHTO_2017}) {
        SCOPED_TRACE(method);
        UseQuietWall(MODE_ANALYSIS);
        app.m_designMethod = run.m_methodChoice = method;
        app.m_externalDeltaUserSpecified = 0;
        app.m_runDepthOffset = 0.25;
        app.m_productDatabaseUsed = 2;
        app.m_globalSoilRF = 0.005; // read as 1.3 where a check reads it
        const std::string before = kolv::file::WriteProjectBytes(app);
        m_screens.clear();
        run.OnRun();
        ASSERT_EQ(m_screens.size(), 1u);
        EXPECT_TRUE(kolv::file::WriteProjectBytes(app) == before);
    }
}

TEST_F(RunSequenceTest, WithoutResultsScreensTheRunEndsAsIfTheyHadClosed)
{
    fw::RegisterDialog(CStartRun::kDesignResults, {});
    fw::RegisterDialog(CStartRun::kAnalysisResults, {});
    for (int mode : {MODE_DESIGN, MODE_ANALYSIS}) {
        UseQuietWall(mode);
        app.m_resultsAvailable = 0;
        S().OnAnyMessageBox(fw::IDOK);
        run.OnRun();
        ASSERT_FALSE(S().MessageTexts().empty());
        EXPECT_NE(S().MessageTexts().back().find(mode == MODE_DESIGN ? "CStartResults" : "CAnalysisLayout"),
                  std::string::npos);
        EXPECT_EQ(app.m_resultsAvailable, 1) << mode;
        EXPECT_EQ(app.m_outsideRun, 1);
    }
}

TEST_F(RunSequenceTest, NcmaRunPutsTheConnectionFlagBackAtEveryEnd)
{
    // NCMA ANALYSIS of modular blocks: the CRult/CRcr flag is off for the
    // run and on again after it, also when the run stops at message 614
    // (layers of 0.5 m cannot reach beyond the failure plane).
    auto ncmaWall = [this](double length) {
        UseQuietWall(MODE_ANALYSIS);
        app.m_ncmaActive = 1;
        app.m_designMethod = run.m_methodChoice = METHOD_NCMA_1997;
        app.m_facingTypeAnl = FACING_MODULAR_BLOCKS;
        app.m_useConnectionCRultCRcr = 1;
        SetAnalysisLayout(5, 0.3, 0.5, length);
        for (int t = 0; t < 5; ++t) app.m_geosynRcAnl[t] = 1.0;
    };
    int flagDuringRun = -1;
    fw::RegisterDialog(CStartRun::kAnalysisResults, [&](fw::DialogArgs&) {
        flagDuringRun = app.m_useConnectionCRultCRcr;
        return fw::IDOK;
    });
    ncmaWall(4.5);
    run.OnRun();
    EXPECT_EQ(flagDuringRun, 0);
    EXPECT_EQ(app.m_useConnectionCRultCRcr, 1);

    ncmaWall(0.5);
    S().OnMessage(614, [](Driver& d) { d.Click(fw::IDOK); });
    run.OnRun();
    EXPECT_EQ(app.m_useConnectionCRultCRcr, 1);

    // Coverage ratio below 1.0: "Error No.3615"; RETURN stops.
    ncmaWall(4.5);
    app.m_geosynRcAnl[0] = 0.9; // Rc of the layers' type
    flagDuringRun = -1;
    S().OnMessage(3615, [](Driver& d) { d.Click(fw::IDCANCEL); });
    run.OnRun();
    EXPECT_EQ(flagDuringRun, -1);
    EXPECT_EQ(app.m_useConnectionCRultCRcr, 1);
}

TEST_F(RunSequenceTest, HandsTheRunFlagsToTheResultsScreens)
{
    // Back-to-back walls 8 m apart whose layers need more than 4 m (Le min
    // 3.9 m plus the active zone): the DESIGN results dialog gets the
    // half-distance note; afterwards the flag is clear.
    UseQuietWall(MODE_DESIGN);
    app.m_geometryKind = GEOMETRY_COMPLEX;
    app.m_structureKind = STRUCTURE_BACK_TO_BACK;
    app.m_b2bDistanceW = 8.0;
    app.m_minLe = 3.9;
    run.OnRun();
    ASSERT_EQ(m_screens.size(), 1u);
    EXPECT_EQ(m_screens[0].args.Int("m_showSymmetryNote"), 1);
    EXPECT_EQ(m_screens[0].args.Int("m_showSeismicPulloutNote"), 0);
    EXPECT_EQ(run.m_lengthCappedAtHalfDistance, 0);
}

} // namespace
} // namespace kolv::test

namespace kolv::test {
namespace {

TEST_F(RunSequenceTest, LiveLoadPrePassOfCoherentGravityPutsTheLoadsBack)
{
    // Steel strips, Coherent Gravity under AASHTO 2007, live surcharge 12 kPa
    // and a live strip load, live load left out of pullout: a pre-pass
    // without live load gives the pullout values kept for the results;
    // the loads are back for the main pass and after the run.
    UseQuietWall(MODE_ANALYSIS);
    app.m_reinforcementKind = run.m_reinforcementChoice = REINF_METAL_STRIP;
    app.m_designMethod = run.m_methodChoice = METHOD_AASHTO_2007;
    app.m_internalMethod = run.m_internalMethodChoice = INTERNAL_COHERENT_GRAVITY;
    app.m_liveSurcharge = 12.0;
    app.m_hasStripLoad = 1;
    for (int k = 0; k < 3; ++k) app.m_stripPvDead[k] = app.m_stripPvLive[k] = 0.0;
    app.m_stripPvLive[1] = 20.0;
    app.m_stripD[1] = 3.0;
    app.m_liveLoadTmaxOption = LIVE_TMAX_NOT_PULLOUT;
    for (int i = 0; i < 100; ++i) app.m_anaPulloutValueB[i] = -1.0;
    std::vector<double> duringMainPass;
    fw::RegisterDialog(CStartRun::kAnalysisResults, [&](fw::DialogArgs&) {
        duringMainPass.assign(app.m_pulloutCdrStaticAnalysis, app.m_pulloutCdrStaticAnalysis + 5);
        return fw::IDOK;
    });
    run.OnRun();
    ASSERT_EQ(duringMainPass.size(), 5u);
    EXPECT_EQ(run.m_stripLiveLoad, 1);
    EXPECT_EQ(app.m_liveSurcharge, 12.0);
    EXPECT_EQ(app.m_stripPvLive[1], 20.0);
    // The live strip load made the second internal pass clear the pass
    // flags, and the third marks that with 221.
    EXPECT_EQ(app.m_intPassFlagB, 221);
    for (int i = 0; i < 5; ++i) EXPECT_NE(app.m_anaPulloutValueB[i], -1.0) << i;
    // Beyond the run's layers, as a new project holds them: no value of an
    // earlier run stays.
    EXPECT_EQ(app.m_anaPulloutValueB[5], 1.0);

    // The same wall without live load: its pullout values are those the
    // pre-pass kept.
    const std::vector<double> kept(app.m_anaPulloutValueB, app.m_anaPulloutValueB + 5);
    app.m_liveSurcharge = 0.0;
    app.m_stripPvLive[1] = 0.0;
    run.OnRun();
    EXPECT_EQ(duringMainPass, kept);
}

} // namespace
} // namespace kolv::test
