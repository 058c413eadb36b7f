#pragma once
// What the direct sliding and the eccentricity detail screens draw of one
// level: the detail set of the check (DESIGN length search or layout
// check, static or seismic) read from the design state, and the drawing
// of it, one function for both screens.

#include <string_view>

class CQzApp;

namespace fw {
class DC;
}

namespace detail {

class CDetailFrame;
struct DetailLoadSnapshot;

// One level of a sliding or eccentricity check, SI (m, kPa, kN/m, kN·m/m).
struct LevelDetailSet {
    double stripStress[3][10] = {}, stripHeight[3] = {}, stripResultantHeight[3] = {}, stripForce[3] = {};
    double isoStress[3][10] = {}, isoHeight[3] = {}, isoResultantHeight[3] = {}, isoForce[3] = {};
    double pointStress[10] = {}, pointHeight = 0, pointResultantHeight = 0, pointForce = 0;
    double horizTopHeight[2] = {}, horizBottomHeight[2] = {}, horizTopStress[2] = {}, horizBottomStress[2] = {};
    double horizResultantHeight[2] = {}, horizForce[2] = {};
    double thrustForce = 0, thrustHeight = 0, surchargeThrust = 0, surchargeThrustHeight = 0;
    bool hasSeismic = false; // the seismic values below were read
    double inertiaHeight = 0, backHeight = 0, dynamicThrust = 0, inertiaCentroidHeight = 0, inertiaForce = 0;
    bool hasCombination = false;
    double comboFt = 0, comboPae = 0, comboPir = 0;
    double length = 0; // of the reinforced mass at the level, m
    // Eccentricity only.
    double drivingMoment = 0, resistingMoment = 0, momentRatio = 0;
    double resultantDistance = 0, verticalResultant = 0, eOverL = 0;
};

// The set of a "RESULTS" caller (by condition 1 or 2) or of a "SYNERGY"
// caller (by the static/seismic radio) at level `layer` (-1 the base).
LevelDetailSet ReadSlidingDetail(const CQzApp& app, std::string_view source, int condition, int staticSeismic, int layer);

LevelDetailSet ReadEccentricityDetail(const CQzApp& app, std::string_view source, int condition, int staticSeismic,
                                      int layer);

// Draws the level as the screen (sliding or eccentricity, by the view's
// kind) shows it; may set the snapshot's structure offset to 0 when the
// level lies within the upper superimposed wall.
void DrawLevelDetail(fw::DC& dc, const CQzApp& app, const CDetailFrame& view, DetailLoadSnapshot& loads,
                     const LevelDetailSet& set);

} // namespace detail
