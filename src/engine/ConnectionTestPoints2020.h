#pragma once
// The connection test data of modular blocks under AASHTO 2017-2020 and the
// stiffness method: per type up to five points (normal load N, Tult-conn),
// from which Sigma = N / Wu, CRu = Tult-conn / T-lot and CRcr = CRu / RFc
// (made non-decreasing) follow. The data dialog shows these curves and the
// run interpolates in them, so both derive them here, from the stored
// points and the T-lot, RFc and Wu of the moment.

#include "engine/TestPoints.h"

class CQzApp;

namespace engine {

// A normal load above this, in display units (kN/m or lb/ft), is a point
// not given.
inline constexpr double kNormalLoadNotGivenAbove = 145900.0;

// Sigma, CRu and CRcr of one type's five points. N, Tult-conn and T-lot in
// one force unit; Wu in the length unit that makes N / Wu the stress
// wanted. A divisor that is not positive (a zero T-lot, RFc or Wu) gives 0
// rather than an infinite ratio.
void DeriveConnectionRatios2020(const double normalLoad[5], const double tultConn[5], double tlot, double rfc,
                                double wu, double sigma[5], double crU[5], double crCr[5]);

// T-lot (kN/m) and RFc of type t (0-4) as the connection data take them:
// T-lot given per type or the current mode's T-ult, and that mode's RFc.
double ConnectionTlot2020(const CQzApp& app, int t);
double ConnectionRFc2020(const CQzApp& app, int t);

// Whether a run takes the CRult and CRcr curves of modular blocks from the
// 2017-2020 test points (methods 5 and 6) rather than from the stored
// CRult/CRcr tables, which the other methods edit directly.
bool UsesConnectionTestPoints2020(const CQzApp& app);

// The CRult and CRcr curves of type t (0-4), as the data dialog shows them
// on opening: Tult-conn raised to be non-decreasing, then the points the
// table holds (TestPointsOf, one point at a repeated normal load) first, in
// their order, Sigma in kPa; after them the absent-point stress, with the
// values of the last point held.
struct ConnectionCurves2020 {
    int count = 0; // the points held
    double sigma[5] = {};
    double crult[5] = {};
    double crcr[5] = {};
    double normalLoad[5] = {}; // kN/m
    double tultConn[5] = {};   // kN/m, as raised
};
ConnectionCurves2020 ConnectionCurves2020Of(const CQzApp& app, int t);

// The CRult and CRcr tables of the five types that a run interpolates in and
// the reports print, with the points each holds: under the 2017-2020 test
// points the curves above (both on the one set of Sigma points) with the
// normal loads and Tult-conn they come from, else the stored tables (and
// the stored normal loads and Tult-conn).
struct ConnectionCurveTables {
    double crultSigma[5][5] = {};
    double crult[5][5] = {};
    double crcrSigma[5][5] = {};
    double crcr[5][5] = {};
    double normalLoad[5][5] = {}; // kN/m
    double tultConn[5][5] = {};   // kN/m
    TestPoints crultHeld[5], crcrHeld[5];
};
ConnectionCurveTables ConnectionCurveTablesOf(const CQzApp& app);

} // namespace engine
