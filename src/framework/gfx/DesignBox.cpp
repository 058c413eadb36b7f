#include "framework/gfx/DesignBox.h"

#include "framework/gfx/DC.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace fw {

DesignBox::DesignBox(DC& dc, const Rect& r, int shift, unsigned textAlign)
    : m_dc(dc), m_r(r), m_shift(shift), m_textAlign(textAlign)
{
}

int DesignBox::H(int h) const { return std::max(1, static_cast<int>(static_cast<long long>(h) * m_r.Height() / 1000)); }

void DesignBox::Fill(int l, int t, int r, int b, Color c) { m_dc.FillSolidRect(R(l, t, r, b), c); }

void DesignBox::Line(int x1, int y1, int x2, int y2, Color c, int width)
{
    const Pen old = m_dc.SelectPen(Pen{PenStyle::Solid, width, c});
    m_dc.MoveTo(P(x1, y1));
    m_dc.LineTo(P(x2, y2));
    m_dc.SelectPen(old);
}

void DesignBox::Poly(std::initializer_list<Point> designPoints, Color fill, Color edge)
{
    std::vector<Point> pts;
    for (Point p : designPoints) pts.push_back(P(p.x, p.y));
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
    const int len = std::max(1, std::abs(dx) + std::abs(dy));
    const int ux = dx * 90 / len, uy = dy * 90 / len;
    Poly({{x2, y2}, {x2 - ux - uy / 2, y2 - uy + ux / 2}, {x2 - ux + uy / 2, y2 - uy - ux / 2}}, c, c);
}

void DesignBox::Text(int x, int y, int height, std::string_view text, Color c, int weight, int align)
{
    Font f;
    f.face = "Arial";
    f.height = -H(height);
    f.weight = weight;
    const Font oldFont = m_dc.SelectFont(f);
    const Color oldColor = m_dc.SetTextColor(c);
    const BkMode oldMode = m_dc.SetBkMode(BkMode::Transparent);
    const unsigned oldAlign = m_dc.SetTextAlign(align == kBoxAlign ? m_textAlign : static_cast<unsigned>(align));
    m_dc.TextOut(X(x), Y(y), text);
    m_dc.SetTextAlign(oldAlign);
    m_dc.SetBkMode(oldMode);
    m_dc.SetTextColor(oldColor);
    m_dc.SelectFont(oldFont);
}

} // namespace fw
