/*
 * Turns drawing calls into a list of items and writes that list out as SVG text. Each Dev call
 * goes through Add, which copies the device state into a new item, and then fills in the geometry.
 * Text is measured when it is recorded, so the SVG step reuses the stored ascent, descent and
 * cell. ToSvg passes the items in drawing order to an SvgWriter, which collects the shapes and the
 * shared definitions (hatches, clips) separately and joins them in Finish. Later items therefore
 * paint over earlier ones.
 */
#include "framework/gfx/RecordingDC.h"

#include "framework/gfx/BmpFile.h"
#include "framework/gfx/FontMetrics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

namespace fw {

RecordingDC::RecordingDC() : RecordingDC(DeviceInfo{}) {}
RecordingDC::RecordingDC(DeviceInfo info) : m_info(info) {}

// Appends an item that holds a snapshot of the state, so later pen, font or colour changes leave
// it alone. The returned reference points into m_items and is good only until the next Add or
// Clear; finish filling it in before recording anything else.
RecordedItem& RecordingDC::Add(ItemKind kind, const DeviceState& s)
{
    RecordedItem& it = m_items.emplace_back();
    it.kind = kind;
    it.pen = s.pen;
    it.brush = s.brush;
    it.font = s.font;
    it.textColor = s.textColor;
    it.bkColor = s.bkColor;
    it.bkMode = s.bkMode;
    it.textAlign = s.textAlign;
    // The state holds the clip by pointer, null meaning no clip. The rectangle is copied, and the
    // flag tells an absent clip from an empty one.
    it.clipped = s.clip != nullptr;
    if (s.clip) it.clip = *s.clip;
    return it;
}

void RecordingDC::DevLine(const DeviceState& s, Point from, Point to)
{
    Add(ItemKind::Line, s).points = {from, to};
}

void RecordingDC::DevPolyline(const DeviceState& s, std::span<const Point> pts)
{
    Add(ItemKind::Polyline, s).points.assign(pts.begin(), pts.end());
}

void RecordingDC::DevPolygon(const DeviceState& s, std::span<const Point> pts)
{
    Add(ItemKind::Polygon, s).points.assign(pts.begin(), pts.end());
}

void RecordingDC::DevRectangle(const DeviceState& s, const Rect& r) { Add(ItemKind::Rectangle, s).rect = r; }

void RecordingDC::DevFillRect(const DeviceState& s, const Rect& r, const Brush& brush)
{
    RecordedItem& it = Add(ItemKind::FillRect, s);
    it.rect = r;
    // Replaces the selected brush that Add stored, as a fill names its own.
    it.brush = brush;
}

void RecordingDC::DevEllipse(const DeviceState& s, const Rect& r) { Add(ItemKind::Ellipse, s).rect = r; }

void RecordingDC::DevArc(const DeviceState& s, const Rect& r, double startDeg, double sweepDeg, bool pie)
{
    RecordedItem& it = Add(pie ? ItemKind::Pie : ItemKind::Arc, s);
    it.rect = r;
    it.startDeg = startDeg;
    it.sweepDeg = sweepDeg;
}

// Stores the reference point as given and works out the cell around it from the alignment. With x
// 100, width 40 and TA_CENTER the cell runs from 80 to 120; with TA_RIGHT it runs from 60 to 100.
void RecordingDC::DevText(const DeviceState& s, Point at, std::string_view utf8)
{
    RecordedItem& it = Add(ItemKind::Text, s);
    it.points = {at};
    it.text = std::string(utf8);
    it.textWidth = DevTextWidth(s.font, utf8);
    it.ascent = DevAscent(s.font);
    it.descent = DevDescent(s.font);
    double left = at.x;
    // In GDI's values TA_CENTER (6) contains the bit of TA_RIGHT (2), and TA_BASELINE (24) that of
    // TA_BOTTOM (8). The combined value must be compared whole and tested first, or centred text
    // would be taken for right-aligned.
    if ((s.textAlign & TA_CENTER) == TA_CENTER) left -= it.textWidth / 2;
    else if (s.textAlign & TA_RIGHT) left -= it.textWidth;
    double top = at.y;
    if ((s.textAlign & TA_BASELINE) == TA_BASELINE) top -= it.ascent;
    else if (s.textAlign & TA_BOTTOM) top -= it.ascent + it.descent;
    // The right and bottom edges are rounded from the exact sums, not added to an already rounded
    // left and top, so the error of one edge does not carry into the other.
    it.rect = Rect{RoundCoord(left), RoundCoord(top), RoundCoord(left + it.textWidth), RoundCoord(top + it.ascent + it.descent)};
}

void RecordingDC::DevBitmap(const DeviceState& s, const Bitmap& bmp, const Rect& dest)
{
    RecordedItem& it = Add(ItemKind::Bitmap, s);
    it.rect = dest;
    // The item gets a Bitmap object of its own and does not point at the caller's; copies of the
    // item share it.
    it.bitmap = std::make_shared<const Bitmap>(bmp);
}

double RecordingDC::DevTextWidth(const DeviceFont& font, std::string_view utf8) const
{
    return gfx::TextWidthPixels(font, utf8);
}

double RecordingDC::DevAscent(const DeviceFont& font) const { return gfx::AscentPixels(font); }
double RecordingDC::DevDescent(const DeviceFont& font) const { return gfx::DescentPixels(font); }
double RecordingDC::DevExternalLeading(const DeviceFont& font) const { return gfx::ExternalLeadingPixels(font); }

int RecordingDC::DevCaps(DeviceCap cap) const
{
    switch (cap) {
    case DeviceCap::LogPixelsX: return m_info.dpiX;
    case DeviceCap::LogPixelsY: return m_info.dpiY;
    case DeviceCap::HorzRes: return m_info.width;
    case DeviceCap::VertRes: return m_info.height;
    case DeviceCap::PhysicalWidth: return m_info.physicalWidth ? m_info.physicalWidth : m_info.width;
    case DeviceCap::PhysicalHeight: return m_info.physicalHeight ? m_info.physicalHeight : m_info.height;
    case DeviceCap::PhysicalOffsetX: return m_info.offsetX;
    case DeviceCap::PhysicalOffsetY: return m_info.offsetY;
    }
    // Reached only by a value that no case above names.
    return 0;
}

std::vector<std::string> RecordingDC::Texts() const
{
    std::vector<std::string> out;
    for (const RecordedItem& it : m_items)
        if (it.kind == ItemKind::Text) out.push_back(it.text);
    return out;
}

// The pointer leads into m_items, so drawing anything more or calling Clear can leave it dangling.
const RecordedItem* RecordingDC::FindText(std::string_view text) const
{
    for (const RecordedItem& it : m_items)
        if (it.kind == ItemKind::Text && it.text == text) return &it;
    return nullptr;
}

int RecordingDC::Count(ItemKind kind) const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [kind](const RecordedItem& it) { return it.kind == kind; }));
}

// --- SVG ---

namespace {

constexpr double kPi = 3.14159265358979323846;

// Locale-independent, at most two decimals, no trailing zeros.
std::string Num(double v)
{
    // SVG has no notation for infinity or NaN, so such a value is written as 0.
    if (!std::isfinite(v)) v = 0;
    v = std::round(v * 100.0) / 100.0;
    if (v == 0) v = 0; // no "-0"
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, res.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point goes only after the zeros: 12.50 ends as "12.5", while 3.00 becomes "3." and then
    // "3".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string Num(int v) { return std::to_string(v); }

std::string Hex(Color c)
{
    static const char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (std::uint8_t v : {c.r, c.g, c.b}) {
        // High half of the byte first, two digits for each channel: red 0, green 10, blue 128
        // gives "#000a80".
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

// Works on code points, not bytes, so a multi-byte character passes through whole. Of the control
// characters below 0x20 only the tab is kept; a line break is replaced like the others.
std::string XmlText(std::string_view utf8)
{
    std::u32string cps = gfx::DecodeUtf8(utf8);
    std::string out;
    for (char32_t c : cps) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (c < 0x20 && c != '\t') c = 0xFFFD; // not allowed in XML
            out += gfx::EncodeUtf8(std::u32string_view(&c, 1));
        }
    }
    return out;
}

std::string Base64(const std::vector<std::uint8_t>& data)
{
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        // Packs up to three bytes into 24 bits, with missing ones as zero, and cuts them into four
        // 6-bit indexes. A single last byte 0x4D gives the indexes 19 and 16 and two pads: "TQ==".
        const std::uint32_t n = static_cast<std::uint32_t>(data[i]) << 16 |
                                (i + 1 < data.size() ? static_cast<std::uint32_t>(data[i + 1]) << 8 : 0) |
                                (i + 2 < data.size() ? data[i + 2] : 0);
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < data.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? table[n & 63] : '=';
    }
    return out;
}

std::string DashArray(const Pen& pen)
{
    // The on and off lengths of the styled pens, in pen widths.
    static constexpr int kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6}, kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    std::span<const int> pattern;
    switch (pen.style) {
    case PenStyle::Dash: pattern = kDash; break;
    case PenStyle::Dot: pattern = kDot; break;
    case PenStyle::DashDot: pattern = kDashDot; break;
    case PenStyle::DashDotDot: pattern = kDashDotDot; break;
    // An empty result means an unbroken line, and Stroke then leaves the attribute out.
    default: return {};
    }
    std::string s;
    for (int v : pattern) {
        if (!s.empty()) s += ',';
        // Uses the same minimum width of 1 as Stroke, so the dashes keep their proportion to the
        // line: a Dash pen of width 2 gives "36,12".
        s += Num(static_cast<double>(v) * std::max(1, pen.width));
    }
    return s;
}

// Point of the ellipse in r in the direction of a polar angle (degrees,
// counter-clockwise, y up).
void EllipsePoint(const Rect& r, double deg, double& x, double& y)
{
    // Widened to double before adding, so large coordinates cannot overflow an int.
    const double cx = (static_cast<double>(r.left) + r.right) / 2, cy = (static_cast<double>(r.top) + r.bottom) / 2;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    const double t = deg * kPi / 180.0;
    const double c = std::cos(t), s = std::sin(t);
    // The angle is that of a ray from the centre, not the ellipse's parameter; the two differ
    // unless the radii are equal. In a 200 by 100 rectangle at the origin, 45 degrees gives a
    // length of about 63.25 and the point (144.72, 5.28).
    const double d = std::hypot(ry * c, rx * s);
    // A zero distance, as with an empty rectangle, gives the centre and avoids dividing by zero.
    const double len = d > 0 ? rx * ry / d : 0;
    x = cx + len * c;
    // Subtracted because device y grows downwards while the angle is measured with y up.
    y = cy - len * s;
}

// Builds one document. A shape starts with Open, gets its attributes from Fill, Stroke and direct
// appends, and ends with Close. Fill and Close may add to m_defs on the way, which is why the
// definitions are kept apart from m_body until Finish.
class SvgWriter {
public:
    explicit SvgWriter(const RecordingDC::DeviceInfo& info) : m_info(info) {}

    void Item(const RecordedItem& it)
    {
        switch (it.kind) {
        case ItemKind::Line:
            Open("line") << " x1=\"" << Num(it.points[0].x) << "\" y1=\"" << Num(it.points[0].y) << "\" x2=\""
                         << Num(it.points[1].x) << "\" y2=\"" << Num(it.points[1].y) << '"';
            Stroke(it);
            Close(it);
            break;
        case ItemKind::Polyline:
        case ItemKind::Polygon: {
            const bool poly = it.kind == ItemKind::Polygon;
            Open(poly ? "polygon" : "polyline") << " points=\"";
            for (std::size_t i = 0; i < it.points.size(); ++i)
                m_body << (i ? " " : "") << Num(it.points[i].x) << ',' << Num(it.points[i].y);
            m_body << '"';
            if (poly) {
                Fill(it.brush, it);
                // SVG's default rule is nonzero, which could fill areas that a self-crossing
                // outline encloses twice; evenodd leaves them open.
                m_body << " fill-rule=\"evenodd\"";
            } else {
                // Must be stated, since SVG fills an open polyline with black by default.
                m_body << " fill=\"none\"";
            }
            Stroke(it);
            Close(it);
            break;
        }
        case ItemKind::Rectangle:
        case ItemKind::FillRect:
        case ItemKind::Ellipse:
            if (it.kind == ItemKind::Ellipse) {
                Open("ellipse") << " cx=\"" << Num((it.rect.left + it.rect.right) / 2.0) << "\" cy=\""
                                << Num((it.rect.top + it.rect.bottom) / 2.0) << "\" rx=\"" << Num(it.rect.Width() / 2.0)
                                << "\" ry=\"" << Num(it.rect.Height() / 2.0) << '"';
            } else {
                Open("rect") << " x=\"" << Num(it.rect.left) << "\" y=\"" << Num(it.rect.top) << "\" width=\""
                             << Num(it.rect.Width()) << "\" height=\"" << Num(it.rect.Height()) << '"';
            }
            Fill(it.brush, it);
            // A FillRect has no outline although its item carries the selected pen; a Rectangle or
            // Ellipse is outlined with it.
            if (it.kind == ItemKind::FillRect) m_body << " stroke=\"none\"";
            else Stroke(it);
            Close(it);
            break;
        case ItemKind::Arc:
        case ItemKind::Pie:
            ArcItem(it);
            break;
        case ItemKind::Text:
            TextItem(it);
            break;
        case ItemKind::Bitmap:
            if (it.bitmap) {
                // With preserveAspectRatio "none" the picture is stretched to the whole
                // destination; SVG would otherwise keep its proportions and leave margins.
                Open("image") << " x=\"" << Num(it.rect.left) << "\" y=\"" << Num(it.rect.top) << "\" width=\""
                              << Num(it.rect.Width()) << "\" height=\"" << Num(it.rect.Height())
                              << "\" preserveAspectRatio=\"none\" href=\"data:image/bmp;base64,"
                              << Base64(EncodeBmp(*it.bitmap)) << '"';
                Close(it);
            }
            break;
        }
    }

    std::string Finish() const
    {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(m_info.width) + "\" height=\"" +
             Num(m_info.height) + "\" viewBox=\"0 0 " + Num(m_info.width) + " " + Num(m_info.height) + "\">\n";
        if (!m_defs.empty()) s += "<defs>\n" + m_defs + "</defs>\n";
        // White paper under the recording; without it the viewer's own background would show
        // through.
        s += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
        s += m_body.str();
        s += "</svg>\n";
        return s;
    }

private:
    // A small string builder with stream-like appends.
    struct Out {
        std::string s;
        Out& operator<<(std::string_view v) { s += v; return *this; }
        // An int appended directly would convert to a char without an error, so numbers must pass
        // through Num first.
        Out& operator<<(char c) { s += c; return *this; }
        const std::string& str() const { return s; }
    };

    // Leaves the tag unfinished so that attributes can follow; every Open needs a Close before the
    // next Open.
    Out& Open(const char* tag)
    {
        m_body << '<' << tag;
        return m_body;
    }

    void Close(const RecordedItem& it, std::string_view content = {}, const char* tag = nullptr)
    {
        // The clip is an attribute, so it has to be written before the tag's closing bracket.
        if (it.clipped) m_body << " clip-path=\"url(#" << ClipId(it.clip) << ")\"";
        if (tag) m_body << '>' << content << "</" << tag << ">\n";
        else m_body << "/>\n";
    }

    void Stroke(const RecordedItem& it)
    {
        if (it.pen.style == PenStyle::Null) {
            m_body << " stroke=\"none\"";
            return;
        }
        // A width of 0 is raised to 1, as SVG draws nothing for a zero stroke width.
        m_body << " stroke=\"" << Hex(it.pen.color) << "\" stroke-width=\"" << Num(std::max(1, it.pen.width)) << '"';
        const std::string dash = DashArray(it.pen);
        if (!dash.empty()) m_body << " stroke-dasharray=\"" << dash << '"';
    }

    void Fill(const Brush& brush, const RecordedItem& it)
    {
        switch (brush.style) {
        case BrushStyle::Null: m_body << " fill=\"none\""; return;
        case BrushStyle::Solid: m_body << " fill=\"" << Hex(brush.color) << '"'; return;
        default: m_body << " fill=\"url(#" << HatchId(brush, it) << ")\""; return;
        }
    }

    // Hatches are 8-pixel tiles; in opaque mode the gaps take the background colour.
    std::string HatchId(const Brush& brush, const RecordedItem& it)
    {
        const bool opaque = it.bkMode == BkMode::Opaque;
        // The background colour counts only in opaque mode, so transparent hatches of one style
        // and colour share a pattern whatever the background is.
        const auto key = std::make_tuple(static_cast<int>(brush.style), Hex(brush.color), opaque ? Hex(it.bkColor) : std::string());
        auto found = m_hatches.find(key);
        if (found != m_hatches.end()) return found->second;
        // Numbered by first use, "hatch1", "hatch2" and so on, which keeps the output the same for
        // the same recording.
        const std::string id = "hatch" + std::to_string(m_hatches.size() + 1);
        m_hatches.emplace(key, id);
        std::string path;
        switch (brush.style) {
        // The 4.5 centres the one-unit line on a pixel row, covering 4 to 5 exactly; at 4 it would
        // smear over two rows.
        case BrushStyle::Horizontal: path = "M0 4.5H8"; break;
        case BrushStyle::Vertical: path = "M4.5 0V8"; break;
        case BrushStyle::Cross: path = "M0 4.5H8M4.5 0V8"; break;
        case BrushStyle::FDiagonal: path = "M0 0L8 8"; break;
        case BrushStyle::BDiagonal: path = "M0 8L8 0"; break;
        default: path = "M0 0L8 8M0 8L8 0"; break; // diagonal cross
        }
        m_defs += "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">";
        if (opaque) m_defs += "<rect width=\"8\" height=\"8\" fill=\"" + Hex(it.bkColor) + "\"/>";
        m_defs += "<path d=\"" + path + "\" stroke=\"" + Hex(brush.color) + "\" stroke-width=\"1\" fill=\"none\"/></pattern>\n";
        return id;
    }

    // Gives each distinct rectangle one clipPath, so the many items drawn under the same clip
    // refer to a single definition.
    std::string ClipId(const Rect& r)
    {
        const auto key = std::make_tuple(r.left, r.top, r.right, r.bottom);
        auto found = m_clips.find(key);
        if (found != m_clips.end()) return found->second;
        const std::string id = "clip" + std::to_string(m_clips.size() + 1);
        m_clips.emplace(key, id);
        m_defs += "<clipPath id=\"" + id + "\"><rect x=\"" + Num(r.left) + "\" y=\"" + Num(r.top) + "\" width=\"" +
                  Num(r.Width()) + "\" height=\"" + Num(r.Height()) + "\"/></clipPath>\n";
        return id;
    }

    // Writes the arc as a path. For a rectangle of 0, 0, 200, 200, a start of 0 and a sweep of
    // 270, the arc is "M200 100A100 100 0 1 0 100 200": it starts at the right, passes over the
    // top and ends at the bottom.
    void ArcItem(const RecordedItem& it)
    {
        const bool pie = it.kind == ItemKind::Pie;
        const double rx = it.rect.Width() / 2.0, ry = it.rect.Height() / 2.0;
        const double cx = (it.rect.left + it.rect.right) / 2.0, cy = (it.rect.top + it.rect.bottom) / 2.0;
        const double sweep = std::clamp(it.sweepDeg, -360.0, 360.0);
        // SVG's sweep flag 1 turns clockwise on screen; ours is counter-clockwise positive.
        const char flag = sweep > 0 ? '0' : '1';
        std::string d;
        double x, y;
        EllipsePoint(it.rect, it.startDeg, x, y);
        if (pie) d += "M" + Num(cx) + " " + Num(cy) + "L" + Num(x) + " " + Num(y);
        else d += "M" + Num(x) + " " + Num(y);
        // A whole turn is drawn as two halves; SVG cannot draw one arc back to its start.
        const int pieces = std::abs(sweep) > 359.99 ? 2 : 1;
        for (int k = 1; k <= pieces; ++k) {
            // Measured from the start each time, so no error adds up: a start of 90 with a sweep
            // of 360 ends its halves at 270 and 450.
            const double a = it.startDeg + sweep * k / pieces;
            EllipsePoint(it.rect, a, x, y);
            // Two points and two radii fit both a short and a long arc; this flag picks the long
            // one, judged by the piece and not by the whole sweep.
            const bool large = std::abs(sweep / pieces) > 180.0;
            d += "A" + Num(rx) + " " + Num(ry) + " 0 " + (large ? "1" : "0") + " " + flag + " " + Num(x) + " " + Num(y);
        }
        // Closes the pie along the second radius, back to the centre where its path began.
        if (pie) d += "Z";
        Open("path") << " d=\"" << d << '"';
        if (pie) Fill(it.brush, it);
        else m_body << " fill=\"none\"";
        Stroke(it);
        Close(it);
    }

    // SVG places text by its baseline, so the reference point is moved there from the recorded
    // metrics: top-aligned text at y 20 with an ascent of 14.5 gets y 34.5.
    void TextItem(const RecordedItem& it)
    {
        const double x = it.points[0].x, y = it.points[0].y;
        double baseline = y;
        if ((it.textAlign & TA_BASELINE) == TA_BASELINE) baseline = y;
        else if (it.textAlign & TA_BOTTOM) baseline = y - it.descent;
        else baseline = y + it.ascent;
        // The anchor leaves the horizontal alignment to the viewer, so text stays centred or
        // right-aligned on its point even if the viewer's font has other widths.
        const char* anchor = "start";
        if ((it.textAlign & TA_CENTER) == TA_CENTER) anchor = "middle";
        else if (it.textAlign & TA_RIGHT) anchor = "end";
        std::string rotate;
        // Escapement is in tenths of a degree counter-clockwise and SVG turns clockwise, hence the
        // minus: 900 gives rotate(-90). The turn is about the reference point, and the background
        // cell below gets the same one.
        if (it.font.escapement != 0)
            rotate = " transform=\"rotate(" + Num(-it.font.escapement / 10.0) + " " + Num(x) + " " + Num(y) + ")\"";
        if (it.bkMode == BkMode::Opaque) {
            // The cell is filled with the background colour before the text.
            Open("rect") << " x=\"" << Num(it.rect.left) << "\" y=\"" << Num(it.rect.top) << "\" width=\""
                         << Num(it.rect.Width()) << "\" height=\"" << Num(it.rect.Height()) << "\" fill=\""
                         << Hex(it.bkColor) << '"' << rotate;
            Close(it);
        }
        Open("text") << " x=\"" << Num(x) << "\" y=\"" << Num(baseline) << "\" font-family=\""
                     << MapFontFace(it.font.face).familyName << "\" font-size=\"" << Num(it.font.emPixels) << '"';
        if (IsBoldWeight(it.font.weight)) m_body << " font-weight=\"bold\"";
        if (it.font.italic) m_body << " font-style=\"italic\"";
        if (it.font.underline) m_body << " text-decoration=\"underline\"";
        // Without xml:space "preserve" runs of spaces would collapse into one and shift the words
        // after them.
        m_body << " text-anchor=\"" << anchor << "\" fill=\"" << Hex(it.textColor) << "\" xml:space=\"preserve\"" << rotate;
        Close(it, XmlText(it.text), "text");
    }

    // Held by reference, so the DeviceInfo must outlive the writer; ToSvg passes the member of the
    // recording itself.
    const RecordingDC::DeviceInfo& m_info;
    Out m_body;
    std::string m_defs;
    // Identifiers already handed out, keyed by style, line colour and background colour.
    std::map<std::tuple<int, std::string, std::string>, std::string> m_hatches;
    std::map<std::tuple<int, int, int, int>, std::string> m_clips;
};

} // namespace

std::string RecordingDC::ToSvg() const
{
    // A new writer for each call, so the identifiers start at 1 again and repeated calls give the
    // same text.
    SvgWriter w(m_info);
    for (const RecordedItem& it : m_items) w.Item(it);
    return w.Finish();
}

bool RecordingDC::WriteSvg(const std::string& path) const
{
    const std::string svg = ToSvg();
    // Binary mode keeps the line ends as written on every platform; trunc replaces an existing
    // file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    // Closed before the check, because buffered data may reach the disk only now and a full disk
    // would show up here.
    out.close();
    return !out.fail();
}

} // namespace fw
