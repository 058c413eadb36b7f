#include "framework/qt/LinesThroughTexts.h"

#include "framework/gfx/RecordingDC.h"
#include "framework/qt/RecordedDrawing.h"
#include "framework/qt/QtBackend.h"
#include "framework/qt/QtWindows.h"
#include "framework/ui/Window.h"
#include "support/DrawingLabels.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

namespace kolv::test {

namespace {

using Box = InkBox;

// A stroke of the drawing: a line, a side of a polyline, or an edge of a
// rectangle or polygon outline; `order` is the place of its item in the
// recording, so that a text drawn later with its own background hides it.
struct Stroke {
    fw::Point a, b;
    double half = 0.5;
    size_t order = 0;
};

// The strokes longer than a line of text is high (200 twips): shorter ones
// draw symbols (a tick, an arrowhead) set beside a label on purpose.
std::vector<Stroke> Strokes(const fw::RecordingDC& dc)
{
    const double least = 200.0 * dc.Info().dpiY / 1440.0;
    std::vector<Stroke> strokes;
    const auto& items = dc.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const fw::RecordedItem& it = items[i];
        if (it.pen.style == fw::PenStyle::Null) continue;
        std::vector<fw::Point> pts;
        switch (it.kind) {
        case fw::ItemKind::Line:
        case fw::ItemKind::Polyline: pts = it.points; break;
        case fw::ItemKind::Polygon:
            pts = it.points;
            if (!pts.empty()) pts.push_back(pts.front());
            break;
        case fw::ItemKind::Rectangle: {
            const fw::Rect& r = it.rect; // the outline keeps inside the rectangle
            pts = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top}};
            break;
        }
        default: continue;
        }
        for (size_t k = 1; k < pts.size(); ++k) {
            const fw::Point a = pts[k - 1], b = pts[k];
            if (std::hypot(double(b.x - a.x), double(b.y - a.y)) <= least) continue;
            strokes.push_back({a, b, std::max(1, it.pen.width) / 2.0, i});
        }
    }
    return strokes;
}

// Whether the segment from a to b, `half` wide to each side, reaches into
// the box by more than a pixel: the box narrowed by a pixel and widened by
// the half width, clipped against the segment.
bool Crosses(const Stroke& s, const Box& box)
{
    const double grow = s.half - 1.0;
    return fw::SegmentMeetsBox(s.a.x, s.a.y, s.b.x, s.b.y, box.left - grow, box.top - grow, box.right + grow, box.bottom + grow);
}

std::string Quoted(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "\"" + text.substr(0, 40) + "\"";
}

std::string At(const Box& b)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, " at x %.0f, y %.0f", b.left, b.top);
    return buf;
}

// The words of a static text as the label lays them out: from the tops of
// its capitals to its baseline, in the coordinates of `canvas`.
std::vector<Box> ShownWords(const QLabel& l, const QWidget& canvas)
{
    std::vector<Box> words;
    const QFontMetrics fm(l.font());
    const QRect area = l.contentsRect();
    const Qt::Alignment align = l.alignment();
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<std::pair<QTextLayout*, QTextLine>> lines;
    for (const QString& paragraph : l.text().split('\n')) {
        layouts.push_back(std::make_unique<QTextLayout>(paragraph, l.font()));
        QTextLayout& layout = *layouts.back();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(l.wordWrap() ? area.width() : 1e6);
            lines.emplace_back(&layout, line);
        }
        layout.endLayout();
    }
    const int height = static_cast<int>(lines.size()) * fm.lineSpacing();
    int top = area.top();
    if (align & Qt::AlignVCenter) top += (area.height() - height) / 2;
    else if (align & Qt::AlignBottom) top = area.bottom() + 1 - height;
    for (size_t k = 0; k < lines.size(); ++k) {
        const auto& [layout, line] = lines[k];
        const qreal width = line.naturalTextWidth();
        qreal left = area.left();
        if (align & Qt::AlignHCenter) left += (area.width() - width) / 2;
        else if (align & Qt::AlignRight) left = area.right() + 1 - width;
        const int y = top + static_cast<int>(k) * fm.lineSpacing();
        const QString& text = layout->text();
        int start = line.textStart();
        const int end = start + line.textLength();
        while (start < end) {
            while (start < end && text[start].isSpace()) ++start;
            int stop = start;
            while (stop < end && !text[stop].isSpace()) ++stop;
            if (stop > start) {
                const qreal x0 = left + line.cursorToX(start) - line.x(), x1 = left + line.cursorToX(stop) - line.x();
                const QPoint a = canvas.mapFrom(canvas.window(), l.mapTo(l.window(), QPoint(int(x0), y + fm.ascent() - fm.capHeight())));
                words.push_back({double(a.x()), double(a.y()), a.x() + (x1 - x0), double(a.y() + fm.capHeight())});
            }
            start = stop;
        }
    }
    return words;
}

// What an item paints over whole, hiding what was drawn before under it:
// the cell of a text on its own background, a filled rectangle.
std::optional<Box> Cover(const fw::RecordedItem& it)
{
    const fw::Rect& r = it.rect;
    switch (it.kind) {
    case fw::ItemKind::Text:
        if (it.bkMode != fw::BkMode::Opaque || it.font.escapement % 3600 != 0) return std::nullopt;
        break;
    case fw::ItemKind::FillRect:
        if (it.brush.style == fw::BrushStyle::Null) return std::nullopt;
        break;
    case fw::ItemKind::Rectangle:
        if (it.brush.style != fw::BrushStyle::Solid) return std::nullopt;
        break;
    default: return std::nullopt;
    }
    return Box{double(r.left), double(r.top), double(r.right), double(r.bottom)};
}

bool Holds(const Box& outer, const Box& inner)
{
    // Two pixels of slack: the copies that outline a text stand a pixel
    // off the one that paints its background.
    return inner.left >= outer.left - 2 && inner.top >= outer.top - 2 && inner.right <= outer.right + 2 &&
           inner.bottom <= outer.bottom + 2;
}

} // namespace

std::vector<std::string> LinesThroughDrawnLabels(QWidget& window)
{
    std::vector<std::string> faults;
    for (fw::qt::Surface* surface : Surfaces(window)) {
        const auto dc = RecordDrawing(*surface);
        if (!dc) continue;
        const std::vector<Stroke> strokes = Strokes(*dc);
        const auto& items = dc->Items();
        std::vector<std::pair<std::string, Box>> reported; // a label and the copies that outline it are one
        for (size_t i = 0; i < items.size(); ++i) {
            const fw::RecordedItem& t = items[i];
            if (t.kind != fw::ItemKind::Text || t.font.escapement % 3600 != 0 || t.points.empty()) continue;
            const std::vector<Box> ink = InkBoxes(t);
            if (ink.empty()) continue;
            // A stroke shows through a letter unless what was painted after
            // it, up to the label itself, covers that letter.
            auto hidden = [&](const Stroke& s, const Box& b) {
                for (size_t k = s.order + 1; k <= i; ++k)
                    if (const auto c = Cover(items[k]); c && Holds(*c, b)) return true;
                return false;
            };
            const bool through = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                return std::any_of(ink.begin(), ink.end(), [&](const Box& b) {
                    return Crosses(s, b) && !hidden(s, b);
                });
            });
            if (!through) continue;
            const Box& at = ink.front();
            const bool again = std::any_of(reported.begin(), reported.end(), [&](const auto& r) {
                return r.first == t.text && std::abs(r.second.left - at.left) <= 2 && std::abs(r.second.top - at.top) <= 2;
            });
            if (again) continue;
            reported.emplace_back(t.text, at);
            faults.push_back("drawing: line through the label " + Quoted(t.text) + At(at));
        }
    }
    return faults;
}

std::vector<std::string> LinesThroughShownTexts(QWidget& window)
{
    std::vector<std::string> faults;
    for (fw::qt::Surface* surface : Surfaces(window)) {
        const auto dc = RecordDrawing(*surface);
        if (!dc) continue;
        const std::vector<Stroke> strokes = Strokes(*dc);
        if (strokes.empty()) continue;
        QWidget& canvas = surface->Canvas();
        const QRect drawn(QPoint(0, 0), canvas.size());
        for (QLabel* l : surface->Widget().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // A text with a background of its own covers the drawing under it.
            if (!l->isVisible() || l->autoFillBackground() || l->text().trimmed().isEmpty()) continue;
            if (!drawn.intersects(QRect(canvas.mapFrom(canvas.window(), l->mapTo(l->window(), QPoint(0, 0))), l->size())))
                continue;
            const std::vector<Box> words = ShownWords(*l, canvas);
            const bool through = std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) {
                return std::any_of(words.begin(), words.end(), [&](const Box& b) { return Crosses(s, b); });
            });
            if (through) faults.push_back("a line of the drawing through the text " + Quoted(l->text().toStdString()));
        }
    }
    return faults;
}

} // namespace kolv::test
