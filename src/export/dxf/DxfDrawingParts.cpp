/*
 * Holds the small pieces that both DXF drawings use, for the screen and for the file.
 */
#include "export/dxf/DxfDrawingParts.h"

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"

#include "results/layouts/LayoutDrawing.h"

#include <algorithm>

int DxfPx(double v) { return fw::ToCoord(v); }

void DrawCentreLineMark(fw::DC& dc, double x, double y0, double v)
{
    // The opaque grey background is set before the shared drawing routine runs, and is not reset
    // here.
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.SetBkMode(fw::BkMode::Opaque);
    layouts::DrawCentreLineMark(dc, x, y0, v);
}

void WriteNorthBlock(DxfWriter& out)
{
    out.BeginBlocksSection();
    out.BeginBlock(0, 0, 0, "NORTH");
    out.AddLine(0, 0, 0, 0, 5, 0, "LINES");
    out.EndBlock();
    out.EndSection();
}
