#pragma once
// The total height of superimposed walls, H = H1 + H2 + S2*, which their
// dialog shows greyed and the wall window draws: one function, so that the
// dialog, the opening of a project and the run derive the same height.

namespace sizes {

// S2* = D tan(beta2) when that is below S2, else S2. Any one unit of
// length (the dialog's display unit or m); beta2 in degrees.
double SuperimposedS2Star(double s2, double offset, double beta2Deg);
double SuperimposedTotalHeight(double h1, double h2, double s2, double offset, double beta2Deg);

} // namespace sizes
