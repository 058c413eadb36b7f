/*
 * Works out what is left of galvanized bars and strips at the end of their service life. Both
 * section functions build on SteelLossYears, which in turn builds on ZincLife.
 */
#include "input/reinforcement/CorrosionLoss.h"

namespace input {

namespace {
// pi as the guidance notes take it.
constexpr double kPi = 3.14159265;
} // namespace

double ZincLife(const CorrosionRates& r)
{
    const int after = r.zincRateAfter <= 0 ? 1 : r.zincRateAfter;
    const int lostFirst = r.firstPeriod * r.zincRateFirst; // um over the first period
    // With the default rates: 2 + (86 - 30) / 4 = 16 years, which leaves 75 - 16 = 59 years of
    // steel loss.
    const double life = r.firstPeriod + (r.zincThickness - lostFirst) / after;
    return life < 0.0 ? 0.0 : life;
}

double SteelLossYears(const CorrosionRates& r)
{
    const double years = r.serviceLife - ZincLife(r);
    return years < 0.0 ? 0.0 : years;
}

BarSection CorrodedBars(const CorrosionRates& r, double nominalDiameterMm, int barCount)
{
    BarSection s;
    s.zincLife = ZincLife(r);
    // Both faces of the bar lose Z3 um a year.
    s.diameter = nominalDiameterMm - (2.0 * r.steelRate / 1000.0) * SteelLossYears(r);
    if (s.diameter < 0.0) s.diameter = 0.0;
    s.area = s.diameter * (barCount * kPi * s.diameter) / 4.0;
    return s;
}

StripSection CorrodedStrip(const CorrosionRates& r, double nominalThicknessMm, double widthMm)
{
    StripSection s;
    s.zincLife = ZincLife(r);
    double ec = nominalThicknessMm - (2.0 * r.steelRate / 1000.0) * SteelLossYears(r);
    // The cast drops the digits past hundredths; the small addend keeps a value just under a whole
    // hundredth from losing one. 2.584 becomes 258.405, then 2.58.
    ec = static_cast<long long>(100.0 * ec + 0.005) / 100.0;
    s.thickness = ec < 0.0 ? 0.0 : ec;
    s.area = widthMm * s.thickness;
    return s;
}

} // namespace input
