/*
 * Turns the stored normal loads and Tult-conn of a type into ratio curves, and fills the tables a
 * run reads. ConnectionCurveTablesOf asks UsesConnectionTestPoints2020 once, then either derives
 * the curves type by type through ConnectionCurves2020Of or copies the stored tables.
 * ConnectionCurves2020Of raises Tult-conn, takes T-lot and RFc for the current mode, computes the
 * ratios and then packs the held points to the front. Nothing is written back to the design state,
 * so a change of T-lot, RFc or Wu shows at the next call.
 */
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
    // A running maximum over CRcr alone: 0.50, 0.45, 0.60 becomes 0.50, 0.50, 0.60. CRu stays as
    // divided, so a caller that wants it non-decreasing has to raise Tult-conn first.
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
    // Which points the table holds is decided in display units, as the
    // dialog decides it; the ratios do not depend on the units.
    const double shown = UnitFactorsFor(app.m_unitSystem).forcePerLength;
    double n[5], tc[5], nShown[5];
    for (int k = 0; k < 5; ++k) {
        n[k] = app.m_connSigma2020[t][k];
        nShown[k] = n[k] * shown;
        // Rows 0-4 of m_connSigma2020 hold the normal loads and rows 5-9 the Tult-conn of the same
        // types, so type 2 reads rows 2 and 7.
        tc[k] = app.m_connSigma2020[5 + t][k];
        if (k > 0) tc[k] = std::max(tc[k], tc[k - 1]);
    }
    double sigma[5], crult[5], crcr[5];
    DeriveConnectionRatios2020(n, tc, ConnectionTlot2020(app, t), ConnectionRFc2020(app, t), app.m_blockDepthWu, sigma,
                               crult, crcr);
    const TestPoints held = TestPointsOf(nShown, kNormalLoadNotGivenAbove, true);
    ConnectionCurves2020 c;
    c.count = held.count;
    for (int j = 0; j < 5; ++j) {
        const bool inUse = j < held.count;
        // Past the held points k stays on the last one held, which repeats its ratios; with none
        // held the max keeps the lookup at index[0] instead of index[-1].
        const int k = held.index[inUse ? j : std::max(held.count - 1, 0)];
        c.sigma[j] = inUse ? sigma[k] : kAbsentTestPoint;
        c.normalLoad[j] = inUse ? n[k] : kAbsentTestPoint;
        c.crult[j] = crult[k];
        c.crcr[j] = crcr[k];
        c.tultConn[j] = tc[k];
    }
    return c;
}

ConnectionCurveTables ConnectionCurveTablesOf(const CQzApp& app)
{
    ConnectionCurveTables tables;
    const bool points = UsesConnectionTestPoints2020(app);
    for (int t = 0; t < 5; ++t) {
        if (points) {
            const ConnectionCurves2020 c = ConnectionCurves2020Of(app, t);
            for (int k = 0; k < 5; ++k) {
                tables.crultSigma[t][k] = tables.crcrSigma[t][k] = c.sigma[k];
                tables.crult[t][k] = c.crult[k];
                tables.crcr[t][k] = c.crcr[k];
                tables.normalLoad[t][k] = c.normalLoad[k];
                tables.tultConn[t][k] = c.tultConn[k];
            }
            // The curves come packed, so the held points are the first c.count, the same for both
            // ratios.
            tables.crultHeld[t] = tables.crcrHeld[t] = FirstTestPoints(c.count);
            continue;
        }
        for (int k = 0; k < 5; ++k) {
            tables.crultSigma[t][k] = app.m_connCRultSigma[t][k];
            tables.crult[t][k] = app.m_connCRultValue[t][k];
            tables.crcrSigma[t][k] = app.m_connCRcrSigma[t][k];
            tables.crcr[t][k] = app.m_connCRcrValue[t][k];
            tables.normalLoad[t][k] = app.m_connSigma2020[t][k];
            tables.tultConn[t][k] = app.m_connSigma2020[5 + t][k];
        }
        tables.crultHeld[t] = TestPointsOf(tables.crultSigma[t], kConnectionPointNotGivenAbove);
        tables.crcrHeld[t] = TestPointsOf(tables.crcrSigma[t], kConnectionPointNotGivenAbove);
    }
    return tables;
}

} // namespace engine
