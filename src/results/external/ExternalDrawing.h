#pragma once
// The drawings of the external stability screens: the wall with its soils,
// reinforced zone, dimensions, surcharge, loads, layers and water; the
// title and required-length outlines of the DESIGN screens; the two charts
// of the ANALYSIS screens; and the pointer read-out. Each is a function of
// the drawing values the screen took when it opened and of what the paint
// passes, drawn through fw::DC, so a test records it and the screen paints
// it alike.

#include <string>
#include <utility>

class CQzApp;

namespace fw {
class DC;
}

// The four screens that draw the wall; they differ in origin, scale,
// legend offsets and a few details.
enum class ExternalScreenKind { DirectSliding, Eccentricity, DirectSlidSynergy, EccentricSynergy };

inline bool IsDesignScreen(ExternalScreenKind k)
{
    return k == ExternalScreenKind::DirectSliding || k == ExternalScreenKind::Eccentricity;
}

// The wall kind as the drawing tells them apart.
enum class WallKind { Simple, Abutment, Superimposed, Trapezoidal, BackToBack };
WallKind WallKindOf(int geometryKind, int structureKind);

// Display-unit copies of the geometry, surcharge and loads, taken once when
// a screen opens (lengths × length factor, pressures × stress factor, line
// loads × line-load factor, forces × force factor; angles in degrees).
struct ExternalDrawingValues {
    WallKind kind = WallKind::Simple;
    int m_units = 0;
    double m_factorLength = 1.0;

    int m_layerCount = 0;
    double m_layerElevation[100] = {}; // display length
    double m_layerFaceX[100] = {};     // m: facing position of each layer
    double m_layerSpacing = 0.0;       // display length (not drawn)

    double m_drawHeight = 0.0;
    double m_drawSurcharge = 0.0;
    double m_drawSurchargeOffset = 0.0;
    double m_drawSurchargeRise = 0.0;
    double m_drawLiveShare = 0.0;
    int m_drawLoadFlags[4] = {}; // strip, isolated, point, horizontal
    double m_drawLoadShift = 0.0;
    double m_drawPointD = 0.0;
    double m_drawStripLoad[3] = {}, m_drawStripD[3] = {}, m_drawStripB[3] = {}, m_drawStripY[3] = {};
    double m_drawIsoLoad[3] = {}, m_drawIsoD[3] = {}, m_drawIsoB[3] = {}, m_drawIsoY[3] = {};
    double m_drawHorizPh[2] = {}, m_drawHorizLb[2] = {}, m_drawHorizZh[2] = {};
    double m_drawBatter = 0.0;    // degrees
    double m_drawBackslope = 0.0; // degrees
    double m_drawUpperOffset = 0.0;
    double m_drawUpperRise = 0.0;
    double m_drawUpperEmbedment = 0.0;

    // Further fields the picture reads, in metres or degrees as stored.
    double embedment = 0.0;
    double backslopeRise = 0.0; // S of the kind
    double superH1 = 0.0, superH2 = 0.0;
    double superBackslope1 = 0.0, superBackslopeRise1 = 0.0;
    double superBackslope2 = 0.0, superBackslopeRise2 = 0.0;
    double superOffset = 0.0;
    double b2bDistanceW = 0.0;
    double abutD = 0.0, abutHPrime = 0.0;
    double slopeAngleEq = 0.0; // degrees
    int waterExists = 0;
    double waterHw1 = 0.0, waterHw2 = 0.0;
};

ExternalDrawingValues TakeDrawingValues(const CQzApp& app, double lengthFactor, double stressFactor,
                                        double forcePerLengthFactor, double forceFactor);

// Where the strip, isolated, horizontal and point loads of a plain wall go,
// in display units; the bearing drawing takes the same loads into its own
// fields.
struct SurfaceLoadFields {
    double* stripLoad; double* stripD; double* stripB; double* stripY; // [3]
    double* isoLoad; double* isoD; double* isoB; double* isoY;         // [3]
    double* horizPh; double* horizLb; double* horizZh;                 // [2]
    double* pointD;
};
void TakeSurfaceLoads(const CQzApp& app, double lengthFactor, double forcePerLengthFactor, double forceFactor,
                      const SurfaceLoadFields& to);

// Origin and scale of the wall picture in a client area of W × Hc pixels.
struct WallScale {
    bool valid = false; // false when the area or the design height is not positive
    double Hd = 0.0;    // design height, display length
    double s = 0.0;     // pixels per display length
    double X0 = 0.0, Y0 = 0.0;
};
WallScale WallScaleFor(ExternalScreenKind screen, const ExternalDrawingValues& v, int W, int Hc);

// What a paint passes to the wall picture.
struct WallPicture {
    ExternalScreenKind screen = ExternalScreenKind::DirectSlidSynergy;
    int width = 0, height = 0;
    double baseLength = 0.0;             // Lb, display length
    const double* levelLengths = nullptr; // L(k) in metres at index k = 1..n (index 0 unused)
    int selectedLevel = 102;
    int lengthView = 0;                  // DESIGN screens: 0 static, 1 seismic, 2 minimum
    // The minimum view's outlines: required lengths in metres by level (0..n).
    const double* staticLengths = nullptr;
    const double* seismicLengths = nullptr;
};

// The soils, reinforced zone, slope line, dimensions, legend, surcharge,
// loads and layers (and, in the minimum view, the two outlines).
void DrawWallAndLoads(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p);
// The title band, the frame of the view's result line and the label of
// the eccentricity screen, on the two DESIGN screens.
void DrawDesignTitle(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p);
// The hydrostatic water, last of a paint.
void DrawWater(fw::DC& dc, const ExternalDrawingValues& v, const WallPicture& p);

// The Fs or CDR chart of the ANALYSIS sliding screen: values at the levels
// of layers 1..n (index k of the per-level arrays).
struct SlidingChart {
    int width = 0, height = 0, layerCount = 0;
    const double* fsStatic = nullptr;
    const double* fsSeismic = nullptr;
    double requiredFs = 1.0;
    double seismicRequiredPercent = 100.0;
    int designMethod = 0;
    bool seismic = true;
};
void DrawSlidingChart(fw::DC& dc, const SlidingChart& c);

// The e/L chart of the ANALYSIS eccentricity screen.
struct EccentricityChart {
    int width = 0, height = 0, layerCount = 0;
    const double* eoLStatic = nullptr;
    const double* eoLSeismic = nullptr;
    bool seismic = true;
};
void DrawEccentricityChart(fw::DC& dc, const EccentricityChart& c);

// The pointer read-out: "X = 1.23 m." and "Y = 4.56 m." (" ft." in
// Imperial units) inside the drawing area, "X = N/A" and "Y = N/A" outside.
std::pair<std::string, std::string> PointerReadout(ExternalScreenKind screen, const ExternalDrawingValues& v, int W,
                                                   int Hc, int px, int py);
