/*
 * Turns the strokes of both sketches, computed in doubles, into whole-pixel pen lines.
 */
#include "input/geometry/SketchKit.h"

namespace input::sketch {

void Line(fw::DC& dc, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(I(x1), I(y1));
    dc.LineTo(I(x2), I(y2));
}

void DownArrow(fw::DC& dc, double x, double y, fw::Color color)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, color});
    Line(dc, x, y - 2, x, y - 50);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, color});
    Line(dc, x - 3, y - 10, x, y);
    Line(dc, x, y, x + 3, y - 10);
}

fw::Font SketchFont(fw::DC& dc)
{
    fw::Font font;
    font.face = "MS Sans Serif";
    // Adding 36, half of 72, rounds the division to the nearest pixel: at 96 dpi, 804 / 72 gives a
    // height of -11.
    font.height = -(8 * dc.GetDeviceCaps(fw::DeviceCap::LogPixelsY) + 36) / 72;
    return font;
}

} // namespace input::sketch
