// A designed wall meets every check its lengths decide: the pullout length
// search ends on a length its check passes, the driver re-checks the
// layout it built and lengthens what a longer layer made fail (or says
// which check no length meets), and the samples meet every such check in
// DESIGN.

#include "manager/run/DesignedWallFixture.h"

#include <algorithm>
#include <vector>

namespace kolv::test {
namespace {

using fw::headless::Driver;

// examples/geogrid_wall.ZIRk (geogrid wrapped at the face, AASHTO 2002,
// level backfill) raised to H = 6 m under a 10 kPa live surcharge.
void SixMetreGeogridWall(CQzApp& a)
{
    a.m_wallHeight = 6.0;
    a.m_liveSurcharge = 10.0;
}

// An isolated load of 100 kN dead + 100 kN live on 1 m x 1 m, 1.5 m
// behind the face.
void IsolatedLoadNearTheFace(CQzApp& a)
{
    a.m_hasIsolatedLoad = 1;
    a.m_isoPvDead[0] = 100.0;
    a.m_isoPvLive[0] = 100.0;
    a.m_isoD[0] = 1.5;
    a.m_isoB[0] = 1.0;
    a.m_isoL[0] = 1.0;
}

// A strip footing of width b at d behind the face, dead + live kN/m.
void StripFooting(CQzApp& a, double b, double d, double dead, double live)
{
    StripLoad(a, STRIP_LOAD_ON_FOOTING, b, d, dead, live);
}

int TopLayer(const CQzApp& a) { return a.m_layoutLayerCount - 1; }

// The pullout search ended its increments one halved step past the length
// it reached, and the check integrates by length, counting a strip load
// only over whole increments of its own steps: at the searched length of
// the top layer, the only one pullout decides, the check fell a hair short
// (the pullout screen marks it failing: no shortfall is allowed there).
TEST_F(DesignedWallTest, PulloutLengthSearchEndsOnALengthItsCheckPasses)
{
    struct Case {
        const char* what;
        double H;
        std::function<void(CQzApp&)> load;
    };
    const Case cases[] = {
        // CDR 0.999874 at layer 11 before.
        {"H 6 m, strip footing 1 m at 1 m, 10 + 10 kN/m", 6.0, [](CQzApp& a) { StripFooting(a, 1.0, 1.0, 10.0, 10.0); }},
        // CDR 0.999918 at layer 17 before.
        {"H 10 m, strip footing 1 m at 2 m, 100 + 50 kN/m", 10.0,
         [](CQzApp& a) { StripFooting(a, 1.0, 2.0, 100.0, 50.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadSample("geogrid_wall.ZIRk");
        app.m_wallHeight = c.H;
        app.m_lengthOption = LENGTH_PER_LAYER;
        c.load(app);
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, CStart::kMethodAashto2007, 0);
        ASSERT_TRUE(RunInManager());
        ExpectLengthChecksMet();
        // The layers as long as pullout asks, La + Le required, pass with
        // no more to spare than a search's step gives.
        int pulloutDecided = 0;
        for (int i = 0; i < app.m_layoutLayerCount; ++i) {
            const double La = app.m_layerFailureX[i] - app.m_layerFaceX[i];
            if (app.m_layoutLength[i] != La + app.m_pulloutLeRequiredStatic[i]) continue;
            ++pulloutDecided;
            EXPECT_GE(app.m_pulloutFsDesign[i], 1.0) << "layer " << i + 1;
            EXPECT_LT(app.m_pulloutFsDesign[i], 1.005) << "layer " << i + 1;
        }
        EXPECT_GE(pulloutDecided, 1);
    }
}

// A layer's e/L and direct sliding are not monotone in its length under a
// load near the face: the searches stop at the shortest passing length,
// the driver takes the longest of all criteria, and that length can fail
// what the shorter one passed. The driver re-checks its layout and
// lengthens it by 1 % a pass until every check is met.
TEST_F(DesignedWallTest, LayoutFailingAtTheCombinedLengthIsLengthenedUntilEveryCheckIsMet)
{
    // Uniform lengths, an isolated load near the face: pullout built the
    // wall 10.92 m long, at which the top layer's e/L was 0.2192 against
    // 1/6 (0.1665 at 0.26 m, 0.426 at 2 m, 0.188 at 8 m). Lengthened, every
    // layer reaches 28.11 m, where the top layer's e/L is 0.1663.
    {
        SCOPED_TRACE("isolated load, uniform lengths");
        LoadSample("geogrid_wall.ZIRk");
        SixMetreGeogridWall(app);
        IsolatedLoadNearTheFace(app);
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, 0, 0);
        ASSERT_TRUE(RunInManager());
        ExpectLengthChecksMet();
        EXPECT_NEAR(app.m_layoutLength[0], 28.11, 0.01);
        EXPECT_EQ(app.m_layoutLength[TopLayer(app)], app.m_layoutLength[0]);
        EXPECT_LT(app.m_eccEoverLStatic[TopLayer(app) + 1], 1.0 / 6.0);
    }
    // Per-layer lengths, a strip footing 1.5 m wide at 5 m: layers 7 to 10
    // were built at L min = 4.55 m, where they slide at 1.080 to 1.260
    // against 1.5 (1.50 at 2.37 m, 1.42 at 5.0 m). Each is lengthened on
    // its own; the layers above keep their lengths.
    {
        SCOPED_TRACE("strip footing, per-layer lengths");
        LoadSample("geogrid_wall.ZIRk");
        SixMetreGeogridWall(app);
        app.m_lengthOption = LENGTH_PER_LAYER;
        StripFooting(app, 1.5, 5.0, 100.0, 50.0);
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, 0, 0);
        ASSERT_TRUE(RunInManager());
        ExpectLengthChecksMet();
        for (int i = 6; i <= 9; ++i) {
            EXPECT_GT(app.m_layoutLength[i], 4.55) << "layer " << i + 1;
            EXPECT_GE(app.m_slidingFsStatic[i + 1], 1.5) << "layer " << i + 1;
        }
        EXPECT_DOUBLE_EQ(app.m_layoutLength[10], 4.55);
    }
    // The sample under an earthquake: the seismic sliding search asked
    // 3.587 m, the layout took 0.7 Hd = 4.20 m, where layer 1 slid at 0.9755
    // against 1.0; it passes from 4.314 m. Lengthened by 1 % a pass:
    // 4.20 x 1.01^3 = 4.327 m.
    {
        SCOPED_TRACE("examples/seismic_aashto_2017.ZIRk");
        LoadSample("seismic_aashto_2017.ZIRk");
        ChooseInManager(MODE_DESIGN, 0, 0);
        ASSERT_TRUE(RunInManager());
        ExpectLengthChecksMet();
        EXPECT_NEAR(app.m_layoutLength[0], 4.31, 0.02);
        EXPECT_GE(app.m_slidingFsSeismic[1], 1.0);
    }
}

// Where no length up to 50 H meets a check, the run stops as a search that
// gives up does: the note that computations terminated, then the check and
// the layer named with its figure at the longest length tried and its
// limit, and no results screen showing the layout as designed.
TEST_F(DesignedWallTest, CheckNoLengthMeetsStopsTheRunNamingItAndItsLayer)
{
    // The isolated-load wall with an e/L limit of 0.02 at the layers: the
    // top layer's e/L is still 0.166 at 28 m. Hd = 6 m + 0.5 m of
    // embedment, so 50 H = 325 m (1066.3 ft); lengthened by 1 % a pass, the
    // layers stop at the last length below it, 324.82 m.
    //
    // The top layer lies 0.3 m under the crest (z = 6.2 m). Per metre of
    // wall, with Ka = 1/3 (30 degrees behind), gamma 20 kN/m3 and the 10 kPa
    // surcharge: thrusts 1/2 x 1/3 x 20 x 0.3^2 = 0.3 kN at 0.1 m and
    // 1/3 x 10 x 0.3 = 1.0 kN at 0.15 m, Mo = 0.18 kNm; the block weighs
    // W = 20 x 0.3 x L at L/2, and the isolated load's 100 kN dead stands
    // at 1.5 m from the face (its live half does not resist). So
    //   e/L = (100 (L/2 - 1.5) + 0.18) / ((W + 100) L)
    //       = (100 x 160.908 + 0.18) / (2048.89 x 324.82) = 0.0242.
    struct Case {
        int units;
        const char* note;
    } cases[] = {
        {UNITS_SI, "No length up to 50 H (325.0 m) meets the static eccentricity of layer 11: e/L 0.024 against 0.020."},
        {UNITS_IMPERIAL,
         "No length up to 50 H (1066.3 ft) meets the static eccentricity of layer 11: e/L 0.024 against 0.020."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        LoadSample("geogrid_wall.ZIRk");
        SixMetreGeogridWall(app);
        IsolatedLoadNearTheFace(app);
        app.m_eLLimitLayers = 0.02;
        app.m_unitSystem = c.units;
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, 0, 0);
        std::string warning;
        S().OnDialog("IDD_WARNING1", [&](Driver& d) {
            warning = d.Text(2001);
            d.Click(fw::IDOK);
        });
        EXPECT_FALSE(RunInManager()) << "no results screen";
        EXPECT_EQ(m_manager->m_aborted, 1);
        EXPECT_EQ(m_manager->m_recheckUnmet[CStart::kSearchEccStatic][11], 1);
        EXPECT_NE(warning.find(c.note), std::string::npos) << warning;
        const double L = app.m_layoutLength[10];
        EXPECT_LE(L, 325.0);
        EXPECT_GT(1.01 * L, 325.0);
        EXPECT_NEAR(m_manager->m_recheckUnmetValue[CStart::kSearchEccStatic][11],
                    (100.0 * (L / 2.0 - 1.5) + 0.18) / ((20.0 * 0.3 * L + 100.0) * L), 1e-6);
        EXPECT_EQ(app.m_resultsAvailable, 0);
        EXPECT_EQ(app.m_designRunLengths, 0);
    }
    // The ratios read as their screens show them: Fs under the allowable
    // stress methods, CDR under load and resistance factors; the base by
    // its name.
    m_manager->m_recheckUnmet[CStart::kSearchEccStatic][11] = 0;
    m_manager->m_recheckUnmet[CStart::kSearchBearingSeismic][0] = 1;
    m_manager->m_recheckUnmetValue[CStart::kSearchBearingSeismic][0] = 1.6789;
    m_manager->m_recheckUnmetLimit[CStart::kSearchBearingSeismic][0] = 2.25;
    app.m_unitSystem = UNITS_SI;
    EXPECT_EQ(m_manager->RecheckUnmetText(),
              "No length up to 50 H (325.0 m) meets the seismic bearing capacity at the base: Fs 1.68 against 2.25.\n");
    app.m_designMethod = METHOD_AASHTO_2007;
    EXPECT_EQ(m_manager->RecheckUnmetText(),
              "No length up to 50 H (325.0 m) meets the seismic bearing capacity at the base: CDR 1.68 against 2.25.\n");
}

std::vector<std::string> SampleFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ZIRk") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Every sample of examples/ switched to DESIGN in the program manager and
// run meets every check its lengths decide. NCMA walls are not designed
// (DESIGN refuses the method); the Stiffness Method sample is designed
// under AASHTO 2017-2020, as the DESIGN button turns it.
TEST_F(DesignedWallTest, EverySampleInDesignMeetsTheChecksItsLengthsDecide)
{
    int designed = 0;
    for (const std::string& file : SampleFiles(Examples())) {
        SCOPED_TRACE(file);
        LoadSample(file);
        if (app.m_ncmaActive == 1) continue;
        ChooseInManager(MODE_DESIGN, 0, 0);
        ASSERT_TRUE(RunInManager()) << "the run reached its results";
        ExpectLengthChecksMet();
        ++designed;
        m_manager->DestroyWindow();
        m_manager.reset();
    }
    EXPECT_EQ(designed, 13);
}

// Back-to-back walls under an earthquake (examples/back_to_back.ZIRk,
// A = 0.2, DESIGN). 3 m apart, every layer is capped at 1.5 m; the four
// upper ones end short of the failure surface, so the seismic lengthening
// (1 % of the embedment beyond it) has nothing to lengthen: the report said
// it "stopped at 50 H", and the check made those layers as long as La
// (2.02 to 2.76 m). The lower layers it lengthens beyond W/2, which the
// note on seismicity and pullout says. 30 m apart no layer comes near
// W/2, and the note, which says seismicity asks for lengths beyond W/2,
// once showed all the same (steel strips).
TEST_F(DesignedWallTest, BackToBackSeismicLengtheningIsReportedForWhatStoppedIt)
{
    auto design = [&](double W, int reinforcementButton) {
        LoadSample("back_to_back.ZIRk");
        app.m_b2bDistanceW = W;
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.2;
        if (reinforcementButton == CStart::kMetalStrip) app.m_facingType = app.m_facingTypeAnl = FACING_SEGMENTAL_PANELS;
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, 0, reinforcementButton);
        return RunInManager();
    };
    ASSERT_TRUE(design(3.0, 0));
    const std::string report = m_manager->BoundsReportText();
    EXPECT_NE(report.find("- the seismic pullout lengthening stopped: the layer does not reach beyond the failure "
                          "surface, so lengthening its embedment by 1 % gains nothing: layers 5, 6, 7, 8.\n"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("50 H"), std::string::npos) << report;
    for (int i = 4; i < 8; ++i) EXPECT_EQ(app.m_layoutLength[i], 1.5) << "layer " << i + 1;
    EXPECT_GT(*std::max_element(app.m_layoutLength, app.m_layoutLength + 4), 1.5);
    EXPECT_EQ(m_screens[0].args.Int("m_showSeismicPulloutNote"), 1);

    ASSERT_TRUE(design(30.0, CStart::kMetalStrip));
    ASSERT_EQ(app.m_reinforcementKind, REINF_METAL_STRIP);
    for (int i = 0; i < app.m_layoutLayerCount; ++i) EXPECT_LT(app.m_layoutLength[i], 15.0) << "layer " << i + 1;
    EXPECT_EQ(m_screens[0].args.Int("m_showSeismicPulloutNote"), 0);
}

} // namespace
} // namespace kolv::test
