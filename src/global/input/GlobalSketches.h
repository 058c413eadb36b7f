#pragma once
// The pictures of the global stability dialogs, drawn as code into the
// rectangle of their custom control.

namespace fw {
class DC;
struct Rect;
} // namespace fw

namespace globalsketch {

// The grid of circle centres above the wall, (X1,Y1) lower left, (X2,Y2)
// upper right, a centre (Xi,Yj) with its trial circles and the origin
// (X0,Y0) at the toe; `deep` adds circles through the points Xpi..Xpf on
// the level of the toe, under the structure.
void DrawSearchGrid(fw::DC& dc, const fw::Rect& r, bool deep);
// The wall with its layers, the axes at the toe, the default uniform
// extent L and a staircase through points 1 to 5.
void DrawReinforcedExtent(fw::DC& dc, const fw::Rect& r);
// The reinforcement force at a layer crossing a circle: horizontal (ror 0)
// and tangential (ror 1).
void DrawRorAngle(fw::DC& dc, const fw::Rect& r);
// A poor and a good interpolation of a strata boundary along the
// reinforced zone.
void DrawInterpolation(fw::DC& dc, const fw::Rect& r);
// The batter angle symbol.
void DrawOmega(fw::DC& dc, const fw::Rect& r);

} // namespace globalsketch
