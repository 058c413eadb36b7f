#pragma once
// A device context that draws nothing and keeps every primitive, in device
// units, with the pen, brush and font it was drawn with. Text is measured
// with the deterministic Liberation metrics (FontMetrics.h). Tests look at
// the items; a person looks at the SVG dump.

#include "framework/gfx/DC.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class ItemKind { Line, Polyline, Polygon, Rectangle, FillRect, Ellipse, Arc, Pie, Text, Bitmap };

struct RecordedItem {
    ItemKind kind = ItemKind::Line;
    // Line: from and to. Polyline, Polygon: the points. Text: the reference
    // point the alignment names.
    std::vector<Point> points;
    // Rectangle, FillRect, Ellipse, Arc, Pie, Bitmap: the device rectangle.
    // Text: the cell of the unrotated text (left, top, right, bottom).
    Rect rect{};
    double startDeg = 0, sweepDeg = 0; // Arc, Pie (see DC::DevArc)
    Pen pen;     // width in device pixels
    Brush brush; // FillRect: the brush given, not the selected one
    DeviceFont font;
    Color textColor = kBlack;
    Color bkColor = kWhite;
    BkMode bkMode = BkMode::Opaque;
    unsigned textAlign = 0;
    std::string text;        // Unicode, Symbol text already mapped
    double textWidth = 0;    // device pixels
    double ascent = 0, descent = 0;
    bool clipped = false;
    Rect clip{};
    std::shared_ptr<const Bitmap> bitmap;
};

class RecordingDC : public DC {
public:
    struct DeviceInfo {
        int width = 800, height = 600;
        int dpiX = 96, dpiY = 96;
        // 0 physical = the same as width/height.
        int physicalWidth = 0, physicalHeight = 0, offsetX = 0, offsetY = 0;
    };

    RecordingDC(); // the default DeviceInfo
    explicit RecordingDC(DeviceInfo info);

    const DeviceInfo& Info() const { return m_info; }
    const std::vector<RecordedItem>& Items() const { return m_items; }
    std::vector<std::string> Texts() const;
    // The first text item with exactly this text, or null.
    const RecordedItem* FindText(std::string_view text) const;
    int Count(ItemKind kind) const;
    void Clear() { m_items.clear(); }

    // A standalone SVG of the recording, the same bytes for the same recording.
    std::string ToSvg() const;
    bool WriteSvg(const std::string& path) const;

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
    RecordedItem& Add(ItemKind kind, const DeviceState& s);
    DeviceInfo m_info;
    std::vector<RecordedItem> m_items;
};

} // namespace fw
