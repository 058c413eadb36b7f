#pragma once
// The slope model of the global stability analysis: the wall of the
// current structure kind inserted into the terrain, the seven soils, the
// loads and the bench line of superimposed walls, in the kernel's form.
// One builder serves the circle search and the reinforcement contribution
// of a displayed circle.

#include "global/kernel/SlipCircleKernel.h"

#include <string>

struct CQzApp;

// Why a terrain cannot be modelled: the builder never reads past the
// terrain's points and refuses the run instead.
enum class SlopeModelRefusal {
    None = 0,
    ToeOutsideTerrain,  // the toe lies outside stratum 1's X range
    PlateauUnreachable, // stratum 1 never reaches the plateau behind the wall
    NotANumber,         // a point of a stratum or of the water line the model reads is NaN or infinite
    ValueNotANumber,    // another value the model reads (a size, load, soil, the extent of the
                        // reinforced soil, a layer's) is NaN or infinite
};

struct SlopeModel {
    SlopeModelRefusal refusal = SlopeModelRefusal::None;
    std::string refusalReason; // what the user reads when refused

    // Toe in the terrain frame: X, and stratum 1's level there.
    double toeX = 0.0, toeY = 0.0;
    double wallHeight = 0.0; // Hd, m, from the toe
    double faceTopX = 0.0;   // toe-relative x of the top of the facing (start of the surcharge)

    // The profile in the wall frame, as stored with the results: 30 points
    // ascending in x, eight rows (ground, reinforced soil's back, strata
    // 1 to 5, water line; -900 relative to the terrain where absent).
    double profileX[kSlipProfilePoints] = {};
    double profileY[8][kSlipProfilePoints] = {};

    // The kernel input with the profile, soils, loads and bench line set;
    // the layers, exit point, centre, kh and method are the caller's.
    SlipCircleInput kernel;
};

struct SlopeModelOptions {
    // The model of the circle search; false gives the model of the
    // reinforcement contribution, which differs from it in its surcharge
    // rules only where the two are stated differently (none at present).
    bool forSearch = true;
};

// Builds the model from the design state. A refused model has
// `refusal` set and nothing else filled.
SlopeModel BuildSlopeModel(const CQzApp& app, const SlopeModelOptions& options = {});

// Stratum 1's level at the toe, terrain frame, m: the base of the wall,
// the search's y = 0; m_terrainToeY where the toe lies outside stratum 1's
// points (the model refuses such a terrain).
double ToeLevel(const CQzApp& app);

// The level of the ground behind the wall, terrain frame, m: stratum 1 at
// the toe plus the plateau's height above it (the wall with its embedment,
// and the bench of superimposed walls; the backslope's rise where the
// backslope is steeper than 1.5 degrees; the abutment's back footing). The
// model needs stratum 1 to reach it behind the toe, and the initial values
// raise stratum 1 to it where it does not.
double PlateauLevel(const CQzApp& app);

// Puts the profile of the model (wall frame) into the kernel input again,
// for example after the terrain check snapped its rows.
void ProfileToKernel(SlopeModel& model);

// The circles the search never hands to the kernel (kernel frame): 25 when
// the centre lies in front of half the exit point's x', 22 when it is
// nearer the point (exitX, 0) at the toe's level than the top of the
// facing (22 wins when both hold); 0 otherwise.
int PreRejection(const SlopeModel& model, double exitX, double centreX, double centreY);
