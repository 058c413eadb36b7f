#pragma once
// The terrain as its screens show it, in display units: every y shifted up
// by a datum so that the ground reads positive, and the points of stratum 1
// in front of the toe raised by the embedment to the finished grade (the
// state keeps them E lower, at the foundation). The terrain table, its
// drawing, the printed report and the text report all take their numbers
// from here, so that they show the same profile.

#include "state/Codes.h"

struct CQzApp;

// 100, or 1000 when the maximum vertical distance MV (display units) is
// above 100.
double TerrainDatumOffset(double maxVertDistShown);

// Whether a point of stratum 1 at x lies in front of the toe, x and toeX
// in the display unit of `lengthFactor`. A point within a micrometre of the
// toe stands at it: the table's hundredths, a unit conversion or a point
// typed at the toe must not decide on which side it lies, and the table,
// its reading back, the plot and both reports decide it here alike.
bool InFrontOfToe(double x, double toeX, double lengthFactor);

// What a point of stratum (1 to 5) at x is raised by, all in the display
// unit of `lengthFactor`: the embedment for stratum 1 in front of the toe
// (a point at the toe is not raised), else 0.
double StratumPointRaise(int stratum, double x, double toeX, double embedment, double lengthFactor);

// The points of a boundary as shown: x times f, y times f plus the datum
// and the raise. Stratum 1 to 5; 0 is the water line (never raised).
struct ShownTerrainPoints {
    double x[kBoundaryPoints] = {};
    double y[kBoundaryPoints] = {};
};
ShownTerrainPoints ShownTerrainProfile(const CQzApp& app, int stratum, double lengthFactor);

// The highest stratum in use whose cohesion and friction angle are both
// below 0.001; 0 when every stratum in use has shear strength. Such a
// terrain is not entered yet: the global search refuses to start on it.
int StratumWithoutShearStrength(const CQzApp& app);
// Whether a stratum in use holds the cohesion and friction angle a new
// project leaves it (both 0): the terrain is not entered yet. One that
// holds anything else was entered, and what its dialog refuses is named.
bool StrataNotEntered(const CQzApp& app);
// The friction angle of stratum k (1 to 5), degrees.
const double* StratumPhi(const CQzApp& app, int k);
