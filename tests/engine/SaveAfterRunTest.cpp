// A project saves and opens again after the engine has run on it: every
// structure kind under every method with every reinforcement family, in
// both modes, with every load switched on, static and seismic. Whatever
// the engine writes into the stored fields (layouts, counts, types, K
// profiles) stays within what an open accepts.

#include "EngineFixture.h"
#include "InternalRun.h"

#include "projectfile/ProjectFile.h"

#include <string>

namespace kolv::test {
namespace {

struct KindCase {
    const char* name;
    int geometryKind;
    int structureKind;
};

constexpr KindCase kKinds[] = {
    {"simple", GEOMETRY_SIMPLE, STRUCTURE_BRIDGE_ABUTMENT},
    {"abutment", GEOMETRY_COMPLEX, STRUCTURE_BRIDGE_ABUTMENT},
    {"superimposed", GEOMETRY_COMPLEX, STRUCTURE_SUPERIMPOSED},
    {"trapezoidal", GEOMETRY_COMPLEX, STRUCTURE_TRAPEZOIDAL},
    {"back-to-back", GEOMETRY_COMPLEX, STRUCTURE_BACK_TO_BACK},
};

struct FamilyCase {
    const char* name;
    int kind;
    int internalMethod;
};

constexpr FamilyCase kFamilies[] = {
    {"geogrid", REINF_GEOGRID, INTERNAL_SIMPLIFIED},
    {"geotextile", REINF_GEOTEXTILE, INTERNAL_SIMPLIFIED},
    {"metal mat", REINF_METAL_MAT, INTERNAL_SIMPLIFIED},
    {"metal strip, coherent gravity", REINF_METAL_STRIP, INTERNAL_COHERENT_GRAVITY},
};

class SaveAfterRunTest : public EngineTest {
protected:
    void LoadEverything()
    {
        app.m_hasStripLoad = app.m_superHasStripLoad = app.m_trapHasStripLoad = app.m_b2bHasStripLoad = 1;
        app.m_hasIsolatedLoad = app.m_superHasIsolatedLoad = app.m_trapHasIsolatedLoad = app.m_b2bHasIsolatedLoad = 1;
        app.m_hasPointLoad = app.m_superHasPointLoad = app.m_trapHasPointLoad = app.m_b2bHasPointLoad = 1;
        app.m_hasHorizontalLoad = app.m_superHasHorizontalLoad = app.m_trapHasHorizontalLoad = 1;
        app.m_b2bHasHorizontalLoad = app.m_abutHasHorizontalLoad = 1;
        app.m_stripD[1] = 3.9;
        app.m_stripPvDead[1] = 20.0;
        app.m_isoD[1] = 1.0;
        app.m_isoPvLive[1] = 15.0;
        app.m_pointD = 1.6;
        app.m_horizLb[1] = 4.5;
        app.m_horizPh[1] = 8.0;
        app.m_liveSurcharge = app.m_superLiveSurcharge = app.m_trapLiveSurcharge = app.m_b2bLiveSurcharge = 12.0;
        app.m_deadSurcharge = 5.0;
        app.m_batter = 4.0;
        app.m_backslope = 15.0;
        app.m_backslopeRise = 1.0;
        app.m_waterExists = 1;
        app.m_waterHw1 = 1.0;
        app.m_waterHw2 = 2.0;
        app.m_facingTypeAnl = app.m_facingType = FACING_MODULAR_BLOCKS;
        app.m_spacingOption = SPACING_OPTIMAL_SINGLE;
        app.m_optimalSpacingD1 = 0.3;
        app.m_optimalSpacingDmin = 0.3;
        app.m_optimalSpacingDmax = 0.9;
        app.m_metalD1Mats = app.m_metalD1Strips = 0.3;
        app.m_metalSvMats = app.m_metalSvStrips = 0.6;
        app.m_moWedgeMaxD = 20.0; // keeps the searches quick
        app.m_seismicNotApplicable = 0;
        app.m_seismicA = 0.3;
    }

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
    LoadEverything();
    for (int mode : {MODE_ANALYSIS, MODE_DESIGN})
        for (const KindCase& kind : kKinds)
            for (int method = METHOD_AASHTO_98; method <= METHOD_STIFFNESS_2020; ++method)
                for (const FamilyCase& family : kFamilies) {
                    // NCMA with metal stops a DESIGN run at its layout (Error 613).
                    if (mode == MODE_DESIGN && method == METHOD_NCMA_1997 && IsMetalReinforcement(family.kind))
                        continue;
                    const std::string where = std::string(mode == MODE_ANALYSIS ? "analysis " : "design ") +
                                              kind.name + " method " + std::to_string(method) + " " + family.name;
                    app.m_geometryKind = kind.geometryKind;
                    app.m_structureKind = kind.structureKind;
                    app.m_reinforcementKind = family.kind;
                    app.m_internalMethod = family.internalMethod;
                    PrepareRun(engine, app, {mode, method, 8, 0.3, 0.6, 3.5});
                    // The layouts hold the run's eight layers, as the layout dialogs leave them.
                    app.m_geoLayerCount = app.m_geoLayerCountAnl = 8;
                    app.m_metalLayerCount = app.m_metalLayerCountAnl = 8;
                    for (int i = 0; i < 8; ++i) app.m_metalLayerShAnl[i] = 0.75;
                    RunExternalChecks(engine, app);
                    if (mode == MODE_DESIGN) {
                        if (kind.geometryKind == GEOMETRY_SIMPLE) RunDesignSearches();
                        engine.DesignOptimalSpacingLayout();
                    }
                    RunInternalAnalysis(engine, app);
                    ExpectSavesAndReopens(where);
                }
}

} // namespace
} // namespace kolv::test
