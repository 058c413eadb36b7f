#pragma once
// A fresh design state and an engine on it, for the engine tests.

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"
#include "engine/EngineRunSetup.h"

#include <gtest/gtest.h>

#include <memory>

namespace kolv::test {

class EngineTest : public ::testing::Test {
protected:
    std::unique_ptr<CQzApp> m_appOwner = std::make_unique<CQzApp>();
    CQzApp& app = *m_appOwner;
    std::unique_ptr<CStartEngine> m_engineOwner = std::make_unique<CStartEngine>(app);
    CStartEngine& engine = *m_engineOwner;

    // The wall of most hand calculations: H = 4.5 m + E = 0.5 m (Hd = 5 m),
    // vertical face, level backfill, no surcharge, phi = 30 degrees and
    // gamma = 20 kN/m³ behind, phi = 34 behind the face, foundation phi = 30
    // without cohesion; five layers at 0.5, 1.5, ... 4.5 m, all 4 m long.
    // Methods 5 and 6 lean the thrust at the user's delta: 0 here, as the
    // default delta (the slope angle) of this level wall.
    void UseLevelWall()
    {
        app.m_externalDelta = 0.0;
        app.m_wallHeight = 4.5;
        app.m_embedment = 0.5;
        app.m_batter = 0.0;
        app.m_backslope = 0.0;
        app.m_backslopeRise = 0.0;
        app.m_phiRetained = 30.0;
        app.m_gammaRetained = 20.0;
        app.m_phiReinforced = 34.0;
        app.m_gammaReinforced = 20.0;
        app.m_phiFoundation = 30.0;
        app.m_cFoundation = 0.0;
        app.m_gammaFoundation = 20.0;
        app.m_reinforcementKind = REINF_GEOGRID;
    }
};

} // namespace kolv::test
