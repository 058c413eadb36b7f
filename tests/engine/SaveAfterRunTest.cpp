// A project saves and opens again after the engine has run on it: every
// structure kind under every method with every reinforcement family, in
// both modes, with every load switched on, static and seismic. Whatever
// the engine writes into the stored fields (layouts, counts, types, K
// profiles) stays within what an open accepts.

#include "EngineFixture.h"
#include "InternalRun.h"
#include "SweepCases.h"

#include "projectfile/ProjectFile.h"

#include <string>

namespace kolv::test {
namespace {

class SaveAfterRunTest : public EngineTest {
protected:
    void RunDesignSearches()
    {
        engine.DesignLengthForBearing(0);
        engine.DesignLengthForBearingSeismic();
        engine.DesignLengthForSliding();
        engine.DesignLengthForSlidingSeismic();
        engine.DesignLengthForEccentricity();
        engine.DesignLengthForEccentricitySeismic();
    }

    void ExpectSavesAndReopens(const std::string& where)
    {
        const std::string bytes = kolv::file::WriteProjectBytes(app);
        const kolv::file::LoadResult check = kolv::file::CheckProjectBytes(bytes);
        EXPECT_TRUE(check.ok()) << where << ": " << check.reason;
        auto reopened = std::make_unique<CQzApp>();
        const kolv::file::LoadResult loaded = kolv::file::LoadProjectBytes(*reopened, bytes);
        EXPECT_TRUE(loaded.ok()) << where << ": " << loaded.message;
    }
};

TEST_F(SaveAfterRunTest, EveryKindMethodFamilyAndMode)
{
    UseLevelWall();
    LoadEverything(app);
    app.m_moWedgeMaxD = 20.0; // keeps the searches quick
    app.m_seismicNotApplicable = 0;
    app.m_seismicA = 0.3;
    ForEachSweepCase(app, [&](const SweepCase& c) {
        PrepareRun(engine, app, {c.mode, c.method, 8, 0.3, 0.6, 3.5});
        // The layouts hold the run's eight layers, as the layout dialogs leave them.
        app.m_geoLayerCount = app.m_geoLayerCountAnl = 8;
        app.m_metalLayerCount = app.m_metalLayerCountAnl = 8;
        for (int i = 0; i < 8; ++i) app.m_metalLayerShAnl[i] = 0.75;
        RunExternalChecks(engine, app);
        if (c.mode == MODE_DESIGN) {
            if (c.kind.geometryKind == GEOMETRY_SIMPLE) RunDesignSearches();
            engine.DesignOptimalSpacingLayout();
        }
        RunInternalAnalysis(engine, app);
        ExpectSavesAndReopens(c.where);
    });
}

} // namespace
} // namespace kolv::test
