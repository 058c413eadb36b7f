#pragma once
// The picture of the wall-geometry window as a list of shapes in pixels of
// the client area, worked out from the design state and the client size
// alone (MakeWallPicture), and the one routine that draws such a list on a
// device context (DrawWallPicture). The layers are made in the order they
// are painted: soil behind the wall with the structure, uniform surcharge,
// foreground and foundation soil, horizontal, isolated, strip and point
// loads, dimension lines, wall faces, water.

#include "framework/gfx/DC.h"
#include "input/wall/WallScene.h"

#include <string>
#include <vector>

class CQzApp;

// The layer that made a shape.
enum class WallLayer {
    SoilBehind,
    Structure,      // road line, bearings and footings of an abutment; centre line of back-to-back walls
    Surcharge,
    Foreground,
    HorizontalLoad,
    IsolatedLoad,
    StripLoad,
    PointLoad,
    Dimension,
    Face,
    Water,
};

enum class WallShapeKind { Polygon, Polyline, FillRect, Text };

struct WallShape {
    WallShapeKind kind = WallShapeKind::Polyline;
    WallLayer layer = WallLayer::SoilBehind;
    std::vector<fw::Point> points; // Polygon, Polyline: the vertices; Text: its top-left corner
    fw::Rect rect{};               // FillRect
    fw::Pen pen;                   // Polygon, Polyline
    fw::Brush brush;               // Polygon, FillRect
    fw::BkMode bkMode = fw::BkMode::Opaque;
    std::string text;              // Text, UTF-8
    fw::Color textColor = fw::kBlack;
    fw::Color bkColor = fw::kBlack;
    int captionRow = 0;            // Text: the caption row, 0 for texts placed otherwise
};

struct WallPicture {
    WallScene scene;
    WallFrame frame;
    std::vector<WallShape> shapes;
    // Caption rows counted by the paint, whether or not they were written.
    int captionRows = 0;

    std::vector<const WallShape*> Of(WallLayer layer) const;
    // The text shapes, in the order drawn.
    std::vector<std::string> Texts() const;
    const WallShape* FindText(const std::string& text) const;
};

// The background of the window and of its texts.
inline constexpr fw::Color kWallGrey = fw::RGB(192, 192, 192);

// The picture for a client area of the given size; `unitSystem` is the
// unit system the window shows (taken when it was created).
WallPicture MakeWallPicture(const CQzApp& app, int unitSystem, double clientWidth, double clientHeight);

// Fills the client rectangle and draws the shapes in the window's 8-point
// font; the device context's pen, brush, font and colours are as before.
void DrawWallPicture(fw::DC& dc, const WallPicture& picture);
