#include "engine/ConnectionTestPoints2020.h"

#include "engine/EngineKinds.h"
#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <algorithm>

namespace engine {

namespace {
double Quotient(double a, double b) { return b > 0.0 ? a / b : 0.0; }
} // namespace

void DeriveConnectionRatios2020(const double normalLoad[5], const double tultConn[5], double tlot, double rfc,
                                double wu, double sigma[5], double crU[5], double crCr[5])
{
    for (int k = 0; k < 5; ++k) {
        crU[k] = Quotient(tultConn[k], tlot);
        crCr[k] = Quotient(crU[k], rfc);
        sigma[k] = Quotient(normalLoad[k], wu);
    }
    for (int k = 1; k < 5; ++k) crCr[k] = std::max(crCr[k], crCr[k - 1]);
}

double ConnectionTlot2020(const CQzApp& app, int t)
{
    if (app.m_tlotOption == TLOT_USER) return app.m_typeTlot[t];
    return (app.m_mode == MODE_DESIGN ? app.m_geosynTult : app.m_geosynTultAnl)[t];
}

double ConnectionRFc2020(const CQzApp& app, int t)
{
    return (app.m_mode == MODE_DESIGN ? app.m_geosynRFc : app.m_geosynRFcAnl)[t];
}

bool UsesConnectionTestPoints2020(const CQzApp& app) { return IsMethod5Or6(app.m_designMethod); }

ConnectionCurves2020 ConnectionCurves2020Of(const CQzApp& app, int t)
{
    // Whether a point is given is decided in display units, as the dialog
    // decides it; the ratios do not depend on the units.
    const double shown = UnitFactorsFor(app.m_unitSystem).forcePerLength;
    double n[5], tc[5];
    for (int k = 0; k < 5; ++k) {
        n[k] = app.m_connSigma2020[t][k];
        tc[k] = app.m_connSigma2020[5 + t][k];
        if (k > 0) tc[k] = std::max(tc[k], tc[k - 1]);
    }
    ConnectionCurves2020 c;
    DeriveConnectionRatios2020(n, tc, ConnectionTlot2020(app, t), ConnectionRFc2020(app, t), app.m_blockDepthWu,
                               c.sigma, c.crult, c.crcr);
    for (int k = 0; k < 5; ++k) {
        if (n[k] * shown > kNormalLoadNotGivenAbove) c.sigma[k] = kAbsentTestPoint;
        c.tultConn[k] = tc[k];
    }
    return c;
}

ConnectionCurveTables ConnectionCurveTablesOf(const CQzApp& app)
{
    ConnectionCurveTables tables;
    const bool points = UsesConnectionTestPoints2020(app);
    for (int t = 0; t < 5; ++t) {
        const ConnectionCurves2020 c = points ? ConnectionCurves2020Of(app, t) : ConnectionCurves2020{};
        for (int k = 0; k < 5; ++k) {
            tables.crultSigma[t][k] = points ? c.sigma[k] : app.m_connCRultSigma[t][k];
            tables.crult[t][k] = points ? c.crult[k] : app.m_connCRultValue[t][k];
            tables.crcrSigma[t][k] = points ? c.sigma[k] : app.m_connCRcrSigma[t][k];
            tables.crcr[t][k] = points ? c.crcr[k] : app.m_connCRcrValue[t][k];
            tables.tultConn[t][k] = points ? c.tultConn[k] : app.m_connSigma2020[5 + t][k];
        }
    }
    return tables;
}

} // namespace engine
