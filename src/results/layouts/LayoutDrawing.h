#pragma once
// The cross-section of the wall that both layout screens draw above their
// table: soil region of the geometry kind, height dimension, layers, water;
// the ANALYSIS screen adds the foundation results in pass/fail colours, the
// DESIGN screen the failure message, the minimum-length lines and the
// required-length overlays. One routine on fw::DC serves both screens, the
// Qt window and the recording of the tests.
//
// Notes that a repaint raises are not shown from inside the paint: the
// drawing clears their one-shot flags first and hands them back, and the
// screen opens them through the window's post-paint actions.

#include <string>
#include <vector>

struct CQzApp;

namespace fw {
class DC;
}

namespace layouts {

enum class Screen { Analysis, Design };

// The screen members the drawing and the read-out use.
struct LayoutView {
    Screen screen = Screen::Analysis;
    int units = 0;          // copy of m_unitSystem
    double fLength = 1.0;   // m -> display length
    int clientWidth = 0, clientHeight = 0; // written by every repaint
    double drawSuperRise = 0.0; // display length
    int layerCount = 0;
    double layerElevation[100] = {}; // display length
    int isolatedNotePending = 0, pointNotePending = 0, stripNotePending = 0;
    // ANALYSIS
    int pulloutWarningShown = 0;
    int eolWarningPending = 0;
    int view = 0; // 0 static, 1 seismic
    double minBearing = 0.0, minSliding = 0.0, maxEoverL = 0.0;
    double seismicBearingPercent = 100.0, seismicSlidingPercent = 100.0;
    // DESIGN
    int failedCheckCount = 0;
    int superimposeStatic[4] = {};
    int superimposeSeismic[4] = {};
    // Note No.127 is raised once per switching on of its overlay; the
    // overlay's check box clears this.
    int note127Shown = 0;
};

// Notes a repaint raises, in the order they are to be shown.
enum class LayoutNote { Pullout, AnalysisWedge, AnalysisEoL, LoadIsolated, LoadPoint, LoadStrip, Note127 };

// Overlay indexes of m_superimposeStatic / m_superimposeSeismic.
enum Overlay { kOverlayBearing = 0, kOverlaySliding = 1, kOverlayEccentricity = 2, kOverlayPullout = 3 };

// The centre-line mark between back-to-back walls: a dashed line of 3 px
// at x = xc upward from height/8 below the base y0, with its "C" and the
// L beside it (pixels; text in the current background).
void DrawCentreLineMark(fw::DC& dc, double xc, double y0, double height);

// The drawn wall height without embedment (display length) by geometry kind.
double DrawHeightOf(const CQzApp& app, double fLength, double drawSuperRise);
// Pixels per display unit of the drawing for a client height; 0 when the
// wall has no height or the client area none.
double LayoutScale(const CQzApp& app, const LayoutView& v, int clientHeight);
// True for the back-to-back walls (and any structure kind outside 1 to 3).
bool IsBackToBackLayout(const CQzApp& app);

// Draws the layout into the client rectangle (width, height) and returns the
// notes to show; their flags in `v` are already cleared.
std::vector<LayoutNote> DrawLayout(fw::DC& dc, const CQzApp& app, LayoutView& v, int width, int height);

// The mouse read-out: "X = 1.23 m." / "Y = 4.56 m." inside the drawing,
// "X = N/A" / "Y = N/A" outside it or before the first repaint.
struct Readout {
    std::string x, y;
};
Readout LayoutReadout(const CQzApp& app, const LayoutView& v, int x, int y);

// The two minimum-length lines of the DESIGN drawing, for `hd` the design
// height in display units.
std::string MinimumLengthLine1(const CQzApp& app, const LayoutView& v, double hd);
std::string MinimumLengthLine2(const CQzApp& app, const LayoutView& v);

} // namespace layouts
