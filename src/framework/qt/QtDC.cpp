/*
 * Draws the base class's device-unit shapes, text and bitmaps with a QPainter. Shapes and bitmaps
 * go through Prepare, which loads pen, brush and clip from the DeviceState passed in, so a call
 * does not depend on what the last one left in the painter; text sets its own clip, font and pen.
 * Without a painter the drawing methods return at once, while the measuring methods still answer,
 * since they need only a font. Drawing and measuring both build that font with MakeQFont.
 */
#include "framework/qt/QtDC.h"

#include "framework/gfx/FontMetrics.h"
#include "framework/qt/QtConvert.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fw::qt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The on and off lengths of the styled pens in pen widths, as the SVG dump draws them.
QList<qreal> DashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return {18, 6};
    case PenStyle::Dot: return {3, 3};
    case PenStyle::DashDot: return {9, 6, 3, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

QPen MakePen(const Pen& p)
{
    if (p.style == PenStyle::Null) return QPen(Qt::NoPen);
    QPen pen(ToQColor(p.color));
    // Qt takes width 0 as a cosmetic pen that stays one pixel wide under any transform; width 1
    // scales with the painter, as the print preview needs.
    pen.setWidth(std::max(1, p.width));
    const QList<qreal> dashes = DashPattern(p.style);
    if (!dashes.isEmpty()) {
        pen.setDashPattern(dashes);
        // Qt's default square cap would lengthen each dash by half a pen width at both ends,
        // turning 18 on and 6 off into 19 and 5.
        pen.setCapStyle(Qt::FlatCap);
    } else if (p.width > 1) {
        // Wide pens end and join round, as the original's geometric pens did.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    return pen;
}

// Hatches are 8-pixel tiles in device pixels; in opaque mode the gaps
// take the background colour, in transparent mode they show through.
QImage HatchTile(BrushStyle style, Color color, std::optional<Color> gaps)
{
    QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
    tile.fill(gaps ? ToQColor(*gaps) : QColor(Qt::transparent));
    // Fully opaque, so the value is also valid in the tile's premultiplied format.
    const QRgb ink = ToQColor(color).rgba();
    const bool horizontal = style == BrushStyle::Horizontal || style == BrushStyle::Cross;
    const bool vertical = style == BrushStyle::Vertical || style == BrushStyle::Cross;
    const bool forward = style == BrushStyle::FDiagonal || style == BrushStyle::DiagCross;
    const bool backward = style == BrushStyle::BDiagonal || style == BrushStyle::DiagCross;
    for (int i = 0; i < 8; ++i) {
        if (horizontal) tile.setPixel(i, 4, ink);
        if (vertical) tile.setPixel(4, i, ink);
        // The diagonals run corner to corner, so they continue unbroken into the next tile.
        if (forward) tile.setPixel(i, i, ink);
        if (backward) tile.setPixel(i, 7 - i, ink);
    }
    return tile;
}

QBrush MakeBrush(const Brush& b, BkMode mode, Color bk)
{
    switch (b.style) {
    case BrushStyle::Null: return QBrush(Qt::NoBrush);
    case BrushStyle::Solid: return QBrush(ToQColor(b.color));
    default:
        return QBrush(HatchTile(b.style, b.color, mode == BkMode::Opaque ? std::optional<Color>(bk) : std::nullopt));
    }
}

QPolygon ToPolygon(std::span<const Point> pts)
{
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(pts.size()));
    for (Point p : pts) poly << QPoint(p.x, p.y);
    return poly;
}

// The box of outlined shapes: right and bottom are outside, as for the
// original's Rectangle and Ellipse, so adjacent cells share no pixel twice.
QRectF OutlineBox(const Rect& r) { return QRectF(r.left, r.top, std::max(0, r.Width() - 1), std::max(0, r.Height() - 1)); }

// Qt's arcs take the ellipse's parameter; the DC gives polar directions.
double ParameterOf(double polarDeg, double rx, double ry)
{
    const double th = polarDeg * kPi / 180.0;
    // atan2 keeps the quadrant that a plain tangent would lose. With rx 200 and ry 100, the
    // direction 45 degrees gives atan2(141, 71), a parameter of about 63.4 degrees; on a circle
    // the angle is unchanged.
    return std::atan2(rx * std::sin(th), ry * std::cos(th)) * 180.0 / kPi;
}

} // namespace

QFont MakeQFont(const DeviceFont& font)
{
    QFont f;
    f.setFamilies({QString::fromUtf8(MapFontFace(font.face).familyName.data(),
                                     static_cast<qsizetype>(MapFontFace(font.face).familyName.size()))});
    // The cap is applied before rounding so that the result fits an int; the floor is there
    // because Qt accepts only pixel sizes above 0.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(font.emPixels, 1.0e6)))));
    f.setWeight(IsBoldWeight(font.weight) ? QFont::Bold : QFont::Normal);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QtDC::QtDC(QPainter* painter, DeviceInfo info) : m_painter(painter), m_info(info) {}
QtDC::~QtDC() = default;

bool QtDC::Prepare(const DeviceState& s, bool fill)
{
    if (!m_painter) return false;
    m_painter->setPen(MakePen(s.pen));
    m_painter->setBrush(fill ? MakeBrush(s.brush, s.bkMode, s.bkColor) : QBrush(Qt::NoBrush));
    // A fixed origin makes the hatches of neighbouring shapes line up.
    m_painter->setBrushOrigin(0, 0);
    // Each call replaces the clip or turns it off, so an earlier clip cannot linger.
    if (s.clip)
        m_painter->setClipRect(ToQRect(*s.clip));
    else
        m_painter->setClipping(false);
    return true;
}

void QtDC::DevLine(const DeviceState& s, Point from, Point to)
{
    if (!Prepare(s, false)) return;
    m_painter->drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtDC::DevPolyline(const DeviceState& s, std::span<const Point> pts)
{
    if (!Prepare(s, false)) return;
    m_painter->drawPolyline(ToPolygon(pts));
}

void QtDC::DevPolygon(const DeviceState& s, std::span<const Point> pts)
{
    if (!Prepare(s, true)) return;
    // Odd-even: where a polygon overlaps itself twice, the overlap stays unfilled.
    m_painter->drawPolygon(ToPolygon(pts), Qt::OddEvenFill);
}

void QtDC::DevRectangle(const DeviceState& s, const Rect& r)
{
    if (!Prepare(s, true)) return;
    m_painter->drawRect(OutlineBox(r));
}

void QtDC::DevFillRect(const DeviceState& s, const Rect& r, const Brush& brush)
{
    // Called for the clip and the brush origin; the fill uses the brush argument, not the one in
    // the state.
    if (!Prepare(s, false)) return;
    // Without an outline the full rectangle is filled: left 10 and right 20 cover pixels 10 to 19.
    m_painter->fillRect(ToQRect(r), MakeBrush(brush, s.bkMode, s.bkColor));
}

void QtDC::DevEllipse(const DeviceState& s, const Rect& r)
{
    if (!Prepare(s, true)) return;
    m_painter->drawEllipse(OutlineBox(r));
}

void QtDC::DevArc(const DeviceState& s, const Rect& r, double startDeg, double sweepDeg, bool pie)
{
    // Only a pie is filled; an open arc gets the pen alone.
    if (!Prepare(s, pie)) return;
    const QRectF box = OutlineBox(r);
    const double rx = box.width() / 2.0, ry = box.height() / 2.0;
    const double t1 = ParameterOf(startDeg, rx, ry);
    double span;
    if (std::abs(sweepDeg) >= 360.0) {
        // For a whole turn both ends have the same parameter and their difference would say
        // nothing, so the span is set directly, with the sign of the sweep.
        span = sweepDeg > 0 ? 360.0 : -360.0;
    } else {
        // The parameters lie within -180 to 180, so whole turns are added until the span has the
        // sweep's sign. On a circle, start 170 and sweep 40 give 170 and -150: the difference of
        // -320 becomes 40.
        span = ParameterOf(startDeg + sweepDeg, rx, ry) - t1;
        if (sweepDeg > 0)
            while (span <= 0) span += 360.0;
        else
            while (span >= 0) span -= 360.0;
    }
    QPainterPath path;
    if (pie) {
        path.moveTo(box.center());
        path.arcTo(box, t1, span);
        path.closeSubpath();
    } else {
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc.
        path.arcMoveTo(box, t1);
        path.arcTo(box, t1, span);
    }
    m_painter->drawPath(path);
}

void QtDC::DevText(const DeviceState& s, Point at, std::string_view utf8)
{
    if (!m_painter) return;
    const QFont font = MakeQFont(s.font);
    const QFontMetricsF fm(font);
    const QString text = ToQString(utf8);
    const double width = fm.horizontalAdvance(text);
    const double ascent = fm.ascent(), descent = fm.descent();
    // The reference point the alignment names, as offsets from `at`.
    double x = 0;
    // Compared as a whole mask and before TA_RIGHT, whose bit it can contain: in the Win32 values
    // centre is 6 and right is 2. Baseline and bottom below follow the same pattern.
    if ((s.textAlign & TA_CENTER) == TA_CENTER)
        x = -width / 2;
    else if (s.textAlign & TA_RIGHT)
        x = -width;
    double baseline = ascent; // top: the ascent below the point
    if ((s.textAlign & TA_BASELINE) == TA_BASELINE)
        baseline = 0;
    else if (s.textAlign & TA_BOTTOM)
        baseline = -descent;

    if (s.clip)
        m_painter->setClipRect(ToQRect(*s.clip));
    else
        m_painter->setClipping(false);
    // The clip is set before the save and the transform, so it stays in device units and does not
    // turn with the text; the restore then drops transform, font and pen.
    m_painter->save();
    // Moving to the reference point first makes the text turn about it, with the alignment offsets
    // measured along the turned baseline.
    m_painter->translate(at.x, at.y);
    // Tenths of a degree: an escapement of 900 calls rotate(-90), since Qt turns clockwise for
    // positive angles.
    if (s.font.escapement != 0) m_painter->rotate(-s.font.escapement / 10.0); // counter-clockwise on the device
    if (s.bkMode == BkMode::Opaque)
        m_painter->fillRect(QRectF(x, baseline - ascent, width, ascent + descent), ToQColor(s.bkColor));
    m_painter->setFont(font);
    m_painter->setPen(ToQColor(s.textColor));
    m_painter->drawText(QPointF(x, baseline), text);
    m_painter->restore();
}

void QtDC::DevBitmap(const DeviceState& s, const Bitmap& bmp, const Rect& dest)
{
    if (!Prepare(s, false)) return;
    // Stretches the bitmap to the rectangle; a null bitmap becomes a null QImage, which draws
    // nothing.
    m_painter->drawImage(ToQRect(dest), ToQImage(bmp));
}

double QtDC::DevTextWidth(const DeviceFont& font, std::string_view utf8) const
{
    return QFontMetricsF(MakeQFont(font)).horizontalAdvance(ToQString(utf8));
}

double QtDC::DevAscent(const DeviceFont& font) const { return QFontMetricsF(MakeQFont(font)).ascent(); }
double QtDC::DevDescent(const DeviceFont& font) const { return QFontMetricsF(MakeQFont(font)).descent(); }
double QtDC::DevExternalLeading(const DeviceFont& font) const { return QFontMetricsF(MakeQFont(font)).leading(); }

int QtDC::DevCaps(DeviceCap cap) const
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
    return 0;
}

} // namespace fw::qt
