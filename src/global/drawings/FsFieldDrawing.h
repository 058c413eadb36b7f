#pragma once
// The field of factors of safety over a grid of centres: its extremes, its
// colour bands, the coloured map in the fixed 300 × 200 field and the 3D
// surface. Shared by the field of an exit point and of a deep-seated point.

#include "framework/gfx/DC.h"

#include <span>
#include <string>

// Centre k (1-based) at column ((k − 1) mod Nx) + 1 and row ((k − 1) div Nx)
// + 1; values of 100 and more are no factor of safety, above 999999 no circle.
struct FsFieldData {
    std::span<const float> values; // element k for centre k, element 0 unused
    int nx = 1, ny = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // display lengths
    float fsMin = 1000.0f, fsMax = 0.0f;
    int minCentre = 0; // 0: none
};

// Smallest and largest value below 100 (ties of the minimum to the later
// centre); with none both are 0 and minCentre 0.
void FindFsExtremes(FsFieldData& field);
// An extreme as the field shows it: "%.3f", or "N/A" for a field without
// a factor of safety (a paradoxical circle's), which is no Fs of 0.
std::string FsExtremeText(const FsFieldData& field, float value);
// 1..10 from the lowest band up, 0 for no band (1000 and more): levels in
// elevenths of the range; band 10 also takes 100 up to 1000.
int FsBand(float v, float fsMin, float fsMax);
fw::Color FsBandColor(int band);

void DrawFsFieldColoured(fw::DC& dc, const FsFieldData& field);
struct Fs3dView {
    double fsScale = 0.22; // box height / client height
    int viewAngle = 30;    // degrees: 57, 30 or 3
    int width = 0, height = 0;
    // The window's buttons over the drawing: a corner's texts keep off them.
    std::span<const fw::Rect> buttons = {};
    // The first row under the window's title: the box and "Max Fs" above it
    // grow no higher.
    int top = 0;
};
void DrawFsField3d(fw::DC& dc, const FsFieldData& field, const Fs3dView& view);
// The largest box height / client height that keeps the box under the
// view's top; the drawing draws no higher whatever its scale.
double FsField3dMaxScale(const FsFieldData& field, const Fs3dView& view);
// The legend strip, highest band at the top, 30 × 300 scaled into r.
void DrawFsLegend(fw::DC& dc, const fw::Rect& r);
