#pragma once
// The device context every drawing, report page and grid printout is
// written against. The base class keeps the drawing state (pen, brush,
// font, text colour and alignment, mapping mode, clipping) and converts
// logical coordinates to device units; a backend implements only the
// device-unit primitives below. The same drawing code therefore paints a
// window, a bitmap, a printed page or a recording for tests.

#include "framework/gfx/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; // logical units; 0 is one device pixel in any mapping, others scale (at least one pixel)
    Color color = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null, DiagCross, Cross, Horizontal, Vertical, FDiagonal, BDiagonal };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
    static Brush SolidBrush(Color c) { return Brush{BrushStyle::Solid, c}; }
    static Brush Hatch(BrushStyle s, Color c) { return Brush{s, c}; }
    static Brush Hollow() { return Brush{BrushStyle::Null, kWhite}; }
    static Brush StockWhite() { return Brush{BrushStyle::Solid, kWhite}; }
};

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct Font {
    std::string face = "Arial";
    // Logical units, as the original API took them: a negative height is
    // the character (em) height, a positive one the cell height
    // (ascent + descent), 0 a default of 8 points.
    int height = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int escapement = 0; // tenths of a degree, counter-clockwise
    friend bool operator==(const Font&, const Font&) = default;
};

// Font as the device sees it: em height in device pixels.
struct DeviceFont {
    std::string face;
    double emPixels = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int escapement = 0; // tenths of a degree, counter-clockwise as seen on the device
    friend bool operator==(const DeviceFont&, const DeviceFont&) = default;
};

enum class BkMode { Transparent, Opaque };

// Text alignment flags, combinable as in the original API.
inline constexpr unsigned TA_LEFT = 0;
inline constexpr unsigned TA_RIGHT = 2;
inline constexpr unsigned TA_CENTER = 6;
inline constexpr unsigned TA_TOP = 0;
inline constexpr unsigned TA_BOTTOM = 8;
inline constexpr unsigned TA_BASELINE = 24;

enum class MapMode { Text, LoMetric, HiMetric, LoEnglish, HiEnglish, Twips, Isotropic, Anisotropic };

enum class ArcDirection { CounterClockwise, Clockwise };

// Indexes of GetDeviceCaps.
enum class DeviceCap { LogPixelsX, LogPixelsY, HorzRes, VertRes, PhysicalWidth, PhysicalHeight, PhysicalOffsetX, PhysicalOffsetY };

// An image in memory (top row first, RGB). Loaded from a BMP file or a
// bitmap resource of the program.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels; // width * height
    bool IsNull() const { return width <= 0 || height <= 0; }
};

class DC {
public:
    DC();
    virtual ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // --- drawing state; each Select returns what was selected before ---
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    // A font of so many tenths of a point, as the original CreatePointFont.
    Font PointFont(int tenthsOfPoint, std::string_view face, int weight = FW_NORMAL, bool italic = false) const;
    const Pen& CurrentPen() const { return m_pen; }
    const Brush& CurrentBrush() const { return m_brush; }
    const Font& CurrentFont() const { return m_font; }

    Color SetTextColor(Color c);
    Color GetTextColor() const { return m_textColor; }
    Color SetBkColor(Color c);
    Color GetBkColor() const { return m_bkColor; }
    BkMode SetBkMode(BkMode m);
    BkMode GetBkMode() const { return m_bkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return m_textAlign; }

    // --- mapping ---
    MapMode SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return m_mapMode; }
    Point SetWindowOrg(int x, int y);
    Point SetViewportOrg(int x, int y);
    Size SetWindowExt(int cx, int cy);   // Isotropic and Anisotropic only
    Size SetViewportExt(int cx, int cy); // Isotropic and Anisotropic only
    Point GetWindowOrg() const { return m_windowOrg; }
    Point GetViewportOrg() const { return m_viewportOrg; }
    Size GetWindowExt() const { return m_windowExt; }
    Size GetViewportExt() const { return m_viewportExt; }
    Point LPtoDP(Point p) const;
    Point DPtoLP(Point p) const;
    Size LPtoDP(Size s) const; // lengths, always positive
    Size DPtoLP(Size s) const;

    int SaveDC();
    bool RestoreDC(int saved); // -1 restores the last saved state

    // --- clipping, in logical units; cleared by SelectClipRect(nullptr) ---
    void IntersectClipRect(const Rect& r);
    void SelectClipRect(const Rect* r);

    // --- primitives, in logical units ---
    Point MoveTo(int x, int y);
    Point MoveTo(Point p) { return MoveTo(p.x, p.y); }
    void LineTo(int x, int y);
    void LineTo(Point p) { LineTo(p.x, p.y); }
    Point GetCurrentPosition() const { return m_current; }
    void Polyline(std::span<const Point> pts);
    void Polygon(std::span<const Point> pts); // filled with the alternate rule
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FillRect(const Rect& r, const Brush& brush);
    void FillSolidRect(const Rect& r, Color c);
    void Ellipse(int left, int top, int right, int bottom);
    // Arc and pie of the ellipse in the bounding box, from the radial
    // through (x3, y3) to the radial through (x4, y4), counter-clockwise as
    // seen on the device in every mapping mode (the compatible graphics mode
    // of the original API); SetArcDirection turns it round. Equal radials
    // draw the whole ellipse.
    void Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
    void Pie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
    ArcDirection SetArcDirection(ArcDirection d);
    ArcDirection GetArcDirection() const { return m_arcDirection; }
    // Text is UTF-8. With the "Symbol" face selected, Latin letters stand
    // for Greek ones (f is phi, s is sigma...) and are drawn as Greek.
    void TextOut(int x, int y, std::string_view text);
    Size GetTextExtent(std::string_view text) const; // logical units
    // Ascent, descent and average character width of the selected font, logical units.
    struct TextMetrics {
        int height = 0, ascent = 0, descent = 0, aveCharWidth = 0, externalLeading = 0;
    };
    TextMetrics GetTextMetrics() const;
    void StretchBitmap(const Bitmap& bmp, const Rect& dest);

    int GetDeviceCaps(DeviceCap cap) const;

protected:
    // --- what a backend implements, all in device units ---
    struct DeviceState {
        Pen pen;          // width in device pixels (at least 1 unless Null)
        Brush brush;
        DeviceFont font;
        Color textColor;
        Color bkColor;
        BkMode bkMode;
        unsigned textAlign;
        const Rect* clip; // device rectangle or null
    };
    virtual void DevLine(const DeviceState& s, Point from, Point to) = 0;
    virtual void DevPolyline(const DeviceState& s, std::span<const Point> pts) = 0;
    virtual void DevPolygon(const DeviceState& s, std::span<const Point> pts) = 0;
    virtual void DevRectangle(const DeviceState& s, const Rect& r) = 0;
    virtual void DevFillRect(const DeviceState& s, const Rect& r, const Brush& brush) = 0;
    virtual void DevEllipse(const DeviceState& s, const Rect& r) = 0;
    // Angles in degrees, counter-clockwise as seen on the device, y down:
    // the directions of the radials from the centre of r (polar angles, not
    // the ellipse's parameter). The sweep is positive counter-clockwise and
    // never 0; a full ellipse is a sweep of 360.
    virtual void DevArc(const DeviceState& s, const Rect& r, double startDeg, double sweepDeg, bool pie) = 0;
    // (x, y) is the reference point the alignment flags name; the text is
    // already mapped to Unicode.
    virtual void DevText(const DeviceState& s, Point at, std::string_view utf8) = 0;
    virtual void DevBitmap(const DeviceState& s, const Bitmap& bmp, const Rect& dest) = 0;
    // Text measures of a device font: advance width of the text, and the
    // font's ascent and descent, in device pixels.
    virtual double DevTextWidth(const DeviceFont& font, std::string_view utf8) const = 0;
    virtual double DevAscent(const DeviceFont& font) const = 0;
    virtual double DevDescent(const DeviceFont& font) const = 0;
    // Device capabilities: pixels per inch and the page or client size.
    virtual int DevCaps(DeviceCap cap) const = 0;
    // Extra line spacing the font asks for, device pixels.
    virtual double DevExternalLeading(const DeviceFont& font) const;

private:
    struct Saved;
    DeviceState Device() const;
    DeviceFont ToDeviceFont(const Font& f) const;
    std::string DeviceText(std::string_view text) const;
    double ScaleX() const; // device units per logical unit, signed
    double ScaleY() const;
    Rect ToDeviceRect(int left, int top, int right, int bottom) const;
    void ArcOrPie(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4, bool pie);
    void AdjustIsotropic();
    Pen m_pen;
    Brush m_brush;
    Font m_font;
    Color m_textColor = kBlack;
    Color m_bkColor = kWhite;
    BkMode m_bkMode = BkMode::Opaque;
    unsigned m_textAlign = TA_LEFT | TA_TOP;
    ArcDirection m_arcDirection = ArcDirection::CounterClockwise;
    MapMode m_mapMode = MapMode::Text;
    Point m_windowOrg{}, m_viewportOrg{};
    Size m_windowExt{1, 1}, m_viewportExt{1, 1};
    Point m_current{};
    bool m_hasClip = false;
    Rect m_clip{}; // device units
    std::vector<Saved> m_saved; // SaveDC stack, innermost last
};

// Text in a light colour that keeps its colour (it means something) but
// must read on any ground: first as TextOut draws it (with its background
// where the mode is opaque), then a one-unit outline in `outline` around
// its letters, then the letters again in their colour.
void OutlinedTextOut(DC& dc, int x, int y, std::string_view text, Color outline = RGB(40, 40, 40));
// TextOut for labels whose colour may be light (yellow, light green,
// white): outlined as above when the text colour is light, plain otherwise.
void LegibleTextOut(DC& dc, int x, int y, std::string_view text);

// A text colour with the hue of `colour` (a curve's, a load's: it means
// something) darkened until it reads on `ground` at a contrast of 3:1 or
// better; `colour` itself where it already does.
Color ReadableOn(Color colour, Color ground);

// Maps text written for the "Symbol" face to Unicode (Latin letters to
// Greek, and the few other signs the drawings use).
std::string SymbolToUnicode(std::string_view text);

} // namespace fw
