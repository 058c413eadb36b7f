#pragma once
// The eccentricity ef of the bridge-abutment footing, from the footing and
// loads in the design state and the abutment dialog's surcharges and
// switches. A plain function, so that the dialog's opening, its handlers
// and its Default, the run, the prints and the project file all compute it
// alike.

class CQzApp;

namespace sizes {

// SI throughout: m, kN/m, kPa, kN/m³, degrees.
struct AbutmentEfInput {
    int designMethod = 0;
    bool onPiles = false;
    bool verticalLoad = false, horizontalLoad = false;
    double deadSurcharge = 0.0, liveSurcharge = 0.0;
    double bf = 0.0, b = 0.0, t = 0.0, fh = 0.0, fw = 0.0, hPrime = 0.0;
    double pvDead = 0.0, pvLive = 0.0, ph = 0.0;
    double gammaFill = 0.0, phiFill = 0.0;
    double lfEh = 1.0, lfEs = 1.0, lfLs = 1.0;
};

// The footing and soil of the design state; the surcharges and switches
// are the caller's.
AbutmentEfInput AbutmentEfInputOf(const CQzApp& app);

struct AbutmentEf {
    double ef = 0.0;       // m
    // |ef / bf| >= 0.5: the foundation is loaded far off its middle. False
    // when bf is not positive (no ratio to tell).
    bool excessive = false;
    double ratio = 0.0;    // ef / bf, 0 without a ratio
};

AbutmentEf AbutmentEccentricity(const AbutmentEfInput& in);

// ef as shown and stored: the display value times 10000, plus 0.5, cut
// toward zero, over 10000 (four decimals; negative values keep the quirk
// of that rounding).
double RoundEfForDisplay(double efDisplay);

// The calculated ef of the project, m: as the abutment dialog derives and
// shows it (greyed, to four decimals of the project's unit) from the
// footing, the loads, the soil above the footing and the switches and
// surcharges the dialog stored. Other dialogs and the program manager's
// choices (units, method) change what it follows, so it is computed where
// it is used rather than kept up to date.
double CalculatedAbutmentEf(const CQzApp& app);

// The field the project file keeps the calculated ef in under the design
// method in force (m_abutEfLrfd under the LRFD methods, m_abutEfAsd under
// the others), which every save writes as CalculatedAbutmentEf; null where
// the project keeps none: a wall other than a complex bridge abutment, or
// FHWA-NHI-10-024, under which the user gives ef.
const double* CalculatedAbutmentEfField(const CQzApp& app);
inline double* CalculatedAbutmentEfField(CQzApp& app)
{
    return const_cast<double*>(CalculatedAbutmentEfField(static_cast<const CQzApp&>(app)));
}

} // namespace sizes
