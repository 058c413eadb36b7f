#pragma once
// The corrosion loss of galvanized steel reinforcement over its service
// life, as the corrosion guidance notes work their example: zinc is lost at
// Z1 um/year for the first t0 years and at Z2 um/year thereafter; once it is
// gone the steel loses Z3 um/year on each face for the rest of the life.

namespace input {

struct CorrosionRates {
    int serviceLife = 75;       // t, years
    double zincThickness = 86;  // d, um
    int firstPeriod = 2;        // t0, years
    int zincRateFirst = 15;     // Z1, um/year
    int zincRateAfter = 4;      // Z2, um/year (0 or less is taken as 1)
    double steelRate = 12;      // Z3, um/year on each face
};

// Life of the zinc coating t1 = t0 + (d - t0 Z1) / Z2 in years, never below 0.
double ZincLife(const CorrosionRates& r);
// Years of steel loss, t - t1, never below 0.
double SteelLossYears(const CorrosionRates& r);

struct BarSection {
    double zincLife = 0;    // t1, years
    double diameter = 0;    // D*, mm, never below 0
    double area = 0;        // Ac of the n bars, mm²
};
// Bars of a grid: D* = Dn - 2 Z3 (t - t1) / 1000 and Ac = n pi D*² / 4.
BarSection CorrodedBars(const CorrosionRates& r, double nominalDiameterMm, int barCount);

struct StripSection {
    double zincLife = 0;    // t1, years
    double thickness = 0;   // Ec, mm, cut to hundredths, never below 0
    double area = 0;        // Ac = b Ec, mm²
};
// A strip: Ec = En - 2 Z3 (t - t1) / 1000, cut to hundredths, Ac = b Ec.
StripSection CorrodedStrip(const CorrosionRates& r, double nominalThicknessMm, double widthMm);

} // namespace input
