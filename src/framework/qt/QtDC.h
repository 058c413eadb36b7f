#pragma once
// The device context over a QPainter: screen widgets, images, printer
// pages and PDF files. The base class maps logical units (twips included)
// to device units; this class draws in device units without a painter
// transform, so text is never mirrored whatever the mapping mode.

#include "framework/gfx/DC.h"

class QFont;
class QPainter;

namespace fw::qt {

// What the device reports through GetDeviceCaps.
struct DeviceInfo {
    int width = 0, height = 0;   // drawable area, device units
    int dpiX = 96, dpiY = 96;
    // The whole sheet and the drawable area's offset on it (printers); 0: the same as width/height.
    int physicalWidth = 0, physicalHeight = 0, offsetX = 0, offsetY = 0;
};

// The font drawn for a device font: the metric-compatible face of
// MapFontFace at the device's em pixels, without kerning or hinting, so
// text measures as the recording device measures it.
QFont MakeQFont(const DeviceFont& font);

class QtDC : public DC {
public:
    // Draws with `painter`; a null painter gives a DC that only measures
    // (the attribute DC of a print job).
    QtDC(QPainter* painter, DeviceInfo info);
    ~QtDC() override;

    const DeviceInfo& Info() const { return m_info; }
    QPainter* Painter() const { return m_painter; }

protected:
    void DevLine(const DeviceState& s, Point from, Point to) override;
    void DevPolyline(const DeviceState& s, std::span<const Point> pts) override;
    void DevPolygon(const DeviceState& s, std::span<const Point> pts) override;
    void DevRectangle(const DeviceState& s, const Rect& r) override;
    void DevFillRect(const DeviceState& s, const Rect& r, const Brush& brush) override;
    void DevEllipse(const DeviceState& s, const Rect& r) override;
    void DevArc(const DeviceState& s, const Rect& r, double startDeg, double sweepDeg, bool pie) override;
    void DevText(const DeviceState& s, Point at, std::string_view utf8) override;
    void DevBitmap(const DeviceState& s, const Bitmap& bmp, const Rect& dest) override;
    double DevTextWidth(const DeviceFont& font, std::string_view utf8) const override;
    double DevAscent(const DeviceFont& font) const override;
    double DevDescent(const DeviceFont& font) const override;
    double DevExternalLeading(const DeviceFont& font) const override;
    int DevCaps(DeviceCap cap) const override;

private:
    // Sets the painter's pen, brush, background and clip for a shape; false when there is no painter.
    bool Prepare(const DeviceState& s, bool fill);
    QPainter* m_painter;
    DeviceInfo m_info;
};

} // namespace fw::qt
