// A DESIGN run's external length searches judge each trial length by the
// arithmetic of the check that judges the designed wall: the seismic
// combinations of sliding, bearing and eccentricity, the front-slope factor
// of the bearing factors at the length tried, and the arm of the vertical
// part of the seismic thrust. Walls that users make from the samples, run as
// the program manager runs them and judged by the layout screen's verdicts.

#include "manager/run/DesignedWallFixture.h"

#include <functional>
#include <string>

namespace kolv::test {
namespace {

class DesignExternalSearch : public DesignedWallTest {
protected:
    // The earthquake of the 2017-2020 methods: PGA 0.2 on site factor 1.0.
    void UseEarthquake2017()
    {
        app.m_seismicNotApplicable = 0;
        app.m_seismicSpec = SEISMIC_AASHTO_2017_2020;
        app.m_pga2020 = 0.2;
        app.m_fpga2020 = 1.0;
    }
    // Saved, opened, DESIGN in the program manager (the layout of the
    // analysis set goes with it), Run.
    void Design()
    {
        SaveAndOpen();
        ChooseInManager(MODE_DESIGN, 0, 0);
        RunInManager();
    }
};

// examples/seismic_aashto_2017.ZIRk switched to DESIGN: the seismic sliding
// search at layer 1 once took the soil thrust unfactored and the surcharge
// thrust under the seismic surcharges in its third combination, where the
// check takes the static check's gamma_EH P_s and P_q; it asked 3.587 m, the
// wall was built 4.20 m, where layer 1 slid at 0.9755 against 1.0. Its
// eight layers pass from 4.314 m; the search now stops at the first trial
// that passes, 4.319 m.
TEST_F(DesignExternalSearch, SeismicSampleUnder2017BuildsTheFirstLayerLongEnoughToSlideSafely)
{
    LoadSample("seismic_aashto_2017.ZIRk");
    Design();
    ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
    ASSERT_GE(app.m_layoutLayerCount, 1);
    EXPECT_NEAR(app.m_layoutLength[0], 4.319, 0.005);
    EXPECT_GE(app.m_slidingFsSeismic[1], 1.0);
    ExpectLengthChecksMet();
}

// Walls of the cause table, each failing an external check at the length
// DESIGN built before the searches took the check's arithmetic.
TEST_F(DesignExternalSearch, DesignedWallsMeetTheExternalChecksTheirLengthsDecide)
{
    struct Case {
        const char* what;
        const char* sample;
        std::function<void()> make;
    };
    const Case cases[] = {
        // The front-slope factor of N_c and N_gamma was taken at H/1000 (0.985)
        // by the search and at L (0.260) by the check: bearing 0.452 against 1.0.
        {"geogrid wall H 6 m, 10 kPa, sloping front 26 degrees, AASHTO 2017-2020, static", "geogrid_wall.ZIRk",
         [&] {
             app.m_designMethod = METHOD_AASHTO_2017;
             app.m_wallHeight = 6.0;
             app.m_liveSurcharge = 10.0;
             app.m_frontSoilSloping = 1;
             app.m_frontSlopeHs = 5.0;
             app.m_frontBenchBs = 0.5;
             app.m_frontSlopeAngle = 26.0;
         }},
        // The same with a length for each layer: bearing 0.268.
        {"the same wall, a length for each layer", "geogrid_wall.ZIRk",
         [&] {
             app.m_designMethod = METHOD_AASHTO_2017;
             app.m_wallHeight = 6.0;
             app.m_liveSurcharge = 10.0;
             app.m_frontSoilSloping = 1;
             app.m_frontSlopeHs = 5.0;
             app.m_frontBenchBs = 0.5;
             app.m_frontSlopeAngle = 26.0;
             app.m_lengthOption = LENGTH_PER_LAYER;
         }},
        // The vertical part of half the seismic thrust acted at L in the
        // search and at 0.5 h in the check: seismic bearing 1.4917 against
        // 1.5 at the searched 4.966 m.
        {"bar mats H 6 m, 2 degrees rising 1 m, A = 0.2, AASHTO 2002", "bar_mat_wall.ZIRk",
         [&] {
             app.m_wallHeight = 6.0;
             app.m_backslope = 2.0;
             app.m_backslopeRise = 1.0;
             app.m_seismicNotApplicable = 0;
             app.m_seismicA = 0.2;
         }},
        // The seismic bearing search took two candidates without the seismic
        // thrust: bearing 0.848 and base sliding 0.990 at 8.75 m.
        {"bar mats H 12 m, 15 degrees rising 3 m, AASHTO 2017-2020, PGA 0.2", "bar_mat_wall.ZIRk",
         [&] {
             app.m_designMethod = METHOD_AASHTO_2017;
             app.m_wallHeight = 12.0;
             app.m_backslope = 15.0;
             app.m_backslopeRise = 3.0;
             UseEarthquake2017();
         }},
        // Seismic bearing 0.8564 and layer 1 seismic sliding 0.9122 at 3.78 m.
        {"bridge abutment, AASHTO 2017-2020, PGA 0.2", "bridge_abutment.ZIRk",
         [&] {
             app.m_designMethod = METHOD_AASHTO_2017;
             UseEarthquake2017();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadSample(c.sample);
        c.make();
        Design();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        ExpectLengthChecksMet();
    }
}

} // namespace
} // namespace kolv::test
