/*
 * Maps a stratum number to the point and soil-property fields of the design state, so callers hold
 * pointers into the CQzApp itself and need it to outlive them.
 */
#include "input/terrain/TerrainStrata.h"

#include "state/CQzApp.h"

StratumFields StratumFieldsOf(CQzApp& app, int stratum)
{
    switch (stratum) {
    case 1: return {app.m_stratum1X, app.m_stratum1Y, &app.m_stratum1Gamma, &app.m_stratum1Cohesion, &app.m_stratum1Phi};
    case 2: return {app.m_stratum2X, app.m_stratum2Y, &app.m_stratum2Gamma, &app.m_stratum2Cohesion, &app.m_stratum2Phi};
    case 3: return {app.m_stratum3X, app.m_stratum3Y, &app.m_stratum3Gamma, &app.m_stratum3Cohesion, &app.m_stratum3Phi};
    case 4: return {app.m_stratum4X, app.m_stratum4Y, &app.m_stratum4Gamma, &app.m_stratum4Cohesion, &app.m_stratum4Phi};
    case 5: return {app.m_stratum5X, app.m_stratum5Y, &app.m_stratum5Gamma, &app.m_stratum5Cohesion, &app.m_stratum5Phi};
    // Any number outside 1 to 5 gives the water line, so test the soil pointers for null before
    // use.
    default: return {app.m_waterLineX, app.m_waterLineY, nullptr, nullptr, nullptr};
    }
}

StratumPoints StratumPointsOf(const CQzApp& app, int stratum)
{
    // The cast only lets both lookups share one switch; the pointers leave here as const again.
    const StratumFields f = StratumFieldsOf(const_cast<CQzApp&>(app), stratum);
    return {f.x, f.y};
}
