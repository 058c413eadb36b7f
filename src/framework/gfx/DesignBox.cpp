/*
 * Turns design coordinates into device pixels and draws with them on the DC it holds by reference,
 * which must outlive the box. X and Y scale each axis by itself after adding the shift, while the
 * fonts of formula runs take the smaller scale. Arrow and Head end in Poly, and CentredRuns
 * measures with RunsWidth before handing over to Runs. Whatever pen, brush, font or text setting a
 * method selects, it puts back before returning.
 */
#include "framework/gfx/DesignBox.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fw {

DesignBox::DesignBox(DC& dc, const Rect& r, int shift, unsigned textAlign)
    : m_dc(dc), m_r(r), m_shift(shift), m_textAlign(textAlign)
{
}

// The extent is raised to at least 1 each way because X, Y, H and Scale divide by it.
DesignBox::DesignBox(DC& dc, const Rect& r, Size extent)
    : m_dc(dc), m_r(r), m_shift(0), m_textAlign(0), m_extent{std::max(1, extent.cx), std::max(1, extent.cy)}
{
}

int DesignBox::H(double h) const { return std::max(1, ToCoord(h * m_r.Height() / m_extent.cy)); }

double DesignBox::Scale() const
{
    // A face of 500 x 200 pixels over 1000 x 1000 units gives min(0.5, 0.2) = 0.2.
    return std::min(static_cast<double>(m_r.Width()) / m_extent.cx, static_cast<double>(m_r.Height()) / m_extent.cy);
}

void DesignBox::Fill(double l, double t, double r, double b, Color c) { m_dc.FillSolidRect(R(l, t, r, b), c); }

// Takes the rectangle as it is, so a shifted box still fills its whole ground while the content
// moves.
void DesignBox::Fill(Color c) { m_dc.FillSolidRect(m_r, c); }

void DesignBox::Line(double x1, double y1, double x2, double y2, Color c, int width, PenStyle style)
{
    // The width goes to the pen unscaled, so it counts in device pixels whatever the box's size.
    const Pen old = m_dc.SelectPen(Pen{style, width, c});
    m_dc.MoveTo(P(x1, y1));
    m_dc.LineTo(P(x2, y2));
    m_dc.SelectPen(old);
}

void DesignBox::Box(double l, double t, double r, double b, Color fill, Color edge)
{
    const Pen oldPen = m_dc.SelectPen(Pen{PenStyle::Solid, 1, edge});
    const Brush oldBrush = m_dc.SelectBrush(Brush::SolidBrush(fill));
    m_dc.Rectangle(X(l), Y(t), X(r), Y(b));
    m_dc.SelectBrush(oldBrush);
    m_dc.SelectPen(oldPen);
}

void DesignBox::Poly(std::initializer_list<DesignPoint> designPoints, Color fill, Color edge)
{
    std::vector<Point> pts;
    for (DesignPoint p : designPoints) pts.push_back(P(p.x, p.y));
    const Pen oldPen = m_dc.SelectPen(Pen{PenStyle::Solid, 0, edge});
    const Brush oldBrush = m_dc.SelectBrush(Brush::SolidBrush(fill));
    m_dc.Polygon(pts);
    m_dc.SelectBrush(oldBrush);
    m_dc.SelectPen(oldPen);
}

void DesignBox::Arrow(int x1, int y1, int x2, int y2, Color c)
{
    Line(x1, y1, x2, y2, c, 2);
    const int dx = x2 - x1, dy = y2 - y1;
    // The sum of both distances stands in for the length, so slanted heads come out shorter: (0,
    // 0) to (300, 400) gives 700, then ux = 38 and uy = 51. The floor of 1 keeps coinciding ends
    // from dividing by zero.
    const int len = std::max(1, std::abs(dx) + std::abs(dy));
    const int ux = dx * 90 / len, uy = dy * 90 / len;
    Poly({{x2, y2}, {x2 - ux - uy / 2, y2 - uy + ux / 2}, {x2 - ux + uy / 2, y2 - uy - ux / 2}}, c, c);
}

void DesignBox::Head(double x, double y, double dx, double dy, double size, Color c)
{
    // The tiny floor avoids a division by zero; without a direction the head shrinks to its tip.
    // With (3, 4) and size 40 the base centre lies (24, 32) behind the tip, and the base is 40
    // wide.
    const double len = std::max(1e-9, std::hypot(dx, dy));
    const double ux = dx / len * size, uy = dy / len * size;
    Poly({{x, y}, {x - ux - uy / 2, y - uy + ux / 2}, {x - ux + uy / 2, y - uy - ux / 2}}, c, c);
}

void DesignBox::Text(double x, double y, double height, std::string_view text, Color c, int weight, int align)
{
    Font f;
    f.face = "Arial";
    f.height = -H(height);
    f.weight = weight;
    const Font oldFont = m_dc.SelectFont(f);
    const Color oldColor = m_dc.SetTextColor(c);
    const BkMode oldMode = m_dc.SetBkMode(BkMode::Transparent);
    // kBoxAlign is -1 and must be tested before the cast, which would turn it into every flag at
    // once.
    const unsigned oldAlign = m_dc.SetTextAlign(align == kBoxAlign ? m_textAlign : static_cast<unsigned>(align));
    m_dc.TextOut(X(x), Y(y), text);
    m_dc.SetTextAlign(oldAlign);
    m_dc.SetBkMode(oldMode);
    m_dc.SetTextColor(oldColor);
    m_dc.SelectFont(oldFont);
}

Font DesignBox::RunFont(RunPos pos, double em, int weight) const
{
    Font f;
    f.face = "Arial";
    // With em 50 at scale 0.2 the line gets 10 pixels, and an index or power 7.
    f.height = -std::max(1, RoundCoord((pos == RunPos::Line ? em : 0.72 * em) * Scale()));
    f.weight = weight;
    return f;
}

double DesignBox::RunsWidth(std::initializer_list<TextRun> runs, double em, int weight)
{
    double w = 0;
    // Selected here just to get hold of the caller's font; the loop picks each run's own.
    const Font oldFont = m_dc.SelectFont(RunFont(RunPos::Line, em, weight));
    for (const TextRun& run : runs) {
        m_dc.SelectFont(RunFont(run.pos, em, weight));
        w += m_dc.GetTextExtent(run.text).cx;
    }
    m_dc.SelectFont(oldFont);
    return w / Scale();
}

void DesignBox::Runs(double x, double top, double em, std::initializer_list<TextRun> runs, Color c, int weight)
{
    const Font oldFont = m_dc.SelectFont(RunFont(RunPos::Line, em, weight));
    const Color oldColor = m_dc.SetTextColor(c);
    const BkMode oldMode = m_dc.SetBkMode(BkMode::Transparent);
    const unsigned oldAlign = m_dc.SetTextAlign(TA_LEFT | TA_TOP);
    // The position advances in pixels from here on, so each run starts exactly where the measured
    // one before it ended.
    int at = X(x);
    for (const TextRun& run : runs) {
        m_dc.SelectFont(RunFont(run.pos, em, weight));
        // Y grows downward: at em 100 an index drops 45 units and a power rises 15.
        const double shift = run.pos == RunPos::Sub ? 0.45 * em : run.pos == RunPos::Sup ? -0.15 * em : 0.0;
        m_dc.TextOut(at, Y(top + shift), run.text);
        at += m_dc.GetTextExtent(run.text).cx;
    }
    m_dc.SelectFont(oldFont);
    m_dc.SetTextAlign(oldAlign);
    m_dc.SetBkMode(oldMode);
    m_dc.SetTextColor(oldColor);
}

void DesignBox::CentredRuns(double x, double top, double em, std::initializer_list<TextRun> runs, Color c, int weight)
{
    Runs(x - RunsWidth(runs, em, weight) / 2, top, em, runs, c, weight);
}

} // namespace fw
