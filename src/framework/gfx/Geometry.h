#pragma once
// Plain value types shared by drawing, windows and printing: colours,
// points, sizes and rectangles in whole device or logical units.

#include <cmath>
#include <cstdint>

namespace fw {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color RGB(int r, int g, int b)
{
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

inline constexpr Color kBlack = RGB(0, 0, 0);
inline constexpr Color kWhite = RGB(255, 255, 255);
// Green and red for text that keeps its meaning (a pass, a failure, a
// force drawn red) and reads on the screens' light grounds (silver
// RGB(192, 192, 192), light blue, light green) at a contrast of 3:1 or
// better; lines and shapes keep the bright colours.
inline constexpr Color kTextGreen = RGB(0, 100, 0);
inline constexpr Color kTextRed = RGB(176, 0, 0);

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int cx = 0, cy = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Drawings compute coordinates as doubles, some far off the window: far
// stand-in points (1e8 pixels for "beyond the window"), a scale that a
// nearly zero span blew up, a stored value near the file's limits. Every
// drawing turns them into device integers here, toward zero (ToCoord) or
// to the nearest (RoundCoord), clamped to a range every backend can still
// draw and far enough inside the integers that the few pixels a drawing
// adds to a coordinate (an arrowhead, a label's offset), or the difference
// of two, cannot overflow. NaN draws at the origin rather than anywhere.
inline constexpr double kMaxCoordinate = 134217728.0; // 2^27

constexpr int ToCoord(double v)
{
    if (!(v == v)) return 0;
    if (v > kMaxCoordinate) v = kMaxCoordinate;
    if (v < -kMaxCoordinate) v = -kMaxCoordinate;
    return static_cast<int>(v);
}

inline int RoundCoord(double v) { return ToCoord(std::round(v)); }

constexpr Point Pt(double x, double y) { return Point{ToCoord(x), ToCoord(y)}; }

// Whether the segment from (ax, ay) to (bx, by) reaches into the box
// [left, right] x [top, bottom] (its edges included).
bool SegmentMeetsBox(double ax, double ay, double bx, double by, double left, double top, double right, double bottom);

} // namespace fw
