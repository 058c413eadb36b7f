// The strip loads' form not entered, derived from the one entered when
// the project opens and a run starts: named where the load the run takes
// moves, left where the display units' rounding alone tells it apart, and
// only for a wall that carries the loads.

#include "engine/StripLoadForms.h"
#include "engine/ValuesBeyondReach.h"

#include "state/CQzApp.h"
#include "state/Codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FormCase {
    const char* what;
    std::function<void(CQzApp&)> set;
    std::vector<std::string> changed; // the fields derived again, in order
    std::function<void(const CQzApp&)> check;
};

// A simple wall with strip #1 on b = 2 m, the other strips without load.
void TwoMetreStrip(CQzApp& a)
{
    a.m_geometryKind = GEOMETRY_SIMPLE;
    a.m_hasStripLoad = 1;
    for (int k = 0; k < 3; ++k) a.m_stripB[k] = 1.0;
    a.m_stripB[0] = 2.0;
    for (double* v : {a.m_stripPvDead, a.m_stripPvLive, a.m_stripQvDead, a.m_stripQvLive})
        for (int k = 0; k < 3; ++k) v[k] = 0.0;
}

TEST(StripLoadForms, TheFormNotEnteredFollowsBeforeAnyUse)
{
    const FormCase cases[] = {
        // Pressure entered: Pv-d = b x Qv-d = 2 x 10 = 20 kN/m, not the 50 held.
        {"pressure mode, Pv-d 50", [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvDead[0] = 10.0;
             a.m_stripPvDead[0] = 50.0;
         },
         {"m_stripPvDead[0]"}, [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_stripPvDead[0], 20.0); }},
        // A negative load nobody entered: 2 x 10 = 20 kN/m again.
        {"pressure mode, Pv-d -10", [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvDead[0] = 10.0;
             a.m_stripPvDead[0] = -10.0;
         },
         {"m_stripPvDead[0]"}, [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_stripPvDead[0], 20.0); }},
        // Live as well: Qv-l 7.5 on 2 m is Pv-l 15 kN/m; strip #3 on 1 m
        // with Qv-d 4: Pv-d 4 kN/m.
        {"pressure mode, live and strip #3", [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvLive[0] = 7.5;
             a.m_stripQvDead[2] = 4.0;
         },
         {"m_stripPvLive[0]", "m_stripPvDead[2]"},
         [](const CQzApp& a) {
             EXPECT_DOUBLE_EQ(a.m_stripPvLive[0], 15.0);
             EXPECT_DOUBLE_EQ(a.m_stripPvDead[2], 4.0);
         }},
        // Load entered: Qv-d = Pv-d / b = 10 / 2 = 5 kPa, not the 99 held;
        // without a word, since the pressure only shows and the run
        // computes with the load.
        {"footing mode, Qv-d 99", [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripPvDead[0] = 10.0;
             a.m_stripQvDead[0] = 99.0;
         },
         {}, [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_stripQvDead[0], 5.0); }},
        // Written in SI (10 kN/m on 2 m, 5 kPa), opened in Imperial units:
        // 685.19 lb/ft / 6.56168 ft = 104.42295 lb/ft², where 5 kPa shows
        // 104.423 lb/ft²: the factors' rounding, not another load.
        {"Imperial rounding", [](CQzApp& a) {
             a.m_unitSystem = UNITS_IMPERIAL;
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripPvDead[0] = 10.0;
             a.m_stripQvDead[0] = 5.0;
         },
         {}, [](const CQzApp& a) { EXPECT_EQ(a.m_stripQvDead[0], 5.0); }},
        // A wall without strip loads: nothing of them is used.
        {"no strip loads", [](CQzApp& a) {
             a.m_hasStripLoad = 0;
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvDead[0] = 10.0;
             a.m_stripPvDead[0] = 50.0;
         },
         {}, [](const CQzApp& a) { EXPECT_EQ(a.m_stripPvDead[0], 50.0); }},
        // A width of 0 derives nothing: the run refuses it (Error No.409).
        {"width 0", [](CQzApp& a) {
             a.m_stripLoadMode = STRIP_LOAD_ON_FOOTING;
             a.m_stripB[0] = 0.0;
             a.m_stripPvDead[0] = 10.0;
             a.m_stripQvDead[0] = 7.0;
         },
         {}, [](const CQzApp& a) { EXPECT_EQ(a.m_stripQvDead[0], 7.0); }},
        // The structures' own switch: superimposed walls carry them, the
        // abutment has a seat load of its own.
        {"superimposed walls with strip loads", [](CQzApp& a) {
             a.m_hasStripLoad = 0;
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_SUPERIMPOSED;
             a.m_superHasStripLoad = 1;
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvDead[0] = 10.0;
         },
         {"m_stripPvDead[0]"}, [](const CQzApp& a) { EXPECT_DOUBLE_EQ(a.m_stripPvDead[0], 20.0); }},
        {"the abutment", [](CQzApp& a) {
             a.m_geometryKind = GEOMETRY_COMPLEX;
             a.m_structureKind = STRUCTURE_BRIDGE_ABUTMENT;
             a.m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
             a.m_stripQvDead[0] = 10.0;
         },
         {}, [](const CQzApp& a) { EXPECT_EQ(a.m_stripPvDead[0], 0.0); }},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = std::make_unique<CQzApp>();
        TwoMetreStrip(*app);
        c.set(*app);
        std::vector<std::string> changed;
        for (const sizes::ValueBroughtBack& v : sizes::BringBackValuesBeyondReach(*app))
            if (std::string(v.field).starts_with("m_strip")) changed.push_back(v.field);
        EXPECT_EQ(changed, c.changed);
        c.check(*app);
        // Once derived, nothing more to derive.
        EXPECT_TRUE(sizes::BringBackValuesBeyondReach(*app).empty());
    }
}

// The note tells the loads in the project's units: 50 kN/m held, 20 kN/m
// derived.
TEST(StripLoadForms, TheNoteHasTheLoadAsTheProjectHeldIt)
{
    auto app = std::make_unique<CQzApp>();
    TwoMetreStrip(*app);
    app->m_stripLoadMode = STRIP_LOAD_UNIFORM_PRESSURE;
    app->m_stripQvDead[0] = 10.0;
    app->m_stripPvDead[0] = 50.0;
    const std::vector<sizes::ValueBroughtBack> changed = sizes::BringBackValuesBeyondReach(*app);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].was, 50.0);
    EXPECT_DOUBLE_EQ(changed[0].now, 20.0);
    EXPECT_EQ(changed[0].kind, sizes::ValueKind::ForcePerLength);
}

} // namespace
