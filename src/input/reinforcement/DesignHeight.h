#pragma once
// The design height Hd of the current wall, as the spacing dialogs of the
// reinforcement check their spacings against it: the height of the wall
// above the leveling pad plus the embedment E, and for superimposed walls
// the rise S2* of the slope between the walls over the upper wall's offset.

#include "state/Units.h"

class CQzApp;

namespace input {

// Degrees to radians as the geosynthetic spacing dialogs take it
// (3.1415926535 / 180) and as the metal spacing dialogs take it (pi taken
// as 3.141593).
inline constexpr double kDegreesToRadiansGeosynthetic = kDegToRadFine;
inline constexpr double kDegreesToRadiansMetal = kDegToRad;

// Hd in display length: every term (m) times `lengthFactor` (1 in SI,
// 3.28084 in feet). The simple wall whenever m_geometryKind says so;
// otherwise by m_structureKind, any value beyond the trapezoidal wall
// counting as back-to-back walls.
double DesignHeight(const CQzApp& app, double degreesToRadians, double lengthFactor = 1.0);

// S2* in display length: tan(m_superBackslope2) x m_superOffset when that
// is smaller than m_superBackslopeRise2, else m_superBackslopeRise2.
double SuperimposedStepRise(const CQzApp& app, double degreesToRadians, double lengthFactor = 1.0);

} // namespace input
