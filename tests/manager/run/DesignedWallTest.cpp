// A designed wall meets every check its lengths decide: the pullout length
// search ends on a length its check passes, the driver re-checks the
// layout it built and lengthens what a longer layer made fail (or says
// which check no length meets), and the samples and a table of walls a
// user can make meet every such check in DESIGN.

#include "manager/run/DesignedWallFixture.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kolv::test {
namespace {

// examples/geogrid_wall.ZIRk (geogrid, wrap-around facing, AASHTO 2002,
// one uniform length) raised to H = 6 m under a 10 kPa live surcharge.
void SixMetreGeogridWall(CQzApp& a)
{
    a.m_wallHeight = 6.0;
    a.m_liveSurcharge = 10.0;
}

void Print(const CQzApp& a, const char* what)
{
    std::printf("%s: n %d base %.4f bearing %.4f/%.4f sliding %.4f/%.4f e/L %.4f/%.4f\n", what, a.m_layoutLayerCount,
                a.m_layoutUniformLength, a.m_bearingFsStatic, a.m_bearingFsSeismic, a.m_slidingFsStatic[0],
                a.m_slidingFsSeismic[0], a.m_eccEoverLStatic[0], a.m_eccEoverLSeismic[0]);
    for (int i = 0; i < a.m_layoutLayerCount; ++i)
        std::printf("  %2d L %.4f La %.4f LeReq %.4f po %.5f/%.5f sl %.4f/%.4f e/L %.4f/%.4f\n", i + 1,
                    a.m_layoutLength[i], a.m_layerFailureX[i] - a.m_layerFaceX[i], a.m_pulloutLeRequiredStatic[i],
                    a.m_pulloutFsDesign[i], a.m_pulloutCdrSeismicAnalysis[i], a.m_slidingFsStatic[i + 1],
                    a.m_slidingFsSeismic[i + 1], a.m_eccEoverLStatic[i + 1], a.m_eccEoverLSeismic[i + 1]);
}

TEST_F(DesignedWallTest, Explore)
{
    struct Row {
        const char* what;
        const char* sample;
        std::function<void(CQzApp&)> change;
        int method;
        int reinforcement;
    };
    const Row rows[] = {
        {"cause 4 iso", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             SixMetreGeogridWall(a);
             a.m_hasIsolatedLoad = 1;
             a.m_isoPvDead[0] = 100.0;
             a.m_isoPvLive[0] = 100.0;
             a.m_isoD[0] = 1.5;
             a.m_isoB[0] = 1.0;
             a.m_isoL[0] = 1.0;
         },
         0, 0},
        {"cause 4 strip per layer", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             SixMetreGeogridWall(a);
             a.m_lengthOption = LENGTH_PER_LAYER;
             a.m_hasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripB[0] = 1.5;
             a.m_stripD[0] = 5.0;
             a.m_stripPvDead[0] = 100.0;
             a.m_stripPvLive[0] = 50.0;
             a.m_stripQvDead[0] = 100.0 / 1.5;
             a.m_stripQvLive[0] = 50.0 / 1.5;
         },
         0, 0},
        {"seismic 2017", "seismic_aashto_2017.ZIRk", [](CQzApp&) {}, 0, 0},
        {"cause 5 horiz 2007", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             a.m_hasHorizontalLoad = 1;
             a.m_horizPh[0] = 20.0;
         },
         CStart::kMethodAashto2007, 0},
        {"cause 5 horiz fhwa", "geogrid_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             a.m_hasHorizontalLoad = 1;
             a.m_horizPh[0] = 20.0;
         },
         CStart::kMethodFhwa, 0},
        {"cause 5 strips strip 2007", "bar_mat_wall.ZIRk",
         [](CQzApp& a) {
             a.m_lengthOption = LENGTH_PER_LAYER;
             a.m_hasStripLoad = 1;
         },
         CStart::kMethodAashto2007, CStart::kMetalStrip},
        {"b2b W3", "back_to_back.ZIRk",
         [](CQzApp& a) {
             a.m_b2bDistanceW = 3.0;
             a.m_seismicNotApplicable = 0;
             a.m_seismicA = 0.2;
         },
         0, 0},
    };
    for (const Row& r : rows) {
        LoadSample(r.sample);
        r.change(app);
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, r.method, r.reinforcement);
        const bool reached = RunInManager();
        std::printf("== %s reached %d aborted %d passes %d\n%s\n", r.what, reached, m_manager->m_aborted,
                    m_manager->m_recheckPasses, m_manager->BoundsReportText().c_str());
        for (const std::string& t : S().MessageTexts()) std::printf("  msg: %s\n", t.c_str());
        for (const std::string& t : S().DialogNames()) std::printf("  dlg: %s\n", t.c_str());
        Print(app, r.what);
        if (reached) ExpectLengthChecksMet();
        m_manager->DestroyWindow();
        m_manager.reset();
    }
}


// Every sample of examples/ switched to DESIGN in the program manager and
// run meets every check its lengths decide. NCMA walls are not designed
// (DESIGN refuses the method); the Stiffness Method sample is designed
// under AASHTO 2017-2020, as the DESIGN button turns it.
std::vector<std::string> SampleFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".ZIRk") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(DesignedWallTest, EverySampleInDesignMeetsTheChecksItsLengthsDecide)
{
    for (const std::string& file : SampleFiles(Examples())) {
        SCOPED_TRACE(file);
        LoadSample(file);
        if (app.m_ncmaActive == 1) continue;
        ChooseInManager(MODE_DESIGN, 0, 0);
        ASSERT_TRUE(RunInManager()) << "the run reached its results";
        std::printf("%s:", file.c_str());
        for (int i = 0; i < app.m_layoutLayerCount; ++i) std::printf(" %.4f", app.m_layoutLength[i]);
        std::printf("\n");
        ExpectLengthChecksMet();
        m_manager->DestroyWindow();
        m_manager.reset();
    }
}

TEST_F(DesignedWallTest, ExploreCause5)
{
    struct Load { const char* what; std::function<void(CQzApp&)> set; };
    const Load loads[] = {
        {"horiz 20 at 0.5", [](CQzApp& a) { a.m_hasHorizontalLoad = 1; a.m_horizPh[0] = 20.0; }},
        {"strip footing", [](CQzApp& a) { a.m_hasStripLoad = 1; }},
        {"strip footing 1.5 at 5 100+50", [](CQzApp& a) { a.m_hasStripLoad = 1; a.m_stripB[0] = 1.5; a.m_stripD[0] = 5.0;
             a.m_stripPvDead[0] = 100.0; a.m_stripPvLive[0] = 50.0; a.m_stripQvDead[0] = 100.0 / 1.5; a.m_stripQvLive[0] = 50.0 / 1.5; }},
        {"strip footing 1 at 2 100+50", [](CQzApp& a) { a.m_hasStripLoad = 1; a.m_stripB[0] = 1.0; a.m_stripD[0] = 2.0;
             a.m_stripPvDead[0] = 100.0; a.m_stripPvLive[0] = 50.0; a.m_stripQvDead[0] = 100.0; a.m_stripQvLive[0] = 50.0; }},
    };
    const int methods[] = {CStart::kMethodAashto2007, CStart::kMethodFhwa, CStart::kMethodAashto2017};
    for (const char* sample : {"geogrid_wall.ZIRk", "bar_mat_wall.ZIRk"})
        for (int strips = 0; strips < 2; ++strips)
            for (const Load& load : loads)
                for (int method : methods)
                    for (double H = 4.0; H < 10.01; H += 0.25) {
                        if (strips && std::string(sample) == "geogrid_wall.ZIRk") continue;
                        if (!strips && std::string(sample) == "bar_mat_wall.ZIRk") continue;
                        LoadSample(sample);
                        app.m_wallHeight = H;
                        app.m_lengthOption = LENGTH_PER_LAYER;
                        load.set(app);
                        SaveAndOpen();
                        ChooseInManager(MODE_DESIGN, method, strips ? CStart::kMetalStrip : 0);
                        if (!RunInManager()) continue;
                        double worst = 10.0;
                        int at = -1;
                        for (int i = 0; i < app.m_layoutLayerCount; ++i)
                            if (app.m_pulloutFsDesign[i] < worst) { worst = app.m_pulloutFsDesign[i]; at = i; }
                        if (worst < 1.0) std::printf("C5 %s strips %d %s m %d H %.1f worst %.6f at %d\n", sample, strips, load.what, method, H, worst, at + 1);
                        m_manager->DestroyWindow();
                        m_manager.reset();
                    }
}

} // namespace
} // namespace kolv::test
