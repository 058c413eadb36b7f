#pragma once
// The terrain section drawn to scale: by the terrain window over its whole
// client area, and by the stratum and water-line editors in the framed box
// beside their table. Both are built from the same pieces (strata, the
// wall with its retained fill, faces, water line) over one mapping from
// section coordinates to pixels; only the fit and what each shows differ.
// Nothing here keeps state: every paint draws from the values it is given.

#include "framework/gfx/Geometry.h"
#include "input/terrain/TerrainSection.h"

#include <span>

class CQzApp;

namespace fw {
class DC;
}

// Fill colours of strata 1 to 5.
fw::Color StratumColor(int stratum);
inline constexpr fw::Color kTerrainWallColor = fw::RGB(128, 0, 0);
inline constexpr fw::Color kTerrainWindowBackground = fw::RGB(192, 192, 192);
inline constexpr fw::Color kStratumPlotBackground = fw::RGB(166, 202, 240);
inline constexpr fw::Color kWaterBlue = fw::RGB(0, 0, 255);

// From section coordinates (X to the right, Y upward, one length unit) to
// pixels; the strata are closed on the left, right and bottom edges.
struct SectionView {
    double originX = 0.0, originY = 0.0; // pixel of X = 0 and of Y = 0
    double sx = 0.0, sy = 0.0;           // pixels per unit
    double left = 0.0, right = 0.0, bottom = 0.0;
    double Px(double x) const { return originX + x * sx; }
    double Py(double y) const { return originY - y * sy; }
};

// ---- the terrain window: the whole client area, one scale, X = 0 on the
// left edge and X = MH on the right, Y = -MV/2 on the bottom edge.
SectionView TerrainWindowView(const CQzApp& app, fw::Size client);
// Background, stratum 1 with the wall on it, the strata below, the water
// line. With an MH of zero (no scale) only the background.
void DrawTerrainWindow(fw::DC& dc, const CQzApp& app, fw::Size client);

// ---- the editors' plot: the framed box right of the table.
struct StratumPlot {
    int edited = 1;            // the stratum edited, 1 to 5; 0 the water line
    fw::Size client;           // the dialog's client area, pixels
    double lengthFactor = 1.0; // display units per metre
    double datum = 100.0;      // added to every displayed elevation
    // The working copy of the edited points: display units, elevations
    // with the datum (the first stratum's as stored, not raised).
    std::span<const double, kTerrainPoints> x;
    std::span<const double, kTerrainPoints> y;
    double toeX = 0.0;         // first stratum: the toe X being edited (display units)
    int startCrest = 0;        // first stratum: the crest point kept
    WallOutline outline;       // display units
    StructureFigures figures;  // display units
    fw::Color referenceColor = fw::kWhite;
};

// The box and the mapping of displayed coordinates into it; `valid` is
// false when MH or MV is zero (no scale).
struct StratumPlotBox {
    fw::Rect rect;      // the box, pixels
    SectionView view;   // displayed coordinates to pixels
    bool valid = false;
};
StratumPlotBox StratumPlotBoxOf(const CQzApp& app, fw::Size client, double lengthFactor, double datum);
// The rectangle the editors invalidate to redraw their plot.
fw::Rect StratumPlotInvalidRect(fw::Size client);

// The plot of the edited stratum over the strata above it and the wall.
// Draws nothing but the box when MH or MV is zero.
void DrawStratumPlot(fw::DC& dc, const CQzApp& app, const StratumPlot& plot);

// ---- pieces
void DrawStratum(fw::DC& dc, const SectionView& v, std::span<const double, kTerrainPoints> x,
                 std::span<const double, kTerrainPoints> y, fw::Color fill);
// Stratum 1 with the finished grade E above the points left of the toe
// and the step down to the wall base at the toe.
void DrawStratumWithToe(fw::DC& dc, const SectionView& v, std::span<const double, kTerrainPoints> x,
                        std::span<const double, kTerrainPoints> y, double toeX, double embedment,
                        const ToeAndCrest& tc, fw::Color fill);
// The wall with its retained fill up to the crest, then its faces.
void DrawWallAndFaces(fw::DC& dc, const SectionView& v, std::span<const double, kTerrainPoints> x,
                      std::span<const double, kTerrainPoints> y, double toeX, const ToeAndCrest& tc,
                      const WallOutline& outline, const StructureFigures& figures);
void DrawWaterLine(fw::DC& dc, const SectionView& v, std::span<const double, kTerrainPoints> x,
                   std::span<const double, kTerrainPoints> y);
