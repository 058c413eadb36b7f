#pragma once
// The figures of the notes, drawn with a few lines and labels of our own
// into the rectangle of their custom control.

#include "framework/gfx/Geometry.h"

namespace fw {
class DC;
}

namespace notefig {
void Emblem(fw::DC& dc, const fw::Rect& r);           // round emblem with "!" at the left of warnings
void Meyerhof(fw::DC& dc, const fw::Rect& r);         // reinforced mass, sloping fill, V1, V2, FT, sigma-v over L - 2e
void ExtensibleZone(fw::DC& dc, const fw::Rect& r);   // zone of maximum stress, La, Le, psi
void BrokenBackslope(fw::DC& dc, const fw::Rect& r);  // broken backslope with the equivalent slope I
void RorCircle(fw::DC& dc, const fw::Rect& r);        // slip circle crossing a layer, theta = ror x theta-tangential
void BackToBack(fw::DC& dc, const fw::Rect& r);       // two reinforced zones across a gap D
void TwoPartWedge(fw::DC& dc, const fw::Rect& r);     // active and passive wedges, plane AB, Pa at delta
void OverhangingCircle(fw::DC& dc, const fw::Rect& r);   // centre below the crest exit, the overhang shaded
void CircleOnSlopeSurface(fw::DC& dc, const fw::Rect& r); // circle starting and ending on the slope surface
void CircleAtFace(fw::DC& dc, const fw::Rect& r);         // circle emerging at the face
void CircleMissingLayers(fw::DC& dc, const fw::Rect& r);  // reinforced slope, circle meeting no layer
void NonUniformLengths(fw::DC& dc, const fw::Rect& r);    // Figures D and E: short bottom layers
void Slices(fw::DC& dc, const fw::Rect& r);           // two slices with base angles +alpha and -alpha
void StripFooting(fw::DC& dc, const fw::Rect& r);     // footing on the crest spreading at 2V:1H
void AbutmentFooting(fw::DC& dc, const fw::Rect& r);  // footing of width bf with +ef / -ef
void TributaryArea(fw::DC& dc, const fw::Rect& r);    // a layer's tributary area between Z-top and Z-bottom
void TerrainSection(fw::DC& dc, const fw::Rect& r);   // soil profile with 11 vertical sections
} // namespace notefig
