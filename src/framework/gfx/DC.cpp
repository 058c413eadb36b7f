/*
 * Turns drawing calls in logical units into calls on a backend's Dev methods in device units. The
 * drawing methods map their coordinates through the window and viewport origins and extents, let
 * Device build a DeviceState from the selected pen, brush, font and colours, and hand both to the
 * backend. The current position is kept in logical units and the clip in device units, so a later
 * change of mapping moves the first but not the second. Text measures go the other way, from
 * device pixels back to logical units. The functions at the end work on text through the public DC
 * methods, or on colours alone.
 */
#include "framework/gfx/DC.h"

#include "framework/gfx/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw {

namespace {

Rect Normalized(int l, int t, int r, int b)
{
    return Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

Rect Intersect(const Rect& a, const Rect& b)
{
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that do not overlap collapse to an empty one instead of an inverted one: 0..10
    // with 20..30 gives left 20 and right 20.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

constexpr double kPi = 3.14159265358979323846;

// Degrees in [0, 360).
double NormalizeDeg(double a)
{
    // fmod keeps the sign, so -90 stays -90 and then becomes 270. A tiny negative angle plus 360
    // can round to exactly 360, which the last test folds back to 0.
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360.0;
    if (a >= 360.0) a -= 360.0;
    return a;
}

// Logical units per inch of the fixed mapping modes (0 for the others).
int UnitsPerInch(MapMode m)
{
    switch (m) {
    case MapMode::LoMetric: return 254;   // 0.1 mm
    case MapMode::HiMetric: return 2540;  // 0.01 mm
    case MapMode::LoEnglish: return 100;  // 0.01 in
    case MapMode::HiEnglish: return 1000; // 0.001 in
    case MapMode::Twips: return 1440;     // 1/20 pt
    default: return 0;
    }
}

} // namespace

// One entry of the SaveDC stack. SaveDC fills it by position, so the order of the members must
// match the list there, and a new piece of state has to be added here, in SaveDC and in RestoreDC.
struct DC::Saved {
    Pen pen;
    Brush brush;
    Font font;
    Color textColor, bkColor;
    BkMode bkMode;
    unsigned textAlign;
    ArcDirection arcDirection;
    MapMode mapMode;
    Point windowOrg, viewportOrg;
    Size windowExt, viewportExt;
    Point current;
    bool hasClip;
    Rect clip;
};

// Defined here and not in the header because the vector of Saved needs the complete type, which
// exists only in this file.
DC::DC() = default;
DC::~DC() = default;

// The answer for a backend that does not override it: no extra line spacing.
double DC::DevExternalLeading(const DeviceFont&) const { return 0; }

// --- drawing state ---

Pen DC::SelectPen(const Pen& pen) { return std::exchange(m_pen, pen); }
Brush DC::SelectBrush(const Brush& brush) { return std::exchange(m_brush, brush); }
Font DC::SelectFont(const Font& font) { return std::exchange(m_font, font); }
Color DC::SetTextColor(Color c) { return std::exchange(m_textColor, c); }
Color DC::SetBkColor(Color c) { return std::exchange(m_bkColor, c); }
BkMode DC::SetBkMode(BkMode m) { return std::exchange(m_bkMode, m); }
unsigned DC::SetTextAlign(unsigned flags) { return std::exchange(m_textAlign, flags); }
ArcDirection DC::SetArcDirection(ArcDirection d) { return std::exchange(m_arcDirection, d); }

Font DC::PointFont(int tenthsOfPoint, std::string_view face, int weight, bool italic) const
{
    // As the original: the device height is rounded to whole pixels first
    // (MulDiv), then taken back to logical units.
    const int dpiY = GetDeviceCaps(DeviceCap::LogPixelsY);
    // A point is 1/72 inch, so tenths of a point divide by 720: 100 tenths at 96 dpi give 13.3,
    // hence 13 pixels.
    const int devHeight = RoundCoord(static_cast<double>(dpiY) * tenthsOfPoint / 720.0);
    const Size logical = DPtoLP(Size{0, devHeight});
    Font f;
    f.face = std::string(face);
    // Negative, so that ToDeviceFont takes it as an em height and not as a cell height.
    f.height = -std::abs(logical.cy);
    f.weight = weight;
    f.italic = italic;
    return f;
}

// --- mapping ---

double DC::ScaleX() const
{
    // Device pixels per logical unit, with the sign of the axis. LoEnglish at 96 dpi gives 96 /
    // 100 = 0.96 here and -0.96 in ScaleY.
    return m_windowExt.cx ? static_cast<double>(m_viewportExt.cx) / m_windowExt.cx : 1.0;
}

double DC::ScaleY() const
{
    return m_windowExt.cy ? static_cast<double>(m_viewportExt.cy) / m_windowExt.cy : 1.0;
}

// Sets the extents for the new mode but leaves both origins as they were. In the fixed modes the
// window extent is the number of units in an inch and the viewport extent the number of pixels in
// an inch.
MapMode DC::SetMapMode(MapMode mode)
{
    const MapMode old = m_mapMode;
    m_mapMode = mode;
    // At least 1, so that a device reporting no resolution cannot give a zero scale.
    const int dpiX = std::max(1, GetDeviceCaps(DeviceCap::LogPixelsX));
    const int dpiY = std::max(1, GetDeviceCaps(DeviceCap::LogPixelsY));
    switch (mode) {
    case MapMode::Text:
        m_windowExt = {1, 1};
        m_viewportExt = {1, 1};
        break;
    case MapMode::Isotropic:
        // Starts from the extents of LoMetric, as the original did.
        m_windowExt = {254, 254};
        m_viewportExt = {dpiX, -dpiY};
        break;
    case MapMode::Anisotropic:
        break; // keeps the extents of the previous mode
    default: {
        const int upi = UnitsPerInch(mode);
        m_windowExt = {upi, upi};
        m_viewportExt = {dpiX, -dpiY}; // y up
        break;
    }
    }
    return old;
}

Point DC::SetWindowOrg(int x, int y) { return std::exchange(m_windowOrg, Point{x, y}); }
Point DC::SetViewportOrg(int x, int y) { return std::exchange(m_viewportOrg, Point{x, y}); }

Size DC::SetWindowExt(int cx, int cy)
{
    const Size old = m_windowExt;
    // Only these two modes have free extents; in the others the call changes nothing and still
    // returns the current extent.
    if (m_mapMode != MapMode::Isotropic && m_mapMode != MapMode::Anisotropic) return old;
    if (cx == 0 || cy == 0) return old; // a zero extent would divide by zero
    m_windowExt = {cx, cy};
    AdjustIsotropic();
    return old;
}

// In Isotropic mode set the window extent first: each of the two setters adjusts the stored
// viewport extent, and a later window extent starts from the already shrunken one.
Size DC::SetViewportExt(int cx, int cy)
{
    const Size old = m_viewportExt;
    if (m_mapMode != MapMode::Isotropic && m_mapMode != MapMode::Anisotropic) return old;
    // A zero viewport extent would make the scale zero, and DPtoLP divides by the scale.
    if (cx == 0 || cy == 0) return old;
    m_viewportExt = {cx, cy};
    AdjustIsotropic();
    return old;
}

// Isotropic: one logical unit is as long on both axes (in inches, so
// unequal device resolutions count); the viewport extent of the axis with
// the larger scale shrinks, its sign kept.
void DC::AdjustIsotropic()
{
    if (m_mapMode != MapMode::Isotropic) return;
    const double dpiX = std::max(1, GetDeviceCaps(DeviceCap::LogPixelsX));
    const double dpiY = std::max(1, GetDeviceCaps(DeviceCap::LogPixelsY));
    // Inches per logical unit on each axis, which is what must become equal.
    const double sx = std::abs(ScaleX()) / dpiX;
    const double sy = std::abs(ScaleY()) / dpiY;
    if (sx < sy) {
        const double cy = std::abs(static_cast<double>(m_windowExt.cy)) * sx * dpiY;
        m_viewportExt.cy = (m_viewportExt.cy < 0 ? -1 : 1) * std::max(1, RoundCoord(cy));
    } else if (sy < sx) {
        // With 96 dpi on both axes, window 100 by 100 and viewport 200 by -100, x has twice the
        // scale of y, so the viewport width becomes 100 * (1 / 96) * 96 = 100. The lower limit of
        // 1 keeps the extent from reaching zero.
        const double cx = std::abs(static_cast<double>(m_windowExt.cx)) * sy * dpiX;
        m_viewportExt.cx = (m_viewportExt.cx < 0 ? -1 : 1) * std::max(1, RoundCoord(cx));
    }
}

// The window origin lands on the viewport origin, and distances from it are scaled with their
// sign. In LoEnglish at 96 dpi, with both origins at zero, y = 100 gives -96, above the origin.
// Working in double keeps the subtraction from overflowing.
Point DC::LPtoDP(Point p) const
{
    return Point{RoundCoord((static_cast<double>(p.x) - m_windowOrg.x) * ScaleX() + m_viewportOrg.x),
                 RoundCoord((static_cast<double>(p.y) - m_windowOrg.y) * ScaleY() + m_viewportOrg.y)};
}

// The inverse of LPtoDP, but both round, so a trip there and back can miss the starting point when
// a pixel covers several units.
Point DC::DPtoLP(Point p) const
{
    return Point{RoundCoord((static_cast<double>(p.x) - m_viewportOrg.x) / ScaleX() + m_windowOrg.x),
                 RoundCoord((static_cast<double>(p.y) - m_viewportOrg.y) / ScaleY() + m_windowOrg.y)};
}

// A size has no position, so the origins play no part.
Size DC::LPtoDP(Size s) const
{
    return Size{RoundCoord(std::abs(s.cx * ScaleX())), RoundCoord(std::abs(s.cy * ScaleY()))};
}

Size DC::DPtoLP(Size s) const
{
    return Size{RoundCoord(std::abs(s.cx / ScaleX())), RoundCoord(std::abs(s.cy / ScaleY()))};
}

// Maps two opposite corners and then sorts the edges, since a negative scale swaps them: in
// LoEnglish at 96 dpi, top 100 and bottom 0 become -96 and 0.
Rect DC::ToDeviceRect(int left, int top, int right, int bottom) const
{
    const Point a = LPtoDP(Point{left, top});
    const Point b = LPtoDP(Point{right, bottom});
    return Normalized(a.x, a.y, b.x, b.y);
}

// --- saved states ---

int DC::SaveDC()
{
    m_saved.push_back(Saved{m_pen, m_brush, m_font, m_textColor, m_bkColor, m_bkMode, m_textAlign, m_arcDirection,
                            m_mapMode, m_windowOrg, m_viewportOrg, m_windowExt, m_viewportExt, m_current, m_hasClip,
                            m_clip});
    // The new depth is also the number that RestoreDC takes to come back to this state.
    return static_cast<int>(m_saved.size());
}

bool DC::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_saved.size());
    // A negative number counts back from the last state saved.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    // With three states saved, -1 gives level 3 and -3 gives level 1. Zero and numbers beyond the
    // depth fail and change nothing.
    if (level < 1 || level > depth) return false;
    // Copied first, because the resize destroys this entry along with the ones saved after it.
    const Saved s = m_saved[static_cast<std::size_t>(level - 1)];
    m_saved.resize(static_cast<std::size_t>(level - 1));
    m_pen = s.pen;
    m_brush = s.brush;
    m_font = s.font;
    m_textColor = s.textColor;
    m_bkColor = s.bkColor;
    m_bkMode = s.bkMode;
    m_textAlign = s.textAlign;
    m_arcDirection = s.arcDirection;
    m_mapMode = s.mapMode;
    m_windowOrg = s.windowOrg;
    m_viewportOrg = s.viewportOrg;
    m_windowExt = s.windowExt;
    m_viewportExt = s.viewportExt;
    m_current = s.current;
    m_hasClip = s.hasClip;
    m_clip = s.clip;
    return true;
}

// --- clipping ---

void DC::IntersectClipRect(const Rect& r)
{
    // The clip is fixed in device units under the mapping of this moment.
    const Rect d = ToDeviceRect(r.left, r.top, r.right, r.bottom);
    // Without a clip the rectangle is taken whole. An empty overlap remains a clip that is set,
    // which is not the same as having none.
    m_clip = m_hasClip ? Intersect(m_clip, d) : d;
    m_hasClip = true;
}

// Replaces the clip instead of narrowing it, so it can also widen the area again.
void DC::SelectClipRect(const Rect* r)
{
    m_hasClip = r != nullptr;
    m_clip = r ? ToDeviceRect(r->left, r->top, r->right, r->bottom) : Rect{};
}

// --- device state ---

DeviceFont DC::ToDeviceFont(const Font& f) const
{
    // Works out the em height in device pixels from the logical height, whose sign selects the
    // meaning. Drawing and measuring both use this result, so they agree on the size.
    DeviceFont d;
    d.face = f.face;
    d.weight = f.weight;
    d.italic = f.italic;
    d.underline = f.underline;
    d.escapement = f.escapement;
    double em = 0;
    if (f.height < 0) {
        // An em height only needs scaling: -20 at a scale of 0.96 gives 19.2, which is realised as
        // 19.
        em = -static_cast<double>(f.height) * std::abs(ScaleY());
    } else if (f.height > 0) {
        // A cell height: the em is the share of the cell the font's em takes.
        const double cell = std::round(f.height * std::abs(ScaleY()));
        // Measures the same face at an em of 1000 to learn how tall its cell is. If ascent and
        // descent add up to 1150, the ratio is 1.15 and a cell of 23 pixels gives an em of 20. A
        // ratio of zero falls back to the cell height.
        DeviceFont probe = d;
        probe.emPixels = 1000.0;
        const double ratio = (DevAscent(probe) + DevDescent(probe)) / 1000.0;
        em = ratio > 0 ? cell / ratio : cell;
    } else {
        // Taken from the resolution and not from the mapping: 8 points at 96 dpi are 10.67 pixels,
        // realised as 11.
        em = 8.0 * GetDeviceCaps(DeviceCap::LogPixelsY) / 72.0; // default 8 points
    }
    // Fonts are realised in whole pixels, as by the original and by Qt's pixel sizes.
    d.emPixels = std::max(1.0, std::round(std::min(em, kMaxCoordinate)));
    return d;
}

// Collects the selected state for one Dev call. The clip in it points at m_clip of this DC, so a
// backend that keeps the state for later must copy the rectangle.
DC::DeviceState DC::Device() const
{
    DeviceState s{};
    s.pen = m_pen;
    if (m_pen.style == PenStyle::Null) {
        s.pen.width = 0;
    } else {
        // Width 0 is one pixel whatever the mapping; others scale with it.
        const double w = m_pen.width <= 0 ? 1.0 : std::round(m_pen.width * std::abs(ScaleX()));
        // The style test below looks at the logical width, so a dashed pen of width 1 stays dashed
        // even where the mapping makes it several pixels wide.
        s.pen.width = std::max(1, RoundCoord(w));
        // As the original's pens: a styled pen wider than 1 draws solid.
        if (m_pen.width > 1) s.pen.style = PenStyle::Solid;
    }
    s.brush = m_brush;
    s.font = ToDeviceFont(m_font);
    s.textColor = m_textColor;
    s.bkColor = m_bkColor;
    s.bkMode = m_bkMode;
    s.textAlign = m_textAlign;
    s.clip = m_hasClip ? &m_clip : nullptr;
    return s;
}

// Used for drawing and for GetTextExtent, so Symbol text is measured as the characters that are
// drawn.
std::string DC::DeviceText(std::string_view text) const
{
    if (MapFontFace(m_font.face).symbol) return SymbolToUnicode(text);
    return std::string(text);
}

// --- primitives ---

Point DC::MoveTo(int x, int y) { return std::exchange(m_current, Point{x, y}); }

void DC::LineTo(int x, int y)
{
    const Point to{x, y};
    // The start is mapped only now, so a change of mapping after MoveTo shifts it.
    DevLine(Device(), LPtoDP(m_current), LPtoDP(to));
    m_current = to;
}

// Neither reads nor moves the current position, unlike LineTo.
void DC::Polyline(std::span<const Point> pts)
{
    if (pts.size() < 2) return;
    std::vector<Point> d;
    d.reserve(pts.size());
    for (Point p : pts) d.push_back(LPtoDP(p));
    DevPolyline(Device(), d);
}

void DC::Polygon(std::span<const Point> pts)
{
    if (pts.size() < 2) return;
    std::vector<Point> d;
    d.reserve(pts.size());
    for (Point p : pts) d.push_back(LPtoDP(p));
    DevPolygon(Device(), d);
}

void DC::Rectangle(int left, int top, int right, int bottom)
{
    DevRectangle(Device(), ToDeviceRect(left, top, right, bottom));
}

// The brush goes to the backend as its own argument; the selected one in the state stays as it is.
void DC::FillRect(const Rect& r, const Brush& brush)
{
    DevFillRect(Device(), ToDeviceRect(r.left, r.top, r.right, r.bottom), brush);
}

void DC::FillSolidRect(const Rect& r, Color c) { FillRect(r, Brush::SolidBrush(c)); }

void DC::Ellipse(int left, int top, int right, int bottom)
{
    DevEllipse(Device(), ToDeviceRect(left, top, right, bottom));
}

void DC::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    ArcOrPie(left, top, right, bottom, x3, y3, x4, y4, false);
}

void DC::Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    ArcOrPie(left, top, right, bottom, x3, y3, x4, y4, true);
}

// The radials are taken to the device first and the direction is that of
// the device, so an arc turns the same way on screen in every mapping mode.
void DC::ArcOrPie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4, bool pie)
{
    const Rect r = ToDeviceRect(left, top, right, bottom);
    const double cx = (static_cast<double>(r.left) + r.right) / 2.0;
    const double cy = (static_cast<double>(r.top) + r.bottom) / 2.0;
    const auto angleOf = [&](int x, int y) {
        const Point d = LPtoDP(Point{x, y});
        const double dx = d.x - cx, dy = cy - d.y; // y up for the angle
        // A radial point on the centre has no direction and counts as angle 0, to the right.
        if (dx == 0 && dy == 0) return 0.0;
        return std::atan2(dy, dx) * 180.0 / kPi;
    };
    const double start = NormalizeDeg(angleOf(x3, y3));
    const double end = NormalizeDeg(angleOf(x4, y4));
    double sweep;
    if (m_arcDirection == ArcDirection::CounterClockwise) {
        // From 90 (top) to 0 (right) this gives 270, the long way round by the left; clockwise the
        // same radials give -90. Equal angles give 0 and are turned into a full circle, as DevArc
        // is promised a sweep that is never 0.
        sweep = NormalizeDeg(end - start);
        if (sweep == 0) sweep = 360.0;
    } else {
        sweep = -NormalizeDeg(start - end);
        if (sweep == 0) sweep = -360.0;
    }
    DevArc(Device(), r, start, sweep, pie);
}

void DC::TextOut(int x, int y, std::string_view text)
{
    DevText(Device(), LPtoDP(Point{x, y}), DeviceText(text));
}

Size DC::GetTextExtent(std::string_view text) const
{
    const DeviceFont f = ToDeviceFont(m_font);
    const double w = DevTextWidth(f, DeviceText(text));
    const double h = DevAscent(f) + DevDescent(f);
    // The scales are taken without sign, so the extent stays positive when y points up.
    return Size{RoundCoord(w / std::abs(ScaleX())), RoundCoord(h / std::abs(ScaleY()))};
}

// Measures in device pixels and converts each value on its own. The height is rounded from the
// sum, so it can differ by one from ascent plus descent. The sample letters go to the device as
// they are, without the Symbol mapping of DeviceText.
DC::TextMetrics DC::GetTextMetrics() const
{
    const DeviceFont f = ToDeviceFont(m_font);
    const double sy = std::abs(ScaleY());
    const double ascent = DevAscent(f), descent = DevDescent(f);
    // The average width as dialog units measure it: the 52 letters over 52.
    const double letters = DevTextWidth(f, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    TextMetrics m;
    m.ascent = RoundCoord(ascent / sy);
    m.descent = RoundCoord(descent / sy);
    m.height = RoundCoord((ascent + descent) / sy);
    m.aveCharWidth = RoundCoord(letters / 52.0 / std::abs(ScaleX()));
    m.externalLeading = RoundCoord(DevExternalLeading(f) / sy);
    return m;
}

void DC::StretchBitmap(const Bitmap& bmp, const Rect& dest)
{
    // A bitmap whose pixel count does not fit its sides is dropped, so a backend can index pixels
    // by width and height.
    if (bmp.IsNull() || bmp.pixels.size() != static_cast<std::size_t>(bmp.width) * static_cast<std::size_t>(bmp.height))
        return;
    // Drawn upright whichever way the mapping turns the rectangle.
    DevBitmap(Device(), bmp, ToDeviceRect(dest.left, dest.top, dest.right, dest.bottom));
}

// DevCaps is pure virtual in this class, so the methods that come through here, such as
// SetMapMode, need a constructed backend.
int DC::GetDeviceCaps(DeviceCap cap) const { return DevCaps(cap); }

// --- Symbol text ---

namespace {

// Symbol encoding of the letters A..Z and a..z.
constexpr char32_t kSymbolUpper[26] = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
};
// Indexed by c - 'a': 'f' is entry 5, 0x03C6. The order follows the Symbol keyboard letters and
// not the Greek alphabet, so entries must stay in place.
constexpr char32_t kSymbolLower[26] = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
};

// Works on decoded code points, not on raw bytes. What has no entry passes through, and no result
// is mapped to something else again, so converting a text twice gives the same as once.
char32_t SymbolChar(char32_t c)
{
    if (c >= 'A' && c <= 'Z') return kSymbolUpper[c - 'A'];
    if (c >= 'a' && c <= 'z') return kSymbolLower[c - 'a'];
    switch (c) {
    // 8-bit Symbol codes of the signs the drawings use.
    case 0xA3: return 0x2264; // ≤
    case 0xA5: return 0x221E; // ∞
    case 0xB0: return 0x00B0; // °
    case 0xB1: return 0x00B1; // ±
    case 0xB3: return 0x2265; // ≥
    case 0xB4: return 0x00D7; // ×
    case 0xB8: return 0x00F7; // ÷
    case 0xC4: return 0x2297; // ⊗
    case 0xD6: return 0x221A; // √
    case 0xE5: return 0x2211; // ∑
    default: return c;
    }
}

} // namespace

std::string SymbolToUnicode(std::string_view text)
{
    // Decoded first because the replacements can take more bytes in UTF-8 than the letters they
    // replace.
    std::u32string cps = gfx::DecodeUtf8(text);
    for (char32_t& c : cps) c = SymbolChar(c);
    return gfx::EncodeUtf8(cps);
}

void OutlinedTextOut(DC& dc, int x, int y, std::string_view text, Color outline)
{
    const Color colour = dc.GetTextColor();
    dc.TextOut(x, y, text);
    // Must follow the first TextOut, which may paint the background. In opaque mode each shifted
    // copy would fill its own background over the letters already drawn.
    const BkMode mode = dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(outline);
    for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) dc.TextOut(x + dx, y + dy, text);
    dc.SetTextColor(colour);
    // Drawn again in its own colour because the four shifted copies have covered parts of the
    // letters. After this, colour and background mode are as the caller left them.
    dc.TextOut(x, y, text);
    dc.SetBkMode(mode);
}

namespace {

// Relative luminance (sRGB, as the contrast guidelines measure it).
double Luminance(Color c)
{
    const auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

} // namespace

Color ReadableOn(Color colour, Color ground)
{
    const double lg = Luminance(ground);
    Color c = colour;
    // A little above 3:1, so that rounding on the device does not take it below.
    for (double k = 1.0; k > 0.0; k -= 0.02) {
        // One factor for the three channels keeps their proportions and so the hue, apart from the
        // cut to whole numbers.
        c = RGB(static_cast<int>(colour.r * k), static_cast<int>(colour.g * k), static_cast<int>(colour.b * k));
        const double lc = Luminance(c);
        // The lighter of the two goes on top, whichever it is. White on a white ground is darkened
        // to a grey of 142, where 1.05 / 0.32 first passes 3.2.
        if ((std::max(lc, lg) + 0.05) / (std::min(lc, lg) + 0.05) >= 3.2) return c;
    }
    // Reached when no step had enough contrast with the ground.
    return kBlack;
}

// Chooses by the current text colour alone, without knowing the ground. Pure yellow has a
// luminance of 0.93 and is outlined; pure red has 0.21 and is drawn plain.
void LegibleTextOut(DC& dc, int x, int y, std::string_view text)
{
    // Above 0.4 no light ground gives dark-enough contrast.
    if (Luminance(dc.GetTextColor()) > 0.4)
        OutlinedTextOut(dc, x, y, text);
    else
        dc.TextOut(x, y, text);
}

} // namespace fw
