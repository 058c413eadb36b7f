#pragma once
// Shared pieces of the internal-stability passes: the slip surface and the
// tributary bands of a pass, the Coulomb formulas of internal stability,
// the K/Ka profile and the tension resistance factor. Angles in degrees.

#include "engine/EngineKinds.h"

class CStartEngine;
class CQzApp;

namespace engine {

// The slip surface and the bands of one pass (n layers, n + 1 boundaries).
struct PassGeometry {
    int n = 0;
    double H = 0.0, beta = 0.0, S = 0.0, run = 0.0, omega = 0.0, phi = 0.0, D = 0.0;
    WallKind kind = WallKind::Simple;
    bool metal = false;
    bool superimposed = false;
    double psi = 45.0, tanPsi = 1.0;     // slip angle (lower leg for metals)
    int exitCode = 1;                    // where the surface reaches the ground
    double u = 0.0, v = 0.0;             // m, x of the exit point and ground height there
    double ek = 0.0, Yk = 0.0;           // m, kink of the metals' bilinear surface
    double hU = 0.0, zU = 0.0, u2 = 0.0, aPrime = 90.0, dJ = 1.0, lambda = 0.0, thetaU = 89.9; // upper tier
    double z[100] = {};                  // m, layer elevations
    double T[101] = {};                  // m, tributary boundaries
    double faceT[101] = {}, slipT[101] = {}; // m, face and slip surface at the boundaries
    double faceZ[100] = {}, slipZ[100] = {}; // m, the same at the layers
};

PassGeometry BuildPassGeometry(CStartEngine& e);

// The plane of the Coulomb wedge: psi = phi + atan(N / M).
double CoulombSlipAngle(double phi, double slope, double delta, double omega);
// Ka of a face inclined at alpha (90 + batter) from the horizontal.
double CoulombKaInclined(double phi, double alpha, double delta, double slope);
// K/Ka at depth d (m below the top) of a seven-point profile at 0..6 m.
double ProfileAt(const double P[7], double d);
// The profile of the run's reinforcement kind and method.
void FillProfile(CQzApp& app, bool pulloutPass, double P[7]);
// Tension resistance factor of the reinforcement kind (1 outside LRFD).
double TensionFactor(const CQzApp& app, bool seismic);

} // namespace engine
