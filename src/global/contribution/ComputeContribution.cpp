/*
 * Rebuilds the slope model and the layers' force diagrams from the design state, then evaluates
 * one given circle with the kernel and copies its per-layer results out. The wall frame is turned
 * into the kernel frame by changing the sign of X and Y. A refused model, a bad diagram or a
 * rejected circle returns early with a status and without a kernel call.
 */
#include "global/contribution/ComputeContribution.h"

#include "global/model/SlopeModel.h"
#include "global/model/TensionDiagrams.h"
#include "state/CQzApp.h"

#include <algorithm>
#include <memory>

ContributionResult ComputeContribution(const CQzApp& app, const ContributionRequest& request)
{
    ContributionResult r;
    auto model = std::make_unique<SlopeModel>(BuildSlopeModel(app));
    const TensionDiagrams diagrams = BuildTensionDiagrams(app, request.seismic != 0);
    r.layerCount = diagrams.layerCount;
    // The diagrams are copied before the first early return, so the caller has the layer inputs
    // even when the circle is refused.
    for (int i = 0; i < diagrams.layerCount; ++i) {
        r.distLayerY[i] = diagrams.layerY[i];
        for (int b = 0; b < kSlipBreakpoints; ++b) {
            r.distX[b][i] = diagrams.x[b][i];
            r.distT[b][i] = diagrams.t[b][i];
        }
    }
    if (model->refusal != SlopeModelRefusal::None || !diagrams.notANumber.empty()) {
        r.status = SLIP_STATUS_NO_ARC;
        return r;
    }

    // The exit point and the search slot of its starting values.
    const int e = request.exitIndex;
    double exitX = 0.0, exitY = 0.0;
    int slot = 100;
    // An index that names no existing layer and is below 1000 keeps the defaults: exit at the
    // origin and slot 100, as for the toe.
    if (e >= 0 && e < diagrams.layerCount && e < 100) {
        exitX = -app.m_layerFaceX[e];
        exitY = -app.m_layoutElevation[e];
        slot = e;
    } else if (e >= 1000) {
        const int p = e - 1000;
        const int np = app.m_deepNp;
        // The points are spaced evenly with both ends included. From 0 to 10 with 5 points, p = 2
        // gives 0 + 2 * 10 / 4 = 5, so exitX is -5. A single point takes the initial X, which also
        // avoids dividing by zero.
        const double xp = np <= 1 ? app.m_deepXpInitial
                                  : app.m_deepXpInitial + p * (app.m_deepXpFinal - app.m_deepXpInitial) / (np - 1);
        exitX = -xp;
        slot = 101;
    }
    const double cx = -request.centreX, cy = -request.centreY;
    if (const int rejected = PreRejection(*model, exitX, cx, cy); rejected != 0) {
        r.status = rejected;
        return r;
    }

    SlipCircleInput& in = model->kernel;
    DiagramsToKernel(diagrams, in);
    in.exitX = exitX;
    in.exitY = exitY;
    in.centreX = cx;
    in.centreY = cy;
    in.kh = request.seismic != 0 ? app.m_seismicA : 0.0; // A itself, not halved
    in.startX = -app.m_globalStartX[slot];
    in.startY = -app.m_globalStartY[slot];
    in.startStep = app.m_globalStartStep[slot];
    in.evaluationBudget = app.m_globalStartCount[slot];
    auto work = std::make_unique<SlipCircleWork>();
    auto out = std::make_unique<SlipCircleResult>();
    SlipCircleKernel::Evaluate(in, *work, *out);
    r.status = out->status;
    r.fs = out->fs;
    std::copy_n(out->crossX, kSlipMaxLayers, r.crossX);
    std::copy_n(out->crossY, kSlipMaxLayers, r.crossY);
    std::copy_n(out->forceAvailable, kSlipMaxLayers, r.forceAvailable);
    std::copy_n(out->theta, kSlipMaxLayers, r.theta);
    std::copy_n(out->momentAvailable, kSlipMaxLayers, r.momentAvailable);
    std::copy_n(out->thetaTangential, kSlipMaxLayers, r.thetaTangential);
    return r;
}
