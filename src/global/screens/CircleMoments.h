#pragma once
// The moments of one stored critical circle and its factor of safety
// formed from them by the current method; what the moments dialog shows.

struct CQzApp;

struct CircleMoments {
    double driving = 0.0;     // D, kN.m/m
    double soil = 0.0;        // A
    double reinforcement = 0.0; // C
    double bishopE = 0.0;     // E, subtracted from A
    double bishopF = 0.0;     // F, subtracted from D
};

// exitIndex: 0..99 layer, 100 toe, 1000 + p deep-seated point p. An index
// outside these gives zero moments.
CircleMoments StoredCircleMoments(const CQzApp& app, int exitIndex, int seismic);

// Fs of the method: (A + C) / D, (A - E) / (D - F) or C / (D - A). A zero or
// non-finite denominator gives the unbounded ratio of the results' N/A rule.
double MomentsFs(const CircleMoments& m, int globalMethod);
