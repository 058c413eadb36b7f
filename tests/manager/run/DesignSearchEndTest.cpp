// A DESIGN run's length searches end on lengths that meet their
// requirements as the result screens judge them: the step rule of a search
// ends one final step below its last trial, and that length once fell just
// short of the requirement, so that the designed wall failed the check it
// was designed for.

#include "manager/run/RunFixture.h"

#include "projectfile/ProjectFile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kolv::test {
namespace {

class DesignSearchEnd : public RunTest {
protected:
    void LoadSample(const char* file)
    {
        const std::filesystem::path examples =
            std::filesystem::path(KOLV_TEST_DATA_DIR).parent_path().parent_path() / "examples";
        ASSERT_TRUE(kolv::file::LoadProject(app, (examples / file).string()).ok());
    }
    void MakeTrapezoidal(double H, double backslope, double rise)
    {
        app.m_geometryKind = GEOMETRY_COMPLEX;
        app.m_structureKind = STRUCTURE_TRAPEZOIDAL;
        app.m_embedmentE1 = 0.0;
        app.m_trapH = H;
        app.m_trapBackslope = backslope;
        app.m_trapBackslopeRise = rise;
    }
};

TEST_F(DesignSearchEnd, DesignedWallsMeetTheRequirementsTheyWereSearchedFor)
{
    // Walls of examples/bar_mat_wall.ZIRk (bar mats behind segmental precast
    // panels, E = 0.5 m, AASHTO 2002: bearing Fs 2.0, seismic 75 % of it).
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        // The bearing search ended at 4.182725 m with Fs 1.999943, and the
        // layout screen marked bearing as not met.
        {"bar mats, trapezoidal wall H 6 m, 20 degree backslope rising 3 m",
         [&] { MakeTrapezoidal(6.0, 20.0, 3.0); }},
        // The same wall as a simple wall with one uniform length, its
        // minimum length 0.6 Hd (3.9 m) below what the base asks: the same
        // 1.999943.
        {"bar mats, simple wall H 6 m, 20 degree backslope rising 3 m",
         [&] {
             app.m_wallHeight = 6.0;
             app.m_backslope = 20.0;
             app.m_backslopeRise = 3.0;
             app.m_minLNormalized = 0.6;
         }},
        // Steel strips under an earthquake, A = 0.2: the seismic bearing
        // search ended at 7.167119 m with Fs 1.499538 against 1.5 (printed
        // "1.500"), marked as not met.
        {"steel strips, trapezoidal wall H 9 m, A = 0.2",
         [&] {
             app.m_reinforcementKind = REINF_METAL_STRIP;
             app.m_seismicNotApplicable = 0;
             app.m_seismicA = 0.2;
             MakeTrapezoidal(9.0, 0.0, 0.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadSample("bar_mat_wall.ZIRk");
        c.make();
        S().AllowUnscripted(true); // the notes of steel strips under an earthquake
        RunAsChosen();
        ASSERT_EQ(m_screens.size(), 1u) << "the run reached its results";
        ExpectLengthChecksMet();
        EXPECT_GE(app.m_bearingFsStatic, 2.0);
        if (app.m_seismicNotApplicable == 0) {
            EXPECT_GE(app.m_bearingFsSeismic, 1.5);
        }
    }
}

} // namespace
} // namespace kolv::test
