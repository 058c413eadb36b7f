// Every result screen and drawing that a run leads to, on the real widgets
// (offscreen platform), read with the readability check: each sample of
// examples/ in SI and in Imperial units, and walls that stretch the
// drawings (steep and high backslopes, long layers, water and loads). Each
// is opened, run in its own mode (the global stability search too where
// the sample asks for it), and its results screen walked as a user walks
// it (ScreenSweep): every button, every option, every table's first row.
// Each window leaves its picture in test-output/sweep/windows/, each with a
// fault in test-output/sweep/<case>/.

#include "app/RunSession.h"
#include "app/SampleSession.h"

#include "app/AppPictures.h"
#include "app_sweep_qt/ScreenSweep.h"
#include "examples/SampleProjects.h"
#include "framework/qt/QtSession.h"
#include "framework/ui/DialogRegistry.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "support/SampleWays.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kolv::test::SweepFault;

// A wall to sweep: a sample, in a unit system, changed where it stretches
// the drawings.
struct Wall {
    std::string name; // of the test case
    const char* sample;
    int units;
    void (*stretch)(CQzApp&) = nullptr;
};

// The stretched wall (β 29 with S 15, water in front and behind it, a
// strip load near the face) with the water table at the wall's base and
// Kae by the Mononobe-Okabe equation.
void SteepWetAndLoaded(CQzApp& a)
{
    kolv::test::StretchWall(a);
    a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
    a.m_kaeMethod = KAE_MONONOBE_OKABE;
}

// β 30 with S 8.
void Steep(CQzApp& a)
{
    a.m_backslope = 30.0;
    a.m_backslopeRise = 8.0;
}

// β 30 with S 8, Kae by the Mononobe-Okabe constrained wedge.
void SteepWedge(CQzApp& a)
{
    Steep(a);
    a.m_kaeMethod = KAE_MO_CONSTRAINED_WEDGE;
}

// A facing of modular blocks, whose connection the run checks.
void Blocks(CQzApp& a) { a.m_facingType = a.m_facingTypeAnl = FACING_MODULAR_BLOCKS; }

// Layers twice as long as the wall is high.
void LongLayers(CQzApp& a)
{
    for (int i = 0; i < a.m_geoLayerCountAnl; ++i) a.m_geoLayerLengthAnl[i] = 11.0;
}

// Surcharges, every kind of concentrated load and water.
void Loaded(CQzApp& a)
{
    a.m_backslope = 0.0;
    a.m_deadSurcharge = 12.0;
    a.m_liveSurcharge = 10.0;
    a.m_hasStripLoad = a.m_hasIsolatedLoad = a.m_hasPointLoad = a.m_hasHorizontalLoad = 1;
    a.m_stripD[0] = 1.5;
    a.m_stripPvDead[0] = 60.0;
    a.m_stripQvDead[0] = 60.0 / a.m_stripB[0];
    a.m_isoD[0] = 2.0;
    a.m_isoPvDead[0] = 40.0;
    a.m_pointD = 1.0;
    a.m_pointPv = 30.0;
    a.m_horizPh[0] = 15.0;
    // Water the soil data lets affect the bearing (the navigator refuses
    // water beside "does not affect", No.4003).
    a.m_foundationWaterOption = FOUNDATION_WATER_AT_BASE;
    a.m_waterExists = 1;
    a.m_waterHw1 = 0.5;
    a.m_waterHw2 = 1.5;
}

std::vector<Wall> Walls()
{
    std::vector<Wall> walls;
    for (const examples::SampleProject& s : examples::SampleProjects()) {
        const std::string stem = std::string(s.file).substr(0, std::string(s.file).find('.'));
        walls.push_back({stem + "_SI", s.file, UNITS_SI});
        walls.push_back({stem + "_Imperial", s.file, UNITS_IMPERIAL});
    }
    walls.push_back({"seismic_lrfd_steep_wet_loaded_SI", "seismic_lrfd.ZIRk", UNITS_SI, SteepWetAndLoaded});
    walls.push_back({"seismic_lrfd_steep_wet_loaded_Imperial", "seismic_lrfd.ZIRk", UNITS_IMPERIAL, SteepWetAndLoaded});
    walls.push_back({"seismic_asd_steep_Imperial", "seismic_asd_imperial.ZIRk", UNITS_IMPERIAL, Steep});
    walls.push_back({"seismic_aashto_2017_steep_wet_loaded_SI", "seismic_aashto_2017.ZIRk", UNITS_SI, SteepWetAndLoaded});
    walls.push_back({"seismic_lrfd_steep_wedge_SI", "seismic_lrfd.ZIRk", UNITS_SI, SteepWedge});
    walls.push_back({"geogrid_wall_blocks_SI", "geogrid_wall.ZIRk", UNITS_SI, Blocks});
    walls.push_back({"seismic_aashto_2017_blocks_Imperial", "seismic_aashto_2017.ZIRk", UNITS_IMPERIAL, Blocks});
    walls.push_back({"global_strata_water_long_layers_SI", "global_strata_water.ZIRk", UNITS_SI, LongLayers});
    walls.push_back({"geogrid_wall_loaded_SI", "geogrid_wall.ZIRk", UNITS_SI, Loaded});
    return walls;
}

const examples::SampleProject& Sample(const std::string& file)
{
    const auto& all = examples::SampleProjects();
    return *std::find_if(all.begin(), all.end(), [&](const examples::SampleProject& s) { return file == s.file; });
}

void PrintTo(const Wall& wall, std::ostream* os) { *os << wall.name; }

class EveryScreenReads : public kolv::test::RunSession, public ::testing::WithParamInterface<Wall> {
protected:
    EveryScreenReads()
    {
        // The results screen the run opens, with what the run hands it.
        for (const char* screen : {CStartRun::kDesignResults, CStartRun::kAnalysisResults})
            fw::RegisterDialog(screen, [this, screen](fw::DialogArgs& args) {
                m_screen = screen;
                m_args = args;
                m_args.parent = nullptr;
                return fw::IDOK;
            });
    }
    std::string m_screen;
    fw::DialogArgs m_args;
};

TEST_P(EveryScreenReads, InEveryWindowTheRunLeadsTo)
{
    const Wall& wall = GetParam();
    ASSERT_EQ(Start(), CQzWinApp::StartResult::Run);
    OpenFromMenu(kolv::test::ExamplesFolder() + wall.sample);
    ASSERT_NE(m_app->Document(), nullptr);
    theApp().m_unitSystem = wall.units;
    if (wall.stretch) wall.stretch(theApp());
    {
        // The notes and warnings of the run take their default answers.
        fw::headless::Session batch(fw::headless::Mode::Batch);
        Run();
    }
    ASSERT_FALSE(m_screen.empty()) << "the run reached its results";
    if (Sample(wall.sample).globalSearch) {
        ASSERT_EQ(kolv::test::RunSampleGlobalSearch(), layouts::GlobalSearchOutcome::Completed);
        theApp().m_globalRunDone = 1;
    }
    InstallSubsystems(); // the real results screens

    kolv::test::QtSession s;
    fw::qt::InstallPictures(s.Backend(), &AppPictureSize, &DrawAppPicture);
    kolv::test::ScreenSweep sweep(s, kolv::test::OutputDir() + "/sweep", wall.name);
    sweep.Walk(m_screen, [&] { fw::OpenDialog(m_screen, m_args); });
    // The global stability results and what the search asks before it runs.
    if (Sample(wall.sample).globalSearch)
        for (const char* name : {"CGlobalResults", "CGlobalResultsDeep", "CGlobalROR", "CGlobalSearchGrid", "CGlobalReSearchGrid",
                                 "CGlobalReSearchGridDeep"})
            sweep.Walk(name, [&] { fw::OpenDialog(name); });
    // The input, with its sketches and figures, from the input navigator.
    sweep.Walk("CModifyInput", [&] { fw::OpenDialog("CModifyInput"); });
    EXPECT_GT(sweep.Seen().size(), 40u) << "the walk reached the windows behind the results";
    for (const SweepFault& f : sweep.Faults()) ADD_FAILURE() << f.screen << ": " << f.fault << "\n    the way: " << f.way;
}

INSTANTIATE_TEST_SUITE_P(Walls, EveryScreenReads, ::testing::ValuesIn(Walls()),
                         [](const ::testing::TestParamInfo<Wall>& info) { return info.param.name; });

} // namespace
