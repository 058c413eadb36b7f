/*
 * Turns each reinforcement layer of the design state into a line of force along its length for the
 * slip circle kernel. BuildTensionDiagrams limits the force by the connection at the facing and by
 * the pullout length toward the tail, and for back-to-back walls adds the layer mirrored about the
 * middle. It works with x growing from facing to tail and changes signs only when storing.
 * DiagramsToKernel copies the finished diagrams but not notANumber, which the caller has to read
 * itself.
 */
#include "global/model/TensionDiagrams.h"

#include "global/model/FirstNotANumber.h"
#include "state/CQzApp.h"
#include "state/Codes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNoLimit = 1000000.0; // a connection value that sets no limit

// Strength factor of metal layers under the allowable-stress methods of a
// DESIGN run; a type outside 1 to 5 keeps 1.
double StrengthFactor(const CQzApp& app, int layer, FirstNotANumber& check)
{
    if (app.m_mode != MODE_DESIGN || IsLrfdMethod(app.m_designMethod) || !IsMetalReinforcement(app.m_reinforcementKind))
        return 1.0;
    const int type = app.m_metalLayerType[layer];
    if (type < 1 || type > 5) return 1.0;
    const int kind = app.m_reinforcementKind == REINF_METAL_MAT ? 0 : 1;
    const double fs = app.m_metalTypeFS[kind][type - 1];
    check.Field("m_metalTypeFS", fs, kind, type - 1);
    // A stored factor of 0 or less gives 1, while 2.0 gives 0.5. NaN also fails the comparison and
    // gives 1, so it has to reach the check beforehand.
    return fs > 0.0 ? 1.0 / fs : 1.0;
}

} // namespace

TensionDiagrams BuildTensionDiagrams(const CQzApp& app, bool seismicPass)
{
    TensionDiagrams d;
    const bool seismic = seismicPass && app.m_seismicNotApplicable == 0;
    const bool design = app.m_mode == MODE_DESIGN;
    const bool b2b = app.m_geometryKind == GEOMETRY_COMPLEX && app.m_structureKind == STRUCTURE_BACK_TO_BACK;
    const int facing = design ? app.m_facingType : app.m_facingTypeAnl;
    const bool pulloutCounts = b2b || facing == FACING_MODULAR_BLOCKS;
    const double w = app.m_b2bDistanceW;
    d.layerCount = std::clamp(app.m_layoutLayerCount, 0, kSlipMaxLayers);
    d.pointsUsed = b2b ? 6 : 3;
    FirstNotANumber check;
    for (int i = 0; i < d.layerCount; ++i) {
        double y = app.m_layoutElevation[i];
        check.Layer("elevation", i, y);
        if (std::fabs(y) < 0.001) y = 0.001;
        const double xf = app.m_layerFaceX[i], len = app.m_layoutLength[i], xt = xf + len;
        const double le = seismic ? app.m_globalPulloutSeismic[i] : app.m_globalPulloutStatic[i]; // m
        check.Layer("facing position", i, xf);
        check.Layer("length", i, len);
        check.Layer("pullout length", i, le);
        check.Layer("long-term design strength", i, app.m_layerLtds[i]);
        const double sp = StrengthFactor(app, i, check);

        // Connection capacity at the facing.
        const double breakS = design ? app.m_dsnConnTcBreakStatic[i] : app.m_connTcBreakStatic[i];
        const double breakQ = design ? app.m_dsnConnTcBreakSeismic[i] : app.m_connTcBreakSeismic[i];
        const double pullS = design ? app.m_dsnConnTcPullStatic[i] : app.m_connTcPullStatic[i];
        const double pullQ = design ? app.m_dsnConnTcPullSeismic[i] : app.m_connTcPullSeismic[i];
        const double avail = design ? app.m_dsnConnTavailStatic[i] : app.m_connTavailStatic[i];
        // Strengths this run does not use are passed as 0, so a bad number in one of them is not
        // reported.
        for (const double v : {breakS, seismic ? breakQ : 0.0, pulloutCounts ? pullS : 0.0,
                               pulloutCounts && seismic ? pullQ : 0.0, avail})
            check.Layer("connection strength", i, v);
        const double f = design ? sp : 1.0;
        // std::min keeps its first argument when the second is NaN, so without the check above a
        // NaN strength would vanish here.
        double t0 = std::min(kNoLimit, breakS * f);
        if (seismic) t0 = std::min(t0, breakQ * f);
        if (pulloutCounts) {
            t0 = std::min(t0, pullS);
            if (seismic) t0 = std::min(t0, pullQ);
        }
        t0 = std::min(t0, avail * f);

        // Strength, and where the layer reaches it.
        double t = app.m_layerLtds[i] * sp, xu = xt - le;
        // A layer shorter than its pullout length peaks at the facing, at strength times len / le:
        // 40 with 3 m of 4 m gives 30. A connection limit of 20 lowers both t and t0 to 20, except
        // for a wrap-around facing, which ignores it.
        if (len < le) {
            xu = xf;
            t = app.m_layerLtds[i] * sp * len / le;
            if (facing == FACING_WRAP_AROUND) t0 = t;
            t = t0 = std::min(t, t0);
        }
        if (facing == FACING_WRAP_AROUND) t0 = t;

        double px[6], pt[6];
        if (!b2b) {
            // The last three points carry no force and only fill the six slots.
            const double xs[6] = {xf, xu, xt, xt + 0.01, xt + 0.02, xt + 0.03};
            const double ts[6] = {t0, t, 0.0, 0.0, 0.0, 0.0};
            std::copy(xs, xs + 6, px);
            std::copy(ts, ts + 6, pt);
        } else if (w / 2.0 >= xt) { // no overlap
            const double xs[6] = {xf, xu, xt, w - xt, w - xu, w - xf};
            const double ts[6] = {t0, t, 0.0, 0.0, t, t0};
            std::copy(xs, xs + 6, px);
            std::copy(ts, ts + 6, pt);
        } else if (xu <= w / 2.0 && xu < w - xt) { // the pullout zones overlap
            // Between w - xt and xt one tail falls as fast as the other rises, so their sum is
            // constant. With w 10, xu 2, xt 6 and t 20, p is 20 * 2 / 4 = 10.
            const double p = t * (2.0 * xt - w) / (xt - xu);
            const double xs[6] = {xf, xu, w - xt, xt, w - xu, w - xf};
            const double ts[6] = {t0, t, p, p, t, t0};
            std::copy(xs, xs + 6, px);
            std::copy(ts, ts + 6, pt);
        } else if (xu <= w / 2.0) {
            // At xu the layer still has full t and the opposite tail adds its share: w 10, xu 4,
            // xt 7 and t 30 give 30 + 30 * 1 / 3 = 40.
            const double q = t + t * (xu + xt - w) / (xt - xu);
            const double xs[6] = {xf, w - xt, xu, w - xu, xt, w - xf};
            const double ts[6] = {t0, t, q, q, t, t0};
            std::copy(xs, xs + 6, px);
            std::copy(ts, ts + 6, pt);
        } else { // the full-strength zones overlap
            const double xs[6] = {xf, w - xt, w - xu, xu, xt, w - xf};
            const double ts[6] = {t0, t, 2.0 * t, 2.0 * t, t, t0};
            std::copy(xs, xs + 6, px);
            std::copy(ts, ts + 6, pt);
        }
        d.layerY[i] = -y;
        d.faceX[i] = -xf;
        for (int b = 0; b < kSlipBreakpoints; ++b) {
            d.x[b][i] = -px[b];
            d.t[b][i] = pt[b];
        }
    }
    d.notANumber = check.Reason();
    return d;
}

void DiagramsToKernel(const TensionDiagrams& d, SlipCircleInput& in)
{
    in.layerCount = d.layerCount;
    in.breakCount = d.pointsUsed;
    // Slots past layerCount are copied too, as zeros, so a reused input keeps no old layers.
    for (int i = 0; i < kSlipMaxLayers; ++i) {
        in.layerY[i] = d.layerY[i];
        for (int b = 0; b < kSlipBreakpoints; ++b) {
            in.breakX[b][i] = d.x[b][i];
            in.breakT[b][i] = d.t[b][i];
        }
    }
}
