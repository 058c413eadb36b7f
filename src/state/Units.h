#pragma once
// Display units. The design state is in SI whatever unit system the user
// works in; a screen, report or export multiplies an SI value by the factor
// of its quantity to show it and divides by it to take a value back. Under
// SI every factor is 1. The factors are the program's own rounded values;
// results depend on them in their last digits, so they are kept exactly.

#include "state/Codes.h"

inline constexpr double kFactorLength = 3.28084;        // m -> ft
inline constexpr double kFactorPressure = 20.8846;      // kPa -> lb/ft²
inline constexpr double kFactorForcePerLength = 68.519; // kN/m -> lb/ft
inline constexpr double kFactorForce = 224.8;           // kN -> lb
inline constexpr double kFactorUnitWeight = 6.365627;   // kN/m³ -> lb/ft³
inline constexpr double kFactorSmallLength = 0.03937;   // mm -> in
inline constexpr double kFactorSteelStrength = 0.145032; // MPa -> ksi
inline constexpr double kFactorArea = 0.00155;          // mm² -> in²

// Degrees to radians, as the engine has always converted: pi taken as
// 3.141593. Arc tangents go back to degrees by dividing by it.
inline constexpr double kDegToRad = 0.017453294444444444;
// The finer factor (pi as 3.1415926535) of the Coherent Gravity profile and
// of the drawings of the wedge dialogs.
inline constexpr double kDegToRadFine = 0.017453292519444445;

// The factors a screen picks once, when it opens.
struct UnitFactors {
    double length = 1.0;
    double pressure = 1.0;
    double forcePerLength = 1.0;
    double force = 1.0;
    double unitWeight = 1.0;
    double smallLength = 1.0;
    double steelStrength = 1.0;
    double area = 1.0;
};

// The factors of a unit system (m_unitSystem); any value but
// UNITS_IMPERIAL gives SI.
inline constexpr UnitFactors UnitFactorsFor(int unitSystem)
{
    if (unitSystem != UNITS_IMPERIAL) return UnitFactors{};
    return UnitFactors{kFactorLength,     kFactorPressure,  kFactorForcePerLength, kFactorForce,
                       kFactorUnitWeight, kFactorSmallLength, kFactorSteelStrength, kFactorArea};
}
