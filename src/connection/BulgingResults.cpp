/*
 * Computes the bulging check of the wall facing layer by layer, for the static or the seismic
 * view, and an overturning check of the part above the top layer. ComputeBulging walks down from
 * the top, sums pressure and layer forces into a net shear and divides the capacities by it.
 * BulgingSrwInputFrom then scales the top row by the unit factors, and ComputeBulgingSrw turns
 * that into moments and their ratio. The design state is only read; layer 0 is the lowest and its
 * angles are in degrees.
 */
#include "connection/BulgingResults.h"

#include "state/CQzApp.h"
#include "state/Units.h"

#include <algorithm>
#include <cmath>

namespace connection {

double NcmaSeismicCoefficient(double a)
{
    // The branches meet at 0.45, where (1.45 - 0.45) * 0.45 = 0.45. Below that the result exceeds
    // a: 0.2 gives 0.25.
    return a > 0.45 ? a : (1.45 - a) * a;
}

namespace {

// Type 1 to 4 takes its own coverage ratio; type 5 and anything else the fifth.
double CoverageRatioOf(const CQzApp& app, int type)
{
    const int k = (type >= 1 && type <= 4) ? type - 1 : 4;
    return app.m_geosynRcAnl[k];
}

} // namespace

BulgingResults ComputeBulging(const CQzApp& app, int view)
{
    BulgingResults r;
    r.view = view == kBulgingSeismic ? kBulgingSeismic : kBulgingStatic;
    r.target = app.m_ncmaFsBulging;
    r.wallHeight = app.m_runHeight;
    const int n = std::clamp(app.m_layoutLayerCount, 0, 100);
    // The slot after the last layer holds the stress at the top of the wall, so with 100 layers
    // index 100 is read.
    r.stressTop = app.m_intLevelValueC[n];
    r.rows.resize(n);
    if (n == 0) return r;

    const bool seismic = r.view == kBulgingSeismic;
    const double am = seismic ? NcmaSeismicCoefficient(app.m_seismicA) : 0.0;
    // Friction of 33 and batter of 5 degrees give 22 - 5 = 17. A batter above two thirds of the
    // friction angle gives 0.
    const double angle = std::max(0.0, 2.0 / 3.0 * app.m_phiReinforced - app.m_runBatter) * kDegToRad;
    const double cosAngle = std::cos(angle);
    const double H = app.m_runHeight;

    // Walking down from the top: the strip forces from the top of the wall to
    // layer i, and the forces of the layers above i.
    double strips = 0.0;
    double layersAbove = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        const double z = app.m_layoutElevation[i];
        const double zUp = i < n - 1 ? app.m_layoutElevation[i + 1] : H;
        const double sUp = i < n - 1 ? app.m_facingLateralStress[i + 1] : r.stressTop;
        // Area of a trapezoid: stresses 2 and 4 over a height of 0.6 add 1.8.
        strips += (sUp + app.m_facingLateralStress[i]) / 2.0 * (zUp - z);

        BulgingRow& row = r.rows[i];
        row.elevation = z;
        row.coverageRatio = CoverageRatioOf(app, app.m_geoLayerTypeAnl[i]);
        row.tmax = app.m_tmaxDesign[i];
        row.blockWeight = app.m_bulgBlockWeight[i];
        row.vu = app.m_bulgUltCapacity[i];
        row.vuService = app.m_bulgServCapacity[i];
        if (seismic) {
            row.tmd = app.m_seisDynIncrement[i];
            row.connectionForce = app.m_seisTotalLoadA[i];
            const double inertia = am * app.m_blockUnitWeight * app.m_blockDepthWu * (H - z);
            row.netShear = cosAngle * app.m_seisInertiaIncrement[i + 1] + strips + inertia - layersAbove;
            // Added after the row's own shear is set, so a layer's force relieves only the layers
            // below it.
            layersAbove += row.tmax + row.tmd;
        } else {
            row.tmd = 0.0;
            row.connectionForce = app.m_connForceAnalysis[i];
            row.netShear = strips - layersAbove;
            layersAbove += row.tmax;
        }
        // Below the floor the ratio means nothing: no factor, no mark.
        row.hasFactors = row.netShear >= kBulgingShearFloor && std::isfinite(row.netShear);
        // NaN already fails the comparison with the floor; isfinite also turns away infinity.
        if (row.hasFactors) {
            row.fsVu = row.vu / row.netShear;
            row.fsVuService = row.vuService / row.netShear;
            // Strict comparison: a factor equal to the target passes.
            row.failsVu = r.target > row.fsVu;
            row.failsVuService = r.target > row.fsVuService;
        }
    }
    return r;
}

bool BulgingSrwInputFrom(const CQzApp& app, const BulgingResults& results, BulgingSrwInput& input)
{
    // The input is left untouched when there are no layers.
    if (results.rows.empty()) return false;
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    const int top = static_cast<int>(results.rows.size()) - 1;
    const BulgingRow& row = results.rows[top];
    input.view = results.view;
    input.blockWeight = row.blockWeight * f.forcePerLength;
    input.hasFactors = row.hasFactors;
    input.fsVu = row.fsVu;
    input.fsVuService = row.fsVuService;
    input.stressTop = results.stressTop * f.pressure;
    // Read from the design state, not from the row, so results must come from the same, unchanged
    // state.
    input.stressTopLayer = app.m_facingLateralStress[top] * f.pressure;
    input.height = (results.wallHeight - row.elevation) * f.length;
    return true;
}

BulgingSrwResult ComputeBulgingSrw(const CQzApp& app, const BulgingSrwInput& in)
{
    const UnitFactors f = UnitFactorsFor(app.m_unitSystem);
    const double rad = kDegToRad;
    const double phi = app.m_phiReinforced;
    const double delta = 2.0 * phi / 3.0;
    const double omega = app.m_runBatter;
    const double beta = app.m_runSlopeAngleEq;
    // Values from the design state are scaled here, while those in the input already are; scaling
    // them again would distort the moments.
    const double gamma = app.m_gammaReinforced * f.unitWeight;
    const double H = app.m_runHeight * f.length;
    const double gu = app.m_blockGu * f.length;
    const double h = in.height;
    const double W = in.blockWeight;

    BulgingSrwResult r;
    const double am = NcmaSeismicCoefficient(app.m_seismicA);
    // Turned back into degrees, because c and s below take degrees.
    const double theta = std::atan(am) / rad;
    auto c = [rad](double deg) { return std::cos(deg * rad); };
    auto s = [rad](double deg) { return std::sin(deg * rad); };

    // Both square-root arguments are clamped at 0: for a slope steeper than
    // the friction angle they turn negative.
    double q = s(phi + delta) * s(phi - theta - beta) / (c(delta - omega + theta) * c(omega + beta));
    q = std::max(q, 0.0);
    r.kae = c(phi - theta + omega) * c(phi - theta + omega) /
            (c(theta) * c(omega) * c(omega) * c(delta - omega + theta) * (1.0 + std::sqrt(q)) * (1.0 + std::sqrt(q)));
    double q0 = s(phi + delta) * s(phi - beta) / (c(delta - omega) * c(beta + omega));
    q0 = std::max(q0, 0.0);
    r.ka = c(phi + omega) * c(phi + omega) /
           (c(omega) * c(omega) * c(delta - omega) * (1.0 + std::sqrt(q0)) * (1.0 + std::sqrt(q0)));

    const bool seismic = in.view == kBulgingSeismic;
    r.am = seismic ? am : 0.0;
    r.deltaK = seismic ? std::fabs(r.kae - r.ka) * c(delta - omega) : 0.0;

    // Moments about the level of the top layer: inertia at mid-height, the uniform stress at h/2
    // and the triangular rest at h/3. Static, with h = 2 and stresses 3 and 6: 6 + 2 = 8.
    double drive = r.am * W * h / 2.0 + in.stressTop * h * h / 2.0 + (in.stressTopLayer - in.stressTop) * h / 2.0 * h / 3.0;
    if (r.deltaK != 0.0 && H > 0.0) {
        // The dynamic stress falls linearly from 0.8 to 0.2 of deltaK * gamma * H over the wall;
        // this is its sum down to depth h. For h = H that is 0.5 of deltaK * gamma * H * H, with
        // an arm of 0.6 H.
        const double force = (0.8 * h - 0.3 * h * h / H) * r.deltaK * gamma * H;
        const double armDen = 0.8 * H - 0.3 * h;
        if (armDen != 0.0) drive += force * (0.4 * h * H - 0.1 * h * h) / armDen;
    }
    r.momentDrive = drive;
    r.momentResist = W * (h / 2.0 * std::tan(omega * rad) + gu);
    // The floor keeps a zero or negative driving moment from dividing; momentDrive itself is
    // stored without it.
    r.fsot = r.momentResist / std::max(drive, 0.0001);
    return r;
}

} // namespace connection
