/*
 * Checks that the per-layer check results read zero in a bare state object, in a new application
 * record and after that record has been reset. One helper holds the list of arrays with their
 * extents, and both tests hand their object to it. The application record can be passed as it is
 * because it converts to a reference to the state type. The second test depends on its order:
 * check, write, reset, check again. A new array must be added to the helper's list, since the
 * tests find nothing by themselves.
 */
#include "state/StateCheckResults.h"

#include "state/AreaDefaultsChecks.h"
#include "state/CQzApp.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kolv::test;

namespace {

// After File New no layer fails any criterion and every connection
// strength, CDR and required value reads 0.0.
void ExpectCheckResultsDefaults(const QzCheckResultsState& s)
{
    ExpectScalars({

    });
    // Failure flags and computed values share one list and are both compared with 0.0, so zero has
    // to stay the value for no failure. The two required-value tables are 7 by 100: the first
    // index runs from 0 to 6 and the second, the layer, from 0 to 99.
    ExpectArrays({
        {"m_pulloutCdrStaticAnalysis", SlotsOf(s.m_pulloutCdrStaticAnalysis), {100}, 0.0},
        {"m_pulloutCdrSeismicAnalysis", SlotsOf(s.m_pulloutCdrSeismicAnalysis), {100}, 0.0},
        {"m_pulloutPrSeismic", SlotsOf(s.m_pulloutPrSeismic), {100}, 0.0},
        {"m_designFailConnection", SlotsOf(s.m_designFailConnection), {100}, 0.0},
        {"m_designFailStrength", SlotsOf(s.m_designFailStrength), {100}, 0.0},
        {"m_designFailPullout", SlotsOf(s.m_designFailPullout), {100}, 0.0},
        {"m_designFailSliding", SlotsOf(s.m_designFailSliding), {100}, 0.0},
        {"m_designFailEccentricity", SlotsOf(s.m_designFailEccentricity), {100}, 0.0},
        {"m_dsnConnTcBreakStatic", SlotsOf(s.m_dsnConnTcBreakStatic), {100}, 0.0},
        {"m_dsnConnTcBreakSeismic", SlotsOf(s.m_dsnConnTcBreakSeismic), {100}, 0.0},
        {"m_dsnConnTcPullStatic", SlotsOf(s.m_dsnConnTcPullStatic), {100}, 0.0},
        {"m_dsnConnTcPullSeismic", SlotsOf(s.m_dsnConnTcPullSeismic), {100}, 0.0},
        {"m_dsnConnTavailStatic", SlotsOf(s.m_dsnConnTavailStatic), {100}, 0.0},
        {"m_dsnConnTavailSeismic", SlotsOf(s.m_dsnConnTavailSeismic), {100}, 0.0},
        {"m_dsnConnCdrBreakStatic", SlotsOf(s.m_dsnConnCdrBreakStatic), {100}, 0.0},
        {"m_dsnConnCdrBreakSeismic", SlotsOf(s.m_dsnConnCdrBreakSeismic), {100}, 0.0},
        {"m_dsnConnCdrPullStatic", SlotsOf(s.m_dsnConnCdrPullStatic), {100}, 0.0},
        {"m_dsnConnCdrPullSeismic", SlotsOf(s.m_dsnConnCdrPullSeismic), {100}, 0.0},
        {"m_dsnConnCdrTavailStatic", SlotsOf(s.m_dsnConnCdrTavailStatic), {100}, 0.0},
        {"m_dsnConnCdrTavailSeismic", SlotsOf(s.m_dsnConnCdrTavailSeismic), {100}, 0.0},
        {"m_requiredValueStatic", SlotsOf(s.m_requiredValueStatic), {7, 100}, 0.0},
        {"m_requiredValueSeismic", SlotsOf(s.m_requiredValueSeismic), {7, 100}, 0.0},
        {"m_sumConnCdrPullStatic", SlotsOf(s.m_sumConnCdrPullStatic), {100}, 0.0},
        {"m_sumConnCdrPullSeismic", SlotsOf(s.m_sumConnCdrPullSeismic), {100}, 0.0},
        {"m_sumConnCdrBreakStatic", SlotsOf(s.m_sumConnCdrBreakStatic), {100}, 0.0},
        {"m_sumConnCdrBreakSeismic", SlotsOf(s.m_sumConnCdrBreakSeismic), {100}, 0.0},
        {"m_sumConnCdrStrengthStatic", SlotsOf(s.m_sumConnCdrStrengthStatic), {100}, 0.0},
        {"m_sumConnCdrStrengthSeismic", SlotsOf(s.m_sumConnCdrStrengthSeismic), {100}, 0.0},
        {"m_sumPulloutCdrStatic", SlotsOf(s.m_sumPulloutCdrStatic), {100}, 0.0},
        {"m_sumPulloutCdrSeismic", SlotsOf(s.m_sumPulloutCdrSeismic), {100}, 0.0},
        {"m_connTcBreakStatic", SlotsOf(s.m_connTcBreakStatic), {100}, 0.0},
        {"m_connTcBreakSeismic", SlotsOf(s.m_connTcBreakSeismic), {100}, 0.0},
        {"m_connTcPullStatic", SlotsOf(s.m_connTcPullStatic), {100}, 0.0},
        {"m_connTcPullSeismic", SlotsOf(s.m_connTcPullSeismic), {100}, 0.0},
        {"m_connTavailStatic", SlotsOf(s.m_connTavailStatic), {100}, 0.0},
        {"m_connTavailSeismic", SlotsOf(s.m_connTavailSeismic), {100}, 0.0},
        {"m_connCdrBreakStatic", SlotsOf(s.m_connCdrBreakStatic), {100}, 0.0},
        {"m_connCdrBreakSeismic", SlotsOf(s.m_connCdrBreakSeismic), {100}, 0.0},
        {"m_connCdrPullStatic", SlotsOf(s.m_connCdrPullStatic), {100}, 0.0},
        {"m_connCdrPullSeismic", SlotsOf(s.m_connCdrPullSeismic), {100}, 0.0},
        {"m_connCdrTavailStatic", SlotsOf(s.m_connCdrTavailStatic), {100}, 0.0},
        {"m_connCdrTavailSeismic", SlotsOf(s.m_connCdrTavailSeismic), {100}, 0.0},
    });
}

} // namespace

// Testing the state on its own shows that its defaults come from its own construction and not from
// something the application record does later.
TEST(StateCheckResultsTest, EveryFieldStartsAtZero)
{
    auto area = ConstructOverDirtyMemory<QzCheckResultsState>();
    ExpectCheckResultsDefaults(*area);
}

TEST(StateCheckResultsTest, NewProjectAndFileNewGiveTheDefaults)
{
    auto app = std::make_unique<CQzApp>();
    // The check before the writes matters: without it, a record that starts out wrong and is put
    // right by the reset would go unnoticed.
    ExpectCheckResultsDefaults(*app);
    app->m_designFailPullout[0] = 1;
    app->m_designFailEccentricity[99] = 1;
    app->m_dsnConnTcBreakStatic[10] = 35.0;
    // Slot [6][99] is the last of the 700 in this table, and the writes around it touch index 0,
    // index 99 and one in the middle. A reset that stops short would leave one of them behind.
    app->m_requiredValueSeismic[6][99] = 0.25;
    app->m_connCdrTavailSeismic[99] = 1.1;
    app->ResetToDefaults();
    // The full list is checked again and not just the five slots written above, so a reset that
    // puts a wrong value into an untouched slot fails as well.
    ExpectCheckResultsDefaults(*app);
}
