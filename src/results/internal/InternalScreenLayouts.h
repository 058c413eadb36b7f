#pragma once
// The dialog templates of the internal stability screens. The DESIGN and
// ANALYSIS screens share one arrangement (buttons upper left, chart upper
// right, grid below), the extended tables another (the grid over the whole
// dialog); the resource-name label 2346 carries each template's own name.

#include "framework/ui/DialogTemplate.h"

namespace internal {

extern const fw::DialogTemplate kInternalStabilityTemplate;      // 301
extern const fw::DialogTemplate kInternalStabilityATemplate;     // 386
extern const fw::DialogTemplate kInternalStabilMetalTemplate;    // 495
extern const fw::DialogTemplate kInternalStabilityTableTemplate; // 414
extern const fw::DialogTemplate kInternalStabilityATableTemplate; // 416
extern const fw::DialogTemplate kInternalStabilityStiffATemplate; // 1072
extern const fw::DialogTemplate kInternalStabilityStiffATableTemplate; // 1073
extern const fw::DialogTemplate kInternalStabilMetalATemplate;      // 498
extern const fw::DialogTemplate kInternalStabilMetalATableTemplate; // 499
extern const fw::DialogTemplate kInternalStabilMetalTableTemplate;  // 496

} // namespace internal
