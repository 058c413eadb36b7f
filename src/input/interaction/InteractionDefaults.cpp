#include "input/interaction/InteractionDefaults.h"

#include "state/CQzApp.h"
#include "state/Codes.h"
#include "state/Units.h"

#include <cmath>

namespace input {

namespace {

// Beyond this a value has no thousandths to cut, and the integer cast
// would have no result: such a value is no value (NaN).
constexpr double kIntegral = 9.0e18;

// Three decimals, cut toward zero; x × 1000 is formed last.
double Trunc3(double x)
{
    const double scaled = x * 1000.0;
    if (!(std::fabs(scaled) < kIntegral)) return std::nan("");
    return static_cast<double>(static_cast<long long>(scaled)) * 0.001;
}

// Three decimals, half up.
double Round3(double x)
{
    const double scaled = (x + 0.0005) * 1000.0;
    if (!(std::fabs(scaled) < kIntegral)) return std::nan("");
    return static_cast<double>(static_cast<long long>(scaled)) / 1000.0;
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

GeosynInteractionDefaults ComputeGeosynInteractionDefaults(int reinforcementKind, int designMethod,
                                                          double phiReinforcedDeg)
{
    GeosynInteractionDefaults d;
    if (reinforcementKind == REINF_GEOGRID) {
        d.alpha = 0.8;
        d.ci = designMethod == METHOD_AASHTO_98 || designMethod == METHOD_NCMA_1997 ? 0.8 : 0.667;
    } else {
        d.alpha = 0.6;
        d.ci = 0.667;
    }
    d.rho = Round3(std::atan(d.ci * std::tan(phiReinforcedDeg * kDegToRad)) / kDegToRad);
    return d;
}

GeosynInteractionDefaults ComputeGeosynInteractionDefaults(const CQzApp& app)
{
    return ComputeGeosynInteractionDefaults(app.m_reinforcementKind, app.m_designMethod, app.m_phiReinforced);
}

MetalInteractionInputs MetalInteractionInputsOf(const CQzApp& app)
{
    MetalInteractionInputs in;
    in.kind = app.m_reinforcementKind;
    in.stripSurface = app.m_steelStripSurface;
    in.phiDeg = app.m_phiReinforced;
    in.cu = app.m_uniformityCu;
    for (int i = 0; i < 5; ++i) {
        in.t[i] = app.m_matThicknessT[i];
        in.st[i] = app.m_matBarSpacingSt[i];
    }
    return in;
}

bool ComputeMetalInteractionDefaults(const MetalInteractionInputs& in, MetalInteractionValues& out)
{
    const double k = kDegToRad;
    const double tanPhi = std::tan(in.phiDeg * k);
    if (in.kind == REINF_METAL_MAT) {
        for (int i = 0; i < 5; ++i) {
            const double t = in.t[i], st = in.st[i];
            if (st <= 0.0) continue; // no spacing, no rule: the type keeps its values
            const double top = Trunc3(t / st * 20.0);
            const double deep = Trunc3(t / st * 10.0);
            // Where St passes the optimal spacing the Demo 82 rule does not
            // hold and the interface takes the soil's own angle.
            const double rhoTop = 20.0 * t / tanPhi >= st ? Trunc3(std::atan(top) / k) : Trunc3(in.phiDeg);
            const double rhoDeep = 10.0 * t / tanPhi >= st ? Trunc3(std::atan(deep) / k) : Trunc3(in.phiDeg);
            if (!Finite({top, deep, rhoTop, rhoDeep})) continue;
            out.alpha[i] = 1.0;
            out.fStarTop[i] = top;
            out.fStar6m[i] = deep;
            out.rhoTop[i] = rhoTop;
            out.rho6m[i] = rhoDeep;
        }
        return true;
    }
    if (in.kind != REINF_METAL_STRIP) return false;
    double top = 0.0, deep = 0.0, rhoTop = 0.0, rhoDeep = 0.0;
    if (in.stripSurface == STEEL_STRIP_SMOOTH) {
        const double f = 0.5 * tanPhi;
        top = deep = Trunc3(f);
        rhoTop = rhoDeep = Trunc3(std::atan(f) / k);
    } else if (in.stripSurface == STEEL_STRIP_RIBBED) {
        if (in.cu <= 0.0) return true; // log10 has no value: every type keeps its own
        double b = 1.2 + std::log10(in.cu);
        if (b > 2.0) b = 2.0;
        top = Trunc3(b);
        deep = Trunc3(tanPhi);
        rhoTop = Trunc3(std::atan(b) / k);
        rhoDeep = Trunc3(in.phiDeg);
    } else {
        return false;
    }
    if (!Finite({top, deep, rhoTop, rhoDeep})) return true;
    for (int i = 0; i < 5; ++i) {
        out.alpha[i] = 1.0;
        out.fStarTop[i] = top;
        out.fStar6m[i] = deep;
        out.rhoTop[i] = rhoTop;
        out.rho6m[i] = rhoDeep;
    }
    return true;
}

} // namespace input
