#pragma once
// The picture under every global stability circle: the wall with its
// backfill, the uniform surcharge and the loads with their legend, the
// reinforcement layers, and the strata and water line the circle search
// used. The circle display and the display of all circles draw it with one
// routine; what differs between them is a SceneStyle.

#include "framework/gfx/DC.h"

struct CQzApp;

// Scene data in display units (m or ft, kPa or lb/ft², kN/m or lb/ft, kN
// or lb), filled once when a display opens; the profile and the client size
// are taken again at every paint.
struct GlobalScene {
    int unitSystem = 0;
    double fLength = 1.0, fPressure = 1.0, fLineLoad = 1.0, fForce = 1.0;
    double hd = 0.0; // drawn height: embedment + H
    float profile[9][30] = {}; // row 0 the X of the profile, rows 1..8 the rows of Y
    int clientWidth = 576, clientHeight = 322;
    double layerElevation[100] = {};
    int layerCount = 0;
    double h = 0.0;
    double surcharge = 0.0;
    double loadOffsetX = 0.0, loadOffsetY = 0.0;
    double liveShare = 0.0; // live part of the uniform surcharge, 0..1
    double batter = 0.0, backslope = 0.0; // degrees
    double tierOffset = 0.0, tierStep = 0.0;
    int stripFlag = 0, isolatedFlag = 0, pointFlag = 0, horizontalFlag = 0;
    double isoP[3] = {}, isoD[3] = {}, isoB[3] = {}, isoY[3] = {};
    double loadOriginShift = 0.0;
    double stripP[3] = {}, stripD[3] = {}, stripB[3] = {}, stripY[3] = {};
    double horizP[2] = {}, horizLb[2] = {}, horizZh[2] = {};
};

// Scale in pixels per display length unit; the toe of the wall in pixels
// of the client area.
struct GlobalView {
    double scale = 1.0;
    double toeX = 0.0, toeY = 0.0;
};

// What the display of all circles draws otherwise than the circle display.
struct SceneStyle {
    fw::Color textBackground = fw::RGB(192, 192, 192);
    fw::Color surcharge = fw::RGB(255, 255, 0);
    // Abutment: one run of arrows at the crest level from the loaded
    // surface on; back-to-back: arrows over the reinforced zones shortened
    // to the dead share (1 - live share).
    bool deadShareArrows = false;
    int layerWidth = 0; // 0: thin, the highlighted layer 3 px; else every layer this wide
    bool outlineTerrain = false; // strata as unfilled lines, nothing clamped
};

SceneStyle CircleDisplayStyle();
SceneStyle AllCirclesStyle();

GlobalScene PrepareGlobalScene(const CQzApp& app);

// Takes the client size and the profile into the scene, draws it and leaves
// the scene's font selected; the caller restores the previous one. A
// highlighted index that is no layer highlights nothing.
void DrawGlobalScene(fw::DC& dc, GlobalScene& scene, const GlobalView& view, int highlightLayer,
                     const SceneStyle& style, const CQzApp& app, fw::Size client);

// The scale the scene is drawn at: a simple wall whose required bearing
// length is at least twice its drawn height is shrunk to its base length.
double EffectiveSceneScale(const GlobalScene& scene, double scale, const CQzApp& app);

// Structure kind as the scene distinguishes it.
enum class SceneKind { Simple, Trapezoidal, BackToBack, Superimposed, Abutment };
SceneKind SceneKindOf(const CQzApp& app);
// Rise of the backslope of the structure kind, m (none for the abutment).
double SceneBackslopeRise(const CQzApp& app);
// Xp of deep-seated point p, display lengths (Yp is 0).
double DeepPointX(const CQzApp& app, int p);

// Pixels by truncation; far-off points are held where the device clips them.
inline int ScenePx(double v) { return fw::ToCoord(v); }
