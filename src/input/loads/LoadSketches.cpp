/*
 * Draws the pictures of the load dialogs and opens two of their notes. DrawSketch paints the wall
 * and soil common to all pictures, then adds the load and dimensions of the chosen sketch.
 * Positions are shares of the given rectangle, so the picture follows the size of its control,
 * while arrow heads and text gaps are fixed in pixels. The helpers share the device context and
 * leave their pen, text colour and alignment selected, so the order of the drawing calls matters.
 */
#include "input/loads/LoadSketches.h"

#include "framework/gfx/DC.h"
#include "messages/CPolicingLarge.h"
#include "notes/NotesInputHelp.h"

#include <algorithm>
#include <array>

namespace loads {

void ShowNote2006()
{
    CPolicingLarge note;
    // Kind and text are set before DoModal, which holds the caller until the note is closed.
    note.m_kind = CPolicingLarge::KIND_NOTE;
    note.SetNote2006();
    note.DoModal();
}

void ShowHelpLiveLoad()
{
    CHelpLiveLoad help;
    help.DoModal();
}

namespace {

const fw::Color kWall = fw::RGB(150, 150, 150);
const fw::Color kSoil = fw::RGB(222, 200, 150);
const fw::Color kLoad = fw::RGB(200, 0, 0);
const fw::Color kDim = fw::RGB(0, 0, 160);

// A vertical arrow pointing down to (x, y).
void ArrowDown(fw::DC& dc, int x, int y, int length)
{
    // The shaft takes the current pen and the head the current brush; the caller has to select
    // both first.
    dc.MoveTo(x, y - length);
    dc.LineTo(x, y);
    const std::array<fw::Point, 3> head{fw::Point{x, y}, fw::Point{x - 3, y - 6}, fw::Point{x + 3, y - 6}};
    dc.Polygon(head);
}

// A horizontal arrow from x0 to its head at x1, at height y.
void ArrowAcross(fw::DC& dc, int x0, int x1, int y)
{
    dc.MoveTo(x0, y);
    dc.LineTo(x1, y);
    // The base of the head lies behind the tip, against the direction of the arrow: 6 to the right
    // of x1 when it points left, 6 to the left otherwise.
    const int back = x1 < x0 ? 6 : -6;
    const std::array<fw::Point, 3> head{fw::Point{x1, y}, fw::Point{x1 + back, y - 3}, fw::Point{x1 + back, y + 3}};
    dc.Polygon(head);
}

// A dimension line between x0 and x1 at y with its text centred above.
void DimensionX(fw::DC& dc, int x0, int x1, int y, const char* text)
{
    // Replaces the caller's pen, so load arrows are drawn before the dimensions or after selecting
    // the load pen again.
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kDim});
    // LineTo leaves out its end point in GDI, so y - 3 to y + 4 gives a tick centred on y.
    dc.MoveTo(x0, y - 3);
    dc.LineTo(x0, y + 4);
    dc.MoveTo(x1, y - 3);
    dc.LineTo(x1, y + 4);
    dc.MoveTo(x0, y);
    dc.LineTo(x1, y);
    dc.SetTextColor(kDim);
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_BOTTOM);
    dc.TextOut((x0 + x1) / 2, y - 1, text);
}

// The same downward between y0 and y1 at x, text to the right.
void DimensionY(fw::DC& dc, int x, int y0, int y1, const char* text)
{
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kDim});
    dc.MoveTo(x - 3, y0);
    dc.LineTo(x + 4, y0);
    dc.MoveTo(x - 3, y1);
    dc.LineTo(x + 4, y1);
    dc.MoveTo(x, y0);
    dc.LineTo(x, y1);
    dc.SetTextColor(kDim);
    dc.SetTextAlign(fw::TA_LEFT | fw::TA_TOP);
    dc.TextOut(x + 4, (y0 + y1) / 2 - 6, text);
}

// The bottom flag is always added, so y is the lower edge of the text and callers choose only the
// horizontal alignment.
void LoadText(fw::DC& dc, int x, int y, const char* text, unsigned align = fw::TA_LEFT)
{
    dc.SetTextColor(kLoad);
    dc.SetTextAlign(align | fw::TA_BOTTOM);
    dc.TextOut(x, y, text);
}

} // namespace

void DrawSketch(fw::DC& dc, const fw::Rect& r, Sketch sketch)
{
    // Undone by RestoreDC at the only exit; a return from inside the switch would leave the caller
    // with the pens, brush and font chosen here.
    const int saved = dc.SaveDC();
    dc.FillSolidRect(r, fw::kWhite);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    // Rectangle also fills its inside, so the hollow brush keeps the white ground.
    dc.SelectBrush(fw::Brush::Hollow());
    dc.Rectangle(r);
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectFont(dc.PointFont(80, "Arial"));

    const int w = r.Width(), h = r.Height();
    // The wall: a block at the left whose top is the soil surface.
    const int surface = r.top + h * 45 / 100;
    const int face = r.left + w * 18 / 100;
    const int back = r.left + w * 34 / 100;
    const int base = r.bottom - h * 12 / 100; // room for "Wall" under it
    dc.FillSolidRect(fw::Rect{back, surface, r.right - 4, base}, kSoil);
    dc.FillSolidRect(fw::Rect{face, surface, back, base}, kWall);
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.MoveTo(r.left + 4, base);
    dc.LineTo(r.right - 4, base);
    dc.MoveTo(face, surface);
    dc.LineTo(r.right - 4, surface);
    dc.SetTextColor(fw::kBlack);
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    dc.TextOut((face + back) / 2, base + 1, "Wall");

    // Selected only after the frame is drawn; from here on it fills the arrow heads.
    dc.SelectBrush(fw::Brush::SolidBrush(kLoad));
    // For a rectangle from 0 to 200, face is 36, so fx is 36 + 164 * 45 / 100 = 109 and fw2 is 24:
    // the footing runs from 85 to 133.
    const int fx = face + (r.right - face) * 45 / 100; // centre of a footing
    const int fw2 = w * 12 / 100;                       // half its width
    switch (sketch) {
    case Sketch::StripFooting:
    case Sketch::StripPressure:
    case Sketch::Isolated: {
        const int top = surface - h * 6 / 100;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
        dc.FillSolidRect(fw::Rect{fx - fw2, top, fx + fw2, surface}, kWall);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kLoad});
        if (sketch == Sketch::StripPressure) {
            // The minimum of 4 keeps the loop moving: in a very narrow picture fw2 / 3 would be 0
            // and x would never advance.
            for (int x = fx - fw2 + 2; x <= fx + fw2 - 2; x += std::max(4, fw2 / 3)) ArrowDown(dc, x, top, h / 8);
            LoadText(dc, fx + fw2 + 4, top - h / 16, "Q-d, Q-l");
        } else {
            ArrowDown(dc, fx - fw2 / 2, top, h / 6);
            ArrowDown(dc, fx + fw2 / 2, top, h / 6);
            LoadText(dc, fx + fw2 + 4, top - h / 16,
                     sketch == Sketch::Isolated ? "Pv-d', Pv-l'" : "Pv-d, Pv-l");
        }
        // Placed above the arrows: at a height of 300 the tails of the footing loads start at 67
        // and this line lies at 36.
        DimensionX(dc, fx - fw2, fx + fw2, r.top + h * 12 / 100, sketch == Sketch::Isolated ? "b (x L)" : "b");
        DimensionX(dc, face, fx, surface + h * 10 / 100, "d");
        DimensionY(dc, fx + fw2 + 4, surface, surface + h * 18 / 100, "Depth");
        break;
    }
    case Sketch::Point:
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kLoad});
        ArrowDown(dc, fx, surface, h / 4);
        LoadText(dc, fx + 5, surface - h / 8, "Pv'");
        DimensionX(dc, face, fx, surface + h * 10 / 100, "d");
        break;
    case Sketch::Horizontal: {
        const int zh = surface + h * 14 / 100;
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kLoad});
        // Runs from right to left and stops 2 short of the back of the wall, so the head does not
        // touch it.
        ArrowAcross(dc, fx, back + 2, zh);
        LoadText(dc, (back + fx) / 2, zh - 2, "Ph", fw::TA_CENTER);
        DimensionY(dc, fx + 8, surface, zh, "Zh");
        DimensionX(dc, face, fx, zh + h * 14 / 100, "Lb");
        break;
    }
    case Sketch::BridgeVertical:
    case Sketch::BridgeHorizontal: {
        // The abutment on top of the wall: back footing with its seat.
        const int seatTop = surface - h * 12 / 100;
        const int backTop = r.top + h * 12 / 100;
        dc.FillSolidRect(fw::Rect{face, seatTop, back + w * 10 / 100, surface}, kWall);
        dc.FillSolidRect(fw::Rect{back, backTop, back + w * 10 / 100, seatTop}, kWall);
        dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, kLoad});
        // The loads act on the seat in front of the back footing.
        if (sketch == Sketch::BridgeVertical) {
            // The length fits under the top of the back footing: at a height of 300 the seat is at
            // 99, the tail at 39 and that top at 36.
            ArrowDown(dc, (face + back) / 2, seatTop, h / 5);
            LoadText(dc, (face + back) / 2 - 4, seatTop - h / 10, "Pv-d, Pv-l", fw::TA_RIGHT);
        } else {
            // Starts in front of the face and points at the back footing, 6 above the seat so that
            // the head stays clear of it.
            ArrowAcross(dc, face - w / 10, back - 2, seatTop - 6);
            LoadText(dc, face - w / 10, seatTop - 10, "Ph");
        }
        DimensionY(dc, back + w * 10 / 100 + 6, backTop, seatTop, "h'");
        DimensionX(dc, face, back + w * 10 / 100, surface + h * 10 / 100, "d = bf + Cf");
        break;
    }
    }
    dc.RestoreDC(saved);
}

} // namespace loads
