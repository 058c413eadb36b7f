#pragma once
// The free body of the reinforced mass that both bearing-capacity screens
// draw: the wall and its soil, the reinforced zone, Ft, Fq, R, the seismic
// forces, the surcharge, the water and the external loads with their
// resultants. One function draws it for both screens; what differs between
// the DESIGN-search screen and the layout screen is its style and the
// forces handed in.

#include <string>

class CQzApp;

namespace fw {
class DC;
}

namespace bearing {

// The drawing inputs a screen takes once at open, in display units.
struct BearingDrawInputs {
    int m_units = 0;
    double m_factorLength = 1.0;         // m -> ft
    double m_factorStress = 1.0;         // kPa -> lb/ft²
    double m_factorForcePerLength = 1.0; // kN/m -> lb/ft

    double m_drawH = 0.0;
    double m_drawSurcharge = 0.0;
    double m_drawOffset = 0.0;
    double m_drawFootingHeight = 0.0;
    int m_drawHasStrip = 0;
    int m_drawHasIsolated = 0;
    int m_drawHasPoint = 0;
    int m_drawHasHorizontal = 0;
    double m_drawPointD = 0.0;
    double m_drawAbutLoadX = 0.0;
    double m_drawIsoP[3] = {}, m_drawIsoD[3] = {}, m_drawIsoB[3] = {}, m_drawIsoY[3] = {};
    double m_drawStripP[3] = {}, m_drawStripD[3] = {}, m_drawStripB[3] = {}, m_drawStripY[3] = {};
    double m_drawHorizP[2] = {}, m_drawHorizLb[2] = {}, m_drawHorizZh[2] = {};
    double m_drawBatter = 0.0;    // degrees
    double m_drawBackslope = 0.0; // degrees
    double m_drawSuperOffset = 0.0;
    double m_drawE1 = 0.0;
    double m_drawSuperRise = 0.0;
};

// Fills the inputs by the wall's geometry kind; the display factors come
// from the unit system.
BearingDrawInputs TakeBearingDrawInputs(const CQzApp& app);

// What one view of a screen shows: the drawn length, e of R, the forces of
// the free body and their heights above the base (display-free: m and kN/m).
struct FreeBodyForces {
    double length = 0.0, e = 0.0;
    double ft = 0.0, fq = 0.0, r = 0.0, heightFt = 0.0, heightFq = 0.0;
    double strip[3] = {}, stripHeight[3] = {};
    double iso[3] = {}, isoHeight[3] = {};
    double point = 0.0, pointHeight = 0.0;
    double horiz[2] = {}, horizHeight[2] = {};
    // [0] NCMA height basis of ½ Pae, [1] Pae, [2] height of Pir, [3] Pir, [4] H of the mass.
    double seismic[5] = {};
};

// The DESIGN search of the base length (view 0 static, 1 seismic): the
// eccentricity-governed set when the view's governing text is "ECCENT".
FreeBodyForces ForcesOfDesignSearch(const CQzApp& app, int view);
// The bearing check of the layout (view 0 static, 1 seismic).
FreeBodyForces ForcesOfLayoutCheck(const CQzApp& app, int view);

// Where the two screens' drawings differ.
struct FreeBodyStyle {
    bool titlesInDesignModeOnly = false;  // "STATIC  PARAMETERS" in DESIGN mode only, else the two titles always
    bool setbackForAllButAbutment = false; // face setback also for trapezoidal and back-to-back walls
    bool abutmentFootingLine = false;      // dashed line over the back footing of an abutment
    bool angleTextIsTheta = false;         // "Angle of Ft=" gives θ, else m_runSlopeAngleKa
    int fqDimensionX = 40;                 // Fq height dimension line at xb + this
    int fqValueX = 30;                     // and its value at xb + this
    bool massWidthForEveryMethod = false;  // 0.5·H under the seismic mass also for methods 5 and 6
    double legendX = 0.51;                 // legend column, fraction of the width
    bool firstHorizontalDarkGreen = false; // resultant value of horizontal load 1 in RGB(0, 125, 0)
};

FreeBodyStyle DesignSearchStyle();
FreeBodyStyle LayoutCheckStyle();

// The state of a drawing kept by its screen between paints.
struct FreeBodyView {
    int m_view = 0;           // 0 static, 1 seismic
    int m_showResultants = 0; // 1 while the external loads' resultants are shown
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_surchargeNoteShown = 0, m_pointLoadNoteShown = 0;
};

// The notes a paint raises; their flags are already set.
struct FreeBodyNotes {
    bool surcharge = false;
    bool pointLoad = false;
};

// Pixels per display length unit and the base origin, as drawing and read-out use them.
struct FreeBodyScale {
    double s = 0.0;  // 0 when the design height is not positive: nothing to scale
    double x0 = 0.0, y0 = 0.0, hd = 0.0, lengthShown = 0.0;
};
FreeBodyScale ScaleOf(const CQzApp& app, const BearingDrawInputs& in, double lengthM, int w, int h);

// The cursor read-out texts ("X = 1.23 m." or "X = N/A").
void ReadOut(const CQzApp& app, const BearingDrawInputs& in, double lengthM, int w, int h, int x, int y,
             std::string& xText, std::string& yText);

// Draws the whole free body for a client area of w × h pixels.
FreeBodyNotes DrawFreeBody(fw::DC& dc, const CQzApp& app, const BearingDrawInputs& in, const FreeBodyForces& forces,
                           const FreeBodyStyle& style, FreeBodyView& view, int w, int h);

} // namespace bearing
