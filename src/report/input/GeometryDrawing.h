#pragma once
// The to-scale drawing of the geometry page: the structure, the uniform
// surcharge band, the soils and the load symbols before the page's text;
// the water, the reinforcement layers and the scale bar after it. The
// design height is drawn 2000 twips high; the face's base stands at
// (3500, -11500) and the ground ends at x 11000.

#include "framework/gfx/DC.h"
#include "report/input/GeometryPage.h"

namespace report {

namespace input {
class InputPage;
}

// The light blue of the surcharge band (and of the swatch of the text).
fw::Brush SurchargeBrush();

class GeometryDrawing {
public:
    static constexpr int x0 = 3500, y0 = -11500, xR = 11000;

    GeometryDrawing(input::InputPage& page, const CQzView& view, const GeometryValues& v, const PrintLoads& loads);

    // False when the design height E + H gives no finite scale: the page
    // prints its text and leaves the drawing out.
    bool HasScale() const { return m_hasScale; }
    double Scale() const { return m_s; }

    void DrawStructure(); // first portion
    void DrawLayout();    // second portion

    // The end of the ground from a face top (xf, yf): up the backslope by
    // (rx, ry) and level after it, cut at x 11000. A zero run ends where it
    // starts.
    static fw::Point GroundPoint(double xf, double yf, double rx, double ry);

private:
    void DrawOutline();
    void DrawSurchargeBand();
    void DrawSoil();
    void DrawLoads();
    void DrawWater();
    void DrawLayers();
    void DrawScale();
    double GroundAt(double d) const; // y of the ground at distance d (print units) from the face

    input::InputPage& m_page;
    fw::DC& m_dc;
    const CQzView& m_view;
    const GeometryValues& m_v;
    const PrintLoads& m_loads;
    bool m_hasScale = false;
    double m_s = 0;                        // twips per print unit
    double m_bx = 0, m_rx = 0, m_ry = 0;   // batter offset, backslope run and rise
    double m_ox = 0, m_dx = 0, m_dy = 0;   // upper-face offset, band start
};

} // namespace report
