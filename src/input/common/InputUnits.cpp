/*
 * Turns a Quantity into its display factor and its unit text. UnitText builds the bare unit, with
 * Squared and Cubed supplying exponents in the chosen notation, and UnitLabel wraps the result in
 * brackets.
 */
#include "input/common/InputUnits.h"

namespace input {

double FactorOf(const UnitFactors& f, Quantity q)
{
    switch (q) {
    case Quantity::None: return 1.0;
    case Quantity::Length: return f.length;
    case Quantity::Pressure: return f.pressure;
    case Quantity::ForcePerLength: return f.forcePerLength;
    case Quantity::Force: return f.force;
    case Quantity::UnitWeight: return f.unitWeight;
    case Quantity::SmallLength: return f.smallLength;
    case Quantity::Strength: return f.steelStrength;
    case Quantity::Area: return f.area;
    }
    // Reached only by a value outside the enum; a factor of 1 leaves the number unconverted.
    return 1.0;
}

bool CaretNotation(int unitLabelVariant) { return unitLabelVariant != 0 && unitLabelVariant != -1; }

// The superscript form brings its own leading space: "lb/ft ²" against "lb/ft^2".
std::string Squared(bool caret) { return caret ? "^2" : " \u00b2"; }
std::string Cubed(bool caret) { return caret ? "^3" : " \u00b3"; }
std::string Half(bool caret) { return caret ? "1/2" : "\u00bd"; }

std::string UnitText(Quantity q, bool imperial, bool caret)
{
    switch (q) {
    case Quantity::None: return {};
    case Quantity::Length: return imperial ? "ft" : "m";
    case Quantity::Pressure: return imperial ? "lb/ft" + Squared(caret) : "kPa";
    case Quantity::ForcePerLength: return imperial ? "lb/ft" : "kN/m";
    case Quantity::Force: return imperial ? "lb" : "kN";
    // The parentheses make the exponent follow both units, unlike Pressure, where "kPa" takes
    // none.
    case Quantity::UnitWeight: return (imperial ? "lb/ft" : "kN/m") + Cubed(caret);
    case Quantity::SmallLength: return imperial ? "in" : "mm";
    case Quantity::Strength: return imperial ? "ksi" : "MPa";
    case Quantity::Area: return (imperial ? "in" : "mm") + Squared(caret);
    }
    return {};
}

std::string UnitLabel(Quantity q, bool imperial, bool caret)
{
    // Without this test a quantity with no unit would be labelled "[]".
    if (q == Quantity::None) return {};
    return "[" + UnitText(q, imperial, caret) + "]";
}

} // namespace input
