#pragma once
// The available tensile force along each reinforcement layer, as up to six
// breakpoints from the facing to the tail, in the kernel frame.

#include "global/kernel/SlipCircleKernel.h"

#include <string>

struct CQzApp;

struct TensionDiagrams {
    int layerCount = 0;  // n, at most 100
    int pointsUsed = 3;  // 6 for back-to-back walls
    double layerY[kSlipMaxLayers] = {};   // y' of the layer, magnitude at least 0.001
    double faceX[kSlipMaxLayers] = {};    // x' of the facing at the layer (its exit point)
    double x[kSlipBreakpoints][kSlipMaxLayers] = {}; // x' of breakpoints 1 to 6
    double t[kSlipBreakpoints][kSlipMaxLayers] = {}; // kN/m
    // The first value of a layer the diagrams read that is not a number;
    // empty when every one is. The search is then refused.
    std::string notANumber;
};

// The diagrams of the static pass (seismic false) or of the seismic pass.
// Le is the layer's pullout length in metres.
TensionDiagrams BuildTensionDiagrams(const CQzApp& app, bool seismic);

// Copies the diagrams into a kernel input.
void DiagramsToKernel(const TensionDiagrams& diagrams, SlipCircleInput& in);
