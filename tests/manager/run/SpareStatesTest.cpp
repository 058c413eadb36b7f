// The whole design states the reading and the run hold meanwhile are kept
// for the program's life, two at most: a state given back is the next one
// taken, so no reading after the first asks the system for a fresh
// megabyte; and it keeps no share of the global search's tables, so the
// project writes them in place instead of copying 4 MB first.

#include "manager/run/ReachedDialogChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

TEST(SpareStates, AStateGivenBackIsTakenAgainAndSharesNoTableOfTheSearch)
{
    // Whatever spares earlier tests left are taken first.
    std::unique_ptr<CQzApp> first = reach::TakeSpareState(), second = reach::TakeSpareState();
    std::unique_ptr<CQzApp> reading = reach::TakeSpareState();
    const CQzApp* const kept = reading.get();

    auto project = std::make_unique<CQzApp>();
    project->m_globalFsFieldSeismic[100][1] = 1.5f;
    const float* table = std::as_const(*project).m_globalFsFieldSeismic.Values().data();
    *reading = *project; // as a reading copies the project: the tables shared
    reach::GiveBackSpareState(std::move(reading));

    project->m_globalFsFieldSeismic[100][2] = 1.25f;
    EXPECT_EQ(std::as_const(*project).m_globalFsFieldSeismic.Values().data(), table);
    EXPECT_EQ(std::as_const(*project).m_globalFsFieldSeismic[100][1], 1.5f);

    std::unique_ptr<CQzApp> again = reach::TakeSpareState();
    EXPECT_EQ(again.get(), kept);

    // Two are kept, the last given back taken first.
    const CQzApp* const a = first.get();
    const CQzApp* const b = second.get();
    reach::GiveBackSpareState(std::move(first));
    reach::GiveBackSpareState(std::move(second));
    reach::GiveBackSpareState(std::move(again));
    std::unique_ptr<CQzApp> x = reach::TakeSpareState(), y = reach::TakeSpareState();
    EXPECT_EQ(x.get(), b);
    EXPECT_EQ(y.get(), a);
    reach::GiveBackSpareState(std::move(x));
    reach::GiveBackSpareState(std::move(y));
}
