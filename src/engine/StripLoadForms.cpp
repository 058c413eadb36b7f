/*
 * Keeps the two forms of a strip load, force per length and pressure over the width b, in step
 * with each other in display units. StripLoadFormsOf converts the stored values, and
 * DeriveStripLoadForms then recomputes whichever form was not entered. The app is only read here,
 * so writing results back is left to the caller.
 */
#include "engine/StripLoadForms.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sizes {

namespace {

// What an edit shows of a number: 15 significant digits, read back.
double AsShown(double value)
{
    // Rounding to 15 digits drops the noise of unit conversion, so 14.999999999999998 becomes 15.
    // Infinities and NaN pass unchanged.
    if (!std::isfinite(value)) return value;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    double read = value;
    std::from_chars(text, written.ptr, read, std::chars_format::general);
    return read;
}

// The display-unit factors of kN/m and kPa x m differ in their sixth
// digit; a load the same to five digits is the one derived.
constexpr double kSameLoad = 1e-5;
// Below any load or pressure a dialog shows to its digits.
constexpr double kNoLoad = 1e-9;

} // namespace

StripLoadForms StripLoadFormsOf(const CQzApp& app)
{
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    StripLoadForms v;
    v.pressure = app.m_stripLoadMode == STRIP_LOAD_UNIFORM_PRESSURE;
    for (int k = 0; k < 3; ++k) {
        v.b[k] = AsShown(app.m_stripB[k] * f.length);
        v.pvDead[k] = AsShown(app.m_stripPvDead[k] * f.forcePerLength);
        v.pvLive[k] = AsShown(app.m_stripPvLive[k] * f.forcePerLength);
        v.qvDead[k] = AsShown(app.m_stripQvDead[k] * f.pressure);
        v.qvLive[k] = AsShown(app.m_stripQvLive[k] * f.pressure);
    }
    return v;
}

// Geometry or structure kinds without a flag of their own count as having no strip loads.
bool StripLoadsAct(const CQzApp& app)
{
    if (app.m_geometryKind == GEOMETRY_SIMPLE) return app.m_hasStripLoad != 0;
    if (app.m_geometryKind != GEOMETRY_COMPLEX) return false;
    switch (app.m_structureKind) {
    case STRUCTURE_SUPERIMPOSED: return app.m_superHasStripLoad != 0;
    case STRUCTURE_TRAPEZOIDAL: return app.m_trapHasStripLoad != 0;
    case STRUCTURE_BACK_TO_BACK: return app.m_b2bHasStripLoad != 0;
    default: return false;
    }
}

// With b = 2 a pressure of 50 gives a load of 100, and back. The caller must rule out b = 0.
double StripLoadFrom(bool pressure, double b, double entered) { return pressure ? b * entered : entered / b; }

double DerivedStripLoad(bool pressure, double b, double entered, double shown)
{
    // Written as a negation so that a NaN width is refused as well.
    if (!(b > 0.0) || !std::isfinite(entered)) return shown;
    const double derived = StripLoadFrom(pressure, b, entered);
    if (!std::isfinite(derived)) return shown;
    const double apart = std::fabs(derived - shown);
    // A shown 100.0005 against a derived 100 is within 0.001 and stays, so rounding does not
    // disturb what the user sees.
    const bool same = apart <= kSameLoad * std::max(std::fabs(derived), std::fabs(shown)) || apart < kNoLoad;
    return same ? shown : derived; // a shown NaN is replaced
}

bool DeriveStripLoadForms(StripLoadForms& v)
{
    bool changed = false;
    const auto derive = [&](double entered, double b, double& other) {
        const double d = DerivedStripLoad(v.pressure, b, entered, other);
        // NaN never equals itself; without the second test an unchanged NaN would be reported as a
        // change every time.
        if (d == other || (std::isnan(d) && std::isnan(other))) return;
        other = d;
        changed = true;
    };
    for (int k = 0; k < 3; ++k) {
        if (v.pressure) {
            derive(v.qvDead[k], v.b[k], v.pvDead[k]);
            derive(v.qvLive[k], v.b[k], v.pvLive[k]);
        } else {
            derive(v.pvDead[k], v.b[k], v.qvDead[k]);
            derive(v.pvLive[k], v.b[k], v.qvLive[k]);
        }
    }
    return changed;
}

} // namespace sizes
