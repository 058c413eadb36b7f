#pragma once
// The inertia force of the reinforced mass above a level: the zone of
// reinforced soil whose inertia acts, cut into pieces with their weights
// and the heights of their centroids above the level.

#include "engine/EngineMath.h"

namespace engine {

enum class TierOfLevel { Ordinary, Upper, Lower };

struct InertiaZone {
    // Inputs.
    TierOfLevel tier = TierOfLevel::Ordinary;
    bool ncma = false;
    bool broken = false;   // the slope crest lies inside the zone
    double Hk = 0.0;       // m, height of the wall above the level
    double hb = 0.0;       // m, height of the zone
    double w = 0.0;        // m, width of the zone
    double xb = 0.0;       // m, set-back of the face over the level
    double xo = 0.0;       // m, offset of the upper tier
    double xS = 0.0;       // m, backslope run counted in weights
    double S = 0.0;        // m, backslope rise
    double Ht = 0.0;       // m, upper tier height with its embedment
    double gammaR = 0.0, gammaU = 0.0, Wu = 0.0;
    double benchArea = 0.0, benchArmY = 0.0, voidArea = 0.0, voidArmY = 0.0;
    double cutArea = 0.0, cutY = 0.0; // NCMA broken-back cut: enters the moment only

    // Results.
    double weight = 0.0;   // kN/m, sum of the pieces
    double moment = 0.0;   // kN·m/m, sum of weight times height above the level
};

// Fills weight and moment (and lowers hb where a lower-tier zone narrower
// than the offset collapses to the tier's own triangle).
inline void ComputeInertiaZone(InertiaZone& z)
{
    const double g = z.gammaR;
    const double rise = z.hb - z.Hk;
    const double armSlope = z.Hk + rise / 3.0;
    const double armStrip = z.Hk + rise / 2.0;
    double W1 = 0, a1 = 0, W2 = 0, W3 = 0, a3 = 0, W4 = 0, W5 = 0, W6 = 0;
    switch (z.tier) {
    case TierOfLevel::Ordinary:
        if (z.ncma) {
            W1 = (z.Wu * z.gammaU + (z.w - z.Wu) * g) * z.Hk;
            W2 = z.broken ? 0.5 * rise * z.xS * g : 0.5 * rise * (z.w - z.Wu) * g;
            W4 = z.broken ? (z.w - z.xS) * z.S * g : 0.0;
        } else {
            W1 = (z.w - z.xb) * z.Hk * g;
            W2 = z.broken ? 0.5 * rise * z.xS * g : 0.5 * rise * (z.w - z.xb) * g;
            W3 = 0.5 * z.xb * z.Hk * g;
            a3 = z.Hk / 3.0;
            W4 = z.broken ? ((z.w - z.xb) - z.xS) * z.S * g : 0.0;
        }
        a1 = z.Hk / 2.0;
        break;
    case TierOfLevel::Upper:
        W2 = 0.5 * rise * z.w * g;
        W3 = z.Hk * z.w * g;
        a3 = z.Hk / 2.0;
        W4 = z.broken ? rise * z.w * g : 0.0;
        break;
    case TierOfLevel::Lower:
        if (z.w < z.xo) {
            z.hb = z.Hk - z.Ht;
            W1 = 0.5 * g * z.hb * z.hb;
            a1 = z.hb / 2.0;
        } else {
            W1 = (z.Hk - z.Ht) * z.w * g;
            a1 = (z.Hk - z.Ht) / 2.0;
            W2 = 0.5 * rise * (z.w - z.xo) * g;
            W3 = (z.w - z.xo) * z.Ht * g;
            a3 = z.Hk - z.Ht / 2.0;
            W4 = z.broken ? ((z.w - z.xo) - z.xS) * rise * g : 0.0;
        }
        W5 = g * z.benchArea;
        W6 = -g * z.voidArea;
        break;
    }
    z.weight = W1 + W2 + W3 + W4 + W5 + W6;
    z.moment = W1 * a1 + W2 * armSlope + W3 * a3 + W4 * armStrip + W5 * z.benchArmY + W6 * z.voidArmY +
               g * z.cutArea * z.cutY;
}

} // namespace engine
