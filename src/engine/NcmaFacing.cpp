// NCMA modular-block facing: the normal load on the joint at each layer and
// the shear capacities read from the bulging curves.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/EngineMath.h"

#include <algorithm>

using namespace engine;

namespace {

// A five-point capacity curve read at the normal load N; unused points
// extend the last used segment.
double CurveAt(const double N[5], const double V[5], double x)
{
    if (x < N[0]) return V[0];
    for (int j = 0; j < 4; ++j) {
        if (N[j] <= x && x < N[j + 1]) return V[j] + (V[j + 1] - V[j]) * DivideOr(x - N[j], N[j + 1] - N[j], 0.0);
    }
    return V[4];
}

} // namespace

void CStartEngine::ComputeNcmaFacingCapacity()
{
    CQzApp& app = App();
    const int n = LayerCount();
    const double H = m_modelHeight;
    double hinge = H;
    if (m_modelBatter > 0.001) hinge = std::min(2.0 * (app.m_blockDepthWu - app.m_blockGu) / TanD(m_modelBatter), H);
    for (int i = 0; i < n; ++i) {
        const double h = std::min(H - m_runElevation[i], hinge);
        const double N = app.m_blockUnitWeight * h * app.m_blockDepthWu;
        app.m_bulgBlockWeight[i] = N;
        app.m_bulgUltCapacity[i] = CurveAt(app.m_ncmaBulgUltNormalLoad, app.m_ncmaBulgUltShear, N);
        app.m_bulgServCapacity[i] = CurveAt(app.m_ncmaBulgServNormalLoad, app.m_ncmaBulgServShear, N);
    }
}
