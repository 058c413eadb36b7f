// NCMA modular-block facing: the normal load on the joint at each layer and
// the shear capacities read from the bulging curves.

#include "engine/CStartEngine.h"

#include "state/CQzApp.h"
#include "engine/AnalysisColumns.h"
#include "engine/EngineMath.h"

#include <algorithm>

using namespace engine;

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
        // The bulging curves end at their last given point, as the
        // connection curves do.
        app.m_bulgUltCapacity[i] = TestCurveAt(app.m_ncmaBulgUltNormalLoad, app.m_ncmaBulgUltShear, N, kNcmaPointNotGivenAbove);
        app.m_bulgServCapacity[i] = TestCurveAt(app.m_ncmaBulgServNormalLoad, app.m_ncmaBulgServShear, N, kNcmaPointNotGivenAbove);
    }
}
