#pragma once
// The drawing kit of the structure dialogs: one frame that maps the
// structure's coordinates (display units, y upward) to client pixels, used
// alike by the drawings and by the coordinate read-out, and the few marks
// every structure drawing repeats. Nothing here divides by a value it has
// not checked, and nothing hands a non-finite coordinate to the DC.

#include "framework/gfx/DC.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace structures {

// Scale and origin of a drawing: s = k * h / D pixels per display unit,
// origin (ox * w, oy * h). `valid` is false before the first paint
// (w or h 0) and when D is 0, negative or not a number: the drawing then
// shows only what has no scale, and the read-out reads N/A.
struct DrawingFrame {
    int width = 0, height = 0;
    double scale = 0.0;
    double originX = 0.0, originY = 0.0;
    bool valid = false;
};

DrawingFrame MakeFrame(int width, int height, double k, double span, double ox, double oy);

// A drawing point in client pixels, each coordinate truncated; empty when
// the frame has no scale or the point is not finite.
std::optional<fw::Point> ToPixel(const DrawingFrame& f, double x, double y);

// The read-out under the pointer: "X = 1.00 m." and "Y = ..." inside
// floor(0.43 w) < px < w, 0 < py < floor(0.75 h) (bounds exclusive),
// "X = N/A" and "Y = N/A" elsewhere and while the frame has no scale.
struct Readout {
    std::string x = "X = N/A";
    std::string y = "Y = N/A";
};
Readout ReadoutAt(const DrawingFrame& f, int px, int py, bool imperial);

// The point where a line from (x0, y0) rising at `angleDeg` (degrees above
// the horizontal, towards +x) reaches the height `top`, cut at `xEdge`
// when it would pass it. A level line (angle 0) or a top at or below y0
// runs straight to the edge; never a division by a zero run or rise.
struct SlopeEnd {
    double x = 0.0, y = 0.0;
};
SlopeEnd SlopeTo(double x0, double y0, double angleDeg, double top, double xEdge);

// --- marks, in client pixels; each skips what it cannot place ---

// A segment between two drawing points.
void Segment(fw::DC& dc, const DrawingFrame& f, double x0, double y0, double x1, double y1);
// A closed polygon of drawing points (x, y pairs), filled with the
// selected brush; nothing when a point cannot be placed.
void Outline(fw::DC& dc, const DrawingFrame& f, std::span<const double> xy);
// The head of a dimension line at `tip`: two strokes from 5 pixels aside
// and 10 back, pointing up (toward smaller y) or down.
void ArrowHead(fw::DC& dc, fw::Point tip, bool up);
// A load arrow pointing down at `tip`: a shaft of the thick pen from
// 2 to `length` pixels above the tip and a head of the thin pen 3 pixels
// wide and 10 long.
void DownArrow(fw::DC& dc, fw::Point tip, const fw::Pen& thick, const fw::Pen& thin, int length = 25);

// The concentrated loads of a wall in display units, as the load dialogs
// keep them; each kind is drawn while its box is checked.
struct LoadSet {
    bool strip = false, isolated = false, point = false, horizontal = false;
    double stripB[3]{}, stripD[3]{}, stripY[3]{}, stripPv[3]{}; // Pv: dead + live
    double isoB[3]{}, isoD[3]{}, isoY[3]{}, isoPv[3]{};
    double pointD = 0;
    double horizPh[2]{}, horizZh[2]{}, horizLb[2]{};
};
// Where a wall's loads stand: distances run from the face at `faceX` in
// the direction `dir` (1 right, -1 left for a mirrored wall); horizontal
// loads hang from the top of the wall `topY`, the others stand on the
// ground, which starts at `groundY` at the face and rises at `slopeTan`
// over `slopeRun` pixels to `slopeRise` pixels higher (level when the run
// is 0).
struct LoadPlace {
    double faceX = 0, topY = 0, groundY = 0, scale = 0;
    int dir = 1;
    double slopeTan = 0, slopeRun = 0, slopeRise = 0;
};
// The legend rows of the checked kinds, from row `row` + 1 on; returns the
// last row used.
int LoadLegends(fw::DC& dc, int width, int height, int row, const LoadSet& loads);
// The arrows (and footings, brackets) of the loads that act.
void DrawLoads(fw::DC& dc, const LoadSet& loads, const LoadPlace& at);
// A grid through the origin (ox, oy), `pitch` pixels apart: rows
// y = oy - i pitch for i in [rowFirst, rowLast], from x `left` to `right`;
// columns x = ox + i pitch for i in [colFirst, colLast], from y `bottom` up
// to `top`. Drawn with the selected pen; nothing when the pitch is not a
// positive number.
struct GridLines {
    double pitch = 0.0;
    int rowFirst = 0, rowLast = 0, colFirst = 0, colLast = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
};
void Grid(fw::DC& dc, double ox, double oy, const GridLines& g);
// One legend row: `text` in `color` at (0.52 w, 0.03 h n).
void LegendRow(fw::DC& dc, int width, int height, int row, fw::Color color, std::string_view text);

// The ground in front of the wall and the foundation soil below it: a
// closed outline of 22 points with a ragged lower edge, from the left edge
// of the drawing area `left` to the right edge `width`, up the face to the
// finished grade (eps pixels above the base yo) and along the front
// ground. `a` is the unit of the ragged edge (0.044 w).
struct FrontGround {
    int designMethod = 0;
    int slopeKind = 0;       // m_frontSlopeKind (methods 0 to 4)
    int sloping = 0;         // m_frontSoilSloping (methods 5 and 6)
    double benchPx = 0.0;    // bench width bs, pixels
    double heightPx = 0.0;   // slope height Hs, pixels
    double angleDeg = 0.0;   // slope angle
};
// `faceOffset` moves the face at the finished grade to the right (a
// battered face).
std::vector<fw::Point> FoundationOutline(int xo, int yo, int eps, double a, int left, int width,
                                         const FrontGround& ground, int faceOffset = 0);

// "MS Sans Serif" at 8 points, the font of every structure drawing.
fw::Font DrawingFont(const fw::DC& dc);

// The colours the structure drawings share.
namespace colors {
inline constexpr fw::Color kBlack = fw::RGB(0, 0, 0);
inline constexpr fw::Color kWhite = fw::RGB(255, 255, 255);
inline constexpr fw::Color kGrey = fw::RGB(192, 192, 192);   // the dialogs' background
inline constexpr fw::Color kYellow = fw::RGB(255, 255, 0);   // surcharge outline and legend
inline constexpr fw::Color kOchre = fw::RGB(204, 153, 51);   // foundation soil outline
inline constexpr fw::Color kSoil = fw::RGB(166, 202, 240);   // retained soil
inline constexpr fw::Color kTan = fw::RGB(251, 222, 179);    // surcharge band
inline constexpr fw::Color kCream = fw::RGB(255, 251, 240);  // foundation soil
inline constexpr fw::Color kRed = fw::RGB(255, 0, 0);
inline constexpr fw::Color kGreen = fw::RGB(0, 255, 0);
inline constexpr fw::Color kBlue = fw::RGB(0, 0, 255);
} // namespace colors

fw::Pen SolidPen(fw::Color c, int width = 1);
// Every structure drawing starts so: its font, the grey brush, the thin
// black pen, opaque text on grey.
void BeginDrawing(fw::DC& dc);
// The embedment in red beside its label in the dialog: "0.50 m.".
void EmbedmentValue(fw::DC& dc, int x, int y, double value, bool imperial);
// The marks at the face of a wall whose base is at y0 and top at `top`:
// Hd (at 0.06 w left of the face, its value at `hdTextX`), H and E (at
// 0.03 w, E `eps` pixels deep), their extension lines and the dotted
// ground line in front.
void HeightMarks(fw::DC& dc, double x0, double y0, double top, double eps, int width, double designHeight,
                 double hdTextX);
// The surcharge swatch and "Uniform surcharge" in the first legend row;
// returns that row.
int SurchargeLegend(fw::DC& dc, int width, int height);

} // namespace structures
