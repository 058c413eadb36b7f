#include "export/dxf/DxfDrawingParts.h"

#include "export/dxf/DxfDrawing.h"
#include "export/dxf/DxfWriter.h"

#include <algorithm>

int DxfPx(double v) { return static_cast<int>(std::clamp(v, -1.0e7, 1.0e7)); }

void DrawCentreLineMark(fw::DC& dc, double x, double y0, double v)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 3, fw::kBlack});
    // Dash, gap, dash, ... upward.
    const double steps[] = {v / 4, v / 10, v / 10, v / 10, v / 4, v / 10, v / 10, v / 10, v / 3};
    double y = y0 + v / 8;
    for (int i = 0; i < 9; ++i) {
        const double next = y - steps[i];
        if (i % 2 == 0) {
            dc.MoveTo(DxfPx(x), DxfPx(y));
            dc.LineTo(DxfPx(x), DxfPx(next));
        }
        y = next;
    }
    const double ye = y;
    dc.SetTextColor(fw::kBlack);
    dc.SetBkColor(fw::RGB(192, 192, 192));
    dc.SetBkMode(fw::BkMode::Opaque);
    dc.TextOut(DxfPx(x - 5), DxfPx(ye - 25), "C");
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 1, fw::kBlack});
    dc.MoveTo(DxfPx(x), DxfPx(ye - 20));
    dc.LineTo(DxfPx(x), DxfPx(ye - 8));
    dc.LineTo(DxfPx(x + 8), DxfPx(ye - 8));
}

void WriteNorthBlock(DxfWriter& out)
{
    out.BeginBlocksSection();
    out.BeginBlock(0, 0, 0, "NORTH");
    out.AddLine(0, 0, 0, 0, 5, 0, "LINES");
    out.EndBlock();
    out.EndSection();
}
