#include "notes/NoteFigures.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <cmath>

namespace notefig {

namespace {

// Coordinates in a figure are fractions of its rectangle, (0, 0) top left.
struct Frame {
    const fw::Rect& r;
    int X(double fx) const { return r.left + static_cast<int>(fx * (r.right - r.left)); }
    int Y(double fy) const { return r.top + static_cast<int>(fy * (r.bottom - r.top)); }
    int W() const { return r.right - r.left; }
    int H() const { return r.bottom - r.top; }
};

void Line(fw::DC& dc, const Frame& f, double x1, double y1, double x2, double y2)
{
    dc.MoveTo(f.X(x1), f.Y(y1));
    dc.LineTo(f.X(x2), f.Y(y2));
}

void Label(fw::DC& dc, const Frame& f, double x, double y, std::string_view text) { dc.TextOut(f.X(x), f.Y(y), text); }

void Arrow(fw::DC& dc, const Frame& f, double x1, double y1, double x2, double y2)
{
    Line(dc, f, x1, y1, x2, y2);
    const double ax = f.X(x2) - f.X(x1), ay = f.Y(y2) - f.Y(y1);
    const double len = std::max(1.0, std::hypot(ax, ay));
    const double ux = ax / len, uy = ay / len;
    const int hx = f.X(x2), hy = f.Y(y2);
    dc.MoveTo(hx, hy);
    dc.LineTo(hx - static_cast<int>(6 * ux - 3 * uy), hy - static_cast<int>(6 * uy + 3 * ux));
    dc.MoveTo(hx, hy);
    dc.LineTo(hx - static_cast<int>(6 * ux + 3 * uy), hy - static_cast<int>(6 * uy - 3 * ux));
}

void Setup(fw::DC& dc)
{
    dc.SetBkMode(fw::BkMode::Transparent);
    dc.SelectFont(fw::Font{"Arial", -11});
    dc.SelectPen(fw::Pen{fw::PenStyle::Solid, 0, fw::kBlack});
    dc.SelectBrush(fw::Brush::Hollow());
}

void Pen(fw::DC& dc, fw::PenStyle style, fw::Color c = fw::kBlack) { dc.SelectPen(fw::Pen{style, 0, c}); }

// Reinforced block with layers, face at fx0, back at fx1, from fyTop to fyBase.
void Block(fw::DC& dc, const Frame& f, double fx0, double fx1, double fyTop, double fyBase, int layers)
{
    dc.Rectangle(f.X(fx0), f.Y(fyTop), f.X(fx1), f.Y(fyBase));
    for (int i = 1; i <= layers; ++i) {
        const double y = fyTop + (fyBase - fyTop) * i / (layers + 1);
        Line(dc, f, fx0, y, fx1, y);
    }
}

} // namespace

void Emblem(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    dc.SelectBrush(fw::Brush::SolidBrush(fw::RGB(255, 210, 0)));
    dc.Ellipse(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    dc.SetTextAlign(fw::TA_CENTER | fw::TA_TOP);
    dc.SelectFont(fw::Font{"Arial", -(r.bottom - r.top) * 2 / 3, fw::FW_BOLD});
    dc.TextOut((r.left + r.right) / 2, r.top + (r.bottom - r.top) / 8, "!");
}

void Meyerhof(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.15, 0.6, 0.3, 0.85, 5);
    Line(dc, f, 0.15, 0.3, 0.6, 0.12);
    Line(dc, f, 0.6, 0.12, 0.95, 0.12);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.6, 0.12, 0.6, 0.85);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.3, 0.5, "V1 = \u03b3r H L");
    Label(dc, f, 0.3, 0.2, "V2");
    Arrow(dc, f, 0.85, 0.55, 0.62, 0.62);
    Label(dc, f, 0.78, 0.45, "FT, \u03b4");
    Label(dc, f, 0.62, 0.7, "h/3");
    Label(dc, f, 0.02, 0.55, "H");
    Label(dc, f, 0.35, 0.88, "L");
    for (int i = 0; i < 5; ++i) Arrow(dc, f, 0.2 + i * 0.07, 0.99, 0.2 + i * 0.07, 0.9);
    Label(dc, f, 0.55, 0.9, "\u03c3v over L \u2212 2e");
    Label(dc, f, 0.75, 0.02, "\u03b2");
}

void ExtensibleZone(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.15, 0.7, 0.25, 0.9, 6);
    Line(dc, f, 0.15, 0.25, 0.4, 0.08);
    Line(dc, f, 0.4, 0.08, 0.95, 0.08);
    Pen(dc, fw::PenStyle::Dash, fw::RGB(200, 0, 0));
    Line(dc, f, 0.15, 0.9, 0.5, 0.25);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.2, 0.35, "Active zone, La");
    Label(dc, f, 0.5, 0.55, "Resistant zone, Le");
    Label(dc, f, 0.4, 0.92, "L");
    Label(dc, f, 0.05, 0.55, "H");
    Label(dc, f, 0.25, 0.8, "\u03c8");
    Label(dc, f, 0.3, 0.05, "\u03b2");
}

void BrokenBackslope(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.1, 0.45, 0.35, 0.9, 5);
    Line(dc, f, 0.1, 0.35, 0.55, 0.1);
    Line(dc, f, 0.55, 0.1, 0.95, 0.1);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.1, 0.35, 0.95, 0.17);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.3, 0.14, "\u03b2");
    Label(dc, f, 0.7, 0.2, "I");
    Label(dc, f, 0.02, 0.6, "H");
    Label(dc, f, 0.25, 0.92, "L");
    Label(dc, f, 0.58, 0.03, "h \u2212 H over 2H");
    Arrow(dc, f, 0.75, 0.72, 0.47, 0.72);
    Label(dc, f, 0.55, 0.62, "FT = \u00bd \u03b3b h\u00b2 Kab, at h/3");
}

void RorCircle(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Line(dc, f, 0.05, 0.6, 0.95, 0.6);
    Label(dc, f, 0.05, 0.62, "reinforcement layer");
    dc.Arc(f.X(0.1), f.Y(-0.6), f.X(0.9), f.Y(1.0), f.X(0.9), f.Y(0.2), f.X(0.1), f.Y(0.2));
    Arrow(dc, f, 0.62, 0.6, 0.85, 0.6);
    Label(dc, f, 0.8, 0.5, "ror = 0.0");
    Arrow(dc, f, 0.62, 0.6, 0.82, 0.42);
    Label(dc, f, 0.84, 0.35, "ror = 1.0 (tangential)");
    Arrow(dc, f, 0.62, 0.6, 0.84, 0.52);
    Label(dc, f, 0.66, 0.48, "T, \u03b8");
}

void BackToBack(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.05, 0.35, 0.15, 0.9, 5);
    Block(dc, f, 0.65, 0.95, 0.15, 0.9, 5);
    Pen(dc, fw::PenStyle::DashDot);
    Line(dc, f, 0.5, 0.05, 0.5, 0.95);
    Pen(dc, fw::PenStyle::Solid);
    Arrow(dc, f, 0.5, 0.5, 0.36, 0.5);
    Arrow(dc, f, 0.5, 0.5, 0.64, 0.5);
    Label(dc, f, 0.47, 0.4, "D");
    Label(dc, f, 0.0, 0.5, "Hd");
    Label(dc, f, 0.52, 0.02, "C.L.");
}

void TwoPartWedge(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.MoveTo(f.X(0.1), f.Y(0.9));
    dc.LineTo(f.X(0.2), f.Y(0.25));
    dc.LineTo(f.X(0.95), f.Y(0.25));
    Line(dc, f, 0.1, 0.9, 0.55, 0.9);
    Line(dc, f, 0.55, 0.25, 0.55, 0.9);
    Pen(dc, fw::PenStyle::Dash, fw::RGB(200, 0, 0));
    Line(dc, f, 0.55, 0.9, 0.9, 0.25);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.57, 0.22, "A");
    Label(dc, f, 0.57, 0.88, "B");
    Label(dc, f, 0.9, 0.2, "C");
    Label(dc, f, 0.25, 0.55, "passive wedge");
    Label(dc, f, 0.68, 0.6, "active wedge");
    Arrow(dc, f, 0.75, 0.75, 0.56, 0.68);
    Label(dc, f, 0.68, 0.78, "Pa, \u03b4");
    Label(dc, f, 0.12, 0.2, "\u03c9");
}

void SlopeCircle(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.MoveTo(f.X(0.0), f.Y(0.85));
    dc.LineTo(f.X(0.35), f.Y(0.85));
    dc.LineTo(f.X(0.6), f.Y(0.35));
    dc.LineTo(f.X(1.0), f.Y(0.35));
    dc.Arc(f.X(0.2), f.Y(-0.15), f.X(0.8), f.Y(0.95), f.X(0.25), f.Y(0.6), f.X(0.8), f.Y(0.4));
    dc.Ellipse(f.X(0.5) - 2, f.Y(0.4) - 2, f.X(0.5) + 2, f.Y(0.4) + 2);
    Label(dc, f, 0.52, 0.38, "(Xc, Yc)");
    Line(dc, f, 0.5, 0.4, 0.7, 0.8);
    Label(dc, f, 0.62, 0.58, "R");
}

void Slices(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.Rectangle(f.X(0.1), f.Y(0.2), f.X(0.3), f.Y(0.7));
    Line(dc, f, 0.1, 0.8, 0.3, 0.6);
    Label(dc, f, 0.12, 0.85, "+\u03b1");
    dc.Rectangle(f.X(0.6), f.Y(0.2), f.X(0.8), f.Y(0.7));
    Line(dc, f, 0.6, 0.6, 0.8, 0.8);
    Label(dc, f, 0.62, 0.85, "\u2212\u03b1");
}

void StripFooting(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Block(dc, f, 0.1, 0.6, 0.25, 0.95, 5);
    Line(dc, f, 0.6, 0.25, 0.98, 0.25);
    dc.Rectangle(f.X(0.3), f.Y(0.18), f.X(0.5), f.Y(0.25));
    Arrow(dc, f, 0.35, 0.02, 0.35, 0.17);
    Arrow(dc, f, 0.45, 0.02, 0.45, 0.17);
    Label(dc, f, 0.2, 0.0, "Pv-D");
    Label(dc, f, 0.47, 0.0, "Pv-L");
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.3, 0.25, 0.1, 0.75);
    Line(dc, f, 0.5, 0.25, 0.7, 0.75);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.62, 0.5, "2V:1H");
    Label(dc, f, 0.65, 0.1, "Live = Pv-L / b,  Dead = Pv-D / b");
    Label(dc, f, 0.38, 0.27, "b");
}

void AbutmentFooting(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.Rectangle(f.X(0.2), f.Y(0.4), f.X(0.8), f.Y(0.6));
    Pen(dc, fw::PenStyle::DashDot);
    Line(dc, f, 0.5, 0.2, 0.5, 0.8);
    Pen(dc, fw::PenStyle::Solid);
    Arrow(dc, f, 0.6, 0.05, 0.6, 0.39);
    Arrow(dc, f, 0.05, 0.3, 0.19, 0.3);
    Label(dc, f, 0.45, 0.85, "bf/2   bf/2");
    Label(dc, f, 0.62, 0.12, "+ef");
    Label(dc, f, 0.3, 0.12, "\u2212ef");
}

void TributaryArea(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    Line(dc, f, 0.1, 0.05, 0.1, 0.95);
    Line(dc, f, 0.1, 0.5, 0.9, 0.5);
    Pen(dc, fw::PenStyle::Dash);
    Line(dc, f, 0.05, 0.3, 0.9, 0.3);
    Line(dc, f, 0.05, 0.7, 0.9, 0.7);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.6, 0.22, "Z-top");
    Label(dc, f, 0.6, 0.72, "Z-bottom");
    Label(dc, f, 0.15, 0.42, "Sv");
    dc.MoveTo(f.X(0.1), f.Y(0.3));
    dc.LineTo(f.X(0.35), f.Y(0.3));
    dc.LineTo(f.X(0.45), f.Y(0.7));
    dc.LineTo(f.X(0.1), f.Y(0.7));
}

void TerrainSection(fw::DC& dc, const fw::Rect& r)
{
    Setup(dc);
    const Frame f{r};
    dc.MoveTo(f.X(0.0), f.Y(0.3));
    dc.LineTo(f.X(0.4), f.Y(0.3));
    dc.LineTo(f.X(1.0), f.Y(0.15));
    dc.MoveTo(f.X(0.0), f.Y(0.6));
    dc.LineTo(f.X(1.0), f.Y(0.55));
    Pen(dc, fw::PenStyle::Dot);
    for (int i = 0; i < 11; ++i) Line(dc, f, 0.05 + i * 0.09, 0.1, 0.05 + i * 0.09, 0.95);
    Pen(dc, fw::PenStyle::Solid);
    Label(dc, f, 0.05, 0.35, "layer #1");
    Label(dc, f, 0.05, 0.65, "layer #2");
    Label(dc, f, 0.45, 0.0, "interpolated points on the sections");
}

} // namespace notefig
