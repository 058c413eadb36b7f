/*
 * Computes the wall height used to limit layer spacings, choosing the height field by geometry and
 * structure. Stored lengths are scaled term by term, so the result is in the caller's unit.
 */
#include "input/reinforcement/DesignHeight.h"

#include "state/CQzApp.h"

#include <cmath>

namespace input {

double SuperimposedStepRise(const CQzApp& app, double degreesToRadians, double lengthFactor)
{
    const double slopeRise = std::tan(app.m_superBackslope2 * degreesToRadians) * app.m_superOffset * lengthFactor;
    const double cappedRise = app.m_superBackslopeRise2 * lengthFactor;
    // At 45 degrees and an offset of 2 the slope would rise 2; with a limit of 1.5 the result is
    // 1.5.
    return slopeRise < cappedRise ? slopeRise : cappedRise;
}

double DesignHeight(const CQzApp& app, double degreesToRadians, double lengthFactor)
{
    const double f = lengthFactor;
    const double e = app.m_embedment * f;
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_wallHeight * f + e;
    switch (app.m_structureKind) {
    case STRUCTURE_BRIDGE_ABUTMENT: return app.m_abutH * f + e;
    case STRUCTURE_SUPERIMPOSED:
        return app.m_superH1 * f + app.m_superH2 * f + e + SuperimposedStepRise(app, degreesToRadians, f);
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapH * f + e;
    default: return app.m_b2bH * f + e;
    }
}

} // namespace input
