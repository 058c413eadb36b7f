#pragma once
// Drawing in a 1000 x 1000 design box mapped onto a device rectangle, for
// the pictures drawn as code (button faces, the splash and product
// pictures): whole design units in, device pixels out, so that one picture
// scales to any face size.

#include "framework/gfx/Geometry.h"

#include <initializer_list>
#include <string_view>

namespace fw {

class DC;

class DesignBox {
public:
    static constexpr int kBold = 700; // FW_BOLD
    static constexpr int kBoxAlign = -1;

    // `shift` moves the content down and right (a pressed face);
    // `textAlign` is the alignment Text uses unless told otherwise.
    DesignBox(DC& dc, const Rect& r, int shift = 0, unsigned textAlign = 0);

    int X(int x) const { return m_r.left + static_cast<int>(static_cast<long long>(x + m_shift) * m_r.Width() / 1000); }
    int Y(int y) const { return m_r.top + static_cast<int>(static_cast<long long>(y + m_shift) * m_r.Height() / 1000); }
    Point P(int x, int y) const { return {X(x), Y(y)}; }
    Rect R(int l, int t, int r, int b) const { return {X(l), Y(t), X(r), Y(b)}; }
    // A height in design units, in pixels, at least one.
    int H(int h) const;

    void Fill(int l, int t, int r, int b, Color c);
    void Line(int x1, int y1, int x2, int y2, Color c, int width = 0);
    void Poly(std::initializer_list<Point> designPoints, Color fill, Color edge);
    // An arrow from (x1, y1) to its head at (x2, y2).
    void Arrow(int x1, int y1, int x2, int y2, Color c);
    // Arial of `height` design units, on a transparent background.
    void Text(int x, int y, int height, std::string_view text, Color c, int weight = kBold, int align = kBoxAlign);

private:
    DC& m_dc;
    Rect m_r;
    int m_shift;
    unsigned m_textAlign;
};

} // namespace fw
