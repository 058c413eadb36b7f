/*
 * Picks the five stored moments of one critical circle out of the design state's parallel arrays
 * and forms a factor of safety from them. The exit index selects the global or the deep-seated
 * arrays, the seismic flag selects the static or seismic set, and the method then decides which
 * moments enter the ratio.
 */
#include "global/screens/CircleMoments.h"

#include "results/ResultRules.h"
#include "state/CQzApp.h"

namespace {

constexpr int kExitToe = 100;
constexpr int kDeepFirst = 1000;

} // namespace

CircleMoments StoredCircleMoments(const CQzApp& app, int exitIndex, int seismic)
{
    CircleMoments m;
    const bool s = seismic != 0;
    if (exitIndex >= 0 && exitIndex <= kExitToe) {
        const int e = exitIndex;
        m.driving = s ? app.m_globalMomentDrivingSeismic[e] : app.m_globalMomentDrivingStatic[e];
        m.soil = s ? app.m_globalMomentSoilSeismic[e] : app.m_globalMomentSoilStatic[e];
        m.reinforcement = s ? app.m_globalMomentReinfSeismic[e] : app.m_globalMomentReinfStatic[e];
        m.bishopE = s ? app.m_globalMomentBishopESeismic[e] : app.m_globalMomentBishopEStatic[e];
        m.bishopF = s ? app.m_globalMomentBishopFSeismic[e] : app.m_globalMomentBishopFStatic[e];
    } else if (exitIndex >= kDeepFirst && exitIndex < kDeepFirst + 100) {
        // Index 1003 reads deep-seated point 3. An index from 101 to 999 matches neither branch,
        // so the zeros of the default initialisers remain.
        const int p = exitIndex - kDeepFirst;
        m.driving = s ? app.m_deepMomentDrivingSeismic[p] : app.m_deepMomentDrivingStatic[p];
        m.soil = s ? app.m_deepMomentSoilSeismic[p] : app.m_deepMomentSoilStatic[p];
        m.reinforcement = s ? app.m_deepMomentReinfSeismic[p] : app.m_deepMomentReinfStatic[p];
        m.bishopE = s ? app.m_deepMomentBishopESeismic[p] : app.m_deepMomentBishopEStatic[p];
        m.bishopF = s ? app.m_deepMomentBishopFSeismic[p] : app.m_deepMomentBishopFStatic[p];
    }
    return m;
}

double MomentsFs(const CircleMoments& m, int globalMethod)
{
    // With soil 200, reinforcement 300 and driving 400, the default gives 500 / 400 = 1.25 and the
    // modified Demo 82 form 300 / 200 = 1.5.
    switch (globalMethod) {
    case GLOBAL_METHOD_BISHOP: return results::RatioOrUnbounded(m.soil - m.bishopE, m.driving - m.bishopF);
    case GLOBAL_METHOD_DEMO82_MODIFIED: return results::RatioOrUnbounded(m.reinforcement, m.driving - m.soil);
    default: return results::RatioOrUnbounded(m.soil + m.reinforcement, m.driving);
    }
}
