#pragma once
// The quantity kinds of the input dialogs' numbers: which display factor
// converts them and which unit label they carry.

#include "state/Units.h"

#include <string>

namespace input {

enum class Quantity : unsigned char {
    None,           // angles, percentages, ratios: never converted
    Length,         // m / ft
    Pressure,       // kPa / lb/ft²
    ForcePerLength, // kN/m / lb/ft
    Force,          // kN / lb
    UnitWeight,     // kN/m³ / lb/ft³
    SmallLength,    // mm / in
    Strength,       // MPa / ksi
    Area,           // mm² / in²
};

// The display factor of a quantity (SI value x factor = display value).
double FactorOf(const UnitFactors& factors, Quantity q);

// The caret notation ("^2", "^3", "kN m", "1/2") for any unit-label
// variant but the superscript one (0) and "not read yet" (-1).
bool CaretNotation(int unitLabelVariant);

// The unit of a quantity without brackets, such as "kN/m ³" or "lb/ft^2";
// empty for Quantity::None.
std::string UnitText(Quantity q, bool imperial, bool caret);
// The same in brackets: "[kPa]", "[lb/ft ²]".
std::string UnitLabel(Quantity q, bool imperial, bool caret);
// The exponents and the half sign in the chosen notation.
std::string Squared(bool caret);
std::string Cubed(bool caret);
std::string Half(bool caret);

} // namespace input
