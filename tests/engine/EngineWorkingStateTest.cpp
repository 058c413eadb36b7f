#include "engine/EngineWorkingState.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// What a new program manager starts with before any run: one layer at 1 m
// spacing, the ordinary engine phase, the re-check loop armed, the normal
// internal pass, every report flag clear.
void ExpectStartValues(const EngineWorkingState& s)
{
    ExpectScalars({
        {"m_methodChoice", double(s.m_methodChoice), 0.0},
        {"m_reinforcementChoice", double(s.m_reinforcementChoice), -1.0},
        {"m_internalMethodChoice", double(s.m_internalMethodChoice), 0.0},
        {"m_runLayerCount", double(s.m_runLayerCount), 1.0},
        {"m_runSpacing", s.m_runSpacing, 1.0},
        {"m_modelHeight", s.m_modelHeight, 0.0},
        {"m_modelBackslope", s.m_modelBackslope, 0.0},
        {"m_modelBatter", s.m_modelBatter, 0.0},
        {"m_modelPhiRetained", s.m_modelPhiRetained, 0.0},
        {"m_modelOffset", s.m_modelOffset, 0.0},
        {"m_modelOffsetRise", s.m_modelOffsetRise, 0.0},
        {"m_modelE1", s.m_modelE1, 0.0},
        {"m_modelHasStripLoad", double(s.m_modelHasStripLoad), 0.0},
        {"m_modelHasIsolatedLoad", double(s.m_modelHasIsolatedLoad), 0.0},
        {"m_modelHasPointLoad", double(s.m_modelHasPointLoad), 0.0},
        {"m_modelHasHorizontalLoad", double(s.m_modelHasHorizontalLoad), 0.0},
        {"m_modelLengthOption", double(s.m_modelLengthOption), 0.0},
        {"m_enginePhase", double(s.m_enginePhase), 1.0},
        {"m_excludeLivePass", double(s.m_excludeLivePass), 0.0},
        {"m_pulloutPassFlag", double(s.m_pulloutPassFlag), 0.0},
        {"m_analysisInternalPass", double(s.m_analysisInternalPass), 0.0},
        {"m_internalPassOption", double(s.m_internalPassOption), 1.0},
        {"m_unfactoredModel", double(s.m_unfactoredModel), 0.0},
        {"m_unfactoredPassMark", double(s.m_unfactoredPassMark), 0.0},
        {"m_trafficPass", double(s.m_trafficPass), 0.0},
        {"m_stripLiveLoad", double(s.m_stripLiveLoad), 0.0},
        {"m_minLengthRatio", s.m_minLengthRatio, 0.7},
        {"m_requiredLength", s.m_requiredLength, 0.0},
        {"m_lengthenAgain", double(s.m_lengthenAgain), 1.0},
        {"m_inputCheckFailed", double(s.m_inputCheckFailed), 0.0},
        {"m_aborted", double(s.m_aborted), 0.0},
        {"m_tooManyShortLayers", double(s.m_tooManyShortLayers), 0.0},
        {"m_resultsSuppressed", double(s.m_resultsSuppressed), 0.0},
        {"m_lengthAtHalfDistance", double(s.m_lengthAtHalfDistance), 0.0},
        {"m_effectiveWidthWarning", double(s.m_effectiveWidthWarning), 0.0},
        {"m_lengthCappedAtHalfDistance", double(s.m_lengthCappedAtHalfDistance), 0.0},
        {"m_b2bSeismicLengthened", double(s.m_b2bSeismicLengthened), 0.0},
    });
    ExpectArrays({
        {"m_runElevation", SlotsOf(s.m_runElevation), {100}, 0.0},
        {"m_runLength", SlotsOf(s.m_runLength), {100}, 0.0},
        {"m_savedFactors", SlotsOf(s.m_savedFactors), {33}, 0.0},
    });
}

// The design-state fields a new program manager copies, with values other
// than their defaults: AASHTO 2017-2020, metal strips, Coherent Gravity,
// L/H 0.85.
struct DesignStateStub {
    int m_designMethod = 5;
    int m_reinforcementKind = 4;
    int m_internalMethod = 1;
    double m_minLNormalized = 0.85;
};

} // namespace

TEST(EngineWorkingStateTest, NewProgramManagerStartValues)
{
    auto state = ConstructOverDirtyMemory<EngineWorkingState>();
    ExpectStartValues(*state);
}

TEST(EngineWorkingStateTest, StartValuesFromTheDesignStateTouchNothingElse)
{
    auto state = ConstructOverDirtyMemory<EngineWorkingState>();
    state->CopyStartValuesFrom(DesignStateStub{});
    EXPECT_EQ(state->m_methodChoice, 5);
    EXPECT_EQ(state->m_reinforcementChoice, 4);
    EXPECT_EQ(state->m_internalMethodChoice, 1);
    EXPECT_EQ(state->m_minLengthRatio, 0.85);

    // With the design state's defaults the rest is still at its start.
    state->CopyStartValuesFrom(DesignStateStub{0, -1, 0, 0.7});
    ExpectStartValues(*state);
}

TEST(EngineWorkingStateTest, NewProjectGivesTheStartValues)
{
    // A program manager created on a new project takes the design state's
    // defaults, which are the start values above.
    auto app = std::make_unique<CQzApp>();
    auto state = ConstructOverDirtyMemory<EngineWorkingState>();
    state->CopyStartValuesFrom(*app);
    ExpectStartValues(*state);
}
