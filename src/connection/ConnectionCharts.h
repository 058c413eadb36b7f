#pragma once
// The charts of the connection screens, drawn on any fw::DC (screen,
// bitmap, recorded page): the status chart of markers (DESIGN screens) and
// the bar chart of ratios (ANALYSIS screens). Plain data in, no state.

#include "framework/gfx/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace fw {
class DC;
}

namespace conn {

// Marker states of one criterion.
enum class Mark { None, Met, Failed };

// The status chart: per layer up to three criteria in the order strength
// (circle), break (square), pullout (plus); met ones above the axis in
// green, failed ones below in red.
struct MarkerChart {
    int width = 0, height = 0; // client size, pixels
    bool seismicView = false;
    bool plusInKey = false;     // modular blocks: the plus in the colour key
    bool plusInLegend = false;  // modular blocks outside the CRult/CRcr case
    std::string circleLegend;   // empty: no circle row (a blank text)
    std::string squareLegend;
    std::string plusLegend;
    std::vector<std::array<Mark, 3>> layers;
};
void DrawConnectionMarkerChart(fw::DC& dc, const MarkerChart& c);

// The bar chart: per layer vertical bars of the ratios, cut at 3 and
// continued dotted to 3.5; reference lines at ratio values.
struct BarChart {
    int width = 0, height = 0;
    bool seismicView = false;
    // Geometry as fractions of the client size.
    double titleX = 0.285, titleWidth = 0.7, titleTextX = 0.34;
    double x0 = 0.47, y0 = 0.465, chartWidth = 0.49, legendX = 0.165;
    double unitHeight = 0.11; // one unit of ratio, fraction of the height
    struct Bars {
        fw::Color color;
        int dx = 0;                 // offset from the layer's centre, pixels
        std::vector<double> values; // one per layer
    };
    std::vector<Bars> bars;
    struct Reference {
        fw::Color color;
        int penWidth = 1;
        double value = 1.0;
        int yAdjust = 0; // pixels added after truncating
    };
    std::vector<Reference> references;
    struct Legend {
        std::string text;
        fw::Color color;
        double y = 0.0; // fraction of the height
    };
    std::vector<Legend> legend;
    int n = 0;
};
void DrawConnectionBarChart(fw::DC& dc, const BarChart& c);

// Colours of the charts.
inline constexpr fw::Color kChartGreen = fw::RGB(0, 128, 0);
inline constexpr fw::Color kChartRed = fw::RGB(255, 0, 0);
inline constexpr fw::Color kChartBlue = fw::RGB(0, 0, 255);
inline constexpr fw::Color kChartYellow = fw::RGB(255, 255, 0);
inline constexpr fw::Color kChartMaroon = fw::RGB(128, 0, 0);
inline constexpr fw::Color kChartGrey = fw::RGB(128, 128, 128);
inline constexpr fw::Color kChartSilver = fw::RGB(192, 192, 192);

} // namespace conn
