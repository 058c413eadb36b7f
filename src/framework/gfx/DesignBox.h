#pragma once
// Drawing in a design box mapped onto a device rectangle, for the pictures
// drawn as code (button faces, the splash and product pictures, the
// dialogs' pictures): design units in, device pixels out, so that one
// picture scales to any size. The box is 1000 x 1000 units unless given
// another extent (a dialog picture is drawn in its own pixels).

#include "framework/gfx/DC.h"
#include "framework/gfx/Geometry.h"

#include <initializer_list>
#include <string_view>

namespace fw {

// A point in design units; any two numbers make one.
struct DesignPoint {
    template <class A, class B>
    constexpr DesignPoint(A px, B py) : x(static_cast<double>(px)), y(static_cast<double>(py))
    {
    }
    double x, y;
};

// A piece of a formula: on the line, lowered (an index) or raised (a power).
enum class RunPos { Line, Sub, Sup };
struct TextRun {
    std::string_view text;
    RunPos pos = RunPos::Line;
};

class DesignBox {
public:
    static constexpr int kBold = FW_BOLD;
    static constexpr int kBoxAlign = -1;

    // `shift` moves the content down and right (a pressed face);
    // `textAlign` is the alignment Text uses unless told otherwise.
    DesignBox(DC& dc, const Rect& r, int shift = 0, unsigned textAlign = 0);
    // A box of `extent` design units (a picture's natural size in pixels).
    DesignBox(DC& dc, const Rect& r, Size extent);

    int X(double x) const { return m_r.left + ToCoord((x + m_shift) * m_r.Width() / m_extent.cx); }
    int Y(double y) const { return m_r.top + ToCoord((y + m_shift) * m_r.Height() / m_extent.cy); }
    Point P(double x, double y) const { return {X(x), Y(y)}; }
    Rect R(double l, double t, double r, double b) const { return {X(l), Y(t), X(r), Y(b)}; }
    // A height in design units, in pixels, at least one.
    int H(double h) const;

    void Fill(double l, double t, double r, double b, Color c);
    // The whole box.
    void Fill(Color c);
    void Line(double x1, double y1, double x2, double y2, Color c, int width = 0, PenStyle style = PenStyle::Solid);
    // A rectangle filled and outlined.
    void Box(double l, double t, double r, double b, Color fill, Color edge);
    void Poly(std::initializer_list<DesignPoint> designPoints, Color fill, Color edge);
    // An arrow from (x1, y1) to its head at (x2, y2).
    void Arrow(int x1, int y1, int x2, int y2, Color c);
    // A filled arrow head at (x, y) pointing along (dx, dy), `size` units long.
    void Head(double x, double y, double dx, double dy, double size, Color c);
    // Arial of `height` design units, on a transparent background.
    void Text(double x, double y, double height, std::string_view text, Color c, int weight = kBold, int align = kBoxAlign);

    // Formulas: runs of text from (x, top) on, their line's cell `em` units
    // high; indices sit lower, powers higher, both smaller. The font keeps
    // its shape where the box is stretched (the smaller of the two scales).
    void Runs(double x, double top, double em, std::initializer_list<TextRun> runs, Color c = kBlack, int weight = FW_NORMAL);
    // The runs centred on x.
    void CentredRuns(double x, double top, double em, std::initializer_list<TextRun> runs, Color c = kBlack, int weight = FW_NORMAL);
    // Their width in design units.
    double RunsWidth(std::initializer_list<TextRun> runs, double em, int weight = FW_NORMAL);

private:
    double Scale() const;
    Font RunFont(RunPos pos, double em, int weight) const;

    DC& m_dc;
    Rect m_r;
    int m_shift;
    unsigned m_textAlign;
    Size m_extent{1000, 1000};
};

} // namespace fw
