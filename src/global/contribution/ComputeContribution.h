#pragma once
// What every reinforcement layer contributes to one displayed circle: the
// slope model rebuilt, each layer's available-force line, and the kernel
// called once for that circle. Writes nothing to the design state.

#include "global/kernel/SlipCircleKernel.h"

struct CQzApp;

struct ContributionRequest {
    int exitIndex = 100;   // 0..99 layer at the face, 100 toe, 1000 + p deep-seated point p
    double centreX = 0.0;  // m, wall frame (display value / length factor)
    double centreY = 0.0;
    int seismic = 0;       // 0 static circle, 1 seismic circle
};

struct ContributionResult {
    int layerCount = 0;
    // Inputs per layer, kernel frame (x' = -X, y' = -Y), m and kN/m.
    double distLayerY[kSlipMaxLayers] = {};
    double distX[kSlipBreakpoints][kSlipMaxLayers] = {};
    double distT[kSlipBreakpoints][kSlipMaxLayers] = {};
    // Kernel outputs per layer: crossing (kernel frame), available force
    // (kN/m), force inclination and tangent inclination (rad), moment
    // (kN.m/m); 0 for a layer the circle does not cross.
    double crossX[kSlipMaxLayers] = {};
    double crossY[kSlipMaxLayers] = {};
    double forceAvailable[kSlipMaxLayers] = {};
    double theta[kSlipMaxLayers] = {};
    double momentAvailable[kSlipMaxLayers] = {};
    double thetaTangential[kSlipMaxLayers] = {};
    // 0 when the kernel evaluated the circle; 22 or 25 when the circle was
    // rejected before the call; a kernel status otherwise.
    int status = 0;
    double fs = kSlipNoFs; // not shown: the screen shows the Fs it was handed
};

ContributionResult ComputeContribution(const CQzApp& app, const ContributionRequest& request);
