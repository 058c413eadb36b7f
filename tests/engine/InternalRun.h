#pragma once
// The internal steps of an ANALYSIS run in the order its driver calls
// them, after the layer set-up of EngineRunSetup.h.

#include "state/CQzApp.h"
#include "engine/CStartEngine.h"

namespace kolv::test {

inline void RunInternalAnalysis(CStartEngine& engine, const CQzApp& app)
{
    engine.m_excludeLivePass = 1;
    engine.ComputeInternalStability();
    engine.m_excludeLivePass = 0;
    engine.ComputeInternalStability();
    engine.m_pulloutPassFlag = 1;
    engine.ComputePulloutResistance();
    engine.m_pulloutPassFlag = 0;
    engine.ComputePulloutResistance();
    engine.CheckPullout();
    if (app.m_seismicNotApplicable == 0) {
        engine.m_enginePhase = 3;
        engine.m_excludeLivePass = 1;
        engine.ComputeInternalStabilitySeismic();
        engine.m_excludeLivePass = 0;
        engine.ComputeInternalStabilitySeismic();
        engine.m_pulloutPassFlag = 1;
        engine.ComputePulloutResistanceSeismic();
        engine.m_pulloutPassFlag = 0;
        engine.ComputePulloutResistanceSeismic();
        engine.CheckPulloutSeismic();
        engine.m_enginePhase = 1;
    }
    engine.ComputeConnectionLoads();
}

} // namespace kolv::test
