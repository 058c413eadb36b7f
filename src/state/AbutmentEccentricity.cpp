/*
 * Finds how far the resultant force on an abutment footing lies from the footing's middle, by
 * dividing the moments by the vertical load. CalculatedAbutmentEf takes the footing and soil from
 * the app, adds the switches and surcharges, computes ef and rounds it as displayed.
 * CalculatedAbutmentEfField computes nothing and only picks the stored field for the design
 * method.
 */
#include "state/AbutmentEccentricity.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <cmath>

namespace sizes {

namespace {
constexpr double kRadiansPerDegree = 0.017453294444444444;
// Keeps ef finite when no vertical load acts, kN/m.
constexpr double kPvFloor = 0.0002;
} // namespace

// The load switches stay false here; a caller that leaves them so gets a result without pvDead,
// pvLive and ph.
AbutmentEfInput AbutmentEfInputOf(const CQzApp& app)
{
    AbutmentEfInput in;
    in.designMethod = app.m_designMethod;
    in.bf = app.m_abutBf;
    in.b = app.m_abutB;
    in.t = app.m_abutT;
    in.fh = app.m_abutFh;
    in.fw = app.m_abutFw;
    in.hPrime = app.m_abutHPrime;
    in.pvDead = app.m_abutPvDead;
    in.pvLive = app.m_abutPvLive;
    in.ph = app.m_abutPh;
    in.gammaFill = app.m_gammaAbutmentFill;
    in.phiFill = app.m_phiAbutmentFill;
    in.lfEh = app.m_lfEhStatic;
    in.lfEs = app.m_lfEsStatic;
    in.lfLs = app.m_lfLsStatic;
    return in;
}

AbutmentEf AbutmentEccentricity(const AbutmentEfInput& in)
{
    AbutmentEf out;
    if (in.onPiles) return out;
    const bool factored = in.designMethod >= 3 && in.designMethod <= 6;
    const double gEH = factored ? in.lfEh : 1.0;
    const double gES = factored ? in.lfEs : 1.0;
    const double gLS = factored ? in.lfLs : 1.0;
    const double t45 = std::tan((45.0 - in.phiFill / 2.0) * kRadiansPerDegree);
    const double ka = t45 * t45;
    // The load factors of the surcharges enter here, so pLS takes no further one.
    const double q = gES * in.deadSurcharge + gLS * in.liveSurcharge;
    const double pv = kPvFloor + (in.verticalLoad ? gES * in.pvDead + gLS * in.pvLive : 0.0);
    const double hp = in.hPrime;
    const double pEH = 0.5 * in.gammaFill * hp * hp * ka * gEH;
    const double pLS = q * hp * ka;
    const double pH = in.horizontalLoad ? in.ph * gES : 0.0;
    // The triangular earth pressure acts at hp / 3 and the uniform surcharge pressure at hp / 2.
    // With bf 3, b 0.5, fw 1 and no horizontal force, x is 2 and ef is 1.5 - 2 = -0.5.
    const double x = (in.bf - in.b - in.fw / 2.0) - ((in.fh + in.t) * pH + pEH * hp / 3.0 + pLS * hp / 2.0) / pv;
    out.ef = in.bf / 2.0 - x;
    if (in.bf > 0.0) {
        out.ratio = out.ef / in.bf;
        out.excessive = std::fabs(out.ratio) >= 0.5;
    }
    return out;
}

double RoundEfForDisplay(double efDisplay)
{
    if (!std::isfinite(efDisplay) || std::fabs(efDisplay) > 1.0e9) return efDisplay;
    return std::trunc(efDisplay * 10000.0 + 0.5) / 10000.0;
}

double CalculatedAbutmentEf(const CQzApp& app)
{
    AbutmentEfInput in = AbutmentEfInputOf(app);
    in.onPiles = app.m_abutFoundation == ABUT_ON_PILES;
    in.verticalLoad = app.m_abutHasVerticalLoad != 0;
    in.horizontalLoad = app.m_abutHasHorizontalLoad != 0;
    in.deadSurcharge = app.m_abutDeadSurcharge;
    in.liveSurcharge = app.m_abutLiveSurcharge;
    const double f = UnitFactorsFor(app.m_unitSystem).length;
    // Rounded in the project's length unit and then turned back to metres, so the value matches
    // the one shown.
    return RoundEfForDisplay(AbutmentEccentricity(in).ef * f) / f;
}

const double* CalculatedAbutmentEfField(const CQzApp& app)
{
    if (app.m_geometryKind != GEOMETRY_COMPLEX || app.m_structureKind != STRUCTURE_BRIDGE_ABUTMENT) return nullptr;
    if (app.m_designMethod == METHOD_FHWA_NHI_10_024) return nullptr;
    return IsLrfdMethod(app.m_designMethod) ? &app.m_abutEfLrfd : &app.m_abutEfAsd;
}

} // namespace sizes
