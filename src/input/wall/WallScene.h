#pragma once
// What one paint of the wall-geometry window takes of the design state (the
// scene, in display units) and where the wall stands in the client area
// (the frame, in pixels, y downward). Both are plain functions of the
// design state and the client size, so a test can check them without a
// window.

class CQzApp;

// The display factors the window took when it was created.
struct WallUnitFactors {
    double length = 1.0;       // m -> display length
    double pressure = 1.0;     // kPa -> display pressure
    double lineLoad = 1.0;     // kN/m -> display line load
    double force = 1.0;        // kN -> display force
};
WallUnitFactors WallUnitFactorsFor(int unitSystem);

struct WallScene {
    // Which wall: m_geometryKind, m_structureKind, m_designMethod and the
    // strip-load mode, as read.
    int geometryKind = 0;
    int structureKind = 0;
    int designMethod = 0;
    int stripLoadMode = 0;

    double m_sceneH = 0;
    double m_sceneBatter = 0;    // degrees
    double m_sceneBackslope = 0; // degrees
    double m_sceneRise = 0;
    double m_sceneSurchargeTotal = 0, m_sceneSurchargeDead = 0, m_sceneSurchargeLive = 0;
    double m_sceneSeatDead = 0, m_sceneSeatLive = 0;
    double m_sceneSeatFooting = 0;
    double m_sceneStripLoad[3] = {}, m_sceneStripD[3] = {}, m_sceneStripB[3] = {};
    double m_sceneIsoY[3] = {};
    double m_sceneIsoLoad[3] = {}, m_sceneIsoD[3] = {}, m_sceneIsoB[3] = {};
    double m_sceneStripY[3] = {};
    double m_scenePointLoad = 0, m_scenePointD = 0;
    double m_sceneHorizPh[2] = {}, m_sceneHorizLb[2] = {}, m_sceneHorizZh[2] = {};
    int m_sceneHasStrip = 0, m_sceneHasIsolated = 0, m_sceneHasPoint = 0, m_sceneHasHorizontal = 0;
    double m_sceneSurfaceStart = 0;
    double m_sceneSurfaceRaise = 0;
    double m_sceneLoadOrigin = 0;

    // Every kind but the four special structures draws as a simple wall.
    bool IsSimple() const;
    bool IsAbutment() const;
    bool IsSuperimposed() const;
    bool IsBackToBack() const;
};

WallScene MakeWallScene(const CQzApp& app, const WallUnitFactors& f);

// The frame of the drawing, pixels of the client area.
struct WallFrame {
    double W = 0, Hc = 0; // client width and height
    double E = 0;         // embedment, display units
    double S = 0;         // pixels per display unit
    double x0 = 0, y0 = 0; // toe of the face, level of the wall base
    double Hv = 0, dx = 0; // vertical extent of the face, setback of its top
    double yTop = 0;
    double Ls = 0, Rs = 0; // backslope run and rise
    double De = 0;         // embedment depth
    double Wd = 0;         // distance between back-to-back faces
    // False when the heights give no wall to scale (H + E not above 0).
    bool hasWall = false;
};

WallFrame MakeWallFrame(const CQzApp& app, const WallScene& scene, const WallUnitFactors& f, double clientWidth,
                        double clientHeight);
